// The preference table container commands of Archicad 27. From Archicad 28 on, tables are read and
// changed through the domain's containers by other commands, so these answer a fixed error and
// read nothing.
#include "Commands/MEPExtended/MEPExtendedCommands.hpp"

namespace MEPPreferenceContainers {

constexpr GSErrCode OlderArchicadError = static_cast<GSErrCode> (0x81060387);

}

GS::ObjectState GetMEPPreferenceTableContainersCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	return CreateErrorResponse (MEPPreferenceContainers::OlderArchicadError, "This command is for Archicad 27; from Archicad 28 use GetMEPPreferenceTables.");
}

GS::ObjectState CreateMEPPreferenceTablesCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	return CreateErrorResponse (MEPPreferenceContainers::OlderArchicadError, "This command is for Archicad 27; from Archicad 28 the preference tables are added by other commands.");
}
