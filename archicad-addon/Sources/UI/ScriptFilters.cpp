// Which files of a script folder the palette lists.
#include "UI/ScriptFilters.hpp"

#include <string>

namespace {

// Pattern and text meet as 8-bit text of the platform's default conversion.
std::string NarrowForPattern (const GS::UniString& text)
{
	return std::string (text.ToCStr (CC_Default).Get ());
}

}

bool CompileScriptPattern (const GS::UniString& text, ScriptPattern& pattern)
{
	pattern.reset ();
	if (text.IsEmpty ())
		return true;
	try {
		pattern.emplace (NarrowForPattern (text), std::regex::ECMAScript);
		return true;
	} catch (const std::regex_error&) {
		pattern.reset ();
		return false;
	}
}

bool MatchesWholeText (const std::regex& pattern, const GS::UniString& text)
{
	return std::regex_match (NarrowForPattern (text), pattern);
}

bool HasPythonExtension (const GS::UniString& fileName)
{
	for (UIndex i = fileName.GetLength (); i > 0; --i) {
		if (fileName[i - 1] == '/')
			return false;
		if (fileName[i - 1] == '.')
			return fileName.GetSubstring (i, fileName.GetLength () - i).ToLowerCase () == GS::UniString ("py");
	}
	return false;
}

ScriptUse DecideScriptUse (const ScriptPattern& exclude, const ScriptPattern& include, const GS::UniString& path, bool takenByDefault)
{
	try {
		if (exclude.has_value ())
			return MatchesWholeText (*exclude, path) ? ScriptUse::SkippedByExclude : ScriptUse::Listed;
		if (include.has_value ())
			return MatchesWholeText (*include, path) ? ScriptUse::Listed : ScriptUse::SkippedByInclude;
	} catch (const std::regex_error&) {
		return ScriptUse::PatternGaveUp;
	}
	return takenByDefault ? ScriptUse::Listed : ScriptUse::NotListed;
}
