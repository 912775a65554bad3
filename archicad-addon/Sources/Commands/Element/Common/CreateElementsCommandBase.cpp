// The creation pipeline: the item loop of the creation commands, their shared frame, and the
// favorite, layer and answer helpers every creation command uses.
#include "Commands/Element/Common/CreateElementsCommandBase.hpp"

#include "Commands/Element/Common/ElementCreationHelpers.hpp"
#include "Commands/Element/Common/ElementEventBatch.hpp"
#include "Converters/ElementHelpers.hpp"
#include "Converters/ElementTypes.hpp"

#include "ACAPI/ACAPinc.hpp"

#include <algorithm>
#include <vector>

namespace {

// Creates elements from a list of items inside one undoable step. Execute opens the event batch
// and the step, CreateItems brings the tool defaults into the state each item needs, and
// CreateItem copies those defaults, lets the subclass fill them in through
// SetTypeSpecificParameters and hands the element to Archicad. The tool defaults are state shared
// with the rest of Archicad: favorites are written into them, so they are saved before the first
// favorite and put back later. Scope objects release memos and restore defaults on early returns
// too.
constexpr GSErrCode CreationFavoriteOfOtherType = APIERR_NOTDONE;

// Releases a memo on every way out; the memo is cleared again so that it can be refilled.
class CreationMemoGuard {
public:
	// Keeps a reference only, so the memo must outlive the guard: declare the guard after it.
	explicit CreationMemoGuard (API_ElementMemo& memo) : memo (memo) {}
	~CreationMemoGuard () { Release (); }
	CreationMemoGuard (const CreationMemoGuard&) = delete;
	CreationMemoGuard& operator= (const CreationMemoGuard&) = delete;

	void Release ()
	{
		ACAPI_DisposeElemMemoHdls (&memo);
		memo = {};
	}

private:
	API_ElementMemo& memo;
};

}

// Everything a favorite can change in a tool's defaults: the record and memo, the classification
// items, the category values and the property values, read before the first favorite is applied.
// Outside the anonymous namespace, as SavedDefaultLists builds on it.
class CreationSavedDefaults {
public:
	explicit CreationSavedDefaults (API_ElemTypeID type) : type (type) {}
	// Runs as well when only the lists were saved; the memo is then still the empty one it started
	// as.
	~CreationSavedDefaults () { ACAPI_DisposeElemMemoHdls (&memo); }
	CreationSavedDefaults (const CreationSavedDefaults&) = delete;
	CreationSavedDefaults& operator= (const CreationSavedDefaults&) = delete;

	// Stops at the first error, and Restore must not follow a failed Save: with the
	// classifications unread, for instance, RestoreClassifications would see every current item as
	// an addition and remove it.
	GSErrCode Save ()
	{
		element.header.type = API_ElemType (type);
		if (const GSErrCode err = ACAPI_Element_GetDefaults (&element, &memo); err != NoError)
			return err;
		return SaveLists ();
	}

	// Covers what lies outside the element record and memo, and stands apart so that
	// SavedDefaultLists can use it without reading those two.
	GSErrCode SaveLists ()
	{
		if (const GSErrCode err = ACAPI_Element_GetClassificationItemsDefault (API_ElemType (type), classifications); err != NoError)
			return err;
		if (const GSErrCode err = SaveCategoryValues (); err != NoError)
			return err;
		return ACAPI_Element_GetPropertyValuesOfDefaultElem (API_ElemType (type), {}, properties);
	}

	// Best effort: a part that cannot be put back does not keep the others from it.
	void Restore ()
	{
		ACAPI_Element_ChangeDefaults (&element, &memo, nullptr);
		RestoreLists ();
	}

	void RestoreLists ()
	{
		RestoreClassifications ();
		RestoreCategoryValues ();
		RestoreProperties ();
	}

private:
	GSErrCode SaveCategoryValues ()
	{
		GS::Array<API_ElemCategory> categories;
		if (const GSErrCode err = ACAPI_Category_GetElementCategories (&categories); err != NoError)
			return err;
		for (const API_ElemCategory& category : categories) {
			API_ElemCategoryValue value {};
			// A category the type does not carry has no default to keep.
			if (ACAPI_Category_GetCategoryValueDefault (API_ElemType (type), category, &value) == NoError) {
				// Filled in here so that the saved value itself says which category it belongs to;
				// RestoreCategoryValues relies on that.
				value.category = category;
				categoryValues.Push (value);
			}
		}
		return NoError;
	}

