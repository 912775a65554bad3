// The stand-in's design options: handles that share their object and go stale without harm, the
// one-option-per-set rule of combinations, the order of sets and options, the design option status
// of elements and what moves with them, Teamwork editability and creation rights, the project file,
// the model checks, and the design option tables of hotlink nodes with their filters.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIErrors.hpp"
#include "ACAPI/DesignOptions.hpp"
#include "Core/DomainHooks.hpp"
#include "DesignOptions/DesignOptionStore.hpp"
#include "InputOutput/Location.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Hotlinks.hpp"
#include "StandIn/Project.hpp"
#include "StandIn/Teamwork.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <map>

#include <unistd.h>

namespace {

using namespace ACAPI::DesignOptions;
namespace fs = std::filesystem;

// Runs the work as one undoable command and answers NoError for the work whatever happened inside
// it. A failed call within the work therefore shows up only through an expectation written there;
// the code returned here tells whether the command itself went through. Tests that need a refused
// step call ACAPI_CallUndoableCommand themselves.
GSErrCode InStep (const std::function<void ()>& work)
{
	return ACAPI_CallUndoableCommand ("Design options", [&] { work (); return NoError; });
}

// Keeps the order and the repeats of the given list, so comparing the result checks order and
// count as well as the names.
std::vector<GS::UniString> Names (const auto& objects)
{
	std::vector<GS::UniString> names;
	for (const auto& object : objects)
		names.push_back (object.GetName ());
	return names;
}

// Base fixture: a fresh project for each test, a manager to reach it, and handles that MakeSample
// fills in. A test that uses entrance, a, combo and the like must call MakeSample first, because
// an empty optional must not be dereferenced.
class DesignOptionsStandInTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		acstub::ResetProject ();
		// Made after the resets and then kept for the whole test. Tests go on using this same
		// manager after they reset the project or open another one.
		manager.emplace (DesignOptionManager::Create (ACAPI_GetToken ()).Unwrap ());
	}
	void TearDown () override
	{
		// A second check on each test: whatever it did, the project it leaves behind must pass the
		// domain checks. A test can meet its own expectations and still fail here. The check reads
		// the session's project, so it has to come before the reset.
		EXPECT_EQ (acstub::model::CheckDomains (acstub::model::TheSession ().project), std::vector<std::string> {});
		acstub::ResetStandIn ();
	}

	// "Entrance" with "A" and "B", "Roof" with "R", and one combination "Combo" with "A" and "R" on.
	void MakeSample ()
	{
		// A failed ASSERT in here leaves MakeSample but not the test that called it, so look at
		// the first failure reported when a later one seems odd.
		ASSERT_EQ (InStep ([&] {
			entrance = manager->CreateDesignOptionSet (std::nullopt, "Entrance").Unwrap ();
			roof = manager->CreateDesignOptionSet (std::nullopt, "Roof").Unwrap ();
			// The order of creation matters: new sets and options go to the end, and the tests
			// compare lists such as Entrance, Roof and A, B, R against it.
			a = manager->CreateDesignOption (*entrance, std::nullopt, "A", "1a").Unwrap ();
			b = manager->CreateDesignOption (*entrance, std::nullopt, "B", "1b").Unwrap ();
			r = manager->CreateDesignOption (*roof, std::nullopt, "R", "").Unwrap ();
			combo = manager->CreateDesignOptionCombination ("Combo").Unwrap ();
			// The order of this list is the order in which the active options are read back, so
			// the sample's combination answers A, R.
			EXPECT_TRUE (manager->SetActiveOptionsInCombination (*combo, { *a, *r }).IsOk ());
		}), NoError);
	}

	// Names of the active options in the order the combination holds them. That is the order of
	// activation rather than of the sets: after A, R, switching B on gives R, B.
	std::vector<GS::UniString> ActiveIn (const DesignOptionCombination& combination)
	{
		return Names (manager->GetActiveDesignOptionsOfCombination (combination).Unwrap ());
	}

	// Optional because these handles come from the manager and have no value before SetUp or
	// MakeSample assigns one.
	std::optional<DesignOptionManager>     manager;
	std::optional<DesignOptionSet>         entrance, roof;
	std::optional<DesignOption>            a, b, r;
	std::optional<DesignOptionCombination> combo;
};

TEST_F (DesignOptionsStandInTest, HandlesShareTheObjectAndAStaleHandleAnswersErrors)
{
	MakeSample ();
	// Copying a handle does not copy the option. The copy is const and can still rename it,
	// because SetName changes the shared object and not the handle; the new name is then read
	// through the other handle.
	const DesignOption copy = *a;
	ASSERT_EQ (InStep ([&] { EXPECT_TRUE (copy.SetName ("Canopy").IsOk ()); }), NoError);
	EXPECT_EQ (a->GetName (), "Canopy");
	EXPECT_EQ (a->GetId (), "1a");
	EXPECT_EQ (a->GetOwnerSetName (), "Entrance");
	// The options come set by set: Canopy and B of Entrance, then R of Roof.
	EXPECT_EQ (Names (manager->GetAllDesignOptions ().Unwrap ()), (std::vector<GS::UniString> { "Canopy", "B", "R" }));

	ASSERT_EQ (InStep ([&] {
		// The deletion takes effect at once, inside the open step, so the calls after it in the
		// same step already meet an option that is gone.
		EXPECT_TRUE (manager->DeleteDesignOption (*a).IsOk ());
		// The second delete of the same option reaches the model and fails there.
		EXPECT_EQ (manager->DeleteDesignOption (copy).UnwrapErr ().code, APIERR_BADID);
		// Changing the stale option and using it as an argument for a live combination give the
		// same code. These calls run inside a step, so the answer is about the option and not
		// about a missing undo scope.
		EXPECT_EQ (a->SetId ("x").UnwrapErr ().code, APIERR_BADID);
		EXPECT_EQ (manager->ActivateDesignOptionInCombination (*combo, *a).UnwrapErr ().code, APIERR_BADID);
	}), NoError);
	// CheckAlive is the direct way to tell a stale handle. The getters that return a plain string
	// have no room for an error and answer an empty one, while those that return a Result carry
	// APIERR_BADID.
	EXPECT_EQ (a->CheckAlive (), APIERR_BADID);
	// An empty name can mean only a stale handle, since a live option cannot be given one. An
	// empty id would prove nothing, because that is allowed.
	EXPECT_EQ (a->GetName (), "");
	EXPECT_EQ (a->GetOwnerSetName (), "");
	EXPECT_EQ (a->IsEditable ().UnwrapErr ().code, APIERR_BADID);
	EXPECT_EQ (manager->GetElementsOfDesignOption (*a).UnwrapErr ().code, APIERR_BADID);
	EXPECT_EQ (ActiveIn (*combo), (std::vector<GS::UniString> { "R" }));	// the combination lost it

	ASSERT_EQ (InStep ([&] { EXPECT_TRUE (manager->DeleteDesignOptionSet (*entrance).IsOk ()); }), NoError);
	EXPECT_EQ (b->CheckAlive (), APIERR_BADID);	// a set's options go with it
	EXPECT_EQ (manager->GetDesignOptionsOfSet (*entrance).UnwrapErr ().code, APIERR_BADID);
	EXPECT_EQ (Names (manager->GetDesignOptionSets ().Unwrap ()), (std::vector<GS::UniString> { "Roof" }));
	// A default-made token is refused as a bad parameter, before there is any manager to ask.
	EXPECT_EQ (DesignOptionManager::Create (API_Token {}).UnwrapErr ().code, APIERR_BADPARS);
}

