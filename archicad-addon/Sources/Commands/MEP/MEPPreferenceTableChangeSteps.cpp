// The change of one preference table, given in the shape GetMEPPreferenceTables answers: the
// checks that refuse it before anything changes, then one undoable step that applies it in a
// fixed order (table head, row values, deletions, new rows) and stops at its first failure.
#include "Commands/MEP/MEPPreferenceTableChanges.hpp"

#include "Framework/CommandBase.hpp"

#include "ACAPI/MEPPreferenceTables.hpp"
#include "GSRoot/ValueToStr.hpp"

#include <optional>
#include <type_traits>
#include <vector>

using namespace ACAPI::MEP;

// Named, not anonymous: the group's sources are compiled as one unit.
namespace MEPPreferenceTableChangeSteps {

// The hexadecimal literals are larger than a signed 32-bit integer can hold, so each code is cast
// explicitly to the error type.
constexpr GSErrCode ParameterError = static_cast<GSErrCode> (0x81060068);
constexpr GSErrCode NotFoundError = static_cast<GSErrCode> (0x81060065);
constexpr GSErrCode NoSuchRowError = static_cast<GSErrCode> (0x81060066);
constexpr GSErrCode NotEditableError = static_cast<GSErrCode> (0x81060133);
// Used when Archicad reports success but answers a row position outside the range the step can
// follow.
constexpr GSErrCode NotAsAskedError = static_cast<GSErrCode> (0x81060389);

// The fields that count as row values, in the order a row is checked.
constexpr const char* PreferenceRowValueKeys[] = { "diameter",	 "wallThickness", "value",		   "radius",
												   "mainAxisDiameter", "branchAxisDiameter", "length", "branchOffset",
												   "connectionLength", "beginDiameter", "endDiameter", "angle",
												   "description" };

// A 64-bit integer needs at most 20 characters with its sign, so 32 leave room for the terminator.
// A failed conversion gives an empty text instead of reading the buffer.
GS::UniString Decimal (Int64 value)
{
	char text[32];
	return GS::valuetostr (value, text, sizeof (text)) ? GS::UniString (text) : GS::UniString ();
}

GS::UniString PreferenceRowText (Int32 index)
{
	return " of row " + Decimal (index);
}

struct PreferenceTableModifyError {
	GSErrCode     code;
	GS::UniString message;
};

// The kind of a table is settled at compile time by its base class. These flags decide which
// fields a row may carry, how a row is deleted and whether new rows are accepted, so a new table
// type follows the rules of the base it derives from.
template <typename Table>
constexpr bool IsCircular = std::is_base_of_v<CircularSegmentPreferenceTableBase, Table>;
template <typename Table>
constexpr bool IsValueTable = std::is_base_of_v<ValueSegmentPreferenceTableBase, Table>;
template <typename Table>
constexpr bool IsSegmentTable = IsCircular<Table> || IsValueTable<Table>;

// A value field of a row, its action text and the setter that takes the row's position.
template <typename Modifier>
struct RowSetter {
	const char* field;
	// A fragment that follows "Failed to" and precedes the row text: "set the diameter" for row 3
	// becomes "Failed to set the diameter of row 3."
	const char* action;
	// Null marks a field that is applied by another route; calling through it without testing is
	// not allowed.
	ACAPI::Result<void> (Modifier::*set) (UInt32, double);
};

// The kind's value fields in the order they are applied. A value table's "value" goes through
// SetValue, which moves the row, and a circular row's wall thickness is set by its reference id:
// both are applied apart and are listed here only for the checks.
template <typename Table>
std::vector<RowSetter<typename Table::Modifier>> RowSettersOf ()
{
	using M = typename Table::Modifier;
	// The last branch takes every type the earlier ones do not match, so a further kind needs its
	// own branch before it unless its modifier has the same begin diameter, end diameter and angle
	// setters.
	if constexpr (IsCircular<Table>)
		return { { "diameter", "set the diameter", &M::SetDiameter }, { "wallThickness", "set the wall thickness", nullptr } };
	else if constexpr (IsValueTable<Table>)
		return { { "value", "set the value", nullptr } };
	else if constexpr (std::is_base_of_v<ElbowPreferenceTableBase, Table>)
		return { { "diameter", "set the diameter", &M::SetDiameter }, { "radius", "set the radius", &M::SetRadius } };
	else if constexpr (std::is_base_of_v<BranchPreferenceTableBase, Table>)
		return { { "mainAxisDiameter", "set the main axis diameter", &M::SetMainAxisDiameter },
				 { "branchAxisDiameter", "set the branch axis diameter", &M::SetBranchAxisDiameter },
				 { "length", "set the length", &M::SetLength },
				 { "branchOffset", "set the branch offset", &M::SetBranchOffset },
				 { "connectionLength", "set the connection length", &M::SetConnectionLength } };
	else if constexpr (std::is_same_v<Table, PipeTransitionPreferenceTable>)
		return { { "beginDiameter", "set the begin diameter", &M::SetBeginDiameter },
				 { "endDiameter", "set the end diameter", &M::SetEndDiameter },
				 { "length", "set the length", &M::SetLength } };
	else
		return { { "beginDiameter", "set the begin diameter", &M::SetBeginDiameter },
				 { "endDiameter", "set the end diameter", &M::SetEndDiameter },
				 { "angle", "set the angle", &M::SetAngle } };
}

// The elbow's angle is part of its key: accepted in a change and never applied.
template <typename Table>
bool IsIgnoredRowField (const GS::UniString& name)
{
	return std::is_base_of_v<ElbowPreferenceTableBase, Table> && name == "angle";
}

template <typename Table>
bool IsRowValueOfKind (const GS::UniString& name)
{
	// The description belongs to every kind and is applied separately with SetDescription, so it
	// is not among the setters.
	if (name == "description")
		return true;
	for (const auto& setter : RowSettersOf<Table> ())
		if (name == setter.field)
			return true;
	return false;
}

bool IsNumber (const GS::ObjectState::Value* value)
{
	// Integers and reals are both accepted, so 100 and 100.0 pass alike. A null value counts as no
	// number, which lets callers pass the result of a lookup directly.
	return value != nullptr && (value->GetInteger () != nullptr || value->GetReal () != nullptr);
}

bool IsText (const GS::ObjectState::Value* value)
{
	return value != nullptr && value->GetString () != nullptr;
}

// What the checks prepare for the step of one table change.
struct TableChangeInputs {
	GS::Array<GS::ObjectState> rows;
	UInt32                     rowCount = 0;
	// The two flags record what the request gave, not what minimum and maximum hold: one of the
	// two lengths may have been filled in from the table.
	bool                       minimumGiven = false;
	bool                       maximumGiven = false;
	double                     minimum = 0.0;
	double                     maximum = 0.0;
	// Indexed by the row index of the request, with one slot per table row. A slot stays 0 unless
	// that row gets a wall thickness, so it is read only for such rows.
	std::vector<UInt32>        referenceIds;
	GS::Array<GS::ObjectState> newRows;
};

Int32 RowIndexOf (const GS::ObjectState& row)
{
	// A missing or unreadable index becomes -1, which CheckRow refuses. Once the checks have
	// passed, the step can use the result as an index into its vectors without testing it again.
	Int32 index = -1;
	if (!row.Get ("index", index))
		index = -1;
	return index;
}

bool IsDeletedRow (const GS::ObjectState& row)
{
	bool deleted = false;
	return row.Get ("delete", deleted) && deleted;
}

// The checks of one row change; the reference id of a circular row that gets a wall thickness.
template <typename Table>
std::optional<GS::ObjectState> CheckRow (const Table& table, const GS::ObjectState& row, std::vector<bool>& seen, TableChangeInputs& inputs)
{
	const Int32 index = RowIndexOf (row);
	// This bound protects the indexing of seen, referenceIds and later rowPositions. With 5 rows,
	// 0 to 4 pass while -1 and 5 are refused.
	if (index < 0 || static_cast<UInt32> (index) >= inputs.rowCount)
		return CreateFailedExecutionResult (NoSuchRowError, "The table has no row " + Decimal (index) + ".");
	if (seen[index])
		return CreateFailedExecutionResult (ParameterError, "Row " + Decimal (index) + " is given more than once.");
	// Allowing one change per row means that no row can be both deleted by one item and given
	// values by another, and that the step never needs the position of a row after deleting it.
	seen[index] = true;
	// A "delete" of another type would leave the row as it is while the table answers success.
	if (row.Contains ("delete") && row.GetValue ("delete")->GetBool () == nullptr)
		return CreateFailedExecutionResult (ParameterError, "'delete' of row " + Decimal (index) + " must be true or false.");
	// An explicit false is the same as leaving "delete" out: the row is then an ordinary value
	// change.
	const bool deleted = IsDeletedRow (row);
	for (const char* name : PreferenceRowValueKeys) {
		// An ignored field is skipped before its kind and type are tested, so it can never cause a
		// refusal.
		if (!row.Contains (name) || IsIgnoredRowField<Table> (name))
			continue;
		if (!IsRowValueOfKind<Table> (name))
			return CreateFailedExecutionResult (ParameterError,
												GS::UniString ("The row value '") + name + "' does not belong to this kind of preference table.");
		if (deleted)
			return CreateFailedExecutionResult (ParameterError, "Row " + Decimal (index) + " is deleted, so it cannot get new values.");
		// A value of the wrong type would be skipped while the row answers success.
		const GS::ObjectState::Value* value = row.GetValue (name);
		const bool isDescription = GS::UniString (name) == "description";
		if (isDescription ? !IsText (value) : !IsNumber (value))
			return CreateFailedExecutionResult (ParameterError, GS::UniString ("The row value '") + name + "'" + PreferenceRowText (index) +
																	(isDescription ? " must be a text." : " must be a number."));
	}
	if constexpr (IsCircular<Table>) {
		if (row.Contains ("wallThickness")) {
			// The id is fetched now because the step does not read the table, and because a
			// failure at this point still refuses the change before anything was modified.
			ACAPI::Result<UInt32> referenceId = table.GetReferenceId (static_cast<UInt32> (index));
			if (referenceId.IsErr ())
				return CreateFailedExecutionResult (referenceId.UnwrapErr ().code,
													"Failed to get the reference id" + PreferenceRowText (index) + ".");
			inputs.referenceIds[index] = referenceId.Unwrap ();
		}
	}
	return std::nullopt;
}

// The table-level fields: segmentation lengths only on segment tables; a field of the wrong type
// would be skipped while the table answers success.
template <typename Table>
std::optional<GS::ObjectState> CheckTableFields (const Table& table, const GS::ObjectState& change, TableChangeInputs& inputs)
{
	inputs.minimumGiven = change.Get ("minimumSegmentationLength", inputs.minimum);
	inputs.maximumGiven = change.Get ("maximumSegmentationLength", inputs.maximum);
	if constexpr (IsSegmentTable<Table>) {
		// SetSegmentationLengths takes both lengths at once, so the one that was not given is read
		// from the table. If the request gives only a minimum of 0.5 and the table's maximum is 6,
		// the step sets 0.5 and 6.
		if (inputs.minimumGiven && !inputs.maximumGiven)
			inputs.maximum = table.GetMaximumSegmentationLength ();
		if (inputs.maximumGiven && !inputs.minimumGiven)
			inputs.minimum = table.GetMinimumSegmentationLength ();
		if (change.Contains ("useIndividualSegmentLengths") && change.GetValue ("useIndividualSegmentLengths")->GetBool () == nullptr)
			return CreateFailedExecutionResult (ParameterError, "'useIndividualSegmentLengths' must be true or false.");
	} else {
		if (inputs.minimumGiven || inputs.maximumGiven || change.Contains ("useIndividualSegmentLengths"))
			return CreateFailedExecutionResult (ParameterError, "Only segment preference tables have segmentation lengths.");
	}
	// The flags above stay false for a value that Get could not read, so the presence of the key
	// is tested here separately to tell a wrong type from a field that was not given.
	for (const char* field : { "minimumSegmentationLength", "maximumSegmentationLength" })
		if (change.Contains (field) && !IsNumber (change.GetValue (field)))
			return CreateFailedExecutionResult (ParameterError, GS::UniString ("'") + field + "' must be a number.");
	if (change.Contains ("name") && !IsText (change.GetValue ("name")))
		return CreateFailedExecutionResult (ParameterError, "'name' must be a text.");
	return std::nullopt;
}

// A list of the change that was not read whole would be applied in part.
std::optional<GS::ObjectState> ReadChangeRows (const GS::ObjectState& change, const char* field, GS::Array<GS::ObjectState>& rows)
{
	using MEPPreferenceTableChanges::ListReading;
	if (MEPPreferenceTableChanges::ReadTypedList (change, field, rows) == ListReading::Partial)
		return CreateFailedExecutionResult (ParameterError, GS::UniString ("Invalid '") + field + "' parameter: every item must be an object.");
	return std::nullopt;
}

template <typename Table>
std::optional<GS::ObjectState> CheckTableChange (const Table& table, const GS::ObjectState& change, TableChangeInputs& inputs)
{
	if (table.IsEditable ().IsErr ())
		return CreateFailedExecutionResult (NotEditableError, "The preference table is not editable.");
	// The row count has to be known before the rows are checked: it bounds the indexes and sizes
	// both seen and referenceIds. It is also the count from which the step starts its own
	// bookkeeping.
	inputs.rowCount = table.GetSize ();
	if (std::optional<GS::ObjectState> refused = ReadChangeRows (change, "rows", inputs.rows))
		return refused;
	std::vector<bool> seen (inputs.rowCount, false);
	inputs.referenceIds.assign (inputs.rowCount, 0);
	for (const GS::ObjectState& row : inputs.rows)
		if (std::optional<GS::ObjectState> refused = CheckRow (table, row, seen, inputs))
			return refused;
	if (std::optional<GS::ObjectState> refused = CheckTableFields (table, change, inputs))
		return refused;
	if (std::optional<GS::ObjectState> refused = ReadChangeRows (change, "newRows", inputs.newRows))
		return refused;
	// Both fields of a new row are optional and only their type is checked here. The messages
	// count new rows from 0 in the order of the list, not by a position in the table.
	if constexpr (IsValueTable<Table>) {
		for (UIndex k = 0; k < inputs.newRows.GetSize (); ++k) {
			const GS::ObjectState& newRow = inputs.newRows[k];
			if (newRow.Contains ("value") && !IsNumber (newRow.GetValue ("value")))
				return CreateFailedExecutionResult (ParameterError, "The row value 'value' of new row " + Decimal (k) + " must be a number.");
			if (newRow.Contains ("description") && !IsText (newRow.GetValue ("description")))
				return CreateFailedExecutionResult (ParameterError, "The row value 'description' of new row " + Decimal (k) + " must be a text.");
		}
	} else if (!inputs.newRows.IsEmpty ()) {
		return CreateFailedExecutionResult (ParameterError, "Rows can only be added to rectangular duct and cable carrier segment tables.");
	}
	return std::nullopt;
}

// The step of one table change: it follows where each row of the change is now in rowPositions
// and never reads the table again.
template <typename Table>
class TableChangeStep {
public:
	using Modifier = typename Table::Modifier;

