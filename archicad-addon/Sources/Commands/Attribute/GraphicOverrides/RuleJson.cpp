// Graphic override rules as JSON: the rule and style objects written from Archicad's records,
// and the style and criterion read from a command's items with the messages the items report.
#include "Commands/Attribute/GraphicOverrides/RuleJson.hpp"

#include "Converters/AttributeConverters.hpp"
#include "Converters/FieldRanges.hpp"
#include "Converters/GraphicOverrideCriterion.hpp"
#include "Framework/CommandBase.hpp"

#include <limits>

namespace {

// Converts rule records to JSON and back, with the same key names in both directions. Written
// styles show an override by the presence of its key, while the flags telling where it applies are
// always written. Reading starts from an empty style and goes key by key: a missing key means no
// override, and the first invalid value stops the reading with a message for the caller.
// Attributes travel as guids in JSON and as indices in Archicad's records, so each one is
// translated on the way.
void AddAttributeIfOverridden (GS::ObjectState& object, const char* key, API_AttrTypeID type, const APIOptional<API_AttributeIndex>& index)
{
	if (index.HasValue ())
		object.Add (key, CreateGuidObjectState (GetAttributeGuidFromIndex (type, index.Get ())));
}

// Writes all three flags, false ones too, so that a style read back from this object does not fall
// under the defaults of ReadStyleFillKinds.
GS::ObjectState CreateFillTypesObjectState (const API_OverriddenFillType& kinds)
{
	GS::ObjectState object;
	object.Add ("cutFill", kinds.cutFill);
	object.Add ("coverFill", kinds.coverFill);
	object.Add ("draftingFill", kinds.draftingFill);
	return object;
}

GS::ObjectState CreateSurfaceTypesObjectState (const API_OverriddenSurfaceType& kinds)
{
	GS::ObjectState object;
	object.Add ("cutSurface", kinds.cutSurface);
	object.Add ("uncutSurface", kinds.uncutSurface);
	return object;
}

// Starts with every flag false, so a kind that is not named is not covered: an object with only
// 'cutFill' set to true leaves cover and drafting fills out.
API_OverriddenFillType GetFillTypesFromObjectState (const GS::ObjectState& object)
{
	API_OverriddenFillType kinds {};
	object.Get ("cutFill", kinds.cutFill);
	object.Get ("coverFill", kinds.coverFill);
	object.Get ("draftingFill", kinds.draftingFill);
	return kinds;
}

// Unnamed surface kinds stay false, as with the fill kinds. Used both for where a surface override
// applies and for the hidden contours.
API_OverriddenSurfaceType GetSurfaceTypesFromObjectState (const GS::ObjectState& object)
{
	API_OverriddenSurfaceType kinds {};
	object.Get ("cutSurface", kinds.cutSurface);
	object.Get ("uncutSurface", kinds.uncutSurface);
	return kinds;
}

GS::ObjectState CreateStyleObjectState (const API_OverrideRuleStyle& style)
{
	GS::ObjectState object;
	AddAttributeIfOverridden (object, "lineType", API_LinetypeID, style.lineType);
	if (style.lineMarkerTextPen.HasValue ())
		object.Add ("lineMarkerTextPen", style.lineMarkerTextPen.Get ());
	AddAttributeIfOverridden (object, "fillType", API_FilltypeID, style.fillType);
	object.Add ("fillTypeAppliesTo", CreateFillTypesObjectState (style.fillTypeAppliesTo));
	if (style.fillForegroundPen.HasValue ())
		object.Add ("fillForegroundPen", style.fillForegroundPen.Get ());
	object.Add ("fillForegroundPenAppliesTo", CreateFillTypesObjectState (style.fillForegroundPenAppliesTo));
	// The background holds either a colour or a pen, so one of the two keys is written and never
	// both. This matches the reader, which refuses an object that has both.
	if (style.fillBackground.HasValue ()) {
		const auto& background = style.fillBackground.Get ();
		if (background.Is<API_RGBColor> ())
			object.Add ("fillBackgroundColor", CreateColorObjectState (background.Get<API_RGBColor> ()));
		else
			object.Add ("fillBackgroundPen", background.Get<short> ());
	}
	// The key speaks of the pen, but the flags apply to the background whether it is a pen or a
	// colour.
	object.Add ("fillBackgroundPenAppliesTo", CreateFillTypesObjectState (style.fillBackgroundAppliesTo));
	if (style.surface.HasValue ()) {
		const auto& surface = style.surface.Get ();
		// The same split as for the background: a colour is written as 'surfaceColor', a surface
		// attribute as a guid object under 'surface'.
		if (surface.Is<API_RGBColor> ())
			object.Add ("surfaceColor", CreateColorObjectState (surface.Get<API_RGBColor> ()));
		else
			object.Add ("surface", CreateGuidObjectState (GetAttributeGuidFromIndex (API_MaterialID, surface.Get<API_AttributeIndex> ())));
	}
	object.Add ("surfaceAppliesTo", CreateSurfaceTypesObjectState (style.surfaceAppliesTo));
	object.Add ("showSkinSeparators", style.showSkinSeparators);
	object.Add ("overridePenColorAndThickness", style.overridePenColorAndThickness);
	object.Add ("hiddenContours", CreateSurfaceTypesObjectState (style.hiddenContours));
	object.Add ("overrideContours", style.overrideContours);
	return object;
}

// The format must contain exactly one %s, which takes the key.
GS::UniString StyleAttributeMessage (const char* format, const char* key)
{
	return GS::UniString::Printf (format, key);
}

// The attribute is valid only when its guid is an attribute of the type: looked up and found back.
GSErrCode GetAttributeFromField (const GS::ObjectState& object, const char* key, API_AttrTypeID type, API_AttributeIndex& index,
								 GS::UniString& message)
{
	const GS::ObjectState* idObject = object.GetObject (key);
	if (idObject == nullptr) {
		message = StyleAttributeMessage ("The attribute in '%s' is not an attribute identifier.", key);
		return APIERR_BADPARS;
	}
	const API_Guid guid = GetGuidFromObjectState (*idObject);
	const API_AttributeIndex found = GetAttributeIndexFromGuid (type, guid);
	// The guid is translated to an index and back, and must come out unchanged. A guid of another
	// attribute type fails this test, as no attribute of the wanted type has it. The null guid is
	// refused separately, so that it cannot pass by matching a null answer.
	if (guid == APINULLGuid || GetAttributeGuidFromIndex (type, found) != guid) {
		message = StyleAttributeMessage ("The attribute in '%s' does not exist or has the wrong type.", key);
		return APIERR_BADPARS;
	}
	// Written only after the check, so the caller's index is not touched on an error.
	index = found;
	return NoError;
}

// A missing key is no error and leaves the member without a value, which means not overridden. A
// key that is there must name a valid attribute, or the whole style is refused.
GSErrCode ReadStyleAttributeKey (const GS::ObjectState& object, const char* key, API_AttrTypeID type, APIOptional<API_AttributeIndex>& member,
							GS::UniString& message)
{
	if (!object.Contains (key))
		return NoError;
	API_AttributeIndex index;
	if (const GSErrCode err = GetAttributeFromField (object, key, type, index, message); err != NoError)
		return err;
	member = index;
	return NoError;
}

// A whole number is taken as a pen; one that does not fit a pen index is refused rather than cut.
// Anything else (text, a fraction) counts as not given.
GSErrCode ReadStylePen (const GS::ObjectState& object, const char* key, GS::Optional<short>& pen, GS::UniString& message)
{
	// Read as 64 bits so that the range test sees the number as it was given. The largest short is
	// 32767, so 40000 is refused here, where a plain cast would turn it into the pen -25536.
	Int64 value = 0;
	if (!object.Get (key, value))
		return NoError;
	if (value < std::numeric_limits<short>::min () || value > std::numeric_limits<short>::max ()) {
		message = OutOfRangeMessage (key);
		return APIERR_BADPARS;
	}
	pen = static_cast<short> (value);
	return NoError;
}

// Reads a pen into an optional style member, whose type is left to the template. The member is
// assigned only when a pen was given, so otherwise it stays without a value.
template <typename Member>
GSErrCode ReadStylePenInto (const GS::ObjectState& object, const char* key, Member& member, GS::UniString& message)
{
	GS::Optional<short> pen;
	if (const GSErrCode err = ReadStylePen (object, key, pen, message); err != NoError)
		return err;
	if (pen.HasValue ())
		member = *pen;
	return NoError;
}

// Given kinds are taken as they are; without them the override applies everywhere it can.
API_OverriddenFillType ReadStyleFillKinds (const GS::ObjectState& object, const char* key, bool overridden)
{
	// A given object decides alone, even when all its flags are false; the default below is not
	// mixed into it.
	if (const GS::ObjectState* kinds = object.GetObject (key))
		return GetFillTypesFromObjectState (*kinds);
	// With a fill type and no kinds object the result is true for all three kinds; without a fill
	// type it is false for all three.
	return { overridden, overridden, overridden };
}

// Sets the message and returns the error code together, so a caller can refuse its input in one
// return statement.
GSErrCode RefuseStyleInput (const char* text, GS::UniString& message)
{
	message = text;
	return APIERR_BADPARS;
}

}

