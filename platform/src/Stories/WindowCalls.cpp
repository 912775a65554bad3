// Windows over the project's databases: the current and the open windows, the Session Report,
// views opened from the navigator (a View Map view recalls what it stored: the ViewOptions
// domain), the rebuild and redraw of the current database, drawing scales
// and trace references (with their "traceReferences" key of the project file).
#include "Core/DomainHooks.hpp"
#include "Core/FixedText.hpp"
#include "Stories/WindowState.hpp"
#include "View/ViewState.hpp"
#include "ViewOptions/ViewOptionsStore.hpp"

#include "StandIn/Calls.hpp"
#include "StandIn/DrawingScale.hpp"
#include "StandIn/Windows.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

// Keeps the front window, the list of open windows and the current database in step. A caller's
// record or a navigator item is first turned into the project's own database record, and
// OpenWindowOf then sets the current database, its type and the front window together. Trace
// references are a separate store in the project, keyed by the guid text of the showing database
// and shared by the file load and save, SetTraceReference and the ghost record calls. The helpers
// in the model namespace take no lock themselves, so their callers must hold the session's lock.
static_assert (offsetof (API_GhostRecord, parentDatabase) == 40, "the trace record holds its database id 40 bytes in");

namespace acstub::model {

namespace {

// These types can be named without a guid, because their database record carries a null one.
// ResolveDatabase refuses other types that come without a guid.
bool WindowsHaveFixedId (API_WindowTypeID type)
{
	return type == APIWind_FloorPlanID || type == APIWind_3DModelID;
}

// Both fields count: the floor plan, the 3D model and the Session Report carry a null guid, so the
// type is what tells their windows apart.
bool IsSameWindow (const WindowData& a, const WindowData& b)
{
	return a.type == b.type && a.database == b.database;
}

WindowData WindowOfDatabase (const API_DatabaseInfo& database)
{
	return { database.typeID, database.databaseUnId.elemSetId };
}

// The key goes to Call before the callers test their pointer, so a null record must be accepted
// here and gives an empty key.
std::string WindowsRecordKey (const API_DatabaseInfo* info)
{
	return info == nullptr ? std::string () : std::to_string (info->typeID) + ":" + GuidText (info->databaseUnId.elemSetId);
}

constexpr double WindowsMaxDrawingScale = 30000.0;

// Tries the item's own database first, whatever the item type, then the types that stand for the
// floor plan or the 3D model, and last the source item. The session changes only once a target has
// been found, so an error leaves windows, current database and story as they were.
GSErrCode OpenNavigatorItem (Session& session, const API_NavigatorItem& item, int depth)
{
	if (!IsNullGuid (item.db.databaseUnId.elemSetId)) {
		const API_DatabaseInfo* database = FindDatabase (session.project, item.db.databaseUnId.elemSetId);
		if (database == nullptr)
			return APIERR_BADDATABASE;
		OpenWindowOf (session, *database);
		return NoError;
	}
	API_DatabaseInfo fixed {};
	switch (item.itemType) {
		case API_StoryNavItem:
			if (FindStory (session.project, static_cast<short> (item.floorNum)) == nullptr)
				return APIERR_BADINDEX;
			fixed.typeID = APIWind_FloorPlanID;
			break;
		case API_PerspectiveNavItem:
		case API_AxonometryNavItem:
		case API_CameraNavItem:
			fixed.typeID = APIWind_3DModelID;
			break;
		default:
			// A view of another map opens what its source item opens.
			if (!IsNullGuid (item.sourceGuid) && depth < 4) {
				// The depth limit ends chains of sources that lead back to themselves. The first
				// item runs at depth 0, so at most four sources are followed; an item at depth 4
				// can still open its own target but looks no further. A source the navigator does
				// not know falls through to the error.
				if (const API_NavigatorItem* source = session.project.navigator.Find (item.sourceGuid))
					return OpenNavigatorItem (session, *source, depth + 1);
			}
			return APIERR_GENERAL;
	}
	const API_DatabaseInfo* database = nullptr;
	if (GSErrCode err = ResolveDatabase (session.project, fixed, database); err != NoError)
		return err;
	OpenWindowOf (session, *database);
	// Opening the floor plan does not choose a story, so the item's floor is set here, once the
	// window has been opened.
	if (item.itemType == API_StoryNavItem)
		session.activeStory = static_cast<short> (item.floorNum);
	return NoError;
}

Json GhostColorToJson (const API_RGBColor& color)
{
	return { { "red", color.f_red }, { "green", color.f_green }, { "blue", color.f_blue } };
}

API_RGBColor GhostColorFromJson (const Json& json, const std::string& where)
{
	API_RGBColor color {};
	const struct {
		const char* name;
		double*     target;
	} components[] = { { "red", &color.f_red }, { "green", &color.f_green }, { "blue", &color.f_blue } };
	for (const auto& component : components) {
		*component.target = ReadNumber (Member (json, component.name, where), where + "." + component.name);
		// Written as a negated range so that a NaN, which fails both comparisons, is refused too;
		// 0 and 1 themselves are accepted.
		if (!(*component.target >= 0.0 && *component.target <= 1.0))
			throw std::runtime_error (where + "." + component.name + ": expected a number from 0 to 1");
	}
	return color;
}

// The element types a record shows, by type id; the file lists the hidden ones, which are few.
Json HiddenGhostTypes (const API_GhostRecord& record)
{
	Json hidden = Json::array ();
	for (int type = 1; type < API_GhostFilterSize; ++type)
		if (!record.filter[type])
			hidden.push_back (type);
	return hidden;
}

// The map key is not written, since the load rebuilds it from the showing database. The two
// visibility flags go out as one value: a record with visible true and visibleInWindow false is
// saved as off and reads back with both false.
void SaveTraceReferences (const ProjectState& project, short, Json& file)
{
	if (project.traceReferences.empty ())
		return;
	Json& traces = file["traceReferences"] = Json::array ();
	for (const auto& [key, record] : project.traceReferences)
		traces.push_back ({ { "database", OptionalGuid (record.parentDatabase.elemSetId) },
							{ "reference", OptionalGuid (record.ghostDatabase.elemSetId) },
							{ "referenceType", static_cast<int> (record.ghostType) },
							{ "storyMode", static_cast<int> (record.ghostStoryMode) },
							{ "story", record.ghostFloor },
							{ "on", record.visible && record.visibleInWindow },
							{ "color", GhostColorToJson (record.ghostColor) },
							{ "hiddenTypes", HiddenGhostTypes (record) } });
}

// The members a file leaves out keep those of a new record, as older files wrote only the
// databases.
void LoadTraceReferences (const Json& file, ProjectState& project, short&)
{
	ForEachListed (file, "traceReferences", [&] (const Json& item, const std::string& where) {
		API_GhostRecord record = NewGhostRecord ();
		record.parentDatabase.elemSetId = ReadOptionalGuid (item, "database", where);
		record.ghostDatabase.elemSetId = ReadOptionalGuid (item, "reference", where);
		record.ghostType = static_cast<API_WindowTypeID> (ReadIntegerValue<Int32> (Member (item, "referenceType", where), where + ".referenceType"));
		if (item.contains ("storyMode")) {
			record.ghostStoryMode = ReadIntegerValue<Int32> (item["storyMode"], where + ".storyMode");
			if (record.ghostStoryMode < API_NoGhostStory || record.ghostStoryMode > API_GhostStoryBelow)
				throw std::runtime_error (where + ".storyMode: expected 0 to 3");
		}
		if (item.contains ("story"))
			record.ghostFloor = ReadIntegerValue<short> (item["story"], where + ".story");
		if (item.contains ("on")) {
			if (!item["on"].is_boolean ())
				throw std::runtime_error (where + ".on: expected true or false");
			record.visible = record.visibleInWindow = item["on"].get<bool> ();
		}
		if (item.contains ("color"))
			record.ghostColor = GhostColorFromJson (item["color"], where + ".color");
		if (item.contains ("hiddenTypes")) {
			if (!item["hiddenTypes"].is_array ())
				throw std::runtime_error (where + ".hiddenTypes: expected a list of element type ids");
			for (const Json& type : item["hiddenTypes"]) {
				const Int32 id = ReadIntegerValue<Int32> (type, where + ".hiddenTypes");
				if (id < 1 || id >= API_GhostFilterSize)
					throw std::runtime_error (where + ".hiddenTypes: element type ids run from 1 to 72");
				// The listed ids are switched off in a record that starts with the types shown:
				// [4, 7] clears slots 4 and 7 and leaves the rest alone.
				record.filter[id] = false;
			}
		}
		// The databases must already be in the project when this runs, or valid entries would be
		// refused. A null guid passes if the project has a floor plan record.
		if (FindTraceDatabase (project, record.parentDatabase.elemSetId) == nullptr)
			throw std::runtime_error (where + ".database: no such database");
		// emplace does not overwrite, so a second entry for the same showing database is caught
		// here instead of being dropped silently.
		if (!project.traceReferences.emplace (TraceKey (record.parentDatabase.elemSetId), record).second)
			throw std::runtime_error (where + ": a second trace reference of the database");
	});
}

void ResetWindows (Session& session, ResetDepth)
{
	session.currentWindow = WindowData {};
	session.openWindows = { WindowData {} };
	session.projectOpen = true;
}

void DescribeWindows (const Session& session, Json& state)
{
	Json open = Json::array ();
	for (const WindowData& window : session.openWindows)
		open.push_back ({ { "type", static_cast<int> (window.type) }, { "database", GuidText (window.database) } });
	state["windows"] = { { "current", { { "type", static_cast<int> (session.currentWindow.type) },
										{ "database", GuidText (session.currentWindow.database) } } },
						 { "open", std::move (open) },
						 { "projectOpen", session.projectOpen } };
}

// After the stories and databases, whose reset puts the current database back on the floor plan.
const DomainRegistration WindowsDomain ({ "windows", 110, nullptr, ResetWindows, SaveTraceReferences, LoadTraceReferences, nullptr,
										  DescribeWindows });

}

// Storing, finding and erasing a trace must agree on the key, so they go through this function. A
// null guid gives the empty string and not the text of a null guid.
std::string TraceKey (const API_Guid& database)
{
	return IsNullGuid (database) ? std::string () : GuidText (database);
}

// A null guid names the floor plan.
const API_DatabaseInfo* FindTraceDatabase (const ProjectState& project, const API_Guid& guid)
{
	if (!IsNullGuid (guid))
		return FindDatabase (project, guid);
	for (const API_DatabaseInfo& database : project.databases)
		if (database.typeID == APIWind_FloorPlanID && IsNullGuid (database.databaseUnId.elemSetId))
			return &database;
	return nullptr;
}

// The caller must pass found as null: the branch for a null guid does not clear it and would take
// an old pointer for a match. On success found points into the project's database list, so it
// holds good only while the lock is held and the list is unchanged.
GSErrCode ResolveDatabase (const ProjectState& project, const API_DatabaseInfo& info, const API_DatabaseInfo*& found)
{
	const API_Guid& guid = info.databaseUnId.elemSetId;
	if (IsNullGuid (guid)) {
		if (!WindowsHaveFixedId (info.typeID))
			return APIERR_BADDATABASE;
		for (const API_DatabaseInfo& database : project.databases)
			if (database.typeID == info.typeID && IsNullGuid (database.databaseUnId.elemSetId))
				found = &database;
		return found != nullptr ? NoError : APIERR_BADDATABASE;
	}
	found = FindDatabase (project, guid);
	// With a guid the type may be left as APIWind_NoneID, but a type that is given has to match: a
	// section's guid with the floor plan's type is refused.
	if (found == nullptr || (info.typeID != APIWind_NoneID && info.typeID != found->typeID))
		return APIERR_BADDATABASE;
	return NoError;
}

// The View Map test looks at the item that was asked for, not at a source item the opening may
// have followed. Settings are recalled only after a successful open.
GSErrCode OpenNavigatorItemWindow (Session& session, const API_NavigatorItem& item)
{
	if (GSErrCode err = OpenNavigatorItem (session, item, 0); err != NoError)
		return err;
	if (item.mapId == API_PublicViewMap)
		RecallSettingsOfView (session, item.guid);
	return NoError;
}

void OpenWindowOf (Session& session, const API_DatabaseInfo& database)
{
	const WindowData window = WindowOfDatabase (database);
	session.currentDatabase = database.databaseUnId.elemSetId;
	session.currentType = database.typeID;
	session.currentWindow = window;
	// The list is in order of first opening: a window already listed is not moved when it comes to
	// the front. ACAPI_Window_CloseWindow picks the next front window by that order.
	if (std::none_of (session.openWindows.begin (), session.openWindows.end (), [&] (const WindowData& open) { return IsSameWindow (open, window); }))
		session.openWindows.push_back (window);
}

void ShowCurrentDatabaseInFront (Session& session)
{
	const WindowData& front = session.currentWindow;
	if (!session.projectOpen || front.type == APIWind_ReportID || front.type == APIWind_NoneID)
		return;
	if (front.type == session.currentType && front.database == session.currentDatabase)
		return;
	API_DatabaseInfo wanted {};
	wanted.typeID = session.currentType;
	wanted.databaseUnId.elemSetId = session.currentDatabase;
	const API_DatabaseInfo* database = nullptr;
	if (ResolveDatabase (session.project, wanted, database) == NoError)
		OpenWindowOf (session, *database);
}

// The Session Report is answered first, as it has no database for ResolveDatabase to find. A
// window whose database does not resolve falls back to the first database of the project, so the
// list must hold at least one.
API_WindowInfo CurrentWindowInfo (const Session& session)
{
	const WindowData& window = session.currentWindow;
	if (window.type == APIWind_ReportID) {
		API_WindowInfo report {};
		report.typeID = APIWind_ReportID;
		CopyToFixedText (report.name, GS::UniString ("Session Report"));
		return report;
	}
	API_DatabaseInfo wanted {};
	wanted.typeID = window.type;
	wanted.databaseUnId.elemSetId = window.database;
	const API_DatabaseInfo* found = nullptr;
	if (ResolveDatabase (session.project, wanted, found) == NoError)
		return *found;
	return session.project.databases.front ();
}

// Windows with a null guid are kept, as they are not tied to a guid that could vanish. The front
// window is a copy and not a reference into the list, so it needs its own test; if its database is
// gone it returns to the default window.
void DropWindowsOfMissingDatabases (Session& session)
{
	std::erase_if (session.openWindows, [&] (const WindowData& window) {
		return !IsNullGuid (window.database) && FindDatabase (session.project, window.database) == nullptr;
	});
	if (!IsNullGuid (session.currentWindow.database) && FindDatabase (session.project, session.currentWindow.database) == nullptr)
		session.currentWindow = WindowData {};
}

}

