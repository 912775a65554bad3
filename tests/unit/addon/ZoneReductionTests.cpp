// The zone reduction callback and its contour writer, fed records the way Archicad hands them
// out, and the outline walk of a zone boundary's polygon.
#include "Commands/Element/Structure/ZoneBoundaryCommands.hpp"
#include "Commands/Element/Structure/ZoneReductions.hpp"

#include "GSRoot/MemoryHandles.hpp"
#include "GSRoot/ObjectStateJSON.hpp"
#include "StandIn/MeshBodies.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// Returns a new zeroed handle with unusedFirst empty entries ahead of the items. Coordinates and
// contour ends pass 1, so the first item sits at index 1: five points make a handle of six
// entries. Arcs pass 0 and start at index 0. The handle is not freed here; it belongs to whoever
// takes the record.
template <typename T>
T** ReductionHandle (const std::vector<T>& items, size_t unusedFirst)
{
	T** handle = reinterpret_cast<T**> (BMAllocateHandle (static_cast<GSSize> ((items.size () + unusedFirst) * sizeof (T)), ALLOCATE_CLEAR, 0));
	// An empty vector's data () may be null, which memcpy must not be given even for zero bytes.
	// With unusedFirst 1 the handle still holds its one zeroed entry.
	if (!items.empty ())
		std::memcpy (*handle + unusedFirst, items.data (), items.size () * sizeof (T));
	return handle;
}

// A record whose handles hold exactly the given entries; counts follow them unless overridden.
struct ReductionSpec {
	short                                 type = 3;
	// An unset optional leaves the record's handle null, while an empty vector gives a handle with
	// just the unused entry; the edge cases need both.
	std::optional<std::vector<API_Coord>> coords;
	std::optional<std::vector<Int32>>     subPolys;
	std::vector<API_PolyArc>              arcs;
	// Set these to make the record claim a count that differs from what its handles hold.
	std::optional<Int32>                  nCoords, nSubPolys, nArcs;
};

// Allocates the record's handles and frees none of them. Pass the result to CollectRoomReduction
// exactly once: without that call the tear-down check counts the handles as leaked.
API_RoomReductionPolyType MakeReduction (const ReductionSpec& spec)
{
	API_RoomReductionPolyType record {};
	record.type = spec.type;
	record.percent = -5;
	record.area = 2.5;
	if (spec.coords.has_value ())
		record.coords = ReductionHandle (*spec.coords, 1);
	if (spec.subPolys.has_value ())
		record.subPolys = ReductionHandle (*spec.subPolys, 1);
	if (!spec.arcs.empty ())
		record.arcs = ReductionHandle (spec.arcs, 0);
	// The default count leaves out the unused first entry: five points give nCoords 5 although the
	// handle holds six. A missing handle counts as 0.
	record.nCoords = spec.nCoords.value_or (spec.coords ? Int32 (spec.coords->size ()) : 0);
	record.nSubPolys = spec.nSubPolys.value_or (spec.subPolys ? Int32 (spec.subPolys->size ()) : 0);
	record.nArcs = spec.nArcs.value_or (Int32 (spec.arcs.size ()));
	return record;
}

// Runs the callback once on a record built from spec and returns the single entry it adds, as
// JSON.
json Collect (const ReductionSpec& spec)
{
	GS::Array<GS::ObjectState> list;
	tl_roomReductions = &list;
	const API_RoomReductionPolyType record = MakeReduction (spec);
	CollectRoomReduction (&record);
	// The pointer must not outlive the local list, and NothingIsCollectedWithoutAListOrARecord
	// relies on finding it null.
	tl_roomReductions = nullptr;
	EXPECT_EQ (list.GetSize (), 1u);
	// The size check above does not stop the test, so an empty list has to be caught here; it
	// gives a null json.
	return list.IsEmpty () ? json () : json::parse (GS::ObjectStateToJSON (list[0]));
}

// Each x is the point's 1-based position, so the x values in an outline tell which coordinates
// were read: Points (3) gives 1, 2, 3.
std::vector<API_Coord> Points (int count)
{
	std::vector<API_Coord> points;
	for (int i = 1; i <= count; ++i)
		points.push_back ({ double (i), 0.0 });
	return points;
}

json Xs (const json& outline)
{
	json xs = json::array ();
	for (const json& p : outline)
		xs.push_back (p["x"]);
	return xs;
}

class RoomReductionTest : public ::testing::Test {
protected:
	// Counted before the test allocates anything, so tear-down finds any handle that the callback
	// left behind.
	void SetUp () override { handlesBefore = acstub::LiveHandleCount (); }
	// Whatever the record, the callback owns and frees its handles.
	void TearDown () override { EXPECT_EQ (acstub::LiveHandleCount (), handlesBefore); }

	Int64 handlesBefore = 0;
};

