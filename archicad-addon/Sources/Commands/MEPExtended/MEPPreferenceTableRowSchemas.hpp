// The schema texts of the row commands, put together from the pieces they share: the table id,
// the row key and the row values are written once.
#pragma once

#include "GSRoot/UniString.hpp"

namespace MEPPreferenceTableRows {

GS::UniString GetPreferenceTableRowsInputSchema ();
GS::UniString GetPreferenceTableRowsResponseSchema ();
GS::UniString SetPreferenceTableRowsInputSchema ();
GS::UniString SetPreferenceTableRowsResponseSchema ();
GS::UniString AddPreferenceTableRowsInputSchema ();
GS::UniString AddPreferenceTableRowsResponseSchema ();
GS::UniString DeletePreferenceTableRowsInputSchema ();
GS::UniString DeletePreferenceTableRowsResponseSchema ();

}
