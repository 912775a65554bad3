// Profile vector images: the hatch table with its records, the bounds of the hatch polygons (arcs
// included) and the tables of the modifiers.
#include "VectorImage/ProfileVectorImage.hpp"

#include "GSRoot/UniString.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

struct Bounds {
	// Marks that no point has come yet; without it the box's initial values would be merged in as
	// if they were a point.
	bool                empty = true;
	Geometry::Box2DData box;

	void Add (double x, double y)
	{
		if (empty) {
			box = { x, y, x, y };
			empty = false;
			return;
		}
		box.xMin = std::min (box.xMin, x);
		box.yMin = std::min (box.yMin, y);
		box.xMax = std::max (box.xMax, x);
		box.yMax = std::max (box.yMax, y);
	}
};

// The axis extremes an arc on the chord a -> b reaches between its ends.
void AddArcExtremes (const Geometry::Point2<double>& a, const Geometry::Point2<double>& b, double angle, Bounds& bounds)
{
	const double dx = b.x - a.x, dy = b.y - a.y;
	const double chord = std::hypot (dx, dy);
	// Each of these would spoil the centre below: a zero chord is divided by, a zero angle has a
	// zero tangent, and a full turn or more has no single arc on a chord.
	if (chord < 1e-12 || std::abs (angle) < 1e-12 || std::abs (angle) >= 2.0 * std::numbers::pi)
		return;
	// The centre lies on the chord's left for a counter-clockwise arc.
	const double offset = (chord / 2.0) / std::tan (angle / 2.0);
	// The offset runs from the chord's midpoint along its left normal and changes sign for a
	// clockwise arc, or for one beyond a half turn, which moves the centre to the other side. For
	// a (0, 0), b (2, 0) and a half turn, the offset is practically 0, the centre (1, 0) and the
	// radius 1.
	const double cx = (a.x + b.x) / 2.0 - dy / chord * offset;
	const double cy = (a.y + b.y) / 2.0 + dx / chord * offset;
	const double radius = std::hypot (a.x - cx, a.y - cy);
	const double start = std::atan2 (a.y - cy, a.x - cx);
	const double twoPi = 2.0 * std::numbers::pi;
	// The circle's extremes lie at 0, 90, 180 and 270 degrees from the centre; those the arc
	// sweeps over are added. In the half turn from (0, 0) to (2, 0) the 270 degree one is a
	// quarter turn from the start, so (1, -1) joins the box, while the 90 degree one is three
	// quarters away and stays out.
	for (int quarter = 0; quarter < 4; ++quarter) {
		const double direction = quarter * std::numbers::pi / 2.0;
		double turn = angle > 0 ? direction - start : start - direction;
		// The inner remainder can be negative; adding a full turn and reducing again brings it
		// into the range from 0 up to a full turn, so it compares with the size of the angle.
		turn = std::fmod (std::fmod (turn, twoPi) + twoPi, twoPi);
		if (turn <= std::abs (angle))
			bounds.Add (cx + radius * std::cos (direction), cy + radius * std::sin (direction));
	}
}

}

Geometry::Box2DData ProfileVectorImage::GetBuildingBounds () const
{
	Bounds bounds;
	for (const auto& [id, hatch] : hatches) {
		const GS::Array<Geometry::Point2<double>>& coords = hatch.GetCoords ();
		// Slot 0 of the coordinates is not a vertex and would pull the box towards a point outside
		// the polygon.
		for (UIndex i = 1; i < coords.GetSize (); ++i)
			bounds.Add (coords[i].x, coords[i].y);
		// Arcs on one edge bulge beyond their vertices; the polygon check keeps the indices in range.
		for (const PolyArcRec& arc : hatch.GetArcs ())
			if (arc.endIndex == arc.begIndex + 1)
				AddArcExtremes (coords[arc.begIndex], coords[arc.endIndex], arc.arcAngle, bounds);
	}
	// With no hatches no point was added, and the box comes back as it was constructed.
	return bounds.box;
}

bool ProfileVectorImage::AddHatch (const HatchObject& hatch, const Sy_HatchType& record)
{
	// Refusing a faulty hatch here is what lets the bounds index its coordinates by arc ends
	// without testing them.
	if (*hatch.Check () != '\0')
		return false;
	HatchObject stored = hatch;
	// The caller's hatch stays as it is; only the stored copy gets a new id, when its own is null
	// or taken. Adding the same hatch twice therefore gives two entries with different ids.
	while (stored.GetUniqueId ().IsNull () || hatches.ContainsKey (stored.GetUniqueId ()))
		stored.uniqueId = GS::Guid::Generate ();
	// Copied out before the move below, since the record needs it afterwards.
	const GS::Guid id = stored.GetUniqueId ();
	hatches.Add (id, std::move (stored));
	// The hatch and its record are added together; the consistency check relies on their numbers
	// being equal.
	records.push_back ({ VectorImageRecord::Hatch, record, id });
	return true;
}

HatchObject* ProfileVectorImage::GetHatchObject (const VectorImageRecord& record)
{
	return record.type == VectorImageRecord::Hatch ? hatches.GetPtr (record.hatchId) : nullptr;
}

const HatchObject* ProfileVectorImage::GetHatchObject (const VectorImageRecord& record) const
{
	return const_cast<ProfileVectorImage*> (this)->GetHatchObject (record);
}

bool ProfileVectorImage::AddAnchor (const PVI::AnchorID& id, const PVI::Anchor& anchor)
{
	// A null id is refused before the table is touched; otherwise the table's own answer decides.
	return !id.IsNull () && anchors.Add (id, anchor);
}

bool ProfileVectorImage::AddDimensionControlTool (const PVI::DimensionControlToolID& id, const PVI::DimensionControlTool& tool)
{
	return !id.IsNull () && tools.Add (id, tool);
}

bool ProfileVectorImage::AddParameterDef (const PVI::ProfileParameterSetupID& id, const PVI::ProfileVectorImageParameter& parameter)
{
	return !id.IsNull () && parameters.Add (id, parameter);
}

bool ProfileVectorImage::AddModifier (const GS::Guid& id, const GS::Array<PVI::ProfileParameterSetupID>& setups)
{
	return !id.IsNull () && modifiers.Add (id, setups);
}

std::string ProfileVectorImage::Check () const
{
	if (records.size () != hatches.GetSize ())
		return "the image's records and hatches differ in number";
	for (const VectorImageRecord& record : records) {
		const HatchObject* hatch = GetHatchObject (record);
		// The table key alone is not enough: the hatch must also carry the id it is filed under.
		if (hatch == nullptr || !(hatch->GetUniqueId () == record.hatchId))
			return "a record names no hatch of the image";
		// Hatches are checked again although they passed on being added, because the image hands
		// out changeable pointers to them.
		if (const char* problem = hatch->Check (); *problem != '\0')
			return "hatch " + std::string (hatch->GetUniqueId ().ToUniString ().ToUTF8 ()) + ": " + problem;
	}
	return "";
}
