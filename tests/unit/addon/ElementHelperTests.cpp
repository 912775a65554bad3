// Element type names, the story map and the element helpers.
#include "Converters/ElementHelpers.hpp"
#include "Converters/ElementTypes.hpp"
#include "Converters/Stories.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "GSRoot/ObjectStateJSON.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

TEST (ElementHelperTypeNames, IdsAndNamesBothWays)
{
	struct Case { Int32 id; const char* name; };
	const Case named[] = {
		{ 1, "Wall" }, { 2, "Column" }, { 20, "PolyLine" }, { 29, "SectElem" }, { 36, "Hotlink" }, { 47, "Stair" },
		{ 62, "RailingPattern" }, { 69, "RailingEndFinish" }, { 70, "BeamSegment" }, { 71, "ColumnSegment" }, { 72, "Opening" },
	};
	for (const Case& c : named) {
		EXPECT_EQ (GetElementTypeNonLocalizedName (static_cast<API_ElemTypeID> (c.id)).ToUTF8 (), c.name) << c.id;
		EXPECT_EQ (GetElementTypeFromNonLocalizedName (c.name), c.id) << c.name;
	}
	// 0 and 73 lie just outside the valid range of 1 to 72.
	for (Int32 id : { 0, 73, -1, 1000 })
		EXPECT_EQ (GetElementTypeNonLocalizedName (static_cast<API_ElemTypeID> (id)).ToUTF8 (), "Unknown") << id;
	// Lookup is exact in case and blanks. "Unknown" is what an invalid id is called, yet it leads
	// back to the zombie type and not to that id.
	for (const char* name : { "wall", "Unknown", "", "Wall ", "WALL", "Zombie" })
		EXPECT_EQ (GetElementTypeFromNonLocalizedName (name), API_ZombieElemID) << '"' << name << '"';
}

TEST (ElementHelperTypeNames, EveryIdRoundTrips)
{
	std::set<std::string> names;
	for (Int32 id = 1; id <= 72; ++id) {
		const GS::UniString name = GetElementTypeNonLocalizedName (static_cast<API_ElemTypeID> (id));
		EXPECT_NE (name.ToUTF8 (), "Unknown") << id;
		EXPECT_EQ (GetElementTypeFromNonLocalizedName (name), id) << name.ToUTF8 ();
		names.insert (name.ToUTF8 ());
	}
	// Two ids sharing a name would leave fewer than 72 entries in the set.
	EXPECT_EQ (names.size (), 72u);
}

namespace {

const StoryMap TwoStories = { { 0, { 0, 0.0 } }, { 1, { 1, 3.0 } } };

// EXPECT_TRUE is used because gtest's ASSERT macros need a function returning void; after a parse
// failure the test goes on with whatever state there is.
GS::ObjectState Parse (const char* json)
{
	GS::ObjectState state;
	EXPECT_TRUE (GS::ObjectStateFromJSON (json, state)) << json;
	return state;
}

}

TEST (ElementHelperStoryMap, FloorIndexAndOffsetOfHeights)
{
	// Index order decides the walk: story 2 lies below story 1 here.
	const StoryMap unordered = { { 0, { 0, 0.0 } }, { 1, { 1, 5.0 } }, { 2, { 2, 2.0 } } };
	const StoryMap belowZero = { { -1, { -1, -3.0 } }, { 0, { 0, 0.0 } } };
	struct Case { const StoryMap& stories; double z; short index; double offset; };
	const StoryMap none;
	// The walk takes stories in index order and stops at the first one above z. In the unordered
	// map, 3.0 stops at story 1 (5.0), so story 2 at 2.0 is not reached and story 0 is answered. A
	// height equal to a level belongs to that story, one below all levels gets the first story
	// with a negative offset, and an empty map answers story 0 with z itself.
	const Case cases[] = {
		{ TwoStories, 4.5, 1, 1.5 },
		{ TwoStories, -2.0, 0, -2.0 },
		{ TwoStories, 3.0, 1, 0.0 },
		{ TwoStories, 2.999, 0, 2.999 },
		{ none, 7.25, 0, 7.25 },
		{ unordered, 3.0, 0, 3.0 },
		{ unordered, 6.0, 2, 4.0 },
		{ belowZero, -1.0, -1, 2.0 },
		{ belowZero, -4.0, -1, -1.0 },
	};
	for (const Case& c : cases) {
		const auto [index, offset] = GetFloorIndexAndOffset (c.z, c.stories);
		EXPECT_EQ (index, c.index) << "z " << c.z;
		EXPECT_DOUBLE_EQ (offset, c.offset) << "z " << c.z;
	}
}

