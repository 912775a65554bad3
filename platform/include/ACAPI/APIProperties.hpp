// Properties: the catalogue of property groups and definitions (built-in ones and the project's
// own), the values that elements, attributes and tool defaults hold for them, and the conversion
// of values to and from text.
#pragma once

#include "ACAPI/APIElementTypes.hpp"
#include "ACAPI/APIGuid.hpp"
#include "ACAPI/APIPreferences.hpp"
#include "GSRoot/Array.hpp"
#include "GSRoot/Optional.hpp"
#include "GSRoot/UniString.hpp"

struct API_Attr_Head;

// ---- records -----------------------------------------------------------------------------------

enum API_PropertyGroupType : Int32 {
	API_PropertyStaticBuiltInGroupType  = 0,
	API_PropertyDynamicBuiltInGroupType = 1,
	API_PropertyCustomGroupType         = 2
};

enum API_PropertyDefinitionType : Int32 {
	API_PropertyStaticBuiltInDefinitionType  = 0,
	API_PropertyDynamicBuiltInDefinitionType = 1,
	API_PropertyCustomDefinitionType         = 2
};

enum API_PropertyCollectionType : Int32 {
	API_PropertyUndefinedCollectionType                 = 0,
	API_PropertySingleCollectionType                    = 1,
	API_PropertyListCollectionType                      = 2,
	API_PropertySingleChoiceEnumerationCollectionType   = 3,
	API_PropertyMultipleChoiceEnumerationCollectionType = 4
};

enum API_VariantType : Int32 {
	API_PropertyUndefinedValueType = 0,
	API_PropertyIntegerValueType   = 1,
	API_PropertyRealValueType      = 2,
	API_PropertyStringValueType    = 3,
	API_PropertyBooleanValueType   = 4,
	API_PropertyGuidValueType      = 5
};

enum API_PropertyMeasureType : Int32 {
	API_PropertyUndefinedMeasureType = 0,
	API_PropertyDefaultMeasureType   = 1,
	API_PropertyLengthMeasureType    = 2,
	API_PropertyAreaMeasureType      = 3,
	API_PropertyVolumeMeasureType    = 4,
	API_PropertyAngleMeasureType     = 5
};

enum API_VariantStatus : Int32 {
	API_VariantStatusNull          = 0,
	API_VariantStatusUserUndefined = 1,
	API_VariantStatusNormal        = 2
};

// Whether a property record holds a value for its owner.
enum API_PropertyValueStatus : Int32 {
	API_Property_NotAvailable = 0,	// the property does not apply to the owner
	API_Property_NotEvaluated = 1,	// it applies, but its value could not be worked out (an expression)
	API_Property_HasValue     = 2
};

// Which definitions a listing answers. The two built-in filters answer the same definitions.
enum API_PropertyDefinitionFilter : Int32 {
	API_PropertyDefinitionFilter_UserDefined        = 0,
	API_PropertyDefinitionFilter_FundamentalBuiltIn = 1,
	API_PropertyDefinitionFilter_UserLevelBuiltIn   = 2,
	API_PropertyDefinitionFilter_All                = 3
};

// One value of the definition's value type; only the member of the type is meaningful.
struct API_Variant {
	API_VariantType type = API_PropertyUndefinedValueType;
	Int32           intValue = 0;
	double          doubleValue = 0.0;
	bool            boolValue = false;
	GS::UniString   uniStringValue;
	API_Guid        guidValue {};
};

struct API_SingleVariant {
	API_Variant variant;
};

struct API_ListVariant {
	GS::Array<API_Variant> variants;
};

// An option of an enumeration: the key (a guid) identifies it, the display variant is its text.
struct API_SingleEnumerationVariant {
	API_Variant                 keyVariant;
	API_Variant                 displayVariant;
	GS::Optional<GS::UniString> nonLocalizedValue;
};

// A value: single collections and single-choice enumerations (the option's key as a guid) use
// singleVariant, lists and multiple-choice enumerations (keys as guids) listVariant.
struct API_PropertyValue {
	API_VariantStatus variantStatus = API_VariantStatusNull;
	API_SingleVariant singleVariant;
	API_ListVariant   listVariant;
};

struct API_PropertyDefaultValue {
	bool                     hasExpression = false;
	GS::Array<GS::UniString> propertyExpressions;
	API_PropertyValue        basicValue;
};

struct API_PropertyGroup {
	API_PropertyGroupType groupType = API_PropertyCustomGroupType;
	API_Guid              guid {};
	GS::UniString         name;
	GS::UniString         description;
};

struct API_PropertyDefinition {
	API_Guid                                guid {};	// set by the caller of GetPropertyDefinition
	API_Guid                                groupGuid {};
	API_PropertyDefinitionType              definitionType = API_PropertyCustomDefinitionType;
	GS::UniString                           name;
	GS::UniString                           description;
	API_PropertyCollectionType              collectionType = API_PropertyUndefinedCollectionType;
	API_VariantType                         valueType = API_PropertyUndefinedValueType;
	API_PropertyMeasureType                 measureType = API_PropertyUndefinedMeasureType;
	API_PropertyDefaultValue                defaultValue;
	GS::Array<API_Guid>                     availability;	// classification items (custom definitions)
	GS::Array<API_SingleEnumerationVariant> possibleEnumValues;
	bool                                    canValueBeEditable = true;
};

