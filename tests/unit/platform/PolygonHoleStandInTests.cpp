// Holes of meshes, zones and hatches lie inside their outline and apart from each other, as those
// of slabs do, on every path that stores one: creation, a new polygon, and a project file read.
#include "ACAPI/ACAPinc.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"
#include "StandInCreation.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

using Outline = std::vector<API_Coord>;

// Resets the project as well before each test, since the tests count its elements.
class PolygonHoleStandInTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		acstub::ResetProject ();
	}
	void TearDown () override { acstub::ResetStandIn (); }
};

// Corners are listed once, without the closing repeat. WithHoles puts this outline in front of the
// holes.
const Outline Square { { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } };

// A square hole from its lower left corner and edge length: Hole (9.5, 4, 1) spans x from 9.5 to
// 10.5 and so crosses the outline's edge at x = 10.
Outline Hole (double x, double y, double size)
{
	return { { x, y }, { x + size, y }, { x + size, y + size }, { x, y + size } };
}

// Starts from the tool's defaults. A zone is set to manual because its outline comes from the
// memo.
API_Element NewElement (API_ElemTypeID type)
{
	API_Element element = acstub::GetToolDefault (API_ElemType (type));
	if (type == API_ZoneID)
		element.zone.manual = true;
	return element;
}

// The order matters: the first contour is the outline, and those after it are its holes.
std::vector<Outline> WithHoles (std::vector<Outline> holes)
{
	std::vector<Outline> contours { Square };
	contours.insert (contours.end (), holes.begin (), holes.end ());
	return contours;
}

TEST_F (PolygonHoleStandInTest, MeshZoneAndHatchHolesLieInsideTheOutlineAndApartOrTheElementIsRefused)
{
	const struct {
		const char*          what;
		std::vector<Outline> holes;
		GSErrCode            expected;
	} cases[] = {
		{ "inside", { Hole (1, 1, 1) }, NoError },
		{ "on the edge, inside", { Hole (0, 4, 1) }, NoError },
		{ "two apart", { Hole (1, 1, 1), Hole (5, 5, 1) }, NoError },
		{ "half outside", { Hole (9.5, 4, 1) }, APIERR_IRREGULARPOLY },
		{ "wholly outside", { Hole (12, 12, 1) }, APIERR_IRREGULARPOLY },
		{ "round the whole outline", { Hole (-1, -1, 12) }, APIERR_IRREGULARPOLY },
		{ "overlapping", { Hole (1, 1, 2), Hole (2, 2, 2) }, APIERR_IRREGULARPOLY },
		{ "one in the other", { Hole (1, 1, 4), Hole (2, 2, 1) }, APIERR_IRREGULARPOLY },
	};
	// Nothing is reset between the cases, so accepted elements pile up over the three types.
	for (const API_ElemTypeID type : { API_MeshID, API_ZoneID, API_HatchID }) {
		for (const auto& c : cases) {
			SCOPED_TRACE (std::string (c.what) + ", type " + std::to_string (type));
			API_Element element = NewElement (type);
			// Taken anew for each case because the accepted ones before it stay in the project.
			const size_t before = acstub::GetAllElementGuids ().size ();
			EXPECT_EQ (CreateWithMemoParts (element, acstub::PolygonMemo (WithHoles (c.holes))), c.expected);
			// The count grows by one on success and by none on refusal, so a refused creation may
			// not leave a half-made element behind.
			EXPECT_EQ (acstub::GetAllElementGuids ().size (), before + (c.expected == NoError ? 1 : 0));
		}
	}
}

// A 10 x 10 zone less a 1 x 1 hole: 99 m² net; the hole half outside is refused, so no zone
// measures a hole beyond its outline.
TEST_F (PolygonHoleStandInTest, AZonesNewPolygonWithAHoleHalfOutsideIsRefusedAndTheZoneStaysAsItWas)
{
	API_Element element = NewElement (API_ZoneID);
	ASSERT_EQ (CreateWithMemoParts (element, acstub::PolygonMemo (WithHoles ({ Hole (4, 4, 1) }))), NoError);
	// Creation has written the new element's guid into the header; the changes and measurements
	// below go by it.
	const API_Guid zone = element.header.guid;
	// Asks for the stored zone's quantities on each call, so it measures what the project holds
	// now and not the local element.
	const auto area = [&] {
		API_ElementQuantity quantity {};
		GS::Array<API_CompositeQuantity> composites;
		// Holds only pointers to the two locals above, which the call fills.
		API_Quantities quantities { &quantity, &composites };
		const API_QuantityPar params { 0.0 };
		EXPECT_EQ (ACAPI_Element_GetQuantities (zone, &params, &quantities, nullptr), NoError);
		return quantity.zone.area;
	};
	EXPECT_NEAR (area (), 99.0, 1e-9);

	for (const Outline& hole : { Hole (9.5, 4, 1), Hole (12, 12, 1) }) {
		const GSErrCode err = ChangeMemoWithParts (zone, APIMemoMask_Polygon, acstub::PolygonMemo (WithHoles ({ hole })));
		EXPECT_EQ (err, APIERR_IRREGULARPOLY);
		EXPECT_NEAR (area (), 99.0, 1e-9);
	}
}

// A file that holds such a hole (written by hand or elsewhere) does not open, and says where.
TEST_F (PolygonHoleStandInTest, AProjectFileWithAHoleOutsideItsOutlineDoesNotOpenAndTheOpenProjectStays)
{
	for (const API_ElemTypeID type : { API_SlabID, API_MeshID, API_ZoneID, API_HatchID }) {
		SCOPED_TRACE (type);
		// Each type starts from an empty project, so its saved file holds no element of the type
		// before.
		acstub::ResetProject ();
		API_Element element = NewElement (type);
		if (type == API_SlabID)
			element.slab.thickness = 0.2;
		ASSERT_EQ (CreateWithMemoParts (element, acstub::PolygonMemo (WithHoles ({ Hole (4, 4, 1) }))), NoError);
		// Serves twice: as the base of the altered file, and unaltered at the end to show that it
		// opens.
		const std::string saved = acstub::SaveProjectText ();
		// The hole's corners (4, 4) ... (5, 5) move 5.5 m east: half outside.
		nlohmann::json file = nlohmann::json::parse (saved);
		size_t moved = 0;
		nlohmann::json& memo = file["elements"].back ()["memo"];	// the element made last
		nlohmann::json& coords = memo["coords"];
		// The outline ends at pends[1], which is 5 here, so the hole's coordinates run from 6 to
		// 10. Only x is changed: 4 becomes 9.5 and 5 becomes 10.5.
		for (size_t i = memo["pends"][1].get<size_t> () + 1; i < coords.size (); ++i, ++moved)
			coords[i][0] = coords[i][0].get<double> () + 5.5;
		// Stops the test if the file's layout is not as assumed, since a file with nothing moved
		// would open without a complaint.
		ASSERT_EQ (moved, 5u) << "the hole's corners, its first again at its end";
		// Counted before the attempt, because a failed opening must leave the open project's
		// elements in place.
		const size_t elements = acstub::GetAllElementGuids ().size ();
		const std::string problem = acstub::OpenProjectText (file.dump ());
		EXPECT_NE (problem.find (".memo: the "), std::string::npos) << problem;
		EXPECT_NE (problem.find ("has a hole that is not inside its outline"), std::string::npos) << problem;
		EXPECT_EQ (acstub::GetAllElementGuids ().size (), elements);
		// An empty answer means the file opened, so the refusal above comes from the moved corners
		// alone.
		EXPECT_EQ (acstub::OpenProjectText (saved), "");
	}
}

}
