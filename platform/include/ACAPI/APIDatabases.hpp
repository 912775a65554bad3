// Databases and windows (the floor plan, the 3D model, one database per section, detail,
// worksheet, layout ...), the current database, and the navigator's view maps.
#pragma once

#include "ACAPI/APIGuid.hpp"
#include "ACAPI/APIValueTypes.hpp"
#include "GSRoot/Array.hpp"
#include "GSRoot/UniString.hpp"

enum API_WindowTypeID : Int32 {
	APIWind_NoneID = 0,
	APIWind_FloorPlanID = 1,
	APIWind_SectionID = 2,
	APIWind_DetailID = 3,
	APIWind_3DModelID = 4,
	APIWind_LayoutID = 5,
	APIWind_DrawingID = 6,
	APIWind_MyTextID = 7,
	APIWind_MyDrawID = 8,
	APIWind_MasterLayoutID = 9,
	APIWind_ElevationID = 10,
	APIWind_InteriorElevationID = 11,
	APIWind_WorksheetID = 12,
	APIWind_ReportID = 13,
	APIWind_DocumentFrom3DID = 14,
	APIWind_ExternalViewID = 15,
	APIWind_Movie3DID = 16,
	APIWind_MovieRenderingID = 17,
	APIWind_RenderingID = 18,
	APIWind_ModelCompareID = 19,
	APIWind_InteractiveScheduleID = 4096
};

// The floor plan and the 3D model have no database guid of their own (elemSetId stays null).
struct API_DatabaseUnId {
	API_Guid elemSetId;

	friend bool operator== (const API_DatabaseUnId& a, const API_DatabaseUnId& b) { return a.elemSetId == b.elemSetId; }
};

struct API_DatabaseInfo {
	API_WindowTypeID typeID;
	Int32            index;
	API_DatabaseUnId databaseUnId;
	GS::uchar_t      name[API_UniLongNameLen];
	GS::uchar_t      ref[API_UniLongNameLen];
	API_Guid         linkedElement;		// the marker element of a section, detail or worksheet
	Int32            linkedSegmentIndex;	// an interior elevation's: the marker's segment it shows
	API_DatabaseUnId masterLayoutUnId;	// a layout's master layout; null for none and for other databases
};

using API_WindowInfo = API_DatabaseInfo;

GSErrCode ACAPI_Database_GetCurrentDatabase (API_DatabaseInfo* databaseInfo);
// Makes the database of the record current (found by window type for the floor plan and the
// 3D model, else by guid); the change holds for the whole process.
GSErrCode ACAPI_Database_ChangeCurrentDatabase (API_DatabaseInfo* databaseInfo);
// Completes the record from its window type (the floor plan, the 3D model) or its guid.
GSErrCode ACAPI_Window_GetDatabaseInfo (API_DatabaseInfo* databaseInfo, void* reserved = nullptr);
// Every database of the project, the floor plan and the 3D model first.
GSErrCode ACAPI_Database_GetDatabaseInfos (GS::Array<API_DatabaseInfo>* databases);
// A new detail (APIWind_DetailID), worksheet (APIWind_WorksheetID) or master layout
// (APIWind_MasterLayoutID) of the record's name and reference id, with its navigator item: a
// detail or worksheet last under the Project Map's root, a master layout last in the Layout Book's
// masters folder. Only independent databases are made here: a parent or marker guid is refused, as
// is any other type (layouts come from ACAPI_Navigator_CreateLayout). Fills in the new unique id.
GSErrCode ACAPI_Database_NewDatabase (API_DatabaseInfo* databaseInfo, const API_Guid* parentGuid = nullptr,
									  const API_Guid* markerGuid = nullptr);
// Writes the record's name, and for a layout its master layout (null: none; otherwise it must be a
// master layout of the project), to the database of its unique id. The navigator items of the
// database take the new name.
GSErrCode ACAPI_Database_ModifyDatabase (API_DatabaseInfo* databaseInfo);
// The unique ids of the project's databases of one kind, in the order they were made; the first
// argument is reserved (null).
GSErrCode ACAPI_Database_GetSectionDatabases (void* reserved, GS::Array<API_DatabaseUnId>* databases);
GSErrCode ACAPI_Database_GetElevationDatabases (void* reserved, GS::Array<API_DatabaseUnId>* databases);
GSErrCode ACAPI_Database_GetInteriorElevationDatabases (void* reserved, GS::Array<API_DatabaseUnId>* databases);
GSErrCode ACAPI_Database_GetDetailDatabases (void* reserved, GS::Array<API_DatabaseUnId>* databases);
GSErrCode ACAPI_Database_GetWorksheetDatabases (void* reserved, GS::Array<API_DatabaseUnId>* databases);
GSErrCode ACAPI_Database_GetDocumentFrom3DDatabases (void* reserved, GS::Array<API_DatabaseUnId>* databases);
GSErrCode ACAPI_Database_GetLayoutDatabases (void* reserved, GS::Array<API_DatabaseUnId>* databases);
GSErrCode ACAPI_Database_GetMasterLayoutDatabases (void* reserved, GS::Array<API_DatabaseUnId>* databases);
// The database that holds the element: its typeID and guid (the floor plan for model elements).
GSErrCode ACAPI_Database_GetContainingDatabase (const API_Guid* elemGuid, API_DatabaseInfo* databaseInfo);

