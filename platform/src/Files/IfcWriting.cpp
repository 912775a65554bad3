// Writing IFC files. The files are ISO-10303-21 text (IFC4): the spatial tree project, site, building
// and storeys, every model element as its IFC entity with its local placement and its body
// (IfcGeometry.cpp), contained in its storey (zones aggregated into it, curtain wall frames and
// panels into their curtain wall, windows and doors filling an opening that voids their wall), its
// Element ID as its Name and Tag, its building material, classifications and property values, its
// property sets and base quantities as the IFC object interface gives them (IfcPropertySets.hpp),
// and the element's whole record in the property set "Orvak_Element", from which open and merge
// build it again. An .ifczip is a zip archive whose one entry is the .ifc.
#include "Files/IfcFilesInternal.hpp"
#include "Files/ProjectFile.hpp"
#include "Files/ZipArchive.hpp"
#include "ObjectAPI/IfcIdentity.hpp"
#include "ObjectAPI/IfcPropertySets.hpp"
#include "Properties/PropertyDefinitions.hpp"
#include "Properties/PropertyValues.hpp"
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
#include "ACAPI/APIReport.hpp"
#include "ACAPI/Opening.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "InputOutput/Location.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Ifc.hpp"
#include "StandIn/Project.hpp"
#include "StandIn/Selection.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <sstream>
#include <tuple>
#include <unordered_map>
#include <variant>

namespace acstub {

using namespace model;

namespace {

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

IfcSchemaEntity IfcEntityIn (const IfcKind& kind, bool ifc2x3)
{
	if (!ifc2x3)
		return { kind.entity, kind.predefined };
	switch (kind.type) {
		// IFC2X3 has no lamps: a light is a flow terminal.
		case API_LampID: return { "IfcFlowTerminal", nullptr };
		case API_ZoneID: return { kind.entity, ".INTERNAL." };
		// Its walls, columns, beams, members, plates, curtain walls and openings have no predefined
		// type; its proxies a composition type, which ours do not give.
		case API_WallID:
		case API_ColumnID:
		case API_BeamID:
		case API_CurtainWallID:
		case API_CurtainWallFrameID:
		case API_CurtainWallPanelID:
		case API_CurtainWallJunctionID:
		case API_CurtainWallAccessoryID:
		case API_OpeningID: return { kind.entity, nullptr };
		case API_ShellID:
		case API_MorphID:
		case API_MeshID: return { kind.entity, "$" };
		default: return { kind.entity, kind.predefined };
	}
}

std::optional<API_Guid> IfcCurtainWallPartOwner (const StoredRecord& element)
{
	switch (element.header.type.typeID) {
		case API_CurtainWallFrameID: return element.cwFrame.owner;
		case API_CurtainWallPanelID: return element.cwPanel.owner;
		case API_CurtainWallJunctionID: return element.cwJunction.owner;
		case API_CurtainWallAccessoryID: return element.cwAccessory.owner;
		default: return std::nullopt;
	}
}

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


// The shortest decimal digits that read back as the value, with its decimal exponent moved by the
// shift, laid out as STEP wants a real: a point in the mantissa always, an upper-case exponent with
// its sign, fixed or scientific, whichever is shorter. to_chars keeps to the "C" locale whatever
// the process's is. Moving the point on the digits (rather than multiplying) is what makes a
// length in millimetres read back as its metres bit for bit: 0.12345678 m goes out as 123.45678,
// where 0.12345678 * 1000 would be 123.45678000000001.
std::optional<std::string> IfcRealText (double value, int shift)
{
	if (!std::isfinite (value))
		return std::nullopt;
	// Zero of either sign is "0."; so is a value below the doubles of full precision, which readers
	// built on strtod refuse as out of range.
	if (std::fabs (value) < std::numeric_limits<double>::min ())
		return std::string ("0.");
	char shortest[40];
	const auto written = std::to_chars (shortest, shortest + sizeof (shortest), value, std::chars_format::scientific);
	char digits[24];
	int count = 0;
	const char* at = shortest;
	for (; *at != 'e'; ++at)
		if (*at >= '0' && *at <= '9')
			digits[count++] = *at;
	int exponent = 0;
	std::from_chars (at + (at[1] == '+' ? 2 : 1), written.ptr, exponent);
	exponent += shift;
	const int magnitude = std::abs (exponent);
	const int fixedLength = exponent >= 0 ? std::max (count, exponent + 1) + 1 : count - exponent + 1;
	const int scientificLength = count + 3 + (magnitude >= 100 ? 3 : 2);
	char text[48];
	char* out = text;
	if (value < 0.0)
		*out++ = '-';
	if (fixedLength <= scientificLength) {
		if (exponent < 0) {
			*out++ = '0', *out++ = '.';
			out = std::fill_n (out, -exponent - 1, '0');
			out = std::copy_n (digits, count, out);
		} else {
			const int whole = exponent + 1;
			out = std::copy_n (digits, std::min (count, whole), out);
			out = std::fill_n (out, std::max (0, whole - count), '0');
			*out++ = '.';
			out = std::copy_n (digits + std::min (count, whole), std::max (0, count - whole), out);
		}
	} else {
		*out++ = digits[0], *out++ = '.';
		out = std::copy_n (digits + 1, count - 1, out);
		*out++ = 'E', *out++ = exponent < 0 ? '-' : '+';
		if (magnitude < 10)
			*out++ = '0';
		out = std::to_chars (out, text + sizeof (text), magnitude).ptr;
	}
	// A shift can carry a value past the doubles; such a decimal is no real a reader can hold.
	double back = 0.0;
	if (shift != 0 && exponent >= 308 && std::from_chars (text, out, back).ec != std::errc ())
		return std::nullopt;
	return std::string (text, out);
}

std::string IfcReal (double value, int shift)
{
	return IfcWriter::Required (IfcRealText (value, shift));
}

namespace {

bool IfcLayerHidden (const ProjectState& project, API_AttributeIndex layer)
{
	const AttributeData* attribute = FindAttribute (project, API_LayerID, layer);
	return attribute != nullptr && (attribute->attribute.header.flags & APILay_Hidden) != 0;
}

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

namespace {

std::string IfcStoryName (const API_StoryType& story)
{
	return GS::UniString (story.uName).ToUTF8 ();
}

// A positive length measure, or unset for none.
std::string IfcPositive (const IfcWriter& w, double value)
{
	return value > 0.0 ? w.Length (value) : std::string ("$");
}

// The elements that go out inside their owner's record, having no IFC entity of their own: the
// segments of an element (a window's or door's marker goes with it).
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

// A real of the type in the file's units (a measure in metres, its square or cube, moved into the
// file's length unit; other reals as they are); none for a value that has no real there.
std::optional<std::string> IfcRealInFileUnits (const IfcWriter& w, const std::string& type, double value)
{
	return w.Measure (value, IfcLengthPowerOf (type));
}

// A value as a typed STEP value, "$" when it holds no datum.
std::string IfcValueText (const IfcWriter& w, const IFCAPI::Value& value)
{
	const std::string type = value.GetType ().ToUTF8 ();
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
			// A value that is no finite number (or grows past one in the file's unit) holds no datum.
			datum = IfcDatum::Real;
			text = IfcRealInFileUnits (w, type, any).value_or (std::string ());
		} else {
			text = IfcText (any.ToUTF8 ());
		}
	}, *value.GetAnyValue ());
	if (text.empty ())
		return "$";
	const auto known = IfcValueTypes ().find (type);
	if (known != IfcValueTypes ().end () && known->second == IfcDatum::Real && datum == IfcDatum::Integer)
		return IfcEntityKeyword (type.c_str ()) + "(" + text + ".)";
	if (known != IfcValueTypes ().end () && known->second == datum)
		return IfcEntityKeyword (type.c_str ()) + "(" + text + ")";
	static const char* const plain[] = { "IFCLABEL", "IFCBOOLEAN", "IFCLOGICAL", "IFCINTEGER", "IFCREAL" };
	return std::string (plain[static_cast<int> (datum)]) + "(" + text + ")";
}

// A list of values, "$" when none holds a datum (IFC's lists of values are never empty).
std::string IfcValuesText (const IfcWriter& w, const GS::Array<IFCAPI::Value>& values)
{
	std::string list;
	for (const IFCAPI::Value& value : values) {
		const std::string text = IfcValueText (w, value);
		if (text != "$")
			list += (list.empty () ? "" : ",") + text;
	}
	return list.empty () ? std::string ("$") : "(" + list + ")";
}

// A property's entity and its arguments; IFC2X3's bounded values have no set point, its table
// values no curve interpolation.
std::pair<std::string, std::string> IfcPropertyEntity (const IfcWriter& w, const IFCAPI::Property& property)
{
	const std::string name = IfcText (property.GetName ().ToUTF8 ()) + ",$,";
	return std::visit ([&] (const auto& typed) -> std::pair<std::string, std::string> {
		using T = std::decay_t<decltype (typed)>;
		if constexpr (std::is_same_v<T, IFCAPI::PropertySingleValue>)
			return { "IFCPROPERTYSINGLEVALUE", name + IfcValueText (w, typed.GetNominalValue ()) + ",$" };
		else if constexpr (std::is_same_v<T, IFCAPI::PropertyListValue>)
			return { "IFCPROPERTYLISTVALUE", name + IfcValuesText (w, typed.GetListValues ()) + ",$" };
		else if constexpr (std::is_same_v<T, IFCAPI::PropertyEnumeratedValue>)
			return { "IFCPROPERTYENUMERATEDVALUE", name + IfcValuesText (w, typed.GetEnumerationValues ()) + ",$" };
		else if constexpr (std::is_same_v<T, IFCAPI::PropertyBoundedValue>)
			return { "IFCPROPERTYBOUNDEDVALUE", name + IfcValueText (w, typed.GetUpperBoundValue ()) + "," + IfcValueText (w, typed.GetLowerBoundValue ()) +
												",$" + (w.ifc2x3 ? std::string () : "," + IfcValueText (w, typed.GetSetPointValue ())) };
		else
			return { "IFCPROPERTYTABLEVALUE", name + IfcValuesText (w, typed.GetDefiningValues ()) + "," + IfcValuesText (w, typed.GetDefinedValues ()) +
											  (w.ifc2x3 ? ",$,$,$" : ",$,$,$,$") };
	}, property.GetTyped ());
}

// A base quantity's entity and arguments in the file's units; nothing for a value that is no
// non-negative measure. IFC2X3's quantities have no formula.
std::optional<std::pair<std::string, std::string>> IfcQuantityEntity (const IfcWriter& w, const IFCAPI::Property& property)
{
	const auto* single = std::get_if<IFCAPI::PropertySingleValue> (&property.GetTyped ());
	if (single == nullptr || !single->GetNominalValue ().GetAnyValue ().has_value ())
		return std::nullopt;
	const auto* measure = std::get_if<double> (&*single->GetNominalValue ().GetAnyValue ());
	if (measure == nullptr || *measure < 0.0)
		return std::nullopt;
	const std::string type = single->GetNominalValue ().GetType ().ToUTF8 ();
	const char* entity = type == "IfcLengthMeasure" ? "IFCQUANTITYLENGTH" : type == "IfcAreaMeasure" ? "IFCQUANTITYAREA"
						 : type == "IfcVolumeMeasure" ? "IFCQUANTITYVOLUME" : nullptr;
	const std::optional<std::string> inFile = IfcRealInFileUnits (w, type, *measure);
	if (entity == nullptr || !inFile.has_value ())
		return std::nullopt;
	return std::make_pair (std::string (entity), IfcText (property.GetName ().ToUTF8 ()) + ",$,$," + *inFile + (w.ifc2x3 ? "" : ",$"));
}


// The building materials of the file, each written once, and the elements associated with each
// material or composite's layer set, related at the end in one relation each.
class IfcMaterials {
public:
	IfcMaterials (IfcWriter& w, const ProjectState& project) : w (w), project (project) {}

