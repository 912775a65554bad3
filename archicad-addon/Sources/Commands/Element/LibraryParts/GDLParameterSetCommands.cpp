// SetGDLParametersOfElements: GDL parameter changes of placed library parts, each element all or nothing.
#include "Commands/Element/LibraryParts/GDLParameterSetCommands.hpp"

#include "Converters/GDLArrayValues.hpp"
#include "Converters/GDLParameterLists.hpp"
#include "Converters/MemoHandles.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APILibraryParts.hpp"
#include "GSRoot/CH.hpp"
#include "Framework/ObjectItems.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <string>

namespace GDLParameterSet {

using ArrayParameterChange = SetGDLParametersOfElementsCommand::ArrayParameterChange;

// Angles arrive in radians and are handed to Archicad in degrees: 1.570796 times this factor is
// about 90.
constexpr double RadianToDegree = 57.29577951308232;
constexpr Int32  NameFieldSize = 32;		// API_ChangeParamType::name, terminating zero included
constexpr USize  MaxTextUnits = 511;		// a text value's buffer holds 512 UTF-16 units
// Returned when the element change itself succeeded but the read-back showed other values, so at
// that point the element has already been modified.
constexpr GSErrCode NotKeptCode = APIERR_GENERAL;

// The text of the last single String or Title value handed to Archicad; every such change reuses it.
static GS::uchar_t strValuePtr[MaxTextUnits + 1] = {};

// ---- the parameter list ------------------------------------------------------------------

USize RecordCount (API_AddParType** params)
{
	return MemoHandleCount (params);
}

// The record's name as a text; the 32-byte field need not hold a terminating zero.
GS::String RecordName (const API_AddParType& record)
{
	// The length is bounded by the field before the text is built, so a name that fills all its
	// bytes does not run into the next member.
	return GS::String (std::string (record.name, strnlen (record.name, sizeof (record.name))).c_str ());
}

// The copy is one byte longer than the field and starts as zeros, so it is terminated even when
// the record's name is not. The comparison is case-sensitive.
bool RecordHasName (const API_AddParType& record, const char* name)
{
	char recordName[sizeof (record.name) + 1] = {};
	std::memcpy (recordName, record.name, sizeof (record.name));
	return CHCompareTexts (recordName, name, CHCaseSensitive) == 0;
}

// The first record of that name that is not a separator.
const API_AddParType* FindRecord (API_AddParType** params, const char* name)
{
	// The returned pointer leads into the handle's block. It is valid only until the list is
	// disposed or read again, which happens after every change, so callers must not keep it across
	// such a step.
	const USize count = RecordCount (params);
	for (USize i = 0; i < count; ++i) {
		const API_AddParType& record = (*params)[i];
		if (record.typeID != APIParT_Separator && RecordHasName (record, name))
			return &record;
	}
	return nullptr;
}

bool IsArrayRecord (const API_AddParType& record)
{
	// This decides which part of the record's value may be read: array records hold a handle to a
	// block, the others hold a number or a text directly.
	return record.typeMod == API_ParArray;
}

// Archicad keeps names in a fixed field, so a longer given name has to be shortened the same way
// before it can match a key of the name table.
GS::String CutName (const GS::String& name)
{
	char cut[NameFieldSize] = {};
	CHTruncate (name.ToCStr (), cut, NameFieldSize);
	return GS::String (cut);
}

GS::UniString GuidText (const API_Guid& guid)
{
	return APIGuidToString (guid);
}

// Frees the list's records (their inner handles too) on every way out.
class OwnedParameterList {
public:
	OwnedParameterList () = default;
	~OwnedParameterList () { Free (); }
	// Two copies would hold the same handle and dispose it twice.
	OwnedParameterList (const OwnedParameterList&) = delete;
	OwnedParameterList& operator= (const OwnedParameterList&) = delete;

	// May be called repeatedly, since the null handle makes later calls do nothing.
	// SetParametersOfElement relies on this when it frees the list before the destructor runs.
	void Free ()
	{
		if (list.params != nullptr)
			ACAPI_DisposeAddParHdl (&list.params);
		list.params = nullptr;
	}

