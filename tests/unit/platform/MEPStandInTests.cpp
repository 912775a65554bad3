// The stand-in's MEP model: routes laid through points with their parts and end ports, components
// and symmetric port connections, the kind and domain tests, MEP elements as type-150 elements
// (listed, their header's layer changed, deleted with their parts and undone), the distribution
// systems graph, the project file and the invariants the model checks hold the store to.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIErrors.hpp"
#include "ACAPI/MEPDistributionSystemsGraph.hpp"
#include "ACAPI/MEPElementKinds.hpp"
#include "ACAPI/MEPDefaults.hpp"
#include "ACAPI/MEPParts.hpp"
#include "Core/DomainHooks.hpp"
#include "MEP/MEPStore.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/MEP.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>

namespace {

using namespace ACAPI::MEP;
using acstub::model::FindMEPObject;
using acstub::model::FindMEPPort;
using acstub::model::TheSession;

// Makes an id that carries this add-on's own token. The reading functions refuse the same guid
// under an empty token, which the tests use to play an id from elsewhere.
UniqueID Id (const API_Guid& guid)
{
	return UniqueID (guid, ACAPI_GetToken ());
}

// Gives each test the same starting project: a ventilation table, a route through four points and
// a terminal connected to the route's begin. Counts in the tests, such as 13 listed elements,
// follow from this setup, so a change here moves them.
class MEPStandInTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		acstub::ResetProject ();
		// Each row pairs a reference id with its size, so the route below, laid with id 160, gets
		// segments 0.16 wide. The table has to exist before the route whose spec names it.
		table = acstub::AddMEPPreferenceTable (Domain::Ventilation, "Round Duct", { { 200, 0.2 }, { 160, 0.16 } });
		acstub::MEPRouteSpec spec;
		// The first three points lie on one line along x and the last leg turns to y. This gives
		// one inner node that runs straight on and one that turns.
		spec.points = { { 0.0, 0.0, 3.0 }, { 2.0, 0.0, 3.0 }, { 4.0, 0.0, 3.0 }, { 4.0, 3.0, 3.0 } };
		spec.preferenceTable = table;
		spec.referenceId = 160;
		spec.mepSystem = 1;
		route = acstub::AddMEPRoute (spec);
		// The terminal's port stands on the route's begin, facing it, of its size.
		acstub::MEPPortSpec port;
		port.name = "Supply";
		// The offset counts from the component's position: -0.5 + 0.5 = 0.0, so the port lands on
		// the route's first point (0, 0, 3).
		port.offset = { 0.5, 0.0, 0.0 };
		port.width = port.height = 0.16;
		terminal = acstub::AddMEPComponent ("Terminal", Domain::Ventilation, { -0.5, 0.0, 3.0 }, { port });
		// A fatal failure here makes GoogleTest skip the test body, so no test runs on a setup
		// whose ports did not connect.
		ASSERT_TRUE (acstub::ConnectMEPPorts (acstub::GetMEPRouteEndPorts (route).first, acstub::GetMEPPortsOf (terminal)[0]));
	}
	void TearDown () override
	{
		// Checks the model's invariants on whatever the test left behind, and has to come before
		// the reset that clears it. A test whose own expectations hold still fails here if it
		// leaves the session's project inconsistent.
		EXPECT_EQ (acstub::model::CheckDomains (TheSession ().project), std::vector<std::string> {});
		acstub::ResetStandIn ();
	}

	// The guid must belong to a MEP object in the session's current project: the lookup gives null
	// for a missing one, and that is dereferenced here unchecked. Tests that delete the route
	// therefore take what they need from it first.
	const acstub::model::MEPObjectData& Object (const API_Guid& guid) { return *FindMEPObject (TheSession ().project, guid); }

	// Lists the elements of the external type, narrowed to one class if a class id is given. A
	// failed call is recorded as a test failure, but the function still returns whatever the list
	// holds.
	std::vector<API_Guid> Listed (const API_Guid& classId = {})
	{
		API_ElemType type (API_ExternalElemID);
		type.classID = classId;
		GS::Array<API_Guid> list;
		EXPECT_EQ (ACAPI_Element_GetElemList (type, &list, 0, APINULLGuid), NoError);
		return std::vector<API_Guid> (list.begin (), list.end ());
	}

	API_Guid table {};
	API_Guid route {};
	API_Guid terminal {};
};

