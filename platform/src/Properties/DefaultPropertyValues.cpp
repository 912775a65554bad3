// The properties of tool defaults: which definitions apply to what a tool makes, and the values
// it would give a new element. The values a default holds are the Defaults domain's.
#include "Properties/PropertyValues.hpp"

#include "ACAPI/APIErrors.hpp"
#include "Core/ElementCategories.hpp"
#include "Defaults/ToolDefaults.hpp"
#include "Elements/ElementTypes.hpp"
#include "StandIn/Calls.hpp"

#include <algorithm>

namespace acstub::model {

namespace {

// The Renovation Status a new element of the tool gets: the tool's value, else the category's first.
API_Guid DefaultRenovationStatus (const ProjectState& project, API_ElemTypeID type)
{
	// Returning from inside the loop means the first category with the renovation status ID
	// decides. A tool's choice counts only while FindCategoryValue finds it in that category, so a
	// stale choice falls through to the first listed value. APINULLGuid comes back when the
	// category lists no values or the project has no such category.
	for (const CategoryData& category : project.categories) {
		if (category.category.categoryID != API_ElemCategory_RenovationStatus)
			continue;
		if (auto tool = project.categoryDefaults.find (type); tool != project.categoryDefaults.end ())
			if (API_Guid value = ChosenValue (tool->second, category.category.guid); FindCategoryValue (category, value) != nullptr)
				return value;
		return category.values.empty () ? APINULLGuid : category.values.front ().guid;
	}
	return APINULLGuid;
}

// Reached from PlainDefaultRecord only for an available definition that is not a custom one, so
// neither point is tested again here.
API_Property DefaultBuiltInRecord (const ProjectState& project, const ToolDefaultData& tool, API_ElemTypeID type, const API_PropertyDefinition& definition)
{
	// The record is built as available and then stripped: the status says the value was not
	// evaluated, and the value is emptied so that no number can be mistaken for a measurement.
	if (definition.guid == BuiltInProperty::Length || definition.guid == BuiltInProperty::Area) {
		API_Property record = DefaultValueRecord (definition, true);
		record.status = API_Property_NotEvaluated;	// they are measured on an element
		record.value = {};
		return record;
	}
	API_PropertyValue value;
	value.variantStatus = API_VariantStatusNormal;
	API_Variant& variant = value.singleVariant.variant;
	if (definition.guid == BuiltInProperty::ElementId) {
		variant.type = API_PropertyStringValueType;
		// Without an info string in the tool's memo the variant keeps the string it was
		// constructed with, and the record still has normal status.
		if (tool.memo.elemInfoString.has_value ())
			variant.uniStringValue = *tool.memo.elemInfoString;
	} else if (definition.guid == BuiltInProperty::RenovationStatus) {
		variant.type = API_PropertyGuidValueType;
		variant.guidValue = DefaultRenovationStatus (project, type);
	} else {
		// Any definition not matched above ends here and is read as a thickness, from the wall
		// member for walls and from the slab member for other types. Another built-in definition
		// needs its own branch before this one.
		variant.type = API_PropertyRealValueType;
		variant.doubleValue = type == API_WallID ? tool.element.wall.thickness : tool.element.slab.thickness;
	}
	return OwnValueRecord (definition, value);
}

// The order of the tests matters: a value the tool holds itself wins, but only while the
// definition is available; then unavailable and custom definitions take the definition's default;
// what remains is built-in and is read from the tool's settings.
API_Property PlainDefaultRecord (const ProjectState& project, const ToolDefaultData& tool, API_ElemTypeID type, const API_PropertyDefinition& definition)
{
	const bool available = IsPropertyAvailable (project, definition, ToolDefaultOwner (type, tool.classificationItems));
	// An entry marked isDefault is passed over, so a tool that merely lists a property at its
	// default gets the definition's current default and not the value stored in that entry.
	const auto held = std::find_if (tool.properties.begin (), tool.properties.end (), [&] (const API_Property& property) {
		return property.definition.guid == definition.guid && !property.isDefault;
	});
	if (available && held != tool.properties.end ())
		return OwnValueRecord (definition, held->value);
	if (!available || definition.definitionType == API_PropertyCustomDefinitionType)
		return DefaultValueRecord (definition, available);
	return DefaultBuiltInRecord (project, tool, type, definition);
}

// A tool default's expression reads the values the new element would start with; what is measured
// on an element (a length, an area) has no value here.
API_Property DefaultRecord (const ProjectState& project, const ToolDefaultData& tool, API_ElemTypeID type, const API_PropertyDefinition& definition)
{
	// The same reader supplies the record asked for and those an expression refers to. It captures
	// its arguments by reference, so it must not be kept beyond this call.
	const PlainRecordReader plainOf = [&] (const API_PropertyDefinition& read) { return PlainDefaultRecord (project, tool, type, read); };
	return EvaluateExpressionDefault (project, plainOf (definition), plainOf, "tool default").record;
}

// Every failure is answered with false: a failed call, an invalid type, an unknown guid. A caller
// cannot tell these from a definition that exists but does not apply to the tool.
bool AskToolDefault (const char* function, const API_ElemType& type, const API_Guid& propertyGuid)
{
	if (acstub::CallWithKey (function, [&] { return ToolDefaultKey (type) + " " + GuidText (propertyGuid); }) != NoError)
		return false;
	if (!IsValidElemType (type.typeID))
		return false;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const std::optional<API_PropertyDefinition> definition = FindPropertyDefinition (session.project, propertyGuid);
	if (!definition.has_value ())
		return false;
	const ToolDefaultData tool = ToolDefaultOf (session.project, type);
	return IsPropertyAvailable (session.project, *definition, ToolDefaultOwner (type.typeID, tool.classificationItems));
}

}

}

