// The floor plan's ghost story (its Trace & Reference traced on itself) and the writing of trace
// records: the ghost story settings are what the floor plan's trace record says, so that reading
// them after a change of the record shows the change.
#include "Stories/WindowState.hpp"

#include "ACAPI/APIErrors.hpp"
#include "StandIn/Calls.hpp"

#include <algorithm>
#include <iterator>

namespace acstub::model {

namespace {

// Used both for the settings reported without a trace record and for a new record, so the two
// start out with the same colour.
constexpr API_RGBColor DefaultGhostColor { 0.6, 0.6, 0.6 };

// The story next to the active one upwards (step 1) or downwards (-1); the active story itself at
// the top or bottom of the building.
short NeighbourStory (const ProjectState& project, short active, int step)
{
	// Relies on the stories being stored from bottom to top. With stories 0, 1 and 2 and story 2
	// active, step -1 gives 1 and step 1 gives 2 again. An active index that isn't in the list is
	// returned unchanged.
	const auto at = std::find_if (project.stories.begin (), project.stories.end (),
								  [&] (const API_StoryType& story) { return story.index == active; });
	if (at == project.stories.end ())
		return active;
	if (step > 0)
		return std::next (at) != project.stories.end () ? std::next (at)->index : active;
	return at != project.stories.begin () ? std::prev (at)->index : active;
}

// The floor plan is named by null guids on both sides. The type is tested as well, because a null
// guid alone doesn't say which window is traced.
bool IsFloorPlanTracedOnItself (const API_GhostRecord& record)
{
	return record.ghostType == APIWind_FloorPlanID && IsNullGuid (record.ghostDatabase.elemSetId) &&
		   IsNullGuid (record.parentDatabase.elemSetId);
}

// Translates the floor plan's trace record into ghost story settings on each call; nothing is
// stored. Without a record the ghost is off and set to the story below.
API_GhostStoryType GhostStoryOf (const Session& session)
{
	API_GhostStoryType ghost {};
	const auto found = session.project.traceReferences.find (TraceKey (APINULLGuid));
	if (found == session.project.traceReferences.end ()) {
		ghost.showBelow = true;
		ghost.ghostStoryIndex = NeighbourStory (session.project, session.activeStory, -1);
		ghost.ghostColor = DefaultGhostColor;
		// Entry 0 stays false, as it does in stored records; the remaining entries are all on.
		std::fill (std::begin (ghost.filter) + 1, std::end (ghost.filter), true);
		return ghost;
	}
	const API_GhostRecord& record = found->second;
	// Either flag alone is enough to switch the ghost off.
	ghost.on = record.visible && record.visibleInWindow;
	ghost.ghostColor = record.ghostColor;
	std::copy (std::begin (record.filter), std::end (record.filter), std::begin (ghost.filter));
	ghost.ghostStoryIndex = record.ghostFloor;
	// When another database is traced, no story option is set and the index stays the record's
	// ghostFloor.
	if (!IsFloorPlanTracedOnItself (record))
		return ghost;
	switch (record.ghostStoryMode) {
		case API_OneGhostStory:
			ghost.showOne = true;
			break;
		case API_GhostStoryAbove:
			ghost.showAbove = true;
			// Worked out from the active story at the time of reading, in place of the stored
			// ghostFloor, so the ghost moves along when the active story changes.
			ghost.ghostStoryIndex = NeighbourStory (session.project, session.activeStory, 1);
			break;
		case API_GhostStoryBelow:
			ghost.showBelow = true;
			ghost.ghostStoryIndex = NeighbourStory (session.project, session.activeStory, -1);
			break;
		// No ghost story: all three show options stay false.
		default:
			break;
	}
	return ghost;
}

// What Archicad refuses of a record handed to it; 0 when it takes it.
GSErrCode CheckGhostRecord (const Session& session, const API_GhostRecord& record)
{
	const API_DatabaseInfo* parent = FindTraceDatabase (session.project, record.parentDatabase.elemSetId);
	if (parent == nullptr)
		return APIERR_BADDATABASE;
	// Type and guid are all that is filled in to look up the traced database.
	API_DatabaseInfo wanted {};
	wanted.typeID = record.ghostType;
	wanted.databaseUnId = record.ghostDatabase;
	const API_DatabaseInfo* traced = nullptr;
	if (ResolveDatabase (session.project, wanted, traced) != NoError)
		return APIERR_BADDATABASE;
	// The comparison is by address, so both lookups must return entries of the project itself, not
	// copies. Only the floor plan may be traced on itself.
	if (traced == parent && parent->typeID != APIWind_FloorPlanID)
		return APIERR_BADPARS;
	if (record.ghostStoryMode < API_NoGhostStory || record.ghostStoryMode > API_GhostStoryBelow)
		return APIERR_BADPARS;
	// The stored story matters in this mode alone; above and below derive theirs, so an unknown
	// ghostFloor is accepted there.
	if (IsFloorPlanTracedOnItself (record) && record.ghostStoryMode == API_OneGhostStory && FindStory (session.project, record.ghostFloor) == nullptr)
		return APIERR_BADPARS;
	return NoError;
}

enum class GhostRecordWrite {
	Change,
	Create
};

// Common end of the change and create calls. The undo scope is tested first, then the record, then
// whether one exists for the parent database: Change needs one and Create needs none. Nothing is
// written until all of these pass.
GSErrCode WriteGhostRecord (const API_GhostRecord& record, GhostRecordWrite write)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!InUndoScope (session))
		return APIERR_NEEDSUNDOSCOPE;
	if (GSErrCode err = CheckGhostRecord (session, record); err != NoError)
		return err;
	const std::string key = TraceKey (record.parentDatabase.elemSetId);
	// Asked before the subscript below, which would itself add the key.
	const bool exists = session.project.traceReferences.contains (key);
	if (write == GhostRecordWrite::Change && !exists)
		return APIERR_NOTRACE;
	if (write == GhostRecordWrite::Create && exists)
		return APIERR_REFUSEDCMD;
	// Replaces the whole record, so a caller changing one setting must hand over all the others
	// too.
	API_GhostRecord& stored = session.project.traceReferences[key] = record;
	// Cleared whatever the caller passed, so that reading the settings back gives the same entry 0
	// with or without a record.
	stored.filter[0] = false;
	return NoError;
}

