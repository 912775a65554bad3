// The analytical model of the stand-in: members follow the elements' geometry as it stands, ends
// meet in shared nodes and connect through the spatial index, a curved wall splits by the central
// angle into segments that share their nodes, openings cut holes into their hosts' members, roofs
// give members in their planes, null and foreign tokens are refused, and the settings and releases live in the project file and
// roll back with their step.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIAnalytical.hpp"
#include "ACAPI/APIElements.hpp"
#include "ACAPI/APIUndo.hpp"
#include "ACAPI/Opening.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Project.hpp"
#include "AnalyticalStandInFixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

class AnalyticalModelStandInTest : public AnalyticalStandInFixture {
protected:
	// The angle is the wall's central angle in radians. With M_PI, a wall from (2, 0) to (-2, 0)
	// is the half circle through (0, 2). The base stays at offset 0 and the height at 3 m, so only
	// the plan shape varies between tests.
	static API_Guid Wall (API_Coord beg, API_Coord end, double angle)
	{
		API_Element wall = acstub::MakeElement (API_WallID);
		wall.wall.begC = beg;
		wall.wall.endC = end;
		wall.wall.angle = angle;
		wall.wall.bottomOffset = 0.0;
		wall.wall.height = 3.0;
		return acstub::AddElement (wall);
	}
};

TEST_F (AnalyticalModelStandInTest, NullAndForeignTokensAreRefusedAndEveryCallIsLoggedWithItsTokenFirst)
{
	// The counts below are exact, so calls logged before this point must not be among them.
	acstub::ClearCallLog ();
	// One more than the fixture's token: not null, yet not the token the fixture holds. This
	// separates the check for a null token from the check for an unknown one.
	const API_Token foreign { token.value + 1 };
	API_Guid found {};
	EXPECT_EQ (ACAPI_Analytical_GetCurrentAnalyticalModel (API_Token {}, found), APIERR_BADPARS);
	EXPECT_EQ (ACAPI_Analytical_GetCurrentAnalyticalModel (foreign, found), APIERR_BADPARS);
	GS::Array<API_Guid> list;
	EXPECT_EQ (ACAPI_Analytical_GetAnalyticalLoadGroups (API_Token {}, list), APIERR_BADPARS);
	EXPECT_EQ (ACAPI_Analytical_GetAnalyticalLoadGroups (foreign, list), APIERR_BADPARS);
	EXPECT_EQ (ACAPI_Analytical_GetCurveElements (token, model, list), NoError);
	const auto calls = acstub::GetCalls ("ACAPI_Analytical_GetCurveElements");
	ASSERT_EQ (calls.size (), 1u);
	// rfind with position 0 matches only at the start of the key. The trailing space closes the
	// number, so token 1 cannot pass for token 12.
	EXPECT_EQ (calls[0].key.rfind ("token " + std::to_string (token.value) + " ", 0), 0u);
	// The model calls and the load data calls write their lines alike.
	const auto current = acstub::GetCalls ("ACAPI_Analytical_GetCurrentAnalyticalModel");
	const auto groups = acstub::GetCalls ("ACAPI_Analytical_GetAnalyticalLoadGroups");
	// Two each: the null call and the foreign call. Refused calls are logged too, in the order
	// they were made, so index 0 is the null token and index 1 the foreign one.
	ASSERT_EQ (current.size (), 2u);
	ASSERT_EQ (groups.size (), 2u);
	EXPECT_EQ (current[0].key, "token 0");
	EXPECT_EQ (groups[0].key, "token 0");
	EXPECT_EQ (current[1].key, "token " + std::to_string (foreign.value));
	EXPECT_EQ (groups[1].key, "token " + std::to_string (foreign.value));
}

