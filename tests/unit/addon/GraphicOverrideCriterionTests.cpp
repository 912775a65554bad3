// The criterion converter of graphic override rules: the worked examples byte for byte, every row
// of the leaf table (its identifier, operator and value block, read back with an XML parser), the
// tree rules, the readers' name look-ups and errors, and the texts and numbers XML must carry.
#include "Converters/GraphicOverrideCriterion.hpp"

#include "ACAPI/APIAttributes.hpp"
#include "ACAPI/APIClassifications.hpp"
#include "ACAPI/APIProperties.hpp"
#include "GSRoot/ObjectState.hpp"
#include "GSRoot/ObjectStateJSON.hpp"
#include "GSRoot/UniString.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <locale>
#include <string>

namespace {

// The pieces from here to WallType are joined with no line break or space between them, because
// the results are compared as whole strings. The space before the closing "?>" is part of what is
// expected. A change in the converter's spacing shows up as a failure in each test that compares
// through Envelope.
const std::string Declaration = R"(<?xml version="1.0" encoding="UTF-8" standalone="no" ?>)";
// The same opening goes around each expected tree. Its Size stays 1 even when the root composite
// below it counts two criteria, so it must not be tied to the CriteriaCount that Composite writes.
const std::string ExpressionOpen = R"(<CriterionExpression Mv="2" Sv="2"><TextMatchType>1</TextMatchType><Size>1</Size>)";
const std::string ExpressionClose = "</CriterionExpression>";
// A criterion is always a pair in these texts: a ClassGuid element, then the element that holds
// the criterion itself. The GUID is thus a sibling in front of the criterion and not its child,
// which is why CheckRow reads it with previous_sibling. This one is put in front of a tree that
// has no anchor of its own, and is also what "all3DTypes": true gives.
const std::string ModelElement =
	R"(<ClassGuid>2C7FF58A-DE0F-4B5A-82EE-EA6A943E1951</ClassGuid><ModelElementCriterion Mv="2" Sv="0"><LogicalOperator>1</LogicalOperator></ModelElementCriterion>)";
// Takes the place of ModelElement when the tree tests nothing but text pens and fonts, and is what
// "all2DTypes": true gives. The element name is compared letter for letter as it stands, here in
// whole texts and again in CheckRow, so both places have to keep the same spelling.
const std::string DrawingElement =
	R"(<ClassGuid>FD699EDF-F0A1-4728-87B8-092C09E4DE71</ClassGuid><DrawingElementCriteiron Mv="1" Sv="0"><LogicalOperator>1</LogicalOperator></DrawingElementCriteiron>)";
// Only the ElemRegistryRefId differs between element types in the expected texts. WorkedExamples
// makes the slab criterion from this text by finding the number and replacing its ten digits; if
// the number were edited here but not there, find would give npos and std::string::replace would
// throw.
const std::string WallType =
	R"(<ClassGuid>B4B7B134-EC56-4D40-8D4C-71D7C5A2493A</ClassGuid><ElemTypeCriterion Mv="2" Sv="3"><VBEF::CritToolType Mv="1" Sv="0"><ElemRegistryRefId>1463897138</ElemRegistryRefId><ElemCreatorToolUnID><MainGuid>00000000-0000-0000-0000-000000000000</MainGuid><RevGuid>00000000-0000-0000-0000-000000000000</RevGuid></ElemCreatorToolUnID></VBEF::CritToolType><LogicalOperator>1</LogicalOperator></ElemTypeCriterion>)";

// Writes one composite with its GUID in front. Operator 2 joins the root, where all children must
// hold; operator 1 joins the children of an "or" and is also used for the group around a single
// criterion. The count is written as given and not worked out from the children, so the caller has
// to pass the number of pairs it concatenated: two groups joined with + need a count of 2.
std::string Composite (int op, int count, const std::string& children)
{
	return R"(<ClassGuid>C6EBD1BD-7702-46FF-8ED9-9CC37648A7C7</ClassGuid><CompositeCriterion Mv="2" Sv="1"><LogicalOperator>)" +
		   std::to_string (op) + "</LogicalOperator><CriteriaCount>" + std::to_string (count) + "</CriteriaCount>" + children +
		   "</CompositeCriterion>";
}

// A leaf never stands directly under the root or under an "or": it is wrapped in a composite of
// its own with operator 1 and count 1. LeafOf depends on this layer, since it goes one level below
// the root's last child to reach the leaf.
std::string Group (const std::string& criterion) { return Composite (1, 1, criterion); }
// Takes a complete root, with its GUID, and adds the declaration and the expression element. The
// root passed in is the only part that differs from one expected document to another.
std::string Envelope (const std::string& root) { return Declaration + ExpressionOpen + root + ExpressionClose; }
// The shape of a leaf that is no anchor: an all-of root with two groups, first the model-element
// criterion, then the leaf. The order matters in the comparison and also to LeafOf, which takes
// the last group as the caller's own. For {"layerLocked": true} the leaf is the property criterion
// for that key, and the root counts 2.
std::string ModelAnchored (const std::string& leaf) { return Envelope (Composite (2, 2, Group (ModelElement) + Group (leaf))); }

// Turns a literal of a test into the object state the converter takes. A literal that does not
// parse fails with its text in the message, so a typing slip in a table is not mistaken for a
// refusal by the converter.
GS::ObjectState Parse (const std::string& json)
{
	GS::ObjectState object;
	// EXPECT, since ASSERT cannot be used in a function that returns a value. After a failure the
	// test goes on with whatever the reader left in the object, so the first failure reported is
	// the one to look at.
	EXPECT_TRUE (GS::ObjectStateFromJSON (json, object)) << json;
	return object;
}

// The three results of one conversion, taken out of the host's string class as UTF-8, so they can
// be compared with plain literals and handed to the XML parser.
struct Conversion {
	bool        ok;
	// Holds the word Convert put in when the conversion was refused, so it is XML only if ok is
	// true. Tests that go on to parse it check ok first.
	std::string xml;
	std::string error;
};

// The one place where the converter is called. It also checks, for each refused tree in this
// suite, that the output text was not touched, so the tests of refusals need not repeat it.
Conversion Convert (const GS::ObjectState& criterion)
{
	// A marker that is no XML. Had it been empty, a converter that cleared its output before
	// failing could not be told from one that left it alone.
	GS::UniString xml ("unchanged");
	GS::UniString error;
	const bool ok = GraphicOverrideCriterionToXML (criterion, xml, error);
	// Compared on the failure path alone; on success the marker must have been replaced, and the
	// callers check that by comparing or parsing the text.
	if (!ok) {
		EXPECT_EQ (xml, GS::UniString ("unchanged")) << "a refused tree must leave the caller's text alone";
	}
	return { ok, xml.ToUTF8 (), error.ToUTF8 () };
}

// For criteria written as JSON. Tests that need a value JSON text would not carry as wanted, such
// as a control character in a name or a double handed over as it is, build the object state
// themselves and use the other overload.
Conversion Convert (const std::string& json) { return Convert (Parse (json)); }

// Well-formed, and the one leaf criterion inside the root's last one-item group.
pugi::xml_node LeafOf (pugi::xml_document& document, const std::string& xml)
{
	// The document belongs to the caller because a pugi::xml_node is only a handle into it: a node
	// returned from a local document would point at freed memory. Loading replaces the former
	// content, so a caller that passes the same document again must no longer use nodes from the
	// earlier call.
	const pugi::xml_parse_result parsed = document.load_string (xml.c_str ());
	// The description is the parser's reason, and the text is printed after it, because a syntax
	// error in one long line is hard to place otherwise. Going on after a failure does no harm:
	// pugixml answers look-ups on a null node with null nodes and empty strings.
	EXPECT_TRUE (parsed) << parsed.description () << "\n" << xml;
	// Looked up by name because the expression element also has TextMatchType, Size and a
	// ClassGuid as children in front of the composite.
	const pugi::xml_node root = document.child ("CriterionExpression").child ("CompositeCriterion");
	// The children of the root are its operator, its count, then GUID and composite for each
	// group. The converter puts the anchor group first, so the last child is the group of the
	// criterion the caller asked for. With an anchoring leaf, such as an element type alone, the
	// root has one group and the last is also the first.
	const pugi::xml_node group = root.last_child ();
	// Fails if the root ends in a bare criterion, which would make the step below return some
	// inner element instead of the leaf.
	EXPECT_STREQ (group.name (), "CompositeCriterion");
	// Inside the one-item group the order is operator, count, ClassGuid, criterion, so the
	// criterion comes last and its GUID can be reached from it as the previous sibling. For an
	// "or" this would give the last alternative's group, not a leaf, so the function suits single
	// criteria.
	return group.last_child ();
}

// The start of the message for a node in which no key of the table could be used. The keys it
// lists are many, so RefusedTrees compares this beginning and one piece from the end instead of
// the whole text.
const std::string LongMessagePrefix = "A criterion node must contain exactly one of: and, or, elementType, classification,";

// Gives each test the same small project: two fonts and two attributes in each of eight kinds. The
// indices are fixed, and the numbers in RowCases and KeyPrecedenceAndPairs are those indices, so
// changing anything here means changing the expected values there.
class GraphicOverrideCriterionTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		// The reset comes first and the project is then emptied step by step, so that what a test
		// finds is only what is added below and by the test itself. Property groups and
		// classification systems are added by the tests that need them.
		acstub::ResetStandIn ();
		acstub::ClearProject ();
		acstub::ClearFonts ();
		// Font indices are given in the order of adding, starting at 1. Row 120 expects 2 for
		// "Arial Western", and the last test of the suite expects 3 for a font it adds itself.
		// ASSERT ends the set-up here if the numbering is different, since each font value after
		// that would be wrong.
		ASSERT_EQ (acstub::AddFont ("Helvetica Western"), 1);
		ASSERT_EQ (acstub::AddFont ("Arial Western"), 2);
		// The same name in every kind, each at an index of its own: a look-up in the wrong kind shows.
		const API_AttrTypeID types[] = { API_LayerID,	 API_LayerCombID, API_CompWallID, API_ProfileID,
										 API_LinetypeID, API_FilltypeID,  API_MaterialID, API_BuildingMaterialID };
		// Runs from 11 to 18 in the order of the list above: layer 11, layer combination 12,
		// composite 13, profile 14, line type 15, fill 16, surface 17, building material 18. These
		// are the values in the rows for those kinds; a fill looked up among line types would give
		// 15 where 16 is expected.
		Int32 index = 11;
		for (const API_AttrTypeID type : types) {
			// A second attribute in each kind, 20 above the first, so 31 for the layer kind. It is
			// added before "A", so a look-up that took the first entry of the kind without
			// comparing names would answer the wrong index.
			acstub::AddAttribute (type, "Other", nullptr, index + 20);
			// The index moves on only here, after both attributes of the kind are in. Moving it in
			// the line before would put "Other" and "A" of one kind out of step.
			acstub::AddAttribute (type, "A", nullptr, index++);
		}
	}
	void TearDown () override { acstub::ResetStandIn (); }
};

// One row of the leaf table, from one of its keys: the identifier block, operator and value block.
struct RowCase {
	// The number of the row in the converter's table. Cases for the keys of one row share it and
	// stand next to each other. RowsAreTriedInTableOrder relies on that to step from row to row,
	// and EveryRowOfTheLeafTable relies on the numbers rising to the end.
	int         row;
	// An object with a single key and no space outside or just inside the braces. Two other places
	// cut it as text: RowsAreTriedInTableOrder strips the first and last character to join two of
	// them, and CheckRow tests how it begins to know a text pen or font key.
	const char* json;
	// The GUID by which the criterion names what it tests. It is the same for all keys of a row,
	// since the suffix of a key changes only the operator. For the real criterion it is expected
	// in AttributeGuid, for the other shapes in the Guid of the property definition.
	const char* prop;
	const char* group;	// empty: the group is named (profile parameters) or absent (the real criterion)
	// Property criteria use 0 equal, 1 not equal, 2 less, 3 greater, 4 less or equal, 5 greater or
	// equal, 6 contains, 7 does not contain, 8 starts with, 9 ends with. The real criterion has
	// another scale: 1 equal, 2 less, 3 greater, 4 not equal, 5 less or equal, 6 greater or equal.
	// So "Not" is 1 in most rows but 4 in row 51, and an attribute tested against a list takes 6
	// and 7 for the plain key and its Not.
	int         op;		// the real criterion's condition type for shape R
	// The Type attribute of the Variant element. Shape R has no variant and leaves it empty, and
	// shape F is checked against "NumVariant" whatever stands here.
	const char* variantType;
	// True when the Variant element stands directly in the condition, false when a Value element
	// goes around it. In the table it is true for the enumerations with integer values, for the
	// two fixed-choice rows with GUID values (131 and 132), and for the texts of rows 130, 133 and
	// 134. The type alone does not decide: row 140 also writes a GUID variant but inside Value.
	// Shapes R and F do not look at this field.
	bool        bare;
	// What the innermost element must hold, as text. For an attribute or font it is the index from
	// SetUp and not the name in the JSON, and for an enumeration the number the choice stands for:
	// "Slanted" must arrive as 3. 0.25 can be written exactly in binary, so no rounding enters the
	// comparison.
	const char* value;
	// Selects the branch of CheckRow. L differs from P only in how the value is wrapped, F in how
	// the group is named and where the value stands, while R is another criterion element
	// altogether and shares nothing below the leaf.
	char        shape;	// P property criterion, L its list variant, F profile parameter by GUID, R real criterion
};

