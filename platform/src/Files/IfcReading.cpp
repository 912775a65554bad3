// Reading IFC files: the stand-in's own files, whose products carry the element's record in the
// property set "Orvak_Element", back into elements for open and merge.
#include "Files/IfcFilesInternal.hpp"
#include "Files/IfcForeign.hpp"
#include "Files/IfcStep.hpp"
#include "Files/ProjectFile.hpp"
#include "Files/ZipArchive.hpp"
#include "MEP/MEPExchange.hpp"
#include "Attributes/AttributeFileValues.hpp"
#include "Attributes/AttributeReferences.hpp"
#include "Attributes/AttributeStore.hpp"
#include "ObjectAPI/IfcIdentity.hpp"
#include "ObjectAPI/IfcPropertySets.hpp"
#include "Properties/PropertyDefinitions.hpp"
#include "Properties/PropertyValues.hpp"
#include "GSRoot/Utf.hpp"
#include "Core/DomainHooks.hpp"
#include "Elements/ChangeGate.hpp"
#include "Elements/ElementStore.hpp"
#include "Elements/ElementTypes.hpp"
#include "Elements/Hierarchy.hpp"
#include "Elements/HotlinkInstances.hpp"
#include "Elements/OpeningMarkers.hpp"
#include "Elements/WallHosting.hpp"

#include "ACAPI/APIAddOnCommunication.hpp"
#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APIIFC.hpp"
#include "ACAPI/APIProjectEvents.hpp"
#include "ACAPI/APIProjectOperations.hpp"
#include "ACAPI/APIReport.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "InputOutput/Location.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Ifc.hpp"
#include "StandIn/Project.hpp"
#include "StandIn/Selection.hpp"
#include "StandIn/Teamwork.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <sstream>
#include <unordered_map>
#include <variant>

namespace acstub {

using namespace model;

namespace {

// The text of a STEP string's inside (between its quotes, '' already single): \\, \X\HH,
// \X2\...\X0\ and \X4\...\X0\ decoded to UTF-8; nothing when an escape is malformed.
std::optional<std::string> IfcDecodeText (const std::string& raw)
{
	std::string out;
	const auto hexAt = [&] (size_t at, size_t digits, unsigned& value) {
		if (at + digits > raw.size ())
			return false;
		value = 0;
		for (size_t k = 0; k < digits; ++k) {
			const char c = raw[at + k];
			const int d = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
			if (d < 0)
				return false;
			value = value * 16 + static_cast<unsigned> (d);
		}
		return true;
	};
	for (size_t i = 0; i < raw.size ();) {
		if (raw[i] != '\\') {
			out += raw[i++];
			continue;
		}
		if (raw.compare (i, 2, "\\\\") == 0) {
			out += '\\';
			i += 2;
		} else if (raw.compare (i, 3, "\\X\\") == 0) {
			unsigned value = 0;
			if (!hexAt (i + 3, 2, value))
				return std::nullopt;
			GS::Utf::AppendUtf8 (out, value);
			i += 5;
		} else if (raw.compare (i, 4, "\\X2\\") == 0 || raw.compare (i, 4, "\\X4\\") == 0) {
			const size_t digits = raw[i + 2] == '2' ? 4 : 8;
			i += 4;
			unsigned pending = 0;
			while (raw.compare (i, 4, "\\X0\\") != 0) {
				unsigned value = 0;
				if (!hexAt (i, digits, value))
					return std::nullopt;
				i += digits;
				if (value >= 0xD800 && value < 0xDC00) {
					pending = value;
					continue;
				}
				if (value >= 0xDC00 && value < 0xE000 && pending != 0)
					value = 0x10000 + ((pending - 0xD800) << 10) + (value - 0xDC00);
				pending = 0;
				GS::Utf::AppendUtf8 (out, value);
			}
			i += 4;
		} else {
			return std::nullopt;
		}
	}
	return out;
}

struct StepValue {
	enum Kind { Null, Text, Number, Ref, Enum, List, Typed } kind = Null;
	std::string              text;		// Text, Enum, the type name of Typed; a Number's digits when a double does not keep them all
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
					const std::optional<std::string> decoded = IfcDecodeText (value.text);
					if (!decoded.has_value ())
						return false;
					value.text = *decoded;
					return true;
				}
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
		// The same reading of numbers as other programs' files get: exact, and the same under
		// every locale.
		value.kind = StepValue::Number;
		bool real = false;
		std::string_view spelled;
		if (step::ReadNumber (s, at, value.number, real, spelled) != step::NumberRead::Read)
			return false;
		if (step::HasMoreDigitsThanADouble (spelled))
			value.text = spelled;
		return true;
	}
};

struct StepEntity {
	std::string            type;
	std::vector<StepValue> args;
};

// A placement read back: origin and x axis angle in the plan, height; the z axis stays up.
struct IfcFrame {
	double x = 0.0, y = 0.0, z = 0.0, angle = 0.0;
};

// A classification reference of the file: the item's id and name in its system.
struct IfcReadReference {
	std::string system, source, edition, item, itemName;
	Int16       year = 0;
	UInt8       month = 0, day = 0;
};

// A property of a property set: its typed values (one for a single value), and whether they are
// the chosen options of an enumeration or the items of a list.
struct IfcReadProperty {
	std::string            name;
	std::vector<StepValue> values;
	bool                   enumerated = false, list = false;
	// A property that went out without a value: its enumeration's options, its measure's unit.
	std::vector<StepValue>  options;
	API_PropertyMeasureType measure = API_PropertyDefaultMeasureType;
};

struct IfcReadSet {
	std::string                  name;
	std::vector<IfcReadProperty> properties;
};

struct IfcReadElement {
	std::optional<IfcFrame> placement;	// absolute; none for elements placed by their host
	std::string          entity;
	std::string          globalId;
	std::optional<std::string> name;	// the Element ID, when it has one
	Json                 record;		// the element, then what it carries
	std::optional<short> story;
	std::vector<IfcReadReference> classifications;
	std::vector<IfcReadSet>       sets;	// the sets of its property groups
};

struct IfcReadStory {
	short       index = 0;
	std::string name;
	double      level = 0.0;
};

// An MEP product of the file: its object's guid in the record, its GlobalId, its absolute frame,
// and the property sets written for it (what another program's file gave it), as its local ones.
struct IfcReadMEPPlace {
	API_Guid                      guid;
	std::string                   globalId;
	std::optional<IfcFrame>       frame;
	std::vector<IFCAPI::Property> properties;
};

struct IfcReadModel {
	std::vector<IfcReadElement> elements;	// in the file's order: hosts before what they host
	std::vector<Json>           mep;		// the MEP records, each object's own
	std::vector<IfcReadMEPPlace> mepPlaces;
	std::vector<IfcReadStory>   stories;
	std::string                 attributes;	// the record of the attributes the elements refer to; empty: none
	double                      metresPerUnit = 1.0;
};

// The DATA section's entities by id; nothing when the text is not an IFC file.
std::optional<std::map<int, StepEntity>> StepEntities (const std::string& text, std::string& problem)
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
		if (!reader.Arguments (entity.args)) {
			problem = "#" + std::to_string (id) + " holds a value that does not read";
			return std::nullopt;
		}
		entities[id] = std::move (entity);
	}
	return entities;
}

std::vector<int> IfcRefs (const StepValue& list)
{
	std::vector<int> ids;
	for (const StepValue& item : list.items)
		if (item.kind == StepValue::Ref)
			ids.push_back (item.ref);
	return ids;
}

std::string IfcTextOf (const StepValue& value)
{
	return value.kind == StepValue::Text ? value.text : std::string ();
}

const StepEntity* IfcEntityAt (const std::map<int, StepEntity>& entities, const StepValue& ref, const char* type)
{
	if (ref.kind != StepValue::Ref)
		return nullptr;
	const auto found = entities.find (ref.ref);
	return found != entities.end () && (type == nullptr || found->second.type == type) ? &found->second : nullptr;
}

