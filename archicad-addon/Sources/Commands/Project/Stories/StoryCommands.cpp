// The story structure: reading it, and rebuilding it from a list through Archicad's story commands,
// checking Archicad's state after every structural step.
#include "Commands/Project/Stories/StoriesCommands.hpp"
#include "Commands/Project/Stories/StoryCommands.hpp"

#include "Services/ProjectSteps.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIStories.hpp"
#include "ACAPI/IFCObjectAccessor.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "Framework/ObjectItems.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Levels closer than this count as equal, so rounding in stored levels neither triggers a change
// nor fails the final check.
constexpr double StoryLevelTolerance = 1e-4;
constexpr const char* StoriesReadFailed = "Failed to retrive stories info.";

bool StoryLevelsDiffer (double a, double b)
{
	// Written as a negated "less than" so that a NaN counts as different, since every comparison
	// with it is false. Levels 3.0 and 3.00005 are equal here, 3.0 and 3.0002 differ.
	return !(std::fabs (a - b) < StoryLevelTolerance);
}

// The records the settings name, but never more than the handle really holds.
Int32 StoryRecordCount (const API_StoryInfo& info)
{
	if (info.data == nullptr)
		return 0;
	// Both ends are included: first story -1 and last story 2 name 4 records.
	const Int32 named = static_cast<Int32> (info.lastStory) - info.firstStory + 1;
	const GSSize held = BMGetHandleSize (reinterpret_cast<GSConstHandle> (info.data)) / static_cast<GSSize> (sizeof (API_StoryType));
	// The lower bound 0 covers settings whose last story lies below the first, which would
	// otherwise give a negative count.
	return static_cast<Int32> (std::clamp<GSSize> (named, 0, held));
}

GS::UniString StoryRecordName (const API_StoryType& record)
{
	// A name that fills its field without a terminating zero ends at the field.
	const GS::uchar_t* end = std::find (std::begin (record.uName), std::end (record.uName), GS::uchar_t (0));
	return GS::UniString (std::u16string (std::begin (record.uName), end));
}

// The story settings with their handle, released on every way out.
class StorySettingsRead {
public:
	StorySettingsRead () = default;
	~StorySettingsRead () { Release (); }
	StorySettingsRead (const StorySettingsRead&) = delete;
	StorySettingsRead& operator= (const StorySettingsRead&) = delete;

	GSErrCode Read ()
	{
		// The previous handle is freed before the call overwrites its pointer, so one object can
		// be read again after every story command.
		Release ();
		return ACAPI_ProjectSetting_GetStorySettings (&info, 0);
	}

	// One less than the number of stories: 0 for a single story, 3 for the stories -1 to 2.
	// Callers add 1 to compare it with an item count.
	Int32 Span () const { return static_cast<Int32> (info.lastStory) - info.firstStory; }

	// Refilled in place by Read, so a reference to it stays valid and shows the newest state. The
	// records behind info.data do not survive the next Read.
	API_StoryInfo info {};

private:
	void Release ()
	{
		if (info.data != nullptr)
			BMKillHandle (reinterpret_cast<GSHandle*> (&info.data));
		// Clears the pointer along with the rest, so a second Release does not free the handle
		// again.
		info = API_StoryInfo {};
	}
};

GS::UniString StoryCommandName (const GS::ObjectState& item)
{
	GS::UniString name;
	item.Get ("name", name);
	// The command's name field holds 255 UTF-16 units; never cut a character in two.
	name.TruncateToUtf16Units (API_UniLongNameLen - 1);
	return name;
}

void PutStoryCommandName (API_StoryCmdType& command, const GS::UniString& name)
{
	// The whole field is zeroed first. At most API_UniLongNameLen - 1 units are copied after that,
	// so a terminating zero always remains.
	std::fill (std::begin (command.uName), std::end (command.uName), GS::uchar_t (0));
	const std::u16string& units = name.ToUtf16 ();
	std::copy_n (units.begin (), std::min<size_t> (units.size (), API_UniLongNameLen - 1), command.uName);
}

bool ItemBool (const GS::ObjectState& item, const char* name)
{
	bool value = false;
	item.Get (name, value);
	return value;
}

// An empty result keeps a missing level apart from a level of 0.0, which is a valid request.
GS::Optional<double> ItemLevel (const GS::ObjectState& item)
{
	double level = 0.0;
	if (item.Get ("level", level))
		return level;
	return {};
}

GSErrCode IssueStoryCommand (API_StoryCmdType& command)
{
	return ACAPI_ProjectSetting_ChangeStorySettings (&command);
}

