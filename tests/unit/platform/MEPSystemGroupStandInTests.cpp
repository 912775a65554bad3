// The stand-in's MEP system groups and the routing parameters of placed routes and nodes: what a
// project file keeps of them, what an undo takes back, and the Teamwork right that guards the groups.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIErrors.hpp"
#include "ACAPI/MEPDefaults.hpp"
#include "ACAPI/MEPRouting.hpp"
#include "ACAPI/MEPSystemGroups.hpp"
#include "Core/DomainHooks.hpp"
#include "StandIn/MEP.hpp"
#include "StandIn/MEPSystems.hpp"
#include "StandIn/Project.hpp"
#include "StandIn/Teamwork.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace ACAPI::MEP;
using acstub::model::TheSession;

UniqueID Id (const API_Guid& guid)
{
	return UniqueID (guid, ACAPI_GetToken ());
}

// Each test starts from two ventilation tables, one route bent at a right angle that uses row 160
// of the round table, and one group whose only system names that route as its root.
class MEPSystemGroupStandInTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		acstub::ResetProject ();
		// Each row pairs a reference id with a size in metres, so id 160 reads as a 0.16 m
		// section. The two tables share no id, which lets a test tell from the row which table is
		// in use.
		roundDuct = acstub::AddMEPPreferenceTable (Domain::Ventilation, "Round Duct", { { 160, 0.16 }, { 200, 0.2 } });
		spiralDuct = acstub::AddMEPPreferenceTable (Domain::Ventilation, "Spiral Duct", { { 250, 0.25 } });
		acstub::MEPRouteSpec spec;
		spec.points = { { 0.0, 0.0, 3.0 }, { 2.0, 0.0, 3.0 }, { 2.0, 2.0, 3.0 } };
		spec.preferenceTable = roundDuct;
		spec.referenceId = 160;
		route = acstub::AddMEPRoute (spec);
		// The returned list starts with the group's guid and goes on with those of its systems, so
		// front () keeps the group alone.
		group = acstub::AddMEPSystemGroup ("Ventilation", { { "Supply Air", route, 0 } }).front ();
	}
	void TearDown () override
	{
		// The check has to come before the reset, which would replace the very project it looks
		// at. An empty list means the test left the project's domains consistent.
		EXPECT_EQ (acstub::model::CheckDomains (TheSession ().project), std::vector<std::string> {});
		acstub::ResetStandIn ();
	}

	// The route's segment parameters changed to the spiral table's row 250, in one undoable step.
	ACAPI::Result<void> ChangeSegmentTable ()
	{
		// The segment is changed as a value of its own and finalized first. Only then does the
		// undoable scope hand it to the element's modifier, so the project changes in that one
		// step.
		RoutingElement element = RoutingElement::Get (Id (route)).Unwrap ();
		RoutingSegmentDefault segment = element.GetRoutingSegmentDefaultParameters ();
		RoutingSegmentDefault::Modifier values (segment);
		// Table and row have to change together, since 250 is a row of the spiral table and the
		// round one holds just 160 and 200.
		EXPECT_TRUE (values.SetPreferenceTableId (Id (spiralDuct)).IsOk ());
		EXPECT_TRUE (values.SetCrossSectionReferenceId (250).IsOk ());
		values.FinalizeModification ();
		RoutingElement::Modifier modifier (element);
		return ACAPI::ExecuteUndoableScope ([&] (RoutingElement::Modifier& m) { EXPECT_TRUE (m.SetRoutingSegmentDefaultParameters (segment).IsOk ()); },
											modifier, element, "Set Routing Parameters of Routing Element");
	}

	API_Guid SegmentTable ()
	{
		// The element is fetched anew on each call, so the answer is what the project holds now,
		// also after an undo or a reload.
		return RoutingElement::Get (Id (route)).Unwrap ().GetRoutingSegmentDefaultParameters ().GetPreferenceTableId ().GetAPIGuid ();
	}

	API_Guid roundDuct;
	API_Guid spiralDuct;
	API_Guid route;
	API_Guid group;
};

TEST_F (MEPSystemGroupStandInTest, GroupsAndRoutingParametersSurviveTheProjectFile)
{
	ASSERT_TRUE (ChangeSegmentTable ().IsOk ());
	const std::string path = (std::filesystem::path (testing::TempDir ()) / "mep-systems.json").string ();
	ASSERT_EQ (acstub::SaveProjectFile (path), "");
	// Emptying the project first makes sure that what is read below comes from the file.
	acstub::ResetProject ();
	ASSERT_EQ (acstub::OpenProjectFile (path), "");

	// Guids are kept in the file, so the fixture's route and spiralDuct still name the same things
	// after loading.
	EXPECT_EQ (SegmentTable (), spiralDuct);
	EXPECT_EQ (RoutingElement::Get (Id (route)).Unwrap ().GetRoutingSegmentDefaultParameters ().GetCrossSectionWidth (), 0.25);
	const std::vector<UniqueID> groups = SystemGroup::GetSystemGroupIDs (ACAPI_GetToken ()).Unwrap ();
	ASSERT_EQ (groups.size (), 1u);
	SystemGroup loaded = SystemGroup::Get (groups.front ()).Unwrap ();
	EXPECT_EQ (loaded.GetName (), "Ventilation");
	ASSERT_EQ (loaded.GetSystemIDs ().size (), 1u);
	EXPECT_EQ (PhysicalSystem::Get (loaded.GetSystemIDs ().front ()).Unwrap ().GetName (), "Supply Air");
	std::filesystem::remove (path);
}

