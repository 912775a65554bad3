// Changes of the property catalogue: the project's own groups and definitions created, changed and
// deleted inside an undoable step, refused as Archicad refuses them. They live in the project
// state, so an undo takes them back and the project file keeps them; the values held under a
// definition follow it (dropped with it, user undefined where their option went away).
#include "Properties/PropertyDefinitions.hpp"
#include "Properties/PropertyValues.hpp"

#include "ACAPI/APIErrors.hpp"
#include "Core/DomainHooks.hpp"
#include "Defaults/ToolDefaults.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Teamwork.hpp"

#include <algorithm>
#include <unordered_set>

namespace acstub::model {

namespace {

// The order of the tests decides which error a caller sees: with no project open, a missing undo
// scope goes unreported. It reads the session, so ChangeCatalogue calls it with the session's
// mutex already held.
GSErrCode CheckCatalogueChange (const Session& session)
{
	if (!session.projectOpen)
		return APIERR_NOPLAN;
	if (!InUndoScope (session))
		return APIERR_NEEDSUNDOSCOPE;
	return acstub::CheckPropertiesRight ();
}

// Names are compared over AllPropertyGroups, while changes touch only project.propertyGroups.
// `self` is the group being changed, so saving it under its own name is no clash; on create it is
// the null guid.
GSErrCode CheckGroupName (const ProjectState& project, const GS::UniString& name, const API_Guid& self)
{
	if (name.IsEmpty ())
		return APIERR_BADPARS;
	for (const API_PropertyGroup& group : AllPropertyGroups (project))
		if (group.guid != self && group.name == name)
			return APIERR_NAMEALREADYUSED;
	return NoError;
}

bool IsEnumerationCollection (API_PropertyCollectionType type)
{
	return type == API_PropertySingleChoiceEnumerationCollectionType || type == API_PropertyMultipleChoiceEnumerationCollectionType;
}

// Checks only how the type fields fit together, without the project or the option keys. It comes
// first in both callers because CheckOptions and CheckDefault build on a valid collection type.
GSErrCode CheckTypes (const API_PropertyDefinition& definition)
{
	if (definition.collectionType < API_PropertySingleCollectionType || definition.collectionType > API_PropertyMultipleChoiceEnumerationCollectionType)
		return APIERR_BADPARS;
	if (definition.valueType < API_PropertyIntegerValueType || definition.valueType > API_PropertyGuidValueType)
		return APIERR_BADPARS;
	// The lower bound lets the undefined measure type itself through; only values outside the span
	// are refused.
	if (definition.measureType < API_PropertyUndefinedMeasureType || definition.measureType > API_PropertyAngleMeasureType)
		return APIERR_BADPARS;
	// Lengths, areas, volumes and angles are reals.
	if (definition.measureType > API_PropertyDefaultMeasureType && definition.valueType != API_PropertyRealValueType)
		return APIERR_BADPARS;
	const bool enumeration = IsEnumerationCollection (definition.collectionType);
	if (enumeration && definition.valueType == API_PropertyGuidValueType)
		return APIERR_BADPARS;
	// Together with the enumeration test above, this leaves the guid value type to single
	// collections. Enumerations do use guids, but as option keys, not as their value type.
	if (definition.collectionType == API_PropertyListCollectionType && definition.valueType == API_PropertyGuidValueType)
		return APIERR_BADPARS;
	// Only an enumeration may carry options. The reverse is not required: an enumeration with an
	// empty option list passes here and in CheckOptions.
	if (!enumeration && !definition.possibleEnumValues.IsEmpty ())
		return APIERR_BADPARS;
	return NoError;
}

// Each option needs a key that is a guid, not null and unique. TranslateValue relies on the null
// rule, since it writes the null guid to mean "no such option".
GSErrCode CheckOptions (const API_PropertyDefinition& definition)
{
	std::unordered_set<API_Guid> keys;
	// The type is tested before guidValue is read, and insert reports a repeat through `second`:
	// for keys A, B, A the third insert yields false and the definition is refused.
	for (const API_SingleEnumerationVariant& option : definition.possibleEnumValues)
		if (option.keyVariant.type != API_PropertyGuidValueType || IsNullGuid (option.keyVariant.guidValue) ||
			!keys.insert (option.keyVariant.guidValue).second)
			return APIERR_BADPARS;
	return NoError;
}

// Tells two kinds of bad default apart: one of the wrong form gives APIERR_BADPARS, an enumeration
// choice of the right form that matches no option gives APIERR_BADVALUE.
GSErrCode CheckDefault (const API_PropertyDefinition& definition)
{
	const API_PropertyDefaultValue& value = definition.defaultValue;
	// With an expression the basic value is not looked at, so whatever it holds is accepted.
	if (value.hasExpression)
		return NoError;
	if (PropertyValueFits (definition, value.basicValue))
		return NoError;
	if (IsEnumerationCollection (definition.collectionType) && value.basicValue.variantStatus == API_VariantStatusNormal) {
		// An option key of the right form that names no option is a choice outside the options.
		const auto isKey = [] (const API_Variant& variant) { return variant.type == API_PropertyGuidValueType || variant.type == API_PropertyStringValueType; };
		const GS::Array<API_Variant>& list = value.basicValue.listVariant.variants;
		// Single choice looks at the single variant, multiple choice at the whole list. all_of is
		// true for an empty list, so an empty one that got this far counts as well formed.
		const bool keys = definition.collectionType == API_PropertySingleChoiceEnumerationCollectionType
							  ? isKey (value.basicValue.singleVariant.variant)
							  : std::all_of (list.begin (), list.end (), isKey);
		if (keys)
			return APIERR_BADVALUE;
	}
	return APIERR_BADPARS;
}

// The record as a whole, against the project (self: the definition being changed, null on create).
GSErrCode CheckDefinition (const ProjectState& project, const API_PropertyDefinition& definition, const API_Guid& self)
{
	// An unknown group is a bad id, while a known group that is not custom is bad parameters. The
	// steps below run from form to project, so a record with several faults reports the first in
	// this order.
	const std::optional<API_PropertyGroup> group = FindPropertyGroup (project, definition.groupGuid);
	if (!group.has_value ())
		return APIERR_BADID;
	if (group->groupType != API_PropertyCustomGroupType || definition.name.IsEmpty ())
		return APIERR_BADPARS;
	if (GSErrCode err = CheckTypes (definition); err != NoError)
		return err;
	if (GSErrCode err = CheckOptions (definition); err != NoError)
		return err;
	// Every classification item named in the availability must exist in the project; an empty list
	// passes.
	for (const API_Guid& item : definition.availability)
		if (!ClassificationChoiceOf (project.classifications, item).has_value ())
			return APIERR_BADID;
	if (GSErrCode err = CheckDefault (definition); err != NoError)
		return err;
	// Names need to be unique only within one group: "Width" may stand in two groups, but not
	// twice in the same one.
	for (const PropertyDefinitionData& other : project.propertyDefinitions)
		if (other.definition.guid != self && other.definition.groupGuid == definition.groupGuid && other.definition.name == definition.name)
			return APIERR_NAMEALREADYUSED;
	return NoError;
}

// ---- the values under a definition ---------------------------------------------------------------

// A value that no longer fits its (changed) definition, one that held a removed option, becomes
// user undefined.
void Refit (const API_PropertyDefinition& definition, API_PropertyValue& value)
{
	// The value is kept or replaced as a whole. A multiple choice that fails the test loses its
	// full list, not just the item that failed.
	if (!PropertyValueFits (definition, value)) {
		value = API_PropertyValue ();
		value.variantStatus = API_VariantStatusUserUndefined;
	}
}

// Applies the change to the entries of a list that `holds` picks (changed null: drops them); true
// when the list had any.
template <typename Entry, typename Holds, typename Update>
bool FollowIn (std::vector<Entry>& entries, Holds&& holds, const API_PropertyDefinition* changed, Update&& update)
{
	// std::erase_if returns how many entries it removed, so "more than 0" is the answer to whether
	// the list had any. `update` is not used on this path.
	if (changed == nullptr)
		return std::erase_if (entries, holds) > 0;
	bool touched = false;
	for (Entry& entry : entries)
		if (holds (entry)) {
			touched = true;
			update (*changed, entry);
		}
	return touched;
}

bool FollowInStored (std::vector<StoredPropertyValue>& values, const API_Guid& guid, const API_PropertyDefinition* changed)
{
	return FollowIn (values, [&] (const StoredPropertyValue& stored) { return stored.definition == guid; }, changed,
					 [] (const API_PropertyDefinition& definition, StoredPropertyValue& stored) { Refit (definition, stored.value); });
}

// The records that tool defaults and favorites hold carry a copy of the definition.
bool FollowInRecords (std::vector<API_Property>& properties, const API_Guid& guid, const API_PropertyDefinition* changed)
{
	return FollowIn (properties, [&] (const API_Property& property) { return property.definition.guid == guid; }, changed,
					 [] (const API_PropertyDefinition& definition, API_Property& property) {
		// The copy is refreshed before the value is judged, and also for records that follow the
		// default, so that no record keeps an outdated definition.
		property.definition = definition;
		if (!property.isDefault)
			Refit (definition, property.value);
	});
}

// Whether an attribute holds a value of the definition: only then is the store copied.
bool AttributesHoldDefinition (const ProjectState& project, const API_Guid& guid)
{
	for (const auto& [attribute, values] : AttributePropertyValuesOf (project).byAttribute)
		if (std::any_of (values.custom.begin (), values.custom.end (), [&] (const StoredPropertyValue& stored) { return stored.definition == guid; }))
			return true;
	return false;
}

// Walks every holder of values of the definition: the value lists of elements and attributes, and
// the records of tool defaults and favorites, which are copied only where `records` changes them.
// With dropEmpty, value lists left empty go.
template <typename Stored, typename Records>
void ForEachHolder (ProjectState& project, const API_Guid& guid, bool dropEmpty, Stored&& stored, Records&& records)
{
	// The keys are gathered first because the second loop erases from elementPropertyValues;
	// erasing inside a range-for over the same container would invalidate its iterator.
	std::vector<API_Guid> holders;
	for (const auto& [element, values] : project.elementPropertyValues)
		if (std::any_of (values.begin (), values.end (), [&] (const StoredPropertyValue& value) { return value.definition == guid; }))
			holders.push_back (element);
	for (const API_Guid& element : holders) {
		std::vector<StoredPropertyValue>& values = project.elementPropertyValues[element];
		stored (values);
		// `values` refers into the entry being erased, so it must not be used after this point.
		if (dropEmpty && values.empty ())
			project.elementPropertyValues.erase (element);
	}
	if (AttributesHoldDefinition (project, guid)) {
		auto& held = EditAttributePropertyValues (project).byAttribute;
		// Once one attribute holds the definition, `stored` runs on the lists of all of them. The
		// callback must therefore cope with a list that has no matching entry.
		for (auto& [attribute, values] : held)
			stored (values.custom);
		// An attribute's entry goes only when its built-in values are empty too; an empty custom
		// list alone does not drop it.
		if (dropEmpty)
			std::erase_if (held, [] (const auto& entry) { return entry.second.custom.empty () && entry.second.builtIns.empty (); });
	}
	for (auto& [key, tool] : project.toolDefaults) {
		if (tool == nullptr)
			continue;
		// The shared data is const, so the change is made on a copy and the pointer is swapped.
		// Anyone else holding the old pointer keeps seeing the old data.
		ToolDefaultData copy = *tool;
		// The result of `records` decides whether the copy is kept. A callback that changed
		// something but returned false would lose its change.
		if (records (copy.properties))
			tool = std::make_shared<const ToolDefaultData> (std::move (copy));
	}
	for (FavoritePtr& favorite : project.favorites) {
		if (favorite == nullptr)
			continue;
		FavoriteData copy = *favorite;
		if (records (copy.properties))
			favorite = std::make_shared<const FavoriteData> (std::move (copy));
	}
}

// Every value held under the definition follows its change (changed null: its deletion).
void FollowDefinition (ProjectState& project, const API_Guid& guid, const API_PropertyDefinition* changed)
{
	// Value lists are edited in place, so the result of FollowInStored is not needed. The records
	// callback must pass its result on, or the changed copies would be thrown away.
	ForEachHolder (
		project, guid, true, [&] (std::vector<StoredPropertyValue>& values) { FollowInStored (values, guid, changed); },
		[&] (std::vector<API_Property>& properties) { return FollowInRecords (properties, guid, changed); });
}

// The guid must be in project.propertyDefinitions, as the position found is used unchecked. The
// callers test Contains first or take the guid from that very list.
void RemoveDefinition (ProjectState& project, const API_Guid& guid)
{
	FollowDefinition (project, guid, nullptr);
	const size_t at = project.propertyDefinitions.PositionOf (guid);
	project.propertyDefinitions.erase (project.propertyDefinitions.begin () + static_cast<std::ptrdiff_t> (at));
}

// A value moved to another definition of the same kind: a chosen option becomes the option of the
// same text there; what does not fit the new definition becomes user undefined.
API_PropertyValue TranslateValue (const API_PropertyDefinition& from, const API_PropertyDefinition& to, API_PropertyValue value)
{
	// Example: `from` has A "Red" and B "Blue", `to` has X "Blue". B becomes X; A finds no "Red",
	// turns into the null guid and is left to Refit. A key that is not among the options of `from`
	// stays as it is.
	if (IsEnumerationCollection (to.collectionType)) {
		const auto translate = [&] (API_Variant& variant) {
			for (const API_SingleEnumerationVariant& old : from.possibleEnumValues) {
				if (old.keyVariant.guidValue != variant.guidValue)
					continue;
				for (const API_SingleEnumerationVariant& option : to.possibleEnumValues)
					if (option.displayVariant.uniStringValue == old.displayVariant.uniStringValue) {
						// Leaving at the first match matters: going on with the new key could
						// match a later option of `from` and translate it a second time.
						variant.guidValue = option.keyVariant.guidValue;
						return;
					}
				variant.guidValue = APINULLGuid;	// no option of its text: refitting drops it
				return;
			}
		};
		translate (value.singleVariant.variant);
		for (API_Variant& variant : value.listVariant.variants)
			translate (variant);
	}
	Refit (to, value);
	return value;
}

// A change of the catalogue, under the session's lock, once Archicad would take one at all.
template <typename Key, typename Change>
GSErrCode ChangeCatalogue (const char* function, Key&& key, Change&& change)
{
	// The call is announced with its key before the lock is taken and before any check; an error
	// from it ends the call with the project untouched.
	if (GSErrCode err = acstub::CallWithKey (function, key))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (GSErrCode err = CheckCatalogueChange (session); err != NoError)
		return err;
	// `change` runs under the lock, so its checks and its edits see the same project. Nothing here
	// rolls back on an error, so it must finish its checks before its first edit.
	return change (session.project);
}

// A group about to be created usually has no guid yet, so its name identifies the call instead.
std::string GroupKey (const API_PropertyGroup& group)
{
	return IsNullGuid (group.guid) ? group.name.ToUTF8 () : GuidText (group.guid);
}

std::string DefinitionChangeKey (const API_PropertyDefinition& definition)
{
	return IsNullGuid (definition.guid) ? definition.name.ToUTF8 () : GuidText (definition.guid);
}

}

// Checks the record without a project: group, availability and name clashes are not covered,
// CheckDefinition does those. It also tests definitionType, which the create and change calls test
// for themselves.
GSErrCode CheckPropertyDefinitionForm (const API_PropertyDefinition& definition)
{
	if (definition.definitionType != API_PropertyCustomDefinitionType || definition.name.IsEmpty ())
		return APIERR_BADPARS;
	if (GSErrCode err = CheckTypes (definition); err != NoError)
		return err;
	if (GSErrCode err = CheckOptions (definition); err != NoError)
		return err;
	return CheckDefault (definition);
}

// Updates only the values and the copied records; the entry in project.propertyDefinitions is not
// written here.
void FollowPropertyDefinition (ProjectState& project, const API_PropertyDefinition& changed)
{
	FollowDefinition (project, changed.guid, &changed);
}

void RemovePropertyDefinition (ProjectState& project, const API_Guid& guid)
{
	// A guid that is not in the catalogue is passed over silently, which also keeps
	// RemoveDefinition's precondition.
	if (project.propertyDefinitions.Contains (guid))
		RemoveDefinition (project, guid);
}

// Relabels values from one definition to the other and leaves both definitions in the catalogue as
// they are.
void MovePropertyValues (ProjectState& project, const API_PropertyDefinition& from, const API_PropertyDefinition& to)
{
	const API_Guid& guid = from.guid;
	const auto moveStored = [&] (std::vector<StoredPropertyValue>& values) {
		for (StoredPropertyValue& stored : values)
			if (stored.definition == guid) {
				stored.definition = to.guid;
				stored.value = TranslateValue (from, to, stored.value);
			}
	};
	const auto moveRecords = [&] (std::vector<API_Property>& properties) {
		bool touched = false;
		for (API_Property& property : properties)
			if (property.definition.guid == guid) {
				touched = true;
				property.definition = to;
				// A record that follows the default takes the default of the new definition; only
				// a value of its own is translated.
				property.value = property.isDefault ? to.defaultValue.basicValue : TranslateValue (from, to, property.value);
			}
		return touched;
	};
	// Moving relabels entries and removes none, so no list becomes empty through it and dropEmpty
	// is false.
	ForEachHolder (project, guid, false, moveStored, moveRecords);
}

}