// ---- windows ----------------------------------------------------------------------------
// A window shows one database; the Session Report (APIWind_ReportID) shows none. The floor plan
// is open from the start; every other window opens when it is changed to.

GSErrCode ACAPI_Window_GetCurrentWindow (API_WindowInfo* windowInfo);
// Opens the window of the record's database (found as ACAPI_Database_ChangeCurrentDatabase finds
// it) and makes it the current window and its database the current database.
GSErrCode ACAPI_Window_ChangeWindow (API_WindowInfo* windowInfo);
// Closes the window of the record's database; a window that is not open is refused.
GSErrCode ACAPI_Window_CloseWindow (API_WindowInfo* windowInfo);
// Opens the Session Report and makes it the current window; the current database stays.
GSErrCode ACAPI_Dialog_ActivateSessionReport ();
// Opens the view of a navigator item, given by its guid's text, in its window.
GSErrCode ACAPI_View_GoToView (const char* navigatorItemGuid);
// Both refuse without an open project.
GSErrCode ACAPI_Database_RebuildCurrentDatabase ();
GSErrCode ACAPI_Database_RedrawCurrentDatabase ();

// The drawing scale of the current database as its denominator (100 for 1:100). Changing it needs
// an undoable step and a database that has a scale of its own (not a layout, the 3D model, a
// report ...); zoom keeps the shown extent on screen.
GSErrCode ACAPI_Drawing_GetDrawingScale (double* scale);
GSErrCode ACAPI_Drawing_ChangeDrawingScale (double scale, bool zoom);

// The trace reference of a database: which database it shows traced behind its own content. On
// the floor plan a reference to the floor plan itself is its ghost story: ghostStoryMode tells
// whether it is one given story (ghostFloor), the story above or the story below the current one.
enum API_GhostStoryModeID : Int32 {
	API_NoGhostStory = 0,
	API_OneGhostStory = 1,
	API_GhostStoryAbove = 2,
	API_GhostStoryBelow = 3
};

constexpr int API_GhostFilterSize = 73;	// by element type id, 0 to 72

struct API_GhostRecord {
	API_DatabaseUnId ghostDatabase;		// the traced database
	API_WindowTypeID ghostType;
	Int32            ghostStoryMode;	// API_GhostStoryModeID, for the floor plan traced on itself
	short            ghostFloor;		// the traced story, for a floor plan
	bool             visible;			// the pair of on switches: the trace shows only when both are on
	bool             visibleInWindow;
	double           ghostScale;		// the traced view's size relative to its own scale: 1.0
	API_DatabaseUnId parentDatabase;	// the database that shows the trace; 40 bytes in
	API_RGBColor     ghostColor;		// the color the trace is drawn in
	double           ghostIntensity;	// how strongly the color shows: 1.0 fully
	bool             showFills;		// which parts of the traced drawing show
	bool             showLines;
	bool             showTexts;
	bool             filter[API_GhostFilterSize];	// the element types shown, by type id
	API_Coord        offset;
	double           rotation;
};

// The trace record of the database; APIERR_NOTRACE when it has no trace reference.
GSErrCode ACAPI_View_GetGhostRecord (const API_DatabaseUnId* databaseUnId, API_GhostRecord* ghostRecord);
// Removes the trace reference of the record's parent database.
GSErrCode ACAPI_View_DeleteGhostRecord (const API_GhostRecord* ghostRecord);
// Writes the record of its parent database: changing needs one there (APIERR_NOTRACE), creating
// none (APIERR_REFUSEDCMD); both need an undoable step, a parent and a traced database of the
// project, a database traced on another than itself unless it is the floor plan's ghost story, a
// ghost story mode of the four, and for one given story a story of the project (APIERR_BADPARS).
GSErrCode ACAPI_View_ChangeGhostRecord (const API_GhostRecord* ghostRecord);
GSErrCode ACAPI_View_CreateGhostRecord (const API_GhostRecord* ghostRecord);

