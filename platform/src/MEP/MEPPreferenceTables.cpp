// ACAPI::MEP's preference tables, containers and sets over the MEP store. Reads take the live
// model; every setter changes it at once, inside the caller's undoable scope, and is logged under
// its kind's qualified name with the table's guid (row calls: the guid and the row's index or key),
// which is also what faults are injected by.
#include "ACAPI/MEPPreferenceTables.hpp"

#include "MEP/MEPPreferenceStore.hpp"
#include "ObjectAPI/ObjectAPIState.hpp"

#include "ACAPI/APIErrors.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ACAPI::MEP {

using namespace acstub::model;
using acstub::objectapi::MakeError;
using acstub::objectapi::ObjectCall;

// Named, not anonymous: the folder's sources are compiled as one unit.
namespace PreferenceTableCalls {}
using namespace PreferenceTableCalls;

namespace PreferenceTableCalls {

// Indexed by the number of the PreferenceTableKind, so the order must follow that enum. A kind
// added in the middle of the enum needs its name at the same place, or calls are logged under
// another class.
const char* const TableKindClassNames[] = {
	"PipeSegmentPreferenceTable", "DuctCircularSegmentPreferenceTable", "DuctRectangularSegmentPreferenceTable",
	"CableCarrierSegmentPreferenceTable", "PipeElbowPreferenceTable", "DuctElbowPreferenceTable", "PipeBranchPreferenceTable",
	"DuctBranchPreferenceTable", "PipeTransitionPreferenceTable", "DuctTransitionPreferenceTable"
};

// Indexed by the number of the Domain: 0, 1 and 2 in this order. CheckDomainCall's upper bound of
// 2 belongs to the length of this list, and the two have to grow together.
const char* const DomainNames[] = { "Ventilation", "Piping", "CableCarrier" };

std::string TableCallName (PreferenceTableKind kind, const char* method, bool modifier)
{
	// For PipeElbow, "SetRadius" and modifier true this gives
	// ACAPI::MEP::PipeElbowPreferenceTable::Modifier::SetRadius; with false the Modifier part is
	// left out.
	return std::string ("ACAPI::MEP::") + TableKindClassNames[size_t (kind)] + (modifier ? "::Modifier::" : "::") + method;
}

std::string NumberText (double value)
{
	// 17 significant digits are enough to tell any two doubles apart, so keys in the log stay
	// distinct, at the price of texts such as 0.10000000000000001 for 0.1. Sign, point and
	// exponent bring the longest text to 24 characters, which fits the buffer with its ending
	// null.
	char text[32];
	std::snprintf (text, sizeof text, "%.17g", value);
	return text;
}

std::string RowKey (const UniqueID& id, UInt32 index)
{
	// Table guid, a space and the index, for example the guid followed by 3. The index is not
	// checked here, so calls for rows that do not exist are logged as well.
	return GuidText (id.GetAPIGuid ()) + " " + std::to_string (index);
}

std::string RowKey (const UniqueID& id, const PreferenceRowKeyFields& key)
{
	// A key is logged as its bare values in brackets, in the order KeyFields gives them: reference
	// id 2 with angle 1.5 reads [2, 1.5]. The brackets tell it from an index.
	std::string text = GuidText (id.GetAPIGuid ()) + " [";
	for (size_t i = 0; i < key.size (); ++i)
		text += (i > 0 ? ", " : "") + NumberText (key[i].second);
	return text + "]";
}

PreferenceTableContainerKind ContainerKindOf (PreferenceTableKind kind)
{
	// The four segment kinds share the default. A new kind that is not a segment needs its own
	// case, or it would be listed and deleted through segment containers.
	switch (kind) {
		case PreferenceTableKind::PipeElbow:
		case PreferenceTableKind::DuctElbow: return PreferenceTableContainerKind::Elbow;
		case PreferenceTableKind::PipeBranch:
		case PreferenceTableKind::DuctBranch: return PreferenceTableContainerKind::Branch;
		case PreferenceTableKind::PipeTransition:
		case PreferenceTableKind::DuctTransition: return PreferenceTableContainerKind::Transition;
		default: return PreferenceTableContainerKind::Segment;
	}
}

bool IsValueKind (PreferenceTableKind kind)
{
	// The kinds whose rows are sorted by their value and have no key, so that rows are reached by
	// index alone.
	return kind == PreferenceTableKind::DuctRectangularSegment || kind == PreferenceTableKind::CableCarrierSegment;
}

bool IsCircularKind (PreferenceTableKind kind)
{
	// The kinds whose rows stand for the reference ids of the domain. That is why their rows can
	// be emptied but neither added nor deleted one by one.
	return kind == PreferenceTableKind::PipeSegment || kind == PreferenceTableKind::DuctCircularSegment;
}

// The value fields a new keyed row starts with (at 0), so that it reads as a row at once.
std::vector<PreferenceRowField> ValueFieldsOf (PreferenceTableKind kind)
{
	using F = PreferenceRowField;
	// Segment kinds get an empty list. AddKeyedRow refuses them before it asks, so the default is
	// not reached from there.
	switch (kind) {
		case PreferenceTableKind::PipeElbow:
		case PreferenceTableKind::DuctElbow: return { F::Diameter, F::Radius };
		case PreferenceTableKind::PipeBranch:
		case PreferenceTableKind::DuctBranch: return { F::MainAxisDiameter, F::BranchAxisDiameter, F::Length, F::BranchOffset, F::ConnectionLength };
		case PreferenceTableKind::PipeTransition: return { F::BeginDiameter, F::EndDiameter, F::Length };
		case PreferenceTableKind::DuctTransition: return { F::BeginDiameter, F::EndDiameter, F::Angle };
		default: return {};
	}
}

// The stored table of this add-on's id, when it is of the kind.
const MEPPreferenceTableData* FindTableOfKind (const ProjectState& project, const UniqueID& id, PreferenceTableKind kind)
{
	// A token that is not valid gives the same null as a missing table or one of another kind.
	// Callers therefore answer all three with the one APIERR_BADID of TableGone.
	if (!acstub::objectapi::IsValidToken (id.GetToken ()))
		return nullptr;
	// The pointer leads into the session's project, so the caller must hold the session lock for
	// as long as it uses the result.
	const MEPPreferenceTableData* table = FindMEPPreferenceTable (project, id.GetAPIGuid ());
	return table != nullptr && PreferenceTableKindOf (*table) == kind ? table : nullptr;
}

Error TableGone ()
{
	return MakeError (APIERR_BADID, "No preference table of this kind has this id.");
}

// The row of the key, by binary search over the rows in key order.
std::optional<size_t> FindRowByKey (const MEPPreferenceTableData& table, PreferenceTableKind kind, const PreferenceRowKeyFields& key)
{
	// The key's values without their field names, because std::vector compares element by element
	// and the first difference decides.
	std::vector<double> wanted;
	for (const auto& [field, value] : key)
		wanted.push_back (value);
	// The kind's key order is the order KeyFields gives, so the rows compare field by field.
	auto it = std::lower_bound (table.rows.begin (), table.rows.end (), wanted, [&] (const MEPPreferenceRowData& row, const std::vector<double>& k) {
		// With row keys [1, 0.5], [1, 1.5], [2, 0.5] and [1, 1.5] wanted, only the first row
		// compares less, so the search stops at index 1. Rows out of key order would make it miss
		// rows that are there.
		return MEPPreferenceRowKey (kind, row) < k;
	});
	// The search stops at the first row that is not less, which may have a greater key: [1, 1.0]
	// would land on [1, 1.5]. The comparison for equality turns such a near miss into no row.
	if (it == table.rows.end () || MEPPreferenceRowKey (kind, *it) != wanted)
		return std::nullopt;
	return size_t (it - table.rows.begin ());
}

Error NoRowOfKey ()
{
	// A missing key is a bad parameter, while a missing index has its own code, so callers can
	// tell the two ways of addressing apart.
	return MakeError (APIERR_BADPARS, "The preference table has no row of this key.");
}

Error NoRowAt ()
{
	return MakeError (APIERR_BADINDEX, "The preference table has no row at this index.");
}

Error NoValue ()
{
	// For a row that was found but lacks the field asked for, or that is still empty when its wall
	// thickness is set.
	return MakeError (APIERR_BADVALUE, "The row has no value there.");
}

bool IsDefinedId (const MEPData& data, Int32 domain, double id)
{
	// A domain without a reference set accepts every id, since there is nothing to check against.
	// With a set, the id has to be in it and also be flagged as defined.
	const MEPReferenceSetData* set = FindReferenceSet (data, domain);
	if (set == nullptr || !set->exists)
		return true;
	// The position found among the entries also picks the flag, so the flags must stay parallel to
	// the entries; the Delete of a set erases from both for this reason.
	const std::optional<size_t> at = FindSetEntry (*set, id);
	return at.has_value () && set->defined[*at];
}

bool IsDefinedAngle (const MEPData& data, Int32 domain, double angle)
{
	// The same rule for angles: no set means any angle passes, and an angle in the set still fails
	// when its flag is off.
	const MEPAngleSetData* set = FindAngleSet (data, domain);
	if (set == nullptr || !set->exists)
		return true;
	const std::optional<size_t> at = FindSetEntry (*set, angle);
	return at.has_value () && set->defined[*at];
}

// Why a row of this key could never be valid: a reference id or an angle its domain does not define.
std::optional<Error> CheckKeyDefined (const MEPData& data, Int32 domain, const PreferenceRowKeyFields& key)
{
	// The parts are checked in key order and the first undefined one is reported. For an elbow key
	// with both parts undefined the message therefore names the reference id and not the angle.
	for (const auto& [field, value] : key) {
		if (IsReferenceIdField (field) && !IsDefinedId (data, domain, value))
			return MakeError (APIERR_BADPARS, ("The reference id " + MEPNumberText (value) + " is not defined.").c_str ());
		if (IsKeyAngleField (field) && !IsDefinedAngle (data, domain, value))
			return MakeError (APIERR_BADPARS, ("The angle " + MEPNumberText (value) + " is not defined.").c_str ());
	}
	return std::nullopt;
}

// Archicad's verdict on a row: it has its values and every reference id and angle it uses is defined.
bool RowIsValid (const MEPData& data, const MEPPreferenceTableData& table, PreferenceTableKind kind, const MEPPreferenceRowData& row)
{
	// Emptiness is tested first: the row of a circular table keeps its reference id when emptied,
	// so the check of the key fields alone could still pass.
	if (row.empty)
		return false;
	for (PreferenceRowField field : MEPPreferenceKeyFields (kind)) {
		// A key field without a value is looked up as -1.0, a number that lies outside the range
		// of the UInt32 reference ids.
		const double value = MEPPreferenceRowValue (row, field).value_or (-1.0);
		if ((IsReferenceIdField (field) && !IsDefinedId (data, table.domain, value)) || (IsKeyAngleField (field) && !IsDefinedAngle (data, table.domain, value)))
			return false;
	}
	return true;
}

// The row of the index or key, and the answer when there is none.
std::optional<size_t> RowAt (const MEPPreferenceTableData& table, PreferenceTableKind, UInt32 index)
{
	// The overloads for index and key share one signature, which lets the row templates below
	// serve both. With 3 rows, index 2 is found and index 3 gives no row.
	return index < table.rows.size () ? std::optional<size_t> (index) : std::nullopt;
}

std::optional<size_t> RowAt (const MEPPreferenceTableData& table, PreferenceTableKind kind, const PreferenceRowKeyFields& key)
{
	// Chosen when the row is addressed by key fields; unlike the index overload it needs the kind,
	// which says how row keys are formed.
	return FindRowByKey (table, kind, key);
}

// The argument serves only to pick the overload, so the error fits the way the row was addressed.
Error NoRow (UInt32) { return NoRowAt (); }
Error NoRow (const PreferenceRowKeyFields&) { return NoRowOfKey (); }

// Reads the row of the index or key of the table.
template <typename T, typename Row, typename Read>
Result<T> ReadRow (const char* method, const UniqueID& id, PreferenceTableKind kind, const Row& row, Read&& read)
{
	// Logging comes before the lock and the lookup, so calls that then fail for a missing table or
	// row are recorded too. An injected fault returns here without touching the model.
	if (std::optional<Error> refused = ObjectCall (TableCallName (kind, method, false).c_str (), RowKey (id, row)))
		return *refused;
	Session& session = TheSession ();
	// Held until the function returns, because the table and row references handed to read point
	// into the session's project.
	Lock lock (session.mutex);
	const MEPPreferenceTableData* table = FindTableOfKind (session.project, id, kind);
	if (table == nullptr)
		return TableGone ();
	// The row is looked up on each call and no position is kept, since other calls may have
	// inserted or deleted rows in the meantime.
	const std::optional<size_t> at = RowAt (*table, kind, row);
	if (!at.has_value ())
		return NoRow (row);
	// What read returns must be a value of its own: a pointer or reference into the table would
	// outlive the lock.
	return read (MEPOf (session.project), *table, table->rows[*at]);
}

template <typename Row>
Result<double> RowNumber (const char* method, const UniqueID& id, PreferenceTableKind kind, PreferenceRowField field, const Row& row)
{
	return ReadRow<double> (method, id, kind, row, [&] (const MEPData&, const MEPPreferenceTableData&, const MEPPreferenceRowData& stored) -> Result<double> {
		// A row may exist without the field; that gives APIERR_BADVALUE instead of a made-up 0, so
		// callers can tell a stored 0 from nothing.
		std::optional<double> value = MEPPreferenceRowValue (stored, field);
		if (!value.has_value ())
			return NoValue ();
		return *value;
	});
}

template <typename Row>
Result<GS::UniString> RowDescription (const char* method, const UniqueID& id, PreferenceTableKind kind, const Row& row)
{
	return ReadRow<GS::UniString> (method, id, kind, row, [] (const MEPData&, const MEPPreferenceTableData&, const MEPPreferenceRowData& stored) -> Result<GS::UniString> {
		// The Result holds its own copy of the text, made while the lock is held.
		return stored.description;
	});
}

template <typename Row>
Result<bool> RowValidity (const char* method, const UniqueID& id, PreferenceTableKind kind, const Row& row)
{
	return ReadRow<bool> (method, id, kind, row, [&] (const MEPData& data, const MEPPreferenceTableData& table, const MEPPreferenceRowData& stored) -> Result<bool> {
		// An invalid row is an ordinary answer of false; errors are left to the lookup steps of
		// ReadRow.
		return RowIsValid (data, table, kind, stored);
	});
}

// A field of the table of this add-on's id, or the fallback once it is gone.
template <typename T, typename Read>
T ReadTableOr (const UniqueID& id, PreferenceTableKind kind, T fallback, Read&& read)
{
	// There is no ObjectCall here: these plain getters have no way to return an error, so they are
	// not logged and no fault can be injected into them.
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const MEPPreferenceTableData* table = FindTableOfKind (session.project, id, kind);
	// The cast to T settles the type inside the lock, for example from the size_t of rows.size ()
	// to the UInt32 that GetSize returns.
	return table != nullptr ? T (read (*table)) : fallback;
}

// The table to change: logged and fault-checked first, then found in the project's own copy.
// Refused outside an undoable scope and for a table that is not editable.
template <typename T, typename Change>
Result<T> ChangeTable (const std::string& function, const std::string& key, const UniqueID& id, PreferenceTableKind kind, Change&& change)
{
	// The order of the checks decides which error wins: injected fault, undoable scope, table,
	// editable flag, and last whatever change itself refuses.
	if (std::optional<Error> refused = ObjectCall (function.c_str (), key))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!acstub::objectapi::ModelChangesAllowed (session))
		return MakeError (APIERR_NEEDSUNDOSCOPE);
	// This lookup checks token and kind as well as the guid. The next one goes by guid alone and
	// can be used without a null check, because the lock is held and the table was just found.
	if (FindTableOfKind (session.project, id, kind) == nullptr)
		return TableGone ();
	if (!FindMEPPreferenceTable (session.project, id.GetAPIGuid ())->editable)
		return MakeError (APIERR_NOTEDITABLE, "The preference table is not editable.");
	// Asked for only after the checks, so a refused call does not open the data for editing.
	// Change works on the table returned here; pointers from the earlier lookups should not be
	// carried past this point.
	MEPData& data = EditMEP (session.project);
	return change (data, EditMEPTable (data, id.GetAPIGuid ()));
}

