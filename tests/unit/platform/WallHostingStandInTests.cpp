// Walls and their windows and doors through changes: a wall change that leaves an opening outside
// deletes it and says so, and the model check names each broken rule of walls and openings.
#include "ACAPI/ACAPinc.hpp"
#include "Core/DomainHooks.hpp"
#include "Core/ProjectState.hpp"
#include "Elements/WallHosting.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace acstub::model;

std::vector<std::pair<API_ElementDBEventID, API_Guid>> hostingEvents;

GSErrCode HostingObserver (const API_NotifyElementType* record)
{
	hostingEvents.push_back ({ record->notifID, record->elemHead.guid });
	return NoError;
}

class WallHostingTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		acstub::ResetProject ();
		hostingEvents.clear ();
		wall = acstub::AddWall ({ 0, 0 }, { 4, 0 }, 0.3, 3.0);
		near = acstub::AddWallOpening (API_WindowID, wall, 1.0, 1.0, 1.2, 0.9);
		far = acstub::AddWallOpening (API_DoorID, wall, 3.0, 0.9, 2.1, 0.0);
	}
	void TearDown () override
	{
		ACAPI_Element_InstallElementObserver (nullptr);
		acstub::ResetStandIn ();
	}

	static bool Exists (const API_Guid& guid)
	{
		API_Element element {};
		return acstub::GetStoredElement (guid, element);
	}

	// Replaces the stored element by a changed copy, past every check (the indexes of what lives in
	// elements follow it): a broken project.
	static void Break (const API_Guid& guid, const std::function<void (ElementData&)>& change)
	{
		ProjectState& project = TheSession ().project;
		ElementData broken = *project.elements.at (guid);
		change (broken);
		ReplaceElement (project, std::move (broken));
	}

	// Changes the wall's top link in a step of its own; the stored wall after it in wall.
	static GSErrCode LinkTop (const API_Guid& guid, short relativeTopStory, double topOffset, API_Element& wall)
	{
		wall = {};
		wall.header.guid = guid;
		if (GSErrCode err = ACAPI_Element_Get (&wall); err != NoError)
			return err;
		API_Element mask {};
		ACAPI_ELEMENT_MASK_SET (mask, API_WallType, relativeTopStory);
		ACAPI_ELEMENT_MASK_SET (mask, API_WallType, topOffset);
		wall.wall.relativeTopStory = relativeTopStory;
		wall.wall.topOffset = topOffset;
		GSErrCode err = NoError;
		ACAPI_CallUndoableCommand ("Link Top", [&] {
			err = ACAPI_Element_Change (&wall, &mask, nullptr, 0, true);
			return err;
		});
		API_Element stored {};
		stored.header.guid = guid;
		ACAPI_Element_Get (&stored);
		wall = stored;
		return err;
	}

	API_Guid wall {};
	API_Guid near {};
	API_Guid far {};
};

TEST_F (WallHostingTest, ShorteningAWallDeletesTheOpeningItNoLongerHoldsAndReportsIt)
{
	ASSERT_EQ (ACAPI_Element_InstallElementObserver (&HostingObserver), NoError);
	for (const API_Guid& guid : { wall, near, far })
		ASSERT_EQ (ACAPI_Element_AttachObserver (guid), NoError);

	API_Element changed {};
	changed.header.guid = wall;
	ASSERT_EQ (ACAPI_Element_Get (&changed), NoError);
	API_Element mask {};
	ACAPI_ELEMENT_MASK_SET (mask, API_WallType, endC);
	changed.wall.endC = { 2.5, 0 };	// the door spans 2.55 to 3.45 along the wall
	GSErrCode err = NoError;
	ACAPI_CallUndoableCommand ("Shorten", [&] {
		err = ACAPI_Element_Change (&changed, &mask, nullptr, 0, true);
		return err;
	});
	ASSERT_EQ (err, NoError);

	EXPECT_TRUE (Exists (near));
	EXPECT_FALSE (Exists (far));
	EXPECT_FALSE (changed.wall.hasDoor);	// the caller's record reads the wall as it is now
	const std::vector<std::pair<API_ElementDBEventID, API_Guid>> expected { { APINotifyElement_Change, wall }, { APINotifyElement_Delete, far } };
	EXPECT_EQ (hostingEvents, expected);
	EXPECT_EQ (CheckDomains (TheSession ().project), std::vector<std::string> {});

	// The deletion is part of the change's step: undone with it.
	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (title, "Shorten");
	EXPECT_TRUE (Exists (far));
	EXPECT_EQ (CheckDomains (TheSession ().project), std::vector<std::string> {});
}

