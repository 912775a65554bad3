// The sample project's classification: "Orvak Building Classification" with its three-level item
// tree, the walls, slabs and one building material classified with it, and the wall tool's default.
// "Services Zone" is hidden for building materials, as the Classification Manager can hide an item.
#include "SampleParts.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "StandIn/Project.hpp"

#include <algorithm>

using namespace acstub;

namespace {

const API_Guid SystemGuid = APIGuidFromString ("6C1D0E4A-2B7F-4A93-9D51-8E0C3F2A7B01");
const API_Guid ExteriorWall = APIGuidFromString ("6C1D0E4A-2B7F-4A93-9D51-8E0C3F2A7B64");
const API_Guid InteriorWall = APIGuidFromString ("6C1D0E4A-2B7F-4A93-9D51-8E0C3F2A7B12");
const API_Guid FloorSlab = APIGuidFromString ("6C1D0E4A-2B7F-4A93-9D51-8E0C3F2A7B14");
const API_Guid Masonry = APIGuidFromString ("6C1D0E4A-2B7F-4A93-9D51-8E0C3F2A7B21");

API_Guid AddSampleItem (const API_Guid& parent, const char* id, const char* name, const char* guid)
{
	return AddClassificationItem (SystemGuid, parent, id, name, GS::UniString (), APIGuidFromString (guid));
}

}

void AddSampleClassificationSystem ()
{
	ClassificationSystemSpec system;
	system.guid = SystemGuid;
	system.name = "Orvak Building Classification";
	system.description = "The sample project's classification.";
	system.source = "Orvak";
	system.editionVersion = "2026";
	system.year = 2026;
	system.month = 1;
	system.day = 15;
	AddClassificationSystem (system);
	const API_Guid elements = AddSampleItem (APINULLGuid, "1", "Building Elements", "6C1D0E4A-2B7F-4A93-9D51-8E0C3F2A7B10");
	const API_Guid walls = AddSampleItem (elements, "1.1", "Walls", "6C1D0E4A-2B7F-4A93-9D51-8E0C3F2A7B11");
	AddSampleItem (walls, "1.1.1", "Exterior Wall", "6C1D0E4A-2B7F-4A93-9D51-8E0C3F2A7B64");
	AddSampleItem (walls, "1.1.2", "Interior Wall", "6C1D0E4A-2B7F-4A93-9D51-8E0C3F2A7B12");
	const API_Guid slabs = AddSampleItem (elements, "1.2", "Slabs", "6C1D0E4A-2B7F-4A93-9D51-8E0C3F2A7B13");
	AddSampleItem (slabs, "1.2.1", "Floor Slab", "6C1D0E4A-2B7F-4A93-9D51-8E0C3F2A7B14");
	const API_Guid materials = AddSampleItem (APINULLGuid, "2", "Materials", "6C1D0E4A-2B7F-4A93-9D51-8E0C3F2A7B20");
	AddSampleItem (materials, "2.1", "Masonry", "6C1D0E4A-2B7F-4A93-9D51-8E0C3F2A7B21");
	const API_Guid services = AddSampleItem (elements, "1.3", "Services Zone", "6C1D0E4A-2B7F-4A93-9D51-8E0C3F2A7B15");
	HideClassificationItem (services, API_BuildingMaterialID);
}

std::vector<API_Guid> SampleExteriorWalls ()
{
	// As the Position category has it: the thick walls are the outline of the house (and the garden
	// wall), the thin ones interior walls.
	std::vector<API_Guid> walls;
	for (const API_Guid& guid : GetAllElementGuids ()) {
		API_Element element {};
		if (GetStoredElement (guid, element) && element.header.type.typeID == API_WallID && element.wall.thickness > 0.2)
			walls.push_back (guid);
	}
	return walls;
}

API_Guid SampleMasonryMaterial ()
{
	API_Attribute brick {};
	brick.header.typeID = API_BuildingMaterialID;
	brick.header.index = API_AttributeIndex (2);	// "Brick - Load Bearing", the outer walls' material
	return ACAPI_Attribute_Get (&brick) == NoError ? brick.header.guid : APINULLGuid;
}

void AddSampleClassifications ()
{
	const std::vector<API_Guid> exterior = SampleExteriorWalls ();
	for (const API_Guid& guid : GetAllElementGuids ()) {
		API_Element element {};
		if (!GetStoredElement (guid, element))
			continue;
		if (element.header.type.typeID == API_WallID)
			ClassifyElement (guid, std::find (exterior.begin (), exterior.end (), guid) != exterior.end () ? ExteriorWall : InteriorWall);
		else if (element.header.type.typeID == API_SlabID)
			ClassifyElement (guid, FloorSlab);
	}
	ClassifyAttribute (SampleMasonryMaterial (), Masonry);
	ClassifyToolDefault (API_ElemType (API_WallID), ExteriorWall);
}
