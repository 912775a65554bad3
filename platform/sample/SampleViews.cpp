// The sample project's hotlink instance and layout with a drawing of the section, its View Map
// views and the display filters its windows apply.
#include "SampleParts.hpp"

#include "ACAPI/APIDatabases.hpp"
#include "ACAPI/APILayouts.hpp"
#include "ACAPI/APIViewOptions.hpp"
#include "StandIn/DisplayFilters.hpp"
#include "StandIn/Hotlinks.hpp"
#include "StandIn/Project.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace acstub;

namespace {

// The navigator item of the section whose marker has the name; null when there is none.
API_Guid SectionNavigatorItem (const GS::UniString& name)
{
	for (const API_Guid& guid : GetAllElementGuids ()) {
		API_Element marker {};
		if (!GetStoredElement (guid, marker) || marker.header.type.typeID != API_CutPlaneID ||
			GS::UniString (marker.cutPlane.cutPlName) != name)
			continue;
		API_NavigatorItem query {};
		query.mapId = API_ProjectMap;
		query.itemType = API_SectionNavItem;
		query.db.databaseUnId.elemSetId = marker.cutPlane.databaseID;
		GS::Array<API_NavigatorItem> items;
		if (ACAPI_Navigator_SearchNavigatorItem (&query, &items) == NoError && !items.IsEmpty ())
			return items[0].guid;
	}
	return APINULLGuid;
}

// The garden module's table as its source file holds it: at the module's origin side, unturned.
// Its guid is the source's, a fixed text, so that the sample's stream stays as it was.
std::pair<API_Element, ElementMemoData> GardenModuleTable ()
{
	API_Element table = MakeElement (API_ObjectID, 0);
	table.header.guid = APIGuidFromString ("4C2F8A61-3D7B-4E95-A0C4-8B1D6E2F9A37");
	table.object.libInd = 3;
	table.object.pos = { 1.0, 0.0 };
	table.object.xRatio = 1.0;
	table.object.yRatio = 1.0;
	table.object.pen = 1;
	table.object.visibility.showOnHome = true;
	ElementMemoData memo;
	memo.params = LibraryPartDefaults (table.object.libInd);
	return { table, memo };
}

// A garden module hotlinked beside the house, turned by a quarter, with the table it places. The
// module file is not on this machine: the node keeps what it last read of it.
void AddGardenHotlink ()
{
	API_Element instance = MakeElement (API_HotlinkID, 0);
	instance.hotlink.type = 1;
	instance.hotlink.hotlinkNodeGuid = GSGuid2APIGuid (GS::Guid::Generate ());
	const auto [sourceTable, sourceMemo] = GardenModuleTable ();
	HotlinkModuleNodeSetup node;
	node.guid = instance.hotlink.hotlinkNodeGuid;
	node.name = "Garden Module.mod";
	node.location = "/Users/Shared/Orvak Sample/Garden Module.mod";
	node.storyRange = APIHotlink_AllStories;
	node.storyInfo = { 0, 0, 1, 0.0 };
	node.content.emplace_back (sourceTable, sourceMemo);
	AddHotlinkModuleNode (node);

	const double angle = 1.5707963267948966;
	const double c = std::cos (angle);
	const double s = std::sin (angle);
	instance.hotlink.transformation = { { c, -s, 0.0, 12.0, s, c, 0.0, 2.0, 0.0, 0.0, 1.0, 0.0 } };
	instance.hotlink.ignoreTopFloorLinks = true;
	instance.hotlink.relinkWallOpenings = true;
	const API_Guid hotlink = AddElement (instance);

	// The source's table where the instance's transformation puts it.
	API_Element table = sourceTable;
	table.header.guid = APINULLGuid;
	table.header.hotlinkGuid = hotlink;
	table.object.pos = { c * sourceTable.object.pos.x - s * sourceTable.object.pos.y + 12.0,
						 s * sourceTable.object.pos.x + c * sourceTable.object.pos.y + 2.0 };
	table.object.angle = sourceTable.object.angle + angle;
	TieHotlinkProxy (AddElement (table, sourceMemo), hotlink, sourceTable.header.guid);
}

// A layout with the section placed on it, clipped by its frame.
void AddSectionLayout ()
{
	const API_DatabaseInfo layout = AddDatabase (APIWind_LayoutID, "Sections", "A.01");
	AddNavigatorItem (MakeNavigatorItem (API_LayoutMap, API_LayoutNavItem, "Sections", layout.databaseUnId.elemSetId, "A.01"));

	API_Element drawing = MakeElement (API_DrawingID, 0);
	drawing.drawing.pos = { 0.05, 0.04 };
	drawing.drawing.ratio = 1.0;
	drawing.drawing.drawingScale = 100.0;
	drawing.drawing.isCutWithFrame = true;
	drawing.drawing.drawingGuid = SectionNavigatorItem ("Section A-A");
	drawing.drawing.nameType = API_ViewIdAndName;
	const char name[] = "S-01 Section A-A";
	std::memcpy (drawing.drawing.name, name, std::min (sizeof (name), sizeof (drawing.drawing.name) - 1));
	drawing.drawing.numberingType = 1;
	drawing.drawing.isInNumbering = true;
	drawing.drawing.isScaleIncludedInAutotextAndIndex = true;
	drawing.drawing.borderPen = 1;
	drawing.drawing.borderLineType = 1;
	drawing.drawing.bounds = { 0.02, 0.01, 0.20, 0.09 };
	const std::vector<API_Coord> frame { { 0.02, 0.01 }, { 0.20, 0.01 }, { 0.20, 0.09 }, { 0.02, 0.09 } };
	AddElement (drawing, PolygonMemo ({ frame }), layout.databaseUnId.elemSetId);
}

// The first Project Map item of the type (for stories, of the floor); null when there is none.
API_NavigatorItem ProjectMapItem (API_NavigatorItemTypeID type, Int32 floor = 0)
{
	API_NavigatorItem query {};
	query.mapId = API_ProjectMap;
	query.itemType = type;
	GS::Array<API_NavigatorItem> items;
	if (ACAPI_Navigator_SearchNavigatorItem (&query, &items) == NoError)
		for (const API_NavigatorItem& item : items)
			if (type != API_StoryNavItem || item.floorNum == floor)
				return item;
	return {};
}

// A View Map folder of views: both stories, the section and a 3D view.
void AddWorkingViews ()
{
	const API_Guid folder = AddNavigatorItem (MakeNavigatorItem (API_PublicViewMap, API_FolderNavItem, "Working Views"));
	for (const API_NavigatorItem& source : { ProjectMapItem (API_StoryNavItem, 0), ProjectMapItem (API_StoryNavItem, 1),
											 ProjectMapItem (API_SectionNavItem) }) {
		API_NavigatorItem view = source;
		view.guid = APINULLGuid;
		view.mapId = API_PublicViewMap;
		view.sourceGuid = source.guid;
		AddNavigatorItem (view, folder);
	}
	AddNavigatorItem (MakeNavigatorItem (API_PublicViewMap, API_PerspectiveNavItem, "3D View"), folder);
}


// The options the three combinations share: every component drawn, the stair and railing schemes
// in solid lines of pen 1.
API_ModelViewOptions CommonModelViewOptions ()
{
	API_ModelViewOptions options {};
	options.showColumnSymbol = 1;
	options.stair.stairFloorPlanCompWalkingLine = true;
	options.stair.stairFloorPlanCompNumbering = true;
	options.stair.stairFloorPlanCompUPDOWNText = true;
	options.stair.stairSchemeSurfaceIndex = 1;
	options.stair.stairSchemeCutLineIndex = 1;
	options.stair.stairSchemeCutLinePenIndex = 1;
	options.stair.stairSchemeUncutLineIndex = 1;
	options.stair.stairSchemeUncutLinePenIndex = 1;
	options.railing.railing2DDisplayCompPosts = true;
	options.railing.railing2DDisplayCompTopRail = true;
	options.railing.railing2DDisplayCompHandrails = true;
	options.railing.railingSchemeSurfaceIndex = 1;
	options.railing.railingSchemeCutLineIndex = 1;
	options.railing.railingSchemeCutLinePenIndex = 1;
	options.railing.railingSchemeUncutLineIndex = 1;
	options.railing.railingSchemeUncutLinePenIndex = 1;
	return options;
}

API_GDLModelViewOptions GDLOption (const char16_t* part, Int32 value)
{
	API_GDLModelViewOptions option {};
	for (size_t i = 0; part[i] != 0 && i + 1 < std::size (option.libraryPartName); ++i)
		option.libraryPartName[i] = part[i];
	option.value = value;
	return option;
}

// "Architectural" for the plan, "Construction" with the details builders need, "Presentation"
// with fewer lines; the plan applies "Architectural".
void AddModelViewOptionCombinations ()
{
	API_ModelViewOptions architectural = CommonModelViewOptions ();
	architectural.doorMode = 1;
	architectural.windowMode = 1;
	architectural.skylightMode = 1;
	architectural.curtainWall = { 1, 1, 1, 1 };
	architectural.stair.stair3DDetailLevel = 1;
	architectural.railing.railing3DDetailLevel = 1;
	AddModelViewOptionCombination ("Architectural", architectural, 0, { GDLOption (u"Table", 1) });

	API_ModelViewOptions construction = CommonModelViewOptions ();
	construction.doorMode = 2;
	construction.windowMode = 2;
	construction.skylightMode = 2;
	construction.sectionMarker = 1;
	construction.curtainWall = { 2, 2, 2, 2 };
	construction.coluHiddenlineUnderSlabs = true;
	construction.beamHiddenlineUnderSlabs = true;
	construction.stair.stair3DDetailLevel = 2;
	construction.stair.stairFloorPlanCompStructureBeamSupport = true;
	construction.stair.stairFloorPlanCompStructureStringers = true;
	construction.railing.railing3DDetailLevel = 2;
	construction.railing.railing2DDisplayCompRails = true;
	construction.railing.railing2DDisplayCompBalusters = true;
	AddModelViewOptionCombination ("Construction", construction, 0, { GDLOption (u"Table", 2) });

	API_ModelViewOptions presentation = CommonModelViewOptions ();
	presentation.zoneHideZoneStamp = true;
	presentation.stair.stairFloorPlanCompNumbering = false;
	AddModelViewOptionCombination ("Presentation", presentation);

	const Int16 applied = 1;
	ACAPI_Navigator_ChangeViewOptions (nullptr, &applied);
	API_ViewOptions shown {};
	Int16 index = 0;
	if (ACAPI_Navigator_GetViewOptions (&shown, &index) == NoError) {
		ACAPI_FreeGDLModelViewOptionsPtr (&shown.modelViewOpt.gdlOptions);
		shown.onScreenViewOpt.showFillHandles = true;
		shown.onScreenViewOpt.showDrawingFrames = true;
		shown.onScreenViewOpt.showMasterItems = true;
		shown.onScreenViewOpt.showMarkerRange = true;
		ACAPI_Navigator_ChangeViewOptions (&shown, nullptr);
	}
}

// The Ground Floor view of "Working Views" keeps a zoom on the house.
void SaveGroundFloorZoom ()
{
	API_NavigatorItem query {};
	query.mapId = API_PublicViewMap;
	query.itemType = API_StoryNavItem;
	GS::Array<API_NavigatorItem> views;
	if (ACAPI_Navigator_SearchNavigatorItem (&query, &views) != NoError)
		return;
	for (API_NavigatorItem& view : views) {
		if (view.floorNum != 0)
			continue;
		API_NavigatorView settings {};
		if (ACAPI_Navigator_GetNavigatorView (&view, &settings) != NoError)
			return;
		settings.saveZoom = true;
		settings.zoom = { -2.0, -2.0, 14.0, 10.0 };
		ACAPI_Navigator_ChangeNavigatorView (&view, &settings);
		return;
	}
}

// The renovation filters whose names the Renovation Filter category's values name, and two
// graphic override combinations, the first of them applied.
void AddDisplayFilters ()
{
	AddRenovationFilter ("Existing Plan", false);
	AddRenovationFilter ("Demolition Plan", false);
	AddRenovationFilter ("New Construction", false);
	AddRenovationFilter ("Planned Status", true);
	AddGraphicOverrideCombination ("No Overrides", true);
	AddGraphicOverrideCombination ("Renovation Colors", false);
}

template <size_t N>
void CopyUnits (GS::uchar_t (&target)[N], const char16_t* text)
{
	const std::u16string units (text);
	const size_t count = std::min (units.size (), N - 1);
	std::copy_n (units.begin (), count, target);
	target[count] = 0;
}

// The Layout Book item of a layout database.
API_Guid LayoutBookItem (const API_Guid& database)
{
	API_NavigatorItem query {};
	query.mapId = API_LayoutMap;
	query.db.databaseUnId.elemSetId = database;
	GS::Array<API_NavigatorItem> items;
	if (ACAPI_Navigator_SearchNavigatorItem (&query, &items) != NoError || items.IsEmpty ())
		return APINULLGuid;
	return items[0].guid;
}

// The Layout Book of the documentation set: "Sections" and a second layout "Plans" with a Drawing
// of the Ground Floor, both on the master layout "Master A3", in the subset "Architecture"; two
// Layout Info fields filled on "Sections"; and a PDF publisher set of both layouts.
void AddLayoutBook ()
{
	API_DatabaseInfo master {};
	master.typeID = APIWind_MasterLayoutID;
	CopyUnits (master.name, u"Master A3");
	ACAPI_Database_NewDatabase (&master);

	GS::Array<API_DatabaseUnId> layouts;
	ACAPI_Database_GetLayoutDatabases (nullptr, &layouts);
	API_DatabaseInfo sections {};
	sections.typeID = APIWind_LayoutID;
	sections.databaseUnId = layouts[0];
	ACAPI_Window_GetDatabaseInfo (&sections);
	sections.masterLayoutUnId = master.databaseUnId;
	ACAPI_Database_ModifyDatabase (&sections);

	API_DatabaseInfo plans = AddDatabase (APIWind_LayoutID, "Plans", "A.02");
	const API_Guid plansItem = AddNavigatorItem (MakeNavigatorItem (API_LayoutMap, API_LayoutNavItem, "Plans", plans.databaseUnId.elemSetId, "A.02"));
	plans.masterLayoutUnId = master.databaseUnId;
	ACAPI_Database_ModifyDatabase (&plans);

	API_Element drawing = MakeElement (API_DrawingID, 0);
	drawing.drawing.pos = { 0.21, 0.1485 };
	drawing.drawing.ratio = 1.0;
	drawing.drawing.drawingScale = 100.0;
	drawing.drawing.anchorPoint = static_cast<API_AnchorID> (4);	// the centre
	drawing.drawing.drawingGuid = ProjectMapItem (API_StoryNavItem, 0).guid;
	drawing.drawing.nameType = API_ViewIdAndName;
	const char name[] = "Ground Floor";
	std::memcpy (drawing.drawing.name, name, std::min (sizeof (name), sizeof (drawing.drawing.name) - 1));
	drawing.drawing.numberingType = 1;
	drawing.drawing.isInNumbering = true;
	drawing.drawing.borderPen = 1;
	drawing.drawing.borderLineType = 1;
	drawing.drawing.bounds = { 0.16, 0.1085, 0.26, 0.1885 };
	AddElement (drawing, {}, plans.databaseUnId.elemSetId);

	API_SubSet architecture {};
	ACAPI_Navigator_GetSubSetDefault (&architecture);
	CopyUnits (architecture.name, u"Architecture");
	CopyUnits (architecture.ownPrefix, u"A.");
	architecture.addOwnPrefix = true;
	ACAPI_Navigator_CreateSubSet (&architecture);
	API_NavigatorItem subsetQuery {};
	subsetQuery.mapId = API_LayoutMap;
	subsetQuery.itemType = API_SubSetNavItem;
	GS::Array<API_NavigatorItem> subsets;
	ACAPI_Navigator_SearchNavigatorItem (&subsetQuery, &subsets);
	const GS::Guid subset = APIGuid2GSGuid (subsets[0].guid);
	const GS::Guid sectionsItem = APIGuid2GSGuid (LayoutBookItem (sections.databaseUnId.elemSetId));
	const GS::Guid plansPlace = APIGuid2GSGuid (plansItem);
	ACAPI_Navigator_SetNavigatorItemPosition (&sectionsItem, &subset, nullptr);
	ACAPI_Navigator_SetNavigatorItemPosition (&plansPlace, &subset, &sectionsItem);

	const API_Guid drawnBy = AddLayoutCustomField ("Drawn by");
	const API_Guid checkedBy = AddLayoutCustomField ("Checked by");
	SetLayoutCustomValue (sections.databaseUnId.elemSetId, drawnBy, "A. Orvak");
	SetLayoutCustomValue (sections.databaseUnId.elemSetId, checkedBy, "M. Lind");

	AddPublisherSet ("Sample PDF Set", { GSGuid2APIGuid (sectionsItem), plansItem }, "Published/Sample PDF Set");
}

}

void AddSampleViews ()
{
	AddGardenHotlink ();
	AddSectionLayout ();
}

void AddSampleDocuments ()
{
	AddWorkingViews ();
	AddModelViewOptionCombinations ();
	SaveGroundFloorZoom ();
	AddDisplayFilters ();
	AddLayoutBook ();
}
