// The stand-in's Drawings on layouts: where one can be placed, what it shows of its source as of
// its last update, and the undo of its placement.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIDrawings.hpp"
#include "ACAPI/APIErrors.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

class DrawingStandInTest : public ::testing::Test {
protected:
	// Builds a worksheet with one 2 x 1 m line, a navigator item that shows it, an empty layout
	// and a folder. The worksheet comes first because the item and the line both need its guid. No
	// window is opened, so a test that places a Drawing opens the layout itself.
	void SetUp () override
	{
		acstub::ResetStandIn ();
		acstub::SetModelChecks (true);
		worksheet = acstub::AddDatabase (APIWind_WorksheetID, "Stair Worksheet", "WS-01").databaseUnId.elemSetId;
		worksheetItem = acstub::AddNavigatorItem (
			acstub::MakeNavigatorItem (API_ProjectMap, API_WorksheetDrawingNavItem, "Stair Worksheet", worksheet, "WS-01"));
		AddLine (worksheet, { 0, 0 }, { 2, 1 });
		layout = acstub::AddDatabase (APIWind_LayoutID, "Sheet", "A.01").databaseUnId.elemSetId;
		folder = acstub::AddNavigatorItem (acstub::MakeNavigatorItem (API_PublicViewMap, API_FolderNavItem, "Views"));
	}
	void TearDown () override
	{
		// Taken before the reset, so that inconsistencies found during the test fail it.
		EXPECT_TRUE (acstub::TakeModelCheckFailures ().empty ());
		acstub::ResetStandIn ();
	}

	// Names the database to draw in, so it works whatever window is open. It also adds the line
	// directly and not as an undoable step.
	static void AddLine (const API_Guid& database, API_Coord from, API_Coord to)
	{
		API_Element line = acstub::MakeElement (API_LineID);
		line.line.begC = from;
		line.line.endC = to;
		acstub::AddElement (line, {}, database);
	}

	// At 1:2, placed by its top left corner at (1, 1), in one step on the current database.
	GSErrCode PlaceDrawing (const API_Guid& source, API_Guid& placed, bool cutWithFrame = false)
	{
		API_Element element {};
		element.header.type = API_ElemType (API_DrawingID);
		// A failure here returns before the guid is written, so the caller's variable stays unset.
		if (const GSErrCode err = ACAPI_Element_GetDefaults (&element, nullptr); err != NoError)
			return err;
		element.drawing.drawingGuid = source;
		element.drawing.ratio = 1.0;
		element.drawing.drawingScale = 2.0;
		// The position is the top left corner, so the box grows to the right and down from it. The
		// 2 x 1 m line at 1:2 is 1 x 0.5 on paper, which gives x from 1 to 2 and y from 0.5 to 1.
		element.drawing.pos = { 1, 1 };
		element.drawing.isCutWithFrame = cutWithFrame;
		const GSErrCode err = ACAPI_CallUndoableCommand ("Place", [&] { return ACAPI_Element_Create (&element, nullptr); });
		// Read after the call, because creation fills in the guid of the new element. It is copied
		// after a refusal too, so callers go by the returned error.
		placed = element.header.guid;
		return err;
	}

	static API_Element Read (const API_Guid& guid)
	{
		API_Element element {};
		element.header.guid = guid;
		EXPECT_EQ (ACAPI_Element_Get (&element), NoError);
		return element;
	}

	// Asks for the box by guid, whatever window is open: the tests call it with the worksheet in
	// front as well as the layout.
	static API_Box BoxOf (const API_Guid& drawing)
	{
		API_Box box {};
		EXPECT_EQ (ACAPI_Drawing_GetFullDrawingContentBox (drawing, &box), NoError);
		return box;
	}

	static void ExpectBox (const API_Box& box, const API_Box& expected)
	{
		EXPECT_DOUBLE_EQ (box.xMin, expected.xMin);
		EXPECT_DOUBLE_EQ (box.yMin, expected.yMin);
		EXPECT_DOUBLE_EQ (box.xMax, expected.xMax);
		EXPECT_DOUBLE_EQ (box.yMax, expected.yMax);
	}

	API_Guid worksheet;
	API_Guid worksheetItem;
	API_Guid layout;
	API_Guid folder;
};

