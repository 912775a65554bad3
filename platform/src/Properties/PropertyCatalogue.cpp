// The property catalogue: the fixed table of built-in groups and definitions, the project's own
// groups and definitions with their project-file form, availability, and the catalogue calls.
#include "Properties/PropertyDefinitions.hpp"

#include "ACAPI/APIErrors.hpp"
#include "Core/DomainHooks.hpp"
#include "Core/ElementCategories.hpp"
#include "Elements/ElementTypes.hpp"
#include "StandIn/Calls.hpp"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace acstub::model {

namespace BuiltInProperty {
// These guids are the fixed identities of the built-in definitions: BuiltIns uses them to fill its
// table, and the loader refuses them for a project's own entries. BuiltIns must not run for the
// first time before they are initialised.
const API_Guid ElementId = APIGuidFromString ("9D1E3B27-4C52-4F0A-8E61-2A7B5C9D0E11");
const API_Guid RenovationStatus = APIGuidFromString ("9D1E3B27-4C52-4F0A-8E61-2A7B5C9D0E12");
const API_Guid Area = APIGuidFromString ("9D1E3B27-4C52-4F0A-8E61-2A7B5C9D0E13");
const API_Guid Length = APIGuidFromString ("9D1E3B27-4C52-4F0A-8E61-2A7B5C9D0E14");
const API_Guid Thickness = APIGuidFromString ("9D1E3B27-4C52-4F0A-8E61-2A7B5C9D0E15");
const API_Guid Density = APIGuidFromString ("9D1E3B27-4C52-4F0A-8E61-2A7B5C9D0E16");
const API_Guid ConnectionPriority = APIGuidFromString ("9D1E3B27-4C52-4F0A-8E61-2A7B5C9D0E17");
}

