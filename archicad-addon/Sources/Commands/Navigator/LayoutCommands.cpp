// CreateLayout, GetLayoutSettings, SetLayoutSettings and GetLayoutCustomScheme: layouts made on
// master layouts (found by name or made on demand) and placed among their siblings, their settings
// and master layouts, and the Layout Info custom fields of the Layout Book.
#include "Commands/Navigator/NavigatorCommands.hpp"
#include "Commands/Navigator/DocumentItems.hpp"

#include "Converters/CharFields.hpp"
#include "Framework/Databases.hpp"

#include "ACAPI/APILayouts.hpp"
#include "GSRoot/HashSet.hpp"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// Frees the custom data table that ACAPI_Navigator_GetLayoutSets attached to a record, on every
// way out of the scope that had the record filled.
class LayoutCustomDataOwner {
public:
	// The owner keeps a reference, so the record has to outlive it. Callers declare the record
	// first and the owner right after it, and the reverse order of destruction then frees the
	// table while the record still exists.
	explicit LayoutCustomDataOwner (API_LayoutInfo& info) : info (info) {}
	~LayoutCustomDataOwner () { Release (); }

	// Can run more than once on the same record: the pointer is cleared after the delete, and
	// deleting a null pointer does nothing. SetOneLayoutSettings relies on this, calling it by
	// hand before the destructor calls it again.
	void Release ()
	{
		delete info.customData;
		info.customData = nullptr;
	}

	// A copy would refer to the same record without adding anything, so one record keeps one
	// owner.
	LayoutCustomDataOwner (const LayoutCustomDataOwner&) = delete;
	LayoutCustomDataOwner& operator= (const LayoutCustomDataOwner&) = delete;

private:
	API_LayoutInfo& info;
};

// Failures of the create and get commands take this form, while the set command answers with
// CreateFailedExecutionResult. The object stands in the result list in place of the entry's normal
// answer.
GS::ObjectState LayoutError (GSErrCode code, const char* message)
{
	return CreateErrorResponse (code, message);
}

// Taking the array by reference keeps its length in the type, so sizeof gives the size of the
// whole field and not that of a pointer. strnlen stops there when the field is full and has no
// terminator; the std::string then supplies one for c_str. A field holding "A1" gives a length of
// 2.
GS::UniString LayoutNumberText (const char (&number)[API_UniLongNameLen])
{
	return GS::UniString (std::string (number, strnlen (number, sizeof (number))).c_str (), CC_Default);
}

// Only the type and the id are filled and the rest stays zero. A caller that needs the name or the
// master layout has to pass the record through ACAPI_Window_GetDatabaseInfo first.
API_WindowInfo LayoutDatabaseRecord (API_WindowTypeID type, const API_DatabaseUnId& unId)
{
	API_WindowInfo record {};
	record.typeID = type;
	record.databaseUnId = unId;
	return record;
}

// The Layout Book item of the given type that shows the database; none when the search fails or
// finds none.
GS::Optional<API_NavigatorItem> FindLayoutBookItem (API_NavigatorItemTypeID type, const API_DatabaseUnId& unId)
{
	// The search record starts zeroed, so map, item type and database id are the only criteria
	// set.
	API_NavigatorItem search {};
	search.mapId = API_LayoutMap;
	search.itemType = type;
	search.db.databaseUnId = unId;
	GS::Array<API_NavigatorItem> found;
	if (ACAPI_Navigator_SearchNavigatorItem (&search, &found) != NoError)
		return GS::NoValue;
	// The type is checked again on the results, so an item of another type that shows the same
	// database is passed over.
	for (const API_NavigatorItem& item : found)
		if (item.itemType == type)
			return item;
	return GS::NoValue;
}

GS::Optional<API_NavigatorItem> FindMasterLayoutNavigatorItem (const API_DatabaseUnId& unId)
{
	return FindLayoutBookItem (API_MasterLayoutNavItem, unId);
}

// A failed search also answers false here, so callers treat a database whose item cannot be looked
// up as not being a master layout.
bool IsMasterLayoutDatabase (const API_DatabaseUnId& unId)
{
	return FindMasterLayoutNavigatorItem (unId).HasValue ();
}

// The first master layout, in Archicad's order, whose whole name is the given one.
GS::Optional<API_WindowInfo> FindMasterLayoutDatabaseByName (const GS::UniString& name)
{
	GS::Array<API_DatabaseUnId> masters;
	if (ACAPI_Database_GetMasterLayoutDatabases (nullptr, &masters) != NoError)
		return GS::NoValue;
	for (const API_DatabaseUnId& unId : masters) {
		API_WindowInfo record = LayoutDatabaseRecord (APIWind_MasterLayoutID, unId);
		// A master whose record cannot be read is skipped and the search goes on. On a match the
		// filled record is returned, with its name and id ready for use.
		if (ACAPI_Window_GetDatabaseInfo (&record) == NoError && FixedFieldText (record.name) == name)
			return record;
	}
	return GS::NoValue;
}

