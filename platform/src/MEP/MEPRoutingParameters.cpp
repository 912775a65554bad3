// The routing parameters of placed routes and nodes: a route keeps the node and segment parameters
// it is drawn on with, a node those of its elbows and transitions. They are read as copies (the
// value objects of MEPDefaults.hpp) and written back whole through the route's or node's modifier.
// Until a change sets them they follow the route's parts: its first segment, elbow and transition.
// Their place in the project file is "mepRoutingParameters". Uses Core, Elements and the MEP store.
#include "ACAPI/MEPDefaults.hpp"
#include "ACAPI/MEPRouting.hpp"

#include "Core/DomainHooks.hpp"
#include "Elements/Hierarchy.hpp"
#include "MEP/MEPRouteGeometry.hpp"
#include "MEP/MEPExchange.hpp"
#include "MEP/MEPStore.hpp"
#include "ObjectAPI/ObjectAPIState.hpp"

#include "ACAPI/APIErrors.hpp"

#include <stdexcept>

namespace ACAPI::MEP {

using namespace acstub::model;
using acstub::objectapi::MakeError;
using acstub::objectapi::ObjectCall;

// Reads and changes the routing parameters of placed routes and nodes, and keeps them in the
// project file. The modifiers' setters only gather values in a RoutingParameterChange;
// ApplyRoutingParameters then merges them into the stored record through WriteParameters, which
// checks undo scope, existence and layer lock first. The getters go through ReadParameters and
// hand out copies. Both ways rest on RoutingParameterObjects::Read, which takes the stored record
// or else derives one from the object's parts. The second half turns stored records into JSON and
// back, and needs the MEP objects loaded beforehand.
struct RoutingParameterChange {
	// An empty member leaves its share of the stored record alone. The route's modifier fills node
	// and segment, the node's modifier elbow and transition.
	std::optional<RoutingNodeDefault>    node;
	std::optional<RoutingSegmentDefault> segment;
	std::optional<ElbowDefault>          elbow;
	std::optional<TransitionDefault>     transition;
};

// Between the value objects and the store's records.
struct RoutingParameterObjects {
	// The member pointer picks the list to search, elbows or transitions. Nodes are tried in the
	// given order and guids without an object are passed over; null means that no node has such a
	// part. The result points into data and is not a copy.
	static const MEPObjectData* FirstPart (const MEPData& data, const std::vector<API_Guid>& nodes, std::vector<API_Guid> MEPObjectData::*parts)
	{
		for (const API_Guid& node : nodes)
			if (auto found = data.objects.find (node); found != data.objects.end ())
				for (const API_Guid& part : found->second.*parts)
					if (auto object = data.objects.find (part); object != data.objects.end ())
						return &object->second;
		return nullptr;
	}

	// The store marks "no table" with a null guid, the parameter records with an empty optional.
	static std::optional<API_Guid> TableOf (const API_Guid& table)
	{
		return IsNullGuid (table) ? std::nullopt : std::optional<API_Guid> (table);
	}

