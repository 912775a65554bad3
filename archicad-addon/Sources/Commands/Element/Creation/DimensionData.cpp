// GetDimensionData: linear dimensions read back with their witness references, in the form that
// CreateAssociativeDimensions takes them.
#include "Commands/Element/Creation/CreationCommands.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "Converters/MemoHandles.hpp"
#include "Converters/PolygonConverters.hpp"
#include "Framework/CommandBase.hpp"
#include "Framework/ObjectItems.hpp"

#include <algorithm>

namespace {

// Every memo part but one, the witness points among them.
constexpr UInt64 DimensionDataMemoMask = 0x3FFFFFFFBFFFFFFF;

// Maps the form to its name by position, so the order of the table is part of the meaning: 0 gives
// "None" and 3 gives "Fix". A value outside 0 to 3, such as 5, gives "Unknown" and never indexes
// the table.
const char* DimensionWitnessFormName (short form)
{
	static const char* const names[] = { "None", "Small", "Large", "Fix" };
	return form >= 0 && form <= 3 ? names[form] : "Unknown";
}

// The reference fields use the same names that ReadDimensionReference reads: line, inIndex,
// special, nodeType, nodeStatus and nodeId.
GS::ObjectState DimensionWitnessPointData (const API_DimElem& witness)
{
	GS::ObjectState data;
	data.Add ("coordinate", Create2DCoordinateObjectState (witness.loc));
	data.Add ("coordinate3D", Create3DCoordinateObjectState (witness.loc3D));
	data.Add ("dimensionPosition", Create2DCoordinateObjectState (witness.pos));
	data.Add ("dimensionValue", witness.dimVal);
	data.Add ("witnessForm", DimensionWitnessFormName (witness.witnessForm));
	data.Add ("witnessVal", witness.witnessVal);
	data.Add ("line", witness.base.line);
	data.Add ("inIndex", witness.base.inIndex);
	data.Add ("special", static_cast<Int32> (witness.base.special));
	data.Add ("nodeType", static_cast<Int32> (witness.base.node_typ));
	data.Add ("nodeStatus", static_cast<Int32> (witness.base.node_status));
	// Widened without a sign, so ids above 2147483647 do not turn negative.
	data.Add ("nodeId", static_cast<UInt64> (witness.base.node_id));
	// A point bound to no element has a null guid, and then the field is left out.
	if (witness.base.guid != APINULLGuid)
		data.Add ("baseElementId", CreateGuidObjectState (witness.base.guid));
	return data;
}

// Reads one dimension, or returns an error object that takes its place in the answer.
GS::ObjectState DimensionDataOf (const GS::ObjectState& item)
{
	GS::ObjectState elementId;
	if (!item.Get ("elementId", elementId))
		return CreateErrorResponse (APIERR_BADPARS, "elementId is missing");
	API_Element element {};
	element.header.guid = GetGuidFromObjectState (elementId);
	if (const GSErrCode err = ACAPI_Element_Get (&element); err != NoError)
		return CreateErrorResponse (err, "Failed to get element");
	// Must come before the dimension record is read: API_Element is a union, and for another type
	// the same bytes mean something else.
	if (element.header.type.typeID != API_DimensionID)
		return CreateErrorResponse (APIERR_BADID, "Element is not a Dimension");
	API_ElementMemo memo {};
	const ElementMemoGuard memoScope (memo);
	if (const GSErrCode err = ACAPI_Element_GetMemo (element.header.guid, &memo, DimensionDataMemoMask); err != NoError)
		return CreateErrorResponse (err, "Failed to get element memo");

	const API_DimensionType& dimension = element.dimension;
	GS::ObjectState data;
	data.Add ("elementId", CreateGuidObjectState (element.header.guid));
	data.Add ("direction", Create2DCoordinateObjectState (dimension.direction));
	data.Add ("dimensionLinePosition", Create2DCoordinateObjectState (dimension.refC));
	GS::Array<GS::ObjectState> witnessPoints;
	// The record's count never reads past the memo's list.
	const USize count = dimension.nDimElem > 0 ? std::min (static_cast<USize> (dimension.nDimElem), MemoHandleCount (memo.dimElems)) : 0;
	// With 5 points in the record but 3 in the memo, count is 3; a zero or negative record count
	// gives an empty list.
	witnessPoints.SetCapacity (count);
	for (USize i = 0; i < count; ++i)
		witnessPoints.Push (DimensionWitnessPointData ((*memo.dimElems)[i]));
	data.Add ("witnessPoints", std::move (witnessPoints));
	return data;
}

}

// The answer has one entry per input item in the same order, errors included, so a caller can
// match them by position.
GS::ObjectState GetDimensionDataCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems items;
	GetObjectItems (parameters, "elements", items);
	GS::Array<GS::ObjectState> dimensionsData;
	dimensionsData.SetCapacity (items.GetSize ());
	for (const GS::ObjectState& item : items)
		dimensionsData.Push (DimensionDataOf (item));
	GS::ObjectState answer;
	answer.Add ("dimensionsData", std::move (dimensionsData));
	return answer;
}
