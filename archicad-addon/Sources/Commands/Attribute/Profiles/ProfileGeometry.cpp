/*
 * Turns the symbolic anchors of a profile's dimension tools into coordinates and measures the
 * distance between a tool's two ends. GetModifierLength follows a parameter setup to its tool,
 * asks GetProfileAnchorPosition for both ends, and reduces the vector between them by the tool's
 * direction type. A link that cannot be resolved gives GS::NoValue, which is passed up rather than
 * a zero length.
 */
#include "Commands/Attribute/Profiles/ProfileGeometry.hpp"

#include "VectorImage/ProfileVectorImage.hpp"

#include <cmath>

using Point = Geometry::Point2<double>;

GS::Optional<Point> GetProfileAnchorPosition (const ProfileVectorImage& image, const PVI::AnchorID& anchorId,
											  const GS::HashTable<GS::Guid, HatchObject>& hatches, const GS::Optional<Point>& reference)
{
	const PVI::Anchor* anchor = image.GetAnchor (anchorId);
	if (anchor == nullptr)
		return GS::NoValue;
	switch (anchor->GetAnchorType ()) {
		case PVI::Anchor::FixAnchor:
			return anchor->GetFixAnchorPosition ();
		case PVI::Anchor::HatchVertexAnchor: {
			const PVI::HatchVertexId& vertex = anchor->GetAssociatedVertexId ();
			const HatchObject* hatch = hatches.GetPtr (vertex.GetHatchId ());
			if (hatch == nullptr || vertex.GetVertexIndex () >= hatch->GetCoords ().GetSize ())
				return GS::NoValue;
			return hatch->GetCoords ()[vertex.GetVertexIndex ()];
		}
		case PVI::Anchor::HatchEdgeAnchor: {
			const PVI::HatchEdgeId& edge = anchor->GetAssociatedEdgeId ();
			const HatchObject* hatch = hatches.GetPtr (edge.GetHatchId ());
			if (hatch == nullptr)
				return GS::NoValue;
			const GS::Array<Point>& coords = hatch->GetCoords ();
			const UIndex n = coords.GetSize (), i = edge.GetEdgeIndex ();
			if (n < 2 || i >= n)
				return GS::NoValue;
			// The coordinates are read as a closed ring: with 4 of them, edge 3 runs from
			// coords[3] back to coords[0].
			const Point a = coords[i], b = coords[i + 1 == n ? 0 : i + 1];
			if (!reference.HasValue ())
				return (a + b) * 0.5;
			const Point v = b - a;
			// This is the squared length, so the limit of 1e-12 means an edge of 1e-6; a shorter
			// one has no usable direction to divide by.
			const double length = v.x * v.x + v.y * v.y;
			if (length < 1e-12)
				return a;
			const Point p = *reference - a;
			// With a (0, 0), b (4, 0) and reference (1, 3) the factor is 4 / 16 = 0.25 and the
			// foot (1, 0). The factor is not clamped, so the foot may lie beyond the edge's ends.
			return a + v * ((p.x * v.x + p.y * v.y) / length);
		}
	}
	return GS::NoValue;
}

GS::Optional<double> GetModifierLength (const ProfileVectorImage& image, const PVI::ProfileParameterSetupID& setup)
{
	const PVI::ProfileVectorImageParameter* parameter = image.GetParameterDef (setup);
	if (parameter == nullptr || parameter->GetType () != PVI::ProfileVectorImageParameter::EdgeOffset)
		return GS::NoValue;
	const PVI::DimensionControlTool* tool = image.GetDimensionControlTool (parameter->GetEdgeOffsetParameter ().GetDimControlToolID ());
	if (tool == nullptr)
		return GS::NoValue;
	const auto edgeBound = [&] (const PVI::AnchorID& id) {
		const PVI::Anchor* anchor = image.GetAnchor (id);
		return anchor != nullptr && anchor->GetAnchorType () == PVI::Anchor::HatchEdgeAnchor;
	};
	const GS::HashTable<GS::Guid, HatchObject>& hatches = image.GetConstHatchObjects ();
	const PVI::AnchorID& begId = tool->GetBegAnchorID ();
	const PVI::AnchorID& endId = tool->GetEndAnchorID ();
	GS::Optional<Point> beg, end;
	if (edgeBound (begId) != edgeBound (endId)) {
		// The edge-bound end is the foot of the perpendicular from the other end.
		const bool begOnEdge = edgeBound (begId);
		const GS::Optional<Point> other = GetProfileAnchorPosition (image, begOnEdge ? endId : begId, hatches, GS::NoValue);
		if (!other.HasValue ())
			return GS::NoValue;
		const GS::Optional<Point> foot = GetProfileAnchorPosition (image, begOnEdge ? begId : endId, hatches, other);
		beg = begOnEdge ? foot : other;
		end = begOnEdge ? other : foot;
	} else {
		// Two edge-bound ends cannot serve as reference for each other, so each takes its
		// midpoint.
		beg = GetProfileAnchorPosition (image, begId, hatches, GS::NoValue);
		end = GetProfileAnchorPosition (image, endId, hatches, GS::NoValue);
	}
	if (!beg.HasValue () || !end.HasValue ())
		return GS::NoValue;
	const double dx = end->x - beg->x, dy = end->y - beg->y;
	if (tool->IsEuclideanType ())
		return std::sqrt (dx * dx + dy * dy);
	// The larger axis component counts: dx = -3, dy = 1 gives 3.
	if (tool->IsProjectedToNominalDirType ())
		return std::abs (dx) >= std::abs (dy) ? std::abs (dx) : std::abs (dy);
	if (tool->IsProjectedToAngleDirType ()) {
		const double angle = tool->GetProjAngleRad ();
		// Projects onto the unit vector at the angle; the absolute value makes the order of the
		// ends irrelevant.
		return std::abs (dx * std::cos (angle) + dy * std::sin (angle));
	}
	return GS::NoValue;
}
