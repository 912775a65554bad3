// Holes that overlap in a wall are one hole where they overlap: two windows take what one over
// both would, an Opening element within a window's hole takes nothing more, and what lies beyond
// the wall takes nothing.
#include "ACAPI/ACAPinc.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace {

class WallHoleOverlapTest : public ::testing::Test {
protected:
	void SetUp () override { acstub::ResetStandIn (); }
	void TearDown () override { acstub::ResetStandIn (); }
};

API_WallQuantity WallQuantities (const API_Guid& wall)
{
	API_ElementQuantity element {};
	GS::Array<API_CompositeQuantity> composites;
	API_Quantities quantities { &element, &composites };
	const API_QuantityPar params { 0.0 };
	EXPECT_EQ (ACAPI_Element_GetQuantities (wall, &params, &quantities, nullptr), NoError);
	return element.wall;
}

TEST_F (WallHoleOverlapTest, OverlappingHolesInACurvedWallAreTakenOnce)
{
	// Half a circle of radius 5 (its reference line 5 pi long), 0.2 thick and 3 m high; windows
	// 1.4 m high from 0.9 m up. Two 1.2 m wide at 4 and 4.6 m along span 3.4 to 5.2 m: as one
	// 1.8 m wide at 4.3 m, they take 1.8 x 1.4 of the 5 pi x 3 m elevation.
	const auto wallWith = [] (const std::function<void (const API_Guid&)>& holes) {
		acstub::ResetStandIn ();
		const API_Guid wall = acstub::AddWall ({ 5.0, 0.0 }, { -5.0, 0.0 }, 0.2, 3.0, 0, std::numbers::pi);
		holes (wall);
		return WallQuantities (wall);
	};
	const API_WallQuantity one = wallWith ([] (const API_Guid& wall) { acstub::AddWallOpening (API_WindowID, wall, 4.3, 1.8, 1.4, 0.9); });
	const API_WallQuantity two = wallWith ([] (const API_Guid& wall) {
		acstub::AddWallOpening (API_WindowID, wall, 4.0, 1.2, 1.4, 0.9);
		acstub::AddWallOpening (API_WindowID, wall, 4.6, 1.2, 1.4, 0.9);
	});
	const double share = 1.8 * 1.4 / (5.0 * std::numbers::pi * 3.0);
	EXPECT_NEAR (one.volume, one.grossVolume * (1.0 - share), 1e-9);
	EXPECT_NEAR (two.grossVolume, one.grossVolume, 1e-12);
	EXPECT_NEAR (two.volume, one.volume, 1e-9);
	EXPECT_NEAR (two.referenceSideSurface, one.referenceSideSurface, 1e-9);
	EXPECT_NEAR (two.oppositeSideSurface, one.oppositeSideSurface, 1e-9);

	// A 0.4 m square Opening through the wall at the first window's centre lies in its hole.
	const API_WallQuantity inside = wallWith ([] (const API_Guid& wall) {
		acstub::AddWallOpening (API_WindowID, wall, 4.0, 1.2, 1.4, 0.9);
		const double at = 4.0 / 5.0;
		EXPECT_FALSE (acstub::AddWallOpeningElement (wall, { 5.1 * std::cos (at), 5.1 * std::sin (at), 1.6 }, 0.4, 0.4) == APINULLGuid);
	});
	const API_WallQuantity alone = wallWith ([] (const API_Guid& wall) { acstub::AddWallOpening (API_WindowID, wall, 4.0, 1.2, 1.4, 0.9); });
	EXPECT_NEAR (inside.volume, alone.volume, 1e-9);
	EXPECT_NEAR (inside.referenceSideSurface, alone.referenceSideSurface, 1e-9);
	EXPECT_NEAR (inside.oppositeSideSurface, alone.oppositeSideSurface, 1e-9);
	EXPECT_NEAR (inside.windowsSurface, 1.2 * 1.4, 1e-9);
	EXPECT_NEAR (inside.emptyOpeningsSurface, 0.0, 1e-9);
}

