// The stand-in's texts and labels: factors a new or rebuilt text gets, labels placed at their
// default position, element bounds, the fresh Text and Label tools and the sample's symbol favorite.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIFavorites.hpp"
#include "ACAPI/APILibraryParts.hpp"
#include "ACAPI/APIErrors.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include "UserEdits.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class TextLabelStandInTest : public ::testing::Test {
protected:
	void SetUp () override { acstub::ResetStandIn (); }
	void TearDown () override { acstub::ResetStandIn (); }

	static API_Element Read (const API_Guid& guid)
	{
		API_Element element {};
		element.header.guid = guid;
		EXPECT_EQ (ACAPI_Element_Get (&element), NoError);
		return element;
	}

	// Takes the element by value, so the caller's record stays as it was and can be changed and
	// created again. The new guid is read from the copy.
	static API_Guid Create (API_Element element)
	{
		EXPECT_EQ (InUserEditStep ([&] { return ACAPI_Element_Create (&element, nullptr); }), NoError);
		return element.header.guid;
	}

	// A wall 6 long on the x axis with its reference line in the centre: its middle is at (3, 0)
	// and it reaches 0.2 to either side. The label and bounds tests expect these numbers.
	static API_Guid AddWall ()
	{
		API_Element wall = acstub::MakeElement (API_WallID);
		wall.wall.begC = { 0, 0 };
		wall.wall.endC = { 6, 0 };
		wall.wall.thickness = 0.4;
		wall.wall.height = 3.0;
		wall.wall.referenceLineLocation = APIWallRefLine_Center;
		return acstub::AddElement (wall);
	}
};

TEST_F (TextLabelStandInTest, ANewOrRebuiltTextIsLaidOutAtFactorOne)
{
	API_Element text = acstub::GetToolDefault (API_ElemType (API_TextID));
	// Both factors differ from 1, so the checks below can tell a reset from a value taken over.
	text.text.widthFactor = 0.5;
	text.text.charSpaceFactor = 2.0;
	const API_Guid guid = Create (text);
	EXPECT_DOUBLE_EQ (Read (guid).text.widthFactor, 1.0);
	EXPECT_DOUBLE_EQ (Read (guid).text.charSpaceFactor, 1.0);

	// A record change keeps the factors it sets; a content change lays the text out again.
	API_Element mask;
	ACAPI_ELEMENT_MASK_CLEAR (mask);
	API_Element changed = Read (guid);
	changed.text.widthFactor = 0.7;
	// Only the width factor is marked, so this is a change of the record without any content.
	ACAPI_ELEMENT_MASK_SET (mask, API_TextType, widthFactor);
	ASSERT_EQ (InUserEditStep ([&] { return ACAPI_Element_Change (&changed, &mask, nullptr, 0, true); }), NoError);
	EXPECT_DOUBLE_EQ (Read (guid).text.widthFactor, 0.7);

	API_ElementMemo memo {};
	memo.textContent = new GS::UniString ("New");
	API_Element again = Read (guid);
	// The mask still marks the width factor and the record still holds 0.7. The new content wins
	// all the same, and the factor goes back to 1.
	ASSERT_EQ (InUserEditStep ([&] { return ACAPI_Element_Change (&again, &mask, &memo, APIMemoMask_TextContent, true); }), NoError);
	ACAPI_DisposeElemMemoHdls (&memo);
	EXPECT_DOUBLE_EQ (Read (guid).text.widthFactor, 1.0);
}

TEST_F (TextLabelStandInTest, ALabelAtItsDefaultPositionHangsFromItsParent)
{
	const API_Guid wall = AddWall ();
	API_Element label = acstub::GetToolDefault (API_ElemType (API_LabelID));
	EXPECT_EQ (label.label.labelClass, APILblClass_Text);
	label.label.parent = wall;
	label.label.parentType = API_WallID;
	// Far away from the wall on purpose: with the default position requested, this point has to be
	// ignored.
	label.label.begC = { 50, 50 };
	label.label.createAtDefaultPosition = true;
	const API_LabelType placed = Read (Create (label)).label;
	// The leader starts at the middle of the wall, halfway along its 6 units, and from there goes
	// up and to the right.
	EXPECT_NEAR (placed.begC.x, 3.0, 1e-9);
	EXPECT_NEAR (placed.begC.y, 0.0, 1e-9);
	EXPECT_GT (placed.midC.x, placed.begC.x);
	EXPECT_GT (placed.midC.y, placed.begC.y);
	EXPECT_GT (placed.endC.x, placed.midC.x);

	// Placed by hand, the leader stays where it was put.
	label.label.createAtDefaultPosition = false;
	// The record still has its start at (50, 50), because Create worked on a copy. Only the other
	// two leader points need values.
	label.label.midC = { 51, 52 };
	label.label.endC = { 53, 52 };
	const API_LabelType kept = Read (Create (label)).label;
	EXPECT_DOUBLE_EQ (kept.begC.x, 50.0);
	EXPECT_DOUBLE_EQ (kept.endC.x, 53.0);
}

