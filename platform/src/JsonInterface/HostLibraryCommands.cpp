// "Host." commands for the libraries: what the user sees of them beside the model.
#include "JsonInterface/Parameters.hpp"

#include "ACAPI/APIErrors.hpp"
#include "StandIn/BIMcloud.hpp"
#include "StandIn/Project.hpp"

namespace acstub::JsonInterface {

namespace {

// Keeps the order of GetLibraryPartEditors, which carries meaning: the command's description
// promises that the window last brought to the front comes last.
Json GetLibraryPartEditorsOfUser (const Json&)
{
	Json editors = Json::array ();
	for (const LibraryPartEditor& editor : GetLibraryPartEditors ())
		editors.push_back ({ { "index", editor.index }, { "documentName", editor.documentName.ToUTF8 () }, { "path", editor.path } });
	return { { "editors", editors } };
}

// A request without "folders" gives an empty list, the same as an empty array does. One entry that
// is not text throws, so AddBIMcloudServer is not called with part of the list.
std::vector<std::string> ReadFolderPaths (const Json& parameters)
{
	std::vector<std::string> folders;
	if (!parameters.contains ("folders"))
		return folders;
	for (const Json& folder : ReadArray (parameters, "folders")) {
		if (!folder.is_string ())
			ThrowInvalidParameter ("folders", "a list of folder paths");
		folders.push_back (folder.get<std::string> ());
	}
	return folders;
}

Json AddBIMcloudServer (const Json& parameters)
{
	const std::string serverUrl = ReadString (parameters, "serverUrl");
	if (serverUrl.empty ())
		ThrowInvalidParameter ("serverUrl", "a server address");
	if (acstub::AddBIMcloudServer (serverUrl, ReadFolderPaths (parameters)) != NoError)
		throw RequestError { APIERR_BADPARS, "The server or one of its folders could not be made: each folder is a path of plain names." };
	// The folder is asked for only after the server has been added, and with the same address
	// text.
	return { { "folder", acstub::BIMcloudServerFolder (serverUrl) } };
}

Json GetBIMcloudLibraries (const Json& parameters)
{
	const std::string serverUrl = ReadString (parameters, "serverUrl");
	const std::string parentPath = ReadOptionalString (parameters, "parentPath").value_or ("");
	// The optional keeps two cases apart: no value means the server or the folder is not there and
	// is an error, while an empty list is a folder without libraries and is answered as such.
	const std::optional<std::vector<std::string>> names = acstub::ListBIMcloudLibraries (serverUrl, parentPath);
	if (!names.has_value ())
		throw RequestError { APIERR_BADNAME, "No such server, or no such folder on it." };
	return { { "libraries", *names } };
}

}

// "folders" and "parentPath" are marked as not required because their handlers fill in an empty
// value when the field is absent.
std::vector<CommandRow> HostLibraryCommandRows ()
{
	return {
		{ "Host.GetLibraryPartEditors", GetLibraryPartEditorsOfUser,
		  "The library part editor windows open now, the last one brought to the front last: each part's index, the document name the editor shows and its file.",
		  {} },
		{ "Host.AddBIMcloudServer", AddBIMcloudServer,
		  "Makes a BIMcloud server known at the address, with the given folders on it; its libraries live in a folder under the data folder: {\"folder\"}.",
		  { { "serverUrl", "string", true, "The server's address, as the add-on hands it over." },
			{ "folders", "array", false, "Folder paths on the server (\"a/b\"), made with their parents." } } },
		{ "Host.GetBIMcloudLibraries", GetBIMcloudLibraries,
		  "The names of the libraries in a folder of a BIMcloud server, in name order: {\"libraries\"}.",
		  { { "serverUrl", "string", true, "The server's address." },
			{ "parentPath", "string", false, "The folder on the server; its top unless given." } } },
	};
}

}
