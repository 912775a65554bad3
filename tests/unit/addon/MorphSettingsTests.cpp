// Morph settings read from an item (order, refusals, counter and mask) and the box body of morph
// creation.
#include "Commands/Element/Common/MorphBodies.hpp"
#include "Commands/Element/Common/MorphGeometry.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIBody.hpp"
#include "GSRoot/ObjectStateJSON.hpp"
#include "Modeler/MeshBody.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include "TestJson.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <vector>
#include <string>

namespace {

using nlohmann::json;
using namespace TestJson;

const API_Guid MorphTestSurface = APIGuidFromString ("3e5a0000-0000-4000-8000-0000000000c1");
// This and the line type below are real attributes, so the refusal cases can hand a fill to a key
// that wants a surface or a line type.
const API_Guid MorphTestFill = APIGuidFromString ("3e5a0000-0000-4000-8000-0000000000c2");
const API_Guid MorphTestLine = APIGuidFromString ("3e5a0000-0000-4000-8000-0000000000c3");

// Converts by way of JSON text. The check inside is not fatal: after a parse failure the test goes
// on with whatever the object holds, but is marked as failed.
GS::ObjectState MorphTestObject (const json& value)
{
	GS::ObjectState object;
	EXPECT_TRUE (GS::ObjectStateFromJSON (value.dump (), object)) << value.dump ();
	return object;
}

json P3 (double x, double y, double z)
{
	return { { "x", x }, { "y", y }, { "z", z } };
}

// Holds one morph record and one change mask per test. Apply feeds an item into both, and the
// tests check four results together: the record, the mask, the counter and the message.
class MorphSettingsTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		surface = acstub::AddAttribute (API_MaterialID, "Morph Test Stone", nullptr, 0, MorphTestSurface);
		fill = acstub::AddAttribute (API_FilltypeID, "Morph Test Hatch", nullptr, 0, MorphTestFill);
		lineType = acstub::AddAttribute (API_LinetypeID, "Morph Test Dash", nullptr, 0, MorphTestLine);
		// Has to be set before the defaults are requested, as the type tells the API which tool's
		// defaults to return.
		morph.header.type = API_ElemType (API_MorphID);
		// A fatal failure in SetUp keeps the test body from running on a record that was never
		// filled.
		ASSERT_EQ (ACAPI_Element_GetDefaults (&morph, nullptr), NoError);
		// Three rows of four numbers: an identity rotation with the translation 4, 5, 6 in the
		// last column. The values differ from each other and from 0, so a lost or shifted
		// translation shows.
		morph.morph.tranmat = { { 1, 0, 0, 4, 0, 1, 0, 5, 0, 0, 1, 6 } };
		// The mask has no initial value in the class, so it must be cleared before any bit is
		// tested.
		ACAPI_ELEMENT_MASK_CLEAR (mask);
	}
	void TearDown () override { acstub::ResetStandIn (); }

	// Counter and message start afresh at each call, but the record and the mask keep what earlier
	// calls wrote. A test that applies several items has to restore those two itself.
	bool Apply (const json& item)
	{
		counter = 0;
		message = GS::UniString ();
		return ApplyMorphCosmeticDetails (MorphTestObject (item), morph, &mask, counter, message);
	}

	API_AttributeIndex surface, fill, lineType;
	API_Element        morph {};
	API_Element        mask;
	int                counter = 0;
	GS::UniString      message;
};

