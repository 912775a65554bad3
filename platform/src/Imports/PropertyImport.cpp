// The Property Manager's XML import: the groups of the text join the project's custom groups of the
// same name (or are added), and each definition is added, or meets the definition of its name in
// that group by the policy: both kept (the imported one numbered), the imported one in its place
// (the values held under the old one moving to it where their kind agrees), or the project's kept.
// The text is read and checked whole, against the project too, before the project changes.
#include "Imports/XmlImport.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "Imports/ImportProblems.hpp"
#include "ACAPI/APIReport.hpp"
#include "Properties/PropertyDefinitions.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Teamwork.hpp"

#include <charconv>
#include <cmath>
#include <cstring>
#include <unordered_set>

namespace acstub::model::propimport {

namespace {

using namespace xmlimport;

// One definition as read from the text, complete except for what depends on the project at the
// time of applying; Made fills in the rest.
struct DefinitionSpec {
	std::optional<API_Guid> guid;
	API_PropertyDefinition  definition;	// custom, its guid and group left to the import
};

// A group's description and guid count only if the group is new to the project; JoinGroup ignores
// them for a group it finds by name.
struct GroupSpec {
	std::optional<API_Guid>     guid;
	GS::UniString               name;
	GS::UniString               description;
	std::vector<DefinitionSpec> definitions;
};

// ---- reading ----------------------------------------------------------------------------------

template <typename T>
struct TypeName {
	// One row of the tables below, which tie the format's spelling of a type to the API's value.
	T           value;
	const char* name;
};

constexpr TypeName<API_PropertyCollectionType> CollectionTypeNames[] = {
	{ API_PropertySingleCollectionType, "Single" },
	{ API_PropertyListCollectionType, "List" },
	{ API_PropertySingleChoiceEnumerationCollectionType, "SingleChoiceEnumeration" },
	{ API_PropertyMultipleChoiceEnumerationCollectionType, "MultipleChoiceEnumeration" },
};

constexpr TypeName<API_VariantType> ValueTypeNames[] = {
	{ API_PropertyIntegerValueType, "Integer" }, { API_PropertyRealValueType, "Real" }, { API_PropertyStringValueType, "String" },
	{ API_PropertyBooleanValueType, "Boolean" }, { API_PropertyGuidValueType, "Guid" },
};

constexpr TypeName<API_PropertyMeasureType> MeasureTypeNames[] = {
	{ API_PropertyDefaultMeasureType, "Default" }, { API_PropertyLengthMeasureType, "Length" }, { API_PropertyAreaMeasureType, "Area" },
	{ API_PropertyVolumeMeasureType, "Volume" },   { API_PropertyAngleMeasureType, "Angle" },
};

// The table comes in by reference so that its length is deduced. The names are compared exactly,
// so "integer" is refused where "Integer" is read. No return follows the loop: the function relies
// on Refuse throwing.
template <typename T, size_t N>
T TypeOf (const pugi::xml_node& node, const char* attribute, const TypeName<T> (&names)[N])
{
	const std::string given = RequiredTextOf (node, attribute).ToUTF8 ();
	for (const TypeName<T>& entry : names)
		if (given == entry.name)
			return entry.value;
	Refuse (node, "the " + std::string (attribute) + " \"" + given + "\" is not one of the format's names");
}

bool IsEnumeration (API_PropertyCollectionType type)
{
	return type == API_PropertySingleChoiceEnumerationCollectionType || type == API_PropertyMultipleChoiceEnumerationCollectionType;
}

// A value written as text, by the definition's value type: decimal integers of 32 bits, finite
// reals (lengths in meters, areas in square meters, volumes in cubic meters, angles in radians),
// true or false, guids.
API_Variant ValueOf (const pugi::xml_node& node, API_VariantType type)
{
	const std::string text = RequiredTextOf (node, "value").ToUTF8 ();
	API_Variant variant;
	variant.type = type;
	// The parse must use up the whole text, not just its start: "12a" gives 12 but stops before
	// the "a", so end differs from last and the value is refused. Leading spaces and a plus sign
	// are refused as well, since from_chars takes neither.
	const char* first = text.data ();
	const char* last = first + text.size ();
	bool read = false;
	switch (type) {
		case API_PropertyIntegerValueType: {
			// A number too large for the field comes back with an error code instead of being
			// wrapped, so it is refused too.
			const auto [end, problem] = std::from_chars (first, last, variant.intValue);
			read = problem == std::errc () && end == last;
			break;
		}
		case API_PropertyRealValueType: {
			const auto [end, problem] = std::from_chars (first, last, variant.doubleValue);
			// from_chars also reads "inf" and "nan" without an error, hence the extra test.
			read = problem == std::errc () && end == last && std::isfinite (variant.doubleValue);
			break;
		}
		case API_PropertyBooleanValueType:
			read = text == "true" || text == "false";
			variant.boolValue = text == "true";
			break;
		case API_PropertyGuidValueType:
			variant.guidValue = APIGuidFromString (text.c_str ());
			// The null guid stands for a text that could not be read, so it cannot itself be given
			// as a value.
			read = !IsNullGuid (variant.guidValue);
			break;
		// Of the types in ValueTypeNames only strings arrive here, and their text is taken as it
		// stands.
		default:
			variant.uniStringValue = GS::UniString (text);
			read = true;
			break;
	}
	if (!read)
		Refuse (node, "the value \"" + text + "\" is not of the definition's value type");
	return variant;
}

// Turns the text into specs and only looks at the project, which it holds as const. The guids seen
// are gathered over the whole text, so one reader must serve one whole import.
class GroupsReader {
public:
	explicit GroupsReader (const ProjectState& project) : project (project) {}

