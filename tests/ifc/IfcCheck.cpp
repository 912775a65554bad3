// Reads an IFC STEP file with IFC++, an IFC library of its own, and fails when the library rejects
// the file: a schema other than IFC4 and IFC2X3 (an IFC2X3 file must keep to IFC2X3's entities and
// their attributes), a line it cannot parse, an entity with the wrong number of attributes,
// a reference to an entity the file lacks, or a wrong type of attribute value. On success it
// prints what the tests compare with the model, as JSON: the products with their absolute
// placements, the relations between them, and the property sets and element quantities that
// define them. Each root entity must have a GlobalId of its own. Then the library's geometry
// converter meshes every product: each product with a body gives whether its meshes are closed
// and the volume they hold, the voids of its openings subtracted. Distribution ports come with the
// way they face (their placement's z axis, which alone of all placements need not be up), the
// elements they belong to and the ports they connect to.
#include <ifcpp/geometry/Carve/GeometryConverter.h>
#include <ifcpp/model/BuildingModel.h>
#include <ifcpp/model/BuildingException.h>
#include <ifcpp/reader/ReaderSTEP.h>
#include <ifcpp/IFC4/include/IfcAxis2Placement3D.h>
#include <ifcpp/IFC4/include/IfcBuildingStorey.h>
#include <ifcpp/IFC4/include/IfcCartesianPoint.h>
#include <ifcpp/IFC4/include/IfcDirection.h>
#include <ifcpp/IFC4/include/IfcDistributionElement.h>
#include <ifcpp/IFC4/include/IfcDistributionPort.h>
#include <ifcpp/IFC4/include/IfcFlowDirectionEnum.h>
#include <ifcpp/IFC4/include/IfcRelConnectsPortToElement.h>
#include <ifcpp/IFC4/include/IfcRelConnectsPorts.h>
#include <ifcpp/IFC4/include/IfcRelNests.h>
#include <ifcpp/IFC4/include/IfcObjectDefinition.h>
#include <ifcpp/IFC4/include/IfcElement.h>
#include <ifcpp/IFC4/include/IfcGloballyUniqueId.h>
#include <ifcpp/IFC4/include/IfcIdentifier.h>
#include <ifcpp/IFC4/include/IfcLabel.h>
#include <ifcpp/IFC4/include/IfcLengthMeasure.h>
#include <ifcpp/IFC4/include/IfcLocalPlacement.h>
#include <ifcpp/IFC4/include/IfcProduct.h>
#include <ifcpp/IFC4/include/IfcReal.h>
#include <ifcpp/IFC4/include/IfcRoot.h>
#include <ifcpp/IFC4/include/IfcRelAggregates.h>
#include <ifcpp/IFC4/include/IfcRelContainedInSpatialStructure.h>
#include <ifcpp/IFC4/include/IfcRelFillsElement.h>
#include <ifcpp/IFC4/include/IfcRelVoidsElement.h>
#include <ifcpp/IFC4/include/IfcFeatureElementSubtraction.h>
#include <ifcpp/IFC4/include/IfcOpeningElement.h>
#include <ifcpp/IFC4/include/IfcSpatialElement.h>
#include <ifcpp/IFC4/include/IfcAreaMeasure.h>
#include <ifcpp/IFC4/include/IfcBoolean.h>
#include <ifcpp/IFC4/include/IfcElementQuantity.h>
#include <ifcpp/IFC4/include/IfcInteger.h>
#include <ifcpp/IFC4/include/IfcLogical.h>
#include <ifcpp/IFC4/include/IfcPropertySet.h>
#include <ifcpp/IFC4/include/IfcPropertySingleValue.h>
#include <ifcpp/IFC4/include/IfcPropertyEnumeratedValue.h>
#include <ifcpp/IFC4/include/IfcQuantityArea.h>
#include <ifcpp/IFC4/include/IfcQuantityLength.h>
#include <ifcpp/IFC4/include/IfcQuantityVolume.h>
#include <ifcpp/IFC4/include/IfcRelDefinesByProperties.h>
#include <ifcpp/IFC4/include/IfcRelAssociatesMaterial.h>
#include <ifcpp/IFC4/include/IfcRelAssociatesClassification.h>
#include <ifcpp/IFC4/include/IfcClassification.h>
#include <ifcpp/IFC4/include/IfcClassificationReference.h>
#include <ifcpp/IFC4/include/IfcMaterial.h>
#include <ifcpp/IFC4/include/IfcMaterialConstituent.h>
#include <ifcpp/IFC4/include/IfcMaterialConstituentSet.h>
#include <ifcpp/IFC4/include/IfcMaterialLayer.h>
#include <ifcpp/IFC4/include/IfcMaterialLayerSet.h>
#include <ifcpp/IFC4/include/IfcMaterialLayerSetUsage.h>
#include <ifcpp/IFC4/include/IfcDirectionSenseEnum.h>
#include <ifcpp/IFC4/include/IfcMaterialList.h>
#include <ifcpp/model/UnitConverter.h>
#include <ifcpp/IFC4/include/IfcNonNegativeLengthMeasure.h>
#include <ifcpp/IFC4/include/IfcText.h>
#include <ifcpp/IFC4/include/IfcValue.h>
#include <ifcpp/IFC4/include/IfcVolumeMeasure.h>

#include <ifcpp/model/AttributeObject.h>

#include <nlohmann/json.hpp>

#include <cctype>
#include <cmath>
#include <codecvt>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <locale>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// The library keeps its model in reference cycles; what a test tool leaves behind at its exit is
// no leak of ours.
extern "C" const char* __asan_default_options () { return "detect_leaks=0"; }

