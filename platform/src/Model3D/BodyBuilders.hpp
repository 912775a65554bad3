// What the body generator's files share: skins of composite structures, contours divided into
// chords with a surface type per chord, wall bodies and the mitres of wall corners.
// Internal to acplatform.
#pragma once

#include "Drawing/ElementShapes.hpp"
#include "Model3D/ModelBodies.hpp"

#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace acstub::model {

// The part of an element's thickness one body takes, as fractions from one side (0) to the other
// (1), and the body's building material.
struct SkinSpan {
	double             from;
	double             to;
	API_AttributeIndex buildingMaterial;
};

// A basic or profile structure is one span of its own material; a composite one span per skin of
// non-zero thickness, its skins scaled to the element's own thickness. A composite that cannot be
// found or has no skins falls back to one span of the element's own material.
std::vector<SkinSpan> SkinSpansOf (const ProjectState& project, API_ModelElemStructureType structure, API_AttributeIndex composite,
								   API_AttributeIndex ownMaterial);

// Skins are laid one after the other across the thickness, each facing the one before with its
// faces of type towardPrevious and the one after with those of towardNext: those faces lie inside
// the element and are marked so.
void MarkFacesBetweenSkins (std::vector<ModelBody>& skins, API_SurfaceTypeID towardPrevious, API_SurfaceTypeID towardNext);

// Corners of a contour with its arcs divided into chords, each chord typed as the edge it comes from
// (edgeTypes[i] for edge i; fallback past its end). Corners repeating the previous one are dropped.
struct ChordedContour {
	std::vector<API_Coord>         corners;
	std::vector<API_SurfaceTypeID> types;
};
ChordedContour ChordContour (const ShapeContour& contour, const std::vector<API_SurfaceTypeID>& edgeTypes, API_SurfaceTypeID fallback);

// The footprints of straight walls whose reference lines meet end to end with exactly one other
// given wall at an angle, mitred so that both share one vertical face at that corner. Walls not in
// the result keep their plan footprint.
std::unordered_map<API_Guid, ShapeContour> MitredWallFootprints (const ProjectState& project, const std::vector<const ElementData*>& walls);

// The walls that decide the given walls' mitres: those walls, the walls meeting their ends, and the
// walls meeting those.
std::vector<const ElementData*> WallsMeeting (const ProjectState& project, const std::vector<const ElementData*>& asked);

// What the model check last found an element's body built from, as one number: its own record
// and those of the windows, doors, skylights and Opening elements that cut it, of the host it
// stands in, and for a wall of the walls deciding its mitres. A skylight changes its roof's body,
// a wall its window's, a neighbour a wall's, without their own stamps moving. Indexed look-ups only.
UInt64 BodyInputsStamp (const ProjectState& project, const ElementData& data);

// The bodies of one segment of a profiled column or beam (a shape with skins), one per skin: a
// column's skins up its height, a beam's along its sweep line.
std::vector<ModelBody> ProfiledSegmentBodies (const ElementShape& shape, bool beam, Int32& nextPolygonId);

// The ZZYZX length of a library part instance's placement, else of its library part's defaults; 0
// without one.
double PlacedHeight (const ProjectState& project, const ElementData& data, Int32 libInd);
// The plan size of a library part instance's box: its ratios, times its part's sizes unless fixed.
API_Coord PlacedSize (const ProjectState& project, const API_ObjectType& object);
// Whether an instance of that size and height has a box at all (a 2D symbol has none).
bool HasPlacedVolume (const API_Coord& size, double height);

// The bodies of morphs (from their memo body) and meshes (from their surface); none for other types.
std::vector<ModelBody> FreeFormBodies (const ProjectState& project, const ElementData& data, Int32& nextPolygonId);

// The bodies of curtain wall frames, panels, junctions and accessories, one each; none for the
// curtain wall and its segments. A junction or accessory without a size of its own or of its
// library part takes the default size: a junction a cube of DefaultCWJunctionSize, an accessory
// DefaultCWAccessoryWidth across its frame and DefaultCWAccessoryDepth out from its outer face.
constexpr double DefaultCWJunctionSize = 0.1;
constexpr double DefaultCWAccessoryWidth = 0.05;
constexpr double DefaultCWAccessoryDepth = 0.02;
std::vector<ModelBody> CurtainWallPartBodies (const ProjectState& project, const ElementData& data, Int32& nextPolygonId);
// A junction whose two frames are gone or do not meet, or an accessory whose frame is gone, sits
// nowhere and so has no body.
bool CurtainWallPartPlacesNothing (const ProjectState& project, const ElementData& data);

