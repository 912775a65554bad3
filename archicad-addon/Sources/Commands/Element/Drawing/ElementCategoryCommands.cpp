// GetElementCategories, GetCategoryValuesOfElements, GetCategoryValuesOfDefaults and
// SetCategoryValuesOfElements: the element categories of the project and the values of elements
// and tool defaults in them.
#include "Commands/Element/Drawing/DrawingCommands.hpp"
#include "Converters/ElementHelpers.hpp"
#include "Converters/ElementTypes.hpp"
#include "Framework/ObjectItems.hpp"

#include <map>

namespace {

// Ties an Archicad category ID to the type name the commands use for it in JSON. Both lookups
// below scan the one table of these rows, so a row makes a type readable in answers and accepted
// in requests at the same time, and the two directions cannot drift apart.
struct CategoryTypeName {
	API_ElemCategoryID id;
	const char*        name;
};

// Any other category type is invisible to the commands.
constexpr CategoryTypeName CategoryTypeNames[] = {
	{ API_ElemCategory_StructuralFunction, "StructuralFunction" },
	{ API_ElemCategory_Position,           "Position"           },
	{ API_ElemCategory_RenovationStatus,   "RenovationStatus"   },
	{ API_ElemCategory_RenovationFilter,   "RenovationFilter"   },
	{ API_ElemCategory_BRI,                "BRI"                },
};

// Null means the type has no row in the table. CreateCategoryEntry and CreateCategoryHead turn the
// result into a string without checking it, so categories must be filtered through this function
// before they reach either of them.
const char* CategoryTypeNameOf (API_ElemCategoryID id)
{
	for (const CategoryTypeName& row : CategoryTypeNames)
		if (row.id == id)
			return row.name;
	return nullptr;
}

// Matched exactly, case included; API_ElemCategory_Undefined for any other name.
API_ElemCategoryID CategoryTypeFromName (const GS::UniString& name)
{
	for (const CategoryTypeName& row : CategoryTypeNames)
		if (name == GS::UniString (row.name))
			return row.id;
	return API_ElemCategory_Undefined;
}

// The result points into the array passed in, so that array must outlive it and stay unchanged
// while it is used. The first category of the type wins; null means the project has none.
const API_ElemCategory* FindCategoryOfType (const GS::Array<API_ElemCategory>& categories, API_ElemCategoryID id)
{
	for (const API_ElemCategory& category : categories)
		if (category.categoryID == id)
			return &category;
	return nullptr;
}

GS::UniString UnknownCategoryTypeMessage (const GS::UniString& name)
{
	return GS::UniString::Printf ("Unknown category type '%T'.", name.ToPrintf ());
}

GS::UniString UnavailableCategoryMessage (const GS::UniString& name)
{
	return GS::UniString::Printf ("The %T category is not available in this project.", name.ToPrintf ());
}

GS::UniString FailedValuesMessage (const GS::UniString& name)
{
	return GS::UniString::Printf ("Failed to get the values of the %T category.", name.ToPrintf ());
}

const char* const FailedCategoriesMessage = "Failed to get the element categories.";

// Precondition: the category's type has a row in the name table, since the name is not checked for
// null here. Values keep the order of the array passed in.
GS::ObjectState CreateCategoryEntry (const API_ElemCategory& category, const GS::Array<API_ElemCategoryValue>& values)
{
	GS::ObjectState entry;
	entry.Add ("categoryId", CreateGuidObjectState (category.guid));
	entry.Add ("type", GS::UniString (CategoryTypeNameOf (category.categoryID)));
	entry.Add ("name", GS::UniString (category.name));
	const auto addValue = entry.AddList<GS::ObjectState> ("values");
	for (const API_ElemCategoryValue& value : values) {
		GS::ObjectState valueEntry;
		valueEntry.Add ("categoryValueId", CreateGuidObjectState (value.guid));
		valueEntry.Add ("name", GS::UniString (value.name));
		valueEntry.Add ("isVisibleOnUI", value.isVisibleOnUI);
		valueEntry.Add ("usableAsCriteria", value.usableAsCriteria);
		addValue (valueEntry);
	}
	return entry;
}

// {"type", "categoryId"}: the part of a category value object that names the category.
GS::ObjectState CreateCategoryHead (const API_ElemCategory& category)
{
	GS::ObjectState head;
	head.Add ("type", GS::UniString (CategoryTypeNameOf (category.categoryID)));
	head.Add ("categoryId", CreateGuidObjectState (category.guid));
	return head;
}

ObjectItems ReadCategoryItemList (const GS::ObjectState& parameters, const char* field)
{
	ObjectItems items;
	GetObjectItems (parameters, field, items);
	return items;
}

}