	// A route's parameters as stored, else as its parts show them; a node's likewise.
	static MEPRoutingParameterData Read (const MEPData& data, const MEPObjectData& object)
	{
		// A stored record wins as a whole: once it is there, the parts are no longer looked at for
		// any value.
		if (object.routingParameters.has_value ())
			return *object.routingParameters;
		MEPRoutingParameterData read;
		// A node shows only its own parts. Without an elbow, radius factor and table stay empty;
		// without a transition, the angle and table are empty and the offsets 0.
		if (object.kind == MEPKind::RoutingNode) {
			read.preferredTransitionPlacement = object.preferredTransitionPlacement;
			if (const MEPObjectData* elbow = FirstPart (data, { object.guid }, &MEPObjectData::elbows))
				read.elbow = { elbow->factorRadius, TableOf (elbow->preferenceTable) };
			else
				read.elbow = { std::nullopt, std::nullopt };
			if (const MEPObjectData* transition = FirstPart (data, { object.guid }, &MEPObjectData::transitions))
				read.transition = { 45.0, transition->offsetY, transition->offsetZ, TableOf (transition->preferenceTable) };
			else
				read.transition = { std::nullopt, 0.0, 0.0, std::nullopt };
			return read;
		}
		const MEPObjectData* segment = nullptr;
		if (!object.segments.empty ())
			if (auto found = data.objects.find (object.segments.front ()); found != data.objects.end ())
				segment = &found->second;
		// With no segment to be found, the record keeps the segment values it was constructed
		// with.
		if (segment != nullptr)
			read.segment = { segment->shape, segment->width, segment->height, segment->referenceId, segment->preferenceTable, segment->anchor,
							 segment->referenceLineOffsetX, segment->referenceLineOffsetY, segment->wallThickness, segment->flangeSize,
							 segment->connectionStyle };
		// The first node speaks for the whole route.
		if (!object.nodes.empty ())
			if (auto found = data.objects.find (object.nodes.front ()); found != data.objects.end ())
				read.preferredTransitionPlacement = found->second.preferredTransitionPlacement;
		// Where the route has no elbow or transition yet, the first segment's table stands in. A
		// straight route whose first segment has table T thus reads as radius factor 1.0 with T
		// for both elbow and transition.
		const std::optional<API_Guid> segmentTable = TableOf (read.segment.table);
		const MEPObjectData* elbow = FirstPart (data, object.nodes, &MEPObjectData::elbows);
		read.elbow = { elbow != nullptr ? elbow->factorRadius : 1.0, elbow != nullptr ? TableOf (elbow->preferenceTable) : segmentTable };
		const MEPObjectData* transition = FirstPart (data, object.nodes, &MEPObjectData::transitions);
		// A route's offsets read as 0 even when a transition exists; only the node's own reading
		// takes them from the part.
		read.transition = { 45.0, 0.0, 0.0, transition != nullptr ? TableOf (transition->preferenceTable) : segmentTable };
		return read;
	}

	static ElbowDefault Elbow (const API_Token& token, const MEPElbowParameterData& data)
	{
		ElbowDefault elbow (token);
		elbow.factorRadius = data.factorRadius;
		elbow.table = data.table;
		return elbow;
	}

	static TransitionDefault Transition (const API_Token& token, const MEPTransitionParameterData& data)
	{
		TransitionDefault transition (token);
		transition.angle = data.angle;
		transition.offsetY = data.offsetY;
		transition.offsetZ = data.offsetZ;
		transition.table = data.table;
		return transition;
	}

	static RoutingNodeDefault Node (const API_Token& token, const MEPRoutingParameterData& data)
	{
		RoutingNodeDefault node (token);
		// The store holds the enumerations as Int32. They are cast back here as they are, and the
		// Data functions do the reverse.
		node.placement = static_cast<PreferredTransitionPlacement> (data.preferredTransitionPlacement);
		node.elbow = Elbow (token, data.elbow);
		node.transition = Transition (token, data.transition);
		return node;
	}

	// The domain comes as a separate argument because the segment record does not hold it; it
	// belongs to the route object.
	static RoutingSegmentDefault Segment (const API_Token& token, Int32 domain, const MEPSegmentParameterData& data)
	{
		RoutingSegmentDefault segment (token, static_cast<Domain> (domain));
		segment.shape = static_cast<ConnectorShape> (data.shape);
		segment.width = data.width;
		segment.height = data.height;
		segment.referenceId = data.referenceId;
		segment.table = data.table;
		segment.anchor = static_cast<API_AnchorID> (data.anchor);
		segment.referenceLineOffsetX = data.referenceLineOffsetX;
		segment.referenceLineOffsetY = data.referenceLineOffsetY;
		segment.wallThickness = data.wallThickness;
		segment.flangeSize = data.flangeSize;
		segment.connectionStyle = static_cast<ConnectionStyle> (data.connectionStyle);
		return segment;
	}