// The criterion is written as the XML text held in the record, not turned back into a 'criterion'
// object. The group name is passed in separately because the rule record is not where the callers
// take it from.
GS::ObjectState CreateRuleObjectState (const API_OverrideRule& rule, const GS::Optional<GS::UniString>& ruleGroupName)
{
	GS::ObjectState object;
	object.Add ("graphicOverrideRuleId", CreateGuidObjectState (rule.guid));
	object.Add ("name", rule.name);
	object.Add ("criterionXML", rule.criterionXML);
	object.Add ("style", CreateStyleObjectState (rule.style));
	if (ruleGroupName.HasValue ())
		object.Add ("ruleGroupName", *ruleGroupName);
	return object;
}

// Fills the style from the object. On an error the style may be partly filled, so the caller must
// use it only after NoError; ModifyRuleFromItem reads into a separate record for that reason.
GSErrCode GetStyleFromObjectState (const GS::ObjectState& object, API_OverrideRuleStyle& style, GS::UniString& message)
{
	// Clears whatever the caller passed in, so every key that is missing from the object ends up
	// as not overridden.
	style = {};
	if (const GSErrCode err = ReadStyleAttributeKey (object, "lineType", API_LinetypeID, style.lineType, message); err != NoError)
		return err;
	if (const GSErrCode err = ReadStylePenInto (object, "lineMarkerTextPen", style.lineMarkerTextPen, message); err != NoError)
		return err;
	if (const GSErrCode err = ReadStyleAttributeKey (object, "fillType", API_FilltypeID, style.fillType, message); err != NoError)
		return err;
	// Must follow the reading of the fill type, because its default depends on whether that member
	// now has a value. The same order holds for the pens, the background and the surface below.
	style.fillTypeAppliesTo = ReadStyleFillKinds (object, "fillTypeAppliesTo", style.fillType.HasValue ());
	if (const GSErrCode err = ReadStylePenInto (object, "fillForegroundPen", style.fillForegroundPen, message); err != NoError)
		return err;
	style.fillForegroundPenAppliesTo = ReadStyleFillKinds (object, "fillForegroundPenAppliesTo", style.fillForegroundPen.HasValue ());

	// Tests for the keys and not for their values, so giving both is refused even when one of them
	// would not read.
	if (object.Contains ("fillBackgroundPen") && object.Contains ("fillBackgroundColor"))
		return RefuseStyleInput ("Give either 'fillBackgroundPen' or 'fillBackgroundColor', not both.", message);
	GS::Optional<short> backgroundPen;
	if (const GSErrCode err = ReadStylePen (object, "fillBackgroundPen", backgroundPen, message); err != NoError)
		return err;
	// The variant is built explicitly from a short or a colour, which fixes the alternative that
	// CreateStyleObjectState later asks for.
	if (backgroundPen.HasValue ())
		style.fillBackground = APIVariant<short, API_RGBColor> (*backgroundPen);
	else if (const GS::ObjectState* color = object.GetObject ("fillBackgroundColor"))
		style.fillBackground = APIVariant<short, API_RGBColor> (GetColorFromObjectState (*color));
	style.fillBackgroundAppliesTo = ReadStyleFillKinds (object, "fillBackgroundPenAppliesTo", style.fillBackground.HasValue ());

	if (object.Contains ("surface") && object.Contains ("surfaceColor"))
		return RefuseStyleInput ("Give either 'surface' or 'surfaceColor', not both.", message);
	// A 'surface' key must hold a valid attribute of the material type, or the style is refused
	// with a message naming the key.
	if (object.Contains ("surface")) {
		API_AttributeIndex surface;
		if (const GSErrCode err = GetAttributeFromField (object, "surface", API_MaterialID, surface, message); err != NoError)
			return err;
		style.surface = APIVariant<API_AttributeIndex, API_RGBColor> (surface);
	} else if (const GS::ObjectState* color = object.GetObject ("surfaceColor")) {
		style.surface = APIVariant<API_AttributeIndex, API_RGBColor> (GetColorFromObjectState (*color));
	}
	if (const GS::ObjectState* kinds = object.GetObject ("surfaceAppliesTo"))
		style.surfaceAppliesTo = GetSurfaceTypesFromObjectState (*kinds);
	else
		style.surfaceAppliesTo = { style.surface.HasValue (), style.surface.HasValue () };

	// This switch and the other two plain settings keep the value from the reset at the top when
	// their key is missing.
	object.Get ("showSkinSeparators", style.showSkinSeparators);
	object.Get ("overridePenColorAndThickness", style.overridePenColorAndThickness);
	// Hidden contours stand on their own, so unlike the kinds above they get no default from
	// another member.
	if (const GS::ObjectState* kinds = object.GetObject ("hiddenContours"))
		style.hiddenContours = GetSurfaceTypesFromObjectState (*kinds);
	object.Get ("overrideContours", style.overrideContours);
	return NoError;
}

// Gets the criterion from a structured 'criterion' object or from ready XML, but not from both.
// When the item gives neither, the XML is left as the caller passed it: empty for a new rule, the
// current criterion for a rule being modified.
GSErrCode GetCriterionXMLFromObjectState (const GS::ObjectState& item, GS::UniString& xml, GS::UniString& message)
{
	if (const GS::ObjectState* criterion = item.GetObject ("criterion")) {
		if (item.Contains ("criterionXML"))
			return RefuseStyleInput ("Give either 'criterion' or 'criterionXML', not both.", message);
		GS::UniString error;
		// The converter's own error text is put behind a prefix naming the field, so the caller
		// sees which part of the item was wrong.
		if (!GraphicOverrideCriterionToXML (*criterion, xml, error)) {
			message = "Invalid 'criterion': " + error;
			return APIERR_BADPARS;
		}
		return NoError;
	}
	// Archicad decides what criterion XML it accepts: the caller's text goes as it is.
	item.Get ("criterionXML", xml);
	return NoError;
}
