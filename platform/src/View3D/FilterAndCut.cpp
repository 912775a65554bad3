// The 'Filter and Cut Elements in 3D' record of the 3D window: the stories and the element types
// it shows. A project that never changed it shows all stories and every model element type, each
// with its entry in type order. Saved in the project file under "filterAndCut3D" once changed.
#include "Core/DomainHooks.hpp"
#include "Elements/ElementTypes.hpp"

#include "ACAPI/API3DFilterAndCut.hpp"
#include "ACAPI/APIErrors.hpp"
#include "StandIn/Calls.hpp"

namespace acstub::model {

namespace {

// Saving and loading share this key. If it changed, settings in existing files would be treated as
// absent and the project would open with an unchanged filter.
constexpr const char* FilterFileKey = "filterAndCut3D";

constexpr FileName<API_3DFilterModeID> FilterModeFileNames[] = {
	{ API_3DFilterByRules, "FilterByRules" },
	{ API_3DFilterBySelection, "FilterBySelection" },
	{ API_3DFilterByMarqueeAndRules, "FilterByMarqueeAndRules" },
};

// The mode comes from a caller's record, where an enumeration can hold any number, so it is
// compared with each known mode.
bool IsFilterMode (API_3DFilterModeID mode)
{
	return mode == API_3DFilterByRules || mode == API_3DFilterBySelection || mode == API_3DFilterByMarqueeAndRules;
}

// A number without an entry in the element type table counts as not shown. The null test must stay
// in front of the member access.
bool IsShownIn3D (API_ElemTypeID type)
{
	const ElemTypeInfo* info = FindElemTypeInfo (type);
	return info != nullptr && info->model;
}

// Builds the filter that a project without a stored one reports. It is computed from the stories
// on each request and is not stored.
API_3DFilterAndCutSettings NewProjectFilter (const ProjectState& project)
{
	API_3DFilterAndCutSettings settings {};
	settings.allStories = true;
	settings.trimToStoryRange = false;
	// front and back are undefined on an empty list, so without stories both bounds stay 0.
	// Stories indexed -1, 0, 1, 2 give -1 and 2; this relies on the list being in story order.
	if (!project.stories.empty ()) {
		settings.firstStory3D = project.stories.front ().index;
		settings.lastStory3D = project.stories.back ().index;
	}
	settings.filterMode = API_3DFilterByRules;
	// Both ends are tested by IsShownIn3D, which also drops numbers that belong to no type. The
	// counter is an Int32 because an enumeration cannot be incremented.
	for (Int32 type = API_ZombieElemID + 1; type <= API_LastElemType; ++type)
		if (IsShownIn3D (static_cast<API_ElemTypeID> (type)))
			settings.elemTypeFilter.emplace (static_cast<API_ElemTypeID> (type), true);
	return settings;
}

// An empty optional means the filter was never changed. Its filter then follows the current
// stories, while a stored one keeps the bounds it was given.
API_3DFilterAndCutSettings FilterOf (const ProjectState& project)
{
	return project.filterAndCut.has_value () ? *project.filterAndCut : NewProjectFilter (project);
}

// ---- the project file -----------------------------------------------------------------------

void SaveFilterAndCut (const ProjectState& project, short, Json& file)
{
	// Writing no key keeps "never changed" apart from "changed to the same values", and loading
	// restores that difference.
	if (!project.filterAndCut.has_value ())
		return;
	const API_3DFilterAndCutSettings& settings = *project.filterAndCut;
	Json types = Json::array ();
	// The table entry is followed without a null test, so the map must hold only known types.
	// Loading and the change call both see to that.
	for (const auto& [type, show] : settings.elemTypeFilter)
		types.push_back ({ { "type", FindElemTypeInfo (type)->name }, { "show", show } });
	file[FilterFileKey] = { { "allStories", settings.allStories },
							{ "trimToStoryRange", settings.trimToStoryRange },
							{ "firstStory3D", settings.firstStory3D },
							{ "lastStory3D", settings.lastStory3D },
							{ "filterMode", FileNameOf (FilterModeFileNames, settings.filterMode) },
							{ "elemTypeFilter", std::move (types) } };
}

bool ReadFilterBool (const Json& json, const char* name, const std::string& where)
{
	const Json& value = Member (json, name, where);
	if (!value.is_boolean ())
		throw std::runtime_error (where + "." + name + ": expected true or false");
	return value.get<bool> ();
}

void LoadFilterAndCut (const Json& file, ProjectState& project, short&)
{
	// Cleared first, so a file without the key brings back the unchanged state. The new settings
	// are stored once the last entry is read.
	project.filterAndCut.reset ();
	if (!file.contains (FilterFileKey))
		return;
	const Json& json = file[FilterFileKey];
	const std::string where = FilterFileKey;
	API_3DFilterAndCutSettings settings {};
	settings.allStories = ReadFilterBool (json, "allStories", where);
	settings.trimToStoryRange = ReadFilterBool (json, "trimToStoryRange", where);
	settings.firstStory3D = ReadIntegerValue<short> (Member (json, "firstStory3D", where), where + ".firstStory3D");
	settings.lastStory3D = ReadIntegerValue<short> (Member (json, "lastStory3D", where), where + ".lastStory3D");
	settings.filterMode = FileIdOf (FilterModeFileNames, Member (json, "filterMode", where), where + ".filterMode");
	ForEachListed (json, "elemTypeFilter", [&] (const Json& entry, const std::string& at) {
		const std::string name = ReadText (Member (entry, "type", at), at + ".type");
		const std::optional<API_ElemTypeID> type = ElemTypeFromName (name);
		// An unknown name and a known type that the 3D window does not show are both errors here,
		// whereas the change call drops such types silently.
		if (!type.has_value () || !IsShownIn3D (*type))
			throw std::runtime_error (at + ".type: " + name + " is no type the 3D window shows");
		// For a type listed twice the later entry wins.
		settings.elemTypeFilter[*type] = ReadFilterBool (entry, "show", at);
	});
	project.filterAndCut = std::move (settings);
}

// Covers the two rules the other functions depend on: a known mode, which has a name to save
// under, and only types shown in 3D. An unchanged filter has nothing to check.
void CheckFilterAndCut (const ProjectState& project, std::vector<std::string>& broken)
{
	if (!project.filterAndCut.has_value ())
		return;
	if (!IsFilterMode (project.filterAndCut->filterMode))
		broken.push_back ("the 3D filter and cut settings hold the filter mode " + std::to_string (project.filterAndCut->filterMode));
	for (const auto& [type, show] : project.filterAndCut->elemTypeFilter)
		if (!IsShownIn3D (type))
			broken.push_back ("the 3D filter and cut settings list the type " + std::to_string (type) + ", which the 3D window never shows");
}

const DomainRegistration FilterAndCutDomain ({ "filterAndCut3D", 907, nullptr, nullptr, SaveFilterAndCut, LoadFilterAndCut, nullptr, nullptr,
											   CheckFilterAndCut });

}

}

