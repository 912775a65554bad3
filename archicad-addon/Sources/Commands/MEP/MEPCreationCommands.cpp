// Placing MEP routes along polylines and MEP components at points. Each item makes its own copy
// of the tool's settings, so what it asks for applies to what it places and never to the tool.
#include "Commands/MEP/MEPCommands.hpp"
#include "Commands/MEP/MEPDefaultReadBack.hpp"
#include "Commands/MEP/MEPPlacement.hpp"
#include "Commands/MEP/MEPVocabulary.hpp"

#include "Converters/AttributeConverters.hpp"
#include "Converters/FieldRanges.hpp"
#include "Converters/PolygonConverters.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/MEPDefaults.hpp"
#include "ACAPI/MEPRouting.hpp"

#include <cmath>
#include <limits>

using namespace MEPVocabulary;
using ACAPI::MEP::UniqueID;

namespace MEPPlacement {

// Places MEP routes and components from lists of items, a whole list in one undoable step.
// CreateInOneStep runs a function for one item over the list and collects its answers, an id or an
// error. A route's item is first read into a RouteRequest, then its values go into the node and
// segment defaults, from there into the route default, which places the route; its layer is set
// last, on the placed parts. A component's item takes a shorter way through PlaceComponent. Values
// set on a default are read back before placing, because finalizing a modifier reports no failure.
ACAPI::MEP::Orientation GetMEPOrientationFromObjectState (const GS::ObjectState& orientation)
{
	ACAPI::MEP::Orientation result;
	GS::ObjectState vector;
	// A vector the object leaves out keeps the value that a new Orientation starts with.
	if (orientation.Get ("direction", vector))
		result.direction = Get3DCoordinateFromObjectState (vector);
	if (orientation.Get ("rotation", vector))
		result.rotation = Get3DCoordinateFromObjectState (vector);
	return result;
}

GS::ObjectState CreateInOneStep (const GS::ObjectState& parameters, const char* field, const char* message, const char* title,
								 GS::ObjectState (*createOne) (const GS::ObjectState&))
{
	ObjectItems items;
	if (!GetObjectItems (parameters, field, items))
		return CreateErrorResponse (APIERR_BADPARS, message);
	GS::Array<GS::ObjectState> elements;
	// The whole list shares one step, so a single undo takes back everything it placed.
	const GS::Optional<GS::ObjectState> notRun = RunUndoableStep (title, [&] () -> GSErrCode {
		// An item's error is stored as its answer and the loop goes on, with NoError returned at
		// the end. One refused item therefore does not cancel the others, and the answers stay in
		// the order of the items.
		for (const GS::ObjectState& item : items)
			elements.Push (createOne (item));
		return NoError;
	});
	// When the step as a whole did not run, its error is the answer and the collected list is
	// dropped.
	if (notRun.HasValue ())
		return *notRun;
	GS::ObjectState response;
	response.Add ("elements", elements);
	return response;
}

}

