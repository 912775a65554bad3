// Prisms over plan polygons between two height planes, the shape every generated body starts from,
// and the division of arc edges into chords.
#include "Model3D/ModelBodies.hpp"
#include "Core/PlanGeometry.hpp"

#include "Drawing/ElementShapes.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace acstub::model {

namespace {

// Three degrees: a quarter turn takes about 30 chords, and a smaller value means more corners and
// side faces on curved edges.
constexpr double MaxChordAngle = std::numbers::pi / 60.0;

}

// The result obeys the right-hand rule: an outline running counter-clockwise as the viewer sees it
// has its normal towards the viewer. For the unit square (0,0), (1,0), (1,1), (0,1) at z = 0 the
// sums give (0, 0, 2), twice the area, and so (0, 0, 1). An outline without area returns the zero
// vector, so callers can't count on unit length. Indices are not range-checked here.
Vec3 FaceUnitNormal (const ModelBody& body, const std::vector<UInt32>& outline)
{
	// Newell's method: exact for planar faces whatever their convexity.
	Vec3 n { 0.0, 0.0, 0.0 };
	for (size_t i = 0; i < outline.size (); ++i) {
		const Vec3& a = body.vertices[outline[i]];
		const Vec3& b = body.vertices[outline[(i + 1) % outline.size ()]];
		n.x += (a.y - b.y) * (a.z + b.z);
		n.y += (a.z - b.z) * (a.x + b.x);
		n.z += (a.x - b.x) * (a.y + b.y);
	}
	const double length = std::sqrt (n.x * n.x + n.y * n.y + n.z * n.z);
	return length > 0.0 ? Vec3 { n.x / length, n.y / length, n.z / length } : n;
}

namespace {

// The first contour is the outline and the others are holes. There must be at least one contour,
// and the vertices it refers to must already be in the body, because the normal is computed from
// them here. The id counter belongs to the caller, so numbering runs on from face to face and body
// to body.
void AddFace (ModelBody& body, std::vector<std::vector<UInt32>> contours, API_SurfaceTypeID type, Int32& nextPolygonId)
{
	BodyFace face {};
	for (std::vector<UInt32>& contour : contours) {
		// Contours of 4, 3 and 3 corners give hole starts 4 and 7; the outline's own start at 0 is
		// implied.
		if (!face.vertices.empty ())
			face.holeStarts.push_back (static_cast<UInt32> (face.vertices.size ()));
		face.vertices.insert (face.vertices.end (), contour.begin (), contour.end ());
	}
	face.normal = FaceUnitNormal (body, contours.front ());
	face.polygonId = nextPolygonId++;
	face.surfaceType = type;
	body.faces.push_back (std::move (face));
}

}

