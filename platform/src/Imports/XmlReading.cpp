// Reading an import's XML: parsed whole by pugixml, which loads no DTD and expands no entity of its
// own, and checked element by element so that nothing outside the format slips through.
#include "Imports/XmlImport.hpp"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <unordered_set>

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

}

void LoadDocument (pugi::xml_document& document, const GS::UniString& text, const char* rootName)
{
	const std::string utf8 = text.ToUTF8 ();
	if (utf8.find ('\0') != std::string::npos)
		throw FormatError ("the text holds the character U+0000");
	// No whitespace-only text nodes (the formats have no text), doctypes kept so they can be judged;
	// comments and processing instructions are left out of the tree.
	const unsigned int options = pugi::parse_default | pugi::parse_doctype;
	const pugi::xml_parse_result result = document.load_buffer (utf8.data (), utf8.size (), options, pugi::encoding_utf8);
	if (!result)
		throw FormatError (std::string ("not well-formed XML at offset ") + std::to_string (result.offset) + ": " + result.description ());
	pugi::xml_node root;
	for (const pugi::xml_node& node : document.children ()) {
		switch (node.type ()) {
			case pugi::node_doctype:
				if (root)
					throw FormatError ("a DOCTYPE after the root element");
				CheckDoctype (node);
				break;
			case pugi::node_element:
				if (root)
					throw FormatError ("more than one root element");
				root = node;
				break;
			default:
				throw FormatError ("text outside the root element");
		}
	}
	if (!root)
		throw FormatError ("no root element");
	if (std::strcmp (root.name (), rootName) != 0)
		throw FormatError (std::string ("the root element is <") + root.name () + ">, not <" + rootName + ">");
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
	throw FormatError (PlaceOf (node) + ": " + problem, code);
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
	for (const pugi::xml_node& child : node.children ()) {
		if (child.type () != pugi::node_element)
			Refuse (node, "text is not part of the format");
		if (!listed (children, child.name ()))
			Refuse (node, std::string ("unknown element <") + child.name () + ">");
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

void NoteImportProblem (const std::string& problem)
{
	std::lock_guard<std::mutex> lock (problemMutex);
	lastProblem = problem;
}

std::string LastImportProblem ()
{
	std::lock_guard<std::mutex> lock (problemMutex);
	return lastProblem;
}

}