// Expected results for the keys of the leaf table, one entry per key. To read one: row 9 with
// {"layerNot": "A"} expects the GUID of the layer property, operator 1 for the Not, an attribute
// index variant inside Value, and 11, the index SetUp gave to layer "A". Entries must stay in
// rising row order, because the test of the table order compares each row with the one after it.
// Rows that need more set-up or have another form of identifier are only named in a comment and
// tested further down.
const RowCase RowCases[] = {
	// 1 elementType: its own tests
	// 2 classification: its own tests
	// 3 all3DTypes: its own tests
	// 4 all2DTypes: its own tests
	{ 5, R"({"missingAttributes": true})", "45D43C12-49F3-4818-A56B-C033DEA90C8B", "517BE4C1-0FAF-4CA2-9C89-B631C2DEAFAE", 0, "BoolVariant", false, "true", 'P' },
	{ 6, R"({"missingLibraryPart": true})", "CF85835A-A655-4B72-9BBC-EE3F4441DB5B", "517BE4C1-0FAF-4CA2-9C89-B631C2DEAFAE", 0, "BoolVariant", false, "true", 'P' },
	{ 7, R"({"layerLocked": true})", "194656B7-E624-466F-A527-50804AB99E8D", "517BE4C1-0FAF-4CA2-9C89-B631C2DEAFAE", 0, "BoolVariant", false, "true", 'P' },
	{ 8, R"({"layerVisible": true})", "708E442F-1EDF-4E5D-84F9-F97C66D68FE7", "517BE4C1-0FAF-4CA2-9C89-B631C2DEAFAE", 0, "BoolVariant", false, "true", 'P' },
	{ 9, R"({"layer": "A"})", "0F43553E-58E7-4661-8CEB-8B4E5D2ED50A", "517BE4C1-0FAF-4CA2-9C89-B631C2DEAFAE", 0, "Property::AttributeIndexValue", false, "11", 'P' },
	{ 9, R"({"layerNot": "A"})", "0F43553E-58E7-4661-8CEB-8B4E5D2ED50A", "517BE4C1-0FAF-4CA2-9C89-B631C2DEAFAE", 1, "Property::AttributeIndexValue", false, "11", 'P' },
	{ 10, R"({"layerCombination": "A"})", "C0FFBC04-E003-4357-A1E4-A6A092BFCF86", "517BE4C1-0FAF-4CA2-9C89-B631C2DEAFAE", 6, "AttributeIndexIndexValueListValueVariant", false, "12", 'L' },
	{ 10, R"({"layerCombinationNot": "A"})", "C0FFBC04-E003-4357-A1E4-A6A092BFCF86", "517BE4C1-0FAF-4CA2-9C89-B631C2DEAFAE", 7, "AttributeIndexIndexValueListValueVariant", false, "12", 'L' },
	{ 11, R"({"layerNameIs": "v"})", "812CD483-40FB-4E75-966F-E76C3E68B9F7", "517BE4C1-0FAF-4CA2-9C89-B631C2DEAFAE", 0, "StringVariant", false, "v", 'P' },
	{ 11, R"({"layerNameIsNot": "v"})", "812CD483-40FB-4E75-966F-E76C3E68B9F7", "517BE4C1-0FAF-4CA2-9C89-B631C2DEAFAE", 1, "StringVariant", false, "v", 'P' },
	{ 11, R"({"layerNameContains": "v"})", "812CD483-40FB-4E75-966F-E76C3E68B9F7", "517BE4C1-0FAF-4CA2-9C89-B631C2DEAFAE", 6, "StringVariant", false, "v", 'P' },
	{ 11, R"({"layerNameNotContains": "v"})", "812CD483-40FB-4E75-966F-E76C3E68B9F7", "517BE4C1-0FAF-4CA2-9C89-B631C2DEAFAE", 7, "StringVariant", false, "v", 'P' },
	{ 11, R"({"layerNameStartsWith": "v"})", "812CD483-40FB-4E75-966F-E76C3E68B9F7", "517BE4C1-0FAF-4CA2-9C89-B631C2DEAFAE", 8, "StringVariant", false, "v", 'P' },
	{ 11, R"({"layerNameEndsWith": "v"})", "812CD483-40FB-4E75-966F-E76C3E68B9F7", "517BE4C1-0FAF-4CA2-9C89-B631C2DEAFAE", 9, "StringVariant", false, "v", 'P' },
	{ 12, R"({"compositeStructure": "A"})", "17743909-E801-4C87-A1B8-D4168A10D115", "AFBE1CD9-B14D-4AB8-A16F-99686F399F6C", 0, "Property::AttributeIndexValue", false, "13", 'P' },
	{ 12, R"({"compositeStructureNot": "A"})", "17743909-E801-4C87-A1B8-D4168A10D115", "AFBE1CD9-B14D-4AB8-A16F-99686F399F6C", 1, "Property::AttributeIndexValue", false, "13", 'P' },
	{ 13, R"({"complexProfile": "A"})", "78781057-3451-4282-8799-558D15BCADAA", "AFBE1CD9-B14D-4AB8-A16F-99686F399F6C", 0, "Property::AttributeIndexValue", false, "14", 'P' },
	{ 13, R"({"complexProfileNot": "A"})", "78781057-3451-4282-8799-558D15BCADAA", "AFBE1CD9-B14D-4AB8-A16F-99686F399F6C", 1, "Property::AttributeIndexValue", false, "14", 'P' },
	{ 14, R"({"compositeStructureNameIs": "v"})", "704E9212-3E21-4790-BAE4-CF3DE2395481", "AFBE1CD9-B14D-4AB8-A16F-99686F399F6C", 0, "StringVariant", false, "v", 'P' },
	{ 14, R"({"compositeStructureNameIsNot": "v"})", "704E9212-3E21-4790-BAE4-CF3DE2395481", "AFBE1CD9-B14D-4AB8-A16F-99686F399F6C", 1, "StringVariant", false, "v", 'P' },
	{ 14, R"({"compositeStructureNameContains": "v"})", "704E9212-3E21-4790-BAE4-CF3DE2395481", "AFBE1CD9-B14D-4AB8-A16F-99686F399F6C", 6, "StringVariant", false, "v", 'P' },
	{ 14, R"({"compositeStructureNameNotContains": "v"})", "704E9212-3E21-4790-BAE4-CF3DE2395481", "AFBE1CD9-B14D-4AB8-A16F-99686F399F6C", 7, "StringVariant", false, "v", 'P' },
	{ 14, R"({"compositeStructureNameStartsWith": "v"})", "704E9212-3E21-4790-BAE4-CF3DE2395481", "AFBE1CD9-B14D-4AB8-A16F-99686F399F6C", 8, "StringVariant", false, "v", 'P' },
	{ 14, R"({"compositeStructureNameEndsWith": "v"})", "704E9212-3E21-4790-BAE4-CF3DE2395481", "AFBE1CD9-B14D-4AB8-A16F-99686F399F6C", 9, "StringVariant", false, "v", 'P' },
	{ 15, R"({"complexProfileNameIs": "v"})", "75F1B979-F6C1-40ED-A478-E950CB729E81", "AFBE1CD9-B14D-4AB8-A16F-99686F399F6C", 0, "StringVariant", false, "v", 'P' },
	{ 15, R"({"complexProfileNameIsNot": "v"})", "75F1B979-F6C1-40ED-A478-E950CB729E81", "AFBE1CD9-B14D-4AB8-A16F-99686F399F6C", 1, "StringVariant", false, "v", 'P' },
	{ 15, R"({"complexProfileNameContains": "v"})", "75F1B979-F6C1-40ED-A478-E950CB729E81", "AFBE1CD9-B14D-4AB8-A16F-99686F399F6C", 6, "StringVariant", false, "v", 'P' },
	{ 15, R"({"complexProfileNameNotContains": "v"})", "75F1B979-F6C1-40ED-A478-E950CB729E81", "AFBE1CD9-B14D-4AB8-A16F-99686F399F6C", 7, "StringVariant", false, "v", 'P' },
	{ 15, R"({"complexProfileNameStartsWith": "v"})", "75F1B979-F6C1-40ED-A478-E950CB729E81", "AFBE1CD9-B14D-4AB8-A16F-99686F399F6C", 8, "StringVariant", false, "v", 'P' },
	{ 15, R"({"complexProfileNameEndsWith": "v"})", "75F1B979-F6C1-40ED-A478-E950CB729E81", "AFBE1CD9-B14D-4AB8-A16F-99686F399F6C", 9, "StringVariant", false, "v", 'P' },
	{ 16, R"({"roofConnected": true})", "CC564BEC-6D0B-476E-9D1F-762AFCCA3627", "AFBE1CD9-B14D-4AB8-A16F-99686F399F6C", 0, "BoolVariant", false, "true", 'P' },
	{ 17, R"({"structureType": "Basic"})", "98A26D3B-3BAF-4019-BE7A-09285FFA597C", "AFBE1CD9-B14D-4AB8-A16F-99686F399F6C", 0, "IntVariant", true, "1", 'P' },
	{ 18, R"({"seaLevelAltitude": 0.25})", "C35800B4-5126-405B-964B-EF0C43B1D2C2", "C42CED8B-DD12-4782-A0C5-8FF167D55DBB", 0, "NumVariant", false, "0.25", 'P' },
	{ 18, R"({"seaLevelAltitudeNot": 0.25})", "C35800B4-5126-405B-964B-EF0C43B1D2C2", "C42CED8B-DD12-4782-A0C5-8FF167D55DBB", 1, "NumVariant", false, "0.25", 'P' },
	{ 18, R"({"seaLevelAltitudeLessThan": 0.25})", "C35800B4-5126-405B-964B-EF0C43B1D2C2", "C42CED8B-DD12-4782-A0C5-8FF167D55DBB", 2, "NumVariant", false, "0.25", 'P' },
	{ 18, R"({"seaLevelAltitudeGreaterThan": 0.25})", "C35800B4-5126-405B-964B-EF0C43B1D2C2", "C42CED8B-DD12-4782-A0C5-8FF167D55DBB", 3, "NumVariant", false, "0.25", 'P' },
	{ 18, R"({"seaLevelAltitudeLessOrEqual": 0.25})", "C35800B4-5126-405B-964B-EF0C43B1D2C2", "C42CED8B-DD12-4782-A0C5-8FF167D55DBB", 4, "NumVariant", false, "0.25", 'P' },
	{ 18, R"({"seaLevelAltitudeGreaterOrEqual": 0.25})", "C35800B4-5126-405B-964B-EF0C43B1D2C2", "C42CED8B-DD12-4782-A0C5-8FF167D55DBB", 5, "NumVariant", false, "0.25", 'P' },
	{ 19, R"({"projectZeroAltitude": 0.25})", "5294566C-2BB7-4ADC-A6F7-F8E947B1E500", "C42CED8B-DD12-4782-A0C5-8FF167D55DBB", 0, "NumVariant", false, "0.25", 'P' },
	{ 19, R"({"projectZeroAltitudeNot": 0.25})", "5294566C-2BB7-4ADC-A6F7-F8E947B1E500", "C42CED8B-DD12-4782-A0C5-8FF167D55DBB", 1, "NumVariant", false, "0.25", 'P' },
	{ 19, R"({"projectZeroAltitudeLessThan": 0.25})", "5294566C-2BB7-4ADC-A6F7-F8E947B1E500", "C42CED8B-DD12-4782-A0C5-8FF167D55DBB", 2, "NumVariant", false, "0.25", 'P' },
	{ 19, R"({"projectZeroAltitudeGreaterThan": 0.25})", "5294566C-2BB7-4ADC-A6F7-F8E947B1E500", "C42CED8B-DD12-4782-A0C5-8FF167D55DBB", 3, "NumVariant", false, "0.25", 'P' },
	{ 19, R"({"projectZeroAltitudeLessOrEqual": 0.25})", "5294566C-2BB7-4ADC-A6F7-F8E947B1E500", "C42CED8B-DD12-4782-A0C5-8FF167D55DBB", 4, "NumVariant", false, "0.25", 'P' },
	{ 19, R"({"projectZeroAltitudeGreaterOrEqual": 0.25})", "5294566C-2BB7-4ADC-A6F7-F8E947B1E500", "C42CED8B-DD12-4782-A0C5-8FF167D55DBB", 5, "NumVariant", false, "0.25", 'P' },
	{ 20, R"({"groundFloorAltitude": 0.25})", "6EC682F2-34E5-419F-BC0E-4B1020A5DFC5", "C42CED8B-DD12-4782-A0C5-8FF167D55DBB", 0, "NumVariant", false, "0.25", 'P' },
	{ 20, R"({"groundFloorAltitudeNot": 0.25})", "6EC682F2-34E5-419F-BC0E-4B1020A5DFC5", "C42CED8B-DD12-4782-A0C5-8FF167D55DBB", 1, "NumVariant", false, "0.25", 'P' },
	{ 20, R"({"groundFloorAltitudeLessThan": 0.25})", "6EC682F2-34E5-419F-BC0E-4B1020A5DFC5", "C42CED8B-DD12-4782-A0C5-8FF167D55DBB", 2, "NumVariant", false, "0.25", 'P' },
	{ 20, R"({"groundFloorAltitudeGreaterThan": 0.25})", "6EC682F2-34E5-419F-BC0E-4B1020A5DFC5", "C42CED8B-DD12-4782-A0C5-8FF167D55DBB", 3, "NumVariant", false, "0.25", 'P' },
	{ 20, R"({"groundFloorAltitudeLessOrEqual": 0.25})", "6EC682F2-34E5-419F-BC0E-4B1020A5DFC5", "C42CED8B-DD12-4782-A0C5-8FF167D55DBB", 4, "NumVariant", false, "0.25", 'P' },
	{ 20, R"({"groundFloorAltitudeGreaterOrEqual": 0.25})", "6EC682F2-34E5-419F-BC0E-4B1020A5DFC5", "C42CED8B-DD12-4782-A0C5-8FF167D55DBB", 5, "NumVariant", false, "0.25", 'P' },
	{ 21, R"({"roofAltitude": 0.25})", "D204DBB0-D697-47F2-9FD6-EA988BBF35DF", "C42CED8B-DD12-4782-A0C5-8FF167D55DBB", 0, "NumVariant", false, "0.25", 'P' },
	{ 21, R"({"roofAltitudeNot": 0.25})", "D204DBB0-D697-47F2-9FD6-EA988BBF35DF", "C42CED8B-DD12-4782-A0C5-8FF167D55DBB", 1, "NumVariant", false, "0.25", 'P' },
	{ 21, R"({"roofAltitudeLessThan": 0.25})", "D204DBB0-D697-47F2-9FD6-EA988BBF35DF", "C42CED8B-DD12-4782-A0C5-8FF167D55DBB", 2, "NumVariant", false, "0.25", 'P' },
	{ 21, R"({"roofAltitudeGreaterThan": 0.25})", "D204DBB0-D697-47F2-9FD6-EA988BBF35DF", "C42CED8B-DD12-4782-A0C5-8FF167D55DBB", 3, "NumVariant", false, "0.25", 'P' },
	{ 21, R"({"roofAltitudeLessOrEqual": 0.25})", "D204DBB0-D697-47F2-9FD6-EA988BBF35DF", "C42CED8B-DD12-4782-A0C5-8FF167D55DBB", 4, "NumVariant", false, "0.25", 'P' },
	{ 21, R"({"roofAltitudeGreaterOrEqual": 0.25})", "D204DBB0-D697-47F2-9FD6-EA988BBF35DF", "C42CED8B-DD12-4782-A0C5-8FF167D55DBB", 5, "NumVariant", false, "0.25", 'P' },
	{ 22, R"({"floorIndex": -3})", "792002ED-8D64-4DE4-877E-817D5CDF798F", "C42CED8B-DD12-4782-A0C5-8FF167D55DBB", 0, "IntVariant", false, "-3", 'P' },
	{ 23, R"({"mepDiameter": 0.25})", "8CF9515E-3BE6-4D59-AD21-3534E75AEAA8", "85599253-0EF2-4CA9-8086-A49B507DA053", 0, "NumVariant", false, "0.25", 'P' },
	{ 23, R"({"mepDiameterNot": 0.25})", "8CF9515E-3BE6-4D59-AD21-3534E75AEAA8", "85599253-0EF2-4CA9-8086-A49B507DA053", 1, "NumVariant", false, "0.25", 'P' },
	{ 23, R"({"mepDiameterLessThan": 0.25})", "8CF9515E-3BE6-4D59-AD21-3534E75AEAA8", "85599253-0EF2-4CA9-8086-A49B507DA053", 2, "NumVariant", false, "0.25", 'P' },
	{ 23, R"({"mepDiameterGreaterThan": 0.25})", "8CF9515E-3BE6-4D59-AD21-3534E75AEAA8", "85599253-0EF2-4CA9-8086-A49B507DA053", 3, "NumVariant", false, "0.25", 'P' },
	{ 23, R"({"mepDiameterLessOrEqual": 0.25})", "8CF9515E-3BE6-4D59-AD21-3534E75AEAA8", "85599253-0EF2-4CA9-8086-A49B507DA053", 4, "NumVariant", false, "0.25", 'P' },
	{ 23, R"({"mepDiameterGreaterOrEqual": 0.25})", "8CF9515E-3BE6-4D59-AD21-3534E75AEAA8", "85599253-0EF2-4CA9-8086-A49B507DA053", 5, "NumVariant", false, "0.25", 'P' },
	{ 24, R"({"mepDiameter2": 0.25})", "3B4312F8-C31F-493B-B19F-A2A07E908C3A", "85599253-0EF2-4CA9-8086-A49B507DA053", 0, "NumVariant", false, "0.25", 'P' },
	{ 24, R"({"mepDiameter2Not": 0.25})", "3B4312F8-C31F-493B-B19F-A2A07E908C3A", "85599253-0EF2-4CA9-8086-A49B507DA053", 1, "NumVariant", false, "0.25", 'P' },
	{ 24, R"({"mepDiameter2LessThan": 0.25})", "3B4312F8-C31F-493B-B19F-A2A07E908C3A", "85599253-0EF2-4CA9-8086-A49B507DA053", 2, "NumVariant", false, "0.25", 'P' },
	{ 24, R"({"mepDiameter2GreaterThan": 0.25})", "3B4312F8-C31F-493B-B19F-A2A07E908C3A", "85599253-0EF2-4CA9-8086-A49B507DA053", 3, "NumVariant", false, "0.25", 'P' },
	{ 24, R"({"mepDiameter2LessOrEqual": 0.25})", "3B4312F8-C31F-493B-B19F-A2A07E908C3A", "85599253-0EF2-4CA9-8086-A49B507DA053", 4, "NumVariant", false, "0.25", 'P' },
	{ 24, R"({"mepDiameter2GreaterOrEqual": 0.25})", "3B4312F8-C31F-493B-B19F-A2A07E908C3A", "85599253-0EF2-4CA9-8086-A49B507DA053", 5, "NumVariant", false, "0.25", 'P' },
	{ 25, R"({"mepDN": 7})", "4A94BDEC-3A8C-47F6-A7D0-BE1866CC8E69", "85599253-0EF2-4CA9-8086-A49B507DA053", 0, "IntVariant", false, "7", 'P' },
	{ 25, R"({"mepDNNot": 7})", "4A94BDEC-3A8C-47F6-A7D0-BE1866CC8E69", "85599253-0EF2-4CA9-8086-A49B507DA053", 1, "IntVariant", false, "7", 'P' },
	{ 25, R"({"mepDNLessThan": 7})", "4A94BDEC-3A8C-47F6-A7D0-BE1866CC8E69", "85599253-0EF2-4CA9-8086-A49B507DA053", 2, "IntVariant", false, "7", 'P' },
	{ 25, R"({"mepDNGreaterThan": 7})", "4A94BDEC-3A8C-47F6-A7D0-BE1866CC8E69", "85599253-0EF2-4CA9-8086-A49B507DA053", 3, "IntVariant", false, "7", 'P' },
	{ 25, R"({"mepDNLessOrEqual": 7})", "4A94BDEC-3A8C-47F6-A7D0-BE1866CC8E69", "85599253-0EF2-4CA9-8086-A49B507DA053", 4, "IntVariant", false, "7", 'P' },
	{ 25, R"({"mepDNGreaterOrEqual": 7})", "4A94BDEC-3A8C-47F6-A7D0-BE1866CC8E69", "85599253-0EF2-4CA9-8086-A49B507DA053", 5, "IntVariant", false, "7", 'P' },
	{ 26, R"({"mepDN2": 7})", "9407DEA8-D393-41ED-91F3-3540F83B935F", "85599253-0EF2-4CA9-8086-A49B507DA053", 0, "IntVariant", false, "7", 'P' },
	{ 26, R"({"mepDN2Not": 7})", "9407DEA8-D393-41ED-91F3-3540F83B935F", "85599253-0EF2-4CA9-8086-A49B507DA053", 1, "IntVariant", false, "7", 'P' },
	{ 26, R"({"mepDN2LessThan": 7})", "9407DEA8-D393-41ED-91F3-3540F83B935F", "85599253-0EF2-4CA9-8086-A49B507DA053", 2, "IntVariant", false, "7", 'P' },
	{ 26, R"({"mepDN2GreaterThan": 7})", "9407DEA8-D393-41ED-91F3-3540F83B935F", "85599253-0EF2-4CA9-8086-A49B507DA053", 3, "IntVariant", false, "7", 'P' },
	{ 26, R"({"mepDN2LessOrEqual": 7})", "9407DEA8-D393-41ED-91F3-3540F83B935F", "85599253-0EF2-4CA9-8086-A49B507DA053", 4, "IntVariant", false, "7", 'P' },
	{ 26, R"({"mepDN2GreaterOrEqual": 7})", "9407DEA8-D393-41ED-91F3-3540F83B935F", "85599253-0EF2-4CA9-8086-A49B507DA053", 5, "IntVariant", false, "7", 'P' },
	{ 27, R"({"mepHeight": 0.25})", "F2074948-92A3-41C7-B036-6E8C31EA135F", "85599253-0EF2-4CA9-8086-A49B507DA053", 0, "NumVariant", false, "0.25", 'P' },
	{ 27, R"({"mepHeightNot": 0.25})", "F2074948-92A3-41C7-B036-6E8C31EA135F", "85599253-0EF2-4CA9-8086-A49B507DA053", 1, "NumVariant", false, "0.25", 'P' },
	{ 27, R"({"mepHeightLessThan": 0.25})", "F2074948-92A3-41C7-B036-6E8C31EA135F", "85599253-0EF2-4CA9-8086-A49B507DA053", 2, "NumVariant", false, "0.25", 'P' },
	{ 27, R"({"mepHeightGreaterThan": 0.25})", "F2074948-92A3-41C7-B036-6E8C31EA135F", "85599253-0EF2-4CA9-8086-A49B507DA053", 3, "NumVariant", false, "0.25", 'P' },
	{ 27, R"({"mepHeightLessOrEqual": 0.25})", "F2074948-92A3-41C7-B036-6E8C31EA135F", "85599253-0EF2-4CA9-8086-A49B507DA053", 4, "NumVariant", false, "0.25", 'P' },
	{ 27, R"({"mepHeightGreaterOrEqual": 0.25})", "F2074948-92A3-41C7-B036-6E8C31EA135F", "85599253-0EF2-4CA9-8086-A49B507DA053", 5, "NumVariant", false, "0.25", 'P' },
	{ 28, R"({"mepHeight2": 0.25})", "AA6A2A58-1AAE-49E7-B14F-080B8F1EADD9", "85599253-0EF2-4CA9-8086-A49B507DA053", 0, "NumVariant", false, "0.25", 'P' },
	{ 28, R"({"mepHeight2Not": 0.25})", "AA6A2A58-1AAE-49E7-B14F-080B8F1EADD9", "85599253-0EF2-4CA9-8086-A49B507DA053", 1, "NumVariant", false, "0.25", 'P' },
	{ 28, R"({"mepHeight2LessThan": 0.25})", "AA6A2A58-1AAE-49E7-B14F-080B8F1EADD9", "85599253-0EF2-4CA9-8086-A49B507DA053", 2, "NumVariant", false, "0.25", 'P' },
	{ 28, R"({"mepHeight2GreaterThan": 0.25})", "AA6A2A58-1AAE-49E7-B14F-080B8F1EADD9", "85599253-0EF2-4CA9-8086-A49B507DA053", 3, "NumVariant", false, "0.25", 'P' },
	{ 28, R"({"mepHeight2LessOrEqual": 0.25})", "AA6A2A58-1AAE-49E7-B14F-080B8F1EADD9", "85599253-0EF2-4CA9-8086-A49B507DA053", 4, "NumVariant", false, "0.25", 'P' },
	{ 28, R"({"mepHeight2GreaterOrEqual": 0.25})", "AA6A2A58-1AAE-49E7-B14F-080B8F1EADD9", "85599253-0EF2-4CA9-8086-A49B507DA053", 5, "NumVariant", false, "0.25", 'P' },
	{ 29, R"({"mepWidth": 0.25})", "8300E1CC-B910-44AB-AC3A-529D6863836E", "85599253-0EF2-4CA9-8086-A49B507DA053", 0, "NumVariant", false, "0.25", 'P' },
	{ 29, R"({"mepWidthNot": 0.25})", "8300E1CC-B910-44AB-AC3A-529D6863836E", "85599253-0EF2-4CA9-8086-A49B507DA053", 1, "NumVariant", false, "0.25", 'P' },
	{ 29, R"({"mepWidthLessThan": 0.25})", "8300E1CC-B910-44AB-AC3A-529D6863836E", "85599253-0EF2-4CA9-8086-A49B507DA053", 2, "NumVariant", false, "0.25", 'P' },
	{ 29, R"({"mepWidthGreaterThan": 0.25})", "8300E1CC-B910-44AB-AC3A-529D6863836E", "85599253-0EF2-4CA9-8086-A49B507DA053", 3, "NumVariant", false, "0.25", 'P' },
	{ 29, R"({"mepWidthLessOrEqual": 0.25})", "8300E1CC-B910-44AB-AC3A-529D6863836E", "85599253-0EF2-4CA9-8086-A49B507DA053", 4, "NumVariant", false, "0.25", 'P' },
	{ 29, R"({"mepWidthGreaterOrEqual": 0.25})", "8300E1CC-B910-44AB-AC3A-529D6863836E", "85599253-0EF2-4CA9-8086-A49B507DA053", 5, "NumVariant", false, "0.25", 'P' },
	{ 30, R"({"mepWidth2": 0.25})", "B4DD3D87-3231-4860-A15B-75451254B109", "85599253-0EF2-4CA9-8086-A49B507DA053", 0, "NumVariant", false, "0.25", 'P' },
	{ 30, R"({"mepWidth2Not": 0.25})", "B4DD3D87-3231-4860-A15B-75451254B109", "85599253-0EF2-4CA9-8086-A49B507DA053", 1, "NumVariant", false, "0.25", 'P' },
	{ 30, R"({"mepWidth2LessThan": 0.25})", "B4DD3D87-3231-4860-A15B-75451254B109", "85599253-0EF2-4CA9-8086-A49B507DA053", 2, "NumVariant", false, "0.25", 'P' },
	{ 30, R"({"mepWidth2GreaterThan": 0.25})", "B4DD3D87-3231-4860-A15B-75451254B109", "85599253-0EF2-4CA9-8086-A49B507DA053", 3, "NumVariant", false, "0.25", 'P' },
	{ 30, R"({"mepWidth2LessOrEqual": 0.25})", "B4DD3D87-3231-4860-A15B-75451254B109", "85599253-0EF2-4CA9-8086-A49B507DA053", 4, "NumVariant", false, "0.25", 'P' },
	{ 30, R"({"mepWidth2GreaterOrEqual": 0.25})", "B4DD3D87-3231-4860-A15B-75451254B109", "85599253-0EF2-4CA9-8086-A49B507DA053", 5, "NumVariant", false, "0.25", 'P' },
	{ 31, R"({"mepAngle": 0.25})", "671B771B-2437-4649-BF49-0AFDA391739A", "85599253-0EF2-4CA9-8086-A49B507DA053", 0, "NumVariant", false, "0.25", 'P' },
	{ 31, R"({"mepAngleNot": 0.25})", "671B771B-2437-4649-BF49-0AFDA391739A", "85599253-0EF2-4CA9-8086-A49B507DA053", 1, "NumVariant", false, "0.25", 'P' },
	{ 31, R"({"mepAngleLessThan": 0.25})", "671B771B-2437-4649-BF49-0AFDA391739A", "85599253-0EF2-4CA9-8086-A49B507DA053", 2, "NumVariant", false, "0.25", 'P' },
	{ 31, R"({"mepAngleGreaterThan": 0.25})", "671B771B-2437-4649-BF49-0AFDA391739A", "85599253-0EF2-4CA9-8086-A49B507DA053", 3, "NumVariant", false, "0.25", 'P' },
	{ 31, R"({"mepAngleLessOrEqual": 0.25})", "671B771B-2437-4649-BF49-0AFDA391739A", "85599253-0EF2-4CA9-8086-A49B507DA053", 4, "NumVariant", false, "0.25", 'P' },
	{ 31, R"({"mepAngleGreaterOrEqual": 0.25})", "671B771B-2437-4649-BF49-0AFDA391739A", "85599253-0EF2-4CA9-8086-A49B507DA053", 5, "NumVariant", false, "0.25", 'P' },
	{ 32, R"({"mepCustomAngle": 0.25})", "6DA39F69-F58B-42C4-B260-27BD70A5B696", "85599253-0EF2-4CA9-8086-A49B507DA053", 0, "NumVariant", false, "0.25", 'P' },
	{ 32, R"({"mepCustomAngleNot": 0.25})", "6DA39F69-F58B-42C4-B260-27BD70A5B696", "85599253-0EF2-4CA9-8086-A49B507DA053", 1, "NumVariant", false, "0.25", 'P' },
	{ 32, R"({"mepCustomAngleLessThan": 0.25})", "6DA39F69-F58B-42C4-B260-27BD70A5B696", "85599253-0EF2-4CA9-8086-A49B507DA053", 2, "NumVariant", false, "0.25", 'P' },
	{ 32, R"({"mepCustomAngleGreaterThan": 0.25})", "6DA39F69-F58B-42C4-B260-27BD70A5B696", "85599253-0EF2-4CA9-8086-A49B507DA053", 3, "NumVariant", false, "0.25", 'P' },
	{ 32, R"({"mepCustomAngleLessOrEqual": 0.25})", "6DA39F69-F58B-42C4-B260-27BD70A5B696", "85599253-0EF2-4CA9-8086-A49B507DA053", 4, "NumVariant", false, "0.25", 'P' },
	{ 32, R"({"mepCustomAngleGreaterOrEqual": 0.25})", "6DA39F69-F58B-42C4-B260-27BD70A5B696", "85599253-0EF2-4CA9-8086-A49B507DA053", 5, "NumVariant", false, "0.25", 'P' },
	{ 33, R"({"mepInsulationThickness": 0.25})", "FE791816-C043-4878-B1A3-E96C0BE01D2F", "85599253-0EF2-4CA9-8086-A49B507DA053", 0, "NumVariant", false, "0.25", 'P' },
	{ 33, R"({"mepInsulationThicknessNot": 0.25})", "FE791816-C043-4878-B1A3-E96C0BE01D2F", "85599253-0EF2-4CA9-8086-A49B507DA053", 1, "NumVariant", false, "0.25", 'P' },
	{ 33, R"({"mepInsulationThicknessLessThan": 0.25})", "FE791816-C043-4878-B1A3-E96C0BE01D2F", "85599253-0EF2-4CA9-8086-A49B507DA053", 2, "NumVariant", false, "0.25", 'P' },
	{ 33, R"({"mepInsulationThicknessGreaterThan": 0.25})", "FE791816-C043-4878-B1A3-E96C0BE01D2F", "85599253-0EF2-4CA9-8086-A49B507DA053", 3, "NumVariant", false, "0.25", 'P' },
	{ 33, R"({"mepInsulationThicknessLessOrEqual": 0.25})", "FE791816-C043-4878-B1A3-E96C0BE01D2F", "85599253-0EF2-4CA9-8086-A49B507DA053", 4, "NumVariant", false, "0.25", 'P' },
	{ 33, R"({"mepInsulationThicknessGreaterOrEqual": 0.25})", "FE791816-C043-4878-B1A3-E96C0BE01D2F", "85599253-0EF2-4CA9-8086-A49B507DA053", 5, "NumVariant", false, "0.25", 'P' },
	{ 34, R"({"mepLength": 0.25})", "F4D30EE5-C430-4CF9-BFA4-67DF4A4EE15A", "85599253-0EF2-4CA9-8086-A49B507DA053", 0, "NumVariant", false, "0.25", 'P' },
	{ 34, R"({"mepLengthNot": 0.25})", "F4D30EE5-C430-4CF9-BFA4-67DF4A4EE15A", "85599253-0EF2-4CA9-8086-A49B507DA053", 1, "NumVariant", false, "0.25", 'P' },
	{ 34, R"({"mepLengthLessThan": 0.25})", "F4D30EE5-C430-4CF9-BFA4-67DF4A4EE15A", "85599253-0EF2-4CA9-8086-A49B507DA053", 2, "NumVariant", false, "0.25", 'P' },
	{ 34, R"({"mepLengthGreaterThan": 0.25})", "F4D30EE5-C430-4CF9-BFA4-67DF4A4EE15A", "85599253-0EF2-4CA9-8086-A49B507DA053", 3, "NumVariant", false, "0.25", 'P' },
	{ 34, R"({"mepLengthLessOrEqual": 0.25})", "F4D30EE5-C430-4CF9-BFA4-67DF4A4EE15A", "85599253-0EF2-4CA9-8086-A49B507DA053", 4, "NumVariant", false, "0.25", 'P' },
	{ 34, R"({"mepLengthGreaterOrEqual": 0.25})", "F4D30EE5-C430-4CF9-BFA4-67DF4A4EE15A", "85599253-0EF2-4CA9-8086-A49B507DA053", 5, "NumVariant", false, "0.25", 'P' },
	{ 35, R"({"mepDescriptionIs": "v"})", "DB605867-4DC8-458C-8159-83B12B539A1E", "85599253-0EF2-4CA9-8086-A49B507DA053", 0, "StringVariant", false, "v", 'P' },
	{ 35, R"({"mepDescriptionIsNot": "v"})", "DB605867-4DC8-458C-8159-83B12B539A1E", "85599253-0EF2-4CA9-8086-A49B507DA053", 1, "StringVariant", false, "v", 'P' },
	{ 35, R"({"mepDescriptionContains": "v"})", "DB605867-4DC8-458C-8159-83B12B539A1E", "85599253-0EF2-4CA9-8086-A49B507DA053", 6, "StringVariant", false, "v", 'P' },
	{ 35, R"({"mepDescriptionNotContains": "v"})", "DB605867-4DC8-458C-8159-83B12B539A1E", "85599253-0EF2-4CA9-8086-A49B507DA053", 7, "StringVariant", false, "v", 'P' },
	{ 35, R"({"mepDescriptionStartsWith": "v"})", "DB605867-4DC8-458C-8159-83B12B539A1E", "85599253-0EF2-4CA9-8086-A49B507DA053", 8, "StringVariant", false, "v", 'P' },
	{ 35, R"({"mepDescriptionEndsWith": "v"})", "DB605867-4DC8-458C-8159-83B12B539A1E", "85599253-0EF2-4CA9-8086-A49B507DA053", 9, "StringVariant", false, "v", 'P' },
	{ 36, R"({"mepMaterialNameIs": "v"})", "8D4F0D8F-9915-4E89-90F6-340B0CC1BB20", "85599253-0EF2-4CA9-8086-A49B507DA053", 0, "StringVariant", false, "v", 'P' },
	{ 36, R"({"mepMaterialNameIsNot": "v"})", "8D4F0D8F-9915-4E89-90F6-340B0CC1BB20", "85599253-0EF2-4CA9-8086-A49B507DA053", 1, "StringVariant", false, "v", 'P' },
	{ 36, R"({"mepMaterialNameContains": "v"})", "8D4F0D8F-9915-4E89-90F6-340B0CC1BB20", "85599253-0EF2-4CA9-8086-A49B507DA053", 6, "StringVariant", false, "v", 'P' },
	{ 36, R"({"mepMaterialNameNotContains": "v"})", "8D4F0D8F-9915-4E89-90F6-340B0CC1BB20", "85599253-0EF2-4CA9-8086-A49B507DA053", 7, "StringVariant", false, "v", 'P' },
	{ 36, R"({"mepMaterialNameStartsWith": "v"})", "8D4F0D8F-9915-4E89-90F6-340B0CC1BB20", "85599253-0EF2-4CA9-8086-A49B507DA053", 8, "StringVariant", false, "v", 'P' },
	{ 36, R"({"mepMaterialNameEndsWith": "v"})", "8D4F0D8F-9915-4E89-90F6-340B0CC1BB20", "85599253-0EF2-4CA9-8086-A49B507DA053", 9, "StringVariant", false, "v", 'P' },
	{ 37, R"({"wallComplexity": "Slanted"})", "1BDC244B-242B-4DF9-A77C-20B079491495", "AFBE1CD9-B14D-4AB8-A16F-99686F399F6C", 0, "IntVariant", true, "3", 'P' },
	{ 37, R"({"wallComplexityNot": "Slanted"})", "1BDC244B-242B-4DF9-A77C-20B079491495", "AFBE1CD9-B14D-4AB8-A16F-99686F399F6C", 1, "IntVariant", true, "3", 'P' },
	{ 38, R"({"wallLevelOffset": 0.25})", "015C36FD-F3C5-4AE0-AF60-EBC2935CC5E9", "C42CED8B-DD12-4782-A0C5-8FF167D55DBB", 0, "NumVariant", false, "0.25", 'P' },
	{ 38, R"({"wallLevelOffsetNot": 0.25})", "015C36FD-F3C5-4AE0-AF60-EBC2935CC5E9", "C42CED8B-DD12-4782-A0C5-8FF167D55DBB", 1, "NumVariant", false, "0.25", 'P' },
	{ 38, R"({"wallLevelOffsetLessThan": 0.25})", "015C36FD-F3C5-4AE0-AF60-EBC2935CC5E9", "C42CED8B-DD12-4782-A0C5-8FF167D55DBB", 2, "NumVariant", false, "0.25", 'P' },
	{ 38, R"({"wallLevelOffsetGreaterThan": 0.25})", "015C36FD-F3C5-4AE0-AF60-EBC2935CC5E9", "C42CED8B-DD12-4782-A0C5-8FF167D55DBB", 3, "NumVariant", false, "0.25", 'P' },
	{ 38, R"({"wallLevelOffsetLessOrEqual": 0.25})", "015C36FD-F3C5-4AE0-AF60-EBC2935CC5E9", "C42CED8B-DD12-4782-A0C5-8FF167D55DBB", 4, "NumVariant", false, "0.25", 'P' },
	{ 38, R"({"wallLevelOffsetGreaterOrEqual": 0.25})", "015C36FD-F3C5-4AE0-AF60-EBC2935CC5E9", "C42CED8B-DD12-4782-A0C5-8FF167D55DBB", 5, "NumVariant", false, "0.25", 'P' },
	{ 39, R"({"wallTopOffset": 0.25})", "501D6492-507A-47D8-9158-EEA2F0882B7F", "C42CED8B-DD12-4782-A0C5-8FF167D55DBB", 0, "NumVariant", false, "0.25", 'P' },
	{ 39, R"({"wallTopOffsetNot": 0.25})", "501D6492-507A-47D8-9158-EEA2F0882B7F", "C42CED8B-DD12-4782-A0C5-8FF167D55DBB", 1, "NumVariant", false, "0.25", 'P' },
	{ 39, R"({"wallTopOffsetLessThan": 0.25})", "501D6492-507A-47D8-9158-EEA2F0882B7F", "C42CED8B-DD12-4782-A0C5-8FF167D55DBB", 2, "NumVariant", false, "0.25", 'P' },
	{ 39, R"({"wallTopOffsetGreaterThan": 0.25})", "501D6492-507A-47D8-9158-EEA2F0882B7F", "C42CED8B-DD12-4782-A0C5-8FF167D55DBB", 3, "NumVariant", false, "0.25", 'P' },
	{ 39, R"({"wallTopOffsetLessOrEqual": 0.25})", "501D6492-507A-47D8-9158-EEA2F0882B7F", "C42CED8B-DD12-4782-A0C5-8FF167D55DBB", 4, "NumVariant", false, "0.25", 'P' },
	{ 39, R"({"wallTopOffsetGreaterOrEqual": 0.25})", "501D6492-507A-47D8-9158-EEA2F0882B7F", "C42CED8B-DD12-4782-A0C5-8FF167D55DBB", 5, "NumVariant", false, "0.25", 'P' },
	{ 40, R"({"wallReferenceLinePosition": "CoreInside"})", "54FEFC6B-6BCA-4535-8311-BBE04203CB07", "C42CED8B-DD12-4782-A0C5-8FF167D55DBB", 0, "IntVariant", true, "5", 'P' },
	{ 40, R"({"wallReferenceLinePositionNot": "CoreInside"})", "54FEFC6B-6BCA-4535-8311-BBE04203CB07", "C42CED8B-DD12-4782-A0C5-8FF167D55DBB", 1, "IntVariant", true, "5", 'P' },
	{ 41, R"({"wallOutsideAngle": 0.25})", "7EF7271A-5EAB-4805-86AB-120869542EAA", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 0, "NumVariant", false, "0.25", 'P' },
	{ 41, R"({"wallOutsideAngleNot": 0.25})", "7EF7271A-5EAB-4805-86AB-120869542EAA", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 1, "NumVariant", false, "0.25", 'P' },
	{ 41, R"({"wallOutsideAngleLessThan": 0.25})", "7EF7271A-5EAB-4805-86AB-120869542EAA", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 2, "NumVariant", false, "0.25", 'P' },
	{ 41, R"({"wallOutsideAngleGreaterThan": 0.25})", "7EF7271A-5EAB-4805-86AB-120869542EAA", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 3, "NumVariant", false, "0.25", 'P' },
	{ 41, R"({"wallOutsideAngleLessOrEqual": 0.25})", "7EF7271A-5EAB-4805-86AB-120869542EAA", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 4, "NumVariant", false, "0.25", 'P' },
	{ 41, R"({"wallOutsideAngleGreaterOrEqual": 0.25})", "7EF7271A-5EAB-4805-86AB-120869542EAA", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 5, "NumVariant", false, "0.25", 'P' },
	{ 42, R"({"wallInsideAngle": 0.25})", "654377FC-E480-4C7A-9906-25892080710B", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 0, "NumVariant", false, "0.25", 'P' },
	{ 42, R"({"wallInsideAngleNot": 0.25})", "654377FC-E480-4C7A-9906-25892080710B", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 1, "NumVariant", false, "0.25", 'P' },
	{ 42, R"({"wallInsideAngleLessThan": 0.25})", "654377FC-E480-4C7A-9906-25892080710B", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 2, "NumVariant", false, "0.25", 'P' },
	{ 42, R"({"wallInsideAngleGreaterThan": 0.25})", "654377FC-E480-4C7A-9906-25892080710B", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 3, "NumVariant", false, "0.25", 'P' },
	{ 42, R"({"wallInsideAngleLessOrEqual": 0.25})", "654377FC-E480-4C7A-9906-25892080710B", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 4, "NumVariant", false, "0.25", 'P' },
	{ 42, R"({"wallInsideAngleGreaterOrEqual": 0.25})", "654377FC-E480-4C7A-9906-25892080710B", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 5, "NumVariant", false, "0.25", 'P' },
	{ 43, R"({"wallThickness": 0.25})", "AC754097-00D3-4301-9E20-328A4780FC72", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 0, "NumVariant", false, "0.25", 'P' },
	{ 43, R"({"wallThicknessNot": 0.25})", "AC754097-00D3-4301-9E20-328A4780FC72", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 1, "NumVariant", false, "0.25", 'P' },
	{ 43, R"({"wallThicknessLessThan": 0.25})", "AC754097-00D3-4301-9E20-328A4780FC72", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 2, "NumVariant", false, "0.25", 'P' },
	{ 43, R"({"wallThicknessGreaterThan": 0.25})", "AC754097-00D3-4301-9E20-328A4780FC72", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 3, "NumVariant", false, "0.25", 'P' },
	{ 43, R"({"wallThicknessLessOrEqual": 0.25})", "AC754097-00D3-4301-9E20-328A4780FC72", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 4, "NumVariant", false, "0.25", 'P' },
	{ 43, R"({"wallThicknessGreaterOrEqual": 0.25})", "AC754097-00D3-4301-9E20-328A4780FC72", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 5, "NumVariant", false, "0.25", 'P' },
	{ 44, R"({"wallHeight": 0.25})", "7CAB47B5-D80B-4E2F-AB2B-71CF0BB57856", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 0, "NumVariant", false, "0.25", 'P' },
	{ 44, R"({"wallHeightNot": 0.25})", "7CAB47B5-D80B-4E2F-AB2B-71CF0BB57856", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 1, "NumVariant", false, "0.25", 'P' },
	{ 44, R"({"wallHeightLessThan": 0.25})", "7CAB47B5-D80B-4E2F-AB2B-71CF0BB57856", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 2, "NumVariant", false, "0.25", 'P' },
	{ 44, R"({"wallHeightGreaterThan": 0.25})", "7CAB47B5-D80B-4E2F-AB2B-71CF0BB57856", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 3, "NumVariant", false, "0.25", 'P' },
	{ 44, R"({"wallHeightLessOrEqual": 0.25})", "7CAB47B5-D80B-4E2F-AB2B-71CF0BB57856", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 4, "NumVariant", false, "0.25", 'P' },
	{ 44, R"({"wallHeightGreaterOrEqual": 0.25})", "7CAB47B5-D80B-4E2F-AB2B-71CF0BB57856", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 5, "NumVariant", false, "0.25", 'P' },
	{ 45, R"({"wallProfileHeight": 0.25})", "7EDA68CA-D646-4180-B840-4327181C3E62", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 0, "NumVariant", false, "0.25", 'P' },
	{ 45, R"({"wallProfileHeightNot": 0.25})", "7EDA68CA-D646-4180-B840-4327181C3E62", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 1, "NumVariant", false, "0.25", 'P' },
	{ 45, R"({"wallProfileHeightLessThan": 0.25})", "7EDA68CA-D646-4180-B840-4327181C3E62", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 2, "NumVariant", false, "0.25", 'P' },
	{ 45, R"({"wallProfileHeightGreaterThan": 0.25})", "7EDA68CA-D646-4180-B840-4327181C3E62", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 3, "NumVariant", false, "0.25", 'P' },
	{ 45, R"({"wallProfileHeightLessOrEqual": 0.25})", "7EDA68CA-D646-4180-B840-4327181C3E62", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 4, "NumVariant", false, "0.25", 'P' },
	{ 45, R"({"wallProfileHeightGreaterOrEqual": 0.25})", "7EDA68CA-D646-4180-B840-4327181C3E62", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 5, "NumVariant", false, "0.25", 'P' },
	{ 46, R"({"wallHeightReversed": true})", "E0B209EB-A5B1-4198-A86A-462F3BB59955", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 0, "BoolVariant", false, "true", 'P' },
	{ 47, R"({"wallWidth": 0.25})", "19A99799-5B44-4A6F-9904-F132D7A3F0AC", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 0, "NumVariant", false, "0.25", 'P' },
	{ 47, R"({"wallWidthNot": 0.25})", "19A99799-5B44-4A6F-9904-F132D7A3F0AC", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 1, "NumVariant", false, "0.25", 'P' },
	{ 47, R"({"wallWidthLessThan": 0.25})", "19A99799-5B44-4A6F-9904-F132D7A3F0AC", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 2, "NumVariant", false, "0.25", 'P' },
	{ 47, R"({"wallWidthGreaterThan": 0.25})", "19A99799-5B44-4A6F-9904-F132D7A3F0AC", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 3, "NumVariant", false, "0.25", 'P' },
	{ 47, R"({"wallWidthLessOrEqual": 0.25})", "19A99799-5B44-4A6F-9904-F132D7A3F0AC", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 4, "NumVariant", false, "0.25", 'P' },
	{ 47, R"({"wallWidthGreaterOrEqual": 0.25})", "19A99799-5B44-4A6F-9904-F132D7A3F0AC", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 5, "NumVariant", false, "0.25", 'P' },
	{ 48, R"({"wallProfileWidth": 0.25})", "A69ECF2A-DFEE-4B64-A1CF-C562F57FB503", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 0, "NumVariant", false, "0.25", 'P' },
	{ 48, R"({"wallProfileWidthNot": 0.25})", "A69ECF2A-DFEE-4B64-A1CF-C562F57FB503", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 1, "NumVariant", false, "0.25", 'P' },
	{ 48, R"({"wallProfileWidthLessThan": 0.25})", "A69ECF2A-DFEE-4B64-A1CF-C562F57FB503", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 2, "NumVariant", false, "0.25", 'P' },
	{ 48, R"({"wallProfileWidthGreaterThan": 0.25})", "A69ECF2A-DFEE-4B64-A1CF-C562F57FB503", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 3, "NumVariant", false, "0.25", 'P' },
	{ 48, R"({"wallProfileWidthLessOrEqual": 0.25})", "A69ECF2A-DFEE-4B64-A1CF-C562F57FB503", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 4, "NumVariant", false, "0.25", 'P' },
	{ 48, R"({"wallProfileWidthGreaterOrEqual": 0.25})", "A69ECF2A-DFEE-4B64-A1CF-C562F57FB503", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 5, "NumVariant", false, "0.25", 'P' },
	{ 49, R"({"objectLength": 0.25})", "DA895241-B437-4897-864C-F001FD704F64", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 0, "NumVariant", false, "0.25", 'P' },
	{ 49, R"({"objectLengthNot": 0.25})", "DA895241-B437-4897-864C-F001FD704F64", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 1, "NumVariant", false, "0.25", 'P' },
	{ 49, R"({"objectLengthLessThan": 0.25})", "DA895241-B437-4897-864C-F001FD704F64", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 2, "NumVariant", false, "0.25", 'P' },
	{ 49, R"({"objectLengthGreaterThan": 0.25})", "DA895241-B437-4897-864C-F001FD704F64", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 3, "NumVariant", false, "0.25", 'P' },
	{ 49, R"({"objectLengthLessOrEqual": 0.25})", "DA895241-B437-4897-864C-F001FD704F64", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 4, "NumVariant", false, "0.25", 'P' },
	{ 49, R"({"objectLengthGreaterOrEqual": 0.25})", "DA895241-B437-4897-864C-F001FD704F64", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 5, "NumVariant", false, "0.25", 'P' },
	{ 50, R"({"wallGeometryType": "Polygonal"})", "3FEBB287-6D09-4629-8F48-099D15927732", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 0, "IntVariant", true, "3", 'P' },
	{ 50, R"({"wallGeometryTypeNot": "Polygonal"})", "3FEBB287-6D09-4629-8F48-099D15927732", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 1, "IntVariant", true, "3", 'P' },
	{ 51, R"({"wallReferenceLineOffset": 0.25})", "D625E555-CBB8-443E-BFC5-F29F575472F8", "", 1, "", false, "0.25", 'R' },
	{ 51, R"({"wallReferenceLineOffsetNot": 0.25})", "D625E555-CBB8-443E-BFC5-F29F575472F8", "", 4, "", false, "0.25", 'R' },
	{ 51, R"({"wallReferenceLineOffsetLessThan": 0.25})", "D625E555-CBB8-443E-BFC5-F29F575472F8", "", 2, "", false, "0.25", 'R' },
	{ 51, R"({"wallReferenceLineOffsetGreaterThan": 0.25})", "D625E555-CBB8-443E-BFC5-F29F575472F8", "", 3, "", false, "0.25", 'R' },
	{ 51, R"({"wallReferenceLineOffsetLessOrEqual": 0.25})", "D625E555-CBB8-443E-BFC5-F29F575472F8", "", 5, "", false, "0.25", 'R' },
	{ 51, R"({"wallReferenceLineOffsetGreaterOrEqual": 0.25})", "D625E555-CBB8-443E-BFC5-F29F575472F8", "", 6, "", false, "0.25", 'R' },
	{ 52, R"({"wallTopLine": "A"})", "E0FB1BED-9779-4547-839C-666C65B4F961", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 0, "Property::AttributeIndexValue", false, "15", 'P' },
	{ 52, R"({"wallTopLineNot": "A"})", "E0FB1BED-9779-4547-839C-666C65B4F961", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 1, "Property::AttributeIndexValue", false, "15", 'P' },
	{ 53, R"({"wallCutLine": "A"})", "801FA71E-EAF1-44C5-B6F5-F85671367FB7", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 0, "Property::AttributeIndexValue", false, "15", 'P' },
	{ 53, R"({"wallCutLineNot": "A"})", "801FA71E-EAF1-44C5-B6F5-F85671367FB7", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 1, "Property::AttributeIndexValue", false, "15", 'P' },
	{ 54, R"({"wallUncutLine": "A"})", "B672C3D2-EC21-4D47-B0FE-FB34899D0CFF", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 0, "Property::AttributeIndexValue", false, "15", 'P' },
	{ 54, R"({"wallUncutLineNot": "A"})", "B672C3D2-EC21-4D47-B0FE-FB34899D0CFF", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 1, "Property::AttributeIndexValue", false, "15", 'P' },
	{ 55, R"({"wallHatchForegroundPen": 3})", "B9482485-AF7B-49A9-B012-553C4366EA86", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 0, "IntVariant", false, "3", 'P' },
	{ 55, R"({"wallHatchForegroundPenNot": 3})", "B9482485-AF7B-49A9-B012-553C4366EA86", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 1, "IntVariant", false, "3", 'P' },
	{ 56, R"({"wallContourPen": 3})", "51B1930E-12AB-4A8B-9C25-99BF0997FE4C", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 0, "IntVariant", false, "3", 'P' },
	{ 56, R"({"wallContourPenNot": 3})", "51B1930E-12AB-4A8B-9C25-99BF0997FE4C", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 1, "IntVariant", false, "3", 'P' },
	{ 57, R"({"wallTopLinePen": 3})", "66B0FA67-6487-4585-9168-AD0F0586A213", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 0, "IntVariant", false, "3", 'P' },
	{ 57, R"({"wallTopLinePenNot": 3})", "66B0FA67-6487-4585-9168-AD0F0586A213", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 1, "IntVariant", false, "3", 'P' },
	{ 58, R"({"wallCutHatchBackgroundPen": 3})", "7AF8E5FF-4DC2-4869-9BED-14A2E8D8247D", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 0, "IntVariant", false, "3", 'P' },
	{ 58, R"({"wallCutHatchBackgroundPenNot": 3})", "7AF8E5FF-4DC2-4869-9BED-14A2E8D8247D", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 1, "IntVariant", false, "3", 'P' },
	{ 59, R"({"wallHatchBackgroundPen": 3})", "ED2B9124-DE9C-46D9-9E42-9796ECB73C3F", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 0, "IntVariant", false, "3", 'P' },
	{ 59, R"({"wallHatchBackgroundPenNot": 3})", "ED2B9124-DE9C-46D9-9E42-9796ECB73C3F", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 1, "IntVariant", false, "3", 'P' },
	{ 60, R"({"wallUncutLinePen": 3})", "245B9933-064A-4B59-BE0A-F4517AE79E5D", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 0, "IntVariant", false, "3", 'P' },
	{ 60, R"({"wallUncutLinePenNot": 3})", "245B9933-064A-4B59-BE0A-F4517AE79E5D", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 1, "IntVariant", false, "3", 'P' },
	{ 61, R"({"wallOutsideSurface": "A"})", "CFD1BA5B-19BF-48CB-A007-03C017190DE7", "6D514CD0-C97B-4363-BEBD-3B0E78192001", 0, "Property::AttributeIndexValue", false, "17", 'P' },
	{ 61, R"({"wallOutsideSurfaceNot": "A"})", "CFD1BA5B-19BF-48CB-A007-03C017190DE7", "6D514CD0-C97B-4363-BEBD-3B0E78192001", 1, "Property::AttributeIndexValue", false, "17", 'P' },
	{ 62, R"({"wallInsideSurface": "A"})", "ED36D500-8AC8-41AD-A316-5178D7786B16", "6D514CD0-C97B-4363-BEBD-3B0E78192001", 0, "Property::AttributeIndexValue", false, "17", 'P' },
	{ 62, R"({"wallInsideSurfaceNot": "A"})", "ED36D500-8AC8-41AD-A316-5178D7786B16", "6D514CD0-C97B-4363-BEBD-3B0E78192001", 1, "Property::AttributeIndexValue", false, "17", 'P' },
	{ 63, R"({"wallSideSurface": "A"})", "553149E3-242B-4686-8190-68C3BB122B64", "6D514CD0-C97B-4363-BEBD-3B0E78192001", 0, "Property::AttributeIndexValue", false, "17", 'P' },
	{ 63, R"({"wallSideSurfaceNot": "A"})", "553149E3-242B-4686-8190-68C3BB122B64", "6D514CD0-C97B-4363-BEBD-3B0E78192001", 1, "Property::AttributeIndexValue", false, "17", 'P' },
	{ 64, R"({"wallParentIdIs": "v"})", "652333FC-B73A-4D25-92A2-ACAD3BCF847E", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 0, "StringVariant", false, "v", 'P' },
	{ 64, R"({"wallParentIdIsNot": "v"})", "652333FC-B73A-4D25-92A2-ACAD3BCF847E", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 1, "StringVariant", false, "v", 'P' },
	{ 64, R"({"wallParentIdContains": "v"})", "652333FC-B73A-4D25-92A2-ACAD3BCF847E", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 6, "StringVariant", false, "v", 'P' },
	{ 64, R"({"wallParentIdNotContains": "v"})", "652333FC-B73A-4D25-92A2-ACAD3BCF847E", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 7, "StringVariant", false, "v", 'P' },
	{ 64, R"({"wallParentIdStartsWith": "v"})", "652333FC-B73A-4D25-92A2-ACAD3BCF847E", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 8, "StringVariant", false, "v", 'P' },
	{ 64, R"({"wallParentIdEndsWith": "v"})", "652333FC-B73A-4D25-92A2-ACAD3BCF847E", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 9, "StringVariant", false, "v", 'P' },
	{ 65, R"({"wallConnectedOpeningIdsIs": "v"})", "917EE466-F091-4794-AC4C-1ED044C9F802", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 0, "StringListVariant", false, "v", 'L' },
	{ 65, R"({"wallConnectedOpeningIdsIsNot": "v"})", "917EE466-F091-4794-AC4C-1ED044C9F802", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 1, "StringListVariant", false, "v", 'L' },
	{ 65, R"({"wallConnectedOpeningIdsContains": "v"})", "917EE466-F091-4794-AC4C-1ED044C9F802", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 6, "StringListVariant", false, "v", 'L' },
	{ 65, R"({"wallConnectedOpeningIdsNotContains": "v"})", "917EE466-F091-4794-AC4C-1ED044C9F802", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 7, "StringListVariant", false, "v", 'L' },
	{ 65, R"({"wallConnectedOpeningIdsStartsWith": "v"})", "917EE466-F091-4794-AC4C-1ED044C9F802", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 8, "StringListVariant", false, "v", 'L' },
	{ 65, R"({"wallConnectedOpeningIdsEndsWith": "v"})", "917EE466-F091-4794-AC4C-1ED044C9F802", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 9, "StringListVariant", false, "v", 'L' },
	{ 66, R"({"columnCoatingType": "Other"})", "2810579D-4FDE-4021-9A45-8909DC9491F4", "AFBE1CD9-B14D-4AB8-A16F-99686F399F6C", 0, "IntVariant", true, "2", 'P' },
	{ 66, R"({"columnCoatingTypeNot": "Other"})", "2810579D-4FDE-4021-9A45-8909DC9491F4", "AFBE1CD9-B14D-4AB8-A16F-99686F399F6C", 1, "IntVariant", true, "2", 'P' },
	{ 67, R"({"columnInclinationAngle": 0.25})", "1A448310-F491-4C72-B457-29ED14337221", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 0, "NumVariant", false, "0.25", 'P' },
	{ 67, R"({"columnInclinationAngleNot": 0.25})", "1A448310-F491-4C72-B457-29ED14337221", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 1, "NumVariant", false, "0.25", 'P' },
	{ 67, R"({"columnInclinationAngleLessThan": 0.25})", "1A448310-F491-4C72-B457-29ED14337221", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 2, "NumVariant", false, "0.25", 'P' },
	{ 67, R"({"columnInclinationAngleGreaterThan": 0.25})", "1A448310-F491-4C72-B457-29ED14337221", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 3, "NumVariant", false, "0.25", 'P' },
	{ 67, R"({"columnInclinationAngleLessOrEqual": 0.25})", "1A448310-F491-4C72-B457-29ED14337221", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 4, "NumVariant", false, "0.25", 'P' },
	{ 67, R"({"columnInclinationAngleGreaterOrEqual": 0.25})", "1A448310-F491-4C72-B457-29ED14337221", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 5, "NumVariant", false, "0.25", 'P' },
	{ 68, R"({"columnCrossSectionType": "Rectangular"})", "CD4B0B73-1D23-4C6C-A2E8-A9F785795ECE", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 0, "IntVariant", true, "2", 'P' },
	{ 69, R"({"columnCoreDiameter": 0.25})", "B801C842-A167-4C70-A333-521608A2E906", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 0, "NumVariant", false, "0.25", 'P' },
	{ 69, R"({"columnCoreDiameterNot": 0.25})", "B801C842-A167-4C70-A333-521608A2E906", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 1, "NumVariant", false, "0.25", 'P' },
	{ 69, R"({"columnCoreDiameterLessThan": 0.25})", "B801C842-A167-4C70-A333-521608A2E906", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 2, "NumVariant", false, "0.25", 'P' },
	{ 69, R"({"columnCoreDiameterGreaterThan": 0.25})", "B801C842-A167-4C70-A333-521608A2E906", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 3, "NumVariant", false, "0.25", 'P' },
	{ 69, R"({"columnCoreDiameterLessOrEqual": 0.25})", "B801C842-A167-4C70-A333-521608A2E906", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 4, "NumVariant", false, "0.25", 'P' },
	{ 69, R"({"columnCoreDiameterGreaterOrEqual": 0.25})", "B801C842-A167-4C70-A333-521608A2E906", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 5, "NumVariant", false, "0.25", 'P' },
	{ 70, R"({"columnCoatingThickness": 0.25})", "98E22B3A-C663-4249-8D85-BC5C4F32D487", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 0, "NumVariant", false, "0.25", 'P' },
	{ 70, R"({"columnCoatingThicknessNot": 0.25})", "98E22B3A-C663-4249-8D85-BC5C4F32D487", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 1, "NumVariant", false, "0.25", 'P' },
	{ 70, R"({"columnCoatingThicknessLessThan": 0.25})", "98E22B3A-C663-4249-8D85-BC5C4F32D487", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 2, "NumVariant", false, "0.25", 'P' },
	{ 70, R"({"columnCoatingThicknessGreaterThan": 0.25})", "98E22B3A-C663-4249-8D85-BC5C4F32D487", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 3, "NumVariant", false, "0.25", 'P' },
	{ 70, R"({"columnCoatingThicknessLessOrEqual": 0.25})", "98E22B3A-C663-4249-8D85-BC5C4F32D487", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 4, "NumVariant", false, "0.25", 'P' },
	{ 70, R"({"columnCoatingThicknessGreaterOrEqual": 0.25})", "98E22B3A-C663-4249-8D85-BC5C4F32D487", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 5, "NumVariant", false, "0.25", 'P' },
	{ 71, R"({"columnBottomCrossSectionHeightCut": 0.25})", "8362B613-A280-448F-9A18-5CFFE7D2F396", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 0, "NumVariant", false, "0.25", 'P' },
	{ 71, R"({"columnBottomCrossSectionHeightCutNot": 0.25})", "8362B613-A280-448F-9A18-5CFFE7D2F396", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 1, "NumVariant", false, "0.25", 'P' },
	{ 71, R"({"columnBottomCrossSectionHeightCutLessThan": 0.25})", "8362B613-A280-448F-9A18-5CFFE7D2F396", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 2, "NumVariant", false, "0.25", 'P' },
	{ 71, R"({"columnBottomCrossSectionHeightCutGreaterThan": 0.25})", "8362B613-A280-448F-9A18-5CFFE7D2F396", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 3, "NumVariant", false, "0.25", 'P' },
	{ 71, R"({"columnBottomCrossSectionHeightCutLessOrEqual": 0.25})", "8362B613-A280-448F-9A18-5CFFE7D2F396", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 4, "NumVariant", false, "0.25", 'P' },
	{ 71, R"({"columnBottomCrossSectionHeightCutGreaterOrEqual": 0.25})", "8362B613-A280-448F-9A18-5CFFE7D2F396", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 5, "NumVariant", false, "0.25", 'P' },
	{ 72, R"({"columnBottomCrossSectionHeightPerpendicular": 0.25})", "44B25D67-1443-48BD-823B-FED0F337EE2A", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 0, "NumVariant", false, "0.25", 'P' },
	{ 72, R"({"columnBottomCrossSectionHeightPerpendicularNot": 0.25})", "44B25D67-1443-48BD-823B-FED0F337EE2A", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 1, "NumVariant", false, "0.25", 'P' },
	{ 72, R"({"columnBottomCrossSectionHeightPerpendicularLessThan": 0.25})", "44B25D67-1443-48BD-823B-FED0F337EE2A", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 2, "NumVariant", false, "0.25", 'P' },
	{ 72, R"({"columnBottomCrossSectionHeightPerpendicularGreaterThan": 0.25})", "44B25D67-1443-48BD-823B-FED0F337EE2A", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 3, "NumVariant", false, "0.25", 'P' },
	{ 72, R"({"columnBottomCrossSectionHeightPerpendicularLessOrEqual": 0.25})", "44B25D67-1443-48BD-823B-FED0F337EE2A", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 4, "NumVariant", false, "0.25", 'P' },
	{ 72, R"({"columnBottomCrossSectionHeightPerpendicularGreaterOrEqual": 0.25})", "44B25D67-1443-48BD-823B-FED0F337EE2A", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 5, "NumVariant", false, "0.25", 'P' },
	{ 73, R"({"columnTopCrossSectionHeightCut": 0.25})", "2252E6BF-8732-44A2-BCBD-DEDB4755B401", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 0, "NumVariant", false, "0.25", 'P' },
	{ 73, R"({"columnTopCrossSectionHeightCutNot": 0.25})", "2252E6BF-8732-44A2-BCBD-DEDB4755B401", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 1, "NumVariant", false, "0.25", 'P' },
	{ 73, R"({"columnTopCrossSectionHeightCutLessThan": 0.25})", "2252E6BF-8732-44A2-BCBD-DEDB4755B401", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 2, "NumVariant", false, "0.25", 'P' },
	{ 73, R"({"columnTopCrossSectionHeightCutGreaterThan": 0.25})", "2252E6BF-8732-44A2-BCBD-DEDB4755B401", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 3, "NumVariant", false, "0.25", 'P' },
	{ 73, R"({"columnTopCrossSectionHeightCutLessOrEqual": 0.25})", "2252E6BF-8732-44A2-BCBD-DEDB4755B401", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 4, "NumVariant", false, "0.25", 'P' },
	{ 73, R"({"columnTopCrossSectionHeightCutGreaterOrEqual": 0.25})", "2252E6BF-8732-44A2-BCBD-DEDB4755B401", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 5, "NumVariant", false, "0.25", 'P' },
	{ 74, R"({"columnTopCrossSectionHeightPerpendicular": 0.25})", "DA523AF3-DDF3-4CB3-918A-2E351AEDBF28", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 0, "NumVariant", false, "0.25", 'P' },
	{ 74, R"({"columnTopCrossSectionHeightPerpendicularNot": 0.25})", "DA523AF3-DDF3-4CB3-918A-2E351AEDBF28", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 1, "NumVariant", false, "0.25", 'P' },
	{ 74, R"({"columnTopCrossSectionHeightPerpendicularLessThan": 0.25})", "DA523AF3-DDF3-4CB3-918A-2E351AEDBF28", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 2, "NumVariant", false, "0.25", 'P' },
	{ 74, R"({"columnTopCrossSectionHeightPerpendicularGreaterThan": 0.25})", "DA523AF3-DDF3-4CB3-918A-2E351AEDBF28", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 3, "NumVariant", false, "0.25", 'P' },
	{ 74, R"({"columnTopCrossSectionHeightPerpendicularLessOrEqual": 0.25})", "DA523AF3-DDF3-4CB3-918A-2E351AEDBF28", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 4, "NumVariant", false, "0.25", 'P' },
	{ 74, R"({"columnTopCrossSectionHeightPerpendicularGreaterOrEqual": 0.25})", "DA523AF3-DDF3-4CB3-918A-2E351AEDBF28", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 5, "NumVariant", false, "0.25", 'P' },
	{ 75, R"({"columnProfileCoreHeight": 0.25})", "EC45A091-9916-48B0-8A8F-1EF9CD875558", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 0, "NumVariant", false, "0.25", 'P' },
	{ 75, R"({"columnProfileCoreHeightNot": 0.25})", "EC45A091-9916-48B0-8A8F-1EF9CD875558", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 1, "NumVariant", false, "0.25", 'P' },
	{ 75, R"({"columnProfileCoreHeightLessThan": 0.25})", "EC45A091-9916-48B0-8A8F-1EF9CD875558", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 2, "NumVariant", false, "0.25", 'P' },
	{ 75, R"({"columnProfileCoreHeightGreaterThan": 0.25})", "EC45A091-9916-48B0-8A8F-1EF9CD875558", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 3, "NumVariant", false, "0.25", 'P' },
	{ 75, R"({"columnProfileCoreHeightLessOrEqual": 0.25})", "EC45A091-9916-48B0-8A8F-1EF9CD875558", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 4, "NumVariant", false, "0.25", 'P' },
	{ 75, R"({"columnProfileCoreHeightGreaterOrEqual": 0.25})", "EC45A091-9916-48B0-8A8F-1EF9CD875558", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 5, "NumVariant", false, "0.25", 'P' },
	{ 76, R"({"columnCoreHeightDiameterRatio": 0.25})", "C9D4DA15-A7A7-4B5D-8E48-854F3D2A7053", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 0, "NumVariant", false, "0.25", 'P' },
	{ 76, R"({"columnCoreHeightDiameterRatioNot": 0.25})", "C9D4DA15-A7A7-4B5D-8E48-854F3D2A7053", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 1, "NumVariant", false, "0.25", 'P' },
	{ 76, R"({"columnCoreHeightDiameterRatioLessThan": 0.25})", "C9D4DA15-A7A7-4B5D-8E48-854F3D2A7053", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 2, "NumVariant", false, "0.25", 'P' },
	{ 76, R"({"columnCoreHeightDiameterRatioGreaterThan": 0.25})", "C9D4DA15-A7A7-4B5D-8E48-854F3D2A7053", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 3, "NumVariant", false, "0.25", 'P' },
	{ 76, R"({"columnCoreHeightDiameterRatioLessOrEqual": 0.25})", "C9D4DA15-A7A7-4B5D-8E48-854F3D2A7053", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 4, "NumVariant", false, "0.25", 'P' },
	{ 76, R"({"columnCoreHeightDiameterRatioGreaterOrEqual": 0.25})", "C9D4DA15-A7A7-4B5D-8E48-854F3D2A7053", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 5, "NumVariant", false, "0.25", 'P' },
	{ 77, R"({"columnBottomCrossSectionWidthCut": 0.25})", "AF929A6D-7987-4D67-85DB-54DCC4108C50", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 0, "NumVariant", false, "0.25", 'P' },
	{ 77, R"({"columnBottomCrossSectionWidthCutNot": 0.25})", "AF929A6D-7987-4D67-85DB-54DCC4108C50", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 1, "NumVariant", false, "0.25", 'P' },
	{ 77, R"({"columnBottomCrossSectionWidthCutLessThan": 0.25})", "AF929A6D-7987-4D67-85DB-54DCC4108C50", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 2, "NumVariant", false, "0.25", 'P' },
	{ 77, R"({"columnBottomCrossSectionWidthCutGreaterThan": 0.25})", "AF929A6D-7987-4D67-85DB-54DCC4108C50", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 3, "NumVariant", false, "0.25", 'P' },
	{ 77, R"({"columnBottomCrossSectionWidthCutLessOrEqual": 0.25})", "AF929A6D-7987-4D67-85DB-54DCC4108C50", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 4, "NumVariant", false, "0.25", 'P' },
	{ 77, R"({"columnBottomCrossSectionWidthCutGreaterOrEqual": 0.25})", "AF929A6D-7987-4D67-85DB-54DCC4108C50", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 5, "NumVariant", false, "0.25", 'P' },
	{ 78, R"({"columnBottomCrossSectionWidthPerpendicular": 0.25})", "60229C62-3E47-4465-83E6-EAF08EAA58ED", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 0, "NumVariant", false, "0.25", 'P' },
	{ 78, R"({"columnBottomCrossSectionWidthPerpendicularNot": 0.25})", "60229C62-3E47-4465-83E6-EAF08EAA58ED", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 1, "NumVariant", false, "0.25", 'P' },
	{ 78, R"({"columnBottomCrossSectionWidthPerpendicularLessThan": 0.25})", "60229C62-3E47-4465-83E6-EAF08EAA58ED", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 2, "NumVariant", false, "0.25", 'P' },
	{ 78, R"({"columnBottomCrossSectionWidthPerpendicularGreaterThan": 0.25})", "60229C62-3E47-4465-83E6-EAF08EAA58ED", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 3, "NumVariant", false, "0.25", 'P' },
	{ 78, R"({"columnBottomCrossSectionWidthPerpendicularLessOrEqual": 0.25})", "60229C62-3E47-4465-83E6-EAF08EAA58ED", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 4, "NumVariant", false, "0.25", 'P' },
	{ 78, R"({"columnBottomCrossSectionWidthPerpendicularGreaterOrEqual": 0.25})", "60229C62-3E47-4465-83E6-EAF08EAA58ED", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 5, "NumVariant", false, "0.25", 'P' },
	{ 79, R"({"columnTopCrossSectionWidthCut": 0.25})", "D802D20B-7C6E-4C3B-BD47-DF9B493275F6", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 0, "NumVariant", false, "0.25", 'P' },
	{ 79, R"({"columnTopCrossSectionWidthCutNot": 0.25})", "D802D20B-7C6E-4C3B-BD47-DF9B493275F6", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 1, "NumVariant", false, "0.25", 'P' },
	{ 79, R"({"columnTopCrossSectionWidthCutLessThan": 0.25})", "D802D20B-7C6E-4C3B-BD47-DF9B493275F6", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 2, "NumVariant", false, "0.25", 'P' },
	{ 79, R"({"columnTopCrossSectionWidthCutGreaterThan": 0.25})", "D802D20B-7C6E-4C3B-BD47-DF9B493275F6", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 3, "NumVariant", false, "0.25", 'P' },
	{ 79, R"({"columnTopCrossSectionWidthCutLessOrEqual": 0.25})", "D802D20B-7C6E-4C3B-BD47-DF9B493275F6", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 4, "NumVariant", false, "0.25", 'P' },
	{ 79, R"({"columnTopCrossSectionWidthCutGreaterOrEqual": 0.25})", "D802D20B-7C6E-4C3B-BD47-DF9B493275F6", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 5, "NumVariant", false, "0.25", 'P' },
	{ 80, R"({"columnTopCrossSectionWidthPerpendicular": 0.25})", "AC42946C-D4CF-429E-9B96-5EC771A70F34", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 0, "NumVariant", false, "0.25", 'P' },
	{ 80, R"({"columnTopCrossSectionWidthPerpendicularNot": 0.25})", "AC42946C-D4CF-429E-9B96-5EC771A70F34", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 1, "NumVariant", false, "0.25", 'P' },
	{ 80, R"({"columnTopCrossSectionWidthPerpendicularLessThan": 0.25})", "AC42946C-D4CF-429E-9B96-5EC771A70F34", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 2, "NumVariant", false, "0.25", 'P' },
	{ 80, R"({"columnTopCrossSectionWidthPerpendicularGreaterThan": 0.25})", "AC42946C-D4CF-429E-9B96-5EC771A70F34", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 3, "NumVariant", false, "0.25", 'P' },
	{ 80, R"({"columnTopCrossSectionWidthPerpendicularLessOrEqual": 0.25})", "AC42946C-D4CF-429E-9B96-5EC771A70F34", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 4, "NumVariant", false, "0.25", 'P' },
	{ 80, R"({"columnTopCrossSectionWidthPerpendicularGreaterOrEqual": 0.25})", "AC42946C-D4CF-429E-9B96-5EC771A70F34", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 5, "NumVariant", false, "0.25", 'P' },
	{ 81, R"({"columnCoreWidth": 0.25})", "2E32E96D-6220-4AE2-86C2-FEDB45450DC2", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 0, "NumVariant", false, "0.25", 'P' },
	{ 81, R"({"columnCoreWidthNot": 0.25})", "2E32E96D-6220-4AE2-86C2-FEDB45450DC2", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 1, "NumVariant", false, "0.25", 'P' },
	{ 81, R"({"columnCoreWidthLessThan": 0.25})", "2E32E96D-6220-4AE2-86C2-FEDB45450DC2", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 2, "NumVariant", false, "0.25", 'P' },
	{ 81, R"({"columnCoreWidthGreaterThan": 0.25})", "2E32E96D-6220-4AE2-86C2-FEDB45450DC2", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 3, "NumVariant", false, "0.25", 'P' },
	{ 81, R"({"columnCoreWidthLessOrEqual": 0.25})", "2E32E96D-6220-4AE2-86C2-FEDB45450DC2", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 4, "NumVariant", false, "0.25", 'P' },
	{ 81, R"({"columnCoreWidthGreaterOrEqual": 0.25})", "2E32E96D-6220-4AE2-86C2-FEDB45450DC2", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 5, "NumVariant", false, "0.25", 'P' },
	{ 82, R"({"columnProfileCoreWidth": 0.25})", "98A67AD0-6B13-46CE-B675-7C121375FF89", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 0, "NumVariant", false, "0.25", 'P' },
	{ 82, R"({"columnProfileCoreWidthNot": 0.25})", "98A67AD0-6B13-46CE-B675-7C121375FF89", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 1, "NumVariant", false, "0.25", 'P' },
	{ 82, R"({"columnProfileCoreWidthLessThan": 0.25})", "98A67AD0-6B13-46CE-B675-7C121375FF89", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 2, "NumVariant", false, "0.25", 'P' },
	{ 82, R"({"columnProfileCoreWidthGreaterThan": 0.25})", "98A67AD0-6B13-46CE-B675-7C121375FF89", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 3, "NumVariant", false, "0.25", 'P' },
	{ 82, R"({"columnProfileCoreWidthLessOrEqual": 0.25})", "98A67AD0-6B13-46CE-B675-7C121375FF89", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 4, "NumVariant", false, "0.25", 'P' },
	{ 82, R"({"columnProfileCoreWidthGreaterOrEqual": 0.25})", "98A67AD0-6B13-46CE-B675-7C121375FF89", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 5, "NumVariant", false, "0.25", 'P' },
	{ 83, R"({"columnCoveringHatch": "A"})", "127C75B5-E910-499A-9ADC-D96C177EEE94", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 0, "Property::AttributeIndexValue", false, "16", 'P' },
	{ 83, R"({"columnCoveringHatchNot": "A"})", "127C75B5-E910-499A-9ADC-D96C177EEE94", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 1, "Property::AttributeIndexValue", false, "16", 'P' },
	{ 84, R"({"columnCoatingHatch": "A"})", "4D8A160B-C77F-457A-90B6-F5DC20DFA3D5", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 0, "Property::AttributeIndexValue", false, "16", 'P' },
	{ 84, R"({"columnCoatingHatchNot": "A"})", "4D8A160B-C77F-457A-90B6-F5DC20DFA3D5", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 1, "Property::AttributeIndexValue", false, "16", 'P' },
	{ 85, R"({"columnCoreForegroundPen": 3})", "89E86F63-D06B-4C79-8FE9-3AA79367E01E", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 0, "IntVariant", false, "3", 'P' },
	{ 85, R"({"columnCoreForegroundPenNot": 3})", "89E86F63-D06B-4C79-8FE9-3AA79367E01E", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 1, "IntVariant", false, "3", 'P' },
	{ 86, R"({"columnCoatingForegroundPen": 3})", "CDD27246-A306-441B-927C-B5B848057978", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 0, "IntVariant", false, "3", 'P' },
	{ 86, R"({"columnCoatingForegroundPenNot": 3})", "CDD27246-A306-441B-927C-B5B848057978", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 1, "IntVariant", false, "3", 'P' },
	{ 87, R"({"columnCoveringHatchForegroundPen": 3})", "080B21EF-26A0-4549-BA5D-4296CCD9DFAB", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 0, "IntVariant", false, "3", 'P' },
	{ 87, R"({"columnCoveringHatchForegroundPenNot": 3})", "080B21EF-26A0-4549-BA5D-4296CCD9DFAB", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 1, "IntVariant", false, "3", 'P' },
	{ 88, R"({"columnCoveringHatchBackgroundPen": 3})", "8DDAC1BD-539C-4770-A3CF-0AD197858016", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 0, "IntVariant", false, "3", 'P' },
	{ 88, R"({"columnCoveringHatchBackgroundPenNot": 3})", "8DDAC1BD-539C-4770-A3CF-0AD197858016", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 1, "IntVariant", false, "3", 'P' },
	{ 89, R"({"columnCoatingBackgroundPen": 3})", "E6381AC7-4CBE-4017-9AE9-7B7323FB7901", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 0, "IntVariant", false, "3", 'P' },
	{ 89, R"({"columnCoatingBackgroundPenNot": 3})", "E6381AC7-4CBE-4017-9AE9-7B7323FB7901", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 1, "IntVariant", false, "3", 'P' },
	{ 90, R"({"columnCoreBackgroundPen": 3})", "B969A0F1-C258-4552-B231-D470AD8B9697", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 0, "IntVariant", false, "3", 'P' },
	{ 90, R"({"columnCoreBackgroundPenNot": 3})", "B969A0F1-C258-4552-B231-D470AD8B9697", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 1, "IntVariant", false, "3", 'P' },
	{ 91, R"({"columnHiddenLinePen": 3})", "A707B974-39B9-43F5-8B6A-37157903265B", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 0, "IntVariant", false, "3", 'P' },
	{ 91, R"({"columnHiddenLinePenNot": 3})", "A707B974-39B9-43F5-8B6A-37157903265B", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 1, "IntVariant", false, "3", 'P' },
	{ 92, R"({"columnHiddenLineType": "A"})", "2DFDC696-E0E3-4122-A796-A872CB861ED2", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 0, "Property::AttributeIndexValue", false, "15", 'P' },
	{ 92, R"({"columnHiddenLineTypeNot": "A"})", "2DFDC696-E0E3-4122-A796-A872CB861ED2", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 1, "Property::AttributeIndexValue", false, "15", 'P' },
	{ 93, R"({"columnCoreSurface": "A"})", "782C3212-829A-4BBE-B0F3-278CFD3FD3C0", "6D514CD0-C97B-4363-BEBD-3B0E78192001", 0, "Property::AttributeIndexValue", false, "17", 'P' },
	{ 93, R"({"columnCoreSurfaceNot": "A"})", "782C3212-829A-4BBE-B0F3-278CFD3FD3C0", "6D514CD0-C97B-4363-BEBD-3B0E78192001", 1, "Property::AttributeIndexValue", false, "17", 'P' },
	{ 94, R"({"columnCoatingSurface": "A"})", "277C094D-89F6-4B93-BA37-82C7D3C619EC", "6D514CD0-C97B-4363-BEBD-3B0E78192001", 0, "Property::AttributeIndexValue", false, "17", 'P' },
	{ 94, R"({"columnCoatingSurfaceNot": "A"})", "277C094D-89F6-4B93-BA37-82C7D3C619EC", "6D514CD0-C97B-4363-BEBD-3B0E78192001", 1, "Property::AttributeIndexValue", false, "17", 'P' },
	{ 95, R"({"columnExtrusionSurface": "A"})", "45CD5C6B-92AB-4872-B774-B6CC8E0920E0", "6D514CD0-C97B-4363-BEBD-3B0E78192001", 0, "Property::AttributeIndexValue", false, "17", 'P' },
	{ 95, R"({"columnExtrusionSurfaceNot": "A"})", "45CD5C6B-92AB-4872-B774-B6CC8E0920E0", "6D514CD0-C97B-4363-BEBD-3B0E78192001", 1, "Property::AttributeIndexValue", false, "17", 'P' },
	{ 96, R"({"beamAxisPen": 3})", "4A2025B4-8CDA-44F4-B4D1-0DA9FE50E8F4", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 0, "IntVariant", false, "3", 'P' },
	{ 96, R"({"beamAxisPenNot": 3})", "4A2025B4-8CDA-44F4-B4D1-0DA9FE50E8F4", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 1, "IntVariant", false, "3", 'P' },
	{ 97, R"({"beamAxisLineType": "A"})", "E0E205E4-F84D-45A4-B9F4-90C61E87CFF3", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 0, "Property::AttributeIndexValue", false, "15", 'P' },
	{ 97, R"({"beamAxisLineTypeNot": "A"})", "E0E205E4-F84D-45A4-B9F4-90C61E87CFF3", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 1, "Property::AttributeIndexValue", false, "15", 'P' },
	{ 98, R"({"beamEndSurface": "A"})", "BA800584-43FD-458E-B644-A848E4B28268", "6D514CD0-C97B-4363-BEBD-3B0E78192001", 0, "Property::AttributeIndexValue", false, "17", 'P' },
	{ 98, R"({"beamEndSurfaceNot": "A"})", "BA800584-43FD-458E-B644-A848E4B28268", "6D514CD0-C97B-4363-BEBD-3B0E78192001", 1, "Property::AttributeIndexValue", false, "17", 'P' },
	{ 99, R"({"beamRightSurface": "A"})", "F99C4755-8DD4-4740-AEE9-D6DF185BA2A7", "6D514CD0-C97B-4363-BEBD-3B0E78192001", 0, "Property::AttributeIndexValue", false, "17", 'P' },
	{ 99, R"({"beamRightSurfaceNot": "A"})", "F99C4755-8DD4-4740-AEE9-D6DF185BA2A7", "6D514CD0-C97B-4363-BEBD-3B0E78192001", 1, "Property::AttributeIndexValue", false, "17", 'P' },
	{ 100, R"({"beamLeftSurface": "A"})", "EC6BEC35-B802-4D08-96D1-5D40FB4754E3", "6D514CD0-C97B-4363-BEBD-3B0E78192001", 0, "Property::AttributeIndexValue", false, "17", 'P' },
	{ 100, R"({"beamLeftSurfaceNot": "A"})", "EC6BEC35-B802-4D08-96D1-5D40FB4754E3", "6D514CD0-C97B-4363-BEBD-3B0E78192001", 1, "Property::AttributeIndexValue", false, "17", 'P' },
	{ 101, R"({"beamBottomSurface": "A"})", "9592AFF2-C655-4E1A-8434-D5CC9409D609", "6D514CD0-C97B-4363-BEBD-3B0E78192001", 0, "Property::AttributeIndexValue", false, "17", 'P' },
	{ 101, R"({"beamBottomSurfaceNot": "A"})", "9592AFF2-C655-4E1A-8434-D5CC9409D609", "6D514CD0-C97B-4363-BEBD-3B0E78192001", 1, "Property::AttributeIndexValue", false, "17", 'P' },
	{ 102, R"({"beamTopSurface": "A"})", "8B571B29-384C-4D2C-A87F-594E60A6686F", "6D514CD0-C97B-4363-BEBD-3B0E78192001", 0, "Property::AttributeIndexValue", false, "17", 'P' },
	{ 102, R"({"beamTopSurfaceNot": "A"})", "8B571B29-384C-4D2C-A87F-594E60A6686F", "6D514CD0-C97B-4363-BEBD-3B0E78192001", 1, "Property::AttributeIndexValue", false, "17", 'P' },
	{ 103, R"({"slabReferencePlaneLocation": "Bottom"})", "EF2304F7-4AD4-4D29-AD23-904A92244982", "C42CED8B-DD12-4782-A0C5-8FF167D55DBB", 0, "IntVariant", true, "3", 'P' },
	{ 103, R"({"slabReferencePlaneLocationNot": "Bottom"})", "EF2304F7-4AD4-4D29-AD23-904A92244982", "C42CED8B-DD12-4782-A0C5-8FF167D55DBB", 1, "IntVariant", true, "3", 'P' },
	{ 104, R"({"slabEdgeAngle": "Custom"})", "FF81335A-A237-44A5-9E22-02B07585DFE3", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 0, "IntVariant", true, "3", 'P' },
	{ 104, R"({"slabEdgeAngleNot": "Custom"})", "FF81335A-A237-44A5-9E22-02B07585DFE3", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 1, "IntVariant", true, "3", 'P' },
	{ 105, R"({"slabDefaultEdgeAngle": 0.25})", "B00BB8A0-2F90-4B15-B6EA-4FEFA4DE2DE1", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 0, "NumVariant", false, "0.25", 'P' },
	{ 105, R"({"slabDefaultEdgeAngleNot": 0.25})", "B00BB8A0-2F90-4B15-B6EA-4FEFA4DE2DE1", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 1, "NumVariant", false, "0.25", 'P' },
	{ 105, R"({"slabDefaultEdgeAngleLessThan": 0.25})", "B00BB8A0-2F90-4B15-B6EA-4FEFA4DE2DE1", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 2, "NumVariant", false, "0.25", 'P' },
	{ 105, R"({"slabDefaultEdgeAngleGreaterThan": 0.25})", "B00BB8A0-2F90-4B15-B6EA-4FEFA4DE2DE1", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 3, "NumVariant", false, "0.25", 'P' },
	{ 105, R"({"slabDefaultEdgeAngleLessOrEqual": 0.25})", "B00BB8A0-2F90-4B15-B6EA-4FEFA4DE2DE1", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 4, "NumVariant", false, "0.25", 'P' },
	{ 105, R"({"slabDefaultEdgeAngleGreaterOrEqual": 0.25})", "B00BB8A0-2F90-4B15-B6EA-4FEFA4DE2DE1", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 5, "NumVariant", false, "0.25", 'P' },
	{ 106, R"({"slabCutLinePen": 3})", "34408308-7AE6-4A11-B4C4-DF041DB2C0DC", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 0, "IntVariant", false, "3", 'P' },
	{ 106, R"({"slabCutLinePenNot": 3})", "34408308-7AE6-4A11-B4C4-DF041DB2C0DC", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 1, "IntVariant", false, "3", 'P' },
	{ 107, R"({"slabConstructionMaterialFill": "A"})", "A9B69EE4-6AEE-4F29-B9E7-F8C4BA7ADB01", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 0, "Property::AttributeIndexValue", false, "16", 'P' },
	{ 107, R"({"slabConstructionMaterialFillNot": "A"})", "A9B69EE4-6AEE-4F29-B9E7-F8C4BA7ADB01", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 1, "Property::AttributeIndexValue", false, "16", 'P' },
	{ 108, R"({"roofCutBodyType": "ReferenceLineDown"})", "7F100F87-6D8F-43AA-97B5-8194C600B3FE", "AFBE1CD9-B14D-4AB8-A16F-99686F399F6C", 0, "IntVariant", true, "3", 'P' },
	{ 108, R"({"roofCutBodyTypeNot": "ReferenceLineDown"})", "7F100F87-6D8F-43AA-97B5-8194C600B3FE", "AFBE1CD9-B14D-4AB8-A16F-99686F399F6C", 1, "IntVariant", true, "3", 'P' },
	{ 109, R"({"roofLevelNumber": 7})", "599C4BCA-CC94-46F8-BF4B-EA787984CC4E", "AFBE1CD9-B14D-4AB8-A16F-99686F399F6C", 0, "IntVariant", false, "7", 'P' },
	{ 109, R"({"roofLevelNumberNot": 7})", "599C4BCA-CC94-46F8-BF4B-EA787984CC4E", "AFBE1CD9-B14D-4AB8-A16F-99686F399F6C", 1, "IntVariant", false, "7", 'P' },
	{ 109, R"({"roofLevelNumberLessThan": 7})", "599C4BCA-CC94-46F8-BF4B-EA787984CC4E", "AFBE1CD9-B14D-4AB8-A16F-99686F399F6C", 2, "IntVariant", false, "7", 'P' },
	{ 109, R"({"roofLevelNumberGreaterThan": 7})", "599C4BCA-CC94-46F8-BF4B-EA787984CC4E", "AFBE1CD9-B14D-4AB8-A16F-99686F399F6C", 3, "IntVariant", false, "7", 'P' },
	{ 109, R"({"roofLevelNumberLessOrEqual": 7})", "599C4BCA-CC94-46F8-BF4B-EA787984CC4E", "AFBE1CD9-B14D-4AB8-A16F-99686F399F6C", 4, "IntVariant", false, "7", 'P' },
	{ 109, R"({"roofLevelNumberGreaterOrEqual": 7})", "599C4BCA-CC94-46F8-BF4B-EA787984CC4E", "AFBE1CD9-B14D-4AB8-A16F-99686F399F6C", 5, "IntVariant", false, "7", 'P' },
	{ 110, R"({"roofEaveOverhangType": "Manual"})", "00A1F4A4-B63C-4226-BB80-D4FFCEBDDC2E", "AFBE1CD9-B14D-4AB8-A16F-99686F399F6C", 0, "IntVariant", true, "2", 'P' },
	{ 111, R"({"roofEdgeAngle": "Perpendicular"})", "C06EA0C1-93EB-49A4-A3A0-AC0D842C778B", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 0, "IntVariant", true, "1", 'P' },
	{ 111, R"({"roofEdgeAngleNot": "Perpendicular"})", "C06EA0C1-93EB-49A4-A3A0-AC0D842C778B", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 1, "IntVariant", true, "1", 'P' },
	{ 112, R"({"roofEaveOverhang": 0.25})", "7513211D-FB9D-45DE-9C1B-CFC9BBFD8E49", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 0, "NumVariant", false, "0.25", 'P' },
	{ 112, R"({"roofEaveOverhangNot": 0.25})", "7513211D-FB9D-45DE-9C1B-CFC9BBFD8E49", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 1, "NumVariant", false, "0.25", 'P' },
	{ 112, R"({"roofEaveOverhangLessThan": 0.25})", "7513211D-FB9D-45DE-9C1B-CFC9BBFD8E49", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 2, "NumVariant", false, "0.25", 'P' },
	{ 112, R"({"roofEaveOverhangGreaterThan": 0.25})", "7513211D-FB9D-45DE-9C1B-CFC9BBFD8E49", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 3, "NumVariant", false, "0.25", 'P' },
	{ 112, R"({"roofEaveOverhangLessOrEqual": 0.25})", "7513211D-FB9D-45DE-9C1B-CFC9BBFD8E49", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 4, "NumVariant", false, "0.25", 'P' },
	{ 112, R"({"roofEaveOverhangGreaterOrEqual": 0.25})", "7513211D-FB9D-45DE-9C1B-CFC9BBFD8E49", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 5, "NumVariant", false, "0.25", 'P' },
	{ 113, R"({"roofGeometryType": "MultiplePanels"})", "0E58BDFD-8B5F-443E-AD3F-15F92A53F65A", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 0, "IntVariant", true, "2", 'P' },
	{ 113, R"({"roofGeometryTypeNot": "MultiplePanels"})", "0E58BDFD-8B5F-443E-AD3F-15F92A53F65A", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 1, "IntVariant", true, "2", 'P' },
	{ 114, R"({"roofPitch": 0.25})", "96CA70EA-53AE-4966-9679-AE6699CD78E3", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 0, "NumListVariant", false, "0.25", 'L' },
	{ 114, R"({"roofPitchNot": 0.25})", "96CA70EA-53AE-4966-9679-AE6699CD78E3", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 1, "NumListVariant", false, "0.25", 'L' },
	{ 114, R"({"roofPitchLessThan": 0.25})", "96CA70EA-53AE-4966-9679-AE6699CD78E3", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 2, "NumListVariant", false, "0.25", 'L' },
	{ 114, R"({"roofPitchGreaterThan": 0.25})", "96CA70EA-53AE-4966-9679-AE6699CD78E3", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 3, "NumListVariant", false, "0.25", 'L' },
	{ 114, R"({"roofPitchLessOrEqual": 0.25})", "96CA70EA-53AE-4966-9679-AE6699CD78E3", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 4, "NumListVariant", false, "0.25", 'L' },
	{ 114, R"({"roofPitchGreaterOrEqual": 0.25})", "96CA70EA-53AE-4966-9679-AE6699CD78E3", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 5, "NumListVariant", false, "0.25", 'L' },
	{ 115, R"({"shellCutBodyType": "ExtrudeDown"})", "626C831E-F093-4983-A3C8-3723CE5D24D8", "AFBE1CD9-B14D-4AB8-A16F-99686F399F6C", 0, "IntVariant", true, "5", 'P' },
	{ 116, R"({"shellTiltAngle": 0.25})", "1E6BCA80-2880-4D63-9DA2-CF8B66CA28A5", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 0, "NumVariant", false, "0.25", 'P' },
	{ 116, R"({"shellTiltAngleNot": 0.25})", "1E6BCA80-2880-4D63-9DA2-CF8B66CA28A5", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 1, "NumVariant", false, "0.25", 'P' },
	{ 116, R"({"shellTiltAngleLessThan": 0.25})", "1E6BCA80-2880-4D63-9DA2-CF8B66CA28A5", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 2, "NumVariant", false, "0.25", 'P' },
	{ 116, R"({"shellTiltAngleGreaterThan": 0.25})", "1E6BCA80-2880-4D63-9DA2-CF8B66CA28A5", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 3, "NumVariant", false, "0.25", 'P' },
	{ 116, R"({"shellTiltAngleLessOrEqual": 0.25})", "1E6BCA80-2880-4D63-9DA2-CF8B66CA28A5", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 4, "NumVariant", false, "0.25", 'P' },
	{ 116, R"({"shellTiltAngleGreaterOrEqual": 0.25})", "1E6BCA80-2880-4D63-9DA2-CF8B66CA28A5", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 5, "NumVariant", false, "0.25", 'P' },
	{ 117, R"({"shellGeometryType": "Ruled"})", "5D862E7D-3DD8-4FEB-BC3F-090B3D96B27B", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 0, "IntVariant", true, "3", 'P' },
	{ 118, R"({"hatchFill": "A"})", "AF2AC4AD-2176-4D0F-A20F-2CD2A6214288", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 6, "AttributeIndexIndexValueListValueVariant", false, "16", 'L' },
	{ 118, R"({"hatchFillNot": "A"})", "AF2AC4AD-2176-4D0F-A20F-2CD2A6214288", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 7, "AttributeIndexIndexValueListValueVariant", false, "16", 'L' },
	{ 119, R"({"lineAttribute": "A"})", "E8523625-0F5C-45DE-8A64-FD941F92F27F", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 6, "AttributeIndexIndexValueListValueVariant", false, "15", 'L' },
	{ 119, R"({"lineAttributeNot": "A"})", "E8523625-0F5C-45DE-8A64-FD941F92F27F", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 7, "AttributeIndexIndexValueListValueVariant", false, "15", 'L' },
	{ 120, R"({"fontIs": "Arial Western"})", "06C5E0BC-B83A-4415-AD9A-3155EAB92CBF", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 0, "IntListVariant", false, "2", 'L' },
	{ 120, R"({"fontContains": "Arial Western"})", "06C5E0BC-B83A-4415-AD9A-3155EAB92CBF", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 6, "IntListVariant", false, "2", 'L' },
	{ 120, R"({"fontNotContains": "Arial Western"})", "06C5E0BC-B83A-4415-AD9A-3155EAB92CBF", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 7, "IntListVariant", false, "2", 'L' },
	{ 121, R"({"penReplacement": "Both"})", "2E2D1387-3642-4BAC-AE05-C16C68EA9A71", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 0, "IntVariant", true, "4", 'P' },
	{ 121, R"({"penReplacementNot": "Both"})", "2E2D1387-3642-4BAC-AE05-C16C68EA9A71", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 1, "IntVariant", true, "4", 'P' },
	{ 122, R"({"linePenContains": 3})", "528B2B52-F122-4B1D-A0CA-5F3FFCE26BB2", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 6, "IntListVariant", false, "3", 'L' },
	{ 122, R"({"linePenNotContains": 3})", "528B2B52-F122-4B1D-A0CA-5F3FFCE26BB2", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 7, "IntListVariant", false, "3", 'L' },
	{ 123, R"({"textPenIs": 3})", "06FC1DC4-A694-49F5-A0F3-6A5BF1C3CCC0", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 0, "IntListVariant", false, "3", 'L' },
	{ 123, R"({"textPenContains": 3})", "06FC1DC4-A694-49F5-A0F3-6A5BF1C3CCC0", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 6, "IntListVariant", false, "3", 'L' },
	{ 123, R"({"textPenNotContains": 3})", "06FC1DC4-A694-49F5-A0F3-6A5BF1C3CCC0", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 7, "IntListVariant", false, "3", 'L' },
	{ 124, R"({"hatchContourPen": 3})", "58AA86FB-238C-4406-BDBF-D51345B68000", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 0, "IntVariant", false, "3", 'P' },
	{ 124, R"({"hatchContourPenNot": 3})", "58AA86FB-238C-4406-BDBF-D51345B68000", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 1, "IntVariant", false, "3", 'P' },
	{ 125, R"({"constructionMaterial": "A"})", "DE3E93A6-2D3B-4123-BAAE-2F8DABA6A41C", "6D514CD0-C97B-4363-BEBD-3B0E78192001", 6, "AttributeIndexIndexValueListValueVariant", false, "18", 'L' },
	{ 125, R"({"constructionMaterialNot": "A"})", "DE3E93A6-2D3B-4123-BAAE-2F8DABA6A41C", "6D514CD0-C97B-4363-BEBD-3B0E78192001", 7, "AttributeIndexIndexValueListValueVariant", false, "18", 'L' },
	{ 126, R"({"surface": "A"})", "E800D234-AD63-47BF-897A-99A98B04C76B", "6D514CD0-C97B-4363-BEBD-3B0E78192001", 6, "AttributeIndexIndexValueListValueVariant", false, "17", 'L' },
	{ 126, R"({"surfaceNot": "A"})", "E800D234-AD63-47BF-897A-99A98B04C76B", "6D514CD0-C97B-4363-BEBD-3B0E78192001", 7, "AttributeIndexIndexValueListValueVariant", false, "17", 'L' },
	{ 127, R"({"constructionMaterialIdIs": "v"})", "5E7EAF3C-AD5F-43C5-9C0C-223B0833742D", "6D514CD0-C97B-4363-BEBD-3B0E78192001", 0, "StringListVariant", false, "v", 'L' },
	{ 127, R"({"constructionMaterialIdIsNot": "v"})", "5E7EAF3C-AD5F-43C5-9C0C-223B0833742D", "6D514CD0-C97B-4363-BEBD-3B0E78192001", 1, "StringListVariant", false, "v", 'L' },
	{ 127, R"({"constructionMaterialIdContains": "v"})", "5E7EAF3C-AD5F-43C5-9C0C-223B0833742D", "6D514CD0-C97B-4363-BEBD-3B0E78192001", 6, "StringListVariant", false, "v", 'L' },
	{ 127, R"({"constructionMaterialIdNotContains": "v"})", "5E7EAF3C-AD5F-43C5-9C0C-223B0833742D", "6D514CD0-C97B-4363-BEBD-3B0E78192001", 7, "StringListVariant", false, "v", 'L' },
	{ 127, R"({"constructionMaterialIdStartsWith": "v"})", "5E7EAF3C-AD5F-43C5-9C0C-223B0833742D", "6D514CD0-C97B-4363-BEBD-3B0E78192001", 8, "StringListVariant", false, "v", 'L' },
	{ 127, R"({"constructionMaterialIdEndsWith": "v"})", "5E7EAF3C-AD5F-43C5-9C0C-223B0833742D", "6D514CD0-C97B-4363-BEBD-3B0E78192001", 9, "StringListVariant", false, "v", 'L' },
	{ 128, R"({"constructionMaterialNameIs": "v"})", "38B71747-1B59-4486-A06E-A6D491AB5B24", "6D514CD0-C97B-4363-BEBD-3B0E78192001", 0, "StringListVariant", false, "v", 'L' },
	{ 128, R"({"constructionMaterialNameIsNot": "v"})", "38B71747-1B59-4486-A06E-A6D491AB5B24", "6D514CD0-C97B-4363-BEBD-3B0E78192001", 1, "StringListVariant", false, "v", 'L' },
	{ 128, R"({"constructionMaterialNameContains": "v"})", "38B71747-1B59-4486-A06E-A6D491AB5B24", "6D514CD0-C97B-4363-BEBD-3B0E78192001", 6, "StringListVariant", false, "v", 'L' },
	{ 128, R"({"constructionMaterialNameNotContains": "v"})", "38B71747-1B59-4486-A06E-A6D491AB5B24", "6D514CD0-C97B-4363-BEBD-3B0E78192001", 7, "StringListVariant", false, "v", 'L' },
	{ 128, R"({"constructionMaterialNameStartsWith": "v"})", "38B71747-1B59-4486-A06E-A6D491AB5B24", "6D514CD0-C97B-4363-BEBD-3B0E78192001", 8, "StringListVariant", false, "v", 'L' },
	{ 128, R"({"constructionMaterialNameEndsWith": "v"})", "38B71747-1B59-4486-A06E-A6D491AB5B24", "6D514CD0-C97B-4363-BEBD-3B0E78192001", 9, "StringListVariant", false, "v", 'L' },
	{ 129, R"({"surfaceNameIs": "v"})", "716D5B45-15FB-4473-AD28-FE358AC94B70", "6D514CD0-C97B-4363-BEBD-3B0E78192001", 0, "StringListVariant", false, "v", 'L' },
	{ 129, R"({"surfaceNameIsNot": "v"})", "716D5B45-15FB-4473-AD28-FE358AC94B70", "6D514CD0-C97B-4363-BEBD-3B0E78192001", 1, "StringListVariant", false, "v", 'L' },
	{ 129, R"({"surfaceNameContains": "v"})", "716D5B45-15FB-4473-AD28-FE358AC94B70", "6D514CD0-C97B-4363-BEBD-3B0E78192001", 6, "StringListVariant", false, "v", 'L' },
	{ 129, R"({"surfaceNameNotContains": "v"})", "716D5B45-15FB-4473-AD28-FE358AC94B70", "6D514CD0-C97B-4363-BEBD-3B0E78192001", 7, "StringListVariant", false, "v", 'L' },
	{ 129, R"({"surfaceNameStartsWith": "v"})", "716D5B45-15FB-4473-AD28-FE358AC94B70", "6D514CD0-C97B-4363-BEBD-3B0E78192001", 8, "StringListVariant", false, "v", 'L' },
	{ 129, R"({"surfaceNameEndsWith": "v"})", "716D5B45-15FB-4473-AD28-FE358AC94B70", "6D514CD0-C97B-4363-BEBD-3B0E78192001", 9, "StringListVariant", false, "v", 'L' },
	{ 130, R"({"renovationFilterIs": "v"})", "3FC77583-1284-478B-BA80-9C81F0A091B1", "21AFD5A3-5024-457F-BC50-1AC8B973BA81", 0, "StringVariant", true, "v", 'P' },
	{ 130, R"({"renovationFilterIsNot": "v"})", "3FC77583-1284-478B-BA80-9C81F0A091B1", "21AFD5A3-5024-457F-BC50-1AC8B973BA81", 1, "StringVariant", true, "v", 'P' },
	{ 131, R"({"structuralFunction": "NonLoadBearing"})", "9B2F38A8-198B-4125-9E73-5646F072C10E", "21AFD5A3-5024-457F-BC50-1AC8B973BA81", 0, "GuidVariant", true, "539EA1F2-E319-7D11-7CAC-CCAA638FAD6E", 'P' },
	{ 131, R"({"structuralFunctionNot": "NonLoadBearing"})", "9B2F38A8-198B-4125-9E73-5646F072C10E", "21AFD5A3-5024-457F-BC50-1AC8B973BA81", 1, "GuidVariant", true, "539EA1F2-E319-7D11-7CAC-CCAA638FAD6E", 'P' },
	{ 132, R"({"position": "Interior"})", "53402BE5-29D9-44A5-B6D6-4FA90938DDC9", "21AFD5A3-5024-457F-BC50-1AC8B973BA81", 0, "GuidVariant", true, "512CBDAC-06A3-A73D-ED46-1701A8BCE536", 'P' },
	{ 132, R"({"positionNot": "Interior"})", "53402BE5-29D9-44A5-B6D6-4FA90938DDC9", "21AFD5A3-5024-457F-BC50-1AC8B973BA81", 1, "GuidVariant", true, "512CBDAC-06A3-A73D-ED46-1701A8BCE536", 'P' },
	{ 133, R"({"variantStateIs": "v"})", "5C3FB768-C349-49E7-B6E6-7675A26A2AEC", "7480DAA4-9E45-49BF-AE44-8AD0F57F95B2", 0, "StringVariant", true, "v", 'P' },
	{ 133, R"({"variantStateIsNot": "v"})", "5C3FB768-C349-49E7-B6E6-7675A26A2AEC", "7480DAA4-9E45-49BF-AE44-8AD0F57F95B2", 1, "StringVariant", true, "v", 'P' },
	{ 134, R"({"variantSetIs": "v"})", "29914344-AE69-41BE-983F-856EFD41AC33", "7480DAA4-9E45-49BF-AE44-8AD0F57F95B2", 0, "StringVariant", true, "v", 'P' },
	{ 134, R"({"variantSetIsNot": "v"})", "29914344-AE69-41BE-983F-856EFD41AC33", "7480DAA4-9E45-49BF-AE44-8AD0F57F95B2", 1, "StringVariant", true, "v", 'P' },
	{ 135, R"({"elementIdIs": "v"})", "B1B54D45-C951-42C9-9AF8-898F0BF212AB", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 0, "StringVariant", false, "v", 'P' },
	{ 135, R"({"elementIdIsNot": "v"})", "B1B54D45-C951-42C9-9AF8-898F0BF212AB", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 1, "StringVariant", false, "v", 'P' },
	{ 135, R"({"elementIdLessThan": "v"})", "B1B54D45-C951-42C9-9AF8-898F0BF212AB", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 2, "StringVariant", false, "v", 'P' },
	{ 135, R"({"elementIdGreaterThan": "v"})", "B1B54D45-C951-42C9-9AF8-898F0BF212AB", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 3, "StringVariant", false, "v", 'P' },
	{ 135, R"({"elementIdLessOrEqual": "v"})", "B1B54D45-C951-42C9-9AF8-898F0BF212AB", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 4, "StringVariant", false, "v", 'P' },
	{ 135, R"({"elementIdGreaterOrEqual": "v"})", "B1B54D45-C951-42C9-9AF8-898F0BF212AB", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 5, "StringVariant", false, "v", 'P' },
	{ 135, R"({"elementIdContains": "v"})", "B1B54D45-C951-42C9-9AF8-898F0BF212AB", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 6, "StringVariant", false, "v", 'P' },
	{ 135, R"({"elementIdNotContains": "v"})", "B1B54D45-C951-42C9-9AF8-898F0BF212AB", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 7, "StringVariant", false, "v", 'P' },
	{ 135, R"({"elementIdStartsWith": "v"})", "B1B54D45-C951-42C9-9AF8-898F0BF212AB", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 8, "StringVariant", false, "v", 'P' },
	{ 135, R"({"elementIdEndsWith": "v"})", "B1B54D45-C951-42C9-9AF8-898F0BF212AB", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 9, "StringVariant", false, "v", 'P' },
	{ 136, R"({"uniqueIdIs": "v"})", "B028B081-606E-4465-B530-6DC2457E1E78", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 0, "StringVariant", false, "v", 'P' },
	{ 136, R"({"uniqueIdIsNot": "v"})", "B028B081-606E-4465-B530-6DC2457E1E78", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 1, "StringVariant", false, "v", 'P' },
	{ 136, R"({"uniqueIdContains": "v"})", "B028B081-606E-4465-B530-6DC2457E1E78", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 6, "StringVariant", false, "v", 'P' },
	{ 136, R"({"uniqueIdNotContains": "v"})", "B028B081-606E-4465-B530-6DC2457E1E78", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 7, "StringVariant", false, "v", 'P' },
	{ 136, R"({"uniqueIdStartsWith": "v"})", "B028B081-606E-4465-B530-6DC2457E1E78", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 8, "StringVariant", false, "v", 'P' },
	{ 136, R"({"uniqueIdEndsWith": "v"})", "B028B081-606E-4465-B530-6DC2457E1E78", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 9, "StringVariant", false, "v", 'P' },
	{ 137, R"({"linkMainIdIs": "v"})", "1E6DD646-48B8-47AB-B4C5-727A7B42DC0C", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 0, "StringVariant", false, "v", 'P' },
	{ 137, R"({"linkMainIdIsNot": "v"})", "1E6DD646-48B8-47AB-B4C5-727A7B42DC0C", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 1, "StringVariant", false, "v", 'P' },
	{ 137, R"({"linkMainIdLessThan": "v"})", "1E6DD646-48B8-47AB-B4C5-727A7B42DC0C", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 2, "StringVariant", false, "v", 'P' },
	{ 137, R"({"linkMainIdGreaterThan": "v"})", "1E6DD646-48B8-47AB-B4C5-727A7B42DC0C", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 3, "StringVariant", false, "v", 'P' },
	{ 137, R"({"linkMainIdLessOrEqual": "v"})", "1E6DD646-48B8-47AB-B4C5-727A7B42DC0C", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 4, "StringVariant", false, "v", 'P' },
	{ 137, R"({"linkMainIdGreaterOrEqual": "v"})", "1E6DD646-48B8-47AB-B4C5-727A7B42DC0C", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 5, "StringVariant", false, "v", 'P' },
	{ 137, R"({"linkMainIdContains": "v"})", "1E6DD646-48B8-47AB-B4C5-727A7B42DC0C", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 6, "StringVariant", false, "v", 'P' },
	{ 137, R"({"linkMainIdNotContains": "v"})", "1E6DD646-48B8-47AB-B4C5-727A7B42DC0C", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 7, "StringVariant", false, "v", 'P' },
	{ 137, R"({"linkMainIdStartsWith": "v"})", "1E6DD646-48B8-47AB-B4C5-727A7B42DC0C", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 8, "StringVariant", false, "v", 'P' },
	{ 137, R"({"linkMainIdEndsWith": "v"})", "1E6DD646-48B8-47AB-B4C5-727A7B42DC0C", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 9, "StringVariant", false, "v", 'P' },
	{ 138, R"({"linkedElementIdIs": "v"})", "D6FD38B0-DCD1-4F61-AA7E-3E6FD1D81F90", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 0, "StringVariant", false, "v", 'P' },
	{ 138, R"({"linkedElementIdIsNot": "v"})", "D6FD38B0-DCD1-4F61-AA7E-3E6FD1D81F90", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 1, "StringVariant", false, "v", 'P' },
	{ 138, R"({"linkedElementIdLessThan": "v"})", "D6FD38B0-DCD1-4F61-AA7E-3E6FD1D81F90", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 2, "StringVariant", false, "v", 'P' },
	{ 138, R"({"linkedElementIdGreaterThan": "v"})", "D6FD38B0-DCD1-4F61-AA7E-3E6FD1D81F90", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 3, "StringVariant", false, "v", 'P' },
	{ 138, R"({"linkedElementIdLessOrEqual": "v"})", "D6FD38B0-DCD1-4F61-AA7E-3E6FD1D81F90", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 4, "StringVariant", false, "v", 'P' },
	{ 138, R"({"linkedElementIdGreaterOrEqual": "v"})", "D6FD38B0-DCD1-4F61-AA7E-3E6FD1D81F90", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 5, "StringVariant", false, "v", 'P' },
	{ 138, R"({"linkedElementIdContains": "v"})", "D6FD38B0-DCD1-4F61-AA7E-3E6FD1D81F90", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 6, "StringVariant", false, "v", 'P' },
	{ 138, R"({"linkedElementIdNotContains": "v"})", "D6FD38B0-DCD1-4F61-AA7E-3E6FD1D81F90", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 7, "StringVariant", false, "v", 'P' },
	{ 138, R"({"linkedElementIdStartsWith": "v"})", "D6FD38B0-DCD1-4F61-AA7E-3E6FD1D81F90", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 8, "StringVariant", false, "v", 'P' },
	{ 138, R"({"linkedElementIdEndsWith": "v"})", "D6FD38B0-DCD1-4F61-AA7E-3E6FD1D81F90", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 9, "StringVariant", false, "v", 'P' },
	{ 139, R"({"nameIs": "v"})", "7B8277EB-5891-4222-A03B-4B7F432739CC", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 0, "StringVariant", false, "v", 'P' },
	{ 139, R"({"nameIsNot": "v"})", "7B8277EB-5891-4222-A03B-4B7F432739CC", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 1, "StringVariant", false, "v", 'P' },
	{ 139, R"({"nameContains": "v"})", "7B8277EB-5891-4222-A03B-4B7F432739CC", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 6, "StringVariant", false, "v", 'P' },
	{ 139, R"({"nameNotContains": "v"})", "7B8277EB-5891-4222-A03B-4B7F432739CC", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 7, "StringVariant", false, "v", 'P' },
	{ 139, R"({"nameStartsWith": "v"})", "7B8277EB-5891-4222-A03B-4B7F432739CC", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 8, "StringVariant", false, "v", 'P' },
	{ 139, R"({"nameEndsWith": "v"})", "7B8277EB-5891-4222-A03B-4B7F432739CC", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 9, "StringVariant", false, "v", 'P' },
	{ 140, R"({"hasLinkSource": true})", "848C0C29-BD43-47D1-8B35-403F64280ADA", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 0, "GuidVariant", false, "4BD63BB7-0A82-4680-B6A7-708DC0AF0EC2", 'P' },
	{ 140, R"({"hasLinkSourceNot": true})", "848C0C29-BD43-47D1-8B35-403F64280ADA", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 1, "GuidVariant", false, "4BD63BB7-0A82-4680-B6A7-708DC0AF0EC2", 'P' },
	{ 141, R"({"missingVariant": true})", "5CC582DF-EC76-4A09-AFB9-B97FADA4F2EC", "C77496B3-B63A-4272-ABC3-0A8C530E2B45", 0, "BoolVariant", false, "true", 'P' },
	{ 142, R"({"profileStretchHeight": 0.25})", "B9FFB90F-9C1A-4BC4-8A4E-5EE02A800513", "", 0, "NumVariant", false, "0.25", 'F' },
	{ 142, R"({"profileStretchHeightNot": 0.25})", "B9FFB90F-9C1A-4BC4-8A4E-5EE02A800513", "", 1, "NumVariant", false, "0.25", 'F' },
	{ 142, R"({"profileStretchHeightLessThan": 0.25})", "B9FFB90F-9C1A-4BC4-8A4E-5EE02A800513", "", 2, "NumVariant", false, "0.25", 'F' },
	{ 142, R"({"profileStretchHeightGreaterThan": 0.25})", "B9FFB90F-9C1A-4BC4-8A4E-5EE02A800513", "", 3, "NumVariant", false, "0.25", 'F' },
	{ 142, R"({"profileStretchHeightLessOrEqual": 0.25})", "B9FFB90F-9C1A-4BC4-8A4E-5EE02A800513", "", 4, "NumVariant", false, "0.25", 'F' },
	{ 142, R"({"profileStretchHeightGreaterOrEqual": 0.25})", "B9FFB90F-9C1A-4BC4-8A4E-5EE02A800513", "", 5, "NumVariant", false, "0.25", 'F' },
	{ 143, R"({"profileStretchWidth": 0.25})", "B6FB6EFE-ED97-4F4D-814B-D9FEC39E63FC", "", 0, "NumVariant", false, "0.25", 'F' },
	{ 143, R"({"profileStretchWidthNot": 0.25})", "B6FB6EFE-ED97-4F4D-814B-D9FEC39E63FC", "", 1, "NumVariant", false, "0.25", 'F' },
	{ 143, R"({"profileStretchWidthLessThan": 0.25})", "B6FB6EFE-ED97-4F4D-814B-D9FEC39E63FC", "", 2, "NumVariant", false, "0.25", 'F' },
	{ 143, R"({"profileStretchWidthGreaterThan": 0.25})", "B6FB6EFE-ED97-4F4D-814B-D9FEC39E63FC", "", 3, "NumVariant", false, "0.25", 'F' },
	{ 143, R"({"profileStretchWidthLessOrEqual": 0.25})", "B6FB6EFE-ED97-4F4D-814B-D9FEC39E63FC", "", 4, "NumVariant", false, "0.25", 'F' },
	{ 143, R"({"profileStretchWidthGreaterOrEqual": 0.25})", "B6FB6EFE-ED97-4F4D-814B-D9FEC39E63FC", "", 5, "NumVariant", false, "0.25", 'F' },
	{ 144, R"({"profileNominalHeight": 0.25})", "F7028EBA-7D6D-4475-A9B3-61470DF7FDDD", "", 0, "NumVariant", false, "0.25", 'F' },
	{ 144, R"({"profileNominalHeightNot": 0.25})", "F7028EBA-7D6D-4475-A9B3-61470DF7FDDD", "", 1, "NumVariant", false, "0.25", 'F' },
	{ 144, R"({"profileNominalHeightLessThan": 0.25})", "F7028EBA-7D6D-4475-A9B3-61470DF7FDDD", "", 2, "NumVariant", false, "0.25", 'F' },
	{ 144, R"({"profileNominalHeightGreaterThan": 0.25})", "F7028EBA-7D6D-4475-A9B3-61470DF7FDDD", "", 3, "NumVariant", false, "0.25", 'F' },
	{ 144, R"({"profileNominalHeightLessOrEqual": 0.25})", "F7028EBA-7D6D-4475-A9B3-61470DF7FDDD", "", 4, "NumVariant", false, "0.25", 'F' },
	{ 144, R"({"profileNominalHeightGreaterOrEqual": 0.25})", "F7028EBA-7D6D-4475-A9B3-61470DF7FDDD", "", 5, "NumVariant", false, "0.25", 'F' },
	{ 145, R"({"profileTotalHeight": 0.25})", "D1A91234-F6F1-45D9-966F-407A686062FB", "", 0, "NumVariant", false, "0.25", 'F' },
	{ 145, R"({"profileTotalHeightNot": 0.25})", "D1A91234-F6F1-45D9-966F-407A686062FB", "", 1, "NumVariant", false, "0.25", 'F' },
	{ 145, R"({"profileTotalHeightLessThan": 0.25})", "D1A91234-F6F1-45D9-966F-407A686062FB", "", 2, "NumVariant", false, "0.25", 'F' },
	{ 145, R"({"profileTotalHeightGreaterThan": 0.25})", "D1A91234-F6F1-45D9-966F-407A686062FB", "", 3, "NumVariant", false, "0.25", 'F' },
	{ 145, R"({"profileTotalHeightLessOrEqual": 0.25})", "D1A91234-F6F1-45D9-966F-407A686062FB", "", 4, "NumVariant", false, "0.25", 'F' },
	{ 145, R"({"profileTotalHeightGreaterOrEqual": 0.25})", "D1A91234-F6F1-45D9-966F-407A686062FB", "", 5, "NumVariant", false, "0.25", 'F' },
	{ 146, R"({"profileTotalWidth": 0.25})", "6D5B0B90-2266-40B6-8CDE-B2638101F78D", "", 0, "NumVariant", false, "0.25", 'F' },
	{ 146, R"({"profileTotalWidthNot": 0.25})", "6D5B0B90-2266-40B6-8CDE-B2638101F78D", "", 1, "NumVariant", false, "0.25", 'F' },
	{ 146, R"({"profileTotalWidthLessThan": 0.25})", "6D5B0B90-2266-40B6-8CDE-B2638101F78D", "", 2, "NumVariant", false, "0.25", 'F' },
	{ 146, R"({"profileTotalWidthGreaterThan": 0.25})", "6D5B0B90-2266-40B6-8CDE-B2638101F78D", "", 3, "NumVariant", false, "0.25", 'F' },
	{ 146, R"({"profileTotalWidthLessOrEqual": 0.25})", "6D5B0B90-2266-40B6-8CDE-B2638101F78D", "", 4, "NumVariant", false, "0.25", 'F' },
	{ 146, R"({"profileTotalWidthGreaterOrEqual": 0.25})", "6D5B0B90-2266-40B6-8CDE-B2638101F78D", "", 5, "NumVariant", false, "0.25", 'F' },
	{ 147, R"({"profileNominalWidth": 0.25})", "98E721E3-372F-4D9E-85EC-2C763372CEBD", "", 0, "NumVariant", false, "0.25", 'F' },
	{ 147, R"({"profileNominalWidthNot": 0.25})", "98E721E3-372F-4D9E-85EC-2C763372CEBD", "", 1, "NumVariant", false, "0.25", 'F' },
	{ 147, R"({"profileNominalWidthLessThan": 0.25})", "98E721E3-372F-4D9E-85EC-2C763372CEBD", "", 2, "NumVariant", false, "0.25", 'F' },
	{ 147, R"({"profileNominalWidthGreaterThan": 0.25})", "98E721E3-372F-4D9E-85EC-2C763372CEBD", "", 3, "NumVariant", false, "0.25", 'F' },
	{ 147, R"({"profileNominalWidthLessOrEqual": 0.25})", "98E721E3-372F-4D9E-85EC-2C763372CEBD", "", 4, "NumVariant", false, "0.25", 'F' },
	{ 147, R"({"profileNominalWidthGreaterOrEqual": 0.25})", "98E721E3-372F-4D9E-85EC-2C763372CEBD", "", 5, "NumVariant", false, "0.25", 'F' },
	// 148 profileParameter: its own tests
	// 149 customPropertyBool: its own tests
	// 150 customPropertyString: its own tests
	// 151 customPropertyNumber: its own tests
	// 152 customPropertyInteger: its own tests
	{ 153, R"({"libraryPartNameIs": "v"})", "432FA53A-B71E-404B-A9D5-F1964237A3EB", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 0, "StringVariant", false, "v", 'P' },
	{ 153, R"({"libraryPartNameIsNot": "v"})", "432FA53A-B71E-404B-A9D5-F1964237A3EB", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 1, "StringVariant", false, "v", 'P' },
	{ 153, R"({"libraryPartNameContains": "v"})", "432FA53A-B71E-404B-A9D5-F1964237A3EB", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 6, "StringVariant", false, "v", 'P' },
	{ 153, R"({"libraryPartNameNotContains": "v"})", "432FA53A-B71E-404B-A9D5-F1964237A3EB", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 7, "StringVariant", false, "v", 'P' },
	{ 153, R"({"libraryPartNameStartsWith": "v"})", "432FA53A-B71E-404B-A9D5-F1964237A3EB", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 8, "StringVariant", false, "v", 'P' },
	{ 153, R"({"libraryPartNameEndsWith": "v"})", "432FA53A-B71E-404B-A9D5-F1964237A3EB", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 9, "StringVariant", false, "v", 'P' },
	{ 154, R"({"subTypeNameIs": "v"})", "ADAB9A93-9B0C-4534-888F-154637E85B2F", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 0, "StringListVariant", false, "v", 'L' },
	{ 154, R"({"subTypeNameIsNot": "v"})", "ADAB9A93-9B0C-4534-888F-154637E85B2F", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 1, "StringListVariant", false, "v", 'L' },
	{ 154, R"({"subTypeNameContains": "v"})", "ADAB9A93-9B0C-4534-888F-154637E85B2F", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 6, "StringListVariant", false, "v", 'L' },
	{ 154, R"({"subTypeNameNotContains": "v"})", "ADAB9A93-9B0C-4534-888F-154637E85B2F", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 7, "StringListVariant", false, "v", 'L' },
	{ 154, R"({"subTypeNameStartsWith": "v"})", "ADAB9A93-9B0C-4534-888F-154637E85B2F", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 8, "StringListVariant", false, "v", 'L' },
	{ 154, R"({"subTypeNameEndsWith": "v"})", "ADAB9A93-9B0C-4534-888F-154637E85B2F", "953BBE44-8DD0-4527-85D8-DC6FF12E57D3", 9, "StringListVariant", false, "v", 'L' },
	{ 155, R"({"sillHeight": 0.25})", "5348DD2B-980F-4846-BB56-82F63E29D2D3", "C42CED8B-DD12-4782-A0C5-8FF167D55DBB", 0, "NumVariant", false, "0.25", 'P' },
	{ 155, R"({"sillHeightNot": 0.25})", "5348DD2B-980F-4846-BB56-82F63E29D2D3", "C42CED8B-DD12-4782-A0C5-8FF167D55DBB", 1, "NumVariant", false, "0.25", 'P' },
	{ 155, R"({"sillHeightLessThan": 0.25})", "5348DD2B-980F-4846-BB56-82F63E29D2D3", "C42CED8B-DD12-4782-A0C5-8FF167D55DBB", 2, "NumVariant", false, "0.25", 'P' },
	{ 155, R"({"sillHeightGreaterThan": 0.25})", "5348DD2B-980F-4846-BB56-82F63E29D2D3", "C42CED8B-DD12-4782-A0C5-8FF167D55DBB", 3, "NumVariant", false, "0.25", 'P' },
	{ 155, R"({"sillHeightLessOrEqual": 0.25})", "5348DD2B-980F-4846-BB56-82F63E29D2D3", "C42CED8B-DD12-4782-A0C5-8FF167D55DBB", 4, "NumVariant", false, "0.25", 'P' },
	{ 155, R"({"sillHeightGreaterOrEqual": 0.25})", "5348DD2B-980F-4846-BB56-82F63E29D2D3", "C42CED8B-DD12-4782-A0C5-8FF167D55DBB", 5, "NumVariant", false, "0.25", 'P' },
	{ 156, R"({"lintelHeight": 0.25})", "5E3A5950-FB8D-4C6B-90CC-4A0F800E4F3F", "C42CED8B-DD12-4782-A0C5-8FF167D55DBB", 0, "NumVariant", false, "0.25", 'P' },
	{ 156, R"({"lintelHeightNot": 0.25})", "5E3A5950-FB8D-4C6B-90CC-4A0F800E4F3F", "C42CED8B-DD12-4782-A0C5-8FF167D55DBB", 1, "NumVariant", false, "0.25", 'P' },
	{ 156, R"({"lintelHeightLessThan": 0.25})", "5E3A5950-FB8D-4C6B-90CC-4A0F800E4F3F", "C42CED8B-DD12-4782-A0C5-8FF167D55DBB", 2, "NumVariant", false, "0.25", 'P' },
	{ 156, R"({"lintelHeightGreaterThan": 0.25})", "5E3A5950-FB8D-4C6B-90CC-4A0F800E4F3F", "C42CED8B-DD12-4782-A0C5-8FF167D55DBB", 3, "NumVariant", false, "0.25", 'P' },
	{ 156, R"({"lintelHeightLessOrEqual": 0.25})", "5E3A5950-FB8D-4C6B-90CC-4A0F800E4F3F", "C42CED8B-DD12-4782-A0C5-8FF167D55DBB", 4, "NumVariant", false, "0.25", 'P' },
	{ 156, R"({"lintelHeightGreaterOrEqual": 0.25})", "5E3A5950-FB8D-4C6B-90CC-4A0F800E4F3F", "C42CED8B-DD12-4782-A0C5-8FF167D55DBB", 5, "NumVariant", false, "0.25", 'P' },
	{ 157, R"({"screedThickness": 0.25})", "B10B1591-80BC-4594-8EAD-67108D3BC681", "C42CED8B-DD12-4782-A0C5-8FF167D55DBB", 0, "NumVariant", false, "0.25", 'P' },
	{ 157, R"({"screedThicknessNot": 0.25})", "B10B1591-80BC-4594-8EAD-67108D3BC681", "C42CED8B-DD12-4782-A0C5-8FF167D55DBB", 1, "NumVariant", false, "0.25", 'P' },
	{ 157, R"({"screedThicknessLessThan": 0.25})", "B10B1591-80BC-4594-8EAD-67108D3BC681", "C42CED8B-DD12-4782-A0C5-8FF167D55DBB", 2, "NumVariant", false, "0.25", 'P' },
	{ 157, R"({"screedThicknessGreaterThan": 0.25})", "B10B1591-80BC-4594-8EAD-67108D3BC681", "C42CED8B-DD12-4782-A0C5-8FF167D55DBB", 3, "NumVariant", false, "0.25", 'P' },
	{ 157, R"({"screedThicknessLessOrEqual": 0.25})", "B10B1591-80BC-4594-8EAD-67108D3BC681", "C42CED8B-DD12-4782-A0C5-8FF167D55DBB", 4, "NumVariant", false, "0.25", 'P' },
	{ 157, R"({"screedThicknessGreaterOrEqual": 0.25})", "B10B1591-80BC-4594-8EAD-67108D3BC681", "C42CED8B-DD12-4782-A0C5-8FF167D55DBB", 5, "NumVariant", false, "0.25", 'P' },
	{ 158, R"({"linkedUpperStoryAbsolute": -3})", "D7794904-7C0F-4DBF-B605-97E7ADF31398", "C42CED8B-DD12-4782-A0C5-8FF167D55DBB", 0, "IntVariant", false, "-3", 'P' },
	{ 159, R"({"linkedUpperStoryRelative": -3})", "6AE32B74-2F68-4156-8A3C-526E3B0D0E5E", "C42CED8B-DD12-4782-A0C5-8FF167D55DBB", 0, "IntVariant", false, "-3", 'P' },
	{ 160, R"({"jambThickness1": 0.25})", "8B474B84-BBD0-42CE-A257-14AA9B799BB7", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 0, "NumVariant", false, "0.25", 'P' },
	{ 160, R"({"jambThickness1Not": 0.25})", "8B474B84-BBD0-42CE-A257-14AA9B799BB7", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 1, "NumVariant", false, "0.25", 'P' },
	{ 160, R"({"jambThickness1LessThan": 0.25})", "8B474B84-BBD0-42CE-A257-14AA9B799BB7", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 2, "NumVariant", false, "0.25", 'P' },
	{ 160, R"({"jambThickness1GreaterThan": 0.25})", "8B474B84-BBD0-42CE-A257-14AA9B799BB7", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 3, "NumVariant", false, "0.25", 'P' },
	{ 160, R"({"jambThickness1LessOrEqual": 0.25})", "8B474B84-BBD0-42CE-A257-14AA9B799BB7", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 4, "NumVariant", false, "0.25", 'P' },
	{ 160, R"({"jambThickness1GreaterOrEqual": 0.25})", "8B474B84-BBD0-42CE-A257-14AA9B799BB7", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 5, "NumVariant", false, "0.25", 'P' },
	{ 161, R"({"jambThickness2": 0.25})", "97D11F04-F9EF-475D-A818-EF9597079C1D", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 0, "NumVariant", false, "0.25", 'P' },
	{ 161, R"({"jambThickness2Not": 0.25})", "97D11F04-F9EF-475D-A818-EF9597079C1D", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 1, "NumVariant", false, "0.25", 'P' },
	{ 161, R"({"jambThickness2LessThan": 0.25})", "97D11F04-F9EF-475D-A818-EF9597079C1D", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 2, "NumVariant", false, "0.25", 'P' },
	{ 161, R"({"jambThickness2GreaterThan": 0.25})", "97D11F04-F9EF-475D-A818-EF9597079C1D", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 3, "NumVariant", false, "0.25", 'P' },
	{ 161, R"({"jambThickness2LessOrEqual": 0.25})", "97D11F04-F9EF-475D-A818-EF9597079C1D", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 4, "NumVariant", false, "0.25", 'P' },
	{ 161, R"({"jambThickness2GreaterOrEqual": 0.25})", "97D11F04-F9EF-475D-A818-EF9597079C1D", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 5, "NumVariant", false, "0.25", 'P' },
	{ 162, R"({"openingEndSurface": "A"})", "BD0EB07B-0C2F-4982-8275-9B6F2EB85E12", "6D514CD0-C97B-4363-BEBD-3B0E78192001", 0, "Property::AttributeIndexValue", false, "17", 'P' },
	{ 162, R"({"openingEndSurfaceNot": "A"})", "BD0EB07B-0C2F-4982-8275-9B6F2EB85E12", "6D514CD0-C97B-4363-BEBD-3B0E78192001", 1, "Property::AttributeIndexValue", false, "17", 'P' },
	{ 163, R"({"openingExtrusionSurface": "A"})", "5FCAF13E-6CCF-4064-95FB-B0095EFE78C1", "6D514CD0-C97B-4363-BEBD-3B0E78192001", 0, "Property::AttributeIndexValue", false, "17", 'P' },
	{ 163, R"({"openingExtrusionSurfaceNot": "A"})", "5FCAF13E-6CCF-4064-95FB-B0095EFE78C1", "6D514CD0-C97B-4363-BEBD-3B0E78192001", 1, "Property::AttributeIndexValue", false, "17", 'P' },
	{ 164, R"({"curtainWallPanelOffset": 0.25})", "A18DF336-50A5-4F12-8636-5449D676ED55", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 0, "NumVariant", false, "0.25", 'P' },
	{ 164, R"({"curtainWallPanelOffsetNot": 0.25})", "A18DF336-50A5-4F12-8636-5449D676ED55", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 1, "NumVariant", false, "0.25", 'P' },
	{ 164, R"({"curtainWallPanelOffsetLessThan": 0.25})", "A18DF336-50A5-4F12-8636-5449D676ED55", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 2, "NumVariant", false, "0.25", 'P' },
	{ 164, R"({"curtainWallPanelOffsetGreaterThan": 0.25})", "A18DF336-50A5-4F12-8636-5449D676ED55", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 3, "NumVariant", false, "0.25", 'P' },
	{ 164, R"({"curtainWallPanelOffsetLessOrEqual": 0.25})", "A18DF336-50A5-4F12-8636-5449D676ED55", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 4, "NumVariant", false, "0.25", 'P' },
	{ 164, R"({"curtainWallPanelOffsetGreaterOrEqual": 0.25})", "A18DF336-50A5-4F12-8636-5449D676ED55", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 5, "NumVariant", false, "0.25", 'P' },
	{ 165, R"({"curtainWallFrameCutLine": "A"})", "9555ADAE-C62F-4D9D-B4E6-AAC60A6F5606", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 0, "Property::AttributeIndexValue", false, "15", 'P' },
	{ 165, R"({"curtainWallFrameCutLineNot": "A"})", "9555ADAE-C62F-4D9D-B4E6-AAC60A6F5606", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 1, "Property::AttributeIndexValue", false, "15", 'P' },
	{ 166, R"({"curtainWallPanelCutLine": "A"})", "5692D710-471B-4589-9270-D4498E91E74D", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 0, "Property::AttributeIndexValue", false, "15", 'P' },
	{ 166, R"({"curtainWallPanelCutLineNot": "A"})", "5692D710-471B-4589-9270-D4498E91E74D", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 1, "Property::AttributeIndexValue", false, "15", 'P' },
	{ 167, R"({"curtainWallFrameCutLinePen": 3})", "3FA0E6A3-EB0F-4339-B197-AAE3B51A1638", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 0, "IntVariant", false, "3", 'P' },
	{ 167, R"({"curtainWallFrameCutLinePenNot": 3})", "3FA0E6A3-EB0F-4339-B197-AAE3B51A1638", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 1, "IntVariant", false, "3", 'P' },
	{ 168, R"({"curtainWallPanelCutLinePen": 3})", "22EA110D-AE6C-4777-988D-C9AE77CE1CFA", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 0, "IntVariant", false, "3", 'P' },
	{ 168, R"({"curtainWallPanelCutLinePenNot": 3})", "22EA110D-AE6C-4777-988D-C9AE77CE1CFA", "50C777CB-6E83-4E01-911D-F45ECAA1A454", 1, "IntVariant", false, "3", 'P' },
	{ 169, R"({"stairRiserInclineAngle": 0.25})", "4EAD33D3-191A-43AF-8840-BCD9DB58E50A", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 0, "NumVariant", false, "0.25", 'P' },
	{ 169, R"({"stairRiserInclineAngleNot": 0.25})", "4EAD33D3-191A-43AF-8840-BCD9DB58E50A", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 1, "NumVariant", false, "0.25", 'P' },
	{ 169, R"({"stairRiserInclineAngleLessThan": 0.25})", "4EAD33D3-191A-43AF-8840-BCD9DB58E50A", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 2, "NumVariant", false, "0.25", 'P' },
	{ 169, R"({"stairRiserInclineAngleGreaterThan": 0.25})", "4EAD33D3-191A-43AF-8840-BCD9DB58E50A", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 3, "NumVariant", false, "0.25", 'P' },
	{ 169, R"({"stairRiserInclineAngleLessOrEqual": 0.25})", "4EAD33D3-191A-43AF-8840-BCD9DB58E50A", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 4, "NumVariant", false, "0.25", 'P' },
	{ 169, R"({"stairRiserInclineAngleGreaterOrEqual": 0.25})", "4EAD33D3-191A-43AF-8840-BCD9DB58E50A", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 5, "NumVariant", false, "0.25", 'P' },
	{ 170, R"({"stairMinHeadroom": 0.25})", "2F893F86-7AAE-45A2-8831-63277D8A0CE6", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 0, "NumVariant", false, "0.25", 'P' },
	{ 170, R"({"stairMinHeadroomNot": 0.25})", "2F893F86-7AAE-45A2-8831-63277D8A0CE6", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 1, "NumVariant", false, "0.25", 'P' },
	{ 170, R"({"stairMinHeadroomLessThan": 0.25})", "2F893F86-7AAE-45A2-8831-63277D8A0CE6", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 2, "NumVariant", false, "0.25", 'P' },
	{ 170, R"({"stairMinHeadroomGreaterThan": 0.25})", "2F893F86-7AAE-45A2-8831-63277D8A0CE6", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 3, "NumVariant", false, "0.25", 'P' },
	{ 170, R"({"stairMinHeadroomLessOrEqual": 0.25})", "2F893F86-7AAE-45A2-8831-63277D8A0CE6", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 4, "NumVariant", false, "0.25", 'P' },
	{ 170, R"({"stairMinHeadroomGreaterOrEqual": 0.25})", "2F893F86-7AAE-45A2-8831-63277D8A0CE6", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 5, "NumVariant", false, "0.25", 'P' },
	{ 171, R"({"stairInvalidHeight": true})", "99822D1B-DB8F-43A4-A0E7-AD151C790608", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 0, "BoolVariant", false, "true", 'P' },
	{ 172, R"({"stairDefaultWidth": 0.25})", "DBD410FF-55E3-45CD-BDF6-73903377B406", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 0, "NumVariant", false, "0.25", 'P' },
	{ 172, R"({"stairDefaultWidthNot": 0.25})", "DBD410FF-55E3-45CD-BDF6-73903377B406", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 1, "NumVariant", false, "0.25", 'P' },
	{ 172, R"({"stairDefaultWidthLessThan": 0.25})", "DBD410FF-55E3-45CD-BDF6-73903377B406", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 2, "NumVariant", false, "0.25", 'P' },
	{ 172, R"({"stairDefaultWidthGreaterThan": 0.25})", "DBD410FF-55E3-45CD-BDF6-73903377B406", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 3, "NumVariant", false, "0.25", 'P' },
	{ 172, R"({"stairDefaultWidthLessOrEqual": 0.25})", "DBD410FF-55E3-45CD-BDF6-73903377B406", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 4, "NumVariant", false, "0.25", 'P' },
	{ 172, R"({"stairDefaultWidthGreaterOrEqual": 0.25})", "DBD410FF-55E3-45CD-BDF6-73903377B406", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 5, "NumVariant", false, "0.25", 'P' },
	{ 173, R"({"stairSlope": 0.25})", "01FBABBB-5B2B-41EE-9782-E675AA3A0858", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 0, "NumVariant", false, "0.25", 'P' },
	{ 173, R"({"stairSlopeNot": 0.25})", "01FBABBB-5B2B-41EE-9782-E675AA3A0858", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 1, "NumVariant", false, "0.25", 'P' },
	{ 173, R"({"stairSlopeLessThan": 0.25})", "01FBABBB-5B2B-41EE-9782-E675AA3A0858", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 2, "NumVariant", false, "0.25", 'P' },
	{ 173, R"({"stairSlopeGreaterThan": 0.25})", "01FBABBB-5B2B-41EE-9782-E675AA3A0858", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 3, "NumVariant", false, "0.25", 'P' },
	{ 173, R"({"stairSlopeLessOrEqual": 0.25})", "01FBABBB-5B2B-41EE-9782-E675AA3A0858", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 4, "NumVariant", false, "0.25", 'P' },
	{ 173, R"({"stairSlopeGreaterOrEqual": 0.25})", "01FBABBB-5B2B-41EE-9782-E675AA3A0858", "554FDF95-B57F-427D-85F5-C00CFBF7406D", 5, "NumVariant", false, "0.25", 'P' },
	{ 174, R"({"stairMaxRiserHeight": 0.25})", "A9630A1F-96EB-4EA6-AC20-118159E87402", "9056DEE6-79CD-479E-B272-DC3AF25C784A", 0, "NumVariant", false, "0.25", 'P' },
	{ 175, R"({"stairMinRiserHeight": 0.25})", "FDEA5248-5DDE-4C40-8EA0-F426483E4C87", "9056DEE6-79CD-479E-B272-DC3AF25C784A", 0, "NumVariant", false, "0.25", 'P' },
	{ 176, R"({"stairMaxGoing": 0.25})", "C3D20956-7F11-4335-B0EE-C07C913DEA8B", "9056DEE6-79CD-479E-B272-DC3AF25C784A", 0, "NumVariant", false, "0.25", 'P' },
	{ 177, R"({"stairMinGoing": 0.25})", "E9A114C9-F1A7-461D-8D5B-6F174E34D033", "9056DEE6-79CD-479E-B272-DC3AF25C784A", 0, "NumVariant", false, "0.25", 'P' },
	{ 178, R"({"stairRiserCount": -3})", "84F5ADA8-A634-4FDE-8FEE-B1FCC01265AB", "9056DEE6-79CD-479E-B272-DC3AF25C784A", 0, "IntVariant", false, "-3", 'P' },
	{ 179, R"({"stairStepCount": -3})", "DA0BC1B5-CB21-49B6-B4BE-E558D6B8C8FD", "9056DEE6-79CD-479E-B272-DC3AF25C784A", 0, "IntVariant", false, "-3", 'P' },
	{ 180, R"({"stairStepCountPerFlight": 3})", "645C36B4-4191-4AD2-B9AB-A5AFDDDC1573", "9056DEE6-79CD-479E-B272-DC3AF25C784A", 0, "IntListVariant", false, "3", 'L' },
};

