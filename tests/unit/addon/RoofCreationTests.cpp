// Roof helpers: the footprint memo layout (contours, closing points, arcs, counts) and an item's
// details on the record and its mask.
#include "Commands/Element/Common/RoofGeometry.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "Converters/MemoHandles.hpp"
#include "GSRoot/ObjectStateJSON.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <vector>

namespace {

using nlohmann::json;

// Checked with EXPECT because the function returns a value; a failed conversion prints the JSON
// and the test goes on with the object as it is.
GS::ObjectState RoofTestObject (const json& value)
{
	GS::ObjectState object;
	EXPECT_TRUE (GS::ObjectStateFromJSON (value.dump (), object)) << value.dump ();
	return object;
}

GS::Array<GS::ObjectState> RoofTestArray (const json& values)
{
	GS::Array<GS::ObjectState> array;
	for (const json& value : values)
		array.Push (RoofTestObject (value));
	return array;
}

// Copies a memo table from slot 0 on. Archicad leaves that slot unused for coordinates, so their
// list is one longer than nCoords and its indices are the memo's own. A null handle gives an empty
// list.
template <typename T>
std::vector<T> RoofTestTable (T** table)
{
	return table == nullptr ? std::vector<T> {} : std::vector<T> (*table, *table + MemoHandleCount (table));
}

json P (double x, double y)
{
	return { { "x", x }, { "y", y } };
}

// An open outline of 10 by 8: the first point is not repeated at the end, since closing the
// contour is the builder's work.
json Square ()
{
	return json::array ({ P (0, 0), P (10, 0), P (10, 8), P (0, 8) });
}

// Owns the memo's handles for the length of a test.
struct RoofTestRecord {
	RoofTestRecord () { element.header.type = API_ElemType (API_RoofID); }
	// Runs also when an ASSERT leaves the test early, so the handles are freed on that way out
	// too.
	~RoofTestRecord () { ACAPI_DisposeElemMemoHdls (&memo); }
	// A copy would hold the same handles, and they would be freed twice.
	RoofTestRecord (const RoofTestRecord&) = delete;
	RoofTestRecord& operator= (const RoofTestRecord&) = delete;

