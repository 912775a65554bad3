// Attribute user data, folders, deletion, the JSON queries over attributes and the font search.
// Not yet there: every call answers APIERR_NOTSUPPORTED.
#include "Core/ProjectState.hpp"

#include "ACAPI/APIDatabases.hpp"
#include "ACAPI/APIUserData.hpp"
#include "GSRoot/Array.hpp"
#include "StandIn/Calls.hpp"

// The parameters are unnamed because nothing reads them: a null or invalid argument gets the same
// answer as a valid one.
GSErrCode ACAPI_UserData_GetUserData (const API_Attr_Head*, API_UserData*) { return APIERR_NOTSUPPORTED; }
GSErrCode ACAPI_UserData_SetUserData (const API_Attr_Head*, const API_UserData*) { return APIERR_NOTSUPPORTED; }
// Returns without CallWithKey or the session lock, and leaves the project's attributes as they
// are.
GSErrCode ACAPI_Attribute_Delete (const API_Attr_Head&) { return APIERR_NOTSUPPORTED; }
GSErrCode ACAPI_Attribute_DeleteMore (API_AttrTypeID, const GS::Array<API_AttributeIndex>&) { return APIERR_NOTSUPPORTED; }
// folder comes back unchanged, so its guid is no result unless the call answered NoError.
GSErrCode ACAPI_Attribute_GetFolder (API_AttributeFolder&) { return APIERR_NOTSUPPORTED; }
GSErrCode ACAPI_Attribute_CreateFolder (API_AttributeFolder&) { return APIERR_NOTSUPPORTED; }
GSErrCode ACAPI_Attribute_DeleteFolder (const API_AttributeFolder&) { return APIERR_NOTSUPPORTED; }
GSErrCode ACAPI_Attribute_RenameFolder (const API_AttributeFolder&, const GS::UniString&) { return APIERR_NOTSUPPORTED; }
GSErrCode ACAPI_Attribute_Move (const GS::Array<API_AttributeFolder>&, const GS::Array<API_Guid>&, const API_AttributeFolder&) { return APIERR_NOTSUPPORTED; }
GSErrCode ACAPI_Font_SearchFont (API_FontType&) { return APIERR_NOTSUPPORTED; }
// The answer string is not written, so callers must test the return code before they parse it.
GSErrCode ACAPI_Database_JsonQuery (const GS::UniString&, GS::UniString&) { return APIERR_NOTSUPPORTED; }
