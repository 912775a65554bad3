// Creates the items of a command story by story, with each story active while its group is created.
#include "Commands/Element/Creation/StoryGrouping.hpp"

#include "Commands/Element/Common/CreateElementsCommandBase.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIStories.hpp"
#include "GSRoot/MemoryHandles.hpp"

#include <algorithm>
#include <vector>

namespace {

GSErrCode StoryGroupingGoTo (short story)
{
	API_StoryCmdType command {};
	command.action = APIStory_GoTo;
	command.index = story;
	return ACAPI_ProjectSetting_ChangeStorySettings (&command);
}

// Brings back the story the user worked on, on every way out; current follows each story change.
class StoryGroupingRestore {
public:
	explicit StoryGroupingRestore (short started) : started (started), current (started) {}
	~StoryGroupingRestore ()
	{
		if (current != started)
			StoryGroupingGoTo (started);
	}
	StoryGroupingRestore (const StoryGroupingRestore&) = delete;
	StoryGroupingRestore& operator= (const StoryGroupingRestore&) = delete;

	short Current () const { return current; }
	void  MovedTo (short story) { current = story; }

private:
	const short started;
	short       current;
};

// The active story, or nothing when the settings cannot be read; the story list is released.
GS::Optional<short> StoryGroupingActiveStory ()
{
	API_StoryInfo info {};
	const GSErrCode err = ACAPI_ProjectSetting_GetStorySettings (&info);
	if (info.data != nullptr) {
		GSHandle handle = reinterpret_cast<GSHandle> (info.data);
		BMKillHandle (&handle);
	}
	if (err != NoError)
		return {};
	return info.actStory;
}

}

GS::ObjectState ExecuteGroupedByStory (const GS::ObjectState& parameters, const StoryGroupingRules& rules,
									   const std::function<GS::ObjectState (const GS::ObjectState& parameters)>& createGroup)
{
	// Entries that are not objects are the pipeline's to answer, so such a list is passed on whole.
	std::vector<const GS::ObjectState*> items;
	if (const GS::ObjectState::Value* value = parameters.GetValue (rules.arrayField)) {
		if (const GS::ObjectState::List* list = value->GetList ()) {
			for (const GS::ObjectState::Value& entry : *list) {
				const GS::ObjectState* object = entry.GetObject ();
				if (object == nullptr)
					return createGroup (parameters);
				items.push_back (object);
			}
		}
	}

	const GS::Optional<short> active = StoryGroupingActiveStory ();
	if (!active.HasValue () || items.empty ())
		return createGroup (parameters);

	std::vector<short> itemStories;
	std::vector<short> stories;
	itemStories.reserve (items.size ());
	for (const GS::ObjectState* item : items) {
		const short story = rules.storyOf (*item, *active);
		itemStories.push_back (story);
		if (std::find (stories.begin (), stories.end (), story) == stories.end ())
			stories.push_back (story);
	}
	if (stories.size () == 1 && stories.front () == *active)
		return createGroup (parameters);

	StoryGroupingRestore restore (*active);
	std::vector<GS::ObjectState> slots (items.size ());
	for (const short story : stories) {
		std::vector<size_t> members;
		GS::ObjectState groupParameters;
		const auto addItem = groupParameters.AddList<GS::ObjectState> (rules.arrayField);
		for (size_t i = 0; i < items.size (); ++i) {
			if (itemStories[i] == story) {
				members.push_back (i);
				addItem (*items[i]);
			}
		}

		if (story != restore.Current ()) {
			if (const GSErrCode err = StoryGroupingGoTo (story); err != NoError) {
				const GS::ObjectState failure = CreateErrorResponse (err, rules.activationFailure (story));
				for (const size_t i : members)
					slots[i] = failure;
				continue;
			}
			restore.MovedTo (story);
		}

		const GS::ObjectState answer = createGroup (groupParameters);
		const GS::ObjectState::Value* elements = answer.GetValue ("elements");
		const GS::ObjectState::List* answered = elements != nullptr ? elements->GetList () : nullptr;
		if (answered == nullptr && answer.Contains ("error")) {
			// The group's step did not run: its items carry Archicad's reason.
			for (const size_t i : members)
				slots[i] = answer;
			continue;
		}
		const GS::ObjectState missing = CreateErrorResponse (APIERR_GENERAL, rules.missingAnswer);
		for (size_t j = 0; j < members.size (); ++j) {
			const GS::ObjectState* entry = answered != nullptr && j < answered->size () ? (*answered)[j].GetObject () : nullptr;
			slots[members[j]] = entry != nullptr ? *entry : missing;
		}
	}
	return CreateElementListResponse (GS::Array<GS::ObjectState> (std::move (slots)));
}
