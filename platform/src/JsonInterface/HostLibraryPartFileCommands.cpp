// "Host." commands on library part files: what a loaded part's file holds on disk, so tests see
// what an edit wrote rather than what the part tables say.
#include "JsonInterface/Parameters.hpp"

#include "StandIn/Project.hpp"

namespace acstub::JsonInterface {

namespace {

Json GetLibraryPartFile (const Json& parameters)
{
	LibraryPartFileContent content;
	std::string problem;
	if (GSErrCode err = ReadLoadedPartFile (ReadString (parameters, "fileName"), content, problem); err != NoError)
		throw RequestError { err, problem };
	Json scripts = Json::object ();
	Json sections = Json::array ();
	for (const auto& [key, text] : content.scripts) {
		scripts[key] = text;
		sections.push_back (key);
	}
	// Whether there is a password is all that is told of it.
	return { { "index", content.index },
			 { "path", content.path },
			 { "editable", content.editable },
			 { "placeable", content.placeable },
			 { "sections", std::move (sections) },
			 { "scripts", std::move (scripts) },
			 { "metadata",
			   { { "author", content.author },
				 { "keywords", content.keywords },
				 { "license", content.license },
				 { "licenseVersion", content.licenseVersion },
				 { "hasPassword", content.hasPassword },
				 { "uiDefault", content.uiDefault },
				 { "isSubtype", content.isSubtype },
				 { "hierarchicalPagesUsed", content.hierarchicalPagesUsed } } },
			 { "valueLists", content.valueLists },
			 { "derivedParameters", content.derivedParameters } };
}

}

std::vector<CommandRow> HostLibraryPartFileCommandRows ()
{
	return {
		{ "Host.GetLibraryPartFile", GetLibraryPartFile,
		  "What the file of a loaded library part holds on disk: its script sections (sections lists those present, in file order), metadata (whether it has a password, never the password) and flags, and the value lists its parameter script sets.",
		  { { "fileName", "string", true, "The part's file name with its extension." } } },
	};
}

}