// Starts from a zeroed command, so the fields a given action does not set never carry stray
// values.
API_StoryCmdType StoryCommand (API_StoryCmdID action, short index)
{
	API_StoryCmdType command {};
	command.action = action;
	command.index = index;
	return command;
}

// Reads the first index the items ask for; an error text when they disagree or leave the range
// of story indices.
GS::Optional<GS::ObjectState> RequestedFirstStory (const ObjectItems& items, short presentFirst, Int64& requestedFirst)
{
	// Tells whether some item has already given an index; requestedFirst has no meaning before
	// that.
	bool fixed = false;
	for (UIndex p = 0; p < items.GetSize (); ++p) {
		if (!items[p].Contains ("index"))
			continue;
		Int64 index = 0;
		if (!items[p].Get ("index", index))
			return CreateFailedExecutionResult (APIERR_BADPARS, "The given story indices are not integers.");
		// Each index implies where the list must start. Indices 2, 3, 4 all imply 2; indices 2, 4
		// imply 2 and 3 and are refused. One index is enough: if only the third item says 5, the
		// list starts at 3.
		const Int64 first = index - static_cast<Int64> (p);
		if (fixed && first != requestedFirst)
			return CreateFailedExecutionResult (APIERR_BADPARS, "The given story indices are not consecutive.");
		requestedFirst = first;
		fixed = true;
	}
	// With no index given at all, the list starts at the project's present first story.
	if (!fixed)
		requestedFirst = presentFirst;
	// Story indices are 16-bit in Archicad: a range beyond them would wrap onto other stories.
	const Int64 requestedLast = requestedFirst + static_cast<Int64> (items.GetSize ()) - 1;
	// Both ends are checked in 64 bits. Three items starting at 32766 would end at 32768, one past
	// the largest short, and are refused.
	if (requestedFirst < std::numeric_limits<short>::min () || requestedLast > std::numeric_limits<short>::max ())
		return CreateFailedExecutionResult (APIERR_BADPARS, "The given story indices are out of the range of story indices.");
	return {};
}

}

// Fills the command for a new story from item k. A k beyond the list leaves the command as it came
// in. The action and index are the caller's and are not touched.
void FillNewStoryCmd (const ObjectItems& items, unsigned int k, API_StoryCmdType& cmd)
{
	if (k >= items.GetSize ())
		return;
	const GS::ObjectState& item = items[k];
	cmd.dispOnSections = ItemBool (item, "dispOnSections");
	cmd.elevation = ItemLevel (item).HasValue () ? *ItemLevel (item) : 0.0;
	// The height is the distance to the next item's level, or failing that the distance from the
	// previous one. With levels 0, 3 and 6.5, item 1 gets 3.5 from the item above, and item 2, the
	// topmost, gets 3.5 from the item below.
	if (k + 1 < items.GetSize () && ItemLevel (items[k + 1]).HasValue ())
		cmd.height = *ItemLevel (items[k + 1]) - cmd.elevation;
	else if (k > 0 && ItemLevel (items[k - 1]).HasValue ())
		cmd.height = cmd.elevation - *ItemLevel (items[k - 1]);
	else
		cmd.height = 0.0;
	PutStoryCommandName (cmd, StoryCommandName (item));
}

void TakeStorySnapshot (const API_StoryInfo& info, GS::Array<StorySnapshot>& snapshots)
{
	snapshots.Clear ();
	const Int32 count = StoryRecordCount (info);
	for (Int32 i = 0; i < count; ++i) {
		const API_StoryType& record = (*info.data)[i];
		// Everything is copied out of the record, the name included, so the snapshot outlives the
		// handle that the next settings read frees.
		snapshots.Push (StorySnapshot { record.index, record.level, record.dispOnSections, StoryRecordName (record) });
	}
}