	// Besides the records this holds the sizes a and b, which SizeFactor and SetSizesFromList
	// read. Free leaves those two as they are.
	API_GetParamsType list {};
};

// Frees the list's records and reads them again from the open list.
GSErrCode ReadParametersAgain (API_GetParamsType& params, const API_Guid& elemGuid, GS::UniString& message)
{
	// The old handle has to go first, because the read stores a new one in the same member and the
	// old records would leak. Record pointers taken from the old list are invalid from here on.
	if (params.params != nullptr)
		ACAPI_DisposeAddParHdl (&params.params);
	params.params = nullptr;
	if (const GSErrCode err = ACAPI_LibraryPart_GetActParameters (&params); err != NoError) {
		message = GS::UniString::Printf ("Failed to read back the GDL parameters of element with guid %T after a write (ACAPI_LibraryPart_GetActParameters)",
										 GuidText (elemGuid).ToPrintf ());
		return err;
	}
	return NoError;
}

// ---- reading one value -------------------------------------------------------------------

bool SetParamValueInteger (API_ChangeParamType& change, const GS::ObjectState& parameter)
{
	Int32 value = 0;	// a number outside 32 bits or with a fraction is no integer, never wrapped
	if (!parameter.Get ("value", value))
		return false;
	// Archicad takes numbers of all kinds through realValue; a double holds every 32-bit integer
	// exactly.
	change.realValue = value;
	return true;
}

bool SetParamValueDouble (API_ChangeParamType& change, const GS::ObjectState& parameter)
{
	double value = 0.0;
	if (!parameter.Get ("value", value))
		return false;
	change.realValue = value;
	return true;
}

bool SetParamValueOnOff (API_ChangeParamType& change, const GS::ObjectState& parameter)
{
	GS::String value;
	if (!parameter.Get ("value", value))
		return false;
	change.realValue = value.ToStd () == "Off" ? 0.0 : 1.0;
	return true;
}

bool SetParamValueBool (API_ChangeParamType& change, const GS::ObjectState& parameter)
{
	bool value = false;
	if (!parameter.Get ("value", value))
		return false;
	change.realValue = value ? 1.0 : 0.0;
	return true;
}

// Copies the text, cut on a character boundary, into a buffer of MaxTextUnits + 1 units.
void CopyTextValue (const GS::UniString& text, GS::uchar_t* buffer)
{
	// Truncation works in place, so it is done on a copy. A text of 600 units is cut to 511 and
	// the zero goes to index 511, the last place in the buffer.
	GS::UniString cut = text;
	cut.TruncateToUtf16Units (MaxTextUnits);
	const std::u16string& units = cut.ToUtf16 ();
	std::copy (units.begin (), units.end (), buffer);
	buffer[units.size ()] = 0;
}

bool SetParamValueString (API_ChangeParamType& change, const GS::ObjectState& parameter)
{
	GS::UniString value;
	if (!parameter.Get ("value", value))
		return false;
	CopyTextValue (value, strValuePtr);
	// The change only points at the shared buffer. It has to be handed over and noted before the
	// next text value is read, or it would show that later text.
	change.uStrValue = strValuePtr;
	return true;
}

bool IsIntegerType (API_AddParID type)
{
	// Attribute parameters such as line types, materials and pens are given by attribute index, so
	// they accept whole numbers just like plain integers.
	switch (type) {
		case APIParT_Integer: case APIParT_LineTyp: case APIParT_Mater: case APIParT_FillPat: case APIParT_PenCol:
		case APIParT_BuildingMaterial: case APIParT_Profile:
			return true;
		default:
			return false;
	}
}

bool IsRealType (API_AddParID type)
{
	// Angles count as real numbers here; the conversion to degrees is left to the code that hands
	// the value over.
	return type == APIParT_Length || type == APIParT_Angle || type == APIParT_RealNum || type == APIParT_ColRGB || type == APIParT_Intens;
}

bool IsTextType (API_AddParID type)
{
	return type == APIParT_CString || type == APIParT_Title;
}

// Reads "value" in the kind of the type into the change; the failure message's text when it does
// not read. Dictionaries and unknown types hand 0 and no text.
GS::Optional<const char*> ReadSingleValue (API_ChangeParamType& change, const GS::ObjectState& parameter, API_AddParID type)
{
	// An empty result means success. A filled one is the middle of a sentence, which the caller
	// completes with the name of the parameter and the element.
	if (IsIntegerType (type))
		return SetParamValueInteger (change, parameter) ? GS::Optional<const char*> () : "is not an integer";
	if (IsRealType (type)) {
		if (!SetParamValueDouble (change, parameter))
			return "is not a real number";
		// Converted here, once, so the noted request and the value given to Archicad are in the
		// same unit.
		if (type == APIParT_Angle)
			change.realValue *= RadianToDegree;
		return {};
	}
	if (type == APIParT_LightSw)
		return SetParamValueOnOff (change, parameter) ? GS::Optional<const char*> () : "is not 'On' or 'Off'";
	if (type == APIParT_Boolean)
		return SetParamValueBool (change, parameter) ? GS::Optional<const char*> () : "is not a boolean";
	if (IsTextType (type))
		return SetParamValueString (change, parameter) ? GS::Optional<const char*> () : "is not a string";
	// No value is read for these types, but the caller still hands the change over with 0.
	change.realValue = 0.0;
	return {};
}

// ---- resolving the parameter of a change -------------------------------------------------

enum class NameSource { Name, Index, BadIndex, None };

// The parameter's name as cut to the name field: from "name", else through the index table.
NameSource ResolveName (const GS::ObjectState& parameter, const GS::HashTable<short, GS::String>& indexTable, GS::String& name, short& index)
{
	// A given name wins over an index, and the index is then not looked at.
	GS::String given;
	if (parameter.Get ("name", given)) {
		name = CutName (given);
		return NameSource::Name;
	}
	// An index that reads well but is not in the table still yields Index, with the name left
	// empty; callers must test for that. With the table holding 3 for "zzyzx", index 3 gives that
	// name and index 99 gives an empty one.
	if (parameter.Get ("index", index)) {
		if (const GS::String* found = indexTable.GetPtr (index))
			name = CutName (*found);
		return NameSource::Index;
	}
	// Reached only when the index could not be read as a short. Its mere presence separates a
	// malformed index from one that was not given, so each can get its own message.
	return parameter.Contains ("index") ? NameSource::BadIndex : NameSource::None;
}

// The name of a change as the changed-names list keeps it; empty when it names none.
GS::String ChangedName (const GS::ObjectState& parameter, const GS::HashTable<short, GS::String>& indexTable)
{
	GS::String name;
	short      index = 0;
	// The source of the name is ignored: this runs after the change was accepted, so the same
	// lookup has already succeeded once.
	ResolveName (parameter, indexTable, name, index);
	return name;
}

// The format must contain %s for the name and then %T for the element, in that order.
GS::UniString InvalidInput (const char* format, const GS::String& name, const API_Guid& elemGuid)
{
	return GS::UniString::Printf (format, name.ToCStr (), GuidText (elemGuid).ToPrintf ());
}

// ---- the read-back -----------------------------------------------------------------------

bool SameNumber (double s, double r)
{
	// The tolerance is relative above 1 and absolute below it. 1000 and 1000.00005 are the same,
	// since the allowance is about 0.0001; 0.5 and 0.5000002 differ, since it is 0.0000001. NaN
	// equals nothing, not even itself.
	return std::fabs (s - r) <= 1e-7 * std::max ({ std::fabs (s), std::fabs (r), 1.0 });
}

// At most count zero-terminated texts of the block, as far as it goes.
GS::Array<std::u16string> ReadTextItems (GSHandle block, USize count)
{
	GS::Array<std::u16string> items;
	if (block == nullptr || *block == nullptr)
		return items;
	// The handle size bounds the scan, so a last text without its terminating zero ends with the
	// block. The five units a, b, 0, 0, c with a count of 3 give "ab", an empty text and "c".
	const USize units = static_cast<USize> (BMGetHandleSize (block) / static_cast<GSSize> (sizeof (GS::uchar_t)));
	const GS::uchar_t* text = reinterpret_cast<const GS::uchar_t*> (*block);
	USize at = 0;
	while (items.GetSize () < count && at < units) {
		USize end = at;
		while (end < units && text[end] != 0)
			++end;
		items.Push (std::u16string (text + at, text + end));
		at = end + 1;
	}
	return items;
}

GS::Array<double> ReadNumberItems (GSHandle block, USize count)
{
	GS::Array<double> items;
	if (block == nullptr || *block == nullptr)
		return items;
	// The division drops an incomplete number at the end, and the smaller of this and the
	// requested count is read.
	const USize held = static_cast<USize> (BMGetHandleSize (block) / static_cast<GSSize> (sizeof (double)));
	const double* numbers = reinterpret_cast<const double*> (*block);
	for (USize i = 0; i < std::min (count, held); ++i)
		items.Push (numbers[i]);
	return items;
}

bool SameArrayItems (const API_AddParType& written, const API_AddParType& read)
{
	// Two records without blocks are equal, while a block on one side only is a difference. After
	// these tests both handles can be read.
	const bool writtenHasBlock = written.value.array != nullptr;
	const bool readHasBlock = read.value.array != nullptr;
	if (!writtenHasBlock && !readHasBlock)
		return true;
	if (writtenHasBlock != readHasBlock)
		return false;
	// The product is formed in 64 bits because two large 32-bit dimensions can overflow: 70000 by
	// 70000 is 4900000000. A dimension of zero or less gives no items, and the result is capped to
	// fit USize.
	const Int64 itemCount = written.dim1 > 0 && written.dim2 > 0 ? static_cast<Int64> (written.dim1) * written.dim2 : 0;
	const USize count = static_cast<USize> (std::min<Int64> (itemCount, std::numeric_limits<USize>::max ()));
	// Texts must match unit by unit, whereas numbers go through the tolerance of SameNumber.
	if (written.typeID == APIParT_CString) {
		const GS::Array<std::u16string> a = ReadTextItems (written.value.array, count);
		const GS::Array<std::u16string> b = ReadTextItems (read.value.array, count);
		// The sizes are compared first because this form of std::equal takes the second range to
		// be at least as long as the first.
		return a.GetSize () == b.GetSize () && std::equal (a.begin (), a.end (), b.begin ());
	}
	const GS::Array<double> a = ReadNumberItems (written.value.array, count);
	const GS::Array<double> b = ReadNumberItems (read.value.array, count);
	if (a.GetSize () != b.GetSize ())
		return false;
	// An item that differs anywhere makes the whole array count as changed.
	for (USize i = 0; i < a.GetSize (); ++i) {
		if (!SameNumber (a[i], b[i]))
			return false;
	}
	return true;
}

std::u16string SingleText (const API_AddParType& record)
{
	const GS::uchar_t* text = record.value.uStr;
	// The search stops at the field's length, so a text that fills the field without a zero is
	// taken whole.
	const GS::uchar_t* end = std::find (text, text + API_UniLongNameLen, GS::uchar_t (0));
	return std::u16string (text, end);
}

// ---- what was asked for ------------------------------------------------------------------

// A value handed to Archicad, in the units it was handed in (degrees for angles). The working
// list is read again after every change and so holds what Archicad made of the value, not the
// value: the read-back compares with these.
struct RequestedValue {
	double        number = 0.0;
	GS::UniString text;		// for String and Title parameters
};

// By item: -1 for a single value, else the item's place in the array block, row by row. A later
// request for the same item replaces the earlier one.
using RequestedValues = std::map<Int64, RequestedValue>;

// Array places start at 0, so -1 cannot collide with one and both kinds fit in the same map.
constexpr Int64 SingleValuePosition = -1;

void NoteHandedChange (RequestedValues& requested, const API_ChangeParamType& change, const API_AddParType& record)
{
	RequestedValue value;
	value.number = change.realValue;
	// Only text changes set this pointer, as the change starts zeroed. The text is copied now
	// because the buffer behind it is reused by the next text change.
	if (change.uStrValue != nullptr)
		value.text = GS::UniString (change.uStrValue);
	// Archicad counts indices from 1, the map from 0. In an array with 4 columns, item 2,3 gets
	// the place (2 - 1) * 4 + (3 - 1) = 6.
	const bool item = change.ind1 > 0 && IsArrayRecord (record);
	requested[item ? static_cast<Int64> (change.ind1 - 1) * record.dim2 + (change.ind2 - 1) : SingleValuePosition] = std::move (value);
}

// A whole array goes to Archicad item by item, row by row: its n-th given value is the n-th item
// of the block, whether it was given flat or as rows.
void NoteHandedArray (RequestedValues& requested, const ArrayParameterChange& change)
{
	// Called only after the array was applied. Whole arrays are handed over after all single
	// items, so overwriting earlier requests for the same places matches what Archicad received
	// last.
	const bool texts = IsTextType (change.type);
	const USize count = texts ? change.texts.GetSize () : change.numbers.GetSize ();
	for (USize i = 0; i < count; ++i) {
		RequestedValue value;
		if (texts)
			value.text = change.texts[i];
		else
			value.number = change.numbers[i] * (change.type == APIParT_Angle ? RadianToDegree : 1.0);
		requested[static_cast<Int64> (i)] = std::move (value);
	}
}

GS::UniString CutText (const GS::UniString& text, USize units)
{
	GS::UniString cut = text;
	cut.TruncateToUtf16Units (units);
	return cut;
}

// The written record as it would read had Archicad kept every requested value: the working
// record with those values put in. Owns the array block it makes; IsMade is false when that
// block could not be allocated.
class ExpectedRecord {
public:
	// The record starts as a plain copy and so shares its handles with the working list. They are
	// cleared or replaced below before anything here could free them.
	ExpectedRecord (const API_AddParType& written, const RequestedValues& requested) : record (written)
	{
		record.paramDescriptions = nullptr;
		if (!IsArrayRecord (written)) {
			// Without a noted single value the record keeps what the working list holds, and that
			// becomes the expectation.
			const auto found = requested.find (SingleValuePosition);
			if (found == requested.end ())
				return;
			if (written.typeID == APIParT_CString || written.typeID == APIParT_Title) {
				// The record holds what fits its field; longer texts read back cut.
				const std::u16string units = CutText (found->second.text, API_UniLongNameLen - 1).ToUtf16 ();
				// Clearing the field first removes the rest of a longer old text and leaves a zero
				// behind the new one, which SingleText needs to find its end.
				std::fill (std::begin (record.value.uStr), std::end (record.value.uStr), GS::uchar_t (0));
				std::copy (units.begin (), units.end (), record.value.uStr);
			} else {
				record.value.real = found->second.number;
			}
			return;
		}
		// Cleared before the test below, so a source without a block gives an expected record
		// without one. That is not an allocation failure, and IsMade stays true.
		record.value.array = nullptr;
		if (written.value.array == nullptr)
			return;
		const Int64 items = written.dim1 > 0 && written.dim2 > 0 ? static_cast<Int64> (written.dim1) * written.dim2 : 0;
		const USize count = static_cast<USize> (std::min<Int64> (items, std::numeric_limits<USize>::max ()));
		// The current items are read first and the requests laid over them, so items nobody asked
		// to change are still expected to hold their present values.
		if (written.typeID == APIParT_CString)
			MakeTextBlock (ReadTextItems (written.value.array, count), requested);
		else
			MakeNumberBlock (ReadNumberItems (written.value.array, count), requested);
	}
	~ExpectedRecord ()
	{
		// Only a block allocated here may be freed. In a single-value record the same storage
		// carries a number or a text, not a handle.
		if (ownsBlock)
			BMKillHandle (&record.value.array);
	}
	ExpectedRecord (const ExpectedRecord&) = delete;
	ExpectedRecord& operator= (const ExpectedRecord&) = delete;

