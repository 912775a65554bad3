// The stand-in's changes of placed MEP elements: the modifiers of routes, segments, nodes and
// ports (checked setters, changes only in an undoable scope, the route's parts kept in step and
// undone with the step), the port fit check, and the logical connection of routes (merge, split
// with a branch, port connection, refusal).
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIErrors.hpp"
#include "ACAPI/MEPParts.hpp"
#include "Core/DomainHooks.hpp"
#include "MEP/MEPStore.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/MEP.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

using namespace ACAPI::MEP;
using acstub::model::FindMEPObject;
using acstub::model::FindMEPPort;
using acstub::model::TheSession;

UniqueID Id (const API_Guid& guid)
{
	return UniqueID (guid, ACAPI_GetToken ());
}

class MEPModificationStandInTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		acstub::ResetProject ();
		table = acstub::AddMEPPreferenceTable (Domain::Ventilation, "Round Duct", { { 200, 0.2 }, { 160, 0.16 } });
		acstub::MEPRouteSpec spec;
		spec.points = { { 0.0, 0.0, 3.0 }, { 2.0, 0.0, 3.0 }, { 2.0, 2.0, 3.0 } };
		spec.preferenceTable = table;
		spec.referenceId = 160;
		route = acstub::AddMEPRoute (spec);
	}
	void TearDown () override
	{
		// The check runs on the project as the test left it, so it stands before the reset. A test
		// whose own expectations hold still fails here if it leaves the model inconsistent.
		EXPECT_EQ (acstub::model::CheckDomains (TheSession ().project), std::vector<std::string> {});
		acstub::ResetStandIn ();
	}

	// Object and Port dereference the lookup without a null check, so the GUID must name something
	// that exists. For an element that may be gone, call FindMEPObject and compare with nullptr,
	// as the merge test does.
	const acstub::model::MEPObjectData& Object (const API_Guid& guid) { return *FindMEPObject (TheSession ().project, guid); }
	const acstub::model::MEPPortData& Port (const API_Guid& guid) { return *FindMEPPort (TheSession ().project, guid); }
	RoutingElement Route (const API_Guid& guid) { return RoutingElement::Get (Id (guid)).Unwrap (); }

	template <typename Object, typename Change>
	ACAPI::Result<void> Modify (const Object& object, Change&& change)
	{
		// The modifier is built before the scope opens and outlives it. The title "Change" is the
		// one the undo checks expect. The result tells about the step alone, so a setter refused
		// inside the lambda has to be checked there.
		typename Object::Modifier modifier (object);
		return ACAPI::ExecuteUndoableScope (change, modifier, object, "Change");
	}

	API_Guid table;
	API_Guid route;
};

TEST_F (MEPModificationStandInTest, MovingANodeMovesItsPartsAndStraighteningTheRouteRemovesTheElbow)
{
	const API_Guid middle = Object (route).nodes[1];
	const API_Guid rigid = Object (Object (route).segments[1]).rigidSegments[0];
	ASSERT_EQ (Object (middle).elbows.size (), 1u);
	const RoutingNode node = RoutingNode::Get (Id (Object (route).nodes[2])).Unwrap ();
	// Moving the end from (2, 2) to (4, 0) puts all three points on the line y = 0. The bend at
	// (2, 0) is gone, so the middle node must lose its elbow although only the end node was
	// modified.
	ASSERT_TRUE (Modify (node, [] (RoutingNode::Modifier& m) { m.SetPosition ({ 4.0, 0.0, 3.0 }); }).IsOk ());

	const std::vector<API_Coord3D> line = Route (route).GetPolyLine ();
	EXPECT_DOUBLE_EQ (line[2].x, 4.0);
	EXPECT_DOUBLE_EQ (line[2].y, 0.0);
	// The second segment now runs from (2, 0) to (4, 0): its rigid segment sits at (3, 0).
	EXPECT_DOUBLE_EQ (Object (rigid).anchorPoint.x, 3.0);
	EXPECT_DOUBLE_EQ (Object (rigid).anchorPoint.y, 0.0);
	EXPECT_TRUE (Object (middle).elbows.empty ());
	EXPECT_DOUBLE_EQ (Port (acstub::GetMEPRouteEndPorts (route).second).position.x, 4.0);

	std::string title;
	// A single undo has to bring back both the elbow and the old end, which shows that the
	// dependent parts changed within the same step.
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (title, "Change");
	EXPECT_EQ (Object (middle).elbows.size (), 1u);
	EXPECT_DOUBLE_EQ (Route (route).GetPolyLine ()[2].y, 2.0);
}

