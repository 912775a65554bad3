// The Project Info's key rule, its error wording and the undoable steps that change its custom
// fields (through autotexts, Archicad 29) and its groups (Archicad 30).
#include "Commands/Project/ProjectInfo/ProjectInfoSteps.hpp"

#include "ApiLevel/ApiLevel.hpp"

#include "ACAPI/APIAutoTexts.hpp"
#include "ACAPI/APIProjectInfo.hpp"

#include <optional>

namespace {

// Both the mark of a custom field's id and an optional lead before the built-in prefixes, so
// beginning with it does not by itself make an id a custom field.
const GS::UniString PiStepsCustomPrefix ("autotext-");

bool PiStepsBuiltForAC30 ()
{
	return BuildArchicadVersion () >= 30;
}

// Turns the codes that have a clear meaning here into words. Any other code gives an empty text,
// on which CreateProjectInfoErrorResponse leaves the reason out.
GS::UniString PiStepsReason (GSErrCode code, const GS::UniString& detail)
{
	switch (code) {
		case APIERR_BADID:			 return "no Project Info group or field has the given id";
		case APIERR_NAMEALREADYUSED: return "the name is already used";
		case APIERR_NOACCESSRIGHT:	 return "no access right: in Teamwork this needs the permission to modify Project Info";
		// What this code means depends on the operation, so the caller supplies the wording. In
		// these steps only the group deletion passes one.
		case APIERR_NOTDONE:		 return detail;
		default:					 return {};
	}
}

// The id CreateProjectInfoFields answers: the prefix and a guid in its text form, nothing after it.
bool PiStepsIsCustomFieldId (const GS::UniString& id)
{
	// Tested before the suffix is taken, because the subtraction below relies on the id being at
	// least as long as the prefix.
	if (!id.BeginsWith (PiStepsCustomPrefix))
		return false;
	return !GS::Guid (id.GetSuffix (id.GetLength () - PiStepsCustomPrefix.GetLength ())).IsNull ();
}

// A missing field reads as an empty text, so the callers' single IsEmpty test covers both missing
// and empty.
GS::UniString PiStepsText (const GS::ObjectState& item, const char* field)
{
	GS::UniString text;
	item.Get (field, text);
	return text;
}

// Creates the autotext and then sets its value, as two calls. The name is checked before the
// version, so an item without a name answers APIERR_BADPARS in every build.
GS::ObjectState PiStepsCreateField (const GS::ObjectState& item)
{
	const GS::UniString name = PiStepsText (item, "projectInfoName");
	if (name.IsEmpty ())
		return CreateErrorResponse (APIERR_BADPARS, "projectInfoName is missing or empty.");
	if (PiStepsBuiltForAC30 ())
		return CreateErrorResponse (APIERR_NOTSUPPORTED, "TODO: this function was not migrated to AC30 yet. Failed to create project information field.");
	const GS::UniString value = PiStepsText (item, "projectInfoValue");
	// The guid is generated here because both calls need it: the creation takes it as it is, and
	// setting the value takes it behind the "autotext-" prefix.
	const GS::Guid guid = GS::Guid::Generate ();
	if (const GSErrCode err = ACAPI_AutoText_CreateAnAutoText (GSGuid2APIGuid (guid), name.ToCStr ()); err != NoError)
		return CreateErrorResponse (err, "Failed to create project information field.");
	const GS::UniString id = PiStepsCustomPrefix + guid.ToUniString ();
	// The autotext made just before stays when its value cannot be set: Archicad has no undo within a step.
	if (const GSErrCode err = ACAPI_AutoText_SetAnAutoText (id, value); err != NoError)
		return CreateErrorResponse (err, "Failed to set the initial value of the project information field.");
	// Answers the same three fields as GetProjectInfoFieldsCommand, so a created field can be used
	// like a listed one.
	GS::ObjectState field;
	field.Add ("projectInfoId", id);
	field.Add ("projectInfoName", name);
	field.Add ("projectInfoValue", value);
	return field;
}

GS::ObjectState PiStepsDeleteField (const GS::UniString& id)
{
	if (PiStepsBuiltForAC30 ())
		return CreateFailedExecutionResult (APIERR_NOTSUPPORTED, "TODO: this function was not migrated to AC30 yet. Failed to delete project info field.");
	// Built-in keys such as those beginning with "CLIENT" stop here and never reach Archicad's
	// delete call.
	if (!id.BeginsWith (PiStepsCustomPrefix))
		return CreateFailedExecutionResult (APIERR_BADPARS, "Only custom project info fields (ids starting with 'autotext-') can be deleted.");
	if (const GSErrCode err = ACAPI_AutoText_DeleteAnAutoText (id.ToCStr ()); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to delete project info field.");
	return CreateSuccessfulExecutionResult ();
}

GS::ObjectState PiStepsCreateGroup (const GS::ObjectState& item)
{
	const GS::UniString name = PiStepsText (item, "name");
	if (name.IsEmpty ())
		return CreateErrorResponse (APIERR_BADPARS, "name is missing or empty.");
	API_Guid group = APINULLGuid;
	// No detail is passed, so APIERR_NOTDONE gives the bare text ending in a full stop.
	if (const GSErrCode err = ACAPI_ProjectInfo_CreateGroup (name, group); err != NoError)
		return CreateProjectInfoErrorResponse (err, "Failed to create the Project Info group", {});
	return CreateIdObjectState ("projectInfoGroupId", group);
}

// The group the item names; none after the failed result is appended.
std::optional<API_Guid> PiStepsGroupOfItem (const GS::ObjectState& item, GS::Array<GS::ObjectState>& results)
{
	// The null guid stands for both a missing and an unreadable id.
	const API_Guid group = GetGuidFromArrayItem ("projectInfoGroupId", item);
	if (group == APINULLGuid) {
		// The failure is appended here, so a caller that gets nothing back must go on to the next
		// item without pushing again; otherwise the results would no longer match the items one to
		// one.
		results.Push (CreateFailedExecutionResult (APIERR_BADPARS, "Missing or invalid 'projectInfoGroupId' parameter."));
		return std::nullopt;
	}
	return group;
}

// Turns the code of a group call into the item's execution result. A failure first gets its
// wording from CreateProjectInfoErrorResponse and is then wrapped as a failed result.
GS::ObjectState PiStepsChangeResult (GSErrCode err, const GS::UniString& text, const GS::UniString& detail = {})
{
	if (err != NoError)
		return CreateFailedExecutionResult (CreateProjectInfoErrorResponse (err, text, detail));
	return CreateSuccessfulExecutionResult ();
}

}

bool IsProjectInfoAutoTextId (const GS::UniString& id)
{
	// These are matched as beginnings and not as whole keys: "CLIENT_X" passes through "CLIENT",
	// and "autotext-CLIENT_X" passes through the prefixed form.
	static const GS::Array<GS::UniString> validPrefixes { "PROJECT", "KEYWORD", "NOTES", "SITE", "BUILDING", "CONTACT", "CAD_TECHNICIAN", "CLIENT" };
	for (const GS::UniString& prefix : validPrefixes)
		if (id.BeginsWith (prefix) || id.BeginsWith (PiStepsCustomPrefix + prefix))
			return true;
	// Reached only when no built-in prefix fits; what is left to accept is "autotext-" followed by
	// a guid.
	return PiStepsIsCustomFieldId (id);
}

GS::ObjectState CreateProjectInfoErrorResponse (GSErrCode code, const GS::UniString& text, const GS::UniString& detail)
{
	const GS::UniString reason = PiStepsReason (code, detail);
	// With the text "Failed to rename the Project Info group" and APIERR_NAMEALREADYUSED this
	// gives "Failed to rename the Project Info group: the name is already used." The text must
	// therefore come without its own full stop.
	return CreateErrorResponse (code, reason.IsEmpty () ? text + "." : text + ": " + reason + ".");
}

GSErrCode CreateProjectInfoFieldsStep (const GS::Array<GS::ObjectState>& items, GS::Array<GS::ObjectState>& fields)
{
	for (const GS::ObjectState& item : items)
		fields.Push (PiStepsCreateField (item));
	return NoError;
}

GSErrCode DeleteProjectInfoFieldsStep (const GS::Array<GS::UniString>& ids, GS::Array<GS::ObjectState>& executionResults)
{
	for (const GS::UniString& id : ids)
		executionResults.Push (PiStepsDeleteField (id));
	// Refused ids are already in the results as failed entries. Returning an error code here would
	// instead report the step itself as failed.
	return NoError;
}

GSErrCode CreateProjectInfoGroupsStep (const GS::Array<GS::ObjectState>& items, GS::Array<GS::ObjectState>& groupIdsOrErrors)
{
	for (const GS::ObjectState& item : items)
		groupIdsOrErrors.Push (PiStepsCreateGroup (item));
	return NoError;
}

GSErrCode RenameProjectInfoGroupsStep (const GS::Array<GS::ObjectState>& items, GS::Array<GS::ObjectState>& executionResults)
{
	for (const GS::ObjectState& item : items) {
		const std::optional<API_Guid> group = PiStepsGroupOfItem (item, executionResults);
		if (!group.has_value ())
			continue;
		// The name is checked only after the group, so an item lacking both reports the group id
		// and still yields one entry.
		const GS::UniString name = PiStepsText (item, "name");
		if (name.IsEmpty ()) {
			executionResults.Push (CreateFailedExecutionResult (APIERR_BADPARS, "name is missing or empty."));
			continue;
		}
		executionResults.Push (PiStepsChangeResult (ACAPI_ProjectInfo_RenameGroup (*group, name), "Failed to rename the Project Info group"));
	}
	return NoError;
}

GSErrCode DeleteProjectInfoGroupsStep (const GS::Array<GS::ObjectState>& items, GS::Array<GS::ObjectState>& executionResults)
{
	for (const GS::ObjectState& item : items) {
		const std::optional<API_Guid> group = PiStepsGroupOfItem (item, executionResults);
		// No else branch is needed: without a group, the failed result has already been appended
		// by PiStepsGroupOfItem.
		if (group.has_value ())
			executionResults.Push (PiStepsChangeResult (ACAPI_ProjectInfo_DeleteGroup (*group), "Failed to delete the Project Info group",
														"the group contains fixed (built-in) fields and cannot be deleted"));
	}
	return NoError;
}

GSErrCode MoveProjectInfoGroupsStep (const GS::Array<GS::ObjectState>& items, GS::Array<GS::ObjectState>& executionResults)
{
	for (const GS::ObjectState& item : items) {
		const std::optional<API_Guid> group = PiStepsGroupOfItem (item, executionResults);
		if (!group.has_value ())
			continue;
		// Stays empty only when the item does not mention a target. A target that is given but
		// invalid is refused, since treating it as absent would move the group to a place nobody
		// asked for.
		std::optional<API_Guid> before;
		if (item.Contains ("beforeProjectInfoGroupId")) {
			before = GetGuidFromArrayItem ("beforeProjectInfoGroupId", item);
			if (*before == APINULLGuid) {
				executionResults.Push (CreateFailedExecutionResult (APIERR_BADPARS, "Invalid 'beforeProjectInfoGroupId' parameter."));
				continue;
			}
		}
		executionResults.Push (PiStepsChangeResult (ACAPI_ProjectInfo_MoveGroup (*group, before), "Failed to move the Project Info group"));
	}
	return NoError;
}