TEST_F (MorphSettingsTest, AxesAreTakenAllThreeTogetherOrNotAtAll)
{
	// Kept to compare byte by byte after the refused call: not one of the twelve numbers may have
	// changed.
	const API_Tranmat before = morph.morph.tranmat;
	// Two axes of three are refused before 'castShadow' is counted, so the counter stays at 0.
	EXPECT_FALSE (Apply ({ { "xAxis", P3 (0, 1, 0) }, { "yAxis", P3 (-1, 0, 0) }, { "castShadow", false } }));
	EXPECT_EQ (message.ToUTF8 (), "Give all three of 'xAxis', 'yAxis' and 'zAxis' together, or none at all.");
	EXPECT_EQ (counter, 0);
	EXPECT_EQ (std::memcmp (&before, &morph.morph.tranmat, sizeof before), 0);
	EXPECT_FALSE (ACAPI_ELEMENT_MASK_CHECK (mask, API_MorphType, tranmat));

	// Three keys, but one setting: the counter goes up by 1. The zAxis has length 2 and is taken
	// as given, not normalised, so the 2 arrives in the third row.
	ASSERT_TRUE (Apply ({ { "xAxis", P3 (0, 1, 0) }, { "yAxis", P3 (-1, 0, 0) }, { "zAxis", P3 (0, 0, 2) } }));
	EXPECT_EQ (counter, 1);
	EXPECT_TRUE (ACAPI_ELEMENT_MASK_CHECK (mask, API_MorphType, tranmat));
	// Each axis is a row of the matrix; the fourth number of each row, the translation, stays.
	const double expected[12] = { 0, 1, 0, 4, -1, 0, 0, 5, 0, 0, 2, 6 };
	for (int i = 0; i < 12; ++i)
		EXPECT_DOUBLE_EQ (morph.morph.tranmat.tmx[i], expected[i]) << i;
}

TEST_F (MorphSettingsTest, EveryKeyIsAppliedCountedOnceAndMarked)
{
	// Twenty top-level keys, without the axes. A nested object counts once however many members it
	// has, so 'showContour' with its two members adds 1.
	const json item = {
		{ "surfaceId", Id (Text (MorphTestSurface)) },
		{ "castShadow", false },
		{ "receiveShadow", false },
		{ "isAutoOnStoryVisibility", true },
		{ "showContour", { { "showAllAbove", true }, { "showRelBelow", -2 } } },
		{ "showFill", { { "showOnHome", false } } },
		{ "linkToSettings", { { "homeStoryDifference", -1 } } },
		{ "displayOption", "CutAll" },
		{ "viewDepthLimitation", "EntireElement" },
		{ "cutFillPen", 300 },
		{ "cutFillBackgroundPen", 12 },
		{ "cutLineType", Id (Text (MorphTestLine)) },
		{ "uncutLinePen", 7 },
		{ "coverFillType", Id (Text (MorphTestFill)) },
		{ "coverFillBGPen", 8 },
		{ "use3DHatching", true },
		{ "coverFillOrientation", { { "type", "Centered" }, { "origo", { { "x", 1 }, { "y", 2 } } }, { "innerRadius", 0.5 } } },
		{ "textureProjectionType", "Cylindric" },
		{ "textureProjectionCoords", { P3 (1, 1, 1), P3 (2, 1, 1), P3 (1, 2, 1), P3 (1, 1, 2) } },
		{ "level", 1.25 },
	};
	// Taken before the item is applied, to show that members the item leaves out keep their
	// values.
	const API_MorphType defaults = morph.morph;
	ASSERT_TRUE (Apply (item)) << message.ToUTF8 ();
	EXPECT_EQ (counter, static_cast<int> (item.size ()));
	const API_MorphType& m = morph.morph;
	EXPECT_TRUE (m.material.HasValue ());
	EXPECT_EQ (m.material.Get (), surface);
	EXPECT_FALSE (m.castShadow);
	EXPECT_TRUE (m.showContour.showAllAbove);
	EXPECT_EQ (m.showContour.showRelBelow, -2);
	EXPECT_EQ (m.showContour.showOnHome, defaults.showContour.showOnHome);	// nested objects start from the record
	EXPECT_EQ (m.linkToSettings.homeStoryDifference, -1);
	EXPECT_EQ (m.linkToSettings.newCreationMode, defaults.linkToSettings.newCreationMode);
	EXPECT_EQ (m.displayOption, API_ElemDisplayOptionsID (5));
	EXPECT_EQ (m.viewDepthLimitation, API_ElemViewDepthLimitationsID (2));
	ASSERT_TRUE (m.cutFillPen.HasValue ());
	// 300 does not fit in a byte, where it would turn into 44, so this shows that the pen passes
	// through at its full width.
	EXPECT_EQ (m.cutFillPen.Get (), 300);
	EXPECT_EQ (m.cutFillBackgroundPen.Get (), 12);
	EXPECT_EQ (m.cutLineType, lineType);
	// Only the uncut line's pen was given; its line type is a separate key and must not move with
	// it.
	EXPECT_EQ (m.uncutLineType, defaults.uncutLineType);
	EXPECT_EQ (m.uncutLinePen, 7);
	EXPECT_EQ (m.coverFillType, fill);
	EXPECT_EQ (m.coverFillBGPen, 8);
	EXPECT_EQ (m.coverFillOrientation.type, API_HatchCentered);
	EXPECT_DOUBLE_EQ (m.coverFillOrientation.origo.y, 2.0);
	EXPECT_DOUBLE_EQ (m.coverFillOrientation.innerRadius, 0.5);
	EXPECT_EQ (m.textureProjectionType, 3);
	// The fourth point is (1, 1, 2), so a z of 2 here confirms that the last of the four entries
	// landed in the last slot.
	EXPECT_DOUBLE_EQ (m.textureProjectionCoords[3].z, 2.0);
	EXPECT_DOUBLE_EQ (m.level, 1.25);

	EXPECT_TRUE (ACAPI_ELEMENT_MASK_CHECK (mask, API_MorphType, material));
	EXPECT_TRUE (ACAPI_ELEMENT_MASK_CHECK (mask, API_MorphType, showContour));
	EXPECT_TRUE (ACAPI_ELEMENT_MASK_CHECK (mask, API_MorphType, cutFillPen));
	EXPECT_TRUE (ACAPI_ELEMENT_MASK_CHECK (mask, API_MorphType, coverFillOrientation));
	EXPECT_TRUE (ACAPI_ELEMENT_MASK_CHECK (mask, API_MorphType, textureProjectionCoords));
	EXPECT_TRUE (ACAPI_ELEMENT_MASK_CHECK (mask, API_MorphType, level));
	// Keys that were absent leave their bits clear. This matters when the mask goes to a change
	// call, where a marked member is written to the element.
	EXPECT_FALSE (ACAPI_ELEMENT_MASK_CHECK (mask, API_MorphType, tranmat));
	EXPECT_FALSE (ACAPI_ELEMENT_MASK_CHECK (mask, API_MorphType, cutLinePen));
	EXPECT_FALSE (ACAPI_ELEMENT_MASK_CHECK (mask, API_MorphType, uncutLineType));

	// Without a mask the same keys apply alike.
	int            plain = 0;
	GS::UniString  text;
	// A copy, so the record checked above is not touched by the call without a mask.
	API_Element    other = morph;
	// The level is given as a whole number and still read into the floating-point member.
	EXPECT_TRUE (ApplyMorphCosmeticDetails (MorphTestObject ({ { "level", 3 } }), other, nullptr, plain, text));
	EXPECT_EQ (plain, 1);
	EXPECT_DOUBLE_EQ (other.morph.level, 3.0);
}

