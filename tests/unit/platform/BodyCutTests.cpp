// The stand-in's section of a body by a plane: loops, holes, polygons and area on small prisms.
#include "ACAPI/ACAPinc.hpp"
#include "Geometry/Polygon2D.hpp"
#include "Model3D/ModelBodies.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using acstub::model::CutBody;
using acstub::model::HeightPlane;
using acstub::model::MakePrismBody;
using acstub::model::ModelBody;
using acstub::model::PrismSpec;

ModelBody CutPrism (std::vector<std::vector<API_Coord>> contours, HeightPlane bottom, HeightPlane top)
{
	PrismSpec spec;
	spec.contours = std::move (contours);
	spec.bottom = bottom;
	spec.top = top;
	Int32 nextId = 1;
	return MakePrismBody (spec, API_AttributeIndex {}, nextId);
}

ModelBody CutBox (double x0, double y0, double x1, double y1, double z0, double z1)
{
	return CutPrism ({ { { x0, y0 }, { x1, y0 }, { x1, y1 }, { x0, y1 } } }, { z0 }, { z1 });
}

API_Plane3D Horizontal (double z)
{
	return { { 0, 0, z }, { 1, 0, 0 }, { 0, 1, 0 }, { 0, 0, 1 } };
}

double SignedArea (const Geometry::CustomContour2D& contour)
{
	double twice = 0.0;
	const auto& v = contour.GetVertices ();
	for (size_t i = 0; i < v.size (); ++i) {
		const auto& a = v[i];
		const auto& b = v[(i + 1) % v.size ()];
		twice += a.x * b.y - b.x * a.y;
	}
	return twice / 2.0;
}

struct CutResult {
	GS::Array<Geometry::CustomMultiPolygon2D> polygons;
	double                                    area = -1.0;
};

CutResult Cut (const ModelBody& body, const API_Plane3D& plane)
{
	CutResult result;
	CutBody (body, plane, result.polygons, result.area);
	return result;
}

// Every contour: at least three corners, none repeating its predecessor, the first not repeated.
void ExpectCleanContours (const CutResult& result)
{
	for (UIndex m = 0; m < result.polygons.GetSize (); ++m)
		for (UIndex p = 0; p < result.polygons[m].GetPolygonCount (); ++p)
			for (UIndex c = 0; c < result.polygons[m].GetPolygon (p).GetContourCount (); ++c) {
				const auto& v = result.polygons[m].GetPolygon (p).GetContour (c).GetVertices ();
				ASSERT_GE (v.size (), 3u);
				for (size_t i = 0; i < v.size (); ++i) {
					const auto& a = v[i];
					const auto& b = v[(i + 1) % v.size ()];
					EXPECT_FALSE (a.x == b.x && a.y == b.y) << "repeated corner " << i << " in contour " << c;
				}
			}
}

bool HasVertex (const Geometry::CustomContour2D& contour, double x, double y)
{
	for (const auto& v : contour.GetVertices ())
		if (std::abs (v.x - x) < 1e-9 && std::abs (v.y - y) < 1e-9)
			return true;
	return false;
}

struct BoxCutCase {
	std::string name;
	API_Plane3D plane;
	double      area;
	size_t      polygons;
	std::vector<Geometry::Point2D> corners;		// corners the single outline must hold
};

