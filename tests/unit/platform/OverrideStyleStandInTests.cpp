// The override style the stand-in works out for an element: the stored criteria evaluated on the
// sample's elements, the rules' priority member by member, and the undo of a change of the rules.
#include "ACAPI/ACAPinc.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/DisplayFilters.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

// Sample elements: wall W-001 on layer 2 ("Structural - Bearing"), classified 1.1.1, with its own
// Fire Rating and Load Bearing values, renovation status New; an unnamed wall on layer 1 classified
// 1.1.2; the ground floor slab, classified 1.2.1, Existing; a drafting line.
const API_Guid Wall = APIGuidFromString ("4845DF18-C471-48C3-BC8C-F668B236A5FC");
const API_Guid OtherWall = APIGuidFromString ("53D1255E-3AD1-4898-B10F-7D64CDBA7392");
const API_Guid Slab = APIGuidFromString ("BACDBB57-8DCF-47C7-B634-2447E47C5645");
const API_Guid Line = APIGuidFromString ("5DEF0115-17EB-4AB7-9394-E972B7FBF9A5");
// The order matters: the expected matches of each criterion case are read by the same index.
const std::array<API_Guid, 4> Elements { Wall, OtherWall, Slab, Line };

// ---- criterion XML as Archicad stores it ----

std::string Expression (const std::string& root)
{
	// Wraps one root criterion in the outer document. The cases pass a composite as the root,
	// built by the helpers below.
	return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?><CriterionExpression Mv=\"2\" Sv=\"2\"><TextMatchType>1</TextMatchType>"
		   "<Size>1</Size>" + root + "</CriterionExpression>";
}

// Joins criteria with one operator, where the cases use 1 for "or" and 2 for "and". The count is
// written from the vector itself, so it agrees with the children that follow.
std::string Composite (int op, const std::vector<std::string>& children)
{
	std::string text = "<ClassGuid>C6EBD1BD-7702-46FF-8ED9-9CC37648A7C7</ClassGuid><CompositeCriterion Mv=\"2\" Sv=\"1\"><LogicalOperator>" +
					   std::to_string (op) + "</LogicalOperator><CriteriaCount>" + std::to_string (children.size ()) + "</CriteriaCount>";
	for (const std::string& child : children)
		text += child;
	return text + "</CompositeCriterion>";
}

// A composite with a single child. An "or" of one is true exactly when the child is, so it adds a
// level without changing the meaning.
std::string Group (const std::string& leaf) { return Composite (1, { leaf }); }

const std::string ModelElements = "<ClassGuid>2C7FF58A-DE0F-4B5A-82EE-EA6A943E1951</ClassGuid><ModelElementCriterion Mv=\"2\" Sv=\"0\">"
								  "<LogicalOperator>1</LogicalOperator></ModelElementCriterion>";
const std::string DrawingElements = "<ClassGuid>FD699EDF-F0A1-4728-87B8-092C09E4DE71</ClassGuid><DrawingElementCriteiron Mv=\"1\" Sv=\"0\">"
									"<LogicalOperator>1</LogicalOperator></DrawingElementCriteiron>";

// A leaf combined with the model element criterion, as the converter anchors a tree without a type.
std::string OnModel (const std::string& leaf) { return Expression (Composite (2, { Group (ModelElements), Group (leaf) })); }
// Without the model element criterion a leaf may also match the drafting line. "Not classified
// 1.1.1" is true for the line here, while the same kind of negative test through OnModel leaves it
// out.
std::string Alone (const std::string& leaf) { return Expression (Composite (2, { Group (leaf) })); }

// In the cases 1463897138 picks the walls and 1128614220 the slab.
std::string ElementType (const char* reference)
{
	return std::string ("<ClassGuid>B4B7B134-EC56-4D40-8D4C-71D7C5A2493A</ClassGuid><ElemTypeCriterion Mv=\"2\" Sv=\"3\"><VBEF::CritToolType Mv=\"1\" Sv=\"0\">"
						"<ElemRegistryRefId>") + reference + "</ElemRegistryRefId><ElemCreatorToolUnID><MainGuid>00000000-0000-0000-0000-000000000000</MainGuid>"
		   "<RevGuid>00000000-0000-0000-0000-000000000000</RevGuid></ElemCreatorToolUnID></VBEF::CritToolType><LogicalOperator>1</LogicalOperator></ElemTypeCriterion>";
}