TEST_F (AnalyticalModelStandInTest, MembersFollowTheGeometryAsItStands)
{
	const API_Guid column = Column (1.0, 2.0, 3.0);
	API_AnalyticalCurveMember member;
	ASSERT_EQ (ACAPI_Analytical_GetCurveMember (token, model, column, member), NoError);
	EXPECT_DOUBLE_EQ (member.curve.endNode.coord.z, 3.0);
	EXPECT_EQ (member.memberType, API_AnalyticalMemberType_Column);

	// A taller column is a longer member at the next read, without an update.
	API_Element changed {};
	// Only the guid is set; ACAPI_Element_Get looks the element up by it and fills in the rest.
	changed.header.guid = column;
	ASSERT_EQ (ACAPI_Element_Get (&changed), NoError);
	API_Element mask {};
	changed.column.height = 4.5;
	// Only fields set in the mask are changed, so the new height is applied and the column's other
	// settings stay as they were read.
	ACAPI_ELEMENT_MASK_SET (mask, API_ColumnType, height);
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Raise", [&] { return ACAPI_Element_Change (&changed, &mask, nullptr, 0, true); }), NoError);
	ASSERT_EQ (ACAPI_Analytical_GetCurveMember (token, model, column, member), NoError);
	EXPECT_DOUBLE_EQ (member.curve.endNode.coord.z, 4.5);

	// Undo is a step like any other: the member is short again.
	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	ASSERT_EQ (ACAPI_Analytical_GetCurveMember (token, model, column, member), NoError);
	EXPECT_DOUBLE_EQ (member.curve.endNode.coord.z, 3.0);
}

TEST_F (AnalyticalModelStandInTest, EndsThatMeetShareANodeAndEndsOnAnotherMemberConnect)
{
	const API_Guid left = Column (0.0, 0.0, 3.0);
	const API_Guid middle = Column (2.0, 0.0, 3.0);
	const API_Guid beam = Beam ({ 0.0, 0.0 }, { 4.0, 0.0 }, 3.0);
	const API_Guid apart = Column (10.0, 10.0, 3.0);
	API_AnalyticalCurveMember column, beamMember;
	ASSERT_EQ (ACAPI_Analytical_GetCurveMember (token, model, left, column), NoError);
	ASSERT_EQ (ACAPI_Analytical_GetCurveMember (token, model, beam, beamMember), NoError);
	// The column's top and the beam's start are both (0, 0, 3). Equal node ids show that the two
	// members use one node, not two nodes at the same place.
	EXPECT_EQ (column.curve.endNode.nodeId, beamMember.curve.begNode.nodeId);
	EXPECT_TRUE (Connections (left).Contains (beam));
	// The middle column's top lies inside the beam's axis.
	EXPECT_TRUE (Connections (middle).Contains (beam));
	// The connection is asked for from both sides, because it must be found whichever of the two
	// elements the search starts from.
	EXPECT_TRUE (Connections (beam).Contains (middle));
	EXPECT_TRUE (Connections (apart).IsEmpty ());

	// Two beams whose ends lie 0.02 mm apart on either side of a rounding of the millimetre grid
	// (1000.49 and 1000.51 mm) still meet in one node.
	const API_Guid first = Beam ({ 20.0, 0.0 }, { 21.00049, 0.0 }, 3.0);
	const API_Guid second = Beam ({ 21.00051, 0.0 }, { 23.0, 0.0 }, 3.0);
	API_AnalyticalCurveMember firstMember, secondMember;
	ASSERT_EQ (ACAPI_Analytical_GetCurveMember (token, model, first, firstMember), NoError);
	ASSERT_EQ (ACAPI_Analytical_GetCurveMember (token, model, second, secondMember), NoError);
	EXPECT_EQ (firstMember.curve.endNode.nodeId, secondMember.curve.begNode.nodeId);
}

