// The "elements" list of the project file written straight from the elements: the same bytes as
// their trees (ElementFileValue) would give, without building them. At 100k elements the trees'
// small objects were most of the time of a save.
#include "Elements/ElementsFile.hpp"

#include "Core/FileText.hpp"
#include "Core/FixedText.hpp"
#include "Elements/ElementTypes.hpp"
#include "Elements/MemoFile.hpp"
#include "Elements/OpeningMarkers.hpp"
#include "Records/RecordFields.hpp"

#include <cstring>

namespace acstub::model {

namespace {

// A fixed field's text: up to its first zero, at most its capacity less one.
std::u16string_view FieldUnits (const GS::uchar_t* units, size_t capacity)
{
	// The last unit is kept for the terminating zero and never read as text: with a capacity of 4,
	// "ABCD" without a zero gives "ABC". The result is a view, so the field must outlive it.
	size_t length = 0;
	while (length + 1 < capacity && units[length] != 0)
		++length;
	return { reinterpret_cast<const char16_t*> (units), length };
}

// UTF-16 text as UTF-8; ASCII, as most names are, without the UniString.
std::string Utf8Of (std::u16string_view units)
{
	// A unit below 0x80 is the same single byte in UTF-8, so it can be copied as it is. One unit
	// above that sends the whole text through the UniString.
	if (std::all_of (units.begin (), units.end (), [] (char16_t c) { return c < 0x80; }))
		return std::string (units.begin (), units.end ());
	return GS::UniString (std::u16string (units)).ToUTF8 ();
}

template <typename T>
T Load (const char* at)
{
	// Fields are reached by byte offset, so the value is copied out rather than read through a
	// cast pointer, which would need the right alignment and type.
	T value;
	std::memcpy (&value, at, sizeof (T));
	return value;
}

const char* At (const void* base, size_t offset) { return static_cast<const char*> (base) + offset; }

void WriteDoubles (FileTextWriter& out, const double* values, size_t n)
{
	out.Raw ("[");
	for (size_t i = 0; i < n; ++i) {
		if (i > 0)
			out.Raw (", ");
		out.Number (values[i]);
	}
	out.Raw ("]");
}

void WriteDoublesAt (FileTextWriter& out, const char* at, size_t n)
{
	// Room for the largest entry, a Tranmat of 12; n must not be greater.
	double values[12];
	std::memcpy (values, at, n * sizeof (double));
	WriteDoubles (out, values, n);
}

bool IsTextField (const FieldDesc& field)
{
	// For these kinds count is the capacity of the text and not a number of entries, so a text
	// field is written and read as one entry.
	return field.kind == FieldKind::UniText || field.kind == FieldKind::Utf8Text;
}

// Entries written as a list or an object: a list of them goes one entry a line.
bool IsStructuredEntry (const FieldDesc& field)
{
	switch (field.kind) {
		case FieldKind::Coord:
		case FieldKind::Coord3D:
		case FieldKind::RGB:
		case FieldKind::Tranmat:
		case FieldKind::Struct:	return true;
		default:				return false;
	}
}

// Declared ahead because the writers call each other in a ring: WriteFields, WriteField,
// WriteEntry, and WriteFields again for a nested struct.
void WriteFields (FileTextWriter& out, const FieldTable& table, const void* record, int depth);

void WriteFieldText (FileTextWriter& out, const FieldDesc& field, const char* at)
{
	if (field.kind == FieldKind::UniText) {
		std::u16string text;
		// Stops one unit short of the capacity, as FieldUnits does, or at the first zero.
		for (size_t i = 0; i + 1 < field.count; ++i) {
			const char16_t unit = Load<char16_t> (at + i * 2);
			if (unit == 0)
				break;
			text += unit;
		}
		out.Text (GS::UniString (text).ToUTF8 ());
		return;
	}
	out.Text (std::string_view (at, strnlen (at, field.count - 1)));
}

// Writes each kind in the form that TokenReader::Entry reads back. A kind changed here must be
// changed there too, and in the tree's own writer and reader.
void WriteEntry (FileTextWriter& out, const FieldDesc& field, const char* at, int depth)
{
	switch (field.kind) {
		case FieldKind::Bool:			out.Bool (*at != 0); return;
		case FieldKind::Int8:			out.Number (Load<Int8> (at)); return;
		case FieldKind::UInt8:			out.Number (Load<UInt8> (at)); return;
		case FieldKind::Int16:			out.Number (Load<Int16> (at)); return;
		case FieldKind::UInt16:			out.Number (Load<UInt16> (at)); return;
		case FieldKind::Int32:			out.Number (Load<Int32> (at)); return;
		case FieldKind::UInt32:			out.Number (Load<UInt32> (at)); return;
		case FieldKind::UInt64:			out.Number (Load<UInt64> (at)); return;
		case FieldKind::Double:			out.Number (Load<double> (at)); return;
		case FieldKind::Coord:			WriteDoublesAt (out, at, 2); return;
		case FieldKind::Coord3D:
		case FieldKind::RGB:			WriteDoublesAt (out, at, 3); return;
		case FieldKind::Tranmat:		WriteDoublesAt (out, at, 12); return;
		case FieldKind::Guid:			out.Text (APIGuidToString (Load<API_Guid> (at)).ToUTF8 ()); return;
		case FieldKind::AttrIndex:		out.Number (Load<API_AttributeIndex> (at).ToInt32_Deprecated ()); return;
		case FieldKind::OptShort:		out.Number (Load<APIOptional<short>> (at).Get ()); return;
		case FieldKind::OptAttrIndex:	out.Number (Load<APIOptional<API_AttributeIndex>> (at).Get ().ToInt32_Deprecated ()); return;
		case FieldKind::UniText:
		case FieldKind::Utf8Text:		WriteFieldText (out, field, at); return;
		case FieldKind::Struct:			WriteFields (out, *field.sub, at, depth); return;
		// An address means nothing in a file, so a pointer field that is set goes out as null.
		case FieldKind::Pointer:		out.Null (); return;
	}
	out.Null ();
}

bool IsZeroEntryAt (const FieldDesc& field, const char* at)
{
	// IsZeroFieldAt tests as many entries as count says, so a copy with a count of 1 limits it to
	// the entry at this place.
	FieldDesc single = field;
	single.count = 1;
	return IsZeroFieldAt (single, at);
}

void WriteField (FileTextWriter& out, const FieldDesc& field, const char* at, int depth)
{
	if (field.count == 1 || IsTextField (field)) {
		WriteEntry (out, field, at, depth);
		return;
	}
	size_t used = field.count;
	// Only zeros at the end are dropped, since an entry's place is its index: 7, 0, 3, 0, 0 is
	// written as [7, 0, 3]. Field accepts such a shorter list and leaves the rest of the record as
	// it was.
	while (used > 0 && IsZeroEntryAt (field, at + (used - 1) * field.stride))
		--used;
	if (used == 0) {
		out.Raw ("[]");
		return;
	}
	// Structured entries take a line each, one level deeper than the field; plain numbers stay on
	// one line. The closing bracket follows the same choice.
	const bool lines = IsStructuredEntry (field);
	out.Raw (lines ? "[\n" : "[");
	for (size_t i = 0; i < used; ++i) {
		if (lines)
			out.Indent (depth + 1);
		WriteEntry (out, field, at + i * field.stride, depth + 1);
		if (i + 1 < used)
			out.Raw (lines ? ",\n" : ", ");
	}
	if (lines) {
		out.Raw ("\n");
		out.Indent (depth);
	}
	out.Raw ("]");
}

// As FieldsToJson's object written out: its fields that are not zero, "{}" when none is.
void WriteFields (FileTextWriter& out, const FieldTable& table, const void* record, int depth)
{
	bool any = false;
	for (const FieldDesc& field : table.fields) {
		const char* at = At (record, field.offset);
		if (IsZeroFieldAt (field, at))
			continue;
		// The brace is opened by the first field that is written, so a record of zeros never opens
		// one and can still come out as "{}".
		out.Raw (any ? ",\n" : "{\n");
		any = true;
		out.Member (field.name, depth + 1);
		WriteField (out, field, at, depth + 1);
	}
	if (!any) {
		out.Raw ("{}");
		return;
	}
	out.Raw ("\n");
	out.Close ('}', depth);
}

// Asked before the member's name is written, because text already written cannot be taken back. It
// stands for the test of an empty record tree in ElementToJson.
bool HasNonZeroField (const FieldTable& table, const void* record)
{
	for (const FieldDesc& field : table.fields)
		if (!IsZeroFieldAt (field, At (record, field.offset)))
			return true;
	return false;
}

// ---- memo parts ---------------------------------------------------------------------------

// How an entry of a memo list is written, and whether it takes a line of its own.
struct EntryWriter {
	FileTextWriter& out;
	// The depth of the entry itself; the members of a record entry go one level deeper.
	int             depth;

