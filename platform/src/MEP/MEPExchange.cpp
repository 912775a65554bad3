// MEP records of exchange files: written per object, read back as a whole so that a file whose
// MEP part does not hold together changes nothing; the IFC entities of MEP elements, which the IFC
// object interface learns from here. Uses Core, Elements (the external elements), ObjectAPI (the
// IFC identity) and the MEP store.
#include "MEP/MEPExchange.hpp"
#include "MEP/MEPPreferenceStore.hpp"

#include "Elements/Hierarchy.hpp"
#include "MEP/MEPRouteGeometry.hpp"
#include "ObjectAPI/IfcIdentity.hpp"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

namespace acstub::model {

namespace {

// Parts hang from their owner by kind: what each list of an owner holds.
bool OwnsByKind (MEPKind owner, MEPKind part)
{
	// The kinds not named here, such as fittings, terminals and panels, fall to the default: no
	// object owns them, so they count as elements of their own.
	switch (part) {
		case MEPKind::RoutingSegment:
		case MEPKind::RoutingNode: return owner == MEPKind::RoutingElement;
		case MEPKind::RigidSegment: return owner == MEPKind::RoutingSegment;
		case MEPKind::Elbow:
		case MEPKind::Transition: return owner == MEPKind::RoutingNode;
		default: return false;
	}
}

bool IsRoutePart (MEPKind kind)
{
	// The three kinds tried are the owners that OwnsByKind names. A new owner kind has to be added
	// here as well, or its parts would pass as top-level elements and skip the owner checks.
	return OwnsByKind (MEPKind::RoutingElement, kind) || OwnsByKind (MEPKind::RoutingSegment, kind) || OwnsByKind (MEPKind::RoutingNode, kind);
}

// Guids of the import, old to new (the same when the guids are kept).
class MEPRenaming {
public:
	MEPRenaming (bool keep) : keep (keep) {}

