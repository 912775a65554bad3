// ModifyObjects and ModifyLamps: the fields of placed objects and lamps, item by item.
#include "Commands/Element/Modification/ModificationCommands.hpp"

#include "Commands/Element/Common/ObjectLampDetails.hpp"

// Both commands are thin bindings onto two shared helpers, one building the input schema and one
// running the batch. The list name given to a command's schema and to its execution must stay the
// same string, and the type id decides which elements the batch addresses.
GS::Optional<GS::UniString> ModifyObjectsCommand::GetInputParametersSchema () const
{
	return BuildLibraryPartBasedModifySchema ("objectsWithDetails", false);
}

GS::ObjectState ModifyObjectsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return ExecuteModifyObjectOrLamp (parameters, "objectsWithDetails", API_ObjectID, "ModifyObjects");
}

GS::Optional<GS::UniString> ModifyLampsCommand::GetInputParametersSchema () const
{
	return BuildLibraryPartBasedModifySchema ("lampsWithDetails", true);
}

GS::ObjectState ModifyLampsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return ExecuteModifyObjectOrLamp (parameters, "lampsWithDetails", API_LampID, "ModifyLamps");
}
