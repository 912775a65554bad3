// The drawing-primitive collector fed primitives directly: kinds, how far it reads the lists and
// the text buffer Archicad hands over, and how often it asks Archicad for attributes.
#include "Commands/Element/Drawing/DrawingPrimitiveCommands.hpp"
#include "Commands/Element/Drawing/DrawingCommands.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "GSRoot/ObjectStateJSON.hpp"
#include "GSRoot/ProcessControl.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// CollectDrawingPrimitives has no parameter for its target and finds it through
// tl_drawingPrimitiveCtx. The pointer is set before each test and cleared afterwards, because the
// context is a member that dies with the fixture.
class DrawingPrimitiveTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		tl_drawingPrimitiveCtx = &context;
	}
	void TearDown () override
	{
		tl_drawingPrimitiveCtx = nullptr;
		acstub::ResetStandIn ();
	}

	// Feeds one primitive to the collector and returns what it recorded. par1 and par2 are the
	// data that go with the kind, such as vertices and contour ends, text, or a hatch border. The
	// checks are EXPECT and not ASSERT because a fatal check can't be used in a function that
	// returns a value.
	json Collect (const API_PrimElement& primitive, const void* par1 = nullptr, const void* par2 = nullptr)
	{
		// The list grows over the whole test, so the check is for one more entry than before, and
		// the newest entry is the one returned.
		const size_t before = context.collectedPrimitives.GetSize ();
		EXPECT_EQ (CollectDrawingPrimitives (&primitive, par1, par2, nullptr), NoError);
		EXPECT_EQ (context.collectedPrimitives.GetSize (), before + 1);
		return json::parse (GS::ObjectStateToJSON (context.collectedPrimitives[context.collectedPrimitives.GetSize () - 1]));
	}

	// Kept for all Collect calls of a test, as in a single run; the attribute test depends on this
	// to see lookups reused.
	DrawingPrimitiveCollectorContext context;
};

// The pen, drwIndex and renovation status set here return in the expected objects below.
// Everything else is zero, the layer included, and those objects show no "layer" key for it.
API_PrimElement Primitive (API_PrimTypeID type)
{
	API_PrimElement primitive {};
	primitive.header.typeID = type;
	primitive.header.pen = 3;
	primitive.header.drwIndex = 5;
	primitive.header.renovationStatus = API_ExistingStatus;
	return primitive;
}

// Turns a missing key into a null value, so that a comparison fails cleanly; operator[] on a const
// object requires the key to exist.
json Field (const json& object, const char* name)
{
	return object.contains (name) ? object[name] : json ();
}

// Vertices 1..n with x = their index; entry 0 is Archicad's unused slot.
std::vector<API_Coord> Vertices (int n)
{
	// One entry more than n for the unused slot: Vertices (3) has the x values 0, 1, 2, 3, of
	// which only 1 to 3 may show up in an answer.
	std::vector<API_Coord> vertices (static_cast<size_t> (n) + 1);
	for (int i = 1; i <= n; ++i)
		vertices[static_cast<size_t> (i)] = { double (i), 0.0 };
	return vertices;
}

// Since each x equals its vertex index, the result reads as the list of vertex numbers that went
// into each contour.
std::vector<std::vector<double>> ContourXs (const json& poly)
{
	std::vector<std::vector<double>> contours;
	for (const json& polygon : poly["polygons"]) {
		std::vector<double> xs;
		for (const json& coord : polygon["coordinates"])
			xs.push_back (coord["x"]);
		contours.push_back (xs);
	}
	return contours;
}

TEST_F (DrawingPrimitiveTest, KindsOutsideTheTableReadUnknownWithTheCommonFieldsOnly)
{
	for (Int32 id : { 0, 30, -1, 1000 }) {
		API_PrimElement primitive = Primitive (static_cast<API_PrimTypeID> (id));
		// The same out-of-range number is used as renovation status, which must read "Undefined".
		// Comparing the whole object also proves that no field specific to a kind slipped in.
		primitive.header.renovationStatus = static_cast<API_RenovationStatusType> (id);
		const json object = Collect (primitive);
		EXPECT_EQ (object, json ({ { "type", "Unknown" }, { "pen", 3 }, { "drwIndex", 5 }, { "renovationStatus", "Undefined" } })) << id;
	}
	EXPECT_EQ (Collect (Primitive (API_PrimCtrl_FrameEndID))["type"], "Ctrl_FrameEnd");
	EXPECT_EQ (Collect (Primitive (API_PrimPointID))["type"], "Point");
}

