// GDL parameters of placed library parts as JSON.
#include "Converters/GDLParameters.hpp"

#include "Converters/MemoHandles.hpp"
#include "Framework/CommandBase.hpp"

#include "ACAPI/APILibraryParts.hpp"
#include "InputOutput/Location.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <span>
#include <string>
#include <unordered_map>

namespace {

// Indexed by type code minus 1, so the order is the numbering itself: code 1 is "Integer" and 18
// is "Dictionary". A name put in the middle would shift those after it.
constexpr const char* GDLTypeNames[] = {
	"Integer", "Length", "Angle", "RealNumber", "LightSwitch", "RGBColor", "Intensity", "LineType", "Material",
	"FillPattern", "PenColor", "String", "Boolean", "Separator", "Title", "BuildingMaterial", "Profile", "Dictionary"
};

struct GDLFlagName {
	UInt16      bit;
	const char* text;
};

// The order of the answer's "flags", which is not the order of the bits.
constexpr GDLFlagName GDLFlagNames[] = {
	{ API_ParFlg_Hidden, "Hidden" }, { API_ParFlg_SHidden, "HiddenFromScript" }, { API_ParFlg_Disabled, "Disabled" },
	{ API_ParFlg_Child, "Child" }, { API_ParFlg_Unique, "Unique" }, { API_ParFlg_Fixed, "Fixed" },
	{ API_ParFlg_BoldName, "BoldName" }, { API_ParFlg_Open, "Open" }
};

enum class GDLValueKind { None, Integer, Number, Switch, Text, Boolean };

GDLValueKind GDLValueKindOf (Int32 typeCode)
{
	switch (typeCode) {
		case APIParT_Integer:
		case APIParT_LineTyp:
		case APIParT_Mater:
		case APIParT_FillPat:
		case APIParT_PenCol:
		case APIParT_BuildingMaterial:
		case APIParT_Profile:
			return GDLValueKind::Integer;
		case APIParT_Length:
		case APIParT_Angle:
		case APIParT_RealNum:
		case APIParT_ColRGB:
		case APIParT_Intens:
			return GDLValueKind::Number;
		case APIParT_LightSw:
			return GDLValueKind::Switch;
		case APIParT_CString:
		case APIParT_Title:
			return GDLValueKind::Text;
		case APIParT_Boolean:
			return GDLValueKind::Boolean;
		// Separators, dictionaries and unknown codes land here, and AddValueAndDescriptions then
		// writes no "value" for them.
		default:
			return GDLValueKind::None;
	}
}

// Only the units a handle really holds, whatever the dimensions say.
std::span<const GS::uchar_t> GDLBlockUnits (GSConstHandle block)
{
	if (block == nullptr || *block == nullptr)
		return {};
	const GSSize size = BMGetHandleSize (block);
	// Also turns away a zero or negative size before the cast to size_t. The division drops an odd
	// last byte: 7 bytes give 3 units.
	if (size < static_cast<GSSize> (sizeof (GS::uchar_t)))
		return {};
	return { reinterpret_cast<const GS::uchar_t*> (*block), static_cast<size_t> (size) / sizeof (GS::uchar_t) };
}

// Array items arrive as doubles whatever the kind, so integers, switches and booleans pass through
// GDLValueToInt32 first: 0.5 is cut to 0 and reads as "Off". Text items do not come this way.
void AddGDLValueItem (GS::ObjectState::ListAdder<GS::ObjectState::Value>& adder, GDLValueKind kind, double value)
{
	switch (kind) {
		case GDLValueKind::Integer:	adder (GS::ObjectState::Value (GDLValueToInt32 (value))); break;
		case GDLValueKind::Number:	adder (GS::ObjectState::Value (value)); break;
		case GDLValueKind::Switch:	adder (GS::ObjectState::Value (GDLValueToInt32 (value) != 0 ? "On" : "Off")); break;
		case GDLValueKind::Boolean:	adder (GS::ObjectState::Value (GDLValueToInt32 (value) != 0)); break;
		default:					break;
	}
}

void AddGDLSingleValue (GS::ObjectState& target, GDLValueKind kind, const API_AddParType& parameter)
{
	switch (kind) {
		case GDLValueKind::Integer:	target.Add ("value", GDLValueToInt32 (parameter.value.real)); break;
		case GDLValueKind::Number:	target.Add ("value", parameter.value.real); break;
		case GDLValueKind::Switch:	target.Add ("value", GDLValueToInt32 (parameter.value.real) != 0 ? "On" : "Off"); break;
		case GDLValueKind::Boolean:	target.Add ("value", GDLValueToInt32 (parameter.value.real) != 0); break;
		case GDLValueKind::Text:	target.Add ("value", GDLFixedText (parameter.value.uStr)); break;
		default:					break;
	}
}

Int64 GDLArrayItemCount (const API_AddParType& parameter)
{
	// The sizes are tested one by one, because two negative ones would multiply to a positive
	// count: -2 x -3 is 6.
	if (parameter.dim1 <= 0 || parameter.dim2 <= 0)
		return 0;
	return static_cast<Int64> (parameter.dim1) * static_cast<Int64> (parameter.dim2);
}

void AddGDLArrayValue (GS::ObjectState& target, GDLValueKind kind, const API_AddParType& parameter)
{
	const Int64 count = GDLArrayItemCount (parameter);
	const GSConstHandle block = reinterpret_cast<GSConstHandle> (parameter.value.array);
	// A text array is a run of zero-ended texts and not of doubles, so it must branch off before
	// the block's size is divided by that of a double.
	if (kind == GDLValueKind::Text) {
		auto adder = target.AddList<GS::UniString> ("value");
		for (const GS::UniString& text : ReadGDLTextBlock (block, count))
			adder (text);
		return;
	}
	auto adder = target.AddList<GS::ObjectState::Value> ("value");
	if (block == nullptr || *block == nullptr)
		return;
	const Int64 held = static_cast<Int64> (BMGetHandleSize (block)) / static_cast<Int64> (sizeof (double));
	// Reads no further than the handle's real size. A 2 x 3 array asks for 6 items, but a block of
	// 32 bytes holds 4 doubles, so the list ends after 4.
	const Int64 readable = std::min (count, held);
	for (Int64 i = 0; i < readable; ++i) {
		double value = 0.0;
		// The block is raw bytes; nothing promises a double's alignment.
		std::memcpy (&value, *block + i * static_cast<Int64> (sizeof (double)), sizeof (double));
		AddGDLValueItem (adder, kind, value);
	}
}

// The parameter names of the part's own list mapped to their description names; the first
// record of a name wins.
std::unordered_map<std::string, GS::UniString> ReadGDLOwnDescriptionNames (Int32 libInd)
{
	// Keyed by UTF-8 text, which the map can hash as std::string; AddLibPartAndGDLParameters has
	// to look names up in the same form.
	std::unordered_map<std::string, GS::UniString> names;
	double a = 0.0;
	double b = 0.0;
	Int32 count = 0;
	API_AddParType** own = nullptr;
	const GSErrCode err = ACAPI_LibraryPart_GetParams (libInd, &a, &b, &count, &own);
	if (err == NoError) {
		for (const API_AddParType& record : GDLParameterRecords (own))
			if (record.typeID != APIParT_Separator)
				names.try_emplace (GDLParameterName (record).ToUTF8 (), GDLFixedText (record.uDescname));
	}
	// Stands outside the success branch, so a handle that comes along with an error is freed too.
	// The texts have been copied into the map by then.
	if (own != nullptr)
		ACAPI_DisposeAddParHdl (&own);
	return names;
}

// The location that ACAPI_LibraryPart_Get may hand back, released on every path.
struct GDLLibPartRead {
	API_LibPart part {};
	GSErrCode   error = NoError;