TEST_F (MEPModificationStandInTest, SegmentSettersCheckTheirValuesAndADifferentSectionGetsATransition)
{
	const API_Guid first = Object (route).segments[0];
	const RoutingSegment segment = RoutingSegment::Get (Id (first)).Unwrap ();
	bool refused = false;
	ASSERT_TRUE (Modify (segment, [&] (RoutingSegment::Modifier& m) {
		// The three refusals are chained with &&, so one setter that took its value leaves refused
		// false. 999 is not in the table, and a negative wall thickness and a width of zero are
		// refused as well. The step survives them: the valid size 200 is still stored.
		refused = m.SetCrossSectionReferenceId (999).IsErr () && m.SetWallThickness (-1.0).IsErr () && m.SetCrossSectionWidth (0.0).IsErr ();
		EXPECT_TRUE (m.SetCrossSectionReferenceId (200).IsOk ());
	}).IsOk ());
	EXPECT_TRUE (refused);
	EXPECT_DOUBLE_EQ (Object (first).width, 0.2);
	EXPECT_EQ (Object (first).referenceId, std::optional<UInt32> (200));
	EXPECT_EQ (Object (first).wallThickness, 0.0);
	// 0.2 meets 0.16 at the middle node, and the begin port takes the new size.
	const API_Guid middle = Object (route).nodes[1];
	// Only the first segment became 0.2 wide, so the node between it and the 0.16 segment needs
	// one transition, with a port for each of the two sections.
	ASSERT_EQ (Object (middle).transitions.size (), 1u);
	EXPECT_EQ (Object (Object (middle).transitions[0]).ports.size (), 2u);
	EXPECT_DOUBLE_EQ (Port (acstub::GetMEPRouteEndPorts (route).first).width, 0.2);

	// Outside an undoable scope the model keeps its values.
	RoutingSegment::Modifier outside (segment);
	// The setter accepts the value here too, yet the segment stays 0.2 wide. An Ok from this
	// setter is therefore no proof that the model changed.
	ASSERT_TRUE (outside.SetCrossSectionReferenceId (160).IsOk ());
	outside.FinalizeModification ();
	EXPECT_DOUBLE_EQ (Object (first).width, 0.2);
}

TEST_F (MEPModificationStandInTest, PortsFitWhenTheyAreFreeOfOneDomainShapeAndSize)
{
	acstub::MEPPortSpec spec;
	spec.width = spec.height = 0.16;
	// Fitting asks nothing of where the ports stand; connecting does: this one is on the route's begin.
	const API_Guid terminal = acstub::AddMEPComponent ("Terminal", Domain::Ventilation, { 0.0, 0.0, 3.0 }, { spec });
	const API_Guid pipe = acstub::AddMEPComponent ("Equipment", Domain::Piping, { 6.0, 5.0, 3.0 }, { spec });
	const auto [begin, end] = acstub::GetMEPRouteEndPorts (route);
	const PortBase port = ACAPI::MEP::Port::Get (Id (begin)).Unwrap ();
	EXPECT_EQ (port.IsPhysicallyConnectable (Id (acstub::GetMEPPortsOf (terminal)[0])).Unwrap (), true);
	EXPECT_EQ (port.IsPhysicallyConnectable (Id (acstub::GetMEPPortsOf (pipe)[0])).Unwrap (), false);
	// The route's own two ends agree in domain, shape and size and are still no fit for each
	// other.
	EXPECT_EQ (port.IsPhysicallyConnectable (Id (end)).Unwrap (), false);
	ASSERT_TRUE (acstub::ConnectMEPPorts (begin, acstub::GetMEPPortsOf (terminal)[0]));
	EXPECT_EQ (port.IsPhysicallyConnectable (Id (acstub::GetMEPPortsOf (terminal)[0])).Unwrap (), false);
	// An unknown port gives an error and not false, so a caller can tell "does not fit" from
	// "cannot be asked".
	EXPECT_TRUE (port.IsPhysicallyConnectable (Id (acstub::model::NewGuid ())).IsErr ());
}

