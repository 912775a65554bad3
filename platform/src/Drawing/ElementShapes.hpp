// The plan shape of walls, columns, beams and slabs, as their floor-plan drawing needs it, and the
// contours of memo polygons.
// Footprint contours, vertical extent, pens and attributes. Internal to acplatform.
#pragma once

#include "Core/ProjectState.hpp"

#include <optional>
#include <unordered_map>
#include <vector>

namespace acstub::model {

// A closed contour given by its corners; edge i runs from corner i to the next one (the last to
// the first) and is an arc of arcAngles[i] radians (counter-clockwise positive) unless that is 0.
struct ShapeContour {
	std::vector<API_Coord> corners;
	std::vector<double>    arcAngles;
};

// One skin of a profiled cross-section: its outline and holes, and its building material.
struct SectionSkin {
	std::vector<ShapeContour> contours;
	API_AttributeIndex        buildingMaterial;
	bool                      core = true;
};

// The cross-section a profile attribute gives a column or beam segment, stretched to the
// segment's nominal sizes where the profile has stretch zones: every skin moved so that the
// section's bounds run from 0 to width along x and from 0 to height along y.
struct ProfiledSection {
	double                   width = 0.0;
	double                   height = 0.0;
	std::vector<SectionSkin> skins;
};
// Empty for a segment of another structure, and for a profile that cannot be found or whose image
// holds no skin polygon: the segment then keeps its nominal rectangle.
std::optional<ProfiledSection> ProfiledSectionOf (const ProjectState& project, const API_AssemblySegmentData& segment);
// A beam's profile turned about its axis (the point given, across to the left and up) by its
// profile angle, counter-clockwise seen from the beam's end back along it (across turns up); its
// width and height become the turned skins' extents. False, and nothing turned, for no angle.
bool TurnBeamProfile (ProfiledSection& profile, const API_Coord& axis, double angle);
// Whether a beam's profile angle turns its section at all.
bool BeamProfileTurns (double angle);
// A beam segment's rectangular or round section in the frame of its reference line: x across to
// the left (flipped and offset as the plan is), y up from the reference level; turned as a profile
// is about the reference line at its offset. A round one is a circle of four arcs from its right,
// whose centre alone turns. Empty for a segment the memo does not hold.
std::optional<ShapeContour> BeamNominalSectionOf (const ElementData& beam, size_t segment);

// A point of a beam's axis at a share of its length (along its arc in plan or in elevation), the
// reference line lifted to level at its start, with the unit vectors of its section's frame there:
// along the axis, up square to it in the vertical plane, and level to the left of it.
struct BeamAxisPoint {
	API_Coord3D point;
	API_Coord3D along;
	API_Coord3D up;
	API_Coord3D left;
};

// The stretch of a beam's reference line a body is swept along (an arc when arcAngle is not 0).
// A slanted beam's line rises along it: by rise per metre on the plan, its section square to its
// axis (whose slope has the cosine given), from startRise above the reference level at its start.
struct SweepLine {
	API_Coord beg {};
	API_Coord end {};
	double    arcAngle = 0.0;
	double    referenceLevel = 0.0;
	double    startRise = 0.0;
	double    rise = 0.0;
	double    cosine = 1.0;
	// Bowed in elevation, the axis's points along its arc in place of the line: the section's x
	// along left, its y above the reference level along up.
	std::vector<BeamAxisPoint> bow;
};

struct ElementShape {
	std::vector<ShapeContour> contours;		// the outline first, then the holes
	// A profiled column's or beam's skins: a column's placed in plan as the contours are (which
	// then hold every skin's contours), a beam's across its line (x the distance to the left of
	// sweep's reference line, y the absolute elevation), swept along sweep.
	std::vector<SectionSkin>  skins;
	SweepLine                 sweep;
	double                    bottom;		// absolute elevations
	double                    top;
	short                     contourPen;
	API_AttributeIndex        contourLineType;
	short                     fillPen;
	short                     fillBackgroundPen;
	API_AttributeIndex        fill;
};

// Empty for types without a plan shape here, and for elements whose geometry gives none (a column
// without segments, a slab without a polygon).
std::optional<ElementShape> PlanShapeOf (const ProjectState& project, const ElementData& element);
// The plan shape of one segment of a column or beam: the segment's own section, over its even
// share of the column's height or of the beam's reference line (along the arc of a curved beam).
// Empty for other types and for a segment the memo does not hold.
std::optional<ElementShape> SegmentShapeOf (const ProjectState& project, const ElementData& owner, size_t segment);

// The frame a column's sections lie in, from its origin at its base: the x and y of its section
// (turned by its axis rotation) and its axis, all unit. A slanted column's axis leans from the plumb
// line by its slant angle toward its slant direction, its sections square to the axis; its ends and
// the joints of its segments are cut level, so its height stays its vertical extent.
struct ColumnFrame {
	API_Coord3D origin;
	API_Coord3D xAxis;
	API_Coord3D yAxis;
	API_Coord3D axis;

