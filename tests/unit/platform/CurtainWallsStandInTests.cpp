// The stand-in's placed curtain walls under change: segments that follow the reference line,
// height and base, a segment's grid laid out again from its own patterns, and the test switch
// that keeps one field of the next change.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIElementRelations.hpp"
#include "StandIn/ChangeOverrides.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

class CurtainWallsStandInTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		acstub::KeepFieldOnNextChange ("");
		acstub::CurtainWallSpec spec;
		spec.path = { { 0.0, 0.0 }, { 6.0, 0.0 }, { 6.0, 4.0 }, { 0.0, 4.0 } };
		spec.arcAngles = { 0.0, 0.0, 0.5 };
		spec.columns = 2;
		spec.rows = 1;
		parts = acstub::AddCurtainWall (spec);
		ASSERT_EQ (parts.segments.size (), 3u);
	}
	void TearDown () override
	{
		acstub::KeepFieldOnNextChange ("");
		acstub::ResetStandIn ();
	}

	API_Element Get (const API_Guid& guid)
	{
		API_Element element {};
		element.header.guid = guid;
		EXPECT_EQ (ACAPI_Element_Get (&element), NoError);
		return element;
	}

	// A new reference line (no arcs) with the record's mask as given.
	GSErrCode ChangeLine (const std::vector<API_Coord>& points, API_Element* wall = nullptr, const API_Element* mask = nullptr)
	{
		API_Element element = wall != nullptr ? *wall : Get (parts.curtainWall);
		API_ElementMemo memo {};
		memo.coords = reinterpret_cast<API_Coord**> (BMAllocateHandle (static_cast<GSSize> ((points.size () + 1) * sizeof (API_Coord)), ALLOCATE_CLEAR, 0));
		for (size_t i = 0; i < points.size (); ++i)
			(*memo.coords)[i + 1] = points[i];
		API_Element none {};
		const GSErrCode err = ACAPI_CallUndoableCommand ("Change", [&] {
			return ACAPI_Element_Change (&element, mask != nullptr ? mask : &none, &memo, APIMemoMask_Polygon, true);
		});
		ACAPI_DisposeElemMemoHdls (&memo);
		return err;
	}

	std::vector<API_CWFrameType> Frames ()
	{
		API_ElementMemo memo {};
		EXPECT_EQ (ACAPI_Element_GetMemo (parts.curtainWall, &memo, APIMemoMask_CWallFrames), NoError);
		const size_t count = memo.cWallFrames != nullptr ? BMGetPtrSize (reinterpret_cast<GSConstPtr> (memo.cWallFrames)) / sizeof (API_CWFrameType) : 0;
		std::vector<API_CWFrameType> frames (memo.cWallFrames, memo.cWallFrames + count);
		ACAPI_DisposeElemMemoHdls (&memo);
		return frames;
	}

	std::vector<API_CWPanelType> Panels ()
	{
		API_ElementMemo memo {};
		EXPECT_EQ (ACAPI_Element_GetMemo (parts.curtainWall, &memo, APIMemoMask_CWallPanels), NoError);
		const size_t count = memo.cWallPanels != nullptr ? BMGetPtrSize (reinterpret_cast<GSConstPtr> (memo.cWallPanels)) / sizeof (API_CWPanelType) : 0;
		std::vector<API_CWPanelType> panels (memo.cWallPanels, memo.cWallPanels + count);
		ACAPI_DisposeElemMemoHdls (&memo);
		return panels;
	}

	std::set<API_Guid> PartGuids ()
	{
		std::set<API_Guid> guids;
		for (const API_CWFrameType& frame : Frames ())
			guids.insert (frame.guid);
		for (const API_CWPanelType& panel : Panels ())
			guids.insert (panel.guid);
		return guids;
	}

	bool Exists (const API_Guid& guid)
	{
		API_Element element {};
		element.header.guid = guid;
		return ACAPI_Element_Get (&element) == NoError;
	}

	static API_Guid AddLabelOn (const API_Guid& panel)
	{
		API_Element label = acstub::MakeElement (API_LabelID);
		label.label.labelClass = APILblClass_Text;
		label.label.parent = panel;
		label.label.parentType = API_CurtainWallPanelID;
		label.label.begC = { 1.0, -1.0 };
		label.label.midC = { 2.0, -2.0 };
		label.label.endC = { 3.0, -2.0 };
		return acstub::AddElement (label);
	}

	acstub::CurtainWallParts parts;
};