	bool IsMade () const { return made; }

	API_AddParType record;

private:
	// Places outside the current items are skipped, and so is the single-value place -1.
	void MakeNumberBlock (GS::Array<double> numbers, const RequestedValues& requested)
	{
		for (const auto& [position, value] : requested)
			if (position >= 0 && position < static_cast<Int64> (numbers.GetSize ()))
				numbers[static_cast<USize> (position)] = value.number;
		Adopt (BMAllocateHandle (static_cast<GSSize> (numbers.GetSize () * sizeof (double)), ALLOCATE_CLEAR, 0));
		if (record.value.array != nullptr && !numbers.IsEmpty ())
			std::copy (numbers.begin (), numbers.end (), reinterpret_cast<double*> (*record.value.array));
	}

	void MakeTextBlock (GS::Array<std::u16string> texts, const RequestedValues& requested)
	{
		// Requested texts are kept in full, so they are cut here to the length that CopyTextValue
		// handed over; otherwise a longer text would be reported as not kept.
		for (const auto& [position, value] : requested)
			if (position >= 0 && position < static_cast<Int64> (texts.GetSize ()))
				texts[static_cast<USize> (position)] = CutText (value.text, MaxTextUnits).ToUtf16 ();
		// The items are joined with a zero after each one, the layout ReadTextItems takes apart:
		// "ab" and "c" become five units.
		std::u16string block;
		for (const std::u16string& text : texts) {
			block += text;
			block += u'\0';
		}
		Adopt (BMAllocateHandle (static_cast<GSSize> (block.size () * sizeof (GS::uchar_t)), ALLOCATE_CLEAR, 0));
		if (record.value.array != nullptr && !block.empty ())
			std::copy (block.begin (), block.end (), reinterpret_cast<GS::uchar_t*> (*record.value.array));
	}

