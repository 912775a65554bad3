// The electrical data of the MEP model: loads, names and cable runs derived from it, its place in
// the project file (the "mepElectrical" key, after the MEP objects it refers to), its invariants,
// and what a deletion of panels and devices takes along.
#include "MEP/MEPElectricalModel.hpp"
#include "MEP/MEPExchange.hpp"

#include "Core/DomainHooks.hpp"
#include "Core/FileValues.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace acstub::model {

namespace {

// ElectricalElementOf hands this out by reference for elements without a record, so it must
// outlive every caller and stay unchanged.
const MEPElectricalElementData NoElectricalData {};

// The pointer refers into data.objects and is null for a guid that is not there, so callers have
// to test it.
const MEPObjectData* ElectricalObjectOf (const MEPData& data, const API_Guid& guid)
{
	auto found = data.objects.find (guid);
	return found == data.objects.end () ? nullptr : &found->second;
}

// The run from the panel to the element along the plan's axes.
double ElectricalRun (const MEPData& data, const API_Guid& panel, const API_Guid& element)
{
	const MEPObjectData* from = ElectricalObjectOf (data, panel);
	const MEPObjectData* to = ElectricalObjectOf (data, element);
	// A missing end gives a run of zero, so sums and drops simply leave that element out.
	if (from == nullptr || to == nullptr)
		return 0.0;
	// Cables follow the axes, not the diagonal: from a panel at (0, 0, 1) to a device at (3, 4,
	// 2.5) the run is 3 + 4 + 1.5 = 8.5.
	return std::abs (to->anchorPoint.x - from->anchorPoint.x) + std::abs (to->anchorPoint.y - from->anchorPoint.y) +
		   std::abs (to->anchorPoint.z - from->anchorPoint.z);
}

size_t ElectricalUsedPhases (const MEPCircuitData& circuit)
{
	return (circuit.phaseA ? 1 : 0) + (circuit.phaseB ? 1 : 0) + (circuit.phaseC ? 1 : 0);
}

// Spreads the total in loads[0] evenly over the used phases and leaves the total itself alone. A
// total of 3000 on phases A and C becomes 1500, 0, 1500. Without a phase the three shares are zero
// although the total stays, so the phases need not add up to it.
void ElectricalSplit (const MEPCircuitData& circuit, std::array<double, 4>& loads)
{
	const size_t used = ElectricalUsedPhases (circuit);
	const double share = used == 0 ? 0.0 : loads[0] / static_cast<double> (used);
	loads[1] = circuit.phaseA ? share : 0.0;
	loads[2] = circuit.phaseB ? share : 0.0;
	loads[3] = circuit.phaseC ? share : 0.0;
}

// The number 7 becomes "07" in style 1, "007" in style 2, "G" in style 3 and "7" in any other
// style, unknown ones included.
GS::UniString ElectricalNumberText (size_t number, Int16 style)
{
	char text[32];
	switch (style) {
		case 1: std::snprintf (text, sizeof text, "%02zu", number); break;
		case 2: std::snprintf (text, sizeof text, "%03zu", number); break;
		case 3: {
			// A, B, ... Z, AA, AB, ...
			std::string letters;
			// There is no letter for zero, so one is taken off before both the remainder and the
			// division. For 28 the first pass gives 27 % 26 = 1, a B, and leaves 27 / 26 = 1,
			// which gives an A in front: "AB". Without the subtraction 26 would not end at Z.
			for (size_t n = number; n > 0; n = (n - 1) / 26)
				letters.insert (letters.begin (), static_cast<char> ('A' + (n - 1) % 26));
			return GS::UniString (letters.c_str ());
		}
		default: std::snprintf (text, sizeof text, "%zu", number); break;
	}
	return GS::UniString (text);
}

}

// Only looks up and never adds a record, so it works on const data. The reference is good only
// while the element's record stays in the map.
const MEPElectricalElementData& ElectricalElementOf (const MEPData& data, const API_Guid& element)
{
	auto found = data.electrical.elements.find (element);
	return found == data.electrical.elements.end () ? NoElectricalData : found->second;
}