namespace {

// Which owners a built-in definition applies to.
enum class BuiltInRule {
	EveryElement,
	RenovationCarriers,	// the element types that carry the project's Renovation Status category
	ElementTypes,
	// The one rule that is met by an attribute instead of an element.
	BuildingMaterials
};

struct BuiltInGroupRow {
	const char*           guid;
	API_PropertyGroupType type;
	const char*           name;
	const char*           description;
};

// BuiltIn refers to these rows by position, so a new group belongs at the end; one inserted
// earlier would shift the definitions of later groups into the wrong group.
constexpr BuiltInGroupRow BuiltInGroupRows[] = {
	{ "3C7F1A52-6E0B-4D1A-9A47-0B6E2C1D8F10", API_PropertyStaticBuiltInGroupType, "General", "The general properties of elements." },
	{ "3C7F1A52-6E0B-4D1A-9A47-0B6E2C1D8F11", API_PropertyDynamicBuiltInGroupType, "Dimensions", "The dimensions of elements, worked out from their geometry." },
	{ "3C7F1A52-6E0B-4D1A-9A47-0B6E2C1D8F12", API_PropertyStaticBuiltInGroupType, "Building Material", "The physical properties of building materials." },
};

struct BuiltInDefinition {
	API_PropertyDefinition      definition;
	BuiltInRule                 rule;
	std::vector<API_ElemTypeID> types;
};

// The two maps hold positions in the vectors, not pointers, so the catalogue can be moved or
// returned without breaking them.
struct BuiltInCatalogue {
	std::vector<API_PropertyGroup>           groups;
	std::vector<BuiltInDefinition>           definitions;
	std::unordered_map<API_Guid, size_t>     groupIndex;
	std::unordered_map<API_Guid, size_t>     definitionIndex;
};

// Makes one row of the table. group is an index into BuiltInGroupRows and is not checked. Default
// value and availability are left as constructed, since the rule decides which owners the
// definition applies to.
BuiltInDefinition BuiltIn (const API_Guid& guid, size_t group, const char* name, const char* description, API_PropertyCollectionType collection,
						   API_VariantType valueType, API_PropertyMeasureType measure, bool editable, BuiltInRule rule,
						   std::vector<API_ElemTypeID> types = {})
{
	BuiltInDefinition row { {}, rule, std::move (types) };
	API_PropertyDefinition& definition = row.definition;
	definition.guid = guid;
	definition.groupGuid = APIGuidFromString (BuiltInGroupRows[group].guid);
	// The kind of definition follows from the group: Area, in group 1, becomes a dynamic built-in,
	// and Density, in group 2, a static one. Keeping it derived means that the two cannot
	// disagree.
	definition.definitionType = BuiltInGroupRows[group].type == API_PropertyDynamicBuiltInGroupType ? API_PropertyDynamicBuiltInDefinitionType
																									: API_PropertyStaticBuiltInDefinitionType;
	definition.name = name;
	definition.description = description;
	definition.collectionType = collection;
	definition.valueType = valueType;
	definition.measureType = measure;
	definition.canValueBeEditable = editable;
	return row;
}

const BuiltInCatalogue& BuiltIns ()
{
	// A function-local static is built on the first call, once even if several threads arrive
	// together. It is const and lives to the end of the program, so pointers into it can be kept
	// by callers.
	static const BuiltInCatalogue catalogue = [] {
		using namespace BuiltInProperty;
		BuiltInCatalogue built;
		for (const BuiltInGroupRow& row : BuiltInGroupRows)
			built.groups.push_back ({ row.type, APIGuidFromString (row.guid), row.name, row.description });
		const auto single = API_PropertySingleCollectionType;
		// The number after each guid is the position of the group's row. Rows that pass false for
		// editable are the ones in the Dimensions group, whose values are worked out from
		// geometry.
		built.definitions = {
			BuiltIn (ElementId, 0, "Element ID", "The element's ID.", single, API_PropertyStringValueType, API_PropertyDefaultMeasureType, true,
					 BuiltInRule::EveryElement),
			BuiltIn (RenovationStatus, 0, "Renovation Status", "The element's renovation status.", API_PropertySingleChoiceEnumerationCollectionType,
					 API_PropertyStringValueType, API_PropertyDefaultMeasureType, true, BuiltInRule::RenovationCarriers),
			BuiltIn (Area, 1, "Area", "The area of the element's polygon, its holes taken off.", single, API_PropertyRealValueType,
					 API_PropertyAreaMeasureType, false, BuiltInRule::ElementTypes,
					 { API_SlabID, API_RoofID, API_ShellID, API_MeshID, API_ZoneID, API_HatchID }),
			BuiltIn (Length, 1, "Length", "The length of the element's reference line.", single, API_PropertyRealValueType,
					 API_PropertyLengthMeasureType, false, BuiltInRule::ElementTypes, { API_WallID, API_BeamID }),
			BuiltIn (Thickness, 1, "Thickness", "The thickness of the element.", single, API_PropertyRealValueType, API_PropertyLengthMeasureType,
					 false, BuiltInRule::ElementTypes, { API_WallID, API_SlabID }),
			BuiltIn (Density, 2, "Density", "The building material's density in kg/m³.", single, API_PropertyRealValueType,
					 API_PropertyDefaultMeasureType, true, BuiltInRule::BuildingMaterials),
			BuiltIn (ConnectionPriority, 2, "Connection Priority", "The building material's connection priority.", single,
					 API_PropertyIntegerValueType, API_PropertyDefaultMeasureType, true, BuiltInRule::BuildingMaterials),
		};
		// The positions are recorded once both vectors are complete. emplace would keep the first
		// entry if a guid were repeated, so guids here have to be unique to be findable.
		for (size_t i = 0; i < built.groups.size (); ++i)
			built.groupIndex.emplace (built.groups[i].guid, i);
		for (size_t i = 0; i < built.definitions.size (); ++i)
			built.definitionIndex.emplace (built.definitions[i].definition.guid, i);
		return built;
	}();
	return catalogue;
}

// Returns null for a guid that is not built in. The definition found is the bare row: functions
// that give it to others pass it through Completed first, which adds what depends on the project.
const BuiltInDefinition* FindBuiltIn (const API_Guid& guid)
{
	const BuiltInCatalogue& catalogue = BuiltIns ();
	const auto found = catalogue.definitionIndex.find (guid);
	return found != catalogue.definitionIndex.end () ? &catalogue.definitions[found->second] : nullptr;
}

// Null when the project has no such category; Renovation Status is then available for no element
// and Completed leaves it without options. The pointer leads into the project and holds as long as
// its categories are not changed.
const CategoryData* RenovationCategory (const ProjectState& project)
{
	for (const CategoryData& category : project.categories)
		if (category.category.categoryID == API_ElemCategory_RenovationStatus)
			return &category;
	return nullptr;
}

// A built-in as the project has it: Renovation Status offers the values of the project's category.
API_PropertyDefinition Completed (const ProjectState& project, const BuiltInDefinition& builtIn)
{
	// Works on a copy, because the shared catalogue serves any project and must not collect one
	// project's options.
	API_PropertyDefinition definition = builtIn.definition;
	if (definition.guid == BuiltInProperty::RenovationStatus)
		if (const CategoryData* category = RenovationCategory (project))
			for (const API_ElemCategoryValue& value : category->values) {
				API_SingleEnumerationVariant option;
				option.keyVariant.type = API_PropertyGuidValueType;
				option.keyVariant.guidValue = value.guid;
				option.displayVariant.type = API_PropertyStringValueType;
				option.displayVariant.uniStringValue = GS::UniString (Units (value.name, API_UniLongNameLen));
				definition.possibleEnumValues.Push (option);
			}
	return definition;
}

// One shared item is enough. The guids must be equal: an item's parents or children in a
// classification are not considered here. No classifications or an empty availability list gives
// false.
bool HasAnItemOf (const std::vector<ClassificationChoice>* classifications, const GS::Array<API_Guid>& availability)
{
	if (classifications == nullptr || classifications->empty () || availability.IsEmpty ())
		return false;
	for (const ClassificationChoice& choice : *classifications)
		if (std::find (availability.begin (), availability.end (), choice.item) != availability.end ())
			return true;
	return false;
}

bool BuiltInApplies (const ProjectState& project, const BuiltInDefinition& builtIn, const PropertyOwner& owner)
{
	// Decided first, because the next test turns away all attributes. What reaches the switch is
	// an element with a valid type.
	if (builtIn.rule == BuiltInRule::BuildingMaterials)
		return owner.attribute && owner.attrType == API_BuildingMaterialID;
	if (owner.attribute || !IsValidElemType (owner.elemType))
		return false;
	switch (builtIn.rule) {
		case BuiltInRule::EveryElement:
			return true;
		case BuiltInRule::RenovationCarriers:
			// Both are needed: a project that has the category, since it supplies the options, and
			// an element type that carries it.
			return RenovationCategory (project) != nullptr && CarriesCategory (owner.elemType, API_ElemCategory_RenovationStatus);
		case BuiltInRule::ElementTypes:
			return std::find (builtIn.types.begin (), builtIn.types.end (), owner.elemType) != builtIn.types.end ();
		default:
			return false;
	}
}

// Splits definitions into custom and built-in. The fundamental and user-level filters are answered
// alike, with all built-ins, and a filter not named here lets everything through.
bool PassesFilter (const API_PropertyDefinition& definition, API_PropertyDefinitionFilter filter)
{
	const bool custom = definition.definitionType == API_PropertyCustomDefinitionType;
	switch (filter) {
		case API_PropertyDefinitionFilter_UserDefined:        return custom;
		case API_PropertyDefinitionFilter_FundamentalBuiltIn:
		case API_PropertyDefinitionFilter_UserLevelBuiltIn:   return !custom;
		default:                                              return true;
	}
}

// ---- the project file ----------------------------------------------------------------------

constexpr FileName<API_PropertyCollectionType> CollectionNames[] = {
	{ API_PropertyUndefinedCollectionType, "Undefined" },
	{ API_PropertySingleCollectionType, "Single" },
	{ API_PropertyListCollectionType, "List" },
	{ API_PropertySingleChoiceEnumerationCollectionType, "SingleChoiceEnumeration" },
	{ API_PropertyMultipleChoiceEnumerationCollectionType, "MultipleChoiceEnumeration" },
};
// The names are part of the project file's format and serve both writing and reading, so a changed
// name no longer matches the files that were saved with the old one.
constexpr FileName<API_VariantType> ValueTypeNames[] = {
	{ API_PropertyUndefinedValueType, "Undefined" }, { API_PropertyIntegerValueType, "Integer" }, { API_PropertyRealValueType, "Real" },
	{ API_PropertyStringValueType, "String" },       { API_PropertyBooleanValueType, "Boolean" }, { API_PropertyGuidValueType, "Guid" },
};
constexpr FileName<API_PropertyMeasureType> MeasureNames[] = {
	{ API_PropertyUndefinedMeasureType, "Undefined" }, { API_PropertyDefaultMeasureType, "Default" }, { API_PropertyLengthMeasureType, "Length" },
	{ API_PropertyAreaMeasureType, "Area" },           { API_PropertyVolumeMeasureType, "Volume" },   { API_PropertyAngleMeasureType, "Angle" },
};

Json DefaultToJson (const API_PropertyDefinition& definition)
{
	// Writes one of the two keys, value or expressions, which is what ReadDefault demands. A basic
	// value beside an expression is not saved.
	if (!definition.defaultValue.hasExpression)
		return { { "value", PropertyValueToJson (definition, definition.defaultValue.basicValue) } };
	Json expressions = Json::array ();
	for (const GS::UniString& expression : definition.defaultValue.propertyExpressions)
		expressions.push_back (expression.ToUTF8 ());
	return { { "expressions", std::move (expressions) } };
}

Json DefinitionToJson (const PropertyDefinitionData& data)
{
	const API_PropertyDefinition& definition = data.definition;
	Json availability = Json::array ();
	for (const API_Guid& item : definition.availability)
		availability.push_back (GuidText (item));
	Json options = Json::array ();
	for (const API_SingleEnumerationVariant& option : definition.possibleEnumValues) {
		Json json { { "guid", GuidText (option.keyVariant.guidValue) }, { "displayValue", option.displayVariant.uniStringValue.ToUTF8 () } };
		if (option.nonLocalizedValue.HasValue ())
			json["nonLocalizedValue"] = option.nonLocalizedValue.Get ().ToUTF8 ();
		options.push_back (std::move (json));
	}
	Json json { { "guid", GuidText (definition.guid) },
				{ "groupGuid", GuidText (definition.groupGuid) },
				{ "name", definition.name.ToUTF8 () },
				{ "description", definition.description.ToUTF8 () },
				{ "collectionType", FileNameOf (CollectionNames, definition.collectionType) },
				{ "valueType", FileNameOf (ValueTypeNames, definition.valueType) },
				{ "measureType", FileNameOf (MeasureNames, definition.measureType) },
				{ "editable", definition.canValueBeEditable },
				{ "defaultValue", DefaultToJson (definition) },
				{ "availability", std::move (availability) },
				{ "options", std::move (options) } };
	if (!data.elementTypes.empty ()) {
		Json types = Json::array ();
		for (API_ElemTypeID type : data.elementTypes)
			types.push_back (FindElemTypeInfo (type)->name);
		json["elementTypes"] = std::move (types);
	}
	return json;
}

void ReadOptions (const Json& json, API_PropertyDefinition& definition, const std::string& where)
{
	// The set covers one definition: the same option guid may occur in two definitions, but not
	// twice in one, where a stored value could not tell the options apart.
	std::unordered_set<API_Guid> seen;
	ForEachListed (json, "options", [&] (const Json& item, const std::string& at) {
		const std::string place = where + "." + at;
		API_SingleEnumerationVariant option;
		option.keyVariant.type = API_PropertyGuidValueType;
		option.keyVariant.guidValue = ReadGuid (Member (item, "guid", place), place + ".guid");
		if (IsNullGuid (option.keyVariant.guidValue) || !seen.insert (option.keyVariant.guidValue).second)
			throw std::runtime_error (place + ".guid: null or repeated in the definition");
		option.displayVariant.type = API_PropertyStringValueType;
		option.displayVariant.uniStringValue = GS::UniString (ReadText (Member (item, "displayValue", place), place + ".displayValue"));
		if (item.contains ("nonLocalizedValue"))
			option.nonLocalizedValue = GS::UniString (ReadText (item["nonLocalizedValue"], place + ".nonLocalizedValue"));
		definition.possibleEnumValues.Push (option);
	});
}

// Needs collectionType, valueType and the options already set, as PropertyValueFromJson reads the
// value against the definition. It fills either basicValue or the expressions, or throws with the
// place in the file.
void ReadDefault (const Json& json, API_PropertyDefinition& definition, const std::string& where)
{
	API_PropertyDefaultValue& result = definition.defaultValue;
	const auto given = json.find ("defaultValue");
	if (given == json.end ()) {
		// Without a default in the file, a single string property gets a normal string variant
		// whose text is left as constructed. Other definitions keep the whole basicValue as
		// constructed.
		if (definition.valueType == API_PropertyStringValueType && definition.collectionType == API_PropertySingleCollectionType) {
			result.basicValue.variantStatus = API_VariantStatusNormal;
			result.basicValue.singleVariant.variant.type = API_PropertyStringValueType;
		}
		return;
	}
	const std::string place = where + ".defaultValue";
	// The two contains results are equal if both keys are there or neither is, so this demands
	// exactly one. is_object is tested first because looking for keys makes sense in an object
	// alone.
	if (!given->is_object () || given->contains ("value") == given->contains ("expressions"))
		throw std::runtime_error (place + ": expected {\"value\": ...} or {\"expressions\": [...]}");
	if (given->contains ("value")) {
		result.basicValue = PropertyValueFromJson ((*given)["value"], definition, place + ".value");
		return;
	}
	// The texts are stored unparsed. A mistake in an expression shows up when it is evaluated for
	// an owner, not on loading.
	result.hasExpression = true;
	ForEachListed (*given, "expressions", [&] (const Json& text, const std::string& at) {
		result.propertyExpressions.Push (GS::UniString (ReadText (text, place + "." + at)));
	});
}

// Groups are read before definitions so that each definition's group can be looked up. The first
// bad entry throws, and entries read before it are already in the project at that point.
void LoadPropertyCatalogue (const Json& file, ProjectState& project, short&)
{
	// Groups and definitions share one space of guids, with each other and with the built-ins. As
	// each entry is added before the next is read, a guid repeated within the file is caught too.
	const auto taken = [&] (const API_Guid& guid) {
		return IsNullGuid (guid) || BuiltIns ().groupIndex.contains (guid) || FindBuiltIn (guid) != nullptr || project.propertyGroups.Contains (guid) ||
			   project.propertyDefinitions.Contains (guid);
	};
	ForEachListed (file, "propertyGroups", [&] (const Json& json, const std::string& where) {
		API_PropertyGroup group;
		group.groupType = API_PropertyCustomGroupType;
		group.guid = ReadGuid (Member (json, "guid", where), where + ".guid");
		if (taken (group.guid))
			throw std::runtime_error (where + ".guid: null or used by another property group or definition");
		group.name = GS::UniString (ReadText (Member (json, "name", where), where + ".name"));
		if (group.name.IsEmpty ())
			throw std::runtime_error (where + ".name: empty");
		if (json.contains ("description"))
			group.description = GS::UniString (ReadText (json["description"], where + ".description"));
		project.propertyGroups.push_back (std::move (group));
	});
	ForEachListed (file, "propertyDefinitions", [&] (const Json& json, const std::string& where) {
		PropertyDefinitionData data;
		API_PropertyDefinition& definition = data.definition;
		definition.definitionType = API_PropertyCustomDefinitionType;
		definition.guid = ReadGuid (Member (json, "guid", where), where + ".guid");
		if (taken (definition.guid))
			throw std::runtime_error (where + ".guid: null or used by another property group or definition");
		definition.groupGuid = ReadOptionalGuid (json, "groupGuid", where);
		// Looks at the project's own groups alone, so a custom definition cannot be put in a
		// built-in group.
		if (!project.propertyGroups.Contains (definition.groupGuid))
			throw std::runtime_error (where + ".groupGuid: no property group of the project's own has this guid");
		definition.name = GS::UniString (ReadText (Member (json, "name", where), where + ".name"));
		if (definition.name.IsEmpty ())
			throw std::runtime_error (where + ".name: empty");
		if (json.contains ("description"))
			definition.description = GS::UniString (ReadText (json["description"], where + ".description"));
		// A missing collection type means single; missing value and measure types below mean
		// string and default. An entry with just guid, groupGuid and name is therefore a single
		// string property.
		definition.collectionType = json.contains ("collectionType") ? FileIdOf (CollectionNames, json["collectionType"], where + ".collectionType")
																	 : API_PropertySingleCollectionType;
		definition.valueType = json.contains ("valueType") ? FileIdOf (ValueTypeNames, json["valueType"], where + ".valueType") : API_PropertyStringValueType;
		definition.measureType = json.contains ("measureType") ? FileIdOf (MeasureNames, json["measureType"], where + ".measureType")
															   : API_PropertyDefaultMeasureType;
		if (json.contains ("editable")) {
			if (!json["editable"].is_boolean ())
				throw std::runtime_error (where + ".editable: expected a boolean");
			definition.canValueBeEditable = json["editable"].get<bool> ();
		}
		// The options come first, since the default of a choice property may refer to one of them.
		ReadOptions (json, definition, where);
		ReadDefault (json, definition, where);
		ForEachListed (json, "availability", [&] (const Json& item, const std::string& at) {
			definition.availability.Push (ReadGuid (item, where + "." + at));
		});
		// A second way to be available, by element type and without any classification;
		// IsPropertyAvailable accepts either.
		ForEachListed (json, "elementTypes", [&] (const Json& type, const std::string& at) {
			const std::string name = ReadText (type, where + "." + at);
			const std::optional<API_ElemTypeID> id = ElemTypeFromName (name);
			if (!id.has_value ())
				throw std::runtime_error (where + "." + at + ": unknown element type \"" + name + "\"");
			data.elementTypes.push_back (*id);
		});
		project.propertyDefinitions.push_back (std::move (data));
	});
}

void SavePropertyCatalogue (const ProjectState& project, short, Json& file)
{
	// A key is written when there is something to list, so a project without its own properties
	// adds nothing to the file. Built-ins are not saved: they are the same in each project apart
	// from the options that Completed adds.
	if (!project.propertyGroups.empty ()) {
		Json list = Json::array ();
		for (const API_PropertyGroup& group : project.propertyGroups)
			list.push_back ({ { "guid", GuidText (group.guid) }, { "name", group.name.ToUTF8 () }, { "description", group.description.ToUTF8 () } });
		file["propertyGroups"] = std::move (list);
	}
	if (!project.propertyDefinitions.empty ()) {
		Json list = Json::array ();
		for (const PropertyDefinitionData& data : project.propertyDefinitions)
			list.push_back (DefinitionToJson (data));
		file["propertyDefinitions"] = std::move (list);
	}
}

bool HoldsPropertyCatalogueGuid (const ProjectState& project, const API_Guid& guid)
{
	return project.propertyGroups.Contains (guid) || project.propertyDefinitions.Contains (guid) || BuiltIns ().groupIndex.contains (guid) ||
		   FindBuiltIn (guid) != nullptr;
}

void CheckPropertyCatalogue (const ProjectState& project, std::vector<std::string>& broken)
{
	// Loading and AddPropertyDefinition both refuse a missing group, so this finds, for instance,
	// definitions whose group went away afterwards. It adds a message for each and goes on, where
	// the loader would throw.
	for (const PropertyDefinitionData& data : project.propertyDefinitions)
		if (!project.propertyGroups.Contains (data.definition.groupGuid))
			broken.push_back ("property definition " + GuidText (data.definition.guid) + " names a group the project does not have");
}

// After the attributes (the definitions of building materials), before the elements and defaults
// whose values read them.
const DomainRegistration PropertyCatalogueDomain ({ "propertyCatalogue", 320, nullptr, nullptr, SavePropertyCatalogue, LoadPropertyCatalogue,
													HoldsPropertyCatalogueGuid, nullptr, CheckPropertyCatalogue });

}

