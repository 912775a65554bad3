// Texts and labels in JSON: style, content with its runs, leader line, symbol style, and the
// content builders of the commands that write texts.
#include "Commands/Element/Common/TextLabelDetails.hpp"

#include "Commands/Element/Common/ElementCreationHelpers.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "Converters/AttributeConverters.hpp"
#include "Converters/EnumerationNames.hpp"
#include "Converters/MemoHandles.hpp"
#include "Converters/PolygonConverters.hpp"
#include "Framework/CommandBase.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "Framework/ObjectItems.hpp"

#include <algorithm>
#include <vector>

namespace {

// Both parts are needed by the readers here: the characters come from the content string, the
// style runs from the paragraphs.
constexpr UInt64 TextContentMemoMask = APIMemoMask_TextContent | APIMemoMask_Paragraph;

// Bits of a face word, combined with OR: bold and underline together are 0x05.
constexpr UInt16 TextFaceBold = 0x01;
constexpr UInt16 TextFaceItalic = 0x02;
constexpr UInt16 TextFaceUnderline = 0x04;

// Bits of an effect word: strikeout with superscript is 0x60. The highest one, 0x200, still fits
// the 16-bit word that EffectWordOf returns.
constexpr UInt32 TextEffectStrikeout = 0x20;
constexpr UInt32 TextEffectSuperscript = 0x40;
constexpr UInt32 TextEffectSubscript = 0x80;
constexpr UInt32 TextEffectProtected = 0x200;

// Names by id; an id outside a table reads as its last entry.
constexpr const char16_t* TextAnchorNames[] = {
	u"LeftTop", u"MiddleTop", u"RightTop", u"LeftMiddle", u"MiddleMiddle", u"RightMiddle",
	u"LeftBottom", u"MiddleBottom", u"RightBottom"
};
constexpr const char16_t* TextFrameShapeNames[] = { u"Rectangle", u"Circle", u"RoundedRectangle", u"Pill" };
constexpr const char16_t* LabelAnchorPointNames[] = { u"Middle", u"Top", u"Bottom", u"Underlined" };
constexpr const char16_t* LabelLeaderShapeNames[] = { u"Segmented", u"Splinear", u"SquareRoot" };
constexpr const char16_t* LabelTextWayNames[] = { u"Parallel", u"Horizontal", u"Vertical", u"General" };

// The position in the table is the arrow's id, in reading and in writing: "FullArrow15" is 6 and
// "SlashLine75" is 30. Inserting or reordering names would shift the ids of those after them.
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
	// With the four label anchor points, id 3 gives "Underlined", while 4 or -1 gives the fallback
	// passed by the caller. The negative test comes first so that the cast sees only ids that
	// size_t can hold.
	return id >= 0 && static_cast<size_t> (id) < N ? names[id] : fallback;
}

void AddTextFaces (GS::ObjectState& details, UInt16 faceBits)
{
	details.Add ("bold", (faceBits & TextFaceBold) != 0);
	details.Add ("italic", (faceBits & TextFaceItalic) != 0);
	details.Add ("underline", (faceBits & TextFaceUnderline) != 0);
}

void AddTextEffects (GS::ObjectState& details, UInt32 effectBits)
{
	details.Add ("effectStrikeout", (effectBits & TextEffectStrikeout) != 0);
	details.Add ("effectSuperscript", (effectBits & TextEffectSuperscript) != 0);
	details.Add ("effectSubscript", (effectBits & TextEffectSubscript) != 0);
	details.Add ("effectProtected", (effectBits & TextEffectProtected) != 0);
}

// A style run as the content lists it: where it starts in the whole content.
struct RunSpan {
	// Counted from the start of the content, not of the paragraph. The run pointer beside it
	// points into the memo, so a span must not outlive the memo it was collected from.
	UInt32             start;
	const API_RunType* run;
};

// Paragraph and run lists are read as far as their allocations go, whatever a record claims.
std::vector<RunSpan> CollectRunSpans (API_ParagraphType** paragraphs)
{
	// A run's own position counts from its paragraph, so the paragraph's start is added: a run at
	// 3 in a paragraph starting at 10 begins at 13. Spans keep the order of the paragraphs and of
	// the runs within them.
	std::vector<RunSpan> spans;
	for (USize p = 0, pn = MemoHandleCount (paragraphs); p < pn; ++p) {
		const API_ParagraphType& paragraph = (*paragraphs)[p];
		for (USize r = 0, rn = MemoPtrCount (paragraph.run); r < rn; ++r) {
			const API_RunType& run = paragraph.run[r];
			spans.push_back ({ static_cast<UInt32> (paragraph.from) + static_cast<UInt32> (run.from), &run });
		}
	}
	return spans;
}

// The field names match those ApplyTextContent reads from a run, so a run that was read can be
// given back as input. The size goes out as "heightOverride", unlike the element-level "height".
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