// The ids of all layouts in Archicad's order, or the listing's error.
GSErrCode GetLayoutDatabaseGuids (GS::Array<API_Guid>& guids)
{
	GS::Array<API_DatabaseUnId> layouts;
	if (GSErrCode err = ACAPI_Database_GetLayoutDatabases (nullptr, &layouts); err != NoError)
		return err;
	// Ids are appended in the order of the listing, so the caller passes an empty array. On an
	// error the array is left as it came.
	for (const API_DatabaseUnId& unId : layouts)
		guids.Push (DatabaseIdResolver::Instance ().GetIdOfDatabase (LayoutDatabaseRecord (APIWind_LayoutID, unId)));
	return NoError;
}

// The Layout Book's custom fields, guid text to name, with Archicad's code when the book cannot be
// read: a scheme read as empty would drop the names of the fields, or the values given by name.
struct LayoutScheme {
	// NoError with an empty table means that the book was read and has no custom fields; any other
	// code means that the table says nothing about the book.
	GSErrCode                                   error = NoError;
	// Keys are the text that APIGuidToString makes. A lookup has to build its key with the same
	// function, as LayoutCustomDataObjectState does.
	GS::HashTable<GS::UniString, GS::UniString> nameOfGuid;
};

constexpr const char* LayoutSchemeFailure = "Failed to read the custom scheme of the Layout Book.";

LayoutScheme GetLayoutSchemeByGuidString ()
{
	LayoutScheme scheme;
	API_LayoutBook book {};
	// The condition stores the code in the result and then tests it, so a failed read returns with
	// the error set and the table empty.
	if (scheme.error = ACAPI_Navigator_GetLayoutBook (&book); scheme.error != NoError)
		return scheme;
	for (const auto& [field, name] : book.customScheme)
		scheme.nameOfGuid.Put (APIGuidToString (field), name);
	return scheme;
}

// ---- CreateLayout -------------------------------------------------------------------------------

struct LayoutPaper {
	// The flag to test before using the sizes: with a paperWidth of 420 and no paperHeight, width
	// holds 420 while given is false.
	bool   given = false;
	double width = 0.0;
	double height = 0.0;
};

// Both sizes given as numbers greater than 0, or none at all.
LayoutPaper ReadLayoutPaper (const GS::ObjectState& entry)
{
	LayoutPaper paper;
	// The tests run from left to right and stop at the first that fails. A width of 297 with a
	// height of 0 fails the last one, so the pair counts as not given and no error is raised.
	paper.given = entry.Get ("paperWidth", paper.width) && entry.Get ("paperHeight", paper.height) && paper.width > 0.0 && paper.height > 0.0;
	return paper;
}

// The master layout of the entry: by its item, found by its whole name, or made of that name.
GS::Optional<GS::ObjectState> ResolveLayoutMaster (const GS::ObjectState& entry, const LayoutPaper& paper, API_WindowInfo& master)
{
	// The item id wins over the name when both are present, and a bad id is an error; there is no
	// falling back to the name.
	if (const GS::ObjectState* itemId = entry.GetObject ("masterNavigatorItemId")) {
		const API_Guid guid = GetGuidFromObjectState (*itemId);
		API_NavigatorItem item {};
		if (GSErrCode err = ACAPI_Navigator_GetNavigatorItem (&guid, &item); err != NoError)
			return LayoutError (err, "Failed to get master layout from masterNavigatorItemId.");
		master = item.db;
		return GS::NoValue;
	}
	GS::UniString name;
	entry.Get ("masterLayoutName", name);
	// An absent name never picks a master layout that happens to have none.
	if (name.IsEmpty ())
		return LayoutError (APIERR_BADPARS, "Either masterLayoutName or masterNavigatorItemId must be provided.");
	// An existing master is used as it is. The paper size is not written to it, though
	// NewLayoutSettings still applies that size to the new layout.
	if (GS::Optional<API_WindowInfo> found = FindMasterLayoutDatabaseByName (name); found.HasValue ()) {
		master = *found;
		return GS::NoValue;
	}
	// From here the master has to be made. The record is cleared so that it carries just the type
	// and the name into ACAPI_Database_NewDatabase, and the id used below is the one that call
	// puts into it.
	master = {};
	master.typeID = APIWind_MasterLayoutID;
	SetUCharProperty (entry, "masterLayoutName", master.name);
	if (GSErrCode err = ACAPI_Database_NewDatabase (&master); err != NoError)
		return LayoutError (err, "Failed to create master layout.");
	if (paper.given) {
		// The settings are read first and written back with two fields changed, so the margins and
		// other settings of the new master keep their values. Writing a zeroed record would reset
		// them.
		API_LayoutInfo settings {};
		// Must stay in scope until ACAPI_Navigator_ChangeLayoutSets has returned, because the
		// record still points to the table while it is written.
		LayoutCustomDataOwner owner (settings);
		GSErrCode err = ACAPI_Navigator_GetLayoutSets (&settings, &master.databaseUnId);
		if (err == NoError) {
			settings.sizeHor = paper.width;
			settings.sizeVer = paper.height;
			err = ACAPI_Navigator_ChangeLayoutSets (&settings, &master.databaseUnId);
		}
		if (err != NoError)
			return LayoutError (err, "The master layout was created, but its paper size could not be set; no layout was created.");
	}
	// Reached only when a master was made; the two paths that use an existing one have returned
	// above.
	ACAPI_Database_RedrawCurrentDatabase ();
	return GS::NoValue;
}

