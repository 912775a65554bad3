// Issues of the Issue Manager: creating, deleting and listing them, their comments and the elements
// attached to them. Each change is one markup call inside one undoable step whose body answers the
// call's code, so a refused call leaves nothing behind.
#include "Commands/IssueManagement/IssueManagementCommands.hpp"

#include "ACAPI/APIMarkups.hpp"
#include "Converters/ElementIdItems.hpp"

namespace {

// Code for refused input in the commands that answer with an execution result. The commands that
// answer with data (creating an issue, listing comments, listing attached elements) use
// APIERR_BADPARS for the same case.
constexpr GSErrCode InvalidIssueInput = -7003;

using Type = GS::ObjectState::Type;

// A missing field has no object type either, so this one test covers both "not given" and "given
// as something else".
bool IsObject (const GS::ObjectState& parameters, const char* field)
{
	return parameters.GetType (field) == Type::Object;
}

bool IsString (const GS::ObjectState& parameters, const char* field)
{
	return parameters.GetType (field) == Type::String;
}

// Gives the null guid when the field holds no object. The commands that require an issue test
// IsObject first, so they answer bad input themselves and do not pass that null guid on to
// Archicad.
API_Guid IssueGuidOf (const GS::ObjectState& parameters, const char* field)
{
	const GS::ObjectState* id = parameters.GetObject (field);
	return id != nullptr ? GetGuidFromObjectState (*id) : APINULLGuid;
}

// For optional texts: a field that is missing or not a text leaves the fallback and does not
// refuse the request. A numeric "author", for example, gives the comment the author "API".
GS::UniString TextOf (const GS::ObjectState& parameters, const char* field, const GS::UniString& fallback = {})
{
	GS::UniString text = fallback;
	if (IsString (parameters, field))
		parameters.Get (field, text);
	return text;
}

// Exact names; any other text attaches (and lists) for creation.
API_MarkUpComponentTypeID AttachmentRoleFromText (const GS::UniString& text)
{
	// The position in this list is cast straight to the enum, so the order must match the values
	// of API_MarkUpComponentTypeID: "Deletion" is found at index 2 and becomes the role with value
	// 2. Reordering the names would silently attach elements under another role.
	static const char* const names[] = { "Creation", "Highlight", "Deletion", "Modification" };
	for (int role = 0; role < 4; ++role)
		if (text == names[role])
			return static_cast<API_MarkUpComponentTypeID> (role);
	return APIMarkUpComponent_Creation;
}

// The comparison is exact, so "error" in lower case gives APIComment_Unknown, as an empty or
// missing status does. The names must stay in step with CommentStatusText, so that a status
// written by one command reads back the same from the other.
API_MarkUpCommentStatusID CommentStatusFromText (const GS::UniString& text)
{
	if (text == "Error")
		return APIComment_Error;
	if (text == "Warning")
		return APIComment_Warning;
	if (text == "Info")
		return APIComment_Info;
	return APIComment_Unknown;
}

const char* CommentStatusText (API_MarkUpCommentStatusID status)
{
	switch (status) {
		case APIComment_Error:   return "Error";
		case APIComment_Warning: return "Warning";
		case APIComment_Info:    return "Info";
		// Covers APIComment_Unknown and also values this switch does not list, so the answer has a
		// status text in every case.
		default:                 return "Unknown";
	}
}

// "elements" as guids in input order, an item without a usable "elementId" as the null guid;
// false when it is missing, no list, or holds an item that is not an object.
bool ReadElementGuids (const GS::ObjectState& parameters, GS::Array<API_Guid>& guids)
{
	ObjectItems items;
	// Nothing has been pushed yet when this fails, so the caller's list is untouched and the
	// caller can answer with its input error.
	if (!GetObjectItems (parameters, "elements", items))
		return false;
	for (const GS::ObjectState& item : items)
		guids.Push (GetGuidFromElementsArrayItem (item));
	return true;
}

}

