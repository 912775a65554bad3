// The stand-in's properties: the catalogue, availability by classification and by the built-ins'
// type rule, the status of values, built-in values worked out from the geometry, writing values of
// elements, attributes and tool defaults (all or none where one call writes many), undo and
// deletion, the project file and its refusals, and the call log.
#include "ACAPI/ACAPinc.hpp"
#include "Core/ProjectState.hpp"
#include "Properties/PropertyValues.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"
#include "StandIn/Teamwork.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using nlohmann::json;
using acstub::model::GuidText;

// Guids of the seven built-in properties. The API finds a built-in by its guid, so these have to
// equal the ones in the catalogue; the first test below counts the same seven.
const API_Guid ElementIdGuid = APIGuidFromString ("9D1E3B27-4C52-4F0A-8E61-2A7B5C9D0E11");
const API_Guid RenovationGuid = APIGuidFromString ("9D1E3B27-4C52-4F0A-8E61-2A7B5C9D0E12");
const API_Guid AreaGuid = APIGuidFromString ("9D1E3B27-4C52-4F0A-8E61-2A7B5C9D0E13");
const API_Guid LengthGuid = APIGuidFromString ("9D1E3B27-4C52-4F0A-8E61-2A7B5C9D0E14");
const API_Guid ThicknessGuid = APIGuidFromString ("9D1E3B27-4C52-4F0A-8E61-2A7B5C9D0E15");
const API_Guid DensityGuid = APIGuidFromString ("9D1E3B27-4C52-4F0A-8E61-2A7B5C9D0E16");
const API_Guid PriorityGuid = APIGuidFromString ("9D1E3B27-4C52-4F0A-8E61-2A7B5C9D0E17");

// A text variant: the type tag says which member holds the value, so both have to be set together.
API_Variant Text (const char* text)
{
	API_Variant variant;
	variant.type = API_PropertyStringValueType;
	variant.uniStringValue = text;
	return variant;
}

// The value of an enumeration property is the key guid of the chosen option, not its display text.
// The variant is therefore of guid type even where the definition's value type is string.
API_Variant Key (const API_Guid& guid)
{
	API_Variant variant;
	variant.type = API_PropertyGuidValueType;
	variant.guidValue = guid;
	return variant;
}

// Wraps a variant as the value of a single-valued property. The normal status marks it as a real
// value, as opposed to the user undefined status that other tests set by hand.
API_PropertyValue Single (const API_Variant& variant)
{
	API_PropertyValue value;
	value.variantStatus = API_VariantStatusNormal;
	value.singleVariant.variant = variant;
	return value;
}

// A record to write with: the definition is named by its guid alone, and the rest of it stays
// empty. With isDefault true the write drops the element's own value instead of storing the one
// given.
API_Property Record (const API_Guid& definition, const API_PropertyValue& value, bool isDefault = false)
{
	API_Property record;
	record.definition.guid = definition;
	record.status = API_Property_HasValue;
	record.value = value;
	record.isDefault = isDefault;
	return record;
}

// Gives the target the item; where the classification store offers no builders yet, the state.
void Classify (const API_Guid& target, const API_Guid& system, const API_Guid& item, bool attribute = false)
{
	// The builder is tried first and its true ends the function. A false leads to the direct write
	// below, so a target is classified either way and the tests need no branch of their own.
	if (attribute ? acstub::ClassifyAttribute (target, item) : acstub::ClassifyElement (target, item))
		return;
	using namespace acstub::model;
	Session& session = TheSession ();
	// The project state belongs to the session and is written here without an API call, so the
	// session's mutex is held until the function returns.
	Lock lock (session.mutex);
	if (attribute)
		session.project.attributeClassifications[target] = { { system, item } };
	else
		SetElementClassifications (session.project, target, { { system, item } });
}

// Three of the four custom definitions are available to Exterior Wall and one, Supplier Code, to
// Masonry. The wall, the third wall and the slab are exterior and the building material is
// masonry, while the other wall stays unclassified, so each test finds a target for which a
// definition applies and one for which it does not.
class PropertyStandInTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		acstub::ResetProject ();
		system = acstub::AddClassificationSystem ({ {}, "Test Classification" });
		exterior = acstub::AddClassificationItem (system, APINULLGuid, "1", "Exterior Wall");
		masonry = acstub::AddClassificationItem (system, APINULLGuid, "2", "Masonry");
		if (IsNullGuid (exterior)) {	// no classification store yet: any item guid serves
			exterior = GSGuid2APIGuid (GS::Guid::Generate ());
			masonry = GSGuid2APIGuid (GS::Guid::Generate ());
		}
		group = acstub::AddPropertyGroup ("Project Data", "Read and written by scripts.");
		// The default is an empty text, which is still a value: an element without its own reads
		// as having a value, with isDefault set.
		fireRating = AddDefinition ("Fire Rating", API_PropertySingleCollectionType, API_PropertyStringValueType, Single (Text ("")));
		API_PropertyDefinition finish = Definition ("Finish Class", API_PropertySingleChoiceEnumerationCollectionType, API_PropertyStringValueType);
		// The keys are generated anew in each run, so the tests name an option by its place in
		// options: 0 is A, 1 is B, 2 is C.
		for (const char* name : { "A", "B", "C" }) {
			API_SingleEnumerationVariant option;
			option.keyVariant = Key (GSGuid2APIGuid (GS::Guid::Generate ()));
			option.displayVariant = Text (name);
			finish.possibleEnumValues.Push (option);
			options.push_back (option.keyVariant.guidValue);
		}
		// The default names option B by its key. A text "B" would not be a value of this property.
		finish.defaultValue.basicValue = Single (Key (options[1]));
		finishClass = acstub::AddPropertyDefinition (finish);
		API_PropertyDefinition computed = Definition ("Computed", API_PropertySingleCollectionType, API_PropertyRealValueType);
		computed.defaultValue.hasExpression = true;
		// The bare name Length is enough as long as one property bears it. For the wall of 5 m
		// this gives 10.
		computed.defaultValue.propertyExpressions.Push ("{Property:Length} * 2");
		expression = acstub::AddPropertyDefinition (computed);
		API_PropertyDefinition supplierCode = Definition ("Supplier Code", API_PropertySingleCollectionType, API_PropertyStringValueType);
		// Replaces the exterior item that Definition put in, so this property is for the building
		// material and not for the walls.
		supplierCode.availability = { masonry };
		supplierCode.defaultValue.basicValue = Single (Text (""));
		supplier = acstub::AddPropertyDefinition (supplierCode);

		wall = acstub::AddWall ({ 0, 0 }, { 5, 0 }, 0.3, 3.0);
		// Left unclassified on purpose: custom properties are not available here, while built-ins
		// such as the renovation status are.
		otherWall = acstub::AddWall ({ 0, 2 }, { 0, 6 }, 0.2, 3.0);
		thirdWall = acstub::AddWall ({ 1, 2 }, { 1, 6 }, 0.2, 3.0);
		// An outline of 10 by 10 with a hole of 2 by 2, which leaves 100 - 4 = 96 square metres.
		slab = acstub::AddSlab ({ { { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } }, { { 2, 2 }, { 4, 2 }, { 4, 4 }, { 2, 4 } } }, 0.25, 0.0);
		Classify (wall, system, exterior);
		Classify (thirdWall, system, exterior);
		Classify (slab, system, exterior);

		// Adding an attribute gives back its index, but classification and property calls go by
		// guid. Reading the attribute back fills the header with it.
		const API_AttributeIndex index = acstub::AddAttribute (API_BuildingMaterialID, "Test Brick");
		API_Attribute attribute {};
		attribute.header.typeID = API_BuildingMaterialID;
		attribute.header.index = index;
		EXPECT_EQ (ACAPI_Attribute_Get (&attribute), NoError);
		material = attribute.header;
		Classify (material.guid, system, masonry, true);
		// A fatal failure in SetUp keeps gtest from running the test body, so no test works on
		// null guids for these two.
		ASSERT_FALSE (IsNullGuid (fireRating));
		ASSERT_FALSE (IsNullGuid (finishClass));
	}
	void TearDown () override
	{
		// A fault that a test injected but did not use up must not hit a call of the next test.
		acstub::ClearFaults ();
		acstub::ResetStandIn ();
	}

	// A definition that is filled in but not yet added, so a test can alter it first. It belongs
	// to the fixture's group and is available to the exterior item unless the caller changes that.
	API_PropertyDefinition Definition (const char* name, API_PropertyCollectionType collection, API_VariantType type) const
	{
		API_PropertyDefinition definition;
		definition.groupGuid = group;
		definition.name = name;
		definition.collectionType = collection;
		definition.valueType = type;
		definition.measureType = API_PropertyDefaultMeasureType;
		definition.availability = { exterior };
		return definition;
	}
	// For definitions that need nothing beyond a plain default. The result is a null guid when the
	// builder refuses the definition.
	API_Guid AddDefinition (const char* name, API_PropertyCollectionType collection, API_VariantType type, const API_PropertyValue& byDefault)
	{
		API_PropertyDefinition definition = Definition (name, collection, type);
		definition.defaultValue.basicValue = byDefault;
		return acstub::AddPropertyDefinition (definition);
	}

	// Reads several properties in one call. The number of records can be smaller than the number
	// asked for, because unknown guids are left out, so a caller that indexes the result should
	// check its size first.
	static std::vector<API_Property> Values (const API_Guid& element, std::vector<API_Guid> guids)
	{
		GS::Array<API_Guid> asked;
		for (const API_Guid& guid : guids)
			asked.Push (guid);
		GS::Array<API_Property> records;
		// Not fatal, since a fatal assertion cannot leave a function that returns a value. The
		// records then come back as the call left them.
		EXPECT_EQ (ACAPI_Element_GetPropertyValuesByGuid (element, asked, records), NoError);
		return std::vector<API_Property> (records.begin (), records.end ());
	}
	// An empty record stands for a definition the call did not know. A known definition that does
	// not apply to the element does give a record, with the status not available.
	static API_Property Value (const API_Guid& element, const API_Guid& definition)
	{
		const std::vector<API_Property> records = Values (element, { definition });
		return records.empty () ? API_Property {} : records.front ();
	}
	// Reads the string member without looking at the status, so it suits text properties that the
	// element is known to have.
	static GS::UniString TextOf (const API_Guid& element, const API_Guid& definition)
	{
		return Value (element, definition).value.singleVariant.variant.uniStringValue;
	}
	// Writes one property in an undoable step titled "Set Values" and returns what the write
	// itself answered. The title matters: the undo test compares it, and a fault is injected for
	// it.
	static GSErrCode SetInStep (const API_Guid& element, const API_Property& record)
	{
		GSErrCode result = NoError;
		// The second argument is bound by reference and compared after the command has run, so it
		// already holds the body's answer. If the step were refused without running its body,
		// result would stay NoError and this expectation would fail; the fault test therefore
		// calls the command directly for that case.
		EXPECT_EQ (ACAPI_CallUndoableCommand ("Set Values", [&] { return result = ACAPI_Element_SetProperty (element, record); }), result);
		return result;
	}
	// The modification stamp of the element's header, which a write of a property has to raise.
	static UInt64 StampOf (const API_Guid& element)
	{
		API_Elem_Head header {};
		header.guid = element;
		EXPECT_EQ (ACAPI_Element_GetHeader (&header), NoError);
		return header.modiStamp;
	}

	// Filled in by SetUp; the guids have no meaning before it. The vector below holds the option
	// keys of Finish Class in the order A, B, C.
	API_Guid system, exterior, masonry, group, fireRating, finishClass, expression, supplier;
	std::vector<API_Guid> options;
	API_Guid wall, otherWall, thirdWall, slab;
	API_Attr_Head material {};
};

