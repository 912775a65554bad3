// The English names of the small enumerations: writes, reads and their fallbacks.
#include "Converters/EnumerationNames.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

namespace {

// One enumeration's name pair, seen through plain integers so that one loop serves all tables.
struct NameTable {
	// Shown through SCOPED_TRACE, so a failure inside the shared loops tells which enumeration it
	// belongs to.
	const char*                                       label;
	std::function<GS::UniString (Int32)>              toString;
	std::function<Int32 (const GS::UniString&, Int32)> fromString;
	// The position in the list is the enumeration value, so the names must stand in value order,
	// starting at 0 and without gaps.
	std::vector<const char*>                          namesByValue;
	// What the writer gives for a value that has no name in the list.
	const char*                                       otherValuesName;
};

// The enumeration type is deduced from the two function pointers. The lambdas hold copies of those
// pointers and cast between the type and Int32 on the way in and out, so tables of different
// enumerations fit in one vector.
template <typename Enum>
NameTable MakeTable (const char* label, GS::UniString (*toString) (Enum), Enum (*fromString) (const GS::UniString&, Enum),
					 std::vector<const char*> namesByValue, const char* otherValuesName)
{
	return {
		label,
		[toString] (Int32 value) { return toString (static_cast<Enum> (value)); },
		[fromString] (const GS::UniString& name, Int32 defaultValue) { return static_cast<Int32> (fromString (name, static_cast<Enum> (defaultValue))); },
		std::move (namesByValue),
		otherValuesName
	};
}

// Readers that answer whether the name was known and leave the output untouched otherwise: the
// untouched output plays the default.
template <typename Enum>
NameTable MakeCheckedTable (const char* label, GS::UniString (*toString) (Enum), bool (*fromString) (const GS::UniString&, Enum&),
							std::vector<const char*> namesByValue, const char* otherValuesName)
{
	// Gives the same shape as MakeTable, so the tests need not know which kind of reader stands
	// behind a table.
	return {
		label,
		[toString] (Int32 value) { return toString (static_cast<Enum> (value)); },
		[fromString] (const GS::UniString& name, Int32 defaultValue) {
			// The output starts as the default. When the reader rejects the name and leaves it
			// alone, the default comes back, just as from a reader that takes a default argument.
			Enum value = static_cast<Enum> (defaultValue);
			const bool known = fromString (name, value);
			// A known name may change the value freely; the check bites when the reader answers
			// false.
			EXPECT_TRUE (known || value == static_cast<Enum> (defaultValue)) << "an unknown name leaves the output as it was";
			return static_cast<Int32> (value);
		},
		std::move (namesByValue),
		otherValuesName
	};
}

const std::vector<NameTable>& Tables ()
{
	// Built on the first call and shared by the tests after that, which is why a const reference
	// is handed out.
	static const std::vector<NameTable> tables = {
		MakeTable ("AnchorId", AnchorIdToString, AnchorIdFromString,
				   { "TopLeft", "TopCenter", "TopRight", "MiddleLeft", "Center", "MiddleRight", "BottomLeft", "BottomCenter", "BottomRight" }, "Center"),
		MakeTable ("WallReferenceLineLocation", WallReferenceLineLocationToString, WallReferenceLineLocationFromString,
				   { "Outside", "Center", "Inside", "CoreOutside", "CoreCenter", "CoreInside" }, "Outside"),
		MakeTable ("ZoneRel", ZoneRelToString, ZoneRelFromString,
				   { "Boundary", "ReduceArea", "None", "SubtractFromZone" }, "Boundary"),
		MakeTable ("SlabReferencePlaneLocation", SlabReferencePlaneLocationToString, SlabReferencePlaneLocationFromString,
				   { "Top", "CoreTop", "CoreBottom", "Bottom" }, "Top"),
		MakeTable ("CoverFillTransformationType", CoverFillTransformationTypeToString, CoverFillTransformationTypeFromString,
				   { "Global", "Rotated", "Distorted" }, "Global"),
		MakeTable ("HatchOrientationType", HatchOrientationTypeToString, HatchOrientationTypeFromString,
				   { "Global", "Rotated", "Distorted", "Centered" }, "Global"),
		MakeTable ("DrawingNameType", DrawingNameTypeToString, DrawingNameTypeFromString,
				   { "ViewOrSourceFileName", "ViewIdAndName", "CustomName" }, "ViewOrSourceFileName"),
		MakeCheckedTable ("ElemDisplayOption", ElemDisplayOptionToString, ElemDisplayOptionFromString,
						  { "Standard", "StandardWithAbstract", "CutOnly", "OutLinesOnly", "AbstractAll", "CutAll" }, "Standard"),
		MakeCheckedTable ("ViewDepthLimitation", ViewDepthLimitationToString, ViewDepthLimitationFromString,
						  { "ToFloorPlanRange", "ToAbsoluteLimit", "EntireElement" }, "ToFloorPlanRange"),
	};
	return tables;
}

std::string Lower (std::string text)
{
	// The cast to unsigned char is needed because std::tolower is undefined for negative values
	// other than EOF, which a plain char can hold.
	for (char& c : text)
		c = static_cast<char> (std::tolower (static_cast<unsigned char> (c)));
	return text;
}

std::string Upper (std::string text)
{
	for (char& c : text)
		c = static_cast<char> (std::toupper (static_cast<unsigned char> (c)));
	return text;
}

// Lies past the end of every table, the longest having nine names, so a result of 77 can come from
// the default alone and not from a name.
constexpr Int32 UnusedDefault = 77;

}

