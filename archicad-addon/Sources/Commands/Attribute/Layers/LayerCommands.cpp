// Layers, layer combinations and the combination the current window's layers match.
#include "Commands/Attribute/Layers/LayersCommands.hpp"

#include "Commands/Attribute/Common/AttributeReading.hpp"
#include "Converters/AttributeConverters.hpp"

#include "ACAPI/APIAttributes.hpp"
#include "GSRoot/HashTable.hpp"

namespace {

// The layer status fields that a layer and a layer combination's entry for it share.
void AddLayerStatus (GS::ObjectState& object, GSFlags flags, Int32 intersectionGroup, const GetFieldsFilter* filter)
{
	// A null filter lets every field through. Layer combinations pass null for their entries,
	// while GetLayers passes the filter of its request.
	const auto allows = [&] (const char* field) { return filter == nullptr || filter->Allows (field); };
	if (allows ("isHidden"))
		object.Add ("isHidden", (flags & APILay_Hidden) != 0);
	if (allows ("isLocked"))
		object.Add ("isLocked", (flags & APILay_Locked) != 0);
	if (allows ("isWireframe"))
		object.Add ("isWireframe", (flags & APILay_ForceToWire) != 0);
	if (allows ("intersectionGroupNr"))
		object.Add ("intersectionGroupNr", intersectionGroup);
}

GS::Array<GS::ObjectState> LayersOfCombination (const API_AttributeDef& definition)
{
	GS::Array<GS::ObjectState> layers;
	// A definition without a status table gives an empty list, not an error.
	if (definition.layer_statItems == nullptr)
		return layers;
	layers.SetCapacity (definition.layer_statItems->GetSize ());
	// The table is keyed by layer index, which callers cannot use as an attribute id, so the guid
	// is looked up for each entry.
	for (const auto& [layerIndex, status] : *definition.layer_statItems) {
		GS::ObjectState layer;
		layer.Add ("attributeId", CreateGuidObjectState (GetAttributeGuidFromIndex (API_LayerID, layerIndex)));
		AddLayerStatus (layer, status.lFlags, status.conClassId, nullptr);
		layers.Push (std::move (layer));
	}
	return layers;
}

}

GS::ObjectState GetLayersCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	const GetFieldsFilter filter (parameters);
	GS::ObjectState answer;
	ReadAttributeItems (parameters, "attributeIds", API_LayerID, answer, "layers", [&] (const AttributeRecord& record, GS::ObjectState& object) {
		const API_Attribute& layer = record.Get ();
		AddLayerStatus (object, layer.header.flags, layer.layer.conClassId, &filter);
	});
	return answer;
}

GS::ObjectState GetLayerCombinationsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::ObjectState answer;
	const auto add = answer.AddList<GS::ObjectState> ("layerCombinations");
	ObjectItems items;
	GetObjectItems (parameters, "attributes", items);
	AttributeRecord record;
	for (const GS::ObjectState& item : items) {
		// A failed item puts an error into the list and the loop goes on, so the answers keep the
		// order and number of the requested items.
		if (const GSErrCode err = record.ReadByGuid (API_LayerCombID, GetGuidFromArrayItem ("attributeId", item)); err != NoError) {
			add (CreateErrorResponse (err, "Failed to retrieve layer combination attribute."));
			continue;
		}
		// Declared inside the loop so that each combination starts with a fresh definition, which
		// lives until its layers have been copied out below.
		AttributeDefinition definition;
		if (const GSErrCode err = definition.Read (API_LayerCombID, record.Index ()); err != NoError) {
			add (CreateErrorResponse (err, "Failed to retrieve details of layer combination attribute."));
			continue;
		}
		GS::ObjectState combination;
		combination.Add ("attributeId", CreateGuidObjectState (record.Guid ()));
		combination.Add ("attributeIndex", record.Index ().ToInt32_Deprecated ());
		combination.Add ("name", record.Name ());
		combination.Add ("layers", LayersOfCombination (definition.definition));
		GS::ObjectState entry;
		// A successful entry wraps its fields in "layerCombination", whereas an error response is
		// added to the list directly; that is how a caller tells them apart.
		entry.Add ("layerCombination", std::move (combination));
		add (std::move (entry));
	}
	return answer;
}

GS::ObjectState GetCurrentLayerCombinationCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	API_AttributeIndex index = 0;
	if (const GSErrCode err = ACAPI_Navigator_GetCurrLayerComb (&index); err != NoError)
		return CreateErrorResponse (err, "Failed to retrieve the current layer combination.");
	GS::ObjectState answer;
	// Index 0 means that no combination matches the current layers. That is a valid state, so the
	// answer is an empty object and not an error.
	if (index == API_AttributeIndex (0))
		return answer;
	AttributeRecord record;
	// Archicad gives only the index of the combination; the record is read for the guid and name
	// that go into the answer.
	if (const GSErrCode err = record.ReadByIndex (API_LayerCombID, index); err != NoError)
		return CreateErrorResponse (err, "Failed to retrieve the current layer combination attribute.");
	answer.Add ("layerCombinationId", CreateGuidObjectState (record.Guid ()));
	answer.Add ("name", record.Name ());
	return answer;
}