// Resolves the optional "categories" filter against the categories of the project. Named
// categories come back in request order with duplicates kept: BRI, Position, BRI gives three
// entries. The first bad name stops the loop with errorMessage set, and the entries pushed before
// it stay in the array, so callers must check the returned code before using categories.
GSErrCode GetRequestedCategories (const GS::ObjectState& parameters, GS::Array<API_ElemCategory>& categories, GS::UniString& errorMessage)
{
	GS::Array<API_ElemCategory> projectCategories;
	if (const GSErrCode err = ACAPI_Category_GetElementCategories (&projectCategories); err != NoError) {
		errorMessage = FailedCategoriesMessage;
		return err;
	}

	GS::Array<GS::UniString> names;
	// A missing, unreadable or empty list all count as no filter, which selects each project
	// category that has a type name rather than none.
	if (!parameters.Get ("categories", names) || names.IsEmpty ()) {
		categories.Clear ();
		// Dropping the unnamed types here is what lets the object builders use the type name
		// unchecked. The named branch needs no such test, because its IDs come from the table
		// itself.
		for (const API_ElemCategory& category : projectCategories)
			if (CategoryTypeNameOf (category.categoryID) != nullptr)
				categories.Push (category);
		return NoError;
	}

	categories.Clear ();
	for (const GS::UniString& name : names) {
		const API_ElemCategoryID id = CategoryTypeFromName (name);
		if (id == API_ElemCategory_Undefined) {
			errorMessage = UnknownCategoryTypeMessage (name);
			return APIERR_BADPARS;
		}
		// A name can be valid in the table while the project has no category of that type, so this
		// case gets its own message, apart from the one for an unknown name.
		const API_ElemCategory* category = FindCategoryOfType (projectCategories, id);
		if (category == nullptr) {
			errorMessage = UnavailableCategoryMessage (name);
			return APIERR_BADPARS;
		}
		categories.Push (*category);
	}
	return NoError;
}

// The category must have a type name, as those from GetRequestedCategories do. The value is
// expected to be a real one; the defaults command uses the bare category head when there is no
// value.
GS::ObjectState CreateCategoryValueObjectState (const API_ElemCategory& category, const API_ElemCategoryValue& value)
{
	GS::ObjectState object = CreateCategoryHead (category);
	object.Add ("categoryValueId", CreateGuidObjectState (value.guid));
	object.Add ("name", GS::UniString (value.name));
	return object;
}

// ---- GetElementCategories -------------------------------------------------------------------

GS::ObjectState GetElementCategoriesCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	GS::Array<API_ElemCategory> categories;
	if (const GSErrCode err = ACAPI_Category_GetElementCategories (&categories); err != NoError)
		return CreateErrorResponse (err, FailedCategoriesMessage);

	GS::ObjectState answer;
	const auto addCategory = answer.AddList<GS::ObjectState> ("categories");
	for (const API_ElemCategory& category : categories) {
		const char* typeName = CategoryTypeNameOf (category.categoryID);
		// Skipped before the values are read, so a type the commands do not show costs no call and
		// cannot make the command fail.
		if (typeName == nullptr)
			continue;
		GS::Array<API_ElemCategoryValue> values;
		// One failed read replaces the whole answer with an error, including the categories
		// already added, so a caller never takes a partial list for the full one.
		if (const GSErrCode err = ACAPI_Category_GetElementCategoryValues (&category, &values); err != NoError)
			return CreateErrorResponse (err, FailedValuesMessage (typeName));
		addCategory (CreateCategoryEntry (category, values));
	}
	return answer;
}

// ---- GetCategoryValuesOfElements ------------------------------------------------------------