using namespace acstub::model;

GSErrCode ACAPI_View_Get3DImageSets (API_3DFilterAndCutSettings* settings)
{
	if (GSErrCode err = acstub::Call ("ACAPI_View_Get3DImageSets"))
		return err;
	if (settings == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!session.projectOpen)
		return APIERR_NOPLAN;
	*settings = FilterOf (session.project);
	return NoError;
}

// Neither pointer is written through, although both are non-const. A null rebuild counts as false;
// the flag goes into the key and has no effect on what is stored.
GSErrCode ACAPI_View_Change3DImageSets (API_3DFilterAndCutSettings* settings, bool* rebuild)
{
	// The key: whether a full rebuild was asked for.
	const bool fullRebuild = rebuild != nullptr && *rebuild;
	bool takesEffect = true;
	if (GSErrCode err = acstub::Call ("ACAPI_View_Change3DImageSets", fullRebuild ? "true" : "false", takesEffect))
		return err;
	// The null test must come first, since the mode is read through the same pointer.
	if (settings == nullptr || !IsFilterMode (settings->filterMode))
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!session.projectOpen)
		return APIERR_NOPLAN;
	if (!InUndoScope (session))
		return APIERR_NEEDSUNDOSCOPE;
	if (!takesEffect)
		return NoError;
	// The types are filtered in a copy, so the caller's record keeps its entries.
	API_3DFilterAndCutSettings stored = *settings;
	// Entries for types the 3D window does not show are dropped, not refused. This keeps the rule
	// that SaveFilterAndCut needs when it looks up each type's name.
	std::erase_if (stored.elemTypeFilter, [] (const auto& entry) { return !IsShownIn3D (entry.first); });
	session.project.filterAndCut = std::move (stored);
	return NoError;
}