TEST_F (DesignOptionsStandInTest, ChangesNeedAStepAndARefusedStepOrAnUndoTakesThemBack)
{
	// Outside an undoable command the creation is refused, and the empty list checked further down
	// shows that nothing was left behind.
	EXPECT_EQ (manager->CreateDesignOptionSet (std::nullopt, "S").UnwrapErr ().code, APIERR_NEEDSUNDOSCOPE);
	EXPECT_EQ (ACAPI_CallUndoableCommand ("Design options", [&] {
		// The creation itself succeeds here. It is the error returned from the work that makes the
		// command take the set away again, and the command passes that same code on to its caller.
		EXPECT_TRUE (manager->CreateDesignOptionSet (std::nullopt, "S").IsOk ());
		return APIERR_CANCEL;
	}), APIERR_CANCEL);
	EXPECT_TRUE (manager->GetDesignOptionSets ().Unwrap ().empty ());

	MakeSample ();
	ASSERT_EQ (InStep ([&] {
		// Two changes of different kinds in one step, so that the single undo below has to bring
		// back both the deleted combination and the old name of the set.
		EXPECT_TRUE (manager->DeleteDesignOptionCombination (*combo).IsOk ());
		EXPECT_TRUE (entrance->SetName ("Front").IsOk ());
	}), NoError);
	std::string title;
	// Takes back the last step only: the sample was made in an earlier step and stays, which is
	// why entrance can still be read afterwards.
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (title, "Design options");
	EXPECT_EQ (entrance->GetName (), "Entrance");
	// The handle taken before the deletion works again after the undo, and the combination returns
	// with its active options in their old order.
	EXPECT_EQ (ActiveIn (*combo), (std::vector<GS::UniString> { "A", "R" }));
}

TEST_F (DesignOptionsStandInTest, NamesRepeatButMustNotBeEmpty)
{
	MakeSample ();
	ASSERT_EQ (InStep ([&] {
		// A name is not a key. This makes a second set called Entrance beside the first one, and
		// it is the guid that tells them apart.
		EXPECT_TRUE (manager->CreateDesignOptionSet (std::nullopt, "Entrance").IsOk ());
		EXPECT_TRUE (manager->CreateDesignOption (*roof, std::nullopt, "R", "").IsOk ());
		// Refused calls inside a step do not spoil it: the accepted changes around them are kept,
		// and the step still ends with NoError.
		EXPECT_EQ (manager->CreateDesignOptionSet (std::nullopt, "").UnwrapErr ().code, APIERR_BADNAME);
		EXPECT_EQ (manager->CreateDesignOption (*roof, std::nullopt, "", "id").UnwrapErr ().code, APIERR_BADNAME);
		EXPECT_EQ (manager->CreateDesignOptionCombination ("").UnwrapErr ().code, APIERR_BADNAME);
		EXPECT_EQ (a->SetName ("").UnwrapErr ().code, APIERR_BADNAME);
		EXPECT_EQ (roof->SetName ("").UnwrapErr ().code, APIERR_BADNAME);
		EXPECT_EQ (combo->SetName ("").UnwrapErr ().code, APIERR_BADNAME);
		EXPECT_TRUE (a->SetId ("").IsOk ());	// an empty string id is allowed
	}), NoError);
	// The two accepted creations were appended and the refused ones left no entry: three sets, and
	// two options in Roof.
	EXPECT_EQ (Names (manager->GetDesignOptionSets ().Unwrap ()), (std::vector<GS::UniString> { "Entrance", "Roof", "Entrance" }));
	EXPECT_EQ (Names (manager->GetDesignOptionsOfSet (*roof).Unwrap ()), (std::vector<GS::UniString> { "R", "R" }));
}