	// The change and the inputs are held by reference, so both must outlive the step. Only size
	// and rowPositions are its own, and they are what it updates while rows move.
	TableChangeStep (const GS::ObjectState& change, const TableChangeInputs& inputs) : change (change), inputs (inputs), size (inputs.rowCount)
	{
		// At the start each row stands at its own index; later moves and deletions change the
		// entries, never the indexes into the vector.
		for (UInt32 i = 0; i < inputs.rowCount; ++i)
			rowPositions.push_back (i);
	}

	// Runs inside the undoable scope. The first failure is stored in error and each later
	// operation is skipped, so the order of the blocks also determines what has been applied when
	// something fails.
	void operator() (Modifier& modifier)
	{
		GS::UniString name;
		// The name and the individual lengths switch are set directly, without Guarded: they come
		// before any operation that can record an error.
		if (change.Get ("name", name))
			modifier.SetName (name);
		if constexpr (IsSegmentTable<Table>) {
			bool individual = false;
			if (change.Get ("useIndividualSegmentLengths", individual))
				modifier.SetUseIndividualSegmentLengths (individual);
			if (inputs.minimumGiven || inputs.maximumGiven)
				Guarded ("set the segmentation lengths", [&] { return modifier.SetSegmentationLengths (inputs.minimum, inputs.maximum); });
		}
		// This loop does not test error itself, because SetPreferenceRowValue and Guarded return
		// at once when one is recorded.
		for (const GS::ObjectState& row : inputs.rows)
			if (!IsDeletedRow (row))
				SetRowValues (modifier, row);
		for (const GS::ObjectState& row : inputs.rows)
			if (!error.has_value () && IsDeletedRow (row))
				DeleteRow (modifier, RowIndexOf (row));
		// New rows have to come last: AddNewRow does not update rowPositions, so a value change or
		// deletion after it could reach the wrong row.
		if constexpr (IsValueTable<Table>) {
			for (UIndex k = 0; k < inputs.newRows.GetSize () && !error.has_value (); ++k)
				AddNewRow (modifier, inputs.newRows[k], k);
		}
	}