// Unlike ElectricalElementOf, this adds a default record when there is none. Use it only for guids
// of electrical panels and devices, since CheckElectrical reports a record that belongs to
// anything else.
MEPElectricalElementData& EditElectricalElement (MEPData& data, const API_Guid& element)
{
	return data.electrical.elements[element];
}

const MEPCircuitData* FindElectricalCircuit (const MEPData& data, const API_Guid& circuit)
{
	auto found = data.electrical.circuits.find (circuit);
	return found == data.electrical.circuits.end () ? nullptr : &found->second;
}

double ElectricalDemandFactor (const MEPData& data, const GS::UniString& classification)
{
	// The first entry of the name wins; CheckElectrical demands that names are unique.
	for (const auto& [name, factor] : data.electrical.settings.loadClassifications)
		if (name == classification)
			return factor;
	return 1.0;
}

double ElectricalDeviceConnectedLoad (const MEPData& data, const API_Guid& device)
{
	const MEPElectricalElementData& e = ElectricalElementOf (data, device);
	// Switching the power off hides the value from all sums but keeps it in the record and in the
	// project file.
	return e.apparentPowerEnabled ? static_cast<double> (e.apparentPower) : 0.0;
}

double ElectricalDeviceDemandLoad (const MEPData& data, const API_Guid& device)
{
	const MEPElectricalElementData& e = ElectricalElementOf (data, device);
	// A connected load of 2000 with a demand factor of 0.5 counts as 1000.
	return ElectricalDeviceConnectedLoad (data, device) * ElectricalDemandFactor (data, e.loadClassification);
}

// Calls ElectricalPanelLoads for the panels it feeds, which calls back here for their circuits.
// The recursion ends only because no panel may feed itself, directly or through others;
// ElectricalPanelFedBy is the test for that.
ElectricalLoads ElectricalCircuitLoads (const MEPData& data, const MEPCircuitData& circuit)
{
	ElectricalLoads loads;
	for (const API_Guid& device : circuit.devices) {
		loads.connected[0] += ElectricalDeviceConnectedLoad (data, device);
		loads.demand[0] += ElectricalDeviceDemandLoad (data, device);
	}
	for (const API_Guid& panel : circuit.panels) {
		// Only the totals of a fed panel are taken over, not its phases. If it carries 3000 on
		// phase A alone and this circuit uses all three phases, the load appears here as 1000 on
		// each.
		const ElectricalLoads fed = ElectricalPanelLoads (data, panel);
		loads.connected[0] += fed.connected[0];
		loads.demand[0] += fed.demand[0];
	}
	// The split overwrites the phase values from the total, so it has to wait until all devices
	// and panels are added.
	ElectricalSplit (circuit, loads.connected);
	ElectricalSplit (circuit, loads.demand);
	return loads;
}

// Sums the circuits that the panel owns; the circuit that feeds the panel is not part of it.
// Phases are added one by one, so an uneven distribution between circuits stays visible. Listed
// guids without a circuit are skipped.
ElectricalLoads ElectricalPanelLoads (const MEPData& data, const API_Guid& panel)
{
	ElectricalLoads loads;
	for (const API_Guid& guid : ElectricalElementOf (data, panel).circuits)
		if (const MEPCircuitData* circuit = FindElectricalCircuit (data, guid)) {
			const ElectricalLoads part = ElectricalCircuitLoads (data, *circuit);
			for (size_t i = 0; i < 4; ++i) {
				loads.connected[i] += part.connected[i];
				loads.demand[i] += part.demand[i];
			}
		}
	return loads;
}

GS::UniString ElectricalCircuitName (const MEPData& data, const MEPCircuitData& circuit)
{
	const MEPElectricalElementData& panel = ElectricalElementOf (data, circuit.panel);
	const auto place = std::find (panel.circuits.begin (), panel.circuits.end (), circuit.guid);
	// The number is the position in the panel's list, not a stored value, so removing a circuit
	// renumbers those after it. The second circuit with prefix "L-" and style 1 is "L-02". A
	// circuit that its panel does not list gets the number after the last one.
	const size_t number = static_cast<size_t> (place - panel.circuits.begin ()) + 1;
	return panel.circuitNamePrefix + ElectricalNumberText (number, panel.circuitIdStyle);
}