TEST (EnumerationNames, EveryValueWritesItsNameAndReadsBack)
{
	for (const NameTable& table : Tables ()) {
		SCOPED_TRACE (table.label);
		for (Int32 value = 0; value < static_cast<Int32> (table.namesByValue.size ()); ++value) {
			const GS::UniString name = table.namesByValue[value];
			EXPECT_EQ (table.toString (value), name);
			// The default is a value that has no name. With 0 as the default, a reader that failed
			// on the first name would still seem to answer correctly.
			EXPECT_EQ (table.fromString (name, UnusedDefault), value) << name;
		}
	}
}

TEST (EnumerationNames, ValuesOutsideATableWriteItsFallbackName)
{
	for (const NameTable& table : Tables ()) {
		SCOPED_TRACE (table.label);
		// The size of the table is the first value without a name: with the nine anchor names the
		// loop tries 9, 10, -1 and 1000000.
		const Int32 firstOutside = static_cast<Int32> (table.namesByValue.size ());
		for (Int32 value : { firstOutside, firstOutside + 1, -1, 1000000 })
			EXPECT_EQ (table.toString (value), GS::UniString (table.otherValuesName)) << value;
	}
}

TEST (EnumerationNames, ReadsMatchTheWholeNameCaseSensitively)
{
	for (const NameTable& table : Tables ()) {
		SCOPED_TRACE (table.label);
		for (const char* name : table.namesByValue) {
			const std::string exact = name;
			// For "Top" this tries "top", "TOP", "Top ", " Top", "To" and "TopTop". They catch a
			// reader that folds case, trims blanks or accepts a prefix.
			for (const std::string& other : { Lower (exact), Upper (exact), exact + " ", " " + exact, exact.substr (0, exact.size () - 1), exact + exact })
				EXPECT_EQ (table.fromString (GS::UniString (other), UnusedDefault), UnusedDefault) << other;
		}
		// An empty name is unknown too and gives the default.
		EXPECT_EQ (table.fromString (GS::UniString (), UnusedDefault), UnusedDefault);
	}
}

TEST (EnumerationNames, AnUnknownNameAnswersTheCallersDefault)
{
	// The same unknown name is read with two defaults, which tells a passed-through default from a
	// fixed fallback value.
	EXPECT_EQ (AnchorIdFromString ("center", APIAnc_MM), APIAnc_MM);
	EXPECT_EQ (AnchorIdFromString ("center", APIAnc_RB), APIAnc_RB);
	EXPECT_EQ (WallReferenceLineLocationFromString ("Centre", APIWallRefLine_CoreInside), APIWallRefLine_CoreInside);
	EXPECT_EQ (HatchOrientationTypeFromString ("Radial", API_HatchCentered), API_HatchCentered);
	// A name of another table is no name of this one.
	EXPECT_EQ (ZoneRelFromString ("Top", APIZRel_ReduceArea), APIZRel_ReduceArea);
	// "TopLeft" begins with "Top", which is a name of this table, so a prefix match would answer
	// the top plane instead of the given default.
	EXPECT_EQ (SlabReferencePlaneLocationFromString ("TopLeft", APISlabRefPlane_Bottom), APISlabRefPlane_Bottom);
}
