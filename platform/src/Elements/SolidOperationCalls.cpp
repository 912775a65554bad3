// One-off solid operations on two morphs: both are replaced by a new morph with the resulting body.
// Bodies are worked on as convex solids: the intersection of two convex bodies is exact (clipping
// one by the face planes of the other); a subtraction is the target cut into the convex pieces that
// lie outside the operator, an addition the target plus the operator's pieces outside the target.
// Those pieces share inner faces, so the volume is right but the pieces stay separate shells. A
// body that is not convex is taken as it is: a subtraction or intersection keeps the target's body,
// an addition holds both bodies. Upward and downward subtractions cut like a plain subtraction.
#include "ACAPI/APISolidOperations.hpp"
#include "Elements/ElementAccess.hpp"
#include "Elements/ElementDeletion.hpp"
#include "Elements/ElementStore.hpp"
#include "Elements/OpeningMarkers.hpp"

#include "StandIn/Calls.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace {

using namespace acstub::model;

struct SolidOpPoint {
	double x, y, z;
};
using SolidOpFace = std::vector<SolidOpPoint>;
using SolidOpSolid = std::vector<SolidOpFace>;	// faces counter-clockwise seen from outside

struct SolidOpPlane {
	SolidOpPoint n;	// outward
	double       d;	// inside: n.p <= d
};

constexpr double SolidOpEps = 1e-9;