GS::UniString ElectricalPhaseText (const MEPCircuitData& circuit)
{
	std::string text;
	if (circuit.phaseA)
		text += 'A';
	if (circuit.phaseB)
		text += 'B';
	if (circuit.phaseC)
		text += 'C';
	return GS::UniString (text.c_str ());
}

// Each element has its own run starting at the panel; runs are not chained or shared. Two devices
// at the same spot, each 5 away from the panel, give a length of 10.
double ElectricalCableLength (const MEPData& data, const MEPCircuitData& circuit)
{
	double length = 0.0;
	for (const std::vector<API_Guid>* fed : { &circuit.devices, &circuit.panels })
		for (const API_Guid& element : *fed)
			length += ElectricalRun (data, circuit.panel, element);
	return length;
}

double ElectricalVoltageDrop (const MEPData& data, const MEPCircuitData& circuit)
{
	// This unit fixes the others: for a drop in volts, runs have to be in metres and cross
	// sections in square millimetres.
	constexpr double CopperResistivity = 0.0178;	// ohm mm2 / m
	double area = 0.0;
	for (const auto& [name, crossSection] : data.electrical.settings.wiringTypes)
		if (name == circuit.wiringType)
			area = crossSection;
	// Area and voltage are divisors below, so neither may be zero. This also covers a wiring type
	// that is not in the settings, which leaves the area at zero.
	if (area <= 0.0 || circuit.voltage <= 0.0 || ElectricalUsedPhases (circuit) == 0)
		return 0.0;
	// Single phase: out and back; three phases: the square root of three of one line's run.
	const bool threePhase = ElectricalUsedPhases (circuit) == 3;
	double worst = 0.0;
	// Takes each element alone, with its own run and load. A load of 2300 at 230 V on one phase
	// draws 10 A; over 20 m of 2.5 mm2 wire the drop is 2 * 20 * 10 * 0.0178 / 2.5 = 2.848 V,
	// about 1.24 percent. Two used phases are calculated like one.
	const auto consider = [&] (const API_Guid& element, double load) {
		const double length = ElectricalRun (data, circuit.panel, element);
		// The square root of three here cancels the one in the drop, so the same load and run lose
		// half as much on three phases as on one.
		const double current = threePhase ? load / (std::sqrt (3.0) * circuit.voltage) : load / circuit.voltage;
		const double drop = (threePhase ? std::sqrt (3.0) : 2.0) * length * current * CopperResistivity / area;
		worst = std::max (worst, 100.0 * drop / circuit.voltage);
	};
	// Connected loads are used, for devices and panels alike, so demand factors do not lower the
	// drop.
	for (const API_Guid& device : circuit.devices)
		consider (device, ElectricalDeviceConnectedLoad (data, device));
	for (const API_Guid& panel : circuit.panels)
		consider (panel, ElectricalPanelLoads (data, panel).connected[0]);
	return worst;
}

// Walks upwards: from the panel to the circuit feeding it, to the panel owning that circuit, and
// so on until nothing feeds the current one. The panel itself is compared first, so it counts as
// fed by itself. A null other is never found, because the walk stops at null before comparing.
bool ElectricalPanelFedBy (const MEPData& data, const API_Guid& panel, const API_Guid& other)
{
	// Every step up uses another circuit, so with three circuits an acyclic chain has at most four
	// panels, and the bound allows five rounds.
	API_Guid current = panel;
	// The chain of parents is acyclic; the bound only guards a broken file.
	for (size_t steps = 0; steps <= data.electrical.circuits.size () + 1 && !IsNullGuid (current); ++steps) {
		if (current == other)
			return true;
		const MEPCircuitData* parent = FindElectricalCircuit (data, ElectricalElementOf (data, current).parentCircuit);
		current = parent == nullptr ? APINULLGuid : parent->panel;
	}
	return false;
}

