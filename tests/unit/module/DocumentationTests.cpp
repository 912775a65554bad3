// The command registry and the documentation files that GenerateDocumentation writes.
#include "AddOnFixture.hpp"

#include "ACAPI/ACAPinc.hpp"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

namespace {

const char* const GroupNames[] = {
	"Application Commands", "Project Commands", "Custom Data Commands", "Element Commands",
	"Element grouping Commands", "Favorites Commands", "Property Commands", "Classification Commands",
	"Attribute Commands", "IFC Commands", "Library Commands", "Teamwork Commands", "Navigator Commands",
	"Graphic Override Commands", "Issue Management Commands", "Revision Management Commands",
	"Design Options Commands", "Keynote Commands", "Project Data Commands", "MEP Commands",
	"MEP Commands (extended)", "Analytical Commands", "Solid Element Operation Commands",
	"Script UI Commands", "Developer Commands",
};

std::string ReadFile (const std::filesystem::path& path)
{
	std::ifstream in (path, std::ios::binary);
	std::stringstream content;
	content << in.rdbuf ();
	return content.str ();
}

const char* const GenerateDocumentationRecord =
	"{\n"
	"                \"name\": \"GenerateDocumentation\",\n"
	"                \"version\": \"1.0.7\",\n"
	"                \"description\": \"Generates files for the documentation. Used by Orvak developers only.\",\n"
	"                \"inputScheme\": {\n"
	"    \"type\": \"object\",\n"
	"    \"properties\": {\n"
	"        \"destinationFolder\": {\n"
	"            \"type\": \"string\",\n"
	"            \"description\": \"Destination folder for the generated documentation files.\",\n"
	"            \"minLength\": 1\n"
	"        }\n"
	"    },\n"
	"    \"additionalProperties\": false,\n"
	"    \"required\": [\n"
	"        \"destinationFolder\"\n"
	"    ]\n"
	"},\n"
	"                \"outputScheme\": {\n"
	"    \"$ref\": \"#/ExecutionResult\"\n"
	"}\n"
	"            }";

class DocumentationTest : public AddOnFixture {};

}

TEST_F (DocumentationTest, WritesBothFiles)
{
	StartAddOn ();
	const std::filesystem::path folder = TempFolder () / "docs";
	std::filesystem::create_directories (folder);

	// A longer earlier file must not leave a stale tail behind.
	std::ofstream (folder / "command_definitions.js") << std::string (2000000, 'x');

	nlohmann::json answer = Execute ("GenerateDocumentation", { { "destinationFolder", folder.string () } });
	EXPECT_EQ (answer, nlohmann::json ({ { "success", true } }));

	// The group records in table order, every registered command in them, and the last group byte for byte.
	const std::string commands = ReadFile (folder / "command_definitions.js");
	ASSERT_TRUE (commands.starts_with ("var gCommands = [{\n            \"name\": \"Application Commands\""));
	const std::string developerGroup = "{\n            \"name\": \"Developer Commands\",\n            \"commands\": [" +
									   std::string (GenerateDocumentationRecord) + "]\n        }];";
	EXPECT_TRUE (commands.ends_with ("," + developerGroup));
	nlohmann::json groups = nlohmann::json::parse (commands.substr (16, commands.size () - 17));
	ASSERT_EQ (groups.size (), std::size (GroupNames));
	std::set<std::string> documented;
	for (size_t i = 0; i < groups.size (); ++i) {
		EXPECT_EQ (groups[i]["name"], GroupNames[i]);
		for (const nlohmann::json& command : groups[i]["commands"])
			documented.insert (command["name"].get<std::string> ());
	}
	for (API_AddOnCommand* command : acstub::GetAddOnCommands ())
		EXPECT_TRUE (documented.count (command->GetName ().ToStd ())) << command->GetName ().ToStd ();

	const std::string definitions = ReadFile (folder / "common_schema_definitions.js");
	// The shared definitions as the add-on's resource holds them: the file it is made from.
	EXPECT_EQ (definitions, "var gSchemaDefinitions = " + ReadFile (std::filesystem::path (ORVAK_ADDON_RESOURCES_FOLDER) / "SchemaDefinitions.json") + ";");
	nlohmann::json parsed = nlohmann::json::parse (definitions.substr (25, definitions.size () - 26));
	EXPECT_TRUE (parsed.contains ("ExecutionResult"));

	// Same registry, same bytes.
	Execute ("GenerateDocumentation", { { "destinationFolder", folder.string () } });
	EXPECT_EQ (ReadFile (folder / "command_definitions.js"), commands);
}

TEST_F (DocumentationTest, AHalfWrittenDocumentationFails)
{
	StartAddOn ();
	// The first file is written, the second refused: the answer of an unwritable folder.
	const std::filesystem::path folder = TempFolder () / "half";
	std::filesystem::create_directories (folder);
	acstub::InjectFault ("IO::File::Open", APIERR_GENERAL, acstub::FaultMode::Next, 1, (folder / "command_definitions.js").string ());
	EXPECT_EQ (Execute ("GenerateDocumentation", { { "destinationFolder", folder.string () } }),
			   nlohmann::json ({ { "error", { { "code", APIERR_GENERAL }, { "message", "Failed to generate documentation." } } }, { "success", false } }));
	EXPECT_TRUE (std::filesystem::exists (folder / "common_schema_definitions.js"));
}

// The documentation is what script authors read: it changes only when a command's list entry does.
// The stored copy is the reference; after a deliberate change to the lists, running this test with
// ORVAK_UPDATE_DOCUMENTATION_REFERENCE=1 writes the new documentation over it.
TEST_F (DocumentationTest, MatchesTheStoredReference)
{
	StartAddOn ();
	const std::filesystem::path folder = TempFolder () / "docs";
	std::filesystem::create_directories (folder);
	ASSERT_EQ (Execute ("GenerateDocumentation", { { "destinationFolder", folder.string () } }), nlohmann::json ({ { "success", true } }));

	const std::filesystem::path reference = std::filesystem::path (ORVAK_CASES_FOLDER).parent_path () / "module" / "reference";
	const bool update = std::getenv ("ORVAK_UPDATE_DOCUMENTATION_REFERENCE") != nullptr;
	for (const char* file : { "command_definitions.js", "common_schema_definitions.js" }) {
		const std::string written = ReadFile (folder / file);
		if (update)
			std::ofstream (reference / file, std::ios::binary) << written;
		const std::string stored = ReadFile (reference / file);
		ASSERT_FALSE (stored.empty ()) << (reference / file);
		// The first differing byte says where, without printing a megabyte.
		const size_t at = std::mismatch (written.begin (), written.end (), stored.begin (), stored.end ()).first - written.begin ();
		EXPECT_EQ (written.size (), stored.size ()) << file;
		EXPECT_EQ (at, std::min (written.size (), stored.size ())) << file << " differs at byte " << at << ": \""
			<< written.substr (at > 80 ? at - 80 : 0, 160) << "\"";
	}
}
