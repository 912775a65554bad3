// The preference tables' kinds, rows, lengths and editability and the domains' reference and
// angle sets in the project file (beside the tables' ids and circular rows that the MEP store
// writes), and their invariants.
#include "MEP/MEPPreferenceStore.hpp"

#include <array>
#include <charconv>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace acstub::model {

using ACAPI::MEP::PreferenceRowField;
using ACAPI::MEP::PreferenceTableKind;

// Keeps MEP preference tables and their reference and angle sets consistent, in memory and in the
// project file. A table's domain and kind text give its kind, the kind gives the key fields, and
// these drive row order, duplicate tests and the search for entries the sets lack. Saving and
// loading add the remaining fields to rows that already exist, while the sets are read and written
// whole. Loading checks the form of the values; order and cross references are left to
// CheckMEPPreferences, which collects messages instead of throwing. The assertion ties the length
// of the row arrays and of the file name list to the enum.
static_assert (MEPPreferenceRowFieldCount == static_cast<size_t> (PreferenceRowField::Count));

// Named, not anonymous: the folder's sources are compiled as one unit.
namespace PreferenceTableFile {}
using namespace PreferenceTableFile;

namespace PreferenceTableFile {

// The project file's names of the row fields, in PreferenceRowField order.
const char* const RowFieldFileNames[MEPPreferenceRowFieldCount] = {
	"referenceId", "angle", "mainAxisReferenceId", "branchAxisReferenceId", "branchAxisAngle", "beginReferenceId", "endReferenceId",
	"diameter", "wallThickness", "value", "radius", "mainAxisDiameter", "branchAxisDiameter", "length", "branchOffset",
	"connectionLength", "beginDiameter", "endDiameter"
};

// These two fields have members of their own in a row, so they have no part in numbers, and the
// save and load loops here pass over them.
bool StoredInRowHead (size_t field)
{
	return field == size_t (PreferenceRowField::ReferenceId) || field == size_t (PreferenceRowField::Diameter);
}

Json SetNameJson (const GS::UniString& name)
{
	return name.ToUTF8 ();
}

// Needs the final number of entries, so the ids or angles must be read first. Without a "defined"
// list every entry counts as defined; two flags for three entries throw.
std::vector<bool> ReadDefined (const Json& json, size_t count, const std::string& where)
{
	std::vector<bool> defined (count, true);
	if (auto it = json.find ("defined"); it != json.end ()) {
		if (!it->is_array () || it->size () != count)
			throw std::runtime_error (where + ".defined: expected one flag per entry");
		for (size_t i = 0; i < count; ++i)
			defined[i] = (*it)[i].get<bool> ();
	}
	return defined;
}

template <typename Set>
void ReadSetHead (const Json& json, const std::string& where, Set& set)
{
	// Being listed in the file is what makes a set exist, even with no entries. A missing name or
	// editable flag leaves the value the set already had.
	set.exists = true;
	if (auto it = json.find ("name"); it != json.end ())
		set.name = GS::UniString (ReadText (*it, where + ".name").c_str ());
	if (auto it = json.find ("editable"); it != json.end ())
		set.editable = it->get<bool> ();
}

// Strictly ascending: the search looks for a neighbour pair that does not rise, so 1, 2, 2 fails.
// An empty list or a single entry passes.
template <typename T>
bool Ascending (const std::vector<T>& values)
{
	return std::adjacent_find (values.begin (), values.end (), [] (const T& a, const T& b) { return !(a < b); }) == values.end ();
}

}

