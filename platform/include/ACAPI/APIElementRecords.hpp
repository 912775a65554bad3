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
	Int32              levelLines;
	API_Polygon        poly;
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
	UInt8              hatchFlags;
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
};

struct API_LabelType {
	Int32              labelClass;
	API_Guid           parent;
	API_ElemTypeID     parentType;
	API_Coord          begC;
	API_Coord          midC;
	API_Coord          endC;
	bool               hasLeaderLine;
	Int32              libInd;
	API_TextType       u;				// the text of a text label
};

struct API_HotspotType {
	API_Coord pos;
	double    height;
	short     pen;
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
};

// What a section database shows of a model element.
struct API_SectElemType {
	API_Guid       parentGuid;
	API_ElemTypeID parentType;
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
};

using API_WorksheetType = API_DetailType;

struct API_DrawingType {
	API_Coord       pos;
	double          angle;
	double          ratio;
	double          drawingScale;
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
	API_SectElemType      sectElem;
	API_DrawingType       drawing;
	API_DetailType        detail;
	API_WorksheetType     worksheet;
	API_HotlinkType       hotlink;
	API_SkylightType      skylight;
	API_BeamSegmentType   beamSegment;
	API_ColumnSegmentType columnSegment;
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

#undef ACAPI_ELEMENT_MASK_RECORD

// Records shared by several types (doors, lamps, circles, worksheets) mark the member of the first
// type; ACAPI_Element_Change reads the mask from the member of the element's own type as well.
#define ACAPI_ELEMENT_MASK_CLEAR(mask) std::memset (static_cast<void*> (&(mask)), 0, sizeof (API_Element))
#define ACAPI_ELEMENT_MASK_SETFULL(mask) std::memset (static_cast<void*> (&(mask)), 0xFF, sizeof (API_Element))
#define ACAPI_ELEMENT_MASK_SET(mask, typ, var) \
	(reinterpret_cast<char*> (&APIElemRecordOf<typ> (mask).var)[0] = static_cast<char> (0xFF))
#define ACAPI_ELEMENT_MASK_CHECK(mask, typ, var) \
	(reinterpret_cast<const char*> (&APIElemRecordOf<typ> (const_cast<API_Element&> (mask)).var)[0] == static_cast<char> (0xFF))