TEST_F (MorphSettingsTest, ARefusedValueStopsTheWalkAndKeepsWhatWasApplied)
{
	const API_MorphType defaults = morph.morph;
	// A reference is refused when its attribute has the wrong type and also when its GUID is null.
	// Names must match exactly: "Cut All" fails on its space, "entireElement" on its first letter.
	// As for the ranges, 65537 would become 1 if cut to 16 bits, -32769 would become 32767 and
	// 40000 would become -25536, each a plausible but wrong value.
	const struct {
		json        item;
		std::string message;
	} cases[] = {
		{ { { "surfaceId", Id (Text (MorphTestFill)) } }, "Invalid morph default surface ('surfaceId')." },
		{ { { "surfaceId", Id (Text (APINULLGuid)) } }, "Invalid morph default surface ('surfaceId')." },
		{ { { "displayOption", "Cut All" } }, "Invalid 'displayOption'." },
		{ { { "viewDepthLimitation", "entireElement" } }, "Invalid 'viewDepthLimitation'." },
		{ { { "uncutLineType", Id (Text (APINULLGuid)) } }, "Invalid 'uncutLineType' line type reference." },
		{ { { "overheadLineType", Id (Text (MorphTestFill)) } }, "Invalid 'overheadLineType' line type reference." },
		{ { { "coverFillType", Id (Text (MorphTestSurface)) } }, "Invalid 'coverFillType' fill reference." },
		{ { { "coverFillOrientation", { { "innerRadius", 2 }, { "type", "Tilted" } } } }, "Invalid 'coverFillOrientation.type'." },
		{ { { "textureProjectionType", "box" } }, "Invalid 'textureProjectionType'." },
		{ { { "textureProjectionCoords", { P3 (0, 0, 0), P3 (1, 0, 0), P3 (0, 1, 0) } } }, "'textureProjectionCoords' needs exactly 4 entries." },
		// 16-bit fields are refused when the number does not fit, never cut to their low bits.
		{ { { "cutFillPen", 65537 } }, "The value of 'cutFillPen' is out of range." },
		{ { { "coverFillPen", -32769 } }, "The value of 'coverFillPen' is out of range." },
		{ { { "showFill", { { "showAllBelow", true }, { "showRelAbove", 40000 } } } }, "The value of 'showFill.showRelAbove' is out of range." },
		{ { { "linkToSettings", { { "homeStoryDifference", 70000 } } } }, "The value of 'linkToSettings.homeStoryDifference' is out of range." },
	};
	for (const auto& c : cases) {
		// The JSON library sorts keys by name, so 'xAxis' is written after 'displayOption' in the
		// text. That the axes are applied all the same shows that the order comes from the
		// function and not from the input.
		json item = c.item;
		// The axes come first of all keys: applied before any refused one.
		item.update ({ { "xAxis", P3 (0, 1, 0) }, { "yAxis", P3 (-1, 0, 0) }, { "zAxis", P3 (0, 0, 1) } });
		// Apply keeps the record and mask between calls, so without this reset the axes and bits
		// of one case would carry over into the next.
		morph.morph = defaults;
		ACAPI_ELEMENT_MASK_CLEAR (mask);
		EXPECT_FALSE (Apply (item)) << item.dump ();
		EXPECT_EQ (message.ToUTF8 (), c.message) << item.dump ();
		// The axes account for the 1; the refused key is not counted.
		EXPECT_EQ (counter, 1) << item.dump ();
		// Second number of the first row, the y of the new xAxis. It was 0 in the identity matrix,
		// so 1 proves that the axes were written before the refusal.
		EXPECT_DOUBLE_EQ (morph.morph.tranmat.tmx[1], 1.0);
		EXPECT_TRUE (ACAPI_ELEMENT_MASK_CHECK (mask, API_MorphType, tranmat));
		// The refused key itself leaves its member as it was.
		EXPECT_FALSE (morph.morph.material.HasValue () && !defaults.material.HasValue ()) << item.dump ();
		// A nested object is taken whole or not at all. The valid innerRadius of 2 beside the bad
		// type must not reach the record, nor the valid 'showAllBelow' beside the oversized
		// 'showRelAbove'.
		EXPECT_EQ (std::memcmp (&morph.morph.coverFillOrientation, &defaults.coverFillOrientation, sizeof defaults.coverFillOrientation), 0);
		EXPECT_EQ (std::memcmp (&morph.morph.showFill, &defaults.showFill, sizeof defaults.showFill), 0);
		EXPECT_EQ (morph.morph.coverFillPen, defaults.coverFillPen);
		EXPECT_EQ (morph.morph.cutFillPen.HasValue (), defaults.cutFillPen.HasValue ());
		EXPECT_EQ (morph.morph.linkToSettings.homeStoryDifference, defaults.linkToSettings.homeStoryDifference);
	}
}

