// IFC files: the project's export translators, saving as IFC with one of them, and Archicad's IFC
// add-on behind add-on communication, which opens, merges and saves IFC files without a named
// translator. The files are ISO-10303-21 text (IFC4): the spatial tree project, site, building
// and storeys, every model element as its IFC entity with its local placement, contained in its
// storey (zones aggregated into it, curtain wall frames and panels into their curtain wall,
// windows and doors filling an opening that voids their wall), its Element ID as its Name, its
// property sets and base quantities as the IFC object interface gives them (IfcPropertySets.hpp),
// and the element's whole record in the property set "Orvak_Element", from which open and merge
// build it again. An .ifczip is a zip archive whose one entry is the .ifc.
#include "Files/IfcForeign.hpp"
#include "Files/ProjectFile.hpp"
#include "Files/ZipArchive.hpp"
#include "ObjectAPI/IfcIdentity.hpp"
#include "ObjectAPI/IfcPropertySets.hpp"
#include "GSRoot/Utf.hpp"
#include "Core/DomainHooks.hpp"
#include "Elements/ElementStore.hpp"
#include "Elements/HotlinkInstances.hpp"
#include "Elements/OpeningMarkers.hpp"
#include "Elements/WallHosting.hpp"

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

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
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
#include <variant>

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

// The property sets and relations get ids of their own, derived from their element's.
API_Guid IfcDerivedGuid (const API_Guid& guid, unsigned char salt)
{
	std::string text = GuidText (guid);
	const char hex[] = "0123456789ABCDEF";
	text[0] = hex[(std::strchr (hex, std::toupper (static_cast<unsigned char> (text[0]))) - hex) ^ (salt & 15)];
	text[1] = hex[(std::strchr (hex, std::toupper (static_cast<unsigned char> (text[1]))) - hex) ^ ((salt >> 4) & 15)];
	return APIGuidFromString (text.c_str ());
}

// A property set and its relation take ids of their own, from their element's and the set's name,
// so that every save writes the same ones.
API_Guid IfcNamedGuid (const API_Guid& guid, const std::string& name, char role)
{
	const std::string key = GuidText (guid) + "/" + role + "/" + name;
	const auto fnv = [&] (UInt64 hash) {
		for (const char c : key) {
			hash ^= static_cast<unsigned char> (c);
			hash *= 0x100000001B3ull;
		}
		return hash;
	};
	const UInt64 high = fnv (0xCBF29CE484222325ull), low = fnv (0x84222325CBF29CE4ull);
	char text[40];
	std::snprintf (text, sizeof (text), "%08X-%04X-5%03X-%04X-%012llX", static_cast<unsigned> (high >> 32), static_cast<unsigned> ((high >> 16) & 0xFFFF),
				   static_cast<unsigned> (high & 0xFFF), static_cast<unsigned> (0x8000 | ((low >> 48) & 0x3FFF)),
				   static_cast<unsigned long long> (low & 0xFFFFFFFFFFFFull));
	return APIGuidFromString (text);
}

// The spatial tree above the storeys is the same in every file.
API_Guid IfcProjectGuid ()
{
	return APIGuidFromString ("0F1C0000-0000-4000-8000-000000000001");
}

API_Guid IfcSiteGuid ()
{
	return APIGuidFromString ("0F1C0000-0000-4000-8000-000000000002");
}

API_Guid IfcBuildingGuid ()
{
	return APIGuidFromString ("0F1C0000-0000-4000-8000-000000000003");
}

// ---- writing ----------------------------------------------------------------------------

// A STEP string: ' doubled, \ doubled, and what is not printable ASCII as \X2\ (four hex digits
// a character) or, beyond the 16-bit range, \X4\ (eight), each run closed by \X0\. Bytes that
// are no valid UTF-8 go out as \X\ escapes of their own.
std::string IfcText (const std::string& text)
{
	std::string out = "'";
	std::string run;	// the \X2\ or \X4\ run being built
	int runDigits = 0;
	const auto flush = [&] {
		if (!run.empty ())
			out += (runDigits == 4 ? "\\X2\\" : "\\X4\\") + run + "\\X0\\";
		run.clear ();
		runDigits = 0;
	};
	for (size_t i = 0; i < text.size ();) {
		const unsigned char c = static_cast<unsigned char> (text[i]);
		if (c >= 0x20 && c <= 0x7E) {
			flush ();
			out += c == '\'' ? std::string ("''") : c == '\\' ? std::string ("\\\\") : std::string (1, static_cast<char> (c));
			++i;
			continue;
		}
		const int length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
		unsigned point = length == 1 ? c : length == 2 ? (c & 0x1F) : length == 3 ? (c & 0x0F) : (c & 0x07);
		bool valid = length > 0 && i + length <= text.size ();
		for (int k = 1; valid && k < length; ++k) {
			const unsigned char next = static_cast<unsigned char> (text[i + k]);
			valid = (next >> 6) == 2;
			point = (point << 6) | (next & 0x3F);
		}
		if (!valid || (point >= 0xD800 && point < 0xE000) || point > 0x10FFFF) {
			flush ();
			char hex[8];
			std::snprintf (hex, sizeof (hex), "\\X\\%02X", c);
			out += hex;
			++i;
			continue;
		}
		const int digits = point >= 0x10000 ? 8 : 4;
		if (digits != runDigits)
			flush ();
		runDigits = digits;
		char hex[12];
		std::snprintf (hex, sizeof (hex), digits == 4 ? "%04X" : "%08X", point);
		run += hex;
		i += length;
	}
	flush ();
	return out + "'";
}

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

