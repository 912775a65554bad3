// Editing a text's content in place and measuring text lines as Archicad's text engine lays them out.
#pragma once

#include "ACAPI/APIElements.hpp"
#include "GSRoot/UniString.hpp"

// A replacement inside one paragraph of a text's (or text label's) content. from and range count
// UTF-16 units of the content as stored; content is zero-terminated UTF-8 without line ends.
struct API_ContentPars {
	API_Elem_Head head;
	Int32*        from;
	Int32*        range;
	const char*   content;
	GS::UniString* uniContent;	// unused here; cleared by callers
};

// Replaces range units at from with content; the new characters take the style of the character
// at from. A from past the end, or a range reaching over a line end, is refused with APIERR_BADPARS.
GSErrCode ACAPI_Element_ChangeContent (API_ContentPars* pars);

// One line of text to measure.
struct API_TextLinePars {
	Int16                index;			// -1: measure lineUniStr
	bool                 drvScaleCorr;	// true: the length as a model distance at the drawing scale
	short                font;
	UInt16               faceBits;		// 1 bold, 2 italic, 4 underline
	double               slant;			// radians; pi/2 is upright
	double               size;			// character height in mm
	Int32                reserved;
	const GS::UniString* lineUniStr;
};

// The length of the line: on paper in mm, or with drvScaleCorr in meters of the model at the
// current database's drawing scale.
GSErrCode ACAPI_Element_GetTextLineLength (const API_TextLinePars* pars, double* length);

// The ratio of the font's capital height to its typographic size; an error for a font that has none.
GSErrCode ACAPI_Element_GetTextSizeFactor (short font, double* factor);
