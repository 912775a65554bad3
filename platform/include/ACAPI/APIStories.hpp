// Story settings.
#pragma once

#include "ACAPI/APIValueTypes.hpp"

struct API_StoryType {
	short       index;
	short       floorId;	// stays with the story while indices renumber
	bool        dispOnSections;
	double      level;		// meters
	GS::uchar_t uName[API_UniLongNameLen];
};

// data: a handle of lastStory - firstStory + 1 records, bottom story first; the caller releases
// it with BMKillHandle.
struct API_StoryInfo {
	short           firstStory;
	short           lastStory;
	short           actStory;
	bool            skipNullFloor;	// floors above the ground floor are numbered from 1
	API_StoryType** data;
};

// A zeroed story command activates a story.
enum API_StoryCmdID : Int32 {
	APIStory_GoTo = 0,
	APIStory_Delete = 1,
	APIStory_InsAbove = 2,
	APIStory_InsBelow = 3,
	APIStory_SetHeight = 4,
	APIStory_Rename = 5,
	APIStory_SetElevation = 6,
	APIStory_SetDispOnSections = 7
};

// The ground floor keeps index 0: a story inserted or deleted at or above it renumbers the stories
// above, one below it the stories below. Inserting puts the new story at the given elevation with
// the given name and flag; the height of a story moves every story above it; the elevation of a
// story moves it and every story above it. A story's elements go with it, and deleting a story
// deletes them. Changes need no undoable step.
struct API_StoryCmdType {
	API_StoryCmdID action;
	short          index;
	bool           dispOnSections;
	double         height;
	double         elevation;
	GS::uchar_t    uName[API_UniLongNameLen];
};

GSErrCode ACAPI_ProjectSetting_GetStorySettings (API_StoryInfo* storyInfo, UInt32 mask = 0);
GSErrCode ACAPI_ProjectSetting_ChangeStorySettings (API_StoryCmdType* storyCmd);