using namespace acstub::model;

GSErrCode ACAPI_Property_CreatePropertyGroup (API_PropertyGroup& group)
{
	return ChangeCatalogue ("ACAPI_Property_CreatePropertyGroup", [&] { return GroupKey (group); }, [&] (ProjectState& project) {
		if (group.groupType != API_PropertyCustomGroupType)
			return APIERR_BADPARS;
		if (GSErrCode err = CheckGroupName (project, group.name, APINULLGuid); err != NoError)
			return err;
		// The caller's record gets its guid only after the group is stored, so a refused call
		// leaves it unchanged. A guid passed in is not used for the new group.
		API_PropertyGroup created = group;
		created.guid = NewGuid ();
		project.propertyGroups.push_back (created);
		group.guid = created.guid;
		return NoError;
	});
}

GSErrCode ACAPI_Property_ChangePropertyGroup (const API_PropertyGroup& group)
{
	return ChangeCatalogue ("ACAPI_Property_ChangePropertyGroup", [&] { return GuidText (group.guid); }, [&] (ProjectState& project) {
		if (!FindPropertyGroup (project, group.guid).has_value ())
			return APIERR_BADID;
		// A group that FindPropertyGroup knows but project.propertyGroups does not hold cannot be
		// changed: that is bad parameters, not a bad id.
		API_PropertyGroup* stored = project.propertyGroups.Find (group.guid);
		if (stored == nullptr || group.groupType != API_PropertyCustomGroupType)
			return APIERR_BADPARS;
		if (GSErrCode err = CheckGroupName (project, group.name, group.guid); err != NoError)
			return err;
		// Only name and description are taken over; the guid and the type of the stored group
		// stay.
		stored->name = group.name;
		stored->description = group.description;
		return NoError;
	});
}

