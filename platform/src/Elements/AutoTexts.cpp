// Autotexts in text contents: the autotext flag, and how GetMemo shows a content while it is on.
#include "Core/DomainHooks.hpp"
#include "Core/ProjectState.hpp"
#include "Elements/MemoParts.hpp"

#include "ACAPI/APIErrors.hpp"
#include "StandIn/Calls.hpp"

#include <algorithm>
#include <atomic>
#include <string>

namespace acstub::model {

namespace {

// The user's view setting, not part of the project: it survives undo steps and is not saved.
std::atomic<bool> autoTextsShown { true };

// The story of the element whose content is being handed out (AutoTextStoryScope).
thread_local const GS::UniString* autoTextStoryName = nullptr;

// FindAutoTexts replaces only in runs that carry this bit; SplitAtPlaceholders sets it.
constexpr UInt16 ProtectedRunEffect = 0x200;

// The value is a plain function called anew whenever a content is shown. It can capture nothing,
// so the element's story reaches it through autoTextStoryName.
struct AutoTextPlaceholder {
	const char16_t* text;
	GS::UniString (*value) ();
};

const AutoTextPlaceholder AutoTextPlaceholders[] = {
	{ u"<PROJECTNAME>", [] { return GetProjectName (); } },
	{ u"<STORYNAME>", [] { return autoTextStoryName != nullptr ? *autoTextStoryName : GS::UniString ("<STORYNAME>"); } },
};

// One placeholder of the stored content, replaced by its value.
struct AutoTextReplacement {
	size_t         pos;
	size_t         length;	// of the placeholder
	std::u16string value;

