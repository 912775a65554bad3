// The story grouping of the creation commands whose elements Archicad places on the story that is
// active in the floor plan (railings, automatic zones): the items are grouped by story, each
// story is made active while its group is created, and the story active at the start is active
// again when the command ends.
#pragma once

#include "GSRoot/ObjectState.hpp"
#include "GSRoot/UniString.hpp"

#include <functional>

struct StoryGroupingRules {
	const char* arrayField;		// the input array of the items, such as "railingsData"
	// The story of one item, given the story active when the command started.
	std::function<short (const GS::ObjectState& item, short activeStory)> storyOf;
	// The message of every item of a story that could not be made active.
	std::function<GS::UniString (short story)> activationFailure;
	// The message of an item whose group answered too few elements (code 0x81060001).
	GS::UniString missingAnswer;
};

// Runs createGroup (the pipeline's own Execute) once with the parameters as received when the
// story settings cannot be read, there are no items or every item is on the active story;
// otherwise once per story, in order of first appearance, with a parameters object that holds
// only the array of that story's items. Answers {"elements": [...]} in input order.
GS::ObjectState ExecuteGroupedByStory (const GS::ObjectState& parameters, const StoryGroupingRules& rules,
									   const std::function<GS::ObjectState (const GS::ObjectState& parameters)>& createGroup);
