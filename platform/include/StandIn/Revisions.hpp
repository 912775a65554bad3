// What a person does in the revision manager of the stand-in: custom fields, issues, changes and
// issuing. The add-on never includes this; the host's "Host." commands and the sample builder do.
#pragma once

#include "ACAPI/APIRevisions.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace acstub {

// The outcome of a revision manager action: the new object's guid, or what was wrong.
struct RevisionOutcome {
	GSErrCode     code = NoError;
	std::string   message;
	API_Guid      guid {};
};

using RevisionCustomValues = std::vector<std::pair<API_Guid, GS::UniString>>;

// A new custom field of revision issues or of changes; a null guid takes a new one. Every action
// here needs "RevisionManagement" held by the signed-in member in a Teamwork project: without it
// a custom field answers the null guid, the others APIERR_NOACCESSRIGHT, and nothing changes.
API_Guid AddRevisionIssueCustomField (const GS::UniString& name, const API_Guid& guid = {});
API_Guid AddRevisionChangeCustomField (const GS::UniString& name, const API_Guid& guid = {});

struct RevisionIssueRequest {
	GS::UniString         id;
	GS::UniString         description;
	std::vector<API_Guid> layouts;		// layout databases; each gets the issue's open revision
	bool                  overrideRevisionId = false;
	RevisionCustomValues  customValues;
};

struct RevisionChangeRequest {
	GS::UniString         id;
	GS::UniString         description;
	std::vector<API_Guid> elements;
	std::vector<API_Guid> layouts;
	RevisionCustomValues  customValues;
	std::optional<GSTime> time;			// none: now
	std::optional<GS::UniString> user;	// none: the signed-in member
};

// Each is one step of the undo history, titled as the revision manager's actions are; an id that
// is taken, an empty id, a layout already held by an issue not issued yet, an element or layout
// that is none, or a custom key of no field is refused without a change.
RevisionOutcome CreateRevisionIssue (const RevisionIssueRequest& request);
RevisionOutcome CreateRevisionChange (const RevisionChangeRequest& request);
// Issues the issue: each of its open revisions takes the current changes of its layout and is
// issued, those changes are issued, and the issue is; time and user as for a change.
RevisionOutcome IssueRevisionIssue (const API_Guid& issue, std::optional<GSTime> time = {}, std::optional<GS::UniString> user = {});

}
