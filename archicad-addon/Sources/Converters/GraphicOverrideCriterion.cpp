// The criterion tree and the XML envelope around it, the shared XML pieces and the leaf builders.
// The XML is built by concatenating fixed fragments with no white space between elements.
#include "Converters/GraphicOverrideCriterion.hpp"
#include "Converters/GraphicOverrideCriterionXml.hpp"

#include "GSRoot/Array.hpp"

#include <charconv>
#include <cstdio>
#include <string>

namespace CriterionXml {

namespace {

// Each class guid is written by ClassGuidXML directly in front of the element whose kind it names,
// so a guid and the element text next to it in the builders below belong together and have to be
// changed together.
constexpr const char* CompositeClassGuid = "C6EBD1BD-7702-46FF-8ED9-9CC37648A7C7";
constexpr const char* ModelElementClassGuid = "2C7FF58A-DE0F-4B5A-82EE-EA6A943E1951";
constexpr const char* DrawingElementClassGuid = "FD699EDF-F0A1-4728-87B8-092C09E4DE71";
constexpr const char* PropertyClassGuid = "58E4905F-AD57-45F5-8D26-0100000F60BF";
constexpr const char* ElemTypeClassGuid = "B4B7B134-EC56-4D40-8D4C-71D7C5A2493A";
constexpr const char* RealClassGuid = "52E38E9F-7E9F-44F1-A295-4873E529D52E";
constexpr const char* RealConditionClassGuid = "43ACB724-3561-4277-98FA-456D782D6D67";
// Fills the Guid slot of a header that identifies its property or group by name, where HasGuidId
// is false and the name carries the identity.
constexpr const char* NullGuidText = "00000000-0000-0000-0000-000000000000";

GS::UniString ClassGuidXML (const char* guid)
{
	return GS::UniString ("<ClassGuid>") + guid + "</ClassGuid>";
}

// The value goes in exactly as given, so callers pass only text that is already escaped or cannot
// hold markup, such as a number, a fixed guid or "true".
GS::UniString Variant (const char* type, const GS::UniString& value)
{
	return GS::UniString ("<Variant Type=\"") + type + "\"><Status>Normal</Status><Value>" + value + "</Value></Variant>";
}

// Same shape as Variant, but the single item sits in a value array. The list properties use it
// even when they are compared with just one value.
GS::UniString ListVariant (const char* type, const GS::UniString& item)
{
	return GS::UniString ("<Variant Type=\"") + type + "\"><Status>Normal</Status><ValueArray><ValueItem>" + item +
		   "</ValueItem></ValueArray></Variant>";
}

// Expects a name that has already been through XmlEscape, or a literal that needs no escaping.
// Escaping here as well would turn the ampersand of an entity into a second entity.
GS::UniString GroupByNameXML (const GS::UniString& escapedName)
{
	return GS::UniString ("<PropertyDefinitionGroupUserId Version=\"2\"><PrimaryId>1</PrimaryId><HasGuidId>false</HasGuidId><Guid>") +
		   NullGuidText + "</Guid><HasNameId>true</HasNameId><Name>" + escapedName + "</Name></PropertyDefinitionGroupUserId>";
}

}

// Works in a single pass over the source text, so the ampersands it writes are not escaped again;
// the caller must therefore apply it exactly once. The apostrophe stays as it is, because the
// builders put escaped text between tags and not inside a quoted attribute.
GS::UniString XmlEscape (const GS::UniString& text)
{
	std::u16string out;
	// Only a first guess: each replaced character grows the text by three to five units, and the
	// string enlarges itself when needed.
	out.reserve (text.GetLength ());
	for (const char16_t c : text.ToUtf16 ()) {
		switch (c) {
			case u'&': out += u"&amp;"; break;
			case u'<': out += u"&lt;"; break;
			case u'>': out += u"&gt;"; break;
			case u'"': out += u"&quot;"; break;
			default: out += c; break;
		}
	}
	return GS::UniString (std::move (out));
}

// Escaping cannot help with these characters: XML 1.0 has no way to write them, not even as an
// entity. Reports the first one in reading order; found is left untouched when the result is
// false. For a broken surrogate pair it gets the lone half, not a whole code point.
bool FindCharacterXmlCannotCarry (const GS::UniString& text, GS::UniChar& found)
{
	const std::u16string& units = text.ToUtf16 ();
	for (size_t i = 0; i < units.size (); ++i) {
		const char16_t c = units[i];
		bool bad = false;
		if (c < 0x20)
			bad = c != u'\t' && c != u'\n' && c != u'\r';
		else if (c >= 0xD800 && c <= 0xDBFF) {
			// A high half is fine only when a low half follows. The index then steps over that low
			// half, which the next round would otherwise report as a lone one.
			if (i + 1 < units.size () && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF)
				++i;
			else
				bad = true;
		} else if (c >= 0xDC00 && c <= 0xDFFF)
			bad = true;
		else if (c == 0xFFFE || c == 0xFFFF)
			bad = true;
		if (bad) {
			found = c;
			return true;
		}
	}
	return false;
}

// Takes 64 bits so that the int operator codes and the Int32 values both widen without loss.
GS::UniString IntText (Int64 value)
{
	return GS::UniString (std::to_string (value));
}

GS::UniString RealText (double value)
{
	// to_chars never looks at the locale, where printf would write a decimal comma under some.
	char buffer[64];
	// Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 is written as 0.3 and not
	// as 0.30000000000000004. Two values that differ only beyond the fifteenth digit give the same
	// text. The 64 bytes are ample for sign, digits, point and exponent.
	const std::to_chars_result result = std::to_chars (buffer, buffer + sizeof (buffer), value, std::chars_format::general, 15);
	// to_chars writes no closing zero, so the length has to come from result.ptr.
	return GS::UniString (std::string (buffer, result.ptr));
}

// count must equal the number of criteria joined in children; nothing here checks it. The operator
// is 2 for "and" and 1 for "or", as EmitCriterionNode chooses them.
GS::UniString CompositeXML (int logicalOperator, int count, const GS::UniString& children)
{
	return ClassGuidXML (CompositeClassGuid) + "<CompositeCriterion Mv=\"2\" Sv=\"1\"><LogicalOperator>" + IntText (logicalOperator) +
		   "</LogicalOperator><CriteriaCount>" + IntText (count) + "</CriteriaCount>" + children + "</CompositeCriterion>";
}

// A group of one gives the same result under "and" and "or", so the operator 1 has no effect on
// the match. EmitLeafNode wraps each leaf this way, and the root anchor gets the same form so that
// it can stand beside them.
GS::UniString WrapAsTrivialGroup (const GS::UniString& criterion)
{
	return CompositeXML (1, 1, criterion);
}

// Serves both as the leaf for "all3DTypes" and as the anchor GraphicOverrideCriterionToXML adds
// when the tree names no element type and is not purely about text pens and fonts.
GS::UniString ModelElementLeafXML ()
{
	return ClassGuidXML (ModelElementClassGuid) +
		   "<ModelElementCriterion Mv=\"2\" Sv=\"0\"><LogicalOperator>1</LogicalOperator></ModelElementCriterion>";
}

// The counterpart for "all2DTypes", also added as the anchor when every leaf is a text pen or font
// condition.
GS::UniString DrawingElementLeafXML ()
{
	// "Criteiron" is the element name Archicad reads, in both tags.
	return ClassGuidXML (DrawingElementClassGuid) +
		   "<DrawingElementCriteiron Mv=\"1\" Sv=\"0\"><LogicalOperator>1</LogicalOperator></DrawingElementCriteiron>";
}

// Identifies both the property and its group by guid: PrimaryId 0 goes with HasGuidId true and an
// empty name. Rows of the leaf table without a group guid must use another header, which is why
// the profile and real-value kinds have builders of their own.
GS::UniString PropertyHeaderXML (const char* propertyGuid, const char* groupGuid)
{
	return GS::UniString ("<PropertyDefinitionUserId Version=\"2\"><PrimaryId>0</PrimaryId><HasGuidId>true</HasGuidId><Guid>") +
		   propertyGuid + "</Guid><HasNameId>false</HasNameId><Name/>" +
		   "<PropertyDefinitionGroupUserId Version=\"2\"><PrimaryId>0</PrimaryId><HasGuidId>true</HasGuidId><Guid>" + groupGuid +
		   "</Guid><HasNameId>false</HasNameId><Name/></PropertyDefinitionGroupUserId></PropertyDefinitionUserId>";
}

// The reverse of PropertyHeaderXML: PrimaryId 1, null guids, and identity by name for both
// property and group. Takes raw names and escapes them here, so callers must not do it beforehand.
GS::UniString CustomPropertyHeaderXML (const GS::UniString& name, const GS::UniString& groupName)
{
	return GS::UniString ("<PropertyDefinitionUserId Version=\"2\"><PrimaryId>1</PrimaryId><HasGuidId>false</HasGuidId><Guid>") +
		   NullGuidText + "</Guid><HasNameId>true</HasNameId><Name>" + XmlEscape (name) + "</Name>" +
		   GroupByNameXML (XmlEscape (groupName)) + "</PropertyDefinitionUserId>";
}

// A profile parameter is addressed like a custom property whose group has a fixed internal name;
// the name itself still comes from the caller and is escaped on the way.
GS::UniString ProfileParameterHeaderByNameXML (const GS::UniString& name)
{
	return CustomPropertyHeaderXML (name, "ProfileParameterPropertyDefinitionGroup");
}

// A mixed form: the property is found by guid, but its group by the fixed name. The predefined
// profile sizes use it, since their guids are known while the leaf table gives them no group guid.
GS::UniString ProfileParameterHeaderByGuidXML (const char* propertyGuid)
{
	return GS::UniString ("<PropertyDefinitionUserId Version=\"2\"><PrimaryId>0</PrimaryId><HasGuidId>true</HasGuidId><Guid>") +
		   propertyGuid + "</Guid><HasNameId>false</HasNameId><Name/>" + GroupByNameXML ("ProfileParameterPropertyDefinitionGroup") +
		   "</PropertyDefinitionUserId>";
}

GS::UniString BoolVariantXML (bool value) { return Variant ("BoolVariant", value ? "true" : "false"); }
// The text is escaped here, so callers hand over the raw value. The list form for strings below
// does the same.
GS::UniString StringVariantXML (const GS::UniString& text) { return Variant ("StringVariant", XmlEscape (text)); }
GS::UniString IntVariantXML (Int32 value) { return Variant ("IntVariant", IntText (value)); }
GS::UniString NumVariantXML (double value) { return Variant ("NumVariant", RealText (value)); }
// No escaping, since the guids come from constants in the leaf file.
GS::UniString GuidVariantXML (const char* guid) { return Variant ("GuidVariant", guid); }
// The number is an attribute index and not a name; the names in the JSON are resolved to an index
// before this is called.
GS::UniString AttrIndexVariantXML (Int32 index) { return Variant ("Property::AttributeIndexValue", IntText (index)); }
GS::UniString AttrIndexListVariantXML (Int32 index) { return ListVariant ("AttributeIndexIndexValueListValueVariant", IntText (index)); }
GS::UniString StringListVariantXML (const GS::UniString& text) { return ListVariant ("StringListVariant", XmlEscape (text)); }
GS::UniString IntListVariantXML (Int32 value) { return ListVariant ("IntListVariant", IntText (value)); }
GS::UniString NumListVariantXML (double value) { return ListVariant ("NumListVariant", RealText (value)); }

// The order header, operator, value is fixed. The operator codes are 0 equal, 1 not equal, 2 less,
// 3 greater, 4 less or equal, 5 greater or equal, 6 contains, 7 does not contain, 8 starts with
// and 9 ends with; classifications use 12 and 14, and the state tests of custom properties 16 to
// 21. valueBlock must arrive complete, with whatever wrapper its kind needs.
GS::UniString PropertyCriterionXML (const GS::UniString& header, int op, const GS::UniString& valueBlock)
{
	return ClassGuidXML (PropertyClassGuid) + "<PropertyCriterion Mv=\"6\" Sv=\"0\"><VBEF::ConditionIO Mv=\"2\" Sv=\"0\">" + header +
		   "<CriteriaOperatorEnum>" + IntText (op) + "</CriteriaOperatorEnum>" + valueBlock + "</VBEF::ConditionIO></PropertyCriterion>";
}

// Some properties take the variant directly after the operator, others expect it inside one more
// Value element. Which form applies depends on the property, so the choice stays with the caller.
GS::UniString ValueBlock (const GS::UniString& variant, bool bare)
{
	return bare ? variant : GS::UniString ("<Value>") + variant + "</Value>";
}

// The operator stays 0 and the flag goes into the value: a false flag reads "property equals
// false", not "property differs from true".
GS::UniString BoolModelViewCriterionXML (const char* prop, bool value, const char* group)
{
	return PropertyCriterionXML (PropertyHeaderXML (prop, group), 0, ValueBlock (BoolVariantXML (value), false));
}

// For properties that hold one attribute: operator 0 or 1 against a single index.
GS::UniString AttrIndexEqualsModelViewCriterionXML (const char* prop, Int32 index, bool negated, const char* group)
{
	return PropertyCriterionXML (PropertyHeaderXML (prop, group), negated ? 1 : 0, ValueBlock (AttrIndexVariantXML (index), false));
}

// For properties that hold several attributes, such as all surfaces of an element: 6 asks whether
// the list contains the index, 7 whether it does not.
GS::UniString AttrIndexContainsModelViewCriterionXML (const char* prop, Int32 index, bool negated, const char* group)
{
	return PropertyCriterionXML (PropertyHeaderXML (prop, group), negated ? 7 : 6, ValueBlock (AttrIndexListVariantXML (index), false));
}

GS::UniString StringModelViewCriterionXML (const char* prop, const GS::UniString& text, int op, const char* group, bool bare)
{
	return PropertyCriterionXML (PropertyHeaderXML (prop, group), op, ValueBlock (StringVariantXML (text), bare));
}

// Writes the bare form, unlike IntPropertyCriterionXML. The enumerations use this one; pens and
// plain counts use the other.
GS::UniString IntEqualsPropertyCriterionXML (const char* prop, Int32 value, const char* group, bool negated)
{
	return PropertyCriterionXML (PropertyHeaderXML (prop, group), negated ? 1 : 0, ValueBlock (IntVariantXML (value), true));
}

GS::UniString IntPropertyCriterionXML (const char* prop, Int32 value, int op, const char* group)
{
	return PropertyCriterionXML (PropertyHeaderXML (prop, group), op, ValueBlock (IntVariantXML (value), false));
}

// The value stays a list variant even for operator 0, as with "textPenIs" or
// "stairStepCountPerFlight": the type follows the property, not the operator.
GS::UniString IntListCriterionXML (const char* prop, Int32 value, int op, const char* group)
{
	return PropertyCriterionXML (PropertyHeaderXML (prop, group), op, ValueBlock (IntListVariantXML (value), false));
}

GS::UniString NumPropertyCriterionXML (const char* prop, double value, int op, const char* group)
{
	return PropertyCriterionXML (PropertyHeaderXML (prop, group), op, ValueBlock (NumVariantXML (value), false));
}

// Enumerations with guid values pass bare as true, the link source test passes false.
GS::UniString GuidEqualsPropertyCriterionXML (const char* prop, const char* valueGuid, bool negated, const char* group, bool bare)
{
	return PropertyCriterionXML (PropertyHeaderXML (prop, group), negated ? 1 : 0, ValueBlock (GuidVariantXML (valueGuid), bare));
}

GS::UniString StringListCriterionXML (const char* prop, const GS::UniString& text, int op, const char* group)
{
	return PropertyCriterionXML (PropertyHeaderXML (prop, group), op, ValueBlock (StringListVariantXML (text), false));
}

GS::UniString NumListCriterionXML (const char* prop, double value, int op, const char* group)
{
	return PropertyCriterionXML (PropertyHeaderXML (prop, group), op, ValueBlock (NumListVariantXML (value), false));
}

// Replaces ValueBlock with its own wrapper, an extra ProfileParameterValue around the Value
// element. It works with either profile header, by name or by guid.
GS::UniString ProfileParameterCriterionXML (const GS::UniString& header, double value, int op)
{
	return PropertyCriterionXML (header, op, GS::UniString ("<ProfileParameterValue><Value>") + NumVariantXML (value) +
												 "</Value></ProfileParameterValue>");
}

GS::UniString CustomPropertyCriterionXML (const GS::UniString& header, int op, const GS::UniString& variant, bool bare)
{
	return PropertyCriterionXML (header, op, ValueBlock (variant, bare));
}

// Uses the operators 12 and 14 instead of 0 and 1, and the value is an item id in an element of
// its own rather than a variant. The label must be the full one SystemLabel builds, because the
// system is identified by that name alone.
GS::UniString ClassificationCriterionXML (const GS::UniString& systemLabel, const GS::UniString& itemId, bool negated)
{
	return PropertyCriterionXML (CustomPropertyHeaderXML (systemLabel, "ClassificationSystemPropertyDefinitionGroup"), negated ? 14 : 12,
								 GS::UniString ("<ClassificationValue><ClassificationItemUserID>") + XmlEscape (itemId) +
									 "</ClassificationItemUserID></ClassificationValue>");
}

// All three arguments come from the element type table and are inserted unescaped. There is no
// negated form: the logical operator is fixed.
GS::UniString ElemTypeCriterionXML (const char* registryRef, const char* mainGuid, const char* revGuid)
{
	return ClassGuidXML (ElemTypeClassGuid) + "<ElemTypeCriterion Mv=\"2\" Sv=\"3\"><VBEF::CritToolType Mv=\"1\" Sv=\"0\"><ElemRegistryRefId>" +
		   registryRef + "</ElemRegistryRefId><ElemCreatorToolUnID><MainGuid>" + mainGuid + "</MainGuid><RevGuid>" + revGuid +
		   "</RevGuid></ElemCreatorToolUnID></VBEF::CritToolType><LogicalOperator>1</LogicalOperator></ElemTypeCriterion>";
}

// Holds two class guids, one for the criterion and one for the condition nested in it.
// conditionType follows its own numbering, not the operator codes of PropertyCriterionXML, so the
// caller has to translate first.
GS::UniString RealAttributeCriterionXML (const char* attributeGuid, int conditionType, double value)
{
	return ClassGuidXML (RealClassGuid) + "<RealCriterion Mv=\"2\" Sv=\"0\"><AttributeCriterion Mv=\"1\" Sv=\"0\"><AttributeGuid>" +
		   attributeGuid + "</AttributeGuid></AttributeCriterion>" + ClassGuidXML (RealConditionClassGuid) +
		   "<RealSimpleCondition Mv=\"1\" Sv=\"0\"><Type>" + IntText (conditionType) + "</Type><Value>" + RealText (value) +
		   "</Value></RealSimpleCondition></RealCriterion>";
}

namespace {

// A fixed text, not built from the leaf table: a key added there does not appear here by itself.
constexpr const char* NoMeaningfulKeyMessage =
	"A criterion node must contain exactly one of: and, or, elementType, classification, classificationNot, all3DTypes, all2DTypes, missingAttributes, missingLibraryPart, layer, layerNot, layerLocked, layerVisible, layerCombination, layerCombinationNot, layerNameIs, layerNameIsNot, layerNameContains, layerNameNotContains, layerNameStartsWith, layerNameEndsWith, compositeStructure, compositeStructureNot, complexProfile, complexProfileNot, compositeStructureNameIs, compositeStructureNameIsNot, compositeStructureNameContains, compositeStructureNameNotContains, compositeStructureNameStartsWith, compositeStructureNameEndsWith, complexProfileNameIs, complexProfileNameIsNot, complexProfileNameContains, complexProfileNameNotContains, complexProfileNameStartsWith, complexProfileNameEndsWith, roofConnected, structureType, seaLevelAltitude(Not/LessThan/GreaterThan/LessOrEqual/GreaterOrEqual), projectZeroAltitude(...), groundFloorAltitude(...), roofAltitude(...), floorIndex, sillHeight(...), lintelHeight(...), screedThickness(...), linkedUpperStoryAbsolute, linkedUpperStoryRelative, libraryPartNameIs(/IsNot/Contains/NotContains/StartsWith/EndsWith), subTypeNameIs(...), hatchFill, hatchFillNot, lineAttribute, lineAttributeNot, fontIs, fontContains, fontNotContains, penReplacement, penReplacementNot, linePenContains, linePenNotContains, hatchContourPen, hatchContourPenNot, textPenIs, textPenContains, textPenNotContains, constructionMaterial, constructionMaterialNot, surface, surfaceNot, constructionMaterialId(Is/IsNot/Contains/NotContains/StartsWith/EndsWith), constructionMaterialName(...), surfaceName(...), renovationFilterIs, renovationFilterIsNot, structuralFunction, structuralFunctionNot, position, positionNot, variantStateIs, variantStateIsNot, variantSetIs, variantSetIsNot, elementId(Is/IsNot/LessThan/GreaterThan/LessOrEqual/GreaterOrEqual/Contains/NotContains/StartsWith/EndsWith), uniqueId(Is/IsNot/Contains/NotContains/StartsWith/EndsWith), linkMainId(...10 ops...), linkedElementId(...10 ops...), name(...6 ops...), hasLinkSource, hasLinkSourceNot, missingVariant, profileStretchHeight(Not/LessThan/GreaterThan/LessOrEqual/GreaterOrEqual), profileStretchWidth(...), profileNominalHeight(...), profileTotalHeight(...), profileTotalWidth(...), profileNominalWidth(...), profileParameter ({name, equals|notEquals|lessThan|greaterThan|lessOrEqual|greaterOrEqual}), customPropertyBool ({name, group, equals|hasDefaultValue|hasCustomValue|isAvailable|isNotAvailable|isUndefined|isNotUndefined}), customPropertyString ({name, group, equals|notEquals|hasDefaultValue|...}), customPropertyNumber ({name, group, equals|notEquals|lessThan|greaterThan|lessOrEqual|greaterOrEqual|hasDefaultValue|...}), customPropertyInteger ({name, group, equals|notEquals|lessThan|greaterThan|lessOrEqual|greaterOrEqual|hasDefaultValue|...}), mepDiameter(Not/LessThan/GreaterThan/LessOrEqual/GreaterOrEqual), mepDiameter2(...), mepDN(...), mepDN2(...), mepHeight(...), mepHeight2(...), mepWidth(...), mepWidth2(...), mepAngle(...), mepCustomAngle(...), mepInsulationThickness(...), mepLength(...), mepDescription(Is/IsNot/Contains/NotContains/StartsWith/EndsWith), mepMaterialName(...6 ops...).";
constexpr const char* NestedMessage =
	"'and'/'or' cannot be nested inside another 'and'/'or' - ArchiCAD's criteria editor does not reliably support that. "
	"Flatten into a single 'and' or 'or' of leaves instead.";
constexpr const char* EmptyArrayMessage = "'and'/'or' must contain at least one criterion.";

// An "and" or "or" counts only as an array of objects.
bool GetCriterionArray (const GS::ObjectState& node, const char* key, GS::Array<GS::ObjectState>& items)
{
	return node.Get (key, items);
}

// A key that is missing and one set to false give the same answer here.
bool IsTrue (const GS::ObjectState& node, const char* key)
{
	bool value = false;
	return node.Get (key, value) && value;
}

// Follows "and" but not "or", because a type condition in one branch of an "or" does not limit the
// other branches. With "and" of elementType Wall and a layer the answer is true; with "or" of the
// same two it is false, and the caller adds an anchor.
bool HasAndReachableAnchor (const GS::ObjectState& node)
{
	GS::UniString elementType;
	if (node.Get ("elementType", elementType) || IsTrue (node, "all3DTypes") || IsTrue (node, "all2DTypes"))
		return true;
	GS::Array<GS::ObjectState> items;
	if (GetCriterionArray (node, "and", items))
		for (const GS::ObjectState& item : items)
			if (HasAndReachableAnchor (item))
				return true;
	return false;
}

// Looks through "and" and "or" alike and stops at the first leaf of another kind. An "or" of
// textPenIs and fontIs gives true, adding a layer leaf gives false. An empty array also gives
// true, which has no effect because EmitCriterionNode then rejects the tree.
bool AllLeavesAreTextPenOrFont (const GS::ObjectState& node)
{
	GS::Array<GS::ObjectState> items;
	if (GetCriterionArray (node, "and", items) || GetCriterionArray (node, "or", items)) {
		for (const GS::ObjectState& item : items)
			if (!AllLeavesAreTextPenOrFont (item))
				return false;
		return true;
	}
	// The values read here are thrown away; only the presence of a key matters.
	Int32 pen = 0;
	for (const char* key : { "textPenIs", "textPenContains", "textPenNotContains" })
		if (node.Get (key, pen))
			return true;
	GS::UniString font;
	for (const char* key : { "fontIs", "fontContains", "fontNotContains" })
		if (node.Get (key, font))
			return true;
	return false;
}

// Writes one node and calls itself once for each item of an "and" or "or", with nested set to 1 so
// that a second level is refused. xml is assigned only on success, while error then belongs to the
// first item that failed. isComposite tells the root whether xml is already a full group or a
// single wrapped leaf.
bool EmitCriterionNode (const GS::ObjectState& node, GS::UniString& xml, GS::UniString& error, bool& isComposite, int nested)
{
	isComposite = false;
	GS::Array<GS::ObjectState> items;
	int logicalOperator = 0;
	// "and" is tried first, so a node that holds both arrays is read as an "and".
	if (GetCriterionArray (node, "and", items))
		logicalOperator = 2;
	else if (GetCriterionArray (node, "or", items))
		logicalOperator = 1;
	if (logicalOperator != 0) {
		// Tested before the empty check, so an empty array inside another group is reported as
		// nesting.
		if (nested != 0) {
			error = NestedMessage;
			return false;
		}
		if (items.IsEmpty ()) {
			error = EmptyArrayMessage;
			return false;
		}
		GS::UniString children;
		for (const GS::ObjectState& item : items) {
			GS::UniString text;
			bool itemIsComposite = false;
			if (!EmitCriterionNode (item, text, error, itemIsComposite, 1))
				return false;
			children += text;
		}
		// The size of the array is the right count because each item has either added exactly one
		// group to children or ended the call. Three leaves under "and" give operator 2, count 3
		// and three groups in a row.
		xml = CompositeXML (logicalOperator, static_cast<int> (items.GetSize ()), children);
		isComposite = true;
		return true;
	}
	bool found = false;
	if (EmitLeafNode (node, xml, error, found))
		return true;
	// When a leaf key was found but its value was bad, the reader has already set a more precise
	// message, which must not be overwritten.
	if (!found)
		error = NoMeaningfulKeyMessage;
	return false;
}

// Size 1 counts the root: exactly one composite has to be passed, so anything with several parts
// is grouped first.
GS::UniString Envelope (const GS::UniString& root)
{
	return GS::UniString ("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>") +
		   "<CriterionExpression Mv=\"2\" Sv=\"2\"><TextMatchType>1</TextMatchType><Size>1</Size>" + root + "</CriterionExpression>";
}

// Pads to four hexadecimal digits: the value 1 becomes U+0001, a lone surrogate something like
// U+D800.
GS::UniString CodePointText (GS::UniChar c)
{
	char buffer[16];
	std::snprintf (buffer, sizeof (buffer), "U+%04X", static_cast<unsigned> (c));
	return GS::UniString (buffer);
}

}

}

