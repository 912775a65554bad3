// GetDrawingPrimitivesOfElements and GetStoryControlPrimitives: Archicad's 2D primitives as JSON.
#include "Commands/Element/Drawing/DrawingPrimitiveCommands.hpp"

#include "Commands/Element/Drawing/DrawingCommands.hpp"
#include "Converters/AttributeConverters.hpp"
#include "Converters/ElementIdItems.hpp"
#include "Converters/EnumerationNames.hpp"
#include "Framework/Databases.hpp"

#include <algorithm>
#include <cstring>
#include <string>

// Collects the 2D primitives Archicad draws for an element or for a database's story levels and
// returns them as JSON objects. Archicad hands each primitive to CollectDrawingPrimitives, whose
// signature has no place for caller data, so the current context is reached through this pointer.
// DrawingPrimitiveRunScope sets it for one Archicad call and clears it afterwards. The context
// gathers the finished objects and caches attribute guids, and CreatePrimitivesObject moves the
// objects into the answer. The schemas admit no unlisted fields, so the writers and
// DrawingPrimitiveSchema must change together.
DrawingPrimitiveCollectorContext* tl_drawingPrimitiveCtx = nullptr;

namespace {

// ---- the drawing primitive object -----------------------------------------------------------

constexpr const char* PrimitiveKindNames[] = {
	"Point", "Line", "Arc", "Text", "PLine", "Tri", "Poly", "Pict",
	"Ctrl_Beg", "Ctrl_HatchBorderBeg", "Ctrl_HatchBorderEnd", "Ctrl_HatchLinesBeg", "Ctrl_HatchLinesEnd",
	"Ctrl_HoledimLinesBeg", "Ctrl_HoledimLinesEnd", "Ctrl_ArrowBeg", "Ctrl_ArrowEnd", "Ctrl_ElementRef",
	"Ctrl_End", "Ctrl_PlacedBorderBeg", "Ctrl_PlacedBorderEnd", "Ctrl_TextBeg", "Ctrl_TextEnd",
	"Ctrl_CWallPanelBeg", "Ctrl_CWallPanelEnd", "Ctrl_BackgroundFillBeg", "Ctrl_BackgroundFillEnd",
	"Ctrl_FrameBeg", "Ctrl_FrameEnd"
};

// If the last id of the enumeration moves, the build stops here until the table has as many names.
// The check covers the count alone, so the order of the names has to be kept in line with the ids
// by hand.
static_assert (std::size (PrimitiveKindNames) == API_PrimCtrl_FrameEndID);

const char* PrimitiveKindName (API_PrimTypeID type)
{
	// The ids start at 1 and the table at 0, hence the shift: id 2 reads entry 1, "Line". An id
	// outside the table gives "Unknown", which the schema's enum also lists.
	const Int32 id = static_cast<Int32> (type);
	return id >= 1 && id <= API_PrimCtrl_FrameEndID ? PrimitiveKindNames[id - 1] : "Unknown";
}

const char* RenovationStatusName (API_RenovationStatusType status)
{
	switch (status) {
		case API_ExistingStatus:	return "Existing";
		case API_NewStatus:			return "New";
		case API_DemolishedStatus:	return "Demolished";
		default:					return "Undefined";
	}
}

// Text content is looked for no further than this, even in a longer buffer.
constexpr UInt32 MaxPrimitiveTextBytes = 65536;

void AddAttributeReference (GS::ObjectState& object, const char* field, const API_Guid& guid)
{
	// A null guid leaves the field out instead of writing a null id. That is why "layer",
	// "lineType" and "fill" are not among the required fields of the schema.
	if (guid == APINULLGuid)
		return;
	GS::ObjectState reference;
	reference.Add ("attributeId", CreateGuidObjectState (guid));
	object.Add (field, std::move (reference));
}

void AddPrimitiveCoordinates (GS::ObjectState& object, const char* field, const API_Coord* coordinates, Int32 first, Int32 last)
{
	// Both first and last are included. Triangles pass 0 and 2 for their three corners, while
	// polylines and polygons start at 1 because entry 0 of their arrays is not a vertex.
	AddCoordinatesToList (object.AddList<GS::ObjectState> (field), coordinates, first, last);
}

void WriteLinePrimitive (const API_PrimLine& line, GS::ObjectState& object, DrawingPrimitiveCollectorContext& context)
{
	AddLineTypeToObjectState (object, line.lineType, context);
	object.Add ("determination", line.determination);
	object.Add ("penWeight", line.penWeight);
	object.Add ("c1", Create2DCoordinateObjectState (line.c1));
	object.Add ("c2", Create2DCoordinateObjectState (line.c2));
}

void WriteArcPrimitive (const API_PrimArc& arc, GS::ObjectState& object, DrawingPrimitiveCollectorContext& context)
{
	AddLineTypeToObjectState (object, arc.lineType, context);
	object.Add ("solid", arc.solid);
	object.Add ("whole", arc.whole);
	object.Add ("determination", arc.determination);
	object.Add ("reflected", arc.reflected);
	object.Add ("penWeight", arc.penWeight);
	object.Add ("orig", Create2DCoordinateObjectState (arc.orig));
	object.Add ("r", arc.r);
	object.Add ("begAng", arc.begAng);
	object.Add ("endAng", arc.endAng);
	object.Add ("angle", arc.angle);
	object.Add ("ratio", arc.ratio);
}

// The content is read only within the buffer Archicad passes (contentSize bytes, the zero
// included) and up to its first zero; a cut or invalid UTF-8 sequence becomes U+FFFD.
GS::UniString ReadPrimitiveText (const char* content, UInt32 contentSize)
{
	// The smaller of the two bounds wins, so a contentSize of 100000 is searched for 65536 bytes
	// only. For six bytes holding "abc", a zero and two more bytes, the zero is found at 3 and the
	// length is 3. Without a zero the whole limit is taken.
	const size_t limit = std::min (contentSize, MaxPrimitiveTextBytes);
	const void* zero = std::memchr (content, 0, limit);
	const size_t length = zero != nullptr ? static_cast<size_t> (static_cast<const char*> (zero) - content) : limit;
	// The length is passed explicitly because the bytes may have no terminating zero within the
	// limit.
	return GS::UniString (std::string (content, length));
}

void WriteTextPrimitive (const API_PrimText& text, const void* content, GS::ObjectState& object)
{
	object.Add ("font", text.font);
	object.Add ("faceBits", text.faceBits);
	object.Add ("effectBits", text.effectBits);
	object.Add ("anchor", AnchorIdToString (text.anchor));
	object.Add ("just", JustificationToString (text.just));
	object.Add ("loc", Create2DCoordinateObjectState (text.loc));
	object.Add ("heightMM", text.heightMM);
	object.Add ("widthMM", text.widthMM);
	object.Add ("angle", text.angle);
	object.Add ("widthFactor", text.widthFactor);
	object.Add ("charSpaceFactor", text.charSpaceFactor);
	// Without content the "text" field is missing, which differs from an empty text, where the
	// field is present and empty.
	if (content != nullptr)
		object.Add ("text", ReadPrimitiveText (static_cast<const char*> (content), text.contentSize));
}

void WritePLinePrimitive (const API_PrimPLine& pline, const void* coordinates, GS::ObjectState& object, DrawingPrimitiveCollectorContext& context)
{
	AddLineTypeToObjectState (object, pline.lineType, context);
	object.Add ("determination", pline.determination);
	object.Add ("drawSegmentMode", pline.drawSegmentMode);
	object.Add ("nCoords", pline.nCoords);
	// Only the number of arcs is reported, so a curved segment shows up in "coordinates" as
	// nothing but its end points.
	object.Add ("nArcs", pline.nArcs);
	object.Add ("penWeight", pline.penWeight);
	// The vertices arrive in a separate buffer, not in the record. Without that buffer, or with no
	// vertices, "coordinates" is left out.
	if (coordinates != nullptr && pline.nCoords > 0)
		AddPrimitiveCoordinates (object, "coordinates", static_cast<const API_Coord*> (coordinates), 1, pline.nCoords);
}

void WriteTriPrimitive (const API_PrimTri& tri, GS::ObjectState& object, DrawingPrimitiveCollectorContext& context)
{
	AddLineTypeToObjectState (object, tri.lineType, context);
	object.Add ("solid", tri.solid);
	object.Add ("determination", tri.determination);
	object.Add ("penWeight", tri.penWeight);
	// The three corners are part of the record itself, so no buffer has to be tested.
	AddPrimitiveCoordinates (object, "coordinates", tri.c, 0, 2);
}

// Contour j runs from the vertex after contour j-1 to contour end j, both arrays indexed from 1
// and read only within nCoords and nSubPolys. A contour end that does not advance gives an empty
// contour and never moves the reading back.
void AddPolyContours (const API_PrimPoly& poly, const API_Coord* coordinates, const Int32* contourEnds, GS::ObjectState& object)
{
	const auto polygons = object.AddList<GS::ObjectState> ("polygons");
	// Without an end list the vertices are taken as one contour that runs to nCoords.
	const Int32 contourCount = contourEnds != nullptr ? poly.nSubPolys : 1;
	Int32 first = 1;
	for (Int32 contour = 1; contour <= contourCount && first <= poly.nCoords; ++contour) {
		// With ten vertices and contour ends 5 and 10 (entries 1 and 2), the first pass writes
		// vertices 1 to 5 and the second 6 to 10. If the second end were 3, that pass would cover
		// 6 to 3 and hold no vertex.
		const Int32 last = contourEnds != nullptr ? std::min (contourEnds[contour], poly.nCoords) : poly.nCoords;
		GS::ObjectState item;
		AddPrimitiveCoordinates (item, "coordinates", coordinates, first, last);
		polygons (std::move (item));
		// After an end of 3 with first at 6, this keeps 6 instead of going back to 4, so no vertex
		// is written twice. Once first passes nCoords the loop ends, even if contours are left.
		first = std::max (first, last + 1);
	}
}

void WritePolyPrimitive (const API_PrimPoly& poly, const void* coordinates, const void* contourEnds, GS::ObjectState& object,
						 DrawingPrimitiveCollectorContext& context)
{
	AddLineTypeToObjectState (object, poly.lineType, context);
	object.Add ("solid", poly.solid);
	object.Add ("useRgb", poly.useRgb);
	object.Add ("determination", poly.determination);
	object.Add ("penWeight", poly.penWeight);
	// These counts come straight from the record. "polygons" may hold fewer items than nSubPolys,
	// because contours that start past the last vertex are not written.
	object.Add ("nCoords", poly.nCoords);
	object.Add ("nSubPolys", poly.nSubPolys);
	object.Add ("nArcs", poly.nArcs);
	object.Add ("fillPen", poly.fillPen);
	GS::ObjectState color;
	color.Add ("red", poly.rgbColor.f_red);
	color.Add ("green", poly.rgbColor.f_green);
	color.Add ("blue", poly.rgbColor.f_blue);
	object.Add ("rgbColor", std::move (color));
	if (coordinates != nullptr && poly.nCoords > 0)
		AddPolyContours (poly, static_cast<const API_Coord*> (coordinates), static_cast<const Int32*> (contourEnds), object);
}

void WritePictPrimitive (const API_PrimPict& pict, GS::ObjectState& object)
{
	// Only the rotation and the box are written; the picture's own data is not part of the answer.
	object.Add ("rotAngle", pict.rotAngle);
	GS::ObjectState box;
	box.Add ("xMin", pict.destBox.xMin);
	box.Add ("yMin", pict.destBox.yMin);
	box.Add ("xMax", pict.destBox.xMax);
	box.Add ("yMax", pict.destBox.yMax);
	object.Add ("destBox", std::move (box));
}

void WriteHatchBorder (const API_PrimHatchBorder& hatch, GS::ObjectState& object, DrawingPrimitiveCollectorContext& context)
{
	GS::ObjectState border;
	border.Add ("doFrame", hatch.doFrame);
	// The fill goes through the same guid cache as layers and line types, and is left out when its
	// guid is null.
	AddAttributeReference (border, "fill", context.GetAttributeGuid (API_FilltypeID, hatch.fillInd));
	border.Add ("fillPen", hatch.fillPen);
	border.Add ("fillbkgPen", hatch.fillbkgPen);
	border.Add ("determination", hatch.determination);
	object.Add ("hatchBorder", std::move (border));
}

// Builds one object in two steps: first the header fields that primitives of any kind have, then
// those of the kind named by typeID. What par1 points to depends on that kind: text content,
// polyline or polygon vertices, or a hatch border record. par2 is used for polygons alone, as
// their contour ends. A cast that does not match the typeID would read the buffer as the wrong
// type.
GS::ObjectState CreateDrawingPrimitiveObject (const API_PrimElement& primitive, const void* par1, const void* par2,
											  DrawingPrimitiveCollectorContext& context)
{
	GS::ObjectState object;
	const API_Prim_Head& head = primitive.header;
	object.Add ("type", PrimitiveKindName (head.typeID));
	AddAttributeReference (object, "layer", context.GetAttributeGuid (API_LayerID, head.layer));
	object.Add ("pen", head.pen);
	object.Add ("drwIndex", head.drwIndex);
	object.Add ("renovationStatus", RenovationStatusName (head.renovationStatus));
	switch (head.typeID) {
		case API_PrimPointID:	object.Add ("loc", Create2DCoordinateObjectState (primitive.point.loc)); break;
		case API_PrimLineID:	WriteLinePrimitive (primitive.line, object, context); break;
		case API_PrimArcID:		WriteArcPrimitive (primitive.arc, object, context); break;
		case API_PrimTextID:	WriteTextPrimitive (primitive.text, par1, object); break;
		case API_PrimPLineID:	WritePLinePrimitive (primitive.pline, par1, object, context); break;
		case API_PrimTriID:		WriteTriPrimitive (primitive.tri, object, context); break;
		case API_PrimPolyID:	WritePolyPrimitive (primitive.poly, par1, par2, object, context); break;
		case API_PrimPictID:	WritePictPrimitive (primitive.pict, object); break;
		case API_PrimCtrl_HatchBorderBegID:
		case API_PrimCtrl_HatchLinesBegID:
			// The two kinds of hatch marker share one record and one field name. Without the
			// record the marker still goes out with its header fields.
			if (par1 != nullptr)
				WriteHatchBorder (*static_cast<const API_PrimHatchBorder*> (par1), object, context);
			break;
		// The other control markers and unknown kinds carry only the header fields, which keeps
		// their place in the drawing order visible.
		default:
			break;
	}
	return object;
}

// ---- one collection run -----------------------------------------------------------------------

// Points the collector at a run for the duration of one Archicad call, also when it throws.
class DrawingPrimitiveRunScope {
public:
	// The pointer is set without keeping its former value, and the destructor clears it. Scopes
	// must therefore not be nested: the end of an inner one would leave the outer run without a
	// collector.
	explicit DrawingPrimitiveRunScope (DrawingPrimitiveCollectorContext& context) { tl_drawingPrimitiveCtx = &context; }
	~DrawingPrimitiveRunScope () { tl_drawingPrimitiveCtx = nullptr; }
	// A copy would clear the pointer when destroyed, while the original run might still be
	// collecting.
	DrawingPrimitiveRunScope (const DrawingPrimitiveRunScope&) = delete;
	DrawingPrimitiveRunScope& operator= (const DrawingPrimitiveRunScope&) = delete;
};

GS::ObjectState CreatePrimitivesObject (DrawingPrimitiveCollectorContext& context)
{
	GS::ObjectState result;
	// The list is moved, not copied, so the context must not be used for collecting after this.
	result.Add ("primitives", std::move (context.collectedPrimitives));
	return result;
}

GS::ObjectState CollectElementPrimitives (const API_Guid& elementGuid)
{
	// Reading the header first separates an element that cannot be found from one whose primitives
	// cannot be drawn; the two get different error messages. The filled header is then what the
	// drawing call takes.
	API_Elem_Head header {};
	header.guid = elementGuid;
	if (const GSErrCode err = ACAPI_Element_GetHeader (&header, 0); err != NoError)
		return CreateErrorResponse (err, "Failed to find element in Archicad");

	// A new context for each element keeps primitives and a failed attribute read from leaking
	// into the next element's answer. The price is that the guid cache starts empty each time.
	DrawingPrimitiveCollectorContext context;
	API_ShapePrimsParams params {};
	// Asks for the element on all its stories and without clipping, so the result does not depend
	// on the story or the part of the plan being shown.
	params.allStories = true;
	params.dontClip = true;
	GSErrCode err = NoError;
	{
		// The scope closes before the error is looked at, so the collector has let go of the
		// context by the time the primitives are moved out of it.
		const DrawingPrimitiveRunScope scope (context);
		err = context.RunResult (ACAPI_DrawingPrimitive_ShapePrimsExt (header, CollectDrawingPrimitives, &params));
	}
	if (err != NoError)
		return CreateErrorResponse (err, "Failed to get the drawing primitives of the element");
	return CreatePrimitivesObject (context);
}

bool IsStoryControlDatabase (API_WindowTypeID type)
{
	return type == APIWind_SectionID || type == APIWind_ElevationID || type == APIWind_InteriorElevationID;
}

}

