// The curtain wall detail writers: the record fields of walls, segments and frames, and the panel
// contour walked along the bordering frames, also over memos and records that do not hold together.
#include "Commands/Element/Details/ElementDetailWriters.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "GSRoot/ObjectStateJSON.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include "DetailWriterRun.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

using json = nlohmann::ordered_json;

// The guid in the text form the answers carry, so it can be compared with them. It also serves as
// the key that ties an injected fault to one element.
std::string Text (const API_Guid& guid) { return APIGuidToString (guid).ToUTF8 (); }

json FrameRef (const API_Guid& guid) { return { { "elementId", { { "guid", Text (guid) } } } }; }

json Point (double x, double y, double z) { return { { "x", x }, { "y", y }, { "z", z } }; }

class CurtainWallDetailTest : public ::testing::Test {
protected:
	void SetUp () override { acstub::ResetStandIn (); }
	void TearDown () override { acstub::ResetStandIn (); }

	json Details (const API_Guid& guid, ElementDetailWriter writer) { return RunDetailWriter (guid, writer); }

	json Panel (const API_Guid& guid) { return Details (guid, AddCurtainWallPanelDetails); }

	// A straight run of two panels along and one up: 0..4 m along x, 0..3 m up.
	static acstub::CurtainWallParts AddScreen ()
	{
		// Rows and height stay at the spec's defaults, and the expected values below rest on them:
		// one row, 3 m high. With two columns that makes seven frames: verticals 0 to 2, bottom 3
		// and 4, top 5 and 6.
		acstub::CurtainWallSpec spec;
		spec.path = { { 0, 0 }, { 4, 0 } };
		spec.columns = 2;
		return acstub::AddCurtainWall (spec);
	}

	// An L of a straight and an arc segment, two by two panels each.
	static acstub::CurtainWallParts AddCorner ()
	{
		acstub::CurtainWallSpec spec;
		spec.path = { { 0, 0 }, { 4, 0 }, { 6, 2 } };
		// One angle per segment, with 0.0 for a straight one. A positive angle turns
		// counter-clockwise, so the second segment is a quarter circle round (4, 2) with a radius
		// of 2 m.
		spec.arcAngles = { 0.0, std::numbers::pi / 2 };
		spec.columns = 2;
		spec.rows = 2;
		return acstub::AddCurtainWall (spec);
	}

	// Reads the element with its memo, lets the caller change either, and writes both back, so an
	// edit of the record alone keeps the memo. The assertions leave this helper and not the
	// calling test, which goes on with the stored data unchanged.
	static void EditStored (const API_Guid& guid, const std::function<void (API_Element&, acstub::ElementMemoData&)>& edit)
	{
		API_Element element {};
		acstub::ElementMemoData memo;
		ASSERT_TRUE (acstub::GetStoredElement (guid, element, &memo));
		edit (element, memo);
		ASSERT_TRUE (acstub::SetStoredElement (element, memo));
	}

	// Returns a value, so it cannot use a fatal assertion. When the read fails the test is marked
	// failed and goes on with the record that started zeroed.
	static API_CWFrameType StoredFrame (const API_Guid& guid)
	{
		API_Element element {};
		EXPECT_TRUE (acstub::GetStoredElement (guid, element));
		return element.cwFrame;
	}
};

TEST_F (CurtainWallDetailTest, TheCurtainWallAnswersItsRecordAndTheHeightArchicadComputes)
{
	acstub::CurtainWallSpec spec;
	// The path runs straight along y, which gives the expected angle of pi / 2.
	spec.path = { { 0, 0 }, { 0, 5 } };
	spec.height = 4.5;
	const API_Guid wall = acstub::AddCurtainWall (spec).curtainWall;
	EditStored (wall, [] (API_Element& element, acstub::ElementMemoData&) {
		// The wall was built 4.5 m high and its record now says 2.0, so the two heights differ and
		// the answer shows where each comes from: height from the record, actualHeight from the
		// API call.
		element.curtainWall.height = 2.0;
		element.curtainWall.flipped = true;
	});
	// The json type here keeps insertion order, so comparing whole objects also checks the order
	// of the keys.
	EXPECT_EQ (Details (wall, AddCurtainWallDetails),
			   json ({ { "height", 2.0 }, { "actualHeight", 4.5 }, { "angle", std::numbers::pi / 2 }, { "flipped", true } }));

	// When the height call fails, actualHeight is left out instead of being answered as zero. The
	// fields read from the record stay.
	acstub::InjectFault ("ACAPI_CurtainWall_GetCWHeight", APIERR_GENERAL);
	EXPECT_EQ (DetailKeysOf (Details (wall, AddCurtainWallDetails)), (std::vector<std::string> { "height", "angle", "flipped" }));
}

