// Issues to and from files: exporting them to a BCF file, importing the topics of a BCF file and
// the markups of a PDF file. Archicad reads and writes the files; the commands choose what goes,
// hand the BCF import the IFC relationship data it asks for, and tell which issues a PDF made.
#include "Commands/IssueManagement/IssueManagementCommands.hpp"

#include "ACAPI/APIIFC.hpp"
#include "ACAPI/APIMarkups.hpp"
#include "Framework/ObjectItems.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "InputOutput/Location.hpp"

#include <unordered_set>

namespace {

constexpr GSErrCode InvalidExchangeInput = -7003;

using Type = GS::ObjectState::Type;

bool ReadText (const GS::ObjectState& parameters, const char* field, GS::UniString& text)
{
	return parameters.GetType (field) == Type::String && parameters.Get (field, text);
}

bool ReadFlag (const GS::ObjectState& parameters, const char* field, bool& flag)
{
	return parameters.GetType (field) == Type::Bool && parameters.Get (field, flag);
}

API_Guid GetGuidFromIssuesArrayItem (const GS::ObjectState& item)
{
	return GetGuidFromArrayItem ("issueId", item);
}

// Every issue of the project, appended in Archicad's order; the list stays as it was on failure.
GSErrCode GetAllIssueGuids (GS::Array<API_Guid>& guids)
{
	GS::Array<API_MarkUpType> issues;
	if (const GSErrCode err = ACAPI_Markup_GetList (APINULLGuid, &issues, nullptr); err != NoError)
		return err;
	for (const API_MarkUpType& issue : issues)
		guids.Push (issue.guid);
	return NoError;
}

GS::ObjectState CreateImportMarkupsFromPDFResponse (const GS::ObjectState& executionResult, const GS::Array<API_Guid>& guids)
{
	GS::ObjectState response;
	response.Add ("executionResult", executionResult);
	const auto addIssue = response.AddList<GS::ObjectState> ("issues");
	for (const API_Guid& guid : guids)
		addIssue (CreateIdObjectState ("issueId", guid));
	return response;
}

// The BCF import's callback. The relationship data goes under the text where the chains of its
// first table end: the last value that is no key (the IFC project of a containment tree), or the
// empty text when every value is also a key.
GSErrCode GetIFCRelationshipData (API_IFCRelationshipTable* table, void* context)
{
	if (table == nullptr || context == nullptr)
		return NoError;
	const API_IFCRelationshipData& data = *static_cast<const API_IFCRelationshipData*> (context);
	GS::UniString chainEnd;
	for (const auto& [key, value] : data.containmentTable)
		if (!data.containmentTable.ContainsKey (value))
			chainEnd = value;
	table->Put (chainEnd, data);
	return NoError;
}

// The relationship data as the project's first IFC export translator would export the model;
// empty without translators or when a query fails.
API_IFCRelationshipData GetFirstTranslatorRelationshipData ()
{
	API_IFCTranslatorIdentifier first { nullptr, {} };
	GS::Array<API_IFCTranslatorIdentifier> translators;
	ACAPI_IFC_GetIFCExportTranslatorsList (translators);
	if (!translators.IsEmpty ()) {
		first.name = translators[0].name;
		BMHandleToHandle (translators[0].innerReference, &first.innerReference);
	}
	for (API_IFCTranslatorIdentifier& translator : translators)
		BMKillHandle (&translator.innerReference);

	API_IFCRelationshipData data;
	if (first.innerReference != nullptr)
		ACAPI_IFC_GetIFCRelationshipData (first, data);
	BMKillHandle (&first.innerReference);
	return data;
}

}

GS::ObjectState ExportIssuesToBCFCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::UniString exportPath;
	bool useExternalId = false;
	bool alignBySurveyPoint = false;
	if (!ReadText (parameters, "exportPath", exportPath) || !ReadFlag (parameters, "useExternalId", useExternalId) ||
		!ReadFlag (parameters, "alignBySurveyPoint", alignBySurveyPoint))
		return CreateFailedExecutionResult (InvalidExchangeInput, "Invalid input parameters.");

	ObjectItems items;
	GetObjectItems (parameters, "issues", items);
	GS::Array<API_Guid> issues;
	if (items.GetSize () > 0) {
		for (const GS::ObjectState& item : items)
			issues.Push (GetGuidFromIssuesArrayItem (item));
	} else if (const GSErrCode err = GetAllIssueGuids (issues); err != NoError) {
		// Writing a file without topics would pass for exporting every issue.
		return CreateFailedExecutionResult (err, "Failed to export issues.");
	}

	const GSErrCode err = ACAPI_Markup_ExportToBCF (IO::Location (exportPath), issues, useExternalId, alignBySurveyPoint);
	if (err != NoError)
		return CreateFailedExecutionResult (err, "Failed to export issues.");
	return CreateSuccessfulExecutionResult ();
}

GS::ObjectState ImportIssuesFromBCFCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::UniString importPath;
	bool alignBySurveyPoint = false;
	if (!ReadText (parameters, "importPath", importPath) || !ReadFlag (parameters, "alignBySurveyPoint", alignBySurveyPoint))
		return CreateFailedExecutionResult (InvalidExchangeInput, "Invalid input parameters.");

	const IO::Location location (importPath);
	const GSErrCode err = CallUndoableStep ("Import BCF Issues", [&] {
		API_IFCRelationshipData relationshipData = GetFirstTranslatorRelationshipData ();
		return ACAPI_Markup_ImportFromBCF (location, true, GetIFCRelationshipData, &relationshipData, false, alignBySurveyPoint);
	});
	if (err != NoError)
		return CreateFailedExecutionResult (err, "Failed to import issues.");
	return CreateSuccessfulExecutionResult ();
}

GS::ObjectState ImportMarkupsFromPDFCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	const GS::Array<API_Guid> none;
	GS::UniString pdfFilePath;
	if (!ReadText (parameters, "pdfFilePath", pdfFilePath))
		return CreateImportMarkupsFromPDFResponse (CreateFailedExecutionResult (InvalidExchangeInput, "Invalid input parameters."), none);

	const IO::Location location (pdfFilePath);
	bool exists = false;
	if (IO::fileSystem.Contains (location, &exists) != NoError || !exists)
		return CreateImportMarkupsFromPDFResponse (CreateFailedExecutionResult (APIERR_BADPARS, "The PDF file does not exist."), none);

	GS::Array<API_Guid> before;
	if (const GSErrCode err = GetAllIssueGuids (before); err != NoError)
		return CreateImportMarkupsFromPDFResponse (CreateFailedExecutionResult (err, "Failed to retrieve the issues."), none);

	if (const GSErrCode err = CallUndoableStep ("Import PDF markups", [&] { return ACAPI_Markup_ImportFromPDF (location, true, false); }); err != NoError)
		return CreateImportMarkupsFromPDFResponse (CreateFailedExecutionResult (err, "Failed to import the markups of the PDF file."), none);

	GS::Array<API_Guid> after;
	if (const GSErrCode err = GetAllIssueGuids (after); err != NoError)
		return CreateImportMarkupsFromPDFResponse (
			CreateFailedExecutionResult (err, "The markups were imported, but the issues could not be retrieved."), none);

	const std::unordered_set<API_Guid> existing (before.begin (), before.end ());
	GS::Array<API_Guid> created;
	for (const API_Guid& guid : after)
		if (existing.find (guid) == existing.end ())
			created.Push (guid);
	return CreateImportMarkupsFromPDFResponse (CreateSuccessfulExecutionResult (), created);
}