// ---- the collector ----------------------------------------------------------------------------

API_Guid DrawingPrimitiveCollectorContext::GetAttributeGuid (API_AttrTypeID type, const API_AttributeIndex& index)
{
	// A plain search over the pairs seen in this run. The type is compared as well as the index,
	// since layer 3 and line type 3 are different attributes.
	for (const CachedAttributeGuid& cached : attributeGuidCache)
		if (cached.type == type && cached.index == index)
			return cached.guid;
	API_Guid guid = APINULLGuid;
	// A failed read does not stop the drawing: the field is left out through the null guid, and
	// the first error is kept in failedAttributeRead. Later errors do not replace it.
	if (const GSErrCode err = ReadAttributeGuidFromIndex (type, index, guid); err != NoError) {
		guid = APINULLGuid;
		if (failedAttributeRead == NoError)
			failedAttributeRead = err;
	}
	// Failures are cached too, so an index that cannot be read is tried once per run, not again
	// for each primitive that uses it.
	attributeGuidCache.Push ({ type, index, guid });
	return guid;
}

void AddLineTypeToObjectState (GS::ObjectState& object, const API_AttributeIndex& lineTypeIndex, DrawingPrimitiveCollectorContext& context)
{
	AddAttributeReference (object, "lineType", context.GetAttributeGuid (API_LinetypeID, lineTypeIndex));
}

