// The revision management of the project: custom fields of issues and changes, revision issues,
// changes and the document revisions of layouts, with the indexes that find them. Internal to
// acplatform; callers hold the session's lock.
#pragma once

#include "ACAPI/APIRevisions.hpp"
#include "Core/ProjectState.hpp"

#include <string>
#include <unordered_map>
#include <vector>

namespace acstub::model {

using RevisionCustomValues = std::vector<std::pair<API_Guid, GS::UniString>>;	// in the order set

struct RevisionCustomField {
	API_Guid      guid;
	GS::UniString name;
};
struct RevisionCustomFieldKeys {
	static API_Guid GuidOf (const RevisionCustomField& field) { return field.guid; }
};
using RevisionCustomScheme = IndexedList<RevisionCustomField, RevisionCustomFieldKeys>;

struct RevisionIssueData {
	API_Guid              guid;
	GS::UniString         id;
	GS::UniString         description;
	GSTime                issueTime = 0;
	GS::UniString         issuedByUser;
	bool                  overrideRevisionId = false;
	bool                  createNewRevision = true;
	Int16                 markersVisibleSinceIndex = 0;
	bool                  issued = false;
	RevisionCustomValues  customValues;
	std::vector<API_Guid> revisions;	// one per included layout, in the order included
};
struct RevisionIssueKeys {
	static API_Guid GuidOf (const RevisionIssueData& issue) { return issue.guid; }
};

// A change is known by its id text alone.
struct RevisionChangeData {
	GS::UniString         id;
	GS::UniString         description;
	GSTime                lastModifiedTime = 0;
	GS::UniString         modifiedByUser;
	bool                  issued = false;
	bool                  archived = false;
	RevisionCustomValues  customValues;
	std::vector<API_Guid> elements;
	std::vector<API_Guid> layouts;
	API_Guid              firstIssue = APINULLGuid;	// the issue whose revision first issued it
};
struct RevisionChangeKeys {
	static API_Guid GuidOf (const RevisionChangeData&) { return APINULLGuid; }
	static std::string NameOf (const RevisionChangeData& change) { return change.id.ToUTF8 (); }
};

// A layout's details as a document revision shows them.
struct RevisionLayoutInfo {
	GS::UniString        id;
	API_Guid             database = APINULLGuid;
	GS::UniString        name;
	GS::UniString        masterLayoutName;
	double               width = 0.0;
	double               height = 0.0;
	GS::UniString        subsetId;
	GS::UniString        subsetName;
	short                owner = 0;
	RevisionCustomValues customValues;
};

// An open (actual) revision shows its layout as it is now and the layout's current changes; issuing
// keeps both as they were then.
struct DocumentRevisionData {
	API_Guid                   guid;
	GS::UniString              id;		// the revision's number among its layout's revisions
	short                      owner = 0;
	API_Guid                   issue;
	API_Guid                   layout;
	bool                       issued = false;
	RevisionLayoutInfo         issuedLayoutInfo;	// when issued
	std::vector<GS::UniString> issuedChanges;		// when issued: the change ids, in their order
};
struct DocumentRevisionKeys {
	static API_Guid GuidOf (const DocumentRevisionData& revision) { return revision.guid; }
};

struct RevisionData {
	RevisionCustomScheme issueScheme;	// in the order made
	RevisionCustomScheme changeScheme;
	IndexedList<RevisionIssueData, RevisionIssueKeys> issues;	// in the order made
	IndexedList<RevisionChangeData, RevisionChangeKeys> changes;
	IndexedList<DocumentRevisionData, DocumentRevisionKeys> revisions;
	// Derived from the lists above (RebuildRevisionIndexes), kept with each change of them.
	std::unordered_map<API_Guid, std::vector<GS::UniString>> changesOfElement;	// in the order attached
	std::unordered_map<API_Guid, std::vector<GS::UniString>> changesOfLayout;
	std::unordered_map<API_Guid, std::vector<API_Guid>> revisionsOfLayout;	// in the order made
	std::unordered_map<API_Guid, API_Guid> openRevisionOfLayout;
};

// Null: the project has no revision data.
const RevisionData* RevisionsOf (const ProjectState& project);
// The data to change, copied first when an undo step shares it.
RevisionData& EditRevisions (ProjectState& project);
// Whoever changes the revision store (a script through the API, or the user in the revision
// manager) needs "RevisionManagement" held by the signed-in member in a Teamwork project:
// APIERR_NOACCESSRIGHT otherwise; NoError in a solo project.
GSErrCode CheckRevisionManagementRight ();
// The words of that refusal, for the revision manager's own actions.
extern const char* const RevisionManagementRefusal;
void RebuildRevisionIndexes (RevisionData& data);

// The current changes of the layout: attached to it and not issued in a revision of it.
std::vector<const RevisionChangeData*> CurrentChangesOfLayout (const RevisionData& data, const API_Guid& layout);
// The layout's details as they are now.
RevisionLayoutInfo CurrentLayoutInfo (const ProjectState& project, const API_Guid& layout, short owner);

}
