// Reading Favorites: the names of a type, every Favorite with its type, the preview image of one,
// and the classifications, property values and category values they store.
#include "Commands/Favorites/FavoritesCommands.hpp"

#include "Converters/Base64.hpp"
#include "Converters/ElementTypes.hpp"
#include "Converters/ImageFileTypes.hpp"
#include "Converters/PropertyValues.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/Favorite.hpp"
#include "Graphix/NativeImage.hpp"

#include <optional>

namespace {

using ImageEncoding = NewDisplay::NativeImage::Encoding;

// Handed to ReadImageSide as the default for the width and the height alike.
constexpr UInt32 DefaultPreviewSide = 128;

// "elementType" read as an element type; an error answer for a name outside the 72, no type
// when the field is absent.
std::optional<GS::ObjectState> ReadElementType (const GS::ObjectState& parameters, std::optional<API_ElemTypeID>& type)
{
	// The returned value carries only the error, so callers test it first and look at type
	// afterwards. An absent field leaves type unset and is no error; an unknown name also leaves
	// it unset, but returns the error answer.
	GS::UniString name;
	if (!parameters.Get ("elementType", name))
		return std::nullopt;
	const API_ElemTypeID id = GetElementTypeFromNonLocalizedName (name);
	if (id == API_ZombieElemID)
		return CreateErrorResponse (APIERR_BADPARS, GS::UniString::Printf ("Invalid elementType '%T'.", name.ToPrintf ()));
	type = id;
	return std::nullopt;
}

// Every status other than the two named is reported as NotAvailable, so a caller sees just three
// texts.
const char* PropertyStatusName (API_PropertyValueStatus status)
{
	switch (status) {
		case API_Property_HasValue: return "HasValue";
		case API_Property_NotEvaluated: return "NotEvaluated";
		default: return "NotAvailable";
	}
}

// The value is read only when the status is HasValue. With another status the item has neither
// "propertyValue" nor "error", and the caller has to go by "status".
GS::ObjectState PropertyItem (const API_Property& property)
{
	GS::ObjectState item;
	item.Add ("propertyId", CreateGuidObjectState (property.definition.guid));
	item.Add ("propertyName", property.definition.name);
	item.Add ("status", GS::UniString (PropertyStatusName (property.status)));
	item.Add ("isDefault", property.isDefault);
	if (property.status == API_Property_HasValue) {
		GS::UniString text;
		// A value that cannot be turned into text puts an error into its own item, so the other
		// properties of the Favorite are still answered.
		if (const GSErrCode err = GetPropertyValueString (property, text); err != NoError) {
			GS::ObjectState error;
			error.Add ("code", Int32 (err));
			error.Add ("message", GS::UniString ("Failed to get property value as string"));
			item.Add ("error", error);
		} else {
			GS::ObjectState value;
			value.Add ("value", text);
			item.Add ("propertyValue", value);
		}
	}
	return item;
}

// Expects the classifications, properties and category values of the Favorite to hold arrays,
// since Get is called on them without a test. GetFavoriteDetailsCommand sets all three before it
// fetches the Favorite. An empty array gives an empty list in the answer.
GS::ObjectState FavoriteDetails (const GS::UniString& name, const API_Favorite& favorite)
{
	GS::ObjectState details;
	details.Add ("favorite", name);
	details.Add ("elementType", GetElementTypeNonLocalizedName (favorite.element.header.type.typeID));
	const auto addClassification = details.AddList<GS::ObjectState> ("classifications");
	// The first identifier of each pair is the classification system and the second is the item
	// chosen in it; swapping them would still compile, as both are API_Guid.
	for (const GS::Pair<API_Guid, API_Guid>& pair : favorite.classifications.Get ()) {
		GS::ObjectState id;
		id.Add ("classificationSystemId", CreateGuidObjectState (pair.first));
		id.Add ("classificationItemId", CreateGuidObjectState (pair.second));
		GS::ObjectState item;
		item.Add ("classificationId", id);
		addClassification (item);
	}
	const auto addProperty = details.AddList<GS::ObjectState> ("properties");
	for (const API_Property& property : favorite.properties.Get ())
		addProperty (PropertyItem (property));
	const auto addCategoryValue = details.AddList<GS::ObjectState> ("categoryValues");
	for (const API_ElemCategoryValue& value : favorite.elemCategoryValues.Get ()) {
		GS::ObjectState item;
		item.Add ("categoryId", CreateGuidObjectState (value.category.guid));
		item.Add ("categoryName", GS::UniString (value.category.name));
		item.Add ("categoryValueId", CreateGuidObjectState (value.guid));
		item.Add ("categoryValueName", GS::UniString (value.name));
		addCategoryValue (item);
	}
	return details;
}

}

GS::ObjectState GetFavoritesByTypeCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	std::optional<API_ElemTypeID> type;
	if (std::optional<GS::ObjectState> error = ReadElementType (parameters, type))
		return *error;
	GS::Array<GS::UniString> names;
	// With no elementType given, API_ZombieElemID is passed as the type. Only the names are
	// wanted, so the other two outputs are null.
	if (const GSErrCode err = ACAPI_Favorite_GetNum (API_ElemType (type.value_or (API_ZombieElemID)), nullptr, nullptr, &names); err != NoError)
		return CreateErrorResponse (err, "Failed to retrieve favorites of the given type.");
	GS::ObjectState answer;
	const auto add = answer.AddList<GS::UniString> ("favorites");
	for (const GS::UniString& name : names)
		add (name);
	return answer;
}

