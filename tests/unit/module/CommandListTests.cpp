// The declarative command lists against the module: every listed command registered in its group
// in list order, and every parameter a command reads declared by its input schema.
#include "AddOnFixture.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "StandIn/Project.hpp"

#include <fstream>
#include <set>
#include <sstream>

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

const fs::path AddOnResourceFolder = ORVAK_ADDON_RESOURCES_FOLDER;

json ReadResourceJson (const fs::path& path)
{
	std::ifstream in (path, std::ios::binary);
	std::stringstream content;
	content << in.rdbuf ();
	return json::parse (content.str ());
}

struct ListedGroup {
	std::string              name;
	std::vector<std::string> commands;
};

// The groups in table order, each with the commands of its list (none when it has no list yet); a
// group split by capability in the order of its Order.json, which names every capability's
// commands once.
std::vector<ListedGroup> ReadCommandLists ()
{
	std::vector<ListedGroup> groups;
	const fs::path lists = AddOnResourceFolder / "Commands";
	for (const json& group : ReadResourceJson (lists / "Groups.json")) {
		ListedGroup listed { group.at ("name"), {} };
		const std::string folder = group.at ("folder");
		if (fs::is_directory (lists / folder)) {
			const json order = ReadResourceJson (lists / folder / "Order.json");
			for (const json& name : order.at ("order"))
				listed.commands.push_back (name);
			std::multiset<std::string> inCapabilities;
			for (const fs::directory_entry& entry : fs::directory_iterator (lists / folder))
				if (entry.path ().filename () != "Order.json") {
					const json list = ReadResourceJson (entry.path ());
					for (const json& command : list.at ("commands"))
						inCapabilities.insert (command.at ("name").get<std::string> ());
				}
			EXPECT_EQ (inCapabilities, std::multiset<std::string> (listed.commands.begin (), listed.commands.end ())) << folder;
		} else if (fs::exists (lists / (folder + ".json"))) {
			const json list = ReadResourceJson (lists / (folder + ".json"));
			for (const json& command : list.at ("commands"))
				listed.commands.push_back (command.at ("name"));
		}
		groups.push_back (listed);
	}
	return groups;
}

// Undeclared reads already known, each waiting for its fix in the add-on: GetAllElements runs
// GetElementsByType's Execute, which reads "elementType" when present.
const std::set<std::pair<std::string, std::string>> KnownUndeclaredReads = { { "GetAllElements", "elementType" } };

class CommandListTest : public AddOnFixture {
protected:
	void SetUp () override
	{
		AddOnFixture::SetUp ();
		ASSERT_EQ (acstub::OpenSampleProject (), "");
		StartAddOn ();
	}

	void TearDown () override
	{
		acstub::SetInputSchemaValidation (true);
		AddOnFixture::TearDown ();
	}

	// The registry as GenerateDocumentation writes it: the groups with their command records.
	json DocumentedGroups ()
	{
		const fs::path folder = TempFolder () / "documentation";
		fs::create_directories (folder);
		EXPECT_EQ (Execute ("GenerateDocumentation", { { "destinationFolder", folder.string () } }), json ({ { "success", true } }));
		std::ifstream in (folder / "command_definitions.js", std::ios::binary);
		std::stringstream content;
		content << in.rdbuf ();
		const std::string text = content.str ();
		const std::string head = "var gCommands = ";
		EXPECT_TRUE (text.starts_with (head) && text.ends_with (";")) << text.substr (0, 40);
		return json::parse (text.substr (head.size (), text.size () - head.size () - 1));
	}

