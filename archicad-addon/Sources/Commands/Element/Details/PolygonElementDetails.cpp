// The "details" of slabs, roofs and meshes: structure, levels, surfaces and memo polygons, with
// a roof's plane geometry and edge surfaces and a mesh's level lines.
#include "Commands/Element/Details/ElementDetailWriters.hpp"

#include "Converters/AttributeConverters.hpp"
#include "Converters/EnumerationNames.hpp"
#include "Converters/MemoHandles.hpp"
#include "Converters/PolygonConverters.hpp"
#include "Framework/CommandBase.hpp"

#include <algorithm>

namespace {

// Turns slab, roof and mesh records into the fields of a details object. Plain values come
// straight from the API_Element passed in, while contours, pivot polygons, level lines and edge
// surfaces need separate memo fetches by the element's guid. Attribute lookups and memo fetches
// share one ReadCheck, so a failed fetch here is noted there and the fields that follow are still
// written. Slabs and roofs go through the same small helpers for structure, material and polygon;
// meshes have their own field names and call the polygon converter directly.
constexpr Int32 RoofLevelCapacity = 16;

const char* PlaneElementStructureName (API_ModelElemStructureType structure)
{
	switch (structure) {
		case API_CompositeStructure: return "Composite";
		case API_ProfileStructure:   return "Profile";
		default:                     return "Basic";
	}
}

// Writes exactly one of two fields, so the field name tells a reader which kind of attribute
// applies. A profile structure takes the building material branch too, since only
// API_CompositeStructure is singled out.
void AddCompositeOrBuildingMaterial (API_ModelElemStructureType structure, API_AttributeIndex composite,
									 API_AttributeIndex buildingMaterial, GS::ObjectState& details, ReadCheck& reads)
{
	if (structure == API_CompositeStructure)
		details.Add ("compositeId", CreateAttributeIdObjectState (API_CompWallID, composite, reads));
	else
		details.Add ("buildingMaterialId", CreateAttributeIdObjectState (API_BuildingMaterialID, buildingMaterial, reads));
}

void AddPlaneElementPolygon (const API_Guid& guid, GS::ObjectState& details, ReadCheck& reads)
{
	AddPolygonWithHolesFromMemoCoords (guid, details, "polygonOutline", GS::String ("polygonArcs"), "holes", "polygonOutline",
									   GS::String ("polygonArcs"), false, reads);
}

GS::ObjectState CreateFloorFillObjectState (const API_SlabType& slab, ReadCheck& reads)
{
	GS::ObjectState fill;
	// The pens, fill and orientation are written even when "use" is false, so a reader has to look
	// at "use" before applying the rest.
	fill.Add ("use", slab.useFloorFill);
	fill.Add ("foregroundPen", static_cast<Int32> (slab.floorFillPen));
	fill.Add ("backgroundPen", static_cast<Int32> (slab.floorFillBGPen));
	fill.Add ("fillId", CreateAttributeIdObjectState (API_FilltypeID, slab.floorFillInd, reads));
	fill.Add ("use3DHatching", slab.use3DHatching);
	fill.Add ("orientation", CreateHatchOrientationObjectState (slab.hatchOrientation));
	return fill;
}

void AddRoofLevels (const API_RoofType& roof, GS::ObjectState& details)
{
	const auto levels = details.AddList<GS::ObjectState> ("levels");
	// Keeps the index inside levelData whatever the record says: a levelNum of 2 gives two levels,
	// one of 20 gives sixteen. Zero leaves "levels" as an empty list.
	const Int32 count = std::min<Int32> (roof.levelNum, RoofLevelCapacity);
	for (Int32 i = 0; i < count; ++i) {
		GS::ObjectState level;
		level.Add ("height", roof.levelData[i].levelHeight);
		level.Add ("angle", roof.levelData[i].levelAngle);
		levels (std::move (level));
	}
}

void AddRoofPivotPolygon (const API_Guid& roof, GS::ObjectState& details, ReadCheck& reads)
{
	FetchedElementMemo memo (roof, APIMemoMask_PivotPolygon);
	// Leaving before AddList means that "pivotPolygonOutline" is missing, not empty, when the
	// fetch fails or the roof has no pivot coordinates.
	if (reads.Note (memo.GetError ()) || memo.Get ().pivotPolyCoords == nullptr)
		return;
	API_Coord** coords = memo.Get ().pivotPolyCoords;
	Int32** ends = memo.Get ().pivotPolyEnds;
	const USize coordCount = MemoHandleCount (coords);
	// Only the first contour is read. With six coordinate entries and ends {0, 5}, last becomes 5
	// and entries 1 to 5 are written. With fewer than two ends, last starts at 6 and is cut to 5,
	// giving the same points. An empty coordinate list gives -1, so the loop does not run.
	Int64 last = static_cast<Int64> (coordCount);
	if (MemoHandleCount (ends) >= 2)
		last = (*ends)[1];
	// The list is 1-based; an end past it stops at its last coordinate.
	last = std::min<Int64> (last, static_cast<Int64> (coordCount) - 1);
	const auto outline = details.AddList<GS::ObjectState> ("pivotPolygonOutline");
	for (Int64 i = 1; i <= last; ++i)
		outline (Create2DCoordinateObjectState ((*coords)[i]));
}

void AddMeshLevelLines (const API_Guid& mesh, GS::ObjectState& details, ReadCheck& reads)
{
	FetchedElementMemo memo (mesh, APIMemoMask_MeshLevel);
	if (reads.Note (memo.GetError ()) || memo.Get ().meshLevelCoords == nullptr || memo.Get ().meshLevelEnds == nullptr)
		return;
	API_Coord3D** coords = memo.Get ().meshLevelCoords;
	Int32** ends = memo.Get ().meshLevelEnds;
	const Int64 coordCount = static_cast<Int64> (MemoHandleCount (coords));
	const auto sublines = details.AddList<GS::ObjectState> ("sublines");
	// Unlike the contour lists, these coordinates count from 0 and an end is exclusive. Ends {3,
	// 5} over five coordinates give one line of entries 0 to 2 and another of entries 3 and 4.
	Int64 start = 0;
	for (USize k = 0, n = MemoHandleCount (ends); k < n; ++k) {
		// An end past the coordinates is cut to their count, so no line reads beyond them.
		const Int64 end = std::min<Int64> ((*ends)[k], coordCount);
		GS::ObjectState line;
		const auto points = line.AddList<GS::ObjectState> ("coordinates");
		// An end that does not go past start gives a line with empty "coordinates" and leaves
		// start where it was, so "sublines" still has one item per entry of the end list.
		if (end > start) {
			for (Int64 i = start; i < end; ++i)
				points (Create3DCoordinateObjectState ((*coords)[i]));
			start = end;
		}
		sublines (std::move (line));
	}
}

const char* MeshSkirtName (short skirt)
{
	// Only 2 and 3 are told apart; any other value is reported as a solid body.
	switch (skirt) {
		case 2:  return "WithSkirt";
		case 3:  return "SurfaceOnlyWithoutSkirt";
		default: return "SolidBodyWithSkirt";
	}
}

const char* MeshRidgesName (UInt8 ridges)
{
	switch (ridges) {
		case 0:  return "AllSharp";
		case 1:  return "AllSmooth";
		default: return "UserDefined";
	}
}

}

