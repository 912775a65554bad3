// The stand-in's touching surfaces between element bodies: which pairs, in which plane, what overlap.
#include "ACAPI/ACAPinc.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "Model3D/ModelBodies.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

using acstub::model::ConnectionsOf;
using acstub::model::ElementConnection;
using acstub::model::MakePrismBody;
using acstub::model::Model3DData;
using acstub::model::ModelBody;
using acstub::model::PrismSpec;
using acstub::model::TouchingSurface;

using Contours = std::vector<std::vector<API_Coord>>;

// The first contour is the outline and later ones are holes. Only the base heights of the two
// planes are set, and the id counter starts at 1 again for each body.
ModelBody TouchPrism (Contours contours, double z0, double z1)
{
	PrismSpec spec;
	spec.contours = std::move (contours);
	spec.bottom.z0 = z0;
	spec.top.z0 = z1;
	Int32 nextId = 1;
	return MakePrismBody (spec, API_AttributeIndex {}, nextId);
}

// Two opposite corners, the smaller coordinates first. The tests fill it by position, as x0, y0,
// z0, x1, y1, z1.
struct TouchBox {
	double x0, y0, z0, x1, y1, z1;
};

ModelBody TouchBoxBody (const TouchBox& b)
{
	// With x0 below x1 and y0 below y1 the corners run counter-clockwise seen from above.
	return TouchPrism ({ { { b.x0, b.y0 }, { b.x1, b.y0 }, { b.x1, b.y1 }, { b.x0, b.y1 } } }, b.z0, b.z1);
}

// The guids differ in the first byte only, which is enough for the handful of elements in a test.
API_Guid TouchGuid (UInt8 n)
{
	API_Guid guid;
	guid.bytes[0] = n;
	return guid;
}

// Elements get guids 1, 2, ... in model order.
Model3DData TouchModel (std::vector<std::vector<ModelBody>> elements)
{
	Model3DData model;
	for (size_t i = 0; i < elements.size (); ++i) {
		// Every element is filed as a wall, the slabs too, so in these tests only the geometry
		// tells them apart.
		model.elements.push_back ({ TouchGuid (UInt8 (i + 1)), API_WallID, std::move (elements[i]) });
		// The index must match the element's place in the list: the first element has guid 1 and
		// index 0.
		model.indexOf[model.elements.back ().guid] = UInt32 (i);
	}
	return model;
}

GS::HashSet<API_Guid> TouchAll (const Model3DData& model)
{
	GS::HashSet<API_Guid> set;
	for (const auto& element : model.elements)
		set.Add (element.guid);
	return set;
}

// Shoelace sum, positive for counter-clockwise contours and negative for clockwise ones. The
// modulo adds the edge from the last corner to the first. For the unit square the terms are 0, 1,
// 1, 0, so twice is 2 and the area 1.
double ContourArea (const std::vector<API_Coord>& c)
{
	double twice = 0.0;
	for (size_t i = 0; i < c.size (); ++i)
		twice += c[i].x * c[(i + 1) % c.size ()].y - c[(i + 1) % c.size ()].x * c[i].y;
	return twice / 2.0;
}

// The outline counts, the holes are taken out, whichever way they run.
double SurfaceArea (const TouchingSurface& surface)
{
	double area = 0.0;
	for (size_t c = 0; c < surface.contours.size (); ++c)
		area += (c == 0 ? 1.0 : -1.0) * std::abs (ContourArea (surface.contours[c]));
	return area;
}

// A plain sum over the surfaces, so a region reported twice would count twice and miss the
// expected area.
double ConnectionArea (const ElementConnection& connection)
{
	double area = 0.0;
	for (const TouchingSurface& surface : connection.surfaces)
		area += SurfaceArea (surface);
	return area;
}

