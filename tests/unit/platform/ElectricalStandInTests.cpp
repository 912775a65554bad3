// The stand-in's electrical model: loads that follow what circuits feed, moving a device or panel
// between circuits, the feeds a panel may not take, removals that leave what was fed unconnected,
// deleted panels taking their circuits along, settings refusals, and all of it through undo and
// the project file.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIErrors.hpp"
#include "ACAPI/MEPElectrical.hpp"
#include "Core/DomainHooks.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/MEP.hpp"
#include "StandIn/Project.hpp"
#include "StandIn/Teamwork.hpp"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

using namespace ACAPI::MEP;
using acstub::model::TheSession;

// The model's classes take a guid paired with the project token, while the set-up functions return
// bare guids. The helpers below convert through here.
UniqueID Id (const API_Guid& guid)
{
	return UniqueID (guid, ACAPI_GetToken ());
}

class ElectricalStandInTest : public ::testing::Test {
protected:
	// Order matters: the settings come first because circuits and devices name their wiring type
	// and load classification, then the panel, its circuits, and the devices on them. Both devices
	// start on the first circuit; the second is empty and has no wiring type.
	void SetUp () override
	{
		acstub::ResetStandIn ();
		acstub::ResetProject ();
		// The numbers the load checks rest on: 230 V, a cross-section of 1.5, and demand factors
		// of 1.0 for lighting and 0.4 for sockets.
		acstub::SetElectricalProjectSettings (230.0, { { "NYM 3x1.5", 1.5 } }, { { "Lighting", 1.0 }, { "Sockets", 0.4 } });
		panel = acstub::AddElectricalPanel ({ 0.0, 0.0, 0.0 }, "DB-1", "C", 1);
		first = acstub::AddElectricalCircuit (panel, "", "NYM 3x1.5");
		second = acstub::AddElectricalCircuit (panel, "", "");
		// The lamp is 3 + 4 = 7 m away along the axes, farther than the socket's 6 m, but carries
		// a tenth of the load. Length times load is 700 against 6000, so the socket decides the
		// voltage drop.
		lamp = acstub::AddElectricalDevice ({ 3.0, 4.0, 0.0 }, 100, "Lighting", first);
		socket = acstub::AddElectricalDevice ({ 6.0, 0.0, 0.0 }, 1000, "Sockets", first);
	}
	void TearDown () override
	{
		// Checks the model's consistency after each test, while the project is still there to
		// check. A test that leaves a broken link between panel, circuit and device fails here
		// even if its own expectations hold.
		EXPECT_EQ (acstub::model::CheckDomains (TheSession ().project), std::vector<std::string> {});
		acstub::ResetStandIn ();
	}

	// Runs an edit on a new modifier of the object as one undoable step. The result covers the
	// whole scope, so a refused call inside the edit can be seen here even if the edit drops that
	// call's own result.
	template <typename Object, typename Change>
	ACAPI::Result<void> Modify (const Object& object, Change&& change)
	{
		typename Object::Modifier modifier (object);
		return ACAPI::ExecuteUndoableScope (change, modifier, object, "Change");
	}

	// These look the object up anew and unwrap it, so they are for objects that must exist. Where
	// a test expects one to be gone, it calls Get itself and checks for the error.
	ElectricalCircuit Circuit (const API_Guid& guid) { return ElectricalCircuit::Get (Id (guid)).Unwrap (); }
	ElectricalPanel Panel (const API_Guid& guid) { return ElectricalPanel::Get (Id (guid)).Unwrap (); }
	ElectricalDevice Device (const API_Guid& guid) { return ElectricalDevice::Get (Id (guid)).Unwrap (); }

	API_Guid panel;
	API_Guid first;
	API_Guid second;
	API_Guid lamp;
	API_Guid socket;
};