// ---- reading the catalogue ---------------------------------------------------------------------

PropertyOwner ElementOwner (const ProjectState& project, const ElementData& element)
{
	// The owner borrows the classifications from the project's map, so it is good for as long as
	// that entry stays. An element without an entry leaves the pointer as constructed.
	PropertyOwner owner;
	owner.elemType = element.element.header.type.typeID;
	if (auto found = project.elementClassifications.find (element.element.header.guid); found != project.elementClassifications.end ())
		owner.classifications = &found->second;
	return owner;
}

PropertyOwner AttributeOwner (const ProjectState& project, const AttributeData& attribute)
{
	PropertyOwner owner;
	// This flag keeps the element rules from being applied: elemType is not set for an attribute
	// and must not be read.
	owner.attribute = true;
	owner.attrType = attribute.attribute.header.typeID;
	if (auto found = project.attributeClassifications.find (attribute.attribute.header.guid); found != project.attributeClassifications.end ())
		owner.classifications = &found->second;
	return owner;
}

PropertyOwner ToolDefaultOwner (API_ElemTypeID type, const std::vector<ClassificationChoice>& classificationItems)
{
	PropertyOwner owner;
	owner.elemType = type;
	// Points at the caller's vector. Passing a temporary would leave the pointer dangling once the
	// statement ends.
	owner.classifications = &classificationItems;
	return owner;
}

