// CreateAssociativeDimensionsOnSection read back through GetDimensionData: the witness references
// each preset puts on the section elements, in chain order, and the direction it runs along.
#include "Commands/Element/Creation/CreationCommands.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include "DirectExecution.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using nlohmann::json;

// The sample's "Section A-A" and section elements of what it shows.
const char* const SectionDimDatabase = "EE0CABDE-3F5D-4006-8A9F-3D369DA9767B";
const char* const SectionDimGroundWall = "48890351-5035-4517-882F-71B49BA8F253";
const char* const SectionDimUpperSouthWall = "C3BB5896-AF31-4F87-9E71-9D66D1FF0AED";
const char* const SectionDimUpperNorthWall = "A65AA41C-F656-4994-B3DB-B6F0CBCB1384";
const char* const SectionDimGroundSlab = "E7C68FE4-A867-4BD3-BF4B-8B50CF506387";
const char* const SectionDimUpperSlab = "A9F4A007-BFC2-485F-BFFE-50003E40A645";
const char* const SectionDimBeam = "734C7411-8510-4F08-A8FF-C00AB4FFFBF0";
// The window itself, not a section element: the opening test uses it as the parent of the section
// element it adds.
const char* const SectionDimSampleWindow = "5A95BA96-3FA8-4BB0-A9A7-CEE0BB8683B8";

// The form in which the commands take an element id, both alone and inside a list.
json SectionDimId (const std::string& guid)
{
	return { { "guid", guid } };
}

// One expected witness point. ExpectChain compares these fields by position and checks the
// remaining inIndex and special against a fixed 0.
struct SectionDimWitness {
	std::string base;
	bool        line;
	int         nodeType;
	int         nodeStatus;
	long long   nodeId;
};

// Each test creates one dimension through the command, reads it back with a second command and
// compares the whole chain, so a failure may lie on either side.
class SectionDimensionCreationTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		ASSERT_EQ (acstub::OpenSampleProject (), "");
		// The project has to be open before its section can be made current. Each test then runs
		// with that section as the current database, where the section elements used here belong.
		API_DatabaseInfo section {};
		section.typeID = APIWind_SectionID;
		section.databaseUnId.elemSetId = APIGuidFromString (SectionDimDatabase);
		ASSERT_EQ (ACAPI_Database_ChangeCurrentDatabase (&section), NoError);
	}
	void TearDown () override { acstub::ResetStandIn (); }

	// Creates the one dimension of item and reads it back.
	static json CreateAndRead (json item)
	{
		// The item is taken by value, so adding the point does not touch the caller's JSON. The
		// tests share this point because none of them checks it.
		item["referencePoint"] = { { "x", 0.0 }, { "y", 3.5 } };
		const json created = ExecuteDirectly<CreateAssociativeDimensionsOnSectionCommand> ({ { "dimensionsData", json::array ({ item }) } });
		EXPECT_TRUE (created["elements"][0].contains ("elementId")) << created.dump ();
		// The entry returned by the creation already has the shape of an element reference, so it
		// is passed on unchanged.
		const json read = ExecuteDirectly<GetDimensionDataCommand> ({ { "elements", json::array ({ created["elements"][0] }) } });
		EXPECT_TRUE (read.contains ("dimensionsData")) << read.dump ();
		return read.value ("dimensionsData", json::array ({ json::object () }))[0];
	}

	static void ExpectChain (const json& dimension, const std::vector<SectionDimWitness>& expected, double dx, double dy)
	{
		// An exact comparison, so the direction must come back with the very numbers expected and
		// not scaled to unit length.
		EXPECT_EQ (dimension["direction"], (json { { "x", dx }, { "y", dy } }));
		const json points = dimension.value ("witnessPoints", json::array ());
		// Stops here on a different count, since the loop indexes the points by the length of the
		// expected list. It leaves only this helper; the calling test goes on.
		ASSERT_EQ (points.size (), expected.size ()) << dimension.dump ();
		for (size_t index = 0; index < expected.size (); ++index) {
			const json& point = points[index];
			const SectionDimWitness& witness = expected[index];
			EXPECT_EQ (point["baseElementId"]["guid"], witness.base) << index;
			EXPECT_EQ (point["line"], witness.line) << index;
			EXPECT_EQ (point["nodeType"], witness.nodeType) << index;
			EXPECT_EQ (point["nodeStatus"], witness.nodeStatus) << index;
			EXPECT_EQ (point["nodeId"], witness.nodeId) << index;
			EXPECT_EQ (point["inIndex"], 0) << index;
			EXPECT_EQ (point["special"], 0) << index;
		}
	}

	// Makes one witness per entry of the longer list and repeats a list of one: statuses { 2, 4,
	// 6, 8 } with ids { 0 } give four witnesses, all with id 0. Neither list may be empty, and two
	// lists with more than one entry must have equal length.
	static std::vector<SectionDimWitness> Repeat (const std::string& base, bool line, int nodeType, const std::vector<int>& statuses,
												  const std::vector<long long>& ids)
	{
		std::vector<SectionDimWitness> witnesses;
		for (size_t index = 0; index < std::max (statuses.size (), ids.size ()); ++index)
			witnesses.push_back ({ base, line, nodeType, statuses.size () > 1 ? statuses[index] : statuses[0], ids.size () > 1 ? ids[index] : ids[0] });
		return witnesses;
	}
};

