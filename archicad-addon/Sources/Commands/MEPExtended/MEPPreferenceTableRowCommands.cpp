// The row commands: rows of one preference table, found by the table's guid and by their keys.
// Reading answers per key; the changing commands change all rows of a call in one undoable step.
#include "Commands/MEPExtended/MEPExtendedCommands.hpp"

#include "Commands/MEPExtended/MEPPreferenceTableRowFrame.hpp"
#include "Commands/MEPExtended/MEPPreferenceTableRowSchemas.hpp"

namespace MEPPreferenceTableRows {

const char* const KeylessMessage = "The rows of rectangular duct and cable carrier segment tables have no key, so they cannot be found by one.";
// Answered with the same RowKeylessError code as KeylessMessage, so only the text tells the two
// cases apart.
const char* const SegmentAddMessage =
	"Segment tables have a row for each reference id, so no row can be added; set its values with SetMEPPreferenceTableRows.";

// An absent "tableId" becomes the zero guid instead of an error of its own; the lookup over the
// table kinds then decides the answer.
ACAPI::MEP::UniqueID PreferenceTableIdOf (const GS::ObjectState& parameters)
{
	const GS::ObjectState* tableId = parameters.GetObject ("tableId");
	return ACAPI::MEP::UniqueID (tableId != nullptr ? GetGuidFromObjectState (*tableId) : API_Guid {}, ACAPI_GetToken ());
}

std::optional<GS::ObjectState> GetPreferenceTableRowItems (const GS::ObjectState& parameters, const char* field, ObjectItems& items)
{
	// No value means "go on". An absent field passes with items untouched, so the command runs
	// with an empty list.
	if (!parameters.Contains (field) || GetObjectItems (parameters, field, items))
		return std::nullopt;
	return CreateErrorResponse (RowParameterError, GS::UniString ("Invalid '") + GS::UniString (field) + GS::UniString ("' parameter: it must be an array of objects."));
}

// Used for each row that was still open when the undoable step failed as a whole, so those rows
// all carry the same host error.
GS::ObjectState CreateTableNotModifiedResult (const ACAPI::Error& error)
{
	return CreateFailedExecutionResult (error.code, PreferenceTableRowErrorText ("modify the preference table", error));
}

namespace {

// Reads straight from the table without an undoable step. Each key gets one entry in "rows", in
// the order asked, and a key that fails puts its error in that place, so callers can match answers
// to keys by position.
template <typename T>
GS::ObjectState GetRows (const T& table, const ObjectItems& keys)
{
	GS::ObjectState answer;
	answer.Add ("exists", table.Exists ());
	const auto addRow = answer.AddList<GS::ObjectState> ("rows");
	// The branch not taken is discarded at compile time for each table type, so keyless tables
	// need not have the by-key calls used below.
	if constexpr (!KeyedPreferenceTable<T>) {
		for (UIndex i = 0; i < keys.GetSize (); ++i)
			addRow (CreateErrorResponse (RowKeylessError, KeylessMessage));
	} else {
		for (const GS::ObjectState& keyObject : keys) {
			PreferenceTableRowKey key;
			if (std::optional<GS::UniString> message = ParsePreferenceTableRowKey<T> (keyObject, key)) {
				addRow (CreateErrorResponse (RowParameterError, *message));
				continue;
			}
			// Must come before the host key is made, since that key is built from the angle set
			// here.
			if constexpr (IsBranchTable<T> || IsElbowTable<T>)
				key.angle = GetExactPreferenceTableRowAngle (table, key);
			const auto hostKey = MakeHostPreferenceTableRowKey<T> (key);
			// An error and a false answer differ: an error replaces the row, while false is
			// reported as "valid": false and the values are still read.
			const auto valid = table.IsRowValidByKey (hostKey);
			if (valid.IsErr ()) {
				addRow (CreateErrorResponse (valid.UnwrapErr ().code, PreferenceTableRowErrorText ("find the row", valid.UnwrapErr ())));
				continue;
			}
			GS::ObjectState row;
			row.Add ("valid", valid.Unwrap ());
			GS::ObjectState values;
			// The lambda is generic because the getters may differ in type. A getter that fails
			// leaves its field out, so a missing field means no value was read, not zero.
			ForEachPreferenceTableRowNumberGetter<T> (table, [&] (const char* field, const auto& getter) {
				if (const auto value = getter (hostKey); value.IsOk ())
					values.Add (field, value.Unwrap ());
			});
			if (const auto description = table.GetDescriptionByKey (hostKey); description.IsOk ())
				values.Add ("description", description.Unwrap ());
			row.Add ("values", values);
			// Returns the caller's own key object, not the parsed key, whose angle may have been
			// replaced above.
			row.Add ("key", keyObject);
			addRow (row);
		}
	}
	return answer;
}

template <typename T>
GS::ObjectState SetRows (const T& table, const ObjectItems& rows)
{
	if constexpr (!KeyedPreferenceTable<T>) {
		return CreateFailedPreferenceTableRowResults (rows.GetSize (), RowKeylessError, KeylessMessage);
	} else {
		// Rows refused while parsing already hold a result; the step skips them and reports that
		// result in their place.
		std::vector<PreferenceTableRowInput> inputs = ParsePreferenceTableRowInputs (table, rows, true);
		// The step is opened even when the list is empty or every row was refused, so a table that
		// cannot be edited still goes through the host's check.
		return ModifyPreferenceTableRows (table, inputs, "Set MEP Preference Table Rows",
										  [] (typename T::Modifier& modifier, const PreferenceTableRowInput& input) {
											  // Values are not rolled back within a row. If one
											  // value is set and the next fails, the first stays,
											  // and anyValueSet makes the message say so. Later
											  // rows still run, because a failed row does not fail
											  // the step.
											  if (std::optional<PreferenceTableRowFailure> failure = SetPreferenceTableRowValues<T> (modifier, input.key, input.values))
												  return CreateFailedExecutionResult (failure->first, failure->second + (failure->anyValueSet ? " The values before it were set." : " No value was set."));
											  return CreateSuccessfulExecutionResult ();
										  });
	}
}

template <typename T>
GS::ObjectState AddRows (const T& table, const ObjectItems& rows)
{
	if constexpr (!KeyedPreferenceTable<T>) {
		return CreateFailedPreferenceTableRowResults (rows.GetSize (), RowKeylessError, KeylessMessage);
	} else if constexpr (IsSegmentTable<T>) {
		// Segment tables do have keys, so Set and Delete work on them; only adding is refused,
		// once per requested row.
		return CreateFailedPreferenceTableRowResults (rows.GetSize (), RowKeylessError, SegmentAddMessage);
	} else {
		std::vector<PreferenceTableRowInput> inputs = ParsePreferenceTableRowInputs (table, rows, true);
		return ModifyPreferenceTableRows (table, inputs, "Add MEP Preference Table Rows",
										  [] (typename T::Modifier& modifier, const PreferenceTableRowInput& input) {
											  // The row has to exist before its values can be set
											  // by key. If adding fails, no value is tried for
											  // this input.
											  const auto added = modifier.AddNewRow (MakeHostPreferenceTableRowKey<T> (input.key));
											  if (added.IsErr ())
												  return CreateFailedExecutionResult (added.UnwrapErr ().code, PreferenceTableRowErrorText ("add the row", added.UnwrapErr ()));
											  // The new row is kept when one of its values fails,
											  // hence the added sentence. This answer has no
											  // "index", so the caller has to find the row by its
											  // key.
											  if (std::optional<PreferenceTableRowFailure> failure = SetPreferenceTableRowValues<T> (modifier, input.key, input.values))
												  return CreateFailedExecutionResult (failure->first, failure->second + " The row was added.");
											  GS::ObjectState result = CreateSuccessfulExecutionResult ();
											  result.Add ("index", static_cast<Int64> (added.Unwrap ()));
											  return result;
										  });
	}
}

template <typename T>
GS::ObjectState DeleteRows (const T& table, const ObjectItems& keys)
{
	if constexpr (!KeyedPreferenceTable<T>) {
		return CreateFailedPreferenceTableRowResults (keys.GetSize (), RowKeylessError, KeylessMessage);
	} else {
		// The last argument is false here and true for Set and Add: the items are bare keys, and
		// the operation below uses no values.
		std::vector<PreferenceTableRowInput> inputs = ParsePreferenceTableRowInputs (table, keys, false);
		return ModifyPreferenceTableRows (table, inputs, "Delete MEP Preference Table Rows",
										  [] (typename T::Modifier& modifier, const PreferenceTableRowInput& input) {
											  // Declared ahead of the compile-time choice so that
											  // both kinds of removal share one error check.
											  // Emptying a segment row needs only the reference
											  // id, while deleting needs the whole host key.
											  ACAPI::Result<void> outcome = ACAPI::Ok ();
											  // A segment table keeps a row for each reference id: the row is emptied.
											  if constexpr (IsSegmentTable<T>)
												  outcome = modifier.EmptyRowByKey (input.key.referenceId);
											  else
												  outcome = modifier.DeleteRowByKey (MakeHostPreferenceTableRowKey<T> (input.key));
											  if (outcome.IsErr ())
												  return CreateFailedExecutionResult (outcome.UnwrapErr ().code, PreferenceTableRowErrorText ("delete the row", outcome.UnwrapErr ()));
											  return CreateSuccessfulExecutionResult ();
										  });
	}
}

// Reads the command's list, then answers op (table, items) for the table that "tableId" names.
template <typename Operation>
GS::ObjectState RunRowCommand (const GS::ObjectState& parameters, const char* listField, Operation&& op)
{
	// The list is checked before the table is looked up, so a malformed list is reported even when
	// the tableId is wrong too.
	ObjectItems items;
	if (std::optional<GS::ObjectState> error = GetPreferenceTableRowItems (parameters, listField, items))
		return *error;
	// The lambda is compiled for each of the ten table kinds, so op must accept them all and
	// return GS::ObjectState for each. A function that uses by-key calls has to guard them with if
	// constexpr.
	return WithRowPreferenceTable (parameters, [&] (const auto& table) { return op (table, items); });
}

}

}

