// Images Archicad renders for the add-on: the preview of an element as its graphic overrides show
// it, the room image of a zone, pictures of the current window and the image of the 3D or the
// PhotoRendering window.
#pragma once

#include "ACAPI/APIFileTypes.hpp"
#include "ACAPI/APIGuid.hpp"
#include "ACAPI/APIValueTypes.hpp"
#include "GSRoot/Definitions.hpp"
#include "Graphix/NativeImage.hpp"

enum API_ImageViewID : Int32 {
	APIImage_Model2D = 0,
	APIImage_Model3D = 1,
	APIImage_Section = 2
};

struct API_VisualOverriddenImage {
	API_ImageViewID          view;
	NewDisplay::NativeImage* nativeImagePtr;
	// Left by Archicad on success: the guids (API_Guid) of the elements it drew. The caller kills it.
	GSHandle                 drawnElements;
};

// Draws the element into the image, scaled to fit it, on white.
GSErrCode ACAPI_GraphicalOverride_GetVisualOverriddenImage (const API_Guid& elementGuid, API_VisualOverriddenImage* image);

struct API_RoomImage {
	API_Guid                 guid;			// the zone
	double                   offset;		// of the clip polygon from the zone's edge, in meters (outwards)
	double                   scale;			// of the drawing: 0.005 for 1:200
	API_RGBColor             backgroundColor;
	NewDisplay::NativeImage* nativeImagePtr;
};

// Draws the zone's part of the floor plan centred in the image, clipped at the offset polygon, on
// the background colour.
GSErrCode ACAPI_Element_GetRoomImage (API_RoomImage* roomImage);

// ---- pictures of windows --------------------------------------------------------------------

enum API_ColorDepthID : Int32 {
	APIColorDepth_BW = 0,
	APIColorDepth_16C = 1,
	APIColorDepth_256C = 2,
	APIColorDepth_16G = 3,
	APIColorDepth_256G = 4,
	APIColorDepth_TC24 = 8,
	APIColorDepth_TC32 = 9		// true colour with alpha: what the window leaves empty stays transparent
};

// What File > Save as asks of a picture format.
struct API_SavePars_Picture {
	API_ColorDepthID colorDepth;
	bool             dithered;		// spread the error of dropped colours over the neighbours
	bool             view2D;		// the window is a 2D one (not the 3D window)
	bool             crop;			// only what the window's zoom shows, not the entire drawing
	bool             keepSelectionHighlight;
	Int32            filler[4];
};

// Writes what the current window shows as an image file of the save's type (png, bmp, tiff,
// jpg or gif), in the picture's colour depth.
GSErrCode ACAPI_ProjectOperation_Save (const API_FileSavePars* pars, const API_SavePars_Picture* picturePars);

enum API_ImageSource : Int32 {
	APIImageSource_3DWindow = 0,
	APIImageSource_PhotoRendering = 1
};

// The image the window shows, at the window's size; the PhotoRendering window's image is empty
// (0 by 0 pixels) until something was rendered.
GSErrCode ACAPI_View_GetCurrentImage (NewDisplay::NativeImage& image, const API_ImageSource& source);
