// Per-type element records and API_Element, which holds one member per record (not a union).
// Records are trivially copyable; ACAPI_Element_Change copies the fields whose first byte is 0xFF
// in its mask record (ACAPI_ELEMENT_MASK_SET).
#pragma once

#include "ACAPI/APIElementTypes.hpp"

#include <cstring>

// ---- model elements ---------------------------------------------------------------------

enum API_WallTypeID : Int32 {
	APIWtyp_Normal = 0,
	APIWtyp_Trapez = 1,
	APIWtyp_Poly = 2
};

// Archicad's own values: 2 and 4 name no cross-section kind.
enum API_WallProfileTypeID : Int32 {
	APISect_Normal = 0,
	APISect_Poly = 1,
	APISect_Slanted = 3,
	APISect_Trapez = 5
};

struct API_WallType {
	API_WallTypeID                  type;			// straight, trapezoid or polygonal
	API_ModelElemStructureType      modelElemStructureType;
	API_AttributeIndex              buildingMaterial;
	API_AttributeIndex              composite;
	API_AttributeIndex              profileAttr;
	API_Coord                       begC;
	API_Coord                       endC;
	double                          angle;			// arc angle of a curved wall; 0 for straight ones
	double                          height;
	double                          bottomOffset;
	double                          topOffset;
	short                           relativeTopStory;	// 0: no top link
	double                          offset;			// of the reference line from the wall's base line
	double                          thickness;
	double                          thickness1;		// end thickness of a trapezoid wall
	API_WallReferenceLineLocationID referenceLineLocation;
	API_WallProfileTypeID           profileType;
	double                          slantAlpha;
	double                          slantBeta;
	bool                            flipped;
	API_ZoneRelID                   zoneRel;
	API_StoryVisibility             visibility;
	bool                            isAutoOnStoryVisibility;
	APIOptional<API_AttributeIndex> refMat;
	APIOptional<API_AttributeIndex> oppMat;
	APIOptional<API_AttributeIndex> sidMat;
	APIOptional<short>              cutFillPen;
	APIOptional<short>              cutFillBackgroundPen;
	short                           contPen;
	short                           contPen3D;
	API_AttributeIndex              contLtype;
	API_AttributeIndex              belowViewLineType;
	API_AttributeIndex              aboveViewLineType;
	short                           aboveViewLinePen;
	API_ElemDisplayOptionsID        displayOption;
	API_ElemViewDepthLimitationsID  viewDepthLimitation;
	Int32                           wallConnPriority;
	bool                            useCompositePriority;
	Int32                           sequence;
	API_LinkToSettings              linkToSettings;
	bool                            inheritEndSurface;
	bool                            alignTexture;
	double                          offsetFromOutside;
	bool                            polyCanChange;
	bool                            materialsChained;
	double                          logHeight;
	bool                            hasWindow;		// read only, kept by the project
	bool                            hasDoor;
	API_Polygon                     poly;			// polygonal walls
};

struct API_ColumnType {
	API_Coord                         origoPos;
	API_AnchorID                      coreAnchor;
	double                            bottomOffset;
	double                            height;
	double                            topOffset;
	short                             relativeTopStory;
	double                            axisRotationAngle;
	bool                              isSlanted;
	double                            slantAngle;
	double                            slantDirectionAngle;
	bool                              isFlipped;
	bool                              wrapping;
	UInt32                            nSegments;	// read only: the memo holds the segments
	APIOptional<short>                cutFillPen;
	APIOptional<short>                cutFillBackgroundPen;
	bool                              useCoverFill;
	bool                              useCoverFillFromSurface;
	bool                              coverFillOrientationComesFrom3D;
	API_AttributeIndex                coverFillType;
	short                             coverFillForegroundPen;
	short                             coverFillBackgroundPen;
	API_CoverFillTransformationTypeID coverFillTransformationType;
	API_CoverFillTransformation       coverFillTransformation;
	API_StoryVisibility               visibility;
	bool                              isAutoOnStoryVisibility;
	API_LinkToSettings                linkToSettings;
};

enum API_BeamShapeTypeID : Int32 {
	API_StraightBeam = 0,
	API_HorizontallyCurvedBeam = 1,
	API_VerticallyCurvedBeam = 2
};

