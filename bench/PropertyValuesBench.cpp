// GetPropertyValuesOfElements of five properties (four custom ones, available through the
// elements' classification, and the built-in Element ID) on generated projects of walls and
// slabs in turn, in-process through the JSON interface, against writing the same answer with the
// JSON library alone; prints the ratio (goal: at most 3) and how the cost per element grows from
// 1,000 to 10,000 elements (goal: linear).
#include "BenchRuns.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/JsonInterface.hpp"
#include "StandIn/Project.hpp"

#include "ACAPI/APIProperties.hpp"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Builds a classified project with its own property definitions, asks for all values of all
// elements in one request and times that against copying and dumping the parsed answer.
// MakePropertyProject returns the element and property GUIDs, GuidItems turns them into request
// parameters, and main checks that every value was really read before it times anything. The
// add-on has to be started before the first request, and the smaller project has to come first
// because the growth figure is relative to it.
const char* const ElementIdProperty = "9D1E3B27-4C52-4F0A-8E61-2A7B5C9D0E11";

API_PropertyValue SingleValue (API_Variant variant)
{
	API_PropertyValue value;
	value.variantStatus = API_VariantStatusNormal;
	value.singleVariant.variant = std::move (variant);
	return value;
}

// The default's variant type can differ from the value type: the choice property has string
// values, but its default is the GUID of an option.
API_PropertyDefinition CustomDefinition (const API_Guid& group, const API_Guid& item, const char* name, API_PropertyCollectionType collection,
										 API_VariantType type, API_PropertyMeasureType measure, API_Variant defaultValue)
{
	API_PropertyDefinition definition;
	definition.groupGuid = group;
	definition.definitionType = API_PropertyCustomDefinitionType;
	definition.name = name;
	definition.collectionType = collection;
	definition.valueType = type;
	definition.measureType = measure;
	definition.defaultValue.basicValue = SingleValue (std::move (defaultValue));
	// Ties the property to one classification item, so the elements must be classified with this
	// same item to have it.
	definition.availability.Push (item);
	return definition;
}

// Sets only the type; the caller fills the field that belongs to it, such as doubleValue for a
// real.
API_Variant Variant (API_VariantType type)
{
	API_Variant variant;
	variant.type = type;
	return variant;
}

// The order of the properties matters: MakePropertyProject reaches the finish as properties[3], so
// a new one belongs after it.
struct PropertyProject {
	std::vector<API_Guid> elements;
	std::vector<API_Guid> properties;
};

// Walls and slabs in turn, every one classified; every third has its own fire rating and finish.
PropertyProject MakePropertyProject (size_t elementCount)
{
	acstub::ClearProject ();
	acstub::SetStory (0, 0.0, "Ground Floor");
	acstub::ClassificationSystemSpec system;
	system.name = "Bench Classification";
	const API_Guid systemGuid = acstub::AddClassificationSystem (system);
	const API_Guid item = acstub::AddClassificationItem (systemGuid, API_Guid {}, "1", "Element");
	const API_Guid group = acstub::AddPropertyGroup ("Bench Data");

	API_Variant text = Variant (API_PropertyStringValueType);
	API_Variant flag = Variant (API_PropertyBooleanValueType);
	API_Variant length = Variant (API_PropertyRealValueType);
	length.doubleValue = 0.1;
	API_PropertyDefinition finish = CustomDefinition (group, item, "Finish Class", API_PropertySingleChoiceEnumerationCollectionType,
													  API_PropertyStringValueType, API_PropertyDefaultMeasureType, Variant (API_PropertyGuidValueType));
	// Each option gets a new GUID as its key and the letter as its display text. Values refer to
	// an option by the key, not by the letter.
	for (const char* option : { "A", "B", "C" }) {
		API_SingleEnumerationVariant choice;
		choice.keyVariant = Variant (API_PropertyGuidValueType);
		choice.keyVariant.guidValue = GSGuid2APIGuid (GS::Guid::Generate ());
		choice.displayVariant = Variant (API_PropertyStringValueType);
		choice.displayVariant.uniStringValue = option;
		finish.possibleEnumValues.Push (choice);
	}
	// Possible only after the loop, which makes the keys, and needed before the definition is
	// added. The default is B, while elements with a value of their own get A, so the two can be
	// told apart.
	finish.defaultValue.basicValue.singleVariant.variant.guidValue = finish.possibleEnumValues[1].keyVariant.guidValue;
	const API_Guid chosenFinish = finish.possibleEnumValues[0].keyVariant.guidValue;

	PropertyProject project;
	const API_Guid fireRating = acstub::AddPropertyDefinition (CustomDefinition (group, item, "Fire Rating", API_PropertySingleCollectionType,
																				 API_PropertyStringValueType, API_PropertyDefaultMeasureType, text));
	project.properties = { fireRating,
						   acstub::AddPropertyDefinition (CustomDefinition (group, item, "Load Bearing", API_PropertySingleCollectionType,
																			API_PropertyBooleanValueType, API_PropertyDefaultMeasureType, flag)),
						   acstub::AddPropertyDefinition (CustomDefinition (group, item, "Insulation Thickness", API_PropertySingleCollectionType,
																			API_PropertyRealValueType, API_PropertyLengthMeasureType, length)),
						   acstub::AddPropertyDefinition (finish),
						   APIGuidFromString (ElementIdProperty) };
	API_Variant ownRating = Variant (API_PropertyStringValueType);
	ownRating.uniStringValue = "EI 60";
	API_Variant ownFinish = Variant (API_PropertyGuidValueType);
	ownFinish.guidValue = chosenFinish;

	project.elements.reserve (elementCount);
	// Elements stand 2 apart in rows of 1000: number 1234 is even, so it is a wall, from (468, 2)
	// to (468.9, 2).
	for (size_t i = 0; i < elementCount; ++i) {
		const double x = double (i % 1000) * 2.0;
		const double y = double (i / 1000) * 2.0;
		const API_Guid element = i % 2 == 0 ? acstub::AddWall ({ x, y }, { x + 0.9, y }, 0.3, 3.0)
											: acstub::AddSlab ({ { { x, y }, { x + 1, y }, { x + 1, y + 1 }, { x, y + 1 } } }, 0.2, 0.0);
		// Comes before the values are set, because the custom properties are available to an
		// element through this item.
		acstub::ClassifyElement (element, item);
		// Steps of three fall on walls (0, 6) and slabs (3, 9) alike. Of 1000 elements 334 get
		// their own rating and finish; the others are left with the defaults.
		if (i % 3 == 0) {
			acstub::SetElementPropertyValue (element, fireRating, SingleValue (ownRating));
			acstub::SetElementPropertyValue (element, project.properties[3], SingleValue (ownFinish));
		}
		project.elements.push_back (element);
	}
	return project;
}