	// The argument only picks the overload and is never read, so WriteEntries can ask with a null
	// pointer at compile time, before it has an entry.
	static constexpr bool Lines (const API_Coord*) { return true; }
	static constexpr bool Lines (const API_Coord3D*) { return true; }
	static constexpr bool Lines (const API_PolyArc*) { return true; }
	static constexpr bool Lines (const Int32*) { return false; }
	static constexpr bool Lines (const UInt32*) { return false; }
	static constexpr bool Lines (const double*) { return false; }
	static constexpr bool Lines (const API_AttributeIndex*) { return false; }
	static constexpr bool Lines (const APIOptional<API_AttributeIndex>*) { return false; }
	// Taken by types without an overload of their own above, that is the records and parameters;
	// for the types named there the exact overload wins.
	template <typename Record>
	static constexpr bool Lines (const Record*) { return true; }

	// Passes the address of x and relies on the coordinates lying next to each other as doubles.
	void operator() (const API_Coord& c) { WriteDoubles (out, &c.x, 2); }
	void operator() (const API_Coord3D& c) { WriteDoubles (out, &c.x, 3); }
	void operator() (const API_PolyArc& arc)
	{
		out.Raw ("[");
		out.Number (arc.begIndex);
		out.Raw (", ");
		out.Number (arc.endIndex);
		out.Raw (", ");
		out.Number (arc.arcAngle);
		out.Raw ("]");
	}
	void operator() (Int32 value) { out.Number (value); }
	void operator() (UInt32 value) { out.Number (value); }
	void operator() (double value) { out.Number (value); }
	void operator() (API_AttributeIndex value) { out.Number (value.ToInt32_Deprecated ()); }
	void operator() (const APIOptional<API_AttributeIndex>& value)
	{
		// An entry without a value keeps its place in the list as null, so the entries after it do
		// not move up. The reader turns the null back into an empty optional.
		if (value.HasValue ())
			out.Number (value.Get ().ToInt32_Deprecated ());
		else
			out.Null ();
	}
	void operator() (const API_Beam_Hole& hole) { WriteFields (out, BeamHoleFields (), &hole, depth); }
	void operator() (const API_ColumnSegmentType& segment) { WriteFields (out, ColumnSegmentFields (), &segment, depth); }
	void operator() (const API_BeamSegmentType& segment) { WriteFields (out, BeamSegmentFields (), &segment, depth); }
	void operator() (const API_CWSegmentType& segment) { WriteFields (out, CWSegmentFields (), &segment, depth); }
	void operator() (const API_CWFrameType& frame) { WriteFields (out, CWFrameFields (), &frame, depth); }
	void operator() (const API_CWPanelType& panel) { WriteFields (out, CWPanelFields (), &panel, depth); }
	void operator() (const API_RailingSegmentType& segment) { WriteFields (out, RailingSegmentFields (), &segment, depth); }
	void operator() (const API_SectionSegment& segment) { WriteFields (out, SectionSegmentFields (), &segment, depth); }
	void operator() (const API_DimElem& dimElem) { WriteFields (out, DimElemFields (), &dimElem, depth); }
	void operator() (const StoredAddPar& par) { WriteParameter (par); }

	void TextList (const std::vector<std::u16string>& texts)
	{
		// Stays on one line however many texts there are, unlike the lists that WriteEntries lays
		// out by entry type.
		out.Raw ("[");
		for (size_t i = 0; i < texts.size (); ++i) {
			if (i > 0)
				out.Raw (", ");
			out.Text (Utf8Of (texts[i]));
		}
		out.Raw ("]");
	}

