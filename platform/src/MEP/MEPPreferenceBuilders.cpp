// The stand-in's own preference table builders (StandIn/MEPPreferences.hpp).
#include "StandIn/MEPPreferences.hpp"

#include "MEP/MEPPreferenceStore.hpp"

#include <algorithm>
#include <stdexcept>

namespace acstub {

using namespace model;
using ACAPI::MEP::PreferenceTableKind;

// Named, not anonymous: the folder's sources are compiled as one unit.
namespace PreferenceTableBuilders {}
using namespace PreferenceTableBuilders;

namespace PreferenceTableBuilders {

// Builds preference tables, reference sets and angle sets straight into the session's project,
// throwing std::invalid_argument for input that breaks their rules. A table's kind becomes a
// domain number and a kind text, its rows are sorted by key, and they are then checked against the
// sets its domain has at that moment. Sets should therefore be made before the tables that name
// their entries. Each builder holds the session lock while it reads or changes the project.
const char* KindText (PreferenceTableKind kind)
{
	switch (kind) {
		case PreferenceTableKind::PipeSegment:
		case PreferenceTableKind::DuctCircularSegment: return "Circular";
		case PreferenceTableKind::DuctRectangularSegment: return "Rectangular";
		case PreferenceTableKind::CableCarrierSegment: return "Value";
		case PreferenceTableKind::PipeElbow:
		case PreferenceTableKind::DuctElbow: return "Elbow";
		case PreferenceTableKind::PipeBranch:
		case PreferenceTableKind::DuctBranch: return "Branch";
		default: return "Transition";
	}
}

// Together with KindText this is undone by PreferenceTableKindOf: PipeElbow is stored as domain 1
// and "Elbow" and read back from that pair. The default covers the four duct kinds.
Int32 DomainOf (PreferenceTableKind kind)
{
	switch (kind) {
		case PreferenceTableKind::PipeSegment:
		case PreferenceTableKind::PipeElbow:
		case PreferenceTableKind::PipeBranch:
		case PreferenceTableKind::PipeTransition: return 1;
		case PreferenceTableKind::CableCarrierSegment: return 2;
		default: return 0;
	}
}

}

API_Guid AddMEPPreferenceTableOfKind (const MEPPreferenceTableSpec& spec)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	MEPPreferenceTableData table;
	table.guid = NewGuid ();
	table.domain = DomainOf (spec.kind);
	table.kind = KindText (spec.kind);
	table.name = spec.name;
	table.editable = spec.editable;
	table.useIndividualSegmentLengths = spec.useIndividualSegmentLengths;
	table.minimumSegmentationLength = spec.minimumSegmentationLength;
	table.maximumSegmentationLength = spec.maximumSegmentationLength;
	for (const MEPPreferenceRowSpec& rowSpec : spec.rows) {
		MEPPreferenceRowData row;
		for (const auto& [field, value] : rowSpec.values)
			SetMEPPreferenceRowValue (row, field, value);
		row.description = rowSpec.description;
		table.rows.push_back (std::move (row));
	}
	// Callers may give rows in any order, but the stored ones must be in key order. The sort is
	// stable because value kinds may repeat a key, and such rows then keep the order they were
	// given in.
	std::stable_sort (table.rows.begin (), table.rows.end (), [&] (const MEPPreferenceRowData& a, const MEPPreferenceRowData& b) {
		return MEPPreferenceRowKey (spec.kind, a) < MEPPreferenceRowKey (spec.kind, b);
	});
	const bool valueKind = spec.kind == PreferenceTableKind::DuctRectangularSegment || spec.kind == PreferenceTableKind::CableCarrierSegment;
	// Sorting has put equal keys side by side, so comparing neighbours finds every duplicate.
	// Value kinds are left out, since two of their rows may share a value.
	for (size_t i = 1; i < table.rows.size () && !valueKind; ++i)
		if (MEPPreferenceRowKey (spec.kind, table.rows[i - 1]) == MEPPreferenceRowKey (spec.kind, table.rows[i]))
			throw std::invalid_argument ("two rows of the table have one key");
	MEPData& data = EditMEP (session.project);
	// The rows are sorted by reference id by now, so the lists can be compared whole: with a set
	// of 1, 2, 3, rows for 1 and 3 are refused, and so is an extra row for 4. Without an existing
	// set the ids are free.
	if (const MEPReferenceSetData* set = FindReferenceSet (data, table.domain); table.kind == "Circular" && set != nullptr && set->exists) {
		std::vector<UInt32> ids;
		for (const MEPPreferenceRowData& row : table.rows)
			ids.push_back (row.referenceId);
		if (ids != set->ids)
			throw std::invalid_argument ("a circular table needs one row per reference id of its domain's set");
	}
	// Only fitting tables can fail here: the key of a value table is neither a reference id nor an
	// angle.
	for (const MEPPreferenceRowData& row : table.rows)
		if (table.kind != "Circular" && KeyFieldTheSetsLack (data, table, spec.kind, row).has_value ())
			throw std::invalid_argument ("a row names a reference id or an angle its domain's set lacks");
	// Copied out because table is moved from below. The table joins the project only here, after
	// the checks, so a refused one leaves no entry in tables or tableOrder.
	const API_Guid guid = table.guid;
	data.tableOrder.push_back (guid);
	data.tables.emplace (guid, std::make_shared<const MEPPreferenceTableData> (std::move (table)));
	return guid;
}

