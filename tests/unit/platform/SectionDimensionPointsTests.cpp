// Where witness references on section elements land in the section's plane: composite faces and
// skin borders of walls and slabs, beam and column ends and box corners, wall hole corners and
// hotspots of windows, and the references that name nothing.
#include "ACAPI/ACAPinc.hpp"
#include "Elements/SectionDimensionPoints.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using acstub::model::ResolveSectionElementPoint;

// Resolves witness references, given as node type, status and id, to points in a section's plane
// and compares them with positions worked out by hand. The fixture builds a small model and a
// section through it; Resolve finds the section element showing a given parent and asks
// ResolveSectionElementPoint for the point, and ExpectPoints runs that over a list of these
// records. As the section line starts at (5, -2) and runs toward +y, a point's x in the section is
// its plan y plus 2, and its y is its height.
struct SectionDimRef {
	Int16       nodeType;
	Int16       nodeStatus;
	UInt32      nodeId;
	double      x;
	double      y;
	const char* what;
};

// A 0.35 m composite wall (0.10, core 0.20, 0.05 from the reference side) along y = 0, a basic
// slab, a beam, a column and a window, all cut by a section along x = 5 looking from y = -2.
class SectionDimensionPointsTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		acstub::ResetProject ();
		// The count and the total thickness have to agree with the skins set below: three skins,
		// 0.10 + 0.20 + 0.05 = 0.35. The flag that is true marks the core.
		API_Attribute record {};
		record.compWall.nComps = 3;
		record.compWall.totalThick = 0.35;
		const API_AttributeIndex composite = acstub::AddAttribute (API_CompWallID, "Test 350", &record);
		acstub::SetCompositeSkins (composite, { { 0.10, 1, false }, { 0.20, 1, true }, { 0.05, 1, false } });

		wall = acstub::AddWall ({ 0, 0 }, { 10, 0 }, 0.35, 3.0);
		Edit (wall, [&] (API_Element& element) {
			element.wall.modelElemStructureType = API_CompositeStructure;
			element.wall.composite = composite;
		});
		// This wall stands at plan y = 8, so its reference line shows at x = 10 in the section.
		flippedWall = acstub::AddWall ({ 0, 8 }, { 10, 8 }, 0.2, 3.0);
		Edit (flippedWall, [] (API_Element& element) { element.wall.flipped = true; });
		slab = acstub::AddSlab ({ { { 0, 0 }, { 10, 0 }, { 10, 8 }, { 0, 8 } } }, 0.3, 0.5);
		// The slab's body stays between 0.2 and 0.5; what this moves is the reference plane, from
		// the top to the bottom at 0.2.
		Edit (slab, [] (API_Element& element) { element.slab.referencePlaneLocation = APISlabRefPlane_Bottom; });
		// The beam runs square to the section line, so both its ends project to the same point, x
		// = 6. The column at plan x = 3 is not on the cut line but is listed for the section too.
		beam = acstub::AddBeam ({ 0.3, 4 }, { 6, 4 }, 0.25, 0.4, 3.0);
		column = acstub::AddColumn ({ 3, 4 }, 0.3, 0.3, 3.0);
		window = acstub::AddWallOpening (API_WindowID, wall, 5.0, 1.2, 1.4, 0.9);
		// Made last, when its parents exist and are edited; the section's database guid comes back
		// in the last argument.
		acstub::AddSection ("Test Section", "T-1", { 5, -2 }, { 5, 10 }, { wall, flippedWall, slab, beam, column, window }, &database);
	}
	void TearDown () override { acstub::ResetStandIn (); }

	template <typename Change>
	static void Edit (const API_Guid& guid, Change change)
	{
		// Reads the whole record and its memo, changes the record and writes both back, so the
		// memo's content is kept.
		API_Element element {};
		acstub::ElementMemoData memo;
		ASSERT_TRUE (acstub::GetStoredElement (guid, element, &memo));
		change (element);
		ASSERT_TRUE (acstub::SetStoredElement (element, memo));
	}

	// The section element that shows parent.
	const acstub::model::ElementData* SectionElementOf (const API_Guid& parent) const
	{
		// Walks the project in element order and returns the first match. The pointer leads into
		// the project's own data, so a caller that goes on to change the project should take a
		// copy.
		const acstub::model::ProjectState& project = acstub::model::TheSession ().project;
		for (const API_Guid& guid : project.elementOrder) {
			const acstub::model::ElementData* element = acstub::model::FindElement (project, guid);
			if (element != nullptr && element->element.header.type.typeID == API_SectElemID && element->element.sectElem.parentGuid == parent)
				return element;
		}
		return nullptr;
	}

	std::optional<API_Coord3D> Resolve (const API_Guid& parent, Int16 nodeType, Int16 nodeStatus, UInt32 nodeId) const
	{
		const acstub::model::ElementData* sectionElement = SectionElementOf (parent);
		// A missing section element is reported here as a failure; otherwise the tests that expect
		// no point would pass for the wrong reason.
		EXPECT_NE (sectionElement, nullptr);
		// Starts at values no test expects, so a coordinate left unset shows up, z included, which
		// has to become 0.
		API_Coord3D point { -1, -1, -1 };
		if (sectionElement == nullptr ||
			!ResolveSectionElementPoint (acstub::model::TheSession ().project, *sectionElement, false, 0, nodeType, nodeStatus, nodeId, point))
			return std::nullopt;
		return point;
	}

	// A reference without a point ends the list, because there is nothing to compare; a wrong
	// coordinate is noted and the list goes on.
	void ExpectPoints (const API_Guid& parent, const std::vector<SectionDimRef>& refs) const
	{
		for (const SectionDimRef& ref : refs) {
			const std::optional<API_Coord3D> point = Resolve (parent, ref.nodeType, ref.nodeStatus, ref.nodeId);
			ASSERT_TRUE (point.has_value ()) << ref.what;
			EXPECT_NEAR (point->x, ref.x, 1e-9) << ref.what;
			EXPECT_NEAR (point->y, ref.y, 1e-9) << ref.what;
			EXPECT_EQ (point->z, 0.0) << ref.what;
		}
	}

	API_Guid wall, flippedWall, slab, beam, column, window, database;
};