TEST (ElementHelperStoryMap, HeightOfStoryAndOffset)
{
	EXPECT_DOUBLE_EQ (GetZPos (1, 0.5, TwoStories), 3.5);
	EXPECT_DOUBLE_EQ (GetZPos (0, -1.0, TwoStories), -1.0);
	// A story that is not in the map counts as level 0, so the offset comes back unchanged.
	EXPECT_DOUBLE_EQ (GetZPos (5, 0.5, TwoStories), 0.5);
	EXPECT_DOUBLE_EQ (GetZPos (0, 0.5, StoryMap {}), 0.5);
}

TEST (ElementHelperStoryMap, ResolveNamedOrDerivedStory)
{
	struct Case { const char* item; double z; short index; double offset; bool valid; };
	// A usable index fixes the story and the offset is z less its level: 4.5 on story 1 is 1.5, on
	// story 0 it is 4.5. Without one, the story is derived from z. A whole number written as 1.0
	// is accepted, while 1.5 and the text "1" are not.
	const Case cases[] = {
		{ R"({"floorIndex": 1})", 4.5, 1, 1.5, true },
		{ R"({"floorIndex": 0})", 4.5, 0, 4.5, true },
		{ R"({"floorIndex": 7})", 4.5, 7, 4.5, true },			// no such story: kept, z unchanged
		{ R"({"floorIndex": -32768})", 1.0, -32768, 1.0, true },
		{ R"({"floorIndex": 1.0})", 3.5, 1, 0.5, true },
		{ R"({})", 4.5, 1, 1.5, true },
		// Not a story index: never wrapped (65537 would read as story 1), read as absent.
		{ R"({"floorIndex": 65537})", 1.0, 0, 1.0, false },
		{ R"({"floorIndex": 32768})", 4.5, 1, 1.5, false },
		{ R"({"floorIndex": -32769})", 4.5, 1, 1.5, false },
		{ R"({"floorIndex": 1.5})", 4.5, 1, 1.5, false },
		{ R"({"floorIndex": "1"})", 1.0, 0, 1.0, false },
	};
	for (const Case& c : cases) {
		const GS::ObjectState item = Parse (c.item);
		const auto [index, offset] = ResolveFloorIndexAndOffset (item, "floorIndex", c.z, TwoStories);
		EXPECT_EQ (index, c.index) << c.item;
		EXPECT_DOUBLE_EQ (offset, c.offset) << c.item;
		// The resolved pair looks the same for a rejected index and an absent one, so this
		// separate check is what tells them apart; an absent field is valid.
		EXPECT_EQ (IsStoryIndexFieldValid (item, "floorIndex"), c.valid) << c.item;
	}
}

TEST (ElementHelperHotlinkTransformation, RoundTrips)
{
	const double pi = std::acos (-1.0);
	struct Case { API_Coord3D origin; double angle; bool mirrored; double expectedAngle; };
	// The angle has to come back the same with and without mirroring, so the flip must be
	// recognised and taken out before the angle is read from the matrix.
	const Case cases[] = {
		{ { 0.0, 0.0, 0.0 }, 0.0, false, 0.0 },
		{ { 1.5, -2.0, 3.25 }, 0.75, false, 0.75 },
		{ { 1.5, -2.0, 3.25 }, 0.75, true, 0.75 },
		{ { -4.0, 8.0, -1.0 }, -2.5, true, -2.5 },
		{ { 0.0, 0.0, 0.0 }, 1.5 * pi, false, -0.5 * pi },	// normalised to atan2's range
		{ { 0.0, 0.0, 0.0 }, 2.0 * pi + 0.25, true, 0.25 },
	};
	for (const Case& c : cases) {
		const API_Tranmat transformation = CreateHotlinkTransformation (c.origin, c.angle, c.mirrored);
		API_Coord3D origin {};
		// The outputs start with values that no case expects, so an output left unwritten fails.
		double angle = 99.0;
		bool mirrored = !c.mirrored;
		DecomposeHotlinkTransformation (transformation, origin, angle, mirrored);
		EXPECT_DOUBLE_EQ (origin.x, c.origin.x);
		EXPECT_DOUBLE_EQ (origin.y, c.origin.y);
		EXPECT_DOUBLE_EQ (origin.z, c.origin.z);
		// The angle passes through sine, cosine and an inverse, so it gets a wider tolerance than
		// the origin.
		EXPECT_NEAR (angle, c.expectedAngle, 1e-12) << c.angle;
		EXPECT_EQ (mirrored, c.mirrored) << c.angle;
	}
}