// The new layout's settings: its name, what it takes over from its master, then the parameters.
API_LayoutInfo NewLayoutSettings (const GS::ObjectState& entry, const API_WindowInfo& master, const LayoutPaper& paper)
{
	API_LayoutInfo settings {};
	SetUCharProperty (entry, "layoutName", settings.layoutName);
	// The master is read into a record of its own and its fields are copied one by one. Copying
	// the whole record would also copy the customData pointer, which the owner frees at the end of
	// this function, and the returned settings would point to freed memory.
	API_LayoutInfo inherited {};
	LayoutCustomDataOwner owner (inherited);
	// A failed read is not an error here: the sizes and margins then stay 0 unless the parameters
	// or the paper supply them.
	if (ACAPI_Navigator_GetLayoutSets (&inherited, &master.databaseUnId) == NoError) {
		settings.sizeHor = inherited.sizeHor;
		settings.sizeVer = inherited.sizeVer;
		settings.leftMargin = inherited.leftMargin;
		settings.topMargin = inherited.topMargin;
		settings.rightMargin = inherited.rightMargin;
		settings.bottomMargin = inherited.bottomMargin;
		settings.showMasterBelow = inherited.showMasterBelow;
	}
	// Each Get writes its field only when the key is present, so a missing parameter leaves the
	// value taken from the master.
	if (const GS::ObjectState* parameters = entry.GetObject ("layoutParameters")) {
		parameters->Get ("horizontalSize", settings.sizeHor);
		parameters->Get ("verticalSize", settings.sizeVer);
		parameters->Get ("leftMargin", settings.leftMargin);
		parameters->Get ("topMargin", settings.topMargin);
		parameters->Get ("rightMargin", settings.rightMargin);
		parameters->Get ("bottomMargin", settings.bottomMargin);
		SetCharProperty (*parameters, "customLayoutNumber", settings.customLayoutNumber);
		parameters->Get ("customLayoutNumbering", settings.customLayoutNumbering);
		parameters->Get ("doNotIncludeInNumbering", settings.doNotIncludeInNumbering);
		parameters->Get ("displayMasterLayoutBelow", settings.showMasterBelow);
	}
	// The paper comes last and so wins over both other sources. With a master of 420 by 297 and a
	// horizontalSize of 500, the layout is 500 by 297; if a paper of 841 by 594 is given as well,
	// it is 841 by 594.
	if (paper.given) {
		settings.sizeHor = paper.width;
		settings.sizeVer = paper.height;
	}
	return settings;
}

// The new layout: the first id that was not there before, else a layout of the stored name that
// was not there before either, so that an older layout is never answered as the new one.
GS::Optional<API_Guid> IdentifyNewLayout (const GS::Array<API_Guid>& before, const API_LayoutInfo& settings)
{
	// A set of the earlier ids makes each test below a hash lookup instead of a walk through the
	// whole list.
	GS::HashSet<API_Guid> existing;
	for (const API_Guid& guid : before)
		existing.Add (guid);
	GS::Array<API_Guid> after;
	// The result is not tested: if the listing fails, the array stays empty, the loop finds
	// nothing and the search by name below takes over.
	GetLayoutDatabaseGuids (after);
	for (const API_Guid& guid : after)
		if (!existing.Contains (guid))
			return guid;
	// The second attempt lists the databases again and takes each id from a record that
	// ACAPI_Window_GetDatabaseInfo has filled, not from one that holds just type and id.
	GS::Array<API_DatabaseUnId> layouts;
	if (ACAPI_Database_GetLayoutDatabases (nullptr, &layouts) != NoError)
		return GS::NoValue;
	// The name is read back from the fixed field of the settings and not from the request, so it
	// is compared in the form that was handed to Archicad.
	const GS::UniString name = FixedFieldText (settings.layoutName);
	for (const API_DatabaseUnId& unId : layouts) {
		API_WindowInfo record = LayoutDatabaseRecord (APIWind_LayoutID, unId);
		if (ACAPI_Window_GetDatabaseInfo (&record) != NoError || FixedFieldText (record.name) != name)
			continue;
		const API_Guid guid = DatabaseIdResolver::Instance ().GetIdOfDatabase (record);
		if (!existing.Contains (guid))
			return guid;
	}
	return GS::NoValue;
}

