// GetZoneBoundaries, GetZoneReductions, UpdateZones, SetZoneLabelingSettings and
// GetZoneLabelingSettings: what bounds and reduces Zones, their update and their automatic labeling.
#include "Commands/Element/Structure/StructureCommands.hpp"
#include "Commands/Element/Common/ElementItemFrame.hpp"

#include "Commands/Element/Common/ModifyBatch.hpp"
#include "Commands/Element/Structure/ZoneBoundaryCommands.hpp"
#include "Commands/Element/Structure/ZoneReductions.hpp"
#include "Converters/PolygonConverters.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIZones.hpp"
#include "ACAPI/ZoneBoundaryQuery.hpp"
#include "ACAPI/ZoneLabelingSettings.hpp"
#include "Framework/ObjectItems.hpp"

#include <optional>

namespace {

constexpr GSType ZoneUpdateCommandCode = 0x55504452;	// 'UPDR'

// ---- GetZoneBoundaries --------------------------------------------------------------------------

GS::ObjectState ZoneBoundaryVertex (const ModelerAPI::MeshBody& body, Int32 index)
{
	// World asks for model space coordinates rather than the body's own, so outlines taken from
	// different bodies can be compared with each other.
	ModelerAPI::Vertex vertex { 0.0, 0.0, 0.0 };
	body.GetVertex (index, &vertex, ModelerAPI::CoordinateSystem::World);
	return Create3DCoordinateObjectState ({ vertex.x, vertex.y, vertex.z });
}

GS::ObjectState ZoneBoundaryObject (const ACAPI::ZoneBoundary& boundary)
{
	GS::ObjectState object;
	object.Add ("connectedElementId", CreateGuidObjectState (boundary.GetElemId ().GetAPIGuid ()));
	object.Add ("isExternal", boundary.IsExternal ());
	object.Add ("neighbouringZoneElementId", CreateGuidObjectState (boundary.GetNeighbouringZoneId ().GetAPIGuid ()));
	object.Add ("area", boundary.GetArea ());
	// The polygon names its edges by index into a body, so the body and the polygon must come from
	// the same boundary.
	object.Add ("polygonOutline", ZoneBoundaryOutline (boundary.GetBody (), boundary.GetPolygon ()));
	return object;
}

// Reads one zone from a query that the caller has already updated. An error becomes the answer for
// this zone, so in the list form the other zones still get theirs.
GS::ObjectState ZoneBoundariesOfZone (const ACAPI::ZoneBoundaryQuery& query, const API_Guid& zone)
{
	const ACAPI::Result<std::vector<ACAPI::ZoneBoundary>> boundaries = query.GetZoneBoundaries (zone);
	if (boundaries.IsErr ())
		return CreateErrorResponse (boundaries.UnwrapErr ().code, "Failed to get zone boundary");
	GS::ObjectState answer;
	const auto addBoundary = answer.AddList<GS::ObjectState> ("zoneBoundaries");
	for (const ACAPI::ZoneBoundary& boundary : boundaries.Unwrap ())
		addBoundary (ZoneBoundaryObject (boundary));
	return answer;
}

// ---- GetZoneReductions --------------------------------------------------------------------------

GS::ObjectState GetReductionsOfZone (const API_Guid& zone)
{
	// The list lives on this stack frame and is lent to the callback through tl_roomReductions,
	// because the callback receives nothing but the reduction record.
	GS::Array<GS::ObjectState> reductions;
	GSErrCode err = NoError;
	{
		tl_roomReductions = &reductions;
		// Clears the pointer when the block ends, also when an exception leaves it, so that a
		// later callback cannot push into a list that no longer exists.
		struct ReductionListReset {
			~ReductionListReset () { tl_roomReductions = nullptr; }
		} reset;
		err = ACAPI_Element_RoomReductions (&zone, CollectRoomReduction);
	}
	// On an error the reductions collected so far are dropped with the local list; the answer
	// holds either the complete list or an error.
	if (err != NoError)
		return CreateErrorResponse (err, "Failed to get the area reductions of the Zone");
	GS::ObjectState answer;
	answer.Add ("reductions", reductions);
	return answer;
}

GS::ObjectState ZoneReductionsEntry (const GS::ObjectState& item)
{
	API_Elem_Head header {};
	if (GS::Optional<GS::ObjectState> failure = ReadElementItemHeader (item, header); failure.HasValue ())
		return *failure;
	// The header read accepts other element types too, so the type is checked here before the guid
	// goes to the reductions call.
	if (header.type.typeID != API_ZoneID)
		return CreateErrorResponse (APIERR_UNHANDLEDELEMKIND, "Element is not a Zone");
	return GetReductionsOfZone (header.guid);
}

// ---- SetZoneLabelingSettings --------------------------------------------------------------------

GS::UniString FavoriteSelectionTail (GSErrCode code)
{
	switch (code) {
		case APIERR_GENERAL:			return "': there are no Favorites in the project.";
		case APIERR_BADNAME:			return "': there is no Favorite with this name.";
		case APIERR_UNHANDLEDELEMKIND:	return "': it is not a Label Favorite.";
		default:						return "'.";
	}
}

}

