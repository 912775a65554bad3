/*
 * Turns property enumeration values into names and back, with one fixed table per enumeration.
 * Each public function picks its table and passes it a number or a text. A name's position in the
 * list is its numeric value, so a list's order has to match its enumeration.
 */
#include "Converters/PropertyNames.hpp"

#include "GSRoot/HashTable.hpp"

#include <initializer_list>
#include <vector>

namespace {

// One table both ways; the values of each enumeration run from 0 without gaps.
class PropertyNameTable {
public:
	// Numbers the names as they are listed: in the definition types, "StaticBuiltIn" gets 0 and
	// "Custom" gets 2. A name inserted in the middle would shift the value of those after it.
	PropertyNameTable (std::initializer_list<const char16_t*> names)
	{
		Int32 value = 0;
		for (const char16_t* name : names) {
			byValue.emplace_back (name);
			byName.Add (byValue.back (), value++);
		}
	}

	// The result is a reference, so a value outside the table needs an empty text that outlives
	// the call, hence the static. Value 3 in a table of three names gets that text.
	const GS::UniString& Name (Int32 value) const
	{
		static const GS::UniString none;
		return value >= 0 && static_cast<size_t> (value) < byValue.size () ? byValue[static_cast<size_t> (value)] : none;
	}

	// Null for an unknown name; otherwise a pointer into the table, which is not changed once it
	// is built.
	const Int32* Value (const GS::UniString& name) const { return byName.GetPtr (name); }

private:
	std::vector<GS::UniString>       byValue;
	GS::HashTable<GS::UniString, Int32> byName;
};

// Built on first use and kept for the life of the add-on.
const PropertyNameTable& DefinitionTypes ()
{
	static const PropertyNameTable table { u"StaticBuiltIn", u"DynamicBuiltIn", u"Custom" };
	return table;
}

const PropertyNameTable& CollectionTypes ()
{
	static const PropertyNameTable table { u"Undefined", u"Single", u"List", u"SingleChoiceEnumeration", u"MultipleChoiceEnumeration" };
	return table;
}

const PropertyNameTable& ValueTypes ()
{
	static const PropertyNameTable table { u"Undefined", u"Integer", u"Real", u"String", u"Boolean", u"Guid" };
	return table;
}

const PropertyNameTable& MeasureTypes ()
{
	static const PropertyNameTable table { u"Undefined", u"Default", u"Length", u"Area", u"Volume", u"Angle" };
	return table;
}

// The null test tells an unknown name from value 0, which is a real entry such as "Undefined".
template <typename Enum>
GS::Optional<Enum> ValueOfName (const PropertyNameTable& table, const GS::UniString& name)
{
	if (const Int32* value = table.Value (name))
		return static_cast<Enum> (*value);
	return GS::NoValue;
}

}

const GS::UniString& PropertyDefinitionTypeToString (API_PropertyDefinitionType value) { return DefinitionTypes ().Name (value); }
GS::Optional<API_PropertyDefinitionType> PropertyDefinitionTypeFromString (const GS::UniString& name)
{
	return ValueOfName<API_PropertyDefinitionType> (DefinitionTypes (), name);
}

const GS::UniString& PropertyCollectionTypeToString (API_PropertyCollectionType value) { return CollectionTypes ().Name (value); }
GS::Optional<API_PropertyCollectionType> PropertyCollectionTypeFromString (const GS::UniString& name)
{
	return ValueOfName<API_PropertyCollectionType> (CollectionTypes (), name);
}

const GS::UniString& PropertyValueTypeToString (API_VariantType value) { return ValueTypes ().Name (value); }
GS::Optional<API_VariantType> PropertyValueTypeFromString (const GS::UniString& name)
{
	return ValueOfName<API_VariantType> (ValueTypes (), name);
}

const GS::UniString& PropertyMeasureTypeToString (API_PropertyMeasureType value) { return MeasureTypes ().Name (value); }
GS::Optional<API_PropertyMeasureType> PropertyMeasureTypeFromString (const GS::UniString& name)
{
	return ValueOfName<API_PropertyMeasureType> (MeasureTypes (), name);
}
