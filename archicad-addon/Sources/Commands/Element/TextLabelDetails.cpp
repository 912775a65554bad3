// Texts and labels in JSON, read side: style, content with its runs, leader line, symbol style.
#include "Commands/Element/TextLabelDetails.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "Converters/AttributeConverters.hpp"
#include "Converters/EnumerationNames.hpp"
#include "Converters/MemoHandles.hpp"
#include "Converters/PolygonConverters.hpp"
#include "Framework/CommandBase.hpp"

#include <algorithm>
#include <vector>

namespace {

// Runs are offsets into the text, so the text and its paragraphs are requested in one read.
constexpr UInt64 TextContentMemoMask = APIMemoMask_TextContent | APIMemoMask_Paragraph;

constexpr UInt16 TextFaceBold = 0x01;
constexpr UInt16 TextFaceItalic = 0x02;
constexpr UInt16 TextFaceUnderline = 0x04;

constexpr UInt32 TextEffectStrikeout = 0x20;
constexpr UInt32 TextEffectSuperscript = 0x40;
constexpr UInt32 TextEffectSubscript = 0x80;
constexpr UInt32 TextEffectProtected = 0x200;

// Names by id; an id outside a table reads as its last entry.
constexpr const char16_t* TextAnchorNames[] = {
	u"LeftTop", u"MiddleTop", u"RightTop", u"LeftMiddle", u"MiddleMiddle", u"RightMiddle",
	u"LeftBottom", u"MiddleBottom", u"RightBottom"
};
// The position in a table is the id, so id 2 reads as RoundedRectangle here. Moving or inserting a
// name would change what existing ids read as.
constexpr const char16_t* TextFrameShapeNames[] = { u"Rectangle", u"Circle", u"RoundedRectangle", u"Pill" };
constexpr const char16_t* LabelAnchorPointNames[] = { u"Middle", u"Top", u"Bottom", u"Underlined" };
constexpr const char16_t* LabelLeaderShapeNames[] = { u"Segmented", u"Splinear", u"SquareRoot" };
constexpr const char16_t* LabelTextWayNames[] = { u"Parallel", u"Horizontal", u"Vertical", u"General" };

// Ids run from 0 to 30: 4 reads as OpenArrow15 and 30 as SlashLine75. From 31 on the caller's
// fallback is used.
constexpr const char16_t* kArrowTypeNames[] = {
	u"EmptyCircle", u"CrossCircle", u"FullCircle",
	u"SlashLine15", u"OpenArrow15", u"ClosedArrow15", u"FullArrow15",
	u"SlashLine30", u"OpenArrow30", u"ClosedArrow30", u"FullArrow30",
	u"SlashLine45", u"OpenArrow45", u"ClosedArrow45", u"FullArrow45",
	u"SlashLine60", u"OpenArrow60", u"ClosedArrow60", u"FullArrow60",
	u"SlashLine90", u"PepitaCircle", u"BandArrow",
	u"HalfArrowCcw15", u"HalfArrowCw15", u"HalfArrowCcw30", u"HalfArrowCw30",
	u"HalfArrowCcw45", u"HalfArrowCw45", u"HalfArrowCcw60", u"HalfArrowCw60",
	u"SlashLine75"
};

// The table's entry for id, or fallback for an id outside it (negative ones included).
template <size_t N>
GS::UniString TextLabelNameOf (const char16_t* const (&names)[N], Int32 id, const char16_t* fallback)
{
	// N comes from the table itself, so adding a name at the end needs no change here. Id 4 in a
	// table of four names gives the fallback.
	return id >= 0 && static_cast<size_t> (id) < N ? names[id] : fallback;
}

void AddTextFaces (GS::ObjectState& details, UInt16 faceBits)
{
	// Every face is written, also when it is off. Bits 0x05 give bold and underline true and
	// italic false.
	details.Add ("bold", (faceBits & TextFaceBold) != 0);
	details.Add ("italic", (faceBits & TextFaceItalic) != 0);
	details.Add ("underline", (faceBits & TextFaceUnderline) != 0);
}

void AddTextEffects (GS::ObjectState& details, UInt32 effectBits)
{
	// Effects combine freely in one value: 0xA0 is 0x20 plus 0x80, so strikeout and subscript are
	// both true.
	details.Add ("effectStrikeout", (effectBits & TextEffectStrikeout) != 0);
	details.Add ("effectSuperscript", (effectBits & TextEffectSuperscript) != 0);
	details.Add ("effectSubscript", (effectBits & TextEffectSubscript) != 0);
	details.Add ("effectProtected", (effectBits & TextEffectProtected) != 0);
}

// A style run as the content lists it: where it starts in the whole content.
struct RunSpan {
	UInt32             start;
	// Points into the memo's paragraph data, so a span is usable only while that memo is alive.
	const API_RunType* run;
};

// Paragraph and run lists are read as far as their allocations go, whatever a record claims.
std::vector<RunSpan> CollectRunSpans (API_ParagraphType** paragraphs)
{
	std::vector<RunSpan> spans;
	for (USize p = 0, pn = MemoHandleCount (paragraphs); p < pn; ++p) {
		const API_ParagraphType& paragraph = (*paragraphs)[p];
		for (USize r = 0, rn = MemoPtrCount (paragraph.run); r < rn; ++r) {
			const API_RunType& run = paragraph.run[r];
			// A run's start counts from its paragraph, and the paragraph's from the content. A run
			// at 5 in a paragraph starting at 20 begins at 25.
			spans.push_back ({ static_cast<UInt32> (paragraph.from) + static_cast<UInt32> (run.from), &run });
		}
	}
	return spans;
}

GS::ObjectState CreateTextRunObjectState (const GS::UniString& text, const API_RunType& run)
{
	GS::ObjectState state;
	state.Add ("text", text);
	state.Add ("penIndex", static_cast<Int32> (run.pen));
	state.Add ("fontIndex", static_cast<Int32> (run.font));
	TextLabelDetails::AddFontName (state, run.font);
	AddTextFaces (state, run.faceBits);
	state.Add ("heightOverride", run.size);
	AddTextEffects (state, run.effectBits);
	return state;
}

// Cuts the content at the run starts: each run reaches to the start of the next one and the last
// to the end. With 12 characters and starts 0 and 5, the pieces are 0 to 5 and 5 to 12, so no
// character is lost between them.
void AddTextRuns (GS::ObjectState& details, const GS::UniString& content, const std::vector<RunSpan>& spans)
{
	const UInt32 length = content.GetLength ();
	const auto runs = details.AddList<GS::ObjectState> ("runs");
	for (size_t i = 0; i < spans.size (); ++i) {
		// The first run begins at 0 whatever its own start says, and later starts are held within
		// the content's length.
		const UInt32 from = i == 0 ? 0 : std::min (length, spans[i].start);
		const UInt32 to = i + 1 < spans.size () ? std::min (length, spans[i + 1].start) : length;
		// Two equal or reversed starts give an empty text, but the run is still listed with its
		// style. The comparison also keeps the unsigned difference from wrapping.
		const GS::UniString text = to > from ? content.GetSubstring (from, to - from) : GS::UniString ();
		runs (CreateTextRunObjectState (text, *spans[i].run));
	}
}

// Switches Archicad's autotext flag off for as long as it lives, when it was on, and back on when
// it goes, on every path. IsReady tells whether the flag could be read and switched.
class AutoTextsHiddenScope {
public:
	AutoTextsHiddenScope ()
	{
		bool flag = false;
		// Leaving early keeps ready false, and then the caller must not treat what it reads as raw
		// text.
		if (ACAPI_AutoText_GetAutoTextFlag (&flag) != NoError)
			return;
		if (flag) {
			bool off = false;
			if (ACAPI_AutoText_ChangeAutoTextFlag (&off) != NoError)
				return;
			// Set only after the switch has succeeded, so the destructor does not turn on a flag
			// that was already off or could not be changed.
			switchedOff = true;
		}
		ready = true;
	}

