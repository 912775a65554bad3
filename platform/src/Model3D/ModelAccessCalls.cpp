// Archicad's current 3D model read component by component (ACAPI_ModelAccess_...): the bodies the
// generator makes of every element of the project, each in its own coordinates with its
// transformation, with its edges, polygon edges and normals, one surface per face in the model's
// material table, and a light per lamp; and the bounds of elements (ACAPI_Element_CalcBounds), from
// their bodies where they have any (an element without one has no extent in z). What the 3D
// window's renovation filter hides is not in the model. The model is made when it is first read
// and remade when the project has changed since; each body's edge tables are made when the body is
// first read.
#include "Model3D/BodyBuilders.hpp"
#include "Model3D/ModelBodies.hpp"

#include "ACAPI/APIAttributes.hpp"
#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APIModelAccess.hpp"
#include "Core/DomainHooks.hpp"
#include "Core/DesignOptionDisplay.hpp"
#include "Core/ElementCategories.hpp"
#include "Elements/ElementAccess.hpp"
#include "MEP/MEPStore.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "StandIn/Calls.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace acstub::model {
std::optional<API_Box3D> ElementBoundsOf (const ProjectState& project, const ElementData& data);
}

using namespace acstub::model;

namespace {

struct AccessFace {
	Int32 fpedg;
	Int32 lpedg;
};

struct AccessBody {
	const ModelBody*   source;
	API_Guid           element;
	Vec3               origin;			// the body's own coordinates start here
	API_Box3D          bounds;
	bool               textured;
	std::vector<Int32> faceUmats;		// per face, 0: none
	// Made when the body is first read.
	bool                         tabled = false;
	std::vector<std::pair<Int32, Int32>> edges;		// vertex numbers from 1
	std::vector<Int32>           pedgs;
	std::vector<AccessFace>      faces;
};

struct AccessElement {
	ElementPtr record;		// the record the bodies were made of
	Int32      fbody;
	Int32      lbody;
	Int32      flight;
	Int32      llight;
};

// What tells that the project changed: element records are replaced, never edited in place, and
// every change hands out a new stamp; undo puts an older stamp back.
struct ProjectSignature {
	UInt64 stamp = 0;
	size_t elements = 0;
	UInt64 attributes = 0;		// the attributes' revision: surfaces, composites and materials show in the model
	size_t stories = 0;
	size_t libraryParts = 0;
	UInt64 renovationFilters = 0;	// the version of the windows' renovation filters
	// The store, held: a held store is never edited in place (an edit copies it first), so while the
	// project holds the same one, which options the 3D window shows and what they hold are unchanged.
	DesignOptionDataPtr designOptions;
	UInt64 mep = 0;		// the MEP store's version

