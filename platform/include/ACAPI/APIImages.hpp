// Images Archicad renders for the add-on: the preview of an element as its graphic overrides show
// it, and the room image of a zone.
#pragma once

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
