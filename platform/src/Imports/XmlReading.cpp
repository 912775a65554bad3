// Reading an import's XML: parsed whole by pugixml, which loads no DTD and expands no entity of its
// own, and checked element by element so that nothing outside the format slips through.
#include "Imports/XmlImport.hpp"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <unordered_set>
#include <vector>

namespace acstub::model::xmlimport {

namespace {

bool IsXmlSpace (char c)
{
	return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// What a DOCTYPE brings: its value is the text between "<!DOCTYPE" and the closing ">", such as
// `Root SYSTEM "x.dtd"` or `Root [ <!ENTITY e "..."> ]`. Only a bare name with an internal subset
// free of entity declarations is let through.
void CheckDoctype (const pugi::xml_node& doctype)
{
	const std::string value = doctype.value ();
	size_t at = 0;
	while (at < value.size () && IsXmlSpace (value[at]))
		++at;
	while (at < value.size () && !IsXmlSpace (value[at]) && value[at] != '[')
		++at;	// the root element's name
	while (at < value.size () && IsXmlSpace (value[at]))
		++at;
	const std::string rest = value.substr (at);
	if (rest.starts_with ("SYSTEM") || rest.starts_with ("PUBLIC"))
		throw FormatError ("the DOCTYPE names an external subset; no DTD is loaded");
	if (rest.find ("<!ENTITY") != std::string::npos)
		throw FormatError ("the DOCTYPE declares entities; none are expanded");
	if (!rest.empty () && rest.front () != '[')
		throw FormatError ("the DOCTYPE is not of a known form");
}

std::mutex  problemMutex;
std::string lastProblem;

// Where the lines of the text last loaded begin, so that a refusal names the line of its element;
// kept with the document it belongs to, and only used for that document's nodes.
struct LineTable {
	const void*         document = nullptr;
	std::vector<size_t> starts;
};
thread_local LineTable lines;

size_t LineAt (const std::vector<size_t>& starts, size_t offset)
{
	return static_cast<size_t> (std::upper_bound (starts.begin (), starts.end (), offset) - starts.begin ());
}

std::string LineOf (const pugi::xml_node& node)
{
	const ptrdiff_t offset = node.offset_debug ();
	if (offset < 0 || node.root ().internal_object () != lines.document)
		return {};
	return "line " + std::to_string (LineAt (lines.starts, static_cast<size_t> (offset))) + ", ";
}

// A refusal of the document as a whole, at the element it concerns.
[[noreturn]] void RefuseAt (const pugi::xml_node& node, const std::string& problem)
{
	throw FormatError (LineOf (node) + "<" + node.name () + ">: " + problem);
}

}

void LoadDocument (pugi::xml_document& document, const GS::UniString& text, std::initializer_list<const char*> rootNames)
{
	const std::string utf8 = text.ToUTF8 ();
	if (utf8.find ('\0') != std::string::npos)
		throw FormatError ("the text holds the character U+0000");
	lines = { document.internal_object (), { 0 } };
	for (size_t at = utf8.find ('\n'); at != std::string::npos; at = utf8.find ('\n', at + 1))
		lines.starts.push_back (at + 1);
	// No whitespace-only text nodes (the formats have no text), doctypes kept so they can be judged;
	// comments and processing instructions are left out of the tree.
	const unsigned int options = pugi::parse_default | pugi::parse_doctype;
	const pugi::xml_parse_result result = document.load_buffer (utf8.data (), utf8.size (), options, pugi::encoding_utf8);
	if (!result)
		throw FormatError ("line " + std::to_string (LineAt (lines.starts, static_cast<size_t> (std::max<ptrdiff_t> (result.offset, 0)))) +
						   ": not well-formed XML: " + result.description ());
	pugi::xml_node root;
	for (const pugi::xml_node& node : document.children ()) {
		switch (node.type ()) {
			case pugi::node_doctype:
				if (root)
					throw FormatError (LineOf (node) + "a DOCTYPE after the root element");
				try {
					CheckDoctype (node);
				} catch (const FormatError& problem) {
					throw FormatError (LineOf (node) + problem.what ());
				}
				break;
			case pugi::node_element:
				if (root)
					RefuseAt (node, "more than one root element");
				root = node;
				break;
			default:
				throw FormatError (LineOf (node) + "text outside the root element");
		}
	}
	if (!root)
		throw FormatError ("no root element");
	std::string expected;
	for (const char* name : rootNames) {
		if (std::strcmp (root.name (), name) == 0)
			return;
		expected += std::string (expected.empty () ? "<" : "> or <") + name;
	}
	RefuseAt (root, "the root element is <" + std::string (root.name ()) + ">, not " + expected + ">");
}

std::string PlaceOf (const pugi::xml_node& node)
{
	std::string place;
	for (pugi::xml_node at = node; at && at.type () == pugi::node_element; at = at.parent ()) {
		std::string step = at.name ();
		if (at.parent ().type () == pugi::node_element) {
			size_t position = 1;
			for (pugi::xml_node before = at.previous_sibling (at.name ()); before; before = before.previous_sibling (at.name ()))
				++position;
			step += "[" + std::to_string (position) + "]";
		}
		place = place.empty () ? step : step + "/" + place;
	}
	return place;
}

void Refuse (const pugi::xml_node& node, const std::string& problem, GSErrCode code)
{
	throw FormatError (LineOf (node) + PlaceOf (node) + ": " + problem, code);
}

void CheckShape (const pugi::xml_node& node, std::initializer_list<const char*> attributes, std::initializer_list<const char*> children)
{
	const auto listed = [] (std::initializer_list<const char*> names, const char* name) {
		return std::any_of (names.begin (), names.end (), [&] (const char* known) { return std::strcmp (known, name) == 0; });
	};
	// pugixml keeps a repeated attribute; XML does not allow one.
	std::unordered_set<std::string> seen;
	for (const pugi::xml_attribute& attribute : node.attributes ()) {
		if (!listed (attributes, attribute.name ()))
			Refuse (node, std::string ("unknown attribute \"") + attribute.name () + "\"");
		if (!seen.insert (attribute.name ()).second)
			Refuse (node, std::string ("the attribute \"") + attribute.name () + "\" is given twice");
	}
	// Named at the line of the child, in the place of the element that holds it.
	for (const pugi::xml_node& child : node.children ()) {
		if (child.type () != pugi::node_element)
			throw FormatError (LineOf (child) + PlaceOf (node) + ": text is not part of the format");
		if (!listed (children, child.name ()))
			throw FormatError (LineOf (child) + PlaceOf (node) + ": unknown element <" + child.name () + ">");
	}
}

GS::UniString TextOf (const pugi::xml_node& node, const char* attribute)
{
	return GS::UniString (node.attribute (attribute).value ());
}

GS::UniString RequiredTextOf (const pugi::xml_node& node, const char* attribute)
{
	const pugi::xml_attribute given = node.attribute (attribute);
	if (!given)
		Refuse (node, std::string ("the attribute \"") + attribute + "\" is missing");
	if (*given.value () == '\0')
		Refuse (node, std::string ("the attribute \"") + attribute + "\" is empty");
	return GS::UniString (given.value ());
}

GS::UniString ChildTextOf (const pugi::xml_node& node, const char* child, bool required)
{
	const pugi::xml_node given = node.child (child);
	if (!given) {
		if (required)
			Refuse (node, std::string ("the element <") + child + "> is missing");
		return {};
	}
	if (given.next_sibling (child))
		Refuse (given.next_sibling (child), std::string ("a second <") + child + ">");
	if (given.first_attribute ())
		Refuse (given, std::string ("unknown attribute \"") + given.first_attribute ().name () + "\"");
	std::string text;
	for (const pugi::xml_node& part : given.children ()) {
		if (part.type () != pugi::node_pcdata && part.type () != pugi::node_cdata)
			Refuse (given, std::string ("unknown element <") + part.name () + ">");
		text += part.value ();
	}
	if (required && text.empty ())
		Refuse (given, "the element is empty");
	return GS::UniString (text.c_str ());
}

std::optional<API_Guid> OptionalGuidOf (const pugi::xml_node& node, const char* attribute)
{
	const pugi::xml_attribute given = node.attribute (attribute);
	if (!given)
		return std::nullopt;
	const API_Guid guid = APIGuidFromString (given.value ());
	if (IsNullGuid (guid))
		Refuse (node, std::string ("\"") + given.value () + "\" is no guid (or the null guid, which names nothing)");
	return guid;
}

bool BooleanOf (const pugi::xml_node& node, const char* attribute, bool fallback)
{
	const pugi::xml_attribute given = node.attribute (attribute);
	if (!given)
		return fallback;
	if (std::strcmp (given.value (), "true") == 0)
		return true;
	if (std::strcmp (given.value (), "false") == 0)
		return false;
	Refuse (node, std::string ("the attribute \"") + attribute + "\" is \"" + given.value () + "\", not true or false");
}

API_Guid ImportedGuid (const ProjectState& project, const std::optional<API_Guid>& wanted, const API_Guid& self)
{
	if (wanted.has_value () && (*wanted == self || !IsGuidInUse (project, *wanted)))
		return *wanted;
	return NewGuid ();
}

void NoteImportProblem (const std::string& problem, GS::UniString* out)
{
	if (out != nullptr)
		*out = GS::UniString (problem.c_str ());
	std::lock_guard<std::mutex> lock (problemMutex);
	lastProblem = problem;
}

std::string LastImportProblem ()
{
	std::lock_guard<std::mutex> lock (problemMutex);
	return lastProblem;
}

}
