// The members of the analytical model, generated from the elements' geometry as it stands:
// columns and beams give curve members along their axes, walls, slabs and roofs surface members. The
// generated model is kept until the project changes (its stamp), an undo or redo, a load or an
// update. Internal to acplatform; callers hold the session's lock.
#pragma once

#include "ACAPI/APIAnalytical.hpp"
#include "Core/ProjectState.hpp"

#include <unordered_map>
#include <vector>

namespace acstub::model {

// A wall's arc, for splitting its surface member by a central angle.
struct AnalyticalArc {
	bool        curved = false;
	API_Coord3D center {};
	double      radius = 0.0;
	double      begAngle = 0.0;		// of the wall's start, seen from the center
	double      sweep = 0.0;		// signed, radians
	double      bottom = 0.0;
	double      top = 0.0;
};

struct GeneratedSurfaceMember {
	API_AnalyticalSurfaceMember member;
	API_ExportIdMappingType     idMapping;
	AnalyticalArc               arc;
	std::vector<API_AnalyticalSurfaceMember> planes;	// a multi-plane roof's, one per plane; member is the first
};

struct GeneratedAnalyticalModel {
	std::vector<API_Guid>                                   curveElements;		// in the elements' creation order
	std::vector<API_Guid>                                   surfaceElements;
	std::unordered_map<API_Guid, API_AnalyticalCurveMember> curves;
	std::unordered_map<API_Guid, GeneratedSurfaceMember>    surfaces;
	std::unordered_map<API_Guid, std::vector<API_Guid>>     connections;		// each member's, in the order found
	Int32                                                   nextNodeId = 1;
};

API_AnalyticalMemberType AnalyticalMemberTypeOf (API_ElemTypeID type);
const GeneratedAnalyticalModel& GeneratedAnalyticalModelOf (const ProjectState& project);
// The next read generates the members again.
void ForgetGeneratedAnalyticalModel ();
// The surface member of the wall split into pieces of at most the central angle; a straight
// wall or a slab gives one piece, a multi-plane roof its planes. Ids from firstFreeNodeId up are
// the segments' own common nodes.
std::vector<API_AnalyticalSurfaceMember> SegmentSurfaceMember (const GeneratedSurfaceMember& surface, double centralAngle, Int32 firstFreeNodeId);

}