TEST_F (DrawingStandInTest, ADrawingShowsItsSourceAsOfItsLastUpdate)
{
	ASSERT_TRUE (acstub::OpenDatabaseWindow (APIWind_NoneID, layout));
	API_Guid drawing;
	ASSERT_EQ (PlaceDrawing (worksheetItem, drawing), NoError);
	API_Element placed {};
	placed.header.guid = drawing;
	ASSERT_EQ (ACAPI_Element_Get (&placed), NoError);
	EXPECT_STREQ (placed.drawing.name, "WS-01 Stair Worksheet");
	// The line's box at half size, its top left corner on the position.
	ExpectBox (BoxOf (drawing), { 1, 0.5, 2, 1 });

	// Creation draws into the current database, so the worksheet has to be in front for the new
	// line to become part of the Drawing's source.
	ASSERT_TRUE (acstub::OpenDatabaseWindow (APIWind_NoneID, worksheet));
	API_Element longer = acstub::MakeElement (API_LineID);
	longer.line.endC = { 4, 1 };
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Draw", [&] { return ACAPI_Element_Create (&longer, nullptr); }), NoError);
	// The source is now 4 m wide, but the Drawing has not been updated and keeps its old box.
	ExpectBox (BoxOf (drawing), { 1, 0.5, 2, 1 });

	// One unknown guid refuses the whole list. The valid Drawing stands first in it, so the
	// unchanged box below shows that it was not updated on the way to the bad one.
	EXPECT_EQ (ACAPI_Drawing_Update_Drawings ({ drawing, APINULLGuid }), APIERR_BADID);
	ExpectBox (BoxOf (drawing), { 1, 0.5, 2, 1 });
	EXPECT_EQ (ACAPI_Drawing_Update_Drawings ({ drawing }), NoError);
	// The content is now 4 x 1 m, so 2 x 0.5 at 1:2. The top left corner stays at (1, 1), and the
	// box reaches x = 3.
	ExpectBox (BoxOf (drawing), { 1, 0.5, 3, 1 });

	// Saved and opened again, it still shows what it showed at its update.
	ASSERT_EQ (acstub::OpenProjectText (acstub::SaveProjectText ()), "");
	ExpectBox (BoxOf (drawing), { 1, 0.5, 3, 1 });
}

TEST_F (DrawingStandInTest, ADrawingGoesOnALayoutOnlyAndShowsAViewThatIsThere)
{
	API_Guid drawing;
	// The layout exists but has not been opened yet, so the current database is not one that takes
	// Drawings.
	EXPECT_EQ (PlaceDrawing (worksheetItem, drawing), APIERR_BADDATABASE);
	ASSERT_TRUE (acstub::OpenDatabaseWindow (APIWind_NoneID, layout));
	// A well-formed guid that belongs to no navigator item.
	EXPECT_EQ (PlaceDrawing (APIGuidFromString ("0BADF00D-0000-4000-8000-000000000001"), drawing), APIERR_BADID);
	// The folder does exist in the navigator, but it is no view that could be shown.
	EXPECT_EQ (PlaceDrawing (folder, drawing), APIERR_BADID);
	// Cut with its frame but given no frame.
	EXPECT_EQ (PlaceDrawing (worksheetItem, drawing, true), APIERR_BADPARS);
	// The one element is the worksheet's line from the set-up: none of the four refusals left a
	// Drawing behind.
	EXPECT_EQ (acstub::GetAllElementGuids ().size (), 1u);
}

TEST_F (DrawingStandInTest, AnUndonePlacementTakesTheDrawingsBoxAlong)
{
	ASSERT_TRUE (acstub::OpenDatabaseWindow (APIWind_NoneID, layout));
	API_Guid drawing;
	ASSERT_EQ (PlaceDrawing (worksheetItem, drawing), NoError);
	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	// The title is that of the step in PlaceDrawing, which shows that the placement itself was
	// undone and not some other step.
	EXPECT_EQ (title, "Place");
	API_Box box {};
	EXPECT_EQ (ACAPI_Drawing_GetFullDrawingContentBox (drawing, &box), APIERR_BADID);
}

