// Objects and lamps: the fields, schemas and library part look-up that their creation and
// modification share.
#include "Commands/Element/Common/ObjectLampDetails.hpp"

#include "Commands/Element/Common/ElementCreationHelpers.hpp"
#include "Converters/AttributeConverters.hpp"
#include "Converters/CharFields.hpp"
#include "Converters/MemoHandles.hpp"
#include "Converters/PolygonConverters.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APILibraryParts.hpp"
#include "Framework/ObjectItems.hpp"

#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// Turns the JSON description of an object or lamp into an API_ObjectType record, its change mask
// and its GDL parameters, and builds the schemas that describe that JSON. ApplyObjectLampDetails
// does the central work: it copies each given field into the record and marks it in the mask when
// there is one. Modification loads the element and its parameter list, applies the item and hands
// element, mask and memo to Archicad together. The library part index must be in the record before
// dimensions are applied, because sizes are converted with that part's own A and B. Fields a
// schema does not list are ruled out by it, so schema and code must change together.
constexpr double ObjectLampHeightTolerance = 1e-9;

// A null mask skips the marking, so the same code serves callers that have no mask to fill. It
// expands to an if without braces: an else written straight after it would attach to that inner
// if.
#define OBJECT_LAMP_MARK(mask, field) \
	if ((mask) != nullptr)            \
	ACAPI_ELEMENT_MASK_SET (*(mask), API_ObjectType, field)


// A 16-bit field is refused when it does not fit, never cut to its low bits; absent leaves target.
GS::Optional<GS::ObjectState> ObjectLampReadShort (const GS::ObjectState& object, const char* field, short& target, bool& present)
{
	// Told apart from an unreadable value on purpose: an absent field is no error and leaves
	// present false, while a value such as 40000, above the 32767 a short can hold, ends in the
	// out-of-range error.
	present = object.Contains (field);
	if (!present)
		return {};
	short value = 0;
	if (!object.Get (field, value))
		return CreateOutOfRangeError (field);
	target = value;
	return {};
}

// Resolves into a local index first, so target keeps its old value when the reference is invalid
// or absent. The resolver's own error is replaced by the message given, which names the field.
GS::Optional<GS::ObjectState> ObjectLampAttribute (const GS::ObjectState& item, const char* field, API_AttrTypeID type, const char* message,
												   API_AttributeIndex& target, bool& present)
{
	API_AttributeIndex index;
	if (TryResolveAttributeField (item, field, type, present, index).HasValue ())
		return CreateErrorResponse (APIERR_BADPARS, message);
	if (present)
		target = index;
	return {};
}

bool ObjectLampParameterIs (const API_AddParType& parameter, std::string_view name)
{
	// The length is bounded by the array, so a name that fills it without a terminator is not read
	// past its end. The whole name must match: "A" does not match "A1".
	return std::string_view (parameter.name, strnlen (parameter.name, sizeof (parameter.name))) == name;
}

// Text parameters and arrays hold no number to set.
bool ObjectLampIsNumberParameter (const API_AddParType& parameter)
{
	return parameter.typeID != APIParT_CString && parameter.typeID != APIParT_Dictionary && parameter.dim1 == 0 && parameter.dim2 == 0;
}

// Asks in advance whether ObjectLampSetSizeParameters would find a place for the height, using the
// same number test. If the two tests differed, a height could be accepted and then not written.
bool ObjectLampHasHeightParameter (const API_ElementMemo& memo)
{
	const USize count = MemoHandleCount (memo.params);
	for (USize i = 0; i < count; ++i)
		if (ObjectLampIsNumberParameter ((*memo.params)[i]) && ObjectLampParameterIs ((*memo.params)[i], "ZZYZX"))
			return true;
	return false;
}

