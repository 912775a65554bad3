// The cross-sections profile attributes give columns and beams: the skins of the profile's image,
// stretched in its stretch zones to the segment's nominal sizes.
#include "Drawing/ElementShapes.hpp"

#include "VectorImage/ProfileVectorImage.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace acstub::model {

namespace {

constexpr double SectionTolerance = 1e-9;

// A stretch along one axis: coordinates below the zone stay, those above move by the growth, those
// inside are spread over the grown zone. A nominal size below the profile's minimum keeps the minimum.
struct AxisStretch {
	double min = 0.0;
	double max = 0.0;
	double growth = 0.0;

	static AxisStretch Of (const std::optional<PVI::StretchData::Zone>& zone, double size, double nominal)
	{
		if (!zone.has_value () || !(zone->max - zone->min > SectionTolerance) || !(nominal > 0.0))
			return {};
		const double zoneSize = zone->max - zone->min;
		return { zone->min, zone->max, std::max (nominal, size - zoneSize) - size };
	}

	bool   Moves () const { return std::abs (growth) > SectionTolerance; }
	bool   Spreads (double a, double b) const { return Moves () && std::max (a, b) > min && std::min (a, b) < max; }
	double At (double v) const
	{
		if (!Moves () || v <= min)
			return v;
		if (v >= max)
			return v + growth;
		return min + (v - min) * (max - min + growth) / (max - min);
	}
};

// An arc that a stretch does not move rigidly (it reaches into a zone) is divided into chords of
// at most 3 degrees before it is stretched, so the stretched edge is a stretched arc.
void AddEdge (ShapeContour& contour, const API_Coord& a, const API_Coord& b, double angle, const AxisStretch& sx, const AxisStretch& sy)
{
	if (std::abs (angle) < SectionTolerance || (!sx.Spreads (a.x, b.x) && !sy.Spreads (a.y, b.y))) {
		contour.corners.push_back ({ sx.At (a.x), sy.At (a.y) });
		contour.arcAngles.push_back (angle);
		return;
	}
	const double chord = std::hypot (b.x - a.x, b.y - a.y);
	const double radius = chord / (2.0 * std::sin (std::abs (angle) / 2.0));
	const double toCentre = std::sqrt (std::max (0.0, radius * radius - chord * chord / 4.0)) * (std::abs (angle) > std::numbers::pi ? -1.0 : 1.0);
	const double sign = angle > 0.0 ? 1.0 : -1.0;
	const API_Coord centre { (a.x + b.x) / 2.0 - sign * (b.y - a.y) / chord * toCentre, (a.y + b.y) / 2.0 + sign * (b.x - a.x) / chord * toCentre };
	const int steps = std::max (1, static_cast<int> (std::ceil (std::abs (angle) / (std::numbers::pi / 60.0) - 1e-9)));
	const double start = std::atan2 (a.y - centre.y, a.x - centre.x);
	for (int k = 0; k < steps; ++k) {
		const double t = start + angle * static_cast<double> (k) / static_cast<double> (steps);
		const API_Coord p = k == 0 ? a : API_Coord { centre.x + radius * std::cos (t), centre.y + radius * std::sin (t) };
		contour.corners.push_back ({ sx.At (p.x), sy.At (p.y) });
		contour.arcAngles.push_back (0.0);
	}
}

// The contours of a hatch's polygon (one-based, each contour closed by a copy of its first vertex),
// arcs on their edges, stretched and moved by the offset.
std::vector<ShapeContour> HatchContours (const HatchObject& hatch, const AxisStretch& sx, const AxisStretch& sy, const API_Coord& offset)
{
	std::vector<ShapeContour> contours;
	const GS::Array<Geometry::Point2<double>>& coords = hatch.GetCoords ();
	const GS::Array<UInt32>& ends = hatch.GetContourEnds ();
	for (UIndex k = 1; k < ends.GetSize (); ++k) {
		const UInt32 first = ends[k - 1] + 1, closing = ends[k];
		if (closing >= coords.GetSize () || closing < first + 3)
			continue;
		const auto arcOf = [&] (UInt32 from) {
			const UInt32 to = from + 1;
			for (const PolyArcRec& arc : hatch.GetArcs ())
				if ((static_cast<UInt32> (arc.begIndex) == from && static_cast<UInt32> (arc.endIndex) == to) ||
					(to == closing && static_cast<UInt32> (arc.begIndex) == from && static_cast<UInt32> (arc.endIndex) == first))
					return arc.arcAngle;
			return 0.0;
		};
		ShapeContour contour;
		for (UInt32 v = first; v < closing; ++v) {
			const API_Coord a { coords[v].x, coords[v].y }, b { coords[v + 1].x, coords[v + 1].y };
			AddEdge (contour, a, b, arcOf (v), sx, sy);
		}
		for (API_Coord& p : contour.corners)
			p = { p.x + offset.x, p.y + offset.y };
		contours.push_back (std::move (contour));
	}
	return contours;
}

}

std::optional<ProfiledSection> ProfiledSectionOf (const ProjectState& project, const API_AssemblySegmentData& segment)
{
	if (segment.modelElemStructureType != API_ProfileStructure)
		return std::nullopt;
	const AttributeData* profile = FindAttribute (project, API_ProfileID, segment.profileAttr);
	if (profile == nullptr || profile->profileImage == nullptr)
		return std::nullopt;
	const ProfileVectorImage& image = *profile->profileImage;
	const Geometry::Box2DData bounds = image.GetBuildingBounds ();
	const double width = bounds.xMax - bounds.xMin, height = bounds.yMax - bounds.yMin;
	if (!(width > SectionTolerance) || !(height > SectionTolerance))
		return std::nullopt;
	const AxisStretch sx = AxisStretch::Of (image.GetStretchData ().GetHorizontalZone (), width, segment.nominalWidth);
	const AxisStretch sy = AxisStretch::Of (image.GetStretchData ().GetVerticalZone (), height, segment.nominalHeight);
	ProfiledSection section;
	section.width = width + sx.growth;
	section.height = height + sy.growth;
	const API_Coord offset { -sx.At (bounds.xMin), -sy.At (bounds.yMin) };
	for (const VectorImageRecord& record : image.GetRecords ()) {
		const HatchObject* hatch = image.GetHatchObject (record);
		if (hatch == nullptr || !hatch->HasPolygon ())
			continue;
		SectionSkin skin { HatchContours (*hatch, sx, sy, offset), hatch->GetBuildMatIdx () };
		const ProfileSkinData* data = hatch->GetProfileSkinData ();
		skin.core = data == nullptr || (data->flags & ProfileSkin_Finish) == 0;
		if (!skin.contours.empty ())
			section.skins.push_back (std::move (skin));
	}
	if (section.skins.empty ())
		return std::nullopt;
	return section;
}

}
