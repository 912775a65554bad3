// The sample's electrical content: the project settings with two wiring types and two load
// classifications, the panel and device parts of the Electrical tools, and the panel "DB-1" with
// two circuits and three devices, two of them on the first circuit.
#include "SampleParts.hpp"

#include "StandIn/MEP.hpp"
#include "StandIn/Project.hpp"

#include "ACAPI/APILibraryParts.hpp"
#include "GSRoot/Guid.hpp"

#include <stdexcept>

namespace {

constexpr UInt64 SampleElectricalGuidSeed = 0x454C454354524943ull;

API_Guid AddElectricalPart (const char* name, double a, double b, const char* ownUnID, const char* kind, bool keepsOwnSize)
{
	const Int32 index = acstub::AddLibraryPart (APILib_ObjectID, name, a, b, {}, ownUnID);
	if (!acstub::SetLibraryPartElectricalTool (index, kind, keepsOwnSize) ||
		!acstub::SetLibraryPartFile (index, SampleLibraryIndexNamed ("Orvak Built-in Library"), GS::UniString ("MEP/") + name + ".gsm"))
		throw std::runtime_error (std::string ("the sample's electrical part could not be made: ") + name);
	const std::string unID (ownUnID);
	return APIGuidFromString (unID.substr (1, 36).c_str ());
}

}

void AddSampleElectrical ()
{
	GS::Guid::SeedGenerator (SampleElectricalGuidSeed);
	acstub::SetElectricalProjectSettings (230.0, { { "NYM 3x1.5", 1.5 }, { "NYM 5x2.5", 2.5 } }, { { "Lighting", 1.0 }, { "Sockets", 0.4 } });
	const API_Guid panelPart = AddElectricalPart ("Electrical Panel 30", 0.6, 0.2, "{0E1A2B3C-4D5E-4F60-8172-93A4B5C6D7E8}-{1F2A3B4C-5D6E-4F70-8192-A3B4C5D6E7F8}",
												  "ElectricalPanel", false);
	const API_Guid socketPart = AddElectricalPart ("Socket Outlet 30", 0.08, 0.08, "{2A3B4C5D-6E7F-4081-92A3-B4C5D6E7F809}-{3B4C5D6E-7F80-4192-A3B4-C5D6E7F8091A}",
												   "ElectricalDevice", true);
	const API_Guid panel = acstub::AddElectricalPanel ({ 0.5, 7.5, 1.5 }, "DB-1", "C", 0, panelPart);
	const API_Guid lighting = acstub::AddElectricalCircuit (panel, "Lighting ground floor", "NYM 3x1.5");
	const API_Guid sockets = acstub::AddElectricalCircuit (panel, "Sockets kitchen", "NYM 5x2.5");
	acstub::AddElectricalDevice ({ 3.0, 4.0, 2.6 }, 60, "Lighting", lighting, socketPart);
	acstub::AddElectricalDevice ({ 3.0, 7.5, 2.6 }, 60, "Lighting", lighting, socketPart);
	acstub::AddElectricalDevice ({ 7.0, 0.5, 0.3 }, 2000, "Sockets", sockets, socketPart);
}
