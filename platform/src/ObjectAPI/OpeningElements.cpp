// Opening elements through the object interface: loading one, its live state, the openings
// connected to it, and its modifier.
#include "ObjectAPI/ObjectAPIState.hpp"

#include "ACAPI/APIErrors.hpp"
#include "Elements/ChangeGate.hpp"
#include "Elements/ElementStore.hpp"
#include "Elements/ElementTypes.hpp"
#include "StandIn/Project.hpp"

#include <algorithm>
#include <cmath>

namespace acstub::objectapi {

using namespace acstub::model;

// Every field but the link keeps the default of its own type; the result is returned by value, so
// callers can change it freely.
ACAPI::Element::OpeningState DefaultOpeningSettings ()
{
	ACAPI::Element::OpeningState state;
	// With Linked set, SetWidth in the modifiable extrusion parameters also writes the height and
	// SetHeight also writes the width, until the status is changed.
	state.extrusion.linkedStatus = ACAPI::Element::LinkedStatus::Linked;
	return state;
}

// The type is tested before the state is read, so another element type answers null, as does an
// opening that has no state. The shared pointer keeps a state alive for its holder even after
// Apply has put a new one in its place.
std::shared_ptr<const ACAPI::Element::OpeningState> OpeningStateOf (const ElementData& element)
{
	return element.element.header.type.typeID == API_OpeningID ? element.opening : nullptr;
}

// A type without an entry in the type table cannot be cut. Zones and openings are named one by one
// because the table's model and dependent flags alone are not relied on to exclude them.
bool CanBeCut (const ElementData& element)
{
	const API_ElemTypeID type = element.element.header.type.typeID;
	const ElemTypeInfo* info = FindElemTypeInfo (type);
	return info != nullptr && info->model && !info->dependent && type != API_ZoneID && type != API_OpeningID;
}

// The answer points into project.libraryParts, so use it while the session lock is held and before
// the list changes. Null means that no part has this main guid.
const LibraryPartData* FindSymbolPart (const ProjectState& project, const API_Guid& libPart)
{
	if (IsNullGuid (libPart))
		return nullptr;
	// The id sits in a fixed-size array, so strnlen bounds the read even when no terminator is
	// present. For "{AB}-{CD}" the first closing brace is at 3, and substr (1, 2) gives "AB", the
	// text that is compared as a guid.
	for (const LibraryPartData& part : project.libraryParts) {
		// The unique id is "{main guid}-{revision guid}": a part is named by its main guid.
		const std::string unID (part.part.ownUnID, strnlen (part.part.ownUnID, sizeof (part.part.ownUnID)));
		const size_t close = unID.find ('}');
		if (unID.size () > 1 && unID[0] == '{' && close != std::string::npos && APIGuidFromString (unID.substr (1, close - 1).c_str ()) == libPart)
			return &part;
	}
	return nullptr;
}

// A and B come first, followed by the part's own parameters in their stored order.
// OpeningSameParameterList compares lists position by position, so this order is part of what a
// caller must hand back.
GDL::Parameters SymbolParametersOf (const LibraryPartData& part)
{
	GDL::Parameters parameters;
	StoredAddPars& pars = parameters.GetData ().pars;
	pars.push_back (MakeAddPar ("A", APIParT_Length, part.a));
	pars.push_back (MakeAddPar ("B", APIParT_Length, part.b));
	pars.insert (pars.end (), part.params.begin (), part.params.end ());
	// Indices are renumbered over the joined list: with two own parameters, A and B get 0 and 1
	// and the others 2 and 3, whatever index they were stored with.
	for (size_t i = 0; i < pars.size (); ++i)
		pars[i].index = static_cast<short> (i);
	return parameters;
}

}

