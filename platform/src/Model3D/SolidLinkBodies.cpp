// Solid element links as the bodies show them: while a link lives, its operator's bodies change
// the target's through the exact boolean of closed bodies. A subtraction takes the operator away
// (upwards or downwards also all that lies above or below it), an intersection keeps what the two
// share, an addition joins the operator to the target. The operator's bodies are those its own data
// build: links where it is the target do not reach through it, so links that run in a ring stay
// finite. Internal to acplatform.
#include "Model3D/BodyBuilders.hpp"
#include "Model3D/SolidGeometry.hpp"

#include "ACAPI/APISolidOperations.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace acstub::model {

namespace {

using ifcread::BodyOperation;
using ifcread::Face;
using ifcread::Loop;
using ifcread::Vec;

constexpr double LinkPlaneTolerance = 1e-6;		// meters off a face's plane still in it
constexpr double LinkInward = 1e-6;				// how far inside a face its sample point lies

Vec LinkVec (const Vec3& p) { return { p.x, p.y, p.z }; }

Vec LinkAreaVector (const Loop& loop)
{
	Vec sum;
	for (size_t k = 0; k < loop.size (); ++k)
		sum = sum + ifcread::Cross (loop[k], loop[(k + 1) % loop.size ()]);
	return sum;
}

// The body's faces, outline then holes, each hole running against its outline.
std::vector<Face> LinkFacesOf (const ModelBody& body)
{
	std::vector<Face> faces;
	for (const BodyFace& face : body.faces) {
		const std::vector<std::vector<Vec3>> loops = FaceLoopPoints (body, face);
		if (loops.empty () || loops.front ().size () < 3)
			continue;
		Face& out = faces.emplace_back ();
		for (size_t c = 0; c < loops.size (); ++c) {
			Loop loop;
			for (const Vec3& p : loops[c])
				loop.push_back (LinkVec (p));
			if (c == 0) {
				out.outer = std::move (loop);
				continue;
			}
			if (loop.size () < 3)
				continue;
			if (ifcread::Dot (LinkAreaVector (loop), LinkAreaVector (out.outer)) > 0.0)
				std::reverse (loop.begin (), loop.end ());
			out.holes.push_back (std::move (loop));
		}
	}
	return faces;
}

// What lies between the face and the level z, straight above or below it: the face, the face's
// loops carried to z, and the upright sides between them, outward.
std::vector<Face> LinkPrismFrom (const Face& face, double z)
{
	std::vector<Face> prism;
	const auto carried = [z] (const Loop& loop) {
		Loop out;
		for (const Vec& p : loop)
			out.push_back ({ p.x, p.y, z });
		return out;
	};
	Face turned = face;
	std::reverse (turned.outer.begin (), turned.outer.end ());
	for (Loop& hole : turned.holes)
		std::reverse (hole.begin (), hole.end ());
	prism.push_back (std::move (turned));
	Face cap { carried (face.outer), {} };
	for (const Loop& hole : face.holes)
		cap.holes.push_back (carried (hole));
	prism.push_back (std::move (cap));
	const auto sides = [&] (const Loop& loop) {
		for (size_t k = 0; k < loop.size (); ++k) {
			const Vec& a = loop[k];
			const Vec& b = loop[(k + 1) % loop.size ()];
			prism.push_back ({ { a, b, { b.x, b.y, z }, { a.x, a.y, z } }, {} });
		}
	};
	sides (face.outer);
	for (const Loop& hole : face.holes)
		sides (hole);
	return prism;
}

// The solid as the convex one that cuts bodies fastest, face by face, when it is one: no face with
// a hole, every corner within every face's plane.
std::optional<CuttingSolid> LinkConvexSolid (const std::vector<Face>& faces)
{
	CuttingSolid solid;
	for (const Face& face : faces) {
		const std::optional<Vec> normal = ifcread::Unit (LinkAreaVector (face.outer));
		if (!normal.has_value () || !face.holes.empty ())
			return std::nullopt;
		solid.normals.push_back ({ normal->x, normal->y, normal->z });
		solid.offsets.push_back (ifcread::Dot (*normal, face.outer.front ()));
		std::vector<Vec3>& corners = solid.faces.emplace_back ();
		for (const Vec& p : face.outer)
			corners.push_back ({ p.x, p.y, p.z });
	}
	for (size_t i = 0; i < faces.size (); ++i) {
		const Vec n { solid.normals[i].x, solid.normals[i].y, solid.normals[i].z };
		for (const Face& face : faces)
			for (const Vec& p : face.outer)
				if (ifcread::Dot (n, p) > solid.offsets[i] + 1e-9)
					return std::nullopt;
	}
	return solid;
}

// A solid the operator brings to the link, as closed faces and, when convex, as a cutting solid.
struct LinkCutter {
	std::vector<Face>           faces;
	std::optional<CuttingSolid> convex;
};

// What the operator takes away: its bodies, and for a subtraction upwards (downwards) the prisms
// over its faces that look up (down), reaching past the target's bodies. A point lies above the
// operator exactly when straight below it the operator begins at such a face.
std::vector<LinkCutter> LinkCutters (const std::vector<ModelBody>& operatorBodies, Int32 operation, double below, double above)
{
	std::vector<LinkCutter> cutters;
	const auto add = [&] (std::vector<Face> faces) {
		std::optional<CuttingSolid> convex = LinkConvexSolid (faces);
		cutters.push_back ({ std::move (faces), std::move (convex) });
	};
	for (const ModelBody& body : operatorBodies) {
		if (!body.closed)
			continue;
		std::vector<Face> faces = LinkFacesOf (body);
		if (operation == APISolid_SubstractUp || operation == APISolid_SubstractDown) {
			const bool up = operation == APISolid_SubstractUp;
			for (const Face& face : faces) {
				const std::optional<Vec> normal = ifcread::Unit (LinkAreaVector (face.outer));
				if (normal.has_value () && (up ? normal->z : -normal->z) > LinkPlaneTolerance)
					add (LinkPrismFrom (face, up ? above : below));
			}
		}
		add (std::move (faces));
	}
	return cutters;
}

struct LinkBox {
	Vec lo { 1e300, 1e300, 1e300 }, hi { -1e300, -1e300, -1e300 };