TEST_F (DesignOptionsStandInTest, ACombinationHoldsOneActiveOptionOfEachSet)
{
	MakeSample ();
	std::optional<DesignOptionCombination> copy;
	ASSERT_EQ (InStep ([&] {
		// Traced through: the combination starts as A, R. Switching B on removes A, the option of
		// the same set, and puts B at the end, which gives R, B.
		EXPECT_TRUE (manager->ActivateDesignOptionInCombination (*combo, *b).IsOk ());
		EXPECT_EQ (ActiveIn (*combo), (std::vector<GS::UniString> { "R", "B" }));	// "A" of the same set went off
		// A and B both belong to Entrance, so the list breaks the rule by itself, whatever is
		// active at the time. The list is taken as a whole or not at all.
		EXPECT_EQ (manager->SetActiveOptionsInCombination (*combo, { *a, *b }).UnwrapErr ().code, APIERR_BADPARS);
		EXPECT_EQ (ActiveIn (*combo), (std::vector<GS::UniString> { "R", "B" }));	// a refused list changes nothing
		EXPECT_TRUE (manager->DeactivateDesignOptionInCombination (*combo, *r).IsOk ());
		EXPECT_TRUE (manager->DeactivateDesignOptionInCombination (*combo, *r).IsOk ());	// already off
		// Duplicated while only B is active, and the original is emptied on the next line. The
		// copy still has B afterwards, so the two do not share their list of active options.
		copy = manager->DuplicateDesignOptionCombination (*combo).Unwrap ();
		EXPECT_TRUE (manager->SetActiveOptionsInCombination (*combo, {}).IsOk ());
	}), NoError);
	EXPECT_EQ (ActiveIn (*combo), std::vector<GS::UniString> {});
	EXPECT_EQ (copy->GetName (), "Combo");
	// The duplicate keeps the name, so only the guid shows that it is another combination.
	EXPECT_NE (copy->GetGuid (), combo->GetGuid ());
	EXPECT_EQ (ActiveIn (*copy), (std::vector<GS::UniString> { "B" }));
	EXPECT_EQ (Names (manager->GetDesignOptionCombinations ().Unwrap ()), (std::vector<GS::UniString> { "Combo", "Combo" }));

	// An option moved to a set that is active already in a combination goes off there.
	ASSERT_EQ (InStep ([&] {
		// Sets the list anew from empty to A, R, which gives the move below a conflict: once A is
		// in Roof, both active options would belong to one set.
		EXPECT_TRUE (manager->SetActiveOptionsInCombination (*combo, { *a, *r }).IsOk ());
		EXPECT_TRUE (manager->MoveDesignOptionToOtherSet (*a, *roof).IsOk ());
	}), NoError);
	EXPECT_EQ (a->GetOwnerSetName (), "Roof");
	// R was active for Roof before A arrived and stays on; it is the option moved in that gives
	// way.
	EXPECT_EQ (ActiveIn (*combo), (std::vector<GS::UniString> { "R" }));
	// A moved option goes to the end of its new set, after R.
	EXPECT_EQ (Names (manager->GetDesignOptionsOfSet (*roof).Unwrap ()), (std::vector<GS::UniString> { "R", "A" }));
	EXPECT_EQ (Names (manager->GetDesignOptionsOfSet (*entrance).Unwrap ()), (std::vector<GS::UniString> { "B" }));
}

TEST_F (DesignOptionsStandInTest, SetsAndOptionsMoveBeforeTheAnchorOrToTheEnd)
{
	MakeSample ();
	std::optional<DesignOptionSet> third;
	std::optional<DesignOption> c;
	ASSERT_EQ (InStep ([&] {
		third = manager->CreateDesignOptionSet (std::nullopt, "Third").Unwrap ();
		c = manager->CreateDesignOption (*entrance, std::nullopt, "C", "").Unwrap ();
		// The sets start as Entrance, Roof, Third. Third before Entrance gives Third, Entrance,
		// Roof; Entrance to the end gives Third, Roof, Entrance. Roof before itself is accepted
		// and changes nothing.
		EXPECT_TRUE (manager->MoveDesignOptionSet (*third, *entrance).IsOk ());
		EXPECT_TRUE (manager->MoveDesignOptionSet (*entrance, std::nullopt).IsOk ());
		EXPECT_TRUE (manager->MoveDesignOptionSet (*roof, *roof).IsOk ());
		// The options of Entrance start as A, B, C. C before A gives C, A, B; then A to the end
		// gives C, B, A. The refused move that follows leaves this order alone.
		EXPECT_TRUE (manager->MoveDesignOptionWithinSet (*c, *a).IsOk ());
		EXPECT_TRUE (manager->MoveDesignOptionWithinSet (*a, std::nullopt).IsOk ());
		EXPECT_EQ (manager->MoveDesignOptionWithinSet (*a, *r).UnwrapErr ().code, APIERR_BADPARS);	// the anchor is in another set
	}), NoError);
	EXPECT_EQ (Names (manager->GetDesignOptionSets ().Unwrap ()), (std::vector<GS::UniString> { "Third", "Roof", "Entrance" }));
	EXPECT_EQ (Names (manager->GetDesignOptionsOfSet (*entrance).Unwrap ()), (std::vector<GS::UniString> { "C", "B", "A" }));
	// The overall list follows the order of the sets first and the order within a set second.
	// Third is empty and adds nothing, then comes R of Roof, then C, B, A of Entrance.
	EXPECT_EQ (Names (manager->GetAllDesignOptions ().Unwrap ()), (std::vector<GS::UniString> { "R", "C", "B", "A" }));

	ASSERT_EQ (InStep ([&] { EXPECT_TRUE (manager->SetDesignOptionAsDefault (*b).IsOk ()); }), NoError);
	// The outer Unwrap opens the Result and the arrow opens the optional inside it, which holds an
	// option only while one is the default.
	EXPECT_EQ (manager->GetDefaultDesignOption ().Unwrap ()->GetGuid (), b->GetGuid ());
	ASSERT_EQ (InStep ([&] { EXPECT_TRUE (manager->DeleteDesignOption (*b).IsOk ()); }), NoError);
	// Deleting the default option is allowed. The question still succeeds afterwards and answers
	// with an empty optional instead of an error or a stale handle.
	EXPECT_FALSE (manager->GetDefaultDesignOption ().Unwrap ().has_value ());	// back to the main model
}