TEST_F (WallHostingTest, ALinkedTopStandsOnAStoryThatExistsAndFollowsItsLevel)
{
	API_Element linked {};
	// Stories 0 and 1 only: a link five stories up or one down names none.
	for (short missing : { short (5), short (-1) }) {
		EXPECT_EQ (LinkTop (wall, missing, 0.0, linked), APIERR_BADINDEX);
		EXPECT_EQ (linked.wall.relativeTopStory, 0);
		EXPECT_DOUBLE_EQ (linked.wall.height, 3.0);
	}
	ASSERT_EQ (LinkTop (wall, 1, 1.0, linked), NoError);
	EXPECT_DOUBLE_EQ (linked.wall.height, 4.0);	// story 1 at 3.0, and 1.0 above it

	// Story 1 comes down to 2.0: the wall's top at 3.0 still holds both openings (up to 2.1).
	API_StoryCmdType lower {};
	lower.action = APIStory_SetElevation;
	lower.index = 1;
	lower.elevation = 2.0;
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Stories", [&] { return ACAPI_ProjectSetting_ChangeStorySettings (&lower); }), NoError);
	ASSERT_TRUE (acstub::GetStoredElement (wall, linked));
	EXPECT_DOUBLE_EQ (linked.wall.height, 3.0);
	EXPECT_TRUE (Exists (near) && Exists (far));

	// Down to 1.0: a wall 2.0 high loses them both.
	lower.elevation = 1.0;
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Stories", [&] { return ACAPI_ProjectSetting_ChangeStorySettings (&lower); }), NoError);
	ASSERT_TRUE (acstub::GetStoredElement (wall, linked));
	EXPECT_DOUBLE_EQ (linked.wall.height, 2.0);
	EXPECT_FALSE (Exists (near) || Exists (far));
	EXPECT_EQ (CheckDomains (TheSession ().project), std::vector<std::string> {});
}

TEST_F (WallHostingTest, AnOpeningStandsOnItsWallsStoryAndGoesWithIt)
{
	// With the library of a new project, so that the Window tool names a part.
	acstub::NewProject ();
	wall = acstub::AddWall ({ 0, 0 }, { 4, 0 }, 0.3, 3.0);
	near = acstub::AddWallOpening (API_WindowID, wall, 1.0, 1.0, 1.2, 0.9);
	far = acstub::AddWallOpening (API_DoorID, wall, 3.0, 0.9, 2.1, 0.0);

	// A window made on another story than its wall, or moved off it alone, is refused.
	GSErrCode err = NoError;
	for (const short story : { short (1), short (0) }) {
		API_Element made {};
		made.header.type = API_ElemType (API_WindowID);
		ASSERT_EQ (ACAPI_Element_GetDefaults (&made, nullptr), NoError);
		made.header.floorInd = story;
		made.window.owner = wall;
		made.window.objLoc = 2.0;
		ACAPI_CallUndoableCommand ("Place", [&] { return err = ACAPI_Element_Create (&made, nullptr); });
		EXPECT_EQ (err, story == 0 ? NoError : APIERR_BADPARS) << story;
	}
	API_Element window {};
	ASSERT_TRUE (acstub::GetStoredElement (near, window));
	API_Element mask {};
	ACAPI_ELEMENT_MASK_SET (mask, API_Elem_Head, floorInd);
	window.header.floorInd = 1;
	ACAPI_CallUndoableCommand ("Off", [&] { return err = ACAPI_Element_Change (&window, &mask, nullptr, 0, true); });
	EXPECT_EQ (err, APIERR_BADPARS);
	ASSERT_TRUE (acstub::GetStoredElement (near, window));
	EXPECT_EQ (window.header.floorInd, 0);

	// The wall takes both openings to its new story, in its own step, and back with its undo.
	API_Element moved {};
	ASSERT_TRUE (acstub::GetStoredElement (wall, moved));
	moved.header.floorInd = 1;
	ACAPI_CallUndoableCommand ("Up", [&] { return err = ACAPI_Element_Change (&moved, &mask, nullptr, 0, true); });
	ASSERT_EQ (err, NoError);
	API_Element opening {};
	for (const API_Guid& guid : { near, far }) {
		ASSERT_TRUE (acstub::GetStoredElement (guid, opening));
		EXPECT_EQ (opening.header.floorInd, 1);
	}
	EXPECT_EQ (CheckDomains (TheSession ().project), std::vector<std::string> {});
	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	for (const API_Guid& guid : { near, far }) {
		ASSERT_TRUE (acstub::GetStoredElement (guid, opening));
		EXPECT_EQ (opening.header.floorInd, 0);
	}
}

TEST_F (WallHostingTest, TheSampleProjectKeepsEveryRuleOfWallsAndOpenings)
{
	ASSERT_EQ (acstub::OpenSampleProject (), "");
	EXPECT_EQ (CheckDomains (TheSession ().project), std::vector<std::string> {});
}

