// ChangeLibraryPartOfElements: switches placed library part instances to another loaded part of
// their kind, carrying matching parameter values and the size over.
#include "Commands/Element/LibraryParts/LibraryPartsCommands.hpp"

#include "Converters/CharFields.hpp"
#include "Converters/FieldRanges.hpp"
#include "Converters/GDLParameterLists.hpp"
#include "Converters/GDLParameters.hpp"
#include "Converters/MemoHandles.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APILibraryParts.hpp"
#include "GSRoot/CH.hpp"
#include "GSRoot/HashTable.hpp"
#include "InputOutput/Location.hpp"
#include "Framework/ObjectItems.hpp"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

// Parameter names compare as GDL compares them: without regard to letter case.
bool IsSameParameterName (const char* a, const char* b);
// One value into the open parameter list: a single value (indices 0, 0) or the array item at the
// 1-based row and column; a text when given, else the real value.
void WriteParameterItem (const char* name, Int32 ind1, Int32 ind2, const std::u16string* text, double real);

namespace {

constexpr USize LibSwapMaxTextUnits = 511;
constexpr double LibSwapMinDefaultSize = 1e-6;

// The element's kind as far as a part swap goes: which part type it takes and where its index is.
struct LibSwapKind {
	API_LibTypeID partType = API_ZombieLibID;
	Int32         currentIndex = 0;
	bool          isOpening = false;		// window, door, skylight: sized by the opening record
	bool          isObjectOrLamp = false;
};

API_WindowType& LibSwapOpeningRecord (API_Element& element)
{
	switch (element.header.type.typeID) {
		case API_DoorID:     return element.door;
		case API_SkylightID: return element.skylight;
		default:             return element.window;
	}
}

API_ObjectType& LibSwapObjectRecord (API_Element& element)
{
	return element.header.type.typeID == API_LampID ? element.lamp : element.object;
}

GS::Optional<LibSwapKind> LibSwapKindOf (API_Element& element)
{
	LibSwapKind kind;
	switch (element.header.type.typeID) {
		case API_WindowID:   kind.partType = APILib_WindowID; break;
		case API_DoorID:     kind.partType = APILib_DoorID; break;
		case API_SkylightID: kind.partType = APILib_SkylightID; break;
		case API_ObjectID:   kind.partType = APILib_ObjectID; break;
		case API_LampID:     kind.partType = APILib_LampID; break;
		case API_ZoneID:     kind.partType = APILib_ZoneID; break;
		case API_LabelID:
			if (element.label.labelClass != APILblClass_Symbol)
				return {};
			kind.partType = APILib_LabelID;
			break;
		default:
			return {};
	}
	kind.isOpening = kind.partType == APILib_WindowID || kind.partType == APILib_DoorID || kind.partType == APILib_SkylightID;
	kind.isObjectOrLamp = kind.partType == APILib_ObjectID || kind.partType == APILib_LampID;
	if (kind.isOpening)
		kind.currentIndex = LibSwapOpeningRecord (element).openingBase.libInd;
	else if (kind.isObjectOrLamp)
		kind.currentIndex = LibSwapObjectRecord (element).libInd;
	else if (kind.partType == APILib_ZoneID)
		kind.currentIndex = element.zone.libInd;
	else
		kind.currentIndex = element.label.libInd;
	return kind;
}

// A record's name field need not hold a terminator when the name fills it.
std::string LibSwapParameterName (const API_AddParType& parameter)
{
	const char* end = std::find (std::begin (parameter.name), std::end (parameter.name), '\0');
	return std::string (parameter.name, end);
}

// A fixed UTF-16 buffer read up to its terminator or its end.
template <size_t N>
std::u16string LibSwapFixedText (const GS::uchar_t (&text)[N])
{
	const GS::uchar_t* end = std::find (std::begin (text), std::end (text), u'\0');
	return std::u16string (text, end);
}

// Cut to at most maxUnits UTF-16 units, never between the two halves of a surrogate pair.
std::u16string LibSwapCutText (std::u16string text, USize maxUnits)
{
	if (text.size () <= maxUnits)
		return text;
	size_t length = maxUnits;
	if (length > 0 && text[length - 1] >= 0xD800 && text[length - 1] <= 0xDBFF)
		--length;
	text.resize (length);
	return text;
}

bool LibSwapIsArray (const API_AddParType& parameter)
{
	return parameter.typeMod == API_ParArray;
}

bool LibSwapIsText (const API_AddParType& parameter)
{
	return parameter.typeID == APIParT_CString || parameter.typeID == APIParT_Title;
}

bool LibSwapIsSingleLength (const API_AddParType& parameter)
{
	return parameter.typeID == APIParT_Length && !LibSwapIsArray (parameter);
}

// Separators, titles and dictionaries hold nothing to carry over.
bool LibSwapIsCarriedType (API_AddParID type)
{
	return (type >= APIParT_Integer && type <= APIParT_Boolean) || type == APIParT_BuildingMaterial || type == APIParT_Profile;
}

Int64 LibSwapArrayItemCount (const API_AddParType& parameter)
{
	if (parameter.dim1 <= 0 || parameter.dim2 <= 0)
		return 0;
	return static_cast<Int64> (parameter.dim1) * static_cast<Int64> (parameter.dim2);
}

// The items of an array's block, only as far as the block really goes.
std::vector<double> LibSwapNumberItems (const API_AddParType& parameter)
{
	const USize available = MemoHandleCount (reinterpret_cast<double**> (parameter.value.array));
	const size_t count = static_cast<size_t> (std::min<Int64> (LibSwapArrayItemCount (parameter), available));
	if (count == 0)
		return {};
	const double* items = reinterpret_cast<const double*> (*parameter.value.array);
	return std::vector<double> (items, items + count);
}

std::vector<std::u16string> LibSwapTextItems (const API_AddParType& parameter)
{
	std::vector<std::u16string> items;
	const Int64 wanted = LibSwapArrayItemCount (parameter);
	const USize units = MemoHandleCount (reinterpret_cast<GS::uchar_t**> (parameter.value.array));
	if (wanted == 0 || units == 0)
		return items;
	const GS::uchar_t* block = reinterpret_cast<const GS::uchar_t*> (*parameter.value.array);
	const GS::uchar_t* end = block + units;
	for (const GS::uchar_t* at = block; at < end && static_cast<Int64> (items.size ()) < wanted;) {
		const GS::uchar_t* stop = std::find (at, end, u'\0');
		items.emplace_back (at, stop);
		at = stop + 1;
	}
	return items;
}

bool LibSwapDiffers (double a, double b)
{
	return !(a == b);		// so that a NaN always differs
}

// Both parameters, found by name, hold the same kind of value: same type, both single or both
// arrays of the same dimensions with values.
bool LibSwapMatches (const API_AddParType& element, const API_AddParType& open)
{
	if (element.typeID != open.typeID || element.typeMod != open.typeMod || !LibSwapIsCarriedType (element.typeID))
		return false;
	if (!LibSwapIsArray (element))
		return true;
	return element.dim1 == open.dim1 && element.dim2 == open.dim2 && element.value.array != nullptr && open.value.array != nullptr;
}

// The first record of a list with the name (separators skipped), or null.
const API_AddParType* LibSwapFindParameter (API_AddParType** params, const char* name)
{
	for (USize i = 0, n = MemoHandleCount (params); i < n; ++i) {
		const API_AddParType& parameter = (*params)[i];
		if (parameter.typeID != APIParT_Separator && IsSameParameterName (LibSwapParameterName (parameter).c_str (), name))
			return &parameter;
	}
	return nullptr;
}

// Reads the open list anew; Archicad's code, or a general error when it gave no list.
GSErrCode LibSwapReadList (OpenedParameterList& open)
{
	const GSErrCode err = open.Read ();
	if (err != NoError)
		return err;
	return open.Params () == nullptr ? APIERR_GENERAL : NoError;
}

// The kept size of the element, where there is one to keep.
struct LibSwapKeptSize {
	GS::Optional<double> a;
	GS::Optional<double> b;
};


struct LibSwapFailure {
	GSErrCode     code;
	GS::UniString text;
};

using LibSwapOutcome = GS::Optional<LibSwapFailure>;

GS::UniString LibSwapGuidText (const API_Guid& guid)
{
	return APIGuidToString (guid);
}

// The new part: its index, and the name it is searched by to check its type.
struct LibSwapTarget {
	Int32         index = 0;
	GS::UniString name;
	bool          byName = false;
};

// Reads the part with the index; the location the call may hand back is released.
GSErrCode LibSwapReadPart (Int32 index, API_LibPart& part)
{
	part = {};
	part.index = index;
	const GSErrCode err = ACAPI_LibraryPart_Get (&part);
	delete part.location;
	part.location = nullptr;
	return err;
}

GS::UniString LibSwapDocumentName (const API_LibPart& part)
{
	return GS::UniString (LibSwapFixedText (part.docu_UName));
}

}