TEST_F (SectionDimensionCreationTest, ThreeWallsGiveFifteenCompositeFacePointsInListOrder)
{
	const json dimension = CreateAndRead ({ { "preset", "WallCompositeFaces" },
											{ "sectionElementIds", { SectionDimId (SectionDimGroundWall), SectionDimId (SectionDimUpperSouthWall),
																	 SectionDimId (SectionDimUpperNorthWall) } } });
	std::vector<SectionDimWitness> expected;
	// Three walls with five points each make fifteen. The points of a wall stay together and the
	// walls follow the order of the request, not their position in the section.
	for (const char* wall : { SectionDimGroundWall, SectionDimUpperSouthWall, SectionDimUpperNorthWall })
		for (const auto& [type, status] : std::vector<std::pair<int, int>> { { 130, 256 }, { 130, 1024 }, { 130, 512 }, { 130, 768 }, { 131, 0 } })
			expected.push_back ({ wall, true, type, status, 0 });
	ExpectChain (dimension, expected, 1.0, 0.0);
}

// Slabs give the same five type and status pairs as walls, but the chain runs along y. For skin
// borders the requested index comes back as the node id, and 2 stays before 0, so the indices are
// not sorted. Two slabs with two borders each give four points.
TEST_F (SectionDimensionCreationTest, SlabPresetsRunUpTheSection)
{
	ExpectChain (CreateAndRead ({ { "preset", "SlabCompositeFaces" }, { "sectionElementId", SectionDimId (SectionDimGroundSlab) } }),
				 { { SectionDimGroundSlab, true, 130, 256, 0 }, { SectionDimGroundSlab, true, 130, 1024, 0 }, { SectionDimGroundSlab, true, 130, 512, 0 },
				   { SectionDimGroundSlab, true, 130, 768, 0 }, { SectionDimGroundSlab, true, 131, 0, 0 } },
				 0.0, 1.0);
	// The same border list for each slab, in its order.
	ExpectChain (CreateAndRead ({ { "preset", "SlabSkinBorders" },
								  { "sectionElementIds", { SectionDimId (SectionDimGroundSlab), SectionDimId (SectionDimUpperSlab) } },
								  { "skinBorderIndices", { 2, 0 } } }),
				 { { SectionDimGroundSlab, true, 130, 1280, 2 }, { SectionDimGroundSlab, true, 130, 1280, 0 },
				   { SectionDimUpperSlab, true, 130, 1280, 2 }, { SectionDimUpperSlab, true, 130, 1280, 0 } },
				 0.0, 1.0);
}