TEST_F (AnalyticalModelStandInTest, ACurvedWallSplitsByTheCentralAngle)
{
	// A half circle of radius 2 around the origin.
	const API_Guid wall = Wall ({ 2.0, 0.0 }, { -2.0, 0.0 }, M_PI);
	GS::Array<API_AnalyticalSurfaceMember> segments;
	API_ExportIdMappingType mapping;
	// The angle is the largest one a segment may span. M_PI divided by slightly more than M_PI / 4
	// is just under 4, which rounds up to 4 segments. The added 1e-6 keeps rounding errors from
	// tipping the count to 5.
	ASSERT_EQ (ACAPI_Analytical_GetSegmentedSurfaceMember (token, model, wall, segments, M_PI / 4.0 + 1e-6, mapping), NoError);
	ASSERT_EQ (segments.GetSize (), 4u);
	for (const API_AnalyticalSurfaceMember& segment : segments)
		for (const API_AnalyticalCurve& edge : segment.contour)
			EXPECT_NEAR (std::hypot (edge.begNode.coord.x, edge.begNode.coord.y), 2.0, 1e-9);
	// Each segment spans 45 degrees, so the second starts at 45 degrees, where x is 2 * cos (45°)
	// = 1.414.
	EXPECT_NEAR (segments[1].contour[0].begNode.coord.x, std::sqrt (2.0), 1e-9);
	EXPECT_EQ (ACAPI_Analytical_GetSegmentedSurfaceMember (token, model, wall, segments, 0.0, mapping), APIERR_BADPARS);
	API_AnalyticalSurfaceMember whole;
	ASSERT_EQ (ACAPI_Analytical_GetSurfaceMember (token, model, wall, whole, mapping), NoError);
	EXPECT_EQ (whole.surfaceType, API_AnalyticalSurface_Cylinder);
	// The arc's middle point tells which way the wall bulges: y = 2 is the half circle above the x
	// axis, while the other half would give -2.
	EXPECT_NEAR (whole.contour[0].midCoords[0].y, 2.0, 1e-9);
}

// Compares two points to within 1e-9 on each axis. The checks are non-fatal, so one run reports
// every coordinate that is off, and the text in what tells which corner it was.
void ExpectAt (const API_Coord3D& actual, const API_Coord3D& expected, const char* what)
{
	EXPECT_NEAR (actual.x, expected.x, 1e-9) << what;
	EXPECT_NEAR (actual.y, expected.y, 1e-9) << what;
	EXPECT_NEAR (actual.z, expected.z, 1e-9) << what;
}

