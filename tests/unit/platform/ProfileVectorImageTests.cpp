// The profile vector image library: the polygon layout it accepts, what it refuses, the bounds of
// its hatches, the walk and the look-ups of anchors, tools, parameters and edges.
#include "VectorImage/ProfileVectorImage.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using Point = Geometry::Point2<double>;

// Holds the three arrays SetPolygonGeometry takes. Index 0 of coords is a placeholder and ends[0]
// is 0, so real vertices count from 1. Each contour finishes with a copy of its first vertex, and
// ends holds the index of that copy.
struct Polygon {
	GS::Array<Point>      coords;
	GS::Array<PolyArcRec> arcs;
	GS::Array<UInt32>     ends;
};

// One contour per list of points, in the one-based layout.
Polygon Layout (const std::vector<std::vector<Point>>& contours, GS::Array<PolyArcRec> arcs = {})
{
	// A single square gives six coords (placeholder, four corners, closing copy) and ends { 0, 5
	// }; a second square takes indices 6 to 10 and adds the end 10.
	Polygon polygon { { Point {} }, std::move (arcs), { 0 } };
	for (const std::vector<Point>& contour : contours) {
		for (const Point& p : contour)
			polygon.coords.Push (p);
		// Reads the first point, so a contour in the list must not be empty.
		polygon.coords.Push (contour.front ());
		polygon.ends.Push (polygon.coords.GetSize () - 1);
	}
	return polygon;
}

// Corners run counter-clockwise from (x0, y0) when x0 < x1 and y0 < y1. As the first contour they
// are vertices 1 to 4, so the top edge goes from vertex 3 to vertex 4.
std::vector<Point> Rectangle (double x0, double y0, double x1, double y1) { return { { x0, y0 }, { x1, y0 }, { x1, y1 }, { x0, y1 } }; }

HatchObject Hatch (const Polygon& polygon, const GS::Guid& id = GS::Guid ())
{
	HatchObject hatch (id);
	// EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
	// returns a value; after a refusal the test is marked failed and the hatch is still returned.
	EXPECT_TRUE (hatch.SetPolygonGeometry (polygon.coords, polygon.arcs, polygon.ends));
	return hatch;
}