// The sibling that the new layout goes after: the given one, or for "last" the parent's last child
// that is neither the layout itself nor the masters folder; none puts it first.
GS::Optional<API_Guid> PreviousSiblingOfNewLayout (const API_Guid& layoutItem, const API_Guid& parent, const GS::ObjectState* previous,
													const GS::UniString& position)
{
	// The given sibling is passed on unchecked; whether it fits under the parent is left to the
	// call that moves the item.
	if (previous != nullptr)
		return GetGuidFromObjectState (*previous);
	// Any other position text, "first" included, gives no sibling and so leads to the first place.
	if (position != "last")
		return GS::NoValue;
	API_NavigatorItem parentItem {};
	GS::Array<API_NavigatorItem> children;
	if (ACAPI_Navigator_GetNavigatorItem (&parent, &parentItem) != NoError)
		return GS::NoValue;
	parentItem.mapId = API_LayoutMap;
	if (ACAPI_Navigator_GetNavigatorChildrenItems (&parentItem, &children) != NoError)
		return GS::NoValue;
	// Counts down from the size to 1 and reads at i - 1, because an unsigned index counted down to
	// 0 would wrap round. With the children masters folder, A and the new layout, i = 3 is the
	// layout itself and is skipped, and i = 2 answers A.
	for (UIndex i = children.GetSize (); i > 0; --i) {
		const API_NavigatorItem& child = children[i - 1];
		if (child.guid != layoutItem && child.itemType != API_MasterFolderNavItem)
			return child.guid;
	}
	return GS::NoValue;
}

// Runs after the layout exists, so a failure here leaves it in the project. The message is filled
// on each failing path and stays untouched on success.
GSErrCode PlaceNewLayout (const API_Guid& layoutId, const API_Guid& parentGuid, const GS::ObjectState* previous, const GS::UniString& position,
						  GS::UniString& message)
{
	const API_WindowInfo layout = DatabaseIdResolver::Instance ().GetDatabaseWithId (layoutId);
	// Moving works on navigator items, not databases, so the database id is first turned into the
	// layout's item in the Layout Book.
	const GS::Optional<API_NavigatorItem> item = FindLayoutBookItem (API_LayoutNavItem, layout.databaseUnId);
	if (!item.HasValue ()) {
		message = "Layout created but could not resolve its navigator item to position it.";
		return APIERR_GENERAL;
	}
	API_Guid parent = parentGuid;
	// With no parent given, the root of the Layout Book serves as the parent, since the move needs
	// an actual parent item.
	if (IsNullGuid (parent)) {
		API_NavigatorSet book {};
		book.mapId = API_LayoutMap;
		Int32 index = 0;
		if (ACAPI_Navigator_GetNavigatorSet (&book, &index) != NoError) {
			message = "Layout created but could not resolve the Layout Book root to position it.";
			return APIERR_GENERAL;
		}
		parent = book.rootGuid;
	}
	const GS::Optional<API_Guid> after = PreviousSiblingOfNewLayout (item->guid, parent, previous, position);
	// The move takes pointers to GS::Guid, so the three ids are converted into locals that live
	// until the call has returned. afterItem is a null guid when there is no sibling, but then a
	// null pointer is passed in its place.
	const GS::Guid itemGuid = APIGuid2GSGuid (item->guid);
	const GS::Guid parentItem = APIGuid2GSGuid (parent);
	const GS::Guid afterItem = after.HasValue () ? APIGuid2GSGuid (*after) : GS::Guid ();
	// A step Archicad did not run answers its refusal: the layout then stays where it was made.
	const GSErrCode err = CallUndoableStep ("CreateLayoutCommand", [&] {
		return ACAPI_Navigator_SetNavigatorItemPosition (&itemGuid, &parentItem, after.HasValue () ? &afterItem : nullptr);
	});
	if (err != NoError)
		message = "Layout created at Archicad's default position but could not be moved to the requested position.";
	return err;
}

// The order matters: the master has to exist before its settings can be inherited, and the old
// layouts must be listed before the new one is made. An error returned here becomes this entry's
// answer, and the remaining entries are still worked on.
GS::ObjectState CreateOneLayout (const GS::ObjectState& entry)
{
	const LayoutPaper paper = ReadLayoutPaper (entry);
	API_WindowInfo master {};
	if (GS::Optional<GS::ObjectState> error = ResolveLayoutMaster (entry, paper, master); error.HasValue ())
		return *error;
	const API_LayoutInfo settings = NewLayoutSettings (entry, master, paper);

	const API_Guid parent = GetGuidFromArrayItem ("parentNavigatorItemId", entry);
	const GS::ObjectState* previous = entry.GetObject ("previousNavigatorItemId");
	GS::UniString position;
	entry.Get ("position", position);
	// An empty position counts as not given, so it may stand beside previousNavigatorItemId.
	if (previous != nullptr && !position.IsEmpty ())
		return LayoutError (APIERR_BADPARS, "previousNavigatorItemId and position cannot be given together.");

	// Without the list of the layouts that were there, the new one could not be told apart.
	GS::Array<API_Guid> before;
	if (GSErrCode err = GetLayoutDatabaseGuids (before); err != NoError)
		return LayoutError (err, "Failed to list the existing layouts; no layout was created.");
	// A null parent guid is turned into a null pointer, which leaves the choice of the parent to
	// Archicad.
	if (GSErrCode err = ACAPI_Navigator_CreateLayout (&settings, &master.databaseUnId, IsNullGuid (parent) ? nullptr : &parent); err != NoError)
		return LayoutError (err, "Failed to create layout.");
	const GS::Optional<API_Guid> layout = IdentifyNewLayout (before, settings);
	if (!layout.HasValue ())
		return LayoutError (APIERR_GENERAL, "Layout created but could not resolve its database id.");

	// Without a sibling or a position the layout stays where ACAPI_Navigator_CreateLayout put it;
	// a parent alone does not cause a move.
	if (previous != nullptr || !position.IsEmpty ()) {
		GS::UniString message;
		if (GSErrCode err = PlaceNewLayout (*layout, parent, previous, position, message); err != NoError)
			return CreateErrorResponse (err, message);
	}
	return CreateIdObjectState ("databaseId", *layout);
}

