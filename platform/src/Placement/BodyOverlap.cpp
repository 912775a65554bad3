// The common volume of two elements. Each body is written as a signed sum of tetrahedra: one per
// triangle of a fan over each face contour, with the apex at a point of the body and the sign
// telling whether the face looks away from that point, whether the triangle runs with its contour
// and whether the contour is a hole. The indicator of the body is that sum almost everywhere, so
// the common volume of two bodies is the signed sum of the common volumes of their tetrahedra,
// and two tetrahedra meet in a convex solid that clipping finds exactly.
#include "Placement/BodyOverlap.hpp"

#include "Core/PlanGeometry.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace acstub::model {

namespace {

// Threshold below which the facing, area and turn values in AddBodyTetras count as zero. These are
// products with the face normal, not plain lengths.
constexpr double OverlapEpsilon = 1e-12;

Vec3 OverlapSub (const Vec3& a, const Vec3& b) { return { a.x - b.x, a.y - b.y, a.z - b.z }; }
double OverlapDot (const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 OverlapCross (const Vec3& a, const Vec3& b) { return { a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x }; }
// Zero counts as negative. AddBodyTetras filters out values near zero before it asks for a sign,
// so that case does not affect a weight.
double OverlapSign (double value) { return value > 0.0 ? 1.0 : -1.0; }

// Starts inside out, so the first point added sets both corners. A box without points meets
// nothing, which lets OverlapVolume return 0 early for an element that gave no tetrahedra.
struct OverlapBox {
	Vec3 min { HUGE_VAL, HUGE_VAL, HUGE_VAL };
	Vec3 max { -HUGE_VAL, -HUGE_VAL, -HUGE_VAL };

	void Add (const Vec3& p)
	{
		min = { std::min (min.x, p.x), std::min (min.y, p.y), std::min (min.z, p.z) };
		max = { std::max (max.x, p.x), std::max (max.y, p.y), std::max (max.z, p.z) };
	}
	// The comparisons are strict: boxes spanning 0 to 1 and 1 to 2 on an axis touch but do not
	// meet. Nothing is lost, as the volume shared there is zero.
	bool Meets (const OverlapBox& other) const
	{
		return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y && min.z < other.max.z &&
			   other.min.z < max.z;
	}
};

// A half-space n · x <= d.
struct OverlapPlane {
	// Not of unit length: it comes straight from a cross product, and offset is on the same scale.
	// Code that needs a real distance must divide by the length, as OverlapClip does.
	Vec3   normal;
	double offset;
};

struct OverlapTetra {
	std::array<Vec3, 4>         corners;
	std::array<OverlapPlane, 4> planes;
	// Either 1 or -1, the sign of this tetrahedron in its body's sum. The volume below is kept
	// unsigned, so the sign is applied once, in OverlapVolume.
	double                      weight;
	double                      volume;
	OverlapBox                  box;
};

OverlapTetra MakeOverlapTetra (const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, double weight)
{
	OverlapTetra tetra { { a, b, c, d }, {}, weight, 0.0, {} };
	// Each row holds the three corners of a face followed by the corner opposite to it.
	static constexpr int faces[4][4] = { { 1, 2, 3, 0 }, { 0, 3, 2, 1 }, { 0, 1, 3, 2 }, { 0, 2, 1, 3 } };
	for (int f = 0; f < 4; ++f) {
		const Vec3& p = tetra.corners[faces[f][0]];
		Vec3 n = OverlapCross (OverlapSub (tetra.corners[faces[f][1]], p), OverlapSub (tetra.corners[faces[f][2]], p));
		// The opposite corner must lie on the kept side, so a normal that points towards it is
		// flipped. The corners can therefore be passed in either orientation, and the inside is
		// always n · x <= d.
		if (OverlapDot (n, OverlapSub (tetra.corners[faces[f][3]], p)) > 0.0)
			n = { -n.x, -n.y, -n.z };
		tetra.planes[f] = { n, OverlapDot (n, p) };
	}
	// A sixth of the triple product. Corners at the origin and at 1 on each axis give 1/6.
	tetra.volume = std::abs (OverlapDot (OverlapSub (b, a), OverlapCross (OverlapSub (c, a), OverlapSub (d, a)))) / 6.0;
	for (const Vec3& p : tetra.corners)
		tetra.box.Add (p);
	return tetra;
}

// The contours of a face as points: the outline, then each hole.
std::vector<std::vector<Vec3>> OverlapFaceContours (const ModelBody& body, const BodyFace& face)
{
	// Begins with one contour, so front () is valid for the caller even when the face has no
	// vertices.
	std::vector<std::vector<Vec3>> contours (1);
	for (size_t i = 0; i < face.vertices.size (); ++i) {
		// Position 0 never opens a new contour, which keeps the outline first. With seven vertices
		// and a hole start of 4, positions 0 to 3 form the outline and 4 to 6 the hole.
		if (i > 0 && std::find (face.holeStarts.begin (), face.holeStarts.end (), i) != face.holeStarts.end ())
			contours.emplace_back ();
		// An index past the end of the body's vertex list is skipped, so a contour can end up
		// shorter; AddBodyTetras ignores one with fewer than three points.
		if (face.vertices[i] < body.vertices.size ())
			contours.back ().push_back (body.vertices[face.vertices[i]]);
	}
	return contours;
}

void AddBodyTetras (const ModelBody& body, std::vector<OverlapTetra>& tetras)
{
	if (body.vertices.empty ())
		return;
	// The apex is the mean of the vertices. In a convex body it lies inside, so outward faces
	// without holes give only weights of 1; in other bodies some faces look towards it and are
	// subtracted.
	Vec3 apex { 0.0, 0.0, 0.0 };
	for (const Vec3& v : body.vertices)
		apex = { apex.x + v.x, apex.y + v.y, apex.z + v.z };
	const double count = static_cast<double> (body.vertices.size ());
	apex = { apex.x / count, apex.y / count, apex.z / count };

	for (const BodyFace& face : body.faces) {
		const std::vector<std::vector<Vec3>> contours = OverlapFaceContours (body, face);
		if (contours.front ().size () < 3)
			continue;
		const double facing = OverlapDot (face.normal, OverlapSub (contours.front ().front (), apex));
		if (std::abs (facing) <= OverlapEpsilon)
			continue;		// a face through the apex bounds no cone
		for (size_t c = 0; c < contours.size (); ++c) {
			const std::vector<Vec3>& points = contours[c];
			if (points.size () < 3)
				continue;
			std::vector<double> turns;
			double area = 0.0;
			for (size_t k = 1; k + 1 < points.size (); ++k) {
				// Twice the triangle's signed area as seen along the normal, scaled by the
				// normal's length. At a reflex corner the turn can oppose the sum, and that
				// triangle then takes away what the fan covered outside the contour.
				turns.push_back (OverlapDot (face.normal, OverlapCross (OverlapSub (points[k], points[0]), OverlapSub (points[k + 1], points[0]))));
				area += turns.back ();
			}
			if (std::abs (area) <= OverlapEpsilon)
				continue;
			// Including the sign of the area makes the result independent of the direction in
			// which a contour was stored. For a hole with area -2 on a face looking away from the
			// apex, this gives 1 * -1 * -1 = 1; a triangle with turn -2 then gets weight -1 and is
			// subtracted.
			const double contourSign = OverlapSign (facing) * OverlapSign (area) * (c == 0 ? 1.0 : -1.0);
			for (size_t k = 1; k + 1 < points.size (); ++k)
				if (std::abs (turns[k - 1]) > OverlapEpsilon)
					tetras.push_back (MakeOverlapTetra (apex, points[0], points[k], points[k + 1], contourSign * OverlapSign (turns[k - 1])));
		}
	}
}

using OverlapPolygon = std::vector<Vec3>;

// The convex solid cut down to the half-space: every face clipped, and the cut closed by a cap.
std::vector<OverlapPolygon> OverlapClip (const std::vector<OverlapPolygon>& solid, const OverlapPlane& plane)
{
	const double scale = std::sqrt (OverlapDot (plane.normal, plane.normal));
	if (scale <= 0.0)
		return solid;
	// The tolerance grows with the plane's distance from the origin, where coordinates carry
	// larger rounding errors. At a distance of 1000 it is 1e-9.
	const double tolerance = 1e-12 * std::max (1.0, std::abs (plane.offset) / scale);
	// A solid that lies wholly on the kept side stays as it is, even where a face lies in the plane:
	// a cap there would count that face twice.
	bool anyOutside = false, anyInside = false;
	for (const OverlapPolygon& face : solid)
		for (const Vec3& p : face) {
			const double d = (OverlapDot (plane.normal, p) - plane.offset) / scale;
			anyOutside = anyOutside || d > tolerance;
			anyInside = anyInside || d < -tolerance;
		}
	if (!anyOutside)
		return solid;
	// Reached only when some point is outside. With none strictly inside, the solid at most
	// touches the plane, so nothing with volume remains.
	if (!anyInside)
		return {};
	std::vector<OverlapPolygon> result;
	OverlapPolygon cap;
	for (const OverlapPolygon& face : solid) {
		OverlapPolygon kept;
		for (size_t i = 0; i < face.size (); ++i) {
			const Vec3& p = face[i];
			const Vec3& q = face[(i + 1) % face.size ()];
			const double dp = (OverlapDot (plane.normal, p) - plane.offset) / scale;
			const double dq = (OverlapDot (plane.normal, q) - plane.offset) / scale;
			if (dp <= tolerance)
				kept.push_back (p);
			if (std::abs (dp) <= tolerance)
				cap.push_back (p);
			// Only an edge whose ends lie strictly on opposite sides is cut. An end within the
			// tolerance was already added as a vertex, and cutting there would add it again.
			if ((dp < -tolerance && dq > tolerance) || (dp > tolerance && dq < -tolerance)) {
				// The fraction of the way from p to q where the distance reaches zero. Distances
				// of -1 and 3 give -1 / -4 = 0.25.
				const double t = dp / (dp - dq);
				const Vec3 cut { p.x + t * (q.x - p.x), p.y + t * (q.y - p.y), p.z + t * (q.z - p.z) };
				kept.push_back (cut);
				cap.push_back (cut);
			}
		}
		// A face that meets the kept side in just a point or an edge leaves fewer than three
		// points and is dropped.
		if (kept.size () >= 3)
			result.push_back (std::move (kept));
	}
	// An edge belongs to two faces, so cap points normally occur twice. Sorting puts the copies
	// side by side, where they add only triangles of practically no area to the fan.
	if (cap.size () >= 3 && !result.empty ()) {
		Vec3 centre { 0.0, 0.0, 0.0 };
		for (const Vec3& p : cap)
			centre = { centre.x + p.x, centre.y + p.y, centre.z + p.z };
		centre = { centre.x / cap.size (), centre.y / cap.size (), centre.z / cap.size () };
		const Vec3 n { plane.normal.x / scale, plane.normal.y / scale, plane.normal.z / scale };
		// Picks an axis that is not nearly parallel to the normal, since the cross product would
		// otherwise vanish. For a normal of (1, 0, 0) the y axis is used.
		const Vec3 helper = std::abs (n.x) < 0.9 ? Vec3 { 1.0, 0.0, 0.0 } : Vec3 { 0.0, 1.0, 0.0 };
		const Vec3 u = OverlapCross (n, helper);
		const Vec3 v = OverlapCross (n, u);
		// The section of a convex solid is convex, so ordering its points by angle around their
		// mean gives its outline. The vectors u and v are equally long, so they need no
		// normalising for this.
		std::sort (cap.begin (), cap.end (), [&] (const Vec3& l, const Vec3& r) {
			const Vec3 dl = OverlapSub (l, centre), dr = OverlapSub (r, centre);
			return std::atan2 (OverlapDot (dl, v), OverlapDot (dl, u)) < std::atan2 (OverlapDot (dr, v), OverlapDot (dr, u));
		});
		result.push_back (std::move (cap));
	}
	return result;
}

// Fans each face into triangles and adds up their tetrahedra with the mean of the points. That
// point lies within a convex solid, so unsigned volumes can be added whatever way the faces run;
// for a solid that is not convex the sum would be wrong.
double OverlapSolidVolume (const std::vector<OverlapPolygon>& solid)
{
	Vec3 centre { 0.0, 0.0, 0.0 };
	double count = 0.0;
	for (const OverlapPolygon& face : solid)
		for (const Vec3& p : face) {
			centre = { centre.x + p.x, centre.y + p.y, centre.z + p.z };
			count += 1.0;
		}
	if (count == 0.0)
		return 0.0;
	centre = { centre.x / count, centre.y / count, centre.z / count };
	double volume = 0.0;
	for (const OverlapPolygon& face : solid)
		for (size_t k = 1; k + 1 < face.size (); ++k)
			volume += std::abs (OverlapDot (OverlapSub (face[0], centre),
											OverlapCross (OverlapSub (face[k], centre), OverlapSub (face[k + 1], centre)))) / 6.0;
	return volume;
}

bool OverlapInside (const OverlapPlane& plane, const Vec3& p) { return OverlapDot (plane.normal, p) <= plane.offset; }

double TetraOverlap (const OverlapTetra& a, const OverlapTetra& b)
{
	if (!a.box.Meets (b.box))
		return 0.0;
	bool allInside = true;
	for (const OverlapPlane& plane : b.planes) {
		int inside = 0;
		for (const Vec3& p : a.corners)
			inside += OverlapInside (plane, p) ? 1 : 0;
		// With no corner of a inside one of b's planes, that plane separates the two. Separations
		// that only a plane of a would show are left to the clipping below.
		if (inside == 0)
			return 0.0;
		allInside = allInside && inside == 4;
	}
	if (allInside)
		return a.volume;
	const std::array<Vec3, 4>& c = a.corners;
	std::vector<OverlapPolygon> solid { { c[1], c[2], c[3] }, { c[0], c[3], c[2] }, { c[0], c[1], c[3] }, { c[0], c[2], c[1] } };
	for (const OverlapPlane& plane : b.planes) {
		solid = OverlapClip (solid, plane);
		// Fewer than four faces cannot enclose a volume.
		if (solid.size () < 4)
			return 0.0;
	}
	return OverlapSolidVolume (solid);
}

std::vector<OverlapTetra> OverlapTetrasOf (const ModelElement& element, OverlapBox& box)
{
	std::vector<OverlapTetra> tetras;
	for (const ModelBody& body : element.bodies)
		AddBodyTetras (body, tetras);
	// The box is gathered from the tetrahedra and not from the body's vertices, so it also covers
	// each apex and leaves out what produced no tetrahedron.
	for (const OverlapTetra& tetra : tetras) {
		box.Add (tetra.box.min);
		box.Add (tetra.box.max);
	}
	return tetras;
}

}

// Sums over all pairs of tetrahedra, which makes the cost grow with the product of the two counts;
// the box tests discard distant pairs before any clipping. A pair with weights 1 and -1 takes its
// common volume away from the total.
double OverlapVolume (const ModelElement& a, const ModelElement& b)
{
	OverlapBox boxA, boxB;
	const std::vector<OverlapTetra> tetrasA = OverlapTetrasOf (a, boxA);
	const std::vector<OverlapTetra> tetrasB = OverlapTetrasOf (b, boxB);
	if (!boxA.Meets (boxB))
		return 0.0;
	double volume = 0.0;
	for (const OverlapTetra& ta : tetrasA) {
		if (!ta.box.Meets (boxB))
			continue;
		for (const OverlapTetra& tb : tetrasB)
			volume += ta.weight * tb.weight * TetraOverlap (ta, tb);
	}
	// Positive and negative terms cancel, and rounding can leave a tiny negative remainder that
	// must not be returned as a volume.
	return std::max (volume, 0.0);
}

// The first contour is the outline and later ones are holes. Absolute areas make the direction of
// the contours irrelevant: an outline of 10 with a hole of 2 gives 8. Without contours the result
// is 0.
double TouchingArea (const TouchingSurface& surface)
{
	double area = 0.0;
	for (size_t c = 0; c < surface.contours.size (); ++c) {
		const double contour = std::abs (PlanSignedArea (surface.contours[c]));
		area += c == 0 ? contour : -contour;
	}
	return std::max (area, 0.0);
}

}