// Keeps both ends of the link in step: the element's parentCircuit and the circuit's list. isPanel
// has to match the kind of the object, as it picks the list. Before connecting a panel, the caller
// must rule out with ElectricalPanelFedBy that it feeds the circuit's owner.
void ConnectElectricalElement (MEPData& data, const API_Guid& element, bool isPanel, const API_Guid& circuit)
{
	MEPElectricalElementData& e = EditElectricalElement (data, element);
	// Leaving comes before joining, so connecting to the same circuit again moves the element to
	// the end of the list instead of listing it twice.
	if (auto old = data.electrical.circuits.find (e.parentCircuit); old != data.electrical.circuits.end ())
		std::erase (isPanel ? old->second.panels : old->second.devices, element);
	// Stays null if the circuit is not found, so an unknown guid disconnects just as a null one
	// does.
	e.parentCircuit = APINULLGuid;
	if (auto now = data.electrical.circuits.find (circuit); now != data.electrical.circuits.end ()) {
		(isPanel ? now->second.panels : now->second.devices).push_back (element);
		e.parentCircuit = circuit;
	}
}

// Removes a circuit together with both kinds of references to it: the parentCircuit of what it
// feeds and the entry in its panel's list. The fed elements stay, but unconnected. An unknown guid
// changes nothing. The guid must not be a reference into the panel's own list, which is changed
// here.
void EraseElectricalCircuit (MEPElectricalData& data, const API_Guid& guid)
{
	auto found = data.circuits.find (guid);
	if (found == data.circuits.end ())
		return;
	for (const std::vector<API_Guid>* fed : { &found->second.devices, &found->second.panels })
		for (const API_Guid& element : *fed)
			if (auto e = data.elements.find (element); e != data.elements.end ())
				e->second.parentCircuit = APINULLGuid;
	if (auto panel = data.elements.find (found->second.panel); panel != data.elements.end ())
		std::erase (panel->second.circuits, guid);
	// Has to be last, since the steps above still read the circuit through the iterator.
	data.circuits.erase (found);
}

// A deleted panel takes its own circuits along, while the devices and panels they fed remain
// without a parent. Only electrical records are touched here, not data.objects, and guids without
// such a record are passed over.
void EraseElectricalData (MEPData& data, const std::unordered_set<API_Guid>& gone)
{
	MEPElectricalData& electrical = data.electrical;
	for (const API_Guid& guid : gone) {
		auto found = electrical.elements.find (guid);
		if (found == electrical.elements.end ())
			continue;
		// A copy, because EraseElectricalCircuit removes each guid from the panel's list while
		// this loop runs.
		const std::vector<API_Guid> circuits = found->second.circuits;
		for (const API_Guid& circuit : circuits)
			EraseElectricalCircuit (electrical, circuit);
		// The guid is taken out of both lists, so the kind of the deleted object need not be known
		// here.
		if (auto parent = electrical.circuits.find (found->second.parentCircuit); parent != electrical.circuits.end ()) {
			std::erase (parent->second.devices, guid);
			std::erase (parent->second.panels, guid);
		}
		electrical.elements.erase (guid);
	}
}

namespace {

// ---- the project file -------------------------------------------------------------------------

Json ElectricalNamedValues (const std::vector<std::pair<GS::UniString, double>>& values, const char* valueName)
{
	Json list = Json::array ();
	for (const auto& [name, value] : values)
		list.push_back ({ { "name", name.ToUTF8 () }, { valueName, value } });
	return list;
}

// Keeps the order of the list, which the reader restores.
Json ElectricalGuids (const std::vector<API_Guid>& guids)
{
	Json list = Json::array ();
	for (const API_Guid& guid : guids)
		list.push_back (GuidText (guid));
	return list;
}

std::vector<API_Guid> ReadElectricalGuids (const Json& object, const char* name, const std::string& where)
{
	std::vector<API_Guid> guids;
	ForEachListed (object, name, [&] (const Json& item, const std::string& at) { guids.push_back (ReadGuid (item, where + "." + at)); });
	return guids;
}

// The counterpart of ToUTF8 on saving: the bytes must be read in the same coding, or names beyond
// ASCII would change.
GS::UniString ReadElectricalText (const Json& object, const char* name, const std::string& where)
{
	return GS::UniString (ReadText (Member (object, name, where), where + "." + name).c_str (), CC_UTF8);
}

bool ReadElectricalBool (const Json& object, const char* name, const std::string& where)
{
	const Json& value = Member (object, name, where);
	// Numbers and strings are not converted: a 1 or "true" in the file is an error that names the
	// place.
	if (!value.is_boolean ())
		throw std::runtime_error (where + "." + name + ": expected true or false");
	return value.get<bool> ();
}

}

