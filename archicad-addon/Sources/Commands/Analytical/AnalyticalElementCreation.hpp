// Creating an analytical support, link or load: a type-150 element made from its tool's defaults,
// filled from a host record by Archicad's SetElementFrom... function and created.
#pragma once

#include "Commands/Analytical/AnalyticalJson.hpp"

#include "ACAPI/APIElementMemo.hpp"
#include "Converters/MemoHandles.hpp"

#include <functional>

// kindName names the kind in the messages ("analytical support"). fillElement takes the element
// record and answers Archicad's code; fillMemo, when given, fills the memo after the element and
// answers Archicad's code too (its failure: "Failed to write the custom data of the %s."). Answers
// {"elementId": ...} of the new element or the error item.
GS::ObjectState CreateAnalyticalElementWithMemo (const API_Guid& classId, const char* kindName, const std::function<GSErrCode (API_Element&)>& fillElement,
												 const std::function<GSErrCode (API_ElementMemo&)>& fillMemo);

// The frame of the commands that create supports, links and loads: the top-level list under
// listName, then inside one undoable step (stepTitle) each item in order through createItem, its
// answer or error item in its place, answered as {"elements": [...]}; a list that cannot be read
// is the whole answer, a step that does not run failureMessage with Archicad's code.
GS::ObjectState CreateAnalyticalElementsInStep (const GS::ObjectState& parameters, const char* listName, const char* stepTitle,
												const char* failureMessage, const std::function<GS::ObjectState (const GS::ObjectState& item)>& createItem);

template <typename Fill>
GS::ObjectState CreateAnalyticalElement (const API_Guid& classId, const char* kindName, Fill&& fill)
{
	return CreateAnalyticalElementWithMemo (classId, kindName, std::forward<Fill> (fill), nullptr);
}

// The stiffness component form of supports and links: one component as a rigidity type name under
// typeField (required, a name of AnalyticalRigidityTypeNames) and a number under valueField
// (optional: 0 when absent). The answer writes the type only when it has a name, the value always.
AnalyticalReadError GetStiffnessComponent (const GS::ObjectState& source, const char* owner, const char* typeField, const char* valueField,
										   API_AnalyticalRigidityType& rigidity, double& value);
void AddStiffnessComponent (GS::ObjectState& target, const char* typeField, const char* valueField, API_AnalyticalRigidityType rigidity, double value);