// Cuts the content at the run starts and ignores the stored ranges, so the pieces joined together
// give the whole content. With length 11 and starts 0 and 5 the runs are characters 0 to 4 and 5
// to 10. Characters between two runs go to the earlier one.
void AddTextRuns (GS::ObjectState& details, const GS::UniString& content, const std::vector<RunSpan>& spans)
{
	const UInt32 length = content.GetLength ();
	const auto runs = details.AddList<GS::ObjectState> ("runs");
	for (size_t i = 0; i < spans.size (); ++i) {
		// The first run reaches back to 0 whatever its start, so no leading characters are lost.
		// Later starts are capped at the content's length.
		const UInt32 from = i == 0 ? 0 : std::min (length, spans[i].start);
		const UInt32 to = i + 1 < spans.size () ? std::min (length, spans[i + 1].start) : length;
		// Runs that start at the same place, or past the end, get an empty text but stay in the
		// list with their style. The test also keeps the unsigned subtraction from wrapping.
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
		if (ACAPI_AutoText_GetAutoTextFlag (&flag) != NoError)
			return;
		if (flag) {
			bool off = false;
			// Leaving here keeps both members false: the scope is not ready, and the destructor
			// will not switch on a flag that was never switched off.
			if (ACAPI_AutoText_ChangeAutoTextFlag (&off) != NoError)
				return;
			switchedOff = true;
		}
		ready = true;
	}

	~AutoTextsHiddenScope ()
	{
		// Only a flag this object switched off is restored; one that was already off when the
		// scope began stays off.
		if (switchedOff) {
			bool on = true;
			ACAPI_AutoText_ChangeAutoTextFlag (&on);
		}
	}

	// A copy would switch the flag back on a second time, and possibly while the original scope
	// still needs it off.
	AutoTextsHiddenScope (const AutoTextsHiddenScope&) = delete;
	AutoTextsHiddenScope& operator= (const AutoTextsHiddenScope&) = delete;

	bool IsReady () const { return ready; }

private:
	bool ready = false;
	bool switchedOff = false;
};

// A memo without a content string reads as an empty text. The result is a copy, so it stays valid
// after the memo is gone.
GS::UniString ContentOf (const API_ElementMemo& memo)
{
	return memo.textContent != nullptr ? *memo.textContent : GS::UniString ();
}


// One run of a content being built: its characters and its style (from and range set on writing).
struct ContentRunStyle {
	// The texts of all runs, joined in order, must equal the content written with them, since run
	// positions are counted from their lengths.
	GS::UniString text;
	API_RunType   style;
};

UInt16 EffectWordOf (bool strikeout, bool superscript, bool subscript, bool isProtected)
{
	return static_cast<UInt16> ((strikeout ? TextEffectStrikeout : 0) | (superscript ? TextEffectSuperscript : 0) |
								(subscript ? TextEffectSubscript : 0) | (isProtected ? TextEffectProtected : 0));
}

// Relies on the look-up leaving the value alone when the field is missing, so the fallback comes
// back unchanged.
bool TextRunFlagOr (const GS::ObjectState& object, const char* name, bool fallback)
{
	bool value = fallback;
	object.Get (name, value);
	return value;
}

// One entry per line: the offset of each line's last character from the line's start.
std::vector<Int32> TextLineEndsOf (const GS::UniString& content)
{
	const Int32 length = static_cast<Int32> (content.GetLength ());
	std::vector<Int32> breaks;
	for (Int32 i = 0; i < length; ++i) {
		if (content[static_cast<UIndex> (i)] == u'\n')
			breaks.push_back (i);
	}
	// One entry more than there are breaks, so even an empty content has one line, and a trailing
	// break adds an empty last line.
	std::vector<Int32> ends (breaks.size () + 1, 0);
	// The first line counts from the first character, the later ones from the break before them:
	// "ab\ncde" has its break at 2 and length 6, which gives 1 and 3. An empty content or an empty
	// first line would give -1 and keeps the 0 it was filled with.
	const Int32 first = (breaks.empty () ? length : breaks.front ()) - 1;
	if (first >= 0)
		ends[0] = first;
	for (size_t i = 0; i < breaks.size (); ++i) {
		const Int32 next = i + 1 < breaks.size () ? breaks[i + 1] : length;
		ends[i + 1] = next - breaks[i] - 1;
	}
	return ends;
}

// The cleared block is owned by the caller until it is handed to a paragraph. Clearing matters
// because the members not set later, such as those of the tab, keep their zeros.
template <typename T>
T* AllocateClearedTextEntries (size_t count)
{
	return reinterpret_cast<T*> (BMAllocatePtr (static_cast<GSSize> (count * sizeof (T)), ALLOCATE_CLEAR, 0));
}

