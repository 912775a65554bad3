// The commands that look at and move between Archicad's windows and databases: the current
// window and its drawing scale, changing and closing windows, the database of an element, the
// rebuild and redraw of the current database, and trace references.
#include "Commands/Application/ApplicationCommands.hpp"

#include "Converters/WindowTypes.hpp"
#include "Framework/Databases.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIStories.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "Framework/ObjectItems.hpp"

#include <limits>
#include <optional>

namespace {

// Both limits are denominators and both are themselves allowed;
// SetCurrentWindowDrawingScaleCommand checks against them before it calls Archicad.
constexpr double WindowsMinDrawingScale = 1.0;
constexpr double WindowsMaxDrawingScale = 30000.0;

// Navigator items that hold views instead of being views: the undefined, project, camera set,
// info, help, book, master folder, subset and folder items.
bool IsContainerNavigatorItem (API_NavigatorItemTypeID type)
{
	// A type that is not listed counts as a view, so it is passed on to ACAPI_View_GoToView, whose
	// error then decides.
	switch (type) {
		case API_UndefinedNavItem:
		case API_ProjectNavItem:
		case API_CameraSetNavItem:
		case API_InfoNavItem:
		case API_HelpNavItem:
		case API_BookNavItem:
		case API_MasterFolderNavItem:
		case API_SubSetNavItem:
		case API_FolderNavItem:
			return true;
		default:
			return false;
	}
}

// Picks out the items for which ChangeWindowToNavigatorItem has a second way in, through the
// layout's database.
bool IsLayoutNavigatorItem (API_NavigatorItemTypeID type)
{
	return type == API_LayoutNavItem || type == API_MasterLayoutNavItem;
}

// A window change that fails part way puts the window and the current database back as they were,
// so that a failed ChangeWindow leaves Archicad where the script found it.
class WindowChangeRollback {
public:
	// Records the state at the moment of construction, so an object of this class has to be
	// created before the first change it is meant to undo.
	WindowChangeRollback ()
	{
		// Both reads must succeed. With only one of them the old state could not be put back
		// completely, so the destructor then leaves everything alone.
		known = ACAPI_Window_GetCurrentWindow (&startWindow) == NoError && ACAPI_Database_GetCurrentDatabase (&startDatabase) == NoError;
	}

	// Runs on every way out of the scope, which is why the failing returns need no clean-up of
	// their own. Errors met while putting things back are dropped, as there is nobody left to
	// report them to.
	~WindowChangeRollback ()
	{
		if (!known || !changed || done)
			return;
		// The Session Report is brought back by its own call, while other windows are brought back
		// through their window record.
		if (startWindow.typeID == APIWind_ReportID)
			ACAPI_Dialog_ActivateSessionReport ();
		else
			ACAPI_Window_ChangeWindow (&startWindow);
		// Comes last, so that the saved database is the one asked for at the end, whatever the
		// window change did to the current database.
		ACAPI_Database_ChangeCurrentDatabase (&startDatabase);
	}

	// Something was changed that a failure must undo.
	void Changed () { changed = true; }

	// Meant for the final return: it marks the change as complete, so the destructor that runs
	// right afterwards undoes nothing.
	GS::ObjectState Succeeded ()
	{
		done = true;
		return CreateSuccessfulExecutionResult ();
	}