TEST (ElementHelperHotlinkTransformation, MatrixLayout)
{
	// Mirroring flips only the first column.
	const API_Tranmat plain = CreateHotlinkTransformation ({ 1.0, 2.0, 3.0 }, 0.0, false);
	const API_Tranmat mirrored = CreateHotlinkTransformation ({ 1.0, 2.0, 3.0 }, 0.0, true);
	// Three rows of four, with the translation last in each row at indices 3, 7 and 11.
	const double expected[12] = { 1.0, 0.0, 0.0, 1.0,
								  0.0, 1.0, 0.0, 2.0,
								  0.0, 0.0, 1.0, 3.0 };
	for (int i = 0; i < 12; ++i) {
		EXPECT_DOUBLE_EQ (plain.tmx[i], expected[i]) << i;
		// i % 4 == 0 picks indices 0, 4 and 8, the first column. Negating its zeros gives -0.0,
		// which EXPECT_DOUBLE_EQ accepts as 0.0.
		EXPECT_DOUBLE_EQ (mirrored.tmx[i], i % 4 == 0 ? -expected[i] : expected[i]) << i;
	}

	// A quarter turn maps the x axis onto y: column 1 reads (0, 1), column 2 (-1, 0).
	const API_Tranmat quarter = CreateHotlinkTransformation ({ 0.0, 0.0, 0.0 }, std::acos (-1.0) / 2.0, false);
	// acos (-1.0) / 2.0 is not exactly a quarter turn, so the cosine is a tiny nonzero value and
	// needs an absolute tolerance.
	EXPECT_NEAR (quarter.tmx[0], 0.0, 1e-15);
	EXPECT_NEAR (quarter.tmx[4], 1.0, 1e-15);
	EXPECT_NEAR (quarter.tmx[1], -1.0, 1e-15);
	EXPECT_NEAR (quarter.tmx[5], 0.0, 1e-15);
	EXPECT_DOUBLE_EQ (quarter.tmx[10], 1.0);
}

namespace {

class ElementHelperTest : public ::testing::Test {
protected:
	void SetUp () override { acstub::ResetStandIn (); }
	void TearDown () override { acstub::ResetStandIn (); }
};

std::string Text (const API_Guid& guid)
{
	return APIGuidToString (guid).ToUTF8 ();
}

// Flattens the map into comparable pairs in ascending index order and checks on the way that each
// key agrees with the index stored in its story.
std::vector<std::pair<short, double>> Entries (const StoryMap& stories)
{
	std::vector<std::pair<short, double>> entries;
	for (const auto& [key, story] : stories) {
		EXPECT_EQ (key, story.index);
		entries.emplace_back (story.index, story.level);
	}
	return entries;
}

}

TEST_F (ElementHelperTest, StoriesOfTheProject)
{
	using Entries_ = std::vector<std::pair<short, double>>;
	// A freshly reset project already has these two stories; the steps below build on them.
	EXPECT_EQ (Entries (GetStories ()), (Entries_ { { 0, 0.0 }, { 1, 3.0 } }));

	acstub::SetStory (-1, -2.5, "Basement");
	acstub::SetStory (2, 6.0, "Roof");
	// GetStories receives the story records in a handle. The count is taken before the call so
	// that a handle left behind shows up, also after the failure further down.
	const Int64 handlesBefore = acstub::LiveHandleCount ();
	EXPECT_EQ (Entries (GetStories ()), (Entries_ { { -1, -2.5 }, { 0, 0.0 }, { 1, 3.0 }, { 2, 6.0 } }));
	EXPECT_EQ (acstub::LiveHandleCount (), handlesBefore);

	// A gap in the indices: the settings name stories 0 to 5, the handle holds four records.
	acstub::SetStory (5, 15.0, "Tower");
	// Taking last minus first plus one as the record count would give 6 here and run past the four
	// records.
	acstub::RemoveStory (-1);
	EXPECT_EQ (Entries (GetStories ()), (Entries_ { { 0, 0.0 }, { 1, 3.0 }, { 2, 6.0 }, { 5, 15.0 } }));
	EXPECT_EQ (acstub::LiveHandleCount (), handlesBefore);

	acstub::InjectFault ("ACAPI_ProjectSetting_GetStorySettings", APIERR_GENERAL);
	// A failed settings call answers an empty map, which callers cannot tell from a project
	// without stories.
	EXPECT_TRUE (GetStories ().empty ());
	EXPECT_EQ (acstub::LiveHandleCount (), handlesBefore);

	acstub::ClearProject ();
	EXPECT_TRUE (GetStories ().empty ());
}