	bool operator== (const ProjectSignature&) const = default;
};

struct CurrentModel {
	bool                                         made = false;
	ProjectSignature                             signature;
	std::shared_ptr<const Model3DData>           data;
	std::vector<AccessBody>                      bodies;
	std::unordered_map<API_Guid, AccessElement>  elements;
	std::vector<API_AttributeIndex>              umats;
	std::vector<API_LghtType>                    lights;
	Int32                                        currentBody = 0;	// 1-based; 0 none
};

// Guarded by the session mutex.
CurrentModel& TheModel ()
{
	static CurrentModel model;
	return model;
}

void ResetCurrentModel (Session&, ResetDepth)
{
	TheModel () = CurrentModel {};
}

const DomainRegistration ModelAccessDomain ({ "modelAccess", 461, nullptr, ResetCurrentModel, nullptr, nullptr, nullptr });

API_DatabaseInfo Window3D ()
{
	API_DatabaseInfo window {};
	window.typeID = APIWind_3DModelID;
	return window;
}

ProjectSignature SignatureOf (const ProjectState& project)
{
	ProjectSignature signature;
	signature.stamp = project.stamp;
	signature.elements = project.elementOrder.size ();
	signature.attributes = project.attributeRevision;
	signature.stories = project.stories.size ();
	signature.libraryParts = project.libraryParts.size ();
	signature.renovationFilters = project.renovationFilters.Version ();
	signature.designOptions = project.designOptions;
	signature.mep = MEPOf (project).version.value;
	return signature;
}

// Whether the project still is what the model was made of. Asked at every model access call, so
// it compares in place: nothing is copied or formatted.
bool SignatureHolds (const ProjectSignature& signature, const ProjectState& project)
{
	return signature.stamp == project.stamp && signature.elements == project.elementOrder.size () &&
		   signature.attributes == project.attributeRevision && signature.stories == project.stories.size () &&
		   signature.libraryParts == project.libraryParts.size () && signature.designOptions == project.designOptions &&
		   signature.renovationFilters == project.renovationFilters.Version ();
}

bool HasModelType (API_ElemTypeID type)
{
	switch (type) {
		case API_WallID: case API_ColumnID: case API_BeamID: case API_WindowID: case API_DoorID: case API_ObjectID:
		case API_LampID: case API_SlabID: case API_RoofID: case API_MeshID: case API_ZoneID: case API_CurtainWallID:
		case API_CurtainWallSegmentID: case API_CurtainWallFrameID: case API_CurtainWallPanelID: case API_CurtainWallJunctionID:
		case API_CurtainWallAccessoryID: case API_ShellID: case API_SkylightID: case API_MorphID: case API_StairID:
		case API_RiserID: case API_TreadID: case API_StairStructureID: case API_RailingID: case API_BeamSegmentID:
		case API_ColumnSegmentID: case API_OpeningID:
			return true;
		default:
			return type >= API_RailingToprailID && type <= API_RailingEndFinishID;
	}
}

Int32 UmatOf (CurrentModel& model, std::map<Int32, Int32>& umatIndex, API_AttributeIndex surface)
{
	if (surface.ToInt32_Deprecated () <= 0)
		return 0;
	const auto [found, added] = umatIndex.emplace (surface.ToInt32_Deprecated (), static_cast<Int32> (model.umats.size () + 1));
	if (added)
		model.umats.push_back (surface);
	return found->second;
}

void MakeModel (const ProjectState& project, CurrentModel& model)
{
	model = CurrentModel {};
	model.made = true;
	model.signature = SignatureOf (project);
	// What the 3D window's renovation filter hides has no bodies and gives no light.
	const API_Guid renovationFilter = RenovationFilterOf3DWindow (project);
	const auto shown = [&] (const ElementData& data) {
		return RenovationDisplayOf (project, data, renovationFilter) != acstub::RenovationDisplay::Hide &&
			   ShownByDesignOptions (project, data.element.header.guid, Window3D ());
	};
	GS::Array<API_Guid> all;
	for (const API_Guid& guid : project.elementOrder)
		if (const ElementData* data = FindElement (project, guid); data != nullptr && shown (*data))
			all.Push (guid);
	// MEP elements are held apart from element records; a route holds the bodies of its parts.
	for (const API_Guid& guid : MEPOf (project).order)
		if (MEPHoldsBodies (project, guid))
			all.Push (guid);
	model.data = GenerateModel (project, all);
	std::map<Int32, Int32> umatIndex;
	for (const ModelElement& element : model.data->elements) {
		const ElementData* data = FindElement (project, element.guid);
		AccessElement& access = model.elements[element.guid];
		access.fbody = static_cast<Int32> (model.bodies.size () + 1);
		for (const ModelBody& body : element.bodies) {
			AccessBody accessBody { &body, element.guid, {}, {}, element.type != API_ZoneID, {} };
			if (!body.vertices.empty ()) {
				Vec3 lo = body.vertices.front ();
				Vec3 hi = lo;
				for (const Vec3& v : body.vertices) {
					lo = { std::min (lo.x, v.x), std::min (lo.y, v.y), std::min (lo.z, v.z) };
					hi = { std::max (hi.x, v.x), std::max (hi.y, v.y), std::max (hi.z, v.z) };
				}
				accessBody.origin = lo;
				accessBody.bounds = { lo.x, lo.y, lo.z, hi.x, hi.y, hi.z };
			}
			for (const BodyFace& face : body.faces)
				accessBody.faceUmats.push_back (data != nullptr ? UmatOf (model, umatIndex, SurfaceOfFace (project, *data, body, face)) : 0);
			model.bodies.push_back (std::move (accessBody));
		}
		access.lbody = static_cast<Int32> (model.bodies.size ());
	}
	for (const API_Guid& guid : project.elementOrder) {
		const ElementData* data = FindElement (project, guid);
		if (data == nullptr || !HasModelType (data->element.header.type.typeID))
			continue;
		AccessElement& access = model.elements[guid];
		access.record = project.elements.at (guid);
		if (access.fbody == 0)
			access.fbody = static_cast<Int32> (model.bodies.size () + 1), access.lbody = access.fbody - 1;
		access.flight = static_cast<Int32> (model.lights.size () + 1);
		if (data->element.header.type.typeID == API_LampID && shown (*data)) {
			const API_ObjectType& lamp = data->element.lamp;
			const API_StoryType* story = FindStory (project, data->element.header.floorInd);
			API_LghtType light {};
			light.lampGuid = guid;
			light.position = { lamp.pos.x, lamp.pos.y, (story != nullptr ? story->level : 0.0) + lamp.level };
			const bool partKnown = lamp.libInd >= 1 && static_cast<size_t> (lamp.libInd) <= project.libraryParts.size ();
			light.color = partKnown ? project.libraryParts[static_cast<size_t> (lamp.libInd - 1)].lightColor : API_RGBColor { 1.0, 1.0, 1.0 };
			model.lights.push_back (light);
		}
		access.llight = static_cast<Int32> (model.lights.size ());
	}
	// Every MEP element is in the model; a part of a route holds no bodies of its own there.
	for (const API_Guid& guid : MEPOf (project).order) {
		AccessElement& access = model.elements[guid];
		if (access.fbody == 0)
			access.fbody = static_cast<Int32> (model.bodies.size () + 1), access.lbody = access.fbody - 1;
		access.flight = static_cast<Int32> (model.lights.size () + 1);
		access.llight = access.flight - 1;
	}
}

// The model as the project now is; remade when the project changed since it was made.
CurrentModel& ModelOf (const ProjectState& project)
{
	CurrentModel& model = TheModel ();
	if (!model.made || !SignatureHolds (model.signature, project))
		MakeModel (project, model);
	return model;
}

// The element as the model made it from its current record; null when the model holds none.
const AccessElement* AccessElementOf (const ProjectState& project, const API_Guid& guid, const ElementPtr& record)
{
	CurrentModel* model = &ModelOf (project);
	auto found = model->elements.find (guid);
	if (found == model->elements.end () || found->second.record != record) {
		MakeModel (project, *model);
		found = model->elements.find (guid);
		if (found == model->elements.end ())
			return nullptr;
	}
	return &found->second;
}

// The box of the element's bodies, from their vertices in project coordinates.
API_Box3D BoxOfBodies (const CurrentModel& model, const AccessElement& access)
{
	API_Box3D box { 1e30, 1e30, 1e30, -1e30, -1e30, -1e30 };
	for (Int32 index = access.fbody; index <= access.lbody; ++index) {
		for (const Vec3& v : model.bodies[static_cast<size_t> (index - 1)].source->vertices) {
			box.xMin = std::min (box.xMin, v.x), box.yMin = std::min (box.yMin, v.y), box.zMin = std::min (box.zMin, v.z);
			box.xMax = std::max (box.xMax, v.x), box.yMax = std::max (box.yMax, v.y), box.zMax = std::max (box.zMax, v.z);
		}
	}
	return box;
}

// A stair or railing is bounded by its parts too, those the project holds as elements of their own.
void WidenByPartElements (const ProjectState& project, const ElementData& owner, API_Box3D& box, bool& any)
{
	const API_ElemTypeID type = owner.element.header.type.typeID;
	if (type != API_StairID && type != API_RailingID)
		return;
	for (const auto& [list, guids] : owner.memo.subelementLists) {
		for (const API_Guid& guid : guids) {
			const auto part = project.elements.find (guid);
			if (part == project.elements.end ())
				continue;
			const AccessElement* access = AccessElementOf (project, guid, part->second);
			if (access == nullptr || access->fbody > access->lbody)
				continue;
			const API_Box3D partBox = BoxOfBodies (TheModel (), *access);
			box = { std::min (box.xMin, partBox.xMin), std::min (box.yMin, partBox.yMin), std::min (box.zMin, partBox.zMin),
					std::max (box.xMax, partBox.xMax), std::max (box.yMax, partBox.yMax), std::max (box.zMax, partBox.zMax) };
			any = true;
		}
	}
}

// An MEP element is bounded by its own bodies, a part of a route by its piece of the route.
GSErrCode MEPBoundsOf (const ProjectState& project, const API_Guid& guid, API_Box3D& box)
{
	if (FindMEPObject (project, guid) == nullptr)
		return APIERR_BADID;
	Int32 nextPolygonId = 1;
	bool any = false;
	API_Box3D bounds { 1e30, 1e30, 1e30, -1e30, -1e30, -1e30 };
	for (const ModelBody& body : MEPBodies (project, guid, true, nextPolygonId))
		for (const Vec3& v : body.vertices) {
			bounds = { std::min (bounds.xMin, v.x), std::min (bounds.yMin, v.y), std::min (bounds.zMin, v.z),
					   std::max (bounds.xMax, v.x), std::max (bounds.yMax, v.y), std::max (bounds.zMax, v.z) };
			any = true;
		}
	if (!any)
		return APIERR_GENERAL;
	box = bounds;
	return NoError;
}

std::optional<API_Box3D> ExternalBounds (const ProjectState& project, const API_Guid& guid)
{
	API_Box3D box {};
	return MEPBoundsOf (project, guid, box) == NoError ? std::optional<API_Box3D> (box) : std::nullopt;
}

const bool externalBoundsRegistered = (RegisterExternalBounds (&ExternalBounds), true);

std::optional<API_Box3D> GrossBodyBounds (const ProjectState& project, const ElementData& element)
{
	GS::Array<API_Guid> alone;
	alone.Push (element.element.header.guid);
	const std::shared_ptr<const Model3DData> model = GenerateModel (project, alone, false);
	API_Box3D box { 1e30, 1e30, 1e30, -1e30, -1e30, -1e30 };
	bool any = false;
	for (const ModelElement& placed : model->elements)
		for (const ModelBody& body : placed.bodies)
			for (const Vec3& v : body.vertices) {
				box = { std::min (box.xMin, v.x), std::min (box.yMin, v.y), std::min (box.zMin, v.z),
						std::max (box.xMax, v.x), std::max (box.yMax, v.y), std::max (box.zMax, v.z) };
				any = true;
			}
	return any ? std::optional<API_Box3D> (box) : std::nullopt;
}

const bool grossBodyBoundsRegistered = (RegisterGrossBodyBounds (&GrossBodyBounds), true);

// Edges shared by the faces that meet there, numbered in the order the faces first walk them.
void MakeBodyTables (AccessBody& body)
{
	if (body.tabled)
		return;
	body.tabled = true;
	std::unordered_map<UInt64, Int32> edgeOf;
	for (const BodyFace& face : body.source->faces) {
		AccessFace access { static_cast<Int32> (body.pedgs.size () + 1), 0 };
		const size_t n = face.vertices.size ();
		size_t start = 0;
		for (size_t c = 0; c <= face.holeStarts.size (); ++c) {
			const size_t end = c < face.holeStarts.size () ? face.holeStarts[c] : n;
			if (c > 0)
				body.pedgs.push_back (0);
			for (size_t i = start; i < end; ++i) {
				const Int32 a = static_cast<Int32> (face.vertices[i] + 1);
				const Int32 b = static_cast<Int32> (face.vertices[i + 1 < end ? i + 1 : start] + 1);
				const UInt64 key = (static_cast<UInt64> (std::min (a, b)) << 32) | static_cast<UInt32> (std::max (a, b));
				auto [found, added] = edgeOf.emplace (key, static_cast<Int32> (body.edges.size () + 1));
				if (added)
					body.edges.push_back ({ a, b });
				body.pedgs.push_back (body.edges[static_cast<size_t> (found->second - 1)].first == a ? found->second : -found->second);
			}
			start = end;
		}
		access.lpedg = static_cast<Int32> (body.pedgs.size ());
		body.faces.push_back (access);
	}
}

const char* ComponentName (API_3DTypeID type)
{
	static const char* const names[] = { "Undefined", "Body", "Pgon", "Pedg", "Edge", "Vert", "Vect", "Umat", "Lght" };
	return type >= API_BodyID && type <= API_LghtID ? names[type] : names[0];
}

AccessBody* CurrentBody (CurrentModel& model)
{
	if (model.currentBody < 1 || static_cast<size_t> (model.currentBody) > model.bodies.size ())
		return nullptr;
	return &model.bodies[static_cast<size_t> (model.currentBody - 1)];
}

bool InRange (Int32 index, size_t count)
{
	return index >= 1 && static_cast<size_t> (index) <= count;
}

// ---- convex decomposition ---------------------------------------------------------------

struct DecomposePoint {
	double x;
	double y;
	Int32  vertex;		// 1-based
};

double DecomposeCross (const DecomposePoint& a, const DecomposePoint& b, const DecomposePoint& c)
{
	return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool IsConvexRing (const std::vector<DecomposePoint>& ring)
{
	const size_t n = ring.size ();
	for (size_t i = 0; i < n; ++i)
		if (DecomposeCross (ring[i], ring[(i + 1) % n], ring[(i + 2) % n]) < -1e-12)
			return false;
	return true;
}

bool InTriangle (const DecomposePoint& p, const DecomposePoint& a, const DecomposePoint& b, const DecomposePoint& c)
{
	return DecomposeCross (a, b, p) >= -1e-12 && DecomposeCross (b, c, p) >= -1e-12 && DecomposeCross (c, a, p) >= -1e-12;
}

// Holes joined to the outline by a bridge from each hole's rightmost corner to a corner of the
// outline it sees, so that ear clipping can run on one ring.
std::vector<DecomposePoint> BridgedRing (std::vector<DecomposePoint> outer, std::vector<std::vector<DecomposePoint>> holes)
{
	std::sort (holes.begin (), holes.end (), [] (const auto& a, const auto& b) {
		const auto right = [] (const auto& ring) { return std::max_element (ring.begin (), ring.end (), [] (auto& p, auto& q) { return p.x < q.x; })->x; };
		return right (a) > right (b);
	});
	for (const std::vector<DecomposePoint>& hole : holes) {
		const size_t h = static_cast<size_t> (std::max_element (hole.begin (), hole.end (), [] (auto& p, auto& q) { return p.x < q.x; }) - hole.begin ());
		const DecomposePoint& m = hole[h];
		// The nearest outline corner whose segment to m crosses no outline edge.
		size_t best = outer.size ();
		double bestDistance = 0.0;
		for (size_t i = 0; i < outer.size (); ++i) {
			const DecomposePoint& p = outer[i];
			const double distance = (p.x - m.x) * (p.x - m.x) + (p.y - m.y) * (p.y - m.y);
			if (best != outer.size () && distance >= bestDistance)
				continue;
			bool blocked = false;
			for (size_t j = 0; j < outer.size () && !blocked; ++j) {
				const DecomposePoint& a = outer[j];
				const DecomposePoint& b = outer[(j + 1) % outer.size ()];
				if (j == i || (j + 1) % outer.size () == i)
					continue;
				const double d1 = DecomposeCross (m, p, a);
				const double d2 = DecomposeCross (m, p, b);
				const double d3 = DecomposeCross (a, b, m);
				const double d4 = DecomposeCross (a, b, p);
				blocked = ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0));
			}
			if (!blocked) {
				best = i;
				bestDistance = distance;
			}
		}
		if (best == outer.size ())
			continue;
		std::vector<DecomposePoint> joined (outer.begin (), outer.begin () + static_cast<std::ptrdiff_t> (best) + 1);
		for (size_t k = 0; k <= hole.size (); ++k)
			joined.push_back (hole[(h + k) % hole.size ()]);
		joined.insert (joined.end (), outer.begin () + static_cast<std::ptrdiff_t> (best), outer.end ());
		outer = std::move (joined);
	}
	return outer;
}

