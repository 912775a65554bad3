// Filtering given elements by Archicad's flag filters, layer, story and type, and highlighting
// elements, through the JSON interface.
#include "AddOnFixture.hpp"
#include "TestJson.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "StandIn/Project.hpp"
#include "StandIn/Selection.hpp"

#include <cmath>

namespace {

using nlohmann::json;

using TestJson::FailedResult;
using TestJson::Item;
using TestJson::Items;
using TestJson::Text;
using TestJson::UnknownGuid;

// Elements on both stories and on a visible, a hidden and a locked layer; story 0 is active.
class ElementFilterFixture : public AddOnFixture {
protected:
	// Every test starts from the same five elements. They are stored and moved to their layers
	// before the add-on starts, and they differ in story, layer or type, so each criterion keeps a
	// different subset.
	void SetUp () override
	{
		AddOnFixture::SetUp ();
		hiddenLayer = acstub::AddAttribute (API_LayerID, "Hidden");
		acstub::SetAttributeFlags (API_LayerID, hiddenLayer, APILay_Hidden);
		lockedLayer = acstub::AddAttribute (API_LayerID, "Locked");
		acstub::SetAttributeFlags (API_LayerID, lockedLayer, APILay_Locked);

		// Both walls have the same geometry and differ only in story, so a result that splits them
		// can only come from the story.
		wall0 = acstub::AddWall ({ 0, 0 }, { 5, 0 }, 0.3, 3.0, 0);
		wall1 = acstub::AddWall ({ 0, 0 }, { 5, 0 }, 0.3, 3.0, 1);
		// The window sits in wall0 and is expected to share its fate: whenever a flag or story
		// keeps wall0, the window is kept too.
		window0 = acstub::AddWallOpening (API_WindowID, wall0, 1.0, 1.2, 1.4, 0.9);
		// On the locked layer the column stays visible but is not editable. The slab on the hidden
		// layer is neither, yet it still counts as being on the active story.
		lockedColumn = OnLayer (acstub::AddColumn ({ 2, 2 }, 0.3, 0.3, 3.0, 0), lockedLayer);
		hiddenSlab = OnLayer (acstub::AddSlab ({ { { 0, 0 }, { 5, 0 }, { 5, 5 } } }, 0.2, 0.0, 0), hiddenLayer);
		StartAddOn ();
	}

	void TearDown () override
	{
		// Switches the schema check back on even when a test was left in the middle of
		// ExecuteUnchecked, for instance by an exception, so that the setting can't leak into the
		// next test.
		acstub::SetInputSchemaValidation (true);
		AddOnFixture::TearDown ();
	}

	// Moves a stored element to a layer by reading it whole, changing only the layer in its header
	// and writing element and memo back. It returns the guid it was given, so it can wrap the call
	// that creates the element. The checks are EXPECTs because ASSERT can't be used in a function
	// that returns a value.
	static API_Guid OnLayer (const API_Guid& guid, API_AttributeIndex layer)
	{
		API_Element element {};
		acstub::ElementMemoData memo;
		EXPECT_TRUE (acstub::GetStoredElement (guid, element, &memo));
		element.header.layer = layer;
		EXPECT_TRUE (acstub::SetStoredElement (element, memo));
		return guid;
	}

	// The order matters: the command answers in input order, so each expected list has to follow
	// this one.
	std::vector<API_Guid> All () const { return { wall0, wall1, window0, lockedColumn, hiddenSlab }; }

	// Calls the command without the input schema check, as a caller that skips it would.
	json ExecuteUnchecked (const std::string& name, const json& parameters)
	{
		acstub::SetInputSchemaValidation (false);
		// The answer is kept in a variable so that the check is on again before the test goes on.
		json answer = Execute (name, parameters);
		acstub::SetInputSchemaValidation (true);
		return answer;
	}

	API_AttributeIndex hiddenLayer;
	API_AttributeIndex lockedLayer;
	API_Guid wall0;
	API_Guid wall1;
	API_Guid window0;
	API_Guid lockedColumn;
	API_Guid hiddenSlab;
};

// Two empty classes over one fixture give each command its own suite name with the same elements.
class FilterElementsTest : public ElementFilterFixture {};
class HighlightElementsTest : public ElementFilterFixture {};

}

