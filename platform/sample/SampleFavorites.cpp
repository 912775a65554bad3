// The sample project's favorites (an exterior wall with its classification, a floor slab, an
// entrance door and a casement window with their markers) and the marker parts of the opening and
// view tools.
#include "SampleParts.hpp"

#include "StandIn/Project.hpp"

#include <tuple>

using namespace acstub;

namespace {

// The classification item "Exterior Wall" of the sample's classification (its system is filled in).
constexpr const char* ExteriorWallItem = "6C1D0E4A-2B7F-4A93-9D51-8E0C3F2A7B64";
constexpr Int32 EntranceDoorPart = 2;	// "Door Single 30"

FavoriteSpec FromToolDefault (API_ElemTypeID type, const char* name)
{
	FavoriteSpec favorite;
	favorite.name = name;
	favorite.element = GetToolDefault (API_ElemType (type), &favorite.memo);
	favorite.element.header.floorInd = 0;
	return favorite;
}

}

void AddSampleFavorites ()
{
	FavoriteSpec wall = FromToolDefault (API_WallID, "Exterior Wall 300");
	wall.element.wall.thickness = wall.element.wall.thickness1 = 0.3;
	wall.element.wall.buildingMaterial = 2;
	wall.element.header.layer = 2;
	wall.classifications.push_back ({ APINULLGuid, APIGuidFromString (ExteriorWallItem) });
	AddFavorite (wall);

	FavoriteSpec slab = FromToolDefault (API_SlabID, "Floor Slab 200");
	slab.element.slab.thickness = 0.2;
	AddFavorite (slab);

	FavoriteSpec door = FromToolDefault (API_DoorID, "Entrance Door");
	door.element.door.openingBase.libInd = EntranceDoorPart;
	door.element.door.openingBase.width = 1.0;
	door.element.door.openingBase.height = 2.1;
	door.marker = MakeElement (API_ObjectID);
	door.marker->object.pen = 1;
	door.marker->object.useObjPens = true;
	AddFavorite (door);
}

namespace {

// Unique ids of the marker parts: fixed texts, so that adding them takes no guids from the stream.
constexpr const char* OpeningMarkerParentUnID = "{7A1E0C52-3B94-4D1F-8E26-5C0A9B3D7F41}-{0B2F1D63-4CA5-4E20-9F37-6D1BAC4E8052}";

API_Element SampleMarker (Int32 libInd)
{
	API_Element marker = MakeElement (API_ObjectID);
	marker.object.libInd = libInd;
	marker.object.pen = 1;
	return marker;
}

ElementMemoData PartParameters (Int32 libInd)
{
	ElementMemoData memo;
	std::vector<StoredAddPar> params = LibraryPartDefaults (libInd);
	if (!params.empty ())
		memo.params = std::move (params);
	return memo;
}

}

void AddSampleMarkers ()
{
	const Int32 windowMarker = AddLibraryPart (APILib_WindowMarkerID, "Window Marker 30", 0.0, 0.0,
		{ MakeAddPar ("gs_mark_size", APIParT_Length, 0.4), MakeAddPar ("gs_mark_text", APIParT_CString, 0.0, "W"),
		  MakeAddPar ("gs_mark_frame", APIParT_LightSw, 1.0), MakeAddPar ("gs_mark_digits", APIParT_Integer, 2.0),
		  MakeAddPar ("gs_mark_show_size", APIParT_Boolean, 1.0), MakeAddPar ("gs_mark_angle", APIParT_Angle, 90.0),
		  MakeArrayPar ("gs_mark_offsets", APIParT_Length, 2, 1, { 0.1, 0.2 }) },
		"{2D6A3E71-8B0C-4F52-A913-7E4C0B5D9A62}-{3E7B4F82-9C1D-4063-B024-8F5D1C6E0B73}",
		"{4F8C5093-AD2E-4174-8135-906E2D7F1C84}-{5093D1A4-BE3F-4285-9246-A17F3E802D95}");
	// The door marker has no parameters of its own: a placed one takes those of the part it derives from.
	const Int32 doorMarker = AddLibraryPart (APILib_DoorMarkerID, "Door Marker 30", 0.0, 0.0, {},
		"{61A4E2B5-CF40-4396-A357-B28049913EA6}-{72B5F3C6-D051-44A7-B468-C3915AA24FB7}", OpeningMarkerParentUnID);
	AddLibraryPart (APILib_DoorMarkerID, "Opening Marker 30", 0.0, 0.0,
		{ MakeAddPar ("gs_mark_size", APIParT_Length, 0.5), MakeAddPar ("gs_mark_text", APIParT_CString, 0.0, "D") },
		OpeningMarkerParentUnID, "{83C604D7-E162-45B8-8579-D4A26BB350C8}-{94D715E8-F273-46C9-968A-E5B37CC461D9}");
	const Int32 sectionMarker = AddLibraryPart (APILib_SectionMarkerID, "Section Marker 30", 0.0, 0.0,
		{ MakeAddPar ("gs_marker_size", APIParT_Length, 0.01) },
		"{A5E826F9-0384-47DA-A79B-F6C48DD572EA}-{B6F9370A-1495-48EB-B8AC-07D59EE683FB}",
		"{C70A481B-25A6-49FC-89BD-18E6AFF7940C}-{D81B592C-36B7-4A0D-9ACE-29F7B0080A1D}");
	const Int32 interiorElevationMarker = AddLibraryPart (APILib_InteriorElevationMarkerID, "Interior Elevation Marker 30", 0.0, 0.0,
		{ MakeAddPar ("gs_marker_size", APIParT_Length, 0.01), MakeAddPar ("gs_show_ids", APIParT_Boolean, 1.0) },
		"{E92C6A3D-47C8-4B1E-ABDF-3A08C1191B2E}-{FA3D7B4E-58D9-4C2F-BCE0-4B19D22A2C3F}",
		"{0B4E8C5F-69EA-4D30-8DF1-5C2AE33B3D40}-{1C5F9D60-7AFB-4E41-9E02-6D3BF44C4E51}");

	// The opening tools place the sample's casement window and single door.
	for (const auto& [type, part, marker] : { std::tuple { API_WindowID, Int32 (1), windowMarker }, std::tuple { API_DoorID, Int32 (2), doorMarker } }) {
		ElementMemoData memo;
		API_Element tool = GetToolDefault (API_ElemType (type), &memo);
		(type == API_DoorID ? tool.door : tool.window).openingBase.libInd = part;
		memo = PartParameters (part);
		SetToolDefault (tool, memo);
		SetToolDefaultMarker (API_ElemType (type), SampleMarker (marker), type == API_WindowID ? PartParameters (marker) : ElementMemoData {});
	}
	SetToolDefaultMarker (API_ElemType (API_CutPlaneID), SampleMarker (sectionMarker), PartParameters (sectionMarker));
	SetToolDefaultMarker (API_ElemType (API_InteriorElevationID), SampleMarker (interiorElevationMarker), PartParameters (interiorElevationMarker));

	FavoriteSpec casement = FromToolDefault (API_WindowID, "Casement 120");
	casement.element.window.openingBase.width = 1.2;
	casement.element.window.openingBase.height = 1.2;
	casement.element.window.lower = 0.9;
	casement.marker = SampleMarker (windowMarker);
	casement.markerMemo = PartParameters (windowMarker);
	AddFavorite (casement);
}