TEST_F (ElementHelperTest, HeadersAndExistence)
{
	const API_Guid wall = acstub::AddWall ({ 0.0, 0.0 }, { 5.0, 0.0 }, 0.3, 3.0, 1);
	const API_Guid unknown = APIGuidFromString ("0badf00d-0000-4000-8000-000000000002");

	API_Elem_Head header {};
	// The preset 9 proves that the 1 read below comes from the stored wall.
	header.floorInd = 9;
	ASSERT_TRUE (LoadElementHeaderByGuid (wall, header));
	EXPECT_EQ (Text (header.guid), Text (wall));
	EXPECT_EQ (header.type.typeID, API_WallID);
	EXPECT_EQ (header.floorInd, 1);
	EXPECT_FALSE (LoadElementHeaderByGuid (unknown, header));
	EXPECT_FALSE (LoadElementHeaderByGuid (APINULLGuid, header));

	// Existence means that the guid is found and the type matches. The zombie type is no wildcard:
	// it fails for the wall, and also for the null guid.
	struct Case { API_Guid guid; API_ElemTypeID type; bool exists; };
	const Case cases[] = {
		{ wall, API_WallID, true },
		{ wall, API_ColumnID, false },
		{ wall, API_ZombieElemID, false },
		{ unknown, API_WallID, false },
		{ APINULLGuid, API_ZombieElemID, false },
	};
	for (const Case& c : cases)
		EXPECT_EQ (DoesElementExist (c.guid, c.type), c.exists) << Text (c.guid) << " " << c.type;

	acstub::InjectFault ("ACAPI_Element_GetHeader", APIERR_GENERAL);
	// Any failed header read counts as absence, so false does not prove that the element is gone.
	EXPECT_FALSE (DoesElementExist (wall, API_WallID));
}

TEST_F (ElementHelperTest, ParentOfSectionElement)
{
	const API_Guid wall = acstub::AddWall ({ 0.0, 0.0 }, { 5.0, 0.0 }, 0.3, 3.0);
	API_WindowInfo section = acstub::AddDatabase (APIWind_SectionID, "Section A", "A");
	const API_Guid sectionDb = section.databaseUnId.elemSetId;

	API_Element sectElem = acstub::MakeElement (API_SectElemID);
	sectElem.sectElem.parentGuid = wall;
	sectElem.sectElem.parentType = API_WallID;
	// The third argument stores the element in the section's database instead of the default one.
	const API_Guid shown = acstub::AddElement (sectElem, {}, sectionDb);

	// The section element is readable only from its own database.
	ASSERT_EQ (ACAPI_Database_ChangeCurrentDatabase (&section), NoError);
	EXPECT_EQ (Text (GetParentElemOfSectElem (shown)), Text (wall));

	const API_Guid unknown = APIGuidFromString ("0badf00d-0000-4000-8000-000000000003");
	// Whatever cannot be read as a section element answers its own guid, so callers always get a
	// guid back and must not take it as proof of a parent.
	for (const API_Guid& guid : { wall, unknown, APINULLGuid })
		EXPECT_EQ (Text (GetParentElemOfSectElem (guid)), Text (guid));

	acstub::InjectFault ("ACAPI_Element_Get", APIERR_BADID);
	EXPECT_EQ (Text (GetParentElemOfSectElem (shown)), Text (shown));
}

TEST_F (ElementHelperTest, AnchorPointNames)
{
	struct Case { const char* name; short anchor; };
	// Anchors count row by row from the top left, 0 to 8, with the centre at 4. Unknown names also
	// answer 4, so the result does not reveal a misspelt name.
	const Case cases[] = {
		{ "TopLeft", 0 }, { "MiddleRight", 5 }, { "BottomRight", 8 }, { "Center", 4 },
		{ "center", 4 }, { "", 4 }, { "Left", 4 },
	};
	for (const Case& c : cases)
		EXPECT_EQ (ParseAnchorPointString (c.name), c.anchor) << '"' << c.name << '"';
}