	void Adopt (GSHandle block)
	{
		// A failed allocation leaves a null handle, owns nothing and turns made off, so the caller
		// reports lack of memory and not a lost value.
		record.value.array = block;
		ownsBlock = block != nullptr;
		made = ownsBlock;
	}

	bool ownsBlock = false;
	bool made = true;
};

// ---- one element -------------------------------------------------------------------------

API_OpeningBaseType* OpeningBaseOf (API_Element& element)
{
	// The returned pointer leads into the given element, so writing through it changes the record
	// later passed to ACAPI_Element_Change. Null marks an element that is no opening.
	switch (element.header.type.typeID) {
		case API_WindowID:   return &element.window.openingBase;
		case API_DoorID:     return &element.door.openingBase;
		case API_SkylightID: return &element.skylight.openingBase;
		default:             return nullptr;
	}
}

API_ObjectType* ObjectRecordOf (API_Element& element)
{
	// Lamps use the same record type as objects, so one code path serves both.
	switch (element.header.type.typeID) {
		case API_ObjectID: return &element.object;
		case API_LampID:   return &element.lamp;
		default:           return nullptr;
	}
}

// The single value of the first record named "A" (or "B"), when there is one.
GS::Optional<double> SizeParameterValue (API_AddParType** params, const char* name)
{
	const API_AddParType* record = FindRecord (params, name);
	// An array record has no single value to read, so it is treated like a missing parameter.
	if (record == nullptr || IsArrayRecord (*record))
		return {};
	return record->value.real;
}

// How an object's or lamp's size field follows its A (or B): the list's size over the parameter's
// value, for a size that is not fixed (the field is then a ratio of the part's own size). A given
// A or B is the real size and goes to Archicad as it is; only the size field is scaled.
GS::Optional<double> SizeFactor (double size, API_AddParType** params, const char* name)
{
	// Has to be computed from the list as it was before any change. With a size of 2.0 and A at
	// 0.5 the factor is 4; if A is then set to 0.75, the size field becomes 3.0.
	const GS::Optional<double> value = SizeParameterValue (params, name);
	// Values near zero give no factor: the division would fail or blow up, or every later size
	// would come out as zero.
	if (!value.HasValue () || std::fabs (size) < 1e-6 || std::fabs (*value) < 1e-6)
		return {};
	const double factor = size / *value;
	if (!std::isfinite (factor))
		return {};
	return factor;
}

// The sizes the element takes from its final list: an opening's width and height, an object's
// or lamp's xRatio and yRatio.
void SetSizesFromList (API_Element& element, API_Element& mask, const API_GetParamsType& params,
					   const GS::Optional<double>& aFactor, const GS::Optional<double>& bFactor)
{
	// Works on the final list, after all changes were read back. ACAPI_Element_Change applies only
	// fields marked in the mask, so each assignment needs its mask entry. Elements that are
	// neither openings nor objects or lamps keep their sizes.
	if (API_OpeningBaseType* opening = OpeningBaseOf (element)) {
		opening->width = params.a;
		opening->height = params.b;
		ACAPI_ELEMENT_MASK_SET (mask, API_WindowType, openingBase.width);
		ACAPI_ELEMENT_MASK_SET (mask, API_WindowType, openingBase.height);
	} else if (API_ObjectType* object = ObjectRecordOf (element)) {
		const GS::Optional<double> a = SizeParameterValue (params.params, "A");
		const GS::Optional<double> b = SizeParameterValue (params.params, "B");
		// Without a factor, or when the list has no single A, the list's own size is taken
		// directly.
		object->xRatio = aFactor.HasValue () && a.HasValue () ? *aFactor * *a : params.a;
		object->yRatio = bFactor.HasValue () && b.HasValue () ? *bFactor * *b : params.b;
		ACAPI_ELEMENT_MASK_SET (mask, API_ObjectType, xRatio);
		ACAPI_ELEMENT_MASK_SET (mask, API_ObjectType, yRatio);
	}
}

// Looks for the cause only after the change was refused, and affects the wording alone; the error
// code stays that of the failed call. The layer is tested first because its lock is the more
// specific explanation.
GS::UniString RefusedChangeMessage (const API_Element& element)
{
	const GS::UniString guid = GuidText (element.header.guid);
	API_Attribute layer {};
	layer.header.typeID = API_LayerID;
	layer.header.index = element.header.layer;
	// A layer that cannot be read is not taken as locked, and the search goes on with the
	// element's editability.
	if (ACAPI_Attribute_Get (&layer) == NoError && (layer.header.flags & APILay_Locked) != 0)
		return GS::UniString::Printf ("The parameters of element with guid %T were not changed, because its layer is locked", guid.ToPrintf ());
	if (ACAPI_Element_Filter (element.header.guid, APIFilt_IsEditable, 0, APINULLGuid))
		return GS::UniString::Printf ("The parameters of element with guid %T were set, but Archicad refused to change the element with them (ACAPI_Element_Change failed)",
									  guid.ToPrintf ());
	return GS::UniString::Printf ("The parameters of element with guid %T were not changed, because the element is not editable (locked with Edit > Locking, "
								  "or not reserved by you in a Teamwork project)", guid.ToPrintf ());
}

// Reads the element's list again and names the changed parameters whose value did not stay.
GSErrCode CheckKeptValues (API_ParamOwnerType& owner, const API_GetParamsType& written, const GS::Array<GS::String>& changedNames,
						   const std::map<std::string, RequestedValues>& requested, GS::UniString& message)
{
	const GS::UniString guid = GuidText (owner.guid);
	OwnedParameterList readBack;
	{
		// The list is opened anew from the changed element, so the comparison sees what the
		// element stores and not the list that was edited. The records read are owned by readBack
		// and outlast this block.
		OpenedParameterList open;
		if (const GSErrCode err = open.Open (owner); err != NoError) {
			message = GS::UniString::Printf ("The parameters of element with guid %T were changed, but could not be read back to check them (ACAPI_LibraryPart_OpenParameters)",
											 guid.ToPrintf ());
			return err;
		}
		const GSErrCode err = ACAPI_LibraryPart_GetActParameters (&readBack.list);
		open.Close ();
		// A call that succeeds but leaves no records is also treated as a failure, because every
		// parameter would otherwise be reported as not kept.
		if (err != NoError || readBack.list.params == nullptr) {
			message = GS::UniString::Printf ("The parameters of element with guid %T were changed, but could not be read back to check them (ACAPI_LibraryPart_GetActParameters)",
											 guid.ToPrintf ());
			return err != NoError ? err : APIERR_GENERAL;
		}
	}
	GS::UniString notKept;
	for (const GS::String& name : changedNames) {
		const API_AddParType* writtenRecord = FindRecord (written.params, name.ToCStr ());
		const API_AddParType* readRecord = FindRecord (readBack.list.params, name.ToCStr ());
		const auto asked = requested.find (name.ToStd ());
		// Where requests were noted, the expectation is built from them. Comparing the working
		// record alone would miss a value that Archicad had already altered when the change was
		// made.
		if (writtenRecord != nullptr && asked != requested.end ()) {
			const ExpectedRecord expected (*writtenRecord, asked->second);
			if (!expected.IsMade ()) {
				message = GS::UniString::Printf ("The parameters of element with guid %T were changed, but could not be read back to check them (out of memory)",
												 guid.ToPrintf ());
				// Returned at once, without checking the remaining names, though the element has
				// already been changed.
				return APIERR_MEMFULL;
			}
			// A parameter that has vanished from the read-back gives a null record here and counts
			// as not kept.
			if (IsWrittenGDLParameterKept (&expected.record, readRecord))
				continue;
		} else if (IsWrittenGDLParameterKept (writtenRecord, readRecord)) {
			continue;
		}
		// Names are gathered and not reported at the first mismatch, so one message lists every
		// affected parameter.
		if (!notKept.IsEmpty ())
			notKept += ", ";
		notKept += GS::UniString (name);
	}
	if (notKept.IsEmpty ())
		return NoError;
	message = GS::UniString::Printf ("Archicad accepted the change of element with guid %T but did not keep the value of %T: reading the parameters back gives another value. "
									 "Archicad may set these parameters from the element's own settings (e.g. the text settings of a label, changed with ModifyLabels). "
									 "The other given parameters were written.", guid.ToPrintf (), notKept.ToPrintf ());
	return NotKeptCode;
}

// The entries of "gdlParameters" flattened: a group's changes in place of the group.
GS::Array<GS::ObjectState> CollectChanges (const GS::ObjectState& item)
{
	// The order is preserved, so a later change to the same parameter wins. An entry x followed by
	// a group of y and z gives x, y, z.
	ObjectItems entries;
	GetObjectItems (item, "gdlParameters", entries);
	GS::Array<GS::ObjectState> changes;
	changes.SetCapacity (entries.GetSize ());
	for (const GS::ObjectState& entry : entries) {
		ObjectItems group;
		if (GetObjectItems (entry, "parameters", group)) {
			for (const GS::ObjectState& change : group)
				changes.Push (change);
		} else {
			changes.Push (entry);
		}
	}
	return changes;
}

// The state of one element while its changes run. The tables are built once from the first list,
// whereas the working list is replaced after every change; names and indices are therefore looked
// up in the tables and current values in the list.
struct ElementWork {
	API_Element                        element {};
	API_ParamOwnerType                 owner {};
	OwnedParameterList                 working;
	GS::HashTable<GS::String, API_AddParID> nameTable;
	GS::HashTable<short, GS::String>   indexTable;
	// Empty for fixed-size objects, for elements that are not objects or lamps, and where no
	// usable ratio exists.
	GS::Optional<double>               aFactor;
	GS::Optional<double>               bFactor;
	GS::Array<ArrayParameterChange>    arrayChanges;
	// The array keeps the order in which parameters were first changed, for the message; the set
	// beside it keeps a name from being entered twice.
	GS::Array<GS::String>              changedNames;
	GS::HashTable<GS::String, bool>    changedNameSet;
	std::map<std::string, RequestedValues> requested;	// by parameter name
	GS::UniString                      message;
};

void BuildTables (ElementWork& work)
{
	const USize count = RecordCount (work.working.list.params);
	for (USize i = 0; i < count; ++i) {
		const API_AddParType& record = (*work.working.list.params)[i];
		if (record.typeID == APIParT_Separator)
			continue;
		const GS::String name = RecordName (record);
		// The first record of a name wins, as in FindRecord, so the type from the table and the
		// record from the list belong together.
		if (!work.nameTable.ContainsKey (name))
			work.nameTable.Add (name, record.typeID);
		if (!work.indexTable.ContainsKey (record.index))
			work.indexTable.Add (record.index, name);
	}
}

// Must run before the first change, since the factor relates the original size to the original A
// and B.
void ComputeSizeFactors (ElementWork& work)
{
	const API_ObjectType* object = ObjectRecordOf (work.element);
	// With a fixed size the fields are real sizes and not ratios, so no factor is kept and the
	// list's sizes are used unscaled.
	if (object == nullptr || object->useXYFixSize)
		return;
	work.aFactor = SizeFactor (work.working.list.a, work.working.list.params, "A");
	work.bFactor = SizeFactor (work.working.list.b, work.working.list.params, "B");
}

void NoteChangedName (ElementWork& work, const GS::String& name)
{
	if (name.ToStd ().empty () || work.changedNameSet.ContainsKey (name))
		return;
	work.changedNameSet.Add (name, true);
	work.changedNames.Push (name);
}

// Every change to the open list, then the element changed with it; the code of the first failure.
GSErrCode ChangeElementParameters (ElementWork& work, const GS::ObjectState& item, OpenedParameterList& open)
{
	const API_Guid& guid = work.element.header.guid;
	if (const GSErrCode err = ACAPI_LibraryPart_GetActParameters (&work.working.list); err != NoError) {
		work.message = GS::UniString::Printf ("Failed to read the GDL parameters of element with guid %T (ACAPI_LibraryPart_GetActParameters)", GuidText (guid).ToPrintf ());
		return err;
	}
	BuildTables (work);
	ComputeSizeFactors (work);

	for (const GS::ObjectState& change : CollectChanges (item)) {
		// Starts zeroed so that an empty name afterwards shows that nothing was handed over.
		API_ChangeParamType handed {};
		GSErrCode err = SetGDLParametersOfElementsCommand::SetOneGDLParameter (change, guid, work.working.list, work.nameTable, work.indexTable,
																			   work.arrayChanges, work.message, &handed);
		if (err == NoError) {
			const GS::String name = ChangedName (change, work.indexTable);
			NoteChangedName (work, name);
			// A queued whole array has handed nothing yet; its values are noted once they are.
			if (handed.name[0] != '\0') {
				// Has to come before the list is read again: the record points into the present
				// list, and its second dimension is needed to work out the item's place.
				if (const API_AddParType* record = FindRecord (work.working.list.params, handed.name))
					NoteHandedChange (work.requested[name.ToStd ()], handed, *record);
			}
			// Each change can run the part's parameter script and alter other parameters, so the
			// next one must see fresh dimensions and values.
			err = ReadParametersAgain (work.working.list, guid, work.message);
		}
		if (err != NoError)
			return err;
	}
	// Whole arrays wait until all single changes are done, wherever they stood in the request. If
	// both touch one item, the array's value is the last one handed over.
	if (!work.arrayChanges.IsEmpty ()) {
		if (const GSErrCode err = SetGDLParametersOfElementsCommand::ApplyArrayParameterChanges (work.working.list, work.arrayChanges, guid, work.message);
			err != NoError)
			return err;
		// Noted only when every array went through; after a failure there is no read-back that
		// would need the requests.
		for (const ArrayParameterChange& change : work.arrayChanges)
			NoteHandedArray (work.requested[change.name.ToStd ()], change);
	}
	// Without records the element change would have no parameters to write, so it stops here.
	if (work.working.list.params == nullptr) {
		work.message = GS::UniString::Printf ("Failed to read back the parameters of element with guid %T, nothing was changed", GuidText (guid).ToPrintf ());
		return APIERR_GENERAL;
	}

	// Starts from an empty mask, so apart from the sizes marked next no field of the element
	// record is rewritten.
	API_Element mask {};
	ACAPI_ELEMENT_MASK_CLEAR (mask);
	SetSizesFromList (work.element, mask, work.working.list, work.aFactor, work.bFactor);
	API_ElementMemo memo {};
	memo.params = work.working.list.params;	// lent: the working list stays ours to free
	// Until this call the changes live only in the open list. Each earlier return therefore leaves
	// the placed element untouched, which is what makes the element all or nothing.
	if (const GSErrCode err = ACAPI_Element_Change (&work.element, &mask, &memo, APIMemoMask_AddPars, true); err != NoError) {
		work.message = RefusedChangeMessage (work.element);
		return err;
	}
	// Closed before the check, because CheckKeptValues opens the parameters of the same owner
	// again.
	open.Close ();
	if (work.changedNames.IsEmpty ())
		return NoError;
	return CheckKeptValues (work.owner, work.working.list, work.changedNames, work.requested, work.message);
}

GS::ObjectState SetParametersOfElement (const GS::ObjectState& item)
{
	if (!item.Contains ("elementId"))
		return CreateFailedExecutionResult (APIERR_BADPARS, "elementId is missing");
	GS::ObjectState elementId;
	item.Get ("elementId", elementId);

	// Lives on the stack for this one element, so nothing noted for it can reach the next.
	ElementWork work;
	work.element.header.guid = GetGuidFromObjectState (elementId);
	const API_Guid guid = work.element.header.guid;
	if (const GSErrCode err = ACAPI_Element_Get (&work.element); err != NoError)
		return CreateFailedExecutionResult (err, GS::UniString::Printf ("Failed to find element with guid %T", GuidText (guid).ToPrintf ()));

	// The owner is derived from the element as read, so the element has to be fetched first. The
	// same owner serves the later read-back.
	work.owner = ElementParameterOwner (work.element);
	OpenedParameterList open;
	if (const GSErrCode err = open.Open (work.owner); err != NoError)
		return CreateFailedExecutionResult (err, GS::UniString::Printf ("Failed to change parameters of element with guid %T", GuidText (guid).ToPrintf ()));

	const GSErrCode err = ChangeElementParameters (work, item, open);
	// On success the list was already closed before the read-back; this call covers the failure
	// paths, so Close has to accept being called twice.
	open.Close ();
	work.working.Free ();
	if (err == NoError)
		return CreateSuccessfulExecutionResult ();
	// Some failures may come with only a code, so a general message stands in and the result is
	// not left without text.
	if (work.message.IsEmpty ())
		work.message = GS::UniString::Printf ("Failed to change parameters of element with guid %T", GuidText (guid).ToPrintf ());
	return CreateFailedExecutionResult (err, work.message);
}

}

