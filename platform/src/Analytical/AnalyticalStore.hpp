// The structural analytical model's stored state: the visibility and generation settings, the
// releases and stretches of curve members. The members themselves are generated from the
// elements' geometry as it stands (AnalyticalModel.hpp). Internal to acplatform; callers hold the
// session's lock.
#pragma once

#include "ACAPI/APIAnalytical.hpp"
#include "Core/ProjectState.hpp"

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace acstub::model {

// One model per project: the model of the floor plan and of the 3D window.
extern const API_Guid AnalyticalModelGuid;
extern const API_Guid AnalyticalVariationGuid;
extern const API_Guid AnalyticalModelCheckTypeGuid;

struct AnalyticalStretch {
	double beg = 0.0;
	double end = 0.0;
};

// A support, link or load: a type-150 element of the Hierarchy domain with its record here. Plain
// per-kind members, as API_Element has them; the class id says which one holds.
struct AnalyticalElementRecord {
	API_Guid                         classId {};
	API_AnalyticalSupportType        support {};
	API_AnalyticalLinkType           link {};
	API_AnalyticalPointLoadType      pointLoad {};
	API_AnalyticalEdgeLoadType       edgeLoad {};
	API_AnalyticalSurfaceLoadType    surfaceLoad {};
	std::vector<API_AnalyticalCurve> curves;	// an edge or surface load's, from its memo
};

struct AnalyticalData {
	API_AM_VisibilitySettings visibility;
	bool                      generationNoRule = false;	// SetGenerationSettingsToNoRule was applied
	// By curve member element; the order of the keys list is the order set.
	std::vector<API_Guid>                                       releaseOrder;
	std::unordered_map<API_Guid, API_AnalyticalReleaseType>     releases;
	std::vector<API_Guid>                                       stretchOrder;
	std::unordered_map<API_Guid, AnalyticalStretch>             stretches;
	// The supports, links and loads by element guid; their order is that of the external elements.
	std::unordered_map<API_Guid, AnalyticalElementRecord>       elements;
	// The loads among them by their load case, so that deleting a case finds its loads at once.
	std::unordered_map<API_Guid, std::unordered_set<API_Guid>>  loadsByCase;
};

API_AM_VisibilitySettings DefaultAnalyticalVisibility ();
// Never null: the defaults when the project holds no analytical data.
const AnalyticalData& AnalyticalOf (const ProjectState& project);
// The data to change, copied first when an undo step shares it.
AnalyticalData& EditAnalytical (ProjectState& project);

// The key of the call log: the token first, then what the call names.
std::string AnalyticalKey (const API_Token& token, const std::string& rest = {});
// Whether the token is the calling add-on's own: the null token and another add-on's are refused
// alike (APIERR_BADPARS), after the call's line and its fault.
bool IsAnalyticalCaller (const API_Token& token);
// The frame of every analytical call: its line of the call log (AnalyticalKey) and its fault point,
// then the token check. A call that changes the model enters through the second form, whose fault
// "without effect" clears takesEffect. Takes no lock.
GSErrCode EnterAnalyticalCall (const char* function, const API_Token& token, const std::string& rest);
GSErrCode EnterAnalyticalChange (const char* function, const API_Token& token, const std::string& rest, bool& takesEffect);

// Whether the project holds the load case (the load data).
bool HoldsAnalyticalLoadCase (const ProjectState& project, const API_Guid& loadCase);
// The loads that belong to one of the load cases, in the project's order of elements.
std::vector<API_Guid> AnalyticalLoadsOfCases (const ProjectState& project, const std::unordered_set<API_Guid>& loadCases);

}
