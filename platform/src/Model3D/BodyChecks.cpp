// The 3D model's invariant: every element of a type that Archicad shows as a solid gets a body
// from the generator. An element the generator skips is missing from every box, cut, drawing and
// quantity read from the model, so the model checks name it (one line per element).
#include "Model3D/BodyBuilders.hpp"

#include "Core/DomainHooks.hpp"
#include "Elements/ElementAccess.hpp"
#include "Elements/ElementTypes.hpp"
#include "Core/PlanGeometry.hpp"
#include "MEP/MEPStore.hpp"
#include "Model3D/PlanRegionCuts.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <cstring>
#include <mutex>
#include <optional>
#include <type_traits>
#include <vector>
#include <unordered_map>
#include <unordered_set>

namespace acstub::model {

namespace {

// Types that get no body here: the railing parts other than posts, panels, toprails and handrails.
const std::unordered_set<API_ElemTypeID> BodiesNotBuiltYet {
	API_RailingRailID, API_RailingInnerPostID, API_RailingBalusterID,
	API_RailingToprailEndID, API_RailingHandrailEndID, API_RailingRailEndID, API_RailingToprailConnectionID,
	API_RailingHandrailConnectionID, API_RailingRailConnectionID, API_RailingEndFinishID,
};

// What a solid is built of in Archicad. Owners of parts (curtain walls, stairs, railings) and the
// segments of columns and beams are left out: their bodies are held by their parts or owners,
// which are checked themselves. Opening elements are voids.
bool TypeHasBody (API_ElemTypeID type)
{
	switch (type) {
		case API_WallID: case API_ColumnID: case API_BeamID: case API_WindowID: case API_DoorID: case API_ObjectID: case API_LampID:
		case API_SlabID: case API_RoofID: case API_MeshID: case API_ZoneID: case API_ShellID: case API_MorphID: case API_SkylightID:
		case API_CurtainWallFrameID: case API_CurtainWallPanelID: case API_CurtainWallJunctionID: case API_CurtainWallAccessoryID:
		case API_RiserID: case API_TreadID: case API_StairStructureID:
			return true;
		default:
			return type >= API_RailingToprailID && type <= API_RailingEndFinishID && type != API_RailingSegmentID && type != API_RailingNodeID &&
				   type != API_RailingBalusterSetID && type != API_RailingPatternID;
	}
}

// Whether the plan shape the element is drawn with encloses a volume: an outline of some area
// between a bottom and a higher top.
bool PlanShapeHasVolume (const ProjectState& project, const ElementData& data)
{
	const std::optional<ElementShape> shape = PlanShapeOf (project, data);
	if (!shape.has_value () || shape->contours.empty () || !(shape->top > shape->bottom))
		return false;
	const ShapeContour& outline = shape->contours.front ();
	return std::abs (PlanSignedArea (ChordCorners (outline.corners, outline.arcAngles))) > 1e-9;
}

bool DescribesNoSolid (const ProjectState& project, const ElementData& data);

// A roof's plan is its polygon: it describes a solid when it has a thickness and its outline
// encloses some area.
bool RoofDescribesNoSolid (const ElementData& roof)
{
	const std::vector<ShapeContour> contours = ContoursOfMemo (roof.memo);
	if (!(roof.element.roof.thickness > 0.0) || contours.empty ())
		return true;
	const ShapeContour& outline = contours.front ();
	return !(std::abs (PlanSignedArea (ChordCorners (outline.corners, outline.arcAngles))) > 1e-9);
}

// A skylight of no size, in no roof or shell that has a body, or whose hole misses its host (in
// plan: a roof's planes, the box of a shell's bodies) cuts nothing and so has no body.
bool SkylightDescribesNoSolid (const ProjectState& project, const ElementData& skylight)
{
	const ElementData* host = FindElement (project, skylight.element.skylight.owner);
	const std::optional<std::vector<API_Coord>> hole = SkylightHoleRectangle (project, skylight);
	if (host == nullptr || !hole.has_value () || DescribesNoSolid (project, *host))
		return true;
	if (host->element.header.type.typeID == API_ShellID) {
		Int32 ids = 1;
		double minX = 1e30, minY = 1e30, maxX = -1e30, maxY = -1e30;
		for (const ModelBody& body : ShellBodies (project, *host, ids))
			for (const Vec3& v : body.vertices) {
				minX = std::min (minX, v.x), maxX = std::max (maxX, v.x);
				minY = std::min (minY, v.y), maxY = std::max (maxY, v.y);
			}
		return !((*hole)[0].x < maxX && (*hole)[2].x > minX && (*hole)[0].y < maxY && (*hole)[2].y > minY);
	}
	for (const RoofPlanePiece& piece : RoofPlanePiecesOf (project, *host)) {
		std::vector<API_Coord> outline;
		for (const Vec3& corner : piece.corners)
			outline.push_back ({ corner.x, corner.y });
		if (PlanRegionArea (PlanRegionInside ({ PlanLoopOf (std::move (outline), {}, 0, true) }, *hole, 0)) > 1e-12)
			return false;
	}
	return true;
}

// Elements whose own data describe no solid, so that no body is missing: a library part instance
// of no size or height (a 2D symbol), a zone of no room height, a shell without a profile, an
// element whose plan shape encloses no volume (a wall of no height, a slab without a polygon, a
// column without segments), a window or door of no size or not in a wall that has a body, and a
// curtain wall junction or accessory off its frames.
bool DescribesNoSolid (const ProjectState& project, const ElementData& data)
{
	const auto placedNothing = [&] (const API_ObjectType& object) {
		return !HasPlacedVolume (PlacedSize (project, object), PlacedHeight (project, data, object.libInd));
	};
	const auto cutsNothing = [&] (const API_WindowType& opening) {
		const ElementData* owner = FindElement (project, opening.owner);
		return !(opening.openingBase.width > 0.0) || !(opening.openingBase.height > 0.0) || owner == nullptr ||
			   owner->element.header.type.typeID != API_WallID || !WallAxis::Of (owner->element.wall).has_value () ||
			   DescribesNoSolid (project, *owner);
	};
	switch (data.element.header.type.typeID) {
		case API_ObjectID: return placedNothing (data.element.object);
		case API_LampID:   return placedNothing (data.element.lamp);
		case API_ZoneID:   return !(data.element.zone.roomHeight > 0.0) || !PlanShapeHasVolume (project, data);
		case API_ShellID:  return !(data.element.shell.thickness > 0.0) || !data.memo.shellProfileCoords.has_value ();
		case API_SkylightID: return SkylightDescribesNoSolid (project, data);
		case API_CurtainWallJunctionID:
		case API_CurtainWallAccessoryID: return CurtainWallPartPlacesNothing (project, data);
		case API_WindowID: return cutsNothing (data.element.window);
		case API_DoorID:   return cutsNothing (data.element.door);
		case API_RoofID:   return RoofDescribesNoSolid (data);
		case API_WallID: case API_ColumnID: case API_BeamID: case API_SlabID:
			return !PlanShapeHasVolume (project, data);
		default:           return false;
	}
}

// An MEP element the model holds bodies for that describes none: a route without a segment of
// some length and section, a component with no size of its own, of its part or of its ports.
bool MEPDescribesNoSolid (const ProjectState& project, const MEPObjectData& object)
{
	const auto sized = [] (Int32 shape, double width, double height) { return width > 0.0 && (shape == 1 || height > 0.0); };
	if (object.kind == MEPKind::RoutingElement) {
		for (size_t s = 0; s < object.segments.size () && s + 1 < object.nodes.size (); ++s) {
			const MEPObjectData* segment = FindMEPObject (project, object.segments[s]);
			const MEPObjectData* from = FindMEPObject (project, object.nodes[s]);
			const MEPObjectData* to = FindMEPObject (project, object.nodes[s + 1]);
			if (segment != nullptr && from != nullptr && to != nullptr && sized (segment->shape, segment->width, segment->height) &&
				std::hypot (to->position.x - from->position.x, to->position.y - from->position.y, to->position.z - from->position.z) > 1e-6)
				return false;
		}
		return true;
	}
	if (object.kind == MEPKind::FlexibleSegment)
		return object.controlPoints.size () < 2;
	if (object.xSize > 0.0 || object.ySize > 0.0)
		return false;
	if (const LibraryPartData* part = FindMEPComponentPart (project, object.libraryPart); part != nullptr && (part->a > 0.0 || part->b > 0.0))
		return false;
	for (const API_Guid& guid : object.ports)
		if (const MEPPortData* port = FindMEPPort (project, guid); port != nullptr && (port->width > 0.0 || port->height > 0.0))
			return false;
	return true;
}

// What an MEP element's body is made of, as one number: the checks run after every step, and most
// steps leave the MEP objects and their ports as they were.
struct BodyInputsDigest {
	UInt64 value = 1469598103934665603ULL;