TEST_F (DrawingPrimitiveTest, WithoutARunOrAPrimitiveNothingIsCollected)
{
	const API_PrimElement primitive = Primitive (API_PrimLineID);
	tl_drawingPrimitiveCtx = nullptr;
	EXPECT_EQ (CollectDrawingPrimitives (&primitive, nullptr, nullptr, nullptr), NoError);
	// The context is put back before the null primitive is tried, so that each call lacks one
	// thing only. Both must return NoError and not an error code.
	tl_drawingPrimitiveCtx = &context;
	EXPECT_EQ (CollectDrawingPrimitives (nullptr, nullptr, nullptr, nullptr), NoError);
	EXPECT_TRUE (context.collectedPrimitives.IsEmpty ());
}

TEST_F (DrawingPrimitiveTest, PolyContoursAreReadWithinTheirCounts)
{
	struct PolyCase {
		const char*                      name;
		Int32                            nCoords;
		Int32                            nSubPolys;
		std::optional<std::vector<Int32>> ends;		// with entry 0, exactly as long as nSubPolys says
		std::vector<std::vector<double>> expected;
	};
	// Each contour runs from the vertex after the previous end up to its own end, never past
	// nCoords. With ends 5 and 40 over 9 vertices, the second contour is cut to 6..9. With ends 5,
	// 7 and 9 over 5 vertices, the first contour uses them all and the other two are dropped.
	// Without a list of ends nSubPolys is not used for splitting, so the 7 still gives one
	// contour.
	const std::vector<PolyCase> cases = {
		{ "two contours", 9, 2, std::vector<Int32> { 0, 5, 9 }, { { 1, 2, 3, 4, 5 }, { 6, 7, 8, 9 } } },
		{ "an end past nCoords is cut", 9, 2, std::vector<Int32> { 0, 5, 40 }, { { 1, 2, 3, 4, 5 }, { 6, 7, 8, 9 } } },
		{ "contours past nCoords are not read", 5, 3, std::vector<Int32> { 0, 5, 7, 9 }, { { 1, 2, 3, 4, 5 } } },
		{ "no contour ends: one contour", 4, 7, std::nullopt, { { 1, 2, 3, 4 } } },
		{ "nSubPolys 0 with contour ends", 9, 0, std::vector<Int32> { 0 }, {} },
		{ "a negative nSubPolys", 9, -2, std::vector<Int32> { 0 }, {} },
		// An end that goes back gives an empty contour and never moves the reading before vertex 1.
		{ "an end that goes back", 9, 2, std::vector<Int32> { 0, -3, 9 }, { {}, { 1, 2, 3, 4, 5, 6, 7, 8, 9 } } },
	};
	for (const PolyCase& polyCase : cases) {
		API_PrimElement primitive = Primitive (API_PrimPolyID);
		primitive.poly.nCoords = polyCase.nCoords;
		primitive.poly.nSubPolys = polyCase.nSubPolys;
		// Allocated for exactly nCoords vertices plus entry 0, so any read beyond the count would
		// leave the vector.
		const std::vector<API_Coord> vertices = Vertices (polyCase.nCoords);
		const json object = Collect (primitive, vertices.data (), polyCase.ends ? polyCase.ends->data () : nullptr);
		EXPECT_EQ (ContourXs (object), polyCase.expected) << polyCase.name;
		// The count is answered as the record has it, even when it is negative or more contours
		// were announced than could be read.
		EXPECT_EQ (object["nSubPolys"], polyCase.nSubPolys) << polyCase.name;
	}
}

TEST_F (DrawingPrimitiveTest, VertexListsAreLeftOutWithoutVerticesOrCount)
{
	API_PrimElement poly = Primitive (API_PrimPolyID);
	poly.poly.nCoords = 4;
	// First the count without the vertices, then vertices with a count of 0; either one alone is
	// not enough for a list.
	EXPECT_FALSE (Collect (poly).contains ("polygons"));
	poly.poly.nCoords = 0;
	const std::vector<API_Coord> vertices = Vertices (1);
	EXPECT_FALSE (Collect (poly, vertices.data ()).contains ("polygons"));

	API_PrimElement pline = Primitive (API_PrimPLineID);
	pline.pline.nCoords = 3;
	const json withoutData = Collect (pline);
	// The count comes from the record and is answered even though there are no coordinates to go
	// with it.
	EXPECT_EQ (withoutData["nCoords"], 3);
	EXPECT_FALSE (withoutData.contains ("coordinates"));
	const std::vector<API_Coord> three = Vertices (3);
	const json withData = Collect (pline, three.data ());
	ASSERT_EQ (withData["coordinates"].size (), 3u);
	// Position 2 holds vertex 3, because the unused entry 0 is skipped.
	EXPECT_EQ (withData["coordinates"][2], json ({ { "x", 3.0 }, { "y", 0.0 } }));
}

