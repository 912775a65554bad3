// Database ids and running an action in each requested database.
#include "Framework/Databases.hpp"

#include "Framework/CommandBase.hpp"

#include "GSRoot/UniString.hpp"

#include <algorithm>
#include <iterator>

namespace {

// Scripts pass these two ids back to name the databases, so changing a value breaks ids that
// callers have kept.
const API_Guid FloorPlanDatabaseId = APIGuidFromString ("d5d16dd4-093f-4674-895d-410d634d8c7e");
const API_Guid Model3DDatabaseId   = APIGuidFromString ("f6a45617-c97c-44c8-9b98-25dbf98c35f3");

// Switches back to the starting database when the loop is left by an exception; the regular
// way out restores explicitly so that its result can be answered.
class CurrentDatabaseRestorer {
public:
	explicit CurrentDatabaseRestorer (const API_WindowInfo& startDatabase) : startDatabase (startDatabase) {}

	~CurrentDatabaseRestorer ()
	{
		if (!restored)
			ACAPI_Database_ChangeCurrentDatabase (&startDatabase);
	}

	// A refused switch back is tried once more: a database left current would make the following
	// commands work in another database than the user's window shows.
	GSErrCode Restore ()
	{
		// Set before the attempts, so the destructor does not add a third one when both are
		// refused.
		restored = true;
		// Archicad gets a copy through a non-const pointer, so the second attempt starts from the
		// record as it was first read.
		API_WindowInfo database = startDatabase;
		if (ACAPI_Database_ChangeCurrentDatabase (&database) == NoError)
			return NoError;
		database = startDatabase;
		return ACAPI_Database_ChangeCurrentDatabase (&database);
	}

	CurrentDatabaseRestorer (const CurrentDatabaseRestorer&) = delete;
	CurrentDatabaseRestorer& operator= (const CurrentDatabaseRestorer&) = delete;

private:
	API_WindowInfo startDatabase;
	bool           restored = false;
};

struct ProjectMapDrawingKind {
	API_WindowTypeID        windowType;
	API_NavigatorItemTypeID itemType;
};

// A window type without a row here has no Project Map item for
// FindProjectMapItemOfWorksheetOrDetail.
constexpr ProjectMapDrawingKind ProjectMapDrawingKinds[] = {
	{ APIWind_WorksheetID, API_WorksheetDrawingNavItem },
	{ APIWind_DetailID,    API_DetailDrawingNavItem },
};

GS::Optional<API_NavigatorItemTypeID> ProjectMapItemTypeOf (API_WindowTypeID windowType)
{
	for (const ProjectMapDrawingKind& kind : ProjectMapDrawingKinds) {
		if (kind.windowType == windowType)
			return kind.itemType;
	}
	return {};
}

}

DatabaseIdResolver::DatabaseIdResolver ()
{
	fixedIds.Add (APIWind_FloorPlanID, FloorPlanDatabaseId);
	fixedIds.Add (APIWind_3DModelID, Model3DDatabaseId);
}

const DatabaseIdResolver& DatabaseIdResolver::Instance ()
{
	static const DatabaseIdResolver instance;
	return instance;
}

API_Guid DatabaseIdResolver::GetIdOfDatabase (const API_WindowInfo& databaseInfo) const
{
	// For the floor plan and the 3D model the type alone decides; the guid in their record is not
	// looked at.
	if (fixedIds.ContainsKey (databaseInfo.typeID))
		return fixedIds.GetValue (databaseInfo.typeID);
	return databaseInfo.databaseUnId.elemSetId;
}

API_WindowInfo DatabaseIdResolver::GetDatabaseWithId (const API_Guid& databaseId) const
{
	// Just one of type and guid is filled and the rest stays zero: Model3DDatabaseId gives the
	// type APIWind_3DModelID with an empty guid, any id outside the table gives that guid with no
	// type.
	API_WindowInfo databaseInfo {};
	if (fixedIds.ContainsValue (databaseId))
		databaseInfo.typeID = fixedIds.GetKey (databaseId);
	else
		databaseInfo.databaseUnId.elemSetId = databaseId;
	return databaseInfo;
}