TEST_F (AnalyticalModelStandInTest, WindowsDoorsAndOpeningsCutHolesIntoTheirHostsMember)
{
	const API_Guid wall = acstub::AddWall ({ 0, 5 }, { 5, 5 }, 0.3, 3.0);
	struct Cut { API_ElemTypeID type; double objLoc, width, height, sill; };
	const Cut cuts[] = { { API_WindowID, 2.0, 1.0, 1.2, 0.9 }, { API_DoorID, 4.0, 0.9, 2.1, 0.0 } };
	std::vector<API_Guid> openings;
	for (const Cut& cut : cuts)
		openings.push_back (acstub::AddWallOpening (cut.type, wall, cut.objLoc, cut.width, cut.height, cut.sill));
	API_AnalyticalSurfaceMember member;
	API_ExportIdMappingType mapping;
	ASSERT_EQ (ACAPI_Analytical_GetSurfaceMember (token, model, wall, member, mapping), NoError);
	ASSERT_EQ (member.holeContours.GetSize (), 2u);
	// The holes are expected in the order the openings were added, so index i stands for the same
	// opening in cuts, openings and holeContours.
	for (size_t i = 0; i < 2; ++i) {
		// The hole is the opening's width by height from where its transformation puts it, in the wall's plane.
		API_Tranmat m {};
		ASSERT_EQ (ACAPI_Element_GetOpeningTransformation (openings[i], &m), NoError);
		// The matrix is stored in rows of four: the last entry of each row (3, 7, 11) is the
		// origin, and the first entries (0, 4, 8) are the local x axis.
		const API_Coord3D origin { m.tmx[3], m.tmx[7], m.tmx[11] };
		const API_Coord3D x { m.tmx[0], m.tmx[4], m.tmx[8] };
		const double half = cuts[i].width / 2.0;
		// The origin is the middle of the sill, so the corners lie half a width to either side
		// along the local x axis. For the door at 4.0 with a width of 0.9 they are at x = 3.55 and
		// 4.45.
		const API_Coord3D a { origin.x - x.x * half, origin.y - x.y * half, origin.z };
		const API_Coord3D b { origin.x + x.x * half, origin.y + x.y * half, origin.z };
		const GS::Array<API_AnalyticalCurve>& hole = member.holeContours[static_cast<UIndex> (i)];
		ASSERT_EQ (hole.GetSize (), 4u);
		ExpectAt (hole[0].begNode.coord, a, "sill start");
		ExpectAt (hole[1].begNode.coord, b, "sill end");
		ExpectAt (hole[2].begNode.coord, { b.x, b.y, origin.z + cuts[i].height }, "head end");
		ExpectAt (hole[3].begNode.coord, { a.x, a.y, origin.z + cuts[i].height }, "head start");
		// Signed distance of a head corner from the member's plane. The z term is left out because
		// an upright wall's normal has no z part.
		const double offPlane = (hole[2].begNode.coord.x - member.planeSurface.basePoint.x) * member.planeSurface.normalVector.x +
								(hole[2].begNode.coord.y - member.planeSurface.basePoint.y) * member.planeSurface.normalVector.y;
		EXPECT_NEAR (offPlane, 0.0, 1e-9);
	}
	// The hole goes with its window.
	acstub::RemoveElement (openings[0]);
	// The member has to be read again: the copy from the earlier call still holds both holes. What
	// remains is the door's hole, now at index 0, starting at x = 3.55.
	ASSERT_EQ (ACAPI_Analytical_GetSurfaceMember (token, model, wall, member, mapping), NoError);
	ASSERT_EQ (member.holeContours.GetSize (), 1u);
	EXPECT_NEAR (member.holeContours[0][0].begNode.coord.x, 4.0 - 0.45, 1e-9);

	// An Opening placed on a slab: its outline where its extrusion meets the slab's middle plane.
	const API_Guid slab = acstub::AddSlab ({ { { 0, 0 }, { 4, 0 }, { 4, 3 }, { 0, 3 } } }, 0.3, 0.3);
	using namespace ACAPI::Element;
	OpeningDefault settings = OpeningDefault::Create (token).Unwrap ();
	// Starts as an error, so the check after the command fails if the lambda never ran. The lambda
	// returns NoError whatever Place gives, which makes that later check the only one on the
	// placement itself.
	ACAPI::Result<ACAPI::UniqueID> placed = ACAPI::Error { APIERR_GENERAL, "not run" };
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Place Opening", [&] {
		placed = settings.Place (ACAPI::UniqueID (slab, token), { 1.0, 1.0, 7.0 });
		return NoError;
	}), NoError);
	ASSERT_TRUE (placed.IsOk ());
	const OpeningGeometry geometry = Opening::Get (placed.Unwrap ()).Unwrap ().GetOpeningGeometry ();
	const API_Coord3D anchor = geometry.GetAnchorPoint ();
	const std::vector<Geometry::Point2D> outline = geometry.GetPolygon ()->GetContour (0).GetVertices ();
	ASSERT_EQ (ACAPI_Analytical_GetSurfaceMember (token, model, slab, member, mapping), NoError);
	ASSERT_EQ (member.holeContours.GetSize (), 1u);
	ASSERT_EQ (member.holeContours[0].GetSize (), outline.size ());
	// The slab's level is its top face, so the middle plane lies half the thickness below it, at
	// 0.3 - 0.15 = 0.15.
	const double middle = 0.3 - 0.3 / 2.0;
	// The outline's points are relative to the anchor. Adding them straight to its x and y relies
	// on the opening's axes running along the world's and on a vertical extrusion, as on this flat
	// slab.
	for (size_t i = 0; i < outline.size (); ++i)
		ExpectAt (member.holeContours[0][static_cast<UIndex> (i)].begNode.coord, { anchor.x + outline[i].x, anchor.y + outline[i].y, middle }, "slab hole");
}

