// "Host." commands of the revision manager: making revision issues and changes, and issuing, as a
// person does in Archicad's Revision manager dialogs.
#include "JsonInterface/Parameters.hpp"

#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APIGuid.hpp"
#include "StandIn/Revisions.hpp"

namespace acstub::JsonInterface {

namespace {

// Unwraps one item such as {"databaseId": {"guid": "..."}}, where field is "databaseId"; list
// serves only to name the parameter in an error. The order of the tests matters: each one makes
// sure that the next may look a level deeper, since reading a missing key of a const Json is
// undefined.
API_Guid ReadIdGuid (const Json& item, const std::string& field, const std::string& list)
{
	if (!item.is_object () || !item.contains (field) || !item[field].is_object () || !item[field].contains ("guid") ||
		!item[field]["guid"].is_string ())
		ThrowInvalidParameter (list, "a list of {\"<kind>Id\": {\"guid\"}} items");
	const API_Guid guid = APIGuidFromString (item[field]["guid"].get<std::string> ().c_str ());
	// A text that converts to the null guid is refused here, so the lists built from this function
	// hold no null guid.
	if (guid == APINULLGuid)
		ThrowInvalidParameter (list, "guids that are not null");
	return guid;
}

// An absent list and an empty one both give an empty vector. Order and repeated guids are kept as
// given, and the first bad item refuses the whole list.
std::vector<API_Guid> ReadIdList (const Json& parameters, const std::string& list, const std::string& field)
{
	std::vector<API_Guid> guids;
	if (parameters.contains (list))
		for (const Json& item : ReadArray (parameters, list))
			guids.push_back (ReadIdGuid (item, field, list));
	return guids;
}

// Gives key and value pairs in the order of the array, or none when "customSchemeData" is absent.
// Both halves must be texts, so a number has to be sent as "5" and not as 5.
RevisionCustomValues ReadCustomValues (const Json& parameters)
{
	RevisionCustomValues values;
	if (!parameters.contains ("customSchemeData"))
		return values;
	for (const Json& entry : ReadArray (parameters, "customSchemeData")) {
		if (!entry.is_object () || !entry.contains ("customSchemeKey") || !entry["customSchemeKey"].is_string () ||
			!entry.contains ("customSchemeValue") || !entry["customSchemeValue"].is_string ())
			ThrowInvalidParameter ("customSchemeData", "a list of {\"customSchemeKey\", \"customSchemeValue\"} texts");
		values.emplace_back (APIGuidFromString (entry["customSchemeKey"].get<std::string> ().c_str ()),
							 GS::UniString (entry["customSchemeValue"].get<std::string> ().c_str ()));
	}
	return values;
}

// With required false only absence is forgiven and gives an empty text; a field that is present
// still goes through ReadString like a required one.
GS::UniString ReadUniString (const Json& parameters, const std::string& name, bool required)
{
	if (!required && !parameters.contains (name))
		return {};
	return GS::UniString (ReadString (parameters, name).c_str ());
}

// Turns a failed outcome into the RequestError that the command answers with, and otherwise hands
// the same outcome back so that a call can be wrapped and read in one expression. The result is a
// reference to the argument: given a temporary, it must be used within that statement and not
// stored.
const RevisionOutcome& Succeeded (const RevisionOutcome& outcome)
{
	if (outcome.code != NoError)
		throw RequestError { outcome.code, outcome.message };
	return outcome;
}

// The same {"guid": "..."} shape that the commands read, so an answered id can be sent back as a
// parameter unchanged.
Json GuidObject (const API_Guid& guid)
{
	return { { "guid", APIGuidToString (guid).ToUTF8 () } };
}

// Fills the whole request before CreateRevisionIssue is called, so a malformed parameter makes no
// issue. The layouts are read from items of the form {"databaseId": {"guid"}}.
Json CreateIssue (const Json& parameters)
{
	RevisionIssueRequest request;
	request.id = ReadUniString (parameters, "id", true);
	request.description = ReadUniString (parameters, "description", false);
	request.layouts = ReadIdList (parameters, "layouts", "databaseId");
	// When the parameter is absent the request keeps the default of its own type.
	if (parameters.contains ("overrideRevisionId")) {
		if (!parameters["overrideRevisionId"].is_boolean ())
			ThrowInvalidParameter ("overrideRevisionId", "a boolean");
		request.overrideRevisionId = parameters["overrideRevisionId"].get<bool> ();
	}
	request.customValues = ReadCustomValues (parameters);
	return { { "revisionIssueId", GuidObject (Succeeded (CreateRevisionIssue (request)).guid) } };
}

// Works as CreateIssue does, with elements as a second list, each item keyed by "elementId". The
// answer is the ID text the caller gave, not a guid.
Json CreateChange (const Json& parameters)
{
	RevisionChangeRequest request;
	request.id = ReadUniString (parameters, "id", true);
	request.description = ReadUniString (parameters, "description", false);
	request.elements = ReadIdList (parameters, "elements", "elementId");
	request.layouts = ReadIdList (parameters, "layouts", "databaseId");
	request.customValues = ReadCustomValues (parameters);
	// Called only for its throw; the outcome it returns is not needed here.
	Succeeded (CreateRevisionChange (request));
	return { { "id", request.id.ToUTF8 () } };
}

// The guid that CreateIssue answers under "revisionIssueId" is what "issueId" takes here.
Json IssueIssue (const Json& parameters)
{
	const API_Guid issue = APIGuidFromString (ReadString (ReadObject (parameters, "issueId"), "guid").c_str ());
	Succeeded (IssueRevisionIssue (issue));
	return Json::object ();
}

}

// The handlers check their parameters themselves, so the required flags below have to agree with
// them: "layouts" is false because ReadIdList accepts its absence, "id" is true because
// ReadUniString is called with required set.
std::vector<CommandRow> HostRevisionCommandRows ()
{
	return {
		{ "Host.CreateRevisionIssue", CreateIssue,
		  "Makes a revision issue as the Revision Issues dialog does, one undoable step; each included layout gets the issue's open (actual) revision, which shows the layout's current changes until the issue is issued. Answers {\"revisionIssueId\": {\"guid\"}}.",
		  { { "id", "string", true, "The issue's ID; not empty." },
			{ "description", "string", false, "The issue's short description; empty unless given." },
			{ "layouts", "array", false, "The included layouts, [{\"databaseId\": {\"guid\"}}]; a layout already in an issue not issued yet is refused." },
			{ "overrideRevisionId", "boolean", false, "Whether the issue's ID overrides the revision IDs of its layouts; false unless given." },
			{ "customSchemeData", "array", false, "Custom field values, [{\"customSchemeKey\", \"customSchemeValue\"}], keys of the issue custom scheme." } } },
		{ "Host.CreateRevisionChange", CreateChange,
		  "Makes a change as the Changes dialog does, one undoable step, attached to the elements and layouts given; it is a current change of each layout until an issue including the layout is issued. Answers {\"id\"}.",
		  { { "id", "string", true, "The change's ID; not empty, and no other change's." },
			{ "description", "string", false, "The change's description; empty unless given." },
			{ "elements", "array", false, "The elements, [{\"elementId\": {\"guid\"}}]." },
			{ "layouts", "array", false, "The layouts, [{\"databaseId\": {\"guid\"}}]." },
			{ "customSchemeData", "array", false, "Custom field values, [{\"customSchemeKey\", \"customSchemeValue\"}], keys of the change custom scheme." } } },
		{ "Host.IssueRevisionIssue", IssueIssue,
		  "Issues a revision issue, one undoable step: each of its layouts' revisions takes the layout's current changes and is issued, and those changes are issued; an issued issue keeps its ID.",
		  { { "issueId", "object", true, "{\"guid\"} of the revision issue." } } },
	};
}

}
