// The element type table: name, where each type lives and how it is drawn.
#include "Elements/ElementTypes.hpp"

#include <array>

namespace acstub::model {

namespace {

using enum PolygonUse;

// Rows stand in id order without gaps, because FindElemTypeInfo goes straight to position id - 1
// instead of searching. A new type needs its row at its id's position and a larger array size.
// Names must stay unique, as ElemTypeFromName stops at the first match. They are the unspaced
// names, so API_HatchID is "Hatch" here while LocalizedElemTypeName gives "Fill".
constexpr std::array<ElemTypeInfo, 72> TypeTable { {
	{ API_WallID, "Wall", true, false, 7, Optional },
	{ API_ColumnID, "Column", true, false, 7, None },
	{ API_BeamID, "Beam", true, false, 9, None },
	{ API_WindowID, "Window", true, true, 7, None },
	{ API_DoorID, "Door", true, true, 7, None },
	{ API_ObjectID, "Object", true, false, 8, None },
	{ API_LampID, "Lamp", true, false, 8, None },
	{ API_SlabID, "Slab", true, false, 7, Required },
	{ API_RoofID, "Roof", true, false, 7, Required },
	{ API_MeshID, "Mesh", true, false, 7, Required },
	{ API_DimensionID, "Dimension", false, false, 10, None },
	{ API_RadialDimensionID, "RadialDimension", false, false, 10, None },
	{ API_LevelDimensionID, "LevelDimension", false, false, 10, None },
	{ API_AngleDimensionID, "AngleDimension", false, false, 10, None },
	{ API_TextID, "Text", false, false, 10, None },
	{ API_LabelID, "Label", false, false, 10, None },
	{ API_ZoneID, "Zone", true, false, 6, Required },
	{ API_HatchID, "Hatch", false, false, 6, Required },
	{ API_LineID, "Line", false, false, 9, None },
	{ API_PolyLineID, "PolyLine", false, false, 9, Required },
	{ API_ArcID, "Arc", false, false, 9, None },
	{ API_CircleID, "Circle", false, false, 7, None },
	{ API_SplineID, "Spline", false, false, 9, None },
	{ API_HotspotID, "Hotspot", false, false, 9, None },
	{ API_CutPlaneID, "CutPlane", false, false, 10, None },
	{ API_CameraID, "Camera", false, false, 7, None },
	{ API_CamSetID, "CamSet", false, false, 7, None },
	{ API_GroupID, "Group", false, false, 7, None },
	{ API_SectElemID, "SectElem", false, true, 7, None },
	{ API_DrawingID, "Drawing", false, false, 5, Optional },
	{ API_PictureID, "Picture", false, false, 7, None },
	{ API_DetailID, "Detail", false, false, 9, Optional },
	{ API_ElevationID, "Elevation", false, false, 10, None },
	{ API_InteriorElevationID, "InteriorElevation", false, false, 10, None },
	{ API_WorksheetID, "Worksheet", false, false, 9, Optional },
	{ API_HotlinkID, "Hotlink", false, false, 7, None },
	{ API_CurtainWallID, "CurtainWall", true, false, 7, None },
	{ API_CurtainWallSegmentID, "CurtainWallSegment", true, true, 7, None },
	{ API_CurtainWallFrameID, "CurtainWallFrame", true, true, 7, None },
	{ API_CurtainWallPanelID, "CurtainWallPanel", true, true, 7, None },
	{ API_CurtainWallJunctionID, "CurtainWallJunction", true, true, 7, None },
	{ API_CurtainWallAccessoryID, "CurtainWallAccessory", true, true, 7, None },
	{ API_ShellID, "Shell", true, false, 7, None },
	{ API_SkylightID, "Skylight", true, true, 7, None },
	{ API_MorphID, "Morph", true, false, 7, None },
	{ API_ChangeMarkerID, "ChangeMarker", false, false, 9, None },
	{ API_StairID, "Stair", true, false, 7, None },
	{ API_RiserID, "Riser", true, true, 7, None },
	{ API_TreadID, "Tread", true, true, 7, None },
	{ API_StairStructureID, "StairStructure", true, true, 7, None },
	{ API_RailingID, "Railing", true, false, 7, None },
	{ API_RailingToprailID, "RailingToprail", true, true, 7, None },
	{ API_RailingHandrailID, "RailingHandrail", true, true, 7, None },
	{ API_RailingRailID, "RailingRail", true, true, 7, None },
	{ API_RailingPostID, "RailingPost", true, true, 7, None },
	{ API_RailingInnerPostID, "RailingInnerPost", true, true, 7, None },
	{ API_RailingBalusterID, "RailingBaluster", true, true, 7, None },
	{ API_RailingPanelID, "RailingPanel", true, true, 7, None },
	{ API_RailingSegmentID, "RailingSegment", true, true, 7, None },
	{ API_RailingNodeID, "RailingNode", true, true, 7, None },
	{ API_RailingBalusterSetID, "RailingBalusterSet", true, true, 7, None },
	{ API_RailingPatternID, "RailingPattern", true, true, 7, None },
	{ API_RailingToprailEndID, "RailingToprailEnd", true, true, 7, None },
	{ API_RailingHandrailEndID, "RailingHandrailEnd", true, true, 7, None },
	{ API_RailingRailEndID, "RailingRailEnd", true, true, 7, None },
	{ API_RailingToprailConnectionID, "RailingToprailConnection", true, true, 7, None },
	{ API_RailingHandrailConnectionID, "RailingHandrailConnection", true, true, 7, None },
	{ API_RailingRailConnectionID, "RailingRailConnection", true, true, 7, None },
	{ API_RailingEndFinishID, "RailingEndFinish", true, true, 7, None },
	{ API_BeamSegmentID, "BeamSegment", true, true, 9, None },
	{ API_ColumnSegmentID, "ColumnSegment", true, true, 7, None },
	{ API_OpeningID, "Opening", true, false, 7, None },
} };

// Compares each row's id with its position. Being constexpr, it can run inside the static_assert
// below and costs nothing at run time.
constexpr bool TableFollowsIds ()
{
	// Row 0 must hold id 1 (Wall) and row 71 id 72 (Opening). With the Window and Door rows
	// swapped, row 3 would hold id 5 instead of 4 and the result would be false.
	for (size_t i = 0; i < TypeTable.size (); ++i)
		if (TypeTable[i].id != static_cast<API_ElemTypeID> (i + 1))
			return false;
	return true;
}

// Stops the build when a row is out of place. Without it, FindElemTypeInfo would quietly hand out
// another type's row.
static_assert (TableFollowsIds ());

}

// This range guards the table access in FindElemTypeInfo, so API_LastElemType must not go beyond
// the table's 72 rows.
bool IsValidElemType (API_ElemTypeID id)
{
	return id >= API_WallID && id <= API_LastElemType;
}

// The result points into the constant table: it stays valid for the whole run, is not the caller's
// to free, and is the same pointer for the same id. An id outside the range gives nullptr.
const ElemTypeInfo* FindElemTypeInfo (API_ElemTypeID id)
{
	// The check has to come first: id 0 less 1 would wrap round to the largest size_t. A valid id
	// such as API_HotlinkID, 36, reads row 35.
	return IsValidElemType (id) ? &TypeTable[static_cast<size_t> (id) - 1] : nullptr;
}

// The reverse of reading a row's name by id. The match is exact, including case and spacing:
// "CurtainWall" gives API_CurtainWallID, while "Curtain Wall" and "curtainwall" give nullopt.
std::optional<API_ElemTypeID> ElemTypeFromName (std::string_view name)
{
	// A plain search from the first row, comparing the text and not the pointers, so name may come
	// from any buffer and needs no terminating zero.
	for (const ElemTypeInfo& info : TypeTable)
		if (name == info.name)
			return info.id;
	// An unknown name, or an empty one, ends here, since every row has a name with text in it.
	return std::nullopt;
}

}
