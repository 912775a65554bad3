// CreateRoofs: single-plane roofs tilted along a pivot line and multi-plane roofs stepped by their
// levels, each over a footprint with arcs and holes, all in one undoable step.
#include "Commands/Element/Creation/CreationCommands.hpp"
#include "Converters/MemoHandles.hpp"

#include "Commands/Element/Common/CreateElementsCommandBase.hpp"
#include "Commands/Element/Common/ElementCreationHelpers.hpp"
#include "Commands/Element/Common/RoofGeometry.hpp"
#include "Converters/PolygonConverters.hpp"
#include "Converters/Stories.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "Framework/ObjectItems.hpp"

namespace {

GS::ObjectState RoofInvalidInput (const GS::UniString& message)
{
	return CreateErrorResponse (APIERR_BADPARS, message);
}

// Keys that only the other roof class has are refused before anything else is read.
GS::Optional<GS::ObjectState> CheckRoofClassKeys (const GS::ObjectState& item, bool singlePlane)
{
	// The values read here are dropped; what counts is whether the read succeeds.
	ObjectItems levels;
	double                     number = 0.0;
	if (singlePlane && (GetObjectItems (item, "levels", levels) || item.Get ("eavesOverhang", number)))
		return RoofInvalidInput ("'levels' and 'eavesOverhang' are only valid for multi-plane roofs (omit 'pivotLine' to create one).");
	if (!singlePlane && item.Get ("angle", number))
		return RoofInvalidInput ("'angle' is only valid for single-plane roofs (add 'pivotLine' to create one).");
	return {};
}

// Type 2 makes the roof a composite and type 1 a basic one; with any other type the structure from
// the defaults stays as it is.
GS::Optional<GS::ObjectState> ApplyRoofStructure (const GS::ObjectState& item, API_RoofType& roof)
{
	StructureSelection selection;
	if (auto message = ParseStructureSelection (item, false, selection); message.HasValue ())
		return RoofInvalidInput (*message);
	if (selection.type == 2) {
		roof.modelElemStructureType = API_CompositeStructure;
		// An index of 0 means that the item names no attribute, so the one from the defaults is
		// kept while the structure type still changes.
		if (selection.compositeIndex != API_AttributeIndex (0))
			roof.composite = selection.compositeIndex;
	} else if (selection.type == 1) {
		roof.modelElemStructureType = API_BasicStructure;
		if (selection.buildingMaterialIndex != API_AttributeIndex (0))
			roof.buildingMaterial = selection.buildingMaterialIndex;
		// A basic roof has no composite, so an index left over from the defaults is cleared.
		roof.composite = API_AttributeIndex (0);
	}
	return {};
}

// Both points are checked before the first field is written, so a refused pivot line leaves the
// roof unchanged.
GS::Optional<GS::ObjectState> ApplyRoofPivotLine (const GS::ObjectState& pivotLine, const GS::ObjectState& item, API_RoofType& roof)
{
	const GS::ObjectState* begin = pivotLine.GetObject ("begCoordinate");
	const GS::ObjectState* end = pivotLine.GetObject ("endCoordinate");
	if (begin == nullptr || end == nullptr)
		return RoofInvalidInput ("'pivotLine' must contain 'begCoordinate' and 'endCoordinate'.");
	if (IsSame2DCoordinate (*begin, *end))
		return RoofInvalidInput ("Zero-length pivot line: 'begCoordinate' and 'endCoordinate' are identical.");
	roof.baseLineBeg = Get2DCoordinateFromObjectState (*begin);
	roof.baseLineEnd = Get2DCoordinateFromObjectState (*end);
	// With the sign fixed, the order of the two points decides to which side the plane rises:
	// swapping them tilts the roof the other way.
	roof.posSign = true;
	// Optional: without it the roof keeps the angle of the defaults.
	item.Get ("angle", roof.angle);
	return {};
}

// Builds and creates one roof. The result is either the new element's id or an error item, so the
// caller can push it without looking at it.
GS::ObjectState CreateOneRoof (const GS::ObjectState& item, const StoryMap& stories)
{
	API_Element  element {};
	// None of the returns below disposes the memo; that is left to this owner.
	OwnedElementMemo itemMemo;
	element.header.type = API_ElemType (API_RoofID);
	// The presence of this object alone chooses the class, and with it the keys that are allowed
	// and the way the footprint is built.
	const GS::ObjectState* pivotLine = item.GetObject ("pivotLine");
	const bool             singlePlane = pivotLine != nullptr;
	// Only the element is asked for. The memo is passed as null, so no outline of the defaults
	// gets mixed with the footprint built below.
	if (GSErrCode err = ACAPI_Element_GetDefaults (&element, nullptr); err != NoError)
		return CreateErrorResponse (err, "Failed to prepare roof defaults.");
	// Set after the defaults are read, so that the item's keys decide the class, not the tool's.
	API_RoofType& roof = element.roof;
	roof.roofClass = singlePlane ? API_PlaneRoofID : API_PolyRoofID;

	// This comes before the other item fields are applied, so a key of the wrong class is reported
	// ahead of any other mistake in the item.
	if (auto error = CheckRoofClassKeys (item, singlePlane); error.HasValue ())
		return *error;
	if (auto error = ApplyRoofStructure (item, roof); error.HasValue ())
		return *error;
	// The shared function has to be given this flag, but its answer is not needed here: a new roof
	// is written whole, whether or not a detail differs from the defaults.
	bool changed = false;
	if (auto message = ApplyRoofDetails (element, nullptr, item, stories, changed); message.HasValue ())
		return RoofInvalidInput (*message);

	ObjectItems coordinates;
	ObjectItems arcs;
	ObjectItems holes;
	// The results of these reads are not tested. A missing list simply stays empty, and the
	// geometry builders are left to judge the outline.
	GetObjectItems (item, "polygonCoordinates", coordinates);
	GetObjectItems (item, "polygonArcs", arcs);
	GetObjectItems (item, "holes", holes);
	API_ElementMemo& memo = itemMemo.memo;
	// The builders report bad geometry and failed allocations through the same message, and this
	// code tells the two apart: if it is still NoError, the message is about the input and
	// APIERR_BADPARS is returned.
	GSErrCode        allocationError = NoError;
	const GS::Optional<GS::UniString> geometryMessage =
		singlePlane ? BuildRoofFootprintMemo (element, memo, coordinates, arcs, holes, &allocationError)
					: BuildRoofMemoFromGeometry (element, memo, coordinates, arcs, holes, &allocationError);
	if (geometryMessage.HasValue ())
		return CreateErrorResponse (allocationError != NoError ? allocationError : APIERR_BADPARS, *geometryMessage);
	// roof refers to the record inside element, so what is written here reaches the create call
	// without being copied back.
	if (singlePlane)
		if (auto error = ApplyRoofPivotLine (*pivotLine, item, roof); error.HasValue ())
			return *error;

	if (GSErrCode err = ACAPI_Element_Create (&element, &memo); err != NoError)
		return CreateErrorResponse (err, "Failed to create roof.");
	// The create call has put the new element's guid in the header, so this must not be read
	// before it succeeds.
	return CreateIdObjectState ("elementId", element.header.guid);
}

}

GS::ObjectState CreateRoofsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems items;
	if (GS::Optional<GS::UniString> message = GetElementArray (parameters, "roofsData", items); message.HasValue ())
		return CreateErrorResponse (APIERR_BADPARS, *message);
	// Read once before the loop and shared by the items, since creating roofs does not change the
	// stories.
	const StoryMap stories = GetStories ();
	return ExecuteCreateWithElements ("Create Roofs", [&] (GS::Array<GS::ObjectState>& results) {
		// One result is pushed per item, in input order. An item that fails leaves its error at
		// its own place and the loop goes on with the next.
		for (const GS::ObjectState& item : items)
			results.Push (CreateOneRoof (item, stories));
	});
}
