// The sample project's favorites: an exterior wall with its classification, a floor slab and an
// entrance door with its marker.
#include "SampleParts.hpp"

#include "StandIn/Project.hpp"

using namespace acstub;

namespace {

// The classification item "Exterior Wall" of the sample's classification; the project keeps no
// classification systems yet, so the favorite names the item alone.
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