// A, B and ZZYZX of the parameter list take the sizes.
void ObjectLampSetSizeParameters (API_ElementMemo& memo, double x, double y, double z)
{
	const USize count = MemoHandleCount (memo.params);
	for (USize i = 0; i < count; ++i) {
		API_AddParType& parameter = (*memo.params)[i];
		// The value is written through its real member, so a text or array parameter that happens
		// to be called A, B or ZZYZX must be skipped.
		if (!ObjectLampIsNumberParameter (parameter))
			continue;
		if (ObjectLampParameterIs (parameter, "A"))
			parameter.value.real = x;
		else if (ObjectLampParameterIs (parameter, "B"))
			parameter.value.real = y;
		else if (ObjectLampParameterIs (parameter, "ZZYZX"))
			parameter.value.real = z;
	}
}

// Writes the sizes twice: as ratios in the record and as plain sizes in the parameter list.
// record.libInd must already name the library part, and memo.params must already hold its
// parameters.
GS::Optional<GS::ObjectState> ObjectLampApplyDimensions (API_ObjectType& record, API_ElementMemo& memo, API_Element* mask,
														 const GS::ObjectState& item, const GS::ObjectState& dimensions)
{
	double x = 0.0;
	double y = 0.0;
	double z = 0.0;
	dimensions.Get ("x", x);
	dimensions.Get ("y", y);
	dimensions.Get ("z", z);
	// The height lives only in ZZYZX: a part without it cannot take one, and dropping it would
	// place an element other than the one asked for.
	if (std::abs (z) > ObjectLampHeightTolerance && !ObjectLampHasHeightParameter (memo))
		return CreateErrorResponse (APIERR_BADPARS, "The library part has no height parameter (ZZYZX), so the height in 'dimensions' (z) cannot be kept.");
	// The item's "useFixSize" is read here ahead of time, since ApplyObjectLampDetails writes it
	// to the record only later. Without this, sizes sent together with a changed flag would be
	// converted by the old setting.
	bool fixSize = record.useXYFixSize;
	item.Get ("useFixSize", fixSize);

	// The size fields are relative to the part's own A and B unless the size is fixed.
	double divisorA = 1.0;
	double divisorB = 1.0;
	if (!fixSize) {
		double          a = 0.0;
		double          b = 0.0;
		Int32           parameterCount = 0;
		API_AddParType** parameters = nullptr;
		const GSErrCode err = ACAPI_LibraryPart_GetParams (record.libInd, &a, &b, &parameterCount, &parameters);
		// Disposed before the error check, so the list is released on both ways out; only A and B
		// are wanted from this call.
		if (parameters != nullptr)
			ACAPI_DisposeAddParHdl (&parameters);
		if (err != NoError)
			return CreateErrorResponse (err, "Failed to read the library part's own A and B, which 'dimensions' are converted with.");
		// A part whose A or B is zero, negative or tiny is divided by 1 instead, which avoids a
		// division by zero. With A = 0.5 and x = 1.0, xRatio becomes 2.0; with a fixed size it is
		// 1.0.
		divisorA = a > 0.000001 ? a : 1.0;
		divisorB = b > 0.000001 ? b : 1.0;
	}
	record.xRatio = x / divisorA;
	record.yRatio = y / divisorB;
	OBJECT_LAMP_MARK (mask, xRatio);
	OBJECT_LAMP_MARK (mask, yRatio);
	// The parameters take the sizes themselves, not the ratios. In the example of x = 1.0,
	// parameter A becomes 1.0 whatever xRatio is.
	ObjectLampSetSizeParameters (memo, x, y, z);
	return {};
}

GS::Optional<GS::ObjectState> ObjectLampApplyVisibility (API_ObjectType& record, API_Element* mask, const GS::ObjectState& visibility)
{
	// Starts from the current settings because the mask marks the structure as a whole: parts the
	// item omits must carry their present values. Working on a copy also leaves the record
	// unchanged when one of the story counts is refused.
	API_StoryVisibility result = record.visibility;
	visibility.Get ("showOnHome", result.showOnHome);
	visibility.Get ("showAllAbove", result.showAllAbove);
	visibility.Get ("showAllBelow", result.showAllBelow);
	bool present = false;
	if (auto error = ObjectLampReadShort (visibility, "showRelAbove", result.showRelAbove, present); error.HasValue ())
		return error;
	if (auto error = ObjectLampReadShort (visibility, "showRelBelow", result.showRelBelow, present); error.HasValue ())
		return error;
	record.visibility = result;
	OBJECT_LAMP_MARK (mask, visibility);
	return {};
}