GS::Array<GS::ObjectState> ZoneBoundaryOutline (const ModelerAPI::MeshBody& body, const ModelerAPI::Polygon& polygon)
{
	// Each edge gives its first vertex, and the last edge of the contour also gives its second one
	// to close the ring. A polygon of four edges thus yields five points.
	GS::Array<GS::ObjectState> outline;
	const Int32 edgeCount = polygon.GetEdgeCount ();
	std::optional<ModelerAPI::Edge> lastEdge;
	// Edge positions are counted from 1, so the loop includes edgeCount itself.
	for (Int32 position = 1; position <= edgeCount; ++position) {
		const Int32 edgeIndex = polygon.GetEdgeIndex (position);
		if (edgeIndex == 0) {
			// The first contour ends here; a separator before any edge leaves nothing to close.
			if (lastEdge.has_value ())
				outline.Push (ZoneBoundaryVertex (body, lastEdge->GetVertexIndex2 ()));
			// Index 0 separates contours. With four outer edges, a 0 at position 5 and a hole
			// after it, the outline is closed here and the hole is never read.
			break;
		}
		ModelerAPI::Edge edge;
		body.GetEdge (edgeIndex, &edge);
		lastEdge = edge;
		outline.Push (ZoneBoundaryVertex (body, edge.GetVertexIndex1 ()));
		// Closes a contour that runs to the end of the polygon without a separator. If the last
		// position holds a 0 instead, the branch above closes it, so the closing point is not
		// added twice.
		if (position == edgeCount)
			outline.Push (ZoneBoundaryVertex (body, edge.GetVertexIndex2 ()));
	}
	return outline;
}

GS::ObjectState GetZoneBoundariesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& processControl) const
{
	// Exactly one of the two inputs is accepted, and it decides the shape of the answer:
	// zoneElementId gives zoneBoundaries directly, zones gives one entry per zone under
	// zoneBoundariesOfZones.
	const GS::ObjectState* zoneElementId = parameters.GetObject ("zoneElementId");
	const bool hasZones = parameters.IsList ("zones");
	if (zoneElementId == nullptr && !hasZones)
		return CreateErrorResponse (APIERR_BADPARS, "One of zoneElementId and zones is required");
	if (zoneElementId != nullptr && hasZones)
		return CreateErrorResponse (APIERR_BADPARS, "Only one of zoneElementId and zones can be given");

	// One query serves the whole command. It is updated once through the modifier before any zone
	// is read, so a list of zones does not repeat the update.
	ACAPI::ZoneBoundaryQuery query (ACAPI_GetToken ());
	ACAPI::ZoneBoundaryQuery::Modifier modifier (query);
	const ACAPI::Result<void> updated = ACAPI::CallNotUndoableModifier ([&] () -> GSErrCode {
		// The wrapper expects a GSErrCode from its body, so the modifier's Result is reduced to
		// its code here; a failed update ends the command before any boundary is read.
		const ACAPI::Result<void> result = modifier.Update (processControl);
		return result.IsErr () ? result.UnwrapErr ().code : NoError;
	});
	if (updated.IsErr ())
		return CreateErrorResponse (updated.UnwrapErr ().code, "Failed to execute zone boundary query");

	if (zoneElementId != nullptr)
		return ZoneBoundariesOfZone (query, GetGuidFromObjectState (*zoneElementId));

	ObjectItems zones;
	GetObjectItems (parameters, "zones", zones);
	GS::ObjectState answer;
	const auto addEntry = answer.AddList<GS::ObjectState> ("zoneBoundariesOfZones");
	for (const GS::ObjectState& item : zones) {
		const GS::ObjectState* elementId = item.GetObject ("elementId");
		// An item without elementId gets an error entry instead of being skipped, which keeps the
		// entries in step with the items.
		addEntry (elementId == nullptr ? CreateErrorResponse (APIERR_BADPARS, "elementId is missing")
									   : ZoneBoundariesOfZone (query, GetGuidFromObjectState (*elementId)));
	}
	return answer;
}