Result<void> Done (const Result<bool>& changed)
{
	// The row and table changes answer true as a mere sign of success. This drops the bool and
	// keeps the error, for callers that return Result<void>.
	return changed.IsErr () ? Result<void> (changed.UnwrapErr ()) : Ok ();
}

// A change of the row of the index or key; change answers why it refuses, or nothing.
template <typename Row, typename Change>
Result<void> ChangeRow (const char* method, const UniqueID& id, PreferenceTableKind kind, const Row& row, Change&& change)
{
	return Done (ChangeTable<bool> (TableCallName (kind, method, true), RowKey (id, row), id, kind, [&] (MEPData&, MEPPreferenceTableData& table) -> Result<bool> {
		// The index or key is resolved in the table being edited, under the same lock, so the
		// position is right for the change that follows.
		const std::optional<size_t> at = RowAt (table, kind, row);
		if (!at.has_value ())
			return NoRow (row);
		// Nothing here takes back a partial change. A change function has to finish its checks
		// before its first write, so that a refusal leaves the row as it was.
		if (std::optional<Error> refused = change (table, *at))
			return *refused;
		return true;
	}));
}

Result<void> CheckDomainCall (const char* function, Domain domain, const API_Token& token)
{
	const Int32 index = static_cast<Int32> (domain);
	// A domain outside 0 to 2 is logged with an empty key instead of reading past the end of the
	// names.
	if (std::optional<Error> refused = ObjectCall (function, index >= 0 && index <= 2 ? DomainNames[index] : ""))
		return *refused;
	// Checked after the logging, so a call with a foreign token appears in the log as well.
	if (!acstub::objectapi::IsValidToken (token))
		return MakeError (APIERR_BADPARS, "The token belongs to no add-on.");
	return Ok ();
}

}