TEST_F (PropertyStandInTest, TheCatalogueListsBuiltInsFirstAndFindsGroupsAndDefinitionsByGuid)
{
	GS::Array<API_PropertyGroup> groups;
	ASSERT_EQ (ACAPI_Property_GetPropertyGroups (groups), NoError);
	// Three built-in groups come first, and the fixture's own group is the fourth, at index 3.
	ASSERT_EQ (groups.GetSize (), 4u);
	EXPECT_EQ (groups[0].name, GS::UniString ("General"));
	EXPECT_EQ (groups[1].groupType, API_PropertyDynamicBuiltInGroupType);
	EXPECT_EQ (groups[3].guid, group);
	EXPECT_EQ (groups[3].groupType, API_PropertyCustomGroupType);

	GS::Array<API_PropertyDefinition> definitions;
	ASSERT_EQ (ACAPI_Property_GetPropertyDefinitions (group, definitions), NoError);
	// Definitions keep the order in which they were added: Fire Rating, Finish Class, Computed,
	// Supplier Code.
	ASSERT_EQ (definitions.GetSize (), 4u);
	EXPECT_EQ (definitions[1].guid, finishClass);
	EXPECT_EQ (definitions[1].possibleEnumValues.GetSize (), 3u);
	// A null group guid asks for the definitions of every group, here seven built-ins and four
	// custom ones.
	ASSERT_EQ (ACAPI_Property_GetPropertyDefinitions (APINULLGuid, definitions), NoError);
	EXPECT_EQ (definitions.GetSize (), 7u + 4u);
	// An element's guid is no group, which is an error and not an empty list.
	EXPECT_EQ (ACAPI_Property_GetPropertyDefinitions (wall, definitions), APIERR_BADID);

	API_PropertyDefinition renovation;
	renovation.guid = RenovationGuid;
	ASSERT_EQ (ACAPI_Property_GetPropertyDefinition (renovation), NoError);
	EXPECT_EQ (renovation.collectionType, API_PropertySingleChoiceEnumerationCollectionType);
	EXPECT_FALSE (renovation.possibleEnumValues.IsEmpty ());	// the project's category values
	API_PropertyGroup unknown;
	// Groups and definitions are looked up apart: the guid of a definition does not find a group.
	unknown.guid = fireRating;
	EXPECT_EQ (ACAPI_Property_GetPropertyGroup (unknown), APIERR_BADID);

	// The builders refuse what the catalogue could not hold.
	EXPECT_TRUE (IsNullGuid (acstub::AddPropertyGroup ("Again", "", group)));
	// The group guid is freshly generated and names no group, so the builder answers with a null
	// guid.
	API_PropertyDefinition orphan = Definition ("Orphan", API_PropertySingleCollectionType, API_PropertyStringValueType);
	orphan.groupGuid = GSGuid2APIGuid (GS::Guid::Generate ());
	EXPECT_TRUE (IsNullGuid (acstub::AddPropertyDefinition (orphan)));
	API_PropertyDefinition taken = Definition ("Taken", API_PropertySingleCollectionType, API_PropertyStringValueType);
	// A guid that already belongs to a definition is refused; the existing definition is not
	// replaced.
	taken.guid = fireRating;
	EXPECT_TRUE (IsNullGuid (acstub::AddPropertyDefinition (taken)));
}

TEST_F (PropertyStandInTest, AvailabilityFollowsTheClassificationOrTheBuiltInsTypeRule)
{
	API_Element text {};
	// A text element is not classified and has neither length nor thickness, so what is available
	// to it comes from type rules alone.
	text.header.type = API_TextID;
	const API_Guid label = acstub::AddElement (text);
	API_PropertyDefinition older = Definition ("Older", API_PropertySingleCollectionType, API_PropertyStringValueType);
	older.availability = {};
	older.defaultValue.basicValue = Single (Text (""));
	const API_Guid olderGuid = acstub::AddPropertyDefinition (older);
	{
		using namespace acstub::model;
		// The braces end the lock before the API calls that follow. It is needed because the
		// element types are written straight into the project state.
		Lock lock (TheSession ().mutex);
		TheSession ().project.propertyDefinitions.Find (olderGuid)->elementTypes = { API_TextID };
	}
	// One question per row: is this definition available for this element?
	struct Case {
		const char* what;
		API_Guid    element;
		API_Guid    definition;
		bool        available;
	};
	// Custom definitions follow the classification and built-ins the element type. "Older" has no
	// classification item but lists the text type, so the unclassified text has it and the
	// classified wall does not.
	const Case cases[] = {
		{ "classified wall, custom", wall, fireRating, true },
		{ "unclassified wall, custom", otherWall, fireRating, false },
		{ "custom for another item", wall, supplier, false },
		{ "wall length", wall, LengthGuid, true },
		{ "wall area", wall, AreaGuid, false },
		{ "slab area", slab, AreaGuid, true },
		{ "slab thickness", slab, ThicknessGuid, true },
		{ "text element id", label, ElementIdGuid, true },
		{ "text renovation status", label, RenovationGuid, false },
		{ "wall renovation status", otherWall, RenovationGuid, true },
		{ "building material density on a wall", wall, DensityGuid, false },
		{ "older element types", label, olderGuid, true },
		{ "older element types, other type", wall, olderGuid, false },
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.what);
		EXPECT_EQ (ACAPI_Element_IsPropertyDefinitionAvailable (c.element, c.definition), c.available);
		// The status of the record has to agree with the direct question, so the two ways of
		// asking cannot drift apart.
		const API_Property record = Value (c.element, c.definition);
		EXPECT_EQ (record.status != API_Property_NotAvailable, c.available);
	}
	// An unknown definition is answered with false; this call has no error code to give.
	EXPECT_FALSE (ACAPI_Element_IsPropertyDefinitionAvailable (wall, GSGuid2APIGuid (GS::Guid::Generate ())));

	GS::Array<API_PropertyDefinition> forMaterial;
	ASSERT_EQ (ACAPI_Attribute_GetPropertyDefinitions (material, API_PropertyDefinitionFilter_All, forMaterial), NoError);
	std::vector<API_Guid> guids;
	for (const API_PropertyDefinition& definition : forMaterial)
		guids.push_back (definition.guid);
	// Built-ins of the building material come first, then the custom property for its
	// classification, in this very order.
	EXPECT_EQ (guids, (std::vector<API_Guid> { DensityGuid, PriorityGuid, supplier }));
	ASSERT_EQ (ACAPI_Attribute_GetPropertyDefinitions (material, API_PropertyDefinitionFilter_UserDefined, forMaterial), NoError);
	// The filter drops density and priority and leaves the supplier code.
	EXPECT_EQ (forMaterial.GetSize (), 1u);
	EXPECT_TRUE (ACAPI_Attribute_IsPropertyDefinitionVisible (material, supplier));
	EXPECT_FALSE (ACAPI_Attribute_IsPropertyDefinitionAvailable (material, fireRating));
}

