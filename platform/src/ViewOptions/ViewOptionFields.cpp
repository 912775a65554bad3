/*
 * Describes the members of two option records as tables of name, byte offset and kind, so that
 * saving, loading and comparing can loop over them instead of naming each member. ReadViewOption
 * and WriteViewOption take a record's address and one table entry and move a single value between
 * the record and an Int32. An entry fits only the record type its table was built for, because the
 * functions see a bare pointer and cannot check it. Adding an option means adding one line to its
 * table, and the count follows by itself.
 */
#include "ViewOptions/ViewOptionFields.hpp"

#include <cstring>

namespace acstub::model {

// The member's spelling becomes the entry's name, which the project file uses as its key. Renaming
// a member therefore changes the file's key, and a value saved under the old name is no longer
// found.
#define MVO(member, kind) { #member, offsetof (API_ModelViewOptions, member), ViewOptionKind::kind }
// For a member of a nested record the offset includes the part, but the name does not. The names
// of all parts share one flat JSON object, so they must differ from each other and from the plain
// members.
#define MVO_PART(part, member, kind) { #member, offsetof (API_ModelViewOptions, part.member), ViewOptionKind::kind }
#define OSV(member, kind) { #member, offsetof (API_OnScreenViewOptions, member), ViewOptionKind::kind }

// The kind must match the member's real width, since it decides how many bytes are copied. An Int8
// member listed as Int32 would have the three bytes after it overwritten on writing.
const ViewOptionField ModelViewOptionFields[] = {
	MVO (doorMode, Int8), MVO (windowMode, Int8), MVO (skylightMode, Int8), MVO (sectionMarker, Int8), MVO (beamMethod, Int8),
	MVO (roofShellMode, Int8), MVO (showColumnSymbol, Int8), MVO (slabMethod, Int8), MVO (coluHiddenlineUnderSlabs, Bool),
	MVO (beamHiddenlineUnderSlabs, Bool), MVO (zoneHideZoneStamp, Bool),
	MVO_PART (curtainWall, cwFrameDetailLevel, Int8), MVO_PART (curtainWall, cwPanelDetailLevel, Int8),
	MVO_PART (curtainWall, cwJunctionDetailLevel, Int8), MVO_PART (curtainWall, cwAccessoryDetailLevel, Int8),
	MVO_PART (stair, stair3DDetailLevel, Int8), MVO_PART (stair, stairFloorPlanVisualization, Int8),
	MVO_PART (stair, showStairHeadroom, Bool), MVO_PART (stair, stairFloorPlanCompWalkingLine, Bool),
	MVO_PART (stair, stairFloorPlanCompNumbering, Bool), MVO_PART (stair, stairFloorPlanCompUPDOWNText, Bool),
	MVO_PART (stair, stairFloorPlanCompDescription, Bool), MVO_PART (stair, stairFloorPlanCompTreadAccessories, Bool),
	MVO_PART (stair, stairFloorPlanCompStructureBeamSupport, Bool), MVO_PART (stair, stairFloorPlanCompStructureStringers, Bool),
	MVO_PART (stair, stairFloorPlanCompStructureCantilevered, Bool), MVO_PART (stair, stairReflectedCompWalkingLine, Bool),
	MVO_PART (stair, stairReflectedCompDescription, Bool), MVO_PART (stair, stairReflectedCompStructureBeamSupport, Bool),
	MVO_PART (stair, stairReflectedCompStructureStringers, Bool), MVO_PART (stair, stairReflectedCompStructureCantilevered, Bool),
	MVO_PART (stair, stairSchemeSurfaceIndex, Int32), MVO_PART (stair, stairSchemeCutLineIndex, Int32),
	MVO_PART (stair, stairSchemeCutLinePenIndex, Int16), MVO_PART (stair, stairSchemeUncutLineIndex, Int32),
	MVO_PART (stair, stairSchemeUncutLinePenIndex, Int16),
	MVO_PART (railing, railing3DDetailLevel, Int8), MVO_PART (railing, railing2DDisplayCompPosts, Bool),
	MVO_PART (railing, railing2DDisplayCompTopRail, Bool), MVO_PART (railing, railing2DDisplayCompHandrails, Bool),
	MVO_PART (railing, railing2DDisplayCompRails, Bool), MVO_PART (railing, railing2DDisplayCompInnerPosts, Bool),
	MVO_PART (railing, railing2DDisplayCompBalusters, Bool), MVO_PART (railing, railing2DDisplayCompPanels, Bool),
	MVO_PART (railing, railingSchemeSurfaceIndex, Int32), MVO_PART (railing, railingSchemeCutLineIndex, Int32),
	MVO_PART (railing, railingSchemeCutLinePenIndex, Int16), MVO_PART (railing, railingSchemeUncutLineIndex, Int32),
	MVO_PART (railing, railingSchemeUncutLinePenIndex, Int16),
};
// Derived from the array itself, so it cannot fall out of step with the table; other files see the
// array without its size and need this count.
const size_t ModelViewOptionFieldCount = sizeof (ModelViewOptionFields) / sizeof (ModelViewOptionFields[0]);

const ViewOptionField OnScreenViewOptionFields[] = {
	OSV (wallMode, Int8), OSV (showRoofPivLine, Bool), OSV (showFillHandles, Bool), OSV (lineWeight, Int8), OSV (textMode, Int8),
	OSV (figureMode, Int8), OSV (showExtrudedBodies, Bool), OSV (camPathViewMode, Int8), OSV (wallMethod, Int8),
	OSV (showMarkerRange, Bool), OSV (filldrawingMode, Int8), OSV (splineMode, Bool), OSV (showDrawingFrames, Bool),
	OSV (showMasterItems, Bool), OSV (boldCutLines, Bool), OSV (showSourceMarkerBound, Bool), OSV (showDimensionAllLines, Bool),
	OSV (showOpeningCuttingBodies, Bool), OSV (showOpeningReferences, Bool),
};
const size_t OnScreenViewOptionFieldCount = sizeof (OnScreenViewOptionFields) / sizeof (OnScreenViewOptionFields[0]);

#undef MVO
#undef MVO_PART
#undef OSV

// Widens any kind to Int32, so callers can compare and store values without knowing the member's
// type; a Bool gives exactly 0 or 1. The bytes are copied with memcpy because the record is known
// only as raw memory here, and reading it through a cast pointer would break the aliasing rules.
Int32 ReadViewOption (const void* record, const ViewOptionField& field)
{
	const auto* at = static_cast<const unsigned char*> (record) + field.offset;
	switch (field.kind) {
		case ViewOptionKind::Int8: { Int8 v; std::memcpy (&v, at, sizeof v); return v; }
		case ViewOptionKind::Bool: { bool v; std::memcpy (&v, at, sizeof v); return v ? 1 : 0; }
		case ViewOptionKind::Int16: { Int16 v; std::memcpy (&v, at, sizeof v); return v; }
		case ViewOptionKind::Int32: { Int32 v; std::memcpy (&v, at, sizeof v); return v; }
	}
	// Reached only with a kind outside the enumeration; each listed kind returns in the switch.
	return 0;
}

// Narrows the value without a range check: 300 written to an Int8 field ends up as 44. Callers
// have to check the range first, as FieldsFromJson does. For a Bool, any value but 0 writes true.
void WriteViewOption (void* record, const ViewOptionField& field, Int32 value)
{
	auto* at = static_cast<unsigned char*> (record) + field.offset;
	switch (field.kind) {
		case ViewOptionKind::Int8: { const Int8 v = static_cast<Int8> (value); std::memcpy (at, &v, sizeof v); break; }
		case ViewOptionKind::Bool: { const bool v = value != 0; std::memcpy (at, &v, sizeof v); break; }
		case ViewOptionKind::Int16: { const Int16 v = static_cast<Int16> (value); std::memcpy (at, &v, sizeof v); break; }
		case ViewOptionKind::Int32: std::memcpy (at, &value, sizeof value); break;
	}
}

}
