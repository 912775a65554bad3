// Story settings and the story commands: activating, inserting, deleting, renaming and moving
// stories, with the stories' elements renumbered or deleted along with them.
#include "Core/FixedText.hpp"
#include "Core/ModelChecks.hpp"
#include "Core/ProjectState.hpp"
#include "Elements/ElementDeletion.hpp"
#include "Elements/ElementStore.hpp"
#include "Elements/WallHosting.hpp"
#include "Navigator/NavigatorTree.hpp"

#include "GSRoot/MemoryHandles.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/JsonInterface.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <optional>

using namespace acstub::model;

namespace {

constexpr const char* StorySettingsStepTitle = "Story Settings";

const char* StoryActionName (API_StoryCmdID action)
{
	switch (action) {
		case APIStory_GoTo:				return "goTo";
		case APIStory_Delete:			return "delete";
		case APIStory_InsAbove:			return "insertAbove";
		case APIStory_InsBelow:			return "insertBelow";
		case APIStory_SetHeight:		return "height";
		case APIStory_Rename:			return "rename";
		case APIStory_SetElevation:		return "elevation";
		case APIStory_SetDispOnSections:	return "dispOnSections";
	}
	return "unknown";
}

// The call log key: the story index alone for activating (what most callers do), else the action
// and the index, so that a test can make one kind of story change fail.
std::string StoryCommandKey (const API_StoryCmdType& command)
{
	if (command.action == APIStory_GoTo)
		return std::to_string (command.index);
	return std::string (StoryActionName (command.action)) + ":" + std::to_string (command.index);
}

// The name a rename or an insert gives: the command's, ending at its field even without its zero.
GS::UniString CommandName (const API_StoryCmdType& command)
{
	GS::uchar_t name[API_UniLongNameLen] {};
	std::copy (std::begin (command.uName), std::end (command.uName) - 1, name);
	return GS::UniString (name);
}

API_StoryType* StoryAt (ProjectState& project, short index)
{
	auto found = std::find_if (project.stories.begin (), project.stories.end (), [index] (const API_StoryType& story) { return story.index == index; });
	return found != project.stories.end () ? &*found : nullptr;
}

short NextFloorId (const ProjectState& project)
{
	short highest = 0;
	for (const API_StoryType& story : project.stories)
		highest = std::max (highest, story.floorId);
	return static_cast<short> (highest + 1);
}

// Moves by delta the index of every story, and every floor plan element and story item on a story,
// that the test picks; the stories stay in ascending order because a shift keeps their relative order.
// A renumbered element is a changed one: it takes a fresh stamp.
template <typename Picks>
void ShiftStories (ProjectState& project, Picks picks, short delta)
{
	for (API_StoryType& story : project.stories)
		if (picks (story.index))
			story.index = static_cast<short> (story.index + delta);
	std::vector<API_Guid> moving;
	for (const auto& [guid, element] : project.elements)
		if (IsNullGuid (element->database) && picks (element->element.header.floorInd))
			moving.push_back (guid);
	for (const API_Guid& guid : moving) {
		ElementData moved = *FindElement (project, guid);
		moved.element.header.floorInd = static_cast<short> (moved.element.header.floorInd + delta);
		moved.element.header.modiStamp = NextStamp (project);
		ReplaceElement (project, std::move (moved));
	}
	ShiftStoryItems (project, picks, delta);
}

// Moves every story above the index up by delta (meters); an elevation change has moved the story
// at the index already. The elements on a moved story stand elsewhere in 3D though their records stay:
// a fresh project stamp has what was made of the model (its bodies, bounds, quantities) made again.
void RaiseStoriesAbove (ProjectState& project, short index, double delta)
{
	for (API_StoryType& story : project.stories)
		if (story.index > index)
			story.level += delta;
	if (delta != 0.0)
		NextStamp (project);
}

GSErrCode InsertStory (Session& session, const API_StoryCmdType& command)
{
	ProjectState& project = session.project;
	const short at = command.index;
	const bool above = command.action == APIStory_InsAbove;
	// Inserting at or above the ground floor makes room upwards, below it downwards.
	const bool upwards = above ? at >= 0 : at > 0;
	if ((upwards && project.stories.back ().index == std::numeric_limits<short>::max ()) ||
		(!upwards && project.stories.front ().index == std::numeric_limits<short>::min ()))
		return APIERR_BADINDEX;
	const API_StoryType* active = FindStory (project, session.activeStory);
	const short activeFloor = active != nullptr ? active->floorId : -1;
	short newIndex = 0;
	if (upwards) {
		newIndex = above ? static_cast<short> (at + 1) : at;
		ShiftStories (project, [newIndex] (short index) { return index >= newIndex; }, 1);
	} else {
		newIndex = above ? at : static_cast<short> (at - 1);
		ShiftStories (project, [newIndex] (short index) { return index <= newIndex; }, -1);
	}
	API_StoryType story {};
	story.index = newIndex;
	story.floorId = NextFloorId (project);
	story.dispOnSections = command.dispOnSections;
	story.level = command.elevation;
	CopyToFixedText (story.uName, CommandName (command));
	// The others keep their order: the new story goes in at its place, without sorting them all.
	const auto place = std::lower_bound (project.stories.begin (), project.stories.end (), newIndex,
										 [] (const API_StoryType& kept, short index) { return kept.index < index; });
	project.stories.insert (place, story);
	AddStoryItem (project, newIndex, GS::UniString (story.uName));
	// The new story's height places the stories above it, as a height change would.
	if (command.height > 0.0)
		if (const API_StoryType* next = FindStory (project, static_cast<short> (newIndex + 1)))
			RaiseStoriesAbove (project, newIndex, story.level + command.height - next->level);
	for (const API_StoryType& kept : project.stories)
		if (kept.floorId == activeFloor)
			session.activeStory = kept.index;
	return NoError;
}

GSErrCode DeleteStory (Session& session, short at)
{
	ProjectState& project = session.project;
	if (project.stories.size () < 2)
		return APIERR_REFUSEDCMD;	// a project keeps at least one story
	const API_StoryType* active = FindStory (project, session.activeStory);
	const short activeFloor = active != nullptr ? active->floorId : -1;
	const bool deletesActive = active == nullptr || session.activeStory == at;
	// The story's elements go as deleting them goes: with what goes with them (on any story or in
	// any database), out of every store that names them, each one reported, in creation order.
	std::vector<API_Guid> onStory;
	for (const API_Guid& guid : project.elementOrder)
		if (const ElementData* element = FindElement (project, guid);
			element != nullptr && IsNullGuid (element->database) && element->element.header.floorInd == at)
			onStory.push_back (guid);
	EraseWithDependents (session, onStory);
	RemoveStoryItems (project, at);
	std::erase_if (project.stories, [at] (const API_StoryType& story) { return story.index == at; });
	// The ground floor keeps index 0: the stories above close the gap from above, unless the
	// deleted story was the ground floor without stories above it.
	const bool storiesAbove = project.stories.back ().index > at;
	if (at > 0 || (at == 0 && storiesAbove))
		ShiftStories (project, [at] (short index) { return index > at; }, -1);
	else
		ShiftStories (project, [at] (short index) { return index < at; }, 1);
	if (deletesActive) {
		// The story that took the deleted one's place, else the nearest one.
		const API_StoryType* nearest = &project.stories.front ();
		for (const API_StoryType& story : project.stories)
			if (std::abs (story.index - at) < std::abs (nearest->index - at))
				nearest = &story;
		session.activeStory = nearest->index;
	} else {
		for (const API_StoryType& kept : project.stories)
			if (kept.floorId == activeFloor)
				session.activeStory = kept.index;
	}
	return NoError;
}

// Whether the command would leave the project as it is, refused or not: SetStories issues every
// height again even where the levels already match.
bool LeavesProjectAsItIs (const ProjectState& project, const API_StoryCmdType& command)
{
	const API_StoryType* story = FindStory (project, command.index);
	if (story == nullptr)
		return true;
	switch (command.action) {
		case APIStory_GoTo:
			return true;
		case APIStory_Delete:
		case APIStory_InsAbove:
		case APIStory_InsBelow:
			return false;
		case APIStory_SetHeight: {
			const API_StoryType* next = FindStory (project, static_cast<short> (command.index + 1));
			return next == nullptr || !std::isfinite (command.height) || story->level + command.height == next->level;
		}
		case APIStory_Rename: {
			API_StoryType renamed = *story;
			CopyToFixedText (renamed.uName, CommandName (command));
			return std::equal (std::begin (renamed.uName), std::end (renamed.uName), std::begin (story->uName));
		}
		case APIStory_SetElevation:
			return !std::isfinite (command.elevation) || command.elevation == story->level;
		case APIStory_SetDispOnSections:
			return command.dispOnSections == story->dispOnSections;
	}
	return true;
}

// A deletion of the active story moves the user to another one; the Undo that brings the story
// back makes it active again. The copy the step keeps for Undo carries it.
void NoteActiveStoryForUndo (Session& session, const API_StoryCmdType& command)
{
	const API_StoryType* active = FindStory (session.project, session.activeStory);
	if (command.action == APIStory_Delete && active != nullptr && active->index == command.index)
		session.project.activeFloorOnUndo = active->floorId;
}

// The add-on command running through the JSON interface (0: none; each run has a number of its
// own), and the story step that run made: the story changes of one command are one step.
UInt64 currentRun = 0;
UInt64 runsStarted = 0;
struct StoryStepOfRun {
	UInt64               run = 0;
	UInt64               stampBefore = 0;	// of the project the step started from
	UInt64               stamp = 0;			// of the project its last change left
	std::optional<short> activeFloor;		// the story (by floor id) active when it started
	bool                 extended = false;	// a later story change of the run became a part of it
};
StoryStepOfRun storyStepOfRun;

void NoteStoryStepOfRun (const Session& session, UInt64 stampBefore, std::optional<short> activeFloor)
{
	if (currentRun == 0 || session.undoHistory.empty () || session.undoHistory.back ().before.stamp != stampBefore)
		return;
	storyStepOfRun = { currentRun, stampBefore, session.project.stamp, activeFloor, false };
}

// The running command's story step, when it is still the last step and nothing changed since.
UndoableStep* OpenStoryStepOfRun (Session& session)
{
	if (currentRun == 0 || storyStepOfRun.run != currentRun || session.undoHistory.empty () || !session.redoHistory.empty ())
		return nullptr;
	UndoableStep& last = session.undoHistory.back ();
	if (last.title != StorySettingsStepTitle || last.before.stamp != storyStepOfRun.stampBefore || session.project.stamp != storyStepOfRun.stamp)
		return nullptr;
	return &last;
}

// Makes the change a part of the command's story step: the copy the step keeps for Undo stays the
// project before the command's first story change. The model checks see the whole step when the
// command ends: a check after each of ten thousand story changes costs the square of a long list.
// Called with the lock held; the caller delivers the events it queued.
template <typename Change>
GSErrCode ExtendStoryStep (Session& session, UndoableStep& step, const API_StoryCmdType& command, const Change& change)
{
	const API_StoryType* active = FindStory (session.project, session.activeStory);
	if (command.action == APIStory_Delete && active != nullptr && active->index == command.index && !step.before.activeFloorOnUndo.has_value ())
		step.before.activeFloorOnUndo = storyStepOfRun.activeFloor;
	const GSErrCode err = change ();
	storyStepOfRun.stamp = session.project.stamp;
	storyStepOfRun.extended = storyStepOfRun.extended || err == NoError;
	return err;
}

// When the command ends: a story step it extended that breaks the model is taken back whole, as a
// failed step is rolled back.
void CheckStoryStepOfRun (Session& session)
{
	UndoableStep* step = OpenStoryStepOfRun (session);
	if (step == nullptr || !storyStepOfRun.extended)
		return;
	storyStepOfRun.extended = false;
	if (PassesModelChecks (StorySettingsStepTitle, step->before, session.project, ModelChange::Step))
		return;
	RestoreProject (session, std::move (step->before));
	session.undoHistory.pop_back ();
	session.pendingEvents.clear ();
}

GSErrCode ChangeStory (Session& session, const API_StoryCmdType& command)
{
	ProjectState& project = session.project;
	API_StoryType* story = StoryAt (project, command.index);
	if (story == nullptr)
		return APIERR_BADINDEX;
	switch (command.action) {
		case APIStory_GoTo:
			session.activeStory = command.index;
			return NoError;
		case APIStory_Delete:
			return DeleteStory (session, command.index);
		case APIStory_InsAbove:
		case APIStory_InsBelow:
			if (!std::isfinite (command.elevation) || !std::isfinite (command.height))
				return APIERR_BADPARS;
			return InsertStory (session, command);
		case APIStory_SetHeight:
			if (!std::isfinite (command.height))
				return APIERR_BADPARS;
			// The top story has nothing above it to move.
			if (const API_StoryType* next = FindStory (project, static_cast<short> (command.index + 1)))
				RaiseStoriesAbove (project, command.index, story->level + command.height - next->level);
			return NoError;
		case APIStory_Rename:
			CopyToFixedText (story->uName, CommandName (command));
			RenameStoryItems (project, command.index, GS::UniString (story->uName));
			return NoError;
		case APIStory_SetElevation: {
			if (!std::isfinite (command.elevation))
				return APIERR_BADPARS;
			const double delta = command.elevation - story->level;
			story->level = command.elevation;
			RaiseStoriesAbove (project, command.index, delta);
			return NoError;
		}
		case APIStory_SetDispOnSections:
			story->dispOnSections = command.dispOnSections;
			return NoError;
	}
	return APIERR_BADPARS;
}

}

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
	storyInfo->skipNullFloor = false;
	return NoError;
}

