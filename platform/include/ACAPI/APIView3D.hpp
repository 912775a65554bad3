// The 3D window: its cut planes, its projection and its window settings (pixel size and zoom).
#pragma once

#include "ACAPI/APIGuid.hpp"
#include "ACAPI/APIValueTypes.hpp"
#include "GSRoot/Definitions.hpp"

// ---- cut planes -----------------------------------------------------------------------------

// One cutting plane: the points with pa·x + pb·y + pc·z + pd = 0 in model coordinates (pd in
// meters); the side its normal (pa, pb, pc) points to is cut away.
struct API_3DCutShapeType {
	short  cutStatus;	// 0: the cut surfaces keep the elements' own attributes; 1: cutPen and cutMater
	short  cutPen;
	Int32  cutMater;	// surface index
	double pa;
	double pb;
	double pc;
	double pd;
};

// isCutPlanes is the 3D Cutaway's on/off state (ACAPI::Cutaway::CuttingPlane reads the same).
// shapes: nShapes records in a handle; the one ACAPI_View_Get3DCuttingPlanes hands out is the
// caller's to free (BMKillHandle), and holds exactly the planes the project has, which an older
// project's count may exceed.
struct API_3DCutPlanesInfo {
	bool                  isCutPlanes;
	bool                  useCustom;	// the custom cut settings below apply to every cut surface
	short                 nShapes;
	API_3DCutShapeType**  shapes;
	short                 customPen;
	Int32                 customMater;
};

GSErrCode ACAPI_View_Get3DCuttingPlanes (API_3DCutPlanesInfo* cutInfo);
// Needs an undoable step. Refused (APIERR_BADPARS) for a negative count, a count the handle does not
// hold, or a coefficient that is not a finite number; the caller keeps the handle.
GSErrCode ACAPI_View_Change3DCuttingPlanes (const API_3DCutPlanesInfo* cutInfo);

// ---- projection -----------------------------------------------------------------------------

// A perspective: angles in degrees, lengths in meters; the camera and the target stand at pos
// and target in plan, at cameraZ and targetZ.
struct API_PerspPars {
	double    azimuth;			// of the view direction, counter-clockwise from the x axis
	double    sunAzimuth;		// the sun as the perspective shows it
	double    sunAltitude;
	double    viewCone;			// more than 0, less than 180
	double    rollAngle;
	double    distance;			// from the camera to the target
	double    cameraZ;
	double    targetZ;
	bool      isTwoPointPersp;
	API_Coord pos;
	API_Coord target;
};

// An axonometry: the 3x4 matrix from model to view coordinates, row by row.
struct API_AxonoPars {
	API_Tranmat tranmat;
};

// Both parameter sets are kept: isPersp says which one the 3D window shows.
struct API_3DProjectionInfo {
	bool          isPersp;
	API_Guid      camGuid;		// the Camera element the projection was set from; null: none
	API_Guid      actCamSet;	// the active Camera Set element; null: none
	API_PerspPars persp;
	API_AxonoPars axono;
};

GSErrCode ACAPI_View_Get3DProjectionSets (API_3DProjectionInfo* projSets);
// Needs an undoable step. Refused (APIERR_BADPARS) for a number that is not finite or a view cone
// outside 0 to 180 degrees; camGuid and actCamSet must be null or name a Camera or Camera Set
// element (APIERR_BADID). regenerate asks for the 3D window to be built again at once.
GSErrCode ACAPI_View_Change3DProjectionSets (const API_3DProjectionInfo* projSets, bool regenerate);

// ---- window settings ------------------------------------------------------------------------

// The 3D window's pixel size (the 3D window's own view window, whether it is open or not) and the
// zoom of its projection. A change applies the size only with changeSize and the zoom only with
// changeZoom.
struct API_3DWindowInfo {
	bool   changeSize;
	bool   changeZoom;
	short  hSize;
	short  vSize;
	double zoomScaleX;
	double zoomScaleY;
	double zoomDispX;
	double zoomDispY;
};

GSErrCode ACAPI_View_Get3DWindowSets (API_3DWindowInfo* windowSets);
// Needs no undoable step. Refused (APIERR_BADPARS) for a size below 1 pixel, a zoom scale that is
// not more than 0, or a number that is not finite; nothing changes then.
GSErrCode ACAPI_View_Change3DWindowSets (const API_3DWindowInfo* windowSets);
