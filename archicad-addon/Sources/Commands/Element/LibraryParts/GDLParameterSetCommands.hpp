// The queued whole-array change of SetGDLParametersOfElements and the check that a written value was kept.
#pragma once

#include "Commands/Element/LibraryParts/LibraryPartsCommands.hpp"

// One array parameter whose items are all replaced once the element's single changes are made.
struct SetGDLParametersOfElementsCommand::ArrayParameterChange {
	GS::String               name;		// as resolved and cut to the 32-byte name field
	API_AddParID             type = APIParT_Integer;
	Int32                    rows = 0;		// as given: a flat list of n items is n x 1
	Int32                    columns = 0;
	GS::Array<double>        numbers;	// row by row, every type but String and Title
	GS::Array<GS::UniString> texts;		// row by row, String and Title
};

// Whether reading the parameters back gives the value that was written: both records exist, of
// the same type and array marker, and with equal values (texts exactly, numbers within a relative
// 1e-7). Separators, Titles and Dictionaries compare by type alone. Array blocks are read only as
// far as their handles go.
bool IsWrittenGDLParameterKept (const API_AddParType* written, const API_AddParType* read);
