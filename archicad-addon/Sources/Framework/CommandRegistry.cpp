// The add-on's record of its registered commands, and the documentation text made from it.
#include "Framework/CommandRegistry.hpp"

#include <string>
#include <utility>

GS::Array<CommandGroup> gCommandGroups;

// Description comes before version here, while the registrars take version first; all of them are
// GS::UniString, so swapped arguments would still compile.
CommandInfo::CommandInfo (const GS::UniString& name, const GS::UniString& description, const GS::UniString& version,
						  const GS::Optional<GS::UniString>& inputScheme, const GS::Optional<GS::UniString>& outputScheme) :
	name (name),
	description (description),
	version (version),
	inputScheme (inputScheme),
	outputScheme (outputScheme)
{
}

CommandGroup::CommandGroup (const GS::UniString& name) :
	name (name)
{
}

// Takes over the group's contents, so RegisterAllCommands fills a group completely before handing
// it in; commands pushed to the caller's object afterwards would not reach the registry.
void AddCommandGroup (CommandGroup&& group)
{
	gCommandGroups.Push (std::move (group));
}

bool WriteStringToFile (const IO::Location& location, const GS::UniString& text)
{
	IO::File file (location, IO::File::Create);
	if (file.GetStatus () != NoError || file.Open (IO::File::WriteMode) != NoError)
		return false;
	std::string bytes = text.ToUTF8 ();
	// Cuts the bytes at the first zero byte, so that no terminator left by the conversion is
	// written; text behind an embedded zero is dropped too.
	bytes.resize (std::char_traits<char>::length (bytes.c_str ()));
	if (file.WriteBin (bytes.data (), USize (bytes.size ())) != NoError)
		return false;
	return file.Close () == NoError;
}

namespace {

// Texts go into the files as JSON strings; escaping keeps the output valid for any text,
// and the registered texts come out byte for byte as they stand.
void AppendJsonString (std::string& out, const std::string& text)
{
	static const char* hex = "0123456789abcdef";
	out += '"';
	// Unsigned, because a signed char would make UTF-8 bytes from 0x80 up negative: they would
	// pass the test for control characters and index hex out of range.
	for (unsigned char c : text) {
		switch (c) {
			case '"':  out += "\\\""; break;
			case '\\': out += "\\\\"; break;
			case '\n': out += "\\n"; break;
			case '\r': out += "\\r"; break;
			case '\t': out += "\\t"; break;
			default:
				if (c < 0x20) {
					out += "\\u00";
					out += hex[c >> 4];
					out += hex[c & 0xF];
				} else {
					out += char (c);
				}
		}
	}
	out += '"';
}

// The schema text goes in unquoted and unescaped, so it must be valid JSON by itself; a command
// without a schema gets the word null.
void AppendSchema (std::string& out, const GS::Optional<GS::UniString>& schema)
{
	static const std::string null = "null";
	out += schema.HasValue () ? schema.Get ().ToUTF8 () : null;
}

void AppendCommandRecord (std::string& out, const CommandInfo& command)
{
	const std::string indent (16, ' ');
	out += "{\n";
	out += indent + "\"name\": ";
	AppendJsonString (out, command.name.ToUTF8 ());
	out += ",\n" + indent + "\"version\": ";
	AppendJsonString (out, command.version.ToUTF8 ());
	out += ",\n" + indent + "\"description\": ";
	AppendJsonString (out, command.description.ToUTF8 ());
	out += ",\n" + indent + "\"inputScheme\": ";
	AppendSchema (out, command.inputScheme);
	out += ",\n" + indent + "\"outputScheme\": ";
	AppendSchema (out, command.outputScheme);
	out += "\n" + std::string (12, ' ') + "}";
}

void AppendGroupRecord (std::string& out, const CommandGroup& group)
{
	const std::string indent (12, ' ');
	out += "{\n";
	out += indent + "\"name\": ";
	AppendJsonString (out, group.name.ToUTF8 ());
	out += ",\n" + indent + "\"commands\": [";
	for (UIndex i = 0; i < group.commands.GetSize (); ++i) {
		if (i > 0)
			out += ",";
		AppendCommandRecord (out, group.commands[i]);
	}
	out += "]\n" + std::string (8, ' ') + "}";
}

}

GS::UniString BuildCommandDefinitionsText (const GS::Array<CommandGroup>& groups)
{
	std::string out = "var gCommands = [";
	// The comma is written before each entry but the first, so no groups give "var gCommands =
	// [];" and the list never ends in a comma.
	for (UIndex i = 0; i < groups.GetSize (); ++i) {
		if (i > 0)
			out += ",";
		AppendGroupRecord (out, groups[i]);
	}
	out += "];";
	return GS::UniString (out.c_str ());
}
