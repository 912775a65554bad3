// ModifyMeshes: the outline with its heights, the holes, the level lines and the settings of
// existing meshes, in one undoable step titled by the command itself.
#include "Commands/Element/Modification/ModificationCommands.hpp"
#include "Commands/Element/Common/ElementCreationHelpers.hpp"
#include "Commands/Element/Common/MeshGeometry.hpp"
#include "Commands/Element/Common/ModifyBatch.hpp"
#include "Converters/MemoHandles.hpp"
#include "Converters/PolygonConverters.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "Framework/ObjectItems.hpp"

#include <algorithm>

namespace {

// Two short level lines 1 m below and left of the polygon's lowest corner, which stand for "no
// level lines" when the caller clears them.
GS::Array<GS::ObjectState> PlaceholderSublines (const API_Element& mesh, const API_ElementMemo& memo)
{
	// Entry 0 of the handle is unused, hence the minus one. Taking the smaller count keeps the
	// loop within the handle even if nCoords is larger.
	const Int64 count = std::min<Int64> (mesh.mesh.poly.nCoords, MemoHandleCount (memo.coords) - 1);
	double x = 0.0;
	double y = 0.0;
	if (count >= 1) {
		// The last entry closes a contour by repeating its first point, so it can be skipped: a
		// square has 5 entries and 1 to 4 are read. With fewer than 3 entries the first point
		// alone counts, and with none the corner is taken from the origin.
		const Int64 last = count < 3 ? 1 : count - 1;
		x = (*memo.coords)[1].x;
		y = (*memo.coords)[1].y;
		for (Int64 i = 2; i <= last; ++i) {
			x = std::min (x, (*memo.coords)[i].x);
			y = std::min (y, (*memo.coords)[i].y);
		}
	}
	// For a square from (0, 0) to (10, 10) the corner is (-1, -1). The lines then run from x = -1
	// to x = -0.5, one at y = -1 and the other at y = -0.5.
	const API_Coord corner { x - 1.0, y - 1.0 };
	const auto line = [&] (double dy) {
		GS::ObjectState subline;
		const auto add = subline.AddList<GS::ObjectState> ("coordinates");
		add (Create3DCoordinateObjectState (API_Coord3D { corner.x, corner.y + dy, 0.0 }));
		add (Create3DCoordinateObjectState (API_Coord3D { corner.x + 0.5, corner.y + dy, 0.0 }));
		return subline;
	};
	return { line (0.0), line (0.5) };
}

// Gathers the settings, the polygon and the level lines into one element, mask and memo, and sends
// them in a single change. Any earlier failure returns with the mesh untouched. The polygon is
// built before the level lines because the placeholder lines are placed from it.
GS::ObjectState ModifyOneMesh (const GS::ObjectState& item)
{
	const GS::ObjectState* elementId = item.GetObject ("elementId");
	if (elementId == nullptr)
		return CreateFailedExecutionResult (APIERR_BADPARS, "elementId is missing");
	API_Element element {};
	element.header.guid = GetGuidFromObjectState (*elementId);
	if (const GSErrCode err = ACAPI_Element_Get (&element, 0); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to find the element");
	if (element.header.type.typeID != API_MeshID)
		return CreateFailedExecutionResult (APIERR_BADID, "Element is not a Mesh.");
	const GS::ObjectState* data = item.GetObject ("meshData");
	if (data == nullptr)
		return CreateFailedExecutionResult (APIERR_BADPARS, "meshData is missing");
	if (GS::Optional<GS::ObjectState> error = CheckMeshIntegerRanges (*data); error.HasValue ())
		return CreateFailedExecutionResult (*error);

	// Each flag tells a list that was given from one that was not, even when it is empty. An empty
	// holes list thus removes the holes, while a missing one keeps them.
	ObjectItems coordinates, arcs, holes, sublines;
	const bool hasCoordinates = GetObjectItems (*data, "polygonCoordinates", coordinates);
	const bool hasArcs = GetObjectItems (*data, "polygonArcs", arcs);
	const bool hasHoles = GetObjectItems (*data, "holes", holes);
	const bool hasSublines = GetObjectItems (*data, "sublines", sublines);
	const bool rebuildPolygon = hasCoordinates || hasArcs || hasHoles;

	// What the item does not give of the polygon comes from the mesh as it is; the lists read from
	// it point into current, which lives as long as they do.
	GS::ObjectState current;
	// The present polygon is needed unless the item gives both outline and holes. An item with
	// arcs alone also comes here and gets its arcs put on the present outline.
	if (rebuildPolygon && !(hasCoordinates && hasHoles)) {
		AddPolygonWithHolesFromMemoCoords (element.header.guid, current, "polygonCoordinates", GS::String ("polygonArcs"), "holes",
										   "polygonCoordinates", GS::String ("polygonArcs"), true);
		// The present arcs are taken over together with the present outline. A new outline given
		// without arcs does not inherit them, since they belong to the old points.
		if (!hasCoordinates) {
			GetObjectItems (current, "polygonCoordinates", coordinates);
			if (!hasArcs)
				GetObjectItems (current, "polygonArcs", arcs);
		}
		if (!hasHoles)
			GetObjectItems (current, "holes", holes);
	}

	// Clearing the level lines needs the polygon as well, because the placeholder lines are placed
	// by its lowest corner. Loading it here does not mean it is written back; memoMask decides
	// that.
	UInt64 loadMask = 0;
	if (rebuildPolygon || (hasSublines && sublines.IsEmpty ()))
		loadMask |= APIMemoMask_Polygon | APIMemoMask_MeshPolyZ;
	if (hasSublines && !sublines.IsEmpty ())
		loadMask |= APIMemoMask_MeshLevel;
	OwnedElementMemo memo;
	if (loadMask != 0) {
		if (const GSErrCode err = ACAPI_Element_GetMemo (element.header.guid, &memo.memo, loadMask); err != NoError)
			return CreateFailedExecutionResult (err, "Failed to get mesh memo");
	}

	API_Element mask;
	ACAPI_ELEMENT_MASK_CLEAR (mask);
	ApplyMeshScalars (element, &mask, *data);

	// Collects the memo parts that really changed, apart from what was loaded. It stays 0 for an
	// item that gives settings alone.
	UInt64 memoMask = 0;
	if (rebuildPolygon) {
		// An outline whose last point repeats the first counts without it.
		if (coordinates.GetSize () >= 2 && IsSame2DCoordinate (coordinates.GetFirst (), coordinates.GetLast ()))
			coordinates.Pop ();
		// If this is still NoError when a message comes back, the geometry was invalid rather than
		// memory short, and APIERR_BADPARS is reported.
		GSErrCode allocationError = NoError;
		if (GS::Optional<GS::UniString> message = BuildMeshPolyMemoFromGeometry (element, memo.memo, coordinates, arcs, holes, &allocationError);
			message.HasValue ())
			return CreateFailedExecutionResult (allocationError != NoError ? allocationError : APIERR_BADPARS, *message);
		MarkElementField (element, mask, element.mesh.poly);
		memoMask |= APIMemoMask_Polygon | APIMemoMask_MeshPolyZ;
	}
	if (hasSublines) {
		// When the item also gives a new polygon, the element and memo already hold it, so the
		// placeholder lines follow the new outline. The array is a named local because lines may
		// refer to it until the memo is built.
		const GS::Array<GS::ObjectState> placeholder = sublines.IsEmpty () ? PlaceholderSublines (element, memo.memo) : GS::Array<GS::ObjectState> ();
		const ObjectItems lines = sublines.IsEmpty () ? ObjectItems (placeholder) : sublines;
		if (const GSErrCode err = BuildMeshSublinesMemoFromGeometry (element, memo.memo, lines); err != NoError)
			return CreateFailedExecutionResult (err, "Failed to allocate memory for the mesh level lines.");
		MarkElementField (element, mask, element.mesh.levelLines);
		MarkElementField (element, mask, element.mesh.levelCoords);
		memoMask |= APIMemoMask_MeshLevel;
	}
	// With a memoMask of 0 no memo is passed, and the marked settings are all that is sent.
	if (const GSErrCode err = ACAPI_Element_Change (&element, &mask, memoMask != 0 ? &memo.memo : nullptr, memoMask, true); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to modify mesh");
	return CreateSuccessfulExecutionResult ();
}

}

// When meshesData is missing or is not a list, the outcome is an empty result list rather than an
// error.
GS::ObjectState ModifyMeshesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	const GS::ObjectState::Value* value = parameters.GetValue ("meshesData");
	const GS::ObjectState::List* entries = value != nullptr ? value->GetList () : nullptr;
	return ExecuteModifyWithResults ("ModifyMeshes", [&] (GS::Array<GS::ObjectState>& results) {
		if (entries == nullptr)
			return;
		// An entry that is no object gets its own failed result, so the results stay aligned.
		for (const GS::ObjectState::Value& entry : *entries) {
			const GS::ObjectState* item = entry.GetObject ();
			results.Push (item != nullptr ? ModifyOneMesh (*item)
										  : CreateFailedExecutionResult (APIERR_BADPARS, "Each entry of 'meshesData' must be an object."));
		}
	});
}