// Names a property and its group by GUID, with the name fields left empty. ByNames is the
// counterpart: PrimaryId and the two Has flags switch over, and the GUIDs are zero.
std::string ByGuids (const char* property, const char* group)
{
	return std::string ("<PropertyDefinitionUserId Version=\"2\"><PrimaryId>0</PrimaryId><HasGuidId>true</HasGuidId><Guid>") + property +
		   "</Guid><HasNameId>false</HasNameId><Name/><PropertyDefinitionGroupUserId Version=\"2\"><PrimaryId>0</PrimaryId><HasGuidId>true</HasGuidId><Guid>" +
		   group + "</Guid><HasNameId>false</HasNameId><Name/></PropertyDefinitionGroupUserId></PropertyDefinitionUserId>";
}

// For properties and groups identified by their texts, as the project's own ones are in the cases.
// The texts go in unescaped, so they must hold no XML markup characters.
std::string ByNames (const std::string& name, const std::string& group)
{
	const std::string none = "<Guid>00000000-0000-0000-0000-000000000000</Guid><HasNameId>true</HasNameId>";
	return "<PropertyDefinitionUserId Version=\"2\"><PrimaryId>1</PrimaryId><HasGuidId>false</HasGuidId>" + none + "<Name>" + name +
		   "</Name><PropertyDefinitionGroupUserId Version=\"2\"><PrimaryId>1</PrimaryId><HasGuidId>false</HasGuidId>" + none + "<Name>" + group +
		   "</Name></PropertyDefinitionGroupUserId></PropertyDefinitionUserId>";
}

// The operators as the cases use them: 0 equal, 1 not equal, 2 less, 5 at least, 6 contains, 12
// and 14 classified and not classified as an item, 16 at the default, 17 a value of the element's
// own, 18 available.
std::string Property (const std::string& header, int op, const std::string& value)
{
	return "<ClassGuid>58E4905F-AD57-45F5-8D26-0100000F60BF</ClassGuid><PropertyCriterion Mv=\"6\" Sv=\"0\"><VBEF::ConditionIO Mv=\"2\" Sv=\"0\">" + header +
		   "<CriteriaOperatorEnum>" + std::to_string (op) + "</CriteriaOperatorEnum>" + value + "</VBEF::ConditionIO></PropertyCriterion>";
}

std::string Variant (const char* type, const std::string& value)
{
	return std::string ("<Variant Type=\"") + type + "\"><Status>Normal</Status><Value>" + value + "</Value></Variant>";
}
// The extra Value element that some conditions have around the variant. The cases use both forms,
// so the evaluation has to read a bare variant as well.
std::string Wrapped (const std::string& variant) { return "<Value>" + variant + "</Value>"; }

const char* const G1 = "517BE4C1-0FAF-4CA2-9C89-B631C2DEAFAE";
const char* const G8 = "953BBE44-8DD0-4527-85D8-DC6FF12E57D3";
const char* const G9 = "21AFD5A3-5024-457F-BC50-1AC8B973BA81";
const std::string Layer = ByGuids ("0F43553E-58E7-4661-8CEB-8B4E5D2ED50A", G1);
const std::string LayerName = ByGuids ("812CD483-40FB-4E75-966F-E76C3E68B9F7", G1);
const std::string ElementId = ByGuids ("B1B54D45-C951-42C9-9AF8-898F0BF212AB", G8);
const std::string Renovation = ByGuids ("3FC77583-1284-478B-BA80-9C81F0A091B1", G9);
const std::string FireRating = ByNames ("Fire Rating", "Orvak Project Data");