GSErrCode ACAPI_Property_DeletePropertyGroup (const API_Guid& groupGuid)
{
	return ChangeCatalogue ("ACAPI_Property_DeletePropertyGroup", [&] { return GuidText (groupGuid); }, [&] (ProjectState& project) {
		if (!FindPropertyGroup (project, groupGuid).has_value ())
			return APIERR_BADID;
		if (!project.propertyGroups.Contains (groupGuid))
			return APIERR_BADPARS;
		// The guids are collected first because RemoveDefinition erases from the list this loop
		// walks.
		std::vector<API_Guid> members;
		for (const PropertyDefinitionData& data : project.propertyDefinitions)
			if (data.definition.groupGuid == groupGuid)
				members.push_back (data.definition.guid);
		// The definitions go before their group, each with the values held under it, so none is
		// left pointing to a deleted group.
		for (const API_Guid& member : members)
			RemoveDefinition (project, member);
		const size_t at = project.propertyGroups.PositionOf (groupGuid);
		project.propertyGroups.erase (project.propertyGroups.begin () + static_cast<std::ptrdiff_t> (at));
		return NoError;
	});
}

GSErrCode ACAPI_Property_CreatePropertyDefinition (API_PropertyDefinition& definition)
{
	return ChangeCatalogue ("ACAPI_Property_CreatePropertyDefinition", [&] { return DefinitionChangeKey (definition); }, [&] (ProjectState& project) {
		if (definition.definitionType != API_PropertyCustomDefinitionType)
			return APIERR_BADPARS;
		if (GSErrCode err = CheckDefinition (project, definition, APINULLGuid); err != NoError)
			return err;
		PropertyDefinitionData data;
		data.definition = definition;
		data.definition.guid = NewGuid ();
		// The guid is handed back before `data` is moved into the catalogue, while it can still be
		// read from there.
		definition.guid = data.definition.guid;
		project.propertyDefinitions.push_back (std::move (data));
		return NoError;
	});
}