// The Trace & Reference ghost story of the floor plan, as its trace record gives it: shown or not,
// which story (at most one of the three choices; none when the floor plan traces another view),
// its color and the element types it shows. Without a record: off, the story below, in the
// record's default color, every element type shown.
struct API_GhostStoryType {
	bool         on;
	bool         showOne;
	bool         showAbove;
	bool         showBelow;
	short        ghostStoryIndex;	// the story shown: the given one, or the one above or below
	API_RGBColor ghostColor;
	bool         filter[API_GhostFilterSize];
};

GSErrCode ACAPI_View_GetGhostStorySettings (API_GhostStoryType* ghostStory);

// ---- the navigator ----------------------------------------------------------------------

enum API_NavigatorMapID : Int32 {
	API_UndefinedMap = 0,
	API_ProjectMap = 1,
	API_PublicViewMap = 2,
	API_MyViewMap = 3,
	API_LayoutMap = 4,
	API_PublisherSets = 5
};

enum API_NavigatorItemTypeID : Int32 {
	API_UndefinedNavItem = 0,
	API_ProjectNavItem = 1,
	API_StoryNavItem = 2,
	API_SectionNavItem = 3,
	API_DetailDrawingNavItem = 4,
	API_PerspectiveNavItem = 5,
	API_AxonometryNavItem = 6,
	API_ListNavItem = 7,
	API_ScheduleNavItem = 8,
	API_TocNavItem = 9,
	API_CameraNavItem = 10,
	API_CameraSetNavItem = 11,
	API_InfoNavItem = 12,
	API_HelpNavItem = 13,
	API_LayoutNavItem = 14,
	API_MasterLayoutNavItem = 15,
	API_BookNavItem = 16,
	API_MasterFolderNavItem = 17,
	API_SubSetNavItem = 18,
	API_TextListNavItem = 19,
	API_ElevationNavItem = 20,
	API_InteriorElevationNavItem = 21,
	API_WorksheetDrawingNavItem = 22,
	API_DocumentFrom3DNavItem = 23,
	API_FolderNavItem = 24
};

constexpr Int32 API_NavigatorItemNameLen = 512;	// UTF-16 units, the terminator included
constexpr Int32 API_NavigatorItemIdLen = 128;	// bytes of 8-bit text, the terminator included

struct API_NavigatorItem {
	API_NavigatorMapID      mapId;
	API_NavigatorItemTypeID itemType;
	API_Guid                guid;
	API_WindowInfo          db;			// the database the item shows: its window type and unique id
	API_Guid                sourceGuid;		// the item a view of another map comes from
	short                   floorNum;		// story items: the story's floor index
	GS::uchar_t             uName[API_NavigatorItemNameLen];
	char                    uiId[API_NavigatorItemIdLen];
	bool                    customName;		// the name is the item's own, not its source's
	bool                    customUiId;
	bool                    isIndependent;	// a View Map view that is no clone of its source
};

// Answers the items whose fields equal every non-zero field of item (the map, the item type,
// the item's own guid, the database guid), in the order of the map. APIERR_BADPARS without a map.
GSErrCode ACAPI_Navigator_SearchNavigatorItem (API_NavigatorItem* item, GS::Array<API_NavigatorItem>* items);
GSErrCode ACAPI_Navigator_GetNavigatorItem (const API_Guid* guid, API_NavigatorItem* item);

// The navigator's trees. Each map is a tree under one root (the Project Map under the project
// item, the View Map under its root, the Layout Book under its book item); the publisher sets map
// holds one tree per publisher set. A tree is one navigator set: its name (8-bit) and root.
struct API_NavigatorSet {
	char               name[128];
	API_Guid           rootGuid;
	API_NavigatorMapID mapId;
};

// The set of the record's map at the index (0: the first), counted within that map, in the order
// the sets were made; APIERR_BADINDEX past the last.
GSErrCode ACAPI_Navigator_GetNavigatorSet (API_NavigatorSet* set, Int32* index);
// The number of sets of all maps together.
GSErrCode ACAPI_Navigator_GetNavigatorSetNum (Int32* count);
// The children of the record's item (by guid) in their order; the record's map must be the item's.
GSErrCode ACAPI_Navigator_GetNavigatorChildrenItems (API_NavigatorItem* parent, GS::Array<API_NavigatorItem>* children);
GSErrCode ACAPI_Navigator_GetNavigatorChildNum (API_NavigatorItem* parent, Int32* count);
// The parent of the item; APIERR_BADPARS for a root, which has none.
GSErrCode ACAPI_Navigator_GetNavigatorParentItem (const API_Guid* guid, API_NavigatorItem* parent);
// Moves the item under the parent, right after previous (null: to the first place). The parent
// must be in the item's tree and not below the item, previous a child of the parent; a root does
// not move.
GSErrCode ACAPI_Navigator_SetNavigatorItemPosition (const GS::Guid* item, const GS::Guid* parent, const GS::Guid* previous);

