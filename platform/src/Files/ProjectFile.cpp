// The project file as a whole: its format tag and version, then each domain's own top-level keys.
#include "Files/ProjectFile.hpp"

#include "Core/DomainHooks.hpp"
#include "Elements/ElementsFile.hpp"

#include <string_view>

namespace acstub::model {

namespace {

constexpr const char* FormatName = "archicad-standin-project";
constexpr int FormatVersion = 1;
constexpr size_t TopLevelKeyRoom = 512;

}

Json ProjectToJson (const ProjectState& project, short activeStory)
{
	return ProjectToJsonBesideElements (project, activeStory, true);
}

Json ProjectToJsonBesideElements (const ProjectState& project, short activeStory, bool elementsToo)
{
	Json json = { { "format", FormatName }, { "version", FormatVersion } };
	// Room for every domain's keys: growing the list would copy each tree already in it.
	json.get_ref<Json::object_t&> ().reserve (TopLevelKeyRoom);
	for (const DomainHooks& domain : Domains ()) {
		if (domain.save == nullptr)
			continue;
		if (!elementsToo && std::string_view (domain.name) == "elements")
			json["elements"] = Json::array ();	// holds the place where the list is written
		else
			domain.save (project, activeStory, json);
	}
	return json;
}

void ProjectFromJson (const Json& json, ProjectState& project, short& activeStory, ReadElementList* elements)
{
	if (!json.is_object () || json.value ("format", "") != FormatName)
		throw std::runtime_error ("not a stand-in project file (\"format\" must be \"" + std::string (FormatName) + "\")");
	if (json.value ("version", 0) != FormatVersion)
		throw std::runtime_error ("unsupported project file version");
	StartFreshProject (project);
	activeStory = 0;
	for (const DomainHooks& domain : Domains ()) {
		if (elements != nullptr && std::string_view (domain.name) == "elements") {
			const size_t count = elements->items.size ();
			PutElementList (std::move (*elements), project);
			// The elements read ahead were made on the reading's workers: what they held is given
			// back, as the store holds them now.
			ReturnFreedMemory (count);
		} else if (domain.load != nullptr)
			domain.load (json, project, activeStory);
	}
}

}