// A straight wall from (0, 0) to (6, 0), 0.3 thick and 3 m high: each side is 6 x 3 = 18 m2 and
// the wall 5.4 m3. Its openings' surfaces are what the face loses to them, each part once.
TEST_F (WallHoleOverlapTest, AStraightWallsOpeningSurfacesAreWhatItsFacesLose)
{
	struct Hole {
		API_ElemTypeID type;	// API_OpeningID: an Opening element through the wall
		double         along, width, height, sill;
	};
	struct Case {
		const char*       name;
		std::vector<Hole> holes;
		double            windows, doors, empty;
	};
	const std::vector<Case> cases {
		// 1.4..2.6 x 0.9..2.3 and 2.0..3.2 x 1.2..2.6 share 0.6 x 1.1: 1.68 + 1.68 - 0.66.
		{ "two overlapping windows", { { API_WindowID, 2.0, 1.2, 1.4, 0.9 }, { API_WindowID, 2.6, 1.2, 1.4, 1.2 } }, 2.70, 0.0, 0.0 },
		// 5.3..6.3 x 2.4..3.2: only 5.3..6.0 x 2.4..3.0 is wall.
		{ "an Opening past the wall's end and top", { { API_OpeningID, 5.8, 1.0, 0.8, 2.4 } }, 0.0, 0.0, 0.7 * 0.6 },
		// The door 0.55..1.45 x 0..2.1 and the window 1.0..2.2 x 0.9..2.3 share 0.45 x 1.2: the door keeps it.
		{ "a door and a window overlapping", { { API_DoorID, 1.0, 0.9, 2.1, 0.0 }, { API_WindowID, 1.6, 1.2, 1.4, 0.9 } }, 1.68 - 0.54, 1.89, 0.0 },
		// A 2 x 2 Opening around a 1.2 x 1.4 window: the window fills its share of the hole.
		{ "a window in an Opening's hole", { { API_OpeningID, 3.0, 2.0, 2.0, 0.5 }, { API_WindowID, 3.0, 1.2, 1.4, 0.9 } }, 1.68, 0.0, 4.0 - 1.68 },
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.name);
		acstub::ResetStandIn ();
		const API_Guid wall = acstub::AddWall ({ 0.0, 0.0 }, { 6.0, 0.0 }, 0.3, 3.0);
		for (const Hole& hole : c.holes)
			if (hole.type == API_OpeningID) {
				ASSERT_FALSE (acstub::AddWallOpeningElement (wall, { hole.along, 0.0, hole.sill + hole.height / 2.0 }, hole.width, hole.height) == APINULLGuid);
			} else {
				ASSERT_FALSE (acstub::AddWallOpening (hole.type, wall, hole.along, hole.width, hole.height, hole.sill) == APINULLGuid);
			}
		const API_WallQuantity q = WallQuantities (wall);
		EXPECT_NEAR (q.windowsSurface, c.windows, 1e-9);
		EXPECT_NEAR (q.doorsSurface, c.doors, 1e-9);
		EXPECT_NEAR (q.emptyOpeningsSurface, c.empty, 1e-9);
		const double lost = c.windows + c.doors + c.empty;
		EXPECT_NEAR (q.grossReferenceSideSurface, 18.0, 1e-9);
		EXPECT_NEAR (q.referenceSideSurface, 18.0 - lost, 1e-9);
		EXPECT_NEAR (q.oppositeSideSurface, 18.0 - lost, 1e-9);
		EXPECT_NEAR (q.volume, 5.4 - lost * 0.3, 1e-9);
		EXPECT_NEAR (q.emptyOpeningsVolume, c.empty * 0.3, 1e-9);
	}
}