TEST_F (CurtainWallDetailTest, OnlyAnArcSegmentAnswersItsArcOrigin)
{
	acstub::CurtainWallSpec spec;
	spec.path = { { 0, 0 }, { 4, 0 }, { 4, 4 } };
	spec.arcAngles = { 0.0, -std::numbers::pi / 2 };
	const acstub::CurtainWallParts parts = acstub::AddCurtainWall (spec);

	// A straight segment leaves out both arc keys; it does not answer them with zero or false.
	const json straight = Details (parts.segments[0], AddCurtainWallSegmentDetails);
	EXPECT_EQ (DetailKeysOf (straight), (std::vector<std::string> { "begCoordinate", "endCoordinate", "extrusionVector", "gridOrigin", "gridAngle" }));
	EXPECT_EQ (straight["extrusionVector"], Point (0, 0, 3));

	// The arc keys are appended after the common ones, so the first five keys match those of the
	// straight segment.
	const json arc = Details (parts.segments[1], AddCurtainWallSegmentDetails);
	EXPECT_EQ (DetailKeysOf (arc), (std::vector<std::string> { "begCoordinate", "endCoordinate", "extrusionVector", "gridOrigin", "gridAngle",
														"arcOrigin", "isNegativeArc" }));
	// A clockwise quarter from (4, 0) to (4, 4) bulges west, round (6, 2).
	EXPECT_NEAR (arc["arcOrigin"]["x"].get<double> (), 6.0, 1e-9);
	// The centre is a computed value, hence the tolerance. The chord is 4 m and the turn a
	// quarter, so the radius is 2 * sqrt (2) and the centre lies 2 m east of the chord's middle
	// (4, 2).
	EXPECT_NEAR (arc["arcOrigin"]["y"].get<double> (), 2.0, 1e-9);
	EXPECT_EQ (arc["isNegativeArc"], true);
}

TEST_F (CurtainWallDetailTest, AFrameAnswersItsRecordAndItsKindByName)
{
	const acstub::CurtainWallParts parts = AddScreen ();
	// Frame 0 is the vertical at x 0, running from the bottom up to 3 m, at the outer edge of the
	// screen and therefore of the Boundary kind.
	const json first = Details (parts.frames[0], AddCurtainWallFrameDetails);
	EXPECT_EQ (first, json ({ { "begCoordinate", Point (0, 0, 0) }, { "endCoordinate", Point (0, 0, 3) },
							  { "orientationVector", Point (0, -1, 0) }, { "panelConnectionHole", { { "d", 0.02 }, { "w", 0.01 } } },
							  { "frameContour", { { "a1", 0.025 }, { "a2", 0.025 }, { "b1", 0.025 }, { "b2", 0.025 } } },
							  { "segmentIndex", 0 }, { "className", "Generic" }, { "type", "Boundary" } }));

	// The object types 0 to 4 each have a name. A value outside that range, here -1, falls back to
	// Custom, the same name as 4.
	const struct {
		Int32       kind;
		const char* name;
	} kinds[] = { { 0, "Deleted" }, { 1, "Division" }, { 2, "Corner" }, { 3, "Boundary" }, { 4, "Custom" }, { -1, "Custom" } };
	for (const auto& c : kinds) {
		// The same frame is rewritten in each round, so a round sees its own kind and the filled
		// class name.
		EditStored (parts.frames[0], [&] (API_Element& element, acstub::ElementMemoData&) {
			element.cwFrame.objectType = c.kind;
			// A class name that fills its field has no terminator.
			std::fill (std::begin (element.cwFrame.className), std::end (element.cwFrame.className), u'x');
		});
		const json details = Details (parts.frames[0], AddCurtainWallFrameDetails);
		EXPECT_EQ (details["type"], c.name) << c.kind;
		// The reader has to stop at the end of the field. Each x takes one byte in UTF-8, so the
		// byte count equals the number of characters in the field.
		EXPECT_EQ (details["className"].get<std::string> ().size (), size_t (API_UniLongNameLen));
	}
}

