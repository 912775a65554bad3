// The English names of the property enumerations, both ways, and what falls outside them.
#include "Converters/PropertyNames.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Hides the enumeration behind Int32, so that one loop can test tables of different enum types.
// The position of a name in namesByValue is the enum value it stands for, so the order of the
// names matters.
struct PropertyNameTable {
	const char*                                                  label;
	std::function<GS::UniString (Int32)>                         toString;
	std::function<GS::Optional<Int32> (const GS::UniString&)>    fromString;
	std::vector<const char*>                                     namesByValue;
};

// Enum is deduced from the two function pointers, so passing a writer and a reader of different
// enumerations does not compile.
template <typename Enum>
PropertyNameTable MakeTable (const char* label, const GS::UniString& (*toString) (Enum), GS::Optional<Enum> (*fromString) (const GS::UniString&),
							 std::vector<const char*> namesByValue)
{
	return {
		label,
		[toString] (Int32 value) { return toString (static_cast<Enum> (value)); },
		[fromString] (const GS::UniString& name) -> GS::Optional<Int32> {
			// GS::Optional<Enum> and GS::Optional<Int32> are different types, so a missing value
			// is handed on as NoValue and a present one is cast.
			const GS::Optional<Enum> value = fromString (name);
			if (!value.HasValue ())
				return GS::NoValue;
			return static_cast<Int32> (value.Get ());
		},
		std::move (namesByValue)
	};
}

// Built on the first call and kept for the process, so the reference stays valid for both tests. A
// new name in an enumeration needs its entry here at the matching position.
const std::vector<PropertyNameTable>& Tables ()
{
	static const std::vector<PropertyNameTable> tables = {
		MakeTable ("definition type", PropertyDefinitionTypeToString, PropertyDefinitionTypeFromString,
				   { "StaticBuiltIn", "DynamicBuiltIn", "Custom" }),
		MakeTable ("collection type", PropertyCollectionTypeToString, PropertyCollectionTypeFromString,
				   { "Undefined", "Single", "List", "SingleChoiceEnumeration", "MultipleChoiceEnumeration" }),
		MakeTable ("value type", PropertyValueTypeToString, PropertyValueTypeFromString,
				   { "Undefined", "Integer", "Real", "String", "Boolean", "Guid" }),
		MakeTable ("measure type", PropertyMeasureTypeToString, PropertyMeasureTypeFromString,
				   { "Undefined", "Default", "Length", "Area", "Volume", "Angle" }),
	};
	return tables;
}

TEST (PropertyNames, EveryValueWritesItsNameAndReadsBack)
{
	for (const PropertyNameTable& table : Tables ()) {
		for (size_t value = 0; value < table.namesByValue.size (); ++value) {
			const GS::UniString name = table.namesByValue[value];
			// Value and name are checked in both directions, so two swapped names fail even though
			// they would still survive a round trip.
			EXPECT_EQ (table.toString (static_cast<Int32> (value)), name) << table.label << " " << value;
			const GS::Optional<Int32> read = table.fromString (name);
			// Fatal, since the next line takes the value out of the optional.
			ASSERT_TRUE (read.HasValue ()) << table.label << " " << name.ToCStr ().Get ();
			EXPECT_EQ (read.Get (), static_cast<Int32> (value)) << table.label;
		}
	}
}

TEST (PropertyNames, ValuesOutsideATableWriteEmptyAndOtherNamesReadNothing)
{
	for (const PropertyNameTable& table : Tables ()) {
		// The size of the table is the first value without a name: 3 for the definition types,
		// whose names cover 0 to 2. Adding an enum value without extending the table makes this
		// check fail.
		const Int32 pastTheEnd = static_cast<Int32> (table.namesByValue.size ());
		for (const Int32 value : { -1, pastTheEnd, 1000 })
			EXPECT_EQ (table.toString (value), GS::UniString ()) << table.label << " " << value;
		// Case-sensitive: a name in another case, a neighbour table's name and the empty text are unknown.
		const GS::UniString lowered = GS::UniString (table.namesByValue.back ()).ToLowerCase ();
		// "Undefined" would not do as an unknown name, because three of the four tables contain
		// it.
		for (const GS::UniString& name : { lowered, GS::UniString ("Unknown"), GS::UniString () })
			EXPECT_FALSE (table.fromString (name).HasValue ()) << table.label << " '" << name.ToCStr ().Get () << "'";
	}
}

}