TEST_F (FilterElementsTest, KeepsWhatMatchesEveryCriterion)
{
	struct Case {
		const char*           label;
		json                  criteria;
		std::vector<API_Guid> kept;
	};
	// Different criteria must all hold, while values within a list of layers, stories or types are
	// alternatives. Several flags must all hold as well: OnActualFloor keeps wall0, window0, the
	// column and the slab, IsEditable keeps wall0, wall1 and window0, so both together keep wall0
	// and window0. An unrecognized flag name changes nothing, as the second row gives the same
	// elements as the first.
	const Case cases[] = {
		{ "editable", { { "filters", { "IsEditable" } } }, { wall0, wall1, window0 } },
		{ "a name that is no filter beside one that is", { { "filters", { "IsEditable", "IncludeSubElemObjects" } } }, { wall0, wall1, window0 } },
		{ "visible by layer", { { "filters", { "IsVisibleByLayer" } } }, { wall0, wall1, window0, lockedColumn } },
		{ "on the active story", { { "filters", { "OnActualFloor" } } }, { wall0, window0, lockedColumn, hiddenSlab } },
		{ "two flags", { { "filters", { "OnActualFloor", "IsEditable" } } }, { wall0, window0 } },
		{ "layers", { { "layerIndices", { lockedLayer.ToInt32_Deprecated (), hiddenLayer.ToInt32_Deprecated () } } }, { lockedColumn, hiddenSlab } },
		{ "a layer nothing is on", { { "layerIndices", { 99 } } }, {} },
		{ "home story", { { "floorIndices", { 1 } } }, { wall1 } },
		{ "types on a story", { { "elementTypes", { "Wall", "Window" } }, { "floorIndices", { 0 } } }, { wall0, window0 } },
		{ "types and flags", { { "elementTypes", { "Slab", "Column" } }, { "filters", { "IsVisibleByLayer" } } }, { lockedColumn } },
	};
	for (const Case& c : cases) {
		// The case is const, so the elements are added to a copy of its criteria.
		json parameters = c.criteria;
		parameters["elements"] = Items (All ());
		EXPECT_EQ (Execute ("FilterElements", parameters), json ({ { "elements", Items (c.kept) } })) << c.label;
	}
}

TEST_F (FilterElementsTest, AnswersInInputOrderWithDuplicates)
{
	// Story 0 drops wall1 and nothing else. The window given twice comes back twice, before and
	// after wall0, so the answer is neither sorted nor freed of duplicates.
	const json answer = Execute ("FilterElements", { { "elements", Items ({ window0, wall1, wall0, window0 }) }, { "floorIndices", { 0 } } });
	EXPECT_EQ (answer, json ({ { "elements", Items ({ window0, wall0, window0 }) } }));
	// No elements is a valid input with an empty answer, not an error.
	EXPECT_EQ (Execute ("FilterElements", { { "elements", json::array () }, { "filters", { "IsEditable" } } }),
			   json ({ { "elements", json::array () } }));
}

TEST_F (FilterElementsTest, ElementsThatCannotBeJudgedAreLeftOut)
{
	// One good item, then a guid that no element has, an item without an elementId and an
	// elementId without a guid. The last two need the unchecked call to get as far as the command.
	const json items = { Item (wall0), Item (UnknownGuid), json::object (), { { "elementId", json::object () } } };
	EXPECT_EQ (ExecuteUnchecked ("FilterElements", { { "elements", items }, { "elementTypes", { "Wall" } } }),
			   json ({ { "elements", Items ({ wall0 }) } }));
	// The same items are judged once by type and once by flag, so a bad item has to drop out under
	// either kind of criterion.
	EXPECT_EQ (ExecuteUnchecked ("FilterElements", { { "elements", items }, { "filters", { "IsEditable" } } }),
			   json ({ { "elements", Items ({ wall0 }) } }));

	// A header that cannot be read drops the element, as a missing one does.
	acstub::InjectFault ("ACAPI_Element_GetHeader", APIERR_GENERAL, acstub::FaultMode::Always, 1, Text (wall0));
	// The fault is tied to wall0's guid, so wall1 is still read and kept: one unreadable element
	// doesn't fail the call.
	EXPECT_EQ (Execute ("FilterElements", { { "elements", Items ({ wall0, wall1 }) }, { "elementTypes", { "Wall" } } }),
			   json ({ { "elements", Items ({ wall1 }) } }));
}