TEST_F (CurtainWallsStandInTest, SegmentsFollowANewReferenceLineAndKeepTheirNumber)
{
	ASSERT_EQ (Get (parts.segments[2]).cwSegment.segmentType, APICWSeT_Arc);
	ASSERT_EQ (Frames ().size (), 19u);
	ASSERT_EQ (ChangeLine ({ { 0.0, -2.0 }, { 8.0, -2.0 }, { 8.0, 4.0 }, { 0.0, 4.0 } }), NoError);
	const API_CWSegmentType first = Get (parts.segments[0]).cwSegment;
	EXPECT_DOUBLE_EQ (first.begC.y, -2.0);
	EXPECT_DOUBLE_EQ (first.endC.x, 8.0);
	const API_CWSegmentType last = Get (parts.segments[2]).cwSegment;
	EXPECT_EQ (last.segmentType, APICWSeT_Straight);	// no arcs in the new line
	EXPECT_EQ (last.owner, parts.curtainWall);
	EXPECT_EQ (Get (parts.curtainWall).curtainWall.nSegments, 3u);

	// The frames stand on the new line, three 2.67 m columns on each 8 m leg. The first leg's start
	// frame keeps its place in the leg's grid and its height: it is the same frame, moved; the 3 m
	// division of the old 6 m leg has no place in the new grid and is gone.
	const std::vector<API_CWFrameType> frames = Frames ();
	EXPECT_EQ (frames.size (), 28u);
	for (const API_CWFrameType& frame : frames)
		EXPECT_TRUE (frame.begC.y == -2.0 || frame.begC.x == 8.0 || frame.begC.y == 4.0 || frame.begC.x == 0.0) << frame.begC.x << " " << frame.begC.y;
	const API_CWFrameType start = Get (parts.frames[0]).cwFrame;
	EXPECT_DOUBLE_EQ (start.begC.y, -2.0);
	EXPECT_DOUBLE_EQ (start.endC.z, 3.0);
	EXPECT_FALSE (Exists (parts.frames[1]));

	// A line of another number of points, or with a zero-length leg, is refused and changes nothing.
	EXPECT_EQ (ChangeLine ({ { 0.0, 0.0 }, { 8.0, 0.0 }, { 8.0, 4.0 } }), APIERR_BADPARS);
	EXPECT_EQ (ChangeLine ({ { 0.0, 0.0 }, { 8.0, 0.0 }, { 8.0, 0.0 }, { 0.0, 4.0 } }), APIERR_BADPARS);
	EXPECT_DOUBLE_EQ (Get (parts.segments[0]).cwSegment.begC.y, -2.0);
	EXPECT_EQ (Frames ().size (), 28u);
}

TEST_F (CurtainWallsStandInTest, AHeightOrBaseChangeLaysTheGridOutAgain)
{
	API_Element wall = Get (parts.curtainWall);
	API_Element mask {};
	ACAPI_ELEMENT_MASK_SET (mask, API_CurtainWallType, height);
	ACAPI_ELEMENT_MASK_SET (mask, API_CurtainWallType, storyRelLevel);
	wall.curtainWall.height = 6.0;
	wall.curtainWall.storyRelLevel = 0.5;
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Change", [&] { return ACAPI_Element_Change (&wall, &mask, nullptr, 0, true); }), NoError);
	const API_CWSegmentType segment = Get (parts.segments[1]).cwSegment;
	EXPECT_DOUBLE_EQ (segment.extrusion.z, 6.0);
	EXPECT_DOUBLE_EQ (segment.begC.z, 0.5);
	double height = 0.0;
	ASSERT_EQ (ACAPI_CurtainWall_GetCWHeight (parts.curtainWall, &height), NoError);
	EXPECT_DOUBLE_EQ (height, 6.0);
	// The row pattern was one 3 m row: best division now gives two of them. The lower row keeps its
	// place and size in each grid, so its panels stay the elements they were; the upper row is new.
	EXPECT_EQ (Get (parts.curtainWall).curtainWall.nPanels, 12u);
	std::set<API_Guid> panels;
	for (const API_CWPanelType& panel : Panels ())
		panels.insert (panel.guid);
	for (const API_Guid& panel : parts.panels)
		EXPECT_EQ (panels.count (panel), 1u);
	// The frames on the old top line are divisions now, the same frames.
	size_t divisionsAt3 = 0;
	for (const API_CWFrameType& frame : Frames ())
		if (frame.begC.z == 3.5 && frame.endC.z == 3.5 && frame.objectType == APICWFrObjectType_Division)
			divisionsAt3 += std::count (parts.frames.begin (), parts.frames.end (), frame.guid);
	EXPECT_EQ (divisionsAt3, 6u);
}