	// The members of the parameter's tree in the order it gets them (its extras last).
	void WriteParameter (const StoredAddPar& par)
	{
		// The members up to "value" are always written, as the readers demand them; those after it
		// go out only when they hold something. Next (false) stands between two members, Next
		// (true) ahead of the closing brace.
		const int at = depth + 1;
		out.Open ('{');
		out.Member ("typeID", at);
		out.Number (static_cast<std::underlying_type_t<API_AddParID>> (par.typeID));
		out.Next (false);
		out.Member ("index", at);
		out.Number (par.index);
		out.Next (false);
		out.Member ("name", at);
		// Bounded by the size of the array, so a name that fills it without a zero is not read
		// past its end.
		out.Text (std::string_view (par.name, strnlen (par.name, sizeof (par.name))));
		out.Next (false);
		out.Member ("description", at);
		out.Text (Utf8Of (par.uDescname));
		out.Next (false);
		out.Member ("dim1", at);
		out.Number (par.dim1);
		out.Next (false);
		out.Member ("dim2", at);
		out.Number (par.dim2);
		out.Next (false);
		out.Member ("value", at);
		// The value holds either a text or a number and typeID tells which, so the reader must
		// know typeID before it can take this member.
		if (par.typeID == APIParT_CString || par.typeID == APIParT_Title)
			out.Text (Utf8Of (par.value.uStr));
		else
			out.Number (par.value.real);
		if (par.valueDescription[0] != 0) {
			out.Next (false);
			out.Member ("valueDescription", at);
			out.Text (Utf8Of (FieldUnits (par.valueDescription, API_UniLongNameLen)));
		}
		if (par.typeMod != 0) {
			out.Next (false);
			out.Member ("typeMod", at);
			out.Number (par.typeMod);
		}
		if (par.flags != 0) {
			out.Next (false);
			out.Member ("flags", at);
			out.Number (par.flags);
		}
		// An array's items are kept apart from value, which is still written above so that the
		// member is there for each parameter.
		if (par.IsArray ()) {
			out.Next (false);
			out.Member ("arrayValues", at);
			if (par.IsTextType ()) {
				TextList (par.arrayTexts);
			} else {
				out.Raw ("[");
				for (size_t i = 0; i < par.arrayValues.size (); ++i) {
					if (i > 0)
						out.Raw (", ");
					out.Number (par.arrayValues[i]);
				}
				out.Raw ("]");
			}
		}
		if (!par.itemDescriptions.empty ()) {
			out.Next (false);
			out.Member ("itemDescriptions", at);
			TextList (par.itemDescriptions);
		}
		out.Next (true);
		out.Close ('}', depth);
	}
};

template <typename Entry>
void WriteEntries (FileTextWriter& out, const std::vector<Entry>& entries, int depth)
{
	// A list that is present but empty is still written, since the memo tells it apart from an
	// absent one.
	if (entries.empty ()) {
		out.Raw ("[]");
		return;
	}
	// Fixed by the entry type at compile time, so two lists of one type are laid out alike.
	constexpr bool lines = EntryWriter::Lines (static_cast<const Entry*> (nullptr));
	EntryWriter write { out, depth + 1 };
	out.Raw (lines ? "[\n" : "[");
	for (size_t i = 0; i < entries.size (); ++i) {
		if (lines)
			out.Indent (depth + 1);
		write (entries[i]);
		if (i + 1 < entries.size ())
			out.Raw (lines ? ",\n" : ", ");
	}
	if (lines) {
		out.Raw ("\n");
		out.Indent (depth);
	}
	out.Raw ("]");
}

// Ties a memo list's name in the file to the test for its presence and to its writer, so WriteMemo
// can walk them all in one loop.
struct MemoList {
	const char* name;
	bool (*present) (const ElementMemoData&);
	void (*write) (FileTextWriter&, const ElementMemoData&, int depth);
};

template <auto Part>
constexpr MemoList List (const char* name)
{
	// The lambdas capture nothing, as Part is a template argument, and so can be stored as plain
	// function pointers.
	return {
		name,
		[] (const ElementMemoData& memo) { return (memo.*Part).has_value (); },
		[] (FileTextWriter& out, const ElementMemoData& memo, int depth) { WriteEntries (out, *(memo.*Part), depth); },
	};
}

using D = ElementMemoData;

// The memo's lists in the order MemoToJson writes them.
const MemoList MemoLists[] = {
	List<&D::coords> ("coords"),
	List<&D::pends> ("pends"),
	List<&D::parcs> ("parcs"),
	List<&D::vertexIDs> ("vertexIDs"),
	List<&D::edgeIDs> ("edgeIDs"),
	List<&D::contourIDs> ("contourIDs"),
	List<&D::meshPolyZ> ("meshPolyZ"),
	List<&D::meshLevelCoords> ("meshLevelCoords"),
	List<&D::meshLevelEnds> ("meshLevelEnds"),
	List<&D::params> ("params"),
	List<&D::beamHoles> ("beamHoles"),
	List<&D::sideMaterials> ("sideMaterials"),
	List<&D::pivotPolyCoords> ("pivotPolyCoords"),
	List<&D::pivotPolyEnds> ("pivotPolyEnds"),
	List<&D::columnSegments> ("columnSegments"),
	List<&D::beamSegments> ("beamSegments"),
	List<&D::textLineStarts> ("textLineStarts"),
	List<&D::cWallSegments> ("cWallSegments"),
	List<&D::cWallFrames> ("cWallFrames"),
	List<&D::cWallPanels> ("cWallPanels"),
	List<&D::sectionSegmentMainCoords> ("sectionSegmentMainCoords"),
	List<&D::sectionSegmentDepthCoords> ("sectionSegmentDepthCoords"),
	List<&D::railingSegments> ("railingSegments"),
	List<&D::intElevSegments> ("intElevSegments"),
	List<&D::dimElems> ("dimElems"),
	List<&D::morphMaterialMapTable> ("morphMaterialMapTable"),
	List<&D::shellProfileCoords> ("shellProfileCoords"),
	List<&D::shellProfileEnds> ("shellProfileEnds"),
	List<&D::shellProfileArcs> ("shellProfileArcs"),
};

// The memo member of an element item; nothing when the memo is empty. The object parts (texts,
// curtain wall grids, morph bodies, subelement lists) are rare and keep their trees.
void WriteMemo (FileTextWriter& out, const ElementMemoData& memo, int depth, bool& first)
{
	// Built before anything is written, as its content decides both whether there is a memo member
	// at all and whether the tree has to write it.
	Json objectParts = Json::object ();
	ObjectPartsToJson (memo, objectParts);
	// With none of the parts present no "memo" member appears, as with the empty tree in
	// ElementToJson. A list that is present but empty does count.
	bool any = !objectParts.empty () || memo.textContent.has_value () || memo.elemInfoString.has_value ();
	for (const MemoList& list : MemoLists)
		any = any || list.present (memo);
	if (!any)
		return;
	for (const auto& [key, value] : objectParts.items ()) {
		// A part under the name of another would take its place in the tree: the tree writes it.
		const bool clash = key == "textContent" || key == "elemInfoString" ||
						   std::any_of (std::begin (MemoLists), std::end (MemoLists), [&] (const MemoList& list) { return key == list.name && list.present (memo); });
		// Checked before the memo is opened: from here the whole memo can still be handed to the
		// tree, while a name already written could not be replaced.
		if (clash) {
			out.Next (first);
			first = false;
			out.Member ("memo", depth + 1);
			out.Value (MemoToJson (memo), depth + 1);
			return;
		}
	}
	out.Next (first);
	first = false;
	out.Member ("memo", depth + 1);
	// The memo's name stands at depth + 1 inside the element, so its own members stand one level
	// further in.
	const int at = depth + 2;
	bool firstPart = true;
	// Opens the memo's object ahead of its first part and writes a separator ahead of the others.
	// At least one part follows, because an empty memo has returned above.
	const auto next = [&] (std::string_view name) {
		if (firstPart)
			out.Open ('{');
		else
			out.Next (false);
		firstPart = false;
		out.Member (name, at);
	};
	for (const MemoList& list : MemoLists) {
		if (!list.present (memo))
			continue;
		next (list.name);
		list.write (out, memo, at);
	}
	if (memo.textContent.has_value ()) {
		next ("textContent");
		out.Text (memo.textContent->ToUTF8 ());
	}
	if (memo.elemInfoString.has_value ()) {
		next ("elemInfoString");
		out.Text (memo.elemInfoString->ToUTF8 ());
	}
	// These come last, after the lists and texts. The order of the parts must stay that of
	// MemoToJson, or the bytes differ from the tree's.
	for (const auto& [key, value] : objectParts.items ()) {
		next (key);
		out.Value (value, at);
	}
	out.Next (true);
	out.Close ('}', depth + 1);
}

// One element as ElementFileValue's tree is written, at the depth of its object; "first" tells
// whether a member was written before (a marker goes inside its opening's object).
void WriteElementMembers (FileTextWriter& out, const ElementData& data, int depth, bool& first)
{
	// The closing brace is left to the caller, so WriteElementFileItems can still add the "marker"
	// member to an opening's object.
	const API_Elem_Head& head = data.element.header;
	const int at = depth + 1;
	// The first member opens the object and the later ones are set off from the one before. The
	// flag is the caller's, and WriteMemo goes on with it.
	const auto member = [&] (std::string_view name) {
		if (first)
			out.Open ('{');
		else
			out.Next (false);
		first = false;
		out.Member (name, at);
	};
	const ElemTypeInfo* info = FindElemTypeInfo (head.type.typeID);
	member ("guid");
	out.Text (GuidText (head.guid));
	member ("type");
	out.Text (info != nullptr ? info->name : "");
	if (head.type.variationID != 0) {
		member ("variation");
		out.Number (head.type.variationID);
	}
	if (!IsNullGuid (head.type.classID)) {
		member ("classId");
		out.Text (GuidText (head.type.classID));
	}
	// Written for each element, with null standing for no database; the other guids that may be
	// null are left out instead.
	member ("database");
	if (IsNullGuid (data.database))
		out.Null ();
	else
		out.Text (GuidText (data.database));
	member ("floorInd");
	out.Number (head.floorInd);
	member ("layer");
	out.Number (head.layer.ToInt32_Deprecated ());
	member ("drwIndex");
	out.Number (head.drwIndex);
	member ("creaStamp");
	out.Number (head.creaStamp);
	member ("modiStamp");
	out.Number (head.modiStamp);
	if (!IsNullGuid (head.groupGuid)) {
		member ("groupGuid");
		out.Text (GuidText (head.groupGuid));
	}
	if (!IsNullGuid (head.hotlinkGuid)) {
		member ("hotlinkGuid");
		out.Text (GuidText (head.hotlinkGuid));
	}
	if (const RecordBinding* binding = FindRecordBinding (head.type.typeID)) {
		// A record with nothing but zeros is left out together with its name.
		if (HasNonZeroField (*binding->table, data.element.Record ())) {
			member ("record");
			WriteFields (out, *binding->table, data.element.Record (), at);
		}
	}
	// Gets depth and not at, because WriteMemo adds the level itself.
	WriteMemo (out, data.memo, depth, first);
	if (data.locked) {
		member ("locked");
		out.Bool (true);
	}
}

}

// Writes the whole list with its brackets, item by item in creation order, in the layout that the
// trees of ForEachElementFileItem would have. Depth is that of the list itself.
void WriteElementFileItems (const ProjectState& project, FileTextWriter& out, int depth)
{
	bool firstItem = true;
	for (const API_Guid& guid : project.elementOrder) {
		// The opening bracket comes with the first item, which leaves an empty project free to
		// write "[]" below.
		out.Raw (firstItem ? "[\n" : ",\n");
		firstItem = false;
		out.Indent (depth + 1);
		const ElementData& element = *project.elements.at (guid);
		bool first = true;
		WriteElementMembers (out, element, depth + 1, first);
		// A window's or door's marker is none of the user's elements: it is kept inside its opening.
		if (const ElementData* marker = FindElement (project, MarkerGuidOf (element))) {
			out.Next (false);
			out.Member ("marker", depth + 2);
			// The marker is an object of its own inside the opening's, so it starts with its own
			// flag; with the opening's it would get no opening brace.
			bool firstOfMarker = true;
			WriteElementMembers (out, *marker, depth + 2, firstOfMarker);
			out.Next (true);
			out.Close ('}', depth + 2);
		}
		out.Next (true);
		out.Close ('}', depth + 1);
		out.Flush (false);
	}
	if (firstItem) {
		out.Raw ("[]");
		return;
	}
	out.Raw ("\n");
	out.Indent (depth);
	out.Raw ("]");
}

}

