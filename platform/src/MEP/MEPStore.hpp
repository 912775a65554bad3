// The MEP model: routes with their segments and nodes, the parts Archicad makes for them (rigid
// segments, elbows, transitions), components, branches, take-offs and flexible segments, their
// ports with symmetric connections, and the preference tables the routes take sizes from. Every
// MEP element is also an external element (type 150) of the Hierarchy domain with its kind's class
// id, so headers, layers, listing and deletion go the way of other elements. Internal to acplatform.
#pragma once

#include "Core/GuidMap.hpp"
#include "Core/ProjectState.hpp"

#include "ACAPI/MEPEnums.hpp"

#include <array>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace acstub::model {

// The routing parameters a route keeps for its nodes and segments, and a node for its elbows and
// transitions (MEPRoutingParameters.cpp).
struct MEPElbowParameterData {
	std::optional<double>   factorRadius;
	std::optional<API_Guid> table;
};
struct MEPTransitionParameterData {
	std::optional<double>   angle;
	double                  offsetY = 0.0;
	double                  offsetZ = 0.0;
	std::optional<API_Guid> table;
};
struct MEPSegmentParameterData {
	Int32                 shape = 1;
	double                width = 0.0;
	double                height = 0.0;
	std::optional<UInt32> referenceId;
	API_Guid              table;
	Int32                 anchor = 4;
	double                referenceLineOffsetX = 0.0;
	double                referenceLineOffsetY = 0.0;
	double                wallThickness = 0.0;
	std::optional<double> flangeSize;
	Int32                 connectionStyle = 0;
};
struct MEPRoutingParameterData {
	Int32                      preferredTransitionPlacement = 0;	// routes only
	MEPElbowParameterData      elbow;
	MEPTransitionParameterData transition;
	MEPSegmentParameterData    segment;	// routes only
};

// System groups and their physical systems (MEPSystemGroups.cpp).
struct MEPSystemGroupData {
	API_Guid              guid;
	GS::UniString         name;
	bool                  editable = true;
	std::vector<API_Guid> systems;	// in the group's order
};
struct MEPPhysicalSystemData {
	API_Guid      guid;
	API_Guid      group;
	GS::UniString name;
	bool          editable = true;
	API_Guid      root;			// null: none
	Int32         category = 0;	// attribute index of type 10; 0: none
};

enum class MEPKind : Int32 {
	RoutingElement,
	RoutingSegment,
	RoutingNode,
	RigidSegment,
	Elbow,
	Transition,
	Branch,
	Terminal,
	Accessory,
	Equipment,
	Fitting,
	FlexibleSegment,
	TakeOff,
	ElectricalPanel,
	ElectricalDevice
};

struct MEPKindInfo {
	MEPKind     kind;
	const char* name;	// in the project file
	API_Guid    classId;
};
const std::vector<MEPKindInfo>& MEPKinds ();
const MEPKindInfo* FindMEPKind (MEPKind kind);
const MEPKindInfo* FindMEPKindByClass (const API_Guid& classId);

struct MEPPortData {
	API_Guid      guid;
	API_Guid      element;		// the MEP element the port belongs to
	Int32         domain = 0;
	GS::UniString name;
	API_Coord3D   position {};
	ACAPI::MEP::Orientation orientation;
	Int32         shape = 1;	// ConnectorShape
	double        width = 0.0;
	double        height = 0.0;
	Int32         connectionStyle = 0;
	Int32         flowDirection = 0;
	double        wallThickness = 0.0;
	std::optional<double> flangeSize;
	GS::UniString nominalSize;	// piping ports
	double        outerDiameter = 0.0;
	API_Guid      connectedPort;	// null: not connected; connections are symmetric
};

// One object of the model; the fields of its kind are used, the others stay at their defaults.
struct MEPObjectData {
	API_Guid guid;
	MEPKind  kind = MEPKind::RoutingElement;
	Int32    domain = 0;
	API_Guid owner;		// segment, node: the route; rigid segment: its segment; elbow, transition: its node
	std::vector<API_Guid> ports;
	// Routes.
	Int32    mepSystem = 0;	// attribute index of type 10; 0: none
	double   offsetFromHomeStory = 0.0;
	API_Guid branchPreferenceTable;
	Int32    cutPlanePosition = 1;
	Int32    floorPlanDisplayOption = 3;
	Int32    showProjection = 0;
	Int32    onStoryVisibility = 0;
	std::vector<API_Guid> segments;	// in route order
	std::vector<API_Guid> nodes;		// in route order, one more than the segments
	// Segments.
	Int32    shape = 1;
	double   width = 0.0;
	double   height = 0.0;
	std::optional<UInt32> referenceId;
	API_Guid preferenceTable;
	API_Guid beginNode;
	API_Guid endNode;
	Int32    anchor = 4;
	double   referenceLineOffsetX = 0.0;
	double   referenceLineOffsetY = 0.0;
	double   wallThickness = 0.0;
	std::optional<double> flangeSize;
	Int32    connectionStyle = 0;
	std::vector<API_Guid> rigidSegments;
	// Nodes.
	API_Coord3D position {};
	Int32    preferredTransitionPlacement = 0;
	std::vector<API_Guid> elbows;
	std::vector<API_Guid> transitions;
	// Components, parts and electrical elements: the placement.
	API_Coord3D anchorPoint {};
	ACAPI::MEP::Orientation orientation;
	double   baseRotation = 0.0;
	bool     reflected = false;
	API_Guid libraryPart;
	double   xSize = 0.0;
	double   ySize = 0.0;
	std::optional<double> insulationThickness;
	// Elbows, transitions, branches, flexible segments.
	double   factorRadius = 0.0;
	double   offsetY = 0.0;
	double   offsetZ = 0.0;
	bool     controlledByPreference = true;
	double   branchAngle = 0.0;
	double   branchLength = 0.0;
	std::vector<API_Coord3D> controlPoints;
	// Routes and nodes: the routing parameters once set; until then they follow the route's parts.
	std::optional<MEPRoutingParameterData> routingParameters;
};

