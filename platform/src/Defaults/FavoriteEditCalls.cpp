// Making a favorite from a caller's record and giving an existing one a record's settings. The
// store keeps copies only: the caller's memo handles stay the caller's. A favorite holds settings,
// so what ties a record to a placed element (its guid, story, wall, marker element) is not kept.
// Uses Core and Elements.
#include "Defaults/ToolDefaults.hpp"

#include "Core/ElementCategories.hpp"
#include "Elements/ElementAccess.hpp"
#include "Elements/ElementTypes.hpp"
#include "Elements/MemoParts.hpp"
#include "Elements/WallHosting.hpp"

#include "ACAPI/APIFavorites.hpp"
#include "StandIn/Calls.hpp"

#include <set>

using namespace acstub::model;

namespace {

// The header keeps what a favorite's settings have (type, layer, draw index), the record the
// fields of its type.
API_Element SettingsRecord (const API_Element& given)
{
	API_Element record = StoredRecord (given).Full ();
	const API_Elem_Head head = record.header;
	record.header = API_Elem_Head {};
	record.header.type = head.type;
	record.header.layer = head.layer;
	record.header.drwIndex = head.drwIndex;
	if (IsWallOpening (head.type.typeID)) {
		record.window.owner = record.door.owner = APINULLGuid;
		record.window.openingBase.markerGuid = record.door.openingBase.markerGuid = APINULLGuid;
	}
	if (head.type.typeID == API_ObjectID) {
		record.object.owner = APINULLGuid;
		record.object.ownerType = API_ZombieElemID;
	}
	return record;
}

acstub::ElementMemoData MemoCopy (const API_ElementMemo& memo)
{
	acstub::ElementMemoData data;
	TakeMemoParts (memo, APIMemoMask_All, data);
	return data;
}

SubElementData MarkerOf (const API_Element& element, const API_ElementMemo* memo)
{
	SubElementData marker;
	marker.element = SettingsRecord (element);
	if (memo != nullptr)
		marker.memo = MemoCopy (*memo);
	return marker;
}

// What a record says of the marker: said is false when it has neither a marker nor sub-elements
// (the kept marker stays); a cleared marker record or no sub-element is no marker.
struct MarkerPart {
	bool                          said = false;
	std::optional<SubElementData> marker;
};

// APIERR_BADPARS for a sub-element that is not the one main marker, or a marker that is no object
// or belongs to a type without markers. The marker record wins over the sub-elements.
GSErrCode ReadMarkerPart (const API_Favorite& favorite, MarkerPart& part)
{
	part = {};
	if (favorite.subElements.HasValue ()) {
		const GS::Array<API_SubElement>& subs = favorite.subElements.Get ();
		if (subs.GetSize () > 1 || (!subs.IsEmpty () && (subs[0].subType & ~APISubElement_NoParams) != APISubElement_MainMarker))
			return APIERR_BADPARS;
		part.said = true;
		if (!subs.IsEmpty ())
			part.marker = MarkerOf (subs[0].subElem, (subs[0].subType & APISubElement_NoParams) != 0 ? nullptr : &subs[0].memo);
	}
	if (favorite.markerElem.HasValue ()) {
		part.said = true;
		part.marker.reset ();
		if (favorite.markerElem.Get ().header.type.typeID != API_ZombieElemID)
			part.marker = MarkerOf (favorite.markerElem.Get (), favorite.markerMemo.HasValue () ? &favorite.markerMemo.Get () : nullptr);
	}
	if (part.marker.has_value () &&
		(!IsWallOpening (favorite.element.header.type.typeID) || part.marker->element.header.type.typeID != API_ObjectID))
		return APIERR_BADPARS;
	return NoError;
}

// The stored lists must name what the project has, as its file does: APIERR_BADID for an item or
// category value it does not have, APIERR_BADPARS for two items of one system.
GSErrCode CheckLists (const ProjectState& project, const API_Favorite& favorite)
{
	if (favorite.classifications.HasValue ()) {
		std::set<API_Guid> systems;
		for (const GS::Pair<API_Guid, API_Guid>& pair : favorite.classifications.Get ()) {
			const std::optional<ClassificationChoice> choice = ClassificationChoiceOf (project.classifications, pair.second);
			if (!choice.has_value () || (!IsNullGuid (pair.first) && pair.first != choice->system))
				return APIERR_BADID;
			if (!systems.insert (choice->system).second)
				return APIERR_BADPARS;
		}
	}
	if (favorite.elemCategoryValues.HasValue ())
		for (const API_ElemCategoryValue& value : favorite.elemCategoryValues.Get ()) {
			const CategoryData* category = FindCategory (project, value.category.guid);
			if (category == nullptr || FindCategoryValue (*category, value.guid) == nullptr)
				return APIERR_BADID;
		}
	return NoError;
}

// The lists the record holds replace the favorite's.
void TakeLists (const ProjectState& project, const API_Favorite& favorite, FavoriteData& data)
{
	if (favorite.classifications.HasValue ()) {
		data.classifications.clear ();
		for (const GS::Pair<API_Guid, API_Guid>& pair : favorite.classifications.Get ())
			data.classifications.push_back ({ ClassificationChoiceOf (project.classifications, pair.second)->system, pair.second });
	}
	if (favorite.elemCategoryValues.HasValue ()) {
		data.categoryValues.clear ();
		for (const API_ElemCategoryValue& value : favorite.elemCategoryValues.Get ())
			data.categoryValues.push_back ({ value.category.guid, value.guid });
	}
	if (favorite.properties.HasValue ())
		data.properties.assign (favorite.properties.Get ().begin (), favorite.properties.Get ().end ());
}

// What both calls check first: a change may be made now, and the record is one a favorite can hold.
GSErrCode CheckRecord (const Session& session, const API_Favorite& favorite)
{
	if (!FavoriteChangesAllowed (session))
		return APIERR_NEEDSUNDOSCOPE;
	if (!IsValidElemType (favorite.element.header.type.typeID))
		return APIERR_BADPARS;
	return CheckLists (session.project, favorite);
}

}

