// Text content edited in place (ACAPI_Element_ChangeContent), text line metrics and the size
// factor of fonts, and the drawing scale of each database that model-unit metrics are taken at.
#include "Core/DomainHooks.hpp"
#include "Elements/ChangeGate.hpp"
#include "Elements/ElementAccess.hpp"

#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APITextEditing.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/DrawingScale.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace acstub::model {

namespace {

// Replaces a stretch of characters within one line of a stored text or text label, and answers how
// long a line of text runs and what size factor a font has. An edit works on a copy of the
// element: ReplaceTextContentRange moves the runs, paragraphs, line ends and line starts along
// with the characters, and only a copy that succeeded is stored, stamped and announced. Drawing
// scales sit in the project by database key, and model-unit lengths use the one of the current
// database. The calls hold the session's mutex while they touch the project, and a content change
// releases it before events go out.
constexpr double TextContentDefaultScale = 100.0;
constexpr const char* TextContentScalesKey = "drawingScales";

std::string TextContentScaleKey (const API_DatabaseInfo& database)
{
	return IsNullGuid (database.databaseUnId.elemSetId) ? std::string () : ElementKey (database.databaseUnId.elemSetId);
}

// Looks the key up without inserting it, so that asking for a scale never adds an entry that
// SaveDrawingScales would then write.
double ScaleOfKey (const ProjectState& project, const std::string& key)
{
	const auto found = project.drawingScales.find (key);
	return found != project.drawingScales.end () ? found->second : TextContentDefaultScale;
}

double TextContentScaleOf (const Session& session)
{
	return ScaleOfKey (session.project, TextContentScaleKey (CurrentDatabase (session)));
}

bool IsTextContentHolder (const StoredRecord& element)
{
	const API_ElemTypeID type = element.header.type.typeID;
	return type == API_TextID || (type == API_LabelID && element.label.labelClass == APILblClass_Text);
}

// The run whose characters hold the position (relative to the paragraph); at the paragraph's end,
// or between empty runs, the last run that starts at or before it.
size_t TextContentStyleRun (const std::vector<API_RunType>& runs, Int64 position)
{
	// Run offsets count from the paragraph's start and a run's end is exclusive: with runs 0..2
	// and 3..5, position 3 is in the second run, so text inserted on the boundary takes the style
	// that begins there.
	for (size_t i = 0; i < runs.size (); ++i)
		if (runs[i].from <= position && position < Int64 (runs[i].from) + runs[i].range)
			return i;
	// Reached at position 6 of those same runs: no run holds it, and the last one starting at or
	// before it is the second.
	size_t found = 0;
	for (size_t i = 0; i < runs.size (); ++i)
		if (runs[i].from <= position)
			found = i;
	return found;
}

// The line-end entry of the line that starts at lineStart: the offset of its last character from
// its start (a line after the first starts at its line feed); 0 for an empty first line.
Int32 TextContentLineEnd (const std::u16string& content, size_t lineStart, size_t paragraphEnd, bool first)
{
	// A later line starts on its own line feed, so the search begins one past it; otherwise it
	// would find that same feed and the line would look empty.
	const size_t searchFrom = first ? lineStart : lineStart + 1;
	const size_t next = searchFrom <= paragraphEnd ? content.find (u'\n', searchFrom) : std::u16string::npos;
	const size_t end = std::min (next == std::u16string::npos ? paragraphEnd : next, paragraphEnd);
	// For "ab\ncd" as one paragraph, the first line gives 2 - 0 - 1 = 1 and the second, which
	// starts at 2, gives 5 - 2 - 1 = 2.
	const Int64 entry = Int64 (end) - Int64 (lineStart) - 1;
	return static_cast<Int32> (std::max<Int64> (entry, 0));
}

// All checks come before the first write to memo, so a refused edit changes nothing. Positions are
// UTF-16 units counted from the start of the whole content, while run offsets are relative to
// their paragraph.
GSErrCode ReplaceTextContentRange (ElementMemoData& memo, Int64 from, Int64 range, const std::u16string& inserted)
{
	std::u16string content = memo.textContent.value_or (GS::UniString ()).ToUtf16 ();
	const Int64 length = static_cast<Int64> (content.size ());
	// The range is compared with what is left after from, since adding two large caller values
	// could overflow.
	if (from < 0 || range < 0 || from > length || range > length - from)
		return APIERR_BADPARS;
	// A line break in the new text would need a further line or paragraph entry, and this edit
	// only resizes existing ones.
	if (inserted.find_first_of (u"\r\n") != std::u16string::npos)
		return APIERR_BADPARS;
	if (!memo.paragraphs.has_value () || memo.paragraphs->empty ())
		return APIERR_BADPARS;
	std::vector<ParagraphData>& paragraphs = *memo.paragraphs;
	// The paragraph the character at from belongs to: the last one that starts at or before it.
	size_t which = paragraphs.size ();
	for (size_t i = 0; i < paragraphs.size (); ++i)
		if (paragraphs[i].from <= from)
			which = i;
	if (which == paragraphs.size ())
		return APIERR_BADPARS;
	ParagraphData& paragraph = paragraphs[which];
	const Int64 paragraphEnd = Int64 (paragraph.from) + paragraph.range;
	if (paragraph.from < 0 || paragraphEnd > length || from + range > paragraphEnd || paragraph.runs.empty ())
		return APIERR_BADPARS;
	// A line feed ends a line: the replaced range stays on one line, as it stays in one paragraph.
	if (std::find (content.begin () + from, content.begin () + from + range, u'\n') != content.begin () + from + range)
		return APIERR_BADPARS;

	const Int64 added = static_cast<Int64> (inserted.size ());
	const Int64 delta = added - range;
	// Offsets are stored as Int32, so the content may not outgrow that type.
	if (length + delta > Int64 (std::numeric_limits<Int32>::max ()))
		return APIERR_BADPARS;
	// Maps an old position to its new one. With from 3, range 2 and 5 characters inserted, delta
	// is 3: position 3 stays, 4 lies inside the replaced range and goes to 8, and 10 goes to 13.
	const auto moved = [&] (Int64 position) {
		if (position <= from)
			return position;
		return position >= from + range ? position + delta : from + added;
	};
	// Chosen on the old offsets, before the loop below rewrites them.
	const size_t style = TextContentStyleRun (paragraph.runs, from - paragraph.from);
	for (size_t i = 0; i < paragraph.runs.size (); ++i) {
		API_RunType& run = paragraph.runs[i];
		const Int64 start = Int64 (paragraph.from) + run.from;
		Int64 newStart = moved (start);
		Int64 newEnd = moved (start + std::max<Int32> (run.range, 0));
		// The style run is stretched over all inserted characters. Appending 5 characters at the
		// end of a run 0..2 needs this: moved leaves its end at 3, and the maximum lifts it to 8.
		// Other runs that lay wholly inside the replaced range shrink to nothing but stay in the
		// list.
		if (i == style) {
			newStart = std::min (newStart, from);
			newEnd = std::max (newEnd, from + added);
		}
		run.from = static_cast<Int32> (newStart - paragraph.from);
		run.range = static_cast<Int32> (newEnd - newStart);
	}
	paragraph.range = static_cast<Int32> (paragraph.range + delta);
	// Later paragraphs only shift; their runs are relative to them and stay as they are.
	for (size_t i = which + 1; i < paragraphs.size (); ++i)
		paragraphs[i].from = static_cast<Int32> (paragraphs[i].from + delta);

	// Counted before the content changes. The edit neither adds nor removes a line feed, so the
	// line's index holds afterwards, and only this line's entry needs to be worked out anew.
	const size_t line = static_cast<size_t> (std::count (content.begin () + paragraph.from, content.begin () + from, u'\n'));
	content.replace (static_cast<size_t> (from), static_cast<size_t> (range), inserted);
	if (line < paragraph.lineEnds.size ()) {
		size_t lineStart = static_cast<size_t> (paragraph.from);
		// Each step moves to the next line feed, which is where the following line starts. Only
		// the first search may begin at lineStart itself, as the later ones already stand on a
		// feed.
		for (size_t k = 0; k < line && lineStart != std::u16string::npos; ++k)
			lineStart = content.find (u'\n', k == 0 ? lineStart : lineStart + 1);
		if (lineStart != std::u16string::npos)
			paragraph.lineEnds[line] = TextContentLineEnd (content, lineStart, static_cast<size_t> (paragraph.from + paragraph.range), line == 0);
	}
	if (memo.textLineStarts.has_value ())
		for (Int32& start : *memo.textLineStarts)
			if (start > from)
				start = static_cast<Int32> (std::max<Int64> (moved (start), 0));
	memo.textContent = GS::UniString (std::move (content));
	return NoError;
}

constexpr double UprightTextSlant = 1.5707963267948966;	// pi / 2

// Widths of the glyphs in em, as a simple proportional font lays them out (binary fractions, so
// that lengths come out exact).
double TextContentGlyphWidth (char16_t c, bool monospaced)
{
	// Tested ahead of the monospaced case, so that a surrogate pair counts as one glyph there too.
	if (c >= 0xDC00 && c <= 0xDFFF)
		return 0.0;		// the second half of a pair: the glyph counted with the first
	if (monospaced)
		return 0.625;
	// The narrow and wide sets come before the letter ranges, which also contain their members:
	// "I" gives 0.25 here, not the 0.6875 of a capital.
	if (c == u' ' || std::u16string_view (u"ijlI.,:;!|'`").find (c) != std::u16string_view::npos)
		return 0.25;
	if (std::u16string_view (u"mwMW").find (c) != std::u16string_view::npos)
		return 0.875;
	if (c >= u'A' && c <= u'Z')
		return 0.6875;
	if (c >= u'0' && c <= u'9')
		return 0.5625;
	if (c >= u'a' && c <= u'z')
		return 0.5;
	return 0.625;
}

// How wide a font runs compared with the proportional model; every glyph alike for monospaced ones.
struct TextContentFontMetrics {
	double widthFactor;
	bool   monospaced;
};

// The match is by part of the name and case-sensitive, and the first hit wins: a name holding both
// "Mono" and "Times" counts as monospaced. Other names get the plain proportional model.
TextContentFontMetrics TextContentMetricsOf (const GS::UniString& fontName)
{
	const std::string name = fontName.ToUTF8 ();
	if (name.find ("Courier") != std::string::npos || name.find ("Mono") != std::string::npos)
		return { 1.0, true };
	if (name.find ("Times") != std::string::npos)
		return { 0.9375, false };
	if (name.find ("Helvetica") != std::string::npos)
		return { 1.0625, false };
	return { 1.0, false };
}

constexpr UInt16 TextContentBoldFace = 0x01;
constexpr UInt16 TextContentItalicFace = 0x02;

void SaveDrawingScales (const ProjectState& project, short, Json& file)
{
	if (project.drawingScales.empty ())
		return;
	Json& scales = file[TextContentScalesKey] = Json::object ();
	// The key of a null database id is written as "floorPlan", and LoadDrawingScales turns it
	// back.
	for (const auto& [key, scale] : project.drawingScales)
		scales[key.empty () ? "floorPlan" : key] = scale;
}

void LoadDrawingScales (const Json& file, ProjectState& project, short&)
{
	if (!file.contains (TextContentScalesKey))
		return;
	const Json& scales = file[TextContentScalesKey];
	if (!scales.is_object ())
		throw std::runtime_error (std::string (TextContentScalesKey) + ": expected an object");
	for (const auto& [key, value] : scales.items ()) {
		const std::string where = std::string (TextContentScalesKey) + "." + key;
		const double scale = ReadNumber (value, where);
		// The same limits as in SetDrawingScale, so a loaded project cannot hold a scale that the
		// call would refuse.
		if (!std::isfinite (scale) || scale < 1.0)
			throw std::runtime_error (where + ": expected a scale of at least 1");
		project.drawingScales[key == "floorPlan" ? std::string () : key] = scale;
	}
}

const DomainRegistration DrawingScaleDomain ({ "drawingScales", 455, nullptr, nullptr, SaveDrawingScales, LoadDrawingScales, nullptr });

}