struct API_BeamType {
	API_Coord                         begC;
	API_Coord                         endC;
	double                            level;
	double                            offset;
	double                            slantAngle;
	double                            curveAngle;	// horizontal curve of a curved beam
	double                            verticalCurveHeight;
	API_BeamShapeTypeID               beamShape;
	bool                              isSlanted;
	bool                              isFlipped;
	double                            profileAngle;
	API_AnchorID                      anchorPoint;
	UInt32                            nSegments;
	UInt32                            nHoles;
	APIOptional<short>                cutFillPen;
	APIOptional<short>                cutFillBackgroundPen;
	bool                              useCoverFill;
	bool                              useCoverFillFromSurface;
	bool                              coverFillOrientationComesFrom3D;
	API_AttributeIndex                coverFillType;
	short                             coverFillForegroundPen;
	short                             coverFillBackgroundPen;
	API_CoverFillTransformationTypeID coverFillTransformationType;
	API_CoverFillTransformation       coverFillTransformation;
	API_StoryVisibility               visibility;
	bool                              isAutoOnStoryVisibility;
	API_LinkToSettings                linkToSettings;
};

struct API_SlabType {
	API_ModelElemStructureType        modelElemStructureType;
	API_AttributeIndex                buildingMaterial;
	API_AttributeIndex                composite;
	double                            thickness;
	double                            level;		// top of the slab above its home story
	double                            offsetFromTop;
	API_SlabReferencePlaneLocationID  referencePlaneLocation;
	APIOptional<API_AttributeIndex>   topMat;
	APIOptional<API_AttributeIndex>   sideMat;
	APIOptional<API_AttributeIndex>   botMat;
	APIOptional<short>                cutFillPen;
	APIOptional<short>                cutFillBackgroundPen;
	bool                              useFloorFill;
	short                             floorFillPen;
	short                             floorFillBGPen;
	API_AttributeIndex                floorFillInd;
	bool                              use3DHatching;
	API_HatchOrientation              hatchOrientation;
	API_StoryVisibility               visibility;
	API_Polygon                       poly;
};

enum API_RoofClassID : Int32 {
	API_PlaneRoofID = 0,
	API_PolyRoofID = 1
};

// How a multi-plane roof's eaves overhang is given.
enum API_RoofOverhangTypeID : Int32 {
	API_RoofOverhang_None = 0,
	API_RoofOverhang_Eaves = 1	// eavesOverhang past the footprint
};

struct API_RoofLevelData {
	double levelHeight;
	double levelAngle;
};

struct API_RoofType {
	API_RoofClassID                 roofClass;
	API_ModelElemStructureType      modelElemStructureType;
	API_AttributeIndex              buildingMaterial;
	API_AttributeIndex              composite;
	double                          thickness;
	double                          level;			// of the pivot line above the home story
	APIOptional<API_AttributeIndex> topMat;
	APIOptional<API_AttributeIndex> sideMat;
	APIOptional<API_AttributeIndex> botMat;
	bool                            materialsChained;
	double                          eavesOverhang;
	double                          angle;			// slope of a single-plane roof
	API_Coord                       baseLineBeg;	// pivot line
	API_Coord                       baseLineEnd;
	bool                            posSign;		// which side of the pivot line rises
	short                           levelNum;		// multi-plane roofs
	API_RoofLevelData               levelData[16];
	API_StoryVisibility             visibility;
	API_Polygon                     poly;
	API_RoofOverhangTypeID          overHangType;	// multi-plane roofs
};

struct API_MeshType {
	double             level;
	short              skirt;
	double             skirtLevel;
	UInt8              ridges;
	short              showLines;
	short              contPen;
	short              levelPen;
	API_AttributeIndex ltypeInd;
	API_AttributeIndex buildingMaterial;
	APIOptional<API_AttributeIndex> topMat;
	APIOptional<API_AttributeIndex> sideMat;
	APIOptional<API_AttributeIndex> botMat;
	Int32              levelLines;		// the level lines in the memo
	API_Polygon        poly;
	Int32              levelCoords;		// their coordinates, all lines together
};

struct API_ZoneType {
	GS::uchar_t        roomName[API_UniLongNameLen];
	GS::uchar_t        roomNoStr[API_UniLongNameLen];
	API_AttributeIndex catInd;
	API_Coord          pos;				// stamp position
	double             stampAngle;
	bool               fixedStampAngle;
	bool               manual;
	API_Coord          refPos;
	double             bottomOffset;
	double             roomHeight;
	double             topOffset;
	short              relativeTopStory;
	double             roomFlThick;
	bool               useContourLine;
	short              contourPen;
	API_AttributeIndex contourLineType;
	bool               useCoverFill;
	API_AttributeIndex fillInd;
	short              fillForegroundPen;
	short              fillBackgroundPen;
	double             area;			// read only: computed from the polygon
	API_Polygon        poly;
	Int32              libInd;			// the zone stamp's library part
};