TEST_F (ElectricalStandInTest, LoadsNamesAndRunsFollowWhatTheCircuitFeeds)
{
	const ElectricalCircuit circuit = Circuit (first);
	EXPECT_EQ (circuit.GetCircuitNameWithPrefix (), "C01");
	EXPECT_EQ (Circuit (second).GetCircuitNameWithPrefix (), "C02");
	EXPECT_DOUBLE_EQ (circuit.GetConnectedLoad (), 1100.0);
	// Each device's load times its classification's factor: 100 * 1.0 for the lamp and 1000 * 0.4
	// for the socket.
	EXPECT_DOUBLE_EQ (circuit.GetDemandLoad (), 100.0 + 400.0);
	// One phase in use carries it all.
	EXPECT_DOUBLE_EQ (circuit.GetConnectedLoadPhaseA (), 1100.0);
	EXPECT_DOUBLE_EQ (circuit.GetConnectedLoadPhaseB (), 0.0);
	EXPECT_EQ (circuit.GetPhaseString (), "A");
	// Runs along the axes from the panel at the origin: 3 + 4 and 6.
	EXPECT_DOUBLE_EQ (circuit.GetEstimatedCableLength (), 13.0);
	// The socket's run is the worst: 2 * 6 m * (1000 / 230) A * 0.0178 / 1.5, in percent of 230 V.
	EXPECT_NEAR (circuit.GetVoltageDrop (), 100.0 * (2.0 * 6.0 * (1000.0 / 230.0) * 0.0178 / 1.5) / 230.0, 1e-9);
	EXPECT_DOUBLE_EQ (Circuit (second).GetVoltageDrop (), 0.0);	// no wiring type

	ASSERT_TRUE (Modify (circuit, [] (ElectricalCircuit::Modifier& m) {
		m.SetIsPhaseBUsed (true);
		m.SetIsPhaseCUsed (true);
	}).IsOk ());
	// The same object that was fetched before the change now gives the new phases, so it reads the
	// project and holds no copy.
	EXPECT_EQ (circuit.GetPhaseString (), "ABC");
	// The demand of 500 is shared evenly by the three phases in use, about 166.67 each.
	EXPECT_DOUBLE_EQ (circuit.GetDemandLoadPhaseC (), 500.0 / 3.0);
	// The panel's load is the sum over its circuits. The second feeds nothing, so all 1100 comes
	// from the first.
	EXPECT_DOUBLE_EQ (Panel (panel).GetConnectedLoad (), 1100.0);
	EXPECT_DOUBLE_EQ (Device (socket).GetDemandLoad (), 400.0);
}

TEST_F (ElectricalStandInTest, ConnectingMovesTheDeviceAndRemovingACircuitLeavesItUnconnected)
{
	// The socket is not taken off the first circuit beforehand: connecting it to another one moves
	// it. The checks below look at both ends of the move.
	ASSERT_TRUE (Modify (Device (socket), [&] (ElectricalDevice::Modifier& m) { (void) m.ConnectToCircuit (Id (second)); }).IsOk ());
	EXPECT_EQ (Circuit (first).GetChildDeviceIds ().size (), 1u);
	ASSERT_EQ (Circuit (second).GetChildDeviceIds ().size (), 1u);
	EXPECT_EQ (Circuit (second).GetChildDeviceIds ()[0].GetAPIGuid (), socket);
	EXPECT_DOUBLE_EQ (Circuit (first).GetConnectedLoad (), 100.0);

	// The assertion inside the lambda only leaves the lambda, so the outer check on the whole step
	// is needed to stop the test.
	ASSERT_TRUE (Modify (Panel (panel), [&] (ElectricalPanel::Modifier& m) { ASSERT_TRUE (m.RemoveCircuit (Id (second)).IsOk ()); }).IsOk ());
	EXPECT_TRUE (ElectricalCircuit::Get (Id (second)).IsErr ());
	// The socket itself stays. Only its link to the removed circuit is cleared.
	EXPECT_FALSE (Device (socket).GetParentCircuitId ().has_value ());
	EXPECT_EQ (Panel (panel).GetCircuitIds ().size (), 1u);

	// One undo brings the circuit back with the socket on it.
	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	ASSERT_TRUE (ElectricalCircuit::Get (Id (second)).IsOk ());
	EXPECT_EQ (Device (socket).GetParentCircuitId ()->GetAPIGuid (), second);
}

TEST_F (ElectricalStandInTest, APanelFeedsNeitherItselfNorAPanelThatFeedsIt)
{
	const API_Guid sub = acstub::AddElectricalPanel ({ 10.0, 0.0, 0.0 }, "DB-2", "D", 0);
	const API_Guid subCircuit = acstub::AddElectricalCircuit (sub, "", "");
	acstub::AddElectricalDevice ({ 10.0, 2.0, 0.0 }, 50, "", subCircuit);
	ASSERT_TRUE (Modify (Panel (sub), [&] (ElectricalPanel::Modifier& m) { (void) m.ConnectToCircuit (Id (second)); }).IsOk ());
	EXPECT_DOUBLE_EQ (Circuit (second).GetConnectedLoad (), 50.0);
	// The load passes up through the feeding circuit: 1100 on the first circuit and the
	// sub-panel's 50 on the second.
	EXPECT_DOUBLE_EQ (Panel (panel).GetConnectedLoad (), 1150.0);

	// Two ways to close a loop. The first circuit belongs to the panel itself; the sub-circuit
	// belongs to a panel that this one already feeds through its second circuit.
	for (const auto& [feeder, fed] : { std::pair (first, panel), std::pair (subCircuit, panel) }) {
		const ACAPI::Result<void> refused = Modify (Panel (fed), [&] (ElectricalPanel::Modifier& m) { EXPECT_TRUE (m.ConnectToCircuit (Id (feeder)).IsErr ()); });
		// The lambda returns nothing, yet the scope fails: a refused connection makes the whole
		// step an error.
		EXPECT_TRUE (refused.IsErr ());
	}
	EXPECT_FALSE (Panel (panel).GetParentCircuitId ().has_value ());

	// Deleting the sub-panel takes its circuit along and frees its feeding circuit.
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Delete", [&] { return ACAPI_Element_Delete ({ sub }); }), NoError);
	EXPECT_TRUE (ElectricalCircuit::Get (Id (subCircuit)).IsErr ());
	// The feeding circuit belongs to the main panel, so it stays and only loses its child.
	EXPECT_TRUE (Circuit (second).GetChildPanelIds ().empty ());
}

