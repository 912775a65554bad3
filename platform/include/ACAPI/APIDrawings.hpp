// Drawings placed on layouts: the box of what they show, their update, and the grid the
// drawing numbering of the current layout lays over the sheet.
#pragma once

#include "ACAPI/APIGuid.hpp"
#include "ACAPI/APIValueTypes.hpp"
#include "GSRoot/Array.hpp"

// One line of the numbering grid, in layout coordinates (meters on the sheet).
struct API_NumberingGridLine {
	API_Coord begC;
	API_Coord endC;
	short     penIndex;
	Int32     lineTypeIndex;
};

// Called once per line, during ACAPI_Drawing_GetNumberingGridLines; a non-zero answer stops the
// collection and is what that call answers.
using APINumberingGridLinesProc = GSErrCode (const API_NumberingGridLine* line);

// The lines of the numbering grid of the layout in the current window: APIERR_BADDATABASE when the
// current window is no layout or master layout.
GSErrCode ACAPI_Drawing_GetNumberingGridLines (APINumberingGridLinesProc* proc);

// The box on the layout of everything the Drawing shows of its source, as of its last update,
// whatever its frame clips. The Drawing is found by guid from any database.
GSErrCode ACAPI_Drawing_GetFullDrawingContentBox (const API_Guid& drawingGuid, API_Box* box);

// Updates the Drawings from their sources. Every guid must name a Drawing (the null guid names
// none): otherwise APIERR_BADID, and none is updated.
GSErrCode ACAPI_Drawing_Update_Drawings (const GS::Array<API_Guid>& drawingGuids);