TEST_F (PropertyStandInTest, RecordsComeInTheAskedOrderWithTheStatusOfEachValue)
{
	const API_Guid unknown = GSGuid2APIGuid (GS::Guid::Generate ());
	// Five guids are asked and four records come back. Because the unknown one is skipped, the
	// records after it move up: the expression, third in the question, is records[1].
	const std::vector<API_Property> records = Values (wall, { fireRating, unknown, expression, fireRating, finishClass });
	ASSERT_EQ (records.size (), 4u);	// the unknown guid is left out, the repeat kept
	EXPECT_EQ (records[0].definition.guid, fireRating);
	EXPECT_EQ (records[0].status, API_Property_HasValue);
	EXPECT_TRUE (records[0].isDefault);
	EXPECT_EQ (records[1].status, API_Property_HasValue);	// the expression worked out: the wall's length twice
	EXPECT_TRUE (records[1].isDefault);
	EXPECT_DOUBLE_EQ (records[1].value.singleVariant.variant.doubleValue, 10.0);
	EXPECT_EQ (records[2].definition.guid, fireRating);
	EXPECT_EQ (records[3].value.singleVariant.variant.guidValue, options[1]);
	EXPECT_EQ (records[3].definition.possibleEnumValues.GetSize (), 3u);	// the whole definition
	// Availability comes before evaluation: the unclassified wall has a length, but the property
	// does not apply to it.
	EXPECT_EQ (Value (otherWall, expression).status, API_Property_NotAvailable);

	// An own value takes the place of the expression's result, so 2.5 is read where 10 was worked
	// out before.
	ASSERT_EQ (SetInStep (wall, Record (expression, Single ({ API_PropertyRealValueType, 0, 2.5 }))), NoError);
	const API_Property own = Value (wall, expression);
	EXPECT_EQ (own.status, API_Property_HasValue);
	EXPECT_FALSE (own.isDefault);
	EXPECT_DOUBLE_EQ (own.value.singleVariant.variant.doubleValue, 2.5);

	GS::Array<API_Property> none;
	// An unknown element fails the whole call, whereas an unknown definition in the list is just
	// left out.
	EXPECT_EQ (ACAPI_Element_GetPropertyValuesByGuid (unknown, { fireRating }, none), APIERR_BADID);
}

// Adds a property whose default is worked out. A single-valued property takes one expression, a
// list takes one for each entry, and an enumeration also needs its options, against which the
// resulting text is matched.
API_Guid AddExpressionDefinition (const API_Guid& group, const API_Guid& item, const char* name, API_PropertyCollectionType collection,
								  API_VariantType type, API_PropertyMeasureType measure, std::vector<const char*> expressions,
								  const GS::Array<API_SingleEnumerationVariant>& choices = {})
{
	API_PropertyDefinition definition;
	definition.groupGuid = group;
	definition.name = name;
	definition.collectionType = collection;
	definition.valueType = type;
	definition.measureType = measure;
	definition.availability = { item };
	definition.possibleEnumValues = choices;
	definition.defaultValue.hasExpression = true;
	for (const char* expression : expressions)
		definition.defaultValue.propertyExpressions.Push (expression);
	return acstub::AddPropertyDefinition (definition);
}

// The API's record tells that a value was not evaluated but not why, so the reason is taken from
// the model's own record. It is an empty text when the expression worked.
std::string ExpressionFailureOf (const API_Guid& element, const API_Guid& definition)
{
	using namespace acstub::model;
	Session& session = TheSession ();
	// Held across both lookups and the evaluation, since they all read the session's project.
	Lock lock (session.mutex);
	const ElementData* data = FindElement (session.project, element);
	const std::optional<API_PropertyDefinition> found = FindPropertyDefinition (session.project, definition);
	return data != nullptr && found.has_value () ? ElementPropertyRecord (session.project, *data, *found).failure : "no such element or definition";
}

TEST_F (PropertyStandInTest, ExpressionDefaultsAreWorkedOutOverTheElementsOwnValues)
{
	// Element ID and Fire Rating are given first because the expressions below read them.
	ASSERT_TRUE (acstub::SetElementPropertyValue (wall, ElementIdGuid, Single (Text ("W-001"))));
	ASSERT_EQ (SetInStep (wall, Record (fireRating, Single (Text ("EI 60")))), NoError);
	// Two references name their group and one does not; both forms work while the name is unique.
	// A length goes into a text with its unit, so the result is "W-001 EI 60 5 m".
	const API_Guid label = AddExpressionDefinition (group, exterior, "Label", API_PropertySingleCollectionType, API_PropertyStringValueType,
													API_PropertyDefaultMeasureType,
													{ "CONCAT({Property:General/Element ID}, \" \", {Property:Project Data/Fire Rating}, \" \", {Property:Length})" });
	// By guid, through another expression property (Computed: the length twice).
	const std::string byGuid = "{Property:" + GuidText (expression) + "} + 500 mm";
	// Computed is itself an expression, so it has to be worked out first: 2 * 5 = 10, and 500 mm
	// makes it 10.5. It has no measure of its own, but the length added to it makes the sum a
	// length, which this property takes.
	const API_Guid offset = AddExpressionDefinition (group, exterior, "Offset", API_PropertySingleCollectionType, API_PropertyRealValueType,
													 API_PropertyLengthMeasureType, { byGuid.c_str () });
	// With 5 m and 0.3 m both parts hold: 5 > 4.5, and 0.3 < 0.25 is false, which NOT turns into
	// true.
	const API_Guid longWall = AddExpressionDefinition (group, exterior, "Long Wall", API_PropertySingleCollectionType, API_PropertyBooleanValueType,
													   API_PropertyDefaultMeasureType, { "AND({Property:Dimensions/Length} > 4.5, NOT({Property:Thickness} < 0.25))" });
	API_PropertyDefinition finish;
	finish.guid = finishClass;
	// The options are read back from the catalogue so that Grade shares the keys of Finish Class,
	// and the result can be compared with options.
	ASSERT_EQ (ACAPI_Property_GetPropertyDefinition (finish), NoError);
	const API_Guid grade = AddExpressionDefinition (group, exterior, "Grade", API_PropertySingleChoiceEnumerationCollectionType, API_PropertyStringValueType,
													API_PropertyDefaultMeasureType, { "IF({Property:Length} > 4.5, \"C\", \"A\")" }, finish.possibleEnumValues);
	// Each expression gives one entry of the list, in order: ROUND(5) is 5, and "W-001" has 5
	// characters.
	const API_Guid limits = AddExpressionDefinition (group, exterior, "Limits", API_PropertyListCollectionType, API_PropertyIntegerValueType,
													 API_PropertyDefaultMeasureType, { "ROUND({Property:Length})", "STRLEN({Property:General/Element ID})" });
	ASSERT_FALSE (IsNullGuid (label));
	const std::vector<API_Property> records = Values (wall, { label, offset, longWall, grade, limits });
	ASSERT_EQ (records.size (), 5u);
	// The reason is looked up just when a record fails, because gtest evaluates the message then
	// and not before.
	for (const API_Property& record : records)
		EXPECT_EQ (record.status, API_Property_HasValue) << ExpressionFailureOf (wall, record.definition.guid);
	EXPECT_EQ (records[0].value.singleVariant.variant.uniStringValue, GS::UniString ("W-001 EI 60 5 m"));
	EXPECT_DOUBLE_EQ (records[1].value.singleVariant.variant.doubleValue, 10.5);
	EXPECT_TRUE (records[2].value.singleVariant.variant.boolValue);
	// The expression gives the text "C"; the stored value is the key of the option displayed as
	// "C".
	EXPECT_EQ (records[3].value.singleVariant.variant.guidValue, options[2]);
	ASSERT_EQ (records[4].value.listVariant.variants.GetSize (), 2u);
	EXPECT_EQ (records[4].value.listVariant.variants[0].intValue, 5);
	EXPECT_EQ (records[4].value.listVariant.variants[1].intValue, 5);
	EXPECT_EQ (Value (otherWall, label).status, API_Property_NotAvailable);	// not classified for it

	// The values follow the wall.
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Stretch", [&] {
		// The mask names the end point alone, so the zeros in the rest of the element are not
		// taken over and the wall keeps its thickness.
		API_Element element {}, mask {};
		element.header.guid = wall;
		element.wall.endC = { 3, 0 };
		ACAPI_ELEMENT_MASK_SET (mask, API_WallType, endC);
		return ACAPI_Element_Change (&element, &mask, nullptr, 0, true);
	}), NoError);
	// No property was written since the stretch. With 3 m instead of 5 m the label ends in "3 m",
	// the offset is 2 * 3 + 0.5 = 6.5, and the grade falls to option A.
	EXPECT_EQ (TextOf (wall, label), GS::UniString ("W-001 EI 60 3 m"));
	EXPECT_DOUBLE_EQ (Value (wall, offset).value.singleVariant.variant.doubleValue, 6.5);
	EXPECT_FALSE (Value (wall, longWall).value.singleVariant.variant.boolValue);
	EXPECT_EQ (Value (wall, grade).value.singleVariant.variant.guidValue, options[0]);
}

