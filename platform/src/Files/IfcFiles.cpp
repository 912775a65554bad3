// IFC files: the project's export translators, saving as IFC with one of them, and Archicad's IFC
// add-on behind add-on communication, which opens, merges and saves IFC files without a named
// translator. The files are ISO-10303-21 text (IFC4); walls, slabs, columns and beams go out as
// their IFC entities, their geometry in the property set "Orvak_Geometry", each on its storey.
// An .ifczip is a zip archive whose one entry is the .ifc.
#include "Files/ProjectFile.hpp"
#include "Files/ZipArchive.hpp"
#include "Core/DomainHooks.hpp"

#include "ACAPI/APIAddOnCommunication.hpp"
#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APIIFC.hpp"
#include "ACAPI/APIProjectEvents.hpp"
#include "ACAPI/APIProjectOperations.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "InputOutput/Location.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Ifc.hpp"
#include "StandIn/Project.hpp"
#include "StandIn/Selection.hpp"

#include <array>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace acstub {

using namespace model;

namespace {

// ---- translators ---------------------------------------------------------------------------

std::vector<GS::UniString> IfcDefaultTranslators ()
{
	return { "Preview Translator", "General Translator", "Reference View Translator", "Structural Analysis Translator" };
}

void IfcApplyDefaults (Session& session)
{
	session.project.ifcExportTranslators = IfcDefaultTranslators ();
}

// The file keeps the list only once it differs from a new project's.
void IfcSaveTranslators (const ProjectState& project, short, Json& file)
{
	if (project.ifcExportTranslators == IfcDefaultTranslators ())
		return;
	Json names = Json::array ();
	for (const GS::UniString& name : project.ifcExportTranslators)
		names.push_back (name.ToUTF8 ());
	file["ifcExportTranslators"] = std::move (names);
}

// A file without the list has those of a new project.
void IfcLoadTranslators (const Json& file, ProjectState& project, short&)
{
	if (!file.contains ("ifcExportTranslators")) {
		project.ifcExportTranslators = IfcDefaultTranslators ();
		return;
	}
	std::vector<GS::UniString> names;
	ForEachListed (file, "ifcExportTranslators", [&] (const Json& item, const std::string& where) {
		names.push_back (GS::UniString (ReadText (item, where).c_str ()));
	});
	project.ifcExportTranslators = std::move (names);
}

const DomainRegistration IfcDomain ({ "ifcExportTranslators", 870, IfcApplyDefaults, nullptr, IfcSaveTranslators, IfcLoadTranslators, nullptr, nullptr });

// The inner reference names the translator by its place in the list.
GSHandle IfcTranslatorBlock (Int32 position)
{
	GSHandle block = BMAllocateHandle (sizeof (Int32), 0, 0);
	if (block != nullptr)
		std::memcpy (*block, &position, sizeof (Int32));
	return block;
}

std::optional<Int32> IfcTranslatorPosition (GSConstHandle block)
{
	if (block == nullptr || BMGetHandleSize (block) != static_cast<GSSize> (sizeof (Int32)))
		return std::nullopt;
	Int32 position = 0;
	std::memcpy (&position, *block, sizeof (Int32));
	return position;
}

// ---- GlobalIds ---------------------------------------------------------------------------

const char IfcBase64[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_$";

std::array<unsigned char, 16> IfcGuidBytes (const API_Guid& guid)
{
	std::string hex;
	for (char c : GuidText (guid))
		if (c != '-')
			hex += c;
	std::array<unsigned char, 16> bytes {};
	for (size_t i = 0; i < 16 && 2 * i + 1 < hex.size (); ++i)
		bytes[i] = static_cast<unsigned char> (std::stoi (hex.substr (2 * i, 2), nullptr, 16));
	return bytes;
}

// The 128 bits as 22 digits of base 64: the first takes the top 2 bits, each other 6.
std::string IfcGlobalId (const API_Guid& guid)
{
	const std::array<unsigned char, 16> bytes = IfcGuidBytes (guid);
	std::string id (22, '0');
	// 16 bytes = 1 + 5 * 3 bytes: the first byte gives 2 digits, each 3 bytes 4 digits.
	id[0] = IfcBase64[bytes[0] >> 6];
	id[1] = IfcBase64[bytes[0] & 63];
	for (int group = 0; group < 5; ++group) {
		const unsigned long n = (static_cast<unsigned long> (bytes[1 + 3 * group]) << 16) | (bytes[2 + 3 * group] << 8) | bytes[3 + 3 * group];
		for (int d = 0; d < 4; ++d)
			id[2 + 4 * group + d] = IfcBase64[(n >> (18 - 6 * d)) & 63];
	}
	return id;
}

std::optional<API_Guid> IfcGuidOfGlobalId (const std::string& id)
{
	if (id.size () != 22)
		return std::nullopt;
	int digits[22];
	for (size_t i = 0; i < 22; ++i) {
		const char* at = std::strchr (IfcBase64, id[i]);
		if (at == nullptr || id[i] == '\0')
			return std::nullopt;
		digits[i] = static_cast<int> (at - IfcBase64);
	}
	if (digits[0] > 3)
		return std::nullopt;
	unsigned char bytes[16];
	bytes[0] = static_cast<unsigned char> ((digits[0] << 6) | digits[1]);
	for (int group = 0; group < 5; ++group) {
		unsigned long n = 0;
		for (int d = 0; d < 4; ++d)
			n = (n << 6) | static_cast<unsigned long> (digits[2 + 4 * group + d]);
		bytes[1 + 3 * group] = static_cast<unsigned char> (n >> 16);
		bytes[2 + 3 * group] = static_cast<unsigned char> (n >> 8);
		bytes[3 + 3 * group] = static_cast<unsigned char> (n);
	}
	char text[40];
	std::snprintf (text, sizeof (text), "%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X", bytes[0], bytes[1], bytes[2], bytes[3],
				   bytes[4], bytes[5], bytes[6], bytes[7], bytes[8], bytes[9], bytes[10], bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
	return APIGuidFromString (text);
}

// The property sets and relations get ids of their own, derived from their element's.
API_Guid IfcDerivedGuid (const API_Guid& guid, unsigned char salt)
{
	std::string text = GuidText (guid);
	const char hex[] = "0123456789ABCDEF";
	text[0] = hex[(std::strchr (hex, std::toupper (static_cast<unsigned char> (text[0]))) - hex) ^ (salt & 15)];
	text[1] = hex[(std::strchr (hex, std::toupper (static_cast<unsigned char> (text[1]))) - hex) ^ ((salt >> 4) & 15)];
	return APIGuidFromString (text.c_str ());
}

// ---- writing ----------------------------------------------------------------------------

std::string IfcText (const std::string& text)
{
	std::string out = "'";
	for (char c : text) {
		if (c == '\'')
			out += "''";
		else if (c == '\\')
			out += "\\\\";
		else if (static_cast<unsigned char> (c) < 0x20 || static_cast<unsigned char> (c) > 0x7E)
			out += '_';	// the stand-in's names are plain; no \X2\ encoding
		else
			out += c;
	}
	return out + "'";
}

std::string IfcReal (double value)
{
	std::ostringstream text;
	text.precision (12);
	text << value;
	std::string s = text.str ();
	if (s.find_first_of (".eE") == std::string::npos)
		s += ".";
	return s;
}

struct IfcElementValues {
	const char* entity;
	std::vector<std::pair<std::string, std::string>> values;	// name, STEP value
};

std::string IfcOutline (const ElementMemoData& memo)
{
	std::string outline;
	if (!memo.coords.has_value () || !memo.pends.has_value () || memo.pends->size () < 2)
		return outline;
	const std::vector<API_Coord>& coords = *memo.coords;
	const Int32 end = std::min<Int32> ((*memo.pends)[1], static_cast<Int32> (coords.size ()) - 1);
	// Index 0 is unused and the contour's last point closes it.
	for (Int32 i = 1; i < end; ++i)
		outline += (outline.empty () ? "" : ";") + IfcReal (coords[i].x) + " " + IfcReal (coords[i].y);
	return outline;
}

std::optional<IfcElementValues> IfcValuesOf (const ElementData& data)
{
	const API_Element& e = data.element;
	auto length = [] (double value) { return "IFCLENGTHMEASURE(" + IfcReal (value) + ")"; };
	switch (e.header.type.typeID) {
		case API_WallID:
			return IfcElementValues { "IFCWALL", { { "BeginX", length (e.wall.begC.x) }, { "BeginY", length (e.wall.begC.y) },
												   { "EndX", length (e.wall.endC.x) }, { "EndY", length (e.wall.endC.y) },
												   { "Thickness", length (e.wall.thickness) }, { "Height", length (e.wall.height) } } };
		case API_ColumnID: {
			double width = 0.0, depth = 0.0;
			if (data.memo.columnSegments.has_value () && !data.memo.columnSegments->empty ()) {
				width = data.memo.columnSegments->front ().assemblySegmentData.nominalWidth;
				depth = data.memo.columnSegments->front ().assemblySegmentData.nominalHeight;
			}
			return IfcElementValues { "IFCCOLUMN", { { "X", length (e.column.origoPos.x) }, { "Y", length (e.column.origoPos.y) },
													 { "Width", length (width) }, { "Depth", length (depth) }, { "Height", length (e.column.height) } } };
		}
		case API_BeamID: {
			double width = 0.0, height = 0.0;
			if (data.memo.beamSegments.has_value () && !data.memo.beamSegments->empty ()) {
				width = data.memo.beamSegments->front ().assemblySegmentData.nominalWidth;
				height = data.memo.beamSegments->front ().assemblySegmentData.nominalHeight;
			}
			return IfcElementValues { "IFCBEAM", { { "BeginX", length (e.beam.begC.x) }, { "BeginY", length (e.beam.begC.y) },
												   { "EndX", length (e.beam.endC.x) }, { "EndY", length (e.beam.endC.y) },
												   { "Width", length (width) }, { "Height", length (height) }, { "Level", length (e.beam.level) } } };
		}
		case API_SlabID:
			return IfcElementValues { "IFCSLAB", { { "Thickness", length (e.slab.thickness) }, { "Level", length (e.slab.level) },
												   { "Outline", "IFCTEXT(" + IfcText (IfcOutline (data.memo)) + ")" } } };
		default:
			return std::nullopt;
	}
}

// "IFCWALL" reads "Wall".
std::string IfcEntityName (const std::string& entity)
{
	std::string name = entity.substr (3);
	for (size_t i = 1; i < name.size (); ++i)
		name[i] = static_cast<char> (std::tolower (static_cast<unsigned char> (name[i])));
	return name;
}

bool IfcLayerHidden (const ProjectState& project, API_AttributeIndex layer)
{
	const AttributeData* attribute = FindAttribute (project, API_LayerID, layer);
	return attribute != nullptr && (attribute->attribute.header.flags & APILay_Hidden) != 0;
}

// The elements that a save exports (1 to 5, as API_SavePars_Ifc has them), in creation order.
std::vector<ElementPtr> IfcChosenElements (const ProjectState& project, short activeStory, Int32 elementsToExport)
{
	std::set<API_Guid> selected;
	if (elementsToExport == 5)
		for (const API_Guid& guid : GetSelection ())
			selected.insert (guid);
	std::vector<ElementPtr> chosen;
	for (const API_Guid& guid : project.elementOrder) {
		const ElementPtr& element = project.elements.at (guid);
		if (!IsNullGuid (element->database))
			continue;
		const API_Elem_Head& head = element->element.header;
		const bool visible = !IfcLayerHidden (project, head.layer);
		const bool onCurrent = head.floorInd == activeStory;
		bool take = false;
		switch (elementsToExport) {
			case 1: take = true; break;
			case 2: take = visible; break;
			case 3: take = onCurrent; break;
			case 4: take = onCurrent && visible; break;
			case 5: take = selected.count (guid) > 0; break;
			default: break;
		}
		if (take)
			chosen.push_back (element);
	}
	return chosen;
}

std::string IfcStoryName (const API_StoryType& story)
{
	return GS::UniString (story.uName).ToUTF8 ();
}

std::string IfcFileText (const ProjectState& project, const std::vector<ElementPtr>& elements, const std::string& fileName, const std::string& translator)
{
	std::ostringstream out;
	out << "ISO-10303-21;\nHEADER;\n";
	out << "FILE_DESCRIPTION(('ViewDefinition [ReferenceView]'),'2;1');\n";
	out << "FILE_NAME(" << IfcText (fileName) << ",'',(''),(''),'Archicad IFC','Archicad'," << IfcText ("Translator: " + translator) << ");\n";
	out << "FILE_SCHEMA(('IFC4'));\nENDSEC;\nDATA;\n";
	int next = 1;
	const API_Guid projectGuid = APIGuidFromString ("0F1C0000-0000-4000-8000-000000000001");
	out << "#" << next++ << "=IFCPROJECT('" << IfcGlobalId (projectGuid) << "',$," << IfcText (project.name.ToUTF8 ()) << ",$,$,$,$,$,$);\n";
	std::map<short, std::vector<int>> byStory;
	for (const ElementPtr& element : elements) {
		const std::optional<IfcElementValues> values = IfcValuesOf (*element);
		if (!values.has_value ())
			continue;
		const API_Guid guid = element->element.header.guid;
		const int entity = next++;
		out << "#" << entity << "=" << values->entity << "('" << IfcGlobalId (guid) << "',$," << IfcText (IfcEntityName (values->entity))
			<< ",$,$,$,$," << IfcText (GuidText (guid)) << ",.NOTDEFINED.);\n";
		std::string properties;
		for (const auto& [name, value] : values->values) {
			out << "#" << next << "=IFCPROPERTYSINGLEVALUE(" << IfcText (name) << ",$," << value << ",$);\n";
			properties += (properties.empty () ? "#" : ",#") + std::to_string (next++);
		}
		const int pset = next++;
		out << "#" << pset << "=IFCPROPERTYSET('" << IfcGlobalId (IfcDerivedGuid (guid, 0x11)) << "',$,'Orvak_Geometry',$,(" << properties << "));\n";
		out << "#" << next++ << "=IFCRELDEFINESBYPROPERTIES('" << IfcGlobalId (IfcDerivedGuid (guid, 0x22)) << "',$,$,$,(#" << entity << "),#" << pset << ");\n";
		byStory[element->element.header.floorInd].push_back (entity);
	}
	// Archicad's story index goes out as the storey's object type, so that open finds its story again.
	for (const auto& [index, entities] : byStory) {
		const API_StoryType* story = FindStory (project, index);
		const int storey = next++;
		const API_Guid storeyGuid = APIGuidFromString (("0F1C0000-0000-4000-8000-0001" + std::to_string (10000000 + (index + 32768))).c_str ());
		out << "#" << storey << "=IFCBUILDINGSTOREY('" << IfcGlobalId (storeyGuid) << "',$," << IfcText (story != nullptr ? IfcStoryName (*story) : "")
			<< ",$," << IfcText (std::to_string (index)) << ",$,$,$,.ELEMENT.," << IfcReal (story != nullptr ? story->level : 0.0) << ");\n";
		std::string list;
		for (int entity : entities)
			list += (list.empty () ? "#" : ",#") + std::to_string (entity);
		out << "#" << next++ << "=IFCRELCONTAINEDINSPATIALSTRUCTURE('" << IfcGlobalId (IfcDerivedGuid (storeyGuid, 0x33)) << "',$,$,$,(" << list << "),#" << storey << ");\n";
	}
	out << "ENDSEC;\nEND-ISO-10303-21;\n";
	return out.str ();
}

// ---- reading ----------------------------------------------------------------------------

struct StepValue {
	enum Kind { Null, Text, Number, Ref, Enum, List, Typed } kind = Null;
	std::string              text;		// Text, Enum, the type name of Typed
	double                   number = 0.0;
	int                      ref = 0;
	std::vector<StepValue>   items;		// List, the one argument of Typed
};

class StepReader {
public:
	explicit StepReader (std::string text) : s (std::move (text)) {}

	bool Arguments (std::vector<StepValue>& values)
	{
		StepValue list;
		if (!ListValue (list))
			return false;
		values = std::move (list.items);
		Skip ();
		return at == s.size ();
	}

private:
	const std::string s;
	size_t            at = 0;

	void Skip () { while (at < s.size () && std::isspace (static_cast<unsigned char> (s[at]))) ++at; }

	bool ListValue (StepValue& value)
	{
		Skip ();
		if (at >= s.size () || s[at] != '(')
			return false;
		++at;
		value.kind = StepValue::List;
		Skip ();
		if (at < s.size () && s[at] == ')') {
			++at;
			return true;
		}
		while (true) {
			StepValue item;
			if (!Value (item))
				return false;
			value.items.push_back (std::move (item));
			Skip ();
			if (at < s.size () && s[at] == ',') { ++at; continue; }
			if (at < s.size () && s[at] == ')') { ++at; return true; }
			return false;
		}
	}

	bool Value (StepValue& value)
	{
		Skip ();
		if (at >= s.size ())
			return false;
		const char c = s[at];
		if (c == '$' || c == '*') {
			++at;
			return true;
		}
		if (c == '(')
			return ListValue (value);
		if (c == '\'') {
			value.kind = StepValue::Text;
			for (++at; at < s.size (); ++at) {
				if (s[at] == '\'') {
					if (at + 1 < s.size () && s[at + 1] == '\'') { value.text += '\''; ++at; continue; }
					++at;
					return true;
				}
				if (s[at] == '\\' && at + 1 < s.size () && s[at + 1] == '\\') { value.text += '\\'; ++at; continue; }
				value.text += s[at];
			}
			return false;
		}
		if (c == '#') {
			value.kind = StepValue::Ref;
			size_t used = 0;
			++at;
			try { value.ref = std::stoi (s.substr (at), &used); } catch (...) { return false; }
			at += used;
			return used > 0;
		}
		if (c == '.') {
			const size_t end = s.find ('.', at + 1);
			if (end == std::string::npos)
				return false;
			value.kind = StepValue::Enum;
			value.text = s.substr (at + 1, end - at - 1);
			at = end + 1;
			return true;
		}
		if (std::isalpha (static_cast<unsigned char> (c))) {
			const size_t start = at;
			while (at < s.size () && (std::isalnum (static_cast<unsigned char> (s[at])) || s[at] == '_'))
				++at;
			value.kind = StepValue::Typed;
			value.text = s.substr (start, at - start);
			StepValue argument;
			if (!ListValue (argument) || argument.items.size () != 1)
				return false;
			value.items = std::move (argument.items);
			return true;
		}
		value.kind = StepValue::Number;
		size_t used = 0;
		try { value.number = std::stod (s.substr (at, 40), &used); } catch (...) { return false; }
		at += used;
		return used > 0;
	}
};

struct StepEntity {
	std::string            type;
	std::vector<StepValue> args;
};

struct IfcReadElement {
	std::string                   entity;
	API_Guid                      guid {};
	std::map<std::string, StepValue> values;
	short                         story = 0;
};

struct IfcReadStory {
	short       index = 0;
	std::string name;
	double      level = 0.0;
};

struct IfcReadModel {
	std::vector<IfcReadElement> elements;
	std::vector<IfcReadStory>   stories;
};

// The DATA section's entities by id; nothing when the text is not an IFC file.
std::optional<std::map<int, StepEntity>> StepEntities (const std::string& text)
{
	if (text.compare (0, 13, "ISO-10303-21;") != 0 || text.find ("FILE_SCHEMA(('IFC") == std::string::npos)
		return std::nullopt;
	const size_t data = text.find ("\nDATA;");
	const size_t end = text.find ("\nENDSEC;", data == std::string::npos ? 0 : data);
	if (data == std::string::npos || end == std::string::npos)
		return std::nullopt;
	std::map<int, StepEntity> entities;
	std::istringstream lines (text.substr (data + 6, end - data - 6));
	std::string line;
	while (std::getline (lines, line)) {
		if (line.empty ())
			continue;
		const size_t equals = line.find ('='), open = line.find ('(');
		if (line[0] != '#' || equals == std::string::npos || open == std::string::npos || open < equals || line.back () != ';')
			return std::nullopt;
		int id = 0;
		try { id = std::stoi (line.substr (1, equals - 1)); } catch (...) { return std::nullopt; }
		StepEntity entity { line.substr (equals + 1, open - equals - 1), {} };
		StepReader reader (line.substr (open, line.size () - open - 1));
		if (!reader.Arguments (entity.args))
			return std::nullopt;
		entities[id] = std::move (entity);
	}
	return entities;
}

bool IfcKnownEntity (const std::string& type)
{
	return type == "IFCWALL" || type == "IFCSLAB" || type == "IFCCOLUMN" || type == "IFCBEAM";
}

std::optional<IfcReadModel> IfcReadText (const std::string& text)
{
	const std::optional<std::map<int, StepEntity>> entities = StepEntities (text);
	if (!entities.has_value ())
		return std::nullopt;
	std::map<int, size_t> elementOf;
	IfcReadModel model;
	for (const auto& [id, entity] : *entities) {
		if (!IfcKnownEntity (entity.type))
			continue;
		if (entity.args.empty () || entity.args[0].kind != StepValue::Text)
			return std::nullopt;
		const std::optional<API_Guid> guid = IfcGuidOfGlobalId (entity.args[0].text);
		if (!guid.has_value ())
			return std::nullopt;
		elementOf[id] = model.elements.size ();
		model.elements.push_back ({ entity.type, *guid, {}, 0 });
	}
	auto refs = [] (const StepValue& list) {
		std::vector<int> ids;
		for (const StepValue& item : list.items)
			if (item.kind == StepValue::Ref)
				ids.push_back (item.ref);
		return ids;
	};
	for (const auto& [id, entity] : *entities) {
		if (entity.type == "IFCRELDEFINESBYPROPERTIES" && entity.args.size () >= 6 && entity.args[5].kind == StepValue::Ref) {
			const auto pset = entities->find (entity.args[5].ref);
			if (pset == entities->end () || pset->second.args.size () < 5)
				return std::nullopt;
			for (int elementId : refs (entity.args[4])) {
				const auto element = elementOf.find (elementId);
				if (element == elementOf.end ())
					continue;
				for (int propertyId : refs (pset->second.args[4])) {
					const auto property = entities->find (propertyId);
					if (property == entities->end () || property->second.args.size () < 3 || property->second.args[0].kind != StepValue::Text)
						return std::nullopt;
					model.elements[element->second].values[property->second.args[0].text] = property->second.args[2];
				}
			}
		} else if (entity.type == "IFCRELCONTAINEDINSPATIALSTRUCTURE" && entity.args.size () >= 6 && entity.args[5].kind == StepValue::Ref) {
			const auto storey = entities->find (entity.args[5].ref);
			if (storey == entities->end () || storey->second.type != "IFCBUILDINGSTOREY" || storey->second.args.size () < 10)
				return std::nullopt;
			const std::vector<StepValue>& a = storey->second.args;
			IfcReadStory story;
			try { story.index = a[4].kind == StepValue::Text ? static_cast<short> (std::stoi (a[4].text)) : 0; } catch (...) { return std::nullopt; }
			story.name = a[2].kind == StepValue::Text ? a[2].text : std::string ();
			story.level = a[9].kind == StepValue::Number ? a[9].number : 0.0;
			model.stories.push_back (story);
			for (int elementId : refs (entity.args[4]))
				if (const auto element = elementOf.find (elementId); element != elementOf.end ())
					model.elements[element->second].story = story.index;
		}
	}
	return model;
}

double IfcNumber (const IfcReadElement& element, const char* name)
{
	const auto found = element.values.find (name);
	if (found == element.values.end ())
		return 0.0;
	const StepValue& value = found->second.kind == StepValue::Typed && !found->second.items.empty () ? found->second.items.front () : found->second;
	return value.kind == StepValue::Number ? value.number : 0.0;
}

std::vector<API_Coord> IfcOutlineOf (const IfcReadElement& element)
{
	std::vector<API_Coord> outline;
	const auto found = element.values.find ("Outline");
	if (found == element.values.end () || found->second.items.empty ())
		return outline;
	std::istringstream points (found->second.items.front ().text);
	std::string point;
	while (std::getline (points, point, ';')) {
		std::istringstream xy (point);
		API_Coord c {};
		if (xy >> c.x >> c.y)
			outline.push_back (c);
	}
	return outline;
}

// Adds the elements to the open project; with keepGuids their guids come from the GlobalIds.
void IfcAddElements (const IfcReadModel& model, bool keepGuids)
{
	for (const IfcReadStory& story : model.stories)
		if (!HasStory (story.index))
			SetStory (story.index, story.level, GS::UniString (story.name.c_str ()));
	for (const IfcReadElement& e : model.elements) {
		API_Guid guid = APINULLGuid;
		const API_Coord beg { IfcNumber (e, "BeginX"), IfcNumber (e, "BeginY") }, end { IfcNumber (e, "EndX"), IfcNumber (e, "EndY") };
		if (e.entity == "IFCWALL")
			guid = AddWall (beg, end, IfcNumber (e, "Thickness"), IfcNumber (e, "Height"), e.story);
		else if (e.entity == "IFCCOLUMN")
			guid = AddColumn ({ IfcNumber (e, "X"), IfcNumber (e, "Y") }, IfcNumber (e, "Width"), IfcNumber (e, "Depth"), IfcNumber (e, "Height"), e.story);
		else if (e.entity == "IFCBEAM")
			guid = AddBeam (beg, end, IfcNumber (e, "Width"), IfcNumber (e, "Height"), IfcNumber (e, "Level"), e.story);
		else if (const std::vector<API_Coord> outline = IfcOutlineOf (e); outline.size () >= 3)
			guid = AddSlab ({ outline }, IfcNumber (e, "Thickness"), IfcNumber (e, "Level"), e.story);
		API_Element element {};
		ElementMemoData memo;
		if (!keepGuids || IsNullGuid (guid) || GetStoredElement (e.guid, element) || !GetStoredElement (guid, element, &memo))
			continue;
		RemoveElement (guid);
		element.header.guid = e.guid;
		if (memo.columnSegments.has_value ())
			for (API_ColumnSegmentType& segment : *memo.columnSegments)
				segment.owner = e.guid;
		if (memo.beamSegments.has_value ())
			for (API_BeamSegmentType& segment : *memo.beamSegments)
				segment.owner = e.guid;
		AddElement (element, memo);
	}
}

// An .ifczip's .ifc is unpacked up to this size; a larger one is not read.
constexpr size_t IfcMaxUnzippedSize = size_t (1) << 30;

std::optional<std::string> IfcReadFile (const std::string& path)
{
	std::ifstream file (path, std::ios::binary);
	if (!file)
		return std::nullopt;
	std::ostringstream text;
	text << file.rdbuf ();
	if (file.bad ())
		return std::nullopt;
	std::string content = text.str ();
	ZipArchiveReader archive (content);
	if (!archive.IsOpen ())
		return content;
	// An .ifczip: the .ifc is its first entry.
	if (archive.EntryNames ().empty ())
		return std::nullopt;
	return archive.Read (archive.EntryNames ().front (), IfcMaxUnzippedSize);
}

// ---- the operations ---------------------------------------------------------------------

bool IfcProjectOpen ()
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	return session.projectOpen;
}

std::string IfcPath (const IO::Location* location)
{
	if (location == nullptr)
		return {};
	GS::UniString path;
	location->ToPath (&path);
	return path.ToUTF8 ();
}

bool IfcUsablePath (const std::string& path)
{
	return !path.empty () && path.find ('\0') == std::string::npos && std::filesystem::path (path).is_absolute ();
}

GSErrCode IfcWrite (const std::string& path, bool zipped, Int32 elementsToExport, const std::string& translator)
{
	if (GSErrCode err = CheckFileNotInUse (path); err != NoError) return err;
	if (!IfcUsablePath (path))
		return APIERR_BADPARS;
	if (!IfcProjectOpen ())
		return APIERR_NOPLAN;
	if (acstub::IsInUndoStep ())
		return APIERR_REFUSEDCMD;
	std::string name = std::filesystem::path (path).filename ().string ();
	std::string text;
	{
		Session& session = TheSession ();
		Lock lock (session.mutex);
		const std::vector<ElementPtr> chosen = IfcChosenElements (session.project, session.activeStory, elementsToExport);
		if (zipped) {
			const std::string stem = std::filesystem::path (path).stem ().string ();
			name = (stem.empty () ? std::string ("project") : stem) + ".ifc";
		}
		text = IfcFileText (session.project, chosen, name, translator);
	}
	if (zipped) {
		ZipArchiveWriter archive;
		std::optional<std::string> zip;
		if (archive.Add (name, std::move (text)))
			zip = archive.Finish ();
		if (!zip.has_value ())
			return APIERR_GENERAL;
		text = std::move (*zip);
	}
	// A failed write leaves no half file behind.
	const std::string temporary = path + ".part";
	{
		std::ofstream out (temporary, std::ios::binary | std::ios::trunc);
		out.write (text.data (), static_cast<std::streamsize> (text.size ()));
		out.close ();
		if (!out) {
			std::error_code ignored;
			std::filesystem::remove (temporary, ignored);
			return APIERR_GENERAL;
		}
	}
	std::error_code error;
	std::filesystem::rename (temporary, path, error);
	if (error) {
		std::filesystem::remove (temporary, error);
		return APIERR_GENERAL;
	}
	return NoError;
}

// Open makes a new untitled project of the file's elements; merge adds them to the open project
// with new guids, outside any undoable step (Archicad's merge is not undone element by element).
GSErrCode IfcOpenOrMerge (const std::string& path, bool merge)
{
	std::error_code error;
	if (!IfcUsablePath (path) || !std::filesystem::is_regular_file (path, error))
		return APIERR_BADPARS;
	if (acstub::IsInUndoStep () || IsModalDialogOpen ())
		return APIERR_REFUSEDCMD;
	if (merge && !IfcProjectOpen ())
		return APIERR_NOPLAN;
	const std::optional<std::string> text = IfcReadFile (path);
	if (!text.has_value ())
		return APIERR_GENERAL;
	const std::optional<IfcReadModel> model = IfcReadText (*text);
	if (!model.has_value ())
		return APIERR_GENERAL;
	if (merge) {
		IfcAddElements (*model, false);
		return NoError;
	}
	if (IfcProjectOpen ())
		FireProjectEvent (APINotify_Close);
	ResetProject ();
	IfcAddElements (*model, true);
	FireProjectEvent (APINotify_Open);
	return NoError;
}

// The IFC add-on's parameter record.
struct IfcOperationRecord {
	Int16         fileType;		// 1 ifc, 2 ifcxml, 3 ifczip, 4 ifcxmlzip
	Int16         method;		// 1 open, 2 merge, 4 save
	Int32         saveFileType;
	IO::Location* file;
	void*         reserved1;
	IO::Name*     fileName;
	Int16         flag;
	char          reserved2[78];
};
static_assert (sizeof (IfcOperationRecord) == 112);
static_assert (offsetof (IfcOperationRecord, method) == 2 && offsetof (IfcOperationRecord, saveFileType) == 4);
static_assert (offsetof (IfcOperationRecord, file) == 8 && offsetof (IfcOperationRecord, fileName) == 24 && offsetof (IfcOperationRecord, flag) == 32);

constexpr UInt32 IfcAddOnDeveloperId = 1198731108;
constexpr UInt32 IfcAddOnLocalId = 138575850;
constexpr GSType IfcOperationCommand = 0x49464349;	// 'IFCI'

// The add-on saves with the translator that its Save dialog offers first after the preview one.
std::string IfcDialogTranslator ()
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const std::vector<GS::UniString>& names = session.project.ifcExportTranslators;
	if (names.empty ())
		return {};
	return (names.size () > 1 ? names[1] : names[0]).ToUTF8 ();
}

GSErrCode IfcRunOperation (const IfcOperationRecord& record)
{
	if (record.file == nullptr)
		return APIERR_BADPARS;
	const std::string path = IfcPath (record.file);
	// The stand-in's IFC add-on reads and writes STEP files only, not ifcXML.
	if (record.fileType == 2 || record.fileType == 4)
		return APIERR_NOTSUPPORTED;
	if (record.fileType != 1 && record.fileType != 3)
		return APIERR_BADPARS;
	switch (record.method) {
		case 1: return IfcOpenOrMerge (path, false);
		case 2: return IfcOpenOrMerge (path, true);
		case 4: return IfcWrite (path, record.fileType == 3, 2, IfcDialogTranslator ());
		default: return APIERR_BADPARS;
	}
}

}

