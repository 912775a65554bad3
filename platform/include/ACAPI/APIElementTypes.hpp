// Element type ids and the element header.
#pragma once

#include "ACAPI/APIGuid.hpp"
#include "ACAPI/APIValueTypes.hpp"

// The ids follow the order of the element type names: 1 Wall ... 72 Opening.
enum API_ElemTypeID : Int32 {
	API_ZombieElemID = 0,
	API_WallID,
	API_ColumnID,
	API_BeamID,
	API_WindowID,
	API_DoorID,
	API_ObjectID,
	API_LampID,
	API_SlabID,
	API_RoofID,
	API_MeshID,
	API_DimensionID,
	API_RadialDimensionID,
	API_LevelDimensionID,
	API_AngleDimensionID,
	API_TextID,
	API_LabelID,
	API_ZoneID,
	API_HatchID,
	API_LineID,
	API_PolyLineID,
	API_ArcID,
	API_CircleID,
	API_SplineID,
	API_HotspotID,
	API_CutPlaneID,
	API_CameraID,
	API_CamSetID,
	API_GroupID,
	API_SectElemID,
	API_DrawingID,
	API_PictureID,
	API_DetailID,
	API_ElevationID,
	API_InteriorElevationID,
	API_WorksheetID,
	API_HotlinkID,
	API_CurtainWallID,
	API_CurtainWallSegmentID,
	API_CurtainWallFrameID,
	API_CurtainWallPanelID,
	API_CurtainWallJunctionID,
	API_CurtainWallAccessoryID,
	API_ShellID,
	API_SkylightID,
	API_MorphID,
	API_ChangeMarkerID,
	API_StairID,
	API_RiserID,
	API_TreadID,
	API_StairStructureID,
	API_RailingID,
	API_RailingToprailID,
	API_RailingHandrailID,
	API_RailingRailID,
	API_RailingPostID,
	API_RailingInnerPostID,
	API_RailingBalusterID,
	API_RailingPanelID,
	API_RailingSegmentID,
	API_RailingNodeID,
	API_RailingBalusterSetID,
	API_RailingPatternID,
	API_RailingToprailEndID,
	API_RailingHandrailEndID,
	API_RailingRailEndID,
	API_RailingToprailConnectionID,
	API_RailingHandrailConnectionID,
	API_RailingRailConnectionID,
	API_RailingEndFinishID,
	API_BeamSegmentID,
	API_ColumnSegmentID,
	API_OpeningID,
	API_LastElemType = API_OpeningID,
	// Elements that other add-ons define (MEP ...): hierarchical, with no type name of their own.
	API_ExternalElemID = 150
};

static_assert (API_OpeningID == 72);

// Variation ids are four-character codes; 0 is the type's plain form.
constexpr Int32 APIVarId_Generic = 0;
constexpr Int32 APIVarId_GridElement = 0x4752454C;	// 'GREL'

struct API_ElemType {
	API_ElemTypeID typeID = API_ZombieElemID;
	Int32          variationID = 0;
	API_Guid       classID {};

	API_ElemType () = default;
	API_ElemType (API_ElemTypeID typeID, Int32 variationID = 0) : typeID (typeID), variationID (variationID) {}

	friend bool operator== (const API_ElemType& a, const API_ElemType& b)
	{
		return a.typeID == b.typeID && a.variationID == b.variationID && a.classID == b.classID;
	}
};

template <>
struct std::hash<API_ElemType> {
	size_t operator() (const API_ElemType& type) const noexcept
	{
		return std::hash<API_Guid> () (type.classID) ^ (size_t (UInt32 (type.typeID)) << 32 | UInt32 (type.variationID));
	}
};

struct API_Elem_Head {
	API_ElemType       type;
	API_Guid           guid;
	short              floorInd;		// the element's home story
	API_AttributeIndex layer;
	short              drwIndex;		// draw order group, 1 (back) .. 14 (front)
	UInt64             modiStamp;		// grows with every change of the element
	UInt64             creaStamp;
	API_Guid           groupGuid;
	API_Guid           hotlinkGuid;
	API_Guid           databaseGuid;	// read only: the owner database (null: floor plan)
	short              userId;			// Teamwork owner (its creator); 0 for none
	short              lockingUserId;	// read only: the Teamwork member who holds it; 0 when free
	bool               hasMemo;
	bool               lockedByGroup;
};