TEST_F (PropertyStandInTest, AnExpressionThatCannotBeWorkedOutIsNotEvaluatedAndSaysWhereItFailed)
{
	// Shortens the rows below: a single value with one expression, in the fixture's group and for
	// the exterior item.
	const auto add = [&] (const char* name, API_VariantType type, API_PropertyMeasureType measure, const char* text) {
		return AddExpressionDefinition (group, exterior, name, API_PropertySingleCollectionType, type, measure, { text });
	};
	// First and Second refer to each other. First can be added before Second exists, so references
	// are resolved when a value is worked out and not when the definition is added.
	const API_Guid first = add ("First", API_PropertyRealValueType, API_PropertyDefaultMeasureType, "{Property:Project Data/Second} + 1");
	const API_Guid second = add ("Second", API_PropertyRealValueType, API_PropertyDefaultMeasureType, "2 * {Property:First}");
	// The reason names the expression, the property and the character. The Width row has no
	// character, because the expression works (5 m by 0.3 m is 1.5 m²) and it is the result that
	// does not fit. In a circle, the inner reason is put in parentheses, and the chain starts from
	// the property that was asked for.
	const struct {
		API_Guid    definition;
		const char* failure;
	} cases[] = {
		{ add ("Twice The Area", API_PropertyRealValueType, API_PropertyAreaMeasureType, "{Property:Dimensions/Area} * 2"),
		  "Expression \"{Property:Dimensions/Area} * 2\" of property \"Project Data/Twice The Area\" at character 1: property \"Dimensions/Area\" is not "
		  "available for this element" },
		{ add ("Width", API_PropertyRealValueType, API_PropertyLengthMeasureType, "{Property:Length} * {Property:Thickness}"),
		  "Expression \"{Property:Length} * {Property:Thickness}\" of property \"Project Data/Width\": the result is an area (1.5 m\u00B2), where the "
		  "property takes a length" },
		{ add ("Rating Length", API_PropertyRealValueType, API_PropertyDefaultMeasureType, "{Property:Fire Rating} * 2"),
		  "Expression \"{Property:Fire Rating} * 2\" of property \"Project Data/Rating Length\" at character 24: '*' takes numbers, not a text and "
		  "a number" },
		{ add ("Root", API_PropertyRealValueType, API_PropertyDefaultMeasureType, "SQRT({Property:Length})"),
		  "Expression \"SQRT({Property:Length})\" of property \"Project Data/Root\" at character 1: there is no function SQRT" },
		{ first,
		  "Expression \"{Property:Project Data/Second} + 1\" of property \"Project Data/First\" at character 1: \"Project Data/Second\" cannot be "
		  "evaluated (Expression \"2 * {Property:First}\" of property \"Project Data/Second\" at character 5: circular reference: \"Project "
		  "Data/First\" -> \"Project Data/Second\" -> \"Project Data/First\")" },
		{ second,
		  "Expression \"2 * {Property:First}\" of property \"Project Data/Second\" at character 5: \"Project Data/First\" cannot be evaluated "
		  "(Expression \"{Property:Project Data/Second} + 1\" of property \"Project Data/First\" at character 1: circular reference: \"Project "
		  "Data/Second\" -> \"Project Data/First\" -> \"Project Data/Second\")" },
	};
	for (const auto& c : cases) {
		const API_Property record = Value (wall, c.definition);
		// The wall has the property, so the status is not evaluated and not unavailable. It also
		// stays a default, since no own value was written.
		EXPECT_EQ (record.status, API_Property_NotEvaluated) << c.failure;
		EXPECT_TRUE (record.isDefault);
		EXPECT_EQ (ExpressionFailureOf (wall, c.definition), c.failure);
	}
	// A property of the same name in a second group makes the bare name ambiguous.
	const API_Guid other = acstub::AddPropertyGroup ("Other Data", "");
	// Same name, other group. From here on "Fire Rating" alone fits two properties, and an
	// expression has to name the group.
	API_PropertyDefinition twin = Definition ("Fire Rating", API_PropertySingleCollectionType, API_PropertyStringValueType);
	twin.groupGuid = other;
	twin.defaultValue.basicValue = Single (Text (""));
	ASSERT_FALSE (IsNullGuid (acstub::AddPropertyDefinition (twin)));
	// The reference starts at character 7, after the six characters of "UPPER(", and that is the
	// place the reason gives.
	const API_Guid bare = add ("Rating Text", API_PropertyStringValueType, API_PropertyDefaultMeasureType, "UPPER({Property:Fire Rating})");
	EXPECT_EQ (Value (wall, bare).status, API_Property_NotEvaluated);
	EXPECT_EQ (ExpressionFailureOf (wall, bare), "Expression \"UPPER({Property:Fire Rating})\" of property \"Project Data/Rating Text\" at character 7: "
											   "2 properties are named \"Fire Rating\"; name the group too, as {Property:Group/Fire Rating}");
}

TEST_F (PropertyStandInTest, AttributesAndToolDefaultsWorkOutExpressionsOverTheirOwnValues)
{
	// Made for the masonry item, so the building material has it; the expression reads a property
	// of the attribute and not of an element.
	const API_Guid heavy = AddExpressionDefinition (group, masonry, "Heavy", API_PropertySingleCollectionType, API_PropertyBooleanValueType,
													API_PropertyDefaultMeasureType, { "{Property:Building Material/Density} > 1000" });
	API_Attribute attribute {};
	attribute.header = material;
	ASSERT_EQ (ACAPI_Attribute_Get (&attribute), NoError);
	API_Property held;
	ASSERT_EQ (ACAPI_Attribute_GetPropertyValue (material, heavy, held), NoError);
	ASSERT_EQ (held.status, API_Property_HasValue);
	// Compared with the density the attribute really has, so the test does not depend on the value
	// the builder gave it.
	EXPECT_EQ (held.value.singleVariant.variant.boolValue, attribute.buildingMaterial.density > 1000);

	const API_ElemType wallType (API_WallID);
	// When the builder answers false, the API call classifies the tool default instead. Without
	// the classification the custom properties below would not be available for it.
	if (!acstub::ClassifyToolDefault (wallType, exterior)) {
		ASSERT_EQ (ACAPI_Element_AddClassificationItemDefault (wallType, exterior), NoError);
	}
	API_Property record;
	ASSERT_EQ (ACAPI_Element_GetPropertyValueOfDefaultElem (wallType, expression, record), NoError);
	EXPECT_EQ (record.status, API_Property_NotEvaluated);	// a length is measured on an element
	// Thickness, unlike length, is a setting of the tool itself, so an expression over it can be
	// worked out without a placed wall.
	const API_Guid thick = AddExpressionDefinition (group, exterior, "Thick", API_PropertySingleCollectionType, API_PropertyRealValueType,
													API_PropertyLengthMeasureType, { "{Property:Thickness} * 2" });
	ASSERT_EQ (ACAPI_Element_GetPropertyValueOfDefaultElem (wallType, thick, record), NoError);
	ASSERT_EQ (record.status, API_Property_HasValue);
	EXPECT_DOUBLE_EQ (record.value.singleVariant.variant.doubleValue, 2.0 * acstub::GetToolDefault (wallType).wall.thickness);
}

TEST_F (PropertyStandInTest, BuiltInValuesAreWorkedOutFromTheModel)
{
	// The chord from 0 to 2 under an arc angle of pi is the diameter, so the radius is 1 and the
	// arc is pi long. A length taken from the end points would give 2.
	const API_Guid curved = acstub::AddWall ({ 0, 0 }, { 2, 0 }, 0.3, 3.0, 0, M_PI);	// a half circle of radius 1
	// Runs from (0, 0) to (3, 4), which is 5 long.
	const API_Guid beam = acstub::AddBeam ({ 0, 0 }, { 3, 4 }, 0.2, 0.4, 2.5);
	struct Case {
		const char* what;
		API_Guid    element;
		API_Guid    definition;
		double      expected;
	};
	const Case cases[] = {
		{ "wall length", wall, LengthGuid, 5.0 },
		{ "curved wall length", curved, LengthGuid, M_PI },
		{ "beam length", beam, LengthGuid, 5.0 },
		{ "wall thickness", wall, ThicknessGuid, 0.3 },
		{ "slab thickness", slab, ThicknessGuid, 0.25 },
		{ "slab area less its hole", slab, AreaGuid, 96.0 },
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.what);
		const API_Property record = Value (c.element, c.definition);
		EXPECT_EQ (record.status, API_Property_HasValue);
		// A small tolerance, because the results come from floating-point geometry.
		EXPECT_NEAR (record.value.singleVariant.variant.doubleValue, c.expected, 1e-9);
	}

	// Element ID is the info string, Renovation Status the category value, both written through the model.
	const API_Property renovation = Value (wall, RenovationGuid);
	const auto& statuses = renovation.definition.possibleEnumValues;
	// Two options are needed so that there is another one to change to.
	ASSERT_GE (statuses.GetSize (), 2u);
	const API_Guid current = renovation.value.singleVariant.variant.guidValue;
	EXPECT_TRUE (std::any_of (statuses.begin (), statuses.end (), [&] (const API_SingleEnumerationVariant& option) { return option.keyVariant.guidValue == current; }));
	// Takes the first option unless that is the current one, then the second. The write below is
	// therefore a real change, whichever status the wall started with.
	const API_Guid demolished = statuses[current == statuses[0].keyVariant.guidValue ? 1 : 0].keyVariant.guidValue;
	ASSERT_EQ (SetInStep (wall, Record (RenovationGuid, Single (Key (demolished)))), NoError);
	EXPECT_EQ (Value (wall, RenovationGuid).value.singleVariant.variant.guidValue, demolished);
	ASSERT_EQ (SetInStep (wall, Record (ElementIdGuid, Single (Text ("W-777")))), NoError);
	EXPECT_EQ (TextOf (wall, ElementIdGuid), GS::UniString ("W-777"));
	EXPECT_NE (acstub::SaveProjectText ().find ("\"W-777\""), std::string::npos);	// the element's own info string
	GS::Array<API_ElemCategory> categories;
	ASSERT_EQ (ACAPI_Category_GetElementCategories (&categories), NoError);
	// The same value is read through the category API as well: the property is another way to the
	// category value and not a copy that could differ from it.
	for (const API_ElemCategory& category : categories)
		if (category.categoryID == API_ElemCategory_RenovationStatus) {
			API_ElemCategoryValue held {};
			ASSERT_EQ (ACAPI_Category_GetCategoryValue (wall, category, &held), NoError);
			EXPECT_EQ (held.guid, demolished);
		}
}

