// The graphic override style elements are drawn with in the current window, member by member,
// and the writers of the overridden values it is made of.
#include "Commands/GraphicOverride/GraphicOverrideCommands.hpp"

#include "Converters/AttributeConverters.hpp"

namespace {

// The index alone does not say which kind of attribute it belongs to, so the caller passes the
// type along, and the answer carries the attribute's GUID in place of the index. Without an
// override the object holds just "overridden" as false.
GS::ObjectState CreateOverriddenAttributeObjectState (const APIOptional<API_AttributeIndex>& attribute, API_AttrTypeID type)
{
	GS::ObjectState object;
	object.Add ("overridden", attribute.HasValue ());
	if (attribute.HasValue ())
		object.Add ("attributeId", CreateGuidObjectState (GetAttributeGuidFromIndex (type, attribute.Get ())));
	return object;
}

// An overridden value answers with exactly one of "color" and "penIndex": an override to pen 5
// gives "overridden" true and "penIndex" 5, with no "color". Without an override neither is
// present.
GS::ObjectState CreateOverriddenPenOrColorObjectState (const APIOptional<APIVariant<short, API_RGBColor>>& value)
{
	GS::ObjectState object;
	object.Add ("overridden", value.HasValue ());
	if (!value.HasValue ())
		return object;
	// The variant holds one alternative at a time, so its kind is tested before the matching Get.
	if (value.Get ().Is<API_RGBColor> ())
		object.Add ("color", CreateColorObjectState (value.Get ().Get<API_RGBColor> ()));
	else
		object.Add ("penIndex", value.Get ().Get<short> ());
	return object;
}

// Works like the pen or colour writer, but the alternative to a colour is a surface index, which
// is looked up among the materials and answered as a GUID.
GS::ObjectState CreateOverriddenSurfaceObjectState (const APIOptional<APIVariant<API_AttributeIndex, API_RGBColor>>& value)
{
	GS::ObjectState object;
	object.Add ("overridden", value.HasValue ());
	if (!value.HasValue ())
		return object;
	if (value.Get ().Is<API_RGBColor> ())
		object.Add ("color", CreateColorObjectState (value.Get ().Get<API_RGBColor> ()));
	else
		object.Add ("attributeId", CreateGuidObjectState (GetAttributeGuidFromIndex (API_MaterialID, value.Get ().Get<API_AttributeIndex> ())));
	return object;
}

// The cut, cover and draft fills repeat the same four fields. Foreground pens go through the pen
// writer, while background pens may also hold a colour and need the pen or colour writer. The
// thickness, separator and contour settings are not optionals, so they are written straight,
// without an "overridden" flag.
GS::ObjectState CreateOverrideStyleObjectState (const API_OverrideStyle& style)
{
	GS::ObjectState object;
	object.Add ("lineType", CreateOverriddenAttributeObjectState (style.lineType, API_LinetypeID));
	object.Add ("lineMarkerTextPen", CreateOverriddenPenObjectState (style.lineMarkerTextPen));
	object.Add ("overrideLinePenThickness", style.overrideLinePenThickness);
	object.Add ("cutFillType", CreateOverriddenAttributeObjectState (style.cutFillType, API_FilltypeID));
	object.Add ("cutFillForegroundPen", CreateOverriddenPenObjectState (style.cutFillForegroundPen));
	object.Add ("cutFillBackgroundPen", CreateOverriddenPenOrColorObjectState (style.cutFillBackgroundPen));
	object.Add ("overrideCutFillForegroundThickness", style.overrideCutFillForegroundThickness);
	object.Add ("coverFillType", CreateOverriddenAttributeObjectState (style.coverFillType, API_FilltypeID));
	object.Add ("coverFillForegroundPen", CreateOverriddenPenObjectState (style.coverFillForegroundPen));
	object.Add ("coverFillBackgroundPen", CreateOverriddenPenOrColorObjectState (style.coverFillBackgroundPen));
	object.Add ("overrideCoverFillForegroundThickness", style.overrideCoverFillForegroundThickness);
	object.Add ("draftFillType", CreateOverriddenAttributeObjectState (style.draftFillType, API_FilltypeID));
	object.Add ("draftFillForegroundPen", CreateOverriddenPenObjectState (style.draftFillForegroundPen));
	object.Add ("draftFillBackgroundPen", CreateOverriddenPenOrColorObjectState (style.draftFillBackgroundPen));
	object.Add ("overrideDraftFillForegroundThickness", style.overrideDraftFillForegroundThickness);
	object.Add ("cutSurface", CreateOverriddenSurfaceObjectState (style.cutSurface));
	object.Add ("uncutSurface", CreateOverriddenSurfaceObjectState (style.uncutSurface));
	object.Add ("showSkinSeparators", style.showSkinSeparators);
	object.Add ("hideCutContours", style.hideCutContours);
	object.Add ("hideUncutContours", style.hideUncutContours);
	return object;
}

// Both failures come back as an ordinary error object, so the caller can put it in the list in
// place of a style and go on with the next element.
GS::ObjectState GetOverrideStyleOfElement (const GS::ObjectState& item)
{
	if (item.GetObject ("elementId") == nullptr)
		return CreateErrorResponse (APIERR_BADPARS, "elementId is missing");
	API_OverrideStyle style {};
	if (const GSErrCode err = ACAPI_Element_GetActualOverrideStyle (GetGuidFromArrayItem ("elementId", item), style); err != NoError)
		return CreateErrorResponse (err, "Failed to get the graphic override style of the element. The current window must show the element.");
	return CreateOverrideStyleObjectState (style);
}

}

// A malformed list fails the whole command, but a bad element fails only its own entry. Three
// items whose second has no "elementId" give three entries in input order: a style or error, the
// missing id error, and a style or error.
GS::ObjectState GetGraphicalOverrideStyleOfElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	// No list at all asks for no styles; a list that is not one of objects is refused rather than
	// answered as if it were empty.
	ObjectItems items;
	if (parameters.GetValue ("elements") != nullptr && !GetObjectItems (parameters, "elements", items))
		return CreateErrorResponse (APIERR_BADPARS, "Invalid 'elements' parameter: every item must be an object.");
	GS::ObjectState response;
	const auto add = response.AddList<GS::ObjectState> ("styles");
	for (const GS::ObjectState& item : items)
		add (GetOverrideStyleOfElement (item));
	return response;
}