	// The Data functions go from value object to record. Token and domain are left behind, as the
	// record has no place for them.
	static MEPElbowParameterData Data (const ElbowDefault& elbow) { return { elbow.factorRadius, elbow.table }; }
	static MEPTransitionParameterData Data (const TransitionDefault& transition)
	{
		return { transition.angle, transition.offsetY, transition.offsetZ, transition.table };
	}
	static MEPSegmentParameterData Data (const RoutingSegmentDefault& s)
	{
		// These numbers also go into the project file, so renumbering one of the enumerations
		// would change the meaning of saved projects.
		return { static_cast<Int32> (s.shape), s.width, s.height, s.referenceId, s.table, static_cast<Int32> (s.anchor),
				 s.referenceLineOffsetX, s.referenceLineOffsetY, s.wallThickness, s.flangeSize, static_cast<Int32> (s.connectionStyle) };
	}
	static Domain DomainOf (const RoutingSegmentDefault& segment) { return segment.domain; }
	static PreferredTransitionPlacement PlacementOf (const RoutingNodeDefault& node) { return node.placement; }
};

namespace RoutingParameterAccess {

std::string ParameterKey (const UniqueID& id)
{
	// The guid as text, which the setters pass to ObjectCall along with the name of the function
	// called.
	return GuidText (id.GetAPIGuid ());
}

// The live object of this add-on's id and kind; null once it is gone.
const MEPObjectData* FindOfKind (const ProjectState& project, const UniqueID& id, MEPKind kind)
{
	// The token is tested before the store is searched. The kind test below keeps a node's id from
	// being used as a route's, and the other way round.
	if (!acstub::objectapi::IsValidToken (id.GetToken ()))
		return nullptr;
	const MEPObjectData* object = FindMEPObject (project, id.GetAPIGuid ());
	return object != nullptr && object->kind == kind ? object : nullptr;
}

// A getter has no error to return, so an object that is gone yields the fallback, which the
// callers build from an empty record. The lock is held until read has made its value object,
// because the object it receives lives in the store.
template <typename T, typename Read>
T ReadParameters (const UniqueID& id, MEPKind kind, T fallback, Read&& read)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const MEPObjectData* object = FindOfKind (session.project, id, kind);
	return object != nullptr ? read (*object, RoutingParameterObjects::Read (MEPOf (session.project), *object)) : fallback;
}

// Writes the change into the object's parameters (read first, so what it leaves stays as it was):
// inside an undoable scope, while the route's element is not on a locked layer.
template <typename Change>
Result<void> WriteParameters (const UniqueID& id, MEPKind kind, Change&& change)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// Refused only if neither holds: an open undo scope, or the session allowing model changes
	// without one.
	if (!InUndoScope (session) && !acstub::objectapi::ModelChangesAllowed (session))
		return MakeError (APIERR_NEEDSUNDOSCOPE);
	const MEPObjectData* object = FindOfKind (session.project, id, kind);
	if (object == nullptr)
		return MakeError (APIERR_BADID, "The MEP object does not exist any more.");
	// A node has the route as its owner, while a route has none and stands for itself. Layer lock,
	// stamp and event all concern this element, not the node. The guid is copied, so it no longer
	// depends on the object pointer once the store is edited.
	const API_Guid element = IsNullGuid (object->owner) ? object->guid : object->owner;
	if (const ExternalElementData* external = FindExternalElement (session.project, element))
		if (CheckExternalChangeable (session.project, *external) != NoError)
			return MakeError (APIERR_LAYERLOCKED);
	// A copy to work on. For an object without a stored record this is the one derived from its
	// parts, so values the change does not touch are stored as they read at this moment.
	MEPRoutingParameterData parameters = RoutingParameterObjects::Read (MEPOf (session.project), *object);
	change (parameters);
	// The whole record is stored, which ends the following of the parts. If only a route's segment
	// was set, its elbow and transition values are fixed from now on too.
	EditMEP (session.project).objects.at (id.GetAPIGuid ()).routingParameters = parameters;
	MarkMEPElementChanged (session, element);
	return Ok ();
}

}