	std::vector<GroupSpec> Read (const pugi::xml_node& root)
	{
		CheckShape (root, {}, { "PropertyGroup" });
		std::vector<GroupSpec> groups;
		// Names must be unique within the text because JoinGroup finds groups by name: a second
		// group of the name would silently pour into the first.
		std::unordered_set<std::string> names;
		for (const pugi::xml_node& node : root.children ("PropertyGroup")) {
			CheckShape (node, { "guid", "name", "description" }, { "PropertyDefinition" });
			GroupSpec group;
			group.guid = Guid (node);
			group.name = RequiredTextOf (node, "name");
			if (!names.insert (group.name.ToUTF8 ()).second)
				Refuse (node, "a second group named \"" + group.name.ToUTF8 () + "\"");
			// Definitions live in custom groups only, and a group's name is unique among all groups.
			for (const API_PropertyGroup& known : AllPropertyGroups (project))
				if (known.groupType != API_PropertyCustomGroupType && known.name == group.name)
					Refuse (node, "\"" + group.name.ToUTF8 () + "\" is the name of a built-in group", APIERR_NAMEALREADYUSED);
			group.description = TextOf (node, "description");
			// Starts afresh for each group, so two groups may each have a definition of the same
			// name.
			std::unordered_set<std::string> definitionNames;
			for (const pugi::xml_node& child : node.children ("PropertyDefinition")) {
				DefinitionSpec definition = Definition (child);
				if (!definitionNames.insert (definition.definition.name.ToUTF8 ()).second)
					Refuse (child, "a second definition named \"" + definition.definition.name.ToUTF8 () + "\" in the group");
				group.definitions.push_back (std::move (definition));
			}
			groups.push_back (std::move (group));
		}
		return groups;
	}

private:
	// Groups and definitions share one guid space, in the text as in the project.
	std::optional<API_Guid> Guid (const pugi::xml_node& node)
	{
		const std::optional<API_Guid> guid = OptionalGuidOf (node, "guid");
		// An absent guid is not entered in the set, so any number of elements may leave theirs
		// out.
		if (guid.has_value () && !guids.insert (*guid).second)
			Refuse (node, "the guid " + GuidText (*guid) + " is given twice");
		return guid;
	}

	DefinitionSpec Definition (const pugi::xml_node& node)
	{
		CheckShape (node, { "guid", "name", "description", "collectionType", "valueType", "measureType", "editable" },
					{ "Option", "DefaultValue", "Availability" });
		DefinitionSpec spec;
		spec.guid = Guid (node);
		API_PropertyDefinition& definition = spec.definition;
		definition.definitionType = API_PropertyCustomDefinitionType;
		definition.name = RequiredTextOf (node, "name");
		definition.description = TextOf (node, "description");
		definition.collectionType = TypeOf (node, "collectionType", CollectionTypeNames);
		definition.valueType = TypeOf (node, "valueType", ValueTypeNames);
		// The measure type may be left out, unlike the collection type and value type above, which
		// must be given.
		definition.measureType = node.attribute ("measureType") ? TypeOf (node, "measureType", MeasureTypeNames) : API_PropertyDefaultMeasureType;
		definition.canValueBeEditable = BooleanOf (node, "editable", false);
		// The order matters: Options and Default both go by the collection type set above, and
		// Default looks up the options by their text, so they must have been read by then.
		Options (node, definition);
		Default (node, definition);
		for (const pugi::xml_node& available : node.children ("Availability")) {
			CheckShape (available, { "classificationItem" }, {});
			const std::optional<API_Guid> item = OptionalGuidOf (available, "classificationItem");
			if (!item.has_value ())
				Refuse (available, "the attribute \"classificationItem\" is missing");
			// The item must already be in the project, so classifications that definitions refer
			// to have to be imported before the properties.
			if (!project.classifications.items.Contains (*item))
				Refuse (available, "the project has no classification item " + GuidText (*item), APIERR_BADID);
			definition.availability.Push (*item);
		}
		// Checked last, when types, options, default and availability are all in place, and the
		// check's own error code is passed on with the refusal.
		if (const GSErrCode err = CheckPropertyDefinitionForm (definition); err != NoError)
			Refuse (node, "the definition does not hold together (its types, options or default)", err);
		return spec;
	}