TEST_F (MEPStandInTest, ARouteRunsThroughItsPointsWithAnElbowWhereItTurns)
{
	const auto& data = Object (route);
	ASSERT_EQ (data.nodes.size (), 4u);
	ASSERT_EQ (data.segments.size (), 3u);
	const double expected[][3] = { { 0.0, 0.0, 3.0 }, { 2.0, 0.0, 3.0 }, { 4.0, 0.0, 3.0 }, { 4.0, 3.0, 3.0 } };
	for (size_t i = 0; i < 4; ++i) {
		const auto& node = Object (data.nodes[i]);
		EXPECT_EQ (node.position.x, expected[i][0]);
		EXPECT_EQ (node.position.y, expected[i][1]);
		// The straight node 1 has no elbow; node 2 turns by 90 degrees.
		EXPECT_EQ (node.elbows.size (), i == 2 ? 1u : 0u) << i;
		EXPECT_TRUE (node.transitions.empty ());
	}
	// Segment i joins nodes i and i + 1, so four points give four nodes and three segments.
	for (size_t i = 0; i < 3; ++i) {
		const auto& segment = Object (data.segments[i]);
		EXPECT_EQ (segment.beginNode, data.nodes[i]);
		EXPECT_EQ (segment.endNode, data.nodes[i + 1]);
		EXPECT_EQ (segment.width, 0.16);	// the table's row 160
		EXPECT_EQ (segment.rigidSegments.size (), 1u);
		EXPECT_TRUE (IsRigidSegment (Id (segment.rigidSegments[0])));
	}
	EXPECT_TRUE (IsElbow (Id (Object (data.nodes[2]).elbows[0])));
	// A port at each end, pointing away from the route.
	const auto [begin, end] = acstub::GetMEPRouteEndPorts (route);
	// The route leaves its begin along +x, so outward there is -x. Its last leg runs along +y, so
	// outward at the end is +y.
	EXPECT_EQ (FindMEPPort (TheSession ().project, begin)->orientation.direction.x, -1.0);
	EXPECT_EQ (FindMEPPort (TheSession ().project, end)->orientation.direction.y, 1.0);
	// A connection is stored on both ports, each naming the other, so both sides are read.
	EXPECT_EQ (FindMEPPort (TheSession ().project, begin)->connectedPort, acstub::GetMEPPortsOf (terminal)[0]);
	EXPECT_EQ (FindMEPPort (TheSession ().project, acstub::GetMEPPortsOf (terminal)[0])->connectedPort, begin);

	acstub::MEPRouteSpec bad;
	bad.points = { { 0.0, 0.0, 0.0 } };
	EXPECT_THROW (acstub::AddMEPRoute (bad), std::invalid_argument);
	// Two distinct points clear the point count, which leaves the missing table row as the reason
	// for the second throw.
	bad.points = { { 0.0, 0.0, 0.0 }, { 1.0, 0.0, 0.0 } };
	bad.preferenceTable = table;
	bad.referenceId = 100;	// no such row
	EXPECT_THROW (acstub::AddMEPRoute (bad), std::invalid_argument);
	// A taken port connects no further.
	acstub::MEPPortSpec port;
	// The new component's own port is free, so the refusal comes from the terminal's side, whose
	// port the route already holds.
	const API_Guid other = acstub::AddMEPComponent ("Accessory", Domain::Ventilation, { 9.0, 0.0, 0.0 }, { port });
	EXPECT_FALSE (acstub::ConnectMEPPorts (acstub::GetMEPPortsOf (other)[0], acstub::GetMEPPortsOf (terminal)[0]));
	EXPECT_FALSE (acstub::ConnectMEPPorts (begin, end));	// the same element
}

TEST_F (MEPStandInTest, KindAndDomainTestsHoldForTheirElementsOnly)
{
	// The function wrapper gives the kind tests one common type, so further kinds can be added as
	// a row with a matching guid.
	const std::vector<std::pair<std::function<bool (const UniqueID&)>, API_Guid>> kinds = {
		{ IsRoutingElement, route }, { IsTerminal, terminal },
	};
	for (const auto& [test, guid] : kinds)
		EXPECT_TRUE (test (Id (guid)));
	EXPECT_FALSE (IsTerminal (Id (route)));
	// A segment belongs to a route but is not itself a routing element; the test looks at the
	// object's own kind.
	EXPECT_FALSE (IsRoutingElement (Id (Object (route).segments[0])));
	EXPECT_FALSE (IsRoutingElement (UniqueID (route, API_Token {})));	// another add-on's id
	EXPECT_FALSE (IsRoutingElement (Id (APINULLGuid)));
	// A port's guid is known to the model, yet ports are no elements and so pass no such test.
	EXPECT_FALSE (IsRoutingElement (Id (acstub::GetMEPPortsOf (route)[0])));
	EXPECT_TRUE (IsVentilation (Id (route)));
	EXPECT_FALSE (IsPiping (Id (route)));
	// A value past the enumeration is stored and passes no domain test.
	ASSERT_TRUE (acstub::SetMEPEnumValue (terminal, "domain", 7));
	EXPECT_FALSE (IsVentilation (Id (terminal)) || IsPiping (Id (terminal)) || IsCableCarrier (Id (terminal)));
	EXPECT_FALSE (acstub::SetMEPEnumValue (terminal, "nonsense", 1));
}