std::vector<std::vector<Int32>> ConvexParts (const AccessBody& body, const BodyFace& face)
{
	// Seen along the face's normal, the outline runs counter-clockwise.
	const Vec3& n = face.normal;
	Vec3 u = std::abs (n.z) > 0.9 ? Vec3 { 1.0, 0.0, 0.0 } : Vec3 { -n.y, n.x, 0.0 };
	const double length = std::sqrt (u.x * u.x + u.y * u.y + u.z * u.z);
	u = { u.x / length, u.y / length, u.z / length };
	const Vec3 v { n.y * u.z - n.z * u.y, n.z * u.x - n.x * u.z, n.x * u.y - n.y * u.x };
	std::vector<std::vector<DecomposePoint>> contours;
	size_t start = 0;
	for (size_t c = 0; c <= face.holeStarts.size (); ++c) {
		const size_t end = c < face.holeStarts.size () ? face.holeStarts[c] : face.vertices.size ();
		std::vector<DecomposePoint> ring;
		for (size_t i = start; i < end; ++i) {
			const Vec3& p = body.source->vertices[face.vertices[i]];
			ring.push_back ({ p.x * u.x + p.y * u.y + p.z * u.z, p.x * v.x + p.y * v.y + p.z * v.z, static_cast<Int32> (face.vertices[i] + 1) });
		}
		if (ring.size () >= 3)
			contours.push_back (std::move (ring));
		start = end;
	}
	std::vector<std::vector<Int32>> parts;
	if (contours.empty ())
		return parts;
	const auto indices = [] (const std::vector<DecomposePoint>& ring) {
		std::vector<Int32> result;
		for (const DecomposePoint& p : ring)
			result.push_back (p.vertex);
		return result;
	};
	if (contours.size () == 1 && IsConvexRing (contours.front ()))
		return { indices (contours.front ()) };
	std::vector<DecomposePoint> ring = BridgedRing (contours.front (), { contours.begin () + 1, contours.end () });
	// Ear clipping; a ring that no ear can be cut from any more (degenerate input) ends the clipping.
	while (ring.size () > 3) {
		bool cut = false;
		for (size_t i = 0; i < ring.size () && !cut; ++i) {
			const size_t a = (i + ring.size () - 1) % ring.size ();
			const size_t b = (i + 1) % ring.size ();
			if (DecomposeCross (ring[a], ring[i], ring[b]) <= 1e-12)
				continue;
			bool inside = false;
			for (size_t k = 0; k < ring.size () && !inside; ++k)
				if (k != a && k != i && k != b && ring[k].vertex != ring[a].vertex && ring[k].vertex != ring[i].vertex &&
					ring[k].vertex != ring[b].vertex)
					inside = InTriangle (ring[k], ring[a], ring[i], ring[b]);
			if (inside)
				continue;
			parts.push_back ({ ring[a].vertex, ring[i].vertex, ring[b].vertex });
			ring.erase (ring.begin () + static_cast<std::ptrdiff_t> (i));
			cut = true;
		}
		if (!cut)
			break;
	}
	if (ring.size () == 3 && std::abs (DecomposeCross (ring[0], ring[1], ring[2])) > 1e-12)
		parts.push_back (indices (ring));
	return parts;
}

}