// The text alone does not settle the kind: "Circular" is PipeSegment in domain 1 and
// DuctCircularSegment in domain 0. A pair that does not fit, such as "Rectangular" in domain 1,
// gives none, so callers must test the result before using it.
std::optional<PreferenceTableKind> PreferenceTableKindOf (const MEPPreferenceTableData& table)
{
	const std::u16string& kind = table.kind.ToUtf16 ();
	const bool pipe = table.domain == 1;
	const bool duct = table.domain == 0;
	if (kind == u"Circular" && (pipe || duct))
		return pipe ? PreferenceTableKind::PipeSegment : PreferenceTableKind::DuctCircularSegment;
	if (kind == u"Rectangular" && duct)
		return PreferenceTableKind::DuctRectangularSegment;
	if (kind == u"Value" && table.domain == 2)
		return PreferenceTableKind::CableCarrierSegment;
	if (kind == u"Elbow" && (pipe || duct))
		return pipe ? PreferenceTableKind::PipeElbow : PreferenceTableKind::DuctElbow;
	if (kind == u"Branch" && (pipe || duct))
		return pipe ? PreferenceTableKind::PipeBranch : PreferenceTableKind::DuctBranch;
	if (kind == u"Transition" && (pipe || duct))
		return pipe ? PreferenceTableKind::PipeTransition : PreferenceTableKind::DuctTransition;
	return std::nullopt;
}

// The order of the fields is the sort order of the rows, as keys are compared from the first field
// on. Branch rows go by main axis id, then angle, then branch id, so changing the order here would
// make stored tables count as unsorted.
std::vector<PreferenceRowField> MEPPreferenceKeyFields (PreferenceTableKind kind)
{
	using F = PreferenceRowField;
	switch (kind) {
		case PreferenceTableKind::PipeSegment:
		case PreferenceTableKind::DuctCircularSegment: return { F::ReferenceId };
		case PreferenceTableKind::DuctRectangularSegment:
		case PreferenceTableKind::CableCarrierSegment: return { F::Value };
		case PreferenceTableKind::PipeElbow:
		case PreferenceTableKind::DuctElbow: return { F::ReferenceId, F::Angle };
		case PreferenceTableKind::PipeBranch:
		case PreferenceTableKind::DuctBranch: return { F::MainAxisReferenceId, F::BranchAxisAngle, F::BranchAxisReferenceId };
		case PreferenceTableKind::PipeTransition:
		case PreferenceTableKind::DuctTransition: return { F::BeginReferenceId, F::EndReferenceId };
	}
	return {};
}

// A missing key field counts as 0, so keys of one kind have the same length and can be compared.
// Elbow id 2 at angle 0.5 gives (2, 0.5), which sorts before (2, 0.8) and (3, 0.1).
std::vector<double> MEPPreferenceRowKey (PreferenceTableKind kind, const MEPPreferenceRowData& row)
{
	std::vector<double> key;
	for (PreferenceRowField field : MEPPreferenceKeyFields (kind))
		key.push_back (MEPPreferenceRowValue (row, field).value_or (0.0));
	return key;
}

// An emptied row still has its reference id, but its diameter and wall thickness read as none even
// if numbers are stored. Other fields come from numbers as they are.
std::optional<double> MEPPreferenceRowValue (const MEPPreferenceRowData& row, PreferenceRowField field)
{
	if (field == PreferenceRowField::ReferenceId)
		return double (row.referenceId);
	if (field == PreferenceRowField::Diameter)
		return row.empty ? std::nullopt : std::optional<double> (row.diameter);
	if (row.empty && field == PreferenceRowField::WallThickness)
		return std::nullopt;
	return row.numbers[size_t (field)];
}

void SetMEPPreferenceRowValue (MEPPreferenceRowData& row, PreferenceRowField field, double value)
{
	if (field == PreferenceRowField::ReferenceId)
		row.referenceId = static_cast<UInt32> (value);
	else if (field == PreferenceRowField::Diameter) {
		// Giving a diameter brings an emptied row back to use, and its wall thickness becomes
		// readable again with it. Setting the wall thickness alone does not.
		row.diameter = value;
		row.empty = false;
	} else
		row.numbers[size_t (field)] = value;
}

// The domain check also guards the array index. A pointer comes back even for a set that was never
// made, so callers must test exists as well as null.
const MEPReferenceSetData* FindReferenceSet (const MEPData& data, Int32 domain)
{
	return domain == 0 || domain == 1 ? &data.referenceSets[size_t (domain)] : nullptr;
}

