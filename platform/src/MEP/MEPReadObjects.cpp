// ACAPI::MEP's reading handles over the MEP store: routes, segments, nodes, elements and ports.
// Each Get is logged with the guid of its id and takes injected faults; the plain getters read the
// model live and give empty values once the object is gone.
#include "ACAPI/MEPPorts.hpp"

#include "MEP/MEPStore.hpp"
#include "ObjectAPI/ObjectAPIState.hpp"

#include "ACAPI/APIErrors.hpp"

#include <algorithm>

namespace ACAPI::MEP {

using namespace acstub::model;
using acstub::objectapi::MakeError;
using acstub::objectapi::ObjectCall;

namespace {

// The text form serves as the key that each ObjectCall in these methods gets along with the
// method's name.
std::string GuidKey (const UniqueID& id)
{
	return GuidText (id.GetAPIGuid ());
}

// The object of this add-on's id, when it is of one of the kinds.
const MEPObjectData* FindOfKinds (const ProjectState& project, const UniqueID& id, std::initializer_list<MEPKind> kinds)
{
	// The token is tested before the store is searched, so an id carrying an invalid token ends
	// exactly like an id whose object is missing: with nullptr.
	if (!acstub::objectapi::IsValidToken (id.GetToken ()))
		return nullptr;
	const MEPObjectData* object = FindMEPObject (project, id.GetAPIGuid ());
	// An empty kinds list means no restriction. The plain getters pass {} through ReadObject,
	// while RoutingElement, RoutingSegment and RoutingNode each pass their one kind.
	if (object == nullptr || (kinds.size () > 0 && std::find (kinds.begin (), kinds.end (), object->kind) == kinds.end ()))
		return nullptr;
	// This points into the project's own data, so callers hold session.mutex from before the call
	// until they are done with the pointer.
	return object;
}

// Element::Get uses this to refuse segments and nodes. A RoutingElement is not counted as a part,
// so a whole route can also be opened as an Element.
bool IsPartOfRoute (MEPKind kind)
{
	return kind == MEPKind::RoutingSegment || kind == MEPKind::RoutingNode;
}

// Reads from the live object behind the handle; fallback once it is gone.
template <typename T, typename Read>
T ReadObject (const UniqueID& id, T fallback, Read&& read)
{
	Session& session = TheSession ();
	// The lock covers both the lookup and the read callback, so the object cannot vanish between
	// them. The result leaves by value; a callback must not hand out pointers or references into
	// the store.
	Lock lock (session.mutex);
	const MEPObjectData* object = FindOfKinds (session.project, id, {});
	// No kind is checked here. The kind was settled when the handle's Get succeeded, and a getter
	// reads its field from whatever object the guid finds.
	return object != nullptr ? read (*object, MEPOf (session.project)) : fallback;
}

// Same contract as ReadObject, but for ports, which sit in a table of their own and are found by
// FindMEPPort. That search takes a bare guid, so the token has to be tested here first.
template <typename T, typename Read>
T ReadPort (const UniqueID& id, T fallback, Read&& read)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const MEPPortData* port = acstub::objectapi::IsValidToken (id.GetToken ()) ? FindMEPPort (session.project, id.GetAPIGuid ()) : nullptr;
	return port != nullptr ? read (*port, MEPOf (session.project)) : fallback;
}

// Turns raw store guids into ids under the token of the handle they were read from, so they pass
// the same token test when given to a Get. Order and duplicates are kept, and an empty list stays
// empty.
std::vector<UniqueID> IdsOf (const std::vector<API_Guid>& guids, const API_Token& token)
{
	std::vector<UniqueID> ids;
	for (const API_Guid& guid : guids)
		ids.push_back (UniqueID (guid, token));
	return ids;
}

// In the store a null guid means "no link"; this is where it becomes nullopt, so callers of the
// optional getters never see a null id.
std::optional<UniqueID> OptionalId (const API_Guid& guid, const API_Token& token)
{
	return IsNullGuid (guid) ? std::nullopt : std::optional<UniqueID> (UniqueID (guid, token));
}

// The route's port at its first (first == true) or last node.
const MEPPortData* RouteEndPort (const MEPData& data, const MEPObjectData& route, bool first)
{
	// front and back on an empty vector are undefined, so a route without ports leaves here. With
	// a single port, both ends give that same port.
	if (route.ports.empty ())
		return nullptr;
	auto found = data.ports.find (first ? route.ports.front () : route.ports.back ());
	// A listed guid that the port table lacks also gives nullptr. The pointer is into the table
	// and holds just as long as the caller's lock.
	return found != data.ports.end () ? &found->second : nullptr;
}

// Shared by the two GetDomain methods, where a vanished object has to be reported as an error and
// not as a made-up domain.
Error Gone ()
{
	return MakeError (APIERR_BADID, "The MEP object does not exist any more.");
}


}