// ---- Containers ------------------------------------------------------------------------------

std::optional<Error> PreferenceTableContainerBase::CheckGet (const char* function, Domain domain, const API_Token& token)
{
	Result<void> checked = CheckDomainCall (function, domain, token);
	// Turns the Result into the form the Get macros test: an error stops them, an empty optional
	// lets them build the object.
	return checked.IsErr () ? std::optional<Error> (checked.UnwrapErr ()) : std::nullopt;
}

std::vector<UniqueID> PreferenceTableContainerBase::GetPreferenceTables () const
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	std::vector<UniqueID> ids;
	const MEPData& data = MEPOf (session.project);
	// tableOrder gives the list its order: tables come in the order they were added, which the map
	// alone would not promise.
	for (const API_Guid& guid : data.tableOrder) {
		// The lookup with at throws for a guid that the map lacks, so tableOrder and tables must
		// always be changed together.
		const MEPPreferenceTableData& table = *data.tables.at (guid);
		const std::optional<PreferenceTableKind> tableKind = PreferenceTableKindOf (table);
		// A stored table whose kind is not recognised is skipped. The others must match both
		// domain and kind group, so a ventilation segment container lists circular and rectangular
		// tables together.
		if (tableKind.has_value () && table.domain == static_cast<Int32> (domain) && ContainerKindOf (*tableKind) == kind)
			ids.push_back (UniqueID (guid, token));
	}
	return ids;
}

Result<void> PreferenceTableContainerBase::IsEditable () const
{
	// No stored flag is consulted: apart from a refusal by this call, a container always answers
	// Ok. The editable flag belongs to the single tables.
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::PreferenceTableContainerBase::IsEditable", DomainNames[static_cast<Int32> (domain)]))
		return *refused;
	return Ok ();
}

