// Holes that overlap in a curved wall are one hole where they overlap: two windows take what one
// over both would, and an Opening element within a window's hole takes nothing more.
#include "ACAPI/ACAPinc.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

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
}

}