// A classification's edition date: IFC4's 'YYYY-MM-DD', IFC2X3's calendar date.
void IfcReadDate (const std::map<int, StepEntity>& entities, const StepValue& date, IfcReadReference& into)
{
	int year = 0, month = 0, day = 0;
	if (date.kind == StepValue::Text && std::sscanf (date.text.c_str (), "%d-%d-%d", &year, &month, &day) != 3)
		return;
	if (const StepEntity* calendar = IfcEntityAt (entities, date, "IFCCALENDARDATE"); calendar != nullptr && calendar->args.size () == 3) {
		const auto number = [&] (size_t k) { return calendar->args[k].kind == StepValue::Number ? static_cast<int> (calendar->args[k].number) : 0; };
		day = number (0), month = number (1), year = number (2);
	}
	if (year > 0 && year < 10000 && month >= 1 && month <= 12 && day >= 1 && day <= 31)
		into.year = static_cast<Int16> (year), into.month = static_cast<UInt8> (month), into.day = static_cast<UInt8> (day);
}

// A typed value of the file as the IFC value it was written from, lengths, areas and volumes back
// in metres; "$" is a value without datum.
IFCAPI::Value IfcValueOfStep (const StepValue& typed, double metresPerUnit)
{
	using Any = IFCAPI::Value::AnyValue;
	if (typed.kind != StepValue::Typed || typed.items.empty ())
		return IFCAPI::Value (GS::UniString ("IfcLabel"), std::nullopt);
	const std::string name = IfcValueTypeName (typed.text);
	const GS::UniString type (name.c_str ());
	const StepValue& datum = typed.items.front ();
	switch (datum.kind) {
		case StepValue::Text:
			return IFCAPI::Value (type, Any (GS::UniString (datum.text.c_str ())));
		case StepValue::Enum: {
			if (typed.text == "IFCBOOLEAN")
				return IFCAPI::Value (type, Any (datum.text == "T"));
			const IFCAPI::IfcLogical logical = datum.text == "T" ? IFCAPI::IfcLogical::True : datum.text == "F" ? IFCAPI::IfcLogical::False : IFCAPI::IfcLogical::Unknown;
			return IFCAPI::Value (type, Any (logical));
		}
		case StepValue::Number:
			if (typed.text == "IFCINTEGER" && datum.number == std::floor (datum.number) && std::fabs (datum.number) < 9.2e18)
				return IFCAPI::Value (type, Any (static_cast<Int64> (datum.number)));
			return IFCAPI::Value (type, Any (IfcInMetres (datum.number, datum.text, IfcLengthPowerOf (name), metresPerUnit)));
		default:
			return IFCAPI::Value (type, std::nullopt);
	}
}

// The properties of a property set the stand-in wrote of IFC properties, of each kind it writes;
// a member of another kind is left out.
std::vector<IFCAPI::Property> IfcPropertiesOfSet (const std::map<int, StepEntity>& entities, const StepEntity& set, double metresPerUnit)
{
	std::vector<IFCAPI::Property> properties;
	const GS::UniString setName (IfcTextOf (set.args[2]).c_str ());
	const auto values = [&] (const StepValue& list) {
		GS::Array<IFCAPI::Value> read;
		for (const StepValue& item : list.items)
			read.Push (IfcValueOfStep (item, metresPerUnit));
		return read;
	};
	for (const StepValue& member : set.args[4].items) {
		const StepEntity* property = IfcEntityAt (entities, member, nullptr);
		if (property == nullptr || property->args.size () < 3)
			continue;
		const std::vector<StepValue>& a = property->args;
		const GS::UniString name (IfcTextOf (a[0]).c_str ());
		if (property->type == "IFCPROPERTYSINGLEVALUE")
			properties.emplace_back (setName, name, IFCAPI::PropertySingleValue (IfcValueOfStep (a[2], metresPerUnit)));
		else if (property->type == "IFCPROPERTYENUMERATEDVALUE")
			properties.emplace_back (setName, name, IFCAPI::PropertyEnumeratedValue (values (a[2])));
		else if (property->type == "IFCPROPERTYLISTVALUE")
			properties.emplace_back (setName, name, IFCAPI::PropertyListValue (values (a[2])));
		else if (property->type == "IFCPROPERTYBOUNDEDVALUE" && a.size () >= 5)
			properties.emplace_back (setName, name, IFCAPI::PropertyBoundedValue (IfcValueOfStep (a[3], metresPerUnit), IfcValueOfStep (a[2], metresPerUnit),
																				   IfcValueOfStep (a.size () >= 6 ? a[5] : StepValue {}, metresPerUnit)));
		else if (property->type == "IFCPROPERTYTABLEVALUE" && a.size () >= 4)
			properties.emplace_back (setName, name, IFCAPI::PropertyTableValue (values (a[2]), values (a[3])));
	}
	return properties;
}

// The property sets written for each MEP product (known by the ids they were written with, so
// sets of other kinds stay IFC's), in the file's order.
void IfcReadMEPSets (const std::map<int, StepEntity>& entities, const std::map<int, size_t>& mepProducts, std::vector<IfcReadMEPPlace>& places,
					 double metresPerUnit)
{
	for (const auto& [id, entity] : entities) {
		if (entity.type != "IFCRELDEFINESBYPROPERTIES" || entity.args.size () != 6 || entity.args[4].kind != StepValue::List)
			continue;
		const StepEntity* set = IfcEntityAt (entities, entity.args[5], "IFCPROPERTYSET");
		if (set == nullptr || set->args.size () != 5 || set->args[4].kind != StepValue::List)
			continue;
		// The record's own set is named for the product as well.
		const std::string name = IfcTextOf (set->args[2]);
		if (name == "Orvak_Element")
			continue;
		for (int productId : IfcRefs (entity.args[4])) {
			const auto product = mepProducts.find (productId);
			if (product == mepProducts.end ())
				continue;
			IfcReadMEPPlace& place = places[product->second];
			if (IfcTextOf (set->args[0]) != IfcGlobalIdOf (IfcNamedGuid (place.guid, name, 'P')))
				continue;
			for (IFCAPI::Property& property : IfcPropertiesOfSet (entities, *set, metresPerUnit))
				place.properties.push_back (std::move (property));
		}
	}
}

// What a property without a value tells of its definition: an enumeration's options, a measure's
// unit; false for a property of another kind.
bool IfcReadValueless (const std::map<int, StepEntity>& entities, const StepEntity& property, IfcReadProperty& into)
{
	if (property.args.size () != 4 || (property.type != "IFCPROPERTYSINGLEVALUE" && !into.enumerated && !into.list))
		return false;
	const StepValue& reference = property.args[3];
	const StepEntity* unit = IfcEntityAt (entities, reference, "IFCSIUNIT");
	if (into.enumerated) {
		const StepEntity* enumeration = IfcEntityAt (entities, reference, "IFCPROPERTYENUMERATION");
		if (enumeration == nullptr || enumeration->args.size () != 3 || enumeration->args[1].kind != StepValue::List)
			return false;
		for (const StepValue& option : enumeration->args[1].items)
			if (option.kind == StepValue::Typed)
				into.options.push_back (option);
		if (into.options.empty ())
			return false;
		unit = IfcEntityAt (entities, enumeration->args[2], "IFCSIUNIT");
	}
	if (unit != nullptr && unit->args.size () == 4 && unit->args[1].kind == StepValue::Enum) {
		static const std::map<std::string, API_PropertyMeasureType> measures = {
			{ "LENGTHUNIT", API_PropertyLengthMeasureType }, { "AREAUNIT", API_PropertyAreaMeasureType },
			{ "VOLUMEUNIT", API_PropertyVolumeMeasureType }, { "PLANEANGLEUNIT", API_PropertyAngleMeasureType } };
		if (const auto measure = measures.find (unit->args[1].text); measure != measures.end ())
			into.measure = measure->second;
	}
	return true;
}