TEST_F (PropertyStandInTest, SettingAValueIsAStepThatUndoAndRedoTakeBackAndForth)
{
	const API_Property eiSixty = Record (fireRating, Single (Text ("EI 60")));
	// A write to an element outside an undoable command is refused and leaves it as it was.
	EXPECT_EQ (ACAPI_Element_SetProperty (wall, eiSixty), APIERR_NEEDSUNDOSCOPE);
	const UInt64 stampBefore = StampOf (wall);
	ASSERT_EQ (SetInStep (wall, eiSixty), NoError);
	EXPECT_EQ (TextOf (wall, fireRating), GS::UniString ("EI 60"));
	// The write counts as a change of the element, so code that watches stamps will notice it.
	EXPECT_GT (StampOf (wall), stampBefore);

	std::string title;
	// One undo removes the own value altogether, so the property reads as a default again and not
	// as an empty own text.
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (title, "Set Values");
	EXPECT_TRUE (Value (wall, fireRating).isDefault);
	ASSERT_EQ (acstub::RedoLastStep (title), NoError);
	EXPECT_EQ (TextOf (wall, fireRating), GS::UniString ("EI 60"));

	// Back to the default: the own value goes.
	ASSERT_EQ (SetInStep (wall, Record (fireRating, {}, true)), NoError);
	EXPECT_TRUE (Value (wall, fireRating).isDefault);
	// With the one own value gone, the file leaves out the whole key instead of writing an empty
	// list.
	EXPECT_EQ (acstub::SaveProjectText ().find ("\"propertyValues\""), std::string::npos);
}

TEST_F (PropertyStandInTest, RefusedWritesChangeNothing)
{
	// Gives the wall a value that a refused write could damage.
	ASSERT_EQ (SetInStep (wall, Record (fireRating, Single (Text ("EI 30")))), NoError);
	const API_Guid locked = acstub::AddWall ({ 0, 8 }, { 3, 8 }, 0.2, 3.0);
	// Classified before it is locked, so the later refusal comes from the lock and not from
	// availability.
	Classify (locked, system, exterior);
	ASSERT_TRUE (acstub::SetElementLocked (locked, true));
	API_PropertyValue integer = Single ({ API_PropertyIntegerValueType, 3 });
	struct Case {
		const char* what;
		API_Guid    element;
		API_Property record;
		GSErrCode   expected;
	};
	// The first row passes a definition's guid as the element, which is a valid guid but names no
	// element. The writes to the wall fail on the definition or the value, since the wall itself
	// would accept a fitting one.
	const Case cases[] = {
		{ "no such element", fireRating, Record (fireRating, Single (Text ("x"))), APIERR_BADID },
		{ "no such definition", wall, Record (GSGuid2APIGuid (GS::Guid::Generate ()), Single (Text ("x"))), APIERR_BADID },
		{ "a read-only built-in", wall, Record (LengthGuid, Single ({ API_PropertyRealValueType, 0, 2.0 })), APIERR_BADPARS },
		{ "not available for the element", otherWall, Record (fireRating, Single (Text ("x"))), APIERR_BADPARS },
		{ "a value of another type", wall, Record (fireRating, integer), APIERR_BADPARS },
		{ "an option not among the options", wall, Record (finishClass, Single (Key (GSGuid2APIGuid (GS::Guid::Generate ())))), APIERR_BADPARS },
		{ "a locked element", locked, Record (fireRating, Single (Text ("x"))), APIERR_NOACCESSRIGHT },
	};
	// The saved text of the whole project is the measure, so a change anywhere would show, not
	// just in the property under test.
	const std::string before = acstub::SaveProjectText ();
	for (const Case& c : cases) {
		SCOPED_TRACE (c.what);
		EXPECT_EQ (SetInStep (c.element, c.record), c.expected);
		EXPECT_EQ (acstub::SaveProjectText (), before);
	}
	// One refusal fails the whole modification: the wall keeps its value.
	API_Property rated = Record (fireRating, Single (Text ("EI 90")));
	EXPECT_EQ (ACAPI_CallUndoableCommand ("Modify", [&] { return ACAPI_Property_ModifyPropertyValue (rated, { wall, otherWall }); }), APIERR_BADPARS);
	EXPECT_EQ (TextOf (wall, fireRating), GS::UniString ("EI 30"));
	// The wall is listed twice, which is accepted and does no more than writing it once.
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Modify", [&] { return ACAPI_Property_ModifyPropertyValue (rated, { wall, thirdWall, wall }); }), NoError);
	EXPECT_EQ (TextOf (wall, fireRating), GS::UniString ("EI 90"));
	EXPECT_EQ (TextOf (thirdWall, fireRating), GS::UniString ("EI 90"));
}

TEST_F (PropertyStandInTest, ADeletedElementTakesItsValuesAlongAndUndoBringsThemBack)
{
	ASSERT_EQ (SetInStep (wall, Record (fireRating, Single (Text ("EI 60")))), NoError);
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Delete", [&] { return ACAPI_Element_Delete ({ wall }); }), NoError);
	// The values go with the element, so none stays in the file under a guid that no longer
	// exists.
	EXPECT_EQ (acstub::SaveProjectText ().find ("\"propertyValues\""), std::string::npos);
	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	// Undo of the deletion restores the own value along with the wall, with no separate step for
	// it.
	EXPECT_EQ (TextOf (wall, fireRating), GS::UniString ("EI 60"));
}

TEST_F (PropertyStandInTest, AttributeValuesAreWrittenAllOrNone)
{
	API_Attribute before {};
	before.header = material;
	ASSERT_EQ (ACAPI_Attribute_Get (&before), NoError);
	GS::Array<API_Property> read;
	// The rules are those of elements: the records keep the asked order, the unknown guid is left
	// out, and a property that does not apply comes back as not available.
	ASSERT_EQ (ACAPI_Attribute_GetPropertyValuesByGuid (material, { DensityGuid, fireRating, PriorityGuid, GSGuid2APIGuid (GS::Guid::Generate ()) }, read),
			   NoError);
	ASSERT_EQ (read.GetSize (), 3u);
	EXPECT_DOUBLE_EQ (read[0].value.singleVariant.variant.doubleValue, before.buildingMaterial.density);
	EXPECT_EQ (read[1].status, API_Property_NotAvailable);
	// The attribute stores twice the priority that the property shows, so reading halves it and
	// writing doubles it: 321 is stored as 642.
	EXPECT_EQ (read[2].value.singleVariant.variant.intValue, before.buildingMaterial.connPriority / 2);

	const API_Property density = Record (DensityGuid, Single ({ API_PropertyRealValueType, 0, 1800.0 }));
	const API_Property priority = Record (PriorityGuid, Single ({ API_PropertyIntegerValueType, 321 }));
	const API_Property code = Record (supplier, Single (Text ("BRK-01")));
	// A priority of 1000 is refused. It stands last in the list below, after two good values, so
	// the test shows that those are not kept.
	const API_Property tooHigh = Record (PriorityGuid, Single ({ API_PropertyIntegerValueType, 1000 }));
	// Writes a list of properties to the material in one undoable step and gives back the step's
	// code.
	const auto setInStep = [&] (const GS::Array<API_Property>& properties) {
		return ACAPI_CallUndoableCommand ("Set", [&] { return ACAPI_Attribute_SetProperties (material, properties); });
	};
	EXPECT_EQ (ACAPI_Attribute_SetProperties (material, { density }), APIERR_NEEDSUNDOSCOPE);	// the values are undoable
	EXPECT_EQ (setInStep ({ density, code, tooHigh }), APIERR_BADPARS);
	API_Attribute after {};
	after.header = material;
	ASSERT_EQ (ACAPI_Attribute_Get (&after), NoError);
	// Density lies in the attribute record and the supplier code in the property values. Neither
	// may have moved, so both are checked.
	EXPECT_DOUBLE_EQ (after.buildingMaterial.density, before.buildingMaterial.density);
	API_Property held;
	ASSERT_EQ (ACAPI_Attribute_GetPropertyValue (material, supplier, held), NoError);
	EXPECT_TRUE (held.isDefault);

	ASSERT_EQ (setInStep ({ density, code, priority }), NoError);
	ASSERT_EQ (ACAPI_Attribute_Get (&after), NoError);
	EXPECT_DOUBLE_EQ (after.buildingMaterial.density, 1800.0);
	EXPECT_EQ (after.buildingMaterial.connPriority, 642);	// the stored form of 321
	ASSERT_EQ (ACAPI_Attribute_GetPropertyValue (material, supplier, held), NoError);
	EXPECT_EQ (held.value.singleVariant.variant.uniStringValue, GS::UniString ("BRK-01"));
	// Fire Rating is for the exterior item, and the material is masonry.
	EXPECT_EQ (setInStep ({ Record (fireRating, Single (Text ("x"))) }), APIERR_BADPARS);
	EXPECT_TRUE (ACAPI_Attribute_IsPropertyDefinitionValueEditable (material, DensityGuid));

	// Index and type still fit the material, but the guid names nothing. The guid decides, and the
	// call does not fall back on the index.
	API_Attr_Head nowhere = material;
	nowhere.guid = GSGuid2APIGuid (GS::Guid::Generate ());
	EXPECT_EQ (ACAPI_Attribute_GetPropertyValue (nowhere, supplier, held), APIERR_BADID);
	// Here the same unknown guid stands for a definition, which is refused with the same code.
	EXPECT_EQ (ACAPI_Attribute_GetPropertyValue (material, nowhere.guid, held), APIERR_BADID);
}

