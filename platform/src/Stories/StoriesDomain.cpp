// The stories and databases domain: building them in code, their share of the fresh project,
// the session's current window and active story, and the "activeStory", "stories" and
// "databases" keys of the project file.
#include "StandIn/Teamwork.hpp"
#include "Core/DomainHooks.hpp"
#include "Core/FixedText.hpp"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

namespace acstub {

using namespace model;

// Replaces rather than edits: a story already at this index is dropped first, so its floor id and
// section flag are not carried over. With floor ids 1 and 2 at indices 0 and 1, setting index 0
// again gives it id 3, while setting index 1 again gives it id 2, the highest one left being 1.
void SetStory (short index, double level, const GS::UniString& name)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	std::vector<API_StoryType>& stories = session.project.stories;
	std::erase_if (stories, [&] (const API_StoryType& story) { return story.index == index; });
	API_StoryType story {};
	story.index = index;
	story.floorId = 1;
	// One above the highest id still in the list, so no two stories share one. Starting from 1
	// keeps 0 free, which FollowActiveStory uses for "no floor".
	for (const API_StoryType& other : stories)
		story.floorId = std::max (story.floorId, static_cast<short> (other.floorId + 1));
	story.level = level;
	CopyToFixedText (story.uName, name);
	// Inserting at the sorted place keeps the list in ascending index order, which other code
	// relies on when it takes front () and back () as the lowest and highest story.
	stories.insert (std::upper_bound (stories.begin (), stories.end (), story,
									  [] (const API_StoryType& a, const API_StoryType& b) { return a.index < b.index; }),
					story);
}

// Takes out the record alone: the other stories keep their indices, so a gap can remain, and
// elements and the active story are left as they were. DeleteStory is the one that renumbers. An
// index no story has changes nothing.
void RemoveStory (short index)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	std::erase_if (session.project.stories, [&] (const API_StoryType& story) { return story.index == index; });
}

// The index is stored without a check that a story has it; code that looks the active story up
// must be ready to find none.
void SetActiveStory (short index)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	session.activeStory = index;
}

short GetActiveStory ()
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	return session.activeStory;
}

bool HasStory (short index)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	return std::any_of (session.project.stories.begin (), session.project.stories.end (), [index] (const API_StoryType& story) { return story.index == index; });
}

API_DatabaseInfo AddDatabase (API_WindowTypeID type, const GS::UniString& name, const GS::UniString& ref, const API_Guid& linkedElement)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	API_DatabaseInfo database {};
	database.typeID = type;
	// The size before the push is the position the record is about to take, so index and list
	// position agree.
	database.index = static_cast<Int32> (session.project.databases.size ());
	database.databaseUnId.elemSetId = NewGuid ();
	database.linkedElement = linkedElement;
	CopyToFixedText (database.name, name);
	CopyToFixedText (database.ref, ref);
	session.project.databases.push_back (database);
	acstub::RecordDatabaseCreator (database.databaseUnId.elemSetId);
	// The caller gets a copy: it carries the new guid, but changes to it do not reach the project.
	return database;
}

// Goes by position, not by type: the floor plan has to be the first database in the list. With an
// empty list at () throws std::out_of_range.
API_DatabaseInfo FloorPlanDatabase ()
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	return session.project.databases.at (0);
}

// Likewise by position: the second entry has to be the 3D model's, and a list of fewer than two
// throws.
API_DatabaseInfo Model3DDatabase ()
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	return session.project.databases.at (1);
}

}

