// The MEP side of the stand-in that the sample's builders and tests drive directly: preference
// tables, routes laid through points, components with their ports, and port connections. These
// change the open project outside the undo history, as a project file that holds them would.
#pragma once

#include "ACAPI/MEPEnums.hpp"

#include "GSRoot/UniString.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace acstub {

// A circular segment table: rows of reference id and diameter (meters), kept sorted by id.
API_Guid AddMEPPreferenceTable (ACAPI::MEP::Domain domain, const GS::UniString& name, const std::vector<std::pair<UInt32, double>>& rows);

struct MEPRouteSpec {
	ACAPI::MEP::Domain       domain = ACAPI::MEP::Domain::Ventilation;
	std::vector<API_Coord3D> points;
	ACAPI::MEP::ConnectorShape shape = ACAPI::MEP::ConnectorShape::Circular;
	double                   width = 0.2;
	double                   height = 0.2;
	// Each segment's width and height in order, when they differ: a transition joins two segments
	// of different sizes. Empty: every segment takes width and height.
	std::vector<std::pair<double, double>> segmentSizes;
	// With a table: the row's diameter sizes a circular section.
	API_Guid                 preferenceTable {};
	std::optional<UInt32>    referenceId;
	Int32                    mepSystem = 0;	// attribute index of type 10
	short                    floorInd = 0;
	Int32                    layer = 1;
};

// n points give n nodes and n-1 segments of one rigid segment each, an elbow at each inner node
// where the direction turns, a transition where the size changes and a port at each end. Throws
// std::invalid_argument for fewer than two points, a repeated point, sizes that are not one per
// segment, or a reference id the table lacks.
API_Guid AddMEPRoute (const MEPRouteSpec& spec);

struct MEPPortSpec {
	GS::UniString name;
	API_Coord3D   offset {};		// from the component's anchor point
	API_Coord3D   direction { 1.0, 0.0, 0.0 };
	ACAPI::MEP::ConnectorShape shape = ACAPI::MEP::ConnectorShape::Circular;
	double        width = 0.2;
	double        height = 0.2;
	ACAPI::MEP::FlowDirection flowDirection = ACAPI::MEP::FlowDirection::FlowNotDefined;
};

// Makes the library part an MEP component part of the tool kind ("Terminal", "Accessory",
// "Equipment", "Fitting"): the first such part of a kind and domain is the tool's default, and each
// instance placed with it gets these ports (offsets and directions in the instance's frame).
bool SetLibraryPartMEPPorts (Int32 libInd, const std::string& kind, ACAPI::MEP::Domain domain, const std::vector<MEPPortSpec>& ports);
// Makes the library part the part of an electrical tool ("ElectricalPanel", "ElectricalDevice");
// a part that keeps its own size gives its instances its A x B whatever size they ask for.
bool SetLibraryPartElectricalTool (Int32 libInd, const std::string& kind, bool keepsOwnSize);

// The electrical side, as a project file would hold it: the project settings, panels, their
// circuits and devices. Throws std::invalid_argument for a demand factor outside 0 to 1, a
// circuit of no panel, or a classification the settings lack.
void SetElectricalProjectSettings (double voltage, const std::vector<std::pair<GS::UniString, double>>& wiringTypes,
								   const std::vector<std::pair<GS::UniString, double>>& loadClassifications);
API_Guid AddElectricalPanel (const API_Coord3D& position, const GS::UniString& name, const GS::UniString& circuitNamePrefix, Int16 circuitIdStyle,
							 const API_Guid& libraryPart = {});
// A new circuit of the panel, of the settings' voltage, on phase A.
API_Guid AddElectricalCircuit (const API_Guid& panel, const GS::UniString& description, const GS::UniString& wiringType);
API_Guid AddElectricalDevice (const API_Coord3D& position, UInt32 apparentPower, const GS::UniString& loadClassification, const API_Guid& circuit,
							  const API_Guid& libraryPart = {});

// kind: "Terminal", "Accessory", "Equipment", "Fitting", "Branch", "TakeOff" or "FlexibleSegment".
API_Guid AddMEPComponent (const std::string& kind, ACAPI::MEP::Domain domain, const API_Coord3D& position, const std::vector<MEPPortSpec>& ports,
						  Int32 mepSystem = 0, const API_Guid& libraryPart = {}, short floorInd = 0);

// The element's ports in order; empty for an id that names no MEP element.
std::vector<API_Guid> GetMEPPortsOf (const API_Guid& element);
// The route's begin and end ports.
std::pair<API_Guid, API_Guid> GetMEPRouteEndPorts (const API_Guid& route);
// Connects two free ports of different elements that meet (one domain and place, facing each other,
// one shape and size), both ways; false, and nothing changed, otherwise.
bool ConnectMEPPorts (const API_Guid& a, const API_Guid& b);

// Stores a raw value in an enumeration field of an MEP object or port ("domain", "shape",
// "connectionStyle", "flowDirection", "cutPlanePosition", "floorPlanDisplayOption",
// "showProjection", "onStoryVisibility", "preferredTransitionPlacement"), also one outside the
// enumeration, as a newer Archicad's project could hold; false for an unknown field or guid.
bool SetMEPEnumValue (const API_Guid& guid, const std::string& field, Int32 value);

}