TEST_F (MEPModificationStandInTest, ConnectingRoutesMergesAtEndsSplitsInsideASegmentAndRefusesElsewhere)
{
	acstub::MEPRouteSpec spec;
	spec.preferenceTable = table;
	spec.referenceId = 160;
	spec.points = { { 2.0, 2.0, 3.0 }, { 2.0, 5.0, 3.0 } };
	const API_Guid other = acstub::AddMEPRoute (spec);
	spec.points = { { 1.0, 0.0, 3.0 }, { 1.0, -2.0, 3.0 } };
	const API_Guid side = acstub::AddMEPRoute (spec);
	spec.points = { { 9.0, 9.0, 3.0 }, { 9.0, 12.0, 3.0 } };
	const API_Guid far = acstub::AddMEPRoute (spec);

	std::optional<ConnectionResult> merged;
	// The modified route survives and the one passed in is deleted. Their shared point (2, 2) is
	// kept once, so 3 + 2 points become 4 and the line now ends at y = 5.
	ASSERT_TRUE (Modify (Route (route), [&] (RoutingElement::Modifier& m) { merged = m.ConnectLogically (Id (other)).Unwrap (); }).IsOk ());
	EXPECT_EQ (merged->deletedRoutingElementId->GetAPIGuid (), other);
	EXPECT_EQ (FindMEPObject (TheSession ().project, other), nullptr);
	const std::vector<API_Coord3D> line = Route (route).GetPolyLine ();
	ASSERT_EQ (line.size (), 4u);
	EXPECT_DOUBLE_EQ (line[3].y, 5.0);

	// The side route's begin lies inside the first segment at (1, 0).
	std::optional<ConnectionResult> split;
	// Here the modified route is side, and the one passed in gets split. The old GUID keeps the
	// piece up to the branch, (0, 0) to (1, 0); the new route takes (1, 0), (2, 0), (2, 2) and (2,
	// 5), the last point coming from the merge above.
	ASSERT_TRUE (Modify (Route (side), [&] (RoutingElement::Modifier& m) { split = m.ConnectLogically (Id (route)).Unwrap (); }).IsOk ());
	ASSERT_TRUE (split->splitRoutingElementId.has_value () && split->createdBranchId.has_value ());
	EXPECT_EQ (Route (route).GetPolyLine ().size (), 2u);
	EXPECT_DOUBLE_EQ (Route (route).GetPolyLine ()[1].x, 1.0);
	EXPECT_EQ (Route (split->splitRoutingElementId->GetAPIGuid ()).GetPolyLine ().size (), 4u);
	const acstub::model::MEPObjectData& branch = Object (split->createdBranchId->GetAPIGuid ());
	ASSERT_EQ (branch.ports.size (), 3u);
	for (const API_Guid& port : branch.ports)
		EXPECT_EQ (Port (Port (port).connectedPort).connectedPort, port);

	ACAPI::Result<ConnectionResult> refused = ACAPI::Error { NoError, "" };
	Modify (Route (far), [&] (RoutingElement::Modifier& m) { refused = m.ConnectLogically (Id (route)); });
	EXPECT_TRUE (refused.IsErr ());
	EXPECT_EQ (Route (far).GetPolyLine ().size (), 2u);
}

// The route ends at (2, 2, 3) running along +y, round 0.16 m: a port that joins it stands there,
// faces -y and is round 0.16 m. Each case differs in one of these.
TEST_F (MEPModificationStandInTest, ARouteConnectsOnlyToAPortThatMeetsItsEndInPlaceDirectionShapeAndSize)
{
	// Builds a port from the four properties that are compared, so each case can depart from the
	// fitting port in one of them. The offset counts from the component's position: 0.3 along x
	// puts the port at (2.3, 2, 3).
	const auto port = [] (API_Coord3D offset, API_Coord3D direction, ConnectorShape shape, double size) {
		acstub::MEPPortSpec spec;
		spec.offset = offset;
		spec.direction = direction;
		spec.shape = shape;
		spec.width = spec.height = size;
		return spec;
	};
	const struct {
		const char*         what;
		acstub::MEPPortSpec spec;
		const char*         refusal;
	} cases[] = {
		{ "0.3 m off the end", port ({ 0.3, 0.0, 0.0 }, { 0.0, -1.0, 0.0 }, ConnectorShape::Circular, 0.16),
		  "No free port of the element lies at a free end of the routing element." },
		{ "facing along the route", port ({}, { 0.0, 1.0, 0.0 }, ConnectorShape::Circular, 0.16),
		  "The ports at the end of the routing element do not face each other." },
		{ "at a right angle", port ({}, { 1.0, 0.0, 0.0 }, ConnectorShape::Circular, 0.16),
		  "The ports at the end of the routing element do not face each other." },
		{ "two degrees off", port ({}, { std::sin (0.035), -std::cos (0.035), 0.0 }, ConnectorShape::Circular, 0.16),
		  "The ports at the end of the routing element do not face each other." },
		{ "rectangular", port ({}, { 0.0, -1.0, 0.0 }, ConnectorShape::Rectangular, 0.16),
		  "The ports at the end of the routing element differ in shape." },
		{ "0.2 m", port ({}, { 0.0, -1.0, 0.0 }, ConnectorShape::Circular, 0.2),
		  "The ports at the end of the routing element differ in size." },
	};
	// The refused terminals pile up at the same spot, since nothing removes them. Each refusal has
	// to leave the route's end free, or the next case would fail for another reason.
	for (const auto& c : cases) {
		SCOPED_TRACE (c.what);
		const API_Guid terminal = acstub::AddMEPComponent ("Terminal", Domain::Ventilation, { 2.0, 2.0, 3.0 }, { c.spec });
		std::optional<ACAPI::Error> refusal;
		Modify (Route (route), [&] (RoutingElement::Modifier& m) {
			ACAPI::Result<ConnectionResult> connected = m.ConnectLogically (Id (terminal));
			if (connected.IsErr ())
				refusal = connected.UnwrapErr ();
		});
		ASSERT_TRUE (refusal.has_value ());
		EXPECT_EQ (refusal->code, APIERR_BADPARS);
		EXPECT_EQ (refusal->text.ToUTF8 (), c.refusal);
		EXPECT_EQ (Port (acstub::GetMEPRouteEndPorts (route).second).connectedPort, APINULLGuid);
		EXPECT_FALSE (acstub::ConnectMEPPorts (acstub::GetMEPRouteEndPorts (route).second, acstub::GetMEPPortsOf (terminal)[0]));
	}
	// Within a thousandth of a radian the ports face each other.
	const API_Guid terminal = acstub::AddMEPComponent ("Terminal", Domain::Ventilation, { 2.0, 2.0, 3.0 },
													   { port ({}, { std::sin (0.0005), -std::cos (0.0005), 0.0 }, ConnectorShape::Circular, 0.16) });
	// 0.0005 rad is accepted where the 0.035 rad of the case above was refused, and the link goes
	// to this terminal although the refused ones stand at the same place.
	EXPECT_TRUE (Modify (Route (route), [&] (RoutingElement::Modifier& m) { EXPECT_TRUE (m.ConnectLogically (Id (terminal)).IsOk ()); }).IsOk ());
	EXPECT_EQ (Port (acstub::GetMEPRouteEndPorts (route).second).connectedPort, acstub::GetMEPPortsOf (terminal)[0]);
}