TEST_F (FilterElementsTest, OutOfRangeIndicesPassTheSchemaAndAreRefused)
{
	// 4294967297 is 2^32 + 1. Cut to 32 bits it would become 1, which looks like an ordinary layer
	// index, so it has to be refused rather than narrowed.
	const json answer = Execute ("FilterElements", { { "elements", Items (All ()) }, { "layerIndices", { 4294967297LL } } });
	EXPECT_EQ (answer["error"]["code"], APIERR_BADPARS) << answer;
}

TEST_F (HighlightElementsTest, HighlightsInTheGivenColors)
{
	// wall0 is given twice, first in red and then in blue. The red must win, which leaves two
	// highlighted elements for three items.
	const json answer = Execute ("HighlightElements", { { "elements", Items ({ wall0, wall1, wall0 }) },
														{ "highlightedColors", { { 255, 0, 0, 128 }, { 0, 51, 255, 255 }, { 0, 0, 255, 255 } } },
														{ "wireframe3D", true },
														{ "nonHighlightedColor", { 10, 20, 30, 40 } } });
	EXPECT_EQ (answer, json ({ { "success", true } }));

	// The answer only says success, so the colors are read from the state that the API call left
	// behind.
	const std::optional<acstub::HighlightState> highlight = acstub::GetElementHighlight ();
	ASSERT_TRUE (highlight.has_value ());
	ASSERT_EQ (highlight->elements.size (), 2u) << "the first color of an element stays";
	EXPECT_EQ (highlight->elements[0].first, wall0);
	const API_RGBAColor red = highlight->elements[0].second;
	EXPECT_EQ (red.f_red, 1.0);
	EXPECT_EQ (red.f_green, 0.0);
	EXPECT_EQ (red.f_blue, 0.0);
	// Components from 0 to 255 are scaled to 0 to 1 by dividing by 255: 255 gives 1.0, 128 about
	// 0.502 and 51 gives 0.2.
	EXPECT_DOUBLE_EQ (red.f_alpha, 128 / 255.0);
	EXPECT_EQ (highlight->elements[1].first, wall1);
	EXPECT_DOUBLE_EQ (highlight->elements[1].second.f_green, 0.2);
	EXPECT_EQ (highlight->wireframe3D, true);
	ASSERT_TRUE (highlight->nonHighlightedColor.has_value ());
	EXPECT_DOUBLE_EQ (highlight->nonHighlightedColor->f_alpha, 40 / 255.0);
	// One redraw serves the whole call, however many elements it colors.
	EXPECT_EQ (acstub::GetRedrawCount (), 1);
}

TEST_F (HighlightElementsTest, AbsentOptionsAreNotPassed)
{
	ASSERT_EQ (Execute ("HighlightElements", { { "elements", Items ({ window0 }) }, { "highlightedColors", { { 0, 0, 0, 255 } } } }),
			   json ({ { "success", true } }));
	const std::optional<acstub::HighlightState> highlight = acstub::GetElementHighlight ();
	ASSERT_TRUE (highlight.has_value ());
	// An empty optional differs from a given false, so this shows that the command makes up no
	// value of its own.
	EXPECT_FALSE (highlight->wireframe3D.has_value ());
	EXPECT_FALSE (highlight->nonHighlightedColor.has_value ());
}

TEST_F (HighlightElementsTest, EmptyElementsClearTheHighlight)
{
	ASSERT_EQ (Execute ("HighlightElements", { { "elements", Items ({ wall0 }) }, { "highlightedColors", { { 0, 0, 0, 255 } } } }),
			   json ({ { "success", true } }));
	// An empty element list means clearing, even with a color beside it: sizes 0 and 1 are not
	// reported as a mismatch here.
	EXPECT_EQ (Execute ("HighlightElements", { { "elements", json::array () }, { "highlightedColors", { { 1, 2, 3, 4 } } } }),
			   json ({ { "success", true } }));
	EXPECT_FALSE (acstub::GetElementHighlight ().has_value ());
	// One redraw came from setting the highlight and one from clearing it.
	EXPECT_EQ (acstub::GetRedrawCount (), 2);
}