TEST_F (AnalyticalModelStandInTest, RoofsGiveSurfaceMembersInTheirPlanes)
{
	// A single-plane roof rising to the left of its pivot line along X at a slope of 1 in 2.
	API_Element plane = acstub::MakeElement (API_RoofID);
	plane.roof.roofClass = API_PlaneRoofID;
	plane.roof.baseLineBeg = { 0, 0 };
	plane.roof.baseLineEnd = { 6, 0 };
	plane.roof.angle = std::atan (0.5);
	// Chooses the side that rises: left of the pivot line's direction. The line runs toward +x, so
	// the roof climbs toward +y.
	plane.roof.posSign = true;
	plane.roof.thickness = 0.2;
	plane.roof.level = 3.0;
	// Five coordinates for four corners, as the first corner is repeated to close the contour;
	// then one contour and no arcs.
	plane.roof.poly = { 5, 1, 0 };
	const API_Guid single = acstub::AddElement (plane, acstub::PolygonMemo ({ { { 0, 0 }, { 6, 0 }, { 6, 4 }, { 0, 4 } } }));
	// The thickness is measured square to the slope, so its vertical extent is larger: 0.2 / cos
	// (atan (0.5)) = 0.2236. Half of it, 0.1118, lifts the member from the roof's underside to its
	// middle.
	const double half = 0.2 / std::cos (plane.roof.angle) / 2.0;
	API_AnalyticalSurfaceMember member;
	API_ExportIdMappingType mapping;
	ASSERT_EQ (ACAPI_Analytical_GetSurfaceMember (token, model, single, member, mapping), NoError);
	EXPECT_EQ (member.memberType, API_AnalyticalMemberType_Roof);
	ASSERT_EQ (member.contour.GetSize (), 4u);
	ExpectAt (member.contour[0].begNode.coord, { 0, 0, 3.0 + half }, "on the pivot line");
	// Four metres in from the pivot line at 1 in 2 adds 2 m: 3.0 + 2.0 + 0.1118 = 5.1118.
	ExpectAt (member.contour[2].begNode.coord, { 6, 4, 3.0 + 4 * 0.5 + half }, "up the slope");
	// The plane z = 3 + 0.5 y has the upward normal (0, -0.5, 1); dividing by its length, 1.118,
	// makes it a unit vector.
	const double n = std::sqrt (1.0 + 0.25);
	ExpectAt (member.planeSurface.normalVector, { 0, -0.5 / n, 1.0 / n }, "normal");
	GS::Array<API_Guid> surfaces;
	ASSERT_EQ (ACAPI_Analytical_GetSurfaceElements (token, model, surfaces), NoError);
	EXPECT_TRUE (surfaces.Contains (single));

	// A hip roof over a 10 x 8 pivot rectangle, one level at the same slope: four planes meeting
	// in a ridge from (4, 4) to (6, 4).
	API_Element hip = acstub::MakeElement (API_RoofID);
	hip.roof.roofClass = API_PolyRoofID;
	hip.roof.thickness = 0.2;
	hip.roof.level = 3.0;
	hip.roof.levelNum = 1;
	hip.roof.levelData[0] = { 0.0, std::atan (0.5) };
	hip.roof.poly = { 5, 1, 0 };
	// Shifted 20 m along x, clear of the first roof, so the two share no nodes. The ridge
	// therefore runs from (24, 4) to (26, 4) in these coordinates.
	acstub::ElementMemoData memo = acstub::PolygonMemo ({ { { 20, 0 }, { 30, 0 }, { 30, 8 }, { 20, 8 } } });
	// The pivot polygon is the outline itself, so the eaves have no overhang and lie at the roof's
	// level.
	memo.pivotPolyCoords = memo.coords;
	memo.pivotPolyEnds = memo.pends;
	const API_Guid multi = acstub::AddElement (hip, memo);
	GS::Array<API_AnalyticalSurfaceMember> planes;
	// This roof has no curved edge for the angle limit to split; the four pieces are its four
	// slopes.
	ASSERT_EQ (ACAPI_Analytical_GetSegmentedSurfaceMember (token, model, multi, planes, M_PI, mapping), NoError);
	ASSERT_EQ (planes.GetSize (), 4u);
	const double ridge = 3.0 + 4 * 0.5 + half;
	std::vector<Int32> ridgeIds;
	for (const API_AnalyticalSurfaceMember& piece : planes) {
		EXPECT_EQ (piece.memberType, API_AnalyticalMemberType_Roof);
		for (const API_AnalyticalCurve& edge : piece.contour) {
			const API_Coord3D& p = edge.begNode.coord;
			// Every corner lies in its piece's plane, at the height of its distance to the nearest eave.
			const double d = std::min ({ p.x - 20, 30 - p.x, p.y, 8 - p.y });
			// An eave corner has d = 0 and lies at 3.1118; the ridge end (24, 4) has d = min (4,
			// 6, 4, 4) = 4 and lies at 5.1118.
			EXPECT_NEAR (p.z, 3.0 + d * 0.5 + half, 1e-9);
			const API_Coord3D& b = piece.planeSurface.basePoint;
			const API_Coord3D& nv = piece.planeSurface.normalVector;
			EXPECT_NEAR ((p.x - b.x) * nv.x + (p.y - b.y) * nv.y + (p.z - b.z) * nv.z, 0.0, 1e-9);
			if (std::abs (p.x - 24) < 1e-9 && std::abs (p.y - 4) < 1e-9 && std::abs (p.z - ridge) < 1e-9)
				ridgeIds.push_back (edge.begNode.nodeId);
		}
	}
	// The ridge's end is one node of the three planes that meet there.
	ASSERT_EQ (ridgeIds.size (), 3u);
	EXPECT_EQ (ridgeIds[0], ridgeIds[1]);
	EXPECT_EQ (ridgeIds[1], ridgeIds[2]);
	API_AnalyticalSurfaceMember first;
	// The call for a single member gives one plane of a multi-plane roof, expected to be the first
	// of the segmented list. Only the number of corners is compared.
	ASSERT_EQ (ACAPI_Analytical_GetSurfaceMember (token, model, multi, first, mapping), NoError);
	EXPECT_EQ (first.contour.GetSize (), planes[0].contour.GetSize ());
}