TEST_F (DrawingStandInTest, TheBoxAndTheBoundsArePaperSizesThatFollowTheScale)
{
	ASSERT_TRUE (acstub::OpenDatabaseWindow (APIWind_NoneID, layout));
	API_Guid drawing;
	ASSERT_EQ (PlaceDrawing (worksheetItem, drawing), NoError);
	// The 2 x 1 m line: at 1:2 and 100 %, then at 1:4, then at 1:4 and 200 %.
	const struct {
		double scale;
		double ratio;
		API_Box box;
	} cases[] = { { 2.0, 1.0, { 1, 0.5, 2, 1 } }, { 4.0, 1.0, { 1, 0.75, 1.5, 1 } }, { 4.0, 2.0, { 1, 0.5, 2, 1 } } };
	// The cases run in turn on the same Drawing, each starting from the last one's result. At 1:4
	// the line is 0.5 x 0.25, so the box is 0.5 wide and its bottom rises to 0.75. A ratio of 2
	// doubles both sides, which brings back the box of the first case.
	for (const auto& c : cases) {
		// Read anew in each round, so the change starts from the stored element, and only the two
		// marked fields are set.
		API_Element element = Read (drawing);
		API_Element mask;
		ACAPI_ELEMENT_MASK_CLEAR (mask);
		element.drawing.drawingScale = c.scale;
		element.drawing.ratio = c.ratio;
		ACAPI_ELEMENT_MASK_SET (mask, API_DrawingType, drawingScale);
		ACAPI_ELEMENT_MASK_SET (mask, API_DrawingType, ratio);
		ASSERT_EQ (ACAPI_CallUndoableCommand ("Scale", [&] { return ACAPI_Element_Change (&element, &mask, nullptr, 0, true); }), NoError);
		ExpectBox (BoxOf (drawing), c.box);
		// The bounds in the element and the separately queried content box have to agree after
		// each change.
		ExpectBox (Read (drawing).drawing.bounds, c.box);
	}
}

TEST_F (DrawingStandInTest, ADrawingOfADeletedViewShowsItsSourceAsMissingAndCannotBeUpdated)
{
	API_NavigatorItem view = acstub::MakeNavigatorItem (API_PublicViewMap, API_WorksheetDrawingNavItem, "Stair view", worksheet, "WS-01");
	// The view points to the worksheet's own item. Deleting the view therefore leaves that item in
	// place, and the second Drawing, placed straight from it, keeps its source.
	view.sourceGuid = worksheetItem;
	const API_Guid viewItem = acstub::AddNavigatorItem (view, folder);
	ASSERT_TRUE (acstub::OpenDatabaseWindow (APIWind_NoneID, layout));
	API_Guid ofView;
	API_Guid ofWorksheet;
	ASSERT_EQ (PlaceDrawing (viewItem, ofView), NoError);
	ASSERT_EQ (PlaceDrawing (worksheetItem, ofWorksheet), NoError);

	const bool withSettings = true;
	ASSERT_EQ (ACAPI_Navigator_DeleteNavigatorView (&viewItem, &withSettings), NoError);
	// Only the link to the source is cleared. The Drawing stays on the layout and still shows its
	// last content, as the box below confirms.
	EXPECT_EQ (Read (ofView).drawing.drawingGuid, APINULLGuid);
	EXPECT_EQ (Read (ofWorksheet).drawing.drawingGuid, worksheetItem);
	ExpectBox (BoxOf (ofView), { 1, 0.5, 2, 1 });

	// Refused as a whole: the other Drawing is not updated either.
	ASSERT_TRUE (acstub::OpenDatabaseWindow (APIWind_NoneID, worksheet));
	AddLine (worksheet, { 0, 0 }, { 4, 1 });
	// The Drawing that could be updated comes first, so the refusal has to be settled before any
	// Drawing in the list is touched.
	EXPECT_EQ (ACAPI_Drawing_Update_Drawings ({ ofWorksheet, ofView }), APIERR_DELETED);
	ExpectBox (BoxOf (ofWorksheet), { 1, 0.5, 2, 1 });
	EXPECT_EQ (ACAPI_Drawing_Update_Drawings ({ ofWorksheet }), NoError);
	ExpectBox (BoxOf (ofWorksheet), { 1, 0.5, 3, 1 });
	ASSERT_TRUE (acstub::OpenDatabaseWindow (APIWind_NoneID, layout));
	ExpectBox (Read (ofWorksheet).drawing.bounds, { 1, 0.5, 3, 1 });
}

}