namespace ACAPI::Element {

namespace {

using namespace acstub::model;
using acstub::objectapi::MakeError;
using acstub::objectapi::ObjectCall;

// Takes the session lock itself and answers a shared snapshot, which can be read after the lock is
// released. A deleted element and an element of another type both give null.
std::shared_ptr<const OpeningState> OpeningLiveState (const API_Guid& guid)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const ElementData* element = FindElement (session.project, guid);
	return element != nullptr ? acstub::objectapi::OpeningStateOf (*element) : nullptr;
}

// Pairs each guid with the same token and keeps the order. Existence is not looked up, so a guid
// of a deleted element passes through.
std::vector<UniqueID> OpeningIds (const std::vector<API_Guid>& guids, const API_Token& token)
{
	std::vector<UniqueID> ids;
	ids.reserve (guids.size ());
	for (const API_Guid& guid : guids)
		ids.emplace_back (guid, token);
	return ids;
}

// An element that an opening may be placed in or cut: an error for anything else. Cutting an
// element changes it, so it must be editable.
std::optional<Error> OpeningCutCheck (const ProjectState& project, const UniqueID& id)
{
	// No lock is taken here: the caller must hold the session lock, and keep it for as long as it
	// relies on the answer. Existence, type and editability are tested in that order, so the first
	// failing one decides the error.
	const ElementData* element = FindElement (project, id.GetAPIGuid ());
	if (element == nullptr)
		return MakeError (APIERR_BADID, "The element does not exist.");
	if (!acstub::objectapi::CanBeCut (*element))
		return MakeError (APIERR_BADELEMENTTYPE, "Openings cannot cut the element.");
	if (GSErrCode refused = CheckElementEditable (project, *element); refused != NoError)
		return MakeError (refused);
	return std::nullopt;
}

// The box of the polygon's vertices, in the plane of the frame: from the frame's own anchor, or
// from another frame's anchor when given.
struct OpeningPlaneBox {
	// The limits start inverted, so the first vertex sets all four. A box that never got a vertex
	// stays inverted and overlaps nothing.
	double xMin = 1e300, yMin = 1e300, xMax = -1e300, yMax = -1e300;

	bool Overlaps (const OpeningPlaneBox& other) const
	{
		// The tolerance makes touching boxes count as apart: with one ending at x = 1.0 and the
		// next starting at 1.0, 1.0 < 1.0 - 1e-9 is false.
		const double eps = 1e-9;
		return xMin < other.xMax - eps && other.xMin < xMax - eps && yMin < other.yMax - eps && other.yMin < yMax - eps;
	}
};

double OpeningDot (const API_Coord3D& a, const API_Coord3D& b)
{
	return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Each vertex goes from the shape's plane to world coordinates and from there into the axes of the
// frame. The distance along the frame's normal is dropped, so the box tells nothing about depth.
OpeningPlaneBox OpeningBoxIn (const OpeningGeometryValues& shape, const OpeningGeometryValues& frame)
{
	OpeningPlaneBox box;
	if (!shape.polygon.has_value ())
		return box;
	for (UIndex c = 0; c < shape.polygon->GetContourCount (); ++c)
		for (const Geometry::Point2D& p : shape.polygon->GetContour (c).GetVertices ()) {
			// With anchor (5, 0, 1), x axis (1, 0, 0) and y axis (0, 0, 1), the vertex (2, 1) lies
			// at (7, 0, 2) in the world. Seen from a frame with the same axes anchored at (4, 0,
			// 0), it becomes (3, 2).
			const API_Coord3D world { shape.anchor.x + p.x * shape.xAxis.x + p.y * shape.yAxis.x, shape.anchor.y + p.x * shape.xAxis.y + p.y * shape.yAxis.y,
									  shape.anchor.z + p.x * shape.xAxis.z + p.y * shape.yAxis.z };
			const API_Coord3D local { world.x - frame.anchor.x, world.y - frame.anchor.y, world.z - frame.anchor.z };
			const double x = OpeningDot (local, frame.xAxis);
			const double y = OpeningDot (local, frame.yAxis);
			box.xMin = std::min (box.xMin, x);
			box.yMin = std::min (box.yMin, y);
			box.xMax = std::max (box.xMax, x);
			box.yMax = std::max (box.yMax, y);
		}
	return box;
}

}

// The call and the token are checked before the lock is taken. Existence and type are separate
// errors here, and the opening is built around the state found, which Current falls back on once
// the element is gone.
Result<Opening> Opening::Get (const UniqueID& id)
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::Element::Opening::Get", GuidText (id.GetAPIGuid ())))
		return *refused;
	if (!acstub::objectapi::IsValidToken (id.GetToken ()))
		return MakeError (APIERR_BADPARS, "The API token is not valid.");
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const ElementData* element = FindElement (session.project, id.GetAPIGuid ());
	if (element == nullptr)
		return MakeError (APIERR_BADID, "The element does not exist.");
	std::shared_ptr<const OpeningState> state = acstub::objectapi::OpeningStateOf (*element);
	if (state == nullptr)
		return MakeError (APIERR_BADELEMENTTYPE, "The element is not an opening.");
	return Opening (id, std::move (state));
}

