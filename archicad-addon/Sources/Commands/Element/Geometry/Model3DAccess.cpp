// The shared frame of the 3D queries of elements: the temporary sight, the gathering of the input,
// the model step, the element lookup, the per-position answer and the body material record.
#include "Commands/Element/Geometry/Model3DAccess.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "Converters/AttributeConverters.hpp"
#include "Converters/ElementIdItems.hpp"
#include "Framework/AnswerBuilders.hpp"
#include "Framework/CommandBase.hpp"

TemporarySight::TemporarySight ()
{
	if (const GSErrCode err = ACAPI_Sight_CreateSight (&temporarySight); err != NoError) {
		result = err;
		temporarySight = nullptr;
		return;
	}
	if (const GSErrCode err = ACAPI_Sight_SelectSight (temporarySight, &previousSight); err != NoError) {
		result = err;
		ACAPI_Sight_DeleteSight (temporarySight);
		temporarySight = nullptr;
	}
}

TemporarySight::~TemporarySight ()
{
	if (temporarySight == nullptr)
		return;
	// Nothing is left to report on the way out; the codes are of no use here.
	API_SightPtr ignored = nullptr;
	ACAPI_Sight_SelectSight (previousSight, &ignored);
	ACAPI_Sight_DeleteSight (temporarySight);
}

namespace {

GS::ObjectState Model3DRefusedAnswer (PreparedAnswerForm form, GSErrCode code, const GS::UniString& message)
{
	return form == PreparedAnswerForm::ExecutionResult ? CreateFailedExecutionResult (code, message)
													   : CreateErrorResponse (code, message);
}

// The refusal of an item's position, or no value when its element was found.
GS::Optional<GS::ObjectState> Model3DLookUpItem (const GS::Optional<API_Guid>& item, PreparedAnswerForm form)
{
	if (!item.HasValue ())
		return Model3DRefusedAnswer (form, APIERR_BADPARS, "elementId is missing");
	API_Elem_Head header {};
	header.guid = item.Get ();
	if (const GSErrCode err = ACAPI_Element_GetHeader (&header, 0); err != NoError)
		return Model3DRefusedAnswer (form, err, "Failed to find element in Archicad");
	return {};
}

}

GatheredElements GatherElements (const GS::ObjectState& parameters, PreparedAnswerForm form)
{
	const GS::Array<GS::Optional<API_Guid>> items = ReadElementIdItems (parameters, "elements");

	GatheredElements gathered;
	gathered.positions.SetCapacity (items.GetSize ());
	gathered.preparedAnswers.SetCapacity (items.GetSize ());
	for (const GS::Optional<API_Guid>& item : items) {
		if (GS::Optional<GS::ObjectState> refused = Model3DLookUpItem (item, form); refused.HasValue ()) {
			gathered.positions.Push (APINULLGuid);
			gathered.preparedAnswers.Push (std::move (refused.Get ()));
			continue;
		}
		const API_Guid& guid = item.Get ();
		gathered.positions.Push (guid);
		// The command replaces an error-item placeholder with its own answer.
		gathered.preparedAnswers.Push (form == PreparedAnswerForm::ExecutionResult ? CreateSuccessfulExecutionResult ()
																				  : GS::ObjectState ());
		if (gathered.uniqueSet.Add (guid))
			gathered.uniqueElements.Push (guid);
	}
	return gathered;
}

GS::Optional<GS::ObjectState> GenerateModelOfElements (const TemporarySight& sight, const GS::Array<API_Guid>& elements)
{
	if (sight.GetResult () != NoError)
		return CreateErrorResponse (sight.GetResult (), "Failed to create a temporary sight for the 3D model");
	if (const GSErrCode err = ACAPI_ModelAccess_GenerateModelWithSeparateComponents (elements); err != NoError)
		return CreateErrorResponse (err, "Failed to generate the 3D model of the elements");
	return {};
}

GS::Optional<GS::ObjectState> ReadGeneratedModel (ModelerAPI::Model& model)
{
	if (const GSErrCode err = ACAPI_Sight_GetSelectedSightModel (&model); err != NoError)
		return CreateErrorResponse (err, "Failed to read the 3D model of the elements");
	return {};
}

GS::Optional<ElementInModel> LookUpElementInModel (const ModelerAPI::Model& model, const API_Guid& guid)
{
	const GS::Optional<Int32> index = model.GetElementIndex (guid);
	if (!index.HasValue ())
		return {};
	ElementInModel found { ModelerAPI::Element (), index.Get () - 1, 0 };
	model.GetElement (index.Get (), &found.element);
	found.bodyCount = found.element.GetTessellatedBodyCount ();
	if (found.bodyCount < 1)
		return {};
	return found;
}

GS::ObjectState AnswerEachPositionFromModel (const GS::ObjectState& parameters, const GS::String& listName,
											 const Model3DPositionAnswer& answerPosition)
{
	const GatheredElements gathered = GatherElements (parameters, PreparedAnswerForm::ErrorItem);

	GS::ObjectState answer;
	const auto addItem = answer.AddList<GS::ObjectState> (listName);
	if (gathered.uniqueElements.IsEmpty ()) {
		for (const GS::ObjectState& prepared : gathered.preparedAnswers)
			addItem (prepared);
		return answer;
	}

	const TemporarySight sight;
	if (GS::Optional<GS::ObjectState> error = GenerateModelOfElements (sight, gathered.uniqueElements); error.HasValue ())
		return error.Get ();
	ModelerAPI::Model model;
	if (GS::Optional<GS::ObjectState> error = ReadGeneratedModel (model); error.HasValue ())
		return error.Get ();

	for (UIndex i = 0; i < gathered.positions.GetSize (); ++i) {
		const API_Guid& guid = gathered.positions[i];
		// Not a conditional expression: with a const operand it would copy every answer.
		if (guid == APINULLGuid)
			addItem (gathered.preparedAnswers[i]);
		else
			addItem (answerPosition (guid, model));
	}
	return answer;
}

GSErrCode CreateBodyMaterialObjectState (Int32 elementIndex, UInt32 bodyIndex, GS::ObjectState& body)
{
	API_AttributeIndex materialIndex {};
	if (const GSErrCode err = ACAPI_ModelAccess_GetBuildingMaterial (elementIndex, static_cast<Int32> (bodyIndex), &materialIndex);
		err != NoError)
		return err;
	body.Add ("bodyIndex", bodyIndex);

	API_Attribute attribute {};
	GS::UniString name;
	attribute.header.typeID = API_BuildingMaterialID;
	attribute.header.index = materialIndex;
	attribute.header.uniStringNamePtr = &name;
	// A material the project does not hold is answered by its body index alone; a read that failed
	// otherwise is the lookup's failure, not a body without a material.
	const GSErrCode read = ACAPI_Attribute_Get (&attribute);
	if (read == NoError) {
		AddGuidObjectState (body, "buildingMaterialId", attribute.header.guid);
		body.Add ("buildingMaterialName", name);
	}
	return read == NoError || IsNoSuchAttribute (read) ? NoError : read;
}
