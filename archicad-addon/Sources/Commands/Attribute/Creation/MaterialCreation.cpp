// Building materials and surfaces: physical and cut settings, reflections, colors and texture.
#include "Commands/Attribute/Creation/CreationCommands.hpp"

#include "Commands/Attribute/Common/AttributeCreation.hpp"
#include "Commands/Attribute/Common/AttributeReading.hpp"
#include "Commands/Attribute/Common/AttributeWriting.hpp"
#include "Commands/Attribute/Creation/CreationFields.hpp"
#include "Converters/AttributeConverters.hpp"
#include "Converters/CharFields.hpp"
#include "Converters/FieldRanges.hpp"

#include <cmath>
#include <limits>

namespace {

// Project origin is missing on purpose of the lookup: it is the fallback for any other text.
constexpr NamedValue CutFillOrientations[] = {
	{ "ElementOrigin", APIBMCutFill_ElementOrigin },
	{ "FitToSkin", APIBMCutFill_FitToSkin },
};

// Any name not listed makes a general surface, the fallback CreateSurfacesCommand passes.
constexpr NamedValue SurfaceTypes[] = {
	{ "Simple", APIMater_SimpleID }, { "Matte", APIMater_MatteID },     { "Metal", APIMater_MetalID },       { "Plastic", APIMater_PlasticID },
	{ "Glass", APIMater_GlassID },   { "Glowing", APIMater_GlowingID }, { "Constant", APIMater_ConstantID },
};

// Keeps the text for the record only when the item has it; otherwise the record names none, so an
// overwritten material keeps its own.
void SetMaterialText (const GS::ObjectState& item, const char* field, GS::UniString*& text)
{
	// The pointer is saved before it is cleared, because the text is read into the buffer the
	// record came with; a record without a buffer gets no text.
	GS::UniString* buffer = text;
	text = nullptr;
	if (buffer != nullptr && item.Get (field, *buffer))
		text = buffer;
}

// The member pointer lets ReadReflections treat all these 16-bit fields in one loop.
struct ReflectionField {
	const char* field;
	short API_MaterialType::*value;
};

constexpr ReflectionField ReflectionFields[] = {
	{ "ambientReflection", &API_MaterialType::ambientPc },
	{ "diffuseReflection", &API_MaterialType::diffusePc },
	{ "specularReflection", &API_MaterialType::specularPc },
	{ "transparency", &API_MaterialType::transpPc },
	{ "shine", &API_MaterialType::shine },
	{ "transparencyAttenuation", &API_MaterialType::transpAtt },
	{ "emissionAttenuation", &API_MaterialType::emissionAtt },
};

// Truncated toward zero; a value whose whole part is no 16-bit number is refused, never cut.
GS::Optional<GS::ObjectState> ReadReflections (const GS::ObjectState& item, API_MaterialType& material)
{
	for (const ReflectionField& reflection : ReflectionFields) {
		double number = 0.0;
		if (!item.Get (reflection.field, number))
			continue;
		// Truncating comes before the range check, so 55.9 is stored as 55 and 32767.9 passes as
		// 32767, while 32768 is refused.
		const double whole = std::trunc (number);
		// Written as a negated "within range" so that a NaN, for which both comparisons are false,
		// is refused too and never reaches the cast.
		if (!(whole >= std::numeric_limits<short>::min () && whole <= std::numeric_limits<short>::max ()))
			return CreateOutOfRangeError (reflection.field);
		// Fields before a refused one have already changed the record by then; that does no harm,
		// as the error makes WriteItem return before it writes.
		material.*reflection.value = static_cast<short> (whole);
	}
	return GS::NoValue;
}

// Status bits are only ever set: a false flag leaves what the surface had.
void ReadSurfaceTexture (const GS::ObjectState& texture, API_Texture& target)
{
	// Set for every texture an item gives, whatever its flags say.
	target.status |= APITxtr_LinkMat;
	ReadTexturePlacement (texture, target);
	for (const TextureStatusFlag& flag : TextureStatusFlags) {
		bool on = false;
		if (texture.Get (flag.field, on) && on)
			target.status |= flag.bit;
	}
}

}