	// Only the values a favorite changed are written, so the others stay exactly as they were.
	void RestoreCategoryValues ()
	{
		for (const API_ElemCategoryValue& value : categoryValues) {
			API_ElemCategoryValue current {};
			// Equal guids mean the value is unchanged. A current value that cannot be read counts
			// as changed, so the saved one is written.
			if (ACAPI_Category_GetCategoryValueDefault (API_ElemType (type), value.category, &current) == NoError && current.guid == value.guid)
				continue;
			ACAPI_Category_SetCategoryValueDefault (API_ElemType (type), value.category, value);
		}
	}

	// Writes only the difference between the saved and the current items. With A and B saved and B
	// and C current, C is removed, A is added and B is not touched. If the current items cannot be
	// read there is no difference to work out, and nothing is changed.
	void RestoreClassifications ()
	{
		GS::Array<GS::Pair<API_Guid, API_Guid>> current;
		if (ACAPI_Element_GetClassificationItemsDefault (API_ElemType (type), current) != NoError)
			return;
		// Compares the second guid of each pair, the same one that the add and remove calls take.
		auto held = [] (const GS::Array<GS::Pair<API_Guid, API_Guid>>& items, const API_Guid& item) {
			return std::any_of (items.begin (), items.end (), [&] (const auto& entry) { return entry.second == item; });
		};
		for (const auto& entry : current)
			if (!held (classifications, entry.second))
				ACAPI_Element_RemoveClassificationItemDefault (API_ElemType (type), entry.second);
		for (const auto& entry : classifications)
			if (!held (current, entry.second))
				ACAPI_Element_AddClassificationItemDefault (API_ElemType (type), entry.second);
	}

	// A value the favorite gave to a property the defaults held none for goes back to the
	// definition's default.
	void RestoreProperties ()
	{
		// Starts from all saved values and adds a cleared copy of each property found only now.
		// With P1 saved and P1 and P2 current, P1 is written with its saved value and P2 with
		// isDefault set and an empty value. If the current values cannot be read, the saved ones
		// are still written.
		GS::Array<API_Property> restored = properties;
		GS::Array<API_Property> current;
		if (ACAPI_Element_GetPropertyValuesOfDefaultElem (API_ElemType (type), {}, current) == NoError) {
			for (const API_Property& property : current) {
				const bool saved = std::any_of (properties.begin (), properties.end (), [&] (const API_Property& kept) {
					return kept.definition.guid == property.definition.guid;
				});
				if (!saved) {
					API_Property cleared = property;
					cleared.isDefault = true;
					cleared.value = API_PropertyValue ();
					restored.Push (cleared);
				}
			}
		}
		if (!restored.IsEmpty ())
			ACAPI_Element_SetPropertiesOfDefaultElem (API_ElemType (type), restored);
	}

	const API_ElemTypeID                     type;
	// Only Save fills the record and the memo; SaveLists leaves both empty.
	API_Element                              element {};
	API_ElementMemo                          memo {};
	GS::Array<GS::Pair<API_Guid, API_Guid>>  classifications;
	GS::Array<API_ElemCategoryValue>         categoryValues;
	GS::Array<API_Property>                  properties;
};

namespace {

// The tool defaults while favorites are applied item by item: whether a favorite's settings are
// in them now, and putting the saved ones back, at the latest when the step ends.
class CreationFavoriteDefaults {
public:
	explicit CreationFavoriteDefaults (API_ElemTypeID type) : saved (type) {}
	~CreationFavoriteDefaults () { RestoreIfChanged (); }
	CreationFavoriteDefaults (const CreationFavoriteDefaults&) = delete;
	CreationFavoriteDefaults& operator= (const CreationFavoriteDefaults&) = delete;

	// Keeps the error instead of stopping the command, because it matters only to items that name
	// a favorite; the others can still be created.
	void      Save () { saveError = saved.Save (); }
	GSErrCode SaveError () const { return saveError; }
	void      MarkChanged () { changed = true; }