// ---- reading ------------------------------------------------------------------------------

namespace acstub::model {

// Starts a new item in the same object. Tokens and texts go together, as the text tokens hold
// offsets into texts.
void FileTokens::Clear ()
{
	tokens.clear ();
	texts.clear ();
	open.clear ();
}

void FileTokens::Null () { tokens.push_back ({ FileToken::Kind::Null, 0, { .whole = 0 } }); }
void FileTokens::Bool (bool value) { tokens.push_back ({ FileToken::Kind::Bool, 0, { .boolean = value } }); }
void FileTokens::Integer (Int64 value) { tokens.push_back ({ FileToken::Kind::Integer, 0, { .integer = value } }); }
void FileTokens::Unsigned (UInt64 value) { tokens.push_back ({ FileToken::Kind::Unsigned, 0, { .whole = value } }); }
void FileTokens::Real (double value) { tokens.push_back ({ FileToken::Kind::Real, 0, { .real = value } }); }
void FileTokens::String (const std::string& text) { PutText (FileToken::Kind::String, text); }
void FileTokens::Key (const std::string& text) { PutText (FileToken::Kind::Key, text); }

// Keeps all texts in one string and notes where each begins: "guid" as the first text gets offset
// 0 and length 4, and the next begins at 5. An offset stays right when the string grows and moves,
// which a pointer would not.
void FileTokens::PutText (FileToken::Kind kind, const std::string& text)
{
	tokens.push_back ({ kind, static_cast<UInt32> (text.size ()), { .offset = texts.size () } });
	texts.append (text);
	// The zero is not part of the length; it lets CText hand the text on as a C string.
	texts += '\0';
}

// The container's length is filled in by End, so each Start needs its End, the innermost container
// first.
void FileTokens::Start (FileToken::Kind container)
{
	open.push_back (tokens.size ());
	tokens.push_back ({ container, 0, { .whole = 0 } });
}

void FileTokens::End ()
{
	// For a container, length is the index of the first token after it and not a count: the list
	// [1, 2] at token 0 gets 3. The readers skip a whole container by going to that index.
	tokens[open.back ()].length = static_cast<UInt32> (tokens.size ());
	open.pop_back ();
}

// Builds the tree in one pass without recursion: stack holds the containers still open and ends
// the token index at which each one closes. It serves the items that the straight reader leaves to
// the tree.
Json FileTokens::ToJson () const
{
	Json root;
	std::vector<Json*> stack;
	std::vector<size_t> ends;
	Json* member = nullptr;
	// Puts a value where it belongs: as the root, at the end of the open list, or into the member
	// that the last key opened. The returned address stays good while the container is open, since
	// its parent takes no new value until then.
	const auto place = [&] (Json&& value) -> Json* {
		if (stack.empty ()) {
			root = std::move (value);
			return &root;
		}
		if (stack.back ()->is_array ()) {
			stack.back ()->push_back (std::move (value));
			return &stack.back ()->back ();
		}
		*member = std::move (value);
		return member;
	};
	for (size_t i = 0; i < tokens.size (); ++i) {
		// Several containers can close at one token. In { "a": { "b": [1] }, "c": 2 } the key "c"
		// is token 6, and both the list and the inner object end there.
		while (!ends.empty () && ends.back () == i) {
			ends.pop_back ();
			stack.pop_back ();
		}
		const FileToken& token = tokens[i];
		switch (token.kind) {
			case FileToken::Kind::Null:		place (Json ()); break;
			case FileToken::Kind::Bool:		place (Json (token.boolean)); break;
			case FileToken::Kind::Integer:	place (Json (token.integer)); break;
			case FileToken::Kind::Unsigned:	place (Json (token.whole)); break;
			case FileToken::Kind::Real:		place (Json (token.real)); break;
			case FileToken::Kind::String:	place (Json (std::string (Text (token)))); break;
			// Creates the member and remembers its place for the value that follows. A key given
			// twice finds the same place, so the last value stays.
			case FileToken::Kind::Key:		member = &(*stack.back ())[std::string (Text (token))]; break;
			case FileToken::Kind::Object:
			case FileToken::Kind::Array: {
				Json* opened = place (token.kind == FileToken::Kind::Object ? Json::object () : Json::array ());
				// An empty container, whose length is i + 1, takes no values and need not be
				// opened.
				if (token.length > i + 1) {
					stack.push_back (opened);
					ends.push_back (token.length);
				}
				break;
			}
		}
	}
	return root;
}

namespace {

using Kind = FileToken::Kind;

// Reads an item's tokens; every reader answers false where the tree's reader might answer other
// than it does, and the item is then read through its tree.
class TokenReader {
public:
	// Holds references only, so the tokens must outlive the reader and must not change meanwhile.
	explicit TokenReader (const FileTokens& item) : item (item), tokens (item.Tokens ()) {}