struct API_OpeningBaseType {
	Int32  libInd;
	double width;
	double height;
	bool   reflected;
	bool   oSide;
	bool   refSide;
	bool   reveal;
	double revealDepthOffset;
	double revealDepthFromSide;
	short  pen;
	API_AttributeIndex mat;
	API_Guid markerGuid;		// windows and doors: the marker subelement, null when none
};

// Windows and doors sit in a wall (owner); objLoc runs along the wall's reference line.
struct API_WindowType {
	API_OpeningBaseType openingBase;
	API_Guid            owner;
	double              objLoc;
	double              lower;			// sill height above the wall's base
	double              centerOffset;
	bool                fixPoint;
};

using API_DoorType = API_WindowType;
using API_SkylightType = API_WindowType;

struct API_ObjectType {
	Int32              libInd;
	API_Guid           owner;			// null unless the object is a sub-element
	API_ElemTypeID     ownerType;
	API_Coord          pos;
	double             level;
	double             angle;
	double             xRatio;
	double             yRatio;
	short              pen;
	API_AttributeIndex ltypeInd;
	API_AttributeIndex mat;
	API_AttributeIndex sectFill;
	short              sectFillPen;
	short              sectBGPen;
	short              sectContPen;
	bool               useObjPens;
	bool               useObjLtypes;
	bool               useObjMaterials;
	bool               useObjSectAttrs;
	bool               reflected;
	bool               useXYFixSize;
	Int32              fixPoint;
	API_Coord          offset;			// of the 2D symbol's origin from the insertion point
	Int32              fixedAngle;
	bool               isAutoOnStoryVisibility;
	API_StoryVisibility visibility;
	API_LinkToSettings linkToSettings;
	API_RGBColor       lightColor;		// lamps
	bool               lightIsOn;
};

using API_LampType = API_ObjectType;

struct API_AssemblySegmentData {
	double                     nominalWidth;
	double                     nominalHeight;
	bool                       isWidthAndHeightLinked;
	bool                       circleBased;
	API_ModelElemStructureType modelElemStructureType;
	API_AttributeIndex         buildingMaterial;
	API_AttributeIndex         profileAttr;
	bool                       isHomogeneous;
};

struct API_ColumnSegmentType {
	API_Guid                        owner;
	API_AssemblySegmentData         assemblySegmentData;
	APIOptional<API_AttributeIndex> extrusionSurfaceMaterial;
	APIOptional<API_AttributeIndex> endsMaterial;
	bool                            materialsChained;
	API_Elem_Head head;	// as the owner's memo hands the record out; kept last, the fields before read as ever
};

struct API_BeamSegmentType {
	API_Guid                        owner;
	API_AssemblySegmentData         assemblySegmentData;
	APIOptional<API_AttributeIndex> leftMaterial;
	APIOptional<API_AttributeIndex> topMaterial;
	APIOptional<API_AttributeIndex> rightMaterial;
	APIOptional<API_AttributeIndex> bottomMaterial;
	APIOptional<API_AttributeIndex> endsMaterial;
	APIOptional<API_AttributeIndex> extrusionMaterial;
	bool                            materialsChained;
	API_Elem_Head head;	// as the owner's memo hands the record out; kept last, the fields before read as ever
};

// ---- 2D elements ------------------------------------------------------------------------

struct API_LineType {
	API_Coord          begC;
	API_Coord          endC;
	API_ExtendedPenType linePen;
	API_AttributeIndex ltypeInd;
	bool               roomSeparator;
};

struct API_PolyLineType {
	API_ExtendedPenType linePen;
	API_AttributeIndex ltypeInd;
	bool               roomSeparator;
	API_Polygon        poly;
	bool               overridePenWeight;	// draw with penWeight instead of the pen's own weight
	double             penWeight;			// millimeters
};

struct API_ArcType {
	API_Coord          origC;
	double             r;
	double             angle;
	double             ratio;
	double             begAng;
	double             endAng;
	bool               reflected;
	bool               whole;
	API_ExtendedPenType linePen;
	API_AttributeIndex ltypeInd;
	bool               roomSeparator;
};

using API_CircleType = API_ArcType;

struct API_SplineType {
	bool               closed;
	bool               autoSmooth;
	API_ExtendedPenType linePen;
	API_AttributeIndex ltypeInd;
	bool               roomSeparator;
};