	void Take (const API_Guid& guid, const std::string& where)
	{
		// Objects, ports and circuits share this one map, so a port may not reuse an object's guid
		// either. Refusing null keeps null out of the map, and a null reference therefore comes
		// back as null from operator().
		if (IsNullGuid (guid) || names.contains (guid))
			throw std::runtime_error (where + ": a guid that is null or given twice");
		// Only the guid itself is settled here. References to it are rewritten at the end of
		// ReadMEPRecords, when the whole file has been taken, because a record may name one that
		// comes later.
		names.emplace (guid, keep ? GivenOrNewGuid (guid) : NewGuid ());
	}
	bool Holds (const API_Guid& guid) const { return names.contains (guid); }
	API_Guid operator() (const API_Guid& guid) const
	{
		// A guid that was never taken comes back unchanged. Where an outside reference must not
		// survive, the caller has to ask Holds first or clear the reference beforehand.
		const auto found = names.find (guid);
		return found != names.end () ? found->second : guid;
	}
	void All (std::vector<API_Guid>& guids) const
	{
		for (API_Guid& guid : guids)
			guid = (*this) (guid);
	}

private:
	bool keep;
	// Keys are the guids as the file gives them, values those used in the project.
	std::unordered_map<API_Guid, API_Guid> names;
};

// Checks the link from both ends: the part is in the file, names this owner, and is of a kind this
// owner may have. A part listed twice passes here and is caught by the last loop of
// CheckStructure.
void CheckListed (const std::unordered_map<API_Guid, const MEPObjectData*>& objects, const MEPObjectData& owner, const std::vector<API_Guid>& parts,
				  const std::string& where)
{
	for (const API_Guid& part : parts) {
		const auto found = objects.find (part);
		if (found == objects.end () || found->second->owner != owner.guid || !OwnsByKind (owner.kind, found->second->kind))
			throw std::runtime_error (where + ": lists a part " + GuidText (part) + " that the file does not give as its own");
	}
}

// A route runs through its nodes: one more than its segments, each segment between its neighbours.
void CheckStructure (const std::vector<MEPImport::Object>& read, const std::unordered_map<API_Guid, std::vector<API_Guid>>& portsOf)
{
	// The pointers lead into read, which stays unchanged for the length of the check. Guids here
	// are still the file's own, as renaming comes after this function.
	std::unordered_map<API_Guid, const MEPObjectData*> objects;
	for (const MEPImport::Object& entry : read)
		objects.emplace (entry.object.guid, &entry.object);
	for (const MEPImport::Object& entry : read) {
		const MEPObjectData& o = entry.object;
		const std::string where = "MEP " + GuidText (o.guid);
		// Parts first prove that their owner exists and suits them; the last loop relies on this
		// when it looks the owner up with at.
		if (IsRoutePart (o.kind)) {
			const auto owner = objects.find (o.owner);
			if (owner == objects.end () || !OwnsByKind (owner->second->kind, o.kind))
				throw std::runtime_error (where + ": its owner is not in the file");
		}
		CheckListed (objects, o, o.segments, where);
		CheckListed (objects, o, o.nodes, where);
		CheckListed (objects, o, o.rigidSegments, where);
		CheckListed (objects, o, o.elbows, where);
		CheckListed (objects, o, o.transitions, where);
		if (o.kind == MEPKind::RoutingElement) {
			// Two segments s0 and s1 need three nodes n0, n1 and n2: s0 runs from n0 to n1, s1
			// from n1 to n2. The size test comes first because the loop below reads nodes[i + 1].
			if (o.nodes.size () != o.segments.size () + 1)
				throw std::runtime_error (where + ": a route needs one node more than it has segments");
			for (size_t i = 0; i < o.segments.size (); ++i) {
				// The lookup cannot fail, since CheckListed has already found each listed segment
				// in the file.
				const MEPObjectData& segment = *objects.at (o.segments[i]);
				if (segment.beginNode != o.nodes[i] || segment.endNode != o.nodes[i + 1])
					throw std::runtime_error (where + ": a segment does not run between its neighbouring nodes");
			}
		}
		// Sorted copies are compared, so the order of the ports is free, but a port listed twice
		// or left out makes the two differ. An object without ports has no entry in portsOf and
		// must list none.
		const auto own = portsOf.find (o.guid);
		std::vector<API_Guid> listed = o.ports, given = own != portsOf.end () ? own->second : std::vector<API_Guid> ();
		std::sort (listed.begin (), listed.end ());
		std::sort (given.begin (), given.end ());
		if (listed != given)
			throw std::runtime_error (where + ": its ports are not the ones the file gives it");
	}
	// Every part is listed by its owner.
	for (const MEPImport::Object& entry : read) {
		const MEPObjectData& o = entry.object;
		if (!IsRoutePart (o.kind))
			continue;
		const MEPObjectData& owner = *objects.at (o.owner);
		bool listed = false;
		// A count of exactly one is asked for, so a part that appears twice in the same list is
		// refused as not listed.
		for (const std::vector<API_Guid>* list : { &owner.segments, &owner.nodes, &owner.rigidSegments, &owner.elbows, &owner.transitions })
			listed = listed || std::count (list->begin (), list->end (), o.guid) == 1;
		if (!listed)
			throw std::runtime_error ("MEP " + GuidText (o.guid) + ": its owner does not list it");
	}
}

// What the IFC object interface knows of an MEP element: the product the IFC files write for it.
std::optional<IfcMEPProduct> IfcMEPProductIn (const ProjectState& project, const API_Guid& guid)
{
	// Gives nothing for a guid that is no MEP object, for segments and nodes that travel within
	// their route, and for objects without an external element.
	const MEPObjectData* object = FindMEPObject (project, guid);
	if (object == nullptr || IfcCarriedByRoute (object->kind) || FindExternalElement (project, guid) == nullptr)
		return std::nullopt;
	const IfcMEPEntity entity = IfcMEPEntityOf (object->kind, object->domain);
	return IfcMEPProduct { entity.ifc4, entity.predefined, FindMEPKind (object->kind)->name };
}

// The comma expression registers the finder while this file's statics are initialised; the
// constant exists only to make that call happen.
const bool ifcMEPProductsKnown = (SetIfcMEPProductFinder (&IfcMEPProductIn), true);

}

// The predefined types keep the dots that enumeration values carry in a STEP file, so they can be
// written out as they are. Null means that no predefined type is given.
IfcMEPEntity IfcMEPEntityOf (MEPKind kind, Int32 domain)
{
	// Ventilation, piping, cable carrier; another domain takes the generic flow elements.
	const auto byDomain = [&] (const char* duct, const char* pipe, const char* carrier, const char* other) {
		// Domains are 0, 1 and 2 in this order; a negative or larger number takes the last name.
		return domain == 0 ? duct : domain == 1 ? pipe : domain == 2 ? carrier : other;
	};
	// For a rigid segment, domain 1 gives IfcPipeSegment with .RIGIDSEGMENT., domain 2 gives
	// IfcCableCarrierSegment with .NOTDEFINED., and domain 7 gives IfcFlowSegment with no
	// predefined type. The IFC2X3 entity is the same for each domain.
	const auto segment = [&] (const char* ductOrPipe, const char* carrier) {
		const char* entity = byDomain ("IfcDuctSegment", "IfcPipeSegment", "IfcCableCarrierSegment", "IfcFlowSegment");
		return IfcMEPEntity { entity, domain < 0 || domain > 2 ? nullptr : domain == 2 ? carrier : ductOrPipe, "IfcFlowSegment" };
	};
	// Works as segment does, with the fitting entities; carriers take their own word where the two
	// lists differ, such as .TEE. for .JUNCTION.
	const auto fitting = [&] (const char* ductOrPipe, const char* carrier) {
		const char* entity = byDomain ("IfcDuctFitting", "IfcPipeFitting", "IfcCableCarrierFitting", "IfcFlowFitting");
		return IfcMEPEntity { entity, domain < 0 || domain > 2 ? nullptr : domain == 2 ? carrier : ductOrPipe, "IfcFlowFitting" };
	};
	switch (kind) {
		case MEPKind::RoutingElement: return { "IfcDistributionFlowElement", nullptr, "IfcDistributionFlowElement" };
		case MEPKind::RoutingSegment:
		case MEPKind::RigidSegment: return segment (".RIGIDSEGMENT.", ".NOTDEFINED.");
		case MEPKind::FlexibleSegment: return segment (".FLEXIBLESEGMENT.", ".NOTDEFINED.");
		case MEPKind::Elbow: return fitting (".BEND.", ".BEND.");
		case MEPKind::Transition: return fitting (".TRANSITION.", ".REDUCER.");
		case MEPKind::Branch: return fitting (".JUNCTION.", ".TEE.");
		case MEPKind::TakeOff:
		case MEPKind::Fitting: return fitting (".NOTDEFINED.", ".NOTDEFINED.");
		// An air terminal is what a ventilation terminal is; the stand-in knows no more of the others.
		case MEPKind::Terminal: return domain == 0 ? IfcMEPEntity { "IfcAirTerminal", ".NOTDEFINED.", "IfcFlowTerminal" }
													: IfcMEPEntity { "IfcFlowTerminal", nullptr, "IfcFlowTerminal" };
		case MEPKind::Accessory: return { "IfcFlowController", nullptr, "IfcFlowController" };
		case MEPKind::Equipment: return { "IfcEnergyConversionDevice", nullptr, "IfcEnergyConversionDevice" };
		case MEPKind::ElectricalPanel: return { "IfcElectricDistributionBoard", ".NOTDEFINED.", "IfcFlowController" };
		case MEPKind::ElectricalDevice: return { "IfcFlowTerminal", nullptr, "IfcFlowTerminal" };
		// Routing nodes end up here too, but IfcMEPProductIn turns them away through
		// IfcCarriedByRoute before it asks for an entity.
		default: return { "IfcFlowSegment", nullptr, "IfcFlowSegment" };
	}
}

bool IfcCarriedByRoute (MEPKind kind)
{
	return kind == MEPKind::RoutingSegment || kind == MEPKind::RoutingNode;
}

const MEPObjectData* MEPTopOf (const ProjectState& project, const API_Guid& guid)
{
	const MEPObjectData* current = FindMEPObject (project, guid);
	// The longest chain has two hops: a rigid segment to its routing segment, then to the routing
	// element. The limit of three ends the walk even if owners were to form a ring.
	for (int hop = 0; hop < 3 && current != nullptr && IsRoutePart (current->kind); ++hop)
		current = FindMEPObject (project, current->owner);
	// An owner that is not found, or a chain that still stands on a part after the last hop, gives
	// null rather than a part.
	return current != nullptr && !IsRoutePart (current->kind) ? current : nullptr;
}

Json MEPRecordOf (const ProjectState& project, const API_Guid& guid)
{
	const MEPData& data = MEPOf (project);
	// Throws std::out_of_range for a guid that the store does not hold.
	const MEPObjectData& object = data.objects.at (guid);
	Json record = { { "mep", MEPObjectFileValue (object) } };
	// The place among the objects, so that open and merge make them in the same order.
	const auto at = std::find (data.order.begin (), data.order.end (), guid);
	// Positions count over the whole project, so a file with only some of its objects has gaps,
	// for instance 4, 9 and 10. Reading needs only their relative order.
	record["order"] = static_cast<Int64> (at - data.order.begin ());
	// Without an external element both keys are left out, and reading then falls back to story 0
	// and layer 1.
	if (const ExternalElementData* external = FindExternalElement (project, guid)) {
		record["floorInd"] = external->header.floorInd;
		record["layer"] = external->header.layer.ToInt32_Deprecated ();
	}
	// Two lists in step: portOrder[k] is the project-wide place of ports[k]. ReadMEPRecords
	// refuses a record where their lengths differ.
	Json ports = Json::array (), portOrder = Json::array ();
	for (const API_Guid& port : object.ports) {
		ports.push_back (MEPPortFileValue (data.ports.at (port)));
		portOrder.push_back (static_cast<Int64> (std::find (data.portOrder.begin (), data.portOrder.end (), port) - data.portOrder.begin ()));
	}
	record["ports"] = std::move (ports);
	record["portOrder"] = std::move (portOrder);
	if (object.routingParameters.has_value ())
		record["routingParameters"] = MEPRoutingParametersFileValue (object);
	if (const auto electrical = data.electrical.elements.find (guid); electrical != data.electrical.elements.end ()) {
		record["electrical"] = ElectricalElementFileValue (guid, electrical->second);
		Json circuits = Json::array ();
		// Full circuits are written beside the electrical data, as reading takes an element's
		// circuit list from them.
		for (const API_Guid& circuit : electrical->second.circuits)
			circuits.push_back (ElectricalCircuitFileValue (data.electrical.circuits.at (circuit)));
		record["circuits"] = std::move (circuits);
	}
	return record;
}

MEPImport ReadMEPRecords (const std::vector<Json>& records, bool keepGuids, const std::set<API_Guid>& taken)
{
	MEPImport import;
	MEPRenaming renaming (keepGuids);
	// Each order is paired with an index into import.objects, so that sorting moves small pairs
	// and the objects move once.
	std::vector<std::pair<Int64, size_t>> objectOrder;
	std::vector<std::pair<Int64, MEPPortData>> ports;
	std::unordered_map<API_Guid, std::vector<API_Guid>> portsOf;
	for (size_t i = 0; i < records.size (); ++i) {
		const Json& record = records[i];
		const std::string where = "MEP record " + std::to_string (i);
		if (!record.is_object ())
			throw std::runtime_error (where + ": expected an object");
		MEPImport::Object entry;
		entry.object = MEPObjectFromFileValue (Member (record, "mep", where), where + ".mep");
		if (record.contains ("floorInd"))
			entry.floorInd = ReadIntegerValue<short> (record["floorInd"], where + ".floorInd");
		if (record.contains ("layer"))
			entry.layer = API_AttributeIndex (ReadIntegerValue<Int32> (record["layer"], where + ".layer"));
		// Kept as raw Json, since no project is at hand here; AddMEPImport has systemOf turn it
		// into a system.
		if (record.contains ("mepSystemAttribute"))
			entry.mepSystem = record["mepSystemAttribute"];
		// A record without an order takes one from its position: the third of five records (i = 2)
		// gets 5 + 2 = 7. Such records keep their sequence among themselves.
		const Int64 order = record.contains ("order") ? ReadIntegerValue<Int32> (record["order"], where + ".order") : static_cast<Int64> (records.size () + i);
		renaming.Take (entry.object.guid, where + ".mep.guid");
		const MEPKind kind = entry.object.kind;
		if (record.contains ("routingParameters")) {
			if (kind != MEPKind::RoutingElement && kind != MEPKind::RoutingNode)
				throw std::runtime_error (where + ".routingParameters: on neither a routing element nor a routing node");
			// The flag tells the parser whether it reads a route's parameters or a node's.
			entry.object.routingParameters = MEPRoutingParametersFromFileValue (record["routingParameters"], kind == MEPKind::RoutingElement, where + ".routingParameters");
		}
		// The conditional makes a temporary in either case, which the const reference keeps alive
		// to the end of the loop body. A missing key reads as an empty list, so portOrder without
		// ports fails the size test below.
		const Json& portList = record.contains ("ports") ? record["ports"] : Json::array ();
		const Json& portOrder = record.contains ("portOrder") ? record["portOrder"] : Json::array ();
		if (!portList.is_array () || !portOrder.is_array () || portOrder.size () != portList.size ())
			throw std::runtime_error (where + ".ports: expected a list of ports, each with its place");
		for (size_t k = 0; k < portList.size (); ++k) {
			const std::string at = where + ".ports[" + std::to_string (k) + "]";
			MEPPortData port = MEPPortFromFileValue (portList[k], at);
			// Both sides are guids as the file gives them, so this holds whether or not new ones
			// are handed out.
			if (port.element != entry.object.guid)
				throw std::runtime_error (at + ".element: not the object whose record holds it");
			renaming.Take (port.guid, at + ".guid");
			// Collected apart from the object's own port list, so that CheckStructure can compare
			// what the object claims with what its record holds.
			portsOf[entry.object.guid].push_back (port.guid);
			ports.emplace_back (ReadIntegerValue<Int32> (portOrder[k], where + ".portOrder"), std::move (port));
		}
		if (record.contains ("electrical")) {
			if (kind != MEPKind::ElectricalPanel && kind != MEPKind::ElectricalDevice)
				throw std::runtime_error (where + ".electrical: not a panel or device");
			API_Guid guid;
			MEPElectricalElementData data = ElectricalElementFromFileValue (record["electrical"], where + ".electrical", guid);
			if (guid != entry.object.guid)
				throw std::runtime_error (where + ".electrical.guid: not the object whose record holds it");
			// The list is rebuilt from the circuits that follow, so each guid in it has its
			// circuit in the import.
			data.circuits.clear ();
			ForEachListed (record, "circuits", [&] (const Json& item, const std::string& at) {
				MEPCircuitData circuit = ElectricalCircuitFromFileValue (item, where + "." + at);
				if (circuit.panel != guid)
					throw std::runtime_error (where + "." + at + ".panel: not the panel whose record holds it");
				renaming.Take (circuit.guid, where + "." + at + ".guid");
				// The guid is copied before the circuit is moved away.
				data.circuits.push_back (circuit.guid);
				import.circuits.push_back (std::move (circuit));
			});
			import.electrical.emplace_back (guid, std::move (data));
		}
		// The index must be taken before the object is added: it is the place the object is about
		// to fill.
		objectOrder.emplace_back (order, import.objects.size ());
		import.objects.push_back (std::move (entry));
	}
	for (const API_Guid& guid : taken)
		if (renaming.Holds (guid))
			throw std::runtime_error ("MEP " + GuidText (guid) + ": the guid of an element of the file");

	// Stable, so that objects with equal orders stay in the sequence of their records.
	std::stable_sort (objectOrder.begin (), objectOrder.end (), [] (const auto& a, const auto& b) { return a.first < b.first; });
	std::vector<MEPImport::Object> ordered;
	for (const auto& [order, index] : objectOrder)
		ordered.push_back (std::move (import.objects[index]));
	import.objects = std::move (ordered);
	// Has to run before renaming, as the objects and the keys of portsOf still carry the file's
	// guids.
	CheckStructure (import.objects, portsOf);

	// A connection goes with the file only when both its ports do; a half one is symmetric or the file is broken.
	std::unordered_map<API_Guid, API_Guid> connected;
	// Filled in full before a connection is cleared, so the test below sees what each port said in
	// the file, whatever the loop has already changed.
	for (const auto& [order, port] : ports)
		connected.emplace (port.guid, port.connectedPort);
	std::stable_sort (ports.begin (), ports.end (), [] (const auto& a, const auto& b) { return a.first < b.first; });
	for (auto& [order, port] : ports) {
		if (IsNullGuid (port.connectedPort))
			continue;
		// If A names B and B names A, the connection stays. If A names a port that is not among
		// those read, A becomes free. If A names B while B names C or nothing, the file is
		// refused.
		const auto other = connected.find (port.connectedPort);
		if (other == connected.end ())
			port.connectedPort = APINULLGuid;
		else if (other->second != port.guid)
			throw std::runtime_error ("MEP port " + GuidText (port.guid) + ": its connection is not returned by the other port");
	}
	// Circuits feed what the file holds of them.
	std::unordered_set<API_Guid> circuits;
	for (const MEPCircuitData& circuit : import.circuits)
		circuits.insert (circuit.guid);
	// Holds the electrical elements whose parent circuit came with the file. A null parent never
	// matches, because Take lets no circuit have a null guid.
	std::unordered_set<API_Guid> fed;
	for (auto& [guid, data] : import.electrical)
		if (!circuits.contains (data.parentCircuit))
			data.parentCircuit = APINULLGuid;
		else
			fed.insert (guid);
	for (MEPCircuitData& circuit : import.circuits) {
		// Drops the devices that did not come along or have lost their circuit: if the file holds
		// d1 but not d2, a circuit that fed both keeps only d1.
		std::erase_if (circuit.devices, [&] (const API_Guid& device) { return !fed.contains (device); });
		std::erase_if (circuit.panels, [&] (const API_Guid& panel) { return !fed.contains (panel); });
	}

	for (MEPImport::Object& entry : import.objects) {
		// From here on guids are replaced, so each check and each dropping of outside references
		// has to be done above. The old guid goes into renamed before it is overwritten.
		MEPObjectData& o = entry.object;
		import.renamed.emplace (o.guid, renaming (o.guid));
		o.guid = renaming (o.guid);
		// An owner outside the file becomes null instead of staying as a dangling guid. For route
		// parts this does not arise, since CheckStructure has found their owners.
		o.owner = renaming.Holds (o.owner) ? renaming (o.owner) : APINULLGuid;
		o.beginNode = renaming (o.beginNode);
		o.endNode = renaming (o.endNode);
		for (std::vector<API_Guid>* list : { &o.ports, &o.segments, &o.nodes, &o.rigidSegments, &o.elbows, &o.transitions })
			renaming.All (*list);
	}
	for (auto& [order, port] : ports) {
		port.guid = renaming (port.guid);
		port.element = renaming (port.element);
		// By now this is null or a port of the import, so nothing leads outside.
		port.connectedPort = renaming (port.connectedPort);
		import.ports.push_back (std::move (port));
	}
	for (auto& [guid, data] : import.electrical) {
		// The binding refers to the pair in the vector, so this changes the stored key itself.
		guid = renaming (guid);
		data.parentCircuit = renaming (data.parentCircuit);
		renaming.All (data.circuits);
	}
	for (MEPCircuitData& circuit : import.circuits) {
		circuit.guid = renaming (circuit.guid);
		circuit.panel = renaming (circuit.panel);
		renaming.All (circuit.devices);
		renaming.All (circuit.panels);
	}
	return import;
}

void AddMEPImport (ProjectState& project, MEPImport import, const std::function<Int32 (const Json& attribute)>& systemOf)
{
	// Nothing to add leaves the project alone, without asking for an editable store.
	if (import.objects.empty ())
		return;
	// systemOf is the caller's code and may work on the project, so it runs before the reference
	// to the store is taken below.
	for (MEPImport::Object& entry : import.objects)
		if (entry.mepSystem.has_value ())
			entry.object.mepSystem = systemOf (*entry.mepSystem);
	MEPData& data = EditMEP (project);
	// Objects are added in their sorted order. Preferences are cleared first because the object is
	// moved away by the call that adds it.
	for (MEPImport::Object& entry : import.objects) {
		// The file's preference tables are those of the project it was written from.
		ForgetMEPPreferencesTheProjectLacks (data, entry.object);
		AddMEPObject (project, data, std::move (entry.object), entry.floorInd, entry.layer);
	}
	for (MEPPortData& port : import.ports) {
		// import.ports is sorted by the places in the file, so the new ports keep their relative
		// order behind those already there.
		data.portOrder.push_back (port.guid);
		const API_Guid guid = port.guid;
		data.ports.emplace (guid, std::move (port));
	}
	for (auto& [guid, electrical] : import.electrical)
		data.electrical.elements.insert_or_assign (guid, std::move (electrical));
	// Unlike the electrical data above, which replaces an entry under the same guid, emplace
	// leaves a circuit that is already there as it is.
	for (MEPCircuitData& circuit : import.circuits) {
		const API_Guid guid = circuit.guid;
		data.electrical.circuits.emplace (guid, std::move (circuit));
	}
}

void ConnectMEPElementsWhereTheyMeet (ProjectState& project, const API_Guid& a, const API_Guid& b)
{
	const MEPObjectData* first = FindMEPObject (project, a);
	const MEPObjectData* second = FindMEPObject (project, b);
	if (first == nullptr || second == nullptr)
		return;
	// Copies, because first and second point into the store as it stood before EditMEP is called.
	const std::vector<API_Guid> ports = first->ports, others = second->ports;
	MEPData& data = EditMEP (project);
	for (const API_Guid& port : ports)
		for (const API_Guid& other : others) {
			MEPPortData& p = data.ports.at (port);
			MEPPortData& q = data.ports.at (other);
			// Ports that already have a connection are passed over, so none is broken. The first
			// pair that fits is taken and the search ends, even if the elements meet at another
			// pair as well.
			if (IsNullGuid (p.connectedPort) && IsNullGuid (q.connectedPort) && MEPPortsMismatch (p, q) == MEPPortMismatch::None) {
				// Both ends are set together; ReadMEPRecords refuses a connection that only one
				// port knows.
				p.connectedPort = other;
				q.connectedPort = port;
				return;
			}
		}
}

}