	void RestoreIfChanged ()
	{
		// Writes nothing unless a favorite was applied since the last restore, so a run of items
		// without favorites restores at most once.
		if (!changed)
			return;
		saved.Restore ();
		changed = false;
	}

private:
	CreationSavedDefaults saved;
	GSErrCode             saveError = NoError;
	bool                  changed = false;
};

GS::UniString CreationFavoriteName (const GS::ObjectState& item)
{
	GS::UniString name;
	item.Get ("favoriteName", name);
	return name;
}

GS::ObjectState CreationFavoriteError (GSErrCode code, const GS::UniString& name, const GS::UniString& typeName)
{
	const GS::UniString reason = code == CreationFavoriteOfOtherType ? "it is not a " + typeName + " favorite"
																	 : GS::UniString ("no favorite with this exact name was found");
	return CreateErrorResponse (code, "Failed to apply favoriteName '" + name + "' to the " + typeName + " defaults: " + reason + ".");
}

// A created element that cannot be finished is taken out again, inside the same step.
GS::ObjectState CreationUndoNewElement (const API_Guid& guid, GSErrCode code, const GS::UniString& message)
{
	ACAPI_Element_Delete (GS::Array<API_Guid> { guid });
	return CreateErrorResponse (code, message);
}

}

// Puts the saving class behind the pointer that SavedDefaultLists holds. Only its list functions
// are called through it, so the element record and memo of the defaults are neither read nor
// written.
struct SavedDefaultLists::Impl : CreationSavedDefaults {
	using CreationSavedDefaults::CreationSavedDefaults;
};

SavedDefaultLists::SavedDefaultLists (API_ElemTypeID type) : saved (std::make_unique<Impl> (type)) {}
// Defaulted here, where Impl is a complete type, as the unique_ptr needs that to delete it.
SavedDefaultLists::~SavedDefaultLists () = default;
GSErrCode SavedDefaultLists::Save () { return saved->SaveLists (); }
void SavedDefaultLists::Restore () { saved->RestoreLists (); }

CreateElementsCommandBase::CreateElementsCommandBase (const GS::String& commandName, API_ElemTypeID elemType,
													  const GS::String& arrayFieldName) :
	CommandBase (CommonSchema::Used),
	commandName (commandName),
	elemType (elemType),
	arrayFieldName (arrayFieldName)
{
}

GS::String CreateElementsCommandBase::GetName () const
{
	return commandName;
}

GS::Optional<GS::UniString> CreateElementsCommandBase::GetRawResponseSchema () const
{
	// The error item is the answer when Archicad did not run the step.
	return R"({
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "elements": {
                    "$ref": "#/ElementIdsOrErrors"
                }
            },
            "additionalProperties": false,
            "required": [
                "elements"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
})";
}

GS::ObjectState CreateElementsCommandBase::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	// The entries up to the first one that is not an object.
	const ObjectItems items = GetLeadingObjectItems (parameters, arrayFieldName);
	const GS::UniString typeName = GetElementTypeNonLocalizedName (elemType);
	const StoryMap stories = GetStories ();

	GS::Array<GS::ObjectState> results;
	GS::Optional<GS::ObjectState> notRun;
	{
		// The inner braces set the batch's lifetime: it starts before the step, spans all of it
		// and ends before the answer is built.
		ElementEventBatch batch;
		notRun = RunUndoableStep ("Create " + typeName, [&] () -> GSErrCode {
			CreateItems (items, typeName, stories, batch, results);
			return NoError;
		});
	}
	if (notRun.HasValue ())
		return *notRun;
	GS::ObjectState answer;
	answer.Add ("elements", std::move (results));
	return answer;
}

