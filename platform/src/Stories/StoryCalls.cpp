// Story settings.
#include "Core/ProjectState.hpp"

#include "GSRoot/MemoryHandles.hpp"
#include "StandIn/Calls.hpp"

#include <cstring>

using namespace acstub::model;

GSErrCode ACAPI_ProjectSetting_GetStorySettings (API_StoryInfo* storyInfo, UInt32 /*mask*/)
{
	if (GSErrCode err = acstub::Call ("ACAPI_ProjectSetting_GetStorySettings"))
		return err;
	if (storyInfo == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	std::memset (static_cast<void*> (storyInfo), 0, sizeof (*storyInfo));
	const std::vector<API_StoryType>& stories = session.project.stories;
	GSHandle handle = BMAllocateHandle (static_cast<GSSize> (stories.size () * sizeof (API_StoryType)), ALLOCATE_CLEAR, 0);
	if (handle == nullptr)
		return APIERR_MEMFULL;
	if (!stories.empty ())
		std::memcpy (*handle, stories.data (), stories.size () * sizeof (API_StoryType));
	storyInfo->data = reinterpret_cast<API_StoryType**> (handle);
	// Archicad's indices run without gaps; a project built with a gap answers a range longer
	// than its records, which readers must not take on trust.
	storyInfo->firstStory = stories.empty () ? 0 : stories.front ().index;
	storyInfo->lastStory = stories.empty () ? -1 : stories.back ().index;
	storyInfo->actStory = session.activeStory;
	return NoError;
}

GSErrCode ACAPI_ProjectSetting_ChangeStorySettings (API_StoryCmdType* storyCmd)
{
	if (GSErrCode err = acstub::Call ("ACAPI_ProjectSetting_ChangeStorySettings", storyCmd != nullptr ? std::to_string (storyCmd->index) : ""))
		return err;
	if (storyCmd == nullptr || storyCmd->action != APIStory_GoTo)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (FindStory (session.project, storyCmd->index) == nullptr)
		return APIERR_BADINDEX;
	session.activeStory = storyCmd->index;
	return NoError;
}