bool IsBuiltInPropertyDefinition (const API_Guid& guid)
{
	return FindBuiltIn (guid) != nullptr;
}

const PropertyDefinitionData* FindCustomPropertyDefinition (const ProjectState& project, const API_Guid& guid)
{
	return project.propertyDefinitions.Find (guid);
}

std::optional<API_PropertyDefinition> FindPropertyDefinition (const ProjectState& project, const API_Guid& guid)
{
	// The built-in is completed for this project, which makes a new object; that is why the result
	// is a value and not a pointer.
	if (const BuiltInDefinition* builtIn = FindBuiltIn (guid))
		return Completed (project, *builtIn);
	if (const PropertyDefinitionData* custom = project.propertyDefinitions.Find (guid))
		return custom->definition;
	return std::nullopt;
}

std::vector<API_PropertyGroup> AllPropertyGroups (const ProjectState& project)
{
	std::vector<API_PropertyGroup> groups = BuiltIns ().groups;
	groups.insert (groups.end (), project.propertyGroups.begin (), project.propertyGroups.end ());
	return groups;
}

std::optional<API_PropertyGroup> FindPropertyGroup (const ProjectState& project, const API_Guid& guid)
{
	const BuiltInCatalogue& catalogue = BuiltIns ();
	if (auto found = catalogue.groupIndex.find (guid); found != catalogue.groupIndex.end ())
		return catalogue.groups[found->second];
	if (const API_PropertyGroup* group = project.propertyGroups.Find (guid))
		return *group;
	return std::nullopt;
}

