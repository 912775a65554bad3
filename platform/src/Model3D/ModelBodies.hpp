// The 3D model the stand-in generates from element records: per element its bodies, per body its
// vertices and planar faces with polygon ids and surface types. Internal to acplatform.
#pragma once

#include "ACAPI/APIModel3D.hpp"
#include "Core/ProjectState.hpp"
#include "Drawing/ElementShapes.hpp"

#include <unordered_map>
#include <vector>

namespace acstub::model {

struct Vec3 {
	double x;
	double y;
	double z;
};

// A planar face: vertex indices of its outline (counter-clockwise seen from outside the body)
// followed by those of each hole; holeStarts are the positions in vertices where the holes begin.
struct BodyFace {
	std::vector<UInt32> vertices;
	std::vector<UInt32> holeStarts;
	Vec3                normal;			// unit, pointing out of the body
	Int32               polygonId;		// unique within the element, from 1
	API_SurfaceTypeID   surfaceType;
	std::vector<Int32>  edges;			// numbers of the body's edges, 0 ending a contour; may be empty
	bool                betweenSkins = false;	// lies against the next skin of a composite: inside the element
};

struct ModelBody {
	std::vector<Vec3>     vertices;
	std::vector<BodyFace> faces;
	API_AttributeIndex    buildingMaterial;
	std::vector<std::pair<UInt32, UInt32>> edges;	// vertex numbers from 1; bodies built with edges only
	bool                  closed = true;	// false for a surface (a surface morph or mesh): it holds no volume
	UInt32                segment = 0;		// the segment of its column or beam it is, from 1; 0: none
};

struct ModelElement {
	API_Guid               guid;
	API_ElemTypeID         type;
	std::vector<ModelBody> bodies;
};

// Elements in the order they were asked for; an element without bodies is not held.
struct Model3DData {
	std::vector<ModelElement>              elements;
	std::unordered_map<API_Guid, UInt32>   indexOf;		// position in elements
};

// ---- building bodies -------------------------------------------------------------------

// z = z0 + slopeX * x + slopeY * y
struct HeightPlane {
	double z0 = 0.0;
	double slopeX = 0.0;
	double slopeY = 0.0;