	void Options (const pugi::xml_node& node, API_PropertyDefinition& definition)
	{
		// Both sets cover this one definition, and option guids are kept apart from those of
		// groups and definitions.
		std::unordered_set<API_Guid> keys;
		std::unordered_set<std::string> texts;
		for (const pugi::xml_node& child : node.children ("Option")) {
			if (!IsEnumeration (definition.collectionType))
				Refuse (child, "options belong to enumerations only");
			CheckShape (child, { "guid", "value", "nonLocalizedValue" }, {});
			API_SingleEnumerationVariant option;
			const std::optional<API_Guid> key = OptionalGuidOf (child, "guid");
			if (key.has_value () && !keys.insert (*key).second)
				Refuse (child, "the guid " + GuidText (*key) + " is given to two options");
			option.keyVariant.type = API_PropertyGuidValueType;
			// Each option needs a key even if the text gives none, because a default refers to its
			// option by key. A key made here differs from one import to the next.
			option.keyVariant.guidValue = key.has_value () ? *key : NewGuid ();
			option.displayVariant.type = API_PropertyStringValueType;
			option.displayVariant.uniStringValue = RequiredTextOf (child, "value");
			if (!texts.insert (option.displayVariant.uniStringValue.ToUTF8 ()).second)
				Refuse (child, "a second option \"" + option.displayVariant.uniStringValue.ToUTF8 () + "\"");
			// Set only when the attribute is there, so that an absent text is not turned into an
			// empty one.
			if (child.attribute ("nonLocalizedValue"))
				option.nonLocalizedValue = TextOf (child, "nonLocalizedValue");
			definition.possibleEnumValues.Push (option);
		}
	}

	// The option whose text the value gives; one that names none is a default outside the options.
	API_Variant OptionNamed (const pugi::xml_node& node, const API_PropertyDefinition& definition)
	{
		// The text only finds the option; the value stored is the option's key guid, whatever the
		// definition's value type. Options refuses repeated texts, so at most one can match.
		const GS::UniString text = RequiredTextOf (node, "value");
		for (const API_SingleEnumerationVariant& option : definition.possibleEnumValues)
			if (option.displayVariant.uniStringValue == text) {
				API_Variant variant;
				variant.type = API_PropertyGuidValueType;
				variant.guidValue = option.keyVariant.guidValue;
				return variant;
			}
		Refuse (node, "the default \"" + text.ToUTF8 () + "\" is none of the options", APIERR_BADVALUE);
	}