	// Where the line along the axis through the point (x, y) of the section meets the level plane at z.
	API_Coord At (const API_Coord& section, double z) const;
};
// Whether a column leans: slanted, at an angle that leans it at all.
bool ColumnLeans (const API_ColumnType& column);
ColumnFrame ColumnFrameOf (const ProjectState& project, const ElementData& column);
// The section of one segment of a column in its frame's x and y: a rectangle, or a circle of four
// arcs. Empty for a segment the memo does not hold.
std::optional<ShapeContour> ColumnSectionOf (const ElementData& column, size_t segment);
// The skins of a profiled column segment in its frame's x and y, placed by the core anchor as the
// nominal section is. Empty for a segment of another structure or one the memo does not hold.
std::optional<ProfiledSection> ColumnProfileOf (const ProjectState& project, const ElementData& column, size_t segment);
// The rise of a beam's axis per metre along its reference line on the plan, and the cosine of its
// slope (1 for a beam that is not slanted).
struct BeamSlope {
	double rise;
	double cosine;
};
BeamSlope BeamSlopeOf (const API_BeamType& beam);

// A vertically curved beam's axis in the vertical plane through its reference line: the arc from
// its start to its end (up its slope, if slanted) that bows away from the chord between them by its
// curve height, upwards for a positive one. None for a beam of another shape, of no curve height or
// no length.
struct BeamVerticalArc {
	double chord;		// from end to end, in 3D
	double radius;
	double halfAngle;	// half the angle the arc turns through
	double bow;			// 1 bowing up, -1 down