const MEPAngleSetData* FindAngleSet (const MEPData& data, Int32 domain)
{
	return domain == 0 || domain == 1 ? &data.angleSets[size_t (domain)] : nullptr;
}

std::string MEPNumberText (double value)
{
	// The shortest form of a double needs at most 24 characters, so the buffer is large enough.
	// to_chars writes no terminator, hence the string is built from the written range.
	char text[32];
	const std::to_chars_result written = std::to_chars (text, text + sizeof text, value);
	return std::string (text, written.ptr);
}

bool IsReferenceIdField (PreferenceRowField field)
{
	return field == PreferenceRowField::ReferenceId || field == PreferenceRowField::MainAxisReferenceId ||
		   field == PreferenceRowField::BranchAxisReferenceId || field == PreferenceRowField::BeginReferenceId ||
		   field == PreferenceRowField::EndReferenceId;
}

bool IsKeyAngleField (PreferenceRowField field)
{
	return field == PreferenceRowField::Angle || field == PreferenceRowField::BranchAxisAngle;
}

std::optional<size_t> FindSetEntry (const MEPReferenceSetData& set, double id)
{
	// Tests the range before the conversion, since turning a double outside it into UInt32 is
	// undefined. The negated form also refuses NaN, and the floor test refuses 2.5, which would
	// otherwise be cut to 2 and could match that id.
	if (!(id >= 0.0 && id <= double (std::numeric_limits<UInt32>::max ())) || id != std::floor (id))
		return std::nullopt;
	// The binary search gives the first id not below the wanted one, so the equality test is still
	// needed: looking for 4 in 3, 5 stops at 5 and gives none. It relies on ascending ids.
	auto it = std::lower_bound (set.ids.begin (), set.ids.end (), UInt32 (id));
	return it != set.ids.end () && *it == UInt32 (id) ? std::optional<size_t> (size_t (it - set.ids.begin ())) : std::nullopt;
}

std::optional<size_t> FindSetEntry (const MEPAngleSetData& set, double angle)
{
	// Starts at the first angle within reach below the wanted one and stops once past the reach
	// above it. An angle off by 5e-10 from rounding is still found, one off by 2e-9 is not. If
	// several lie within reach, the lowest is taken.
	for (auto it = std::lower_bound (set.angles.begin (), set.angles.end (), angle - MEPAngleTolerance); it != set.angles.end () && *it < angle + MEPAngleTolerance; ++it)
		if (std::fabs (*it - angle) < MEPAngleTolerance)
			return size_t (it - set.angles.begin ());
	return std::nullopt;
}

std::optional<PreferenceRowField> KeyFieldTheSetsLack (const MEPData& data, const MEPPreferenceTableData& table, PreferenceTableKind kind, const MEPPreferenceRowData& row)
{
	const MEPReferenceSetData* ids = FindReferenceSet (data, table.domain);
	const MEPAngleSetData* angles = FindAngleSet (data, table.domain);
	for (PreferenceRowField field : MEPPreferenceKeyFields (kind)) {
		// A missing field is read as -1, not 0, because 0 could be an id of the set while
		// FindSetEntry accepts no negative id. A row without its reference id thus counts as
		// lacking.
		const double value = MEPPreferenceRowValue (row, field).value_or (-1.0);
		// A set that does not exist restricts nothing, so the row passes whatever id it names. Key
		// fields that are neither id nor angle match neither test, so value tables lack nothing.
		if (IsReferenceIdField (field) && ids != nullptr && ids->exists && !FindSetEntry (*ids, value).has_value ())
			return field;
		if (IsKeyAngleField (field) && angles != nullptr && angles->exists && !FindSetEntry (*angles, value).has_value ())
			return field;
	}
	return std::nullopt;
}