// The bodies of a shell, one per skin, from its profiles and sweep; none where its shape makes none.
std::vector<ModelBody> ShellBodies (const ProjectState& project, const ElementData& data, Int32& nextPolygonId);
// The point of the bodies' upper side over a plan point, or, where they do not reach over it, the
// point of that side nearest it in plan (the highest of those as near); none for no bodies.
std::optional<API_Coord3D> TopOfBodiesNear (const std::vector<ModelBody>& bodies, const API_Coord& point);
// Where an Opening placed from above on a roof or shell is anchored: the top of its whole bodies
// over the point (or nearest it); none for another type or one without a body.
std::optional<API_Coord3D> TopOfRoofOrShellNear (const ProjectState& project, const ElementData& host, const API_Coord& point);

// The bodies of a stair's risers, treads and structure, or of a railing's posts, panels, toprails
// and handrails, each with the memo part list and the place in it of the part it belongs to.
struct PartBody {
	const char* list;
	size_t      index;
	ModelBody   body;
};
std::vector<PartBody> StairRailingPartBodies (const ProjectState& project, const ElementData& data, Int32& nextPolygonId);

// A stair's or railing's bodies but those of its parts that are elements of the project; a part
// element's own body, from its owner.
std::vector<ModelBody> StairRailingBodies (const ProjectState& project, const ElementData& data, Int32& nextPolygonId);

// The bodies of a skylight: the part of its roof's plate over its hole, one per roof plane it
// reaches into, or of its shell's skins within it; none for one of no size or in no roof or shell.
std::vector<ModelBody> SkylightBodies (const ProjectState& project, const ElementData& data, Int32& nextPolygonId);
// A roof's bodies as its skylights and Opening elements leave it, or whole (its gross bodies);
// none for another type.
std::vector<ModelBody> RoofBodiesOf (const ProjectState& project, const ElementData& roof, bool cut, Int32& nextPolygonId);
// A plan polygon in convex counter-clockwise pieces: itself when it is convex, else its triangles
// merged wherever two that share an edge make a convex piece (fewer pieces, fewer seams to cut).
std::vector<std::vector<API_Coord>> ConvexPiecesOf (const std::vector<API_Coord>& polygon);
// The plan holes of the element's Opening elements extruded plumb (a circle in chords), each in
// convex counter-clockwise pieces, which cut roofs plane by plane (and shells, a convex one).
struct PlumbOpeningHole {
	const ElementData*                  opening;
	std::vector<std::vector<API_Coord>> pieces;
};
std::vector<PlumbOpeningHole> PlumbOpeningHolesOf (const ProjectState& project, const ElementData& data);
// The holes of those that reach over all the elevations the whole bodies span, their Opening
// elements noted in cutExactly when given; the others leave a recess, cut along their extrusion.
std::vector<std::vector<API_Coord>> HolesThrough (const std::vector<PlumbOpeningHole>& holes, const std::vector<ModelBody>& whole,
												  std::unordered_set<API_Guid>* cutExactly);
// The plumb holes through a roof, from its bodies as its skylights leave it.
std::vector<std::vector<API_Coord>> RoofOpeningHolesOf (const ProjectState& project, const ElementData& roof, std::unordered_set<API_Guid>* cutExactly);
// A closed body less the plumb prism over a convex counter-clockwise plan polygon, or with inside
// the part of it within the prism: its faces cut where the prism's sides meet them, the prism's
// sides (of holeType) closing the cut. Polygon ids continue from nextPolygonId.
ModelBody CutByPlumbPrism (const ModelBody& body, const std::vector<API_Coord>& convex, bool inside, API_SurfaceTypeID holeType, Int32& nextPolygonId);
// The plan rectangles (counter-clockwise) of the skylights of a roof or shell, wherever they lie:
// their host is cut where they meet it.
std::vector<std::vector<API_Coord>> SkylightRectanglesOf (const ProjectState& project, const ElementData& host);
// A skylight's hole rectangle in plan, from its host's box; none for one of no size or in no roof
// or shell.
std::optional<std::vector<API_Coord>> SkylightHoleRectangle (const ProjectState& project, const ElementData& skylight);
// The plan hole a skylight cuts into its host: its rectangle within the roof's outline (less the
// roof's holes) or the plan box of the shell, the outline first, then its holes; none where it
// misses its host.
std::vector<std::vector<API_Coord>> SkylightHoleContours (const ProjectState& project, const ElementData& skylight);
// A shell's bodies with the holes of its skylights cut plumb through them, and where cutExactly is
// given those of its Opening elements of a convex shape extruded plumb through all of it (noted
// there).
std::vector<ModelBody> CutShellBodies (const ProjectState& project, const ElementData& shell, std::unordered_set<API_Guid>* cutExactly,
									   Int32& nextPolygonId);