// The label record's text location is where its text stands, as Archicad keeps it, on creation
// and on every change of the leader.
TEST_F (TextLabelStandInTest, ATextLabelsTextLocationFollowsItsLeader)
{
	API_Element label = acstub::GetToolDefault (API_ElemType (API_LabelID));
	label.label.createAtDefaultPosition = false;
	label.label.begC = { 5, 0 };
	label.label.midC = { 5.5, -0.5 };
	label.label.endC = { 6.5, -0.5 };
	// Deliberately not the leader's end, so a stored location of (6.5, -0.5) can only have been
	// derived.
	label.label.u.loc = { 0, 0 };
	API_ElementMemo content {};
	content.textContent = new GS::UniString ("W-001");
	// Calls the API directly because the label needs a content memo, which Create does not pass.
	ASSERT_EQ (InUserEditStep ([&] { return ACAPI_Element_Create (&label, &content); }), NoError);
	ACAPI_DisposeElemMemoHdls (&content);
	const API_Guid guid = label.header.guid;
	EXPECT_DOUBLE_EQ (Read (guid).label.u.loc.x, 6.5);
	EXPECT_DOUBLE_EQ (Read (guid).label.u.loc.y, -0.5);

	API_Element mask;
	ACAPI_ELEMENT_MASK_CLEAR (mask);
	API_Element changed = Read (guid);
	changed.label.endC = { 8, 1 };
	// Only the end point is marked; the text location has to move with it although the change does
	// not name it.
	ACAPI_ELEMENT_MASK_SET (mask, API_LabelType, endC);
	ASSERT_EQ (InUserEditStep ([&] { return ACAPI_Element_Change (&changed, &mask, nullptr, 0, true); }), NoError);
	EXPECT_DOUBLE_EQ (Read (guid).label.u.loc.x, 8.0);

	// Without a leader the text stands at the point the label is placed at.
	changed = Read (guid);
	changed.label.hasLeaderLine = false;
	ACAPI_ELEMENT_MASK_CLEAR (mask);
	ACAPI_ELEMENT_MASK_SET (mask, API_LabelType, hasLeaderLine);
	ASSERT_EQ (InUserEditStep ([&] { return ACAPI_Element_Change (&changed, &mask, nullptr, 0, true); }), NoError);
	// The location falls back to the start point (5, 0), although the record still has an end
	// point at (8, 1).
	EXPECT_DOUBLE_EQ (Read (guid).label.u.loc.x, 5.0);
	EXPECT_DOUBLE_EQ (Read (guid).label.u.loc.y, 0.0);
}