// Rows of every table kind. The circular rows' id and diameter double as the elbows' id and
// diameter; the kinds' other numbers stand by ACAPI::MEP::PreferenceRowField (none: no value).
constexpr size_t MEPPreferenceRowFieldCount = 18;
struct MEPPreferenceRowData {
	UInt32 referenceId = 0;
	double diameter = 0.0;
	std::array<std::optional<double>, MEPPreferenceRowFieldCount> numbers {};
	GS::UniString description;
	bool empty = false;		// a circular row emptied: it keeps only its reference id
};

struct MEPPreferenceTableData {
	API_Guid      guid;
	Int32         domain = 0;
	GS::UniString kind;		// "Circular", "Rectangular", "Value" (cable carrier), "Elbow", "Branch", "Transition"
	GS::UniString name;
	std::vector<MEPPreferenceRowData> rows;	// circular: by reference id; value: by value; fittings: by key
	bool   editable = true;
	bool   useIndividualSegmentLengths = false;
	double minimumSegmentationLength = 1.0;
	double maximumSegmentationLength = 6.0;
	// The reference sets this state of the table was last found sound against (0: not checked);
	// a table is not changed while shared, and EditMEPTable clears it.
	mutable UInt64 checkedAgainst = 0;
};

// The reference set and the angle set of Ventilation (0) and Piping (1), both kept ascending.
struct MEPReferenceSetData {
	bool                exists = false;
	GS::UniString       name;
	bool                editable = true;
	std::vector<UInt32> ids;
	std::vector<bool>   defined;
};
struct MEPAngleSetData {
	bool                exists = false;
	GS::UniString       name;
	bool                editable = true;
	std::vector<double> angles;
	std::vector<bool>   defined;
};

// A number that no other state of the MEP data had: a new or copied store takes a new one, and so
// does the store on every change through EditMEP. A memo of a look-up made at one version is
// good while the project's store has that version.
struct MEPDataVersion {
	UInt64 value = Next ();
	MEPDataVersion () = default;
	MEPDataVersion (const MEPDataVersion&) : value (Next ()) {}
	MEPDataVersion& operator= (const MEPDataVersion&)
	{
		value = Next ();
		return *this;
	}
	static UInt64 Next ();
};

struct MEPSystemGroupStore;
// The electrical side (MEPElectricalStore.cpp): the project settings, the electrical data of
// panels and devices beside their MEP objects, and the circuits of panels.
struct MEPElectricalSettingsData {
	double voltage = 230.0;
	std::vector<std::pair<GS::UniString, double>> wiringTypes;			// name, cross-sectional area (mm2)
	std::vector<std::pair<GS::UniString, double>> loadClassifications;	// name, demand factor 0..1
};

struct MEPElectricalElementData {
	// Panels.
	GS::UniString         panelName;
	GS::UniString         circuitNamePrefix;
	Int16                 circuitIdStyle = 0;
	std::vector<API_Guid> circuits;		// the panel's order
	// Devices.
	UInt32                apparentPower = 0;
	bool                  apparentPowerEnabled = true;
	GS::UniString         loadClassification;
	// Both: the circuit that feeds the element; null for none.
	API_Guid              parentCircuit;
};

struct MEPCircuitData {
	API_Guid              guid;
	API_Guid              panel;		// the owner
	GS::UniString         description;
	GS::UniString         wiringType;
	double                voltage = 230.0;
	bool                  phaseA = true;
	bool                  phaseB = false;
	bool                  phaseC = false;
	std::vector<API_Guid> devices;		// fed devices, in the order they were connected
	std::vector<API_Guid> panels;		// fed sub-panels, likewise
};

struct MEPElectricalData {
	MEPElectricalSettingsData settings;
	std::unordered_map<API_Guid, MEPElectricalElementData> elements;	// by panel or device guid
	std::unordered_map<API_Guid, MEPCircuitData> circuits;
};