// ---- editing the navigator ----------------------------------------------------------------
// Writes the record's name, ID, custom-name, custom-ID and independent flags to the item of its
// guid (the other fields are the item's own and stay); APIERR_BADID for an unknown item.
GSErrCode ACAPI_Navigator_ChangeNavigatorItem (API_NavigatorItem* item);
// Deletes a View Map view or folder (with what it holds and what publisher sets list of it); the
// stored settings of the views go with them, whatever the flag asks. APIERR_BADID for no item,
// APIERR_BADPARS for a root or an item of another map. An item's quirk may answer its own code or
// success while the item stays, as may an item another Teamwork member holds (answered 0, kept).
GSErrCode ACAPI_Navigator_DeleteNavigatorView (const API_Guid* guid, const bool* deleteSettings);
// Deletes an add-on viewpoint of the Project Map (with its children); only those can be deleted
// (APIERR_BADID for any other item).
GSErrCode ACAPI_Navigator_DeleteNavigatorVPItem (const API_Guid* guid);
// A clone of the Project Map viewpoint (its database, name, ID and floor; the viewpoint as its
// source) last under the View Map folder or root; writes the new item's guid. APIERR_BADID for an
// unknown item, APIERR_BADPARS for a source that is no Project Map viewpoint or a parent that holds
// no items of the View Map.
GSErrCode ACAPI_Navigator_CloneProjectMapItemToViewMap (const API_Guid* source, const API_Guid* parent, API_Guid* newItem);
// A new View Map item of the record (a view of the record's database and source, or a folder) with
// the view settings given (none: the item's defaults), under the parent (none: the View Map's
// root) after previous (none: last). Writes the new item's guid into the record.
struct API_NavigatorView;
GSErrCode ACAPI_Navigator_NewNavigatorView (API_NavigatorItem* item, API_NavigatorView* view, const GS::Guid* parent,
											const GS::Guid* previous);
// Deletes a layout, a master layout, or an independent detail or worksheet with its navigator items
// (of every map), its elements and the Drawings that place one of those items; the layouts on a
// master that goes are left on none. APIERR_BADDATABASE for no such database, APIERR_BADPARS for
// another kind, APIERR_REFUSEDCMD for a detail or worksheet whose marker is placed. The items'
// quirks and Teamwork reservations keep it as DeleteNavigatorView does.
GSErrCode ACAPI_Database_DeleteDatabase (API_WindowInfo* windowInfo);

// ---- add-on viewpoints ----------------------------------------------------------------------
// The Project Map items an add-on keeps of its own: roots, groups in them and leaves.
enum API_NavigatorAddOnViewPointTypeID : Int32 {
	API_NavigatorAddOnViewPointUndefinedID = 0,
	API_NavigatorAddOnViewPointRootID = 1,
	API_NavigatorAddOnViewPointGroupID = 2,
	API_NavigatorAddOnViewPointNodeID = 3
};

struct API_NavigatorAddOnViewPointData {
	GS::UniString                     displayId;
	GS::UniString                     displayName;
	API_NavigatorAddOnViewPointTypeID itemType;
	API_Guid                          guid;
	API_Guid                          parentGuid;		// null for a root
	GSHandle                          data;				// the attached bytes, or none; the caller's to free
	UInt32                            viewSettingsFlags;
};

GSErrCode ACAPI_Navigator_GetNavigatorVPRootGroups (GS::Array<API_Guid>* rootGuids);
GSErrCode ACAPI_Navigator_GetNavigatorVPItemChildren (const API_Guid* guid, GS::Array<API_Guid>* children);
// Reads the item of the record's guid into the record, with a new handle of its data.
GSErrCode ACAPI_Navigator_GetNavigatorVPItem (API_NavigatorAddOnViewPointData* item);
// Roots and groups are refused in a Teamwork project (APIERR_NOACCESSRIGHT); the new item's guid
// is written into the record. Both copy the record's data. A root goes last under the Project Map's
// root and reads no parent; a group or leaf goes last into its parent, which must be a root or group
// (APIERR_BADID for no viewpoint, APIERR_BADPARS for a leaf). A change keeps the item's kind and place.
GSErrCode ACAPI_Navigator_CreateNavigatorVPItem (API_NavigatorAddOnViewPointData* item);
GSErrCode ACAPI_Navigator_ChangeNavigatorVPItem (API_NavigatorAddOnViewPointData* item);

// Archicad's named JSON queries, each answering a text: "usedAttributes" (a JSON object: per
// attribute type the attributes that elements and other attributes refer to), "lineConsolidation"
// and "fillNormalization" (merge line types or fills with equal definitions into the first of
// them, move the references, answer a JSON list of the merges). APIERR_BADPARS for another query.
GSErrCode ACAPI_Database_JsonQuery (const GS::UniString& query, GS::UniString& answer);