std::vector<API_Guid> MEPTablesNamedBy (const MEPObjectData& object)
{
	std::vector<API_Guid> tables;
	// Null guids mean no table and are skipped. The same table can be listed more than once when
	// an object names it in several places.
	const auto add = [&tables] (const API_Guid& table) {
		if (!IsNullGuid (table))
			tables.push_back (table);
	};
	add (object.preferenceTable);
	add (object.branchPreferenceTable);
	if (const std::optional<MEPRoutingParameterData>& stored = object.routingParameters) {
		// The elbow and transition tables are optional while the segment table is a plain guid, so
		// an absent one is turned into the null guid for add to drop.
		add (stored->elbow.table.value_or (APINULLGuid));
		add (stored->transition.table.value_or (APINULLGuid));
		add (stored->segment.table);
	}
	return tables;
}

std::vector<UInt32> MEPReferenceIdsNamedBy (const MEPObjectData& object)
{
	std::vector<UInt32> ids;
	if (object.referenceId.has_value ())
		ids.push_back (*object.referenceId);
	if (object.routingParameters.has_value () && object.routingParameters->segment.referenceId.has_value ())
		ids.push_back (*object.routingParameters->segment.referenceId);
	return ids;
}

void ForgetMEPPreferencesTheProjectLacks (const MEPData& data, MEPObjectData& object)
{
	const MEPReferenceSetData* set = FindReferenceSet (data, object.domain);
	// Clears a table the project does not have and reports whether it did. A guid that was null to
	// begin with gives false, so a size that stands without a table is not dropped on that
	// account.
	const auto forgetTable = [&data] (API_Guid& table) {
		const bool lacking = !IsNullGuid (table) && !data.tables.contains (table);
		if (lacking)
			table = APINULLGuid;
		return lacking;
	};
	// A size goes when its table was just forgotten, even if the set has the same id, or when an
	// existing set lacks it. Without a set, only the loss of the table removes it.
	const auto forgetSize = [&] (std::optional<UInt32>& id, bool tableForgotten) {
		if (id.has_value () && (tableForgotten || (set != nullptr && set->exists && !FindSetEntry (*set, double (*id)).has_value ())))
			id.reset ();
	};
	forgetTable (object.branchPreferenceTable);
	// The argument clears the table first and its result decides about the size. The branch table
	// above has no size that depends on it, so its result is not used.
	forgetSize (object.referenceId, forgetTable (object.preferenceTable));
	if (std::optional<MEPRoutingParameterData>& stored = object.routingParameters) {
		// These guids are optional, so a missing table resets the whole value to none instead of
		// leaving a null guid in it.
		for (std::optional<API_Guid>* table : { &stored->elbow.table, &stored->transition.table })
			if (table->has_value () && !data.tables.contains (**table))
				table->reset ();
		forgetSize (stored->segment.referenceId, forgetTable (stored->segment.table));
	}
}

// Call it after the entry has left the set, since rows are tested against the sets as they are
// now.
void DropRowsTheSetsLack (MEPData& data, Int32 domain)
{
	for (const API_Guid& guid : data.tableOrder) {
		const MEPPreferenceTableData& shared = *data.tables.at (guid);
		const std::optional<PreferenceTableKind> kind = PreferenceTableKindOf (shared);
		const auto lacking = [&] (const MEPPreferenceRowData& row) { return KeyFieldTheSetsLack (data, shared, *kind, row).has_value (); };
		// The order matters: lacking dereferences kind, so the test for a kind must come before
		// it. Tables that lose no row are skipped without being opened for editing.
		if (shared.domain != domain || !kind.has_value () || std::none_of (shared.rows.begin (), shared.rows.end (), lacking))
			continue;
		MEPPreferenceTableData& table = EditMEPTable (data, guid);
		// Erasing keeps the remaining rows in their order, so the table stays sorted by key. The
		// test reads the edited table from here on, not the shared one looked up before.
		table.rows.erase (std::remove_if (table.rows.begin (), table.rows.end (), [&] (const MEPPreferenceRowData& row) {
			return KeyFieldTheSetsLack (data, table, *kind, row).has_value ();
		}), table.rows.end ());
	}
}