	void Bytes (const void* data, size_t size)
	{
		const unsigned char* bytes = static_cast<const unsigned char*> (data);
		for (size_t i = 0; i < size; ++i)
			value = (value ^ bytes[i]) * 1099511628211ULL;
	}
	template <typename T>
	void Add (const T& v)
	{
		static_assert (std::is_trivially_copyable_v<T>);
		Bytes (&v, sizeof (v));
	}
	template <typename T>
	void Add (const std::optional<T>& v)
	{
		Add (v.has_value ());
		if (v.has_value ())
			Add (*v);
	}
	template <typename T>
	void Add (const std::vector<T>& v)
	{
		Add (v.size ());
		for (const T& item : v)
			Add (item);
	}
};

UInt64 MEPBodyInputs (const ProjectState& project)
{
	BodyInputsDigest d;
	const MEPData& mep = MEPOf (project);
	d.Add (mep.order);
	for (const API_Guid& guid : mep.order) {
		const MEPObjectData* o = FindMEPObject (project, guid);
		if (o == nullptr)
			continue;
		d.Add (o->kind), d.Add (o->owner), d.Add (o->ports), d.Add (o->offsetFromHomeStory), d.Add (o->segments), d.Add (o->nodes);
		d.Add (o->shape), d.Add (o->width), d.Add (o->height), d.Add (o->preferenceTable), d.Add (o->beginNode), d.Add (o->endNode);
		d.Add (o->anchor), d.Add (o->referenceLineOffsetX), d.Add (o->referenceLineOffsetY), d.Add (o->wallThickness), d.Add (o->flangeSize);
		d.Add (o->rigidSegments), d.Add (o->position), d.Add (o->elbows), d.Add (o->transitions), d.Add (o->anchorPoint), d.Add (o->orientation);
		d.Add (o->baseRotation), d.Add (o->reflected), d.Add (o->libraryPart), d.Add (o->xSize), d.Add (o->ySize), d.Add (o->insulationThickness);
		d.Add (o->factorRadius), d.Add (o->offsetY), d.Add (o->offsetZ), d.Add (o->controlledByPreference), d.Add (o->branchAngle);
		d.Add (o->branchLength), d.Add (o->controlPoints), d.Add (o->routingParameters.has_value ());
		for (const API_Guid& port : o->ports)
			if (const MEPPortData* p = FindMEPPort (project, port); p != nullptr)
				d.Add (p->position), d.Add (p->orientation), d.Add (p->shape), d.Add (p->width), d.Add (p->height), d.Add (p->outerDiameter);
	}
	return d.value;
}

// The inputs last found to give every MEP element its body.
UInt64 mepCheckedWithBodies = 0;

void CheckMEPBodies (const ProjectState& project, std::vector<std::string>& broken)
{
	const UInt64 inputs = MEPBodyInputs (project);
	if (inputs == mepCheckedWithBodies)
		return;
	const size_t brokenBefore = broken.size ();
	GS::Array<API_Guid> held;
	for (const API_Guid& guid : MEPOf (project).order)
		if (const MEPObjectData* object = FindMEPObject (project, guid);
			object != nullptr && MEPHoldsBodies (project, guid) && !MEPDescribesNoSolid (project, *object))
			held.Push (guid);
	if (held.IsEmpty ())
		return;
	const std::shared_ptr<const Model3DData> model = GenerateModel (project, held, false);
	for (const API_Guid& guid : held)
		if (model->indexOf.count (guid) == 0) {
			const MEPKindInfo* kind = FindMEPKind (FindMEPObject (project, guid)->kind);
			broken.push_back ("the MEP element " + GuidText (guid) + " of kind " + (kind != nullptr ? kind->name : "Unknown") + " has no 3D body");
		}
	if (broken.size () == brokenBefore)
		mepCheckedWithBodies = inputs;
}

// The first segment of a column or beam with a section of some size that its bodies leave out.
std::optional<size_t> SegmentWithoutBody (const ElementData& data, const ModelElement& element)
{
	const auto missing = [&] (const auto& segments) -> std::optional<size_t> {
		for (size_t s = 0; s < segments.size (); ++s) {
			const API_AssemblySegmentData& section = segments[s].assemblySegmentData;
			if (!(section.nominalWidth > 0.0) || (!section.circleBased && !(section.nominalHeight > 0.0)))
				continue;
			if (std::none_of (element.bodies.begin (), element.bodies.end (), [&] (const ModelBody& body) { return body.segment == s + 1; }))
				return s;
		}
		return std::nullopt;
	};
	if (data.element.header.type.typeID == API_ColumnID && data.memo.columnSegments.has_value ())
		return missing (*data.memo.columnSegments);
	if (data.element.header.type.typeID == API_BeamID && data.memo.beamSegments.has_value ())
		return missing (*data.memo.beamSegments);
	return std::nullopt;
}

}

UInt64 BodyInputsStamp (const ProjectState& project, const ElementData& data)
{
	BodyInputsDigest d;
	const auto add = [&] (const ElementData& element) {
		d.Add (element.element.header.guid), d.Add (element.element.header.modiStamp), d.Add (reinterpret_cast<std::uintptr_t> (&element));
	};
	add (data);
	for (const ElementData* hole : PartsOf (project, data.element.header.guid, { API_WindowID, API_DoorID, API_SkylightID, API_OpeningID }))
		add (*hole);
	if (const ElementData* host = FindElement (project, HostElementOf (data)); host != nullptr)
		add (*host);
	// A wall's corners are mitred with the walls whose ends meet its own (and the walls meeting
	// theirs): moving one of them reshapes the wall with no change of its own.
	if (data.element.header.type.typeID == API_WallID)
		for (const ElementData* wall : WallsMeeting (project, { &data }))
			if (wall != &data)
				add (*wall);
	return d.value;
}

namespace {

// The elements last found with a body, by guid, with what their bodies stood on then: the checks
// run after every step, and a step changes few elements, so only those it changed are built again.
std::mutex checkedMutex;
std::unordered_map<API_Guid, UInt64> checkedWithBody;

void CheckBodies (const ProjectState& project, std::vector<std::string>& broken)
{
	std::lock_guard lock (checkedMutex);
	CheckMEPBodies (project, broken);
	GS::Array<API_Guid> held;
	for (const API_Guid& guid : project.elementOrder) {
		const ElementData* data = FindElement (project, guid);
		if (data == nullptr)
			continue;
		const API_ElemTypeID type = data->element.header.type.typeID;
		if (!TypeHasBody (type) || BodiesNotBuiltYet.count (type) != 0)
			continue;
		if (auto known = checkedWithBody.find (guid); known != checkedWithBody.end () && known->second == BodyInputsStamp (project, *data))
			continue;
		if (!DescribesNoSolid (project, *data))
			held.Push (guid);
	}
	if (held.IsEmpty ())
		return;
	// Openings only take away from walls, and a solid link may take a whole body away: the bodies
	// the elements' own data describe tell whether they have one at all.
	const std::shared_ptr<const Model3DData> model = GenerateModel (project, held, false, false);
	for (const API_Guid& guid : held) {
		if (const auto at = model->indexOf.find (guid); at != model->indexOf.end ()) {
			const ElementData* data = FindElement (project, guid);
			if (const std::optional<size_t> segment = SegmentWithoutBody (*data, model->elements[at->second])) {
				broken.push_back ("segment " + std::to_string (*segment + 1) + " of the element " + GuidText (guid) + " has no 3D body");
				continue;
			}
			checkedWithBody[guid] = BodyInputsStamp (project, *data);
			continue;
		}
		// Skylights may take all of a roof: it has a body only without them.
		if (const ElementData* data = FindElement (project, guid); data->element.header.type.typeID == API_RoofID) {
			Int32 ids = 1;
			if (!RoofBodiesOf (project, *data, false, ids).empty ()) {
				checkedWithBody[guid] = BodyInputsStamp (project, *data);
				continue;
			}
		}
		const ElemTypeInfo* info = FindElemTypeInfo (FindElement (project, guid)->element.header.type.typeID);
		broken.push_back ("the element " + GuidText (guid) + " of type " + (info != nullptr ? info->name : "Unknown") +
						  " has no 3D body");
	}
}

const DomainRegistration BodyChecksRow ({ "modelBodies", 462, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, CheckBodies });

}

}
