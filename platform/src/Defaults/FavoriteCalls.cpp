// Reading a favorite by its exact name, with the parts the caller asks for; listing the favorites
// of a type; drawing a favorite's preview as an element of its settings placed in a copy of the
// project.
#include "Defaults/ToolDefaults.hpp"

#include "Core/ElementCategories.hpp"
#include "Elements/ElementAccess.hpp"
#include "Elements/ElementStore.hpp"
#include "Elements/MemoParts.hpp"
#include "Images/ElementStrokes.hpp"

#include "ACAPI/APIFavorites.hpp"
#include "StandIn/Calls.hpp"

using namespace acstub::model;

namespace {

// The category values as the caller's records; a value the project no longer has is left out.
GS::Array<API_ElemCategoryValue> FavoriteCategoryValues (const ProjectState& project, const FavoriteData& data)
{
	GS::Array<API_ElemCategoryValue> values;
	// Keeps the order of the stored choices. The category has to be found before its value can be
	// looked up, and a miss at either step skips the choice, so the result may be shorter than the
	// stored list.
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
	// The element record is always given. Every other part is optional: the caller asks for one by
	// putting a value in it, and that value is then replaced by the favorite's.
	CopyOut (ElementData { data.element, {}, APINULLGuid }, favorite.element);
	if (favorite.properties.HasValue ())
		favorite.properties = GS::Array<API_Property> (data.properties);
	if (favorite.classifications.HasValue ())
		favorite.classifications = GS::Array<GS::Pair<API_Guid, API_Guid>> (data.classifications);
	if (favorite.elemCategoryValues.HasValue ())
		favorite.elemCategoryValues = FavoriteCategoryValues (project, data);
	// The folder is given as the names along its path, not as the stored folder id.
	if (favorite.folder.HasValue ()) {
		GS::Array<GS::UniString> folder;
		for (const GS::UniString& name : FavoriteFolderPath (project, data.folder))
			folder.Push (name);
		favorite.folder = folder;
	}
	if (favorite.memo.HasValue ()) {
		// The memo is cleared, not disposed, so the caller must pass one that owns no handles.
		favorite.memo.Get () = {};
		if (GSErrCode err = GiveMemoParts (data.memo, favorite.memo.Get (), APIMemoMask_All); err != NoError)
			return err;
	}
	// A favorite without a marker gives a cleared marker record and an empty marker memo.
	if (favorite.markerElem.HasValue ()) {
		favorite.markerElem.Get () = {};
		if (data.marker.has_value ())
			CopyOut (ElementData { data.marker->element, {}, APINULLGuid }, favorite.markerElem.Get ());
	}
	// Takes back the memos already given when a later one fails, so that a failed call leaves the
	// caller nothing to free. The argument tells whether the marker memo had been given in full by
	// then.
	const auto disposeGiven = [&] (bool markerMemo) {
		if (favorite.memo.HasValue ())
			DisposeMemoParts (favorite.memo.Get ());
		if (markerMemo && favorite.markerMemo.HasValue ())
			DisposeMemoParts (favorite.markerMemo.Get ());
	};
	if (favorite.markerMemo.HasValue ()) {
		favorite.markerMemo.Get () = {};
		if (data.marker.has_value ())
			if (GSErrCode err = GiveMemoParts (data.marker->memo, favorite.markerMemo.Get (), APIMemoMask_All); err != NoError) {
				// The marker memo is the part that failed, so only the element's memo is taken
				// back here.
				disposeGiven (false);
				return err;
			}
	}
	// The marker again, in the form of a sub-element list: one entry with a marker, an empty list
	// without. Its memo is given by a separate call, so a caller who asks for both forms has two
	// memos to dispose.
	if (favorite.subElements.HasValue ()) {
		GS::Array<API_SubElement> subElements;
		if (data.marker.has_value ()) {
			API_SubElement sub {};
			sub.subType = data.marker->subType;
			CopyOut (ElementData { data.marker->element, {}, APINULLGuid }, sub.subElem);
			if (GSErrCode err = GiveMemoParts (data.marker->memo, sub.memo, APIMemoMask_All); err != NoError) {
				// Both earlier memos were complete at this point, so both are taken back.
				disposeGiven (true);
				return err;
			}
			subElements.Push (sub);
		}
		favorite.subElements = subElements;
	}
	return NoError;
}

// The zombie type matches every favorite, whatever the variation. Otherwise the type must be
// equal, and the generic variation matches all variations of it: a generic window request finds
// each window favorite, one with a specific variation only those that share it.
bool IsOfType (const FavoriteData& data, const API_ElemType& type)
{
	const API_ElemType& own = data.element.header.type;
	if (type.typeID == API_ZombieElemID)
		return true;
	return own.typeID == type.typeID && (type.variationID == APIVarId_Generic || own.variationID == type.variationID);
}

// The preview's elements take guids of their own, outside the generator's stream, so that drawing
// a preview changes nothing that later guids depend on.
const API_Guid PreviewElementGuid = APIGuidFromString ("F0A7E5C1-0000-4000-8000-00000000F001");
// The wall that hosts a window or door stands in the same scene as the opening, so it needs a guid
// different from the opening's.
const API_Guid PreviewHostGuid = APIGuidFromString ("F0A7E5C1-0000-4000-8000-00000000F002");
// The preview places a favorite 3 m along x, or over a 2 m square, which the image is fitted to.
constexpr double PreviewLength = 3.0;
constexpr double PreviewSide = 2.0;

// Adds the favorite to the scene as an element under PreviewElementGuid, by which the caller finds
// it again. The scene is changed, so it must be a copy and not the session's project.
void PlaceFavoriteForPreview (ProjectState& scene, const FavoriteData& data)
{
	// Starts from all the favorite's settings; the switch below replaces only what says where the
	// element lies.
	ElementData placed { data.element, data.memo, APINULLGuid };
	API_Elem_Head& header = placed.element.header;
	header.guid = PreviewElementGuid;
	// Both the element and a host wall go on story 0, so an opening and its wall are on the same
	// one.
	header.floorInd = 0;
	const acstub::ElementMemoData square = acstub::PolygonMemo ({ { { 0, 0 }, { PreviewSide, 0 }, { PreviewSide, PreviewSide }, { 0, PreviewSide } } });
	switch (header.type.typeID) {
		case API_WallID:
			placed.element.wall.begC = { 0, 0 };
			placed.element.wall.endC = { PreviewLength, 0 };
			break;
		case API_BeamID:
			placed.element.beam.begC = { 0, 0 };
			placed.element.beam.endC = { PreviewLength, 0 };
			break;
		case API_SlabID:
		case API_RoofID:
		case API_MeshID:
		case API_ZoneID:
		case API_HatchID:
			// Only the outline is replaced, all four arrays together because they describe one
			// polygon; the other memo parts stay the favorite's.
			placed.memo.coords = square.coords;
			placed.memo.pends = square.pends;
			placed.memo.vertexIDs = square.vertexIDs;
			placed.memo.parcs = square.parcs;
			break;
		case API_WindowID:
		case API_DoorID: {
			// In a wall of the wall tool's settings, halfway along it.
			ElementData host { ToolDefaultOf (scene, API_ElemType (API_WallID)).element, {}, APINULLGuid };
			host.element.header.guid = PreviewHostGuid;
			host.element.header.floorInd = 0;
			host.element.wall.begC = { 0, 0 };
			host.element.wall.endC = { PreviewLength, 0 };
			UpdateDerivedFields (host);
			// The wall is put in the scene before the opening that names it as owner.
			PutElement (scene, std::move (host));
			// Doors and windows share one record type, so a single reference serves both cases.
			API_WindowType& opening = header.type.typeID == API_DoorID ? placed.element.door : placed.element.window;
			opening.owner = PreviewHostGuid;
			// Half of the 3 m wall puts the opening at 1.5 m.
			opening.objLoc = PreviewLength / 2.0;
			break;
		}
		// Other types keep the geometry stored in the favorite.
		default:
			break;
	}
	// Runs after the switch so that it works from the preview's geometry, not from the stored one.
	UpdateDerivedFields (placed);
	PutElement (scene, std::move (placed));
}

}