TEST_F (DrawingPrimitiveTest, TextIsReadOnlyWithinItsBufferAndDecodedLeniently)
{
	struct TextCase {
		const char*  name;
		std::string  buffer;		// copied into an allocation of exactly this size
		UInt32       contentSize;
		std::string  expected;
	};
	const std::string longText (70000, 'a');
	// Reading stops at the first zero, at contentSize or at 65536 bytes, whichever comes first:
	// the 70000 letters come back as 65536. Bytes that are not valid UTF-8 each turn into the
	// replacement character EF BF BD. The explicit length 7 keeps the zero inside the first
	// buffer, and "\xFF" "b" is split because the hex escape would otherwise take in the b.
	const std::vector<TextCase> cases = {
		{ "zero inside", std::string ("abc\0def", 7), 7, "abc" },
		{ "no zero in the buffer", "hello", 5, "hello" },
		{ "contentSize shorter than the text", "hello", 3, "hel" },
		{ "empty buffer", "", 0, "" },
		{ "no zero in 64 KiB", longText, 70000, std::string (65536, 'a') },
		{ "a sequence cut by the buffer", "a\xC3", 2, "a\xEF\xBF\xBD" },
		{ "an invalid byte", "a\xFF" "b", 3, "a\xEF\xBF\xBD" "b" },
	};
	for (const TextCase& textCase : cases) {
		API_PrimElement primitive = Primitive (API_PrimTextID);
		primitive.text.contentSize = textCase.contentSize;
		primitive.text.anchor = APIAnc_LB;
		primitive.text.just = APIJust_Left;
		// The buffer has no terminator behind the text, so a read past contentSize would leave the
		// allocation. The minimum of one byte gives the empty case real storage too.
		const std::unique_ptr<char[]> buffer (new char[std::max<size_t> (textCase.buffer.size (), 1)]);
		std::copy (textCase.buffer.begin (), textCase.buffer.end (), buffer.get ());
		const json object = Collect (primitive, buffer.get ());
		EXPECT_EQ (Field (object, "text"), textCase.expected) << textCase.name;
	}
	// With no text pointer only "text" is left out; the anchor and justification come from the
	// record itself.
	const json withoutContent = Collect (Primitive (API_PrimTextID));
	EXPECT_FALSE (withoutContent.contains ("text"));
	EXPECT_TRUE (withoutContent.contains ("anchor") && withoutContent.contains ("just"));
}

TEST_F (DrawingPrimitiveTest, EachAttributeIsReadOncePerRunAndUnknownOnesAreLeftOut)
{
	const API_AttributeIndex layer = acstub::AddAttribute (API_LayerID, "Drawing layer");
	const API_AttributeIndex lineType = acstub::AddAttribute (API_LinetypeID, "Dashed");
	const API_AttributeIndex fill = acstub::AddAttribute (API_FilltypeID, "Brick");
	// Setting up the attributes must not count, so the log starts empty just before the primitives
	// are collected.
	acstub::ClearCallLog ();

	API_PrimElement line = Primitive (API_PrimLineID);
	line.header.layer = layer;
	line.line.lineType = lineType;
	API_PrimElement unknown = Primitive (API_PrimArcID);
	// No attribute was added under 999, so both lookups of this arc fail.
	unknown.header.layer = 999;
	unknown.arc.lineType = 999;
	API_PrimElement hatch = Primitive (API_PrimCtrl_HatchBorderBegID);
	hatch.header.layer = layer;
	API_PrimHatchBorder border {};
	border.fillInd = fill;
	border.fillPen = 7;

	json first;
	// Repeating the round would show up as repeated reads if found or missing attributes were not
	// remembered.
	for (int i = 0; i < 3; ++i) {
		first = Collect (line);
		EXPECT_FALSE (Collect (unknown).contains ("layer"));
		EXPECT_FALSE (Collect (unknown).contains ("lineType"));
		EXPECT_EQ (Field (Collect (hatch, &border)["hatchBorder"], "fillPen"), 7);
	}
	// Taken from the third round, so the ids are still answered when they no longer come from a
	// fresh read.
	EXPECT_TRUE (first["layer"]["attributeId"].contains ("guid"));
	EXPECT_TRUE (first["lineType"]["attributeId"].contains ("guid"));
	EXPECT_TRUE (Collect (hatch, &border)["hatchBorder"].contains ("fill"));
	EXPECT_FALSE (Collect (hatch).contains ("hatchBorder"));

	const std::vector<acstub::CallRecord> reads = acstub::GetCalls ("ACAPI_Attribute_Get");
	std::vector<std::string> keys;
	for (const acstub::CallRecord& read : reads)
		keys.push_back (read.key);
	const auto key = [] (API_AttrTypeID type, API_AttributeIndex index) {
		return std::to_string (type) + ":" + std::to_string (index.ToInt32_Deprecated ());
	};
	// Five reads in order of first need. The hatch shares the line's layer and adds only its fill.
	// Index 999 was collected six times yet read once per kind, so a failed lookup is remembered
	// as well. The kind is part of the key: a layer and a line type with the same number are
	// separate entries.
	EXPECT_EQ (keys, (std::vector<std::string> { key (API_LayerID, layer), key (API_LinetypeID, lineType), key (API_LayerID, 999),
												 key (API_LinetypeID, 999), key (API_FilltypeID, fill) }));
}

