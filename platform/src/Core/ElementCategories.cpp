// An element's values in the project's element categories.
#include "Core/ElementCategories.hpp"

#include <algorithm>

namespace acstub::model {

namespace {

// Works out which value of a category applies to an element, and from that whether and how a
// renovation filter shows it. A value is looked for in the element's own choices, then in its
// tool's defaults, then at the head of the category. Renovation status and filter are read from
// the position of that value in the category's list, so the order of the values carries meaning.
// Window lookups supply the filter guid that the display decision takes.
constexpr API_ElemTypeID UncategorizedTypes[] = {
	API_ZombieElemID, API_DimensionID, API_RadialDimensionID, API_LevelDimensionID, API_AngleDimensionID,
	API_TextID, API_LabelID, API_CutPlaneID, API_CameraID, API_CamSetID, API_GroupID, API_SectElemID,
	API_DetailID, API_ElevationID, API_InteriorElevationID, API_WorksheetID, API_HotlinkID, API_ChangeMarkerID
};

// The types listed here gain the structural categories; railings are added by range instead.
constexpr API_ElemTypeID ConstructionTypes[] = {
	API_WallID, API_ColumnID, API_BeamID, API_WindowID, API_DoorID, API_ObjectID, API_LampID, API_SlabID,
	API_RoofID, API_MeshID, API_CurtainWallID, API_CurtainWallSegmentID, API_CurtainWallFrameID,
	API_CurtainWallPanelID, API_CurtainWallJunctionID, API_CurtainWallAccessoryID, API_ShellID, API_SkylightID,
	API_MorphID, API_StairID, API_RiserID, API_TreadID, API_StairStructureID, API_BeamSegmentID,
	API_ColumnSegmentID, API_OpeningID
};

bool IsRailingType (API_ElemTypeID type)
{
	// Both ends are included, and the test relies on the railing ids being consecutive in the
	// enumeration.
	return type >= API_RailingID && type <= API_RailingEndFinishID;
}

template <size_t N>
bool IsListed (const API_ElemTypeID (&types)[N], API_ElemTypeID type)
{
	return std::find (std::begin (types), std::end (types), type) != std::end (types);
}

}

bool CarriesCategory (API_ElemTypeID type, API_ElemCategoryID category)
{
	switch (category) {
		case API_ElemCategory_StructuralFunction:
		case API_ElemCategory_Position:
		case API_ElemCategory_BRI:
			return IsListed (ConstructionTypes, type) || IsRailingType (type);
		case API_ElemCategory_RenovationStatus:
		case API_ElemCategory_RenovationFilter:
			// This works by exclusion, unlike the structural categories: a type up to the last id
			// carries the renovation categories unless it is listed as uncategorized.
			return type > API_ZombieElemID && type <= API_LastElemType && !IsListed (UncategorizedTypes, type);
		default:
			return false;
	}
}

// The result points into the project's own list, so it must not be kept across a change to that
// list.
const CategoryData* FindCategory (const ProjectState& project, const API_Guid& guid)
{
	for (const CategoryData& data : project.categories)
		if (data.category.guid == guid)
			return &data;
	return nullptr;
}

const API_ElemCategoryValue* FindCategoryValue (const CategoryData& category, const API_Guid& guid)
{
	for (const API_ElemCategoryValue& value : category.values)
		if (value.guid == guid)
			return &value;
	return nullptr;
}

API_Guid ChosenValue (const std::vector<CategoryChoice>& choices, const API_Guid& category)
{
	for (const CategoryChoice& choice : choices)
		if (choice.category == category)
			return choice.value;
	return APINULLGuid;
}

void ChooseValue (std::vector<CategoryChoice>& choices, const API_Guid& category, const API_Guid& value)
{
	for (CategoryChoice& choice : choices)
		if (choice.category == category) {
			choice.value = value;
			return;
		}
	choices.push_back ({ category, value });
}

API_Guid ElementCategoryValue (const ProjectState& project, const ElementData& element, const CategoryData& category)
{
	const API_Elem_Head& header = element.element.header;
	if (!CarriesCategory (header.type.typeID, category.category.categoryID))
		return APINULLGuid;
	// A choice counts only while its value is still in the category. One that names a removed
	// value falls through to the tool default, just as if nothing had been chosen.
	if (auto own = project.elementCategoryValues.find (header.guid); own != project.elementCategoryValues.end ())
		if (API_Guid value = ChosenValue (own->second, category.category.guid); FindCategoryValue (category, value) != nullptr)
			return value;
	if (auto tool = project.categoryDefaults.find (header.type.typeID); tool != project.categoryDefaults.end ())
		if (API_Guid value = ChosenValue (tool->second, category.category.guid); FindCategoryValue (category, value) != nullptr)
			return value;
	// The first value serves as the category's default, so reordering the values changes what
	// elements without a choice get.
	return category.values.empty () ? APINULLGuid : category.values.front ().guid;
}

API_RenovationStatusType RenovationStatusOf (const ProjectState& project, const ElementData& element)
{
	// The values stand in Archicad's order: Existing, To Be Demolished, New.
	constexpr API_RenovationStatusType ByPosition[] = { API_ExistingStatus, API_DemolishedStatus, API_NewStatus };
	for (const CategoryData& category : project.categories) {
		if (category.category.categoryID != API_ElemCategory_RenovationStatus)
			continue;
		const API_Guid value = ElementCategoryValue (project, element, category);
		// The position decides, not the name: a match at index 1 gives demolished. The double
		// bound covers lists shorter or longer than three, and a value in fourth place ends as
		// undefined.
		for (size_t i = 0; i < category.values.size () && i < std::size (ByPosition); ++i)
			if (category.values[i].guid == value)
				return ByPosition[i];
		return API_UndefinedStatus;
	}
	return API_UndefinedStatus;
}

std::string RenovationWindowKey (const API_DatabaseInfo& database)
{
	return std::to_string (database.typeID) + ":" + GuidText (database.databaseUnId.elemSetId);
}

API_Guid RenovationFilterOfWindow (const ProjectState& project, const API_DatabaseInfo& database)
{
	const RenovationFilterStore& store = project.renovationFilters;
	// A window without an entry of its own follows the project's default, and so changes along
	// with it.
	const auto found = store.Active ().find (RenovationWindowKey (database));
	return found != store.Active ().end () ? found->second : store.DefaultFilter ();
}

API_Guid RenovationFilterOf3DWindow (const ProjectState& project)
{
	// Asked for element after element: its key is made once.
	static const std::string key = [] {
		// The database guid stays null here, so the entry found is the one stored under the 3D
		// window type with a null database.
		API_DatabaseInfo window {};
		window.typeID = APIWind_3DModelID;
		return RenovationWindowKey (window);
	} ();
	const RenovationFilterStore& store = project.renovationFilters;
	const auto found = store.Active ().find (key);
	return found != store.Active ().end () ? found->second : store.DefaultFilter ();
}

namespace {

// Show on Renovation Filter: past "All Relevant Filters", each value keeps the element to one
// filter, the project's filters in their order.
bool KeptToAnotherFilter (const ProjectState& project, const ElementData& element, const API_Guid& filter)
{
	const IndexedList<RenovationFilterData, RenovationFilterKeys>& filters = project.renovationFilters.filters;
	for (const CategoryData& category : project.categories) {
		if (category.category.categoryID != API_ElemCategory_RenovationFilter)
			continue;
		// An element that does not carry the category gets a null guid, matches no value and is
		// kept to no filter.
		const API_Guid value = ElementCategoryValue (project, element, category);
		// Value 0 stands for all filters, so value i pairs with filter i - 1: the value at index 2
		// keeps the element to the second filter and hides it under the others. A value with no
		// filter at its place hides nothing.
		for (size_t i = 1; i < category.values.size (); ++i)
			if (category.values[i].guid == value)
				return i - 1 < filters.size () && filters[i - 1].guid != filter;
		return false;
	}
	return false;
}

}

RenovationDisplay RenovationDisplayOf (const ProjectState& project, const ElementData& element, const API_Guid& filter)
{
	const RenovationFilterData* data = project.renovationFilters.filters.Find (filter);
	if (data == nullptr)
		return RenovationDisplay::Show;
	// A section element shows its model element as that one's status asks.
	const ElementData* judged = &element;
	// If the parent is not found, the section element is judged itself. Its type carries no
	// renovation category, so it ends up shown.
	if (element.element.header.type.typeID == API_SectElemID)
		if (const ElementData* parent = FindElement (project, element.element.sectElem.parentGuid))
			judged = parent;
	// This comes before the status, so an element kept to another filter is hidden even where its
	// status would be shown.
	if (KeptToAnotherFilter (project, *judged, filter))
		return RenovationDisplay::Hide;
	switch (RenovationStatusOf (project, *judged)) {
		case API_ExistingStatus:	return data->options.existing;
		case API_DemolishedStatus:	return data->options.demolished;
		case API_NewStatus:			return data->options.newConstruction;
		default:					return RenovationDisplay::Show;
	}
}

}
