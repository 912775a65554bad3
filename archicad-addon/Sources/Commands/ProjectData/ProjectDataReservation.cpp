// Teamwork reservations of project data, by datum name: each command names data, and Archicad
// reserves, releases, requests or grants the add-on objects behind them as one list.
#include "Commands/ProjectData/ProjectDataCommands.hpp"
#include "Commands/ProjectData/ProjectDataShared.hpp"

#include "ACAPI/APIAddOnObjects.hpp"

namespace {

// The data behind the names, or the answer for the first name without datum (Archicad is then
// called for nothing).
struct NamedProjectData {
	GS::Array<API_Guid>                    guids;
	// Turns the guids that Archicad reports back into names from the request. When two of the
	// names lead to one object, only the first is kept here.
	GS::HashTable<API_Guid, GS::UniString> guidToName;
	// When this is set, guids and guidToName hold just the data found before the failing name, so
	// test it before using either of them.
	GS::Optional<GS::ObjectState>          missing;
};

// For the names A, B and C where B has no datum, guids holds A, C is not looked up, and missing
// carries the failure for B. Each command returns that failure before its Archicad call, so a
// request is not carried out for only some of its names.
NamedProjectData FindNamedProjectData (const GS::Array<GS::UniString>& names)
{
	NamedProjectData data;
	GS::UniString missingName;
	if (!FindProjectDataObjects (names, data.guids, data.guidToName, missingName))
		data.missing = CreateMissingProjectDataExecutionResult (missingName);
	return data;
}

GS::ObjectState ResultOf (GSErrCode err, const char* failure)
{
	return err != NoError ? CreateFailedExecutionResult (err, failure) : CreateSuccessfulExecutionResult ();
}

GS::ObjectState InvalidNames ()
{
	return CreateErrorResponse (APIERR_BADPARS, "Invalid or missing 'names' parameter.");
}

}

GS::ObjectState ReserveProjectDataCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::Array<GS::UniString> names;
	if (!ReadProjectDataNames (parameters, names))
		return InvalidNames ();

	GS::ObjectState response;
	const NamedProjectData data = FindNamedProjectData (names);
	if (data.missing.HasValue ()) {
		response.Add ("executionResult", *data.missing);
		return response;
	}
	// Receives the objects that could not be reserved, each with the id of the user in its way.
	GS::HashTable<API_Guid, short> conflicts;
	const GSErrCode err = ACAPI_AddOnObject_ReserveObjects (data.guids, &conflicts);
	response.Add ("executionResult", ResultOf (err, "Failed to reserve the project data."));
	// A call can succeed and still report conflicts, so executionResult alone does not tell that
	// every datum was reserved.
	if (err == NoError && conflicts.GetSize () > 0) {
		const auto addConflict = response.AddList<GS::ObjectState> ("conflicts");
		for (const auto& [guid, userId] : conflicts) {
			GS::ObjectState conflict;
			const GS::UniString* name = data.guidToName.GetPtr (guid);
			// A guid without a recorded name is still listed with its user, under an empty name.
			conflict.Add ("name", name != nullptr ? *name : GS::UniString ());
			conflict.Add ("user", CreateProjectDataTeamworkUserObjectState (userId));
			addConflict (conflict);
		}
	}
	return response;
}

GS::ObjectState ReleaseProjectDataCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::Array<GS::UniString> names;
	if (!ReadProjectDataNames (parameters, names))
		return InvalidNames ();
	const NamedProjectData data = FindNamedProjectData (names);
	// The failure is returned bare here, whereas the reserve command wraps it as executionResult,
	// beside which its conflicts can stand.
	if (data.missing.HasValue ())
		return *data.missing;
	return ResultOf (ACAPI_AddOnObject_ReleaseObjects (data.guids), "Failed to release the project data.");
}

GS::ObjectState RequestProjectDataCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::Array<GS::UniString> names;
	if (!ReadProjectDataNames (parameters, names))
		return InvalidNames ();
	GS::UniString mailText;
	// The mail text is optional: when it is absent or not a string, the request still goes out
	// with an empty text.
	if (parameters.GetType ("mailText") != GS::ObjectState::Type::String || !parameters.Get ("mailText", mailText))
		mailText.Clear ();
	const NamedProjectData data = FindNamedProjectData (names);
	if (data.missing.HasValue ())
		return *data.missing;
	return ResultOf (ACAPI_AddOnObject_RequestObjects (data.guids, mailText), "Failed to request the project data.");
}

GS::ObjectState GrantProjectDataCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::Array<GS::UniString> names;
	if (!ReadProjectDataNames (parameters, names))
		return InvalidNames ();
	Int32 toUserId = 0;
	// The range is checked as Int32 because the id is cast to short below: 32767 is the largest
	// short, and 40000 would turn into -25536. The check comes before the lookup, so a bad user id
	// is answered ahead of a missing name.
	if (parameters.GetType ("toUserId") != GS::ObjectState::Type::Integer || !parameters.Get ("toUserId", toUserId) || toUserId < 1 || toUserId > 32767)
		return CreateErrorResponse (APIERR_BADPARS, "Invalid or missing 'toUserId' parameter.");
	const NamedProjectData data = FindNamedProjectData (names);
	if (data.missing.HasValue ())
		return *data.missing;
	return ResultOf (ACAPI_AddOnObject_GrantObjects (data.guids, static_cast<short> (toUserId)), "Failed to grant the project data.");
}