TEST (ProfileVectorImageTest, PolygonLayoutChecks)
{
	struct Case {
		const char* what;
		Polygon     polygon;
		bool        accepted;
	};
	Polygon openContour = Layout ({ Rectangle (0, 0, 1, 1) });
	// Index 5 is the closing copy of vertex 1, so moving it opens the contour while the counts
	// stay right.
	openContour.coords[5] = Point { 9, 9 };
	Polygon badStart = Layout ({ Rectangle (0, 0, 1, 1) });
	badStart.ends[0] = 1;
	Polygon shortEnds = Layout ({ Rectangle (0, 0, 1, 1) });
	// The end now names vertex 4, while the last coordinate is at index 5.
	shortEnds.ends[1] = 4;
	Polygon notFinite = Layout ({ Rectangle (0, 0, 1, 1) });
	notFinite.coords[2].x = std::nan ("");
	// Arc records name their begin and end vertices in the one-based numbering, then the angle.
	// With two squares, { 6, 7 } is the first edge of the second one, while { 4, 6 } starts in the
	// first contour and ends in the second. With one square, { 4, 5 } is the closing edge and { 5,
	// 6 } runs past the last index.
	const Case cases[] = {
		{ "one square", Layout ({ Rectangle (0, 0, 1, 1) }), true },
		{ "outline and hole", Layout ({ Rectangle (0, 0, 4, 4), Rectangle (1, 1, 2, 2) }), true },
		{ "arc on an edge of the second contour", Layout ({ Rectangle (0, 0, 4, 4), Rectangle (1, 1, 2, 2) }, { { 6, 7, 1.0 } }), true },
		{ "arc ending on the closing copy", Layout ({ Rectangle (0, 0, 1, 1) }, { { 4, 5, 0.5 } }), true },
		{ "no contour", { { Point {} }, {}, { 0 } }, false },
		{ "nothing at all", {}, false },
		{ "ends not starting with 0", badStart, false },
		{ "last end short of the vertices", shortEnds, false },
		{ "contour not closed", openContour, false },
		{ "two points and the closing copy", Layout ({ { { 0, 0 }, { 1, 0 } } }), false },
		{ "vertex not finite", notFinite, false },
		{ "arc across two contours", Layout ({ Rectangle (0, 0, 4, 4), Rectangle (1, 1, 2, 2) }, { { 4, 6, 1.0 } }), false },
		{ "arc on the placeholder", Layout ({ Rectangle (0, 0, 1, 1) }, { { 0, 1, 1.0 } }), false },
		{ "arc past the last vertex", Layout ({ Rectangle (0, 0, 1, 1) }, { { 5, 6, 1.0 } }), false },
		{ "arc with a negative index", Layout ({ Rectangle (0, 0, 1, 1) }, { { -1, 1, 1.0 } }), false },
		{ "arc on one vertex", Layout ({ Rectangle (0, 0, 1, 1) }, { { 2, 2, 1.0 } }), false },
		{ "arc angle not finite", Layout ({ Rectangle (0, 0, 1, 1) }, { { 1, 2, INFINITY } }), false },
	};
	for (const Case& c : cases) {
		// Each case starts from a hatch that already has a valid polygon, so a refusal can be seen
		// to leave the old geometry in place.
		HatchObject hatch = Hatch (Layout ({ Rectangle (5, 5, 6, 6) }));
		EXPECT_EQ (hatch.SetPolygonGeometry (c.polygon.coords, c.polygon.arcs, c.polygon.ends), c.accepted) << c.what;
		// The two branches differ in value category, so the conditional yields a temporary;
		// binding it to a const reference keeps it alive to the end of the loop body.
		const Polygon& kept = c.accepted ? c.polygon : Layout ({ Rectangle (5, 5, 6, 6) });
		EXPECT_EQ (hatch.GetCoords (), kept.coords) << c.what;
		EXPECT_EQ (hatch.GetContourEnds (), kept.ends) << c.what;
	}
}

TEST (ProfileVectorImageTest, SkinDataFollowsTheVertices)
{
	HatchObject hatch = Hatch (Layout ({ Rectangle (0, 0, 1, 1) }));
	ProfileSkinData data;
	EXPECT_FALSE (hatch.SetProfileSkinData (data));		// no edges for six vertices
	EXPECT_EQ (hatch.GetProfileSkinData (), nullptr);
	// The pen is part of the skin data, so it cannot be set while there is none.
	EXPECT_FALSE (hatch.SetCutEndLinePen (4));
	// One edge entry per coordinate, placeholder and closing copy included: valid indices are 0 to
	// 5.
	data.edges.SetSize (6);
	ASSERT_TRUE (hatch.SetProfileSkinData (data));
	EXPECT_NE (hatch.GetProfileEdgeData (5), nullptr);
	EXPECT_EQ (hatch.GetProfileEdgeData (6), nullptr);
	// The largest index catches a bounds test that adds one to it and wraps round to 0.
	EXPECT_EQ (hatch.GetProfileEdgeData (UINT32_MAX), nullptr);
	// A polygon of another vertex count would leave edges without vertices.
	const Polygon larger = Layout ({ Rectangle (0, 0, 1, 1), Rectangle (0.2, 0.2, 0.4, 0.4) });
	// Two contours make eleven coordinates against the six stored edges.
	EXPECT_FALSE (hatch.SetPolygonGeometry (larger.coords, larger.arcs, larger.ends));
	const Polygon moved = Layout ({ Rectangle (1, 1, 2, 2) });
	// The same count of six is accepted, and the skin data stays attached, as the pen calls below
	// rely on it.
	EXPECT_TRUE (hatch.SetPolygonGeometry (moved.coords, moved.arcs, moved.ends));
	EXPECT_TRUE (hatch.SetCutEndLinePen (4));
	EXPECT_EQ (hatch.GetProfileSkinData ()->cutEndLinePen, 4);
}

