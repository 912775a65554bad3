// Composites with their skins and separator lines, surfaces and building materials.
#include "Commands/Attribute/Materials/MaterialsCommands.hpp"

#include "Commands/Attribute/Common/AttributeReading.hpp"
#include "Converters/MemoHandles.hpp"
#include "Converters/AttributeConverters.hpp"

#include "ACAPI/APIAttributes.hpp"
#include "GSRoot/MemoryHandles.hpp"

#include <algorithm>

namespace {

// A table of bit values and the names they read as.
struct FlagName {
	// Tested against the flags in the attribute header, so one composite can match several rows of
	// a table.
	GSFlags     bit;
	const char* name;
};

// The order here is the order of the names in the "useWith" list. A composite with none of these
// bits matches no row and gets no names.
constexpr FlagName CompositeUses[] = {
	{ APICWall_ForWall, "Wall" },
	{ APICWall_ForSlab, "Slab" },
	{ APICWall_ForRoof, "Roof" },
	{ APICWall_ForShell, "Shell" },
};

// Material type codes 1 to 7; every other code reads "General".
constexpr const char* SurfaceTypeNames[] = { "General", "Simple", "Matte", "Metal", "Plastic", "Glass", "Glowing", "Constant" };

// Turns one skin of a composite into its answer object. The pen and thickness are passed on as
// stored, while the building material index is handed to the id helper so that the answer refers
// to the attribute by id.
GS::ObjectState CreateSkinObjectState (const API_CWallComponent& skin)
{
	GS::ObjectState object;
	// Core is tested before finish, so a skin carrying both bits reads "Core", and one carrying
	// neither reads "Other".
	const char* type = (skin.flagBits & APICWallComp_Core) != 0 ? "Core" : (skin.flagBits & APICWallComp_Finish) != 0 ? "Finish" : "Other";
	object.Add ("type", type);
	object.Add ("framePen", skin.framePen);
	object.Add ("thickness", skin.fillThick);
	AddAttributeIdFromIndex (object, "buildingMaterialId", API_BuildingMaterialID, skin.buildingMaterial);
	return object;
}

GS::ObjectState CreateSeparatorObjectState (const API_CWallLineComponent& separator)
{
	GS::ObjectState object;
	object.Add ("linePen", separator.linePen);
	AddAttributeIdFromIndex (object, "lineTypeId", API_LinetypeID, separator.ltypeInd);
	return object;
}

// Adds the lists that need the composite's extended definition, which the attribute record does
// not hold. A failed read leaves both lists out without an error, so the item still answers with
// its other fields.
void AddCompositeLayers (const AttributeRecord& record, const GetFieldsFilter& filter, GS::ObjectState& object)
{
	const bool skins = filter.Allows ("skins");
	const bool separators = filter.Allows ("separators");
	// Leaving here spares the extra definition read for callers who asked for neither list.
	if (!skins && !separators)
		return;
	DefinitionExt read;
	if (read.Read (API_CompWallID, record.Index ()) != NoError)
		return;
	const API_AttributeDefExt& definition = read.definition;
	// The skin count comes from the record, while the skins and lines themselves come from the
	// separately read definition.
	const Int32 skinCount = record.Get ().compWall.nComps;
	if (skins && definition.cwall_compItems != nullptr) {
		const auto add = object.AddList<GS::ObjectState> ("skins");
		// The loop runs to the count worked out from the handle and the record together, not to
		// the record's count alone, because indexing through the handle checks nothing itself.
		const Int32 count = BoundedHandleCount (definition.cwall_compItems, skinCount);
		for (Int32 i = 0; i < count; ++i)
			add (CreateSkinObjectState ((*definition.cwall_compItems)[i]));
	}
	if (separators && definition.cwall_compLItems != nullptr) {
		const auto add = object.AddList<GS::ObjectState> ("separators");
		// Separators lie between skins and on both outer faces, so there is one more than there
		// are skins: 3 skins have 4 lines.
		const Int32 count = BoundedHandleCount (definition.cwall_compLItems, skinCount + 1);
		for (Int32 i = 0; i < count; ++i)
			add (CreateSeparatorObjectState ((*definition.cwall_compLItems)[i]));
	}
}

GS::ObjectState CreateTextureObjectState (const API_Texture& texture)
{
	GS::ObjectState object;
	// A name that fills its field without a terminating zero ends at the field.
	const GS::uchar_t* end = std::find (std::begin (texture.texName), std::end (texture.texName), GS::uchar_t (0));
	// The range stops before the zero that was found, so a zero at position 5 gives a name of 5
	// characters, and one at position 0 gives an empty name.
	object.Add ("name", GS::UniString (std::u16string (std::begin (texture.texName), end)));
	object.Add ("rotationAngle", texture.rotAng);
	object.Add ("xSize", texture.xSize);
	object.Add ("ySize", texture.ySize);
	// Each status bit in the table becomes a boolean field of its own, so a cleared bit is
	// answered as false instead of being left out.
	for (const TextureStatusFlag& flag : TextureStatusFlags)
		object.Add (flag.field, (texture.status & flag.bit) != 0);
	return object;
}

const char* SurfaceTypeName (Int32 code)
{
	// The range is checked before the table is indexed, since a stored code could otherwise reach
	// outside its eight entries. Code 3 reads "Metal", while 0, 8 and -1 all read "General".
	return code >= 1 && code <= 7 ? SurfaceTypeNames[code] : SurfaceTypeNames[0];
}

const char* CutFillOrientationName (Int32 code)
{
	switch (code) {
		case APIBMCutFill_ElementOrigin: return "ElementOrigin";
		case APIBMCutFill_FitToSkin: return "FitToSkin";
		// Project origin is also the answer for codes not listed above, so the field always has a
		// value.
		default: return "ProjectOrigin";
	}
}

// The priority as the user interface shows it; the stored one when Archicad cannot convert it.
Int32 ShownConnectionPriority (Int32 stored)
{
	// This zero is just a place for the converted value and is not returned when the conversion
	// fails.
	Int32 shown = 0;
	return ACAPI_Element_Elem2UIPriority (stored, &shown) == NoError ? shown : stored;
}

}