void SaveMEPPreferenceTable (const MEPPreferenceTableData& table, Json& json)
{
	json["editable"] = table.editable;
	json["useIndividualSegmentLengths"] = table.useIndividualSegmentLengths;
	json["minimumSegmentationLength"] = table.minimumSegmentationLength;
	json["maximumSegmentationLength"] = table.maximumSegmentationLength;
	Json& rows = json["rows"];
	// Adds to the row objects the caller has already put in json, matched by position, so these
	// must be in the same order as table.rows. Rows without such an object are not written.
	for (size_t i = 0; i < table.rows.size () && i < rows.size (); ++i) {
		const MEPPreferenceRowData& row = table.rows[i];
		for (size_t field = 0; field < MEPPreferenceRowFieldCount; ++field)
			if (!StoredInRowHead (field) && row.numbers[field].has_value ())
				rows[i][RowFieldFileNames[field]] = *row.numbers[field];
		if (!row.description.IsEmpty ())
			rows[i]["description"] = row.description.ToUTF8 ();
		// Written only when true. On loading, a row without the key keeps the flag it already has.
		if (row.empty)
			rows[i]["empty"] = true;
	}
}

// Needs table.rows filled beforehand, because it adds to existing rows by position and creates
// none. Settings and fields missing from the file leave the table's present values.
void LoadMEPPreferenceTable (const Json& json, const std::string& where, MEPPreferenceTableData& table)
{
	if (auto it = json.find ("editable"); it != json.end ())
		table.editable = it->get<bool> ();
	if (auto it = json.find ("useIndividualSegmentLengths"); it != json.end ())
		table.useIndividualSegmentLengths = it->get<bool> ();
	if (auto it = json.find ("minimumSegmentationLength"); it != json.end ())
		table.minimumSegmentationLength = ReadNumber (*it, where + ".minimumSegmentationLength");
	if (auto it = json.find ("maximumSegmentationLength"); it != json.end ())
		table.maximumSegmentationLength = ReadNumber (*it, where + ".maximumSegmentationLength");
	auto rows = json.find ("rows");
	if (rows == json.end ())
		return;
	for (size_t i = 0; i < table.rows.size () && i < rows->size (); ++i) {
		const Json& row = (*rows)[i];
		const std::string at = where + ".rows[" + std::to_string (i) + "]";
		// Uses the same names and the same two exceptions as saving, so a number written by
		// SaveMEPPreferenceTable returns to the same slot.
		for (size_t field = 0; field < MEPPreferenceRowFieldCount; ++field)
			if (auto it = row.find (RowFieldFileNames[field]); !StoredInRowHead (field) && it != row.end ())
				table.rows[i].numbers[field] = ReadNumber (*it, at + "." + RowFieldFileNames[field]);
		if (auto it = row.find ("description"); it != row.end ())
			table.rows[i].description = GS::UniString (ReadText (*it, at + ".description").c_str ());
		if (auto it = row.find ("empty"); it != row.end ())
			table.rows[i].empty = it->get<bool> ();
	}
}

// Covers domains 0 and 1, the two that can have sets. Sets that do not exist are left out, and a
// list that would be empty is not written.
void SaveMEPPreferenceSets (const MEPData& data, Json& mep)
{
	Json referenceSets = Json::array ();
	Json angleSets = Json::array ();
	for (Int32 domain = 0; domain < 2; ++domain) {
		const MEPReferenceSetData& ids = data.referenceSets[size_t (domain)];
		if (ids.exists)
			referenceSets.push_back ({ { "domain", domain }, { "name", SetNameJson (ids.name) }, { "editable", ids.editable }, { "ids", ids.ids }, { "defined", ids.defined } });
		const MEPAngleSetData& angles = data.angleSets[size_t (domain)];
		if (angles.exists)
			angleSets.push_back ({ { "domain", domain }, { "name", SetNameJson (angles.name) }, { "editable", angles.editable }, { "angles", angles.angles }, { "defined", angles.defined } });
	}
	if (!referenceSets.empty ())
		mep["referenceSets"] = std::move (referenceSets);
	if (!angleSets.empty ())
		mep["angleSets"] = std::move (angleSets);
}