TEST_F (DesignOptionsStandInTest, ElementsMoveWithWhatLivesInThemAndKeepAMissingStatus)
{
	MakeSample ();
	const API_Guid wall = acstub::AddWall ({ 0, 0 }, { 5, 0 }, 0.3, 3.0);
	// The window is made in the wall and depends on it. The label below also names the wall as its
	// parent, yet it behaves differently when the wall moves.
	const API_Guid window = acstub::AddWallOpening (API_WindowID, wall, 2.0, 1.0, 1.2, 0.9);
	API_Element labelRecord = acstub::MakeElement (API_LabelID);
	labelRecord.label.parent = wall;
	const API_Guid label = acstub::AddElement (labelRecord);
	const API_Guid other = acstub::AddWall ({ 0, 2 }, { 5, 2 }, 0.3, 3.0);
	const GS::Guid wallId = APIGuid2GSGuid (wall);

	// A new element starts in the main model. The status is a variant of three cases: main model,
	// a design option, or a missing one.
	ASSERT_TRUE (std::holds_alternative<MainModelDesignOption> (manager->GetDesignOptionStatusOf (wallId).Unwrap ()));
	ASSERT_EQ (InStep ([&] {
		EXPECT_TRUE (manager->RelinkElementToDesignOption (wallId, *a).IsOk ());
		EXPECT_TRUE (manager->RelinkElementToDesignOption (APIGuid2GSGuid (other), *a).IsOk ());
		// A window cannot be moved by itself, because it goes where its wall goes. An element that
		// does not exist gets another code, APIERR_BADID.
		EXPECT_EQ (manager->RelinkElementToDesignOption (APIGuid2GSGuid (window), *b).UnwrapErr ().code, APIERR_BADELEMENTTYPE);
		EXPECT_EQ (manager->RelinkElementToDesignOption (GS::Guid::Generate (), *b).UnwrapErr ().code, APIERR_BADID);
	}), NoError);
	const auto status = manager->GetDesignOptionStatusOf (APIGuid2GSGuid (window)).Unwrap ();
	ASSERT_TRUE (std::holds_alternative<DesignOption> (status));
	EXPECT_EQ (std::get<DesignOption> (status).GetName (), "A");	// the window went with its wall
	// The label stays in the main model although its parent is now in A: being attached to a wall
	// is not enough to follow it.
	EXPECT_TRUE (std::holds_alternative<MainModelDesignOption> (manager->GetDesignOptionStatusOf (APIGuid2GSGuid (label)).Unwrap ()));
	// Only the two walls were relinked, yet the window is listed as well, right after its wall.
	// The label is not there.
	EXPECT_EQ (manager->GetElementsOfDesignOption (*a).Unwrap (), (std::vector<GS::Guid> { wallId, APIGuid2GSGuid (window), APIGuid2GSGuid (other) }));
	EXPECT_EQ (manager->GetDesignOptionStatusOf (GS::Guid ()).UnwrapErr ().code, APIERR_BADID);

	// An element deleted from the model leaves its option; an undo brings both back.
	ASSERT_EQ (InStep ([&] { EXPECT_EQ (ACAPI_Element_Delete ({ other }), NoError); }), NoError);
	// The list shrinks from three elements to two without any call to the manager, so deleting
	// elements has to keep the option's list up to date.
	EXPECT_EQ (manager->GetElementsOfDesignOption (*a).Unwrap (), (std::vector<GS::Guid> { wallId, APIGuid2GSGuid (window) }));
	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (manager->GetElementsOfDesignOption (*a).Unwrap ().size (), 3u);

	// A door put into the wall later is in the wall's option too.
	const API_Guid door = acstub::AddWallOpening (API_DoorID, wall, 3.5, 0.9, 2.1, 0.0);
	// std::get throws if the status is not a design option, so a door left in the main model would
	// fail the test here too.
	EXPECT_EQ (std::get<DesignOption> (manager->GetDesignOptionStatusOf (APIGuid2GSGuid (door)).Unwrap ()).GetName (), "A");

	// Deleting an option does not delete its elements. They stay in the project with a missing
	// status, which is kept apart from the main model, so nothing slips into the main model
	// unnoticed.
	ASSERT_EQ (InStep ([&] { EXPECT_TRUE (manager->DeleteDesignOption (*a).IsOk ()); }), NoError);
	EXPECT_TRUE (std::holds_alternative<MissingDesignOption> (manager->GetDesignOptionStatusOf (wallId).Unwrap ()));
	EXPECT_TRUE (std::holds_alternative<MissingDesignOption> (manager->GetDesignOptionStatusOf (APIGuid2GSGuid (door)).Unwrap ()));
	// Passing no option means the main model. Relinking the wall clears the missing status and, as
	// with any move of a wall, takes the window along.
	ASSERT_EQ (InStep ([&] { EXPECT_TRUE (manager->RelinkElementToDesignOption (wallId, std::nullopt).IsOk ()); }), NoError);
	EXPECT_TRUE (std::holds_alternative<MainModelDesignOption> (manager->GetDesignOptionStatusOf (APIGuid2GSGuid (window)).Unwrap ()));
}

// The observer is a plain function pointer with no room for a context, so the events are collected
// in a variable at namespace scope. It outlives the tests, and whoever uses it has to clear it
// first.
std::vector<std::pair<API_ElementDBEventID, API_Guid>> movedElementEvents;

GSErrCode MovedElementObserver (const API_NotifyElementType* record)
{
	movedElementEvents.push_back ({ record->notifID, record->elemHead.guid });
	return NoError;
}

