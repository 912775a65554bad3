// The project's autotexts as the rest of the stand-in reads them (the Project Info groups show the
// built-in Project Info autotexts as their fixed fields). Internal to acplatform; callers hold
// the session lock.
#pragma once

#include "Core/ProjectState.hpp"

#include <optional>
#include <span>

namespace acstub::model {

// A built-in Project Info autotext: its key, its display name and the Project Info group that
// shows it, in the order Archicad lists them.
struct ProjectInfoAutoText {
	const char* key;
	const char* name;
	const char* group;
};

std::span<const ProjectInfoAutoText> ProjectInfoAutoTexts ();

// The current value of the autotext with this key (Project Info, custom, layout, drawing or date);
// none when no autotext has the key.
std::optional<GS::UniString> AutoTextValue (const Session& session, const GS::UniString& key);

// Sets the value of a built-in Project Info autotext or of a custom one; an empty value clears
// it. APIERR_BADID when neither has the key (the others cannot be set).
GSErrCode SetAutoTextValue (ProjectState& project, const GS::UniString& key, const GS::UniString& value);

}