void LoadMEPPreferenceSets (const Json& mep, MEPData& data)
{
	// Throws before the number is used as an array index, so domain 2 or -1 in a file stops the
	// load with its place.
	const auto domainOf = [] (const Json& json, const std::string& where) {
		const Int32 domain = ReadIntegerValue<Int32> (Member (json, "domain", where), where + ".domain");
		if (domain != 0 && domain != 1)
			throw std::runtime_error (where + ".domain: only Ventilation (0) and Piping (1) have sets");
		return size_t (domain);
	};
	ForEachListed (mep, "referenceSets", [&] (const Json& json, const std::string& at) {
		const std::string where = "mep." + at;
		MEPReferenceSetData& set = data.referenceSets[domainOf (json, where)];
		ReadSetHead (json, where, set);
		// Ids are appended in file order and not sorted, so an unsorted list loads and is reported
		// by CheckMEPPreferences. The flags are read after them because their number must match.
		ForEachListed (json, "ids", [&] (const Json& id, const std::string& i) { set.ids.push_back (ReadIntegerValue<UInt32> (id, where + "." + i)); });
		set.defined = ReadDefined (json, set.ids.size (), where);
	});
	ForEachListed (mep, "angleSets", [&] (const Json& json, const std::string& at) {
		const std::string where = "mep." + at;
		MEPAngleSetData& set = data.angleSets[domainOf (json, where)];
		ReadSetHead (json, where, set);
		ForEachListed (json, "angles", [&] (const Json& angle, const std::string& i) { set.angles.push_back (ReadNumber (angle, where + "." + i)); });
		set.defined = ReadDefined (json, set.angles.size (), where);
	});
}