	const std::optional<PreferenceTableModifyError>& GetError () const { return error; }

private:
	template <typename Operation>
	void Guarded (const GS::UniString& action, Operation&& operation)
	{
		// Keeps the first error: a later operation is not even started, so it can neither change
		// the table nor replace the message.
		if (error.has_value ())
			return;
		ACAPI::Result<void> result = operation ();
		if (result.IsErr ())
			error = PreferenceTableModifyError { result.UnwrapErr ().code, "Failed to " + action + "." };
	}

	// SetValue answers where the row went; a position past the table is refused before it can
	// renumber the rows.
	std::optional<UInt32> SetPreferenceRowValue (Modifier& modifier, UInt32 position, double value, const GS::UniString& action)
	{
		if (error.has_value ())
			return std::nullopt;
		ACAPI::Result<UInt32> moved = modifier.SetValue (position, value);
		if (moved.IsErr ()) {
			error = PreferenceTableModifyError { moved.UnwrapErr ().code, "Failed to " + action + "." };
			return std::nullopt;
		}
		// Valid positions run from 0 to size - 1: with 5 rows, 4 is accepted and 5 is refused.
		// AddNewRow raises size before it calls this, so the added row is counted.
		if (moved.Unwrap () >= size) {
			error = PreferenceTableModifyError { NotAsAskedError, "Failed to " + action + "." };
			return std::nullopt;
		}
		return moved.Unwrap ();
	}