GS::Optional<GS::ObjectState> ObjectLampApplyLink (API_ObjectType& record, API_Element* mask, const GS::ObjectState& link)
{
	// A copy for the same reasons as in ObjectLampApplyVisibility: omitted parts keep their
	// values, and a refused story difference changes nothing.
	API_LinkToSettings result = record.linkToSettings;
	bool               present = false;
	if (auto error = ObjectLampReadShort (link, "homeStoryDifference", result.homeStoryDifference, present); error.HasValue ())
		return error;
	link.Get ("newCreationMode", result.newCreationMode);
	record.linkToSettings = result;
	OBJECT_LAMP_MARK (mask, linkToSettings);
	return {};
}

// The pens of the element and of its cut, each a 16-bit field.
GS::Optional<GS::ObjectState> ObjectLampApplyPen (API_ObjectType& record, API_Element* mask, const GS::ObjectState& item, const char* field,
												  short API_ObjectType::*member)
{
	bool present = false;
	if (auto error = ObjectLampReadShort (item, field, record.*member, present); error.HasValue ())
		return error;
	// The field is known only as a member pointer, which ACAPI_ELEMENT_MASK_SET cannot take since
	// it needs the field's name. The mark is therefore set by hand, in the first byte of the field
	// inside the mask.
	if (present && mask != nullptr)
		reinterpret_cast<char*> (&(mask->object.*member))[0] = static_cast<char> (0xFF);
	return {};
}

void ObjectLampApplyFlag (API_ObjectType& record, API_Element* mask, const GS::ObjectState& item, const char* field, bool API_ObjectType::*member)
{
	// The field is marked only when Get reports that it read a value, so an omitted flag stays out
	// of the change.
	if (item.Get (field, record.*member) && mask != nullptr)
		reinterpret_cast<char*> (&(mask->object.*member))[0] = static_cast<char> (0xFF);
}

std::string ObjectLampQuoted (const std::string& text)
{
	// Nothing is escaped: text passed in must hold no double quotes, backslashes or line breaks,
	// or the schema stops being valid JSON. The descriptions use single quotes for this reason.
	return "\"" + text + "\"";
}

// One property of a schema: "name": {"type" or "$ref", "description"}.
std::string ObjectLampProperty (const char* name, const char* typeOrRef, const std::string& description)
{
	// A leading '#' selects a reference. "#/ElementId" gives "$ref": "#/ElementId", while "number"
	// gives "type": "number".
	const std::string kind = typeOrRef[0] == '#' ? "\"$ref\": \"" + std::string (typeOrRef) + "\"" : "\"type\": \"" + std::string (typeOrRef) + "\"";
	return "                    " + ObjectLampQuoted (name) + ": {" + kind + ", \"description\": " + ObjectLampQuoted (description) + "}";
}

std::string ObjectLampPlacementProperties ()
{
	// Ends with a comma, so another property must follow it. ObjectLampSharedProperties ends
	// without one, and whoever appends to that text adds the comma first.
	return ObjectLampProperty ("coordinates", "#/Coordinate3D", "The placement point; z is absolute.") + ",\n" +
		   ObjectLampProperty ("dimensions", "#/Dimensions3D", "The sizes along x, y and z: the parameters A, B and ZZYZX. A non-zero z on a library part without a ZZYZX parameter fails the item, as the height could not be kept.") + ",\n";
}

