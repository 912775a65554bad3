// An element's bounds are as high as its body: an Opening element placed on an object stands on
// the top of the object's box, within its plan, not at its placement point on its story's level.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIUndo.hpp"
#include "ACAPI/Opening.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

namespace {

using namespace ACAPI::Element;

class PlacedOnBodyTopTest : public ::testing::Test {
protected:
	void SetUp () override { acstub::ResetStandIn (); }
	void TearDown () override { acstub::ResetStandIn (); }
};

TEST_F (PlacedOnBodyTopTest, AnOpeningOnAnObjectStandsOnTheTopOfItsBody)
{
	// A part 1.6 x 0.9 and 0.75 high, placed at (2, 1) 0.5 above its story: its box runs from
	// (2, 1, 0.5) to (3.6, 1.9, 1.25).
	const Int32 part = acstub::AddLibraryPart (APILib_ObjectID, "Box 30", 1.6, 0.9, { acstub::MakeAddPar ("ZZYZX", APIParT_Length, 0.75) });
	API_Element record = acstub::MakeElement (API_ObjectID);
	record.object.libInd = part;
	record.object.pos = { 2.0, 1.0 };
	record.object.level = 0.5;
	record.object.xRatio = 1.0;
	record.object.yRatio = 1.0;
	const API_Guid object = acstub::AddElement (record);
	struct Case {
		const char* name;
		API_Coord3D near, anchor;
	};
	const Case cases[] = {
		{ "over it", { 3.0, 1.5, 9.0 }, { 3.0, 1.5, 1.25 } },
		{ "beside it", { 5.0, 0.0, -2.0 }, { 3.6, 1.0, 1.25 } },
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.name);
		OpeningDefault settings = OpeningDefault::Create (ACAPI_GetToken ()).Unwrap ();
		ACAPI::Result<ACAPI::UniqueID> placed = ACAPI::Error { APIERR_GENERAL, "not run" };
		ASSERT_EQ (ACAPI_CallUndoableCommand ("Place Opening", [&] {
			placed = settings.Place (ACAPI::UniqueID (object, ACAPI_GetToken ()), c.near);
			return NoError;
		}), NoError);
		ASSERT_TRUE (placed.IsOk ());
		const Opening opening = Opening::Get (placed.Unwrap ()).Unwrap ();
		const API_Coord3D anchor = opening.GetOpeningGeometry ().GetAnchorPoint ();
		EXPECT_NEAR (anchor.x, c.anchor.x, 1e-9);
		EXPECT_NEAR (anchor.y, c.anchor.y, 1e-9);
		EXPECT_NEAR (anchor.z, c.anchor.z, 1e-9);
	}
}

}
