// Which files of a script folder the palette lists: the exclude pattern when there is one, else
// the include pattern, else the .py files lying directly in the folder. Local folders and
// repositories share the rule.
#pragma once

#include "GSRoot/UniString.hpp"

#include <memory>

namespace re2 { class RE2; }

// Patterns are matched by RE2: in time linear in the text and without recursion, so no path,
// however long, can exhaust the stack. Empty: no pattern.
using ScriptPattern = std::shared_ptr<const re2::RE2>;

// An empty text builds no pattern. False when the text is not a pattern RE2 accepts (its syntax,
// case-sensitive; no backreferences or lookaround); the pattern is then left empty.
bool CompileScriptPattern (const GS::UniString& text, ScriptPattern& pattern);

// Patterns match the whole text, never a part of it.
bool MatchesWholeText (const re2::RE2& pattern, const GS::UniString& text);

// The file name's extension is "py" in any case.
bool HasPythonExtension (const GS::UniString& fileName);

enum class ScriptUse { Listed, SkippedByExclude, SkippedByInclude, NotListed };

// takenByDefault: whether the rule without patterns takes the file; asked only when neither
// pattern is set.
ScriptUse DecideScriptUse (const ScriptPattern& exclude, const ScriptPattern& include, const GS::UniString& path, bool takenByDefault);
