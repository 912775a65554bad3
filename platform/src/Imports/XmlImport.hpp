// What the Classification Manager and Property Manager imports share: the XML text parsed whole and
// checked against its format before anything changes (README.md beside this file describes both
// formats), and the guids the imported objects take. Internal to acplatform.
#pragma once

#include "ACAPI/APIErrors.hpp"
#include "Core/ProjectState.hpp"

#include <pugixml.hpp>

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>

namespace acstub::model::xmlimport {

// Text the import refuses: most often text that is not in the format (APIERR_BADPARS); a text in
// the format whose content the project refuses carries the code the project's changes answer. The
// message names the place (README.md's element path) and what is wrong there.
struct FormatError : std::runtime_error {
	explicit FormatError (const std::string& problem, GSErrCode code = APIERR_BADPARS) : std::runtime_error (problem), code (code) {}
	GSErrCode code;
};

// Trees nested deeper than this are refused: nothing real comes near it, and the walks stay shallow.
constexpr size_t MaxNesting = 256;

// Parses the whole text. Throws FormatError for text that is not well-formed, that holds U+0000
// (the reader would end there), whose DOCTYPE declares entities or names an external subset
// (nothing is loaded or expanded, but such a document is refused plainly), or whose one root
// element is none of rootNames. Each refusal names the line where it was found.
void LoadDocument (pugi::xml_document& document, const GS::UniString& text, std::initializer_list<const char*> rootNames);

// The element's path from the root, each step with its position among same-named siblings:
// "ClassificationSystems/ClassificationSystem[2]/Item[1]".
std::string PlaceOf (const pugi::xml_node& node);

// Throws FormatError unless the element holds only the attributes named (each once), only child
// elements of the names given, and no text.
void CheckShape (const pugi::xml_node& node, std::initializer_list<const char*> attributes, std::initializer_list<const char*> children);

// An attribute's text; empty when it is absent.
GS::UniString TextOf (const pugi::xml_node& node, const char* attribute);
// An attribute that must be given and not be empty.
GS::UniString RequiredTextOf (const pugi::xml_node& node, const char* attribute);
// An optional guid: none when absent; a text that is no guid, or the null guid, is refused.
std::optional<API_Guid> OptionalGuidOf (const pugi::xml_node& node, const char* attribute);
// The text of the element's one child element of that name (for formats that hold their values as
// elements, <Name>Walls</Name>): empty when absent; refused when required and absent or empty,
// given twice, or holding attributes or elements of its own.
GS::UniString ChildTextOf (const pugi::xml_node& node, const char* child, bool required = false);
// "true" or "false"; fallback when absent.
bool BooleanOf (const pugi::xml_node& node, const char* attribute, bool fallback);
// Throws FormatError naming the element's line and place: "line 4, Root/Item[2]: problem".
[[noreturn]] void Refuse (const pugi::xml_node& node, const std::string& problem, GSErrCode code = APIERR_BADPARS);

// The guid an imported object takes: the one the text gives, unless the project holds something
// else under it (self: the object being replaced may hand its own guid on); else a new one.
API_Guid ImportedGuid (const ProjectState& project, const std::optional<API_Guid>& wanted, const API_Guid& self = APINULLGuid);

// Why the last import refused its text (empty after one that took it), so that tests can tell one
// refusal from another: the code alone says little. The caller who asked is told too (out).
void NoteImportProblem (const std::string& problem, GS::UniString* out = nullptr);
std::string LastImportProblem ();

}
