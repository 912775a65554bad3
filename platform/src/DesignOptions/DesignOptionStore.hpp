// The design options of the project: sets in order, each with its options in order, combinations
// in order with their active options, the default option, and the option each element is in.
// Internal to acplatform.
#pragma once

#include "Core/ProjectState.hpp"

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace acstub::model {

struct DesignOptionSetData {
	API_Guid              guid;
	GS::UniString         name;
	std::vector<API_Guid> options;	// in order
};

struct DesignOptionEntry {
	API_Guid              guid;
	API_Guid              set;
	GS::UniString         name;
	GS::UniString         id;		// the text identifier beside the name
	std::vector<API_Guid> elements;	// in the order they joined
};

struct DesignOptionCombinationData {
	API_Guid              guid;
	GS::UniString         name;
	std::vector<API_Guid> activeOptions;	// in the order they were turned on; one per set at most
};

struct DesignOptionData {
	std::vector<API_Guid>                                     setOrder;
	std::unordered_map<API_Guid, DesignOptionSetData>         sets;
	std::unordered_map<API_Guid, DesignOptionEntry>           options;
	std::vector<API_Guid>                                     combinationOrder;
	std::unordered_map<API_Guid, DesignOptionCombinationData> combinations;
	API_Guid                                                  defaultOption {};	// null: the main model
	// Elements outside the main model: the option they are in, or the null guid for an element
	// whose option was deleted.
	std::unordered_map<API_Guid, API_Guid>                    elementOptions;
	// The combination each window shows (by its window key), as chosen in its view settings; a
	// window without one shows every option.
	std::map<std::string, API_Guid>                           shownCombinations;
};

const DesignOptionData& DesignOptionsOf (const ProjectState& project);
// The project's own copy, made for it on the first change after a copy of the project was taken.
DesignOptionData& EditDesignOptions (ProjectState& project);

const DesignOptionSetData*         FindDesignOptionSet (const ProjectState& project, const API_Guid& guid);
const DesignOptionEntry*           FindDesignOption (const ProjectState& project, const API_Guid& guid);
const DesignOptionCombinationData* FindDesignOptionCombination (const ProjectState& project, const API_Guid& guid);

// Changes of the store; the callers have checked the objects exist. Guids are taken by value:
// callers name them from the very lists the changes edit.
DesignOptionSetData& AddDesignOptionSet (DesignOptionData& data, const API_Guid& after, const GS::UniString& name);
DesignOptionEntry& AddDesignOption (DesignOptionData& data, const API_Guid& set, const API_Guid& after, const GS::UniString& name, const GS::UniString& id);
DesignOptionCombinationData& AddDesignOptionCombination (DesignOptionData& data, const API_Guid& after, const GS::UniString& name);
// Turns the option on in the combination; another option of its set goes off.
void ActivateDesignOption (DesignOptionData& data, DesignOptionCombinationData& combination, const API_Guid& option);
// The option's elements get the missing status; combinations and the default lose it.
void RemoveDesignOption (DesignOptionData& data, API_Guid option);
void RemoveDesignOptionSet (DesignOptionData& data, API_Guid set);
void RemoveDesignOptionCombination (DesignOptionData& data, API_Guid combination);
void MoveDesignOptionIntoSet (DesignOptionData& data, API_Guid option, API_Guid set);
// The element's option: a live one, or the null guid for the main model; the element leaves the
// option it was in (or its missing status).
void LinkElementToDesignOption (DesignOptionData& data, const API_Guid& element, const API_Guid& option);

// Puts moved before anchor in the list, or last for the null anchor.
void MoveInList (std::vector<API_Guid>& list, API_Guid moved, API_Guid anchor);

}
