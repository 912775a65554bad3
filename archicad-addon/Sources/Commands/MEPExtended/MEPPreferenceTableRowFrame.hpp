// The frame of the row commands: the table that "tableId" names, found over the ten table kinds,
// and the one undoable step in which a command changes the rows of a keyed table.
#pragma once

#include "Commands/MEPExtended/MEPPreferenceTableRowInputs.hpp"

#include "ACAPI/ModifierBase.hpp"

namespace MEPPreferenceTableRows {

ACAPI::MEP::UniqueID PreferenceTableIdOf (const GS::ObjectState& parameters);

// The parameter's items when it is absent (none) or an array of objects; the whole-command error
// for anything else, as an array read only in part would answer for fewer rows than were asked.
std::optional<GS::ObjectState> GetPreferenceTableRowItems (const GS::ObjectState& parameters, const char* field, ObjectItems& items);

// Answers op (table) for the first of the ten kinds, in their fixed order, whose Get knows the id;
// the 0x81060065 error when none does. op is called with a table of whichever kind was found.
template <typename Operation>
GS::ObjectState WithRowPreferenceTable (const GS::ObjectState& parameters, Operation&& op)
{
	using namespace ACAPI::MEP;
	const UniqueID id = PreferenceTableIdOf (parameters);
	if (auto table = PipeBranchPreferenceTable::Get (id); table.IsOk ())
		return op (table.Unwrap ());
	if (auto table = DuctBranchPreferenceTable::Get (id); table.IsOk ())
		return op (table.Unwrap ());
	if (auto table = PipeElbowPreferenceTable::Get (id); table.IsOk ())
		return op (table.Unwrap ());
	if (auto table = DuctElbowPreferenceTable::Get (id); table.IsOk ())
		return op (table.Unwrap ());
	if (auto table = PipeSegmentPreferenceTable::Get (id); table.IsOk ())
		return op (table.Unwrap ());
	if (auto table = DuctCircularSegmentPreferenceTable::Get (id); table.IsOk ())
		return op (table.Unwrap ());
	if (auto table = PipeTransitionPreferenceTable::Get (id); table.IsOk ())
		return op (table.Unwrap ());
	if (auto table = DuctTransitionPreferenceTable::Get (id); table.IsOk ())
		return op (table.Unwrap ());
	if (auto table = DuctRectangularSegmentPreferenceTable::Get (id); table.IsOk ())
		return op (table.Unwrap ());
	if (auto table = CableCarrierSegmentPreferenceTable::Get (id); table.IsOk ())
		return op (table.Unwrap ());
	return CreateErrorResponse (RowTableNotFoundError, "The tableId is not a segment, branch, elbow or transition preference table.");
}

// Answers what the host's error makes of a row that the step did not change.
GS::ObjectState CreateTableNotModifiedResult (const ACAPI::Error& error);

// Runs rowOp (modifier, input) for every input without a result, in order, inside one undoable
// step with the title, and answers {"executionResults": [...]}. The step keeps what it changed
// when a row fails; when the table is not editable or the step is refused, the rows that were
// not refused while reading answer the host's error.
template <KeyedPreferenceTable T, typename RowOperation>
GS::ObjectState ModifyPreferenceTableRows (const T& table, std::vector<PreferenceTableRowInput>& inputs, const GS::UniString& title,
										   RowOperation&& rowOp)
{
	std::vector<bool> refusedBefore (inputs.size ());
	for (size_t i = 0; i < inputs.size (); ++i)
		refusedBefore[i] = inputs[i].result.has_value ();

	const ACAPI::Result<void> outcome = ACAPI::ExecuteUndoableScope<typename T::Modifier> (
		[&] (typename T::Modifier& modifier) -> GSErrCode {
			for (PreferenceTableRowInput& input : inputs)
				if (!input.result.has_value ())
					input.result = rowOp (modifier, static_cast<const PreferenceTableRowInput&> (input));
			modifier.FinalizeModification ();
			return NoError;
		},
		table, table, title);

	GS::ObjectState answer;
	const auto addResult = answer.AddList<GS::ObjectState> ("executionResults");
	for (size_t i = 0; i < inputs.size (); ++i) {
		if (outcome.IsOk () || refusedBefore[i])
			addResult (inputs[i].result.has_value () ? *inputs[i].result
													 : CreateFailedExecutionResult (RowNotModifiedError, "The preference table was not modified."));
		else
			addResult (CreateTableNotModifiedResult (outcome.UnwrapErr ()));
	}
	return answer;
}

}
