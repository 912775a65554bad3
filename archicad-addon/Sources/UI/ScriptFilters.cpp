// Which files of a script folder the palette lists.
#include "UI/ScriptFilters.hpp"

#include <re2/re2.h>

#include <string>

namespace {

// Pattern and text meet as 8-bit text of the platform's default conversion, matched byte by byte
// (RE2's Latin-1 mode), so a pattern sees the same characters it did as an 8-bit expression.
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
	RE2::Options options;
	options.set_encoding (RE2::Options::EncodingLatin1);
	options.set_log_errors (false);
	auto compiled = std::make_shared<const RE2> (NarrowForPattern (text), options);
	if (!compiled->ok ())
		return false;
	pattern = std::move (compiled);
	return true;
}

bool MatchesWholeText (const RE2& pattern, const GS::UniString& text)
{
	return RE2::FullMatch (NarrowForPattern (text), pattern);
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
	if (exclude != nullptr)
		return MatchesWholeText (*exclude, path) ? ScriptUse::SkippedByExclude : ScriptUse::Listed;
	if (include != nullptr)
		return MatchesWholeText (*include, path) ? ScriptUse::Listed : ScriptUse::SkippedByInclude;
	return takenByDefault ? ScriptUse::Listed : ScriptUse::NotListed;
}