GSErrCode CollectDrawingPrimitives (const API_PrimElement* primitive, const void* par1, const void* par2, const void* /*par3*/)
{
	DrawingPrimitiveCollectorContext* context = tl_drawingPrimitiveCtx;
	// A call outside a run, or one without a primitive, is ignored and still answers NoError.
	if (context == nullptr || primitive == nullptr)
		return NoError;
	// The JSON object is built during the callback and only that object is kept, so neither the
	// primitive nor its par buffers have to outlive the call.
	context->collectedPrimitives.Push (CreateDrawingPrimitiveObject (*primitive, par1, par2, *context));
	return NoError;
}

// ---- GetDrawingPrimitivesOfElements -----------------------------------------------------------

GS::ObjectState GetDrawingPrimitivesOfElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	API_DatabaseInfo current {};
	if (const GSErrCode err = ACAPI_Database_GetCurrentDatabase (&current); err != NoError)
		return CreateErrorResponse (err, "Failed to get the current database.");
	// Tested before the elements are read, so a wrong database gives one error for the whole
	// command and not one per element.
	if (current.typeID != APIWind_FloorPlanID)
		return CreateErrorResponse (APIERR_BADDATABASE,
									"The floor plan must be the current database. Switch to the floor plan window first, for example with ChangeWindow.");

	GS::ObjectState response;
	const auto items = response.AddList<GS::ObjectState> ("drawingPrimitivesOfElements");
	// Each input item gets exactly one output item, in the same order. A missing id or a failed
	// element puts an error in its own place and the loop goes on, so a caller can match answers
	// to elements by position.
	for (const GS::Optional<API_Guid>& element : ReadElementIdItems (parameters, "elements")) {
		if (!element.HasValue ())
			items (CreateErrorResponse (APIERR_BADPARS, "elementId is missing"));
		else
			items (CollectElementPrimitives (element.Get ()));
	}
	return response;
}

