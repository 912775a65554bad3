// The groups of the Project Info: the fixed groups that show the built-in Project Info autotexts,
// in the autotext table's order, and the groups the user adds, renames, moves and deletes.
#include "Project/AutoTextStore.hpp"

#include "Core/DomainHooks.hpp"

#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APIProjectInfo.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Teamwork.hpp"

#include <algorithm>
#include <cstdio>

namespace acstub::model {

namespace {

// The fixed groups and fields get the same guids in every project, as a template's would, so
// they neither depend on nor shift the guids handed out for the rest of the project.
API_Guid PiGroupFixedGuid (unsigned group, unsigned field, bool isField)
{
	// Builds 36 characters and the terminator, which fit into 40. Field 3 of group 2 gives
	// 5D1A0001-0000-4000-8000-000200000003; the group itself has 0000 in place of 0001 and field
	// number 0, so a group and its first field differ.
	char text[40];
	std::snprintf (text, sizeof (text), "5D1A%04X-0000-4000-8000-%04X%08X", isField ? 1u : 0u, group, field);
	return APIGuidFromString (text);
}

// Builds the fixed groups from the autotext table, starting a group the first time its name
// appears. Rows of groups A, B, A give A with fields 0 and 1 and B with field 0. The guids come
// from these positions, so a row inserted into the middle of the table shifts the guids of the
// fields after it in its group.
std::vector<ProjectInfoGroupData> PiGroupDefaults ()
{
	std::vector<ProjectInfoGroupData> groups;
	for (const ProjectInfoAutoText& autoText : ProjectInfoAutoTexts ()) {
		const GS::UniString groupName (autoText.group);
		auto group = std::find_if (groups.begin (), groups.end (), [&] (const ProjectInfoGroupData& g) { return g.name == groupName; });
		if (group == groups.end ()) {
			// The size before the insertion is the index of the new group, the same number that
			// groupIndex yields below.
			groups.push_back ({ PiGroupFixedGuid (static_cast<unsigned> (groups.size ()), 0, false), groupName, {} });
			// Adding an element may move the vector's storage, so the iterator has to be taken
			// again.
			group = groups.end () - 1;
		}
		const auto groupIndex = static_cast<unsigned> (group - groups.begin ());
		const auto fieldIndex = static_cast<unsigned> (group->fields.size ());
		// A fixed field stores only its key. Its name and value stay empty here and are looked up
		// when ACAPI_ProjectInfo_GetField asks for them.
		group->fields.push_back ({ PiGroupFixedGuid (groupIndex, fieldIndex, true), GS::UniString (autoText.key), {}, {} });
	}
	return groups;
}

// Compares guids, names, fields and also their order, so merely moving a group counts as a change.
// The four-iterator form of std::equal returns false for lists of different length instead of
// reading past the shorter one.
bool PiGroupsEqual (const std::vector<ProjectInfoGroupData>& a, const std::vector<ProjectInfoGroupData>& b)
{
	auto sameField = [] (const ProjectInfoFieldData& x, const ProjectInfoFieldData& y) {
		return x.guid == y.guid && x.autoTextKey == y.autoTextKey && x.name == y.name && x.value == y.value;
	};
	return std::equal (a.begin (), a.end (), b.begin (), b.end (), [&] (const ProjectInfoGroupData& x, const ProjectInfoGroupData& y) {
		return x.guid == y.guid && x.name == y.name && std::equal (x.fields.begin (), x.fields.end (), y.fields.begin (), y.fields.end (), sameField);
	});
}

void ApplyPiGroupDefaults (Session& session)
{
	session.project.projectInfoGroups = PiGroupDefaults ();
}

// The file keeps the groups only once the user changed them.
void SavePiGroups (const ProjectState& project, short, Json& file)
{
	// With the key left out, loading builds the groups from the autotext table again.
	if (PiGroupsEqual (project.projectInfoGroups, PiGroupDefaults ()))
		return;
	Json groups = Json::array ();
	for (const ProjectInfoGroupData& group : project.projectInfoGroups) {
		Json fields = Json::array ();
		for (const ProjectInfoFieldData& field : group.fields) {
			Json json = { { "guid", GuidText (field.guid) } };
			// The key decides the kind of field. A field showing an autotext is saved by key
			// alone, as its name and value live elsewhere; the others carry their own name and
			// value.
			if (!field.autoTextKey.IsEmpty ())
				json["autoTextKey"] = field.autoTextKey.ToUTF8 ();
			else
				json.update ({ { "name", field.name.ToUTF8 () }, { "value", field.value.ToUTF8 () } });
			fields.push_back (std::move (json));
		}
		groups.push_back ({ { "guid", GuidText (group.guid) }, { "name", group.name.ToUTF8 () }, { "fields", std::move (fields) } });
	}
	file["projectInfoGroups"] = std::move (groups);
}

// Tells whether the table has a row with this key; loading uses it to refuse fields that could
// show nothing.
bool PiGroupKnownKey (const GS::UniString& key)
{
	const auto table = ProjectInfoAutoTexts ();
	return std::any_of (table.begin (), table.end (), [&] (const ProjectInfoAutoText& row) { return key == GS::UniString (row.key); });
}

void LoadPiGroups (const Json& file, ProjectState& project, short&)
{
	// A missing key is what SavePiGroups leaves behind for unchanged groups, so it stands for the
	// defaults and not for an empty list.
	if (!file.contains ("projectInfoGroups")) {
		project.projectInfoGroups = PiGroupDefaults ();
		return;
	}
	// Collected in a local list and moved into the project at the end, so an error thrown midway
	// leaves the project's groups as they were.
	std::vector<ProjectInfoGroupData> groups;
	ForEachListed (file, "projectInfoGroups", [&] (const Json& json, const std::string& where) {
		ProjectInfoGroupData group { ReadGuid (Member (json, "guid", where), where + ".guid"),
									 GS::UniString (ReadText (Member (json, "name", where), where + ".name").c_str ()), {} };
		ForEachListed (json, "fields", [&] (const Json& fieldJson, const std::string& fieldWhere) {
			const std::string at = where + "." + fieldWhere;
			ProjectInfoFieldData field { ReadGuid (Member (fieldJson, "guid", at), at + ".guid"), {}, {}, {} };
			if (fieldJson.contains ("autoTextKey")) {
				field.autoTextKey = GS::UniString (ReadText (fieldJson["autoTextKey"], at + ".autoTextKey").c_str ());
				// Without this check the field would load, but PiAutoTextName would find no row
				// and give it an empty name.
				if (!PiGroupKnownKey (field.autoTextKey))
					throw std::runtime_error (at + ".autoTextKey: no built-in Project Info autotext has the key");
			} else {
				field.name = GS::UniString (ReadText (Member (fieldJson, "name", at), at + ".name").c_str ());
				// The name is required, the value is not: without it the field loads with an empty
				// value.
				if (fieldJson.contains ("value"))
					field.value = GS::UniString (ReadText (fieldJson["value"], at + ".value").c_str ());
			}
			group.fields.push_back (std::move (field));
		});
		groups.push_back (std::move (group));
	});
	project.projectInfoGroups = std::move (groups);
}

// Looks at the guids of groups and of their fields, the fixed ones included.
bool PiGroupsHoldGuid (const ProjectState& project, const API_Guid& guid)
{
	for (const ProjectInfoGroupData& group : project.projectInfoGroups) {
		if (group.guid == guid)
			return true;
		for (const ProjectInfoFieldData& field : group.fields)
			if (field.guid == guid)
				return true;
	}
	return false;
}

// After the autotexts that the fixed fields show.
const DomainRegistration ProjectInfoGroupsDomain ({ "projectInfoGroups", 611, ApplyPiGroupDefaults, nullptr, SavePiGroups, LoadPiGroups,
													PiGroupsHoldGuid, nullptr });

// Enough for the calls that only read. The caller already holds the session's lock, as for
// PiGroupRequireChange.
GSErrCode PiGroupRequireProject (const Session& session)
{
	return session.projectOpen ? NoError : APIERR_NOPLAN;
}

// What every change needs: an open project, an undoable step and, in Teamwork, the right.
GSErrCode PiGroupRequireChange (const Session& session)
{
	// The order decides which error a caller sees: with no project open the answer is
	// APIERR_NOPLAN, even if the undoable step and the right are missing too.
	if (!session.projectOpen)
		return APIERR_NOPLAN;
	if (!InUndoScope (session))
		return APIERR_NEEDSUNDOSCOPE;
	if (!MayModifyProjectInfo ())
		return APIERR_NOACCESSRIGHT;
	return NoError;
}

// Returns the end iterator when no group has the guid. The null guid finds nothing, even if a
// stored group carried it.
std::vector<ProjectInfoGroupData>::iterator PiFindGroup (ProjectState& project, const API_Guid& guid)
{
	return std::find_if (project.projectInfoGroups.begin (), project.projectInfoGroups.end (),
						 [&] (const ProjectInfoGroupData& group) { return group.guid == guid && !IsNullGuid (guid); });
}

const ProjectInfoGroupData* PiFindGroupData (const ProjectState& project, const API_Guid& guid)
{
	// The cast only lets the const version share the search above; nothing is modified and the
	// result is const again. The pointer holds until the list of groups changes.
	const auto found = PiFindGroup (const_cast<ProjectState&> (project), guid);
	return found == project.projectInfoGroups.end () ? nullptr : &*found;
}

// The group given as the exception is skipped, so renaming a group to the name it already has is
// accepted. Creating a group passes the null guid, as there is no group to leave out.
bool PiGroupNameUsed (const ProjectState& project, const GS::UniString& name, const API_Guid& except)
{
	return std::any_of (project.projectInfoGroups.begin (), project.projectInfoGroups.end (),
						[&] (const ProjectInfoGroupData& group) { return group.guid != except && group.name == name; });
}

// Gives the display name from the first row with the key, or an empty text if there is none.
const char* PiAutoTextName (const GS::UniString& key)
{
	for (const ProjectInfoAutoText& row : ProjectInfoAutoTexts ())
		if (key == GS::UniString (row.key))
			return row.name;
	return "";
}

std::string PiGuidKey (const API_Guid& guid)
{
	return GuidText (guid);
}

}

}

