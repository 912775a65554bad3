// The sample's partition composite: the interior walls' own three skins, which add up to their
// 0.15 m, so that the rooms drawn to the walls' faces keep fitting them.
#include "SampleParts.hpp"

#include "StandIn/Project.hpp"

using namespace acstub;

namespace {

// Building materials of the fresh project, by index.
constexpr API_AttributeIndex BrickMaterial = 2;
constexpr API_AttributeIndex TimberMaterial = 3;
constexpr API_AttributeIndex InsulationMaterial = 4;

constexpr double PartitionThickness = 0.15;

}

void AddSamplePartitionComposite ()
{
	API_Attribute record {};
	record.compWall.nComps = 3;
	record.compWall.totalThick = PartitionThickness;
	const API_AttributeIndex partition = AddAttribute (API_CompWallID, "Partition 150", &record);
	// From the reference side: a timber lining, the brick core, then the insulation.
	SetCompositeSkins (partition, { { 0.02, TimberMaterial, false }, { 0.10, BrickMaterial, true }, { 0.03, InsulationMaterial, false } });

	for (const API_Guid& guid : GetAllElementGuids ()) {
		API_Element element {};
		ElementMemoData memo;
		if (!GetStoredElement (guid, element, &memo) || element.header.type.typeID != API_WallID ||
			element.wall.modelElemStructureType != API_BasicStructure || element.wall.thickness != PartitionThickness)
			continue;
		element.wall.modelElemStructureType = API_CompositeStructure;
		element.wall.composite = partition;
		SetStoredElement (element, memo);
	}
}