TEST_F (RoomReductionTest, OneContourWithoutSubPolygonHandle)
{
	// With no contour ends at all, the five coordinates form one outline. The closing point is
	// already in the input and is passed on as it stands.
	const json reduction = Collect ({ 3, std::vector<API_Coord> { { 0, 0 }, { 1, 0 }, { 1, 1 }, { 0, 1 }, { 0, 0 } } });
	EXPECT_EQ (reduction, json::parse (R"({"type": "Column", "percent": -5, "area": 2.5, "holes": [],
		"polygonOutline": [{"x": 0.0, "y": 0.0}, {"x": 1.0, "y": 0.0}, {"x": 1.0, "y": 1.0}, {"x": 0.0, "y": 1.0}, {"x": 0.0, "y": 0.0}]})"));
}

TEST_F (RoomReductionTest, ContoursSplitIntoOutlineAndHolesWithTheirArcs)
{
	// Arcs: inside the outline, inside the hole (7 -> 8), and one spanning both contours.
	ReductionSpec spec { 2, Points (9), std::vector<Int32> { 5, 9 }, { { 2, 3, 0.5 }, { 7, 8, -1.0 }, { 5, 6, 2.0 } } };
	// The ends 5 and 9 split the nine points into 1 to 5 and 6 to 9; the first contour becomes the
	// outline and the second a hole.
	const json reduction = Collect (spec);
	EXPECT_EQ (reduction["type"], "Wall");
	EXPECT_EQ (Xs (reduction["polygonOutline"]), json::parse ("[1.0, 2.0, 3.0, 4.0, 5.0]"));
	// Arc indices are rewritten to count from 0 within their own contour: 2 -> 3 becomes 1 -> 2.
	// The arc 5 -> 6 has its ends in different contours and shows up in neither list.
	EXPECT_EQ (reduction["polygonArcs"], json::parse (R"([{"begIndex": 1, "endIndex": 2, "arcAngle": 0.5}])"));
	ASSERT_EQ (reduction["holes"].size (), 1u);
	EXPECT_EQ (Xs (reduction["holes"][0]["polygonOutline"]), json::parse ("[6.0, 7.0, 8.0, 9.0]"));
	// The hole starts at coordinate 6, so 7 -> 8 becomes 1 -> 2 here as well.
	EXPECT_EQ (reduction["holes"][0]["polygonArcs"], json::parse (R"([{"begIndex": 1, "endIndex": 2, "arcAngle": -1.0}])"));
}

TEST_F (RoomReductionTest, ContourWalkEdgeCases)
{
	struct Case {
		const char*  name;
		ReductionSpec spec;
		json          outline;	// x values
		size_t        holes;
	};
	// A contour starts one past the previous end. With ends 3, 2, 6 the second contour would run
	// from 4 to 2, so the walk stops there and the 6 is not reached. The fifth and sixth values of
	// a spec override nCoords and nSubPolys.
	const std::vector<Case> cases = {
		{ "no coordinate handle", { 1, std::nullopt, std::vector<Int32> { 4 } }, json::array (), 0 },
		{ "no coordinates", { 1, std::vector<API_Coord> {}, std::nullopt }, json::array (), 0 },
		{ "no contours", { 1, Points (4), std::vector<Int32> {} }, json::array (), 0 },
		{ "first end below its start", { 1, Points (4), std::vector<Int32> { 0, 4 } }, json::array (), 0 },
		{ "end beyond the coordinates is clamped", { 1, Points (4), std::vector<Int32> { 9 } }, json::parse ("[1.0, 2.0, 3.0, 4.0]"), 0 },
		{ "an end that goes back stops the walk", { 1, Points (6), std::vector<Int32> { 3, 2, 6 } }, json::parse ("[1.0, 2.0, 3.0]"), 0 },
		{ "a contour reaching the last coordinate ends it", { 1, Points (4), std::vector<Int32> { 4, 6 } }, json::parse ("[1.0, 2.0, 3.0, 4.0]"), 0 },
		// Counts beyond what the handles hold are read only as far as the handles go.
		{ "coordinate count beyond its handle", { 1, Points (3), std::nullopt, {}, 1000 }, json::parse ("[1.0, 2.0, 3.0]"), 0 },
		{ "contour count beyond its handle", { 1, Points (6), std::vector<Int32> { 3 }, {}, std::nullopt, 500 }, json::parse ("[1.0, 2.0, 3.0]"), 0 },
		{ "negative coordinate count", { 1, Points (3), std::nullopt, {}, -4 }, json::array (), 0 },
	};
	for (const Case& c : cases) {
		const json reduction = Collect (c.spec);
		// A failed row does not stop the loop, so its name is printed to tell the rows apart.
		EXPECT_EQ (Xs (reduction["polygonOutline"]), c.outline) << c.name;
		EXPECT_EQ (reduction["holes"].size (), c.holes) << c.name;
		// No case here has arcs, and then the key is left out rather than written as an empty
		// list.
		EXPECT_FALSE (reduction.contains ("polygonArcs")) << c.name;
	}
}