struct MEPData {
	MEPDataVersion        version;
	std::vector<API_Guid> order;	// the objects in creation order
	GuidMap<MEPObjectData> objects;
	std::vector<API_Guid> portOrder;
	std::unordered_map<API_Guid, MEPPortData> ports;
	std::vector<API_Guid> tableOrder;
	// Each table shared by the copies of the store until it changes (EditMEPTable): a step copies
	// pointers, not the rows of every table.
	std::unordered_map<API_Guid, std::shared_ptr<const MEPPreferenceTableData>> tables;
	std::array<MEPReferenceSetData, 2> referenceSets;
	std::array<MEPAngleSetData, 2> angleSets;
	// Shared by the copies of the store until a group or system changes (MEPSystemGroups.cpp); null: none.
	std::shared_ptr<const MEPSystemGroupStore> systemGroups;
	MEPElectricalData electrical;
};


// Null when the project holds no such object, port or table.
const MEPObjectData* FindMEPObject (const ProjectState& project, const API_Guid& guid);
const MEPPortData* FindMEPPort (const ProjectState& project, const API_Guid& guid);
const MEPPreferenceTableData* FindMEPPreferenceTable (const ProjectState& project, const API_Guid& guid);
const MEPData& MEPOf (const ProjectState& project);
// Whether an MEP object, port or preference table has the guid (MEPSystemGroups.cpp).
bool HoldsAnyMEPGuid (const ProjectState& project, const API_Guid& guid);

// The project's own copy, made on the first change after a copy of the project was taken.
MEPData& EditMEP (ProjectState& project);
// Whether two projects hold the same MEP store: then every MEP domain writes the same for both.
bool SameMEPStore (const ProjectState& a, const ProjectState& b);
// The store's own copy of one of its tables, made on its first change; the table must exist.
MEPPreferenceTableData& EditMEPTable (MEPData& data, const API_Guid& guid);

// Adds the object with its external element (the class id of its kind, on the floor and layer);
// its guid must be new.
MEPObjectData& AddMEPObject (ProjectState& project, MEPData& data, MEPObjectData object, short floorInd, API_AttributeIndex layer);
MEPPortData& AddMEPPort (MEPData& data, MEPPortData port);

// A route to lay out: one section for each segment, checked by the caller (at least two points,
// neighbours apart, a reference id a row of the table).
struct MEPSectionData {
	Int32                 shape = 1;
	double                width = 0.0;
	double                height = 0.0;
	std::optional<UInt32> referenceId;
};
struct MEPRouteBuild {
	Int32                       domain = 0;
	std::vector<API_Coord3D>    points;
	std::vector<MEPSectionData> sections;
	API_Guid                    preferenceTable;
	Int32                       mepSystem = 0;
	short                       floorInd = 0;
	API_AttributeIndex          layer = API_AttributeIndex (1);
	double                      wallThickness = 0.0;
	double                      elbowFactorRadius = 1.0;
	API_Guid                    elbowTable;		// null: the segments' table
	API_Guid                    transitionTable;	// null: the segments' table
	Int32                       preferredTransitionPlacement = 0;
	API_Guid                    guid;			// null: a new one
};
// The route with its nodes, segments, rigid segments, elbows, transitions and end ports.
API_Guid BuildMEPRoute (ProjectState& project, const MEPRouteBuild& build);
// The segment table a new route of the domain takes: the domain's first circular table, as a new
// project's routing tool has it; the null guid when it has none (MEPDefaultObjects.cpp).
API_Guid MEPFirstSegmentTable (const ProjectState& project, Int32 domain);
// The diameter of the table's row; none when the table or the row does not exist.
std::optional<double> MEPTableDiameter (const ProjectState& project, const API_Guid& table, UInt32 referenceId);

// What a deletion of the elements takes along: a route's segments, nodes and their parts, each
// element's ports. The guids listed come first, then the rest in creation order.
std::vector<API_Guid> MEPDeletionWithParts (const ProjectState& project, const std::vector<API_Guid>& guids);
// Forgets the objects and their ports, and disconnects the ports that were connected to them.
void EraseMEPObjects (ProjectState& project, const std::vector<API_Guid>& guids);

// The edit of an MEP element alone or of a copy of it (MEPEdits.cpp): the hook of ACAPI_Element_Edit.
GSErrCode EditMEPElement (ProjectState& project, const API_Guid& guid, const API_Tranmat& matrix, bool withDelete, std::vector<API_Guid>& changed,
						  std::vector<API_Guid>& created);

// MEP component library parts (MEPPlacementParts.cpp): the loaded part of the guid, null for
// none; the part a tool of the kind and domain places by default, the null guid for none.
const LibraryPartData* FindMEPComponentPart (const ProjectState& project, const API_Guid& guid);
// Electrical data (MEPElectricalStore.cpp): a deleted panel takes its circuits along and leaves
// what they fed unconnected; a deleted device leaves its circuit.
void EraseElectricalData (MEPData& data, const std::unordered_set<API_Guid>& gone);
// Removes the circuit from its panel and disconnects what it fed.
void EraseElectricalCircuit (MEPElectricalData& data, const API_Guid& circuit);
// The element's electrical data, made when missing.
MEPElectricalElementData& EditElectricalElement (MEPData& data, const API_Guid& element);
API_Guid DefaultMEPComponentPart (const ProjectState& project, const std::string& kind, Int32 domain);

}
