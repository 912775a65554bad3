// The generator's bodies of stairs (risers, treads and structure along the base line) and railings
// (posts, panels, toprails and handrails along the reference line), and the bodies of their parts
// that the project holds as elements of their own.
#include "ACAPI/ACAPinc.hpp"
#include "Model3D/ModelBodies.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"
#include "StandInCreation.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <string>

namespace {

using acstub::model::BodyFace;
using acstub::model::ModelBody;
using acstub::model::Model3DData;
using acstub::model::Vec3;

class StairRailingBodyTest : public ::testing::Test {
protected:
	void SetUp () override { acstub::ResetStandIn (); }
	void TearDown () override { acstub::ResetStandIn (); }

	static std::vector<ModelBody> BodiesOf (const API_Guid& guid)
	{
		acstub::model::Lock lock (acstub::model::TheSession ().mutex);
		GS::Array<API_Guid> elements;
		elements.Push (guid);
		const std::shared_ptr<const Model3DData> model = acstub::model::GenerateModel (acstub::model::TheSession ().project, elements);
		const auto found = model->indexOf.find (guid);
		return found != model->indexOf.end () ? model->elements[found->second].bodies : std::vector<ModelBody> {};
	}
};

Vec3 SrNewell (const ModelBody& body, const std::vector<UInt32>& contour)
{
	Vec3 n { 0, 0, 0 };
	for (size_t i = 0; i < contour.size (); ++i) {
		const Vec3& a = body.vertices[contour[i]];
		const Vec3& b = body.vertices[contour[(i + 1) % contour.size ()]];
		n.x += (a.y - b.y) * (a.z + b.z);
		n.y += (a.z - b.z) * (a.x + b.x);
		n.z += (a.x - b.x) * (a.y + b.y);
	}
	return n;
}

// Empty when every face is planar with its normal along its winding, every edge is walked once
// each way and the enclosed volume is positive (the faces turn outward).
std::string SrProblem (const ModelBody& body)
{
	std::map<std::pair<UInt32, UInt32>, int> edges;
	double volume = 0.0;
	for (size_t f = 0; f < body.faces.size (); ++f) {
		const BodyFace& face = body.faces[f];
		const std::vector<UInt32>& ids = face.vertices;
		for (size_t i = 0; i < ids.size (); ++i) {
			++edges[{ ids[i], ids[(i + 1) % ids.size ()] }];
			const Vec3& p = body.vertices[ids[i]];
			const Vec3& o = body.vertices[ids[0]];
			if (std::abs (face.normal.x * (p.x - o.x) + face.normal.y * (p.y - o.y) + face.normal.z * (p.z - o.z)) > 1e-9)
				return "face " + std::to_string (f) + " not planar";
		}
		const Vec3 n = SrNewell (body, ids);
		if (n.x * face.normal.x + n.y * face.normal.y + n.z * face.normal.z <= 0.0)
			return "face " + std::to_string (f) + " normal against its winding";
		volume += (n.x * body.vertices[ids[0]].x + n.y * body.vertices[ids[0]].y + n.z * body.vertices[ids[0]].z) / 6.0;
	}
	for (const auto& [edge, count] : edges)
		if (count != 1 || !edges.contains ({ edge.second, edge.first }))
			return "edge " + std::to_string (edge.first) + "-" + std::to_string (edge.second) + " not shared by two faces";
	return volume > 0.0 ? std::string {} : "volume not positive";
}

double SrTop (const ModelBody& body)
{
	double top = -1e30;
	for (const Vec3& v : body.vertices)
		top = std::max (top, v.z);
	return top;
}

// The solved L-shaped stair of the stair solver: a quarter-turn winder between its two flights.
API_Guid SrWinderStair ()
{
	API_Element element = acstub::MakeElement (API_StairID, 0);
	element.stair.stepNum = 20;
	element.stair.riserHeight = 0.15;
	element.stair.totalHeight = 3.0;
	element.stair.flightWidth = 1.0;
	element.stair.treadDepth = (3.0 + 4.5 + 0.5 * std::numbers::pi / 2) / 19;
	acstub::ElementMemoData memo;
	memo.coords = std::vector<API_Coord> { { 0, 0 }, { 1, 1 }, { 4, 1 }, { 4.5, 1.5 }, { 4.5, 6 } };
	memo.pends = std::vector<Int32> { 0, 4 };
	memo.parcs = std::vector<API_PolyArc> { { 2, 3, std::numbers::pi / 2 } };
	return acstub::AddElement (element, memo);
}

TEST_F (StairRailingBodyTest, EveryBodyOfATurningStairAndRailingIsClosedAndTurnedOutward)
{
	const std::vector<ModelBody> stair = BodiesOf (SrWinderStair ());
	// 20 risers, 19 treads, the waist leg by leg: the straight legs and the winder's chords.
	ASSERT_GT (stair.size (), 20u + 19u + 2u);
	for (size_t b = 0; b < stair.size (); ++b)
		EXPECT_EQ (SrProblem (stair[b]), "") << "stair body " << b;
	EXPECT_NEAR (SrTop (stair[19]), 3.0, 1e-9);		// the last riser reaches the total height
	EXPECT_NEAR (SrTop (stair[20 + 18]), 19 * 0.15, 1e-9);

	const std::vector<ModelBody> railing = BodiesOf (acstub::AddRailing ({ { 0, 0 }, { 2, 0 }, { 2, 2 }, { 0, 3 } }, 1.0, 0, 0.5));
	// The posts, then per leg its panel, toprail and a handrail on either side.
	ASSERT_EQ (railing.size (), 4u + 3u * 4u);
	for (size_t b = 0; b < railing.size (); ++b) {
		EXPECT_EQ (SrProblem (railing[b]), "") << "railing body " << b;
		const size_t part = (b - 4) % 4;
		EXPECT_NEAR (SrTop (railing[b]), b < 4 || part == 1 ? 1.5 : part == 0 ? 1.4 : 1.35, 1e-9) << "railing body " << b;
	}
}

TEST_F (StairRailingBodyTest, BrokenStairRecordsGiveNoBodies)
{
	struct Case {
		const char* name;
		Int32       risers;
		double      rise;
		double      width;
	};
	const double nan = std::numeric_limits<double>::quiet_NaN ();
	for (const Case& c : { Case { "no risers", 0, 0.2, 1.0 }, Case { "risers past any stair", 100000, 0.2, 1.0 }, Case { "no rise", 10, 0.0, 1.0 },
						   Case { "rise not a number", 10, nan, 1.0 }, Case { "no width", 10, 0.2, 0.0 } }) {
		API_Element element = acstub::MakeElement (API_StairID, 0);
		element.stair.stepNum = c.risers;
		element.stair.riserHeight = c.rise;
		element.stair.flightWidth = c.width;
		element.stair.treadDepth = 0.28;
		acstub::ElementMemoData memo;
		memo.coords = std::vector<API_Coord> { { 0, 0 }, { 0, 0 }, { 3, 0 } };
		memo.pends = std::vector<Int32> { 0, 2 };
		EXPECT_TRUE (BodiesOf (acstub::AddElement (element, memo)).empty ()) << c.name;
	}
	API_Element element = acstub::MakeElement (API_StairID, 0);
	element.stair.stepNum = 10;
	element.stair.riserHeight = 0.18;
	element.stair.flightWidth = 1.2;
	element.stair.treadDepth = 0.28;
	element.stair.offset = { nan, 0.0 };
	acstub::ElementMemoData memo;
	memo.coords = std::vector<API_Coord> { { 0, 0 }, { 0, 0 }, { 3, 0 } };
	memo.pends = std::vector<Int32> { 0, 2 };
	EXPECT_TRUE (BodiesOf (acstub::AddElement (element, memo)).empty ()) << "offset not a number";
	EXPECT_TRUE (BodiesOf (acstub::AddRailing ({ { 0, 0 }, { nan, 1 } }, 1.0)).empty ()) << "railing point not a number";
}

TEST_F (StairRailingBodyTest, APartThatIsAnElementAnswersItsBodyAndItsOwnerNoLonger)
{
	const API_Guid tread = acstub::AddElement (acstub::MakeElement (API_TreadID, 0));
	const API_Guid lastRiser = acstub::AddElement (acstub::MakeElement (API_RiserID, 0));
	const API_Guid post = acstub::AddElement (acstub::MakeElement (API_RailingPostID, 0));
	API_Element element = acstub::MakeElement (API_StairID, 0);
	element.stair.stepNum = 10;
	element.stair.riserHeight = 0.18;
	element.stair.flightWidth = 1.2;
	element.stair.treadDepth = 0.28;
	acstub::ElementMemoData memo;
	memo.coords = std::vector<API_Coord> { { 0, 0 }, { 0, 0 }, { 2.52, 0 } };
	memo.pends = std::vector<Int32> { 0, 2 };
	// The first listed tread is no element of the project; a post is no tread.
	memo.subelementLists["stairTreads"] = { acstub::model::NewGuid (), tread, post };
	for (int k = 0; k < 9; ++k)
		memo.subelementLists["stairRisers"].push_back (acstub::model::NewGuid ());
	memo.subelementLists["stairRisers"].push_back (lastRiser);
	const API_Guid stair = acstub::AddElement (element, memo);

	const std::vector<ModelBody> treadBodies = BodiesOf (tread);
	ASSERT_EQ (treadBodies.size (), 1u);
	EXPECT_NEAR (SrTop (treadBodies[0]), 2 * 0.18, 1e-9);
	EXPECT_EQ (treadBodies[0].faces.front ().polygonId, 1);
	const std::vector<ModelBody> stairBodies = BodiesOf (stair);
	EXPECT_EQ (stairBodies.size (), 10u + 9u + 1u - 2u);
	double ownTop = -1e30;
	for (const ModelBody& body : stairBodies)
		ownTop = std::max (ownTop, SrTop (body));
	EXPECT_NEAR (ownTop, 9 * 0.18, 1e-9);
	EXPECT_TRUE (BodiesOf (post).empty ());

	// The stair's box takes in the last riser, which answers its body itself.
	API_Elem_Head head {};
	head.guid = stair;
	API_Box3D box {};
	ASSERT_EQ (ACAPI_Element_CalcBounds (&head, &box), NoError);
	EXPECT_NEAR (box.zMax, 1.8, 1e-9);
	EXPECT_NEAR (box.xMax, 2.52, 1e-9);
	head.guid = lastRiser;
	ASSERT_EQ (ACAPI_Element_CalcBounds (&head, &box), NoError);
	EXPECT_NEAR (box.zMin, 9 * 0.18, 1e-9);
	EXPECT_NEAR (box.xMin, 2.5, 1e-9);
}


// The area of every face of the bodies, holes taken off.
double SrFacesArea (const std::vector<ModelBody>& bodies)
{
	double area = 0.0;
	for (const ModelBody& body : bodies)
		for (const BodyFace& face : body.faces) {
			std::vector<UInt32> starts { 0 };
			starts.insert (starts.end (), face.holeStarts.begin (), face.holeStarts.end ());
			for (size_t c = 0; c < starts.size (); ++c) {
				const UInt32 end = c + 1 < starts.size () ? starts[c + 1] : static_cast<UInt32> (face.vertices.size ());
				const Vec3 n = SrNewell (body, std::vector<UInt32> (face.vertices.begin () + starts[c], face.vertices.begin () + end));
				area += (c == 0 ? 0.5 : -0.5) * std::sqrt (n.x * n.x + n.y * n.y + n.z * n.z);
			}
		}
	return area;
}

TEST_F (StairRailingBodyTest, AStairIsMeasuredAndCollidesAsAWholeWithItsPartElementsButNeverAgainstThem)
{
	// Ten risers of 0.18 on 0.28 m treads, 1.2 m wide; the last riser (x 2.50 to 2.52, z 1.62 to
	// 1.8) is an element of its own.
	const API_Guid lastRiser = acstub::AddElement (acstub::MakeElement (API_RiserID, 0));
	API_Element element = acstub::MakeElement (API_StairID, 0);
	element.stair.stepNum = 10;
	element.stair.riserHeight = 0.18;
	element.stair.flightWidth = 1.2;
	element.stair.treadDepth = 0.28;
	acstub::ElementMemoData memo;
	memo.coords = std::vector<API_Coord> { { 0, 0 }, { 0, 0 }, { 2.52, 0 } };
	memo.pends = std::vector<Int32> { 0, 2 };
	for (int k = 0; k < 9; ++k)
		memo.subelementLists["stairRisers"].push_back (acstub::model::NewGuid ());
	memo.subelementLists["stairRisers"].push_back (lastRiser);
	const API_Guid stair = acstub::AddElement (element, memo);

	// Uncovered, the whole shows the faces of its own bodies and of its riser element.
	GS::Array<API_Guid> asked;
	asked.Push (stair);
	const GS::Array<API_Guid> none;
	GS::Array<API_ElemPartSurfaceQuantity> surfaces;
	ASSERT_EQ (ACAPI_Element_GetSurfaceQuantities (&asked, &none, &surfaces), NoError);
	double exposed = 0.0;
	for (const API_ElemPartSurfaceQuantity& surface : surfaces)
		exposed += surface.exposedSurface;
	const double riserFaces = 2.0 * (0.02 * 1.2 + 0.02 * 0.18 + 1.2 * 0.18);
	EXPECT_NEAR (SrFacesArea (BodiesOf (lastRiser)), riserFaces, 1e-9);
	EXPECT_NEAR (exposed, SrFacesArea (BodiesOf (stair)) + riserFaces, 1e-9);

	// A thin beam through the riser element alone collides with the stair; the stair never with
	// its own riser.
	const API_Guid beam = acstub::AddBeam ({ 2.51, -1.0 }, { 2.51, 1.0 }, 0.02, 0.04, 1.72);
	GS::Array<GS::Pair<API_CollisionElem, API_CollisionElem>> collisions;
	const API_CollisionDetectionSettings settings { 1e-5, false, 1e-5 };
	GS::Array<API_Guid> others;
	others.Push (beam);
	others.Push (lastRiser);
	ASSERT_EQ (ACAPI_Element_GetCollisions (asked, others, collisions, settings), NoError);
	ASSERT_EQ (collisions.GetSize (), 1u);
	EXPECT_EQ (collisions[0].first.collidedElemGuid, stair);
	EXPECT_EQ (collisions[0].second.collidedElemGuid, beam);
	EXPECT_TRUE (collisions[0].first.hasBodyCollision);
}

}

