// Placeholder definitions: every call refuses until the analytical domain answers it.
#include "ACAPI/APIAnalytical.hpp"
#include "ACAPI/APIErrors.hpp"


// Gives every analytical call in this file a body that returns APIERR_GENERAL at once. The
// parameters are unnamed because no body uses them; their types still matter, since they make each
// definition match the signature that callers link against. Outputs are left exactly as the caller
// passed them, setters store nothing, and no state is shared between calls, so neither order nor
// repetition changes a result. Unlike the functions in AnalyticalPending.cpp, these do not go
// through acstub::Call first.
GSErrCode ACAPI_Analytical_GetCurrentAnalyticalModel (const API_Token&, API_Guid&)
{
	return APIERR_GENERAL;
}

// Nothing is regenerated and ForgetGeneratedAnalyticalModel is not called, so a kept model is not
// dropped by this body.
GSErrCode ACAPI_Analytical_UpdateAnalyticalModel (const API_Token&, const API_Guid&)
{
	return APIERR_GENERAL;
}

GSErrCode ACAPI_Analytical_SetGenerationSettingsToNoRule (const API_Token&)
{
	return APIERR_GENERAL;
}

GSErrCode ACAPI_Analytical_GetModelCheckTypeId (const API_Token&, API_Guid&)
{
	return APIERR_GENERAL;
}

GSErrCode ACAPI_Analytical_GetAnalyticalModelVariation (const API_Token&, const API_Guid&, API_AnalyticalModelVariation&)
{
	return APIERR_GENERAL;
}

// The guid is not set to a null value on refusal; a caller that reuses a variable still sees its
// earlier model id, so the error code has to be tested first.
GSErrCode ACAPI_Analytical_GetAnalyticalModel (const API_Token&, const API_AnalyticalModelVariation&, API_Guid&)
{
	return APIERR_GENERAL;
}

GSErrCode ACAPI_Analytical_GetVisibilitySettings (const API_Token&, API_AM_VisibilitySettings&)
{
	return APIERR_GENERAL;
}

// The settings are not kept, so a later GetVisibilitySettings has nothing to return from this
// call.
GSErrCode ACAPI_Analytical_SetVisibilitySettings (const API_Token&, const API_AM_VisibilitySettings&)
{
	return APIERR_GENERAL;
}

GSErrCode ACAPI_Analytical_GetComplementaryProjectMemberType (const API_Token&, const API_Guid&, API_AnalyticalMemberType&)
{
	return APIERR_GENERAL;
}

// The array is not cleared. If it held three guids before the call, it holds the same three after
// it, and its size says nothing about the model.
GSErrCode ACAPI_Analytical_GetCurveElements (const API_Token&, const API_Guid&, GS::Array<API_Guid>&)
{
	return APIERR_GENERAL;
}

GSErrCode ACAPI_Analytical_GetSurfaceElements (const API_Token&, const API_Guid&, GS::Array<API_Guid>&)
{
	return APIERR_GENERAL;
}

GSErrCode ACAPI_Analytical_GetCurveMember (const API_Token&, const API_Guid&, const API_Guid&, API_AnalyticalCurveMember&)
{
	return APIERR_GENERAL;
}

// There are two outputs, the member and the id mapping, and both stay untouched, so neither can be
// used without the other's error check.
GSErrCode ACAPI_Analytical_GetSurfaceMember (const API_Token&, const API_Guid&, const API_Guid&, API_AnalyticalSurfaceMember&, API_ExportIdMappingType&)
{
	return APIERR_GENERAL;
}

// The angle is not examined, so zero, negative and very large values all get the same refusal;
// SegmentSurfaceMember is not reached from here.
GSErrCode ACAPI_Analytical_GetSegmentedSurfaceMember (const API_Token&, const API_Guid&, const API_Guid&, GS::Array<API_AnalyticalSurfaceMember>&, double, API_ExportIdMappingType&)
{
	return APIERR_GENERAL;
}

// An empty set after this call does not mean that the member has no connections, as the set is
// simply the one passed in.
GSErrCode ACAPI_Analytical_GetAnalyticalMemberConnections (const API_Token&, const API_Guid&, const API_Guid&, GS::HashSet<API_Guid>&)
{
	return APIERR_GENERAL;
}

GSErrCode ACAPI_Analytical_GetLCSOfAnalyticalMember (const API_Token&, const API_AnalyticalMemberPartRef&, API_CoordinateSystem&)
{
	return APIERR_GENERAL;
}

// The two part references are not compared, so the same part given twice is refused just like two
// different ones.
GSErrCode ACAPI_Analytical_GetLCSOfAnalyticalMemberInIntersection (const API_Token&, const API_AnalyticalMemberPartRef&, const API_AnalyticalMemberPartRef&, API_CoordinateSystem&)
{
	return APIERR_GENERAL;
}

GSErrCode ACAPI_Analytical_GetAnalyticalMemberPartRefCoord (const API_Token&, const API_Guid&, const API_AnalyticalMemberPartRef&, API_AnalyticalNode&)
{
	return APIERR_GENERAL;
}

// The curve is not reset, so its fields are only as defined as the caller made them.
GSErrCode ACAPI_Analytical_GetAnalyticalMemberPartRefCurve (const API_Token&, const API_Guid&, const API_AnalyticalMemberPartRef&, API_AnalyticalCurve&)
{
	return APIERR_GENERAL;
}

GSErrCode ACAPI_Analytical_GetAnalyticalRelease (const API_Token&, const API_Guid&, const API_Guid&, API_AnalyticalReleaseType&)
{
	return APIERR_GENERAL;
}