double DrawingScaleOf (const ProjectState& project, const API_Guid& database)
{
	return ScaleOfKey (project, IsNullGuid (database) ? std::string () : ElementKey (database));
}

}

namespace acstub {

double GetDrawingScale ()
{
	model::Session& session = model::TheSession ();
	model::Lock lock (session.mutex);
	return model::TextContentScaleOf (session);
}

bool SetDrawingScale (double scale)
{
	if (!std::isfinite (scale) || scale < 1.0)
		return false;
	model::Session& session = model::TheSession ();
	model::Lock lock (session.mutex);
	session.project.drawingScales[model::TextContentScaleKey (model::CurrentDatabase (session))] = scale;
	return true;
}

}

using namespace acstub::model;

GSErrCode ACAPI_Element_ChangeContent (API_ContentPars* pars)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Element_ChangeContent", pars != nullptr ? ElementKey (pars->head.guid) : std::string ()))
		return err;
	if (pars == nullptr || pars->from == nullptr || pars->range == nullptr || pars->content == nullptr)
		return APIERR_BADPARS;
	GSErrCode err = NoError;
	{
		// The block ends the lock before DeliverPendingEvents runs.
		Session& session = TheSession ();
		Lock lock (session.mutex);
		if (!InUndoScope (session))
			return APIERR_NEEDSUNDOSCOPE;
		const ElementData* stored = FindElement (session.project, pars->head.guid);
		if (stored == nullptr || !IsSeenFromCurrentDatabase (session, *stored))
			return APIERR_BADID;
		if (!IsTextContentHolder (stored->element))
			return APIERR_BADELEMENTTYPE;
		if (GSErrCode refused = CheckElementEditable (session.project, *stored); refused != NoError)
			return refused;
		ElementData changed = *stored;
		err = ReplaceTextContentRange (changed.memo, *pars->from, *pars->range, GS::UniString (pars->content, CC_UTF8).ToUtf16 ());
		if (err == NoError) {
			changed.element.header.modiStamp = NextStamp (session.project);
			PutElement (session.project, changed);
			// The element is looked up again so that the event carries the header as it is now
			// stored, new stamp included.
			QueueEvent (session, APINotifyElement_Change, FindElement (session.project, pars->head.guid)->element.header);
		}
	}
	DeliverPendingEvents ();
	return err;
}