// Converts one entry of the table and walks down the parsed result: first the anchor, then the
// criterion's class, its identifier, the operator and last the value. It returns void so that
// ASSERT may be used; a failed ASSERT leaves this function only, and the loop in
// EveryRowOfTheLeafTable goes on with the next entry.
void CheckRow (const RowCase& c)
{
	// Adds row number and key to each failure reported below. Without it the message would show
	// two GUIDs or numbers but not which of the several hundred entries they belong to.
	SCOPED_TRACE (::testing::Message () << "row " << c.row << ": " << c.json);
	const Conversion result = Convert (c.json);
	// Stops here for a refused criterion, since its text is no XML and each check below would fail
	// too and bury the message of the converter.
	ASSERT_TRUE (result.ok) << result.error;
	pugi::xml_document document;
	// The document above has to live until the end of the function, as the leaf and all nodes
	// reached from it point into it.
	const pugi::xml_node leaf = LeafOf (document, result.xml);
	// A leaf of the table is no anchor: it goes with the model-element criterion, or with the
	// drawing-element one when it tests a text pen or a font.
	const pugi::xml_node root = document.child ("CriterionExpression").child ("CompositeCriterion");
	// The anchor's group and the leaf's group. A count of 1 would mean that the converter took the
	// leaf itself for an anchor, which among the leaves only element types and the two type-set
	// keys are.
	EXPECT_STREQ (root.child_value ("CriteriaCount"), "2");
	const std::string json (c.json);
	// rfind with position 0 can match only at the start, so this asks whether the key begins with
	// "textPen" or "font". That holds for rows 120 and 123. The pen of a line, row 122, begins
	// with "linePen" and so is expected with the model-element anchor like the other rows.
	const bool textOnly = json.rfind ("{\"textPen", 0) == 0 || json.rfind ("{\"font", 0) == 0;
	// The child look-up returns the first composite under the root, which is the anchor's group,
	// while LeafOf went to the last. The anchor itself is the last child of its group, after
	// operator, count and GUID.
	EXPECT_STREQ (root.child ("CompositeCriterion").last_child ().name (), textOnly ? "DrawingElementCriteiron" : "ModelElementCriterion");

	// Row 51 is the only one of this shape. It has no ConditionIO, variant or status, so it is
	// checked completely in this block and must return before the property checks.
	if (c.shape == 'R') {
		EXPECT_STREQ (leaf.name (), "RealCriterion");
		// The class GUID in front of the criterion has to fit the element's name; both are checked
		// because they are written as two separate elements.
		EXPECT_STREQ (leaf.previous_sibling ().child_value (), "52E38E9F-7E9F-44F1-A295-4873E529D52E");
		EXPECT_STREQ (leaf.child ("AttributeCriterion").child_value ("AttributeGuid"), c.prop);
		const pugi::xml_node condition = leaf.child ("RealSimpleCondition");
		// The condition type is compared as text, as are all numbers in this function. That also
		// catches a number written with a sign, a leading zero or a decimal part, which a
		// comparison after conversion would let through.
		EXPECT_STREQ (condition.child_value ("Type"), std::to_string (c.op).c_str ());
		EXPECT_STREQ (condition.child_value ("Value"), c.value);
		return;
	}
	EXPECT_STREQ (leaf.name (), "PropertyCriterion");
	// All shapes but R share this class GUID. The tests that compare whole texts for custom
	// properties and classifications expect the same one.
	EXPECT_STREQ (leaf.previous_sibling ().child_value (), "58E4905F-AD57-45F5-8D26-0100000F60BF");
	// The colons are part of the name: pugixml does no namespace handling and compares the full
	// string, so the name has to be given here exactly as the converter writes it.
	const pugi::xml_node condition = leaf.child ("VBEF::ConditionIO");
	const pugi::xml_node id = condition.child ("PropertyDefinitionUserId");
	EXPECT_STREQ (id.child_value ("Guid"), c.prop);
	// An identifier can carry a GUID, a name or both, and a flag beside each says which one
	// counts. A right GUID with the flag at false would not count as identification, so both are
	// checked.
	EXPECT_STREQ (id.child_value ("HasGuidId"), "true");
	const pugi::xml_node group = id.child ("PropertyDefinitionGroupUserId");
	// A profile parameter names its property by GUID, as checked above, but its group by a fixed
	// name. The entries of this shape have no group GUID to compare.
	if (c.shape == 'F') {
		EXPECT_STREQ (group.child_value ("HasNameId"), "true");
		EXPECT_STREQ (group.child_value ("Name"), "ProfileParameterPropertyDefinitionGroup");
	} else {
		// The group is part of the identifier and has its own GUID and flag, with the same element
		// names as the definition around it. Reading it through the group's node keeps the two
		// apart.
		EXPECT_STREQ (group.child_value ("Guid"), c.group);
		EXPECT_STREQ (group.child_value ("HasGuidId"), "true");
	}
	// The expected number says which suffix the converter took from the key. For
	// "wallThicknessLessOrEqual" it must be 4; a suffix list tried in the wrong order, or cut
	// short, would show here.
	EXPECT_STREQ (condition.child_value ("CriteriaOperatorEnum"), std::to_string (c.op).c_str ());

	// Stays a null node if the shape's path leads nowhere, and the ASSERT after the branches then
	// reports it. Each branch looks only in the place where the variant is expected, so a variant
	// in the wrong wrapping counts as missing.
	pugi::xml_node variant;
	if (c.shape == 'F')
		variant = condition.child ("ProfileParameterValue").child ("Value").child ("Variant");
	else if (c.bare) {
		// Without this a condition that held both the bare variant and a wrapped one would pass,
		// because the look-up on the next line sees only direct children.
		EXPECT_FALSE (condition.child ("Value")) << "the variant is written bare";
		variant = condition.child ("Variant");
	} else {
		// The opposite check for the wrapped form: there must be no second variant directly in the
		// condition.
		EXPECT_FALSE (condition.child ("Variant")) << "the variant is written in <Value>";
		variant = condition.child ("Value").child ("Variant");
	}
	// The checks below would only compare empty strings with the expected ones if the variant were
	// missing, so one clear failure is given instead.
	ASSERT_TRUE (variant);
	// The type has to go with the kind of value: a whole number written as a NumVariant would hold
	// the same digits as an IntVariant and could only be told apart here.
	EXPECT_STREQ (variant.attribute ("Type").value (), c.shape == 'F' ? "NumVariant" : c.variantType);
	EXPECT_STREQ (variant.child_value ("Status"), "Normal");
	// The list variants hold their value in ValueItem elements inside a ValueArray, the others in
	// one Value element.
	if (c.shape == 'L') {
		EXPECT_STREQ (variant.child ("ValueArray").child_value ("ValueItem"), c.value);
		// child_value returns the first item only, so the number of children is counted as well: a
		// criterion compares against one value, and the array around it must hold just that one.
		EXPECT_EQ (std::distance (variant.child ("ValueArray").begin (), variant.child ("ValueArray").end ()), 1);
	} else
		EXPECT_STREQ (variant.child_value ("Value"), c.value);
}

}

