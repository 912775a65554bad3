// Layouts and master layouts: layouts made on a master, their settings and custom field values,
// the Layout Book's custom fields, and the layout a master layout is drawn in the context of.
#include "Layouts/LayoutStore.hpp"
#include "Navigator/NavigatorTree.hpp"
#include "Core/FileValues.hpp"
#include "Core/FixedText.hpp"

#include "StandIn/Calls.hpp"

using namespace acstub::model;

namespace acstub::model {

// Null for anything that is not a layout, master layouts included, and also when the recorded
// master is missing or is no master layout. Such a layout is treated as having no master.
API_Guid MasterLayoutOf (const ProjectState& project, const API_DatabaseInfo& database)
{
	if (database.typeID != APIWind_LayoutID)
		return APINULLGuid;
	const API_DatabaseInfo* master = FindDatabase (project, database.masterLayoutUnId.elemSetId);
	return master != nullptr && master->typeID == APIWind_MasterLayoutID ? master->databaseUnId.elemSetId : APINULLGuid;
}

// Callers run this before they change anything, as KeepLayoutSettings stores the fields unchecked.
// A null table and an empty one both pass, since neither names a field.
bool NamesSchemeFieldsOnly (const ProjectState& project, const GS::HashTable<API_Guid, GS::UniString>* customData)
{
	if (customData == nullptr)
		return true;
	for (const auto& [field, value] : *customData)
		if (!project.layoutCustomScheme.Contains (field))
			return false;
	return true;
}

// Merges info into what is stored, starting from the present settings, so whatever is not assigned
// below keeps its value. Callers must have checked the custom fields and hold the session lock.
void KeepLayoutSettings (ProjectState& project, const API_DatabaseInfo& database, const API_LayoutInfo& info)
{
	const API_Guid guid = database.databaseUnId.elemSetId;
	StoredLayoutSettings kept = LayoutSettingsOf (project, guid);
	API_LayoutInfo& settings = kept.info;
	// The size is taken for a master layout or a layout without one. For a layout on a master, the
	// size in info is passed over without an error: asking for a sizeHor of 500 leaves the stored
	// one.
	if (database.typeID == APIWind_MasterLayoutID || IsNullGuid (MasterLayoutOf (project, database))) {
		settings.sizeHor = info.sizeHor;
		settings.sizeVer = info.sizeVer;
	}
	settings.leftMargin = info.leftMargin;
	settings.topMargin = info.topMargin;
	settings.rightMargin = info.rightMargin;
	settings.bottomMargin = info.bottomMargin;
	std::copy (std::begin (info.customLayoutNumber), std::end (info.customLayoutNumber), std::begin (settings.customLayoutNumber));
	// The whole array is copied, so a number that fills it would have no terminator. This cuts it
	// to at most API_UniLongNameLen - 1 units, and the text built from it below relies on that
	// end.
	settings.customLayoutNumber[API_UniLongNameLen - 1] = '\0';
	settings.customLayoutNumbering = info.customLayoutNumbering;
	settings.doNotIncludeInNumbering = info.doNotIncludeInNumbering;
	// A master layout is what shows below; the flag is a layout's alone.
	if (database.typeID == APIWind_LayoutID)
		settings.showMasterBelow = info.showMasterBelow;
	// The table behind info belongs to the caller, so the stored record must not point at it. The
	// values are kept in kept.customData instead.
	settings.customData = nullptr;
	// A null table leaves the stored values alone, while a given one replaces them as a whole.
	// With A=1 and B=2 stored, a table of just A=3 leaves A=3 and drops B; an empty table drops
	// both.
	if (info.customData != nullptr) {
		kept.customData.clear ();
		for (const auto& [field, value] : *info.customData)
			kept.customData.emplace_back (field, value);
	}
	// With custom numbering the layout's ID is its own number; the book's automatic numbering is
	// not kept, so without it the ID stays as it was.
	if (database.typeID == APIWind_LayoutID && settings.customLayoutNumbering) {
		// The ID is held twice, in the database record and in each Layout Book item that shows it,
		// so both are written to keep them in step.
		GS::UniString ref (settings.customLayoutNumber, CC_Default);
		if (API_DatabaseInfo* record = project.databases.Find (guid))
			CopyToFixedText (record->ref, ref);
		for (API_NavigatorItem* item : NavigatorItemsOfDatabase (project, guid, API_LayoutMap))
			CopyToFixedChars (item->uiId, ref);
	}
	// Has to stay last: settings refers into kept, which is emptied by the move.
	project.layoutSettings[guid] = std::move (kept);
}

}