TEST_F (CurtainWallDetailTest, ARegularPanelRunsRoundItsFourFramesFromTheFirstListed)
{
	const acstub::CurtainWallParts parts = AddScreen ();
	// Frames: verticals at x 0, 2, 4, then the bottom row, then the top row.
	const json details = Panel (parts.panels[1]);
	EXPECT_EQ (DetailKeysOf (details), (std::vector<std::string> { "polygonCoordinates", "frames", "isHidden", "isDegenerate", "segmentIndex", "className" }));
	// The right boundary runs up from the bottom: it is walked down, from its end to its begin.
	EXPECT_EQ (details["polygonCoordinates"],
			   json ({ Point (2, 0, 0), Point (2, 0, 3), Point (4, 0, 3), Point (4, 0, 0), Point (2, 0, 0) }));
	// Frame f lies between contour points f and f + 1, so four frames go with five points. The
	// walk starts at frame 1, the lowest index among this panel's four, then takes the top (6),
	// the right vertical (2) and the bottom (4).
	EXPECT_EQ (details["frames"], json ({ FrameRef (parts.frames[1]), FrameRef (parts.frames[6]), FrameRef (parts.frames[2]),
										  FrameRef (parts.frames[4]) }));
	EXPECT_EQ (details["isHidden"], false);
	EXPECT_EQ (details["isDegenerate"], false);
	EXPECT_EQ (details["segmentIndex"], 0);
	EXPECT_EQ (details["className"], "Glass");
}

TEST_F (CurtainWallDetailTest, EveryPanelOfAStraightAndAnArcSegmentClosesAlongFourFrames)
{
	const acstub::CurtainWallParts parts = AddCorner ();
	// Two segments of two columns and two rows each give 2 * 2 * 2 = 8 panels.
	ASSERT_EQ (parts.panels.size (), 8u);
	for (size_t p = 0; p < parts.panels.size (); ++p) {
		SCOPED_TRACE (p);
		const json details = Panel (parts.panels[p]);
		const json& points = details["polygonCoordinates"];
		// A closed contour repeats its first point at the end. These checks are fatal because the
		// loop below indexes up to point 4 and frame 3.
		ASSERT_EQ (points.size (), 5u);
		ASSERT_EQ (details["frames"].size (), 4u);
		EXPECT_EQ (points[0], points[4]);
		// Each frame runs between two consecutive contour points, one way or the other.
		for (size_t f = 0; f < 4; ++f) {
			// The frame is looked up again by the guid in the answer, so the check compares the
			// contour with the stored geometry of exactly the frames that were named.
			const API_CWFrameType frame = StoredFrame (APIGuidFromString (details["frames"][f]["elementId"]["guid"].get<std::string> ().c_str ()));
			// Points count as equal within 1 mm on each axis, since corners on the arc are
			// computed. The parameter p hides the panel index of the outer loop.
			const auto near = [] (const json& p, const API_Coord3D& c) {
				return std::abs (p["x"].get<double> () - c.x) < 1e-3 && std::abs (p["y"].get<double> () - c.y) < 1e-3 &&
					   std::abs (p["z"].get<double> () - c.z) < 1e-3;
			};
			EXPECT_TRUE ((near (points[f], frame.begC) && near (points[f + 1], frame.endC)) ||
						 (near (points[f], frame.endC) && near (points[f + 1], frame.begC)))
				<< "frame " << f;
		}
	}
}