struct API_HatchType {
	API_ExtendedPenType contPen;
	API_ExtendedPenType fillPen;
	short              fillBGPen;
	API_AttributeIndex ltypeInd;
	API_AttributeIndex fillInd;
	API_AttributeIndex buildingMaterial;
	Int32              fillKind;		// 0: drawn with the fill attribute, 1: with the building material's fill
	UInt32             hatchFlags;		// value 2: foreground colour used, value 1: background colour used
	bool               showArea;
	Int8               roomSpecial;
	API_RGBColor       foregroundRGB;
	API_RGBColor       backgroundRGB;
	API_HatchOrientation hatchOrientation;
	API_Polygon        poly;
};

struct API_TextType {
	API_Coord          loc;
	double             angle;
	double             size;			// text height in mm
	short              pen;
	short              font;
	UInt16             faceBits;
	UInt16             effectBits;
	double             width;
	double             spacing;
	API_AnchorID       anchor;
	API_JustID         just;
	bool               nonBreaking;
	bool               fixedSize;
	bool               multiStyle;
	Int32              nLine;
	double             widthFactor;
	double             charSpaceFactor;
	bool               usedContour;		// a frame is drawn round the text
	bool               usedFill;		// the text box is filled
	short              contourPen;
	short              fillPen;
	bool               fixedAngle;
	double             contourOffset;
	bool               flipEnabled;
	Int32              textFrameShape;	// 0 rectangle, 1 circle, 2 rounded rectangle, 3 pill
	bool               textFrameSizeFixed;
	double             textFrameFixedWidth;
	double             textFrameFixedHeight;
	double             height;			// box height; width is the box width
	bool               useEolPos;		// line feeds in the content end lines
};

// The arrow at the start of a label's leader line; arrowType 0 .. 30.
struct API_ArrowData {
	Int32  arrowType;
	short  arrowPen;
	double arrowSize;
	bool   arrowVisible;
};

// Label classes are four-character codes.
constexpr Int32 APILblClass_Text = 0x54455854;		// 'TEXT'
constexpr Int32 APILblClass_Symbol = 0x53594d42;	// 'SYMB'

struct API_LabelType {
	Int32              labelClass;
	API_Guid           parent;
	API_ElemTypeID     parentType;
	API_Coord          begC;
	API_Coord          midC;
	API_Coord          endC;
	bool               hasLeaderLine;
	Int32              libInd;			// the symbol's library part (symbol labels)
	API_TextType       u;				// the text of a text label
	// the leader line
	short              pen;
	API_AttributeIndex ltypeInd;
	double             contourOffset;	// offset of the frame round the label
	bool               framed;
	Int32              anchorPoint;		// 0 middle, 1 top, 2 bottom, 3 underlined
	Int32              leaderShape;		// 0 segmented, 1 splinear, 2 square root
	double             squareRootAngle;
	API_ArrowData      arrowData;
	bool               hideWithBaseElem;
	// the text style of a symbol label
	Int32              textWay;			// 0 parallel, 1 horizontal, 2 vertical, 3 general
	short              font;
	UInt16             faceBits;
	UInt16             effectsBits;
	bool               flipEnabled;
	bool               nonBreaking;
	double             textSize;
	bool               useBgFill;
	short              fillBgPen;
	bool               createAtDefaultPosition;	// Archicad places the leader relative to the parent
};

// 0 project zero, 1 and 2 the reference levels, 3 a stored origin, 4 altitude.
enum API_DimOriginID : Int32 {
	APIDimOrigin_ProjectZero = 0,
	APIDimOrigin_ReferenceLevel1 = 1,
	APIDimOrigin_ReferenceLevel2 = 2,
	APIDimOrigin_StoredOrigin = 3,
	APIDimOrigin_Altitude = 4
};

// The text settings of a dimension's texts: the dimension's default note, and each witness
// point's own copy of it; a level dimension's note.
struct API_NoteType {
	short  notePen;
	short  noteFont;
	double noteSize;		// mm on paper
	double noteAngle;
	bool   noteFrame;
};

struct API_LevelDimensionType {
	API_Coord          loc;
	double             level;
	bool               staticLevel;
	API_ElemTypeID     parentType;		// 0 with no owner
	API_Guid           parentGuid;
	short              dimForm;			// marker type 0 .. 19
	bool               needPlus;
	short              pen;
	double             textHeight;		// mm on paper
	short              textPen;
	double             markerSize;		// mm on paper
	double             angle;
	API_DimOriginID    origin;
	API_NoteType       note1;			// the dimension's note: its text size and pen once more
};