	// A plausible value for a schema, or null when it cannot make one; texts are paths inside
	// the test's folder, so that a command that writes files writes them there.
	json PlausibleValue (const json& schema, int depth = 0)
	{
		if (depth > 12 || !schema.is_object ())
			return nullptr;
		if (schema.contains ("$ref")) {
			const std::string ref = schema["$ref"];
			if (!ref.starts_with ("#/") || !Definitions ().contains (ref.substr (2)))
				return nullptr;
			return PlausibleValue (Definitions ()[ref.substr (2)], depth + 1);
		}
		for (const char* choice : { "oneOf", "anyOf" })
			if (schema.contains (choice) && !schema[choice].empty ())
				return PlausibleValue (schema[choice][0], depth + 1);
		if (schema.contains ("enum") && !schema["enum"].empty ())
			return schema["enum"][0];
		const std::string type = schema.value ("type", "");
		if (type == "string" && schema.value ("pattern", "").find ("[0-9a-fA-F]{8}") != std::string::npos)
			return "4845DF18-C471-48C3-BC8C-F668B236A5FC";	// a wall of the sample project
		if (type == "string")
			return (TempFolder () / "probe").string ();
		if (type == "integer" || type == "number")
			return schema.value ("minimum", json (1));
		if (type == "boolean")
			return true;
		if (type == "array") {
			json item = PlausibleValue (schema.value ("items", json ()), depth + 1);
			return item.is_null () ? json::array () : json::array ({ item });
		}
		if (type == "object") {
			json object = json::object ();
			const json properties = schema.value ("properties", json::object ());
			for (const auto& [name, property] : properties.items ())
				if (json value = PlausibleValue (property, depth + 1); !value.is_null ())
					object[name] = value;
			return object;
		}
		return nullptr;
	}

	// A schema that is a shared definition as a whole declares that definition's properties.
	const json& DefinitionBehind (const json& schema)
	{
		if (!schema.is_object () || !schema.contains ("$ref") || !schema["$ref"].is_string ())
			return schema;
		const std::string ref = schema["$ref"];
		if (!ref.starts_with ("#/") || !Definitions ().contains (ref.substr (2)))
			return schema;
		return Definitions ()[ref.substr (2)];
	}

	const json& Definitions ()
	{
		if (definitions.is_null ())
			definitions = ReadResourceJson (AddOnResourceFolder / "SchemaDefinitions.json");
		return definitions;
	}

private:
	json definitions;
};

}

TEST_F (CommandListTest, EveryListedCommandIsRegisteredInItsGroupInListOrder)
{
	const std::vector<ListedGroup> listed = ReadCommandLists ();
	const json documented = DocumentedGroups ();
	ASSERT_EQ (documented.size (), listed.size ());
	std::vector<std::string> listOrder;
	for (size_t i = 0; i < listed.size (); ++i) {
		EXPECT_EQ (documented[i]["name"], listed[i].name);
		std::vector<std::string> names;
		for (const json& command : documented[i]["commands"])
			names.push_back (command["name"]);
		EXPECT_EQ (names, listed[i].commands) << listed[i].name;
		listOrder.insert (listOrder.end (), listed[i].commands.begin (), listed[i].commands.end ());
	}

	// Archicad was handed them in the same order, each once.
	std::vector<std::string> installed;
	for (API_AddOnCommand* command : acstub::GetAddOnCommands ())
		if (command->GetNamespace ().ToStd () == "OrvakCommand")
			installed.push_back (command->GetName ().ToStd ());
	EXPECT_EQ (installed, listOrder);
}

TEST_F (CommandListTest, EveryParameterACommandReadsIsInItsInputSchema)
{
	// Archicad's check would refuse most of these parameters; the commands must not look further than their schema all the same.
	acstub::SetInputSchemaValidation (false);
	size_t commandsRun = 0, namesRead = 0;
	for (const json& group : DocumentedGroups ()) {
		for (const json& command : group["commands"]) {
			const std::string name = command["name"];
			const json& schema = DefinitionBehind (command["inputScheme"]);
			std::set<std::string> declared;
			const json properties = schema.is_object () ? schema.value ("properties", json::object ()) : json::object ();
			for (const auto& [property, definition] : properties.items ())
				declared.insert (property);
			const json plausible = schema.is_object () ? PlausibleValue (schema) : json::object ();
			for (const json& parameters : { json::object (), plausible.is_object () ? plausible : json::object () }) {
				Execute (name, parameters);
				const std::vector<std::string> reads = acstub::GetParameterNamesReadByLastCommand ();
				namesRead += reads.size ();
				for (const std::string& read : reads)
					EXPECT_TRUE (declared.count (read) || KnownUndeclaredReads.count ({ name, read })) << name << " reads '" << read << "', which its input schema does not declare; parameters "
														<< parameters.dump ();
			}
			++commandsRun;
		}
	}
	EXPECT_GT (commandsRun, 0u);
	EXPECT_GT (namesRead, 0u) << "the probe saw no parameter read at all";
}
