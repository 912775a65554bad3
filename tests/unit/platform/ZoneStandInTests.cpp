// What the stand-in settles when a zone is created: the outline of an automatic zone found among the
// walls of the active story, the refusal where none encloses it, the area from the polygon, and
// the go-to-story command that fault injection can refuse.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIStories.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ZoneStandInTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		acstub::ResetProject ();
		// On story 1 a 6 × 4 m box of 0.2 m walls (faces inside at 0.2 and 5.8, 0.2 and 3.8) split
		// at x = 4 by a 0.1 m wall from 0.2 to 3.8 whose reference line is its west face.
		acstub::AddWall ({ 0, 0 }, { 6, 0 }, 0.2, 3.0, 1);
		acstub::AddWall ({ 6, 0 }, { 6, 4 }, 0.2, 3.0, 1);
		acstub::AddWall ({ 6, 4 }, { 0, 4 }, 0.2, 3.0, 1);
		acstub::AddWall ({ 0, 4 }, { 0, 0 }, 0.2, 3.0, 1);
		acstub::AddWall ({ 4, 3.8 }, { 4, 0.2 }, 0.1, 3.0, 1);
	}
	void TearDown () override { acstub::ResetStandIn (); }

	// Creates an automatic zone around p; its stored record and outline when created.
	static GSErrCode CreateAutomatic (API_Coord p, API_Element& stored, std::vector<API_Coord>* outline = nullptr)
	{
		API_Element element = acstub::GetToolDefault (API_ElemType (API_ZoneID));
		element.zone.manual = false;
		element.zone.refPos = p;
		GSErrCode err = NoError;
		ACAPI_CallUndoableCommand ("Create", [&] {
			err = ACAPI_Element_Create (&element, nullptr);
			return NoError;
		});
		if (err != NoError)
			return err;
		acstub::ElementMemoData memo;
		EXPECT_TRUE (acstub::GetStoredElement (element.header.guid, stored, &memo));
		if (outline != nullptr && memo.coords.has_value ())
			outline->assign (memo.coords->begin () + 1, memo.coords->end ());
		return NoError;
	}
};

TEST_F (ZoneStandInTest, AnAutomaticZoneIsBoundedByTheNearestWallFacesOfTheActiveStory)
{
	acstub::SetActiveStory (1);
	const struct {
		API_Coord p;
		double    x0, y0, x1, y1;
	} rooms[] = {
		{ { 1, 1 }, 0.2, 0.2, 4.0, 3.8 },
		{ { 5, 3 }, 4.1, 0.2, 5.8, 3.8 },
	};
	for (const auto& room : rooms) {
		API_Element zone {};
		std::vector<API_Coord> outline;
		ASSERT_EQ (CreateAutomatic (room.p, zone, &outline), NoError);
		EXPECT_EQ (zone.header.floorInd, 1);
		EXPECT_FALSE (zone.zone.manual);
		ASSERT_EQ (outline.size (), 5u);	// closed
		EXPECT_NEAR (outline[0].x, room.x0, 1e-9);
		EXPECT_NEAR (outline[0].y, room.y0, 1e-9);
		EXPECT_NEAR (outline[2].x, room.x1, 1e-9);
		EXPECT_NEAR (outline[2].y, room.y1, 1e-9);
		EXPECT_NEAR (zone.zone.area, (room.x1 - room.x0) * (room.y1 - room.y0), 1e-9);
		EXPECT_EQ (zone.zone.poly.nCoords, 5);
	}
}

TEST_F (ZoneStandInTest, NoEnclosureIsRefused)
{
	acstub::AddWall ({ 10, 0 }, { 14, 0 }, 0.2, 3.0, 1);	// a lone wall: open to three sides
	const struct {
		const char* what;
		short       story;
		API_Coord   p;
	} cases[] = {
		{ "no walls on the active story", 0, { 1, 1 } },
		{ "outside the box", 1, { 8, 2 } },
		{ "in a wall", 1, { 3, 0.1 } },
		{ "open above a lone wall", 1, { 12, 1 } },
	};
	for (const auto& c : cases) {
		acstub::SetActiveStory (c.story);
		API_Element zone {};
		EXPECT_EQ (CreateAutomatic (c.p, zone), APIERR_IRREGULARPOLY) << c.what;
	}
}

TEST_F (ZoneStandInTest, ACurvedWallBoundsTheZoneAtItsInnerFace)
{
	acstub::ResetProject ();
	acstub::AddWall ({ 0, 0 }, { 6, 0 }, 0.2, 3.0, 0);
	acstub::AddWall ({ 6, 0 }, { 6, 4 }, 0.2, 3.0, 0);
	acstub::AddWall ({ 6, 4 }, { 0, 4 }, 0.2, 3.0, 0, 0.6);	// bulges north
	acstub::AddWall ({ 0, 4 }, { 0, 0 }, 0.2, 3.0, 0);
	API_Element zone {};
	std::vector<API_Coord> outline;
	ASSERT_EQ (CreateAutomatic ({ 3, 1 }, zone, &outline), NoError);
	ASSERT_EQ (outline.size (), 5u);
	// The arc's sagitta over a 6 m chord at 0.6 rad is about 0.45 m; its inner face lies 0.2 m in.
	EXPECT_GT (outline[2].y, 4.0);
	EXPECT_LT (outline[2].y, 4.45);
}

TEST_F (ZoneStandInTest, TheGoToStoryCommandCanBeRefused)
{
	acstub::InjectFault ("ACAPI_ProjectSetting_ChangeStorySettings", APIERR_REFUSEDCMD);
	API_StoryCmdType command {};
	command.action = APIStory_GoTo;
	command.index = 1;
	EXPECT_EQ (ACAPI_ProjectSetting_ChangeStorySettings (&command), APIERR_REFUSEDCMD);
	EXPECT_EQ (acstub::GetActiveStory (), 0);
	EXPECT_EQ (ACAPI_ProjectSetting_ChangeStorySettings (&command), NoError);
	EXPECT_EQ (acstub::GetActiveStory (), 1);
}

}
