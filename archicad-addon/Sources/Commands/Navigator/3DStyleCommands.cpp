// Get3DStyleDetails, Create3DStyles and Change3DStyles: the named display settings of the 3D
// window, read and written field by field through one table of the style record's members.
#include "Commands/Navigator/NavigatorCommands.hpp"

#include "Converters/AttributeConverters.hpp"
#include "Converters/CharFields.hpp"
#include "Converters/FieldRanges.hpp"

#include "ACAPI/API3DStyles.hpp"
#include "Framework/ObjectItems.hpp"

namespace {

// The style's JSON fields after "name", in the answer's order, with the members they stand for.
template <typename Style, typename Visitor>
void Style3DForEachField (Style& style, Visitor&& visit)
{
	// Style is deduced as const when an answer is written and as non-const when fields are
	// applied, so one list serves both directions. The visitor has to offer Integer, Enumeration,
	// Bool, Color and Number. A new field also needs an entry in Style3DObjectSchema, which allows
	// no additional properties, and an integer or enumeration one needs an entry in
	// Style3DCheckRanges.
	visit.Integer ("engineId", style.engineId);
	visit.Enumeration ("model3D", style.model3D);
	visit.Bool ("transparency", style.transparency);
	visit.Bool ("monochromeEnabled", style.monochromeEnabled);
	visit.Color ("monochromeSurfaceColor", style.monochromeSurfaceColor);
	visit.Color ("monochromeContourColor", style.monochromeContourColor);
	visit.Bool ("backgroundAsInRendering", style.backgroundAsInRendering);
	visit.Bool ("chainBackgroundColors", style.chainBackgroundColors);
	// The JSON names of the two background colors differ from their members: "backgroundSkyColor"
	// is bkgSkyColor, and "backgroundColor" is backGroundRGB.
	visit.Color ("backgroundSkyColor", style.bkgSkyColor);
	visit.Color ("backgroundColor", style.backGroundRGB);
	visit.Enumeration ("shadingContours", style.shadingContours);
	visit.Enumeration ("vectorialSunShadow", style.vectorialSunShadow);
	visit.Bool ("vectorialHatching", style.vectorialHatching);
	visit.Integer ("contourThickness", style.contourThickness);
	visit.Integer ("silhouetteThickness", style.silhouetteThickness);
	visit.Integer ("vectorialHatchingThickness", style.vectorialHatchingThickness);
	visit.Integer ("shadowContourThickness", style.shadowContourThickness);
	visit.Integer ("castShadowPercent", style.castShadowPercent);
	visit.Integer ("shadingPercent", style.shadingPercent);
	visit.Number ("shadowElevation", style.shadowElevation);
	visit.Bool ("show3DHotSpotsOnly", style.show3DHotSpotsOnly);
}

// The reading side of the table: adds each visited member to the referenced object, which has to
// outlive the writer. Fields appear in the order of the visits.
struct Style3DAnswerWriter {
	GS::ObjectState& object;
	// Taking an Int32 lets one method serve engineId and the 16-bit members alike, as a short
	// widens without loss.
	void Integer (const char* field, Int32 value) { object.Add (field, value); }
	template <typename Enum>
	void Enumeration (const char* field, Enum value) { object.Add (field, static_cast<Int32> (value)); }
	void Bool (const char* field, bool value) { object.Add (field, value); }
	void Number (const char* field, double value) { object.Add (field, value); }
	void Color (const char* field, const API_RGBColor& color) { object.Add (field, CreateColorObjectState (color)); }
};

// Writes each field the object has with a readable value of its type; the numbers were checked
// against their members' ranges before, so none is cut here.
struct Style3DFieldApplier {
	// The request item, held by reference; it has to live as long as the applier, which here is a
	// single visit of the table.
	const GS::ObjectState& object;
	template <typename T>
	void Integer (const char* field, T& member)
	{
		// The result is ignored on purpose: a field that is not given leaves the member as it was,
		// and that is how a partial request keeps the rest of the style. T is the member's own
		// type, so the read is made at its width.
		object.Get (field, member);
	}
	template <typename Enum>
	void Enumeration (const char* field, Enum& member)
	{
		// The JSON carries the enumeration as an integer, so it is read into an Int32 first and
		// cast only when the read succeeded; otherwise the 0 set here would overwrite the style's
		// value.
		Int32 value = 0;
		if (object.Get (field, value))
			member = static_cast<Enum> (value);
	}
	void Bool (const char* field, bool& member) { object.Get (field, member); }
	void Number (const char* field, double& member) { object.Get (field, member); }
	void Color (const char* field, API_RGBColor& member) { GetColor (object, field, member); }
};

void Apply3DStyleFields (const GS::ObjectState& object, API_3DStyle& style)
{
	// The style must already be filled by Archicad, because fields missing from the object are
	// left alone. The name is not in the table, so this call does not touch it.
	Style3DForEachField (style, Style3DFieldApplier { object });
}

// A number that does not fit its member is refused rather than cut to its low bits.
GS::Optional<GS::ObjectState> Style3DCheckRanges (const GS::ObjectState& object)
{
	// The fields are grouped by the width they are read at: enumerations go through an Int32,
	// thicknesses and percentages into shorts. A contourThickness of 70000 would fit the first
	// group but not a short, where its low 16 bits would give 4464. The first error found is
	// returned, so the Int32 group is reported before the other.
	if (GS::Optional<GS::ObjectState> error = CheckFieldRanges<Int32> (object, { "engineId", "model3D", "shadingContours", "vectorialSunShadow" }); error.HasValue ())
		return error;
	return CheckFieldRanges<short> (object, { "contourThickness", "silhouetteThickness", "vectorialHatchingThickness",
											  "shadowContourThickness", "castShadowPercent", "shadingPercent" });
}

// The record's name holds 255 units with its terminator; a longer name is cut on a character boundary.
void Style3DPutName (GS::UniString name, API_3DStyle& style)
{
	// One unit less than the array leaves room for the terminating zero. The name is a by-value
	// parameter, so the caller's text stays whole for its error messages.
	name.TruncateToUtf16Units (std::size (style.name) - 1);
	const std::u16string& units = name.ToUtf16 ();
	// Zeroing the whole array supplies the terminator and removes the name that was there.
	// Create3DStyles writes over a record filled from the current style: "Best" copied over
	// "Shading" without this would read "Besting".
	std::fill (std::begin (style.name), std::end (style.name), GS::uchar_t (0));
	std::copy (units.begin (), units.end (), style.name);
}

GS::ObjectState Create3DStyleObjectState (const API_3DStyle& style)
{
	GS::ObjectState object;
	// The name is added by hand, ahead of the table's fields, because it is a fixed character
	// array that has to be turned into text first.
	object.Add ("name", FixedFieldText (style.name));
	Style3DForEachField (style, Style3DAnswerWriter { object });
	return object;
}

// The names asked for: one empty name (the current style) when "names" is no list; a list is read
// up to its first entry that is no text, which then stands for the current style.
GS::Array<GS::UniString> Style3DRequestedNames (const GS::ObjectState& parameters)
{
	GS::Array<GS::UniString> names;
	GS::Array<GS::ObjectState::Value> entries;
	// A missing "names" and one that is no list end up here alike. An empty list does not: it
	// passes the loop without a turn and yields no names, hence an empty "styles" in the answer.
	if (!parameters.Get ("names", entries)) {
		names.Push (GS::UniString ());
		return names;
	}
	for (const GS::ObjectState::Value& entry : entries) {
		GS::UniString name;
		if (!entry.Get (name)) {
			// The rest of the list is dropped after such an entry: "A", 5, "B" gives the two names
			// "A" and "", and "B" is not looked up.
			names.Push (GS::UniString ());
			break;
		}
		names.Push (name);
	}
	return names;
}

GS::Optional<GS::UniString> Style3DItemName (const GS::ObjectState& item)
{
	GS::UniString name;
	// A missing name, one that is no text and an empty one are treated alike. Empty has to be
	// refused for creating and changing, since for Archicad an empty name stands for the current
	// style.
	if (!item.Get ("name", name) || name.IsEmpty ())
		return GS::NoValue;
	return name;
}

// "styles" as a list of objects, or the whole-command error.
GS::Optional<GS::ObjectState> Style3DReadStyles (const GS::ObjectState& parameters, ObjectItems& styles)
{
	// A malformed list fails the command as a whole, with an error response; faults of a single
	// item are reported as failed execution results instead.
	if (!GetObjectItems (parameters, "styles", styles))
		return CreateErrorResponse (APIERR_BADPARS, "Invalid parameter: styles.");
	return GS::NoValue;
}

GS::ObjectState Style3DInvalidName ()
{
	return CreateFailedExecutionResult (APIERR_BADPARS, "Invalid parameter: name.");
}

GS::UniString Style3DQuoted (const char* before, const GS::UniString& name, const char* after)
{
	return GS::UniString (before) + name + GS::UniString (after);
}

// ---- the schemas --------------------------------------------------------------------------------

constexpr const char* Style3DObjectSchema = R"({
    "type": "object",
    "properties": {
        "name": {"type": "string", "description": "The name of the 3D style, unique within the project."},
        "engineId": {"type": "integer", "description": "The id of the 3D rendering engine (API_3DStyle.engineId)."},
        "model3D": {"type": "integer", "description": "The 3D model type as the integer value of API_3DModelTypeID: 0 Block, 1 Wireframe, 2 Hidden Line, 3 Shading."},
        "transparency": {"type": "boolean", "description": "Transparency in shading."},
        "monochromeEnabled": {"type": "boolean", "description": "The model is shown in monochrome colors."},
        "monochromeSurfaceColor": {"$ref": "#/ColorRGB", "description": "The surface color of the monochrome model."},
        "monochromeContourColor": {"$ref": "#/ColorRGB", "description": "The contour color of the monochrome model."},
        "backgroundAsInRendering": {"type": "boolean", "description": "The background is the same as in the rendering settings."},
        "chainBackgroundColors": {"type": "boolean", "description": "The sky and the ground background colors are chained."},
        "backgroundSkyColor": {"$ref": "#/ColorRGB", "description": "The sky color of the background (API_3DStyle.bkgSkyColor)."},
        "backgroundColor": {"$ref": "#/ColorRGB", "description": "The (ground) color of the background (API_3DStyle.backGroundRGB)."},
        "shadingContours": {"type": "integer", "description": "The contours in shaded mode, as the integer value of API_ShadingContoursID: 0 off, 1 draft, 2 best."},
        "vectorialSunShadow": {"type": "integer", "description": "The vectorial sun shadow options, as the integer value of API_VectorShadowID: 0 off, 1 one level, 2 multi level."},
        "vectorialHatching": {"type": "boolean", "description": "Vectorial 3D hatching is on."},
        "contourThickness": {"type": "integer", "description": "The thickness of the contours, in pixels (16-bit)."},
        "silhouetteThickness": {"type": "integer", "description": "The thickness of the silhouettes, in pixels (16-bit)."},
        "vectorialHatchingThickness": {"type": "integer", "description": "The thickness of the vectorial hatching, in pixels (16-bit)."},
        "shadowContourThickness": {"type": "integer", "description": "The thickness of the shadow contours, in pixels (16-bit)."},
        "castShadowPercent": {"type": "integer", "description": "The intensity of the cast shadows, in percent (16-bit)."},
        "shadingPercent": {"type": "integer", "description": "The intensity of the shading, in percent (16-bit)."},
        "shadowElevation": {"type": "number", "description": "The elevation of the shadow plane, used by the one level vectorial sun shadow options."},
        "show3DHotSpotsOnly": {"type": "boolean", "description": "Only the 3D hotspots are shown."}
    },
    "additionalProperties": false,
    "required": ["name"]
})";

