// The generator's bodies of stairs (risers, treads and structure along the base line) and railings
// (posts, panels, toprails and handrails along the reference line), and the bodies of their parts
// that the project holds as elements of their own.
#include "ACAPI/ACAPinc.hpp"
#include "Model3D/ModelBodies.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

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