std::vector<API_PropertyDefinition> AllPropertyDefinitions (const ProjectState& project)
{
	std::vector<API_PropertyDefinition> definitions;
	// With the 7 built-ins and 3 definitions of the project's own, room for 10 is set aside at
	// once and nothing has to move while the vector grows.
	definitions.reserve (BuiltIns ().definitions.size () + project.propertyDefinitions.size ());
	for (const BuiltInDefinition& builtIn : BuiltIns ().definitions)
		definitions.push_back (Completed (project, builtIn));
	for (const PropertyDefinitionData& data : project.propertyDefinitions)
		definitions.push_back (data.definition);
	return definitions;
}

bool IsPropertyAvailable (const ProjectState& project, const API_PropertyDefinition& definition, const PropertyOwner& owner)
{
	// Goes by the guid: rule, availability and element types come from the catalogue, not from the
	// definition passed in, so an outdated copy still gets the current answer.
	if (const BuiltInDefinition* builtIn = FindBuiltIn (definition.guid))
		return BuiltInApplies (project, *builtIn, owner);
	const PropertyDefinitionData* custom = project.propertyDefinitions.Find (definition.guid);
	if (custom == nullptr)
		return false;
	// Classification items count for elements and attributes alike; the element types after it
	// count for elements alone. A wall type in elementTypes makes the property available to each
	// wall, even an unclassified one.
	if (HasAnItemOf (owner.classifications, custom->definition.availability))
		return true;
	return !owner.attribute &&
		   std::find (custom->elementTypes.begin (), custom->elementTypes.end (), owner.elemType) != custom->elementTypes.end ();
}