// What goes out beside each element's record: the property sets of its property groups (known by
// the ids they were written with, so sets of other kinds stay IFC's) and its classifications.
void IfcReadBeside (const std::map<int, StepEntity>& entities, std::map<int, IfcReadElement>& products)
{
	for (const auto& [id, entity] : entities) {
		if (entity.args.size () != 6 || entity.args[4].kind != StepValue::List)
			continue;
		if (entity.type == "IFCRELDEFINESBYPROPERTIES") {
			const StepEntity* set = IfcEntityAt (entities, entity.args[5], "IFCPROPERTYSET");
			if (set == nullptr || set->args.size () != 5 || set->args[4].kind != StepValue::List)
				continue;
			IfcReadSet read { IfcTextOf (set->args[2]), {} };
			for (const StepValue& member : set->args[4].items) {
				const StepEntity* property = IfcEntityAt (entities, member, nullptr);
				if (property == nullptr || property->args.size () < 3)
					continue;
				const StepValue& value = property->args[2];
				IfcReadProperty taken { IfcTextOf (property->args[0]), {}, property->type == "IFCPROPERTYENUMERATEDVALUE", property->type == "IFCPROPERTYLISTVALUE" };
				if (property->type == "IFCPROPERTYSINGLEVALUE" && value.kind == StepValue::Typed)
					taken.values.push_back (value);
				else if ((taken.enumerated || taken.list) && value.kind == StepValue::List)
					for (const StepValue& item : value.items)
						if (item.kind == StepValue::Typed)
							taken.values.push_back (item);
				if (!taken.values.empty ())
					read.properties.push_back (std::move (taken));
				else if (value.kind == StepValue::Null && IfcReadValueless (entities, *property, taken))
					read.properties.push_back (std::move (taken));
			}
			for (int productId : IfcRefs (entity.args[4])) {
				const auto product = products.find (productId);
				if (product == products.end () || !product->second.record[0].contains ("guid") || !product->second.record[0]["guid"].is_string ())
					continue;
				const API_Guid original = APIGuidFromString (product->second.record[0]["guid"].get<std::string> ().c_str ());
				if (IfcTextOf (set->args[0]) == IfcGlobalIdOf (IfcNamedGuid (original, "group/" + read.name, 'P')))
					product->second.sets.push_back (read);
			}
		} else if (entity.type == "IFCRELASSOCIATESCLASSIFICATION") {
			const StepEntity* reference = IfcEntityAt (entities, entity.args[5], "IFCCLASSIFICATIONREFERENCE");
			const StepEntity* system = reference != nullptr && reference->args.size () >= 4 ? IfcEntityAt (entities, reference->args[3], "IFCCLASSIFICATION") : nullptr;
			if (system == nullptr || system->args.size () < 4)
				continue;
			// IFC4 and IFC2X3 agree on the places of what is read here.
			IfcReadReference read { IfcTextOf (system->args[3]), IfcTextOf (system->args[0]), IfcTextOf (system->args[1]), IfcTextOf (reference->args[1]),
									IfcTextOf (reference->args[2]) };
			IfcReadDate (entities, system->args[2], read);
			for (int productId : IfcRefs (entity.args[4]))
				if (const auto product = products.find (productId); product != products.end ())
					product->second.classifications.push_back (read);
		}
	}
}

// A duct's or pipe's port whose flow another program changed in the file takes the file's flow
// over its record's (a cable carrier's port has none); a flow the file gives as it was written
// leaves the record's value as it is.
void IfcReadPortFlows (const std::map<int, StepEntity>& entities, std::vector<Json>& records)
{
	std::unordered_map<std::string, std::string> flows;		// port GlobalId: the file's FlowDirection
	for (const auto& [id, entity] : entities)
		if (entity.type == "IFCDISTRIBUTIONPORT" && entity.args.size () >= 8 && entity.args[7].kind == StepValue::Enum)
			flows[IfcTextOf (entity.args[0])] = entity.args[7].text;
	if (flows.empty ())
		return;
	for (Json& record : records) {
		if (!record.is_object () || !record.contains ("ports") || !record["ports"].is_array ())
			continue;
		for (Json& port : record["ports"]) {
			if (!port.is_object () || !port.contains ("guid") || !port["guid"].is_string () || !port.contains ("domain") || !port.contains ("flowDirection") ||
				!port["flowDirection"].is_number_integer () || !(port["domain"] == 0 || port["domain"] == 1))
				continue;
			const auto flow = flows.find (IfcGlobalIdOf (APIGuidFromString (port["guid"].get<std::string> ().c_str ())));
			if (flow == flows.end ())
				continue;
			const Json& now = port["flowDirection"];
			const char* written = now == 1 ? "SINK" : now == 2 ? "SOURCE" : "NOTDEFINED";
			if (flow->second != written)
				port["flowDirection"] = flow->second == "SINK" ? 1 : flow->second == "SOURCE" ? 2 : 0;
		}
	}
}

