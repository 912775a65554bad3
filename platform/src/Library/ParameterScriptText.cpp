// Reading the statements of a parameter script that the stand-in runs.
#include "Library/ParameterScriptText.hpp"

#include "Core/FixedText.hpp"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace acstub::model {

namespace {

// A cursor over one statement.
class Statement {
public:
	explicit Statement (std::string text) : text (std::move (text)) {}

	// The Take methods and Peek all skip blanks first, so statements may be spaced freely, and a
	// carriage return left at a line's end counts as blank.
	void SkipBlanks ()
	{
		while (at < text.size () && std::isspace (static_cast<unsigned char> (text[at])))
			++at;
	}
	bool AtEnd ()
	{
		SkipBlanks ();
		return at >= text.size ();
	}
	// On a mismatch only blanks are passed, so a caller can go on to try another character at the
	// same place.
	bool Take (char c)
	{
		SkipBlanks ();
		if (at < text.size () && text[at] == c) {
			++at;
			return true;
		}
		return false;
	}
	char Peek ()
	{
		SkipBlanks ();
		return at < text.size () ? text[at] : '\0';
	}
	// A keyword, compared without case as GDL does.
	bool TakeWord (const char* word)
	{
		// Only the script's side is raised to upper case, so the word passed in must be written in
		// capitals.
		SkipBlanks ();
		size_t i = 0;
		for (; word[i] != '\0'; ++i)
			if (at + i >= text.size () || std::toupper (static_cast<unsigned char> (text[at + i])) != word[i])
				return false;
		// The word has to end here: LOCK does not match the start of LOCKED. The cursor moves only
		// on a full match.
		if (at + i < text.size () && (std::isalnum (static_cast<unsigned char> (text[at + i])) || text[at + i] == '_'))
			return false;
		at += i;
		return true;
	}
	bool TakeName (std::string& name)
	{
		SkipBlanks ();
		const size_t begin = at;
		while (at < text.size () && (std::isalnum (static_cast<unsigned char> (text[at])) || text[at] == '_' || text[at] == '~'))
			++at;
		name = text.substr (begin, at - begin);
		return !name.empty () && !std::isdigit (static_cast<unsigned char> (name[0]));
	}
	// A text in ' or ".
	bool TakeText (std::string& value)
	{
		// Peek has skipped the blanks, so the cursor stands on the opening quote. The text runs to
		// the next quote of the same kind, so "it's" in double quotes is read whole; there are no
		// escapes.
		const char quote = Peek ();
		if (quote != '"' && quote != '\'')
			return false;
		const size_t end = text.find (quote, at + 1);
		if (end == std::string::npos)
			return false;
		value = text.substr (at + 1, end - at - 1);
		at = end + 1;
		return true;
	}
	bool TakeNumber (double& value)
	{
		SkipBlanks ();
		const char* begin = text.c_str () + at;
		char* end = nullptr;
		value = std::strtod (begin, &end);
		// Nothing readable, an infinity or a NaN is refused with the cursor unmoved, so limits and
		// steps are finite.
		if (end == begin || !std::isfinite (value))
			return false;
		at += static_cast<size_t> (end - begin);
		return true;
	}

private:
	std::string text;
	size_t      at = 0;
};

// The statements of a script: one a line, without comments (a "!" outside a text).
std::vector<std::string> StatementsOf (const std::string& script)
{
	std::vector<std::string> statements;
	std::istringstream lines (script);
	std::string line;
	while (std::getline (lines, line)) {
		// The quote state starts anew on each line, so an unclosed text cannot swallow the next
		// statement.
		char quote = 0;
		for (size_t i = 0; i < line.size (); ++i) {
			if (quote != 0) {
				if (line[i] == quote)
					quote = 0;
			} else if (line[i] == '"' || line[i] == '\'') {
				quote = line[i];
			} else if (line[i] == '!') {
				// For example, VALUES "a!b" 1 ! note keeps everything up to the second exclamation
				// mark, since the first is inside a text.
				line.resize (i);
				break;
			}
		}
		statements.push_back (line);
	}
	return statements;
}

// RANGE [a, b] with open or closed ends and either end left out, optionally STEP begin, step.
bool TakeRange (Statement& statement, API_VLNumType& entry)
{
	entry = {};
	const bool lowerClosed = statement.Take ('[');
	if (!lowerClosed && !statement.Take ('('))
		return false;
	double lower = 0.0;
	// An end left out sets no flag below. [0.2, 2.4) gives LowerEqual with 0.2 and UpperLimit with
	// 2.4, while [0, ) gives LowerEqual alone.
	const bool hasLower = statement.TakeNumber (lower);
	if (!statement.Take (','))
		return false;
	double upper = 0.0;
	const bool hasUpper = statement.TakeNumber (upper);
	const bool upperClosed = statement.Take (']');
	if (!upperClosed && !statement.Take (')'))
		return false;
	if (hasLower) {
		entry.flags |= lowerClosed ? API_VLNumFlag_LowerEqual : API_VLNumFlag_LowerLimit;
		entry.lowerLimit = lower;
	}
	if (hasUpper) {
		entry.flags |= upperClosed ? API_VLNumFlag_UpperEqual : API_VLNumFlag_UpperLimit;
		entry.upperLimit = upper;
	}
	if (statement.TakeWord ("STEP")) {
		double begin = 0.0, step = 0.0;
		if (!statement.TakeNumber (begin) || !statement.Take (',') || !statement.TakeNumber (step))
			return false;
		// A stepped range keeps only its steps; the ends still bound it through the list's other entries.
		entry.flags = API_VLNumFlag_Step;
		entry.stepBeg = begin;
		entry.stepVal = step;
	}
	return true;
}

// VALUES "name" items: false for a statement that does not read as one.
bool ReadValues (Statement& statement, LibraryPartData& data)
{
	std::string name;
	if (!statement.TakeText (name))
		return false;
	statement.Take (',');
	ParameterValueList values;
	// The list is built aside and stored only once the whole statement has been read, so a
	// statement that fails leaves an earlier list of the name as it was.
	values.canCustom = false;
	// A LOCK may stand before the VALUES of the same name; its lock is carried over because the
	// list is replaced as a whole.
	if (const auto known = data.valueLists.find (name); known != data.valueLists.end ())
		values.locked = known->second.locked;
	// At least one item is needed, and a comma must be followed by another, so "1, 2," is
	// rejected.
	do {
		std::string text;
		double number = 0.0;
		API_VLNumType entry {};
		if (statement.TakeWord ("CUSTOM"))
			values.canCustom = true;
		else if (statement.TakeWord ("RANGE") && TakeRange (statement, entry))
			values.numbers.push_back (entry);
		else if (statement.TakeText (text))
			values.texts.push_back (GS::UniString (text.c_str ()).ToUtf16 ());
		else if (statement.TakeNumber (number))
			values.numbers.push_back (ValueListSingle (number));
		else
			return false;
	} while (statement.Take (','));
	if (!statement.AtEnd ())
		return false;
	data.valueLists[name] = std::move (values);
	return true;
}

void ReadLock (Statement& statement, LibraryPartData& data)
{
	// Names read before an unreadable one stay locked. A name without VALUES gets an entry here,
	// so a parameter can be locked without having a list.
	do {
		std::string name;
		if (!statement.TakeText (name))
			return;
		data.valueLists[name].locked = true;
	} while (statement.Take (','));
}

// target = factor1 * factor2
void ReadProduct (Statement& statement, LibraryPartData& data)
{
	DerivedParameter rule;
	// The statement has to fit to its end: A = B * C adds a rule, A = B * C * D adds none.
	if (!statement.TakeName (rule.target) || !statement.Take ('=') || !statement.TakeName (rule.factor1) || !statement.Take ('*') ||
		!statement.TakeName (rule.factor2) || !statement.AtEnd ())
		return;
	data.derived.push_back (std::move (rule));
}

}

void ApplyParameterScriptText (LibraryPartData& data)
{
	// Cleared before reading, so rules from an earlier text do not survive. The statements then
	// apply in script order, and a later VALUES replaces an earlier one of the same name.
	data.valueLists.clear ();
	data.derived.clear ();
	for (const std::string& text : StatementsOf (data.content.scripts[static_cast<size_t> (PartScript::Parameter)])) {
		Statement statement (text);
		if (statement.TakeWord ("VALUES")) {
			// The result is not needed: a statement that does not read as a list has changed
			// nothing.
			ReadValues (statement, data);
		} else if (statement.TakeWord ("LOCK")) {
			ReadLock (statement, data);
		} else {
			Statement product (text);
			ReadProduct (product, data);
		}
	}
}

}
