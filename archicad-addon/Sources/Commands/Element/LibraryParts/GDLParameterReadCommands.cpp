// Reading the GDL parameters of placed library parts: GetGDLParametersOfElements.
#include "Commands/Element/LibraryParts/LibraryPartsCommands.hpp"

#include "Converters/GDLParameterLists.hpp"
#include "Converters/GDLParameters.hpp"
#include "Converters/MemoHandles.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APILibraryParts.hpp"
#include "Framework/ObjectItems.hpp"

#include <algorithm>
#include <cstring>
#include <span>

namespace {

// The library part's own list, which the display names come from.
class GDLReadOwnParameterList {
public:
	// Fetches the list by library part index rather than from the placed element, so it serves for
	// descriptions only. The values in the answer come from the element's own open list.
	explicit GDLReadOwnParameterList (Int32 libInd)
	{
		// The call demands these three outputs, but the answer uses none of them.
		double a = 0.0;
		double b = 0.0;
		Int32 count = 0;
		// Not tested: without the list every display name is the record's own.
		ACAPI_LibraryPart_GetParams (libInd, &a, &b, &count, &params);
	}
	~GDLReadOwnParameterList ()
	{
		if (params != nullptr)
			ACAPI_DisposeAddParHdl (&params);
	}
	// The destructor disposes the handle, so a copy would dispose the same records a second time.
	GDLReadOwnParameterList (const GDLReadOwnParameterList&) = delete;
	GDLReadOwnParameterList& operator= (const GDLReadOwnParameterList&) = delete;

	API_AddParType** params = nullptr;
};

// The value list of one parameter; its blocks are freed when it goes.
struct GDLReadValueList {
	API_GetParamValuesType values {};

	// The query carries only the index, so Archicad answers it from the parameter list open at
	// that moment. The caller therefore creates this object while its OpenedParameterList is still
	// in scope.
	explicit GDLReadValueList (short index)
	{
		values.index = index;
		if (ACAPI_LibraryPart_GetParamValues (&values) != NoError) {
			// A failed read counts as no list at all, whatever it left behind.
			Free ();
			// The reset also clears the locked and custom flags and the entry count, so a
			// parameter whose query failed is reported as not locked and without possible values.
			values = {};
			values.index = index;
		}
	}
	~GDLReadValueList () { Free (); }
	GDLReadValueList (const GDLReadValueList&) = delete;
	GDLReadValueList& operator= (const GDLReadValueList&) = delete;

