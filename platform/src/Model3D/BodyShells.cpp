// The bodies of shells: each profile thickened to its left into a section polygon, one per skin,
// and the section swept along the extrusion, turned about the frame's y axis, or ruled to the
// second profile's section; the result placed with the shell's frame.
#include "Model3D/BodyBuilders.hpp"

#include "Core/PlanGeometry.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

namespace acstub::model {

namespace {

constexpr double ShellTolerance = 1e-9;
// A mitre longer than this many offsets is cut back, as at a hairpin turn of the profile.
constexpr double ShellMaxMitre = 4.0;

struct ShellPoint {
	double x, y, z;
};

ShellPoint ShellSub (const ShellPoint& a, const ShellPoint& b) { return { a.x - b.x, a.y - b.y, a.z - b.z }; }
ShellPoint ShellCross (const ShellPoint& a, const ShellPoint& b) { return { a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x }; }
double ShellDot (const ShellPoint& a, const ShellPoint& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// The profiles of the memo, their arcs divided into chords and repeated points dropped.
std::vector<std::vector<API_Coord>> ShellProfilesOf (const ElementMemoData& memo)
{
	std::vector<std::vector<API_Coord>> profiles;
	if (!memo.shellProfileCoords.has_value () || !memo.shellProfileEnds.has_value ())
		return profiles;
	const std::vector<API_Coord>& coords = *memo.shellProfileCoords;
	Int32 begin = 0;
	for (const Int32 end : *memo.shellProfileEnds) {
		if (end < begin || end > static_cast<Int32> (coords.size ()))
			return {};
		std::vector<API_Coord> points (coords.begin () + begin, coords.begin () + end);
		std::vector<double> arcAngles (points.size (), 0.0);
		if (memo.shellProfileArcs.has_value ())
			for (const API_PolyArc& arc : *memo.shellProfileArcs)
				if (arc.begIndex >= begin && arc.endIndex == arc.begIndex + 1 && arc.endIndex < end)
					arcAngles[static_cast<size_t> (arc.begIndex - begin)] = arc.arcAngle;
		std::vector<API_Coord> chorded;
		for (const API_Coord& p : ChordCorners (points, arcAngles))
			if (chorded.empty () || std::hypot (p.x - chorded.back ().x, p.y - chorded.back ().y) > ShellTolerance)
				chorded.push_back (p);
		profiles.push_back (std::move (chorded));
		begin = end;
	}
	return profiles;
}

// The polyline moved sideways by distance to its left, its corners mitred.
std::vector<API_Coord> ShellOffset (const std::vector<API_Coord>& line, double distance)
{
	const size_t n = line.size ();
	std::vector<API_Coord> normals;
	for (size_t i = 0; i + 1 < n; ++i) {
		const double dx = line[i + 1].x - line[i].x;
		const double dy = line[i + 1].y - line[i].y;
		const double length = std::hypot (dx, dy);
		normals.push_back ({ -dy / length, dx / length });
	}
	std::vector<API_Coord> result;
	for (size_t i = 0; i < n; ++i) {
		API_Coord shift = i == 0 ? normals.front () : i + 1 == n ? normals.back () : API_Coord { 0.0, 0.0 };
		if (i > 0 && i + 1 < n) {
			const API_Coord& a = normals[i - 1];
			const API_Coord& b = normals[i];
			const API_Coord sum { a.x + b.x, a.y + b.y };
			const double length = std::hypot (sum.x, sum.y);
			const double along = length > ShellTolerance ? (sum.x * a.x + sum.y * a.y) / length : 0.0;
			const double scale = along > 1.0 / ShellMaxMitre ? 1.0 / along : ShellMaxMitre;
			shift = length > ShellTolerance ? API_Coord { sum.x / length * scale, sum.y / length * scale } : a;
		}
		result.push_back ({ line[i].x + shift.x * distance, line[i].y + shift.y * distance });
	}
	return result;
}

// One skin's section: the profile offset by from, then back along it offset by to. Its legs on the
// first side face the shell's reference side (top), those on the other its opposite side
// (bottom), the two ends its edges.
struct ShellSection {
	std::vector<API_Coord>         corners;
	std::vector<API_SurfaceTypeID> types;	// types[i]: the leg from corner i to the next
};

ShellSection ShellSectionOf (const std::vector<API_Coord>& profile, double from, double to)
{
	ShellSection section;
	const std::vector<API_Coord> near = ShellOffset (profile, from);
	const std::vector<API_Coord> far = ShellOffset (profile, to);
	section.corners = near;
	section.corners.insert (section.corners.end (), far.rbegin (), far.rend ());
	const size_t n = profile.size ();
	section.types.assign (n - 1, APISurfaceType_Top);
	section.types.push_back (APISurfaceType_Side);
	section.types.insert (section.types.end (), n - 1, APISurfaceType_Bottom);
	section.types.push_back (APISurfaceType_Side);
	return section;
}

// A body swept through a row of sections of equal corner count, each a ring of points in the
// frame: side faces between neighbouring rings (split into triangles where they are not flat),
// and the first and last ring as end caps unless the sweep closes on itself.
class ShellSweep {
public:
	ShellSweep (const std::vector<API_SurfaceTypeID>& types, API_AttributeIndex material, Int32& nextPolygonId)
		: types (types), nextPolygonId (nextPolygonId)
	{
		body.buildingMaterial = material;
	}

	void AddRing (const std::vector<ShellPoint>& ring)
	{
		rings.push_back (static_cast<UInt32> (body.vertices.size ()));
		for (const ShellPoint& p : ring)
			body.vertices.push_back ({ p.x, p.y, p.z });
	}

	ModelBody Finish (bool closedSweep, const API_Tranmat& frame)
	{
		const UInt32 n = static_cast<UInt32> (types.size ());
		const size_t ringCount = rings.size ();
		const size_t spans = closedSweep ? ringCount : ringCount - 1;
		for (size_t r = 0; r < spans; ++r) {
			const UInt32 a = rings[r];
			const UInt32 b = rings[(r + 1) % ringCount];
			for (UInt32 k = 0; k < n; ++k) {
				const UInt32 k1 = (k + 1) % n;
				AddQuad ({ a + k, a + k1, b + k1, b + k }, types[k]);
			}
		}
		if (!closedSweep) {
			std::vector<UInt32> first;
			std::vector<UInt32> last;
			for (UInt32 k = 0; k < n; ++k) {
				first.push_back (rings.front () + (n - 1 - k));
				last.push_back (rings.back () + k);
			}
			AddFace (std::move (first), APISurfaceType_Side);
			AddFace (std::move (last), APISurfaceType_Side);
		}
		const double* m = frame.tmx;
		for (Vec3& v : body.vertices)
			v = { m[0] * v.x + m[1] * v.y + m[2] * v.z + m[3], m[4] * v.x + m[5] * v.y + m[6] * v.z + m[7], m[8] * v.x + m[9] * v.y + m[10] * v.z + m[11] };
		// The faces were laid out one way round; a sweep the other way (or a mirroring frame)
		// turns every face inside out, which the sign of the enclosed volume tells.
		double signedVolume = 0.0;
		for (const BodyFace& face : body.faces) {
			const Vec3& o = body.vertices[face.vertices.front ()];
			for (size_t i = 1; i + 1 < face.vertices.size (); ++i) {
				const Vec3& p = body.vertices[face.vertices[i]];
				const Vec3& q = body.vertices[face.vertices[i + 1]];
				signedVolume += ShellDot ({ o.x, o.y, o.z }, ShellCross ({ p.x, p.y, p.z }, { q.x, q.y, q.z }));
			}
		}
		for (BodyFace& face : body.faces) {
			if (signedVolume < 0.0)
				std::reverse (face.vertices.begin (), face.vertices.end ());
			face.normal = FaceUnitNormal (body, face.vertices);
			face.polygonId = nextPolygonId++;
		}
		return std::move (body);
	}

private:
	ShellPoint At (UInt32 index) const
	{
		const Vec3& v = body.vertices[index];
		return { v.x, v.y, v.z };
	}

	void AddFace (std::vector<UInt32> outline, API_SurfaceTypeID type)
	{
		// Points where the sweep stands still (on the axis of a revolution) fall together.
		std::vector<UInt32> distinct;
		for (const UInt32 v : outline) {
			const bool repeats = std::any_of (distinct.begin (), distinct.end (), [&] (UInt32 d) {
				const ShellPoint diff = ShellSub (At (d), At (v));
				return ShellDot (diff, diff) <= ShellTolerance * ShellTolerance;
			});
			if (!repeats)
				distinct.push_back (v);
		}
		if (distinct.size () < 3)
			return;
		BodyFace face {};
		face.vertices = std::move (distinct);
		face.surfaceType = type;
		body.faces.push_back (std::move (face));
	}

	void AddQuad (std::array<UInt32, 4> q, API_SurfaceTypeID type)
	{
		const ShellPoint normal = ShellCross (ShellSub (At (q[1]), At (q[0])), ShellSub (At (q[3]), At (q[0])));
		const double length = std::sqrt (ShellDot (normal, normal));
		const double off = length > 0.0 ? std::abs (ShellDot (ShellSub (At (q[2]), At (q[0])), normal)) / length : 0.0;
		if (off <= 1e-7) {
			AddFace ({ q[0], q[1], q[2], q[3] }, type);
			return;
		}
		AddFace ({ q[0], q[1], q[2] }, type);
		AddFace ({ q[0], q[2], q[3] }, type);
	}

	const std::vector<API_SurfaceTypeID>& types;
	Int32&                                nextPolygonId;
	ModelBody                             body {};
	std::vector<UInt32>                   rings;
};

std::vector<ShellPoint> ShellRing (const std::vector<API_Coord>& corners, const API_Coord3D& shift)
{
	std::vector<ShellPoint> ring;
	for (const API_Coord& c : corners)
		ring.push_back ({ c.x + shift.x, c.y + shift.y, shift.z });
	return ring;
}

// The point turned about the frame's y axis: x goes towards -z as the angle grows.
std::vector<ShellPoint> ShellTurnedRing (const std::vector<API_Coord>& corners, double angle)
{
	std::vector<ShellPoint> ring;
	for (const API_Coord& c : corners)
		ring.push_back ({ c.x * std::cos (angle), c.y, -c.x * std::sin (angle) });
	return ring;
}

bool ShellSectionValid (const ShellSection& section)
{
	return section.corners.size () >= 4 && std::abs (PlanSignedArea (section.corners)) > ShellTolerance;
}

}

std::vector<ModelBody> ShellBodies (const ProjectState& project, const ElementData& data, Int32& nextPolygonId)
{
	const API_ShellType& shell = data.element.shell;
	const std::vector<std::vector<API_Coord>> profiles = ShellProfilesOf (data.memo);
	if (!(shell.thickness > ShellTolerance) || profiles.empty () || profiles.front ().size () < 2)
		return {};
	const API_Coord3D& e = shell.extrusion;
	const Int32 kind = shell.shellClass == 1 || shell.shellClass == 2 ? shell.shellClass : 0;
	const bool ruled = kind == 2;
	if (ruled && (profiles.size () < 2 || profiles[1].size () != profiles[0].size ()))
		return {};
	if (kind == 0 && !(std::abs (e.z) > ShellTolerance))
		return {};	// a sweep within the profile's plane encloses nothing
	if (kind == 1) {
		if (!(std::abs (shell.revolutionAngle) > ShellTolerance))
			return {};
		for (const API_Coord& p : profiles.front ())
			if (p.x < -ShellTolerance)
				return {};	// a profile across the axis would pass through itself
	}

	std::vector<ModelBody> bodies;
	for (const SkinSpan& skin : SkinSpansOf (project, shell.modelElemStructureType, shell.composite, shell.buildingMaterial)) {
		const ShellSection first = ShellSectionOf (profiles.front (), skin.from * shell.thickness, skin.to * shell.thickness);
		if (!ShellSectionValid (first))
			continue;
		if (kind == 1)
			for (const API_Coord& p : first.corners)
				if (p.x < -ShellTolerance)
					return {};
		ShellSweep sweep (first.types, skin.buildingMaterial, nextPolygonId);
		bool closedSweep = false;
		if (kind == 0) {
			sweep.AddRing (ShellRing (first.corners, { 0.0, 0.0, 0.0 }));
			sweep.AddRing (ShellRing (first.corners, e));
		} else if (kind == 1) {
			const double angle = std::clamp (shell.revolutionAngle, -2.0 * std::numbers::pi, 2.0 * std::numbers::pi);
			closedSweep = std::abs (std::abs (angle) - 2.0 * std::numbers::pi) <= 1e-9;
			const int steps = ChordStepsOf (angle);
			for (int s = 0; s < (closedSweep ? steps : steps + 1); ++s)
				sweep.AddRing (ShellTurnedRing (first.corners, angle * s / steps));
		} else {
			const ShellSection second = ShellSectionOf (profiles[1], skin.from * shell.thickness, skin.to * shell.thickness);
			if (!ShellSectionValid (second))
				continue;
			sweep.AddRing (ShellRing (first.corners, { 0.0, 0.0, 0.0 }));
			sweep.AddRing (ShellRing (second.corners, e));
		}
		ModelBody body = sweep.Finish (closedSweep, shell.basePlane);
		if (!body.faces.empty ())
			bodies.push_back (std::move (body));
	}
	MarkFacesBetweenSkins (bodies, APISurfaceType_Top, APISurfaceType_Bottom);
	return bodies;
}


std::optional<API_Coord3D> TopOfBodiesNear (const std::vector<ModelBody>& bodies, const API_Coord& point)
{
	std::optional<API_Coord3D> best;
	double bestDistance = HUGE_VAL;
	const auto consider = [&] (const API_Coord3D& candidate, double distance) {
		if (distance < bestDistance - ShellTolerance || (distance <= bestDistance + ShellTolerance && best.has_value () && candidate.z > best->z)) {
			best = candidate;
			bestDistance = std::min (distance, bestDistance);
		}
	};
	for (const ModelBody& body : bodies)
		for (const BodyFace& face : body.faces) {
			if (!(face.normal.z > ShellTolerance))
				continue;
			bool inside = false;
			double nearest = HUGE_VAL;
			API_Coord3D onEdge {};
			for (const std::vector<Vec3>& loop : FaceLoopPoints (body, face))
				for (size_t i = 0, j = loop.size () - 1; i < loop.size (); j = i++) {
					const Vec3& a = loop[j];
					const Vec3& b = loop[i];
					if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y))
						inside = !inside;
					const double dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
					const double t = length2 > 0.0 ? std::clamp (((point.x - a.x) * dx + (point.y - a.y) * dy) / length2, 0.0, 1.0) : 0.0;
					const API_Coord3D q { a.x + t * dx, a.y + t * dy, a.z + t * (b.z - a.z) };
					if (const double d = std::hypot (q.x - point.x, q.y - point.y); d < nearest) {
						nearest = d;
						onEdge = q;
					}
				}
			if (inside) {
				const Vec3& o = body.vertices[face.vertices.front ()];
				consider ({ point.x, point.y, o.z - (face.normal.x * (point.x - o.x) + face.normal.y * (point.y - o.y)) / face.normal.z }, 0.0);
			} else if (nearest < HUGE_VAL) {
				consider (onEdge, nearest);
			}
		}
	return best;
}

}