// Library part main guid → index over every loaded part, built at most once per request and only
// when a part is named by guid: it reads the whole library.
class LibraryPartGuidTable {
public:
	// Archicad's code when the parts cannot be counted; the same on every later call.
	GSErrCode Build ()
	{
		if (built)
			return buildError;
		built = true;
		Int32 count = 0;
		buildError = ACAPI_LibraryPart_GetNum (&count);
		if (buildError != NoError)
			return buildError;
		for (Int32 index = 1; index <= count; ++index) {
			API_LibPart part {};
			if (LibSwapReadPart (index, part) != NoError)
				continue;
			char unID[API_UnIDLen + 1] {};
			std::memcpy (unID, part.ownUnID, API_UnIDLen);
			const API_Guid key = ParseLibPartUnIDMainGuid (unID);
			if (key != APINULLGuid)
				indices.Add (key, index);		// the first part with a guid keeps it
		}
		return NoError;
	}

	const Int32* Find (const API_Guid& guid) const { return indices.GetPtr (guid); }

private:
	bool                           built = false;
	GSErrCode                      buildError = NoError;
	GS::HashTable<API_Guid, Int32> indices;
};

bool IsSameParameterName (const char* a, const char* b)
{
	return GS::UniString (a).IsEqual (GS::UniString (b), GS::CaseInsensitive);
}