using namespace acstub::model;

GSErrCode ACAPI_ProjectInfo_GetGroups (std::vector<API_Guid>& groups)
{
	if (GSErrCode err = acstub::Call ("ACAPI_ProjectInfo_GetGroups"))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (GSErrCode err = PiGroupRequireProject (session))
		return err;
	// Cleared only after the checks, so a failed call leaves the caller's list as it was. The
	// guids come in the stored order, the one that ACAPI_ProjectInfo_MoveGroup changes.
	groups.clear ();
	for (const ProjectInfoGroupData& group : session.project.projectInfoGroups)
		groups.push_back (group.guid);
	return NoError;
}

GSErrCode ACAPI_ProjectInfo_GetGroupName (const API_Guid& group, GS::UniString& name)
{
	if (GSErrCode err = acstub::Call ("ACAPI_ProjectInfo_GetGroupName", PiGuidKey (group)))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (GSErrCode err = PiGroupRequireProject (session))
		return err;
	const ProjectInfoGroupData* found = PiFindGroupData (session.project, group);
	// An unknown or null guid ends here, and name is left untouched.
	if (found == nullptr)
		return APIERR_BADID;
	name = found->name;
	return NoError;
}

GSErrCode ACAPI_ProjectInfo_GetFields (const API_Guid& group, std::vector<API_Guid>& fields)
{
	if (GSErrCode err = acstub::Call ("ACAPI_ProjectInfo_GetFields", PiGuidKey (group)))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (GSErrCode err = PiGroupRequireProject (session))
		return err;
	const ProjectInfoGroupData* found = PiFindGroupData (session.project, group);
	if (found == nullptr)
		return APIERR_BADID;
	// Replaces the caller's list; a group without fields gives an empty list and NoError.
	fields.clear ();
	for (const ProjectInfoFieldData& field : found->fields)
		fields.push_back (field.guid);
	return NoError;
}