GSErrCode ACAPI_Element_CalcBounds (const API_Elem_Head* elemHead, API_Box3D* box3D)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Element_CalcBounds", [&] { return elemHead != nullptr ? ElementKey (elemHead->guid) : std::string (); }))
		return err;
	if (elemHead == nullptr || box3D == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const auto record = session.project.elements.find (elemHead->guid);
	if (record == session.project.elements.end ())
		return MEPBoundsOf (session.project, elemHead->guid, *box3D);
	// An element of the 3D model is bounded by its bodies; one that the 3D window's renovation
	// filter hides by its plan geometry and levels.
	bool hasBody = false;
	// A curtain wall and its segments are bounded by the bodies of their parts.
	if (const std::vector<API_Guid> parts = CurtainWallPartsOf (session.project, *record->second); !parts.empty ()) {
		API_Box3D box { 1e30, 1e30, 1e30, -1e30, -1e30, -1e30 };
		for (const API_Guid& part : parts) {
			const auto partRecord = session.project.elements.find (part);
			if (partRecord == session.project.elements.end ())
				continue;
			const AccessElement* access = AccessElementOf (session.project, part, partRecord->second);
			if (access == nullptr || access->fbody > access->lbody)
				continue;
			const API_Box3D partBox = BoxOfBodies (TheModel (), *access);
			box = { std::min (box.xMin, partBox.xMin), std::min (box.yMin, partBox.yMin), std::min (box.zMin, partBox.zMin),
					std::max (box.xMax, partBox.xMax), std::max (box.yMax, partBox.yMax), std::max (box.zMax, partBox.zMax) };
			hasBody = true;
		}
		if (hasBody) {
			*box3D = box;
			return NoError;
		}
	}
	if (HasModelType (record->second->element.header.type.typeID)) {
		const AccessElement* access = AccessElementOf (session.project, elemHead->guid, record->second);
		API_Box3D bodies { 1e30, 1e30, 1e30, -1e30, -1e30, -1e30 };
		bool any = access != nullptr && access->fbody <= access->lbody;
		if (any)
			bodies = BoxOfBodies (TheModel (), *access);
		WidenByPartElements (session.project, *record->second, bodies, any);
		if (any) {
			*box3D = bodies;
			return NoError;
		}
		// A column or beam holds a body per segment: a segment is bounded by its own.
		const API_ElemTypeID type = record->second->element.header.type.typeID;
		if (type == API_ColumnSegmentID || type == API_BeamSegmentID) {
			const API_Guid& owner = type == API_ColumnSegmentID ? record->second->element.columnSegment.owner
																 : record->second->element.beamSegment.owner;
			const auto ownerRecord = session.project.elements.find (owner);
			const AccessElement* ownerAccess =
				ownerRecord != session.project.elements.end () ? AccessElementOf (session.project, owner, ownerRecord->second) : nullptr;
			const std::vector<const ElementData*> segments = PartsOf (session.project, owner, { type });
			const auto found = std::find (segments.begin (), segments.end (), record->second.get ());
			if (ownerAccess != nullptr && found != segments.end ()) {
				const UInt32 segment = static_cast<UInt32> (found - segments.begin ()) + 1;
				API_Box3D box { 1e30, 1e30, 1e30, -1e30, -1e30, -1e30 };
				bool own = false;
				for (Int32 index = ownerAccess->fbody; index <= ownerAccess->lbody; ++index) {
					const ModelBody& body = *TheModel ().bodies[static_cast<size_t> (index - 1)].source;
					if (body.segment != segment)
						continue;
					for (const Vec3& v : body.vertices)
						box = { std::min (box.xMin, v.x), std::min (box.yMin, v.y), std::min (box.zMin, v.z),
								std::max (box.xMax, v.x), std::max (box.yMax, v.y), std::max (box.zMax, v.z) };
					own = own || !body.vertices.empty ();
				}
				if (own) {
					*box3D = box;
					return NoError;
				}
			}
		}
		GS::Array<API_Guid> alone;
		alone.Push (elemHead->guid);
		const std::shared_ptr<const Model3DData> own = GenerateModel (session.project, alone);
		hasBody = !own->elements.empty ();
		// One hidden in 3D whose plan gives no extent (a stair, a railing) is bounded by its bodies.
		std::optional<API_Box3D> plan = ElementBoundsOf (session.project, *record->second);
		if (!plan.has_value () && hasBody) {
			API_Box3D box { 1e30, 1e30, 1e30, -1e30, -1e30, -1e30 };
			for (const ModelBody& body : own->elements.front ().bodies)
				for (const Vec3& v : body.vertices)
					box = { std::min (box.xMin, v.x), std::min (box.yMin, v.y), std::min (box.zMin, v.z),
							std::max (box.xMax, v.x), std::max (box.yMax, v.y), std::max (box.zMax, v.z) };
			*box3D = box;
			return NoError;
		}
	}
	std::optional<API_Box3D> box = ElementBoundsOf (session.project, *record->second);
	if (!box.has_value ())
		return APIERR_GENERAL;
	// Without a 3D body an element has no height: its plan extent, with an empty range in z.
	if (!hasBody) {
		box->zMin = 1e30;
		box->zMax = -1e30;
	}
	*box3D = *box;
	return NoError;
}