	// Whether the boxes share some volume: boxes that only touch take nothing of each other.
	bool Overlaps (const LinkBox& other) const
	{
		return lo.x < other.hi.x - LinkPlaneTolerance && other.lo.x < hi.x - LinkPlaneTolerance && lo.y < other.hi.y - LinkPlaneTolerance &&
			   other.lo.y < hi.y - LinkPlaneTolerance && lo.z < other.hi.z - LinkPlaneTolerance && other.lo.z < hi.z - LinkPlaneTolerance;
	}
};

LinkBox LinkBoxOf (const std::vector<Face>& faces)
{
	LinkBox box;
	for (const Face& face : faces)
		for (const Vec& p : face.outer) {
			box.lo = { std::min (box.lo.x, p.x), std::min (box.lo.y, p.y), std::min (box.lo.z, p.z) };
			box.hi = { std::max (box.hi.x, p.x), std::max (box.hi.y, p.y), std::max (box.hi.z, p.z) };
		}
	return box;
}

// Whether the point lies within the face's loops, seen along the axis its normal leans most to.
bool LinkFaceHolds (const std::vector<std::vector<Vec3>>& loops, const Vec3& normal, const Vec& q)
{
	const double ax = std::abs (normal.x), ay = std::abs (normal.y), az = std::abs (normal.z);
	const auto flat = [&] (double x, double y, double z) -> std::pair<double, double> {
		if (az >= ax && az >= ay)
			return { x, y };
		if (ay >= ax)
			return { z, x };
		return { y, z };
	};
	const auto [u, v] = flat (q.x, q.y, q.z);
	bool inside = false;
	for (const std::vector<Vec3>& loop : loops)
		for (size_t i = 0, j = loop.size () - 1; i < loop.size (); j = i++) {
			const auto [ui, vi] = flat (loop[i].x, loop[i].y, loop[i].z);
			const auto [uj, vj] = flat (loop[j].x, loop[j].y, loop[j].z);
			if ((vi > v) != (vj > v) && u < (uj - ui) * (v - vi) / (vj - vi) + ui)
				inside = !inside;
		}
	return inside;
}

// A point just inside the face, beside the middle of its outline's longest edge.
std::optional<Vec> LinkSamplePoint (const Face& face, const Vec& normal)
{
	size_t longest = 0;
	double length = 0.0;
	for (size_t k = 0; k < face.outer.size (); ++k) {
		const double l = ifcread::Length (face.outer[(k + 1) % face.outer.size ()] - face.outer[k]);
		if (l > length)
			longest = k, length = l;
	}
	if (!(length > 0.0))
		return std::nullopt;
	const Vec& a = face.outer[longest];
	const Vec& b = face.outer[(longest + 1) % face.outer.size ()];
	const std::optional<Vec> inward = ifcread::Unit (ifcread::Cross (normal, b - a));
	if (!inward.has_value ())
		return std::nullopt;
	return (a + b) * 0.5 + *inward * std::min (LinkInward, length / 4.0);
}

// The face of the source body a result face lies on: in its plane, looking the same way, with the
// result's sample point inside it.
const BodyFace* LinkSourceFace (const ModelBody& source, const Vec& normal, const Vec& sample)
{
	for (const BodyFace& face : source.faces) {
		const Vec n = LinkVec (face.normal);
		if (face.vertices.empty () || ifcread::Dot (n, normal) < 1.0 - LinkPlaneTolerance)
			continue;
		const Vec on = LinkVec (source.vertices[face.vertices.front ()]);
		if (std::abs (ifcread::Dot (n, sample - on)) > LinkPlaneTolerance)
			continue;
		if (LinkFaceHolds (FaceLoopPoints (source, face), face.normal, sample))
			return &face;
	}
	return nullptr;
}

// The combined faces as a body of the target's: a face on one of the target's keeps its surface
// type and polygon id; one on the operator's takes the operator face's type, or the cut's type
// where it was taken away; others are new, of the cut's type.
ModelBody LinkBodyOf (const std::vector<Face>& faces, const ModelBody& target, const std::vector<ModelBody>& operatorBodies, API_SurfaceTypeID cutType,
					  bool operatorKeepsTypes, Int32& nextPolygonId)
{
	ModelBody body;
	body.buildingMaterial = target.buildingMaterial;
	body.segment = target.segment;
	std::map<std::tuple<double, double, double>, UInt32> numberOf;
	const auto vertex = [&] (const Vec& p) {
		const auto [at, added] = numberOf.emplace (std::make_tuple (p.x, p.y, p.z), static_cast<UInt32> (body.vertices.size ()));
		if (added)
			body.vertices.push_back ({ p.x, p.y, p.z });
		return at->second;
	};
	for (const Face& face : faces) {
		const std::optional<Vec> normal = ifcread::Unit (LinkAreaVector (face.outer));
		if (!normal.has_value ())
			continue;
		BodyFace& out = body.faces.emplace_back ();
		for (const Vec& p : face.outer)
			out.vertices.push_back (vertex (p));
		for (const Loop& hole : face.holes) {
			out.holeStarts.push_back (static_cast<UInt32> (out.vertices.size ()));
			for (const Vec& p : hole)
				out.vertices.push_back (vertex (p));
		}
		out.normal = { normal->x, normal->y, normal->z };
		out.surfaceType = cutType;
		const std::optional<Vec> sample = LinkSamplePoint (face, *normal);
		const BodyFace* own = sample.has_value () ? LinkSourceFace (target, *normal, *sample) : nullptr;
		if (own != nullptr) {
			out.surfaceType = own->surfaceType;
			out.betweenSkins = own->betweenSkins;
			out.polygonId = own->polygonId;
			continue;
		}
		out.polygonId = nextPolygonId++;
		if (operatorKeepsTypes && sample.has_value ())
			for (const ModelBody& other : operatorBodies)
				if (const BodyFace* from = LinkSourceFace (other, *normal, *sample)) {
					out.surfaceType = from->surfaceType;
					break;
				}
	}
	return body;
}

// The body less each cutter: a convex one cut face by face, another through the exact boolean of
// closed bodies; true when the body changed. The cut's faces are hole sides.
bool LinkSubtract (ModelBody& body, const std::vector<LinkCutter>& cutters, Int32& nextPolygonId)
{
	bool changed = false;
	for (const LinkCutter& cutter : cutters) {
		if (body.faces.empty ())
			break;
		if (cutter.convex.has_value ()) {
			if (std::optional<ModelBody> less = SubtractSolid (body, *cutter.convex, APISurfaceType_HoleSide, nextPolygonId)) {
				body = std::move (*less);
				changed = true;
			}
			continue;
		}
		const std::vector<Face> faces = LinkFacesOf (body);
		if (!LinkBoxOf (faces).Overlaps (LinkBoxOf (cutter.faces)))
			continue;
		if (const std::optional<std::vector<Face>> result = ifcread::CombineBodies (faces, cutter.faces, BodyOperation::Difference)) {
			body = LinkBodyOf (*result, body, {}, APISurfaceType_HoleSide, false, nextPolygonId);
			changed = true;
		}
	}
	return changed;
}

// The target's closed bodies after one link; false when the link changes none of them. A body the
// boolean cannot work on (it does not close, or the bodies meet so that none comes of them) stays
// as it is.
bool ApplyLink (std::vector<ModelBody>& bodies, const std::vector<ModelBody>& operatorBodies, Int32 operation, Int32& nextPolygonId)
{
	double below = 0.0, above = 0.0;
	bool any = false;
	for (const std::vector<ModelBody>* list : { static_cast<const std::vector<ModelBody>*> (&bodies), &operatorBodies })
		for (const ModelBody& body : *list)
			for (const Vec3& v : body.vertices) {
				below = any ? std::min (below, v.z) : v.z;
				above = any ? std::max (above, v.z) : v.z;
				any = true;
			}
	if (!any)
		return false;
	below -= 1.0;
	above += 1.0;
	const bool adding = operation == APISolid_Add, intersecting = operation == APISolid_Intersect;
	const std::vector<LinkCutter> cutters = LinkCutters (operatorBodies, adding || intersecting ? APISolid_Substract : operation, below, above);
	if (cutters.empty ())
		return false;
	// An addition joins the operator to the first closed body, less what the other bodies hold, so
	// that no volume is counted twice.
	const auto first = std::find_if (bodies.begin (), bodies.end (), [] (const ModelBody& body) { return body.closed && !body.faces.empty (); });
	if (first == bodies.end ())
		return false;
	std::vector<std::vector<Face>> added;
	if (adding)
		for (const LinkCutter& cutter : cutters) {
			std::vector<Face> piece = cutter.faces;
			for (const ModelBody& other : bodies)
				if (&other != &*first && other.closed && !piece.empty () && LinkBoxOf (piece).Overlaps (LinkBoxOf (LinkFacesOf (other))))
					if (std::optional<std::vector<Face>> less = ifcread::CombineBodies (piece, LinkFacesOf (other), BodyOperation::Difference))
						piece = std::move (*less);
			if (!piece.empty ())
				added.push_back (std::move (piece));
		}
	bool changed = false;
	for (ModelBody& body : bodies) {
		if (!body.closed || body.faces.empty () || (adding && &body != &*first))
			continue;
		if (!adding && !intersecting) {
			changed = LinkSubtract (body, cutters, nextPolygonId) || changed;
			continue;
		}
		std::vector<Face> faces = LinkFacesOf (body);
		bool touched = false;
		if (intersecting) {
			// What the body shares with each operator body; the operator's bodies do not overlap.
			std::vector<Face> common;
			bool sound = true;
			const LinkBox own = LinkBoxOf (faces);
			for (const LinkCutter& cutter : cutters) {
				if (!own.Overlaps (LinkBoxOf (cutter.faces)))
					continue;
				const std::optional<std::vector<Face>> part = ifcread::CombineBodies (faces, cutter.faces, BodyOperation::Intersection);
				sound = sound && part.has_value ();
				if (part.has_value ())
					common.insert (common.end (), part->begin (), part->end ());
			}
			touched = sound;
			faces = std::move (common);
		} else {
			for (const std::vector<Face>& piece : added)
				if (std::optional<std::vector<Face>> result = ifcread::CombineBodies (faces, piece, BodyOperation::Union)) {
					faces = std::move (*result);
					touched = true;
				}
		}
		if (!touched)
			continue;
		body = LinkBodyOf (faces, body, operatorBodies, APISurfaceType_Side, true, nextPolygonId);
		changed = true;
	}
	if (changed)
		bodies.erase (std::remove_if (bodies.begin (), bodies.end (), [] (const ModelBody& body) { return body.faces.empty (); }), bodies.end ());
	return changed;
}

}

