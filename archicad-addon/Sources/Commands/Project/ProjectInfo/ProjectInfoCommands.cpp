// The Project Info: the open project's file state, its fields read and written through the
// autotexts, its custom fields, and the groups the fields are arranged in (Archicad 30).
#include "Commands/Project/ProjectInfo/ProjectInfoCommands.hpp"
#include "Commands/Project/ProjectInfo/ProjectInfoSteps.hpp"

#include "ApiLevel/ApiLevel.hpp"

#include "ACAPI/APIApplicationInfo.hpp"
#include "ACAPI/APIAutoTexts.hpp"
#include "ACAPI/APIProjectInfo.hpp"
#include "InputOutput/Location.hpp"

#include <vector>

namespace {

// Archicad hands the record's locations and texts over to the caller.
struct PiCmdProjectInfo {
	// Value-initialised so that the pointers are null until Archicad fills them. The destructor
	// then has nothing to free when the call fails early.
	API_ProjectInfo info {};

	PiCmdProjectInfo () = default;
	~PiCmdProjectInfo ()
	{
		// Deleting a null pointer does nothing, so fields that were not filled need no test.
		delete info.location;
		delete info.location_team;
		delete info.projectPath;
		delete info.projectName;
	}
	// A copy would hold the same pointers and free them a second time, so copying is ruled out.
	PiCmdProjectInfo (const PiCmdProjectInfo&) = delete;
	PiCmdProjectInfo& operator= (const PiCmdProjectInfo&) = delete;
};

// The list of a field and group command: missing, no list of the right kind, or empty all read
// as missing.
template <typename T>
bool PiCmdReadList (const GS::ObjectState& parameters, const char* field, GS::Array<T>& items)
{
	return parameters.Get (field, items) && !items.IsEmpty ();
}

// One undoable step over the items; its answer is the list it filled, or Archicad's refusal
// when the step did not run, which an empty list would hide.
template <typename Item, typename Step>
GS::ObjectState PiCmdRunStep (const char* title, const char* listName, const GS::Array<Item>& items, Step step)
{
	// Filled by the step through the lambda's reference, and read only after the step has run.
	GS::Array<GS::ObjectState> entries;
	// The lambda binds the items and the list, because the step runner calls it without arguments.
	// Failures of single items travel inside the entries and not through the returned code.
	const GS::Optional<GS::ObjectState> notRun = RunUndoableStep (title, [&] () -> GSErrCode { return step (items, entries); });
	if (notRun.HasValue ())
		return *notRun;
	GS::ObjectState answer;
	answer.Add (listName, entries);
	return answer;
}

// The common front of the four group commands: the version check comes first, then the list. The
// fields of each item are left to the step, which answers for every item separately, so one bad
// item does not refuse the whole request.
template <typename Step>
GS::ObjectState PiCmdRunGroupStep (const GS::ObjectState& parameters, const char* title, const char* listName, Step step)
{
	if (BuildArchicadVersion () < 30)
		return CreateErrorResponse (APIERR_NOTSUPPORTED, "This command requires Archicad 30 or newer.");
	GS::Array<GS::ObjectState> items;
	if (!PiCmdReadList (parameters, "projectInfoGroups", items))
		return CreateErrorResponse (APIERR_BADPARS, "projectInfoGroups is missing or empty.");
	return PiCmdRunStep (title, listName, items, step);
}

// An autotext entry holds the name at 0, the key at 1 and the value at 2. The key is answered as
// projectInfoId, the form SetProjectInfoFieldCommand takes back.
GS::ObjectState PiCmdFieldObject (const API_AutotextEntry& entry)
{
	GS::ObjectState field;
	field.Add ("projectInfoId", entry[1]);
	field.Add ("projectInfoName", entry[0]);
	field.Add ("projectInfoValue", entry[2]);
	return field;
}

// The key of the one Project Info autotext with the field's name; none when no or several have it.
GS::Optional<GS::UniString> PiCmdKeyOfFieldName (const GS::Array<API_AutotextEntry>& autoTexts, const GS::UniString& name)
{
	GS::Optional<GS::UniString> key;
	for (const API_AutotextEntry& entry : autoTexts) {
		// The name alone is not enough, because the listing covers all autotexts and one outside
		// the Project Info may carry the same name.
		if (entry[0] != name || !IsProjectInfoAutoTextId (entry[1]))
			continue;
		// A second match makes the name ambiguous. With two fields called "Phase" neither gets a
		// key, which is better than handing out the key of the wrong one.
		if (key.HasValue ())
			return {};
		key = entry[1];
	}
	return key;
}

// The group with its fields, or the error object of the first read that failed.
GS::ObjectState PiCmdReadGroup (const API_Guid& group, const GS::Array<API_AutotextEntry>& autoTexts, bool& failed)
{
	// Set at the start and cleared only after the last read, so every early return below counts as
	// a failure without having to say so. The caller needs the flag because the group and the
	// error are both plain object states.
	failed = true;
	GS::UniString name;
	if (const GSErrCode err = ACAPI_ProjectInfo_GetGroupName (group, name); err != NoError)
		return CreateErrorResponse (err, "Failed to retrieve the name of a Project Info group.");
	std::vector<API_Guid> fieldIds;
	if (const GSErrCode err = ACAPI_ProjectInfo_GetFields (group, fieldIds); err != NoError)
		return CreateErrorResponse (err, "Failed to retrieve the fields of a Project Info group.");
	GS::Array<GS::ObjectState> fields;
	for (const API_Guid& fieldId : fieldIds) {
		GS::UniString fieldName, value;
		if (const GSErrCode err = ACAPI_ProjectInfo_GetField (fieldId, fieldName, value); err != NoError)
			return CreateErrorResponse (err, "Failed to retrieve a field of a Project Info group.");
		GS::ObjectState field = CreateIdObjectState ("projectInfoFieldId", fieldId);
		field.Add ("name", fieldName);
		field.Add ("value", value);
		// The group functions give a field's guid, name and value but not its autotext key, so the
		// key is looked up by name. A field without a unique match is still listed, only without
		// projectInfoId.
		if (const GS::Optional<GS::UniString> key = PiCmdKeyOfFieldName (autoTexts, fieldName); key.HasValue ())
			field.Add ("projectInfoId", *key);
		fields.Push (std::move (field));
	}
	failed = false;
	GS::ObjectState answer = CreateIdObjectState ("projectInfoGroupId", group);
	answer.Add ("name", name);
	answer.Add ("fields", fields);
	return answer;
}

}