GS::ObjectState GetStoriesCommand::Execute (const GS::ObjectState& /*parameters*/, GS::ProcessControl& /*processControl*/) const
{
	StorySettingsRead settings;
	if (const GSErrCode err = settings.Read (); err != NoError)
		return CreateErrorResponse (err, StoriesReadFailed);
	const API_StoryInfo& info = settings.info;

	GS::ObjectState response;
	response.Add ("firstStory", info.firstStory);
	response.Add ("lastStory", info.lastStory);
	response.Add ("actStory", info.actStory);
	response.Add ("skipNullFloor", info.skipNullFloor);
	const auto addStory = response.AddList<GS::ObjectState> ("stories");

	// Fetched once for all stories. When it is not available the stories are still answered, only
	// without ifcId.
	const ACAPI::Result<IFCAPI::ObjectAccessor> ifc = IFCAPI::ObjectAccessor::GetObjectAccessor (ACAPI_GetToken ());
	const short count = static_cast<short> (info.lastStory - info.firstStory + 1);
	// Bounded by the named range and by what the handle holds, so the indexing below stays inside
	// the records.
	const Int32 readable = count > 0 ? std::min<Int32> (count, StoryRecordCount (info)) : 0;
	for (Int32 i = 0; i < readable; ++i) {
		const API_StoryType& record = (*info.data)[i];
		GS::ObjectState story;
		story.Add ("index", record.index);
		story.Add ("floorId", record.floorId);
		story.Add ("dispOnSections", record.dispOnSections);
		story.Add ("level", record.level);
		// The height is not read from the record but taken as the difference to the next level:
		// levels 0 and 3 give 3. The topmost story has no next one and gets no height.
		if (i + 1 < readable)
			story.Add ("height", (*info.data)[i + 1].level - record.level);
		story.Add ("name", StoryRecordName (record));
		if (ifc.IsOk ()) {
			// The storey's object id comes first and its global id from that; a failure at either
			// point only leaves out ifcId for this story.
			const ACAPI::Result<IFCAPI::ObjectID> storey = ifc.Unwrap ().CreateIfcBuildingStoreyObjectID (record.index);
			if (storey.IsOk ())
				if (const ACAPI::Result<GS::UniString> globalId = ifc.Unwrap ().GetGlobalId (storey.Unwrap ()); globalId.IsOk ())
					story.Add ("ifcId", globalId.Unwrap ());
		}
		addStory (story);
	}
	return response;
}