// The fields from "angle" to "linkToSettings", and the lamp fields when asked for.
std::string ObjectLampSharedProperties (bool withLampFields)
{
	std::string text =
		ObjectLampProperty ("angle", "number", "The rotation angle, in radians.") + ",\n" +
		ObjectLampProperty ("pen", "integer", "The pen of the element.") + ",\n" +
		ObjectLampProperty ("lineTypeId", "#/AttributeId", "The line type.") + ",\n" +
		ObjectLampProperty ("surfaceId", "#/AttributeId", "The surface that overrides the library part's own.") + ",\n" +
		ObjectLampProperty ("sectionFillId", "#/AttributeId", "The fill of the cut.") + ",\n" +
		ObjectLampProperty ("sectionFillPen", "integer", "The pen of the cut fill.") + ",\n" +
		ObjectLampProperty ("sectionFillBackgroundPen", "integer", "The background pen of the cut fill.") + ",\n" +
		ObjectLampProperty ("sectionContourPen", "integer", "The pen of the cut contour.") + ",\n" +
		ObjectLampProperty ("useObjectPens", "boolean", "Whether the library part's own pens are used.") + ",\n" +
		ObjectLampProperty ("useObjectLineTypes", "boolean", "Whether the library part's own line types are used.") + ",\n" +
		ObjectLampProperty ("useObjectMaterials", "boolean", "Whether the library part's own surfaces are used.") + ",\n" +
		ObjectLampProperty ("useObjectSectionAttributes", "boolean", "Whether the library part's own cut attributes are used.") + ",\n" +
		ObjectLampProperty ("reflected", "boolean", "Whether the element is mirrored.") + ",\n" +
		ObjectLampProperty ("useFixSize", "boolean", "Whether the element has a fixed size.") + ",\n" +
		ObjectLampProperty ("fixPoint", "integer", "The index of the hotspot kept fixed, counted from 0, not from 1.") + ",\n" +
		ObjectLampProperty ("offset", "#/Coordinate2D",
							"The offset of the symbol's origin from the insertion point; Archicad keeps the library part's own hotspot offset whatever is sent.") + ",\n" +
		ObjectLampProperty ("useFixedAngle", "boolean", "Whether the rotation angle is fixed; Archicad keeps its own value whatever is sent.") + ",\n" +
		ObjectLampProperty ("isAutoOnStoryVisibility", "boolean", "Whether the story visibility is set automatically.") + ",\n" +
		ObjectLampProperty ("visibility", "#/StoryVisibility", "The stories the element is shown on; only the given parts change.") + ",\n" +
		ObjectLampProperty ("linkToSettings", "#/LinkToSettings", "The link of the element's home story; only the given parts change.");
	// The separating comma comes with the lamp fields, so the text ends without one whether or not
	// they are added.
	if (withLampFields)
		text += ",\n" +
				ObjectLampProperty ("lightColor", "#/ColorRGB", "The light colour; Archicad keeps the library part's own light colour whatever is sent.") + ",\n" +
				ObjectLampProperty ("lightIsOn", "boolean", "Whether the light is switched on.");
	return text;
}

// Wraps the property text in an object with a single array field. Both properties and required are
// inserted as they are, so the names in required must arrive already quoted and separated by
// commas.
std::string ObjectLampArraySchema (const char* arrayField, const std::string& arrayDescription, const std::string& itemDescription,
								   const std::string& properties, const std::string& required)
{
	// An empty item description leaves out the whole line instead of writing an empty one; the
	// modification schema makes use of this.
	const std::string described = itemDescription.empty () ? std::string () : "                \"description\": " + ObjectLampQuoted (itemDescription) + ",\n";
	return "{\n    \"type\": \"object\",\n    \"properties\": {\n        " + ObjectLampQuoted (arrayField) + ": {\n            \"type\": \"array\",\n" +
		   "            \"description\": " + ObjectLampQuoted (arrayDescription) + ",\n            \"items\": {\n                \"type\": \"object\",\n" +
		   described +
		   "                \"properties\": {\n" + properties + "\n                },\n                \"additionalProperties\": false,\n" +
		   "                \"required\": [" + required + "]\n            }\n        }\n    },\n    \"additionalProperties\": false,\n    \"required\": [" +
		   ObjectLampQuoted (arrayField) + "]\n}";
}

}