	// Steps over a value with all it contains: a list at token 4 that ends before token 9 leads
	// straight to 9, any plain value to the next token.
	size_t Next (size_t i) const
	{
		const Kind kind = tokens[i].kind;
		return kind == Kind::Object || kind == Kind::Array ? tokens[i].length : i + 1;
	}
	const FileToken& At (size_t i) const { return tokens[i]; }
	// Checks the index against the end, which the other readers do not; they are given indices
	// that Members or Entries found.
	bool Is (size_t i, Kind kind) const { return i < tokens.size () && tokens[i].kind == kind; }
	std::string_view Text (size_t i) const { return item.Text (tokens[i]); }

	// Calls member (name, value index) for each member of the object at i; false when it is none
	// or member refuses.
	template <typename Member>
	bool Members (size_t i, Member&& member) const
	{
		if (!Is (i, Kind::Object))
			return false;
		// A key is one token and its value starts right after it, so the next key is found by
		// stepping over the value at at + 1.
		for (size_t at = i + 1; at < tokens[i].length; at = Next (at + 1))
			if (!member (Text (at), at + 1))
				return false;
		return true;
	}
	// Calls entry (index) for each entry of the list at i; count is the number of entries.
	template <typename Entry>
	bool Entries (size_t i, Entry&& entry) const
	{
		if (!Is (i, Kind::Array))
			return false;
		for (size_t at = i + 1; at < tokens[i].length; at = Next (at))
			if (!entry (at))
				return false;
		return true;
	}
	size_t Count (size_t i) const
	{
		// Meant for lists. In an object the keys would be counted along with the values.
		size_t count = 0;
		for (size_t at = i + 1; at < tokens[i].length; at = Next (at))
			++count;
		return count;
	}

	template <typename T>
	bool Integer (size_t i, T& value) const
	{
		// Accepts a signed or an unsigned token as long as the number fits T: 40000 is refused for
		// a short and taken for an Int32. A real is refused even when it is whole, which leaves it
		// to the tree.
		const FileToken& token = tokens[i];
		if (token.kind == Kind::Unsigned && std::in_range<T> (token.whole)) {
			value = static_cast<T> (token.whole);
			return true;
		}
		if (token.kind == Kind::Integer && std::in_range<T> (token.integer)) {
			value = static_cast<T> (token.integer);
			return true;
		}
		return false;
	}
	bool Number (size_t i, double& value) const
	{
		// Takes whole numbers too, since a double may stand in the file without a fraction.
		const FileToken& token = tokens[i];
		switch (token.kind) {
			case Kind::Real:		value = token.real; return true;
			case Kind::Integer:		value = static_cast<double> (token.integer); return true;
			case Kind::Unsigned:	value = static_cast<double> (token.whole); return true;
			default:				return false;
		}
	}
	bool String (size_t i, std::string_view& text) const
	{
		if (tokens[i].kind != Kind::String)
			return false;
		text = Text (i);
		return true;
	}
	bool Guid (size_t i, API_Guid& guid) const
	{
		std::string_view text;
		if (!String (i, text))
			return false;
		guid = APIGuidFromString (item.CText (tokens[i]));
		// A null result counts only where the text spells the null guid out; from other text it
		// means that no guid could be read, and the tree has to decide.
		return !IsNullGuid (guid) || text == "00000000-0000-0000-0000-000000000000";
	}
	// A missing or null member reads as the null guid.
	bool OptionalGuid (std::optional<size_t> i, API_Guid& guid) const
	{
		if (!i.has_value () || tokens[*i].kind == Kind::Null) {
			guid = APINULLGuid;
			return true;
		}
		return Guid (*i, guid);
	}

	// ---- records ---------------------------------------------------------------------------

	bool Doubles (size_t i, char* at, size_t n) const
	{
		// The exact count is checked first, because the target has room for n doubles and no more.
		if (!Is (i, Kind::Array) || Count (i) != n)
			return false;
		size_t k = 0;
		return Entries (i, [&] (size_t e) {
			double value = 0.0;
			if (!Number (e, value))
				return false;
			std::memcpy (at + k++ * sizeof (double), &value, sizeof (double));
			return true;
		});
	}

	template <typename T>
	bool StoreInteger (size_t i, char* at) const
	{
		T value {};
		if (!Integer (i, value))
			return false;
		std::memcpy (at, &value, sizeof (T));
		return true;
	}

	template <typename T>
	static void Store (char* at, const T& value)
	{
		std::memcpy (at, &value, sizeof (T));
	}

	bool FieldText (const FieldDesc& field, size_t i, char* at) const
	{
		std::string_view text;
		if (!String (i, text))
			return false;
		// Clears the whole field first, so the text ends in a zero and nothing of an earlier value
		// remains behind it.
		std::memset (at, 0, field.size);
		if (field.kind == FieldKind::UniText) {
			GS::UniString unicode { std::string (text) };
			// Shortened to leave one unit free for the terminating zero; the length used for the
			// copy is the one after the cut.
			unicode.TruncateToUtf16Units (static_cast<USize> (field.count - 1));
			std::memcpy (at, unicode.ToUtf16 ().data (), unicode.GetLength () * sizeof (char16_t));
			return true;
		}
		size_t length = std::min (text.size (), field.count - 1);
		// Moves the cut back while it falls on a continuation byte, so no character is split. With
		// a count of 4, "abé" has 4 bytes and the cut at 3 falls inside é, so only "ab" is stored.
		while (length > 0 && length < text.size () && (static_cast<unsigned char> (text[length]) & 0xC0) == 0x80)
			--length;
		std::memcpy (at, text.data (), length);
		return true;
	}

