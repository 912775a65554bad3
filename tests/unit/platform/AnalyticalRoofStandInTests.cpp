// The analytical members of roofs: a multi-plane roof over a pivot polygon with a reflex corner
// gives the planes of its straight skeleton (hips, ridges and the valley shared between them),
// outline arcs stay arcs within one plane, and Openings and skylights cut holes into the sloped
// planes they meet, clipped to each plane's face.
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
#include <map>
#include <tuple>
#include <vector>

namespace {

constexpr double Slope = 0.5;
constexpr double Level = 3.0;
constexpr double Thickness = 0.2;
constexpr double SecondLevel = 0.5;		// above the eaves' level, 1 m in

// The member lies in the middle of the thickness, measured square to the slope.
double HalfThickness () { return Thickness / std::cos (std::atan (Slope)) / 2.0; }

class AnalyticalRoofStandInTest : public AnalyticalStandInFixture {
protected:
	// A one-level multi-plane roof at Slope over the pivot polygon, its outline the footprint.
	// With a second level, the roof turns steeper (1 in 1) from SecondLevel up.
	static API_Guid MultiPlaneRoof (const std::vector<API_Coord>& pivot, const std::vector<API_Coord>& footprint, const std::vector<API_PolyArc>& arcs = {},
									bool twoLevels = false)
	{
		API_Element roof = acstub::MakeElement (API_RoofID);
		roof.roof.roofClass = API_PolyRoofID;
		roof.roof.thickness = Thickness;
		roof.roof.level = Level;
		roof.roof.levelNum = twoLevels ? 2 : 1;
		roof.roof.levelData[0] = { 0.0, std::atan (Slope) };
		roof.roof.levelData[1] = { SecondLevel, std::atan (1.0) };
		acstub::ElementMemoData memo = acstub::PolygonMemo ({ footprint }, arcs);
		const acstub::ElementMemoData pivotMemo = acstub::PolygonMemo ({ pivot });
		memo.pivotPolyCoords = pivotMemo.coords;
		memo.pivotPolyEnds = pivotMemo.pends;
		return acstub::AddElement (roof, memo);
	}
	// A single-plane roof rising toward +y from its pivot line along the x axis.
	static API_Guid PlaneRoof (const std::vector<API_Coord>& outline)
	{
		API_Element roof = acstub::MakeElement (API_RoofID);
		roof.roof.roofClass = API_PlaneRoofID;
		roof.roof.baseLineBeg = { 0, 0 };
		roof.roof.baseLineEnd = { 1, 0 };
		roof.roof.angle = std::atan (Slope);
		roof.roof.posSign = true;
		roof.roof.thickness = Thickness;
		roof.roof.level = Level;
		return acstub::AddElement (roof, acstub::PolygonMemo ({ outline }));
	}
	static API_Guid Skylight (const API_Guid& roof, double objLoc, double lower, double width, double height)
	{
		API_Element skylight = acstub::MakeElement (API_SkylightID);
		skylight.skylight.owner = roof;
		skylight.skylight.objLoc = objLoc;
		skylight.skylight.lower = lower;
		skylight.skylight.openingBase.width = width;
		skylight.skylight.openingBase.height = height;
		return acstub::AddElement (skylight);
	}
	GS::Array<API_AnalyticalSurfaceMember> Planes (const API_Guid& roof)
	{
		GS::Array<API_AnalyticalSurfaceMember> planes;
		API_ExportIdMappingType mapping;
		EXPECT_EQ (ACAPI_Analytical_GetSegmentedSurfaceMember (token, model, roof, planes, M_PI, mapping), NoError);
		return planes;
	}
};

using Corners = std::vector<std::pair<double, double>>;

Corners Sorted (Corners corners)
{
	for (auto& [x, y] : corners) {
		x = std::round (x * 1e6) / 1e6;
		y = std::round (y * 1e6) / 1e6;
	}
	std::sort (corners.begin (), corners.end ());
	return corners;
}

Corners PlanCorners (const GS::Array<API_AnalyticalCurve>& contour)
{
	Corners corners;
	for (const API_AnalyticalCurve& edge : contour)
		corners.push_back ({ edge.begNode.coord.x, edge.begNode.coord.y });
	return Sorted (corners);
}

double OffPlane (const API_AnalyticalSurfaceMember& member, const API_Coord3D& p)
{
	const API_Coord3D& b = member.planeSurface.basePoint;
	const API_Coord3D& n = member.planeSurface.normalVector;
	return (p.x - b.x) * n.x + (p.y - b.y) * n.y + (p.z - b.z) * n.z;
}

TEST_F (AnalyticalRoofStandInTest, AnLShapedHipRoofGivesSixPlanesMeetingInHipsRidgesAndTheValley)
{
	// Both arms 4 m wide: the ridges run 2 m in from the outer eaves, the hips end at (8, 2) and
	// (2, 8), and the valley runs from the reflex corner (4, 4) to (2, 2), where four planes meet.
	// Each plane is named by its pivot edge and rises from that edge's line; with an overhang o
	// the outline lies o outside the pivot polygon and the planes reach on to it.
	for (const double o : { 0.0, 0.5 }) {
		SCOPED_TRACE (o);
		const std::vector<API_Coord> pivot { { 0, 0 }, { 10, 0 }, { 10, 4 }, { 4, 4 }, { 4, 10 }, { 0, 10 } };
		const std::vector<API_Coord> footprint { { -o, -o }, { 10 + o, -o }, { 10 + o, 4 + o }, { 4 + o, 4 + o }, { 4 + o, 10 + o }, { -o, 10 + o } };
		const API_Guid roof = MultiPlaneRoof (pivot, footprint);
		struct Face {
			API_Coord  origin, inward;		// the pivot edge's line
			Corners    corners;
		};
		const Face faces[] = {
			{ { 0, 0 }, { 0, 1 }, Sorted ({ { -o, -o }, { 10 + o, -o }, { 8, 2 }, { 2, 2 } }) },
			{ { 10, 0 }, { -1, 0 }, Sorted ({ { 10 + o, -o }, { 10 + o, 4 + o }, { 8, 2 } }) },
			{ { 10, 4 }, { 0, -1 }, Sorted ({ { 10 + o, 4 + o }, { 4 + o, 4 + o }, { 2, 2 }, { 8, 2 } }) },
			{ { 4, 4 }, { -1, 0 }, Sorted ({ { 4 + o, 4 + o }, { 4 + o, 10 + o }, { 2, 8 }, { 2, 2 } }) },
			{ { 4, 10 }, { 0, -1 }, Sorted ({ { 4 + o, 10 + o }, { -o, 10 + o }, { 2, 8 } }) },
			{ { 0, 10 }, { 1, 0 }, Sorted ({ { -o, 10 + o }, { -o, -o }, { 2, 2 }, { 2, 8 } }) },
		};
		const GS::Array<API_AnalyticalSurfaceMember> planes = Planes (roof);
		ASSERT_EQ (planes.GetSize (), 6u);
		std::map<std::pair<double, double>, std::vector<Int32>> idsAt;
		std::vector<bool> seen (6, false);
		for (const API_AnalyticalSurfaceMember& plane : planes) {
			EXPECT_EQ (plane.memberType, API_AnalyticalMemberType_Roof);
			const Corners corners = PlanCorners (plane.contour);
			const auto face = std::find_if (std::begin (faces), std::end (faces), [&] (const Face& f) { return f.corners == corners; });
			ASSERT_NE (face, std::end (faces)) << "a plane with corners none of the faces has: " << ::testing::PrintToString (corners);
			EXPECT_FALSE (seen[static_cast<size_t> (face - std::begin (faces))]);
			seen[static_cast<size_t> (face - std::begin (faces))] = true;
			for (const API_AnalyticalCurve& edge : plane.contour) {
				const API_Coord3D& p = edge.begNode.coord;
				// Its height rises at the slope with the distance in from its own pivot edge's line.
				const double distance = (p.x - face->origin.x) * face->inward.x + (p.y - face->origin.y) * face->inward.y;
				EXPECT_NEAR (p.z, Level + Slope * distance + HalfThickness (), 1e-9);
				EXPECT_NEAR (OffPlane (plane, p), 0.0, 1e-9);
				EXPECT_EQ (edge.endNode.nodeId, plane.contour[(static_cast<UIndex> (&edge - &plane.contour[0]) + 1) % plane.contour.GetSize ()].begNode.nodeId);
				idsAt[{ std::round (p.x * 1e6) / 1e6, std::round (p.y * 1e6) / 1e6 }].push_back (edge.begNode.nodeId);
			}
		}
		// The valley's ends are one node each of the planes that meet there.
		const auto shared = [&] (double x, double y, size_t count) {
			const std::vector<Int32>& ids = idsAt[{ x, y }];
			ASSERT_EQ (ids.size (), count) << x << ", " << y;
			EXPECT_TRUE (std::all_of (ids.begin (), ids.end (), [&] (Int32 id) { return id == ids.front (); })) << x << ", " << y;
		};
		shared (4 + o, 4 + o, 2);
		shared (2, 2, 4);
		shared (8, 2, 3);
		shared (2, 8, 3);
		acstub::RemoveElement (roof);
	}
}

// The counter-clockwise outline with each edge moved out by d.
std::vector<API_Coord> Offset (const std::vector<API_Coord>& outline, double d)
{
	const size_t n = outline.size ();
	const auto line = [&] (size_t i) {
		const API_Coord& a = outline[i];
		const API_Coord& b = outline[(i + 1) % n];
		const double length = std::hypot (b.x - a.x, b.y - a.y);
		const API_Coord normal { (b.y - a.y) / length, -(b.x - a.x) / length };
		return std::pair<API_Coord, double> { normal, normal.x * a.x + normal.y * a.y + d };
	};
	std::vector<API_Coord> moved;
	for (size_t i = 0; i < n; ++i) {
		const auto [n1, c1] = line ((i + n - 1) % n);
		const auto [n2, c2] = line (i);
		const double det = n1.x * n2.y - n1.y * n2.x;
		moved.push_back ({ (c1 * n2.y - c2 * n1.y) / det, (n1.x * c2 - n2.x * c1) / det });
	}
	return moved;
}

TEST_F (AnalyticalRoofStandInTest, ThePlanesOfANonConvexRoofTileItsOutlineWithoutSteps)
{
	// Pivot polygons whose reflex corners split the roof (U, T) or run into other edges (a
	// notched one), with and without overhanging eaves, in one level or two: one plane per pivot
	// edge and level, together covering the outline once, every corner on its plane and no lower
	// than the eaves, and the planes meeting without steps (one node per corner).
	const std::vector<std::vector<API_Coord>> pivots {
		{ { 0, 0 }, { 12, 0 }, { 12, 8 }, { 8, 8 }, { 8, 3 }, { 4, 3 }, { 4, 8 }, { 0, 8 } },
		{ { 4, 0 }, { 8, 0 }, { 8, 6 }, { 12, 6 }, { 12, 10 }, { 0, 10 }, { 0, 6 }, { 4, 6 } },
		{ { 0, 0 }, { 9, 0 }, { 9, 7 }, { 6, 7 }, { 5, 3 }, { 3.5, 6 }, { 0, 6 } },
	};
	for (const std::vector<API_Coord>& pivot : pivots)
		for (const double overhang : { 0.0, 0.4 })
		for (const bool twoLevels : { false, true }) {
			SCOPED_TRACE (::testing::PrintToString (std::make_tuple (pivot.size (), overhang, twoLevels)));
			const std::vector<API_Coord> outline = Offset (pivot, overhang);
			const API_Guid roof = MultiPlaneRoof (pivot, outline, {}, twoLevels);
			const GS::Array<API_AnalyticalSurfaceMember> planes = Planes (roof);
			// Every plane of these outlines reaches more than 1 m in, so the upper level too.
			EXPECT_EQ (planes.GetSize (), pivot.size () * (twoLevels ? 2 : 1));
			double expectedArea = 0.0;
			for (size_t i = 0; i < outline.size (); ++i) {
				const API_Coord& a = outline[i];
				const API_Coord& b = outline[(i + 1) % outline.size ()];
				expectedArea += (a.x * b.y - b.x * a.y) / 2.0;
			}
			double area = 0.0;
			std::map<std::pair<double, double>, Int32> nodeAt;
			for (const API_AnalyticalSurfaceMember& plane : planes) {
				double twice = 0.0;
				for (const API_AnalyticalCurve& edge : plane.contour) {
					const API_Coord3D& p = edge.begNode.coord;
					const API_Coord3D& q = edge.endNode.coord;
					twice += p.x * q.y - q.x * p.y;
					EXPECT_NEAR (OffPlane (plane, p), 0.0, 1e-9);
					EXPECT_GE (p.z, Level - Slope * overhang + HalfThickness () - 1e-9) << p.x << ", " << p.y;
					const auto [at, fresh] = nodeAt.insert ({ { std::round (p.x * 1e6), std::round (p.y * 1e6) }, edge.begNode.nodeId });
					EXPECT_TRUE (fresh || at->second == edge.begNode.nodeId) << p.x << ", " << p.y;
				}
				EXPECT_GT (twice, 0.0);
				area += twice / 2.0;
			}
			EXPECT_NEAR (area, expectedArea, 1e-6);
			acstub::RemoveElement (roof);
		}
}

TEST_F (AnalyticalRoofStandInTest, APivotPolygonCrossingItselfLeavesTheRoofFlat)
{
	// A bow tie has no inside for the eaves to move into: one member, flat at the roof's level.
	const API_Guid roof = MultiPlaneRoof ({ { 0, 0 }, { 6, 4 }, { 6, 0 }, { 0, 4 } }, { { 0, 0 }, { 6, 0 }, { 6, 4 }, { 0, 4 } });
	const GS::Array<API_AnalyticalSurfaceMember> planes = Planes (roof);
	ASSERT_EQ (planes.GetSize (), 1u);
	for (const API_AnalyticalCurve& edge : planes[0].contour)
		EXPECT_NEAR (edge.begNode.coord.z, Level + Thickness / 2.0, 1e-9);
}

TEST_F (AnalyticalRoofStandInTest, AnOutlineArcStaysAnArcInThePlaneThatHoldsIt)
{
	// A hip roof over a 10 x 8 rectangle whose south eave bulges 0.5 m out on an arc.
	const double sagitta = 0.5;
	const std::vector<API_Coord> rectangle { { 20, 0 }, { 30, 0 }, { 30, 8 }, { 20, 8 } };
	const API_Guid roof = MultiPlaneRoof (rectangle, rectangle, { { 1, 2, 4.0 * std::atan (sagitta / 5.0) } });
	const GS::Array<API_AnalyticalSurfaceMember> planes = Planes (roof);
	ASSERT_EQ (planes.GetSize (), 4u);
	size_t arcs = 0;
	for (const API_AnalyticalSurfaceMember& plane : planes)
		for (const API_AnalyticalCurve& edge : plane.contour) {
			if (edge.type != API_AnalyticalCurve_Arc)
				continue;
			++arcs;
			EXPECT_NEAR (edge.begNode.coord.y, 0.0, 1e-9);
			EXPECT_NEAR (edge.endNode.coord.y, 0.0, 1e-9);
			ASSERT_EQ (edge.midCoords.GetSize (), 1u);
			// Halfway along the arc, in the south plane: 0.5 m outside its pivot edge.
			const API_Coord3D& mid = edge.midCoords[0];
			EXPECT_NEAR (mid.x, 25.0, 1e-9);
			EXPECT_NEAR (mid.y, -sagitta, 1e-9);
			EXPECT_NEAR (mid.z, Level - Slope * sagitta + HalfThickness (), 1e-9);
		}
	EXPECT_EQ (arcs, 1u);
}

TEST_F (AnalyticalRoofStandInTest, OpeningsAndSkylightsCutHolesIntoTheSlopedPlanesTheyMeet)
{
	const API_Guid roof = PlaneRoof ({ { 0, 0 }, { 6, 0 }, { 6, 4 }, { 0, 4 } });
	const auto height = [] (double y) { return Level + Slope * y + HalfThickness (); };

	// An Opening placed from above, a 1 m square around (3, 2): carried down its extrusion onto
	// the sloped plane.
	using namespace ACAPI::Element;
	OpeningDefault settings = OpeningDefault::Create (token).Unwrap ();
	Geometry::CustomPolygon2D square;
	square.AddContour (Geometry::CustomContour2D ({ { -0.5, -0.5 }, { 0.5, -0.5 }, { 0.5, 0.5 }, { -0.5, 0.5 } }));
	ACAPI::Result<ACAPI::UniqueID> placed = ACAPI::Error { APIERR_GENERAL, "not run" };
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Place Opening", [&] {
		placed = settings.PlacePolygonal (ACAPI::UniqueID (roof, token), { 3.0, 2.0, 9.0 }, square);
		return NoError;
	}), NoError);
	ASSERT_TRUE (placed.IsOk ());
	const OpeningGeometry geometry = Opening::Get (placed.Unwrap ()).Unwrap ().GetOpeningGeometry ();
	const API_Coord3D anchor = geometry.GetAnchorPoint ();
	const API_Coord3D x = geometry.GetValues ().xAxis, y = geometry.GetValues ().yAxis, down = geometry.GetValues ().extrusion;
	// The skylight's rectangle from the roof box's south-west corner (0, 0); the second one runs
	// past the east eave and is cut off there.
	Skylight (roof, 1.0, 0.5, 0.8, 1.2);
	Skylight (roof, 5.6, 1.0, 0.8, 1.0);

	API_AnalyticalSurfaceMember member;
	API_ExportIdMappingType mapping;
	ASSERT_EQ (ACAPI_Analytical_GetSurfaceMember (token, model, roof, member, mapping), NoError);
	ASSERT_EQ (member.holeContours.GetSize (), 3u);
	// Where the line from each corner of the opening along its extrusion meets the plane
	// z = height (y): solve z0 + t dz = height (y0 + t dy).
	Corners expected;
	std::vector<double> expectedZ;
	for (const auto& [u, v] : Corners { { -0.5, -0.5 }, { 0.5, -0.5 }, { 0.5, 0.5 }, { -0.5, 0.5 } }) {
		const API_Coord3D p { anchor.x + x.x * u + y.x * v, anchor.y + x.y * u + y.y * v, anchor.z + x.z * u + y.z * v };
		const double t = (height (p.y) - p.z) / (down.z - Slope * down.y);
		expected.push_back ({ p.x + down.x * t, p.y + down.y * t });
	}
	const GS::Array<API_AnalyticalCurve>& opening = member.holeContours[0];
	EXPECT_EQ (PlanCorners (opening), Sorted (expected));
	const std::vector<Corners> skylights { Sorted ({ { 1.0, 0.5 }, { 1.8, 0.5 }, { 1.8, 1.7 }, { 1.0, 1.7 } }),
										   Sorted ({ { 5.6, 1.0 }, { 6.0, 1.0 }, { 6.0, 2.0 }, { 5.6, 2.0 } }) };
	EXPECT_EQ (PlanCorners (member.holeContours[1]), skylights[0]);
	EXPECT_EQ (PlanCorners (member.holeContours[2]), skylights[1]);
	for (const GS::Array<API_AnalyticalCurve>& hole : member.holeContours)
		for (const API_AnalyticalCurve& edge : hole) {
			EXPECT_NEAR (edge.begNode.coord.z, height (edge.begNode.coord.y), 1e-9);
			EXPECT_NEAR (OffPlane (member, edge.begNode.coord), 0.0, 1e-9);
		}
}