void SetIfcExportTranslators (const std::vector<std::string>& names)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	session.project.ifcExportTranslators.clear ();
	for (const std::string& name : names)
		session.project.ifcExportTranslators.push_back (GS::UniString (name.c_str ()));
}

std::vector<std::string> GetIfcExportTranslators ()
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	std::vector<std::string> names;
	for (const GS::UniString& name : session.project.ifcExportTranslators)
		names.push_back (name.ToUTF8 ());
	return names;
}

}

using namespace acstub;

GSErrCode ACAPI_AddOnAddOnCommunication_Call (const API_ModulID* mdid, GSType cmdID, Int32 cmdVersion, GSHandle params, GSPtr, bool silentMode)
{
	if (GSErrCode err = CallWithKey ("ACAPI_AddOnAddOnCommunication_Call", [&] {
			std::string key = mdid == nullptr ? std::string ("module=null") : "module=" + std::to_string (mdid->developerID) + "/" + std::to_string (mdid->localID);
			key += " command=" + std::to_string (cmdID) + " version=" + std::to_string (cmdVersion) + " silent=" + (silentMode ? "1" : "0");
			if (mdid != nullptr && mdid->developerID == IfcAddOnDeveloperId && params != nullptr) {
				const auto* record = reinterpret_cast<const IfcOperationRecord*> (params);
				key += " fileType=" + std::to_string (record->fileType) + " method=" + std::to_string (record->method) +
					   " saveFileType=" + std::to_string (record->saveFileType) + " flag=" + std::to_string (record->flag) +
					   " name=" + (record->fileName != nullptr ? record->fileName->ToString ().ToUTF8 () : std::string ()) + " path=" + IfcPath (record->file);
			}
			return key;
		}))
		return err;
	if (mdid == nullptr || mdid->developerID != IfcAddOnDeveloperId || mdid->localID != IfcAddOnLocalId)
		return APIERR_MODULNOTINSTALLED;
	if (cmdID != IfcOperationCommand || cmdVersion != 1)
		return APIERR_MODULCMDNOTSUPPORTED;
	if (params == nullptr)
		return APIERR_BADPARS;
	// The caller hands the record's own address where a handle would stand.
	return IfcRunOperation (*reinterpret_cast<const IfcOperationRecord*> (params));
}

