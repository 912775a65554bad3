// Reading routes: a route's own settings, its polyline, its segments with their cross sections and
// rigid segments, and its nodes with their elbows and transitions.
#include "Commands/MEP/MEPCommands.hpp"
#include "Commands/MEP/MEPVocabulary.hpp"

#include "Converters/AttributeConverters.hpp"
#include "Converters/EnumerationNames.hpp"
#include "Converters/PolygonConverters.hpp"
#include "Framework/ObjectItems.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/MEPRouting.hpp"

using namespace MEPVocabulary;

namespace {

// Answers the attribute's guid in place of its index, in the same form that CreateIdObjectState
// gives the element ids in this answer.
GS::ObjectState CreateMEPSystemIdObjectState (API_AttributeIndex mepSystem)
{
	return CreateIdObjectState ("attributeId", GetAttributeGuidFromIndex (API_MEPSystemID, mepSystem));
}

// Describes one placed segment with its own values, not the route's default parameters. The begin
// and end node ids link it to the entries of the route's "nodes" list.
GS::ObjectState CreateSegmentObjectState (const ACAPI::MEP::RoutingSegment& segment)
{
	GS::ObjectState item;
	AddElementIdIfAvailable (item, "elementId", segment.GetUniqueId ());
	AddElementIdIfAvailable (item, "routingElementId", segment.GetRoutingElementId ());
	item.Add ("crossSectionWidth", segment.GetCrossSectionWidth ());
	item.Add ("crossSectionHeight", segment.GetCrossSectionHeight ());
	item.Add ("crossSectionShape", MEPShapeNames (segment.GetCrossSectionShape ()));
	// Left out when Archicad answers with an error. The unsigned id is widened to Int64 so that
	// values above 2147483647 stay positive.
	if (ACAPI::Result<UInt32> referenceId = segment.GetCrossSectionReferenceId (); referenceId.IsOk ())
		item.Add ("crossSectionReferenceId", static_cast<Int64> (referenceId.Unwrap ()));
	AddGuidIfAvailable (item, "preferenceTableId", segment.GetPreferenceTableId ());
	AddElementIdIfAvailable (item, "beginNodeId", segment.GetBeginNodeId ());
	AddElementIdIfAvailable (item, "endNodeId", segment.GetEndNodeId ());
	item.Add ("anchor", AnchorIdToString (segment.GetAnchor ()));
	item.Add ("referenceLineOffsetX", segment.GetReferenceLineOffsetX ());
	item.Add ("referenceLineOffsetY", segment.GetReferenceLineOffsetY ());
	item.Add ("wallThickness", segment.GetWallThickness ());
	// A segment without a flange size has no key at all, which keeps it apart from a size of 0.
	if (const std::optional<double> flangeSize = segment.GetFlangeSize ())
		item.Add ("flangeSize", *flangeSize);
	AddMEPEnumName (item, "connectionStyle", ConnectionStyleNames, segment.GetConnectionStyle ());
	// Rigid segments are listed by id only and are not opened here, so an id in this list does not
	// show that the element can be read.
	const auto addRigidSegment = item.AddList<GS::ObjectState> ("rigidSegments");
	for (const ACAPI::MEP::UniqueID& rigidSegment : segment.GetRigidSegmentIds ())
		addRigidSegment (CreateIdObjectState ("elementId", rigidSegment.GetAPIGuid ()));
	return item;
}

// Describes one node of the route. Its elbows and transitions are listed as ids, and their
// parameters are not part of this answer.
GS::ObjectState CreateNodeObjectState (const ACAPI::MEP::RoutingNode& node)
{
	GS::ObjectState item;
	AddElementIdIfAvailable (item, "elementId", node.GetUniqueId ());
	AddElementIdIfAvailable (item, "routingElementId", node.GetRoutingElementId ());
	item.Add ("position", Create3DCoordinateObjectState (node.GetPosition ()));
	// The segment ids are optional on both sides. A node with no segment on one side leaves that
	// key out, so readers must not expect both.
	if (const std::optional<ACAPI::MEP::UniqueID> incoming = node.GetIncomingSegmentId ())
		AddElementIdIfAvailable (item, "incomingSegmentId", *incoming);
	if (const std::optional<ACAPI::MEP::UniqueID> outgoing = node.GetOutgoingSegmentId ())
		AddElementIdIfAvailable (item, "outgoingSegmentId", *outgoing);
	AddMEPEnumName (item, "preferredTransitionPlacement", PreferredTransitionPlacementNames, node.GetPreferredTransitionPlacement ());
	const auto addElbow = item.AddList<GS::ObjectState> ("elbows");
	for (const ACAPI::MEP::UniqueID& elbow : node.GetElbowIds ())
		addElbow (CreateIdObjectState ("elementId", elbow.GetAPIGuid ()));
	const auto addTransition = item.AddList<GS::ObjectState> ("transitions");
	for (const ACAPI::MEP::UniqueID& transition : node.GetTransitionIds ())
		addTransition (CreateIdObjectState ("elementId", transition.GetAPIGuid ()));
	return item;
}

// Puts the route's own settings first, then its points, segments and nodes. The settings need
// nothing but the route, while each segment and node is opened by id and can fail on its own.
GS::ObjectState CreateRoutingElementObjectState (const ACAPI::MEP::RoutingElement& route)
{
	GS::ObjectState item;
	item.Add ("domain", MEPDomainNames (route.GetDomain ()));
	item.Add ("mepSystemId", CreateMEPSystemIdObjectState (route.GetMEPSystem ()));
	item.Add ("offsetFromHomeStory", route.GetOffsetFromHomeStory ());
	AddGuidIfAvailable (item, "branchPreferenceTableId", route.GetBranchPreferenceTableId ());
	// The connected ports are optional at both ends and independent of each other. An end without
	// a port leaves its key out.
	if (const std::optional<ACAPI::MEP::UniqueID> port = route.GetLogicallyConnectedPortIdAtRouteBegin ())
		AddGuidIfAvailable (item, "logicallyConnectedPortIdAtRouteBegin", *port);
	if (const std::optional<ACAPI::MEP::UniqueID> port = route.GetLogicallyConnectedPortIdAtRouteEnd ())
		AddGuidIfAvailable (item, "logicallyConnectedPortIdAtRouteEnd", *port);
	AddMEPEnumName (item, "cutPlanePosition", CutPlanePositionNames, route.GetCutPlanePosition ());
	AddMEPEnumName (item, "floorPlanDisplayOption", FloorPlanDisplayOptionNames, route.GetFloorPlanDisplayOption ());
	AddMEPEnumName (item, "showProjection", ShowProjectionNames, route.GetShowProjection ());
	AddMEPEnumName (item, "onStoryVisibility", OnStoryVisibilityNames, route.GetOnStoryVisibility ());

	// The points keep the order in which GetPolyLine returns them, so neighbouring entries are
	// neighbouring points of the route.
	const auto addPoint = item.AddList<GS::ObjectState> ("polyline");
	for (const API_Coord3D& point : route.GetPolyLine ())
		addPoint (Create3DCoordinateObjectState (point));
	// A segment or node Archicad cannot give is left out of its list.
	const auto addSegment = item.AddList<GS::ObjectState> ("segments");
	// Because failures are skipped, a position in this list need not be the position in the
	// route's id list. If the second of three ids fails, the third segment is entry 1 and not
	// entry 2. Match entries by elementId.
	for (const ACAPI::MEP::UniqueID& segmentId : route.GetRoutingSegmentIds ())
		if (ACAPI::Result<ACAPI::MEP::RoutingSegment> segment = ACAPI::MEP::RoutingSegment::Get (segmentId); segment.IsOk ())
			addSegment (CreateSegmentObjectState (segment.Unwrap ()));
	// Skips failures as the segments do, so a beginNodeId or endNodeId above can name a node that
	// has no entry here.
	const auto addNode = item.AddList<GS::ObjectState> ("nodes");
	for (const ACAPI::MEP::UniqueID& nodeId : route.GetRoutingNodeIds ())
		if (ACAPI::Result<ACAPI::MEP::RoutingNode> node = ACAPI::MEP::RoutingNode::Get (nodeId); node.IsOk ())
			addNode (CreateNodeObjectState (node.Unwrap ()));
	return item;
}

}

GS::ObjectState GetMEPRoutingElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems items;
	if (!GetObjectItems (parameters, "elements", items))
		return CreateErrorResponse (APIERR_BADPARS, "Invalid or missing 'elements' parameter.");

	GS::ObjectState response;
	const auto addRoute = response.AddList<GS::ObjectState> ("routingElements");
	for (const GS::ObjectState& item : items) {
		ACAPI::Result<ACAPI::MEP::RoutingElement> route = ACAPI::MEP::RoutingElement::Get (MEPIdOf (GetGuidFromArrayItem ("elementId", item)));
		// The error takes the route's place in the list, so the answer keeps one entry per item
		// and can be matched to the request by position.
		if (route.IsErr ()) {
			addRoute (CreateErrorResponse (route.UnwrapErr ().code, "Failed to get the routing element."));
			continue;
		}
		addRoute (CreateRoutingElementObjectState (route.Unwrap ()));
	}
	return response;
}