// A 2 x 3 x 1 box at the origin.
TEST (BodyCutTest, BoxCutsByCase)
{
	const ModelBody box = CutBox (0, 0, 2, 3, 0, 1);
	const std::vector<BoxCutCase> cases = {
		{ "horizontal", Horizontal (0.5), 6.0, 1, { { 0, 0 }, { 2, 0 }, { 2, 3 }, { 0, 3 } } },
		{ "vertical across", { { 1, 0, 0 }, { 0, 1, 0 }, { 0, 0, 1 }, { 1, 0, 0 } }, 3.0, 1, { { 0, 0 }, { 3, 0 }, { 3, 1 }, { 0, 1 } } },
		{ "base point off the body", { { 7, -4, 0.25 }, { 1, 0, 0 }, { 0, 1, 0 }, { 0, 0, 1 } }, 6.0, 1, { { -7, 4 }, { -5, 7 } } },
		{ "axes not unit length", { { 0, 0, 0.5 }, { 2, 0, 0 }, { 0, 3, 0 }, { 0, 0, 5 } }, 6.0, 1, { { 4, 0 }, { 4, 9 }, { 0, 9 } } },
		{ "through two vertical edges", { { 0, 0, 0 }, { 2 / std::sqrt (13.0), 3 / std::sqrt (13.0), 0 }, { 0, 0, 1 }, { 3, -2, 0 } },
		  std::sqrt (13.0), 1, { { 0, 0 }, { std::sqrt (13.0), 0 }, { std::sqrt (13.0), 1 }, { 0, 1 } } },
		{ "misses above", Horizontal (1.5), 0.0, 0, {} },
		{ "misses beside", { { 5, 0, 0 }, { 0, 1, 0 }, { 0, 0, 1 }, { 1, 0, 0 } }, 0.0, 0, {} },
		// A vertex on the plane counts as below it: the bottom face is cut, the top one is not.
		{ "at the bottom face", Horizontal (0.0), 6.0, 1, { { 0, 0 }, { 2, 3 } } },
		{ "at the top face", Horizontal (1.0), 0.0, 0, {} },
		{ "through a side face", { { 2, 0, 0 }, { 0, 1, 0 }, { 0, 0, 1 }, { 1, 0, 0 } }, 0.0, 0, {} },
		{ "along the other side face", { { 0, 0, 0 }, { 0, 1, 0 }, { 0, 0, 1 }, { 1, 0, 0 } }, 3.0, 1, { { 0, 0 }, { 3, 1 } } },
	};
	for (const BoxCutCase& c : cases) {
		SCOPED_TRACE (c.name);
		const CutResult result = Cut (box, c.plane);
		EXPECT_NEAR (result.area, c.area, 1e-9);
		if (c.polygons == 0) {
			EXPECT_EQ (result.polygons.GetSize (), 0u);
			continue;
		}
		ASSERT_EQ (result.polygons.GetSize (), 1u);
		ASSERT_EQ (result.polygons[0].GetPolygonCount (), c.polygons);
		const auto& polygon = result.polygons[0].GetPolygon (0);
		ASSERT_EQ (polygon.GetContourCount (), 1u);
		EXPECT_EQ (polygon.GetContour (0).GetVertexCount (), 4u);
		for (const auto& corner : c.corners)
			EXPECT_TRUE (HasVertex (polygon.GetContour (0), corner.x, corner.y)) << corner.x << ", " << corner.y;
		ExpectCleanContours (result);
	}
}

TEST (BodyCutTest, SlabWithTwoOpeningsGivesOnePolygonWithTwoHoles)
{
	const ModelBody slab = CutPrism ({ { { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } },
									   { { 1, 1 }, { 3, 1 }, { 3, 3 }, { 1, 3 } },
									   { { 5, 5 }, { 8, 5 }, { 8, 6 }, { 5, 6 } } },
									 { 2.7 }, { 3.0 });
	const CutResult result = Cut (slab, Horizontal (2.9));
	EXPECT_NEAR (result.area, 100.0 - 4.0 - 3.0, 1e-9);
	ASSERT_EQ (result.polygons.GetSize (), 1u);
	ASSERT_EQ (result.polygons[0].GetPolygonCount (), 1u);
	const auto& polygon = result.polygons[0].GetPolygon (0);
	ASSERT_EQ (polygon.GetContourCount (), 3u);
	EXPECT_NEAR (SignedArea (polygon.GetContour (0)), 100.0, 1e-9);
	// Holes run against the outline, whichever order they come in.
	const double first = SignedArea (polygon.GetContour (1));
	const double second = SignedArea (polygon.GetContour (2));
	EXPECT_NEAR (std::min (first, second), -4.0, 1e-9);
	EXPECT_NEAR (std::max (first, second), -3.0, 1e-9);
	for (UIndex c = 0; c < 3; ++c)
		EXPECT_EQ (polygon.GetContour (c).GetVertexCount (), 4u);
	ExpectCleanContours (result);
}

