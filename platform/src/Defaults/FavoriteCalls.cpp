// Reading a favorite by its exact name, with the parts the caller asks for.
#include "Defaults/ToolDefaults.hpp"

#include "Core/ElementCategories.hpp"
#include "Elements/ElementAccess.hpp"
#include "Elements/MemoParts.hpp"

#include "ACAPI/APIFavorites.hpp"
#include "StandIn/Calls.hpp"

using namespace acstub::model;

namespace {

// The category values as the caller's records; a value the project no longer has is left out.
GS::Array<API_ElemCategoryValue> FavoriteCategoryValues (const ProjectState& project, const FavoriteData& data)
{
	GS::Array<API_ElemCategoryValue> values;
	for (const CategoryChoice& choice : data.categoryValues) {
		const CategoryData* category = FindCategory (project, choice.category);
		const API_ElemCategoryValue* value = category != nullptr ? FindCategoryValue (*category, choice.value) : nullptr;
		if (value != nullptr)
			values.Push (*value);
	}
	return values;
}

// The memos are handed out last, so that nothing is left to free when an earlier part fails.
GSErrCode GiveFavorite (const ProjectState& project, const FavoriteData& data, API_Favorite& favorite)
{
	CopyOut (ElementData { data.element, {}, APINULLGuid }, favorite.element);
	if (favorite.properties.HasValue ())
		favorite.properties = GS::Array<API_Property> (data.properties);
	if (favorite.classifications.HasValue ())
		favorite.classifications = GS::Array<GS::Pair<API_Guid, API_Guid>> (data.classifications);
	if (favorite.elemCategoryValues.HasValue ())
		favorite.elemCategoryValues = FavoriteCategoryValues (project, data);
	if (favorite.memo.HasValue ()) {
		favorite.memo.Get () = {};
		if (GSErrCode err = GiveMemoParts (data.memo, favorite.memo.Get (), APIMemoMask_All); err != NoError)
			return err;
	}
	if (favorite.subElements.HasValue ()) {
		GS::Array<API_SubElement> subElements;
		if (data.marker.has_value ()) {
			API_SubElement sub {};
			sub.subType = data.marker->subType;
			CopyOut (ElementData { data.marker->element, {}, APINULLGuid }, sub.subElem);
			if (GSErrCode err = GiveMemoParts (data.marker->memo, sub.memo, APIMemoMask_All); err != NoError) {
				if (favorite.memo.HasValue ())
					DisposeMemoParts (favorite.memo.Get ());
				return err;
			}
			subElements.Push (sub);
		}
		favorite.subElements = subElements;
	}
	return NoError;
}

}

GSErrCode ACAPI_Favorite_Get (API_Favorite* favorite)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Favorite_Get", favorite != nullptr ? favorite->name.ToUTF8 () : std::string ()))
		return err;
	if (favorite == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const FavoriteData* data = FindFavorite (session.project, favorite->name);
	if (data == nullptr)
		return APIERR_BADNAME;
	return GiveFavorite (session.project, *data, *favorite);
}