// The closed body through rings of one size, each planar and convex, one after the other along a
// path: a face at each end (BeginEnd, EndEnd) and the faces between neighbouring rings
// (quadrilaterals where they are planar, else two triangles), those from ring edge i (point i to
// the next) of type edgeTypes[i], else Side. Empty for fewer than two rings.
ModelBody LoftBody (const std::vector<std::vector<Vec3>>& rings, API_AttributeIndex material, Int32& nextPolygonId,
					const std::vector<API_SurfaceTypeID>& edgeTypes = {});

// A column's segment that leans, between two elevations: its section square to its axis, cut level
// at both.
ModelBody LeaningColumnBody (const ProjectState& project, const ElementData& column, size_t segment, double bottom, double top,
							 Int32& nextPolygonId);
// A leaning column's profiled segment: each skin's section square to its axis, cut level at both
// elevations, one body per skin.
std::vector<ModelBody> LeaningProfiledColumnBodies (const ProjectState& project, const ElementData& column, size_t segment, double bottom, double top,
													 Int32& nextPolygonId);
// A beam's segment swept along its axis, for a round section or a sloping beam: its section square
// to the axis (a round one divided into chords as a round column's), rising at the beam's slope
// along its reference line (along the arc of a curved beam). Empty where the section or the
// reference line has no size. Its holes are cut out of it afterwards, as solids.
ModelBody SweptBeamBody (const ProjectState& project, const ElementData& beam, size_t segment, Int32& nextPolygonId);
// A beam's axis at a distance along it from its start (along its arc, up its slope): the point of
// its reference line at its reference level there, the axis's direction, up square to it and
// across to its right, all unit. Empty for a beam without a reference line.
struct BeamAxisFrame {
	Vec3 point;
	Vec3 along;
	Vec3 up;
	Vec3 right;
};
std::optional<BeamAxisFrame> BeamAxisAt (const ProjectState& project, const ElementData& beam, double distance);
// Where a beam's hole goes through it: its profile's centre, the profile's x along the beam's axis
// and y up square to it, and the direction (across the beam, along the radius of a curved one)
// between two distances along which it reaches through the beam. Its centre lies at its distance
// along the axis, down from the top of the section it lies in. Empty for a hole of no size or off
// the beam.
struct BeamHolePlacement {
	Vec3   origin;
	Vec3   along;
	Vec3   up;
	Vec3   across;
	double from;
	double to;
};
std::optional<BeamHolePlacement> BeamHolePlacementOf (const ProjectState& project, const ElementData& beam, const API_Beam_Hole& hole);
// Whether a beam's bodies are swept: a round section or a slope.
bool BeamIsSwept (const ElementData& beam, size_t segment);

// MEP elements, by guid: whether the 3D model holds bodies for one (routes, components, flexible
// segments: a route holds those of its parts), and its bodies; with ownPiece, a part of a route
// (a segment, node, rigid segment, elbow or transition) answers its own piece of the route.
bool MEPHoldsBodies (const ProjectState& project, const API_Guid& guid);
std::vector<ModelBody> MEPBodies (const ProjectState& project, const API_Guid& guid, bool ownPiece, Int32& nextPolygonId);
// How an MEP element is shown: none for a guid of no MEP element; symbolic for a route (or a part
// of one) the floor plan shows by its symbol; the MEP system of its route (0: none), whose fill,
// pens and surface it takes, and where its route asks the plan to cut it.
struct MEPDisplay {
	bool               symbolic = false;
	bool               atUpperDisplayLimit = false;	// cut at the top of the plan's range, not at its cut plane
	API_AttributeIndex mepSystem;
};
std::optional<MEPDisplay> MEPDisplayOf (const ProjectState& project, const API_Guid& guid);

// A wall's reference line as its bodies are laid along it: a straight line, or the arc of a curved
// wall, measured from its start (along the arc for a curved wall, as its openings are placed). A
// side of the wall is named by its point at the start: the line through it parallel to the
// reference line, or the arc about the same centre, which the bodies follow chord by chord (the
// arc divided as its plan contour is divided), so that each side face between chord points stays
// planar.
class WallAxis {
public:
	// Empty for a wall without a reference line to lay bodies along (polygonal, or of no length).
	static std::optional<WallAxis> Of (const API_WallType& wall);