	void Associate (const ElementData& data, const IfcBodies& bodies, int product)
	{
		const StoredRecord& e = data.element;
		std::optional<std::pair<API_ModelElemStructureType, API_AttributeIndex>> structure;
		switch (e.header.type.typeID) {
			case API_WallID: structure = { e.wall.modelElemStructureType, e.wall.composite }; break;
			case API_SlabID: structure = { e.slab.modelElemStructureType, e.slab.composite }; break;
			case API_RoofID: structure = { e.roof.modelElemStructureType, e.roof.composite }; break;
			case API_ShellID: structure = { e.shell.modelElemStructureType, e.shell.composite }; break;
			default: break;
		}
		if (structure.has_value () && structure->first == API_CompositeStructure)
			if (const int set = LayerSet (structure->second); set != 0) {
				related[set].push_back (product);
				return;
			}
		std::vector<int> materials;
		for (const API_AttributeIndex index : bodies.MaterialsOf (e.header.guid))
			if (const int material = Material (index); material != 0)
				materials.push_back (material);
		if (materials.size () == 1)
			related[materials.front ()].push_back (product);
		else if (materials.size () > 1)
			related[ConstituentSet (materials)].push_back (product);
	}

	// An IFC2X3 standard case wall's layers (its composite's, or one of its building material)
	// across the placement, from the face of its first skin: up y from the least y, or down from
	// the greatest where its skins run the other way (flipped, or laid from an inside reference
	// line); 0 when it has none.
	int LayerUsage (const ElementData& data, const IfcBodies::Written& body)
	{
		const bool negative = body.reversed;
		const double from = negative ? body.greatestY : body.leastY;
		const API_WallType& wall = data.element.wall;
		const int set = wall.modelElemStructureType == API_CompositeStructure ? LayerSet (wall.composite)
					  : wall.modelElemStructureType == API_BasicStructure ? SingleLayer (wall.buildingMaterial, wall.thickness)
																		   : 0;
		if (set == 0)
			return 0;
		const std::tuple<int, bool, long long> key { set, negative, std::llround (from * 1e6) };
		int& usage = usages[key];
		if (usage == 0) {
			usage = w.Add ("IFCMATERIALLAYERSETUSAGE", IfcWriter::Ref (set) + ",.AXIS2.," + (negative ? ".NEGATIVE.," : ".POSITIVE.,") + w.Length (from) +
															(w.ifc2x3 ? "" : ",$"));
			names[usage] = std::string ("usage/") + (negative ? "-" : "") + std::to_string (std::get<2> (key)) + "/" + names.at (set);
		}
		return usage;
	}