// A positive length measure, or unset for none.
std::string IfcPositive (double value)
{
	return value > 0.0 ? IfcReal (value) : std::string ("$");
}

// The element's place on its story: origin and direction in the plan, height above the story.
struct IfcPlace {
	double x = 0.0, y = 0.0, z = 0.0, dx = 1.0, dy = 0.0;
};

IfcPlace IfcDirected (double x, double y, double z, double angle)
{
	return { x, y, z, std::cos (angle), std::sin (angle) };
}

IfcPlace IfcPlaceOf (const ElementData& data)
{
	const StoredRecord& e = data.element;
	switch (e.header.type.typeID) {
		case API_WallID: {
			const double length = std::hypot (e.wall.endC.x - e.wall.begC.x, e.wall.endC.y - e.wall.begC.y);
			if (length <= 0.0)
				return { e.wall.begC.x, e.wall.begC.y, e.wall.bottomOffset, 1.0, 0.0 };
			return { e.wall.begC.x, e.wall.begC.y, e.wall.bottomOffset, (e.wall.endC.x - e.wall.begC.x) / length, (e.wall.endC.y - e.wall.begC.y) / length };
		}
		case API_BeamID: {
			const double length = std::hypot (e.beam.endC.x - e.beam.begC.x, e.beam.endC.y - e.beam.begC.y);
			if (length <= 0.0)
				return { e.beam.begC.x, e.beam.begC.y, e.beam.level, 1.0, 0.0 };
			return { e.beam.begC.x, e.beam.begC.y, e.beam.level, (e.beam.endC.x - e.beam.begC.x) / length, (e.beam.endC.y - e.beam.begC.y) / length };
		}
		case API_ColumnID: return IfcDirected (e.column.origoPos.x, e.column.origoPos.y, e.column.bottomOffset, e.column.axisRotationAngle);
		case API_ObjectID: return IfcDirected (e.object.pos.x, e.object.pos.y, e.object.level, e.object.angle);
		case API_LampID: return IfcDirected (e.lamp.pos.x, e.lamp.pos.y, e.lamp.level, e.lamp.angle);
		case API_ZoneID: return { e.zone.pos.x, e.zone.pos.y, e.zone.bottomOffset, 1.0, 0.0 };
		case API_SlabID: return { 0.0, 0.0, e.slab.level, 1.0, 0.0 };
		default: return {};
	}
}

// The outline of an element of polygons: the first contour, without its closing point.
std::vector<API_Coord> IfcOutline (const ElementMemoData& memo)
{
	std::vector<API_Coord> outline;
	if (!memo.coords.has_value () || !memo.pends.has_value () || memo.pends->size () < 2)
		return outline;
	const std::vector<API_Coord>& coords = *memo.coords;
	const Int32 end = std::min<Int32> ((*memo.pends)[1], static_cast<Int32> (coords.size ()) - 1);
	for (Int32 i = 1; i < end; ++i)
		outline.push_back (coords[i]);
	return outline;
}

// The elements that go out inside their owner's record, having no IFC entity of their own: the
// segments, junctions and accessories of an element (a window's or door's marker goes with it).
std::map<API_Guid, std::vector<const ElementData*>> IfcCarriedParts (const ProjectState& project)
{
	std::map<API_Guid, std::vector<const ElementData*>> carried;
	for (const API_Guid& guid : project.elementOrder) {
		const ElementPtr& element = project.elements.at (guid);
		if (!IsNullGuid (element->database) || IfcKindOf (element->element.header.type.typeID) != nullptr || IsOpeningMarker (*element))
			continue;
		const StoredRecord& e = element->element;
		API_Guid owner = APINULLGuid;
		switch (e.header.type.typeID) {
			case API_CurtainWallSegmentID: owner = e.cwSegment.owner; break;
			case API_CurtainWallJunctionID: owner = e.cwJunction.owner; break;
			case API_CurtainWallAccessoryID: owner = e.cwAccessory.owner; break;
			case API_BeamSegmentID: owner = e.beamSegment.owner; break;
			case API_ColumnSegmentID: owner = e.columnSegment.owner; break;
			default: break;
		}
		if (!IsNullGuid (owner) && owner != guid)
			carried[owner].push_back (element.get ());
	}
	return carried;
}

// The stand-in's own record of the element (and of what it carries), kept in a property set, so
// that open and merge give back the element with all its settings.
std::string IfcRecordOf (const ProjectState& project, const ElementData& element, const std::vector<const ElementData*>& parts)
{
	Json record = Json::array ();
	Json own = ElementFileValue (element);
	if (const ElementData* marker = FindElement (project, MarkerGuidOf (element)))
		own["marker"] = ElementFileValue (*marker);
	record.push_back (std::move (own));
	for (const ElementData* part : parts)
		record.push_back (ElementFileValue (*part));
	return record.dump (-1, ' ', true);
}

// ---- property sets ----------------------------------------------------------------------

enum class IfcDatum { Text, Boolean, Logical, Integer, Real };

