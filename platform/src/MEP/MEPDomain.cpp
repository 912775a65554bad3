// The MEP store: its changes, its place in the project file ("mep": objects in creation order,
// ports, preference tables) and its invariants. Uses Core and Elements (the external elements of
// the Hierarchy domain, which carry the MEP elements' headers).
#include "MEP/MEPRouteGeometry.hpp"
#include "MEP/MEPExchange.hpp"
#include "MEP/MEPStore.hpp"
#include "MEP/MEPPreferenceStore.hpp"

#include "Core/DomainHooks.hpp"
#include "Core/FileValues.hpp"
#include "Elements/Hierarchy.hpp"

#include "ACAPI/APIErrors.hpp"
#include "StandIn/Teamwork.hpp"

#include <atomic>
#include <algorithm>
#include <stdexcept>
#include <unordered_set>

namespace ACAPI::MEP {

// Class ids join an MEP object to the external element that carries its header: MEPKinds pairs
// each with a kind, AddMEPObject writes it into header.type.classID, and CheckMEP reports an
// object whose external element holds a different one. No two kinds may share an id, since
// FindMEPKindByClass returns the first match.
const API_Guid RoutingElementID = APIGuidFromString ("5D1C7E30-3A41-4C2B-9E01-6D2F0A1B0001");
const API_Guid RoutingSegmentID = APIGuidFromString ("5D1C7E30-3A41-4C2B-9E01-6D2F0A1B0002");
const API_Guid RoutingNodeID = APIGuidFromString ("5D1C7E30-3A41-4C2B-9E01-6D2F0A1B0003");
const API_Guid RigidSegmentID = APIGuidFromString ("5D1C7E30-3A41-4C2B-9E01-6D2F0A1B0004");
const API_Guid ElbowID = APIGuidFromString ("5D1C7E30-3A41-4C2B-9E01-6D2F0A1B0005");
const API_Guid TransitionID = APIGuidFromString ("5D1C7E30-3A41-4C2B-9E01-6D2F0A1B0006");
const API_Guid BranchID = APIGuidFromString ("5D1C7E30-3A41-4C2B-9E01-6D2F0A1B0007");
const API_Guid TerminalID = APIGuidFromString ("5D1C7E30-3A41-4C2B-9E01-6D2F0A1B0008");
const API_Guid AccessoryID = APIGuidFromString ("5D1C7E30-3A41-4C2B-9E01-6D2F0A1B0009");
const API_Guid EquipmentID = APIGuidFromString ("5D1C7E30-3A41-4C2B-9E01-6D2F0A1B000A");
const API_Guid FittingID = APIGuidFromString ("5D1C7E30-3A41-4C2B-9E01-6D2F0A1B000B");
const API_Guid FlexibleSegmentID = APIGuidFromString ("5D1C7E30-3A41-4C2B-9E01-6D2F0A1B000C");
const API_Guid TakeOffID = APIGuidFromString ("5D1C7E30-3A41-4C2B-9E01-6D2F0A1B000D");
const API_Guid ElectricalPanelID = APIGuidFromString ("5D1C7E30-3A41-4C2B-9E01-6D2F0A1B000E");
const API_Guid ElectricalDeviceID = APIGuidFromString ("5D1C7E30-3A41-4C2B-9E01-6D2F0A1B000F");

}

