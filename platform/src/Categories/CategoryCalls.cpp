// The ACAPI_Category calls: listing the categories and their values, reading the values of
// elements and tool defaults, and setting an element's value inside an undoable step.
#include "Core/ElementCategories.hpp"
#include "Elements/ChangeGate.hpp"
#include "Elements/ElementTypes.hpp"

#include "StandIn/Calls.hpp"

using namespace acstub::model;

namespace {

// The key of every category call: the category type's number.
std::string CategoryKey (const API_ElemCategory& category)
{
	return std::to_string (Int32 (category.categoryID));
}

// A category the project has, found by the guid of the caller's record.
const CategoryData* ProjectCategory (const ProjectState& project, const API_ElemCategory& category)
{
	// Only the guid of the caller's record is used. The callers below therefore take the category
	// type from the record found here, not from the one passed in.
	return FindCategory (project, category.guid);
}

void FillValue (const CategoryData& category, const API_Guid& valueGuid, API_ElemCategoryValue& value)
{
	// A null or unknown guid leaves a zeroed value that names just its category, so the caller can
	// tell "no value" by the null guid. A value that is found replaces the whole record.
	value = {};
	value.category = category.category;
	if (const API_ElemCategoryValue* found = FindCategoryValue (category, valueGuid))
		value = *found;
}

}

GSErrCode ACAPI_Category_GetElementCategories (GS::Array<API_ElemCategory>* categoryList)
{
	// An error from here is returned before the parameters are looked at, as in the other calls of
	// this group.
	if (GSErrCode err = acstub::Call ("ACAPI_Category_GetElementCategories"))
		return err;
	if (categoryList == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// Cleared only after the checks, so a refused call leaves the caller's list as it was.
	categoryList->Clear ();
	for (const CategoryData& data : session.project.categories)
		categoryList->Push (data.category);
	return NoError;
}

GSErrCode ACAPI_Category_GetElementCategoryValues (const API_ElemCategory* elemCategory, GS::Array<API_ElemCategoryValue>* valueList)
{
	// The key is made before the null check below, so it has to cope with a null category itself
	// and is then empty.
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Category_GetElementCategoryValues", [&] { return elemCategory != nullptr ? CategoryKey (*elemCategory) : std::string (); }))
		return err;
	if (elemCategory == nullptr || valueList == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const CategoryData* category = ProjectCategory (session.project, *elemCategory);
	if (category == nullptr)
		return APIERR_BADPARS;
	valueList->Clear ();
	for (const API_ElemCategoryValue& value : category->values)
		valueList->Push (value);
	return NoError;
}

GSErrCode ACAPI_Category_GetCategoryValue (const API_Guid& elemGuid, const API_ElemCategory& elemCategory, API_ElemCategoryValue* value)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Category_GetCategoryValue", [&] { return CategoryKey (elemCategory); }))
		return err;
	if (value == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const ElementData* element = FindElement (session.project, elemGuid);
	if (element == nullptr)
		return APIERR_BADID;
	const CategoryData* category = ProjectCategory (session.project, elemCategory);
	// An unknown element gives APIERR_BADID above; an unknown category, or one this type of
	// element does not carry, gives APIERR_BADPARS.
	if (category == nullptr || !CarriesCategory (element->element.header.type.typeID, category->category.categoryID))
		return APIERR_BADPARS;
	FillValue (*category, ElementCategoryValue (session.project, *element, *category), *value);
	return NoError;
}

GSErrCode ACAPI_Category_GetCategoryValueDefault (const API_ElemType& type, const API_ElemCategory& elemCategory, API_ElemCategoryValue* value)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Category_GetCategoryValueDefault", [&] { return CategoryKey (elemCategory); }))
		return err;
	if (value == nullptr || !IsValidElemType (type.typeID))
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const CategoryData* category = ProjectCategory (session.project, elemCategory);
	if (category == nullptr || !CarriesCategory (type.typeID, category->category.categoryID))
		return APIERR_BADPARS;
	// Stays null when the type has no entry. The call then still succeeds, and FillValue returns a
	// value with only the category set.
	API_Guid chosen = APINULLGuid;
	if (auto tool = session.project.categoryDefaults.find (type.typeID); tool != session.project.categoryDefaults.end ())
		chosen = ChosenValue (tool->second, category->category.guid);
	FillValue (*category, chosen, *value);
	return NoError;
}

// All checks come before the first write, so a refused call changes neither the values nor the
// element.
GSErrCode ACAPI_Category_SetCategoryValue (const API_Guid& elemGuid, const API_ElemCategory& elemCategory, const API_ElemCategoryValue& value)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Category_SetCategoryValue", [&] { return CategoryKey (elemCategory); }))
		return err;
	Session& session = TheSession ();
	{
		Lock lock (session.mutex);
		if (!InUndoScope (session))
			return APIERR_NEEDSUNDOSCOPE;
		const ElementData* element = FindElement (session.project, elemGuid);
		if (element == nullptr)
			return APIERR_BADID;
		const CategoryData* category = ProjectCategory (session.project, elemCategory);
		// Only the guid of the passed value is read, and it must belong to this category. A null
		// guid is refused here, while the call for tool defaults accepts it.
		if (category == nullptr || !CarriesCategory (element->element.header.type.typeID, category->category.categoryID) ||
			FindCategoryValue (*category, value.guid) == nullptr)
			return APIERR_BADPARS;
		if (GSErrCode refused = CheckElementEditable (session.project, *element); refused != NoError)
			return refused;
		ChooseValue (session.project.elementCategoryValues[elemGuid], category->category.guid, value.guid);
		// The values are kept apart from the element's record, so the element itself is put back
		// with a new stamp. That stamp is what lets a comparison by modification stamps report the
		// element as modified.
		ElementData changed = *element;
		changed.element.header.modiStamp = NextStamp (session.project);
		// Copied before the record is moved from, as the event below still needs it.
		const API_Elem_Head header = changed.element.header;
		ReplaceElement (session.project, std::move (changed));
		QueueEvent (session, APINotifyElement_Change, header);
	}
	return NoError;
}

// Tool defaults are no elements: no undo scope is asked for, no stamp changes and no event is
// queued.
GSErrCode ACAPI_Category_SetCategoryValueDefault (const API_ElemType& type, const API_ElemCategory& elemCategory, const API_ElemCategoryValue& value)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Category_SetCategoryValueDefault", [&] { return CategoryKey (elemCategory); }))
		return err;
	if (!IsValidElemType (type.typeID))
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const CategoryData* category = ProjectCategory (session.project, elemCategory);
	if (category == nullptr || !CarriesCategory (type.typeID, category->category.categoryID))
		return APIERR_BADPARS;
	// A null guid passes without a look-up and goes on to ChooseValue; other guids must name a
	// value of this category.
	if (!IsNullGuid (value.guid) && FindCategoryValue (*category, value.guid) == nullptr)
		return APIERR_BADPARS;
	ChooseValue (session.project.categoryDefaults[type.typeID], category->category.guid, value.guid);
	return NoError;
}
