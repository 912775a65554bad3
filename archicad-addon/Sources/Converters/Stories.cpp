// The story map that floor indices are resolved with.
#include "Converters/Stories.hpp"

#include "ACAPI/APIStories.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "GSRoot/ObjectState.hpp"

#include <algorithm>
#include <iterator>

namespace {

// The records the settings name, but never more than the handle really holds.
Int32 ReadableStoryCount (const API_StoryInfo& storyInfo)
{
	if (storyInfo.data == nullptr)
		return 0;
	// Both ends count: firstStory -1 and lastStory 2 name 4 records. The arithmetic runs wider
	// than short.
	const Int32 named = static_cast<Int32> (storyInfo.lastStory) - storyInfo.firstStory + 1;
	const GSSize held = BMGetHandleSize (reinterpret_cast<GSConstHandle> (storyInfo.data)) / static_cast<GSSize> (sizeof (API_StoryType));
	// A last story below the first gives zero or a negative count, which becomes 0; 5 named
	// records in a handle that holds 3 give 3.
	return static_cast<Int32> (std::clamp<GSSize> (named, 0, held));
}

const Story* FindStory (short storyIndex, const StoryMap& stories)
{
	const auto story = stories.find (storyIndex);
	return story != stories.end () ? &story->second : nullptr;
}

}

StoryMap GetStories ()
{
	StoryMap stories;
	ReadStories (stories);
	return stories;
}

GSErrCode ReadStories (StoryMap& stories)
{
	// Zeroed first, so data is null for the final BMKillHandle unless the call fills it.
	API_StoryInfo storyInfo {};
	stories.clear ();
	const GSErrCode err = ACAPI_ProjectSetting_GetStorySettings (&storyInfo);
	if (err == NoError) {
		const Int32 count = ReadableStoryCount (storyInfo);
		for (Int32 i = 0; i < count; ++i) {
			const API_StoryType& record = (*storyInfo.data)[i];
			// emplace keeps the first record when two carry the same index.
			stories.emplace (record.index, Story { record.index, record.level });
		}
	}
	// Runs after a failed call too. The map holds copies by now, so nothing points into the freed
	// handle.
	BMKillHandle (reinterpret_cast<GSHandle*> (&storyInfo.data));
	return err;
}

std::pair<short, double> GetFloorIndexAndOffset (double z, const StoryMap& stories)
{
	if (stories.empty ())
		return { 0, z };

	// The walk starts at the lowest index and stops at the first story above z, so the stories'
	// index order decides, not their levels.
	auto story = stories.begin ();
	// Below the lowest story the offset is negative: level 0 and z -1.5 give -1.5 on that story.
	if (story->second.level > z)
		return { story->second.index, z - story->second.level };
	// With levels 0, 3 and 6 at indices 0, 1 and 2, z 4.5 stops before index 2 and gives story 1
	// with offset 1.5. A z equal to a level belongs to that story.
	for (auto next = std::next (story); next != stories.end () && next->second.level <= z; ++next)
		story = next;
	return { story->second.index, z - story->second.level };
}

double GetZPos (short storyIndex, double offset, const StoryMap& stories)
{
	const Story* story = FindStory (storyIndex, stories);
	return story != nullptr ? offset + story->level : offset;
}

std::pair<short, double> ResolveFloorIndexAndOffset (const GS::ObjectState& parameters, const char* field, double z, const StoryMap& stories)
{
	short storyIndex = 0;
	if (parameters.Get (field, storyIndex)) {
		const Story* story = FindStory (storyIndex, stories);
		// An index the map lacks keeps z whole, which GetZPos mirrors by returning the offset
		// unchanged, so the two still round-trip.
		return { storyIndex, story != nullptr ? z - story->level : z };
	}
	return GetFloorIndexAndOffset (z, stories);
}

bool IsStoryIndexFieldValid (const GS::ObjectState& parameters, const char* field)
{
	short storyIndex = 0;
	// The read value is dropped; only whether Get succeeds counts.
	return !parameters.Contains (field) || parameters.Get (field, storyIndex);
}