TEST_F (HighlightElementsTest, ItemsWithoutElementIdAreSkippedWithTheirColors)
{
	// The item without an id owns the red color and wall1 the green. If the skipped item didn't
	// take its color along, wall1 would turn red and its green component would be 0.
	const json items = { json::object (), Item (wall1) };
	EXPECT_EQ (ExecuteUnchecked ("HighlightElements", { { "elements", items }, { "highlightedColors", { { 255, 0, 0, 255 }, { 0, 255, 0, 255 } } } }),
			   json ({ { "success", true } }));
	const std::optional<acstub::HighlightState> highlight = acstub::GetElementHighlight ();
	ASSERT_TRUE (highlight.has_value ());
	ASSERT_EQ (highlight->elements.size (), 1u);
	EXPECT_EQ (highlight->elements[0].first, wall1);
	EXPECT_EQ (highlight->elements[0].second.f_green, 1.0);
}

TEST_F (HighlightElementsTest, BadColorsChangeNothing)
{
	// Sets a highlight first, so that there is something a refused call could damage.
	ASSERT_EQ (Execute ("HighlightElements", { { "elements", Items ({ wall0 }) }, { "highlightedColors", { { 0, 0, 0, 255 } } } }),
			   json ({ { "success", true } }));
	const std::string mismatch = "The size of 'elements' array and 'highlightedColors' array does not match.";
	struct Case {
		const char* label;
		json        parameters;
		std::string message;
	};
	// Two rows need care. 1099511627776 is 2^40, whose low 32 bits are 0, so narrowing before the
	// range check would let it pass as a valid component. In the row with three components the bad
	// color comes second, so a color that is fine at index 0 must not be applied before the rest
	// are checked.
	const Case cases[] = {
		{ "colors absent", { { "elements", Items ({ wall1 }) } }, mismatch },
		{ "fewer colors", { { "elements", Items ({ wall1, window0 }) }, { "highlightedColors", { { 0, 0, 0, 0 } } } }, mismatch },
		{ "a component out of range", { { "elements", Items ({ wall1 }) }, { "highlightedColors", { { 0, 0, 1099511627776LL, 0 } } } },
		  "Invalid color at index 0 of 'highlightedColors': a color is four integers [r, g, b, a]." },
		{ "three components", { { "elements", Items ({ wall1, window0 }) }, { "highlightedColors", { { 0, 0, 0, 0 }, { 0, 0, 0 } } } },
		  "Invalid color at index 1 of 'highlightedColors': a color is four integers [r, g, b, a]." },
		{ "non-highlighted color of five", { { "elements", Items ({ wall1 }) }, { "highlightedColors", { { 0, 0, 0, 0 } } },
											 { "nonHighlightedColor", { 0, 0, 0, 0, 0 } } },
		  "Invalid 'nonHighlightedColor' parameter: a color is four integers [r, g, b, a]." },
	};
	for (const Case& c : cases)
		EXPECT_EQ (ExecuteUnchecked ("HighlightElements", c.parameters), FailedResult (APIERR_BADPARS, c.message)) << c.label;

	const std::optional<acstub::HighlightState> highlight = acstub::GetElementHighlight ();
	ASSERT_TRUE (highlight.has_value ());
	ASSERT_EQ (highlight->elements.size (), 1u);
	EXPECT_EQ (highlight->elements[0].first, wall0);
	// The single redraw belongs to the first call; the refused ones caused none.
	EXPECT_EQ (acstub::GetRedrawCount (), 1);
}

TEST_F (HighlightElementsTest, RefusedHighlightIsReported)
{
	acstub::InjectFault ("ACAPI_UserInput_SetElementHighlight", APIERR_REFUSEDCMD);
	EXPECT_EQ (Execute ("HighlightElements", { { "elements", Items ({ wall0 }) }, { "highlightedColors", { { 0, 0, 0, 255 } } } }),
			   FailedResult (APIERR_REFUSEDCMD, "Failed to highlight the elements."));
	// An empty list goes through the clearing call instead of the setting one, so that function
	// gets its own fault and its own message.
	acstub::InjectFault ("ACAPI_UserInput_ClearElementHighlight", APIERR_REFUSEDCMD);
	EXPECT_EQ (Execute ("HighlightElements", { { "elements", json::array () }, { "highlightedColors", json::array () } }),
			   FailedResult (APIERR_REFUSEDCMD, "Failed to remove the highlight."));
	EXPECT_EQ (acstub::GetRedrawCount (), 0);
}