TEST_F (DrawingPrimitiveTest, LineArcTriAndPictCarryTheirRecordsFields)
{
	API_PrimElement line = Primitive (API_PrimLineID);
	// Filled by position, so the values follow the field order of the API record: 2 is the
	// determination and 0.35 the pen weight.
	line.line = { 0, 2, 0.35, { 1, 2 }, { 3, 4 } };
	EXPECT_EQ (Collect (line), json::parse (R"({"type":"Line","pen":3,"drwIndex":5,"renovationStatus":"Existing","determination":2,
		"penWeight":0.35,"c1":{"x":1.0,"y":2.0},"c2":{"x":3.0,"y":4.0}})"));

	// The middle corner stays at zero; it must still be answered, so that the list has three
	// entries.
	API_PrimElement tri = Primitive (API_PrimTriID);
	tri.tri.c[0] = { 1, 0 };
	tri.tri.c[2] = { 3, 0 };
	const json triangle = Collect (tri);
	ASSERT_EQ (triangle["coordinates"].size (), 3u);
	EXPECT_EQ (triangle["coordinates"][2]["x"], 3.0);

	API_PrimElement pict = Primitive (API_PrimPictID);
	pict.pict.destBox = { 1, 2, 3, 4 };
	EXPECT_EQ (Collect (pict)["destBox"], json ({ { "xMin", 1.0 }, { "yMin", 2.0 }, { "xMax", 3.0 }, { "yMax", 4.0 } }));

	API_PrimElement arc = Primitive (API_PrimArcID);
	arc.arc.reflected = true;
	arc.arc.r = 2.5;
	const json arcObject = Collect (arc);
	EXPECT_EQ (arcObject["reflected"], true);
	EXPECT_EQ (arcObject["r"], 2.5);
}

// The collector must never be left pointing at a run's context once the command has returned.
TEST (DrawingPrimitiveRunTest, TheRunPointerIsClearedAfterSuccessAndFailure)
{
	acstub::ResetStandIn ();
	const API_Guid wall = acstub::AddWall ({ 0, 0 }, { 4, 0 }, 0.3, 3.0);
	GS::ObjectState parameters;
	const auto elements = parameters.AddList<GS::ObjectState> ("elements");
	// The same wall is asked for twice, so a difference between the two answers can only come from
	// the injected fault.
	for (int i = 0; i < 2; ++i) {
		GS::ObjectState item;
		item.Add ("elementId", CreateGuidObjectState (wall));
		elements (std::move (item));
	}
	// Without FaultMode::Always the fault hits one call only: the first wall answers the error,
	// the second its primitives. One run thus covers failure and success, and shows that a failed
	// element does not end the command.
	acstub::InjectFault ("ACAPI_DrawingPrimitive_ShapePrimsExt", APIERR_GENERAL);
	GS::ProcessControl processControl;
	const json answer = json::parse (GS::ObjectStateToJSON (GetDrawingPrimitivesOfElementsCommand ().Execute (parameters, processControl)));
	EXPECT_EQ (tl_drawingPrimitiveCtx, nullptr);
	ASSERT_EQ (answer["drawingPrimitivesOfElements"].size (), 2u);
	EXPECT_EQ (answer["drawingPrimitivesOfElements"][0]["error"]["code"], APIERR_GENERAL);
	EXPECT_FALSE (answer["drawingPrimitivesOfElements"][1]["primitives"].empty ());
	acstub::ResetStandIn ();
}

}