// Openings under the minimum size stay in the conditional values, and two that overlap give back
// the one hole they make: 0.6 x 0.6 windows at 1.0 and 1.3 m span 0.7..1.6, 0.9 x 0.6.
TEST_F (WallHoleOverlapTest, SmallOverlappingOpeningsGiveBackTheirOneHole)
{
	const API_Guid wall = acstub::AddWall ({ 0.0, 0.0 }, { 6.0, 0.0 }, 0.3, 3.0);
	acstub::AddWallOpening (API_WindowID, wall, 1.0, 0.6, 0.6, 1.0);
	acstub::AddWallOpening (API_WindowID, wall, 1.3, 0.6, 0.6, 1.0);
	acstub::AddWallOpening (API_DoorID, wall, 4.0, 1.0, 2.1, 0.0);
	API_ElementQuantity element {};
	GS::Array<API_CompositeQuantity> composites;
	API_Quantities quantities { &element, &composites };
	const API_QuantityPar params { 0.5 };
	ASSERT_EQ (ACAPI_Element_GetQuantities (wall, &params, &quantities, nullptr), NoError);
	const API_WallQuantity& q = element.wall;
	EXPECT_NEAR (q.windowsSurface, 0.9 * 0.6, 1e-9);
	EXPECT_NEAR (q.referenceSideSurface, 18.0 - 0.54 - 2.1, 1e-9);
	EXPECT_NEAR (q.referenceSideSurfaceConditional, 18.0 - 2.1, 1e-9);
	EXPECT_NEAR (q.oppositeSideSurfaceConditional, 18.0 - 2.1, 1e-9);
	EXPECT_NEAR (q.volumeConditional, (18.0 - 2.1) * 0.3, 1e-9);
}

// A zone sees the wall along its edge once per hole: the windows over 3.4..4.6 x 0.9..2.3 and
// 4.0..5.2 x 1.2..2.6 make 2.70 m2 of window, and the door over 0.55..1.45 x 0..2.1 keeps the
// 0.45 x 1.2 it shares with the window over 1.0..2.2 x 0.9..2.3 (1.89 m2 of door, 1.14 of window).
TEST_F (WallHoleOverlapTest, AZoneSeesOverlappingOpeningsOnce)
{
	const API_Guid wall = acstub::AddWall ({ 0.0, 0.0 }, { 6.0, 0.0 }, 0.3, 3.0);
	acstub::AddWallOpening (API_WindowID, wall, 4.0, 1.2, 1.4, 0.9);
	acstub::AddWallOpening (API_WindowID, wall, 4.6, 1.2, 1.4, 1.2);
	acstub::AddWallOpening (API_DoorID, wall, 1.0, 0.9, 2.1, 0.0);
	acstub::AddWallOpening (API_WindowID, wall, 1.6, 1.2, 1.4, 0.9);
	// The wall lies left of its reference line, over y 0..0.3: the room is beyond its face at 0.3.
	const API_Guid zone = acstub::AddZone ({ { 0, 0.3 }, { 6, 0.3 }, { 6, 4 }, { 0, 4 } }, "Room", "1");
	API_Element zoneRecord {};
	ASSERT_TRUE (acstub::GetStoredElement (zone, zoneRecord));
	ASSERT_GE (zoneRecord.zone.roomHeight, 2.6);
	API_ElementQuantity element {};
	GS::Array<API_CompositeQuantity> composites;
	API_Quantities quantities { &element, &composites };
	const API_QuantityPar params { 0.0 };
	ASSERT_EQ (ACAPI_Element_GetQuantities (zone, &params, &quantities, nullptr), NoError);
	EXPECT_NEAR (element.zone.wallsPerimeter, 6.0, 1e-9);
	EXPECT_NEAR (element.zone.windowsSurface, 2.70 + 1.68 - 0.54, 1e-9);
	EXPECT_NEAR (element.zone.doorsSurface, 1.89, 1e-9);
	EXPECT_NEAR (element.zone.wallsSurface, 6.0 * zoneRecord.zone.roomHeight - 3.84 - 1.89, 1e-9);
}

}
