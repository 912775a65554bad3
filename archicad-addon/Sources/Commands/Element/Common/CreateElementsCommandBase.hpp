// Base of the element creation commands, and the frame and helpers every creation command shares.
#pragma once

#include "Framework/CommandBase.hpp"
#include "Framework/ObjectItems.hpp"

#include "ACAPI/APIElementTypes.hpp"
#include "ACAPI/APIValueTypes.hpp"
#include "Converters/Stories.hpp"
#include "GSRoot/Array.hpp"
#include "GSRoot/Optional.hpp"

#include <functional>
#include <memory>
#include <vector>

struct API_Element;
struct API_ElementMemo;
class ElementEventBatch;

class CreateElementsCommandBase : public CommandBase {
public:
	CreateElementsCommandBase (const GS::String& commandName, API_ElemTypeID elemType, const GS::String& arrayFieldName);

	GS::String                  GetName () const override;
	GS::Optional<GS::UniString> GetRawResponseSchema () const override;
	// The item loop: one undoable step, one entry per item.
	GS::ObjectState             Execute (const GS::ObjectState& parameters, GS::ProcessControl& processControl) const override;

protected:
	// Fills the record and memo of one item, which hold the tool defaults; an error item refuses the
	// item and nothing is created.
	virtual GS::Optional<GS::ObjectState> SetTypeSpecificParameters (API_Element& element, API_ElementMemo& memo, const StoryMap& stories,
																	 const GS::ObjectState& item) const = 0;
	// After a successful creation, with the record as it was handed over; a non-zero code deletes
	// the new element again.
	virtual GSErrCode AfterCreate (const API_Element& element, const API_Guid& newGuid) const;

	const GS::String     commandName;
	const API_ElemTypeID elemType;
	const GS::String     arrayFieldName;	// the input field that lists the elements to create

private:
	// The body of the undoable step: favorites, then one entry per item in input order.
	void            CreateItems (const ObjectItems& items, const GS::UniString& typeName, const StoryMap& stories,
								 ElementEventBatch& batch, GS::Array<GS::ObjectState>& results) const;
	GS::ObjectState CreateItem (const GS::ObjectState& item, const GS::UniString& typeName, const StoryMap& stories,
								ElementEventBatch& batch) const;
};

// The frame of the creation commands with an item loop of their own: one element-event batch around
// one undoable step, in which createItems appends one entry per input item.
GS::ObjectState ExecuteCreateWithElements (const GS::String& undoTitle, const std::function<void (GS::Array<GS::ObjectState>& results)>& createItems);

// The items of a creation command's array field, read in place.
using ElementItems = ObjectItems;

// {"elements": [results]}, the results moved in.
GS::ObjectState CreateElementListResponse (GS::Array<GS::ObjectState>&& results);

// Makes the named favorite's settings the tool defaults of the type; Archicad's code, or 0.
GSErrCode ApplyFavoriteToElementDefaults (const GS::UniString& favoriteName, API_ElemTypeID type);

// The classification items, category values and properties of a tool's defaults, read before a
// favorite changes them; Restore puts them back, best effort.
class SavedDefaultLists {
public:
	explicit SavedDefaultLists (API_ElemTypeID type);
	~SavedDefaultLists ();
	SavedDefaultLists (const SavedDefaultLists&) = delete;
	SavedDefaultLists& operator= (const SavedDefaultLists&) = delete;

	GSErrCode Save ();
	void      Restore ();

private:
	struct Impl;
	std::unique_ptr<Impl> saved;
};

struct API_Favorite;
// Adds the favorite's classification items, category values and properties to the tool defaults
// of its type; the results are not checked, as a user applying a favorite does not see them.
void ApplyFavoriteListsToDefaults (const API_Favorite& favorite);

// Puts the element on the item's "layerIndex"; the error item for a layer that does not exist or
// is locked.
GS::Optional<GS::ObjectState> ApplyLayerIndexFromParameters (const GS::ObjectState& item, API_Element& element);