// ---- GetStoryControlPrimitives ----------------------------------------------------------------

GS::ObjectState GetStoryControlPrimitivesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	const GS::ObjectState* databaseId = parameters.GetObject ("databaseId");
	if (databaseId == nullptr)
		return CreateErrorResponse (APIERR_BADPARS, "Missing parameter: databaseId.");

	// The resolver turns the id into a database record, and ACAPI_Window_GetDatabaseInfo then
	// completes it. The type check below has to wait for that call to succeed.
	API_DatabaseInfo database = DatabaseIdResolver::Instance ().GetDatabaseWithId (GetGuidFromObjectState (*databaseId));
	if (const GSErrCode err = ACAPI_Window_GetDatabaseInfo (&database); err != NoError)
		return CreateErrorResponse (err, "Failed to resolve the database.");
	// Sections, elevations and interior elevations pass; any other type, the floor plan included,
	// is refused before drawing starts.
	if (!IsStoryControlDatabase (database.typeID))
		return CreateErrorResponse (APIERR_BADDATABASE, "The database must be a section, elevation or interior elevation.");

	DrawingPrimitiveCollectorContext context;
	GSErrCode err = NoError;
	{
		const DrawingPrimitiveRunScope scope (context);
		// The database is named by its own id here, so this command has no need for it to be the
		// current one, unlike the element command, which checks for the floor plan.
		err = context.RunResult (ACAPI_DrawingPrimitive_DrawStoryControl (&database.databaseUnId, CollectDrawingPrimitives));
	}
	// An error drops whatever was collected up to then: the answer is either the full list or an
	// error, not a part of the list.
	if (err != NoError)
		return CreateErrorResponse (err, "Failed to get the story control primitives of the database.");
	return CreatePrimitivesObject (context);
}

