// The settings a Favorite holds, taken as a tool's settings: made the defaults of the Favorite's
// tool, and Favorites made from the Opening tool's settings.
#include "Defaults/ToolDefaults.hpp"

#include "Core/ElementCategories.hpp"
#include "Core/PropertyValueForms.hpp"
#include "Elements/ElementTypes.hpp"
#include "ObjectAPI/ObjectAPIState.hpp"

#include "ACAPI/APIErrors.hpp"

namespace acstub::model {

namespace {

// The stored lists as the defaults take them: an entry the project no longer has (a deleted
// classification item, property or category value) is passed over, as Archicad drops it.
void TakeClassifications (const ProjectState& project, const FavoriteData& favorite, ToolDefaultData& data)
{
	for (const auto& [system, item] : favorite.classifications)
		if (const std::optional<ClassificationChoice> choice = ClassificationChoiceOf (project.classifications, item))
			ChooseClassification (data.classificationItems, *choice);
}

void TakeProperties (const ProjectState& project, const FavoriteData& favorite, ToolDefaultData& data)
{
	for (const API_Property& property : favorite.properties) {
		std::optional<API_PropertyDefinition> definition = FindPropertyDefinition (project, property.definition.guid);
		if (!definition.has_value () || (!property.isDefault && !PropertyValueFits (*definition, property.value)))
			continue;
		std::erase_if (data.properties, [&] (const API_Property& held) { return held.definition.guid == property.definition.guid; });
		// A default value is the definition's own: the default element holds none.
		if (!property.isDefault) {
			data.properties.push_back (property);
			data.properties.back ().definition = std::move (*definition);
		}
	}
}

void TakeCategoryValues (ProjectState& project, const FavoriteData& favorite, API_ElemTypeID type)
{
	for (const CategoryChoice& choice : favorite.categoryValues) {
		const CategoryData* category = FindCategory (project, choice.category);
		if (category == nullptr || !CarriesCategory (type, category->category.categoryID) || FindCategoryValue (*category, choice.value) == nullptr)
			continue;
		ChooseValue (project.categoryDefaults[type], choice.category, choice.value);
	}
}

}

GSErrCode MakeFavoriteTheToolDefault (ProjectState& project, const FavoriteData& favorite)
{
	const API_ElemType type = favorite.element.header.type;
	if (!FavoriteTypeHasTool (type.typeID))
		return APIERR_BADELEMENTTYPE;
	// Checked before anything changes, so that a refusal leaves the tool as it was.
	if (FindAttribute (project, API_LayerID, favorite.element.header.layer) == nullptr)
		return APIERR_BADINDEX;
	ToolDefaultData data = ToolDefaultOf (project, type);
	data.element = favorite.element;
	data.memo = favorite.memo;
	if (favorite.marker.has_value ())
		data.marker = favorite.marker;
	TakeClassifications (project, favorite, data);
	TakeProperties (project, favorite, data);
	PutToolDefault (project, type, std::move (data));
	TakeCategoryValues (project, favorite, type.typeID);
	if (type.typeID == API_OpeningID)
		project.openingDefault = favorite.opening != nullptr ? favorite.opening
															 : std::make_shared<const ACAPI::Element::OpeningState> (acstub::objectapi::DefaultOpeningSettings ());
	return NoError;
}

FavoriteData FavoriteOfOpeningSettings (const ProjectState& project, const ACAPI::Element::OpeningState& settings)
{
	// The rest of the tool's settings come along: its layer and its default element's lists.
	const ToolDefaultData tool = ToolDefaultOf (project, API_ElemType (API_OpeningID));
	FavoriteData data;
	data.element = tool.element;
	data.element.header.guid = APINULLGuid;
	for (const ClassificationChoice& choice : tool.classificationItems)
		data.classifications.push_back ({ choice.system, choice.item });
	data.properties = tool.properties;
	if (const auto values = project.categoryDefaults.find (API_OpeningID); values != project.categoryDefaults.end ())
		data.categoryValues = values->second;
	data.opening = std::make_shared<const ACAPI::Element::OpeningState> (settings);
	return data;
}

void CheckFavoriteSettings (const FavoriteData& favorite, std::vector<std::string>& broken)
{
	if (favorite.opening != nullptr && favorite.element.header.type.typeID != API_OpeningID)
		broken.push_back ("the favorite \"" + favorite.name.ToUTF8 () + "\": Opening settings in a favorite of another type");
}

}