namespace {

// Text of an id for the call log; a null id is logged as "current".
std::string UnIdKey (const API_DatabaseUnId* unId)
{
	return unId != nullptr ? GuidText (unId->elemSetId) : "current";
}

// The layout or master layout of the id (null: the current database); null when it is neither.
const API_DatabaseInfo* FindLayoutDatabase (const Session& session, const API_DatabaseUnId* unId)
{
	const API_DatabaseInfo* database = unId != nullptr ? FindDatabase (session.project, unId->elemSetId) : &CurrentDatabase (session);
	return database != nullptr && IsLayoutOrMasterLayout (*database) ? database : nullptr;
}

// The Layout Book's root or one of its subsets: where a layout can be made.
bool TakesLayouts (const API_NavigatorItem* item)
{
	// A null item gives false, so a parent guid that the navigator does not know is refused the
	// same way as one of the wrong type.
	return item != nullptr && item->mapId == API_LayoutMap && (item->itemType == API_BookNavItem || item->itemType == API_SubSetNavItem);
}

}

// Checks everything first, then adds the database, its navigator item and its settings. Checks
// that fail return before AddDatabase, so a refused call leaves no half-made layout.
GSErrCode ACAPI_Navigator_CreateLayout (const API_LayoutInfo* layoutInfo, const API_DatabaseUnId* masterLayoutUnId, const API_Guid* parentGuid)
{
	// A fault "without effect" answers success with no layout made, which no id list tells apart.
	bool takesEffect = true;
	// Built before the null check so that bad calls are logged as well. A layout "Plan" with both
	// ids null gives "Plan on current under the book".
	const std::string key = (layoutInfo != nullptr ? Units (layoutInfo->layoutName, API_UniLongNameLen) : std::string ()) + " on " +
							UnIdKey (masterLayoutUnId) + " under " + (parentGuid != nullptr ? GuidText (*parentGuid) : "the book");
	if (GSErrCode err = acstub::Call ("ACAPI_Navigator_CreateLayout", key, takesEffect))
		return err;
	if (layoutInfo == nullptr)
		return APIERR_BADPARS;
	// Placed after the null check, so a call without layoutInfo still fails when the fault is set.
	if (!takesEffect)
		return NoError;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!session.projectOpen)
		return APIERR_NOPLAN;
	ProjectState& project = session.project;
	const GS::UniString name (Units (layoutInfo->layoutName, API_UniLongNameLen).c_str ());
	// A null pointer and a null guid mean the same: the layout gets no master and takes its size
	// from layoutInfo.
	const API_Guid master = masterLayoutUnId != nullptr ? masterLayoutUnId->elemSetId : APINULLGuid;
	if (name.IsEmpty () || !NamesSchemeFieldsOnly (project, layoutInfo->customData))
		return APIERR_BADPARS;
	if (!IsNullGuid (master)) {
		const API_DatabaseInfo* masterDatabase = FindDatabase (project, master);
		if (masterDatabase == nullptr || masterDatabase->typeID != APIWind_MasterLayoutID)
			return APIERR_BADPARS;
	}
	const API_NavigatorItem* root = NavigatorRoot (project, API_LayoutMap);
	// A null pointer or null guid for the parent stands for the root of the Layout Book.
	const API_Guid parent = parentGuid != nullptr && !IsNullGuid (*parentGuid) ? *parentGuid : (root != nullptr ? root->guid : APINULLGuid);
	if (!TakesLayouts (project.navigator.Find (parent)))
		return APIERR_BADPARS;
	const API_DatabaseInfo made = acstub::AddDatabase (APIWind_LayoutID, name);
	// AddDatabase gave back a separate value, so the project's own record is fetched to set the
	// master on it. That must precede KeepLayoutSettings, which reads the master to decide whether
	// the size counts.
	API_DatabaseInfo* database = project.databases.Find (made.databaseUnId.elemSetId);
	database->masterLayoutUnId.elemSetId = master;
	// The new layout goes in front: a subset with A and B then reads new, A, B. The item must
	// exist before KeepLayoutSettings, or a custom number would not reach its uiId.
	InsertNavigatorItem (project, acstub::MakeNavigatorItem (API_LayoutMap, API_LayoutNavItem, name, made.databaseUnId.elemSetId), parent,
						 NavigatorPlace::AtStart ());
	KeepLayoutSettings (project, *database, *layoutInfo);
	return NoError;
}

