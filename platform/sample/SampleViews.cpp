// The sample project's hotlink instance and layout with a drawing of the section, its View Map
// views and the display filters its windows apply.
#include "SampleParts.hpp"

#include "ACAPI/APIDatabases.hpp"
#include "StandIn/DisplayFilters.hpp"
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

// A garden module hotlinked beside the house, turned by a quarter, with a table placed through it.
void AddGardenHotlink ()
{
	API_Element instance = MakeElement (API_HotlinkID, 0);
	instance.hotlink.type = 1;
	instance.hotlink.hotlinkNodeGuid = GSGuid2APIGuid (GS::Guid::Generate ());
	const double angle = 1.5707963267948966;
	const double c = std::cos (angle);
	const double s = std::sin (angle);
	instance.hotlink.transformation = { { c, -s, 0.0, 12.0, s, c, 0.0, 2.0, 0.0, 0.0, 1.0, 0.0 } };
	instance.hotlink.ignoreTopFloorLinks = true;
	instance.hotlink.relinkWallOpenings = true;
	const API_Guid hotlink = AddElement (instance);

	API_Element table = MakeElement (API_ObjectID, 0);
	table.header.hotlinkGuid = hotlink;
	table.object.libInd = 3;
	table.object.pos = { 12.0, 3.0 };
	table.object.angle = angle;
	table.object.xRatio = 1.0;
	table.object.yRatio = 1.0;
	table.object.pen = 1;
	table.object.visibility.showOnHome = true;
	ElementMemoData memo;
	memo.params = LibraryPartDefaults (table.object.libInd);
	AddElement (table, memo);
}

// A layout with the section placed on it, clipped by its frame.
void AddSectionLayout ()
{
	const API_DatabaseInfo layout = AddDatabase (APIWind_LayoutID, "Sections", "A.01");
	AddNavigatorItem (MakeNavigatorItem (API_LayoutMap, API_LayoutNavItem, "Sections", layout.databaseUnId.elemSetId, "A.01"));

	API_Element drawing = MakeElement (API_DrawingID, 0);
	drawing.drawing.pos = { 0.05, 0.04 };
	drawing.drawing.ratio = 0.01;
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

}

void AddSampleViews ()
{
	AddGardenHotlink ();
	AddSectionLayout ();
}

void AddSampleDocuments ()
{
	AddWorkingViews ();
	AddDisplayFilters ();
}
