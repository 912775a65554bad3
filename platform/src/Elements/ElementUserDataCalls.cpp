// The user data block of the running add-on on each element: kept in the project (saved with it,
// undone with its step), gone with its element, and changed only where the user could edit the
// element.
#include "ACAPI/APIUserData.hpp"
#include "ACAPI/APIElements.hpp"
#include "ACAPI/APIErrors.hpp"
#include "Core/DomainHooks.hpp"
#include "Core/StoredUserData.hpp"
#include "Elements/ElementAccess.hpp"
#include "Elements/OpeningMarkers.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "StandIn/Calls.hpp"

namespace acstub::model {

namespace {

// A block is found only while its element lives; the file keeps the blocks of living elements.
const StoredUserData* LivingUserData (const ProjectState& project, const API_Guid& guid)
{
	if (FindElement (project, guid) == nullptr)
		return nullptr;
	const auto found = project.elementUserData.find (guid);
	return found == project.elementUserData.end () ? nullptr : &found->second;
}

void SaveElementUserData (const ProjectState& project, short, Json& file)
{
	Json blocks = Json::array ();
	for (const API_Guid& guid : project.elementOrder) {
		if (const StoredUserData* stored = LivingUserData (project, guid)) {
			Json block = { { "element", GuidText (guid) } };
			block.update (UserDataBlockToJson (*stored));
			blocks.push_back (std::move (block));
		}
	}
	if (!blocks.empty ())
		file["elementUserData"] = std::move (blocks);
}

void LoadElementUserData (const Json& file, ProjectState& project, short&)
{
	ForEachListed (file, "elementUserData", [&] (const Json& json, const std::string& where) {
		const API_Guid guid = ReadGuid (Member (json, "element", where), where + ".element");
		if (FindElement (project, guid) == nullptr)
			throw std::runtime_error (where + ": the user data names no element");
		project.elementUserData[guid] = UserDataBlockFromJson (json, where);
	});
}

// After the elements that the blocks belong to.
const DomainRegistration ElementUserDataDomain ({ "elementUserData", 473, nullptr, nullptr, SaveElementUserData, LoadElementUserData, nullptr });

// The code Archicad refuses a change of an element with that the editable filter refuses: the
// lock's own code where there is one, no access right for a hidden layer or a hotlinked element.
GSErrCode EditableRefusal (const Session& session, const ElementData& element)
{
	if (PassesFilter (session, element, APIFilt_IsEditable))
		return NoError;
	const GSErrCode lockErr = CheckElementEditable (session.project, element);
	return lockErr != NoError ? lockErr : APIERR_NOACCESSRIGHT;
}

std::string UserDataKey (const API_Elem_Head* elemHead, const API_UserData* userData)
{
	std::string key = elemHead != nullptr ? ElementKey (elemHead->guid) : "";
	if (userData != nullptr) {
		key += " v" + std::to_string (userData->dataVersion) + " " + std::to_string (userData->platformSign) + " " + std::to_string (userData->flags);
		key += userData->dataHdl != nullptr ? " " + std::to_string (BMGetHandleSize (userData->dataHdl)) + " bytes" : " no data";
	}
	return key;
}

}

}

using namespace acstub::model;

GSErrCode ACAPI_Element_GetUserData (API_Elem_Head* elemHead, API_UserData* userData, UInt32)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Element_GetUserData", [&] { return elemHead != nullptr ? ElementKey (elemHead->guid) : ""; }))
		return err;
	if (elemHead == nullptr || userData == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (FindElement (session.project, elemHead->guid) == nullptr)
		return APIERR_BADID;
	const StoredUserData* stored = LivingUserData (session.project, elemHead->guid);
	if (stored == nullptr)
		return APIERR_NOUSERDATA;
	return HandOutUserDataBlock (*stored, *userData);
}

GSErrCode ACAPI_Element_SetUserData (API_Elem_Head* elemHead, const API_UserData* userData)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Element_SetUserData", [&] { return UserDataKey (elemHead, userData); }))
		return err;
	if (elemHead == nullptr || userData == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!InUndoScope (session))
		return APIERR_NEEDSUNDOSCOPE;
	const ElementData* element = FindElement (session.project, elemHead->guid);
	if (element == nullptr)
		return APIERR_BADID;
	if (GSErrCode err = EditableRefusal (session, *element); err != NoError)
		return err;
	session.project.elementUserData[elemHead->guid] = TakeUserDataBlock (*userData);
	return NoError;
}
