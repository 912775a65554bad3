// Objects and lamps: the schemas, the library part look-up and the field reader that their
// creation and modification commands share.
#pragma once

#include "Converters/Stories.hpp"

#include "ACAPI/APIElementTypes.hpp"
#include "GSRoot/ObjectState.hpp"
#include "GSRoot/Optional.hpp"
#include "GSRoot/UniString.hpp"

struct API_Element;
struct API_ElementMemo;
struct API_ObjectType;

// The object record of an object or a lamp: lamps keep theirs in the object record too.
API_ObjectType& ObjectLampRecord (API_Element& element);

// The input schema of CreateObjects and CreateLamps.
GS::UniString BuildLibraryPartBasedSchema (const char* arrayField, const char* typeName, const char* libraryPartDescription, bool withLampFields);
// The input schema of ModifyObjects and ModifyLamps.
GS::UniString BuildLibraryPartBasedModifySchema (const char* arrayField, bool withLampFields);

// Sets the element's library part from the item's "libraryPartName"; the error item when no
// loaded part has that name.
GS::Optional<GS::ObjectState> ResolveLibraryPartName (API_Element& element, const GS::ObjectState& item);

// Writes the item's fields into the object or lamp record and the memo's parameter list; with a
// mask every field written is marked in it. The first refused field ends it with its error item.
GS::Optional<GS::ObjectState> ApplyObjectLampDetails (API_Element& element, API_ElementMemo& memo, API_Element* mask, const StoryMap& stories,
													  const GS::ObjectState& item);

// ModifyObjects and ModifyLamps: one undoable step, one execution result per item.
GS::ObjectState ExecuteModifyObjectOrLamp (const GS::ObjectState& parameters, const char* arrayField, API_ElemTypeID type, const GS::UniString& undoTitle);