GSErrCode ACAPI_ProjectInfo_GetField (const API_Guid& field, GS::UniString& name, GS::UniString& value)
{
	if (GSErrCode err = acstub::Call ("ACAPI_ProjectInfo_GetField", PiGuidKey (field)))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (GSErrCode err = PiGroupRequireProject (session))
		return err;
	// A field is asked for without its group, so all groups are searched.
	for (const ProjectInfoGroupData& group : session.project.projectInfoGroups) {
		for (const ProjectInfoFieldData& stored : group.fields) {
			if (stored.guid != field || IsNullGuid (field))
				continue;
			// An empty key marks a field with its own name and value. Otherwise the name comes
			// from the table and the value from the autotext as it is now, so a changed autotext
			// shows here without any change to the groups.
			if (stored.autoTextKey.IsEmpty ()) {
				name = stored.name;
				value = stored.value;
			} else {
				name = GS::UniString (PiAutoTextName (stored.autoTextKey));
				// An autotext without a value reads as an empty text, not as an error.
				value = AutoTextValue (session, stored.autoTextKey).value_or (GS::UniString ());
			}
			return NoError;
		}
	}
	return APIERR_BADID;
}

GSErrCode ACAPI_ProjectInfo_CreateGroup (const GS::UniString& name, API_Guid& group)
{
	if (GSErrCode err = acstub::Call ("ACAPI_ProjectInfo_CreateGroup", name.ToUTF8 ()))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (GSErrCode err = PiGroupRequireChange (session))
		return err;
	// The name is judged only after the project, undo and right checks, so an empty name outside
	// an undoable step yields APIERR_NEEDSUNDOSCOPE.
	if (name.IsEmpty ())
		return APIERR_BADPARS;
	if (PiGroupNameUsed (session.project, name, APINULLGuid))
		return APIERR_NAMEALREADYUSED;
	// The output is written only once nothing can refuse the call any more. The new group goes to
	// the end of the list and has no fields.
	group = NewGuid ();
	session.project.projectInfoGroups.push_back ({ group, name, {} });
	return NoError;
}