// Best-effort: a value the part refuses keeps the part's own, so the call's result is not read.
void WriteParameterItem (const char* name, Int32 ind1, Int32 ind2, const std::u16string* text, double real)
{
	API_ChangeParamType change {};
	CHTruncate (name, change.name, sizeof (change.name));
	change.ind1 = ind1;
	change.ind2 = ind2;
	std::u16string cut;
	if (text != nullptr) {
		cut = LibSwapCutText (*text, LibSwapMaxTextUnits);
		change.uStrValue = cut.data ();
	} else {
		change.realValue = real;
	}
	ACAPI_LibraryPart_ChangeAParameter (&change);
}

namespace {

// Copies each of the element's values that differs from the open list's; true when it wrote any.
// Written under the open list's own spelling of the name, which may differ in letter case.
bool LibSwapCopyValues (const API_AddParType& from, const API_AddParType& to)
{
	const std::string name = LibSwapParameterName (to);
	if (!LibSwapIsArray (from)) {
		if (from.typeID == APIParT_CString) {
			const std::u16string text = LibSwapFixedText (from.value.uStr);
			if (text == LibSwapFixedText (to.value.uStr))
				return false;
			WriteParameterItem (name.c_str (), 0, 0, &text, 0.0);
			return true;
		}
		if (!LibSwapDiffers (from.value.real, to.value.real))
			return false;
		WriteParameterItem (name.c_str (), 0, 0, nullptr, from.value.real);
		return true;
	}
	const size_t columns = static_cast<size_t> (from.dim2);
	bool wrote = false;
	const auto write = [&] (size_t k, const std::u16string* text, double real) {
		WriteParameterItem (name.c_str (), static_cast<Int32> (k / columns) + 1, static_cast<Int32> (k % columns) + 1, text, real);
		wrote = true;
	};
	if (LibSwapIsText (from)) {
		const std::vector<std::u16string> source = LibSwapTextItems (from);
		const std::vector<std::u16string> target = LibSwapTextItems (to);
		for (size_t k = 0; k < std::min (source.size (), target.size ()); ++k)
			if (source[k] != target[k])
				write (k, &source[k], 0.0);
		return wrote;
	}
	const std::vector<double> source = LibSwapNumberItems (from);
	const std::vector<double> target = LibSwapNumberItems (to);
	for (size_t k = 0; k < std::min (source.size (), target.size ()); ++k)
		if (LibSwapDiffers (source[k], target[k]))
			write (k, nullptr, source[k]);
	return wrote;
}

bool LibSwapApplySize (API_AddParType** params, const char* name, const GS::Optional<double>& kept)
{
	if (!kept.HasValue ())
		return false;
	const API_AddParType* open = LibSwapFindParameter (params, name);
	if (open == nullptr || !LibSwapIsSingleLength (*open) || !LibSwapDiffers (open->value.real, *kept))
		return false;
	WriteParameterItem (LibSwapParameterName (*open).c_str (), 0, 0, nullptr, *kept);
	return true;
}

bool LibSwapIsSizeName (const API_AddParType& parameter)
{
	const std::string name = LibSwapParameterName (parameter);
	return IsSameParameterName (name.c_str (), "A") || IsSameParameterName (name.c_str (), "B");
}

LibSwapKeptSize LibSwapReadKeptSize (API_Element& element, const LibSwapKind& kind, API_AddParType** params)
{
	LibSwapKeptSize kept;
	if (kind.isOpening) {
		const API_OpeningBaseType& opening = LibSwapOpeningRecord (element).openingBase;
		kept.a = opening.width;
		kept.b = opening.height;
		return kept;
	}
	if (const API_AddParType* a = LibSwapFindParameter (params, "A"); a != nullptr && LibSwapIsSingleLength (*a))
		kept.a = a->value.real;
	if (const API_AddParType* b = LibSwapFindParameter (params, "B"); b != nullptr && LibSwapIsSingleLength (*b))
		kept.b = b->value.real;
	return kept;
}

// The new part's default A and B, which an object's or lamp's stored ratios are relative to.
API_Coord LibSwapSizeDivisors (const LibSwapKind& kind, Int32 libInd)
{
	API_Coord divisors { 1.0, 1.0 };
	if (!kind.isObjectOrLamp)
		return divisors;
	double a = 0.0;
	double b = 0.0;
	Int32 count = 0;
	API_AddParType** params = nullptr;
	const GSErrCode err = ACAPI_LibraryPart_GetParams (libInd, &a, &b, &count, &params);
	if (params != nullptr)
		ACAPI_DisposeAddParHdl (&params);
	if (err != NoError)
		return divisors;
	divisors.x = a > LibSwapMinDefaultSize ? a : 1.0;
	divisors.y = b > LibSwapMinDefaultSize ? b : 1.0;
	return divisors;
}

double LibSwapFinalSize (API_AddParType** params, const char* name, double reported)
{
	const API_AddParType* parameter = LibSwapFindParameter (params, name);
	return parameter != nullptr && LibSwapIsSingleLength (*parameter) ? parameter->value.real : reported;
}

void LibSwapPrepareChange (API_Element& element, API_Element& mask, const LibSwapKind& kind, Int32 libInd, const API_Coord& size,
						   const API_Coord& divisors)
{
	if (kind.isOpening) {
		API_OpeningBaseType& opening = LibSwapOpeningRecord (element).openingBase;
		opening.libInd = libInd;
		opening.width = size.x;
		opening.height = size.y;
		// Doors and skylights share the window record.
		ACAPI_ELEMENT_MASK_SET (mask, API_WindowType, openingBase.libInd);
		ACAPI_ELEMENT_MASK_SET (mask, API_WindowType, openingBase.width);
		ACAPI_ELEMENT_MASK_SET (mask, API_WindowType, openingBase.height);
	} else if (kind.isObjectOrLamp) {
		API_ObjectType& object = LibSwapObjectRecord (element);
		object.libInd = libInd;
		object.xRatio = object.useXYFixSize ? size.x : size.x / divisors.x;
		object.yRatio = object.useXYFixSize ? size.y : size.y / divisors.y;
		ACAPI_ELEMENT_MASK_SET (mask, API_ObjectType, libInd);
		ACAPI_ELEMENT_MASK_SET (mask, API_ObjectType, xRatio);
		ACAPI_ELEMENT_MASK_SET (mask, API_ObjectType, yRatio);
	} else if (kind.partType == APILib_ZoneID) {
		element.zone.libInd = libInd;
		ACAPI_ELEMENT_MASK_SET (mask, API_ZoneType, libInd);
	} else {
		element.label.libInd = libInd;
		ACAPI_ELEMENT_MASK_SET (mask, API_LabelType, libInd);
	}
}

// The new part from "index", "guid" or "name", in this order.
LibSwapOutcome LibSwapResolveTarget (const GS::ObjectState& libraryPart, LibraryPartGuidTable& guidTable, LibSwapTarget& target)
{
	if (libraryPart.Contains ("index")) {
		// A number outside 32 bits names no part: it is refused, never wrapped.
		if (!libraryPart.Get ("index", target.index))
			return LibSwapFailure { APIERR_BADPARS, OutOfRangeMessage ("index") };
		API_LibPart part {};
		if (const GSErrCode err = LibSwapReadPart (target.index, part); err != NoError)
			return LibSwapFailure { err, GS::UniString::Printf ("Not found library part with index %d", target.index) };
		target.name = LibSwapDocumentName (part);
		return {};
	}
	GS::UniString guidText;
	if (libraryPart.Get ("guid", guidText)) {
		guidText.ReplaceAll ("{", "");
		guidText.ReplaceAll ("}", "");
		const API_Guid guid = APIGuidFromString (guidText.ToCStr ().Get ());
		if (guid == APINULLGuid)
			return LibSwapFailure { APIERR_BADPARS, GS::UniString::Printf ("Invalid input: '%T' is not a guid", guidText.ToPrintf ()) };
		if (const GSErrCode err = guidTable.Build (); err != NoError)
			return LibSwapFailure { err, "Failed to enumerate library parts." };
		const GS::UniString notFound = GS::UniString::Printf ("Not found library part with guid %T", guidText.ToPrintf ());
		const Int32* index = guidTable.Find (guid);
		if (index == nullptr)
			return LibSwapFailure { APIERR_BADID, notFound };
		API_LibPart part {};
		if (const GSErrCode err = LibSwapReadPart (*index, part); err != NoError)
			return LibSwapFailure { err, notFound };
		target.index = *index;
		target.name = LibSwapDocumentName (part);
		return {};
	}
	if (libraryPart.Get ("name", target.name)) {
		target.byName = true;
		return {};
	}
	return LibSwapFailure { APIERR_BADPARS, "Invalid input: libraryPart has none of name, index and guid." };
}

// Checks that a placeable part of the element's part type has the name; a part named by name
// takes the index found.
LibSwapOutcome LibSwapSearchTarget (const LibSwapKind& kind, LibSwapTarget& target)
{
	API_LibPart search {};
	search.typeID = kind.partType;
	const GSErrCode err = SetUCharName (search.docu_UName, target.name) ? ACAPI_LibraryPart_Search (&search, false, true) : APIERR_BADNAME;
	delete search.location;
	if (err != NoError)
		return LibSwapFailure { err, GS::UniString::Printf ("Not found a placeable library part named '%T' of the element's type in the loaded libraries",
															 target.name.ToPrintf ()) };
	if (target.byName)
		target.index = search.index;
	return {};
}

// The element's parameters that the new part has under the same name with the same kind of value;
// the size parameters go by the size rule only.
std::vector<const API_AddParType*> LibSwapCollectCarried (API_AddParType** elementParams, API_AddParType** openParams)
{
	std::vector<const API_AddParType*> carried;
	for (USize i = 0, n = MemoHandleCount (elementParams); i < n; ++i) {
		const API_AddParType& parameter = (*elementParams)[i];
		if (parameter.typeID == APIParT_Separator || LibSwapIsSizeName (parameter))
			continue;
		const API_AddParType* open = LibSwapFindParameter (openParams, LibSwapParameterName (parameter).c_str ());
		if (open != nullptr && LibSwapMatches (parameter, *open))
			carried.push_back (&parameter);
	}
	return carried;
}

// One pass over the open list; true when it wrote anything (which runs the part's script).
bool LibSwapApplyPass (const std::vector<const API_AddParType*>& carried, const LibSwapKeptSize& kept, API_AddParType** openParams)
{
	bool wrote = false;
	for (const API_AddParType* parameter : carried) {
		const API_AddParType* open = LibSwapFindParameter (openParams, LibSwapParameterName (*parameter).c_str ());
		if (open != nullptr && LibSwapMatches (*parameter, *open))
			wrote = LibSwapCopyValues (*parameter, *open) || wrote;
	}
	wrote = LibSwapApplySize (openParams, "A", kept.a) || wrote;
	wrote = LibSwapApplySize (openParams, "B", kept.b) || wrote;
	return wrote;
}

// The part switch once the new part is known and differs from the current one.
LibSwapOutcome LibSwapChangePart (API_Element& element, const LibSwapKind& kind, Int32 libInd, bool keepParameters, bool keepSize)
{
	const GS::UniString guidText = LibSwapGuidText (element.header.guid);
	OwnedElementMemo elementMemo;
	LibSwapKeptSize kept;
	if (keepParameters || keepSize) {
		const GSErrCode err = ACAPI_Element_GetMemo (element.header.guid, &elementMemo.memo, APIMemoMask_AddPars);
		if (err != NoError || elementMemo.memo.params == nullptr)
			return LibSwapFailure { err != NoError ? err : APIERR_GENERAL,
									GS::UniString::Printf ("Failed to read the GDL parameters of element with guid %T; set keepParameters and keepSize to false "
														   "to change its library part without keeping them.", guidText.ToPrintf ()) };
		if (keepSize)
			kept = LibSwapReadKeptSize (element, kind, elementMemo.memo.params);
	}
	const API_Coord divisors = LibSwapSizeDivisors (kind, libInd);

	OpenedParameterList open;
	if (const GSErrCode err = open.Open (PartDefaultsParameterOwner (element, libInd)); err != NoError)
		return LibSwapFailure { err, GS::UniString::Printf ("Failed to open the parameters of the library part with index %d", libInd) };
	if (const GSErrCode err = LibSwapReadList (open); err != NoError)
		return LibSwapFailure { err, GS::UniString::Printf ("Failed to read the parameters of the library part with index %d", libInd) };

	const std::vector<const API_AddParType*> carried =
		keepParameters ? LibSwapCollectCarried (elementMemo.memo.params, open.Params ()) : std::vector<const API_AddParType*> ();
	// Each change runs the part's parameter script, which may change others: a second pass
	// writes what the first one's script overwrote.
	for (int pass = 0; pass < 2; ++pass) {
		if (!LibSwapApplyPass (carried, kept, open.Params ()))
			break;
		if (const GSErrCode err = LibSwapReadList (open); err != NoError)
			return LibSwapFailure { err, GS::UniString::Printf ("Failed to read back the parameters for element with guid %T, nothing was changed",
																 guidText.ToPrintf ()) };
	}

	const API_Coord size { LibSwapFinalSize (open.Params (), "A", open.List ().a), LibSwapFinalSize (open.Params (), "B", open.List ().b) };
	API_Element mask;
	ACAPI_ELEMENT_MASK_CLEAR (mask);
	LibSwapPrepareChange (element, mask, kind, libInd, size, divisors);
	// The memo lends the open list's handle; the list's guard frees it.
	API_ElementMemo memo {};
	memo.params = open.Params ();
	if (const GSErrCode err = ACAPI_Element_Change (&element, &mask, &memo, APIMemoMask_AddPars, true); err != NoError) {
		GS::UniString text = GS::UniString::Printf ("Failed to change the library part of element with guid %T", guidText.ToPrintf ());
		if (element.header.type.typeID == API_ObjectID)
			text += ". If it is a component of a stair or railing: those are not supported, change their library part in the stair or "
					"railing settings instead.";
		return LibSwapFailure { err, text };
	}
	return {};
}

}

