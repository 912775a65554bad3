// The modify batch and its item pattern.
#include "Commands/Element/Common/ModifyBatch.hpp"

#include "Commands/Element/Common/CreateElementsCommandBase.hpp"
#include "Commands/Element/Common/ElementCreationHelpers.hpp"
#include "Converters/AttributeConverters.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "Framework/ObjectItems.hpp"

// Runs a modify command over its items and gathers one result for each. ExecuteModifyBatch reads
// the array and opens the undoable step, and ModifyElementItem loads each element, lets the
// command's applier edit the record and mask, and writes them back. ModifyFieldWriter does the
// editing field by field and collects the outcome in the ModifyFields that ModifyElementItem then
// acts on.
GS::ObjectState CreateExecutionResultResponse (GS::Array<GS::ObjectState>&& results)
{
	GS::ObjectState answer;
	answer.Add ("executionResults", std::move (results));
	return answer;
}

GS::ObjectState ModifyElementItem (const GS::ObjectState& item, const ModifyKind& kind, const ModifyFieldsApplier& apply)
{
	const GS::ObjectState* elementId = item.GetObject ("elementId");
	if (elementId == nullptr)
		return CreateFailedExecutionResult (APIERR_BADPARS, "Missing required 'elementId' field.");
	API_Element element {};
	element.header.guid = GetGuidFromObjectState (*elementId);
	if (const GSErrCode err = ACAPI_Element_Get (&element, 0); err != NoError)
		return CreateFailedExecutionResult (err, GS::UniString::Printf ("Failed to load %s.", kind.word));
	const API_ElemTypeID type = element.header.type.typeID;
	// API_ZombieElemID as the first type skips the check; as the second it means that only the
	// first type is accepted.
	if (kind.type != API_ZombieElemID && type != kind.type && (kind.otherType == API_ZombieElemID || type != kind.otherType))
		return CreateFailedExecutionResult (APIERR_UNHANDLEDELEMKIND, GS::UniString::Printf ("The element is not a %s.", kind.word));

	API_Element mask {};
	// The mask starts empty, so that only fields the applier marks are written back.
	ACAPI_ELEMENT_MASK_CLEAR (mask);
	ModifyFields fields = apply (item, element, mask);
	// Looked at before the changed flag, so an applier that made its change another way can report
	// success without marking a field.
	if (fields.result.HasValue ())
		return *fields.result;
	if (!fields.changed)
		return CreateFailedExecutionResult (APIERR_BADPARS, GS::UniString::Printf ("No %s fields to modify.", kind.word));
	// The memo is a bare pointer used after the applier has returned, so the applier's memo must
	// outlive that call.
	if (const GSErrCode err = ACAPI_Element_Change (&element, &mask, fields.memo, fields.memoMask, true); err != NoError)
		return CreateFailedExecutionResult (err, fields.changeFailure != nullptr ? GS::UniString (fields.changeFailure)
																			   : GS::UniString::Printf ("Failed to modify %s.", kind.word));
	// A failure here replaces only the item's result; the record change above has already been
	// made and is not taken back.
	if (fields.afterChange) {
		if (GS::Optional<GS::ObjectState> failed = fields.afterChange (element); failed.HasValue ())
			return *failed;
	}
	return CreateSuccessfulExecutionResult ();
}

GS::ObjectState ExecuteModifyBatch (const GS::ObjectState& parameters, const ModifyKind& kind, const ModifyFieldsApplier& apply)
{
	ObjectItems items;
	if (GS::Optional<GS::UniString> message = GetElementArray (parameters, kind.arrayField, items); message.HasValue ())
		return CreateErrorResponse (APIERR_BADPARS, *message);
	return ExecuteModifyWithResults (kind.title, [&] (GS::Array<GS::ObjectState>& results) {
		// A failed item does not end the loop, so results keep the order of the input items.
		for (const GS::ObjectState& item : items)
			results.Push (ModifyElementItem (item, kind, apply));
	});
}

void ModifyFieldWriter::Stop (const GS::ObjectState& failure)
{
	// The first failure is kept; later ones are dropped.
	if (!Stopped ())
		fields.result = failure;
}

void ModifyFieldWriter::Pen (const char* name, APIOptional<short>& field)
{
	const GS::ObjectState* object = item.GetObject (name);
	if (Stopped () || object == nullptr)
		return;
	// Read into a local first, so a refused pen leaves the record's field as loaded and unmarked.
	APIOptional<short> pen;
	if (!ReadOverriddenPen (*object, pen))
		return Stop (CreateFailedExecutionResult (CreateOutOfRangeError (name)));
	field = pen;
	// Must be given the record's own field, not the local: the mask byte is found from the field's
	// address within the element.
	Given (field);
}

void ModifyFieldWriter::Material (const char* name, APIOptional<API_AttributeIndex>& field)
{
	const GS::ObjectState* object = item.GetObject (name);
	if (Stopped () || object == nullptr)
		return;
	APIOptional<API_AttributeIndex> material;
	if (!ReadOverriddenMaterial (*object, material))
		return Stop (CreateFailedExecutionResult (APIERR_BADPARS, InvalidAttributeReferenceMessage (name)));
	// Reached only with a resolved surface, so a bad reference never gets into the record.
	field = material;
	Given (field);
}