	void Relate (int material, int product) { related[material].push_back (product); }

	void Relate ()
	{
		for (const auto& [material, products] : related)
			w.Add ("IFCRELASSOCIATESMATERIAL", w.Root (IfcGlobalIdOf (IfcNamedGuid (IfcProjectGuid (), names.at (material), 'M'))) + "$,$," + IfcWriter::Refs (products) + "," +
												   IfcWriter::Ref (material));
	}

private:
	IfcWriter&                        w;
	const ProjectState&               project;
	std::map<API_AttributeIndex, int> materials, layerSets;
	std::map<std::vector<int>, int>   constituentSets;
	std::map<std::pair<API_AttributeIndex, long long>, int> singleLayers;
	std::map<std::tuple<int, bool, long long>, int> usages;
	std::map<int, std::string>        names;		// what each material definition is named by, for its relation's id
	std::map<int, std::vector<int>>   related;

	int Material (API_AttributeIndex index)
	{
		if (const auto known = materials.find (index); known != materials.end ())
			return known->second;
		const AttributeData* attribute = FindAttribute (project, API_BuildingMaterialID, index);
		const int material = attribute == nullptr ? 0 : w.Add ("IFCMATERIAL", IfcText (attribute->name.ToUTF8 ()) + (w.ifc2x3 ? "" : ",$,$"));
		if (material != 0)
			names[material] = "material/" + attribute->name.ToUTF8 ();
		return materials[index] = material;
	}

	// A composite's skins from its reference side, each a layer of its material and thickness.
	int LayerSet (API_AttributeIndex index)
	{
		if (const auto known = layerSets.find (index); known != layerSets.end ())
			return known->second;
		const AttributeData* composite = FindAttribute (project, API_CompWallID, index);
		std::vector<int> layers;
		if (composite != nullptr)
			for (const CompositeSkin& skin : composite->skins)
				if (skin.thickness > 0.0)
					layers.push_back (Layer (skin.buildingMaterial, skin.thickness));
		const int set = layers.empty () ? 0 : w.Add ("IFCMATERIALLAYERSET", IfcWriter::Refs (layers) + "," + IfcText (composite->name.ToUTF8 ()) + (w.ifc2x3 ? "" : ",$"));
		if (set != 0)
			names[set] = "composite/" + composite->name.ToUTF8 ();
		return layerSets[index] = set;
	}

	int Layer (API_AttributeIndex material, double thickness)
	{
		const int made = Material (material);
		return w.Add ("IFCMATERIALLAYER", (made != 0 ? IfcWriter::Ref (made) : std::string ("$")) + "," + w.Length (thickness) + (w.ifc2x3 ? ",$" : ",$,$,$,$,$"));
	}

	int SingleLayer (API_AttributeIndex material, double thickness)
	{
		const std::pair<API_AttributeIndex, long long> key { material, std::llround (thickness * 1e6) };
		if (const auto known = singleLayers.find (key); known != singleLayers.end ())
			return known->second;
		const AttributeData* attribute = FindAttribute (project, API_BuildingMaterialID, material);
		if (attribute == nullptr || !(thickness > 0.0))
			return singleLayers[key] = 0;
		const int set = w.Add ("IFCMATERIALLAYERSET", "(" + IfcWriter::Ref (Layer (material, thickness)) + ")," + IfcText (attribute->name.ToUTF8 ()) + (w.ifc2x3 ? "" : ",$"));
		names[set] = "layer/" + std::to_string (key.second) + "/" + attribute->name.ToUTF8 ();
		return singleLayers[key] = set;
	}

	// Several materials: IFC4's constituents, IFC2X3's list.
	int ConstituentSet (const std::vector<int>& members)
	{
		if (const auto known = constituentSets.find (members); known != constituentSets.end ())
			return known->second;
		if (w.ifc2x3) {
			std::string name;
			for (const int material : members)
				name += "/" + names.at (material);
			const int list = w.Add ("IFCMATERIALLIST", IfcWriter::Refs (members));
			names[list] = "list" + name;
			return constituentSets[members] = list;
		}
		std::vector<int> constituents;
		std::string name;
		for (const int material : members) {
			constituents.push_back (w.Add ("IFCMATERIALCONSTITUENT", "$,$," + IfcWriter::Ref (material) + ",$,$"));
			name += "/" + names.at (material);
		}
		const int set = w.Add ("IFCMATERIALCONSTITUENTSET", "$,$," + IfcWriter::Refs (constituents));
		names[set] = "constituents" + name;
		return constituentSets[members] = set;
	}
};

// The classification systems and items the elements carry: each system an IfcClassification,
// each item a reference into it, related at the end to the elements it classifies.
class IfcClassifications {
public:
	IfcClassifications (IfcWriter& w, const ProjectState& project) : w (w), project (project) {}

	void Associate (const API_Guid& element, int product)
	{
		if (const std::vector<ClassificationChoice>* choices = ElementClassificationsOf (project, element))
			for (const ClassificationChoice& choice : *choices)
				if (const int reference = Reference (choice); reference != 0)
					related[reference].push_back (product);
	}

	void Relate ()
	{
		for (const auto& [reference, products] : related)
			w.Add ("IFCRELASSOCIATESCLASSIFICATION", w.Root (IfcGlobalIdOf (IfcNamedGuid (items.at (reference), "classification", 'C'))) + "$,$," +
														 IfcWriter::Refs (products) + "," + IfcWriter::Ref (reference));
	}

private:
	IfcWriter&                   w;
	const ProjectState&          project;
	std::map<API_Guid, int>      systems, references;
	std::map<int, API_Guid>      items;		// reference: its item
	std::map<int, std::vector<int>> related;

