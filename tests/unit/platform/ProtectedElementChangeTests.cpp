// Change paths outside the element calls against the elements Archicad protects: the opening
// object interface's modifiers and placement, and the user's own actions. Each refuses a protected
// element with the code of its reason and leaves the project as it was. The user's actions are
// undo steps of their own, in the journal the add-on's steps share.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/Opening.hpp"
#include "ACAPI/APIUndo.hpp"
#include "Core/ProjectState.hpp"
#include "Elements/ChangeGate.hpp"
#include "Elements/ElementStore.hpp"
#include "ObjectAPI/ObjectAPIState.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Hotlinks.hpp"
#include "StandIn/Ifc.hpp"
#include "StandIn/Project.hpp"
#include "StandIn/Teamwork.hpp"
#include "StandIn/UserActions.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace ACAPI::Element;

ACAPI::UniqueID Id (const API_Guid& guid)
{
	return ACAPI::UniqueID (guid, ACAPI_GetToken ());
}

void EditStored (const API_Guid& guid, const std::function<void (acstub::model::ElementData&)>& change)
{
	acstub::model::Session& session = acstub::model::TheSession ();
	acstub::model::ElementData data = *acstub::model::FindElement (session.project, guid);
	change (data);
	acstub::model::PutElement (session.project, std::move (data));
}

// ---- why Archicad refuses -------------------------------------------------------------------------

struct Reason {
	const char* name;
	GSErrCode   code;
	void (*protect) (const API_Guid& guid);
};

const Reason Reasons[] = {
	// A layer of the element's own, so the rest of the fixture stays editable.
	{ "locked layer", APIERR_LAYERLOCKED, [] (const API_Guid& guid) {
		 const API_AttributeIndex layer = acstub::AddAttribute (API_LayerID, "Protected");
		 EditStored (guid, [&] (acstub::model::ElementData& data) { data.element.header.layer = layer; });
		 ASSERT_TRUE (acstub::SetLayerLocked (layer, true));
	 } },
	{ "locked element", APIERR_NOACCESSRIGHT, [] (const API_Guid& guid) { ASSERT_TRUE (acstub::SetElementLocked (guid, true)); } },
	{ "held by another member", APIERR_NOACCESSRIGHT, [] (const API_Guid& guid) {
		 acstub::SetTeamworkMember (1, "anna");
		 acstub::SetTeamworkMember (2, "ben");
		 acstub::SetCurrentTeamworkMember (1);
		 acstub::SetTeamworkProject (true);
		 ASSERT_EQ (acstub::SetElementReservation (guid, 2, true), NoError);
	 } },
	{ "placed by a hotlink", APIERR_NOACCESSRIGHT, [] (const API_Guid& guid) {
		 API_Element placement = acstub::MakeElement (API_HotlinkID);
		 placement.hotlink.type = APIHotlink_Module;
		 placement.hotlink.hotlinkNodeGuid = APIGuidFromString ("0C4A1B2D-0000-4000-8000-00000000C0DE");
		 acstub::HotlinkModuleNodeSetup node;
		 node.guid = placement.hotlink.hotlinkNodeGuid;
		 node.name = "Module";
		 node.location = "/Projects/Module.mod";
		 ASSERT_TRUE (acstub::AddHotlinkModuleNode (node));
		 const API_Guid instance = acstub::AddElement (placement);
		 EditStored (guid, [&] (acstub::model::ElementData& data) { data.element.header.hotlinkGuid = instance; });
	 } },
};

// ---- the paths ----------------------------------------------------------------------------------

class ProtectedElementChangeTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		acstub::ResetProject ();
		parent = acstub::AddWall ({ 0, 0 }, { 5, 0 }, 0.3, 3.0);
		other = acstub::AddWall ({ 0, 0.1 }, { 5, 0.1 }, 0.3, 3.0);
		opening = Place (parent).Unwrap ().GetAPIGuid ();
	}
	void TearDown () override
	{
		acstub::SetTeamworkProject (false);
		acstub::ClearTeamworkMembers ();
		acstub::ResetStandIn ();
	}

public:
	static ACAPI::Result<ACAPI::UniqueID> Place (const API_Guid& into)
	{
		OpeningDefault settings = OpeningDefault::Create (ACAPI_GetToken ()).Unwrap ();
		ACAPI::Result<ACAPI::UniqueID> placed = ACAPI::Error { APIERR_GENERAL, "not run" };
		ACAPI_CallUndoableCommand ("Place Opening", [&] {
			placed = settings.Place (Id (into), { 2.0, 0.0, 1.0 });
			return placed.IsOk () ? NoError : placed.UnwrapErr ().code;
		});
		return placed;
	}

	// Runs change on a modifier of the opening in an undoable scope, as the Opening commands do.
	GSErrCode ModifyOpening (const std::function<ACAPI::Result<void> (Opening::Modifier&)>& change) const
	{
		const Opening loaded = Opening::Get (Id (opening)).Unwrap ();
		GSErrCode stepError = NoError;
		const ACAPI::Result<void> done = ACAPI::CallUndoableModifier (
			[&] () -> GSErrCode {
				Opening::Modifier modifier (loaded);
				if (ACAPI::Result<void> result = change (modifier); result.IsErr ())
					stepError = result.UnwrapErr ().code;
				modifier.FinalizeModification ();
				return NoError;
			},
			loaded, "Set Opening Details");
		if (stepError != NoError)
			return stepError;
		return done.IsOk () ? NoError : done.UnwrapErr ().code;
	}