// Turns a point given in the plane's own coordinates into model space: the origin plus x steps
// along one axis and y steps along the other.
API_Coord3D World (const API_PolygonPlane& plane, const API_Coord& p)
{
	return { plane.origin.x + p.x * plane.xAxis.x + p.y * plane.yAxis.x, plane.origin.y + p.x * plane.xAxis.y + p.y * plane.yAxis.y,
			 plane.origin.z + p.x * plane.xAxis.z + p.y * plane.yAxis.z };
}

// Areas and lengths measured in the plane's coordinates match those in space only when both axes
// have length 1 and stand at right angles.
void ExpectUnitAxesInPlane (const API_PolygonPlane& plane)
{
	const auto& x = plane.xAxis;
	const auto& y = plane.yAxis;
	EXPECT_NEAR (x.x * x.x + x.y * x.y + x.z * x.z, 1.0, 1e-12);
	EXPECT_NEAR (y.x * y.x + y.y * y.y + y.z * y.z, 1.0, 1e-12);
	EXPECT_NEAR (x.x * y.x + x.y * y.y + x.z * y.z, 0.0, 1e-12);
}

TEST (BodyConnectionTest, WallOnSlabTouchesAtTheSlabTop)
{
	// The slab fills z from 0 to 0.3 and the wall starts at 0.3. The wall's footprint, x 1 to 5
	// and y 2 to 2.3, lies wholly on the slab, which gives the area 4 by 0.3.
	const Model3DData model = TouchModel ({ { TouchBoxBody ({ 0, 0, 0, 10, 10, 0.3 }) }, { TouchBoxBody ({ 1, 2, 0.3, 5, 2.3, 3.0 }) } });
	const std::vector<ElementConnection> connections = ConnectionsOf (model, TouchAll (model));
	ASSERT_EQ (connections.size (), 1u);
	EXPECT_EQ (connections[0].first, TouchGuid (1));
	EXPECT_EQ (connections[0].second, TouchGuid (2));
	ASSERT_EQ (connections[0].surfaces.size (), 1u);
	const TouchingSurface& surface = connections[0].surfaces[0];
	ExpectUnitAxesInPlane (surface.plane);
	ASSERT_EQ (surface.contours.size (), 1u);
	ASSERT_EQ (surface.contours[0].size (), 4u);
	EXPECT_NEAR (SurfaceArea (surface), 4.0 * 0.3, 1e-9);
	// The contour may start at any corner and run either way, so each corner is checked against
	// both limits in x and y.
	for (const API_Coord& corner : surface.contours[0]) {
		const API_Coord3D p = World (surface.plane, corner);
		EXPECT_NEAR (p.z, 0.3, 1e-12);
		EXPECT_TRUE (std::abs (p.x - 1) < 1e-9 || std::abs (p.x - 5) < 1e-9) << p.x;
		EXPECT_TRUE (std::abs (p.y - 2) < 1e-9 || std::abs (p.y - 2.3) < 1e-9) << p.y;
	}
}

struct TouchPairCase {
	std::string name;
	TouchBox    first;
	TouchBox    second;
	double      area;		// 0: not connected
};