GS::UniString Style3DStylesInputSchema (const char* description)
{
	// The description is pasted between quotation marks as it is, without escaping, so it must
	// hold no quotation mark, backslash or line break, or the schema stops being valid JSON.
	return GS::UniString (R"({"type": "object", "properties": {"styles": {"type": "array", "description": ")") + GS::UniString (description) +
		   GS::UniString (R"(", "items": )") + GS::UniString (Style3DObjectSchema) +
		   GS::UniString (R"(}}, "additionalProperties": false, "required": ["styles"]})");
}

// The results, or the whole-command error of a malformed "styles" or a step Archicad did not run.
constexpr const char* Style3DResultsSchema = R"({
    "oneOf": [
        {
            "type": "object",
            "properties": {"executionResults": {"$ref": "#/ExecutionResults"}},
            "additionalProperties": false,
            "required": ["executionResults"]
        },
        {"$ref": "#/ErrorItem"}
    ]
})";

}

// ---- Get3DStyleDetails ----------------------------------------------------------------------------

GS::Optional<GS::UniString> Get3DStyleDetailsCommand::GetInputParametersSchema () const
{
	// Adjacent literals are joined by the compiler into one JSON text. "required" is empty because
	// leaving out "names" is a valid request.
	return GS::UniString (R"({"type": "object", "properties": {"names": {"type": "array", )"
						  R"("description": "The names of the 3D styles. An empty name means the current 3D style. When omitted, the current 3D style is returned.", )"
						  R"("items": {"type": "string"}}}, "additionalProperties": false, "required": []})");
}