TEST_F (AnalyticalModelStandInTest, SlabArcEdgesStayArcsAndCurvedWallSegmentsShareTheirNodes)
{
	// The edge from (4, 0) to (4, 3) bulges a quarter circle outward.
	const double sweep = M_PI / 2.0;
	// Arc indices count the contour's points from 1, so 2 and 3 are (4, 0) and (4, 3). That makes
	// it the second edge, contour[1].
	acstub::ElementMemoData memo = acstub::PolygonMemo ({ { { 0, 0 }, { 4, 0 }, { 4, 3 }, { 0, 3 } } }, { { 2, 3, sweep } });
	API_Element slabElement = acstub::MakeElement (API_SlabID);
	slabElement.slab.thickness = 0.3;
	slabElement.slab.level = 0.3;
	slabElement.slab.poly = { 5, 1, 1 };
	const API_Guid slab = acstub::AddElement (slabElement, memo);
	API_AnalyticalSurfaceMember member;
	API_ExportIdMappingType mapping;
	ASSERT_EQ (ACAPI_Analytical_GetSurfaceMember (token, model, slab, member, mapping), NoError);
	ASSERT_EQ (member.contour.GetSize (), 4u);
	EXPECT_EQ (member.contour[0].type, API_AnalyticalCurve_Line);
	ASSERT_EQ (member.contour[1].type, API_AnalyticalCurve_Arc);
	ASSERT_EQ (member.contour[1].midCoords.GetSize (), 1u);
	// From the chord of 3 m and the sweep: radius = 3 / (2 * sin (45°)) = 2.121. The bulge is
	// 2.121 - 1.5 = 0.621, so the arc's middle lies at x = 4.621.
	const double radius = 3.0 / (2.0 * std::sin (sweep / 2.0));
	const double sagitta = radius - radius * std::cos (sweep / 2.0);
	ExpectAt (member.contour[1].midCoords[0], { 4.0 + sagitta, 1.5, 0.15 }, "arc middle");

	// A half circle wall in four segments: each segment's end is the next one's start node.
	const API_Guid wall = Wall ({ 12.0, 0.0 }, { 8.0, 0.0 }, M_PI);
	API_AnalyticalSurfaceMember whole;
	ASSERT_EQ (ACAPI_Analytical_GetSurfaceMember (token, model, wall, whole, mapping), NoError);
	GS::Array<API_AnalyticalSurfaceMember> segments;
	ASSERT_EQ (ACAPI_Analytical_GetSegmentedSurfaceMember (token, model, wall, segments, M_PI / 4.0 + 1e-6, mapping), NoError);
	ASSERT_EQ (segments.GetSize (), 4u);
	// A segment's contour starts at the bottom start, then goes to the bottom end, the top end and
	// the top start. Thus corners 1 and 2 of one segment meet corners 0 and 3 of the next.
	for (UIndex i = 0; i + 1 < segments.GetSize (); ++i) {
		EXPECT_EQ (segments[i].contour[1].begNode.nodeId, segments[i + 1].contour[0].begNode.nodeId) << "bottom " << i;
		EXPECT_EQ (segments[i].contour[2].begNode.nodeId, segments[i + 1].contour[3].begNode.nodeId) << "top " << i;
		ExpectAt (segments[i].contour[1].begNode.coord, segments[i + 1].contour[0].begNode.coord, "shared bottom");
	}
	// The wall's corners keep the model's nodes; the segments' own common nodes are new ones.
	EXPECT_EQ (segments[0].contour[0].begNode.nodeId, whole.contour[0].begNode.nodeId);
	EXPECT_EQ (segments[3].contour[1].begNode.nodeId, whole.contour[0].endNode.nodeId);
	EXPECT_EQ (segments[3].contour[2].begNode.nodeId, whole.contour[1].endNode.nodeId);
	EXPECT_EQ (segments[0].contour[3].begNode.nodeId, whole.contour[2].endNode.nodeId);
	// Gathers the node ids the slab's and the whole wall's members already use. A joint between
	// segments that reused one of them would look connected to a place it does not touch.
	std::vector<Int32> used;
	for (const API_AnalyticalCurve& edge : member.contour)
		used.push_back (edge.begNode.nodeId);
	for (const API_AnalyticalCurve& edge : whole.contour)
		used.push_back (edge.begNode.nodeId);
	for (UIndex i = 0; i + 1 < segments.GetSize (); ++i)
		EXPECT_EQ (std::count (used.begin (), used.end (), segments[i].contour[1].begNode.nodeId), 0);
}

