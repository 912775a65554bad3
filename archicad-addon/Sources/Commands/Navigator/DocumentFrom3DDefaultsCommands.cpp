// GetDocumentFrom3DDefaults and SetDocumentFrom3DDefaults: the settings a new 3D Document starts
// with. The set command starts from the current defaults and checks every given field before it
// writes anything, so a refused field changes nothing.
#include "Commands/Navigator/NavigatorCommands.hpp"

#include "Converters/CharFields.hpp"
#include "Converters/FieldRanges.hpp"

#include "ACAPI/API3DStyles.hpp"

namespace {

// The value is a plain Int32, so one row type and one pair of lookups serve both enums. Callers
// cast a found value back to the enum whose table they searched.
struct DocFrom3DEnumName {
	Int32       value;
	const char* name;
};

// These names and those of the boundary table are repeated by hand as "enum" lists in
// DocFrom3DProperties. A name added to only one of the two places would be accepted by the code
// but not described by the schema, or the reverse.
constexpr DocFrom3DEnumName DocFrom3DConnectionNames[] = {
	{ API_DocumentFrom3DOnline, "Online" }, { API_DocumentFrom3DOffline, "Offline" }, { API_DocumentFrom3DDrawing, "Drawing" }
};
constexpr DocFrom3DEnumName DocFrom3DBoundaryNames[] = {
	{ API_BoundaryUncutContours, "UncutContours" }, { API_BoundaryNoContours, "NoContours" }, { API_BoundaryOverrideContours, "OverrideContours" }
};

// The table is taken as a reference to an array, so its length is deduced and the loop covers
// every row. A value in no row gives null, and the get command then leaves that field out.
template <size_t N>
const char* DocFrom3DNameOf (const DocFrom3DEnumName (&table)[N], Int32 value)
{
	for (const DocFrom3DEnumName& row : table)
		if (row.value == value)
			return row.name;
	return nullptr;
}

// Exact, case-sensitive names.
template <size_t N>
GS::Optional<Int32> DocFrom3DValueOf (const DocFrom3DEnumName (&table)[N], const GS::UniString& name)
{
	// A name in no row gives no value, which the caller turns into a refusal. It does not fall
	// back to a default, so a misspelled name can't silently choose a setting.
	for (const DocFrom3DEnumName& row : table)
		if (name == GS::UniString (row.name))
			return row.value;
	return GS::NoValue;
}

GS::Optional<Int32> GetBoundaryDisplayFromName (const GS::UniString& name)
{
	return DocFrom3DValueOf (DocFrom3DBoundaryNames, name);
}

// ---- reading the given fields -------------------------------------------------------------------

// A text of at most 255 UTF-16 units is copied; a longer one answers false and changes nothing.
bool GetOptionalName (const GS::ObjectState& object, const char* field, GS::uchar_t (&text)[256])
{
	GS::UniString value;
	// Absent, or not a text, counts as success and keeps the current default.
	if (!object.Get (field, value))
		return true;
	// One of the 256 units is kept for the terminating zero, so 255 units pass and 256 are
	// refused. The count is in UTF-16 units, and a character outside the basic plane takes two of
	// them.
	if (value.ToUtf16 ().size () > std::size (text) - 1)
		return false;
	return SetUCharProperty (object, field, text);
}

void GetOptionalBool (const GS::ObjectState& object, const char* field, bool& flag)
{
	// The result is ignored on purpose: with no such boolean in the input the flag has to keep the
	// default it came with.
	object.Get (field, flag);
}

void GetOptionalIndex (const GS::ObjectState& object, const char* field, API_AttributeIndex& index)
{
	// The index type is not a plain integer, so the number goes through a local and is assigned
	// only when one was given. The caller has already checked that the field fits in an Int32.
	Int32 value = 0;
	if (object.Get (field, value))
		index = value;
}

// A value outside -32768..32767 answers false and stores nothing.
bool GetOptionalShort (const GS::ObjectState& object, const char* field, short& value)
{
	// The type is tested first because a false from Get alone would not tell a missing field from
	// a number that does not fit. With 40000 the type passes, Get fails and the caller refuses;
	// with a text the function returns true and the pen stays.
	const GS::ObjectState::Type type = object.GetType (field);
	if (type != GS::ObjectState::Type::Integer && type != GS::ObjectState::Type::Real)
		return true;	// absent, or of another type: left as it is
	return object.Get (field, value);
}

// Gives the refusals written in this file's readers one shape, with the bad parameter code. Errors
// from CheckFieldRanges are wrapped separately, as they arrive as finished objects.
GS::ObjectState DocFrom3DInvalid (const char* message)
{
	return CreateFailedExecutionResult (APIERR_BADPARS, message);
}

// Steps 2 to 6: the fields of the record itself.
GS::Optional<GS::ObjectState> DocFrom3DReadMainFields (const GS::ObjectState& parameters, API_DocumentFrom3DDefaults& defaults)
{
	// No value returned means that every field was accepted. A refusal can come after earlier
	// fields have been stored, but they went into the set command's local copy, which is then
	// dropped.
	if (!GetOptionalName (parameters, "name", defaults.name))
		return DocFrom3DInvalid ("Invalid parameter: name is too long.");
	if (!GetOptionalName (parameters, "refId", defaults.refId))
		return DocFrom3DInvalid ("Invalid parameter: refId is too long.");
	GetOptionalBool (parameters, "vect3DHatching", defaults.vect3DHatching);
	GetOptionalBool (parameters, "vectSunShadow", defaults.vectSunShadow);
	GetOptionalBool (parameters, "mustBeTransparent", defaults.mustBeTransparent);
	GetOptionalBool (parameters, "materialFrom3D", defaults.materialFrom3D);
	GetOptionalBool (parameters, "contureOff", defaults.contureOff);
	// Must stay ahead of the two plain reads below. Their results are not looked at, so a number
	// that doesn't fit would otherwise pass without a word to the caller.
	if (GS::Optional<GS::ObjectState> error = CheckFieldRanges<Int32> (parameters, { "cMater", "boundaryLineType" }); error.HasValue ())
		return CreateFailedExecutionResult (*error);
	parameters.Get ("cMater", defaults.cMater);
	parameters.Get ("boundaryLineType", defaults.boundaryLineType);
	if (!GetOptionalShort (parameters, "boundaryPen", defaults.boundaryPen))
		return DocFrom3DInvalid ("Invalid parameter: boundaryPen.");
	GS::UniString name;
	// One text variable serves both enum fields, and each is used only after its own Get
	// succeeded. A field that is absent or not a text is passed over and the default stays.
	if (parameters.Get ("intPlanConn", name)) {
		const GS::Optional<Int32> connection = DocFrom3DValueOf (DocFrom3DConnectionNames, name);
		if (!connection.HasValue ())
			return DocFrom3DInvalid ("Invalid parameter: intPlanConn.");
		// The cast is sound because the number came from a row of the connection table, which
		// holds only values of this enum.
		defaults.intPlanConn = static_cast<API_DocumentFrom3DConnectionID> (*connection);
	}
	if (parameters.Get ("boundaryDisplay", name)) {
		const GS::Optional<Int32> display = GetBoundaryDisplayFromName (name);
		if (!display.HasValue ())
			return DocFrom3DInvalid ("Invalid parameter: boundaryDisplay.");
		defaults.boundaryDisplay = static_cast<API_DocumentFrom3DBoundaryID> (*display);
	}
	return GS::NoValue;
}

// Step 7: "attributeOptions", when it is an object.
GS::Optional<GS::ObjectState> DocFrom3DReadAttributeOptions (const GS::ObjectState& parameters, API_DocumentFrom3DAttributeOptions& options)
{
	// Null when the field is absent or not an object. The options then keep their current defaults
	// and the result is the same as for an accepted input.
	const GS::ObjectState* given = parameters.GetObject ("attributeOptions");
	if (given == nullptr)
		return GS::NoValue;
	GetOptionalBool (*given, "shouldUseUniformCutAttributes", options.shouldUseUniformCutAttributes);
	GetOptionalBool (*given, "shouldUseUncutSurfaceFill", options.shouldUseUncutSurfaceFill);
	GetOptionalBool (*given, "shouldUseElemPen", options.shouldUseElemPen);
	// The line type index is a 16-bit member: a larger index is refused, not cut to its low bits.
	if (GS::Optional<GS::ObjectState> error = CheckFieldRanges<short> (*given, { "uniformLineType" }); error.HasValue ())
		return CreateFailedExecutionResult (*error);
	// Checked against 32 bits, unlike the line type above, because GetOptionalIndex reads these
	// two through an Int32.
	if (GS::Optional<GS::ObjectState> error = CheckFieldRanges<Int32> (*given, { "shadFill", "hiddenEdgeLineType" }); error.HasValue ())
		return CreateFailedExecutionResult (*error);
	// Reads straight into the 16-bit member without testing the result, which relies on the range
	// check made above.
	given->Get ("uniformLineType", options.uniformLineType);
	GetOptionalIndex (*given, "shadFill", options.shadFill);
	GetOptionalIndex (*given, "hiddenEdgeLineType", options.hiddenEdgeLineType);
	// Pairs each field name with the address of its member, so all eight pens pass through one
	// check. The pointers lead into options, and the loop therefore writes directly to the
	// caller's record.
	const std::pair<const char*, short*> pens[] = {
		{ "uniformFillPen", &options.uniformFillPen }, { "uniformFillBkgPen", &options.uniformFillBkgPen },
		{ "uncutSurfaceBkgPen", &options.uncutSurfaceBkgPen }, { "elemPen", &options.elemPen },
		{ "shadFillPen", &options.shadFillPen }, { "shadFillBkgPen", &options.shadFillBkgPen },
		{ "shadContPen", &options.shadContPen }, { "hiddenEdgeLinePen", &options.hiddenEdgeLinePen },
	};
	// Stops at the first pen out of range. The message is shared by the whole group and doesn't
	// say which pen it was. Pens earlier in the table are already stored by then, in the copy that
	// the refusal discards.
	for (const auto& [field, pen] : pens)
		if (!GetOptionalShort (*given, field, *pen))
			return DocFrom3DInvalid ("Invalid parameter: a pen of attributeOptions is out of range.");
	return GS::NoValue;
}

// ---- the answer ---------------------------------------------------------------------------------

GS::ObjectState DocFrom3DAttributeOptionsObjectState (const API_DocumentFrom3DAttributeOptions& options)
{
	// The field names are the ones DocFrom3DReadAttributeOptions reads, so an answered object can
	// be edited and sent back to the set command. A new option has to be added in both functions
	// and in DocFrom3DProperties.
	GS::ObjectState object;
	object.Add ("shouldUseUniformCutAttributes", options.shouldUseUniformCutAttributes);
	// The line type and the pens are 16-bit members and are widened so that they are answered as
	// ordinary integers.
	object.Add ("uniformLineType", static_cast<Int32> (options.uniformLineType));
	object.Add ("uniformFillPen", static_cast<Int32> (options.uniformFillPen));
	object.Add ("uniformFillBkgPen", static_cast<Int32> (options.uniformFillBkgPen));
	object.Add ("shouldUseUncutSurfaceFill", options.shouldUseUncutSurfaceFill);
	object.Add ("uncutSurfaceBkgPen", static_cast<Int32> (options.uncutSurfaceBkgPen));
	object.Add ("shouldUseElemPen", options.shouldUseElemPen);
	object.Add ("elemPen", static_cast<Int32> (options.elemPen));
	object.Add ("shadFillPen", static_cast<Int32> (options.shadFillPen));
	// Turns the attribute index back into the plain number that GetOptionalIndex takes. The hidden
	// edge line type below goes the same way.
	object.Add ("shadFill", options.shadFill.ToInt32_Deprecated ());
	object.Add ("shadFillBkgPen", static_cast<Int32> (options.shadFillBkgPen));
	object.Add ("shadContPen", static_cast<Int32> (options.shadContPen));
	object.Add ("hiddenEdgeLineType", options.hiddenEdgeLineType.ToInt32_Deprecated ());
	object.Add ("hiddenEdgeLinePen", static_cast<Int32> (options.hiddenEdgeLinePen));
	return object;
}

// ---- the schemas --------------------------------------------------------------------------------

// The fields both commands share, joined with each command's own head and tail.
constexpr const char* DocFrom3DProperties = R"("properties": {
        "name": {"type": "string", "description": "The name of a new 3D Document."},
        "refId": {"type": "string", "description": "The reference ID of a new 3D Document."},
        "vect3DHatching": {"type": "boolean", "description": "Vectorial 3D hatching."},
        "vectSunShadow": {"type": "boolean", "description": "Vectorial sun shadows."},
        "mustBeTransparent": {"type": "boolean", "description": "Transparency of the model."},
        "intPlanConn": {"type": "string", "description": "The connection of the 3D Document to the model.", "enum": ["Online", "Offline", "Drawing"]},
        "materialFrom3D": {"type": "boolean", "description": "Use the surfaces of the 3D model; when false, cMater is used for every element."},
        "contureOff": {"type": "boolean", "description": "Contours off."},
        "cMater": {"type": "integer", "description": "The index of the uniform surface (material), used when materialFrom3D is false."},
        "boundaryDisplay": {"type": "string", "description": "How the boundary contours are displayed.", "enum": ["UncutContours", "NoContours", "OverrideContours"]},
        "boundaryPen": {"type": "integer", "description": "The pen of the boundary contours, used with OverrideContours."},
        "boundaryLineType": {"type": "integer", "description": "The index of the line type of the boundary contours, used with OverrideContours."},
        "attributeOptions": {
            "type": "object",
            "description": "The uniform attribute options (cut and uncut surfaces, shading, hidden edges).",
            "properties": {
                "shouldUseUniformCutAttributes": {"type": "boolean", "description": "Use uniform attributes on the cut surfaces."},
                "uniformLineType": {"type": "integer", "description": "The index of the uniform line type of the cut surfaces."},
                "uniformFillPen": {"type": "integer", "description": "The uniform fill pen of the cut surfaces."},
                "uniformFillBkgPen": {"type": "integer", "description": "The uniform fill background pen of the cut surfaces."},
                "shouldUseUncutSurfaceFill": {"type": "boolean", "description": "Fill the uncut surfaces."},
                "uncutSurfaceBkgPen": {"type": "integer", "description": "The background pen of the uncut surfaces."},
                "shouldUseElemPen": {"type": "boolean", "description": "Use a uniform pen for the element contours."},
                "elemPen": {"type": "integer", "description": "The uniform pen of the element contours."},
                "shadFillPen": {"type": "integer", "description": "The pen of the shadow fill."},
                "shadFill": {"type": "integer", "description": "The index of the shadow fill."},
                "shadFillBkgPen": {"type": "integer", "description": "The background pen of the shadow fill."},
                "shadContPen": {"type": "integer", "description": "The pen of the shadow contours."},
                "hiddenEdgeLineType": {"type": "integer", "description": "The index of the line type of the hidden edges."},
                "hiddenEdgeLinePen": {"type": "integer", "description": "The pen of the hidden edges."}
            },
            "additionalProperties": false
        }
    })";

}