// Checks each listed key on its own, with no other key in the node. What happens when several keys
// meet is left to the next test and to KeyPrecedenceAndPairs.
TEST_F (GraphicOverrideCriterionTest, EveryRowOfTheLeafTable)
{
	int lastRow = 0;
	for (const RowCase& c : RowCases) {
		CheckRow (c);
		lastRow = c.row;
	}
	// The entries rise to the last row of the table, so the number left over is the highest one
	// tested. A table cut off at its end would otherwise pass, as each remaining entry is still
	// right. It does not count the entries in between.
	EXPECT_EQ (lastRow, 180);
}

// Each row against the next row of the table, their keys in the node in the opposite order: the
// earlier row decides, whatever the order of the keys.
TEST_F (GraphicOverrideCriterionTest, RowsAreTriedInTableOrder)
{
	// Points to the first entry of the row before the current one, or to nothing while the first
	// row is read.
	const RowCase* previous = nullptr;
	for (const RowCase& c : RowCases) {
		// Further keys of the same row are passed over and previous is left alone, so each row
		// takes part with its first key. For row 11, "layerNameIs" is compared with the rows next
		// to it and the other five suffixes are skipped.
		if (previous != nullptr && previous->row == c.row)
			continue;
		if (previous != nullptr) {
			const std::string earlier (previous->json);
			const std::string later (c.json);
			// Takes off the outer braces of both objects and puts the later row's key in front.
			// From {"missingAttributes": true} and {"missingLibraryPart": true} it makes
			// {"missingLibraryPart": true, "missingAttributes": true}. A converter that took the
			// first key it met in the node would pick row 6, while the table order demands row 5.
			const std::string json = "{" + later.substr (1, later.size () - 2) + ", " + earlier.substr (1, earlier.size () - 2) + "}";
			SCOPED_TRACE (json);
			const Conversion result = Convert (json);
			// Two keys in one node are no error: one of them is used and the other is passed over.
			// Although the long message says "exactly one of", this test fixes that such a node is
			// still converted.
			ASSERT_TRUE (result.ok) << result.error;
			pugi::xml_document document;
			const pugi::xml_node leaf = LeafOf (document, result.xml);
			// Reads the GUID of what the leaf tests, from the place that belongs to the shape of
			// the earlier row. If the later row had won, the path might not exist at all; the
			// look-up then gives an empty string and the comparison still fails.
			const char* tested = previous->shape == 'R' ? leaf.child ("AttributeCriterion").child_value ("AttributeGuid")
														: leaf.child ("VBEF::ConditionIO").child ("PropertyDefinitionUserId").child_value ("Guid");
			// Neighbouring rows are compared, and since each is tried before the next one, the
			// order of the whole list follows for nodes with these keys. Rows left out of the
			// table are stepped over, so 147 is compared with 153.
			EXPECT_STREQ (tested, previous->prop) << "row " << previous->row << " before row " << c.row;
		}
		// Reached only when a new row begins, after the comparison, so that the pair in the next
		// round is this row and the one that follows.
		previous = &c;
	}
}