// Border n lies after the first n skins: border 2 is at 2.0 + 0.10 + 0.20 = 2.3, where the core
// ends. The flipped wall is measured the other way, from 10.0 down to 10.0 - 0.2 = 9.8.
TEST_F (SectionDimensionPointsTest, WallFacesAndSkinBordersLieAcrossItsThicknessAtItsBottom)
{
	// x runs along the section line from (5, -2): the wall's faces are at y 0 and 0.35.
	ExpectPoints (wall, { { 130, 0x100, 0, 2.0, 0.0, "reference-side face" },
						  { 130, 0x400, 0, 2.1, 0.0, "core, reference side" },
						  { 130, 0x200, 0, 2.35, 0.0, "opposite face" },
						  { 130, 0x300, 0, 2.3, 0.0, "core, opposite side" },
						  { 131, 0, 0, 2.0, 0.0, "reference line" },
						  { 130, 0x500, 0, 2.0, 0.0, "skin border 0" },
						  { 130, 0x500, 2, 2.3, 0.0, "skin border 2" },
						  { 130, 0x500, 3, 2.35, 0.0, "skin border 3" } });
	// A basic wall is one core skin; flipped, its body lies on the other side of its reference line.
	ExpectPoints (flippedWall, { { 130, 0x100, 0, 10.0, 0.0, "reference-side face" },
								 { 130, 0x400, 0, 10.0, 0.0, "core, reference side" },
								 { 130, 0x200, 0, 9.8, 0.0, "opposite face" },
								 { 130, 0x500, 1, 9.8, 0.0, "skin border 1" } });
}

TEST_F (SectionDimensionPointsTest, SlabLayersLieOneAboveTheOtherWhereTheCutMeetsIt)
{
	// The cut enters the slab at its edge y = 0, hence x = 2.0 throughout. Skins are counted from
	// the top, so border 1 of this single-skin slab is its bottom, 0.5 - 0.3 = 0.2.
	ExpectPoints (slab, { { 130, 0x100, 0, 2.0, 0.5, "top" },
						  { 130, 0x400, 0, 2.0, 0.5, "core top" },
						  { 130, 0x200, 0, 2.0, 0.2, "bottom" },
						  { 130, 0x300, 0, 2.0, 0.2, "core bottom" },
						  { 131, 0, 0, 2.0, 0.2, "reference plane at the bottom" },
						  { 130, 0x500, 1, 2.0, 0.2, "skin border 1" } });
}

// In a plane reference two bit pairs pick the grid position: bits 2 and 3 across, bits 4 and 5 the
// other way, with 0 for the near side, 1 for the middle and 3 for the far side. So 0x3C is the far
// corner, 6 + 0.125 and 3 + 0.2, and 20 = 4 + 16 is the centre.
TEST_F (SectionDimensionPointsTest, BeamsAndColumnsGiveTheirEndsAndABoxGridOfEachPlane)
{
	// The beam runs along y = 4 (x 6 in the section) at level 3, 0.25 wide and 0.4 high around it.
	ExpectPoints (beam, { { 0, 0, 0x1003F2, 6.0, 3.0, "reference line begin" },
						  { 0, 0, 0x2007E4, 6.0, 3.0, "reference line end" },
						  { 0, 0, 0x3F0000, 5.875, 2.8, "begin plane, first corner" },
						  { 0, 0, 0x3F003C, 6.125, 3.2, "begin plane, far corner" },
						  { 0, 0, 0x3F0004, 6.0, 2.8, "begin plane, lower middle" },
						  { 0, 0, 0x7E0001 + 2 + 20, 6.0, 3.0, "end plane, total size, centre" } });
	// The axis stands at plan y = 4, so x = 6, and half the 0.3 size puts the far corner at 6.15.
	ExpectPoints (column, { { 0, 0, 0x1003F2, 6.0, 0.0, "bottom of the axis" },
							{ 0, 0, 0x2007E4, 6.0, 3.0, "top of the axis" },
							{ 0, 0, 0x3F0000 + 16, 6.0, 0.0, "bottom face, middle of an edge" },
							{ 0, 0, 0x7E0001 + 60, 6.15, 3.0, "top face, far corner" } });
}