GS::ObjectState GetProjectInfoCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	// Owns what Archicad allocates, so the error return and the normal one both release it.
	PiCmdProjectInfo project;
	if (const GSErrCode err = ACAPI_ProjectOperation_Project (&project.info); err != NoError)
		return CreateErrorResponse (err, "Failed to retrieve project information. Check the opened project!");
	const API_ProjectInfo& info = project.info;
	GS::ObjectState answer;
	answer.Add ("isUntitled", info.untitled);
	answer.Add ("isTeamwork", info.teamwork);
	// An untitled project answers only the two flags above; location, path and name are left out
	// rather than sent empty.
	if (!info.untitled) {
		// The plain location is preferred and the Teamwork one serves when it is null. Both may be
		// null, hence the test that follows.
		const IO::Location* location = info.location != nullptr ? info.location : info.location_team;
		if (location != nullptr && !location->ToDisplayText ().IsEmpty ())
			answer.Add ("projectLocation", location->ToDisplayText ());
		if (info.projectPath != nullptr && !info.projectPath->IsEmpty ())
			answer.Add ("projectPath", *info.projectPath);
		if (info.projectName != nullptr && !info.projectName->IsEmpty ())
			answer.Add ("projectName", *info.projectName);
	}
	return answer;
}

GS::ObjectState GetProjectInfoFieldsCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	GS::Array<API_AutotextEntry> autoTexts;
	if (const GSErrCode err = ACAPI_AutoText_GetAutoTexts (&autoTexts, APIAutoText_All); err != NoError)
		return CreateErrorResponse (err, "Failed to retrieve project information fields.");
	GS::Array<GS::ObjectState> fields;
	// The listing covers every autotext; the filter is the same rule that PiCmdKeyOfFieldName
	// uses, so a key answered with a group's field also appears here.
	for (const API_AutotextEntry& entry : autoTexts)
		if (IsProjectInfoAutoTextId (entry[1]))
			fields.Push (PiCmdFieldObject (entry));
	GS::ObjectState answer;
	answer.Add ("fields", fields);
	return answer;
}