// Compares complete documents and not single elements, so the order of elements, the attributes
// and the empty elements count too. The first expected text is written out in one piece without
// the helpers, which makes it a check on Envelope, Composite and Group as well; the later ones are
// put together from them.
TEST_F (GraphicOverrideCriterionTest, WorkedExamples)
{
	// A wall alone anchors the tree: the root is the all-of composite around its one-item group.
	EXPECT_EQ (Convert (R"({"elementType": "Wall"})").xml,
			   R"(<?xml version="1.0" encoding="UTF-8" standalone="no" ?><CriterionExpression Mv="2" Sv="2"><TextMatchType>1</TextMatchType><Size>1</Size><ClassGuid>C6EBD1BD-7702-46FF-8ED9-9CC37648A7C7</ClassGuid><CompositeCriterion Mv="2" Sv="1"><LogicalOperator>2</LogicalOperator><CriteriaCount>1</CriteriaCount><ClassGuid>C6EBD1BD-7702-46FF-8ED9-9CC37648A7C7</ClassGuid><CompositeCriterion Mv="2" Sv="1"><LogicalOperator>1</LogicalOperator><CriteriaCount>1</CriteriaCount><ClassGuid>B4B7B134-EC56-4D40-8D4C-71D7C5A2493A</ClassGuid><ElemTypeCriterion Mv="2" Sv="3"><VBEF::CritToolType Mv="1" Sv="0"><ElemRegistryRefId>1463897138</ElemRegistryRefId><ElemCreatorToolUnID><MainGuid>00000000-0000-0000-0000-000000000000</MainGuid><RevGuid>00000000-0000-0000-0000-000000000000</RevGuid></ElemCreatorToolUnID></VBEF::CritToolType><LogicalOperator>1</LogicalOperator></ElemTypeCriterion></CompositeCriterion></CompositeCriterion></CriterionExpression>)");

	// Element types inside an "or" anchor nothing.
	const std::string slabType = std::string (WallType).replace (WallType.find ("1463897138"), 10, "1128614220");
	// The model-element anchor is added because a tree that could also match by its other branch
	// is not tied to walls. The "or" itself becomes the second child of the root as a composite
	// with operator 1 and count 2, with no single-item group around it, while each of its leaves
	// does get one.
	EXPECT_EQ (Convert (R"({"or": [{"elementType": "Wall"}, {"elementType": "Slab"}]})").xml,
			   Envelope (Composite (2, 2, Group (ModelElement) + Composite (1, 2, Group (WallType) + Group (slabType)))));

	// The full text of an ordinary property criterion. An identifier by GUID has PrimaryId 0,
	// HasGuidId true and HasNameId false, with the unused name written as the short form <Name/>.
	// Element order and that short form are seen only by a text comparison like this one, since a
	// parser reads <Name/> and <Name></Name> alike.
	EXPECT_EQ (Convert (R"({"layerLocked": true})").xml,
			   ModelAnchored (
				   R"(<ClassGuid>58E4905F-AD57-45F5-8D26-0100000F60BF</ClassGuid><PropertyCriterion Mv="6" Sv="0"><VBEF::ConditionIO Mv="2" Sv="0"><PropertyDefinitionUserId Version="2"><PrimaryId>0</PrimaryId><HasGuidId>true</HasGuidId><Guid>194656B7-E624-466F-A527-50804AB99E8D</Guid><HasNameId>false</HasNameId><Name/><PropertyDefinitionGroupUserId Version="2"><PrimaryId>0</PrimaryId><HasGuidId>true</HasGuidId><Guid>517BE4C1-0FAF-4CA2-9C89-B631C2DEAFAE</Guid><HasNameId>false</HasNameId><Name/></PropertyDefinitionGroupUserId></PropertyDefinitionUserId><CriteriaOperatorEnum>0</CriteriaOperatorEnum><Value><Variant Type="BoolVariant"><Status>Normal</Status><Value>true</Value></Variant></Value></VBEF::ConditionIO></PropertyCriterion>)"));

	// An enumeration writes its integer variant bare.
	const std::string complexity = Convert (R"({"wallComplexityNot": "Slanted"})").xml;
	// Searches for the end of the criterion only. Because the Variant follows the operator with
	// nothing in between, the one search shows that operator 1 stands for the Not, that "Slanted"
	// became 3 and that no Value element goes around the variant.
	EXPECT_NE (complexity.find (R"(<CriteriaOperatorEnum>1</CriteriaOperatorEnum><Variant Type="IntVariant"><Status>Normal</Status><Value>3</Value></Variant></VBEF::ConditionIO></PropertyCriterion>)"),
			   std::string::npos)
		<< complexity;
}