TEST (ProfileVectorImageTest, AddHatchKeepsOrderAndRefusesUnsoundHatches)
{
	ProfileVectorImage image;
	const GS::Guid first = GS::Guid::Generate (), second = GS::Guid::Generate ();
	// The refused hatch must not use up its id: the same one is accepted two calls later.
	EXPECT_FALSE (image.AddHatch (HatchObject (first), {}));	// no polygon
	EXPECT_TRUE (image.AddHatch (Hatch (Layout ({ Rectangle (0, 0, 1, 1) }), second), {}));
	EXPECT_TRUE (image.AddHatch (Hatch (Layout ({ Rectangle (1, 0, 2, 1) }), first), {}));
	EXPECT_TRUE (image.AddHatch (Hatch (Layout ({ Rectangle (2, 0, 3, 1) })), {}));	// no id: a new one
	EXPECT_TRUE (image.AddHatch (Hatch (Layout ({ Rectangle (3, 0, 4, 1) }), first), {}));	// taken: a new one
	std::vector<GS::Guid> keys;
	for (const auto& [key, hatch] : image.GetConstHatchObjects ()) {
		// The key and the hatch's own id must agree, also where AddHatch had to give a new id.
		EXPECT_EQ (key, hatch.GetUniqueId ());
		keys.push_back (key);
	}
	// Fatal, since the lines below index up to keys[3].
	ASSERT_EQ (keys.size (), 4u);
	EXPECT_EQ (keys[0], second);
	EXPECT_EQ (keys[1], first);
	EXPECT_FALSE (keys[2].IsNull ());
	EXPECT_NE (keys[3], first);
	// Coordinate 1 is the rectangle's first corner, so x = 3 shows that the hatch with the taken
	// id was stored under its new key.
	EXPECT_EQ (image.GetConstHatchObjects ().Get (keys[3]).GetCoords ()[1].x, 3.0);
	EXPECT_EQ (image.Check (), "");
}

TEST (ProfileVectorImageTest, BoundsTakeEveryHatchAndTheArcsBulges)
{
	EXPECT_EQ (ProfileVectorImage ().GetBuildingBounds ().xMax, 0.0);
	ProfileVectorImage image;
	ASSERT_TRUE (image.AddHatch (Hatch (Layout ({ Rectangle (-0.05, 0.0, 0.05, 0.02) })), {}));
	ASSERT_TRUE (image.AddHatch (Hatch (Layout ({ Rectangle (-0.01, 0.02, 0.01, 0.18) })), {}));
	// The top edge (0.05,0.2) -> (-0.05,0.2) as a half circle bulges 0.05 above it; going the
	// other way (clockwise) it would dip inside.
	Polygon top = Layout ({ Rectangle (-0.05, 0.18, 0.05, 0.2) }, { { 3, 4, std::numbers::pi } });
	ASSERT_TRUE (image.AddHatch (Hatch (top), {}));
	// The arc's chord is 0.1 long, so its radius is 0.05 about (0, 0.2) and yMax is 0.25; the
	// lowest hatch gives yMin.
	const Geometry::Box2DData bounds = image.GetBuildingBounds ();
	EXPECT_NEAR (bounds.xMin, -0.05, 1e-12);
	EXPECT_NEAR (bounds.xMax, 0.05, 1e-12);
	EXPECT_NEAR (bounds.yMin, 0.0, 1e-12);
	EXPECT_NEAR (bounds.yMax, 0.25, 1e-12);

	// A quarter arc from (1,0) to (0,1) about the origin stays within its ends' box.
	ProfileVectorImage quarter;
	// Vertices 2 and 3 are (1,0) and (0,1), so the arc replaces the triangle's slanted edge.
	ASSERT_TRUE (quarter.AddHatch (Hatch (Layout ({ { { 0, 0 }, { 1, 0 }, { 0, 1 } } }, { { 2, 3, std::numbers::pi / 2 } })), {}));
	EXPECT_NEAR (quarter.GetBuildingBounds ().xMax, 1.0, 1e-12);
	EXPECT_NEAR (quarter.GetBuildingBounds ().yMax, 1.0, 1e-12);
	// Clockwise by 270 degrees from (1,0) to (0,1): about the origin, through (0,-1) and (-1,0).
	ProfileVectorImage longWay;
	ASSERT_TRUE (longWay.AddHatch (Hatch (Layout ({ { { 0, 0 }, { 1, 0 }, { 0, 1 } } }, { { 2, 3, -3 * std::numbers::pi / 2 } })), {}));
	// The minima come from the two extreme points the arc passes through, the maxima from its own
	// end points.
	const Geometry::Box2DData around = longWay.GetBuildingBounds ();
	EXPECT_NEAR (around.xMin, -1.0, 1e-12);
	EXPECT_NEAR (around.yMin, -1.0, 1e-12);
	EXPECT_NEAR (around.xMax, 1.0, 1e-12);
	EXPECT_NEAR (around.yMax, 1.0, 1e-12);
}