// ---- the response schemas ---------------------------------------------------------------------

namespace {

// The drawing primitive object, embedded at the "items" position of both response schemas.
constexpr const char* DrawingPrimitiveSchema = R"schema({
    "type": "object",
    "properties": {
        "type": {
            "type": "string",
            "description": "The API_PrimTypeID name without its API_Prim prefix and ID suffix.",
            "enum": [
                "Point", "Line", "Arc", "Text", "PLine", "Tri", "Poly", "Pict",
                "Ctrl_Beg", "Ctrl_HatchBorderBeg", "Ctrl_HatchBorderEnd", "Ctrl_HatchLinesBeg", "Ctrl_HatchLinesEnd",
                "Ctrl_HoledimLinesBeg", "Ctrl_HoledimLinesEnd", "Ctrl_ArrowBeg", "Ctrl_ArrowEnd", "Ctrl_ElementRef",
                "Ctrl_End", "Ctrl_PlacedBorderBeg", "Ctrl_PlacedBorderEnd", "Ctrl_TextBeg", "Ctrl_TextEnd",
                "Ctrl_CWallPanelBeg", "Ctrl_CWallPanelEnd", "Ctrl_BackgroundFillBeg", "Ctrl_BackgroundFillEnd",
                "Ctrl_FrameBeg", "Ctrl_FrameEnd", "Unknown"
            ]
        },
        "layer": {
            "$ref": "#/AttributeIdArrayItem",
            "description": "The layer of the element."
        },
        "pen": {
            "type": "integer",
            "description": "The pen index of the primitive."
        },
        "drwIndex": {
            "type": "integer"
        },
        "renovationStatus": {
            "type": "string",
            "enum": [ "Undefined", "Existing", "New", "Demolished" ]
        },
        "loc": {
            "$ref": "#/Coordinate2D",
            "description": "Point: the location. Text: the left baseline position."
        },
        "lineType": {
            "$ref": "#/AttributeIdArrayItem",
            "description": "Line, Arc, PLine, Tri and Poly: the line type."
        },
        "determination": {
            "type": "integer",
            "description": "How the type of the line or fill is determined (origin, inner line, contour line)."
        },
        "penWeight": {
            "type": "number"
        },
        "c1": {
            "$ref": "#/Coordinate2D"
        },
        "c2": {
            "$ref": "#/Coordinate2D"
        },
        "solid": {
            "type": "boolean"
        },
        "whole": {
            "type": "boolean"
        },
        "reflected": {
            "type": "boolean",
            "description": "The arc goes clockwise."
        },
        "orig": {
            "$ref": "#/Coordinate2D"
        },
        "r": {
            "type": "number"
        },
        "begAng": {
            "type": "number"
        },
        "endAng": {
            "type": "number"
        },
        "angle": {
            "type": "number"
        },
        "ratio": {
            "type": "number"
        },
        "font": {
            "type": "integer"
        },
        "faceBits": {
            "type": "integer",
            "minimum": 0,
            "maximum": 65535
        },
        "effectBits": {
            "type": "integer"
        },
        "anchor": {
            "type": "string"
        },
        "just": {
            "type": "string"
        },
        "heightMM": {
            "type": "number"
        },
        "widthMM": {
            "type": "number"
        },
        "widthFactor": {
            "type": "number"
        },
        "charSpaceFactor": {
            "type": "number"
        },
        "text": {
            "type": "string",
            "description": "Text: the content."
        },
        "drawSegmentMode": {
            "type": "integer"
        },
        "nCoords": {
            "type": "integer"
        },
        "nSubPolys": {
            "type": "integer"
        },
        "nArcs": {
            "type": "integer",
            "description": "The number of curved segments. Their geometry is not returned."
        },
        "coordinates": {
            "type": "array",
            "description": "PLine: the vertices. Tri: the three corners.",
            "items": {
                "$ref": "#/Coordinate2D"
            }
        },
        "useRgb": {
            "type": "boolean"
        },
        "fillPen": {
            "type": "integer"
        },
        "rgbColor": {
            "type": "object",
            "properties": {
                "red": {
                    "type": "number"
                },
                "green": {
                    "type": "number"
                },
                "blue": {
                    "type": "number"
                }
            },
            "additionalProperties": false,
            "required": [ "red", "green", "blue" ]
        },
        "polygons": {
            "type": "array",
            "description": "Poly: the sub polygons, the first one is the outline, the others are holes.",
            "items": {
                "type": "object",
                "properties": {
                    "coordinates": {
                        "type": "array",
                        "items": {
                            "$ref": "#/Coordinate2D"
                        }
                    }
                },
                "additionalProperties": false,
                "required": [ "coordinates" ]
            }
        },
        "rotAngle": {
            "type": "number"
        },
        "destBox": {
            "type": "object",
            "description": "Pict: the bounding box of the picture.",
            "properties": {
                "xMin": {
                    "type": "number"
                },
                "yMin": {
                    "type": "number"
                },
                "xMax": {
                    "type": "number"
                },
                "yMax": {
                    "type": "number"
                }
            },
            "additionalProperties": false,
            "required": [ "xMin", "yMin", "xMax", "yMax" ]
        },
        "hatchBorder": {
            "type": "object",
            "description": "Ctrl_HatchBorderBeg and Ctrl_HatchLinesBeg: the fill that follows.",
            "properties": {
                "doFrame": {
                    "type": "boolean"
                },
                "fill": {
                    "$ref": "#/AttributeIdArrayItem"
                },
                "fillPen": {
                    "type": "integer"
                },
                "fillbkgPen": {
                    "type": "integer"
                },
                "determination": {
                    "type": "integer"
                }
            },
            "additionalProperties": false,
            "required": [ "doFrame", "fillPen", "fillbkgPen", "determination" ]
        }
    },
    "additionalProperties": false,
    "required": [ "type", "pen", "drwIndex", "renovationStatus" ]
})schema";

}

