// The add-on's own viewpoints of the Project Map: roots, groups in them and leaves, each with a
// display ID and name, view settings flags and attached data, which travels as base64 text.
#include "Commands/Navigator/NavigatorCommands.hpp"
#include "Commands/Navigator/DocumentItems.hpp"

#include "Converters/Base64.hpp"

#include "ACAPI/APIDatabases.hpp"
#include "ACAPI/APIErrors.hpp"
#include "GSRoot/MemoryHandles.hpp"

#include <cstring>

namespace {

// Shared by the three places that read a viewpointId, namely GetViewpoint, ChangeViewpoint and the
// children command, so all of them refuse a null guid in the same words.
const GS::UniString MissingViewpointId = "viewpointId is corrupt or missing.";
// The one field error that is no fault of the input.
const GS::UniString DataAllocationFailure = "Failed to allocate memory for the data.";

// The record a command fills owns its data handle: released when the item is done.
class ViewpointRecord {
public:
	// CreateViewpoint starts from the null guid and reads the record's guid after the API call.
	// GetViewpoint and ChangeViewpoint pass the guid of the item they want fetched.
	explicit ViewpointRecord (const API_Guid& guid = APINULLGuid)
	{
		record.guid = guid;
	}
	// A copy would hold the same data handle, and both destructors would then release it.
	ViewpointRecord (const ViewpointRecord&) = delete;
	ViewpointRecord& operator= (const ViewpointRecord&) = delete;
	// Releases whatever handle the record holds at that moment, be it one filled in by the get
	// call or one put there by ApplyAddOnViewpointFields. It also runs on the early error returns,
	// so those need no cleanup of their own.
	~ViewpointRecord () { BMKillHandle (&record.data); }