// The section cuts across the wall, so the hole's width does not show: begin and end corners
// differ by the wall's thickness, 2.0 against 2.35, and the height runs from 0.9 to 0.9 + 1.4 =
// 2.3.
TEST_F (SectionDimensionPointsTest, WindowsGiveTheirWallHoleCornersAndHotspots)
{
	// The hole: 1.2 wide at 5 along the wall, through its 0.35, from 0.9 up to 2.3.
	ExpectPoints (window, { { 2100, 2, 0, 2.0, 0.9, "lower begin corner" },
							{ 2100, 4, 0, 2.35, 0.9, "lower end corner" },
							{ 2100, 6, 0, 2.35, 2.3, "upper end corner" },
							{ 2100, 8, 0, 2.0, 2.3, "upper begin corner" },
							{ 2100, 9, 0, 2.0, 2.3, "upper begin corner, placed on top" },
							{ 0, 0, 11111, 2.0, 0.9, "lower begin hotspot" },
							{ 0, 0, 11113, 2.0, 2.3, "upper end hotspot" } });
}

TEST_F (SectionDimensionPointsTest, ReferencesThatNameNoPointAnswerFalse)
{
	// Many rows are close neighbours of references that do resolve. Three skins have borders 0 to
	// 3, so 4 is past the last; 0x3F0008 puts 2 in a bit pair that takes 0, 1 or 3; the hole
	// corners accepted run from 2 to 9.
	const struct {
		API_Guid    parent;
		Int16       nodeType;
		Int16       nodeStatus;
		UInt32      nodeId;
		const char* what;
	} cases[] = {
		{ wall, 130, 0x500, 4, "a skin border past the last" },
		{ wall, 130, 0x600, 0, "an unknown composite status" },
		{ wall, 131, 0x100, 0, "a reference line with a status" },
		{ wall, 2100, 2, 0, "a hole corner of a wall" },
		{ slab, 0, 0, 0x1003F2, "a reference line end of a slab" },
		{ beam, 0, 0, 0x3F0001, "a begin plane with the end plane's bit" },
		{ beam, 0, 0, 0x3F0008, "a grid position that is not one" },
		{ beam, 0, 0, 0x3F0040, "bits beyond the grid" },
		{ beam, 0, 0, 0x400000, "an unknown plane" },
		{ beam, 130, 0x100, 0, "a composite face of a beam" },
		{ window, 2100, 1, 0, "a hole corner below the first" },
		{ window, 2100, 10, 0, "a hole corner past the last" },
		{ window, 0, 0, 11112, "a hotspot that is not one" },
	};
	for (const auto& c : cases)
		EXPECT_FALSE (Resolve (c.parent, c.nodeType, c.nodeStatus, c.nodeId).has_value ()) << c.what;
}

TEST_F (SectionDimensionPointsTest, ASectionElementWithoutItsParentOrSectionNamesNothing)
{
	const acstub::model::ElementData* shown = SectionElementOf (wall);
	ASSERT_NE (shown, nullptr);
	// A copy, so that its database and parent can be altered below without touching the project,
	// and so that it outlasts the edits made there.
	acstub::model::ElementData copy = *shown;
	API_Coord3D point {};
	// Parallel to the section line, a wall is not cut.
	Edit (wall, [] (API_Element& element) { element.wall.endC = { 0, 10 }; });
	EXPECT_FALSE (ResolveSectionElementPoint (acstub::model::TheSession ().project, copy, true, 0, 130, 0x100, 0, point));
	copy.database = APINULLGuid;
	EXPECT_FALSE (ResolveSectionElementPoint (acstub::model::TheSession ().project, copy, true, 0, 131, 0, 0, point));
	// The database is put back first, so that the removed parent is what makes the next call fail.
	copy.database = database;
	ASSERT_TRUE (acstub::RemoveElement (slab));
	copy.element.sectElem.parentGuid = slab;
	EXPECT_FALSE (ResolveSectionElementPoint (acstub::model::TheSession ().project, copy, true, 0, 130, 0x100, 0, point));
	// A model element itself is no section element.
	EXPECT_FALSE (ResolveSectionElementPoint (acstub::model::TheSession ().project,
											  *acstub::model::FindElement (acstub::model::TheSession ().project, beam), false, 0, 0, 0, 0x1003F2, point));
}

}
