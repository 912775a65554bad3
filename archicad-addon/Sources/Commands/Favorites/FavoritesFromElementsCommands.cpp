// Storing the settings of placed elements as Favorites: as new Favorites, or as the settings of
// existing ones found by name.
#include "Commands/Favorites/FavoritesCommands.hpp"

#include "Converters/CharFields.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIFavorites.hpp"
#include "Framework/ObjectItems.hpp"

namespace {

// Every memo part but those of bits 30, 62 and 63.
constexpr UInt64 CapturedMemoParts = 0x3fffffffbfffffffULL;

// A window's corner-window switch: 0 for a plain window.
const char* const CornerWindowParameter = "ac_cw_function";

// The favorite record one item fills; the memos Archicad filled into it are freed when the item
// ends, on every path.
class CapturedFavorite {
public:
	// The parts given a value here are the ones the record carries. BuildFavoriteFromElement calls
	// Get on classifications and properties without asking, so these must be set. withFolder is
	// true for creating and false for updating, where the record names no folder.
	CapturedFavorite (const GS::UniString& name, bool withFolder)
	{
		record.name = name;
		record.memo = API_ElementMemo {};
		record.properties = GS::Array<API_Property> ();
		record.classifications = GS::Array<GS::Pair<API_Guid, API_Guid>> ();
		record.elemCategoryValues = GS::Array<API_ElemCategoryValue> ();
		record.subElements = GS::Array<API_SubElement> ();
		if (withFolder)
			record.folder = GS::Array<GS::UniString> ();
	}
	~CapturedFavorite ()
	{
		// The checks matter most for markerMemo, which stays unset until CaptureOpeningMarker
		// finds a marker to read.
		if (record.memo.HasValue ())
			ACAPI_DisposeElemMemoHdls (&record.memo.Get ());
		if (record.markerMemo.HasValue ())
			ACAPI_DisposeElemMemoHdls (&record.markerMemo.Get ());
	}
	// Copying would leave two owners for the same memo handles, each freeing them.
	CapturedFavorite (const CapturedFavorite&) = delete;
	CapturedFavorite& operator= (const CapturedFavorite&) = delete;