TEST_F (ElementHelperTest, AttributeHeadFromGuid)
{
	const API_Guid surfaceGuid = APIGuidFromString ("5afe0000-0000-4000-8000-00000000000a");
	const API_AttributeIndex surface = acstub::AddAttribute (API_MaterialID, "Test Surface", nullptr, 0, surfaceGuid);

	const API_Attr_Head found = GetAttributeHeadFromGuid (surfaceGuid);
	EXPECT_EQ (found.typeID, API_MaterialID);
	EXPECT_EQ (found.index, surface);
	EXPECT_EQ (Text (found.guid), Text (surfaceGuid));

	for (const API_Guid& guid : { APIGuidFromString ("0badf00d-0000-4000-8000-000000000004"), APINULLGuid }) {
		// A failed lookup is marked by the zombie type together with index -1; the head is
		// returned by value without an error code.
		const API_Attr_Head missing = GetAttributeHeadFromGuid (guid);
		EXPECT_EQ (missing.typeID, API_ZombieAttrID);
		EXPECT_EQ (missing.index, API_AttributeIndex (-1));
	}
}

TEST_F (ElementHelperTest, ChangeElementIdSetsOnlyTheInfoString)
{
	const API_Guid slab = acstub::AddSlab ({ { { 0.0, 0.0 }, { 4.0, 0.0 }, { 4.0, 3.0 } } }, 0.2, 0.0);
	acstub::ElementMemoData before;
	API_Element element {};
	ASSERT_TRUE (acstub::GetStoredElement (slab, element, &before));

	// Starting from an error makes the check below fail if the command body does not run.
	GSErrCode result = APIERR_GENERAL;
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Set ID", [&] () { result = ChangeElementId (slab, "SL-01 Ground"); return result; }), NoError);
	EXPECT_EQ (result, NoError);

	acstub::ElementMemoData after;
	ASSERT_TRUE (acstub::GetStoredElement (slab, element, &after));
	ASSERT_TRUE (after.elemInfoString.has_value ());
	EXPECT_EQ (after.elemInfoString->ToUTF8 (), "SL-01 Ground");
	ASSERT_TRUE (after.coords.has_value () && before.coords.has_value ());
	// The outline must survive the ID change; the comparison covers the number of coordinates, not
	// their positions.
	EXPECT_EQ (after.coords->size (), before.coords->size ());
}

TEST_F (ElementHelperTest, ChangeElementIdPassesArchicadsErrorOn)
{
	const API_Guid wall = acstub::AddWall ({ 0.0, 0.0 }, { 5.0, 0.0 }, 0.3, 3.0);
	const API_Guid unknown = APIGuidFromString ("0badf00d-0000-4000-8000-000000000005");

	struct Case { const char* label; API_Guid guid; GSErrCode injected; bool inStep; GSErrCode expected; };
	const Case cases[] = {
		{ "unknown element", unknown, NoError, true, APIERR_BADID },
		{ "refused change", wall, APIERR_NOACCESSRIGHT, true, APIERR_NOACCESSRIGHT },
		{ "outside an undoable step", wall, NoError, false, APIERR_NEEDSUNDOSCOPE },
	};
	for (const Case& c : cases) {
		if (c.injected != NoError)
			acstub::InjectFault ("ACAPI_Element_ChangeMemo", c.injected);
		GSErrCode result = NoError;
		// The lambda returns NoError whatever happens, and the helper's own code is carried out
		// through result. So the expected error is that of ChangeElementId, not of the surrounding
		// command.
		if (c.inStep)
			ACAPI_CallUndoableCommand ("Set ID", [&] () { result = ChangeElementId (c.guid, "W-01"); return NoError; });
		else
			result = ChangeElementId (c.guid, "W-01");
		EXPECT_EQ (result, c.expected) << c.label;
		// An injected fault must not reach the next case, which uses the same wall without one.
		acstub::ClearFaults ();
	}

	acstub::ElementMemoData memo;
	API_Element element {};
	ASSERT_TRUE (acstub::GetStoredElement (wall, element, &memo));
	// An element may have no info string at all, so the text is looked at only when there is one.
	// Either way, W-01 must not have been stored by the refused attempts.
	EXPECT_FALSE (memo.elemInfoString.has_value () && memo.elemInfoString->ToUTF8 () == "W-01");
}
