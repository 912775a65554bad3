/*
 * Runs an import between two listings of the project's guids and answers what differs between
 * them. The listing and the import come in as functions, so the same sequence serves different
 * kinds of definitions. The listing before must succeed first, then the undoable step runs, then
 * the second listing is taken, and a single execution result is chosen from the codes gathered.
 */
#include "Commands/Classification/Imports/ImportedGuids.hpp"

#include "ACAPI/APIErrors.hpp"

void AddGuidDifference (const GuidSet& from, const GuidSet& without, GS::Array<GS::ObjectState>& target)
{
	for (const API_Guid& guid : from) {
		if (!without.Contains (guid))
			target.Push (CreateGuidObjectState (guid));
	}
}

namespace {

// The order of the tests sets which failure is reported. A step that never ran comes first, since
// importCode is then the step's code and not the import's; a listing failure counts only after a
// successful import.
GS::ObjectState ExecutionResultOf (GSErrCode importCode, bool stepRan, GSErrCode listingCode, const ImportTexts& texts)
{
	if (!stepRan)
		return CreateFailedExecutionResult (importCode, "Failed to open an undoable command.");
	if (importCode == APIERR_BADPARS)
		return CreateFailedExecutionResult (importCode, texts.invalidXmlMessage);
	if (importCode != NoError)
		return CreateFailedExecutionResult (importCode, DescribeDefinitionChangeError (importCode));
	if (listingCode != NoError)
		return CreateFailedExecutionResult (listingCode, texts.listingMessage);
	return CreateSuccessfulExecutionResult ();
}

GS::ObjectState ImportAnswer (GS::ObjectState executionResult, GS::Array<GS::ObjectState> created, GS::Array<GS::ObjectState> removed)
{
	GS::ObjectState answer;
	answer.Add ("executionResult", std::move (executionResult));
	answer.Add ("created", std::move (created));
	answer.Add ("removed", std::move (removed));
	return answer;
}

}

GS::ObjectState ImportAndAnswerDifference (const ImportTexts& texts, const std::function<GSErrCode (GuidSet&)>& listGuids,
										   const std::function<GSErrCode ()>& import)
{
	GuidSet before;
	if (const GSErrCode listingCode = listGuids (before); listingCode != NoError)
		return ImportAnswer (CreateFailedExecutionResult (listingCode, texts.listingMessage), {}, {});

	// Set inside the callback, so it stays false if the step could not be opened. The returned
	// code alone could not tell that from a failing import.
	bool stepRan = false;
	const GSErrCode importCode = CallUndoableStep (texts.stepTitle, [&] () -> GSErrCode {
		stepRan = true;
		return import ();
	});

	GuidSet after;
	const GSErrCode listingCode = listGuids (after);
	GS::Array<GS::ObjectState> created;
	GS::Array<GS::ObjectState> removed;
	if (listingCode == NoError) {
		// The same difference taken both ways: with before {A, B} and after {B, C}, created gets C
		// and removed gets A.
		AddGuidDifference (after, before, created);
		AddGuidDifference (before, after, removed);
	}
	return ImportAnswer (ExecutionResultOf (importCode, stepRan, listingCode, texts), std::move (created), std::move (removed));
}
