/*
 * Turns model segments and pixel contours into pixels of a native image. FitToImage derives a
 * scale and two centres from a set of points, PixelMapping applies or inverts them, and DrawFitted
 * chains both into DrawLine. DrawLine and FillContours work in pixel coordinates where whole
 * numbers are pixel centres, and ask the optional clip before they write a pixel. No state
 * outlives a call; the image passed in is the sole output.
 */
#include "Images/ImageRaster.hpp"

#include <algorithm>
#include <cmath>

namespace acstub::images {

namespace {

// NaN and infinities are turned into 0 first, because a clamped NaN stays NaN and std::lround has
// no defined result for it. A value of 0.5 gives 127.5 and rounds away from zero to 128.
UInt32 RasterChannel (double value)
{
	return static_cast<UInt32> (std::lround (std::clamp (std::isfinite (value) ? value : 0.0, 0.0, 1.0) * 255.0));
}

// Calling an empty std::function throws, so emptiness is tested first and means that nothing is
// clipped.
bool RasterPasses (const std::function<bool (double, double)>& clip, double x, double y)
{
	return !clip || clip (x, y);
}

}

UInt32 OpaqueColor (const API_RGBColor& color)
{
	// Alpha is fixed at 255. Red 1.0, green 0.5 and blue 0.0 give 0xFFFF8000.
	return 0xFF000000u | (RasterChannel (color.f_red) << 16) | (RasterChannel (color.f_green) << 8) | RasterChannel (color.f_blue);
}

API_Coord PixelMapping::ToPixel (const API_Coord& model) const
{
	return { imageCenterX + (model.x - modelCenter.x) * pixelsPerMeter, imageCenterY - (model.y - modelCenter.y) * pixelsPerMeter };
}

API_Coord PixelMapping::ToModel (double px, double py) const
{
	// Undoes ToPixel, so a scale of zero must not get here; FitToImage sees to that for the
	// mappings it makes.
	return { modelCenter.x + (px - imageCenterX) / pixelsPerMeter, modelCenter.y - (py - imageCenterY) / pixelsPerMeter };
}

PixelMapping FitToImage (const std::vector<API_Coord>& points, UInt32 width, UInt32 height, double marginPixels)
{
	PixelMapping mapping { 1.0, { 0.0, 0.0 }, width / 2.0, height / 2.0 };
	if (points.empty ())
		return mapping;
	double xMin = points[0].x, xMax = points[0].x, yMin = points[0].y, yMax = points[0].y;
	for (const API_Coord& p : points) {
		xMin = std::min (xMin, p.x);
		xMax = std::max (xMax, p.x);
		yMin = std::min (yMin, p.y);
		yMax = std::max (yMax, p.y);
	}
	mapping.modelCenter = { (xMin + xMax) / 2.0, (yMin + yMax) / 2.0 };
	// Pixel centres of the outermost pixels that may be drawn on.
	const double usableX = std::max (width - 1.0 - 2.0 * marginPixels, 0.0);
	// Subtracting 1.0 makes this a double calculation, so a zero side goes negative and is caught
	// by the maximum instead of wrapping. A side of 101 with a margin of 5 leaves 90.
	const double usableY = std::max (height - 1.0 - 2.0 * marginPixels, 0.0);
	const double dx = xMax - xMin;
	const double dy = yMax - yMin;
	constexpr double Tiny = 1e-9;
	// The smaller scale wins so that both directions fit: 90 by 40 usable pixels for a 10 by 10
	// box give min (9, 4) = 4. Extents up to Tiny are kept out of the divisions.
	if (dx > Tiny && dy > Tiny)
		mapping.pixelsPerMeter = std::min (usableX / dx, usableY / dy);
	else if (dx > Tiny)
		mapping.pixelsPerMeter = usableX / dx;
	else if (dy > Tiny)
		mapping.pixelsPerMeter = usableY / dy;
	// Margins that eat up the whole image make the scale 0, which ToModel would divide by. The
	// negated test catches NaN as well.
	if (!(mapping.pixelsPerMeter > 0.0))
		mapping.pixelsPerMeter = 1.0;
	// Pixel i covers [i, i + 1); the centre of the image's middle lies between the middle pixels.
	mapping.imageCenterX = (width - 1.0) / 2.0;
	mapping.imageCenterY = (height - 1.0) / 2.0;
	return mapping;
}

void DrawFitted (NewDisplay::NativeImage& image, const std::vector<Segment2D>& segments)
{
	std::vector<API_Coord> points;
	points.reserve (segments.size () * 2);
	for (const Segment2D& segment : segments) {
		points.push_back (segment.a);
		points.push_back (segment.b);
	}
	const double margin = std::max (1.0, 0.05 * std::min (image.GetWidth (), image.GetHeight ()));
	const PixelMapping mapping = FitToImage (points, image.GetWidth (), image.GetHeight (), margin);
	for (const Segment2D& segment : segments)
		DrawLine (image, mapping.ToPixel (segment.a), mapping.ToPixel (segment.b), segment.argb);
}

void DrawLine (NewDisplay::NativeImage& image, const API_Coord& from, const API_Coord& to, UInt32 argb, const std::function<bool (double, double)>& clip)
{
	const double dx = to.x - from.x;
	const double dy = to.y - from.y;
	const double length = std::max (std::abs (dx), std::abs (dy));
	// Lines far outside the image would take many steps for nothing: cut the walk to the image.
	const double limit = 4.0 * (image.GetWidth () + image.GetHeight ());
	if (!std::isfinite (length) || std::abs (from.x) > limit || std::abs (from.y) > limit || std::abs (to.x) > limit || std::abs (to.y) > limit)
		return;
	// One step per pixel along the longer axis leaves no gaps: a line with dx 10 and dy 3 visits
	// 11 positions. At least one step keeps the division below valid when both ends coincide.
	const Int64 steps = std::max<Int64> (1, static_cast<Int64> (std::ceil (length)));
	for (Int64 i = 0; i <= steps; ++i) {
		const double t = static_cast<double> (i) / static_cast<double> (steps);
		const double x = std::round (from.x + dx * t);
		const double y = std::round (from.y + dy * t);
		if (x < 0.0 || y < 0.0 || x >= image.GetWidth () || y >= image.GetHeight ())
			continue;
		if (RasterPasses (clip, x, y))
			image.SetPixel (static_cast<UInt32> (x), static_cast<UInt32> (y), argb);
	}
}

void FillContours (NewDisplay::NativeImage& image, const std::vector<std::vector<API_Coord>>& pixelContours, UInt32 argb,
				   const std::function<bool (double, double)>& clip)
{
	std::vector<double> crossings;
	for (UInt32 row = 0; row < image.GetHeight (); ++row) {
		const double y = row;
		crossings.clear ();
		for (const std::vector<API_Coord>& ring : pixelContours)
			for (size_t i = 0; i < ring.size (); ++i) {
				const API_Coord& a = ring[i];
				// The modulo joins the last point to the first, so a ring need not repeat its
				// starting point.
				const API_Coord& b = ring[(i + 1) % ring.size ()];
				// One end counts and the other does not, so a row running exactly through a vertex
				// between a rising and a following rising edge is crossed once, not twice.
				// Horizontal edges fail both tests, which keeps the divisor below away from zero.
				if ((a.y <= y && b.y > y) || (b.y <= y && a.y > y))
					crossings.push_back (a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x));
			}
		std::sort (crossings.begin (), crossings.end ());
		// Sorted crossings pair up as entry and exit. Crossings at 2.3 and 5.7 fill the pixels 3,
		// 4 and 5, and the clamping to the image comes before the cast to an unsigned column.
		for (size_t i = 0; i + 1 < crossings.size (); i += 2) {
			const double first = std::max (std::ceil (crossings[i]), 0.0);
			const double last = std::min (std::floor (crossings[i + 1]), image.GetWidth () - 1.0);
			for (double x = first; x <= last; x += 1.0)
				if (RasterPasses (clip, x, y))
					image.SetPixel (static_cast<UInt32> (x), row, argb);
		}
	}
}

}