namespace {

using Plan = std::vector<API_Coord>;

// The plan outline of a tread: its top face.
Plan SrTopOutline (const ModelBody& body)
{
	for (const BodyFace& face : body.faces)
		if (face.normal.z > 0.5) {
			Plan outline;
			for (UInt32 v : face.vertices)
				outline.push_back ({ body.vertices[v].x, body.vertices[v].y });
			return outline;
		}
	return {};
}

double SrArea (const Plan& p)
{
	double twice = 0.0;
	for (size_t i = 0; i < p.size (); ++i)
		twice += p[i].x * p[(i + 1) % p.size ()].y - p[(i + 1) % p.size ()].x * p[i].y;
	return twice / 2.0;
}

// Whether segments ab and cd meet; only where both cross through each other's inside when strict.
bool SrMeet (const API_Coord& a, const API_Coord& b, const API_Coord& c, const API_Coord& d, bool strict)
{
	const double d1x = b.x - a.x, d1y = b.y - a.y, d2x = d.x - c.x, d2y = d.y - c.y;
	const double den = d1x * d2y - d1y * d2x;
	if (std::abs (den) < 1e-14)
		return false;
	const double s = ((c.x - a.x) * d2y - (c.y - a.y) * d2x) / den;
	const double t = ((c.x - a.x) * d1y - (c.y - a.y) * d1x) / den;
	const double e = strict ? 1e-7 : -1e-9;
	return s > e && s < 1 - e && t > e && t < 1 - e;
}

std::string SrTreadProblem (const std::vector<Plan>& treads)
{
	for (size_t k = 0; k < treads.size (); ++k) {
		const Plan& p = treads[k];
		if (p.size () < 3 || !(SrArea (p) > 1e-9))
			return "tread " + std::to_string (k) + " has no area or turns clockwise";
		for (size_t i = 0; i < p.size (); ++i)
			for (size_t j = i + 2; j < p.size (); ++j)
				if ((i != 0 || j + 1 != p.size ()) && SrMeet (p[i], p[(i + 1) % p.size ()], p[j], p[(j + 1) % p.size ()], false))
					return "tread " + std::to_string (k) + " crosses itself";
		for (size_t o = 0; o < k; ++o)
			for (size_t i = 0; i < p.size (); ++i)
				for (size_t j = 0; j < treads[o].size (); ++j)
					if (SrMeet (p[i], p[(i + 1) % p.size ()], treads[o][j], treads[o][(j + 1) % treads[o].size ()], true))
						return "treads " + std::to_string (o) + " and " + std::to_string (k) + " overlap";
	}
	return {};
}

// A quarter disc of radius r in the 30 chords bodies divide it into.
double SrQuarter (double r)
{
	return 30 * 0.5 * r * r * std::sin (std::numbers::pi / 60);
}

// How much longer a quarter turn of radius r is along its arc than along its chords: the solver
// measures the arc, the bodies walk the chords, so the last tread reaches that far past the end.
double SrQuarterOverrun (double r)
{
	return r * std::numbers::pi / 2 - 30 * 2 * r * std::sin (std::numbers::pi / 120);
}

}

