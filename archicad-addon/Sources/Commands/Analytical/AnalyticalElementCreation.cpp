// One analytical element from its tool's defaults: get the defaults, fill the record (and the memo),
// create.
#include "Commands/Analytical/AnalyticalElementCreation.hpp"

#include "Framework/ObjectItems.hpp"

namespace {

// Creates analytical elements in two layers. CreateAnalyticalElementsInStep reads the item list,
// opens one undoable step and calls createItem for each item; CreateAnalyticalElementWithMemo
// makes a single element and stops at the first call that fails, naming the kind in the error. The
// stiffness helpers read and write one rigidity and number pair, with the same field names in both
// directions.
GS::ObjectState KindError (GSErrCode err, const char* before, const char* kindName, const char* after)
{
	return CreateErrorResponse (err, GS::UniString (before) + GS::UniString (kindName) + GS::UniString (after));
}

}

GS::ObjectState CreateAnalyticalElementWithMemo (const API_Guid& classId, const char* kindName, const std::function<GSErrCode (API_Element&)>& fillElement,
												 const std::function<GSErrCode (API_ElementMemo&)>& fillMemo)
{
	API_Element element {};
	OwnedElementMemo memo;
	// The type and class id must be set before the defaults are requested, because they tell
	// Archicad which tool is meant.
	element.header.type = API_ElemType (API_ExternalElemID);
	element.header.type.classID = classId;
	if (const GSErrCode err = ACAPI_Element_GetDefaults (&element, &memo.memo); err != NoError)
		return KindError (err, "Failed to get the defaults of the ", kindName, ".");
	if (const GSErrCode err = fillElement (element); err != NoError)
		return KindError (err, "Failed to fill the ", kindName, " element.");
	// An empty function means that the kind has no custom data; CreateAnalyticalElement passes
	// nullptr for this.
	if (fillMemo)
		if (const GSErrCode err = fillMemo (memo.memo); err != NoError)
			return KindError (err, "Failed to write the custom data of the ", kindName, ".");
	if (const GSErrCode err = ACAPI_Element_Create (&element, &memo.memo); err != NoError)
		return KindError (err, "Failed to create the ", kindName, ".");
	return CreateIdObjectState ("elementId", element.header.guid);
}

AnalyticalReadError GetStiffnessComponent (const GS::ObjectState& source, const char* owner, const char* typeField, const char* valueField,
										   API_AnalyticalRigidityType& rigidity, double& value)
{
	if (AnalyticalReadError error = GetEnumField (source, owner, typeField, AnalyticalRigidityTypeNames, rigidity); error.HasValue ())
		return error;
	// Set first, so that an absent number gives 0 and not what the caller's variable held before.
	value = 0.0;
	source.Get (valueField, value);
	return {};
}

void AddStiffnessComponent (GS::ObjectState& target, const char* typeField, const char* valueField, API_AnalyticalRigidityType rigidity, double value)
{
	AddEnumName (target, typeField, AnalyticalRigidityTypeNames, rigidity);
	target.Add (valueField, value);
}

GS::ObjectState CreateAnalyticalElementsInStep (const GS::ObjectState& parameters, const char* listName, const char* stepTitle,
												const char* failureMessage, const std::function<GS::ObjectState (const GS::ObjectState& item)>& createItem)
{
	ObjectItems items;
	if (AnalyticalReadError error = GetAnalyticalItems (parameters, listName, items); error.HasValue ())
		return *error;
	GS::ObjectState response;
	const auto add = response.AddList<GS::ObjectState> ("elements");
	const GSErrCode err = CallUndoableStep (stepTitle, [&] () -> GSErrCode {
		// A failed item does not stop the step: if the second of three fails, the answer has three
		// entries with the error in the middle.
		for (const GS::ObjectState& item : items)
			add (createItem (item));
		return NoError;
	});
	if (err != NoError)
		return CreateErrorResponse (err, failureMessage);
	return response;
}