protected:
	API_Guid parent, other, opening;
};

struct ChangePath {
	const char* name;
	// Which element the reason protects: the opening, or the other wall.
	bool        protectsOpening;
	GSErrCode (*run) (const ProtectedElementChangeTest& test, const API_Guid& otherWall);
};

GSErrCode UserCode (const std::string& problem, GSErrCode code)
{
	return problem.empty () ? NoError : code;
}

const ChangePath Paths[] = {
	{ "opening modifier in an undoable scope", true, [] (const ProtectedElementChangeTest& test, const API_Guid&) {
		 return test.ModifyOpening ([] (Opening::Modifier& modifier) {
			 modifier.GetFloorPlanParameters ().ShowReferenceAxisOn ();
			 return ACAPI::Result<void> (ACAPI::Ok ());
		 });
	 } },
	{ "cut element added", false, [] (const ProtectedElementChangeTest& test, const API_Guid& wall) {
		 return test.ModifyOpening ([&] (Opening::Modifier& modifier) { return modifier.AddCutElement (Id (wall)); });
	 } },
	{ "opening placed into the element", false, [] (const ProtectedElementChangeTest&, const API_Guid& wall) {
		 ACAPI::Result<ACAPI::UniqueID> placed = ProtectedElementChangeTest::Place (wall);
		 return placed.IsOk () ? GSErrCode (NoError) : placed.UnwrapErr ().code;
	 } },
	{ "the user's drag", false, [] (const ProtectedElementChangeTest&, const API_Guid& wall) {
		 GSErrCode code = NoError;
		 const std::string problem = acstub::UserMoveElement (wall, { 1.0, 0.0 }, &code);
		 return UserCode (problem, code);
	 } },
	{ "the user's delete", false, [] (const ProtectedElementChangeTest&, const API_Guid& wall) {
		 GSErrCode code = NoError;
		 const std::string problem = acstub::UserDeleteElement (wall, &code);
		 return UserCode (problem, code);
	 } },
	{ "the user's IFC properties", false, [] (const ProtectedElementChangeTest&, const API_Guid& wall) {
		 const nlohmann::ordered_json none = nlohmann::ordered_json::array ();
		 GSErrCode code = NoError;
		 const std::string problem = acstub::SetLocalIfcData (wall, &none, nullptr, &code);
		 return UserCode (problem, code);
	 } },
};

// What a refused change must leave alone: the other wall, the opening's own data, the element list.
std::string Snapshot (const API_Guid& wall, const API_Guid& opening)
{
	acstub::model::Session& session = acstub::model::TheSession ();
	const acstub::model::ElementData* placed = acstub::model::FindElement (session.project, opening);
	return acstub::ElementRecordText (wall) + acstub::model::OpeningStateJson (*placed->opening).dump () +
		   std::to_string (acstub::GetAllElementGuids ().size ());
}

TEST_F (ProtectedElementChangeTest, EveryPathRefusesEveryReasonWithItsCodeAndChangesNothing)
{
	for (const ChangePath& path : Paths) {
		for (const Reason& reason : Reasons) {
			SCOPED_TRACE (std::string (path.name) + " x " + reason.name);
			TearDown ();
			SetUp ();
			const API_Guid target = path.protectsOpening ? opening : other;
			reason.protect (target);
			const std::string before = Snapshot (other, opening);
			EXPECT_EQ (path.run (*this, other), reason.code);
			EXPECT_EQ (Snapshot (other, opening), before);
		}
	}
}

TEST_F (ProtectedElementChangeTest, AModifierFinalizedInAnotherObjectsScopeIsRefusedToo)
{
	ASSERT_TRUE (acstub::SetElementLocked (opening, true));
	const Opening locked = Opening::Get (Id (opening)).Unwrap ();
	const Opening free = Opening::Get (Id (Place (other).Unwrap ().GetAPIGuid ())).Unwrap ();
	const std::string before = acstub::ProjectStateText ();
	const ACAPI::Result<void> done = ACAPI::CallUndoableModifier (
		[&] () -> GSErrCode {
			Opening::Modifier modifier (locked);
			modifier.GetFloorPlanParameters ().ShowReferenceAxisOn ();
			modifier.FinalizeModification ();
			return NoError;
		},
		free, "Set Opening Details");
	ASSERT_TRUE (done.IsErr ());
	EXPECT_EQ (done.UnwrapErr ().code, APIERR_NOACCESSRIGHT);
	EXPECT_EQ (acstub::ProjectStateText (), before);

	const ACAPI::Result<void> outside = ACAPI::CallNotUndoableModifier ([&] () -> GSErrCode {
		Opening::Modifier modifier (locked);
		modifier.GetFloorPlanParameters ().ShowReferenceAxisOn ();
		modifier.FinalizeModification ();
		return NoError;
	});
	ASSERT_TRUE (outside.IsErr ());
	EXPECT_EQ (outside.UnwrapErr ().code, APIERR_NOACCESSRIGHT);
	EXPECT_EQ (acstub::ProjectStateText (), before);
}

