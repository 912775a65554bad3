// The element memo: the variable-length parts of an element, requested part by part with mask bits.
// Lists are memory handles (BMAllocateHandle) or pointers (BMAllocatePtr); their entry counts come
// from BMGetHandleSize / BMGetPtrSize. ACAPI_DisposeElemMemoHdls frees every part.
#pragma once

#include "ACAPI/APIElementRecords.hpp"

namespace GS {
class UniString;
template <typename T> class Array;
}
namespace Modeler {
class MeshBody;
}
struct API_GridMesh;
struct API_AnalyticalCurve;
struct API_PanelGridIDTable;
struct API_StairRiserType;
struct API_StairTreadType;
struct API_StairStructureType;
struct API_RailingNodeType;
struct API_RailingPostType;
struct API_RailingRailEndType;
struct API_RailingRailConnectionType;
struct API_RailingRailType;
struct API_RailingToprailType;
struct API_RailingHandrailType;
struct API_RailingPatternType;
struct API_RailingInnerPostType;
struct API_RailingPanelType;
struct API_RailingBalusterSetType;
struct API_RailingBalusterType;

constexpr UInt64 APIMemoMask_Polygon         = 0x0000000000000001;	// coords, pends, parcs, vertexIDs
constexpr UInt64 APIMemoMask_AddPars         = 0x0000000000000004;
constexpr UInt64 APIMemoMask_MeshPolyZ       = 0x0000000000000010;
constexpr UInt64 APIMemoMask_MeshLevel       = 0x0000000000000020;
constexpr UInt64 APIMemoMask_BeamHole        = 0x0000000000000040;
constexpr UInt64 APIMemoMask_TextContent     = 0x0000000000000080;
constexpr UInt64 APIMemoMask_Paragraph       = 0x0000000000000100;
constexpr UInt64 APIMemoMask_EdgeTrims       = 0x0000000000000200;
constexpr UInt64 APIMemoMask_SideMaterials   = 0x0000000100000000;
constexpr UInt64 APIMemoMask_RoofEdgeTypes   = 0x0000000000001000;
constexpr UInt64 APIMemoMask_PivotPolygon    = 0x0000000200000000;
constexpr UInt64 APIMemoMask_ElemInfoString  = 0x0000000400000000;
constexpr UInt64 APIMemoMask_BeamSegment     = 0x0200000000000000;
constexpr UInt64 APIMemoMask_ColumnSegment   = 0x0400000000000000;
constexpr UInt64 APIMemoMask_CWallSegments   = 0x0000000000004000;
constexpr UInt64 APIMemoMask_CWallFrames     = 0x0000000000008000;
constexpr UInt64 APIMemoMask_CWallPanels     = 0x0000000000010000;
constexpr UInt64 APIMemoMask_CWSegGridMesh   = 0x0000000000020000;
constexpr UInt64 APIMemoMask_CWPanelGridIDs  = 0x0000000000040000;
constexpr UInt64 APIMemoMask_SectionSegments = 0x0000000000080000;
constexpr UInt64 APIMemoMask_RailingSegments = 0x0000000000100000;
constexpr UInt64 APIMemoMask_MorphBody       = 0x0000000000200000;
constexpr UInt64 APIMemoMask_MorphMaterials  = 0x0000000000400000;
constexpr UInt64 APIMemoMask_CWallPatterns   = 0x0000000800000000;	// both segment patterns and the cells
constexpr UInt64 APIMemoMask_CWallClasses    = 0x0000001000000000;	// panel and frame classes
constexpr UInt64 APIMemoMask_CWallSegPatterns = 0x0000002000000000;	// the two segment patterns alone, without the cells
constexpr UInt64 APIMemoMask_DimElems        = 0x0000000000000008;	// a linear dimension's witness points
// The subelement lists of curtain walls, stairs and railings beyond their segments, frames and panels.
constexpr UInt64 APIMemoMask_CWallJunctions  = 0x0000004000000000;
constexpr UInt64 APIMemoMask_CWallAccessories = 0x0000008000000000;
constexpr UInt64 APIMemoMask_StairRiser      = 0x0000010000000000;
constexpr UInt64 APIMemoMask_StairTread      = 0x0000020000000000;
constexpr UInt64 APIMemoMask_StairStructure  = 0x0000040000000000;
constexpr UInt64 APIMemoMask_RailingNode     = 0x0000080000000000;
constexpr UInt64 APIMemoMask_RailingPost     = 0x0000100000000000;
constexpr UInt64 APIMemoMask_RailingRailEnd  = 0x0000200000000000;	// rail, handrail and toprail ends
constexpr UInt64 APIMemoMask_RailingRailConnection = 0x0000400000000000;	// and their connections
constexpr UInt64 APIMemoMask_RailingRail     = 0x0000800000000000;	// rails, toprails and handrails
constexpr UInt64 APIMemoMask_RailingPattern  = 0x0001000000000000;
constexpr UInt64 APIMemoMask_RailingInnerPost = 0x0002000000000000;
constexpr UInt64 APIMemoMask_RailingPanel    = 0x0004000000000000;
constexpr UInt64 APIMemoMask_RailingBaluster = 0x0008000000000000;	// baluster sets and balusters
constexpr UInt64 APIMemoMask_ShellShapes     = 0x0000000000000400;	// a shell's profiles
constexpr UInt64 APIMemoMask_All             = 0xFFFFFFFFFFFFFFFF;