	explicit GDLLibPartRead (Int32 libInd)
	{
		part.index = libInd;
		// The destructor deletes this pointer whatever the call answered, and deleting null does
		// nothing.
		part.location = nullptr;
		error = ACAPI_LibraryPart_Get (&part);
	}
	~GDLLibPartRead () { delete part.location; }
	GDLLibPartRead (const GDLLibPartRead&) = delete;
	GDLLibPartRead& operator= (const GDLLibPartRead&) = delete;
};

// Reads one braced text starting at position. On success guid is set and position stands just past
// the closing brace, ready for what follows; on false both stay as they were.
bool ReadBracedGDLGuid (const char* text, size_t capacity, size_t& position, API_Guid& guid)
{
	// Longer texts between the braces are no guid; the limit keeps a broken text from being read on.
	constexpr size_t MaxGuidTextLength = 59;
	if (position >= capacity || text[position] != '{')
		return false;
	std::string collected;
	for (size_t i = position + 1; i < capacity; ++i) {
		if (text[i] == '\0')
			return false;
		if (text[i] == '}') {
			// The platform's guid reader answers the null guid for a text that is none.
			const GS::Guid parsed (collected.c_str ());
			if (parsed.IsNull () && collected != "00000000-0000-0000-0000-000000000000")
				return false;
			guid = GSGuid2APIGuid (parsed);
			position = i + 1;
			return true;
		}
		if (collected.size () == MaxGuidTextLength)
			return false;
		collected.push_back (text[i]);
	}
	return false;
}

}