// ---- GetLayoutSettings --------------------------------------------------------------------------

GS::ObjectState LayoutCustomDataObjectState (const API_Guid& field, const GS::UniString& value,
											 const GS::HashTable<GS::UniString, GS::UniString>& scheme)
{
	const GS::UniString key = APIGuidToString (field);
	GS::ObjectState data;
	data.Add ("customSchemeKey", key);
	data.Add ("customSchemeValue", value);
	// The name is left out when the scheme has no such field or an empty name for it; the key and
	// the value are given in either case.
	if (const GS::UniString* name = scheme.GetPtr (key); name != nullptr && !name->IsEmpty ())
		data.Add ("customSchemeName", *name);
	return data;
}

// The master layout of a layout: its id, its Layout Book item and its name, as far as they are found.
void AddLayoutMasterFields (const API_WindowInfo& database, GS::ObjectState& settings)
{
	// Works on a copy, because ACAPI_Window_GetDatabaseInfo fills the record it is given and the
	// caller's one is const.
	API_WindowInfo layout = database;
	// A database that is not a layout, such as a master layout itself, or one without a master id,
	// simply gets none of the three fields.
	if (ACAPI_Window_GetDatabaseInfo (&layout) != NoError || layout.typeID != APIWind_LayoutID || IsNullGuid (layout.masterLayoutUnId.elemSetId))
		return;
	// Not const, since the same record is filled further down to get the name. The id and the item
	// need just the type and database id set here, so they are added even if that later read
	// fails.
	API_WindowInfo master = LayoutDatabaseRecord (APIWind_MasterLayoutID, layout.masterLayoutUnId);
	settings.Add ("masterLayoutDatabaseId", CreateGuidObjectState (DatabaseIdResolver::Instance ().GetIdOfDatabase (master)));
	if (const GS::Optional<API_NavigatorItem> item = FindMasterLayoutNavigatorItem (master.databaseUnId); item.HasValue ())
		settings.Add ("masterNavigatorItemId", CreateGuidObjectState (item->guid));
	if (ACAPI_Window_GetDatabaseInfo (&master) == NoError)
		settings.Add ("masterLayoutName", FixedFieldText (master.name));
}

GS::ObjectState LayoutSettingsOfItem (const GS::ObjectState& item, const LayoutScheme& scheme)
{
	API_WindowInfo database {};
	// navigatorItemId is looked at first, and databaseId is used only when it is absent.
	if (const GS::ObjectState* itemId = item.GetObject ("navigatorItemId")) {
		const API_Guid guid = GetGuidFromObjectState (*itemId);
		API_NavigatorItem navigatorItem {};
		if (GSErrCode err = ACAPI_Navigator_GetNavigatorItem (&guid, &navigatorItem); err != NoError)
			return LayoutError (err, "Failed to get navigator item from navigatorItemId.");
		database = navigatorItem.db;
	} else if (item.GetObject ("databaseId") != nullptr) {
		database = DatabaseIdResolver::Instance ().GetDatabaseWithId (GetGuidFromArrayItem ("databaseId", item));
	} else {
		return LayoutError (APIERR_BADPARS, "Missing databaseId or navigatorItemId.");
	}
	API_LayoutInfo info {};
	// Declared before the read, so the table is freed on the error returns below as well as at the
	// normal end.
	LayoutCustomDataOwner owner (info);
	if (GSErrCode err = ACAPI_Navigator_GetLayoutSets (&info, &database.databaseUnId); err != NoError)
		return LayoutError (err, "Failed to get layout settings.");

	GS::ObjectState settings;
	settings.Add ("layoutName", FixedFieldText (info.layoutName));
	settings.Add ("horizontalSize", info.sizeHor);
	settings.Add ("verticalSize", info.sizeVer);
	settings.Add ("leftMargin", info.leftMargin);
	settings.Add ("topMargin", info.topMargin);
	settings.Add ("rightMargin", info.rightMargin);
	settings.Add ("bottomMargin", info.bottomMargin);
	settings.Add ("customLayoutNumber", LayoutNumberText (info.customLayoutNumber));
	settings.Add ("customLayoutNumbering", info.customLayoutNumbering);
	settings.Add ("doNotIncludeInNumbering", info.doNotIncludeInNumbering);
	settings.Add ("displayMasterLayoutBelow", info.showMasterBelow);
	AddLayoutMasterFields (database, settings);
	// An unreadable scheme matters just for layouts that have custom data; the settings of the
	// others are still answered. The customData list is absent, not empty, when there is nothing
	// to show.
	if (info.customData != nullptr && !info.customData->IsEmpty ()) {
		if (scheme.error != NoError)
			return LayoutError (scheme.error, LayoutSchemeFailure);
		const auto addData = settings.AddList<GS::ObjectState> ("customData");
		for (const auto& [field, value] : *info.customData)
			addData (LayoutCustomDataObjectState (field, value, scheme.nameOfGuid));
	}
	return settings;
}