GSErrCode MEPObject::CheckAlive () const
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// The id may name an object or a port, and the two live in separate tables, so both are tried.
	// For a port handle the first search finds nothing and the second one decides.
	const bool alive = FindOfKinds (session.project, id, {}) != nullptr ||
					   (acstub::objectapi::IsValidToken (id.GetToken ()) && FindMEPPort (session.project, id.GetAPIGuid ()) != nullptr);
	return alive ? NoError : APIERR_BADID;
}

// ---- RoutingElement ------------------------------------------------------------------------------

Result<RoutingElement> RoutingElement::Get (const UniqueID& id)
{
	// Runs before the lock is taken and before the id is looked up, so a refusal comes back
	// unchanged whether or not the id is good.
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::RoutingElement::Get", GuidKey (id)))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// A bad token, an unknown guid and an object of another kind all give the same APIERR_BADID.
	if (FindOfKinds (session.project, id, { MEPKind::RoutingElement }) == nullptr)
		return MakeError (APIERR_BADID);
	// The handle is built from the id alone and holds no pointer into the store, which is why each
	// getter has to look the object up again.
	return RoutingElement (id);
}

Result<Domain> RoutingElement::GetDomain () const
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::RoutingElement::GetDomain", GuidKey (id)))
		return *refused;
	// The optional keeps "gone" apart from a real domain. A plain Domain fallback would be
	// indistinguishable from a stored value.
	std::optional<Domain> domain = ReadObject (id, std::optional<Domain> (), [] (const MEPObjectData& o, const MEPData&) {
		return std::optional<Domain> (static_cast<Domain> (o.domain));
	});
	return domain.has_value () ? Result<Domain> (*domain) : Result<Domain> (Gone ());
}

API_AttributeIndex RoutingElement::GetMEPSystem () const
{
	// Index 0 is the answer for a vanished route, so a caller who must tell the cases apart has to
	// check that the object is alive.
	return ReadObject (id, API_AttributeIndex (0), [] (const MEPObjectData& o, const MEPData&) { return API_AttributeIndex (o.mepSystem); });
}

double RoutingElement::GetOffsetFromHomeStory () const
{
	return ReadObject (id, 0.0, [] (const MEPObjectData& o, const MEPData&) { return o.offsetFromHomeStory; });
}

Result<UniqueID> RoutingElement::GetBranchPreferenceTableId () const
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::RoutingElement::GetBranchPreferenceTableId", GuidKey (id)))
		return *refused;
	// A vanished route and a route without a table both arrive here as a null guid, and so both
	// end in the error below.
	const API_Guid table = ReadObject (id, APINULLGuid, [] (const MEPObjectData& o, const MEPData&) { return o.branchPreferenceTable; });
	if (IsNullGuid (table))
		return MakeError (APIERR_BADID, "The routing element has no branch preference table.");
	return UniqueID (table, id.GetToken ());
}

std::optional<UniqueID> RoutingElement::GetLogicallyConnectedPortIdAtRouteBegin () const
{
	// Two steps: the route's own first port, then that port's connectedPort. The id returned is
	// therefore the neighbour's port, not the route's. No ports, no connection and a vanished
	// route all give nullopt.
	const API_Guid port = ReadObject (id, APINULLGuid, [] (const MEPObjectData& o, const MEPData& data) {
		const MEPPortData* end = RouteEndPort (data, o, true);
		return end != nullptr ? end->connectedPort : APINULLGuid;
	});
	return OptionalId (port, id.GetToken ());
}