GS::Optional<GS::UniString> Get3DStyleDetailsCommand::GetRawResponseSchema () const
{
	// Each item is either a style or an error, so a name that cannot be read still has its place
	// in the list.
	return GS::UniString (R"({"type": "object", "properties": {"styles": {"type": "array", )"
						  R"("description": "The details of the 3D styles, in the order of the input names.", "items": {"oneOf": [)") +
		   GS::UniString (Style3DObjectSchema) + GS::UniString (R"(, {"$ref": "#/ErrorItem"}]}}}, "additionalProperties": false, "required": ["styles"]})");
}

GS::ObjectState Get3DStyleDetailsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	const GS::Array<GS::UniString> names = Style3DRequestedNames (parameters);
	GS::ObjectState response;
	const auto addStyle = response.AddList<GS::ObjectState> ("styles");
	for (const GS::UniString& name : names) {
		// A fresh zeroed record for each name, so nothing of the previous style is carried over.
		// The name put into it selects the style, and the call fills in the rest.
		API_3DStyle style {};
		Style3DPutName (name, style);
		// A failure is answered in place and the loop goes on, which keeps the answers at the same
		// positions as the names.
		if (GSErrCode err = ACAPI_View_Get3DStyle (&style); err != NoError)
			addStyle (CreateErrorResponse (err, Style3DQuoted ("Failed to get the 3D style '", name, "'.")));
		else
			addStyle (Create3DStyleObjectState (style));
	}
	return response;
}