using namespace MEPPreferenceTableRows;

GS::Optional<GS::UniString> GetMEPPreferenceTableRowsCommand::GetInputParametersSchema () const
{
	return GetPreferenceTableRowsInputSchema ();
}

GS::Optional<GS::UniString> GetMEPPreferenceTableRowsCommand::GetRawResponseSchema () const
{
	return GetPreferenceTableRowsResponseSchema ();
}

GS::ObjectState GetMEPPreferenceTableRowsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	// GetRows is a template and cannot be passed as a value, so a generic lambda wraps it and
	// picks the instance once the table kind is known.
	return RunRowCommand (parameters, "keys", [] (const auto& table, const ObjectItems& keys) { return GetRows (table, keys); });
}

GS::Optional<GS::UniString> SetMEPPreferenceTableRowsCommand::GetInputParametersSchema () const
{
	return SetPreferenceTableRowsInputSchema ();
}

GS::Optional<GS::UniString> SetMEPPreferenceTableRowsCommand::GetRawResponseSchema () const
{
	return SetPreferenceTableRowsResponseSchema ();
}

GS::ObjectState SetMEPPreferenceTableRowsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	// Set and Add read their items from "rows", Get and Delete from "keys". An item list sent
	// under the other name counts as absent and gives an empty answer, not an error.
	return RunRowCommand (parameters, "rows", [] (const auto& table, const ObjectItems& rows) { return SetRows (table, rows); });
}

GS::Optional<GS::UniString> AddMEPPreferenceTableRowsCommand::GetInputParametersSchema () const
{
	return AddPreferenceTableRowsInputSchema ();
}

GS::Optional<GS::UniString> AddMEPPreferenceTableRowsCommand::GetRawResponseSchema () const
{
	return AddPreferenceTableRowsResponseSchema ();
}

GS::ObjectState AddMEPPreferenceTableRowsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return RunRowCommand (parameters, "rows", [] (const auto& table, const ObjectItems& rows) { return AddRows (table, rows); });
}

GS::Optional<GS::UniString> DeleteMEPPreferenceTableRowsCommand::GetInputParametersSchema () const
{
	return DeletePreferenceTableRowsInputSchema ();
}

GS::Optional<GS::UniString> DeleteMEPPreferenceTableRowsCommand::GetRawResponseSchema () const
{
	return DeletePreferenceTableRowsResponseSchema ();
}

GS::ObjectState DeleteMEPPreferenceTableRowsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	// Two equal keys are handled one after the other in the same step, so the second is tried on a
	// table the first has already changed.
	return RunRowCommand (parameters, "keys", [] (const auto& table, const ObjectItems& keys) { return DeleteRows (table, keys); });
}