// ---- the user's steps ---------------------------------------------------------------------------

std::vector<API_ElementDBEventID> heard;

GSErrCode Listen (const API_NotifyElementType* record)
{
	heard.push_back (record->notifID);
	return NoError;
}

std::string LastTitle ()
{
	const std::vector<acstub::UndoStepRecord> steps = acstub::GetUndoSteps ();
	return steps.empty () ? std::string () : steps.back ().title;
}

TEST_F (ProtectedElementChangeTest, UndoTakesBackTheUsersLastStepAndNotTheCommandsBeforeIt)
{
	API_Element changed {};
	changed.header.guid = parent;
	ASSERT_EQ (ACAPI_Element_Get (&changed), NoError);
	const double height = changed.wall.height;
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Modify Walls", [&] {
		API_Element mask {};
		ACAPI_ELEMENT_MASK_SET (mask, API_WallType, height);
		changed.wall.height = height + 1.0;
		return ACAPI_Element_Change (&changed, &mask, nullptr, 0, true);
	}), NoError);
	ASSERT_EQ (acstub::UserDeleteElement (other), "");
	EXPECT_EQ (LastTitle (), "Delete");
	API_Guid drawn;
	ASSERT_EQ (acstub::UserDrawWall ({ 0, 9 }, { 4, 9 }, 0.3, 3.0, 0, &drawn), "");
	EXPECT_EQ (LastTitle (), "Draw Wall");

	ACAPI_Element_CatchNewElement (nullptr, &Listen);
	ACAPI_Element_InstallElementObserver (&Listen);
	ASSERT_EQ (ACAPI_Element_AttachObserver (drawn), NoError);
	heard.clear ();
	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (title, "Draw Wall");
	EXPECT_EQ (heard, std::vector<API_ElementDBEventID> { APINotifyElement_Undo_Created });
	const std::vector<API_Guid> walls = acstub::GetAllElementGuids ();
	EXPECT_EQ (std::count (walls.begin (), walls.end (), drawn), 0);
	EXPECT_EQ (std::count (walls.begin (), walls.end (), other), 0) << "the deletion stays";
	API_Element kept {};
	kept.header.guid = parent;
	ASSERT_EQ (ACAPI_Element_Get (&kept), NoError);
	EXPECT_DOUBLE_EQ (kept.wall.height, height + 1.0) << "the command's change stays";

	heard.clear ();
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (title, "Delete");
	EXPECT_FALSE (heard.empty ());
	EXPECT_EQ (heard.front (), APINotifyElement_Undo_Deleted);
	ASSERT_EQ (acstub::RedoLastStep (title), NoError);
	EXPECT_EQ (title, "Delete");
	ASSERT_EQ (acstub::RedoLastStep (title), NoError);
	EXPECT_EQ (title, "Draw Wall");
	const std::vector<API_Guid> again = acstub::GetAllElementGuids ();
	EXPECT_EQ (std::count (again.begin (), again.end (), drawn), 1);
	EXPECT_EQ (std::count (again.begin (), again.end (), other), 0);
}

TEST_F (ProtectedElementChangeTest, TheUsersStepsNeitherPassTheCallLogNorTakeInjectedFaults)
{
	acstub::InjectFault ("ACAPI_CallUndoableCommand", APIERR_GENERAL);
	acstub::ClearCallLog ();
	API_Guid drawn;
	EXPECT_EQ (acstub::UserDrawLine ({ 0, 5 }, { 1, 5 }, 0, &drawn), "");
	EXPECT_EQ (acstub::UserMoveElement (drawn, { 0.0, 1.0 }), "");
	EXPECT_TRUE (acstub::GetCallLog ().empty ());
	EXPECT_EQ (LastTitle (), "Drag");
	acstub::ClearFaults ();
}

TEST_F (ProtectedElementChangeTest, ARefusedDrawingOrDragLeavesNoStep)
{
	const size_t steps = acstub::GetUndoSteps ().size ();
	API_Guid drawn;
	GSErrCode code = NoError;
	EXPECT_NE (acstub::UserDrawWall ({ 1, 1 }, { 1, 1 }, 0.3, 3.0, 0, &drawn, &code), "");
	EXPECT_EQ (code, APIERR_BADPARS);
	EXPECT_NE (acstub::UserMoveElement (APIGuidFromString ("0badf00d-0000-4000-8000-000000000001"), { 1, 0 }, &code), "");
	EXPECT_EQ (code, APIERR_BADID);
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Outer", [&] {
		EXPECT_NE (acstub::UserDeleteElement (other, &code), "");
		EXPECT_EQ (code, APIERR_REFUSEDCMD) << "not while an add-on's step runs";
		return NoError;
	}), NoError);
	EXPECT_EQ (acstub::GetUndoSteps ().size (), steps + 1) << "only the add-on's own step";
}

}
