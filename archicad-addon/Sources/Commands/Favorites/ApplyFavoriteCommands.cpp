// Giving the settings stored in Favorites to the tool defaults and to existing elements, and
// making one Favorite the settings of its tool through the object interface.
#include "Commands/Favorites/FavoritesCommands.hpp"

#include "Converters/ElementTypes.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIFavorites.hpp"
#include "ACAPI/Favorite.hpp"
#include "Framework/ObjectItems.hpp"

#include <cstring>

namespace {

// Said when the settings went in but Archicad refused one of the stored lists' entries.
const char* const NotAllListsSetMessage =
	"The favorite's settings were applied, but not all of its classifications, categories and properties could be set";

// A favorite record with the parts the Apply commands read; the memo Archicad hands out is freed
// when the record goes, on every path.
class AppliedFavorite {
public:
	// The optional parts are given empty values because Archicad fills only those parts of a
	// favorite record that hold one. Leave one out and its lists would simply be missing, with no
	// error.
	explicit AppliedFavorite (const GS::UniString& name)
	{
		favorite.name = name;
		favorite.memo = API_ElementMemo {};
		favorite.properties = GS::Array<API_Property> ();
		favorite.classifications = GS::Array<GS::Pair<API_Guid, API_Guid>> ();
		favorite.elemCategoryValues = GS::Array<API_ElemCategoryValue> ();
	}
	~AppliedFavorite () { ReleaseMemo (); }
	// A copy would hold the same memo handles, and the two destructors would free them twice.
	AppliedFavorite (const AppliedFavorite&) = delete;
	AppliedFavorite& operator= (const AppliedFavorite&) = delete;

	GSErrCode Read ()
	{
		const GSErrCode err = ACAPI_Favorite_Get (&favorite);
		// Set even if the call failed, so handles that were filled before the failure are freed as
		// well.
		read = true;
		return err;
	}

	// Lets a caller free the memo early, as soon as the settings are in. Clearing the optional
	// makes a second call do nothing, so the destructor can call it again. Afterwards
	// favorite.memo has no value, while the element record and the stored lists can still be read.
	void ReleaseMemo ()
	{
		if (read && favorite.memo.HasValue ()) {
			ACAPI_DisposeElemMemoHdls (&favorite.memo.Get ());
			favorite.memo.Clear ();
		}
	}

	// Hands out the record itself, not a copy, so changes reach the favorite that was read. The
	// reference is good only as long as this object lives.
	API_Favorite& Record () { return favorite; }

private:
	API_Favorite favorite;
	bool         read = false;
};

// A memo read for the item; its handles are freed when the item ends.
class SavedMemo {
public:
	SavedMemo () = default;
	// Hands over the whole memo, including a string that RestoreKeptFields may have put into it.
	~SavedMemo () { ACAPI_DisposeElemMemoHdls (&memo); }
	SavedMemo (const SavedMemo&) = delete;
	SavedMemo& operator= (const SavedMemo&) = delete;

