// The points that witness references name on section elements, for dimensions drawn in a section.
// Internal to acplatform.
#pragma once

#include "Core/ProjectState.hpp"

#include <optional>
#include <vector>

namespace acstub::model {

// The point that a witness reference (line flag, index, node type, status and id) names on a
// section element, in the section's own plane (x along the first segment of the section line from
// its start, y the absolute height, z 0); false when the reference names no point of it.
//   walls and slabs (the parent's composite skins; a basic element is one skin):
//     node type 130, status 0x100 / 0x200: the reference-side / opposite face (the top / bottom of
//     a slab); 0x400 / 0x300: the core's reference-side / opposite face; 0x500: the skin border
//     of the node id (0 the reference-side face); node type 131, status 0: the reference line
//     (the slab's reference plane);
//   beams and columns (node type 0): node id 0x1003F2 / 0x2007E4 the reference line's begin / end;
//     0x3F0000 (begin plane) or 0x7E0001 (end plane) + 2 (total size) + the box grid position;
//   windows and doors: node type 2100, statuses 2 to 9 the wall hole's corners (2, 4, 6, 8 from the
//     lower begin-side one round, each plus 1 for the same corner placed on top); node type 0 with
//     node id 11111 / 11113 the hotspots at the hole's lower begin and upper end on the wall's
//     reference line.
bool ResolveSectionElementPoint (const ProjectState& project, const ElementData& sectionElement, bool line, Int32 inIndex,
								 Int16 nodeType, Int16 nodeStatus, UInt32 nodeId, API_Coord3D& point);

// What a section shows of a model element, as the Drawing domain knows it: its floor-plan outline
// (corners as the element's plan shape gives them; for a window or door the stretch of its wall it
// takes) and its vertical extent (absolute heights).
struct SectionParentShape {
	std::vector<API_Coord> outline;
	double                 bottom = 0.0;
	double                 top = 0.0;
};
// The Drawing domain installs the reader; until it does, no section element point resolves.
using SectionParentShapeReader = std::optional<SectionParentShape> (*) (const ProjectState& project, const ElementData& element);
void SetSectionParentShapeReader (SectionParentShapeReader reader);

}