Result<UniqueID> PreferenceTableContainerBase::Modifier::AddNewTable (const GS::UniString& name, const std::optional<API_Guid>& guid)
{
	// Logged with the requested name as key, because the table has no guid yet when the call comes
	// in.
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::PreferenceTableContainerBase::Modifier::AddNewTable", name.ToUTF8 ()))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!acstub::objectapi::ModelChangesAllowed (session))
		return MakeError (APIERR_NEEDSUNDOSCOPE);
	// Only a guid given by the caller is checked. Without one, NewGuid supplies it further down.
	if (guid.has_value () && (IsNullGuid (*guid) || IsGuidInUse (session.project, *guid)))
		return MakeError (APIERR_BADPARS, "The guid is null or in use.");
	// Indexed by the number of the container kind, in the order segment, elbow, branch,
	// transition. The first text is the one for segments.
	static const char* const kindTexts[] = { "Circular", "Elbow", "Branch", "Transition" };
	MEPPreferenceTableData table;
	table.guid = guid.value_or (NewGuid ());
	table.domain = static_cast<Int32> (domain);
	// Cable carrier tables are of the Value kind whatever the container. In the other domains a
	// segment container creates circular tables, so a rectangular duct table is not made by this
	// call.
	table.kind = domain == Domain::CableCarrier ? GS::UniString ("Value") : GS::UniString (kindTexts[static_cast<Int32> (kind)]);
	table.name = name;
	// The combination of domain and kind is judged on the local table, before the project is
	// opened for editing, so a refusal leaves nothing behind.
	if (!PreferenceTableKindOf (table).has_value ())
		return MakeError (APIERR_BADPARS, "The domain has no tables of this kind.");
	MEPData& data = EditMEP (session.project);
	// A circular table holds a row for each reference id of its domain, empty until sized.
	if (const MEPReferenceSetData* set = FindReferenceSet (data, table.domain); table.kind == "Circular" && set != nullptr) {
		// The rows follow the order of the set's ids, which is the order that the search by key
		// relies on. A set with the ids 1, 2 and 4 gives three empty rows at the indices 0 to 2.
		for (UInt32 id : set->ids) {
			MEPPreferenceRowData row;
			row.referenceId = id;
			row.empty = true;
			table.rows.push_back (row);
		}
	}
	// Copied out first, because the table is moved from two lines below and its guid is still
	// needed for the map and the answer.
	const API_Guid added = table.guid;
	data.tableOrder.push_back (added);
	// Stored as a shared pointer to a const table, so a stored table is not written in place;
	// changes go through EditMEPTable.
	data.tables.emplace (added, std::make_shared<const MEPPreferenceTableData> (std::move (table)));
	return UniqueID (added, token);
}

Result<void> PreferenceTableContainerBase::Modifier::Delete (const UniqueID& tableId)
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::PreferenceTableContainerBase::Modifier::Delete", GuidText (tableId.GetAPIGuid ())))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!acstub::objectapi::ModelChangesAllowed (session))
		return MakeError (APIERR_NEEDSUNDOSCOPE);
	// A null table stands for a token that is not valid as well as for an unknown guid.
	const MEPPreferenceTableData* table = acstub::objectapi::IsValidToken (tableId.GetToken ()) ? FindMEPPreferenceTable (session.project, tableId.GetAPIGuid ()) : nullptr;
	const std::optional<PreferenceTableKind> tableKind = table != nullptr ? PreferenceTableKindOf (*table) : std::nullopt;
	// The order of the tests matters: a kind exists only when the table was found, so table is not
	// dereferenced when it is null. A table of another domain or kind group is refused although it
	// exists.
	if (!tableKind.has_value () || table->domain != static_cast<Int32> (domain) || ContainerKindOf (*tableKind) != kind)
		return MakeError (APIERR_BADID, "The container holds no table of this id.");
	if (!table->editable)
		return MakeError (APIERR_NOTEDITABLE, "The preference table is not editable.");
	// Routes keep sizing from their tables, and from those their stored parameters name: a table
	// in use stays.
	const MEPData& current = MEPOf (session.project);
	// Taken as a value, so it stays usable once the data has been opened for editing below.
	const API_Guid guid = tableId.GetAPIGuid ();
	// Looks through the objects of the whole project, not only those of this domain, and stops at
	// the first that names the table.
	for (const auto& [objectGuid, object] : current.objects) {
		const std::vector<API_Guid> named = MEPTablesNamedBy (object);
		if (std::find (named.begin (), named.end (), guid) != named.end ())
			return MakeError (APIERR_BADPARS, "MEP elements of the project use the preference table.");
	}
	MEPData& data = EditMEP (session.project);
	// Map and order list lose the guid together. If the order list kept it, the next
	// GetPreferenceTables would throw at its lookup.
	data.tables.erase (guid);
	data.tableOrder.erase (std::find (data.tableOrder.begin (), data.tableOrder.end (), guid));
	return Ok ();
}

// ---- Tables ----------------------------------------------------------------------------------

std::optional<Error> PreferenceTableBase::CheckGet (const char* function, const UniqueID& id, PreferenceTableKind kind)
{
	// Refuses before the lock is taken. The existence check that follows holds only for this
	// moment, which is why the row calls repeat it.
	if (std::optional<Error> refused = ObjectCall (function, GuidText (id.GetAPIGuid ())))
		return refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (FindTableOfKind (session.project, id, kind) == nullptr)
		return TableGone ();
	return std::nullopt;
}

GSErrCode PreferenceTableBase::CheckAlive () const
{
	// Only existence is tested, not whether the table may be edited. A table whose id now belongs
	// to another kind also counts as deleted.
	return Exists () ? NoError : APIERR_DELETED;
}

bool PreferenceTableBase::Exists () const
{
	// The answer comes from whether read runs at all: true when a table was found, else the
	// fallback false.
	return ReadTableOr (id, kind, false, [] (const MEPPreferenceTableData&) { return true; });
}

GS::UniString PreferenceTableBase::GetName () const
{
	// An empty name is also the answer for a table that is gone, so Exists has to be asked where
	// the difference matters.
	return ReadTableOr (id, kind, GS::UniString (), [] (const MEPPreferenceTableData& table) { return table.name; });
}

Result<void> PreferenceTableBase::IsEditable () const
{
	// Unlike the other plain queries this one returns a Result, so it is logged and can tell a
	// missing table (APIERR_BADID) from a locked one (APIERR_NOTEDITABLE).
	if (std::optional<Error> refused = ObjectCall (TableCallName (kind, "IsEditable", false).c_str (), GuidText (id.GetAPIGuid ())))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const MEPPreferenceTableData* table = FindTableOfKind (session.project, id, kind);
	if (table == nullptr)
		return TableGone ();
	if (!table->editable)
		return MakeError (APIERR_NOTEDITABLE, "The preference table is not editable.");
	return Ok ();
}

UInt32 PreferenceTableBase::GetSize () const
{
	// 0 means an empty table or none at all. A loop up to this size simply does nothing in both
	// cases.
	return ReadTableOr (id, kind, UInt32 (0), [] (const MEPPreferenceTableData& table) { return table.rows.size (); });
}