// The products of the file that carry the stand-in's record, each read back as an element of the
// type its entity and object type name; nothing when the file is not IFC or does not read.
std::optional<IfcReadModel> IfcReadText (const std::string& text, std::string& problem)
{
	const std::optional<std::map<int, StepEntity>> entities = StepEntities (text, problem);
	if (!entities.has_value ())
		return std::nullopt;
	IfcReadModel model;
	// Lengths in metres: the file's length unit is the metre, or the metre with a prefix.
	double metresPerUnit = 1.0;
	for (const auto& [id, entity] : *entities) {
		const std::vector<StepValue>& a = entity.args;
		if (entity.type != "IFCSIUNIT" || a.size () != 4 || a[1].kind != StepValue::Enum || a[1].text != "LENGTHUNIT")
			continue;
		if (a[3].kind != StepValue::Enum || a[3].text != "METRE")
			return std::nullopt;
		const std::string prefix = a[2].kind == StepValue::Enum ? a[2].text : std::string ();
		metresPerUnit = prefix.empty () ? 1.0 : prefix == "MILLI" ? 0.001 : prefix == "CENTI" ? 0.01 : prefix == "DECI" ? 0.1 : prefix == "KILO" ? 1000.0 : 0.0;
		if (metresPerUnit == 0.0)
			return std::nullopt;
	}
	model.metresPerUnit = metresPerUnit;
	std::map<int, short> storeyIndex;
	for (const auto& [id, entity] : *entities) {
		if (entity.type != "IFCBUILDINGSTOREY")
			continue;
		const std::vector<StepValue>& a = entity.args;
		if (a.size () != 10)
			return std::nullopt;
		IfcReadStory story;
		try { story.index = static_cast<short> (std::stoi (IfcTextOf (a[4]))); } catch (...) { return std::nullopt; }
		story.name = IfcTextOf (a[2]);
		story.level = a[9].kind == StepValue::Number ? IfcInMetres (a[9].number, a[9].text, 1, metresPerUnit) : 0.0;
		storeyIndex[id] = story.index;
		model.stories.push_back (story);
	}
	// A local placement's absolute frame, composed up its chain.
	std::function<std::optional<IfcFrame> (int, int)> frameOf = [&] (int id, int depth) -> std::optional<IfcFrame> {
		const auto at = [&] (int ref, const char* type) -> const StepEntity* {
			const auto found = entities->find (ref);
			return found != entities->end () && found->second.type == type ? &found->second : nullptr;
		};
		const StepEntity* local = at (id, "IFCLOCALPLACEMENT");
		if (local == nullptr || depth > 64 || local->args.size () != 2 || local->args[1].kind != StepValue::Ref)
			return std::nullopt;
		const StepEntity* axes = at (local->args[1].ref, "IFCAXIS2PLACEMENT3D");
		if (axes == nullptr || axes->args.size () != 3 || axes->args[0].kind != StepValue::Ref)
			return std::nullopt;
		const StepEntity* point = at (axes->args[0].ref, "IFCCARTESIANPOINT");
		if (point == nullptr || point->args.empty () || point->args[0].items.size () < 2)
			return std::nullopt;
		const std::vector<StepValue>& c = point->args[0].items;
		IfcFrame own { IfcInMetres (c[0].number, c[0].text, 1, metresPerUnit), IfcInMetres (c[1].number, c[1].text, 1, metresPerUnit),
					   c.size () > 2 ? IfcInMetres (c[2].number, c[2].text, 1, metresPerUnit) : 0.0, 0.0 };
		if (axes->args[2].kind == StepValue::Ref) {
			const StepEntity* direction = at (axes->args[2].ref, "IFCDIRECTION");
			if (direction == nullptr || direction->args.empty () || direction->args[0].items.size () < 2)
				return std::nullopt;
			own.angle = std::atan2 (direction->args[0].items[1].number, direction->args[0].items[0].number);
		}
		if (local->args[0].kind != StepValue::Ref)
			return own;
		const std::optional<IfcFrame> outer = frameOf (local->args[0].ref, depth + 1);
		if (!outer.has_value ())
			return std::nullopt;
		const double cs = std::cos (outer->angle), sn = std::sin (outer->angle);
		return IfcFrame { outer->x + cs * own.x - sn * own.y, outer->y + sn * own.x + cs * own.y, outer->z + own.z, outer->angle + own.angle };
	};
	std::map<int, IfcReadElement> products;
	std::map<int, size_t> mepProducts;	// product: its place
	for (const auto& [id, entity] : *entities) {
		if (entity.type != "IFCRELDEFINESBYPROPERTIES" || entity.args.size () != 6 || entity.args[5].kind != StepValue::Ref)
			continue;
		const auto pset = entities->find (entity.args[5].ref);
		if (pset == entities->end ())
			return std::nullopt;
		// Element quantities and the like carry no record.
		if (pset->second.type != "IFCPROPERTYSET")
			continue;
		if (pset->second.args.size () != 5)
			return std::nullopt;
		const std::string setName = IfcTextOf (pset->second.args[2]);
		if (setName == "Orvak_Attributes") {
			for (int propertyId : IfcRefs (pset->second.args[4]))
				if (const auto property = entities->find (propertyId); property != entities->end () && property->second.args.size () >= 3 &&
																		 IfcTextOf (property->second.args[0]) == "Record" && property->second.args[2].kind == StepValue::Typed &&
																		 !property->second.args[2].items.empty ())
					model.attributes = property->second.args[2].items.front ().text;
			continue;
		}
		if (setName != "Orvak_Element")
			continue;
		Json record;
		for (int propertyId : IfcRefs (pset->second.args[4])) {
			const auto property = entities->find (propertyId);
			if (property == entities->end () || property->second.args.size () < 3)
				return std::nullopt;
			const StepValue& value = property->second.args[2];
			if (IfcTextOf (property->second.args[0]) != "Record" || value.kind != StepValue::Typed || value.items.empty ())
				continue;
			record = Json::parse (value.items.front ().text, nullptr, false);
		}
		if (!record.is_array () || record.empty () || !record[0].is_object ())
			return std::nullopt;
		// An MEP element's record (a route's with its segments and nodes) is read as a whole later.
		if (record[0].contains ("mep")) {
			for (const Json& item : record)
				model.mep.push_back (item);
			const Json& mep = record[0]["mep"];
			const std::vector<int> placed = IfcRefs (entity.args[4]);
			if (placed.size () != 1 || !mep.is_object () || !mep.contains ("guid") || !mep["guid"].is_string ())
				return std::nullopt;
			const auto product = entities->find (placed.front ());
			if (product == entities->end () || product->second.args.size () < 8)
				return std::nullopt;
			IfcReadMEPPlace place { APIGuidFromString (mep["guid"].get<std::string> ().c_str ()), IfcTextOf (product->second.args[0]), std::nullopt };
			if (product->second.args[5].kind == StepValue::Ref) {
				place.frame = frameOf (product->second.args[5].ref, 0);
				if (!place.frame.has_value ())
					return std::nullopt;
			}
			mepProducts[placed.front ()] = model.mepPlaces.size ();
			model.mepPlaces.push_back (std::move (place));
			continue;
		}
		for (int productId : IfcRefs (entity.args[4])) {
			const auto product = entities->find (productId);
			if (product == entities->end () || product->second.args.size () < 8)
				return std::nullopt;
			// The entity (IFC4's or IFC2X3's) and its object type name the element's type; the record
			// must be of it.
			const IfcKind* kind = IfcKindOfName (IfcTextOf (product->second.args[4]));
			const std::string& entityName = product->second.type;
			const bool entityFits = kind != nullptr && (entityName == IfcEntityKeyword (kind->entity) || entityName == IfcEntityKeyword (IfcEntityIn (*kind, true).entity) ||
														(kind->type == API_WallID && entityName == "IFCWALLSTANDARDCASE"));
			if (!entityFits || !record[0].contains ("type") || record[0]["type"] != kind->name)
				return std::nullopt;
			const StepValue& name = product->second.args[2];
			IfcReadElement read { std::nullopt, product->second.type, IfcTextOf (product->second.args[0]), name.kind == StepValue::Text ? std::optional<std::string> (name.text) : std::nullopt, record, std::nullopt };
			// What its host places (a window in its wall, a curtain wall's frame) follows the host.
			const bool hosted = kind->shape == IfcKind::Opening || kind->type == API_CurtainWallFrameID || kind->type == API_CurtainWallPanelID ||
								kind->type == API_CurtainWallJunctionID || kind->type == API_CurtainWallAccessoryID;
			if (!hosted && product->second.args[5].kind == StepValue::Ref) {
				read.placement = frameOf (product->second.args[5].ref, 0);
				if (!read.placement.has_value ())
					return std::nullopt;
			}
			products[productId] = std::move (read);
		}
	}
	for (const auto& [id, entity] : *entities) {
		std::vector<int> related;
		int structure = 0;
		if (entity.type == "IFCRELCONTAINEDINSPATIALSTRUCTURE" && entity.args.size () == 6 && entity.args[5].kind == StepValue::Ref) {
			related = IfcRefs (entity.args[4]);
			structure = entity.args[5].ref;
		} else if (entity.type == "IFCRELAGGREGATES" && entity.args.size () == 6 && entity.args[4].kind == StepValue::Ref) {
			related = IfcRefs (entity.args[5]);
			structure = entity.args[4].ref;
		}
		const auto storey = storeyIndex.find (structure);
		if (storey == storeyIndex.end ())
			continue;
		for (int productId : related)
			if (const auto product = products.find (productId); product != products.end ())
				product->second.story = storey->second;
	}
	IfcReadPortFlows (*entities, model.mep);
	IfcReadBeside (*entities, products);
	IfcReadMEPSets (*entities, mepProducts, model.mepPlaces, metresPerUnit);
	for (auto& [id, product] : products)
		model.elements.push_back (std::move (product));
	return model;
}

// The elements of the model as the project will hold them; with new guids for a merge (and every
// reference among them renamed so). Beside each, the GlobalId of the entity it comes from (empty
// for what goes out inside its owner's record). Throws std::runtime_error naming what does not read.
std::vector<ElementData> IfcElementsOf (const IfcReadModel& model, bool keepGuids, std::vector<std::string>& globalIds, std::vector<int>& readOf)
{
	std::vector<ElementData> elements;
	globalIds.clear ();
	readOf.clear ();
	for (size_t i = 0; i < model.elements.size (); ++i) {
		const IfcReadElement& read = model.elements[i];
		const std::string where = "IFC element " + std::to_string (i);
		ElementData element = ElementFromFileValue (read.record[0], where);
		if (read.story.has_value ())
			element.element.header.floorInd = *read.story;
		if (read.name.has_value ())
			element.memo.elemInfoString = GS::UniString (read.name->c_str ());
		else
			element.memo.elemInfoString.reset ();
		const API_Guid markerGuid = MarkerGuidOf (element);
		const size_t first = elements.size ();
		elements.push_back (std::move (element));
		globalIds.resize (elements.size ());
		globalIds.back () = read.globalId;
		if (read.record[0].contains ("marker")) {
			ElementData marker = ElementFromFileValue (read.record[0]["marker"], where + ".marker");
			if (!IsOpeningMarker (marker) || marker.element.header.guid != markerGuid)
				throw std::runtime_error (where + ".marker: not the marker its opening names");
			marker.element.header.floorInd = elements.back ().element.header.floorInd;
			elements.push_back (std::move (marker));
		}
		for (size_t part = 1; part < read.record.size (); ++part) {
			ElementData carried = ElementFromFileValue (read.record[part], where + ".part");
			carried.element.header.floorInd = elements[first].element.header.floorInd;
			elements.push_back (std::move (carried));
		}
		globalIds.resize (elements.size ());
		readOf.resize (elements.size (), -1);
		readOf[first] = static_cast<int> (i);
		// The file's placement is the element's: one moved or turned in another program moves
		// and turns the element, with what it carries.
		if (read.placement.has_value ()) {
			const IfcPlace place = IfcPlaceOf (elements[first]);
			double storyLevel = 0.0;
			for (const IfcReadStory& story : model.stories)
				if (story.index == elements[first].element.header.floorInd)
					storyLevel = story.level;
			const double turn = read.placement->angle - std::atan2 (place.dy, place.dx);
			const double cs = std::cos (turn), sn = std::sin (turn);
			API_Tranmat matrix {};
			matrix.tmx[0] = cs, matrix.tmx[1] = -sn, matrix.tmx[4] = sn, matrix.tmx[5] = cs, matrix.tmx[10] = 1.0;
			matrix.tmx[3] = read.placement->x - (cs * place.x - sn * place.y);
			matrix.tmx[7] = read.placement->y - (sn * place.x + cs * place.y);
			matrix.tmx[11] = read.placement->z - storyLevel - place.z;
			constexpr double Eps = 1e-9;
			const double wrapped = std::remainder (turn, 2.0 * std::numbers::pi);
			if (std::fabs (wrapped) > Eps || std::fabs (matrix.tmx[3]) > Eps || std::fabs (matrix.tmx[7]) > Eps || std::fabs (matrix.tmx[11]) > Eps)
				for (size_t moved = first; moved < elements.size (); ++moved)
					MapElementByTranmat (elements[moved], matrix);
		}
	}
	std::set<API_Guid> seen;
	for (const ElementData& element : elements)
		if (IsNullGuid (element.element.header.guid) || !seen.insert (element.element.header.guid).second || !IsNullGuid (element.database))
			throw std::runtime_error ("an IFC element's guid is missing or used twice");
	if (keepGuids)
		return elements;
	std::vector<std::pair<API_Guid, API_Guid>> renamed;
	for (const ElementData& element : elements)
		renamed.emplace_back (element.element.header.guid, NewGuid ());
	for (size_t i = 0; i < elements.size (); ++i) {
		RemapElementReferences (elements[i], renamed);
		elements[i].element.header.guid = renamed[i].second;
	}
	return elements;
}

