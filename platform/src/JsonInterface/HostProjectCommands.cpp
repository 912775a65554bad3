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

}

std::vector<CommandRow> HostProjectCommandRows ()
{
	return {
		{ "Host.SaveProject", SaveProject },
		{ "Host.OpenProject", OpenProject },
	};
}

}
