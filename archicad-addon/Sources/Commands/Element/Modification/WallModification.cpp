// ModifyWalls: the geometry, structure and settings of existing walls, item by item.
#include "Commands/Element/Modification/ModificationCommands.hpp"
#include "Commands/Element/Common/ModifyBatch.hpp"
#include "Commands/Element/Common/ElementCreationHelpers.hpp"
#include "Commands/Element/Common/WallDetails.hpp"
#include "Converters/Stories.hpp"

#include "ACAPI/ACAPinc.hpp"

#include <limits>

namespace {

// A top linked to a story needs that story: the link counts from the wall's home story. When the
// stories cannot be read the change is left for Archicad to judge.
bool LinksToMissingStory (const GS::ObjectState& item, const API_Element& wall)
{
	if (!item.Contains ("relativeTopStory") || wall.wall.relativeTopStory == 0)
		return false;
	const StoryMap stories = GetStories ();
	const int target = wall.header.floorInd + wall.wall.relativeTopStory;
	return !stories.empty () && (target < std::numeric_limits<short>::min () || target > std::numeric_limits<short>::max () ||
								 stories.count (static_cast<short> (target)) == 0);
}

}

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
		if (LinksToMissingStory (item, wall)) {
			fields.result = CreateFailedExecutionResult (CreateOutOfRangeError ("relativeTopStory"));
			return fields;
		}
		fields.changed = details.fieldGiven || structureChanged;
		return fields;
	});
}