RoutingNodeDefault RoutingElement::GetRoutingNodeDefaultParameters () const
{
	// The fallback is a node value object from an empty record, handed back when the route is
	// gone.
	return RoutingParameterAccess::ReadParameters (id, MEPKind::RoutingElement, RoutingParameterObjects::Node (id.GetToken (), {}),
		[&] (const MEPObjectData&, const MEPRoutingParameterData& data) { return RoutingParameterObjects::Node (id.GetToken (), data); });
}

RoutingSegmentDefault RoutingElement::GetRoutingSegmentDefaultParameters () const
{
	// The domain is taken from the route itself; the fallback uses domain 0.
	return RoutingParameterAccess::ReadParameters (id, MEPKind::RoutingElement, RoutingParameterObjects::Segment (id.GetToken (), 0, {}),
		[&] (const MEPObjectData& o, const MEPRoutingParameterData& data) { return RoutingParameterObjects::Segment (id.GetToken (), o.domain, data.segment); });
}

ElbowDefault RoutingNode::GetElbowDefaultParameters () const
{
	// Asks for a routing node, so the id of a route gives the fallback.
	return RoutingParameterAccess::ReadParameters (id, MEPKind::RoutingNode, RoutingParameterObjects::Elbow (id.GetToken (), {}),
		[&] (const MEPObjectData&, const MEPRoutingParameterData& data) { return RoutingParameterObjects::Elbow (id.GetToken (), data.elbow); });
}

TransitionDefault RoutingNode::GetTransitionDefaultParameters () const
{
	return RoutingParameterAccess::ReadParameters (id, MEPKind::RoutingNode, RoutingParameterObjects::Transition (id.GetToken (), {}),
		[&] (const MEPObjectData&, const MEPRoutingParameterData& data) { return RoutingParameterObjects::Transition (id.GetToken (), data.transition); });
}

Result<void> RoutingElement::Modifier::SetRoutingNodeDefaultParameters (const RoutingNodeDefault& node)
{
	// A refused call returns before anything is gathered, leaving earlier values in place.
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::RoutingElement::Modifier::SetRoutingNodeDefaultParameters", RoutingParameterAccess::ParameterKey (id)))
		return *refused;
	// Created by the first setter called. Later setters add to the same object, and setting the
	// same value twice keeps the last one.
	if (parameters == nullptr)
		parameters = std::make_shared<RoutingParameterChange> ();
	parameters->node = node;
	return Ok ();
}

Result<void> RoutingElement::Modifier::SetRoutingSegmentDefaultParameters (const RoutingSegmentDefault& segment)
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::RoutingElement::Modifier::SetRoutingSegmentDefaultParameters", RoutingParameterAccess::ParameterKey (id)))
		return *refused;
	{
		// The block ends the lock as soon as the checks are done; gathering the value needs no
		// access to the project.
		Session& session = TheSession ();
		Lock lock (session.mutex);
		const MEPObjectData* route = RoutingParameterAccess::FindOfKind (session.project, id, MEPKind::RoutingElement);
		if (route == nullptr)
			return MakeError (APIERR_BADID, "The MEP object does not exist any more.");
		// Compared when set, so a segment of the wrong domain never reaches the record, which
		// could not tell it from a right one.
		if (route->domain != static_cast<Int32> (RoutingParameterObjects::DomainOf (segment)))
			return MakeError (APIERR_BADPARS, "The segment parameters are of another domain.");
	}
	if (parameters == nullptr)
		parameters = std::make_shared<RoutingParameterChange> ();
	parameters->segment = segment;
	return Ok ();
}