std::optional<UniqueID> RoutingElement::GetLogicallyConnectedPortIdAtRouteEnd () const
{
	// As for the begin, but starting from the last entry of the route's ports.
	const API_Guid port = ReadObject (id, APINULLGuid, [] (const MEPObjectData& o, const MEPData& data) {
		const MEPPortData* end = RouteEndPort (data, o, false);
		return end != nullptr ? end->connectedPort : APINULLGuid;
	});
	return OptionalId (port, id.GetToken ());
}

CutPlanePosition RoutingElement::GetCutPlanePosition () const
{
	// The store keeps this as a plain value that is cast to the API enum without a range check. A
	// vanished route gives the enum's zero value, as do the three getters that follow.
	return ReadObject (id, CutPlanePosition {}, [] (const MEPObjectData& o, const MEPData&) { return static_cast<CutPlanePosition> (o.cutPlanePosition); });
}

FloorPlanDisplayOption RoutingElement::GetFloorPlanDisplayOption () const
{
	return ReadObject (id, FloorPlanDisplayOption {}, [] (const MEPObjectData& o, const MEPData&) {
		return static_cast<FloorPlanDisplayOption> (o.floorPlanDisplayOption);
	});
}

ShowProjection RoutingElement::GetShowProjection () const
{
	return ReadObject (id, ShowProjection {}, [] (const MEPObjectData& o, const MEPData&) { return static_cast<ShowProjection> (o.showProjection); });
}

OnStoryVisibility RoutingElement::GetOnStoryVisibility () const
{
	return ReadObject (id, OnStoryVisibility {}, [] (const MEPObjectData& o, const MEPData&) { return static_cast<OnStoryVisibility> (o.onStoryVisibility); });
}

std::vector<API_Coord3D> RoutingElement::GetPolyLine () const
{
	return ReadObject (id, std::vector<API_Coord3D> (), [] (const MEPObjectData& o, const MEPData& data) {
		std::vector<API_Coord3D> points;
		// Points come out in route order, one per node. at throws std::out_of_range for an unknown
		// guid, so code that removes a node from the store must also take it out of its route's
		// list.
		for (const API_Guid& node : o.nodes)
			points.push_back (data.objects.at (node).position);
		return points;
	});
}

std::vector<UniqueID> RoutingElement::GetRoutingSegmentIds () const
{
	// The guid list is copied under the lock and turned into ids after it is released. Segment i
	// of the list joins nodes i and i+1 of GetRoutingNodeIds.
	return IdsOf (ReadObject (id, std::vector<API_Guid> (), [] (const MEPObjectData& o, const MEPData&) { return o.segments; }), id.GetToken ());
}

std::vector<UniqueID> RoutingElement::GetRoutingNodeIds () const
{
	// Same order as the points of GetPolyLine, so equal indexes match as long as the route is not
	// edited between the two calls.
	return IdsOf (ReadObject (id, std::vector<API_Guid> (), [] (const MEPObjectData& o, const MEPData&) { return o.nodes; }), id.GetToken ());
}

// ---- RoutingSegment ------------------------------------------------------------------------------

Result<RoutingSegment> RoutingSegment::Get (const UniqueID& id)
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::RoutingSegment::Get", GuidKey (id)))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (FindOfKinds (session.project, id, { MEPKind::RoutingSegment }) == nullptr)
		return MakeError (APIERR_BADID);
	return RoutingSegment (id);
}

// Both the fallback and the lambda's result are forced to Type, so they agree on T. The lambda
// captures nothing and leaves the MEPData unnamed: expression can use o but neither the handle nor
// other objects. Getters that need those call ReadObject directly. Type must not contain a bare
// comma, or the preprocessor would split it.
#define ORVAK_MEP_READ(Type, fallback, expression) \
	ReadObject (id, Type (fallback), [] (const MEPObjectData& o, const MEPData&) { return Type (expression); })