// Connected means the same parent, parallel extrusions and overlapping boxes in this opening's
// plane. Boxes stand in for the outlines, so two slanted polygons can count as connected without
// crossing. The result follows the project's element order.
Result<std::vector<UniqueID>> Opening::GetConnectedOpenings (const UniqueID& id, const API_Token& token)
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::Element::Opening::GetConnectedOpenings", GuidText (id.GetAPIGuid ())))
		return *refused;
	if (!acstub::objectapi::IsValidToken (token))
		return MakeError (APIERR_BADPARS, "The API token is not valid.");
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const ElementData* element = FindElement (session.project, id.GetAPIGuid ());
	std::shared_ptr<const OpeningState> state = element != nullptr ? acstub::objectapi::OpeningStateOf (*element) : nullptr;
	if (state == nullptr)
		return MakeError (APIERR_BADID, "The element is not an opening.");
	std::vector<API_Guid> connected;
	// An opening without a parent has nothing to share, so it answers an empty list and no error.
	// Without this exit, two parentless openings would compare as having equal parents.
	if (!state->parent.has_value ())
		return OpeningIds (connected, token);
	const OpeningPlaneBox own = OpeningBoxIn (state->geometry, state->geometry);
	for (const API_Guid& guid : session.project.elementOrder) {
		if (guid == id.GetAPIGuid ())
			continue;
		// at throws for an unknown key, so each guid in elementOrder must have its entry in
		// elements.
		std::shared_ptr<const OpeningState> other = acstub::objectapi::OpeningStateOf (*session.project.elements.at (guid));
		if (other == nullptr || other->parent != state->parent)
			continue;
		// Only openings through the same face meet in its plane.
		if (std::fabs (OpeningDot (other->geometry.extrusion, state->geometry.extrusion)) < 1.0 - 1e-6)
			continue;
		// Both boxes must be measured in this opening's frame; coordinates taken from two
		// different anchors could not be compared.
		if (own.Overlaps (OpeningBoxIn (other->geometry, state->geometry)))
			connected.push_back (guid);
	}
	return OpeningIds (connected, token);
}

bool Opening::Exists () const
{
	return OpeningLiveState (id.GetAPIGuid ()) != nullptr;
}

// Exists takes and releases the lock, so the answer holds for that moment; Apply looks the opening
// up again under its own lock.
GSErrCode Opening::CheckAlive () const
{
	return Exists () ? NoError : APIERR_BADID;
}

GSErrCode Opening::CheckEditable () const
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const ElementData* element = FindElement (session.project, id.GetAPIGuid ());
	return element != nullptr ? CheckElementEditable (session.project, *element) : APIERR_BADID;
}

// Refreshes the cached snapshot when the element still exists. After a deletion it answers the
// last state seen, or the loaded one if there was none. The reference points into that cache, so a
// later call on the same object may replace what it refers to; copy what must last longer.
const OpeningState& Opening::Current () const
{
	if (std::shared_ptr<const OpeningState> live = OpeningLiveState (id.GetAPIGuid ()))
		current = std::move (live);
	return current != nullptr ? *current : *loaded;
}

std::optional<UniqueID> Opening::GetParentElement () const
{
	const OpeningState& state = Current ();
	if (!state.parent.has_value ())
		return std::nullopt;
	return UniqueID (*state.parent, id.GetToken ());
}

// The list is stored data: it can still name elements that have since been deleted, and the ids
// carry this opening's token.
std::vector<UniqueID> Opening::GetCutElements () const
{
	return OpeningIds (Current ().cutElements, id.GetToken ());
}

OpeningGeometry Opening::GetOpeningGeometry () const
{
	return OpeningGeometry (Current ().geometry);
}

OpeningExtrusionParameters Opening::GetExtrusionParameters () const
{
	return OpeningExtrusionParameters (Current ().extrusion);
}

OpeningFloorPlanParameters Opening::GetFloorPlanParameters () const
{
	return OpeningFloorPlanParameters (Current ().floorPlan);
}

// ---- the modifier ---------------------------------------------------------------------------------

Opening::Modifier::Modifier (const Opening& opening) :
	id (opening.GetElemId ()),
	pending (opening.Current ()),
	extrusion (pending.extrusion),
	geometry (pending.geometry),
	floorPlan (pending.floorPlan)
{
}

