// What SetStories works with besides its command class: its copy of the stories and the fields of
// a story it inserts.
#pragma once

#include "Framework/ObjectItems.hpp"
#include "ACAPI/APIStories.hpp"
#include "GSRoot/Array.hpp"
#include "GSRoot/ObjectState.hpp"
#include "GSRoot/UniString.hpp"

struct StorySnapshot {
	short         index;
	double        level;
	bool          dispOnSections;
	GS::UniString name;
};

// The new story's fields of an insert command from item k; nothing when there is no item k.
void FillNewStoryCmd (const ObjectItems& items, unsigned int k, API_StoryCmdType& cmd);
// One snapshot per story record, bottom story first; never reads past the records' handle.
void TakeStorySnapshot (const API_StoryInfo& info, GS::Array<StorySnapshot>& snapshots);