// ---- SetLayoutSettings --------------------------------------------------------------------------

struct LayoutTarget {
	API_WindowInfo database {};
	// Decides what may be changed: sizes are accepted only on master layouts, and a new master
	// only on layouts.
	bool           isMaster = false;
};

GS::Optional<GS::ObjectState> ResolveLayoutTarget (const GS::ObjectState& entry, LayoutTarget& target)
{
	if (const GS::ObjectState* itemId = entry.GetObject ("layoutNavigatorItemId")) {
		const API_Guid guid = GetGuidFromObjectState (*itemId);
		API_NavigatorItem item {};
		if (GSErrCode err = ACAPI_Navigator_GetNavigatorItem (&guid, &item); err != NoError)
			return CreateFailedExecutionResult (err, "Failed to get navigator item from layoutNavigatorItemId.");
		target.database = item.db;
		// The item already tells its type, so no search is needed here; a database id alone needs
		// the lookup done in the other branch.
		target.isMaster = item.itemType == API_MasterLayoutNavItem;
		return GS::NoValue;
	}
	if (entry.GetObject ("layoutDatabaseId") != nullptr) {
		target.database = DatabaseIdResolver::Instance ().GetDatabaseWithId (GetGuidFromArrayItem ("layoutDatabaseId", entry));
		target.isMaster = IsMasterLayoutDatabase (target.database.databaseUnId);
		return GS::NoValue;
	}
	return CreateFailedExecutionResult (APIERR_BADPARS, "Missing layoutDatabaseId or layoutNavigatorItemId.");
}

// The new master layout the entry names, by the first of its three fields that is present; no
// value (and no error) when none is.
GS::Optional<GS::ObjectState> ResolveNewLayoutMaster (const GS::ObjectState& entry, GS::Optional<API_DatabaseUnId>& master)
{
	if (const GS::ObjectState* itemId = entry.GetObject ("masterNavigatorItemId")) {
		const API_Guid guid = GetGuidFromObjectState (*itemId);
		API_NavigatorItem item {};
		if (GSErrCode err = ACAPI_Navigator_GetNavigatorItem (&guid, &item); err != NoError)
			return CreateFailedExecutionResult (err, "Failed to get navigator item from masterNavigatorItemId.");
		if (item.itemType != API_MasterLayoutNavItem)
			return CreateFailedExecutionResult (APIERR_BADID, "masterNavigatorItemId is not a master layout.");
		master = item.db.databaseUnId;
	} else if (entry.GetObject ("masterLayoutDatabaseId") != nullptr) {
		const API_WindowInfo database = DatabaseIdResolver::Instance ().GetDatabaseWithId (GetGuidFromArrayItem ("masterLayoutDatabaseId", entry));
		if (!IsMasterLayoutDatabase (database.databaseUnId))
			return CreateFailedExecutionResult (APIERR_BADID, "masterLayoutDatabaseId is not a master layout.");
		master = database.databaseUnId;
	} else if (GS::UniString name; entry.Get ("masterLayoutName", name)) {
		// Unlike creating a layout, changing its master never makes a missing one: an unknown name
		// is an error.
		const GS::Optional<API_WindowInfo> found = FindMasterLayoutDatabaseByName (name);
		if (!found.HasValue ())
			return CreateFailedExecutionResult (APIERR_BADID, "No master layout found with the given masterLayoutName.");
		master = found->databaseUnId;
	}
	return GS::NoValue;
}