// Writes the content and its single paragraph into the memo, and the settings that follow into
// text. Everything is allocated before anything is replaced, so a failure changes nothing.
GSErrCode WriteTextContentToMemo (API_ElementMemo& memo, API_TextType& text, const GS::UniString& content,
							const std::vector<ContentRunStyle>& runs)
{
	const std::vector<Int32> lineEnds = TextLineEndsOf (content);
	GSHandle paragraphHandle = BMAllocateHandle (static_cast<GSSize> (sizeof (API_ParagraphType)), ALLOCATE_CLEAR, 0);
	API_TabType* tabs = AllocateClearedTextEntries<API_TabType> (1);
	API_RunType* runList = AllocateClearedTextEntries<API_RunType> (runs.size ());
	Int32* eolList = AllocateClearedTextEntries<Int32> (lineEnds.size ());
	// The four allocations are tested together, so whichever of them succeeded are released here
	// before the error is returned.
	if (paragraphHandle == nullptr || tabs == nullptr || runList == nullptr || eolList == nullptr) {
		BMKillHandle (&paragraphHandle);
		for (GSPtr ptr : { reinterpret_cast<GSPtr> (tabs), reinterpret_cast<GSPtr> (runList), reinterpret_cast<GSPtr> (eolList) })
			BMKillPtr (&ptr);
		return APIERR_MEMFULL;
	}
	// Positions are rebuilt from the text lengths, whatever the style carried: runs of 5 and 6
	// characters become 0 with 5 and 5 with 6, side by side and without gaps.
	Int32 from = 0;
	for (size_t i = 0; i < runs.size (); ++i) {
		runList[i] = runs[i].style;
		runList[i].from = from;
		runList[i].range = static_cast<Int32> (runs[i].text.GetLength ());
		from += runList[i].range;
	}
	std::copy (lineEnds.begin (), lineEnds.end (), eolList);

	// The content is always one paragraph, however many lines it has; the lines are told apart by
	// the line-end list.
	auto paragraphs = reinterpret_cast<API_ParagraphType**> (paragraphHandle);
	API_ParagraphType& paragraph = (*paragraphs)[0];
	paragraph.from = 0;
	paragraph.range = static_cast<Int32> (content.GetLength ());
	paragraph.just = text.just;
	paragraph.tab = tabs;
	paragraph.run = runList;
	paragraph.eolPos = eolList;

	// From here on nothing returns early. The old string and paragraphs are released before their
	// pointers are replaced, since the memo was their owner.
	delete memo.textContent;
	memo.textContent = new GS::UniString (content);
	ACAPI_DisposeParagraphsHdl (&memo.paragraphs);
	memo.paragraphs = paragraphs;
	// The old line starts describe the replaced content, so they are dropped instead of being
	// carried over to the new one.
	GSHandle lineStarts = reinterpret_cast<GSHandle> (memo.textLineStarts);
	BMKillHandle (&lineStarts);
	memo.textLineStarts = nullptr;

	// The line count must match the length of the line-end list that the paragraph now holds. The
	// old box size is cleared along with it, because it was measured on the previous content.
	text.nLine = static_cast<Int32> (lineEnds.size ());
	text.width = 0.0;
	text.height = 0.0;
	text.nonBreaking = true;
	text.useEolPos = true;
	return NoError;
}

// The one run of a text given without runs: it takes pen, faces, font, effects and size from the
// element-level settings, so those must be applied to the text before its content is built.
ContentRunStyle PlainTextContentRun (const GS::UniString& content, const API_TextType& text)
{
	return { content, { 0, 0, text.pen, text.faceBits, text.font, text.effectBits, text.size } };
}

GS::ObjectState TextContentAllocationError ()
{
	return CreateErrorResponse (APIERR_MEMFULL, "Not enough memory to build the content of the text.");
}

// Marks a changed member by Archicad's convention: its first byte set to 0xFF.
template <typename Record, typename Member>
void TextLabelMark (Record* mask, Member Record::*member)
{
	if (mask != nullptr)
		reinterpret_cast<char*> (&(mask->*member))[0] = static_cast<char> (0xFF);
}

// Sets target from the field when it holds a value of the member's JSON type, and marks it.
template <typename Record, typename Member>
bool TextLabelTake (const GS::ObjectState& object, const char* name, Record& record, Record* mask, Member Record::*member)
{
	// Read into a separate value first, so the record and the mask change only once the field is
	// known to be usable.
	Member value {};
	if (!object.Get (name, value))
		return false;
	record.*member = value;
	TextLabelMark (mask, member);
	return true;
}

// A 16-bit field: one out of range is refused rather than taken as absent or wrapped.
template <typename Record>
GS::Optional<GS::ObjectState> TextLabelTakeShort (const GS::ObjectState& object, const char* name, Record& record, Record* mask, short Record::*member)
{
	// The range check has to come first: the plain read after it reports an oversized number the
	// same way as a missing field, and the value would be dropped without a word.
	if (GS::Optional<GS::ObjectState> error = TextLabelDetails::CheckShortField (object, name); error.HasValue ())
		return error;
	TextLabelTake (object, name, record, mask, member);
	return GS::NoValue;
}

// The id of a name of the table (compared exactly); 0 for any other name.
template <size_t N>
Int32 TextLabelIdOf (const char16_t* const (&names)[N], const GS::UniString& name)
{
	for (size_t i = 0; i < N; ++i) {
		if (name == GS::UniString (names[i]))
			return static_cast<Int32> (i);
	}
	return 0;
}

