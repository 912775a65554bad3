// "Host." commands for the libraries: what the user sees of them beside the model.
#include "JsonInterface/Parameters.hpp"

#include "StandIn/Project.hpp"

namespace acstub::JsonInterface {

namespace {

Json GetLibraryPartEditorsOfUser (const Json&)
{
	Json editors = Json::array ();
	for (const LibraryPartEditor& editor : GetLibraryPartEditors ())
		editors.push_back ({ { "index", editor.index }, { "documentName", editor.documentName.ToUTF8 () }, { "path", editor.path } });
	return { { "editors", editors } };
}

}

std::vector<CommandRow> HostLibraryCommandRows ()
{
	return {
		{ "Host.GetLibraryPartEditors", GetLibraryPartEditorsOfUser,
		  "The library part editor windows open now, the last one brought to the front last: each part's index, the document name the editor shows and its file.",
		  {} },
	};
}

}