TEST_F (CurtainWallDetailTest, APanelBesideTheNextSegmentTakesItsCornerFrameAndTheLastSegmentNone)
{
	const acstub::CurtainWallParts parts = AddCorner ();
	// Collects the object types of the answered frames in walking order by reading each one back
	// from the store.
	const auto kindsOf = [&] (const json& details) {
		std::vector<Int32> kinds;
		for (const json& ref : details["frames"])
			kinds.push_back (StoredFrame (APIGuidFromString (ref["elementId"]["guid"].get<std::string> ().c_str ())).objectType);
		return kinds;
	};
	// Panels go by segment, row, column: 1 and 3 end the first segment, 5 and 7 the last.
	for (size_t p : { 1, 3 }) {
		const std::vector<Int32> kinds = kindsOf (Panel (parts.panels[p]));
		// The corner frames belong to the second segment, so a panel at the end of the first one
		// has to look beyond its own segment to close its contour.
		EXPECT_EQ (std::count (kinds.begin (), kinds.end (), APICWFrObjectType_Corner), 1) << p;
	}
	// The corner of the upper panel is the upper one of the two corner frames.
	const json upper = Panel (parts.panels[3]);
	// Panel 3 covers x 2 to 4 and z 1.5 to 3. Points 2 and 3 are the ends of its right side,
	// walked down, and that side is the corner frame from 1.5 to 3. The lower corner frame would
	// give z 1.5 and 0.
	EXPECT_EQ (upper["polygonCoordinates"][2], Point (4, 0, 3));
	EXPECT_EQ (upper["polygonCoordinates"][3], Point (4, 0, 1.5));
	for (size_t p : { 5, 7 }) {
		const std::vector<Int32> kinds = kindsOf (Panel (parts.panels[p]));
		// No segment follows the last one, so its end panels take no corner frame and still close
		// along four frames.
		EXPECT_EQ (std::count (kinds.begin (), kinds.end (), APICWFrObjectType_Corner), 0) << p;
		EXPECT_EQ (kinds.size (), 4u);
	}
}

TEST_F (CurtainWallDetailTest, APanelOfOneEdgeAnswersOneFrameAndTwoPoints)
{
	const acstub::CurtainWallParts parts = AddScreen ();
	// The edge count in the record limits the walk. With one edge it stops after the first frame,
	// and the contour stays open with that frame's two end points.
	EditStored (parts.panels[0], [] (API_Element& element, acstub::ElementMemoData&) { element.cwPanel.edgesNum = 1; });
	const json details = Panel (parts.panels[0]);
	EXPECT_EQ (details["polygonCoordinates"], json ({ Point (0, 0, 0), Point (0, 0, 3) }));
	EXPECT_EQ (details["frames"], json ({ FrameRef (parts.frames[0]) }));
}

TEST_F (CurtainWallDetailTest, APanelWithoutAPolygonChainsOnlyTheNextSegmentsCornerFrames)
{
	const acstub::CurtainWallParts parts = AddCorner ();
	// Takes the polygon out of the panel's memo, so none of its edges can be matched with frames
	// of its own segment.
	EditStored (parts.panels[0], [] (API_Element&, acstub::ElementMemoData& memo) {
		memo.coords.reset ();
		memo.pends.reset ();
		memo.vertexIDs.reset ();
	});
	const json details = Panel (parts.panels[0]);
	// The first segment's panels end where the second segment's two corner frames run up.
	EXPECT_EQ (details["polygonCoordinates"], json ({ Point (4, 0, 0), Point (4, 0, 1.5), Point (4, 0, 3) }));
	// Panel 0 is the lower left one and does not touch the corner. The two corner frames, 0 to 1.5
	// and 1.5 to 3, are chained all the same into three points that do not close.
	ASSERT_EQ (details["frames"].size (), 2u);
	EXPECT_EQ (details["isDegenerate"], true);
}

TEST_F (CurtainWallDetailTest, AFrameCountPastTheOwnersFrameListReadsTheListOnly)
{
	const acstub::CurtainWallParts parts = AddScreen ();
	EditStored (parts.curtainWall, [] (API_Element& element, acstub::ElementMemoData& memo) {
		// The record claims far more frames than the memo holds. The reader has to go by the
		// length of the list, or it would run past its end.
		element.curtainWall.nFrames = 100000;
		memo.cWallFrames->resize (4);		// the three verticals and the first bottom frame
	});
	const json details = Panel (parts.panels[0]);
	// Panel 0 is bordered by frames 0, 5, 1 and 3 in walking order. Frame 5, the top one, is cut
	// off, so the walk ends after frame 0 at (0, 0, 3), although frames 1 and 3 are still listed.
	EXPECT_EQ (details["polygonCoordinates"], json ({ Point (0, 0, 0), Point (0, 0, 3) }));
	EXPECT_EQ (details["frames"], json ({ FrameRef (parts.frames[0]) }));
}