// Not optional: once the segment is gone, this is an id with a null guid under the handle's token.
// The preference table and the begin and end node getters behave the same way.
UniqueID RoutingSegment::GetRoutingElementId () const { return UniqueID (ORVAK_MEP_READ (API_Guid, APINULLGuid, o.owner), id.GetToken ()); }
double RoutingSegment::GetCrossSectionWidth () const { return ORVAK_MEP_READ (double, 0.0, o.width); }
double RoutingSegment::GetCrossSectionHeight () const { return ORVAK_MEP_READ (double, 0.0, o.height); }
ConnectorShape RoutingSegment::GetCrossSectionShape () const { return ORVAK_MEP_READ (ConnectorShape, ConnectorShape {}, static_cast<ConnectorShape> (o.shape)); }

Result<UInt32> RoutingSegment::GetCrossSectionReferenceId () const
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::RoutingSegment::GetCrossSectionReferenceId", GuidKey (id)))
		return *refused;
	// A vanished segment and one without a reference id both come out as nullopt, so both are
	// reported as APIERR_BADVALUE below.
	const std::optional<UInt32> referenceId = ReadObject (id, std::optional<UInt32> (), [] (const MEPObjectData& o, const MEPData&) { return o.referenceId; });
	if (!referenceId.has_value ())
		return MakeError (APIERR_BADVALUE, "The segment's cross section has no reference id.");
	return *referenceId;
}

UniqueID RoutingSegment::GetPreferenceTableId () const { return UniqueID (ORVAK_MEP_READ (API_Guid, APINULLGuid, o.preferenceTable), id.GetToken ()); }
// A segment stores its end nodes itself, whereas a node works out its segments from the route's
// lists. An edit to a route has to keep both in step.
UniqueID RoutingSegment::GetBeginNodeId () const { return UniqueID (ORVAK_MEP_READ (API_Guid, APINULLGuid, o.beginNode), id.GetToken ()); }
UniqueID RoutingSegment::GetEndNodeId () const { return UniqueID (ORVAK_MEP_READ (API_Guid, APINULLGuid, o.endNode), id.GetToken ()); }
API_AnchorID RoutingSegment::GetAnchor () const { return ORVAK_MEP_READ (API_AnchorID, API_AnchorID {}, static_cast<API_AnchorID> (o.anchor)); }
double RoutingSegment::GetReferenceLineOffsetX () const { return ORVAK_MEP_READ (double, 0.0, o.referenceLineOffsetX); }
double RoutingSegment::GetReferenceLineOffsetY () const { return ORVAK_MEP_READ (double, 0.0, o.referenceLineOffsetY); }
double RoutingSegment::GetWallThickness () const { return ORVAK_MEP_READ (double, 0.0, o.wallThickness); }
// nullopt stands both for a segment with no flange size and for one that is gone.
std::optional<double> RoutingSegment::GetFlangeSize () const { return ORVAK_MEP_READ (std::optional<double>, std::nullopt, o.flangeSize); }
ConnectionStyle RoutingSegment::GetConnectionStyle () const { return ORVAK_MEP_READ (ConnectionStyle, ConnectionStyle {}, static_cast<ConnectionStyle> (o.connectionStyle)); }

std::vector<UniqueID> RoutingSegment::GetRigidSegmentIds () const
{
	return IdsOf (ORVAK_MEP_READ (std::vector<API_Guid>, std::vector<API_Guid> (), o.rigidSegments), id.GetToken ());
}

// ---- RoutingNode ---------------------------------------------------------------------------------

Result<RoutingNode> RoutingNode::Get (const UniqueID& id)
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::RoutingNode::Get", GuidKey (id)))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (FindOfKinds (session.project, id, { MEPKind::RoutingNode }) == nullptr)
		return MakeError (APIERR_BADID);
	return RoutingNode (id);
}

// The stored owner is the route's guid; the incoming and outgoing segment lookups below start from
// it too.
UniqueID RoutingNode::GetRoutingElementId () const { return UniqueID (ORVAK_MEP_READ (API_Guid, APINULLGuid, o.owner), id.GetToken ()); }
API_Coord3D RoutingNode::GetPosition () const { return ORVAK_MEP_READ (API_Coord3D, API_Coord3D {}, o.position); }