GS::ObjectState GetCompositesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	const GetFieldsFilter filter (parameters);
	GS::ObjectState answer;
	// The lambda adds the composite's own fields to the object it is handed. Both it and
	// AddCompositeLayers consult the same filter, so a field that was not asked for costs no work.
	ReadAttributeItems (parameters, "attributeIds", API_CompWallID, answer, "composites", [&] (const AttributeRecord& record, GS::ObjectState& object) {
		if (filter.Allows ("useWith")) {
			const auto add = object.AddList<GS::UniString> ("useWith");
			for (const FlagName& use : CompositeUses)
				if ((record.Get ().header.flags & use.bit) != 0)
					add (use.name);
		}
		AddCompositeLayers (record, filter, object);
	});
	return answer;
}

GS::ObjectState GetSurfacesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	const GetFieldsFilter filter (parameters);
	GS::ObjectState answer;
	ReadAttributeItems (parameters, "attributeIds", API_MaterialID, answer, "surfaces", [&] (const AttributeRecord& record, GS::ObjectState& object) {
		const API_MaterialType& surface = record.Get ().material;
		// The value is worked out before the filter is consulted, because it is an argument. That
		// suits plain numbers and names. Values that need an object built or another call are
		// guarded by their own test of the filter below.
		const auto add = [&] (const char* field, auto&& value) {
			if (filter.Allows (field))
				object.Add (field, std::forward<decltype (value)> (value));
		};
		add ("materialType", SurfaceTypeName (surface.mtype));
		add ("ambientReflection", surface.ambientPc);
		add ("diffuseReflection", surface.diffusePc);
		add ("specularReflection", surface.specularPc);
		add ("transparency", surface.transpPc);
		add ("shine", surface.shine);
		add ("transparencyAttenuation", surface.transpAtt);
		add ("emissionAttenuation", surface.emissionAtt);
		if (filter.Allows ("surfaceColor"))
			object.Add ("surfaceColor", CreateColorObjectState (surface.surfaceRGB));
		if (filter.Allows ("specularColor"))
			object.Add ("specularColor", CreateColorObjectState (surface.specularRGB));
		if (filter.Allows ("emissionColor"))
			object.Add ("emissionColor", CreateColorObjectState (surface.emissionRGB));
		// The filter is tested here because the helper writes into the object directly and does
		// not go through the lambda above.
		if (filter.Allows ("fillId"))
			AddAttributeIdFromIndex (object, "fillId", API_FilltypeID, surface.fillInd);
		if (filter.Allows ("texture"))
			object.Add ("texture", CreateTextureObjectState (surface.texture));
	});
	return answer;
}

GS::ObjectState GetBuildingMaterialsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	const GetFieldsFilter filter (parameters);
	GS::ObjectState answer;
	ReadAttributeItems (parameters, "attributeIds", API_BuildingMaterialID, answer, "buildingMaterials", [&] (const AttributeRecord& record, GS::ObjectState& object) {
		const API_BuildingMaterialType& material = record.Get ().buildingMaterial;
		const auto add = [&] (const char* field, auto&& value) {
			if (filter.Allows (field))
				object.Add (field, std::forward<decltype (value)> (value));
		};
		add ("id", record.MaterialId ());
		add ("manufacturer", record.Manufacturer ());
		add ("description", record.Description ());
		// Kept out of the lambda so that the conversion call to Archicad is made only when the
		// priority was asked for.
		if (filter.Allows ("connPriority"))
			object.Add ("connPriority", ShownConnectionPriority (material.connPriority));
		// The cut fill and the cut surface are answered as plain index numbers, unlike the fill of
		// a surface, which goes through the id helper.
		add ("cutFillIndex", material.cutFill.ToInt32_Deprecated ());
		add ("cutFillPen", material.cutFillPen);
		add ("cutFillBackgroundPen", material.cutFillBackgroundPen);
		add ("cutSurfaceIndex", material.cutMaterial.ToInt32_Deprecated ());
		add ("cutFillOrientation", CutFillOrientationName (material.cutFillOrientation));
		add ("thermalConductivity", material.thermalConductivity);
		add ("density", material.density);
		add ("heatCapacity", material.heatCapacity);
		add ("embodiedEnergy", material.embodiedEnergy);
		add ("embodiedCarbon", material.embodiedCarbon);
		add ("showUncutLines", material.showUncutLines);
		// The stored flag says that the material stays out of collision detection, so it is
		// inverted: a stored false is answered as true.
		add ("collisionDetection", !material.doNotParticipateInCollisionDetection);
	});
	return answer;
}