TEST_F (CurtainWallsStandInTest, ACellChangeKeepsEveryFrameAndPanelWithWhatHangsOnThem)
{
	const std::set<API_Guid> before = PartGuids ();
	ASSERT_EQ (before.size (), parts.frames.size () + parts.panels.size ());
	const API_Guid label = AddLabelOn (parts.panels[2]);
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Link", [&] { return ACAPI_ElementLink_Link (parts.panels[2], parts.frames[7], 3); }), NoError);

	API_Element segment = Get (parts.segments[1]);
	API_ElementMemo memo {};
	ASSERT_EQ (ACAPI_Element_GetMemo (parts.segments[1], &memo, APIMemoMask_CWallPatterns), NoError);
	ASSERT_NE (memo.cWallSegPatternCells, nullptr);
	memo.cWallSegPatternCells[0].panelClass = 2;
	memo.cWallSegPatternCells[0].rightPanelClass = 2;
	API_Element none {};
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Cells", [&] { return ACAPI_Element_Change (&segment, &none, &memo, APIMemoMask_CWallPatterns, true); }),
			   NoError);
	ACAPI_DisposeElemMemoHdls (&memo);

	EXPECT_EQ (PartGuids (), before);
	for (const API_Guid& guid : before)
		EXPECT_TRUE (Exists (guid));
	EXPECT_EQ (Get (label).label.parent, parts.panels[2]);
	GS::Array<API_Guid> links;
	ASSERT_EQ (ACAPI_ElementLink_GetLinks (parts.panels[2], &links), NoError);
	ASSERT_EQ (links.GetSize (), 1u);
	EXPECT_EQ (links[0], parts.frames[7]);
	// The panel records of the wall's list are those of the elements.
	for (const API_CWPanelType& panel : Panels ())
		EXPECT_EQ (Get (panel.guid).cwPanel.segmentID, panel.segmentID);

	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (PartGuids (), before);
	ASSERT_EQ (acstub::RedoLastStep (title), NoError);
	EXPECT_EQ (PartGuids (), before);
	EXPECT_EQ (Get (label).label.parent, parts.panels[2]);
}

TEST_F (CurtainWallsStandInTest, ASegmentsPatternChangeLaysOutOnlyThatSegment)
{
	const API_Guid label = AddLabelOn (parts.panels[2]);
	std::set<API_Guid> otherFrames;
	for (const API_CWFrameType& frame : Frames ())
		if (frame.segmentID != 1)
			otherFrames.insert (frame.guid);

	API_Element segment = Get (parts.segments[1]);
	API_ElementMemo memo {};
	ASSERT_EQ (ACAPI_Element_GetMemo (parts.segments[1], &memo, APIMemoMask_CWallPatterns), NoError);
	ASSERT_EQ (memo.cWallSegPrimaryPattern.nSizes, 1u);
	ASSERT_NE (memo.cWallSegPatternCells, nullptr);
	memo.cWallSegPrimaryPattern.sizes[0] = 1.0;	// four columns along the 4 m leg
	memo.cWallSegPrimaryPattern.logic = 0;
	API_Element none {};
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Change", [&] { return ACAPI_Element_Change (&segment, &none, &memo, APIMemoMask_CWallPatterns, true); }),
			   NoError);
	ACAPI_DisposeElemMemoHdls (&memo);

	size_t columnsOfSegment = 0;
	size_t kept = 0;
	for (const API_CWFrameType& frame : Frames ()) {
		if (frame.segmentID == 1 && frame.endRel.x == 0.0)
			++columnsOfSegment;
		kept += otherFrames.count (frame.guid);
	}
	EXPECT_EQ (columnsOfSegment, 4u);	// its corner frame and three divisions; the next segment's corner ends it
	EXPECT_EQ (kept, otherFrames.size ());
	EXPECT_EQ (Get (parts.curtainWall).curtainWall.nPanels, 8u);
	// Its 2 m panels have no place among the new 1 m ones: they go, with the label on one of them.
	EXPECT_FALSE (Exists (parts.panels[2]));
	EXPECT_FALSE (Exists (label));

	// The two patterns alone: no cells.
	ASSERT_EQ (ACAPI_Element_GetMemo (parts.segments[1], &memo, APIMemoMask_CWallSegPatterns), NoError);
	EXPECT_EQ (memo.cWallSegPrimaryPattern.sizes[0], 1.0);
	EXPECT_EQ (memo.cWallSegPatternCells, nullptr);
	ACAPI_DisposeElemMemoHdls (&memo);
}