// The node's segments follow from its place in its route: segment i runs from node i to node i+1.
std::optional<UniqueID> RoutingNode::GetIncomingSegmentId () const
{
	// Captures this because the node has to find its own guid in the route's list, which the
	// macro's captureless lambda cannot do.
	const API_Guid segment = ReadObject (id, APINULLGuid, [this] (const MEPObjectData& o, const MEPData& data) {
		// at throws if the owner is missing, so a node must not outlive its route in the store.
		const MEPObjectData& route = data.objects.at (o.owner);
		// If the node is not listed, find gives end and at becomes nodes.size ().
		const size_t at = std::find (route.nodes.begin (), route.nodes.end (), id.GetAPIGuid ()) - route.nodes.begin ();
		// With nodes A, B, C and segments s0, s1: A has at 0 and gets none, B gets s0, C gets s1.
		// The test at > 0 keeps at - 1 from wrapping round in size_t. An unlisted node has at 3,
		// which fails 3 <= 2 and gives none.
		return at > 0 && at <= route.segments.size () ? route.segments[at - 1] : APINULLGuid;
	});
	return OptionalId (segment, id.GetToken ());
}

std::optional<UniqueID> RoutingNode::GetOutgoingSegmentId () const
{
	const API_Guid segment = ReadObject (id, APINULLGuid, [this] (const MEPObjectData& o, const MEPData& data) {
		const MEPObjectData& route = data.objects.at (o.owner);
		const size_t at = std::find (route.nodes.begin (), route.nodes.end (), id.GetAPIGuid ()) - route.nodes.begin ();
		// In the same route A gets s0 and B gets s1, while C has at 2 and fails 2 < 2, so the last
		// node has none. An unlisted node, with at 3, fails as well. No lower bound is needed
		// because nothing is subtracted.
		return at < route.segments.size () ? route.segments[at] : APINULLGuid;
	});
	return OptionalId (segment, id.GetToken ());
}

PreferredTransitionPlacement RoutingNode::GetPreferredTransitionPlacement () const
{
	return ORVAK_MEP_READ (PreferredTransitionPlacement, PreferredTransitionPlacement {}, static_cast<PreferredTransitionPlacement> (o.preferredTransitionPlacement));
}

std::vector<UniqueID> RoutingNode::GetElbowIds () const
{
	return IdsOf (ORVAK_MEP_READ (std::vector<API_Guid>, std::vector<API_Guid> (), o.elbows), id.GetToken ());
}

std::vector<UniqueID> RoutingNode::GetTransitionIds () const
{
	return IdsOf (ORVAK_MEP_READ (std::vector<API_Guid>, std::vector<API_Guid> (), o.transitions), id.GetToken ());
}

// ---- Element -------------------------------------------------------------------------------------

Result<Element> Element::Get (const UniqueID& id)
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::Element::Get", GuidKey (id)))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const MEPObjectData* object = FindOfKinds (session.project, id, {});
	// The lookup takes any kind and the parts of a route are then refused, so a kind newly added
	// to MEPKind is accepted here unless IsPartOfRoute names it.
	if (object == nullptr || IsPartOfRoute (object->kind))
		return MakeError (APIERR_BADID);
	return Element (id);
}

// True just for the moment of the call, since the lock is released on return. A getter called
// afterwards can still meet a vanished object and give its fallback.
bool Element::Exists () const { return CheckAlive () == NoError; }

std::vector<UniqueID> Element::GetPortIDs () const
{
	// Ports keep their stored order. On a route opened as an Element, the first and last are the
	// ones RouteEndPort takes as its ends.
	return IdsOf (ORVAK_MEP_READ (std::vector<API_Guid>, std::vector<API_Guid> (), o.ports), id.GetToken ());
}

API_Coord3D Element::GetAnchorPoint () const { return ORVAK_MEP_READ (API_Coord3D, API_Coord3D {}, o.anchorPoint); }
Orientation Element::GetOrientation () const { return ORVAK_MEP_READ (Orientation, Orientation {}, o.orientation); }
double Element::GetBaseRotation () const { return ORVAK_MEP_READ (double, 0.0, o.baseRotation); }
bool Element::GetReflected () const { return ORVAK_MEP_READ (bool, false, o.reflected); }
// A bare guid without a token, as it names a library part and not an MEP object.
API_Guid Element::GetObjectId () const { return ORVAK_MEP_READ (API_Guid, APINULLGuid, o.libraryPart); }
double Element::GetObjectXSize () const { return ORVAK_MEP_READ (double, 0.0, o.xSize); }
double Element::GetObjectYSize () const { return ORVAK_MEP_READ (double, 0.0, o.ySize); }

