// Writing preference tables, reference sets and angle sets. A row is written only when all of its
// required values read; an optional value that does not read is left out of its row.
#include "Commands/MEP/MEPPreferenceTables.hpp"

#include "ACAPI/ACAPinc.hpp"

using namespace ACAPI::MEP;

namespace MEPPreferenceTables {

namespace TableWriting {

constexpr GSErrCode ParameterError = static_cast<GSErrCode> (0x81060068);

// A failed read leaves the key out instead of writing a default, so a reader can tell an unknown
// value from a real 0 or false.
template <typename T>
void AddIfRead (GS::ObjectState& row, const char* key, const ACAPI::Result<T>& value)
{
	if (value.IsOk ())
		row.Add (key, value.Unwrap ());
}

// The head every kind shares; segment kinds add their segmentation lengths.
template <typename Table>
GS::ObjectState Head (const Table& table)
{
	GS::ObjectState head;
	head.Add ("guid", table.GetUniqueId ().GetGuid ().ToUniString ());
	// The overloaded helper lets this one template serve kinds whose GetName gives plain text as
	// well as kinds whose GetName gives a Result; with a failed Result the head has no "name".
	AddPreferenceTableValue (head, "name", table.GetName ());
	// IsEditable answers a Result, and its success is what counts as editable. The reason for a
	// refusal is dropped here.
	head.Add ("isEditable", table.IsEditable ().IsOk ());
	return head;
}

// The three values are added directly, without a read check, so a segment table's head carries
// them every time, unlike the optional values of its rows.
template <typename Table>
GS::ObjectState SegmentHead (const Table& table)
{
	GS::ObjectState head = Head (table);
	head.Add ("useIndividualSegmentLengths", table.GetUseIndividualSegmentLengths ());
	head.Add ("minimumSegmentationLength", table.GetMinimumSegmentationLength ());
	head.Add ("maximumSegmentationLength", table.GetMaximumSegmentationLength ());
	return head;
}

// Runs write (row, index) for every index; a row that write answers false for is left out.
template <typename Table, typename Write>
GS::ObjectState WithRows (const Table& table, GS::ObjectState head, Write&& write)
{
	// The head arrives by value and the list is attached to that copy, so rows are appended to the
	// very object that is returned. An empty table still answers an empty "rows" list.
	const auto addRow = head.AddList<GS::ObjectState> ("rows");
	const UInt32 size = table.GetSize ();
	for (UInt32 index = 0; index < size; ++index) {
		GS::ObjectState row;
		// This is the position in the table, not in the answer. If row 1 of 3 cannot be read, the
		// answer holds indices 0 and 2, so callers must use "index" and not count the entries.
		row.Add ("index", index);
		if (write (row, index))
			addRow (std::move (row));
	}
	return head;
}

// The transition kinds differ in one optional field, written by extra.
template <typename Table, typename Extra>
GS::ObjectState DumpTransition (const Table& table, Extra&& extra)
{
	// The same pattern is used by the other row writers: read the required values first, return
	// false if one failed, and call Unwrap only after that check.
	return WithRows (table, Head (table), [&] (GS::ObjectState& row, UInt32 i) {
		const auto begin = table.GetBeginReferenceId (i);
		const auto end = table.GetEndReferenceId (i);
		const auto beginDiameter = table.GetBeginDiameter (i);
		const auto endDiameter = table.GetEndDiameter (i);
		if (begin.IsErr () || end.IsErr () || beginDiameter.IsErr () || endDiameter.IsErr ())
			return false;
		row.Add ("beginReferenceId", begin.Unwrap ());
		row.Add ("endReferenceId", end.Unwrap ());
		row.Add ("beginDiameter", beginDiameter.Unwrap ());
		row.Add ("endDiameter", endDiameter.Unwrap ());
		// Runs only for rows that passed the check, with the table's own row index, so extra may
		// read its field by i.
		extra (row, i);
		AddIfRead (row, "description", table.GetDescription (i));
		AddIfRead (row, "isValid", table.IsRowValid (i));
		return true;
	});
}

}

using namespace TableWriting;

// The comparison is case-sensitive: "Piping" gives Domain::Piping, "piping" gives nullopt. The
// switch in GetMEPPreferenceTablesCommand relies on these three being the only results.
std::optional<Domain> PreferenceTableDomainFromName (const GS::UniString& name)
{
	static const std::pair<const char*, Domain> names[] = { { "Ventilation", Domain::Ventilation }, { "Piping", Domain::Piping }, { "CableCarrier", Domain::CableCarrier } };
	for (const auto& [text, domain] : names)
		if (name == text)
			return domain;
	return std::nullopt;
}

// Returns the error object and does not stop anything itself; the caller has to return it. The
// given text is repeated in the message unchanged.
GS::ObjectState InvalidDomainError (const GS::UniString& given)
{
	return CreateErrorResponse (ParameterError, "Invalid MEP domain: " + given);
}

UniqueID PreferenceTableIdOf (const GS::UniString& guidText)
{
	return UniqueID (GS::Guid (guidText), ACAPI_GetToken ());
}

// This overload and the next form a pair, so that templates and row writers can pass a getter's
// answer without knowing whether it can fail.
void AddPreferenceTableValue (GS::ObjectState& target, const char* key, const GS::UniString& value)
{
	target.Add (key, value);
}

void AddPreferenceTableValue (GS::ObjectState& target, const char* key, const ACAPI::Result<GS::UniString>& value)
{
	if (value.IsOk ())
		target.Add (key, value.Unwrap ());
}

// Reference id and diameter are required; a row whose wall thickness cannot be read is still
// written, without that key.
GS::ObjectState DumpPreferenceTable (const CircularSegmentPreferenceTableBase& table)
{
	return WithRows (table, SegmentHead (table), [&] (GS::ObjectState& row, UInt32 i) {
		const auto diameter = table.GetDiameter (i);
		const auto referenceId = table.GetReferenceId (i);
		if (diameter.IsErr () || referenceId.IsErr ())
			return false;
		row.Add ("referenceId", referenceId.Unwrap ());
		row.Add ("diameter", diameter.Unwrap ());
		AddIfRead (row, "wallThickness", table.GetWallThickness (i));
		AddIfRead (row, "description", table.GetDescription (i));
		AddIfRead (row, "isValid", table.IsRowValid (i));
		return true;
	});
}

// These rows are keyed by a single value and carry neither "referenceId" nor "isValid", so code
// that handles rows of several kinds must not expect those keys.
GS::ObjectState DumpPreferenceTable (const ValueSegmentPreferenceTableBase& table)
{
	return WithRows (table, SegmentHead (table), [&] (GS::ObjectState& row, UInt32 i) {
		const auto value = table.GetValue (i);
		if (value.IsErr ())
			return false;
		row.Add ("value", value.Unwrap ());
		AddPreferenceTableValue (row, "description", table.GetDescription (i));
		return true;
	});
}

GS::ObjectState DumpPreferenceTable (const ElbowPreferenceTableBase& table)
{
	return WithRows (table, Head (table), [&] (GS::ObjectState& row, UInt32 i) {
		const auto referenceId = table.GetReferenceId (i);
		const auto diameter = table.GetDiameter (i);
		const auto radius = table.GetRadius (i);
		if (referenceId.IsErr () || diameter.IsErr () || radius.IsErr ())
			return false;
		row.Add ("referenceId", referenceId.Unwrap ());
		// The angle is optional although it sits among the required values: a failed angle read
		// gives a row without "angle", while a failed radius drops the whole row.
		AddIfRead (row, "angle", table.GetAngle (i));
		row.Add ("diameter", diameter.Unwrap ());
		row.Add ("radius", radius.Unwrap ());
		AddIfRead (row, "description", table.GetDescription (i));
		AddIfRead (row, "isValid", table.IsRowValid (i));
		return true;
	});
}

// Seven values are required, and one failed read among them drops the row. The branch angle,
// description and validity are the optional ones.
GS::ObjectState DumpPreferenceTable (const BranchPreferenceTableBase& table)
{
	return WithRows (table, Head (table), [&] (GS::ObjectState& row, UInt32 i) {
		const auto mainId = table.GetMainAxisReferenceId (i);
		const auto branchId = table.GetBranchAxisReferenceId (i);
		const auto mainDiameter = table.GetMainAxisDiameter (i);
		const auto branchDiameter = table.GetBranchAxisDiameter (i);
		const auto length = table.GetLength (i);
		const auto offset = table.GetBranchOffset (i);
		const auto connection = table.GetConnectionLength (i);
		if (mainId.IsErr () || branchId.IsErr () || mainDiameter.IsErr () || branchDiameter.IsErr () || length.IsErr () || offset.IsErr () || connection.IsErr ())
			return false;
		row.Add ("mainAxisReferenceId", mainId.Unwrap ());
		row.Add ("branchAxisReferenceId", branchId.Unwrap ());
		AddIfRead (row, "branchAxisAngle", table.GetBranchAxisAngle (i));
		row.Add ("mainAxisDiameter", mainDiameter.Unwrap ());
		row.Add ("branchAxisDiameter", branchDiameter.Unwrap ());
		row.Add ("length", length.Unwrap ());
		row.Add ("branchOffset", offset.Unwrap ());
		row.Add ("connectionLength", connection.Unwrap ());
		AddIfRead (row, "description", table.GetDescription (i));
		AddIfRead (row, "isValid", table.IsRowValid (i));
		return true;
	});
}

GS::ObjectState DumpPreferenceTable (const PipeTransitionPreferenceTable& table)
{
	// The callback holds the table by reference, which is sound because DumpTransition calls it
	// before returning and does not keep it.
	return DumpTransition (table, [&] (GS::ObjectState& row, UInt32 i) { AddIfRead (row, "length", table.GetLength (i)); });
}

GS::ObjectState DumpPreferenceTable (const DuctTransitionPreferenceTable& table)
{
	return DumpTransition (table, [&] (GS::ObjectState& row, UInt32 i) { AddIfRead (row, "angle", table.GetAngle (i)); });
}

// Answers the ids twice: as a plain list and as a list of objects with the definition state. Both
// are filled in the same pass, so entry n of one belongs to entry n of the other.
GS::ObjectState DumpReferenceSet (const ReferenceSetBase& set)
{
	GS::ObjectState dump;
	dump.Add ("name", set.GetName ());
	dump.Add ("isEditable", set.IsEditable ().IsOk ());
	const auto addId = dump.AddList<UInt32> ("referenceIds");
	const auto addDetails = dump.AddList<GS::ObjectState> ("referenceIdDetails");
	const UInt32 size = set.GetSize ();
	for (UInt32 i = 0; i < size; ++i) {
		// An unreadable id is skipped before either list is touched, which keeps them in step. No
		// index is written, so positions can shift: if index 1 of 3 fails, the id at index 2
		// becomes entry 1.
		const ACAPI::Result<UInt32> id = set.GetReferenceId (i);
		if (id.IsErr ())
			continue;
		addId (id.Unwrap ());
		GS::ObjectState details;
		details.Add ("referenceId", id.Unwrap ());
		// Asked by the set index i, not by the id value; if it fails, the entry stays, without
		// "isDefined".
		AddIfRead (details, "isDefined", set.IsReferenceIdDefined (i));
		addDetails (std::move (details));
	}
	return dump;
}

// Built like DumpReferenceSet, with angles as the values: two lists in step, and unreadable angles
// missing from both.
GS::ObjectState DumpAngleSet (const AngleSetBase& set)
{
	GS::ObjectState dump;
	dump.Add ("name", set.GetName ());
	dump.Add ("isEditable", set.IsEditable ().IsOk ());
	const auto addAngle = dump.AddList<double> ("angles");
	const auto addDetails = dump.AddList<GS::ObjectState> ("angleDetails");
	const UInt32 size = set.GetSize ();
	for (UInt32 i = 0; i < size; ++i) {
		// The check comes before both additions; moving either one above it would call Unwrap on a
		// failed result or let the lists drift apart.
		const ACAPI::Result<double> angle = set.GetAngle (i);
		if (angle.IsErr ())
			continue;
		addAngle (angle.Unwrap ());
		GS::ObjectState details;
		details.Add ("angle", angle.Unwrap ());
		AddIfRead (details, "isDefined", set.IsAngleDefined (i));
		addDetails (std::move (details));
	}
	return dump;
}

// Smaller than what DumpReferenceSet gives: "isEditable" and "referenceIdDetails" are absent, so
// readers of "referenceSet" must treat those two as optional.
GS::ObjectState EmptyReferenceSet ()
{
	GS::ObjectState dump;
	dump.Add ("name", GS::UniString ());
	dump.AddList<UInt32> ("referenceIds");
	return dump;
}

}