Result<void> RoutingElement::Modifier::ApplyRoutingParameters ()
{
	// Nothing was set, so this succeeds without an undo scope and leaves stamp and events alone.
	if (parameters == nullptr)
		return Ok ();
	// The gathered values are copied and not cleared, so a second call writes them again, with a
	// new stamp.
	const RoutingParameterChange change = *parameters;
	return RoutingParameterAccess::WriteParameters (id, MEPKind::RoutingElement, [&] (MEPRoutingParameterData& data) {
		// A node value carries three things at once: placement, elbow and transition are replaced
		// together. The segment is independent of it.
		if (change.node.has_value ()) {
			data.preferredTransitionPlacement = static_cast<Int32> (RoutingParameterObjects::PlacementOf (*change.node));
			data.elbow = RoutingParameterObjects::Data (change.node->GetElbowDefault ());
			data.transition = RoutingParameterObjects::Data (change.node->GetTransitionDefault ());
		}
		if (change.segment.has_value ())
			data.segment = RoutingParameterObjects::Data (*change.segment);
	});
}

Result<void> RoutingNode::Modifier::SetElbowDefaultParameters (const ElbowDefault& elbow)
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::RoutingNode::Modifier::SetElbowDefaultParameters", RoutingParameterAccess::ParameterKey (id)))
		return *refused;
	// Shares the change object with the transition setter, so both values go in with one write.
	if (parameters == nullptr)
		parameters = std::make_shared<RoutingParameterChange> ();
	parameters->elbow = elbow;
	return Ok ();
}

Result<void> RoutingNode::Modifier::SetTransitionDefaultParameters (const TransitionDefault& transition)
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::RoutingNode::Modifier::SetTransitionDefaultParameters", RoutingParameterAccess::ParameterKey (id)))
		return *refused;
	if (parameters == nullptr)
		parameters = std::make_shared<RoutingParameterChange> ();
	parameters->transition = transition;
	return Ok ();
}

Result<void> RoutingNode::Modifier::ApplyRoutingParameters ()
{
	if (parameters == nullptr)
		return Ok ();
	const RoutingParameterChange change = *parameters;
	// The elbow and transition are replaced each on its own. With just an elbow set, the
	// transition stays as Read gave it, and the placement is not touched either way.
	return RoutingParameterAccess::WriteParameters (id, MEPKind::RoutingNode, [&] (MEPRoutingParameterData& data) {
		if (change.elbow.has_value ())
			data.elbow = RoutingParameterObjects::Data (*change.elbow);
		if (change.transition.has_value ())
			data.transition = RoutingParameterObjects::Data (*change.transition);
	});
}

}

