// SetDetailsOfElements' fields of texts, labels and drawings.
#include "Commands/Element/DetailWriting/TypeSpecificDetails.hpp"

#include "Commands/Element/Common/TextLabelDetails.hpp"
#include "Converters/ElementHelpers.hpp"
#include "Converters/EnumerationNames.hpp"
#include "Converters/MemoHandles.hpp"
#include "Converters/PolygonConverters.hpp"
#include "Framework/CommandBase.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "Framework/ObjectItems.hpp"

#include <cmath>
#include <limits>

namespace {

// Turns the JSON fields given for a text, label or drawing into a prepared element change. A
// writer copies a given value into the element record and marks the same field in the mask, so
// that fields left out of the JSON stay out of the change. Content and clip polygons do not fit in
// the record: they are built in the memo of the shared TypeSpecificChange, and their bits are
// added to its memoMask. The helpers do the reading, marking and memo building, and the three
// writers at the end choose the order in which these run.
constexpr UInt64 TextDrawingContentMemoParts = APIMemoMask_TextContent | APIMemoMask_Paragraph;

// Archicad's mask convention: the first byte of the field set to 0xFF.
template <typename Field>
void MarkTextDrawingField (Field& maskField)
{
	// One byte is written whatever the size of the field, so the same helper serves a flag, a
	// coordinate or a whole struct such as the drawing's poly.
	reinterpret_cast<char*> (&maskField)[0] = static_cast<char> (0xFF);
}

// Both ways of building content end here, after the memo is ready. The layout fields marked here
// belong to the rebuilt content and have to go out together with it.
void MarkTextContentFields (API_TextType& textMask)
{
	MarkTextDrawingField (textMask.nLine);
	MarkTextDrawingField (textMask.width);
	MarkTextDrawingField (textMask.height);
	MarkTextDrawingField (textMask.nonBreaking);
	MarkTextDrawingField (textMask.useEolPos);
}

// The answer tells the caller whether to mark the field. When the object is absent, coord keeps
// the value it had in the record.
bool ReadTextDrawingCoordinate (const GS::ObjectState& details, const char* name, API_Coord& coord)
{
	const GS::ObjectState* object = details.GetObject (name);
	if (object == nullptr)
		return false;
	coord = Get2DCoordinateFromObjectState (*object);
	return true;
}

// The field and its mask counterpart share the type T, so passing the mask of a field of another
// type does not compile. The result also tells callers whether the value was given, which they use
// for follow-up work on height and scale.
template <typename T>
bool ReadMarkedTextDrawingField (const GS::ObjectState& details, const char* name, T& field, T& maskField)
{
	if (!details.Get (name, field))
		return false;
	MarkTextDrawingField (maskField);
	return true;
}

GS::ObjectState TextDrawingContentMemoryError ()
{
	return CreateErrorResponse (APIERR_MEMFULL, "Not enough memory to build the content of the text.");
}

// "text" of a Text or a text label: plain content with its paragraph, and what follows from it.
GS::Optional<GS::ObjectState> SetPlainContent (const GS::UniString& content, API_TextType& text, API_TextType& textMask,
											   TypeSpecificChange& change)
{
	// The content is built before the mask and memoMask are touched, so running out of memory
	// leaves both unmarked.
	if (SetTextContentAndParagraphs (change.memo, text, content) != NoError)
		return TextDrawingContentMemoryError ();
	MarkTextContentFields (textMask);
	// The bits are added with OR, which keeps memo parts that were requested earlier in the same
	// change.
	change.memoMask |= TextDrawingContentMemoParts;
	return GS::NoValue;
}

// A new height alone: the present content is rebuilt so that every run takes it.
GS::Optional<GS::ObjectState> RebuildContentForHeight (const API_Guid& guid, double height, API_TextType& text, API_TextType& textMask,
													   TypeSpecificChange& change)
{
	// The style object carries the height and nothing else, so the read below is asked to override
	// just that property of the existing content.
	GS::ObjectState style;
	style.Add ("height", height);
	GS::ObjectState content;
	// The present content is read by the element's guid, then applied to the memo in a second
	// step. An error from either step is handed back before the mask or memoMask is changed.
	if (GS::Optional<GS::ObjectState> error = TextLabelDetails::ReadContentForStyleOnlyModify (guid, style, content); error.HasValue ())
		return error;
	if (GS::Optional<GS::ObjectState> error = TextLabelDetails::ApplyTextContent (change.memo, text, content); error.HasValue ())
		return error;
	MarkTextContentFields (textMask);
	change.memoMask |= TextDrawingContentMemoParts;
	return GS::NoValue;
}

// A 32-bit integer field: absent or of another JSON type counts as not given; a number outside
// the type, or not finite, is refused rather than wrapped.
enum class DrawingInt32Field { Absent, Read, Invalid };

// Reads the number as a double first, so that an oversized value can be seen before the cast. For
// example, 3.7 reads as 3, -2.9 as -2, and 2147483648 is Invalid. The value parameter is written
// only when the answer is Read.
DrawingInt32Field ReadDrawingInt32Field (const GS::ObjectState& details, const char* name, Int32& value)
{
	double number = 0.0;
	if (!details.Get (name, number))
		return DrawingInt32Field::Absent;
	if (!std::isfinite (number))
		return DrawingInt32Field::Invalid;
	// Truncating before the range check lets 2147483647.5 through as 2147483647, since its whole
	// part still fits.
	const double whole = std::trunc (number);
	// Both Int32 limits are exact as doubles, so the comparison has no rounding at the edges.
	// Casting a double outside this range would be undefined behaviour.
	if (whole < static_cast<double> (std::numeric_limits<Int32>::min ()) || whole > static_cast<double> (std::numeric_limits<Int32>::max ()))
		return DrawingInt32Field::Invalid;
	value = static_cast<Int32> (whole);
	return DrawingInt32Field::Read;
}

GS::ObjectState InvalidDrawingInt32FieldError (const char* name)
{
	return CreateErrorResponse (APIERR_BADPARS, GS::UniString::Printf ("Invalid value in '%s': it takes a 32-bit integer.", name));
}

// A name other than these two answers 0, with no error for an unknown one.
Int32 DrawingNumberingTypeFromString (const GS::UniString& name)
{
	if (name == "ByViewId")
		return 1;
	if (name == "CustomNumber")
		return 2;
	return 0;
}

// The clip polygon's corners, without a closing repeat of the first; empty when "clipPolygon"
// is not a list of at least 3 coordinates.
GS::Array<API_Coord> ReadClipPolygonCorners (const GS::ObjectState& details)
{
	ObjectItems items;
	// A missing or too short list gives the same empty answer, which the drawing writer treats as
	// no clip polygon given.
	if (!GetObjectItems (details, "clipPolygon", items) || items.GetSize () < 3)
		return {};
	GS::Array<API_Coord> corners;
	for (const GS::ObjectState& item : items)
		corners.Push (Get2DCoordinateFromObjectState (item));
	const API_Coord& first = corners[0];
	const API_Coord& last = corners[corners.GetSize () - 1];
	// The comparison is exact, so a last corner that differs slightly from the first is kept as a
	// corner of its own. A list A, B, C, A becomes A, B, C; SetClipPolygon adds the closing point
	// itself.
	if (first.x == last.x && first.y == last.y)
		corners.Pop ();
	return corners;
}

// The memo polygon of one closed contour from slot 1; the polygon header is set only once both
// lists exist.
GS::Optional<GS::ObjectState> SetClipPolygon (const GS::Array<API_Coord>& corners, API_DrawingType& drawing, API_DrawingType& drawingMask,
											  TypeSpecificChange& change)
{
	const Int32 n = static_cast<Int32> (corners.GetSize ());
	// Slot 0 stays unused and the closing point takes one more, hence n + 2. A triangle needs 5
	// slots: the unused one, three corners and the repeat of the first.
	API_Coord** coords = AllocateMemoArray<API_Coord> (Int64 (n) + 2);
	Int32** ends = AllocateMemoArray<Int32> (2);
	// Either allocation can fail alone, so both handles are released here. The memo has not been
	// given them yet, and the caller's disposal would not reach them.
	if (coords == nullptr || ends == nullptr) {
		KillMemoArray (coords);
		KillMemoArray (ends);
		return CreateErrorResponse (APIERR_MEMFULL, "Not enough memory to build the clip polygon of the drawing.");
	}
	API_Coord* coordList = *coords;
	for (Int32 i = 0; i < n; ++i)
		coordList[i + 1] = corners[static_cast<UIndex> (i)];
	// The contour is closed by repeating the corner in slot 1, not the unused slot 0.
	coordList[n + 1] = coordList[1];
	Int32* endList = *ends;
	endList[0] = 0;
	// The second entry is the index of the closing point: 4 for a triangle, whose contour runs
	// through slots 1 to 4.
	endList[1] = n + 1;
	// From here the memo owns both handles, and they are released when the caller disposes it.
	change.memo.coords = coords;
	change.memo.pends = ends;
	change.memoMask |= APIMemoMask_Polygon;

	// The count includes the closing point but not slot 0, so a triangle gives 4, the same number
	// as the contour end above.
	drawing.poly.nCoords = n + 1;
	drawing.poly.nSubPolys = 1;
	drawing.poly.nArcs = 0;
	// A clip polygon switches the frame cut on. A given "isCutWithFrame" is therefore read only
	// when there is no clip polygon.
	drawing.isCutWithFrame = true;
	MarkTextDrawingField (drawingMask.poly);
	MarkTextDrawingField (drawingMask.isCutWithFrame);
	return GS::NoValue;
}

}