template <size_t N, typename Record, typename Member>
void TextLabelTakeName (const GS::ObjectState& object, const char* name, const char16_t* const (&names)[N], Record& record, Record* mask,
						Member Record::*member)
{
	GS::UniString text;
	if (!object.Get (name, text))
		return;
	// A name outside the table is stored as id 0, the first entry, and is marked like a known one;
	// "RightTop" among the text anchors gives 2. Only a missing field leaves the member as it is.
	record.*member = static_cast<Member> (TextLabelIdOf (names, text));
	TextLabelMark (mask, member);
}

// Faces from "bold", "italic", "underline": the flags not given keep their bits, other bits clear.
bool TextLabelFacesFrom (const GS::ObjectState& object, UInt16& faceBits)
{
	bool bold = (faceBits & TextFaceBold) != 0;
	bool italic = (faceBits & TextFaceItalic) != 0;
	bool underline = (faceBits & TextFaceUnderline) != 0;
	// The single "|" is deliberate: "||" would stop at the first flag found and leave the others
	// unread. Starting from 0x05 (bold and underline), a given "bold": false yields 0x04.
	const bool given = object.Get ("bold", bold) | object.Get ("italic", italic) | object.Get ("underline", underline);
	if (given)
		faceBits = static_cast<UInt16> ((bold ? TextFaceBold : 0) | (italic ? TextFaceItalic : 0) | (underline ? TextFaceUnderline : 0));
	return given;
}

// The width of the effect word is left to the caller's member, as text and label records are both
// passed in. Flags not given keep their bits, and with none given the word is not touched at all.
template <typename Bits>
bool TextLabelEffectsFrom (const GS::ObjectState& object, Bits& effectBits)
{
	bool strikeout = (effectBits & TextEffectStrikeout) != 0;
	bool superscript = (effectBits & TextEffectSuperscript) != 0;
	bool subscript = (effectBits & TextEffectSubscript) != 0;
	bool isProtected = (effectBits & TextEffectProtected) != 0;
	const bool given = object.Get ("effectStrikeout", strikeout) | object.Get ("effectSuperscript", superscript) |
					   object.Get ("effectSubscript", subscript) | object.Get ("effectProtected", isProtected);
	if (given)
		effectBits = static_cast<Bits> (EffectWordOf (strikeout, superscript, subscript, isProtected));
	return given;
}

template <typename Record>
GS::Optional<GS::ObjectState> TextLabelTakeFont (const GS::ObjectState& object, Record& record, Record* mask, short Record::*member)
{
	// Neither font field given leaves the optional empty, and then neither record nor mask
	// changes.
	GS::Optional<short> font;
	if (GS::Optional<GS::ObjectState> error = TextLabelDetails::GetFontIndexFromDetails (object, font); error.HasValue ())
		return error;
	if (font.HasValue ()) {
		record.*member = font.Get ();
		TextLabelMark (mask, member);
	}
	return GS::NoValue;
}

// The style fields that each run of a content carries as well. A field added to the runs also
// belongs here, or StyleNeedsContentRebuild will miss it.
constexpr const char* TextRunStyleKeys[] = {
	"penIndex", "fontIndex", "fontName", "bold", "italic", "underline", "height",
	"effectStrikeout", "effectSuperscript", "effectSubscript", "effectProtected"
};

}

namespace TextLabelDetails {

// An index with no known font leaves "fontName" out; the callers add "fontIndex" themselves, so
// the font is still identified.
void AddFontName (GS::ObjectState& details, short fontIndex)
{
	const GS::Optional<GS::UniString> name = GetFontNameFromIndex (fontIndex);
	if (name.HasValue ())
		details.Add ("fontName", name.Get ());
}

// The same fields as ApplyTextStyleSettableDetails takes, plus the font's name and, with the box,
// three measured values that the setter does not read: line count, width and height.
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
	if (withBox) {
		style.Add ("lineCount", text.nLine);
		style.Add ("boxWidth", text.width);
		style.Add ("boxHeight", text.height);
	}
}

GSErrCode AddTextContent (GS::ObjectState& details, const API_Guid& element)
{
	// Has to stay alive until the runs are written, because the collected spans point into it.
	const FetchedElementMemo memo (element, TextContentMemoMask);
	if (!memo.IsRead ())
		return memo.GetError ();
	const GS::UniString content = ContentOf (memo.Get ());
	details.Add ("text", content);
	// A second read of the same element with autotexts switched off. Its failure is not an error
	// of the whole call: "rawText" is simply left out.
	const GS::Optional<GS::UniString> raw = GetRawTextContent (element);
	if (raw.HasValue ())
		details.Add ("rawText", raw.Get ());
	details.Add ("paragraphCount", static_cast<Int32> (MemoHandleCount (memo.Get ().paragraphs)));
	const std::vector<RunSpan> spans = CollectRunSpans (memo.Get ().paragraphs);
	// A content without any run gets no "runs" field, rather than an empty list.
	if (!spans.empty ())
		AddTextRuns (details, content, spans);
	return NoError;
}

GS::Optional<GS::UniString> GetRawTextContent (const API_Guid& element)
{
	// Must be declared before the memo is read: the flag has to be off during the read. It goes
	// back on when the function returns, also when the read fails.
	const AutoTextsHiddenScope hidden;
	if (!hidden.IsReady ())
		return {};
	const FetchedElementMemo memo (element, TextContentMemoMask);
	if (!memo.IsRead ())
		return {};
	return ContentOf (memo.Get ());
}