// Counts the favorites IsOfType accepts. Each output may be null, and the arrays are appended to,
// not cleared first.
GSErrCode ACAPI_Favorite_GetNum (const API_ElemType& type, short* count, GS::Array<API_FavoriteFolderHierarchy>* folders,
								 GS::Array<GS::UniString>* names)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Favorite_GetNum", std::to_string (type.typeID)))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	short found = 0;
	for (const FavoritePtr& favorite : session.project.favorites) {
		if (!IsOfType (*favorite, type))
			continue;
		++found;
		if (folders != nullptr) {
			// One entry is pushed per favorite even when its path is empty, which keeps folders
			// and names in step: with both arrays empty at the start, entry i of each is the same
			// favorite.
			API_FavoriteFolderHierarchy folder;
			for (const GS::UniString& name : FavoriteFolderPath (session.project, favorite->folder))
				folder.Push (name);
			folders->Push (folder);
		}
		if (names != nullptr)
			names->Push (favorite->name);
	}
	if (count != nullptr)
		*count = found;
	return NoError;
}

GSErrCode ACAPI_Favorite_GetPreviewImage (const GS::UniString& name, API_ImageViewID view, NewDisplay::NativeImage* image)
{
	// The key holds the name and the view, so requests for different views of one favorite are
	// told apart.
	const std::string key = Json { { "name", name.ToUTF8 () }, { "view", Int32 (view) } }.dump ();
	if (GSErrCode err = acstub::Call ("ACAPI_Favorite_GetPreviewImage", key))
		return err;
	// The null test comes first because the next one uses the image. Views other than these three
	// are refused.
	if (image == nullptr || !image->IsValid () || (view != APIImage_Model2D && view != APIImage_Model3D && view != APIImage_Section))
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const FavoriteData* data = FindFavorite (session.project, name);
	if (data == nullptr)
		return APIERR_BADNAME;
	// The whole project is copied so that the preview elements never enter the real one. The
	// favorite still points into the session's project, which the lock keeps unchanged until
	// drawing is done.
	ProjectState scene = session.project;
	PlaceFavoriteForPreview (scene, *data);
	// The lookup is dereferenced without a test because the call above has just put an element
	// with this guid in the scene.
	acstub::images::DrawElementImage (scene, *FindElement (scene, PreviewElementGuid), view, *image);
	return NoError;
}

// The record is both input and output: its name selects the favorite, and its optional parts tell
// GiveFavorite what to fill in.
GSErrCode ACAPI_Favorite_Get (API_Favorite* favorite)
{
	// A null record is passed on with an empty key, so the call is still announced before the null
	// is refused below.
	if (GSErrCode err = acstub::Call ("ACAPI_Favorite_Get", favorite != nullptr ? favorite->name.ToUTF8 () : std::string ()))
		return err;
	if (favorite == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const FavoriteData* data = FindFavorite (session.project, favorite->name);
	if (data == nullptr)
		return APIERR_BADNAME;
	// The lock is still held here, since the favorite is read in place while its parts are copied
	// out.
	return GiveFavorite (session.project, *data, *favorite);
}
