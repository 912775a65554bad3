// Library parts of the loaded libraries: reading a part by its index, and its default parameters.
#pragma once

#include "ACAPI/APIElementMemo.hpp"

constexpr Int32 API_UniLibPartNameLen = 128;
constexpr Int32 API_UnIDLen = 128;

enum API_LibTypeID : Int32 {
	API_ZombieLibID = 0,
	APILib_SpecID = 1,
	APILib_WindowID = 2,
	APILib_DoorID = 3,
	APILib_ObjectID = 4,
	APILib_LampID = 5,
	APILib_LabelID = 6,
	APILib_ZoneID = 7
};

struct API_LibPart {
	API_LibTypeID typeID;
	Int32         index;							// 1-based among the loaded parts
	GS::uchar_t   docu_UName[API_UniLibPartNameLen];	// the document name, zero terminated
	char          parentUnID[API_UnIDLen];			// "{main guid}-{revision guid}"
	char          ownUnID[API_UnIDLen];
};

// Reads the part with libPart->index; an index naming no part fails with APIERR_BADINDEX and
// leaves the record as it was given.
GSErrCode ACAPI_LibraryPart_Get (API_LibPart* libPart);
// The part's default sizes A and B and its parameter list (a handle of addParNum records; the
// caller frees it with ACAPI_DisposeAddParHdl).
GSErrCode ACAPI_LibraryPart_GetParams (Int32 libInd, double* a, double* b, Int32* addParNum, API_AddParType*** addPars);
GSErrCode ACAPI_DisposeAddParHdl (API_AddParType*** addPars);