TEST_F (AnalyticalRoofStandInTest, ASkylightOrAHoleAcrossARidgeCutsEachPlaneItMeets)
{
	// The hip roof's ridge runs along y = 4 from (24, 4) to (26, 4); a skylight, or a hole of the
	// roof's own outline, spans it from (24.6, 3.5) to (25.4, 4.5).
	const std::vector<API_Coord> rectangle { { 20, 0 }, { 30, 0 }, { 30, 8 }, { 20, 8 } };
	const std::vector<API_Coord> opening { { 24.6, 3.5 }, { 25.4, 3.5 }, { 25.4, 4.5 }, { 24.6, 4.5 } };
	for (const bool skylight : { true, false }) {
		SCOPED_TRACE (skylight);
		API_Guid roof;
		if (skylight) {
			roof = MultiPlaneRoof (rectangle, rectangle);
			Skylight (roof, 4.6, 3.5, 0.8, 1.0);
		} else {
			API_Element element = acstub::MakeElement (API_RoofID);
			element.roof.roofClass = API_PolyRoofID;
			element.roof.thickness = Thickness;
			element.roof.level = Level;
			element.roof.levelNum = 1;
			element.roof.levelData[0] = { 0.0, std::atan (Slope) };
			acstub::ElementMemoData memo = acstub::PolygonMemo ({ rectangle, opening });
			const acstub::ElementMemoData pivotMemo = acstub::PolygonMemo ({ rectangle });
			memo.pivotPolyCoords = pivotMemo.coords;
			memo.pivotPolyEnds = pivotMemo.pends;
			roof = acstub::AddElement (element, memo);
		}
		const GS::Array<API_AnalyticalSurfaceMember> planes = Planes (roof);
		ASSERT_EQ (planes.GetSize (), 4u);
		std::vector<Corners> holes;
		for (const API_AnalyticalSurfaceMember& plane : planes)
			for (const GS::Array<API_AnalyticalCurve>& hole : plane.holeContours) {
				holes.push_back (PlanCorners (hole));
				for (const API_AnalyticalCurve& edge : hole) {
					const API_Coord3D& p = edge.begNode.coord;
					EXPECT_NEAR (p.z, Level + Slope * std::min (p.y, 8.0 - p.y) + HalfThickness (), 1e-9);
					EXPECT_NEAR (OffPlane (plane, p), 0.0, 1e-9);
				}
			}
		std::sort (holes.begin (), holes.end ());
		const std::vector<Corners> expected { Sorted ({ { 24.6, 3.5 }, { 25.4, 3.5 }, { 25.4, 4.0 }, { 24.6, 4.0 } }),
											  Sorted ({ { 24.6, 4.0 }, { 25.4, 4.0 }, { 25.4, 4.5 }, { 24.6, 4.5 } }) };
		EXPECT_EQ (holes, expected);
		acstub::RemoveElement (roof);
	}
}

}