TEST_F (PropertyStandInTest, UndoAndRedoTakeAttributeValuesBackAndForth)
{
	// Turns on the checks of the model, whose failures are gathered and asked for at the end of
	// the test.
	acstub::SetModelChecks (true);
	API_Attribute before {};
	before.header = material;
	ASSERT_EQ (ACAPI_Attribute_Get (&before), NoError);
	// Reads the attribute anew each time, so no earlier copy can hide a change.
	const auto densityNow = [&] {
		API_Attribute now {};
		now.header = material;
		EXPECT_EQ (ACAPI_Attribute_Get (&now), NoError);
		return now.buildingMaterial.density;
	};
	const auto supplierNow = [&] {
		API_Property held;
		EXPECT_EQ (ACAPI_Attribute_GetPropertyValue (material, supplier, held), NoError);
		// The default is an empty text, so a marker is needed to tell "no own value" from an own
		// value that is empty.
		return held.isDefault ? GS::UniString ("(default)") : held.value.singleVariant.variant.uniStringValue;
	};
	const auto set = [&] (const GS::Array<API_Property>& properties) {
		return ACAPI_CallUndoableCommand ("Set", [&] { return ACAPI_Attribute_SetProperties (material, properties); });
	};
	// The first step writes density and supplier code together, the second density alone. One undo
	// therefore gives 1800 with the code still there, and the second takes both back.
	ASSERT_EQ (set ({ Record (DensityGuid, Single ({ API_PropertyRealValueType, 0, 1800.0 })), Record (supplier, Single (Text ("BRK-01"))) }), NoError);
	ASSERT_EQ (set ({ Record (DensityGuid, Single ({ API_PropertyRealValueType, 0, 1900.0 })) }), NoError);

	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_DOUBLE_EQ (densityNow (), 1800.0);
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_DOUBLE_EQ (densityNow (), before.buildingMaterial.density);
	EXPECT_EQ (supplierNow (), GS::UniString ("(default)"));
	ASSERT_EQ (acstub::RedoLastStep (title), NoError);
	ASSERT_EQ (acstub::RedoLastStep (title), NoError);
	EXPECT_DOUBLE_EQ (densityNow (), 1900.0);
	EXPECT_EQ (supplierNow (), GS::UniString ("BRK-01"));

	// A change of the record by other means than the step stays: attributes change outside undo.
	API_Attribute changed {};
	changed.header = material;
	ASSERT_EQ (ACAPI_Attribute_Get (&changed), NoError);
	// After the redo the record holds 1900, written by the second step. The direct change to 2500
	// then overrides it.
	changed.buildingMaterial.density = 2500.0;
	ASSERT_EQ (ACAPI_Attribute_Modify (&changed, nullptr), NoError);
	// The undo finds a density that its step did not write and leaves it at 2500 instead of going
	// back to 1800.
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_DOUBLE_EQ (densityNow (), 2500.0);

	// A step whose body fails takes its writes back.
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Set", [&] {
		ACAPI_Attribute_SetProperties (material, { Record (DensityGuid, Single ({ API_PropertyRealValueType, 0, 3000.0 })) });
		// The body returns an error after its write, and that return code decides: the step is
		// taken back as a whole.
		return APIERR_GENERAL;
	}), APIERR_GENERAL);
	EXPECT_DOUBLE_EQ (densityNow (), 2500.0);
	// The undo, the redo and the failed step must leave a model in which the checks find nothing
	// wrong.
	EXPECT_TRUE (acstub::TakeModelCheckFailures ().empty ());
}

TEST_F (PropertyStandInTest, ToolDefaultsAnswerTheirDefinitionsAndValues)
{
	// Tool defaults are addressed by element type, as they have no guid.
	const API_ElemType wallType (API_WallID);
	if (!acstub::ClassifyToolDefault (wallType, exterior)) {
		ASSERT_EQ (ACAPI_Element_AddClassificationItemDefault (wallType, exterior), NoError);
	}
	GS::Array<API_PropertyDefinition> definitions;
	ASSERT_EQ (ACAPI_Element_GetPropertyDefinitionsOfDefaultElem (wallType, API_PropertyDefinitionFilter_UserDefined, definitions), NoError);
	EXPECT_EQ (definitions.GetSize (), 3u);	// Fire Rating, Finish Class, Computed
	GS::Array<API_PropertyDefinition> builtIns;
	ASSERT_EQ (ACAPI_Element_GetPropertyDefinitionsOfDefaultElem (wallType, API_PropertyDefinitionFilter_UserLevelBuiltIn, builtIns), NoError);
	EXPECT_EQ (builtIns.GetSize (), 4u);	// Element ID, Renovation Status, Length, Thickness
	// A type that does not exist is a bad parameter and not an empty list of definitions.
	EXPECT_EQ (ACAPI_Element_GetPropertyDefinitionsOfDefaultElem (API_ElemType (API_ElemTypeID (9999)), API_PropertyDefinitionFilter_All, definitions),
			   APIERR_BADPARS);

	API_Property record;
	ASSERT_EQ (ACAPI_Element_GetPropertyValueOfDefaultElem (wallType, LengthGuid, record), NoError);
	// A default wall has no axis to measure. The property applies, so the status is not evaluated
	// and not unavailable.
	EXPECT_EQ (record.status, API_Property_NotEvaluated);
	ASSERT_EQ (ACAPI_Element_GetPropertyValueOfDefaultElem (wallType, ThicknessGuid, record), NoError);
	EXPECT_DOUBLE_EQ (record.value.singleVariant.variant.doubleValue, acstub::GetToolDefault (wallType).wall.thickness);
	ASSERT_EQ (ACAPI_Element_GetPropertyValueOfDefaultElem (wallType, finishClass, record), NoError);
	EXPECT_TRUE (record.isDefault);
	EXPECT_EQ (record.value.singleVariant.variant.guidValue, options[1]);
	EXPECT_TRUE (ACAPI_Element_IsPropertyDefinitionAvailableDefault (wallType, fireRating));
	// The wall tool was classified and the slab tool was not, so the custom property does not show
	// there.
	EXPECT_FALSE (ACAPI_Element_IsPropertyDefinitionVisibleDefault (API_ElemType (API_SlabID), fireRating));

	// A held value is a typed value of the definition; one that does not fit is refused.
	ASSERT_EQ (ACAPI_Element_SetPropertiesOfDefaultElem (wallType, { Record (finishClass, Single (Key (options[2]))) }), NoError);
	ASSERT_EQ (ACAPI_Element_GetPropertyValueOfDefaultElem (wallType, finishClass, record), NoError);
	EXPECT_FALSE (record.isDefault);
	EXPECT_EQ (record.value.singleVariant.variant.guidValue, options[2]);
	// The first record is good. The second gives the text "A" where the key of an option is
	// needed, so neither is stored, and Fire Rating below is still the default.
	EXPECT_EQ (ACAPI_Element_SetPropertiesOfDefaultElem (wallType, { Record (fireRating, Single (Text ("x"))), Record (finishClass, Single (Text ("A"))) }),
			   APIERR_BADPARS);
	ASSERT_EQ (ACAPI_Element_GetPropertyValueOfDefaultElem (wallType, fireRating, record), NoError);
	EXPECT_TRUE (record.isDefault);
	const json saved = json::parse (acstub::SaveProjectText ());
	bool written = false;
	// Looks through the values of each saved tool for the key of option C; the file holds the guid
	// as text.
	for (const json& tool : saved["toolDefaults"])
		for (const json& property : tool["properties"])
			written = written || property["value"] == GuidText (options[2]);
	EXPECT_TRUE (written);

	// A new wall takes the tool's own value, and the tool's classification makes it available.
	API_Element element = acstub::GetToolDefault (wallType);
	element.wall.begC = { 0, 8 };
	element.wall.endC = { 4, 8 };
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Create Wall", [&] { return ACAPI_Element_Create (&element, nullptr); }), NoError);
	// Create wrote the new guid into the header, and the wall is read by it. It holds option C as
	// its own value; Fire Rating, for which the tool has no own value, stays a default on the wall
	// too.
	const API_Property taken = Value (element.header.guid, finishClass);
	EXPECT_EQ (taken.status, API_Property_HasValue);
	EXPECT_FALSE (taken.isDefault);
	EXPECT_EQ (taken.value.singleVariant.variant.guidValue, options[2]);
	EXPECT_TRUE (Value (element.header.guid, fireRating).isDefault);
}