struct API_HotspotType {
	API_Coord pos;
	double    height;
	short     pen;
};

// ---- curtain walls ----------------------------------------------------------------------
// A curtain wall is an element of its own; so are its segments, frames and panels. The curtain
// wall's memo lists its segments and frames, a segment's memo holds its grid mesh, a panel's its
// grid ids.

struct API_CurtainWallType {
	double   height;
	double   angle;
	bool     flipped;
	UInt32   nSegments;
	UInt32   nFrames;
	UInt32   nPanels;
	double   offset;
	double   storyRelLevel;			// base level above the home story
	double   segmentStoryRelLevel;	// the same level, as the settings of the segments carry it
	UInt32   nPanelClasses;			// counted here when the memo lists no panel classes
	UInt32   nFrameClasses;			// likewise the frame classes
};

enum API_CWSegmentTypeID : Int32 {
	APICWSeT_Straight = 1,
	APICWSeT_Arc = 2
};

struct API_CWSegmentType {
	API_Guid            guid;			// the segment element's own guid
	API_Guid            owner;
	API_CWSegmentTypeID segmentType;
	API_Coord3D         begC;
	API_Coord3D         endC;
	API_Coord3D         extrusion;
	API_Coord3D         gridOrigin;
	double              gridAngle;
	API_Coord3D         arcOrigin;
	bool                isNegativeArc;
	API_Elem_Head head;	// as the owner's memo hands the record out; kept last, the fields before read as ever
};

enum API_CWFrameObjectTypeID : Int32 {
	APICWFrObjectType_Deleted = 0,
	APICWFrObjectType_Division = 1,
	APICWFrObjectType_Corner = 2,
	APICWFrObjectType_Boundary = 3
};

struct API_CWFrameType {
	API_Guid           guid;			// the frame element's own guid
	API_Guid           owner;
	UInt32             segmentID;		// 0-based in the owner's segment list
	Int32              objectType;		// API_CWFrameObjectTypeID; other values are custom kinds
	UInt64             gridID;			// the grid record of the segment's mesh the frame lies on
	API_Coord          begRel;			// parameters (s, t) of the start along the grid record's lines
	API_Coord          endRel;
	API_Coord3D        begC;
	API_Coord3D        endC;
	API_Coord3D        orientation;
	double             d;				// panel connection hole depth
	double             w;				// panel connection hole width
	double             a1;
	double             a2;
	double             b1;
	double             b2;
	GS::uchar_t        className[API_UniLongNameLen];
	Int32              libInd;			// the frame's library part
	API_Elem_Head head;	// as the owner's memo hands the record out; kept last, the fields before read as ever
};

struct API_CWPanelType {
	API_Guid           guid;			// the panel element's own guid
	API_Guid           owner;
	UInt32             segmentID;
	Int32              edgesNum;		// edges of the panel's contour
	bool               hidden;
	GS::uchar_t        className[API_UniLongNameLen];
	Int32              libInd;			// the panel's library part
	API_Elem_Head head;	// as the owner's memo hands the record out; kept last, the fields before read as ever
};

// Junctions and accessories of a curtain wall are library part instances on its frames: a
// junction sits where the two frames it joins meet, an accessory runs along its frame.
struct API_CWJunctionType {
	API_Guid           guid;
	API_Guid           owner;
	UInt32             segmentID;
	Int32              libInd;
	API_Guid           frame1;			// the frames it joins
	API_Guid           frame2;
	API_Elem_Head head;	// as the owner's memo hands the record out; kept last, the fields before read as ever
};

struct API_CWAccessoryType {
	API_Guid           guid;
	API_Guid           owner;
	UInt32             segmentID;
	Int32              libInd;
	API_Guid           frame;			// the frame it runs along
	API_Elem_Head head;	// as the owner's memo hands the record out; kept last, the fields before read as ever
};

// ---- shells, morphs, stairs, railings ------------------------------------------------------

struct API_ShellType {
	Int32                      shellClass;	// 0 extruded, 1 revolved, 2 ruled
	API_ModelElemStructureType modelElemStructureType;
	double                     thickness;
	API_AttributeIndex         composite;
	API_AttributeIndex         buildingMaterial;
	API_AttributeIndex         profileAttr;
	// The shell's shape. Its profiles (in the memo) lie in the x-y plane of basePlane, the shell's
	// own frame placed in the project. Extruded: the first profile swept along extrusion. Revolved:
	// the first profile turned about the frame's y axis by revolutionAngle (its x the distance from
	// the axis). Ruled: the surface from the first profile to the second, which lies in the frame's
	// x-y plane moved by extrusion. The skins grow from each profile to its left by thickness.
	API_Tranmat                basePlane;
	API_Coord3D                extrusion;
	double                     revolutionAngle;
};

