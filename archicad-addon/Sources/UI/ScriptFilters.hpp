// Which files of a script folder the palette lists: the exclude pattern when there is one, else
// the include pattern, else the .py files lying directly in the folder. Local folders and
// repositories share the rule.
#pragma once

#include "GSRoot/UniString.hpp"

#include <optional>
// Under the sanitizers GCC warns inside <regex> of a std::function that its regex compiler copies
// before setting: the header is not ours, and the copy is never called.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop

using ScriptPattern = std::optional<std::regex>;

// An empty text builds no pattern. False when the text is not a regular expression (ECMAScript,
// case-sensitive); the pattern is then left empty.
bool CompileScriptPattern (const GS::UniString& text, ScriptPattern& pattern);

// Patterns match the whole text, never a part of it.
bool MatchesWholeText (const std::regex& pattern, const GS::UniString& text);

// The file name's extension is "py" in any case.
bool HasPythonExtension (const GS::UniString& fileName);

// PatternGaveUp: the expression could not be matched against this text (too complex); the file
// is left alone.
enum class ScriptUse { Listed, SkippedByExclude, SkippedByInclude, NotListed, PatternGaveUp };

// takenByDefault: whether the rule without patterns takes the file; asked only when neither
// pattern is set.
ScriptUse DecideScriptUse (const ScriptPattern& exclude, const ScriptPattern& include, const GS::UniString& path, bool takenByDefault);
