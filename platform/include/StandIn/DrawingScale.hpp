// The drawing scale of the current database, as tests and archicad-host set it the way the user
// does; text metrics in model units are taken at it. The add-on never includes this.
#pragma once

namespace acstub {

// The scale's denominator: 100 for 1:100 (the default of every database).
double GetDrawingScale ();
// False, changing nothing, for a scale below 1 or not finite.
bool SetDrawingScale (double scale);

}