struct API_MorphType {
	API_Tranmat                    tranmat;
	API_AttributeIndex             buildingMaterial;	// 0: none
	APIOptional<API_AttributeIndex> material;			// surface override
	bool                           castShadow;
	bool                           receiveShadow;
	bool                           isAutoOnStoryVisibility;
	API_StoryVisibility            showContour;
	API_StoryVisibility            showFill;
	API_LinkToSettings             linkToSettings;
	API_ElemDisplayOptionsID       displayOption;
	API_ElemViewDepthLimitationsID viewDepthLimitation;
	APIOptional<short>             cutFillPen;
	APIOptional<short>             cutFillBackgroundPen;
	API_AttributeIndex             cutLineType;			// 0: none
	short                          cutLinePen;
	API_AttributeIndex             uncutLineType;
	short                          uncutLinePen;
	API_AttributeIndex             overheadLineType;
	short                          overheadLinePen;
	bool                           useCoverFillType;
	bool                           outlineContourDisplay;
	API_AttributeIndex             coverFillType;
	short                          coverFillPen;
	short                          coverFillBGPen;
	bool                           use3DHatching;
	API_HatchOrientation           coverFillOrientation;
	bool                           useDistortedCoverFill;
	Int32                          textureProjectionType;	// 1 planar ... 5 box
	API_Coord3D                    textureProjectionCoords[4];
	double                         level;
	Int32                          bodyType;		// 1 solid, else surface
	Int32                          edgeType;		// 2 hard visible, 1 hard hidden, else soft hidden
};

struct API_StairType {
	Int32      stepNum;
	double     riserHeight;
	double     treadDepth;
	double     flightWidth;
	double     totalHeight;
	double     zCoordinate;		// absolute base elevation
	bool       finishVisible;	// the treads' top finish; the stair's main finish switch
	API_Coord  offset;			// the base line points of the memo are relative to it
	// The other finish switches of treads and risers.
	bool       treadNosingFinishVisible;
	bool       treadSideFinishVisible;
	bool       riserFrontFinishVisible;
	bool       riserSideFinishVisible;
};

// One segment of a railing in the railing's memo.
struct API_RailingSegmentType {
	API_Guid   guid;
	double     height;
	API_Elem_Head head;	// as the owner's memo hands the record out; kept last, the fields before read as ever
};

struct API_RailingType {
	double     bottomOffset;
	double     height;
	UInt32     nVertices;		// points of the reference line
	UInt32     nSegments;
};

// ---- views, sections and their elements ------------------------------------------------

// A section or elevation marker on the floor plan; databaseID is the view's database.
struct API_CutPlaneType {
	GS::uchar_t  cutPlName[API_UniLongNameLen];
	GS::uchar_t  cutPlIdStr[API_UniLongNameLen];
	API_Coord    begC;
	API_Coord    endC;
	double       depth;				// how far the view looks behind the cut line
	bool         useDepth;
	Int32        markerKind;
	API_Guid     databaseID;
	Int32        nMainCoord;		// points of the main line in the memo
	Int32        nDepthCoord;	// points of the depth line in the memo
};

// What a section database shows of a model element.
struct API_SectElemType {
	API_Guid       parentGuid;
	API_ElemTypeID parentType;
};

// One segment of an interior elevation, in its memo: its own settings (zero keeps the element's),
// and the name and reference ID of the view it opens. databaseID is that view's database, which
// Archicad fills in and keeps.
struct API_SectionSegment {
	bool        useOwnDepth;
	double      depth;
	GS::uchar_t cutPlName[API_UniLongNameLen];
	GS::uchar_t cutPlIdStr[API_UniLongNameLen];
	API_Guid    databaseID;
};

// An interior elevation marker on the floor plan: its node points are the main coordinates of the
// memo, and each segment between two of them looks depth far to its left.
struct API_InteriorElevationType {
	GS::uchar_t cutPlName[API_UniLongNameLen];
	GS::uchar_t cutPlIdStr[API_UniLongNameLen];
	double      depth;
	Int32       nMainCoord;		// node points in the memo; one segment fewer
};