std::string GhostRecordKey (const API_GhostRecord* record)
{
	return record != nullptr ? GuidText (record->parentDatabase.elemSetId) : std::string ();
}

}

// The guids stay null from the zero initialisation, so together with the type the record describes
// the floor plan traced on itself.
API_GhostRecord NewGhostRecord ()
{
	API_GhostRecord record {};
	record.ghostType = APIWind_FloorPlanID;
	record.visible = true;
	record.visibleInWindow = true;
	record.ghostScale = 1.0;
	record.ghostColor = DefaultGhostColor;
	record.ghostIntensity = 1.0;
	record.showFills = true;
	record.showLines = true;
	record.showTexts = true;
	std::fill (std::begin (record.filter) + 1, std::end (record.filter), true);
	return record;
}

}

using namespace acstub::model;

GSErrCode ACAPI_View_GetGhostStorySettings (API_GhostStoryType* ghostStory)
{
	if (GSErrCode err = acstub::Call ("ACAPI_View_GetGhostStorySettings"))
		return err;
	if (ghostStory == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// Checked before the caller's settings are written, so they stay untouched when no project is
	// open.
	if (!session.projectOpen)
		return APIERR_NOPLAN;
	*ghostStory = GhostStoryOf (session);
	return NoError;
}

GSErrCode ACAPI_View_ChangeGhostRecord (const API_GhostRecord* ghostRecord)
{
	if (GSErrCode err = acstub::Call ("ACAPI_View_ChangeGhostRecord", GhostRecordKey (ghostRecord)))
		return err;
	if (ghostRecord == nullptr)
		return APIERR_BADPARS;
	return WriteGhostRecord (*ghostRecord, GhostRecordWrite::Change);
}

GSErrCode ACAPI_View_CreateGhostRecord (const API_GhostRecord* ghostRecord)
{
	if (GSErrCode err = acstub::Call ("ACAPI_View_CreateGhostRecord", GhostRecordKey (ghostRecord)))
		return err;
	if (ghostRecord == nullptr)
		return APIERR_BADPARS;
	return WriteGhostRecord (*ghostRecord, GhostRecordWrite::Create);
}