// Faces are appended as top, bottom, then the sides contour by contour. A box entered with the
// counter at 10 gets 10 for the top, 11 for the bottom and 12 to 15 for its sides, and leaves 16.
// With no usable contour the body comes back empty and the counter is untouched.
ModelBody MakePrismBody (const PrismSpec& spec, API_AttributeIndex buildingMaterial, Int32& nextPolygonId)
{
	ModelBody body {};
	body.buildingMaterial = buildingMaterial;
	// Corner k of contour c sits at bottom index base[c] + 2k and top index base[c] + 2k + 1.
	std::vector<std::vector<API_Coord>> contours;
	std::vector<std::vector<API_SurfaceTypeID>> sideTypes;
	for (size_t c = 0; c < spec.contours.size (); ++c) {
		std::vector<API_Coord> corners = spec.contours[c];
		std::vector<API_SurfaceTypeID> types = c < spec.sideTypes.size () ? spec.sideTypes[c] : std::vector<API_SurfaceTypeID> {};
		// Edges without a given type get the default, and surplus types are cut off, so from here
		// on there is exactly one type per edge.
		types.resize (corners.size (), c == 0 ? APISurfaceType_Side : APISurfaceType_HoleSide);
		if (corners.size () < 3)
			continue;
		// The outline runs counter-clockwise seen from above, the holes clockwise.
		const bool wantCounterClockwise = contours.empty ();
		if ((PlanSignedArea (corners) > 0.0) != wantCounterClockwise) {
			std::reverse (corners.begin (), corners.end ());
			// Edge i (corner i to i + 1) becomes edge n - 2 - i; the closing edge stays the closing edge.
			std::vector<API_SurfaceTypeID> reversed (types.size ());
			// With n = 4, edges 0, 1, 2, 3 go to 2, 1, 0, 3. Starting from 2n keeps the unsigned
			// subtraction from going below zero at the closing edge.
			for (size_t i = 0; i < types.size (); ++i)
				reversed[(2 * types.size () - 2 - i) % types.size ()] = types[i];
			types = std::move (reversed);
		}
		contours.push_back (std::move (corners));
		sideTypes.push_back (std::move (types));
	}
	if (contours.empty ())
		return body;

	std::vector<UInt32> base;
	for (const std::vector<API_Coord>& corners : contours) {
		base.push_back (static_cast<UInt32> (body.vertices.size ()));
		for (const API_Coord& p : corners) {
			// Heights are taken at each corner, so either plane may slope.
			body.vertices.push_back ({ p.x, p.y, spec.bottom.At (p.x, p.y) });
			body.vertices.push_back ({ p.x, p.y, spec.top.At (p.x, p.y) });
		}
	}
	std::vector<std::vector<UInt32>> top;
	std::vector<std::vector<UInt32>> bottom;
	for (size_t c = 0; c < contours.size (); ++c) {
		const UInt32 n = static_cast<UInt32> (contours[c].size ());
		std::vector<UInt32> topContour;
		std::vector<UInt32> bottomContour;
		for (UInt32 k = 0; k < n; ++k) {
			topContour.push_back (base[c] + 2 * k + 1);
			// The bottom runs backwards so that its normal points away from the body: a box has
			// top 1, 3, 5, 7 and bottom 6, 4, 2, 0.
			bottomContour.push_back (base[c] + 2 * (n - 1 - k));
		}
		top.push_back (std::move (topContour));
		bottom.push_back (std::move (bottomContour));
	}
	AddFace (body, std::move (top), spec.topType, nextPolygonId);
	AddFace (body, std::move (bottom), spec.bottomType, nextPolygonId);
	for (size_t c = 0; c < contours.size (); ++c) {
		const UInt32 n = static_cast<UInt32> (contours[c].size ());
		for (UInt32 k = 0; k < n; ++k) {
			const UInt32 a = base[c] + 2 * k;
			const UInt32 b = base[c] + 2 * ((k + 1) % n);
			// This order turns the normal away from the solid, outward on the outline and into the
			// opening on a hole. It relies on the contour directions set above.
			AddFace (body, { { a, b, b + 1, a + 1 } }, sideTypes[c][k], nextPolygonId);
		}
	}
	return body;
}

// The prism is built in its own coordinates, height planes included, and then carried over with x,
// y and z along ex, ey and ez. The axes must be perpendicular unit vectors forming a right-handed
// set: normals are turned rather than recomputed, so stretched axes would spoil their length and
// mirrored ones would set them against the corner order.
ModelBody PlacedPrismBody (const PrismSpec& spec, const Vec3& origin, const Vec3& ex, const Vec3& ey, const Vec3& ez, API_AttributeIndex material,
						   Int32& nextPolygonId)
{
	ModelBody body = MakePrismBody (spec, material, nextPolygonId);
	const auto turn = [&] (const Vec3& p) {
		return Vec3 { p.x * ex.x + p.y * ey.x + p.z * ez.x, p.x * ex.y + p.y * ey.y + p.z * ez.y, p.x * ex.z + p.y * ey.z + p.z * ez.z };
	};
	for (Vec3& v : body.vertices) {
		const Vec3 turned = turn (v);
		v = { origin.x + turned.x, origin.y + turned.y, origin.z + turned.z };
	}
	// Normals are directions, so the origin is not added.
	for (BodyFace& face : body.faces)
		face.normal = turn (face.normal);
	return body;
}

// Undoes the flattening done by AddFace: the outline comes first, then one loop per hole. Hole
// starts must ascend. A face without vertices still yields one empty loop.
std::vector<std::vector<Vec3>> FaceLoopPoints (const ModelBody& body, const BodyFace& face)
{
	std::vector<std::vector<Vec3>> loops (1);
	size_t nextHole = 0;
	for (size_t i = 0; i < face.vertices.size (); ++i) {
		if (nextHole < face.holeStarts.size () && face.holeStarts[nextHole] == i) {
			loops.emplace_back ();
			++nextHole;
		}
		// An index outside the body is dropped. Holes are split by position in the index list, so
		// a dropped point does not shift the later loops.
		if (face.vertices[i] < body.vertices.size ())
			loops.back ().push_back (body.vertices[face.vertices[i]]);
	}
	return loops;
}

