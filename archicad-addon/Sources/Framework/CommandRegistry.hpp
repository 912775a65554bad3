// The add-on's record of its registered commands, and the documentation text made from it.
#pragma once

#include "GSRoot/Array.hpp"
#include "GSRoot/Optional.hpp"
#include "GSRoot/UniString.hpp"
#include "InputOutput/Location.hpp"

// One registered command, as the registry and the documentation know it.
struct CommandInfo {
	CommandInfo (const GS::UniString& name, const GS::UniString& description, const GS::UniString& version,
				 const GS::Optional<GS::UniString>& inputScheme, const GS::Optional<GS::UniString>& outputScheme);

	GS::UniString               name;
	GS::UniString               description;
	GS::UniString               version;
	GS::Optional<GS::UniString> inputScheme;
	GS::Optional<GS::UniString> outputScheme;
};

struct CommandGroup {
	explicit CommandGroup (const GS::UniString& name);

	GS::UniString           name;
	GS::Array<CommandInfo>  commands;
};

// Filled by the initialization, group by group; read only by GenerateDocumentation.
extern GS::Array<CommandGroup> gCommandGroups;

void AddCommandGroup (CommandGroup&& group);

bool WriteStringToFile (const IO::Location& location, const GS::UniString& text);

// The text of "command_definitions.js" for the given groups.
GS::UniString BuildCommandDefinitionsText (const GS::Array<CommandGroup>& groups);
