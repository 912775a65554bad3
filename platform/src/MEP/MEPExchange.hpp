// The MEP elements as an exchange file carries them (the IFC files): each element's own record
// (its object, the story and layer of its external element, its ports, its routing parameters, a
// panel's or device's electrical data and a panel's circuits), and records put back into a project
// with their own guids or with new ones. Internal to acplatform.
#pragma once

#include "Core/FileValues.hpp"
#include "MEP/MEPStore.hpp"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace acstub::model {

// The project file's forms of one object, port, routing parameter set, electrical element and
// circuit (MEPDomain.cpp, MEPRoutingParameters.cpp, MEPElectricalStore.cpp).
Json MEPObjectFileValue (const MEPObjectData& object);
MEPObjectData MEPObjectFromFileValue (const Json& json, const std::string& where);
Json MEPPortFileValue (const MEPPortData& port);
MEPPortData MEPPortFromFileValue (const Json& json, const std::string& where);
Json MEPRoutingParametersFileValue (const MEPObjectData& object);
MEPRoutingParameterData MEPRoutingParametersFromFileValue (const Json& json, bool route, const std::string& where);
Json ElectricalElementFileValue (const API_Guid& guid, const MEPElectricalElementData& data);
MEPElectricalElementData ElectricalElementFromFileValue (const Json& json, const std::string& where, API_Guid& guid);
Json ElectricalCircuitFileValue (const MEPCircuitData& circuit);
MEPCircuitData ElectricalCircuitFromFileValue (const Json& json, const std::string& where);

// How an MEP element of a kind and domain goes out in IFC files: IFC4's entity (with its
// predefined type; null: none) and IFC2X3's. Routing segments and nodes go out in their route's
// record and have none.
struct IfcMEPEntity {
	const char* ifc4;
	const char* predefined;
	const char* ifc2x3;
};
IfcMEPEntity IfcMEPEntityOf (MEPKind kind, Int32 domain);
bool IfcCarriedByRoute (MEPKind kind);

// The route that a part belongs to (a segment's, node's, rigid segment's, elbow's or
// transition's); the object itself for anything else; null for no MEP object.
const MEPObjectData* MEPTopOf (const ProjectState& project, const API_Guid& guid);

// The record of one MEP object; the object must exist.
Json MEPRecordOf (const ProjectState& project, const API_Guid& guid);

// Records read back, checked and ready to add: every reference among them names one of them
// (a connection or circuit that leads outside is dropped), every guid is new.
struct MEPImport {
	struct Object {
		MEPObjectData      object;
		short              floorInd = 0;
		API_AttributeIndex layer = API_AttributeIndex (1);
		std::optional<Json> mepSystem;		// the attribute of its MEP system, as the writer gave it
	};
	std::vector<Object>                                           objects;	// in the order they were made
	std::vector<MEPPortData>                                      ports;
	std::vector<std::pair<API_Guid, MEPElectricalElementData>>    electrical;
	std::vector<MEPCircuitData>                                   circuits;
	std::unordered_map<API_Guid, API_Guid>                        renamed;	// each object's guid in the file: its guid now
};

// Reads the records; with keepGuids false every object, port and circuit takes a new guid and the
// references follow. Guids in taken (the elements read beside them) count as used. Throws
// std::runtime_error naming what does not read.
MEPImport ReadMEPRecords (const std::vector<Json>& records, bool keepGuids, const std::set<API_Guid>& taken);

// Adds what was read to the project's MEP store, each object with its external element; an object
// that names its MEP system's attribute serves the system that systemOf gives for it.
void AddMEPImport (ProjectState& project, MEPImport import, const std::function<Int32 (const Json& attribute)>& systemOf);

// Elements that an exchange file places elsewhere than their records, each with the map from
// where the record puts it to where the file does, routes and components before route parts
// (MEPEdits.cpp). A route or component moves whole with its ports; a part of a route moved by
// itself takes the nodes it stands on along (a segment's two, an elbow's or transition's one) and
// the route's other parts follow them. Connections hold where their two ports meet afterwards.
// Connects a free port of one element with a free port of the other where the two meet (one
// place, facing each other, one shape and size), as a file that connects them asks.
void ConnectMEPElementsWhereTheyMeet (ProjectState& project, const API_Guid& a, const API_Guid& b);

void PlaceMEPElementsAsFiled (ProjectState& project, const std::vector<std::pair<API_Guid, API_Tranmat>>& moves);

}