GS::Optional<GS::ObjectState> CreateBuildingMaterialsCommand::SetTypeSpecificParameters (const GS::ObjectState& item, API_Attribute& attribute,
																						  API_AttributeDef&) const
{
	// These checks have to come first: ReadAttributeIndex relies on its callers having checked
	// that the number fits 32 bits.
	if (auto error = CheckFieldRanges<Int32> (item, { "connPriority", "cutFillIndex", "cutSurfaceIndex" }); error.HasValue ())
		return error;
	if (auto error = CheckFieldRanges<short> (item, { "cutFillPen", "cutFillBackgroundPen" }); error.HasValue ())
		return error;
	API_BuildingMaterialType& material = attribute.buildingMaterial;
	// The three texts go through SetMaterialText even when absent from the item, since that is
	// what clears the record's pointers.
	SetMaterialText (item, "id", material.id);
	SetMaterialText (item, "manufacturer", material.manufacturer);
	SetMaterialText (item, "description", material.description);
	// The number is a priority as the user interface shows it, and Archicad converts it to the one
	// elements store; it must not be copied into the record directly.
	if (Int32 priority = 0; item.Get ("connPriority", priority)) {
		if (const GSErrCode err = ACAPI_Element_UI2ElemPriority (priority, &material.connPriority); err != NoError)
			return CreateErrorResponse (err, "The value of 'connPriority' is not a priority Archicad accepts.");
	}
	ReadAttributeIndex (item, "cutFillIndex", material.cutFill);
	item.Get ("cutFillPen", material.cutFillPen);
	item.Get ("cutFillBackgroundPen", material.cutFillBackgroundPen);
	ReadAttributeIndex (item, "cutSurfaceIndex", material.cutMaterial);
	item.Get ("thermalConductivity", material.thermalConductivity);
	item.Get ("density", material.density);
	item.Get ("heatCapacity", material.heatCapacity);
	item.Get ("embodiedEnergy", material.embodiedEnergy);
	item.Get ("embodiedCarbon", material.embodiedCarbon);
	item.Get ("showUncutLines", material.showUncutLines);
	// The record stores the opposite of the input, so "collisionDetection": true gives false here.
	// Reading into a local first keeps the record's value when the field is absent.
	if (bool collisionDetection = false; item.Get ("collisionDetection", collisionDetection))
		material.doNotParticipateInCollisionDetection = !collisionDetection;
	ReadNamedValue (item, "cutFillOrientation", CutFillOrientations, APIBMCutFill_ProjectOrigin, material.cutFillOrientation);
	return GS::NoValue;
}

GS::Optional<GS::ObjectState> CreateSurfacesCommand::SetTypeSpecificParameters (const GS::ObjectState& item, API_Attribute& attribute,
																				 API_AttributeDef&) const
{
	API_MaterialType& surface = attribute.material;
	// An absent "materialType" keeps the record's type, so an overwritten surface changes type
	// only when the item names one.
	ReadNamedValue (item, "materialType", SurfaceTypes, APIMater_GeneralID, surface.mtype);
	if (auto error = ReadReflections (item, surface); error.HasValue ())
		return error;
	GetColor (item, "surfaceColor", surface.surfaceRGB);
	GetColor (item, "specularColor", surface.specularRGB);
	GetColor (item, "emissionColor", surface.emissionRGB);
	// An error ends the item; as with the MEP references, a fill that is not found leaves the
	// index as it was.
	if (auto error = ReadReferencedAttribute (item, "fillId", API_FilltypeID, surface.fillInd); error.HasValue ())
		return error;
	// Without a "texture" object the record's texture stays untouched, including its status bits.
	if (const GS::ObjectState* texture = item.GetObject ("texture"); texture != nullptr)
		ReadSurfaceTexture (*texture, surface.texture);
	return GS::NoValue;
}
