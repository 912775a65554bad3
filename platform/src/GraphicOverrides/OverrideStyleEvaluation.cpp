// The override style an element is drawn with: the rules of the current window's combination, in
// priority order, each evaluated on the element through its stored criterion XML (read with
// pugixml), the first matching rule deciding each member it sets. Uses the elements, their layers,
// categories, classifications and custom property values (Elements, Properties).
#include "GraphicOverrides/OverrideStore.hpp"

#include "Core/ElementCategories.hpp"
#include "Elements/ElementTypes.hpp"
#include "Properties/PropertyValues.hpp"

#include "ACAPI/APIAttributes.hpp"
#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APIGraphicalOverrides.hpp"
#include "StandIn/Calls.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace acstub::model {

namespace OverrideStyleEvaluation {

namespace {

// What a criterion element of the XML tests. Never stands for what the stand-in cannot answer
// (MEP sizes, profile parameters, real-value criteria ...): such a criterion does not match.
enum class Test { All, Any, Always, Never, ModelElement, DrawingElement, ElementType, Layer, LayerName, ElementId, Renovation, Classification, CustomProperty };

// None stays when a criterion has no variant, or one of a type ReadVariant does not know. The
// layer, layer name, element id and renovation tests then fail, because each asks for its own kind
// first.
enum class ValueKind { None, Bool, Int, Number, Text };

// One node of the criterion tree. The test decides which members count: children for All and Any,
// type for ElementType, op with a value or names for the property tests. The default Never makes
// an element nothing recognises match nothing.
struct Criterion {
	Test                   test = Test::Never;
	// The operator number as the XML stores it: 0 to 9 compare values, 12 and 14 belong to
	// classifications, 16 to 21 ask about the state of a custom property.
	int                    op = 0;
	std::vector<Criterion> children;
	API_ElemTypeID         type = API_ZombieElemID;
	// Says which of the value members below ReadVariant filled. A classification fills text
	// without setting it, so MatchesClassification does not look at the kind.
	ValueKind              kind = ValueKind::None;
	bool                   boolValue = false;
	Int32                  intValue = 0;
	double                 numberValue = 0.0;
	std::string            text;		// text value; the item id of a classification
	std::string            name;		// custom property name; classification system label
	std::string            group;		// custom property group name
};

// Registry references of the element type criterion; the types the stand-in has no elements of
// (structural analytical elements, MEP routes) are left out, so they match nothing.
constexpr struct {
	// Compared as text with the XML's ElemRegistryRefId, so the digits have to agree exactly.
	std::string_view reference;
	API_ElemTypeID   type;
} RegistryTypes[] = {
	{ "1463897138", API_WallID },			{ "1129270357", API_ColumnID },		{ "1111834957", API_BeamID },
	{ "1128614220", API_SlabID },			{ "1314017094", API_RoofID },		{ "1397245260", API_ShellID },
	{ "1398030665", API_StairID },			{ "1380010316", API_RailingID },	{ "1129791820", API_CurtainWallID },
	{ "1330661703", API_OpeningID },		{ "1296388936", API_MeshID },		{ "1179800392", API_MorphID },
	{ "1145654623", API_DimensionID },		{ "1279543629", API_LevelDimensionID }, { "1380206925", API_RadialDimensionID },
	{ "1094994253", API_AngleDimensionID }, { "1464816196", API_TextID },		{ "1128810317", API_ChangeMarkerID },
	{ "1212240963", API_HatchID },			{ "1279872581", API_LineID },		{ "1095910239", API_ArcID },
	{ "1347176782", API_PolyLineID },		{ "1397771342", API_SplineID },		{ "1213158495", API_HotspotID },
	{ "1397048148", API_CutPlaneID },		{ "1162626390", API_ElevationID },	{ "1229735254", API_InteriorElevationID },
	{ "1145394241", API_DetailID },			{ "1146242644", API_WorksheetID },	{ "1128353093", API_CameraID },
	{ "1347371594", API_PictureID },		{ "1146241367", API_DrawingID },
};

// The built-in properties the stand-in answers, by the property guid of their criterion.
constexpr std::string_view LayerProperty = "0F43553E-58E7-4661-8CEB-8B4E5D2ED50A";
// These guids must stay in upper case: ReadPropertyCriterion raises the guid from the XML to upper
// case and then compares exactly.
constexpr std::string_view LayerNameProperty = "812CD483-40FB-4E75-966F-E76C3E68B9F7";
constexpr std::string_view ElementIdProperty = "B1B54D45-C951-42C9-9AF8-898F0BF212AB";
constexpr std::string_view RenovationProperty = "3FC77583-1284-478B-BA80-9C81F0A091B1";
constexpr std::string_view ClassificationGroup = "ClassificationSystemPropertyDefinitionGroup";
// A named property of this group keeps Test::Never, so a criterion on it does not match instead of
// being looked up as a custom property.
constexpr std::string_view ProfileParameterGroup = "ProfileParameterPropertyDefinitionGroup";

std::string Upper (std::string text)
{
	// The lambda takes unsigned char because std::toupper is undefined for the negative values a
	// plain char can have.
	std::transform (text.begin (), text.end (), text.begin (), [] (unsigned char c) { return static_cast<char> (std::toupper (c)); });
	return text;
}

std::string TextOf (const pugi::xml_node& node)
{
	// pugixml answers a missing child with a null node whose text is empty, so callers can chain
	// child calls without checking each step.
	return node.text ().as_string ();
}

// Numbers as the XML writes them, whatever the process locale; what does not read is 0.
template <typename T>
T ParseNumber (const std::string& text)
{
	T value {};
	// On failure from_chars leaves value at its initial zero, also when the number is out of
	// range. Reading stops at the first character that does not fit, so "12abc" gives 12.
	std::from_chars (text.data (), text.data () + text.size (), value);
	return value;
}

// The value of a variant element: a list variant's first item, else its value.
void ReadVariant (const pugi::xml_node& variant, Criterion& criterion)
{
	const std::string type = variant.attribute ("Type").as_string ();
	const pugi::xml_node item = variant.child ("ValueArray").child ("ValueItem");
	// An empty or missing ValueArray yields a null item, and the plain Value element is read
	// instead. For a list of 3 and 5 only the 3 is kept.
	const std::string value = TextOf (item ? item : variant.child ("Value"));
	if (type == "BoolVariant") {
		criterion.kind = ValueKind::Bool;
		// Only the exact word counts as true; "True" and "1" both read as false.
		criterion.boolValue = value == "true";
	} else if (type == "IntVariant" || type == "IntListVariant" || type == "Property::AttributeIndexValue" ||
			   type == "AttributeIndexIndexValueListValueVariant") {
		// Attribute indices are kept as plain integers, which lets the layer test compare them
		// with the layer index of the element header.
		criterion.kind = ValueKind::Int;
		criterion.intValue = ParseNumber<Int32> (value);
	} else if (type == "NumVariant" || type == "NumListVariant") {
		criterion.kind = ValueKind::Number;
		criterion.numberValue = ParseNumber<double> (value);
	} else if (type == "StringVariant" || type == "StringListVariant") {
		criterion.kind = ValueKind::Text;
		criterion.text = value;
	}
}

// A definition with a guid is recognised by that guid alone, one without by its group and name.
// Whatever neither way recognises keeps Test::Never.
Criterion ReadPropertyCriterion (const pugi::xml_node& element)
{
	Criterion criterion;
	const pugi::xml_node condition = element.child ("VBEF::ConditionIO");
	const pugi::xml_node definition = condition.child ("PropertyDefinitionUserId");
	const pugi::xml_node group = definition.child ("PropertyDefinitionGroupUserId");
	// A missing operator becomes -1, which no comparison accepts; a default of 0 would turn it
	// into "equal".
	criterion.op = condition.child ("CriteriaOperatorEnum").text ().as_int (-1);
	// The variant stands either inside a Value element or directly under the condition; the
	// wrapped one is preferred.
	const pugi::xml_node wrapped = condition.child ("Value").child ("Variant");
	ReadVariant (wrapped ? wrapped : condition.child ("Variant"), criterion);
	if (TextOf (definition.child ("HasGuidId")) == "true") {
		const std::string guid = Upper (TextOf (definition.child ("Guid")));
		if (guid == LayerProperty)
			criterion.test = Test::Layer;
		else if (guid == LayerNameProperty)
			criterion.test = Test::LayerName;
		else if (guid == ElementIdProperty)
			criterion.test = Test::ElementId;
		else if (guid == RenovationProperty)
			criterion.test = Test::Renovation;
		// Returning here also for a guid not listed above keeps such a criterion at Never, even
		// when a custom property happens to have the same name.
		return criterion;
	}
	criterion.name = TextOf (definition.child ("Name"));
	criterion.group = TextOf (group.child ("Name"));
	// For a classification the name read above is the label of the system, and text is overwritten
	// with the item id, whatever ReadVariant put there.
	if (criterion.group == ClassificationGroup) {
		criterion.test = Test::Classification;
		criterion.text = TextOf (condition.child ("ClassificationValue").child ("ClassificationItemUserID"));
	} else if (criterion.group != ProfileParameterGroup && TextOf (group.child ("HasNameId")) == "true") {
		criterion.test = Test::CustomProperty;
	}
	return criterion;
}

// Filters out the elements that describe a composite rather than being criteria. An unknown
// element still counts as a criterion and is read as Never, so inside an All it makes the whole
// composite fail instead of being ignored.
bool IsCriterionElement (const pugi::xml_node& node)
{
	const std::string_view name = node.name ();
	return node.type () == pugi::node_element && name != "ClassGuid" && name != "LogicalOperator" && name != "CriteriaCount" &&
		   name != "TextMatchType" && name != "Size";
}

// Archicad's criteria nest a few levels deep; text nested deeper than this is not read (the
// reading and the evaluation recurse).
constexpr int MaxCriterionDepth = 64;

// Recurses through composites only. The tooDeep flag is shared by the whole reading and is never
// set back, so one branch that is too deep makes ReadExpression discard the entire tree.
Criterion ReadCriterion (const pugi::xml_node& element, int depth, bool& tooDeep)
{
	const std::string_view name = element.name ();
	Criterion criterion;
	if (name == "CompositeCriterion") {
		// A missing operator reads as 0 and therefore gives Any. A composite without children
		// holds as All and fails as Any.
		criterion.test = element.child ("LogicalOperator").text ().as_int () == 2 ? Test::All : Test::Any;
		// Top-level criteria have depth 0, so composites at depths 0 to 63 read their children and
		// one at depth 64 raises the flag.
		if (depth >= MaxCriterionDepth) {
			tooDeep = true;
			return criterion;
		}
		for (const pugi::xml_node& child : element.children ())
			if (IsCriterionElement (child))
				criterion.children.push_back (ReadCriterion (child, depth + 1, tooDeep));
	} else if (name == "ModelElementCriterion") {
		criterion.test = Test::ModelElement;
	} else if (name == "DrawingElementCriteiron" || name == "DrawingElementCriterion") {
		criterion.test = Test::DrawingElement;
	} else if (name == "ElemTypeCriterion") {
		// A reference that is not in the table leaves the test at Never, so the criterion matches
		// no element.
		const std::string reference = TextOf (element.child ("VBEF::CritToolType").child ("ElemRegistryRefId"));
		for (const auto& row : RegistryTypes)
			if (row.reference == reference) {
				criterion.test = Test::ElementType;
				criterion.type = row.type;
			}
	} else if (name == "PropertyCriterion") {
		criterion = ReadPropertyCriterion (element);
	}
	return criterion;
}

// Archicad drops a criterion it cannot read, and the rule then applies to every element.
Criterion ReadExpression (const std::string& xml)
{
	pugi::xml_document document;
	Criterion all;
	all.test = Test::All;
	if (!document.load_buffer (xml.data (), xml.size (), pugi::parse_default, pugi::encoding_utf8))
		return { Test::Always };
	bool tooDeep = false;
	// The top-level criteria become children of one All node, so an element has to meet them all.
	// Without a CriterionExpression element the loop runs over nothing.
	for (const pugi::xml_node& child : document.child ("CriterionExpression").children ())
		if (IsCriterionElement (child))
			all.children.push_back (ReadCriterion (child, 0, tooDeep));
	// This needs an expression with no criterion elements at all, or one nested too deep. A single
	// unknown criterion is still a child and gives a rule that matches nothing, not one that
	// matches everything.
	if (all.children.empty () || tooDeep)
		return { Test::Always };
	return all;
}

// Criteria read once per text: a window's rules are evaluated for element after element.
const Criterion& CachedExpression (const GS::UniString& xml)
{
	// Shared by all calls and without a lock of its own: ACAPI_Element_GetActualOverrideStyle
	// holds the session lock while it uses the cache. The returned reference lasts only until a
	// later call clears the map, so it must be used before the next lookup.
	static std::unordered_map<std::string, std::shared_ptr<const Criterion>> cache;
	constexpr size_t CacheLimit = 512;
	std::string text = xml.ToUTF8 ();
	if (const auto found = cache.find (text); found != cache.end ())
		return *found->second;
	// A full cache is emptied as a whole: the 513th distinct text drops the 512 held and starts
	// again with one entry. Edited criteria thus cannot make it grow without end.
	if (cache.size () >= CacheLimit)
		cache.clear ();
	auto read = std::make_shared<const Criterion> (ReadExpression (text));
	// The text is moved into the key only now, after ReadExpression has read it.
	return *cache.emplace (std::move (text), std::move (read)).first->second;
}

// ---- evaluation ----------------------------------------------------------------------------

bool CompareText (const std::string& actual, int op, const std::string& given)
{
	// Comparison is by bytes and case-sensitive: "Zone" sorts before "area" because Z has the
	// smaller code.
	switch (op) {
		case 0: return actual == given;
		case 1: return actual != given;
		case 2: return actual < given;
		case 3: return actual > given;
		case 4: return actual <= given;
		case 5: return actual >= given;
		// An empty given text is found in every string, so operators 6, 8 and 9 then hold and 7
		// fails.
		case 6: return actual.find (given) != std::string::npos;
		case 7: return actual.find (given) == std::string::npos;
		case 8: return actual.starts_with (given);
		case 9: return actual.ends_with (given);
		default: return false;
	}
}

// Exact comparison, used for integers; the text operators 6 to 9 fall to the default and do not
// match.
template <typename T>
bool CompareOrdered (const T& actual, int op, const T& given)
{
	switch (op) {
		case 0: return actual == given;
		case 1: return actual != given;
		case 2: return actual < given;
		case 3: return actual > given;
		case 4: return actual <= given;
		case 5: return actual >= given;
		default: return false;
	}
}

// Treats values within the tolerance as equal and takes them out of the strict comparisons. For
// 2.0000000005 against 2 the difference is 5e-10, so "equal" and "greater or equal" hold while
// "greater" does not.
bool CompareNumber (double actual, int op, double given)
{
	constexpr double Tolerance = 1e-9;
	const bool equal = std::abs (actual - given) <= Tolerance;
	switch (op) {
		case 0: return equal;
		case 1: return !equal;
		case 2: return actual < given && !equal;
		case 3: return actual > given && !equal;
		case 4: return actual < given || equal;
		case 5: return actual > given || equal;
		default: return false;
	}
}

// Holds references only, so it must not outlive the session lock under which it was made.
struct Subject {
	const ProjectState& project;
	const ElementData&  element;
};

std::string LayerName (const Subject& subject)
{
	const AttributeData* layer = FindAttribute (subject.project, API_LayerID, subject.element.element.header.layer);
	// A layer that is not found gives an empty name, which is then compared like any other: "not
	// equal" to a non-empty text holds.
	return layer != nullptr ? layer->name.ToUTF8 () : std::string ();
}

// The status as the renovation rules name it.
const char* RenovationWord (API_RenovationStatusType status)
{
	switch (status) {
		case API_ExistingStatus:	return "Existing";
		case API_DemolishedStatus:	return "Demolished";
		case API_NewStatus:			return "New";
		default:					return nullptr;
	}
}

bool MatchesRenovation (const Subject& subject, const Criterion& criterion)
{
	// An element type without a renovation status fails both operators, so "is not Existing" does
	// not pick it up either.
	if (!CarriesCategory (subject.element.element.header.type.typeID, API_ElemCategory_RenovationStatus))
		return false;
	const char* word = RenovationWord (RenovationStatusOf (subject.project, subject.element));
	if (word == nullptr || (criterion.op != 0 && criterion.op != 1))
		return false;
	// Both operators in one line: for a New element and the text "Existing" the words differ, so
	// the left side is false and the result is true exactly when op is not 0.
	return (criterion.text == word) == (criterion.op == 0);
}

std::string SystemLabel (const ClassificationSystemData& system)
{
	std::string label = system.name.ToUTF8 ();
	// A system "Rooms" of edition "2.0" gives "Rooms - 2.0"; without an edition the label is the
	// bare name.
	if (!system.editionVersion.IsEmpty ())
		label += " - " + system.editionVersion.ToUTF8 ();
	return label;
}

// Item is (12) and item is not (14), in the system the criterion names by its label or name.
bool MatchesClassification (const Subject& subject, const Criterion& criterion)
{
	if (criterion.op != 12 && criterion.op != 14)
		return false;
	// Stays false for an element with no classification, so "is not" holds for it and "is" does
	// not.
	bool holds = false;
	const ClassificationStore& store = subject.project.classifications;
	if (const auto found = subject.project.elementClassifications.find (subject.element.element.header.guid);
		found != subject.project.elementClassifications.end ())
		for (const ClassificationChoice& choice : found->second) {
			// A choice whose system or item the project no longer has is passed over, as if it had
			// not been made.
			const ClassificationSystemData* system = store.systems.Find (choice.system);
			const ClassificationItemData* item = store.items.Find (choice.item);
			if (system != nullptr && item != nullptr && (SystemLabel (*system) == criterion.name || system->name.ToUTF8 () == criterion.name))
				holds = holds || item->id.ToUTF8 () == criterion.text;
		}
	return holds == (criterion.op == 12);
}

// The first custom definition of the name in a group of the name, as the criterion's names find it.
const API_PropertyDefinition* FindCustomDefinition (const ProjectState& project, const Criterion& criterion)
{
	// Groups may share a name: when the first one lacks the definition, the search goes on with
	// the next group of that name.
	for (const API_PropertyGroup& group : project.propertyGroups) {
		if (group.name.ToUTF8 () != criterion.group)
			continue;
		for (const PropertyDefinitionData& data : project.propertyDefinitions)
			if (data.definition.groupGuid == group.guid && data.definition.name.ToUTF8 () == criterion.name)
				return &data.definition;
	}
	return nullptr;
}

// An option's display text for the key of a chosen option.
std::string OptionText (const API_PropertyDefinition& definition, const API_Variant& key)
{
	// Chosen options are identified by the guid of their key; a key that is not among the possible
	// values gives an empty text.
	for (const API_SingleEnumerationVariant& option : definition.possibleEnumValues)
		if (option.keyVariant.guidValue == key.guidValue)
			return option.displayVariant.uniStringValue.ToUTF8 ();
	return {};
}

bool CompareVariant (const API_PropertyDefinition& definition, const API_Variant& value, const Criterion& criterion)
{
	// An enumeration value holds only the key of its option, while the criterion gives the
	// displayed text, so the key is translated before comparing.
	if (definition.collectionType == API_PropertySingleChoiceEnumerationCollectionType ||
		definition.collectionType == API_PropertyMultipleChoiceEnumerationCollectionType)
		return criterion.kind == ValueKind::Text && CompareText (OptionText (definition, value), criterion.op, criterion.text);
	// The type of the value must suit the kind of the criterion. If it does not, the answer is
	// false for "not equal" as well.
	switch (criterion.kind) {
		case ValueKind::Bool:
			return value.type == API_PropertyBooleanValueType && (criterion.op == 0 || criterion.op == 1) &&
				   (value.boolValue == criterion.boolValue) == (criterion.op == 0);
		case ValueKind::Int:
			return value.type == API_PropertyIntegerValueType && CompareOrdered (value.intValue, criterion.op, criterion.intValue);
		case ValueKind::Number:
			// Integer values are accepted too, so an integer 3 equals a criterion of 3.0. The
			// reverse is not allowed: an Int criterion does not match a real value.
			return (value.type == API_PropertyRealValueType || value.type == API_PropertyIntegerValueType) &&
				   CompareNumber (value.type == API_PropertyRealValueType ? value.doubleValue : value.intValue, criterion.op, criterion.numberValue);
		case ValueKind::Text:
			return value.type == API_PropertyStringValueType && CompareText (value.uniStringValue.ToUTF8 (), criterion.op, criterion.text);
		default:
			return false;
	}
}

bool MatchesCustomProperty (const Subject& subject, const Criterion& criterion)
{
	const API_PropertyDefinition* definition = FindCustomDefinition (subject.project, criterion);
	// With no such definition in the project the property counts as not available, which is what
	// operator 19 asks for; the others fail.
	if (definition == nullptr)
		return criterion.op == 19;
	const API_Property record = ElementPropertyRecord (subject.project, subject.element, *definition).record;
	const bool hasValue = record.status == API_Property_HasValue;
	const bool undefined = hasValue && record.value.variantStatus == API_VariantStatusUserUndefined;
	// These operators ask about the state of the property and are answered before the value is
	// looked at, so the criterion's own value plays no part in them.
	switch (criterion.op) {
		case 16: return hasValue && record.isDefault;
		case 17: return hasValue && !record.isDefault;
		case 18: return record.status != API_Property_NotAvailable;
		case 19: return record.status == API_Property_NotAvailable;
		case 20: return undefined;
		case 21: return hasValue && !undefined;
		default: break;
	}
	// From here on a normal value is needed. An undefined or unavailable property fails every
	// comparison, including "not equal".
	if (!hasValue || record.value.variantStatus != API_VariantStatusNormal)
		return false;
	const bool list = definition->collectionType == API_PropertyListCollectionType ||
					  definition->collectionType == API_PropertyMultipleChoiceEnumerationCollectionType;
	if (!list)
		return CompareVariant (*definition, record.value.singleVariant.variant, criterion);
	// A list holds the value when one of its items does; it holds "not equal" when none is equal.
	Criterion equal = criterion;
	// The items are tested for equality even when the criterion asks for "not equal". For items 3
	// and 5 and "not equal to 3", testing each item directly would succeed through the 5; this way
	// the 3 makes it fail.
	equal.op = 0;
	const auto& items = record.value.listVariant.variants;
	const bool anyEqual = std::any_of (items.begin (), items.end (), [&] (const API_Variant& item) { return CompareVariant (*definition, item, equal); });
	// An empty list has no equal item, so operator 1 holds for it and operator 0 does not.
	if (criterion.op == 0 || criterion.op == 1)
		return anyEqual == (criterion.op == 0);
	// For the remaining operators one item is enough: with items 3 and 5, "greater than 4" holds
	// through the 5.
	return std::any_of (items.begin (), items.end (), [&] (const API_Variant& item) { return CompareVariant (*definition, item, criterion); });
}

// Evaluates the tree recursively, which the depth limit of ReadCriterion keeps bounded. All and
// Any stop at the first child that decides the result.
bool Holds (const Criterion& criterion, const Subject& subject)
{
	const API_Elem_Head& header = subject.element.element.header;
	// Null for a type without an entry; such an element is neither a model nor a drawing element
	// to the two tests below.
	const ElemTypeInfo* info = FindElemTypeInfo (header.type.typeID);
	switch (criterion.test) {
		case Test::All:
			return std::all_of (criterion.children.begin (), criterion.children.end (), [&] (const Criterion& child) { return Holds (child, subject); });
		case Test::Any:
			return std::any_of (criterion.children.begin (), criterion.children.end (), [&] (const Criterion& child) { return Holds (child, subject); });
		case Test::Always:			return true;
		case Test::Never:			return false;
		case Test::ModelElement:	return info != nullptr && info->model;
		case Test::DrawingElement:	return info != nullptr && !info->model;
		case Test::ElementType:		return header.type.typeID == criterion.type;
		case Test::Layer:
			return criterion.kind == ValueKind::Int && (criterion.op == 0 || criterion.op == 1) &&
				   (header.layer.ToInt32_Deprecated () == criterion.intValue) == (criterion.op == 0);
		case Test::LayerName:		return criterion.kind == ValueKind::Text && CompareText (LayerName (subject), criterion.op, criterion.text);
		case Test::ElementId: {
			// An element without an id text is compared as if its id were empty.
			const auto& id = subject.element.memo.elemInfoString;
			return criterion.kind == ValueKind::Text && CompareText (id.has_value () ? id->ToUTF8 () : std::string (), criterion.op, criterion.text);
		}
		case Test::Renovation:		return criterion.kind == ValueKind::Text && MatchesRenovation (subject, criterion);
		case Test::Classification:	return MatchesClassification (subject, criterion);
		case Test::CustomProperty:	return MatchesCustomProperty (subject, criterion);
	}
	// Every present Test value returns above; one added without a case would end here and not
	// match.
	return false;
}

// ---- the style -----------------------------------------------------------------------------

template <typename T>
void Fill (APIOptional<T>& member, const APIOptional<T>& value, bool applies = true)
{
	// The emptiness check gives the earlier rule precedence. A rule that has no value leaves the
	// member open for a later rule.
	if (applies && member.IsEmpty () && value.HasValue ())
		member = value.Get ();
}

// Sets what the rule overrides and the earlier rules left free; a flag a rule turns on stays on.
void ApplyRule (const API_OverrideRuleStyle& rule, API_OverrideStyle& style)
{
	Fill (style.lineType, rule.lineType);
	Fill (style.lineMarkerTextPen, rule.lineMarkerTextPen);
	const bool thickness = rule.overridePenColorAndThickness;
	// The flag needs a pen in the same rule; asking for thickness without a pen changes nothing.
	style.overrideLinePenThickness |= thickness && rule.lineMarkerTextPen.HasValue ();

	// Lets the three fills share the steps below. The kind is a member pointer that picks the
	// matching switch from each "applies to" structure, and the other members refer directly into
	// style, so writing to them changes the result.
	const struct {
		bool API_OverriddenFillType::*kind;
		APIOptional<API_AttributeIndex>&              type;
		APIOptional<short>&                           foreground;
		APIOptional<APIVariant<short, API_RGBColor>>& background;
		bool&                                         foregroundThickness;
	} fills[] = {
		{ &API_OverriddenFillType::cutFill, style.cutFillType, style.cutFillForegroundPen, style.cutFillBackgroundPen, style.overrideCutFillForegroundThickness },
		{ &API_OverriddenFillType::coverFill, style.coverFillType, style.coverFillForegroundPen, style.coverFillBackgroundPen,
		  style.overrideCoverFillForegroundThickness },
		{ &API_OverriddenFillType::draftingFill, style.draftFillType, style.draftFillForegroundPen, style.draftFillBackgroundPen,
		  style.overrideDraftFillForegroundThickness },
	};
	for (const auto& fill : fills) {
		Fill (fill.type, rule.fillType, rule.fillTypeAppliesTo.*fill.kind);
		// The rule has one foreground pen for all fills. If it applies to cutFill only, the first
		// round sets the pen and its thickness flag, and the other two leave theirs alone.
		const bool foreground = rule.fillForegroundPenAppliesTo.*fill.kind;
		Fill (fill.foreground, rule.fillForegroundPen, foreground);
		fill.foregroundThickness |= thickness && foreground && rule.fillForegroundPen.HasValue ();
		Fill (fill.background, rule.fillBackground, rule.fillBackgroundAppliesTo.*fill.kind);
	}
	Fill (style.cutSurface, rule.surface, rule.surfaceAppliesTo.cutSurface);
	Fill (style.uncutSurface, rule.surface, rule.surfaceAppliesTo.uncutSurface);
	style.showSkinSeparators |= rule.showSkinSeparators;
	style.hideCutContours |= rule.hiddenContours.cutSurface;
	style.hideUncutContours |= rule.hiddenContours.uncutSurface;
}

bool PassesFilter3D (const ProjectState& project, const API_Elem_Head& header)
{
	if (!project.filterAndCut.has_value ())
		return true;
	const API_3DFilterAndCutSettings& filter = *project.filterAndCut;
	// Only an explicit false hides a type; a type missing from the filter passes.
	if (const auto entry = filter.elemTypeFilter.find (header.type.typeID); entry != filter.elemTypeFilter.end () && !entry->second)
		return false;
	// Both ends belong to the range: with stories 0 to 2, an element on story 2 passes and one on
	// story 3 does not.
	return filter.allStories || (header.floorInd >= filter.firstStory3D && header.floorInd <= filter.lastStory3D);
}

// The floor plan shows its story's elements; the 3D window the model elements its filter lets
// through; sections and elevations the model elements and their own drawing elements. Nothing on
// a hidden layer is shown.
bool WindowShows (const Session& session, const API_DatabaseInfo& database, const ElementData& element)
{
	const ProjectState& project = session.project;
	const API_Elem_Head& header = element.element.header;
	// A layer that cannot be found does not hide the element; only the hidden flag of an existing
	// layer does.
	const AttributeData* layer = FindAttribute (project, API_LayerID, header.layer);
	if (layer != nullptr && (layer->attribute.header.flags & APILay_Hidden) != 0)
		return false;
	const ElemTypeInfo* info = FindElemTypeInfo (header.type.typeID);
	// A null database marks an element of the floor plan; elements drawn in a section or elevation
	// carry the id of that database.
	const bool onPlan = IsNullGuid (element.database);
	const bool model = onPlan && info != nullptr && info->model;
	switch (database.typeID) {
		case APIWind_FloorPlanID:	return onPlan && header.floorInd == session.activeStory;
		case APIWind_3DModelID:		return model && PassesFilter3D (project, header);
		// Drawing elements of another section fail here, because their database differs from that
		// of the window.
		default:					return model || (!onPlan && element.database == database.databaseUnId.elemSetId);
	}
}

}

}

}

