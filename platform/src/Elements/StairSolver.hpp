// The stand-in's stair solver, shared by the solver call and the creation of stairs. Internal to acplatform.
#pragma once

#include "ACAPI/APIStairs.hpp"
#include "Core/ProjectState.hpp"

#include <vector>

namespace acstub::model {

// A stair's baseline and step values as the solver works on them.
struct StairLayout {
	std::vector<API_Coord>   points;	// from index 0
	std::vector<API_PolyArc> arcs;		// 1-based point indices, as in the memo
	std::vector<bool>        turnAllowed;	// per point; empty: every corner may turn
	double                   flightWidth = 0.0;
	double                   totalHeight = 0.0;
	Int32                    stepNum = 0;
	double                   riserHeight = 0.0;
	double                   treadDepth = 0.0;
};

// Leaves layout untouched unless the answer is Solved.
API_StairSolutionID SolveStairLayout (StairLayout& layout);

// A new stair is laid out by the solver; one it cannot solve is refused.
GSErrCode SettleNewStair (ElementData& data);

}
