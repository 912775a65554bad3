// The project file as a whole: its format tag and version, then each domain's own top-level keys.
#include "Files/ProjectFile.hpp"

#include "Core/DomainHooks.hpp"

namespace acstub::model {

namespace {

constexpr const char* FormatName = "archicad-standin-project";
constexpr int FormatVersion = 1;

}

Json ProjectToJson (const ProjectState& project, short activeStory)
{
	Json json = { { "format", FormatName }, { "version", FormatVersion } };
	for (const DomainHooks& domain : Domains ())
		if (domain.save != nullptr)
			domain.save (project, activeStory, json);
	return json;
}

void ProjectFromJson (const Json& json, ProjectState& project, short& activeStory)
{
	if (!json.is_object () || json.value ("format", "") != FormatName)
		throw std::runtime_error ("not a stand-in project file (\"format\" must be \"" + std::string (FormatName) + "\")");
	if (json.value ("version", 0) != FormatVersion)
		throw std::runtime_error ("unsupported project file version");
	StartFreshProject (project);
	activeStory = 0;
	for (const DomainHooks& domain : Domains ())
		if (domain.load != nullptr)
			domain.load (json, project, activeStory);
}

}