TEST (ProfileVectorImageTest, TheWalkChangesStoredHatchesAndMeetsNewOnesAtTheEnd)
{
	ProfileVectorImage image;
	ASSERT_TRUE (image.AddHatch (Hatch (Layout ({ Rectangle (0, 0, 1, 1) })), {}));
	ASSERT_TRUE (image.AddHatch (Hatch (Layout ({ Rectangle (1, 0, 2, 1) })), {}));
	// Copied before the walk, to be compared after the stored hatches have changed.
	const ProfileVectorImage before = image;
	int met = 0;
	{
		// The iterator is built on the guard, and the inner block ends both before the results are
		// checked.
		VectorImageAccessGuard guard (image);
		for (VectorImageIterator it (guard); !it.IsEOI (); ++it, ++met) {
			HatchObject* hatch = image.GetHatchObject (*it);
			ASSERT_NE (hatch, nullptr);
			hatch->SetFillIdx (ADB::CreateAttributeIndex (7));
			const Polygon bad = Layout ({ { { 0, 0 }, { 1, 0 } } });
			// A refusal must hold for a stored hatch too, reached by pointer; Check after the walk
			// confirms the image is still sound.
			EXPECT_FALSE (hatch->SetPolygonGeometry (bad.coords, bad.arcs, bad.ends));
			// Adds on the first step only: the walk also meets new hatches, so adding on each step
			// would keep it from ending. The hatch pointer is not used again after the insertion.
			if (met == 0) {
				ASSERT_TRUE (image.AddHatch (Hatch (Layout ({ Rectangle (2, 0, 3, 1) })), {}));
			}
		}
	}
	// Two hatches at the start and the one added during the walk.
	EXPECT_EQ (met, 3);
	for (const auto& [key, hatch] : image.GetConstHatchObjects ())
		EXPECT_EQ (hatch.GetFillIdx (), ADB::CreateAttributeIndex (7));
	// The copy taken before is a value of its own.
	EXPECT_EQ (before.GetConstHatchObjects ().GetSize (), 2u);
	for (const auto& [key, hatch] : before.GetConstHatchObjects ())
		EXPECT_EQ (hatch.GetFillIdx (), ADB::AttributeIndex ());
	EXPECT_EQ (image.Check (), "");
	// A record whose id belongs to no hatch of the image yields null.
	VectorImageRecord stranger;
	stranger.hatchId = GS::Guid::Generate ();
	EXPECT_EQ (image.GetHatchObject (stranger), nullptr);
}