// A classification is written as a property condition: the system's name stands where the
// property's name would, inside a group with this fixed name. The value is the item's ID and not a
// variant.
std::string Classification (const std::string& system, int op, const std::string& item)
{
	return Property (ByNames (system, "ClassificationSystemPropertyDefinitionGroup"), op,
					 "<ClassificationValue><ClassificationItemUserID>" + item + "</ClassificationItemUserID></ClassificationValue>");
}

// ---- the fixture ----

class OverrideStyleStandInTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		ASSERT_EQ (acstub::OpenSampleProject (), "");
		// Rules are created into a group, so one is made up front and its guid kept for NewRule.
		API_OverrideRuleGroup created { APINULLGuid, "Test" };
		ASSERT_EQ (ACAPI_GraphicalOverride_CreateOverrideRuleGroup (created), NoError);
		group = created.guid;
	}
	void TearDown () override { acstub::ResetStandIn (); }

	API_Guid NewRule (const std::string& name, const std::string& criterion, const API_OverrideRuleStyle& style)
	{
		API_OverrideRule rule {};
		rule.name = name.c_str ();
		rule.criterionXML = criterion.c_str ();
		rule.style = style;
		// The creation fills in the guid of the rule, which is what the caller needs to put it
		// into a combination.
		EXPECT_EQ (ACAPI_GraphicalOverride_CreateOverrideRule (rule, group), NoError);
		return rule.guid;
	}

	API_Guid Apply (const GS::Array<API_Guid>& rules)
	{
		// The counter gives each combination a name of its own, as the criteria test creates one
		// per case within the same project.
		API_OverrideCombination combination { APINULLGuid, GS::UniString ("Combination ") + GS::UniString (std::to_string (++combinations).c_str ()) };
		EXPECT_EQ (ACAPI_GraphicalOverride_CreateOverrideCombination (combination, rules), NoError);
		// Applying a combination replaces the one before it, so the styles read next come from
		// these rules alone. The order of the rules is their priority.
		EXPECT_EQ (acstub::ApplyOverrideCombinationAsUser (combination.guid), NoError);
		return combination.guid;
	}

	API_Guid group;
	int      combinations = 0;
};

API_OverrideStyle StyleOf (const API_Guid& element)
{
	API_OverrideStyle style {};
	// A failure is reported here but does not stop the test; the caller then gets the empty style.
	EXPECT_EQ (ACAPI_Element_GetActualOverrideStyle (element, style), NoError);
	return style;
}

API_OverrideRuleStyle LinePen (short pen)
{
	API_OverrideRuleStyle style {};
	// With a single member set, its presence in an element's style tells whether the rule matched.
	style.lineMarkerTextPen = pen;
	return style;
}