using namespace acstub::model;

GSErrCode ACAPI_Window_GetCurrentWindow (API_WindowInfo* windowInfo)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Window_GetCurrentWindow"))
		return err;
	if (windowInfo == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	*windowInfo = CurrentWindowInfo (session);
	return NoError;
}

// The Session Report cannot be reached this way: its null guid and its type together give
// APIERR_BADDATABASE. On success the caller's record is overwritten with the full database record,
// so a caller who passed a type alone gets the rest filled in.
GSErrCode ACAPI_Window_ChangeWindow (API_WindowInfo* windowInfo)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Window_ChangeWindow", WindowsRecordKey (windowInfo)))
		return err;
	if (windowInfo == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const API_DatabaseInfo* target = nullptr;
	if (GSErrCode err = ResolveDatabase (session.project, *windowInfo, target); err != NoError)
		return err;
	OpenWindowOf (session, *target);
	*windowInfo = *target;
	return NoError;
}

GSErrCode ACAPI_Window_CloseWindow (API_WindowInfo* windowInfo)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Window_CloseWindow", WindowsRecordKey (windowInfo)))
		return err;
	if (windowInfo == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	WindowData window { APIWind_ReportID, APINULLGuid };
	// ResolveDatabase would refuse the report, so its window value is ready in advance and other
	// records replace it.
	if (!(windowInfo->typeID == APIWind_ReportID && IsNullGuid (windowInfo->databaseUnId.elemSetId))) {
		const API_DatabaseInfo* database = nullptr;
		if (GSErrCode err = ResolveDatabase (session.project, *windowInfo, database); err != NoError)
			return err;
		window = WindowOfDatabase (*database);
	}
	// The floor plan's window stays open as long as the project does.
	if (window.type == APIWind_FloorPlanID)
		return APIERR_REFUSEDCMD;
	const auto open = std::find_if (session.openWindows.begin (), session.openWindows.end (),
									[&] (const WindowData& candidate) { return IsSameWindow (candidate, window); });
	if (open == session.openWindows.end ())
		return APIERR_BADPARS;
	session.openWindows.erase (open);
	// Closing a window behind the front one changes neither the front window nor the current
	// database. Otherwise the last entry takes over: with the floor plan, a section and the 3D
	// model opened in that order and the section in front, closing it brings up the 3D model. The
	// floor plan's window, refused above, keeps the list from running empty.
	if (IsSameWindow (session.currentWindow, window)) {
		// The window opened last before it comes to the front, and its database becomes current.
		session.currentWindow = session.openWindows.back ();
		if (session.currentWindow.type != APIWind_ReportID) {
			session.currentDatabase = session.currentWindow.database;
			session.currentType = session.currentWindow.type;
		}
	}
	return NoError;
}