// Checks how leaves are put together under the root: which anchor is added, when none is, and
// which key decides when a node holds "and", "or" and leaf keys at once. The leaves are cut out of
// the converter's own output, so only the tree around them is under test here; their content is
// checked row by row elsewhere.
TEST_F (GraphicOverrideCriterionTest, TreeShapes)
{
	struct Case {
		const char* json;
		// A std::string and not a char pointer like the input, since the expected documents are
		// built at run time from the pieces below.
		std::string xml;
	};
	// A whole document for one layer criterion, from which the leaf's text is taken two steps
	// below.
	const std::string layerA = Convert (R"({"layer": "A"})").xml;
	pugi::xml_document document;
	const pugi::xml_node layerLeaf = LeafOf (document, layerA);
	// Stops the test when the conversion gave no proper tree. The cutting below relies on finding
	// its markers: with rfind at npos, substr would throw instead of reporting a failure.
	ASSERT_TRUE (layerLeaf);
	// Takes the text from the ClassGuid in front of the leaf up to the end of its closing tag.
	// "</PropertyCriterion>" has 20 characters, so find + 20 is the position just behind it, and
	// subtracting the start gives the length substr needs. The document has one property
	// criterion, so the search from the back and the one from the front meet the same leaf. The
	// GUID must be included because Group expects the pair.
	const std::string layerCriterion =
		layerA.substr (layerA.rfind ("<ClassGuid>58E4905F"), layerA.find ("</PropertyCriterion>") + 20 - layerA.rfind ("<ClassGuid>58E4905F"));
	// The document around this leaf has the drawing-element anchor, unlike the layer's. The
	// cut-out piece does not contain the anchor, so it can be placed under either one in the
	// cases.
	const std::string textPen = Convert (R"({"textPenIs": 3})").xml;
	const std::string textPenCriterion =
		textPen.substr (textPen.rfind ("<ClassGuid>58E4905F"), textPen.find ("</PropertyCriterion>") + 20 - textPen.rfind ("<ClassGuid>58E4905F"));
	// Needs the font that SetUp adds under index 2; an unknown font would be refused and leave
	// nothing to cut.
	const std::string font = Convert (R"({"fontIs": "Arial Western"})").xml;
	const std::string fontCriterion =
		font.substr (font.rfind ("<ClassGuid>58E4905F"), font.find ("</PropertyCriterion>") + 20 - font.rfind ("<ClassGuid>58E4905F"));

	// The second and third groups of cases show what the anchor depends on: text pens and fonts
	// alone, also inside an "or", go with the drawing-element criterion, but one layer test beside
	// them is enough to change to the model-element one. A key with the value false, such as
	// "all3DTypes": false, is treated as if it were not there, so the layer decides. In {"and":
	// [1, 2], "layer": "A"} the array holds no objects, and the layer is used again.
	const Case cases[] = {
		{ R"({"all3DTypes": true})", Envelope (Composite (2, 1, Group (ModelElement))) },
		{ R"({"all2DTypes": true})", Envelope (Composite (2, 1, Group (DrawingElement))) },
		{ R"({"all3DTypes": false, "layer": "A"})", ModelAnchored (layerCriterion) },
		// Text pens and fonts alone go with the drawing-element criterion.
		{ R"({"textPenIs": 3})", Envelope (Composite (2, 2, Group (DrawingElement) + Group (textPenCriterion))) },
		{ R"({"or": [{"textPenIs": 3}, {"fontIs": "Arial Western"}]})",
		  Envelope (Composite (2, 2, Group (DrawingElement) + Composite (1, 2, Group (textPenCriterion) + Group (fontCriterion)))) },
		{ R"({"or": [{"textPenIs": 3}, {"layer": "A"}]})",
		  Envelope (Composite (2, 2, Group (ModelElement) + Composite (1, 2, Group (textPenCriterion) + Group (layerCriterion)))) },
		// An element type reached through "and" anchors: the "and" is the root itself.
		{ R"({"and": [{"layer": "A"}, {"elementType": "Wall"}]})", Envelope (Composite (2, 2, Group (layerCriterion) + Group (WallType))) },
		// "and" wins over "or" and over every leaf key; an array that is not all objects is no "and".
		{ R"({"and": [{"elementType": "Wall"}], "or": [{"layer": "A"}]})", Envelope (Composite (2, 1, Group (WallType))) },
		{ R"({"and": [{"layer": "A"}], "elementType": "Wall"})", Envelope (Composite (2, 1, Group (layerCriterion))) },
		{ R"({"and": [1, 2], "layer": "A"})", ModelAnchored (layerCriterion) },
	};
	// The structures are compared as whole texts, so a group missing, doubled or in another order
	// fails. EXPECT keeps the loop running, and the input is printed with each failure because
	// several expected documents look nearly alike.
	for (const Case& c : cases) {
		const Conversion result = Convert (c.json);
		EXPECT_TRUE (result.ok) << c.json << ": " << result.error;
		EXPECT_EQ (result.xml, c.xml) << c.json;
	}
}

