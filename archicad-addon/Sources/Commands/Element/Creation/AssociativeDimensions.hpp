// What the three dimension creation commands share: the tool defaults with their favorite, the
// witness point records, the placement of the dimension line and the create-and-verify step.
#pragma once

#include "ACAPI/APIElementTypes.hpp"
#include "ACAPI/APIValueTypes.hpp"
#include "GSRoot/Array.hpp"
#include "GSRoot/ObjectState.hpp"
#include "GSRoot/Optional.hpp"
#include "GSRoot/UniString.hpp"

#include <memory>

struct API_Element;
struct API_ElementMemo;
class SavedDefaultLists;

// One witness point before it becomes part of a dimension; a coordinate point has a null guid,
// element type 0 and zero reference fields.
struct AssociativeDimensionPoint {
	API_Guid       elementGuid = APINULLGuid;
	API_ElemTypeID elementType = API_ZombieElemID;
	bool           hasCoordinate = false;
	API_Coord      coordinate {};
	bool           line = false;
	Int32          inIndex = 0;
	UInt8          special = 0;
	Int16          nodeType = 0;
	Int16          nodeStatus = 0;
	UInt32         nodeId = 0;
};

// The Dimension tool defaults of one item: read, through the item's "favoriteName" when it has one,
// and put back when the object ends if a favorite was applied to them.
class DimensionDefaults {
public:
	DimensionDefaults ();
	~DimensionDefaults ();
	DimensionDefaults (const DimensionDefaults&) = delete;
	DimensionDefaults& operator= (const DimensionDefaults&) = delete;

	// Fills element and memo with the defaults, then "textHeight" and "textPen"; the item's error
	// entry when the defaults or the favorite fail, or "textPen" does not fit a pen index.
	GS::Optional<GS::ObjectState> Read (const GS::ObjectState& params, API_Element& element, API_ElementMemo& memo);

private:
	std::unique_ptr<API_Element>     savedDefaults;
	std::unique_ptr<API_ElementMemo> savedMemo;
	std::unique_ptr<SavedDefaultLists> savedLists;	// classification, category and property defaults
	bool                             restore = false;
};

// The witness points of a new dimension from the records, each with the default note, witness
// length and form; the message when the witness array cannot be allocated.
GS::Optional<GS::UniString> PopulateAssociativeDimensionMemo (const GS::Array<AssociativeDimensionPoint>& points, API_Element& element,
															  API_ElementMemo& memo);

// Resets the text placement to Archicad's usual one and runs the dimension line through
// referencePoint along direction (not normalised).
void PlaceDimensionLine (API_Element& element, const API_Coord& referencePoint, const API_Coord& direction);

// Creates the dimension and reads it back: the item's {"elementId"} entry, Archicad's code with
// createFailedMessage when it refuses, or 0x81060001 with notCreatedMessage when the new element
// cannot be found.
GS::ObjectState CreateAndVerifyDimension (API_Element& element, API_ElementMemo& memo, const GS::UniString& createFailedMessage,
										  const GS::UniString& notCreatedMessage);

// The message of the floor-plan dimension commands when the new dimension is gone.
extern const char* const DimensionNotCreatedMessage;