using namespace acstub::model;

GSErrCode ACAPI_Element_GetPropertyDefinitionsOfDefaultElem (const API_ElemType& type, API_PropertyDefinitionFilter filter,
															 GS::Array<API_PropertyDefinition>& definitions)
{
	// NoError is zero, so any other result enters the branch and goes back unchanged, before the
	// session is locked or the caller's array is touched.
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Element_GetPropertyDefinitionsOfDefaultElem", [&] { return ToolDefaultKey (type); }))
		return err;
	if (!IsValidElemType (type.typeID))
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const ToolDefaultData tool = ToolDefaultOf (session.project, type);
	// Cleared only after the checks have passed: a refused call leaves the caller's array as it
	// was, and a successful one replaces its content instead of adding to it.
	definitions.Clear ();
	for (API_PropertyDefinition& definition :
		 AvailablePropertyDefinitions (session.project, ToolDefaultOwner (type.typeID, tool.classificationItems), filter))
		definitions.Push (std::move (definition));
	return NoError;
}

GSErrCode ACAPI_Element_GetPropertyValueOfDefaultElem (const API_ElemType& type, const API_Guid& propertyGuid, API_Property& property)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Element_GetPropertyValueOfDefaultElem", [&] { return ToolDefaultKey (type) + " " + GuidText (propertyGuid); }))
		return err;
	if (!IsValidElemType (type.typeID))
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const std::optional<API_PropertyDefinition> definition = FindPropertyDefinition (session.project, propertyGuid);
	// Only an unknown guid is an error. A known definition that does not apply to the tool still
	// goes through DefaultRecord, and the call returns NoError.
	if (!definition.has_value ())
		return APIERR_BADID;
	property = DefaultRecord (session.project, ToolDefaultOf (session.project, type), type.typeID, *definition);
	return NoError;
}

bool ACAPI_Element_IsPropertyDefinitionAvailableDefault (const API_ElemType& type, const API_Guid& propertyGuid)
{
	return AskToolDefault ("ACAPI_Element_IsPropertyDefinitionAvailableDefault", type, propertyGuid);
}

// No visibility is kept apart from availability.
bool ACAPI_Element_IsPropertyDefinitionVisibleDefault (const API_ElemType& type, const API_Guid& propertyGuid)
{
	return AskToolDefault ("ACAPI_Element_IsPropertyDefinitionVisibleDefault", type, propertyGuid);
}