namespace {

constexpr GSErrCode InvalidInput = APIERR_BADPARS;

GS::ObjectState ItemError (GSErrCode code, const char* message)
{
	return CreateErrorResponse (code, message);
}

std::optional<ACAPI::MEP::Domain> ReadDomain (const GS::ObjectState& item)
{
	GS::UniString name;
	if (!item.Get ("domain", name))
		return std::nullopt;
	return MEPDomainFromName (name);
}

UniqueID TableIdFromText (const GS::UniString& text)
{
	return MEPIdOf (APIGuidFromString (text.ToCStr ().Get ()));
}

// ---- routes --------------------------------------------------------------------------------------

// What an item of CreateMEPRoutingElements asks for, read and checked before anything is made.
struct RouteRequest {
	ACAPI::MEP::Domain          domain = ACAPI::MEP::Domain::Ventilation;
	std::vector<API_Coord3D>    points;
	std::optional<API_AttributeIndex> layer;
	std::optional<API_AttributeIndex> mepSystem;
	// Kept as the raw object, since it is needed twice: to set the values and to check them when
	// they are read back.
	std::optional<GS::ObjectState> routingNode;
	std::optional<double>       width;
	std::optional<double>       height;
	std::optional<GS::UniString> shapeName;
	// Wider than the UInt32 the setter takes, so a value that is too large can be recognized
	// before it is narrowed.
	std::optional<Int64>        referenceId;
	std::optional<GS::UniString> preferenceTable;
};

// The item's error when its layer is missing or locked; none when the layer may take the route.
std::optional<GS::ObjectState> CheckLayer (API_AttributeIndex index)
{
	API_Attribute layer {};
	layer.header.typeID = API_LayerID;
	layer.header.index = index;
	if (ACAPI_Attribute_Get (&layer) != NoError)
		return ItemError (APIERR_BADINDEX, "The 'layerIndex' parameter does not refer to an existing layer.");
	if ((layer.header.flags & APILay_Locked) != 0)
		return ItemError (APIERR_LAYERLOCKED, "The layer given by the 'layerIndex' parameter is locked.");
	return std::nullopt;
}

// The checks of an item in their order; the first failing one is the item's answer.
std::optional<GS::ObjectState> ReadRouteRequest (const GS::ObjectState& item, RouteRequest& request)
{
	const std::optional<ACAPI::MEP::Domain> domain = ReadDomain (item);
	if (!domain.has_value ())
		return ItemError (InvalidInput, "Invalid 'domain' parameter.");
	request.domain = *domain;

	GS::Array<GS::ObjectState> coordinates;
	// A route needs a start and an end: one coordinate is refused, two make the shortest polyline
	// accepted.
	if (!item.Get ("nodeCoordinates", coordinates) || coordinates.GetSize () < 2)
		return ItemError (InvalidInput, "The 'nodeCoordinates' parameter must contain at least 2 coordinates.");
	for (const GS::ObjectState& coordinate : coordinates)
		request.points.push_back (Get3DCoordinateFromObjectState (coordinate));

	// Checks the number against the range of Int32 before it is read as one just below.
	if (GS::Optional<GS::ObjectState> outOfRange = CheckFieldRanges<Int32> (item, { "layerIndex" }); outOfRange.HasValue ())
		return *outOfRange;
	Int32 layerIndex = 0;
	// Zero and negative numbers count as no layer asked for, and the layer step after placing is
	// then skipped. An index of 3 goes through CheckLayer first, so a missing or locked layer is
	// refused before anything is placed.
	if (item.Get ("layerIndex", layerIndex) && layerIndex > 0) {
		if (std::optional<GS::ObjectState> refused = CheckLayer (API_AttributeIndex (layerIndex)))
			return refused;
		request.layer = API_AttributeIndex (layerIndex);
	}

	// An id that names no MEP system would be set silently as -1: refuse it before anything is made.
	GS::ObjectState systemId;
	if (item.Get ("mepSystemId", systemId)) {
		const API_AttributeIndex index = GetAttributeIndexFromGuid (API_MEPSystemID, GetGuidFromObjectState (systemId));
		if (index.ToInt32_Deprecated () < 0)
			return ItemError (InvalidInput, "Invalid attribute reference in 'mepSystemId'.");
		request.mepSystem = index;
	}

	Int64 referenceId = 0;
	// Asks for presence apart from reading, so a field that is there but cannot be read as an
	// integer is an error and does not pass for a missing one.
	if (item.Contains ("crossSectionReferenceId")) {
		// The largest value accepted is 4294967295; 4294967296 is refused. A negative number
		// passes here, and the later steps leave it out by their own test for zero or more.
		if (!item.Get ("crossSectionReferenceId", referenceId) || referenceId > std::numeric_limits<UInt32>::max ())
			return CreateOutOfRangeError ("crossSectionReferenceId");
		request.referenceId = referenceId;
	}
	double number = 0.0;
	if (item.Get ("crossSectionWidth", number))
		request.width = number;
	if (item.Get ("crossSectionHeight", number))
		request.height = number;
	GS::UniString text;
	if (item.Get ("crossSectionShape", text))
		request.shapeName = text;
	if (item.Get ("preferenceTableId", text))
		request.preferenceTable = text;

	GS::ObjectState defaults;
	GS::ObjectState routingNode;
	// The node settings count only when both levels are there; otherwise the node default is
	// neither changed nor checked.
	if (item.Get ("defaults", defaults) && defaults.Get ("routingNode", routingNode))
		request.routingNode = routingNode;
	return std::nullopt;
}

// Keeps the first error's code; later ones only run.
void KeepFirst (std::optional<GSErrCode>& kept, const ACAPI::Result<void>& result)
{
	// For results in the order success, code A, code B, A is kept. The setter has already run when
	// its result arrives here, so an earlier failure does not keep later setters from being tried.
	if (result.IsErr () && !kept.has_value ())
		kept = result.UnwrapErr ().code;
}

std::optional<UniqueID> TableOfItem (const GS::ObjectState& item)
{
	GS::UniString table;
	return item.Get ("preferenceTableId", table) ? std::optional<UniqueID> (TableIdFromText (table)) : std::nullopt;
}

std::optional<double> FactorOfItem (const GS::ObjectState& item)
{
	double factor = 0.0;
	// An empty optional keeps "not given" apart from a factor of 0, which is a value to set and to
	// check.
	return item.Get ("factorRadius", factor) ? std::optional<double> (factor) : std::nullopt;
}

// What "defaults"."routingNode" asks of the node default's elbow and transition.
bool NodeHoldsRequest (const GS::ObjectState& routingNode, const ACAPI::MEP::RoutingNodeDefault& node)
{
	GS::ObjectState item;
	// A part that the request does not mention counts as held, so an empty "routingNode" object is
	// fulfilled by any node default.
	return (!routingNode.Get ("elbow", item) || MEPDefaultReadBack::ElbowHolds (node.GetElbowDefault (), TableOfItem (item), FactorOfItem (item))) &&
		   (!routingNode.Get ("transition", item) || MEPDefaultReadBack::TransitionHolds (node.GetTransitionDefault (), TableOfItem (item)));
}

// What the item asks of the segment's section.
bool SegmentHoldsRequest (const RouteRequest& request, const ACAPI::MEP::RoutingSegmentDefault& segment)
{
	// Carries over just what the item gave, so that values nobody asked for do not decide the
	// comparison.
	MEPDefaultReadBack::SectionRequest asked;
	if (request.preferenceTable)
		asked.table = TableIdFromText (*request.preferenceTable);
	if (request.shapeName)
		asked.shape = MEPShapeFromName (*request.shapeName);
	// The same condition as in ApplySegmentDefaults, so a reference id is checked exactly when it
	// was set: 0 is set and checked, -1 is neither.
	if (request.referenceId && *request.referenceId >= 0)
		asked.referenceId = static_cast<UInt32> (*request.referenceId);
	asked.width = request.width;
	asked.height = request.height;
	return MEPDefaultReadBack::SectionHolds (segment, asked);
}

// The elbow and transition settings of "defaults"."routingNode"; the code of the first refused one.
std::optional<GSErrCode> ApplyRoutingNodeDefaults (const GS::ObjectState& routingNode, ACAPI::MEP::RoutingNodeDefault& node)
{
	// Elbow and transition are changed on their own first and are handed to the node by the last
	// modifier of this function. Both must be finalized before that, or the node would get their
	// old values.
	ACAPI::MEP::ElbowDefault elbow = node.GetElbowDefault ();
	ACAPI::MEP::TransitionDefault transition = node.GetTransitionDefault ();
	std::optional<GSErrCode> failed;
	GS::ObjectState elbowItem;
	const bool hasElbow = routingNode.Get ("elbow", elbowItem);
	if (hasElbow) {
		ACAPI::MEP::ElbowDefault::Modifier modifier (elbow);
		GS::UniString table;
		if (elbowItem.Get ("preferenceTableId", table))
			KeepFirst (failed, modifier.SetPreferenceTable (TableIdFromText (table)));
		double factor = 0.0;
		if (elbowItem.Get ("factorRadius", factor))
			KeepFirst (failed, modifier.SetFactorRadius (factor));
		modifier.FinalizeModification ();
		// Reads back only when the setters succeeded, so that a setter's own code is not replaced
		// by the general APIERR_NOTDONE.
		if (!failed.has_value () && !MEPDefaultReadBack::ElbowHolds (elbow, TableOfItem (elbowItem), FactorOfItem (elbowItem)))
			failed = APIERR_NOTDONE;
	}
	GS::ObjectState transitionItem;
	GS::UniString transitionTable;
	const bool hasTransition = routingNode.Get ("transition", transitionItem);
	// A transition has just the table to set; without one no modifier is made for it.
	if (hasTransition && transitionItem.Get ("preferenceTableId", transitionTable)) {
		ACAPI::MEP::TransitionDefault::Modifier modifier (transition);
		KeepFirst (failed, modifier.SetPreferenceTable (TableIdFromText (transitionTable)));
		modifier.FinalizeModification ();
		if (!failed.has_value () && !MEPDefaultReadBack::TransitionHolds (transition, TableIdFromText (transitionTable)))
			failed = APIERR_NOTDONE;
	}
	// Leaves before the node is touched, so a refused elbow or transition value does not reach it.
	if (failed.has_value ())
		return failed;
	ACAPI::MEP::RoutingNodeDefault::Modifier modifier (node);
	if (hasElbow)
		modifier.SetElbowDefault (elbow);
	if (hasTransition)
		modifier.SetTransitionDefault (transition);
	modifier.FinalizeModification ();
	// Checks again on the node: the checks above show that the elbow and the transition took their
	// values, this one that the node took the elbow and the transition.
	if (!NodeHoldsRequest (routingNode, node))
		return APIERR_NOTDONE;
	return std::nullopt;
}

// The cross section of every segment. Refused values are counted: a route of a section other than
// the one asked for would pass for success.
std::optional<GSErrCode> ApplySegmentDefaults (const RouteRequest& request, ACAPI::MEP::RoutingSegmentDefault& segment)
{
	// With no section field given, the segment default stays as the tool has it and there is
	// nothing to read back.
	if (!request.width && !request.height && !request.shapeName && !request.referenceId && !request.preferenceTable)
		return std::nullopt;
	std::optional<GSErrCode> failed;
	ACAPI::MEP::RoutingSegmentDefault::Modifier modifier (segment);
	// The table first: the reference id is a row of it.
	if (request.preferenceTable)
		KeepFirst (failed, modifier.SetPreferenceTableId (TableIdFromText (*request.preferenceTable)));
	if (request.shapeName)
		if (const std::optional<ACAPI::MEP::ConnectorShape> shape = MEPShapeFromName (*request.shapeName))
			KeepFirst (failed, modifier.SetCrossSectionShape (*shape));
	if (request.width)
		KeepFirst (failed, modifier.SetCrossSectionWidth (*request.width));
	if (request.height)
		KeepFirst (failed, modifier.SetCrossSectionHeight (*request.height));
	if (request.referenceId && *request.referenceId >= 0)
		KeepFirst (failed, modifier.SetCrossSectionReferenceId (static_cast<UInt32> (*request.referenceId)));
	// Returning before the finalization drops the values that were accepted too, so the section is
	// changed as a whole or not at all.
	if (failed.has_value ())
		return failed;
	modifier.FinalizeModification ();
	// Setters that succeed do not prove that the section came out as asked, so the finalized
	// segment is compared with the request.
	if (!SegmentHoldsRequest (request, segment))
		return APIERR_NOTDONE;
	return std::nullopt;
}

std::optional<GSErrCode> ApplyElementDefaults (const RouteRequest& request, const ACAPI::MEP::RoutingSegmentDefault& segment,
											   const ACAPI::MEP::RoutingNodeDefault& node, ACAPI::MEP::RoutingElementDefault& route)
{
	std::optional<GSErrCode> failed;
	ACAPI::MEP::RoutingElementDefault::Modifier modifier (route);
	// The segment is handed over even when nothing was asked of it. The node and the MEP system
	// are set only on request, which leaves the route default's own ones in place otherwise.
	KeepFirst (failed, modifier.SetRoutingSegmentDefault (segment));
	if (request.routingNode)
		KeepFirst (failed, modifier.SetRoutingNodeDefault (node));
	if (request.mepSystem)
		KeepFirst (failed, modifier.SetMEPSystem (*request.mepSystem));
	if (failed.has_value ())
		return failed;
	modifier.FinalizeModification ();
	// Reads the values from the route default and not from the segment and node passed in, since
	// the route default is what gets placed. The tests for a given node and system come first in
	// their conditions, so the optionals are not dereferenced when empty.
	if (!SegmentHoldsRequest (request, route.GetRoutingSegmentDefault ()) ||
		(request.routingNode && !NodeHoldsRequest (*request.routingNode, route.GetRoutingNodeDefault ())) ||
		(request.mepSystem && route.GetMEPSystem () != *request.mepSystem))
		return APIERR_NOTDONE;
	return std::nullopt;
}

// Changes only the header's layer of one element of the route.
GSErrCode SetElementLayer (const API_Guid& guid, API_AttributeIndex layer)
{
	API_Element element {};
	// The element is fetched by its guid so that the change starts from its present data.
	element.header.guid = guid;
	if (const GSErrCode err = ACAPI_Element_Get (&element); err != NoError)
		return err;
	element.header.layer = layer;
	API_Element mask;
	// The mask is cleared and then marks the layer alone; without the clearing, leftover bits
	// could mark other fields as changed.
	ACAPI_ELEMENT_MASK_CLEAR (mask);
	ACAPI_ELEMENT_MASK_SET (mask, API_Elem_Head, layer);
	return ACAPI_Element_Change (&element, &mask, nullptr, 0, true);
}

// The route, each segment with its rigid segments, each node with its elbows and transitions;
// every part is tried, the first failure's code is kept.
std::optional<GSErrCode> SetRouteLayer (const UniqueID& routeId, API_AttributeIndex layer)
{
	std::optional<GSErrCode> failed;
	// Notes the first failure and goes on, so that one refused part does not leave the rest of the
	// route untried.
	const auto set = [&] (const UniqueID& id) {
		if (const GSErrCode err = SetElementLayer (id.GetAPIGuid (), layer); err != NoError && !failed.has_value ())
			failed = err;
	};
	// The route's own element comes first, its parts after it. For a route of two segments with
	// one rigid segment each and three nodes, one of them with an elbow, that is 1 + 2 + 2 + 3 + 1
	// = 9 layer changes.
	set (routeId);
	const ACAPI::Result<ACAPI::MEP::RoutingElement> route = ACAPI::MEP::RoutingElement::Get (routeId);
	if (route.IsErr ()) {
		// Without the route its parts cannot be listed. An error from setting the route's own
		// layer came first and keeps its place.
		if (!failed.has_value ())
			failed = route.UnwrapErr ().code;
		return failed;
	}
	for (const UniqueID& segmentId : route.Unwrap ().GetRoutingSegmentIds ()) {
		set (segmentId);
		if (const ACAPI::Result<ACAPI::MEP::RoutingSegment> segment = ACAPI::MEP::RoutingSegment::Get (segmentId); segment.IsOk ())
			for (const UniqueID& rigid : segment.Unwrap ().GetRigidSegmentIds ())
				set (rigid);
	}
	for (const UniqueID& nodeId : route.Unwrap ().GetRoutingNodeIds ()) {
		set (nodeId);
		if (const ACAPI::Result<ACAPI::MEP::RoutingNode> node = ACAPI::MEP::RoutingNode::Get (nodeId); node.IsOk ()) {
			for (const UniqueID& elbow : node.Unwrap ().GetElbowIds ())
				set (elbow);
			for (const UniqueID& transition : node.Unwrap ().GetTransitionIds ())
				set (transition);
		}
	}
	return failed;
}

GS::ObjectState CreateOneRoutingElement (const GS::ObjectState& item)
{
	RouteRequest request;
	// Everything that can be judged from the item alone is settled here, before a default is made.
	if (std::optional<GS::ObjectState> refused = ReadRouteRequest (item, request))
		return *refused;

	ACAPI::Result<ACAPI::MEP::RoutingElementDefault> created = ACAPI::MEP::RoutingElementDefault::Create (ACAPI_GetToken (), request.domain);
	if (created.IsErr ())
		return ItemError (created.UnwrapErr ().code, "Failed to create the routing element default.");
	// A reference into the result, not a copy: the modifiers below change the very default that
	// Place is called on.
	ACAPI::MEP::RoutingElementDefault& routeDefault = created.Unwrap ();

	// Node and segment are prepared before the route default takes them in. A refusal in one of
	// these three steps returns before Place, so it leaves the project without a new route.
	ACAPI::MEP::RoutingNodeDefault node = routeDefault.GetRoutingNodeDefault ();
	if (request.routingNode)
		if (const std::optional<GSErrCode> failed = ApplyRoutingNodeDefaults (*request.routingNode, node))
			return ItemError (*failed, "A value of the 'defaults.routingNode' parameter could not be set; nothing was placed.");
	ACAPI::MEP::RoutingSegmentDefault segment = routeDefault.GetRoutingSegmentDefault ();
	if (const std::optional<GSErrCode> failed = ApplySegmentDefaults (request, segment))
		return ItemError (*failed, "A value of the cross section parameters could not be set; nothing was placed.");
	if (const std::optional<GSErrCode> failed = ApplyElementDefaults (request, segment, node, routeDefault))
		return ItemError (*failed, "The cross section or the MEP system could not be set on the routing element default; nothing was placed.");

	// The cross section, the node settings and the system already sit in the default, so the call
	// brings little more than the points.
	const ACAPI::Result<UniqueID> placed = routeDefault.Place (request.points, {}, {}, std::nullopt);
	if (placed.IsErr ())
		return ItemError (placed.UnwrapErr ().code, "Failed to place the routing element.");
	const API_Guid routeGuid = placed.Unwrap ().GetAPIGuid ();

	// The layer can be set only now, because SetRouteLayer works on the guids of placed elements.
	if (request.layer)
		if (const std::optional<GSErrCode> failed = SetRouteLayer (placed.Unwrap (), *request.layer)) {
			// A route that keeps parts on another layer and answers no id would be an orphan: take it back.
			if (ACAPI_Element_Delete ({ routeGuid }) == NoError)
				return ItemError (*failed, "The layer of the routing element or of some of its parts could not be set; nothing was placed.");
			// Reached when the deletion failed as well. The route is still in the project, so the
			// message carries its guid for the script to find it by.
			return CreateErrorResponse (*failed, GS::UniString::Printf ("The routing element with guid %T was placed, but the layer of it or of some of its parts could not be set.",
																		APIGuid2GSGuid (routeGuid).ToUniString ().ToPrintf ()));
		}
	return CreateIdObjectState ("elementId", routeGuid);
}

// ---- components ----------------------------------------------------------------------------------

// The default's insulation as "defaults" asks; the code of a refused thickness.
std::optional<GSErrCode> ApplyInsulation (const GS::ObjectState& defaults, ACAPI::MEP::ElementDefault& elementDefault)
{
	ACAPI::MEP::ElementDefault::Modifier modifier (elementDefault);
	bool remove = false;
	// True only when the field is given and true; "removeInsulation": false changes nothing.
	const bool removes = defaults.Get ("removeInsulation", remove) && remove;
	if (removes)
		modifier.RemoveInsulation ();
	double thickness = 0.0;
	const bool thickens = defaults.Get ("insulationThickness", thickness);
	if (thickens)
		if (const ACAPI::Result<void> set = modifier.SetInsulationThickness (thickness); set.IsErr ())
			return set.UnwrapErr ().code;	// dropped unfinalized: nothing of it counts
	modifier.FinalizeModification ();
	// The finalization answers nothing: only the default read back tells that Archicad took the change,
	// and an element placed without it would pass for the one asked for.
	const std::optional<double> held = elementDefault.GetInsulationThickness ();
	// Each request is compared with what the default holds now. After a removal, a thickness still
	// there is a failure. For an asked 0.03, a held 0.03 passes, while no thickness at all or 0.05
	// gives APIERR_NOTDONE. The small tolerance absorbs rounding of the double.
	if ((removes && held.has_value ()) || (thickens && !(held.has_value () && std::abs (*held - thickness) <= 1e-9)))
		return APIERR_NOTDONE;
	return std::nullopt;
}

// Whether the placed element has a port of the domain.
bool HasPortOfDomain (const UniqueID& placed, ACAPI::MEP::Domain domain)
{
	ACAPI::Result<ACAPI::MEP::Element> element = ACAPI::MEP::Element::Get (placed);
	// An element that cannot be read cannot show the port, so it counts as not having one and
	// PlaceComponent takes it back.
	if (element.IsErr ())
		return false;
	// One matching port is enough. Ports that cannot be fetched or do not tell their domain are
	// passed over.
	for (const UniqueID& portId : element.Unwrap ().GetPortIDs ())
		if (ACAPI::Result<ACAPI::MEP::Port> port = ACAPI::MEP::Port::Get (portId); port.IsOk ()) {
			const ACAPI::Result<ACAPI::MEP::Domain> portDomain = port.Unwrap ().GetDomain ();
			if (portDomain.IsOk () && portDomain.Unwrap () == domain)
				return true;
		}
	return false;
}

// Creates the tool default of the kind, applies "defaults" and places the component. Equipment
// takes no domain of its own: its library part brings the ports, so an asked domain is held to
// the placed ports, and an element without one of them is taken back.
template <typename Default>
GS::ObjectState PlaceComponent (ACAPI::Result<Default> created, const GS::ObjectState& item, const API_Coord3D& position, const ACAPI::MEP::Orientation& orientation,
								std::optional<ACAPI::MEP::Domain> portDomain = std::nullopt)
{
	// The result of creating the default comes in unchecked, so the callers need no error handling
	// of their own for each kind.
	if (created.IsErr ())
		return ItemError (created.UnwrapErr ().code, "Failed to place the MEP element.");
	Default& elementDefault = created.Unwrap ();
	GS::ObjectState defaults;
	// The insulation goes into the default before placing; a refusal here returns while nothing
	// has been placed yet.
	if (item.Get ("defaults", defaults))
		if (const std::optional<GSErrCode> failed = ApplyInsulation (defaults, elementDefault))
			return ItemError (*failed, "Failed to apply the 'defaults' parameter; nothing was placed.");
	const ACAPI::Result<UniqueID> placed = elementDefault.Place (position, orientation, std::nullopt);
	if (placed.IsErr ())
		return ItemError (placed.UnwrapErr ().code, "Failed to place the MEP element.");
	const API_Guid guid = placed.Unwrap ().GetAPIGuid ();
	// The ports can be looked at only on a placed element, so this check has to follow Place and
	// undo it by deleting. The three other kinds pass no port domain and skip it.
	if (portDomain.has_value () && !HasPortOfDomain (placed.Unwrap (), *portDomain)) {
		GS::Array<API_Guid> placedGuids;
		placedGuids.Push (guid);
		ACAPI_Element_Delete (placedGuids);
		return CreateErrorResponse (InvalidInput, "The Equipment tool has no library part with " + MEPDomainNames (*portDomain) + " ports; nothing was placed.");
	}
	return CreateIdObjectState ("elementId", guid);
}

GS::ObjectState CreateOneMEPElement (const GS::ObjectState& item)
{
	GS::UniString type;
	// A missing type leaves the text empty, which is handled like "Equipment" further down but
	// still needs a domain because of the check below.
	item.Get ("type", type);
	GS::ObjectState positionItem;
	if (!item.Get ("position", positionItem))
		return ItemError (InvalidInput, "Missing 'position' parameter.");
	const std::optional<ACAPI::MEP::Domain> domain = ReadDomain (item);
	// Guards the dereferences of the domain below: Terminal, Accessory and Fitting are reached
	// only with a domain present.
	if (type != "Equipment" && !domain.has_value ())
		return ItemError (InvalidInput, "The 'domain' parameter is required for this element type.");

	ACAPI::MEP::Orientation orientation;
	GS::ObjectState vector;
	if (item.Get ("orientationDirection", vector))
		orientation.direction = Get3DCoordinateFromObjectState (vector);
	if (item.Get ("orientationRotation", vector))
		orientation.rotation = Get3DCoordinateFromObjectState (vector);

	GS::ObjectState defaults;
	bool removeInsulation = false;
	// The two contradict each other, so the item is refused before a default is made. The mere
	// presence of a thickness is enough when the removal is true; with "removeInsulation": false a
	// thickness may be given.
	if (item.Get ("defaults", defaults) && defaults.Get ("removeInsulation", removeInsulation) && removeInsulation && defaults.Contains ("insulationThickness"))
		return ItemError (InvalidInput, "The 'removeInsulation' and 'insulationThickness' parameters cannot be given together.");

	const API_Coord3D position = Get3DCoordinateFromObjectState (positionItem);
	const API_Token token = ACAPI_GetToken ();
	// Any other type text places Equipment, whose ports must be of the domain when one is asked.
	if (type == "Terminal")
		return PlaceComponent (ACAPI::MEP::TerminalDefault::Create (token, *domain), item, position, orientation);
	if (type == "Accessory")
		return PlaceComponent (ACAPI::MEP::AccessoryDefault::Create (token, *domain), item, position, orientation);
	if (type == "Fitting")
		return PlaceComponent (ACAPI::MEP::FittingDefault::Create (token, *domain), item, position, orientation);
	// The domain is passed on for the check of the placed ports, not for creating the default.
	// When it is empty, that check is left out.
	return PlaceComponent (ACAPI::MEP::EquipmentDefault::Create (token), item, position, orientation, domain);
}


}

GS::ObjectState CreateMEPRoutingElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	// The function for one item is passed as a plain pointer, so it has to get all it needs from
	// the item itself.
	return MEPPlacement::CreateInOneStep (parameters, "routingElementsData", "Invalid or missing 'routingElementsData' parameter.", "Create MEP Routing Elements",
							CreateOneRoutingElement);
}

GS::ObjectState CreateMEPElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	// Shares the batch rules of the routes: one undoable step for the list, and one answer per
	// item under "elements".
	return MEPPlacement::CreateInOneStep (parameters, "elementsData", "Invalid or missing 'elementsData' parameter.", "Create MEP Elements", CreateOneMEPElement);
}