GS::Optional<GS::UniString> GetDrawingPrimitivesOfElementsCommand::GetRawResponseSchema () const
{
	// Put together once, on the first call, and reused. The shared primitive schema is spliced in
	// right after "items":, so the text before and after it must still close into valid JSON.
	// ErrorItem appears twice: inside the list for a single element that failed, and at the top
	// for a command that failed as a whole.
	static const GS::UniString schema = GS::UniString (R"schema({
  "oneOf": [
   {
    "type": "object",
    "properties": {
        "drawingPrimitivesOfElements": {
            "type": "array",
            "description": "The drawing primitives of each element, in the order of the input elements.",
            "items": {
                "oneOf": [
                    {
                        "type": "object",
                        "properties": {
                            "primitives": {
                                "type": "array",
                                "description": "The primitives in the order Archicad draws them. The Ctrl_* items mark the beginning and the end of sub-parts (hatch borders, hatch lines, texts, curtain wall panels, ...).",
                                "items": )schema") + GS::UniString (DrawingPrimitiveSchema) + GS::UniString (R"schema(
                            }
                        },
                        "additionalProperties": false,
                        "required": [ "primitives" ]
                    },
                    {
                        "$ref": "#/ErrorItem"
                    }
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [ "drawingPrimitivesOfElements" ]
   },
   {
    "$ref": "#/ErrorItem"
   }
  ]
})schema");
	return schema;
}

GS::Optional<GS::UniString> GetStoryControlPrimitivesCommand::GetRawResponseSchema () const
{
	// Built in the same way around the shared primitive schema. With one database per call there
	// is no list of results, so ErrorItem stands only at the top level as the alternative to
	// "primitives".
	static const GS::UniString schema = GS::UniString (R"schema({
  "oneOf": [
   {
    "type": "object",
    "properties": {
        "primitives": {
            "type": "array",
            "description": "The primitives of the story levels drawn in the database, in the order Archicad draws them. The Ctrl_* items mark the beginning and the end of sub-parts (texts, ...).",
            "items": )schema") + GS::UniString (DrawingPrimitiveSchema) + GS::UniString (R"schema(
        }
    },
    "additionalProperties": false,
    "required": [ "primitives" ]
   },
   {
    "$ref": "#/ErrorItem"
   }
  ]
})schema");
	return schema;
}