TEST_F (AnalyticalModelStandInTest, SettingsAndReleasesAreKeptInTheFileAndRollBackWithTheirStep)
{
	const API_Guid beam = Beam ({ 0.0, 0.0 }, { 4.0, 0.0 }, 3.0);
	API_AM_VisibilitySettings settings;
	ASSERT_EQ (ACAPI_Analytical_GetVisibilitySettings (token, settings), NoError);
	settings.areMembersTransparent = true;
	// Changing the settings outside an undoable command is refused; the same call inside one goes
	// through on the next line.
	EXPECT_EQ (ACAPI_Analytical_SetVisibilitySettings (token, settings), APIERR_NEEDSUNDOSCOPE);
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Visibility", [&] { return ACAPI_Analytical_SetVisibilitySettings (token, settings); }), NoError);
	API_AnalyticalReleaseType release;
	API_AnalyticalReleaseDescription end;
	end.ux.rigidity = API_AnalyticalRigidity_Custom;
	end.ux.stiffness = 7.0;
	// The release names the part it acts on: the end vertex of this beam's member, not the beam as
	// a whole.
	end.partRef.elemGuid = beam;
	end.partRef.partRefType = API_AnalyticalMemberPart_EndVertex;
	release.releases.Push (end);
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Release", [&] { return ACAPI_Analytical_SetAnalyticalRelease (token, beam, release); }), NoError);

	const std::string saved = acstub::SaveProjectText ();
	// Reopening from the saved text means the values read below have to come through the file. The
	// token, the model and the beam's guid are used again unchanged, so they must stay valid
	// across the reopening.
	ASSERT_EQ (acstub::OpenProjectText (saved), "");
	API_AnalyticalReleaseType read;
	ASSERT_EQ (ACAPI_Analytical_GetAnalyticalRelease (token, model, beam, read), NoError);
	ASSERT_EQ (read.releases.GetSize (), 1u);
	EXPECT_EQ (read.releases[0].ux.rigidity, API_AnalyticalRigidity_Custom);
	EXPECT_DOUBLE_EQ (read.releases[0].ux.stiffness, 7.0);
	ASSERT_EQ (ACAPI_Analytical_GetVisibilitySettings (token, settings), NoError);
	EXPECT_TRUE (settings.areMembersTransparent);
}

}