GS::UniString BuildLibraryPartBasedSchema (const char* arrayField, const char* typeName, const char* libraryPartDescription, bool withLampFields)
{
	// "floorIndex", "favoriteName" and "id" belong to creation alone, so they are added here and
	// not in the shared properties. Only the library part name and the coordinates are required.
	const std::string properties = ObjectLampProperty ("libraryPartName", "string", libraryPartDescription) + ",\n" + ObjectLampPlacementProperties () +
								   ObjectLampSharedProperties (withLampFields) + ",\n" +
								   ObjectLampProperty ("floorIndex", "integer", "The story of the element; when omitted, derived from the z of 'coordinates'.") + ",\n" +
								   ObjectLampProperty ("favoriteName", "string", "A favorite whose settings are applied first; the given fields then override them.") + ",\n" +
								   ObjectLampProperty ("id", "string", "The Element ID of the new element; without it the element gets the next automatic ID of its tool.");
	return GS::UniString (ObjectLampArraySchema (arrayField, "Array of data to create " + std::string (typeName) + "s.",
												 "The parameters of the new " + std::string (typeName) + ".", properties,
												 "\"libraryPartName\", \"coordinates\""));
}

GS::UniString BuildLibraryPartBasedModifySchema (const char* arrayField, bool withLampFields)
{
	// Only "elementId" is required. The library part name is not listed, so an item cannot
	// exchange the part of an existing element through this schema.
	const std::string properties = ObjectLampProperty ("elementId", "#/ElementId", "The element to modify.") + ",\n" + ObjectLampPlacementProperties () +
								   ObjectLampSharedProperties (withLampFields);
	return GS::UniString (ObjectLampArraySchema (arrayField, "Array of elements to modify, with the fields to change. Only provided fields are changed; omitted fields are left as-is.",
												 {}, properties, "\"elementId\""));
}

// Must run before ApplyObjectLampDetails when the item gives dimensions, as that step reads the
// part's own A and B through the index set here. The element's type must be set by then too,
// because ObjectLampRecord chooses the record by it.
GS::Optional<GS::ObjectState> ResolveLibraryPartName (API_Element& element, const GS::ObjectState& item)
{
	GS::UniString name;
	item.Get ("libraryPartName", name);
	API_LibPart libPart {};
	// A name that cannot be put into the fixed-size field is reported as not found, instead of
	// searching for a shortened one.
	if (!SetUCharName (libPart.docu_UName, name))
		return CreateErrorResponse (APIERR_BADNAME, GS::UniString::Printf ("Not found library part with name '%T'", name.ToPrintf ()));
	const GSErrCode err = ACAPI_LibraryPart_Search (&libPart, false, true);
	// The search may allocate the location, and the caller has to free it. Only the index is
	// needed, so it is deleted before the error check and does not leak on either way out.
	delete libPart.location;
	if (err != NoError)
		return CreateErrorResponse (err, GS::UniString::Printf ("Not found library part with name '%T'", name.ToPrintf ()));
	ObjectLampRecord (element).libInd = libPart.index;
	return {};
}