std::vector<UniqueID> Element::GetDirectConnectedMEPElementIds () const
{
	return IdsOf (ReadObject (id, std::vector<API_Guid> (), [] (const MEPObjectData& o, const MEPData& data) {
		std::vector<API_Guid> elements;
		for (const API_Guid& port : o.ports) {
			// Goes from the element's port to the port it is connected to. A connectedPort that is
			// not in the table is skipped, but the element's own ports must all be there, because
			// at throws otherwise.
			auto other = data.ports.find (data.ports.at (port).connectedPort);
			// Two ports leading to the same neighbour list it once, at the place of the first.
			// With ports to X, Y and X again, the result is X, Y.
			if (other != data.ports.end () && std::find (elements.begin (), elements.end (), other->second.element) == elements.end ())
				elements.push_back (other->second.element);
		}
		return elements;
	}), id.GetToken ());
}

#undef ORVAK_MEP_READ

// ---- ports ---------------------------------------------------------------------------------------

#define ORVAK_MEP_PORT(Type, fallback, expression) \
	ReadPort (id, Type (fallback), [] (const MEPPortData& p, const MEPData&) { return Type (expression); })

// CheckAlive searches the port table as well as the objects, which is what makes it work for a
// port's id.
bool PortBase::Exists () const { return CheckAlive () == NoError; }
// Gives an id with a null guid once the port is gone; it is not an optional.
UniqueID PortBase::GetMEPElementId () const { return UniqueID (ORVAK_MEP_PORT (API_Guid, APINULLGuid, p.element), id.GetToken ()); }
GS::UniString PortBase::GetName () const { return ORVAK_MEP_PORT (GS::UniString, GS::UniString (), p.name); }
API_Coord3D PortBase::GetPosition () const { return ORVAK_MEP_PORT (API_Coord3D, API_Coord3D {}, p.position); }
Orientation PortBase::GetOrientation () const { return ORVAK_MEP_PORT (Orientation, Orientation {}, p.orientation); }
ConnectorShape PortBase::GetShape () const { return ORVAK_MEP_PORT (ConnectorShape, ConnectorShape {}, static_cast<ConnectorShape> (p.shape)); }
double PortBase::GetWidth () const { return ORVAK_MEP_PORT (double, 0.0, p.width); }
double PortBase::GetHeight () const { return ORVAK_MEP_PORT (double, 0.0, p.height); }

Result<Domain> PortBase::GetDomain () const
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::PortBase::GetDomain", GuidKey (id)))
		return *refused;
	// As in the route's GetDomain, the optional separates a vanished port from a stored domain
	// value.
	const std::optional<Domain> domain = ReadPort (id, std::optional<Domain> (), [] (const MEPPortData& p, const MEPData&) {
		return std::optional<Domain> (static_cast<Domain> (p.domain));
	});
	return domain.has_value () ? Result<Domain> (*domain) : Result<Domain> (Gone ());
}

API_AttributeIndex PortBase::GetMEPSystem () const
{
	// A port has no system of its own; it reports that of its element. at throws if the element is
	// missing, so an element's ports must leave the store together with it.
	return ReadPort (id, API_AttributeIndex (0), [] (const MEPPortData& p, const MEPData& data) { return API_AttributeIndex (data.objects.at (p.element).mepSystem); });
}

// Looks just at whether a link is stored, without checking that the other port exists.
// GetConnectedMEPElementId does need the other port to be found.
bool PortBase::IsPhysicallyConnected () const { return ORVAK_MEP_PORT (bool, false, !IsNullGuid (p.connectedPort)); }
ConnectionStyle PortBase::GetConnectionStyle () const { return ORVAK_MEP_PORT (ConnectionStyle, ConnectionStyle {}, static_cast<ConnectionStyle> (p.connectionStyle)); }

std::optional<UniqueID> PortBase::GetConnectedPortId () const
{
	return OptionalId (ORVAK_MEP_PORT (API_Guid, APINULLGuid, p.connectedPort), id.GetToken ());
}

