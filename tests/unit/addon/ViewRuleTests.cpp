// The structure display names and the rotation rule that the view commands share.
#include "Converters/ViewRules.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST (ViewRuleTest, StructureDisplayNamesReadLeniently)
{
	const char* const names[] = { "EntireStructure", "CoreOnly", "WithoutFinishes", "StructureOnly" };
	// Each name is read back to the index it came from, so the two functions must keep the same
	// order.
	for (Int32 mode = 0; mode < 4; ++mode) {
		EXPECT_EQ (StructureDisplayName (mode), GS::UniString (names[mode]));
		Int32 read = -1;
		EXPECT_TRUE (StructureDisplayFromName (names[mode], read));
		EXPECT_EQ (read, mode);
	}
	// An index beyond either end of 0 to 3 gives the first name instead of failing.
	EXPECT_EQ (StructureDisplayName (4), GS::UniString ("EntireStructure"));
	EXPECT_EQ (StructureDisplayName (-1), GS::UniString ("EntireStructure"));
	// The reverse read has no such fallback: case counts, and a miss returns false and leaves the
	// caller's 7.
	Int32 read = 7;
	EXPECT_FALSE (StructureDisplayFromName ("coreonly", read));
	EXPECT_EQ (read, 7);
}

TEST (ViewRuleTest, ARotationKeepsTheOffsetAndResetsTheThirdRow)
{
	// Indices 3 and 7 hold the offsets that must survive; the other ten entries start wrong, so
	// each one has to be written.
	API_Tranmat matrix { { 2.0, 3.0, 4.0, 5.5, 6.0, 7.0, 8.0, -1.5, 9.0, 9.0, 9.0, 9.0 } };
	SetRotationOfTransformation (matrix, 0.0);
	const API_Tranmat identity { { 1.0, 0.0, 0.0, 5.5, 0.0, 1.0, 0.0, -1.5, 0.0, 0.0, 1.0, 0.0 } };
	for (int i = 0; i < 12; ++i)
		EXPECT_DOUBLE_EQ (matrix.tmx[i], identity.tmx[i]) << i;

	for (double angle : { 0.3, 1.5707963267948966, -2.0, 3.0 }) {
		// The matrix is reused, so a call must replace the last rotation, not add to it.
		SetRotationOfTransformation (matrix, angle);
		EXPECT_NEAR (RotationOfTransformation (matrix), angle, 1e-12);
		EXPECT_DOUBLE_EQ (matrix.tmx[1], -std::sin (angle));	// the first row is (cos, -sin)
		EXPECT_EQ (matrix.tmx[3], 5.5);
	}
}

}
