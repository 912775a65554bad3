// ModifyRoofs: the structure, thickness, height, overhang, levels and contour of existing multi-plane roofs.
#include "Commands/Element/Modification/ModificationCommands.hpp"
#include "Commands/Element/Common/ElementCreationHelpers.hpp"
#include "Commands/Element/Common/ModifyBatch.hpp"
#include "Commands/Element/Common/RoofGeometry.hpp"
#include "Converters/MemoHandles.hpp"
#include "Converters/PolygonConverters.hpp"
#include "Converters/Stories.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "Framework/ObjectItems.hpp"

#include <optional>

namespace {

constexpr const char* RoofModificationTooFewCoordinates = "'polygonOutline' must contain at least 3 coordinates.";

// The new contour into the roof's memo and record; the item's failed result when it cannot stand.
GS::Optional<GS::ObjectState> RoofModificationBuildContour (const GS::ObjectState& item, ObjectItems& outline, API_Element& element,
															 API_Element& mask, API_ElementMemo& memo)
{
	// Counted without a closing repeat of the first point: three points that close on themselves
	// make no area.
	if (outline.GetSize () >= 3 && IsSame2DCoordinate (outline.GetFirst (), outline.GetLast ()))
		outline.Pop ();
	if (outline.GetSize () < 3)
		return CreateFailedExecutionResult (APIERR_BADPARS, RoofModificationTooFewCoordinates);
	if (const GSErrCode err = ACAPI_Element_GetMemo (element.header.guid, &memo, APIMemoMask_Polygon); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to modify roof geometry.");

	ObjectItems arcs;
	ObjectItems holes;
	GetObjectItems (item, "polygonArcs", arcs);
	GetObjectItems (item, "holes", holes);
	GSErrCode allocationError = NoError;
	if (GS::Optional<GS::UniString> message = BuildRoofMemoFromGeometry (element, memo, outline, arcs, holes, &allocationError);
		message.HasValue ())
		return CreateFailedExecutionResult (allocationError != NoError ? allocationError : APIERR_BADPARS, *message);
	// The vertex and edge ids read with the old contour name none of the new one's.
	KillMemoArray (memo.vertexIDs);
	KillMemoArray (memo.edgeIDs);
	KillMemoArray (memo.contourIDs);
	MarkElementField (element, mask, element.roof.poly);
	MarkElementField (element, mask, element.roof.overHangType);
	return {};
}

}

GS::ObjectState ModifyRoofsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	static const ModifyKind roofs { "roofsWithDetails", "roof", "Modify Roofs", API_RoofID };
	const StoryMap stories = GetStories ();
	// The memo of the item being written: it must outlive the applier until the change is made.
	std::optional<OwnedElementMemo> itemMemo;
	return ExecuteModifyBatch (parameters, roofs, [&] (const GS::ObjectState& item, API_Element& element, API_Element& mask) {
		ModifyFields fields;
		itemMemo.reset ();
		API_RoofType& roof = element.roof;
		if (roof.roofClass != API_PolyRoofID) {
			fields.result = CreateFailedExecutionResult (APIERR_NOTSUPPORTED, "Only multi-plane roofs are supported.");
			return fields;
		}
		GS::Optional<GS::UniString> message = ApplyShellLikeStructure (item, element, &mask, roof.modelElemStructureType, roof.buildingMaterial,
																	   roof.composite, fields.changed);
		if (!message.HasValue ())
			message = ApplyRoofDetails (element, &mask, item, stories, fields.changed);
		if (message.HasValue ()) {
			fields.result = CreateFailedExecutionResult (APIERR_BADPARS, *message);
			return fields;
		}

		ObjectItems outline;
		if (!GetObjectItems (item, "polygonOutline", outline))
			return fields;
		itemMemo.emplace ();
		if (GS::Optional<GS::ObjectState> failed = RoofModificationBuildContour (item, outline, element, mask, itemMemo->memo); failed.HasValue ()) {
			fields.result = std::move (failed);
			return fields;
		}
		fields.changed = true;
		fields.memo = &itemMemo->memo;
		fields.memoMask = APIMemoMask_Polygon;
		fields.changeFailure = "Failed to modify roof geometry.";
		return fields;
	});
}