// The project's classification system of the reference's name (made when it has none) and its
// item of the reference's id (made at the top of the system when it has none).
std::optional<ClassificationChoice> IfcClassificationItem (ProjectState& project, const IfcReadReference& reference)
{
	if (reference.system.empty () || reference.item.empty ())
		return std::nullopt;
	ClassificationStore& store = project.classifications;
	const GS::UniString systemName (reference.system.c_str ()), itemId (reference.item.c_str ());
	API_Guid system = APINULLGuid;
	for (const ClassificationSystemData& known : store.systems)
		if (known.name == systemName) {
			system = known.guid;
			break;
		}
	if (IsNullGuid (system)) {
		ClassificationSystemData made;
		made.guid = system = NewGuid ();
		made.name = systemName;
		made.source = GS::UniString (reference.source.c_str ());
		made.editionVersion = GS::UniString (reference.edition.c_str ());
		made.year = reference.year, made.month = reference.month, made.day = reference.day;
		store.systems.push_back (std::move (made));
	}
	for (const ClassificationItemData& item : store.items)
		if (item.system == system && item.id == itemId)
			return ClassificationChoice { system, item.guid };
	ClassificationItemData item;
	item.guid = NewGuid ();
	item.system = system;
	item.id = itemId;
	item.name = GS::UniString (reference.itemName.c_str ());
	store.systems.Find (system)->rootItems.push_back (item.guid);
	const API_Guid made = item.guid;
	store.items.push_back (std::move (item));
	return ClassificationChoice { system, made };
}

// A typed value of the file as a variant of the type; lengths, areas and volumes back in metres.
std::optional<API_Variant> IfcVariantOf (const StepValue& typed, API_VariantType type, API_PropertyMeasureType measure, double metresPerUnit)
{
	if (typed.kind != StepValue::Typed || typed.items.empty ())
		return std::nullopt;
	const StepValue& v = typed.items.front ();
	API_Variant variant;
	variant.type = type;
	switch (type) {
		case API_PropertyStringValueType:
			if (v.kind != StepValue::Text)
				return std::nullopt;
			variant.uniStringValue = GS::UniString (v.text.c_str ());
			return variant;
		case API_PropertyBooleanValueType:
			if (v.kind != StepValue::Enum || (v.text != "T" && v.text != "F"))
				return std::nullopt;
			variant.boolValue = v.text == "T";
			return variant;
		case API_PropertyIntegerValueType:
			if (v.kind != StepValue::Number || v.number != std::floor (v.number) || std::fabs (v.number) > 2147483647.0)
				return std::nullopt;
			variant.intValue = static_cast<Int32> (v.number);
			return variant;
		case API_PropertyRealValueType: {
			if (v.kind != StepValue::Number || !std::isfinite (v.number))
				return std::nullopt;
			const int power = measure == API_PropertyLengthMeasureType ? 1 : measure == API_PropertyAreaMeasureType ? 2 : measure == API_PropertyVolumeMeasureType ? 3 : 0;
			variant.doubleValue = IfcInMetres (v.number, v.text, power, metresPerUnit);
			return variant;
		}
		case API_PropertyGuidValueType:
			if (v.kind != StepValue::Text || IsNullGuid (APIGuidFromString (v.text.c_str ())))
				return std::nullopt;
			variant.guidValue = APIGuidFromString (v.text.c_str ());
			return variant;
		default:
			return std::nullopt;
	}
}

bool IfcSameVariant (const API_Variant& a, const API_Variant& b)
{
	return a.type == b.type && a.intValue == b.intValue && a.boolValue == b.boolValue && a.uniStringValue == b.uniStringValue && a.guidValue == b.guidValue &&
		   std::fabs (a.doubleValue - b.doubleValue) <= 1e-9 * std::max (1.0, std::fabs (a.doubleValue));
}

bool IfcSameValue (const API_PropertyValue& a, const API_PropertyValue& b)
{
	if (a.variantStatus != b.variantStatus || !IfcSameVariant (a.singleVariant.variant, b.singleVariant.variant) ||
		a.listVariant.variants.GetSize () != b.listVariant.variants.GetSize ())
		return false;
	for (UIndex i = 0; i < a.listVariant.variants.GetSize (); ++i)
		if (!IfcSameVariant (a.listVariant.variants[i], b.listVariant.variants[i]))
			return false;
	return true;
}

// The value a property of the file gives a definition; none when it does not fit.
std::optional<API_PropertyValue> IfcPropertyValueOf (const API_PropertyDefinition& definition, const IfcReadProperty& property, double metresPerUnit)
{
	API_PropertyValue value;
	value.variantStatus = API_VariantStatusNormal;
	const bool enumeration = definition.collectionType == API_PropertySingleChoiceEnumerationCollectionType ||
							 definition.collectionType == API_PropertyMultipleChoiceEnumerationCollectionType;
	std::vector<API_Variant> variants;
	for (const StepValue& typed : property.values) {
		if (!enumeration) {
			const std::optional<API_Variant> variant = IfcVariantOf (typed, definition.valueType, definition.measureType, metresPerUnit);
			if (!variant.has_value ())
				return std::nullopt;
			variants.push_back (*variant);
			continue;
		}
		// An option is named by its text.
		const auto option = std::find_if (definition.possibleEnumValues.begin (), definition.possibleEnumValues.end (), [&] (const API_SingleEnumerationVariant& o) {
			const std::optional<API_Variant> shown = IfcVariantOf (typed, o.displayVariant.type, definition.measureType, metresPerUnit);
			return shown.has_value () && IfcSameVariant (*shown, o.displayVariant);
		});
		if (option == definition.possibleEnumValues.end ())
			return std::nullopt;
		API_Variant key;
		key.type = API_PropertyGuidValueType;
		key.guidValue = option->keyVariant.guidValue;
		variants.push_back (key);
	}
	const bool many = definition.collectionType == API_PropertyListCollectionType || definition.collectionType == API_PropertyMultipleChoiceEnumerationCollectionType;
	if (definition.collectionType != API_PropertySingleCollectionType && definition.collectionType != API_PropertySingleChoiceEnumerationCollectionType && !many)
		return std::nullopt;
	if (!many) {
		if (variants.size () != 1)
			return std::nullopt;
		value.singleVariant.variant = variants.front ();
	} else {
		for (const API_Variant& variant : variants)
			value.listVariant.variants.Push (variant);
	}
	return value;
}