// The release is not stored, and GetAnalyticalRelease does not give it back.
GSErrCode ACAPI_Analytical_SetAnalyticalRelease (const API_Token&, const API_Guid&, const API_AnalyticalReleaseType&)
{
	return APIERR_GENERAL;
}

// Both doubles keep their former values. Passing uninitialized variables and reading them after
// the error would be undefined behavior, so callers should initialize them or stop on the error.
GSErrCode ACAPI_Analytical_GetCustomCurveMemberStretchValues (const API_Token&, const API_Guid&, double&, double&)
{
	return APIERR_GENERAL;
}

// The two values are not checked for sign or range before the refusal.
GSErrCode ACAPI_Analytical_SetCustomCurveMember (const API_Token&, const API_Guid&, double, double)
{
	return APIERR_GENERAL;
}

GSErrCode ACAPI_Analytical_GetSupportFromElement (const API_Token&, const API_Element&, API_AnalyticalSupportType&)
{
	return APIERR_GENERAL;
}

GSErrCode ACAPI_Analytical_GetAnalyticalSupportGeometry (const API_Token&, const API_Guid&, const API_Guid&, API_AnalyticalSupportGeometry&)
{
	return APIERR_GENERAL;
}

// The element is not given a type or any defaults, so it is not ready to be passed on for
// creation.
GSErrCode ACAPI_Analytical_SetElementFromSupport (const API_Token&, const API_AnalyticalSupportType&, API_Element&)
{
	return APIERR_GENERAL;
}

GSErrCode ACAPI_Analytical_GetLinkFromElement (const API_Token&, const API_Element&, API_AnalyticalLinkType&)
{
	return APIERR_GENERAL;
}

GSErrCode ACAPI_Analytical_GetAnalyticalLinkGeometry (const API_Token&, const API_Guid&, const API_Guid&, API_AnalyticalLinkGeometry&)
{
	return APIERR_GENERAL;
}

GSErrCode ACAPI_Analytical_SetElementFromLink (const API_Token&, const API_AnalyticalLinkType&, API_Element&)
{
	return APIERR_GENERAL;
}

// The link type is an output only; the link named by the guids is not changed in the project.
GSErrCode ACAPI_Analytical_ConvertAnalyticalLinkToNonShortest (const API_Token&, const API_Guid&, const API_Guid&, API_AnalyticalLinkType&)
{
	return APIERR_GENERAL;
}

GSErrCode ACAPI_Analytical_GetPointLoadFromElement (const API_Token&, const API_Element&, API_AnalyticalPointLoadType&)
{
	return APIERR_GENERAL;
}

GSErrCode ACAPI_Analytical_GetAnalyticalPointLoadGeometry (const API_Token&, const API_Guid&, const API_Guid&, API_AnalyticalPointLoadGeometry&)
{
	return APIERR_GENERAL;
}

GSErrCode ACAPI_Analytical_GetEdgeLoadFromElement (const API_Token&, const API_Element&, API_AnalyticalEdgeLoadType&)
{
	return APIERR_GENERAL;
}

// Nothing is read from the memo, so an empty one is refused in the same way as a filled one.
GSErrCode ACAPI_Analytical_SetEdgeLoadCustomDataFromMemo (const API_Token&, const API_ElementMemo&, API_EdgeLoadCustomData&)
{
	return APIERR_GENERAL;
}

GSErrCode ACAPI_Analytical_GetEdgeLoadGeometry (const API_Token&, const API_Guid&, const API_Guid&, API_EdgeLoadCustomData&)
{
	return APIERR_GENERAL;
}

GSErrCode ACAPI_Analytical_GetSurfaceLoadFromElement (const API_Token&, const API_Element&, API_AnalyticalSurfaceLoadType&)
{
	return APIERR_GENERAL;
}

GSErrCode ACAPI_Analytical_SetSurfaceLoadCustomDataFromMemo (const API_Token&, const API_ElementMemo&, API_SurfaceLoadCustomData&)
{
	return APIERR_GENERAL;
}

GSErrCode ACAPI_Analytical_GetSurfaceLoadGeometry (const API_Token&, const API_Guid&, const API_Guid&, API_SurfaceLoadCustomData&)
{
	return APIERR_GENERAL;
}

GSErrCode ACAPI_Analytical_SetElementFromPointLoad (const API_Token&, const API_AnalyticalPointLoadType&, API_Element&)
{
	return APIERR_GENERAL;
}

// The load is a const input and stays unchanged, so the caller can pass the same one again.
GSErrCode ACAPI_Analytical_SetElementFromEdgeLoad (const API_Token&, const API_AnalyticalEdgeLoadType&, API_Element&)
{
	return APIERR_GENERAL;
}

GSErrCode ACAPI_Analytical_SetElementFromSurfaceLoad (const API_Token&, const API_AnalyticalSurfaceLoadType&, API_Element&)
{
	return APIERR_GENERAL;
}

GSErrCode ACAPI_Analytical_SetMemoFromEdgeLoadCustomData (const API_Token&, const API_EdgeLoadCustomData&, API_ElementMemo&)
{
	return APIERR_GENERAL;
}

// The memo's handles are neither allocated nor released; whatever the caller had in it still needs
// its usual disposal.
GSErrCode ACAPI_Analytical_SetMemoFromSurfaceLoadCustomData (const API_Token&, const API_SurfaceLoadCustomData&, API_ElementMemo&)
{
	return APIERR_GENERAL;
}