// Writes one surface per contour edge, the outline's edges first and those of the holes after
// them. Take a square with a square hole, with coordinates 1 to 10, ends {0, 5, 10} and as many
// side materials: n is 10, the loop covers 1 to 9, entry 5 is skipped as a closing point and eight
// surfaces remain. The last closing point needs no test because the loop stops before n.
void AddEdgeSideMaterialsFromMemo (const API_Guid& element, GS::ObjectState& details, ReadCheck& reads)
{
	FetchedElementMemo memo (element, APIMemoMask_Polygon | APIMemoMask_SideMaterials);
	if (reads.Note (memo.GetError ()) || memo.Get ().coords == nullptr || memo.Get ().sideMaterials == nullptr)
		return;
	const API_ElementMemo& parts = memo.Get ();
	const auto materials = details.AddList<GS::ObjectState> ("edgeSideMaterials");
	// Both lists are 1-based: their first entry stands for no coordinate.
	const USize coordCount = MemoHandleCount (parts.coords) > 0 ? MemoHandleCount (parts.coords) - 1 : 0;
	const USize sideCount = MemoHandleCount (parts.sideMaterials) > 0 ? MemoHandleCount (parts.sideMaterials) - 1 : 0;
	const USize n = std::min (coordCount, sideCount);
	const USize endCount = MemoHandleCount (parts.pends);
	USize nextEnd = 1;
	for (USize i = 1; i < n; ++i) {
		// The closing coordinate of a contour starts no edge; the end list is walked only as far as it goes.
		if (nextEnd < endCount && static_cast<Int64> ((*parts.pends)[nextEnd]) == static_cast<Int64> (i)) {
			++nextEnd;
			continue;
		}
		const API_AttributeIndex side = (*parts.sideMaterials)[i];
		// Index 0 stands for an edge without a surface of its own. It goes on as an empty
		// optional, so the edge still gets an item and the list stays in step with the edges.
		const APIOptional<API_AttributeIndex> material = side.ToInt32_Deprecated () != 0 ? APIOptional<API_AttributeIndex> (side)
																							: APIOptional<API_AttributeIndex> ();
		materials (CreateOverriddenMaterialObjectState (material, reads));
	}
}

void AddSlabDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details, ReadCheck& reads)
{
	const API_SlabType& slab = element.slab;
	const char* structure = PlaneElementStructureName (slab.modelElemStructureType);
	details.Add ("structureType", structure);
	details.Add ("thickness", slab.thickness);
	details.Add ("level", slab.level);
	details.Add ("offsetFromTop", slab.offsetFromTop);
	// Worked out from the home story, the level and the story map, whereas "level" above is the
	// record's bare value.
	details.Add ("zCoordinate", GetZPos (element.header.floorInd, slab.level, stories));
	details.Add ("referencePlaneLocation", SlabReferencePlaneLocationToString (slab.referencePlaneLocation));
	AddCompositeOrBuildingMaterial (slab.modelElemStructureType, slab.composite, slab.buildingMaterial, details, reads);
	details.Add ("topMaterial", CreateOverriddenMaterialObjectState (slab.topMat, reads));
	details.Add ("sideMaterial", CreateOverriddenMaterialObjectState (slab.sideMat, reads));
	details.Add ("bottomMaterial", CreateOverriddenMaterialObjectState (slab.botMat, reads));
	details.Add ("cutFillPen", CreateOverriddenPenObjectState (slab.cutFillPen));
	details.Add ("cutFillBackgroundPen", CreateOverriddenPenObjectState (slab.cutFillBackgroundPen));
	details.Add ("floorFill", CreateFloorFillObjectState (slab, reads));
	AddPlaneElementPolygon (element.header.guid, details, reads);
}

void AddRoofDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details, ReadCheck& reads)
{
	const API_RoofType& roof = element.roof;
	details.Add ("roofClass", roof.roofClass == API_PolyRoofID ? "MultiPlane" : "SinglePlane");
	details.Add ("structureType", PlaneElementStructureName (roof.modelElemStructureType));
	details.Add ("thickness", roof.thickness);
	details.Add ("level", roof.level);
	details.Add ("zCoordinate", GetZPos (element.header.floorInd, roof.level, stories));
	AddCompositeOrBuildingMaterial (roof.modelElemStructureType, roof.composite, roof.buildingMaterial, details, reads);
	details.Add ("topMaterial", CreateOverriddenMaterialObjectState (roof.topMat, reads));
	details.Add ("sideMaterial", CreateOverriddenMaterialObjectState (roof.sideMat, reads));
	details.Add ("bottomMaterial", CreateOverriddenMaterialObjectState (roof.botMat, reads));
	details.Add ("materialsChained", roof.materialsChained);
	// A single plane is described by one angle and its base line, other roofs by their levels and
	// a pivot polygon. A reader therefore finds either "angle" and "pivotLine" or "levels" and
	// "eavesOverhang", not both sets.
	if (roof.roofClass != API_PlaneRoofID) {
		details.Add ("eavesOverhang", roof.eavesOverhang);
		AddRoofLevels (roof, details);
		AddRoofPivotPolygon (element.header.guid, details, reads);
	} else {
		details.Add ("angle", roof.angle);
		GS::ObjectState pivotLine;
		pivotLine.Add ("begin", Create2DCoordinateObjectState (roof.baseLineBeg));
		pivotLine.Add ("end", Create2DCoordinateObjectState (roof.baseLineEnd));
		details.Add ("pivotLine", std::move (pivotLine));
	}
	AddPlaneElementPolygon (element.header.guid, details, reads);
	AddEdgeSideMaterialsFromMemo (element.header.guid, details, reads);
}

void AddMeshDetails (const API_Element& element, const StoryMap&, GS::ObjectState& details, ReadCheck& reads)
{
	const API_MeshType& mesh = element.mesh;
	details.Add ("level", mesh.level);
	details.Add ("skirtType", MeshSkirtName (mesh.skirt));
	details.Add ("skirtLevel", mesh.skirtLevel);
	details.Add ("ridges", MeshRidgesName (mesh.ridges));
	details.Add ("showLines", mesh.showLines != 0);
	details.Add ("contourPen", static_cast<Int32> (mesh.contPen));
	details.Add ("levelPen", static_cast<Int32> (mesh.levelPen));
	// Goes out as the bare index number, unlike the attribute id objects that slabs and roofs
	// write for their materials.
	details.Add ("lineTypeIndex", mesh.ltypeInd.ToInt32_Deprecated ());
	AddPolygonWithHolesFromMemoCoords (element.header.guid, details, "polygonCoordinates", GS::String ("polygonArcs"), "holes",
									   "polygonCoordinates", GS::String ("polygonArcs"), true, reads);
	// A mesh without level lines skips this second memo fetch and gets no "sublines" field.
	if (mesh.levelLines >= 1)
		AddMeshLevelLines (element.header.guid, details, reads);
}