SolidLinkCuts SolidLinkCutsOf (const ProjectState& project, const GS::Array<API_Guid>& targets, bool cutByOpenings)
{
	SolidLinkCuts cuts;
	if (project.solidLinks.empty ())
		return cuts;
	std::unordered_set<API_Guid> asked;
	for (const API_Guid& guid : targets)
		asked.insert (guid);
	GS::Array<API_Guid> operators;
	std::unordered_set<API_Guid> seen;
	for (const SolidLinkData& link : project.solidLinks) {
		if (asked.count (link.target) == 0)
			continue;
		cuts.linksOf[link.target].push_back (&link);
		if (seen.insert (link.operatorElem).second)
			operators.Push (link.operatorElem);
	}
	if (!operators.IsEmpty ())
		cuts.operators = GenerateModel (project, operators, cutByOpenings, false);
	return cuts;
}

bool ApplySolidLinks (const SolidLinkCuts& cuts, const API_Guid& target, std::vector<ModelBody>& bodies, Int32& nextPolygonId)
{
	const auto listed = cuts.linksOf.find (target);
	if (listed == cuts.linksOf.end () || cuts.operators == nullptr)
		return false;
	bool changed = false;
	for (const SolidLinkData* link : listed->second) {
		const auto at = cuts.operators->indexOf.find (link->operatorElem);
		if (at == cuts.operators->indexOf.end () || bodies.empty ())
			continue;
		changed = ApplyLink (bodies, cuts.operators->elements[at->second].bodies, link->operation, nextPolygonId) || changed;
	}
	return changed;
}

}