	double At (double x, double y) const { return z0 + slopeX * x + slopeY * y; }
};

// A prism over a plan polygon between two height planes (the bottom below the top everywhere on
// it). Contours are the outline first, then the holes, as plain corners (arcs already divided into
// chords); their orientation is fixed here. sideTypes, when given, has one entry per contour and
// edge (edge i from corner i to the next); otherwise outline edges are APISurfaceType_Side and hole
// edges APISurfaceType_HoleSide.
struct PrismSpec {
	std::vector<std::vector<API_Coord>>         contours;
	HeightPlane                                 bottom;
	HeightPlane                                 top;
	std::vector<std::vector<API_SurfaceTypeID>> sideTypes;
	API_SurfaceTypeID                           topType = APISurfaceType_Top;
	API_SurfaceTypeID                           bottomType = APISurfaceType_Bottom;
};

// The unit normal of a planar outline of the body's vertices, along its winding (Newell's method);
// zero for a degenerate one.
Vec3 FaceUnitNormal (const ModelBody& body, const std::vector<UInt32>& outline);

// Polygon ids continue from nextPolygonId, which is advanced past the ones used.
ModelBody MakePrismBody (const PrismSpec& spec, API_AttributeIndex buildingMaterial, Int32& nextPolygonId);
// A prism built in a frame of its own and placed: its x along ex, y along ey and z along ez (unit,
// square to each other, ez = ex x ey), from origin.
ModelBody PlacedPrismBody (const PrismSpec& spec, const Vec3& origin, const Vec3& ex, const Vec3& ey, const Vec3& ez, API_AttributeIndex material,
						   Int32& nextPolygonId);

// A face's loops as points: its outline, then its holes.
std::vector<std::vector<Vec3>> FaceLoopPoints (const ModelBody& body, const BodyFace& face);

// A section swept through stations: contours as for a prism, in the plane of each station's axes
// (a point (x, y) of it at origin + x * u + y * v, u x v pointing on along the path), joined from
// station to station by planar side faces where the stations are placed so (a straight sweep, or one
// round an arc with each station square to it). The first station's face is of beginType, the
// last one's of endType.
struct SweepStation {
	Vec3 origin;
	Vec3 u;
	Vec3 v;
};
ModelBody MakeSweptBody (const std::vector<std::vector<API_Coord>>& contours, const std::vector<SweepStation>& stations, API_SurfaceTypeID beginType,
						 API_SurfaceTypeID endType, API_AttributeIndex buildingMaterial, Int32& nextPolygonId);

// The corners of a contour whose edges may be arcs (arcAngles[i] for the edge from corner i to the
// next), each arc divided into chords of at most a 120th of a circle (3 degrees): a chord of
// angle a keeps 1 - a^2/6 of its sector, so bodies stay within 0.05 % of the exact volumes and
// areas, and concentric arcs of one angle (a curved wall's sides) are divided alike.
std::vector<API_Coord> ChordCorners (const std::vector<API_Coord>& corners, const std::vector<double>& arcAngles);
// The number of equal chords ChordCorners divides an arc of the given angle into.
int ChordStepsOf (double arcAngle);

// ---- generating --------------------------------------------------------------------------

// The bodies of the given elements from their records as the project holds them; elements that
// give no body (2D elements, types without a 3D model here) are left out of the model. Walls are
// cut by their windows and doors unless cutByOpenings is false (their gross bodies). Solid links
// change their targets' bodies, gross or not, unless bySolidLinks is false (the bodies the
// elements' own data describe).
std::shared_ptr<const Model3DData> GenerateModel (const ProjectState& project, const GS::Array<API_Guid>& elements, bool cutByOpenings = true,
												  bool bySolidLinks = true);

// The parts whose bodies make up a curtain wall (or one segment of it): its frames, panels,
// junctions and accessories, in memo order; none for other types.
std::vector<API_Guid> CurtainWallPartsOf (const ProjectState& project, const ElementData& data);
// The elements whose bodies stand for the element wherever it is measured or meets another: the
// parts of a curtain wall or segment that has any, else the element itself, and with a stair or
// railing those of its parts that are elements of their own.
std::vector<API_Guid> BodyHoldersOf (const ProjectState& project, const ElementData& data);

// One plane of a roof's underside as its body is built: its part of the footprint (counter-
// clockwise in plan, corners at the plane's height) and its upward unit normal. A multi-plane roof
// gives one per plane and level (plane counts its pivot edge), a single-plane roof one, a roof
// laid flat one level piece; a roof without a body none.
struct RoofPlanePiece {
	std::vector<Vec3> corners;
	size_t            plane;
	Vec3              normal;
};
std::vector<RoofPlanePiece> RoofPlanePiecesOf (const ProjectState& project, const ElementData& roof);

// ---- what is computed from the model -----------------------------------------------------

// The surface a face shows: the element's override for that side of it, else its body's building
// material's. An override paints the element's outside only: a face between two skins keeps its
// skin's own surface.
API_AttributeIndex SurfaceOfFace (const ProjectState& project, const ElementData& data, const ModelBody& body, const BodyFace& face);

// The cut of a body by a plane in the plane's 2D coordinates, and the cut's area (0 and nothing
// when the plane misses the body).
void CutBody (const ModelBody& body, const API_Plane3D& plane, GS::Array<Geometry::CustomMultiPolygon2D>& polygons, double& area);

// The cut of an element's bodies (as GenerateModel builds them) by the horizontal plane at an
// absolute elevation, body by body: what the floor plan fills where its cut plane goes through
// the element. Nothing for an element the plane misses or that holds no volume. The floor-plan
// drawing reads it through BodyPlanCutOf.
std::vector<PlanCutPolygon> PlanCutOf (const ProjectState& project, const ElementData& element, double elevation);

// One touching surface of two elements: contours in a plane (the first the outline, then holes),
// each contour's corners once, in that plane's 2D coordinates.
struct TouchingSurface {
	API_PolygonPlane                    plane;
	std::vector<std::vector<API_Coord>> contours;
};

struct ElementConnection {
	API_Guid                     first;
	API_Guid                     second;
	std::vector<TouchingSurface> surfaces;
};

// Each pair of the given elements whose bodies touch, once; pairs follow the model's element order
// (the earlier element first).
std::vector<ElementConnection> ConnectionsOf (const Model3DData& model, const GS::HashSet<API_Guid>& elements);

// ---- the selected sight ----------------------------------------------------------------

// The model of the selected sight; null while it holds none. Call with the session locked.
std::shared_ptr<const Model3DData> SelectedSightModel ();
// A body of that model by element and body counted from 0; null when there is none.
const ModelBody* SelectedSightBody (Int32 elementIndex, Int32 bodyIndex);

}