	bool Entry (const FieldDesc& field, size_t i, char* at) const
	{
		// The counterpart of WriteEntry. A false from here travels up through Field and Fields and
		// sends the whole item to the tree.
		switch (field.kind) {
			case FieldKind::Bool:
				if (tokens[i].kind != Kind::Bool)
					return false;
				Store (at, tokens[i].boolean);
				return true;
			case FieldKind::Int8:			return StoreInteger<Int8> (i, at);
			case FieldKind::UInt8:			return StoreInteger<UInt8> (i, at);
			case FieldKind::Int16:			return StoreInteger<Int16> (i, at);
			case FieldKind::UInt16:			return StoreInteger<UInt16> (i, at);
			case FieldKind::Int32:			return StoreInteger<Int32> (i, at);
			case FieldKind::UInt32:			return StoreInteger<UInt32> (i, at);
			case FieldKind::UInt64:			return StoreInteger<UInt64> (i, at);
			case FieldKind::Double: {
				double value = 0.0;
				if (!Number (i, value))
					return false;
				Store (at, value);
				return true;
			}
			case FieldKind::Coord:			return Doubles (i, at, 2);
			case FieldKind::Coord3D:
			case FieldKind::RGB:			return Doubles (i, at, 3);
			case FieldKind::Tranmat:		return Doubles (i, at, 12);
			case FieldKind::Guid: {
				API_Guid guid;
				if (!Guid (i, guid))
					return false;
				Store (at, guid);
				return true;
			}
			case FieldKind::AttrIndex: {
				Int32 value = 0;
				if (!Integer (i, value))
					return false;
				Store (at, API_AttributeIndex (value));
				return true;
			}
			case FieldKind::OptShort: {
				short value = 0;
				if (!Integer (i, value))
					return false;
				Store (at, APIOptional<short> (value));
				return true;
			}
			case FieldKind::OptAttrIndex: {
				Int32 value = 0;
				if (!Integer (i, value))
					return false;
				Store (at, APIOptional<API_AttributeIndex> (API_AttributeIndex (value)));
				return true;
			}
			case FieldKind::UniText:
			case FieldKind::Utf8Text:		return FieldText (field, i, at);
			case FieldKind::Struct:			return Fields (*field.sub, i, at);
			// Nothing can be restored from a pointer's null, so an item that names such a field
			// goes to the tree.
			case FieldKind::Pointer:		return false;
		}
		return false;
	}

	bool Field (const FieldDesc& field, size_t i, char* at) const
	{
		if (field.count == 1 || IsTextField (field))
			return Entry (field, i, at);
		// A shorter list is welcome, since WriteField drops the zeros at the end, and the places
		// it does not reach keep what they had. A longer one would run past the field.
		if (!Is (i, Kind::Array) || Count (i) > field.count)
			return false;
		size_t k = 0;
		return Entries (i, [&] (size_t e) { return Entry (field, e, at + k++ * field.stride); });
	}

	// As FieldsFromJson; a field named twice is left to the tree, which keeps the last.
	bool Fields (const FieldTable& table, size_t i, void* record) const
	{
		const size_t count = table.fields.size ();
		std::vector<bool> seen (count, false);
		// The search starts behind the field found last. Fields are written in table order, so the
		// next name is met after stepping over just the ones left out: after field 0, field 3 is
		// found at the third try.
		size_t next = 0;
		return Members (i, [&] (std::string_view name, size_t value) {
			for (size_t k = 0; k < count; ++k) {
				const size_t index = (next + k) % count;
				const FieldDesc& candidate = table.fields[index];
				if (name == candidate.name) {
					if (seen[index])
						return false;
					seen[index] = true;
					next = (index + 1) % count;
					return Field (candidate, value, static_cast<char*> (record) + candidate.offset);
				}
			}
			// A name the table does not have is not passed over here, unlike an unknown member of
			// an element; the tree decides about it.
			return false;
		});
	}

	// ---- memo lists ------------------------------------------------------------------------

	bool Read (size_t i, API_Coord& c) const { return Doubles (i, reinterpret_cast<char*> (&c.x), 2); }
	bool Read (size_t i, API_Coord3D& c) const { return Doubles (i, reinterpret_cast<char*> (&c.x), 3); }
	bool Read (size_t i, Int32& value) const { return Integer (i, value); }
	bool Read (size_t i, UInt32& value) const { return Integer (i, value); }
	bool Read (size_t i, double& value) const { return Number (i, value); }
	bool Read (size_t i, API_AttributeIndex& value) const
	{
		Int32 index = 0;
		if (!Integer (i, index))
			return false;
		value = index;
		return true;
	}
	bool Read (size_t i, APIOptional<API_AttributeIndex>& value) const
	{
		if (tokens[i].kind == Kind::Null) {
			value = APIOptional<API_AttributeIndex> ();
			return true;
		}
		Int32 index = 0;
		if (!Integer (i, index))
			return false;
		value = API_AttributeIndex (index);
		return true;
	}
	bool Read (size_t i, API_PolyArc& arc) const
	{
		// Three plain values take the three tokens after the list's own. Were the first a
		// container, Integer would refuse it before the later places are looked at.
		if (!Is (i, Kind::Array) || Count (i) != 3)
			return false;
		return Integer (i + 1, arc.begIndex) && Integer (i + 2, arc.endIndex) && Number (i + 3, arc.arcAngle);
	}
	bool Read (size_t i, API_Beam_Hole& hole) const { return Fields (BeamHoleFields (), i, &hole); }
	bool Read (size_t i, API_ColumnSegmentType& s) const { return Fields (ColumnSegmentFields (), i, &s); }
	bool Read (size_t i, API_BeamSegmentType& s) const { return Fields (BeamSegmentFields (), i, &s); }
	bool Read (size_t i, API_CWSegmentType& s) const { return Fields (CWSegmentFields (), i, &s); }
	bool Read (size_t i, API_CWFrameType& f) const { return Fields (CWFrameFields (), i, &f); }
	bool Read (size_t i, API_CWPanelType& p) const { return Fields (CWPanelFields (), i, &p); }
	bool Read (size_t i, API_RailingSegmentType& s) const { return Fields (RailingSegmentFields (), i, &s); }
	bool Read (size_t i, API_SectionSegment& s) const { return Fields (SectionSegmentFields (), i, &s); }
	bool Read (size_t i, API_DimElem& d) const { return Fields (DimElemFields (), i, &d); }

	bool Texts (size_t i, std::vector<std::u16string>& texts) const
	{
		texts.clear ();
		return Entries (i, [&] (size_t e) {
			std::string_view text;
			if (!String (e, text))
				return false;
			texts.push_back (Utf8ToUtf16 (text));
			return true;
		});
	}