TEST (BodyConnectionTest, BoxPairsByCase)
{
	// The areas follow from the boxes. Side by side, they share x = 1 with y from 0.5 to 1 and z
	// from 0 to 1, so 0.5. At the corner they share y = 0.3 with x from 4.7 to 5 and z from 0 to
	// 3, so 0.9. The overlapping volumes have no two faces in one plane.
	const std::vector<TouchPairCase> cases = {
		{ "side by side sharing part of a face", { 0, 0, 0, 1, 1, 1 }, { 1, 0.5, 0, 2, 1.5, 2 }, 0.5 },
		{ "walls meeting at a corner", { 0, 0, 0, 5, 0.3, 3 }, { 4.7, 0.3, 0, 5, 5, 3 }, 0.9 },
		{ "flush faces, equal", { 0, 0, 0, 1, 1, 1 }, { 0, 0, 1, 1, 1, 2 }, 1.0 },
		{ "a gap between", { 0, 0, 0, 1, 1, 1 }, { 1.01, 0, 0, 2, 1, 1 }, 0.0 },
		{ "meeting along an edge only", { 0, 0, 0, 1, 1, 1 }, { 1, 1, 0, 2, 2, 1 }, 0.0 },
		{ "in one plane, same side", { 0, 0, 0, 1, 1, 1 }, { 2, 0, 0, 3, 1, 1 }, 0.0 },
		{ "overlapping volumes", { 0, 0, 0, 2, 2, 2 }, { 1, 1, 1, 3, 3, 3 }, 0.0 },
	};
	for (const TouchPairCase& c : cases) {
		SCOPED_TRACE (c.name);
		const Model3DData model = TouchModel ({ { TouchBoxBody (c.first) }, { TouchBoxBody (c.second) } });
		const std::vector<ElementConnection> connections = ConnectionsOf (model, TouchAll (model));
		// An exact comparison is enough, since the area is a literal from the table and not a
		// computed value.
		if (c.area == 0.0) {
			EXPECT_TRUE (connections.empty ());
			continue;
		}
		ASSERT_EQ (connections.size (), 1u);
		EXPECT_NEAR (ConnectionArea (connections[0]), c.area, 1e-9);
		for (const TouchingSurface& surface : connections[0].surfaces)
			for (const auto& contour : surface.contours)
				EXPECT_GE (contour.size (), 3u);
	}
}

// An arc wall's footprint: a quarter ring of radii 4.7 and 5 about (cx, cy), arcs as chords.
std::vector<API_Coord> CurvedFootprint (double cx, double cy)
{
	const double half = std::numbers::pi / 2.0;
	// Each angle belongs to the edge that starts at the corner in the same place: the outer arc
	// turns a quarter forwards, a straight end leads inwards, the inner arc turns a quarter back,
	// and a straight end closes the ring.
	return acstub::model::ChordCorners ({ { cx + 5, cy }, { cx, cy + 5 }, { cx, cy + 4.7 }, { cx + 4.7, cy } }, { half, 0.0, -half, 0.0 });
}

TEST (BodyConnectionTest, CurvedWallOnSlabGivesItsWholeFootprint)
{
	const std::vector<API_Coord> footprint = CurvedFootprint (1, 1);
	// With four corners the ring would have no chords at all, and the test would say nothing about
	// curves.
	ASSERT_GT (footprint.size (), 8u);
	const Model3DData model = TouchModel ({ { TouchBoxBody ({ 0, 0, 0, 10, 10, 0.3 }) }, { TouchPrism ({ footprint }, 0.3, 3.0) } });
	const std::vector<ElementConnection> connections = ConnectionsOf (model, TouchAll (model));
	ASSERT_EQ (connections.size (), 1u);
	ASSERT_EQ (connections[0].surfaces.size (), 1u);
	const TouchingSurface& surface = connections[0].surfaces[0];
	// The footprint spans 1 to 6 both ways, well inside the slab. The overlap is therefore the
	// whole footprint, with no chord corner lost or added.
	EXPECT_EQ (surface.contours[0].size (), footprint.size ());
	EXPECT_NEAR (SurfaceArea (surface), std::abs (ContourArea (footprint)), 1e-9);
	EXPECT_NEAR (World (surface.plane, surface.contours[0][0]).z, 0.3, 1e-12);
}