TEST_F (MEPStandInTest, MEPElementsAreListedAndTheirLayerChangesUnlessLocked)
{
	const std::vector<API_Guid> all = Listed ();
	// The route, its 4 nodes, 3 segments with a rigid segment each, 1 elbow, and the terminal.
	EXPECT_EQ (all.size (), 13u);
	EXPECT_EQ (Listed (RoutingElementID), std::vector<API_Guid> { route });
	EXPECT_EQ (Listed (TerminalID), std::vector<API_Guid> { terminal });
	EXPECT_TRUE (Listed (ElectricalPanelID).empty ());

	// Just the guid is filled in; the call finds the element by it and fills in the type and class
	// checked below.
	API_Element element {};
	element.header.guid = route;
	ASSERT_EQ (ACAPI_Element_Get (&element), NoError);
	EXPECT_EQ (element.header.type.typeID, API_ExternalElemID);
	EXPECT_EQ (element.header.type.classID, RoutingElementID);

	GS::UniString layerName ("MEP Layer");
	API_Attribute newLayer {};
	newLayer.header.typeID = API_LayerID;
	newLayer.header.uniStringNamePtr = &layerName;
	ASSERT_EQ (ACAPI_Attribute_Create (&newLayer, nullptr), NoError);
	// The index is assigned by the create call and read back from the header, so the test does not
	// depend on which layers the project already has.
	const API_AttributeIndex layer = newLayer.header.index;
	API_Element mask {};
	// Setting the layer field to -1 marks it as the one to change. The rest of the mask stays
	// zero, so other fields of the element are left alone.
	mask.header.layer = API_AttributeIndex (-1);
	element.header.layer = layer;
	// The same change is made twice: outside an undoable command it is refused, and inside one it
	// goes through.
	EXPECT_EQ (ACAPI_Element_Change (&element, &mask, nullptr, 0, true), APIERR_NEEDSUNDOSCOPE);
	EXPECT_EQ (ACAPI_CallUndoableCommand ("Layer", [&] { return ACAPI_Element_Change (&element, &mask, nullptr, 0, true); }), NoError);
	API_Elem_Head header {};
	header.guid = route;
	ASSERT_EQ (ACAPI_Element_GetHeader (&header), NoError);
	EXPECT_EQ (header.layer, layer);

	// An index with no layer behind it is refused while the route's present layer is still
	// unlocked, so this error cannot be mistaken for the lock.
	element.header.layer = API_AttributeIndex (999);
	EXPECT_EQ (ACAPI_CallUndoableCommand ("Layer", [&] { return ACAPI_Element_Change (&element, &mask, nullptr, 0, true); }), APIERR_BADINDEX);
	// The route was moved to this layer above, so the lock is on the layer it stands on, not on
	// the one it is sent to. That alone stops both the move away and the delete.
	ASSERT_TRUE (acstub::SetLayerLocked (layer, true));
	element.header.layer = API_AttributeIndex (1);
	EXPECT_EQ (ACAPI_CallUndoableCommand ("Layer", [&] { return ACAPI_Element_Change (&element, &mask, nullptr, 0, true); }), APIERR_LAYERLOCKED);
	EXPECT_EQ (ACAPI_CallUndoableCommand ("Delete", [&] { return ACAPI_Element_Delete ({ route }); }), APIERR_LAYERLOCKED);
}

TEST_F (MEPStandInTest, DeletingARouteTakesItsPartsAndPortsAlongAndAnUndoBringsThemBack)
{
	const API_Guid terminalPort = acstub::GetMEPPortsOf (terminal)[0];
	// The guid is copied out before the delete, since afterwards the route can no longer be looked
	// up through Object.
	const API_Guid segment = Object (route).segments[0];
	// A part cannot be deleted by itself; it goes with its route. If it could, the route would be
	// left with more nodes than its segments can join.
	EXPECT_EQ (ACAPI_CallUndoableCommand ("Delete", [&] { return ACAPI_Element_Delete ({ segment }); }), APIERR_REFUSEDCMD);
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Delete", [&] { return ACAPI_Element_Delete ({ route }); }), NoError);
	// Twelve of the 13 elements go: the route, 4 nodes, 3 segments, 3 rigid segments and the
	// elbow. The connected terminal stays.
	EXPECT_EQ (Listed (), std::vector<API_Guid> { terminal });
	EXPECT_EQ (FindMEPObject (TheSession ().project, segment), nullptr);
	// The surviving port has to be freed as well, or it would name a port that no longer exists.
	EXPECT_EQ (FindMEPPort (TheSession ().project, terminalPort)->connectedPort, APINULLGuid);
	API_Elem_Head header {};
	header.guid = route;
	EXPECT_EQ (ACAPI_Element_GetHeader (&header), APIERR_BADID);

	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (title, "Delete");
	EXPECT_EQ (Listed ().size (), 13u);
	// The undo brings back the connection along with the elements, under the same guids, so the
	// fixture's route id works again.
	EXPECT_EQ (FindMEPPort (TheSession ().project, terminalPort)->connectedPort, acstub::GetMEPRouteEndPorts (route).first);
}