GSErrCode ACAPI_IFC_GetIFCExportTranslatorsList (GS::Array<API_IFCTranslatorIdentifier>& translators)
{
	if (GSErrCode err = Call ("ACAPI_IFC_GetIFCExportTranslatorsList"))
		return err;
	if (!IfcProjectOpen ())
		return APIERR_NOPLAN;
	const std::vector<std::string> names = GetIfcExportTranslators ();
	GS::Array<API_IFCTranslatorIdentifier> listed;
	for (size_t i = 0; i < names.size (); ++i) {
		API_IFCTranslatorIdentifier translator { IfcTranslatorBlock (static_cast<Int32> (i)), GS::UniString (names[i].c_str ()) };
		if (translator.innerReference == nullptr) {
			for (API_IFCTranslatorIdentifier& made : listed)
				BMKillHandle (&made.innerReference);
			return APIERR_MEMFULL;
		}
		listed.Push (translator);
	}
	translators = std::move (listed);
	return NoError;
}

GSErrCode ACAPI_ProjectOperation_Save (const API_FileSavePars* fileSavePars, const API_SavePars_Ifc* ifcPars, API_IFCRelationshipData*)
{
	if (GSErrCode err = CallWithKey ("ACAPI_ProjectOperation_Save", [&] {
			std::string key = fileSavePars == nullptr ? std::string () :
				"type=" + std::to_string (fileSavePars->fileTypeID) + " path=" + IfcPath (fileSavePars->file);
			if (ifcPars != nullptr) {
				const std::optional<Int32> position = IfcTranslatorPosition (ifcPars->translatorIdentifier.innerReference);
				key += " ifcSubType=" + std::to_string (ifcPars->subType) + " translator=" + ifcPars->translatorIdentifier.name.ToUTF8 () +
					   " translatorIndex=" + (position.has_value () ? std::to_string (*position) : std::string ("none")) +
					   " elementsToExport=" + std::to_string (ifcPars->elementsToExport);
			}
			return key;
		}))
		return err;
	if (fileSavePars == nullptr || fileSavePars->file == nullptr || ifcPars == nullptr || fileSavePars->fileTypeID != APIFType_IfcFile)
		return APIERR_BADPARS;
	if ((ifcPars->subType != 0 && ifcPars->subType != 1) || ifcPars->elementsToExport < 1 || ifcPars->elementsToExport > 5)
		return APIERR_BADPARS;
	// The block tells which translator; a block of a list that has since changed names none.
	const std::optional<Int32> position = IfcTranslatorPosition (ifcPars->translatorIdentifier.innerReference);
	const std::vector<std::string> names = GetIfcExportTranslators ();
	if (!position.has_value () || *position < 0 || static_cast<size_t> (*position) >= names.size () ||
		GS::UniString (names[*position].c_str ()) != ifcPars->translatorIdentifier.name)
		return APIERR_BADPARS;
	return IfcWrite (IfcPath (fileSavePars->file), ifcPars->subType == 1, ifcPars->elementsToExport, names[*position] + " #" + std::to_string (*position + 1));
}