	// Both sizes are made signed before the subtraction, since a value may be shorter than its
	// placeholder: Ground (6) for <STORYNAME> (11) gives -5.
	std::ptrdiff_t Delta () const { return static_cast<std::ptrdiff_t> (value.size ()) - static_cast<std::ptrdiff_t> (length); }
};

struct ShownText {
	GS::UniString              content;
	std::vector<ParagraphData> paragraphs;
};

size_t ClampedPosition (Int64 position, size_t length)
{
	return position < 0 ? 0 : std::min (static_cast<size_t> (position), length);
}

// Placeholders count only inside protected runs, as Archicad keeps autotexts.
std::vector<AutoTextReplacement> FindAutoTexts (const std::u16string& content, const std::vector<ParagraphData>& paragraphs)
{
	// The result must be in ascending order without overlaps, because ShowAutoTexts copies the
	// text between neighbours and subtracts their unsigned positions.
	std::vector<AutoTextReplacement> found;
	for (const ParagraphData& paragraph : paragraphs) {
		for (const API_RunType& run : paragraph.runs) {
			if ((run.effectBits & ProtectedRunEffect) == 0)
				continue;
			// Runs count from their paragraph's start. The sum is made in 64 bits so that it
			// cannot overflow, then clamped to the content, so a run past the end finds nothing.
			const size_t begin = ClampedPosition (Int64 (paragraph.from) + run.from, content.size ());
			const size_t end = ClampedPosition (Int64 (paragraph.from) + run.from + run.range, content.size ());
			for (size_t at = begin; at < end;) {
				const AutoTextPlaceholder* match = nullptr;
				for (const AutoTextPlaceholder& placeholder : AutoTextPlaceholders) {
					const std::u16string_view text (placeholder.text);
					// A placeholder must lie wholly inside the run; one that reaches past its end
					// stays as text.
					if (at + text.size () <= end && content.compare (at, text.size (), text) == 0)
						match = &placeholder;
				}
				if (match == nullptr) {
					++at;
					continue;
				}
				const size_t length = std::u16string_view (match->text).size ();
				found.push_back ({ at, length, match->value ().ToUtf16 () });
				at += length;
			}
		}
	}
	std::sort (found.begin (), found.end (), [] (const auto& a, const auto& b) { return a.pos < b.pos; });
	// Runs that overlap would find one placeholder twice: each is replaced once.
	std::vector<AutoTextReplacement> apart;
	for (AutoTextReplacement& replacement : found)
		if (apart.empty () || replacement.pos >= apart.back ().pos + apart.back ().length)
			apart.push_back (std::move (replacement));
	return apart;
}

// Where a stored position lies in the shown content: moved by every replacement before it.
Int64 ShownPosition (Int64 position, const std::vector<AutoTextReplacement>& replacements)
{
	// In "At <STORYNAME>!" the placeholder covers 3 to 14. With the value Ground, position 3
	// stays, 14 becomes 9 and 15 becomes 10; a position inside a placeholder is not moved by it.
	Int64 shown = position;
	for (const AutoTextReplacement& replacement : replacements)
		if (static_cast<Int64> (replacement.pos + replacement.length) <= position)
			shown += replacement.Delta ();
	return shown;
}

// The moves are reckoned from stored positions, so the paragraph's own start and length are
// overwritten last, after the runs and line ends have used them.
void MoveParagraph (ParagraphData& paragraph, const std::u16string& stored, const std::vector<AutoTextReplacement>& replacements)
{
	const Int64 from = paragraph.from;
	const Int64 shownFrom = ShownPosition (from, replacements);
	for (API_RunType& run : paragraph.runs) {
		const Int64 start = ShownPosition (from + run.from, replacements);
		// Taken from the moved ends, so a run over just a placeholder gets the value's length: 11
		// becomes 6 for Ground.
		run.range = static_cast<Int32> (ShownPosition (from + run.from + run.range, replacements) - start);
		run.from = static_cast<Int32> (start - shownFrom);
	}
	// A line's end moves with the autotexts on that line.
	for (const AutoTextReplacement& replacement : replacements) {
		if (static_cast<Int64> (replacement.pos) < from || static_cast<Int64> (replacement.pos) >= from + paragraph.range)
			continue;
		const size_t line = static_cast<size_t> (std::count (stored.begin () + ClampedPosition (from, stored.size ()), stored.begin () + replacement.pos, u'\n'));
		if (line < paragraph.lineEnds.size ())
			paragraph.lineEnds[line] += static_cast<Int32> (replacement.Delta ());
	}
	paragraph.range = static_cast<Int32> (ShownPosition (from + paragraph.range, replacements) - shownFrom);
	paragraph.from = static_cast<Int32> (shownFrom);
}

ShownText ShowAutoTexts (const ElementMemoData& data)
{
	// A copy: the element's memo keeps its placeholders, and only what is handed out is changed.
	ShownText shown { data.textContent.value_or (GS::UniString ()), data.paragraphs.value_or (std::vector<ParagraphData> {}) };
	if (!autoTextsShown)
		return shown;
	const std::u16string stored = shown.content.ToUtf16 ();
	const std::vector<AutoTextReplacement> replacements = FindAutoTexts (stored, shown.paragraphs);
	if (replacements.empty ())
		return shown;
	std::u16string content;
	// The end of the stored text handled so far; each step copies the plain text up to the next
	// placeholder and then adds the value.
	size_t copied = 0;
	for (const AutoTextReplacement& replacement : replacements) {
		content.append (stored, copied, replacement.pos - copied);
		content += replacement.value;
		copied = replacement.pos + replacement.length;
	}
	content.append (stored, copied, std::u16string::npos);
	shown.content = GS::UniString (std::move (content));
	for (ParagraphData& paragraph : shown.paragraphs)
		MoveParagraph (paragraph, stored, replacements);
	return shown;
}

// The run cut where the placeholders in it begin and end, the placeholders' pieces protected.
std::vector<API_RunType> SplitAtPlaceholders (const std::u16string& content, Int32 paragraphFrom, const API_RunType& run)
{
	std::vector<API_RunType> pieces;
	// Protected or empty runs are kept whole, so content that went through here before is not cut
	// further.
	if ((run.effectBits & ProtectedRunEffect) != 0 || run.range <= 0) {
		pieces.push_back (run);
		return pieces;
	}
	const size_t begin = ClampedPosition (Int64 (paragraphFrom) + run.from, content.size ());
	const size_t end = ClampedPosition (Int64 (paragraphFrom) + run.from + run.range, content.size ());
	size_t plainFrom = begin;
	const auto add = [&] (size_t from, size_t to, bool protect) {
		if (to <= from)
			return;
		API_RunType piece = run;
		piece.from = static_cast<Int32> (Int64 (from) - paragraphFrom);
		piece.range = static_cast<Int32> (to - from);
		if (protect)
			piece.effectBits |= ProtectedRunEffect;
		pieces.push_back (piece);
	};
	// A run of 15 over "At <STORYNAME>!" becomes 0 to 3 plain, 3 to 14 protected and 14 to 15
	// plain. Empty pieces, as before a placeholder at the run's start, are dropped by add.
	for (size_t at = begin; at < end;) {
		size_t length = 0;
		for (const AutoTextPlaceholder& placeholder : AutoTextPlaceholders) {
			const std::u16string_view text (placeholder.text);
			if (at + text.size () <= end && content.compare (at, text.size (), text) == 0)
				length = text.size ();
		}
		if (length == 0) {
			++at;
			continue;
		}
		add (plainFrom, at, false);
		add (at, at + length, true);
		at += length;
		plainFrom = at;
	}
	add (plainFrom, end, false);
	// A run that lies beyond the content yields no piece and is kept as it was written.
	if (pieces.empty ())
		pieces.push_back (run);
	return pieces;
}

// Any reset, whatever its depth, turns the autotexts on again.
void ShowAutoTextsAgain (Session&, ResetDepth)
{
	autoTextsShown = true;
}

void DescribeAutoTextFlag (const Session&, Json& state)
{
	state["autoTextFlag"] = autoTextsShown.load ();
}

const DomainRegistration AutoTextDomain ({ "autoTexts", 410, nullptr, ShowAutoTextsAgain, nullptr, nullptr, nullptr, DescribeAutoTextFlag });

}

GS::UniString ShownTextContent (const ElementMemoData& data)
{
	return ShowAutoTexts (data).content;
}

GS::UniString ShownTextContentOf (const ProjectState& project, const ElementData& element)
{
	// Named, so that it lasts until the content has been made; an unnamed temporary would end on
	// this line and take the story with it.
	const AutoTextStoryScope story (project, element);
	return ShownTextContent (element.memo);
}

// Fits the text of ShownTextContent only while the flag and the values stay the same between the
// two calls.
std::vector<ParagraphData> ShownParagraphs (const ElementMemoData& data)
{
	return ShowAutoTexts (data).paragraphs;
}

// With the flag off, contents are shown with their placeholders, so those found in written content
// are marked as autotexts here. With it on, nothing is marked and an unprotected <PROJECTNAME>
// stays literal.
void KeepWrittenAutoTexts (ElementMemoData& data)
{
	if (autoTextsShown || !data.textContent.has_value () || !data.paragraphs.has_value ())
		return;
	const std::u16string content = data.textContent->ToUtf16 ();
	for (ParagraphData& paragraph : *data.paragraphs) {
		std::vector<API_RunType> runs;
		for (const API_RunType& run : paragraph.runs)
			for (API_RunType& piece : SplitAtPlaceholders (content, paragraph.from, run))
				runs.push_back (piece);
		paragraph.runs = std::move (runs);
	}
}

// The pointer leads to this object's own name, so the scope must stay alive while contents are
// shown, and on the same thread. The former pointer is kept so that scopes can nest; they must end
// in reverse order.
AutoTextStoryScope::AutoTextStoryScope (const ProjectState& project, const ElementData& element) : previous (autoTextStoryName)
{
	const API_StoryType* story = FindStory (project, element.element.header.floorInd);
	name = story != nullptr ? GS::UniString (story->uName) : GS::UniString ("<STORYNAME>");
	autoTextStoryName = &name;
}

AutoTextStoryScope::~AutoTextStoryScope ()
{
	autoTextStoryName = previous;
}

}

namespace acstub {

void SetAutoTextFlag (bool on)
{
	model::autoTextsShown = on;
}

bool GetAutoTextFlag ()
{
	return model::autoTextsShown;
}

}

GSErrCode ACAPI_AutoText_GetAutoTextFlag (bool* autoTextFlag)
{
	if (GSErrCode err = acstub::Call ("ACAPI_AutoText_GetAutoTextFlag"))
		return err;
	if (autoTextFlag == nullptr)
		return APIERR_BADPARS;
	*autoTextFlag = acstub::GetAutoTextFlag ();
	return NoError;
}

GSErrCode ACAPI_AutoText_ChangeAutoTextFlag (bool* autoTextFlag)
{
	// The key is built before the null check below, so it has to handle a null pointer itself.
	if (GSErrCode err = acstub::Call ("ACAPI_AutoText_ChangeAutoTextFlag", autoTextFlag == nullptr ? std::string () : *autoTextFlag ? "on" : "off"))
		return err;
	if (autoTextFlag == nullptr)
		return APIERR_BADPARS;
	acstub::SetAutoTextFlag (*autoTextFlag);
	return NoError;
}