bool AppliesWithoutElement (const API_PropertyDefinition& definition)
{
	// True for Element ID and Renovation Status, judged by the rule alone: whether the project has
	// a renovation category is not asked. Custom definitions give false.
	const BuiltInDefinition* builtIn = FindBuiltIn (definition.guid);
	return builtIn != nullptr && (builtIn->rule == BuiltInRule::EveryElement || builtIn->rule == BuiltInRule::RenovationCarriers);
}

std::vector<API_PropertyDefinition> AvailablePropertyDefinitions (const ProjectState& project, const PropertyOwner& owner,
																  API_PropertyDefinitionFilter filter)
{
	std::vector<API_PropertyDefinition> definitions;
	for (API_PropertyDefinition& definition : AllPropertyDefinitions (project))
		if (PassesFilter (definition, filter) && IsPropertyAvailable (project, definition, owner))
			definitions.push_back (std::move (definition));
	return definitions;
}

API_Property OwnValueRecord (const API_PropertyDefinition& definition, const API_PropertyValue& value)
{
	API_Property record;
	record.definition = definition;
	record.status = API_Property_HasValue;
	record.value = value;
	record.isDefault = false;
	return record;
}

API_Property DefaultValueRecord (const API_PropertyDefinition& definition, bool available)
{
	API_Property record;
	record.definition = definition;
	record.isDefault = true;
	// Availability is tested first, so an expression-based default is not offered for evaluation
	// to an owner that lacks the property. NotEvaluated, together with isDefault, is the mark that
	// NeedsEvaluation looks for.
	if (!available)
		record.status = API_Property_NotAvailable;
	else if (definition.defaultValue.hasExpression)
		record.status = API_Property_NotEvaluated;
	else {
		record.status = API_Property_HasValue;
		record.value = definition.defaultValue.basicValue;
	}
	return record;
}

}

