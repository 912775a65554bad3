// Footprints of walls, columns, beams and slabs, from their records and memos as stored.
#include "Drawing/ElementShapes.hpp"
#include "Core/PlanGeometry.hpp"
#include "Elements/WallHosting.hpp"
#include "ACAPI/Opening.hpp"

#include <algorithm>

#include <cmath>
#include <functional>
#include <numbers>
#include <utility>

namespace acstub::model {

namespace {

// One small bound serves for plan lengths, for angles in radians and for areas. An arc angle below
// it counts as straight.
constexpr double ShapeTolerance = 1e-9;

double StoryLevelOf (const ProjectState& project, short floorInd)
{
	// A story index that the project does not know counts as level 0, so its elements still get a
	// shape.
	const API_StoryType* story = FindStory (project, floorInd);
	return story != nullptr ? story->level : 0.0;
}

// The distance is in plan units only when direction has length 1. A zero direction leaves the
// point where it is, and a negative distance goes the other way.
API_Coord OffsetPoint (const API_Coord& from, const API_Coord& direction, double distance)
{
	return { from.x + direction.x * distance, from.y + direction.y * distance };
}

// The body of a wall or beam lies between two lines beside its reference line, at signed distances
// (positive to the left of begC -> endC), given at its start and at its end.
struct BodySides {
	// Near and far only name the two faces; near may lie on either side of the line. Separate
	// values at the start and the end let the body taper.
	double nearBeg, nearEnd;
	double farBeg, farEnd;
};

// Mirrors about the reference line first and shifts afterwards, so the offset itself is not
// mirrored. Sides 0 and 0.3, mirrored and shifted by 0.1, become 0.1 and -0.2.
BodySides SidesFlippedAndShifted (BodySides sides, bool mirror, double shift)
{
	const double sign = mirror ? -1.0 : 1.0;
	return { sign * sides.nearBeg + shift, sign * sides.nearEnd + shift, sign * sides.farBeg + shift, sign * sides.farEnd + shift };
}

// Straight bodies offset along the left normal; curved ones along the radius, whose faces keep
// the reference arc's centre and angle.
ShapeContour BodyAlongReferenceLine (const API_Coord& beg, const API_Coord& end, double arcAngle, const BodySides& sides)
{
	// The directions in which the signed side distances are measured, one for each end, because on
	// an arc they differ.
	API_Coord begSide {};
	API_Coord endSide {};
	if (std::abs (arcAngle) < ShapeTolerance) {
		const double length = std::hypot (end.x - beg.x, end.y - beg.y);
		// For a line from (0, 0) to (2, 0) the left normal is (0, 1). A line of no length gets a
		// zero normal, which drops all four corners on its start instead of dividing by zero.
		const API_Coord left = length > 0.0 ? API_Coord { -(end.y - beg.y) / length, (end.x - beg.x) / length } : API_Coord { 0.0, 0.0 };
		begSide = endSide = left;
	} else {
		// Toward the centre is the left of a counter-clockwise arc and the right of a clockwise one.
		const ArcGeometry arc = ArcThrough (beg, end, arcAngle);
		// The sign keeps both directions pointing to the left of travel, whichever way the arc
		// turns, so positive distances mean the same side as on a straight body.
		const double sign = arcAngle > 0.0 ? 1.0 : -1.0;
		begSide = { sign * (arc.center.x - beg.x) / arc.radius, sign * (arc.center.y - beg.y) / arc.radius };
		endSide = { sign * (arc.center.x - end.x) / arc.radius, sign * (arc.center.y - end.y) / arc.radius };
	}
	ShapeContour contour;
	// The order is near start, near end, far end, far start. CurvedWallPieces relies on it when it
	// reads corner 0 as the near face and corner 3 as the far one.
	contour.corners = { OffsetPoint (beg, begSide, sides.nearBeg), OffsetPoint (end, endSide, sides.nearEnd), OffsetPoint (end, endSide, sides.farEnd),
						OffsetPoint (beg, begSide, sides.farBeg) };
	// An arc angle belongs to the edge that leaves the corner of the same index. The far face is
	// walked backwards, so its angle is negated, and the two end edges are straight.
	contour.arcAngles = { arcAngle, 0.0, -arcAngle, 0.0 };
	return contour;
}

const API_BuildingMaterialType* BuildingMaterialOf (const ProjectState& project, API_ModelElemStructureType structure, API_AttributeIndex index)
{
	// Composite and profiled structures have no single building material, so for them the callers
	// fall back to their defaults.
	if (structure != API_BasicStructure)
		return nullptr;
	const AttributeData* material = FindAttribute (project, API_BuildingMaterialID, index);
	return material != nullptr ? &material->attribute.buildingMaterial : nullptr;
}

// The element's own pens win over the building material's, and without either the fill pen is the
// contour pen and the background pen 0. The shape's contourPen must therefore be set before this
// runs.
void SetCutFill (const ProjectState& project, API_ModelElemStructureType structure, API_AttributeIndex material,
				 const APIOptional<short>& pen, const APIOptional<short>& backgroundPen, ElementShape& shape)
{
	const API_BuildingMaterialType* building = BuildingMaterialOf (project, structure, material);
	shape.fill = building != nullptr ? building->cutFill : 0;
	shape.fillPen = pen.HasValue () ? pen.Get () : (building != nullptr ? building->cutFillPen : shape.contourPen);
	shape.fillBackgroundPen = backgroundPen.HasValue () ? backgroundPen.Get () : (building != nullptr ? building->cutFillBackgroundPen : 0);
}

ElementShape ShapeWithoutContours (double bottom, double top, short pen, API_AttributeIndex lineType)
{
	ElementShape shape {};
	shape.bottom = bottom;
	shape.top = top;
	shape.contourPen = pen;
	shape.contourLineType = lineType;
	return shape;
}

BodySides WallSides (const API_WallType& wall)
{
	const double begThickness = wall.thickness;
	// Only a trapezoid wall has a second thickness at its end; in the others both ends are equally
	// thick.
	const double endThickness = wall.type == APIWtyp_Trapez ? wall.thickness1 : wall.thickness;
	// The sample's rooms are drawn to this side: an outside reference line has the wall to its left.
	BodySides sides {};
	// The core variants are placed like the plain ones, from the whole thickness.
	switch (wall.referenceLineLocation) {
		case APIWallRefLine_Center:
		case APIWallRefLine_CoreCenter:
			sides = { -begThickness / 2.0, -endThickness / 2.0, begThickness / 2.0, endThickness / 2.0 };
			break;
		case APIWallRefLine_Inside:
		case APIWallRefLine_CoreInside:
			sides = { 0.0, 0.0, -begThickness, -endThickness };
			break;
		default:
			sides = { 0.0, 0.0, begThickness, endThickness };
			break;
	}
	return SidesFlippedAndShifted (sides, wall.flipped, wall.offset);
}

std::optional<ElementShape> WallShape (const ProjectState& project, const ElementData& data, double storyLevel)
{
	const API_WallType& wall = data.element.wall;
	// The wall's elevations come from its story, bottom offset and height, whatever its plan looks
	// like.
	ElementShape shape = ShapeWithoutContours (storyLevel + wall.bottomOffset, storyLevel + wall.bottomOffset + wall.height,
									 wall.contPen, wall.contLtype);
	SetCutFill (project, wall.modelElemStructureType, wall.buildingMaterial, wall.cutFillPen, wall.cutFillBackgroundPen, shape);
	// A polygonal wall takes its footprint from the memo and ignores thickness, flip and offset.
	// Its contours may come out empty, and the shape is returned all the same.
	if (wall.type == APIWtyp_Poly) {
		shape.contours = ContoursOfMemo (data.memo);
		return shape;
	}
	shape.contours.push_back (BodyAlongReferenceLine (wall.begC, wall.endC, wall.angle, WallSides (wall)));
	return shape;
}

// The anchor's column (left, middle, right) and row (top, middle, bottom).
int AnchorColumn (API_AnchorID anchor) { return static_cast<int> (anchor) % 3; }
// Both helpers count on the anchor values running row by row from 0 to 8: value 5 gives column 2
// and row 1, the middle of the right edge.
int AnchorRow (API_AnchorID anchor) { return static_cast<int> (anchor) / 3; }

// Slant angles lean a column or slope a beam short of lying level.
constexpr double MinSlantCosine = 1e-3;

// The corners of a contour with its arcs divided into chords of 3 degrees at most, as the 3D model
// divides them.
std::vector<API_Coord> ShapeChordCorners (const ShapeContour& contour)
{
	std::vector<API_Coord> corners;
	// Each corner is added once, as the start of its edge; the end of an edge comes in as the next
	// corner, so nothing is doubled.
	for (size_t i = 0; i < contour.corners.size (); ++i) {
		const API_Coord& a = contour.corners[i];
		corners.push_back (a);
		// A contour with fewer arc angles than corners has straight edges for the rest.
		const double angle = i < contour.arcAngles.size () ? contour.arcAngles[i] : 0.0;
		if (std::abs (angle) < ShapeTolerance)
			continue;
		// The last edge returns to the first corner through the modulo.
		const ArcGeometry arc = ArcThrough (a, contour.corners[(i + 1) % contour.corners.size ()], angle);
		// Three degrees are pi / 60. An arc of 10 degrees needs 3.33 steps and so gets 4 chords of
		// 2.5 degrees. The angle is capped at a full turn and even a tiny arc gets 2 chords.
		const int steps = std::max (2, static_cast<int> (std::ceil (std::min (std::abs (angle), 2.0 * std::numbers::pi) / (std::numbers::pi / 60.0))));
		const double start = std::atan2 (a.y - arc.center.y, a.x - arc.center.x);
		// Adds only the points between the arc's ends. A zero radius, from coinciding ends, adds
		// none.
		for (int k = 1; k < steps && arc.radius > 0.0; ++k)
			corners.push_back ({ arc.center.x + arc.radius * std::cos (start + angle * k / steps),
								 arc.center.y + arc.radius * std::sin (start + angle * k / steps) });
	}
	return corners;
}

// The convex hull of points, counter-clockwise.
std::vector<API_Coord> ConvexHullOf (std::vector<API_Coord> points)
{
	// Sorting by x, then y, lets the two passes below walk the lower chain from left to right and
	// the upper one back.
	std::sort (points.begin (), points.end (), [] (const API_Coord& a, const API_Coord& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
	if (points.size () < 3)
		return points;
	std::vector<API_Coord> hull (2 * points.size ());
	size_t k = 0;
	// The cross product is an area, hence the squared tolerance. Points in line with the last two,
	// and repeated points, are no left turn and drop out of the hull.
	const auto turnsLeft = [] (const API_Coord& o, const API_Coord& a, const API_Coord& b) {
		return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x) > ShapeTolerance * ShapeTolerance;
	};
	// Builds the lower chain. A point that would make a right turn removes its predecessors until
	// the chain turns left again.
	for (size_t i = 0; i < points.size (); ++i) {
		while (k >= 2 && !turnsLeft (hull[k - 2], hull[k - 1], points[i]))
			--k;
		hull[k++] = points[i];
	}
	// Builds the upper chain on top of the lower one. The limit k + 1 keeps this pass from
	// removing points of the finished lower chain.
	for (size_t i = points.size () - 1, lower = k + 1; i > 0; --i) {
		while (k >= lower && !turnsLeft (hull[k - 2], hull[k - 1], points[i - 1]))
			--k;
		hull[k++] = points[i - 1];
	}
	// The upper chain ends on the point where the lower one began, so the last entry is left out.
	hull.resize (k - 1);
	return hull;
}

// A column's plan shape with the section of one of its segments: a plumb column's section; a
// slanted one's footprint, the hull of its sections cut level at both ends of their stretches,
// between the elevations from and to for the one segment, else over all of them.
std::optional<ElementShape> ColumnShape (const ProjectState& project, const ElementData& data, double storyLevel, size_t segment = 0,
										 std::optional<std::pair<double, double>> stretch = std::nullopt)
{
	const API_ColumnType& column = data.element.column;
	// This also proves that the memo has the segment, on which the direct accesses to
	// columnSegments below depend.
	const std::optional<ShapeContour> section = ColumnSectionOf (data, segment);
	if (!section.has_value ())
		return std::nullopt;
	const API_AssemblySegmentData& segmentData = (*data.memo.columnSegments)[segment].assemblySegmentData;
	// Bottom and top are those of the whole column even for a single segment; SegmentShapeOf
	// narrows them afterwards.
	ElementShape shape = ShapeWithoutContours (storyLevel + column.bottomOffset, storyLevel + column.bottomOffset + column.height, 1, 1);
	SetCutFill (project, segmentData.modelElemStructureType, segmentData.buildingMaterial, column.cutFillPen, column.cutFillBackgroundPen, shape);
	const ColumnFrame frame = ColumnFrameOf (project, data);
	// A leaning column's footprint: the hull of its sections (every skin of a profiled one) cut
	// level at both ends of their stretches.
	const auto leaningFootprint = [&] () {
		std::vector<API_Coord> ends;
		const size_t count = data.memo.columnSegments->size ();
		// The segments share the column's height equally: a column 3 high with 2 segments has
		// pieces of 1.5.
		const double piece = column.height / static_cast<double> (count);
		// With a stretch given, the loop runs once, for the requested segment; otherwise it visits
		// the whole column.
		for (size_t s = stretch.has_value () ? segment : 0; s < (stretch.has_value () ? segment + 1 : count); ++s) {
			const double from = stretch.has_value () ? stretch->first : shape.bottom + piece * static_cast<double> (s);
			const double to = stretch.has_value () ? stretch->second : from + piece;
			std::vector<ShapeContour> sections;
			if (const std::optional<ProfiledSection> profile = ColumnProfileOf (project, data, s); profile.has_value ())
				for (const SectionSkin& skin : profile->skins)
					sections.push_back (skin.contours.front ());
			else
				sections.push_back (*ColumnSectionOf (data, s));
			for (const ShapeContour& section : sections)
				for (const API_Coord& corner : ShapeChordCorners (section))
					for (double z : { from, to })
						ends.push_back (frame.At (corner, z));
		}
		ShapeContour hull;
		hull.corners = ConvexHullOf (std::move (ends));
		// The hull is made of chords, so all its edges are straight.
		hull.arcAngles.assign (hull.corners.size (), 0.0);
		return hull;
	};
	if (std::optional<ProfiledSection> profiled = ColumnProfileOf (project, data, segment); profiled.has_value ()) {
		const bool leans = ColumnLeans (column);
		// The skins are moved from section to plan coordinates at the column's bottom. Each
		// contour must be copied into the shape before its skin is moved away below.
		for (SectionSkin& skin : profiled->skins) {
			for (ShapeContour& contour : skin.contours) {
				for (API_Coord& corner : contour.corners)
					corner = frame.At (corner, shape.bottom);
				// On a plumb column the skins' contours are the footprint themselves. A leaning
				// one gets a single hull instead, added after the loop.
				if (!leans)
					shape.contours.push_back (contour);
			}
			shape.skins.push_back (std::move (skin));
		}
		if (leans)
			shape.contours.push_back (leaningFootprint ());
		return shape;
	}
	ShapeContour contour;
	if (ColumnLeans (column)) {
		contour = leaningFootprint ();
	} else {
		// Turned about the origin, arcs stay arcs.
		for (const API_Coord& corner : section->corners)
			contour.corners.push_back (frame.At (corner, shape.bottom));
		contour.arcAngles = section->arcAngles;
	}
	shape.contours.push_back (std::move (contour));
	return shape;
}

// A beam's plan shape with the section of one of its segments, along the stretch of its reference
// line between two shares of its length (along the arc of a curved beam).
std::optional<ElementShape> BeamShape (const ProjectState& project, const ElementData& data, double storyLevel, size_t segment = 0, double from = 0.0,
									   double to = 1.0)
{
	const API_BeamType& beam = data.element.beam;
	// A missing segment gives no shape, which also guards the direct access below.
	if (!data.memo.beamSegments.has_value () || data.memo.beamSegments->size () <= segment)
		return std::nullopt;
	const API_AssemblySegmentData& section = (*data.memo.beamSegments)[segment].assemblySegmentData;
	std::optional<ProfiledSection> profiled = ProfiledSectionOf (project, section);
	// A profiled section brings its own size; otherwise the segment's nominal size counts.
	double width = profiled.has_value () ? profiled->width : section.nominalWidth;
	// A round section is as high as it is wide.
	double height = profiled.has_value () ? profiled->height : section.circleBased ? width : section.nominalHeight;
	// The reference level is at the anchor's row of the profile: its top, middle or bottom.
	double bottom = storyLevel + beam.level - height + height / 2.0 * AnchorRow (beam.anchorPoint);
	// A left anchor puts the reference line on the profile's left edge, so the body lies to its right.
	const double nearSide = -width + width / 2.0 * AnchorColumn (beam.anchorPoint);
	// With width 0.3, a left anchor gives sides from -0.3 to 0 and a middle one from -0.15 to
	// 0.15, before flip and offset.
	BodySides sides = SidesFlippedAndShifted ({ nearSide, nearSide, nearSide + width, nearSide + width }, beam.isFlipped, beam.offset);
	if (profiled.has_value ()) {
		// Seen along the beam the profile's x runs to the right: its left edge lies on the near side's
		// far end. Mirroring turns the arcs of its contours.
		const double sign = beam.isFlipped ? -1.0 : 1.0;
		for (SectionSkin& skin : profiled->skins)
			for (ShapeContour& contour : skin.contours) {
				// Afterwards a corner's x is its signed distance from the reference line, positive
				// to the left, and its y is an elevation in the project.
				for (API_Coord& corner : contour.corners)
					corner = { sign * (nearSide + width - corner.x) + beam.offset, bottom + corner.y };
				// Reading x from the other side mirrors the contour and so reverses its arcs. A
				// flipped beam is mirrored twice, and its arcs keep their sign.
				for (double& angle : contour.arcAngles)
					angle *= -sign;
			}
	}
	// A turned section's bounds are the body's: across for its plan, up for its height.
	std::vector<ShapeContour> turned;
	// Turns the skins in place about the reference axis, which lies at the beam's offset and
	// reference level in these coordinates. It has to follow the move above, since the pivot is
	// given in moved coordinates.
	if (profiled.has_value () && TurnBeamProfile (*profiled, { beam.offset, storyLevel + beam.level }, beam.profileAngle)) {
		for (const SectionSkin& skin : profiled->skins)
			turned.insert (turned.end (), skin.contours.begin (), skin.contours.end ());
	} else if (!profiled.has_value () && BeamProfileTurns (beam.profileAngle)) {
		// The nominal section comes back already turned, with heights counted from the reference
		// level, so it only has to be raised to that level.
		if (std::optional<ShapeContour> nominal = BeamNominalSectionOf (data, segment)) {
			for (API_Coord& corner : nominal->corners)
				corner.y += storyLevel + beam.level;
			turned.push_back (std::move (*nominal));
		}
	}
	if (!turned.empty ()) {
		// The bounds start inverted so that the first corner sets them. Arcs are measured through
		// their chords, because an arc can bulge past its corners.
		double minX = HUGE_VAL, maxX = -HUGE_VAL, minY = HUGE_VAL, maxY = -HUGE_VAL;
		for (const ShapeContour& contour : turned)
			for (const API_Coord& corner : ShapeChordCorners (contour)) {
				minX = std::min (minX, corner.x), maxX = std::max (maxX, corner.x);
				minY = std::min (minY, corner.y), maxY = std::max (maxY, corner.y);
			}
		width = maxX - minX;
		height = maxY - minY;
		bottom = minY;
		// A flipped beam has its near side at the larger distance; swapping the bounds keeps that
		// order.
		const double near = beam.isFlipped ? maxX : minX, far = beam.isFlipped ? minX : maxX;
		sides = { near, near, far, far };
	}
	ElementShape shape = ShapeWithoutContours (bottom, bottom + height, 1, 1);
	// The curve angle counts only for a horizontally curved beam, whatever value the record holds
	// for other shapes.
	const double arcAngle = beam.beamShape == API_HorizontallyCurvedBeam ? beam.curveAngle : 0.0;
	const double chord = std::hypot (beam.endC.x - beam.begC.x, beam.endC.y - beam.begC.y);
	// The arc's length is its radius, chord / (2 sin (a / 2)), times its angle a. A chord of 2
	// over 180 degrees has radius 1 and length 3.14.
	const double planLength =
		std::abs (arcAngle) < ShapeTolerance || chord <= 0.0 ? chord : chord / (2.0 * std::sin (std::abs (arcAngle) / 2.0)) * std::abs (arcAngle);
	const BeamSlope slope = BeamSlopeOf (beam);
	if (slope.rise != 0.0) {
		// A sloping beam reaches from its section at its start to that at its end, each square to its axis.
		const double riseFrom = slope.rise * planLength * from, riseTo = slope.rise * planLength * to;
		// The section's underside, measured from the reference level, shrinks by the cosine
		// because the section stands square to the sloping axis.
		const double low = (bottom - storyLevel - beam.level) * slope.cosine;
		// Taking the smaller rise covers beams that fall as well as those that climb. At level 3,
		// with plan length 4, rise 0.5 and a section 0.3 high hanging below the axis, the beam
		// reaches from 2.73 to 5.
		shape.bottom = storyLevel + beam.level + std::min (riseFrom, riseTo) + low;
		shape.top = storyLevel + beam.level + std::max (riseFrom, riseTo) + low + height * slope.cosine;
	}
	// Bowed in elevation, the section square to the axis rises and falls with it and leans at the
	// ends, reaching past them on the plan.
	double overhangBeg = 0.0, overhangEnd = 0.0;
	// Stays empty for a beam that is not bowed; otherwise it collects the axis stations that go
	// into the sweep.
	std::vector<BeamAxisPoint> bow;
	if (const std::optional<BeamVerticalArc> arc = BeamVerticalArcOf (beam)) {
		const double low = bottom - storyLevel - beam.level;
		const int steps = arc->StepsBetween (from, to);
		// The bowed beam's elevations are measured afresh, replacing those found from the slope.
		shape.bottom = HUGE_VAL;
		shape.top = -HUGE_VAL;
		// Both ends of the stretch are sampled. The step count is even, so the middle of the
		// stretch is a station too, and on a whole beam that is the crown of the arc.
		for (int k = 0; k <= steps; ++k) {
			const BeamAxisPoint axis = BeamAxisAt (beam, storyLevel + beam.level, from + (to - from) * k / steps);
			bow.push_back (axis);
			// The lower and the upper edge are both tested at each station, since either may be
			// the extreme, depending on which way the beam bows.
			for (const double v : { low, low + height }) {
				shape.bottom = std::min (shape.bottom, axis.point.z + axis.up.z * v);
				shape.top = std::max (shape.top, axis.point.z + axis.up.z * v);
			}
		}
		// How far a point of the section at an end (or a joint) lies along the reference line past it.
		const double run = std::hypot (beam.endC.x - beam.begC.x, beam.endC.y - beam.begC.y);
		const auto past = [&] (double share, double outward) {
			const BeamAxisPoint axis = BeamAxisAt (beam, storyLevel + beam.level, share);
			// The part of the section's up direction that points outward along the reference line:
			// how far the section leans past its end for each unit of height.
			const double lean = outward * (axis.up.x * (beam.endC.x - beam.begC.x) + axis.up.y * (beam.endC.y - beam.begC.y)) / run;
			// The lower or the upper edge may be the one leaning out. The 0 in the list keeps a
			// section that leans inward from shortening the beam.
			return std::max ({ 0.0, lean * low, lean * (low + height) });
		};
		overhangBeg = past (from, -1.0);
		overhangEnd = past (to, 1.0);
	}
	SetCutFill (project, section.modelElemStructureType, section.buildingMaterial, beam.cutFillPen, beam.cutFillBackgroundPen, shape);
	API_Coord beg = beam.begC, end = beam.endC;
	// A whole beam keeps its stored end points exactly, without rounding from the calculations
	// below.
	if (from > 0.0 || to < 1.0) {
		const auto at = [&] (double share) {
			// Along an arc in elevation, a share of its length lies where the arc's point stands.
			if (BeamVerticalArcOf (beam).has_value ()) {
				const API_Coord3D point = BeamAxisAt (beam, storyLevel + beam.level, share).point;
				return API_Coord { point.x, point.y };
			}
			if (std::abs (arcAngle) < ShapeTolerance)
				return API_Coord { beam.begC.x + (beam.endC.x - beam.begC.x) * share, beam.begC.y + (beam.endC.y - beam.begC.y) * share };
			// Equal shares of a plan arc are equal shares of its angle, counted from the direction
			// of begC as seen from the centre.
			const ArcGeometry arc = ArcThrough (beam.begC, beam.endC, arcAngle);
			const double angle = std::atan2 (beam.begC.y - arc.center.y, beam.begC.x - arc.center.x) + arcAngle * share;
			return API_Coord { arc.center.x + arc.radius * std::cos (angle), arc.center.y + arc.radius * std::sin (angle) };
		};
		beg = at (from);
		end = at (to);
	}
	// The stretch is lengthened at both ends by the lean found above, so the footprint covers the
	// whole bowed body.
	if (overhangBeg > 0.0 || overhangEnd > 0.0) {
		const double run = std::hypot (end.x - beg.x, end.y - beg.y);
		const API_Coord along { (end.x - beg.x) / run, (end.y - beg.y) / run };
		beg = OffsetPoint (beg, along, -overhangBeg);
		end = OffsetPoint (end, along, overhangEnd);
	}
	// A part of a curved beam turns through its share of the angle: a quarter of a 90 degree beam
	// turns 22.5 degrees, on the same radius.
	shape.contours.push_back (BodyAlongReferenceLine (beg, end, arcAngle * (to - from), sides));
	if (profiled.has_value ()) {
		shape.skins = std::move (profiled->skins);
		// The sweep is filled by position and describes the same stretch as the contour, starting
		// at the rise reached at from. A body built from the skins needs both to agree.
		shape.sweep = { beg, end, arcAngle * (to - from), storyLevel + beam.level, slope.rise * planLength * from, slope.rise, slope.cosine, std::move (bow) };
	}
	return shape;
}

std::optional<ElementShape> SlabShape (const ProjectState& project, const ElementData& data, double storyLevel)
{
	const API_SlabType& slab = data.element.slab;
	// A slab's level is its top face, and its thickness goes down from there.
	ElementShape shape = ShapeWithoutContours (storyLevel + slab.level - slab.thickness, storyLevel + slab.level, 1, 1);
	SetCutFill (project, slab.modelElemStructureType, slab.buildingMaterial, slab.cutFillPen, slab.cutFillBackgroundPen, shape);
	shape.contours = ContoursOfMemo (data.memo);
	// Unlike a polygonal wall, a slab without a usable contour has no shape at all.
	if (shape.contours.empty ())
		return std::nullopt;
	return shape;
}

}

// Contours of memo polygon parts, read only as far as the coordinates go: a contour end past
// them is cut to them, one that does not advance ends the reading.
std::vector<ShapeContour> ContoursOfMemo (const ElementMemoData& memo)
{
	// Coordinate 0 is not a vertex: contours start at index 1. With five vertices where the fifth
	// repeats the first, and contour ends {0, 5}, the result is one contour of corners 1 to 4.
	std::vector<ShapeContour> contours;
	if (!memo.coords.has_value () || memo.coords->size () < 2)
		return contours;
	const std::vector<API_Coord>& coords = *memo.coords;
	const Int32 last = static_cast<Int32> (coords.size ()) - 1;
	std::vector<Int32> ends;
	// The first entry of pends is no contour end and is skipped. Without further entries, all
	// coordinates make one contour.
	if (memo.pends.has_value () && memo.pends->size () > 1)
		ends.assign (memo.pends->begin () + 1, memo.pends->end ());
	else
		ends.push_back (last);
	Int32 start = 1;
	for (Int32 end : ends) {
		end = std::min (end, last);
		if (end <= start)
			break;
		ShapeContour contour;
		// A last vertex that repeats the first closes the contour and is left out, so corners are
		// never doubled at the seam. An open contour keeps its last vertex.
		const bool closed = std::abs (coords[end].x - coords[start].x) < ShapeTolerance && std::abs (coords[end].y - coords[start].y) < ShapeTolerance;
		const Int32 lastCorner = closed ? end - 1 : end;
		contour.corners.assign (coords.begin () + start, coords.begin () + lastCorner + 1);
		contour.arcAngles.assign (contour.corners.size (), 0.0);
		// An arc counts only when it joins a kept corner to the next index. Its place is relative
		// to the contour: with start 6, an arc beginning at 8 goes to edge 2.
		if (memo.parcs.has_value ())
			for (const API_PolyArc& arc : *memo.parcs)
				if (arc.begIndex >= start && arc.begIndex <= lastCorner && arc.endIndex == arc.begIndex + 1)
					contour.arcAngles[static_cast<size_t> (arc.begIndex - start)] = arc.arcAngle;
		// Fewer than three corners enclose nothing, so that contour is dropped, but reading goes
		// on with the next one.
		if (contour.corners.size () >= 3)
			contours.push_back (std::move (contour));
		start = end + 1;
	}
	return contours;
}

// The body of a straight wall between two distances from begC along its reference line. The
// distances are taken as given and may reach past the wall's ends; a curved wall or one of no
// length gives nothing.
std::optional<ShapeContour> WallBodyBetween (const API_WallType& wall, double from, double to)
{
	const double length = std::hypot (wall.endC.x - wall.begC.x, wall.endC.y - wall.begC.y);
	if (std::abs (wall.angle) >= ShapeTolerance || length <= 0.0)
		return std::nullopt;
	const API_Coord direction { (wall.endC.x - wall.begC.x) / length, (wall.endC.y - wall.begC.y) / length };
	BodySides sides = WallSides (wall);
	// The thickness at the start is used at both ends, so the piece has parallel faces even when
	// the wall tapers.
	sides.nearEnd = sides.nearBeg;
	sides.farEnd = sides.farBeg;
	return BodyAlongReferenceLine (OffsetPoint (wall.begC, direction, from), OffsetPoint (wall.begC, direction, to), 0.0, sides);
}

// Groups windows, doors and the like by the wall that owns them, in one pass, keeping the
// project's element order within each wall. The map holds plain pointers, so it must not outlive
// the elements.
std::unordered_map<API_Guid, std::vector<const ElementData*>> WallOpeningsOf (const ProjectState& project)
{
	std::unordered_map<API_Guid, std::vector<const ElementData*>> openings;
	for (const API_Guid& guid : project.elementOrder) {
		const ElementData* data = FindElement (project, guid);
		if (data != nullptr && IsWallOpening (data->element.header.type.typeID))
			openings[WallOpeningRecord (data->element).owner].push_back (data);
	}
	return openings;
}

// Turns a wall's openings into ranges along its reference line and in elevation. Polygonal walls
// and walls whose ends coincide have no usable line to measure along and give no cuts.
std::vector<WallCut> WallCutsOf (const ProjectState& project, const ElementData& wall, const std::vector<const ElementData*>& openings)
{
	std::vector<WallCut> cuts;
	const API_WallType& record = wall.element.wall;
	if (wall.element.header.type.typeID != API_WallID || record.type == APIWtyp_Poly ||
		std::hypot (record.endC.x - record.begC.x, record.endC.y - record.begC.y) <= ShapeTolerance)
		return cuts;
	const std::optional<ElementShape> shape = PlanShapeOf (project, wall);
	if (!shape.has_value () || !(shape->top > shape->bottom))
		return cuts;
	for (const ElementData* data : openings) {
		const API_ElemTypeID type = data->element.header.type.typeID;
		const API_WindowType& opening = WallOpeningRecord (data->element);
		// Openings that belong to another wall are passed over, so the list may hold more than
		// this wall's own. The negated comparisons also drop sizes that are not numbers.
		if (opening.owner != wall.element.header.guid || !(opening.openingBase.width > 0.0) || !(opening.openingBase.height > 0.0))
			continue;
		const double half = opening.openingBase.width / 2.0;
		// The sill is measured from the wall's bottom, not from the story.
		const double sill = shape->bottom + opening.lower;
		// In a wall from 0 to 2.7, an opening at 2, 1 wide, 1.5 high and 0.9 up gives a cut from
		// 1.5 to 2.5 along and 0.9 to 2.4 in height. The range is cut to the wall in height but
		// not along it.
		WallCut cut { type, opening.objLoc - half, opening.objLoc + half, std::max (sill, shape->bottom),
					  std::min (sill + opening.openingBase.height, shape->top) };
		// An opening that lies wholly above or below the wall has nothing left after the cutting
		// and is dropped.
		if (cut.top - cut.bottom > ShapeTolerance)
			cuts.push_back (cut);
	}
	return cuts;
}

namespace {

double OpeningDot (const API_Coord3D& a, const API_Coord3D& b)
{
	return a.x * b.x + a.y * b.y + a.z * b.z;
}

// A vector too short to have a direction becomes zero rather than dividing by almost nothing. A
// zero vector then fails tests for a unit component, such as the plumb test in
// OpeningElementPlanHole.
API_Coord3D OpeningUnit (const API_Coord3D& v)
{
	const double length = std::sqrt (OpeningDot (v, v));
	return length > ShapeTolerance ? API_Coord3D { v.x / length, v.y / length, v.z / length } : API_Coord3D { 0.0, 0.0, 0.0 };
}

// The centre of an Opening's rectangle or circle in its frame: the anchor names a corner, an
// edge's middle or the centre of the shape's box.
API_Coord OpeningShapeCentre (const ACAPI::Element::OpeningExtrusionValues& extrusion)
{
	const bool circle = extrusion.shapeType == ACAPI::Element::ShapeType::Circular;
	// A circle has one size, its width, which serves as its height too.
	const double width = extrusion.width, height = circle ? extrusion.width : extrusion.height;
	const int column = static_cast<int> (extrusion.anchor) % 3, row = static_cast<int> (extrusion.anchor) / 3;
	// The anchor is the frame's origin, so the centre lies opposite to it: with a top left anchor,
	// width 1 and height 2, it is at (0.5, -1).
	return { column == 0 ? width / 2.0 : column == 1 ? 0.0 : -width / 2.0, row == 0 ? -height / 2.0 : row == 1 ? 0.0 : height / 2.0 };
}

// A polygon counts only when its first contour has at least three vertices; otherwise the callers
// use the extrusion's shape and size.
bool HasOpeningPolygon (const ACAPI::Element::OpeningGeometryValues& geometry)
{
	return geometry.polygon.has_value () && geometry.polygon->GetContourCount () > 0 && geometry.polygon->GetContour (0).GetVertices ().size () >= 3;
}

}

// Answers only when the opening goes straight through a straight wall as an upright rectangle, so
// that it can be treated like a window's cut. Other openings give nothing here.
std::optional<WallCut> OpeningElementWallCut (const ProjectState& project, const ElementData& wall, const ElementData& opening)
{
	if (opening.opening == nullptr || wall.element.header.type.typeID != API_WallID)
		return std::nullopt;
	const API_WallType& record = wall.element.wall;
	const ACAPI::Element::OpeningGeometryValues& geometry = opening.opening->geometry;
	const ACAPI::Element::OpeningExtrusionValues& extrusion = opening.opening->extrusion;
	const double length = std::hypot (record.endC.x - record.begC.x, record.endC.y - record.begC.y);
	// A polygonal, curved or very short wall has no single direction against which the opening's
	// axes could be compared.
	if (record.type == APIWtyp_Poly || std::abs (record.angle) > ShapeTolerance || !(length > ShapeTolerance))
		return std::nullopt;
	// The rectangle in the opening's frame: its polygon when it has one (a box square to its axes),
	// else its shape about its anchor.
	double uMin = 0.0, uMax = 0.0, vMin = 0.0, vMax = 0.0;
	if (HasOpeningPolygon (geometry)) {
		const std::vector<Geometry::Point2D>& corners = geometry.polygon->GetContour (0).GetVertices ();
		// Only a single contour of four corners can be a rectangle.
		if (corners.size () != 4 || geometry.polygon->GetContourCount () != 1)
			return std::nullopt;
		uMin = vMin = 1e300, uMax = vMax = -1e300;
		for (size_t i = 0; i < 4; ++i) {
			const Geometry::Point2D& a = corners[i];
			const Geometry::Point2D& b = corners[(i + 1) % 4];
			// An edge that changes in both u and v runs askew, so the polygon is no box along the
			// frame's axes.
			if (std::abs (a.x - b.x) > 1e-9 && std::abs (a.y - b.y) > 1e-9)
				return std::nullopt;
			uMin = std::min (uMin, a.x), uMax = std::max (uMax, a.x), vMin = std::min (vMin, a.y), vMax = std::max (vMax, a.y);
		}
	} else {
		// Without a polygon only a rectangle of positive size fits; a circle cannot be given as a
		// range.
		if (extrusion.shapeType != ACAPI::Element::ShapeType::Rectangular || !(extrusion.width > 0.0) || !(extrusion.height > 0.0))
			return std::nullopt;
		const API_Coord c = OpeningShapeCentre (extrusion);
		uMin = c.x - extrusion.width / 2.0, uMax = c.x + extrusion.width / 2.0, vMin = c.y - extrusion.height / 2.0, vMax = c.y + extrusion.height / 2.0;
	}
	const std::optional<ElementShape> shape = PlanShapeOf (project, wall);
	if (!shape.has_value () || !(shape->top > shape->bottom))
		return std::nullopt;
	const API_Coord3D along { (record.endC.x - record.begC.x) / length, (record.endC.y - record.begC.y) / length, 0.0 };
	const API_Coord3D through = OpeningUnit (geometry.extrusion);
	const API_Coord3D x = OpeningUnit (geometry.xAxis);
	const API_Coord3D y = OpeningUnit (geometry.yAxis);
	constexpr double Square = 1e-6;
	// The extrusion must run level and square to the wall, the x axis along the wall and the y
	// axis plumb. Either sense of x and y is accepted, hence the absolute values.
	if (std::abs (through.z) > Square || std::abs (OpeningDot (through, along)) > Square || std::abs (std::abs (OpeningDot (x, along)) - 1.0) > Square ||
		std::abs (std::abs (y.z) - 1.0) > Square)
		return std::nullopt;
	// A finite extrusion shorter than the wall is thick leaves a niche, not a hole.
	if (extrusion.limitType == ACAPI::Element::LimitType::Finite &&
		!(extrusion.finiteBodyLength + ShapeTolerance >= std::max (record.thickness, record.type == APIWtyp_Trapez ? record.thickness1 : 0.0)))
		return std::nullopt;
	// The anchor's distance from begC, projected on the reference line.
	const double at = (geometry.anchor.x - record.begC.x) * along.x + (geometry.anchor.y - record.begC.y) * along.y;
	// When an axis runs against the wall or downwards, its range is mirrored. With the anchor at 3
	// and u from 0 to 1 against the wall, the cut goes from 2 to 3.
	const double alongX = OpeningDot (x, along) > 0.0 ? 1.0 : -1.0;
	const double upY = y.z > 0.0 ? 1.0 : -1.0;
	const double from = at + std::min (alongX * uMin, alongX * uMax), to = at + std::max (alongX * uMin, alongX * uMax);
	const double bottom = geometry.anchor.z + std::min (upY * vMin, upY * vMax), top = geometry.anchor.z + std::max (upY * vMin, upY * vMax);
	// Here the range is cut to the wall along its length as well as in height.
	WallCut cut { API_OpeningID, std::max (from, 0.0), std::min (to, length), std::max (bottom, shape->bottom), std::min (top, shape->top) };
	// An opening that misses the wall leaves an empty or reversed range.
	if (!(cut.to - cut.from > ShapeTolerance) || !(cut.top - cut.bottom > ShapeTolerance))
		return std::nullopt;
	return cut;
}

// The hole that an opening with a plumb extrusion makes in plan, as through a slab. Nothing comes
// back when the extrusion leans or the outline encloses no area.
std::optional<ShapeContour> OpeningElementPlanHole (const ElementData& opening)
{
	if (opening.opening == nullptr)
		return std::nullopt;
	const ACAPI::Element::OpeningGeometryValues& geometry = opening.opening->geometry;
	const ACAPI::Element::OpeningExtrusionValues& extrusion = opening.opening->extrusion;
	const API_Coord3D through = OpeningUnit (geometry.extrusion);
	// The absolute value accepts extrusions going up as well as down.
	if (std::abs (std::abs (through.z) - 1.0) > 1e-6)
		return std::nullopt;
	const API_Coord3D x = OpeningUnit (geometry.xAxis);
	const API_Coord3D y = OpeningUnit (geometry.yAxis);
	// Carries a point of the opening's frame into plan by its two axes; the height is left out.
	const auto place = [&] (double u, double v) { return API_Coord { geometry.anchor.x + u * x.x + v * y.x, geometry.anchor.y + u * x.y + v * y.y }; };
	ShapeContour hole;
	if (HasOpeningPolygon (geometry)) {
		for (const Geometry::Point2D& point : geometry.polygon->GetContour (0).GetVertices ())
			hole.corners.push_back (place (point.x, point.y));
	} else {
		const bool circle = extrusion.shapeType == ACAPI::Element::ShapeType::Circular;
		// A shape marked polygonal that reaches this branch has no usable polygon, and its width
		// and height say nothing about its outline.
		if (extrusion.shapeType == ACAPI::Element::ShapeType::Polygonal || !(extrusion.width > 0.0) || (!circle && !(extrusion.height > 0.0)))
			return std::nullopt;
		const API_Coord c = OpeningShapeCentre (extrusion);
		const double hw = extrusion.width / 2.0, hh = circle ? hw : extrusion.height / 2.0;
		// The circle is given as its four quarter points, joined by arcs; the rectangle as its
		// corners.
		hole.corners = circle ? std::vector<API_Coord> { place (c.x + hw, c.y), place (c.x, c.y + hw), place (c.x - hw, c.y), place (c.x, c.y - hw) }
							  : std::vector<API_Coord> { place (c.x - hw, c.y - hh), place (c.x + hw, c.y - hh), place (c.x + hw, c.y + hh), place (c.x - hw, c.y + hh) };
		// Mirrored axes reverse the order of the quarter points. The arcs take their sign from the
		// signed area, so they bulge outward either way.
		if (circle)
			hole.arcAngles.assign (4, PlanSignedArea (hole.corners) > 0.0 ? std::numbers::pi / 2.0 : -std::numbers::pi / 2.0);
	}
	// Fills in straight edges for polygons and rectangles; the circle already has its four arcs
	// and is not changed.
	hole.arcAngles.resize (hole.corners.size (), 0.0);
	if (hole.corners.size () < 3 || !(std::abs (PlanSignedArea (hole.corners)) > ShapeTolerance))
		return std::nullopt;
	return hole;
}

// Whether the extrusion covers the whole range from low to high. An infinite one does so without
// any look at its direction.
bool OpeningSpansElevations (const ElementData& opening, double low, double high)
{
	if (opening.opening == nullptr)
		return false;
	const ACAPI::Element::OpeningExtrusionValues& extrusion = opening.opening->extrusion;
	if (extrusion.limitType == ACAPI::Element::LimitType::Infinite)
		return true;
	const double from = extrusion.extrusionStartOffset;
	// An extrusion that is neither infinite nor finite here runs from its start offset without an
	// end.
	const double to = extrusion.limitType == ACAPI::Element::LimitType::Finite ? from + extrusion.finiteBodyLength : HUGE_VAL;
	if (!(to > from))
		return false;
	const double rise = OpeningUnit (opening.opening->geometry.extrusion).z, anchor = opening.opening->geometry.anchor.z;
	// A level extrusion stays at one elevation and cannot span a range.
	if (!(std::abs (rise) > ShapeTolerance))
		return false;
	const auto at = [&] (double along) { return anchor + rise * along; };
	// The extrusion may run downwards, so its ends are ordered first. From anchor 3 straight down
	// over 0.5 it covers 2.5 to 3, which spans a slab from 2.6 to 2.9.
	const double lowest = std::min (at (from), at (to)), highest = std::max (at (from), at (to));
	return lowest <= low + ShapeTolerance && highest >= high - ShapeTolerance;
}

namespace {

// The part of a curved wall's footprint between two distances along its reference arc: the
// sides' arcs between the radii there, so the pieces keep the wall's curve.
std::function<ShapeContour (double, double)> CurvedWallPieces (const API_WallType& record, const ShapeContour& footprint)
{
	// The footprint must have the four corners in the order of BodyAlongReferenceLine, as the two
	// face radii are read from corners 0 and 3.
	const ArcGeometry arc = ArcThrough (record.begC, record.endC, record.angle);
	const double length = WallReferenceLength (record);
	const double sign = record.angle > 0.0 ? 1.0 : -1.0;
	const double start = std::atan2 (record.begC.y - arc.center.y, record.begC.x - arc.center.x);
	const double nearRadius = std::hypot (footprint.corners[0].x - arc.center.x, footprint.corners[0].y - arc.center.y);
	const double farRadius = std::hypot (footprint.corners[3].x - arc.center.x, footprint.corners[3].y - arc.center.y);
	// The values are captured by copy because the function outlives this call.
	return [=] (double lo, double hi) {
		// Cutting to the wall's length lets the caller pass infinite bounds for the first and last
		// piece.
		lo = std::max (lo, 0.0);
		hi = std::min (hi, length);
		ShapeContour contour;
		// An empty contour tells the caller that nothing of the wall is left between the two
		// distances.
		if (!(hi - lo > ShapeTolerance) || !(arc.radius > ShapeTolerance))
			return contour;
		const auto at = [&] (double along, double radius) {
			// Distances are measured on the reference arc, so both faces use the same angle: 2.5
			// along a radius of 5 turns 0.5 radians.
			const double angle = start + sign * along / arc.radius;
			return API_Coord { arc.center.x + radius * std::cos (angle), arc.center.y + radius * std::sin (angle) };
		};
		const double turn = sign * (hi - lo) / arc.radius;
		contour.corners = { at (lo, nearRadius), at (hi, nearRadius), at (hi, farRadius), at (lo, farRadius) };
		contour.arcAngles = { turn, 0.0, -turn, 0.0 };
		return contour;
	};
}

}

// The parts of a wall's footprint that remain between its openings at one elevation. When no
// opening crosses that elevation the list is empty, and the whole footprint is not returned in its
// place.
std::vector<ShapeContour> WallPlanAt (const ProjectState& project, const ElementData& wall, const ElementShape& shape, double elevation)
{
	const API_WallType& record = wall.element.wall;
	const double length = std::hypot (record.endC.x - record.begC.x, record.endC.y - record.begC.y);
	std::vector<std::pair<double, double>> gaps;
	// Only a plain body of four corners can be divided along the reference line.
	if (shape.contours.size () == 1 && shape.contours.front ().corners.size () == 4 && length > ShapeTolerance)
		for (const WallCut& cut : WallCutsOf (project, wall, OpeningsOfWall (project, wall.element.header.guid)))
			if (cut.bottom <= elevation && elevation <= cut.top)
				gaps.push_back ({ cut.from, cut.to });
	if (gaps.empty ())
		return {};
	// The sweep below goes from start to end and needs the gaps in order of their beginnings.
	std::sort (gaps.begin (), gaps.end ());
	const API_Coord direction { (record.endC.x - record.begC.x) / length, (record.endC.y - record.begC.y) / length };
	// The start's own position along the direction. Subtracting it makes distances count from
	// begC, as the cuts do.
	const double origin = record.begC.x * direction.x + record.begC.y * direction.y;
	// The part of the footprint where lo <= along <= hi.
	const auto straightPiece = [&] (double lo, double hi) {
		std::vector<API_Coord> corners = shape.contours.front ().corners;
		// Cuts the footprint twice, first keeping what lies beyond lo, then what lies before hi;
		// the sign turns the second comparison round.
		for (const auto& [sign, bound] : { std::pair { 1.0, lo }, std::pair { -1.0, hi } }) {
			corners = PlanKeepWhere (corners, [&] (const API_Coord& p) {
				return sign * (p.x * direction.x + p.y * direction.y - origin - bound);
			});
		}
		ShapeContour contour;
		// A sliver without area comes back as an empty contour, as in CurvedWallPieces.
		if (corners.size () >= 3 && std::abs (PlanSignedArea (corners)) > ShapeTolerance) {
			contour.corners = std::move (corners);
			contour.arcAngles.assign (contour.corners.size (), 0.0);
		}
		return contour;
	};
	const std::function<ShapeContour (double, double)> piece =
		std::abs (record.angle) >= ShapeTolerance ? CurvedWallPieces (record, shape.contours.front ()) : straightPiece;
	std::vector<ShapeContour> pieces;
	// Starting from minus infinity keeps whatever the footprint has before the first gap.
	double from = -HUGE_VAL;
	for (const auto& [lo, hi] : gaps) {
		// A gap that begins inside an earlier one leaves no wall between them.
		if (lo > from)
			if (ShapeContour part = piece (from, lo); !part.corners.empty ())
				pieces.push_back (std::move (part));
		// The maximum keeps a short gap within a longer one from moving the position back. Gaps 1
		// to 3, 2 to 2.5 and 4 to 5 leave the parts before 1, from 3 to 4 and after 5.
		from = std::max (from, hi);
	}
	if (ShapeContour part = piece (from, HUGE_VAL); !part.corners.empty ())
		pieces.push_back (std::move (part));
	return pieces;
}

// The circle through two points for an arc that turns by angle from a to b, positive
// counter-clockwise. The angle must not be 0, as its tangent is a divisor, so callers treat
// near-zero angles as straight first.
ArcGeometry ArcThrough (const API_Coord& a, const API_Coord& b, double angle)
{
	const double chord = std::hypot (b.x - a.x, b.y - a.y);
	const API_Coord middle { (a.x + b.x) / 2.0, (a.y + b.y) / 2.0 };
	// Coinciding points have no circle; radius 0 marks this for the callers.
	if (chord <= 0.0)
		return { middle, 0.0 };
	const API_Coord left { -(b.y - a.y) / chord, (b.x - a.x) / chord };
	// The signed distance from the chord's middle to the centre, positive to the left. A chord of
	// 2 with 90 degrees puts the centre 1 to the left, at radius 1.41. Past 180 degrees the
	// tangent turns negative and the centre changes sides.
	const double toCenter = chord / 2.0 / std::tan (angle / 2.0);
	const API_Coord center = OffsetPoint (middle, left, toCenter);
	return { center, std::hypot (a.x - center.x, a.y - center.y) };
}

// The plan point at a distance from begC along the reference line or arc. The distance is not
// limited to the wall, so values below 0 or past its length run on beyond the ends.
API_Coord WallReferencePointAt (const API_WallType& wall, double along)
{
	const double chord = std::hypot (wall.endC.x - wall.begC.x, wall.endC.y - wall.begC.y);
	// A wall whose ends coincide has no direction, so each distance gives its start.
	if (!(chord > ShapeTolerance))
		return wall.begC;
	if (std::abs (wall.angle) < ShapeTolerance)
		return OffsetPoint (wall.begC, { (wall.endC.x - wall.begC.x) / chord, (wall.endC.y - wall.begC.y) / chord }, along);
	const ArcGeometry arc = ArcThrough (wall.begC, wall.endC, wall.angle);
	const double angle = std::atan2 (wall.begC.y - arc.center.y, wall.begC.x - arc.center.x) + (wall.angle > 0.0 ? 1.0 : -1.0) * along / arc.radius;
	return { arc.center.x + arc.radius * std::cos (angle), arc.center.y + arc.radius * std::sin (angle) };
}

namespace {

// The slot lives in a function so that it is set up on first use. A registration made while other
// static objects are still being constructed then finds it ready.
BodyPlanCutFunction& RegisteredBodyPlanCut ()
{
	static BodyPlanCutFunction cut = nullptr;
	return cut;
}

}

// There is one slot: a later registration replaces the earlier one, and a null pointer clears it.
void RegisterBodyPlanCut (BodyPlanCutFunction cut)
{
	RegisteredBodyPlanCut () = cut;
}

std::vector<PlanCutPolygon> BodyPlanCutOf (const ProjectState& project, const ElementData& element, double elevation)
{
	const BodyPlanCutFunction cut = RegisteredBodyPlanCut ();
	// Without a registered function the answer is an empty list, the same as when nothing is cut.
	return cut != nullptr ? cut (project, element, elevation) : std::vector<PlanCutPolygon> {};
}

namespace {

WallPlanCutFunction& RegisteredWallPlanCut ()
{
	static WallPlanCutFunction cut = nullptr;
	return cut;
}

}

void RegisterWallPlanCut (WallPlanCutFunction cut)
{
	RegisteredWallPlanCut () = cut;
}

std::optional<std::vector<std::vector<ShapeContour>>> WallPlanCutByOpeningElements (const ProjectState& project, const ElementData& wall, double elevation)
{
	const WallPlanCutFunction cut = RegisteredWallPlanCut ();
	// No registered function and no answer from it look alike to the caller: both give no value.
	return cut != nullptr ? cut (project, wall, elevation) : std::nullopt;
}

namespace {

ExternalPlanCutFunction& RegisteredExternalPlanCut ()
{
	static ExternalPlanCutFunction cut = nullptr;
	return cut;
}

ExternalBoundsFunction& RegisteredExternalBounds ()
{
	static ExternalBoundsFunction bounds = nullptr;
	return bounds;
}

GrossBodyBoundsFunction& RegisteredGrossBodyBounds ()
{
	static GrossBodyBoundsFunction bounds = nullptr;
	return bounds;
}

}

void RegisterExternalPlanCut (ExternalPlanCutFunction cut)
{
	RegisteredExternalPlanCut () = cut;
}

std::optional<ExternalPlanCut> ExternalPlanCutOf (const ProjectState& project, const API_Guid& guid, const PlanCutPlanes& planes)
{
	const ExternalPlanCutFunction cut = RegisteredExternalPlanCut ();
	return cut != nullptr ? cut (project, guid, planes) : std::nullopt;
}

// Tested by the sine, so a slant of 0 or of a half turn counts as plumb. The finite checks keep
// broken angles out of ColumnFrameOf.
bool ColumnLeans (const API_ColumnType& column)
{
	return column.isSlanted && std::isfinite (column.slantAngle) && std::isfinite (column.slantDirectionAngle) &&
		   std::abs (std::sin (column.slantAngle)) > ShapeTolerance;
}

API_Coord ColumnFrame::At (const API_Coord& section, double z) const
{
	// First places the section point in space on the section plane, then slides it along the axis
	// to elevation z.
	const API_Coord3D p { origin.x + section.x * xAxis.x + section.y * yAxis.x, origin.y + section.x * xAxis.y + section.y * yAxis.y,
						  origin.z + section.x * xAxis.z + section.y * yAxis.z };
	// With the axis (0.6, 0, 0.8), rising by 4 goes 5 along it and moves the point 3 sideways. The
	// division is sound because ColumnFrameOf keeps the axis's z at MinSlantCosine or more.
	const double along = (z - p.z) / axis.z;
	return { p.x + along * axis.x, p.y + along * axis.y };
}

ColumnFrame ColumnFrameOf (const ProjectState& project, const ElementData& data)
{
	const API_ColumnType& column = data.element.column;
	const double turn = column.axisRotationAngle;
	// The upright frame: its origin on the column's bottom and its axes turned about the plumb
	// line by the column's own rotation.
	ColumnFrame frame { { column.origoPos.x, column.origoPos.y, StoryLevelOf (project, data.element.header.floorInd) + column.bottomOffset },
						{ std::cos (turn), std::sin (turn), 0.0 },
						{ -std::sin (turn), std::cos (turn), 0.0 },
						{ 0.0, 0.0, 1.0 } };
	if (!ColumnLeans (column))
		return frame;
	// Turned about the level line square to the slant direction, by the slant angle from the plumb line.
	const double c = std::max (std::abs (std::cos (column.slantAngle)), MinSlantCosine);
	// The sine is worked out from the limited cosine, so the two still describe a true rotation;
	// the sign keeps the side to which the column leans.
	const double s = std::copysign (std::sqrt (1.0 - c * c), std::sin (column.slantAngle));
	// A level unit vector, the axis about which the frame is tilted.
	const API_Coord3D h { -std::sin (column.slantDirectionAngle), std::cos (column.slantDirectionAngle), 0.0 };
	// Rodrigues' rotation about h. With slant direction 0 the plumb axis (0, 0, 1) becomes (s, 0,
	// c), leaning towards positive x.
	const auto tilt = [&] (const API_Coord3D& v) {
		const API_Coord3D cross { h.y * v.z - h.z * v.y, h.z * v.x - h.x * v.z, h.x * v.y - h.y * v.x };
		const double along = (h.x * v.x + h.y * v.y + h.z * v.z) * (1.0 - c);
		return API_Coord3D { v.x * c + cross.x * s + h.x * along, v.y * c + cross.y * s + h.y * along, v.z * c + cross.z * s + h.z * along };
	};
	// The three vectors turn together, so the section stays square to the leaning axis.
	frame.xAxis = tilt (frame.xAxis);
	frame.yAxis = tilt (frame.yAxis);
	frame.axis = tilt (frame.axis);
	return frame;
}

// The profile of a column segment with its corners measured from the anchor point, ready for
// ColumnFrame::At. It is empty for a segment without a profile, and callers then use
// ColumnSectionOf.
std::optional<ProfiledSection> ColumnProfileOf (const ProjectState& project, const ElementData& data, size_t segment)
{
	if (!data.memo.columnSegments.has_value () || data.memo.columnSegments->size () <= segment)
		return std::nullopt;
	std::optional<ProfiledSection> profiled = ProfiledSectionOf (project, (*data.memo.columnSegments)[segment].assemblySegmentData);
	if (!profiled.has_value ())
		return profiled;
	// The profile's bounds stand where the nominal rectangle would: the origin at the section's
	// anchor point, x to the left edge, y to the bottom edge.
	const API_AnchorID anchor = data.element.column.coreAnchor;
	// For a profile 0.4 wide and 0.6 high with its anchor in the centre, the lower left corner
	// moves to (-0.2, -0.3).
	const double left = -profiled->width / 2.0 * AnchorColumn (anchor);
	const double bottom = -profiled->height + profiled->height / 2.0 * AnchorRow (anchor);
	for (SectionSkin& skin : profiled->skins)
		for (ShapeContour& contour : skin.contours)
			for (API_Coord& corner : contour.corners)
				corner = { left + corner.x, bottom + corner.y };
	return profiled;
}

// Turns the skins in place about axis and updates the profile's width and height to the turned
// bounds. False means that nothing was changed, which BeamShape uses to keep its untwisted sides.
bool TurnBeamProfile (ProfiledSection& profile, const API_Coord& axis, double angle)
{
	if (!BeamProfileTurns (angle))
		return false;
	const double c = std::cos (angle), s = std::sin (angle);
	double minX = HUGE_VAL, maxX = -HUGE_VAL, minY = HUGE_VAL, maxY = -HUGE_VAL;
	for (SectionSkin& skin : profile.skins)
		for (ShapeContour& contour : skin.contours) {
			// Only corners need turning, since a rotation leaves arc angles as they are. A
			// contour's corners must all be turned before its chords are taken.
			for (API_Coord& p : contour.corners) {
				const double x = p.x - axis.x, y = p.y - axis.y;
				p = { axis.x + x * c - y * s, axis.y + x * s + y * c };
			}
			for (const API_Coord& p : ShapeChordCorners (contour)) {
				minX = std::min (minX, p.x), maxX = std::max (maxX, p.x);
				minY = std::min (minY, p.y), maxY = std::max (maxY, p.y);
			}
		}
	// A profile without any corner leaves the bounds inverted and keeps its old size.
	if (maxX >= minX && maxY >= minY) {
		profile.width = maxX - minX;
		profile.height = maxY - minY;
	}
	return true;
}

bool BeamProfileTurns (double angle)
{
	// The remainder removes whole turns, so 360 degrees counts as no turn. An angle that is not
	// finite counts as none either.
	return std::isfinite (angle) && std::abs (std::remainder (angle, 2.0 * std::numbers::pi)) >= ShapeTolerance;
}

// The nominal section of a beam segment, already flipped, offset and turned. Its x is the signed
// distance from the reference line and its y the height above the reference level; the story level
// is left to the caller.
std::optional<ShapeContour> BeamNominalSectionOf (const ElementData& data, size_t segment)
{
	const API_BeamType& beam = data.element.beam;
	if (!data.memo.beamSegments.has_value () || data.memo.beamSegments->size () <= segment)
		return std::nullopt;
	const API_AssemblySegmentData& section = (*data.memo.beamSegments)[segment].assemblySegmentData;
	const double width = section.nominalWidth;
	const double height = section.circleBased ? width : section.nominalHeight;
	const double sign = beam.isFlipped ? -1.0 : 1.0;
	// Flipping mirrors the side and the offset is added unmirrored, as in SidesFlippedAndShifted.
	const double nearSide = sign * (-width + width / 2.0 * AnchorColumn (beam.anchorPoint)) + beam.offset;
	const double farSide = nearSide + sign * width;
	// The anchor's row 0 hangs the section below the reference level, row 1 centres it and row 2
	// stands it on top.
	const double low = -height + height / 2.0 * AnchorRow (beam.anchorPoint);
	const bool turns = BeamProfileTurns (beam.profileAngle);
	const double c = turns ? std::cos (beam.profileAngle) : 1.0, s = turns ? std::sin (beam.profileAngle) : 0.0;
	// The pivot is the reference axis, at the beam's offset across and height 0.
	const auto turn = [&] (const API_Coord& p) { return API_Coord { beam.offset + (p.x - beam.offset) * c - p.y * s, (p.x - beam.offset) * s + p.y * c }; };
	ShapeContour contour;
	if (section.circleBased) {
		// A turned circle looks the same, so only its centre moves.
		const API_Coord centre = turn ({ (nearSide + farSide) / 2.0, low + height / 2.0 });
		const double r = width / 2.0;
		contour.corners = { { centre.x + r, centre.y }, { centre.x, centre.y + r }, { centre.x - r, centre.y }, { centre.x, centre.y - r } };
		contour.arcAngles.assign (4, std::numbers::pi / 2.0);
		return contour;
	}
	for (const API_Coord& corner : std::initializer_list<API_Coord> { { nearSide, low }, { farSide, low }, { farSide, low + height }, { nearSide, low + height } })
		contour.corners.push_back (turn (corner));
	contour.arcAngles.assign (4, 0.0);
	return contour;
}

// The nominal section of a column segment, measured from its anchor point and not yet turned or
// tilted; ColumnFrame::At does that.
std::optional<ShapeContour> ColumnSectionOf (const ElementData& data, size_t segment)
{
	const API_ColumnType& column = data.element.column;
	if (!data.memo.columnSegments.has_value () || data.memo.columnSegments->size () <= segment)
		return std::nullopt;
	const API_AssemblySegmentData& section = (*data.memo.columnSegments)[segment].assemblySegmentData;
	const double width = section.nominalWidth;
	const double depth = section.nominalHeight;
	// The origin sits at the anchor point of the section; x to the left edge, y to the bottom edge.
	const double left = -width / 2.0 * AnchorColumn (column.coreAnchor);
	const double bottom = -depth + depth / 2.0 * AnchorRow (column.coreAnchor);
	ShapeContour contour;
	if (section.circleBased) {
		const double r = width / 2.0;
		const double cx = left + r;
		const double cy = bottom + depth / 2.0;
		// Four quarter points, counter-clockwise, whose quarter arcs make up the full circle.
		contour.corners = { { cx + r, cy }, { cx, cy + r }, { cx - r, cy }, { cx, cy - r } };
		contour.arcAngles.assign (4, std::numbers::pi / 2.0);
	} else {
		contour.corners = { { left, bottom }, { left + width, bottom }, { left + width, bottom + depth }, { left, bottom + depth } };
		contour.arcAngles.assign (4, 0.0);
	}
	return contour;
}

// Gives the rise for each unit of plan length and the cosine of the slope. At 30 degrees these are
// 0.577 and 0.866; a beam that is not slanted gets 0 and 1.
BeamSlope BeamSlopeOf (const API_BeamType& beam)
{
	if (!beam.isSlanted || !std::isfinite (beam.slantAngle))
		return { 0.0, 1.0 };
	// The lower limit on the cosine keeps the rise finite when the slant comes close to 90
	// degrees.
	const double c = std::max (std::abs (std::cos (beam.slantAngle)), MinSlantCosine);
	return { std::copysign (std::sqrt (1.0 - c * c), std::sin (beam.slantAngle)) / c, c };
}

std::optional<BeamVerticalArc> BeamVerticalArcOf (const API_BeamType& beam)
{
	if (beam.beamShape != API_VerticallyCurvedBeam || !std::isfinite (beam.verticalCurveHeight) || !(std::abs (beam.verticalCurveHeight) > ShapeTolerance))
		return std::nullopt;
	const double run = std::hypot (beam.endC.x - beam.begC.x, beam.endC.y - beam.begC.y);
	// The arc spans the sloping chord, which is longer than its plan length.
	const double chord = run / BeamSlopeOf (beam).cosine;
	if (!(run > ShapeTolerance) || !std::isfinite (chord))
		return std::nullopt;
	// The height's sign goes into the bow direction and its size into the circle. A chord of 4
	// with height 1 gives a radius of 2.5 and a half angle of 0.927 radians.
	const double bow = std::abs (beam.verticalCurveHeight);
	// The sagitta h over the chord c: r = (c^2/4 + h^2) / 2h, and tan(a/4) = 2h/c for the arc's angle a.
	return BeamVerticalArc { chord, (chord * chord / 4.0 + bow * bow) / (2.0 * bow), 2.0 * std::atan (2.0 * bow / chord),
							 beam.verticalCurveHeight > 0.0 ? 1.0 : -1.0 };
}

int BeamVerticalArc::StepsBetween (double from, double to) const
{
	// The stretch's share of the whole turn, capped at a full circle.
	const double turn = std::min (2.0 * halfAngle * std::abs (to - from), 2.0 * std::numbers::pi);
	const int steps = std::isfinite (turn) ? std::max (2, static_cast<int> (std::ceil (turn / (std::numbers::pi / 60.0)))) : 2;
	// Rounds up to an even count, so that the middle of the stretch falls on a step.
	return steps + steps % 2;
}

namespace {

API_Coord3D AxisCombined (const API_Coord3D& a, double s, const API_Coord3D& b, double t)
{
	return { a.x * s + b.x * t, a.y * s + b.y * t, a.z * s + b.z * t };
}

// The plan tangent of a beam's reference line at a share of it, and its point there.
std::pair<API_Coord, API_Coord> BeamPlanStation (const API_BeamType& beam, double share)
{
	// The result holds the plan point first and the unit tangent second, which BeamAxisAt relies
	// on when it takes the pair apart.
	const double arcAngle = beam.beamShape == API_HorizontallyCurvedBeam ? beam.curveAngle : 0.0;
	if (std::abs (arcAngle) > ShapeTolerance && std::isfinite (arcAngle)) {
		const ArcGeometry arc = ArcThrough (beam.begC, beam.endC, arcAngle);
		const double angle = std::atan2 (beam.begC.y - arc.center.y, beam.begC.x - arc.center.x) + arcAngle * share;
		// The tangent points from begC to endC, so it is reversed on a clockwise arc.
		const double sign = arcAngle > 0.0 ? 1.0 : -1.0;
		return { { arc.center.x + arc.radius * std::cos (angle), arc.center.y + arc.radius * std::sin (angle) },
				 { -sign * std::sin (angle), sign * std::cos (angle) } };
	}
	// The lower limit keeps a beam of no length from dividing by zero.
	const double run = std::max (std::hypot (beam.endC.x - beam.begC.x, beam.endC.y - beam.begC.y), ShapeTolerance);
	return { { beam.begC.x + (beam.endC.x - beam.begC.x) * share, beam.begC.y + (beam.endC.y - beam.begC.y) * share },
			 { (beam.endC.x - beam.begC.x) / run, (beam.endC.y - beam.begC.y) / run } };
}

double BeamPlanLength (const API_BeamType& beam)
{
	const double chord = std::hypot (beam.endC.x - beam.begC.x, beam.endC.y - beam.begC.y);
	const double angle = beam.beamShape == API_HorizontallyCurvedBeam ? std::abs (beam.curveAngle) : 0.0;
	return angle > ShapeTolerance && chord > 0.0 ? chord / (2.0 * std::sin (angle / 2.0)) * angle : chord;
}

}

// Gives the point of the axis at a share from 0 to 1 of its length, with the directions along it,
// up across the section and to the left. BeamShape takes its elevations and its overhangs from
// here.
BeamAxisPoint BeamAxisAt (const API_BeamType& beam, double level, double share)
{
	const BeamSlope slope = BeamSlopeOf (beam);
	// The rise is the tangent, so times the cosine it gives the sine.
	const double sine = slope.rise * slope.cosine;
	const auto [planPoint, tangent] = BeamPlanStation (beam, share);
	const API_Coord3D left { -tangent.y, tangent.x, 0.0 };
	// The chord's frame: along it (up the slope) and square to it in the vertical plane.
	const API_Coord3D chordAlong { tangent.x * slope.cosine, tangent.y * slope.cosine, sine };
	const API_Coord3D chordUp { -tangent.x * sine, -tangent.y * sine, slope.cosine };
	if (const std::optional<BeamVerticalArc> arc = BeamVerticalArcOf (beam)) {
		// About the arc's centre, at the angle from the chord's middle normal that the share turns to.
		const double theta = arc->halfAngle * (2.0 * share - 1.0);
		// Distance along the chord and, below, height off it. With chord 4, height 1 and radius
		// 2.5, share 0 gives (0, 0) and share 0.5 gives (2, 1).
		const double u = arc->chord / 2.0 + arc->radius * std::sin (theta);
		const double v = arc->bow * (std::abs (beam.verticalCurveHeight) - arc->radius * (1.0 - std::cos (theta)));
		const API_Coord3D start { beam.begC.x, beam.begC.y, level };
		// Along and up turn together with theta, in opposite senses for beams bowed up and down,
		// so the section stays square to the curved axis.
		const API_Coord3D along = AxisCombined (chordAlong, std::cos (theta), chordUp, -arc->bow * std::sin (theta));
		const API_Coord3D up = AxisCombined (chordAlong, arc->bow * std::sin (theta), chordUp, std::cos (theta));
		const API_Coord3D offset = AxisCombined (chordAlong, u, chordUp, v);
		return { { start.x + offset.x, start.y + offset.y, start.z + offset.z }, along, up, left };
	}
	// On a straight or plan-curved beam the height grows evenly with the plan length covered.
	return { { planPoint.x, planPoint.y, level + slope.rise * BeamPlanLength (beam) * share }, chordAlong, chordUp, left };
}

// The reverse of BeamAxisAt: the share of the axis whose section passes through or nearest to a
// point, held between 0 and 1.
double BeamAxisShareAt (const API_BeamType& beam, double level, const API_Coord3D& point)
{
	// A share that is not a finite number becomes 0 instead of spreading into later calculations.
	const auto clamped = [] (double share) { return std::isfinite (share) ? std::clamp (share, 0.0, 1.0) : 0.0; };
	const double arcAngle = beam.beamShape == API_HorizontallyCurvedBeam ? beam.curveAngle : 0.0;
	if (const std::optional<BeamVerticalArc> arc = BeamVerticalArcOf (beam)) {
		// Sections lie on the rays from the arc's centre.
		const BeamAxisPoint middle = BeamAxisAt (beam, level, 0.5);
		// The centre lies below the axis for a beam bowed up and above it for one bowed down,
		// hence the signed distance.
		const double toCentre = arc->radius * arc->bow;
		const API_Coord3D centre { middle.point.x - middle.up.x * toCentre, middle.point.y - middle.up.y * toCentre, middle.point.z - middle.up.z * toCentre };
		const API_Coord3D d { point.x - centre.x, point.y - centre.y, point.z - centre.z };
		const double across = d.x * middle.along.x + d.y * middle.along.y + d.z * middle.along.z;
		// Times the bow direction, the distance towards the arc's middle is positive for both
		// kinds of bow, so the angle below is measured from the middle.
		const double out = arc->bow * (d.x * middle.up.x + d.y * middle.up.y + d.z * middle.up.z);
		// Maps the angles from minus to plus half the arc onto the shares 0 to 1.
		return clamped ((std::atan2 (across, out) / arc->halfAngle + 1.0) / 2.0);
	}
	if (std::abs (arcAngle) > ShapeTolerance && std::isfinite (arcAngle)) {
		const ArcGeometry arc = ArcThrough (beam.begC, beam.endC, arcAngle);
		const double start = std::atan2 (beam.begC.y - arc.center.y, beam.begC.x - arc.center.x);
		double turned = std::atan2 (point.y - arc.center.y, point.x - arc.center.x) - start;
		// Into the arc's own direction, the far side of it split at its middle.
		turned = std::remainder (turned - arcAngle / 2.0, 2.0 * std::numbers::pi) + arcAngle / 2.0;
		// Both angles carry the arc's sign, so the share is positive on clockwise arcs too.
		return clamped (turned / arcAngle);
	}
	const double run = std::hypot (beam.endC.x - beam.begC.x, beam.endC.y - beam.begC.y);
	if (!(run > ShapeTolerance))
		return 0.0;
	// Projects the point on the reference line in plan; its height plays no part here.
	return clamped (((point.x - beam.begC.x) * (beam.endC.x - beam.begC.x) + (point.y - beam.begC.y) * (beam.endC.y - beam.begC.y)) / (run * run));
}

// The true length of the axis: the arc's own for a bowed beam, otherwise the plan length divided
// by the cosine of the slope.
double BeamAxisLength (const API_BeamType& beam)
{
	if (const std::optional<BeamVerticalArc> arc = BeamVerticalArcOf (beam))
		return arc->Length ();
	return BeamPlanLength (beam) / BeamSlopeOf (beam).cosine;
}

void RegisterExternalBounds (ExternalBoundsFunction bounds)
{
	RegisteredExternalBounds () = bounds;
}

std::optional<API_Box3D> ExternalBoundsOf (const ProjectState& project, const API_Guid& guid)
{
	const ExternalBoundsFunction bounds = RegisteredExternalBounds ();
	return bounds != nullptr ? bounds (project, guid) : std::nullopt;
}

void RegisterGrossBodyBounds (GrossBodyBoundsFunction bounds)
{
	RegisteredGrossBodyBounds () = bounds;
}

std::optional<API_Box3D> GrossBodyBoundsOf (const ProjectState& project, const ElementData& element)
{
	const GrossBodyBoundsFunction bounds = RegisteredGrossBodyBounds ();
	// Without a registered function no body bounds are known, and the caller must manage without
	// them.
	return bounds != nullptr ? bounds (project, element) : std::nullopt;
}

// The plan shape as cut at an elevation. It differs from PlanShapeOf only for columns, whose
// section can change from segment to segment and, when they lean, shift with height.
std::optional<ElementShape> PlanShapeAt (const ProjectState& project, const ElementData& element, double elevation)
{
	std::optional<ElementShape> whole = PlanShapeOf (project, element);
	// An elevation outside the column gives the whole shape, not an empty one.
	if (element.element.header.type.typeID != API_ColumnID || !whole.has_value () || elevation < whole->bottom || elevation > whole->top)
		return whole;
	// The memo is sure to have segments here, because the whole shape could not have been made
	// without them.
	const size_t count = element.memo.columnSegments->size ();
	const double piece = (whole->top - whole->bottom) / static_cast<double> (count);
	// At the very top the division gives count itself, so it is held to the last segment: 3 / 1.5
	// is 2 and becomes 1. A column of no height uses segment 0.
	const size_t segment = piece > 0.0 ? std::min (count - 1, static_cast<size_t> ((elevation - whole->bottom) / piece)) : 0;
	std::optional<ElementShape> shape = ColumnShape (project, element, StoryLevelOf (project, element.element.header.floorInd), segment);
	if (!shape.has_value () || !ColumnLeans (element.element.column))
		return shape;
	// A slanted column's section (every skin of a profiled one) is cut level at the elevation.
	std::vector<ShapeContour> sections;
	if (const std::optional<ProfiledSection> profile = ColumnProfileOf (project, element, segment); profile.has_value ())
		for (const SectionSkin& skin : profile->skins)
			sections.insert (sections.end (), skin.contours.begin (), skin.contours.end ());
	else
		sections.push_back (*ColumnSectionOf (element, segment));
	const ColumnFrame frame = ColumnFrameOf (project, element);
	// Replaces the hull over the column's height by the section at this elevation alone; pens and
	// fill stay.
	shape->contours.clear ();
	for (const ShapeContour& section : sections) {
		ShapeContour cut;
		// A level cut through a tilted section stretches its arcs out of round, so they are cut
		// into chords first and the result has straight edges.
		for (const API_Coord& corner : ShapeChordCorners (section))
			cut.corners.push_back (frame.At (corner, elevation));
		cut.arcAngles.assign (cut.corners.size (), 0.0);
		shape->contours.push_back (std::move (cut));
	}
	return shape;
}

// The shape of an element over its full height, with the first segment's section for columns and
// beams. Types other than these four have none.
std::optional<ElementShape> PlanShapeOf (const ProjectState& project, const ElementData& element)
{
	const double storyLevel = StoryLevelOf (project, element.element.header.floorInd);
	switch (element.element.header.type.typeID) {
		case API_WallID:	return WallShape (project, element, storyLevel);
		case API_ColumnID:	return ColumnShape (project, element, storyLevel);
		case API_BeamID:	return BeamShape (project, element, storyLevel);
		case API_SlabID:	return SlabShape (project, element, storyLevel);
		default:			return std::nullopt;
	}
}

// The shape of one segment of a column or beam, with the elevations and plan of that segment's
// stretch. A segment index past the memo's list gives nothing.
std::optional<ElementShape> SegmentShapeOf (const ProjectState& project, const ElementData& owner, size_t segment)
{
	const double storyLevel = StoryLevelOf (project, owner.element.header.floorInd);
	switch (owner.element.header.type.typeID) {
		case API_ColumnID: {
			const API_ColumnType& column = owner.element.column;
			if (!owner.memo.columnSegments.has_value () || owner.memo.columnSegments->size () <= segment)
				return std::nullopt;
			const double piece = column.height / static_cast<double> (owner.memo.columnSegments->size ());
			const double bottom = storyLevel + column.bottomOffset + piece * static_cast<double> (segment);
			std::optional<ElementShape> shape = ColumnShape (project, owner, storyLevel, segment, std::pair { bottom, bottom + piece });
			if (shape.has_value ()) {
				// ColumnShape sets the whole column's height, so the segment's own elevations are
				// put in afterwards.
				shape->bottom = bottom;
				shape->top = bottom + piece;
			}
			return shape;
		}
		case API_BeamID: {
			if (!owner.memo.beamSegments.has_value () || owner.memo.beamSegments->size () <= segment)
				return std::nullopt;
			const double count = static_cast<double> (owner.memo.beamSegments->size ());
			// The segments divide the reference line into equal shares: segment 1 of 4 runs from
			// 0.25 to 0.5.
			return BeamShape (project, owner, storyLevel, segment, static_cast<double> (segment) / count, static_cast<double> (segment + 1) / count);
		}
		default:
			return std::nullopt;
	}
}

}
