// The user data block of every attribute: kept in its record, outside undoable steps (Archicad
// keeps no undo record of attributes), saved with it in the project file.
#include "Attributes/AttributeStore.hpp"
#include "Core/StoredUserData.hpp"

#include "GSRoot/MemoryHandles.hpp"
#include "StandIn/Calls.hpp"

using namespace acstub::model;

namespace {

// Both calls find the attribute the same way, under the session lock the caller holds.
GSErrCode FindHolder (const API_Attr_Head* attrHead, const void* userData, AttributeData*& attribute)
{
	if (attrHead == nullptr || userData == nullptr)
		return APIERR_BADPARS;
	return FindAttributeToChange (TheSession ().project, *attrHead, attribute);
}

}

GSErrCode ACAPI_UserData_GetUserData (const API_Attr_Head* attrHead, API_UserData* userData)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_UserData_GetUserData", [&] { return attrHead != nullptr ? AttributeHeadKey (*attrHead) : ""; }))
		return err;
	Lock lock (TheSession ().mutex);
	AttributeData* attribute = nullptr;
	if (GSErrCode err = FindHolder (attrHead, userData, attribute))
		return err;
	if (!attribute->userData.has_value ())
		return APIERR_NOUSERDATA;
	return HandOutUserDataBlock (*attribute->userData, *userData);
}

GSErrCode ACAPI_UserData_SetUserData (const API_Attr_Head* attrHead, const API_UserData* userData)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_UserData_SetUserData", [&] {
			std::string key = attrHead != nullptr ? AttributeHeadKey (*attrHead) : "";
			if (userData != nullptr) {
				key += " v" + std::to_string (userData->dataVersion) + " " + std::to_string (userData->platformSign) + " " + std::to_string (userData->flags);
				key += userData->dataHdl != nullptr ? " " + std::to_string (BMGetHandleSize (userData->dataHdl)) + " bytes" : " no data";
			}
			return key; }))
		return err;
	Lock lock (TheSession ().mutex);
	AttributeData* attribute = nullptr;
	if (GSErrCode err = FindHolder (attrHead, userData, attribute))
		return err;
	if (GSErrCode err = CheckAttributeTypeEditable (attribute->attribute.header.typeID))
		return err;
	if (userData->dataVersion == 0 && userData->dataHdl == nullptr)
		attribute->userData.reset ();
	else
		attribute->userData = TakeUserDataBlock (*userData);
	return NoError;
}
