// The text of command_definitions.js built from command groups: escaping and missing schemas.
#include "Framework/CommandRegistry.hpp"

#include <gtest/gtest.h>

TEST (CommandRegistryText, EscapesTextsAndShowsMissingSchemas)
{
	GS::Array<CommandGroup> groups;
	EXPECT_EQ (BuildCommandDefinitionsText (groups).ToUTF8 (), "var gCommands = [];");

	// A group without commands is still listed, with an empty array.
	groups.Push (CommandGroup ("Empty"));
	EXPECT_EQ (BuildCommandDefinitionsText (groups).ToUTF8 (),
			   "var gCommands = [{\n            \"name\": \"Empty\",\n            \"commands\": []\n        }];");
	groups.Clear ();

	CommandGroup group ("A \"quoted\" group");
	// The two empty optionals are the input and output schemas, which must appear as an unquoted
	// null.
	group.commands.Push (CommandInfo ("Cmd", "Line\nbreak \\ slash", "1.0.0", GS::Optional<GS::UniString> (), GS::Optional<GS::UniString> ()));
	groups.Push (group);
	// In the generated text the line break becomes a backslash and an n, and the single backslash
	// becomes two. This literal doubles them once more for C++.
	EXPECT_EQ (BuildCommandDefinitionsText (groups).ToUTF8 (),
			   "var gCommands = [{\n            \"name\": \"A \\\"quoted\\\" group\",\n            \"commands\": [{\n"
			   "                \"name\": \"Cmd\",\n                \"version\": \"1.0.0\",\n"
			   "                \"description\": \"Line\\nbreak \\\\ slash\",\n"
			   "                \"inputScheme\": null,\n                \"outputScheme\": null\n            }]\n        }];");
}