// Pairs each refused input with the exact message. The messages are part of what the caller reads
// to correct a request, so they are compared in full, including the quoted value and the list of
// allowed choices.
TEST_F (GraphicOverrideCriterionTest, RefusedTrees)
{
	struct Case {
		const char* json;
		// A string object because two cases share the long text about nesting; the others are
		// converted from literals.
		std::string message;
	};
	// Used for an "or" inside an "and" and for the reverse. Only one level of joining is accepted,
	// and the message names the way out.
	const std::string nested =
		"'and'/'or' cannot be nested inside another 'and'/'or' - ArchiCAD's criteria editor does not reliably support that. "
		"Flatten into a single 'and' or 'or' of leaves instead.";
	// Some cases fix which of two possible errors is given: {"and": [{"or": []}]} is both nested
	// and empty, and the nesting is reported. In the "and" with a layer and a zone, the good first
	// leaf does not help; one bad leaf refuses the whole tree. Choices are matched exactly, so
	// "wall" and "basic" are unknown although "Wall" and "Basic" exist. For custom properties, a
	// flag such as "isAvailable": false or a value of the wrong kind such as 1.5 for an integer
	// counts as not given, which ends in the message listing the possible comparisons.
	const Case cases[] = {
		{ R"({"and": []})", "'and'/'or' must contain at least one criterion." },
		{ R"({"or": []})", "'and'/'or' must contain at least one criterion." },
		{ R"({"and": [{"or": []}]})", nested },
		{ R"({"or": [{"layer": "A"}, {"and": [{"layer": "A"}]}]})", nested },
		{ R"({"and": [{"layer": "A"}, {"elementType": "Zone"}]})", "Unknown or unsupported elementType 'Zone'." },
		{ R"({"elementType": "wall"})", "Unknown or unsupported elementType 'wall'." },
		{ R"({"elementType": "Window"})", "Unknown or unsupported elementType 'Window'." },
		{ R"({"structureType": "basic"})", "Invalid structureType 'basic'. Must be 'Basic', 'Composite', or 'ComplexProfile'." },
		{ R"({"wallReferenceLinePositionNot": "Middle"})",
		  "Invalid wallReferenceLinePosition/wallReferenceLinePositionNot 'Middle'. Must be 'Outside', 'Center', 'Inside', 'CoreOutside', 'CoreCenter', or 'CoreInside'." },
		{ R"({"slabEdgeAngle": "Tilted"})", "Invalid slabEdgeAngle/slabEdgeAngleNot 'Tilted'. Must be 'Vertical' or 'Custom'." },
		{ R"({"structuralFunction": "Bearing"})",
		  "Invalid structuralFunction/structuralFunctionNot 'Bearing'. Must be 'LoadBearing', 'NonLoadBearing', or 'Undefined'." },
		{ R"({"penReplacementNot": "All"})",
		  "Invalid penReplacement/penReplacementNot 'All'. Must be 'None', 'ForegroundOnly', 'BackgroundOnly', or 'Both'." },
		// An empty Not value is no negation: it looks up the empty name.
		{ R"({"layerNot": ""})", "Unknown layer ''." },
		{ R"({"layer": "B"})", "Unknown layer 'B'." },
		{ R"({"layerCombination": "B"})", "Unknown layer combination 'B'." },
		{ R"({"compositeStructure": "B"})", "Unknown composite structure 'B'." },
		{ R"({"complexProfileNot": "B"})", "Unknown complex profile 'B'." },
		{ R"({"wallCutLine": "B"})", "Unknown line type 'B'." },
		{ R"({"hatchFill": "B"})", "Unknown fill 'B'." },
		{ R"({"surface": "B"})", "Unknown surface 'B'." },
		{ R"({"constructionMaterial": "B"})", "Unknown construction material 'B'." },
		{ R"({"fontContains": "Comic Western"})",
		  "Unknown font 'Comic Western'. Give the name GetDetailsOfElements reports in fontName, with its script (e.g. 'Arial Western')." },
		{ R"({"profileParameter": {"equals": 1}})", "'profileParameter' requires a non-empty 'name'." },
		{ R"({"profileParameter": {"name": "", "equals": 1}})", "'profileParameter' requires a non-empty 'name'." },
		{ R"({"profileParameter": {"name": "h", "equals": "1"}})",
		  "'profileParameter' requires exactly one of: equals, notEquals, lessThan, greaterThan, lessOrEqual, greaterOrEqual." },
		{ R"({"customPropertyNumber": {"name": "N", "group": ""}})", "'customPropertyNumber' requires non-empty 'name' and 'group'." },
		{ R"({"customPropertyBool": {"name": "N"}})", "'customPropertyBool' requires non-empty 'name' and 'group'." },
		{ R"({"customPropertyBool": {"name": "N", "group": "G", "notEquals": true}})",
		  "'customPropertyBool' requires exactly one of: equals, hasDefaultValue, hasCustomValue, isAvailable, isNotAvailable, isUndefined, isNotUndefined." },
		{ R"({"customPropertyString": {"name": "N", "group": "G", "isAvailable": false}})",
		  "'customPropertyString' requires exactly one of: equals, notEquals, hasDefaultValue, hasCustomValue, isAvailable, isNotAvailable, isUndefined, isNotUndefined." },
		{ R"({"customPropertyInteger": {"name": "N", "group": "G", "equals": 1.5}})",
		  "'customPropertyInteger' requires exactly one of: equals, notEquals, lessThan, greaterThan, lessOrEqual, greaterOrEqual, hasDefaultValue, hasCustomValue, isAvailable, isNotAvailable, isUndefined, isNotUndefined." },
	};
	// Convert also checks during this loop that each refusal left the output text alone.
	for (const Case& c : cases) {
		const Conversion result = Convert (c.json);
		EXPECT_FALSE (result.ok) << c.json;
		// Compared even if the conversion succeeded; the error is then empty and the case is
		// printed twice, once for the result and once for the message.
		EXPECT_EQ (result.error, c.message) << c.json;
	}

	// Nodes with no key of the table, or keys only of the wrong kind or value.
	for (const char* json : { R"({})", R"({"and": [1, 2]})", R"({"name": "x"})", R"({"all3DTypes": false})", R"({"hasLinkSource": false})",
							  R"({"layer": 3})", R"({"floorIndex": "2"})", R"({"elementType": 1})", R"({"and": {"layer": "A"}})" }) {
		// These inputs are not reported as wrong values. A key counts only with a value of its own
		// kind, so {"layer": 3} or {"floorIndex": "2"} looks like a node with no key, as does
		// {"and": {"layer": "A"}}, where an object stands in place of the array.
		const Conversion result = Convert (json);
		EXPECT_FALSE (result.ok) << json;
		// rfind limited to position 0 returns 0 only if the message begins with the prefix, and
		// npos in all other cases; it never searches further into the text.
		EXPECT_EQ (result.error.rfind (LongMessagePrefix, 0), 0u) << json << ": " << result.error;
		// A piece from the far end of the key list, so that a message cut off on its way out would
		// be noticed without writing the whole list here.
		EXPECT_NE (result.error.find ("mepMaterialName(...6 ops...)."), std::string::npos) << result.error;
	}
}