	// No <DefaultValue>: the default is user undefined. Otherwise it holds expressions, or the
	// value: single collections and single choices in its "value", lists and multiple choices as
	// <Value> children.
	void Default (const pugi::xml_node& node, API_PropertyDefinition& definition)
	{
		API_PropertyDefaultValue& result = definition.defaultValue;
		// The value starts as undefined but typed, and this is what remains if the method returns
		// early, both without a default and with expressions.
		result.basicValue = API_PropertyValue ();
		result.basicValue.variantStatus = API_VariantStatusUserUndefined;
		result.basicValue.singleVariant.variant.type = definition.valueType;
		const auto given = node.children ("DefaultValue");
		if (given.begin () == given.end ())
			return;
		const pugi::xml_node value = *given.begin ();
		if (std::next (given.begin ()) != given.end ())
			Refuse (node, "a second <DefaultValue>");
		CheckShape (value, { "value" }, { "Value", "Expression" });
		const bool single = definition.collectionType == API_PropertySingleCollectionType ||
							definition.collectionType == API_PropertySingleChoiceEnumerationCollectionType;
		// Expressions and a fixed value exclude each other. With expressions the basic value stays
		// user undefined, as the status turns normal only further down.
		if (value.child ("Expression")) {
			if (value.attribute ("value") || value.child ("Value"))
				Refuse (value, "a default of expressions holds no value");
			result.hasExpression = true;
			for (const pugi::xml_node& expression : value.children ("Expression")) {
				CheckShape (expression, { "text" }, {});
				result.propertyExpressions.Push (RequiredTextOf (expression, "text"));
			}
			return;
		}
		result.basicValue.variantStatus = API_VariantStatusNormal;
		const bool enumeration = IsEnumeration (definition.collectionType);
		if (single) {
			// The wrong form is refused outright instead of being passed over, so a default cannot
			// get lost unnoticed. Lists get the mirrored check below.
			if (value.child ("Value"))
				Refuse (value, "a single value is given in \"value\", not as <Value> elements");
			result.basicValue.singleVariant.variant = enumeration ? OptionNamed (value, definition) : ValueOf (value, definition.valueType);
			return;
		}
		if (value.attribute ("value"))
			Refuse (value, "a list is given as <Value> elements, not in \"value\"");
		// A <DefaultValue> without children leaves an empty list of normal status, which is not
		// the same as no <DefaultValue> at all; the form check in Definition has the last word on
		// it.
		for (const pugi::xml_node& item : value.children ("Value")) {
			CheckShape (item, { "value" }, {});
			result.basicValue.listVariant.variants.Push (enumeration ? OptionNamed (item, definition) : ValueOf (item, definition.valueType));
		}
	}

	const ProjectState&          project;
	std::unordered_set<API_Guid> guids;
};

// ---- applying ---------------------------------------------------------------------------------

class Importer {
public:
	Importer (ProjectState& project, API_PropertyDefinitionNameConflictResolutionPolicy policy) : project (project), policy (policy) {}

	void Import (const GroupSpec& spec)
	{
		// The group is joined or added before its definitions are looked at, so a group without
		// definitions is added as well.
		const API_Guid group = JoinGroup (spec);
		for (const DefinitionSpec& definition : spec.definitions) {
			// Looked up anew for each definition, since the ones before may have changed the list
			// and the pointer leads into it. It also sees definitions this import added: if the
			// project has "A" and the text "A" and "A (2)", keeping both numbers the first "A (2)"
			// and then the second "A (2) (2)".
			const PropertyDefinitionData* held = DefinitionNamed (group, definition.definition.name);
			if (held == nullptr)
				Add (definition, group, definition.definition.name);
			else if (policy == API_ReplacePropertyDefinition)
				Replace (held->definition, definition);
			else if (policy == API_KeepBothPropertyDefinitions)
				Add (definition, group, NumberedName (group, definition.definition.name));
		}
	}

private:
	API_Guid JoinGroup (const GroupSpec& spec)
	{
		// A match by name is a custom group, because the reader has refused the names of the
		// others. The project's group keeps its own guid and description.
		for (const API_PropertyGroup& group : project.propertyGroups)
			if (group.name == spec.name)
				return group.guid;
		API_PropertyGroup group;
		group.groupType = API_PropertyCustomGroupType;
		group.guid = ImportedGuid (project, spec.guid);
		group.name = spec.name;
		group.description = spec.description;
		project.propertyGroups.push_back (group);
		return group.guid;
	}

	// The answer points into the project's list and holds only until that list next changes; null
	// means the name is free in the group.
	const PropertyDefinitionData* DefinitionNamed (const API_Guid& group, const GS::UniString& name) const
	{
		for (const PropertyDefinitionData& data : project.propertyDefinitions)
			if (data.definition.groupGuid == group && data.definition.name == name)
				return &data;
		return nullptr;
	}

	// "Name (2)", or the first higher number no definition of the group has.
	GS::UniString NumberedName (const API_Guid& group, const GS::UniString& name) const
	{
		// The loop ends because a group has finitely many definitions. With "Width" and "Width
		// (2)" held, the first free name is "Width (3)".
		for (size_t number = 2;; ++number) {
			const GS::UniString numbered (name.ToUTF8 () + " (" + std::to_string (number) + ")");
			if (DefinitionNamed (group, numbered) == nullptr)
				return numbered;
		}
	}

	// Here replaced is the guid of the definition that gives way, or null when none does. The name
	// is left as the text has it.
	PropertyDefinitionData Made (const DefinitionSpec& spec, const API_Guid& group, const API_Guid& replaced) const
	{
		PropertyDefinitionData data;
		data.definition = spec.definition;
		data.definition.guid = ImportedGuid (project, spec.guid, replaced);
		data.definition.groupGuid = group;
		return data;
	}