// What a witness point refers to: a point of an element, named by its index and Archicad's node
// codes; all zero and a null guid for a point fixed at a coordinate.
struct API_Base {
	API_ElemType type;
	bool         line;
	Int8         special;
	Int32        inIndex;
	API_Guid     guid;
	UInt32       node_id;
	Int16        node_status;
	Int16        node_typ;
};

// One witness point of a linear dimension. Archicad works out loc3D, pos and dimVal (and loc for
// points bound to elements) from the reference.
struct API_DimElem {
	API_Base     base;
	API_Coord    loc;			// the measured point
	API_Coord3D  loc3D;
	API_Coord    pos;			// its projection on the dimension line
	double       dimVal;		// the distance from the previous point along the direction
	API_NoteType note;
	double       witnessVal;	// witness line length
	short        witnessForm;	// 0 none, 1 small, 2 large, 3 fixed
};

// One style run of a paragraph; from is relative to the paragraph's first character. Positions
// and counts are UTF-16 units of the content.
struct API_RunType {
	Int32  from;
	Int32  range;
	short  pen;
	UInt16 faceBits;
	short  font;
	UInt16 effectBits;	// 0x200: protected (an autotext)
	double size;
};

struct API_TabType {
	double pos;
	Int32  type;
};

// A paragraph of a text's content. tab, run and eolPos are pointers (BMAllocatePtr) owned by the
// paragraph list; ACAPI_DisposeParagraphsHdl frees them with the list.
struct API_ParagraphType {
	Int32        from;
	Int32        range;
	API_JustID   just;
	double       firstLineIndent;
	double       indent;
	double       rightIndent;
	double       spacing;
	API_TabType* tab;
	API_RunType* run;
	Int32*       eolPos;		// one line-end entry per line
};

GSErrCode ACAPI_DisposeParagraphsHdl (API_ParagraphType*** paragraphs);

// The autotext flag: while it is on, autotexts in text contents read as their current values.
GSErrCode ACAPI_AutoText_GetAutoTextFlag (bool* autoTextFlag);
GSErrCode ACAPI_AutoText_ChangeAutoTextFlag (bool* autoTextFlag);

enum API_BHoleTypeID : Int32 {
	API_RectangularHole = 0,
	API_CircularHole = 1
};

struct API_Beam_Hole {
	Int32           holeID;
	API_BHoleTypeID holeType;
	bool            holeContureOn;
	double          centerx;
	double          centerz;
	double          width;
	double          height;
};

// One GDL parameter of a library part placement.
enum API_AddParID : Int32 {
	APIParT_Integer = 1,
	APIParT_Length = 2,
	APIParT_Angle = 3,
	APIParT_RealNum = 4,
	APIParT_LightSw = 5,
	APIParT_ColRGB = 6,
	APIParT_Intens = 7,
	APIParT_LineTyp = 8,
	APIParT_Mater = 9,
	APIParT_FillPat = 10,
	APIParT_PenCol = 11,
	APIParT_CString = 12,
	APIParT_Boolean = 13,
	APIParT_Separator = 14,
	APIParT_Title = 15,
	APIParT_BuildingMaterial = 16,
	APIParT_Profile = 17,
	APIParT_Dictionary = 18
};

// typeMod of an array parameter; a single value has 0.
constexpr Int32 API_ParArray = 2;

