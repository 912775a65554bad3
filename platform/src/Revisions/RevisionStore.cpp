// The Revisions domain's store: its indexes, the current changes and details of layouts, the
// "revision..." keys of the project file and the domain's invariants.
#include "Revisions/RevisionStore.hpp"
#include "Core/DomainHooks.hpp"
#include "Navigator/NavigatorTree.hpp"
#include "StandIn/Teamwork.hpp"

#include <unordered_set>

namespace acstub::model {

// Null means the project has no revision data at all, so callers test for it before reading. The
// pointer is for reading only and may be outdated after EditRevisions.
const RevisionData* RevisionsOf (const ProjectState& project)
{
	return project.revisions.get ();
}

// Copy on write. A store held by this project state alone is edited in place; one shared with
// another state is copied first, so that the other state keeps its content. Without a store an
// empty one is made. Call it only once an edit is certain, and call RebuildRevisionIndexes after
// changing the lists.
RevisionData& EditRevisions (ProjectState& project)
{
	// Casting const away is allowed because the stores are created as non-const objects by
	// make_shared, and with a count of one nobody else sees the edit.
	if (project.revisions != nullptr && project.revisions.use_count () == 1)
		return const_cast<RevisionData&> (*project.revisions);
	auto copy = project.revisions != nullptr ? std::make_shared<RevisionData> (*project.revisions) : std::make_shared<RevisionData> ();
	// Taken before the move, which empties copy; the object itself lives on in project.revisions.
	RevisionData& data = *copy;
	project.revisions = std::move (copy);
	return data;
}

// NoError means the caller may go on. The functions that edit the store do not ask by themselves,
// so whoever calls EditRevisions for a user has to ask here first.
GSErrCode CheckRevisionManagementRight ()
{
	return acstub::CheckLockableObjectSetRight ("RevisionManagement");
}

// The text that goes with a refusal from CheckRevisionManagementRight, which yields only a code.
const char* const RevisionManagementRefusal = "Reserve the Revision Management of the Teamwork project to change revisions.";

// Derives the four lookup maps afresh from the lists, and must run after any edit to a change's
// elements or layouts, to a revision's layout or issued flag, or to the lists themselves. The maps
// hold IDs and guids rather than pointers, so they stay valid when the whole store is copied.
// Entries follow list order.
void RebuildRevisionIndexes (RevisionData& data)
{
	data.changesOfElement.clear ();
	data.changesOfLayout.clear ();
	data.revisionsOfLayout.clear ();
	data.openRevisionOfLayout.clear ();
	for (const RevisionChangeData& change : data.changes) {
		for (const API_Guid& element : change.elements)
			data.changesOfElement[element].push_back (change.id);
		for (const API_Guid& layout : change.layouts)
			data.changesOfLayout[layout].push_back (change.id);
	}
	for (const DocumentRevisionData& revision : data.revisions) {
		data.revisionsOfLayout[revision.layout].push_back (revision.guid);
		// Issued revisions are left out, so a layout whose revisions are all issued has no entry
		// and counts as free for a new issue.
		if (!revision.issued)
			data.openRevisionOfLayout[revision.layout] = revision.guid;
	}
}

// Returns the changes attached to the layout less those its issued revisions already recorded, in
// the order of the change list. It relies on up-to-date indexes. The pointers lead into
// data.changes and hold only until that list is altered.
std::vector<const RevisionChangeData*> CurrentChangesOfLayout (const RevisionData& data, const API_Guid& layout)
{
	std::vector<const RevisionChangeData*> current;
	const auto attached = data.changesOfLayout.find (layout);
	if (attached == data.changesOfLayout.end ())
		return current;
	// Collected from this layout's own revisions, not from the change's issued flag. A change on
	// layouts A and B that was issued with A alone has the flag set, yet is still current for B.
	std::unordered_set<std::string> issued;
	if (const auto revisions = data.revisionsOfLayout.find (layout); revisions != data.revisionsOfLayout.end ())
		for (const API_Guid& guid : revisions->second)
			if (const DocumentRevisionData* revision = data.revisions.Find (guid); revision != nullptr && revision->issued)
				for (const GS::UniString& id : revision->issuedChanges)
					issued.insert (id.ToUTF8 ());
	// An ID that finds no change is passed over, so the result holds no null pointers.
	for (const GS::UniString& id : attached->second)
		if (!issued.contains (id.ToUTF8 ()))
			if (const RevisionChangeData* change = data.changes.FindByName (id.ToUTF8 ()))
				current.push_back (change);
	return current;
}

namespace {

// The capacity must be the size of the very field being read, as names and prefixes differ in
// length.
GS::UniString FixedText (const GS::uchar_t* units, size_t capacity)
{
	return GS::UniString (Units (units, capacity).c_str ());
}

}

// Gathers the details as they are now, for an open revision or for the record made at issuing. The
// owner is passed in because it belongs to the document revision and not to the layout.
RevisionLayoutInfo CurrentLayoutInfo (const ProjectState& project, const API_Guid& layout, short owner)
{
	RevisionLayoutInfo info;
	info.database = layout;
	info.owner = owner;
	const API_DatabaseInfo* database = FindDatabase (project, layout);
	// For a layout that no longer exists only the guid and the owner are filled in.
	if (database == nullptr)
		return info;
	info.id = FixedText (database->ref, API_UniLongNameLen);
	info.name = FixedText (database->name, API_UniLongNameLen);
	// A layout whose master is not found keeps an empty master layout name.
	if (const API_DatabaseInfo* master = FindDatabase (project, database->masterLayoutUnId.elemSetId))
		info.masterLayoutName = FixedText (master->name, API_UniLongNameLen);
	const StoredLayoutSettings settings = LayoutSettingsOf (project, layout);
	info.width = settings.info.sizeHor;
	info.height = settings.info.sizeVer;
	info.customValues = settings.customData;
	// The subset the layout's Layout Book item stands in, when it stands in one.
	for (const API_Guid& itemGuid : NavigatorItemGuidsOfDatabase (project, layout)) {
		const API_NavigatorItem* item = project.navigator.Find (itemGuid);
		// The same layout can have items in other navigator maps, whose parents say nothing about
		// Layout Book subsets.
		if (item == nullptr || item->mapId != API_LayoutMap)
			continue;
		const API_NavigatorItem* parent = project.navigator.Find (NavigatorParentOf (project, itemGuid));
		// The first Layout Book item settles the matter. If its parent is no subset, for instance
		// the book's root, both subset fields stay empty.
		if (parent == nullptr || parent->itemType != API_SubSetNavItem)
			break;
		info.subsetName = FixedText (parent->uName, API_NavigatorItemNameLen);
		// The name comes from the navigator item but the prefix from the subset's own settings,
		// which are kept under the item's guid. Without settings the ID stays empty.
		if (const auto subset = project.subsets.find (parent->guid); subset != project.subsets.end ())
			info.subsetId = FixedText (subset->second.ownPrefix, std::size (subset->second.ownPrefix));
		break;
	}
	return info;
}

namespace {

// ---- the project file --------------------------------------------------------------------

Json CustomValuesToJson (const RevisionCustomValues& values)
{
	// Starts as an array because a default Json is null: an empty list is then written as [].
	Json json = Json::array ();
	for (const auto& [field, value] : values)
		json.push_back ({ { "field", GuidText (field) }, { "value", value.ToUTF8 () } });
	return json;
}

// Keeps the order of the list, so that saving and loading gives back an equal vector.
Json GuidsToJson (const std::vector<API_Guid>& guids)
{
	Json json = Json::array ();
	for (const API_Guid& guid : guids)
		json.push_back (GuidText (guid));
	return json;
}

// The guid is written beside the name because stored values refer to their field by guid.
Json SchemeToJson (const RevisionCustomScheme& scheme)
{
	Json json = Json::array ();
	for (const RevisionCustomField& field : scheme)
		json.push_back ({ { "guid", GuidText (field.guid) }, { "name", field.name.ToUTF8 () } });
	return json;
}

// The keys have to match those LoadRevisions reads under "layoutInfo".
Json LayoutInfoToJson (const RevisionLayoutInfo& info)
{
	return { { "id", info.id.ToUTF8 () }, { "database", GuidText (info.database) }, { "name", info.name.ToUTF8 () },
			 { "masterLayoutName", info.masterLayoutName.ToUTF8 () }, { "width", info.width }, { "height", info.height },
			 { "subsetId", info.subsetId.ToUTF8 () }, { "subsetName", info.subsetName.ToUTF8 () }, { "owner", info.owner },
			 { "customData", CustomValuesToJson (info.customValues) } };
}

// Empty lists get no key, and a project without a store adds nothing to the file. The lookup maps
// are not written, since loading rebuilds them.
void SaveRevisions (const ProjectState& project, short, Json& file)
{
	const RevisionData* data = RevisionsOf (project);
	if (data == nullptr)
		return;
	if (!data->issueScheme.empty ())
		file["revisionIssueCustomScheme"] = SchemeToJson (data->issueScheme);
	if (!data->changeScheme.empty ())
		file["revisionChangeCustomScheme"] = SchemeToJson (data->changeScheme);
	if (!data->changes.empty ()) {
		Json& changes = file["revisionChanges"] = Json::array ();
		for (const RevisionChangeData& change : data->changes)
			changes.push_back ({ { "id", change.id.ToUTF8 () }, { "description", change.description.ToUTF8 () },
								 { "lastModifiedTime", change.lastModifiedTime }, { "modifiedByUser", change.modifiedByUser.ToUTF8 () },
								 { "issued", change.issued }, { "archived", change.archived }, { "customData", CustomValuesToJson (change.customValues) },
								 { "elements", GuidsToJson (change.elements) }, { "layouts", GuidsToJson (change.layouts) },
								 { "firstIssue", OptionalGuid (change.firstIssue) } });
	}
	if (!data->issues.empty ()) {
		// An issue's list of document revisions is left out on purpose of the format: each
		// revision names its issue, and LoadRevisions fills the list from that.
		Json& issues = file["revisionIssues"] = Json::array ();
		for (const RevisionIssueData& issue : data->issues)
			issues.push_back ({ { "guid", GuidText (issue.guid) }, { "id", issue.id.ToUTF8 () }, { "description", issue.description.ToUTF8 () },
								{ "issueTime", issue.issueTime }, { "issuedByUser", issue.issuedByUser.ToUTF8 () },
								{ "overrideRevisionId", issue.overrideRevisionId }, { "createNewRevision", issue.createNewRevision },
								{ "markersVisibleSinceIndex", issue.markersVisibleSinceIndex }, { "issued", issue.issued },
								{ "customData", CustomValuesToJson (issue.customValues) } });
	}
	if (!data->revisions.empty ()) {
		Json& revisions = file["documentRevisions"] = Json::array ();
		for (const DocumentRevisionData& revision : data->revisions) {
			Json json = { { "guid", GuidText (revision.guid) }, { "id", revision.id.ToUTF8 () }, { "owner", revision.owner },
						  { "issue", GuidText (revision.issue) }, { "layout", GuidText (revision.layout) }, { "issued", revision.issued } };
			// An open revision has no frozen details or changes, as those are still worked out
			// from the project. Loading reads both keys under the same condition.
			if (revision.issued) {
				json["layoutInfo"] = LayoutInfoToJson (revision.issuedLayoutInfo);
				Json& changes = json["changes"] = Json::array ();
				for (const GS::UniString& id : revision.issuedChanges)
					changes.push_back (id.ToUTF8 ());
			}
			revisions.push_back (std::move (json));
		}
	}
}

// The place and the key are joined for error messages, so that a bad value can be found in the
// file.
GS::UniString ReadUniText (const Json& json, const char* name, const std::string& where)
{
	return GS::UniString (ReadText (Member (json, name, where), where + "." + name).c_str ());
}

// Only a real JSON boolean passes; 0, 1 or "true" is an error.
bool ReadFlag (const Json& json, const char* name, const std::string& where)
{
	const Json& value = Member (json, name, where);
	if (!value.is_boolean ())
		throw std::runtime_error (where + "." + name + ": expected true or false");
	return value.get<bool> ();
}

// The scheme must be complete before this runs, because a value of an unknown field stops the
// load. So does a second value of one field, which keeps what CheckCustomValues demands.
RevisionCustomValues ReadCustomValues (const Json& json, const RevisionCustomScheme& scheme, const std::string& where)
{
	RevisionCustomValues values;
	ForEachListed (json, "customData", [&] (const Json& value, const std::string& at) {
		const API_Guid field = ReadGuid (Member (value, "field", where + "." + at), where + "." + at + ".field");
		if (!scheme.Contains (field))
			throw std::runtime_error (where + "." + at + ".field: names no custom field of its scheme");
		for (const auto& [held, text] : values)
			if (held == field)
				throw std::runtime_error (where + "." + at + ".field: a second value of this field");
		values.emplace_back (field, ReadUniText (value, "value", where + "." + at));
	});
	return values;
}

// Puts the owner's place before the entry's, so an error names both.
std::vector<API_Guid> ReadGuidList (const Json& json, const char* name, const std::string& where)
{
	std::vector<API_Guid> guids;
	ForEachListed (json, name, [&] (const Json& guid, const std::string& at) { guids.push_back (ReadGuid (guid, where + "." + at)); });
	return guids;
}

// A null or repeated guid stops the load, since values could not tell such fields apart.
void ReadScheme (const Json& file, const char* key, RevisionCustomScheme& scheme, const ProjectState& project)
{
	ForEachListed (file, key, [&] (const Json& json, const std::string& where) {
		const API_Guid guid = ReadGuid (Member (json, "guid", where), where + ".guid");
		if (IsNullGuid (guid) || scheme.Contains (guid))
			throw std::runtime_error (where + ".guid: a custom field needs a guid of its own");
		scheme.push_back ({ guid, ReadUniText (json, "name", where) });
	});
}

// The reading order matters: schemes come before the values that use them, and issues before the
// revisions and changes that name them. Everything is built in a separate store that reaches the
// project in the last line, so an exception on the way leaves the project's revisions as they
// were.
void LoadRevisions (const Json& file, ProjectState& project, short&)
{
	auto data = std::make_shared<RevisionData> ();
	ReadScheme (file, "revisionIssueCustomScheme", data->issueScheme, project);
	ReadScheme (file, "revisionChangeCustomScheme", data->changeScheme, project);
	ForEachListed (file, "revisionIssues", [&] (const Json& json, const std::string& where) {
		RevisionIssueData issue;
		issue.guid = ReadGuid (Member (json, "guid", where), where + ".guid");
		// Compared with what has been read so far, which includes both schemes; the document
		// revisions that follow are compared with the issues in turn.
		if (IsNullGuid (issue.guid) || data->issues.Contains (issue.guid) || data->issueScheme.Contains (issue.guid) ||
			data->changeScheme.Contains (issue.guid))
			throw std::runtime_error (where + ".guid: an issue needs a guid of its own");
		issue.id = ReadUniText (json, "id", where);
		issue.description = ReadUniText (json, "description", where);
		issue.issueTime = ReadIntegerValue<UInt64> (Member (json, "issueTime", where), where + ".issueTime");
		issue.issuedByUser = ReadUniText (json, "issuedByUser", where);
		issue.overrideRevisionId = ReadFlag (json, "overrideRevisionId", where);
		issue.createNewRevision = ReadFlag (json, "createNewRevision", where);
		issue.markersVisibleSinceIndex = ReadIntegerValue<Int16> (Member (json, "markersVisibleSinceIndex", where), where + ".markersVisibleSinceIndex");
		issue.issued = ReadFlag (json, "issued", where);
		issue.customValues = ReadCustomValues (json, data->issueScheme, where);
		data->issues.push_back (std::move (issue));
	});
	ForEachListed (file, "documentRevisions", [&] (const Json& json, const std::string& where) {
		DocumentRevisionData revision;
		revision.guid = ReadGuid (Member (json, "guid", where), where + ".guid");
		if (IsNullGuid (revision.guid) || data->revisions.Contains (revision.guid) || data->issues.Contains (revision.guid))
			throw std::runtime_error (where + ".guid: a document revision needs a guid of its own");
		revision.id = ReadUniText (json, "id", where);
		revision.owner = ReadIntegerValue<short> (Member (json, "owner", where), where + ".owner");
		revision.issue = ReadGuid (Member (json, "issue", where), where + ".issue");
		revision.layout = ReadGuid (Member (json, "layout", where), where + ".layout");
		revision.issued = ReadFlag (json, "issued", where);
		// The pointer stays good through this entry, as nothing is added to the issues while
		// revisions are read.
		RevisionIssueData* issue = data->issues.Find (revision.issue);
		if (issue == nullptr)
			throw std::runtime_error (where + ".issue: names no revision issue");
		// Issuing sets the flag on an issue and on all its revisions in one step, so a difference
		// means the file is inconsistent.
		if (revision.issued != issue->issued)
			throw std::runtime_error (where + ".issued: differs from its issue's");
		// A layout deleted since keeps its revisions, as Archicad keeps the issue's record of it.
		if (IsNullGuid (revision.layout))
			throw std::runtime_error (where + ".layout: a document revision needs its layout");
		// Only issued revisions carry a frozen record. Its texts are taken from the file and not
		// from the layout, which may have changed or gone since.
		if (revision.issued) {
			const Json& info = Member (json, "layoutInfo", where);
			const std::string at = where + ".layoutInfo";
			RevisionLayoutInfo& kept = revision.issuedLayoutInfo;
			kept.id = ReadUniText (info, "id", at);
			kept.database = ReadGuid (Member (info, "database", at), at + ".database");
			kept.name = ReadUniText (info, "name", at);
			kept.masterLayoutName = ReadUniText (info, "masterLayoutName", at);
			kept.width = ReadNumber (Member (info, "width", at), at + ".width");
			kept.height = ReadNumber (Member (info, "height", at), at + ".height");
			kept.subsetId = ReadUniText (info, "subsetId", at);
			kept.subsetName = ReadUniText (info, "subsetName", at);
			kept.owner = ReadIntegerValue<short> (Member (info, "owner", at), at + ".owner");
			// The layout's own fields, which the Layout Book keeps: checked against them.
			ForEachListed (info, "customData", [&] (const Json& value, const std::string& field) {
				kept.customValues.emplace_back (ReadGuid (Member (value, "field", at + "." + field), at + "." + field + ".field"),
												ReadUniText (value, "value", at + "." + field));
			});
			// The changes are not loaded yet, so the IDs are only collected here; CheckRevisions
			// tests that each one names a change.
			ForEachListed (json, "changes", [&] (const Json& id, const std::string& change) {
				revision.issuedChanges.push_back (GS::UniString (ReadText (id, where + "." + change).c_str ()));
			});
		}
		// Restores the list the file does not hold. Within an issue the order is that of
		// "documentRevisions".
		issue->revisions.push_back (revision.guid);
		data->revisions.push_back (std::move (revision));
	});
	ForEachListed (file, "revisionChanges", [&] (const Json& json, const std::string& where) {
		RevisionChangeData change;
		change.id = ReadUniText (json, "id", where);
		// IDs are the key by which issued revisions and the lookup maps refer to changes, so
		// neither an empty nor a repeated one is accepted.
		if (change.id.IsEmpty () || data->changes.FindByName (change.id.ToUTF8 ()) != nullptr)
			throw std::runtime_error (where + ".id: a change needs an id of its own");
		change.description = ReadUniText (json, "description", where);
		change.lastModifiedTime = ReadIntegerValue<UInt64> (Member (json, "lastModifiedTime", where), where + ".lastModifiedTime");
		change.modifiedByUser = ReadUniText (json, "modifiedByUser", where);
		change.issued = ReadFlag (json, "issued", where);
		change.archived = ReadFlag (json, "archived", where);
		change.customValues = ReadCustomValues (json, data->changeScheme, where);
		change.elements = ReadGuidList (json, "elements", where);
		change.layouts = ReadGuidList (json, "layouts", where);
		// Null is allowed and means that no issue has taken the change yet.
		change.firstIssue = ReadOptionalGuid (json, "firstIssue", where);
		if (!IsNullGuid (change.firstIssue) && !data->issues.Contains (change.firstIssue))
			throw std::runtime_error (where + ".firstIssue: names no revision issue");
		data->changes.push_back (std::move (change));
	});
	// Must come after all three lists are filled, because the maps are derived from changes and
	// revisions.
	RebuildRevisionIndexes (*data);
	// Document revisions need no test of their own: each must name an issue, so without issues
	// there are none. An empty store becomes null, the same state as a project that never had
	// revisions.
	const bool empty = data->issueScheme.empty () && data->changeScheme.empty () && data->issues.empty () && data->changes.empty ();
	project.revisions = empty ? nullptr : std::move (data);
}

// Changes are absent here because they are known by ID and have no guid.
bool HoldsRevisionGuid (const ProjectState& project, const API_Guid& guid)
{
	const RevisionData* data = RevisionsOf (project);
	return data != nullptr && (data->issues.Contains (guid) || data->revisions.Contains (guid) || data->issueScheme.Contains (guid) ||
							   data->changeScheme.Contains (guid));
}

// Unlike the check made before an edit, this one goes on after a finding and adds a line for each
// bad value. A field given three times therefore gives two lines.
void CheckCustomValues (const RevisionCustomValues& values, const RevisionCustomScheme& scheme, const std::string& owner,
						std::vector<std::string>& broken)
{
	std::unordered_set<API_Guid> seen;
	for (const auto& [field, value] : values)
		if (!scheme.Contains (field) || !seen.insert (field).second)
			broken.push_back (owner + " holds a value of " + GuidText (field) + ", which is no field of its scheme or is given twice");
}

// Changes nothing and collects every broken rule in the list, where loading would stop at the
// first. A project without a store has nothing to break.
void CheckRevisions (const ProjectState& project, std::vector<std::string>& broken)
{
	const RevisionData* data = RevisionsOf (project);
	if (data == nullptr)
		return;
	// These are the lists' own lookups by guid or name, apart from the four maps compared at the
	// end.
	if (!data->issueScheme.IndexAgrees () || !data->changeScheme.IndexAgrees () || !data->issues.IndexAgrees () ||
		!data->changes.IndexAgrees () || !data->revisions.IndexAgrees ())
		broken.push_back ("an index of the revision management does not agree with its list");
	for (const RevisionIssueData& issue : data->issues) {
		CheckCustomValues (issue.customValues, data->issueScheme, "revision issue " + GuidText (issue.guid), broken);
		if (issue.id.IsEmpty ())
			broken.push_back ("revision issue " + GuidText (issue.guid) + " has an empty ID");
		for (const API_Guid& guid : issue.revisions) {
			const DocumentRevisionData* revision = data->revisions.Find (guid);
			// Tests the link from issue to revision, and the loop over revisions below tests the
			// way back. Both are needed: a revision that names an issue which does not list it
			// would pass here.
			if (revision == nullptr || revision->issue != issue.guid || revision->issued != issue.issued)
				broken.push_back ("revision issue " + GuidText (issue.guid) + " names document revision " + GuidText (guid) +
								  ", which is not its own or differs in its issued state");
		}
	}
	for (const DocumentRevisionData& revision : data->revisions) {
		const RevisionIssueData* issue = data->issues.Find (revision.issue);
		if (issue == nullptr || std::find (issue->revisions.begin (), issue->revisions.end (), revision.guid) == issue->revisions.end ())
			broken.push_back ("document revision " + GuidText (revision.guid) + " is not listed by its issue");
		// A recorded change has to remain in the change list, or the issued record would point at
		// nothing.
		for (const GS::UniString& id : revision.issuedChanges)
			if (data->changes.FindByName (id.ToUTF8 ()) == nullptr)
				broken.push_back ("document revision " + GuidText (revision.guid) + " holds the change " + id.ToUTF8 () + ", which is none");
	}
	// A separate set is used because looking up a repeated ID in the list would simply succeed and
	// reveal no duplicate.
	std::unordered_set<std::string> ids;
	for (const RevisionChangeData& change : data->changes) {
		CheckCustomValues (change.customValues, data->changeScheme, "change " + change.id.ToUTF8 (), broken);
		if (change.id.IsEmpty () || !ids.insert (change.id.ToUTF8 ()).second)
			broken.push_back ("change " + change.id.ToUTF8 () + " has an empty id or one another change has");
		if (!IsNullGuid (change.firstIssue) && !data->issues.Contains (change.firstIssue))
			broken.push_back ("change " + change.id.ToUTF8 () + " names a first issue that is none");
	}
	// Works on a copy so that checking does not repair what it checks. A difference shows that an
	// edit was not followed by RebuildRevisionIndexes; the order within an entry counts as well.
	RevisionData rebuilt = *data;
	RebuildRevisionIndexes (rebuilt);
	if (rebuilt.changesOfElement != data->changesOfElement || rebuilt.changesOfLayout != data->changesOfLayout ||
		rebuilt.revisionsOfLayout != data->revisionsOfLayout || rebuilt.openRevisionOfLayout != data->openRevisionOfLayout)
		broken.push_back ("the indexes of changes and document revisions by element and layout do not agree with the lists");
}

// The file part follows the revision store alone.
bool SameRevisionStore (const ProjectState& a, const ProjectState& b)
{
	// Comparing pointers is enough, because EditRevisions copies a shared store before changing
	// it: the same pointer means the same content. Two equal stores built separately count as
	// different.
	return a.revisions == b.revisions;
}

// The hooks are passed by position, so each null has to keep its place for a hook this domain does
// not supply.
const DomainRegistration RevisionsDomain ({ "revisions", 620, nullptr, nullptr, SaveRevisions, LoadRevisions, HoldsRevisionGuid, nullptr,
										CheckRevisions, nullptr, SameRevisionStore });

}

}