// The tree is first inspected for its anchor, then written, and only then wrapped, since the form
// of the root depends on both results. xml is assigned in the last step, so each early return
// leaves it as the caller had it.
bool GraphicOverrideCriterionToXML (const GS::ObjectState& criterion, GS::UniString& xml, GS::UniString& error)
{
	using namespace CriterionXml;
	const bool anchored = HasAndReachableAnchor (criterion);
	const bool textOnly = !anchored && AllLeavesAreTextPenOrFont (criterion);

	GS::UniString body;
	bool isComposite = false;
	if (!EmitCriterionNode (criterion, body, error, isComposite, 0))
		return false;

	GS::UniString root;
	// With an anchor, a group can be the root as it stands, and a single leaf goes into an "and"
	// of one. Without one, the root is an "and" of two: the added anchor and the whole body.
	// {"layer": "A"} gives model elements and layer A; an "or" of two layers stays intact as the
	// second child, so its operator does not mix with the anchor's "and".
	if (anchored)
		root = isComposite ? body : CompositeXML (2, 1, body);
	else
		root = CompositeXML (2, 2, WrapAsTrivialGroup (textOnly ? DrawingElementLeafXML () : ModelElementLeafXML ()) + body);

	// Names and values from the caller or the project may hold characters no XML document can carry;
	// Archicad would drop such a criterion and the rule would silently apply to every element.
	GS::UniString result = Envelope (root);
	// Checking the finished text once covers every inserted name and value, including labels and
	// option texts read from the project, because the fixed fragments hold no such character.
	GS::UniChar bad = 0;
	if (FindCharacterXmlCannotCarry (result, bad)) {
		error = GS::UniString ("A text of the criterion holds the character ") + CodePointText (bad) + ", which XML cannot carry.";
		return false;
	}
	xml = std::move (result);
	return true;
}