// Whatever of the owner, its memo, the segment, its grid or the panel's grid ids cannot be read
// or found leaves the contour empty and the panel's other fields as they are.
// A part that is not there answers an empty contour; a record or memo that cannot be read is a
// failed read.
TEST_F (CurtainWallDetailTest, AMissingPartOfThePanelsCurtainWallAnswersAnEmptyContourAndAnUnreadableOneFails)
{
	using Edit = std::function<void (const acstub::CurtainWallParts&)>;
	// Makes a case that changes the grid mesh in the first segment's memo. The edit is captured by
	// value because the returned function runs after this call has ended; the inner capture by
	// reference is used at once.
	const auto editMesh = [] (const std::function<void (API_GridMesh&)>& edit) {
		return [edit] (const acstub::CurtainWallParts& parts) {
			EditStored (parts.segments[0], [&] (API_Element&, acstub::ElementMemoData& memo) { edit (*memo.cWSegGridMesh); });
		};
	};
	// Makes a case in which one API function refuses one element. The element is chosen through a
	// function because the guids exist only once the loop has built the wall. The guid as key lets
	// the same function go on working for the other elements.
	const auto fault = [] (const char* function, auto whose) {
		return [function, whose] (const acstub::CurtainWallParts& parts) {
			acstub::InjectFault (function, APIERR_GENERAL, acstub::FaultMode::Next, 1, Text (whose (parts)));
		};
	};
	const auto owner = [] (const acstub::CurtainWallParts& p) { return p.curtainWall; };
	const auto segment = [] (const acstub::CurtainWallParts& p) { return p.segments[0]; };
	const auto panel = [] (const acstub::CurtainWallParts& p) { return p.panels[0]; };
	const struct {
		const char* name;
		Edit        edit;
		// Stays NoError for a part that is merely missing. The cases in which a call refuses to
		// read a record or memo set the error expected from the read check.
		GSErrCode   failure = NoError;
	} cases[] = {
		{ "owner missing", [] (const acstub::CurtainWallParts& parts) { acstub::RemoveElement (parts.curtainWall); } },
		{ "owner not a curtain wall", [] (const acstub::CurtainWallParts& parts) {
			 // The new owner exists and can be read, so this case reaches the check of the
			 // element's type and not that of a missing element.
			 const API_Guid wall = acstub::AddWall ({ 0, 5 }, { 4, 5 }, 0.3, 3.0);
			 EditStored (parts.panels[0], [&] (API_Element& element, acstub::ElementMemoData&) { element.cwPanel.owner = wall; });
		 } },
		{ "owner record refused", fault ("ACAPI_Element_Get", owner), APIERR_GENERAL },
		{ "owner memo refused", fault ("ACAPI_Element_GetMemo", owner), APIERR_GENERAL },
		{ "owner memo without frames", [] (const acstub::CurtainWallParts& parts) {
			 EditStored (parts.curtainWall, [] (API_Element&, acstub::ElementMemoData& memo) { memo.cWallFrames.reset (); });
		 } },
		{ "segment index past the segments", [] (const acstub::CurtainWallParts& parts) {
			 // The screen has one segment, so 0 is the only valid index and 1 is the first one
			 // past the end.
			 EditStored (parts.panels[0], [] (API_Element& element, acstub::ElementMemoData&) { element.cwPanel.segmentID = 1; });
		 } },
		{ "segment memo refused", fault ("ACAPI_Element_GetMemo", segment), APIERR_GENERAL },
		{ "segment without a grid mesh", [] (const acstub::CurtainWallParts& parts) {
			 EditStored (parts.segments[0], [] (API_Element&, acstub::ElementMemoData& memo) { memo.cWSegGridMesh.reset (); });
		 } },
		{ "panel grid ids refused", fault ("ACAPI_Element_GetMemo", panel), APIERR_GENERAL },
		{ "panel without a grid-id entry", [] (const acstub::CurtainWallParts& parts) {
			 // The table itself stays and is only emptied, so the look-up in it has to cope with
			 // finding no entry.
			 EditStored (parts.panels[0], [] (API_Element&, acstub::ElementMemoData& memo) { memo.cWSegPanelGridIDTable->Clear (); });
		 } },
		{ "panel grid id not in the mesh", editMesh ([] (API_GridMesh& mesh) { mesh.meshPolygons.Delete (mesh.meshPolygons.begin ()->first); }) },
		{ "frame grid record missing", editMesh ([] (API_GridMesh& mesh) {
			 // The side records follow the cells'; the first side is the first frame's.
			 mesh.meshPolygons.Delete (mesh.meshPolygons.Keys ()[2]);
		 }) },
		{ "grid line missing", editMesh ([] (API_GridMesh& mesh) { mesh.meshLinesTable1.Clear (); }) },
		{ "grid vertex missing", editMesh ([] (API_GridMesh& mesh) { mesh.meshVertices.Clear (); }) },
	};
	for (const auto& c : cases) {
		SCOPED_TRACE (c.name);
		// Each case damages the project in its own way, so each starts from a new one with a whole
		// curtain wall.
		acstub::ResetStandIn ();
		const acstub::CurtainWallParts parts = AddScreen ();
		c.edit (parts);
		ReadCheck reads;
		// Runs the writer directly, not through Panel, because the read check has to be passed in
		// to tell a failed read from a missing part.
		const json details = RunDetailWriter (parts.panels[0], AddCurtainWallPanelDetails, nullptr, &reads);
		EXPECT_EQ (reads.Failure (), c.failure);
		// The contour is all or nothing here: both arrays are present and empty, also after a
		// failed read, and the remaining keys follow as usual.
		EXPECT_EQ (details["polygonCoordinates"], json::array ());
		EXPECT_EQ (details["frames"], json::array ());
		EXPECT_EQ (DetailKeysOf (details), (std::vector<std::string> { "polygonCoordinates", "frames", "isHidden", "isDegenerate", "segmentIndex", "className" }));
		// Keeps a fault that was not used up from hitting the building of the next case's wall.
		acstub::ClearFaults ();
	}
}