double SolidOpDot (const SolidOpPoint& a, const SolidOpPoint& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
SolidOpPoint SolidOpSub (const SolidOpPoint& a, const SolidOpPoint& b) { return { a.x - b.x, a.y - b.y, a.z - b.z }; }
SolidOpPoint SolidOpCross (const SolidOpPoint& a, const SolidOpPoint& b)
{
	return { a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x };
}

SolidOpPoint SolidOpApply (const API_Tranmat& m, const SolidOpPoint& p)
{
	const double* t = m.tmx;
	return { t[0] * p.x + t[1] * p.y + t[2] * p.z + t[3], t[4] * p.x + t[5] * p.y + t[6] * p.z + t[7],
			 t[8] * p.x + t[9] * p.y + t[10] * p.z + t[11] };
}

bool SolidOpInverse (const API_Tranmat& m, API_Tranmat& inverse)
{
	const double* t = m.tmx;
	const double a = t[0], b = t[1], c = t[2], d = t[4], e = t[5], f = t[6], g = t[8], h = t[9], i = t[10];
	const double det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
	if (std::fabs (det) < 1e-12)
		return false;
	const double r[9] = { (e * i - f * h) / det, (c * h - b * i) / det, (b * f - c * e) / det,
						  (f * g - d * i) / det, (a * i - c * g) / det, (c * d - a * f) / det,
						  (d * h - e * g) / det, (b * g - a * h) / det, (a * e - b * d) / det };
	double* o = inverse.tmx;
	for (int row = 0; row < 3; ++row) {
		o[row * 4 + 0] = r[row * 3 + 0];
		o[row * 4 + 1] = r[row * 3 + 1];
		o[row * 4 + 2] = r[row * 3 + 2];
		o[row * 4 + 3] = -(r[row * 3 + 0] * t[3] + r[row * 3 + 1] * t[7] + r[row * 3 + 2] * t[11]);
	}
	return true;
}

// The body's outer contours in world coordinates (holes of faces are not kept: a convex body has none).
SolidOpSolid SolidOpWorldSolid (const Modeler::MeshBody& body, const API_Tranmat& m)
{
	SolidOpSolid solid;
	for (const Modeler::MeshBodyPolygon& polygon : body.polygons) {
		const size_t end = polygon.holeStarts.empty () ? polygon.vertices.size () : static_cast<size_t> (polygon.holeStarts.front ());
		SolidOpFace face;
		for (size_t k = 0; k < end; ++k) {
			const Int32 index = polygon.vertices[k];
			if (index < 0 || static_cast<size_t> (index) >= body.vertices.size ())
				continue;
			const Modeler::MeshBodyVertex& v = body.vertices[index];
			face.push_back (SolidOpApply (m, { v.x, v.y, v.z }));
		}
		if (face.size () >= 3)
			solid.push_back (face);
	}
	return solid;
}

bool SolidOpFacePlane (const SolidOpFace& face, SolidOpPlane& plane)
{
	SolidOpPoint n { 0, 0, 0 };
	for (size_t k = 0; k < face.size (); ++k) {
		const SolidOpPoint& a = face[k];
		const SolidOpPoint& b = face[(k + 1) % face.size ()];
		n.x += (a.y - b.y) * (a.z + b.z);
		n.y += (a.z - b.z) * (a.x + b.x);
		n.z += (a.x - b.x) * (a.y + b.y);
	}
	const double length = std::sqrt (SolidOpDot (n, n));
	if (length < SolidOpEps)
		return false;
	plane.n = { n.x / length, n.y / length, n.z / length };
	plane.d = SolidOpDot (plane.n, face.front ());
	return true;
}

// The face planes of a closed convex solid; false when the solid is not one.
bool SolidOpConvexPlanes (const SolidOpSolid& solid, std::vector<SolidOpPlane>& planes)
{
	planes.clear ();
	if (solid.size () < 4)
		return false;
	for (const SolidOpFace& face : solid) {
		SolidOpPlane plane;
		if (!SolidOpFacePlane (face, plane))
			return false;
		planes.push_back (plane);
	}
	for (const SolidOpPlane& plane : planes)
		for (const SolidOpFace& face : solid)
			for (const SolidOpPoint& p : face)
				if (SolidOpDot (plane.n, p) > plane.d + 1e-7)
					return false;
	return true;
}

// Keeps the part of the convex solid with n.p <= d, closing the cut with a cap face.
SolidOpSolid SolidOpClip (const SolidOpSolid& solid, const SolidOpPlane& plane)
{
	SolidOpSolid result;
	std::vector<SolidOpPoint> cut;
	for (const SolidOpFace& face : solid) {
		SolidOpFace kept;
		for (size_t k = 0; k < face.size (); ++k) {
			const SolidOpPoint& a = face[k];
			const SolidOpPoint& b = face[(k + 1) % face.size ()];
			const double da = SolidOpDot (plane.n, a) - plane.d;
			const double db = SolidOpDot (plane.n, b) - plane.d;
			if (da <= SolidOpEps) {
				kept.push_back (a);
				if (std::fabs (da) <= SolidOpEps)
					cut.push_back (a);
			}
			if ((da < -SolidOpEps && db > SolidOpEps) || (da > SolidOpEps && db < -SolidOpEps)) {
				const double s = da / (da - db);
				const SolidOpPoint p { a.x + s * (b.x - a.x), a.y + s * (b.y - a.y), a.z + s * (b.z - a.z) };
				kept.push_back (p);
				cut.push_back (p);
			}
		}
		// A face that lies in the plane itself is left to the cap; one that is only parallel stays.
		SolidOpPlane own;
		if (kept.size () >= 3 && SolidOpFacePlane (kept, own) &&
			(SolidOpDot (own.n, plane.n) < 1.0 - 1e-9 || std::fabs (own.d - plane.d) > 1e-7))
			result.push_back (kept);
	}
	// The cap: the distinct cut points, ordered counter-clockwise around the plane's normal.
	std::vector<SolidOpPoint> cap;
	for (const SolidOpPoint& p : cut) {
		const bool known = std::any_of (cap.begin (), cap.end (), [&] (const SolidOpPoint& q) {
			const SolidOpPoint d = SolidOpSub (p, q);
			return SolidOpDot (d, d) < 1e-14;
		});
		if (!known)
			cap.push_back (p);
	}
	if (cap.size () >= 3 && result.size () >= 3) {
		SolidOpPoint centre { 0, 0, 0 };
		for (const SolidOpPoint& p : cap)
			centre = { centre.x + p.x / cap.size (), centre.y + p.y / cap.size (), centre.z + p.z / cap.size () };
		const SolidOpPoint u0 = SolidOpSub (cap.front (), centre);
		const double ul = std::sqrt (SolidOpDot (u0, u0));
		const SolidOpPoint u { u0.x / ul, u0.y / ul, u0.z / ul };
		const SolidOpPoint v = SolidOpCross (plane.n, u);
		std::sort (cap.begin (), cap.end (), [&] (const SolidOpPoint& a, const SolidOpPoint& b) {
			const SolidOpPoint da = SolidOpSub (a, centre), db = SolidOpSub (b, centre);
			return std::atan2 (SolidOpDot (da, v), SolidOpDot (da, u)) < std::atan2 (SolidOpDot (db, v), SolidOpDot (db, u));
		});
		result.push_back (cap);
	}
	if (result.size () < 4)
		result.clear ();
	return result;
}

SolidOpSolid SolidOpClipAll (SolidOpSolid solid, const std::vector<SolidOpPlane>& planes)
{
	for (const SolidOpPlane& plane : planes) {
		if (solid.empty ())
			break;
		solid = SolidOpClip (solid, plane);
	}
	return solid;
}

// The convex pieces of a that lie outside the convex solid with the planes.
std::vector<SolidOpSolid> SolidOpOutsidePieces (const SolidOpSolid& a, const std::vector<SolidOpPlane>& planes)
{
	std::vector<SolidOpSolid> pieces;
	std::vector<SolidOpPlane> inside;
	for (const SolidOpPlane& plane : planes) {
		std::vector<SolidOpPlane> bounds = inside;
		bounds.push_back ({ { -plane.n.x, -plane.n.y, -plane.n.z }, -plane.d });
		SolidOpSolid piece = SolidOpClipAll (a, bounds);
		if (!piece.empty ())
			pieces.push_back (std::move (piece));
		inside.push_back (plane);
	}
	return pieces;
}

// The faces as a mesh body in the coordinates of toLocal, vertices shared and every edge once.
Modeler::MeshBody SolidOpMeshBody (const std::vector<SolidOpSolid>& solids, const API_Tranmat& toLocal)
{
	Modeler::MeshBody body;
	std::map<std::tuple<long long, long long, long long>, Int32> known;
	const auto vertexIndex = [&] (const SolidOpPoint& world) {
		const SolidOpPoint p = SolidOpApply (toLocal, world);
		const auto key = std::make_tuple (std::llround (p.x * 1e7), std::llround (p.y * 1e7), std::llround (p.z * 1e7));
		const auto found = known.find (key);
		if (found != known.end ())
			return found->second;
		const Int32 index = static_cast<Int32> (body.vertices.size ());
		body.vertices.push_back ({ p.x, p.y, p.z });
		known.emplace (key, index);
		return index;
	};
	for (const SolidOpSolid& solid : solids) {
		for (const SolidOpFace& face : solid) {
			Modeler::MeshBodyPolygon polygon;
			for (const SolidOpPoint& p : face) {
				const Int32 index = vertexIndex (p);
				if (polygon.vertices.empty () || (polygon.vertices.back () != index && polygon.vertices.front () != index))
					polygon.vertices.push_back (index);
			}
			if (polygon.vertices.size () >= 3)
				body.polygons.push_back (polygon);
		}
	}
	bool closed = true;
	for (Int32 f = 0; f < static_cast<Int32> (body.polygons.size ()); ++f) {
		const std::vector<Int32>& vertices = body.polygons[f].vertices;
		for (size_t k = 0; k < vertices.size (); ++k) {
			const Int32 a = vertices[k];
			const Int32 b = vertices[(k + 1) % vertices.size ()];
			auto edge = std::find_if (body.edges.begin (), body.edges.end (),
									  [&] (const Modeler::MeshBodyEdge& e) { return e.vert1 == b && e.vert2 == a && e.pgon2 < 0; });
			if (edge != body.edges.end ())
				edge->pgon2 = f;
			else
				body.edges.push_back ({ a, b, f, -1, Modeler::MeshBodyEdgeHard });
		}
	}
	for (const Modeler::MeshBodyEdge& edge : body.edges)
		closed = closed && edge.pgon2 >= 0;
	body.status = closed ? Modeler::MeshBodyClosed : 0;
	return body;
}

// The resulting solids in world coordinates; empty when nothing is left.
std::vector<SolidOpSolid> SolidOpResult (const SolidOpSolid& target, const SolidOpSolid& operatorSolid, Int32 operation)
{
	std::vector<SolidOpPlane> targetPlanes, operatorPlanes;
	const bool convex = SolidOpConvexPlanes (target, targetPlanes) && SolidOpConvexPlanes (operatorSolid, operatorPlanes);
	if (operation == APISolid_Add) {
		if (!convex)
			return { target, operatorSolid };
		std::vector<SolidOpSolid> result { target };
		for (SolidOpSolid& piece : SolidOpOutsidePieces (operatorSolid, targetPlanes))
			result.push_back (std::move (piece));
		return result;
	}
	if (!convex)
		return { target };
	if (operation == APISolid_Intersect) {
		SolidOpSolid common = SolidOpClipAll (target, operatorPlanes);
		if (common.empty ())
			return {};
		return { common };
	}
	return SolidOpOutsidePieces (target, operatorPlanes);
}

GSErrCode SolidOpCheckMorph (const Session& session, const API_Guid& guid)
{
	const ElementData* element = FindElement (session.project, guid);
	if (element == nullptr || !IsSeenFromCurrentDatabase (session, *element))
		return APIERR_BADID;
	if (element->element.header.type.typeID != API_MorphID)
		return APIERR_BADELEMENTTYPE;
	return CheckElementEditable (session.project, *element);
}

}