	int System (const API_Guid& guid)
	{
		if (const auto known = systems.find (guid); known != systems.end ())
			return known->second;
		const ClassificationSystemData* system = project.classifications.systems.Find (guid);
		if (system == nullptr)
			return systems[guid] = 0;
		const auto text = [] (const GS::UniString& value) { return value.IsEmpty () ? std::string ("$") : IfcText (value.ToUTF8 ()); };
		// IFC2X3 requires the source and the edition, and dates its edition by a calendar date.
		if (w.ifc2x3) {
			const std::string date = system->year > 0 ? IfcWriter::Ref (w.Add ("IFCCALENDARDATE", std::to_string (system->day) + "," + std::to_string (system->month) + "," +
																					 std::to_string (system->year)))
													  : std::string ("$");
			return systems[guid] = w.Add ("IFCCLASSIFICATION", IfcText (system->source.ToUTF8 ()) + "," + IfcText (system->editionVersion.ToUTF8 ()) + "," + date + "," +
																   IfcText (system->name.ToUTF8 ()));
		}
		char date[16] = "$";
		if (system->year > 0)
			std::snprintf (date, sizeof (date), "'%04d-%02u-%02u'", system->year, static_cast<unsigned> (system->month), static_cast<unsigned> (system->day));
		return systems[guid] = w.Add ("IFCCLASSIFICATION", text (system->source) + "," + text (system->editionVersion) + "," + date + "," + IfcText (system->name.ToUTF8 ()) +
															   "," + text (system->description) + ",$,$");
	}