void CreateElementsCommandBase::CreateItems (const ObjectItems& items, const GS::UniString& typeName, const StoryMap& stories,
											 ElementEventBatch& batch, GS::Array<GS::ObjectState>& results) const
{
	{
		// The tool's defaults are read once up front, as Archicad's own tools do; only the
		// per-item reads below are used.
		API_Element defaults {};
		defaults.header.type = API_ElemType (elemType);
		ACAPI_Element_GetDefaults (&defaults, nullptr);
	}
	const AutoTextOffScope autoTextOff;

	// When no item names a favorite, the defaults are neither saved nor restored.
	const bool anyFavorite = std::any_of (items.begin (), items.end (), [] (const GS::ObjectState& item) {
		return !CreationFavoriteName (item).IsEmpty ();
	});
	// Lives until CreateItems returns, which is still inside the step, so its destructor puts the
	// defaults back after the last item even if that one used a favorite.
	CreationFavoriteDefaults favoriteDefaults (elemType);
	if (anyFavorite)
		favoriteDefaults.Save ();

	results.SetCapacity (results.GetSize () + items.GetSize ());
	// Each path through the loop pushes exactly one result, so the result at a given position
	// belongs to the item at that position.
	for (const GS::ObjectState& item : items) {
		if (anyFavorite) {
			const GS::UniString favoriteName = CreationFavoriteName (item);
			if (!favoriteName.IsEmpty ()) {
				// Without the saved defaults a favorite's settings could not be taken back.
				if (const GSErrCode err = favoriteDefaults.SaveError (); err != NoError) {
					results.Push (CreateErrorResponse (err, "Failed to read the " + typeName + " defaults."));
					continue;
				}
				if (const GSErrCode err = ApplyFavoriteToElementDefaults (favoriteName, elemType); err != NoError) {
					results.Push (CreationFavoriteError (err, favoriteName, typeName));
					continue;
				}
				// Marked only after success; from here on the defaults hold the favorite's
				// settings until a restore.
				favoriteDefaults.MarkChanged ();
			} else {
				// An item without a favorite must start from the user's own defaults. For the
				// items "F", none, none, the favorite is applied for the first, taken back before
				// the second, and the third finds nothing to restore.
				favoriteDefaults.RestoreIfChanged ();
			}
		}
		results.Push (CreateItem (item, typeName, stories, batch));
	}
}

// Creates one element and returns either its id object or an error. A failure before
// ACAPI_Element_Create leaves nothing behind; a failure after it deletes the new element, so an
// error never stands for an element that was kept half finished.
GS::ObjectState CreateElementsCommandBase::CreateItem (const GS::ObjectState& item, const GS::UniString& typeName, const StoryMap& stories,
													   ElementEventBatch& batch) const
{
	API_Element element {};
	API_ElementMemo memo {};
	const CreationMemoGuard memoGuard (memo);
	element.header.type = API_ElemType (elemType);
	// Read anew for each item, because a favorite may just have changed the defaults and because
	// values set for an earlier item must not carry over.
	if (const GSErrCode err = ACAPI_Element_GetDefaults (&element, &memo); err != NoError)
		return CreateErrorResponse (err, "Failed to read the " + typeName + " defaults.");

	if (GS::Optional<GS::ObjectState> refused = SetTypeSpecificParameters (element, memo, stories, item); refused.HasValue ())
		return *refused;

	// Copied first because ACAPI_Element_Create gets a pointer it can write through; AfterCreate
	// thus sees the record as it was handed over, with the new guid passed separately.
	const API_Element handedOver = element;
	if (const GSErrCode err = ACAPI_Element_Create (&element, &memo); err != NoError)
		return CreateErrorResponse (err, "Failed to create new " + typeName);
	const API_Guid newGuid = element.header.guid;

	if (const GSErrCode err = AfterCreate (handedOver, newGuid); err != NoError)
		return CreationUndoNewElement (newGuid, err, "Failed to finish the new " + typeName + ", so it was not created");

	GS::UniString id;
	// Without a readable id the element keeps the one it was created with.
	if (item.Get ("id", id)) {
		if (const GSErrCode err = ChangeElementId (newGuid, id); err != NoError)
			return CreationUndoNewElement (newGuid, err, "Failed to set the id of the new " + typeName + ", so it was not created");
	}

	API_Elem_Head header {};
	header.type = element.header.type;
	header.guid = newGuid;
	// Queued last, once no later check can delete the element again, so the batch never receives
	// one that was taken back.
	batch.QueueNewElement (header);
	return CreateIdObjectState ("elementId", newGuid);
}

// Does nothing by default. An override that returns an error makes CreateItem delete the new
// element and report that code.
GSErrCode CreateElementsCommandBase::AfterCreate (const API_Element&, const API_Guid&) const
{
	return NoError;
}