TEST_F (DesignOptionsStandInTest, AnElementThatChangesItsOptionIsAChangedElement)
{
	MakeSample ();
	const API_Guid wall = acstub::AddWall ({ 0, 0 }, { 5, 0 }, 0.3, 3.0);
	const API_Guid window = acstub::AddWallOpening (API_WindowID, wall, 2.0, 1.0, 1.2, 0.9);
	API_Element before {};
	// A copy of the stored element taken before the move, as the modification stamp needs an
	// earlier value to be compared with.
	ASSERT_TRUE (acstub::GetStoredElement (wall, before));
	movedElementEvents.clear ();
	ASSERT_EQ (ACAPI_Element_InstallElementObserver (&MovedElementObserver), NoError);
	// Installing the observer names the function, and attaching names the elements it hears about.
	// Wall and window are attached separately, so that an event for the window shows it was
	// reported in its own right.
	ASSERT_EQ (ACAPI_Element_AttachObserver (wall), NoError);
	ASSERT_EQ (ACAPI_Element_AttachObserver (window), NoError);

	ASSERT_EQ (InStep ([&] { EXPECT_TRUE (manager->RelinkElementToDesignOption (APIGuid2GSGuid (wall), *a).IsOk ()); }), NoError);
	API_Element after {};
	ASSERT_TRUE (acstub::GetStoredElement (wall, after));
	// The wall's own data is as before, but a change of option counts as a modification and moves
	// the stamp on.
	EXPECT_GT (after.header.modiStamp, before.header.modiStamp);
	// One relink of the wall makes two change events, the wall first and its window after it. The
	// comparison covers order and count, so a doubled event would fail it.
	const std::vector<std::pair<API_ElementDBEventID, API_Guid>> both { { APINotifyElement_Change, wall }, { APINotifyElement_Change, window } };
	EXPECT_EQ (movedElementEvents, both);

	// Into the option it is in already: nothing changes, nobody hears of it.
	movedElementEvents.clear ();
	ASSERT_EQ (InStep ([&] { EXPECT_TRUE (manager->RelinkElementToDesignOption (APIGuid2GSGuid (wall), *a).IsOk ()); }), NoError);
	EXPECT_TRUE (movedElementEvents.empty ());
	ASSERT_EQ (InStep ([&] { EXPECT_TRUE (manager->RelinkElementToDesignOption (APIGuid2GSGuid (wall), std::nullopt).IsOk ()); }), NoError);
	// Going back to the main model is a change like any other and reports the same two events in
	// the same order.
	EXPECT_EQ (movedElementEvents, both);
	// Takes the observer off, so that later changes no longer call a function of this test.
	ACAPI_Element_InstallElementObserver (nullptr);
}

TEST_F (DesignOptionsStandInTest, AnnotationElementsCannotMove)
{
	const GS::Guid text = APIGuid2GSGuid (acstub::AddElement (acstub::MakeElement (API_TextID)));
	API_Element label = acstub::MakeElement (API_LabelID);
	const GS::Guid labelId = APIGuid2GSGuid (acstub::AddElement (label));
	const GS::Guid wall = APIGuid2GSGuid (acstub::AddWall ({ 0, 0 }, { 5, 0 }, 0.3, 3.0));
	// The refusal depends on the type of the element: text and label are turned down in a solo
	// project with nothing reserved. The error carries a text as well as a code, so a caller has
	// something to show.
	for (const GS::Guid& refused : { text, labelId }) {
		const ACAPI::Result<void> result = manager->CanBeMovedToOtherDesignOption (refused);
		ASSERT_TRUE (result.IsErr ());
		EXPECT_EQ (result.UnwrapErr ().code, APIERR_BADELEMENTTYPE);
		EXPECT_FALSE (result.UnwrapErr ().text.IsEmpty ());
	}
	EXPECT_TRUE (manager->CanBeMovedToOtherDesignOption (wall).IsOk ());
	// An unknown guid is told apart from a type that cannot move: APIERR_BADID here,
	// APIERR_BADELEMENTTYPE above.
	EXPECT_EQ (manager->CanBeMovedToOtherDesignOption (GS::Guid::Generate ()).UnwrapErr ().code, APIERR_BADID);
}

TEST_F (DesignOptionsStandInTest, TeamworkReservationsAndCreationRights)
{
	MakeSample ();
	EXPECT_EQ (manager->GetTWID ().IsErr (), true);	// a solo project has none
	acstub::SetTeamworkMember (1, "me");
	acstub::SetTeamworkMember (2, "kate");
	acstub::SetTeamworkProject (true);
	// The id exists once the project is a Teamwork one. It is asked for twice, because it must
	// stay the same and not be generated on each call.
	const GS::Guid twid = manager->GetTWID ().Unwrap ();
	EXPECT_NE (twid, GS::Guid ());
	EXPECT_EQ (manager->GetTWID ().Unwrap (), twid);

	// The right to create is separate from the reservation of single objects. It needs the
	// lockable object set DesignOptions to be reserved and the connection to be up, and the lines
	// below take these conditions one after the other.
	EXPECT_EQ (DesignOptionsManipulationRightsChecker::CheckCreationRights ().UnwrapErr ().code, APIERR_NOACCESSRIGHT);
	ASSERT_EQ (InStep ([&] { EXPECT_EQ (manager->CreateDesignOptionSet (std::nullopt, "S").UnwrapErr ().code, APIERR_NOACCESSRIGHT); }), NoError);
	acstub::SetLockableObjectSetReserved ("DesignOptions", true);
	EXPECT_TRUE (DesignOptionsManipulationRightsChecker::CheckCreationRights ().IsOk ());
	acstub::SetTeamworkConnection (false, "", "");
	// The reservation made above has not been given back, but without a connection it does not
	// count.
	EXPECT_EQ (DesignOptionsManipulationRightsChecker::CheckCreationRights ().UnwrapErr ().code, APIERR_NOACCESSRIGHT);	// offline
	acstub::SetTeamworkConnection (true, "", "");

	EXPECT_TRUE (entrance->IsEditable ().IsOk ());
	// Member 2 is kate, so the set and the combination are now held by somebody else. Roof is left
	// free on purpose, for the rename of R below.
	ASSERT_EQ (acstub::SetObjectReservation (GSGuid2APIGuid (entrance->GetGuid ()), 2, true), NoError);
	ASSERT_EQ (acstub::SetObjectReservation (GSGuid2APIGuid (combo->GetGuid ()), 2, true), NoError);
	const ACAPI::Error notEditable = entrance->IsEditable ().UnwrapErr ();
	EXPECT_EQ (notEditable.code, APIERR_NOACCESSRIGHT);
	// The error text has to name the holder, since the code alone does not tell the user whom to
	// ask.
	EXPECT_NE (notEditable.text.ToUTF8 ().find ("kate"), std::string::npos);
	// An option is reserved with its set: it reads not editable for the set's holder, and keeps its name.
	const ACAPI::Error optionNotEditable = a->IsEditable ().UnwrapErr ();
	EXPECT_EQ (optionNotEditable.code, APIERR_NOACCESSRIGHT);
	EXPECT_NE (optionNotEditable.text.ToUTF8 ().find ("set is reserved by kate"), std::string::npos);
	ASSERT_EQ (InStep ([&] {
		EXPECT_EQ (entrance->SetName ("Front").UnwrapErr ().code, APIERR_NOACCESSRIGHT);
		EXPECT_EQ (a->SetName ("Option A2").UnwrapErr ().code, APIERR_NOACCESSRIGHT);
		EXPECT_EQ (manager->DeleteDesignOption (*a).UnwrapErr ().code, APIERR_NOACCESSRIGHT);	// its set is held
		// Both the combination and the set of B are held by kate here, so this line does not show
		// which of the two caused the refusal.
		EXPECT_EQ (manager->ActivateDesignOptionInCombination (*combo, *b).UnwrapErr ().code, APIERR_NOACCESSRIGHT);
		// R belongs to Roof, which nobody holds. Its rename succeeds in the same step as the
		// refusals, so a reservation blocks its own set and not the whole project.
		EXPECT_TRUE (r->SetName ("Flat").IsOk ());
	}), NoError);
	EXPECT_EQ (entrance->GetName (), "Entrance");
	EXPECT_EQ (acstub::SetObjectReservation (GSGuid2APIGuid (GS::Guid::Generate ()), 2, true), APIERR_BADID);
	// Gives the reservation back, and the set is editable again at once. The combination stays
	// with kate.
	ASSERT_EQ (acstub::SetObjectReservation (GSGuid2APIGuid (entrance->GetGuid ()), 0, false), NoError);
	EXPECT_TRUE (entrance->IsEditable ().IsOk ());
}