Result<double> PreferenceTableBase::Number (const char* function, PreferenceRowField field, UInt32 index) const
{
	// The overload on the type of the last argument makes this a lookup by index; NumberByKey
	// passes key fields to the same template.
	return RowNumber (function, id, kind, field, index);
}

Result<UInt32> PreferenceTableBase::ReferenceId (const char* function, PreferenceRowField field, UInt32 index) const
{
	// Ids share the number path of the other fields, including its logging under the caller's
	// method name. A UInt32 fits a double exactly, so the cast back loses nothing.
	Result<double> number = Number (function, field, index);
	if (number.IsErr ())
		return number.UnwrapErr ();
	return UInt32 (number.Unwrap ());
}

Result<GS::UniString> PreferenceTableBase::Description (const char* function, UInt32 index) const
{
	return RowDescription (function, id, kind, index);
}

Result<bool> PreferenceTableBase::RowValid (const char* function, UInt32 index) const
{
	return RowValidity (function, id, kind, index);
}

Result<double> PreferenceTableBase::NumberByKey (const char* function, PreferenceRowField field, const PreferenceRowKeyFields& key) const
{
	return RowNumber (function, id, kind, field, key);
}

Result<GS::UniString> PreferenceTableBase::DescriptionByKey (const char* function, const PreferenceRowKeyFields& key) const
{
	return RowDescription (function, id, kind, key);
}

Result<bool> PreferenceTableBase::RowValidByKey (const char* function, const PreferenceRowKeyFields& key) const
{
	return RowValidity (function, id, kind, key);
}

bool SegmentPreferenceTableBase::GetUseIndividualSegmentLengths () const
{
	// False is the answer both for a table with the option off and for a table that is gone.
	return ReadTableOr (id, kind, false, [] (const MEPPreferenceTableData& table) { return table.useIndividualSegmentLengths; });
}

double SegmentPreferenceTableBase::GetMinimumSegmentationLength () const
{
	// The fallback of 0.0 is a length that SetLengths refuses, so it cannot be mistaken for one
	// set through that call.
	return ReadTableOr (id, kind, 0.0, [] (const MEPPreferenceTableData& table) { return table.minimumSegmentationLength; });
}

double SegmentPreferenceTableBase::GetMaximumSegmentationLength () const
{
	return ReadTableOr (id, kind, 0.0, [] (const MEPPreferenceTableData& table) { return table.maximumSegmentationLength; });
}

// ---- Table modifiers -------------------------------------------------------------------------

void PreferenceTableModifierBase::SetName (const GS::UniString& name)
{
	// The Result is dropped because the method returns void: outside an undoable scope or on a
	// table that is not editable, the name silently stays as it was.
	ChangeTable<bool> (TableCallName (kind, "SetName", true), GuidText (id.GetAPIGuid ()), id, kind, [&] (MEPData&, MEPPreferenceTableData& table) -> Result<bool> {
		table.name = name;
		return true;
	});
}

void PreferenceTableModifierBase::SetIndividualLengths (bool use)
{
	// The logged name is that of the public setter, which differs from this method's own. The
	// Result is dropped here as well.
	ChangeTable<bool> (TableCallName (kind, "SetUseIndividualSegmentLengths", true), GuidText (id.GetAPIGuid ()), id, kind, [&] (MEPData&, MEPPreferenceTableData& table) -> Result<bool> {
		table.useIndividualSegmentLengths = use;
		return true;
	});
}

Result<void> PreferenceTableModifierBase::SetLengths (const char* function, double minimum, double maximum)
{
	return Done (ChangeTable<bool> (TableCallName (kind, function, true), GuidText (id.GetAPIGuid ()), id, kind, [&] (MEPData&, MEPPreferenceTableData& table) -> Result<bool> {
		// Written as a negated condition so that NaN is refused too, since each comparison with it
		// is false. 2 and 6 pass, 3 and 3 pass, 6 and 2 do not.
		if (!(minimum > 0.0 && minimum <= maximum))
			return MakeError (APIERR_BADVALUE, "The segmentation lengths must be positive, the minimum not above the maximum.");
		// Both limits are checked as a pair and then written as a pair, so the table is not left
		// with a minimum above its maximum.
		table.minimumSegmentationLength = minimum;
		table.maximumSegmentationLength = maximum;
		return true;
	}));
}

namespace PreferenceTableCalls {

// Lengths, diameters and radii are positive; angles any finite value.
std::optional<Error> CheckRowValue (PreferenceRowField field, double value)
{
	// Has to come first: NaN is not below 0.0, so the sign test alone would let it through.
	if (!std::isfinite (value))
		return MakeError (APIERR_BADVALUE, "The value is not a finite number.");
	// The two angles and the branch offset are exempt. A diameter of -1 is refused and 0 passes,
	// the value with which new keyed rows start.
	if (field != PreferenceRowField::Angle && field != PreferenceRowField::BranchAxisAngle && field != PreferenceRowField::BranchOffset && value < 0.0)
		return MakeError (APIERR_BADVALUE, "The value must not be negative.");
	return std::nullopt;
}

}

namespace PreferenceTableCalls {

// A circular row's wall thickness needs its diameter: an emptied row is sized first.
template <typename Row>
Result<void> SetRowNumber (const char* method, const UniqueID& id, PreferenceTableKind kind, PreferenceRowField field, const Row& row, double value)
{
	return ChangeRow (method, id, kind, row, [&] (MEPPreferenceTableData& table, size_t at) -> std::optional<Error> {
		// The value is judged only after the table and the row were found, so a bad value for a
		// missing row reports the missing row.
		if (std::optional<Error> bad = CheckRowValue (field, value))
			return bad;
		// Without this check an empty row could hold a wall thickness but no diameter.
		if (table.rows[at].empty && field == PreferenceRowField::WallThickness)
			return NoValue ();
		SetMEPPreferenceRowValue (table.rows[at], field, value);
		return std::nullopt;
	});
}

template <typename Row>
Result<void> SetRowDescription (const char* method, const UniqueID& id, PreferenceTableKind kind, const Row& row, const GS::UniString& text)
{
	return ChangeRow (method, id, kind, row, [&] (MEPPreferenceTableData& table, size_t at) -> std::optional<Error> {
		// The text is taken as it comes, empty text and empty rows included. It plays no part in
		// sorting or in the verdict on the row.
		table.rows[at].description = text;
		return std::nullopt;
	});
}

}

Result<void> PreferenceTableModifierBase::SetNumber (const char* function, PreferenceRowField field, UInt32 index, double value)
{
	// Meant for value fields that do not sort the table. The value of rectangular and cable
	// carrier rows goes through SetSortedValue, which moves the row as well.
	return SetRowNumber (function, id, kind, field, index, value);
}

Result<void> PreferenceTableModifierBase::SetNumberByKey (const char* function, PreferenceRowField field, const PreferenceRowKeyFields& key, double value)
{
	return SetRowNumber (function, id, kind, field, key, value);
}

