// Looking at loaded parts: where a part came from, whether a text fits a GDL string, and the
// library part editor windows that opening a part shows.
#include "Library/LibraryModel.hpp"

#include "Core/DomainHooks.hpp"
#include "Core/FileValues.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"

namespace acstub::model {

namespace {

// The editor windows open now, in opening order: what the user would see.
struct EditorWindow {
	std::string   file;
	GS::UniString documentName;
	Int32         index;
};

std::vector<EditorWindow>& EditorWindows ()
{
	static std::vector<EditorWindow> windows;
	return windows;
}

void ForgetEditors (Session&, ResetDepth)
{
	EditorWindows ().clear ();
}

const DomainRegistration LibraryEditorDomain ({ "libraryPartEditors", 252, nullptr, ForgetEditors, nullptr, nullptr, nullptr, nullptr });

}

}

namespace acstub {

std::vector<LibraryPartEditor> GetLibraryPartEditors ()
{
	model::Session& session = model::TheSession ();
	model::Lock lock (session.mutex);
	std::vector<LibraryPartEditor> list;
	for (const auto& window : model::EditorWindows ())
		list.push_back ({ window.index, window.documentName, window.file });
	return list;
}

}

using namespace acstub;
using namespace acstub::model;

GSErrCode ACAPI_LibraryManagement_GetLibPartOrigLocation (const Int32* libInd, IO::Location* location)
{
	if (GSErrCode err = Call ("ACAPI_LibraryManagement_GetLibPartOrigLocation", libInd == nullptr ? std::string () : std::to_string (*libInd)))
		return err;
	if (libInd == nullptr || location == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const LibraryPartData* data = LoadedPart (session.project, *libInd);
	if (data == nullptr)
		return APIERR_BADINDEX;
	*location = IO::Location (GS::UniString ((data->origin.empty () ? PartLocationPath (*data) : data->origin).c_str ()));
	return NoError;
}

GSErrCode ACAPI_LibraryManagement_UsableGDLString (const GS::UniString& text)
{
	if (GSErrCode err = Call ("ACAPI_LibraryManagement_UsableGDLString", text.ToUTF8 ()))
		return err;
	bool single = false;
	bool twice = false;
	for (char16_t unit : text.ToUtf16 ()) {
		if (unit < 0x20 || unit == 0x7F)
			return APIERR_BADNAME;
		single = single || unit == u'\'';
		twice = twice || unit == u'"';
	}
	return single && twice ? APIERR_BADNAME : NoError;
}

GSErrCode ACAPI_LibraryManagement_OpenLibraryPart (const API_OpenLibPartInfo* info)
{
	if (GSErrCode err = Call ("ACAPI_LibraryManagement_OpenLibraryPart", info == nullptr ? std::string () : info->location.ToDisplayText ().ToUTF8 ()))
		return err;
	if (info == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const std::string path = info->location.ToDisplayText ().ToUTF8 ();
	Int32 index = LoadedPartByFile (session.project, path);
	if (index == 0) {
		// A part the project holds without a file is at its place in the embedded library.
		IO::Name name;
		if (info->location.GetLastLocalName (&name) == NoError)
			index = LoadedPartByFileName (session.project, name.ToString ().ToUTF8 ());
	}
	const LibraryPartData* data = LoadedPart (session.project, index);
	if (data == nullptr || PartLocationPath (*data) != path)
		return APIERR_BADPARS;
	// A part open already comes to the front rather than opening twice.
	std::vector<EditorWindow>& windows = EditorWindows ();
	std::erase_if (windows, [&] (const EditorWindow& window) { return window.file == path; });
	windows.push_back ({ path, GS::UniString (info->docuname), index });
	return NoError;
}