GSErrCode ACAPI_Favorite_Create (const API_Favorite& favorite)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Favorite_Create", favorite.name.ToUTF8 ()))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	ProjectState& project = session.project;
	if (GSErrCode err = CheckRecord (session, favorite); err != NoError)
		return err;
	if (favorite.name.IsEmpty ())
		return APIERR_BADPARS;
	if (FindFavorite (project, favorite.name) != nullptr)
		return APIERR_NAMEALREADYUSED;
	UInt64 folder = RootFavoriteFolder;
	if (favorite.folder.HasValue ()) {
		const GS::Array<GS::UniString>& names = favorite.folder.Get ();
		folder = FavoriteFolderOfPath (project, std::vector<GS::UniString> (names.begin (), names.end ()));
		if (folder == 0)
			return APIERR_BADID;
	}
	MarkerPart marker;
	if (GSErrCode err = ReadMarkerPart (favorite, marker); err != NoError)
		return err;

	FavoriteData data;
	data.folder = folder;
	data.name = favorite.name;
	data.element = SettingsRecord (favorite.element);
	if (favorite.memo.HasValue ())
		data.memo = MemoCopy (favorite.memo.Get ());
	data.marker = std::move (marker.marker);
	TakeLists (project, favorite, data);
	StoreNewFavorite (project, std::move (data));
	return NoError;
}

GSErrCode ACAPI_Favorite_Change (const API_Favorite& favorite, const API_Element* mask, UInt64 memoMask)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Favorite_Change", favorite.name.ToUTF8 ()))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	ProjectState& project = session.project;
	const FavoriteData* held = FindFavorite (project, favorite.name);
	if (held == nullptr)
		return APIERR_BADNAME;
	if (GSErrCode err = CheckRecord (session, favorite); err != NoError)
		return err;
	MarkerPart marker;
	if (GSErrCode err = ReadMarkerPart (favorite, marker); err != NoError)
		return err;

	FavoriteData data = *held;
	if (mask == nullptr) {
		data.element = SettingsRecord (favorite.element);
	} else {
		// The marked fields only: the favorite keeps its type.
		const API_ElemType type = data.element.header.type;
		API_Element changed = data.element;
		CopyMaskedRecord (SettingsRecord (favorite.element), *mask, changed);
		changed.header.type = type;
		data.element = SettingsRecord (changed);
	}
	if (favorite.memo.HasValue ()) {
		if (memoMask == 0)
			data.memo = MemoCopy (favorite.memo.Get ());
		else
			TakeMemoParts (favorite.memo.Get (), memoMask, data.memo);
	}
	if (marker.said)
		data.marker = std::move (marker.marker);
	// A favorite that is no window or door (any more) has no marker.
	if (!IsWallOpening (data.element.header.type.typeID))
		data.marker.reset ();
	TakeLists (project, favorite, data);
	ReplaceFavorite (project, std::move (data));
	return NoError;
}