std::optional<UniqueID> PortBase::GetConnectedMEPElementId () const
{
	// Two hops under one lock: to the connected port, then to the element that port belongs to. If
	// either port is missing the guid stays null and the caller gets nullopt.
	const API_Guid element = ReadPort (id, APINULLGuid, [] (const MEPPortData& p, const MEPData& data) {
		auto other = data.ports.find (p.connectedPort);
		return other != data.ports.end () ? other->second.element : APINULLGuid;
	});
	return OptionalId (element, id.GetToken ());
}

namespace {

// Nothing when the id names a port of the domain (of any, for none); else why not.
std::optional<Error> CheckPort (const char* function, const UniqueID& id, std::optional<Domain> domain)
{
	// function is the public Get's name, so the call is recorded under that name and not under
	// this helper's.
	if (std::optional<Error> refused = ObjectCall (function, GuidKey (id)))
		return refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const MEPPortData* port = acstub::objectapi::IsValidToken (id.GetToken ()) ? FindMEPPort (session.project, id.GetAPIGuid ()) : nullptr;
	if (port == nullptr)
		return MakeError (APIERR_BADID);
	// Tested after existence, so the codes tell the cases apart: a piping port given to
	// VentilationPort::Get yields APIERR_BADPARS, an unknown id APIERR_BADID. The port stores its
	// domain as a number, hence the cast.
	if (domain.has_value () && port->domain != static_cast<Int32> (*domain))
		return MakeError (APIERR_BADPARS, "The port is of another domain.");
	// The lock ends here, so the port may be gone by the time the handle is used. The getters
	// allow for that with their fallbacks.
	return std::nullopt;
}

}

Result<Port> Port::Get (const UniqueID& id)
{
	// nullopt turns the domain test off, so ports of any domain are accepted.
	if (std::optional<Error> refused = CheckPort ("ACAPI::MEP::Port::Get", id, std::nullopt))
		return *refused;
	return Port (id);
}

Result<VentilationPort> VentilationPort::Get (const UniqueID& id)
{
	if (std::optional<Error> refused = CheckPort ("ACAPI::MEP::VentilationPort::Get", id, Domain::Ventilation))
		return *refused;
	return VentilationPort (id);
}

// The domain is not tested again here; that was done once in Get. Ventilation and piping getters
// read the same fields of the port record.
FlowDirection VentilationPort::GetFlowDirection () const { return ORVAK_MEP_PORT (FlowDirection, FlowDirection {}, static_cast<FlowDirection> (p.flowDirection)); }
double VentilationPort::GetWallThickness () const { return ORVAK_MEP_PORT (double, 0.0, p.wallThickness); }
std::optional<double> VentilationPort::GetFlangeSize () const { return ORVAK_MEP_PORT (std::optional<double>, std::nullopt, p.flangeSize); }

Result<PipingPort> PipingPort::Get (const UniqueID& id)
{
	// Passing the domain makes this handle available to piping ports alone, which matters for the
	// nominal size and outer diameter getters that the ventilation handle does not offer.
	if (std::optional<Error> refused = CheckPort ("ACAPI::MEP::PipingPort::Get", id, Domain::Piping))
		return *refused;
	return PipingPort (id);
}

FlowDirection PipingPort::GetFlowDirection () const { return ORVAK_MEP_PORT (FlowDirection, FlowDirection {}, static_cast<FlowDirection> (p.flowDirection)); }
double PipingPort::GetWallThickness () const { return ORVAK_MEP_PORT (double, 0.0, p.wallThickness); }
std::optional<double> PipingPort::GetFlangeSize () const { return ORVAK_MEP_PORT (std::optional<double>, std::nullopt, p.flangeSize); }
// An empty string can mean a vanished port as well as a port with no nominal size stored; Exists
// helps to tell them apart.
GS::UniString PipingPort::GetNominalSize () const { return ORVAK_MEP_PORT (GS::UniString, GS::UniString (), p.nominalSize); }
double PipingPort::GetOuterDiameter () const { return ORVAK_MEP_PORT (double, 0.0, p.outerDiameter); }

#undef ORVAK_MEP_PORT

}
