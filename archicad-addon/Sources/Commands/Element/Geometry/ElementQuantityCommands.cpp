// GetQuantitiesOfElements and GetSurfaceQuantitiesOfElements: what Archicad's quantity calculation
// gives for elements, per element and skin, and the exposed area of each of their surfaces.
#include "Commands/Element/Geometry/GeometryCommands.hpp"
#include "Commands/Element/Common/ElementItemFrame.hpp"

#include "Commands/Element/Geometry/ElementQuantityKeys.hpp"
#include "Commands/Element/Common/ModifyBatch.hpp"
#include "Converters/AttributeConverters.hpp"
#include "Converters/ElementTypes.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "Framework/ObjectItems.hpp"

#include <cstring>
#include <unordered_map>
#include <type_traits>

namespace {

constexpr API_ElemTypeID CoverElemTypes[] = { API_WallID, API_ColumnID, API_BeamID, API_SlabID, API_RoofID, API_ShellID,
											   API_MorphID, API_MeshID, API_StairID, API_CurtainWallID };

bool HasElementQuantities (API_ElemTypeID type)
{
	switch (type) {
		case API_WallID: case API_ColumnID: case API_BeamID: case API_SlabID: case API_RoofID: case API_ZoneID:
		case API_ShellID: case API_MorphID: case API_BeamSegmentID: case API_ColumnSegmentID:
			return true;
		default:
			return false;
	}
}

// The building materials' ids of one answer by index: the attributes do not change while a
// command runs, and every wall of a composite names the same few, each read once instead of a
// whole attribute record per skin.
class MaterialIds {
public:
	GS::ObjectState IdOf (API_AttributeIndex index)
	{
		for (const auto& [known, guid] : ids)
			if (known == index)
				return CreateGuidObjectState (guid);
		const API_Guid guid = GetAttributeGuidFromIndex (API_BuildingMaterialID, index);
		ids.emplace_back (index, guid);
		return CreateGuidObjectState (guid);
	}

private:
	std::vector<std::pair<API_AttributeIndex, API_Guid>> ids;
};

GS::ObjectState CreateSkinItem (const API_CompositeQuantity& composite, MaterialIds& materials)
{
	GS::ObjectState skin;
	GS::ObjectState materialId;
	materialId.Add ("attributeId", materials.IdOf (composite.buildMatIndices));
	skin.Add ("buildingMaterialId", std::move (materialId));
	skin.Add ("volume", composite.volumes);
	skin.Add ("projectedArea", composite.projectedArea);
	skin.Add ("isCore", (composite.flags & APISkin_Core) != 0);
	skin.Add ("isFinish", (composite.flags & APISkin_Finish) != 0);
	if (composite.subElementGuid != APINULLGuid)
		skin.Add ("subElementId", CreateGuidObjectState (composite.subElementGuid));
	return skin;
}

GS::ObjectState QuantitiesOf (API_ElemTypeID type, const API_ElementQuantity& quantity, const GS::Array<API_CompositeQuantity>& composites,
							  MaterialIds& materials)
{
	GS::ObjectState quantities;
	AddTypeSpecificQuantities (type, quantity, quantities);
	GS::ObjectState result;
	result.Add ("type", GetElementTypeNonLocalizedName (type));
	result.Add ("quantities", std::move (quantities));
	const auto add = result.AddList<GS::ObjectState> ("composites");
	for (const API_CompositeQuantity& composite : composites)
		add (CreateSkinItem (composite, materials));
	return result;
}

// Every byte set: every quantity of every record is calculated.
API_QuantitiesMask FullQuantitiesMask ()
{
	// The mask is plain flags (guids and indices included), so filling its bytes is sound.
	static_assert (std::is_trivially_copyable_v<API_QuantitiesMask>);
	API_QuantitiesMask mask;
	std::memset (static_cast<void*> (&mask), 0xFF, sizeof (mask));
	return mask;
}

// The error of an item that names no element with quantities; none for one that does.
GS::Optional<GS::ObjectState> ReadQuantityItem (const GS::ObjectState& item, API_Elem_Head& header)
{
	if (GS::Optional<GS::ObjectState> failure = ReadElementItemHeader (item, header); failure.HasValue ())
		return failure;
	if (!HasElementQuantities (header.type.typeID))
		return CreateErrorResponse (APIERR_UNHANDLEDELEMKIND,
									"Quantities are not supported for this element type: " + GetElementTypeNonLocalizedName (header.type.typeID));
	return GS::NoValue;
}

GS::ObjectState QuantitiesOfOneElement (const API_Elem_Head& header, const API_QuantityPar& params, const API_QuantitiesMask& mask,
										MaterialIds& materials)
{
	API_ElementQuantity quantity {};
	GS::Array<API_CompositeQuantity> composites;
	API_Quantities quantities { &quantity, &composites };
	if (const GSErrCode err = ACAPI_Element_GetQuantities (header.guid, &params, &quantities, &mask); err != NoError)
		return CreateErrorResponse (err, "Failed to get the quantities of the element");
	return QuantitiesOf (header.type.typeID, quantity, composites, materials);
}

// Each item is answered as it is read, straight into the answer's list: no second array of 5,000
// entries to build, move from and release.
void AnswerEachElement (const ObjectItems& items, const API_QuantityPar& params, const API_QuantitiesMask& mask,
						const GS::ObjectState::ListAdder<GS::ObjectState>& add)
{
	MaterialIds materials;
	for (const GS::ObjectState& item : items) {
		API_Elem_Head header {};
		if (GS::Optional<GS::ObjectState> failure = ReadQuantityItem (item, header); failure.HasValue ())
			add (std::move (*failure));
		else
			add (QuantitiesOfOneElement (header, params, mask, materials));
	}
}

// One Archicad call for every element with quantities; the items are then answered in order,
// the failed ones with their errors.
void AnswerInOneCall (const ObjectItems& items, const API_QuantityPar& params, const API_QuantitiesMask& mask,
					  const GS::ObjectState::ListAdder<GS::ObjectState>& add)
{
	std::vector<GS::Optional<GS::ObjectState>> failures;
	std::vector<API_ElemTypeID> types;
	GS::Array<API_Guid> guids;
	failures.reserve (items.size ());
	for (const GS::ObjectState& item : items) {
		API_Elem_Head header {};
		failures.push_back (ReadQuantityItem (item, header));
		if (!failures.back ().HasValue ()) {
			guids.Push (header.guid);
			types.push_back (header.type.typeID);
		}
	}
	std::vector<API_ElementQuantity> records (types.size ());
	std::vector<GS::Array<API_CompositeQuantity>> composites (types.size ());
	GS::Array<API_Quantities> quantities;
	for (size_t i = 0; i < types.size (); ++i)
		quantities.Push (API_Quantities { &records[i], &composites[i] });
	GSErrCode err = NoError;
	if (!types.empty ()) {
		err = ACAPI_Element_GetMoreQuantities (&guids, &params, &quantities, &mask);
		if (err == NoError && quantities.GetSize () != types.size ())
			err = APIERR_GENERAL;
	}
	MaterialIds materials;
	UIndex calculated = 0;
	for (GS::Optional<GS::ObjectState>& failure : failures) {
		if (failure.HasValue ()) {
			add (std::move (*failure));
			continue;
		}
		const UIndex i = calculated++;
		if (err != NoError)
			add (CreateErrorResponse (err, "Failed to get the quantities of the elements"));
		else if (quantities[i].elements == nullptr)
			add (CreateErrorResponse (APIERR_GENERAL, "Failed to get the quantities of the element"));
		else
			add (QuantitiesOf (types[i], *quantities[i].elements,
							   quantities[i].composites != nullptr ? *quantities[i].composites : GS::Array<API_CompositeQuantity> (), materials));
	}
}

// One surface of the element; Archicad's code when its surface or building material exists but
// cannot be read, since an item without them would read as a surface of no project attribute.
GSErrCode CreateSurfaceItem (const API_ElemPartSurfaceQuantity& record, GS::ObjectState& surface)
{
	API_Guid surfaceGuid = APINULLGuid;
	API_Guid materialGuid = APINULLGuid;
	if (const GSErrCode err = ReadAttributeGuidFromIndex (API_MaterialID, record.materialIndex, surfaceGuid); err != NoError)
		return err;
	if (const GSErrCode err = ReadAttributeGuidFromIndex (API_BuildingMaterialID, record.buildMatIdx, materialGuid); err != NoError)
		return err;
	if (surfaceGuid != APINULLGuid) {
		GS::ObjectState id;
		id.Add ("attributeId", CreateGuidObjectState (surfaceGuid));
		surface.Add ("surfaceId", id);
	}
	GS::ObjectState material;
	material.Add ("attributeId", CreateGuidObjectState (materialGuid));
	surface.Add ("buildingMaterialId", material);
	surface.Add ("exposedArea", record.exposedSurface);
	return NoError;
}

// The entries already worked out in this request, by element: the model does not change while a
// command runs, so an element listed again answers what it answered the first time, without
// working out its surfaces against every covering element once more.
using SurfaceEntries = std::unordered_map<API_Guid, GS::ObjectState>;

GS::ObjectState SurfaceQuantitiesEntry (const GS::ObjectState& item, const GS::Array<API_Guid>& covering, SurfaceEntries& answered)
{
	API_Elem_Head header {};
	if (GS::Optional<GS::ObjectState> failure = ReadElementItemHeader (item, header); failure.HasValue ())
		return *failure;
	if (const auto known = answered.find (header.guid); known != answered.end ())
		return known->second;
	GS::Array<API_Guid> elements;
	elements.Push (header.guid);
	// An element never covers itself.
	GS::Array<API_Guid> covers;
	for (const API_Guid& guid : covering)
		if (guid != header.guid)
			covers.Push (guid);
	GS::Array<API_ElemPartSurfaceQuantity> records;
	if (const GSErrCode err = ACAPI_Element_GetSurfaceQuantities (&elements, &covers, &records); err != NoError)
		return CreateErrorResponse (err, "Failed to get the surface quantities of the element");
	GS::ObjectState entry;
	const auto add = entry.AddList<GS::ObjectState> ("surfaces");
	for (const API_ElemPartSurfaceQuantity& record : records) {
		GS::ObjectState surface;
		if (const GSErrCode err = CreateSurfaceItem (record, surface); err != NoError)
			return CreateErrorResponse (err, "Failed to read the attributes of the element's surfaces");
		add (surface);
	}
	answered.emplace (header.guid, entry);
	return entry;
}

// The covering list of the command: the given elements, or the default ones when "coverElements"
// is absent or not a list of objects; Archicad's code when those cannot be listed.
GSErrCode CoveringElementsOf (const GS::ObjectState& parameters, GS::Array<API_Guid>& covering)
{
	ObjectItems items;
	if (!GetObjectItems (parameters, "coverElements", items))
		return GetDefaultCoverElements (covering);
	for (const GS::ObjectState& item : items)
		if (const GS::ObjectState* elementId = item.GetObject ("elementId"); elementId != nullptr)
			covering.Push (GetGuidFromObjectState (*elementId));
	return NoError;
}

}