namespace {

// Builds the entry of one element: either its category values or an error object. An error stays
// inside this entry, so the answer keeps one entry per input item, in the same order.
GS::ObjectState CreateElementCategoryValues (const GS::ObjectState& item, const GS::Array<API_ElemCategory>& categories)
{
	if (!item.Contains ("elementId"))
		return CreateErrorResponse (APIERR_BADPARS, "elementId is missing");
	const API_Guid guid = GetGuidFromArrayItem ("elementId", item);
	API_Elem_Head header {};
	// The header only proves that the element exists. Without this test an unknown guid would fail
	// in each category below and be reported as an element without the requested categories.
	if (!LoadElementHeaderByGuid (guid, header))
		return CreateErrorResponse (APIERR_BADID, "Element not found.");

	GS::Array<GS::ObjectState> values;
	for (const API_ElemCategory& category : categories) {
		API_ElemCategoryValue value {};
		// A failed read and a null value guid are both taken as the element not having this
		// category. The list can therefore be shorter than the request, and entries have to be
		// matched by type, not by position.
		if (ACAPI_Category_GetCategoryValue (guid, category, &value) != NoError || IsNullGuid (value.guid))
			continue;
		values.Push (CreateCategoryValueObjectState (category, value));
	}
	if (values.IsEmpty ())
		return CreateErrorResponse (APIERR_GENERAL, "The element has none of the requested categories.");
	GS::ObjectState answer;
	answer.Add ("categoryValues", values);
	return answer;
}

}

GS::ObjectState GetCategoryValuesOfElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	const ObjectItems items = ReadCategoryItemList (parameters, "elements");
	GS::Array<API_ElemCategory> categories;
	GS::UniString errorMessage;
	// The filter is shared by all items and resolved once, so a bad category name fails the whole
	// command, while a bad element fails only its own entry.
	if (const GSErrCode err = GetRequestedCategories (parameters, categories, errorMessage); err != NoError)
		return CreateErrorResponse (err, errorMessage);

	GS::ObjectState answer;
	const auto addItem = answer.AddList<GS::ObjectState> ("categoryValuesOfElements");
	for (const GS::ObjectState& item : items)
		addItem (CreateElementCategoryValues (item, categories));
	return answer;
}

// ---- GetCategoryValuesOfDefaults ------------------------------------------------------------

namespace {

// Counterpart of CreateElementCategoryValues for a tool's defaults, again with errors kept inside
// the entry of the type concerned.
GS::ObjectState CreateDefaultCategoryValues (const GS::UniString& typeName, const GS::Array<API_ElemCategory>& categories)
{
	const API_ElemTypeID typeID = GetElementTypeFromNonLocalizedName (typeName);
	if (typeID == API_ZombieElemID)
		return CreateErrorResponse (APIERR_BADPARS, GS::UniString::Printf ("Invalid elementType '%T'.", typeName.ToPrintf ()));
	// The defaults are addressed by the type alone, without a variation.
	const API_ElemType type (typeID);

	GS::Array<GS::ObjectState> values;
	for (const API_ElemCategory& category : categories) {
		API_ElemCategoryValue value {};
		if (ACAPI_Category_GetCategoryValueDefault (type, category, &value) != NoError)
			continue;
		// Unlike for elements, a null value guid is kept here: the default has the category but no
		// value in it. If Position has a value and BRI a null guid, the first entry carries all
		// four fields and the second only type and categoryId.
		values.Push (IsNullGuid (value.guid) ? CreateCategoryHead (category) : CreateCategoryValueObjectState (category, value));
	}
	if (values.IsEmpty ())
		return CreateErrorResponse (APIERR_GENERAL, GS::UniString::Printf ("The defaults of elementType '%T' have none of the requested categories.", typeName.ToPrintf ()));
	GS::ObjectState answer;
	answer.Add ("categoryValues", values);
	return answer;
}

}

GS::ObjectState GetCategoryValuesOfDefaultsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::Array<GS::UniString> typeNames;
	parameters.Get ("elementTypes", typeNames);
	GS::Array<API_ElemCategory> categories;
	GS::UniString errorMessage;
	if (const GSErrCode err = GetRequestedCategories (parameters, categories, errorMessage); err != NoError)
		return CreateErrorResponse (err, errorMessage);

	GS::ObjectState answer;
	const auto addItem = answer.AddList<GS::ObjectState> ("categoryValuesOfDefaults");
	for (const GS::UniString& typeName : typeNames)
		addItem (CreateDefaultCategoryValues (typeName, categories));
	return answer;
}

// ---- SetCategoryValuesOfElements ------------------------------------------------------------

