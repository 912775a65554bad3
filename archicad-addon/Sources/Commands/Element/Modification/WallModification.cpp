// ModifyWalls: the geometry, structure and settings of existing walls, item by item.
#include "Commands/Element/Modification/ModificationCommands.hpp"
#include "Commands/Element/Common/ModifyBatch.hpp"
#include "Commands/Element/Common/WallDetails.hpp"

#include "ACAPI/ACAPinc.hpp"

GS::ObjectState ModifyWallsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	static const ModifyKind walls { "wallsWithDetails", "wall", "Modify Walls", API_WallID };
	return ExecuteModifyBatch (parameters, walls, [] (const GS::ObjectState& item, API_Element& wall, API_Element& mask) {
		ModifyFields fields;
		const WallDetailsResult details = ApplyWallDetails (wall, mask, item);
		if (details.invalidInput.HasValue ()) {
			fields.result = CreateFailedExecutionResult (APIERR_BADPARS, *details.invalidInput);
			return fields;
		}
		bool structureChanged = false;
		if (GS::Optional<GS::UniString> message = ApplyWallStructure (wall, &mask, item, structureChanged); message.HasValue ()) {
			fields.result = CreateFailedExecutionResult (APIERR_BADPARS, *message);
			return fields;
		}
		fields.changed = details.fieldGiven || structureChanged;
		return fields;
	});
}
