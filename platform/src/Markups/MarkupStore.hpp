// The Issue Manager's issues of the project: their tree, comments and attached elements, with the
// indexes that find them. Internal to acplatform; callers hold the session's lock.
#pragma once

#include "ACAPI/APIMarkups.hpp"
#include "Core/IndexedList.hpp"
#include "Core/ProjectState.hpp"

#include <array>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace acstub::model {

constexpr size_t MarkupRoleCount = 4;	// creation, highlight, deletion, modification

struct MarkupCommentData {
	API_Guid                  guid;
	GS::UniString             author;
	GS::UniString             text;
	API_MarkUpCommentStatusID status = APIComment_Unknown;
	Int32                     creaTime = 0;
};

struct MarkupIssueData {
	API_Guid      guid;
	GS::UniString name;
	API_Guid      parent = APINULLGuid;
	Int32         creaTime = 0;
	Int32         modiTime = 0;
	GS::UniString tagText;
	API_Guid      tagTextElement = APINULLGuid;
	bool          tagTextVisible = true;
	std::vector<MarkupCommentData> comments;	// in the order added
	// The attached elements of each role, in the order attached; an element has one role.
	std::array<std::vector<API_Guid>, MarkupRoleCount> attached;
	std::unordered_map<API_Guid, size_t> roleOf;	// derived from attached
};
struct MarkupIssueKeys {
	static API_Guid GuidOf (const MarkupIssueData& issue) { return issue.guid; }
};

struct MarkupData {
	IndexedList<MarkupIssueData, MarkupIssueKeys> issues;	// in the order made
	std::unordered_set<API_Guid> commentGuids;				// derived: every comment's guid
};

// Null: the project has no issues.
const MarkupData* MarkupsOf (const ProjectState& project);
// The data to change, copied first when an undo step shares it.
MarkupData& EditMarkups (ProjectState& project);
// Makes roleOf and commentGuids anew from the lists.
void RebuildMarkupIndexes (MarkupData& data);

}