GSErrCode ACAPI_ProjectSetting_ChangeStorySettings (API_StoryCmdType* storyCmd)
{
	if (GSErrCode err = acstub::Call ("ACAPI_ProjectSetting_ChangeStorySettings", storyCmd != nullptr ? StoryCommandKey (*storyCmd) : ""))
		return err;
	if (storyCmd == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	const auto change = [&] {
		const GSErrCode err = ChangeStory (session, *storyCmd);
		if (err != NoError)
			return err;
		// A fresh stamp tells the step from an idle one at once, without the project's file
		// compared, which for a long story list costs more than the change.
		NextStamp (session.project);
		FollowStoryLevels (session);
		return err;
	};
	UInt64 stampBefore = 0;
	std::optional<short> activeFloor;
	std::optional<GSErrCode> extended;
	{
		Lock lock (session.mutex);
		// Going to a story changes the view alone, and a refused or idle command changes nothing:
		// none of them is a step of the user's.
		if (LeavesProjectAsItIs (session.project, *storyCmd))
			return ChangeStory (session, *storyCmd);
		// Every other story command changes the model (the stories, the elements on and above
		// them, the openings their walls no longer hold): a part of the step it is called in, else
		// of the step the same add-on command made, else an undoable step of its own, as the story
		// settings are for the user.
		if (InUndoScope (session))
			return change ();
		if (UndoableStep* open = OpenStoryStepOfRun (session)) {
			extended = ExtendStoryStep (session, *open, *storyCmd, change);
		} else {
			NoteActiveStoryForUndo (session, *storyCmd);
			stampBefore = session.project.stamp;
			if (const API_StoryType* active = FindStory (session.project, session.activeStory))
				activeFloor = active->floorId;
		}
	}
	if (extended.has_value ()) {
		DeliverPendingEvents ();
		return *extended;
	}
	const GSErrCode result = RunUserStep (StorySettingsStepTitle, [&] {
		Lock lock (session.mutex);
		session.project.activeFloorOnUndo.reset ();	// the copy for Undo keeps it, the project does not
		return change ();
	});
	Lock lock (session.mutex);
	session.project.activeFloorOnUndo.reset ();
	if (result == NoError)
		NoteStoryStepOfRun (session, stampBefore, activeFloor);
	return result;
}

acstub::AddOnCommandRun::AddOnCommandRun ()
{
	Lock lock (TheSession ().mutex);
	outer = currentRun;
	currentRun = ++runsStarted;
}

acstub::AddOnCommandRun::~AddOnCommandRun ()
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	CheckStoryStepOfRun (session);
	currentRun = outer;
}
