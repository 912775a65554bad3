// A library part's GDL parameter set as the object interfaces hand it out: a value that owns its
// copy of the list, read and changed by position. Values pass as the list holds them (angles too).
#pragma once

#include "GSRoot/Definitions.hpp"
#include "GSRoot/UniString.hpp"

#include <memory>

namespace GDL {

// The type codes of the set; 1, 14, 15 and 18 are separators, titles and dictionaries, which
// have no value.
enum ParameterTypeCode : Int32 {
	ParIntegerType = 0,
	ParLengthType = 2,
	ParAngleType = 3,
	ParRealNumberType = 4,
	ParLightSwitchType = 5,
	ParRGBColorType = 6,
	ParIntensityType = 7,
	ParLineTypeType = 8,
	ParMaterialType = 9,
	ParFillPatternType = 10,
	ParPenColorType = 11,
	ParStringType = 12,
	ParBooleanType = 13,
	ParDictionaryType = 1,
	ParSeparatorType = 14,
	ParTitleType = 15,
	ParBuildingMaterialType = 16,
	ParProfileType = 17
};

// Codes of the setters: a position or item outside the set, or a value of another kind.
constexpr Int16 ParametersBadIndex = -1;
constexpr Int16 ParametersWrongKind = -2;

class Parameters {
public:
	struct Data;

	Parameters ();
	Parameters (const Parameters& other);
	Parameters (Parameters&& other) noexcept;
	Parameters& operator= (const Parameters& other);
	Parameters& operator= (Parameters&& other) noexcept;
	~Parameters ();

	Int32       GetParameterCount () const;
	// nullptr for a position outside the set or a parameter without a name.
	const char* GetParameterName (Int32 index) const;
	// The type code, or -1 for a position outside the set; dim1 rows and dim2 columns of an array.
	Int32       GetParameterType (Int32 index, bool& isArray, Int32& dim1, Int32& dim2) const;
	// Names compare as GDL does, without regard to case; negative when there is none.
	Int32       GetParameterIndex (const char* name) const;

	// Single values; 0, false or empty for a position outside the set or of another kind.
	double        GetReal (Int32 index) const;
	Int32         GetInteger (Int32 index) const;
	bool          GetBool (Int32 index) const;
	GS::UniString GetString (Int32 index) const;
	// Array items, row and column counted from 1.
	double        GetRealItem (Int32 index, Int32 row, Int32 column) const;
	Int32         GetIntegerItem (Int32 index, Int32 row, Int32 column) const;
	bool          GetBoolItem (Int32 index, Int32 row, Int32 column) const;
	GS::UniString GetStringItem (Int32 index, Int32 row, Int32 column) const;

	// 0 on success. Reals serve the length, angle, number, switch, colour and intensity
	// parameters; integers the integer and attribute index ones.
	Int16 SetReal (Int32 index, double value);
	Int16 SetInteger (Int32 index, Int32 value);
	Int16 SetBool (Int32 index, bool value);
	Int16 SetString (Int32 index, const GS::UniString& value);
	Int16 SetRealItem (Int32 index, Int32 row, Int32 column, double value);
	Int16 SetIntegerItem (Int32 index, Int32 row, Int32 column, Int32 value);
	Int16 SetBoolItem (Int32 index, Int32 row, Int32 column, bool value);
	Int16 SetStringItem (Int32 index, Int32 row, Int32 column, const GS::UniString& value);

	// The stand-in's own list behind the set.
	Data&       GetData () { return *data; }
	const Data& GetData () const { return *data; }

private:
	std::unique_ptr<Data> data;
};

}
