// Memo parts in the project file: every list whole, index 0 included, so that a file gives back
// exactly the memo it was written from.
#include "Core/FixedText.hpp"
#include "Elements/MemoFile.hpp"
#include "Library/StoredAddParFile.hpp"
#include "Records/RecordFields.hpp"

#include <cstring>
#include <stdexcept>

namespace acstub::model {

namespace {

// Gives a JSON array, so a point (1.5, 2) is written as two numbers in the order x, y without
// field names.
Json Numbers (std::initializer_list<double> values) { return Json (values); }

// One overload for each entry type a memo list can hold; the Row template picks by the entry's
// type. Each needs a matching EntryFromJson that reads the same shape.
Json EntryToJson (const API_Coord& c) { return Numbers ({ c.x, c.y }); }
Json EntryToJson (const API_Coord3D& c) { return Numbers ({ c.x, c.y, c.z }); }
Json EntryToJson (const API_PolyArc& arc) { return Json::array ({ arc.begIndex, arc.endIndex, arc.arcAngle }); }
Json EntryToJson (Int32 value) { return value; }
Json EntryToJson (UInt32 value) { return value; }
Json EntryToJson (double value) { return value; }
Json EntryToJson (API_AttributeIndex value) { return value.ToInt32_Deprecated (); }
// Records go through a field table, and the reader uses the same table, so a field added there is
// both written and read.
Json EntryToJson (const API_Beam_Hole& hole) { return FieldsToJson (BeamHoleFields (), &hole); }
Json EntryToJson (const API_ColumnSegmentType& segment) { return FieldsToJson (ColumnSegmentFields (), &segment); }
Json EntryToJson (const API_BeamSegmentType& segment) { return FieldsToJson (BeamSegmentFields (), &segment); }
Json EntryToJson (const API_CWSegmentType& segment) { return FieldsToJson (CWSegmentFields (), &segment); }
Json EntryToJson (const API_CWFrameType& frame) { return FieldsToJson (CWFrameFields (), &frame); }
Json EntryToJson (const API_CWPanelType& panel) { return FieldsToJson (CWPanelFields (), &panel); }
Json EntryToJson (const API_RailingSegmentType& segment) { return FieldsToJson (RailingSegmentFields (), &segment); }
Json EntryToJson (const API_SectionSegment& segment) { return FieldsToJson (SectionSegmentFields (), &segment); }
Json EntryToJson (const API_DimElem& dimElem) { return FieldsToJson (DimElemFields (), &dimElem); }
// An unset entry is null.
Json EntryToJson (const APIOptional<API_AttributeIndex>& value)
{
	return value.HasValue () ? Json (value.Get ().ToInt32_Deprecated ()) : Json ();
}

// The type is written along with the value because the reader needs it to tell whether "value" is
// text or a number.
Json EntryToJson (const StoredAddPar& par)
{
	// The length is bounded by the array, so a name that fills it without a terminator is not read
	// past its end.
	Json json = { { "typeID", par.typeID }, { "index", par.index }, { "name", std::string (par.name, strnlen (par.name, sizeof (par.name))) } };
	json["description"] = GS::UniString (std::u16string (par.uDescname)).ToUTF8 ();
	json["dim1"] = par.dim1;
	json["dim2"] = par.dim2;
	if (par.typeID == APIParT_CString || par.typeID == APIParT_Title)
		json["value"] = GS::UniString (std::u16string (par.value.uStr)).ToUTF8 ();
	else
		json["value"] = par.value.real;
	AddParExtrasToJson (par, json);
	return json;
}

// Fills n doubles in a row from target. Callers pass the address of x and rely on y and z
// following it directly. The length must match exactly: [1, 2, 3] is refused for a plan point,
// which wants two.
void Doubles (const Json& json, const std::string& where, double* target, size_t n)
{
	if (!json.is_array () || json.size () != n)
		throw std::runtime_error (where + ": expected " + std::to_string (n) + " numbers");
	for (size_t i = 0; i < n; ++i)
		target[i] = ReadNumber (json[i], where);
}

void EntryFromJson (const Json& json, const std::string& where, API_Coord& c) { Doubles (json, where, &c.x, 2); }
void EntryFromJson (const Json& json, const std::string& where, API_Coord3D& c) { Doubles (json, where, &c.x, 3); }
void EntryFromJson (const Json& json, const std::string& where, Int32& value) { value = ReadIntegerValue<Int32> (json, where); }
void EntryFromJson (const Json& json, const std::string& where, UInt32& value) { value = ReadIntegerValue<UInt32> (json, where); }
void EntryFromJson (const Json& json, const std::string& where, double& value) { value = ReadNumber (json, where); }
void EntryFromJson (const Json& json, const std::string& where, API_AttributeIndex& value) { value = ReadIntegerValue<Int32> (json, where); }
void EntryFromJson (const Json& json, const std::string& where, API_Beam_Hole& hole) { FieldsFromJson (BeamHoleFields (), &hole, json, where); }
void EntryFromJson (const Json& json, const std::string& where, API_ColumnSegmentType& s) { FieldsFromJson (ColumnSegmentFields (), &s, json, where); }
void EntryFromJson (const Json& json, const std::string& where, API_BeamSegmentType& s) { FieldsFromJson (BeamSegmentFields (), &s, json, where); }
void EntryFromJson (const Json& json, const std::string& where, API_CWSegmentType& s) { FieldsFromJson (CWSegmentFields (), &s, json, where); }
void EntryFromJson (const Json& json, const std::string& where, API_CWFrameType& f) { FieldsFromJson (CWFrameFields (), &f, json, where); }
void EntryFromJson (const Json& json, const std::string& where, API_CWPanelType& p) { FieldsFromJson (CWPanelFields (), &p, json, where); }
void EntryFromJson (const Json& json, const std::string& where, API_RailingSegmentType& s) { FieldsFromJson (RailingSegmentFields (), &s, json, where); }
void EntryFromJson (const Json& json, const std::string& where, API_SectionSegment& s) { FieldsFromJson (SectionSegmentFields (), &s, json, where); }
void EntryFromJson (const Json& json, const std::string& where, API_DimElem& d) { FieldsFromJson (DimElemFields (), &d, json, where); }

// Null reads back as an unset entry, which keeps it distinct from an entry set to index 0.
void EntryFromJson (const Json& json, const std::string& where, APIOptional<API_AttributeIndex>& value)
{
	if (json.is_null ())
		value = APIOptional<API_AttributeIndex> ();
	else
		value = API_AttributeIndex (ReadIntegerValue<Int32> (json, where));
}

// The order is fixed by position, as EntryToJson writes it: [1, 2, 0.5] is an arc from index 1 to
// index 2 with the angle 0.5.
void EntryFromJson (const Json& json, const std::string& where, API_PolyArc& arc)
{
	if (!json.is_array () || json.size () != 3)
		throw std::runtime_error (where + ": expected [begIndex, endIndex, arcAngle]");
	arc.begIndex = ReadIntegerValue<Int32> (json[0], where);
	arc.endIndex = ReadIntegerValue<Int32> (json[1], where);
	arc.arcAngle = ReadNumber (json[2], where);
}

// Every member read here is required under the name EntryToJson gives it, and errors name the
// member, as in "params[3].dim1" after the place passed in.
void EntryFromJson (const Json& json, const std::string& where, StoredAddPar& par)
{
	// The type comes first, since it decides below which member of the value is filled.
	par.typeID = static_cast<API_AddParID> (ReadIntegerValue<Int32> (Member (json, "typeID", where), where + ".typeID"));
	par.index = ReadIntegerValue<short> (Member (json, "index", where), where + ".index");
	const std::string name = ReadText (Member (json, "name", where), where + ".name");
	// At most one byte less than the array is copied and no terminator is written, so par must
	// start zeroed; the Row reader hands over entries just value-initialized by resize.
	std::memcpy (par.name, name.data (), std::min (name.size (), sizeof (par.name) - 1));
	CopyToFixedText (par.uDescname, GS::UniString (ReadText (Member (json, "description", where), where + ".description")));
	par.dim1 = ReadIntegerValue<Int32> (Member (json, "dim1", where), where + ".dim1");
	par.dim2 = ReadIntegerValue<Int32> (Member (json, "dim2", where), where + ".dim2");
	const Json& value = Member (json, "value", where);
	if (par.typeID == APIParT_CString || par.typeID == APIParT_Title)
		CopyToFixedText (par.value.uStr, GS::UniString (ReadText (value, where + ".value")));
	else
		par.value.real = ReadNumber (value, where + ".value");
	AddParExtrasFromJson (json, where, par);
}

// Ties one memo list to its key in the file, with the functions that write and read it. Plain
// function pointers suffice because the lambdas behind them capture nothing; that is also why the
// key is passed to write as an argument.
struct PartRow {
	const char* name;
	void (*write) (const ElementMemoData&, Json&, const char*);
	void (*read) (const Json&, ElementMemoData&, const std::string&);
};

// Makes the table row for one list, given as a pointer to member, so one body serves every entry
// type. The entry overloads must be declared above it: for plain types such as Int32 or double,
// later ones would not be found. Inside it, Member is the template parameter and hides the
// function of that name.
template <auto Member>
constexpr PartRow Row (const char* name)
{
	return {
		name,
		[] (const ElementMemoData& memo, Json& json, const char* key) {
			// An absent list writes no key, while an empty one writes []. Reading keeps the two
			// apart: no key leaves the part unset, [] sets it to an empty list.
			if (!(memo.*Member).has_value ())
				return;
			Json entries = Json::array ();
			for (const auto& entry : *(memo.*Member))
				entries.push_back (EntryToJson (entry));
			json[key] = std::move (entries);
		},
		[] (const Json& json, ElementMemoData& memo, const std::string& where) {
			if (!json.is_array ())
				throw std::runtime_error (where + ": expected a list");
			// The list is made even when the array is empty, and it gets its full size first so
			// that each entry is read in place.
			auto& part = (memo.*Member).emplace ();
			part.resize (json.size ());
			// The index goes into the place text, so a bad third point is reported at "coords[2]".
			for (size_t i = 0; i < json.size (); ++i)
				EntryFromJson (json[i], where + "[" + std::to_string (i) + "]", part[i]);
		},
	};
}

using D = ElementMemoData;

// The names are the keys in project files: after a rename, files with the old key are refused by
// MemoFromJson. A new list part needs a row here and, for a new entry type, both entry overloads.
// Parts that are not plain lists are handled in MemoToJson and MemoFromJson themselves.
const PartRow PartRows[] = {
	Row<&D::coords> ("coords"),
	Row<&D::pends> ("pends"),
	Row<&D::parcs> ("parcs"),
	Row<&D::vertexIDs> ("vertexIDs"),
	Row<&D::edgeIDs> ("edgeIDs"),
	Row<&D::contourIDs> ("contourIDs"),
	Row<&D::meshPolyZ> ("meshPolyZ"),
	Row<&D::meshLevelCoords> ("meshLevelCoords"),
	Row<&D::meshLevelEnds> ("meshLevelEnds"),
	Row<&D::params> ("params"),
	Row<&D::beamHoles> ("beamHoles"),
	Row<&D::sideMaterials> ("sideMaterials"),
	Row<&D::pivotPolyCoords> ("pivotPolyCoords"),
	Row<&D::pivotPolyEnds> ("pivotPolyEnds"),
	Row<&D::columnSegments> ("columnSegments"),
	Row<&D::beamSegments> ("beamSegments"),
	Row<&D::textLineStarts> ("textLineStarts"),
	Row<&D::cWallSegments> ("cWallSegments"),
	Row<&D::cWallFrames> ("cWallFrames"),
	Row<&D::cWallPanels> ("cWallPanels"),
	Row<&D::sectionSegmentMainCoords> ("sectionSegmentMainCoords"),
	Row<&D::sectionSegmentDepthCoords> ("sectionSegmentDepthCoords"),
	Row<&D::railingSegments> ("railingSegments"),
	Row<&D::intElevSegments> ("intElevSegments"),
	Row<&D::dimElems> ("dimElems"),
	Row<&D::morphMaterialMapTable> ("morphMaterialMapTable"),
	Row<&D::shellProfileCoords> ("shellProfileCoords"),
	Row<&D::shellProfileEnds> ("shellProfileEnds"),
	Row<&D::shellProfileArcs> ("shellProfileArcs"),
};

}

// Writes only the parts that are set, so a memo with none of them gives an object without their
// keys.
Json MemoToJson (const ElementMemoData& memo)
{
	Json json = Json::object ();
	for (const PartRow& row : PartRows)
		row.write (memo, json, row.name);
	if (memo.textContent.has_value ())
		json["textContent"] = memo.textContent->ToUTF8 ();
	if (memo.elemInfoString.has_value ())
		json["elemInfoString"] = memo.elemInfoString->ToUTF8 ();
	ObjectPartsToJson (memo, json);
	return json;
}

// Goes by the keys found, in whatever order they come; a part without a key stays unset. Any
// malformed part throws, and no partly read memo is returned.
ElementMemoData MemoFromJson (const Json& json, const std::string& where)
{
	if (!json.is_object ())
		throw std::runtime_error (where + ": expected an object");
	ElementMemoData memo;
	for (const auto& [name, value] : json.items ()) {
		const std::string place = where + "." + name;
		// The two texts are tried first, then the object parts, then the table. ObjectPartFromJson
		// reads the value itself when it answers true, which is why its branch is empty.
		if (name == "textContent") {
			memo.textContent = GS::UniString (ReadText (value, place));
		} else if (name == "elemInfoString") {
			memo.elemInfoString = GS::UniString (ReadText (value, place));
		} else if (ObjectPartFromJson (name, value, memo, place)) {
		} else {
			const PartRow* row = nullptr;
			for (const PartRow& candidate : PartRows)
				if (name == candidate.name)
					row = &candidate;
			// An unknown name stops the reading instead of being skipped, since a skipped part
			// would be missing from the memo without notice.
			if (row == nullptr)
				throw std::runtime_error (where + ": no memo part \"" + name + "\"");
			row->read (value, memo, place);
		}
	}
	return memo;
}

}