GS::ObjectState SetProjectInfoFieldCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::UniString id, value;
	// Both parameters must be present, but the value may be empty: an empty value asks for the
	// field to be cleared and is not an error.
	if (!parameters.Get ("projectInfoId", id) || !parameters.Get ("projectInfoValue", value))
		return CreateErrorResponse (static_cast<GSErrCode> (0xFFFFE4A5), "Invalid input parameters.");
	const bool clearing = value.IsEmpty ();
	// Clearing uses the call without a value. The choice is remembered in a flag so that the error
	// text names the operation that was tried.
	const GSErrCode err = clearing ? ACAPI_AutoText_SetAnAutoText (id) : ACAPI_AutoText_SetAnAutoText (id, value);
	if (err != NoError)
		return CreateErrorResponse (err, clearing ? "Failed to clear project information field." : "Failed to set project information field.");
	// An empty object is the success answer of this command.
	return {};
}

GS::ObjectState CreateProjectInfoFieldsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::Array<GS::ObjectState> items;
	if (!PiCmdReadList (parameters, "projectInfoFields", items))
		return CreateErrorResponse (APIERR_BADPARS, "projectInfoFields is missing or empty.");
	// Only the list as a whole is checked here. A missing name or a refused creation shows up as
	// an error object at the item's place in "fields".
	return PiCmdRunStep ("CreateProjectInfoFields", "fields", items, CreateProjectInfoFieldsStep);
}

GS::ObjectState DeleteProjectInfoFieldsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	// This list holds plain texts and not objects, which is why PiCmdReadList and PiCmdRunStep are
	// templates over the item type.
	GS::Array<GS::UniString> ids;
	if (!PiCmdReadList (parameters, "projectInfoIds", ids))
		return CreateErrorResponse (APIERR_BADPARS, "projectInfoIds is missing or empty.");
	return PiCmdRunStep ("DeleteProjectInfoFields", "executionResults", ids, DeleteProjectInfoFieldsStep);
}

GS::ObjectState GetProjectInfoGroupsCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	// A pure read needs no undoable step, so this command does not go through PiCmdRunGroupStep
	// and checks the version itself.
	if (BuildArchicadVersion () < 30)
		return CreateErrorResponse (APIERR_NOTSUPPORTED, "This command requires Archicad 30 or newer.");
	std::vector<API_Guid> groupIds;
	if (const GSErrCode err = ACAPI_ProjectInfo_GetGroups (groupIds); err != NoError)
		return CreateErrorResponse (err, "Failed to retrieve the Project Info groups.");
	// The autotexts give the fields their keys: without them every key would look absent.
	GS::Array<API_AutotextEntry> autoTexts;
	if (const GSErrCode err = ACAPI_AutoText_GetAutoTexts (&autoTexts, APIAutoText_All); err != NoError)
		return CreateErrorResponse (err, "Failed to retrieve the keys of the Project Info fields.");
	GS::Array<GS::ObjectState> groups;
	// The answer is all or nothing: the first group that cannot be read replaces it with its
	// error, and the groups read before are dropped.
	for (const API_Guid& groupId : groupIds) {
		bool failed = false;
		GS::ObjectState group = PiCmdReadGroup (groupId, autoTexts, failed);
		if (failed)
			return group;
		groups.Push (std::move (group));
	}
	GS::ObjectState answer;
	answer.Add ("projectInfoGroups", groups);
	return answer;
}

GS::ObjectState CreateProjectInfoGroupsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	// Each entry is either the new group's id or an error object, in the order of the items.
	return PiCmdRunGroupStep (parameters, "CreateProjectInfoGroups", "projectInfoGroupIdsOrErrors", CreateProjectInfoGroupsStep);
}

GS::ObjectState RenameProjectInfoGroupsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	// Each item needs a projectInfoGroupId and a non-empty name; the step checks both and reports
	// per item.
	return PiCmdRunGroupStep (parameters, "RenameProjectInfoGroups", "executionResults", RenameProjectInfoGroupsStep);
}

GS::ObjectState DeleteProjectInfoGroupsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return PiCmdRunGroupStep (parameters, "DeleteProjectInfoGroups", "executionResults", DeleteProjectInfoGroupsStep);
}

GS::ObjectState MoveProjectInfoGroupsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	// An item may name the group to move before through beforeProjectInfoGroupId; the step treats
	// it as optional.
	return PiCmdRunGroupStep (parameters, "MoveProjectInfoGroups", "executionResults", MoveProjectInfoGroupsStep);
}