// Changes the pending state; the project sees the new parent after Apply. The new parent is put at
// the front of the cut list and the old one leaves it. With parent P and cuts P, Q, R, changing to
// R gives R, Q.
Result<void> Opening::Modifier::ChangeParentElement (const UniqueID& parent)
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::Element::Opening::Modifier::ChangeParentElement", GuidText (parent.GetAPIGuid ())))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (std::optional<Error> wrong = OpeningCutCheck (session.project, parent))
		return *wrong;
	std::vector<API_Guid>& cuts = pending.cutElements;
	if (pending.parent.has_value ())
		cuts.erase (std::remove (cuts.begin (), cuts.end (), *pending.parent), cuts.end ());
	// The new parent may already be in the list as an ordinary cut element, so it is taken out
	// before the insert to avoid a duplicate.
	cuts.erase (std::remove (cuts.begin (), cuts.end (), parent.GetAPIGuid ()), cuts.end ());
	cuts.insert (cuts.begin (), parent.GetAPIGuid ());
	pending.parent = parent.GetAPIGuid ();
	return Ok ();
}

Result<void> Opening::Modifier::RemoveCutElement (const UniqueID& element)
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::Element::Opening::Modifier::RemoveCutElement", GuidText (element.GetAPIGuid ())))
		return *refused;
	std::vector<API_Guid>& cuts = pending.cutElements;
	// The iterator is used again for the erase below, so the list must not be changed between the
	// two.
	const auto found = std::find (cuts.begin (), cuts.end (), element.GetAPIGuid ());
	if (found == cuts.end ())
		return MakeError (APIERR_BADID, "The opening does not cut the element.");
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// An element that no longer exists has nothing to protect, so its guid can still be dropped
	// from the list. An existing one loses a cut and must therefore be editable.
	if (const ElementData* cut = FindElement (session.project, element.GetAPIGuid ()))
		if (GSErrCode refused = CheckElementEditable (session.project, *cut); refused != NoError)
			return MakeError (refused);
	cuts.erase (found);
	return Ok ();
}

Result<void> Opening::Modifier::AddCutElement (const UniqueID& element)
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::Element::Opening::Modifier::AddCutElement", GuidText (element.GetAPIGuid ())))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (std::optional<Error> wrong = OpeningCutCheck (session.project, element))
		return *wrong;
	std::vector<API_Guid>& cuts = pending.cutElements;
	// Adding an element twice succeeds and leaves the list as it is. New ones go to the end,
	// behind a parent placed at the front.
	if (std::find (cuts.begin (), cuts.end (), element.GetAPIGuid ()) == cuts.end ())
		cuts.push_back (element.GetAPIGuid ());
	return Ok ();
}

std::string Opening::Modifier::LogKey () const
{
	return GuidText (id.GetAPIGuid ());
}

// All checks and the write happen under one lock, so the element cannot change between them. The
// modifier's whole state is written, which replaces anything stored for this opening since the
// modifier was made.
Result<void> Opening::Modifier::Apply ()
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!acstub::objectapi::ModelChangesAllowed (session))
		return MakeError (APIERR_NEEDSUNDOSCOPE);
	const ElementData* stored = FindElement (session.project, id.GetAPIGuid ());
	if (stored == nullptr || acstub::objectapi::OpeningStateOf (*stored) == nullptr)
		return MakeError (APIERR_BADID, "The opening does not exist any more.");
	// pending supplies the parent and cut elements. The three value groups are edited in their own
	// members, so their current values must be laid over the older ones in pending.
	OpeningState result = pending;
	result.extrusion = extrusion.GetValues ();
	result.geometry = geometry.GetValues ();
	result.floorPlan = floorPlan.GetValues ();
	ElementData changed = *stored;
	// A new state object is made instead of editing the shared one, so openings that hold the
	// earlier snapshot keep reading consistent values.
	changed.opening = std::make_shared<const OpeningState> (std::move (result));
	// The scope checked the opening it was given; a modifier may be finalized in another one's.
	if (GSErrCode refused = CheckElementChange (session.project, *stored, changed); refused != NoError)
		return MakeError (refused);
	// The stamp is drawn once the change is accepted, so a refused one uses none up. It has to be
	// set before PutElement and QueueEvent, because both the stored element and the event's header
	// carry it.
	changed.element.header.modiStamp = NextStamp (session.project);
	PutElement (session.project, changed);
	QueueEvent (session, APINotifyElement_Change, changed.element.header);
	return Ok ();
}

}
