// The file types of Archicad's project operations and what a save is told: the type and the file.
#pragma once

#include "GSRoot/Definitions.hpp"

namespace IO {
class Location;
}

enum API_FTypeID : Int32 {
	APIFType_None = 0,
	APIFType_PlanFile = 1,		// .pln
	APIFType_PlanDump = 2,		// .pla archive
	APIFType_PNGFile = 16,
	APIFType_BMPFile = 17,
	APIFType_TIFFFile = 18,
	APIFType_JPEGFile = 19,
	APIFType_GIFFile = 20,
	APIFType_IfcFile = 35		// .ifc or .ifczip, with API_SavePars_Ifc
};

struct API_FileSavePars {
	API_FTypeID   fileTypeID;
	IO::Location* file;			// not owned
};