TEST_F (MEPStandInTest, TheGraphHasOneSystemPerMEPSystemAndDomainOfConnectedElements)
{
	// A piping route in the same MEP system, and a terminal that nothing joins to a system.
	acstub::MEPRouteSpec pipe;
	pipe.domain = Domain::Piping;
	pipe.points = { { 0.0, 5.0, 0.0 }, { 1.0, 5.0, 0.0 } };
	// The number matches the duct route's system on purpose: the two routes differ in domain
	// alone, and that is enough to put them into separate systems.
	pipe.mepSystem = 1;
	const API_Guid pipeRoute = acstub::AddMEPRoute (pipe);
	acstub::MEPPortSpec port;
	acstub::AddMEPComponent ("Terminal", Domain::Ventilation, { 9.0, 9.0, 0.0 }, { port });

	const DistributionSystemsGraph graph = DistributionSystemsGraph::Create (ACAPI_GetToken ()).Unwrap ();
	ASSERT_EQ (graph.GetSystems ().size (), 2u);
	const DistributionSystem& duct = graph.GetSystems ()[0];
	EXPECT_EQ (duct.GetMEPDomain ().Unwrap (), Domain::Ventilation);
	EXPECT_EQ (duct.GetSystemCategory ().Unwrap (), API_AttributeIndex (1));
	// The terminal was given no system of its own; it is in this one because its port is connected
	// to the route.
	EXPECT_EQ (duct.GetElements ().Unwrap (), (std::vector<UniqueID> { Id (route), Id (terminal) }));
	EXPECT_EQ (graph.GetSystems ()[1].GetElements ().Unwrap (), std::vector<UniqueID> { Id (pipeRoute) });
	// The model holds six ports by now. The one on the unjoined terminal is left out, as that
	// terminal is in no system.
	EXPECT_EQ (graph.GetPorts ().size (), 5u);	// two of each route, one of the terminal

	// The fault is set by the full name of the call. The same getter on the same system gave a
	// value above, so the error can be put down to the fault.
	acstub::InjectFault ("ACAPI::MEP::DistributionSystem::GetSystemCategory", APIERR_GENERAL);
	EXPECT_EQ (duct.GetSystemCategory ().UnwrapErr ().code, APIERR_GENERAL);
	acstub::InjectFault ("ACAPI::MEP::DistributionSystemsGraph::Create", APIERR_GENERAL);
	EXPECT_EQ (DistributionSystemsGraph::Create (ACAPI_GetToken ()).UnwrapErr ().code, APIERR_GENERAL);
	EXPECT_EQ (DistributionSystemsGraph::Create (API_Token {}).UnwrapErr ().code, APIERR_BADPARS);
}

TEST_F (MEPStandInTest, TheProjectFileKeepsTheModelAndTheChecksFindABrokenOne)
{
	// Sets a plain number in a part of the route, so that the round trip also has to carry a field
	// that laying the route did not set this way.
	ASSERT_TRUE (acstub::SetMEPEnumValue (Object (route).segments[1], "connectionStyle", 5));
	const std::string saved = acstub::SaveProjectText ();
	const std::string state = acstub::ProjectStateText ();
	// Emptying the project first makes sure that what is found after the opening came from the
	// text.
	acstub::ResetProject ();
	EXPECT_TRUE (Listed ().empty ());
	// Opening returns an error text, and an empty one means success. The cases further down expect
	// a non-empty text for the same reason.
	ASSERT_EQ (acstub::OpenProjectText (saved), "");
	EXPECT_EQ (acstub::ProjectStateText (), state);
	EXPECT_EQ (acstub::SaveProjectText (), saved);
	EXPECT_EQ (Object (Object (route).segments[1]).connectionStyle, 5);

	const nlohmann::ordered_json file = nlohmann::ordered_json::parse (saved);
	// Each call damages a fresh copy of the saved file, so one case's change does not leak into
	// the next, and returns the text the opening gives.
	const auto opens = [&] (const std::function<void (nlohmann::ordered_json&)>& change) {
		nlohmann::ordered_json copy = file;
		change (copy["mep"]);
		return acstub::OpenProjectText (copy.dump ());
	};
	EXPECT_NE (opens ([] (auto& m) { m["objects"][0]["kind"] = "Wall"; }), "");
	// A port and an object may not share a guid; ids are unique across both collections, not just
	// within one.
	EXPECT_NE (opens ([] (auto& m) { m["ports"][0]["guid"] = m["objects"][0]["guid"]; }), "");
	// A refused opening leaves the project that was open as it was, so the state still equals the
	// one noted before the save was reopened.
	EXPECT_EQ (acstub::ProjectStateText (), state);

	using namespace acstub::model;
	// The damage is done to a copy. The session's own project has to stay whole, because TearDown
	// checks it, and each case below starts again from that project.
	ProjectState project = TheSession ().project;
	MEPData& data = EditMEP (project);
	// A route needs one node more than it has segments. Here 4 nodes are left with 2 segments, and
	// the check must report it.
	data.objects.at (route).segments.pop_back ();	// a route with a node too many
	EXPECT_FALSE (CheckDomains (project).empty ());
	project = TheSession ().project;
	// The terminal's port still names the route's first port, which no longer names it back.
	EditMEP (project).ports.at (acstub::GetMEPRouteEndPorts (route).first).connectedPort = APINULLGuid;	// one-sided
	EXPECT_FALSE (CheckDomains (project).empty ());
	project = TheSession ().project;
	// The terminal's MEP data stays while its entry among the external elements goes; the check
	// requires the two to match.
	erase_if (project.externalElements, [&] (const ExternalElementData& e) { return e.header.guid == terminal; });
	EXPECT_FALSE (CheckDomains (project).empty ());
}

}