// Takes the expected record first and the one read back second. Either being null means not kept,
// so callers can pass the results of FindRecord unchecked.
bool IsWrittenGDLParameterKept (const API_AddParType* written, const API_AddParType* read)
{
	using namespace GDLParameterSet;
	if (written == nullptr || read == nullptr)
		return false;
	// The type and the array mark must agree first, since they decide which part of the value can
	// be read in both records.
	if (written->typeID != read->typeID || written->typeMod != read->typeMod)
		return false;
	// These types are accepted once the type matches; their content is not compared.
	if (written->typeID == APIParT_Separator || written->typeID == APIParT_Title || written->typeID == APIParT_Dictionary)
		return true;
	// The dimensions are compared before the items, because 2 by 3 and 3 by 2 hold equally many
	// values and could otherwise pass as the same.
	if (IsArrayRecord (*written))
		return written->dim1 == read->dim1 && written->dim2 == read->dim2 && SameArrayItems (*written, *read);
	if (written->typeID == APIParT_CString)
		return SingleText (*written) == SingleText (*read);
	return SameNumber (written->value.real, read->value.real);
}

// Resolves the name, checks the form of the value against the record, then either queues a whole
// array or hands one value to the open list. Each refusal sets the message and returns before
// Archicad is called. The parameter list must be open, and the caller has to read it again
// afterwards.
GSErrCode SetGDLParametersOfElementsCommand::SetOneGDLParameter (const GS::ObjectState& parameter, const API_Guid& elemGuid, API_GetParamsType& params,
																 const GS::HashTable<GS::String, API_AddParID>& nameTable,
																 const GS::HashTable<short, GS::String>& indexTable,
																 GS::Array<ArrayParameterChange>& arrayChanges, GS::UniString& message,
																 API_ChangeParamType* handed)
{
	using namespace GDLParameterSet;
	GS::String name;
	short      index = 0;
	switch (ResolveName (parameter, indexTable, name, index)) {
		case NameSource::Name:
			if (!nameTable.ContainsKey (name)) {
				message = InvalidInput ("Invalid input: %s is not a GDL parameter of element %T", name, elemGuid);
				return APIERR_BADPARS;
			}
			break;
		case NameSource::Index:
			// The lookup succeeded in form but found no entry, which shows only as an empty name.
			if (name.ToStd ().empty ()) {
				message = GS::UniString::Printf ("Invalid input: no GDL parameter with index %d for element %T", index, GuidText (elemGuid).ToPrintf ());
				return APIERR_BADPARS;
			}
			break;
		case NameSource::BadIndex:
			message = GS::UniString::Printf ("Invalid input: index must be an integer from -32768 to 32767 for element %T", GuidText (elemGuid).ToPrintf ());
			return APIERR_BADPARS;
		case NameSource::None:
			message = "Invalid input: both name and index are missing, one of them must be set!";
			return APIERR_BADPARS;
	}
	if (!parameter.Contains ("value")) {
		message = InvalidInput ("Invalid input: value is missing for parameter %s of element %T", name, elemGuid);
		return APIERR_BADPARS;
	}
	// The record comes from the current list and supplies the dimensions, while the type comes
	// from the table built at the start. Both are needed below.
	const API_AddParType* record = FindRecord (params.params, name.ToCStr ());
	const API_AddParID*   type = nameTable.GetPtr (name);
	if (record == nullptr || type == nullptr) {
		message = InvalidInput ("Invalid input: %s is not a GDL parameter of element %T", name, elemGuid);
		return APIERR_BADPARS;
	}
	const bool isArray = IsArrayRecord (*record);

	// A list is only parsed and queued here. Whether its shape fits is tested in
	// ApplyArrayParameterChanges, against the dimensions valid at that time. As handed is left
	// untouched, the caller knows that nothing was sent yet.
	if (parameter.IsList ("value")) {
		if (!isArray) {
			message = InvalidInput ("Invalid input: %s is not an array parameter of element %T, provide a single value", name, elemGuid);
			return APIERR_BADPARS;
		}
		ArrayParameterChange change;
		change.name = name;
		change.type = *type;
		if (!ParseArrayParameterValue (parameter, *type, change)) {
			message = InvalidInput ("Invalid input: the given value is not a valid array for parameter %s of element %T (use [v1, v2, ...] for one-dimensional and "
									"[[v11, v12], [v21, v22]] for two-dimensional arrays)", name, elemGuid);
			return APIERR_BADPARS;
		}
		arrayChanges.Push (std::move (change));
		return NoError;
	}

	API_ChangeParamType change {};
	CHTruncate (name.ToCStr (), change.name, NameFieldSize);
	if (parameter.Contains ("index1")) {
		if (!isArray) {
			message = InvalidInput ("Invalid input: %s is not an array parameter of element %T, index1 and index2 are not allowed", name, elemGuid);
			return APIERR_BADPARS;
		}
		Int32 index1 = 0;
		// The reading is tested before the range, so the limits are applied only to a value that
		// was really read. Indices run from 1 to the dimension inclusive: with 4 rows, 0 and 5 are
		// refused.
		if (!parameter.Get ("index1", index1) || index1 < 1 || index1 > record->dim1) {
			message = GS::UniString::Printf ("Invalid input: index1 must be an integer between 1 and %d for array parameter %s of element %T", record->dim1,
											 name.ToCStr (), GuidText (elemGuid).ToPrintf ());
			return APIERR_BADPARS;
		}
		// The second index defaults to 1, so an item of a one-dimensional array can be addressed
		// with index1 alone.
		Int32 index2 = 1;
		if (parameter.Contains ("index2") && (!parameter.Get ("index2", index2) || index2 < 1 || index2 > record->dim2)) {
			message = GS::UniString::Printf ("Invalid input: index2 must be an integer between 1 and %d for array parameter %s of element %T", record->dim2,
											 name.ToCStr (), GuidText (elemGuid).ToPrintf ());
			return APIERR_BADPARS;
		}
		// For single-value parameters both stay 0, and NoteHandedChange tells items from single
		// values by that.
		change.ind1 = index1;
		change.ind2 = index2;
	} else if (parameter.Contains ("index2")) {
		message = InvalidInput ("Invalid input: index2 is given without index1 for parameter %s of element %T", name, elemGuid);
		return APIERR_BADPARS;
	} else if (isArray) {
		message = InvalidInput ("Invalid input: %s is an array parameter of element %T, provide a list value with all of its items or use index1/index2 to change a single item",
								name, elemGuid);
		return APIERR_BADPARS;
	}

	// Read last, after the parameter and its item are settled, so a message about the value can
	// assume that the target exists.
	if (const GS::Optional<const char*> problem = ReadSingleValue (change, parameter, *type); problem.HasValue ()) {
		message = InvalidInput ((GS::String ("Invalid input: the given value ") + GS::String (*problem) + GS::String (" for parameter %s of element %T")).ToCStr (),
								name, elemGuid);
		return APIERR_BADPARS;
	}
	// Alters the currently open parameter list, not the placed element; that follows in
	// ChangeElementParameters.
	if (const GSErrCode err = ACAPI_LibraryPart_ChangeAParameter (&change); err != NoError) {
		message = GS::UniString::Printf ("Failed to change parameter %s of element with guid %T", name.ToCStr (), GuidText (elemGuid).ToPrintf ());
		return err;
	}
	// A text is passed on as a pointer into the shared buffer, so the receiver must copy it before
	// another text value is read.
	if (handed != nullptr)
		*handed = change;
	return NoError;
}