void CheckMEPPreferences (const MEPData& data, std::vector<std::string>& broken)
{
	for (Int32 domain = 0; domain < 2; ++domain) {
		const MEPReferenceSetData& ids = data.referenceSets[size_t (domain)];
		if (!Ascending (ids.ids) || ids.defined.size () != ids.ids.size ())
			broken.push_back ("mep: the reference set of domain " + std::to_string (domain) + " is not ascending with one flag per id");
		const MEPAngleSetData& angles = data.angleSets[size_t (domain)];
		if (!Ascending (angles.angles) || angles.defined.size () != angles.angles.size ())
			broken.push_back ("mep: the angle set of domain " + std::to_string (domain) + " is not ascending with one flag per angle");
	}
	// Runs after every step: the text of a table is made only for a broken one, and the rows are
	// compared as they are walked, so a step costs no allocation per table.
	using Key = std::array<double, 3>;
	// Three slots hold the longest key, that of a branch. Shorter keys leave the rest at 0 in both
	// rows, so comparing whole arrays gives the same result as comparing the used fields.
	const auto keyOf = [] (const std::vector<PreferenceRowField>& fields, const MEPPreferenceRowData& row) {
		Key key {};
		for (size_t i = 0; i < fields.size () && i < key.size (); ++i)
			key[i] = MEPPreferenceRowValue (row, fields[i]).value_or (0.0);
		return key;
	};
	// A table found sound stays so until it changes or the reference or angle sets do: only those are
	// checked again, so that a step does not check every table of the project.
	UInt64 setsKey = 1469598103934665603ull;
	// Folds one value into a running hash that wraps at 64 bits. The result depends on the order
	// of the values, so the sets must be walked in the same order each time.
	const auto mix = [&setsKey] (UInt64 value) { setsKey = (setsKey ^ value) * 1099511628211ull; };
	for (const MEPReferenceSetData& set : data.referenceSets) {
		mix (set.exists ? 1 : 2);
		// The size marks where one set ends: ids 1, 2 and then 3 would otherwise feed in the same
		// ids as 1 and then 2, 3.
		mix (set.ids.size ());
		for (UInt32 id : set.ids)
			mix (id);
	}
	for (const MEPAngleSetData& set : data.angleSets) {
		mix (set.exists ? 3 : 4);
		mix (set.angles.size ());
		for (double angle : set.angles) {
			// The bits are copied because converting the number would drop its fraction: 0.5 and
			// 0.7 would both become 0, and a change between them would go unnoticed.
			UInt64 bits = 0;
			std::memcpy (&bits, &angle, sizeof bits);
			mix (bits);
		}
	}
	// Makes the key odd, so it is never 0 and a table whose mark is 0 is always checked.
	setsKey |= 1;
	for (const auto& [guid, shared] : data.tables) {
		const MEPPreferenceTableData& table = *shared;
		// The mark vouches for the sets only. Code that changes a table must also leave its mark
		// different from the current key, or the changed rows are skipped here.
		if (table.checkedAgainst == setsKey)
			continue;
		const size_t brokenBefore = broken.size ();
		const auto name = [&guid] { return "MEP preference table " + GuidText (guid); };
		const std::optional<PreferenceTableKind> kind = PreferenceTableKindOf (table);
		// The checks below need the kind, so the table is left at this point. It gets no mark and
		// is reported again on the next run.
		if (!kind.has_value ()) {
			broken.push_back (name () + ": no table kind of its domain");
			continue;
		}
		// Written as a negated whole so that NaN fails too. Equal lengths are allowed, a minimum
		// of 0 is not.
		if (!(table.minimumSegmentationLength > 0.0 && table.minimumSegmentationLength <= table.maximumSegmentationLength))
			broken.push_back (name () + ": its segmentation lengths are not 0 < minimum <= maximum");
		const bool valueKind = *kind == PreferenceTableKind::DuctRectangularSegment || *kind == PreferenceTableKind::CableCarrierSegment;
		bool ordered = true;
		if (table.rows.size () > 1) {
			const std::vector<PreferenceRowField> fields = MEPPreferenceKeyFields (*kind);
			Key previous = keyOf (fields, table.rows[0]);
			for (size_t i = 1; i < table.rows.size () && ordered; ++i) {
				const Key current = keyOf (fields, table.rows[i]);
				// Equal neighbours are fine for value kinds, so 0.2, 0.2, 0.3 passes. For the
				// others a repeated key is an error, as a key must name one row.
				ordered = valueKind ? !(current < previous) : previous < current;
				previous = current;
			}
		}
		if (!ordered)
			broken.push_back (name () + ": its rows are not in key order");
		const bool circular = *kind == PreferenceTableKind::PipeSegment || *kind == PreferenceTableKind::DuctCircularSegment;
		if (const MEPReferenceSetData* set = FindReferenceSet (data, table.domain); circular && set != nullptr && set->exists) {
			// Both lists ascend when sound, so row i must have id i of the set. The sizes are
			// compared first, which keeps the index within set->ids.
			bool onePerId = table.rows.size () == set->ids.size ();
			for (size_t i = 0; i < table.rows.size () && onePerId; ++i)
				onePerId = table.rows[i].referenceId == set->ids[i];
			if (!onePerId)
				broken.push_back (name () + ": its rows are not one per reference id of the domain's set");
		}
		// Circular tables were compared with the set above and value tables name no entries, which
		// leaves the fittings. Only the first offending row of a table is reported.
		for (size_t i = 0; i < table.rows.size () && !circular && !valueKind; ++i) {
			const std::optional<PreferenceRowField> lacking = KeyFieldTheSetsLack (data, table, *kind, table.rows[i]);
			if (!lacking.has_value ())
				continue;
			const double value = MEPPreferenceRowValue (table.rows[i], *lacking).value_or (0.0);
			const std::string what = IsKeyAngleField (*lacking) ? "angle " + MEPNumberText (value) : "reference id " + MEPNumberText (value);
			broken.push_back (name () + ": row " + std::to_string (i) + " names the " + what + " that its domain's set lacks");
			break;
		}
		// Compared with the count at the start of this table, since broken may already hold
		// messages about others. The mark can be set through a const table, so it must be a
		// mutable field.
		if (broken.size () == brokenBefore)
			table.checkedAgainst = setsKey;
	}
}

}
