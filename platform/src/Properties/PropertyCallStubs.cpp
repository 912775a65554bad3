// Placeholders of the property calls that the Properties domain does not answer yet.
#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APIProperties.hpp"

// None of these placeholders looks at its parameters or touches its output arguments, so a caller
// is left with what it passed in and has to go by the error code.
GSErrCode ACAPI_Property_GetPropertyGroups (GS::Array<API_PropertyGroup>&) { return APIERR_GENERAL; }
GSErrCode ACAPI_Property_GetPropertyGroup (API_PropertyGroup&) { return APIERR_GENERAL; }
GSErrCode ACAPI_Property_GetPropertyDefinitions (const API_Guid&, GS::Array<API_PropertyDefinition>&) { return APIERR_GENERAL; }
GSErrCode ACAPI_Element_GetPropertyValuesByGuid (const API_Guid&, const GS::Array<API_Guid>&, GS::Array<API_Property>&) { return APIERR_GENERAL; }
// A call that returns bool has no error code to give, so this answer cannot be told from a genuine
// "not available".
bool ACAPI_Element_IsPropertyDefinitionAvailable (const API_Guid&, const API_Guid&) { return false; }
// Nothing is stored, and the general error tells the caller so.
GSErrCode ACAPI_Element_SetProperty (const API_Guid&, const API_Property&) { return APIERR_GENERAL; }
GSErrCode ACAPI_Property_ModifyPropertyValue (const API_Property&, const GS::Array<API_Guid>&) { return APIERR_GENERAL; }
GSErrCode ACAPI_Attribute_GetPropertyDefinitions (const API_Attr_Head&, API_PropertyDefinitionFilter, GS::Array<API_PropertyDefinition>&) { return APIERR_GENERAL; }
GSErrCode ACAPI_Attribute_GetPropertyValues (const API_Attr_Head&, const GS::Array<API_PropertyDefinition>&, GS::Array<API_Property>&) { return APIERR_GENERAL; }
GSErrCode ACAPI_Attribute_GetPropertyValue (const API_Attr_Head&, const API_Guid&, API_Property&) { return APIERR_GENERAL; }
GSErrCode ACAPI_Attribute_GetPropertyValuesByGuid (const API_Attr_Head&, const GS::Array<API_Guid>&, GS::Array<API_Property>&) { return APIERR_GENERAL; }
bool ACAPI_Attribute_IsPropertyDefinitionAvailable (const API_Attr_Head&, const API_Guid&) { return false; }
bool ACAPI_Attribute_IsPropertyDefinitionValueEditable (const API_Attr_Head&, const API_Guid&) { return false; }
bool ACAPI_Attribute_IsPropertyDefinitionVisible (const API_Attr_Head&, const API_Guid&) { return false; }
// The attribute setters refuse in the same way as the element one: the values passed in are
// dropped.
GSErrCode ACAPI_Attribute_SetProperty (const API_Attr_Head&, const API_Property&) { return APIERR_GENERAL; }
GSErrCode ACAPI_Attribute_SetProperties (const API_Attr_Head&, const GS::Array<API_Property>&) { return APIERR_GENERAL; }
GSErrCode ACAPI_Element_GetPropertyDefinitionsOfDefaultElem (const API_ElemType&, API_PropertyDefinitionFilter, GS::Array<API_PropertyDefinition>&) { return APIERR_GENERAL; }
GSErrCode ACAPI_Element_GetPropertyValueOfDefaultElem (const API_ElemType&, const API_Guid&, API_Property&) { return APIERR_GENERAL; }
// The two tests for default elements do not look at the element type, so they say false for types
// that exist too.
bool ACAPI_Element_IsPropertyDefinitionAvailableDefault (const API_ElemType&, const API_Guid&) { return false; }
bool ACAPI_Element_IsPropertyDefinitionVisibleDefault (const API_ElemType&, const API_Guid&) { return false; }

#include "StandIn/Project.hpp"

namespace acstub {
// Returns a value-initialised guid and adds nothing, so a guid got here must not be used as the
// group of a definition.
API_Guid AddPropertyGroup (const GS::UniString&, const GS::UniString&, const API_Guid&) { return {}; }
API_Guid AddPropertyDefinition (API_PropertyDefinition) { return {}; }
// False means that the value was not stored; the owner and definition are not looked up.
bool SetElementPropertyValue (const API_Guid&, const API_Guid&, const API_PropertyValue&) { return false; }
bool SetAttributePropertyValue (const API_Guid&, const API_Guid&, const API_PropertyValue&) { return false; }
}
