// The stair solver: lays a stair's flights out along its baseline and settles its step values.
#pragma once

#include "ACAPI/APIElementMemo.hpp"

// Per-point data of a stair baseline, handed to the solver beside the baseline in the memo.
struct API_StairBaseLineVertexData {
	Int32 turnAllowed;		// 1: the solver may round the corner here into a winder turn
	Int32 onWalkingLine;	// 1: the point lies on the walking line
	Int32 fixedPosition;	// 1: the point stays where it is
};

struct API_StairBaseLineEdgeData {
	Int64 flightEdge;		// 1: a flight runs along the edge that starts at the point
	Int32 landing;			// 1: the edge is a landing
};

enum API_StairSolutionID : Int32 {
	APIStairSolution_Correct = 0,		// the baseline was valid as it was
	APIStairSolution_Solved = 1,		// the solver made it valid
	APIStairSolution_NotSolved = 2
};

// Solves the stair in place: may rewrite the memo's baseline (coords, pends, parcs, the counts
// and the per-point data) and the record's step values. solution is an in-out value.
GSErrCode ACAPI_HierarchicalEditing_SolveStair (API_Element* stair, API_ElementMemo* memo, API_StairSolutionID* solution);