// Fills either texts or numbers, never both, and the type decides which; later code picks the
// container by the same test. Switches, flags and integers all end up as doubles. False means the
// value has the wrong form or the type has no array reading.
bool SetGDLParametersOfElementsCommand::ParseArrayParameterValue (const GS::ObjectState& parameter, API_AddParID type, ArrayParameterChange& change)
{
	using namespace GDLParameterSet;
	// Angles stay in radians in the queue and are converted when each item is handed over and when
	// it is noted.
	if (IsRealType (type))
		return GetNumberArrayValueField (parameter, change.numbers, change.rows, change.columns);
	if (type == APIParT_LightSw) {
		GS::Array<GS::String> switches;
		if (!GetArrayValueField (parameter, switches, change.rows, change.columns))
			return false;
		for (const GS::String& item : switches)
			change.numbers.Push (item.ToStd () == "Off" ? 0.0 : 1.0);
		return true;
	}
	if (IsTextType (type))
		return GetArrayValueField (parameter, change.texts, change.rows, change.columns);
	if (type == APIParT_Boolean) {
		// Read into an array of their own first, so that only real booleans are accepted, and then
		// stored as 1 and 0.
		GS::Array<bool> flags;
		if (!GetArrayValueField (parameter, flags, change.rows, change.columns))
			return false;
		for (bool item : flags)
			change.numbers.Push (item ? 1.0 : 0.0);
		return true;
	}
	if (IsIntegerType (type)) {
		GS::Array<int> integers;
		if (!GetArrayValueField (parameter, integers, change.rows, change.columns))
			return false;
		for (int item : integers)
			change.numbers.Push (static_cast<double> (item));
		return true;
	}
	return false;
}