// Share of a grid of sample points inside region a and region b, times the box's area.
double SampledOverlap (const Contours& a, const Contours& b, double x0, double y0, double x1, double y1)
{
	// Even-odd rule over all contours together: a point in a hole crosses the outline once and the
	// hole once, an even count, so it is outside. An edge counts only if its ends lie on different
	// sides of y, which also keeps level edges out of the division.
	auto inside = [] (const Contours& region, double x, double y) {
		int crossings = 0;
		for (const auto& c : region)
			for (size_t i = 0, j = c.size () - 1; i < c.size (); j = i++)
				if ((c[i].y > y) != (c[j].y > y) && x < (c[j].x - c[i].x) * (y - c[i].y) / (c[j].y - c[i].y) + c[i].x)
					++crossings;
		return crossings % 2 == 1;
	};
	// 800 by 800 makes 640000 points. On a box of 5 by 5 each stands for about 0.00004, far below
	// the 0.01 the callers allow.
	const int n = 800;
	int hits = 0;
	for (int i = 0; i < n; ++i)
		for (int j = 0; j < n; ++j) {
			// Samples sit in the middle of their cells, hence the added half.
			const double x = x0 + (x1 - x0) * (i + 0.5) / n;
			const double y = y0 + (y1 - y0) * (j + 0.5) / n;
			hits += inside (a, x, y) && inside (b, x, y);
		}
	return (x1 - x0) * (y1 - y0) * hits / double (n * n);
}

// Neither face convex, and the slab's opening under part of the wall: the overlap leaves it out.
TEST (BodyConnectionTest, CurvedWallOverASlabOpeningLeavesTheOpeningOut)
{
	const std::vector<API_Coord> footprint = CurvedFootprint (0, 0);
	// The opening spans x 2 to 4 and y 2 to 6. At x = 3 the ring lies at y from about 3.6 to 4, so
	// part of the wall stands over it.
	const Contours slab { { { -1, -1 }, { 10, -1 }, { 10, 10 }, { -1, 10 } }, { { 2, 2 }, { 4, 2 }, { 4, 6 }, { 2, 6 } } };
	const Model3DData model = TouchModel ({ { TouchPrism (slab, 0, 0.3) }, { TouchPrism ({ footprint }, 0.3, 3.0) } });
	const std::vector<ElementConnection> connections = ConnectionsOf (model, TouchAll (model));
	ASSERT_EQ (connections.size (), 1u);
	const double expected = SampledOverlap (slab, { footprint }, 0, 0, 5, 5);
	// An overlap that ignored the opening would equal the full footprint and fail here, whatever
	// the sampled value says.
	EXPECT_LT (ConnectionArea (connections[0]), std::abs (ContourArea (footprint)) - 0.1);
	EXPECT_NEAR (ConnectionArea (connections[0]), expected, 0.01);
}

// The slab's edge crosses the arc wall twice: the overlap falls apart into two pieces, each its own
// surface rather than one outline with a bridge along the edge.
TEST (BodyConnectionTest, CurvedWallOverTheSlabEdgeTouchesInTwoPieces)
{
	const std::vector<API_Coord> footprint = CurvedFootprint (0, 0);
	// The long side of the triangle is the line x + y = 6.6. The ring's ends, where the sum is
	// about 5, are on the slab. Halfway round, even the inner radius gives 4.7 times the root of
	// 2, about 6.65, so the middle is off it.
	const Contours slab { { { -1, -1 }, { 7.6, -1 }, { -1, 7.6 } } };
	const Model3DData model = TouchModel ({ { TouchPrism ({ footprint }, 0.3, 3.0) }, { TouchPrism (slab, 0, 0.3) } });
	const std::vector<ElementConnection> connections = ConnectionsOf (model, TouchAll (model));
	ASSERT_EQ (connections.size (), 1u);
	ASSERT_EQ (connections[0].surfaces.size (), 2u);
	for (const TouchingSurface& surface : connections[0].surfaces) {
		ASSERT_EQ (surface.contours.size (), 1u);
		// Uses the signed area on purpose: SurfaceArea drops the sign and would accept a clockwise
		// outline.
		EXPECT_GT (ContourArea (surface.contours[0]), 0.1) << "counter-clockwise, not a sliver";
	}
	EXPECT_NEAR (ConnectionArea (connections[0]), SampledOverlap (slab, { footprint }, 0, 0, 5, 5), 0.01);
}

