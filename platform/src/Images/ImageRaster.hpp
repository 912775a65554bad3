// Drawing into a native image: model coordinates fitted to the pixels, lines, and filled
// contours with a clip test per pixel. Internal to acplatform.
#pragma once

#include "ACAPI/APIValueTypes.hpp"
#include "Graphix/NativeImage.hpp"

#include <functional>
#include <vector>

namespace acstub::images {

struct Segment2D {
	API_Coord a;
	API_Coord b;
	UInt32    argb;
};

UInt32 OpaqueColor (const API_RGBColor& color);

// Model to pixel: pixel x grows with model x, pixel y with model -y (the image's rows run down).
struct PixelMapping {
	double    pixelsPerMeter;
	API_Coord modelCenter;
	double    imageCenterX;
	double    imageCenterY;

	API_Coord ToPixel (const API_Coord& model) const;
	API_Coord ToModel (double px, double py) const;
};

// Fits the box of the points into the image, a margin of pixels left free on each side; a box
// without extent in one direction is fitted by the other, a single point sits in the centre.
PixelMapping FitToImage (const std::vector<API_Coord>& points, UInt32 width, UInt32 height, double marginPixels);

// The segments drawn as lines, their box fitted into the image with a margin of 5% of its
// shorter side (at least a pixel).
void DrawFitted (NewDisplay::NativeImage& image, const std::vector<Segment2D>& segments);

// A one pixel wide line between two pixel positions.
void DrawLine (NewDisplay::NativeImage& image, const API_Coord& from, const API_Coord& to, UInt32 argb, const std::function<bool (double, double)>& clip = {});

// Every pixel whose centre lies inside the contours (even-odd, so holes stay open) and passes the clip.
void FillContours (NewDisplay::NativeImage& image, const std::vector<std::vector<API_Coord>>& pixelContours, UInt32 argb,
				   const std::function<bool (double, double)>& clip = {});

}
