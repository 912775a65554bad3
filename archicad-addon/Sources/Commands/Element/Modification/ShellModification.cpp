// ModifyShells: the structure of existing shells, Basic or Composite.
#include "Commands/Element/Modification/ModificationCommands.hpp"
#include "Commands/Element/Common/ElementCreationHelpers.hpp"
#include "Commands/Element/Common/ModifyBatch.hpp"

#include "ACAPI/ACAPinc.hpp"

// Runs the shared batch with a callback that refuses an element that is no shell and then lets
// ApplyShellLikeStructure write the structure into the record and the mask. A refusal travels back
// in fields.result, one item at a time.
GS::ObjectState ModifyShellsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	// Shells check their type themselves, with the code of a bad parameter.
	static const ModifyKind shells { "shellsWithDetails", "shell", "Modify Shells", API_ZombieElemID };
	return ExecuteModifyBatch (parameters, shells, [] (const GS::ObjectState& item, API_Element& element, API_Element& mask) {
		ModifyFields fields;
		if (element.header.type.typeID != API_ShellID) {
			fields.result = CreateFailedExecutionResult (APIERR_BADPARS, "The element is not a shell.");
			return fields;
		}
		API_ShellType& shell = element.shell;
		// A message means the structure was refused. Without one the result stays empty, and
		// fields.changed, filled in by the helper, is what the batch gets back.
		if (GS::Optional<GS::UniString> message = ApplyShellLikeStructure (item, element, &mask, shell.modelElemStructureType, shell.buildingMaterial,
																		   shell.composite, fields.changed);
			message.HasValue ())
			fields.result = CreateFailedExecutionResult (APIERR_BADPARS, *message);
		return fields;
	});
}
