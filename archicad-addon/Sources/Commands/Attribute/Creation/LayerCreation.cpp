// Layers and layer combinations: layer flags, intersection groups, and the merge of a
// combination's layer states.
#include "Commands/Attribute/Creation/CreationCommands.hpp"

#include "Commands/Attribute/Common/AttributeReading.hpp"
#include "Converters/AttributeConverters.hpp"
#include "Converters/FieldRanges.hpp"
#include "Framework/ObjectItems.hpp"

#include "GSRoot/HashTable.hpp"

#include <vector>

namespace {

using LayerStates = GS::HashTable<API_AttributeIndex, API_LayerStat>;

// A layer combination's entry for a layer it does not list.
constexpr Int32 DefaultIntersectionGroup = 1;

struct LayerFlagField {
	const char* field;
	GSFlags     bit;
};

// Used for layers and for the layer states of combinations alike, so an entry added here becomes
// an input field of both.
constexpr LayerFlagField LayerFlagFields[] = {
	{ "isHidden", APILay_Hidden },
	{ "isLocked", APILay_Locked },
	{ "isWireframe", APILay_ForceToWire },
};

// A layer listed in a combination: its state from its own fields alone.
API_LayerStat LayerStateOf (const GS::ObjectState& layer)
{
	// Starts from the defaults and not from the overwritten combination: a layer given only
	// "isLocked": true ends with just the locked bit and group 1, even if the combination had it
	// hidden in group 5.
	API_LayerStat state { 0, DefaultIntersectionGroup };
	for (const LayerFlagField& flag : LayerFlagFields) {
		bool on = false;
		if (layer.Get (flag.field, on) && on)
			state.lFlags |= flag.bit;
	}
	layer.Get ("intersectionGroupNr", state.conClassId);
	return state;
}

// The existing combination's states, then every other layer of the project at its defaults.
GS::Optional<GS::ObjectState> StartingStates (API_AttributeIndex combination, LayerStates& states)
{
	// Index 0 means the combination is new, so there are no states to start from.
	if (combination != API_AttributeIndex (0)) {
		AttributeDefinition existing;
		const GSErrCode read = existing.Read (API_LayerCombID, combination);
		if (auto error = StartingDefinitionError (read, existing.definition.layer_statItems != nullptr,
												  "Failed to read the layer states of the Layer Combination to overwrite.");
			error.HasValue ())
			return error;
		// The states are put into the caller's table because the definition they were read into
		// ends with this block.
		for (const auto& [layer, state] : *existing.definition.layer_statItems)
			states.Put (layer, state);
	}
	GS::Array<API_Attribute> layers;
	ACAPI_Attribute_GetAttributesByType (API_LayerID, layers);
	// Only layers without an entry get the defaults, so this has to follow the copy above; the
	// other way round, the check would no longer tell kept states from defaults.
	for (const API_Attribute& layer : layers)
		if (!states.ContainsKey (layer.header.index))
			states.Put (layer.header.index, API_LayerStat { 0, DefaultIntersectionGroup });
	return GS::NoValue;
}

}

GS::Optional<GS::ObjectState> CreateLayersCommand::SetTypeSpecificParameters (const GS::ObjectState& item, API_Attribute& attribute,
																			   API_AttributeDef&) const
{
	if (auto error = CheckFieldRanges<Int32> (item, { "intersectionGroupNr" }); error.HasValue ())
		return error;
	// Unlike in a combination, an absent flag keeps the layer's bit and an explicit false clears
	// it.
	for (const LayerFlagField& flag : LayerFlagFields) {
		bool on = false;
		if (item.Get (flag.field, on))
			attribute.header.flags = on ? (attribute.header.flags | flag.bit) : (attribute.header.flags & ~flag.bit);
	}
	item.Get ("intersectionGroupNr", attribute.layer.conClassId);
	return GS::NoValue;
}

GS::Optional<GS::ObjectState> CreateLayerCombinationsCommand::SetTypeSpecificParameters (const GS::ObjectState& item, API_Attribute& attribute,
																						  API_AttributeDef& definition) const
{
	const ObjectItems listed = GetLeadingObjectItems (item, "layers");
	for (const GS::ObjectState& layer : listed)
		if (auto error = CheckFieldRanges<Int32> (layer, { "intersectionGroupNr" }); error.HasValue ())
			return error;
	// Every listed layer is found before anything is merged: a combination never names a layer
	// that is not there.
	std::vector<API_AttributeIndex> listedIndices;
	// Keeps listedIndices parallel to listed: every pass either appends one index or leaves the
	// method, so entry i of both means the same layer.
	for (const GS::ObjectState& layer : listed) {
		AttributeRecord found;
		const GSErrCode read = found.ReadByGuid (API_LayerID, GetGuidFromArrayItem ("attributeId", layer));
		// A guid that leads to no layer is reported as a bad parameter; other read failures keep
		// their own code.
		if (read == APIERR_BADID || read == APIERR_BADINDEX)
			return CreateErrorResponse (APIERR_BADPARS, InvalidAttributeReferenceMessage ("attributeId"));
		if (read != NoError)
			return CreateErrorResponse (read, "Failed to read a layer of 'layers'.");
		listedIndices.push_back (found.Index ());
	}
	LayerStates states;
	if (auto error = StartingStates (attribute.header.index, states); error.HasValue ())
		return error;
	// Listed layers go in last to replace what the table holds. With an old combination of layers
	// 1 and 2, a project that also has 3, and an item listing 2, layer 1 keeps its state, 2 takes
	// the item's and 3 gets the defaults.
	for (size_t i = 0; i < listedIndices.size (); ++i)
		states.Put (listedIndices[i], LayerStateOf (listed[static_cast<UIndex> (i)]));
	// The count is taken before the next line moves the table away; here it would be 3 for the
	// example above.
	attribute.layerComb.lNumb = static_cast<Int32> (states.GetSize ());
	definition.layer_statItems = new LayerStates (std::move (states));
	return GS::NoValue;
}
