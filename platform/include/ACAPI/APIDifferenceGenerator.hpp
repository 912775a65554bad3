// Archicad's element difference generator: a state of the project's elements written to a file,
// and the elements created, modified and deleted between two states.
#pragma once

#include "ACAPI/APIGuid.hpp"
#include "GSRoot/HashSet.hpp"
#include "InputOutput/Location.hpp"

// What counts as a change: four-character codes.
enum API_ElemDifferenceGeneratorTypeID : UInt32 {
	APIDiffGen_ModificationStamp = 0x4D534244,	// 'MSBD': any change of an element
	APIDiffGen_3DModel           = 0x33444D42	// '3DMB': only a change of its 3D model
};

enum API_ElemDifferenceGeneratorStateKind : Int32 {
	APIDiffGenState_File    = 1,	// the state stored in the file at location
	APIDiffGenState_Current = 3		// the open project as it is now
};

struct API_ElemDifferenceGeneratorState {
	API_ElemDifferenceGeneratorStateKind kind = APIDiffGenState_Current;
	GSHandle     memHandle = nullptr;	// not used by these kinds; the caller frees it
	IO::Location location;
};

struct API_ElemDifference {
	GS::HashSet<API_Guid> newElements;
	GS::HashSet<API_Guid> modifiedElements;
	GS::HashSet<API_Guid> deletedElements;
};

// Writes the current state of the project's elements to state->location (kind 1 only).
GSErrCode ACAPI_DifferenceGenerator_GetState (API_ElemDifferenceGeneratorTypeID type, API_ElemDifferenceGeneratorState* state);

// Compares the earlier state from with the later state to; both must be of the given type.
GSErrCode ACAPI_DifferenceGenerator_GenerateDifference (API_ElemDifferenceGeneratorTypeID type,
														 const API_ElemDifferenceGeneratorState& from,
														 const API_ElemDifferenceGeneratorState& to,
														 API_ElemDifference* difference);