// A definition for a property that the project lacks, of the kind its first value's IFC type tells.
std::optional<API_PropertyDefinition> IfcDefinitionFor (const API_Guid& group, const IfcReadProperty& property, double metresPerUnit)
{
	static const std::map<std::string, std::pair<API_VariantType, API_PropertyMeasureType>> kinds = {
		{ "IFCLABEL", { API_PropertyStringValueType, API_PropertyDefaultMeasureType } }, { "IFCTEXT", { API_PropertyStringValueType, API_PropertyDefaultMeasureType } },
		{ "IFCIDENTIFIER", { API_PropertyStringValueType, API_PropertyDefaultMeasureType } },
		{ "IFCBOOLEAN", { API_PropertyBooleanValueType, API_PropertyDefaultMeasureType } }, { "IFCINTEGER", { API_PropertyIntegerValueType, API_PropertyDefaultMeasureType } },
		{ "IFCREAL", { API_PropertyRealValueType, API_PropertyDefaultMeasureType } }, { "IFCLENGTHMEASURE", { API_PropertyRealValueType, API_PropertyLengthMeasureType } },
		{ "IFCAREAMEASURE", { API_PropertyRealValueType, API_PropertyAreaMeasureType } }, { "IFCVOLUMEMEASURE", { API_PropertyRealValueType, API_PropertyVolumeMeasureType } },
		{ "IFCPLANEANGLEMEASURE", { API_PropertyRealValueType, API_PropertyAngleMeasureType } },
	};
	// A property without a value names its kind by its options or its unit, else it is a text.
	static const char* const measured[] = { "IFCLABEL", "IFCLABEL", "IFCLENGTHMEASURE", "IFCAREAMEASURE", "IFCVOLUMEMEASURE", "IFCPLANEANGLEMEASURE" };
	const std::vector<StepValue>& shown = property.values.empty () ? property.options : property.values;
	const auto kind = kinds.find (!shown.empty () ? shown.front ().text : std::string (measured[property.measure]));
	if (kind == kinds.end ())
		return std::nullopt;
	API_PropertyDefinition definition;
	definition.guid = NewGuid ();
	definition.groupGuid = group;
	definition.name = GS::UniString (property.name.c_str ());
	definition.valueType = kind->second.first;
	definition.measureType = kind->second.second;
	definition.collectionType = property.list ? API_PropertyListCollectionType : API_PropertySingleCollectionType;
	if (property.enumerated) {
		definition.collectionType = shown.size () == 1 || property.values.empty () ? API_PropertySingleChoiceEnumerationCollectionType
																					: API_PropertyMultipleChoiceEnumerationCollectionType;
		for (const StepValue& typed : shown) {
			const std::optional<API_Variant> shown = IfcVariantOf (typed, definition.valueType, definition.measureType, metresPerUnit);
			if (!shown.has_value ())
				return std::nullopt;
			API_SingleEnumerationVariant option;
			option.keyVariant.type = API_PropertyGuidValueType;
			option.keyVariant.guidValue = NewGuid ();
			option.displayVariant = *shown;
			definition.possibleEnumValues.Push (option);
		}
	}
	if (CheckPropertyDefinitionForm (definition) != NoError)
		return std::nullopt;
	return definition;
}

// The classifications and property values that went out beside the element's record come back:
// its classifications into the project's systems of their names, its values into the custom
// properties of their groups and names. What the project lacks is made, a property then offered
// for the types of the elements it is read for. Built-in values follow from the element itself.
class IfcBesideRecord {
public:
	IfcBesideRecord (ProjectState& project, double metresPerUnit) : project (project), metresPerUnit (metresPerUnit)
	{
		for (const API_PropertyGroup& group : AllPropertyGroups (project))
			groups.emplace (group.name.ToUTF8 (), group);
		for (const PropertyDefinitionData& data : project.propertyDefinitions)
			definitions.emplace (std::make_pair (data.definition.groupGuid, data.definition.name.ToUTF8 ()), data.definition.guid);
	}

	void Apply (const API_Guid& guid, const IfcReadElement& read)
	{
		if (!read.classifications.empty ()) {
			const std::vector<ClassificationChoice>* held = ElementClassificationsOf (project, guid);
			std::vector<ClassificationChoice> choices = held != nullptr ? *held : std::vector<ClassificationChoice> ();
			for (const IfcReadReference& reference : read.classifications)
				if (const std::optional<ClassificationChoice> choice = IfcClassificationItem (project, reference))
					ChooseClassification (choices, *choice);
			SetElementClassifications (project, guid, std::move (choices));
		}
		for (const IfcReadSet& set : read.sets)
			for (const IfcReadProperty& property : set.properties)
				ApplyValue (guid, set.name, property);
	}

private:
	ProjectState&                                   project;
	double                                          metresPerUnit;
	std::map<std::string, API_PropertyGroup>        groups;
	std::map<std::pair<API_Guid, std::string>, API_Guid> definitions;
	std::set<API_Guid>                              made;

	void ApplyValue (const API_Guid& guid, const std::string& setName, const IfcReadProperty& property)
	{
		const ElementData* element = FindElement (project, guid);
		auto group = groups.find (setName);
		if (element == nullptr || (group != groups.end () && group->second.groupType != API_PropertyCustomGroupType))
			return;
		if (group == groups.end ()) {
			API_PropertyGroup created;
			created.guid = NewGuid ();
			created.name = GS::UniString (setName.c_str ());
			project.propertyGroups.push_back (created);
			group = groups.emplace (setName, created).first;
		}
		const auto known = definitions.find ({ group->second.guid, property.name });
		PropertyDefinitionData* stored = known != definitions.end () ? project.propertyDefinitions.Find (known->second) : nullptr;
		if (stored == nullptr) {
			const std::optional<API_PropertyDefinition> definition = IfcDefinitionFor (group->second.guid, property, metresPerUnit);
			if (!definition.has_value ())
				return;
			project.propertyDefinitions.push_back ({ *definition, {} });
			definitions[{ group->second.guid, property.name }] = definition->guid;
			made.insert (definition->guid);
			stored = project.propertyDefinitions.Find (definition->guid);
		}
		const API_ElemTypeID type = element->element.header.type.typeID;
		if (made.count (stored->definition.guid) > 0 && std::find (stored->elementTypes.begin (), stored->elementTypes.end (), type) == stored->elementTypes.end ())
			stored->elementTypes.push_back (type);
		const API_PropertyDefinition definition = stored->definition;
		if (property.values.empty () || !IsPropertyAvailable (project, definition, ElementOwner (project, *element)))
			return;
		const std::optional<API_PropertyValue> value = IfcPropertyValueOf (definition, property, metresPerUnit);
		if (!value.has_value ())
			return;
		// A value the element has by default went out as it read; it stays a default.
		const API_Property current = ElementPropertyRecord (project, *element, definition).record;
		if (current.isDefault && current.status == API_Property_HasValue && IfcSameValue (current.value, *value))
			return;
		KeepOwnValue (project.elementPropertyValues[guid], definition.guid, OwnValueRecord (definition, *value));
	}
};

// What bringing back the elements' classifications and values would make in the project, as
// IfcBesideRecord makes it: classification systems or items, property groups or definitions.
struct IfcCreations {
	bool classifications = false;
	bool properties = false;
};

IfcCreations IfcCreationsOf (const ProjectState& project, const IfcReadModel& model, const std::vector<int>& readOf)
{
	IfcCreations creations;
	std::map<std::string, API_PropertyGroup> groups;
	for (const API_PropertyGroup& group : AllPropertyGroups (project))
		groups.emplace (group.name.ToUTF8 (), group);
	std::set<std::pair<API_Guid, std::string>> definitions;
	for (const PropertyDefinitionData& data : project.propertyDefinitions)
		definitions.insert ({ data.definition.groupGuid, data.definition.name.ToUTF8 () });
	for (const int read : readOf) {
		if (read < 0)
			continue;
		const IfcReadElement& element = model.elements[static_cast<size_t> (read)];
		for (const IfcReadReference& reference : element.classifications) {
			if (reference.system.empty () || reference.item.empty ())
				continue;
			const GS::UniString systemName (reference.system.c_str ()), itemId (reference.item.c_str ());
			const auto system = std::find_if (project.classifications.systems.begin (), project.classifications.systems.end (),
											  [&] (const ClassificationSystemData& known) { return known.name == systemName; });
			creations.classifications = creations.classifications || system == project.classifications.systems.end () ||
										std::none_of (project.classifications.items.begin (), project.classifications.items.end (), [&] (const ClassificationItemData& item) {
											return item.system == system->guid && item.id == itemId;
										});
		}
		for (const IfcReadSet& set : element.sets) {
			const auto group = groups.find (set.name);
			if (group == groups.end ()) {
				creations.properties = creations.properties || !set.properties.empty ();
				continue;
			}
			if (group->second.groupType != API_PropertyCustomGroupType)
				continue;
			for (const IfcReadProperty& property : set.properties)
				if (definitions.count ({ group->second.guid, property.name }) == 0 && IfcDefinitionFor (group->second.guid, property, model.metresPerUnit).has_value ())
					creations.properties = true;
		}
	}
	return creations;
}

// An MEP system attribute as the file carries it; throws when it is none.
AttributeData IfcMEPSystemOf (const Json& json)
{
	AttributeData attribute = AttributeFromFileValue (json, "mepSystemAttribute");
	if (attribute.attribute.header.typeID != API_MEPSystemID || attribute.name.IsEmpty ())
		throw std::runtime_error ("mepSystemAttribute: not an MEP system");
	return attribute;
}