// The IFC4 value types a property may name, by the datum they hold; a value of another type (or
// whose datum does not fit its type) goes out as the plain type of its datum.
const std::map<std::string, IfcDatum>& IfcValueTypes ()
{
	static const std::map<std::string, IfcDatum> types = {
		{ "IfcLabel", IfcDatum::Text }, { "IfcText", IfcDatum::Text }, { "IfcIdentifier", IfcDatum::Text },
		{ "IfcDescriptiveMeasure", IfcDatum::Text }, { "IfcBoolean", IfcDatum::Boolean }, { "IfcLogical", IfcDatum::Logical },
		{ "IfcInteger", IfcDatum::Integer }, { "IfcCountMeasure", IfcDatum::Real }, { "IfcReal", IfcDatum::Real },
		{ "IfcLengthMeasure", IfcDatum::Real }, { "IfcPositiveLengthMeasure", IfcDatum::Real }, { "IfcAreaMeasure", IfcDatum::Real },
		{ "IfcVolumeMeasure", IfcDatum::Real }, { "IfcPlaneAngleMeasure", IfcDatum::Real }, { "IfcPositivePlaneAngleMeasure", IfcDatum::Real },
		{ "IfcRatioMeasure", IfcDatum::Real }, { "IfcPositiveRatioMeasure", IfcDatum::Real }, { "IfcNormalisedRatioMeasure", IfcDatum::Real },
		{ "IfcThermodynamicTemperatureMeasure", IfcDatum::Real }, { "IfcMassMeasure", IfcDatum::Real }, { "IfcMassDensityMeasure", IfcDatum::Real },
		{ "IfcThermalTransmittanceMeasure", IfcDatum::Real }, { "IfcThermalConductivityMeasure", IfcDatum::Real }, { "IfcPowerMeasure", IfcDatum::Real },
		{ "IfcPressureMeasure", IfcDatum::Real }, { "IfcTimeMeasure", IfcDatum::Real }, { "IfcLuminousFluxMeasure", IfcDatum::Real },
		{ "IfcForceMeasure", IfcDatum::Real }, { "IfcFrequencyMeasure", IfcDatum::Real }, { "IfcElectricCurrentMeasure", IfcDatum::Real },
		{ "IfcElectricVoltageMeasure", IfcDatum::Real }, { "IfcVolumetricFlowRateMeasure", IfcDatum::Real }, { "IfcNumericMeasure", IfcDatum::Real },
	};
	return types;
}

// A value as a typed STEP value, "$" when it holds no datum.
std::string IfcValueText (const IFCAPI::Value& value)
{
	if (!value.GetAnyValue ().has_value ())
		return "$";
	IfcDatum datum = IfcDatum::Text;
	std::string text;
	std::visit ([&] (const auto& any) {
		using T = std::decay_t<decltype (any)>;
		if constexpr (std::is_same_v<T, bool>) {
			datum = IfcDatum::Boolean;
			text = any ? ".T." : ".F.";
		} else if constexpr (std::is_same_v<T, IFCAPI::IfcLogical>) {
			datum = IfcDatum::Logical;
			text = any == IFCAPI::IfcLogical::True ? ".T." : any == IFCAPI::IfcLogical::False ? ".F." : ".U.";
		} else if constexpr (std::is_same_v<T, Int64>) {
			datum = IfcDatum::Integer;
			text = std::to_string (any);
		} else if constexpr (std::is_same_v<T, double>) {
			datum = IfcDatum::Real;
			text = std::isfinite (any) ? IfcReal (any) : std::string ();
		} else {
			text = IfcText (any.ToUTF8 ());
		}
	}, *value.GetAnyValue ());
	if (text.empty ())
		return "$";
	const std::string type = value.GetType ().ToUTF8 ();
	const auto known = IfcValueTypes ().find (type);
	if (known != IfcValueTypes ().end () && known->second == IfcDatum::Real && datum == IfcDatum::Integer)
		return IfcEntityKeyword (type.c_str ()) + "(" + text + ".)";
	if (known != IfcValueTypes ().end () && known->second == datum)
		return IfcEntityKeyword (type.c_str ()) + "(" + text + ")";
	static const char* const plain[] = { "IFCLABEL", "IFCBOOLEAN", "IFCLOGICAL", "IFCINTEGER", "IFCREAL" };
	return std::string (plain[static_cast<int> (datum)]) + "(" + text + ")";
}

// A list of values, "$" when none holds a datum (IFC's lists of values are never empty).
std::string IfcValuesText (const GS::Array<IFCAPI::Value>& values)
{
	std::string list;
	for (const IFCAPI::Value& value : values) {
		const std::string text = IfcValueText (value);
		if (text != "$")
			list += (list.empty () ? "" : ",") + text;
	}
	return list.empty () ? std::string ("$") : "(" + list + ")";
}