// The three coordinates are read-only in this pair of functions:
// ApplyLabelLeaderLineSettableDetails takes none of them.
void AddLabelLeaderLineDetails (GS::ObjectState& leader, const API_LabelType& label, ReadCheck& reads)
{
	leader.Add ("penIndex", static_cast<Int32> (label.pen));
	leader.Add ("lineTypeId", CreateAttributeIdObjectState (API_LinetypeID, label.ltypeInd, reads));
	leader.Add ("contourOffset", label.contourOffset);
	leader.Add ("framed", label.framed);
	leader.Add ("hasLeaderLine", label.hasLeaderLine);
	leader.Add ("anchorPoint", TextLabelNameOf (LabelAnchorPointNames, label.anchorPoint, u"Middle"));
	leader.Add ("leaderShape", TextLabelNameOf (LabelLeaderShapeNames, label.leaderShape, u"Segmented"));
	leader.Add ("squareRootAngle", label.squareRootAngle);
	leader.Add ("arrowType", TextLabelNameOf (kArrowTypeNames, label.arrowData.arrowType, u"EmptyCircle"));
	leader.Add ("arrowVisible", label.arrowData.arrowVisible);
	leader.Add ("arrowPenIndex", static_cast<Int32> (label.arrowData.arrowPen));
	leader.Add ("arrowSize", label.arrowData.arrowSize);
	leader.Add ("hideWithBaseElem", label.hideWithBaseElem);
	leader.Add ("begCoordinate", Create2DCoordinateObjectState (label.begC));
	leader.Add ("midCoordinate", Create2DCoordinateObjectState (label.midC));
	leader.Add ("endCoordinate", Create2DCoordinateObjectState (label.endC));
}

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

// A font name wins over an index. An unknown name is an error even when a usable "fontIndex"
// stands beside it, so a misspelt name never falls back silently. With neither field the optional
// stays empty and there is no error.
GS::Optional<GS::ObjectState> GetFontIndexFromDetails (const GS::ObjectState& details, GS::Optional<short>& font)
{
	GS::UniString fontName;
	if (details.Get ("fontName", fontName)) {
		font = GetFontIndexFromName (fontName);
		if (font.HasValue ())
			return GS::NoValue;
		return CreateErrorResponse (APIERR_BADNAME,
			GS::UniString::Printf ("No loaded font is named '%T'. fontName takes the name of a Font attribute, as GetDetailsOfElements "
								   "reports it in fontName; use fontIndex to give the font by its index instead.", fontName.ToPrintf ()));
	}
	if (GS::Optional<GS::ObjectState> error = CheckShortField (details, "fontIndex"); error.HasValue ())
		return error;
	short fontIndex = 0;
	if (details.Get ("fontIndex", fontIndex))
		font = fontIndex;
	return GS::NoValue;
}

// Separates "not given" from "given but too large". A missing or non-numeric field passes without
// an error; a number that does not read as a short, such as 40000, is refused with the field's
// name.
GS::Optional<GS::ObjectState> CheckShortField (const GS::ObjectState& object, const char* field)
{
	const GS::ObjectState::Type type = object.GetType (field);
	if (type != GS::ObjectState::Type::Integer && type != GS::ObjectState::Type::Real)
		return GS::NoValue;
	short value = 0;
	if (object.Get (field, value))
		return GS::NoValue;
	return CreateOutOfRangeError (field);
}

