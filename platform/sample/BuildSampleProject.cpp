// Writes SampleProject.json from code: a small two-story house with the elements, views and
// attributes a first script looks for. Build the make-sample-project target and run it with the
// output path; the JSON file is what the stand-in embeds.
#include "SampleParts.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"
#include "StandIn/SegmentElements.hpp"

#include <cstdio>
#include <cstring>

using namespace acstub;

namespace {

constexpr UInt64 SampleGuidSeed = 1;
constexpr double StoryHeight = 3.0;
constexpr double WallHeight = 3.0;

template <size_t N>
void SetText (GS::uchar_t (&target)[N], const char* text)
{
	GS::UniString value (text);
	std::memset (target, 0, sizeof (target));
	std::memcpy (target, value.ToUtf16 ().data (), std::min<size_t> (value.GetLength (), N - 1) * sizeof (GS::uchar_t));
}

void SetElementId (const API_Guid& guid, const char* id)
{
	API_Element element;
	ElementMemoData memo;
	GetStoredElement (guid, element, &memo);
	memo.elemInfoString = GS::UniString (id);
	SetStoredElement (element, memo);
}

template <typename Change>
void Edit (const API_Guid& guid, Change&& change)
{
	API_Element element;
	ElementMemoData memo;
	GetStoredElement (guid, element, &memo);
	change (element, memo);
	SetStoredElement (element, memo);
}

void AddAttributes ()
{
	AddAttribute (API_LayerID, "Interior - Zones");
	AddAttribute (API_LayerID, "Roof - Structure");
	AddAttribute (API_LayerID, "Site - Landscape");
	API_Attribute hidden {};
	hidden.header.flags = APILay_Hidden;
	AddAttribute (API_LayerID, "Hidden - Notes", &hidden);
	API_Attribute tile {};
	tile.material.surfaceRGB = { 0.55, 0.2, 0.15 };
	AddAttribute (API_MaterialID, "Roof Tile - Clay", &tile);
	API_Attribute roofing {};
	roofing.buildingMaterial.cutFill = 5;
	roofing.buildingMaterial.cutMaterial = 6;
	roofing.buildingMaterial.connPriority = 500;
	AddAttribute (API_BuildingMaterialID, "Roofing - Clay Tile", &roofing);
}

struct Walls {
	API_Guid south, east, north, west, inner;
};

Walls AddStoryWalls (short story, bool curvedNorth)
{
	Walls walls;
	walls.south = AddWall ({ 0, 0 }, { 10, 0 }, 0.3, WallHeight, story);
	walls.east = AddWall ({ 10, 0 }, { 10, 8 }, 0.3, WallHeight, story);
	walls.north = AddWall ({ 10, 8 }, { 0, 8 }, 0.3, WallHeight, story, curvedNorth ? 0.6 : 0.0);
	walls.west = AddWall ({ 0, 8 }, { 0, 0 }, 0.3, WallHeight, story);
	walls.inner = AddWall ({ 6, 0.3 }, { 6, 7.7 }, 0.15, WallHeight, story);
	int n = story * 10;
	for (const API_Guid& wall : { walls.south, walls.east, walls.north, walls.west }) {
		Edit (wall, [] (API_Element& element, ElementMemoData&) {
			element.header.layer = 2;
			element.wall.buildingMaterial = 2;
			element.wall.refMat = API_AttributeIndex (3);
			element.wall.oppMat = API_AttributeIndex (1);
		});
		char id[16];
		std::snprintf (id, sizeof (id), "W-%03d", ++n);
		SetElementId (wall, id);
	}
	// The partition becomes a wall of its own composite once that exists (SampleComposites.cpp).
	Edit (walls.inner, [] (API_Element& element, ElementMemoData&) { element.wall.referenceLineLocation = APIWallRefLine_Center; });
	return walls;
}

// The parts the openings (1, 2), objects (3, 4, 6) and the lamp (5) name. Unique ids are fixed
// texts, so that adding the parts takes no guids from the sample's stream.
void AddLibraryParts ()
{
	AddLibraryPart (APILib_WindowID, "Window Casement 30", 1.2, 1.4,
					{ MakeAddPar ("ZZYZX", APIParT_Length, 1.4), MakeAddPar ("gs_frame_thk", APIParT_Length, 0.07) },
					"{8F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E8}-{0A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9}",
					"{1B2C3D4E-5F60-4172-8394-A5B6C7D8E9F0}-{2C3D4E5F-6071-4283-94A5-B6C7D8E9F0A1}");
	AddLibraryPart (APILib_DoorID, "Door Single 30", 0.9, 2.1,
					{ MakeAddPar ("ZZYZX", APIParT_Length, 2.1), MakeAddPar ("gs_leaf_thk", APIParT_Length, 0.05) },
					"{3D4E5F60-7182-4394-A5B6-C7D8E9F0A1B2}-{4E5F6071-8293-44A5-B6C7-D8E9F0A1B2C3}",
					"{5F607182-93A4-45B6-87D8-E9F0A1B2C3D4}-{60718293-A4B5-46C7-98E9-F0A1B2C3D4E5}");
	AddLibraryPart (APILib_ObjectID, "Table Rectangular 30", 1.6, 0.9,
					{ MakeAddPar ("ZZYZX", APIParT_Length, 0.75), MakeAddPar ("gs_top_mat", APIParT_Mater, 1) },
					"{718293A4-B5C6-47D8-A9F0-A1B2C3D4E5F6}-{8293A4B5-C6D7-48E9-B0A1-B2C3D4E5F607}",
					"{93A4B5C6-D7E8-49F0-81B2-C3D4E5F60718}-{A4B5C6D7-E8F9-4A01-92C3-D4E5F6071829}");
	AddLibraryPart (APILib_ObjectID, "Chair 30", 0.45, 0.5,
					{ MakeAddPar ("ZZYZX", APIParT_Length, 0.85) },
					"{B5C6D7E8-F9A0-4B12-A3D4-E5F60718293A}-{C6D7E8F9-A0B1-4C23-B4E5-F60718293A4B}",
					"{D7E8F9A0-B1C2-4D34-85F6-0718293A4B5C}-{E8F9A0B1-C2D3-4E45-9607-18293A4B5C6D}");
	AddLibraryPart (APILib_LampID, "Ceiling Lamp 30", 0.4, 0.4,
					{ MakeAddPar ("ZZYZX", APIParT_Length, 0.3), MakeAddPar ("gs_light_switch", APIParT_LightSw, 1) },
					"{F9A0B1C2-D3E4-4F56-A718-293A4B5C6D7E}-{0A1B2C3D-E4F5-4067-B829-3A4B5C6D7E8F}",
					"{1A2B3C4D-5E6F-4071-8293-A4B5C6D7E8F9}-{2B3C4D5E-6F70-4182-93A4-B5C6D7E8F9A0}");
	AddLibraryPart (APILib_ObjectID, "Bed Double 30", 1.6, 2.0,
					{ MakeAddPar ("ZZYZX", APIParT_Length, 0.5) },
					"{3C4D5E6F-7081-4293-A4B5-C6D7E8F9A0B1}-{4D5E6F70-8192-43A4-B5C6-D7E8F9A0B1C2}",
					"{5E6F7081-92A3-44B5-86D7-E8F9A0B1C2D3}-{6F708192-A3B4-45C6-97E8-F9A0B1C2D3E4}");
}

void AddOpenings (const Walls& walls, bool groundFloor)
{
	AddWallOpening (API_WindowID, walls.south, 1.5, 1.2, 1.4, 0.9);
	AddWallOpening (API_WindowID, walls.south, 7.5, 1.2, 1.4, 0.9);
	AddWallOpening (API_WindowID, walls.east, 4.0, 1.0, 1.4, 0.9);
	AddWallOpening (API_WindowID, walls.west, 4.0, 1.8, 1.4, 0.9);
	if (groundFloor)
		AddWallOpening (API_DoorID, walls.south, 4.5, 1.0, 2.1, 0.0);
	AddWallOpening (API_DoorID, walls.inner, 2.0, 0.9, 2.1, 0.0);
}

API_Guid AddObject (API_ElemTypeID type, API_Coord pos, Int32 libInd, short story, double level = 0.0, double angle = 0.0)
{
	API_Element element = MakeElement (type, story);
	element.header.layer = 3;
	element.object.libInd = libInd;
	element.object.pos = pos;
	element.object.level = level;
	element.object.angle = angle;
	element.object.xRatio = 1.0;
	element.object.yRatio = 1.0;
	element.object.pen = 1;
	element.object.useObjPens = true;
	element.object.visibility.showOnHome = true;
	if (type == API_LampID) {
		// A lamp reads its own member of the record.
		element.lamp = element.object;
		element.lamp.lightColor = { 1.0, 0.95, 0.8 };
		element.lamp.lightIsOn = true;
	}
	ElementMemoData memo;
	std::vector<StoredAddPar> params = LibraryPartDefaults (libInd);
	if (!params.empty ())
		memo.params = std::move (params);
	return AddElement (element, memo);
}

API_Guid AddRoof ()
{
	API_Element element = MakeElement (API_RoofID, 1);
	element.header.layer = 6;
	API_RoofType& roof = element.roof;
	roof.roofClass = API_PlaneRoofID;
	roof.modelElemStructureType = API_BasicStructure;
	roof.buildingMaterial = 5;
	roof.thickness = 0.25;
	roof.level = WallHeight;
	roof.topMat = API_AttributeIndex (6);
	roof.angle = 0.35;
	roof.baseLineBeg = { -0.5, -0.5 };
	roof.baseLineEnd = { 10.5, -0.5 };
	roof.posSign = true;
	roof.eavesOverhang = 0.5;
	roof.visibility.showOnHome = true;
	return AddElement (element, PolygonMemo ({ { { -0.5, -0.5 }, { 10.5, -0.5 }, { 10.5, 8.5 }, { -0.5, 8.5 } } }));
}

// A garden wall south of the house: a profile structure with a profiled cross-section.
API_Guid AddProfiledWall ()
{
	const API_Guid wall = AddWall ({ -2, -4 }, { 6, -4 }, 0.3, 1.2, 0);
	Edit (wall, [] (API_Element& element, ElementMemoData&) {
		element.header.layer = 2;
		element.wall.modelElemStructureType = API_ProfileStructure;
		element.wall.profileAttr = 1;
		element.wall.profileType = APISect_Poly;
	});
	return wall;
}

// A pergola post east of the house: three segments, each also an element of its own.
API_Guid AddSegmentedColumn ()
{
	const API_Guid column = AddColumn ({ 13, 4 }, 0.4, 0.4, StoryHeight, 0);
	std::vector<API_ColumnSegmentType> segments;
	for (double size : { 0.4, 0.3, 0.2 }) {
		API_ColumnSegmentType segment {};
		segment.owner = column;
		segment.assemblySegmentData = { size, size, true, false, API_BasicStructure, 1, 0, true };
		segments.push_back (segment);
	}
	segments[1].extrusionSurfaceMaterial = API_AttributeIndex (3);
	Edit (column, [&] (API_Element& element, ElementMemoData& memo) {
		element.column.nSegments = static_cast<UInt32> (segments.size ());
		memo.columnSegments = segments;
	});
	for (const API_ColumnSegmentType& segment : segments) {
		API_Element element = MakeElement (API_ColumnSegmentID, 0);
		element.columnSegment = segment;
		AddElement (element);
	}
	return column;
}

// A hipped garage roof: two levels over a pivot polygon, and a side surface per edge.
API_Guid AddMultiPlaneRoof ()
{
	API_Element element = MakeElement (API_RoofID, 0);
	element.header.layer = 6;
	API_RoofType& roof = element.roof;
	roof.roofClass = API_PolyRoofID;
	roof.modelElemStructureType = API_BasicStructure;
	roof.buildingMaterial = 5;
	roof.thickness = 0.2;
	roof.level = 2.6;
	roof.eavesOverhang = 0.4;
	roof.levelNum = 2;
	roof.levelData[0] = { 0.0, 0.6 };
	roof.levelData[1] = { 1.0, 0.3 };
	roof.visibility.showOnHome = true;
	ElementMemoData memo = PolygonMemo ({ { { 11.6, 6.6 }, { 16.4, 6.6 }, { 16.4, 10.4 }, { 11.6, 10.4 } } });
	memo.pivotPolyCoords = std::vector<API_Coord> { { 0, 0 }, { 12, 7 }, { 16, 7 }, { 16, 10 }, { 12, 10 }, { 12, 7 } };
	memo.pivotPolyEnds = std::vector<Int32> { 0, 5 };
	memo.sideMaterials = std::vector<API_AttributeIndex> { 0, 6, 6, 0, 6, 0 };
	return AddElement (element, memo);
}

// The site east of the house: a terrain with a skirt, its corners at their heights, two level lines.
API_Guid AddTerrainMesh ()
{
	API_Element element = MakeElement (API_MeshID, 0);
	element.header.layer = 4;
	API_MeshType& mesh = element.mesh;
	mesh.level = -0.2;
	mesh.skirt = 2;
	mesh.skirtLevel = 1.0;
	mesh.ridges = 1;
	mesh.showLines = 1;
	mesh.contPen = 1;
	mesh.levelPen = 2;
	mesh.ltypeInd = 1;
	mesh.buildingMaterial = 1;
	mesh.levelLines = 2;
	mesh.levelCoords = 5;
	ElementMemoData memo = PolygonMemo ({ { { 18, 0 }, { 28, 0 }, { 28, 10 }, { 18, 10 } } });
	memo.meshPolyZ = std::vector<double> { 0.0, 0.0, 0.5, 1.5, 1.0, 0.0 };
	memo.meshLevelCoords = std::vector<API_Coord3D> { { 20, 0, 0.2 }, { 21, 5, 0.4 }, { 20, 10, 0.5 }, { 26, 0, 0.9 }, { 25, 10, 1.2 } };
	memo.meshLevelEnds = std::vector<Int32> { 3, 5 };
	return AddElement (element, memo);
}

void AddDrafting ()
{
	API_Element line = MakeElement (API_LineID, 0);
	line.header.layer = 7;
	line.line.begC = { -2, -2 };
	line.line.endC = { 12, -2 };
	line.line.linePen.penIndex = 3;
	line.line.ltypeInd = 2;
	AddElement (line);

	API_Element path = MakeElement (API_PolyLineID, 0);
	path.header.layer = 7;
	path.polyLine.linePen.penIndex = 1;
	path.polyLine.ltypeInd = 1;
	ElementMemoData pathMemo;
	pathMemo.coords = std::vector<API_Coord> { { 0, 0 }, { 4.5, -4 }, { 4.5, -2 }, { 5, -0.3 } };
	pathMemo.pends = std::vector<Int32> { 0, 3 };
	pathMemo.vertexIDs = std::vector<UInt32> { 3, 1, 2, 3 };
	AddElement (path, pathMemo);

	API_Element terrace = MakeElement (API_HatchID, 0);
	terrace.header.layer = 7;
	terrace.hatch.contPen.penIndex = 1;
	terrace.hatch.fillPen.penIndex = 2;
	terrace.hatch.fillBGPen = 0;
	terrace.hatch.fillInd = 4;
	terrace.hatch.ltypeInd = 1;
	terrace.hatch.showArea = true;
	// A paved terrace with a planting bed cut out and a rounded far edge.
	AddElement (terrace, PolygonMemo ({ { { 0, -0.3 }, { 0, -3 }, { 4, -3 }, { 4, -0.3 } }, { { 0.5, -1 }, { 1.5, -1 }, { 1.5, -2 }, { 0.5, -2 } } },
									  { { 2, 3, 0.8 } }));

	API_Element tree = MakeElement (API_CircleID, 0);
	tree.header.layer = 7;
	tree.circle.origC = { 13, 4 };
	tree.circle.r = 1.5;
	tree.circle.ratio = 1.0;
	tree.circle.whole = true;
	tree.circle.linePen.penIndex = 3;
	tree.circle.ltypeInd = 1;
	AddElement (tree);

	API_Element arc = MakeElement (API_ArcID, 0);
	arc.header.layer = 4;
	arc.arc.origC = { 6, 0.3 };
	arc.arc.r = 0.9;
	arc.arc.ratio = 1.0;
	arc.arc.begAng = 0.0;
	arc.arc.endAng = 1.5707963267948966;
	arc.arc.linePen.penIndex = 1;
	arc.arc.ltypeInd = 1;
	AddElement (arc);

	API_Element title = MakeElement (API_TextID, 0);
	title.header.layer = 4;
	title.text.loc = { 0, -5 };
	title.text.size = 5.0;
	title.text.pen = 1;
	title.text.font = 1;
	title.text.anchor = APIAnc_LB;
	title.text.just = APIJust_Left;
	title.text.nLine = 1;
	title.text.widthFactor = 1.0;
	title.text.charSpaceFactor = 1.0;
	ElementMemoData text;
	text.textContent = GS::UniString ("Orvak Sample House - Ground Floor");
	AddElement (title, text);

	API_Element spot = MakeElement (API_HotspotID, 0);
	spot.hotspot.pos = { 0, 0 };
	spot.hotspot.pen = 1;
	AddElement (spot);
}

void AddDrawingViews ()
{
	for (const auto& [type, name, ref, itemType, markerType] :
		 { std::tuple { APIWind_DetailID, "Entrance Detail", "D-01", API_DetailDrawingNavItem, API_DetailID },
		   std::tuple { APIWind_WorksheetID, "Stair Worksheet", "WS-01", API_WorksheetDrawingNavItem, API_WorksheetID } }) {
		API_Element marker = MakeElement (markerType, 0);
		marker.header.guid = GSGuid2APIGuid (GS::Guid::Generate ());
		const API_DatabaseInfo view = AddDatabase (type, name, ref, marker.header.guid);
		marker.detail.pos = type == APIWind_DetailID ? API_Coord { 4.5, 0 } : API_Coord { 8, 6 };
		SetText (marker.detail.detailName, name);
		SetText (marker.detail.detailIdStr, ref);
		marker.detail.databaseID = view.databaseUnId.elemSetId;
		if (markerType == API_WorksheetID)
			marker.worksheet = marker.detail;
		const std::vector<API_Coord> frame = type == APIWind_DetailID
			? std::vector<API_Coord> { { 3.5, -1 }, { 5.5, -1 }, { 5.5, 1 }, { 3.5, 1 } }
			: std::vector<API_Coord> { { 7, 5 }, { 9, 5 }, { 9, 7 }, { 7, 7 } };
		AddElement (marker, PolygonMemo ({ frame }));
		API_NavigatorItem item = MakeNavigatorItem (API_ProjectMap, itemType, name, view.databaseUnId.elemSetId, ref);
		AddNavigatorItem (item);
		API_Element note = MakeElement (API_LineID, 0);
		note.line.begC = { 0, 0 };
		note.line.endC = { 2, 0 };
		note.line.linePen.penIndex = 1;
		note.line.ltypeInd = 1;
		AddElement (note, {}, view.databaseUnId.elemSetId);
	}
}

void BuildSample ()
{
	// The sample's guids are seed 1's stream, as they always were; the stand-in never seeds it.
	GS::Guid::SeedGenerator (SampleGuidSeed);
	ResetProject ();
	SetProjectName ("Orvak Sample House");
	AddAttributes ();
	AddLibraryParts ();

	const Walls ground = AddStoryWalls (0, true);
	AddOpenings (ground, true);
	const API_Guid groundSlab = AddSlab ({ { { 0, 0 }, { 10, 0 }, { 10, 8 }, { 0, 8 } } }, 0.25, 0.0, 0);
	AddColumn ({ 3, 4 }, 0.3, 0.3, StoryHeight, 0);
	const API_Guid roundColumn = AddColumn ({ 8, 4 }, 0.35, 0.35, StoryHeight, 0);
	Edit (roundColumn, [] (API_Element&, ElementMemoData& memo) { memo.columnSegments->front ().assemblySegmentData.circleBased = true; });
	const API_Guid beam = AddBeam ({ 0.3, 4 }, { 6, 4 }, 0.25, 0.4, StoryHeight, 0);
	Edit (beam, [] (API_Element&, ElementMemoData& memo) {
		memo.beamHoles = std::vector<API_Beam_Hole> { { 1, API_CircularHole, true, 2.0, -0.2, 0.15, 0.15 },
													  { 2, API_RectangularHole, false, 4.0, -0.2, 0.3, 0.15 } };
	});
	const API_Guid living = AddZone ({ { 0.3, 0.3 }, { 5.925, 0.3 }, { 5.925, 7.7 }, { 0.3, 7.7 } }, "Living Room", "001", 0);
	const API_Guid kitchen = AddZone ({ { 6.075, 0.3 }, { 9.7, 0.3 }, { 9.7, 7.7 }, { 6.075, 7.7 } }, "Kitchen", "002", 0);
	for (const API_Guid& zone : { living, kitchen })
		Edit (zone, [] (API_Element& element, ElementMemoData&) { element.header.layer = 5; });
	AddObject (API_ObjectID, { 3, 6 }, 3, 0);
	AddObject (API_ObjectID, { 8, 2 }, 4, 0, 0.0, 1.5707963267948966);
	AddObject (API_LampID, { 3, 6 }, 5, 0, 2.6);
	AddDrafting ();

	const Walls upper = AddStoryWalls (1, false);
	AddOpenings (upper, false);
	const API_Guid upperSlab = AddSlab ({ { { 0, 0 }, { 10, 0 }, { 10, 8 }, { 0, 8 } }, { { 7, 5 }, { 9, 5 }, { 9, 7 }, { 7, 7 } },
										  { { 1, 1 }, { 1.6, 1 }, { 1.6, 1.6 }, { 1, 1.6 } } },
										0.25, 0.0, 1);
	AddBeam ({ 6, 0.3 }, { 6, 7.7 }, 0.25, 0.35, StoryHeight, 1);
	const API_Guid bedroom = AddZone ({ { 0.3, 0.3 }, { 5.925, 0.3 }, { 5.925, 7.7 }, { 0.3, 7.7 } }, "Bedroom", "101", 1);
	AddZone ({ { 6.075, 0.3 }, { 9.7, 0.3 }, { 9.7, 4.9 }, { 6.075, 4.9 } }, "Bathroom", "102", 1);
	AddObject (API_ObjectID, { 3, 4 }, 6, 1);
	const API_Guid roof = AddRoof ();

	AddSection ("Section A-A", "S-01", { 5, -2 }, { 5, 10 },
				{ ground.south, ground.north, groundSlab, beam, living, upper.south, upper.north, upperSlab, bedroom, roof });
	AddDrawingViews ();

	AddProfiledWall ();
	AddSegmentedColumn ();
	AddMultiPlaneRoof ();
	AddTerrainMesh ();
	// Each part only appends, so the guids of everything before it stay as they are.
	AddSampleAnnotations ();
	AddSampleDrafting ();
	AddSampleCurtainWall ();
	AddSampleBodies ();
	AddSampleViews ();
	AddSampleCategories ();
	AddSampleClassificationSystem ();
	AddSampleFavorites ();
	AddSamplePartitionComposite ();
	AddSampleMarkers ();
	AddSampleRoomTag ();
	AddSampleGridMarkers ();
	AddSampleDimensionFavorite ();
	AddSampleOpeningMarkers ();
	AddSampleGDLParameters ();
	AddSampleUCurtainWall ();
	AddSampleOpeningElements ();
	// Last of all, so that the guids of everything above stay what they were.
	AddMissingSegmentElements ();
	// Added after the segment elements, so that theirs keep their guids too.
	AddSampleSkylight ();
	AddSampleFinishedSlab ();
	// After the finished slab, so that everything before keeps its guid.
	AddSampleSecondMorph ();
	// After everything else: the new attributes' guids come last.
	AddSampleAttributeDefinitions ();
	AddSampleClassifications ();
	AddSampleProperties ();
	AddSamplePropertyObjects ();
	// Settings take no guids.
	AddSampleSettings ();
	// The documentation set last: the View Map, the Layout Book and the publisher sets.
	AddSampleDocuments ();
	// The parts become files of the libraries; the two new parts take explicit unique ids, no guids.
	AddSampleLibraries ();
	AddSampleLibraryContent ();
	// The built-in renovation rules, in the documentation set's "Renovation Colors".
	AddSampleGraphicOverrides ();
	// Local IFC data of the last wall.
	AddSampleIfcData ();
	// Revision issues of the Layout Book's "Sections", their changes and custom fields.
	AddSampleRevisions ();
	// The keynote folders and their items.
	AddSampleKeynotes ();
	// The design options, with a new column in one of them.
	AddSampleDesignOptions ();
	// The MEP tables, routes, the terminal and the pumps.
	AddSampleMEP ();
	// The MEP preference tables and the reference and angle sets.
	AddSampleMEPPreferences ();
	// The MEP system group of the supply air duct.
	AddSampleMEPSystems ();
	// The electrical settings, the panel "DB-1" with its circuits and devices.
	AddSampleElectrical ();
	// The skylight's part, last of the parts so that every other part keeps its index.
	AddSampleSkylightPart ();
	// A junction and an accessory of the U curtain wall, with guids of their own.
	AddSampleCurtainWallJunctionAndAccessory ();
	SetActiveStory (0);
}

}

int main (int argc, char** argv)
{
	if (argc != 2) {
		std::fprintf (stderr, "usage: make-sample-project OUTPUT.json\n");
		return 2;
	}
	BuildSample ();
	const std::string problem = SaveProjectFile (argv[1]);
	if (!problem.empty ()) {
		std::fprintf (stderr, "make-sample-project: %s\n", problem.c_str ());
		return 1;
	}
	return 0;
}