TEST_F (OverrideStyleStandInTest, CriteriaAreEvaluatedOnTheElementsOfTheModel)
{
	const struct {
		const char*          what;
		std::string          criterion;
		// What to expect follows from more than the operator. "Other than EI 60" is false for the
		// line, although it is not anchored on the model, since the property is not available
		// there. "Not on layer 2" goes through OnModel, and that is what excludes the line.
		std::array<bool, 4>  matches;	// Wall, OtherWall, Slab, Line
	} cases[] = {
		{ "an or of two types, anchored on the model", OnModel (Composite (1, { Group (ElementType ("1128614220")), Group (ElementType ("1463897138")) })),
		  { true, true, true, false } },
		{ "an and of a layer and an element ID", Expression (Composite (2, { Group (Property (Layer, 0, Wrapped (Variant ("Property::AttributeIndexValue", "2")))),
																			  Group (Property (ElementId, 0, Wrapped (Variant ("StringVariant", "W-001")))) })),
		  { true, false, false, false } },
		{ "not on layer 2", OnModel (Property (Layer, 1, Wrapped (Variant ("Property::AttributeIndexValue", "2")))), { false, true, true, false } },
		{ "a layer name that contains a word", OnModel (Property (LayerName, 6, Wrapped (Variant ("StringVariant", "Bearing")))), { true, false, false, false } },
		{ "an element ID before another", Alone (Composite (2, { Group (ElementType ("1463897138")), Group (Property (ElementId, 2, Wrapped (Variant ("StringVariant", "W-002")))) })),
		  { true, true, false, false } },
		{ "no classification item 1.1.1, by the system's plain name", Alone (Classification ("Orvak Building Classification", 14, "1.1.1")),
		  { false, true, true, true } },
		{ "classification item 1.1.2, by the system's label", Alone (Classification ("Orvak Building Classification - 2026", 12, "1.1.2")),
		  { false, true, false, false } },
		{ "an item of a system the project does not have", Alone (Classification ("Other", 12, "1.1.2")), { false, false, false, false } },
		{ "a custom property that is available", Alone (Property (FireRating, 18, Wrapped (Variant ("StringVariant", "")))), { true, true, true, false } },
		{ "a custom property with a value of the element's own", Alone (Property (FireRating, 17, Wrapped (Variant ("StringVariant", "")))),
		  { true, false, false, false } },
		{ "a custom property at its default", Alone (Property (FireRating, 16, Wrapped (Variant ("StringVariant", "")))), { false, true, true, false } },
		{ "a custom text other than one", Alone (Property (FireRating, 1, Variant ("StringVariant", "EI 60"))), { false, true, true, false } },
		{ "a custom bool", Alone (Property (ByNames ("Load Bearing", "Orvak Project Data"), 0, Wrapped (Variant ("BoolVariant", "true")))),
		  { true, false, false, false } },
		{ "a chosen option, by its text", Alone (Property (ByNames ("Finish Class", "Orvak Project Data"), 0, Variant ("StringVariant", "A"))),
		  { true, false, false, false } },
		{ "the default option, by its text", Alone (Property (ByNames ("Finish Class", "Orvak Project Data"), 0, Variant ("StringVariant", "B"))),
		  { false, true, true, false } },
		{ "a number at least the default", Alone (Property (ByNames ("Insulation Thickness", "Orvak Project Data"), 5, Wrapped (Variant ("NumVariant", "0.1")))),
		  { true, true, true, false } },
		{ "a number below the default", Alone (Property (ByNames ("Insulation Thickness", "Orvak Project Data"), 2, Wrapped (Variant ("NumVariant", "0.1")))),
		  { false, false, false, false } },
		{ "a renovation status other than New", OnModel (Property (Renovation, 1, Variant ("StringVariant", "New"))), { false, false, true, false } },
		{ "a MEP size, which no element answers", OnModel (Property (ByGuids ("8CF9515E-3BE6-4D59-AD21-3534E75AEAA8", "85599253-0EF2-4CA9-8086-A49B507DA053"), 0,
																	   Wrapped (Variant ("NumVariant", "0.1")))),
		  { false, false, false, false } },
		{ "drawing elements", Alone (DrawingElements), { false, false, false, true } },
		{ "text that is not well-formed XML", "<?xml version=\"1.0\"?><CriterionExpression><Size>1", { true, true, true, true } },
		{ "XML that holds no criterion expression", "<Other/>", { true, true, true, true } },
		{ "an empty criterion, stored as every model element", "", { true, true, true, false } },
		{ "criteria nested deeper than Archicad nests them", [] {
			 // The innermost criterion matches the drafting line alone. All four elements are
			 // expected to match nevertheless, so a tree this deep is treated like text that
			 // cannot be read and not evaluated.
			 std::string nested = Group (DrawingElements);
			 for (int level = 0; level < 500; ++level)
				 nested = Composite (2, { nested });
			 return Expression (nested);
		 }(),
		  { true, true, true, true } },
	};
	// Each case has another pen number, so a style left over from the case before would be noticed
	// by its value.
	short pen = 1;
	for (const auto& c : cases) {
		Apply ({ NewRule (c.what, c.criterion, LinePen (pen)) });
		for (size_t i = 0; i < Elements.size (); ++i) {
			const API_OverrideStyle style = StyleOf (Elements[i]);
			// Checked in both directions: a matching element must have the pen, and one that does
			// not match must have none.
			EXPECT_EQ (style.lineMarkerTextPen.HasValue (), c.matches[i]) << c.what << ", element " << i;
			if (style.lineMarkerTextPen.HasValue ()) {
				EXPECT_EQ (style.lineMarkerTextPen.Get (), pen) << c.what;
			}
		}
		++pen;
	}
}

