// Attribute-related records of elements to and from JSON.
#include "Converters/AttributeConverters.hpp"

#include "Framework/CommandBase.hpp"
#include "Converters/EnumerationNames.hpp"
#include "Converters/PolygonConverters.hpp"
#include "Converters/ReadCheck.hpp"

#include <algorithm>
#include <limits>

namespace {

// Overwrites only the components that are present.
void ReadCoordField (const GS::ObjectState& object, const GS::String& field, API_Coord& coord)
{
	const GS::ObjectState* coordObject = object.GetObject (field);
	// Without such an object coord keeps what it had, which is how
	// GetHatchOrientationFromObjectState retains its default origin.
	if (coordObject == nullptr)
		return;
	coordObject->Get ("x", coord.x);
	coordObject->Get ("y", coord.y);
}

bool IsOverridden (const GS::ObjectState& object)
{
	// A missing flag counts as false, so a pen or surface sent without "overridden": true is
	// ignored.
	bool overridden = false;
	object.Get ("overridden", overridden);
	return overridden;
}

// An explicit null counts as absent, which lets the callers tell a value not given from one they
// cannot use.
const GS::ObjectState::Value* GetPresentValue (const GS::ObjectState& object, const GS::String& field)
{
	const GS::ObjectState::Value* value = object.GetValue (field);
	return value != nullptr && !value->IsNull () ? value : nullptr;
}

}

GS::ObjectState CreateStoryVisibilityObjectState (const API_StoryVisibility& visibility)
{
	GS::ObjectState object;
	object.Add ("showOnHome", visibility.showOnHome);
	object.Add ("showAllAbove", visibility.showAllAbove);
	object.Add ("showAllBelow", visibility.showAllBelow);
	object.Add ("showRelAbove", visibility.showRelAbove);
	object.Add ("showRelBelow", visibility.showRelBelow);
	return object;
}

API_StoryVisibility GetStoryVisibilityFromObjectState (const GS::ObjectState& object)
{
	API_StoryVisibility visibility {};
	object.Get ("showOnHome", visibility.showOnHome);
	object.Get ("showAllAbove", visibility.showAllAbove);
	object.Get ("showAllBelow", visibility.showAllBelow);
	object.Get ("showRelAbove", visibility.showRelAbove);
	object.Get ("showRelBelow", visibility.showRelBelow);
	return visibility;
}

GS::ObjectState CreateOverriddenPenObjectState (const APIOptional<short>& pen)
{
	GS::ObjectState object;
	object.Add ("overridden", pen.HasValue ());
	if (pen.HasValue ())
		object.Add ("penIndex", pen.Get ());
	return object;
}

bool ReadOverriddenPen (const GS::ObjectState& object, APIOptional<short>& pen)
{
	// Cleared first, so that each early return leaves no value, whatever the caller passed in.
	pen = APIOptional<short> ();
	if (!IsOverridden (object))
		return true;
	const GS::ObjectState::Value* penIndex = GetPresentValue (object, "penIndex");
	// An override without a pen index is accepted and reads as no override; ReadOverriddenMaterial
	// treats the same case differently.
	if (penIndex == nullptr)
		return true;
	// The typed read refuses values outside the 16-bit range instead of keeping their low bits.
	short index = 0;
	if (!penIndex->Get (index))
		return false;
	// Reached after a successful read alone: 65537, whose low 16 bits are 1, has already been
	// refused and cannot turn into pen 1.
	pen = index;
	return true;
}

APIOptional<short> GetOverriddenPenFromObjectState (const GS::ObjectState& object)
{
	APIOptional<short> pen;
	ReadOverriddenPen (object, pen);
	return pen;
}

GS::ObjectState CreateOverriddenMaterialObjectState (const APIOptional<API_AttributeIndex>& material)
{
	// This local collector is discarded, so a failed surface read shows up merely as the null guid
	// in the result.
	ReadCheck unchecked;
	return CreateOverriddenMaterialObjectState (material, unchecked);
}