// Detail and worksheet markers; databaseID is the drawing's own database.
struct API_DetailType {
	API_Coord   pos;
	double      angle;
	GS::uchar_t detailName[API_UniLongNameLen];
	GS::uchar_t detailIdStr[API_UniLongNameLen];
	bool        horizontalMarker;
	bool        windOpened;
	Int32       linkType;
	API_Guid    linkGuid;
	API_Guid    databaseID;
	API_Polygon poly;
	API_Guid    markId;		// the marker placed for the view
};

using API_WorksheetType = API_DetailType;
// An elevation marker has the record of a section marker.
using API_ElevationType = API_CutPlaneType;

struct API_DrawingType {
	API_Coord       pos;
	double          angle;
	double          ratio;
	double          drawingScale;
	API_AnchorID    anchorPoint;	// the point of the Drawing that pos places
	API_Coord       modelOffset;
	bool            isCutWithFrame;
	API_Guid        drawingGuid;	// navigator item of the placed view
	API_NameTypeValues nameType;
	char            name[API_NameLen];
	bool            hasBorderLine;
	short           borderPen;
	API_AttributeIndex borderLineType;
	double          borderSize;
	API_Polygon     poly;
	Int32           numberingType;	// 0 by layout, 1 by view id, 2 custom number
	char            customNumber[API_NameLen];
	bool            isInNumbering;
	bool            isScaleIncludedInAutotextAndIndex;
	API_Box         bounds;
	Int32           titleLibInd;
	API_Guid        titleGuid;
};

struct API_HotlinkType {
	Int32       type;
	API_Guid    hotlinkNodeGuid;
	API_Tranmat transformation;
	short       floorDifference;
	bool        ignoreTopFloorLinks;
	bool        relinkWallOpenings;
	bool        adjustLevelDiffs;
	bool        skipNested;
	bool        suspendFixAngle;
};

// ---- linear dimensions ------------------------------------------------------------------

// A linear dimension: its dimension line runs through refC along direction (not normalised); its
// witness points are in the memo (dimElems).
struct API_DimensionType {
	API_Coord    refC;
	API_Coord    direction;
	Int32        nDimElem;
	API_NoteType defNote;
	double       defWitnessVal;		// default witness line length
	short        defWitnessForm;	// 0 none, 1 small, 2 large, 3 fixed
	short        linPen;
	Int32        markerType;
	double       markerSize;
	// where the texts sit: position, orientation and alignment, and three flags
	Int32        textPos;
	Int32        textWay;
	Int32        textAlign;
	bool         fixedPos;
	bool         horizontalText;
	bool         usedIn3D;
};

// ---- the element record -----------------------------------------------------------------

struct API_Element {
	API_Elem_Head         header;
	API_WallType          wall;
	API_ColumnType        column;
	API_BeamType          beam;
	API_WindowType        window;
	API_DoorType          door;
	API_ObjectType        object;
	API_LampType          lamp;
	API_SlabType          slab;
	API_RoofType          roof;
	API_MeshType          mesh;
	API_TextType          text;
	API_LabelType         label;
	API_ZoneType          zone;
	API_HatchType         hatch;
	API_LineType          line;
	API_PolyLineType      polyLine;
	API_ArcType           arc;
	API_CircleType        circle;
	API_SplineType        spline;
	API_HotspotType       hotspot;
	API_CutPlaneType      cutPlane;
	API_ElevationType     elevation;
	API_SectElemType      sectElem;
	API_DrawingType       drawing;
	API_DetailType        detail;
	API_WorksheetType     worksheet;
	API_HotlinkType       hotlink;
	API_SkylightType      skylight;
	API_BeamSegmentType   beamSegment;
	API_ColumnSegmentType columnSegment;
	API_LevelDimensionType levelDimension;
	API_CurtainWallType   curtainWall;
	API_CWSegmentType     cwSegment;
	API_CWFrameType       cwFrame;
	API_CWPanelType       cwPanel;
	API_CWJunctionType    cwJunction;
	API_CWAccessoryType   cwAccessory;
	API_ShellType         shell;
	API_MorphType         morph;
	API_StairType         stair;
	API_RailingType       railing;
	API_InteriorElevationType interiorElevation;
	API_DimensionType     dimension;
};

// Field masks for ACAPI_Element_Change: a mask is an API_Element whose marked fields start with 0xFF.
template <typename Record>
Record& APIElemRecordOf (API_Element& element);