// The project's MEP system that the file's serves as: the same attribute, else the one of its name;
// none when a copy of it has to be made.
const AttributeData* IfcMEPSystemServing (const ProjectState& project, const AttributeData& system)
{
	if (const AttributeData* same = FindAttributeByGuid (project, API_MEPSystemID, system.attribute.header.guid))
		return same;
	return FindAttributeByName (project, API_MEPSystemID, system.name);
}

// The index of the project's MEP system that the file's serves as, a copy of it made now when the
// project has none (with its guid while that is free, and what it names mapped into the project
// as the elements' references are).
Int32 IfcMEPSystemIn (ProjectState& project, AttributeData system, const IfcAttributeMap& attributeMap)
{
	const StoredAttributeHead& head = system.attribute.header;
	if (const AttributeData* serving = IfcMEPSystemServing (project, system))
		return serving->attribute.header.index.ToInt32_Deprecated ();
	ForEachAttributeReference (system, [&] (API_AttrTypeID type, API_AttributeIndex& index) { index = attributeMap.Map (type, index); });
	AttributeList& list = project.attributes[API_MEPSystemID];
	system.attribute.header.index = list.empty () ? 1 : list.back ().attribute.header.index.ToInt32_Deprecated () + 1;
	if (IsGuidInUse (project, head.guid))
		system.attribute.header.guid = NewGuid ();
	system.folder = APINULLGuid;
	system.undeletable = false;
	list.push_back (std::move (system));
	return list.back ().attribute.header.index.ToInt32_Deprecated ();
}

// A merge makes what the file's attributes (the MEP systems its MEP elements serve among them),
// classifications and values need only with the rights the commands need for it: without them it
// changes nothing.
GSErrCode IfcCheckCreationRights (const IfcReadModel& model, const std::vector<int>& readOf, const std::vector<AttributeData>& attributes,
								  const std::vector<AttributeData>& mepSystems)
{
	IfcCreations creations;
	std::set<API_AttrTypeID> attributeTypes;
	{
		Session& session = TheSession ();
		Lock lock (session.mutex);
		creations = IfcCreationsOf (session.project, model, readOf);
		attributeTypes = IfcAttributeTypesToMake (session.project, attributes);
		if (std::any_of (mepSystems.begin (), mepSystems.end (), [&] (const AttributeData& system) { return IfcMEPSystemServing (session.project, system) == nullptr; }))
			attributeTypes.insert (API_MEPSystemID);
	}
	for (const API_AttrTypeID type : attributeTypes)
		if (const GSErrCode err = CheckAttributeTypeEditable (type))
			return err;
	if (creations.classifications)
		if (const GSErrCode err = CheckClassificationsRight ())
			return err;
	if (creations.properties)
		if (const GSErrCode err = CheckPropertiesRight ())
			return err;
	return NoError;
}

// Adds the elements to the open project; the stories they stand on come first. An element whose
// entity's GlobalId is not its own keeps that GlobalId as its external one.
void IfcAddElements (const IfcReadModel& model, std::string_view text, std::vector<ElementData> elements, const std::vector<std::string>& globalIds,
					 const std::vector<int>& readOf, bool fresh, const IfcAttributeMap& attributes)
{
	for (const IfcReadStory& story : model.stories)
		if (!HasStory (story.index))
			SetStory (story.index, story.level, GS::UniString (story.name.c_str ()));
	// A hotlink's elements go out as elements of their own and its instance not at all: read back,
	// they belong to no hotlink (a merged copy is no part of the one its original is in).
	std::set<API_Guid> instances;
	for (const ElementData& element : elements)
		if (element.element.header.type.typeID == API_HotlinkID)
			instances.insert (element.element.header.guid);
	Session& session = TheSession ();
	Lock lock (session.mutex);
	std::vector<API_Guid> guids;
	for (ElementData& element : elements) {
		if (instances.count (element.element.header.hotlinkGuid) == 0)
			element.element.header.hotlinkGuid = APINULLGuid;
		guids.push_back (element.element.header.guid);
		API_Elem_Head& head = element.element.header;
		if (fresh) {
			session.project.stamp = std::max ({ session.project.stamp, head.creaStamp, head.modiStamp });
		} else {
			head.creaStamp = head.modiStamp = ++session.project.stamp;
		}
		const API_Guid guid = head.guid;
		attributes.Apply (element);
		PutElement (session.project, std::move (element));
		const std::string& from = globalIds[&element - elements.data ()];
		if (!from.empty () && from != IfcGlobalIdOf (guid)) {
			const ElementIfcData* held = ElementIfcDataOf (session.project, guid);
			ElementIfcData data = held != nullptr ? *held : ElementIfcData {};
			data.mergedFrom = from;
			SetElementIfcData (session.project, guid, std::move (data));
		}
	}
	IfcBesideRecord beside (session.project, model.metresPerUnit);
	std::vector<std::pair<std::string, API_Guid>> products;
	for (size_t i = 0; i < elements.size (); ++i)
		if (readOf[i] >= 0) {
			beside.Apply (guids[i], model.elements[readOf[i]]);
			products.emplace_back (model.elements[readOf[i]].globalId, guids[i]);
		}
	// Where another program moved a mesh's points, its body in the file wins over its record.
	IfcShapeMeshesAsFiled (session.project, text, products);
}

// The map that takes what stands in frame `from` to frame `to`; none when they are one.
std::optional<API_Tranmat> IfcMoveBetween (const IfcFrame& from, const IfcFrame& to)
{
	const double turn = to.angle - from.angle;
	const double cs = std::cos (turn), sn = std::sin (turn);
	API_Tranmat matrix {};
	matrix.tmx[0] = cs, matrix.tmx[1] = -sn, matrix.tmx[4] = sn, matrix.tmx[5] = cs, matrix.tmx[10] = 1.0;
	matrix.tmx[3] = to.x - (cs * from.x - sn * from.y);
	matrix.tmx[7] = to.y - (sn * from.x + cs * from.y);
	matrix.tmx[11] = to.z - from.z;
	constexpr double Eps = 1e-9;
	if (std::fabs (std::remainder (turn, 2.0 * std::numbers::pi)) <= Eps && std::fabs (matrix.tmx[3]) <= Eps && std::fabs (matrix.tmx[7]) <= Eps &&
		std::fabs (matrix.tmx[11]) <= Eps)
		return std::nullopt;
	return matrix;
}

// Where the file moved the MEP elements from where their records put them: a route or component
// stands at its storey's origin as written, a route's part at its route's place in the file.
std::vector<std::pair<API_Guid, API_Tranmat>> IfcMEPMoves (const ProjectState& project, const IfcReadModel& model,
														   const std::unordered_map<API_Guid, API_Guid>& renamed)
{
	std::unordered_map<API_Guid, IfcFrame> frames;
	std::vector<API_Guid> order;
	for (const IfcReadMEPPlace& place : model.mepPlaces)
		if (const auto now = renamed.find (place.guid); place.frame.has_value () && now != renamed.end () && frames.emplace (now->second, *place.frame).second)
			order.push_back (now->second);
	std::vector<std::pair<API_Guid, API_Tranmat>> tops, parts;
	for (const API_Guid& guid : order) {
		const MEPObjectData* top = MEPTopOf (project, guid);
		const ExternalElementData* external = FindExternalElement (project, guid);
		if (top == nullptr || external == nullptr)
			continue;
		IfcFrame from;
		if (const auto route = frames.find (top->guid); top->guid != guid && route != frames.end ()) {
			from = route->second;
		} else {
			for (const IfcReadStory& story : model.stories)
				if (story.index == external->header.floorInd)
					from.z = story.level;
		}
		if (const std::optional<API_Tranmat> move = IfcMoveBetween (from, frames.at (guid)))
			(top->guid == guid ? tops : parts).emplace_back (guid, *move);
	}
	tops.insert (tops.end (), parts.begin (), parts.end ());
	return tops;
}