// Each profile corner (x, y) is placed at origin + x u + y v of every station. Faces look outward
// when the stations advance towards the side u × v points to. Fewer than two stations, or no
// usable contour, give an empty body and use no ids.
ModelBody MakeSweptBody (const std::vector<std::vector<API_Coord>>& contours, const std::vector<SweepStation>& stations, API_SurfaceTypeID beginType,
						 API_SurfaceTypeID endType, API_AttributeIndex buildingMaterial, Int32& nextPolygonId)
{
	ModelBody body {};
	body.buildingMaterial = buildingMaterial;
	std::vector<std::vector<API_Coord>> oriented;
	for (std::vector<API_Coord> corners : contours) {
		if (corners.size () < 3)
			continue;
		if ((PlanSignedArea (corners) > 0.0) != oriented.empty ())
			std::reverse (corners.begin (), corners.end ());
		oriented.push_back (std::move (corners));
	}
	if (oriented.empty () || stations.size () < 2)
		return body;
	// Corner k of contour c at station s sits at base[c] + k * stations + s.
	const UInt32 count = static_cast<UInt32> (stations.size ());
	std::vector<UInt32> base;
	for (const std::vector<API_Coord>& corners : oriented) {
		base.push_back (static_cast<UInt32> (body.vertices.size ()));
		for (const API_Coord& p : corners)
			for (const SweepStation& s : stations)
				body.vertices.push_back ({ s.origin.x + p.x * s.u.x + p.y * s.v.x, s.origin.y + p.x * s.u.y + p.y * s.v.y,
										   s.origin.z + p.x * s.u.z + p.y * s.v.z });
	}
	std::vector<std::vector<UInt32>> last, first;
	for (size_t c = 0; c < oriented.size (); ++c) {
		const UInt32 n = static_cast<UInt32> (oriented[c].size ());
		std::vector<UInt32> end, begin;
		for (UInt32 k = 0; k < n; ++k) {
			// With four corners and three stations the end cap is 2, 5, 8, 11 and the begin cap 9,
			// 6, 3, 0, reversed so that the two caps face opposite ways.
			end.push_back (base[c] + k * count + count - 1);
			begin.push_back (base[c] + (n - 1 - k) * count);
		}
		last.push_back (std::move (end));
		first.push_back (std::move (begin));
	}
	AddFace (body, std::move (last), endType, nextPolygonId);
	AddFace (body, std::move (first), beginType, nextPolygonId);
	for (size_t c = 0; c < oriented.size (); ++c) {
		const UInt32 n = static_cast<UInt32> (oriented[c].size ());
		for (UInt32 k = 0; k < n; ++k)
			for (UInt32 s = 0; s + 1 < count; ++s) {
				const UInt32 a = base[c] + k * count + s;
				const UInt32 b = base[c] + ((k + 1) % n) * count + s;
				const API_SurfaceTypeID type = c == 0 ? APISurfaceType_Side : APISurfaceType_HoleSide;
				// A sweep that rises round an arc twists its sides: each goes in four triangles about
				// its middle, which stay as close to the twisted surface on either side of it.
				const Vec3 pa = body.vertices[a], pb = body.vertices[b], pc = body.vertices[b + 1], pd = body.vertices[a + 1];
				const Vec3 ab { pb.x - pa.x, pb.y - pa.y, pb.z - pa.z }, ac { pc.x - pa.x, pc.y - pa.y, pc.z - pa.z };
				const Vec3 ad { pd.x - pa.x, pd.y - pa.y, pd.z - pa.z };
				const Vec3 n3 { ab.y * ac.z - ab.z * ac.y, ab.z * ac.x - ab.x * ac.z, ab.x * ac.y - ab.y * ac.x };
				const double length = std::sqrt (n3.x * n3.x + n3.y * n3.y + n3.z * n3.z);
				// The quotient is the distance of the fourth corner from the plane of the other
				// three. Corners (0,0,0), (1,0,0), (1,1,0), (0,1,0.1) give 0.1, so the side is
				// split about (0.5, 0.5, 0.025). Where the first three corners lie on one line
				// there is no plane to measure from, and the side stays a single face.
				if (length > 0.0 && std::abs (n3.x * ad.x + n3.y * ad.y + n3.z * ad.z) / length > 1e-9) {
					// The index is read before the push. Middle points land behind all profile
					// corners, so the base offsets stay valid.
					const UInt32 m = static_cast<UInt32> (body.vertices.size ());
					body.vertices.push_back ({ (pa.x + pb.x + pc.x + pd.x) / 4.0, (pa.y + pb.y + pc.y + pd.y) / 4.0, (pa.z + pb.z + pc.z + pd.z) / 4.0 });
					AddFace (body, { { a, b, m } }, type, nextPolygonId);
					AddFace (body, { { b, b + 1, m } }, type, nextPolygonId);
					AddFace (body, { { b + 1, a + 1, m } }, type, nextPolygonId);
					AddFace (body, { { a + 1, a, m } }, type, nextPolygonId);
				} else {
					AddFace (body, { { a, b, b + 1, a + 1 } }, type, nextPolygonId);
				}
			}
	}
	return body;
}