TEST_F (DesignOptionsStandInTest, TheProjectFileKeepsEverythingAndRefusesABrokenOne)
{
	MakeSample ();
	const API_Guid wall = acstub::AddWall ({ 0, 0 }, { 5, 0 }, 0.3, 3.0);
	const API_Guid second = acstub::AddWall ({ 0, 2 }, { 5, 2 }, 0.3, 3.0);
	ASSERT_EQ (InStep ([&] {
		// The state to be saved covers the rarer cases: an element in a live option, one whose
		// option is deleted two lines further down, and a default option. After the deletion
		// Entrance holds only B, and the combination only R.
		EXPECT_TRUE (manager->RelinkElementToDesignOption (APIGuid2GSGuid (wall), *b).IsOk ());
		EXPECT_TRUE (manager->RelinkElementToDesignOption (APIGuid2GSGuid (second), *a).IsOk ());
		EXPECT_TRUE (manager->DeleteDesignOption (*a).IsOk ());
		EXPECT_TRUE (manager->SetDesignOptionAsDefault (*r).IsOk ());
	}), NoError);
	const std::string saved = acstub::SaveProjectText ();
	const std::string state = acstub::ProjectStateText ();
	// Empties the project before loading, so that whatever is found afterwards must have come from
	// the text.
	acstub::ResetProject ();
	// OpenProjectText answers with an error text, so an empty string means the project was opened.
	ASSERT_EQ (acstub::OpenProjectText (saved), "");
	EXPECT_EQ (acstub::ProjectStateText (), state);
	// Saving the loaded project must give the very same text, so nothing may be lost, added or put
	// in another order on the way through the file.
	EXPECT_EQ (acstub::SaveProjectText (), saved);
	EXPECT_TRUE (std::holds_alternative<MissingDesignOption> (manager->GetDesignOptionStatusOf (APIGuid2GSGuid (second)).Unwrap ()));
	EXPECT_EQ (manager->GetDefaultDesignOption ().Unwrap ()->GetName (), "R");

	const nlohmann::ordered_json file = nlohmann::ordered_json::parse (saved);
	// Takes a fresh copy of the good file, lets the caller damage its design options and returns
	// the answer of the open. Each case therefore has exactly one fault, and the ordered JSON type
	// keeps the keys in their saved order.
	const auto broken = [&] (const std::function<void (nlohmann::ordered_json&)>& change) {
		nlohmann::ordered_json copy = file;
		change (copy["designOptions"]);
		return acstub::OpenProjectText (copy.dump ());
	};
	// A well-formed guid that belongs to nothing in the file, so the cases using it fail for a
	// reference that leads nowhere and not for bad syntax.
	const std::string nowhere = "4B000000-0000-4000-8000-0000000000FF";
	// The first option of the first set is B, since A was deleted before saving, and its first
	// element is the wall.
	EXPECT_NE (broken ([&] (auto& d) { d["sets"][0]["options"][0]["elements"][0] = nowhere; }), "");
	EXPECT_NE (broken ([&] (auto& d) { d["combinations"][0]["activeOptions"][0] = nowhere; }), "");
	EXPECT_NE (broken ([&] (auto& d) { d["sets"][1]["guid"] = d["sets"][0]["guid"]; }), "");
	EXPECT_NE (broken ([&] (auto& d) { d["sets"][0]["name"] = ""; }), "");
	EXPECT_NE (broken ([&] (auto& d) { d["default"] = nowhere; }), "");
	// Lists the wall of B among the missing elements too. An element has one status, so it may
	// stand in one place only.
	EXPECT_NE (broken ([&] (auto& d) { d["missingElements"].push_back (d["sets"][0]["options"][0]["elements"][0]); }), "");	// twice
	EXPECT_NE (broken ([&] (auto& d) {	// two options of one set active in one combination
		// Entrance has only B left in this file, so the list names the guid of B twice.
		d["combinations"][0]["activeOptions"] = { d["sets"][0]["options"][0]["guid"], d["sets"][0]["options"][0]["guid"] };
	}), "");
	// After seven refused files the project loaded earlier is still there unchanged: a failed open
	// must not replace or half fill the current project.
	EXPECT_EQ (acstub::ProjectStateText (), state);
}

