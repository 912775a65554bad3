// The grid and snap grid of a database: each database (the floor plan, the 3D window, every
// section, detail, layout ...) keeps its own.
#pragma once

#include "ACAPI/APIValueTypes.hpp"
#include "GSRoot/Definitions.hpp"

// A value-initialised record is the "zeroed" one. Lengths in meters, the angle in radians.
struct API_GridType {
	bool          gridSwitch;		// the grid is shown
	short         nLineMainX;
	short         nLineMainY;
	short         nLineAuxX;
	short         nLineAuxY;
	short         status;
	double        spaceMainX;
	double        spaceMainY;
	double        spaceAuxX;
	double        spaceAuxY;
	double        snapOffsX;
	double        snapOffsY;
	double        snapStepX;
	double        snapStepY;
	double        gridAngle;
	double        gridOffsX;
	double        gridOffsY;
	double        gridOffsZ;
	unsigned char gridMode;			// 0 none, 1 grid, 2 snap
	API_RGBAColor backColor;
	API_RGBAColor gridColor;
};

// The grid of the current database. APIERR_BADPARS for a null record, APIERR_NOPLAN without a project.
GSErrCode ACAPI_Window_GetGridSettings (API_GridType* grid);
// Stores the record as the current database's grid, inside an undoable step (APIERR_NEEDSUNDOSCOPE
// otherwise). Like Archicad it adjusts what it cannot take, and writes the adjusted record back:
// a spacing or snap step of 0 or less (or not finite) becomes 1 mm, a grid mode above 2 becomes 0.
GSErrCode ACAPI_Window_ChangeGridSettings (API_GridType* grid);