void SetMEPReferenceSet (ACAPI::MEP::Domain domain, const GS::UniString& name, const std::vector<std::pair<UInt32, bool>>& ids, bool editable)
{
	if (domain == ACAPI::MEP::Domain::CableCarrier)
		throw std::invalid_argument ("CableCarrier has no reference set");
	// Sorting the pairs keeps each flag with its id: (3, true), (1, false) becomes ids 1, 3 with
	// flags false, true. FindSetEntry needs this order for its binary search.
	std::vector<std::pair<UInt32, bool>> sorted = ids;
	std::sort (sorted.begin (), sorted.end ());
	Session& session = TheSession ();
	Lock lock (session.mutex);
	MEPReferenceSetData& set = EditMEP (session.project).referenceSets[size_t (domain)];
	// Starts from an empty set, so a second call replaces the earlier ids and flags instead of
	// adding to them.
	set = MEPReferenceSetData {};
	set.exists = true;
	set.name = name;
	set.editable = editable;
	for (const auto& [id, defined] : sorted) {
		set.ids.push_back (id);
		set.defined.push_back (defined);
	}
}

void SetMEPAngleSet (ACAPI::MEP::Domain domain, const GS::UniString& name, const std::vector<std::pair<double, bool>>& angles, bool editable)
{
	if (domain == ACAPI::MEP::Domain::CableCarrier)
		throw std::invalid_argument ("CableCarrier has no angle set");
	// Sorted as pairs for the same reason as the reference ids: the look-up by angle also starts
	// with a binary search.
	std::vector<std::pair<double, bool>> sorted = angles;
	std::sort (sorted.begin (), sorted.end ());
	Session& session = TheSession ();
	Lock lock (session.mutex);
	MEPAngleSetData& set = EditMEP (session.project).angleSets[size_t (domain)];
	set = MEPAngleSetData {};
	set.exists = true;
	set.name = name;
	set.editable = editable;
	for (const auto& [angle, defined] : sorted) {
		set.angles.push_back (angle);
		set.defined.push_back (defined);
	}
}

void SetMEPPreferenceTableEditable (const API_Guid& table, bool editable)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// Looked up first, so that an unknown guid ends in an exception before the project is opened
	// for editing.
	if (FindMEPPreferenceTable (session.project, table) == nullptr)
		throw std::invalid_argument ("no preference table has this guid");
	EditMEPTable (EditMEP (session.project), table).editable = editable;
}

}