TEST_F (MEPSystemGroupStandInTest, AnUndoTakesBackTheParametersAndTheNewSystem)
{
	ASSERT_TRUE (ChangeSegmentTable ().IsOk ());
	SystemGroup sample = SystemGroup::Get (Id (group)).Unwrap ();
	SystemGroup::Modifier modifier (sample);
	// This is the second undo step, after the parameter change, so the undos below come back in
	// reverse order: first the system goes, then the round table returns.
	ASSERT_TRUE (ACAPI::ExecuteUndoableScope ([] (SystemGroup::Modifier& m) { EXPECT_TRUE (m.Add ("Exhaust").IsOk ()); }, modifier, sample, "Add").IsOk ());
	EXPECT_EQ (sample.GetSystemIDs ().size (), 2u);

	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	// The same sample object drops from 2 systems to 1 without being fetched again, so it follows
	// the project.
	EXPECT_EQ (sample.GetSystemIDs ().size (), 1u);
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (SegmentTable (), roundDuct);
}

TEST_F (MEPSystemGroupStandInTest, ChangesNeedAScopeAndTheMEPSystemsSetInTeamwork)
{
	SystemGroup sample = SystemGroup::Get (Id (group)).Unwrap ();
	{
		// Add is called here without ExecuteUndoableScope around it, and that alone makes it fail.
		// The block ends this modifier before another is made for the same group.
		SystemGroup::Modifier outside (sample);
		EXPECT_EQ (outside.Add ("Exhaust").UnwrapErr ().code, APIERR_NEEDSUNDOSCOPE);
	}
	acstub::SetTeamworkProject (true, false);
	EXPECT_EQ (sample.IsEditable ().UnwrapErr ().code, APIERR_NOACCESSRIGHT);
	SystemGroup::Modifier modifier (sample);
	// SetName itself succeeds inside the scope. The missing right shows in the result of the whole
	// scope, and the name stays as it was.
	const ACAPI::Result<void> refused = ACAPI::ExecuteUndoableScope ([] (SystemGroup::Modifier& m) { EXPECT_TRUE (m.SetName ("Air").IsOk ()); },
																	 modifier, sample, "Rename");
	EXPECT_EQ (refused.UnwrapErr ().code, APIERR_NOACCESSRIGHT);
	EXPECT_EQ (sample.GetName (), "Ventilation");
	EXPECT_EQ (SystemGroup::CreateSystemGroup ("Heating", ACAPI_GetToken (), "Create").UnwrapErr ().code, APIERR_NOACCESSRIGHT);

	// Reserving this one set is enough for both changing an existing group and creating a new one.
	acstub::SetLockableObjectSetReserved ("MEPSystems", true);
	EXPECT_TRUE (sample.IsEditable ().IsOk ());
	EXPECT_TRUE (SystemGroup::CreateSystemGroup ("Heating", ACAPI_GetToken (), "Create").IsOk ());
	acstub::SetTeamworkProject (false, false);
}

TEST_F (MEPSystemGroupStandInTest, ARootOutsideEveryNetworkReadsNone)
{
	const UniqueID system = SystemGroup::Get (Id (group)).Unwrap ().GetSystemIDs ().front ();
	// The route stands alone: none of its ports is connected.
	EXPECT_FALSE (PhysicalSystem::Get (system).Unwrap ().GetRootElementId ().has_value ());
	acstub::MEPPortSpec supply;	// on the route's begin, facing it, of its size
	supply.width = supply.height = 0.16;
	const API_Guid terminal = acstub::AddMEPComponent ("Terminal", Domain::Ventilation, { 0.0, 0.0, 3.0 }, { supply });
	// The terminal sits at the route's first point, and joining the two ports puts the route into
	// a network. Only then does the system report the root it was given in SetUp.
	ASSERT_TRUE (acstub::ConnectMEPPorts (acstub::GetMEPRouteEndPorts (route).first, acstub::GetMEPPortsOf (terminal).front ()));
	EXPECT_EQ (PhysicalSystem::Get (system).Unwrap ().GetRootElementId ()->GetAPIGuid (), route);
}

TEST_F (MEPSystemGroupStandInTest, ASystemThatIsNotEditableStaysInItsGroup)
{
	const std::vector<API_Guid> made = acstub::AddMEPSystemGroup ("Heating", { { "Flow" }, { "Return" } });
	ASSERT_EQ (made.size (), 3u);
	// made[0] is the group, made[1] is Flow and made[2] is Return. Locking Flow leaves the group
	// itself editable, so the refusal below belongs to the system.
	ASSERT_TRUE (acstub::SetMEPSystemGroupEditable (made[1], false));
	SystemGroup heating = SystemGroup::Get (Id (made[0])).Unwrap ();
	ASSERT_TRUE (heating.IsEditable ().IsOk ());
	EXPECT_EQ (PhysicalSystem::Get (Id (made[1])).Unwrap ().IsEditable ().UnwrapErr ().code, APIERR_NOACCESSRIGHT);

	SystemGroup::Modifier modifier (heating);
	// One refused removal does not fail the scope: Flow stays, Return goes, and the step still
	// ends well with one system left of two.
	ASSERT_TRUE (ACAPI::ExecuteUndoableScope ([&] (SystemGroup::Modifier& m) {
		EXPECT_EQ (m.Remove (Id (made[1])).UnwrapErr ().code, APIERR_NOACCESSRIGHT);
		EXPECT_TRUE (m.Remove (Id (made[2])).IsOk ());
	}, modifier, heating, "Remove").IsOk ());
	ASSERT_EQ (heating.GetSystemIDs ().size (), 1u);
	EXPECT_EQ (heating.GetSystemIDs ().front ().GetAPIGuid (), made[1]);
	EXPECT_EQ (PhysicalSystem::Get (Id (made[1])).Unwrap ().GetName (), "Flow");
}

}