	void Renumber (UInt32 from, UInt32 to)
	{
		// Follows a row that leaves one position and is inserted at another. Moving 1 to 3 turns
		// the positions 0 1 2 3 4 into 0 3 1 2 4, and moving 3 to 1 turns them into 0 2 3 1 4. The
		// conditions form one chain so that no entry is adjusted twice.
		for (UInt32& entry : rowPositions) {
			if (entry == from)
				entry = to;
			else if (from < to && entry > from && entry <= to)
				--entry;
			else if (to < from && entry >= to && entry < from)
				++entry;
		}
	}

	void SetRowValues (Modifier& modifier, const GS::ObjectState& row)
	{
		const Int32         index = RowIndexOf (row);
		const GS::UniString rowText = PreferenceRowText (index);
		// The request names rows by their index before the change, but an earlier value may
		// already have moved this one, so the current position is looked up.
		UInt32              position = rowPositions[index];
		double              value = 0.0;
		if constexpr (IsValueTable<Table>) {
			if (row.Get ("value", value)) {
				if (std::optional<UInt32> moved = SetPreferenceRowValue (modifier, position, value, "set the value" + rowText)) {
					Renumber (position, *moved);
					// The description is set further down by position, so it has to follow the row
					// to its new place.
					position = *moved;
				}
			}
		} else {
			for (const RowSetter<Modifier>& setter : RowSettersOf<Table> ()) {
				if (!row.Get (setter.field, value))
					continue;
				Guarded (setter.action + rowText, [&] () -> ACAPI::Result<void> {
					// Only the circular kind reaches SetWallThicknessByKey, and the null setter is
					// caught here before the member call below would use it. The reference id
					// comes from the slot that CheckRow filled for this row.
					if constexpr (IsCircular<Table>) {
						if (setter.set == nullptr)
							return modifier.SetWallThicknessByKey (inputs.referenceIds[index], value);
					}
					return (modifier.*setter.set) (position, value);
				});
			}
		}
		GS::UniString description;
		if (row.Get ("description", description))
			Guarded ("set the description" + rowText, [&] { return modifier.SetDescription (position, description); });
	}