GSErrCode ACAPI_Element_GetTextLineLength (const API_TextLinePars* pars, double* length)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Element_GetTextLineLength", [&] {
			return pars != nullptr && pars->lineUniStr != nullptr ? pars->lineUniStr->ToUTF8 () : std::string ();
		}))
		return err;
	if (pars == nullptr || length == nullptr || pars->lineUniStr == nullptr || pars->index != -1)
		return APIERR_BADPARS;
	// Slants that lay a line (nearly) flat have no length.
	if (!std::isfinite (pars->size) || pars->size <= 0.0 || !std::isfinite (pars->slant) || std::sin (pars->slant) < 0.1)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (pars->font < 1 || static_cast<size_t> (pars->font) > session.project.fonts.size ())
		return APIERR_BADINDEX;
	// Font indices are 1-based, hence the range check above and the subtraction here.
	const TextContentFontMetrics metrics = TextContentMetricsOf (session.project.fonts[static_cast<size_t> (pars->font) - 1].name);
	double ems = 0.0;
	for (char16_t c : pars->lineUniStr->ToUtf16 ())
		ems += TextContentGlyphWidth (c, metrics.monospaced);
	if ((pars->faceBits & TextContentBoldFace) != 0)
		ems *= 1.125;
	// "Ab 1" measures 0.6875 + 0.5 + 0.25 + 0.5625 = 2 em; at size 2.5 with a width factor of 1
	// that is 5 mm, or 0.5 m in the model at scale 100. Bold widens the ems first, to 2.25. An
	// upright slant adds no lean.
	double millimetres = pars->size * metrics.widthFactor * ems;
	// The last glyph leans out by the slant; italics lean a little of their own.
	millimetres += pars->size * std::abs (std::tan (UprightTextSlant - pars->slant));
	if ((pars->faceBits & TextContentItalicFace) != 0)
		millimetres += pars->size * 0.25;
	*length = pars->drvScaleCorr ? millimetres * TextContentScaleOf (session) / 1000.0 : millimetres;
	return NoError;
}

GSErrCode ACAPI_Element_GetTextSizeFactor (short font, double* factor)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Element_GetTextSizeFactor", std::to_string (font)))
		return err;
	if (factor == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (font < 1 || static_cast<size_t> (font) > session.project.fonts.size ())
		return APIERR_BADINDEX;
	const double capital = session.project.fonts[static_cast<size_t> (font) - 1].capitalFactor;
	// A factor that is zero, negative or not finite is an error, and *factor is left unwritten.
	if (!std::isfinite (capital) || capital <= 0.0)
		return APIERR_GENERAL;
	*factor = capital;
	return NoError;
}