GSErrCode ACAPI_ModelAccess_Get3DInfo (const API_Elem_Head& elemHead, API_ElemInfo3D* info3D)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_ModelAccess_Get3DInfo", [&] { return GuidText (elemHead.guid); }))
		return err;
	if (info3D == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const auto record = session.project.elements.find (elemHead.guid);
	const bool mep = record == session.project.elements.end () && FindMEPObject (session.project, elemHead.guid) != nullptr;
	if (record == session.project.elements.end () && !mep)
		return APIERR_BADID;
	if (!mep && !HasModelType (record->second->element.header.type.typeID))
		return APIERR_BADELEMENTTYPE;
	// By reference: a copy of the record's handle costs two atomic counts a part of a curtain wall.
	static const ElementPtr noRecord;
	const AccessElement* access = AccessElementOf (session.project, elemHead.guid, mep ? noRecord : record->second);
	if (access == nullptr)
		return APIERR_BADID;
	*info3D = { access->fbody, access->lbody, access->flight, access->llight };
	return NoError;
}

GSErrCode ACAPI_ModelAccess_GetComponent (API_Component3D* component)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_ModelAccess_GetComponent", [&] {
			return component != nullptr ? std::string (ComponentName (component->header.typeID)) + " " + std::to_string (component->header.index) : std::string ();
		}))
		return err;
	if (component == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	CurrentModel& model = ModelOf (session.project);
	const Int32 index = component->header.index;
	if (component->header.typeID == API_BodyID) {
		if (!InRange (index, model.bodies.size ()))
			return APIERR_BADINDEX;
		AccessBody& body = model.bodies[static_cast<size_t> (index - 1)];
		MakeBodyTables (body);
		model.currentBody = index;
		API_BodyType& out = component->body;
		out = {};
		out.nVert = static_cast<Int32> (body.source->vertices.size ());
		out.nPgon = static_cast<Int32> (body.source->faces.size ());
		out.nEdge = static_cast<Int32> (body.edges.size ());
		out.nVect = out.nPgon;
		const double tranmat[12] = { 1, 0, 0, body.origin.x, 0, 1, 0, body.origin.y, 0, 0, 1, body.origin.z };
		std::copy (std::begin (tranmat), std::end (tranmat), out.tranmat.tmx);
		if (body.textured) {
			out.textureRefs[0] = index;
			out.textureRefs[1] = 1;
		}
		out.bounds = body.bounds;
		out.elemGuid = body.element;
		return NoError;
	}
	if (component->header.typeID == API_UmatID) {
		if (!InRange (index, model.umats.size ()))
			return APIERR_BADINDEX;
		component->umat.surfaceIndex = model.umats[static_cast<size_t> (index - 1)];
		return NoError;
	}
	if (component->header.typeID == API_LghtID) {
		if (!InRange (index, model.lights.size ()))
			return APIERR_BADINDEX;
		component->lght = model.lights[static_cast<size_t> (index - 1)];
		return NoError;
	}
	if (component->header.typeID < API_PgonID || component->header.typeID > API_VectID)
		return APIERR_BADPARS;
	const AccessBody* body = CurrentBody (model);
	if (body == nullptr)
		return APIERR_BADINDEX;
	const std::vector<BodyFace>& faces = body->source->faces;
	switch (component->header.typeID) {
		case API_PgonID:
			if (!InRange (index, faces.size ()))
				return APIERR_BADINDEX;
			component->pgon = { body->faces[static_cast<size_t> (index - 1)].fpedg, body->faces[static_cast<size_t> (index - 1)].lpedg,
								body->faceUmats[static_cast<size_t> (index - 1)], index };
			return NoError;
		case API_PedgID:
			if (!InRange (index, body->pedgs.size ()))
				return APIERR_BADINDEX;
			component->pedg.pedg = body->pedgs[static_cast<size_t> (index - 1)];
			return NoError;
		case API_EdgeID:
			if (!InRange (index, body->edges.size ()))
				return APIERR_BADINDEX;
			component->edge = { body->edges[static_cast<size_t> (index - 1)].first, body->edges[static_cast<size_t> (index - 1)].second };
			return NoError;
		case API_VertID: {
			if (!InRange (index, body->source->vertices.size ()))
				return APIERR_BADINDEX;
			const Vec3& p = body->source->vertices[static_cast<size_t> (index - 1)];
			component->vert = { p.x - body->origin.x, p.y - body->origin.y, p.z - body->origin.z };
			return NoError;
		}
		default: {
			if (!InRange (index, faces.size ()))
				return APIERR_BADINDEX;
			const Vec3& n = faces[static_cast<size_t> (index - 1)].normal;
			component->vect = { n.x, n.y, n.z };
			return NoError;
		}
	}
}