	~AutoTextsHiddenScope ()
	{
		if (switchedOff) {
			bool on = true;
			ACAPI_AutoText_ChangeAutoTextFlag (&on);
		}
	}

	// A copy would switch the flag back on while the other scope still needs it off.
	AutoTextsHiddenScope (const AutoTextsHiddenScope&) = delete;
	AutoTextsHiddenScope& operator= (const AutoTextsHiddenScope&) = delete;

	bool IsReady () const { return ready; }

private:
	bool ready = false;
	bool switchedOff = false;
};

GS::UniString ContentOf (const API_ElementMemo& memo)
{
	// An element without text content reads as an empty string, so callers need no null check.
	return memo.textContent != nullptr ? *memo.textContent : GS::UniString ();
}

}

namespace TextLabelDetails {

void AddFontName (GS::ObjectState& details, short fontIndex)
{
	const GS::Optional<GS::UniString> name = GetFontNameFromIndex (fontIndex);
	if (name.HasValue ())
		details.Add ("fontName", name.Get ());
}

void AddTextStyleDetails (GS::ObjectState& style, const API_TextType& text, bool withBox)
{
	style.Add ("penIndex", static_cast<Int32> (text.pen));
	style.Add ("fontIndex", static_cast<Int32> (text.font));
	AddFontName (style, text.font);
	AddTextFaces (style, text.faceBits);
	style.Add ("justification", JustificationToString (text.just));
	style.Add ("height", text.size);
	style.Add ("spacing", text.spacing);
	style.Add ("angle", text.angle);
	AddTextEffects (style, text.effectBits);
	style.Add ("widthFactor", text.widthFactor);
	style.Add ("charSpaceFactor", text.charSpaceFactor);
	style.Add ("fixedSize", text.fixedSize);
	style.Add ("usedContour", text.usedContour);
	style.Add ("usedFill", text.usedFill);
	style.Add ("contourPenIndex", static_cast<Int32> (text.contourPen));
	style.Add ("fillPenIndex", static_cast<Int32> (text.fillPen));
	style.Add ("anchor", TextLabelNameOf (TextAnchorNames, text.anchor, u"LeftTop"));
	style.Add ("fixedAngle", text.fixedAngle);
	style.Add ("contourOffset", text.contourOffset);
	style.Add ("flipEnabled", text.flipEnabled);
	style.Add ("textFrameShape", TextLabelNameOf (TextFrameShapeNames, text.textFrameShape, u"Rectangle"));
	style.Add ("textFrameSizeFixed", text.textFrameSizeFixed);
	style.Add ("textFrameFixedWidth", text.textFrameFixedWidth);
	style.Add ("textFrameFixedHeight", text.textFrameFixedHeight);
	// The line count and box size are written only for callers that ask for them; the fields above
	// are the same for all.
	if (withBox) {
		style.Add ("lineCount", text.nLine);
		style.Add ("boxWidth", text.width);
		style.Add ("boxHeight", text.height);
	}
}

GSErrCode AddTextContent (GS::ObjectState& details, const API_Guid& element)
{
	// This read takes the autotext flag as it stands. It comes before anything is written, so an
	// error leaves details as it was.
	const FetchedElementMemo memo (element, TextContentMemoMask);
	if (!memo.IsRead ())
		return memo.GetError ();
	const GS::UniString content = ContentOf (memo.Get ());
	details.Add ("text", content);
	// Needs a second read of the element, made with autotexts off. If that fails only rawText is
	// missing, and the function still answers NoError.
	const GS::Optional<GS::UniString> raw = GetRawTextContent (element);
	if (raw.HasValue ())
		details.Add ("rawText", raw.Get ());
	details.Add ("paragraphCount", static_cast<Int32> (MemoHandleCount (memo.Get ().paragraphs)));
	// The run offsets belong to the content of this same memo and not to the raw text, whose
	// length may differ where autotexts occur. The memo stays alive until the spans have been
	// used.
	const std::vector<RunSpan> spans = CollectRunSpans (memo.Get ().paragraphs);
	// Without any run the key runs is left out altogether, not written as an empty list.
	if (!spans.empty ())
		AddTextRuns (details, content, spans);
	return NoError;
}

GS::Optional<GS::UniString> GetRawTextContent (const API_Guid& element)
{
	// Declared before the memo, so the read happens with the flag off and the flag is restored on
	// every return, after the memo is gone.
	const AutoTextsHiddenScope hidden;
	if (!hidden.IsReady ())
		return {};
	const FetchedElementMemo memo (element, TextContentMemoMask);
	if (!memo.IsRead ())
		return {};
	return ContentOf (memo.Get ());
}

void AddLabelLeaderLineDetails (GS::ObjectState& leader, const API_LabelType& label)
{
	leader.Add ("penIndex", static_cast<Int32> (label.pen));
	leader.Add ("lineTypeId", CreateGuidObjectState (GetAttributeGuidFromIndex (API_LinetypeID, label.ltypeInd)));
	leader.Add ("contourOffset", label.contourOffset);
	leader.Add ("framed", label.framed);
	leader.Add ("hasLeaderLine", label.hasLeaderLine);
	leader.Add ("anchorPoint", TextLabelNameOf (LabelAnchorPointNames, label.anchorPoint, u"Middle"));
	leader.Add ("leaderShape", TextLabelNameOf (LabelLeaderShapeNames, label.leaderShape, u"Segmented"));
	leader.Add ("squareRootAngle", label.squareRootAngle);
	// The arrow fields are written even when arrowVisible or hasLeaderLine is false, so a reader
	// has to look at those flags.
	leader.Add ("arrowType", TextLabelNameOf (kArrowTypeNames, label.arrowData.arrowType, u"EmptyCircle"));
	leader.Add ("arrowVisible", label.arrowData.arrowVisible);
	leader.Add ("arrowPenIndex", static_cast<Int32> (label.arrowData.arrowPen));
	leader.Add ("arrowSize", label.arrowData.arrowSize);
	leader.Add ("hideWithBaseElem", label.hideWithBaseElem);
	leader.Add ("begCoordinate", Create2DCoordinateObjectState (label.begC));
	leader.Add ("midCoordinate", Create2DCoordinateObjectState (label.midC));
	leader.Add ("endCoordinate", Create2DCoordinateObjectState (label.endC));
}

// Takes font, faces and effects from the label record itself, whereas AddTextStyleDetails takes
// them from an API_TextType. Both go through the same helpers, so the key names match.
void AddLabelSymbolStyleDetails (GS::ObjectState& style, const API_LabelType& label)
{
	style.Add ("textWay", TextLabelNameOf (LabelTextWayNames, label.textWay, u"Parallel"));
	style.Add ("fontIndex", static_cast<Int32> (label.font));
	AddFontName (style, label.font);
	AddTextFaces (style, label.faceBits);
	style.Add ("flipEnabled", label.flipEnabled);
	style.Add ("nonBreaking", label.nonBreaking);
	style.Add ("textSize", label.textSize);
	style.Add ("useBackgroundFill", label.useBgFill);
	style.Add ("backgroundFillPenIndex", static_cast<Int32> (label.fillBgPen));
	AddTextEffects (style, label.effectsBits);
}

}