	API_Favorite record;
};

// Compares without regard to ASCII case. Only the given name is lowered, so the constant must
// itself be in lower case: "AC_CW_Function" matches it.
bool IsCornerWindowParameterName (const GS::UniString& name)
{
	const auto lower = [] (GS::UniChar c) { return c >= 'A' && c <= 'Z' ? static_cast<GS::UniChar> (c - 'A' + 'a') : c; };
	const GS::UniString wanted (CornerWindowParameter);
	// Equal lengths also keep the index into wanted within range in the loop below.
	if (name.GetLength () != wanted.GetLength ())
		return false;
	for (UIndex i = 0; i < name.GetLength (); ++i)
		if (lower (name[i]) != wanted[i])
			return false;
	return true;
}

// Removes the values a Favorite does not keep: those at the property's default, those the user
// cannot edit, and those without an evaluated value.
void KeepOwnEditableValues (GS::Array<API_Property>& properties)
{
	// Runs from the end because Delete shifts the later items down, and those have been checked
	// already. For three items i is 2, 1, 0; for an empty array the test fails at once, before the
	// unsigned index is used.
	for (UIndex i = properties.GetSize (); i-- > 0;) {
		const API_Property& property = properties[i];
		if (property.isDefault || !property.definition.canValueBeEditable || property.status != API_Property_HasValue)
			properties.Delete (i);
	}
}

// Puts a window back to the generic variation when its corner switch is 0. The memo must be loaded
// first; without parameters, or without that switch among them, the header stays as it is.
void ResetCornerWindowVariationIfNotCornerWindow (API_Elem_Head& header, const API_ElementMemo& memo)
{
	if (header.type.typeID != API_WindowID || memo.params == nullptr)
		return;
	// The count comes from the handle itself, never from a count kept beside it.
	const USize count = static_cast<USize> (BMGetHandleSize (reinterpret_cast<GSConstHandle> (memo.params)) / sizeof (API_AddParType));
	for (UIndex i = 0; i < count; ++i) {
		const API_AddParType& parameter = (*memo.params)[i];
		// Array parameters are passed over: their value is not the single number that is compared
		// with zero below.
		if (parameter.typeMod != 0 || !IsCornerWindowParameterName (FixedCharsText (parameter.name)))
			continue;
		if (parameter.value.real == 0.0)
			header.type.variationID = APIVarId_Generic;
		return;
	}
}

// An empty result means nothing went wrong, which includes elements that are no window or door and
// openings without a marker. A value is the failed result for the item. The element must have been
// read before, as its type and marker guid are used here.
GS::Optional<GS::ObjectState> CaptureOpeningMarker (API_Favorite& favorite)
{
	const API_ElemTypeID type = favorite.element.header.type.typeID;
	if (type != API_WindowID && type != API_DoorID)
		return {};
	const API_Guid marker = (type == API_DoorID ? favorite.element.door : favorite.element.window).openingBase.markerGuid;
	if (marker == APINULLGuid)
		return {};

	favorite.markerElem = API_Element {};
	favorite.markerElem.Get ().header.guid = marker;
	if (const GSErrCode err = ACAPI_Element_Get (&favorite.markerElem.Get ()); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to get the marker of the element");
	// The memo is placed in the record before it is filled, so the record's destructor frees
	// whatever the call left there even if it fails.
	favorite.markerMemo = API_ElementMemo {};
	if (const GSErrCode err = ACAPI_Element_GetMemo (marker, &favorite.markerMemo.Get (), APIMemoMask_AddPars); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to get the parameters of the element's marker");
	return {};
}

// Fills the record from a placed element and stops at the first failure, returning the failed
// result; empty means success. The element comes first because the later window and marker steps
// depend on its type.
GS::Optional<GS::ObjectState> BuildFavoriteFromElement (const API_Guid& guid, API_Favorite& favorite)
{
	favorite.element = API_Element {};
	favorite.element.header.guid = guid;
	if (const GSErrCode err = ACAPI_Element_Get (&favorite.element); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to find element");
	if (const GSErrCode err = ACAPI_Element_GetClassificationItems (guid, favorite.classifications.Get ()); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to get the classifications of the element");
	GS::Array<API_PropertyDefinition> definitions;
	if (const GSErrCode err = ACAPI_Element_GetPropertyDefinitions (guid, API_PropertyDefinitionFilter_UserDefined, definitions); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to get the properties of the element");
	if (const GSErrCode err = ACAPI_Element_GetPropertyValues (guid, definitions, favorite.properties.Get ()); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to get the property values of the element");
	KeepOwnEditableValues (favorite.properties.Get ());

	if (favorite.memo.HasValue ()) {
		API_ElementMemo& memo = favorite.memo.Get ();
		// Handles already in the memo are freed before it is zeroed and filled again; overwriting
		// them would leak them.
		ACAPI_DisposeElemMemoHdls (&memo);
		memo = API_ElementMemo {};
		if (const GSErrCode err = ACAPI_Element_GetMemo (guid, &memo, CapturedMemoParts); err != NoError)
			return CreateFailedExecutionResult (err, "Failed to get details of the element");
		ResetCornerWindowVariationIfNotCornerWindow (favorite.element.header, memo);
	}
	return CaptureOpeningMarker (favorite);
}

GS::ObjectState CreateFavoriteFromElement (const GS::ObjectState& item)
{
	GS::UniString name;
	item.Get ("favorite", name);
	// The folder part is set even when the item names none, and is then an empty path. The loop
	// below relies on this, as it pushes into it directly.
	CapturedFavorite captured (name, true);
	GS::Array<GS::UniString> folder;
	if (item.Get ("folder", folder))
		for (const GS::UniString& folderName : folder)
			captured.record.folder.Get ().Push (folderName);

	const GS::Optional<GS::ObjectState> failed = BuildFavoriteFromElement (GetGuidFromArrayItem ("elementId", item), captured.record);
	if (failed.HasValue ())
		return *failed;
	// Reached only with a fully built record, so an element that could not be read leaves no
	// partial Favorite behind.
	if (const GSErrCode err = ACAPI_Favorite_Create (captured.record); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to create the favorite");
	return CreateSuccessfulExecutionResult ();
}

GS::ObjectState UpdateFavoriteFromElement (const GS::ObjectState& item)
{
	GS::UniString name;
	item.Get ("favorite", name);
	// Unlike creation, no folder is put in the record: the item supplies just the name of the
	// Favorite and the element to take settings from.
	CapturedFavorite captured (name, false);

	const GS::Optional<GS::ObjectState> failed = BuildFavoriteFromElement (GetGuidFromArrayItem ("elementId", item), captured.record);
	if (failed.HasValue ())
		return *failed;
	if (const GSErrCode err = ACAPI_Favorite_Change (captured.record, nullptr, 0); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to update the favorite");
	return CreateSuccessfulExecutionResult ();
}

}

GS::ObjectState CreateFavoritesFromElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems items;
	GetObjectItems (parameters, "favoritesFromElements", items);
	// Failures come back as the item function's return value, so each item can report its own
	// outcome.
	return RunItemsInUndoableStep ("CreateFavoritesFromElements", items, CreateFavoriteFromElement);
}

GS::ObjectState UpdateFavoritesFromElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems items;
	GetObjectItems (parameters, "favoritesFromElements", items);
	return RunItemsInUndoableStep ("UpdateFavoritesFromElements", items, UpdateFavoriteFromElement);
}