GSErrCode ACAPI_Dialog_ActivateSessionReport ()
{
	if (GSErrCode err = acstub::Call ("ACAPI_Dialog_ActivateSessionReport"))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const WindowData report { APIWind_ReportID, APINULLGuid };
	// The current database and its type are left alone, so commands go on working in the database
	// they had.
	session.currentWindow = report;
	if (std::none_of (session.openWindows.begin (), session.openWindows.end (), [&] (const WindowData& open) { return IsSameWindow (open, report); }))
		session.openWindows.push_back (report);
	return NoError;
}

GSErrCode ACAPI_View_GoToView (const char* navigatorItemGuid)
{
	if (GSErrCode err = acstub::Call ("ACAPI_View_GoToView", navigatorItemGuid != nullptr ? navigatorItemGuid : ""))
		return err;
	if (navigatorItemGuid == nullptr)
		return APIERR_BADPARS;
	const API_Guid guid = APIGuidFromString (navigatorItemGuid);
	if (IsNullGuid (guid))
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const API_NavigatorItem* item = session.project.navigator.Find (guid);
	return item != nullptr ? OpenNavigatorItemWindow (session, *item) : APIERR_BADID;
}

GSErrCode ACAPI_Database_RebuildCurrentDatabase ()
{
	if (GSErrCode err = acstub::Call ("ACAPI_Database_RebuildCurrentDatabase"))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	return session.projectOpen ? NoError : APIERR_NOPLAN;
}