GSErrCode ACAPI_ModelAccess_GetNum (API_3DTypeID typeID, Int32* count)
{
	if (GSErrCode err = acstub::Call ("ACAPI_ModelAccess_GetNum", ComponentName (typeID)))
		return err;
	if (count == nullptr || typeID < API_BodyID || typeID > API_LghtID)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	CurrentModel& model = ModelOf (session.project);
	size_t total = 0;
	if (typeID == API_BodyID)
		total = model.bodies.size ();
	else if (typeID == API_UmatID)
		total = model.umats.size ();
	else if (typeID == API_LghtID)
		total = model.lights.size ();
	else
		for (AccessBody& body : model.bodies) {
			MakeBodyTables (body);
			total += typeID == API_PgonID || typeID == API_VectID ? body.source->faces.size ()
					 : typeID == API_PedgID						 ? body.pedgs.size ()
					 : typeID == API_EdgeID						 ? body.edges.size ()
																 : body.source->vertices.size ();
		}
	*count = static_cast<Int32> (total);
	return NoError;
}

GSErrCode ACAPI_ModelAccess_DecomposePgon (Int32 ipgon, Int32*** cpoly)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_ModelAccess_DecomposePgon", [&] { return std::to_string (ipgon); }))
		return err;
	if (cpoly == nullptr)
		return APIERR_BADPARS;
	*cpoly = nullptr;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const AccessBody* body = CurrentBody (ModelOf (session.project));
	if (body == nullptr || !InRange (ipgon, body->source->faces.size ()))
		return APIERR_BADINDEX;
	const std::vector<std::vector<Int32>> parts = ConvexParts (*body, body->source->faces[static_cast<size_t> (ipgon - 1)]);
	std::vector<Int32> layout { -static_cast<Int32> (parts.size ()) };
	for (const std::vector<Int32>& part : parts) {
		layout.push_back (-static_cast<Int32> (part.size ()));
		layout.insert (layout.end (), part.begin (), part.end ());
	}
	GSHandle handle = BMAllocateHandle (static_cast<GSSize> (layout.size () * sizeof (Int32)), 0, 0);
	if (handle == nullptr)
		return APIERR_MEMFULL;
	std::copy (layout.begin (), layout.end (), reinterpret_cast<Int32*> (*handle));
	*cpoly = reinterpret_cast<Int32**> (handle);
	return NoError;
}

