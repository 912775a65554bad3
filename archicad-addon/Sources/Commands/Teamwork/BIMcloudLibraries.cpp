// UploadLibrariesToBIMcloud and RemoveLibrariesFromBIMcloud: Archicad talks to the server; these
// check the parameters, hand them over and turn Archicad's codes into one result per library.
#include "Commands/Teamwork/BIMcloudLibraries.hpp"
#include "Commands/Teamwork/TeamworkCommands.hpp"

#include "ACAPI/APIBIMcloud.hpp"

// Uploads libraries to a BIMcloud server or removes them from it, with both commands built on the
// same two helpers. The first helper reads the parameters and stops at the first one that does not
// fit, so its outputs may be used only when it returns true. The command then makes one Archicad
// call for all libraries, and the second helper turns the overall code and the codes per library
// into the answer. Names and codes are matched by position.
bool GetBIMcloudLibrariesParameters (const GS::ObjectState& parameters, const char* listName, GS::Array<GS::UniString>& names,
									 GS::UniString& serverUrl, GS::UniString& parentPath)
{
	return parameters.Get (listName, names) && !names.IsEmpty () &&
		   parameters.Get ("serverUrl", serverUrl) && !serverUrl.IsEmpty () &&
		   parameters.Get ("parentPath", parentPath);
}

GS::ObjectState CreateBIMcloudLibrariesResponse (GSErrCode code, const GS::Array<GSErrCode>& codes, const GS::Array<GS::UniString>& names,
												 const char* verb)
{
	// With 3 names, an overall error and 1 code, it is unclear which library the code belongs to,
	// so one error covers the command. With 3 codes, or with no overall error, the loop below
	// answers per library.
	if (code != NoError && codes.GetSize () != names.GetSize ())
		return CreateErrorResponse (code, GS::UniString::Printf (
			"Failed to %s the libraries. Check the server URL, the parent path and the connection to the server!", verb));

	GS::ObjectState response;
	const auto addResult = response.AddList<GS::ObjectState> ("executionResults");
	for (UIndex i = 0; i < names.GetSize (); ++i) {
		// A library without a code of its own, or whose own code is 0, takes the overall code.
		const GSErrCode itemCode = (i < codes.GetSize () && codes[i] != NoError) ? codes[i] : code;
		if (itemCode == NoError)
			addResult (CreateSuccessfulExecutionResult ());
		else
			addResult (CreateFailedExecutionResult (itemCode, GS::UniString::Printf ("Failed to %s the library '%T'.", verb, names[i].ToPrintf ())));
	}
	return response;
}

GS::ObjectState UploadLibrariesToBIMcloudCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::Array<GS::UniString> paths;
	GS::UniString serverUrl;
	GS::UniString parentPath;
	if (!GetBIMcloudLibrariesParameters (parameters, "libraryPaths", paths, serverUrl, parentPath))
		return CreateErrorResponse (APIERR_BADPARS, "Invalid or missing 'libraryPaths', 'serverUrl' or 'parentPath' parameter.");

	// Built one for one from paths, so the codes also fit the original texts, which are used in
	// the messages.
	GS::Array<IO::Location> locations;
	for (const GS::UniString& path : paths)
		locations.Push (IO::Location (path));
	GS::Array<GSErrCode> codes;
	const GSErrCode code = ACAPI_Teamwork_UploadLibraries (locations, serverUrl, parentPath, codes);
	return CreateBIMcloudLibrariesResponse (code, codes, paths, "upload");
}

GS::ObjectState RemoveLibrariesFromBIMcloudCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::Array<GS::UniString> names;
	GS::UniString serverUrl;
	GS::UniString parentPath;
	if (!GetBIMcloudLibrariesParameters (parameters, "libraryNames", names, serverUrl, parentPath))
		return CreateErrorResponse (APIERR_BADPARS, "Invalid or missing 'libraryNames', 'serverUrl' or 'parentPath' parameter.");

	GS::Array<GSErrCode> codes;
	const GSErrCode code = ACAPI_Teamwork_RemoveLibraries (names, serverUrl, parentPath, codes);
	return CreateBIMcloudLibrariesResponse (code, codes, names, "remove");
}