namespace {

using namespace ACAPI::MEP;

TEST_F (MEPStandInTest, TheReadingHandlesGiveTheRouteItsPartsAndItsPorts)
{
	const RoutingElement routing = RoutingElement::Get (Id (route)).Unwrap ();
	EXPECT_EQ (routing.GetDomain ().Unwrap (), Domain::Ventilation);
	EXPECT_EQ (routing.GetMEPSystem (), API_AttributeIndex (1));
	EXPECT_EQ (routing.GetPolyLine ().size (), 4u);
	EXPECT_EQ (routing.GetPolyLine ()[3].y, 3.0);
	// The route was laid without a branch table, and the getter reports that as an error instead
	// of giving a null id.
	EXPECT_TRUE (routing.GetBranchPreferenceTableId ().IsErr ());
	// The route's getter gives the port on the far side of the connection, here the terminal's,
	// not the route's own end port. The open end gives no value.
	EXPECT_EQ (routing.GetLogicallyConnectedPortIdAtRouteBegin (), std::optional<UniqueID> (Id (acstub::GetMEPPortsOf (terminal)[0])));
	EXPECT_FALSE (routing.GetLogicallyConnectedPortIdAtRouteEnd ().has_value ());
	// Two ways to be refused with the same code: a live element of another kind, and the right
	// guid under an empty token.
	EXPECT_EQ (RoutingElement::Get (Id (terminal)).UnwrapErr ().code, APIERR_BADID);
	EXPECT_EQ (RoutingElement::Get (UniqueID (route, API_Token {})).UnwrapErr ().code, APIERR_BADID);

	const std::vector<UniqueID> segments = routing.GetRoutingSegmentIds ();
	const RoutingSegment first = RoutingSegment::Get (segments[0]).Unwrap ();
	EXPECT_EQ (first.GetCrossSectionReferenceId ().Unwrap (), 160u);
	EXPECT_EQ (first.GetCrossSectionShape (), ConnectorShape::Circular);
	EXPECT_EQ (first.GetPreferenceTableId (), Id (table));
	EXPECT_EQ (first.GetBeginNodeId (), routing.GetRoutingNodeIds ()[0]);
	EXPECT_FALSE (first.GetFlangeSize ().has_value ());
	const std::vector<UniqueID> nodes = routing.GetRoutingNodeIds ();
	const RoutingNode start = RoutingNode::Get (nodes[0]).Unwrap ();
	const RoutingNode corner = RoutingNode::Get (nodes[2]).Unwrap ();
	EXPECT_FALSE (start.GetIncomingSegmentId ().has_value ());
	EXPECT_EQ (start.GetOutgoingSegmentId (), std::optional<UniqueID> (segments[0]));
	// Along the route, node i is entered by segment i - 1 and left by segment i, so node 2 has
	// segment 1 coming in. The first node therefore has nothing incoming and the last nothing
	// outgoing.
	EXPECT_EQ (corner.GetIncomingSegmentId (), std::optional<UniqueID> (segments[1]));
	EXPECT_EQ (corner.GetElbowIds ().size (), 1u);
	EXPECT_FALSE (RoutingNode::Get (nodes[3]).Unwrap ().GetOutgoingSegmentId ().has_value ());

	// Elements and ports: the terminal's port is taken by the route's first port.
	EXPECT_EQ (Element::Get (segments[0]).UnwrapErr ().code, APIERR_BADID);	// a part of its route
	const Element component = Element::Get (Id (terminal)).Unwrap ();
	EXPECT_EQ (component.GetDirectConnectedMEPElementIds (), std::vector<UniqueID> { Id (route) });
	const Port port = Port::Get (component.GetPortIDs ()[0]).Unwrap ();
	EXPECT_TRUE (port.IsPhysicallyConnected ());
	EXPECT_EQ (port.GetConnectedMEPElementId (), std::optional<UniqueID> (Id (route)));
	EXPECT_EQ (port.GetName (), "Supply");
	EXPECT_TRUE (VentilationPort::Get (port.GetUniqueId ()).IsOk ());
	// The port exists, so a mismatch of domain gives a different code from the one that
	// Element::Get gives for the wrong kind.
	EXPECT_EQ (PipingPort::Get (port.GetUniqueId ()).UnwrapErr ().code, APIERR_BADPARS);

	// A stale handle reads empty values, and its results fail.
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Delete", [&] { return ACAPI_Element_Delete ({ route }); }), NoError);
	EXPECT_EQ (routing.CheckAlive (), APIERR_BADID);
	EXPECT_TRUE (routing.GetPolyLine ().empty ());
	EXPECT_TRUE (routing.GetDomain ().IsErr ());
	// This port belongs to the terminal, which is still there. It reads as unconnected because
	// deleting the route freed it.
	EXPECT_FALSE (port.IsPhysicallyConnected ());
	acstub::InjectFault ("ACAPI::MEP::Element::Get", APIERR_GENERAL);
	EXPECT_EQ (Element::Get (Id (terminal)).UnwrapErr ().code, APIERR_GENERAL);
}

}