// Gives one object per GUID, nested under the given field name, so that the same code serves the
// element and the property list. An empty list gives an empty array, not null.
nlohmann::json GuidItems (const char* field, const std::vector<API_Guid>& guids)
{
	nlohmann::json items = nlohmann::json::array ();
	for (const API_Guid& guid : guids)
		items.push_back ({ { field, { { "guid", APIGuidToString (guid).ToUTF8 () } } } });
	return items;
}

}

int main ()
{
	acstub::ResetStandIn ();
	acstub::SetCallRecording (false);
	acstub::SetDataFolder ((std::filesystem::temp_directory_path () / "orvak-property-values-bench-data").string ());
	// Has to be set before the module is loaded and started, so that the add-on finds it from the
	// beginning.
	setenv ("ORVAK_GITHUB_API_URL", "http://127.0.0.1:9", 1);
	acstub::AddOnEntryPoints module = acstub::LoadAddOnModule (ORVAK_ADDON_MODULE);
	acstub::StartAddOn (module);

	std::printf ("GetPropertyValuesOfElements of 5 properties vs writing the same answer with the JSON library alone\n");
	double perElementFirst = 0;
	for (size_t count : { size_t (1000), size_t (10000) }) {
		const PropertyProject project = MakePropertyProject (count);
		const nlohmann::json parameters = { { "elements", GuidItems ("elementId", project.elements) },
											{ "properties", GuidItems ("propertyId", project.properties) } };
		const nlohmann::ordered_json answer =
			nlohmann::ordered_json::parse (ExecuteRequest ("GetPropertyValuesOfElements", parameters))["result"]["addOnCommandResponse"];
		// Entries without a propertyValue are not counted. Five properties must give 5,000 values
		// for 1,000 elements; with fewer, the command would have done less work than the figure
		// claims, so the run ends with code 1.
		size_t values = 0;
		for (const auto& item : answer["propertyValuesForElements"])
			for (const auto& entry : item["propertyValues"])
				values += entry.contains ("propertyValue") ? 1 : 0;
		if (values != count * project.properties.size ()) {
			std::printf ("  %zu of %zu values read: the project is not what the benchmark measures\n", values, count * project.properties.size ());
			return 1;
		}
		// The copy stands for building the answer and the dump for writing it. The ordered type
		// keeps the command's key order.
		const double baseline = MedianSeconds (5, [&] {
			const nlohmann::ordered_json built = answer;
			if (built.dump ().empty ())
				std::abort ();
		});
		const double command = MedianSeconds (5, [&] { ExecuteRequest ("GetPropertyValuesOfElements", parameters); });
		const double ratio = command / baseline;
		std::printf ("  %zu elements, %zu values: baseline %.3f ms, command %.3f ms, ratio %.2f (goal <= 3.0)%s\n", count, values,
					 baseline * 1e3, command * 1e3, ratio, ratio <= 3.0 ? "" : "  OVER");
		// Zero marks the first size, as a measured time is above it. With 20 ms for 1,000 elements
		// and 220 ms for 10,000, the cost goes from 20 to 22 us each and prints as 1.10.
		if (perElementFirst == 0)
			perElementFirst = command / double (count);
		else
			std::printf ("  cost per element, 10k over 1k: %.2f (1.0 is linear)\n", (command / double (count)) / perElementFirst);
	}

	// Stopping comes first, as it needs the module's code to be still loaded.
	acstub::StopAddOn ();
	acstub::UnloadAddOnModule (module);
	return 0;
}