// ---- GetDocumentFrom3DDefaults ----------------------------------------------------------------------

// The defaults, or the error object when they cannot be read (written out: the command attaches no
// shared definitions).
GS::Optional<GS::UniString> GetDocumentFrom3DDefaultsCommand::GetRawResponseSchema () const
{
	// The shared text is a bare "properties" member, so the pieces around it must supply the
	// opening of the object and the comma after it. The required list leaves out intPlanConn and
	// boundaryDisplay, because Execute omits them when their value has no name in the tables. The
	// second alternative describes the error object.
	return GS::UniString (R"({"oneOf": [{"type": "object", )") + GS::UniString (DocFrom3DProperties) +
		   GS::UniString (R"(, "additionalProperties": false, "required": ["name", "refId", "vect3DHatching", "vectSunShadow", )"
						  R"("mustBeTransparent", "materialFrom3D", "contureOff", "cMater", "boundaryPen", "boundaryLineType", "attributeOptions"]}, )"
						  R"({"type": "object", "properties": {"error": {"type": "object", "properties": {)"
						  R"("code": {"type": "integer", "description": "Archicad's error code."}, )"
						  R"("message": {"type": "string", "description": "What went wrong."}}, )"
						  R"("additionalProperties": false, "required": ["code", "message"]}}, "additionalProperties": false, "required": ["error"]}]})");
}