// The same frame of batch and step for commands that create elements in their own way: the
// callback pushes the results itself and does not get the batch. If the step was not run, the
// caller receives that error instead of the list.
GS::ObjectState ExecuteCreateWithElements (const GS::String& undoTitle, const std::function<void (GS::Array<GS::ObjectState>& results)>& createItems)
{
	GS::Array<GS::ObjectState> results;
	GS::Optional<GS::ObjectState> notRun;
	{
		const ElementEventBatch batch;
		notRun = RunUndoableStep (GS::UniString (undoTitle), [&] () -> GSErrCode {
			createItems (results);
			return NoError;
		});
	}
	if (notRun.HasValue ())
		return *notRun;
	return CreateElementListResponse (std::move (results));
}

GS::ObjectState CreateElementListResponse (GS::Array<GS::ObjectState>&& results)
{
	GS::ObjectState answer;
	answer.Add ("elements", std::move (results));
	return answer;
}

GSErrCode ApplyFavoriteToElementDefaults (const GS::UniString& favoriteName, API_ElemTypeID type)
{
	// An empty name means no favorite and counts as success, with the defaults untouched.
	if (favoriteName.IsEmpty ())
		return NoError;
	API_Favorite favorite {};
	favorite.name = favoriteName;
	// The optional parts get empty values before the call; the guard below and
	// ApplyFavoriteListsToDefaults unwrap them with Get and need them to hold something.
	favorite.memo = API_ElementMemo {};
	favorite.properties = GS::Array<API_Property> ();
	favorite.classifications = GS::Array<GS::Pair<API_Guid, API_Guid>> ();
	favorite.elemCategoryValues = GS::Array<API_ElemCategoryValue> ();
	if (const GSErrCode err = ACAPI_Favorite_Get (&favorite); err != NoError)
		return err;
	const CreationMemoGuard memoGuard (favorite.memo.Get ());

	const API_ElemType favoriteType = favorite.element.header.type;
	// Checked before the first write, so a favorite of another type, say a wall favorite for
	// slabs, leaves the defaults as they were. The special code lets CreationFavoriteError name
	// this reason.
	if (favoriteType.typeID != type)
		return CreationFavoriteOfOtherType;
	if (const GSErrCode err = ACAPI_Element_ChangeDefaults (&favorite.element, &favorite.memo.Get (), nullptr); err != NoError)
		return err;

	ApplyFavoriteListsToDefaults (favorite);
	return NoError;
}

// Adds to what the defaults hold: the favorite's classifications join those already there, and its
// category and property values are set. Taking them out again is the work of the saved defaults.
void ApplyFavoriteListsToDefaults (const API_Favorite& favorite)
{
	const API_ElemType favoriteType = favorite.element.header.type;
	for (const auto& classification : favorite.classifications.Get ())
		ACAPI_Element_AddClassificationItemDefault (favoriteType, classification.second);
	for (const API_ElemCategoryValue& value : favorite.elemCategoryValues.Get ())
		ACAPI_Category_SetCategoryValueDefault (favoriteType, value.category, value);
	ACAPI_Element_SetPropertiesOfDefaultElem (favoriteType, favorite.properties.Get ());
}

// No value means the item can go on, either because no layer was given and the element keeps the
// one it has, or because the given layer was accepted.
GS::Optional<GS::ObjectState> ApplyLayerIndexFromParameters (const GS::ObjectState& item, API_Element& element)
{
	if (!item.Contains ("layerIndex"))
		return {};
	const GS::ObjectState missingLayer = CreateErrorResponse (APIERR_BADINDEX, "The 'layerIndex' parameter does not refer to an existing layer.");
	// A value out of the 32-bit range names no layer either: it is refused, never wrapped.
	Int32 layerIndex = 0;
	// Indices start at 1, so 0 and negative numbers are refused before an attribute index is made
	// from them.
	if (!item.Get ("layerIndex", layerIndex) || layerIndex < 1)
		return missingLayer;
	API_Attribute layer {};
	layer.header.typeID = API_LayerID;
	layer.header.index = ACAPI_CreateAttributeIndex (layerIndex);
	if (ACAPI_Attribute_Get (&layer) != NoError)
		return missingLayer;
	// The flags are a bit set, so the locked bit is tested alone. A locked layer exists and
	// therefore gets its own error code, not the one for a missing layer.
	if ((layer.header.flags & APILay_Locked) != 0)
		return CreateErrorResponse (APIERR_LAYERLOCKED, "The layer given by the 'layerIndex' parameter is locked.");
	// Assigned only after all checks, so a refused layer leaves the element as it was.
	element.header.layer = layer.header.index;
	return {};
}
