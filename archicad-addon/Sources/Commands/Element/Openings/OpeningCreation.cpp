// CreateWindows and CreateDoors: windows and doors placed into existing walls with their marker,
// created while the floor plan is the current database.
#include "Commands/Element/Openings/OpeningsCommands.hpp"

#include "Commands/Element/Common/CreateElementsCommandBase.hpp"
#include "Commands/Element/Common/ElementCreationHelpers.hpp"
#include "Converters/CharFields.hpp"
#include "Converters/ElementHelpers.hpp"
#include "Converters/MemoHandles.hpp"
#include "Framework/Databases.hpp"

#include "ACAPI/ACAPinc.hpp"

#include <string>

namespace {

// What differs between the two commands.
struct OpeningCreationKind {
	// Picks the library part kind, the union member that holds the record, and the element type a
	// favorite must have.
	API_ElemTypeID type;
	const char*    arrayField;
	const char*    undoTitle;
	const char*    word;	// in messages
};

constexpr OpeningCreationKind OpeningCreationWindows { API_WindowID, "windowsData", "Create Windows", "window" };
constexpr OpeningCreationKind OpeningCreationDoors { API_DoorID, "doorsData", "Create Doors", "door" };

// Used when a marker has just been given its parent part's parameters and its pen is zero or
// negative; a marker pen of 3 stays 3.
constexpr short OpeningCreationMarkerPen = 166;

// Anything that is not a door counts as a window, so a third opening type would need its own
// branch here and in OpeningCreationRecord.
API_LibTypeID OpeningCreationLibType (API_ElemTypeID type)
{
	return type == API_DoorID ? APILib_DoorID : APILib_WindowID;
}

// Doors have a record of their own with the window's layout.
API_WindowType& OpeningCreationRecord (API_Element& element)
{
	// The choice rests on the element's header, so the type must be set before this is called; a
	// zeroed header would give the window member.
	return element.header.type.typeID == API_DoorID ? element.door : element.window;
}

// Releases the memos of one item (the opening's and, when given, its marker's) on every way out.
class OpeningCreationMemos {
public:
	// Holds references, so the memos must be declared before this object and start out zeroed: the
	// destructor also runs when an API call fails before filling them.
	explicit OpeningCreationMemos (API_ElementMemo& memo, API_ElementMemo* markerMemo = nullptr) : memo (memo), markerMemo (markerMemo) {}
	~OpeningCreationMemos ()
	{
		ACAPI_DisposeElemMemoHdls (&memo);
		if (markerMemo != nullptr)
			ACAPI_DisposeElemMemoHdls (markerMemo);
	}
	// A copy would dispose of the same handles a second time.
	OpeningCreationMemos (const OpeningCreationMemos&) = delete;
	OpeningCreationMemos& operator= (const OpeningCreationMemos&) = delete;

private:
	API_ElementMemo& memo;
	API_ElementMemo* markerMemo;
};

// The favorite's memo and its subelements' memos belong to the caller of ACAPI_Favorite_Get.
class OpeningCreationFavoriteMemos {
public:
	// Constructed after ACAPI_Favorite_Get has succeeded, so the early return for a failed read
	// does not pass through the destructor.
	explicit OpeningCreationFavoriteMemos (API_Favorite& favorite) : favorite (favorite) {}
	~OpeningCreationFavoriteMemos ()
	{
		if (favorite.memo.HasValue ())
			ACAPI_DisposeElemMemoHdls (&favorite.memo.Get ());
		if (favorite.subElements.HasValue ())
			for (API_SubElement& sub : favorite.subElements.Get ())
				ACAPI_DisposeElemMemoHdls (&sub.memo);
	}
	OpeningCreationFavoriteMemos (const OpeningCreationFavoriteMemos&) = delete;
	OpeningCreationFavoriteMemos& operator= (const OpeningCreationFavoriteMemos&) = delete;

private:
	API_Favorite& favorite;
};

// Makes the database that was current before the command current again.
class OpeningCreationDatabaseRestore {
public:
	// Keeps its own copy of the window info. With switched false the destructor does nothing, so
	// the object can be created whether or not the database had to change.
	OpeningCreationDatabaseRestore (const API_WindowInfo& previous, bool switched) : previous (previous), switched (switched) {}
	~OpeningCreationDatabaseRestore ()
	{
		if (switched)
			ACAPI_Database_ChangeCurrentDatabase (&previous);
	}
	OpeningCreationDatabaseRestore (const OpeningCreationDatabaseRestore&) = delete;
	OpeningCreationDatabaseRestore& operator= (const OpeningCreationDatabaseRestore&) = delete;

private:
	API_WindowInfo previous;
	bool           switched;
};

// Searches a placeable part by kind and name; the location Archicad hands out is not needed.
GSErrCode OpeningCreationSearchPart (API_LibPart& part)
{
	// The arguments mean that a missing part is not created and that placeable parts alone are
	// considered. On success part.index identifies the part found.
	const GSErrCode err = ACAPI_LibraryPart_Search (&part, false, true);
	// The location is allocated by Archicad and owned by the caller. Deleting it here covers
	// failure too, since deleting a null pointer does nothing, and clearing it leaves no dangling
	// pointer in the part.
	delete part.location;
	part.location = nullptr;
	return err;
}

// The part's parameter list in place of the memo's own.
GSErrCode OpeningCreationTakePartParams (Int32 libInd, API_ElementMemo& memo)
{
	// The call needs places for the two default sizes and the parameter count, but nothing here
	// uses them.
	double a = 0.0;
	double b = 0.0;
	Int32 count = 0;
	API_AddParType** params = nullptr;
	// The new list is fetched before the old one is released, so a failure leaves the memo as it
	// was.
	if (const GSErrCode err = ACAPI_LibraryPart_GetParams (libInd, &a, &b, &count, &params); err != NoError)
		return err;
	// The records' own array and description handles go with the old list.
	if (memo.params != nullptr)
		ACAPI_DisposeAddParHdl (&memo.params);
	// Ownership of the list passes to the memo, and whoever disposes of the memo frees it.
	memo.params = params;
	return NoError;
}

// Writes the named favorite into the tool's defaults, from which PrepareWindowOrDoorDefaults later
// builds the element. A missing or empty name is no error and changes nothing. Nothing here puts
// the earlier defaults back, so a later item without a favorite starts from these.
GSErrCode ApplyWindowOrDoorFavoriteToDefaults (const GS::ObjectState& item, API_ElemTypeID type)
{
	GS::UniString name;
	if (!item.Get ("favoriteName", name) || name.IsEmpty ())
		return NoError;
	API_Favorite favorite {};
	favorite.name = name;
	// The optional parts are given empty values first, because ACAPI_Favorite_Get fills in the
	// ones that hold a value.
	favorite.memo = API_ElementMemo {};
	favorite.subElements = GS::Array<API_SubElement> ();
	favorite.properties = GS::Array<API_Property> ();
	favorite.classifications = GS::Array<GS::Pair<API_Guid, API_Guid>> ();
	favorite.elemCategoryValues = GS::Array<API_ElemCategoryValue> ();
	if (const GSErrCode err = ACAPI_Favorite_Get (&favorite); err != NoError)
		return err;
	const OpeningCreationFavoriteMemos favoriteMemos (favorite);

	const API_ElemType favoriteType = favorite.element.header.type;
	// A door favorite named in CreateWindows stops here, before any default has changed.
	if (favoriteType.typeID != type)
		return APIERR_NOTDONE;
	// With a full mask every field of the favorite replaces the default, not just those that
	// differ.
	API_Element mask;
	ACAPI_ELEMENT_MASK_SETFULL (mask);
	GS::Array<API_SubElement>& subElements = favorite.subElements.Get ();
	// The first subelement is passed on as the marker. Without subelements the count is 0 and the
	// pointer null, which also keeps index 0 of an empty array from being read.
	const UInt32 markerCount = subElements.IsEmpty () ? 0 : 1;
	API_Element markerMask;
	ACAPI_ELEMENT_MASK_SETFULL (markerMask);
	if (const GSErrCode err = ACAPI_Element_ChangeDefaultsExt (&favorite.element, &favorite.memo.Get (), &mask, markerCount,
															   markerCount > 0 ? &subElements[0] : nullptr, &markerMask);
		err != NoError)
		return err;

	// Reached after the element defaults were accepted, so a refused favorite does not leave its
	// lists behind.
	ApplyFavoriteListsToDefaults (favorite);
	return NoError;
}

// Runs after the favorite has been applied, so a part named in the item wins over the favorite's
// part. A missing or empty name leaves the defaults alone.
GSErrCode ApplyWindowOrDoorLibraryPartToDefaults (const GS::ObjectState& item, API_ElemTypeID type)
{
	GS::UniString name;
	if (!item.Get ("libraryPartName", name) || name.IsEmpty ())
		return NoError;
	API_LibPart part {};
	part.typeID = OpeningCreationLibType (type);
	// The part record takes the name in a fixed character field; a name that SetUCharName refuses
	// ends the item before any search.
	if (!SetUCharName (part.docu_UName, name))
		return APIERR_BADNAME;
	if (const GSErrCode err = OpeningCreationSearchPart (part); err != NoError)
		return err;

	API_Element element {};
	API_ElementMemo memo {};
	// Placed before the defaults are read, so that every return below releases the memo.
	const OpeningCreationMemos memos (memo);
	element.header.type = API_ElemType (type);
	if (const GSErrCode err = ACAPI_Element_GetDefaults (&element, &memo); err != NoError)
		return err;
	// Part index and parameter list change together: the list in the defaults belongs to the
	// former part and would not match the new one.
	if (const GSErrCode err = OpeningCreationTakePartParams (part.index, memo); err != NoError)
		return err;
	OpeningCreationRecord (element).openingBase.libInd = part.index;
	API_Element mask;
	// From the element record the mask lets through the part index alone; the other defaults keep
	// their values. The window type also fits doors, whose record has the same layout.
	ACAPI_ELEMENT_MASK_CLEAR (mask);
	ACAPI_ELEMENT_MASK_SET (mask, API_WindowType, openingBase.libInd);
	return ACAPI_Element_ChangeDefaults (&element, &memo, &mask);
}

// Fills the element, its memo and the main marker from the current defaults. The memos remain the
// caller's to release, on failure as well.
GSErrCode PrepareWindowOrDoorDefaults (API_ElemTypeID type, API_Element& element, API_ElementMemo& memo, API_SubElement& marker)
{
	element = {};
	marker = {};
	// The type must be set after the records are cleared and before the read, since it tells
	// Archicad which tool's defaults are wanted; the marker's subType does the same for the
	// subelement.
	element.header.type = API_ElemType (type);
	marker.subType = APISubElement_MainMarker;
	if (const GSErrCode err = ACAPI_Element_GetDefaultsExt (&element, &memo, 1, &marker); err != NoError)
		return err;
	// A marker that already has parameters is ready, and the pen changes below do not touch it.
	if (MemoHandleCount (marker.memo.params) >= 1)
		return NoError;

	// A marker without parameters of its own takes those of the part it derives from.
	API_LibPart parent {};
	// Having no parent part is not treated as an error; the marker then goes on without
	// parameters.
	if (ACAPI_LibraryPart_GetMarkerParent (element.header.type, parent) != NoError)
		return NoError;
	// Released before the search, which uses the same field and deletes what it finds there
	// afterwards.
	delete parent.location;
	parent.location = nullptr;
	if (const GSErrCode err = OpeningCreationSearchPart (parent); err != NoError)
		return err;
	if (const GSErrCode err = OpeningCreationTakePartParams (parent.index, marker.memo); err != NoError)
		return err;
	if (marker.subElem.object.pen <= 0)
		marker.subElem.object.pen = OpeningCreationMarkerPen;
	// Set on this path alone; a marker that came with its own parameters keeps the flag from the
	// defaults.
	marker.subElem.object.useObjPens = true;
	return NoError;
}

// The item's fields over the defaults; the position is the only one always written.
void OpeningCreationSetFields (const GS::ObjectState& item, const API_Guid& wall, API_WindowType& opening)
{
	// Ties the opening to the wall it is cut into, replacing whatever owner the defaults carried.
	opening.owner = wall;
	// Archicad places the opening by objLoc and reports it back as its centerOffset.
	double centerOffset = 0.0;
	// Without the field the offset stays 0.0 and is still written, so a position left in the
	// defaults has no effect.
	item.Get ("centerOffset", centerOffset);
	opening.objLoc = centerOffset;
	// One variable serves three fields. It may still hold the sill height when the width is read,
	// which is harmless because a value is written only after its own Get succeeded.
	double number = 0.0;
	if (item.Get ("sillHeight", number))
		opening.lower = number;
	if (item.Get ("width", number))
		opening.openingBase.width = number;
	if (item.Get ("height", number))
		opening.openingBase.height = number;
	// An explicit false is written, while a missing flag keeps the default.
	bool flag = false;
	if (item.Get ("reflected", flag))
		opening.openingBase.reflected = flag;
	if (item.Get ("refSide", flag))
		opening.openingBase.refSide = flag;
	if (item.Get ("oSide", flag))
		opening.openingBase.oSide = flag;
}

// Creates one opening and returns either its id or an error for this item. The wall is checked
// first, so a bad wall leaves the defaults untouched.
GS::ObjectState CreateWindowOrDoor (const OpeningCreationKind& kind, const GS::ObjectState& item)
{
	const GS::UniString word (kind.word);
	if (!item.Contains ("ownerWallId"))
		return CreateErrorResponse (APIERR_BADPARS, "Missing required 'ownerWallId' field.");
	const API_Guid wallGuid = GetGuidFromArrayItem ("ownerWallId", item);
	if (!DoesElementExist (wallGuid, API_WallID))
		return CreateErrorResponse (APIERR_BADID, "Failed to load owner wall.");
	API_Element wall {};
	wall.header.guid = wallGuid;
	// An unreadable wall does not stop the item; the polygon check and the story assignment are
	// skipped, because both need the wall's data.
	const bool wallRead = ACAPI_Element_Get (&wall) == NoError;
	if (wallRead && wall.wall.type == APIWtyp_Poly)
		return CreateErrorResponse (APIERR_BADPARS, "The owner wall is polygonal, and Archicad cannot place a " + word + " in one.");

	API_Element element {};
	API_ElementMemo memo {};
	API_SubElement marker {};
	// Declared after the memo and marker it refers to, so it is destroyed before them and releases
	// their handles while they still exist.
	const OpeningCreationMemos memos (memo, &marker.memo);
	// The order matters: the favorite goes into the defaults, the library part overrides the
	// favorite's part, and then the result is read back as the new element.
	if (const GSErrCode err = ApplyWindowOrDoorFavoriteToDefaults (item, kind.type); err != NoError)
		return CreateErrorResponse (err, "Failed to resolve `favoriteName` for " + word + ".");
	if (const GSErrCode err = ApplyWindowOrDoorLibraryPartToDefaults (item, kind.type); err != NoError)
		return CreateErrorResponse (err, "Failed to resolve `libraryPartName`: no " + word + " library part with that name.");
	if (const GSErrCode err = PrepareWindowOrDoorDefaults (kind.type, element, memo, marker); err != NoError)
		return CreateErrorResponse (err, "Failed to prepare " + word + " defaults.");

	// Comes after the defaults are read, since that call clears the element first.
	OpeningCreationSetFields (item, wallGuid, OpeningCreationRecord (element));
	// The defaults' story is the one last chosen, not the wall's; an opening and its marker stand
	// on their wall's story.
	if (wallRead) {
		element.header.floorInd = wall.header.floorInd;
		marker.subElem.header.floorInd = wall.header.floorInd;
	}
	// On success Archicad writes the new guid into element.header, which is where the returned id
	// comes from.
	if (const GSErrCode err = ACAPI_Element_CreateExt (&element, &memo, 1, &marker); err != NoError) {
		if (err == APIERR_BADDATABASE)
			return CreateErrorResponse (err, "Failed to create " + word + ": Archicad refused the current database. A " + word +
												 " can only be created while the floor plan is the current database.");
		return CreateErrorResponse (err, "Failed to create " + word + ".");
	}
	return CreateIdObjectState ("elementId", element.header.guid);
}

// The parameters are checked before the database is switched, so a malformed call leaves the
// current database alone.
GS::ObjectState ExecuteCreateWindowsOrDoors (const OpeningCreationKind& kind, const GS::ObjectState& parameters)
{
	ObjectItems items;
	if (GS::Optional<GS::UniString> message = GetElementArray (parameters, kind.arrayField, items); message.HasValue ())
		return CreateErrorResponse (APIERR_BADPARS, *message);

	API_WindowInfo previous {};
	bool switched = false;
	if (const GSErrCode err = SwitchCurrentDatabaseToFloorPlan (previous, switched); err != NoError)
		return CreateErrorResponse (err, "Failed to activate the floor plan database, which is needed to create a " + GS::UniString (kind.word) +
											 ". Activate the floor plan in Archicad and run the command again.");
	// Lives until the function returns, so the former database comes back after the whole batch
	// has run, also when single items failed.
	const OpeningCreationDatabaseRestore restore (previous, switched);
	// Results are pushed in item order, one per item; a failed opening adds its error and the loop
	// goes on.
	return ExecuteCreateWithElements (kind.undoTitle, [&] (GS::Array<GS::ObjectState>& results) {
		for (const GS::ObjectState& item : items)
			results.Push (CreateWindowOrDoor (kind, item));
	});
}

}

GS::ObjectState CreateWindowsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return ExecuteCreateWindowsOrDoors (OpeningCreationWindows, parameters);
}

GS::ObjectState CreateDoorsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return ExecuteCreateWindowsOrDoors (OpeningCreationDoors, parameters);
}
