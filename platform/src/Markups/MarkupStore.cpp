// The Markups domain's store: its indexes, the "markups" key of the project file and the domain's
// invariants.
#include "Markups/MarkupStore.hpp"
#include "Core/DomainHooks.hpp"

namespace acstub::model {

// Keeps a project's issues in one MarkupData that several project states can share. MarkupsOf
// reads it; EditMarkups makes it the project's own before a change, so other states keep the old
// content. Two indexes, commentGuids and each issue's roleOf, repeat what the lists say: edits
// must keep them in step, RebuildMarkupIndexes derives them afresh and CheckMarkups compares.
// Saving writes the lists without these indexes, and loading fills them as it reads. The
// registration at the end hands the functions to the domain hooks.
const MarkupData* MarkupsOf (const ProjectState& project)
{
	return project.markups.get ();
}

// Copy on write: a store held by this project alone is changed in place, a shared one is copied
// first. With use_count 2, the project moves to the copy and the other holder keeps the old
// object. Without a store, an empty one is made.
MarkupData& EditMarkups (ProjectState& project)
{
	// The objects are created as non-const MarkupData, here and in LoadMarkups, so casting const
	// away is allowed.
	if (project.markups != nullptr && project.markups.use_count () == 1)
		return const_cast<MarkupData&> (*project.markups);
	auto copy = project.markups != nullptr ? std::make_shared<MarkupData> (*project.markups) : std::make_shared<MarkupData> ();
	MarkupData& data = *copy;
	project.markups = std::move (copy);
	return data;
}

// Derives both indexes from the lists, which stay untouched. For an element listed twice emplace
// keeps the first role, so roleOf ends up smaller than the lists together; CheckMarkups relies on
// that.
void RebuildMarkupIndexes (MarkupData& data)
{
	data.commentGuids.clear ();
	for (MarkupIssueData& issue : data.issues) {
		issue.roleOf.clear ();
		for (size_t role = 0; role < MarkupRoleCount; ++role)
			for (const API_Guid& element : issue.attached[role])
				issue.roleOf.emplace (element, role);
		for (const MarkupCommentData& comment : issue.comments)
			data.commentGuids.insert (comment.guid);
	}
}

namespace {

// Indexed by the same role number as attached. Reordering the names would load existing project
// files into the wrong roles.
constexpr const char* RoleKeys[MarkupRoleCount] = { "creation", "highlight", "deletion", "modification" };

void SaveMarkups (const ProjectState& project, short, Json& file)
{
	const MarkupData* data = MarkupsOf (project);
	if (data == nullptr || data->issues.empty ())
		return;
	Json& issues = file["markups"] = Json::array ();
	for (const MarkupIssueData& issue : data->issues) {
		Json comments = Json::array ();
		for (const MarkupCommentData& comment : issue.comments)
			comments.push_back ({ { "guid", GuidText (comment.guid) }, { "author", comment.author.ToUTF8 () }, { "text", comment.text.ToUTF8 () },
								  { "status", static_cast<int> (comment.status) }, { "creaTime", comment.creaTime } });
		Json attached = Json::object ();
		for (size_t role = 0; role < MarkupRoleCount; ++role) {
			Json& guids = attached[RoleKeys[role]] = Json::array ();
			for (const API_Guid& element : issue.attached[role])
				guids.push_back (GuidText (element));
		}
		issues.push_back ({ { "guid", GuidText (issue.guid) }, { "name", issue.name.ToUTF8 () }, { "parent", OptionalGuid (issue.parent) },
							{ "creaTime", issue.creaTime }, { "modiTime", issue.modiTime }, { "tagText", issue.tagText.ToUTF8 () },
							{ "tagTextElement", OptionalGuid (issue.tagTextElement) }, { "tagTextVisible", issue.tagTextVisible },
							{ "comments", std::move (comments) }, { "attached", std::move (attached) } });
	}
}

GS::UniString ReadUniText (const Json& json, const char* name, const std::string& where)
{
	return GS::UniString (ReadText (Member (json, name, where), where + "." + name).c_str ());
}

void LoadMarkups (const Json& file, ProjectState& project, short&)
{
	// Filled apart from the project and handed over at the end, so a throw midway leaves
	// project.markups as it was.
	auto data = std::make_shared<MarkupData> ();
	ForEachListed (file, "markups", [&] (const Json& json, const std::string& where) {
		MarkupIssueData issue;
		issue.guid = ReadGuid (Member (json, "guid", where), where + ".guid");
		// Issues and comments share one guid space, hence the look into commentGuids as well.
		if (IsNullGuid (issue.guid) || data->issues.Contains (issue.guid) || data->commentGuids.contains (issue.guid))
			throw std::runtime_error (where + ".guid: an issue needs a guid of its own");
		issue.name = ReadUniText (json, "name", where);
		issue.parent = ReadOptionalGuid (json, "parent", where);
		// A parent comes before its sub-issues, so the tree has no cycle.
		if (!IsNullGuid (issue.parent) && !data->issues.Contains (issue.parent))
			throw std::runtime_error (where + ".parent: names no issue before it");
		issue.creaTime = ReadIntegerValue<Int32> (Member (json, "creaTime", where), where + ".creaTime");
		issue.modiTime = ReadIntegerValue<Int32> (Member (json, "modiTime", where), where + ".modiTime");
		issue.tagText = ReadUniText (json, "tagText", where);
		issue.tagTextElement = ReadOptionalGuid (json, "tagTextElement", where);
		if (const auto visible = json.find ("tagTextVisible"); visible != json.end ()) {
			if (!visible->is_boolean ())
				throw std::runtime_error (where + ".tagTextVisible: expected true or false");
			issue.tagTextVisible = visible->get<bool> ();
		}
		ForEachListed (json, "comments", [&] (const Json& value, const std::string& at) {
			const std::string place = where + "." + at;
			MarkupCommentData comment;
			comment.guid = ReadGuid (Member (value, "guid", place), place + ".guid");
			// This issue is not in data->issues yet, so its own guid is compared separately. The
			// insert both tests and records, which also catches repeats within one issue.
			if (IsNullGuid (comment.guid) || comment.guid == issue.guid || data->issues.Contains (comment.guid) ||
				!data->commentGuids.insert (comment.guid).second)
				throw std::runtime_error (place + ".guid: a comment needs a guid of its own");
			comment.author = ReadUniText (value, "author", place);
			comment.text = ReadUniText (value, "text", place);
			const int status = ReadIntegerValue<int> (Member (value, "status", place), place + ".status");
			if (status < APIComment_Error || status > APIComment_Unknown)
				throw std::runtime_error (place + ".status: expected 0 to 3");
			comment.status = static_cast<API_MarkUpCommentStatusID> (status);
			comment.creaTime = ReadIntegerValue<Int32> (Member (value, "creaTime", place), place + ".creaTime");
			issue.comments.push_back (std::move (comment));
		});
		if (const auto attached = json.find ("attached"); attached != json.end ()) {
			for (size_t role = 0; role < MarkupRoleCount; ++role)
				ForEachListed (*attached, RoleKeys[role], [&] (const Json& guid, const std::string& at) {
					const API_Guid element = ReadGuid (guid, where + ".attached." + at);
					// Filling roleOf while reading makes a later rebuild unnecessary, and a failed
					// emplace reveals an element listed twice, in one role or in two.
					if (IsNullGuid (element) || !issue.roleOf.emplace (element, role).second)
						throw std::runtime_error (where + ".attached." + at + ": an element is attached once, in one role");
					issue.attached[role].push_back (element);
				});
		}
		data->issues.push_back (std::move (issue));
	});
	project.markups = data->issues.empty () ? nullptr : std::move (data);
}

bool HoldsMarkupGuid (const ProjectState& project, const API_Guid& guid)
{
	const MarkupData* data = MarkupsOf (project);
	return data != nullptr && (data->issues.Contains (guid) || data->commentGuids.contains (guid));
}

void CheckMarkups (const ProjectState& project, std::vector<std::string>& broken)
{
	const MarkupData* data = MarkupsOf (project);
	if (data == nullptr)
		return;
	if (!data->issues.IndexAgrees ())
		broken.push_back ("the index of the issues does not agree with their list");
	// The rebuild works on a copy, so checking changes nothing in the project.
	MarkupData rebuilt = *data;
	RebuildMarkupIndexes (rebuilt);
	if (rebuilt.commentGuids != data->commentGuids)
		broken.push_back ("the index of the issues' comments does not agree with the comments");
	size_t comments = 0;
	for (size_t position = 0; position < data->issues.size (); ++position) {
		const MarkupIssueData& issue = data->issues[position];
		const std::string name = "issue " + GuidText (issue.guid);
		comments += issue.comments.size ();
		// Parents come first: the tree has no cycle and names only live issues.
		if (!IsNullGuid (issue.parent) && data->issues.PositionOf (issue.parent) >= position)
			broken.push_back (name + " names a parent that is no issue before it");
		size_t attached = 0;
		for (const auto& list : issue.attached)
			attached += list.size ();
		// An element listed under two roles counts 2 in attached but 1 in roleOf. Comparing with
		// the rebuilt index catches equal counts with wrong elements or roles.
		if (attached != issue.roleOf.size () || rebuilt.issues[position].roleOf != issue.roleOf)
			broken.push_back (name + " attaches an element twice or its role index disagrees");
	}
	// Three comments with two distinct guids give 3 against 2. The set comparison above misses
	// this, since a rebuilt set drops the repeat as well.
	if (comments != data->commentGuids.size ())
		broken.push_back ("two comments of the issues share a guid");
}

// The file part follows the markup store alone.
bool SameMarkupStore (const ProjectState& a, const ProjectState& b)
{
	// Comparing pointers is enough because EditMarkups copies a store that two states share before
	// changing it. Equal content in separate copies still counts as different.
	return a.markups == b.markups;
}

// The hooks are matched by position, so each nullptr holds the place of one this domain does not
// supply.
const DomainRegistration MarkupsDomain ({ "markups", 630, nullptr, nullptr, SaveMarkups, LoadMarkups, HoldsMarkupGuid, nullptr, CheckMarkups,
										nullptr, SameMarkupStore });

}

}