// Winder turns between flights of one or two treads: every tread is a simple polygon, no two
// overlap, and together they cover the flight's plan as worked out by hand (the inner side keeps
// to the point where the flights' inner edges meet; past the start, the second flight's band
// stands behind the first riser's line).
TEST_F (StairRailingBodyTest, WinderTreadsOfShortFlightsAreSimpleApartAndCoverTheFlight)
{
	const struct {
		const char*            what;
		std::vector<API_Coord> baseline;
		double                 width, height;
		Int32                  treads;
		double                 area;
	} cases[] = {
		// Inner corner (0.1, 0.5); outside the quarter turn of radius 0.8 about (0.3, 0.3).
		{ "L of 0.6 m flights", { { 0, 0 }, { 0.6, 0 }, { 0.6, 0.6 } }, 1.0, 0.7, 3,
		  0.1 + (1.0 - 0.64 + SrQuarter (0.8)) + 0.1 + SrQuarterOverrun (0.3) * 1.0 },
		// The turn of radius 0.15 about (0.15, 0.15); its treads fan from (0, 0.15) on the first
		// riser's line, and the second flight's band reaches back to x = -0.3.
		{ "L of one-tread flights", { { 0, 0 }, { 0.3, 0 }, { 0.3, 0.3 } }, 1.2, 0.5, 2,
		  0.15 * 0.75 + SrQuarter (0.75) + 1.2 * 0.15 + SrQuarterOverrun (0.15) * 1.2 },
		// Both inner corners on the line x = 0: the flight is the box 1 x 2.5 less its two
		// outside corners, 0.75 square each less a quarter disc.
		{ "U of 0.5 m flights", { { 0, 0 }, { 0.5, 0 }, { 0.5, 1.5 }, { 0, 1.5 } }, 1.0, 1.4, 7,
		  2.5 - 2 * (0.5625 - SrQuarter (0.75)) + 2 * SrQuarterOverrun (0.25) * 1.0 },
	};
	for (const auto& c : cases) {
		SCOPED_TRACE (c.what);
		API_Element element = acstub::MakeElement (API_StairID, 0);
		element.stair.totalHeight = c.height;
		element.stair.flightWidth = c.width;
		element.stair.stepNum = 2;
		element.stair.riserHeight = c.height / 2;
		element.stair.treadDepth = 0.28;
		acstub::ElementMemoData parts;
		parts.coords = std::vector<API_Coord> { { 0, 0 } };
		parts.coords->insert (parts.coords->end (), c.baseline.begin (), c.baseline.end ());
		parts.pends = std::vector<Int32> { 0, static_cast<Int32> (c.baseline.size ()) };
		ASSERT_EQ (CreateWithMemoParts (element, parts), NoError);
		ASSERT_EQ (element.stair.stepNum, c.treads + 1);

		const std::vector<ModelBody> bodies = BodiesOf (element.header.guid);
		ASSERT_GE (bodies.size (), static_cast<size_t> (2 * c.treads + 1));
		std::vector<Plan> treads;
		double area = 0.0;
		for (size_t b = 0; b < bodies.size (); ++b) {
			EXPECT_EQ (SrProblem (bodies[b]), "") << "body " << b;
			if (b > static_cast<size_t> (c.treads) && b <= static_cast<size_t> (2 * c.treads)) {
				treads.push_back (SrTopOutline (bodies[b]));
				area += SrArea (treads.back ());
			}
		}
		EXPECT_EQ (SrTreadProblem (treads), "");
		EXPECT_NEAR (area, c.area, 1e-9);
	}
	// The long winder of the solver, its inner side on the turn's centre.
	std::vector<Plan> treads;
	const std::vector<ModelBody> bodies = BodiesOf (SrWinderStair ());
	for (size_t b = 20; b < 39; ++b)
		treads.push_back (SrTopOutline (bodies[b]));
	EXPECT_EQ (SrTreadProblem (treads), "");
}