Result<void> PreferenceTableModifierBase::SetDescriptionAt (const char* function, UInt32 index, const GS::UniString& text)
{
	return SetRowDescription (function, id, kind, index, text);
}

Result<void> PreferenceTableModifierBase::SetDescriptionAtKey (const char* function, const PreferenceRowKeyFields& key, const GS::UniString& text)
{
	return SetRowDescription (function, id, kind, key, text);
}

namespace PreferenceTableCalls {

void Empty (MEPPreferenceRowData& row)
{
	// The reference id is left untouched, so the row keeps its place and its key still finds it.
	// The diameter is a plain number and goes to 0, while the wall thickness is optional and can
	// really be absent.
	row.empty = true;
	row.diameter = 0.0;
	row.numbers[size_t (PreferenceRowField::WallThickness)].reset ();
	row.description = GS::UniString ();
}

template <typename Row>
Result<void> EmptyRow (const char* method, const UniqueID& id, PreferenceTableKind kind, const Row& row)
{
	return ChangeRow (method, id, kind, row, [] (MEPPreferenceTableData& table, size_t at) -> std::optional<Error> {
		// Emptying a row that is already empty succeeds and changes nothing further.
		Empty (table.rows[at]);
		return std::nullopt;
	});
}

// A circular table keeps a row per reference id.
template <typename Row>
Result<void> DeleteRow (const char* method, const UniqueID& id, PreferenceTableKind kind, const Row& row)
{
	return ChangeRow (method, id, kind, row, [&] (MEPPreferenceTableData& table, size_t at) -> std::optional<Error> {
		// The kind is tested after the row lookup, so on a circular table a missing row is
		// reported as missing and an existing one as not deletable.
		if (IsCircularKind (kind))
			return MakeError (APIERR_BADPARS, "A circular table keeps a row per reference id: empty it instead.");
		// Taking out one row leaves the rest in order, so neither the key search nor the sorted
		// values need repair.
		table.rows.erase (table.rows.begin () + std::ptrdiff_t (at));
		return std::nullopt;
	});
}

}

Result<void> PreferenceTableModifierBase::EmptyRowAt (const char* function, UInt32 index)
{
	return EmptyRow (function, id, kind, index);
}

Result<void> PreferenceTableModifierBase::EmptyRowAtKey (const char* function, const PreferenceRowKeyFields& key)
{
	return EmptyRow (function, id, kind, key);
}

namespace PreferenceTableCalls {

// Puts the row where the sorted order wants it, after the rows of an equal value; its position.
UInt32 InsertByValue (std::vector<MEPPreferenceRowData>& rows, MEPPreferenceRowData row)
{
	// Rows are compared by their value, with 0.0 for a row that has none. The vector must already
	// be sorted this way, or the binary search finds a wrong place.
	const double value = MEPPreferenceRowValue (row, PreferenceRowField::Value).value_or (0.0);
	// upper_bound stops behind equal values: adding 0.2 to 0.1, 0.2, 0.2, 0.3 puts the row at
	// index 3.
	auto at = std::upper_bound (rows.begin (), rows.end (), value, [] (double v, const MEPPreferenceRowData& r) {
		return v < MEPPreferenceRowValue (r, PreferenceRowField::Value).value_or (0.0);
	});
	// The position is counted from the iterator that insert returns, because the old one may be
	// invalid if the vector had to grow.
	const auto inserted = rows.insert (at, std::move (row));
	return UInt32 (inserted - rows.begin ());
}

}

Result<UInt32> PreferenceTableModifierBase::SetSortedValue (const char* function, UInt32 index, double value)
{
	// Goes to ChangeTable and not through ChangeRow, since the caller needs the row's new index
	// and ChangeRow can only report success.
	return ChangeTable<UInt32> (TableCallName (kind, function, true), RowKey (id, index), id, kind, [&] (MEPData&, MEPPreferenceTableData& table) -> Result<UInt32> {
		if (index >= table.rows.size ())
			return NoRowAt ();
		// Index and value are both checked before the row is taken out, so a refused value does
		// not cost the table a row.
		if (std::optional<Error> bad = CheckRowValue (PreferenceRowField::Value, value))
			return *bad;
		// The whole row is copied and put back, so its description moves along with the new value.
		MEPPreferenceRowData row = table.rows[index];
		table.rows.erase (table.rows.begin () + index);
		SetMEPPreferenceRowValue (row, PreferenceRowField::Value, value);
		// The row was removed before the search, so the index counts the final table: moving 0.3
		// to 0.15 in 0.1, 0.2, 0.3 gives 0.1, 0.15, 0.2 and the answer 1.
		return InsertByValue (table.rows, std::move (row));
	});
}

Result<UInt32> PreferenceTableModifierBase::AddSortedRow (const char* function)
{
	return ChangeTable<UInt32> (TableCallName (kind, function, true), GuidText (id.GetAPIGuid ()), id, kind, [&] (MEPData&, MEPPreferenceTableData& table) -> Result<UInt32> {
		// The rows are sorted, so the last one holds the largest value; an empty table counts as
		// 0.
		const double largest = table.rows.empty () ? 0.0 : MEPPreferenceRowValue (table.rows.back (), PreferenceRowField::Value).value_or (0.0);
		MEPPreferenceRowData row;
		// The step of 0.1 puts the new value above all others, so the row lands at the end.
		SetMEPPreferenceRowValue (row, PreferenceRowField::Value, largest + 0.1);
		return InsertByValue (table.rows, std::move (row));
	});
}

Result<void> PreferenceTableModifierBase::DeleteRowAt (const char* function, UInt32 index)
{
	// Used for value tables and keyed tables alike; circular tables are refused inside.
	return DeleteRow (function, id, kind, index);
}

Result<UInt32> PreferenceTableModifierBase::AddKeyedRow (const char* function, const PreferenceRowKeyFields& key)
{
	return ChangeTable<UInt32> (TableCallName (kind, function, true), RowKey (id, key), id, kind, [&] (MEPData& data, MEPPreferenceTableData& table) -> Result<UInt32> {
		// Segment tables are turned away first, as their kinds have no value fields to fill and
		// their rows come about in other ways.
		if (IsCircularKind (kind) || IsValueKind (kind))
			return MakeError (APIERR_BADPARS, "Segment tables take no keyed rows.");
		if (std::optional<Error> undefined = CheckKeyDefined (data, table.domain, key))
			return *undefined;
		// Keys must be unique, since the search by key returns one row only. The code differs from
		// that of an undefined key, so a caller can react by changing the existing row.
		if (FindRowByKey (table, kind, key).has_value ())
			return MakeError (APIERR_NAMEALREADYUSED, "The preference table has a row of this key already.");
		MEPPreferenceRowData row;
		for (const auto& [field, value] : key)
			SetMEPPreferenceRowValue (row, field, value);
		// These zeros are written directly and not through CheckRowValue, which would let them
		// pass anyway.
		for (PreferenceRowField field : ValueFieldsOf (kind))
			SetMEPPreferenceRowValue (row, field, 0.0);
		// The sort key is read back from the new row in the same way as from the stored ones, so
		// both sides of the comparison are formed alike.
		const std::vector<double> rowKey = MEPPreferenceRowKey (kind, row);
		auto at = std::lower_bound (table.rows.begin (), table.rows.end (), rowKey, [&] (const MEPPreferenceRowData& r, const std::vector<double>& k) {
			return MEPPreferenceRowKey (kind, r) < k;
		});
		// No equal key exists at this point, so the row lands directly before the first greater
		// one. With the keys [1, 0.5] and [2, 0.5], adding [1, 1.5] returns 1.
		const auto inserted = table.rows.insert (at, std::move (row));
		return UInt32 (inserted - table.rows.begin ());
	});
}