// A property of an element, attribute or tool default: the whole definition and the value.
struct API_Property {
	API_PropertyDefinition  definition;
	API_PropertyValueStatus status = API_Property_NotAvailable;
	API_PropertyValue       value;
	bool                    isDefault = false;	// the definition's default value, not one of the owner's own
};

// How a text given for a value is written: the symbols, separators and units the conversion from
// text reads.
class API_PropertyConversionUtilsInterface {
public:
	virtual ~API_PropertyConversionUtilsInterface () = default;
	virtual const GS::UniString& GetDegreeSymbol1 () const = 0;
	virtual const GS::UniString& GetDegreeSymbol2 () const = 0;
	virtual const GS::UniString& GetMinuteSymbol () const = 0;
	virtual const GS::UniString& GetSecondSymbol () const = 0;
	virtual const GS::UniString& GetGradientSymbol () const = 0;
	virtual const GS::UniString& GetRadianSymbol () const = 0;
	virtual const GS::UniString& GetNorthSymbol () const = 0;
	virtual const GS::UniString& GetSouthSymbol () const = 0;
	virtual const GS::UniString& GetEastSymbol () const = 0;
	virtual const GS::UniString& GetWestSymbol () const = 0;
	virtual GS::UniChar GetDecimalDelimiterChar () const = 0;
	virtual GS::Optional<GS::UniChar> GetThousandSeparatorChar () const = 0;
	virtual API_LengthTypeID GetLengthType () const = 0;
	virtual API_AreaTypeID GetAreaType () const = 0;
	virtual API_VolumeTypeID GetVolumeType () const = 0;
	virtual API_AngleTypeID GetAngleType () const = 0;
};

// ---- the catalogue -----------------------------------------------------------------------------

// Every group: the built-in ones, then the project's own in creation order.
GSErrCode ACAPI_Property_GetPropertyGroups (GS::Array<API_PropertyGroup>& groups);
// Fills the group whose guid the record carries. APIERR_BADID when no group has it.
GSErrCode ACAPI_Property_GetPropertyGroup (API_PropertyGroup& group);
// The definitions of the group in its order (every definition for the null guid); APIERR_BADID
// for a guid that names no group.
GSErrCode ACAPI_Property_GetPropertyDefinitions (const API_Guid& groupGuid, GS::Array<API_PropertyDefinition>& definitions);
// Fills the definition whose guid the record carries. APIERR_BADID when no definition has it.
GSErrCode ACAPI_Property_GetPropertyDefinition (API_PropertyDefinition& definition);

// ---- changes of the catalogue ---------------------------------------------------------------------
// The project's own groups and definitions, changed inside an undoable step. Each refuses:
// APIERR_NEEDSUNDOSCOPE outside a step; APIERR_NOACCESSRIGHT in a Teamwork project while the
// signed-in member does not hold the lockable object set "Properties"; APIERR_BADID for an id that
// names nothing (a group, a definition, an option of the default, a classification item of the
// availability); APIERR_NAMEALREADYUSED for a name that another group of the project (for
// groups) or another definition of the group (for definitions) has; APIERR_BADVALUE for an
// enumeration default that is not one of the options; APIERR_BADPARS for anything else that does
// not fit (an empty name, a built-in target, a default not of the type, options of a definition
// that is no enumeration).

// Adds a custom group and fills the record's guid.
GSErrCode ACAPI_Property_CreatePropertyGroup (API_PropertyGroup& group);
// Writes the name and description under the record's guid.
GSErrCode ACAPI_Property_ChangePropertyGroup (const API_PropertyGroup& group);
// Removes the group with its definitions and the values held under them.
GSErrCode ACAPI_Property_DeletePropertyGroup (const API_Guid& groupGuid);
// Adds a custom definition and fills the record's guid.
GSErrCode ACAPI_Property_CreatePropertyDefinition (API_PropertyDefinition& definition);
// Writes the record under its guid; the values under it stay, and a value that held an option the
// record no longer has becomes user undefined.
GSErrCode ACAPI_Property_ChangePropertyDefinition (const API_PropertyDefinition& definition);
// Removes the definition and every value held under it.
GSErrCode ACAPI_Property_DeletePropertyDefinition (const API_Guid& definitionGuid);

// What the import does with a definition of the XML whose name its group in the project already has.
enum API_PropertyDefinitionNameConflictResolutionPolicy : Int32 {
	API_KeepBothPropertyDefinitions  = 0,	// the imported one is added beside it, its name numbered
	API_ReplacePropertyDefinition    = 1,	// the imported one takes its place
	API_SkipPropertyDefinition       = 2		// the project's one stays as it is
};