TEST_F (PropertyStandInTest, TheProjectFileKeepsEveryFieldAndRefusesWhatDoesNotRead)
{
	// Sets description, measure, editability and untranslated option names to something other than
	// what the other definitions use, so a field lost in the file shows up when it is read back.
	API_PropertyDefinition stages = Definition ("Inspection Stages", API_PropertyMultipleChoiceEnumerationCollectionType, API_PropertyStringValueType);
	for (const char* name : { "Foundation", "Handover" }) {
		API_SingleEnumerationVariant option;
		option.keyVariant = Key (GSGuid2APIGuid (GS::Guid::Generate ()));
		option.displayVariant = Text (name);
		option.nonLocalizedValue = GS::UniString (name).ToLowerCase ();
		stages.possibleEnumValues.Push (option);
	}
	stages.description = "When it was looked at.";
	stages.measureType = API_PropertyLengthMeasureType;
	stages.canValueBeEditable = false;
	// Normal status with no entry in the list: by default no stage is chosen, which is a defined
	// value.
	stages.defaultValue.basicValue.variantStatus = API_VariantStatusNormal;
	const API_Guid stagesGuid = acstub::AddPropertyDefinition (stages);
	ASSERT_FALSE (IsNullGuid (stagesGuid));
	API_PropertyValue chosen;
	chosen.variantStatus = API_VariantStatusNormal;
	// A multiple choice keeps the keys of the chosen options in the list variant, here the one for
	// Handover.
	chosen.listVariant.variants.Push (stages.possibleEnumValues[1].keyVariant);
	ASSERT_TRUE (acstub::SetElementPropertyValue (wall, stagesGuid, chosen));
	API_PropertyValue undefined;
	// User undefined is an own value that says "none given". It has to be kept in the file, since
	// leaving it out would bring back the default.
	undefined.variantStatus = API_VariantStatusUserUndefined;
	ASSERT_TRUE (acstub::SetElementPropertyValue (thirdWall, fireRating, undefined));
	ASSERT_TRUE (acstub::SetAttributePropertyValue (material.guid, supplier, Single (Text ("BRK-01"))));
	// The builder checks values as the API does: a text is no option key. The refused value must
	// not reach the file, which counts two element values below.
	EXPECT_FALSE (acstub::SetElementPropertyValue (wall, finishClass, Single (Text ("A"))));

	const std::string saved = acstub::SaveProjectText ();
	const json file = json::parse (saved);
	EXPECT_EQ (file["propertyValues"].size (), 2u);
	EXPECT_EQ (file["attributePropertyValues"][0]["value"], "BRK-01");
	// An empty text means the project was opened; otherwise the reason comes back. Saving once
	// more has to give the same text, so nothing is lost, added or reordered.
	ASSERT_EQ (acstub::OpenProjectText (saved), "");
	EXPECT_EQ (acstub::SaveProjectText (), saved);
	API_PropertyDefinition reread;
	reread.guid = stagesGuid;
	ASSERT_EQ (ACAPI_Property_GetPropertyDefinition (reread), NoError);
	EXPECT_EQ (reread.description, stages.description);
	EXPECT_EQ (reread.measureType, API_PropertyLengthMeasureType);
	EXPECT_FALSE (reread.canValueBeEditable);
	EXPECT_EQ (reread.availability.GetSize (), 1u);
	ASSERT_EQ (reread.possibleEnumValues.GetSize (), 2u);
	EXPECT_EQ (reread.possibleEnumValues[1].nonLocalizedValue.Get (), GS::UniString ("handover"));
	Classify (wall, system, exterior);	// the same item again: kept by the classification store's own file keys
	Classify (thirdWall, system, exterior);
	const API_Property chosenAgain = Value (wall, stagesGuid);
	ASSERT_EQ (chosenAgain.value.listVariant.variants.GetSize (), 1u);
	EXPECT_EQ (chosenAgain.value.listVariant.variants[0].guidValue, stages.possibleEnumValues[1].keyVariant.guidValue);
	EXPECT_EQ (Value (thirdWall, fireRating).value.variantStatus, API_VariantStatusUserUndefined);
	API_PropertyDefinition computed;
	computed.guid = expression;
	ASSERT_EQ (ACAPI_Property_GetPropertyDefinition (computed), NoError);
	EXPECT_TRUE (computed.defaultValue.hasExpression);
	// The expression is kept as written; its results are worked out again on reading.
	EXPECT_EQ (computed.defaultValue.propertyExpressions[0], GS::UniString ("{Property:Length} * 2"));

	// Each case starts from a fresh copy of the good file and spoils one thing, so a refusal can
	// have just that one cause.
	const auto with = [&] (const std::function<void (json&)>& change) {
		json changed = file;
		change (changed);
		return changed.dump ();
	};
	const std::string definitions = "propertyDefinitions";
	// Definition 0 is Fire Rating and definition 1 is Finish Class, in the order they were added.
	// An element's guid serves as a well-formed guid that is no group, option or attribute, so it
	// is the lookup that fails and not the reading of the guid.
	const struct {
		const char* what;
		std::string text;
	} refused[] = {
		{ "an unknown group", with ([&] (json& f) { f[definitions][0]["groupGuid"] = GuidText (wall); }) },
		{ "a default not of the type", with ([&] (json& f) { f[definitions][0]["defaultValue"] = { { "value", 3 } }; }) },
		{ "a default option not among the options", with ([&] (json& f) { f[definitions][1]["defaultValue"] = { { "value", GuidText (wall) } }; }) },
		{ "a repeated definition guid", with ([&] (json& f) { f[definitions][1]["guid"] = f[definitions][0]["guid"]; }) },
		{ "a definition with a group's guid", with ([&] (json& f) { f[definitions][0]["guid"] = GuidText (group); }) },
		{ "a value not of the type", with ([&] (json& f) { f["propertyValues"][0]["value"] = true; }) },
		{ "a value of an unknown element", with ([&] (json& f) { f["propertyValues"][0]["element"] = GuidText (group); }) },
		{ "a value of a built-in", with ([&] (json& f) { f["propertyValues"][0]["definition"] = GuidText (ElementIdGuid); }) },
		{ "two values of one definition", with ([&] (json& f) { f["propertyValues"].push_back (f["propertyValues"][0]); }) },
		{ "an attribute value of an unknown attribute", with ([&] (json& f) { f["attributePropertyValues"][0]["attribute"] = GuidText (wall); }) },
	};
	for (const auto& c : refused) {
		SCOPED_TRACE (c.what);
		EXPECT_NE (acstub::OpenProjectText (c.text), "");
		// A refused text must leave the open project alone. The unchanged save shows that nothing
		// was taken over before the error was found.
		EXPECT_EQ (acstub::SaveProjectText (), saved);
	}
}

