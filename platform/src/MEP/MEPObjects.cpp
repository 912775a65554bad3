// ACAPI::MEP over the MEP store: the kind and domain tests, and the distribution systems graph.
// Calls that answer a result are logged with their key and take injected faults.
#include "ACAPI/MEPDistributionSystemsGraph.hpp"
#include "ACAPI/MEPElementKinds.hpp"

#include "MEP/MEPStore.hpp"
#include "ObjectAPI/ObjectAPIState.hpp"

#include "ACAPI/APIErrors.hpp"

#include <map>
#include <numeric>
#include <unordered_map>

namespace ACAPI::MEP {

using namespace acstub::model;
using acstub::objectapi::MakeError;
using acstub::objectapi::ObjectCall;

namespace {

// The kind tests come in a row for one element (up to thirteen, then the three domain tests):
// the last element's kind and domain are kept for the store's version they were read at.
struct KindMemo {
	const MEPData* data = nullptr;
	UInt64         version = 0;
	API_Guid       guid {};
	bool           found = false;
	MEPKind        kind {};
	Int32          domain = 0;
};

const KindMemo& KindOf (const UniqueID& id)
{
	thread_local KindMemo memo;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const MEPData& data = MEPOf (session.project);
	const API_Guid guid = id.GetAPIGuid ();
	if (memo.data == &data && memo.version == data.version.value && memo.guid == guid)
		return memo;
	const MEPObjectData* object = FindMEPObject (session.project, guid);
	memo = { &data, data.version.value, guid, object != nullptr, object != nullptr ? object->kind : MEPKind {},
			 object != nullptr ? object->domain : 0 };
	return memo;
}

// The id of another add-on names nothing here, as a stale id does.
bool HasKind (const UniqueID& id, MEPKind kind)
{
	if (!acstub::objectapi::IsValidToken (id.GetToken ()))
		return false;
	const KindMemo& memo = KindOf (id);
	return memo.found && memo.kind == kind;
}

// Routing segments and nodes are parts of routes, not elements of a domain of their own.
bool HasDomain (const UniqueID& id, Domain domain)
{
	if (!acstub::objectapi::IsValidToken (id.GetToken ()))
		return false;
	const KindMemo& memo = KindOf (id);
	return memo.found && memo.kind != MEPKind::ElectricalPanel && memo.kind != MEPKind::ElectricalDevice &&
		   memo.domain == static_cast<Int32> (domain);
}

std::string GraphKey (const API_Token& token)
{
	return std::to_string (token.value);
}

// The element a port's connection leads to: the port's own element, never a part of a route.
struct MEPGroups {
	std::vector<size_t> parent;
	size_t Root (size_t i)
	{
		while (parent[i] != i)
			i = parent[i] = parent[parent[i]];
		return i;
	}
	void Join (size_t a, size_t b)
	{
		a = Root (a);
		b = Root (b);
		if (a != b)
			parent[std::max (a, b)] = std::min (a, b);
	}
};

}

bool IsRoutingElement (const UniqueID& id) { return HasKind (id, MEPKind::RoutingElement); }
bool IsRigidSegment (const UniqueID& id) { return HasKind (id, MEPKind::RigidSegment); }
bool IsElbow (const UniqueID& id) { return HasKind (id, MEPKind::Elbow); }
bool IsTransition (const UniqueID& id) { return HasKind (id, MEPKind::Transition); }
bool IsBranch (const UniqueID& id) { return HasKind (id, MEPKind::Branch); }
bool IsTerminal (const UniqueID& id) { return HasKind (id, MEPKind::Terminal); }
bool IsAccessory (const UniqueID& id) { return HasKind (id, MEPKind::Accessory); }
bool IsEquipment (const UniqueID& id) { return HasKind (id, MEPKind::Equipment); }
bool IsFitting (const UniqueID& id) { return HasKind (id, MEPKind::Fitting); }
bool IsFlexibleSegment (const UniqueID& id) { return HasKind (id, MEPKind::FlexibleSegment); }
bool IsTakeOff (const UniqueID& id) { return HasKind (id, MEPKind::TakeOff); }
bool IsElectricalPanel (const UniqueID& id) { return HasKind (id, MEPKind::ElectricalPanel); }
bool IsElectricalDevice (const UniqueID& id) { return HasKind (id, MEPKind::ElectricalDevice); }

bool IsVentilation (const UniqueID& id) { return HasDomain (id, Domain::Ventilation); }
bool IsPiping (const UniqueID& id) { return HasDomain (id, Domain::Piping); }
bool IsCableCarrier (const UniqueID& id) { return HasDomain (id, Domain::CableCarrier); }

// ---- distribution systems ------------------------------------------------------------------------

Result<Domain> DistributionSystem::GetMEPDomain () const
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::DistributionSystem::GetMEPDomain"))
		return *refused;
	return domain;
}