// Imports a Property Manager export: its groups join the project's groups of the same name (new
// ones are added), its definitions are added or resolved by the policy. APIERR_BADPARS for text
// that is not such an export, changing nothing then; refuses as the catalogue changes above do.
GSErrCode ACAPI_Property_Import (const GS::UniString& xml, API_PropertyDefinitionNameConflictResolutionPolicy policy);

// ---- text ----------------------------------------------------------------------------------------

// The value of the record as text, by its definition's collection, value and measure types.
GSErrCode ACAPI_Property_GetPropertyValueString (const API_Property& property, GS::UniString* text);
// Reads the text by the record's definition into its value (status HasValue, variant status
// normal); APIERR_BADPARS and the record unchanged for a text that is not a value of the type.
GSErrCode ACAPI_Property_SetPropertyValueFromString (const GS::UniString& text, const API_PropertyConversionUtilsInterface& conversionUtils,
													 API_Property& property);

// ---- elements ------------------------------------------------------------------------------------

// The definitions of the filter that are available for the element, in the catalogue's order;
// APIERR_BADID for a guid that names no element.
GSErrCode ACAPI_Element_GetPropertyDefinitions (const API_Guid& elemGuid, API_PropertyDefinitionFilter filter,
												GS::Array<API_PropertyDefinition>& definitions);
// One record per given definition, in order, with its status for the element (a definition the
// project does not have reads as not available); APIERR_BADID for a guid that names no element.
GSErrCode ACAPI_Element_GetPropertyValues (const API_Guid& elemGuid, const GS::Array<API_PropertyDefinition>& definitions,
										   GS::Array<API_Property>& properties);
// One record per given guid that names a definition, in the given order (others left out), with
// its status for the element; APIERR_BADID for a guid that names no element.
GSErrCode ACAPI_Element_GetPropertyValuesByGuid (const API_Guid& elemGuid, const GS::Array<API_Guid>& propertyDefinitions,
												 GS::Array<API_Property>& properties);
bool ACAPI_Element_IsPropertyDefinitionAvailable (const API_Guid& elemGuid, const API_Guid& propertyGuid);
// Writes the record's value to the element, inside an undoable step.
GSErrCode ACAPI_Element_SetProperty (const API_Guid& elemGuid, const API_Property& property);
// Writes every record's value to the element, all of them or none, inside an undoable step.
GSErrCode ACAPI_Element_SetProperties (const API_Guid& elemGuid, const GS::Array<API_Property>& properties);
// Writes the one value to every element, all of them or none, inside an undoable step.
GSErrCode ACAPI_Property_ModifyPropertyValue (const API_Property& property, const GS::Array<API_Guid>& elemGuids);

// ---- attributes ----------------------------------------------------------------------------------

GSErrCode ACAPI_Attribute_GetPropertyDefinitions (const API_Attr_Head& attrHead, API_PropertyDefinitionFilter filter,
												  GS::Array<API_PropertyDefinition>& definitions);
// One record per given definition, in order, with its status for the attribute.
GSErrCode ACAPI_Attribute_GetPropertyValues (const API_Attr_Head& attrHead, const GS::Array<API_PropertyDefinition>& definitions,
											 GS::Array<API_Property>& properties);
GSErrCode ACAPI_Attribute_GetPropertyValue (const API_Attr_Head& attrHead, const API_Guid& propertyGuid, API_Property& property);
// As the element form: unknown guids left out.
GSErrCode ACAPI_Attribute_GetPropertyValuesByGuid (const API_Attr_Head& attrHead, const GS::Array<API_Guid>& propertyDefinitions,
												   GS::Array<API_Property>& properties);
bool ACAPI_Attribute_IsPropertyDefinitionAvailable (const API_Attr_Head& attrHead, const API_Guid& propertyGuid);
bool ACAPI_Attribute_IsPropertyDefinitionValueEditable (const API_Attr_Head& attrHead, const API_Guid& propertyGuid);
bool ACAPI_Attribute_IsPropertyDefinitionVisible (const API_Attr_Head& attrHead, const API_Guid& propertyGuid);
GSErrCode ACAPI_Attribute_SetProperty (const API_Attr_Head& attrHead, const API_Property& property);
// Writes every record in one call: all of them or none.
GSErrCode ACAPI_Attribute_SetProperties (const API_Attr_Head& attrHead, const GS::Array<API_Property>& properties);

// ---- tool defaults -------------------------------------------------------------------------------

GSErrCode ACAPI_Element_GetPropertyDefinitionsOfDefaultElem (const API_ElemType& type, API_PropertyDefinitionFilter filter,
															 GS::Array<API_PropertyDefinition>& definitions);
GSErrCode ACAPI_Element_GetPropertyValueOfDefaultElem (const API_ElemType& type, const API_Guid& propertyGuid, API_Property& property);
bool ACAPI_Element_IsPropertyDefinitionAvailableDefault (const API_ElemType& type, const API_Guid& propertyGuid);
bool ACAPI_Element_IsPropertyDefinitionVisibleDefault (const API_ElemType& type, const API_Guid& propertyGuid);