	API_Element     element {};
	API_ElementMemo memo {};
};

TEST (RoofGeometry, FootprintWithHoleTakesArchicadsLayout)
{
	RoofTestRecord roof;
	json outline = Square ();
	outline.push_back (P (0.0005, -0.0005));	// repeats the first point: dropped
	GS::Array<GS::ObjectState> coordinates = RoofTestArray (outline);
	const json hole = { { "polygonOutline", { P (2, 2), P (4, 2), P (3, 4) } },
						{ "polygonArcs", { { { "begIndex", 0 }, { "endIndex", 1 }, { "arcAngle", 0.5 } } } } };
	// Indices count the outline's points from 0. The second entry has no arcAngle and has to be
	// passed over without an error.
	const json arcs = { { { "begIndex", 1 }, { "endIndex", 2 }, { "arcAngle", 0.25 } }, { { "begIndex", 2 }, { "endIndex", 3 } } };
	// The builder returns a message on refusal, so an empty result means success.
	ASSERT_FALSE (BuildRoofMemoFromGeometry (roof.element, roof.memo, coordinates, RoofTestArray (arcs), RoofTestArray (json::array ({ hole })))
					  .HasValue ());

	// The array is passed by reference and trimmed in place: five points go in and four are left,
	// without the repeated one.
	EXPECT_EQ (coordinates.GetSize (), 4u);
	// A reference into the record, so the checks after the rebuild below read the new values
	// through it.
	const API_Polygon& poly = roof.element.roof.poly;
	EXPECT_EQ (poly.nCoords, 9);	// 4 + 1 outline, 3 + 1 hole
	EXPECT_EQ (poly.nSubPolys, 2);
	EXPECT_EQ (poly.nArcs, 2);	// the entry without its angle takes no slot
	EXPECT_EQ (roof.element.roof.overHangType, API_RoofOverhang_Eaves);
	// Entry k is the last slot of contour k and entry 0 is 0. The outline therefore takes slots 1
	// to 5 and the hole slots 6 to 9.
	EXPECT_EQ (RoofTestTable (roof.memo.pends), (std::vector<Int32> { 0, 5, 9 }));
	const std::vector<API_Coord> coords = RoofTestTable (roof.memo.coords);
	// Nine points and the unused slot 0.
	ASSERT_EQ (coords.size (), 10u);
	EXPECT_DOUBLE_EQ (coords[4].y, 8.0);
	EXPECT_DOUBLE_EQ (coords[5].x, coords[1].x);	// each contour closed on its first point
	EXPECT_DOUBLE_EQ (coords[5].y, coords[1].y);
	// Slot 9 closes the hole on its first point, (2, 2), and not on that of the outline.
	EXPECT_DOUBLE_EQ (coords[9].x, 2.0);
	EXPECT_DOUBLE_EQ (coords[9].y, 2.0);
	const std::vector<API_PolyArc> polyArcs = RoofTestTable (roof.memo.parcs);
	ASSERT_EQ (polyArcs.size (), 2u);
	// Point 1 of the outline, counted from 0, lies in slot 2 because slots start at 1. For the
	// hole the five outline slots are added, so its point 0 becomes 5 + 0 + 1 = 6.
	EXPECT_EQ (polyArcs[0].begIndex, 2);
	EXPECT_EQ (polyArcs[0].endIndex, 3);
	EXPECT_EQ (polyArcs[1].begIndex, 6);	// the hole's arc in whole-polygon slots
	EXPECT_DOUBLE_EQ (polyArcs[1].arcAngle, 0.5);

	// Rebuilt over the same memo as a plain square, nothing of the hole or the arcs is left.
	coordinates = RoofTestArray (Square ());
	ASSERT_FALSE (BuildRoofMemoFromGeometry (roof.element, roof.memo, coordinates, {}, {}).HasValue ());
	EXPECT_EQ (poly.nCoords, 5);
	EXPECT_EQ (poly.nSubPolys, 1);
	EXPECT_EQ (poly.nArcs, 0);
	// Without arcs the handle is null, not an empty table, so the old arcs must be released and
	// the pointer reset.
	EXPECT_EQ (roof.memo.parcs, nullptr);
	EXPECT_EQ (RoofTestTable (roof.memo.pends), (std::vector<Int32> { 0, 5 }));
	EXPECT_EQ (RoofTestTable (roof.memo.coords).size (), 6u);
}

TEST (RoofGeometry, RefusedFootprintsLeaveRecordAndMemoAsTheyWere)
{
	// In the second case the hole at index 0 is valid. The one at index 1 repeats its first point,
	// which leaves two once the repetition is dropped. The check therefore has to cover all the
	// holes before the record is written.
	const struct {
		json        coordinates;
		json        holes;
		std::string message;
	} cases[] = {
		{ { P (0, 0), P (1, 0) }, json::array (), "'polygonOutline' must contain at least 3 coordinates." },
		{ Square (), { { { "polygonOutline", { P (2, 2), P (3, 2), P (3, 3) } } }, { { "polygonOutline", { P (1, 1), P (2, 1), P (1, 1) } } } },
		  "Invalid hole at index 1: the hole outline must contain at least 3 coordinates." },
	};
	for (const auto& c : cases) {
		RoofTestRecord roof;
		// Recognisable counts set in advance: a 7 that survives shows that the refused call did
		// not touch the polygon.
		roof.element.roof.poly = { 7, 1, 0 };
		GS::Array<GS::ObjectState> coordinates = RoofTestArray (c.coordinates);
		const GS::Optional<GS::UniString> message = BuildRoofMemoFromGeometry (roof.element, roof.memo, coordinates, {}, RoofTestArray (c.holes));
		ASSERT_TRUE (message.HasValue ()) << c.message;
		EXPECT_EQ (message->ToUTF8 (), c.message);
		EXPECT_EQ (roof.element.roof.poly.nCoords, 7);
		// A successful build sets this to eaves, so the old value shows that the refusal came
		// before that step.
		EXPECT_EQ (roof.element.roof.overHangType, API_RoofOverhang_None);
		EXPECT_EQ (roof.memo.coords, nullptr);
	}
}

TEST (RoofGeometry, DetailsGoOntoTheRecordAndAreMarkedInTheMask)
{
	// Maps a story index to the index and elevation of that story.
	const StoryMap stories { { 0, { 0, 0.0 } }, { 1, { 1, 3.0 } }, { 2, { 2, 6.0 } } };
	RoofTestRecord roof;
	API_Element    mask {};
	bool           changed = false;
	const json     item = { { "thickness", 0.3 },
							{ "level", 1.5 },
							{ "floorIndex", 2 },
							{ "eavesOverhang", 0.6 },
							{ "levels", { { { "levelHeight", 0 }, { "levelAngle", 0.7 } }, { { "levelHeight", 1.5 }, { "levelAngle", 0.3 } } } } };
	ASSERT_FALSE (ApplyRoofDetails (roof.element, &mask, RoofTestObject (item), stories, changed).HasValue ());
	EXPECT_TRUE (changed);
	const API_RoofType& record = roof.element.roof;
	EXPECT_EQ (roof.element.header.floorInd, 2);	// the story given, not the one level falls on
	// The given level is absolute and the record keeps it relative to its story: 1.5 - 6.0 = -4.5.
	// By its height alone the roof would have landed on story 0.
	EXPECT_DOUBLE_EQ (record.level, 1.5 - 6.0);
	EXPECT_DOUBLE_EQ (record.thickness, 0.3);
	EXPECT_DOUBLE_EQ (record.eavesOverhang, 0.6);
	// The item does not name an overhang type. Giving eavesOverhang switches the record to eaves,
	// and the mask has to mark that field too or a change would not carry it over.
	EXPECT_EQ (record.overHangType, API_RoofOverhang_Eaves);
	EXPECT_EQ (record.levelNum, 2);
	EXPECT_DOUBLE_EQ (record.levelData[1].levelHeight, 1.5);
	EXPECT_DOUBLE_EQ (record.levelData[1].levelAngle, 0.3);
	EXPECT_TRUE (ACAPI_ELEMENT_MASK_CHECK (mask, API_Elem_Head, floorInd));
	for (bool marked : { ACAPI_ELEMENT_MASK_CHECK (mask, API_RoofType, thickness), ACAPI_ELEMENT_MASK_CHECK (mask, API_RoofType, level),
						 ACAPI_ELEMENT_MASK_CHECK (mask, API_RoofType, eavesOverhang), ACAPI_ELEMENT_MASK_CHECK (mask, API_RoofType, overHangType),
						 ACAPI_ELEMENT_MASK_CHECK (mask, API_RoofType, levelNum), ACAPI_ELEMENT_MASK_CHECK (mask, API_RoofType, levelData) })
		EXPECT_TRUE (marked);
	// The angle was not in the item, so marking it would overwrite the element's own value on a
	// change.
	EXPECT_FALSE (ACAPI_ELEMENT_MASK_CHECK (mask, API_RoofType, angle));

	// A refused level stops there: the thickness before it is applied, the levels are not marked.
	RoofTestRecord other;
	API_Element    otherMask {};
	bool           otherChanged = false;
	// The heights go from 2 down to 1, which breaks the order; equal heights would still be
	// allowed.
	const json     refused = { { "thickness", 0.2 }, { "levels", { { { "levelHeight", 2 }, { "levelAngle", 0.5 } }, { { "levelHeight", 1 }, { "levelAngle", 0.5 } } } } };
	const auto     message = ApplyRoofDetails (other.element, &otherMask, RoofTestObject (refused), stories, otherChanged);
	ASSERT_TRUE (message.HasValue ());
	EXPECT_EQ (message->ToUTF8 (), "'levels' must be ordered by non-decreasing 'levelHeight'.");
	// The flag tells that the record was altered, not that the call succeeded. A caller has to
	// look at the message first.
	EXPECT_TRUE (otherChanged);
	EXPECT_TRUE (ACAPI_ELEMENT_MASK_CHECK (otherMask, API_RoofType, thickness));
	EXPECT_FALSE (ACAPI_ELEMENT_MASK_CHECK (otherMask, API_RoofType, levelNum));

	// A story index past the 16-bit field is refused, not cut to its low bits.
	bool untouched = false;
	// The low 16 bits of 65537 are 1, an existing story, so a plain cast would put the roof there
	// without an error. The null mask shows that the details can be applied without one.
	const auto outOfRange = ApplyRoofDetails (other.element, nullptr, RoofTestObject ({ { "level", 1.0 }, { "floorIndex", 65537 } }), stories, untouched);
	ASSERT_TRUE (outOfRange.HasValue ());
	EXPECT_EQ (outOfRange->ToUTF8 (), "The value of 'floorIndex' is out of range.");
	// The story index keeps its initial value, so the range is checked before the field is
	// written.
	EXPECT_EQ (other.element.header.floorInd, 0);
}

}