	double Length () const { return 2.0 * radius * halfAngle; }
	// The chords the stretch between two shares of its length is divided into, as arcs are (3
	// degrees at most), and an even number of them, so that the crown of a whole arc is a point.
	int StepsBetween (double from, double to) const;
};
std::optional<BeamVerticalArc> BeamVerticalArcOf (const API_BeamType& beam);

// A point of a beam's axis at a share of its length (along its arc in plan or in elevation), the
// reference line lifted to level at its start, with the unit vectors of its section's frame there:
// along the axis, up square to it in the vertical plane, and level to the left of it (BeamAxisPoint).
BeamAxisPoint BeamAxisAt (const API_BeamType& beam, double level, double share);
// The share of the beam's length at which the section through a point lies (the point projected
// on the axis); within 0 and 1.
double BeamAxisShareAt (const API_BeamType& beam, double level, const API_Coord3D& point);
// The length of a beam's axis: along its arc in plan or in elevation, and up its slope.
double BeamAxisLength (const API_BeamType& beam);

// What an element shows where the level plane at an elevation goes through it: a column the
// section of the segment there (the segments share its height evenly), as that plane cuts it; other
// elements, and a column the plane misses, their plan shape.
std::optional<ElementShape> PlanShapeAt (const ProjectState& project, const ElementData& element, double elevation);

// Contours of memo polygon parts (coordinates and contour ends from index 1, arcs), read only as far
// as the coordinates go: a contour end past them is cut to them, one that does not advance ends
// the reading. Contours of fewer than 3 corners are left out.
std::vector<ShapeContour> ContoursOfMemo (const ElementMemoData& memo);

// The body of a straight wall between two distances along its reference line from its start, as
// thick as the wall at its start; empty for a curved wall.
std::optional<ShapeContour> WallBodyBetween (const API_WallType& wall, double from, double to);

// The box a window or door cuts out of its wall: a stretch along the reference line from its start
// (along the arc for a curved wall, between the radii at its ends) between two absolute elevations,
// through the wall's whole thickness, kept within the wall's height. Polygonal walls are not cut:
// they have no reference line.
struct WallCut {
	API_ElemTypeID type;
	double         from;
	double         to;
	double         bottom;
	double         top;
};
std::vector<WallCut> WallCutsOf (const ProjectState& project, const ElementData& wall, const std::vector<const ElementData*>& openings);
// The box an Opening element placed in a straight wall cuts out of it: a rectangle whose width runs
// along the wall and whose extrusion goes square through it, far enough to pass the wall; none
// for other shapes and directions (those are taken off the wall's quantities by their area).
std::optional<WallCut> OpeningElementWallCut (const ProjectState& project, const ElementData& wall, const ElementData& opening);
// The plan hole an Opening element placed in a slab cuts through it: its shape about its anchor,
// when it is extruded plumb; none otherwise.
std::optional<ShapeContour> OpeningElementPlanHole (const ElementData& opening);
// Whether an Opening element's extrusion reaches over all the elevations from low to high (an
// infinite one always): a plumb one that does goes through its element, one that does not leaves
// a recess in it.
bool OpeningSpansElevations (const ElementData& opening, double low, double high);
// The windows and doors of each wall of the project, in project order.
std::unordered_map<API_Guid, std::vector<const ElementData*>> WallOpeningsOf (const ProjectState& project);

// The wall's plan cut at an elevation: its footprint less the stretches of the openings that
// elevation passes through, one contour per piece; nothing when no opening is there.
std::vector<ShapeContour> WallPlanAt (const ProjectState& project, const ElementData& wall, const ElementShape& shape, double elevation);

// The centre and radius of the arc of angle from a to b.
struct ArcGeometry {
	API_Coord center;
	double    radius;
};
ArcGeometry ArcThrough (const API_Coord& a, const API_Coord& b, double angle);

// The point of a wall's reference line at a distance along it from its start (along the arc for a
// curved wall).
API_Coord WallReferencePointAt (const API_WallType& wall, double along);

// One polygon of an element's cut by a horizontal plane, in plan coordinates: its outline, then
// its holes, each contour's corners once; the building material of the body it cuts.
struct PlanCutPolygon {
	std::vector<std::vector<API_Coord>> contours;
	API_AttributeIndex                  buildingMaterial;
};

// The cut of an element's 3D bodies by the horizontal plane at an absolute elevation, body by
// body. The 3D model builds its bodies on the shapes above, so it registers the cut here during
// static initialization; without it (and for an element without bodies) the cut is empty.
using BodyPlanCutFunction = std::vector<PlanCutPolygon> (*) (const ProjectState& project, const ElementData& element, double elevation);
void RegisterBodyPlanCut (BodyPlanCutFunction cut);
std::vector<PlanCutPolygon> BodyPlanCutOf (const ProjectState& project, const ElementData& element, double elevation);

// Where the floor plan of a story cuts an element: at the view's cut plane, or, for an element
// that asks to be cut at the upper display limit (an MEP route), at the top of the plan's range,
// the level of the story above (none on the top story, which is then cut at the cut plane).
struct PlanCutPlanes {
	double                cutPlane;
	std::optional<double> upperDisplayLimit;
};

// A wall's plan cut at an elevation where Opening elements pass through it there: its pieces
// (WallPlanAt's, or its footprint) less where the Opening elements' solids cross that elevation,
// each piece an outline and its holes, arcs as chords. No value where no Opening element cuts
// the wall at that elevation; the 3D model registers it as it does the cut above.
using WallPlanCutFunction = std::optional<std::vector<std::vector<ShapeContour>>> (*) (const ProjectState& project, const ElementData& wall, double elevation);
void RegisterWallPlanCut (WallPlanCutFunction cut);
std::optional<std::vector<std::vector<ShapeContour>>> WallPlanCutByOpeningElements (const ProjectState& project, const ElementData& wall, double elevation);

// The plan cut of an element held apart from element records (an MEP element), by guid, with the
// MEP system whose fill and pens draw it (0: none). No value for a guid of no such element; no
// polygons where the plane misses its bodies or the element is shown by its symbol.
struct ExternalPlanCut {
	std::vector<PlanCutPolygon> polygons;
	API_AttributeIndex          mepSystem;
};
using ExternalPlanCutFunction = std::optional<ExternalPlanCut> (*) (const ProjectState& project, const API_Guid& guid, const PlanCutPlanes& planes);
void RegisterExternalPlanCut (ExternalPlanCutFunction cut);
std::optional<ExternalPlanCut> ExternalPlanCutOf (const ProjectState& project, const API_Guid& guid, const PlanCutPlanes& planes);
// The 3D box of such an element, by guid, as the 3D model bounds it; none for a guid of no such
// element or one without bodies.
using ExternalBoundsFunction = std::optional<API_Box3D> (*) (const ProjectState& project, const API_Guid& guid);
void RegisterExternalBounds (ExternalBoundsFunction bounds);
std::optional<API_Box3D> ExternalBoundsOf (const ProjectState& project, const API_Guid& guid);
// The box of an element from its plan geometry and levels (ElementBounds.cpp): what
// ACAPI_Element_CalcBounds gives an element without 3D bodies, and what placements on a host start
// from; a roof's heights are its bodies'. Its plan box alone, a roof's flat at its story's level, is
// what the skylights of a roof (and so its bodies) are placed from.
std::optional<API_Box3D> ElementBoundsOf (const ProjectState& project, const ElementData& data);
std::optional<API_Box3D> ElementPlanBoundsOf (const ProjectState& project, const ElementData& data);
// The box of an element's 3D bodies as the 3D model builds them uncut (what rises and falls
// above its plan, as a roof's planes do); none without bodies. The 3D model registers it.
using GrossBodyBoundsFunction = std::optional<API_Box3D> (*) (const ProjectState& project, const ElementData& element);
void RegisterGrossBodyBounds (GrossBodyBoundsFunction bounds);
std::optional<API_Box3D> GrossBodyBoundsOf (const ProjectState& project, const ElementData& element);

}
