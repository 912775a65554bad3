// The calls of loads that the stand-in does not answer yet: each refuses.
#include "ACAPI/APIAnalytical.hpp"
#include "ACAPI/APIErrors.hpp"
#include "StandIn/Calls.hpp"

// Answers the load part of the analytical API with an error on every path. Each function first
// passes its own name to acstub::Call and hands back whatever error that gives; when Call reports
// NoError, the function still ends in APIERR_GENERAL. No function reads its arguments or writes
// its output references, and none depends on another, so they can be called in any order with the
// same outcome.
GSErrCode ACAPI_Analytical_GetPointLoadFromElement (const API_Token&, const API_Element&, API_AnalyticalPointLoadType&)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Analytical_GetPointLoadFromElement"); err != NoError)
		return err;
	// Reached only when Call returned NoError, so a caller can tell the two refusals apart only if
	// Call's own error differs from APIERR_GENERAL.
	return APIERR_GENERAL;
}

GSErrCode ACAPI_Analytical_GetAnalyticalPointLoadGeometry (const API_Token&, const API_Guid&, const API_Guid&, API_AnalyticalPointLoadGeometry&)
{
	// The name is a plain string that the compiler does not compare with the function, so a rename
	// has to change both.
	if (GSErrCode err = acstub::Call ("ACAPI_Analytical_GetAnalyticalPointLoadGeometry"); err != NoError)
		return err;
	return APIERR_GENERAL;
}

GSErrCode ACAPI_Analytical_GetEdgeLoadFromElement (const API_Token&, const API_Element&, API_AnalyticalEdgeLoadType&)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Analytical_GetEdgeLoadFromElement"); err != NoError)
		return err;
	return APIERR_GENERAL;
}

// The memo is taken by const reference and is not looked at, so its handles stay the caller's to
// dispose of.
GSErrCode ACAPI_Analytical_SetEdgeLoadCustomDataFromMemo (const API_Token&, const API_ElementMemo&, API_EdgeLoadCustomData&)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Analytical_SetEdgeLoadCustomDataFromMemo"); err != NoError)
		return err;
	return APIERR_GENERAL;
}

GSErrCode ACAPI_Analytical_GetEdgeLoadGeometry (const API_Token&, const API_Guid&, const API_Guid&, API_EdgeLoadCustomData&)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Analytical_GetEdgeLoadGeometry"); err != NoError)
		return err;
	return APIERR_GENERAL;
}

GSErrCode ACAPI_Analytical_GetSurfaceLoadFromElement (const API_Token&, const API_Element&, API_AnalyticalSurfaceLoadType&)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Analytical_GetSurfaceLoadFromElement"); err != NoError)
		return err;
	return APIERR_GENERAL;
}

// The custom data keeps what the caller had in it, because the refusal comes before any
// conversion.
GSErrCode ACAPI_Analytical_SetSurfaceLoadCustomDataFromMemo (const API_Token&, const API_ElementMemo&, API_SurfaceLoadCustomData&)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Analytical_SetSurfaceLoadCustomDataFromMemo"); err != NoError)
		return err;
	return APIERR_GENERAL;
}

GSErrCode ACAPI_Analytical_GetSurfaceLoadGeometry (const API_Token&, const API_Guid&, const API_Guid&, API_SurfaceLoadCustomData&)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Analytical_GetSurfaceLoadGeometry"); err != NoError)
		return err;
	return APIERR_GENERAL;
}

// The element is left as passed in, neither cleared nor partly filled, so it must not be used as a
// converted load after the error.
GSErrCode ACAPI_Analytical_SetElementFromPointLoad (const API_Token&, const API_AnalyticalPointLoadType&, API_Element&)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Analytical_SetElementFromPointLoad"); err != NoError)
		return err;
	return APIERR_GENERAL;
}

GSErrCode ACAPI_Analytical_SetElementFromEdgeLoad (const API_Token&, const API_AnalyticalEdgeLoadType&, API_Element&)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Analytical_SetElementFromEdgeLoad"); err != NoError)
		return err;
	return APIERR_GENERAL;
}

GSErrCode ACAPI_Analytical_SetElementFromSurfaceLoad (const API_Token&, const API_AnalyticalSurfaceLoadType&, API_Element&)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Analytical_SetElementFromSurfaceLoad"); err != NoError)
		return err;
	return APIERR_GENERAL;
}

// No memo handle is allocated here, so a failed call gives the caller nothing new to free.
GSErrCode ACAPI_Analytical_SetMemoFromEdgeLoadCustomData (const API_Token&, const API_EdgeLoadCustomData&, API_ElementMemo&)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Analytical_SetMemoFromEdgeLoadCustomData"); err != NoError)
		return err;
	return APIERR_GENERAL;
}

GSErrCode ACAPI_Analytical_SetMemoFromSurfaceLoadCustomData (const API_Token&, const API_SurfaceLoadCustomData&, API_ElementMemo&)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Analytical_SetMemoFromSurfaceLoadCustomData"); err != NoError)
		return err;
	return APIERR_GENERAL;
}