GS::ObjectState CreateOverriddenMaterialObjectState (const APIOptional<API_AttributeIndex>& material, ReadCheck& reads)
{
	GS::ObjectState object;
	object.Add ("overridden", material.HasValue ());
	if (material.HasValue ())
		object.Add ("attributeId", CreateAttributeIdObjectState (API_MaterialID, material.Get (), reads));
	return object;
}

bool ReadOverriddenMaterial (const GS::ObjectState& object, APIOptional<API_AttributeIndex>& material)
{
	material = APIOptional<API_AttributeIndex> ();
	if (!IsOverridden (object))
		return true;
	const GS::ObjectState::Value* attributeId = GetPresentValue (object, "attributeId");
	if (attributeId == nullptr) {
		// An override that names no surface is kept as an override with index 0, so material has a
		// value here, unlike a pen without its index.
		material = API_AttributeIndex (0);
		return true;
	}
	const GS::ObjectState* idObject = attributeId->GetObject ();
	if (idObject == nullptr)
		return false;
	// A null guid, an unknown one and one of another attribute kind all give no index, so the
	// input is refused.
	GS::Optional<API_AttributeIndex> index = FindAttributeIndex (API_MaterialID, GetGuidFromObjectState (*idObject));
	if (!index.HasValue ())
		return false;
	material = index.Get ();
	return true;
}

APIOptional<API_AttributeIndex> GetOverriddenMaterialFromObjectState (const GS::ObjectState& object)
{
	APIOptional<API_AttributeIndex> material;
	ReadOverriddenMaterial (object, material);
	return material;
}

void ReleaseAttributeRecord (API_Attribute& attribute)
{
	// The attribute kinds share storage in a union, so the texture pointer may be touched for a
	// surface record alone; for another kind those bytes mean something else.
	if (attribute.header.typeID != API_MaterialID)
		return;
	delete attribute.material.texture.fileLoc;
	// Cleared so that a second release deletes nothing and the record holds no dangling pointer.
	attribute.material.texture.fileLoc = nullptr;
}

// Stores the pointers alone, so the strings have to outlive the read, and attaching has to come
// before it. Zeroing the record afterwards would lose them.
void AttachBuildingMaterialTexts (API_Attribute& attribute, GS::UniString* id, GS::UniString* manufacturer, GS::UniString* description)
{
	attribute.buildingMaterial.id = id;
	attribute.buildingMaterial.manufacturer = manufacturer;
	attribute.buildingMaterial.description = description;
}

bool IsNoSuchAttribute (GSErrCode err)
{
	// Codes outside these four count as real failures, which ReadAttributeGuidFromIndex passes on
	// to its caller.
	return err == APIERR_BADID || err == APIERR_BADINDEX || err == APIERR_BADNAME || err == APIERR_DELETED;
}

namespace {

GSErrCode GetAttributeGuid (API_AttrTypeID type, API_AttributeIndex index, API_Guid& guid)
{
	// The zeroed record has a null guid, which makes Archicad look the attribute up by index.
	API_Attribute attribute {};
	attribute.header.typeID = type;
	attribute.header.index = index;
	const GSErrCode err = ACAPI_Attribute_Get (&attribute);
	// Released on failure as well, since the record goes out of scope here and nobody else could
	// free its texture location.
	ReleaseAttributeRecord (attribute);
	// Written on each path, so callers may pass a guid they have not initialised.
	guid = err == NoError ? attribute.header.guid : APINULLGuid;
	return err;
}

}

API_Guid GetAttributeGuidFromIndex (API_AttrTypeID type, API_AttributeIndex index)
{
	API_Guid guid;
	GetAttributeGuid (type, index, guid);
	return guid;
}

