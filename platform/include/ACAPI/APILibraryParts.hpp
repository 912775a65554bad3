// Library parts of the loaded libraries: reading a part by its index, and its default parameters.
#pragma once

#include "ACAPI/APIElementMemo.hpp"
#include "ACAPI/APIElementTypes.hpp"

namespace IO { class Location; }

constexpr Int32 API_UniLibPartNameLen = 256;
constexpr Int32 API_UnIDLen = 128;

enum API_LibTypeID : Int32 {
	API_ZombieLibID = 0,
	APILib_SpecID = 1,
	APILib_WindowID = 2,
	APILib_DoorID = 3,
	APILib_ObjectID = 4,
	APILib_LampID = 5,
	APILib_LabelID = 6,
	APILib_ZoneID = 7,
	// The markers of windows and doors (subelements of the opening) and of views.
	APILib_WindowMarkerID = 8,
	APILib_DoorMarkerID = 9,
	APILib_SectionMarkerID = 10,
	APILib_InteriorElevationMarkerID = 11
};

struct API_LibPart {
	API_LibTypeID typeID;
	Int32         index;							// 1-based among the loaded parts
	GS::uchar_t   docu_UName[API_UniLibPartNameLen];	// the document name, zero terminated
	char          parentUnID[API_UnIDLen];			// "{main guid}-{revision guid}"
	char          ownUnID[API_UnIDLen];
	IO::Location* location;			// set by ACAPI_LibraryPart_Search: the part's file; the caller deletes it
};

// Reads the part with libPart->index; an index naming no part fails with APIERR_BADINDEX and
// leaves the record as it was given.
GSErrCode ACAPI_LibraryPart_Get (API_LibPart* libPart);
// The part's default sizes A and B and its parameter list (a handle of addParNum records; the
// caller frees it with ACAPI_DisposeAddParHdl).
GSErrCode ACAPI_LibraryPart_GetParams (Int32 libInd, double* a, double* b, Int32* addParNum, API_AddParType*** addPars);
GSErrCode ACAPI_DisposeAddParHdl (API_AddParType*** addPars);
// Finds a loaded part: by its document name (exact, with the kind when typeID is not zero), else
// by ownUnID. Fills the record (index, kind, names, unique ids) and gives it a new location that
// the caller deletes. APIERR_BADNAME when no part matches; createIfMissing is not supported here
// (APIERR_NOTSUPPORTED); every loaded part is placeable, so onlyPlaceable changes nothing.
GSErrCode ACAPI_LibraryPart_Search (API_LibPart* ancestor, bool createIfMissing, bool onlyPlaceable = false);
// The part that the markers of the element type's tool (windows, doors, sections, interior
// elevations) derive from: the part named by the parentUnID of the tool's marker part.
// APIERR_BADID when the tool has no marker or its parent is not loaded.
GSErrCode ACAPI_LibraryPart_GetMarkerParent (const API_ElemType& elemType, API_LibPart& parent);