namespace {

// The values of each category an item named, read from Archicad once per call.
using CategoryValueCache = std::map<API_ElemCategoryID, GS::Array<API_ElemCategoryValue>>;

const API_ElemCategoryValue* FindCategoryValueByGuid (const GS::Array<API_ElemCategoryValue>& values, const API_Guid& guid)
{
	for (const API_ElemCategoryValue& value : values)
		if (value.guid == guid)
			return &value;
	return nullptr;
}

// Runs one item and answers its own execution result. The item is checked fully before anything is
// changed, and the value is searched only among those of the category named by "type", so a value
// id belonging to another category is refused.
GS::ObjectState SetCategoryValueOfElement (const GS::ObjectState& item, const GS::Array<API_ElemCategory>& projectCategories, CategoryValueCache& cache)
{
	if (!item.Contains ("elementId"))
		return CreateFailedExecutionResult (APIERR_BADPARS, "elementId is missing");
	if (!item.Contains ("categoryValueId"))
		return CreateFailedExecutionResult (APIERR_BADPARS, "categoryValueId is missing");
	GS::UniString typeName;
	if (!item.Get ("type", typeName))
		typeName.Clear ();
	const API_ElemCategoryID typeID = CategoryTypeFromName (typeName);
	if (typeID == API_ElemCategory_Undefined)
		return CreateFailedExecutionResult (APIERR_BADPARS, UnknownCategoryTypeMessage (typeName));
	const API_ElemCategory* category = FindCategoryOfType (projectCategories, typeID);
	if (category == nullptr)
		return CreateFailedExecutionResult (APIERR_BADPARS, UnavailableCategoryMessage (typeName));

	// Items naming the same category share one read: 200 items of type Position read its values
	// once. A failed read is not stored, so the next item of that type tries again.
	auto cached = cache.find (typeID);
	if (cached == cache.end ()) {
		GS::Array<API_ElemCategoryValue> values;
		if (const GSErrCode err = ACAPI_Category_GetElementCategoryValues (category, &values); err != NoError)
			return CreateFailedExecutionResult (err, FailedValuesMessage (typeName));
		cached = cache.emplace (typeID, values).first;
	}

	const API_Guid valueGuid = GetGuidFromArrayItem ("categoryValueId", item);
	// Points into the cached array. Inserting into a std::map does not move its other entries, and
	// nothing touches this one before the value is set.
	const API_ElemCategoryValue* value = FindCategoryValueByGuid (cached->second, valueGuid);
	if (value == nullptr)
		return CreateFailedExecutionResult (APIERR_BADPARS, GS::UniString::Printf (
			"categoryValueId %T is not a value of the %T category. GetElementCategories lists the values of each category.",
			APIGuidToString (valueGuid).ToPrintf (), typeName.ToPrintf ()));

	const API_Guid elementGuid = GetGuidFromArrayItem ("elementId", item);
	API_Elem_Head header {};
	// Tested ahead of the set call so that a missing element gets its own message instead of the
	// one about unsupported element types.
	if (!LoadElementHeaderByGuid (elementGuid, header))
		return CreateFailedExecutionResult (APIERR_BADID, "Element not found.");
	if (const GSErrCode err = ACAPI_Category_SetCategoryValue (elementGuid, *category, *value); err != NoError)
		return CreateFailedExecutionResult (err, GS::UniString::Printf (
			"Failed to set the %T category of the element. Elements of this type may not have this category.", typeName.ToPrintf ()));
	return CreateSuccessfulExecutionResult ();
}

}

GS::ObjectState SetCategoryValuesOfElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	const ObjectItems items = ReadCategoryItemList (parameters, "elementCategoryValues");
	GS::Array<API_ElemCategory> projectCategories;
	// Read before the undoable step is started, so a failure here ends the command with no element
	// touched.
	if (const GSErrCode err = ACAPI_Category_GetElementCategories (&projectCategories); err != NoError)
		return CreateErrorResponse (err, FailedCategoriesMessage);

	CategoryValueCache cache;
	// The category list and the cache are captured by reference, so what one item reads is there
	// for the items after it.
	return RunItemsInUndoableStep ("SetCategoryValuesOfElements", items, [&] (const GS::ObjectState& item) {
		return SetCategoryValueOfElement (item, projectCategories, cache);
	});
}