TEST_F (MorphSettingsTest, ACastShadowBeforeARefusedDisplayOptionStaysSetAndMarked)
{
	// The item sends the opposite of this value, so the change is visible whatever the default is.
	const bool before = morph.morph.castShadow;
	// There is no roll-back: a caller that gets false holds a record with the earlier keys applied
	// and marked, and has to discard it if it wants none of them.
	EXPECT_FALSE (Apply ({ { "castShadow", !before }, { "displayOption", "Hidden" }, { "level", 9 } }));
	EXPECT_EQ (message.ToUTF8 (), "Invalid 'displayOption'.");
	EXPECT_EQ (counter, 1);
	EXPECT_NE (morph.morph.castShadow, before);
	EXPECT_TRUE (ACAPI_ELEMENT_MASK_CHECK (mask, API_MorphType, castShadow));
	EXPECT_FALSE (ACAPI_ELEMENT_MASK_CHECK (mask, API_MorphType, level));	// keys after the refused one are not read
}

TEST_F (MorphSettingsTest, NameConvertersCompareWholeNamesExactly)
{
	// Listed in the order of their numeric values, so the position in the array is also the
	// expected result: "Centered" at position 3 must give 3. The projections below follow the same
	// scheme.
	const char* orientations[] = { "Global", "Rotated", "Distorted", "Centered" };
	for (int i = 0; i < 4; ++i) {
		API_HatchOrientationTypeID type = API_HatchGlobal;
		EXPECT_TRUE (MorphHatchOrientationTypeFromString (orientations[i], type));
		EXPECT_EQ (type, i);
	}
	const char* projections[] = { "Invalid", "Planar", "Default", "Cylindric", "Spheric", "Box" };
	for (Int32 i = 0; i < 6; ++i) {
		// Starts at -1, which is none of the expected results, so the converter must have written
		// the value.
		Int32 type = -1;
		EXPECT_TRUE (TextureProjectionTypeFromString (projections[i], type));
		EXPECT_EQ (type, i);
	}
	// Both start at a value other than 0, so a converter that resets its output on failure would
	// be noticed. A failed lookup has to leave the caller's variable alone.
	API_HatchOrientationTypeID orientation = API_HatchRotated;
	Int32                      projection = 4;
	EXPECT_FALSE (MorphHatchOrientationTypeFromString ("global", orientation));
	EXPECT_FALSE (TextureProjectionTypeFromString ("", projection));
	EXPECT_EQ (orientation, API_HatchRotated);
	EXPECT_EQ (projection, 4);
}