// ---- Create3DStyles -------------------------------------------------------------------------------

GS::Optional<GS::UniString> Create3DStylesCommand::GetInputParametersSchema () const
{
	return Style3DStylesInputSchema ("The 3D styles to create. Each starts from the current 3D style; only the given fields differ from it.");
}

GS::Optional<GS::UniString> Create3DStylesCommand::GetRawResponseSchema () const
{
	return GS::UniString (Style3DResultsSchema);
}

GS::ObjectState Create3DStylesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems styles;
	if (GS::Optional<GS::ObjectState> error = Style3DReadStyles (parameters, styles); error.HasValue ())
		return *error;
	return RunItemsInUndoableStep ("Create3DStylesCommand", styles, [] (const GS::ObjectState& item) {
		// Name and ranges are checked before the first Archicad call, so an invalid item creates
		// nothing.
		const GS::Optional<GS::UniString> name = Style3DItemName (item);
		if (!name.HasValue ())
			return Style3DInvalidName ();
		if (GS::Optional<GS::ObjectState> error = Style3DCheckRanges (item); error.HasValue ())
			return CreateFailedExecutionResult (*error);
		// The record is left without a name here, so the call returns the current style, the base
		// that the given fields then alter.
		API_3DStyle style {};
		if (GSErrCode err = ACAPI_View_Get3DStyle (&style); err != NoError)
			return CreateFailedExecutionResult (err, "Failed to get the current 3D style.");
		Apply3DStyleFields (item, style);
		// The new name has to go in after the read, which fills the record from the current style;
		// put in earlier, it would select a style to read instead.
		Style3DPutName (*name, style);
		if (GSErrCode err = ACAPI_View_Create3DStyle (&style); err != NoError)
			return CreateFailedExecutionResult (err, Style3DQuoted ("Failed to create the 3D style '", *name, "'. The name may already be used."));
		return CreateSuccessfulExecutionResult ();
	});
}

// ---- Change3DStyles -------------------------------------------------------------------------------

GS::Optional<GS::UniString> Change3DStylesCommand::GetInputParametersSchema () const
{
	return Style3DStylesInputSchema ("The 3D styles to change, identified by their name. Only the given fields change.");
}

GS::Optional<GS::UniString> Change3DStylesCommand::GetRawResponseSchema () const
{
	return GS::UniString (Style3DResultsSchema);
}

GS::ObjectState Change3DStylesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems styles;
	if (GS::Optional<GS::ObjectState> error = Style3DReadStyles (parameters, styles); error.HasValue ())
		return *error;
	return RunItemsInUndoableStep ("Change3DStylesCommand", styles, [] (const GS::ObjectState& item) {
		const GS::Optional<GS::UniString> name = Style3DItemName (item);
		if (!name.HasValue ())
			return Style3DInvalidName ();
		// The range check returns an error response; it is wrapped into a failed execution result
		// to fit the list of results.
		if (GS::Optional<GS::ObjectState> error = Style3DCheckRanges (item); error.HasValue ())
			return CreateFailedExecutionResult (*error);
		API_3DStyle style {};
		// The reverse of the order in Create3DStyles: the name goes in before the read because it
		// picks the style to change. A name too long for the record is looked up in its cut form,
		// while the messages below quote it in full.
		Style3DPutName (*name, style);
		if (GSErrCode err = ACAPI_View_Get3DStyle (&style); err != NoError)
			return CreateFailedExecutionResult (err, Style3DQuoted ("Failed to get the 3D style '", *name, "'."));
		// The name only chose the style: the record keeps the one Archicad filled in.
		Apply3DStyleFields (item, style);
		// The record now holds the style's own values overlaid with the given fields, so sending
		// it whole changes just those. An item with nothing but a name sends the style back as it
		// was read.
		if (GSErrCode err = ACAPI_View_Change3DStyle (&style); err != NoError)
			return CreateFailedExecutionResult (err, Style3DQuoted ("Failed to change the 3D style '", *name, "'."));
		return CreateSuccessfulExecutionResult ();
	});
}
