/*
 * Turns the names a script uses into the guids of add-on objects and builds the parts of answers
 * that the project data commands have in common. ReadProjectDataNames takes the names from a
 * command's parameters, FindProjectDataObjects passes them one by one to FindProjectDatum, and a
 * name without an object becomes a failure through CreateMissingProjectDataExecutionResult. The
 * null guid stands for "not found" throughout. Nothing is kept between calls, so each lookup asks
 * Archicad anew.
 */
#include "Commands/ProjectData/ProjectDataShared.hpp"

#include "Framework/CommandBase.hpp"

#include "ACAPI/APIAddOnObjects.hpp"
#include "ACAPI/APITeamwork.hpp"

#include <string>

API_Guid FindProjectDatum (const GS::UniString& name)
{
	using Lookup = GSErrCode (const GS::UniString&, API_Guid*);
	// The order decides which object answers when several kinds share a name: with a normal and a
	// client-only object both named "a", the normal one is returned.
	for (Lookup* lookup : { ACAPI_AddOnObject_GetObjectGuidFromName, ACAPI_AddOnObject_GetUniqueObjectGuidFromName,
							ACAPI_AddOnObject_GetClientOnlyObjectGuidFromName }) {
		// Starts as null for each lookup, so a call that reports NoError without filling in a guid
		// counts as not found and the next kind is tried.
		API_Guid guid = APINULLGuid;
		if (lookup (name, &guid) == NoError && guid != APINULLGuid)
			return guid;
	}
	return APINULLGuid;
}

GSErrCode GetProjectDataContent (const API_Guid& guid, GS::UniString& name, GS::UniString& content)
{
	GSHandle block = nullptr;
	const GSErrCode err = ACAPI_AddOnObject_GetObjectContent (guid, &name, &block);
	// The block belongs to this function once it is returned, so it is freed even when the call
	// reported an error.
	if (block != nullptr) {
		const GSSize size = BMGetHandleSize (block);
		// The block's full size: a text may hold U+0000, which the block keeps like any other character.
		if (err == NoError && size > 0)
			content = GS::UniString (std::string (*block, static_cast<size_t> (size)));
		BMKillHandle (&block);
	}
	return err;
}

void SetProjectDataUIProperties (const API_Guid& guid, const GS::UniString& name)
{
	ACAPI_AddOnObject_SetUIProperties (&guid, nullptr, GS::UniString ("Orvak Project Data: ") + name, 0);
}

GS::ObjectState CreateProjectDataTeamworkUserObjectState (short userId)
{
	GS::UniString userName;
	if (ACAPI_Teamwork_GetUsernameFromId (userId, &userName) != NoError)
		userName.Clear ();
	GS::ObjectState user;
	user.Add ("userId", static_cast<Int32> (userId));
	user.Add ("userName", userName);
	return user;
}

bool FindProjectDataObjects (const GS::Array<GS::UniString>& names, GS::Array<API_Guid>& guids,
							 GS::HashTable<API_Guid, GS::UniString>& guidToName, GS::UniString& missingName)
{
	for (const GS::UniString& name : names) {
		const API_Guid guid = FindProjectDatum (name);
		if (guid == APINULLGuid) {
			missingName = name;
			return false;
		}
		// A name given twice leads to the same guid; skipping it keeps the object once in the list
		// and its first name in the table.
		if (guidToName.ContainsKey (guid))
			continue;
		guids.Push (guid);
		guidToName.Put (guid, name);
	}
	return true;
}

GS::ObjectState CreateMissingProjectDataExecutionResult (const GS::UniString& name)
{
	return CreateFailedExecutionResult (APIERR_BADPARS, GS::UniString ("There is no project data with the name '") + name + "'.");
}

bool ReadProjectDataNames (const GS::ObjectState& parameters, GS::Array<GS::UniString>& names)
{
	return parameters.IsList ("names") && parameters.Get ("names", names);
}
