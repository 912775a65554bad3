// Shorthands that make the usual elements with plausible settings in one line.
#include "Core/FixedText.hpp"
#include "Core/ProjectState.hpp"

#include <cmath>
#include <cstring>

namespace acstub {

using namespace model;

namespace {

// The braces clear every flag first, so showing on the home story is the only one left on.
API_StoryVisibility HomeStoryOnly ()
{
	API_StoryVisibility visibility {};
	visibility.showOnHome = true;
	return visibility;
}

// One rectangular or round cross-section for a whole column or beam; the two callers here leave
// `circle` at false.
API_AssemblySegmentData Section (double width, double height, bool circle = false)
{
	API_AssemblySegmentData segment {};
	segment.nominalWidth = width;
	segment.nominalHeight = height;
	// An exact comparison: 0.3 by 0.3 is linked, 0.3 by 0.5 is not.
	segment.isWidthAndHeightLinked = width == height;
	segment.circleBased = circle;
	segment.modelElemStructureType = API_BasicStructure;
	segment.buildingMaterial = 1;
	segment.isHomogeneous = true;
	return segment;
}

// The mean of the points, not the centre of the area. The corners (0,0), (4,0), (4,3), (0,3) sum
// to (8,6) and give (2,1.5); a point listed twice weighs twice.
API_Coord Centroid (const std::vector<API_Coord>& points)
{
	API_Coord sum { 0.0, 0.0 };
	for (const API_Coord& point : points) {
		sum.x += point.x;
		sum.y += point.y;
	}
	// Dividing by 1 for an empty list gives the origin instead of a division by zero.
	const double n = points.empty () ? 1.0 : static_cast<double> (points.size ());
	return { sum.x / n, sum.y / n };
}

}

API_Guid AddWall (API_Coord begC, API_Coord endC, double thickness, double height, short floorInd, double arcAngle)
{
	return AddElement (WallRecord (begC, endC, thickness, height, floorInd, arcAngle));
}

// Only builds the record and stores nothing, so a caller can still change fields before adding it;
// AddWall stores it as it is.
API_Element WallRecord (API_Coord begC, API_Coord endC, double thickness, double height, short floorInd, double arcAngle)
{
	API_Element element = MakeElement (API_WallID, floorInd);
	API_WallType& wall = element.wall;
	wall.type = APIWtyp_Normal;
	wall.modelElemStructureType = API_BasicStructure;
	wall.buildingMaterial = 1;
	wall.begC = begC;
	wall.endC = endC;
	wall.angle = arcAngle;
	wall.height = height;
	wall.thickness = thickness;
	// Both thicknesses are equal, as UpdateDerivedFields demands of a wall of type APIWtyp_Normal.
	wall.thickness1 = thickness;
	wall.referenceLineLocation = APIWallRefLine_Outside;
	wall.visibility = HomeStoryOnly ();
	wall.contPen = 1;
	wall.contPen3D = 1;
	wall.aboveViewLinePen = 1;
	wall.contLtype = 1;
	wall.logHeight = height;
	return element;
}

// The width and depth go into the single segment of the memo; the column's own record takes only
// the height.
API_Guid AddColumn (API_Coord pos, double width, double depth, double height, short floorInd)
{
	API_Element element = MakeElement (API_ColumnID, floorInd);
	element.column.origoPos = pos;
	element.column.coreAnchor = APIAnc_MM;
	element.column.height = height;
	element.column.visibility = HomeStoryOnly ();
	element.column.coverFillType = 1;
	element.column.coverFillForegroundPen = 1;
	element.column.coverFillBackgroundPen = 1;
	// The guid is drawn before the element is added because the segment's entry has to carry the
	// same one.
	element.header.guid = NewGuid ();
	ElementMemoData memo;
	memo.columnSegments = std::vector<API_ColumnSegmentType> { { element.header.guid, Section (width, depth) } };
	return AddElement (element, memo);
}

API_Guid AddBeam (API_Coord begC, API_Coord endC, double width, double height, double level, short floorInd)
{
	API_Element element = MakeElement (API_BeamID, floorInd);
	element.beam.begC = begC;
	element.beam.endC = endC;
	element.beam.level = level;
	element.beam.anchorPoint = APIAnc_MM;
	element.beam.visibility = HomeStoryOnly ();
	element.beam.coverFillType = 1;
	element.beam.coverFillForegroundPen = 1;
	element.beam.coverFillBackgroundPen = 1;
	// As for a column, the segment below names this guid, so it must exist before the memo is
	// built.
	element.header.guid = NewGuid ();
	ElementMemoData memo;
	memo.beamSegments = std::vector<API_BeamSegmentType> { { element.header.guid, Section (width, height) } };
	return AddElement (element, memo);
}

// The record holds the settings and the memo holds the shape, made from the contours.
API_Guid AddSlab (const std::vector<std::vector<API_Coord>>& contours, double thickness, double level, short floorInd)
{
	API_Element element = MakeElement (API_SlabID, floorInd);
	element.slab.modelElemStructureType = API_BasicStructure;
	element.slab.buildingMaterial = 1;
	element.slab.thickness = thickness;
	element.slab.level = level;
	element.slab.referencePlaneLocation = APISlabRefPlane_Top;
	element.slab.visibility = HomeStoryOnly ();
	element.slab.floorFillInd = 1;
	element.slab.floorFillPen = 1;
	element.slab.floorFillBGPen = 1;
	// The fill laid out by the identity, as a drawn slab's.
	element.slab.hatchOrientation.matrix00 = element.slab.hatchOrientation.matrix11 = 1.0;
	return AddElement (element, PolygonMemo (contours));
}

API_Guid AddZone (const std::vector<API_Coord>& outline, const GS::UniString& name, const GS::UniString& number, short floorInd)
{
	API_Element element = MakeElement (API_ZoneID, floorInd);
	API_ZoneType& zone = element.zone;
	CopyToFixedText (zone.roomName, name);
	CopyToFixedText (zone.roomNoStr, number);
	zone.catInd = 1;
	// Drawn to the given outline, so UpdateZones keeps it rather than look for a room around it.
	zone.manual = true;
	// The position and the reference position both start at the mean of the outline's points.
	zone.pos = Centroid (outline);
	zone.refPos = zone.pos;
	zone.roomHeight = 2.7;
	zone.useContourLine = true;
	zone.contourPen = 1;
	zone.contourLineType = 1;
	return AddElement (element, PolygonMemo ({ outline }));
}

// Places a window or door at `objLoc` along the wall and on the wall's story. When the wall is not
// stored, the story falls back to 0.
API_Guid AddWallOpening (API_ElemTypeID type, const API_Guid& wall, double objLoc, double width, double height, double sill)
{
	API_Element owner {};
	const short floorInd = GetStoredElement (wall, owner) ? owner.header.floorInd : 0;
	API_Element element = MakeElement (type, floorInd);
	// Both branches must have one type for this reference to bind, so the door's record is an
	// API_WindowType too and the fields below are written once for either. Any type but API_DoorID
	// goes to the window's record.
	API_WindowType& opening = type == API_DoorID ? element.door : element.window;
	opening.openingBase.libInd = type == API_DoorID ? 2 : 1;
	opening.openingBase.width = width;
	opening.openingBase.height = height;
	opening.owner = wall;
	opening.objLoc = objLoc;
	opening.lower = sill;
	// A placement's parameters start from its part's defaults.
	ElementMemoData memo;
	// Looked up by the library index, so that has to be set before this line.
	std::vector<StoredAddPar> params = LibraryPartDefaults (opening.openingBase.libInd);
	// Without defaults the part stays unset, not set to an empty list, since HasAnyPart would
	// count a set part as a memo.
	if (!params.empty ())
		memo.params = std::move (params);
	const API_Guid guid = AddElement (element, memo);
	// Works by guid, so the opening is stored first.
	AddToolDefaultMarker (guid);
	return guid;
}

// Makes a section in dependent steps: the database, the marker line, the navigator item, then one
// section element for each shown element that is stored. Returns the marker's guid; the database's
// id goes out through `database`, which may be null.
API_Guid AddSection (const GS::UniString& name, const GS::UniString& ref, API_Coord begC, API_Coord endC,
					 const std::vector<API_Guid>& shownElements, API_Guid* database, bool looksRight)
{
	API_Element marker = MakeElement (API_CutPlaneID, 0);
	// The marker and the database name each other: the guid is drawn here, handed to AddDatabase,
	// and the id that comes back is written into the marker before it is stored.
	marker.header.guid = NewGuid ();
	const API_DatabaseInfo view = AddDatabase (APIWind_SectionID, name, ref, marker.header.guid);
	CopyToFixedText (marker.cutPlane.cutPlName, name);
	CopyToFixedText (marker.cutPlane.cutPlIdStr, ref);
	marker.cutPlane.begC = begC;
	marker.cutPlane.endC = endC;
	marker.cutPlane.depth = 10.0;
	marker.cutPlane.useDepth = true;
	marker.cutPlane.markerKind = 1;
	marker.cutPlane.databaseID = view.databaseUnId.elemSetId;
	marker.cutPlane.nMainCoord = 2;
	marker.cutPlane.nDepthCoord = 2;
	ElementMemoData lines;
	lines.sectionSegmentMainCoords = std::vector<API_Coord> { begC, endC };
	// The depth line runs beside the main one, along the line's left normal or, looking right, its
	// right one.
	const double dx = endC.x - begC.x;
	const double dy = endC.y - begC.y;
	const double length = std::hypot (dx, dy);
	// From (0,0) to (5,0) with depth 10 the scale is 10 / 5 = 2, so the offset is (0,10) and the
	// depth line runs from (0,10) to (5,10); looking right it is -2 and the line lies at y = -10.
	// A line of no length gets scale 0, and the depth line falls on the main one.
	const double scale = length > 0.0 ? (looksRight ? -1.0 : 1.0) * marker.cutPlane.depth / length : 0.0;
	const API_Coord offset { -dy * scale, dx * scale };
	lines.sectionSegmentDepthCoords = std::vector<API_Coord> { { begC.x + offset.x, begC.y + offset.y }, { endC.x + offset.x, endC.y + offset.y } };
	AddElement (marker, lines);
	AddNavigatorItem (MakeNavigatorItem (API_ProjectMap, API_SectionNavItem, name, view.databaseUnId.elemSetId, ref));
	for (const API_Guid& shown : shownElements) {
		API_Element parent {};
		// A guid that is not stored is passed over, and the rest are still shown.
		if (!GetStoredElement (shown, parent))
			continue;
		API_Element sectElem = MakeElement (API_SectElemID, 0);
		// DeletionOwnerOf reads this field, so the section element is tied to the element it
		// shows.
		sectElem.sectElem.parentGuid = shown;
		sectElem.sectElem.parentType = parent.header.type.typeID;
		sectElem.header.layer = parent.header.layer;
		AddElement (sectElem, {}, view.databaseUnId.elemSetId);
	}
	if (database != nullptr)
		*database = view.databaseUnId.elemSetId;
	return marker.header.guid;
}

}