using namespace acstub::model;

GSErrCode ACAPI_Element_GetActualOverrideStyle (const API_Guid& elementGuid, API_OverrideStyle& style)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Element_GetActualOverrideStyle", GuidText (elementGuid)))
		return err;
	Session& session = TheSession ();
	// Taken before the element is looked up and held to the end, since element, store and the
	// cached criteria are used by pointer or reference.
	Lock lock (session.mutex);
	const ElementData* element = FindElement (session.project, elementGuid);
	if (!session.projectOpen || element == nullptr)
		return APIERR_BADID;
	const API_DatabaseInfo& database = CurrentDatabase (session);
	if (!IsModelView (database.typeID))
		return APIERR_BADDATABASE;
	if (!OverrideStyleEvaluation::WindowShows (session, database, *element))
		return APIERR_GENERAL;
	// Built apart from the caller's style, which is written only on success. When no combination
	// is found, the empty result is returned with NoError.
	API_OverrideStyle result {};
	const GraphicOverrideStore& store = session.project.graphicOverrides;
	if (const OverrideCombinationData* combination = store.combinations.Find (AppliedOverrideCombination (session.project, database))) {
		const OverrideStyleEvaluation::Subject subject { session.project, *element };
		// The list order is the priority, because ApplyRule lets the earlier rule win. A rule
		// missing from the store is skipped.
		for (const API_Guid& guid : combination->rules)
			if (const OverrideRuleData* rule = store.rules.Find (guid);
				rule != nullptr && OverrideStyleEvaluation::Holds (OverrideStyleEvaluation::CachedExpression (rule->criterionXML), subject))
				OverrideStyleEvaluation::ApplyRule (rule->style, result);
	}
	style = result;
	return NoError;
}
