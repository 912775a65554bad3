// ChangeTextContent and MeasureTexts: replacing a range of a text's content in place, and
// measuring lines of text as Archicad lays them out before they are placed.
#include "Commands/Element/Modification/ModificationCommands.hpp"
#include "Commands/Element/Common/ElementCreationHelpers.hpp"

#include "Commands/Element/Common/TextLabelDetails.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APITextEditing.hpp"
#include "Framework/ObjectItems.hpp"

#include <cmath>
#include <string>

namespace {

// Serves two commands that take a list of items and answer item by item. The content change loads
// a text or text label, checks the position and the new content and replaces the range within one
// undoable step. Measuring touches no element: it resolves the font, splits the text into lines,
// asks Archicad for the length of each and reports the longest. These bits are combined into the
// face of a line to be measured.
constexpr UInt16 TextContentBold = 0x01;
constexpr UInt16 TextContentItalic = 0x02;
constexpr UInt16 TextContentUnderline = 0x04;
// Slant is an angle in radians, and a right angle means upright letters. It is used when the item
// gives no "slant".
constexpr double TextContentUprightSlant = 1.5707963267948966;	// pi / 2

// A label counts when its class is Text. The type is tested before labelClass is read, since the
// label member has meaning for a label element alone.
bool TextContentIsEditable (const API_Element& element)
{
	const API_ElemTypeID type = element.header.type.typeID;
	return type == API_TextID || (type == API_LabelID && element.label.labelClass == APILblClass_Text);
}

// A missing position reads 0; one that is there but no 32-bit integer is refused, never wrapped
// or taken as 0.
bool ReadTextContentPosition (const GS::ObjectState& item, const char* name, Int32& value)
{
	value = 0;
	return !item.Contains (name) || item.Get (name, value);
}

GS::ObjectState ChangeOneTextContent (const GS::ObjectState& item)
{
	API_Element element {};
	if (GS::Optional<GS::ObjectState> failed = LoadElementOfItem (item, element); failed.HasValue ())
		return *failed;
	if (!TextContentIsEditable (element))
		return CreateFailedExecutionResult (APIERR_BADID, "Element is not a Text or a Label of the Text class.");
	Int32 from = 0;
	Int32 range = 0;
	if (!ReadTextContentPosition (item, "from", from) || !ReadTextContentPosition (item, "range", range))
		return CreateFailedExecutionResult (APIERR_BADPARS, "from and range must be whole numbers within the signed 32-bit range.");
	GS::UniString content;
	// A missing "content" leaves the string empty, so the range is replaced with nothing.
	item.Get ("content", content);
	if (from < 0 || range < 0)
		return CreateFailedExecutionResult (APIERR_BADPARS, "from and range must not be negative.");
	if (content.Contains ("\n") || content.Contains ("\r"))
		return CreateFailedExecutionResult (APIERR_BADPARS, "The content must not contain line ends.");

	// The parameter block holds bare pointers to this string and to from and range, so all three
	// must stay alive until the call below returns. The conversion therefore gets a named
	// variable, not a temporary.
	const std::string utf8 = content.ToUTF8 ();
	API_ContentPars pars {};
	pars.head = element.header;
	pars.from = &from;
	pars.range = &range;
	pars.content = utf8.c_str ();
	if (const GSErrCode err = ACAPI_Element_ChangeContent (&pars); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to change the content (a range over more than one paragraph or a from past "
												 "the end of the content is refused).");
	return CreateSuccessfulExecutionResult ();
}

// The text's lines after its breaks are made LF: k breaks give k + 1 lines, empty ones included.
GS::Array<GS::UniString> SplitMeasuredLines (const GS::UniString& text)
{
	GS::Array<GS::UniString> lines;
	const USize length = text.GetLength ();
	UIndex start = 0;
	for (UIndex i = 0; i < length; ++i) {
		if (text[i] == u'\n') {
			// A line runs from start up to the break, which is left out. For "a", two breaks and
			// "b", i = 1 gives "a", i = 2 gives an empty line, and the rest after the loop gives
			// "b".
			lines.Push (text.GetSubstring (start, i - start));
			start = i + 1;
		}
	}
	// Pushed without a condition, so the result has at least one line: an empty text gives one
	// empty line, and a break at the end gives an empty last line.
	lines.Push (text.GetSubstring (start, length - start));
	return lines;
}

// The font of a text to measure, or the item's error.
GS::Optional<GS::ObjectState> ResolveMeasuredFont (const GS::ObjectState& item, short& fontIndex)
{
	GS::Optional<short> font;
	if (GS::Optional<GS::ObjectState> error = TextLabelDetails::GetFontIndexFromDetails (item, font); error.HasValue ())
		return error;
	if (!font.HasValue ())
		return CreateErrorResponse (APIERR_BADPARS, "Each text requires 'fontName' or 'fontIndex'.");
	fontIndex = *font;
	return GS::NoValue;
}

GS::ObjectState MeasureOneText (const GS::ObjectState& item)
{
	GS::UniString text;
	double height = 0.0;
	if (!item.Get ("text", text) || !item.Get ("height", height))
		return CreateErrorResponse (APIERR_BADPARS, "Each text requires 'text' and 'height'.");
	// Written as a negated comparison so that a height that is not a number is refused as well.
	if (!(height > 0.0))
		return CreateErrorResponse (APIERR_BADPARS, "'height' must be greater than zero.");
	short fontIndex = 0;
	if (GS::Optional<GS::ObjectState> error = ResolveMeasuredFont (item, fontIndex); error.HasValue ())
		return *error;
	bool bold = false;
	bool italic = false;
	bool underline = false;
	double slant = TextContentUprightSlant;
	bool inModelUnits = false;
	item.Get ("bold", bold);
	item.Get ("italic", italic);
	item.Get ("underline", underline);
	item.Get ("slant", slant);
	item.Get ("inModelUnits", inModelUnits);

	const GS::Array<GS::UniString> lines = SplitMeasuredLines (NormalizeLineBreaks (text));
	GS::Array<double> lengths;
	for (const GS::UniString& line : lines) {
		double length = 0.0;
		// An empty line keeps length 0 without asking Archicad, yet still gets its entry, so
		// lineLengths matches the lines by index.
		if (!line.IsEmpty ()) {
			API_TextLinePars pars {};
			pars.index = -1;
			pars.drvScaleCorr = inModelUnits;
			pars.font = fontIndex;
			pars.faceBits = static_cast<UInt16> ((bold ? TextContentBold : 0) | (italic ? TextContentItalic : 0) |
												 (underline ? TextContentUnderline : 0));
			pars.slant = slant;
			pars.size = height;
			pars.lineUniStr = &line;
			if (const GSErrCode err = ACAPI_Element_GetTextLineLength (&pars, &length); err != NoError)
				return CreateErrorResponse (err, "Failed to measure the text.");
		}
		lengths.Push (length);
	}
	// Only a strictly longer line takes over, so a tie keeps the first.
	double longest = 0.0;
	// Lengths of 2, 5 and 5 give index 1. If no line has a length above zero, the index stays 0
	// and the length 0.
	Int32 longestIndex = 0;
	for (UIndex i = 0; i < lengths.GetSize (); ++i) {
		if (lengths[i] > longest) {
			longest = lengths[i];
			longestIndex = static_cast<Int32> (i);
		}
	}
	GS::ObjectState measurement;
	measurement.Add ("length", longest);
	measurement.Add ("longestLineIndex", longestIndex);
	measurement.Add ("lineLengths", lengths);
	double capitalFactor = 0.0;
	// The factor is an extra: when it cannot be had the member is left out and the measurement
	// still stands.
	if (ACAPI_Element_GetTextSizeFactor (fontIndex, &capitalFactor) == NoError)
		measurement.Add ("capitalSizeFactor", capitalFactor);
	return measurement;
}

}

GS::ObjectState ChangeTextContentCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems items;
	GetObjectItems (parameters, "contentChanges", items);
	// The shared runner opens the undoable step and calls ChangeOneTextContent per item, which
	// returns its failure as a result instead of ending the batch.
	return RunItemsInUndoableStep ("ChangeTextContent", items, ChangeOneTextContent);
}

GS::ObjectState MeasureTextsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems items;
	GetObjectItems (parameters, "texts", items);
	GS::ObjectState answer;
	const auto measurements = answer.AddList<GS::ObjectState> ("measurements");
	// An item that fails puts its error response in its own place in the list, so answers line up
	// with the input. No undoable step is needed because nothing is changed.
	for (const GS::ObjectState& item : items)
		measurements (MeasureOneText (item));
	return answer;
}