	void DeleteRow (Modifier& modifier, Int32 index)
	{
		// Earlier deletions may have shifted the row: the request's index is translated here and
		// is used untranslated only in the message.
		const UInt32 position = rowPositions[index];
		Guarded ("delete row " + Decimal (index), [&] {
			if constexpr (IsCircular<Table>)
				return modifier.EmptyRow (position);
			else if constexpr (IsValueTable<Table>)
				return modifier.Delete (position);
			else
				return modifier.DeleteRow (position);
		});
		// An emptied circular row stays where it is.
		if constexpr (!IsCircular<Table>) {
			if (!error.has_value ()) {
				// Deleting the row at position 1 turns the positions 0 1 2 3 into 0 1 1 2. The
				// deleted row keeps its old entry, which is not used again because a row can be
				// given only once.
				for (UInt32& entry : rowPositions)
					if (entry > position)
						--entry;
				// Lowered together with the positions, since AddNewRow compares the position it is
				// given against this count.
				--size;
			}
		}
	}

	void AddNewRow (Modifier& modifier, const GS::ObjectState& newRow, UIndex k)
	{
		const GS::UniString label = " of new row " + Decimal (k);
		ACAPI::Result<UInt32> added = modifier.AddNewPreference ();
		// The count does not include the new row yet, so a position equal to size is valid and
		// means the row was appended. With 4 rows, 0 to 4 are accepted.
		if (added.IsErr () || added.Unwrap () > size) {
			error = PreferenceTableModifyError { added.IsErr () ? added.UnwrapErr ().code : NotAsAskedError,
												 "Failed to add new row " + Decimal (k) + "." };
			return;
		}
		++size;
		double value = 0.0;
		// A new row without a value is still set, to 0.0, so each added row goes through SetValue
		// and its answered position is known.
		if (!newRow.Get ("value", value))
			value = 0.0;
		std::optional<UInt32> position = SetPreferenceRowValue (modifier, added.Unwrap (), value, "set the value" + label);
		GS::UniString description;
		// The description goes to the position SetValue answered, not to the one where the row was
		// added, because the two can differ.
		if (position.has_value () && newRow.Get ("description", description))
			Guarded ("set the description" + label, [&] { return modifier.SetDescription (*position, description); });
	}