// ---- the catalogue calls -----------------------------------------------------------------------

using namespace acstub::model;

GSErrCode ACAPI_Property_GetPropertyGroups (GS::Array<API_PropertyGroup>& groups)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Property_GetPropertyGroups"))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!session.projectOpen)
		return APIERR_NOPLAN;
	// Cleared after the tests, so on an error the caller's array is as it was. The lock is held
	// until the return, while the groups are copied out.
	groups.Clear ();
	for (API_PropertyGroup& group : AllPropertyGroups (session.project))
		groups.Push (std::move (group));
	return NoError;
}

GSErrCode ACAPI_Property_GetPropertyGroup (API_PropertyGroup& group)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Property_GetPropertyGroup", [&] { return GuidText (group.guid); }))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!session.projectOpen)
		return APIERR_NOPLAN;
	// The guid comes in through the same record that carries the result out. With an unknown guid
	// the record is left untouched.
	const std::optional<API_PropertyGroup> found = FindPropertyGroup (session.project, group.guid);
	if (!found.has_value ())
		return APIERR_BADID;
	group = *found;
	return NoError;
}

GSErrCode ACAPI_Property_GetPropertyDefinitions (const API_Guid& groupGuid, GS::Array<API_PropertyDefinition>& definitions)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Property_GetPropertyDefinitions", [&] { return GuidText (groupGuid); }))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!session.projectOpen)
		return APIERR_NOPLAN;
	// A null guid asks for the definitions of all groups. An unknown group is an error, whereas a
	// known group without definitions gives an empty array and NoError.
	const bool every = IsNullGuid (groupGuid);
	if (!every && !FindPropertyGroup (session.project, groupGuid).has_value ())
		return APIERR_BADID;
	definitions.Clear ();
	for (API_PropertyDefinition& definition : AllPropertyDefinitions (session.project))
		if (every || definition.groupGuid == groupGuid)
			definitions.Push (std::move (definition));
	return NoError;
}