GS::Optional<GS::ObjectState> ApplyTextStyleSettableDetails (const GS::ObjectState& style, API_TextType& text, API_TextType* mask, bool)
{
	if (GS::Optional<GS::ObjectState> error = TextLabelTakeShort (style, "penIndex", text, mask, &API_TextType::pen); error.HasValue ())
		return error;
	if (GS::Optional<GS::ObjectState> error = TextLabelTakeFont (style, text, mask, &API_TextType::font); error.HasValue ())
		return error;
	// The two pens after the faces are checked up front, so that a refused pen leaves nothing half-applied.
	for (const char* pen : { "contourPenIndex", "fillPenIndex" })
		if (GS::Optional<GS::ObjectState> error = CheckShortField (style, pen); error.HasValue ())
			return error;
	// Only the mask depends on the result; the face word itself has already been updated in place.
	if (TextLabelFacesFrom (style, text.faceBits))
		TextLabelMark (mask, &API_TextType::faceBits);
	GS::UniString justification;
	if (style.Get ("justification", justification)) {
		text.just = ParseJustificationString (justification);
		TextLabelMark (mask, &API_TextType::just);
	}
	TextLabelTake (style, "height", text, mask, &API_TextType::size);
	TextLabelTake (style, "spacing", text, mask, &API_TextType::spacing);
	TextLabelTake (style, "angle", text, mask, &API_TextType::angle);
	// The effect bits follow the same pattern as the faces: changed in place, marked only when at
	// least one flag was given.
	if (TextLabelEffectsFrom (style, text.effectBits))
		TextLabelMark (mask, &API_TextType::effectBits);
	TextLabelTake (style, "widthFactor", text, mask, &API_TextType::widthFactor);
	TextLabelTake (style, "charSpaceFactor", text, mask, &API_TextType::charSpaceFactor);
	TextLabelTake (style, "fixedSize", text, mask, &API_TextType::fixedSize);
	TextLabelTake (style, "usedContour", text, mask, &API_TextType::usedContour);
	TextLabelTake (style, "usedFill", text, mask, &API_TextType::usedFill);
	TextLabelTake (style, "contourPenIndex", text, mask, &API_TextType::contourPen);
	TextLabelTake (style, "fillPenIndex", text, mask, &API_TextType::fillPen);
	TextLabelTakeName (style, "anchor", TextAnchorNames, text, mask, &API_TextType::anchor);
	TextLabelTake (style, "fixedAngle", text, mask, &API_TextType::fixedAngle);
	TextLabelTake (style, "contourOffset", text, mask, &API_TextType::contourOffset);
	TextLabelTake (style, "flipEnabled", text, mask, &API_TextType::flipEnabled);
	TextLabelTakeName (style, "textFrameShape", TextFrameShapeNames, text, mask, &API_TextType::textFrameShape);
	TextLabelTake (style, "textFrameSizeFixed", text, mask, &API_TextType::textFrameSizeFixed);
	TextLabelTake (style, "textFrameFixedWidth", text, mask, &API_TextType::textFrameFixedWidth);
	TextLabelTake (style, "textFrameFixedHeight", text, mask, &API_TextType::textFrameFixedHeight);
	return GS::NoValue;
}

// Tells a modify command that changing the element-level record is not enough, since the runs hold
// their own copies of these settings. "bold" needs a rebuild, "angle" does not. Presence decides,
// whatever the value.
bool StyleNeedsContentRebuild (const GS::ObjectState& style)
{
	for (const char* key : TextRunStyleKeys) {
		if (style.Contains (key))
			return true;
	}
	return false;
}

// Puts the two factors back on an element already in the database. It reads the element afresh, so
// the comparison is with what Archicad holds now and not with an earlier copy.
GSErrCode KeepTextFactors (const API_Guid& guid, double widthFactor, double charSpaceFactor)
{
	API_Element element {};
	element.header.guid = guid;
	if (const GSErrCode err = ACAPI_Element_Get (&element); err != NoError)
		return err;
	API_Element mask {};
	ACAPI_ELEMENT_MASK_CLEAR (mask);
	API_TextType* text = nullptr;
	API_TextType* textMask = nullptr;
	if (element.header.type.typeID == API_TextID) {
		text = &element.text;
		textMask = &mask.text;
	} else if (element.header.type.typeID == API_LabelID && element.label.labelClass == APILblClass_Text) {
		// A text label keeps its text record inside the label, so the mask must point to the same
		// nested record. Other labels and other element types have no such record and count as
		// success.
		text = &element.label.u;
		textMask = &mask.label.u;
	} else {
		return NoError;
	}
	// Compared exactly, so an element that already has both values is not changed a second time.
	if (text->widthFactor == widthFactor && text->charSpaceFactor == charSpaceFactor)
		return NoError;
	text->widthFactor = widthFactor;
	text->charSpaceFactor = charSpaceFactor;
	TextLabelMark (textMask, &API_TextType::widthFactor);
	TextLabelMark (textMask, &API_TextType::charSpaceFactor);
	// No memo is passed, so only the two marked factors change and the content stays as it is.
	return ACAPI_Element_Change (&element, &mask, nullptr, 0, true);
}

GS::Optional<GS::ObjectState> ApplyLabelLeaderLineSettableDetails (const GS::ObjectState& leader, API_LabelType& label, API_LabelType* mask)
{
	if (GS::Optional<GS::ObjectState> error = TextLabelTakeShort (leader, "penIndex", label, mask, &API_LabelType::pen); error.HasValue ())
		return error;
	if (const GS::ObjectState* lineType = leader.GetObject ("lineTypeId")) {
		// A missing reference, an empty id and an id that matches no line type end differently:
		// the first is skipped, the other two are refused. The null id is caught before the
		// look-up.
		const API_Guid guid = GetGuidFromObjectState (*lineType);
		const GS::Optional<API_AttributeIndex> index = guid == APINULLGuid ? GS::Optional<API_AttributeIndex> () : FindAttributeIndex (API_LinetypeID, guid);
		if (!index.HasValue ())
			return CreateErrorResponse (APIERR_BADPARS, "Invalid 'lineTypeId' line type reference.");
		label.ltypeInd = index.Get ();
		TextLabelMark (mask, &API_LabelType::ltypeInd);
	}
	// The arrow pen is read straight into the record below, where a number out of range would look
	// like a missing field, hence the check here.
	if (GS::Optional<GS::ObjectState> error = CheckShortField (leader, "arrowPenIndex"); error.HasValue ())
		return error;
	TextLabelTake (leader, "contourOffset", label, mask, &API_LabelType::contourOffset);
	TextLabelTake (leader, "framed", label, mask, &API_LabelType::framed);
	TextLabelTake (leader, "hasLeaderLine", label, mask, &API_LabelType::hasLeaderLine);
	TextLabelTakeName (leader, "anchorPoint", LabelAnchorPointNames, label, mask, &API_LabelType::anchorPoint);
	TextLabelTakeName (leader, "leaderShape", LabelLeaderShapeNames, label, mask, &API_LabelType::leaderShape);
	TextLabelTake (leader, "squareRootAngle", label, mask, &API_LabelType::squareRootAngle);
	API_ArrowData& arrow = label.arrowData;
	GS::UniString arrowType;
	bool arrowGiven = false;
	if (leader.Get ("arrowType", arrowType)) {
		arrow.arrowType = TextLabelIdOf (kArrowTypeNames, arrowType);
		arrowGiven = true;
	}
	// "|=" evaluates its right side every time, so each arrow field is read even when an earlier
	// one was already found.
	arrowGiven |= leader.Get ("arrowVisible", arrow.arrowVisible);
	arrowGiven |= leader.Get ("arrowPenIndex", arrow.arrowPen);
	arrowGiven |= leader.Get ("arrowSize", arrow.arrowSize);
	// The arrow is one setting to Archicad: any part of it changes it whole.
	if (arrowGiven)
		TextLabelMark (mask, &API_LabelType::arrowData);
	TextLabelTake (leader, "hideWithBaseElem", label, mask, &API_LabelType::hideWithBaseElem);
	return GS::NoValue;
}