// The list of owned circuits is left out on purpose of the format: LoadElectrical rebuilds it from
// each circuit's panel. A new field needs its counterpart in ElectricalElementFromFileValue.
Json ElectricalElementFileValue (const API_Guid& guid, const MEPElectricalElementData& d)
{
	return { { "guid", GuidText (guid) },
			 { "panelName", d.panelName.ToUTF8 () },
			 { "circuitNamePrefix", d.circuitNamePrefix.ToUTF8 () },
			 { "circuitIdStyle", d.circuitIdStyle },
			 { "apparentPower", d.apparentPower },
			 { "apparentPowerEnabled", d.apparentPowerEnabled },
			 { "loadClassification", d.loadClassification.ToUTF8 () },
			 { "parentCircuit", OptionalGuid (d.parentCircuit) } };
}

// The guid comes back separately because it is the key of the map and not part of the record. The
// record's circuits are still empty afterwards.
MEPElectricalElementData ElectricalElementFromFileValue (const Json& item, const std::string& where, API_Guid& guid)
{
	MEPElectricalElementData d;
	guid = ReadGuid (Member (item, "guid", where), where + ".guid");
	d.panelName = ReadElectricalText (item, "panelName", where);
	d.circuitNamePrefix = ReadElectricalText (item, "circuitNamePrefix", where);
	d.circuitIdStyle = ReadIntegerValue<Int16> (Member (item, "circuitIdStyle", where), where + ".circuitIdStyle");
	d.apparentPower = ReadIntegerValue<UInt32> (Member (item, "apparentPower", where), where + ".apparentPower");
	d.apparentPowerEnabled = ReadElectricalBool (item, "apparentPowerEnabled", where);
	d.loadClassification = ReadElectricalText (item, "loadClassification", where);
	d.parentCircuit = ReadOptionalGuid (item, "parentCircuit", where);
	return d;
}

Json ElectricalCircuitFileValue (const MEPCircuitData& circuit)
{
	return { { "guid", GuidText (circuit.guid) },
			 { "panel", GuidText (circuit.panel) },
			 { "description", circuit.description.ToUTF8 () },
			 { "wiringType", circuit.wiringType.ToUTF8 () },
			 { "voltage", circuit.voltage },
			 { "phaseA", circuit.phaseA },
			 { "phaseB", circuit.phaseB },
			 { "phaseC", circuit.phaseC },
			 { "devices", ElectricalGuids (circuit.devices) },
			 { "panels", ElectricalGuids (circuit.panels) } };
}

MEPCircuitData ElectricalCircuitFromFileValue (const Json& item, const std::string& where)
{
	MEPCircuitData c;
	c.guid = ReadGuid (Member (item, "guid", where), where + ".guid");
	c.panel = ReadGuid (Member (item, "panel", where), where + ".panel");
	c.description = ReadElectricalText (item, "description", where);
	c.wiringType = ReadElectricalText (item, "wiringType", where);
	c.voltage = ReadNumber (Member (item, "voltage", where), where + ".voltage");
	c.phaseA = ReadElectricalBool (item, "phaseA", where);
	c.phaseB = ReadElectricalBool (item, "phaseB", where);
	c.phaseC = ReadElectricalBool (item, "phaseC", where);
	c.devices = ReadElectricalGuids (item, "devices", where);
	c.panels = ReadElectricalGuids (item, "panels", where);
	return c;
}

