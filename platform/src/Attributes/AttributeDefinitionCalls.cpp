// Attribute definitions (dash items, hatch lines, skins, state tables, pen lists), listings,
// creation records, other project files, pens in effect, the current layer combination and the
// connection priority forms.
#include "Core/ProjectState.hpp"

#include "StandIn/Calls.hpp"

using namespace acstub::model;

GSErrCode ACAPI_Attribute_GetAttributesByType (API_AttrTypeID, GS::Array<API_Attribute>&) { return APIERR_GENERAL; }
GSErrCode ACAPI_Attribute_GetDef (API_AttrTypeID, API_AttributeIndex, API_AttributeDef*) { return APIERR_GENERAL; }
GSErrCode ACAPI_DisposeAttrDefsHdls (API_AttributeDef*) { return NoError; }
GSErrCode ACAPI_Attribute_GetDefExt (API_AttrTypeID, API_AttributeIndex, API_AttributeDefExt*) { return APIERR_GENERAL; }
GSErrCode ACAPI_DisposeAttrDefsHdlsExt (API_AttributeDefExt*) { return NoError; }
GSErrCode ACAPI_Attribute_GetCreationInfo (API_AttrTypeID, API_AttributeIndex, GS::Optional<API_AttributeCreationInfo>&) { return APIERR_GENERAL; }
GSErrCode ACAPI_Attribute_GetAttributesFromProject (const IO::Location&, API_AttrTypeID, GS::Array<GS::Pair<API_Attribute, API_AttributeDefExt>>&) { return APIERR_GENERAL; }
GSErrCode ACAPI_Attribute_GetCurrPenSet (API_AttributeIndex*) { return APIERR_GENERAL; }
GSErrCode ACAPI_Attribute_GetPenNum (Int32*) { return APIERR_GENERAL; }
GSErrCode ACAPI_Navigator_GetCurrLayerComb (API_AttributeIndex*) { return APIERR_GENERAL; }
GSErrCode ACAPI_Element_Elem2UIPriority (Int32, Int32*) { return APIERR_GENERAL; }
GSErrCode ACAPI_Element_UI2ElemPriority (Int32, Int32*) { return APIERR_GENERAL; }
