// Model view option combinations, the view options of the plan window, and the stored settings
// of View Map views.
#pragma once

#include "ACAPI/APIGuid.hpp"
#include "ACAPI/APIValueTypes.hpp"
#include "ACAPI/APIDatabases.hpp"
#include "GSRoot/GSRoot.hpp"

// ---- model view option combinations ------------------------------------------------------

// One option a library part offers in the Model View Options (its part and the value chosen).
struct API_GDLModelViewOptions {
	GS::uchar_t libraryPartName[64];
	Int32       value;
};

struct API_CurtainWallModelViewOptions {
	Int8 cwFrameDetailLevel;
	Int8 cwPanelDetailLevel;
	Int8 cwJunctionDetailLevel;
	Int8 cwAccessoryDetailLevel;
};

struct API_StairModelViewOptions {
	Int8  stair3DDetailLevel;
	Int8  stairFloorPlanVisualization;
	bool  showStairHeadroom;
	bool  stairFloorPlanCompWalkingLine;
	bool  stairFloorPlanCompNumbering;
	bool  stairFloorPlanCompUPDOWNText;
	bool  stairFloorPlanCompDescription;
	bool  stairFloorPlanCompTreadAccessories;
	bool  stairFloorPlanCompStructureBeamSupport;
	bool  stairFloorPlanCompStructureStringers;
	bool  stairFloorPlanCompStructureCantilevered;
	bool  stairReflectedCompWalkingLine;
	bool  stairReflectedCompDescription;
	bool  stairReflectedCompStructureBeamSupport;
	bool  stairReflectedCompStructureStringers;
	bool  stairReflectedCompStructureCantilevered;
	Int32 stairSchemeSurfaceIndex;
	Int32 stairSchemeCutLineIndex;
	Int16 stairSchemeCutLinePenIndex;
	Int32 stairSchemeUncutLineIndex;
	Int16 stairSchemeUncutLinePenIndex;
};

struct API_RailingModelViewOptions {
	Int8  railing3DDetailLevel;
	bool  railing2DDisplayCompPosts;
	bool  railing2DDisplayCompTopRail;
	bool  railing2DDisplayCompHandrails;
	bool  railing2DDisplayCompRails;
	bool  railing2DDisplayCompInnerPosts;
	bool  railing2DDisplayCompBalusters;
	bool  railing2DDisplayCompPanels;
	Int32 railingSchemeSurfaceIndex;
	Int32 railingSchemeCutLineIndex;
	Int16 railingSchemeCutLinePenIndex;
	Int32 railingSchemeUncutLineIndex;
	Int16 railingSchemeUncutLinePenIndex;
};

struct API_ModelViewOptions {
	Int8  doorMode;
	Int8  windowMode;
	Int8  skylightMode;
	Int8  sectionMarker;
	Int8  beamMethod;
	Int8  roofShellMode;
	Int8  showColumnSymbol;
	Int8  slabMethod;
	bool  coluHiddenlineUnderSlabs;
	bool  beamHiddenlineUnderSlabs;
	bool  zoneHideZoneStamp;
	API_CurtainWallModelViewOptions curtainWall;
	API_StairModelViewOptions       stair;
	API_RailingModelViewOptions     railing;
	// The library parts' options: gdlOptionCount entries that GetViewOptions allocates for the
	// caller, who frees them with ACAPI_FreeGDLModelViewOptionsPtr. Null elsewhere.
	API_GDLModelViewOptions* gdlOptions;
	Int32                    gdlOptionCount;
};

struct API_OnScreenViewOptions {
	Int8 wallMode;
	bool showRoofPivLine;
	bool showFillHandles;
	Int8 lineWeight;
	Int8 textMode;
	Int8 figureMode;
	bool showExtrudedBodies;
	Int8 camPathViewMode;
	Int8 wallMethod;
	bool showMarkerRange;
	Int8 filldrawingMode;
	bool splineMode;
	bool showDrawingFrames;
	bool showMasterItems;
	bool boldCutLines;
	bool showSourceMarkerBound;
	bool showDimensionAllLines;
	bool showOpeningCuttingBodies;
	bool showOpeningReferences;
};

struct API_ViewOptions {
	API_ModelViewOptions    modelViewOpt;
	API_OnScreenViewOptions onScreenViewOpt;
};

struct API_ModelViewOptions_Head {
	Int32          index;		// from 1
	Int16          flags;
	API_Guid       guid;
	GS::UniString* name;		// receives the name where set; the name searched for
};

struct API_ModelViewOptionsType {
	API_ModelViewOptions_Head head;
	API_ModelViewOptions      modelViewOpt;	// gdlOptions stays null
};

GSErrCode ACAPI_Navigator_ModelViewOptions_GetNum (Int32* count);
// The combination of head.index (from 1): its guid, flags, name (when head.name is set) and options.
GSErrCode ACAPI_Navigator_ModelViewOptions_Get (API_ModelViewOptionsType* options);
// By head.guid when it is not null, else by the name head.name points at (letter case ignored);
// fills in the index.
GSErrCode ACAPI_Navigator_ModelViewOptions_Search (API_ModelViewOptions_Head* head);

// The plan window's view options and the index of the combination it applies; APIERR_BADDATABASE
// when the current window is no plan window.
GSErrCode ACAPI_Navigator_GetViewOptions (API_ViewOptions* options, Int16* index);
// Applies the combination of the index (when given), and the options (when given): their model
// view options where they differ from those the window showed before the call, and their on-screen
// options as they are.
GSErrCode ACAPI_Navigator_ChangeViewOptions (const API_ViewOptions* options, const Int16* index);
GSErrCode ACAPI_FreeGDLModelViewOptionsPtr (API_GDLModelViewOptions** options);

// ---- the stored settings of View Map views ---------------------------------------------

struct API_NavigatorView {
	char        modelViewOptName[128];
	char        layerCombination[256];
	char        dimName[128];
	char        penSetName[256];
	GS::uchar_t overrideCombination[256];
	Int32       drawingScale;
	bool        saveZoom;
	bool        ignoreSavedZoom;
	bool        saveLayerCombination;
	bool        saveDScale;			// the view keeps its own drawing scale
	bool        saveModelViewOptions;
	bool        saveDimensionStandard;
	bool        saveStructureDisplay;	// the view keeps its own structure display
	bool        savePenSet;
	API_Box     zoom;
	API_Tranmat tranmat;
	Int32       structureDisplay;
	API_Guid    renovationFilterGuid;
	GS::uchar_t d3styleName[256];
	GS::uchar_t renderingSceneName[256];
	bool        usePhotoRendering;
};

// The settings of a View Map view (item->guid); APIERR_BADID for an item that is no view there.
// A view that never stored a zoom reads the extent of what its database shows.
GSErrCode ACAPI_Navigator_GetNavigatorView (API_NavigatorItem* item, API_NavigatorView* view);
// Stores the settings; a dimension standard the project does not have is not taken over.
GSErrCode ACAPI_Navigator_ChangeNavigatorView (API_NavigatorItem* item, API_NavigatorView* view);