namespace {

// Compares the voltage with that of default settings, so a project whose electrical data was never
// touched gets no key, while a changed voltage alone is enough to write one.
bool HasElectricalContent (const MEPElectricalData& e)
{
	const MEPElectricalSettingsData fresh;
	return !e.elements.empty () || !e.circuits.empty () || !e.settings.wiringTypes.empty () || !e.settings.loadClassifications.empty () ||
		   e.settings.voltage != fresh.voltage;
}

void SaveElectrical (const ProjectState& project, short, Json& file)
{
	if (project.mep == nullptr || !HasElectricalContent (project.mep->electrical))
		return;
	const MEPData& data = *project.mep;
	const MEPElectricalData& e = data.electrical;
	Json elements = Json::array ();
	Json circuits = Json::array ();
	// In the MEP objects' order, so that the file does not depend on hashing.
	for (const API_Guid& guid : data.order) {
		auto found = e.elements.find (guid);
		if (found == e.elements.end ())
			continue;
		elements.push_back (ElectricalElementFileValue (guid, found->second));
		// Circuits go out panel by panel in list order. Loading appends them in file order, so
		// each keeps its place and with it its name. Every listed guid must have a circuit,
		// otherwise at throws.
		for (const API_Guid& c : found->second.circuits)
			circuits.push_back (ElectricalCircuitFileValue (e.circuits.at (c)));
	}
	file["mepElectrical"] = { { "voltage", e.settings.voltage },
							  { "wiringTypes", ElectricalNamedValues (e.settings.wiringTypes, "crossSectionalArea") },
							  { "loadClassifications", ElectricalNamedValues (e.settings.loadClassifications, "demandFactor") },
							  { "elements", std::move (elements) },
							  { "circuits", std::move (circuits) } };
}

// Reads everything into a local object and hands it over at the end, so an error on the way leaves
// the project's electrical data as it was. A file without the key changes nothing.
void LoadElectrical (const Json& file, ProjectState& project, short&)
{
	auto found = file.find ("mepElectrical");
	if (found == file.end ())
		return;
	if (!found->is_object ())
		throw std::runtime_error ("mepElectrical: expected an object");
	const Json& json = *found;
	MEPElectricalData e;
	e.settings.voltage = ReadNumber (Member (json, "voltage", "mepElectrical"), "mepElectrical.voltage");
	ForEachListed (json, "wiringTypes", [&] (const Json& item, const std::string& at) {
		const std::string where = "mepElectrical." + at;
		e.settings.wiringTypes.emplace_back (ReadElectricalText (item, "name", where),
											 ReadNumber (Member (item, "crossSectionalArea", where), where + ".crossSectionalArea"));
	});
	ForEachListed (json, "loadClassifications", [&] (const Json& item, const std::string& at) {
		const std::string where = "mepElectrical." + at;
		e.settings.loadClassifications.emplace_back (ReadElectricalText (item, "name", where),
													 ReadNumber (Member (item, "demandFactor", where), where + ".demandFactor"));
	});
	// Elements come before circuits, because each circuit looks up its owner among them.
	ForEachListed (json, "elements", [&] (const Json& item, const std::string& at) {
		const std::string where = "mepElectrical." + at;
		API_Guid guid;
		MEPElectricalElementData d = ElectricalElementFromFileValue (item, where, guid);
		if (!e.elements.emplace (guid, std::move (d)).second)
			throw std::runtime_error (where + ".guid: given twice");
	});
	// Only the owner is resolved here. Whether the circuit's devices and panels name it as their
	// parent is left to CheckElectrical.
	ForEachListed (json, "circuits", [&] (const Json& item, const std::string& at) {
		const std::string where = "mepElectrical." + at;
		MEPCircuitData c = ElectricalCircuitFromFileValue (item, where);
		auto owner = e.elements.find (c.panel);
		if (owner == e.elements.end ())
			throw std::runtime_error (where + ".panel: not an electrical element of the file");
		owner->second.circuits.push_back (c.guid);
		// Copied first, because the circuit is moved into the map in the same call that needs its
		// guid as the key.
		const API_Guid guid = c.guid;
		if (IsNullGuid (guid) || !e.circuits.emplace (guid, std::move (c)).second)
			throw std::runtime_error (where + ".guid: null or given twice");
	});
	EditMEP (project).electrical = std::move (e);
}

// Answers for circuits only: element records are keyed by the guids of MEP objects and bring no
// guids of their own.
bool HoldsElectricalGuid (const ProjectState& project, const API_Guid& guid)
{
	return MEPOf (project).electrical.circuits.contains (guid);
}

// ---- the invariants --------------------------------------------------------------------------

void CheckElectrical (const ProjectState& project, std::vector<std::string>& broken)
{
	// Each broken rule adds a message and the check goes on, so one pass can report several.
	const MEPData& data = MEPOf (project);
	const MEPElectricalData& e = data.electrical;
	// Written as a negated range so that a factor that is not a number is reported too, which two
	// plain comparisons would miss.
	for (const auto& [name, factor] : e.settings.loadClassifications)
		if (!(factor >= 0.0 && factor <= 1.0))
			broken.push_back ("load classification " + name.ToUTF8 () + ": a demand factor outside 0 to 1");
	// Compares every pair once, so a name given three times yields three messages.
	const auto unique = [&] (const std::vector<std::pair<GS::UniString, double>>& list, const char* what) {
		for (size_t i = 0; i < list.size (); ++i)
			for (size_t j = i + 1; j < list.size (); ++j)
				if (list[i].first == list[j].first)
					broken.push_back (std::string (what) + " " + list[i].first.ToUTF8 () + ": named twice");
	};
	unique (e.settings.wiringTypes, "wiring type");
	unique (e.settings.loadClassifications, "load classification");
	// Sums the lengths of the panels' circuit lists for comparison with the number of circuits.
	// Three circuits but only two listed means that one has no panel showing it.
	size_t listed = 0;
	for (const auto& [guid, d] : e.elements) {
		const std::string name = "electrical element " + GuidText (guid);
		const MEPObjectData* object = ElectricalObjectOf (data, guid);
		if (object == nullptr || (object->kind != MEPKind::ElectricalPanel && object->kind != MEPKind::ElectricalDevice)) {
			broken.push_back (name + ": no electrical panel or device");
			// The remaining rules need the object's kind. The circuits of such a record are not
			// counted either, so they can also show up in the comparison after the loop.
			continue;
		}
		const bool isPanel = object->kind == MEPKind::ElectricalPanel;
		if (!isPanel && !d.circuits.empty ())
			broken.push_back (name + ": a device owns circuits");
		for (const API_Guid& c : d.circuits) {
			const MEPCircuitData* circuit = FindElectricalCircuit (data, c);
			if (circuit == nullptr || circuit->panel != guid)
				broken.push_back (name + ": lists circuit " + GuidText (c) + " that is not its own");
		}
		listed += d.circuits.size ();
		if (!IsNullGuid (d.parentCircuit)) {
			const MEPCircuitData* parent = FindElectricalCircuit (data, d.parentCircuit);
			const std::vector<API_Guid>* fed = parent == nullptr ? nullptr : (isPanel ? &parent->panels : &parent->devices);
			// Zero entries would be a link known to one end only, and two would count the load
			// twice. For a panel the walk then starts at the owner of its parent circuit; meeting
			// the panel again on the way up means a loop, on which the load sums would never end.
			if (fed == nullptr || std::count (fed->begin (), fed->end (), guid) != 1)
				broken.push_back (name + ": its circuit does not list it once");
			else if (isPanel && ElectricalPanelFedBy (data, parent->panel, guid))
				broken.push_back (name + ": feeds itself");
		}
	}
	if (listed != e.circuits.size ())
		broken.push_back ("mepElectrical: a circuit belongs to no panel, or to two");
	// The same links seen from the other end. An element can name just one parent, so if two
	// circuits list it, the one it does not name is found here.
	for (const auto& [guid, circuit] : e.circuits) {
		const std::string name = "electrical circuit " + GuidText (guid);
		const auto feeds = [&] (const std::vector<API_Guid>& fed, MEPKind kind) {
			for (const API_Guid& element : fed) {
				const MEPObjectData* object = ElectricalObjectOf (data, element);
				if (object == nullptr || object->kind != kind || ElectricalElementOf (data, element).parentCircuit != guid)
					broken.push_back (name + ": feeds " + GuidText (element) + " that is not connected to it");
			}
		};
		feeds (circuit.devices, MEPKind::ElectricalDevice);
		feeds (circuit.panels, MEPKind::ElectricalPanel);
		// The negated form also catches a voltage that is not a number.
		if (!(circuit.voltage > 0.0))
			broken.push_back (name + ": a voltage not above zero");
	}
}

// After the MEP objects that the electrical data belongs to.
const DomainRegistration ElectricalDomain ({ "mepElectrical", 891, nullptr, nullptr, SaveElectrical, LoadElectrical, HoldsElectricalGuid, nullptr,
										CheckElectrical, nullptr, SameMEPStore });

}

}