namespace {

// Shared by the checks below. They add to it and go on, so one run reports as much as it can. A
// single entry is enough to skip the meshing, hold back the JSON and make the exit code 1.
std::vector<std::string> problems;

// The library holds its texts as wide strings, while the JSON and the messages are bytes in UTF-8.
// A text that cannot be converted makes to_bytes throw.
std::string Utf8 (const std::wstring& text)
{
	std::wstring_convert<std::codecvt_utf8<wchar_t>> convert;
	return convert.to_bytes (text);
}

// Given to both the reader and the model. Even a minor warning counts as a problem, since the
// library may warn about something and carry on without it; progress messages are passed over. The
// entity's number and class are added where the message has one, so that the line can be found in
// the file.
void OnMessage (void*, shared_ptr<StatusCallback::Message> message)
{
	if (message == nullptr)
		return;
	switch (message->m_message_type) {
		case StatusCallback::MESSAGE_TYPE_MINOR_WARNING:
		case StatusCallback::MESSAGE_TYPE_WARNING:
		case StatusCallback::MESSAGE_TYPE_ERROR: {
			std::string where = message->m_entity != nullptr ? " (#" + std::to_string (message->m_entity->m_entity_id) + " " + message->m_entity->className () + ")" : "";
			problems.push_back (Utf8 (message->m_message_text) + where);
			break;
		}
		default:
			break;
	}
}

// A plan transform: the origin and the x axis's angle; the z axis stays up.
struct Frame {
	double x = 0.0, y = 0.0, z = 0.0, angle = 0.0;
};

// Places the inner frame in the outer one. Adding the angles is right only because both turn about
// the vertical axis, which FrameOf checks. An outer frame at (10, 5, 0) turned a quarter and an
// inner one at (2, 0, 3) give (10, 7, 3).
Frame Compose (const Frame& outer, const Frame& inner)
{
	const double c = std::cos (outer.angle), s = std::sin (outer.angle);
	return { outer.x + c * inner.x - s * inner.y, outer.y + s * inner.x + c * inner.y, outer.z + inner.z, outer.angle + inner.angle };
}

// Climbs from a placement to its parents and composes the frames on the way back. What it cannot
// read becomes a problem and an identity frame, so the caller always gets a frame. The depth limit
// of 64 ends a chain of placements that refers back to itself.
Frame FrameOf (const shared_ptr<IfcObjectPlacement>& placement, int depth = 0, bool anyAxis = false)
{
	const auto local = dynamic_pointer_cast<IfcLocalPlacement> (placement);
	if (local == nullptr || depth > 64) {
		problems.push_back ("a placement that is no IfcLocalPlacement, or a placement loop");
		return {};
	}
	Frame own;
	const auto axes = dynamic_pointer_cast<IfcAxis2Placement3D> (local->m_RelativePlacement);
	if (axes == nullptr || axes->m_Location == nullptr) {
		problems.push_back ("a local placement without IfcAxis2Placement3D and location");
		return {};
	}
	const std::vector<shared_ptr<IfcLengthMeasure>>& c = axes->m_Location->m_Coordinates;
	// The frame then stays at its origin, and the axes are still checked, so one run can report
	// both.
	if (c.size () != 3 || !c[0] || !c[1] || !c[2])
		problems.push_back ("a placement location without three coordinates");
	else
		own = { c[0]->m_value, c[1]->m_value, c[2]->m_value, 0.0 };
	if (axes->m_Axis != nullptr) {
		const auto& r = axes->m_Axis->m_DirectionRatios;
		// The third ratio itself is compared with 1, without scaling the direction first. For a
		// port's own placement the three ratios must still be there, but they may point anywhere.
		if (r.size () != 3 || !r[2] || (!anyAxis && std::fabs (r[2]->m_value - 1.0) > 1e-9))
			problems.push_back ("a placement whose z axis is not up");
	}
	// A tilted axis has no single angle in plan, so a port's own reference direction is not read.
	// Without the attribute the angle stays 0. The ratios need no unit length: (2, 2) gives an
	// eighth of a turn, as (1, 1) does.
	if (axes->m_RefDirection != nullptr && !anyAxis) {
		const auto& r = axes->m_RefDirection->m_DirectionRatios;
		if (r.size () < 2 || !r[0] || !r[1])
			problems.push_back ("a reference direction without x and y");
		else
			own.angle = std::atan2 (r[1]->m_value, r[0]->m_value);
	}
	if (local->m_PlacementRelTo == nullptr)
		return own;
	// The parents are read without the anyAxis permission: a port may face sideways, but what it
	// stands in must be upright, or Compose would not hold.
	return Compose (FrameOf (local->m_PlacementRelTo, depth + 1), own);
}

// A port's place and the way it faces (its own z axis, turned by the placements it stands in).
nlohmann::json PortPlacementOf (const shared_ptr<IfcObjectPlacement>& placement)
{
	// The position is the composed one. The axis is read again from the port's own placement,
	// because a Frame has no room for a tilt.
	const Frame frame = FrameOf (placement, 0, true);
	const auto local = dynamic_pointer_cast<IfcLocalPlacement> (placement);
	const auto axes = local != nullptr ? dynamic_pointer_cast<IfcAxis2Placement3D> (local->m_RelativePlacement) : nullptr;
	// A placement that gives no axis has z up by the IFC standard.
	double ax = 0.0, ay = 0.0, az = 1.0;
	if (axes != nullptr && axes->m_Axis != nullptr && axes->m_Axis->m_DirectionRatios.size () == 3) {
		const auto& r = axes->m_Axis->m_DirectionRatios;
		ax = r[0] ? r[0]->m_value : 0.0, ay = r[1] ? r[1]->m_value : 0.0, az = r[2] ? r[2]->m_value : 0.0;
	}
	// The direction is turned by the parents alone, as it is stated in their coordinates. With a
	// parent turned a quarter, the axis (1, 0, 0) comes out as (0, 1, 0). Dividing by the length
	// gives a unit vector whatever ratios the file used.
	const Frame outer = local != nullptr && local->m_PlacementRelTo != nullptr ? FrameOf (local->m_PlacementRelTo, 1) : Frame {};
	const double c = std::cos (outer.angle), s = std::sin (outer.angle), length = std::sqrt (ax * ax + ay * ay + az * az);
	return { { "position", { frame.x, frame.y, frame.z } }, { "axis", { (c * ax - s * ay) / length, (s * ax + c * ay) / length, az / length } } };
}

// Accepts null and gives an empty text, so callers can pass the result of a cast that may have
// failed.
std::string IdOf (const shared_ptr<IfcRoot>& root)
{
	return root != nullptr && root->m_GlobalId != nullptr ? Utf8 (root->m_GlobalId->m_value) : std::string ();
}

// One line of the DATA section: "#id=NAME(arguments);", the arguments split at the top level.
struct StepLine {
	int                      id = 0;
	std::string              name;
	std::vector<std::string> arguments;
	std::vector<int>         references;	// every #n outside strings
};

// Expects the caller to have seen the leading #. The line #12= IFCX('a,b',(#3,#4),$); gives id 12,
// name IFCX, the three arguments 'a,b' and (#3,#4) and $, and the references 3 and 4. An entity
// must stand on one line and end in the semicolon, with nothing after it.
bool SplitLine (const std::string& line, StepLine& out)
{
	size_t at = 1;
	while (at < line.size () && std::isdigit (static_cast<unsigned char> (line[at])))
		++at;
	// At least one digit must follow the #, and the = must come straight after the digits.
	if (at == 1 || at >= line.size () || line[at] != '=')
		return false;
	out.id = std::stoi (line.substr (1, at - 1));
	const size_t open = line.find ('(', at);
	if (open == std::string::npos)
		return false;
	// STEP lets blanks stand between the = and the entity's name (as IFC++'s writer puts one).
	out.name = line.substr (at + 1, open - at - 1);
	out.name.erase (0, out.name.find_first_not_of (' '));
	int depth = 0;
	bool inText = false;
	std::string current;
	for (size_t i = open; i < line.size (); ++i) {
		const char c = line[i];
		if (inText) {
			current += c;
			// Two apostrophes in a row stand for one inside a STEP text. Both are copied and the
			// text goes on; otherwise a comma or parenthesis after them would split the argument
			// in the wrong place.
			if (c == '\'' && (i + 1 >= line.size () || line[i + 1] != '\''))
				inText = false;
			else if (c == '\'')
				current += line[++i];
			continue;
		}
		if (c == '\'') {
			inText = true;
			current += c;
		} else if (c == '(') {
			// The outermost parenthesis only opens the argument list and is not kept; inner ones
			// belong to an argument, where ListSize needs them.
			if (depth++ > 0)
				current += c;
		} else if (c == ')') {
			if (--depth == 0) {
				// No comma follows the last argument, so it is stored when the list closes.
				out.arguments.push_back (current);
				return line.substr (i + 1) == ";";
			}
			current += c;
		} else if (c == ',' && depth == 1) {
			out.arguments.push_back (current);
			current.clear ();
		} else if (c == '#') {
			size_t end = i + 1;
			while (end < line.size () && std::isdigit (static_cast<unsigned char> (line[end])))
				++end;
			// Looks ahead for the number without moving on: the digits are still copied into the
			// argument by the next rounds of the loop.
			if (end > i + 1)
				out.references.push_back (std::stoi (line.substr (i + 1, end - i - 1)));
			current += c;
		} else if (!std::isspace (static_cast<unsigned char> (c))) {
			// Blanks outside texts are dropped, so an argument can be compared with "$", "*" or
			// "()" exactly.
			current += c;
		}
	}
	// The line ended before its outermost parenthesis closed.
	return false;
}

// Items of a list argument "(a,b,(c,d))" at its top level.
size_t ListSize (const std::string& argument)
{
	// An argument that is no list counts as no items, the same as an empty list.
	if (argument.size () < 2 || argument.front () != '(')
		return 0;
	if (argument == "()")
		return 0;
	// Commas part the items, so there is one more item than commas: (#1,(#2,#3)) has 2, as the
	// inner comma stands at depth 1. A doubled apostrophe flips inText twice and leaves it as it
	// was.
	size_t items = 1;
	int depth = 0;
	bool inText = false;
	for (size_t i = 1; i + 1 < argument.size (); ++i) {
		const char c = argument[i];
		if (c == '\'')
			inText = !inText;
		else if (!inText && c == '(')
			++depth;
		else if (!inText && c == ')')
			--depth;
		else if (!inText && c == ',' && depth == 0)
			++items;
	}
	return items;
}

// IFC2X3's forms of the entities whose attributes IFC4 changed (the library reads them as IFC4's),
// and IFC4's entities that IFC2X3 lacks.
const std::map<std::string, size_t>& Ifc2x3AttributeCounts ()
{
	// An entity listed here is held to this count in an IFC2X3 file and skips the attribute checks
	// made against the library's IFC4 class. Adding a name therefore also gives up those finer
	// checks for it.
	static const std::map<std::string, size_t> counts = {
		{ "IFCWALL", 8 }, { "IFCWALLSTANDARDCASE", 8 }, { "IFCCOLUMN", 8 }, { "IFCBEAM", 8 }, { "IFCMEMBER", 8 }, { "IFCPLATE", 8 },
		{ "IFCCURTAINWALL", 8 }, { "IFCOPENINGELEMENT", 8 }, { "IFCWINDOW", 10 }, { "IFCDOOR", 10 }, { "IFCSPACE", 11 },
		{ "IFCFLOWSEGMENT", 8 }, { "IFCFLOWFITTING", 8 }, { "IFCFLOWTERMINAL", 8 }, { "IFCDISTRIBUTIONFLOWELEMENT", 8 }, { "IFCDISTRIBUTIONPORT", 8 },
		{ "IFCFLOWCONTROLLER", 8 }, { "IFCENERGYCONVERSIONDEVICE", 8 }, { "IFCBUILDINGELEMENTPROXY", 9 },
		{ "IFCMATERIAL", 1 }, { "IFCMATERIALLAYER", 3 }, { "IFCMATERIALLAYERSET", 2 }, { "IFCMATERIALLAYERSETUSAGE", 4 },
		{ "IFCCLASSIFICATION", 4 }, { "IFCCLASSIFICATIONREFERENCE", 4 }, { "IFCQUANTITYLENGTH", 4 }, { "IFCQUANTITYAREA", 4 },
		{ "IFCQUANTITYVOLUME", 4 }, { "IFCPROPERTYBOUNDEDVALUE", 5 }, { "IFCPROPERTYTABLEVALUE", 7 }, { "IFCCALENDARDATE", 3 },
	};
	return counts;
}

const std::set<std::string>& Ifc4Only ()
{
	// Serves two checks: the name of a line's entity, and the type written in front of a value, as
	// in IFCDATE('...').
	static const std::set<std::string> names = {
		"IFCPOLYGONALFACESET", "IFCTRIANGULATEDFACESET", "IFCCARTESIANPOINTLIST3D", "IFCINDEXEDPOLYGONALFACE", "IFCINDEXEDPOLYGONALFACEWITHVOIDS",
		"IFCMATERIALCONSTITUENTSET", "IFCMATERIALCONSTITUENT", "IFCLAMP", "IFCDUCTSEGMENT", "IFCPIPESEGMENT", "IFCCABLECARRIERSEGMENT",
		"IFCDUCTFITTING", "IFCPIPEFITTING", "IFCCABLECARRIERFITTING", "IFCAIRTERMINAL", "IFCSANITARYTERMINAL", "IFCFURNITURE",
		"IFCELECTRICDISTRIBUTIONBOARD", "IFCELECTRICAPPLIANCE", "IFCUNITARYEQUIPMENT", "IFCVALVE", "IFCDUCTSILENCER", "IFCSHADINGDEVICE",
		"IFCGEOGRAPHICELEMENT", "IFCDISTRIBUTIONSYSTEM", "IFCNONNEGATIVELENGTHMEASURE", "IFCDATE", "IFCDATETIME", "IFCPOSITIVEINTEGER",
	};
	return names;
}

// Entities only IFC2X3 has, which the library (of IFC4) cannot build.
bool Ifc2x3Only (const std::string& name)
{
	// A name added here also needs its count in Ifc2x3AttributeCounts, because the exemption is
	// asked for in that branch alone, and main counts such lines by the same name.
	return name == "IFCCALENDARDATE";
}

// Holds the file's own text against what the library made of it: the library drops silently
// what it cannot take (a line with the wrong number of attributes, a reference to nothing or to
// an entity of the wrong type), so every argument that the file gives must have arrived.
void CheckAgainstTheLibrary (const std::string& data, const std::map<int, shared_ptr<BuildingEntity>>& entities, bool ifc2x3)
{
	// Works in two passes. The first collects the ids, since a STEP line may refer to an entity
	// defined further down; the second can then tell a forward reference from one that leads
	// nowhere.
	std::istringstream lines (data);
	std::string line;
	std::set<int> ids;
	std::vector<StepLine> read;
	while (std::getline (lines, line)) {
		// Header and section lines do not start with # and are no entities.
		if (line.empty () || line[0] != '#')
			continue;
		StepLine step;
		if (!SplitLine (line, step)) {
			problems.push_back ("a line that does not parse: " + line);
			continue;
		}
		if (!ids.insert (step.id).second)
			problems.push_back ("#" + std::to_string (step.id) + " is defined twice");
		read.push_back (std::move (step));
	}
	for (const StepLine& step : read) {
		const std::string where = "#" + std::to_string (step.id) + " " + step.name;
		// Counts against the ids in the text, not against the library's map, so an entity that the
		// library failed to build is reported once for itself and not again by each line that uses
		// it.
		for (int reference : step.references)
			if (ids.count (reference) == 0)
				problems.push_back (where + " refers to #" + std::to_string (reference) + ", which the file lacks");
		if (ifc2x3 && Ifc4Only ().count (step.name) > 0)
			problems.push_back (where + ": IFC2X3 has no such entity");
		// What IFC4 changed is checked by its count of attributes alone.
		const auto changed = ifc2x3 ? Ifc2x3AttributeCounts ().find (step.name) : Ifc2x3AttributeCounts ().end ();
		// For an IFC4 file the iterator is the end one from the start, so this branch is left to
		// IFC2X3.
		if (changed != Ifc2x3AttributeCounts ().end ()) {
			if (step.arguments.size () != changed->second)
				problems.push_back (where + " has " + std::to_string (step.arguments.size ()) + " attributes, IFC2X3 gives it " + std::to_string (changed->second));
			// The calendar date is excused because the library has no class for it; for the others
			// a missing entity means that the line was dropped.
			if (!Ifc2x3Only (step.name) && entities.count (step.id) == 0)
				problems.push_back (where + ": the library knows no such entity");
			continue;
		}
		// IFC2X3's property values may name types IFC4 has too; the rest is the same.
		for (const std::string& argument : step.arguments)
			for (const std::string& type : Ifc4Only ())
				if (ifc2x3 && argument.compare (0, type.size () + 1, type + "(") == 0)
					problems.push_back (where + ": IFC2X3 has no value type " + type);
		const auto found = entities.find (step.id);
		if (found == entities.end () || found->second == nullptr) {
			problems.push_back (where + ": the library knows no such entity");
			continue;
		}
		// The library names its classes in mixed case, as IfcWall, and the file in capitals, as
		// IFCWALL.
		std::string upper = found->second->className ();
		for (char& c : upper)
			c = static_cast<char> (std::toupper (static_cast<unsigned char> (c)));
		if (upper != step.name)
			problems.push_back (where + " was read as " + found->second->className ());
		// With a differing count the arguments and attributes no longer pair up by position, so
		// the comparison below would report nonsense.
		if (step.arguments.size () != found->second->getNumAttributes ()) {
			problems.push_back (where + " has " + std::to_string (step.arguments.size ()) + " attributes, IFC4 gives it " + std::to_string (found->second->getNumAttributes ()));
			continue;
		}
		std::vector<std::pair<std::string, shared_ptr<BuildingObject>>> attributes;
		found->second->getAttributes (attributes);
		// Both lists are in the schema's order, so argument i belongs to attribute i.
		for (size_t i = 0; i < attributes.size () && i < step.arguments.size (); ++i) {
			const std::string& argument = step.arguments[i];
			// In STEP $ is a value left unset and * one derived in a subtype; neither has anything
			// that should have arrived.
			if (argument == "$" || argument == "*")
				continue;
			const shared_ptr<BuildingObject>& value = attributes[i].second;
			// The file gave a value and the library holds none, which is the trace left by a
			// reference to the wrong kind of entity.
			if (value == nullptr) {
				problems.push_back (where + ": " + attributes[i].first + " = " + argument + " does not fit the attribute's type");
				continue;
			}
			// A list can lose single items and still be there. If the file lists four references
			// and one does not fit, the library keeps three, and the count shows it.
			if (const auto list = dynamic_pointer_cast<AttributeObjectVector> (value); list != nullptr && list->m_vec.size () != ListSize (argument))
				problems.push_back (where + ": " + attributes[i].first + " = " + argument + " kept " + std::to_string (list->m_vec.size ()) + " items");
		}
	}
}

template <class T>
std::string Text (const shared_ptr<T>& value)
{
	// A missing attribute and an empty one both give an empty text, so the tests cannot tell them
	// apart in the output.
	return value != nullptr ? Utf8 (value->m_value) : std::string ();
}

// A property's value as JSON: numbers, booleans and texts as such (a logical unknown is null),
// with the IFC type it was written as; other kinds of property give their kind alone.
nlohmann::json ValueOf (const shared_ptr<IfcValue>& value)
{
	// A property may be written without a value; it still appears, with null for both type and
	// value.
	if (value == nullptr)
		return { { "type", nullptr }, { "value", nullptr } };
	nlohmann::json json = { { "type", value->className () } };
	// Lengths, areas, volumes and plain reals all become JSON numbers, which is why the type
	// stands beside the value. What matches none of these casts, such as a label, goes out as the
	// library's text for it.
	if (const auto v = dynamic_pointer_cast<IfcLengthMeasure> (value))
		json["value"] = v->m_value;
	else if (const auto v = dynamic_pointer_cast<IfcAreaMeasure> (value))
		json["value"] = v->m_value;
	else if (const auto v = dynamic_pointer_cast<IfcVolumeMeasure> (value))
		json["value"] = v->m_value;
	else if (const auto v = dynamic_pointer_cast<IfcReal> (value))
		json["value"] = v->m_value;
	else if (const auto v = dynamic_pointer_cast<IfcInteger> (value))
		json["value"] = v->m_value;
	else if (const auto v = dynamic_pointer_cast<IfcBoolean> (value))
		json["value"] = v->m_value;
	else if (const auto v = dynamic_pointer_cast<IfcLogical> (value))
		json["value"] = v->m_value == LOGICAL_UNKNOWN ? nlohmann::json () : nlohmann::json (v->m_value == LOGICAL_TRUE);
	else
		json["value"] = Utf8 (value->toString ());
	return json;
}

// {"name", "entity", "values": {name: value}} of a property set or an element quantity.
nlohmann::json DefinitionOf (const shared_ptr<BuildingEntity>& definition)
{
	// Starts as an object so that a set without properties gives {} and not null. The values are
	// keyed by name: of two properties with the same name in one set, the later one remains.
	nlohmann::json values = nlohmann::json::object ();
	nlohmann::json json = { { "entity", definition != nullptr ? definition->className () : "" } };
	if (const auto set = dynamic_pointer_cast<IfcPropertySet> (definition)) {
		json["name"] = Text (set->m_Name);
		for (const auto& property : set->m_HasProperties) {
			if (property == nullptr)
				continue;
			const auto single = dynamic_pointer_cast<IfcPropertySingleValue> (property);
			// A property of another kind carries its class name under "kind" where a single value
			// has "type" and "value".
			nlohmann::json value = single != nullptr ? ValueOf (single->m_NominalValue) : nlohmann::json { { "kind", property->className () } };
			// An enumerated property keeps its "kind" and gets the list of its chosen values as
			// well, each with its own type.
			if (const auto enumerated = dynamic_pointer_cast<IfcPropertyEnumeratedValue> (property)) {
				value["values"] = nlohmann::json::array ();
				for (const auto& option : enumerated->m_EnumerationValues)
					value["values"].push_back (ValueOf (option));
			}
			values[Text (property->m_Name)] = value;
		}
	} else if (const auto quantities = dynamic_pointer_cast<IfcElementQuantity> (definition)) {
		json["name"] = Text (quantities->m_Name);
		for (const auto& quantity : quantities->m_Quantities) {
			// A quantity counts as a length, area or volume only when its value is there. One
			// without it falls through to the last branch and shows its type with no "value", so
			// that a missing number is not mistaken for 0.
			if (const auto q = dynamic_pointer_cast<IfcQuantityLength> (quantity); q != nullptr && q->m_LengthValue != nullptr)
				values[Text (q->m_Name)] = { { "type", "IfcQuantityLength" }, { "value", q->m_LengthValue->m_value } };
			else if (const auto q = dynamic_pointer_cast<IfcQuantityArea> (quantity); q != nullptr && q->m_AreaValue != nullptr)
				values[Text (q->m_Name)] = { { "type", "IfcQuantityArea" }, { "value", q->m_AreaValue->m_value } };
			else if (const auto q = dynamic_pointer_cast<IfcQuantityVolume> (quantity); q != nullptr && q->m_VolumeValue != nullptr)
				values[Text (q->m_Name)] = { { "type", "IfcQuantityVolume" }, { "value", q->m_VolumeValue->m_value } };
			else if (quantity != nullptr)
				values[Text (quantity->m_Name)] = { { "type", quantity->className () } };
		}
	}
	json["values"] = std::move (values);
	return json;
}

// {"entity", "name"} of a material, with the layers of a layer set or the materials of a set of
// constituents.
nlohmann::json MaterialOf (const shared_ptr<BuildingEntity>& definition)
{
	// A null definition or a kind not handled below still gives its "entity", empty for null, so
	// the association stays visible in the output.
	nlohmann::json json = { { "entity", definition != nullptr ? definition->className () : "" } };
	if (const auto usage = dynamic_pointer_cast<IfcMaterialLayerSetUsage> (definition)) {
		// The usage only adds offset and sense to a layer set, so the set itself is described by a
		// second call and nested under "layerSet".
		json["layerSet"] = MaterialOf (usage->m_ForLayerSet);
		// A missing offset reads as 0 and a missing sense as POSITIVE.
		json["offset"] = usage->m_OffsetFromReferenceLine != nullptr ? usage->m_OffsetFromReferenceLine->m_value : 0.0;
		json["sense"] = usage->m_DirectionSense != nullptr && usage->m_DirectionSense->m_enum == IfcDirectionSenseEnum::ENUM_NEGATIVE ? "NEGATIVE" : "POSITIVE";
	} else if (const auto list = dynamic_pointer_cast<IfcMaterialList> (definition)) {
		json["materials"] = nlohmann::json::array ();
		for (const auto& material : list->m_Materials)
			if (material != nullptr)
				json["materials"].push_back (Text (material->m_Name));
	} else if (const auto material = dynamic_pointer_cast<IfcMaterial> (definition)) {
		json["name"] = Text (material->m_Name);
	} else if (const auto set = dynamic_pointer_cast<IfcMaterialLayerSet> (definition)) {
		json["name"] = Text (set->m_LayerSetName);
		json["layers"] = nlohmann::json::array ();
		// A layer without a material keeps its place with an empty name, so the thicknesses still
		// add up to the whole set. Constituents without a material are left out instead, as they
		// would have nothing to show.
		for (const auto& layer : set->m_MaterialLayers)
			if (layer != nullptr)
				json["layers"].push_back ({ { "material", layer->m_Material != nullptr ? Text (layer->m_Material->m_Name) : "" },
											{ "thickness", layer->m_LayerThickness != nullptr ? layer->m_LayerThickness->m_value : 0.0 } });
	} else if (const auto set = dynamic_pointer_cast<IfcMaterialConstituentSet> (definition)) {
		json["materials"] = nlohmann::json::array ();
		for (const auto& constituent : set->m_MaterialConstituents)
			if (constituent != nullptr && constituent->m_Material != nullptr)
				json["materials"].push_back (Text (constituent->m_Material->m_Name));
	}
	return json;
}

// The product's "Body" as the converter meshes it: closed when every mesh is, and the volume.
struct Meshed {
	// Starts closed and is turned to open by the first mesh that is not; a body without meshes
	// must therefore be judged by the count too.
	bool   closed = true;
	double volume = 0.0;
	size_t meshes = 0;
};

// The result is keyed by the number that main looks up for each entity of the model, which is how
// a body finds its product.
std::map<int, Meshed> MeshProducts (shared_ptr<BuildingModel>& model, std::vector<std::string>& notes)
{
	shared_ptr<GeometryConverter> converter (new GeometryConverter (model));
	// What the converter reports goes to the notes, which are printed with the JSON, and not to
	// the problems: a remark on the geometry does not fail the file by itself. The target pointer
	// carries the list because the lambda captures nothing.
	converter->setMessageCallBack (&notes, [] (void* target, shared_ptr<StatusCallback::Message> message) {
		if (message != nullptr && message->m_message_type != StatusCallback::MESSAGE_TYPE_PROGRESS_VALUE &&
			message->m_message_type != StatusCallback::MESSAGE_TYPE_PROGRESS_TEXT && message->m_message_type != StatusCallback::MESSAGE_TYPE_GENERAL_MESSAGE)
			static_cast<std::vector<std::string>*> (target)->push_back (Utf8 (message->m_message_text));
	});
	// Has to run before the shapes are asked for, as it is the step that fills them.
	converter->convertGeometry ();
	std::map<int, Meshed> meshed;
	for (const auto& [id, product] : converter->getShapeInputData ()) {
		if (product == nullptr)
			continue;
		Meshed body;
		for (const shared_ptr<RepresentationData>& representation : product->m_vec_representations) {
			const shared_ptr<IfcRepresentation> ifc (representation->m_ifc_representation);
			// A product may have further representations beside its body, such as an axis line;
			// counting them would make a sound solid look open or add to its volume.
			if (ifc == nullptr || ifc->m_RepresentationIdentifier == nullptr || ifc->m_RepresentationIdentifier->m_value != L"Body")
				continue;
			for (const shared_ptr<ItemShapeData>& item : representation->m_vec_item_data) {
				// Open mesh sets mark the body as open but add neither to its volume nor to its
				// count of meshes.
				if (!item->m_meshsets_open.empty ())
					body.closed = false;
				for (const auto& meshset : item->m_meshsets)
					for (const carve::mesh::Mesh<3>* mesh : meshset->meshes) {
						++body.meshes;
						if (!mesh->isClosed ())
							body.closed = false;
						body.volume += mesh->isNegative () ? -mesh->volume () : mesh->volume ();
					}
			}
		}
		// A body made of open sets alone is kept with 0 meshes and closed false. A product with no
		// body is left out, so it gets no "body" in the output.
		if (body.meshes > 0 || !body.closed)
			meshed[id] = body;
	}
	return meshed;
}

}