	// As the tree reads a stored parameter with its extras; a member named twice, or an array
	// larger than a file written now holds, is left to the tree.
	bool Read (size_t i, StoredAddPar& par) const
	{
		// Names must stay in the order of Slot, as the slot number is the index into it.
		enum Slot { TypeID, Index, Name, Description, Dim1, Dim2, Value, ValueDescription, TypeMod, Flags, ArrayValues, ItemDescriptions, Slots };
		static constexpr std::string_view Names[Slots] = { "typeID", "index", "name", "description", "dim1", "dim2", "value",
														   "valueDescription", "typeMod", "flags", "arrayValues", "itemDescriptions" };
		std::optional<size_t> at[Slots];
		const bool listed = Members (i, [&] (std::string_view name, size_t value) {
			for (size_t s = 0; s < Slots; ++s) {
				if (name == Names[s]) {
					if (at[s].has_value ())
						return false;
					at[s] = value;
				}
			}
			return true;
		});
		// The first seven members are required and are checked here, before their positions are
		// used below; the rest are optional.
		for (size_t s : { TypeID, Index, Name, Description, Dim1, Dim2, Value })
			if (!at[s].has_value ())
				return false;
		Int32 type = 0;
		std::string_view name, description;
		if (!listed || !Integer (*at[TypeID], type) || !Integer (*at[Index], par.index) || !String (*at[Name], name) ||
			!String (*at[Description], description) || !Integer (*at[Dim1], par.dim1) || !Integer (*at[Dim2], par.dim2))
			return false;
		par.typeID = static_cast<API_AddParID> (type);
		// Copies at most one byte less than the name holds, which keeps the last one for the
		// terminating zero.
		std::memcpy (par.name, name.data (), std::min (name.size (), sizeof (par.name) - 1));
		CopyUtf8ToFixedText (par.uDescname, description);
		if (par.typeID == APIParT_CString || par.typeID == APIParT_Title) {
			std::string_view value;
			if (!String (*at[Value], value))
				return false;
			CopyUtf8ToFixedText (par.value.uStr, value);
		} else if (!Number (*at[Value], par.value.real)) {
			return false;
		}
		if (at[ValueDescription].has_value ()) {
			std::string_view text;
			if (!String (*at[ValueDescription], text))
				return false;
			CopyUtf8ToFixedText (par.valueDescription, text);
		}
		if (at[TypeMod].has_value () && !Integer (*at[TypeMod], par.typeMod))
			return false;
		if (at[Flags].has_value ()) {
			// Read into a wider type first, so the range from 0 to 65535 can be checked before the
			// value is narrowed.
			Int32 flags = 0;
			if (!Integer (*at[Flags], flags) || flags < 0 || flags > 0xFFFF)
				return false;
			par.flags = static_cast<UInt16> (flags);
		}
		// Asked only now, when the type, the dimensions and the mode are in place.
		if (par.IsArray ()) {
			std::memset (&par.value, 0, sizeof (par.value));
			// A dimension of zero or less means no items. Otherwise the product is taken in
			// size_t, so 3 by 4 gives 12 and large dimensions are not multiplied in their own
			// narrower type.
			const size_t count = par.dim1 <= 0 || par.dim2 <= 0 ? 0 : size_t (par.dim1) * size_t (par.dim2);
			// Checked before the lists are resized, so large dimensions in a file cannot ask for
			// the memory first.
			if (count > MaxArrayItems)
				return false;
			if (par.IsTextType ()) {
				par.arrayTexts.clear ();
				if (at[ArrayValues].has_value () && !Texts (*at[ArrayValues], par.arrayTexts))
					return false;
				// More to fill up than the file holds goes to the tree reader, which says why it refuses it.
				if (count > par.arrayTexts.size () + MaxFilledArrayItems)
					return false;
				// Brings the list to the size the dimensions give: missing texts become empty, and
				// surplus ones are cut off.
				par.arrayTexts.resize (count);
			} else {
				par.arrayValues.clear ();
				if (at[ArrayValues].has_value () && !Entries (*at[ArrayValues], [&] (size_t e) {
						double value = 0.0;
						if (!Number (e, value))
							return false;
						par.arrayValues.push_back (value);
						return true;
					}))
					return false;
				// Ten values in the file allow dimensions of up to 10 + 65536 = 65546 items;
				// beyond that the tree reader takes over, as for the texts.
				if (count > par.arrayValues.size () + MaxFilledArrayItems)
					return false;
				par.arrayValues.resize (count, 0.0);
			}
		}
		if (at[ItemDescriptions].has_value () && !Texts (*at[ItemDescriptions], par.itemDescriptions))
			return false;
		return true;
	}

	template <typename Entry>
	bool List (size_t i, std::vector<Entry>& entries) const
	{
		if (!Is (i, Kind::Array))
			return false;
		// Sized in one step from the token count, so each entry is read in place and the vector
		// does not grow while it is filled.
		entries.resize (Count (i));
		size_t k = 0;
		return Entries (i, [&] (size_t e) { return Read (e, entries[k++]); });
	}