// Works on fixed groups too. Their guids and fields stay, but the list then differs from the
// defaults, so the file keeps all groups from then on.
GSErrCode ACAPI_ProjectInfo_RenameGroup (const API_Guid& group, const GS::UniString& name)
{
	if (GSErrCode err = acstub::Call ("ACAPI_ProjectInfo_RenameGroup", PiGuidKey (group) + ":" + name.ToUTF8 ()))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (GSErrCode err = PiGroupRequireChange (session))
		return err;
	const auto found = PiFindGroup (session.project, group);
	// The group is checked before the name: an unknown group with an empty name gives
	// APIERR_BADID.
	if (found == session.project.projectInfoGroups.end ())
		return APIERR_BADID;
	if (name.IsEmpty ())
		return APIERR_BADPARS;
	if (PiGroupNameUsed (session.project, name, group))
		return APIERR_NAMEALREADYUSED;
	found->name = name;
	return NoError;
}

GSErrCode ACAPI_ProjectInfo_DeleteGroup (const API_Guid& group)
{
	if (GSErrCode err = acstub::Call ("ACAPI_ProjectInfo_DeleteGroup", PiGuidKey (group)))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (GSErrCode err = PiGroupRequireChange (session))
		return err;
	const auto found = PiFindGroup (session.project, group);
	if (found == session.project.projectInfoGroups.end ())
		return APIERR_BADID;
	// One field that shows a built-in autotext is enough to keep the group. A group without such
	// fields is deleted together with its fields.
	if (std::any_of (found->fields.begin (), found->fields.end (), [] (const ProjectInfoFieldData& field) { return !field.autoTextKey.IsEmpty (); }))
		return APIERR_NOTDONE;
	session.project.projectInfoGroups.erase (found);
	return NoError;
}

// Puts the group directly in front of another one, or at the end when before is empty.
GSErrCode ACAPI_ProjectInfo_MoveGroup (const API_Guid& group, const std::optional<API_Guid>& before)
{
	if (GSErrCode err = acstub::Call ("ACAPI_ProjectInfo_MoveGroup", PiGuidKey (group) + ":" + (before.has_value () ? PiGuidKey (*before) : "end")))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (GSErrCode err = PiGroupRequireChange (session))
		return err;
	std::vector<ProjectInfoGroupData>& groups = session.project.projectInfoGroups;
	auto found = PiFindGroup (session.project, group);
	if (found == groups.end ())
		return APIERR_BADID;
	// The target is checked while the list is still whole, so an unknown target changes nothing.
	if (before.has_value () && PiFindGroup (session.project, *before) == groups.end ())
		return APIERR_BADID;
	// Moving a group before itself changes nothing. Without this exit the target would already be
	// erased when it is looked up below, and the group would land at the end.
	if (before.has_value () && *before == group)
		return NoError;
	ProjectInfoGroupData moved = std::move (*found);
	groups.erase (found);
	// Looked up only after the erase, which invalidates iterators from the erased position on.
	// Moving C before A in A, B, C leaves A, B, finds A and gives C, A, B.
	const auto target = before.has_value () ? PiFindGroup (session.project, *before) : groups.end ();
	groups.insert (target, std::move (moved));
	return NoError;
}
