// Story settings.
#pragma once

#include "ACAPI/APIValueTypes.hpp"

struct API_StoryType {
	short       index;
	double      level;
	double      dispOnSections;
	bool        dispOnSectionsOn;
	GS::uchar_t uName[API_UniLongNameLen];
};

// data: a handle of lastStory - firstStory + 1 records; the caller releases it with BMKillHandle.
struct API_StoryInfo {
	short           firstStory;
	short           lastStory;
	short           actStory;
	API_StoryType** data;
};

// A zeroed story command activates a story.
enum API_StoryCmdID : Int32 {
	APIStory_GoTo = 0
};

struct API_StoryCmdType {
	API_StoryCmdID action;
	short          index;
};

GSErrCode ACAPI_ProjectSetting_GetStorySettings (API_StoryInfo* storyInfo, UInt32 mask = 0);
GSErrCode ACAPI_ProjectSetting_ChangeStorySettings (API_StoryCmdType* storyCmd);