// The first matching rule decides each member it sets, kind by kind; a later one fills the rest.
TEST_F (OverrideStyleStandInTest, EachMemberIsTheFirstMatchingRulesAndAnUndoTakesAChangeBack)
{
	API_OverrideRuleStyle walls {};
	walls.lineType = API_AttributeIndex (1);
	walls.surface = APIVariant<API_AttributeIndex, API_RGBColor> (API_RGBColor { 1.0, 0.0, 0.0 });
	// The two flags are the cut and the uncut surface. The wall rule claims the cut one and leaves
	// the other to the rule after it.
	walls.surfaceAppliesTo = { true, false };
	walls.fillBackground = APIVariant<short, API_RGBColor> (short (5));
	// In order: cut fill, cover fill and drafting fill. The wall rule sets the first, the model
	// rule the first two, and nobody the third.
	walls.fillBackgroundAppliesTo = { true, false, false };
	API_OverrideRuleStyle model {};
	model.lineType = API_AttributeIndex (2);
	model.lineMarkerTextPen = short (6);
	model.overridePenColorAndThickness = true;
	model.surface = APIVariant<API_AttributeIndex, API_RGBColor> (API_AttributeIndex (3));
	model.surfaceAppliesTo = { true, true };
	model.fillBackground = APIVariant<short, API_RGBColor> (API_RGBColor { 0.0, 0.0, 1.0 });
	model.fillBackgroundAppliesTo = { true, true, false };
	// The cut contours stay and the uncut ones are hidden.
	model.hiddenContours = { false, true };
	const API_Guid wallRule = NewRule ("Walls", Alone (ElementType ("1463897138")), walls);
	const API_Guid modelRule = NewRule ("Model", Alone (ModelElements), model);
	// The wall rule comes first, so it wins wherever both rules set the same member.
	const API_Guid combination = Apply ({ wallRule, modelRule });

	const API_OverrideStyle style = StyleOf (Wall);
	// Both rules match the wall and both set the line type; 1 is the first rule's.
	EXPECT_EQ (style.lineType.Get ().ToInt32_Deprecated (), 1);
	// The two surfaces come from different rules and even differ in kind: a colour from the wall
	// rule for the cut one, an attribute index from the model rule for the uncut one.
	ASSERT_TRUE (style.cutSurface.HasValue () && style.cutSurface.Get ().Is<API_RGBColor> ());
	EXPECT_EQ (style.cutSurface.Get ().Get<API_RGBColor> ().f_red, 1.0);
	ASSERT_TRUE (style.uncutSurface.HasValue () && style.uncutSurface.Get ().Is<API_AttributeIndex> ());
	EXPECT_EQ (style.uncutSurface.Get ().Get<API_AttributeIndex> ().ToInt32_Deprecated (), 3);
	ASSERT_TRUE (style.cutFillBackgroundPen.HasValue () && style.cutFillBackgroundPen.Get ().Is<short> ());
	EXPECT_EQ (style.cutFillBackgroundPen.Get ().Get<short> (), 5);
	// The wall rule's pen 5 was for the cut fill, so the cover fill gets the model rule's colour.
	ASSERT_TRUE (style.coverFillBackgroundPen.HasValue () && style.coverFillBackgroundPen.Get ().Is<API_RGBColor> ());
	EXPECT_FALSE (style.draftFillBackgroundPen.HasValue ());
	EXPECT_EQ (style.lineMarkerTextPen.Get (), 6);
	EXPECT_TRUE (style.overrideLinePenThickness);
	EXPECT_FALSE (style.overrideCutFillForegroundThickness) << "no rule overrides the fill foreground pen";
	EXPECT_FALSE (style.hideCutContours);
	EXPECT_TRUE (style.hideUncutContours);
	// The slab is matched by the model rule alone, so it has 2 where the wall has 1.
	EXPECT_EQ (StyleOf (Slab).lineType.Get ().ToInt32_Deprecated (), 2);

	// The other priority, in a step of its own; its undo gives the wall its first style back.
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Swap", [&] () -> GSErrCode {
		// The record is loaded by its guid first, so the change passes on its present contents and
		// replaces just the list of rules.
		API_OverrideCombination record { combination, {} };
		EXPECT_EQ (ACAPI_GraphicalOverride_GetOverrideCombination (record), NoError);
		const GS::Array<API_Guid> swapped { modelRule, wallRule };
		return ACAPI_GraphicalOverride_ChangeOverrideCombination (record, &swapped);
	}), NoError);
	// With the model rule ahead, its line type 2 now decides for the wall too.
	EXPECT_EQ (StyleOf (Wall).lineType.Get ().ToInt32_Deprecated (), 2);
	std::string undone;
	ASSERT_EQ (acstub::UndoLastStep (undone), NoError);
	EXPECT_EQ (undone, "Swap");
	EXPECT_EQ (StyleOf (Wall).lineType.Get ().ToInt32_Deprecated (), 1);

	// A changed criterion is read anew: the wall rule then takes the slab only.
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Retarget", [&] () -> GSErrCode {
		API_OverrideRule rule {};
		rule.guid = wallRule;
		// Loading the rule first keeps its name and style; the criterion is the one thing that is
		// changed.
		EXPECT_EQ (ACAPI_GraphicalOverride_GetOverrideRuleById (rule), NoError);
		rule.criterionXML = Alone (ElementType ("1128614220")).c_str ();
		return ACAPI_GraphicalOverride_ChangeOverrideRule (rule);
	}), NoError);
	// The wall no longer matches the first rule and falls through to the model rule. The slab now
	// matches both, and since the swap was undone the wall rule still comes first and gives it 1.
	EXPECT_EQ (StyleOf (Wall).lineType.Get ().ToInt32_Deprecated (), 2);
	EXPECT_EQ (StyleOf (Slab).lineType.Get ().ToInt32_Deprecated (), 1);
	// A deleted rule leaves the combination.
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Delete", [&] () { return ACAPI_GraphicalOverride_DeleteOverrideRule (wallRule); }), NoError);
	// With its first rule gone, the slab is back to the model rule's 2.
	EXPECT_EQ (StyleOf (Slab).lineType.Get ().ToInt32_Deprecated (), 2);
}