	bool Curved () const { return curved; }
	double Length () const { return length; }
	// The distance along the reference line that a plan point stands at.
	double Along (const API_Coord& point) const;
	// The point of the side starting at sideStart at a distance along the reference line: on the
	// side's chords for a curved wall.
	API_Coord OnSide (const API_Coord& sideStart, double along) const;
	// The direction of the reference line at a distance along it.
	API_Coord TangentAt (double along) const;
	// The distances along of the chord points inside a curved wall, ascending; none for a straight one.
	const std::vector<double>& ChordBreaks () const { return chordBreaks; }
	// The plan outline of the stretch of the body between two distances along it, from one side to
	// the other: its two ends and the chord points between them on each side.
	std::vector<API_Coord> Stretch (const API_Coord& nearStart, const API_Coord& farStart, double from, double to) const;

private:
	double AngleAt (double along) const { return startAngle + sign * along / radius; }

	API_Coord           begC {};
	API_Coord           direction {};	// of a straight wall
	bool                curved = false;
	API_Coord           center {};
	double              radius = 0.0;	// of the reference arc
	double              startAngle = 0.0;
	double              sign = 1.0;		// 1 counter-clockwise
	double              length = 0.0;
	double              chordAngle = 0.0;	// the angle each chord spans
	std::vector<double> chordBreaks;
};

// A convex solid that cuts bodies: inside every plane (normals[i] . p <= offsets[i]), bounded by
// faces[i] in plane i, each wound counter-clockwise seen from outside.
struct CuttingSolid {
	std::vector<Vec3>              normals;
	std::vector<double>            offsets;
	std::vector<std::vector<Vec3>> faces;
};
// The prism of a convex profile (x along xAxis, y along yAxis from origin) between two distances
// along direction (the axes and direction unit); empty for a profile of fewer than 3 corners.
CuttingSolid CuttingPrismOf (const std::vector<API_Coord>& profile, const Vec3& origin, const Vec3& xAxis, const Vec3& yAxis, const Vec3& direction,
							 double from, double to);
// The prisms of the holes a beam of count segments is cut by as solids: every hole but those a
// straight, level beam's rectangular segment is built pierced by.
std::vector<CuttingSolid> BeamHoleSolids (const ProjectState& project, const ElementData& data, size_t count);
// A closed body less the solid: its faces keep what lies outside it, and the solid's faces inside
// the body close the cut, of the given surface type; none when the solid takes nothing of it.
// Polygon ids of new faces continue from nextPolygonId. An empty body comes back when nothing is left.
std::optional<ModelBody> SubtractSolid (const ModelBody& body, const CuttingSolid& solid, API_SurfaceTypeID cutType, Int32& nextPolygonId);

// The Opening elements that cut an element: those placed in it, then the others listing it among
// the elements they cut.
std::vector<const ElementData*> OpeningElementsCutting (const ProjectState& project, const ElementData& element);
// The convex solids an Opening element cuts: its profile (a circle as finely as arcs, its polygon,
// or its rectangle) along its extrusion over its limits, an infinite one reaching past the bodies
// given; a profile that is not convex in convex pieces.
std::vector<CuttingSolid> OpeningElementSolids (const ElementData& opening, const std::vector<ModelBody>& bodies);

// The solid links that change the asked elements' bodies, by target in the order they were made,
// with their operators' bodies as the operators' own data build them.
struct SolidLinkCuts {
	std::unordered_map<API_Guid, std::vector<const SolidLinkData*>> linksOf;
	std::shared_ptr<const Model3DData>                               operators;
};
SolidLinkCuts SolidLinkCutsOf (const ProjectState& project, const GS::Array<API_Guid>& targets, bool cutByOpenings);
// The target's bodies as its links leave them; true when they changed. Polygon ids of new faces
// continue from nextPolygonId.
bool ApplySolidLinks (const SolidLinkCuts& cuts, const API_Guid& target, std::vector<ModelBody>& bodies, Int32& nextPolygonId);

// The bodies of a wall, one per skin, cut by the given boxes; footprint, when given, replaces its
// plan footprint.
std::vector<ModelBody> WallBodies (const ProjectState& project, const ElementData& wall, const ShapeContour* footprint,
								   const std::vector<WallCut>& cuts, Int32& nextPolygonId);

}