// Applies the fields one after another and stops at the first error. Fields handled before that
// point have already changed element, memo and mask, so on an error the caller must drop them, as
// ObjectLampModifyItem does by returning before the change is sent.
GS::Optional<GS::ObjectState> ApplyObjectLampDetails (API_Element& element, API_ElementMemo& memo, API_Element* mask, const StoryMap& stories,
													  const GS::ObjectState& item)
{
	// A reference into element, so writing to record changes the element that is later handed to
	// Archicad.
	API_ObjectType& record = ObjectLampRecord (element);

	// Checked even when the item has no coordinates. The value is used only together with them, in
	// the block below.
	if (!IsStoryIndexFieldValid (item, "floorIndex"))
		return CreateOutOfRangeError ("floorIndex");
	if (const GS::ObjectState* coordinates = item.GetObject ("coordinates")) {
		const API_Coord3D origin = Get3DCoordinateFromObjectState (*coordinates);
		// The absolute z is split into a story and a level on that story. Both results must be
		// stored: a new level with the old story would put the element at another height.
		const auto [floorIndex, level] = ResolveFloorIndexAndOffset (item, "floorIndex", origin.z, stories);
		record.pos = { origin.x, origin.y };
		record.level = level;
		element.header.floorInd = floorIndex;
		if (mask != nullptr)
			ACAPI_ELEMENT_MASK_SET (*mask, API_Elem_Head, floorInd);
		OBJECT_LAMP_MARK (mask, pos);
		OBJECT_LAMP_MARK (mask, level);
	}
	if (const GS::ObjectState* dimensions = item.GetObject ("dimensions"))
		if (auto error = ObjectLampApplyDimensions (record, memo, mask, item, *dimensions); error.HasValue ())
			return error;

	// Marked only when the item supplies an angle, so an omitted one keeps the element's rotation.
	if (item.Get ("angle", record.angle))
		OBJECT_LAMP_MARK (mask, angle);
	if (auto error = ObjectLampApplyPen (record, mask, item, "pen", &API_ObjectType::pen); error.HasValue ())
		return error;

	// Shared by the three attribute look-ups below. Each call sets it anew, so it must be tested
	// before the next call overwrites it.
	bool present = false;
	if (auto error = ObjectLampAttribute (item, "lineTypeId", API_LinetypeID, "Invalid 'lineTypeId' line type reference.", record.ltypeInd, present); error.HasValue ())
		return error;
	if (present)
		OBJECT_LAMP_MARK (mask, ltypeInd);
	if (auto error = ObjectLampAttribute (item, "surfaceId", API_MaterialID, "Invalid 'surfaceId' surface reference.", record.mat, present); error.HasValue ())
		return error;
	if (present)
		OBJECT_LAMP_MARK (mask, mat);
	if (auto error = ObjectLampAttribute (item, "sectionFillId", API_FilltypeID, "Invalid 'sectionFillId' fill reference.", record.sectFill, present); error.HasValue ())
		return error;
	if (present)
		OBJECT_LAMP_MARK (mask, sectFill);

	if (auto error = ObjectLampApplyPen (record, mask, item, "sectionFillPen", &API_ObjectType::sectFillPen); error.HasValue ())
		return error;
	if (auto error = ObjectLampApplyPen (record, mask, item, "sectionFillBackgroundPen", &API_ObjectType::sectBGPen); error.HasValue ())
		return error;
	if (auto error = ObjectLampApplyPen (record, mask, item, "sectionContourPen", &API_ObjectType::sectContPen); error.HasValue ())
		return error;

	ObjectLampApplyFlag (record, mask, item, "useObjectPens", &API_ObjectType::useObjPens);
	ObjectLampApplyFlag (record, mask, item, "useObjectLineTypes", &API_ObjectType::useObjLtypes);
	ObjectLampApplyFlag (record, mask, item, "useObjectMaterials", &API_ObjectType::useObjMaterials);
	ObjectLampApplyFlag (record, mask, item, "useObjectSectionAttributes", &API_ObjectType::useObjSectAttrs);
	ObjectLampApplyFlag (record, mask, item, "reflected", &API_ObjectType::reflected);
	// Comes after the dimensions, which is why ObjectLampApplyDimensions looks up "useFixSize" in
	// the item itself.
	ObjectLampApplyFlag (record, mask, item, "useFixSize", &API_ObjectType::useXYFixSize);

	// Contains separates an omitted field, which changes nothing, from one that cannot be read as
	// a short, which is an error.
	if (item.Contains ("fixPoint")) {
		short fixPoint = 0;
		if (!item.Get ("fixPoint", fixPoint))
			return CreateOutOfRangeError ("fixPoint");
		record.fixPoint = fixPoint;
		OBJECT_LAMP_MARK (mask, fixPoint);
	}
	if (const GS::ObjectState* offset = item.GetObject ("offset")) {
		record.offset = Get2DCoordinateFromObjectState (*offset);
		OBJECT_LAMP_MARK (mask, offset);
	}
	// Read into a bool and converted to 1 or 0, because the record's field is not a bool and
	// ObjectLampApplyFlag takes only pointers to bool members.
	bool fixedAngle = false;
	if (item.Get ("useFixedAngle", fixedAngle)) {
		record.fixedAngle = fixedAngle ? 1 : 0;
		OBJECT_LAMP_MARK (mask, fixedAngle);
	}
	ObjectLampApplyFlag (record, mask, item, "isAutoOnStoryVisibility", &API_ObjectType::isAutoOnStoryVisibility);

	// Offered by the schema only when withLampFields is set, as is "lightIsOn"; the code here does
	// not ask for the element's type.
	if (const GS::ObjectState* color = item.GetObject ("lightColor")) {
		record.lightColor = GetColorFromObjectState (*color);
		OBJECT_LAMP_MARK (mask, lightColor);
	}
	ObjectLampApplyFlag (record, mask, item, "lightIsOn", &API_ObjectType::lightIsOn);

	if (const GS::ObjectState* visibility = item.GetObject ("visibility"))
		if (auto error = ObjectLampApplyVisibility (record, mask, *visibility); error.HasValue ())
			return error;
	if (const GS::ObjectState* link = item.GetObject ("linkToSettings"))
		if (auto error = ObjectLampApplyLink (record, mask, *link); error.HasValue ())
			return error;
	return {};
}