GSErrCode ACAPI_ModelAccess_GetTextureCoord (const API_TexCoordPars* pars, API_UVCoord* uv)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_ModelAccess_GetTextureCoord",
											 [&] { return pars != nullptr ? std::to_string (pars->textureRefs[0]) + " " + std::to_string (pars->pgonIndex) : std::string (); }))
		return err;
	if (pars == nullptr || uv == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	CurrentModel& model = ModelOf (session.project);
	const Int32 bodyIndex = pars->textureRefs[0] + 1;
	if (!InRange (bodyIndex, model.bodies.size ()) || !model.bodies[static_cast<size_t> (bodyIndex - 1)].textured)
		return APIERR_BADINDEX;
	const AccessBody& body = model.bodies[static_cast<size_t> (bodyIndex - 1)];
	if (!InRange (pars->pgonIndex, body.source->faces.size ()))
		return APIERR_BADINDEX;
	// Planar projection onto the face, in the project's coordinates so that neighbouring faces of
	// one plane continue one another: u runs level along the face, v up it (on level faces u is x).
	const Vec3& n = body.source->faces[static_cast<size_t> (pars->pgonIndex - 1)].normal;
	Vec3 u = std::abs (n.z) > 0.9 ? Vec3 { 1.0, 0.0, 0.0 } : Vec3 { -n.y, n.x, 0.0 };
	const double length = std::sqrt (u.x * u.x + u.y * u.y);
	u = { u.x / length, u.y / length, 0.0 };
	const Vec3 v { n.y * u.z - n.z * u.y, n.z * u.x - n.x * u.z, n.x * u.y - n.y * u.x };
	const Vec3 p { pars->surfacePoint.x + body.origin.x, pars->surfacePoint.y + body.origin.y, pars->surfacePoint.z + body.origin.z };
	uv->u = p.x * u.x + p.y * u.y + p.z * u.z;
	uv->v = p.x * v.x + p.y * v.y + p.z * v.z;
	return NoError;
}
