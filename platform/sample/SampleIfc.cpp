// The sample project's IFC data beyond what follows from its elements: local properties of every
// kind (a value without a datum among them) and a local classification reference on the last wall,
// as a person stores them in the IFC manager.
#include "SampleParts.hpp"

#include "GSRoot/Guid.hpp"
#include "StandIn/Ifc.hpp"
#include "StandIn/Project.hpp"

#include <cstdio>
#include <cstdlib>

using namespace acstub;

namespace {

// Attaches seven local properties, all in one property set, and one classification reference to a
// single wall. Both are written as JSON text, parsed, and handed over in one SetLocalIfcData call
// together with the guid LastWall finds. An empty answer from that call means success; any other
// text is printed and ends the process. The walls have to be stored before this runs, since the
// target is looked up among the stored elements.
constexpr UInt64 SampleIfcGuidSeed = 0x1FC0DA7A5EED0068ull;

// Runs through the whole list without stopping and overwrites its result at each wall, so the
// order of GetAllElementGuids decides which wall is last. A wall stored later in that order takes
// over the IFC data. Without a wall the result stays APINULLGuid.
API_Guid LastWall ()
{
	API_Guid last = APINULLGuid;
	for (const API_Guid& guid : GetAllElementGuids ()) {
		API_Element element {};
		if (GetStoredElement (guid, element) && element.header.type.typeID == API_WallID)
			last = guid;
	}
	return last;
}

}

void AddSampleIfcData ()
{
	// Restarting the generator at a fixed seed keeps guids drawn from here on independent of how
	// many the earlier builders drew.
	GS::Guid::SeedGenerator (SampleIfcGuidSeed);
	// The shape of each entry follows its propertyType: one value, a list, bounds, or two lists
	// paired by position, as in MoistureByFloor, where 0 goes with 0.12 and 1 with 0.08. Remarks
	// and the setPoint of ThermalRange name a type but leave out the value key on purpose, so
	// adding one would lose the case without a datum. Malformed text makes parse throw.
	const nlohmann::ordered_json properties = nlohmann::ordered_json::parse (R"([
		{ "propertySetName": "Orvak_Survey", "name": "Condition", "propertyType": "SingleValue", "value": { "type": "IfcLabel", "value": "Good" } },
		{ "propertySetName": "Orvak_Survey", "name": "Inspected", "propertyType": "SingleValue", "value": { "type": "IfcLogical", "logical": "Unknown" } },
		{ "propertySetName": "Orvak_Survey", "name": "Remarks", "propertyType": "SingleValue", "value": { "type": "IfcText" } },
		{ "propertySetName": "Orvak_Survey", "name": "Finishes", "propertyType": "ListValue",
		  "values": [ { "type": "IfcLabel", "value": "Plaster" }, { "type": "IfcLabel", "value": "Paint" } ] },
		{ "propertySetName": "Orvak_Survey", "name": "ThermalRange", "propertyType": "BoundedValue",
		  "lowerBound": { "type": "IfcThermodynamicTemperatureMeasure", "value": -20.5 },
		  "upperBound": { "type": "IfcThermodynamicTemperatureMeasure", "value": 40 },
		  "setPoint": { "type": "IfcThermodynamicTemperatureMeasure" } },
		{ "propertySetName": "Orvak_Survey", "name": "FireRating", "propertyType": "EnumeratedValue",
		  "values": [ { "type": "IfcLabel", "value": "EI60" } ] },
		{ "propertySetName": "Orvak_Survey", "name": "MoistureByFloor", "propertyType": "TableValue",
		  "definingValues": [ { "type": "IfcInteger", "value": 0 }, { "type": "IfcInteger", "value": 1 } ],
		  "definedValues": [ { "type": "IfcRatioMeasure", "value": 0.12 }, { "type": "IfcRatioMeasure", "value": 0.08 } ] }
	])");
	const nlohmann::ordered_json references = nlohmann::ordered_json::parse (R"([
		{ "identification": "Ss_25_10_30", "name": "Wall systems", "referencedSource": { "name": "Uniclass 2015", "source": "NBS", "edition": "v1.32" } }
	])");
	const std::string problem = SetLocalIfcData (LastWall (), &properties, &references);
	// Unlike the builders that throw, this one leaves through std::exit, so no caller can catch
	// the failure.
	if (!problem.empty ()) {
		std::fprintf (stderr, "make-sample-project: the IFC data of the last wall: %s\n", problem.c_str ());
		std::exit (1);
	}
}