// A connected port that no longer meets its partner is connected no more: turned in place, or
// given another shape.
TEST_F (MEPModificationStandInTest, AConnectionIsDroppedWhenItsPortsNoLongerMeet)
{
	acstub::MEPPortSpec spec;
	spec.direction = { 0.0, -1.0, 0.0 };
	spec.width = spec.height = 0.16;
	const API_Guid terminal = acstub::AddMEPComponent ("Terminal", Domain::Ventilation, { 2.0, 2.0, 3.0 }, { spec });
	const API_Guid end = acstub::GetMEPRouteEndPorts (route).second;
	const API_Guid supply = acstub::GetMEPPortsOf (terminal)[0];
	ASSERT_TRUE (acstub::ConnectMEPPorts (end, supply));

	const PortBase port = ACAPI::MEP::Port::Get (Id (supply)).Unwrap ();
	// Only the shape changes; place, direction and size still match. The route's port was not
	// modified itself, yet it has to be cleared too, or it would name a port that no longer names
	// it back.
	ASSERT_TRUE (Modify (port, [] (PortBase::Modifier& m) { m.SetShape (ConnectorShape::Rectangular); }).IsOk ());
	EXPECT_EQ (Port (end).connectedPort, APINULLGuid);
	EXPECT_EQ (Port (supply).connectedPort, APINULLGuid);
	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (Port (end).connectedPort, supply);
}

TEST_F (MEPModificationStandInTest, ConnectingARouteToAnElementConnectsThePortAtTheRoutesEnd)
{
	acstub::MEPPortSpec spec;
	spec.direction = { 0.0, -1.0, 0.0 };
	spec.width = spec.height = 0.16;
	const API_Guid terminal = acstub::AddMEPComponent ("Terminal", Domain::Ventilation, { 2.0, 2.0, 3.0 }, { spec });
	std::optional<ConnectionResult> result;
	ASSERT_TRUE (Modify (Route (route), [&] (RoutingElement::Modifier& m) { result = m.ConnectLogically (Id (terminal)).Unwrap (); }).IsOk ());
	// The three ids report a route deleted, a route split off and a branch created. A plain port
	// connection does none of this, so all of them stay empty.
	EXPECT_FALSE (result->deletedRoutingElementId || result->splitRoutingElementId || result->createdBranchId);
	EXPECT_EQ (Port (acstub::GetMEPRouteEndPorts (route).second).connectedPort, acstub::GetMEPPortsOf (terminal)[0]);
	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (Port (acstub::GetMEPRouteEndPorts (route).second).connectedPort, APINULLGuid);
}

}