GS::ObjectState GetDocumentFrom3DDefaultsCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	// Zeroed before the call fills it. The answer is then built from this one record, and when the
	// read fails nothing but the error is returned.
	API_DocumentFrom3DDefaults defaults {};
	if (GSErrCode err = ACAPI_View_GetDocumentFrom3DDefaults (&defaults); err != NoError)
		return CreateErrorResponse (err, "Failed to get the 3D Document defaults.");
	GS::ObjectState response;
	// The name and the reference id are fixed arrays in the record, so they go through
	// FixedFieldText and are not added directly.
	response.Add ("name", FixedFieldText (defaults.name));
	response.Add ("refId", FixedFieldText (defaults.refId));
	response.Add ("vect3DHatching", defaults.vect3DHatching);
	response.Add ("vectSunShadow", defaults.vectSunShadow);
	response.Add ("mustBeTransparent", defaults.mustBeTransparent);
	response.Add ("materialFrom3D", defaults.materialFrom3D);
	response.Add ("contureOff", defaults.contureOff);
	response.Add ("cMater", defaults.cMater);
	response.Add ("boundaryPen", static_cast<Int32> (defaults.boundaryPen));
	response.Add ("boundaryLineType", defaults.boundaryLineType);
	response.Add ("attributeOptions", DocFrom3DAttributeOptionsObjectState (defaults.attributeOptions));
	// A connection value outside the table gives null and the field is left out, where the answer
	// could otherwise only show a made-up name. The boundary display below is treated the same
	// way, and the schema does not require either of them.
	if (const char* connection = DocFrom3DNameOf (DocFrom3DConnectionNames, defaults.intPlanConn))
		response.Add ("intPlanConn", GS::UniString (connection));
	if (const char* display = DocFrom3DNameOf (DocFrom3DBoundaryNames, defaults.boundaryDisplay))
		response.Add ("boundaryDisplay", GS::UniString (display));
	return response;
}