// The counterpart of AddLabelSymbolStyleDetails, working on the label's own font, face and effect
// members and not on the nested text record.
GS::Optional<GS::ObjectState> ApplyLabelSymbolStyleSettableDetails (const GS::ObjectState& style, API_LabelType& label, API_LabelType* mask)
{
	TextLabelTakeName (style, "textWay", LabelTextWayNames, label, mask, &API_LabelType::textWay);
	if (GS::Optional<GS::ObjectState> error = TextLabelTakeFont (style, label, mask, &API_LabelType::font); error.HasValue ())
		return error;
	if (GS::Optional<GS::ObjectState> error = CheckShortField (style, "backgroundFillPenIndex"); error.HasValue ())
		return error;
	if (TextLabelFacesFrom (style, label.faceBits))
		TextLabelMark (mask, &API_LabelType::faceBits);
	TextLabelTake (style, "flipEnabled", label, mask, &API_LabelType::flipEnabled);
	TextLabelTake (style, "nonBreaking", label, mask, &API_LabelType::nonBreaking);
	TextLabelTake (style, "textSize", label, mask, &API_LabelType::textSize);
	TextLabelTake (style, "useBackgroundFill", label, mask, &API_LabelType::useBgFill);
	TextLabelTake (style, "backgroundFillPenIndex", label, mask, &API_LabelType::fillBgPen);
	if (TextLabelEffectsFrom (style, label.effectsBits))
		TextLabelMark (mask, &API_LabelType::effectsBits);
	return GS::NoValue;
}

// Turns a style change without content into a content that ApplyTextContent can build: the current
// text cut into its runs, each with the given style fields laid over its own.
GS::Optional<GS::ObjectState> ReadContentForStyleOnlyModify (const API_Guid& element, const GS::ObjectState& style, GS::ObjectState& content)
{
	GS::ObjectState scratch;
	if (const GSErrCode err = AddTextContent (scratch, element); err != NoError)
		return CreateErrorResponse (err, "Failed to read the content of the element.");
	GS::UniString text;
	scratch.Get ("text", text);
	content.Add ("text", text);
	ObjectItems runs;
	// Without runs the plain text alone is enough; ApplyTextContent then makes one run from the
	// element-level settings.
	if (!GetObjectItems (scratch, "runs", runs) || runs.IsEmpty ())
		return GS::NoValue;
	// All runs are checked before any is written, so a refused content never ends up with a
	// partial run list.
	for (const GS::ObjectState& run : runs) {
		if (TextRunFlagOr (run, "effectProtected", false))
			return CreateErrorResponse (APIERR_REFUSEDCMD,
				"The content has an autotext run; a change of pen, font, faces, height or effects would rebuild it from its read-back. "
				"Give the content explicitly (text or runs), or change only the element-level style fields.");
	}
	// Resolved once for all runs, and written to each as an index only. A copied "fontName" would
	// win over that index when the runs are read back.
	GS::Optional<short> styleFont;
	if (GS::Optional<GS::ObjectState> error = GetFontIndexFromDetails (style, styleFont); error.HasValue ())
		return error;
	const auto restyled = content.AddList<GS::ObjectState> ("runs");
	for (const GS::ObjectState& run : runs) {
		GS::ObjectState out;
		GS::UniString runText;
		run.Get ("text", runText);
		out.Add ("text", runText);
		Int32 pen = 0;
		// The style's value is tried first and the run's own is the fallback, so runs keep their
		// differences in whatever the style does not mention.
		if (!style.Get ("penIndex", pen))
			run.Get ("penIndex", pen);
		out.Add ("penIndex", pen);
		Int32 fontIndex = 0;
		if (styleFont.HasValue ())
			fontIndex = styleFont.Get ();
		else
			run.Get ("fontIndex", fontIndex);
		out.Add ("fontIndex", fontIndex);
		// Two fallbacks deep: the style's flag, then the run's, then false. A run that is italic
		// stays italic under a style giving only "bold".
		for (const char* flag : { "bold", "italic", "underline", "effectStrikeout", "effectSuperscript", "effectSubscript", "effectProtected" })
			out.Add (flag, TextRunFlagOr (style, flag, TextRunFlagOr (run, flag, false)));
		// The style's "height" becomes the run's "heightOverride", the name under which
		// ApplyTextContent reads a run's size.
		double height = 0.0;
		if (!style.Get ("height", height))
			run.Get ("heightOverride", height);
		out.Add ("heightOverride", height);
		restyled (std::move (out));
	}
	return GS::NoValue;
}