// Simple fields come first and content last. The new size and justification are thus already in
// the record when the content is built from it, and both content paths can return directly.
GS::Optional<GS::ObjectState> SetTextTypeSpecificDetails (const GS::ObjectState& details, API_Element& element, API_Element& mask,
														  TypeSpecificChange& change)
{
	API_TextType& text = element.text;
	API_TextType& textMask = mask.text;
	if (ReadTextDrawingCoordinate (details, "position", text.loc))
		MarkTextDrawingField (textMask.loc);
	ReadMarkedTextDrawingField (details, "angle", text.angle, textMask.angle);
	const bool heightGiven = ReadMarkedTextDrawingField (details, "height", text.size, textMask.size);
	GS::UniString justification;
	if (details.Get ("justification", justification)) {
		text.just = ParseJustificationString (justification);
		MarkTextDrawingField (textMask.just);
	}
	GS::UniString content;
	// New text takes precedence over the rebuild for height: the old content is about to be
	// replaced, so there is no point in reading it back.
	if (details.Get ("text", content))
		return SetPlainContent (content, text, textMask, change);
	if (heightGiven)
		return RebuildContentForHeight (element.header.guid, text.size, text, textMask, change);
	return GS::NoValue;
}

GS::Optional<GS::ObjectState> SetLabelTypeSpecificDetails (const GS::ObjectState& details, API_Element& element, API_Element& mask,
														   TypeSpecificChange& change)
{
	// A label of another class has no text content to replace, so its "text" is ignored without an
	// error.
	if (element.label.labelClass != APILblClass_Text)
		return GS::NoValue;
	GS::UniString content;
	if (!details.Get ("text", content))
		return GS::NoValue;
	// The text settings of a label sit in its member u, which has the same type as a text
	// element's record. The content helper works on it unchanged.
	return SetPlainContent (content, element.label.u, mask.label.u, change);
}

