// The sample's MEP content: one circular segment table per domain, a supply air duct of three
// points from a ceiling diffuser, and a pipe between two circulation pumps, as a person lays them
// out with the MEP tools.
#include "SampleParts.hpp"

#include "ACAPI/APIAttributes.hpp"
#include "GSRoot/Guid.hpp"
#include "StandIn/MEP.hpp"

#include <stdexcept>

namespace {

using ACAPI::MEP::ConnectorShape;
using ACAPI::MEP::Domain;
using ACAPI::MEP::FlowDirection;

constexpr UInt64 SampleMEPGuidSeed = 0x4D45505355505059ull;

Int32 MEPSystemIndex (const char* name)
{
	API_Attr_Head head {};
	head.typeID = API_MEPSystemID;
	GS::UniString text (name);
	head.uniStringNamePtr = &text;
	if (ACAPI_Attribute_Search (&head) != NoError)
		throw std::runtime_error (std::string ("the sample's MEP system is missing: ") + name);
	return head.index.ToInt32_Deprecated ();
}

void Connect (const API_Guid& a, const API_Guid& b)
{
	if (!acstub::ConnectMEPPorts (a, b))
		throw std::runtime_error ("the sample's MEP ports could not be connected");
}

acstub::MEPPortSpec PumpPort (const char* name, double side, FlowDirection flow)
{
	acstub::MEPPortSpec port;
	port.name = name;
	port.offset = { 0.3 * side, 0.0, 0.0 };
	port.direction = { side, 0.0, 0.0 };
	port.width = port.height = 0.025;
	port.flowDirection = flow;
	return port;
}

}

void AddSampleMEP ()
{
	GS::Guid::SeedGenerator (SampleMEPGuidSeed);
	const Int32 supplyAir = MEPSystemIndex ("Supply Air");
	const API_Guid roundDuct = acstub::AddMEPPreferenceTable (Domain::Ventilation, "Round Duct", { { 100, 0.1 }, { 160, 0.16 }, { 200, 0.2 } });
	const API_Guid steelPipe = acstub::AddMEPPreferenceTable (Domain::Piping, "Steel Pipe", { { 20, 0.02 }, { 25, 0.025 }, { 32, 0.032 } });

	acstub::MEPPortSpec diffuserPort;
	diffuserPort.name = "Supply";
	diffuserPort.direction = { 1.0, 0.0, 0.0 };
	diffuserPort.width = diffuserPort.height = 0.16;
	diffuserPort.flowDirection = FlowDirection::FlowOut;
	const API_Guid diffuser = acstub::AddMEPComponent ("Terminal", Domain::Ventilation, { 1.0, 1.0, 2.7 }, { diffuserPort }, supplyAir);

	acstub::MEPRouteSpec duct;
	duct.domain = Domain::Ventilation;
	duct.points = { { 1.0, 1.0, 2.7 }, { 4.0, 1.0, 2.7 }, { 4.0, 4.0, 2.7 } };
	duct.shape = ConnectorShape::Circular;
	duct.preferenceTable = roundDuct;
	duct.referenceId = 160;
	duct.mepSystem = supplyAir;
	const API_Guid ductRoute = acstub::AddMEPRoute (duct);
	Connect (acstub::GetMEPRouteEndPorts (ductRoute).first, acstub::GetMEPPortsOf (diffuser).front ());

	const std::vector<acstub::MEPPortSpec> pumpPorts = { PumpPort ("Inlet", -1.0, FlowDirection::FlowIn), PumpPort ("Outlet", 1.0, FlowDirection::FlowOut) };
	const API_Guid firstPump = acstub::AddMEPComponent ("Equipment", Domain::Piping, { 6.0, 1.0, 0.3 }, pumpPorts, supplyAir);
	const API_Guid secondPump = acstub::AddMEPComponent ("Equipment", Domain::Piping, { 9.0, 1.0, 0.3 }, pumpPorts, supplyAir);
	acstub::MEPRouteSpec pipe;
	pipe.domain = Domain::Piping;
	pipe.points = { { 6.3, 1.0, 0.3 }, { 8.7, 1.0, 0.3 } };
	pipe.shape = ConnectorShape::Circular;
	pipe.preferenceTable = steelPipe;
	pipe.referenceId = 25;
	pipe.mepSystem = supplyAir;
	const API_Guid pipeRoute = acstub::AddMEPRoute (pipe);
	const auto [pipeBegin, pipeEnd] = acstub::GetMEPRouteEndPorts (pipeRoute);
	Connect (pipeBegin, acstub::GetMEPPortsOf (firstPump).back ());
	Connect (pipeEnd, acstub::GetMEPPortsOf (secondPump).front ());
}