// A null databaseUnId means the current database. On success the struct is overwritten whole, and
// a customData table that comes back belongs to the caller, who has to delete it.
GSErrCode ACAPI_Navigator_GetLayoutSets (API_LayoutInfo* layoutInfo, const API_DatabaseUnId* databaseUnId, void* /*reserved*/)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Navigator_GetLayoutSets", UnIdKey (databaseUnId)))
		return err;
	if (layoutInfo == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const API_DatabaseInfo* database = FindLayoutDatabase (session, databaseUnId);
	if (database == nullptr)
		return APIERR_BADDATABASE;
	const StoredLayoutSettings settings = LayoutSettingsOf (session.project, database->databaseUnId.elemSetId);
	*layoutInfo = settings.info;
	layoutInfo->customData = nullptr;
	// With no stored values customData stays null, so callers must test it before use.
	if (!settings.customData.empty ()) {
		// The smart pointer frees the table should adding a value throw; release hands it over
		// once it is complete.
		auto table = std::make_unique<GS::HashTable<API_Guid, GS::UniString>> ();
		for (const auto& [field, value] : settings.customData)
			table->Add (field, value);
		layoutInfo->customData = table.release ();
	}
	return NoError;
}

// Success does not prove a change: an injected fault without effect, or an item marked
// ignoresChanges, also answers NoError. Reading the settings back shows what was kept.
GSErrCode ACAPI_Navigator_ChangeLayoutSets (const API_LayoutInfo* layoutInfo, const API_DatabaseUnId* databaseUnId)
{
	bool takesEffect = true;
	if (GSErrCode err = acstub::Call ("ACAPI_Navigator_ChangeLayoutSets", UnIdKey (databaseUnId), takesEffect))
		return err;
	if (layoutInfo == nullptr)
		return APIERR_BADPARS;
	if (!takesEffect)
		return NoError;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const API_DatabaseInfo* database = FindLayoutDatabase (session, databaseUnId);
	if (database == nullptr)
		return APIERR_BADDATABASE;
	// Judged before the ignoresChanges test, so unknown custom fields are an error even for a
	// layout that would drop the change.
	if (!NamesSchemeFieldsOnly (session.project, layoutInfo->customData))
		return APIERR_BADPARS;
	// Archicad accepts some changes of a layout without applying them, as it does of its item.
	for (const API_NavigatorItem* item : NavigatorItemsOfDatabase (session.project, database->databaseUnId.elemSetId, API_LayoutMap))
		if (NavigatorQuirksOf (session.project, item->guid).ignoresChanges)
			return NoError;
	KeepLayoutSettings (session.project, *database, *layoutInfo);
	return NoError;
}

GSErrCode ACAPI_Navigator_GetLayoutBook (API_LayoutBook* layoutBook)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Navigator_GetLayoutBook"))
		return err;
	if (layoutBook == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!session.projectOpen)
		return APIERR_NOPLAN;
	// Cleared first so that entries the caller left in the table do not mix with the project's.
	// The guids filled in are the ones customData may use as field keys.
	layoutBook->customScheme.Clear ();
	for (const LayoutCustomField& field : session.project.layoutCustomScheme)
		layoutBook->customScheme.Add (field.guid, field.name);
	return NoError;
}

// Here a null id is an error and does not mean the current database, because the current database
// is the master layout and the argument names the layout.
GSErrCode ACAPI_Navigator_SetMasterLayoutOnLayout (const API_DatabaseUnId* layoutUnId)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Navigator_SetMasterLayoutOnLayout", UnIdKey (layoutUnId)))
		return err;
	if (layoutUnId == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const API_DatabaseInfo& current = CurrentDatabase (session);
	const API_DatabaseInfo* layout = FindDatabase (session.project, layoutUnId->elemSetId);
	if (current.typeID != APIWind_MasterLayoutID || layout == nullptr || layout->typeID != APIWind_LayoutID)
		return APIERR_BADDATABASE;
	// Keyed by the master layout, so each has one context layout and a later call replaces the
	// earlier choice.
	session.project.masterLayoutContexts[current.databaseUnId.elemSetId] = layout->databaseUnId.elemSetId;
	return NoError;
}