Result<API_AttributeIndex> DistributionSystem::GetSystemCategory () const
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::DistributionSystem::GetSystemCategory"))
		return *refused;
	return category;
}

Result<std::vector<UniqueID>> DistributionSystem::GetElements () const
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::DistributionSystem::GetElements"))
		return *refused;
	return elements;
}

// The elements of a route's own (its segments, nodes and their parts) are not members: the route
// stands for them. Elements that no connection joins to an element with an MEP system belong to
// no system.
Result<DistributionSystemsGraph> DistributionSystemsGraph::Create (const API_Token& token)
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::DistributionSystemsGraph::Create", GraphKey (token)))
		return *refused;
	if (!acstub::objectapi::IsValidToken (token))
		return MakeError (APIERR_BADPARS);
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const MEPData& data = MEPOf (session.project);

	std::vector<const MEPObjectData*> members;
	std::unordered_map<API_Guid, size_t> position;
	for (const API_Guid& guid : data.order) {
		const MEPObjectData& object = data.objects.at (guid);
		if (IsNullGuid (object.owner) && object.kind != MEPKind::ElectricalPanel && object.kind != MEPKind::ElectricalDevice) {
			position.emplace (guid, members.size ());
			members.push_back (&object);
		}
	}
	MEPGroups groups { std::vector<size_t> (members.size ()) };
	std::iota (groups.parent.begin (), groups.parent.end (), size_t (0));
	for (const API_Guid& guid : data.portOrder) {
		const MEPPortData& port = data.ports.at (guid);
		auto other = data.ports.find (port.connectedPort);
		if (other == data.ports.end ())
			continue;
		auto a = position.find (port.element);
		auto b = position.find (other->second.element);
		if (a != position.end () && b != position.end ())
			groups.Join (a->second, b->second);
	}
	// The system of a group: that of its first element that has one, with that element's domain.
	std::vector<std::optional<std::pair<Int32, Int32>>> keyOfGroup (members.size ());
	for (size_t i = 0; i < members.size (); ++i) {
		const size_t root = groups.Root (i);
		if (!keyOfGroup[root].has_value () && members[i]->mepSystem > 0)
			keyOfGroup[root] = std::make_pair (members[i]->mepSystem, members[i]->domain);
	}
	// A distribution system is one connected network: two networks of one MEP system are two
	// systems, and a connection taken apart splits its network.
	DistributionSystemsGraph graph;
	std::map<size_t, size_t> systemOfGroup;
	for (size_t i = 0; i < members.size (); ++i) {
		const size_t root = groups.Root (i);
		const std::optional<std::pair<Int32, Int32>>& key = keyOfGroup[root];
		if (!key.has_value ())
			continue;
		auto [found, added] = systemOfGroup.emplace (root, graph.systems.size ());
		if (added) {
			DistributionSystem system;
			system.category = API_AttributeIndex (key->first);
			system.domain = static_cast<Domain> (key->second);
			graph.systems.push_back (std::move (system));
		}
		graph.systems[found->second].elements.push_back (UniqueID (members[i]->guid, token));
	}
	for (const DistributionSystem& system : graph.systems)
		for (const UniqueID& element : system.elements)
			for (const API_Guid& port : data.objects.at (element.GetAPIGuid ()).ports)
				graph.ports.push_back (UniqueID (port, token));
	return graph;
}

}