// Runs win over "text" when both are given; an empty run list falls back to "text". All input is
// checked before the memo is touched, as the writing happens only at the end.
GS::Optional<GS::ObjectState> ApplyTextContent (API_ElementMemo& memo, API_TextType& text, const GS::ObjectState& source)
{
	ObjectItems runObjects;
	std::vector<ContentRunStyle> runs;
	GS::UniString content;
	if (GetObjectItems (source, "runs", runObjects) && !runObjects.IsEmpty ()) {
		for (const GS::ObjectState& run : runObjects) {
			GS::UniString runText;
			if (!run.Get ("text", runText))
				return CreateErrorResponse (APIERR_BADPARS, "Each entry in 'runs' requires a 'text' field.");
			// Seeded with the text's own settings, so a run needs to name only what differs.
			// Position and range stay 0 until WriteTextContentToMemo counts them. Faces and
			// effects start empty because they are worked out flag by flag below.
			ContentRunStyle built { NormalizeLineBreaks (runText), { 0, 0, text.pen, 0, text.font, 0, text.size } };
			if (GS::Optional<GS::ObjectState> error = CheckShortField (run, "penIndex"); error.HasValue ())
				return error;
			run.Get ("penIndex", built.style.pen);
			GS::Optional<short> font;
			if (GS::Optional<GS::ObjectState> error = GetFontIndexFromDetails (run, font); error.HasValue ())
				return error;
			if (font.HasValue ())
				built.style.font = font.Get ();
			// A run saying nothing about a flag follows the text: with a bold text, a run giving
			// only "italic": true ends as 0x03.
			const bool bold = TextRunFlagOr (run, "bold", (text.faceBits & TextFaceBold) != 0);
			const bool italic = TextRunFlagOr (run, "italic", (text.faceBits & TextFaceItalic) != 0);
			const bool underline = TextRunFlagOr (run, "underline", (text.faceBits & TextFaceUnderline) != 0);
			built.style.faceBits = static_cast<UInt16> ((bold ? TextFaceBold : 0) | (italic ? TextFaceItalic : 0) | (underline ? TextFaceUnderline : 0));
			run.Get ("heightOverride", built.style.size);
			built.style.effectBits = EffectWordOf (TextRunFlagOr (run, "effectStrikeout", (text.effectBits & TextEffectStrikeout) != 0),
												   TextRunFlagOr (run, "effectSuperscript", (text.effectBits & TextEffectSuperscript) != 0),
												   TextRunFlagOr (run, "effectSubscript", (text.effectBits & TextEffectSubscript) != 0),
												   TextRunFlagOr (run, "effectProtected", (text.effectBits & TextEffectProtected) != 0));
			// Joined from the normalized pieces, not from the source, so the lengths the run
			// positions are counted from match the content exactly.
			content.Append (built.text);
			runs.push_back (std::move (built));
		}
	} else {
		GS::UniString plain;
		if (!source.Get ("text", plain))
			return CreateErrorResponse (APIERR_BADPARS, "Missing 'text' (or 'runs') parameter");
		content = NormalizeLineBreaks (plain);
		runs.push_back (PlainTextContentRun (content, text));
	}
	if (WriteTextContentToMemo (memo, text, content, runs) != NoError)
		return TextContentAllocationError ();
	return GS::NoValue;
}

}

GS::UniString NormalizeLineBreaks (const GS::UniString& text)
{
	GS::UniString normalized = text;
	// The pair must be replaced first. The other way round, "a\r\nb" would turn into "a\n\nb" and
	// gain an empty line.
	normalized.ReplaceAll ("\r\n", "\n");
	normalized.ReplaceAll ("\r", "\n");
	return normalized;
}

// The plain-text way into the same writer as ApplyTextContent, returning the error code itself
// instead of an error item. The text's style must be final by now, since the single run copies it.
GSErrCode SetTextContentAndParagraphs (API_ElementMemo& memo, API_TextType& text, const GS::UniString& content)
{
	const GS::UniString normalized = NormalizeLineBreaks (content);
	// The paragraph takes the text's justification here as well, so that the two never disagree.
	return WriteTextContentToMemo (memo, text, normalized, { PlainTextContentRun (normalized, text) });
}
