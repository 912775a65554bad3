// "Host." commands on the project as a whole: save it to a file, open another one.
#include "JsonInterface/Parameters.hpp"

#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APIProjectEvents.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <filesystem>

namespace acstub::JsonInterface {

namespace {

// Only whole paths: a relative one would depend on where the host happens to run.
std::string ReadProjectPath (const Json& parameters)
{
	std::string path = ReadString (parameters, "path");
	if (path.empty () || !std::filesystem::path (path).is_absolute () || path.find ('\0') != std::string::npos)
		ThrowInvalidParameter ("path", "an absolute file path");
	return path;
}

Json SaveProject (const Json& parameters)
{
	const std::string path = ReadProjectPath (parameters);
	FireProjectEvent (APINotify_PreSave);
	if (std::string problem = SaveProjectFile (path); !problem.empty ())
		throw RequestError { APIERR_GENERAL, "The project could not be saved: " + problem };
	FireProjectEvent (APINotify_Save);
	return Json::object ();
}

Json OpenProject (const Json& parameters)
{
	const std::string path = ReadProjectPath (parameters);
	FireProjectEvent (APINotify_Close);
	if (std::string problem = OpenProjectFile (path); !problem.empty ())
		throw RequestError { APIERR_GENERAL, "The project could not be opened: " + problem };
	FireProjectEvent (APINotify_Open);
	return { { "name", GetProjectName ().ToUTF8 () } };
}

// The project's whole state as one text: the harness compares it before and after a command.
Json GetProjectState (const Json&)
{
	return { { "state", ProjectStateText () } };
}

}

std::vector<CommandRow> HostProjectCommandRows ()
{
	return {
		{ "Host.SaveProject", SaveProject, "Writes a copy of the project to a file; the project itself is left as it is.",
		  { { "path", "string", true, "An absolute file path." } } },
		{ "Host.OpenProject", OpenProject, "Closes the project and opens a project file in its place.",
		  { { "path", "string", true, "An absolute file path." } } },
		{ "Host.GetProjectState", GetProjectState, "The whole project state as one text, to compare before and after a command.", {} },
	};
}

}