TEST_F (SectionDimensionCreationTest, BeamPresetsAddressItsEndsAndTheBoxOfThePlaneAsked)
{
	// The two ends share type and status and differ only in the node id, so the ids alone tell
	// them apart.
	ExpectChain (CreateAndRead ({ { "preset", "BeamOrColumnRefLineEndPoints" }, { "sectionElementId", SectionDimId (SectionDimBeam) } }),
				 Repeat (SectionDimBeam, false, 0, { 0 }, { 0x1003F2, 0x2007E4 }), 1.0, 0.0);
	// Nine points are expected for each box. The offsets are in chain order, not ascending, and
	// are the same for every plane; only the base they are added to changes.
	const std::vector<long long> offsets { 0, 12, 4, 48, 60, 52, 16, 28, 20 };
	// The first and last rows show the defaults: leaving out beginPlane keeps the base 0x3F0000,
	// and leaving out totalSizePlane leaves off the 2. With totalSizePlane the second point is
	// 0x3F0000 + 2 + 12 = 0x3F000E.
	const struct {
		json      flags;
		long long base;
	} boxes[] = {
		{ json::object (), 0x3F0000 },
		{ { { "beginPlane", false }, { "totalSizePlane", true } }, 0x7E0001 + 2 },
		{ { { "totalSizePlane", true } }, 0x3F0000 + 2 },
	};
	for (const auto& box : boxes) {
		json item = { { "preset", "BeamOrColumnBoundingBoxCorners" }, { "sectionElementId", SectionDimId (SectionDimBeam) } };
		// Merges the flags into the request; the empty object of the first row leaves it with the
		// defaults.
		item.update (box.flags);
		std::vector<long long> ids;
		for (long long offset : offsets)
			ids.push_back (box.base + offset);
		// No direction is passed, so (1, 2) is this preset's own default, unlike the (1, 0) of the
		// end points above.
		ExpectChain (CreateAndRead (item), Repeat (SectionDimBeam, false, 0, { 0 }, ids), 1.0, 2.0);
	}
}

TEST_F (SectionDimensionCreationTest, OpeningPresetsGiveHoleCornersAndHotspots)
{
	// The sample section does not show the window; Archicad's sections do.
	API_Element sectElem = acstub::MakeElement (API_SectElemID, 0);
	// The parent's id and type tie the section element to the window, which is how an opening
	// preset can tell what the element shows.
	sectElem.sectElem.parentGuid = APIGuidFromString (SectionDimSampleWindow);
	sectElem.sectElem.parentType = API_WindowID;
	// The id kept is that of the new section element, not of the window. The requests name it and
	// the witness points must refer back to it.
	const std::string shown = APIGuidToString (acstub::AddElement (sectElem, {}, APIGuidFromString (SectionDimDatabase))).ToCStr ().Get ();

	ExpectChain (CreateAndRead ({ { "preset", "DoorWindowWallHoleCorners" }, { "sectionElementId", SectionDimId (shown) } }),
				 Repeat (shown, false, 2100, { 2, 4, 6, 8 }, { 0 }), 1.0, 0.0);
	// placeOnTop moves each corner to the next status, 2 to 3 up to 8 to 9, and leaves type, id
	// and order as they were.
	ExpectChain (CreateAndRead ({ { "preset", "DoorWindowWallHoleCorners" }, { "sectionElementId", SectionDimId (shown) }, { "placeOnTop", true } }),
				 Repeat (shown, false, 2100, { 3, 5, 7, 9 }, { 0 }), 1.0, 0.0);
	// A direction in the request replaces the default and is read back as (0.5, 0.5), although its
	// length is not 1.
	ExpectChain (CreateAndRead ({ { "preset", "DoorWindowModelHotspots" }, { "sectionElementId", SectionDimId (shown) }, { "direction", { { "x", 0.5 }, { "y", 0.5 } } } }),
				 Repeat (shown, false, 0, { 0 }, { 11111, 11113 }), 0.5, 0.5);
}

}