GSErrCode ReadAttributeGuidFromIndex (API_AttrTypeID type, API_AttributeIndex index, API_Guid& guid)
{
	const GSErrCode err = GetAttributeGuid (type, index, guid);
	// A missing attribute becomes success with a null guid, so a reference to a deleted surface
	// does not count as a read failure.
	return IsNoSuchAttribute (err) ? NoError : err;
}

GS::ObjectState CreateAttributeIdObjectState (API_AttrTypeID type, API_AttributeIndex index)
{
	return CreateGuidObjectState (GetAttributeGuidFromIndex (type, index));
}

GS::ObjectState CreateAttributeIdObjectState (API_AttrTypeID type, API_AttributeIndex index, ReadCheck& reads)
{
	API_Guid guid;
	// The object is built even after a failure, then with the null guid; the error code travels
	// through reads alone.
	reads.Note (ReadAttributeGuidFromIndex (type, index, guid));
	return CreateGuidObjectState (guid);
}

GS::Optional<API_AttributeIndex> FindAttributeIndex (API_AttrTypeID type, const API_Guid& guid)
{
	// With a null guid Archicad would look the attribute up by index instead.
	if (guid == APINULLGuid)
		return GS::NoValue;
	API_Attribute attribute {};
	attribute.header.typeID = type;
	attribute.header.guid = guid;
	const GSErrCode err = ACAPI_Attribute_Get (&attribute);
	ReleaseAttributeRecord (attribute);
	if (err != NoError)
		return GS::NoValue;
	// The release above freed the texture location alone, so the header is still readable.
	return attribute.header.index;
}

API_AttributeIndex GetAttributeIndexFromGuid (API_AttrTypeID type, const API_Guid& guid)
{
	GS::Optional<API_AttributeIndex> index = FindAttributeIndex (type, guid);
	return index.HasValue () ? index.Get () : API_AttributeIndex (-1);
}

GS::ObjectState CreateCoverFillTransformationObjectState (const API_CoverFillTransformation& transformation)
{
	GS::ObjectState object;
	object.Add ("origin", Create2DCoordinateObjectState (transformation.origo));
	object.Add ("xAxis", Create2DCoordinateObjectState (transformation.xAxis));
	object.Add ("yAxis", Create2DCoordinateObjectState (transformation.yAxis));
	return object;
}

// Parts that are missing stay zero: an object with just an "origin" yields both axes as (0, 0).
API_CoverFillTransformation GetCoverFillTransformationFromObjectState (const GS::ObjectState& object)
{
	API_CoverFillTransformation transformation {};
	ReadCoordField (object, "origin", transformation.origo);
	ReadCoordField (object, "xAxis", transformation.xAxis);
	ReadCoordField (object, "yAxis", transformation.yAxis);
	return transformation;
}

GS::ObjectState CreateCoverFillObjectState (bool use, bool useFromSurface, bool orientationComesFrom3D, API_AttributeIndex fill,
											short foregroundPen, short backgroundPen,
											API_CoverFillTransformationTypeID transformationType,
											const API_CoverFillTransformation& transformation, ReadCheck& reads)
{
	GS::ObjectState object;
	object.Add ("use", use);
	object.Add ("useFromSurface", useFromSurface);
	object.Add ("orientationComesFrom3D", orientationComesFrom3D);
	object.Add ("fillId", CreateAttributeIdObjectState (API_FilltypeID, fill, reads));
	object.Add ("foregroundPen", foregroundPen);
	object.Add ("backgroundPen", backgroundPen);
	object.Add ("transformationType", CoverFillTransformationTypeToString (transformationType));
	object.Add ("transformation", CreateCoverFillTransformationObjectState (transformation));
	return object;
}

GS::ObjectState CreateHatchOrientationObjectState (const API_HatchOrientation& orientation, const char* originField)
{
	GS::ObjectState object;
	object.Add ("type", HatchOrientationTypeToString (orientation.type));
	object.Add (originField, Create2DCoordinateObjectState (orientation.origo));
	object.Add ("matrix00", orientation.matrix00);
	object.Add ("matrix10", orientation.matrix10);
	object.Add ("matrix01", orientation.matrix01);
	object.Add ("matrix11", orientation.matrix11);
	object.Add ("innerRadius", orientation.innerRadius);
	return object;
}