GSErrCode ACAPI_Property_GetPropertyDefinition (API_PropertyDefinition& definition)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Property_GetPropertyDefinition", [&] { return GuidText (definition.guid); }))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!session.projectOpen)
		return APIERR_NOPLAN;
	std::optional<API_PropertyDefinition> found = FindPropertyDefinition (session.project, definition.guid);
	if (!found.has_value ())
		return APIERR_BADID;
	definition = std::move (*found);
	return NoError;
}

// ---- builders ----------------------------------------------------------------------------------

namespace acstub {

API_Guid AddPropertyGroup (const GS::UniString& name, const GS::UniString& description, const API_Guid& guid)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// A refusal is reported as APINULLGuid: an empty name, or a given guid that is in use. A null
	// guid is no mistake but asks for a new one. The lock spans the test and the insertion, so
	// nothing else that takes it can claim the guid in between.
	if (name.IsEmpty () || (!IsNullGuid (guid) && IsGuidInUse (session.project, guid)))
		return APINULLGuid;
	API_PropertyGroup group;
	group.groupType = API_PropertyCustomGroupType;
	group.guid = GivenOrNewGuid (guid);
	group.name = name;
	group.description = description;
	session.project.propertyGroups.push_back (group);
	return group.guid;
}

API_Guid AddPropertyDefinition (API_PropertyDefinition definition)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	ProjectState& project = session.project;
	if (definition.name.IsEmpty () || !project.propertyGroups.Contains (definition.groupGuid) ||
		(!IsNullGuid (definition.guid) && IsGuidInUse (project, definition.guid)))
		return APINULLGuid;
	// A default must be a value of the definition, its options among the definition's own.
	if (!definition.defaultValue.hasExpression && !PropertyValueFits (definition, definition.defaultValue.basicValue))
		return APINULLGuid;
	// Whatever type the caller gave is replaced, so a definition made here cannot pass for a
	// built-in. An expression-based default has not been tested at this point; its faults show on
	// evaluation.
	definition.definitionType = API_PropertyCustomDefinitionType;
	if (IsNullGuid (definition.guid))
		definition.guid = NewGuid ();
	// elementTypes stays empty here, so such a definition becomes available through its
	// availability items alone.
	PropertyDefinitionData data;
	data.definition = std::move (definition);
	project.propertyDefinitions.push_back (std::move (data));
	// definition has been moved from, so the guid is read back from the stored entry.
	return project.propertyDefinitions.back ().definition.guid;
}

}