TEST_F (WallHostingTest, TheModelCheckNamesEachBrokenRuleOfWallsAndOpenings)
{
	ASSERT_EQ (CheckDomains (TheSession ().project), std::vector<std::string> {});

	struct Fault {
		const char*                               rule;
		bool                                      onWall;
		std::function<void (API_Element&)>        breakIt;
	};
	const API_Guid slab = acstub::AddElement (acstub::MakeElement (API_SlabID));
	const Fault faults[] = {
		{ "an opening's host is not a live wall", false, [&] (API_Element& e) { e.window.owner = slab; } },
		{ "an opening's host is not a live wall", false, [] (API_Element& e) { e.window.owner = APIGuidFromString ("0badf00d-0000-4000-8000-0000000000e1"); } },
		{ "an opening does not lie within its wall", false, [] (API_Element& e) { e.window.objLoc = e.window.centerOffset = 3.8; } },
		{ "an opening does not lie within its wall", false, [] (API_Element& e) { e.window.lower = 2.0; } },
		{ "an opening's centerOffset differs from its objLoc", false, [] (API_Element& e) { e.window.centerOffset = 0.0; } },
		{ "an opening is not on its wall's story", false, [] (API_Element& e) { e.header.floorInd = 1; } },
		{ "a straight wall's begin and end thickness differ", true, [] (API_Element& e) { e.wall.thickness1 = 0.2; } },
		// Story 1 lies at 3.0: a top linked to it 1.0 above is 4.0 high.
		{ "a wall's linked top is off its story's level", true, [] (API_Element& e) { e.wall.relativeTopStory = 1; e.wall.topOffset = 1.0; } },
		{ "a wall's top is linked to a story that does not exist", true, [] (API_Element& e) { e.wall.relativeTopStory = 5; } },
	};
	for (const Fault& fault : faults) {
		SCOPED_TRACE (fault.rule);
		const std::string sound = acstub::SaveProjectText ();
		const API_Guid broken = fault.onWall ? wall : near;
		Break (broken, [&] (ElementData& data) {
			API_Element record = data.element.Full ();
			fault.breakIt (record);
			data.element = record;
		});
		EXPECT_EQ (CheckDomains (TheSession ().project), std::vector<std::string> { std::string (fault.rule) + ": " + GuidText (broken) });
		ASSERT_EQ (acstub::OpenProjectText (sound), "");
	}

	// A linked top at its story's level holds.
	Break (wall, [] (ElementData& data) {
		data.element.wall.relativeTopStory = 1;
		data.element.wall.topOffset = 1.0;
		data.element.wall.height = 4.0;
	});
	EXPECT_EQ (CheckDomains (TheSession ().project), std::vector<std::string> {});
}

}

namespace {

std::vector<API_Guid> OpeningGuidsOf (const API_Guid& wall)
{
	std::vector<API_Guid> guids;
	for (const ElementData* opening : OpeningsOfWall (TheSession ().project, wall))
		guids.push_back (opening->element.header.guid);
	return guids;
}

}

// Each wall knows its own openings without a walk over the project: through deletion, an undo,
// a second wall's openings, and a project opened from its text.
TEST_F (WallHostingTest, EachWallListsTheOpeningsThatSitInIt)
{
	const API_Guid other = acstub::AddWall ({ 0, 5 }, { 4, 5 }, 0.3, 3.0);
	const API_Guid otherWindow = acstub::AddWallOpening (API_WindowID, other, 2.0, 1.0, 1.2, 0.9);
	EXPECT_EQ (OpeningGuidsOf (wall), (std::vector<API_Guid> { near, far }));
	EXPECT_EQ (OpeningGuidsOf (other), std::vector<API_Guid> { otherWindow });

	ASSERT_EQ (ACAPI_CallUndoableCommand ("Delete Window", [&] { return ACAPI_Element_Delete ({ near }); }), NoError);
	EXPECT_EQ (OpeningGuidsOf (wall), std::vector<API_Guid> { far });
	API_Element stored {};
	ASSERT_TRUE (acstub::GetStoredElement (wall, stored));
	EXPECT_FALSE (stored.wall.hasWindow);
	EXPECT_TRUE (stored.wall.hasDoor);

	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (title, "Delete Window");
	EXPECT_EQ (OpeningGuidsOf (wall), (std::vector<API_Guid> { near, far }));
	ASSERT_TRUE (acstub::GetStoredElement (wall, stored));
	EXPECT_TRUE (stored.wall.hasWindow);

	const std::string text = acstub::SaveProjectText ();
	ASSERT_EQ (acstub::OpenProjectText (text), "");
	EXPECT_EQ (OpeningGuidsOf (wall), (std::vector<API_Guid> { near, far }));
	EXPECT_EQ (OpeningGuidsOf (other), std::vector<API_Guid> { otherWindow });
	EXPECT_EQ (CheckDomains (TheSession ().project), std::vector<std::string> {});
}