	// Two copies would each put the old window back, and one of them could do so after the other
	// was marked as done.
	WindowChangeRollback (const WindowChangeRollback&) = delete;
	WindowChangeRollback& operator= (const WindowChangeRollback&) = delete;

private:
	API_WindowInfo   startWindow {};
	API_DatabaseInfo startDatabase {};
	// True only when both startWindow and startDatabase were read.
	bool             known = false;
	// While this is false a failure has nothing to undo, and the user's window is not touched.
	bool             changed = false;
	bool             done = false;
};

// A database record from its id, completed by Archicad.
GSErrCode ResolveWindowDatabase (const API_Guid& databaseId, API_WindowInfo& database)
{
	// The resolver turns the id that scripts use into a database record, and the next call fills
	// in the rest, such as the window type. On an error the record is not to be used; the callers
	// return at once.
	database = DatabaseIdResolver::Instance ().GetDatabaseWithId (databaseId);
	return ACAPI_Window_GetDatabaseInfo (&database, nullptr);
}

GS::ObjectState ChangeWindowToNavigatorItem (const GS::ObjectState& navigatorItemId)
{
	const API_Guid guid = GetGuidFromObjectState (navigatorItemId);
	if (guid == APINULLGuid)
		return CreateFailedExecutionResult (APIERR_BADPARS, "navigatorItemId is corrupt or missing");

	API_NavigatorItem item {};
	// The item is read first because its type decides what follows: containers are refused before
	// anything is opened, and layouts get a second attempt.
	if (const GSErrCode err = ACAPI_Navigator_GetNavigatorItem (&guid, &item); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to get navigator item from guid");
	if (IsContainerNavigatorItem (item.itemType))
		return CreateFailedExecutionResult (APIERR_BADPARS, "navigatorItemId must be a view or viewpoint; got a container or folder. "
															"To open the Session Report, pass windowType 'Report' instead.");

	// This call takes the navigator item's id as text. If it succeeds the command is finished,
	// without a rollback object ever being made.
	GSErrCode err = ACAPI_View_GoToView (APIGuidToString (guid).ToCStr ().Get ());
	if (err == NoError)
		return CreateSuccessfulExecutionResult ();

	// A layout that does not open as a view is opened through its database.
	if (IsLayoutNavigatorItem (item.itemType)) {
		// Created only after the view has failed to open, so this is the state a failed second
		// attempt goes back to.
		WindowChangeRollback rollback;
		API_WindowInfo layout {};
		// Only the database's own id is set; the next call completes the record that both changes
		// below need.
		layout.databaseUnId = item.db.databaseUnId;
		err = ACAPI_Window_GetDatabaseInfo (&layout, nullptr);
		// Each step runs only if the one before it succeeded, so err keeps the first failure and
		// the error answer at the end reports that one.
		if (err == NoError)
			err = ACAPI_Database_ChangeCurrentDatabase (&layout);
		if (err == NoError) {
			// Called between the two changes: if the window then fails to open, the database that
			// was already switched is put back.
			rollback.Changed ();
			err = ACAPI_Window_ChangeWindow (&layout);
		}
		if (err == NoError)
			return rollback.Succeeded ();
	}
	// For an item that is not a layout, err still holds the error of opening the view. For a
	// layout the rollback has already run here, since its scope has ended.
	return CreateErrorResponse (err, "Failed to activate the view");
}

GS::ObjectState ChangeWindowToStory (API_WindowInfo& target, Int64 storyIndex)
{
	// This also refuses a storyIndex that comes with a databaseId alone, because target gets a
	// type only from windowType.
	if (target.typeID != APIWind_FloorPlanID)
		return CreateFailedExecutionResult (APIERR_BADPARS, "storyIndex is only valid when windowType is 'FloorPlan'.");
	// Story indices are 16-bit in Archicad: a larger number would wrap onto another story.
	if (storyIndex < std::numeric_limits<short>::min () || storyIndex > std::numeric_limits<short>::max ())
		return CreateFailedExecutionResult (APIERR_BADPARS, "Invalid parameter: storyIndex is out of the range of story indices; "
															"see GetStories for the valid story indices.");

	API_StoryInfo stories {};
	if (const GSErrCode err = ACAPI_ProjectSetting_GetStorySettings (&stories, 0); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to retrieve stories info.");
	// Only the first and last story numbers are needed. They lie in the record itself, so the
	// handle with the story data is freed before they are compared.
	BMKillHandle (reinterpret_cast<GSHandle*> (&stories.data));
	// Both ends are valid and indices may be negative: with firstStory -1 and lastStory 3, the
	// values -1 to 3 pass and 4 is refused.
	if (storyIndex < stories.firstStory || storyIndex > stories.lastStory)
		return CreateFailedExecutionResult (APIERR_BADINDEX, "storyIndex is out of range; see GetStories for the valid story indices.");

	// Placed after the checks, so a refused index costs neither a look at the current window nor a
	// change to it.
	WindowChangeRollback rollback;
	// A failure here does not end the command; it only means that no database change has to be
	// undone. Whether the floor plan opens is decided by the next call.
	if (ACAPI_Window_GetDatabaseInfo (&target, nullptr) == NoError && ACAPI_Database_ChangeCurrentDatabase (&target) == NoError)
		rollback.Changed ();
	if (const GSErrCode err = ACAPI_Window_ChangeWindow (&target); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to change the window to the floor plan.");
	// Needed even after the call above, which is skipped when the database could not be switched.
	rollback.Changed ();

	API_StoryCmdType command {};
	// The cast loses nothing, because the index has already been checked against the limits of
	// short.
	command.index = static_cast<short> (storyIndex);
	// If the story cannot be changed, the return also takes the user back to the window and
	// database they started from.
	if (const GSErrCode err = ACAPI_ProjectSetting_ChangeStorySettings (&command); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to change active story.");
	return rollback.Succeeded ();
}

// Makes the database current; answers the whole answer when the command ends here.
GS::Optional<GS::ObjectState> ChangeCurrentDatabaseForWindow (const GS::ObjectState& databaseId, bool typeGiven, API_WindowInfo& target,
															   WindowChangeRollback& rollback)
{
	// A separate record is used so that target keeps the requested type until the database has
	// passed the checks and become current.
	API_WindowInfo database {};
	if (const GSErrCode err = ResolveWindowDatabase (GetGuidFromObjectState (databaseId), database); err != NoError)
		return CreateErrorResponse (err, "Failed to resolve target database.");
	// Catches a contradiction in the request, such as a section's database id together with the
	// FloorPlan type. Without a windowType the database's own type is taken.
	if (typeGiven && database.typeID != target.typeID)
		return CreateFailedExecutionResult (APIERR_BADPARS, "databaseId does not belong to the requested windowType.");

	if (const GSErrCode changeErr = ACAPI_Database_ChangeCurrentDatabase (&database); changeErr != NoError) {
		// A worksheet or detail that cannot be made current still opens from its Project Map item.
		const GS::Optional<API_Guid> item = FindProjectMapItemOfWorksheetOrDetail (database);
		// With no Project Map item to fall back on, the script is told the error of the database
		// change itself.
		if (!item.HasValue ())
			return CreateErrorResponse (changeErr, "Failed to change current database.");
		if (const GSErrCode viewErr = ACAPI_View_GoToView (APIGuidToString (*item).ToCStr ().Get ()); viewErr != NoError)
			return CreateErrorResponse (viewErr, "Failed to change current database, and failed to open the database's Project Map item.");
		// A success that ends the command: the view is already open, so the caller must not change
		// the window again. Changed was not called, so the rollback leaves the new view in place.
		return CreateSuccessfulExecutionResult ();
	}
	rollback.Changed ();
	target = database;
	// An empty answer tells the caller to go on; target now describes the database that is
	// current, and its window is still to be opened.
	return {};
}

GS::ObjectState ChangeWindowToDatabaseOrType (const GS::ObjectState& parameters)
{
	const GS::ObjectState* databaseId = parameters.GetObject ("databaseId");
	GS::UniString windowTypeName;
	// Kept apart from the value, because a missing windowType is allowed beside a databaseId while
	// an unknown one is an error.
	const bool typeGiven = parameters.Get ("windowType", windowTypeName);
	if (databaseId == nullptr && !typeGiven)
		return CreateFailedExecutionResult (APIERR_BADPARS, "Missing parameter: windowType or databaseId.");

	API_WindowInfo target {};
	if (typeGiven) {
		target.typeID = ConvertStringToWindowType (windowTypeName);
		// APIWind_NoneID is what a name without a matching window type converts to.
		if (target.typeID == APIWind_NoneID)
			return CreateFailedExecutionResult (APIERR_BADPARS, "Invalid parameter: windowType.");
	}

	const bool storyGiven = parameters.Contains ("storyIndex");
	// The report is opened by its own call and not through a window record. If a storyIndex comes
	// along, this branch is skipped and ChangeWindowToStory refuses the request for its window
	// type.
	if (databaseId == nullptr && target.typeID == APIWind_ReportID && !storyGiven) {
		if (const GSErrCode err = ACAPI_Dialog_ActivateSessionReport (); err != NoError)
			return CreateErrorResponse (err, "Failed to activate the Session Report window.");
		return CreateSuccessfulExecutionResult ();
	}

	if (storyGiven) {
		Int64 storyIndex = 0;
		// Contains has shown that the field is there, so a failed read means that it holds
		// something other than an integer. It is refused, where ignoring it would open the floor
		// plan on some other story.
		if (!parameters.Get ("storyIndex", storyIndex))
			return CreateFailedExecutionResult (APIERR_BADPARS, "Invalid parameter: storyIndex must be an integer.");
		return ChangeWindowToStory (target, storyIndex);
	}

	// Only a database made current before the window changes needs putting back.
	std::optional<WindowChangeRollback> rollback;
	if (databaseId != nullptr) {
		// Constructed here and not at its declaration, so the current window and database are read
		// only when a database is about to change.
		rollback.emplace ();
		// An answer with a value ends the command, whether it reports a failure or the success of
		// opening a Project Map item.
		if (GS::Optional<GS::ObjectState> answer = ChangeCurrentDatabaseForWindow (*databaseId, typeGiven, target, *rollback); answer.HasValue ())
			return *answer;
	}

	// If this fails after a database was made current, the return destroys the rollback
	// unfinished, and the old window and database come back.
	if (const GSErrCode err = ACAPI_Window_ChangeWindow (&target); err != NoError)
		return CreateErrorResponse (err, "Failed to change the window!");
	return rollback.has_value () ? rollback->Succeeded () : CreateSuccessfulExecutionResult ();
}

// The list under the field; an absent (or unreadable) list is an empty one.
ObjectItems GetWindowItemList (const GS::ObjectState& parameters, const char* field)
{
	ObjectItems items;
	GetObjectItems (parameters, field, items);
	return items;
}

GS::ObjectState ContainingDatabaseOfItem (const GS::ObjectState& item)
{
	const API_Guid element = GetGuidFromArrayItem ("elementId", item);
	if (element == APINULLGuid)
		return CreateErrorResponse (APIERR_BADPARS, "elementId is corrupt or missing.");
	API_DatabaseInfo database {};
	if (const GSErrCode err = ACAPI_Database_GetContainingDatabase (&element, &database); err != NoError)
		return CreateErrorResponse (err, "Failed to get the containing database of the element.");
	// The details are completed on a copy, so if that fails the record from the first call is
	// still intact and is used for the answer.
	API_DatabaseInfo completed = database;
	if (ACAPI_Window_GetDatabaseInfo (&completed, nullptr) == NoError)
		database = completed;

	// The id comes from the same resolver that ResolveWindowDatabase uses, so a script can pass it
	// on to ChangeWindow or CloseWindows.
	GS::ObjectState answer = CreateIdObjectState ("databaseId", DatabaseIdResolver::Instance ().GetIdOfDatabase (database));
	answer.Add ("windowType", ConvertWindowTypeToString (database.typeID));
	answer.Add ("name", GS::UniString (database.name));
	return answer;
}

GS::ObjectState CloseWindowOfItem (const GS::ObjectState& item)
{
	const GS::ObjectState* databaseId = item.GetObject ("databaseId");
	if (databaseId == nullptr)
		return CreateFailedExecutionResult (APIERR_BADPARS, "databaseId is missing.");
	API_WindowInfo database {};
	if (const GSErrCode err = ResolveWindowDatabase (GetGuidFromObjectState (*databaseId), database); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to resolve the database.");
	GS::UniString windowTypeName;
	// The type is compared only when the script gives one, as a check that the id means the window
	// it expects. On a mismatch nothing is closed.
	if (item.Get ("windowType", windowTypeName) && ConvertStringToWindowType (windowTypeName) != database.typeID)
		return CreateFailedExecutionResult (APIERR_BADPARS, "databaseId does not belong to the requested windowType.");
	if (const GSErrCode err = ACAPI_Window_CloseWindow (&database); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to close the window.");
	return CreateSuccessfulExecutionResult ();
}

GS::ObjectState DeleteGhostRecordOfItem (const GS::ObjectState& item)
{
	const API_Guid databaseId = GetGuidFromArrayItem ("databaseId", item);
	if (databaseId == APINULLGuid)
		return CreateFailedExecutionResult (APIERR_BADPARS, "databaseId is corrupt or missing.");
	API_WindowInfo database {};
	if (const GSErrCode err = ResolveWindowDatabase (databaseId, database); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to resolve the database.");

	API_GhostRecord record {};
	// The record names its database before the query, which fills in the rest; the same record is
	// then what the delete call receives.
	record.parentDatabase = database.databaseUnId;
	// A database without a trace reference gets a message of its own, so scripts can tell it from
	// a query that went wrong.
	if (const GSErrCode err = ACAPI_View_GetGhostRecord (&database.databaseUnId, &record); err == APIERR_NOTRACE)
		return CreateFailedExecutionResult (err, "The database has no trace reference.");
	else if (err != NoError)
		return CreateFailedExecutionResult (err, "Failed to get the trace record of the database.");
	if (const GSErrCode err = ACAPI_View_DeleteGhostRecord (&record); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to delete the trace record of the database.");
	return CreateSuccessfulExecutionResult ();
}

// The shared loop of the three list commands: it calls the handler for each item in order and
// collects what comes back. A failing item adds its error and the loop goes on, so results match
// inputs by position. An empty input list gives an empty output list.
GS::ObjectState ResultsOfWindowItems (const GS::ObjectState& parameters, const char* inputField, const char* outputField,
									  GS::ObjectState (*handleItem) (const GS::ObjectState&))
{
	GS::Array<GS::ObjectState> results;
	for (const GS::ObjectState& item : GetWindowItemList (parameters, inputField))
		results.Push (handleItem (item));
	GS::ObjectState answer;
	answer.Add (outputField, results);
	return answer;
}

}

GS::ObjectState GetCurrentWindowTypeCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	API_WindowInfo window {};
	if (const GSErrCode err = ACAPI_Window_GetCurrentWindow (&window); err != NoError)
		return CreateErrorResponse (err, "Failed to get the current window!");

	GS::ObjectState answer;
	answer.Add ("currentWindowType", ConvertWindowTypeToString (window.typeID));
	// Text and drawing windows of add-ons show no database of their own.
	if (window.typeID != APIWind_MyTextID && window.typeID != APIWind_MyDrawID) {
		const API_Guid databaseId = DatabaseIdResolver::Instance ().GetIdOfDatabase (window);
		// A window whose database has no id is still reported by its type, just without the field.
		if (databaseId != APINULLGuid)
			answer.Add ("databaseId", CreateGuidObjectState (databaseId));
	}
	return answer;
}

GS::ObjectState GetCurrentWindowDrawingScaleCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	double scale = 0.0;
	if (const GSErrCode err = ACAPI_Drawing_GetDrawingScale (&scale); err != NoError)
		return CreateErrorResponse (err, "Failed to get the drawing scale of the current window!");
	GS::ObjectState answer;
	answer.Add ("scale", scale);
	return answer;
}

GS::ObjectState SetCurrentWindowDrawingScaleCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	double scale = 0.0;
	if (!parameters.Get ("scale", scale))
		return CreateFailedExecutionResult (APIERR_BADPARS, "Missing parameter: scale.");
	// The rebuild is opt-in: without the field, false is passed on to Archicad.
	bool rebuild = false;
	parameters.Get ("rebuild", rebuild);
	// Written as a negated range because NaN fails every comparison. It is refused this way,
	// whereas testing for below the minimum or above the maximum would let it through.
	if (!(scale >= WindowsMinDrawingScale && scale <= WindowsMaxDrawingScale))
		return CreateFailedExecutionResult (APIERR_BADPARS, "Invalid parameter: scale must be the denominator of a scale between 1:1 and 1:30000 (100 for 1:100).");

	API_WindowInfo window {};
	if (const GSErrCode err = ACAPI_Window_GetCurrentWindow (&window); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to get the current window!");
	// Layouts are sorted out before the undoable step, so the script gets a reason and a way
	// forward in place of a bare error code.
	if (window.typeID == APIWind_LayoutID || window.typeID == APIWind_MasterLayoutID)
		return CreateFailedExecutionResult (APIERR_BADDATABASE, "The current window is a layout: a layout is always 1:1 and its scale cannot be changed. "
																"Activate a floor plan, section, elevation, detail or worksheet window first (see ChangeWindow).");

	// The change runs inside an undoable step, and the lambda's error code is what the check below
	// looks at.
	const GSErrCode err = CallUndoableStep ("SetCurrentWindowDrawingScaleCommand", [&] () -> GSErrCode {
		return ACAPI_Drawing_ChangeDrawingScale (scale, rebuild);
	});
	if (err != NoError)
		return CreateFailedExecutionResult (err, "Failed to change the drawing scale of the current window. Archicad accepts scales between 1 and 30000 "
												 "in a floor plan, section, elevation, detail, worksheet or 3D document window.");
	return CreateSuccessfulExecutionResult ();
}

GS::ObjectState ChangeWindowCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	// A navigatorItemId takes precedence: when it is present, windowType, databaseId and
	// storyIndex are not read.
	if (const GS::ObjectState* navigatorItemId = parameters.GetObject ("navigatorItemId"))
		return ChangeWindowToNavigatorItem (*navigatorItemId);
	return ChangeWindowToDatabaseOrType (parameters);
}

GS::ObjectState GetContainingDatabasesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return ResultsOfWindowItems (parameters, "elements", "databases", ContainingDatabaseOfItem);
}

GS::ObjectState CloseWindowsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	// Windows are closed one after another, so those closed before a failing item stay closed.
	return ResultsOfWindowItems (parameters, "windows", "executionResults", CloseWindowOfItem);
}

GS::ObjectState RebuildCurrentDatabaseCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	if (const GSErrCode err = ACAPI_Database_RebuildCurrentDatabase (); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to rebuild the current database.");
	return CreateSuccessfulExecutionResult ();
}

GS::ObjectState RedrawCurrentDatabaseCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	// Declaring err in the switch keeps it available to the cases, so both failures pass on
	// Archicad's own code and differ only in their message.
	switch (const GSErrCode err = ACAPI_Database_RedrawCurrentDatabase ()) {
		case NoError:		return CreateSuccessfulExecutionResult ();
		case APIERR_NOPLAN:	return CreateFailedExecutionResult (err, "There is no open project.");
		default:			return CreateFailedExecutionResult (err, "Failed to redraw the current database.");
	}
}

GS::ObjectState DeleteGhostRecordsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return ResultsOfWindowItems (parameters, "databases", "executionResults", DeleteGhostRecordOfItem);
}