GS::ObjectState CreateIssueCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	const GS::UniString tagText = TextOf (parameters, "tagText");
	if (!IsString (parameters, "name"))
		return CreateErrorResponse (APIERR_BADPARS, "Invalid input parameters.");

	API_MarkUpType issue;
	parameters.Get ("name", issue.name);
	issue.tagText = tagText;
	// The parent is optional: without an object in "parentIssueId" the issue gets the null guid,
	// which stands for no parent. A field of another type is treated as not given.
	issue.parentGuid = IsObject (parameters, "parentIssueId") ? IssueGuidOf (parameters, "parentIssueId") : APINULLGuid;
	issue.isTagTextElemVisible = true;
	// The lambda captures the issue by reference because Archicad writes the new guid into it;
	// that guid is read below for the answer. A copy captured by value would leave issue.guid
	// unset here.
	const GSErrCode err = CallUndoableStep ("Create issue", [&] { return ACAPI_Markup_Create (issue); });
	if (err != NoError)
		return CreateErrorResponse (err, "Failed to create issue.");
	return CreateIdObjectState ("issueId", issue.guid);
}

GS::ObjectState DeleteIssueCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	if (!IsObject (parameters, "issueId"))
		return CreateFailedExecutionResult (InvalidIssueInput, "Invalid input parameters.");
	// Stays false unless a real boolean is given, so a text such as "true" does not switch it on.
	bool acceptAllElements = false;
	if (parameters.GetType ("acceptAllElements") == Type::Bool)
		parameters.Get ("acceptAllElements", acceptAllElements);

	const API_Guid issue = IssueGuidOf (parameters, "issueId");
	// The flag goes to Archicad unchanged; this command does not look at the attached elements
	// itself.
	const GSErrCode err = CallUndoableStep ("Delete issue", [&] { return ACAPI_Markup_Delete (issue, acceptAllElements); });
	if (err != NoError)
		return CreateFailedExecutionResult (err, "Failed to delete issue.");
	return CreateSuccessfulExecutionResult ();
}

GS::ObjectState GetIssuesCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	GS::Array<API_MarkUpType> issues;
	// The null guid as the first argument asks for the issues of the whole project. This only
	// reads, so it needs no undoable step.
	if (const GSErrCode err = ACAPI_Markup_GetList (APINULLGuid, &issues, nullptr); err != NoError)
		return CreateErrorResponse (err, "Failed to retrive issues.");

	GS::ObjectState answer;
	const auto addIssue = answer.AddList<GS::ObjectState> ("issues");
	// The list is flat: child issues stand beside their parents, and a client rebuilds the tree
	// from "parentIssueId". With no issues the loop adds nothing and the command still succeeds.
	for (const API_MarkUpType& issue : issues) {
		GS::ObjectState item;
		item.Add ("issueId", CreateGuidObjectState (issue.guid));
		item.Add ("name", issue.name);
		// Added for each issue, so one without a parent shows the null guid here and not a missing
		// field.
		item.Add ("parentIssueId", CreateGuidObjectState (issue.parentGuid));
		item.Add ("creaTime", issue.creaTime);
		item.Add ("modiTime", issue.modiTime);
		item.Add ("tagText", issue.tagText);
		item.Add ("tagTextElementId", CreateGuidObjectState (issue.tagTextElemGuid));
		item.Add ("isTagTextElemVisible", issue.isTagTextElemVisible);
		addIssue (item);
	}
	return answer;
}

GS::ObjectState AddCommentToIssueCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	const GS::UniString author = TextOf (parameters, "author", "API");
	const GS::UniString status = TextOf (parameters, "status");
	// Only the issue and the text are required. An unusable author or status has already fallen
	// back to its default above and does not refuse the comment.
	if (!IsObject (parameters, "issueId") || !IsString (parameters, "text"))
		return CreateFailedExecutionResult (InvalidIssueInput, "Invalid input parameters.");

	const API_Guid issue = IssueGuidOf (parameters, "issueId");
	API_MarkUpCommentType comment;
	comment.author = author;
	// The type of "text" was checked above, so the result of Get is not tested again.
	parameters.Get ("text", comment.text);
	comment.status = CommentStatusFromText (status);
	comment.creaTime = 0;
	const GSErrCode err = CallUndoableStep ("Add comment", [&] { return ACAPI_Markup_AddComment (issue, comment); });
	if (err != NoError)
		return CreateFailedExecutionResult (err, "Failed to create a comment.");
	return CreateSuccessfulExecutionResult ();
}