// Needs no attributes: the box builder receives sizes and a surface index directly and writes its
// result into this memo.
class CuboidMorphTest : public ::testing::Test {
protected:
	void SetUp () override { acstub::ResetStandIn (); }
	void TearDown () override
	{
		ACAPI_DisposeElemMemoHdls (&memo);
		acstub::ResetStandIn ();
	}

	API_ElementMemo memo {};
};

TEST_F (CuboidMorphTest, TopExpansionWidensTheTopAndEveryFaceTakesTheSurface)
{
	// The index goes into the table as it is given. The test registers no attribute for it and
	// only expects the same number back for each face.
	const APIOptional<API_AttributeIndex> stone = API_AttributeIndex (3);
	acstub::ClearCallLog ();
	// The expansion pushes each side of the top out by 0.5, so the top runs from -0.5 to 1.5 and
	// is 2 wide over a bottom that is 1 wide.
	ASSERT_TRUE (BuildCuboidMorphMemo (1, 1, 1, stone, memo, 0.5));
	ASSERT_NE (memo.morphBody, nullptr);
	const Modeler::MeshBody& body = *memo.morphBody;
	ASSERT_EQ (body.GetVertexCount (), 8u);
	// Vertices 0 to 3 are the bottom and 4 to 7 the top in the same order, so vertex i + 4 belongs
	// above vertex i. The face lists further down depend on this numbering.
	const double expected[8][3] = { { 0, 0, 0 }, { 1, 0, 0 }, { 1, 1, 0 }, { 0, 1, 0 },
									{ -0.5, -0.5, 1 }, { 1.5, -0.5, 1 }, { 1.5, 1.5, 1 }, { -0.5, 1.5, 1 } };
	for (UInt32 i = 0; i < 8; ++i) {
		EXPECT_DOUBLE_EQ (body.GetConstVertex (i).x, expected[i][0]) << i;
		EXPECT_DOUBLE_EQ (body.GetConstVertex (i).y, expected[i][1]) << i;
		EXPECT_DOUBLE_EQ (body.GetConstVertex (i).z, expected[i][2]) << i;
	}
	// Four edges at the bottom, four at the top and four uprights. With 8 vertices and 6 faces
	// this satisfies 8 - 12 + 6 = 2, as a closed box must.
	EXPECT_EQ (body.GetEdgeCount (), 12u);
	EXPECT_EQ (body.GetPolygonCount (), 6u);
	EXPECT_TRUE (body.GetStatus () & Modeler::MeshBodyClosed);	// every edge has a face on both sides
	// Each face walks its corners counter-clockwise seen from outside (from its lowest corner here).
	const std::vector<Int32> corners[6] = { { 0, 3, 2, 1 }, { 4, 5, 6, 7 }, { 0, 1, 5, 4 }, { 1, 2, 6, 5 }, { 2, 3, 7, 6 }, { 0, 4, 7, 3 } };
	for (UInt32 face = 0; face < 6; ++face) {
		GS::Array<Int32>  vertices;
		GS::Array<UInt32> holeStarts;
		body.GetPolygonVertices (face, vertices, holeStarts);
		std::vector<Int32> walk (vertices.begin (), vertices.end ());
		// A face may start at any of its corners, so the walk is turned until the lowest comes
		// first: { 2, 1, 0, 3 } becomes { 0, 3, 2, 1 }. Turning keeps the direction, so a face
		// wound the wrong way still fails.
		std::rotate (walk.begin (), std::min_element (walk.begin (), walk.end ()), walk.end ());
		EXPECT_EQ (walk, corners[face]) << face;
		EXPECT_EQ (holeStarts.GetSize (), 0u);
	}
	// Fatal, as the loop below indexes the table directly.
	ASSERT_NE (memo.morphMaterialMapTable, nullptr);
	for (UInt32 face = 0; face < 6; ++face) {
		EXPECT_TRUE (memo.morphMaterialMapTable[face].HasValue ()) << face;
		EXPECT_EQ (memo.morphMaterialMapTable[face].Get (), API_AttributeIndex (3)) << face;
	}
	EXPECT_EQ (acstub::GetCalls ("ACAPI_Body_AddVertex").size (), 8u);
	EXPECT_EQ (acstub::GetCalls ("ACAPI_Body_AddEdge").size (), 12u);
	EXPECT_EQ (acstub::GetCalls ("ACAPI_Body_AddPolygon").size (), 6u);
	// One release for the whole box, also on the path where everything succeeds.
	EXPECT_EQ (acstub::GetCalls ("ACAPI_Body_Dispose").size (), 1u);

	// Without a surface the faces have none of their own.
	API_ElementMemo plain {};
	// Unequal sides with no expansion: vertex 6 is the top corner farthest from the origin, so its
	// x and y must be exactly the first two sizes, 2 and 3.
	ASSERT_TRUE (BuildCuboidMorphMemo (2, 3, 4, {}, plain, 0.0));
	// The table exists even without a surface; it is its entries that hold no value.
	ASSERT_NE (plain.morphMaterialMapTable, nullptr);
	EXPECT_FALSE (plain.morphMaterialMapTable[0].HasValue ());
	EXPECT_DOUBLE_EQ (plain.morphBody->GetConstVertex (6).x, 2.0);
	EXPECT_DOUBLE_EQ (plain.morphBody->GetConstVertex (6).y, 3.0);
	// This memo is local to the test, so TearDown does not release it.
	ACAPI_DisposeElemMemoHdls (&plain);
}