TEST_F (RoomReductionTest, ArcCountBeyondItsHandleReadsOnlyTheHandle)
{
	ReductionSpec spec { 3, Points (4), std::nullopt, { { 1, 2, 1.0 } } };
	// The handle holds one arc, so reading 40 would run past its end. The one real arc, 1 -> 2,
	// comes back as 0 -> 1.
	spec.nArcs = 40;
	EXPECT_EQ (Collect (spec)["polygonArcs"], json::parse (R"([{"begIndex": 0, "endIndex": 1, "arcAngle": 1.0}])"));
}

TEST_F (RoomReductionTest, TypeNames)
{
	// The codes 1 to 5 have names; 0 and 6 test the values just outside that range, and -1 a
	// negative one.
	const std::vector<std::pair<short, const char*>> names = {
		{ 1, "Rest" }, { 2, "Wall" }, { 3, "Column" }, { 4, "Hatch" }, { 5, "Gable" }, { 0, "Unknown" }, { 6, "Unknown" }, { 9, "Unknown" }, { -1, "Unknown" }
	};
	for (const auto& [type, name] : names)
		EXPECT_EQ (Collect ({ type, Points (3) })["type"], name) << type;
}

TEST_F (RoomReductionTest, NothingIsCollectedWithoutAListOrARecord)
{
	CollectRoomReduction (nullptr);
	// A list left behind by another test would be filled by the call below, and the case without a
	// list would go untested.
	ASSERT_EQ (tl_roomReductions, nullptr);
	const API_RoomReductionPolyType record = MakeReduction ({ 2, Points (5), std::vector<Int32> { 5 }, { { 1, 2, 1.0 } } });
	// Proves that the record really holds handles; otherwise the tear-down check would pass
	// without anything having been freed.
	ASSERT_GT (acstub::LiveHandleCount (), handlesBefore);
	CollectRoomReduction (&record);	// the handles are freed all the same (checked on tear-down)
}

// ---- the outline walk of a zone boundary ----

json Outline (const std::vector<Int32>& polygonEdges)
{
	// A unit square (edges 1-4) and a smaller square inside it (edges 5-8).
	acstub::MeshBodySpec spec;
	// All vertices have y = 0, so the polygon stands upright and x and z are enough to describe
	// its points.
	spec.vertices = { { 0, 0, 0 }, { 1, 0, 0 }, { 1, 0, 3 }, { 0, 0, 3 }, { 0.2, 0, 1 }, { 0.4, 0, 1 }, { 0.4, 0, 2 }, { 0.2, 0, 2 } };
	// Each edge is a pair of 1-based vertex numbers; the polygons refer to edges by number in the
	// same way.
	spec.edges = { { 1, 2 }, { 2, 3 }, { 3, 4 }, { 4, 1 }, { 5, 6 }, { 6, 7 }, { 7, 8 }, { 8, 5 } };
	// A 0 among the edge numbers separates one contour from the next.
	spec.polygons = { polygonEdges };
	const ModelerAPI::MeshBody body = acstub::MakeMeshBody (spec);
	ModelerAPI::Polygon polygon;
	body.GetPolygon (1, &polygon);
	GS::ObjectState holder;
	// The outline is added to an object state because the conversion to JSON starts from one.
	holder.Add ("outline", ZoneBoundaryOutline (body, polygon));
	const json written = json::parse (GS::ObjectStateToJSON (holder));
	json points = json::array ();
	for (const json& p : written["outline"])
		points.push_back ({ p["x"], p["z"] });
	return points;
}

TEST (ZoneBoundaryOutlineTest, FirstContourClosedByItsFirstPoint)
{
	// Four edges give five points: the first point is repeated at the end to close the outline.
	const json square = json::parse ("[[0.0, 0.0], [1.0, 0.0], [1.0, 3.0], [0.0, 3.0], [0.0, 0.0]]");
	EXPECT_EQ (Outline ({ 1, 2, 3, 4 }), square) << "no contour separator";
	EXPECT_EQ (Outline ({ 1, 2, 3, 4, 0 }), square) << "a separator at the end";
	EXPECT_EQ (Outline ({ 1, 2, 3, 4, 0, 5, 6, 7, 8 }), square) << "the hole is not reported";
}

TEST (ZoneBoundaryOutlineTest, NothingBeforeTheFirstEdge)
{
	// The leading 0 ends the first contour before it has an edge; the walk does not go on to edges
	// 1 to 4.
	EXPECT_EQ (Outline ({ 0, 1, 2, 3, 4 }), json::array ()) << "a separator before any edge";
	EXPECT_EQ (Outline ({}), json::array ()) << "no edges";
}

}