// An island inside an opening is an outline of its own, not a hole of the outer polygon.
TEST (BodyCutTest, NestedLoopsAlternateOutlineAndHole)
{
	const ModelBody ring = CutPrism ({ { { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } }, { { 2, 2 }, { 8, 2 }, { 8, 8 }, { 2, 8 } } }, { 0 }, { 1 });
	const ModelBody island = CutBox (4, 4, 6, 6, 0, 1);
	ModelBody body = ring;
	const UInt32 offset = static_cast<UInt32> (body.vertices.size ());
	body.vertices.insert (body.vertices.end (), island.vertices.begin (), island.vertices.end ());
	for (auto face : island.faces) {
		for (UInt32& v : face.vertices)
			v += offset;
		body.faces.push_back (face);
	}
	const CutResult result = Cut (body, Horizontal (0.5));
	EXPECT_NEAR (result.area, 100.0 - 36.0 + 4.0, 1e-9);
	ASSERT_EQ (result.polygons.GetSize (), 1u);
	ASSERT_EQ (result.polygons[0].GetPolygonCount (), 2u);
	size_t contours = 0;
	for (UIndex p = 0; p < 2; ++p)
		contours += result.polygons[0].GetPolygon (p).GetContourCount ();
	EXPECT_EQ (contours, 3u);
}

TEST (BodyCutTest, LShapedPrismCutAcrossBothArmsGivesTwoPolygons)
{
	const ModelBody ell = CutPrism ({ { { 0, 0 }, { 4, 0 }, { 4, 1 }, { 1, 1 }, { 1, 4 }, { 0, 4 } } }, { 0 }, { 2 });
	const double s = std::sqrt (0.5);
	// The vertical plane x + y = 3 misses the corner square and crosses each arm over a length of sqrt 2.
	const API_Plane3D plane { { 1.5, 1.5, 0 }, { -s, s, 0 }, { 0, 0, 1 }, { s, s, 0 } };
	const CutResult result = Cut (ell, plane);
	EXPECT_NEAR (result.area, 2.0 * 2.0 * std::sqrt (2.0), 1e-9);
	ASSERT_EQ (result.polygons.GetSize (), 1u);
	ASSERT_EQ (result.polygons[0].GetPolygonCount (), 2u);
	for (UIndex p = 0; p < 2; ++p) {
		const auto& polygon = result.polygons[0].GetPolygon (p);
		ASSERT_EQ (polygon.GetContourCount (), 1u);
		EXPECT_EQ (polygon.GetContour (0).GetVertexCount (), 4u);
		EXPECT_NEAR (SignedArea (polygon.GetContour (0)), 2.0 * std::sqrt (2.0), 1e-9);
	}
	ExpectCleanContours (result);
}

TEST (BodyCutTest, SlopedTopGivesTrapezoid)
{
	// Top rises from 1 at x = 0 to 2 at x = 2.
	const ModelBody body = CutPrism ({ { { 0, 0 }, { 2, 0 }, { 2, 1 }, { 0, 1 } } }, { 0 }, { 1.0, 0.5, 0.0 });
	const CutResult across = Cut (body, { { 0, 0.5, 0 }, { 1, 0, 0 }, { 0, 0, 1 }, { 0, -1, 0 } });
	EXPECT_NEAR (across.area, 3.0, 1e-9);
	ASSERT_EQ (across.polygons.GetSize (), 1u);
	const auto& outline = across.polygons[0].GetPolygon (0).GetContour (0);
	EXPECT_EQ (outline.GetVertexCount (), 4u);
	EXPECT_TRUE (HasVertex (outline, 2, 2));
	EXPECT_TRUE (HasVertex (outline, 0, 1));
	// A horizontal plane meets the body only where the top rises above it: x from 1 to 2.
	EXPECT_NEAR (Cut (body, Horizontal (1.5)).area, 1.0, 1e-9);
	// The plane of the top itself: its corners lie on it, so it counts as below and cuts nothing.
	EXPECT_NEAR (Cut (body, { { 0, 0, 1 }, { 1, 0, 0.5 }, { 0, 1, 0 }, { -0.5, 0, 1 } }).area, 0.0, 1e-9);
	ExpectCleanContours (across);
}