TEST_F (ElectricalStandInTest, SettingsRefuseTakenNamesAndFactorsAndNeedTheSetInTeamwork)
{
	const ElectricalProjectSettings settings = GetElectricalProjectSettings (ACAPI_GetToken ()).Unwrap ();
	{
		// This modifier is never run in an undoable scope. It only shows that each call is refused
		// at once with its own error code.
		ElectricalProjectSettings::Modifier modifier (settings);
		EXPECT_EQ (modifier.AddWiringType ("NYM 3x1.5", 1.5).UnwrapErr ().code, APIERR_NAMEALREADYUSED);
		// The name is new, so it is the factor that is refused: 1.5 is above 1.
		EXPECT_EQ (modifier.AddLoadClassification ("Heating", 1.5).UnwrapErr ().code, APIERR_BADVALUE);
		// Only "Lighting" exists, so names are matched with their case.
		EXPECT_EQ (modifier.RemoveLoadClassification ("lighting").UnwrapErr ().code, APIERR_BADNAME);
	}
	acstub::SetTeamworkProject (true, false);
	EXPECT_TRUE (settings.IsEditable ().IsErr ());
	// The edit drops the call's result, so the refusal has to show in the result of the step.
	const ACAPI::Result<void> refused = Modify (settings, [] (ElectricalProjectSettings::Modifier& m) { (void) m.AddWiringType ("NYM 5x2.5", 2.5); });
	EXPECT_TRUE (refused.IsErr ());
	EXPECT_EQ (settings.GetWiringTypeNames ().size (), 1u);
	// Reserving the set is all that changes between the two attempts. The same wiring type is
	// refused before it and added after it.
	acstub::SetLockableObjectSetReserved ("MEPSystems", true);
	EXPECT_TRUE (settings.IsEditable ().IsOk ());
	EXPECT_TRUE (Modify (settings, [] (ElectricalProjectSettings::Modifier& m) { (void) m.AddWiringType ("NYM 5x2.5", 2.5); }).IsOk ());
	EXPECT_EQ (settings.GetWiringTypeNames ().size (), 2u);
	acstub::SetTeamworkProject (false, false);
}

TEST_F (ElectricalStandInTest, TheProjectFileKeepsTheElectricalModel)
{
	// Has to be declared before the guard below, which holds only a reference to the path. Locals
	// are destroyed in reverse order, so the string is still alive when the file is removed.
	const std::string file = ::testing::TempDir () + "electrical.project";
	// The system's temporary folder is shared: the file goes on every path out of the test.
	struct RemoveAtEnd { const std::string& path; ~RemoveAtEnd () { std::remove (path.c_str ()); } } removeAtEnd { file };
	ASSERT_EQ (acstub::SaveProjectFile (file), "");
	// Empties the project before the file is opened, and the next check confirms that the panel is
	// gone. What is read afterwards can then only come from the file.
	acstub::ResetProject ();
	EXPECT_TRUE (ElectricalPanel::Get (Id (panel)).IsErr ());
	ASSERT_EQ (acstub::OpenProjectFile (file), "");
	EXPECT_EQ (Panel (panel).GetPanelName (), "DB-1");
	EXPECT_EQ (Circuit (first).GetWiringTypeName (), "NYM 3x1.5");
	// 500 comes out only if both devices, their link to the circuit and the two demand factors
	// were all restored.
	EXPECT_DOUBLE_EQ (Circuit (first).GetDemandLoad (), 500.0);
	EXPECT_EQ (GetElectricalProjectSettings (ACAPI_GetToken ()).Unwrap ().GetLoadClassificationNames ().size (), 2u);
}

}