GSErrCode ACAPI_Database_RedrawCurrentDatabase ()
{
	if (GSErrCode err = acstub::Call ("ACAPI_Database_RedrawCurrentDatabase"))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	return session.projectOpen ? NoError : APIERR_NOPLAN;
}

GSErrCode ACAPI_Drawing_GetDrawingScale (double* scale)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Drawing_GetDrawingScale"))
		return err;
	if (scale == nullptr)
		return APIERR_BADPARS;
	*scale = acstub::GetDrawingScale ();
	return NoError;
}

GSErrCode ACAPI_Drawing_ChangeDrawingScale (double scale, bool zoom)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Drawing_ChangeDrawingScale", [&] {
			return std::to_string (scale) + (zoom ? ":zoom" : "");
		}))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!InUndoScope (session))
		return APIERR_NEEDSUNDOSCOPE;
	if (!HasOwnDrawingScale (CurrentDatabase (session).typeID))
		return APIERR_BADDATABASE;
	// isfinite is needed for NaN, which would slip past both comparisons; the limits 1 and 30000
	// themselves are accepted. A bad scale outside an undo scope reports APIERR_NEEDSUNDOSCOPE, as
	// that check comes first.
	if (!std::isfinite (scale) || scale < 1.0 || scale > WindowsMaxDrawingScale)
		return APIERR_BADPARS;
	return acstub::SetDrawingScale (scale) ? NoError : APIERR_BADPARS;
}