	API_NavigatorAddOnViewPointData* operator-> () { return &record; }
	// Callers write &*record to hand the API a plain pointer to the wrapped struct. That pointer
	// is valid only while the wrapper lives.
	API_NavigatorAddOnViewPointData& operator* () { return record; }

private:
	// Value-initialised, so data is null until something fills it. Without the braces an early
	// return would make the destructor release an indeterminate pointer.
	API_NavigatorAddOnViewPointData record {};
};

GS::ObjectState CreateViewpointIdArrayItem (const API_Guid& guid)
{
	return CreateIdObjectState ("viewpointId", guid);
}

GS::ObjectState CreateViewpointIdsAnswer (const GS::Array<API_Guid>& guids)
{
	GS::Array<GS::ObjectState> ids;
	for (const API_Guid& guid : guids)
		ids.Push (CreateViewpointIdArrayItem (guid));
	GS::ObjectState answer;
	answer.Add ("viewpointIds", ids);
	return answer;
}

// The inverse of ViewpointTypeFromName for the three named types, so a new name has to go into
// both. What the API calls a node is a "Leaf" here.
const char* ViewpointTypeName (API_NavigatorAddOnViewPointTypeID type)
{
	switch (type) {
		case API_NavigatorAddOnViewPointRootID: return "Root";
		case API_NavigatorAddOnViewPointGroupID: return "Group";
		case API_NavigatorAddOnViewPointNodeID: return "Leaf";
		default: return "Undefined";
	}
}

// The comparison is exact, so "root" gives the undefined type just as an unknown word does.
// CreateViewpoint relies on that value to refuse the item.
API_NavigatorAddOnViewPointTypeID ViewpointTypeFromName (const GS::UniString& name)
{
	if (name == "Root")
		return API_NavigatorAddOnViewPointRootID;
	if (name == "Group")
		return API_NavigatorAddOnViewPointGroupID;
	if (name == "Leaf")
		return API_NavigatorAddOnViewPointNodeID;
	return API_NavigatorAddOnViewPointUndefinedID;
}

// A text field that, when given, must be a string.
bool ApplyTextField (const GS::ObjectState& input, const char* field, GS::UniString& target)
{
	// Absence counts as success and leaves the target alone. ChangeViewpoint thereby keeps the
	// text it fetched, and CreateViewpoint the initial text of its new record.
	if (!input.Contains (field))
		return true;
	return input.Get (field, target);
}

// Returns an empty text on success, otherwise the message of the first field that failed. Fields
// before that one may already be in the record, but both callers return without passing it to
// Archicad.
GS::UniString ApplyAddOnViewpointFields (const GS::ObjectState& input, API_NavigatorAddOnViewPointData& record)
{
	if (!ApplyTextField (input, "displayId", record.displayId))
		return "displayId must be a string.";
	if (!ApplyTextField (input, "displayName", record.displayName))
		return "displayName must be a string.";
	if (input.Contains ("viewSettingsFlags")) {
		// Read as 64 bits so that the whole unsigned 32-bit range fits and anything outside is
		// caught before the cast. 4294967296 is refused here, while a bare cast would turn it into
		// 0.
		Int64 flags = -1;
		if (!input.Get ("viewSettingsFlags", flags) || flags < 0 || flags > 4294967295LL)
			return "viewSettingsFlags must be between 0 and 4294967295.";
		record.viewSettingsFlags = static_cast<UInt32> (flags);
	}
	if (input.Contains ("data")) {
		GS::UniString text;
		std::vector<std::byte> bytes;
		if (!input.Get ("data", text) || !DecodeBase64 (text, bytes))
			return "data is not valid base64.";
		// The new handle is allocated before the old one is touched, so a failed allocation leaves
		// the record as it was. Text that decodes to no bytes leaves data null, and the record
		// then ends up with no handle.
		GSHandle data = nullptr;
		if (!bytes.empty ()) {
			data = BMAllocateHandle (static_cast<GSSize> (bytes.size ()), 0, 0);
			if (data == nullptr)
				return DataAllocationFailure;
			std::memcpy (*data, bytes.data (), bytes.size ());
		}
		// In ChangeViewpoint the record already holds the handle the get call filled in, and
		// overwriting the pointer without this release would leak it. From the next line on the
		// record owns the new handle.
		BMKillHandle (&record.data);
		record.data = data;
	}
	return {};
}

// ApplyAddOnViewpointFields hands back only a text, so the cause is told by comparing it with the
// one allocation message. Any other message counts as bad input, and a further failure that isn't
// the caller's needs its own constant here.
GSErrCode CodeOfFieldError (const GS::UniString& error)
{
	return error == DataAllocationFailure ? APIERR_MEMFULL : APIERR_BADPARS;
}

GS::ObjectState CreateViewpointObjectState (const API_NavigatorAddOnViewPointData& record)
{
	GS::ObjectState item;
	item.Add ("viewpointId", CreateGuidObjectState (record.guid));
	// A null parent guid, which is how CreateViewpoint leaves a root, is omitted instead of being
	// answered as an id.
	if (record.parentGuid != APINULLGuid)
		item.Add ("parentViewpointId", CreateGuidObjectState (record.parentGuid));
	item.Add ("itemType", GS::UniString (ViewpointTypeName (record.itemType)));
	item.Add ("displayId", record.displayId);
	item.Add ("displayName", record.displayName);
	item.Add ("viewSettingsFlags", record.viewSettingsFlags);
	item.Add ("data", EncodeBase64 (record.data));
	return item;
}

GS::ObjectState GetViewpoint (const GS::ObjectState& entry)
{
	const API_Guid guid = GetGuidFromArrayItem ("viewpointId", entry);
	if (guid == APINULLGuid)
		return CreateErrorResponse (APIERR_BADPARS, MissingViewpointId);
	ViewpointRecord record (guid);
	// The guid set by the constructor is the key, and the call fills the rest of the same record.
	// An error becomes this item's answer and does not end the list.
	if (const GSErrCode err = ACAPI_Navigator_GetNavigatorVPItem (&*record); err != NoError)
		return CreateErrorResponse (err, "Failed to get the add-on viewpoint.");
	return CreateViewpointObjectState (*record);
}

GS::ObjectState CreateViewpoint (const GS::ObjectState& entry)
{
	GS::UniString typeName;
	// The result of Get needs no check: without a usable itemType the name stays empty, maps to
	// the undefined type and is refused below.
	entry.Get ("itemType", typeName);
	ViewpointRecord record;
	record->itemType = ViewpointTypeFromName (typeName);
	if (record->itemType == API_NavigatorAddOnViewPointUndefinedID)
		return CreateErrorResponse (APIERR_BADPARS, "itemType must be Root, Group or Leaf.");
	// For a root the parent guid stays null, and a parentViewpointId given along with it is not
	// read.
	if (record->itemType != API_NavigatorAddOnViewPointRootID) {
		record->parentGuid = GetGuidFromArrayItem ("parentViewpointId", entry);
		if (record->parentGuid == APINULLGuid)
			return CreateErrorResponse (APIERR_BADPARS, "parentViewpointId is corrupt or missing; a group or a leaf node needs it.");
	}
	if (const GS::UniString error = ApplyAddOnViewpointFields (entry, *record); !error.IsEmpty ())
		return CreateErrorResponse (CodeOfFieldError (error), error);
	const GSErrCode err = ACAPI_Navigator_CreateNavigatorVPItem (&*record);
	if (err == APIERR_NOACCESSRIGHT)
		return CreateErrorResponse (err, "Roots and groups can't be created in a Teamwork project.");
	if (err != NoError)
		return CreateErrorResponse (err, "Failed to create the add-on viewpoint.");
	// The record began with the null guid, so the id answered is the one it holds after the create
	// call.
	return CreateViewpointIdArrayItem (record->guid);
}

GS::ObjectState ChangeViewpoint (const GS::ObjectState& entry)
{
	const API_Guid guid = GetGuidFromArrayItem ("viewpointId", entry);
	if (guid == APINULLGuid)
		return CreateFailedExecutionResult (APIERR_BADPARS, MissingViewpointId);
	ViewpointRecord record (guid);
	// The current state is fetched first because the change call gets the whole record. Fields the
	// input leaves out thus go back with their present values. The item type and the parent are
	// not among the fields applied, so they go back as fetched.
	if (const GSErrCode err = ACAPI_Navigator_GetNavigatorVPItem (&*record); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to get the add-on viewpoint.");
	if (const GS::UniString error = ApplyAddOnViewpointFields (entry, *record); !error.IsEmpty ())
		return CreateFailedExecutionResult (CodeOfFieldError (error), error);
	const GSErrCode err = ACAPI_Navigator_ChangeNavigatorVPItem (&*record);
	if (err == APIERR_NOACCESSRIGHT)
		return CreateFailedExecutionResult (err, "Roots and groups can't be changed in a Teamwork project.");
	if (err != NoError)
		return CreateFailedExecutionResult (err, "Failed to change the add-on viewpoint.");
	return CreateSuccessfulExecutionResult ();
}

// Each item of the list field answered in its place.
GS::ObjectState AnswerEach (const GS::ObjectState& parameters, const char* field, const char* answerField,
							GS::ObjectState (*answerItem) (const GS::ObjectState&))
{
	ObjectItems items;
	GS::ObjectState error;
	// Only a failure to read the list itself ends the command. A failing item yields its own error
	// object and the loop goes on, so the answer at position 2 belongs to the item at position 2.
	if (!GetItems (parameters, field, items, error))
		return error;
	GS::Array<GS::ObjectState> answers;
	for (const GS::ObjectState& item : items)
		answers.Push (answerItem (item));
	GS::ObjectState answer;
	answer.Add (answerField, answers);
	return answer;
}

}

GS::ObjectState GetAddOnViewpointRootsCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	GS::Array<API_Guid> roots;
	if (const GSErrCode err = ACAPI_Navigator_GetNavigatorVPRootGroups (&roots); err != NoError)
		return CreateErrorResponse (err, "Failed to get the add-on viewpoint roots.");
	return CreateViewpointIdsAnswer (roots);
}

GS::ObjectState GetAddOnViewpointChildrenCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	// The viewpointId sits directly in the parameters here, not in a list, so the parameters
	// object itself is treated as the array item.
	const API_Guid guid = GetGuidFromArrayItem ("viewpointId", parameters);
	if (guid == APINULLGuid)
		return CreateErrorResponse (APIERR_BADPARS, MissingViewpointId);
	GS::Array<API_Guid> children;
	if (const GSErrCode err = ACAPI_Navigator_GetNavigatorVPItemChildren (&guid, &children); err != NoError)
		return CreateErrorResponse (err, "Failed to get the children of the add-on viewpoint.");
	return CreateViewpointIdsAnswer (children);
}

GS::ObjectState GetAddOnViewpointsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return AnswerEach (parameters, "viewpointIds", "viewpoints", GetViewpoint);
}

GS::ObjectState CreateAddOnViewpointsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return AnswerEach (parameters, "viewpoints", "viewpoints", CreateViewpoint);
}

// Unlike get and create, whose items answer with data, each item here answers with an execution
// result, hence the different name of the answer field.
GS::ObjectState ChangeAddOnViewpointsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return AnswerEach (parameters, "viewpoints", "executionResults", ChangeViewpoint);
}