namespace {

TEST_F (MEPStandInTest, PartsOfTheRouteGiveTheirDetails)
{
	const auto& data = Object (route);
	const API_Guid corner = data.nodes[2];
	// The elbow is reached through its node: the route lists nodes and segments, and each node
	// lists its own elbows.
	const Elbow elbow = Elbow::Get (Id (Object (corner).elbows[0])).Unwrap ();
	EXPECT_EQ (elbow.GetRoutingNodeId (), Id (corner));
	EXPECT_EQ (elbow.GetFactorRadius ().Unwrap (), 1.0);
	EXPECT_EQ (elbow.GetPreferenceTable ().Unwrap (), Id (table));
	EXPECT_FALSE (elbow.GetInsulationThickness ().has_value ());
	const RigidSegment rigid = RigidSegment::Get (Id (Object (data.segments[1]).rigidSegments[0])).Unwrap ();
	EXPECT_EQ (rigid.GetRoutingSegmentId (), Id (data.segments[1]));
	// Each handle takes only its own kind.
	EXPECT_EQ (Elbow::Get (rigid.GetUniqueId ()).UnwrapErr ().code, APIERR_BADID);
	EXPECT_EQ (Transition::Get (elbow.GetUniqueId ()).UnwrapErr ().code, APIERR_BADID);
	EXPECT_EQ (Branch::Get (Id (route)).UnwrapErr ().code, APIERR_BADID);
	EXPECT_EQ (FlexibleSegment::Get (Id (terminal)).UnwrapErr ().code, APIERR_BADID);
	acstub::InjectFault ("ACAPI::MEP::Elbow::GetFactorRadius", APIERR_GENERAL);
	EXPECT_EQ (elbow.GetFactorRadius ().UnwrapErr ().code, APIERR_GENERAL);
}

}

