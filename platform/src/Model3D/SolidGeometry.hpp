// The plain geometry of closed bodies and of the reader of other programs' IFC files: vectors,
// frames (affine, since a mapped item may scale), faces, arcs divided into chords, the contours of
// parametric profiles, and closed bodies cut by a plane or combined with each other (the IFC
// reader's booleans and the morphs' solid operations). No file, no project. Internal to acplatform.
#pragma once

#include "Model3D/PointWelder.hpp"

#include <cmath>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace acstub::ifcread {

struct Vec {
	double x = 0.0, y = 0.0, z = 0.0;
};

inline Vec operator+ (Vec a, Vec b) { return { a.x + b.x, a.y + b.y, a.z + b.z }; }
inline Vec operator- (Vec a, Vec b) { return { a.x - b.x, a.y - b.y, a.z - b.z }; }
inline Vec operator* (Vec a, double s) { return { a.x * s, a.y * s, a.z * s }; }
inline double Dot (Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec Cross (Vec a, Vec b) { return { a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x }; }
inline double Length (Vec a) { return std::sqrt (Dot (a, a)); }

std::optional<Vec> Unit (Vec a);

// Where a frame's origin and axes lie in the outer frame. Placements are rigid; a mapped item's
// operator may scale its axes (each by its own factor) or mirror them.
struct Frame {
	Vec o, x { 1, 0, 0 }, y { 0, 1, 0 }, z { 0, 0, 1 };

	Vec Dir (Vec v) const { return x * v.x + y * v.y + z * v.z; }
	Vec At (Vec p) const { return o + Dir (p); }
	Frame Then (const Frame& inner) const { return { At (inner.o), Dir (inner.x), Dir (inner.y), Dir (inner.z) }; }
	Frame Inverse () const;		// of a rigid frame
	bool Rigid () const;
	bool Mirrors () const { return Dot (Cross (x, y), z) < 0.0; }
	// The unit normal of the frame's x-y plane, on the side of its z axis.
	Vec PlaneNormal () const;
};

using Loop = std::vector<Vec>;

struct Face {
	Loop              outer;
	std::vector<Loop> holes;
};

// Points within a distance of each other made one, by cells of that size and their neighbours:
// each point is numbered by the first one given near it.
class Welder {
public:
	explicit Welder (double distance) : grid (distance, distance) {}

	size_t Index (Vec p) { return grid.Of (corners, p); }
	const Vec& At (size_t index) const { return corners[index]; }

private:
	PointWelder<Vec, size_t> grid;
	std::vector<Vec>         corners;
};

// ---- curves -------------------------------------------------------------------------------

// Chords that stay within a millimetre of the arc and span at most 5 degrees.
int ArcSegments (double radius, double sweep);

// Points of an elliptic arc (a circle when both radii agree) in the frame's x-y plane, from angle
// `from` over the signed `sweep`, both ends included.
std::vector<Vec> ArcPoints (const Frame& frame, double radiusX, double radiusY, double from, double sweep);

// The arc from a through b to c, both ends included; the two legs when the points lie on a line.
std::vector<Vec> ArcThrough (Vec a, Vec b, Vec c);

// A contour of straight legs in the x-y plane whose corners are rounded by the radii (0: sharp).
// A radius too large for its legs is cut to what they leave.
std::vector<Vec> RoundedCorners (const std::vector<Vec>& corners, const std::vector<double>& radii);

// Twice the signed area of a contour in the x-y plane (counter-clockwise is positive).
double TwiceArea (const std::vector<Vec>& contour);

// ---- parametric profiles (all centred on the box round them, counter-clockwise) ------------

struct ProfileFault {};		// sizes that make no profile

std::vector<Vec> RectangleContour (double xDim, double yDim, double radius);
std::vector<Vec> EllipseContour (double radiusX, double radiusY);
// Slopes (radians) tilt the inner faces of flanges, webs and legs about the middle of their free
// part, where their thickness is the one given: thicker toward the root, thinner toward the edge.
std::vector<Vec> IShapeContour (double width, double depth, double web, double flange, double fillet, double edge, double flangeSlope = 0.0);
std::vector<Vec> LShapeContour (double depth, double width, double thickness, double fillet, double edge, double legSlope = 0.0);
std::vector<Vec> TShapeContour (double depth, double flangeWidth, double web, double flange, double fillet, double flangeEdge, double webEdge,
								double webSlope = 0.0, double flangeSlope = 0.0);
std::vector<Vec> UShapeContour (double depth, double flangeWidth, double web, double flange, double fillet, double edge, double flangeSlope = 0.0);
std::vector<Vec> CShapeContour (double depth, double width, double wall, double girth, double innerFillet);
std::vector<Vec> ZShapeContour (double depth, double flangeWidth, double web, double flange, double fillet, double edge);

// ---- bodies -------------------------------------------------------------------------------

double SignedVolume (const std::vector<Face>& faces);
void Reverse (std::vector<Face>& faces);

// The part of a closed body on the side of the plane away from `outward`, closed by the faces the
// plane cuts (their outside towards `outward`).
std::vector<Face> ClipByPlane (const std::vector<Face>& faces, Vec origin, Vec outward);

// Whether every edge of the faces is walked as often each way, at the same corners: a closed body
// (bodies that touch along an edge walk it twice each way).
bool ClosedBody (const std::vector<Face>& faces);

// The shell of each face, given as the indices of its corners (outline, then holes): faces that
// share an edge are of one shell, except across an edge that bodies touching along it walk several
// times each way. Bodies that touch at an edge or a corner are then shells apart.
std::vector<size_t> ShellsOf (const std::vector<std::vector<std::vector<size_t>>>& faces);

// The corners of faces given by the indices of their points (per face, its outline then its holes),
// each made a vertex of its own where the body touches itself, so that every edge has two faces:
// at an edge that several faces walk each way, each face goes with the one beside it round the
// edge that closes the same wedge of the body; at a corner, each fan of faces joined by edges
// keeps its own vertex. The vertices are numbered as they first come, each with its point.
struct SeparatedCorners {
	std::vector<std::vector<std::vector<size_t>>> faces;
	std::vector<size_t>                           point;
};
SeparatedCorners SeparateCorners (const std::vector<Vec>& points, const std::vector<std::vector<std::vector<size_t>>>& faces);

enum class BodyOperation { Union, Intersection, Difference };

// The union, intersection or difference (first less second) of two closed bodies of outward faces,
// closed itself, its faces outward (shell by shell where shells of it touch); empty when nothing is
// left. None when the bodies are not closed, or their faces meet so that no closed body comes of them.
std::optional<std::vector<Face>> CombineBodies (const std::vector<Face>& first, const std::vector<Face>& second, BodyOperation operation);

}
