// The project's classification systems: listed, created with their item trees, deleted and
// changed; every change of a call in one undoable step, one execution result per entry.
#include "Commands/Classification/Systems/SystemsCommands.hpp"

#include "Commands/Classification/Items/ItemTrees.hpp"
#include "Commands/Classification/Systems/EditionDates.hpp"

#include "ACAPI/APIErrors.hpp"

namespace {

// The object uses the request's field names, so version stands for editionVersion and the date is
// written as text by FormatEditionDate.
GS::ObjectState CreateSystemObject (const API_ClassificationSystem& system)
{
	GS::ObjectState answer;
	answer.Add ("classificationSystemId", CreateGuidObjectState (system.guid));
	answer.Add ("name", system.name);
	answer.Add ("description", system.description);
	answer.Add ("source", system.source);
	answer.Add ("version", system.editionVersion);
	answer.Add ("date", FormatEditionDate (system.editionDate));
	return answer;
}

// The four texts of a system where the fields give them; absent ones stay as they are.
void ReadSystemTexts (const GS::ObjectState& fields, API_ClassificationSystem& system)
{
	// What an absent field keeps depends on the caller: on creation the value of the fresh record,
	// on update the text the system already has.
	fields.Get ("name", system.name);
	fields.Get ("description", system.description);
	fields.Get ("source", system.source);
	fields.Get ("version", system.editionVersion);
}

// Creates the system first and its item tree second, since the items need the guid of an existing
// system. Must run inside an undoable step, as it changes the project.
GS::ObjectState CreateOneSystemWithItems (const GS::ObjectState& entry)
{
	const GS::ObjectState* details = entry.GetObject ("classificationSystem");
	if (details == nullptr)
		return CreateFailedExecutionResult (APIERR_BADPARS, "Failed to get classification system details");
	API_ClassificationSystem system;
	system.guid = APINULLGuid;
	ReadSystemTexts (*details, system);
	GS::UniString date;
	// The date is optional and read leniently: "2024-5" sets year and month and leaves the day as
	// the new record has it.
	if (details->Get ("date", date))
		ReadLeadingEditionDateParts (date, system.editionDate);
	// The call also writes the new system's guid into the record, replacing the null one; the item
	// creation below depends on it.
	if (const GSErrCode err = ACAPI_Classification_CreateClassificationSystem (system); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to create classification system");

	// The system and the items made before a refused one stay: the entry reports the refusal.
	const ObjectItems roots = GetLeadingObjectItems (entry, "classificationItems");
	// An entry without items is valid and succeeds with an empty system.
	if (!roots.IsEmpty ()) {
		// The null parent guid puts these nodes at the top level of the new system.
		if (const GSErrCode err = CreateClassificationItemsRecursively (roots, system.guid, APINULLGuid); err != NoError)
			return CreateFailedExecutionResult (err, "Failed to create items into classification system");
	}
	return CreateSuccessfulExecutionResult ();
}

GS::ObjectState DeleteOneSystem (const GS::ObjectState& entry)
{
	const GS::ObjectState* systemId = entry.GetObject ("classificationSystemId");
	if (systemId == nullptr)
		return CreateFailedExecutionResult (APIERR_BADPARS, "classificationSystemId is missing");
	if (const GSErrCode err = ACAPI_Classification_DeleteClassificationSystem (GetGuidFromObjectState (*systemId)); err != NoError)
		return CreateFailedExecutionResult (err, "failed to delete classification system");
	return CreateSuccessfulExecutionResult ();
}

// Reads the stored system, lays the entry's fields over that copy and writes the whole record
// back. Until the last call nothing in the project changes, so an entry refused for its date does
// not get its new name either.
GS::ObjectState UpdateOneSystem (const GS::ObjectState& entry)
{
	const GS::ObjectState* systemId = entry.GetObject ("classificationSystemId");
	if (systemId == nullptr)
		return CreateFailedExecutionResult (APIERR_BADPARS, "classificationSystemId is missing");
	API_ClassificationSystem system;
	system.guid = GetGuidFromObjectState (*systemId);
	// Besides checking that the system exists, this loads its current values. Without it, fields
	// the entry leaves out would be overwritten with those of a blank record.
	if (ACAPI_Classification_GetClassificationSystem (system) != NoError)
		return CreateFailedExecutionResult (APIERR_BADID, "classification system not found");
	ReadSystemTexts (entry, system);
	// Contains separates an absent date, which keeps the stored one, from an unusable one, which
	// refuses the entry. A date that is not a string fails in Get, and "2024-5", good enough on
	// creation, fails the strict reading.
	if (entry.Contains ("date")) {
		GS::UniString date;
		API_ClassificationEditionDate read;
		if (!entry.Get ("date", date) || !ReadWholeEditionDate (date, read))
			return CreateFailedExecutionResult (APIERR_BADPARS, "date must be YYYY-MM-DD");
		system.editionDate = read;
	}
	if (const GSErrCode err = ACAPI_Classification_ChangeClassificationSystem (system); err != NoError)
		return CreateFailedExecutionResult (err, DescribeDefinitionChangeError (err));
	return CreateSuccessfulExecutionResult ();
}

}

GS::ObjectState GetAllClassificationSystemsCommand::Execute (const GS::ObjectState& /*parameters*/, GS::ProcessControl& /*processControl*/) const
{
	GS::Array<API_ClassificationSystem> systems;
	// A failed listing answers an error, so an empty list in the response means that the project
	// has no systems.
	if (const GSErrCode err = ACAPI_Classification_GetClassificationSystems (systems); err != NoError)
		return CreateErrorResponse (err, "Failed to get the classification systems");
	GS::ObjectState answer;
	const auto addSystem = answer.AddList<GS::ObjectState> ("classificationSystems");
	for (const API_ClassificationSystem& system : systems)
		addSystem (CreateSystemObject (system));
	return answer;
}

GS::ObjectState CreateClassificationSystemsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	// CreateOneSystemWithItems is handed over as the function to run for each entry; the delete
	// and update commands differ only in step title, list field and function.
	return RunItemsInUndoableStep ("CreateClassificationSystemsCommand", GetLeadingObjectItems (parameters, "classificationSystemsWithItems"), CreateOneSystemWithItems);
}

GS::ObjectState DeleteClassificationSystemsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	return RunItemsInUndoableStep ("DeleteClassificationSystemsCommand", GetLeadingObjectItems (parameters, "classificationSystemIds"), DeleteOneSystem);
}

GS::ObjectState UpdateClassificationSystemsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	return RunItemsInUndoableStep ("UpdateClassificationSystems", GetLeadingObjectItems (parameters, "classificationSystems"), UpdateOneSystem);
}