GS::ObjectState GetCommentsFromIssueCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	if (!IsObject (parameters, "issueId"))
		return CreateErrorResponse (APIERR_BADPARS, "Invalid input parameters.");
	GS::Array<API_MarkUpCommentType> comments;
	// Reads outside an undoable step, and Archicad's own code goes into the error, for example
	// when it does not accept the issue guid.
	if (const GSErrCode err = ACAPI_Markup_GetComments (IssueGuidOf (parameters, "issueId"), &comments); err != NoError)
		return CreateErrorResponse (err, "Failed to get comments for the given issue.");

	GS::ObjectState answer;
	const auto addComment = answer.AddList<GS::ObjectState> ("comments");
	for (const API_MarkUpCommentType& comment : comments) {
		GS::ObjectState item;
		// The comment's guid goes out as plain text, unlike the issue ids of the other commands,
		// which are objects holding a guid.
		item.Add ("guid", APIGuidToString (comment.guid));
		item.Add ("author", comment.author);
		item.Add ("text", comment.text);
		item.Add ("status", CommentStatusText (comment.status));
		item.Add ("creaTime", comment.creaTime);
		addComment (item);
	}
	return answer;
}

GS::ObjectState AttachElementsToIssueCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::Array<API_Guid> elements;
	// The tests run from left to right and stop at the first that fails, so the element list is
	// read only once "type" and "issueId" fit.
	if (!IsString (parameters, "type") || !IsObject (parameters, "issueId") || !ReadElementGuids (parameters, elements))
		return CreateFailedExecutionResult (InvalidIssueInput, "Invalid input parameters.");

	const API_Guid issue = IssueGuidOf (parameters, "issueId");
	// "type" has to be a text, but its content is not refused: "highlight" in lower case matches
	// no name and attaches the elements as Creation.
	const API_MarkUpComponentTypeID role = AttachmentRoleFromText (TextOf (parameters, "type"));
	const GSErrCode err = CallUndoableStep ("Attach elements", [&] { return ACAPI_Markup_AttachElements (issue, elements, role, nullptr); });
	if (err != NoError)
		return CreateFailedExecutionResult (InvalidIssueInput, "Failed to attach elements.");
	return CreateSuccessfulExecutionResult ();
}

GS::ObjectState DetachElementsFromIssueCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::Array<API_Guid> elements;
	if (!IsObject (parameters, "issueId") || !ReadElementGuids (parameters, elements))
		return CreateFailedExecutionResult (InvalidIssueInput, "Invalid input parameters.");

	const API_Guid issue = IssueGuidOf (parameters, "issueId");
	// No role is passed, unlike when attaching: the call names just the issue and the elements.
	const GSErrCode err = CallUndoableStep ("Detach elements", [&] { return ACAPI_Markup_DetachElements (issue, elements); });
	if (err != NoError)
		return CreateFailedExecutionResult (InvalidIssueInput, "Failed to detach elements.");
	return CreateSuccessfulExecutionResult ();
}

GS::ObjectState GetElementsAttachedToIssueCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	if (!IsString (parameters, "type") || !IsObject (parameters, "issueId"))
		return CreateErrorResponse (APIERR_BADPARS, "Invalid input parameters.");
	GS::Array<API_Guid> elements;
	// One request lists one role. A client that wants every attached element asks once for each of
	// the four names.
	const API_MarkUpComponentTypeID role = AttachmentRoleFromText (TextOf (parameters, "type"));
	if (const GSErrCode err = ACAPI_Markup_GetAttachedElements (IssueGuidOf (parameters, "issueId"), role, elements); err != NoError)
		return CreateErrorResponse (err, "Failed to retrieve attached elements.");

	GS::ObjectState answer;
	const auto addElement = answer.AddList<GS::ObjectState> ("elements");
	for (const API_Guid& element : elements)
		addElement (CreateIdObjectState ("elementId", element));
	return answer;
}
