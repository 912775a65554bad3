// The sample's MEP content: one circular segment table per domain, a supply air duct of three
// points from a ceiling diffuser, and a domestic cold water pipe between two circulation pumps, as
// a person lays them out with the MEP tools.
#include "SampleParts.hpp"

#include "ACAPI/APIAttributes.hpp"
#include "GSRoot/Guid.hpp"
#include "ACAPI/APILibraryParts.hpp"
#include "StandIn/MEP.hpp"
#include "StandIn/Project.hpp"

#include <stdexcept>

namespace {

using ACAPI::MEP::ConnectorShape;
using ACAPI::MEP::Domain;
using ACAPI::MEP::FlowDirection;

// Lays out two small runs, a duct starting at a ceiling diffuser and a pipe between two pumps, and
// joins their ends to the devices' ports. The systems, segment tables and library parts come
// first, because the components and routes refer to them by index or guid. The same port specs go
// into a library part and into the components placed from it, which keeps the two in agreement.
// The named MEP systems and the built-in library must already exist, otherwise the lookups throw.
constexpr UInt64 SampleMEPGuidSeed = 0x4D45505355505059ull;

Int32 MEPSystemIndex (const char* name)
{
	API_Attr_Head head {};
	head.typeID = API_MEPSystemID;
	GS::UniString text (name);
	// The head only points to the name, so text has to stay alive until the search has returned.
	head.uniStringNamePtr = &text;
	if (ACAPI_Attribute_Search (&head) != NoError)
		throw std::runtime_error (std::string ("the sample's MEP system is missing: ") + name);
	return head.index.ToInt32_Deprecated ();
}

// Turns a refused connection into an exception, so the sample is never finished with a loose end.
void Connect (const API_Guid& a, const API_Guid& b)
{
	if (!acstub::ConnectMEPPorts (a, b))
		throw std::runtime_error ("the sample's MEP ports could not be connected");
}

// side is -1 or 1 and sets both the position and the direction, so each port faces away from the
// pump's centre. For the inlet, -1 gives an offset of -0.3 and a direction of -1 along x. The part
// is 0.6 long, which puts the ports exactly at its two ends.
acstub::MEPPortSpec PumpPort (const char* name, double side, FlowDirection flow)
{
	acstub::MEPPortSpec port;
	port.name = name;
	port.offset = { 0.3 * side, 0.0, 0.0 };
	port.direction = { side, 0.0, 0.0 };
	// Equals the diameter of row 25 in "Steel Pipe", the row the pipe uses.
	port.width = port.height = 0.025;
	port.flowDirection = flow;
	return port;
}

// The parts the MEP tools place: a ceiling diffuser with its supply port and a pump with its inlet
// and outlet, as files of the built-in library. Fixed unique ids take no guids from the stream.
struct MEPParts {
	// Both guids are the first half of the part's unique id, the form AddMEPComponent is given
	// below.
	API_Guid diffuser;
	API_Guid pump;
};

// Creates the part, then gives it its ports and its file under "MEP/" in the built-in library. The
// file step is skipped once the ports have failed, and either failure throws.
API_Guid AddMEPPart (const char* name, double a, double b, const char* ownUnID, const char* kind, Domain domain, const std::vector<acstub::MEPPortSpec>& ports)
{
	const Int32 index = acstub::AddLibraryPart (APILib_ObjectID, name, a, b, {}, ownUnID,
												"{5C0B1E2A-7D3F-4A61-9B8C-0D1E2F3A4B5C}-{6D1C2F3B-8E40-4B72-AC9D-1E2F3A4B5C6D}");
	if (!acstub::SetLibraryPartMEPPorts (index, kind, domain, ports) ||
		!acstub::SetLibraryPartFile (index, SampleLibraryIndexNamed ("Orvak Built-in Library"), GS::UniString ("MEP/") + name + ".gsm"))
		throw std::runtime_error (std::string ("the sample's MEP part could not be made: ") + name);
	// A unique id reads "{guid}-{guid}". Starting at 1 skips the opening brace and 36 characters
	// cover one guid, so the diffuser's id yields "D1F2E3A4-B5C6-4D7E-8F90-A1B2C3D4E5F6".
	return APIGuidFromString (std::string (ownUnID).substr (1, 36).c_str ());
}

MEPParts AddMEPParts (const acstub::MEPPortSpec& diffuserPort, const std::vector<acstub::MEPPortSpec>& pumpPorts)
{
	MEPParts parts;
	parts.diffuser = AddMEPPart ("Supply Diffuser 30", 0.6, 0.6, "{D1F2E3A4-B5C6-4D7E-8F90-A1B2C3D4E5F6}-{E2A3B4C5-D6E7-4F80-91A2-B3C4D5E6F708}",
								 "Terminal", Domain::Ventilation, { diffuserPort });
	parts.pump = AddMEPPart ("Circulation Pump 30", 0.6, 0.3, "{F3A4B5C6-D7E8-4F90-A1B2-C3D4E5F60718}-{04B5C6D7-E8F9-4A01-B2C3-D4E5F6071829}",
							 "Equipment", Domain::Piping, pumpPorts);
	return parts;
}

}