// The flags of a GDL parameter (API_AddParType::flags).
constexpr UInt16 API_ParFlg_Child = 0x0001;
constexpr UInt16 API_ParFlg_BoldName = 0x0002;
constexpr UInt16 API_ParFlg_Fixed = 0x0004;
constexpr UInt16 API_ParFlg_Unique = 0x0008;
constexpr UInt16 API_ParFlg_SHidden = 0x0010;	// hidden from the parameter script
constexpr UInt16 API_ParFlg_Open = 0x0020;
constexpr UInt16 API_ParFlg_Disabled = 0x0040;
constexpr UInt16 API_ParFlg_Hidden = 0x0080;

// One GDL parameter. Angles are held in degrees. An array (typeMod API_ParArray) has dim1 rows and
// dim2 columns; its items lie in value.array row by row: doubles, or for APIParT_CString and
// APIParT_Title zero-terminated UTF-16 texts one after the other. paramDescriptions, when not null,
// holds dim1 * dim2 zero-terminated UTF-16 item descriptions the same way. Both are handles that
// ACAPI_DisposeAddParHdl releases with the list.
struct API_AddParType {
	API_AddParID typeID;
	short        index;
	char         name[32];
	GS::uchar_t  uDescname[API_UniLongNameLen];
	GS::uchar_t  valueDescription[API_UniLongNameLen];
	Int32        typeMod;
	Int32        dim1;
	Int32        dim2;
	UInt16       flags;
	GSHandle     paramDescriptions;
	union {
		double      real;
		GS::uchar_t uStr[API_UniLongNameLen];
		GSHandle    array;
	} value;
};

// How a polygon edge of a slab, roof or shell is trimmed.
enum API_EdgeTrimID : Int32 {
	APIEdgeTrim_Vertical = 0,
	APIEdgeTrim_Perpendicular = 1,
	APIEdgeTrim_Horizontal = 2,
	APIEdgeTrim_CustomAngle = 3,
	APIEdgeTrim_AlignWithCut = 4
};

struct API_EdgeTrim {
	API_EdgeTrimID sideType;
	double         sideAngle;
};

// The counts of a stair's baseline, whose tables are the memo's coords, pends and parcs.
struct API_StairPolyCounts {
	Int32 nCoords;
	Int32 nSubPolys;
	Int32 nArcs;
};
struct API_StairBaseLineVertexData;
struct API_StairBaseLineEdgeData;

// One direction of a curtain wall's grid: the column sizes along a segment (primary) or the row
// sizes up it (secondary) of one pattern unit, and which of them stretch. sizes and
// flexibleIndices are blocks of BMAllocatePtr.
struct API_CWSegmentPatternData {
	Int32   logic;				// 0 fixed sizes, 1 best division, 2 a custom layout
	Int32   origin;				// 0 start with pattern, 1 start from centre, 2 align to centre, 3 end with pattern
	UInt32  nSizes;
	double* sizes;
	UInt32* flexibleIndices;	// into sizes
	UInt32  nFlexibleIndices;
	Int32   repeatUnits;		// 1: the unit repeats along the segment
	Int32   lastSizeIndex;		// nSizes - 1
};

// A cell of the pattern unit (24 bytes). Panel classes count from 1 into the curtain wall's own;
// frame classes 0 to 3 are Archicad's, 4 on the curtain wall's own.
struct API_CWSegmentPatternCellData {
	Int32 crossingFrameType;	// 0 none, 1 bottom left to top right, 2 top left to bottom right
	Int32 panelClass;
	Int32 rightPanelClass;
	Int32 leftFrameClass;
	Int32 bottomFrameClass;
	Int32 crossingFrameClass;
};

struct API_CWPanelClassData {
	GS::uchar_t className[API_UniLongNameLen];
	double      thickness;
};

struct API_CWFrameClassData {
	GS::uchar_t className[API_UniLongNameLen];
	double      width;
	double      depth;
};

