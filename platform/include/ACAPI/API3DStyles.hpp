// The 3D styles of the project (the named display settings of the 3D window), and the defaults
// of new 3D Documents.
#pragma once

#include "ACAPI/APIValueTypes.hpp"
#include "GSRoot/Definitions.hpp"
#include "GSRoot/UniString.hpp"

enum API_3DModelTypeID : Int32 {
	API_BlockModel      = 0,
	API_WireframeModel  = 1,
	API_HiddenLineModel = 2,
	API_ShadingModel    = 3
};

enum API_ShadingContoursID : Int32 {
	API_ShadingContoursOff   = 0,
	API_ShadingContoursDraft = 1,
	API_ShadingContoursBest  = 2
};

enum API_VectorShadowID : Int32 {
	API_VectorShadowOff        = 0,
	API_VectorShadowOneLevel   = 1,	// cast onto one plane, at shadowElevation
	API_VectorShadowMultiLevel = 2
};

struct API_3DStyle {
	GS::uchar_t           name[256];	// unique within the project; empty in a request: the current style
	Int32                 engineId;
	API_3DModelTypeID     model3D;
	bool                  transparency;
	bool                  monochromeEnabled;
	API_RGBColor          monochromeSurfaceColor;
	API_RGBColor          monochromeContourColor;
	bool                  backgroundAsInRendering;
	bool                  chainBackgroundColors;
	API_RGBColor          bkgSkyColor;
	API_RGBColor          backGroundRGB;
	API_ShadingContoursID shadingContours;
	API_VectorShadowID    vectorialSunShadow;
	bool                  vectorialHatching;
	short                 contourThickness;
	short                 silhouetteThickness;
	short                 vectorialHatchingThickness;
	short                 shadowContourThickness;
	short                 castShadowPercent;
	short                 shadingPercent;
	double                shadowElevation;
	bool                  show3DHotSpotsOnly;
};

// Fills the record of the style its name names (letter case ignored; an empty name: the current
// style); APIERR_BADNAME when no style has the name.
GSErrCode ACAPI_View_Get3DStyle (API_3DStyle* style);
// Adds a style from the record (not made current). Needs an undoable step. APIERR_BADNAME for an
// empty name, APIERR_NAMEALREADYUSED for a name a style has, APIERR_BADPARS for a setting that
// is none of its kind.
GSErrCode ACAPI_View_Create3DStyle (const API_3DStyle* style);
// Writes the record over the style of its name. Needs an undoable step. APIERR_BADNAME when no
// style has the name, APIERR_BADPARS as for a new style.
GSErrCode ACAPI_View_Change3DStyle (const API_3DStyle* style);

// ---- the defaults of new 3D Documents -----------------------------------------------------------

enum API_DocumentFrom3DConnectionID : Int32 {
	API_DocumentFrom3DOnline  = 0,
	API_DocumentFrom3DOffline = 1,
	API_DocumentFrom3DDrawing = 2
};

enum API_DocumentFrom3DBoundaryID : Int32 {
	API_BoundaryUncutContours    = 1,
	API_BoundaryNoContours       = 2,
	API_BoundaryOverrideContours = 3
};

// The uniform attributes of cut and uncut surfaces, shadows and hidden edges.
struct API_DocumentFrom3DAttributeOptions {
	bool               shouldUseUniformCutAttributes;
	short              uniformLineType;
	short              uniformFillPen;
	short              uniformFillBkgPen;
	bool               shouldUseUncutSurfaceFill;
	short              uncutSurfaceBkgPen;
	bool               shouldUseElemPen;
	short              elemPen;
	short              shadFillPen;
	API_AttributeIndex shadFill;
	short              shadFillBkgPen;
	short              shadContPen;
	API_AttributeIndex hiddenEdgeLineType;
	short              hiddenEdgeLinePen;
};

struct API_DocumentFrom3DDefaults {
	GS::uchar_t                        name[256];
	GS::uchar_t                        refId[256];
	bool                               vect3DHatching;
	bool                               vectSunShadow;
	bool                               mustBeTransparent;
	API_DocumentFrom3DConnectionID     intPlanConn;
	bool                               materialFrom3D;
	bool                               contureOff;
	Int32                              cMater;	// the surface used for every element when materialFrom3D is off
	API_DocumentFrom3DBoundaryID       boundaryDisplay;
	short                              boundaryPen;
	Int32                              boundaryLineType;
	API_DocumentFrom3DAttributeOptions attributeOptions;
};

GSErrCode ACAPI_View_GetDocumentFrom3DDefaults (API_DocumentFrom3DDefaults* defaults);
// Needs an undoable step; existing 3D Documents keep their settings. APIERR_BADPARS for a
// connection or boundary display that is none of its kind.
GSErrCode ACAPI_View_ChangeDocumentFrom3DDefaults (const API_DocumentFrom3DDefaults* defaults);