TEST (ProfileVectorImageTest, AnchorsToolsParametersAndModifiersAreFoundByTheirIds)
{
	ProfileVectorImage image;
	// No hatch with this id is ever added: anchors are stored by id without the hatch having to
	// exist.
	const GS::Guid hatch = GS::Guid::Generate ();
	const PVI::AnchorID vertex (GS::Guid::Generate ()), edge (GS::Guid::Generate ()), missing (GS::Guid::Generate ());
	ASSERT_TRUE (image.AddAnchor (vertex, PVI::Anchor::AtVertex ({ hatch, 3 })));
	ASSERT_TRUE (image.AddAnchor (edge, PVI::Anchor::AtEdge ({ hatch, 2 })));
	EXPECT_FALSE (image.AddAnchor (edge, PVI::Anchor::Fixed ({ 1, 2 })));		// taken
	EXPECT_FALSE (image.AddAnchor (PVI::AnchorID (), PVI::Anchor::Fixed ({ 1, 2 })));
	ASSERT_NE (image.GetAnchor (vertex), nullptr);
	EXPECT_EQ (image.GetAnchor (vertex)->GetAnchorType (), PVI::Anchor::HatchVertexAnchor);
	EXPECT_EQ (image.GetAnchor (vertex)->GetAssociatedVertexId ().GetVertexIndex (), 3u);
	// Still an edge anchor, so the refused Fixed one did not overwrite it.
	EXPECT_EQ (image.GetAnchor (edge)->GetAnchorType (), PVI::Anchor::HatchEdgeAnchor);
	EXPECT_EQ (image.GetAnchor (edge)->GetAssociatedEdgeId ().GetHatchId (), hatch);
	EXPECT_EQ (image.GetAnchor (missing), nullptr);

	const PVI::DimensionControlToolID tool (GS::Guid::Generate ());
	// The objects refer to each other by id: the modifier lists the setup, the setup names this
	// tool, and the tool names the two anchors.
	ASSERT_TRUE (image.AddDimensionControlTool (tool, PVI::DimensionControlTool (vertex, edge)));
	EXPECT_TRUE (image.GetDimensionControlTool (tool)->IsEuclideanType ());
	EXPECT_EQ (image.GetDimensionControlTool (PVI::DimensionControlToolID (missing.GetGuid ())), nullptr);

	const PVI::ProfileParameterSetupID setup (GS::Guid::Generate ());
	ASSERT_TRUE (image.AddParameterDef (setup, PVI::ProfileVectorImageParameter (PVI::EdgeOffsetParameter (tool))));
	EXPECT_EQ (image.GetParameterDef (setup)->GetType (), PVI::ProfileVectorImageParameter::EdgeOffset);
	EXPECT_EQ (image.GetParameterDef (setup)->GetEdgeOffsetParameter ().GetDimControlToolID (), tool);
	EXPECT_EQ (image.GetParameterDef (PVI::ProfileParameterSetupID (missing.GetGuid ())), nullptr);

	const GS::Guid modifier = GS::Guid::Generate ();
	ASSERT_TRUE (image.AddModifier (modifier, { setup }));
	EXPECT_FALSE (image.AddModifier (modifier, {}));
	// One entry left shows that the refused second call did not replace the list with its empty
	// one.
	EXPECT_EQ (image.GetModifiers ().Get (modifier).GetSize (), 1u);
}

TEST (ProfileVectorImageTest, StretchZones)
{
	PVI::StretchData stretch;
	EXPECT_FALSE (stretch.HasHorizontalZone ());
	EXPECT_EQ (stretch.GetStretchZoneWidth (), 0.0);
	// The width is the zone's end less its start, 0.01 - (-0.01) = 0.02. The vertical zone is
	// separate and stays unset, so the height remains 0.
	stretch.SetHorizontalZone (PVI::StretchData::Zone { -0.01, 0.01 });
	EXPECT_TRUE (stretch.HasHorizontalZone ());
	EXPECT_FALSE (stretch.HasVerticalZone ());
	EXPECT_NEAR (stretch.GetStretchZoneWidth (), 0.02, 1e-15);
	EXPECT_EQ (stretch.GetStretchZoneHeight (), 0.0);
}

}