#define ACAPI_ELEMENT_MASK_RECORD(typ, member) \
	template <> inline typ& APIElemRecordOf<typ> (API_Element& element) { return element.member; }

ACAPI_ELEMENT_MASK_RECORD (API_Elem_Head, header)
ACAPI_ELEMENT_MASK_RECORD (API_WallType, wall)
ACAPI_ELEMENT_MASK_RECORD (API_ColumnType, column)
ACAPI_ELEMENT_MASK_RECORD (API_BeamType, beam)
ACAPI_ELEMENT_MASK_RECORD (API_WindowType, window)
ACAPI_ELEMENT_MASK_RECORD (API_ObjectType, object)
ACAPI_ELEMENT_MASK_RECORD (API_SlabType, slab)
ACAPI_ELEMENT_MASK_RECORD (API_RoofType, roof)
ACAPI_ELEMENT_MASK_RECORD (API_MeshType, mesh)
ACAPI_ELEMENT_MASK_RECORD (API_TextType, text)
ACAPI_ELEMENT_MASK_RECORD (API_LabelType, label)
ACAPI_ELEMENT_MASK_RECORD (API_ZoneType, zone)
ACAPI_ELEMENT_MASK_RECORD (API_HatchType, hatch)
ACAPI_ELEMENT_MASK_RECORD (API_LineType, line)
ACAPI_ELEMENT_MASK_RECORD (API_PolyLineType, polyLine)
ACAPI_ELEMENT_MASK_RECORD (API_ArcType, arc)
ACAPI_ELEMENT_MASK_RECORD (API_SplineType, spline)
ACAPI_ELEMENT_MASK_RECORD (API_HotspotType, hotspot)
ACAPI_ELEMENT_MASK_RECORD (API_CutPlaneType, cutPlane)
ACAPI_ELEMENT_MASK_RECORD (API_SectElemType, sectElem)
ACAPI_ELEMENT_MASK_RECORD (API_DrawingType, drawing)
ACAPI_ELEMENT_MASK_RECORD (API_DetailType, detail)
ACAPI_ELEMENT_MASK_RECORD (API_HotlinkType, hotlink)
ACAPI_ELEMENT_MASK_RECORD (API_BeamSegmentType, beamSegment)
ACAPI_ELEMENT_MASK_RECORD (API_ColumnSegmentType, columnSegment)
ACAPI_ELEMENT_MASK_RECORD (API_LevelDimensionType, levelDimension)
ACAPI_ELEMENT_MASK_RECORD (API_CurtainWallType, curtainWall)
ACAPI_ELEMENT_MASK_RECORD (API_CWSegmentType, cwSegment)
ACAPI_ELEMENT_MASK_RECORD (API_CWFrameType, cwFrame)
ACAPI_ELEMENT_MASK_RECORD (API_CWPanelType, cwPanel)
ACAPI_ELEMENT_MASK_RECORD (API_CWJunctionType, cwJunction)
ACAPI_ELEMENT_MASK_RECORD (API_CWAccessoryType, cwAccessory)
ACAPI_ELEMENT_MASK_RECORD (API_ShellType, shell)
ACAPI_ELEMENT_MASK_RECORD (API_MorphType, morph)
ACAPI_ELEMENT_MASK_RECORD (API_StairType, stair)
ACAPI_ELEMENT_MASK_RECORD (API_RailingType, railing)
ACAPI_ELEMENT_MASK_RECORD (API_InteriorElevationType, interiorElevation)
ACAPI_ELEMENT_MASK_RECORD (API_DimensionType, dimension)

#undef ACAPI_ELEMENT_MASK_RECORD

// Records shared by several types (doors, lamps, circles, worksheets) mark the member of the first
// type; ACAPI_Element_Change reads the mask from the member of the element's own type as well.
#define ACAPI_ELEMENT_MASK_CLEAR(mask) std::memset (static_cast<void*> (&(mask)), 0, sizeof (API_Element))
#define ACAPI_ELEMENT_MASK_SETFULL(mask) std::memset (static_cast<void*> (&(mask)), 0xFF, sizeof (API_Element))
#define ACAPI_ELEMENT_MASK_SET(mask, typ, var) \
	(reinterpret_cast<char*> (&APIElemRecordOf<typ> (mask).var)[0] = static_cast<char> (0xFF))
#define ACAPI_ELEMENT_MASK_CHECK(mask, typ, var) \
	(reinterpret_cast<const char*> (&APIElemRecordOf<typ> (const_cast<API_Element&> (mask)).var)[0] == static_cast<char> (0xFF))