// Exits with 2 when called wrongly or the file cannot be read, with 1 when there are problems, and
// with 0 after printing the JSON. The order matters: load, compare with the text, mesh, then walk
// the entities, which can still find problems.
int main (int argc, char** argv)
{
	if (argc != 2) {
		std::fprintf (stderr, "usage: ifc_check FILE.ifc\n");
		return 2;
	}
	// Binary mode hands over the bytes as they stand, without any translation of line ends.
	std::ifstream file (argv[1], std::ios::binary);
	if (!file) {
		std::fprintf (stderr, "ifc_check: cannot read %s\n", argv[1]);
		return 2;
	}
	std::stringstream buffer;
	buffer << file.rdbuf ();
	std::string content = buffer.str ();
	// The checks of the schema, the entity count and the lines all read this copy, since content
	// cannot be relied on after the load.
	const std::string original = content;
	// The library's reader works on the text in place, so the file's entities are counted first.
	size_t entityLines = 0;
	// Finds a # at the start of a line. The first line of the file has no line break before it and
	// is not counted, but a STEP file opens with its ISO-10303-21 line there.
	for (size_t at = content.find ("\n#"); at != std::string::npos; at = content.find ("\n#", at + 1))
		++entityLines;

	shared_ptr<BuildingModel> model (new BuildingModel ());
	shared_ptr<ReaderSTEP> reader (new ReaderSTEP ());
	// Set before the load, so that no message from it is missed.
	reader->setMessageCallBack (nullptr, OnMessage);
	model->setMessageCallBack (nullptr, OnMessage);
	try {
		// An exception ends the load but not the run: the checks below still report on what the
		// library had read by then.
		reader->loadModelFromString (content, model);
	} catch (const std::exception& e) {
		problems.push_back (std::string ("the reader threw: ") + e.what ());
	}
	// The library reads IFC2X3 files into IFC4's entities without telling the schema apart, so the
	// header names it.
	const size_t named = original.find ("FILE_SCHEMA(('");
	// The marker is 14 characters long, so the name starts 14 after it and runs to the next
	// apostrophe: FILE_SCHEMA(('IFC4')) gives IFC4. Without the marker the name is empty and is
	// reported as neither schema.
	const std::string schema = named == std::string::npos ? std::string () : original.substr (named + 14, original.find ('\'', named + 14) - named - 14);
	const bool ifc2x3 = schema == "IFC2X3";
	if (schema != "IFC4" && !ifc2x3)
		problems.push_back ("the schema is neither IFC4 nor IFC2X3: " + schema);

	// The library reads every entity of the file; one it does not know or cannot build is missing.
	size_t onlyIfc2x3 = 0;
	// Counted in an IFC2X3 file only; in an IFC4 file the calendar date gets no allowance and
	// shows up as a missing entity.
	for (size_t at = original.find ("=IFCCALENDARDATE("); ifc2x3 && at != std::string::npos; at = original.find ("=IFCCALENDARDATE(", at + 1))
		++onlyIfc2x3;
	// The two sides must agree exactly. An IFC2X3 file with 120 entity lines, 2 of them calendar
	// dates, needs 118 entities in the model.
	if (model->getMapIfcEntities ().size () + onlyIfc2x3 != entityLines)
		problems.push_back ("the library built " + std::to_string (model->getMapIfcEntities ().size ()) + " of the file's " + std::to_string (entityLines) + " entities");

	CheckAgainstTheLibrary (original, model->getMapIfcEntities (), ifc2x3);
	std::vector<std::string> geometryNotes;
	std::map<int, Meshed> meshed;
	// Meshing a model already known to be incomplete would gain nothing, since the JSON is not
	// printed then.
	if (problems.empty ())
		meshed = MeshProducts (model, geometryNotes);

	// Placements and property values stay in the file's units; the meshes are in metres.
	// (A file without a length unit is in metres; the converter would warn through no callback.)
	const double metresPerUnit = model->getUnitConverter () != nullptr && original.find (".LENGTHUNIT.") != std::string::npos
									 ? model->getUnitConverter ()->getLengthInMeterFactor () : 1.0;
	// The lists are created empty here, so that a test finds each key even when the file has no
	// such relation.
	nlohmann::json out = { { "fileName", Utf8 (model->getFileName ()) }, { "schema", ifc2x3 ? "IFC2X3" : "IFC4" }, { "metresPerUnit", metresPerUnit },
						   { "products", nlohmann::json::array () }, { "aggregates", nlohmann::json::array () },
						   { "contained", nlohmann::json::array () }, { "voids", nlohmann::json::array () }, { "fills", nlohmann::json::array () },
						   { "definitions", nlohmann::json::array () }, { "materials", nlohmann::json::array () },
						   { "classifications", nlohmann::json::array () }, { "ports", nlohmann::json::array () },
						   { "connections", nlohmann::json::array () },
						   { "geometryNotes", geometryNotes } };
	std::set<std::string> globalIds;
	for (const auto& [id, entity] : model->getMapIfcEntities ()) {
		// The insert fails when the id is there already. A missing GlobalId reads as an empty
		// text, so a second entity without one is reported as well.
		if (const auto root = dynamic_pointer_cast<IfcRoot> (entity); root != nullptr && !globalIds.insert (IdOf (root)).second)
			problems.push_back ("#" + std::to_string (id) + " " + root->className () + " has the GlobalId of another entity: " + IdOf (root));
		if (const auto product = dynamic_pointer_cast<IfcProduct> (entity)) {
			nlohmann::json item = { { "entity", product->className () }, { "id", IdOf (product) }, { "name", Text (product->m_Name) },
									{ "objectType", Text (product->m_ObjectType) } };
			if (const auto element = dynamic_pointer_cast<IfcElement> (product))
				item["tag"] = Text (element->m_Tag);
			const auto port = dynamic_pointer_cast<IfcDistributionPort> (product);
			if (port != nullptr) {
				// Indexed by the library's enum value, so the order of the names must follow that
				// enum's order.
				static const char* const flows[] = { "SOURCE", "SINK", "SOURCEANDSINK", "NOTDEFINED" };
				item["flowDirection"] = port->m_FlowDirection != nullptr ? flows[port->m_FlowDirection->m_enum] : "";
				if (port->m_ObjectPlacement != nullptr)
					item["port"] = PortPlacementOf (port->m_ObjectPlacement);
			} else if (product->m_ObjectPlacement != nullptr) {
				// Unlike a port, any other product must stand upright, and its placement is given
				// as x, y, z and the plan angle in radians.
				const Frame frame = FrameOf (product->m_ObjectPlacement);
				item["placement"] = { frame.x, frame.y, frame.z, frame.angle };
			}
			if (const auto body = meshed.find (id); body != meshed.end ())
				item["body"] = { { "closed", body->second.closed }, { "volume", body->second.volume }, { "meshes", body->second.meshes } };
			out["products"].push_back (item);
		} else if (const auto rel = dynamic_pointer_cast<IfcRelAggregates> (entity)) {
			nlohmann::json children = nlohmann::json::array ();
			for (const auto& child : rel->m_RelatedObjects)
				children.push_back (IdOf (child));
			out["aggregates"].push_back ({ IdOf (rel->m_RelatingObject), children });
		} else if (const auto rel = dynamic_pointer_cast<IfcRelNests> (entity)) {
			// Nesting can also join objects that are not ports; those are left out, and a relation
			// without a port adds no entry.
			nlohmann::json ports = nlohmann::json::array ();
			for (const auto& child : rel->m_RelatedObjects)
				if (const auto port = dynamic_pointer_cast<IfcPort> (child))
					ports.push_back (IdOf (port));
			if (!ports.empty ())
				out["ports"].push_back ({ IdOf (rel->m_RelatingObject), ports });
		} else if (const auto rel = dynamic_pointer_cast<IfcRelConnectsPortToElement> (entity)) {
			// Written in the same form as the nested ports, an element with a list, so a test can
			// read both kinds alike. Here each relation holds a single port, and an element with
			// several appears several times.
			out["ports"].push_back ({ IdOf (rel->m_RelatedElement), nlohmann::json::array ({ IdOf (rel->m_RelatingPort) }) });
		} else if (const auto rel = dynamic_pointer_cast<IfcRelConnectsPorts> (entity)) {
			out["connections"].push_back ({ IdOf (rel->m_RelatingPort), IdOf (rel->m_RelatedPort) });
		} else if (const auto rel = dynamic_pointer_cast<IfcRelContainedInSpatialStructure> (entity)) {
			nlohmann::json children = nlohmann::json::array ();
			for (const auto& child : rel->m_RelatedElements)
				children.push_back (IdOf (child));
			out["contained"].push_back ({ IdOf (rel->m_RelatingStructure), children });
		} else if (const auto rel = dynamic_pointer_cast<IfcRelVoidsElement> (entity)) {
			out["voids"].push_back ({ IdOf (rel->m_RelatingBuildingElement), IdOf (rel->m_RelatedOpeningElement) });
		} else if (const auto rel = dynamic_pointer_cast<IfcRelFillsElement> (entity)) {
			out["fills"].push_back ({ IdOf (rel->m_RelatingOpeningElement), IdOf (rel->m_RelatedBuildingElement) });
		} else if (const auto rel = dynamic_pointer_cast<IfcRelAssociatesClassification> (entity)) {
			nlohmann::json objects = nlohmann::json::array ();
			// The related objects are not typed as root entities here, hence the cast; one that is
			// no root entity gives an empty id and still takes its place in the list.
			for (const auto& object : rel->m_RelatedObjects)
				objects.push_back (IdOf (dynamic_pointer_cast<IfcRoot> (object)));
			nlohmann::json reference = { { "objects", objects } };
			// If the relation does not point to a classification reference, the entry lists the
			// objects alone. The system is added when the reference's source is a classification
			// itself.
			if (const auto ref = dynamic_pointer_cast<IfcClassificationReference> (rel->m_RelatingClassification)) {
				reference["identification"] = Text (ref->m_Identification);
				reference["name"] = Text (ref->m_Name);
				if (const auto system = dynamic_pointer_cast<IfcClassification> (ref->m_ReferencedSource))
					reference["system"] = { { "name", Text (system->m_Name) }, { "source", Text (system->m_Source) }, { "edition", Text (system->m_Edition) } };
			}
			out["classifications"].push_back (reference);
		} else if (const auto rel = dynamic_pointer_cast<IfcRelAssociatesMaterial> (entity)) {
			nlohmann::json objects = nlohmann::json::array ();
			for (const auto& object : rel->m_RelatedObjects)
				objects.push_back (IdOf (dynamic_pointer_cast<IfcRoot> (object)));
			out["materials"].push_back ({ { "objects", objects }, { "material", MaterialOf (dynamic_pointer_cast<BuildingEntity> (rel->m_RelatingMaterial)) } });
		} else if (const auto rel = dynamic_pointer_cast<IfcRelDefinesByProperties> (entity)) {
			// Per related object: the set's name and what it holds.
			const auto definition = dynamic_pointer_cast<BuildingEntity> (rel->m_RelatingPropertyDefinition);
			nlohmann::json defined = DefinitionOf (definition);
			// One definition is reused with a new "object" for each round, and push_back stores a
			// copy. A property set shared by three walls therefore gives three entries that differ
			// in that key.
			for (const auto& object : rel->m_RelatedObjects) {
				defined["object"] = IdOf (dynamic_pointer_cast<IfcRoot> (object));
				out["definitions"].push_back (defined);
			}
		}
	}
	// Asked after the walk, because the placements and GlobalIds read there can add problems.
	// Nothing has gone to standard output yet, so a failing file leaves it empty.
	if (!problems.empty ()) {
		for (const std::string& problem : problems)
			std::fprintf (stderr, "ifc_check: %s\n", problem.c_str ());
		return 1;
	}
	// Prints one line. The replace handler puts the Unicode replacement character where a text is
	// not valid UTF-8; the default handler would throw instead.
	std::cout << out.dump (-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
	return 0;
}