	static constexpr size_t MaxArrayItems = size_t (1) << 20;
	// As the tree reader: a file may leave out only so many items of an array for zeros to fill.
	static constexpr size_t MaxFilledArrayItems = size_t (1) << 16;

private:
	const FileTokens&             item;
	const std::vector<FileToken>& tokens;
};

struct MemoListReader {
	const char* name;
	bool (*read) (const TokenReader&, size_t, ElementMemoData&);
};

template <auto Part>
constexpr MemoListReader ListReader (const char* name)
{
	// The emplace makes the list present even when the file holds "[]", so it is written again on
	// the next save. If the reading fails, the half-filled memo is dropped with its item.
	return { name, [] (const TokenReader& reader, size_t i, ElementMemoData& memo) { return reader.List (i, (memo.*Part).emplace ()); } };
}

// The names must match those in MemoLists. A list written there but not named here makes ReadMemo
// refuse, and each item that has it is read through its tree.
const MemoListReader MemoListReaders[] = {
	ListReader<&D::coords> ("coords"),
	ListReader<&D::pends> ("pends"),
	ListReader<&D::parcs> ("parcs"),
	ListReader<&D::vertexIDs> ("vertexIDs"),
	ListReader<&D::edgeIDs> ("edgeIDs"),
	ListReader<&D::contourIDs> ("contourIDs"),
	ListReader<&D::meshPolyZ> ("meshPolyZ"),
	ListReader<&D::meshLevelCoords> ("meshLevelCoords"),
	ListReader<&D::meshLevelEnds> ("meshLevelEnds"),
	ListReader<&D::params> ("params"),
	ListReader<&D::beamHoles> ("beamHoles"),
	ListReader<&D::sideMaterials> ("sideMaterials"),
	ListReader<&D::pivotPolyCoords> ("pivotPolyCoords"),
	ListReader<&D::pivotPolyEnds> ("pivotPolyEnds"),
	ListReader<&D::columnSegments> ("columnSegments"),
	ListReader<&D::beamSegments> ("beamSegments"),
	ListReader<&D::textLineStarts> ("textLineStarts"),
	ListReader<&D::cWallSegments> ("cWallSegments"),
	ListReader<&D::cWallFrames> ("cWallFrames"),
	ListReader<&D::cWallPanels> ("cWallPanels"),
	ListReader<&D::sectionSegmentMainCoords> ("sectionSegmentMainCoords"),
	ListReader<&D::sectionSegmentDepthCoords> ("sectionSegmentDepthCoords"),
	ListReader<&D::railingSegments> ("railingSegments"),
	ListReader<&D::intElevSegments> ("intElevSegments"),
	ListReader<&D::dimElems> ("dimElems"),
	ListReader<&D::morphMaterialMapTable> ("morphMaterialMapTable"),
	ListReader<&D::shellProfileCoords> ("shellProfileCoords"),
	ListReader<&D::shellProfileEnds> ("shellProfileEnds"),
	ListReader<&D::shellProfileArcs> ("shellProfileArcs"),
};

// The memo's lists and texts; its object parts are left to the tree.
bool ReadMemo (const TokenReader& reader, size_t i, ElementMemoData& memo)
{
	// Slots 0 and 1 belong to the two texts and the lists follow from 2, so "coords" has slot 2
	// and "pends" slot 3.
	std::vector<bool> seen (std::size (MemoListReaders) + 2, false);
	return reader.Members (i, [&] (std::string_view name, size_t value) {
		const auto once = [&] (size_t slot) {
			if (seen[slot])
				return false;
			seen[slot] = true;
			return true;
		};
		if (name == "textContent" || name == "elemInfoString") {
			std::string_view text;
			if (!once (name == "textContent" ? 0 : 1) || !reader.String (value, text))
				return false;
			(name == "textContent" ? memo.textContent : memo.elemInfoString) = GS::UniString (std::string (text));
			return true;
		}
		for (size_t k = 0; k < std::size (MemoListReaders); ++k)
			if (name == MemoListReaders[k].name)
				return once (k + 2) && MemoListReaders[k].read (reader, value, memo);
		// Object parts end here too, as they are in no table, and one of them sends the whole item
		// to the tree.
		return false;
	});
}

// As ElementFromJson: members it does not know are passed over, one named twice is left to the tree.
bool ReadElement (const TokenReader& reader, size_t i, ElementData& data)
{
	// In the order of Names. The marker has a slot so that a second one is noticed; its content is
	// read by ReadElementFileItemStraight.
	enum Slot { Guid, Type, Variation, ClassId, Database, FloorInd, Layer, DrwIndex, CreaStamp, ModiStamp, GroupGuid, HotlinkGuid,
				Record, Memo, Locked, Marker, Slots };
	static constexpr std::string_view Names[Slots] = { "guid", "type", "variation", "classId", "database", "floorInd", "layer", "drwIndex",
													   "creaStamp", "modiStamp", "groupGuid", "hotlinkGuid", "record", "memo", "locked", "marker" };
	std::optional<size_t> at[Slots];
	const bool listed = reader.Members (i, [&] (std::string_view name, size_t value) {
		for (size_t s = 0; s < Slots; ++s) {
			if (name == Names[s]) {
				if (at[s].has_value ())
					return false;
				at[s] = value;
			}
		}
		return true;
	});
	// The same five members that ElementFromJson demands. Their positions are used below without
	// another check, so this has to come first.
	if (!listed || !at[Guid].has_value () || !at[Type].has_value () || !at[FloorInd].has_value () || !at[Layer].has_value () ||
		!at[DrwIndex].has_value ())
		return false;
	API_Elem_Head& head = data.element.header;
	std::string_view typeName;
	if (!reader.Guid (*at[Guid], head.guid) || !reader.String (*at[Type], typeName))
		return false;
	const std::optional<API_ElemTypeID> type = ElemTypeFromName (typeName);
	Int32 variation = 0;
	// An unknown type name gives no error here; the tree reader meets it again and throws with the
	// path.
	if (!type.has_value () || (at[Variation].has_value () && !reader.Integer (*at[Variation], variation)))
		return false;
	head.type = API_ElemType (*type, variation);
	Int32 layer = 0;
	// After head.type is assigned, since that would wipe out a classID read earlier.
	if (!reader.OptionalGuid (at[ClassId], head.type.classID) || !reader.OptionalGuid (at[Database], data.database) ||
		!reader.Integer (*at[FloorInd], head.floorInd) || !reader.Integer (*at[Layer], layer) || !reader.Integer (*at[DrwIndex], head.drwIndex))
		return false;
	head.layer = layer;
	// Stamps the file leaves out read as 0, as in ElementFromJson.
	head.creaStamp = head.modiStamp = 0;
	if ((at[CreaStamp].has_value () && !reader.Integer (*at[CreaStamp], head.creaStamp)) ||
		(at[ModiStamp].has_value () && !reader.Integer (*at[ModiStamp], head.modiStamp)) ||
		!reader.OptionalGuid (at[GroupGuid], head.groupGuid) || !reader.OptionalGuid (at[HotlinkGuid], head.hotlinkGuid))
		return false;
	if (at[Record].has_value ()) {
		const RecordBinding* binding = FindRecordBinding (*type);
		// The caller hands in a zeroed element, so the fields not named in the file are zero. A
		// record for a type that has none is left to the tree to refuse.
		if (binding == nullptr || !reader.Fields (*binding->table, *at[Record], data.element.Record ()))
			return false;
	}
	if (at[Memo].has_value () && !ReadMemo (reader, *at[Memo], data.memo))
		return false;
	if (at[Locked].has_value ()) {
		if (!reader.Is (*at[Locked], Kind::Bool))
			return false;
		data.locked = reader.At (*at[Locked]).boolean;
	}
	return true;
}

std::optional<size_t> MarkerAt (const TokenReader& reader)
{
	std::optional<size_t> marker;
	// Token 0 is the item's own object. ReadElement has been through it before and refused a
	// second marker, so there is one at most.
	reader.Members (0, [&] (std::string_view name, size_t value) {
		if (name == "marker")
			marker = value;
		return true;
	});
	return marker;
}

}

// An empty answer does not mean that the item is wrong, only that it must be read through ToJson
// and ReadElementFileItem, which accept it or say what is the matter. What was read up to then is
// dropped.
std::optional<ElementFileItem> ReadElementFileItemStraight (const FileTokens& item)
{
	const TokenReader reader (item);
	std::optional<ElementFileItem> read (std::in_place, ElementFileItem { ElementData {}, std::nullopt, nullptr });
	if (!ReadElement (reader, 0, read->element))
		return std::nullopt;
	if (const std::optional<size_t> marker = MarkerAt (reader)) {
		ElementData data {};
		const ElementData& opening = read->element;
		// The same conditions as in ReadElementFileItem. A marker that fails them is not noted as
		// markerProblem here, because the tree reader will do that with its message.
		if (!ReadElement (reader, *marker, data) || !IsOpeningMarker (data) || data.element.object.owner != opening.element.header.guid ||
			data.element.header.guid != MarkerGuidOf (opening))
			return std::nullopt;
		read->marker = std::move (data);
	}
	return read;
}

// Gathers whatever reads as a guid anywhere in the item, keys included, without regard to its
// meaning. The result is added to guids and may hold repeats and the guids of databases or groups.
void CollectItemGuids (const FileTokens& item, std::vector<API_Guid>& guids)
{
	// 32 hex digits and 4 hyphens. The length sorts out most other texts before a guid is parsed.
	constexpr size_t GuidTextLength = 36;
	for (const FileToken& token : item.Tokens ()) {
		if ((token.kind != FileToken::Kind::String && token.kind != FileToken::Kind::Key) || token.length != GuidTextLength)
			continue;
		const GS::Guid guid (item.CText (token));
		if (!guid.IsNull ())
			guids.push_back (GSGuid2APIGuid (guid));
	}
}

}