GSErrCode SetGDLParametersOfElementsCommand::ApplyArrayParameterChanges (API_GetParamsType& params, const GS::Array<ArrayParameterChange>& arrayChanges,
																		 const API_Guid& elemGuid, GS::UniString& message)
{
	using namespace GDLParameterSet;
	const GS::UniString guid = GuidText (elemGuid);
	for (const ArrayParameterChange& change : arrayChanges) {
		// Searched again for each array, because earlier arrays caused the list to be replaced.
		const API_AddParType* record = FindRecord (params.params, change.name.ToCStr ());
		if (record == nullptr || !IsArrayRecord (*record)) {
			message = InvalidInput ("Invalid input: %s is not an array parameter of element %T", change.name, elemGuid);
			return APIERR_BADPARS;
		}
		// Copied out because the record lies in the list that is disposed after the first item,
		// while the dimensions are still needed for the remaining ones.
		const Int32 dim1 = record->dim1;
		const Int32 dim2 = record->dim2;
		const bool  texts = IsTextType (change.type);
		const USize given = texts ? change.texts.GetSize () : change.numbers.GetSize ();
		Int32 rows = change.rows;
		Int32 columns = change.columns;
		// A flat list that fills a two-dimensional parameter exactly is read row by row.
		if (columns == 1 && dim2 >= 2 && dim1 > 0 && static_cast<Int64> (given) == static_cast<Int64> (dim1) * dim2) {
			// For a parameter of 2 by 3, six flat values arrive as 6 rows and 1 column. Since 6
			// equals 2 * 3, they are taken as 2 rows of 3.
			rows = dim1;
			columns = dim2;
		}
		// Tested before any item of this array is handed over; the message quotes the shape as it
		// was given, not the reinterpreted one.
		if (rows != dim1 || columns != dim2) {
			message = GS::UniString::Printf ("Invalid input: array parameter %s of element %T has %d x %d items, but %d x %d were given - resizing an array parameter is "
											 "not supported, give exactly as many values as the parameter has",
											 change.name.ToCStr (), guid.ToPrintf (), dim1, dim2, change.rows, change.columns);
			return APIERR_BADPARS;
		}
		// Guards the running index below: with fewer values than rows times columns the loop would
		// read past the end of the container.
		if (static_cast<Int64> (given) != static_cast<Int64> (rows) * columns) {
			message = GS::UniString::Printf ("Invalid input: the given value of array parameter %s of element %T is not a %d x %d array", change.name.ToCStr (),
											 guid.ToPrintf (), rows, columns);
			return APIERR_BADPARS;
		}
		// Runs on across rows without a reset: in a 2 by 3 array, item 2,1 takes the value at
		// place 3.
		USize item = 0;
		for (Int32 i = 1; i <= rows; ++i) {
			for (Int32 j = 1; j <= columns; ++j, ++item) {
				API_ChangeParamType itemChange {};
				// Each item has its own buffer, which stays alive until the call below has
				// returned.
				GS::uchar_t         text[MaxTextUnits + 1] = {};
				CHTruncate (change.name.ToCStr (), itemChange.name, NameFieldSize);
				itemChange.ind1 = i;
				itemChange.ind2 = j;
				if (texts) {
					CopyTextValue (change.texts[item], text);
					itemChange.uStrValue = text;
				} else {
					itemChange.realValue = change.numbers[item] * (change.type == APIParT_Angle ? RadianToDegree : 1.0);
				}
				if (const GSErrCode err = ACAPI_LibraryPart_ChangeAParameter (&itemChange); err != NoError) {
					message = GS::UniString::Printf ("Failed to change item %d,%d of array parameter %s of element with guid %T", i, j, change.name.ToCStr (),
													 guid.ToPrintf ());
					return err;
				}
				// The list is renewed after every single item, so an array of 6 items is read 6
				// times. When the last item is done, params holds the final state that the caller
				// writes to the element.
				if (params.params != nullptr)
					ACAPI_DisposeAddParHdl (&params.params);
				params.params = nullptr;
				if (const GSErrCode err = ACAPI_LibraryPart_GetActParameters (&params); err != NoError) {
					message = GS::UniString::Printf ("Failed to re-read the parameters of element with guid %T after changing %s", guid.ToPrintf (),
													 change.name.ToCStr ());
					return err;
				}
			}
		}
	}
	return NoError;
}

// Each item is handled by SetParametersOfElement on its own, and all of them share one named undo
// step.
GS::ObjectState SetGDLParametersOfElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	using namespace GDLParameterSet;
	ObjectItems items;
	GetObjectItems (parameters, "elementsWithGDLParameters", items);
	return RunItemsInUndoableStep ("Set GDL Parameters of Elements", items, SetParametersOfElement);
}