// Any builder step that fails fails the whole box, with the builder released and no body left.
TEST_F (CuboidMorphTest, AFailingBuilderStepFailsTheBox)
{
	// The numbers place most faults in the middle of the work: the 6th of 8 vertices, the 5th of
	// 12 edges, and the last of the 6 faces, when nearly everything has been built.
	const struct {
		const char* function;
		int         nth;
	} steps[] = { { "ACAPI_Body_Create", 1 }, { "ACAPI_Body_AddVertex", 6 }, { "ACAPI_Body_AddEdge", 5 },
				  { "ACAPI_Body_AddPolygon", 6 }, { "ACAPI_Body_Finish", 1 } };
	for (const auto& step : steps) {
		acstub::ClearCallLog ();
		acstub::InjectFault (step.function, APIERR_GENERAL, acstub::FaultMode::Nth, step.nth);
		EXPECT_FALSE (BuildCuboidMorphMemo (1, 1, 1, {}, memo, 0.0)) << step.function;
		acstub::ClearFaults ();
		// The memo starts out empty and every failed case must leave it so, which is why the loop
		// needs no disposal between cases.
		EXPECT_EQ (memo.morphBody, nullptr) << step.function;
		EXPECT_EQ (memo.morphMaterialMapTable, nullptr) << step.function;
		// Exactly one release is expected in each case, including the one where Create itself
		// fails.
		EXPECT_EQ (acstub::GetCalls ("ACAPI_Body_Dispose").size (), 1u) << step.function;
	}
}

}