TEST_F (CurtainWallsStandInTest, AWallSavedWithoutItsReferenceLineRunsAlongItsSegments)
{
	nlohmann::json project = nlohmann::json::parse (acstub::SaveProjectText ());
	for (nlohmann::json& entry : project["elements"])
		if (entry["type"] == "CurtainWall")
			entry["memo"].erase ("coords");
	ASSERT_EQ (acstub::OpenProjectText (project.dump ()), "");

	API_Element wall = Get (parts.curtainWall);
	API_Element mask {};
	ACAPI_ELEMENT_MASK_SET (mask, API_CurtainWallType, height);
	wall.curtainWall.height = 4.0;
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Change", [&] { return ACAPI_Element_Change (&wall, &mask, nullptr, 0, true); }), NoError);
	const API_CWSegmentType arc = Get (parts.segments[2]).cwSegment;
	EXPECT_EQ (arc.segmentType, APICWSeT_Arc);
	EXPECT_DOUBLE_EQ (arc.extrusion.z, 4.0);
	API_ElementMemo memo {};
	ASSERT_EQ (ACAPI_Element_GetMemo (parts.curtainWall, &memo, APIMemoMask_Polygon), NoError);
	ASSERT_NE (memo.coords, nullptr);
	EXPECT_EQ (BMGetHandleSize (reinterpret_cast<GSConstHandle> (memo.coords)) / GSSize (sizeof (API_Coord)), 5);
	EXPECT_DOUBLE_EQ ((*memo.coords)[4].y, 4.0);
	ASSERT_NE (memo.parcs, nullptr);
	EXPECT_NEAR ((*memo.parcs)[0].arcAngle, 0.5, 1e-9);
	ACAPI_DisposeElemMemoHdls (&memo);
}

TEST_F (CurtainWallsStandInTest, AKeptFieldStaysOnlyForTheNextChange)
{
	API_Element wall = Get (parts.curtainWall);
	API_Element mask {};
	ACAPI_ELEMENT_MASK_SET (mask, API_CurtainWallType, height);
	wall.curtainWall.height = 4.0;
	acstub::KeepFieldOnNextChange ("height");
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Change", [&] { return ACAPI_Element_Change (&wall, &mask, nullptr, 0, true); }), NoError);
	EXPECT_DOUBLE_EQ (Get (parts.curtainWall).curtainWall.height, 3.0);
	wall.curtainWall.height = 4.0;
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Change", [&] { return ACAPI_Element_Change (&wall, &mask, nullptr, 0, true); }), NoError);
	EXPECT_DOUBLE_EQ (Get (parts.curtainWall).curtainWall.height, 4.0);

	acstub::KeepFieldOnNextChange ("referenceLine");
	ASSERT_EQ (ChangeLine ({ { 0.0, -2.0 }, { 8.0, -2.0 }, { 8.0, 4.0 }, { 0.0, 4.0 } }), NoError);
	EXPECT_DOUBLE_EQ (Get (parts.segments[0]).cwSegment.begC.y, 0.0);
	EXPECT_TRUE (acstub::IsKeepableChangeField ("pattern"));
	EXPECT_FALSE (acstub::IsKeepableChangeField ("thickness"));
}

}