GS::Optional<GS::ObjectState> SetDrawingTypeSpecificDetails (const GS::ObjectState& details, API_Element& element, API_Element& mask,
															 TypeSpecificChange& change)
{
	API_DrawingType& drawing = element.drawing;
	API_DrawingType& drawingMask = mask.drawing;

	// The integer fields are checked first, so that a refused one leaves the item as it was.
	Int32 borderLineType = 0;
	const DrawingInt32Field borderLineTypeField = ReadDrawingInt32Field (details, "borderLineTypeIndex", borderLineType);
	if (borderLineTypeField == DrawingInt32Field::Invalid)
		return InvalidDrawingInt32FieldError ("borderLineTypeIndex");
	Int32 titleLibInd = 0;
	const DrawingInt32Field titleLibIndField = ReadDrawingInt32Field (details, "titleLibraryPartIndex", titleLibInd);
	if (titleLibIndField == DrawingInt32Field::Invalid)
		return InvalidDrawingInt32FieldError ("titleLibraryPartIndex");

	// Apart from the integer checks, building the polygon is the one step here that can end in an
	// error. Doing it before the other fields means a memory failure leaves the record and mask
	// untouched.
	const GS::Array<API_Coord> corners = ReadClipPolygonCorners (details);
	if (!corners.IsEmpty ()) {
		if (GS::Optional<GS::ObjectState> error = SetClipPolygon (corners, drawing, drawingMask, change); error.HasValue ())
			return error;
	} else {
		ReadMarkedTextDrawingField (details, "isCutWithFrame", drawing.isCutWithFrame, drawingMask.isCutWithFrame);
	}
	// The scale is also noted outside the record, so that the value asked for can still be
	// compared once the change has been made.
	if (ReadMarkedTextDrawingField (details, "drawingScale", drawing.drawingScale, drawingMask.drawingScale))
		change.requestedDrawingScale = drawing.drawingScale;
	ReadMarkedTextDrawingField (details, "ratio", drawing.ratio, drawingMask.ratio);
	ReadMarkedTextDrawingField (details, "angle", drawing.angle, drawingMask.angle);
	if (ReadTextDrawingCoordinate (details, "pos", drawing.pos))
		MarkTextDrawingField (drawingMask.pos);
	if (ReadTextDrawingCoordinate (details, "modelOffset", drawing.modelOffset))
		MarkTextDrawingField (drawingMask.modelOffset);
	GS::UniString name;
	if (details.Get ("nameType", name)) {
		drawing.nameType = DrawingNameTypeFromString (name, API_ViewOrSourceFileName);
		MarkTextDrawingField (drawingMask.nameType);
	}
	if (SetCharProperty (details, "customName", drawing.name))
		MarkTextDrawingField (drawingMask.name);
	if (details.Get ("numberingType", name)) {
		drawing.numberingType = DrawingNumberingTypeFromString (name);
		MarkTextDrawingField (drawingMask.numberingType);
	}
	if (SetCharProperty (details, "customNumber", drawing.customNumber))
		MarkTextDrawingField (drawingMask.customNumber);
	ReadMarkedTextDrawingField (details, "isInNumbering", drawing.isInNumbering, drawingMask.isInNumbering);
	ReadMarkedTextDrawingField (details, "isScaleIncludedInAutotextAndIndex", drawing.isScaleIncludedInAutotextAndIndex,
					drawingMask.isScaleIncludedInAutotextAndIndex);
	ReadMarkedTextDrawingField (details, "hasBorderLine", drawing.hasBorderLine, drawingMask.hasBorderLine);
	// Zero and negative line type indices are skipped without an error, and the border keeps its
	// line type. The title index below has no such limit: whatever 32-bit number was read is
	// applied.
	if (borderLineTypeField == DrawingInt32Field::Read && borderLineType > 0) {
		drawing.borderLineType = borderLineType;
		MarkTextDrawingField (drawingMask.borderLineType);
	}
	ReadMarkedTextDrawingField (details, "borderPenIndex", drawing.borderPen, drawingMask.borderPen);
	ReadMarkedTextDrawingField (details, "borderSize", drawing.borderSize, drawingMask.borderSize);
	if (titleLibIndField == DrawingInt32Field::Read) {
		drawing.titleLibInd = titleLibInd;
		MarkTextDrawingField (drawingMask.titleLibInd);
	}
	return GS::NoValue;
}