GSErrCode ACAPI_Element_SolidOperation_Create (const API_Guid& target, const API_Guid& operatorElem, API_SolidOperationID operation,
												GS::Array<API_Guid>* resultElements)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Element_SolidOperation_Create", [&] {
			return ElementKey (target) + " " + ElementKey (operatorElem) + " " + std::to_string (static_cast<Int32> (operation));
		}))
		return err;
	if (resultElements == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!InUndoScope (session))
		return APIERR_NEEDSUNDOSCOPE;
	if (GSErrCode err = SolidOpCheckMorph (session, target))
		return err;
	if (GSErrCode err = SolidOpCheckMorph (session, operatorElem))
		return err;
	switch (operation) {
		case APISolid_Substract: case APISolid_SubstractUp: case APISolid_SubstractDown: case APISolid_Intersect: case APISolid_Add:
			break;
		default:
			return APIERR_BADPARS;
	}
	if (target == operatorElem)
		return APIERR_BADPARS;
	const ElementData& targetData = *FindElement (session.project, target);
	const ElementData& operatorData = *FindElement (session.project, operatorElem);
	const Modeler::MeshBody empty;
	const Modeler::MeshBody& targetBody = targetData.memo.morphBody.has_value () ? *targetData.memo.morphBody : empty;
	const Modeler::MeshBody& operatorBody = operatorData.memo.morphBody.has_value () ? *operatorData.memo.morphBody : empty;
	const API_Tranmat& placement = targetData.element.morph.tranmat;
	API_Tranmat toLocal {};
	if (!SolidOpInverse (placement, toLocal))
		return APIERR_BADPARS;
	const std::vector<SolidOpSolid> solids = SolidOpResult (SolidOpWorldSolid (targetBody, placement),
															SolidOpWorldSolid (operatorBody, operatorData.element.morph.tranmat), operation);
	if (solids.empty ())
		return APIERR_BADPARS;

	ElementData result = targetData;
	result.element.header.guid = NewGuid ();
	result.element.header.creaStamp = result.element.header.modiStamp = NextStamp (session.project);
	result.memo.morphBody = SolidOpMeshBody (solids, toLocal);
	result.memo.morphMaterialMapTable.reset ();
	const API_Guid resultGuid = result.element.header.guid;
	EraseWithDependents (session, { target, operatorElem });
	PutElement (session.project, std::move (result));
	if (session.newElementEcho)
		QueueEvent (session, APINotifyElement_New, FindElement (session.project, resultGuid)->element.header);
	resultElements->Clear ();
	resultElements->Push (resultGuid);
	return NoError;
}
