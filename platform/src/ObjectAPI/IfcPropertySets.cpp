// The IFC properties of an element: what the preview translator would export follows from the
// element (its ID, categories and quantities), the local ones are what a person stored on it.
#include "ObjectAPI/IfcPropertySets.hpp"
#include "ObjectAPI/IfcIdentity.hpp"

#include "Core/ElementCategories.hpp"

#include <unordered_map>

namespace acstub::model {

namespace {

using IFCAPI::Value;

// "IfcWall" gives "Wall": the stem of the entity's property and quantity set names.
std::string EntityStem (const IfcKind& kind)
{
	return std::string (kind.entity).substr (3);
}

// True for the category's first value ("Load-Bearing Element", "Exterior"), false for its second,
// no datum for "Undefined" or a type that does not carry the category.
Value CategoryBoolean (const ProjectState& project, const ElementData& element, API_ElemCategoryID id)
{
	for (const CategoryData& category : project.categories) {
		if (category.category.categoryID != id)
			continue;
		const API_Guid value = ElementCategoryValue (project, element, category);
		if (category.values.size () >= 1 && !IsNullGuid (value) && category.values[0].guid == value)
			return Value ("IfcBoolean", true);
		if (category.values.size () >= 2 && !IsNullGuid (value) && category.values[1].guid == value)
			return Value ("IfcBoolean", false);
	}
	return Value ("IfcBoolean", std::nullopt);
}

IFCAPI::Property Single (const GS::UniString& set, const char* name, Value value)
{
	return IFCAPI::Property (set, name, IFCAPI::PropertySingleValue (std::move (value)));
}

GS::UniString QuantitySetName (const IfcKind& kind)
{
	return GS::UniString (("Qto_" + EntityStem (kind) + "BaseQuantities").c_str ());
}

}

GS::Array<IFCAPI::Property> IfcPreviewPropertiesOf (const ProjectState& project, const ElementData& element)
{
	GS::Array<IFCAPI::Property> preview;
	const API_ElemTypeID type = element.element.header.type.typeID;
	const IfcKind* kind = IfcKindOf (type);
	if (kind == nullptr)
		return preview;
	const GS::UniString common (("Pset_" + EntityStem (*kind) + "Common").c_str ());
	const std::optional<GS::UniString>& id = element.memo.elemInfoString;
	preview.Push (Single (common, "Reference", Value ("IfcIdentifier", id.has_value () ? std::optional<Value::AnyValue> (*id) : std::nullopt)));
	if (CarriesCategory (type, API_ElemCategory_StructuralFunction))
		preview.Push (Single (common, "LoadBearing", CategoryBoolean (project, element, API_ElemCategory_StructuralFunction)));
	if (CarriesCategory (type, API_ElemCategory_Position))
		preview.Push (Single (common, "IsExternal", CategoryBoolean (project, element, API_ElemCategory_Position)));
	AddIfcBaseQuantities (project, element, QuantitySetName (*kind), preview);
	return preview;
}

GS::Array<IFCAPI::Property> IfcLocalPropertiesOf (const ProjectState& project, const ElementData& element)
{
	GS::Array<IFCAPI::Property> local;
	if (const ElementIfcData* data = ElementIfcDataOf (project, element.element.header.guid))
		for (const IFCAPI::Property& property : data->properties)
			local.Push (property);
	return local;
}

IfcElementProperties IfcPropertiesOf (const ProjectState& project, const ElementData& element)
{
	return { IfcPreviewPropertiesOf (project, element), IfcLocalPropertiesOf (project, element) };
}

std::vector<IfcPropertySet> IfcPropertySetsOf (const IfcElementProperties& properties)
{
	std::vector<IfcPropertySet> sets;
	std::unordered_map<std::string, size_t> setAt;
	const auto add = [&] (const IFCAPI::Property& property, bool quantity) {
		const std::string key = property.GetPropertySetName ().ToUTF8 ();
		auto found = setAt.find (key);
		if (found == setAt.end ()) {
			found = setAt.emplace (key, sets.size ()).first;
			sets.push_back ({ property.GetPropertySetName (), quantity, {} });
		}
		IfcPropertySet& set = sets[found->second];
		for (IFCAPI::Property& held : set.properties)
			if (held.GetName () == property.GetName ()) {
				held = property;
				return;
			}
		set.properties.push_back (property);
	};
	for (const IFCAPI::Property& property : properties.preview)
		add (property, property.GetPropertySetName ().ToUTF8 ().starts_with ("Qto_"));
	// A local property of a quantity set is a value a person typed, not a measure: such a set goes
	// out as a property set.
	for (const IFCAPI::Property& property : properties.local) {
		add (property, false);
		sets[setAt.at (property.GetPropertySetName ().ToUTF8 ())].quantities = false;
	}
	return sets;
}

}