	void Free ()
	{
		BMKillHandle (&values.strValues);
		// BMKillHandle wants a GSHandle, so it gets a converted copy of the pointer. It clears
		// only that copy, which is why the member is set to null by hand; otherwise a second Free
		// would release the block again.
		GSHandle numbers = reinterpret_cast<GSHandle> (values.numValues);
		BMKillHandle (&numbers);
		values.numValues = nullptr;
	}
};

// The part's own list holds the same records in the same order as a rule; where it does not (a
// shorter list, none, another record at the place), the record's own description is taken.
GS::UniString GDLReadDisplayName (std::span<const API_AddParType> own, size_t position, const API_AddParType& record)
{
	// The position test comes first, so a shorter list is not read past its end. The comparison is
	// bounded by the field size because a name that fills the field has no terminating zero.
	if (position < own.size () && std::strncmp (own[position].name, record.name, sizeof (record.name)) == 0)
		return GDLFixedText (own[position].uDescname);
	return GDLFixedText (record.uDescname);
}

GS::ObjectState GDLReadValueRange (const API_VLNumType& entry)
{
	GS::ObjectState range;
	// Zero flags mean a plain value. The strict limits and the step are matched as the whole flag
	// word, the inclusive limits as a bit within it. An entry with the LowerEqual bit and a lower
	// limit of 2 becomes value 2 with flag GreaterThanOrEqual.
	const Int32 kind = entry.flags;
	if (kind == 0) {
		range.Add ("value", entry.value);
	} else if (kind == API_VLNumFlag_LowerLimit) {
		range.Add ("value", entry.lowerLimit);
		range.Add ("flag", "GreaterThan");
	} else if ((kind & API_VLNumFlag_LowerEqual) != 0) {
		range.Add ("value", entry.lowerLimit);
		range.Add ("flag", "GreaterThanOrEqual");
	} else if (kind == API_VLNumFlag_UpperLimit) {
		range.Add ("value", entry.upperLimit);
		range.Add ("flag", "LessThan");
	} else if ((kind & API_VLNumFlag_UpperEqual) != 0) {
		range.Add ("value", entry.upperLimit);
		range.Add ("flag", "LessThanOrEqual");
	} else if (kind == API_VLNumFlag_Step) {
		range.Add ("flag", "Step");
		range.Add ("stepBegin", entry.stepBeg);
		range.Add ("stepValue", entry.stepVal);
	}
	if (entry.description[0] != 0)
		range.Add ("description", GDLFixedText (entry.description));
	return range;
}

// Adds nothing when there is no usable list, so canHaveCustomValue is absent from the answer as
// well. A text block is preferred to a number block when choosing which to list.
void AddGDLReadPossibleValues (GS::ObjectState& target, const API_AddParType& record, const API_GetParamValuesType& values)
{
	const Int32 count = values.nVals;
	// Archicad reports 255 entries for a pen parameter that lists every pen: that is no list.
	if (count <= 0 || (count == 255 && record.typeID == APIParT_PenCol))
		return;
	if (values.strValues != nullptr) {
		auto adder = target.AddList<GS::UniString> ("possibleValues");
		for (const GS::UniString& text : ReadGDLTextBlock (values.strValues, count))
			adder (text);
	} else if (values.numValues != nullptr) {
		auto adder = target.AddList<GS::ObjectState> ("possibleValues");
		// The reported count is capped by what the handle really holds: with 10 reported and 8
		// stored, 8 ranges are listed.
		const USize held = std::min (MemoHandleCount (values.numValues), static_cast<USize> (count));
		for (USize i = 0; i < held; ++i)
			adder (GDLReadValueRange ((*values.numValues)[i]));
	}
	target.Add ("canHaveCustomValue", values.canCustom);
}

// Each failure is returned as this element's own error object, so the caller can go on with the
// next element.
GS::ObjectState ReadGDLParametersOfElementItem (const GS::ObjectState& item)
{
	const GS::ObjectState* elementId = item.GetObject ("elementId");
	if (elementId == nullptr)
		return CreateErrorResponse (APIERR_BADPARS, "elementId is missing");
	const API_Guid guid = GetGuidFromObjectState (*elementId);
	const GS::UniString guidText = APIGuidToString (guid);

	API_Element element {};
	element.header.guid = guid;
	if (const GSErrCode err = ACAPI_Element_Get (&element, 0); err != NoError)
		return CreateErrorResponse (err, GS::UniString::Printf ("Not found element with guid %T!", guidText.ToPrintf ()));

	OpenedParameterList list;
	GSErrCode err = list.Open (ElementParameterOwner (element));
	if (err == NoError)
		err = list.Read ();
	if (err != NoError)
		return CreateErrorResponse (err, GS::UniString::Printf ("Failed to get parameters of element with guid %T!", guidText.ToPrintf ()));
	const GDLReadOwnParameterList own (GetLibPartIndexOfElement (element));
	const std::span<const API_AddParType> ownRecords = GDLParameterRecords (own.params);

	GS::ObjectState answer;
	auto adder = answer.AddList<GS::ObjectState> ("parameters");
	const std::span<const API_AddParType> records = GDLParameterRecords (list.Params ());
	// The position also counts separators, although they are skipped, because it must stay in step
	// with the same place in the library part's own list.
	for (size_t position = 0; position < records.size (); ++position) {
		const API_AddParType& record = records[position];
		if (record.typeID == APIParT_Separator)
			continue;
		const GDLReadValueList valueList (record.index);
		GS::ObjectState parameter;
		parameter.Add ("name", GDLParameterName (record));
		parameter.Add ("displayName", GDLReadDisplayName (ownRecords, position, record));
		parameter.Add ("index", static_cast<Int32> (record.index));
		parameter.Add ("type", GDLParameterTypeName (record.typeID));
		AddValueAndDescriptions (parameter, record);
		parameter.Add ("isLocked", valueList.values.locked);
		AddParameterFlags (parameter, record);
		AddGDLReadPossibleValues (parameter, record, valueList.values);
		adder (std::move (parameter));
	}
	return answer;
}

}

// The response holds one entry per requested element in the order of the request, either its
// parameters or its error.
GS::ObjectState GetGDLParametersOfElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems elements;
	GetObjectItems (parameters, "elements", elements);
	GS::ObjectState response;
	auto adder = response.AddList<GS::ObjectState> ("gdlParametersOfElements");
	for (const GS::ObjectState& item : elements)
		adder (ReadGDLParametersOfElementItem (item));
	return response;
}