	const GS::ObjectState&                    change;
	const TableChangeInputs&                  inputs;
	// Indexed by the row's index before the change; the entry is the position where that row
	// stands now.
	std::vector<UInt32>                       rowPositions;
	UInt32                                    size;		// the table's row count as the step left it
	std::optional<PreferenceTableModifyError> error;
};

template <typename Table>
GS::ObjectState ModifyPreferenceTable (Table& table, const GS::ObjectState& change)
{
	TableChangeInputs inputs;
	// A refused change returns before the undoable scope is opened.
	if (std::optional<GS::ObjectState> refused = CheckTableChange (table, change, inputs))
		return *refused;

	TableChangeStep<Table> step (change, inputs);
	// The step is captured by reference, so its error can still be read after the scope has ended.
	// The lambda returns nothing, so the scope itself does not learn of a failed operation.
	const ACAPI::Result<void> scope = ACAPI::ExecuteUndoableScope<typename Table::Modifier> (
		[&step] (typename Table::Modifier& modifier) { step (modifier); }, table, table, "Modify MEP Preference Table");
	// The step's own error is asked first because it names the operation and row that failed; the
	// scope's result matters only when the step recorded none.
	if (const std::optional<PreferenceTableModifyError>& error = step.GetError ())
		return CreateFailedExecutionResult (error->code, error->message + " The changes before it may have been made.");
	if (scope.IsOk ())
		return CreateSuccessfulExecutionResult ();
	return CreateFailedExecutionResult (scope.UnwrapErr ().code, "Failed to modify the preference table: " + scope.UnwrapErr ().text);
}

// Tries the kinds in order; the first whose Get opens the id decides every rule.
template <typename Table, typename... Others>
std::optional<GS::ObjectState> ModifyFirstKindThatOpens (const UniqueID& id, const GS::ObjectState& change)
{
	// Each call tries one type and hands the id to the rest of the pack. An empty result means
	// that no type opened it, which differs from a change that was opened and then refused.
	ACAPI::Result<Table> opened = Table::Get (id);
	if (opened.IsOk ())
		return ModifyPreferenceTable (opened.Unwrap (), change);
	if constexpr (sizeof...(Others) > 0)
		return ModifyFirstKindThatOpens<Others...> (id, change);
	else
		return std::nullopt;
}

}