namespace acstub::model {

namespace {

// Lets MEPOf return a reference for a project without a store, so readers need no null check. The
// one instance serves all such projects and must stay empty; EditMEP copies it before anything is
// written.
const MEPData& EmptyMEP ()
{
	static const MEPData empty;
	return empty;
}

// ---- the project file --------------------------------------------------------------------------

Json CoordJson (const API_Coord3D& c)
{
	return Json::array ({ c.x, c.y, c.z });
}

// Takes exactly three numbers. The path in where is extended per component, so a bad y in
// "x.position" is read under "x.position[1]".
API_Coord3D ReadCoord (const Json& json, const std::string& where)
{
	if (!json.is_array () || json.size () != 3)
		throw std::runtime_error (where + ": expected [x, y, z]");
	return { ReadNumber (json[0], where + "[0]"), ReadNumber (json[1], where + "[1]"), ReadNumber (json[2], where + "[2]") };
}

Json GuidsJson (const std::vector<API_Guid>& guids)
{
	Json list = Json::array ();
	for (const API_Guid& guid : guids)
		list.push_back (GuidText (guid));
	return list;
}

// A missing list reads as an empty one, which matches ObjectJson leaving empty lists out. Anything
// present that is not a list, null included, throws.
std::vector<API_Guid> ReadGuids (const Json& object, const char* name, const std::string& where)
{
	std::vector<API_Guid> guids;
	auto found = object.find (name);
	if (found == object.end ())
		return guids;
	if (!found->is_array ())
		throw std::runtime_error (where + "." + name + ": expected a list");
	for (size_t i = 0; i < found->size (); ++i)
		guids.push_back (ReadGuid ((*found)[i], where + "." + name + "[" + std::to_string (i) + "]"));
	return guids;
}

Json TextJson (const GS::UniString& text)
{
	return text.ToUTF8 ();
}

// A missing text gives an empty string, so an absent field and an empty one cannot be told apart
// after loading.
GS::UniString ReadUniText (const Json& object, const char* name, const std::string& where)
{
	if (!object.contains (name))
		return {};
	return GS::UniString (ReadText (object[name], where + "." + name).c_str (), CC_UTF8);
}

// Reads a field when the file holds it; the default of the record stays otherwise.
template <typename T>
void ReadIf (const Json& object, const char* name, const std::string& where, T& target)
{
	auto found = object.find (name);
	if (found == object.end ())
		return;
	// The reader is chosen at compile time from the field's type. Bool has its own branch because
	// it would otherwise fall through to the integer reader; a field of any further type must be
	// one that ReadIntegerValue accepts.
	if constexpr (std::is_same_v<T, double>)
		target = ReadNumber (*found, where + "." + name);
	else if constexpr (std::is_same_v<T, bool>) {
		if (!found->is_boolean ())
			throw std::runtime_error (where + "." + name + ": expected true or false");
		target = found->get<bool> ();
	} else
		target = ReadIntegerValue<T> (*found, where + "." + name);
}

// Missing and null both leave the target as it was, which is empty in a fresh record. A 0 in the
// file gives an optional that holds 0, and that is not the same as no value. The value passes
// through a plain T because ReadIf picks its reader by the type of its target.
template <typename T>
void ReadOptional (const Json& object, const char* name, const std::string& where, std::optional<T>& target)
{
	if (object.contains (name) && !object[name].is_null ()) {
		T value {};
		ReadIf (object, name, where, value);
		target = value;
	}
}

Json OrientationJson (const ACAPI::MEP::Orientation& orientation)
{
	return { { "direction", CoordJson (orientation.direction) }, { "rotation", CoordJson (orientation.rotation) } };
}

// Without an "orientation" the default one is returned. Once the field is there, both vectors are
// read, and each must be a list of three numbers.
ACAPI::MEP::Orientation ReadOrientation (const Json& object, const std::string& where)
{
	ACAPI::MEP::Orientation orientation;
	if (auto found = object.find ("orientation"); found != object.end ()) {
		orientation.direction = ReadCoord (Member (*found, "direction", where + ".orientation"), where + ".orientation.direction");
		orientation.rotation = ReadCoord (Member (*found, "rotation", where + ".orientation"), where + ".orientation.rotation");
	}
	return orientation;
}

// Only what differs from a fresh record is written, so a file shows what each object holds.
Json ObjectJson (const MEPObjectData& o)
{
	// ReadObject starts from the same default record, so a field left out here comes back with the
	// value it had. Changing a default in MEPObjectData therefore changes what existing files mean
	// wherever they left that field out.
	static const MEPObjectData fresh;
	// Guid, kind and domain are written for every object. The kind goes out as its name, so files
	// do not depend on the numeric values of the enumerators.
	Json json = { { "guid", GuidText (o.guid) }, { "kind", FindMEPKind (o.kind)->name }, { "domain", o.domain } };
	const auto guid = [&] (const char* name, const API_Guid& value) {
		if (!IsNullGuid (value))
			json[name] = GuidText (value);
	};
	const auto guids = [&] (const char* name, const std::vector<API_Guid>& value) {
		if (!value.empty ())
			json[name] = GuidsJson (value);
	};
	// The comparison is exact, for doubles too: a value that differs from the default only by
	// rounding is written.
	const auto field = [&] (const char* name, const auto& value, const auto& initial) {
		if (value != initial)
			json[name] = value;
	};
	guid ("owner", o.owner);
	guids ("ports", o.ports);
	field ("mepSystem", o.mepSystem, fresh.mepSystem);
	field ("offsetFromHomeStory", o.offsetFromHomeStory, fresh.offsetFromHomeStory);
	guid ("branchPreferenceTable", o.branchPreferenceTable);
	field ("cutPlanePosition", o.cutPlanePosition, fresh.cutPlanePosition);
	field ("floorPlanDisplayOption", o.floorPlanDisplayOption, fresh.floorPlanDisplayOption);
	field ("showProjection", o.showProjection, fresh.showProjection);
	field ("onStoryVisibility", o.onStoryVisibility, fresh.onStoryVisibility);
	guids ("segments", o.segments);
	guids ("nodes", o.nodes);
	// Shape, width and height are written even when they equal the defaults. An optional is
	// written whenever it holds something, 0 included. The blocks by kind also decide what
	// survives a save: a segment field set on an object of another kind is not written, unless
	// that kind's own block names it too.
	if (o.kind == MEPKind::RoutingSegment) {
		json["shape"] = o.shape;
		json["width"] = o.width;
		json["height"] = o.height;
		if (o.referenceId.has_value ())
			json["referenceId"] = *o.referenceId;
		guid ("preferenceTable", o.preferenceTable);
		guid ("beginNode", o.beginNode);
		guid ("endNode", o.endNode);
		field ("anchor", o.anchor, fresh.anchor);
		field ("referenceLineOffsetX", o.referenceLineOffsetX, fresh.referenceLineOffsetX);
		field ("referenceLineOffsetY", o.referenceLineOffsetY, fresh.referenceLineOffsetY);
		field ("wallThickness", o.wallThickness, fresh.wallThickness);
		if (o.flangeSize.has_value ())
			json["flangeSize"] = *o.flangeSize;
		field ("connectionStyle", o.connectionStyle, fresh.connectionStyle);
		guids ("rigidSegments", o.rigidSegments);
	}
	if (o.kind == MEPKind::RoutingNode) {
		json["position"] = CoordJson (o.position);
		field ("preferredTransitionPlacement", o.preferredTransitionPlacement, fresh.preferredTransitionPlacement);
		guids ("elbows", o.elbows);
		guids ("transitions", o.transitions);
	}
	// Covers every kind but the three routing ones, so a newly added kind lands here without a
	// change. preferenceTable appears here and in the segment block, but an object passes through
	// only one of the two.
	if (o.kind != MEPKind::RoutingElement && o.kind != MEPKind::RoutingSegment && o.kind != MEPKind::RoutingNode) {
		json["anchorPoint"] = CoordJson (o.anchorPoint);
		json["orientation"] = OrientationJson (o.orientation);
		field ("baseRotation", o.baseRotation, fresh.baseRotation);
		field ("reflected", o.reflected, fresh.reflected);
		guid ("libraryPart", o.libraryPart);
		field ("xSize", o.xSize, fresh.xSize);
		field ("ySize", o.ySize, fresh.ySize);
		if (o.insulationThickness.has_value ())
			json["insulationThickness"] = *o.insulationThickness;
		field ("factorRadius", o.factorRadius, fresh.factorRadius);
		guid ("preferenceTable", o.preferenceTable);
		field ("offsetY", o.offsetY, fresh.offsetY);
		field ("offsetZ", o.offsetZ, fresh.offsetZ);
		field ("controlledByPreference", o.controlledByPreference, fresh.controlledByPreference);
		field ("branchAngle", o.branchAngle, fresh.branchAngle);
		field ("branchLength", o.branchLength, fresh.branchLength);
		if (!o.controlPoints.empty ()) {
			Json points = Json::array ();
			for (const API_Coord3D& point : o.controlPoints)
				points.push_back (CoordJson (point));
			json["controlPoints"] = std::move (points);
		}
	}
	return json;
}

// Reads each field whatever the kind is, so the blocks by kind exist only on the writing side. A
// new field has to be added to both functions under the same name. Links to owners, nodes and
// ports are taken as given here; CheckMEP judges them once the whole store stands.
MEPObjectData ReadObject (const Json& j, const std::string& where)
{
	MEPObjectData o;
	o.guid = ReadGuid (Member (j, "guid", where), where + ".guid");
	const std::string kindName = ReadText (Member (j, "kind", where), where + ".kind");
	// The name must match an entry of MEPKinds exactly, case included. Renaming an entry there
	// makes files that hold the old name fail to load.
	const auto kind = std::find_if (MEPKinds ().begin (), MEPKinds ().end (), [&] (const MEPKindInfo& info) { return kindName == info.name; });
	if (kind == MEPKinds ().end ())
		throw std::runtime_error (where + ".kind: not an MEP element kind");
	o.kind = kind->kind;
	ReadIf (j, "domain", where, o.domain);
	o.owner = ReadOptionalGuid (j, "owner", where);
	o.ports = ReadGuids (j, "ports", where);
	ReadIf (j, "mepSystem", where, o.mepSystem);
	ReadIf (j, "offsetFromHomeStory", where, o.offsetFromHomeStory);
	o.branchPreferenceTable = ReadOptionalGuid (j, "branchPreferenceTable", where);
	ReadIf (j, "cutPlanePosition", where, o.cutPlanePosition);
	ReadIf (j, "floorPlanDisplayOption", where, o.floorPlanDisplayOption);
	ReadIf (j, "showProjection", where, o.showProjection);
	ReadIf (j, "onStoryVisibility", where, o.onStoryVisibility);
	o.segments = ReadGuids (j, "segments", where);
	o.nodes = ReadGuids (j, "nodes", where);
	ReadIf (j, "shape", where, o.shape);
	ReadIf (j, "width", where, o.width);
	ReadIf (j, "height", where, o.height);
	ReadOptional (j, "referenceId", where, o.referenceId);
	o.preferenceTable = ReadOptionalGuid (j, "preferenceTable", where);
	o.beginNode = ReadOptionalGuid (j, "beginNode", where);
	o.endNode = ReadOptionalGuid (j, "endNode", where);
	ReadIf (j, "anchor", where, o.anchor);
	ReadIf (j, "referenceLineOffsetX", where, o.referenceLineOffsetX);
	ReadIf (j, "referenceLineOffsetY", where, o.referenceLineOffsetY);
	ReadIf (j, "wallThickness", where, o.wallThickness);
	ReadOptional (j, "flangeSize", where, o.flangeSize);
	ReadIf (j, "connectionStyle", where, o.connectionStyle);
	o.rigidSegments = ReadGuids (j, "rigidSegments", where);
	if (j.contains ("position"))
		o.position = ReadCoord (j["position"], where + ".position");
	ReadIf (j, "preferredTransitionPlacement", where, o.preferredTransitionPlacement);
	o.elbows = ReadGuids (j, "elbows", where);
	o.transitions = ReadGuids (j, "transitions", where);
	if (j.contains ("anchorPoint"))
		o.anchorPoint = ReadCoord (j["anchorPoint"], where + ".anchorPoint");
	o.orientation = ReadOrientation (j, where);
	ReadIf (j, "baseRotation", where, o.baseRotation);
	ReadIf (j, "reflected", where, o.reflected);
	o.libraryPart = ReadOptionalGuid (j, "libraryPart", where);
	ReadIf (j, "xSize", where, o.xSize);
	ReadIf (j, "ySize", where, o.ySize);
	ReadOptional (j, "insulationThickness", where, o.insulationThickness);
	ReadIf (j, "factorRadius", where, o.factorRadius);
	ReadIf (j, "offsetY", where, o.offsetY);
	ReadIf (j, "offsetZ", where, o.offsetZ);
	ReadIf (j, "controlledByPreference", where, o.controlledByPreference);
	ReadIf (j, "branchAngle", where, o.branchAngle);
	ReadIf (j, "branchLength", where, o.branchLength);
	ForEachListed (j, "controlPoints", [&] (const Json& point, const std::string& at) { o.controlPoints.push_back (ReadCoord (point, where + "." + at)); });
	return o;
}

// In contrast to ObjectJson, most fields are written whatever they hold. Only the flange size,
// nominal size, outer diameter and connection are left out when they are unset, empty, zero or
// null.
Json PortJson (const MEPPortData& p)
{
	Json json = { { "guid", GuidText (p.guid) }, { "element", GuidText (p.element) }, { "domain", p.domain }, { "name", TextJson (p.name) },
				  { "position", CoordJson (p.position) }, { "orientation", OrientationJson (p.orientation) }, { "shape", p.shape },
				  { "width", p.width }, { "height", p.height }, { "connectionStyle", p.connectionStyle }, { "flowDirection", p.flowDirection },
				  { "wallThickness", p.wallThickness } };
	if (p.flangeSize.has_value ())
		json["flangeSize"] = *p.flangeSize;
	if (!p.nominalSize.IsEmpty ())
		json["nominalSize"] = TextJson (p.nominalSize);
	if (p.outerDiameter != 0.0)
		json["outerDiameter"] = p.outerDiameter;
	// A connection is filed at both ends, each port naming the other. CheckMEP reports a port
	// whose partner does not name it back.
	if (!IsNullGuid (p.connectedPort))
		json["connectedPort"] = GuidText (p.connectedPort);
	return json;
}

MEPPortData ReadPort (const Json& j, const std::string& where)
{
	MEPPortData p;
	p.guid = ReadGuid (Member (j, "guid", where), where + ".guid");
	p.element = ReadGuid (Member (j, "element", where), where + ".element");
	ReadIf (j, "domain", where, p.domain);
	p.name = ReadUniText (j, "name", where);
	if (j.contains ("position"))
		p.position = ReadCoord (j["position"], where + ".position");
	p.orientation = ReadOrientation (j, where);
	ReadIf (j, "shape", where, p.shape);
	ReadIf (j, "width", where, p.width);
	ReadIf (j, "height", where, p.height);
	ReadIf (j, "connectionStyle", where, p.connectionStyle);
	ReadIf (j, "flowDirection", where, p.flowDirection);
	ReadIf (j, "wallThickness", where, p.wallThickness);
	ReadOptional (j, "flangeSize", where, p.flangeSize);
	p.nominalSize = ReadUniText (j, "nominalSize", where);
	ReadIf (j, "outerDiameter", where, p.outerDiameter);
	p.connectedPort = ReadOptionalGuid (j, "connectedPort", where);
	return p;
}

Json TableJson (const MEPPreferenceTableData& t)
{
	Json rows = Json::array ();
	for (const MEPPreferenceRowData& row : t.rows)
		rows.push_back ({ { "referenceId", row.referenceId }, { "diameter", row.diameter } });
	Json json = { { "guid", GuidText (t.guid) }, { "domain", t.domain }, { "kind", TextJson (t.kind) }, { "name", TextJson (t.name) }, { "rows", std::move (rows) } };
	// Called once the common fields are in place, so the preference part is added to the same JSON
	// object. ReadTable keeps the same order with LoadMEPPreferenceTable.
	SaveMEPPreferenceTable (t, json);
	return json;
}

MEPPreferenceTableData ReadTable (const Json& j, const std::string& where)
{
	MEPPreferenceTableData t;
	t.guid = ReadGuid (Member (j, "guid", where), where + ".guid");
	ReadIf (j, "domain", where, t.domain);
	t.kind = ReadUniText (j, "kind", where);
	t.name = ReadUniText (j, "name", where);
	// Rows are appended in file order, and a row may leave out either field, which then keeps its
	// default.
	ForEachListed (j, "rows", [&] (const Json& row, const std::string& at) {
		MEPPreferenceRowData data;
		ReadIf (row, "referenceId", where + "." + at, data.referenceId);
		ReadIf (row, "diameter", where + "." + at, data.diameter);
		t.rows.push_back (data);
	});
	// Runs last, on a table whose common fields and rows are already filled in.
	LoadMEPPreferenceTable (j, where, t);
	return t;
}

void SaveMEP (const ProjectState& project, short, Json& file)
{
	// With no objects, no tables and no existing reference or angle set, the file gets no "mep"
	// entry at all, and LoadMEP reads that back as a project without a store. Ports need no test
	// of their own, since each belongs to an object.
	if (project.mep == nullptr || (project.mep->objects.empty () && project.mep->tables.empty () && !project.mep->referenceSets[0].exists &&
								   !project.mep->referenceSets[1].exists && !project.mep->angleSets[0].exists && !project.mep->angleSets[1].exists))
		return;
	const MEPData& data = *project.mep;
	Json objects = Json::array ();
	// The order lists drive the output because the maps do not keep creation order. at() throws if
	// a list names something its map lacks, so such a store fails to save instead of losing an
	// entry silently.
	for (const API_Guid& guid : data.order)
		objects.push_back (ObjectJson (data.objects.at (guid)));
	Json ports = Json::array ();
	for (const API_Guid& guid : data.portOrder)
		ports.push_back (PortJson (data.ports.at (guid)));
	Json tables = Json::array ();
	for (const API_Guid& guid : data.tableOrder)
		tables.push_back (TableJson (*data.tables.at (guid)));
	file["mep"] = { { "preferenceTables", std::move (tables) }, { "objects", std::move (objects) }, { "ports", std::move (ports) } };
	SaveMEPPreferenceSets (data, file["mep"]);
}

void LoadMEP (const Json& file, ProjectState& project, short&)
{
	// Cleared first, so a file without an "mep" entry does not leave the project's previous store
	// in place.
	project.mep.reset ();
	auto found = file.find ("mep");
	if (found == file.end ())
		return;
	if (!found->is_object ())
		throw std::runtime_error ("mep: expected an object");
	// The store is built aside and handed to the project only after everything has been read. If a
	// reader throws halfway, the project is left without a store, not with half of one.
	auto data = std::make_shared<MEPData> ();
	// One set serves tables, objects and ports together, so a guid may occur only once across all
	// three: a port with the guid of a table is refused just like a second port with the same
	// guid.
	std::unordered_set<API_Guid> seen;
	const auto take = [&] (const API_Guid& guid, const std::string& where) {
		if (IsNullGuid (guid) || !seen.insert (guid).second)
			throw std::runtime_error (where + ".guid: null or given twice");
	};
	ForEachListed (*found, "preferenceTables", [&] (const Json& json, const std::string& at) {
		MEPPreferenceTableData table = ReadTable (json, "mep." + at);
		// The guid is checked before it enters the order list. emplace would keep the first entry
		// and ignore a duplicate, and the list would then name one guid twice.
		take (table.guid, "mep." + at);
		data->tableOrder.push_back (table.guid);
		data->tables.emplace (table.guid, std::make_shared<const MEPPreferenceTableData> (std::move (table)));
	});
	ForEachListed (*found, "objects", [&] (const Json& json, const std::string& at) {
		MEPObjectData object = ReadObject (json, "mep." + at);
		take (object.guid, "mep." + at);
		data->order.push_back (object.guid);
		data->objects.emplace (object.guid, std::move (object));
	});
	ForEachListed (*found, "ports", [&] (const Json& json, const std::string& at) {
		MEPPortData port = ReadPort (json, "mep." + at);
		take (port.guid, "mep." + at);
		data->portOrder.push_back (port.guid);
		data->ports.emplace (port.guid, std::move (port));
	});
	// Loaded after tables, objects and ports, so the preference sets are read into a store that
	// already holds them.
	LoadMEPPreferenceSets (*found, *data);
	project.mep = std::move (data);
}

// Ports and tables count as well as objects, although they have no external element of their own.
bool HoldsMEPGuid (const ProjectState& project, const API_Guid& guid)
{
	const MEPData& data = MEPOf (project);
	return data.objects.contains (guid) || data.ports.contains (guid) || data.tables.contains (guid);
}

// ---- the invariants ----------------------------------------------------------------------------

bool IsKind (const MEPData& data, const API_Guid& guid, MEPKind kind)
{
	auto found = data.objects.find (guid);
	return found != data.objects.end () && found->second.kind == kind;
}

// Ownership is recorded at both ends: the owner lists the part and the part names its owner.
// IsKind comes first in the test, so at() is reached only for a part that exists.
void CheckParts (const MEPData& data, const MEPObjectData& object, const std::vector<API_Guid>& parts, MEPKind kind, const char* what,
				 std::vector<std::string>& broken)
{
	for (const API_Guid& part : parts)
		if (!IsKind (data, part, kind) || data.objects.at (part).owner != object.guid)
			broken.push_back ("MEP " + GuidText (object.guid) + ": lists " + what + " " + GuidText (part) + " that is not its own");
}

// Collects one message per breach and carries on, so a single run shows everything that disagrees.
// The lookups are guarded accordingly, because any link may point to something that is gone. Edits
// that touch one end of a link must restore the other before this runs, or it reports them.
void CheckMEP (const ProjectState& project, std::vector<std::string>& broken)
{
	const MEPData& data = MEPOf (project);
	if (data.order.size () != data.objects.size () || data.portOrder.size () != data.ports.size () || data.tableOrder.size () != data.tables.size ())
		broken.push_back ("mep: an order list and its objects disagree");
	for (const auto& [guid, object] : data.objects) {
		const std::string name = "MEP " + GuidText (guid);
		if (guid != object.guid)
			broken.push_back (name + ": stored under another guid");
		// Each object needs an external element under the same guid, with the class of its kind.
		// The end of this function checks the opposite direction.
		const ExternalElementData* external = FindExternalElement (project, guid);
		if (external == nullptr || external->header.type.classID != FindMEPKind (object.kind)->classId)
			broken.push_back (name + ": no external element of its kind's class");
		for (const API_Guid& port : object.ports) {
			const MEPPortData* found = FindMEPPort (project, port);
			if (found == nullptr || found->element != guid)
				broken.push_back (name + ": lists port " + GuidText (port) + " that is not its own");
		}
		switch (object.kind) {
			case MEPKind::RoutingElement:
				CheckParts (data, object, object.segments, MEPKind::RoutingSegment, "segment", broken);
				CheckParts (data, object, object.nodes, MEPKind::RoutingNode, "node", broken);
				// Nodes stand at both ends and between segments: 2 segments need 3 nodes.
				if (object.nodes.size () != object.segments.size () + 1)
					broken.push_back (name + ": a route needs one node more than it has segments");
				// The count is tested again in the loop condition because nodes[i + 1] is in range
				// only when it fits. With 2 segments and 3 nodes, segment 0 must run from node 0
				// to node 1 and segment 1 from node 1 to node 2.
				for (size_t i = 0; i < object.segments.size () && object.nodes.size () == object.segments.size () + 1; ++i) {
					auto segment = data.objects.find (object.segments[i]);
					if (segment != data.objects.end () && (segment->second.beginNode != object.nodes[i] || segment->second.endNode != object.nodes[i + 1]))
						broken.push_back (name + ": segment " + std::to_string (i) + " does not run between its neighbouring nodes");
				}
				break;
			case MEPKind::RoutingSegment:
				CheckParts (data, object, object.rigidSegments, MEPKind::RigidSegment, "rigid segment", broken);
				// A segment shares the node's checks: its owner must be a route, and any elbows or
				// transitions it lists must be its own. With those lists empty, the two calls add
				// nothing.
				[[fallthrough]];
			case MEPKind::RoutingNode:
				if (!IsKind (data, object.owner, MEPKind::RoutingElement))
					broken.push_back (name + ": its route is gone");
				CheckParts (data, object, object.elbows, MEPKind::Elbow, "elbow", broken);
				CheckParts (data, object, object.transitions, MEPKind::Transition, "transition", broken);
				break;
			case MEPKind::RigidSegment:
				if (!IsKind (data, object.owner, MEPKind::RoutingSegment))
					broken.push_back (name + ": its routing segment is gone");
				break;
			case MEPKind::Elbow:
			case MEPKind::Transition:
				if (!IsKind (data, object.owner, MEPKind::RoutingNode))
					broken.push_back (name + ": its routing node is gone");
				break;
			default:
				break;
		}
		for (const API_Guid& table : MEPTablesNamedBy (object))
			if (!data.tables.contains (table))
				broken.push_back (name + ": names the preference table " + GuidText (table) + " that the project lacks");
		// Reference ids are judged only where the domain has an existing set; without one, any id
		// passes.
		if (const MEPReferenceSetData* set = FindReferenceSet (data, object.domain); set != nullptr && set->exists)
			for (UInt32 id : MEPReferenceIdsNamedBy (object))
				if (!FindSetEntry (*set, double (id)).has_value ())
					broken.push_back (name + ": names the reference id " + std::to_string (id) + " that its domain's set lacks");
	}
	for (const auto& [guid, port] : data.ports) {
		const std::string name = "MEP port " + GuidText (guid);
		auto owner = data.objects.find (port.element);
		// The count must be exactly 1, so a port listed twice is reported as well as one not
		// listed. The test for a missing owner stands before it because owner cannot be
		// dereferenced otherwise.
		if (guid != port.guid || owner == data.objects.end () ||
			std::count (owner->second.ports.begin (), owner->second.ports.end (), guid) != 1)
			broken.push_back (name + ": its element does not list it once");
		// A connection must be mutual, join two different elements, and satisfy MEPPortsMismatch.
		// That last test needs the other port, so it is made only once the link itself holds.
		if (!IsNullGuid (port.connectedPort)) {
			auto other = data.ports.find (port.connectedPort);
			if (other == data.ports.end () || other->second.connectedPort != guid || other->second.element == port.element)
				broken.push_back (name + ": its connection is not returned by a port of another element");
			else if (MEPPortsMismatch (port, other->second) != MEPPortMismatch::None)
				broken.push_back (name + ": it is connected to a port it does not meet");
		}
	}
	CheckMEPPreferences (data, broken);
	// Every external element with an MEP class is an object of the store.
	for (const ExternalElementData& external : project.externalElements)
		if (FindMEPKindByClass (external.header.type.classID) != nullptr && !data.objects.contains (external.header.guid))
			broken.push_back ("external element " + GuidText (external.header.guid) + ": of an MEP class, but no MEP object");
}

// After the external elements, which carry the MEP elements' headers.
const DomainRegistration MEPDomain ({ "mep", 890, nullptr, nullptr, SaveMEP, LoadMEP, HoldsMEPGuid, nullptr, CheckMEP, nullptr, SameMEPStore });

// A route's parts go with their route, never alone: a route without one of its segments or nodes
// would no longer run through its polyline.
GSErrCode CheckMEPDeletable (const ProjectState& project, const API_Guid& guid)
{
	// Whatever has an owner is refused. A guid the store does not know gets NoError, as there is
	// no MEP rule against deleting it. A segment is thus refused on its own, while deleting its
	// route passes and MEPDeletionWithParts brings the segment along.
	const MEPObjectData* object = FindMEPObject (project, guid);
	return object != nullptr && !IsNullGuid (object->owner) ? APIERR_REFUSEDCMD : NoError;
}

// Deleting an external element of an MEP class takes its parts and ports along; editing one moves
// them with it.
const bool MEPDeletionHooked = [] {
	// The constant exists so that this runs during static initialization; its value carries no
	// information. All four hooks are set together because a deletion needs the first three to
	// agree on what goes.
	ExternalElementHooks& hooks = TheExternalElementHooks ();
	hooks.withParts = MEPDeletionWithParts;
	hooks.checkDeletable = CheckMEPDeletable;
	hooks.erase = EraseMEPObjects;
	hooks.edit = EditMEPElement;
	return true;
}();

}

// Offers the form used in the project file to code outside this unit, so both change together.
// Default values are left out of the result, and a reader has to fill them in as
// MEPObjectFromFileValue does.
Json MEPObjectFileValue (const MEPObjectData& object)
{
	return ObjectJson (object);
}

// Throws on a malformed value, as loading a project does. Only single fields are checked:
// duplicate guids are refused by LoadMEP and broken links are reported by CheckMEP, so a caller
// adding the result to a store has to see to both.
MEPObjectData MEPObjectFromFileValue (const Json& json, const std::string& where)
{
	return ReadObject (json, where);
}

Json MEPPortFileValue (const MEPPortData& port)
{
	return PortJson (port);
}

MEPPortData MEPPortFromFileValue (const Json& json, const std::string& where)
{
	return ReadPort (json, where);
}

const std::vector<MEPKindInfo>& MEPKinds ()
{
	using namespace ACAPI::MEP;
	// The entries must stand in the order of the MEPKind enumerators, because FindMEPKind uses the
	// enumerator's value as the index. RoutingElement is entry 0 and so must have the value 0; an
	// entry inserted out of order would give other kinds the wrong name and class.
	static const std::vector<MEPKindInfo> kinds = {
		{ MEPKind::RoutingElement, "RoutingElement", RoutingElementID },
		{ MEPKind::RoutingSegment, "RoutingSegment", RoutingSegmentID },
		{ MEPKind::RoutingNode, "RoutingNode", RoutingNodeID },
		{ MEPKind::RigidSegment, "RigidSegment", RigidSegmentID },
		{ MEPKind::Elbow, "Elbow", ElbowID },
		{ MEPKind::Transition, "Transition", TransitionID },
		{ MEPKind::Branch, "Branch", BranchID },
		{ MEPKind::Terminal, "Terminal", TerminalID },
		{ MEPKind::Accessory, "Accessory", AccessoryID },
		{ MEPKind::Equipment, "Equipment", EquipmentID },
		{ MEPKind::Fitting, "Fitting", FittingID },
		{ MEPKind::FlexibleSegment, "FlexibleSegment", FlexibleSegmentID },
		{ MEPKind::TakeOff, "TakeOff", TakeOffID },
		{ MEPKind::ElectricalPanel, "ElectricalPanel", ElectricalPanelID },
		{ MEPKind::ElectricalDevice, "ElectricalDevice", ElectricalDeviceID },
	};
	return kinds;
}

// Does not return null, so callers use the result directly. A value beyond the 15 entries makes
// at() throw std::out_of_range. The pointer stays valid for the whole run, since the table is
// static and constant.
const MEPKindInfo* FindMEPKind (MEPKind kind)
{
	return &MEPKinds ().at (static_cast<size_t> (kind));
}

// Null means the class is not an MEP one. CheckMEP relies on this to pass over the external
// elements of other domains, including those with no class at all.
const MEPKindInfo* FindMEPKindByClass (const API_Guid& classId)
{
	if (IsNullGuid (classId))
		return nullptr;
	for (const MEPKindInfo& info : MEPKinds ())
		if (info.classId == classId)
			return &info;
	return nullptr;
}

// The reference belongs to the store the project holds now. After EditMEP has made a copy, a
// reference taken earlier still shows the old store.
const MEPData& MEPOf (const ProjectState& project)
{
	return project.mep != nullptr ? *project.mep : EmptyMEP ();
}

const MEPObjectData* FindMEPObject (const ProjectState& project, const API_Guid& guid)
{
	const MEPData& data = MEPOf (project);
	auto found = data.objects.find (guid);
	return found != data.objects.end () ? &found->second : nullptr;
}

const MEPPortData* FindMEPPort (const ProjectState& project, const API_Guid& guid)
{
	const MEPData& data = MEPOf (project);
	auto found = data.ports.find (guid);
	return found != data.ports.end () ? &found->second : nullptr;
}

// The table is shared with other copies of the store, so it is handed out as const; changes go
// through EditMEPTable.
const MEPPreferenceTableData* FindMEPPreferenceTable (const ProjectState& project, const API_Guid& guid)
{
	const MEPData& data = MEPOf (project);
	auto found = data.tables.find (guid);
	return found != data.tables.end () ? found->second.get () : nullptr;
}

// One counter serves all stores, and being atomic it gives concurrent callers different numbers.
// The first call returns 1, so 0 is free to mean no version.
UInt64 MEPDataVersion::Next ()
{
	static std::atomic<UInt64> last { 0 };
	return ++last;
}

// Compares the pointers, not the contents. Copies of a project share their store until EditMEP
// separates them, so equal pointers mean the same data at no cost. Two stores built separately
// count as different even if they hold the same.
bool SameMEPStore (const ProjectState& a, const ProjectState& b)
{
	return a.mep == b.mep;
}

MEPData& EditMEP (ProjectState& project)
{
	// Made by this function and held by the project alone: no copy of the project sees the change.
	if (project.mep != nullptr && project.mep.use_count () == 1) {
		MEPData& data = const_cast<MEPData&> (*project.mep);
		// The address stays the same on this path, so the new version is the only sign that the
		// contents may have changed.
		data.version = MEPDataVersion ();
		return data;
	}
	// Reached when another copy of the project shares the store, or when there is none yet and the
	// copy starts from the empty one. The tables are held by shared pointers, so only the pointers
	// are copied. References taken from the store before this call still point into the old one
	// and must be looked up again.
	auto copy = std::make_shared<MEPData> (MEPOf (project));
	MEPData& data = *copy;
	project.mep = std::move (copy);
	return data;
}

MEPPreferenceTableData& EditMEPTable (MEPData& data, const API_Guid& guid)
{
	// Bound by reference so that assigning the copy replaces the entry in this store. Right after
	// a store is copied, both maps hold the same table and the count is 2: the first edit clones
	// it, and a second edit finds a count of 1 and works in place. The store itself must come from
	// EditMEP, and at() throws for an unknown guid.
	std::shared_ptr<const MEPPreferenceTableData>& table = data.tables.at (guid);
	if (table.use_count () != 1)
		table = std::make_shared<const MEPPreferenceTableData> (*table);
	MEPPreferenceTableData& edited = const_cast<MEPPreferenceTableData&> (*table);
	// Any earlier mark is dropped at every edit, because the caller is about to change what it
	// referred to.
	edited.checkedAgainst = 0;
	return edited;
}

// Creates both halves of an element under one guid: the external element with the header and the
// MEP object itself. data must be the project's own store from EditMEP, and the guid must be new,
// or the order list would name it twice while the map keeps the first object. Ports and the
// owner's lists are left to the caller.
MEPObjectData& AddMEPObject (ProjectState& project, MEPData& data, MEPObjectData object, short floorInd, API_AttributeIndex layer)
{
	ExternalElementData external;
	external.header.type = API_ElemType (API_ExternalElemID);
	external.header.type.classID = FindMEPKind (object.kind)->classId;
	external.header.guid = object.guid;
	external.header.floorInd = floorInd;
	external.header.layer = layer;
	project.externalElements.push_back (std::move (external));
	// As every element made in a Teamwork project, it is its maker's.
	acstub::ReserveForMaker (object.guid);
	data.order.push_back (object.guid);
	const API_Guid guid = object.guid;
	return data.objects.emplace (guid, std::move (object)).first->second;
}

// The element must be in the store already, so objects are added before their ports, as
// CopyComponent does. at() throws for an unknown element before anything has changed. The port is
// entered in three places, its element's list, the order list and the map, and CheckMEP expects
// them to agree.
MEPPortData& AddMEPPort (MEPData& data, MEPPortData port)
{
	data.objects.at (port.element).ports.push_back (port.guid);
	data.portOrder.push_back (port.guid);
	const API_Guid guid = port.guid;
	return data.ports.emplace (guid, std::move (port)).first->second;
}

// Repeats over the store until a pass adds nothing, so parts of parts are found whatever their
// order. For a route with a segment and that segment's rigid segment, one pass finds both if the
// segment comes first in the order; otherwise the rigid segment is found in the second. The given
// guids stay at the front, those outside the MEP store included.
std::vector<API_Guid> MEPDeletionWithParts (const ProjectState& project, const std::vector<API_Guid>& guids)
{
	const MEPData& data = MEPOf (project);
	std::unordered_set<API_Guid> gone (guids.begin (), guids.end ());
	std::vector<API_Guid> result = guids;
	for (bool grew = true; grew;) {
		grew = false;
		for (const API_Guid& guid : data.order) {
			const MEPObjectData& object = data.objects.at (guid);
			if (!gone.contains (guid) && gone.contains (object.owner)) {
				gone.insert (guid);
				result.push_back (guid);
				grew = true;
			}
		}
	}
	return result;
}

void EraseMEPObjects (ProjectState& project, const std::vector<API_Guid>& guids)
{
	if (project.mep == nullptr)
		return;
	// Guids of other elements may be among those given and are passed over, since the at() calls
	// below would throw for them.
	std::unordered_set<API_Guid> gone;
	for (const API_Guid& guid : guids)
		if (MEPOf (project).objects.contains (guid))
			gone.insert (guid);
	// Returning before EditMEP matters: that call would copy a shared store, or give it a new
	// version, with nothing changed.
	if (gone.empty ())
		return;
	MEPData& data = EditMEP (project);
	// All ports are gathered before any is removed, so the loop below can tell a partner that
	// stays from one that goes as well.
	std::unordered_set<API_Guid> goneParts;
	for (const API_Guid& guid : gone) {
		MEPObjectData& object = data.objects.at (guid);
		for (const API_Guid& port : object.ports)
			goneParts.insert (port);
		// A part that stays (an owner not deleted) is dropped from its owner's lists.
		auto owner = data.objects.find (object.owner);
		if (owner != data.objects.end () && !gone.contains (object.owner))
			for (std::vector<API_Guid>* list : { &owner->second.segments, &owner->second.nodes, &owner->second.rigidSegments, &owner->second.elbows,
												 &owner->second.transitions })
				std::erase (*list, guid);
	}
	for (const API_Guid& port : goneParts) {
		// Copied out before the port is erased. If port A is deleted and its partner B stays, B's
		// link is cleared, or CheckMEP would report a connection that is not returned. If both go,
		// there is nothing to clear.
		const API_Guid other = data.ports.at (port).connectedPort;
		auto found = data.ports.find (other);
		if (found != data.ports.end () && !goneParts.contains (other))
			found->second.connectedPort = APINULLGuid;
		data.ports.erase (port);
	}
	// The order list has to lose the same guids as the map, or SaveMEP would throw at the first
	// one missing.
	std::erase_if (data.portOrder, [&] (const API_Guid& guid) { return goneParts.contains (guid); });
	// Called while the deleted objects are still in the store; they are removed only afterwards.
	EraseElectricalData (data, gone);
	for (const API_Guid& guid : gone)
		data.objects.erase (guid);
	std::erase_if (data.order, [&] (const API_Guid& guid) { return gone.contains (guid); });
}

}