// Lists through the Favorite manager, where GetFavoritesByTypeCommand uses the C function, and so
// can give each name together with its element type.
GS::ObjectState GetAllFavoritesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	std::optional<API_ElemTypeID> type;
	if (std::optional<GS::ObjectState> error = ReadElementType (parameters, type))
		return *error;
	const ACAPI::Favorite::FavoriteManager manager (ACAPI_GetToken ());
	// A listing that failed is no empty one.
	const ACAPI::Result<std::vector<ACAPI::Favorite::Favorite>> favorites =
		type.has_value () ? manager.GetFavoritesByElementType (API_ElemType (*type)) : manager.GetAllFavorites ();
	if (favorites.IsErr ())
		return CreateErrorResponse (favorites.UnwrapErr ().code, GS::UniString ("Failed to list the Favorites: ") + favorites.UnwrapErr ().text);
	GS::ObjectState answer;
	const auto add = answer.AddList<GS::ObjectState> ("favorites");
	for (const ACAPI::Favorite::Favorite& favorite : favorites.Unwrap ()) {
		// A Favorite that is no longer valid is left out without ending the listing, while a valid
		// one whose name cannot be read ends the whole command with an error.
		if (!favorite.IsValid ())
			continue;
		ACAPI::Result<GS::UniString> name = favorite.GetName ();
		if (name.IsErr ())
			return CreateErrorResponse (name.UnwrapErr ().code, "Failed to get the name of a Favorite.");
		GS::ObjectState item;
		item.Add ("name", name.Unwrap ());
		// The type is optional in the answer: if it cannot be read, the item carries the name
		// alone.
		if (ACAPI::Result<API_ElemType> elementType = favorite.GetElementType (); elementType.IsOk ())
			item.Add ("elementType", GetElementTypeNonLocalizedName (elementType.Unwrap ().typeID));
		add (item);
	}
	return answer;
}

// The view, the format and the size are settled before the image is created, so a bad request
// never reaches the drawing call.
GS::ObjectState GetFavoritePreviewImageCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	GS::UniString name;
	if (!parameters.Get ("favorite", name))
		return CreateErrorResponse (APIERR_BADPARS, "Missing favorite parameter.");

	// The 3D view is the default. The chain below lets "3D" through unchanged and refuses any
	// other text it does not know, "2d" included.
	API_ImageViewID view = APIImage_Model3D;
	GS::UniString imageType;
	if (parameters.Get ("imageType", imageType)) {
		if (imageType == "2D")
			view = APIImage_Model2D;
		else if (imageType == "Section")
			view = APIImage_Section;
		else if (imageType != "3D")
			return CreateErrorResponse (APIERR_BADPARS, "Invalid imageType parameter.");
	}
	// PNG is the default, and "png" leaves it as it is. The names are matched exactly, so "jpeg"
	// is refused.
	ImageEncoding encoding = ImageEncoding::PNG;
	GS::UniString format;
	if (parameters.Get ("format", format)) {
		if (format == "jpg")
			encoding = ImageEncoding::JPEG;
		else if (format != "png")
			return CreateErrorResponse (APIERR_BADPARS, "Invalid format parameter.");
	}
	UInt32 width = 0;
	UInt32 height = 0;
	if (std::optional<GS::ObjectState> error = ReadImageSide (parameters, "width", DefaultPreviewSide, width))
		return *error;
	if (std::optional<GS::ObjectState> error = ReadImageSide (parameters, "height", DefaultPreviewSide, height))
		return *error;

	// The image must already have its final size when it is passed on, because the API draws the
	// preview into it.
	NewDisplay::NativeImage image (width, height, 32, nullptr, 1.0);
	if (const GSErrCode err = ACAPI_Favorite_GetPreviewImage (name, view, &image); err != NoError)
		return CreateErrorResponse (err, "Failed to get favorite preview image.");
	const std::optional<GS::String> text = EncodeImageAsBase64 (image, encoding);
	if (!text.has_value ())
		return CreateErrorResponse (APIERR_GENERAL, "Failed to encode favorite preview image.");
	GS::ObjectState answer;
	answer.Add ("previewImage", *text);
	return answer;
}

// Each requested name gives one entry, in the order of the request, and a repeated name gives a
// repeated entry. An absent or empty list answers with an empty "favoriteDetails".
GS::ObjectState GetFavoriteDetailsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	GS::Array<GS::UniString> names;
	parameters.Get ("favorites", names);
	GS::ObjectState answer;
	const auto add = answer.AddList<GS::ObjectState> ("favoriteDetails");
	for (const GS::UniString& name : names) {
		// Created anew for each name, so nothing read for one Favorite can show up in the details
		// of the next.
		API_Favorite favorite {};
		favorite.name = name;
		// ACAPI_Favorite_Get fills these optional fields only if they have been set beforehand, so
		// each gets an empty array before the call. Leaving one out would also break
		// FavoriteDetails, which reads all three.
		favorite.properties = GS::Array<API_Property> ();
		favorite.classifications = GS::Array<GS::Pair<API_Guid, API_Guid>> ();
		favorite.elemCategoryValues = GS::Array<API_ElemCategoryValue> ();
		// A failure becomes the entry for that name instead of ending the command, so callers must
		// check every entry for an error and not only the answer as a whole.
		if (const GSErrCode err = ACAPI_Favorite_Get (&favorite); err != NoError)
			add (CreateErrorResponse (err, GS::UniString::Printf ("Failed to get favorite '%T'.", name.ToPrintf ())));
		else
			add (FavoriteDetails (name, favorite));
	}
	return answer;
}