GSErrCode ChangeLibraryPartOfElement (const GS::ObjectState& item, LibraryPartGuidTable& guidTable, GS::UniString& errorText)
{
	const auto fail = [&] (const LibSwapFailure& failure) {
		errorText = failure.text;
		return failure.code;
	};
	if (!item.Contains ("elementId"))
		return fail ({ APIERR_BADPARS, "elementId is missing" });
	if (!item.Contains ("libraryPart"))
		return fail ({ APIERR_BADPARS, "libraryPart is missing" });
	bool keepParameters = true;
	bool keepSize = true;
	item.Get ("keepParameters", keepParameters);
	item.Get ("keepSize", keepSize);

	API_Element element {};
	element.header.guid = GetGuidFromArrayItem ("elementId", item);
	if (const GSErrCode err = ACAPI_Element_Get (&element); err != NoError)
		return fail ({ err, GS::UniString::Printf ("Not found element with guid %T!", LibSwapGuidText (element.header.guid).ToPrintf ()) });
	const GS::Optional<LibSwapKind> kind = LibSwapKindOf (element);
	if (!kind.HasValue ())
		return fail ({ APIERR_UNHANDLEDELEMKIND, GS::UniString::Printf ("Element with guid %T is not an Object, Lamp, Window, Door, Skylight, Zone or symbol Label.",
																	 LibSwapGuidText (element.header.guid).ToPrintf ()) });

	GS::ObjectState libraryPart;
	item.Get ("libraryPart", libraryPart);
	LibSwapTarget target;
	if (const LibSwapOutcome failed = LibSwapResolveTarget (libraryPart, guidTable, target); failed.HasValue ())
		return fail (*failed);
	if (const LibSwapOutcome failed = LibSwapSearchTarget (*kind, target); failed.HasValue ())
		return fail (*failed);
	if (target.index == kind->currentIndex)
		return NoError;
	if (const LibSwapOutcome failed = LibSwapChangePart (element, *kind, target.index, keepParameters, keepSize); failed.HasValue ())
		return fail (*failed);
	return NoError;
}

GS::ObjectState ChangeLibraryPartOfElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems items;
	GetObjectItems (parameters, "elementsWithLibraryPart", items);
	LibraryPartGuidTable guidTable;
	return RunItemsInUndoableStep ("Change Library Part of Elements", items, [&] (const GS::ObjectState& item) {
		GS::UniString errorText;
		if (const GSErrCode err = ChangeLibraryPartOfElement (item, guidTable, errorText); err != NoError)
			return CreateFailedExecutionResult (err, errorText);
		return CreateSuccessfulExecutionResult ();
	});
}