namespace acstub::model {

// Named, not anonymous: the folder's sources are compiled as one unit.
namespace RoutingParameterFile {

// An empty value is written as JSON null, so the member is still there in the file.
Json OptionalNumber (const std::optional<double>& value)
{
	return value.has_value () ? Json (*value) : Json ();
}

Json OptionalTable (const std::optional<API_Guid>& table)
{
	return table.has_value () ? Json (GuidText (*table)) : Json ();
}

std::optional<double> ReadOptionalNumber (const Json& object, const char* name, const std::string& where)
{
	auto found = object.find (name);
	// A missing member and a null one both mean "not set". Another value goes to ReadNumber with
	// its full path, for instance "mepRoutingParameters[0].elbow.factorRadius".
	if (found == object.end () || found->is_null ())
		return std::nullopt;
	return ReadNumber (*found, where + "." + name);
}

std::optional<API_Guid> ReadOptionalTable (const Json& object, const char* name, const std::string& where)
{
	auto found = object.find (name);
	if (found == object.end () || found->is_null ())
		return std::nullopt;
	return ReadGuid (*found, where + "." + name);
}

Json ParametersJson (const MEPObjectData& object)
{
	// The record must be there, as the optional is read without a test; SaveRoutingParameters
	// passes only objects that have one.
	const MEPRoutingParameterData& p = *object.routingParameters;
	Json json = { { "guid", GuidText (object.guid) },
				  { "elbow", { { "factorRadius", OptionalNumber (p.elbow.factorRadius) }, { "table", OptionalTable (p.elbow.table) } } },
				  { "transition",
					{ { "angle", OptionalNumber (p.transition.angle) },
					  { "offsetY", p.transition.offsetY },
					  { "offsetZ", p.transition.offsetZ },
					  { "table", OptionalTable (p.transition.table) } } } };
	// Placement and segment are written for routes alone. A node's entry ends with its elbow and
	// transition, which is what ReadParameters expects of it.
	if (object.kind == MEPKind::RoutingElement) {
		const MEPSegmentParameterData& s = p.segment;
		json["preferredTransitionPlacement"] = p.preferredTransitionPlacement;
		json["segment"] = { { "shape", s.shape },
							{ "width", s.width },
							{ "height", s.height },
							{ "referenceId", s.referenceId.has_value () ? Json (*s.referenceId) : Json () },
							{ "table", GuidText (s.table) },
							{ "anchor", s.anchor },
							{ "referenceLineOffsetX", s.referenceLineOffsetX },
							{ "referenceLineOffsetY", s.referenceLineOffsetY },
							{ "wallThickness", s.wallThickness },
							{ "flangeSize", OptionalNumber (s.flangeSize) },
							{ "connectionStyle", s.connectionStyle } };
	}
	return json;
}

// The counterpart of ParametersJson. The caller says whether the entry is a route's, because the
// JSON does not tell; where is the path that leads to the entry, extended for each member.
MEPRoutingParameterData ReadParameters (const Json& json, bool route, const std::string& where)
{
	MEPRoutingParameterData p;
	const Json& elbow = Member (json, "elbow", where);
	p.elbow = { ReadOptionalNumber (elbow, "factorRadius", where + ".elbow"), ReadOptionalTable (elbow, "table", where + ".elbow") };
	const Json& transition = Member (json, "transition", where);
	p.transition = { ReadOptionalNumber (transition, "angle", where + ".transition"),
					 ReadNumber (Member (transition, "offsetY", where + ".transition"), where + ".transition.offsetY"),
					 ReadNumber (Member (transition, "offsetZ", where + ".transition"), where + ".transition.offsetZ"),
					 ReadOptionalTable (transition, "table", where + ".transition") };
	// A node's entry has no more members, so its placement and segment keep their initial values.
	if (!route)
		return p;
	p.preferredTransitionPlacement = ReadIntegerValue<Int32> (Member (json, "preferredTransitionPlacement", where), where + ".preferredTransitionPlacement");
	const Json& s = Member (json, "segment", where);
	const std::string at = where + ".segment";
	p.segment.shape = ReadIntegerValue<Int32> (Member (s, "shape", at), at + ".shape");
	p.segment.width = ReadNumber (Member (s, "width", at), at + ".width");
	p.segment.height = ReadNumber (Member (s, "height", at), at + ".height");
	// Like flangeSize below, this may be missing or null and then stays empty.
	if (auto found = s.find ("referenceId"); found != s.end () && !found->is_null ())
		p.segment.referenceId = ReadIntegerValue<UInt32> (*found, at + ".referenceId");
	// Unlike the tables of elbow and transition, this is a plain guid with no "not set" form in
	// the file.
	p.segment.table = ReadGuid (Member (s, "table", at), at + ".table");
	p.segment.anchor = ReadIntegerValue<Int32> (Member (s, "anchor", at), at + ".anchor");
	p.segment.referenceLineOffsetX = ReadNumber (Member (s, "referenceLineOffsetX", at), at + ".referenceLineOffsetX");
	p.segment.referenceLineOffsetY = ReadNumber (Member (s, "referenceLineOffsetY", at), at + ".referenceLineOffsetY");
	p.segment.wallThickness = ReadNumber (Member (s, "wallThickness", at), at + ".wallThickness");
	p.segment.flangeSize = ReadOptionalNumber (s, "flangeSize", at);
	p.segment.connectionStyle = ReadIntegerValue<Int32> (Member (s, "connectionStyle", at), at + ".connectionStyle");
	return p;
}

void SaveRoutingParameters (const ProjectState& project, short, Json& file)
{
	const MEPData& data = MEPOf (project);
	Json list = Json::array ();
	// Follows the store's own order, so the same project gives the same list. Objects that still
	// follow their parts are left out and go on doing so after loading.
	for (const API_Guid& guid : data.order)
		if (const MEPObjectData& object = data.objects.at (guid); object.routingParameters.has_value ())
			list.push_back (ParametersJson (object));
	// A project without stored parameters gets no member at all, which loading takes as nothing to
	// do.
	if (!list.empty ())
		file["mepRoutingParameters"] = std::move (list);
}

// After the MEP store, whose routes and nodes the entries name.
void LoadRoutingParameters (const Json& file, ProjectState& project, short&)
{
	auto found = file.find ("mepRoutingParameters");
	if (found == file.end ())
		return;
	if (!found->is_array ())
		throw std::runtime_error ("mepRoutingParameters: expected a list");
	MEPData& data = EditMEP (project);
	for (size_t i = 0; i < found->size (); ++i) {
		const std::string where = "mepRoutingParameters[" + std::to_string (i) + "]";
		const Json& json = (*found)[i];
		// The index in the path, as in "mepRoutingParameters[2].guid", tells which entry of the
		// list an error is about.
		const API_Guid guid = ReadGuid (Member (json, "guid", where), where + ".guid");
		auto object = data.objects.find (guid);
		// The object must already be in the store with a fitting kind, otherwise loading stops
		// with an exception.
		if (object == data.objects.end () || (object->second.kind != MEPKind::RoutingElement && object->second.kind != MEPKind::RoutingNode))
			throw std::runtime_error (where + ".guid: not a routing element or routing node");
		// The kind of the stored object decides which members are read. If a guid is listed twice,
		// the later entry replaces the earlier.
		object->second.routingParameters = ReadParameters (json, object->second.kind == MEPKind::RoutingElement, where);
	}
}

void CheckRoutingParameters (const ProjectState& project, std::vector<std::string>& broken)
{
	// Reports instead of throwing, and goes through the whole store, so that each misplaced record
	// gets its own message.
	for (const auto& [guid, object] : MEPOf (project).objects)
		if (object.routingParameters.has_value () && object.kind != MEPKind::RoutingElement && object.kind != MEPKind::RoutingNode)
			broken.push_back ("MEP " + GuidText (guid) + ": routing parameters on neither a routing element nor a routing node");
}

// An object at namespace scope, so its constructor runs during static initialisation and passes on
// the functions above. The parameters have no store of their own but sit in the MEP objects, hence
// SameMEPStore.
const DomainRegistration MEPRoutingParametersDomain ({ "mepRoutingParameters", 892, nullptr, nullptr, SaveRoutingParameters, LoadRoutingParameters,
										nullptr, nullptr, CheckRoutingParameters, nullptr, SameMEPStore });

}

// Gives a single object's parameters the form they have in the project file. The object must have
// a stored record.
Json MEPRoutingParametersFileValue (const MEPObjectData& object)
{
	return RoutingParameterFile::ParametersJson (object);
}

// Takes back what MEPRoutingParametersFileValue gave; route must match the kind of the object it
// came from, or the placement and segment are skipped or looked for in vain.
MEPRoutingParameterData MEPRoutingParametersFromFileValue (const Json& json, bool route, const std::string& where)
{
	return RoutingParameterFile::ReadParameters (json, route, where);
}

}