TEST_F (TextLabelStandInTest, StoryNameAutotextsReadAsTheTextsStory)
{
	acstub::SetStory (1, 3.0, "Attic");
	// Placed on story 1, the one named above; the placeholder takes its name from the element's
	// own story.
	API_Element text = acstub::MakeElement (API_TextID, 1);
	acstub::ElementMemoData data;
	const GS::UniString stored ("<STORYNAME>: <STORYNAME>");
	data.textContent = stored;
	// Each placeholder is 11 characters long, so with ": " between them the text has 24 and its
	// line ends at 23. The first run covers the first placeholder and is protected by its effect
	// bits; the second run holds the rest without them.
	data.paragraphs = std::vector<acstub::ParagraphData> { { 0, 24, APIJust_Left, { { 0, 11, 1, 0, 1, 0x200, 2.5 }, { 11, 13, 1, 0, 1, 0, 2.5 } }, { 23 } } };
	const API_Guid guid = acstub::AddElement (text, data);

	// Reads anew on each call, so the same text can be compared before and after the flag changes.
	const auto content = [&] {
		API_ElementMemo memo {};
		EXPECT_EQ (ACAPI_Element_GetMemo (guid, &memo, APIMemoMask_TextContent), NoError);
		// Copied out before the memo and its string are freed.
		const GS::UniString read = memo.textContent != nullptr ? *memo.textContent : GS::UniString ();
		ACAPI_DisposeElemMemoHdls (&memo);
		return read;
	};
	// Only the placeholder inside the protected run is an autotext.
	EXPECT_EQ (content (), GS::UniString ("Attic: <STORYNAME>"));
	// With the flag off the text comes back as stored, which shows that reading it did not
	// overwrite the placeholder.
	acstub::SetAutoTextFlag (false);
	EXPECT_EQ (content (), stored);
}

TEST_F (TextLabelStandInTest, BoundsAreTheBoxOfTheGeometry)
{
	const API_Guid wall = AddWall ();
	API_Elem_Head head {};
	head.guid = wall;
	API_Box3D box {};
	ASSERT_EQ (ACAPI_Element_CalcBounds (&head, &box), NoError);
	EXPECT_NEAR (box.xMin, 0.0, 1e-9);
	EXPECT_NEAR (box.xMax, 6.0, 1e-9);
	EXPECT_NEAR (box.yMin, -0.2, 1e-9);
	EXPECT_NEAR (box.yMax, 0.2, 1e-9);
	// Only the difference is checked, so the test does not depend on the height at which the wall
	// stands.
	EXPECT_NEAR (box.zMax - box.zMin, 3.0, 1e-9);

	API_Element text = acstub::MakeElement (API_TextID);
	text.text.loc = { 2, 5 };
	head.guid = acstub::AddElement (text);
	ASSERT_EQ (ACAPI_Element_CalcBounds (&head, &box), NoError);
	// The text's location is the upper left corner of its box. The other two sides depend on the
	// text's size and are not checked.
	EXPECT_DOUBLE_EQ (box.xMin, 2.0);
	EXPECT_DOUBLE_EQ (box.yMax, 5.0);

	// Well formed but belonging to no element, so the lookup fails and not the parsing of the
	// guid.
	head.guid = APIGuidFromString ("0badf00d-0000-4000-8000-000000000001");
	EXPECT_EQ (ACAPI_Element_CalcBounds (&head, &box), APIERR_BADID);
	EXPECT_EQ (ACAPI_Element_CalcBounds (nullptr, &box), APIERR_BADPARS);
}

TEST_F (TextLabelStandInTest, TheSampleRoomTagIsASymbolLabelWithADictionaryParameter)
{
	// The call answers with an error message; an empty one means success.
	ASSERT_EQ (acstub::OpenSampleProject (), "");
	API_Favorite favorite;
	favorite.name = "Room Tag";
	// The memo is optional in a favorite. An empty one is put in to ask for the memo data, and the
	// parameters below are read from it.
	favorite.memo = API_ElementMemo {};
	ASSERT_EQ (ACAPI_Favorite_Get (&favorite), NoError);
	EXPECT_EQ (favorite.element.label.labelClass, APILblClass_Symbol);
	API_ElementMemo& memo = favorite.memo.Get ();
	// The parameter list has no count field, so the number follows from the size of the handle.
	const USize count = static_cast<USize> (BMGetHandleSize (reinterpret_cast<GSConstHandle> (memo.params)) / sizeof (API_AddParType));
	const API_AddParType* params = memo.params != nullptr ? *memo.params : nullptr;
	EXPECT_TRUE (std::any_of (params, params + count, [] (const API_AddParType& param) { return param.typeID == APIParT_Dictionary; }));
	ACAPI_DisposeElemMemoHdls (&memo);

	API_LibPart part {};
	// The label names its symbol by library index, which leads to the part and its type.
	part.index = favorite.element.label.libInd;
	ASSERT_EQ (ACAPI_LibraryPart_Get (&part), NoError);
	EXPECT_EQ (part.typeID, APILib_LabelID);
	// The location is allocated by the query and belongs to the caller.
	delete part.location;
}

}