TEST_F (DesignOptionsStandInTest, TheModelChecksFindBrokenDesignOptions)
{
	using namespace acstub::model;
	MakeSample ();
	const API_Guid wall = acstub::AddWall ({ 0, 0 }, { 5, 0 }, 0.3, 3.0);
	const API_Guid window = acstub::AddWallOpening (API_WindowID, wall, 2.0, 1.0, 1.2, 0.9);
	ASSERT_EQ (InStep ([&] { EXPECT_TRUE (manager->RelinkElementToDesignOption (APIGuid2GSGuid (wall), *a).IsOk ()); }), NoError);
	const ProjectState good = TheSession ().project;
	// The starting point has to be clean. Otherwise the cases below would find errors whatever
	// they changed.
	EXPECT_EQ (CheckDomains (good), std::vector<std::string> {});
	// Damages a copy of the good state and tells whether the checks notice. The session's own
	// project is not touched, so the cases do not affect each other and the check in TearDown
	// still passes.
	const auto breaks = [&] (const std::function<void (DesignOptionData&)>& change) {
		ProjectState project = good;
		change (EditDesignOptions (project));
		return !CheckDomains (project).empty ();
	};
	const API_Guid aGuid = GSGuid2APIGuid (a->GetGuid ()), bGuid = GSGuid2APIGuid (b->GetGuid ());
	// The combination has A and R active. Adding B makes two active options of Entrance.
	EXPECT_TRUE (breaks ([&] (DesignOptionData& d) { d.combinations.begin ()->second.activeOptions.push_back (bGuid); }));
	// Membership is kept twice, in the option's list of elements and in the elementOptions map.
	// Dropping an entry from the list alone makes the two disagree.
	EXPECT_TRUE (breaks ([&] (DesignOptionData& d) { d.options.at (aGuid).elements.pop_back (); }));
	// The set still exists but has lost its place in the order, so the order and the sets no
	// longer match.
	EXPECT_TRUE (breaks ([&] (DesignOptionData& d) { d.setOrder.pop_back (); }));
	// An entry for an element that is not in the project.
	EXPECT_TRUE (breaks ([&] (DesignOptionData& d) { d.elementOptions[GSGuid2APIGuid (GS::Guid::Generate ())] = APINULLGuid; }));
	EXPECT_TRUE (breaks ([&] (DesignOptionData& d) { d.defaultOption = GSGuid2APIGuid (GS::Guid::Generate ()); }));
	EXPECT_TRUE (breaks ([&] (DesignOptionData& d) {	// a window outside its wall's option
		LinkElementToDesignOption (d, window, APINULLGuid);
	}));
}

// ---- Hotlinks ---------------------------------------------------------------------------------

class HotlinkDesignOptionTest : public DesignOptionsStandInTest {
protected:
	void SetUp () override
	{
		DesignOptionsStandInTest::SetUp ();
		// The process id in the name keeps test runs going on side by side out of each other's
		// folder.
		folder = fs::temp_directory_path () / ("design-options-standin-" + std::to_string (::getpid ()));
		fs::create_directories (folder);
	}
	void TearDown () override
	{
		// The base class checks the project first, while the source file the node was made from
		// still exists; the folder goes last.
		DesignOptionsStandInTest::TearDown ();
		std::error_code error;
		// With an error code argument remove_all does not throw, so a failed clean-up does not
		// fail the test.
		fs::remove_all (folder, error);
	}

	// A source with the sample's design options, a wall in the main model and one in each of "A"
	// and "B"; a node made from it, placed once.
	void MakeSourceAndNode ()
	{
		MakeSample ();
		mainWall = acstub::AddWall ({ 0, 0 }, { 5, 0 }, 0.3, 3.0);
		aWall = acstub::AddWall ({ 0, 2 }, { 5, 2 }, 0.3, 3.0);
		bWall = acstub::AddWall ({ 0, 4 }, { 5, 4 }, 0.3, 3.0);
		ASSERT_EQ (InStep ([&] {
			EXPECT_TRUE (manager->RelinkElementToDesignOption (APIGuid2GSGuid (aWall), *a).IsOk ());
			EXPECT_TRUE (manager->RelinkElementToDesignOption (APIGuid2GSGuid (bWall), *b).IsOk ());
		}), NoError);
		const fs::path source = folder / "source.pln";
		// The source has to be on disk before the project is emptied, because the node is made
		// from that file. From here on the three wall guids name elements of the source and not of
		// the project that hosts the node.
		ASSERT_EQ (acstub::SaveProjectFile (source.string ()), "");
		acstub::ResetProject ();

		API_HotlinkNode node {};
		node.type = APIHotlink_Module;
		node.storyRangeType = APIHotlink_AllStories;
		node.name[0] = u'M';
		node.sourceLocation = new IO::Location (GS::UniString (source.string ()));
		ASSERT_EQ (InStep ([&] { EXPECT_EQ (ACAPI_Hotlink_CreateHotlinkNode (&node), NoError); }), NoError);
		// Creating the node writes its guid into the record. The instance below refers to the node
		// by it.
		nodeGuid = node.guid;
		API_Element instance {};
		instance.header.type = API_ElemType (API_HotlinkID);
		// The defaults fill the whole record, so they are fetched before the hotlink fields are
		// set; the other way round they could overwrite them.
		ASSERT_EQ (ACAPI_Element_GetDefaults (&instance, nullptr), NoError);
		instance.hotlink.type = APIHotlink_Module;
		instance.hotlink.hotlinkNodeGuid = nodeGuid;
		// A matrix of three rows of four numbers: no turn, no scaling and no shift, so the content
		// is placed where it lies in the source.
		instance.hotlink.transformation = { { 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0 } };
		ASSERT_EQ (InStep ([&] { EXPECT_EQ (ACAPI_Element_Create (&instance, nullptr), NoError); }), NoError);
		instanceGuid = instance.header.guid;
	}

	// Asks for the table anew on each call. The guid is the only field filled in, so that is
	// enough to find the node.
	HotlinkDesignOptionTable Table ()
	{
		API_HotlinkNode node {};
		node.guid = nodeGuid;
		return manager->GetHotlinkDesignOptionTable (node).Unwrap ();
	}

