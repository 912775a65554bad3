// The add-on's registered commands as Host.ListCommands lists them. Archicad is handed a command's
// namespace, name and schemas only; its group, version and description are the add-on's own record,
// which the add-on publishes through its GenerateDocumentation command. The host runs that command
// once per registry into a folder of its own and reads the record back.
#include "JsonInterface/AddOnCommandCall.hpp"

#include "ACAPI/APIAddOnCommand.hpp"
#include "ACAPI/APIErrors.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/State.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <unordered_map>

namespace acstub::JsonInterface {

namespace {

constexpr const char* DocumentationCommandName = "GenerateDocumentation";
constexpr const char* CommandRecordsFile = "command_definitions.js";
constexpr const char* CommandRecordsPrefix = "var gCommands = ";

// What the add-on documents of one command beyond what it hands Archicad.
struct DocumentedCommand {
	Json group;
	Json version;
	Json description;
};

// The record holds the commands of the documenting command's namespace, by name.
struct Documentation {
	std::string                                        nameSpace;
	std::unordered_map<std::string, DocumentedCommand> commands;
};

struct DocumentationCache {
	std::mutex    mutex;
	UInt64        serial = 0;	// the documenting command's registration; 0: nothing read yet
	Documentation documentation;
};

DocumentationCache& TheDocumentationCache ()
{
	static DocumentationCache cache;
	return cache;
}

[[noreturn]] void ThrowUnreadableDocumentation (const std::string& why)
{
	throw RequestError { APIERR_GENERAL, "The add-on's command documentation could not be read: " + why };
}

// A folder of the listing's own under the data folder, gone with the scope.
class DocumentationFolder {
public:
	DocumentationFolder ()
	{
		std::error_code ignored;
		std::filesystem::create_directories (GetDataFolder (), ignored);
		std::string pattern = (std::filesystem::path (GetDataFolder ()) / "command-documentation-XXXXXX").string ();
		if (::mkdtemp (pattern.data ()) == nullptr)
			ThrowUnreadableDocumentation ("no folder could be made for it in " + GetDataFolder () + ".");
		path = pattern;
	}
	~DocumentationFolder ()
	{
		std::error_code ignored;
		std::filesystem::remove_all (path, ignored);
	}
	DocumentationFolder (const DocumentationFolder&) = delete;
	DocumentationFolder& operator= (const DocumentationFolder&) = delete;