// Nodes with more than one usable key, within one row and across rows, and numbers given in the
// other numeric kind. The rules are not the same for all rows, so each case fixes one of them.
TEST_F (GraphicOverrideCriterionTest, KeyPrecedenceAndPairs)
{
	struct Case {
		const char* json;
		// A null pointer skips the check. The case with a custom property needs that, because it
		// identifies its property by name and has no GUID to compare.
		const char* prop;		// the property the leaf tests
		// The operator as text. It tells which of the competing suffixes was taken, since all keys
		// of a row share one property GUID.
		const char* op;
		// Differs between the competing keys of a case wherever both could be used, so that the
		// value shows which one won even if the operators were mixed up.
		const char* value;		// the variant's value, or the list's one item
	};
	// Suffixes have a fixed order that does not follow the node: with LessThan 1 and Not 2 the Not
	// is taken, giving operator 1 and value 2. Pairs of attribute names and pairs of pens go
	// opposite ways: "layer" beats "layerNot", but "wallContourPenNot" beats "wallContourPen". A
	// Not key alone negates as usual. Between rows the table order holds: mepDiameter is row 23
	// and wallHeight row 44, so 0.1 is tested and the height is ignored. A false flag does not
	// block its partner, so "hasLinkSourceNot" is used beside "hasLinkSource": false.
	const Case cases[] = {
		// Both halves of a text pair: the plain key decides, not negated.
		{ R"({"layer": "A", "layerNot": "Other"})", "0F43553E-58E7-4661-8CEB-8B4E5D2ED50A", "0", "11" },
		{ R"({"layerNot": "A"})", "0F43553E-58E7-4661-8CEB-8B4E5D2ED50A", "1", "11" },
		// Both halves of a pen pair: the Not key decides.
		{ R"({"wallContourPen": 1, "wallContourPenNot": 2})", "51B1930E-12AB-4A8B-9C25-99BF0997FE4C", "1", "2" },
		// The earlier suffix wins.
		{ R"({"seaLevelAltitudeLessThan": 1, "seaLevelAltitudeNot": 2})", "C35800B4-5126-405B-964B-EF0C43B1D2C2", "1", "2" },
		{ R"({"layerNameContains": "x", "layerNameIs": "y"})", "812CD483-40FB-4E75-966F-E76C3E68B9F7", "0", "y" },
		{ R"({"nameContains": "x"})", "7B8277EB-5891-4222-A03B-4B7F432739CC", "6", "x" },
		{ R"({"elementIdLessOrEqual": "5"})", "B1B54D45-C951-42C9-9AF8-898F0BF212AB", "4", "5" },
		// The earlier row wins, whatever the order of the keys in the node.
		{ R"({"wallHeight": 3, "mepDiameter": 0.1})", "8CF9515E-3BE6-4D59-AD21-3534E75AEAA8", "0", "0.1" },
		{ R"({"sillHeight": 1, "customPropertyNumber": {"name": "N", "group": "G", "lessThan": 2}})", nullptr, "2", "2" },
		{ R"({"hasLinkSource": false, "hasLinkSourceNot": true})", "848C0C29-BD43-47D1-8B35-403F64280ADA", "1",
		  "4BD63BB7-0A82-4680-B6A7-708DC0AF0EC2" },
		// Whole reals read as integers, integers as reals.
		{ R"({"floorIndex": 2.0})", "792002ED-8D64-4DE4-877E-817D5CDF798F", "0", "2" },
		{ R"({"stairMaxGoing": 1})", "C3D20956-7F11-4335-B0EE-C07C913DEA8B", "0", "1" },
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.json);
		// The real 2.0 for a floor index must come out as "2" without a decimal part, and the
		// whole number 1 for a going as "1", so both kinds of JSON number are accepted where the
		// value fits.
		const Conversion result = Convert (c.json);
		// Ends the whole test at the first refused case, as the loop stands in the test body; the
		// trace line above tells which one it was.
		ASSERT_TRUE (result.ok) << result.error;
		pugi::xml_document document;
		// Only property criteria appear in these cases, so the condition element can be fetched at
		// once without asking for the shape.
		const pugi::xml_node condition = LeafOf (document, result.xml).child ("VBEF::ConditionIO");
		if (c.prop != nullptr) {
			EXPECT_STREQ (condition.child ("PropertyDefinitionUserId").child_value ("Guid"), c.prop);
		}
		EXPECT_STREQ (condition.child_value ("CriteriaOperatorEnum"), c.op);
		// Tries the wrapped place first and then the bare one. Unlike CheckRow this test does not
		// care which is used, since only the value matters for the question of precedence.
		pugi::xml_node variant = condition.child ("Value").child ("Variant");
		if (!variant)
			variant = condition.child ("Variant");
		// A list variant has its value one level deeper. The node converts to false when there is
		// no ValueArray, and the plain Value is read then.
		const char* value = variant.child ("ValueArray") ? variant.child ("ValueArray").child_value ("ValueItem") : variant.child_value ("Value");
		EXPECT_STREQ (value, c.value);
	}
}

// Criteria that name their property instead of carrying its GUID. The project gets two string
// properties in one group, one with fixed options and one without, because the value written for a
// test such as "isAvailable" depends on whether the property has options.
TEST_F (GraphicOverrideCriterionTest, ProfileParameterAndCustomProperties)
{
	// The GUID returned ties both definitions to the group. The criteria below give the group by
	// its name, "Fire", and the pair of names has to lead to the definitions added here.
	const API_Guid groupGuid = acstub::AddPropertyGroup ("Fire");
	API_PropertyDefinition rating;
	rating.groupGuid = groupGuid;
	rating.name = "Rating";
	// A single choice from a list of options. Together with the string value type it makes the
	// options below texts, of which one may be taken as a value.
	rating.collectionType = API_PropertySingleChoiceEnumerationCollectionType;
	rating.valueType = API_PropertyStringValueType;
	// The options are added in this order, and the first one, "EI 60", is expected again in the
	// cases below. Swapping them would change that expected value.
	for (const char* option : { "EI 60", "EI 90" }) {
		API_SingleEnumerationVariant item;
		item.keyVariant.type = API_PropertyGuidValueType;
		// The option is compared as a std::string because comparing two char pointers would
		// compare addresses, which may or may not be equal for equal literals. Each option gets a
		// key of its own, so the two can be told apart by GUID as well as by text.
		item.keyVariant.guidValue = APIGuidFromString (option == std::string ("EI 60") ? "11111111-0000-4000-8000-000000000001"
																						  : "11111111-0000-4000-8000-000000000002");
		// What the criterion must write is this display text and not the key's GUID; giving the
		// two different types makes a mix-up visible in the variant's type and value.
		item.displayVariant.type = API_PropertyStringValueType;
		item.displayVariant.uniStringValue = option;
		rating.possibleEnumValues.Push (item);
	}
	// Added only when the options are in, because the definition is handed over as it is at this
	// moment as far as this test relies on it.
	acstub::AddPropertyDefinition (rating);
	// A plain string property in the same group. It has no options, so there is nothing to take as
	// a value when only its state is tested.
	API_PropertyDefinition note;
	note.groupGuid = groupGuid;
	note.name = "Note";
	note.collectionType = API_PropertySingleCollectionType;
	note.valueType = API_PropertyStringValueType;
	acstub::AddPropertyDefinition (note);

	// The identifier for a property given by names. Here HasNameId is true and HasGuidId false,
	// and PrimaryId is 1, where the form by GUID has 0. The group inside repeats the same layout
	// with its own name. The text contains "Rating" once, which lets one case below put "Note" in
	// its place.
	const std::string byNames =
		R"(<PropertyDefinitionUserId Version="2"><PrimaryId>1</PrimaryId><HasGuidId>false</HasGuidId><Guid>00000000-0000-0000-0000-000000000000</Guid><HasNameId>true</HasNameId><Name>Rating</Name><PropertyDefinitionGroupUserId Version="2"><PrimaryId>1</PrimaryId><HasGuidId>false</HasGuidId><Guid>00000000-0000-0000-0000-000000000000</Guid><HasNameId>true</HasNameId><Name>Fire</Name></PropertyDefinitionGroupUserId></PropertyDefinitionUserId>)";
	// Builds the criterion around three varying parts: identifier, operator, value block. The
	// value block is passed with its wrapping, since some cases expect the variant bare and others
	// inside Value or ProfileParameterValue.
	auto property = [] (const std::string& header, int op, const std::string& value) {
		return R"(<ClassGuid>58E4905F-AD57-45F5-8D26-0100000F60BF</ClassGuid><PropertyCriterion Mv="6" Sv="0"><VBEF::ConditionIO Mv="2" Sv="0">)" + header +
			   "<CriteriaOperatorEnum>" + std::to_string (op) + "</CriteriaOperatorEnum>" + value + "</VBEF::ConditionIO></PropertyCriterion>";
	};
	// Takes the value as it must appear in the document, so a caller with special characters would
	// have to pass it escaped. The leading std::string is needed for the + to work, as two char
	// pointers cannot be added.
	auto variant = [] (const char* type, const char* value) {
		return std::string (R"(<Variant Type=")") + type + R"("><Status>Normal</Status><Value>)" + value + "</Value></Variant>";
	};
	struct Case {
		const char* json;
		std::string leaf;
	};
	// The states have operators of their own: 17 for hasCustomValue, 18 for isAvailable, 20 for
	// isUndefined, 21 for isNotUndefined. They compare with nothing, yet a value block is still
	// expected: "false" for a bool, "0" for an integer, and for a string the first option. The
	// type of the variant follows the key in the JSON and not the definition, so
	// customPropertyNumber writes a NumVariant though "Rating" holds texts. "hasDefaultValue":
	// false is passed over and notEquals decides. The profile parameter's name "h<1" must be
	// written as h&lt;1.
	const Case cases[] = {
		// A meta operator on a string property writes the property's first option as the value, bare.
		{ R"({"customPropertyString": {"name": "Rating", "group": "Fire", "isAvailable": true}})", property (byNames, 18, variant ("StringVariant", "EI 60")) },
		{ R"({"customPropertyString": {"name": "Rating", "group": "Fire", "hasDefaultValue": false, "notEquals": "EI 90"}})",
		  property (byNames, 1, variant ("StringVariant", "EI 90")) },
		{ R"({"customPropertyString": {"name": "Note", "group": "Fire", "isNotUndefined": true}})",
		  property (std::string (byNames).replace (byNames.find ("Rating"), 6, "Note"), 21, variant ("StringVariant", "")) },
		{ R"({"customPropertyBool": {"name": "Rating", "group": "Fire", "hasCustomValue": true}})",
		  property (byNames, 17, "<Value>" + variant ("BoolVariant", "false") + "</Value>") },
		{ R"({"customPropertyNumber": {"name": "Rating", "group": "Fire", "greaterOrEqual": 2.5}})",
		  property (byNames, 5, "<Value>" + variant ("NumVariant", "2.5") + "</Value>") },
		{ R"({"customPropertyInteger": {"name": "Rating", "group": "Fire", "isUndefined": true}})",
		  property (byNames, 20, "<Value>" + variant ("IntVariant", "0") + "</Value>") },
		{ R"({"profileParameter": {"name": "h<1", "lessOrEqual": 0.5}})",
		  property (R"(<PropertyDefinitionUserId Version="2"><PrimaryId>1</PrimaryId><HasGuidId>false</HasGuidId><Guid>00000000-0000-0000-0000-000000000000</Guid><HasNameId>true</HasNameId><Name>h&lt;1</Name><PropertyDefinitionGroupUserId Version="2"><PrimaryId>1</PrimaryId><HasGuidId>false</HasGuidId><Guid>00000000-0000-0000-0000-000000000000</Guid><HasNameId>true</HasNameId><Name>ProfileParameterPropertyDefinitionGroup</Name></PropertyDefinitionGroupUserId></PropertyDefinitionUserId>)",
					4, "<ProfileParameterValue><Value>" + variant ("NumVariant", "0.5") + "</Value></ProfileParameterValue>") },
	};
	for (const Case& c : cases) {
		const Conversion result = Convert (c.json);
		EXPECT_TRUE (result.ok) << c.json << ": " << result.error;
		// None of these criteria is an anchor, so each is expected beside the model-element
		// criterion. The comparison covers the complete document and thus also the escaped name in
		// the identifier.
		EXPECT_EQ (result.xml, ModelAnchored (c.leaf)) << c.json;
	}
}

// Two systems that share an item id, to test how a classification finds its system: by the given
// name or, with none given, by searching for the item. It also covers the case where the search
// finds more than one system, or none.
TEST_F (GraphicOverrideCriterionTest, ClassificationSystems)
{
	// With an edition, the label in the XML is expected as name and edition joined, "Uniclass -
	// 2015". The caller may give either the bare name or this whole label as
	// "classificationSystem".
	acstub::ClassificationSystemSpec first;
	first.name = "Uniclass";
	first.editionVersion = "2015";
	const API_Guid uniclass = acstub::AddClassificationSystem (first);
	// "Ss" exists in this system alone, so it can be found without naming a system.
	const API_Guid parent = acstub::AddClassificationItem (uniclass, APINULLGuid, "Ss", "Systems");
	// One level below "Ss". The search therefore has to go down into the children; if it read only
	// root items, "Ss_25" would be found just in the second system and no longer be ambiguous.
	acstub::AddClassificationItem (uniclass, parent, "Ss_25", "Walls");
	// Has no edition, and its label is then expected as just "Own", with no dash behind it.
	acstub::ClassificationSystemSpec second;
	second.name = "Own";
	const API_Guid own = acstub::AddClassificationSystem (second);
	// The same id as in the first system, but at the root. This is what makes a request for
	// "Ss_25" without a system ambiguous.
	acstub::AddClassificationItem (own, APINULLGuid, "Ss_25", "Walls");
	// The ampersand has to be escaped in the XML but compared unescaped with the item id of the
	// project; the case that uses it fails if either is done at the wrong time.
	acstub::AddClassificationItem (own, APINULLGuid, "X&Y", "Other");

	// The expected leaf for a classification. The property's name is the label of the system, the
	// group has a fixed name, and instead of a variant the value is the item id in an element of
	// its own. Operator 12 stands for the plain key and 14 for the Not. The id is inserted as it
	// is, so callers pass it already escaped.
	auto leaf = [] (const char* label, int op, const char* itemId) {
		return std::string (R"(<ClassGuid>58E4905F-AD57-45F5-8D26-0100000F60BF</ClassGuid><PropertyCriterion Mv="6" Sv="0"><VBEF::ConditionIO Mv="2" Sv="0"><PropertyDefinitionUserId Version="2"><PrimaryId>1</PrimaryId><HasGuidId>false</HasGuidId><Guid>00000000-0000-0000-0000-000000000000</Guid><HasNameId>true</HasNameId><Name>)") +
			   label +
			   R"(</Name><PropertyDefinitionGroupUserId Version="2"><PrimaryId>1</PrimaryId><HasGuidId>false</HasGuidId><Guid>00000000-0000-0000-0000-000000000000</Guid><HasNameId>true</HasNameId><Name>ClassificationSystemPropertyDefinitionGroup</Name></PropertyDefinitionGroupUserId></PropertyDefinitionUserId><CriteriaOperatorEnum>)" +
			   std::to_string (op) + "</CriteriaOperatorEnum><ClassificationValue><ClassificationItemUserID>" + itemId +
			   "</ClassificationItemUserID></ClassificationValue></VBEF::ConditionIO></PropertyCriterion>";
	};
	struct Good {
		const char* json;
		std::string leaf;
	};
	// The first two name the same system in two ways and must give the same leaf. The third needs
	// no system because only one holds "X&Y". In the last, both keys are given and the plain one
	// is used, not negated: operator 12 and item "Ss", with "X&Y" ignored.
	const Good good[] = {
		{ R"({"classification": "Ss_25", "classificationSystem": "Uniclass"})", leaf ("Uniclass - 2015", 12, "Ss_25") },
		{ R"({"classification": "Ss_25", "classificationSystem": "Uniclass - 2015"})", leaf ("Uniclass - 2015", 12, "Ss_25") },
		{ R"({"classificationNot": "X&Y"})", leaf ("Own", 14, "X&amp;Y") },
		{ R"({"classification": "Ss", "classificationNot": "X&Y"})", leaf ("Uniclass - 2015", 12, "Ss") },
	};
	for (const Good& c : good) {
		const Conversion result = Convert (c.json);
		EXPECT_TRUE (result.ok) << c.json << ": " << result.error;
		// The leaf needs the model-element anchor: a classification does not tie the tree to
		// element types.
		EXPECT_EQ (result.xml, ModelAnchored (c.leaf)) << c.json;
	}
	struct Bad {
		const char* json;
		const char* message;
	};
	// Three different failures of the same search: the item is in two systems, in none, or the
	// named system does not exist. The last is reported by the system's name even though "Ss"
	// would be found elsewhere, so a wrong system name is never passed over.
	const Bad bad[] = {
		{ R"({"classification": "Ss_25"})", "Several classification systems contain the item 'Ss_25': give 'classificationSystem'." },
		{ R"({"classification": "Zz"})", "No classification system of the project contains the item 'Zz'." },
		{ R"({"classification": "Ss", "classificationSystem": "Omniclass"})", "Unknown classification system 'Omniclass'." },
	};
	for (const Bad& c : bad) {
		const Conversion result = Convert (c.json);
		EXPECT_FALSE (result.ok) << c.json;
		// The message for two matches also tells the caller which key to add, so its wording is
		// compared in full.
		EXPECT_EQ (result.error, c.message) << c.json;
	}

	// A system whose items cannot be read holds nothing; the search then finds the other one.
	acstub::InjectFault ("ACAPI_Classification_GetClassificationSystemRootItems", APIERR_GENERAL);
	// The same request that was refused as ambiguous above. The injected failure strikes the first
	// system read, "Uniclass", so only the item in "Own" is left and the request succeeds. The
	// error of the host is not passed on to the caller.
	const Conversion oneReadable = Convert (R"({"classification": "Ss_25"})");
	EXPECT_TRUE (oneReadable.ok) << oneReadable.error;
	// The label proves which system was used; the item id is the same in both and would not show
	// it.
	EXPECT_EQ (oneReadable.xml, ModelAnchored (leaf ("Own", 12, "Ss_25")));
	// Removes the fault so that nothing added to this test below would meet it.
	acstub::ClearFaults ();
}

// Covers the two ways a value can damage the document: markup characters in a text, and numbers
// written by the rules of the user's locale. Both are checked on the document itself, since a
// parser would hide the first and report the second only as an odd value.
TEST_F (GraphicOverrideCriterionTest, TextsAreEscapedAndNumbersWrittenInTheCLocale)
{
	// Shared by all look-ups in this test. Each one reads its string before the next load, so no
	// node from an earlier load is still in use.
	pugi::xml_document document;
	// The input holds the four characters expected as entities, an apostrophe and a letter outside
	// ASCII. The quotes inside are escaped for JSON, not for C++, as the literal is raw.
	const Conversion escaped = Convert (R"({"layerNameIs": "a<b&c \"d\" 'e' >é"})");
	ASSERT_TRUE (escaped.ok) << escaped.error;
	// &, <, > and the double quote are replaced, while the apostrophe and the accented letter stay
	// as they are. An ampersand replaced after the others would spoil their entities, giving
	// &amp;lt; in place of &lt;.
	EXPECT_NE (escaped.xml.find ("<Value>a&lt;b&amp;c &quot;d&quot; 'e' &gt;é</Value>"), std::string::npos) << escaped.xml;
	// Reads the value back through the parser, which undoes the entities. The result must be the
	// very text that was put in, so nothing was lost or escaped twice.
	EXPECT_STREQ (LeafOf (document, escaped.xml).child ("VBEF::ConditionIO").child ("Value").child ("Variant").child_value ("Value"),
				  "a<b&c \"d\" 'e' >é");

	// A locale with a decimal comma and digit grouping must not reach the XML.
	struct CommaPoint : std::numpunct<char> {
		// With this facet a stream would write 0.25 as "0,25".
		char do_decimal_point () const override { return ','; }
		char do_thousands_sep () const override { return '.'; }
		// The string holds the byte 3, not the digit: groups of three digits. Together with the
		// separator above, a stream would write 100000 as "100.000", which reads as one hundred.
		std::string do_grouping () const override { return "\3"; }
	};
	// Streams created from now on anywhere in the process take the new rules, including those the
	// converter creates. The locale object owns the facet made with new and deletes it when the
	// last copy is gone. The former global locale is kept so it can be put back at the end.
	const std::locale previous = std::locale::global (std::locale (std::locale::classic (), new CommaPoint));
	struct Case {
		double      value;
		const char* text;
	};
	// 0.25 and 100000 show the decimal point and the missing grouping. 0.1 must stay "0.1",
	// although writing it with 17 digits would give 0.10000000000000001. Very large and very small
	// values change to the exponent form, 1e16 with a plus sign and two-digit exponent. 3 gets no
	// decimal part, and one third is cut to a limited number of digits.
	for (const Case& c : { Case { 0.25, "0.25" }, Case { 0.1, "0.1" }, Case { 100000, "100000" }, Case { 1e16, "1e+16" },
						   Case { -2.5, "-2.5" }, Case { 1e-20, "1e-20" }, Case { 3, "3" }, Case { 1.0 / 3.0, "0.333333333333333" } }) {
		// The double goes into the object state directly. No JSON text is written or read while
		// the comma locale is in force, so the result depends on the converter's own writing
		// alone.
		GS::ObjectState node;
		node.Add ("wallThickness", c.value);
		const Conversion result = Convert (node);
		ASSERT_TRUE (result.ok) << result.error;
		// Compared with what the element contains after parsing; digits, points and signs are not
		// changed by a parser, so this is the same as looking at the text.
		EXPECT_STREQ (LeafOf (document, result.xml).child ("VBEF::ConditionIO").child ("Value").child ("Variant").child_value ("Value"), c.text);
	}
	GS::ObjectState pen;
	// Integers take another way out than reals and are grouped by streams as well: this pen would
	// become "12.345" under the locale set above. Five digits are needed for a group to form at
	// all beyond the first.
	pen.Add ("wallContourPen", 12345);
	EXPECT_NE (Convert (pen).xml.find ("<Value>12345</Value>"), std::string::npos);
	// The global locale belongs to the process and is not touched by TearDown, so it has to be
	// restored here or the tests that follow would run with a decimal comma.
	std::locale::global (previous);
}

// XML 1.0 has no way to write certain characters, not even as an entity, so a text with one of
// them must be refused and not written. The test tries texts from the caller and labels from the
// project, then a text with characters close to the limit that are allowed.
TEST_F (GraphicOverrideCriterionTest, TextsXmlCannotCarryAreRefused)
{
	// The message names the character by its code and not by printing it, as such a character
	// would be invisible or break the message itself.
	auto refusal = [] (const char* character) {
		return std::string ("A text of the criterion holds the character ") + character + ", which XML cannot carry.";
	};
	struct Case {
		// UTF-16 units, the form that can hold a zero in the middle and, further down, half of a
		// surrogate pair. UTF-8 text has no valid form for the latter.
		std::u16string text;
		const char*    character;
	};
	// The zero is added as a single unit because a literal is read only up to its first zero when
	// a string is made from it, which would leave just "a". U+001F is the last of the control
	// characters below the space. U+FFFE is no control character but is outside XML's range as
	// well, so a check on small codes alone is not enough.
	const Case cases[] = {
		{ u"a\u0001b", "U+0001" },
		{ std::u16string (u"a") + char16_t (0) + u"b", "U+0000" },
		{ u"x\u001F", "U+001F" },
		{ u"\uFFFE", "U+FFFE" },
	};
	for (const Case& c : cases) {
		GS::ObjectState node;
		node.Add ("nameIs", GS::UniString (c.text));
		const Conversion result = Convert (node);
		EXPECT_FALSE (result.ok) << c.character;
		// The first character that cannot be carried is the one named; each text here has only
		// one, so there is no doubt which is meant.
		EXPECT_EQ (result.error, refusal (c.character));
	}

	// Names the project gives pass the same check: classification system labels with a control
	// character or an unpaired surrogate (the caller's JSON texts cannot hold one).
	struct SystemCase {
		// Becomes the system's label, which the converter writes as the property's name. The
		// caller only gives the item id and never sees this text beforehand.
		std::u16string name;
		// Different in each case because the systems stay in the project from one pass to the
		// next. With one shared id the second pass would find two systems and be refused as
		// ambiguous before the label was looked at.
		const char*    itemId;
		const char*    character;
	};
	// A surrogate is only valid as a pair, high half first. In the second case the high half is
	// followed by an ordinary "x"; in the third a low half stands at the end with no high half
	// before it. Both must be reported by the code of the half itself.
	const SystemCase systems[] = {
		{ u"Bell\u0007", "Q1", "U+0007" },
		{ std::u16string (u"High") + char16_t (0xD800) + u"x", "Q2", "U+D800" },
		{ std::u16string (u"Low") + char16_t (0xDC00), "Q3", "U+DC00" },
	};
	for (const SystemCase& c : systems) {
		acstub::ClassificationSystemSpec system;
		system.name = GS::UniString (c.name);
		// The inner call adds the system and gives the GUID under which the item is then placed at
		// the root.
		acstub::AddClassificationItem (acstub::AddClassificationSystem (system), APINULLGuid, c.itemId, "Q");
		GS::ObjectState node;
		node.Add ("classification", GS::UniString (c.itemId));
		// No "classificationSystem" is given, so the search has to find the one system with this
		// item and then build the label from its name.
		const Conversion result = Convert (node);
		EXPECT_FALSE (result.ok) << c.character;
		// The same message as for the caller's own texts, since both go through one check.
		EXPECT_EQ (result.error, refusal (c.character));
	}

	// Tab, line feed, carriage return and paired surrogates are text XML carries.
	GS::ObjectState node;
	// Tab, line feed and carriage return are the only characters below the space that XML 1.0
	// allows, so a check that refused all of them would fail here. The last character lies outside
	// the basic plane and is stored as two surrogates, which form a valid pair.
	node.Add ("nameIs", GS::UniString (u"a\tb\nc\rd \U0001F600"));
	const Conversion fine = Convert (node);
	ASSERT_TRUE (fine.ok) << fine.error;
	// The pair must come out as one character of four bytes in UTF-8, F0 9F 98 80, and not as two
	// of three bytes. The search is made in the written text because a parser turns the carriage
	// return into a line feed while reading, so the value read back would differ from the input.
	EXPECT_NE (fine.xml.find ("<Value>a\tb\nc\rd \xF0\x9F\x98\x80</Value>"), std::string::npos) << fine.xml;
	pugi::xml_document document;
	// The document still has to parse with these characters in it; the node returned is tested
	// only for being there.
	EXPECT_TRUE (LeafOf (document, fine.xml));
}

// Shows that the numbers in the XML depend on the project at the time of the call: a font added
// later gets its own index, names must match in case, and a project that cannot be read gives the
// same answer as one without the name.
TEST_F (GraphicOverrideCriterionTest, NamesAreLookedUpInTheProject)
{
	// The font index and the attribute index come from the project, not the position of the row.
	acstub::AddFont ("Courier Western");
	// The third font after the two from SetUp, so its index is 3. None of the font entries in
	// RowCases expects that number.
	GS::ObjectState font;
	font.Add ("fontNotContains", GS::UniString ("Courier Western"));
	const Conversion result = Convert (font);
	ASSERT_TRUE (result.ok) << result.error;
	// The searched piece runs from the operator, 7 for "NotContains", to the first item of the
	// list, so it shows that the operator, the list variant and the index belong to the same
	// condition.
	EXPECT_NE (result.xml.find ("<CriteriaOperatorEnum>7</CriteriaOperatorEnum><Value><Variant Type=\"IntListVariant\"><Status>Normal</Status><ValueArray><ValueItem>3</ValueItem>"),
			   std::string::npos);

	// Attribute names are compared exactly: another case is another name.
	EXPECT_EQ (Convert (R"({"surface": "a"})").error, "Unknown surface 'a'.");
	// A failed listing reads as no attributes at all.
	acstub::InjectFault ("ACAPI_Attribute_Get", APIERR_GENERAL, acstub::FaultMode::Always);
	// Surface "A" exists, with index 17, and is found in the other tests. With the attribute call
	// failing each time, the caller is told that the name is unknown; the host's error code does
	// not appear in the message.
	EXPECT_EQ (Convert (R"({"surface": "A"})").error, "Unknown surface 'A'.");
	// In the Always mode the fault does not wear off by itself, so it is taken away at once and
	// would not affect checks added after this one.
	acstub::ClearFaults ();
}