namespace acstub::model {

namespace {

// Used in both directions, for writing and for reading, so changing a name here makes project
// files that hold the old one unreadable.
constexpr FileName<API_WindowTypeID> WindowTypeNames[] = {
	{ APIWind_FloorPlanID, "FloorPlan" }, { APIWind_SectionID, "Section" }, { APIWind_DetailID, "Details" },
	{ APIWind_3DModelID, "3DModel" }, { APIWind_LayoutID, "Layout" }, { APIWind_DrawingID, "Drawing" },
	{ APIWind_MyTextID, "MyText" }, { APIWind_MyDrawID, "MyDraw" }, { APIWind_MasterLayoutID, "MasterLayout" },
	{ APIWind_ElevationID, "Elevation" }, { APIWind_InteriorElevationID, "InteriorElevation" },
	{ APIWind_WorksheetID, "Worksheet" }, { APIWind_ReportID, "Report" }, { APIWind_DocumentFrom3DID, "DocumentFrom3D" },
	{ APIWind_ExternalViewID, "ExternalView" },
};

Json StoryToJson (const API_StoryType& story)
{
	return { { "index", story.index }, { "floorId", story.floorId }, { "level", story.level },
			 { "name", Units (story.uName, API_UniLongNameLen) }, { "dispOnSections", story.dispOnSections } };
}

Json DatabaseToJson (const API_DatabaseInfo& database)
{
	Json json = { { "type", FileNameOf (WindowTypeNames, database.typeID) }, { "guid", GuidText (database.databaseUnId.elemSetId) },
				  { "name", Units (database.name, API_UniLongNameLen) }, { "ref", Units (database.ref, API_UniLongNameLen) },
				  { "linkedElement", OptionalGuid (database.linkedElement) } };
	if (!IsNullGuid (database.masterLayoutUnId.elemSetId))
		json["masterLayout"] = GuidText (database.masterLayoutUnId.elemSetId);
	// Written for interior elevations only; a database of another type comes back with 0 here.
	if (database.typeID == APIWind_InteriorElevationID)
		json["linkedSegmentIndex"] = database.linkedSegmentIndex;
	return json;
}

// Index and level are required, the rest may be missing. The where text is the record's place in
// the file and prefixes the error messages.
API_StoryType StoryFromJson (const Json& json, const std::string& where)
{
	API_StoryType story {};
	story.index = ReadIntegerValue<short> (Member (json, "index", where), where + ".index");
	story.level = ReadNumber (Member (json, "level", where), where + ".level");
	if (json.contains ("name"))
		CopyToFixedText (story.uName, GS::UniString (ReadText (json["name"], where + ".name")));
	// Without the key the id stays 0, which LoadStories takes as a request for a fresh one.
	if (json.contains ("floorId"))
		story.floorId = ReadIntegerValue<short> (json["floorId"], where + ".floorId");
	// Files of an older form keep the flag under "dispOnSectionsOn" beside a number.
	for (const char* key : { "dispOnSections", "dispOnSectionsOn" })
		if (json.contains (key) && json[key].is_boolean ())
			story.dispOnSections = json[key].get<bool> ();
	return story;
}

// The index comes from the caller because the file does not store it: it is the record's position
// in the list.
API_DatabaseInfo DatabaseFromJson (const Json& json, const std::string& where, Int32 index)
{
	API_DatabaseInfo database {};
	database.typeID = FileIdOf (WindowTypeNames, Member (json, "type", where), where + ".type");
	database.index = index;
	database.databaseUnId.elemSetId = ReadGuid (Member (json, "guid", where), where + ".guid");
	// A null guid cannot name a database, since elements with a null database guid are the ones
	// treated as standing on the floor plan's stories.
	if (IsNullGuid (database.databaseUnId.elemSetId))
		throw std::runtime_error (where + ".guid: a database of its own needs a guid");
	if (json.contains ("name"))
		CopyToFixedText (database.name, GS::UniString (ReadText (json["name"], where + ".name")));
	if (json.contains ("ref"))
		CopyToFixedText (database.ref, GS::UniString (ReadText (json["ref"], where + ".ref")));
	database.linkedElement = ReadOptionalGuid (json, "linkedElement", where);
	database.masterLayoutUnId.elemSetId = ReadOptionalGuid (json, "masterLayout", where);
	if (json.contains ("linkedSegmentIndex"))
		database.linkedSegmentIndex = ReadIntegerValue<Int32> (json["linkedSegmentIndex"], where + ".linkedSegmentIndex");
	return database;
}

// SetStory works on the global session, hence the unused parameter. On an empty list the two
// stories get floor ids 1 and 2.
void AddDefaultStories (Session&)
{
	SetStory (0, 0.0, "Ground Floor");
	SetStory (1, 3.0, "First Floor");
}

void ResetCurrentWindow (Session& session, ResetDepth)
{
	// A null database guid together with the floor plan type stands for the floor plan window.
	session.currentDatabase = APINULLGuid;
	session.currentType = APIWind_FloorPlanID;
	// The lowest story, as the list is sorted. The stories have to be in place before this runs,
	// else the active index falls back to 0.
	session.activeStory = session.project.stories.empty () ? 0 : session.project.stories.front ().index;
}

void SaveStories (const ProjectState& project, short activeStory, Json& file)
{
	file["activeStory"] = activeStory;
	Json& stories = file["stories"] = Json::array ();
	for (const API_StoryType& story : project.stories)
		stories.push_back (StoryToJson (story));
	Json& databases = file["databases"] = Json::array ();
	// Databases with a null guid are left out, as DatabaseFromJson would refuse them on loading.
	for (const API_DatabaseInfo& database : project.databases)
		if (!IsNullGuid (database.databaseUnId.elemSetId))
			databases.push_back (DatabaseToJson (database));
}

void LoadStories (const Json& file, ProjectState& project, short& activeStory)
{
	ForEachListed (file, "stories", [&] (const Json& item, const std::string& where) {
		API_StoryType story = StoryFromJson (item, where);
		// Checked before the push, so a duplicate stops the load; the stories read up to then stay
		// in the project passed in.
		if (FindStory (project, story.index) != nullptr)
			throw std::runtime_error (where + ": a second story with index " + std::to_string (story.index));
		project.stories.push_back (story);
	});
	// The file may list stories in any order. Sorting comes before the floor ids are settled and
	// before front () is read as the lowest story.
	std::sort (project.stories.begin (), project.stories.end (), [] (const API_StoryType& a, const API_StoryType& b) { return a.index < b.index; });
	// Floor ids are unique; a file without them (or with a repeated one) gets fresh ones.
	std::vector<short> seen;
	// Starts above every id in the file, so a fresh id cannot clash with one further up the list.
	// Ids 2, 0, 2 give a start of 3: the first story keeps 2, the second gets 3 and the third 4.
	short nextFloorId = 1;
	for (const API_StoryType& story : project.stories)
		nextFloorId = std::max (nextFloorId, static_cast<short> (story.floorId + 1));
	for (API_StoryType& story : project.stories) {
		if (story.floorId <= 0 || std::find (seen.begin (), seen.end (), story.floorId) != seen.end ())
			story.floorId = nextFloorId++;
		seen.push_back (story.floorId);
	}
	// An index given in the file is taken as it stands; without one the lowest story becomes
	// active, or 0 when there are none.
	activeStory = file.contains ("activeStory") ? ReadIntegerValue<short> (file["activeStory"], "activeStory")
												: (project.stories.empty () ? 0 : project.stories.front ().index);
	ForEachListed (file, "databases", [&] (const Json& item, const std::string& where) {
		// Counts the databases already in the project too, so numbering continues after them.
		API_DatabaseInfo database = DatabaseFromJson (item, where, static_cast<Int32> (project.databases.size ()));
		if (FindDatabase (project, database.databaseUnId.elemSetId) != nullptr)
			throw std::runtime_error (where + ": a second database with this guid");
		project.databases.push_back (database);
	});
}

bool HoldsDatabaseGuid (const ProjectState& project, const API_Guid& guid)
{
	return FindDatabase (project, guid) != nullptr;
}

void DescribeCurrentWindow (const Session& session, Json& state)
{
	state["currentWindow"] = { { "type", static_cast<int> (session.currentType) }, { "database", GuidText (session.currentDatabase) },
							   { "activeStory", session.activeStory } };
}

// The active story is the session's, not the project's: across an undo, a redo or a rolled-back
// step it stays on the story it was on, under the index that story has in the copy put back; a
// story the copy lacks gives way to the one nearest its index. A copy that names the story to make
// active (the step undone deleted the active story) makes that one active.
void FollowActiveStory (ProjectState& restored, ProjectState& current)
{
	Session& session = TheSession ();
	// Taken out before the early return, so the note serves one restore and does not linger in the
	// project put back.
	const std::optional<short> named = std::exchange (restored.activeFloorOnUndo, std::nullopt);
	// Only the session's own project bears on the active story, and front () below needs at least
	// one story.
	if (&current != &session.project || restored.stories.empty ())
		return;
	// Looked up in the project being replaced, because the session's index refers to that one. The
	// floor id then links the two copies: a story at index 1 pushed to 2 by an insertion below it
	// is found at 1 again after the undo.
	const API_StoryType* active = FindStory (current, session.activeStory);
	const short floor = named.has_value () ? *named : (active != nullptr ? active->floorId : 0);	// floor ids start at 1
	const API_StoryType* nearest = &restored.stories.front ();
	for (const API_StoryType& story : restored.stories) {
		if (floor != 0 && story.floorId == floor) {
			session.activeStory = story.index;
			return;
		}
		// Used only if no floor id matches. The strict comparison leaves a tie with the lower
		// story: from active index 2, with 1 and 3 in the copy, 1 wins.
		if (std::abs (story.index - session.activeStory) < std::abs (nearest->index - session.activeStory))
			nearest = &story;
	}
	session.activeStory = nearest->index;
}

const DomainRegistration StoriesDomain ({ "stories", 100, AddDefaultStories, ResetCurrentWindow, SaveStories, LoadStories, HoldsDatabaseGuid,
										  DescribeCurrentWindow, nullptr, FollowActiveStory });

}

}
