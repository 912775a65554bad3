// Converters between JSON objects and the small attribute-related records of elements:
// story visibility, overridden pens and materials, attribute guid/index look-ups, cover fills,
// hatch orientations, colors and fonts. Readers start from zero values (or the defaults given)
// and overwrite only what they can read.
#pragma once

#include "ACAPI/APIAttributes.hpp"
#include "ACAPI/APIGuid.hpp"
#include "ACAPI/APIValueTypes.hpp"
#include "GSRoot/ObjectState.hpp"
#include "GSRoot/Optional.hpp"
#include "GSRoot/String.hpp"
#include "GSRoot/UniString.hpp"

class ReadCheck;

// "Invalid attribute reference in '<field>'.": the text of the 0x81060068 error for an attribute id
// that names no attribute of its kind.
GS::UniString InvalidAttributeReferenceMessage (const char* field);

GS::ObjectState     CreateStoryVisibilityObjectState (const API_StoryVisibility& visibility);
API_StoryVisibility GetStoryVisibilityFromObjectState (const GS::ObjectState& object);

GS::ObjectState    CreateOverriddenPenObjectState (const APIOptional<short>& pen);
// A "penIndex" outside the 16-bit range reads as no override, never as another pen.
APIOptional<short> GetOverriddenPenFromObjectState (const GS::ObjectState& object);
// As above, and answers false when an overridden "penIndex" is not a 16-bit integer, so the
// caller can refuse the input; pen is then left without a value.
bool               ReadOverriddenPen (const GS::ObjectState& object, APIOptional<short>& pen);

GS::ObjectState                 CreateOverriddenMaterialObjectState (const APIOptional<API_AttributeIndex>& material);
// As above; a surface read that fails otherwise than for a missing surface is noted in reads.
GS::ObjectState                 CreateOverriddenMaterialObjectState (const APIOptional<API_AttributeIndex>& material, ReadCheck& reads);
// An "attributeId" that names no Surface attribute reads as no override, never as index -1.
APIOptional<API_AttributeIndex> GetOverriddenMaterialFromObjectState (const GS::ObjectState& object);
// As above, and answers false when an overridden "attributeId" is not an id object of a Surface
// attribute, so the caller can refuse the input; material is then left without a value.
bool                            ReadOverriddenMaterial (const GS::ObjectState& object, APIOptional<API_AttributeIndex>& material);

// Releases what a read of the attribute allocated for the caller (the texture file location of a
// surface); the record may be read again afterwards.
void ReleaseAttributeRecord (API_Attribute& attribute);
// Attaches the strings that a read of a building material fills with its ID, manufacturer and
// description texts.
void AttachBuildingMaterialTexts (API_Attribute& attribute, GS::UniString* id, GS::UniString* manufacturer, GS::UniString* description);

// Whether Archicad's answer to an attribute look-up means that no such attribute exists (rather
// than that the read failed).
bool               IsNoSuchAttribute (GSErrCode err);
// The null guid when Archicad knows no such attribute.
API_Guid           GetAttributeGuidFromIndex (API_AttrTypeID type, API_AttributeIndex index);
// The guid of the attribute, the null guid when Archicad knows no such attribute; Archicad's code
// when the read fails otherwise.
GSErrCode          ReadAttributeGuidFromIndex (API_AttrTypeID type, API_AttributeIndex index, API_Guid& guid);
// {"guid"} of the attribute; the all-zero guid when Archicad knows no such attribute.
GS::ObjectState    CreateAttributeIdObjectState (API_AttrTypeID type, API_AttributeIndex index);
// As above; a read that fails otherwise than for a missing attribute is noted in reads.
GS::ObjectState    CreateAttributeIdObjectState (API_AttrTypeID type, API_AttributeIndex index, ReadCheck& reads);
// -1 when Archicad knows no such attribute; FindAttributeIndex lets a caller tell without a sentinel.
API_AttributeIndex GetAttributeIndexFromGuid (API_AttrTypeID type, const API_Guid& guid);
GS::Optional<API_AttributeIndex> FindAttributeIndex (API_AttrTypeID type, const API_Guid& guid);

GS::ObjectState             CreateCoverFillTransformationObjectState (const API_CoverFillTransformation& transformation);
API_CoverFillTransformation GetCoverFillTransformationFromObjectState (const GS::ObjectState& object);

// A failed read of the fill is noted in reads.
GS::ObjectState CreateCoverFillObjectState (bool use, bool useFromSurface, bool orientationComesFrom3D, API_AttributeIndex fill,
											short foregroundPen, short backgroundPen,
											API_CoverFillTransformationTypeID transformationType,
											const API_CoverFillTransformation& transformation, ReadCheck& reads);

// The origin goes under originField: "origin" for hatches, "origo" for a morph's cover fill.
GS::ObjectState      CreateHatchOrientationObjectState (const API_HatchOrientation& orientation, const char* originField = "origin");
API_HatchOrientation GetHatchOrientationFromObjectState (const GS::ObjectState& object, const API_HatchOrientation& defaults);

// Components are taken as they come: no range check, no clamping.
API_RGBColor GetColorFromObjectState (const GS::ObjectState& object);
// {"red", "green", "blue"} of the color's components as stored.
GS::ObjectState CreateColorObjectState (const API_RGBColor& color);
// Leaves color alone and answers false when parameters hold no object under field.
bool         GetColor (const GS::ObjectState& parameters, const GS::String& field, API_RGBColor& color);

GS::Optional<GS::UniString> GetFontNameFromIndex (short index);
// An exact (case-sensitive) match wins; otherwise the first match that ignores case.
GS::Optional<short>         GetFontIndexFromName (const GS::UniString& name);