// Cuts towards zero, 2.9 to 2 and -2.9 to -2, and holds at the limits: 3000000000.0 gives
// 2147483647. NaN needs its own test, as it fails both comparisons and would reach the cast.
Int32 GDLValueToInt32 (double value)
{
	// Stored reals may lie outside what an integer holds; a plain cast of those is undefined.
	if (std::isnan (value))
		return 0;
	if (value >= static_cast<double> (std::numeric_limits<Int32>::max ()))
		return std::numeric_limits<Int32>::max ();
	if (value <= static_cast<double> (std::numeric_limits<Int32>::min ()))
		return std::numeric_limits<Int32>::min ();
	return static_cast<Int32> (value);
}

const char* GDLParameterTypeName (Int32 typeCode)
{
	if (typeCode < 1 || typeCode > static_cast<Int32> (std::size (GDLTypeNames)))
		return "UNKNOWN";
	return GDLTypeNames[typeCode - 1];
}

GS::UniString GDLParameterName (const API_AddParType& parameter)
{
	// The name may fill its field without a closing zero, so the length is capped at the field's
	// size.
	const size_t length = strnlen (parameter.name, sizeof (parameter.name));
	return GS::UniString (std::string (parameter.name, length));
}

GS::UniString GDLFixedText (const GS::uchar_t (&text)[API_UniLongNameLen])
{
	const GS::uchar_t* end = std::find (std::begin (text), std::end (text), GS::uchar_t (0));
	return GS::UniString (std::u16string (std::begin (text), end));
}

// The span borrows the handle's memory and copies nothing, so it must not outlive the handle. When
// there are no records it is empty, and callers can loop over it without a test of their own.
std::span<const API_AddParType> GDLParameterRecords (API_AddParType** params)
{
	const USize count = MemoHandleCount (params);
	return count > 0 ? std::span<const API_AddParType> (*params, count) : std::span<const API_AddParType> ();
}

// Splits a run of zero-ended texts. The units A B 0 C 0 with a count of 3 give "AB" and "C":
// position goes 0, 3, 5 and reaches the end before a third text. The result can therefore be
// shorter than count.
std::vector<GS::UniString> ReadGDLTextBlock (GSConstHandle block, Int64 count)
{
	std::vector<GS::UniString> texts;
	const std::span<const GS::uchar_t> units = GDLBlockUnits (block);
	size_t position = 0;
	for (Int64 i = 0; i < count && position < units.size (); ++i) {
		const auto begin = units.begin () + static_cast<std::ptrdiff_t> (position);
		// A last text without its zero ends where the block ends.
		const auto end = std::find (begin, units.end (), GS::uchar_t (0));
		texts.emplace_back (std::u16string (begin, end));
		position = static_cast<size_t> (end - units.begin ()) + 1;
	}
	return texts;
}

void AddValueAndDescriptions (GS::ObjectState& target, const API_AddParType& parameter)
{
	const bool isArray = parameter.typeMod == API_ParArray;
	if (isArray) {
		target.Add ("dimension1", parameter.dim1);
		target.Add ("dimension2", parameter.dim2);
	}
	const GDLValueKind kind = GDLValueKindOf (parameter.typeID);
	if (kind != GDLValueKind::None) {
		if (isArray)
			AddGDLArrayValue (target, kind, parameter);
		else
			AddGDLSingleValue (target, kind, parameter);
	}
	if (isArray && parameter.paramDescriptions != nullptr) {
		auto adder = target.AddList<GS::UniString> ("itemDescriptions");
		for (const GS::UniString& text : ReadGDLTextBlock (reinterpret_cast<GSConstHandle> (parameter.paramDescriptions), GDLArrayItemCount (parameter)))
			adder (text);
	}
	if (parameter.valueDescription[0] != 0)
		target.Add ("valueDescription", GDLFixedText (parameter.valueDescription));
}

// Tests each named bit by itself, so several names can appear together; bits without a name in the
// table are passed over.
void AddParameterFlags (GS::ObjectState& target, const API_AddParType& parameter)
{
	auto adder = target.AddList<GS::UniString> ("flags");
	for (const GDLFlagName& flag : GDLFlagNames)
		if ((parameter.flags & flag.bit) != 0)
			adder (GS::UniString (flag.text));
}