// Ten degrees give 4 steps. Even the flattest arc gets two, so it keeps at least one point off its
// straight chord.
int ChordStepsOf (double arcAngle)
{
	// A full turn at most: a longer angle is no arc, and no angle makes an endless division.
	const double turn = std::min (std::abs (arcAngle), 2.0 * std::numbers::pi);
	// An infinite angle has already been capped to a full turn; the finite test catches NaN, whose
	// conversion to int would be undefined.
	return std::isfinite (turn) ? std::max (2, static_cast<int> (std::ceil (turn / MaxChordAngle))) : 2;
}

// Angle i belongs to the edge from corner i to the next, the last one closing the polygon; a
// missing angle means a straight edge. Original corners are kept exactly, but inserted points
// shift the indices, so per-edge lists made for the input no longer match the result.
std::vector<API_Coord> ChordCorners (const std::vector<API_Coord>& corners, const std::vector<double>& arcAngles)
{
	std::vector<API_Coord> result;
	for (size_t i = 0; i < corners.size (); ++i) {
		const API_Coord& a = corners[i];
		result.push_back (a);
		const double angle = i < arcAngles.size () ? arcAngles[i] : 0.0;
		if (std::abs (angle) < 1e-9)
			continue;
		const API_Coord& b = corners[(i + 1) % corners.size ()];
		const ArcGeometry arc = ArcThrough (a, b, angle);
		if (arc.radius <= 0.0)
			continue;
		const int steps = ChordStepsOf (angle);
		const double start = std::atan2 (a.y - arc.center.y, a.x - arc.center.x);
		// Both ends are left out: the start is already in, and the end is added as the next corner
		// or is the first one. The sign of the angle sets the direction of travel.
		for (int s = 1; s < steps; ++s) {
			const double t = start + angle * s / steps;
			result.push_back ({ arc.center.x + arc.radius * std::cos (t), arc.center.y + arc.radius * std::sin (t) });
		}
	}
	return result;
}

// The element's own surface comes first, then the cut surface of the body's building material, and
// 0 if that material isn't found. Faces between skins skip the first step.
API_AttributeIndex SurfaceOfFace (const ProjectState& project, const ElementData& data, const ModelBody& body, const BodyFace& face)
{
	const StoredRecord& e = data.element;
	const APIOptional<API_AttributeIndex>* chosen = nullptr;
	// The record is taken by reference because the returned pointer must outlive the call.
	const auto plate = [&] (const auto& record) {
		return face.surfaceType == APISurfaceType_Top ? &record.topMat : face.surfaceType == APISurfaceType_Bottom ? &record.botMat : &record.sideMat;
	};
	if (!face.betweenSkins) {
		switch (e.header.type.typeID) {
			case API_WallID:
				// Wall tops, bottoms and ends all take the side surface.
				chosen = face.surfaceType == APISurfaceType_ReferenceSide  ? &e.wall.refMat
						 : face.surfaceType == APISurfaceType_OppositeSide ? &e.wall.oppMat
																			: &e.wall.sidMat;
				break;
			case API_SlabID: chosen = plate (e.slab); break;
			case API_RoofID: chosen = plate (e.roof); break;
			case API_MeshID: chosen = plate (e.mesh); break;
			case API_MorphID: chosen = &e.morph.material; break;
			default: break;
		}
	}
	if (chosen != nullptr && chosen->HasValue ())
		return chosen->Get ();
	if (const AttributeData* material = FindAttribute (project, API_BuildingMaterialID, body.buildingMaterial))
		return material->attribute.buildingMaterial.cutMaterial;
	return 0;
}

}