TEST (BodyCutTest, DegeneratePlaneNormalCutsNothing)
{
	const CutResult result = Cut (CutBox (0, 0, 1, 1, 0, 1), { { 0, 0, 0.5 }, { 1, 0, 0 }, { 0, 1, 0 }, { 0, 0, 0 } });
	EXPECT_EQ (result.area, 0.0);
	EXPECT_EQ (result.polygons.GetSize (), 0u);
}

// A unit cube whose right face is two faces, split at half height by corners that the front and
// back faces do not have: their right edges run past a corner of their neighbour.
ModelBody CubeWithSplitSide ()
{
	ModelBody body;
	body.vertices = { { 0, 0, 0 }, { 1, 0, 0 }, { 1, 1, 0 }, { 0, 1, 0 }, { 0, 0, 1 }, { 1, 0, 1 }, { 1, 1, 1 }, { 0, 1, 1 }, { 1, 0, 0.5 }, { 1, 1, 0.5 } };
	const struct {
		std::vector<UInt32> corners;
		acstub::model::Vec3 normal;
	} faces[] = {
		{ { 0, 3, 2, 1 }, { 0, 0, -1 } }, { { 4, 5, 6, 7 }, { 0, 0, 1 } }, { { 0, 1, 5, 4 }, { 0, -1, 0 } },
		{ { 3, 7, 6, 2 }, { 0, 1, 0 } }, { { 0, 4, 7, 3 }, { -1, 0, 0 } }, { { 1, 2, 9, 8 }, { 1, 0, 0 } }, { { 8, 9, 6, 5 }, { 1, 0, 0 } },
	};
	Int32 id = 1;
	for (const auto& face : faces)
		body.faces.push_back ({ face.corners, {}, face.normal, id++, APISurfaceType_Side, {} });
	return body;
}

TEST (BodyCutTest, AFaceEdgeRunningPastItsNeighboursCornerStillClosesTheSection)
{
	const ModelBody cube = CubeWithSplitSide ();
	// Below, at and above the corners that split the right face.
	for (const double z : { 0.25, 0.5, 0.75 }) {
		SCOPED_TRACE (z);
		const CutResult result = Cut (cube, Horizontal (z));
		EXPECT_NEAR (result.area, 1.0, 1e-12);
		ASSERT_EQ (result.polygons.GetSize (), 1u);
		ASSERT_EQ (result.polygons[0].GetPolygonCount (), 1u);
		EXPECT_EQ (result.polygons[0].GetPolygon (0).GetContour (0).GetVertexCount (), 4u);
		ExpectCleanContours (result);
	}
	// Across the split, upright: the loop passes the split's corner.
	const CutResult across = Cut (cube, { { 0, 0.5, 0 }, { 1, 0, 0 }, { 0, 0, 1 }, { 0, -1, 0 } });
	EXPECT_NEAR (across.area, 1.0, 1e-12);
	ASSERT_EQ (across.polygons.GetSize (), 1u);
	ExpectCleanContours (across);
}

// Through the call, on the sample's bodies generated in the selected sight.
class CutCallTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		ASSERT_EQ (acstub::OpenSampleProject (), "");
	}
	void TearDown () override { acstub::ResetStandIn (); }

	static API_Guid SampleElement (API_ElemTypeID type, short story, bool composite)
	{
		for (const API_Guid& guid : acstub::GetAllElementGuids ()) {
			API_Element e {};
			if (acstub::GetStoredElement (guid, e) && e.header.type.typeID == type && e.header.floorInd == story &&
				(type != API_WallID || (e.wall.modelElemStructureType == API_CompositeStructure) == composite))
				return guid;
		}
		ADD_FAILURE () << "no such element in the sample";
		return APINULLGuid;
	}

	// Cuts every body of the one generated element until the body index runs out.
	static std::vector<CutResult> CutAllBodies (const API_Guid& element, const API_Plane3D& plane)
	{
		GS::Array<API_Guid> elements;
		elements.Push (element);
		EXPECT_EQ (ACAPI_ModelAccess_GenerateModelWithSeparateComponents (elements), NoError);
		std::vector<CutResult> bodies;
		for (Int32 b = 0;; ++b) {
			CutResult result;
			const GSErrCode err = ACAPI_CuttingPlane_GetCutPolygonInfo_New (0, b, plane, result.polygons, &result.area);
			if (err != NoError) {
				EXPECT_EQ (err, APIERR_BADINDEX);
				break;
			}
			bodies.push_back (std::move (result));
		}
		return bodies;
	}
};