// Writes the part's own data when it can be read, then one object per record that is no separator.
// The records in params are only read here and stay the caller's to free.
void AddLibPartAndGDLParameters (GS::ObjectState& target, Int32 libInd, API_AddParType** params)
{
	std::unordered_map<std::string, GS::UniString> ownNames;
	// GetLibPartIndexOfElement answers -1 for types it does not list; "libPart" is then left out
	// and the display names come from the records.
	if (libInd > 0) {
		const GDLLibPartRead read (libInd);
		if (read.error == NoError) {
			GS::ObjectState& libPart = target.AddObject ("libPart");
			const GS::uchar_t* name = read.part.docu_UName;
			libPart.Add ("name", GS::UniString (std::u16string (name, std::find (name, name + API_UniLibPartNameLen, GS::uchar_t (0)))));
			libPart.Add ("parentUnID", CreateGuidObjectState (ParseLibPartUnIDMainGuid (read.part.parentUnID, API_UnIDLen)));
			libPart.Add ("ownUnID", CreateGuidObjectState (ParseLibPartUnIDMainGuid (read.part.ownUnID, API_UnIDLen)));
		}
		ownNames = ReadGDLOwnDescriptionNames (libInd);
	}
	auto adder = target.AddList<GS::ObjectState> ("parameters");
	for (const API_AddParType& record : GDLParameterRecords (params)) {
		if (record.typeID == APIParT_Separator)
			continue;
		GS::ObjectState parameter;
		const GS::UniString name = GDLParameterName (record);
		parameter.Add ("name", name);
		const auto own = ownNames.find (name.ToUTF8 ());
		// The part's own list has priority, and the record's text fills in for names it lacks.
		parameter.Add ("displayName", own != ownNames.end () ? own->second : GDLFixedText (record.uDescname));
		parameter.Add ("index", static_cast<Int32> (record.index));
		parameter.Add ("type", GDLParameterTypeName (record.typeID));
		AddValueAndDescriptions (parameter, record);
		AddParameterFlags (parameter, record);
		adder (std::move (parameter));
	}
}

// Accepts two braced guids joined by a dash, after leading spaces or tabs, and returns the first.
// Other forms give the null guid, so a caller cannot tell a malformed text from one that holds a
// null guid. What follows the second closing brace is not looked at.
API_Guid ParseLibPartUnIDMainGuid (const char* text, size_t capacity)
{
	if (text == nullptr)
		return APINULLGuid;
	size_t position = 0;
	while (position < capacity && (text[position] == ' ' || text[position] == '\t'))
		++position;
	API_Guid main {};
	API_Guid revision {};
	if (!ReadBracedGDLGuid (text, capacity, position, main))
		return APINULLGuid;
	// Asks for a character after the dash as well, so a text that ends in "-" is refused.
	if (position + 1 >= capacity || text[position] != '-')
		return APINULLGuid;
	++position;
	// The second guid is read just to check the form; its value is dropped.
	if (!ReadBracedGDLGuid (text, capacity, position, revision))
		return APINULLGuid;
	return main;
}

API_Guid ParseLibPartUnIDMainGuid (const char* unID)
{
	// A null pointer becomes length 0, which keeps strlen from being called on it; the other
	// overload then answers the null guid.
	return ParseLibPartUnIDMainGuid (unID, unID != nullptr ? std::strlen (unID) : 0);
}

// The members of API_Element share storage, so the header's type has to pick the one that is read.
// For a type not listed the answer is -1.
Int32 GetLibPartIndexOfElement (const API_Element& element)
{
	switch (element.header.type.typeID) {
		case API_WindowID:					return element.window.openingBase.libInd;
		case API_DoorID:					return element.door.openingBase.libInd;
		case API_SkylightID:				return element.skylight.openingBase.libInd;
		case API_ObjectID:					return element.object.libInd;
		case API_LampID:					return element.lamp.libInd;
		case API_LabelID:					return element.label.libInd;
		case API_ZoneID:					return element.zone.libInd;
		// For a drawing, the index is that of its title's part.
		case API_DrawingID:					return element.drawing.titleLibInd;
		case API_CurtainWallFrameID:		return element.cwFrame.libInd;
		case API_CurtainWallPanelID:		return element.cwPanel.libInd;
		case API_CurtainWallJunctionID:		return element.cwJunction.libInd;
		case API_CurtainWallAccessoryID:	return element.cwAccessory.libInd;
		default:							return -1;
	}
}