Result<void> PreferenceTableModifierBase::DeleteRowAtKey (const char* function, const PreferenceRowKeyFields& key)
{
	return DeleteRow (function, id, kind, key);
}

// ---- Reference sets and angle sets -----------------------------------------------------------

namespace PreferenceTableCalls {

template <typename Set, typename Read>
auto ReadSet (Domain domain, const API_Token& token, Read&& read, const Set* (*find) (const MEPData&, Int32))
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// An invalid token, a domain without a set and a set marked as not existing all reach read as
	// the same null, so each reader has just one case to handle.
	const Set* set = acstub::objectapi::IsValidToken (token) ? find (MEPOf (session.project), static_cast<Int32> (domain)) : nullptr;
	// Runs while the lock is held. Readers return values and must not hand out the set pointer.
	return read (set != nullptr && set->exists ? set : nullptr);
}

Error NoSet ()
{
	// Also the answer for a token that is not valid, since that too leads to no set.
	return MakeError (APIERR_BADID, "The domain has no such set.");
}

Error NoEntryAt ()
{
	return MakeError (APIERR_BADINDEX, "The set has no entry at this index.");
}

std::string SetKey (Domain domain, UInt32 index)
{
	// Domain name and number, as in Piping 3. The number is an index for the reading calls, but
	// the reference id itself when an id is deleted.
	return std::string (DomainNames[static_cast<Int32> (domain)]) + " " + std::to_string (index);
}

// What the reference and angle sets share: one set per domain, read under the session's lock.
template <typename Set>
struct SetKind;

template <>
struct SetKind<MEPReferenceSetData> {
	// These members are all that ReadSet and ChangeSet need to know of a set type: how to find it,
	// how to count it and what to say when it is locked. A further set type needs a specialisation
	// with the same names.
	static constexpr const char* notEditable = "The reference set is not editable.";
	static const MEPReferenceSetData* Find (const MEPData& data, Int32 domain) { return FindReferenceSet (data, domain); }
	static size_t Size (const MEPReferenceSetData& set) { return set.ids.size (); }
};

template <>
struct SetKind<MEPAngleSetData> {
	static constexpr const char* notEditable = "The angle set is not editable.";
	static const MEPAngleSetData* Find (const MEPData& data, Int32 domain) { return FindAngleSet (data, domain); }
	static size_t Size (const MEPAngleSetData& set) { return set.angles.size (); }
};

// The set to change: logged and fault-checked first; refused outside an undoable scope, where the
// domain has no such set and where it is not editable.
template <typename Set, typename Change>
Result<void> ChangeSet (const char* function, const std::string& key, Domain domain, const API_Token& token, Change&& change)
{
	if (std::optional<Error> refused = ObjectCall (function, key))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// The scope is checked before the set, so outside an undoable scope the answer is the same
	// whether or not the set exists.
	if (!acstub::objectapi::ModelChangesAllowed (session))
		return MakeError (APIERR_NEEDSUNDOSCOPE);
	const Set* set = acstub::objectapi::IsValidToken (token) ? SetKind<Set>::Find (MEPOf (session.project), static_cast<Int32> (domain)) : nullptr;
	if (set == nullptr || !set->exists)
		return NoSet ();
	if (!set->editable)
		return MakeError (APIERR_NOTEDITABLE, SetKind<Set>::notEditable);
	// The set is passed as const: change does its own checks on it first and calls EditMEP only
	// when it is going to write.
	return change (session.project, *set);
}

std::optional<Error> CheckSetGet (const char* function, Domain domain, const API_Token& token)
{
	Result<void> checked = CheckDomainCall (function, domain, token);
	return checked.IsErr () ? std::optional<Error> (checked.UnwrapErr ()) : std::nullopt;
}

template <typename Set>
bool SetExists (Domain domain, const API_Token& token)
{
	// ReadSet has already mapped a set marked as not existing to null, so the null test covers
	// that flag too.
	return ReadSet<Set> (domain, token, [] (const Set* set) { return set != nullptr; }, SetKind<Set>::Find);
}

template <typename Set>
GS::UniString SetName (Domain domain, const API_Token& token)
{
	// A copy of the name is returned, and an empty one when there is no set.
	return ReadSet<Set> (domain, token, [] (const Set* set) { return set != nullptr ? set->name : GS::UniString (); }, SetKind<Set>::Find);
}

template <typename Set>
Result<void> SetIsEditable (const char* function, Domain domain, const API_Token& token)
{
	if (std::optional<Error> refused = ObjectCall (function, DomainNames[static_cast<Int32> (domain)]))
		return *refused;
	// The return type is spelled out because the branches return different types, and ReadSet
	// passes on what the lambda returns.
	return ReadSet<Set> (domain, token, [] (const Set* set) -> Result<void> {
		if (set == nullptr)
			return NoSet ();
		if (!set->editable)
			return MakeError (APIERR_NOTEDITABLE, SetKind<Set>::notEditable);
		return Ok ();
	}, SetKind<Set>::Find);
}

template <typename Set>
UInt32 SetSize (Domain domain, const API_Token& token)
{
	// 0 for a missing set, the same as for an empty one.
	return ReadSet<Set> (domain, token, [] (const Set* set) { return set != nullptr ? UInt32 (SetKind<Set>::Size (*set)) : 0u; }, SetKind<Set>::Find);
}

// The entry at index of the set, as valueAt reads it.
template <typename Value, typename Set, typename ValueAt>
Result<Value> SetEntry (const char* function, Domain domain, const API_Token& token, UInt32 index, const ValueAt& valueAt)
{
	if (std::optional<Error> refused = ObjectCall (function, SetKey (domain, index)))
		return *refused;
	return ReadSet<Set> (domain, token, [&] (const Set* set) -> Result<Value> {
		if (set == nullptr)
			return NoSet ();
		// Tested here once for all entry readers, so the valueAt functions can index without a
		// check of their own.
		if (index >= SetKind<Set>::Size (*set))
			return NoEntryAt ();
		// The value is copied into the Result while the lock is held.
		return Value (valueAt (*set, index));
	}, SetKind<Set>::Find);
}

}