// A property's entity and its arguments.
std::pair<std::string, std::string> IfcPropertyEntity (const IFCAPI::Property& property)
{
	const std::string name = IfcText (property.GetName ().ToUTF8 ()) + ",$,";
	return std::visit ([&] (const auto& typed) -> std::pair<std::string, std::string> {
		using T = std::decay_t<decltype (typed)>;
		if constexpr (std::is_same_v<T, IFCAPI::PropertySingleValue>)
			return { "IFCPROPERTYSINGLEVALUE", name + IfcValueText (typed.GetNominalValue ()) + ",$" };
		else if constexpr (std::is_same_v<T, IFCAPI::PropertyListValue>)
			return { "IFCPROPERTYLISTVALUE", name + IfcValuesText (typed.GetListValues ()) + ",$" };
		else if constexpr (std::is_same_v<T, IFCAPI::PropertyEnumeratedValue>)
			return { "IFCPROPERTYENUMERATEDVALUE", name + IfcValuesText (typed.GetEnumerationValues ()) + ",$" };
		else if constexpr (std::is_same_v<T, IFCAPI::PropertyBoundedValue>)
			return { "IFCPROPERTYBOUNDEDVALUE", name + IfcValueText (typed.GetUpperBoundValue ()) + "," + IfcValueText (typed.GetLowerBoundValue ()) +
												",$," + IfcValueText (typed.GetSetPointValue ()) };
		else
			return { "IFCPROPERTYTABLEVALUE", name + IfcValuesText (typed.GetDefiningValues ()) + "," + IfcValuesText (typed.GetDefinedValues ()) + ",$,$,$,$" };
	}, property.GetTyped ());
}

// A base quantity's entity and arguments; nothing for a value that is no non-negative measure.
std::optional<std::pair<std::string, std::string>> IfcQuantityEntity (const IFCAPI::Property& property)
{
	const auto* single = std::get_if<IFCAPI::PropertySingleValue> (&property.GetTyped ());
	if (single == nullptr || !single->GetNominalValue ().GetAnyValue ().has_value ())
		return std::nullopt;
	const auto* measure = std::get_if<double> (&*single->GetNominalValue ().GetAnyValue ());
	if (measure == nullptr || !std::isfinite (*measure) || *measure < 0.0)
		return std::nullopt;
	const std::string type = single->GetNominalValue ().GetType ().ToUTF8 ();
	const char* entity = type == "IfcLengthMeasure" ? "IFCQUANTITYLENGTH" : type == "IfcAreaMeasure" ? "IFCQUANTITYAREA"
						 : type == "IfcVolumeMeasure" ? "IFCQUANTITYVOLUME" : nullptr;
	if (entity == nullptr)
		return std::nullopt;
	return std::make_pair (std::string (entity), IfcText (property.GetName ().ToUTF8 ()) + ",$,$," + IfcReal (*measure) + ",$");
}

class IfcWriter {
public:
	std::ostringstream out;

	int Add (const std::string& entity, const std::string& arguments)
	{
		out << "#" << next << "=" << entity << "(" << arguments << ");\n";
		return next++;
	}
	static std::string Ref (int id) { return "#" + std::to_string (id); }
	static std::string Refs (const std::vector<int>& ids)
	{
		std::string list;
		for (int id : ids)
			list += (list.empty () ? "#" : ",#") + std::to_string (id);
		return "(" + list + ")";
	}
	int Point (double x, double y, double z) { return Add ("IFCCARTESIANPOINT", "(" + IfcReal (x) + "," + IfcReal (y) + "," + IfcReal (z) + ")"); }
	int Placement (int relativeTo, const IfcPlace& place)
	{
		const int point = Point (place.x, place.y, place.z);
		const int axis = Add ("IFCDIRECTION", "(0.,0.,1.)");
		const int direction = Add ("IFCDIRECTION", "(" + IfcReal (place.dx) + "," + IfcReal (place.dy) + ",0.)");
		const int axes = Add ("IFCAXIS2PLACEMENT3D", Ref (point) + "," + Ref (axis) + "," + Ref (direction));
		return Add ("IFCLOCALPLACEMENT", (relativeTo > 0 ? Ref (relativeTo) : std::string ("$")) + "," + Ref (axes));
	}

private:
	int next = 1;
};

// Each set related to its product; a set that keeps no property is left out (IFC's sets are never
// empty).
void WritePropertySets (IfcWriter& w, const API_Guid& element, int product, const std::vector<IfcPropertySet>& sets)
{
	for (const IfcPropertySet& set : sets) {
		std::vector<int> members;
		for (const IFCAPI::Property& property : set.properties) {
			if (set.quantities) {
				if (const auto quantity = IfcQuantityEntity (property))
					members.push_back (w.Add (quantity->first, quantity->second));
			} else {
				const auto [entity, arguments] = IfcPropertyEntity (property);
				members.push_back (w.Add (entity, arguments));
			}
		}
		if (members.empty ())
			continue;
		const std::string name = set.name.ToUTF8 ();
		const std::string id = "'" + IfcGlobalIdOf (IfcNamedGuid (element, name, set.quantities ? 'Q' : 'P')) + "',$," + IfcText (name) + ",$,";
		const int definition = set.quantities ? w.Add ("IFCELEMENTQUANTITY", id + "$," + IfcWriter::Refs (members))
											  : w.Add ("IFCPROPERTYSET", id + IfcWriter::Refs (members));
		w.Add ("IFCRELDEFINESBYPROPERTIES", "'" + IfcGlobalIdOf (IfcNamedGuid (element, name, 'R')) + "',$,$,$,(" + IfcWriter::Ref (product) + ")," +
												IfcWriter::Ref (definition));
	}
}