TEST_F (CurtainWallDetailTest, APanelAnswersNoDegenerateFlagWhenArchicadCannotTell)
{
	const acstub::CurtainWallParts parts = AddScreen ();
	// A refused call leaves the flag out, since false would claim a known state. The contour does
	// not depend on it and still has its four frames.
	acstub::InjectFault ("ACAPI_CurtainWall_IsCWPanelDegenerate", APIERR_GENERAL);
	const json details = Panel (parts.panels[0]);
	EXPECT_FALSE (details.contains ("isDegenerate"));
	EXPECT_EQ (details["frames"].size (), 4u);
}

TEST_F (CurtainWallDetailTest, APanelOpenedWithoutItsCurtainWallAnswersAnEmptyContour)
{
	const acstub::CurtainWallParts parts = AddScreen ();
	// The saved project is JSON text, so the wall can be cut out of it and the rest opened again.
	// That leaves a panel whose owner guid leads nowhere, without any API call that deletes the
	// wall.
	json file = json::parse (acstub::SaveProjectText ());
	json& elements = file["elements"];
	const size_t before = elements.size ();
	elements.erase (std::remove_if (elements.begin (), elements.end (), [&] (const json& e) { return e["guid"] == Text (parts.curtainWall); }),
					elements.end ());
	// Exactly one entry went, so segments, frames and panels are still in the file.
	ASSERT_EQ (elements.size (), before - 1);
	// An empty text means the project was opened without an error.
	ASSERT_EQ (acstub::OpenProjectText (file.dump ()), "");

	const json details = Panel (parts.panels[1]);
	// The panel keeps its guid through saving and opening. Its own fields are answered in full,
	// and only the two contour arrays are empty.
	EXPECT_EQ (details, json ({ { "polygonCoordinates", json::array () }, { "frames", json::array () }, { "isHidden", false },
								{ "isDegenerate", false }, { "segmentIndex", 0 }, { "className", "Glass" } }));
}

}