namespace MEPPreferenceTableChanges {

GS::ObjectState ModifyPreferenceTableOfDomain (Domain domain, const GS::ObjectState& change)
{
	using namespace MEPPreferenceTableChangeSteps;
	GS::UniString guidText;
	if (!change.Get ("guid", guidText))
		guidText = GS::UniString ();
	const UniqueID id (GS::Guid (guidText.ToCStr ().Get ()), ACAPI_GetToken ());
	std::optional<GS::ObjectState> result;
	// Piping and cable carrier have their own lists of kinds, and any other domain uses the duct
	// list. An id opened by none of the listed types is reported as not found in that domain.
	if (domain == Domain::Piping)
		result = ModifyFirstKindThatOpens<PipeSegmentPreferenceTable, PipeElbowPreferenceTable, PipeBranchPreferenceTable,
										  PipeTransitionPreferenceTable> (id, change);
	else if (domain == Domain::CableCarrier)
		result = ModifyFirstKindThatOpens<CableCarrierSegmentPreferenceTable> (id, change);
	else
		result = ModifyFirstKindThatOpens<DuctCircularSegmentPreferenceTable, DuctRectangularSegmentPreferenceTable, DuctElbowPreferenceTable,
										  DuctBranchPreferenceTable, DuctTransitionPreferenceTable> (id, change);
	if (result.has_value ())
		return *result;
	return CreateFailedExecutionResult (NotFoundError, "'" + guidText + "' is not a preference table of the domain.");
}

}
