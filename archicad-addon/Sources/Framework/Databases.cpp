// Database ids and running an action in each requested database.
#include "Framework/Databases.hpp"

#include "GSRoot/UniString.hpp"

namespace {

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

	GSErrCode Restore ()
	{
		restored = true;
		return ACAPI_Database_ChangeCurrentDatabase (&startDatabase);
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
	if (fixedIds.ContainsKey (databaseInfo.typeID))
		return fixedIds.GetValue (databaseInfo.typeID);
	return databaseInfo.databaseUnId.elemSetId;
}

API_WindowInfo DatabaseIdResolver::GetDatabaseWithId (const API_Guid& databaseId) const
{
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
										const std::function<void (GSErrCode, const GS::UniString&)>& onError)
{
	API_WindowInfo startDatabase {};
	if (const GSErrCode err = ACAPI_Database_GetCurrentDatabase (&startDatabase); err != NoError)
		return err;

	CurrentDatabaseRestorer restorer (startDatabase);
	for (const API_Guid& databaseId : databaseIds) {
		API_WindowInfo databaseInfo = DatabaseIdResolver::Instance ().GetDatabaseWithId (databaseId);
		if (const GSErrCode err = ACAPI_Window_GetDatabaseInfo (&databaseInfo, nullptr); err != NoError) {
			onError (err, "Failed to get database info");
			continue;
		}
		if (const GSErrCode err = ACAPI_Database_ChangeCurrentDatabase (&databaseInfo); err != NoError) {
			onError (err, "Failed to switch to database");
			continue;
		}
		if (const GSErrCode err = action (); err != NoError)
			onError (err, "Failed to execute command for this database.");
		else
			onSuccess ();
	}
	return restorer.Restore ();
}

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
	switched = false;
	current = {};
	if (GSErrCode err = ACAPI_Database_GetCurrentDatabase (&current); err != NoError)
		return err;
	if (current.typeID == APIWind_FloorPlanID)
		return NoError;
	API_DatabaseInfo floorPlan {};
	floorPlan.typeID = APIWind_FloorPlanID;
	if (GSErrCode err = ACAPI_Window_GetDatabaseInfo (&floorPlan); err != NoError)
		return err;
	if (GSErrCode err = ACAPI_Database_ChangeCurrentDatabase (&floorPlan); err != NoError)
		return err;
	switched = true;
	return NoError;
}

SwitchedDatabaseRestore::~SwitchedDatabaseRestore ()
{
	if (switched) {
		API_WindowInfo database = previous;
		ACAPI_Database_ChangeCurrentDatabase (&database);
	}
}