namespace {

// Modifies one item: load, check the type, read the parameters, apply the fields, send the change.
// Every failure becomes this item's result, and nothing is sent to Archicad before the last step.
GS::ObjectState ObjectLampModifyItem (const GS::ObjectState& item, API_ElemTypeID type)
{
	API_Element element {};
	if (GS::Optional<GS::ObjectState> failed = LoadElementOfItem (item, element); failed.HasValue ())
		return *failed;
	// Objects and lamps share this code, so a command for one must refuse the other: the id of a
	// lamp given to the object command ends here.
	if (element.header.type.typeID != type)
		return CreateFailedExecutionResult (APIERR_BADID, "Element is not of the expected type.");

	// Cleared first, so that only the fields marked while the item is applied take part in the
	// change; the rest of the element stays as it is.
	API_Element mask {};
	ACAPI_ELEMENT_MASK_CLEAR (mask);
	API_ElementMemo       memo {};
	const ElementMemoGuard release (memo);
	// Handing Archicad a list that was never read would wipe the element's GDL parameters.
	if (const GSErrCode err = ACAPI_Element_GetMemo (element.header.guid, &memo, APIMemoMask_AddPars); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to read the element's GDL parameters.");
	const StoryMap stories = GetStories ();

	// The guard is already in place, so returning here also releases the parameter list that was
	// read.
	if (GS::Optional<GS::ObjectState> error = ApplyObjectLampDetails (element, memo, &mask, stories, item); error.HasValue ())
		return CreateFailedExecutionResult (*error);
	// The parameter list is passed even when the item gives no dimensions; it then holds the
	// values just read from the element.
	if (const GSErrCode err = ACAPI_Element_Change (&element, &mask, &memo, APIMemoMask_AddPars, true); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to modify element.");
	return CreateSuccessfulExecutionResult ();
}


}

#undef OBJECT_LAMP_MARK

// Lamps are kept in the object record, under their own member of the element.
API_ObjectType& ObjectLampRecord (API_Element& element)
{
	// Any type other than a lamp selects the object member, so header.type must be set before this
	// is called.
	return element.header.type.typeID == API_LampID ? element.lamp : element.object;
}

GS::ObjectState ExecuteModifyObjectOrLamp (const GS::ObjectState& parameters, const char* arrayField, API_ElemTypeID type, const GS::UniString& undoTitle)
{
	ObjectItems items;
	GetObjectItems (parameters, arrayField, items);
	// All items run inside one undoable step under the given title, each through
	// ObjectLampModifyItem. The type is captured by value, so the lambda does not depend on this
	// function's parameter.
	return RunItemsInUndoableStep (undoTitle, items, [type] (const GS::ObjectState& item) { return ObjectLampModifyItem (item, type); });
}