std::string IfcTimeStamp ()
{
	const std::time_t now = std::time (nullptr);
	std::tm utc {};
	gmtime_r (&now, &utc);
	char text[32];
	std::strftime (text, sizeof (text), "%Y-%m-%dT%H:%M:%S", &utc);
	return text;
}

std::string IfcFileText (const ProjectState& project, const std::vector<ElementPtr>& elements, const std::string& fileName, const std::string& translator)
{
	IfcWriter w;
	std::ostringstream& out = w.out;
	out << "ISO-10303-21;\nHEADER;\n";
	out << "FILE_DESCRIPTION(('ViewDefinition [ReferenceView]'),'2;1');\n";
	out << "FILE_NAME(" << IfcText (fileName) << "," << IfcText (IfcTimeStamp ()) << ",(''),(''),'Archicad IFC','Archicad'," << IfcText ("Translator: " + translator) << ");\n";
	out << "FILE_SCHEMA(('IFC4'));\nENDSEC;\nDATA;\n";
	using R = IfcWriter;

	// Units and the model context, then the spatial tree: project, site, building, storeys.
	const int metre = w.Add ("IFCSIUNIT", "*,.LENGTHUNIT.,$,.METRE.");
	const int square = w.Add ("IFCSIUNIT", "*,.AREAUNIT.,$,.SQUARE_METRE.");
	const int cubic = w.Add ("IFCSIUNIT", "*,.VOLUMEUNIT.,$,.CUBIC_METRE.");
	const int radian = w.Add ("IFCSIUNIT", "*,.PLANEANGLEUNIT.,$,.RADIAN.");
	const int units = w.Add ("IFCUNITASSIGNMENT", R::Refs ({ metre, square, cubic, radian }));
	const int worldPoint = w.Point (0.0, 0.0, 0.0);
	const int world = w.Add ("IFCAXIS2PLACEMENT3D", R::Ref (worldPoint) + ",$,$");
	const int context = w.Add ("IFCGEOMETRICREPRESENTATIONCONTEXT", "$,'Model',3,1.E-05," + R::Ref (world) + ",$");
	const int planContext = w.Add ("IFCGEOMETRICREPRESENTATIONSUBCONTEXT", "'FootPrint','Model',*,*,*,*," + R::Ref (context) + ",$,.PLAN_VIEW.,$");
	const API_Guid projectGuid = IfcProjectGuid ();
	const int ifcProject = w.Add ("IFCPROJECT", "'" + IfcGlobalIdOf (projectGuid) + "',$," + IfcText (project.name.ToUTF8 ()) + ",$,$,$,$,(" + R::Ref (context) + ")," + R::Ref (units));
	const int sitePlacement = w.Placement (0, {});
	const API_Guid siteGuid = IfcSiteGuid ();
	const int site = w.Add ("IFCSITE", "'" + IfcGlobalIdOf (siteGuid) + "',$,'Site',$,$," + R::Ref (sitePlacement) + ",$,$,.ELEMENT.,$,$,$,$,$");
	const int buildingPlacement = w.Placement (sitePlacement, {});
	const API_Guid buildingGuid = IfcBuildingGuid ();
	const int building = w.Add ("IFCBUILDING", "'" + IfcGlobalIdOf (buildingGuid) + "',$,'Building',$,$," + R::Ref (buildingPlacement) + ",$,$,.ELEMENT.,$,$,$");
	w.Add ("IFCRELAGGREGATES", "'" + IfcGlobalIdOf (IfcDerivedGuid (projectGuid, 0x44)) + "',$,$,$," + R::Ref (ifcProject) + ",(" + R::Ref (site) + ")");
	w.Add ("IFCRELAGGREGATES", "'" + IfcGlobalIdOf (IfcDerivedGuid (siteGuid, 0x44)) + "',$,$,$," + R::Ref (site) + ",(" + R::Ref (building) + ")");

	// Archicad's story index goes out as the storey's object type, so that open finds its story again.
	std::map<short, std::pair<int, int>> storeys;	// index: storey, its placement
	std::vector<int> storeyIds;
	for (const API_StoryType& story : project.stories) {
		const int placement = w.Placement (buildingPlacement, { 0.0, 0.0, story.level, 1.0, 0.0 });
		// The storey's GlobalId is the one the IFC object interface gives the story.
		const API_Guid storeyGuid = IfcStoreyGuid (story.floorId);
		const int storey = w.Add ("IFCBUILDINGSTOREY", "'" + IfcGlobalIdOf (storeyGuid) + "',$," + IfcText (IfcStoryName (story)) + ",$," + IfcText (std::to_string (story.index)) +
										  "," + R::Ref (placement) + ",$,$,.ELEMENT.," + IfcReal (story.level));
		storeys[story.index] = { storey, placement };
		storeyIds.push_back (storey);
	}
	if (!storeyIds.empty ())
		w.Add ("IFCRELAGGREGATES", "'" + IfcGlobalIdOf (IfcDerivedGuid (buildingGuid, 0x44)) + "',$,$,$," + R::Ref (building) + "," + R::Refs (storeyIds));

	const std::map<API_Guid, std::vector<const ElementData*>> carried = IfcCarriedParts (project);
	std::map<API_Guid, std::pair<int, int>> written;	// guid: product, its placement
	std::map<short, std::vector<int>> contained, spaces;
	std::map<API_Guid, std::vector<int>> parts;	// curtain wall: its frames and panels
	// Hosts before what they host: openings and curtain wall parts are placed relative to them.
	std::vector<ElementPtr> ordered;
	for (int pass = 0; pass < 2; ++pass)
		for (const ElementPtr& element : elements) {
			const IfcKind* kind = IfcKindOf (element->element.header.type.typeID);
			if (kind == nullptr)
				continue;
			const bool hosted = kind->shape == IfcKind::Opening || kind->type == API_CurtainWallFrameID || kind->type == API_CurtainWallPanelID;
			if (hosted == (pass == 1))
				ordered.push_back (element);
		}
	for (const ElementPtr& element : ordered) {
		const ElementData& data = *element;
		const API_Elem_Head& head = data.element.header;
		const IfcKind& kind = *IfcKindOf (head.type.typeID);
		const auto storey = storeys.find (head.floorInd);
		const int storeyPlacement = storey != storeys.end () ? storey->second.second : buildingPlacement;
		const std::string id = data.memo.elemInfoString.has_value () ? data.memo.elemInfoString->ToUTF8 () : std::string ();
		const std::string name = data.memo.elemInfoString.has_value () ? IfcText (id) : std::string ("$");
		const std::string common = "'" + IfcGlobalIdOf (head.guid) + "',$," + name + ",$," + IfcText (kind.name) + ",";
		int product = 0, placement = 0;
		std::optional<API_Guid> owner;
		if (kind.type == API_CurtainWallFrameID)
			owner = data.element.cwFrame.owner;
		else if (kind.type == API_CurtainWallPanelID)
			owner = data.element.cwPanel.owner;
		if (kind.shape == IfcKind::Opening) {
			// A window, door or skylight fills an opening that voids its host, placed along the host.
			const API_WindowType& opening = WallOpeningRecord (data.element);
			const auto host = written.find (opening.owner);
			const int hostPlacement = host != written.end () ? host->second.second : storeyPlacement;
			const int openingPlacement = w.Placement (hostPlacement, { host != written.end () ? opening.objLoc : 0.0, 0.0, host != written.end () ? opening.lower : 0.0, 1.0, 0.0 });
			const int void_ = w.Add ("IFCOPENINGELEMENT", "'" + IfcGlobalIdOf (IfcDerivedGuid (head.guid, 0x55)) + "',$," + name + ",$,'Opening'," + R::Ref (openingPlacement) +
															  ",$,$,.OPENING.");
			if (host != written.end ())
				w.Add ("IFCRELVOIDSELEMENT", "'" + IfcGlobalIdOf (IfcDerivedGuid (head.guid, 0x66)) + "',$,$,$," + R::Ref (host->second.first) + "," + R::Ref (void_));
			placement = w.Placement (openingPlacement, {});
			product = w.Add (IfcEntityKeyword (kind.entity), common + R::Ref (placement) + ",$," + IfcText (GuidText (head.guid)) + "," + IfcPositive (opening.openingBase.height) + "," +
											 IfcPositive (opening.openingBase.width) + "," + kind.predefined + ",.NOTDEFINED.,$");
			w.Add ("IFCRELFILLSELEMENT", "'" + IfcGlobalIdOf (IfcDerivedGuid (head.guid, 0x77)) + "',$,$,$," + R::Ref (void_) + "," + R::Ref (product));
		} else if (kind.shape == IfcKind::Space) {
			placement = w.Placement (storeyPlacement, IfcPlaceOf (data));
			product = w.Add (IfcEntityKeyword (kind.entity), common + R::Ref (placement) + ",$," + IfcText (GS::UniString (data.element.zone.roomName).ToUTF8 ()) + ",.ELEMENT.," +
											 kind.predefined + ",$");
		} else {
			const auto host = owner.has_value () ? written.find (*owner) : written.end ();
			placement = w.Placement (host != written.end () ? host->second.second : storeyPlacement, host != written.end () ? IfcPlace {} : IfcPlaceOf (data));
			// Elements of polygons show their outline on the plan.
			std::string representation = "$";
			const std::vector<API_Coord> outline = IfcOutline (data.memo);
			if (outline.size () >= 3 && (kind.type == API_SlabID || kind.type == API_RoofID || kind.type == API_MeshID)) {
				std::vector<int> points;
				for (const API_Coord& c : outline)
					points.push_back (w.Add ("IFCCARTESIANPOINT", "(" + IfcReal (c.x) + "," + IfcReal (c.y) + ")"));
				points.push_back (points.front ());
				const int line = w.Add ("IFCPOLYLINE", R::Refs (points));
				const int shape = w.Add ("IFCSHAPEREPRESENTATION", R::Ref (planContext) + ",'FootPrint','Curve2D',(" + R::Ref (line) + ")");
				representation = R::Ref (w.Add ("IFCPRODUCTDEFINITIONSHAPE", "$,$,(" + R::Ref (shape) + ")"));
			}
			product = w.Add (IfcEntityKeyword (kind.entity), common + R::Ref (placement) + "," + representation + "," + IfcText (GuidText (head.guid)) +
													 (kind.predefined != nullptr ? std::string (",") + kind.predefined : std::string ()));
			if (host != written.end ())
				parts[*owner].push_back (product);
		}
		written[head.guid] = { product, placement };
		if (kind.shape == IfcKind::Space)
			spaces[head.floorInd].push_back (product);
		else if (!owner.has_value () || parts.count (*owner) == 0)
			contained[head.floorInd].push_back (product);
		const auto own = carried.find (head.guid);
		const std::vector<const ElementData*> carriedParts = own != carried.end () ? own->second : std::vector<const ElementData*> ();
		const int record = w.Add ("IFCPROPERTYSINGLEVALUE", "'Record',$,IFCTEXT(" + IfcText (IfcRecordOf (project, data, carriedParts)) + "),$");
		const int pset = w.Add ("IFCPROPERTYSET", "'" + IfcGlobalIdOf (IfcDerivedGuid (head.guid, 0x11)) + "',$,'Orvak_Element',$,(" + R::Ref (record) + ")");
		w.Add ("IFCRELDEFINESBYPROPERTIES", "'" + IfcGlobalIdOf (IfcDerivedGuid (head.guid, 0x22)) + "',$,$,$,(" + R::Ref (product) + ")," + R::Ref (pset));
		WritePropertySets (w, head.guid, product, IfcPropertySetsOf (IfcPropertiesOf (project, data)));
	}
	for (const auto& [owner, members] : parts)
		w.Add ("IFCRELAGGREGATES", "'" + IfcGlobalIdOf (IfcDerivedGuid (owner, 0x44)) + "',$,$,$," + R::Ref (written.at (owner).first) + "," + R::Refs (members));
	for (const auto& [index, products] : contained) {
		const auto storey = storeys.find (index);
		const int structure = storey != storeys.end () ? storey->second.first : building;
		w.Add ("IFCRELCONTAINEDINSPATIALSTRUCTURE", "'" + IfcGlobalIdOf (IfcDerivedGuid (APIGuidFromString (("0F1C0000-0000-4000-8000-0002" + std::to_string (10000000 + (index + 32768))).c_str ()), 0x33)) +
														 "',$,$,$," + R::Refs (products) + "," + R::Ref (structure));
	}
	for (const auto& [index, products] : spaces) {
		const auto storey = storeys.find (index);
		const int structure = storey != storeys.end () ? storey->second.first : building;
		w.Add ("IFCRELAGGREGATES", "'" + IfcGlobalIdOf (IfcDerivedGuid (APIGuidFromString (("0F1C0000-0000-4000-8000-0003" + std::to_string (10000000 + (index + 32768))).c_str ()), 0x44)) +
									   "',$,$,$," + R::Ref (structure) + "," + R::Refs (products));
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

// A placement read back: origin and x axis angle in the plan, height; the z axis stays up.
struct IfcFrame {
	double x = 0.0, y = 0.0, z = 0.0, angle = 0.0;
};

struct IfcReadElement {
	std::optional<IfcFrame> placement;	// absolute; none for elements placed by their host
	std::string          entity;
	std::string          globalId;
	std::optional<std::string> name;	// the Element ID, when it has one
	Json                 record;		// the element, then what it carries
	std::optional<short> story;
};

struct IfcReadStory {
	short       index = 0;
	std::string name;
	double      level = 0.0;
};

struct IfcReadModel {
	std::vector<IfcReadElement> elements;	// in the file's order: hosts before what they host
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

// The products of the file that carry the stand-in's record, each read back as an element of the
// type its entity and object type name; nothing when the file is not IFC or does not read.
std::optional<IfcReadModel> IfcReadText (const std::string& text)
{
	const std::optional<std::map<int, StepEntity>> entities = StepEntities (text);
	if (!entities.has_value ())
		return std::nullopt;
	IfcReadModel model;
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
		story.level = a[9].kind == StepValue::Number ? a[9].number : 0.0;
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
		IfcFrame own { c[0].number, c[1].number, c.size () > 2 ? c[2].number : 0.0, 0.0 };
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
		if (IfcTextOf (pset->second.args[2]) != "Orvak_Element")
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
		for (int productId : IfcRefs (entity.args[4])) {
			const auto product = entities->find (productId);
			if (product == entities->end () || product->second.args.size () < 8)
				return std::nullopt;
			// The entity and its object type name the element's type; the record must be of it.
			const IfcKind* kind = IfcKindOfName (IfcTextOf (product->second.args[4]));
			if (kind == nullptr || product->second.type != IfcEntityKeyword (kind->entity) || !record[0].contains ("type") || record[0]["type"] != kind->name)
				return std::nullopt;
			const StepValue& name = product->second.args[2];
			IfcReadElement read { std::nullopt, product->second.type, IfcTextOf (product->second.args[0]), name.kind == StepValue::Text ? std::optional<std::string> (name.text) : std::nullopt, record, std::nullopt };
			// What its host places (a window in its wall, a curtain wall's frame) follows the host.
			const bool hosted = kind->shape == IfcKind::Opening || kind->type == API_CurtainWallFrameID || kind->type == API_CurtainWallPanelID;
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
	for (auto& [id, product] : products)
		model.elements.push_back (std::move (product));
	return model;
}

// The elements of the model as the project will hold them; with new guids for a merge (and every
// reference among them renamed so). Beside each, the GlobalId of the entity it comes from (empty
// for what goes out inside its owner's record). Throws std::runtime_error naming what does not read.
std::vector<ElementData> IfcElementsOf (const IfcReadModel& model, bool keepGuids, std::vector<std::string>& globalIds)
{
	std::vector<ElementData> elements;
	globalIds.clear ();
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

// Adds the elements to the open project; the stories they stand on come first. An element whose
// entity's GlobalId is not its own keeps that GlobalId as its external one.
void IfcAddElements (const IfcReadModel& model, std::vector<ElementData> elements, const std::vector<std::string>& globalIds, bool fresh)
{
	for (const IfcReadStory& story : model.stories)
		if (!HasStory (story.index))
			SetStory (story.index, story.level, GS::UniString (story.name.c_str ()));
	Session& session = TheSession ();
	Lock lock (session.mutex);
	for (ElementData& element : elements) {
		API_Elem_Head& head = element.element.header;
		if (fresh) {
			session.project.stamp = std::max ({ session.project.stamp, head.creaStamp, head.modiStamp });
		} else {
			head.creaStamp = head.modiStamp = ++session.project.stamp;
		}
		const API_Guid guid = head.guid;
		PutElement (session.project, std::move (element));
		const std::string& from = globalIds[&element - elements.data ()];
		if (!from.empty () && from != IfcGlobalIdOf (guid)) {
			const ElementIfcData* held = ElementIfcDataOf (session.project, guid);
			ElementIfcData data = held != nullptr ? *held : ElementIfcData {};
			data.mergedFrom = from;
			SetElementIfcData (session.project, guid, std::move (data));
		}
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
	if (GSErrCode err = CheckFileNotInUse (path); err != NoError)
		return err;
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
	// A file without the record set is another program's, read by its entities and bodies.
	if (text->find ("'Orvak_Element'") == std::string::npos)
		return IfcOpenOrMergeForeign (*text, merge);
	const std::optional<IfcReadModel> model = IfcReadText (*text);
	if (!model.has_value ())
		return APIERR_GENERAL;
	// Every element is read before the project changes: a file that does not read changes nothing.
	std::vector<ElementData> elements;
	std::vector<std::string> globalIds;
	try {
		elements = IfcElementsOf (*model, !merge, globalIds);
	} catch (const std::exception&) {
		return APIERR_GENERAL;
	}
	if (merge) {
		IfcAddElements (*model, std::move (elements), globalIds, false);
		return NoError;
	}
	if (IfcProjectOpen ())
		FireProjectEvent (APINotify_Close);
	ResetProject ();
	IfcAddElements (*model, std::move (elements), globalIds, true);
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

// The relations the file of the entire project writes: the spatial tree from the site up, then
// every element in what holds it (its storey, the building for a story that is gone, its curtain
// wall for a frame or panel), and the windows and doors in the walls their openings void.
GSErrCode ACAPI_IFC_GetIFCRelationshipData (const API_IFCTranslatorIdentifier& translator, API_IFCRelationshipData& relationshipData)
{
	const std::optional<Int32> position = IfcTranslatorPosition (translator.innerReference);
	if (GSErrCode err = CallWithKey ("ACAPI_IFC_GetIFCRelationshipData", [&] {
			return "translator=" + translator.name.ToUTF8 () + " translatorIndex=" + (position.has_value () ? std::to_string (*position) : std::string ("none"));
		}))
		return err;
	const std::vector<std::string> names = GetIfcExportTranslators ();
	if (!position.has_value () || *position < 0 || static_cast<size_t> (*position) >= names.size () ||
		GS::UniString (names[*position].c_str ()) != translator.name)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!session.projectOpen)
		return APIERR_NOPLAN;
	const ProjectState& project = session.project;
	const auto globalId = [] (const API_Guid& guid) { return GS::UniString (IfcGlobalIdOf (guid).c_str ()); };
	API_IFCRelationshipData data;
	data.containmentTable.Put (globalId (IfcSiteGuid ()), globalId (IfcProjectGuid ()));
	data.containmentTable.Put (globalId (IfcBuildingGuid ()), globalId (IfcSiteGuid ()));
	std::map<short, API_Guid> storeys;
	for (const API_StoryType& story : project.stories) {
		storeys[story.index] = IfcStoreyGuid (story.floorId);
		data.containmentTable.Put (globalId (IfcStoreyGuid (story.floorId)), globalId (IfcBuildingGuid ()));
	}
	for (const ElementPtr& element : IfcChosenElements (project, session.activeStory, 1)) {
		const API_Elem_Head& head = element->element.header;
		const IfcKind* kind = IfcKindOf (head.type.typeID);
		if (kind == nullptr)
			continue;
		const auto storey = storeys.find (head.floorInd);
		API_Guid holder = storey != storeys.end () ? storey->second : IfcBuildingGuid ();
		if (kind->type == API_CurtainWallFrameID && FindElement (project, element->element.cwFrame.owner) != nullptr)
			holder = element->element.cwFrame.owner;
		else if (kind->type == API_CurtainWallPanelID && FindElement (project, element->element.cwPanel.owner) != nullptr)
			holder = element->element.cwPanel.owner;
		data.containmentTable.Put (globalId (head.guid), globalId (holder));
		if (kind->shape == IfcKind::Opening)
			if (const API_Guid host = WallOpeningRecord (element->element).owner; FindElement (project, host) != nullptr)
				data.fillingTable.Put (globalId (head.guid), globalId (host));
	}
	relationshipData = std::move (data);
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