	std::filesystem::path path;
};

std::string ReadCommandRecordsText (const std::filesystem::path& file)
{
	std::ifstream stream (file, std::ios::binary);
	if (!stream)
		ThrowUnreadableDocumentation (file.string () + " could not be opened.");
	std::ostringstream text;
	text << stream.rdbuf ();
	return text.str ();
}

Documentation ParseCommandRecords (const std::string& nameSpace, const std::string& text)
{
	const std::string prefix = CommandRecordsPrefix;
	if (text.size () <= prefix.size () || text.compare (0, prefix.size (), prefix) != 0 || text.back () != ';')
		ThrowUnreadableDocumentation (std::string (CommandRecordsFile) + " is not '" + prefix + "...;'.");
	Json groups = Json::parse (text.begin () + std::string::difference_type (prefix.size ()), text.end () - 1, nullptr, false);
	if (!groups.is_array ())
		ThrowUnreadableDocumentation (std::string (CommandRecordsFile) + " holds no list of groups.");
	Documentation result { nameSpace, {} };
	for (const Json& group : groups) {
		if (!group.is_object () || !group.contains ("commands") || !group["commands"].is_array ())
			continue;
		const Json name = group.value ("name", Json ());
		for (const Json& command : group["commands"])
			if (command.is_object () && command.contains ("name") && command["name"].is_string ())
				result.commands.emplace (command["name"].get<std::string> (),
										 DocumentedCommand { name, command.value ("version", Json ()), command.value ("description", Json ()) });
	}
	return result;
}

Documentation ReadDocumentation (const std::string& nameSpace)
{
	DocumentationFolder folder;
	const Json answer = CallAddOnCommand (nameSpace, DocumentationCommandName, { { "destinationFolder", folder.path.string () } });
	if (answer != Json { { "success", true } })
		ThrowUnreadableDocumentation (std::string (DocumentationCommandName) + " answered " + answer.dump () + ".");
	return ParseCommandRecords (nameSpace, ReadCommandRecordsText (folder.path / CommandRecordsFile));
}

// The documentation of the registry that the documenting command belongs to: read when that
// command is new, kept while it stays registered. Empty when the add-on documents nothing.
Documentation DocumentationOf (const std::vector<API_AddOnCommand*>& commands)
{
	for (const API_AddOnCommand* command : commands) {
		if (command->GetName ().ToStd () != DocumentationCommandName)
			continue;
		const std::string nameSpace = command->GetNamespace ().ToStd ();
		std::optional<RegisteredCommand> registered = FindRegisteredCommand (nameSpace, DocumentationCommandName);
		if (!registered.has_value ())
			break;
		DocumentationCache& cache = TheDocumentationCache ();
		std::lock_guard lock (cache.mutex);
		if (cache.serial != registered->serial) {
			cache.documentation = ReadDocumentation (nameSpace);
			cache.serial = registered->serial;
		}
		return cache.documentation;
	}
	return {};
}

std::optional<Json> ParseRegisteredSchema (const GS::Optional<GS::UniString>& text, const std::string& command, const char* what)
{
	if (!text.HasValue ())
		return std::nullopt;
	Json value = Json::parse (text.Get ().ToUTF8 (), nullptr, false);
	if (value.is_discarded () || !value.is_object ())
		throw RequestError { APIERR_GENERAL, "The " + std::string (what) + " of " + command + " is not a JSON object." };
	return value;
}

// "#/Name" or "#/Name/..." names the definition Name; any other reference names none.
std::optional<std::string> DefinitionName (const Json& reference)
{
	if (!reference.is_string ())
		return std::nullopt;
	const std::string& text = reference.get_ref<const std::string&> ();
	if (text.size () < 3 || text.compare (0, 2, "#/") != 0)
		return std::nullopt;
	return text.substr (2, text.find ('/', 2) - 2);
}

void CollectReferences (const Json& schema, std::vector<std::string>& names)
{
	if (schema.is_object ()) {
		for (const auto& [key, value] : schema.items ()) {
			if (key == "$ref") {
				if (std::optional<std::string> name = DefinitionName (value))
					names.push_back (*name);
			} else {
				CollectReferences (value, names);
			}
		}
	} else if (schema.is_array ()) {
		for (const Json& item : schema)
			CollectReferences (item, names);
	}
}

// The schema as the host checks it: the definitions become members of its root, so that "#/Name"
// is a plain pointer into it. Only the definitions it reaches are carried.
Json SchemaWithDefinitions (Json schema, const Json* definitions)
{
	if (definitions == nullptr)
		return schema;
	// In the order they are first referred to.
	std::vector<std::string> referred;
	CollectReferences (schema, referred);
	std::set<std::string> taken;
	for (const auto& [key, value] : schema.items ())
		taken.insert (key);
	for (size_t next = 0; next < referred.size (); ++next) {
		const std::string name = referred[next];
		auto definition = definitions->find (name);
		if (definition == definitions->end () || !taken.insert (name).second)
			continue;
		schema[name] = *definition;
		CollectReferences (*definition, referred);
	}
	return schema;
}

// Follows a chain of references within the schema root; a chain that loops or leads nowhere
// stops at its last schema.
const Json& FollowReferences (const Json& schema, const Json& root)
{
	const Json* current = &schema;
	std::set<std::string> seen;
	while (current->is_object () && current->contains ("$ref")) {
		std::optional<std::string> name = DefinitionName ((*current)["$ref"]);
		if (!name.has_value () || !seen.insert (*name).second || !root.contains (*name))
			break;
		current = &root[*name];
	}
	return *current;
}

Json ValueOrNull (const Json& object, const char* key)
{
	return object.is_object () && object.contains (key) ? object[key] : Json ();
}

Json ParametersOf (const Json& root)
{
	const Json& top = FollowReferences (root, root);
	Json parameters = Json::array ();
	const Json properties = ValueOrNull (top, "properties");
	if (!properties.is_object ())
		return parameters;
	const Json required = ValueOrNull (top, "required");
	for (const auto& [name, property] : properties.items ()) {
		const Json& resolved = FollowReferences (property, root);
		Json description = ValueOrNull (property, "description");
		if (description.is_null ())
			description = ValueOrNull (resolved, "description");
		const bool isRequired = required.is_array () && std::find (required.begin (), required.end (), Json (name)) != required.end ();
		parameters.push_back ({ { "name", name }, { "type", ValueOrNull (resolved, "type") }, { "required", isRequired },
								{ "description", std::move (description) } });
	}
	return parameters;
}

// Every command of an add-on attaches the same definitions text: it is parsed once.
class DefinitionsByText {
public:
	const Json* Find (const GS::Optional<GS::UniString>& text, const std::string& command)
	{
		if (!text.HasValue ())
			return nullptr;
		std::string key = text.Get ().ToUTF8 ();
		auto known = parsed.find (key);
		if (known == parsed.end ()) {
			std::optional<Json> definitions = ParseRegisteredSchema (text, command, "schema definitions text");
			known = parsed.emplace (std::move (key), std::move (*definitions)).first;
		}
		return &known->second;
	}

private:
	std::map<std::string, Json> parsed;
};

}

Json ListAddOnCommands ()
{
	const std::vector<API_AddOnCommand*> commands = GetAddOnCommands ();
	const Documentation documentation = DocumentationOf (commands);
	DefinitionsByText definitions;
	Json result = Json::array ();
	for (const API_AddOnCommand* command : commands) {
		const std::string nameSpace = command->GetNamespace ().ToStd ();
		const std::string name = command->GetName ().ToStd ();
		const std::string fullName = nameSpace + "." + name;
		DocumentedCommand record;
		if (auto found = documentation.commands.find (name); nameSpace == documentation.nameSpace && found != documentation.commands.end ())
			record = found->second;
		Json parameters = Json::array ();
		Json inputSchema;
		if (std::optional<Json> schema = ParseRegisteredSchema (command->GetInputParametersSchema (), fullName, "input schema")) {
			inputSchema = SchemaWithDefinitions (std::move (*schema), definitions.Find (command->GetSchemaDefinitions (), fullName));
			parameters = ParametersOf (inputSchema);
		}
		Json entry = Json::object ();
		entry["namespace"] = nameSpace;
		entry["name"] = name;
		entry["group"] = std::move (record.group);
		entry["version"] = std::move (record.version);
		entry["description"] = std::move (record.description);
		entry["parameters"] = std::move (parameters);
		entry["inputSchema"] = std::move (inputSchema);
		result.push_back (std::move (entry));
	}
	return result;
}

}