TEST (BodyConnectionTest, PairsComeOnceEarlierElementFirstAndOnlyAmongTheGiven)
{
	// Slab 1, two walls standing on it apart, and a third wall on it that is not asked about.
	const Model3DData model = TouchModel ({ { TouchBoxBody ({ 0, 0, 0, 10, 10, 0.3 }) },
											{ TouchBoxBody ({ 1, 1, 0.3, 9, 1.3, 3 }) },
											{ TouchBoxBody ({ 1, 8, 0.3, 9, 8.3, 3 }) },
											{ TouchBoxBody ({ 5, 2, 0.3, 5.3, 7, 3 }) } });
	// Filled out of model order and with an unknown guid, which must neither fail nor add a pair.
	// The pairs below still follow the order of the model.
	GS::HashSet<API_Guid> asked;
	asked.Add (TouchGuid (3));
	asked.Add (TouchGuid (1));
	asked.Add (TouchGuid (2));
	asked.Add (TouchGuid (99));		// not in the model
	const std::vector<ElementConnection> connections = ConnectionsOf (model, asked);
	ASSERT_EQ (connections.size (), 2u);
	EXPECT_EQ (connections[0].first, TouchGuid (1));
	EXPECT_EQ (connections[0].second, TouchGuid (2));
	EXPECT_EQ (connections[1].first, TouchGuid (1));
	EXPECT_EQ (connections[1].second, TouchGuid (3));
	for (const ElementConnection& connection : connections) {
		ASSERT_EQ (connection.surfaces.size (), 1u);
		// Each of the two walls is 8 long and 0.3 thick, and both stand entirely on the slab.
		EXPECT_NEAR (ConnectionArea (connection), 8 * 0.3, 1e-9);
	}
}

TEST (BodyConnectionTest, BodiesOfOneElementDoNotConnect)
{
	// Two skins of one wall share a face; the wall and the slab under both skins touch twice.
	const Model3DData model = TouchModel ({ { TouchBoxBody ({ 0, 0, 0.3, 4, 0.1, 3 }), TouchBoxBody ({ 0, 0.1, 0.3, 4, 0.3, 3 }) },
											{ TouchBoxBody ({ 0, 0, 0, 4, 4, 0.3 }) } });
	const std::vector<ElementConnection> connections = ConnectionsOf (model, TouchAll (model));
	ASSERT_EQ (connections.size (), 1u);
	// One surface for each skin, not merged: 4 by 0.1 and 4 by 0.2, together the 4 by 0.3 checked
	// next.
	EXPECT_EQ (connections[0].surfaces.size (), 2u);
	EXPECT_NEAR (ConnectionArea (connections[0]), 4 * 0.3, 1e-9);
}