namespace {

TEST_F (MEPStandInTest, ToolSettingsAreCopiesWhoseSettersCheckTheirValues)
{
	// This local route hides the fixture's member of the same name; in this test it means the
	// tool's settings, not the laid route.
	RoutingElementDefault route = RoutingElementDefault::Create (ACAPI_GetToken (), Domain::Ventilation).Unwrap ();
	RoutingSegmentDefault segment = route.GetRoutingSegmentDefault ();
	// The tool sizes from the domain's segment table until another is set.
	EXPECT_EQ (segment.GetPreferenceTableId ().GetAPIGuid (), table);
	EXPECT_TRUE (RoutingSegmentDefault::Modifier (segment).SetCrossSectionReferenceId (160).IsOk ());
	// The project has just a ventilation table, so the cable carrier settings find none for their
	// domain and give a null id.
	EXPECT_EQ (RoutingElementDefault::Create (ACAPI_GetToken (), Domain::CableCarrier).Unwrap ().GetRoutingSegmentDefault ().GetPreferenceTableId ().GetAPIGuid (), APINULLGuid);
	{
		RoutingSegmentDefault::Modifier modifier (segment);
		// The reference id is read against the table set before it.
		EXPECT_EQ (modifier.SetCrossSectionReferenceId (170).UnwrapErr ().code, APIERR_BADVALUE);
		EXPECT_TRUE (modifier.SetPreferenceTableId (Id (table)).IsOk ());
		EXPECT_TRUE (modifier.SetCrossSectionShape (ConnectorShape::Circular).IsOk ());
		EXPECT_EQ (modifier.SetCrossSectionReferenceId (100).UnwrapErr ().code, APIERR_BADVALUE);
		EXPECT_TRUE (modifier.SetCrossSectionReferenceId (200).IsOk ());
		EXPECT_EQ (modifier.SetCrossSectionWidth (0.0).UnwrapErr ().code, APIERR_BADVALUE);
		// The codes differ by cause: a width of zero is a bad value, while a shape past the
		// enumeration is a bad parameter.
		EXPECT_EQ (modifier.SetCrossSectionShape (static_cast<ConnectorShape> (4)).UnwrapErr ().code, APIERR_BADPARS);
		EXPECT_EQ (segment.GetCrossSectionShape (), ConnectorShape::Rectangular);	// nothing before the finalize
		// The accepted settings reach the segment at this call; until then they are held by the
		// modifier.
		modifier.FinalizeModification ();
	}
	// No width was successfully set by hand, as 0.0 was refused. The 0.2 comes from row 200, so
	// choosing a row also sets the size.
	EXPECT_EQ (segment.GetCrossSectionWidth (), 0.2);
	EXPECT_EQ (segment.GetCrossSectionReferenceId ().Unwrap (), 200u);
	// A piping segment takes no ventilation table; the fresh copy never saw the change.
	RoutingSegmentDefault piping = RoutingElementDefault::Create (ACAPI_GetToken (), Domain::Piping).Unwrap ().GetRoutingSegmentDefault ();
	EXPECT_EQ (RoutingSegmentDefault::Modifier (piping).SetPreferenceTableId (Id (table)).UnwrapErr ().code, APIERR_BADPARS);
	EXPECT_EQ (RoutingElementDefault::Create (ACAPI_GetToken (), Domain::Ventilation).Unwrap ().GetRoutingSegmentDefault ().GetCrossSectionShape (),
			   ConnectorShape::Rectangular);
	EXPECT_EQ (RoutingElementDefault::Create (ACAPI_GetToken (), static_cast<Domain> (3)).UnwrapErr ().code, APIERR_BADPARS);

	RoutingElementDefault::Modifier routeModifier (route);
	EXPECT_EQ (routeModifier.SetMEPSystem (API_AttributeIndex (999)).UnwrapErr ().code, APIERR_BADINDEX);
	// A segment's settings belong to a domain, so those taken from the piping tool do not fit into
	// a ventilation route.
	EXPECT_EQ (routeModifier.SetRoutingSegmentDefault (piping).UnwrapErr ().code, APIERR_BADPARS);
	acstub::InjectFault ("ACAPI::MEP::ElbowDefault::Modifier::SetFactorRadius", APIERR_GENERAL);
	ElbowDefault elbow = route.GetRoutingNodeDefault ().GetElbowDefault ();
	EXPECT_EQ (ElbowDefault::Modifier (elbow).SetFactorRadius (2.0).UnwrapErr ().code, APIERR_GENERAL);
	// Unlike the segment settings, the elbow settings here have no table, and the getter reports
	// that as an error.
	EXPECT_TRUE (elbow.GetPreferenceTable ().IsErr ());
}

TEST_F (MEPStandInTest, PlaceLaysOutARouteOfTheSettingsInTheCallersStep)
{
	RoutingElementDefault route = RoutingElementDefault::Create (ACAPI_GetToken (), Domain::Ventilation).Unwrap ();
	RoutingSegmentDefault segment = route.GetRoutingSegmentDefault ();
	{
		RoutingSegmentDefault::Modifier modifier (segment);
		EXPECT_TRUE (modifier.SetCrossSectionWidth (0.4).IsOk ());
		EXPECT_TRUE (modifier.SetCrossSectionHeight (0.3).IsOk ());
		// The order matters: the segment is finalized first and then handed to the route. Handing
		// it over earlier would pass on the old width and height, as the modifier's values would
		// not be in it yet.
		modifier.FinalizeModification ();
		RoutingElementDefault::Modifier routeModifier (route);
		EXPECT_TRUE (routeModifier.SetRoutingSegmentDefault (segment).IsOk ());
		routeModifier.FinalizeModification ();
	}
	const std::vector<API_Coord3D> points = { { 0.0, 10.0, 3.0 }, { 5.0, 10.0, 3.0 }, { 5.0, 14.0, 3.0 } };
	// The settings and points are good, so what is missing is the undo scope: Place opens none
	// itself and relies on the caller's.
	EXPECT_EQ (route.Place (points, {}, {}, std::nullopt).UnwrapErr ().code, APIERR_NEEDSUNDOSCOPE);
	std::optional<UniqueID> placed;
	std::optional<UniqueID> narrowed;
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Place", [&] {
		placed = route.Place (points, {}, {}, std::nullopt).Unwrap ();
		// The pair names a segment by index and gives its size, so the second leg becomes 0.2
		// round while the first keeps the 0.4 by 0.3 rectangle.
		narrowed = route.Place (points, {}, { { 1u, 0.2 } }, std::nullopt).Unwrap ();
		// Three points make segments 0 and 1, so index 2 is one past the last.
		EXPECT_EQ (route.Place (points, {}, { { 2u, 0.2 } }, std::nullopt).UnwrapErr ().code, APIERR_BADINDEX);
		// Two equal points would make a segment without length, which is refused.
		EXPECT_EQ (route.Place ({ points[0], points[0] }, {}, {}, std::nullopt).UnwrapErr ().code, APIERR_BADPARS);
		return NoError;
	}), NoError);
	const RoutingElement routing = RoutingElement::Get (*placed).Unwrap ();
	ASSERT_EQ (routing.GetRoutingSegmentIds ().size (), 2u);
	for (const UniqueID& id : routing.GetRoutingSegmentIds ()) {
		const RoutingSegment s = RoutingSegment::Get (id).Unwrap ();
		EXPECT_EQ (s.GetCrossSectionWidth (), 0.4);
		EXPECT_EQ (s.GetCrossSectionHeight (), 0.3);
		EXPECT_EQ (s.GetCrossSectionShape (), ConnectorShape::Rectangular);
	}
	const std::vector<UniqueID> nodes = routing.GetRoutingNodeIds ();
	ASSERT_EQ (nodes.size (), 3u);
	// The route turns from x to y at its middle node, so it gets an elbow. Both legs have the same
	// section, so no transition is needed.
	EXPECT_EQ (RoutingNode::Get (nodes[1]).Unwrap ().GetElbowIds ().size (), 1u);
	EXPECT_TRUE (RoutingNode::Get (nodes[1]).Unwrap ().GetTransitionIds ().empty ());
	// Where the sections differ a transition joins them, its wider port first.
	const RoutingNode middle = RoutingNode::Get (RoutingElement::Get (*narrowed).Unwrap ().GetRoutingNodeIds ()[1]).Unwrap ();
	ASSERT_EQ (middle.GetTransitionIds ().size (), 1u);
	const Transition transition = Transition::Get (middle.GetTransitionIds ()[0]).Unwrap ();
	EXPECT_EQ (Port::Get (transition.GetWiderPortID ()).Unwrap ().GetWidth (), 0.4);
	EXPECT_EQ (Port::Get (transition.GetNarrowerPortID ()).Unwrap ().GetShape (), ConnectorShape::Circular);
	std::string title;
	// Both routes were placed inside one command, so a single undo steps back over the whole of
	// it.
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (RoutingElement::Get (*placed).UnwrapErr ().code, APIERR_BADID);
}