GS::ObjectState CreateQuantitiesOfElement (API_ElemTypeID type, const API_ElementQuantity& quantity, const GS::Array<API_CompositeQuantity>& composites)
{
	MaterialIds materials;
	return QuantitiesOf (type, quantity, composites, materials);
}

GSErrCode GetDefaultCoverElements (GS::Array<API_Guid>& covering)
{
	for (const API_ElemTypeID type : CoverElemTypes) {
		GS::Array<API_Guid> ofType;
		if (const GSErrCode err = ACAPI_Element_GetElemList (API_ElemType (type), &ofType, APIFilt_None, APINULLGuid); err != NoError)
			return err;
		for (const API_Guid& guid : ofType)
			covering.Push (guid);
	}
	return NoError;
}

GS::ObjectState GetQuantitiesOfElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems items;
	GetObjectItems (parameters, "elements", items);
	API_QuantityPar params {};
	parameters.Get ("minOpeningSize", params.minOpeningSize);
	bool inOneCall = false;
	parameters.Get ("calculateInOneCall", inOneCall);
	const API_QuantitiesMask mask = FullQuantitiesMask ();

	GS::ObjectState response;
	const auto add = response.AddList<GS::ObjectState> ("quantitiesOfElements");
	if (inOneCall)
		AnswerInOneCall (items, params, mask, add);
	else
		AnswerEachElement (items, params, mask, add);
	return response;
}

GS::ObjectState GetSurfaceQuantitiesOfElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems items;
	GetObjectItems (parameters, "elements", items);
	GS::Array<API_Guid> covering;
	// Areas worked out against fewer covering elements than the project has would be too large.
	if (const GSErrCode err = CoveringElementsOf (parameters, covering); err != NoError)
		return CreateErrorResponse (err, "Failed to list the covering elements of the project");
	GS::ObjectState response;
	const auto add = response.AddList<GS::ObjectState> ("surfaceQuantitiesOfElements");
	SurfaceEntries answered;
	for (const GS::ObjectState& item : items)
		add (SurfaceQuantitiesEntry (item, covering, answered));
	return response;
}