// Through the call, on the sample's two opposite ground-floor walls (the north one curved) and the
// slab they stand on, generated in the selected sight.
TEST (ConnectionTableCallTest, OppositeWallsTouchTheirSlabAndNotEachOther)
{
	acstub::ResetStandIn ();
	ASSERT_EQ (acstub::OpenSampleProject (), "");
	API_Guid south = APINULLGuid, north = APINULLGuid, slab = APINULLGuid;
	for (const API_Guid& guid : acstub::GetAllElementGuids ()) {
		// The walls are told apart by their exact starting points, so this depends on the sample's
		// coordinates and on the ground floor having index 0.
		API_Element e {};
		if (!acstub::GetStoredElement (guid, e) || e.header.floorInd != 0)
			continue;
		if (e.header.type.typeID == API_SlabID && IsNullGuid (slab))	// the house's, not the garden room's
			slab = guid;
		else if (e.header.type.typeID == API_WallID && e.wall.begC.x == 0.0 && e.wall.begC.y == 0.0)
			south = guid;
		else if (e.header.type.typeID == API_WallID && e.wall.begC.x == 10.0 && e.wall.begC.y == 8.0)
			north = guid;
	}
	ASSERT_FALSE (IsNullGuid (south) || IsNullGuid (north) || IsNullGuid (slab));
	GS::Array<API_Guid> generated;
	GS::HashSet<API_Guid> asked;
	// This order sets the order of the elements in the generated model, and with it which guid
	// comes first in each pair of the table.
	for (const API_Guid& guid : { north, slab, south }) {
		generated.Push (guid);
		asked.Add (guid);
	}
	ASSERT_EQ (ACAPI_ModelAccess_GenerateModelWithSeparateComponents (generated), NoError);

	// Taken before the call, so that the count at the end shows whether disposing of the memos
	// gives back every handle the table brought.
	const Int64 handlesBefore = acstub::LiveHandleCount ();
	API_ConnectionTable table;
	ASSERT_EQ (ACAPI_ModelAccess_GetConnectionTable (asked, table), NoError);
	EXPECT_GT (acstub::LiveHandleCount (), handlesBefore);
	std::vector<API_Guid> wallsOnSlab;
	for (auto& [pair, polygons] : table) {
		ASSERT_TRUE (pair.first == slab || pair.second == slab) << "walls do not touch each other";
		wallsOnSlab.push_back (pair.first == slab ? pair.second : pair.first);
		ASSERT_FALSE (polygons.IsEmpty ());
		for (const API_PolygonExt& polygon : polygons) {
			const Int32 nCoords = polygon.polygon.nCoords;
			const Int32 nContours = polygon.polygon.nSubPolys;
			ASSERT_NE (polygon.memo.coords, nullptr);
			ASSERT_NE (polygon.memo.pends, nullptr);
			// Both arrays have one element more than their count: coords is used from 1, and pends
			// starts with a 0 before the contour ends. A single rectangle has nCoords 5, with the
			// first corner repeated, and pends 0, 5.
			ASSERT_EQ (BMGetHandleSize (reinterpret_cast<GSConstHandle> (polygon.memo.coords)), GSSize ((nCoords + 1) * sizeof (API_Coord)));
			ASSERT_EQ (BMGetHandleSize (reinterpret_cast<GSConstHandle> (polygon.memo.pends)), GSSize ((nContours + 1) * sizeof (Int32)));
			const API_Coord* coords = *polygon.memo.coords;
			const Int32* pends = *polygon.memo.pends;
			EXPECT_EQ (pends[0], 0);
			EXPECT_EQ (pends[nContours], nCoords);
			for (Int32 k = 1; k <= nContours; ++k) {
				// Contour k runs from one past the previous end to its own end. The closing corner
				// is a copy of the first, so the comparison can be exact.
				const API_Coord& first = coords[pends[k - 1] + 1];
				const API_Coord& last = coords[pends[k]];
				EXPECT_TRUE (first.x == last.x && first.y == last.y) << "contour " << k << " is closed";
			}
			for (Int32 i = 1; i <= nCoords; ++i)
				EXPECT_NEAR (World (polygon.plane, coords[i]).z, 0.0, 1e-9) << "at the slab's top";
		}
	}
	ASSERT_EQ (wallsOnSlab.size (), 2u);
	EXPECT_NE (wallsOnSlab[0], wallsOnSlab[1]);
	// The earlier element of the model comes first: the north wall, then the slab, then the south wall.
	EXPECT_TRUE (table.ContainsKey ({ north, slab }));
	// The slab is second in one key and first in the other, so a lookup must use the model's order
	// and not put the slab in a fixed place.
	EXPECT_TRUE (table.ContainsKey ({ slab, south }));

	// The memos hold handles that the table does not release by itself here, so each one is
	// disposed of before the count is compared.
	for (auto& [pair, polygons] : table)
		for (API_PolygonExt& polygon : polygons)
			ACAPI_DisposeElemMemoHdls (&polygon.memo);
	EXPECT_EQ (acstub::LiveHandleCount (), handlesBefore) << "the memos handed out are the caller's, and all of it";
	acstub::ResetStandIn ();
}

}