TEST_F (PropertyStandInTest, CallsLogTheirKeysAndTakeInjectedFaults)
{
	acstub::ClearCallLog ();
	const API_Property eiSixty = Record (fireRating, Single (Text ("EI 60")));
	// The fault hits the next matching call, once. The key of a property write is the element's
	// guid and the definition's guid with a space between, so other writes are not affected.
	acstub::InjectFault ("ACAPI_Element_SetProperty", APIERR_GENERAL, acstub::FaultMode::Next, 1, GuidText (wall) + " " + GuidText (fireRating));
	// The body returns the injected code, so the step ends with it too and the helper's comparison
	// holds.
	EXPECT_EQ (SetInStep (wall, eiSixty), APIERR_GENERAL);
	EXPECT_TRUE (Value (wall, fireRating).isDefault);
	// The check above read the property through this call, so the log has an entry, and the last
	// one bears the wall's guid as its key.
	const std::vector<acstub::CallRecord> calls = acstub::GetCalls ("ACAPI_Element_GetPropertyValuesByGuid");
	ASSERT_FALSE (calls.empty ());
	EXPECT_EQ (calls.back ().key, GuidText (wall));

	// A step Archicad refuses to run runs nothing.
	acstub::InjectFault ("ACAPI_CallUndoableCommand", APIERR_REFUSEDCMD, acstub::FaultMode::Next, 1, "Set Values");
	EXPECT_EQ (ACAPI_CallUndoableCommand ("Set Values", [&] { return ACAPI_Element_SetProperty (wall, eiSixty); }), APIERR_REFUSEDCMD);
	EXPECT_TRUE (Value (wall, fireRating).isDefault);

	acstub::InjectFault ("ACAPI_Attribute_SetProperties", APIERR_GENERAL, acstub::FaultMode::Next, 1, GuidText (material.guid));
	// Called outside a step, where this write would otherwise answer that it needs an undo scope.
	// The injected code comes first.
	EXPECT_EQ (ACAPI_Attribute_SetProperties (material, { Record (supplier, Single (Text ("x"))) }), APIERR_GENERAL);
	// The key of a tool default starts with the name of the element type, since there is no guid
	// to log.
	acstub::InjectFault ("ACAPI_Element_GetPropertyValueOfDefaultElem", APIERR_GENERAL, acstub::FaultMode::Next, 1, "Wall " + GuidText (fireRating));
	API_Property record;
	EXPECT_EQ (ACAPI_Element_GetPropertyValueOfDefaultElem (API_ElemType (API_WallID), fireRating, record), APIERR_GENERAL);
}

}

// ---- changes of the catalogue -----------------------------------------------------------------

TEST_F (PropertyStandInTest, CatalogueChangesAreStepsAndRefuseWhatArchicadRefuses)
{
	// The checks of the model run along with the catalogue changes, and the last line expects no
	// findings.
	acstub::SetModelChecks (true);
	API_PropertyGroup created;
	created.name = "Sync";
	EXPECT_EQ (ACAPI_Property_CreatePropertyGroup (created), APIERR_NEEDSUNDOSCOPE);
	// Runs a change as a step and returns the change's own answer. As in SetInStep, result is
	// compared by reference after the command has run.
	const auto inStep = [] (const std::function<GSErrCode ()>& change) {
		GSErrCode result = NoError;
		EXPECT_EQ (ACAPI_CallUndoableCommand ("Change Catalogue", [&] { return result = change (); }), result);
		return result;
	};
	EXPECT_EQ (inStep ([&] { return ACAPI_Property_CreatePropertyGroup (created); }), NoError);
	// The call fills in the new group's guid through the captured variable, and the lines below go
	// on using it.
	EXPECT_FALSE (IsNullGuid (created.guid));
	// The copy bears the name of the group just created, and the name is what the refusal gives as
	// its reason.
	API_PropertyGroup twin = created;
	EXPECT_EQ (inStep ([&] { return ACAPI_Property_CreatePropertyGroup (twin); }), APIERR_NAMEALREADYUSED);
	// With its own guid this is a renaming of the new group, and the name of a built-in group
	// counts as taken as well.
	twin.name = "General";
	twin.guid = created.guid;
	EXPECT_EQ (inStep ([&] { return ACAPI_Property_ChangePropertyGroup (twin); }), APIERR_NAMEALREADYUSED);
	EXPECT_EQ (inStep ([&] { return ACAPI_Property_DeletePropertyGroup (APIGuidFromString ("3C7F1A52-6E0B-4D1A-9A47-0B6E2C1D8F10")); }), APIERR_BADPARS);

	API_PropertyDefinition finish;
	finish.guid = finishClass;
	ASSERT_EQ (ACAPI_Property_GetPropertyDefinition (finish), NoError);
	// Each edit is made on a fresh copy of the catalogued definition, so a row changes one thing
	// and earlier rows leave no trace.
	const auto refusal = [&] (const std::function<void (API_PropertyDefinition&)>& edit) {
		API_PropertyDefinition changed = finish;
		edit (changed);
		return inStep ([&] { return ACAPI_Property_ChangePropertyDefinition (changed); });
	};
	// A default of the right type that names no option is a bad value; in the next row the type
	// itself is wrong, which is a bad parameter.
	EXPECT_EQ (refusal ([] (API_PropertyDefinition& d) { d.defaultValue.basicValue = Single (Key (GSGuid2APIGuid (GS::Guid::Generate ()))); }), APIERR_BADVALUE);
	EXPECT_EQ (refusal ([] (API_PropertyDefinition& d) { d.defaultValue.basicValue = Single ({ API_PropertyIntegerValueType, 3 }); }), APIERR_BADPARS);
	EXPECT_EQ (refusal ([] (API_PropertyDefinition& d) { d.valueType = API_PropertyIntegerValueType; }), APIERR_BADPARS);
	EXPECT_EQ (refusal ([] (API_PropertyDefinition& d) { d.availability.Push (GSGuid2APIGuid (GS::Guid::Generate ())); }), APIERR_BADID);
	EXPECT_EQ (refusal ([] (API_PropertyDefinition& d) { d.groupGuid = GSGuid2APIGuid (GS::Guid::Generate ()); }), APIERR_BADID);
	// Fire Rating exists in the same group, so the renaming would give two definitions one name.
	EXPECT_EQ (refusal ([] (API_PropertyDefinition& d) { d.name = "Fire Rating"; }), APIERR_NAMEALREADYUSED);
	// In a teamwork project the catalogue can be changed once the "Properties" object set is
	// reserved. The same renaming is refused before that and goes through after it.
	acstub::SetTeamworkProject (true);
	EXPECT_EQ (refusal ([] (API_PropertyDefinition& d) { d.name = "Finish"; }), APIERR_NOACCESSRIGHT);
	acstub::SetLockableObjectSetReserved ("Properties", true);
	EXPECT_EQ (refusal ([] (API_PropertyDefinition& d) { d.name = "Finish"; }), NoError);
	acstub::SetTeamworkProject (false);
	EXPECT_TRUE (acstub::TakeModelCheckFailures ().empty ());
}

TEST_F (PropertyStandInTest, TheValuesUnderADefinitionFollowItsChangeAndDeletion)
{
	acstub::SetModelChecks (true);
	const API_ElemType wallType (API_WallID);
	if (!acstub::ClassifyToolDefault (wallType, exterior)) {
		ASSERT_EQ (ACAPI_Element_AddClassificationItemDefault (wallType, exterior), NoError);
	}
	// Four holders of values are set up: two walls with different options, the wall tool, and the
	// material with its supplier code. The change and the deletion have to reach each kind.
	ASSERT_EQ (SetInStep (wall, Record (finishClass, Single (Key (options[0])))), NoError);
	ASSERT_EQ (SetInStep (thirdWall, Record (finishClass, Single (Key (options[2])))), NoError);
	ASSERT_EQ (ACAPI_Element_SetPropertiesOfDefaultElem (wallType, { Record (finishClass, Single (Key (options[0]))) }), NoError);
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Set", [&] { return ACAPI_Attribute_SetProperty (material, Record (supplier, Single (Text ("BRK-01")))); }),
			   NoError);

	// Option A goes: what held it becomes user undefined, what held C keeps it.
	API_PropertyDefinition finish;
	finish.guid = finishClass;
	ASSERT_EQ (ACAPI_Property_GetPropertyDefinition (finish), NoError);
	// Option C moves from place 2 to place 1 but keeps its key. Values are matched by key, so the
	// third wall still has C.
	finish.possibleEnumValues.Delete (0);
	finish.name = "Finish";
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Change", [&] { return ACAPI_Property_ChangePropertyDefinition (finish); }), NoError);
	EXPECT_EQ (Value (wall, finishClass).value.variantStatus, API_VariantStatusUserUndefined);
	EXPECT_EQ (Value (thirdWall, finishClass).value.singleVariant.variant.guidValue, options[2]);
	// The record brings the definition as it is now, so the new name appears without the value
	// being written again.
	EXPECT_EQ (Value (thirdWall, finishClass).definition.name, GS::UniString ("Finish"));
	API_Property held;
	ASSERT_EQ (ACAPI_Element_GetPropertyValueOfDefaultElem (wallType, finishClass, held), NoError);
	// The tool had option A as well, so the removal reaches the values of tool defaults and not
	// just those of elements.
	EXPECT_EQ (held.value.variantStatus, API_VariantStatusUserUndefined);

	// The group goes with its definitions and every value under them; undo brings them back.
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Delete", [&] { return ACAPI_Property_DeletePropertyGroup (group); }), NoError);
	API_PropertyDefinition gone;
	gone.guid = fireRating;
	EXPECT_EQ (ACAPI_Property_GetPropertyDefinition (gone), APIERR_BADID);
	EXPECT_EQ (ACAPI_Attribute_GetPropertyValue (material, supplier, held), APIERR_BADID);
	// The key of the definition must be gone from the whole file, which covers a value left behind
	// in any section.
	EXPECT_EQ (acstub::SaveProjectText ().find (GuidText (finishClass)), std::string::npos);
	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (title, "Delete");
	// One undo restores the group, the definitions and the values together, and the third wall has
	// option C again.
	EXPECT_EQ (Value (thirdWall, finishClass).value.singleVariant.variant.guidValue, options[2]);
	EXPECT_TRUE (acstub::TakeModelCheckFailures ().empty ());
}