GSErrCode ACAPI_View_GetGhostRecord (const API_DatabaseUnId* databaseUnId, API_GhostRecord* ghostRecord)
{
	if (GSErrCode err = acstub::Call ("ACAPI_View_GetGhostRecord", databaseUnId != nullptr ? GuidText (databaseUnId->elemSetId) : std::string ()))
		return err;
	if (databaseUnId == nullptr || ghostRecord == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (FindTraceDatabase (session.project, databaseUnId->elemSetId) == nullptr)
		return APIERR_BADDATABASE;
	const auto found = session.project.traceReferences.find (TraceKey (databaseUnId->elemSetId));
	if (found == session.project.traceReferences.end ())
		return APIERR_NOTRACE;
	*ghostRecord = found->second;
	return NoError;
}

GSErrCode ACAPI_View_DeleteGhostRecord (const API_GhostRecord* ghostRecord)
{
	if (GSErrCode err = acstub::Call ("ACAPI_View_DeleteGhostRecord", ghostRecord != nullptr ? GuidText (ghostRecord->parentDatabase.elemSetId) : std::string ()))
		return err;
	if (ghostRecord == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// The database itself is not looked up, so an unknown one gives APIERR_NOTRACE, where
	// ACAPI_View_GetGhostRecord would return APIERR_BADDATABASE.
	return session.project.traceReferences.erase (TraceKey (ghostRecord->parentDatabase.elemSetId)) > 0 ? NoError : APIERR_NOTRACE;
}

namespace acstub {

void MarkProjectClosed ()
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// The window list is kept. With the flag down, rebuild and redraw return APIERR_NOPLAN and the
	// front window stops following the current database, until ResetWindows raises it again.
	session.projectOpen = false;
}

void ShowCurrentDatabaseInFrontWindow ()
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	ShowCurrentDatabaseInFront (session);
}

GSErrCode SetTraceReference (const API_Guid& showingDatabase, const API_Guid& tracedDatabase)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const API_DatabaseInfo* showing = FindTraceDatabase (session.project, showingDatabase);
	const API_DatabaseInfo* traced = FindTraceDatabase (session.project, tracedDatabase);
	if (showing == nullptr || traced == nullptr)
		return APIERR_BADDATABASE;
	if (showing == traced)
		return APIERR_BADPARS;
	API_GhostRecord record = NewGhostRecord ();
	record.ghostDatabase = traced->databaseUnId;
	record.ghostType = traced->typeID;
	record.ghostFloor = session.activeStory;
	// A view traced on the floor plan traces the story the user is on.
	if (traced->typeID == APIWind_FloorPlanID)
		record.ghostStoryMode = API_OneGhostStory;
	record.parentDatabase = showing->databaseUnId;
	// Replaces an earlier trace of the same showing database, so there is at most one per
	// database.
	session.project.traceReferences[TraceKey (showingDatabase)] = record;
	return NoError;
}

}