// The first MEP element whose record or place in the file has a coordinate or size outside the
// model's range, named by its GlobalId in the file with it; none when all lie within.
std::optional<std::string> IfcMEPOutsideTheModel (const MEPImport& mep, const IfcReadModel& model)
{
	std::unordered_map<API_Guid, API_Guid> filed;
	for (const auto& [inFile, now] : mep.renamed)
		filed.emplace (now, inFile);
	std::optional<std::string> found;
	const auto check = [&] (const API_Guid& guid, const char* what, std::initializer_list<double> values) {
		for (const double value : values)
			if (!found.has_value () && !IsWithinModelRange (value)) {
				const auto inFile = filed.find (guid);
				found = "the MEP element " + IfcGlobalIdOf (inFile != filed.end () ? inFile->second : guid) + " lies outside the model's range: " + what + " " +
						FaultNumberText (value);
			}
	};
	for (const MEPImport::Object& entry : mep.objects) {
		const MEPObjectData& o = entry.object;
		check (o.guid, "its position", { o.position.x, o.position.y, o.position.z });
		check (o.guid, "its anchor point", { o.anchorPoint.x, o.anchorPoint.y, o.anchorPoint.z });
		check (o.guid, "a size", { o.width, o.height, o.xSize, o.ySize, o.offsetFromHomeStory, o.offsetY, o.offsetZ });
	}
	for (const MEPPortData& port : mep.ports)
		check (port.element, "a port", { port.position.x, port.position.y, port.position.z, port.width, port.height });
	for (const IfcReadMEPPlace& place : model.mepPlaces)
		if (const auto now = mep.renamed.find (place.guid); place.frame.has_value () && now != mep.renamed.end ())
			check (now->second, "its place in the file", { place.frame->x, place.frame->y, place.frame->z });
	return found;
}

// An .ifczip's .ifc is unpacked up to this size; a larger one is not read.
constexpr size_t IfcMaxUnzippedSize = size_t (1) << 30;

std::optional<std::string> IfcReadFile (const std::string& path)
{
	std::ifstream file (path, std::ios::binary);
	if (!file)
		return std::nullopt;
	// Read in one piece at the size the file has (and whatever it has grown by since).
	std::string content;
	std::error_code error;
	const std::uintmax_t size = std::filesystem::file_size (path, error);
	if (!error && size < content.max_size ()) {
		content.resize (static_cast<size_t> (size));
		file.read (content.data (), static_cast<std::streamsize> (content.size ()));
		content.resize (static_cast<size_t> (file.gcount ()));
	}
	char chunk[1 << 16];
	while (file.read (chunk, sizeof chunk) || file.gcount () > 0)
		content.append (chunk, static_cast<size_t> (file.gcount ()));
	if (file.bad ())
		return std::nullopt;
	// A zip archive ends in its end record (its signature within the last 64 KiB and 22 bytes):
	// without one the text is the file itself, and is not copied for the archive reader.
	const size_t tail = std::min<size_t> (content.size (), 65535 + 22);
	if (std::string_view (content).substr (content.size () - tail).find ("PK\x05\x06") == std::string_view::npos)
		return content;
	ZipArchiveReader archive (content);
	if (!archive.IsOpen ())
		return content;
	// An .ifczip: the .ifc is its first entry.
	if (archive.EntryNames ().empty ())
		return std::nullopt;
	return archive.Read (archive.EntryNames ().front (), IfcMaxUnzippedSize);
}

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
	// A file without the record set is another program's, read by its entities and bodies.
	if (text->find ("'Orvak_Element'") == std::string::npos)
		return IfcOpenOrMergeForeign (*text, merge);
	std::string problem = "its text is not that of an IFC file the reader takes";
	const std::optional<IfcReadModel> model = IfcReadText (*text, problem);
	if (!model.has_value ()) {
		WriteReportLine (GS::UniString (("IFC: the file was not read: " + problem).c_str ()), false);
		return APIERR_GENERAL;
	}
	for (const IfcReadStory& story : model->stories)
		if (!IsWithinModelRange (story.level)) {
			WriteReportLine (GS::UniString (("IFC: the file was not read: the story " + story.name + " lies outside the model's range: its level " +
											 FaultNumberText (story.level)).c_str ()), false);
			return APIERR_GENERAL;
		}
	// Every element is read before the project changes: a file that does not read changes nothing.
	std::vector<ElementData> elements;
	std::vector<std::string> globalIds;
	std::vector<int> readOf;
	MEPImport mep;
	std::vector<AttributeData> attributes;
	std::vector<AttributeData> mepSystems;
	try {
		if (!model->attributes.empty ())
			attributes = IfcAttributesFromRecord (model->attributes);
		elements = IfcElementsOf (*model, !merge, globalIds, readOf);
		// Holes, coordinates or sizes its own Archicad would have refused make the file one that
		// does not read.
		for (const ElementData& element : elements)
			if (const std::optional<ContentFault> fault = FindStoredElementFault (element)) {
				const char* type = FindElemTypeInfo (element.element.header.type.typeID)->name;
				WriteReportLine (GS::UniString (("IFC: the file was not read: the " + std::string (type) + " " + IfcGlobalIdOf (element.element.header.guid) + " " + fault->what).c_str ()), false);
				return APIERR_GENERAL;
			}
		std::set<API_Guid> taken;
		for (const ElementData& element : elements)
			taken.insert (element.element.header.guid);
		mep = ReadMEPRecords (model->mep, !merge, taken);
		if (const std::optional<std::string> beyond = IfcMEPOutsideTheModel (mep, *model)) {
			WriteReportLine (GS::UniString (("IFC: the file was not read: " + *beyond).c_str ()), false);
			return APIERR_GENERAL;
		}
		for (const MEPImport::Object& entry : mep.objects)
			if (entry.mepSystem.has_value ())
				mepSystems.push_back (IfcMEPSystemOf (*entry.mepSystem));
	} catch (const std::exception&) {
		return APIERR_GENERAL;
	}
	// The file's attributes, found or made in the project the elements go into.
	const auto takeAttributes = [&] {
		Session& session = TheSession ();
		Lock lock (session.mutex);
		return IfcAttributeMap (session.project, std::move (attributes));
	};
	const auto addMEP = [&] (const IfcAttributeMap& attributeMap) {
		Session& session = TheSession ();
		Lock lock (session.mutex);
		for (MEPImport::Object& entry : mep.objects)
			entry.layer = attributeMap.Map (API_LayerID, entry.layer);
		const std::unordered_map<API_Guid, API_Guid> renamed = mep.renamed;
		AddMEPImport (session.project, std::move (mep), [&] (const Json& attribute) { return IfcMEPSystemIn (session.project, IfcMEPSystemOf (attribute), attributeMap); });
		// The file's placements win over the records: what another program moved stands moved.
		PlaceMEPElementsAsFiled (session.project, IfcMEPMoves (session.project, *model, renamed));
		// So do the sections and lengths of segments whose bodies another program swept anew.
		std::vector<std::pair<std::string, API_Guid>> products;
		for (const IfcReadMEPPlace& place : model->mepPlaces)
			if (const auto now = renamed.find (place.guid); now != renamed.end () && !place.globalId.empty ())
				products.emplace_back (place.globalId, now->second);
		IfcSizeMEPSegmentsAsFiled (session.project, *text, products);
		// As for the other elements, a GlobalId of the file that is not the element's own stays
		// its external one (a merged copy's is the original's); the sets written for a product
		// are its local ones again.
		for (const IfcReadMEPPlace& place : model->mepPlaces) {
			const auto now = renamed.find (place.guid);
			if (now == renamed.end ())
				continue;
			ElementIfcData data;
			if (!place.globalId.empty () && place.globalId != IfcGlobalIdOf (now->second) && IfcGuidOfGlobalId (place.globalId).has_value ())
				data.mergedFrom = place.globalId;
			data.properties = place.properties;
			if (!data.mergedFrom.empty () || !data.properties.empty ())
				SetElementIfcData (session.project, now->second, std::move (data));
		}
	};
	if (merge) {
		if (const GSErrCode err = IfcCheckCreationRights (*model, readOf, attributes, mepSystems))
			return err;
		const IfcAttributeMap attributeMap = takeAttributes ();
		IfcAddElements (*model, *text, std::move (elements), globalIds, readOf, false, attributeMap);
		addMEP (attributeMap);
		return NoError;
	}
	if (IfcProjectOpen ())
		FireProjectEvent (APINotify_Close);
	ResetProject ();
	const IfcAttributeMap attributeMap = takeAttributes ();
	IfcAddElements (*model, *text, std::move (elements), globalIds, readOf, true, attributeMap);
	addMEP (attributeMap);
	FireProjectEvent (APINotify_Open);
	return NoError;
}

}