TEST_F (OverrideStyleStandInTest, AnElementTheWindowDoesNotShowHasNoStyle)
{
	// The rule covers every model element, so a missing style below cannot be blamed on the
	// criterion.
	Apply ({ NewRule ("All", Alone (ModelElements), LinePen (3)) });
	API_OverrideStyle style {};
	// A guid that no element has gives APIERR_BADID; an element that exists but is not shown gives
	// APIERR_GENERAL.
	EXPECT_EQ (ACAPI_Element_GetActualOverrideStyle (APIGuidFromString ("00000000-0000-4000-8000-0000000000FF"), style), APIERR_BADID);
	// The first floor's wall is not drawn on the ground floor's plan.
	EXPECT_EQ (ACAPI_Element_GetActualOverrideStyle (APIGuidFromString ("3C10B457-8C9B-48BD-A710-2612E554DB26"), style), APIERR_GENERAL);
	// Changing the story turns the two walls around: the first floor's wall now has a style, and
	// the ground floor's wall, which had one in the other tests, does not.
	acstub::SetActiveStory (1);
	EXPECT_EQ (ACAPI_Element_GetActualOverrideStyle (APIGuidFromString ("3C10B457-8C9B-48BD-A710-2612E554DB26"), style), NoError);
	EXPECT_EQ (ACAPI_Element_GetActualOverrideStyle (Wall, style), APIERR_GENERAL);
}

}
