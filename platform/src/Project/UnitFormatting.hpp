// How Archicad writes a value for its user: the unit, the decimals, the extra accuracy and the
// zero handling of one format of the project preferences. Internal to acplatform.
#pragma once

#include "GSRoot/Definitions.hpp"

#include <string>

namespace acstub::model {

enum class UnitKind {
	Length,		// meters; units by API_LengthTypeID
	Area,		// square meters; API_AreaTypeID
	Volume,		// cubic meters; API_VolumeTypeID
	Angle		// radians; API_AngleTypeID
};

// One format, read from whichever preference record holds it. The defaults are those of the
// formats whose record has no such field (Working Units and Calculation Units).
struct UnitFormat {
	UnitKind kind = UnitKind::Length;
	Int32    unit = 0;
	Int32    decimals = 2;
	Int32    roundInch = 16;		// the denominator of the smallest inch fraction
	Int32    extraAccuracy = 0;	// API_ExtraAccuracyID
	bool     showZeroWhole = true;
	bool     showZeroInch = true;
	bool     hideZeroDecimals = false;
};

struct FormattedValue {
	std::string value;			// UTF-8; feet and inches and degree forms carry their marks
	std::string extraAccuracy;	// the small digits after the value, at most two; often empty
	std::string unit;			// empty where the value text carries its marks
};

// False for a code no unit has, and for a value that is not finite or too large to write.
bool FormatUnitValue (double value, const UnitFormat& format, FormattedValue& formatted);

}
