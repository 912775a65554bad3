// The stand-in's curtain walls: the builder's parts, the height and degenerate-panel queries, and
// the grid mesh and panel grid ids in the project file.
#include "ACAPI/ACAPinc.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <numbers>

namespace {

class CurtainWallTest : public ::testing::Test {
protected:
	void SetUp () override { acstub::ResetStandIn (); }
	void TearDown () override { acstub::ResetStandIn (); }

	// An L of a straight and an arc segment, two by two panels each.
	static acstub::CurtainWallParts AddCorner ()
	{
		acstub::CurtainWallSpec spec;
		// Three points make two segments, and arcAngles holds one angle for each: 0 keeps the
		// first straight, pi / 2 bends the second into a quarter circle.
		spec.path = { { 0, 0 }, { 4, 0 }, { 6, 2 } };
		spec.arcAngles = { 0.0, std::numbers::pi / 2 };
		spec.height = 4.0;
		spec.columns = 2;
		spec.rows = 2;
		return acstub::AddCurtainWall (spec);
	}

	// Hands back a copy of the stored memo, and of the element if asked for. An unknown guid fails
	// the test but doesn't stop it, so the caller then goes on with a memo that was not filled.
	static acstub::ElementMemoData StoredMemo (const API_Guid& guid, API_Element* element = nullptr)
	{
		API_Element stored {};
		acstub::ElementMemoData memo;
		EXPECT_TRUE (acstub::GetStoredElement (guid, stored, &memo));
		if (element != nullptr)
			*element = stored;
		return memo;
	}
};

TEST_F (CurtainWallTest, TheBuilderMakesEveryPartAnElementListedInTheCurtainWallsMemo)
{
	const acstub::CurtainWallParts parts = AddCorner ();
	API_Element wall {};
	const acstub::ElementMemoData memo = StoredMemo (parts.curtainWall, &wall);
	EXPECT_EQ (wall.curtainWall.nSegments, 2u);
	// 2 segments x 2 columns x 2 rows.
	EXPECT_EQ (wall.curtainWall.nPanels, 8u);
	// The first segment's end line is the second one's corner line.
	ASSERT_EQ (wall.curtainWall.nFrames, 22u);
	// A two by two grid has 6 upright and 6 level frames, 12 per segment. The two segments share
	// the 2 uprights at the corner: 24 - 2 = 22.
	ASSERT_EQ (memo.cWallFrames->size (), 22u);
	std::map<Int32, int> kinds;
	for (size_t f = 0; f < parts.frames.size (); ++f) {
		const API_CWFrameType& frame = (*memo.cWallFrames)[f];
		// The builder's list and the memo's list run in the same order, so an index into one is
		// valid in the other.
		EXPECT_EQ (frame.guid, parts.frames[f]);
		++kinds[frame.objectType];
		API_Element element {};
		ASSERT_TRUE (acstub::GetStoredElement (frame.guid, element));
		EXPECT_EQ (element.header.type.typeID, API_CurtainWallFrameID);
		if (frame.objectType == APICWFrObjectType_Corner) {
			// Segment ids count from 0: the shared corner frames belong to the second segment.
			EXPECT_EQ (frame.segmentID, 1u);
		}
	}
	// Each segment has 2 upright and 2 level divisions, 8 in all. The boundary is 4 level frames
	// per segment plus 2 uprights at either end of the wall: 8 + 4 = 12. Comparing whole maps also
	// catches a frame of another kind.
	EXPECT_EQ (kinds, (std::map<Int32, int> { { APICWFrObjectType_Division, 8 }, { APICWFrObjectType_Corner, 2 }, { APICWFrObjectType_Boundary, 12 } }));
	EXPECT_EQ ((*memo.cWallSegments)[1].segmentType, APICWSeT_Arc);
	EXPECT_TRUE (StoredMemo (parts.segments[1]).cWSegGridMesh.has_value ());
	EXPECT_TRUE (StoredMemo (parts.panels[7]).cWSegPanelGridIDTable->ContainsKey (parts.panels[7]));
}

TEST_F (CurtainWallTest, TheHeightIsTheSegmentsExtrusion)
{
	const acstub::CurtainWallParts parts = AddCorner ();
	// A curtain wall element without segments has no extrusion to read the height from, hence
	// APIERR_GENERAL below rather than APIERR_BADID.
	const API_Guid bare = acstub::AddElement (acstub::MakeElement (API_CurtainWallID));
	double height = 0.0;
	EXPECT_EQ (ACAPI_CurtainWall_GetCWHeight (parts.curtainWall, &height), NoError);
	EXPECT_EQ (height, 4.0);

	const struct {
		API_Guid  guid;
		GSErrCode expected;
	} refusals[] = { { parts.segments[0], APIERR_BADID }, { APINULLGuid, APIERR_BADID }, { bare, APIERR_GENERAL } };
	for (const auto& c : refusals)
		EXPECT_EQ (ACAPI_CurtainWall_GetCWHeight (c.guid, &height), c.expected);
	EXPECT_EQ (ACAPI_CurtainWall_GetCWHeight (parts.curtainWall, nullptr), APIERR_BADPARS);

	// The calls made above would otherwise be counted with the one that follows.
	acstub::ClearCallLog ();
	acstub::InjectFault ("ACAPI_CurtainWall_GetCWHeight", APIERR_GENERAL);
	EXPECT_EQ (ACAPI_CurtainWall_GetCWHeight (parts.curtainWall, &height), APIERR_GENERAL);
	const std::vector<acstub::CallRecord> calls = acstub::GetCalls ("ACAPI_CurtainWall_GetCWHeight");
	ASSERT_EQ (calls.size (), 1u);
	// A call answered by an injected fault is still logged, with the wall's guid as its key.
	EXPECT_EQ (calls[0].key, APIGuidToString (parts.curtainWall).ToUTF8 ());
}

TEST_F (CurtainWallTest, APanelIsDegenerateWhenItsPolygonHasNoArea)
{
	const acstub::CurtainWallParts parts = AddCorner ();
	// Starts as the opposite of the expected answer, so the check fails if the query writes
	// nothing.
	bool degenerate = true;
	EXPECT_EQ (ACAPI_CurtainWall_IsCWPanelDegenerate (parts.panels[0], &degenerate), NoError);
	EXPECT_FALSE (degenerate);

	API_Element panel {};
	acstub::ElementMemoData memo = StoredMemo (parts.panels[0], &panel);
	// 2 m by 0.0000001 m is 0.0000002 square metres: not exactly zero, yet it has to count as no
	// area.
	const acstub::ElementMemoData flat = acstub::PolygonMemo ({ { { 0, 0 }, { 2, 0 }, { 2, 0.0000001 }, { 0, 0.0000001 } } });
	// Only the outline is swapped. The rest of the memo is stored back as it was read, since
	// SetStoredElement takes the element and its memo together.
	memo.coords = flat.coords;
	memo.pends = flat.pends;
	ASSERT_TRUE (acstub::SetStoredElement (panel, memo));
	EXPECT_EQ (ACAPI_CurtainWall_IsCWPanelDegenerate (parts.panels[0], &degenerate), NoError);
	EXPECT_TRUE (degenerate);

	EXPECT_EQ (ACAPI_CurtainWall_IsCWPanelDegenerate (parts.frames[0], &degenerate), APIERR_BADID);
	EXPECT_EQ (ACAPI_CurtainWall_IsCWPanelDegenerate (parts.panels[0], nullptr), APIERR_BADPARS);
	acstub::InjectFault ("ACAPI_CurtainWall_IsCWPanelDegenerate", APIERR_GENERAL);
	EXPECT_EQ (ACAPI_CurtainWall_IsCWPanelDegenerate (parts.panels[0], &degenerate), APIERR_GENERAL);
}

TEST_F (CurtainWallTest, TheGridMeshAndPanelGridIdsComeBackFromTheProjectFile)
{
	const acstub::CurtainWallParts parts = AddCorner ();
	const std::string saved = acstub::SaveProjectText ();
	ASSERT_EQ (acstub::OpenProjectText (saved), "");
	// Saving again must give the same text, so nothing is lost or reordered on the way through the
	// file.
	EXPECT_EQ (acstub::SaveProjectText (), saved);

	// Copied out, because the memo is a temporary that ends with this statement; the references
	// below point into this copy.
	const API_GridMesh mesh = *StoredMemo (parts.segments[1]).cWSegGridMesh;
	// The first segment lists its 12 frames less the 2 shared ones, so indices 0 to 9 are its own
	// and 10 is the second segment's first frame, on the corner.
	const API_CWFrameType corner = (*StoredMemo (parts.curtainWall).cWallFrames)[10];
	ASSERT_EQ (corner.objectType, APICWFrObjectType_Corner);
	const API_GridElem& side = mesh.meshPolygons.Get (corner.gridID);
	// The table number tells which of the mesh's line tables lineID belongs to.
	EXPECT_EQ (side.line1.table, 1);
	const API_GridEdge& line = mesh.meshLinesTable1.Get (side.line1.lineID);
	// The line starts at x = 0 of the segment's grid and ends at y = 2, the top of the lower row:
	// 4 m in two rows.
	EXPECT_EQ (mesh.meshVertices.Get (line.begVertexID).x, 0.0);
	EXPECT_EQ (mesh.meshVertices.Get (line.endVertexID).y, 2.0);
	EXPECT_EQ (StoredMemo (parts.panels[3]).cWSegPanelGridIDTable->Get (parts.panels[3]).GetSize (), 1u);
}

TEST_F (CurtainWallTest, AGridMeshThatDoesNotReadKeepsTheProjectAndNamesThePlace)
{
	const acstub::CurtainWallParts parts = AddCorner ();
	nlohmann::ordered_json file = nlohmann::ordered_json::parse (acstub::SaveProjectText ());
	const std::string segment = APIGuidToString (parts.segments[0]).ToUTF8 ();
	// Only the first segment's mesh is spoiled: one side of its first polygon becomes a
	// one-element array.
	for (auto& element : file["elements"])
		if (element["guid"] == segment)
			element["memo"]["cWSegGridMesh"]["meshPolygons"][0]["line1"] = { 7 };
	const std::string error = acstub::OpenProjectText (file.dump ());
	// The error has to name the field that did not read.
	EXPECT_NE (error.find ("line1"), std::string::npos) << error;
	// The project open before the failed attempt is still there, mesh included.
	EXPECT_TRUE (StoredMemo (parts.segments[0]).cWSegGridMesh.has_value ());
}

}