GS::Optional<GS::ObjectState> ChangeLayoutMaster (const GS::ObjectState& entry, const LayoutTarget& target)
{
	GS::Optional<API_DatabaseUnId> master;
	// The named master is resolved before the kind of the target is looked at, so an entry that
	// names none passes for master layouts too.
	if (GS::Optional<GS::ObjectState> error = ResolveNewLayoutMaster (entry, master); error.HasValue ())
		return error;
	if (!master.HasValue ())
		return GS::NoValue;
	if (target.isMaster)
		return CreateFailedExecutionResult (APIERR_NOTSUPPORTED, "The master layout can only be changed on layouts, not on master layouts.");
	// The full record is read before one field of it is changed, because
	// ACAPI_Database_ModifyDatabase is handed the whole record, name included.
	API_WindowInfo record = target.database;
	if (GSErrCode err = ACAPI_Window_GetDatabaseInfo (&record); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to get the database of the layout.");
	record.masterLayoutUnId = *master;
	if (GSErrCode err = ACAPI_Database_ModifyDatabase (&record); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to change the master layout of the layout.");
	return GS::NoValue;
}

GS::Optional<GS::ObjectState> RenameLayout (const GS::ObjectState& entry, const LayoutTarget& target)
{
	GS::UniString name;
	if (!entry.Get ("layoutName", name))
		return GS::NoValue;
	API_WindowInfo record = target.database;
	if (GSErrCode err = ACAPI_Window_GetDatabaseInfo (&record); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to get the database of the layout.");
	// A name that is already in place ends the step without a write, so sending back settings that
	// were read does not modify the database.
	if (FixedFieldText (record.name) == name)
		return GS::NoValue;
	SetUCharProperty (entry, "layoutName", record.name);
	if (GSErrCode err = ACAPI_Database_ModifyDatabase (&record); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to change the name of the layout.");
	// The check starts again from the target's record, since the one used for writing already
	// holds the requested name and would prove nothing. If "Plan" was asked for and the fresh read
	// says anything else, the entry fails.
	API_WindowInfo renamed = target.database;
	if (ACAPI_Window_GetDatabaseInfo (&renamed) != NoError || FixedFieldText (renamed.name) != name)
		return CreateFailedExecutionResult (APIERR_GENERAL, "The name of the layout was not changed to the requested layoutName.");
	return GS::NoValue;
}

// Expects a record already filled by ACAPI_Navigator_GetLayoutSets: keys missing from the entry
// leave the current values, which are then written back unchanged.
void ApplyLayoutSettingsFields (const GS::ObjectState& entry, API_LayoutInfo& info)
{
	entry.Get ("horizontalSize", info.sizeHor);
	entry.Get ("verticalSize", info.sizeVer);
	entry.Get ("leftMargin", info.leftMargin);
	entry.Get ("topMargin", info.topMargin);
	entry.Get ("rightMargin", info.rightMargin);
	entry.Get ("bottomMargin", info.bottomMargin);
	SetCharProperty (entry, "customLayoutNumber", info.customLayoutNumber);
	entry.Get ("customLayoutNumbering", info.customLayoutNumbering);
	entry.Get ("doNotIncludeInNumbering", info.doNotIncludeInNumbering);
	// The key is showMasterBelow here, while CreateLayout and GetLayoutSettings call the same
	// field displayMasterLayoutBelow.
	entry.Get ("showMasterBelow", info.showMasterBelow);
}

// Exactly the values the list names, by key or by name, in a new table; items without a usable key
// (none given, a name the scheme lacks, a key that is no guid) or without a value are left out.
// Names are looked up only when an item is given by its name, and a Layout Book that cannot be read
// then fails the table: it would drop that value from the layout.
std::unique_ptr<GS::HashTable<API_Guid, GS::UniString>> LayoutCustomDataToWrite (const ObjectItems& items, GSErrCode& error)
{
	// The scheme turned round, name to guid text. It stays empty when no item needs it, and a
	// lookup by name then finds nothing.
	GS::HashTable<GS::UniString, GS::UniString> guidOfName;
	// An item counts as given by name only if it has no customSchemeKey, so a key wins when both
	// are present.
	const bool byName = std::any_of (items.begin (), items.end (), [] (const GS::ObjectState& item) {
		GS::UniString key;
		return !item.Get ("customSchemeKey", key) && item.Contains ("customSchemeName");
	});
	if (byName) {
		const LayoutScheme scheme = GetLayoutSchemeByGuidString ();
		// The caller tells failure by the null pointer and takes the reason from error. A table
		// without entries is still a valid result and is not null.
		if (error = scheme.error; error != NoError)
			return nullptr;
		for (const auto& [guidText, name] : scheme.nameOfGuid)
			guidOfName.Add (name, guidText);
	}
	auto table = std::make_unique<GS::HashTable<API_Guid, GS::UniString>> ();
	for (const GS::ObjectState& item : items) {
		GS::UniString key;
		if (!item.Get ("customSchemeKey", key)) {
			GS::UniString name;
			if (item.Get ("customSchemeName", name))
				if (const GS::UniString* guidText = guidOfName.GetPtr (name))
					key = *guidText;
		}
		GS::UniString value;
		// Only an absent value skips the item; an empty text that was given is stored as the
		// field's value.
		if (key.IsEmpty () || !item.Get ("customSchemeValue", value))
			continue;
		const GS::Guid field (key);
		if (field.IsNull ())
			continue;
		// Put replaces an earlier value, so when two items name the same field, one by key and one
		// by name perhaps, the later one counts.
		table->Put (GSGuid2APIGuid (field), value);
	}
	return table;
}

GS::ObjectState SetOneLayoutSettings (const GS::ObjectState& entry)
{
	LayoutTarget target;
	if (GS::Optional<GS::ObjectState> error = ResolveLayoutTarget (entry, target); error.HasValue ())
		return *error;
	// Serves only to learn whether a size was sent; the value read here is dropped, and
	// ApplyLayoutSettingsFields reads it again.
	double size = 0.0;
	if ((entry.Get ("horizontalSize", size) || entry.Get ("verticalSize", size)) && !target.isMaster)
		return CreateFailedExecutionResult (APIERR_NOTSUPPORTED, "Size can only be changed on master layouts.");
	// Worked out before anything of the layout changes.
	std::unique_ptr<GS::HashTable<API_Guid, GS::UniString>> customData;
	// Without a customData list the pointer stays null, and the table read from the layout is
	// later written back as it was.
	if (ObjectItems customItems; GetObjectItems (entry, "customData", customItems)) {
		GSErrCode err = NoError;
		if (customData = LayoutCustomDataToWrite (customItems, err); customData == nullptr)
			return CreateFailedExecutionResult (err, LayoutSchemeFailure);
	}
	if (GS::Optional<GS::ObjectState> error = ChangeLayoutMaster (entry, target); error.HasValue ())
		return *error;
	if (GS::Optional<GS::ObjectState> error = RenameLayout (entry, target); error.HasValue ())
		return *error;

	// Read only after the master change and the renaming, so that the record holds their results.
	// A record read earlier would still carry the old layoutName into the write below.
	API_LayoutInfo info {};
	LayoutCustomDataOwner owner (info);
	if (GSErrCode err = ACAPI_Navigator_GetLayoutSets (&info, &target.database.databaseUnId); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to read current layout settings.");
	ApplyLayoutSettingsFields (entry, info);
	if (customData != nullptr) {
		// The table that was read is freed before its pointer is overwritten, or it would leak.
		// release() then gives up the new table, leaving the owner as the only one to delete it,
		// also when the write fails.
		owner.Release ();
		info.customData = customData.release ();
	}
	if (GSErrCode err = ACAPI_Navigator_ChangeLayoutSets (&info, &target.database.databaseUnId); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to change layout settings.");
	// The write is done and the table is no longer needed, so it is freed before the read-back
	// fills a record of its own.
	owner.Release ();

	// Archicad may not take the flag over for every kind of layout: only a read-back tells.
	bool showMasterBelow = false;
	if (entry.Get ("showMasterBelow", showMasterBelow)) {
		API_LayoutInfo written {};
		LayoutCustomDataOwner writtenOwner (written);
		// Only a successful read that shows the other value is an error: true asked for and false
		// read back fails the entry, while a read-back that fails itself still counts as success.
		if (ACAPI_Navigator_GetLayoutSets (&written, &target.database.databaseUnId) == NoError && written.showMasterBelow != showMasterBelow)
			return CreateFailedExecutionResult (APIERR_NOTSUPPORTED, "showMasterBelow cannot be changed for this layout type via the API.");
	}
	return CreateSuccessfulExecutionResult ();
}

}

// ---- the commands -------------------------------------------------------------------------------

GS::ObjectState CreateLayoutCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems entries;
	GS::ObjectState error;
	if (!GetItems (parameters, "layoutsData", entries, error))
		return error;
	GS::Array<GS::ObjectState> databases;
	// One answer per entry, in the order of the request, so a caller can match a database id or an
	// error to its entry by position.
	for (const GS::ObjectState& entry : entries)
		databases.Push (CreateOneLayout (entry));
	return CreateDatabasesResponse (databases);
}

GS::ObjectState GetLayoutSettingsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems items;
	GS::ObjectState error;
	if (!GetItems (parameters, "layoutDatabaseIds", items, error))
		return error;
	// Read once for all items. A failure does not end the command here: the code travels inside
	// the scheme and is answered for items that have custom data.
	const LayoutScheme scheme = GetLayoutSchemeByGuidString ();
	GS::ObjectState response;
	const auto addSettings = response.AddList<GS::ObjectState> ("layoutSettings");
	for (const GS::ObjectState& item : items)
		addSettings (LayoutSettingsOfItem (item, scheme));
	return response;
}

GS::ObjectState SetLayoutSettingsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems entries;
	GS::ObjectState error;
	if (!GetItems (parameters, "layoutsData", entries, error))
		return error;
	GS::ObjectState response;
	const auto addResult = response.AddList<GS::ObjectState> ("executionResults");
	// Entries are handled one after another, so a later entry for the same layout works on what
	// the earlier one left.
	for (const GS::ObjectState& entry : entries)
		addResult (SetOneLayoutSettings (entry));
	return response;
}

GS::ObjectState GetLayoutCustomSchemeCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	// Reads the book directly instead of through the guid table, as it needs no lookup. Here a
	// failed read fails the whole command, because the scheme is all it answers.
	API_LayoutBook book {};
	if (const GSErrCode err = ACAPI_Navigator_GetLayoutBook (&book); err != NoError)
		return CreateErrorResponse (err, LayoutSchemeFailure);
	GS::ObjectState response;
	const auto addField = response.AddList<GS::ObjectState> ("customScheme");
	for (const auto& [field, name] : book.customScheme) {
		GS::ObjectState entry;
		// The key has the same text form that GetLayoutSettings gives, and SetLayoutSettings
		// accepts it as customSchemeKey.
		entry.Add ("customSchemeKey", APIGuidToString (field));
		entry.Add ("customSchemeName", name);
		addField (entry);
	}
	return response;
}