TEST_F (MEPStandInTest, ComponentsArePlacedWithTheirPortsAndTheirInsulation)
{
	TerminalDefault terminalDefault = TerminalDefault::Create (ACAPI_GetToken (), Domain::Ventilation).Unwrap ();
	EquipmentDefault equipmentDefault = EquipmentDefault::Create (ACAPI_GetToken ()).Unwrap ();
	{
		// The insulation is set through the modifier of the general element settings, which also
		// accepts the equipment's settings.
		ElementDefault::Modifier modifier (equipmentDefault);
		EXPECT_EQ (modifier.SetInsulationThickness (-1.0).UnwrapErr ().code, APIERR_BADVALUE);
		EXPECT_TRUE (modifier.SetInsulationThickness (0.02).IsOk ());
		modifier.FinalizeModification ();
	}
	EXPECT_EQ (equipmentDefault.GetInsulationThickness (), std::optional<double> (0.02));
	// A newly created copy has no insulation, so finalizing changed just the copy in hand and not
	// the tool's own settings.
	EXPECT_FALSE (EquipmentDefault::Create (ACAPI_GetToken ()).Unwrap ().GetInsulationThickness ().has_value ());
	std::optional<UniqueID> diffuser;
	std::optional<UniqueID> pump;
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Place", [&] {
		diffuser = terminalDefault.Place ({ 1.0, 2.0, 2.7 }, Orientation {}, std::nullopt).Unwrap ();
		pump = equipmentDefault.Place ({ 5.0, 2.0, 0.3 }, Orientation {}, std::nullopt).Unwrap ();
		// The first vector has no length and so gives no direction; the position alone is not
		// enough to place the terminal.
		EXPECT_EQ (terminalDefault.Place ({ 0.0, 0.0, 0.0 }, Orientation { { 0.0, 0.0, 0.0 }, { 0.0, 1.0, 0.0 } }, std::nullopt).UnwrapErr ().code,
				   APIERR_BADPARS);
		return NoError;
	}), NoError);
	EXPECT_TRUE (IsTerminal (*diffuser));
	EXPECT_TRUE (IsVentilation (*diffuser));
	EXPECT_EQ (Element::Get (*diffuser).Unwrap ().GetPortIDs ().size (), 1u);
	EXPECT_TRUE (IsEquipment (*pump));
	const std::vector<UniqueID> pumpPorts = Element::Get (*pump).Unwrap ().GetPortIDs ();
	// The loop and the index below rely on there being two ports, so a wrong count has to stop the
	// test here.
	ASSERT_EQ (pumpPorts.size (), 2u);
	for (const UniqueID& port : pumpPorts)
		EXPECT_TRUE (PipingPort::Get (port).IsOk ());
	// The second port stands 0.3 from the place point towards -x: 5.0 - 0.3 = 4.7.
	EXPECT_EQ (Port::Get (pumpPorts[1]).Unwrap ().GetPosition ().x, 4.7);
	// Reads the stored object directly to see that the thickness travelled from the settings into
	// the placed element.
	EXPECT_EQ (FindMEPObject (TheSession ().project, pump->GetAPIGuid ())->insulationThickness, std::optional<double> (0.02));
	EXPECT_EQ (TerminalDefault::Create (ACAPI_GetToken (), static_cast<Domain> (5)).UnwrapErr ().code, APIERR_BADPARS);
}

}
