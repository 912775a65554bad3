// A new, empty part file of a loaded subtype at a path of the caller's choice.
#include "Commands/Library/LibraryCommands.hpp"
#include "Commands/Library/LibraryPartContent.hpp"

#include "Converters/GDLParameters.hpp"

#include <memory>

namespace {

using GSMObjectAction = std::function<void (const ACAPI::Library::GSMObject& gsmObject, const ACAPI::Library::LibraryManager& manager, GS::ObjectState& answer)>;

// Looks the part up by its file name and runs the action on its GSM object inside the undoable
// step "Create Library Part"; the lookup's error, or what the action wrote.
GS::ObjectState WithGSMObject (const GS::UniString& name, const GSMObjectAction& action)
{
	ACAPI::Result<ACAPI::Library::GSMObject> gsmObject = FindGSMObjectByName (name);
	if (gsmObject.IsErr ())
		return CreateErrorResponse (gsmObject.UnwrapErr ().code, gsmObject.UnwrapErr ().text);
	ACAPI::Result<ACAPI::Library::LibraryManager> manager = ACAPI::Library::GetLibraryManager ();
	if (manager.IsErr ())
		return CreateErrorResponse (manager.UnwrapErr ().code, "Failed to get the Library Manager.");
	GS::ObjectState answer;
	const GS::Optional<GS::ObjectState> notRun = RunUndoableStep ("Create Library Part", [&] () -> GSErrCode {
		action (gsmObject.Unwrap (), manager.Unwrap (), answer);
		return NoError;
	});
	if (notRun.HasValue ())
		return *notRun;
	return answer;
}

// The loaded part whose file is at the location, walked from the last index down.
std::optional<GS::ObjectState> FindLoadedPartAt (const IO::Location& location)
{
	Int32 count = 0;
	if (ACAPI_LibraryPart_GetNum (&count) != NoError)
		return std::nullopt;
	for (Int32 index = count; index >= 1; --index) {
		API_LibPart part {};
		part.index = index;
		const GSErrCode err = ACAPI_LibraryPart_Get (&part);
		const std::unique_ptr<IO::Location> partLocation (part.location);
		if (err != NoError || partLocation == nullptr || !(*partLocation == location))
			continue;
		GS::ObjectState libraryPart;
		libraryPart.Add ("guid", APIGuidToString (ParseLibPartUnIDMainGuid (part.ownUnID, sizeof (part.ownUnID))));
		libraryPart.Add ("index", index);
		libraryPart.Add ("documentName", GS::UniString (part.docu_UName));
		libraryPart.Add ("fileName", GS::UniString (part.file_UName));
		return libraryPart;
	}
	return std::nullopt;
}

}

GS::ObjectState CreateLibraryPartCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	GS::UniString path;
	if (!parameters.Get ("path", path) || path.IsEmpty ())
		return CreateErrorResponse (APIERR_BADPARS, "Invalid or missing 'path' parameter.");
	GS::UniString ancestorSubtype;
	if (!parameters.Get ("ancestorSubtype", ancestorSubtype) || ancestorSubtype.IsEmpty ())
		return CreateErrorResponse (APIERR_BADPARS, "Invalid or missing 'ancestorSubtype' parameter.");

	const IO::Location location (path);
	IO::Name lastName;
	if (location.GetLastLocalName (&lastName) != NoError || !lastName.GetExtension ().IsEqual ("gsm", GS::CaseInsensitive))
		return CreateErrorResponse (APIERR_BADPARS, "The 'path' parameter must be the path of a .gsm file.");
	bool taken = false;
	if (IO::fileSystem.Contains (location, &taken) != NoError || taken)
		return CreateErrorResponse (APIERR_BADPARS, "A file already exists on the given path.");
	IO::Location folder = location;
	if (folder.DeleteLastLocalName () != NoError || IO::Folder (folder, IO::Folder::Fail).GetStatus () != NoError)
		return CreateErrorResponse (APIERR_BADPARS, "The folder of the given path does not exist.");

	return WithGSMObject (ancestorSubtype, [&] (const ACAPI::Library::GSMObject& ancestor, const ACAPI::Library::LibraryManager& manager, GS::ObjectState& answer) {
		const ACAPI::Result<ACAPI::Library::GSMObject> created = ACAPI::Library::GSMObject::CreateNew (location, ancestor);
		if (created.IsErr ()) {
			GS::UniString message = "Failed to create the library part";
			if (!created.UnwrapErr ().text.IsEmpty ())
				message += " (" + created.UnwrapErr ().text + ")";
			answer = CreateErrorResponse (created.UnwrapErr ().code, message + ". The ancestorSubtype must be a subtype.");
			return;
		}
		const bool isLoaded = manager.GetLibPartByGSMObject (created.Unwrap ()).IsOk ();
		answer.Add ("isLoaded", isLoaded);
		if (!isLoaded)
			return;
		if (std::optional<GS::ObjectState> libraryPart = FindLoadedPartAt (location))
			answer.Add ("libraryPart", *libraryPart);
	});
}