	int Reference (const ClassificationChoice& choice)
	{
		if (const auto known = references.find (choice.item); known != references.end ())
			return known->second;
		const ClassificationItemData* item = project.classifications.items.Find (choice.item);
		const int system = item != nullptr ? System (item->system) : 0;
		const int reference = system == 0 ? 0 : w.Add ("IFCCLASSIFICATIONREFERENCE", "$," + IfcText (item->id.ToUTF8 ()) + "," + IfcText (item->name.ToUTF8 ()) + "," +
																						 IfcWriter::Ref (system) + (w.ifc2x3 ? "" : ",$,$"));
		if (reference != 0)
			items[reference] = choice.item;
		return references[choice.item] = reference;
	}
};

// A property value as a typed STEP value: reals by their measure, texts as labels (longer ones as
// texts); nothing for a value of no type.
std::string IfcVariantText (const IfcWriter& w, const API_Variant& variant, API_PropertyMeasureType measure)
{
	switch (variant.type) {
		case API_PropertyIntegerValueType: return "IFCINTEGER(" + std::to_string (variant.intValue) + ")";
		case API_PropertyBooleanValueType: return std::string ("IFCBOOLEAN(") + (variant.boolValue ? ".T." : ".F.") + ")";
		case API_PropertyRealValueType: {
			const char* type = measure == API_PropertyLengthMeasureType ? "IFCLENGTHMEASURE" : measure == API_PropertyAreaMeasureType ? "IFCAREAMEASURE"
							 : measure == API_PropertyVolumeMeasureType ? "IFCVOLUMEMEASURE" : measure == API_PropertyAngleMeasureType ? "IFCPLANEANGLEMEASURE"
																		: "IFCREAL";
			const int power = measure == API_PropertyLengthMeasureType ? 1 : measure == API_PropertyAreaMeasureType ? 2 : measure == API_PropertyVolumeMeasureType ? 3 : 0;
			// A value that is no finite number (or grows past one in the file's unit) goes out as none.
			const std::optional<std::string> value = w.Measure (variant.doubleValue, power);
			return value.has_value () ? std::string (type) + "(" + *value + ")" : std::string ();
		}
		case API_PropertyStringValueType: {
			const std::string text = variant.uniStringValue.ToUTF8 ();
			return std::string (text.size () > 255 ? "IFCTEXT(" : "IFCLABEL(") + IfcText (text) + ")";
		}
		case API_PropertyGuidValueType: return "IFCIDENTIFIER(" + IfcText (GuidText (variant.guidValue)) + ")";
		default: return {};
	}
}

// The option texts of an enumeration's chosen keys, in the order chosen.
std::vector<std::string> IfcChosenOptions (const IfcWriter& w, const API_PropertyDefinition& definition, const std::vector<API_Guid>& keys)
{
	std::vector<std::string> chosen;
	for (const API_Guid& key : keys)
		for (const API_SingleEnumerationVariant& option : definition.possibleEnumValues)
			if (option.keyVariant.guidValue == key) {
				const std::string text = IfcVariantText (w, option.displayVariant, definition.measureType);
				if (!text.empty ())
					chosen.push_back (text);
				break;
			}
	return chosen;
}

std::string IfcList (const std::vector<std::string>& values)
{
	std::string list;
	for (const std::string& value : values)
		list += (list.empty () ? "" : ",") + value;
	return "(" + list + ")";
}

// The file's unit of a real property's measure, "$" for none.
std::string IfcUnitOf (const IfcWriter& w, const API_PropertyDefinition& definition)
{
	const int measure = definition.measureType;
	const int unit = measure > 0 && measure < 6 && definition.valueType == API_PropertyRealValueType ? w.measureUnits[measure] : 0;
	return unit != 0 ? IfcWriter::Ref (unit) : std::string ("$");
}

// The options of an enumeration definition as an IfcPropertyEnumeration, written once; 0 when
// none of them has a text. Its name is unique in the file, as IFC asks.
int IfcEnumerationOf (IfcWriter& w, const API_PropertyDefinition& definition)
{
	if (const auto known = w.enumerations.find (definition.guid); known != w.enumerations.end ())
		return known->second;
	std::vector<std::string> options;
	for (const API_SingleEnumerationVariant& option : definition.possibleEnumValues)
		if (const std::string text = IfcVariantText (w, option.displayVariant, definition.measureType); !text.empty ())
			options.push_back (text);
	int enumeration = 0;
	if (!options.empty ()) {
		std::string name = definition.name.ToUTF8 ();
		for (int n = 2; !w.enumerationNames.insert (name).second; ++n)
			name = definition.name.ToUTF8 () + " (" + std::to_string (n) + ")";
		enumeration = w.Add ("IFCPROPERTYENUMERATION", IfcText (name) + "," + IfcList (options) + "," + IfcUnitOf (w, definition));
	}
	return w.enumerations[definition.guid] = enumeration;
}

// A custom property that holds no value still goes out, so that a reader learns of its definition:
// as a value without its datum (in the unit of its measure), IFC4's lists and enumerations as
// theirs (an enumeration naming its options); IFC2X3's lists and enumerations must hold a value,
// so they go out as a single value.
int IfcValuelessPropertyEntity (IfcWriter& w, const API_PropertyDefinition& definition)
{
	const std::string name = IfcText (definition.name.ToUTF8 ()) + ",$,$,";
	const std::string unitText = IfcUnitOf (w, definition);
	const bool enumeration = definition.collectionType == API_PropertySingleChoiceEnumerationCollectionType ||
							 definition.collectionType == API_PropertyMultipleChoiceEnumerationCollectionType;
	if (!w.ifc2x3 && enumeration)
		if (const int options = IfcEnumerationOf (w, definition); options != 0)
			return w.Add ("IFCPROPERTYENUMERATEDVALUE", name + IfcWriter::Ref (options));
	if (!w.ifc2x3 && definition.collectionType == API_PropertyListCollectionType)
		return w.Add ("IFCPROPERTYLISTVALUE", name + unitText);
	return w.Add ("IFCPROPERTYSINGLEVALUE", name + unitText);
}

// One property of the element's property values; 0 for a property it does not hold.
int IfcPropertyValueEntity (IfcWriter& w, const API_Property& property)
{
	const API_PropertyDefinition& definition = property.definition;
	if (property.status != API_Property_HasValue)
		return 0;
	const bool custom = definition.definitionType == API_PropertyCustomDefinitionType;
	const auto valueless = [&] { return custom ? IfcValuelessPropertyEntity (w, definition) : 0; };
	if (property.value.variantStatus != API_VariantStatusNormal)
		return valueless ();
	const std::string name = IfcText (definition.name.ToUTF8 ()) + ",$,";
	const API_PropertyValue& value = property.value;
	switch (definition.collectionType) {
		case API_PropertySingleCollectionType: {
			const std::string text = IfcVariantText (w, value.singleVariant.variant, definition.measureType);
			return text.empty () ? valueless () : w.Add ("IFCPROPERTYSINGLEVALUE", name + text + ",$");
		}
		case API_PropertyListCollectionType: {
			std::vector<std::string> items;
			for (const API_Variant& variant : value.listVariant.variants)
				if (const std::string text = IfcVariantText (w, variant, definition.measureType); !text.empty ())
					items.push_back (text);
			return items.empty () ? valueless () : w.Add ("IFCPROPERTYLISTVALUE", name + IfcList (items) + ",$");
		}
		case API_PropertySingleChoiceEnumerationCollectionType:
		case API_PropertyMultipleChoiceEnumerationCollectionType: {
			std::vector<API_Guid> keys;
			if (definition.collectionType == API_PropertySingleChoiceEnumerationCollectionType)
				keys.push_back (value.singleVariant.variant.guidValue);
			else
				for (const API_Variant& variant : value.listVariant.variants)
					keys.push_back (variant.guidValue);
			const std::vector<std::string> chosen = IfcChosenOptions (w, definition, keys);
			return chosen.empty () ? valueless () : w.Add ("IFCPROPERTYENUMERATEDVALUE", name + IfcList (chosen) + ",$");
		}
		default: return 0;
	}
}

// The element's property values as GetPropertyValuesOfElements answers them, built-in and custom,
// one property set per property group; a group named like one of the element's IFC property sets
// stays out, as an object takes a set name once.
void WritePropertyValueSets (IfcWriter& w, const ProjectState& project, const ElementData& data, int product, const std::set<std::string>& taken)
{
	std::vector<std::pair<API_Guid, std::vector<int>>> groups;
	for (const API_PropertyDefinition& definition : AvailablePropertyDefinitions (project, ElementOwner (project, data), API_PropertyDefinitionFilter_All)) {
		const int property = IfcPropertyValueEntity (w, ElementPropertyRecord (project, data, definition).record);
		if (property == 0)
			continue;
		auto group = std::find_if (groups.begin (), groups.end (), [&] (const auto& entry) { return entry.first == definition.groupGuid; });
		if (group == groups.end ())
			group = groups.insert (groups.end (), { definition.groupGuid, {} });
		group->second.push_back (property);
	}
	for (const auto& [guid, members] : groups) {
		const std::optional<API_PropertyGroup> group = FindPropertyGroup (project, guid);
		const std::string name = group.has_value () ? group->name.ToUTF8 () : std::string ();
		if (name.empty () || taken.count (name) > 0)
			continue;
		const API_Guid& element = data.element.header.guid;
		const int set = w.Add ("IFCPROPERTYSET", w.Root (IfcGlobalIdOf (IfcNamedGuid (element, "group/" + name, 'P'))) + IfcText (name) + ",$," + IfcWriter::Refs (members));
		w.Add ("IFCRELDEFINESBYPROPERTIES", w.Root (IfcGlobalIdOf (IfcNamedGuid (element, "group/" + name, 'R'))) + "$,$,(" + IfcWriter::Ref (product) + ")," + IfcWriter::Ref (set));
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

// IFC2X3 gives every root an owner history: the application that wrote it, now.
int IfcOwnerHistory (IfcWriter& w)
{
	using R = IfcWriter;
	const int person = w.Add ("IFCPERSON", "$,$,'',$,$,$,$,$");
	const int organization = w.Add ("IFCORGANIZATION", "$,'Archicad',$,$,$");
	const int user = w.Add ("IFCPERSONANDORGANIZATION", R::Ref (person) + "," + R::Ref (organization) + ",$");
	const int application = w.Add ("IFCAPPLICATION", R::Ref (organization) + ",'1.0','Archicad IFC','ArchicadIFC'");
	return w.Add ("IFCOWNERHISTORY", R::Ref (user) + "," + R::Ref (application) + ",$,.NOCHANGE.,$,$,$," + std::to_string (static_cast<long long> (std::time (nullptr))));
}

std::string IfcFileText (IfcWriter& w, const ProjectState& project, const std::vector<ElementPtr>& elements, const std::vector<API_Guid>& mep,
						 const std::string& fileName, const IfcTranslatorData& translator, const std::string& label)
{
	w.ifc2x3 = translator.schema == IfcTranslatorData::Schema::Ifc2x3;
	// Units are whole numbers of themselves in a metre.
	w.unitsPerMetre = translator.metresPerUnit > 0.0 ? std::round (1.0 / translator.metresPerUnit) : 1.0;
	std::ostringstream& out = w.out;
	out << "ISO-10303-21;\nHEADER;\n";
	out << "FILE_DESCRIPTION(('ViewDefinition [" << (w.ifc2x3 ? "CoordinationView_V2.0" : "ReferenceView") << "]'),'2;1');\n";
	out << "FILE_NAME(" << IfcText (fileName) << "," << IfcText (IfcTimeStamp ()) << ",(''),(''),'Archicad IFC','Archicad'," << IfcText ("Translator: " + label) << ");\n";
	out << "FILE_SCHEMA(('" << (w.ifc2x3 ? "IFC2X3" : "IFC4") << "'));\nENDSEC;\nDATA;\n";
	using R = IfcWriter;
	w.writing = "the project";

	// Units and the model context, then the spatial tree: project, site, building, storeys. Areas
	// and volumes go in the square and the cube of the length unit.
	const char* prefix = w.unitsPerMetre == 1000.0 ? ".MILLI." : w.unitsPerMetre == 100.0 ? ".CENTI." : "$";
	const int metre = w.Add ("IFCSIUNIT", std::string ("*,.LENGTHUNIT.,") + prefix + ",.METRE.");
	const int square = w.Add ("IFCSIUNIT", std::string ("*,.AREAUNIT.,") + prefix + ",.SQUARE_METRE.");
	const int cubic = w.Add ("IFCSIUNIT", std::string ("*,.VOLUMEUNIT.,") + prefix + ",.CUBIC_METRE.");
	if (w.ifc2x3)
		w.ownerHistory = IfcOwnerHistory (w);
	const int radian = w.Add ("IFCSIUNIT", "*,.PLANEANGLEUNIT.,$,.RADIAN.");
	const int units = w.Add ("IFCUNITASSIGNMENT", R::Refs ({ metre, square, cubic, radian }));
	w.measureUnits[API_PropertyLengthMeasureType] = metre;
	w.measureUnits[API_PropertyAreaMeasureType] = square;
	w.measureUnits[API_PropertyVolumeMeasureType] = cubic;
	w.measureUnits[API_PropertyAngleMeasureType] = radian;
	const int worldPoint = w.Point (0.0, 0.0, 0.0);
	const int world = w.Add ("IFCAXIS2PLACEMENT3D", R::Ref (worldPoint) + ",$,$");
	const int context = w.Add ("IFCGEOMETRICREPRESENTATIONCONTEXT", "$,'Model',3,1.E-05," + R::Ref (world) + ",$");
	const int planContext = w.Add ("IFCGEOMETRICREPRESENTATIONSUBCONTEXT", "'FootPrint','Model',*,*,*,*," + R::Ref (context) + ",$,.PLAN_VIEW.,$");
	const int bodyContext = w.Add ("IFCGEOMETRICREPRESENTATIONSUBCONTEXT", "'Body','Model',*,*,*,*," + R::Ref (context) + ",$,.MODEL_VIEW.,$");
	const IfcBodies bodies (project, elements, mep);
	IfcMaterials materials (w, project);
	IfcClassifications classifications (w, project);
	// A product's shapes: its body, then what it shows on the plan.
	const auto shapeOf = [&] (std::vector<int> shapes) {
		shapes.erase (std::remove (shapes.begin (), shapes.end (), 0), shapes.end ());
		return shapes.empty () ? std::string ("$") : R::Ref (w.Add ("IFCPRODUCTDEFINITIONSHAPE", "$,$," + R::Refs (shapes)));
	};
	const API_Guid projectGuid = IfcProjectGuid ();
	const int ifcProject = w.Add ("IFCPROJECT", w.Root (IfcGlobalIdOf (projectGuid)) + IfcText (project.name.ToUTF8 ()) + ",$,$,$,$,(" + R::Ref (context) + ")," + R::Ref (units));
	const int sitePlacement = w.Placement (0, {});
	const API_Guid siteGuid = IfcSiteGuid ();
	const int site = w.Add ("IFCSITE", w.Root (IfcGlobalIdOf (siteGuid)) + "'Site',$,$," + R::Ref (sitePlacement) + ",$,$,.ELEMENT.,$,$,$,$,$");
	const int buildingPlacement = w.Placement (sitePlacement, {});
	const API_Guid buildingGuid = IfcBuildingGuid ();
	const int building = w.Add ("IFCBUILDING", w.Root (IfcGlobalIdOf (buildingGuid)) + "'Building',$,$," + R::Ref (buildingPlacement) + ",$,$,.ELEMENT.,$,$,$");
	w.Add ("IFCRELAGGREGATES", w.Root (IfcGlobalIdOf (IfcDerivedGuid (projectGuid, 0x44))) + "$,$," + R::Ref (ifcProject) + ",(" + R::Ref (site) + ")");
	w.Add ("IFCRELAGGREGATES", w.Root (IfcGlobalIdOf (IfcDerivedGuid (siteGuid, 0x44))) + "$,$," + R::Ref (site) + ",(" + R::Ref (building) + ")");

	// Archicad's story index goes out as the storey's object type, so that open finds its story again.
	std::map<short, std::pair<int, int>> storeys;	// index: storey, its placement
	std::vector<int> storeyIds;
	for (const API_StoryType& story : project.stories) {
		w.writing = "the story " + std::to_string (story.index);
		const int placement = w.Placement (buildingPlacement, { 0.0, 0.0, story.level, 1.0, 0.0 });
		// The storey's GlobalId is the one the IFC object interface gives the story.
		const API_Guid storeyGuid = IfcStoreyGuid (story.floorId);
		const int storey = w.Add ("IFCBUILDINGSTOREY", w.Root (IfcGlobalIdOf (storeyGuid)) + IfcText (IfcStoryName (story)) + ",$," + IfcText (std::to_string (story.index)) +
										  "," + R::Ref (placement) + ",$,$,.ELEMENT.," + w.Length (story.level));
		storeys[story.index] = { storey, placement };
		storeyIds.push_back (storey);
	}
	if (!storeyIds.empty ())
		w.Add ("IFCRELAGGREGATES", w.Root (IfcGlobalIdOf (IfcDerivedGuid (buildingGuid, 0x44))) + "$,$," + R::Ref (building) + "," + R::Refs (storeyIds));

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
			const bool hosted = kind->shape == IfcKind::Opening || IfcCurtainWallPartOwner (element->element).has_value () || kind->type == API_OpeningID;
			if (hosted == (pass == 1))
				ordered.push_back (element);
		}
	for (const ElementPtr& element : ordered) {
		const ElementData& data = *element;
		const API_Elem_Head& head = data.element.header;
		const IfcKind& kind = *IfcKindOf (head.type.typeID);
		w.writing = "the " + std::string (kind.name) + " " + IfcGlobalIdOf (head.guid);
		const IfcSchemaEntity schema = IfcEntityIn (kind, w.ifc2x3);
		int layerUsage = 0;
		const auto storey = storeys.find (head.floorInd);
		const int storeyPlacement = storey != storeys.end () ? storey->second.second : buildingPlacement;
		const std::string id = data.memo.elemInfoString.has_value () ? data.memo.elemInfoString->ToUTF8 () : std::string ();
		const std::string name = data.memo.elemInfoString.has_value () ? IfcText (id) : std::string ("$");
		const std::string common = w.Root (IfcGlobalIdOf (head.guid)) + name + ",$," + IfcText (kind.name) + ",";
		const std::string tag = name;
		int product = 0, placement = 0;
		const std::optional<API_Guid> owner = IfcCurtainWallPartOwner (data.element);
		if (kind.shape == IfcKind::Opening) {
			// A window, door or skylight fills an opening that voids its host, placed along the host.
			const API_WindowType& opening = WallOpeningRecord (data.element);
			const auto host = written.find (opening.owner);
			const int hostPlacement = host != written.end () ? host->second.second : storeyPlacement;
			const int openingPlacement = w.Placement (hostPlacement, { host != written.end () ? opening.objLoc : 0.0, 0.0, host != written.end () ? opening.lower : 0.0, 1.0, 0.0 });
			// The opening holds the hole the window cuts; its host goes out uncut, so a reader that
			// subtracts the voids ends with the host's net body.
			const int void_ = w.Add ("IFCOPENINGELEMENT", w.Root (IfcGlobalIdOf (IfcDerivedGuid (head.guid, 0x55))) + name + ",$,'Opening'," + R::Ref (openingPlacement) +
															  "," + shapeOf ({ bodies.Write (w, bodyContext, head.guid, openingPlacement) }) + ",$" + (w.ifc2x3 ? "" : ",.OPENING."));
			if (host != written.end ())
				w.Add ("IFCRELVOIDSELEMENT", w.Root (IfcGlobalIdOf (IfcDerivedGuid (head.guid, 0x66))) + "$,$," + R::Ref (host->second.first) + "," + R::Ref (void_));
			placement = w.Placement (openingPlacement, {});
				// IFC2X3's windows and doors end with their overall sizes.
			product = w.Add (IfcEntityKeyword (schema.entity), common + R::Ref (placement) + "," + shapeOf ({ bodies.Write (w, bodyContext, head.guid, placement) }) + "," +
															   tag + "," + IfcPositive (w, opening.openingBase.height) + "," + IfcPositive (w, opening.openingBase.width) +
															   (w.ifc2x3 ? std::string () : std::string (",") + kind.predefined + ",.NOTDEFINED.,$"));
			w.Add ("IFCRELFILLSELEMENT", w.Root (IfcGlobalIdOf (IfcDerivedGuid (head.guid, 0x77))) + "$,$," + R::Ref (void_) + "," + R::Ref (product));
		} else if (kind.shape == IfcKind::Space) {
			placement = w.Placement (storeyPlacement, IfcPlaceOf (data));
			// IFC2X3 tells inner spaces where IFC4 gives the predefined type.
			product = w.Add (IfcEntityKeyword (schema.entity), common + R::Ref (placement) + "," + shapeOf ({ bodies.Write (w, bodyContext, head.guid, placement) }) + "," +
															   IfcText (GS::UniString (data.element.zone.roomName).ToUTF8 ()) + ",.ELEMENT.," + schema.predefined + ",$");
		} else {
			const auto host = owner.has_value () ? written.find (*owner) : written.end ();
			placement = w.Placement (host != written.end () ? host->second.second : storeyPlacement, host != written.end () ? IfcPlace {} : IfcPlaceOf (data));
			// Elements of polygons show their outline on the plan.
			int footprint = 0;
			const std::vector<API_Coord> outline = IfcOutline (data.memo);
			if (outline.size () >= 3 && (kind.type == API_SlabID || kind.type == API_RoofID || kind.type == API_MeshID)) {
				std::vector<int> points;
				for (const API_Coord& c : outline)
					points.push_back (w.Add ("IFCCARTESIANPOINT", "(" + w.Length (c.x) + "," + w.Length (c.y) + ")"));
				points.push_back (points.front ());
				const int line = w.Add ("IFCPOLYLINE", R::Refs (points));
				footprint = w.Add ("IFCSHAPEREPRESENTATION", R::Ref (planContext) + ",'FootPrint','Curve2D',(" + R::Ref (line) + ")");
			}
			// An Opening element's body is the hole it cuts, out of the element that holds it.
			IfcBodies::Written body;
			std::vector<int> shapes = { bodies.Write (w, bodyContext, head.guid, placement, &body), footprint };
			if (kind.type == API_OpeningID)
				shapes = IfcBodies::WriteHoles (w, project, bodyContext, data, placement);
			// IFC2X3's standard case: a straight wall of one thickness, an extrusion with its layers.
			const API_WallType& wall = data.element.wall;
			if (w.ifc2x3 && kind.type == API_WallID && body.swept && wall.type == APIWtyp_Normal && wall.angle == 0.0)
				layerUsage = materials.LayerUsage (data, body);
			const char* entity = layerUsage != 0 ? "IfcWallStandardCase" : schema.entity;
			product = w.Add (IfcEntityKeyword (entity), common + R::Ref (placement) + "," + shapeOf (shapes) + "," + tag +
															(schema.predefined != nullptr ? std::string (",") + schema.predefined : std::string ()));
			if (kind.type == API_OpeningID && data.opening != nullptr) {
				const std::optional<API_Guid> parent = data.opening->parent.has_value () ? data.opening->parent
													 : data.opening->cutElements.empty () ? std::nullopt : std::optional<API_Guid> (data.opening->cutElements.front ());
				if (const auto cut = parent.has_value () ? written.find (*parent) : written.end (); cut != written.end ())
					w.Add ("IFCRELVOIDSELEMENT", w.Root (IfcGlobalIdOf (IfcDerivedGuid (head.guid, 0x66))) + "$,$," + R::Ref (cut->second.first) + "," + R::Ref (product));
				// An opening voids one element: each other element it cuts gets an opening of the same shape.
				size_t extra = 0;
				for (const API_Guid& cutGuid : data.opening->cutElements) {
					const auto cut = written.find (cutGuid);
					if ((parent.has_value () && cutGuid == *parent) || cut == written.end ())
						continue;
					const std::string key = std::to_string (extra++);
					const int holePlacement = w.Placement (placement, {});
					const int void_ = w.Add ("IFCOPENINGELEMENT", w.Root (IfcGlobalIdOf (IfcNamedGuid (head.guid, key, 'C'))) + "$,$,'Opening'," + R::Ref (holePlacement) + "," +
																	  shapeOf (IfcBodies::WriteHoles (w, project, bodyContext, data, holePlacement)) + ",$" + (w.ifc2x3 ? "" : ",.OPENING."));
					w.Add ("IFCRELVOIDSELEMENT", w.Root (IfcGlobalIdOf (IfcNamedGuid (head.guid, key, 'R'))) + "$,$," + R::Ref (cut->second.first) + "," + R::Ref (void_));
				}
			} else if (kind.type == API_BeamID) {
				// A beam's holes: openings that void it, placed with it.
				const std::vector<int> holes = IfcBodies::WriteHoles (w, project, bodyContext, data, placement);
				for (size_t k = 0; k < holes.size (); ++k) {
					const int hole = holes[k];
					const std::string key = std::to_string (k);
					const int holePlacement = w.Placement (placement, {});
					const int void_ = w.Add ("IFCOPENINGELEMENT", w.Root (IfcGlobalIdOf (IfcNamedGuid (head.guid, key, 'H'))) + "$,$,'Beam Hole'," + R::Ref (holePlacement) + "," +
																	  R::Ref (w.Add ("IFCPRODUCTDEFINITIONSHAPE", "$,$,(" + R::Ref (hole) + ")")) + ",$" + (w.ifc2x3 ? "" : ",.OPENING."));
					w.Add ("IFCRELVOIDSELEMENT", w.Root (IfcGlobalIdOf (IfcNamedGuid (head.guid, key, 'V'))) + "$,$," + R::Ref (product) + "," + R::Ref (void_));
				}
			}
			if (host != written.end ())
				parts[*owner].push_back (product);
		}
		written[head.guid] = { product, placement };
		if (layerUsage != 0)
			materials.Relate (layerUsage, product);
		else if (kind.type != API_OpeningID)
			materials.Associate (data, bodies, product);
		classifications.Associate (head.guid, product);
		if (kind.shape == IfcKind::Space)
			spaces[head.floorInd].push_back (product);
		else if (!owner.has_value () || parts.count (*owner) == 0)
			contained[head.floorInd].push_back (product);
		const auto own = carried.find (head.guid);
		const std::vector<const ElementData*> carriedParts = own != carried.end () ? own->second : std::vector<const ElementData*> ();
		const int record = w.Add ("IFCPROPERTYSINGLEVALUE", "'Record',$,IFCTEXT(" + IfcText (IfcRecordOf (project, data, carriedParts)) + "),$");
		const int pset = w.Add ("IFCPROPERTYSET", w.Root (IfcGlobalIdOf (IfcDerivedGuid (head.guid, 0x11))) + "'Orvak_Element',$,(" + R::Ref (record) + ")");
		w.Add ("IFCRELDEFINESBYPROPERTIES", w.Root (IfcGlobalIdOf (IfcDerivedGuid (head.guid, 0x22))) + "$,$,(" + R::Ref (product) + ")," + R::Ref (pset));
		const std::vector<IfcPropertySet> ifcSets = IfcPropertySetsOf (IfcPropertiesOf (project, data));
		IfcWritePropertySets (w, head.guid, product, ifcSets);
		std::set<std::string> taken { "Orvak_Element" };
		for (const IfcPropertySet& set : ifcSets)
			taken.insert (set.name.ToUTF8 ());
		WritePropertyValueSets (w, project, data, product, taken);
	}
	IfcWriteMEP (w, project, mep, bodies, { bodyContext, buildingPlacement, &storeys, &contained,
											[&] (const API_Guid& guid, int product) { classifications.Associate (guid, product); } });
	// The attributes the records refer to, so that open and merge find or make each in the project.
	const int attributes = w.Add ("IFCPROPERTYSINGLEVALUE", "'Record',$,IFCTEXT(" + IfcText (IfcAttributesRecordOf (project, elements, carried, mep)) + "),$");
	const int attributeSet = w.Add ("IFCPROPERTYSET", w.Root (IfcGlobalIdOf (IfcNamedGuid (projectGuid, "Orvak_Attributes", 'P'))) + "'Orvak_Attributes',$,(" + R::Ref (attributes) + ")");
	w.Add ("IFCRELDEFINESBYPROPERTIES", w.Root (IfcGlobalIdOf (IfcNamedGuid (projectGuid, "Orvak_Attributes", 'R'))) + "$,$,(" + R::Ref (ifcProject) + ")," + R::Ref (attributeSet));
	materials.Relate ();
	classifications.Relate ();
	for (const auto& [owner, members] : parts)
		w.Add ("IFCRELAGGREGATES", w.Root (IfcGlobalIdOf (IfcDerivedGuid (owner, 0x44))) + "$,$," + R::Ref (written.at (owner).first) + "," + R::Refs (members));
	for (const auto& [index, products] : contained) {
		const auto storey = storeys.find (index);
		const int structure = storey != storeys.end () ? storey->second.first : building;
		w.Add ("IFCRELCONTAINEDINSPATIALSTRUCTURE", w.Root (IfcGlobalIdOf (IfcDerivedGuid (APIGuidFromString (("0F1C0000-0000-4000-8000-0002" + std::to_string (10000000 + (index + 32768))).c_str ()), 0x33))) + "$,$," + R::Refs (products) + "," + R::Ref (structure));
	}
	for (const auto& [index, products] : spaces) {
		const auto storey = storeys.find (index);
		const int structure = storey != storeys.end () ? storey->second.first : building;
		w.Add ("IFCRELAGGREGATES", w.Root (IfcGlobalIdOf (IfcDerivedGuid (APIGuidFromString (("0F1C0000-0000-4000-8000-0003" + std::to_string (10000000 + (index + 32768))).c_str ()), 0x44))) + "$,$," + R::Ref (structure) + "," + R::Refs (products));
	}
	out << "ENDSEC;\nEND-ISO-10303-21;\n";
	return out.str ();
}

}

int IfcLengthPowerOf (const std::string& type)
{
	if (type == "IfcLengthMeasure" || type == "IfcPositiveLengthMeasure" || type == "IfcNonNegativeLengthMeasure")
		return 1;
	return type == "IfcAreaMeasure" ? 2 : type == "IfcVolumeMeasure" ? 3 : 0;
}

std::string IfcValueTypeName (const std::string& keyword)
{
	static const std::unordered_map<std::string, std::string> names = [] {
		std::unordered_map<std::string, std::string> table;
		for (const auto& [name, datum] : IfcValueTypes ())
			table.emplace (IfcEntityKeyword (name.c_str ()), name);
		return table;
	} ();
	const auto known = names.find (keyword);
	return known != names.end () ? known->second : keyword;
}

void IfcWritePropertySets (IfcWriter& w, const API_Guid& element, int product, const std::vector<IfcPropertySet>& sets)
{
	for (const IfcPropertySet& set : sets) {
		std::vector<int> members;
		for (const IFCAPI::Property& property : set.properties) {
			if (set.quantities) {
				if (const auto quantity = IfcQuantityEntity (w, property))
					members.push_back (w.Add (quantity->first, quantity->second));
			} else {
				const auto [entity, arguments] = IfcPropertyEntity (w, property);
				members.push_back (w.Add (entity, arguments));
			}
		}
		if (members.empty ())
			continue;
		const std::string name = set.name.ToUTF8 ();
		const std::string id = w.Root (IfcGlobalIdOf (IfcNamedGuid (element, name, set.quantities ? 'Q' : 'P'))) + IfcText (name) + ",$,";
		const int definition = set.quantities ? w.Add ("IFCELEMENTQUANTITY", id + "$," + IfcWriter::Refs (members))
											  : w.Add ("IFCPROPERTYSET", id + IfcWriter::Refs (members));
		w.Add ("IFCRELDEFINESBYPROPERTIES", w.Root (IfcGlobalIdOf (IfcNamedGuid (element, name, 'R'))) + "$,$,(" + IfcWriter::Ref (product) + ")," +
												IfcWriter::Ref (definition));
	}
}

GSErrCode IfcWrite (const std::string& path, bool zipped, Int32 elementsToExport, const IfcTranslatorData& translator, const std::string& label)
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
	std::optional<std::string> unwritable;	// what holds a value that has no real in the file
	{
		Session& session = TheSession ();
		Lock lock (session.mutex);
		const std::vector<ElementPtr> chosen = IfcChosenElements (session.project, session.activeStory, elementsToExport);
		if (zipped) {
			const std::string stem = std::filesystem::path (path).stem ().string ();
			name = (stem.empty () ? std::string ("project") : stem) + ".ifc";
		}
		const std::vector<API_Guid> mep = IfcChosenMEP (session.project, session.activeStory, elementsToExport);
		IfcWriter w;
		try {
			text = IfcFileText (w, session.project, chosen, mep, name, translator, label);
		} catch (const IfcNotAReal&) {
			unwritable = w.writing;
		}
	}
	if (unwritable.has_value ()) {
		WriteReportLine (GS::UniString (("IFC: the file was not written: " + *unwritable + " holds a length or direction that is no finite number in the file's unit.").c_str ()), false);
		return APIERR_GENERAL;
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

}