GSErrCode ACAPI_Property_ChangePropertyDefinition (const API_PropertyDefinition& definition)
{
	return ChangeCatalogue ("ACAPI_Property_ChangePropertyDefinition", [&] { return GuidText (definition.guid); }, [&] (ProjectState& project) {
		if (!FindPropertyDefinition (project, definition.guid).has_value ())
			return APIERR_BADID;
		PropertyDefinitionData* stored = project.propertyDefinitions.Find (definition.guid);
		if (stored == nullptr || definition.definitionType != API_PropertyCustomDefinitionType)
			return APIERR_BADPARS;
		// `before` refers to the stored record and is no snapshot: after the assignment below it
		// would show the new state. Group, name, measure type and options may change, within what
		// CheckDefinition allows.
		const API_PropertyDefinition& before = stored->definition;
		// The kind of value stays: values under the definition are kept by it.
		if (definition.collectionType != before.collectionType || definition.valueType != before.valueType)
			return APIERR_BADPARS;
		if (GSErrCode err = CheckDefinition (project, definition, definition.guid); err != NoError)
			return err;
		// The values are refitted against the stored new definition. If it lost option B, values
		// that chose B become user undefined. The pointer stays valid because FollowDefinition
		// does not touch project.propertyDefinitions.
		stored->definition = definition;
		FollowDefinition (project, definition.guid, &stored->definition);
		return NoError;
	});
}

GSErrCode ACAPI_Property_DeletePropertyDefinition (const API_Guid& definitionGuid)
{
	return ChangeCatalogue ("ACAPI_Property_DeletePropertyDefinition", [&] { return GuidText (definitionGuid); }, [&] (ProjectState& project) {
		if (!FindPropertyDefinition (project, definitionGuid).has_value ())
			return APIERR_BADID;
		// As with groups, a definition that can be found but is not in the project's own list is
		// refused as bad parameters. The test also covers what RemoveDefinition requires.
		if (!project.propertyDefinitions.Contains (definitionGuid))
			return APIERR_BADPARS;
		RemoveDefinition (project, definitionGuid);
		return NoError;
	});
}