TEST_F (CutCallTest, VerticalPlaneAcrossTheCompositeWallCutsEachSkin)
{
	// The wall runs from (6, 0.3) to (6, 7.7), 0.15 thick and 3 high.
	const API_Plane3D plane { { 0, 4, 0 }, { 1, 0, 0 }, { 0, 0, 1 }, { 0, -1, 0 } };
	const std::vector<CutResult> skins = CutAllBodies (SampleElement (API_WallID, 0, true), plane);
	ASSERT_GE (skins.size (), 2u);
	double total = 0.0;
	for (const CutResult& skin : skins) {
		EXPECT_GT (skin.area, 0.0);
		ASSERT_EQ (skin.polygons.GetSize (), 1u);
		ASSERT_EQ (skin.polygons[0].GetPolygonCount (), 1u);
		EXPECT_EQ (skin.polygons[0].GetPolygon (0).GetContour (0).GetVertexCount (), 4u);
		EXPECT_NEAR (std::abs (SignedArea (skin.polygons[0].GetPolygon (0).GetContour (0))), skin.area, 1e-9);
		total += skin.area;
	}
	EXPECT_NEAR (total, 0.15 * 3.0, 1e-9);
}

TEST_F (CutCallTest, PlaneThroughTheFirstFloorSlabGivesItsOutlineAndOpenings)
{
	// Its top is at 3.0 and it is 0.25 thick.
	const std::vector<CutResult> bodies = CutAllBodies (SampleElement (API_SlabID, 1, false), Horizontal (2.875));
	ASSERT_EQ (bodies.size (), 1u);
	ASSERT_EQ (bodies[0].polygons.GetSize (), 1u);
	ASSERT_EQ (bodies[0].polygons[0].GetPolygonCount (), 1u);
	const auto& polygon = bodies[0].polygons[0].GetPolygon (0);
	ASSERT_EQ (polygon.GetContourCount (), 3u);
	double expected = 0.0;
	for (UIndex c = 0; c < 3; ++c) {
		EXPECT_EQ (polygon.GetContour (c).GetVertexCount (), 4u);
		expected += SignedArea (polygon.GetContour (c));
	}
	EXPECT_NEAR (bodies[0].area, expected, 1e-9);
	EXPECT_LT (bodies[0].area, std::abs (SignedArea (polygon.GetContour (0))));
	ExpectCleanContours (bodies[0]);
}

TEST_F (CutCallTest, APlaneThroughAWallsOpeningsCutsItIntoPieces)
{
	// The south wall, 0.3 thick and mitred at both ends (its far side runs from x = 0.3 to 9.7), is
	// open at 1.5 m where its windows [0.9, 2.1] and [6.9, 8.1] and its door [4.0, 5.0] are.
	const std::vector<CutResult> bodies = CutAllBodies (SampleElement (API_WallID, 0, false), Horizontal (1.5));
	ASSERT_EQ (bodies.size (), 1u);
	ASSERT_EQ (bodies[0].polygons.GetSize (), 1u);
	ASSERT_EQ (bodies[0].polygons[0].GetPolygonCount (), 4u);
	const double pieces = (0.9 + 0.6) / 2.0 + 1.9 + 1.9 + (1.9 + 1.6) / 2.0;
	EXPECT_NEAR (bodies[0].area, pieces * 0.3, 1e-9);
	double sum = 0.0;
	for (UInt32 p = 0; p < 4; ++p) {
		EXPECT_EQ (bodies[0].polygons[0].GetPolygon (p).GetContour (0).GetVertexCount (), 4u);
		sum += std::abs (SignedArea (bodies[0].polygons[0].GetPolygon (p).GetContour (0)));
	}
	EXPECT_NEAR (sum, pieces * 0.3, 1e-9);
}

}