// Works in a fixed order: the index range is settled first, then flags and names, then levels. The
// later parts pair item k with snapshot k, which holds only once the number of stories matches. A
// failure returns at once and leaves the steps already taken in place.
GS::ObjectState SetStoriesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	ObjectItems items;
	if (!GetObjectItems (parameters, "stories", items) || items.IsEmpty ())
		return CreateFailedExecutionResult (APIERR_BADPARS, "stories is missing or empty.");
	const Int64 itemCount = static_cast<Int64> (items.GetSize ());

	StorySettingsRead settings;
	// A reference and not a copy, so the loops below see the new range after every settings.Read.
	const API_StoryInfo& info = settings.info;
	if (const GSErrCode err = settings.Read (); err != NoError)
		return CreateFailedExecutionResult (err, StoriesReadFailed);

	Int64 requestedFirst = 0;
	if (GS::Optional<GS::ObjectState> refused = RequestedFirstStory (items, info.firstStory, requestedFirst); refused.HasValue ())
		return *refused;
	const Int64 requestedLast = requestedFirst + itemCount - 1;

	// Grow downwards, then upwards, then shrink; each step ends at its first failure.
	while (info.firstStory > requestedFirst) {
		// Copied before the command because info changes with the re-read, and the copy is what
		// progress is measured against.
		const short first = info.firstStory;
		API_StoryCmdType command = StoryCommand (APIStory_InsBelow, first);
		// Stories are added from the present first one downwards. With first story 0 and requested
		// first -2, the first round creates story -1 from item 1, and the next creates -2 from
		// item 0.
		FillNewStoryCmd (items, static_cast<unsigned int> (first - requestedFirst - 1), command);
		if (const GSErrCode err = IssueStoryCommand (command); err != NoError)
			return CreateFailedExecutionResult (err, "Failed to create new story below the first one.");
		if (const GSErrCode err = settings.Read (); err != NoError)
			return CreateFailedExecutionResult (err, StoriesReadFailed);
		// An accepted command that did not extend the range would keep this loop running forever,
		// so the missing progress is reported as a failure.
		if (info.firstStory >= first)
			return CreateFailedExecutionResult (APIERR_GENERAL, "Failed to create new story below the first one.");
	}
	while (info.lastStory < requestedLast) {
		const short last = info.lastStory;
		API_StoryCmdType command = StoryCommand (APIStory_InsAbove, last);
		// With last story 1 and requested first 0, the new story 2 is filled from item 2.
		FillNewStoryCmd (items, static_cast<unsigned int> (last - requestedFirst + 1), command);
		if (const GSErrCode err = IssueStoryCommand (command); err != NoError)
			return CreateFailedExecutionResult (err, "Failed to create new story.");
		if (const GSErrCode err = settings.Read (); err != NoError)
			return CreateFailedExecutionResult (err, StoriesReadFailed);
		if (info.lastStory <= last)
			return CreateFailedExecutionResult (APIERR_GENERAL, "Failed to create new story.");
	}
	if (settings.Span () + 1 != itemCount) {
		// Fixed before the first deletion, so the loop is bounded even though the range changes
		// under it.
		const Int64 excess = settings.Span () + 1 - itemCount;
		for (Int64 removed = 0; removed < excess; ++removed) {
			short index = 0;
			// The end to delete from is chosen anew in each round from the freshly read range:
			// first the stories below the requested range, then those above it. When neither end
			// sticks out, the loop stops and the count check after it decides.
			if (info.firstStory < requestedFirst)
				index = info.firstStory;
			else if (info.lastStory > requestedLast)
				index = info.lastStory;
			else
				break;
			// Taken before the deletion; the span must be smaller afterwards, or the command had
			// no effect.
			const Int32 span = settings.Span ();
			API_StoryCmdType command = StoryCommand (APIStory_Delete, index);
			if (const GSErrCode err = IssueStoryCommand (command); err != NoError)
				return CreateFailedExecutionResult (err, "Failed to delete story.");
			if (const GSErrCode err = settings.Read (); err != NoError)
				return CreateFailedExecutionResult (err, StoriesReadFailed);
			if (settings.Span () >= span)
				return CreateFailedExecutionResult (APIERR_GENERAL, "Failed to delete story.");
		}
	}
	if (settings.Span () + 1 != itemCount)
		return CreateFailedExecutionResult (APIERR_GENERAL, "Failed to set up the requested story structure.");
	// From here on no step may add or remove a story; reread compares every later state with this
	// value.
	const Int32 expectedSpan = settings.Span ();

	GS::Array<StorySnapshot> snapshots;
	TakeStorySnapshot (info, snapshots);
	// The code below uses one position for items, snapshots and requested levels, so their sizes
	// must agree.
	if (static_cast<Int64> (snapshots.GetSize ()) != itemCount)
		return CreateFailedExecutionResult (APIERR_GENERAL, "Failed to read the story structure.");

	// After a step that must keep the structure: the settings again, and a new snapshot.
	const auto reread = [&] () -> GS::Optional<GS::ObjectState> {
		// Answers nothing when all is well and the failed result otherwise. It replaces the
		// snapshots, so the positions stay valid but the levels, names and flags in them are the
		// new ones.
		if (const GSErrCode err = settings.Read (); err != NoError)
			return CreateFailedExecutionResult (err, StoriesReadFailed);
		TakeStorySnapshot (info, snapshots);
		if (settings.Span () != expectedSpan || static_cast<Int64> (snapshots.GetSize ()) != itemCount)
			return CreateFailedExecutionResult (APIERR_GENERAL, "The story structure changed unexpectedly.");
		return {};
	};

	bool anyChanged = false;
	for (UIndex k = 0; k < items.GetSize (); ++k) {
		// An item without the flag reads as false, so leaving it out turns the display off for a
		// story that had it on.
		const bool dispOnSections = ItemBool (items[k], "dispOnSections");
		// A command is issued only for a real difference, so a request that repeats the present
		// state changes nothing here.
		if (dispOnSections != snapshots[k].dispOnSections) {
			API_StoryCmdType command = StoryCommand (APIStory_SetDispOnSections, snapshots[k].index);
			command.dispOnSections = dispOnSections;
			if (const GSErrCode err = IssueStoryCommand (command); err != NoError)
				return CreateFailedExecutionResult (err, "Failed to modify dispOnSections settings.");
			anyChanged = true;
		}
		GS::UniString name;
		items[k].Get ("name", name);
		if (!(name == snapshots[k].name)) {
			API_StoryCmdType command = StoryCommand (APIStory_Rename, snapshots[k].index);
			PutStoryCommandName (command, StoryCommandName (items[k]));
			if (const GSErrCode err = IssueStoryCommand (command); err != NoError)
				return CreateFailedExecutionResult (err, "Failed to rename story.");
			anyChanged = true;
		}
	}
	// One re-read covers all flag and name changes, and is skipped when no command was issued.
	if (anyChanged)
		if (GS::Optional<GS::ObjectState> failed = reread (); failed.HasValue ())
			return *failed;

	// The target levels are fixed once, before any level command. An item without a level keeps
	// the level its story has now, even if later commands shift it for a while.
	GS::Array<double> requested;
	for (UIndex k = 0; k < items.GetSize (); ++k)
		requested.Push (ItemLevel (items[k]).HasValue () ? *ItemLevel (items[k]) : snapshots[k].level);

	const short rememberedActive = info.actStory;
	bool activeMoved = false;
	// Set up before the active story can be moved, so the failure returns further down also pass
	// through it.
	const ScopeExitGuard restoreActiveStory (ActiveStoryRestorer (activeMoved, rememberedActive));

	const auto activeInRange = [&info] () { return info.actStory >= info.firstStory && info.actStory <= info.lastStory; };
	// Becomes the position of the lowest story whose level has to change, or the number of stories
	// when none does.
	UIndex lowest = 0;
	while (lowest < snapshots.GetSize () && !StoryLevelsDiffer (snapshots[lowest].level, requested[lowest]))
		++lowest;
	// An active story above the lowest change is moved down to it, which makes that story the
	// anchor for the levels below. If Archicad refuses the move, the work goes on from the present
	// active story.
	if (lowest < snapshots.GetSize () && activeInRange () && info.actStory > snapshots[lowest].index) {
		API_StoryCmdType command = StoryCommand (APIStory_GoTo, snapshots[lowest].index);
		if (IssueStoryCommand (command) == NoError) {
			activeMoved = true;	// it was above this story, so it moved, whatever the re-read finds
			if (GS::Optional<GS::ObjectState> failed = reread (); failed.HasValue ())
				return *failed;
			// Corrected to what the re-read shows, so a move that did not happen needs no
			// restoring.
			activeMoved = info.actStory != rememberedActive;
		}
	}

	// The anchor position is that of the active story, or 0 when the active story lies outside the
	// range.
	UIndex a = 0;
	if (activeInRange ())
		for (UIndex k = 0; k < snapshots.GetSize (); ++k)
			if (snapshots[k].index == info.actStory)
				a = k;
	// The anchor is the only story placed by its elevation; the others get their places from the
	// heights set outwards from it.
	if (StoryLevelsDiffer (snapshots[a].level, requested[a])) {
		API_StoryCmdType command = StoryCommand (APIStory_SetElevation, snapshots[a].index);
		command.elevation = requested[a];
		if (const GSErrCode err = IssueStoryCommand (command); err != NoError)
			return CreateFailedExecutionResult (err, "Failed to change story elevation.");
		if (GS::Optional<GS::ObjectState> failed = reread (); failed.HasValue ())
			return *failed;
	}

	// Returns the bare code so that both loops below can word the failure. A story is addressed by
	// its index, and position is only its place in the list.
	const auto setHeight = [&] (UIndex position, double height) -> GSErrCode {
		API_StoryCmdType command = StoryCommand (APIStory_SetHeight, snapshots[position].index);
		command.height = height;
		return IssueStoryCommand (command);
	};
	// A story's height is the distance to the level above it. For requested levels 0, 3 and 6.5
	// with the anchor at 1, this loop gives position 1 the height 3.5, and the next loop gives
	// position 0 the height 3.
	for (UIndex j = a; j + 1 < snapshots.GetSize (); ++j)
		if (const GSErrCode err = setHeight (j, requested[j + 1] - requested[j]); err != NoError)
			return CreateFailedExecutionResult (err, "Failed to change story height.");
	// Walks down from the anchor. The counter is unsigned, so the loop ends at 1 and uses m - 1;
	// counting down to 0 with a test for m >= 0 would never end.
	for (UIndex m = a; m >= 1; --m)
		if (const GSErrCode err = setHeight (m - 1, requested[m] - requested[m - 1]); err != NoError)
			return CreateFailedExecutionResult (err, "Failed to change story height.");

	// The heights were sent without reading back in between, so this is the first look at their
	// combined effect.
	if (GS::Optional<GS::ObjectState> failed = reread (); failed.HasValue ())
		return *failed;
	// Accepted commands do not prove the levels were reached, so every story is compared with its
	// target, and the first one that is off is reported with both values.
	for (UIndex k = 0; k < snapshots.GetSize (); ++k)
		if (StoryLevelsDiffer (snapshots[k].level, requested[k]))
			return CreateFailedExecutionResult (APIERR_GENERAL,
												GS::UniString::Printf ("Failed to set the level of story %d: requested %.4f, got %.4f (active story: %d).",
																	   static_cast<int> (snapshots[k].index), requested[k], snapshots[k].level,
																	   static_cast<int> (info.actStory)));
	return CreateSuccessfulExecutionResult ();
}