struct API_ElementMemo {
	API_Coord**             coords;			// from index 1; each contour ends with a copy of its first
	Int32**                 pends;			// [0] = 0, [i] = closing coordinate index of contour i
	API_PolyArc**           parcs;
	UInt32**                vertexIDs;		// parallel to coords; [0] = the largest id
	UInt32**                edgeIDs;
	UInt32**                contourIDs;
	double**                meshPolyZ;		// a height per coordinate, same indexing as coords
	API_Coord3D**           meshLevelCoords;
	Int32**                 meshLevelEnds;
	API_AddParType**        params;
	GS::UniString*          textContent;	// allocated with new
	API_Beam_Hole**         beamHoles;
	API_AttributeIndex**    sideMaterials;	// an override per edge (1-based like coords)
	API_Coord**             pivotPolyCoords;
	Int32**                 pivotPolyEnds;
	API_ColumnSegmentType*  columnSegments;
	API_BeamSegmentType*    beamSegments;
	GS::UniString*          elemInfoString;	// the element's ID text; allocated with new
	API_ParagraphType**     paragraphs;
	Int32**                 textLineStarts;
	API_CWSegmentType*      cWallSegments;
	API_CWFrameType*        cWallFrames;
	API_CWPanelType*        cWallPanels;
	API_GridMesh*           cWSegGridMesh;			// a segment's; allocated with new
	API_PanelGridIDTable*   cWSegPanelGridIDTable;	// a panel's; allocated with new
	API_Coord*              sectionSegmentMainCoords;
	API_Coord*              sectionSegmentDepthCoords;
	API_RailingSegmentType* railingSegments;
	Modeler::MeshBody*      morphBody;				// allocated with new
	APIOptional<API_AttributeIndex>* morphMaterialMapTable;	// one entry per face of the body
	API_EdgeTrim**          edgeTrims;		// an edge trim per vertex (1-based like coords)
	// A curtain wall's pattern unit: its two patterns and its cells, stored row by row (column c of
	// row r is entry c + columns × r), and the classes the cells refer to (BMAllocatePtr blocks).
	API_CWSegmentPatternData      cWallSegPrimaryPattern;
	API_CWSegmentPatternData      cWallSegSecondaryPattern;
	API_CWSegmentPatternCellData* cWallSegPatternCells;
	API_CWPanelClassData*         cWallPanelClasses;
	API_CWFrameClassData*         cWallFrameClasses;
	// The stair solver's view of the baseline: its counts and per-point data (BMAllocatePtr). The
	// element store does not keep the data blocks: Archicad derives them from the baseline.
	API_StairPolyCounts          stairBaseLine;
	API_StairBaseLineVertexData* stairBaseLineVertexData;	// one record per baseline point
	API_StairBaseLineEdgeData*   stairBaseLineEdgeData;	// one record per point, and one more
	API_SectionSegment*          intElevSegments;		// an interior elevation's, one per pair of node points
	API_DimElem**                dimElems;				// a linear dimension's witness points
	// A shell's profiles: open polylines in its frame, one after the other from index 0; the ends
	// hold each profile's end (one past its last point), the arcs index the points.
	API_Coord**                  shellProfileCoords;
	Int32**                      shellProfileEnds;
	API_PolyArc**                shellProfileArcs;
	// The parts of hierarchical elements beyond the lists above (BMAllocatePtr blocks, one record
	// per part, each starting with the part's element header; see ACAPI/APIHierarchy.hpp).
	API_CWJunctionType*            cWallJunctions;
	API_CWAccessoryType*           cWallAccessories;
	API_StairRiserType*            stairRisers;
	API_StairTreadType*            stairTreads;
	API_StairStructureType*        stairStructures;
	API_RailingNodeType*           railingNodes;
	API_RailingPostType*           railingPosts;
	API_RailingRailEndType*        railingRailEnds;
	API_RailingRailConnectionType* railingRailConnections;
	API_RailingRailEndType*        railingHandrailEnds;
	API_RailingRailConnectionType* railingHandrailConnections;
	API_RailingRailEndType*        railingToprailEnds;
	API_RailingRailConnectionType* railingToprailConnections;
	API_RailingRailType*           railingRails;
	API_RailingToprailType*        railingToprails;
	API_RailingHandrailType*       railingHandrails;
	API_RailingPatternType*        railingPatterns;
	API_RailingInnerPostType*      railingInnerPosts;
	API_RailingPanelType*          railingPanels;
	API_RailingBalusterSetType*    railingBalusterSets;
	API_RailingBalusterType*       railingBalusters;
	// An analytical edge load's curve or a surface load's contour; allocated with new.
	GS::Array<API_AnalyticalCurve>* analyticalLoadCurves;
};

// Frees every part and nulls the record; safe on a zero or partly filled memo.
GSErrCode ACAPI_DisposeElemMemoHdls (API_ElementMemo* memo);
GSErrCode ACAPI_Element_GetMemo (API_Guid guid, API_ElementMemo* memo, UInt64 mask = APIMemoMask_All);
// Replaces the masked parts only; a masked part that is null in the memo is removed.
GSErrCode ACAPI_Element_ChangeMemo (API_Guid guid, UInt64 mask, const API_ElementMemo* memo);