	// Zeroed from the start, so the destructor finds null pointers if no memo was ever read.
	API_ElementMemo memo {};
};

// The stored classifications, categories and properties for the given setters; answers the
// first refusal, having tried every entry.
template <typename Classify, typename Categorize, typename SetProperties>
GSErrCode ApplyStoredLists (API_Favorite& favorite, bool classifications, bool categories, bool properties, Classify&& classify,
							Categorize&& categorize, SetProperties&& setProperties)
{
	// Holds the first refusal only. If the second classification and a later category are refused,
	// the caller gets the classification's code, and the entries in between and after are still
	// tried.
	GSErrCode first = NoError;
	const auto note = [&] (GSErrCode err) {
		if (first == NoError && err != NoError)
			first = err;
	};
	// The setters decide where the values go, so the same walk serves tool defaults and placed
	// elements. Of each pair only the second identifier is handed on.
	if (classifications && favorite.classifications.HasValue ())
		for (const GS::Pair<API_Guid, API_Guid>& item : favorite.classifications.Get ())
			note (classify (item.second));
	if (categories && favorite.elemCategoryValues.HasValue ())
		for (const API_ElemCategoryValue& value : favorite.elemCategoryValues.Get ())
			note (categorize (value));
	// Unlike the other two lists, the properties go in as one array in a single call, so they add
	// at most one refusal. An empty array is not sent.
	if (properties && favorite.properties.HasValue () && !favorite.properties.Get ().IsEmpty ())
		note (setProperties (favorite.properties.Get ()));
	return first;
}

// Applies the settings first and the stored lists after, and stops if the settings are refused, so
// the lists never go in without them.
GS::ObjectState ApplyFavoriteToDefaults (const GS::UniString& name)
{
	AppliedFavorite applied (name);
	if (const GSErrCode err = applied.Read (); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to get favorite");
	API_Favorite& favorite = applied.Record ();
	API_Element mask;
	// With a full mask the Favorite's whole element record counts as changed, not just selected
	// fields.
	ACAPI_ELEMENT_MASK_SETFULL (mask);
	const GSErrCode changed = ACAPI_Element_ChangeDefaults (&favorite.element, favorite.memo.HasValue () ? &favorite.memo.Get () : nullptr, &mask);
	// The memo has done its work, so its handles go now; the lists below are separate parts of the
	// record.
	applied.ReleaseMemo ();
	if (changed != NoError)
		return CreateFailedExecutionResult (changed, "Failed to set element defaults");

	const API_ElemType type = favorite.element.header.type;
	const GSErrCode listed = ApplyStoredLists (
		favorite, true, true, true, [&] (const API_Guid& item) { return ACAPI_Element_AddClassificationItemDefault (type, item); },
		[&] (const API_ElemCategoryValue& value) { return ACAPI_Category_SetCategoryValueDefault (type, value.category, value); },
		[&] (const GS::Array<API_Property>& values) { return ACAPI_Element_SetPropertiesOfDefaultElem (type, values); });
	// The settings are already in at this point and stay in, which is why the message says so
	// although the result is a failure.
	if (listed != NoError)
		return CreateFailedExecutionResult (listed, NotAllListsSetMessage);
	return CreateSuccessfulExecutionResult ();
}

// The fields keepFields may name, in the order of the flags.
enum KeptField { KeepId, KeepLayer, KeepWidth, KeepHeight, KeepSillHeight, KeepReferenceLine, KeepTopOffset, KeepTopStory, KeptFieldCount };
// The position is the link to KeptField: "sillHeight" is at index 4, as is KeepSillHeight. A new
// field needs its name and its flag at the same place, or a script would keep the wrong field.
const char* const KeptFieldNames[KeptFieldCount] = { "id",			"layerIndex",			 "width",	  "height",
													 "sillHeight", "referenceLineLocation", "topOffset", "relativeTopStory" };

// The start values apply the whole Favorite and keep nothing; ApplyFavoritesToElementsCommand then
// puts the script's choices over them.
struct ApplyOptions {
	bool settings = true;
	bool classifications = true;
	bool categories = true;
	bool properties = true;
	bool keep[KeptFieldCount] = {};

	// Spares ApplyFavoriteToElement the second read and change of the element when nothing is to
	// be restored.
	bool KeepsAny () const
	{
		for (bool flag : keep)
			if (flag)
				return true;
		return false;
	}
};

// Skylights are left out, so they take the ChangeOtherSettings path, although RestoreKeptFields
// handles their size together with that of windows and doors.
bool IsOpening (API_ElemTypeID type)
{
	return type == API_WindowID || type == API_DoorID;
}

// The place is worked out from two addresses, so field must be a member of record itself; a local
// copy would give an offset outside the mask. A field 40 bytes into the record marks byte 40 of
// the mask.
template <typename T>
void MarkField (API_Element& mask, const T& field, const API_Element& record)
{
	// The mark is the field's first byte, at the field's place in the mask.
	reinterpret_cast<char*> (&mask)[reinterpret_cast<const char*> (&field) - reinterpret_cast<const char*> (&record)] = static_cast<char> (0xFF);
}

// A window or door takes the Favorite's opening settings (library part, size, reveal) and
// parameters, and keeps its wall, placement, marker, mirroring and sides.
GSErrCode ChangeOpeningSettings (const API_Element& target, API_Favorite& favorite)
{
	// Starts as a copy of the target, so whatever is not overwritten below keeps the element's own
	// value. The window member is used for doors too.
	API_Element changed = target;
	const API_OpeningBaseType& own = target.window.openingBase;
	API_OpeningBaseType& base = changed.window.openingBase;
	// The whole part is taken from the Favorite first and the element's own values are put back
	// after; in the other order they would be overwritten. own refers to target, not to changed,
	// so this assignment leaves it intact.
	base = favorite.element.window.openingBase;
	base.markerGuid = own.markerGuid;
	base.reflected = own.reflected;
	base.oSide = own.oSide;
	base.refSide = own.refSide;

	API_Element mask;
	// Starting from a clear mask leaves fields outside the opening part, such as lower, unmarked
	// and so unchanged.
	ACAPI_ELEMENT_MASK_CLEAR (mask);
	// Every field of the opening settings part counts as changed.
	std::memset (reinterpret_cast<char*> (&mask) + (reinterpret_cast<const char*> (&changed.window.openingBase) - reinterpret_cast<const char*> (&changed)), 0xFF,
				 sizeof (API_OpeningBaseType));
	// The memo is passed only if it has parameters. Otherwise the pointer is null and the memo
	// mask 0, so the element keeps its own parameters.
	const bool withParams = favorite.memo.HasValue () && favorite.memo.Get ().params != nullptr;
	return ACAPI_Element_Change (&changed, &mask, withParams ? &favorite.memo.Get () : nullptr, withParams ? APIMemoMask_AddPars : 0, true);
}

// Any other type: the settings-type parameters only; the element stays where and on the story it is.
GSErrCode ChangeOtherSettings (const API_Element& target, API_Favorite& favorite)
{
	const API_ElemTypeID type = target.header.type.typeID;
	API_Element& record = favorite.element;
	// Overwrites the story in the loaded Favorite record, so the record never carries the
	// Favorite's own story. The mask below also leaves the field out.
	record.header.floorInd = target.header.floorInd;
	API_Element mask;
	ACAPI_ELEMENT_MASK_SETFULL (mask);
	// Takes just the story out of the full mask. The offset is that of the header in the element
	// plus that of floorInd in the header, and the cleared length assumes that floorInd is a
	// short.
	std::memset (reinterpret_cast<char*> (&mask) + offsetof (API_Elem_Head, floorInd) + offsetof (API_Element, header), 0, sizeof (short));
	// The hierarchical types' sub-elements are inseparable from the Favorite's own geometry.
	const bool hierarchical = type == API_CurtainWallID || type == API_StairID || type == API_RailingID;
	API_ElementMemo* memo = !hierarchical && favorite.memo.HasValue () ? &favorite.memo.Get () : nullptr;
	GS::Array<API_Guid> targets;
	targets.Push (target.header.guid);
	if (const GSErrCode err = ACAPI_Element_ChangeParameters (targets, &record, memo, &mask); err != NoError)
		return err;

	// Read again because the story may have changed with the parameters in spite of the mask. If
	// the target was on story 2 and now reads 0, the second change below puts it back on 2.
	API_Element after {};
	after.header.guid = target.header.guid;
	if (const GSErrCode err = ACAPI_Element_Get (&after); err != NoError)
		return err;
	if (after.header.floorInd == target.header.floorInd)
		return NoError;
	after.header.floorInd = target.header.floorInd;
	API_Element floorMask;
	// Only the story is marked, so the rest of the record just read is not written back.
	ACAPI_ELEMENT_MASK_CLEAR (floorMask);
	ACAPI_ELEMENT_MASK_SET (floorMask, API_Elem_Head, floorInd);
	return ACAPI_Element_Change (&after, &floorMask, nullptr, 0, true);
}

// Copies the kept fields of the target as it was before into the element as it is now.
GSErrCode RestoreKeptFields (const API_Element& before, const ApplyOptions& options, SavedMemo& savedId)
{
	// The element is read anew, after the Favorite went in, so that the record being changed holds
	// the current values and only the kept fields go back to the old ones.
	API_Element fresh {};
	fresh.header.guid = before.header.guid;
	if (const GSErrCode err = ACAPI_Element_Get (&fresh); err != NoError)
		return err;
	API_Element mask;
	ACAPI_ELEMENT_MASK_CLEAR (mask);
	bool marked = false;
	// Each field passed in must lie inside fresh, since MarkField measures its offset from there.
	// This is also why base below is a reference and not a copy.
	const auto keep = [&] (auto& field, const auto& was) {
		field = was;
		MarkField (mask, field, fresh);
		marked = true;
	};
	const API_ElemTypeID type = before.header.type.typeID;
	if (options.keep[KeepLayer])
		keep (fresh.header.layer, before.header.layer);
	// A kept field that the type doesn't have is passed over without an error: "width" has no
	// effect on a wall, nor "sillHeight" on a skylight.
	if (type == API_WindowID || type == API_DoorID || type == API_SkylightID) {
		API_OpeningBaseType& base = type == API_SkylightID ? fresh.skylight.openingBase : fresh.window.openingBase;
		const API_OpeningBaseType& was = type == API_SkylightID ? before.skylight.openingBase : before.window.openingBase;
		if (options.keep[KeepWidth])
			keep (base.width, was.width);
		if (options.keep[KeepHeight])
			keep (base.height, was.height);
		if (options.keep[KeepSillHeight] && type != API_SkylightID)
			keep (fresh.window.lower, before.window.lower);
	} else if (type == API_WallID) {
		if (options.keep[KeepHeight])
			keep (fresh.wall.height, before.wall.height);
		if (options.keep[KeepReferenceLine])
			keep (fresh.wall.referenceLineLocation, before.wall.referenceLineLocation);
		if (options.keep[KeepTopOffset])
			keep (fresh.wall.topOffset, before.wall.topOffset);
		if (options.keep[KeepTopStory])
			keep (fresh.wall.relativeTopStory, before.wall.relativeTopStory);
	} else if (type == API_ColumnID) {
		if (options.keep[KeepHeight])
			keep (fresh.column.height, before.column.height);
		if (options.keep[KeepTopOffset])
			keep (fresh.column.topOffset, before.column.topOffset);
		if (options.keep[KeepTopStory])
			keep (fresh.column.relativeTopStory, before.column.relativeTopStory);
	}
	// If no kept field fitted the type, the mask is empty and the change is skipped.
	if (marked)
		if (const GSErrCode err = ACAPI_Element_Change (&fresh, &mask, nullptr, 0, true); err != NoError)
			return err;
	// The ID is held in the memo and not in the element record, so it needs its own call. If the
	// element had no ID string, an empty one is made, so that an ID brought in by the Favorite is
	// overwritten too.
	if (options.keep[KeepId]) {
		if (savedId.memo.elemInfoString == nullptr)
			savedId.memo.elemInfoString = new GS::UniString ();
		if (const GSErrCode err = ACAPI_Element_ChangeMemo (before.header.guid, APIMemoMask_ElemInfoString, &savedId.memo); err != NoError)
			return err;
	}
	return NoError;
}

// The order matters: the target and its ID are read first as the state to go back to, then the
// settings and the lists go in, and the kept fields are restored last. Failures up to the settings
// end the item; a refused list entry is held back until the restoring is done.
GS::ObjectState ApplyFavoriteToElement (const GS::ObjectState& item, const ApplyOptions& options)
{
	const GS::ObjectState* elementId = item.GetObject ("elementId");
	if (elementId == nullptr)
		return CreateFailedExecutionResult (APIERR_BADPARS, "elementId is missing");
	API_Element target {};
	target.header.guid = GetGuidFromObjectState (*elementId);
	if (const GSErrCode err = ACAPI_Element_Get (&target); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to find element");
	SavedMemo savedId;
	// Has to be read before the Favorite is applied; later the old ID could already be gone.
	if (options.keep[KeepId])
		if (const GSErrCode err = ACAPI_Element_GetMemo (target.header.guid, &savedId.memo, APIMemoMask_ElemInfoString); err != NoError)
			return CreateFailedExecutionResult (err, "Failed to read the ID of the element");

	GS::UniString name;
	item.Get ("favorite", name);
	AppliedFavorite applied (name);
	if (const GSErrCode err = applied.Read (); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to get favorite");
	API_Favorite& favorite = applied.Record ();
	const API_ElemTypeID type = target.header.type.typeID;
	// The functions below use the members of the element record that belong to the target's type,
	// so a Favorite of another type would be read as the wrong kind of data.
	if (favorite.element.header.type.typeID != type)
		return CreateFailedExecutionResult (APIERR_BADID, "The Favorite's element type does not match the target element's type.");

	GSErrCode changed = NoError;
	// With applySettings off, changed stays NoError and only the stored lists are applied.
	if (options.settings)
		changed = IsOpening (type) ? ChangeOpeningSettings (target, favorite) : ChangeOtherSettings (target, favorite);
	applied.ReleaseMemo ();
	if (changed != NoError)
		return CreateFailedExecutionResult (changed, "Failed to apply favorite to element");

	const API_Guid guid = target.header.guid;
	// The lists go to the placed element through its identifier, where ApplyFavoriteToDefaults
	// uses the type. A refusal is kept in listed and not returned yet, so that the kept fields are
	// still restored.
	const GSErrCode listed = ApplyStoredLists (
		favorite, options.classifications, options.categories, options.properties,
		[&] (const API_Guid& classification) { return ACAPI_Element_AddClassificationItem (guid, classification); },
		[&] (const API_ElemCategoryValue& value) { return ACAPI_Category_SetCategoryValue (guid, value.category, value); },
		[&] (const GS::Array<API_Property>& values) { return ACAPI_Element_SetProperties (guid, values); });

	// If both a list entry and the restoring fail, this error is the one reported.
	if (options.KeepsAny ())
		if (const GSErrCode err = RestoreKeptFields (target, options, savedId); err != NoError)
			return CreateFailedExecutionResult (err, "The favorite was applied, but a field listed in keepFields could not be restored");
	if (listed != NoError)
		return CreateFailedExecutionResult (listed, NotAllListsSetMessage);
	return CreateSuccessfulExecutionResult ();
}

}

GS::ObjectState ApplyFavoritesToElementDefaultsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::Array<GS::UniString> names;
	parameters.Get ("favorites", names);
	GS::Array<GS::ObjectState> results;
	results.SetCapacity (names.GetSize ());
	// The names are handled in order within one step. Of two Favorites for the same tool the later
	// one's settings win, since each is applied with a full mask.
	return AnswerResultsOfUndoableStep ("ApplyFavoritesToElementDefaults", results, [&] {
		for (const GS::UniString& name : names)
			results.Push (ApplyFavoriteToDefaults (name));
	});
}

GS::ObjectState ApplyFavoritesToElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems items;
	GetObjectItems (parameters, "favoritesToApply", items);
	ApplyOptions options;
	parameters.Get ("applySettings", options.settings);
	parameters.Get ("applyClassifications", options.classifications);
	parameters.Get ("applyCategories", options.categories);
	parameters.Get ("applyProperties", options.properties);
	GS::Array<GS::UniString> keepFields;
	parameters.Get ("keepFields", keepFields);
	// Checked before the undoable step starts, so a misspelt name ends the call with no element
	// changed. "height" matches index 3 and sets keep[KeepHeight]; naming a field twice does no
	// more than naming it once.
	for (const GS::UniString& field : keepFields) {
		bool known = false;
		for (int i = 0; i < KeptFieldCount; ++i)
			if (field == KeptFieldNames[i])
				known = options.keep[i] = true;
		if (!known)
			return CreateErrorResponse (APIERR_BADPARS, GS::UniString::Printf ("Unknown keepFields value '%T'.", field.ToPrintf ()));
	}
	// options is captured by reference and shared by the items, so the same choices hold for the
	// whole list.
	return RunItemsInUndoableStep ("ApplyFavoritesToElements", items, [&] (const GS::ObjectState& item) { return ApplyFavoriteToElement (item, options); });
}

// Goes through the object interface, where a call answers a Result. Each one is tested with IsErr
// before Unwrap, and its error code is passed on to the script. No undoable step is opened here.
GS::ObjectState ApplyFavoriteToToolDefaultCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::UniString name;
	parameters.Get ("favoriteName", name);
	const ACAPI::Favorite::FavoriteManager manager (ACAPI_GetToken ());
	ACAPI::Result<ACAPI::Favorite::Favorite> favorite = manager.GetFavoriteByName (name);
	if (favorite.IsErr ())
		return CreateErrorResponse (favorite.UnwrapErr ().code, GS::UniString::Printf ("The Favorite '%T' was not found.", name.ToPrintf ()));
	ACAPI::Result<ACAPI::Favorite::FavoriteElementDefault> settings = favorite.Unwrap ().GetElementDefault ();
	if (settings.IsErr ())
		return CreateErrorResponse (settings.UnwrapErr ().code, GS::UniString::Printf ("Failed to get the settings of the Favorite: %T",
																					   settings.UnwrapErr ().text.ToPrintf ()));
	// The Result exists only within this if, because success brings no value to keep.
	if (ACAPI::Result<void> set = settings.Unwrap ().SetAsArchicadDefault (); set.IsErr ())
		return CreateErrorResponse (set.UnwrapErr ().code, GS::UniString::Printf ("Failed to make the Favorite's settings the tool's settings: %T",
																				  set.UnwrapErr ().text.ToPrintf ()));
	GS::ObjectState answer;
	// The type comes from the settings that were applied, so the script learns which tool was
	// changed when it knew only the Favorite's name.
	answer.Add ("elementType", GetElementTypeNonLocalizedName (settings.Unwrap ().GetElemType ().typeID));
	return answer;
}