GSErrCode ExecuteActionForEachDatabase (const GS::Array<API_Guid>&                              databaseIds,
										const std::function<GSErrCode ()>&                      action,
										const std::function<void ()>&                           onSuccess,
										const std::function<void (GSErrCode, const GS::UniString&)>& onError,
										GS::Optional<API_WindowInfo>*                            leftCurrent)
{
	API_WindowInfo startDatabase {};
	if (const GSErrCode err = ACAPI_Database_GetCurrentDatabase (&startDatabase); err != NoError)
		return err;

	// Made once the starting database is known and before the first switch, so an exception from
	// the action or a callback still leads back to it.
	CurrentDatabaseRestorer restorer (startDatabase);
	API_WindowInfo lastSwitchedTo = startDatabase;
	// A failing id is reported and the loop goes on: for A, B, C with B unknown the callbacks are
	// onSuccess, onError, onSuccess. An id listed twice runs twice.
	for (const API_Guid& databaseId : databaseIds) {
		API_WindowInfo databaseInfo = DatabaseIdResolver::Instance ().GetDatabaseWithId (databaseId);
		if (const GSErrCode err = ACAPI_Window_GetDatabaseInfo (&databaseInfo, nullptr); err != NoError) {
			onError (err, "Failed to get database info");
			continue;
		}
		// After a refused switch the action must be skipped, or it would run in the database of an
		// earlier id and be reported for this one.
		if (const GSErrCode err = ACAPI_Database_ChangeCurrentDatabase (&databaseInfo); err != NoError) {
			onError (err, "Failed to switch to database");
			continue;
		}
		lastSwitchedTo = databaseInfo;
		if (const GSErrCode err = action (); err != NoError)
			onError (err, "Failed to execute command for this database.");
		else
			onSuccess ();
	}
	const GSErrCode err = restorer.Restore ();
	// Written only when switching back failed, so the caller passes an empty optional and can take
	// a value in it as the sign of that failure.
	if (err != NoError && leftCurrent != nullptr) {
		// Archicad's own answer first; the database this loop switched to last when it gives none.
		API_WindowInfo current {};
		*leftCurrent = ACAPI_Database_GetCurrentDatabase (&current) == NoError ? current : lastSwitchedTo;
	}
	return err;
}

GS::ObjectState CreateDatabaseRunErrorResponse (GSErrCode code, const GS::UniString& text, const GS::Optional<API_WindowInfo>& leftCurrent)
{
	if (!leftCurrent.HasValue ())
		return CreateErrorResponse (code, text);
	// The name is a fixed-size array; the search stops at the first zero or at the array's end, so
	// a name that fills it is not read past.
	const GS::uchar_t* nameEnd = std::find (std::begin (leftCurrent->name), std::end (leftCurrent->name), GS::uchar_t (0));
	const GS::UniString name (std::u16string (std::begin (leftCurrent->name), nameEnd));
	const GS::UniString id = APIGuidToString (DatabaseIdResolver::Instance ().GetIdOfDatabase (*leftCurrent));
	return CreateErrorResponse (code, GS::UniString::Printf ("%T The database \"%T\" (databaseId %T) stayed current.", text.ToPrintf (),
															 name.ToPrintf (), id.ToPrintf ()));
}

// A failed search also answers no value, so callers cannot tell it from a database without an
// item.
GS::Optional<API_Guid> FindProjectMapItemOfWorksheetOrDetail (const API_WindowInfo& databaseInfo)
{
	const GS::Optional<API_NavigatorItemTypeID> itemType = ProjectMapItemTypeOf (databaseInfo.typeID);
	if (!itemType.HasValue ())
		return {};

	API_NavigatorItem pattern {};
	pattern.mapId = API_ProjectMap;
	pattern.itemType = *itemType;
	pattern.db.databaseUnId = databaseInfo.databaseUnId;

	GS::Array<API_NavigatorItem> items;
	if (ACAPI_Navigator_SearchNavigatorItem (&pattern, &items) != NoError)
		return {};
	for (const API_NavigatorItem& item : items) {
		if (item.itemType == *itemType)
			return item.guid;
	}
	return {};
}

GSErrCode SwitchCurrentDatabaseToFloorPlan (API_WindowInfo& current, bool& switched)
{
	// Cleared first, so that every early return leaves a SwitchedDatabaseRestore on this flag with
	// nothing to undo.
	switched = false;
	current = {};
	if (GSErrCode err = ACAPI_Database_GetCurrentDatabase (&current); err != NoError)
		return err;
	// Already on the floor plan: success with switched still false, so nothing is switched back
	// later.
	if (current.typeID == APIWind_FloorPlanID)
		return NoError;
	API_DatabaseInfo floorPlan {};
	floorPlan.typeID = APIWind_FloorPlanID;
	if (GSErrCode err = ACAPI_Window_GetDatabaseInfo (&floorPlan); err != NoError)
		return err;
	if (GSErrCode err = ACAPI_Database_ChangeCurrentDatabase (&floorPlan); err != NoError)
		return err;
	// Set only after the switch succeeded; a refused one leaves the starting database current.
	switched = true;
	return NoError;
}

SwitchedDatabaseRestore::~SwitchedDatabaseRestore ()
{
	// Both members are references, so the guard can be made before the switch, but the caller's
	// two variables must outlive it.
	if (switched) {
		API_WindowInfo database = previous;
		ACAPI_Database_ChangeCurrentDatabase (&database);
	}
}
