// CreateAssociativeDimensions and CreateWallThicknessDimensions: linear dimensions on the floor
// plan whose witness points follow the elements they are bound to.
#include "Commands/Element/Creation/CreationCommands.hpp"
#include "Converters/MemoHandles.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "Commands/Element/Creation/AssociativeDimensions.hpp"
#include "Commands/Element/Common/CreateElementsCommandBase.hpp"
#include "Commands/Element/Common/ElementCreationHelpers.hpp"
#include "Converters/ElementHelpers.hpp"
#include "Converters/PolygonConverters.hpp"
#include "GSRoot/MemoryHandles.hpp"

#include <cmath>

namespace {

// Turns the items of a request into linear dimension elements, one result for each item.
// ExecuteDimensionItems reads the list and calls one creator per item inside a single creation
// step. Each creator checks the item's own fields first, then reads the defaults into an element
// and memo, sets the story, places the dimension line, fills the witness points and hands both to
// CreateAndVerifyDimension. The order matters because the story, line and witness settings are
// laid over the defaults. The small readers return an empty optional when a field is accepted and
// a finished error response when it is refused.
constexpr double DimensionMaxNodeId = 4294967295.0;

GS::ObjectState DimensionBadInput (const char* message)
{
	return CreateErrorResponse (APIERR_BADPARS, message);
}

// The reference fields of an element point; only their low bits count where the schema says so.
GS::Optional<GS::ObjectState> ReadDimensionReference (const GS::ObjectState& witness, AssociativeDimensionPoint& point)
{
	// Fields that are absent leave the point's initial values in place.
	witness.Get ("line", point.line);
	witness.Get ("inIndex", point.inIndex);
	// The value is read as a wide integer and then cut down, so no number is refused here: a
	// 'special' of 257 becomes 1.
	Int64 value = 0;
	if (witness.Get ("special", value))
		point.special = static_cast<UInt8> (value);
	// The value is reset before each read so that nothing carries over from the field before.
	// Going through UInt16 makes the signed and unsigned spellings equal: both 65535 and -1 end up
	// as -1.
	if (value = 0; witness.Get ("nodeType", value))
		point.nodeType = static_cast<Int16> (static_cast<UInt16> (value));
	if (value = 0; witness.Get ("nodeStatus", value))
		point.nodeStatus = static_cast<Int16> (static_cast<UInt16> (value));
	// Read as a double because the upper half of the unsigned 32-bit range does not fit a signed
	// Int32.
	double nodeId = 0.0;
	if (witness.Get ("nodeId", nodeId)) {
		// The negated form also refuses NaN, for which both comparisons are false. The check must
		// come before the cast, as converting a double outside the target's range is undefined.
		if (!(nodeId >= 0.0 && nodeId <= DimensionMaxNodeId))
			return DimensionBadInput ("The 'nodeId' field must be between 0 and 4294967295.");
		// A fraction is dropped, so 7.9 becomes 7.
		point.nodeId = static_cast<UInt32> (nodeId);
	}
	return GS::NoValue;
}

// Fills one point from exactly one of two sources. An element point carries a guid, type and
// reference fields; a free point carries only a coordinate and the hasCoordinate mark.
GS::Optional<GS::ObjectState> ReadDimensionPoint (const GS::ObjectState& witness, AssociativeDimensionPoint& point)
{
	const bool hasElement = witness.Contains ("elementId");
	const bool hasCoordinate = witness.Contains ("coordinate");
	if (hasElement && hasCoordinate)
		return DimensionBadInput ("A witness point takes either 'elementId' or 'coordinate', not both.");
	if (hasElement) {
		GS::ObjectState elementId;
		witness.Get ("elementId", elementId);
		point.elementGuid = GetGuidFromObjectState (elementId);
		if (point.elementGuid == APINULLGuid)
			return DimensionBadInput ("Invalid element identifier for associative dimension point.");
		// Loading the header both proves that the element exists and supplies the type stored with
		// the point.
		API_Elem_Head header {};
		if (!LoadElementHeaderByGuid (point.elementGuid, header))
			return DimensionBadInput ("Failed to load referenced element for associative dimension point.");
		point.elementType = header.type.typeID;
		return ReadDimensionReference (witness, point);
	}
	if (hasCoordinate) {
		GS::ObjectState coordinate;
		witness.Get ("coordinate", coordinate);
		// SetDimensionFloor relies on this mark to pass over points that have no element to take a
		// story from.
		point.hasCoordinate = true;
		point.coordinate = Get2DCoordinateFromObjectState (coordinate);
		return GS::NoValue;
	}
	return DimensionBadInput ("Each witness point needs either 'elementId' or 'coordinate'.");
}

// The direction of an item, refused when it has no length.
GS::Optional<GS::ObjectState> ReadDimensionDirection (const GS::ObjectState& item, API_Coord& direction)
{
	GS::ObjectState object;
	item.Get ("direction", object);
	direction = Get2DCoordinateFromObjectState (object);
	// Only an exact zero vector is refused; a short one such as (0.001, 0) passes.
	if (direction.x == 0.0 && direction.y == 0.0)
		return DimensionBadInput ("Dimension direction must be non-zero.");
	return GS::NoValue;
}

// Both creators make sure that the field is present before they call this.
API_Coord ReadDimensionReferencePoint (const GS::ObjectState& item)
{
	GS::ObjectState object;
	item.Get ("referencePoint", object);
	return Get2DCoordinateFromObjectState (object);
}

// "floorIndex" truncated toward zero, or the story of the first element point that still loads.
GS::Optional<GS::ObjectState> SetDimensionFloor (const GS::ObjectState& item, const GS::Array<AssociativeDimensionPoint>& points,
												 API_Element& element)
{
	double floorIndex = 0.0;
	if (item.Get ("floorIndex", floorIndex)) {
		// Truncation comes before the range check, so 2.9 gives story 2, -1.5 gives -1 and 32767.9
		// is still accepted as 32767. NaN fails the negated test and is refused.
		const double story = std::trunc (floorIndex);
		if (!(story >= -32768.0 && story <= 32767.0))
			return CreateOutOfRangeError ("floorIndex");
		element.header.floorInd = static_cast<short> (story);
		return GS::NoValue;
	}
	// When no element point loads, or all points are plain coordinates, the story already in the
	// element stays.
	for (const AssociativeDimensionPoint& point : points) {
		API_Elem_Head header {};
		if (!point.hasCoordinate && LoadElementHeaderByGuid (point.elementGuid, header)) {
			element.header.floorInd = header.floorInd;
			break;
		}
	}
	return GS::NoValue;
}

// Builds one dimension from any list of witness points. The points are read completely before the
// element and memo are set up, so a bad item is refused early.
GS::ObjectState CreateOneAssociativeDimension (const GS::ObjectState& item)
{
	ObjectItems witnesses;
	if (GS::Optional<GS::UniString> message = GetElementArray (item, "witnessPoints", witnesses); message.HasValue ())
		return CreateErrorResponse (APIERR_BADPARS, *message);
	if (!item.Contains ("direction") || !item.Contains ("referencePoint"))
		return DimensionBadInput ("Missing required 'direction' or 'referencePoint' field.");
	API_Coord direction {};
	if (GS::Optional<GS::ObjectState> refused = ReadDimensionDirection (item, direction); refused.HasValue ())
		return *refused;
	GS::Array<AssociativeDimensionPoint> points;
	points.SetCapacity (static_cast<USize> (witnesses.GetSize ()));
	// One refused point refuses the whole dimension; no shorter dimension is made from the rest.
	for (const GS::ObjectState& witness : witnesses) {
		AssociativeDimensionPoint point;
		if (GS::Optional<GS::ObjectState> refused = ReadDimensionPoint (witness, point); refused.HasValue ())
			return *refused;
		points.Push (point);
	}

	DimensionDefaults defaults;
	API_Element element {};
	API_ElementMemo memo {};
	// Declared before the memo is filled, so that it covers each early return below.
	const ElementMemoGuard memoScope (memo);
	if (GS::Optional<GS::ObjectState> refused = defaults.Read (item, element, memo); refused.HasValue ())
		return *refused;
	// Comes after the defaults so that the item's story replaces theirs.
	if (GS::Optional<GS::ObjectState> refused = SetDimensionFloor (item, points, element); refused.HasValue ())
		return *refused;
	PlaceDimensionLine (element, ReadDimensionReferencePoint (item), direction);
	if (GS::Optional<GS::UniString> message = PopulateAssociativeDimensionMemo (points, element, memo); message.HasValue ())
		return CreateErrorResponse (APIERR_MEMFULL, *message);
	return CreateAndVerifyDimension (element, memo, "Failed to create associative dimension.", DimensionNotCreatedMessage);
}

// Two points on the wall's faces at its begin point.
GS::Optional<GS::ObjectState> PopulateWallThicknessMemo (const API_Guid& wallGuid, API_Element& element, API_ElementMemo& memo)
{
	// An alias of the record being changed, used below to copy its default note and witness
	// settings into each point.
	const API_DimensionType& dimension = element.dimension;
	element.dimension.nDimElem = 2;
	// The handle is cleared on allocation, so the witness fields not set in the loop are zero.
	GSHandle handle = BMAllocateHandle (2 * sizeof (API_DimElem), ALLOCATE_CLEAR, 0);
	if (handle == nullptr || *handle == nullptr) {
		BMKillHandle (&handle);
		return CreateErrorResponse (APIERR_MEMFULL, "Failed to allocate dimension witness data.");
	}
	memo.dimElems = reinterpret_cast<API_DimElem**> (handle);
	const Int32 faces[] = { 11, 21 };
	// Both points are bound to the same wall and differ only in inIndex.
	for (int i = 0; i < 2; ++i) {
		API_DimElem& witness = (*memo.dimElems)[i];
		witness.base.type = API_ElemType (API_WallID);
		witness.base.guid = wallGuid;
		witness.base.line = true;
		witness.base.inIndex = faces[i];
		// These settings come from the element, so the defaults must have been read into it before
		// this method runs.
		witness.note = dimension.defNote;
		witness.witnessVal = dimension.defWitnessVal;
		witness.witnessForm = dimension.defWitnessForm;
	}
	return GS::NoValue;
}

// Takes a wall in place of a witness list, and follows the same steps as
// CreateOneAssociativeDimension from the defaults onwards.
GS::ObjectState CreateOneWallThicknessDimension (const GS::ObjectState& item)
{
	if (!item.Contains ("wallId") || !item.Contains ("direction") || !item.Contains ("referencePoint"))
		return DimensionBadInput ("Missing required 'wallId', 'direction', or 'referencePoint' field.");
	GS::ObjectState wallId;
	item.Get ("wallId", wallId);
	API_Element wall {};
	wall.header.guid = GetGuidFromObjectState (wallId);
	// The type is checked as well, since a valid guid may belong to an element that is not a wall.
	if (ACAPI_Element_Get (&wall) != NoError || wall.header.type.typeID != API_WallID)
		return CreateErrorResponse (APIERR_BADID, "Failed to load wall for associative dimension.");
	API_Coord direction {};
	if (GS::Optional<GS::ObjectState> refused = ReadDimensionDirection (item, direction); refused.HasValue ())
		return *refused;

	DimensionDefaults defaults;
	API_Element element {};
	API_ElementMemo memo {};
	const ElementMemoGuard memoScope (memo);
	if (GS::Optional<GS::ObjectState> refused = defaults.Read (item, element, memo); refused.HasValue ())
		return *refused;
	// The dimension goes on the wall's home story, whatever the defaults hold.
	element.header.floorInd = wall.header.floorInd;
	PlaceDimensionLine (element, ReadDimensionReferencePoint (item), direction);
	if (GS::Optional<GS::ObjectState> refused = PopulateWallThicknessMemo (wall.header.guid, element, memo); refused.HasValue ())
		return *refused;
	return CreateAndVerifyDimension (element, memo, "Failed to create wall thickness dimension.", DimensionNotCreatedMessage);
}

// Shared by both commands, which differ only in the undo title and the creator passed in. A
// missing or malformed list refuses the whole call before the creation step begins.
GS::ObjectState ExecuteDimensionItems (const GS::ObjectState& parameters, const GS::String& undoTitle,
									   GS::ObjectState (*createOne) (const GS::ObjectState&))
{
	ObjectItems items;
	if (GS::Optional<GS::UniString> message = GetElementArray (parameters, "dimensionsData", items); message.HasValue ())
		return CreateErrorResponse (APIERR_BADPARS, *message);
	return ExecuteCreateWithElements (undoTitle, [&] (GS::Array<GS::ObjectState>& results) {
		// A refused item puts its error in its own place and the loop goes on, so results keep the
		// order of the items.
		for (const GS::ObjectState& item : items)
			results.Push (createOne (item));
	});
}

}

GS::ObjectState CreateAssociativeDimensionsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return ExecuteDimensionItems (parameters, "Create Associative Dimensions", CreateOneAssociativeDimension);
}

GS::ObjectState CreateWallThicknessDimensionsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return ExecuteDimensionItems (parameters, "Create Wall Thickness Dimensions", CreateOneWallThicknessDimension);
}
