// The story map that floor indices are resolved with.
#pragma once

#include "GSRoot/Definitions.hpp"

#include <map>
#include <utility>

namespace GS { class ObjectState; }

struct Story {
	short  index;
	double level;	// height of the story's floor
};

// Ascending by story index; the key is the story's index.
using StoryMap = std::map<short, Story>;

// Empty when Archicad's story settings cannot be read.
StoryMap  GetStories ();
// The same, with Archicad's code when the settings cannot be read (the map is then empty), for a
// reader that must not take a failed read for a project without stories.
GSErrCode ReadStories (StoryMap& stories);

// The story whose floor is the highest one reached from the lowest story without passing z,
// and z above it; story 0 and z itself when there are no stories.
std::pair<short, double> GetFloorIndexAndOffset (double z, const StoryMap& stories);

// The offset unchanged for a story the map lacks.
double GetZPos (short storyIndex, double offset, const StoryMap& stories);

// The item's own story when its field holds a 16-bit story index (kept even when no story has
// it), otherwise the story that z falls on. A field that is present but holds no 16-bit index
// is read as if absent: callers that must refuse it test IsStoryIndexFieldValid first.
std::pair<short, double> ResolveFloorIndexAndOffset (const GS::ObjectState& parameters, const char* field, double z, const StoryMap& stories);

// False when the field is present but is not an integer in the range of a story index.
bool IsStoryIndexFieldValid (const GS::ObjectState& parameters, const char* field);