	// Answers which source elements the placed instance shows. The table leads from each shown
	// proxy to its source element; the proxies have guids of their own, so the tests compare
	// sources.
	std::vector<API_Guid> ShownSources ()
	{
		GS::HashTable<API_Guid, API_Guid> table;
		EXPECT_EQ (ACAPI_Hotlink_GetHotlinkProxyElementTable (&instanceGuid, &table), NoError);
		std::vector<API_Guid> sources;
		for (const auto& [proxy, source] : table)
			sources.push_back (source);
		// A hash table promises no useful order, so both sides are sorted before comparing: the
		// result here and the expected lists with Sorted.
		std::sort (sources.begin (), sources.end ());
		return sources;
	}

	std::vector<API_Guid> Sorted (std::vector<API_Guid> guids)
	{
		std::sort (guids.begin (), guids.end ());
		return guids;
	}

	fs::path folder;
	API_Guid mainWall {}, aWall {}, bWall {}, nodeGuid {}, instanceGuid {};
};

TEST_F (HotlinkDesignOptionTest, ANodeShowsTheMainModelUntilItsFilterChoosesOptions)
{
	MakeSourceAndNode ();
	HotlinkDesignOptionTable table = Table ();
	EXPECT_EQ (table.GetNodeGuid (), APIGuid2GSGuid (nodeGuid));
	// A new node starts with the main model only. The table already lists the sets, options and
	// combinations of the source, but nothing is chosen, and the walls of A and B stay hidden.
	EXPECT_EQ (table.GetFilterMode (), HotlinkDesignOptionFilterMode::MainModelOnly);
	EXPECT_EQ (table.GetSetsNames (), (std::vector<GS::UniString> { "Entrance", "Roof" }));
	EXPECT_EQ (table.GetOptionsNamesOfSet ("Entrance"), (std::vector<GS::UniString> { "A", "B" }));
	EXPECT_FALSE (table.GetActiveOptionInSet ("Entrance").has_value ());
	EXPECT_EQ (table.GetCombinationsNames (), (std::vector<GS::UniString> { "Combo" }));
	EXPECT_FALSE (table.GetActiveCombination ().has_value ());
	EXPECT_EQ (ShownSources (), (std::vector<API_Guid> { mainWall }));
	// Neither the instance nor what it shows can go into an option of this project.
	GS::HashTable<API_Guid, API_Guid> proxies;
	ASSERT_EQ (ACAPI_Hotlink_GetHotlinkProxyElementTable (&instanceGuid, &proxies), NoError);
	std::vector<API_Guid> unmovable { instanceGuid };
	for (const auto& [proxy, source] : proxies)
		unmovable.push_back (proxy);
	for (const API_Guid& element : unmovable)
		EXPECT_EQ (manager->CanBeMovedToOtherDesignOption (APIGuid2GSGuid (element)).UnwrapErr ().code, APIERR_BADELEMENTTYPE);

	// Filter mode 1 reads back as FilterByOptions on the next lines, and 2 further down as
	// FilterByCombination.
	ASSERT_EQ (acstub::SetHotlinkDesignOptionFilter (nodeGuid, 1, { { "Entrance", "B" } }, ""), NoError);
	table = Table ();
	EXPECT_EQ (table.GetFilterMode (), HotlinkDesignOptionFilterMode::FilterByOptions);
	EXPECT_EQ (table.GetActiveOptionInSet ("Entrance"), std::optional<GS::UniString> ("B"));
	EXPECT_FALSE (table.GetActiveOptionInSet ("Roof").has_value ());
	// A chosen option is added to the main model and does not replace it, so the main wall stays
	// in view beside the wall of B.
	EXPECT_EQ (ShownSources (), Sorted ({ mainWall, bWall }));

	// Passes a choice of options together with the combination. In this mode the combination
	// decides: the wall of A is shown although B is named here.
	ASSERT_EQ (acstub::SetHotlinkDesignOptionFilter (nodeGuid, 2, { { "Entrance", "B" } }, "Combo"), NoError);
	EXPECT_EQ (Table ().GetActiveCombination (), std::optional<GS::UniString> ("Combo"));
	EXPECT_FALSE (Table ().GetActiveOptionInSet ("Entrance").has_value ());	// the options' choice is not what it shows now
	EXPECT_EQ (ShownSources (), Sorted ({ mainWall, aWall }));	// the combination has "A" on

	// Names the source lacks are refused and change nothing.
	EXPECT_EQ (acstub::SetHotlinkDesignOptionFilter (nodeGuid, 1, { { "Entrance", "Z" } }, ""), APIERR_BADNAME);
	// Both names exist in the source, but they belong to one set, and a set can have one option
	// chosen.
	EXPECT_EQ (acstub::SetHotlinkDesignOptionFilter (nodeGuid, 1, { { "Entrance", "A" }, { "Entrance", "B" } }, ""), APIERR_BADNAME);
	EXPECT_EQ (acstub::SetHotlinkDesignOptionFilter (nodeGuid, 2, {}, "Other"), APIERR_BADNAME);
	EXPECT_EQ (acstub::SetHotlinkDesignOptionFilter (nodeGuid, 3, {}, ""), APIERR_BADPARS);
	// The guid of the instance is not the guid of its node, so no node is found for it.
	EXPECT_EQ (acstub::SetHotlinkDesignOptionFilter (instanceGuid, 0, {}, ""), APIERR_BADID);
	// Still the mode of the last accepted call, after five refused ones.
	EXPECT_EQ (Table ().GetFilterMode (), HotlinkDesignOptionFilterMode::FilterByCombination);

	// The node's table and filter stay in the project file.
	const std::string saved = acstub::SaveProjectText ();
	acstub::ResetProject ();
	ASSERT_EQ (acstub::OpenProjectText (saved), "");
	EXPECT_EQ (Table ().GetActiveCombination (), std::optional<GS::UniString> ("Combo"));
	EXPECT_EQ (ShownSources (), Sorted ({ mainWall, aWall }));
	// A record without a guid names no node and gets an error, not an empty table.
	API_HotlinkNode none {};
	EXPECT_EQ (manager->GetHotlinkDesignOptionTable (none).UnwrapErr ().code, APIERR_BADID);
}

}