std::optional<Error> ReferenceSetBase::CheckGet (const char* function, Domain domain, const API_Token& token)
{
	return CheckSetGet (function, domain, token);
}

bool ReferenceSetBase::Exists () const { return SetExists<MEPReferenceSetData> (domain, token); }
// Not logged and unable to fail, like the other two plain queries next to it.
GS::UniString ReferenceSetBase::GetName () const { return SetName<MEPReferenceSetData> (domain, token); }
UInt32 ReferenceSetBase::GetSize () const { return SetSize<MEPReferenceSetData> (domain, token); }

Result<void> ReferenceSetBase::IsEditable () const
{
	return SetIsEditable<MEPReferenceSetData> ("ACAPI::MEP::ReferenceSetBase::IsEditable", domain, token);
}

Result<UInt32> ReferenceSetBase::GetReferenceId (UInt32 index) const
{
	// The index is a position in the set and not the id: in a set with the ids 1, 3 and 5, index 1
	// answers 3.
	return SetEntry<UInt32, MEPReferenceSetData> ("ACAPI::MEP::ReferenceSetBase::GetReferenceId", domain, token, index,
												  [] (const MEPReferenceSetData& set, size_t at) { return set.ids[at]; });
}

Result<bool> ReferenceSetBase::IsReferenceIdDefined (UInt32 index) const
{
	// Being in the set and being defined are separate: an id can be listed here and still answer
	// false, and rows that use it are then not valid.
	return SetEntry<bool, MEPReferenceSetData> ("ACAPI::MEP::ReferenceSetBase::IsReferenceIdDefined", domain, token, index,
												[] (const MEPReferenceSetData& set, size_t at) { return bool (set.defined[at]); });
}

Result<void> ReferenceSetBase::Modifier::Delete (UInt32 referenceId)
{
	return ChangeSet<MEPReferenceSetData> (
		"ACAPI::MEP::ReferenceSetBase::Modifier::Delete", SetKey (domain, referenceId), domain, token,
		[&] (ProjectState& project, const MEPReferenceSetData& set) -> Result<void> {
			// Needs the ids in ascending order. In 1, 3, 5 the id 3 is found at position 1, while
			// 4 lands on 5 and is refused by the comparison below.
			auto found = std::lower_bound (set.ids.begin (), set.ids.end (), referenceId);
			if (found == set.ids.end () || *found != referenceId)
				return MakeError (APIERR_BADPARS, "The reference set holds no such reference id.");
			// Kept as an index, because the iterator belongs to the set as it was before editing
			// and must not be used on the edited one.
			const size_t at = size_t (found - set.ids.begin ());
			// A size that routes of the domain are drawn in stays, as a table in use does.
			for (const auto& [guid, object] : MEPOf (project).objects) {
				const std::vector<UInt32> named = MEPReferenceIdsNamedBy (object);
				// Only objects of the same domain count, since each domain numbers its ids in its
				// own set: a duct that names id 3 does not keep id 3 of piping.
				if (object.domain == static_cast<Int32> (domain) && std::find (named.begin (), named.end (), referenceId) != named.end ())
					return MakeError (APIERR_BADPARS, "MEP elements of the project use the reference id.");
			}
			MEPData& data = EditMEP (project);
			MEPReferenceSetData& edited = data.referenceSets[size_t (domain)];
			// Id and flag are erased at the same position; otherwise each later id would take over
			// its neighbour's flag.
			edited.ids.erase (edited.ids.begin () + at);
			edited.defined.erase (edited.defined.begin () + at);
			// Circular tables keep a row per id of the set, fittings rows of its ids only.
			DropRowsTheSetsLack (data, static_cast<Int32> (domain));
			return Ok ();
		});
}

std::optional<Error> AngleSetBase::CheckGet (const char* function, Domain domain, const API_Token& token)
{
	// Like the one for reference sets, this lets a domain without a set pass; only the call and
	// the token are checked.
	return CheckSetGet (function, domain, token);
}

bool AngleSetBase::Exists () const { return SetExists<MEPAngleSetData> (domain, token); }
GS::UniString AngleSetBase::GetName () const { return SetName<MEPAngleSetData> (domain, token); }
UInt32 AngleSetBase::GetSize () const { return SetSize<MEPAngleSetData> (domain, token); }

Result<void> AngleSetBase::IsEditable () const
{
	return SetIsEditable<MEPAngleSetData> ("ACAPI::MEP::AngleSetBase::IsEditable", domain, token);
}

Result<double> AngleSetBase::GetAngle (UInt32 index) const
{
	// Gives back exactly the stored double. This is the number to pass to Delete or to use in a
	// row key, since angles are compared exactly there.
	return SetEntry<double, MEPAngleSetData> ("ACAPI::MEP::AngleSetBase::GetAngle", domain, token, index,
											  [] (const MEPAngleSetData& set, size_t at) { return set.angles[at]; });
}

Result<bool> AngleSetBase::IsAngleDefined (UInt32 index) const
{
	// An angle whose flag is off cannot be used in a new elbow or branch key, although it is
	// listed in the set.
	return SetEntry<bool, MEPAngleSetData> ("ACAPI::MEP::AngleSetBase::IsAngleDefined", domain, token, index,
											[] (const MEPAngleSetData& set, size_t at) { return bool (set.defined[at]); });
}

Result<void> AngleSetBase::Modifier::Delete (double angle)
{
	return ChangeSet<MEPAngleSetData> (
		"ACAPI::MEP::AngleSetBase::Modifier::Delete", std::string (DomainNames[static_cast<Int32> (domain)]) + " " + NumberText (angle), domain, token,
		[&] (ProjectState& project, const MEPAngleSetData& set) -> Result<void> {
			// A plain search from the front with exact equality, so it does not depend on the
			// order of the angles. A recomputed angle that differs in its last digit is not found.
			auto found = std::find (set.angles.begin (), set.angles.end (), angle);
			if (found == set.angles.end ())
				return MakeError (APIERR_BADPARS, "The angle set holds no such angle.");
			const size_t at = size_t (found - set.angles.begin ());
			// Unlike the deletion of a reference id, no search of the project's objects comes
			// before this step.
			MEPData& data = EditMEP (project);
			MEPAngleSetData& edited = data.angleSets[size_t (domain)];
			// Both erasures use the same position, which keeps angles and flags parallel.
			edited.angles.erase (edited.angles.begin () + at);
			edited.defined.erase (edited.defined.begin () + at);
			// The elbow and branch rows of the angle go with it.
			DropRowsTheSetsLack (data, static_cast<Int32> (domain));
			return Ok ();
		});
}

}