// ---- SetDocumentFrom3DDefaults ----------------------------------------------------------------------

GS::Optional<GS::UniString> SetDocumentFrom3DDefaultsCommand::GetInputParametersSchema () const
{
	// Has no "required" list, so an empty object is valid input and writes back the defaults just
	// read. The schema admits no further names at the top level, while the reading code looks up
	// only the names it knows and would pass over others.
	return GS::UniString (R"({"type": "object", "description": "Only the given fields are changed, the rest keep their current default.", )") +
		   GS::UniString (DocFrom3DProperties) + GS::UniString (R"(, "additionalProperties": false})");
}

GS::Optional<GS::UniString> SetDocumentFrom3DDefaultsCommand::GetRawResponseSchema () const
{
	// Refers to a shared definition, whereas the get command writes out its whole answer.
	return GS::UniString (R"({"$ref": "#/ExecutionResult"})");
}

GS::ObjectState SetDocumentFrom3DDefaultsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	API_DocumentFrom3DDefaults defaults {};
	// The change call takes the complete record, so it has to start from the current defaults.
	// Starting from the zeroed record would reset every field the input does not mention.
	if (GSErrCode err = ACAPI_View_GetDocumentFrom3DDefaults (&defaults); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to get the current 3D Document defaults.");
	// Both readers work on the local copy and must have accepted their fields before the change
	// call below. Their refusals are finished execution results and are returned as they are.
	if (GS::Optional<GS::ObjectState> refused = DocFrom3DReadMainFields (parameters, defaults); refused.HasValue ())
		return *refused;
	if (GS::Optional<GS::ObjectState> refused = DocFrom3DReadAttributeOptions (parameters, defaults.attributeOptions); refused.HasValue ())
		return *refused;
	// The only call here that changes the project, made inside an undoable step. The lambda
	// captures by reference, so the step works on the record as both readers left it.
	const GSErrCode err = CallUndoableStep ("SetDocumentFrom3DDefaultsCommand", [&] { return ACAPI_View_ChangeDocumentFrom3DDefaults (&defaults); });
	if (err != NoError)
		return CreateFailedExecutionResult (err, "Failed to set the 3D Document defaults.");
	return CreateSuccessfulExecutionResult ();
}