void AddSampleMEP ()
{
	GS::Guid::SeedGenerator (SampleMEPGuidSeed);
	const Int32 supplyAir = MEPSystemIndex ("Supply Air");
	const Int32 coldWater = MEPSystemIndex ("Domestic Cold Water");
	// Each row pairs a reference id with a diameter in metres, as in 160 and 0.16. A route names
	// its row by the id, not by the diameter.
	const API_Guid roundDuct = acstub::AddMEPPreferenceTable (Domain::Ventilation, "Round Duct", { { 100, 0.1 }, { 160, 0.16 }, { 200, 0.2 } });
	const API_Guid steelPipe = acstub::AddMEPPreferenceTable (Domain::Piping, "Steel Pipe", { { 20, 0.02 }, { 25, 0.025 }, { 32, 0.032 } });

	acstub::MEPPortSpec diffuserPort;
	diffuserPort.name = "Supply";
	diffuserPort.direction = { 1.0, 0.0, 0.0 };
	diffuserPort.width = diffuserPort.height = 0.16;
	diffuserPort.flowDirection = FlowDirection::FlowOut;
	// The order matters: the connections at the end take the inlet as the first port and the
	// outlet as the last.
	const std::vector<acstub::MEPPortSpec> pumpPorts = { PumpPort ("Inlet", -1.0, FlowDirection::FlowIn), PumpPort ("Outlet", 1.0, FlowDirection::FlowOut) };
	const MEPParts parts = AddMEPParts (diffuserPort, pumpPorts);
	const API_Guid diffuser = acstub::AddMEPComponent ("Terminal", Domain::Ventilation, { 1.0, 1.0, 2.7 }, { diffuserPort }, supplyAir, parts.diffuser);

	acstub::MEPRouteSpec duct;
	duct.domain = Domain::Ventilation;
	// The first point is the diffuser's own position. The duct runs 3 m along x, turns 90 degrees
	// at (4, 1) and runs 3 m along y, at a constant height of 2.7.
	duct.points = { { 1.0, 1.0, 2.7 }, { 4.0, 1.0, 2.7 }, { 4.0, 4.0, 2.7 } };
	duct.shape = ConnectorShape::Circular;
	duct.preferenceTable = roundDuct;
	// Selects the 0.16 row of "Round Duct", the same size as the diffuser's port.
	duct.referenceId = 160;
	duct.mepSystem = supplyAir;
	const API_Guid ductRoute = acstub::AddMEPRoute (duct);
	Connect (acstub::GetMEPRouteEndPorts (ductRoute).first, acstub::GetMEPPortsOf (diffuser).front ());

	const API_Guid firstPump = acstub::AddMEPComponent ("Equipment", Domain::Piping, { 6.0, 1.0, 0.3 }, pumpPorts, coldWater, parts.pump);
	const API_Guid secondPump = acstub::AddMEPComponent ("Equipment", Domain::Piping, { 9.0, 1.0, 0.3 }, pumpPorts, coldWater, parts.pump);
	acstub::MEPRouteSpec pipe;
	pipe.domain = Domain::Piping;
	// The ends are computed by hand from the pumps' port offsets: 6.0 + 0.3 = 6.3 for the first
	// outlet and 9.0 - 0.3 = 8.7 for the second inlet. Moving a pump or changing the offset in
	// PumpPort means changing these points as well.
	pipe.points = { { 6.3, 1.0, 0.3 }, { 8.7, 1.0, 0.3 } };
	pipe.shape = ConnectorShape::Circular;
	pipe.preferenceTable = steelPipe;
	pipe.referenceId = 25;
	pipe.mepSystem = coldWater;
	const API_Guid pipeRoute = acstub::AddMEPRoute (pipe);
	const auto [pipeBegin, pipeEnd] = acstub::GetMEPRouteEndPorts (pipeRoute);
	// The pipe leaves the first pump's outlet and enters the second pump's inlet. Using back and
	// front for them relies on GetMEPPortsOf listing the ports in the order of pumpPorts.
	Connect (pipeBegin, acstub::GetMEPPortsOf (firstPump).back ());
	Connect (pipeEnd, acstub::GetMEPPortsOf (secondPump).front ());
}
