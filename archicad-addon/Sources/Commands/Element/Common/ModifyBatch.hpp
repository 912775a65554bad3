// The modify batch that the Modify commands of model elements share: one undoable step around all
// items, one execution result per item, and the item pattern (load, apply fields onto the record
// and a change mask, refuse an item that changes nothing, write back).
#pragma once

#include "ACAPI/APIElementTypes.hpp"
#include "ACAPI/APIValueTypes.hpp"
#include "Framework/CommandBase.hpp"

#include <cstddef>
#include <functional>

struct API_Element;
struct API_ElementMemo;

// Marks a field of the element record in the mask: the byte at the field's own offset, as
// ACAPI_ELEMENT_MASK_SET does, so that one call serves every field.
template <typename T>
void MarkElementField (const API_Element& element, API_Element& mask, const T& field)
{
	const std::ptrdiff_t offset = reinterpret_cast<const char*> (&field) - reinterpret_cast<const char*> (&element);
	reinterpret_cast<char*> (&mask)[offset] = static_cast<char> (0xFF);
}

// {"executionResults": [the results in order]}.
GS::ObjectState CreateExecutionResultResponse (GS::Array<GS::ObjectState>&& results);

// Runs the item body once inside one undoable step titled title, with an empty results array that
// it fills one result per item; the step always reports success, so the items that succeeded stay.
// The whole-command error when Archicad did not run the step, else {"executionResults": [...]}.
template <typename ItemBody>
GS::ObjectState ExecuteModifyWithResults (const GS::String& title, ItemBody&& itemBody)
{
	GS::Array<GS::ObjectState> results;
	const GS::Optional<GS::ObjectState> notRun = RunUndoableStep (GS::UniString (title.ToCStr ()), [&] () -> GSErrCode {
		itemBody (results);
		return NoError;
	});
	if (notRun.HasValue ())
		return *notRun;
	return CreateExecutionResultResponse (std::move (results));
}

// What one Modify command puts into the batch and the item pattern.
struct ModifyKind {
	const char*    arrayField;	// "wallsWithDetails"
	const char*    word;		// "wall", in "Failed to load wall.", "No wall fields to modify.", ...
	const char*    title;		// the undoable step's title, "Modify Walls"
	// An element of another type is refused before anything is written: 0x81060071 "The element
	// is not a wall.". API_ZombieElemID leaves the type to the command's own check.
	API_ElemTypeID type;
	API_ElemTypeID otherType = API_ZombieElemID;	// a second type the command takes alike
};

// What applying one item's fields gave.
struct ModifyFields {
	// The item's result when the record is not to be written back: a failure, or the success of a
	// change made another way.
	GS::Optional<GS::ObjectState> result;
	bool                          changed = false;		// at least one field was written
	const char*                   changeFailure = nullptr;	// the message of a refused change, when not "Failed to modify wall."
	const API_ElementMemo*        memo = nullptr;		// memo parts to write with the record
	UInt64                        memoMask = 0;
	// Run after a successful ACAPI_Element_Change (a further part of the element); its failed result
	// replaces the success.
	std::function<GS::Optional<GS::ObjectState> (const API_Element&)> afterChange;
};

using ModifyFieldsApplier = std::function<ModifyFields (const GS::ObjectState& item, API_Element& element, API_Element& mask)>;

// The item pattern for one item: 0x81060068 "Missing required 'elementId' field."; the load
// (Archicad's code, "Failed to load wall."); the type check; the fields (the applier's result, or
// 0x81060068 "No wall fields to modify."); ACAPI_Element_Change with the record, the mask and the
// applier's memo (Archicad's code, "Failed to modify wall.").
GS::ObjectState ModifyElementItem (const GS::ObjectState& item, const ModifyKind& kind, const ModifyFieldsApplier& apply);

// The whole command: the array field (0x81060068 from "Missing required array field '%s'." as the
// whole answer when it is missing or no array), then every item through ModifyElementItem inside
// one undoable step.
GS::ObjectState ExecuteModifyBatch (const GS::ObjectState& parameters, const ModifyKind& kind, const ModifyFieldsApplier& apply);

// Writes an item's present fields into the record and marks them in the mask; the first value
// that cannot stand stops the writing with its failed result, before anything is written back.
class ModifyFieldWriter {
public:
	ModifyFieldWriter (const GS::ObjectState& item, API_Element& element, API_Element& mask) : item (item), element (element), mask (mask) {}

	template <typename T>
	void Given (const T& field)
	{
		MarkElementField (element, mask, field);
		fields.changed = true;
	}
	bool Stopped () const { return fields.result.HasValue (); }
	void Stop (const GS::ObjectState& failure);

	// A number or switch taken as it is.
	template <typename T>
	void Plain (const char* name, T& field)
	{
		T value {};
		if (Stopped () || !item.Get (name, value))
			return;
		field = value;
		Given (field);
	}
	// An overridden pen; a pen beyond 16 bits fails with 0x81060068 naming the field.
	void Pen (const char* name, APIOptional<short>& field);
	// An overridden surface; an id that names no surface fails with "Invalid attribute reference in '%s'.".
	void Material (const char* name, APIOptional<API_AttributeIndex>& field);

	ModifyFields fields;	// changed, and the failure that stopped the writing

protected:
	const GS::ObjectState& item;
	API_Element&           element;
	API_Element&           mask;
};