	// The name comes separately because it may be the numbered one instead of the spec's own.
	void Add (const DefinitionSpec& spec, const API_Guid& group, const GS::UniString& name)
	{
		PropertyDefinitionData data = Made (spec, group, APINULLGuid);
		data.definition.name = name;
		project.propertyDefinitions.push_back (std::move (data));
	}

	// The imported definition takes the old one's place; the values held under the old one move to
	// it when they are of one kind, else they go with it.
	void Replace (const API_PropertyDefinition& heldDefinition, const DefinitionSpec& spec)
	{
		// A copy is needed: heldDefinition refers into the list that is changed below, while the
		// old guid and types are still used after that.
		const API_PropertyDefinition old = heldDefinition;
		// Taken before any change, so that the new definition lands where the old one stood in the
		// list.
		const size_t position = project.propertyDefinitions.PositionOf (old.guid);
		PropertyDefinitionData data = Made (spec, old.groupGuid, old.guid);
		const API_PropertyDefinition replacement = data.definition;
		// Only the collection and value types decide. Single reals that go from Length to Area
		// keep their values, with the numbers not converted here; going from Integer to Real drops
		// them.
		if (replacement.collectionType == old.collectionType && replacement.valueType == old.valueType) {
			// The new definition is in the list before the values move to it, and replacement is a
			// separate copy because data is moved from here.
			project.propertyDefinitions.Replace (position, std::move (data));
			MovePropertyValues (project, old, replacement);
			return;
		}
		// Removal comes before insertion because the new definition may carry the same guid, and
		// removing by guid afterwards could hit the wrong one. Entries before the position do not
		// shift, so it still fits.
		RemovePropertyDefinition (project, old.guid);
		project.propertyDefinitions.insert (project.propertyDefinitions.begin () + static_cast<std::ptrdiff_t> (position), std::move (data));
	}

	ProjectState& project;
	API_PropertyDefinitionNameConflictResolutionPolicy policy;
};

// Called before the policy is checked, so it needs an answer for values outside the enumeration as
// well.
std::string PolicyKey (API_PropertyDefinitionNameConflictResolutionPolicy policy)
{
	switch (policy) {
		case API_KeepBothPropertyDefinitions: return "keepBoth";
		case API_ReplacePropertyDefinition:   return "replace";
		case API_SkipPropertyDefinition:      return "skip";
		default:                              return "unknown";
	}
}

}

}

using namespace acstub::model;

GSErrCode ACAPI_Property_Import (const GS::UniString& xml, API_PropertyDefinitionNameConflictResolutionPolicy policy)
{
	return ACAPI_Property_Import (xml, policy, nullptr);
}

GSErrCode ACAPI_Property_Import (const GS::UniString& xml, API_PropertyDefinitionNameConflictResolutionPolicy policy, GS::UniString* problem)
{
	// Emptied before the first check, so a return for a reason other than the text leaves no old
	// message behind.
	if (problem != nullptr)
		problem->Clear ();
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Property_Import", [&] { return propimport::PolicyKey (policy); }))
		return err;
	Session& session = TheSession ();
	// Held until the call returns, so what the reader checked against the project still holds when
	// the importer changes it.
	Lock lock (session.mutex);
	if (!session.projectOpen)
		return APIERR_NOPLAN;
	if (!InUndoScope (session))
		return APIERR_NEEDSUNDOSCOPE;
	if (GSErrCode err = acstub::CheckPropertiesRight ())
		return err;
	// The range test relies on the policies being consecutive values from keep both to skip.
	if (policy < API_KeepBothPropertyDefinitions || policy > API_SkipPropertyDefinition)
		return APIERR_BADPARS;
	// Declared outside the try block because the specs are used after the document they were read
	// from is gone.
	std::vector<propimport::GroupSpec> groups;
	try {
		pugi::xml_document document;
		xmlimport::LoadDocument (document, xml, { "PropertyGroups" });
		// A refusal anywhere in the text throws from here, before the importer exists, so the
		// project is left as it was.
		groups = propimport::GroupsReader (session.project).Read (document.document_element ());
	} catch (const xmlimport::FormatError& refused) {
		xmlimport::NoteImportProblem (refused.what (), problem);
		acstub::WriteReportLine (GS::UniString ((std::string ("The property XML was not imported: ") + refused.what ()).c_str ()), false);
		return refused.code;
	}
	xmlimport::NoteImportProblem ({}, problem);
	propimport::Importer importer (session.project, policy);
	// Groups are applied in the order of the text, which is also the order in which new ones are
	// appended to the project.
	for (const propimport::GroupSpec& group : groups)
		importer.Import (group);
	return NoError;
}