API_HatchOrientation GetHatchOrientationFromObjectState (const GS::ObjectState& object, const API_HatchOrientation& defaults)
{
	// Starting from the defaults makes this a merge: {"matrix00": 2} changes that one number and
	// keeps the type, origin and the rest.
	API_HatchOrientation orientation = defaults;
	GS::UniString typeName;
	if (object.Get ("type", typeName))
		orientation.type = HatchOrientationTypeFromString (typeName, defaults.type);
	ReadCoordField (object, "origin", orientation.origo);
	object.Get ("matrix00", orientation.matrix00);
	object.Get ("matrix10", orientation.matrix10);
	object.Get ("matrix01", orientation.matrix01);
	object.Get ("matrix11", orientation.matrix11);
	object.Get ("innerRadius", orientation.innerRadius);
	return orientation;
}

API_RGBColor GetColorFromObjectState (const GS::ObjectState& object)
{
	// Missing components stay 0, so {"red": 1} gives pure red.
	API_RGBColor color {};
	object.Get ("red", color.f_red);
	object.Get ("green", color.f_green);
	object.Get ("blue", color.f_blue);
	return color;
}

GS::ObjectState CreateColorObjectState (const API_RGBColor& color)
{
	GS::ObjectState object;
	object.Add ("red", color.f_red);
	object.Add ("green", color.f_green);
	object.Add ("blue", color.f_blue);
	return object;
}

bool GetColor (const GS::ObjectState& parameters, const GS::String& field, API_RGBColor& color)
{
	// An empty object under field counts as present: it gives black and the answer true.
	const GS::ObjectState* colorObject = parameters.GetObject (field);
	if (colorObject == nullptr)
		return false;
	color = GetColorFromObjectState (*colorObject);
	return true;
}

GS::Optional<GS::UniString> GetFontNameFromIndex (short index)
{
	GS::UniString name;
	API_FontType font {};
	font.head.index = index;
	// Archicad writes the name through this pointer, so it has to be set before the call.
	font.head.uniStringNamePtr = &name;
	if (ACAPI_Font_GetFont (&font) != NoError)
		return GS::NoValue;
	return name;
}

GS::Optional<short> GetFontIndexFromName (const GS::UniString& name)
{
	Int32 fontCount = 0;
	if (ACAPI_Font_GetFontNum (&fontCount) != NoError || fontCount < 1)
		return GS::NoValue;
	// Font indices are 16-bit: a larger count must not wrap the index back to the first fonts.
	const Int32 lastIndex = std::min<Int32> (fontCount, std::numeric_limits<short>::max ());
	GS::Optional<short> caseInsensitiveMatch;
	// Font indices start at 1. The counter is 32-bit because a short could not step past 32767, so
	// the loop would not end when lastIndex has that value.
	for (Int32 index = 1; index <= lastIndex; ++index) {
		const GS::Optional<GS::UniString> fontName = GetFontNameFromIndex (static_cast<short> (index));
		// An index without a readable font is skipped and does not end the search.
		if (!fontName.HasValue ())
			continue;
		if (fontName.Get () == name)
			return static_cast<short> (index);
		// Remembered but not returned yet, as an exact match may follow: with fonts 1 "ARIAL" and
		// 2 "Arial", the name "Arial" gives 2 and "arial" gives 1.
		if (!caseInsensitiveMatch.HasValue () && fontName.Get ().IsEqual (name, GS::CaseInsensitive))
			caseInsensitiveMatch = static_cast<short> (index);
	}
	return caseInsensitiveMatch;
}

GS::UniString InvalidAttributeReferenceMessage (const char* field)
{
	return GS::UniString::Printf ("Invalid attribute reference in '%s'.", field);
}
