// The element IFC lookup: item, element header, IFC object id, then the command's query.
#include "Commands/IFC/ElementIFCLookup.hpp"

#include "Converters/ElementHelpers.hpp"
#include "Framework/CommandBase.hpp"

// Each item passes through a chain of steps, and the first that fails adds an error entry and
// moves on. Every path through the loop adds exactly one entry, so entry i of the answer belongs
// to item i of the items read.
GS::ObjectState AnswerForEachElementIFCObject (const GS::String& answerField, const GS::ObjectState& parameters, const ElementIFCQuery& query)
{
	const ObjectItems items = GetLeadingObjectItems (parameters, "elements");
	GS::ObjectState response;
	const auto addEntry = response.AddList<GS::ObjectState> (answerField);
	for (const GS::ObjectState& item : items) {
		const GS::ObjectState::Value* elementId = item.GetValue ("elementId");
		// Covers both a missing field and one that is not an object, as the next step dereferences
		// the object.
		if (elementId == nullptr || elementId->GetObject () == nullptr) {
			addEntry (CreateErrorResponse (APIERR_BADPARS, "elementId is missing"));
			continue;
		}
		const API_Guid guid = GetGuidFromObjectState (*elementId->GetObject ());
		API_Elem_Head header {};
		// The null test comes first, so no header is loaded for a null GUID.
		if (IsNullGuid (guid) || !LoadElementHeaderByGuid (guid, header)) {
			addEntry (CreateErrorResponse (APIERR_BADPARS, "The given element was not found"));
			continue;
		}
		// A fresh accessor per item, as each item stands on its own.
		const ACAPI::Result<IFCAPI::ObjectAccessor> accessor = IFCAPI::ObjectAccessor::GetObjectAccessor (ACAPI_GetToken ());
		if (accessor.IsErr ()) {
			addEntry (CreateErrorResponse (accessor.UnwrapErr ().code, "Failed to get IFC accessor for the element"));
			continue;
		}
		const ACAPI::Result<IFCAPI::ObjectID> object = accessor.Unwrap ().CreateElementObjectID (header);
		if (object.IsErr ()) {
			addEntry (CreateErrorResponse (object.UnwrapErr ().code, "Failed to get IFC accessor for the element"));
			continue;
		}
		GS::ObjectState record = CreateIdObjectState ("elementId", guid);
		// The query may replace the whole record with an error, so the record is added only after
		// it returns.
		query (accessor.Unwrap (), object.Unwrap (), record);
		addEntry (record);
	}
	return response;
}