GS::ObjectState GetZoneReductionsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems items;
	GetObjectItems (parameters, "elements", items);
	GS::ObjectState answer;
	const auto addEntry = answer.AddList<GS::ObjectState> ("reductionsOfZones");
	for (const GS::ObjectState& item : items)
		addEntry (ZoneReductionsEntry (item));
	return answer;
}

GS::ObjectState UpdateZonesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	// These flags go to Archicad as a bare address, so the order and type of the fields are part
	// of the call. A parameter that is not given leaves its default in place.
	struct {
		bool keepStampPosition = true;
		bool undoTopTrim = false;
		bool undoBottomTrim = false;
	} flags;
	parameters.Get ("keepStampPosition", flags.keepStampPosition);
	parameters.Get ("undoTopTrim", flags.undoTopTrim);
	parameters.Get ("undoBottomTrim", flags.undoBottomTrim);

	// A step Archicad never ran answers its refusal, not the 0 the body would have left.
	const GSErrCode result = CallUndoableStep ("UpdateZonesCommand", [&] () -> GSErrCode {
		return ACAPI_Internal (ZoneUpdateCommandCode, &flags, nullptr, nullptr);
	});
	if (result != NoError)
		return CreateFailedExecutionResult (result, "Failed to update zones.");
	return CreateSuccessfulExecutionResult ();
}

GS::ObjectState SetZoneLabelingSettingsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	bool automaticLabeling = false;
	// Whether a field was given is kept apart from its value: automaticLabeling false is a request
	// to switch labeling off, not the same as leaving it out.
	const bool hasAutomaticLabeling = parameters.Get ("automaticLabeling", automaticLabeling);
	GS::UniString favoriteName;
	const bool hasFavoriteName = parameters.Get ("favoriteName", favoriteName);
	if (!hasAutomaticLabeling && !hasFavoriteName)
		return CreateFailedExecutionResult (APIERR_BADPARS, "Neither automaticLabeling nor favoriteName is given.");

	ACAPI::ZoneLabelingSettings settings (ACAPI_GetToken ());
	ACAPI::ZoneLabelingSettings::Modifier modifier (settings);
	if (hasFavoriteName) {
		const ACAPI::Result<void> selected = modifier.SetSelectedFavorite (favoriteName);
		if (selected.IsErr ()) {
			const GSErrCode code = selected.UnwrapErr ().code;
			// This return, like the one for the switch below, leaves before FinalizeModification,
			// so a refused setting is not followed by finalizing the other.
			return CreateFailedExecutionResult (code, GS::UniString ("Failed to select the Favorite '") + favoriteName + FavoriteSelectionTail (code));
		}
	}
	if (hasAutomaticLabeling) {
		// A refused switch must not pass for success, nor take the selected Favorite with it.
		const ACAPI::Result<void> switched = modifier.SetAutomaticLabeling (automaticLabeling);
		if (switched.IsErr ())
			return CreateFailedExecutionResult (switched.UnwrapErr ().code, "Failed to set the automatic labeling of Zones.");
	}
	modifier.FinalizeModification ();
	// The finalization answers nothing: only the settings read back tell that Archicad took them. A
	// Favorite name that cannot be read back tells nothing either way.
	bool taken = !hasAutomaticLabeling || settings.IsAutomaticLabelingOn () == automaticLabeling;
	if (hasFavoriteName)
		if (const ACAPI::Result<GS::UniString> selected = settings.GetSelectedFavoriteName (); selected.IsOk ())
			taken = taken && selected.Unwrap () == favoriteName;
	// Each requested setting that can be read back must match. If the switch reads back as asked
	// but the Favorite reads back under another name, the command answers APIERR_NOTDONE.
	if (!taken)
		return CreateFailedExecutionResult (APIERR_NOTDONE, "Archicad did not take the Zone labeling settings.");
	return CreateSuccessfulExecutionResult ();
}

GS::ObjectState GetZoneLabelingSettingsCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	const ACAPI::ZoneLabelingSettings settings (ACAPI_GetToken ());
	GS::ObjectState answer;
	answer.Add ("isAutomaticLabelingOn", settings.IsAutomaticLabelingOn ());
	// A name that cannot be read is left out of the answer instead of failing the command, so the
	// labeling state is still reported.
	if (const ACAPI::Result<GS::UniString> name = settings.GetSelectedFavoriteName (); name.IsOk ())
		answer.Add ("selectedFavoriteName", name.Unwrap ());
	return answer;
}
