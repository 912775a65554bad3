// The pieces the criterion converter builds its XML from, shared by the tree emitter and the leaf
// readers. Private to the converter: include it from its two sources only.
#pragma once

#include "GSRoot/ObjectState.hpp"
#include "GSRoot/UniString.hpp"

namespace CriterionXml {

// "&", "<", ">" and the double quote as entities; everything else as it is (characters that XML
// cannot carry are refused once for the whole text, see FindCharacterXmlCannotCarry).
GS::UniString XmlEscape (const GS::UniString& text);
// Finds the first UTF-16 unit of text that no XML document may hold (a control character other than tab,
// line feed and carriage return, an unpaired surrogate, U+FFFE or U+FFFF); false
// when there is none.
bool FindCharacterXmlCannotCarry (const GS::UniString& text, GS::UniChar& found);

// Numbers in the C locale whatever the process locale: "%d" and "%.15g".
GS::UniString IntText (Int64 value);
GS::UniString RealText (double value);

GS::UniString CompositeXML (int logicalOperator, int count, const GS::UniString& children);
GS::UniString WrapAsTrivialGroup (const GS::UniString& criterion);
GS::UniString ModelElementLeafXML ();
GS::UniString DrawingElementLeafXML ();

// Identifier blocks of the property definition a criterion tests.
GS::UniString PropertyHeaderXML (const char* propertyGuid, const char* groupGuid);
GS::UniString CustomPropertyHeaderXML (const GS::UniString& name, const GS::UniString& groupName);
GS::UniString ProfileParameterHeaderByNameXML (const GS::UniString& name);
GS::UniString ProfileParameterHeaderByGuidXML (const char* propertyGuid);

// Variants (typed values).
GS::UniString BoolVariantXML (bool value);
GS::UniString StringVariantXML (const GS::UniString& text);
GS::UniString IntVariantXML (Int32 value);
GS::UniString NumVariantXML (double value);
GS::UniString GuidVariantXML (const char* guid);
GS::UniString AttrIndexVariantXML (Int32 index);
GS::UniString AttrIndexListVariantXML (Int32 index);
GS::UniString StringListVariantXML (const GS::UniString& text);
GS::UniString IntListVariantXML (Int32 value);
GS::UniString NumListVariantXML (double value);

// The property criterion around an identifier block, an operator code and a value block.
GS::UniString PropertyCriterionXML (const GS::UniString& header, int op, const GS::UniString& valueBlock);
// A variant enclosed in <Value>, or bare.
GS::UniString ValueBlock (const GS::UniString& variant, bool bare);

GS::UniString BoolModelViewCriterionXML (const char* prop, bool value, const char* group);
GS::UniString AttrIndexEqualsModelViewCriterionXML (const char* prop, Int32 index, bool negated, const char* group);
GS::UniString AttrIndexContainsModelViewCriterionXML (const char* prop, Int32 index, bool negated, const char* group);
GS::UniString StringModelViewCriterionXML (const char* prop, const GS::UniString& text, int op, const char* group, bool bare);
GS::UniString IntEqualsPropertyCriterionXML (const char* prop, Int32 value, const char* group, bool negated);
GS::UniString IntPropertyCriterionXML (const char* prop, Int32 value, int op, const char* group);
GS::UniString IntListCriterionXML (const char* prop, Int32 value, int op, const char* group);
GS::UniString NumPropertyCriterionXML (const char* prop, double value, int op, const char* group);
GS::UniString GuidEqualsPropertyCriterionXML (const char* prop, const char* valueGuid, bool negated, const char* group, bool bare);
GS::UniString StringListCriterionXML (const char* prop, const GS::UniString& text, int op, const char* group);
GS::UniString NumListCriterionXML (const char* prop, double value, int op, const char* group);
GS::UniString ProfileParameterCriterionXML (const GS::UniString& header, double value, int op);
GS::UniString CustomPropertyCriterionXML (const GS::UniString& header, int op, const GS::UniString& variant, bool bare);
GS::UniString ClassificationCriterionXML (const GS::UniString& systemLabel, const GS::UniString& itemId, bool negated);
GS::UniString ElemTypeCriterionXML (const char* registryRef, const char* mainGuid, const char* revGuid);
// The condition type is the real criterion's own code, not an operator code.
GS::UniString RealAttributeCriterionXML (const char* attributeGuid, int conditionType, double value);

// The leaf step: the first row of the leaf table whose key the node holds decides. found tells
// whether any did; with found, false means the row's reader failed and error holds its message.
// On success text holds the criterion wrapped in a one-item group.
bool EmitLeafNode (const GS::ObjectState& node, GS::UniString& text, GS::UniString& error, bool& found);

}
