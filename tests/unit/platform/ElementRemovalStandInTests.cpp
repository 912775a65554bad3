// The stand-in's deletion, locking and rebuild calls: what DeleteElements, DeleteSelectedElements,
// LockElements, UnlockElements and RefreshElements rely on of Archicad.
#include "ACAPI/ACAPinc.hpp"
#include "Core/ProjectState.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"
#include "StandIn/Selection.hpp"
#include "StandIn/StoredAddPar.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

using acstub::StoredAddPar;

const API_Guid MissingGuid = APIGuidFromString ("0badf00d-0000-4000-8000-0000000000d1");

bool Exists (const API_Guid& guid)
{
	API_Element element {};
	return acstub::GetStoredElement (guid, element);
}

GSErrCode InStep (const std::function<GSErrCode ()>& body)
{
	return ACAPI_CallUndoableCommand ("Removal", body);
}

GSErrCode Delete (const GS::Array<API_Guid>& guids)
{
	return InStep ([&] { return ACAPI_Element_Delete (guids); });
}

GSErrCode Tool (const GS::Array<API_Guid>& guids, API_ToolCmdID tool)
{
	return InStep ([&] { return ACAPI_Grouping_Tool (guids, tool); });
}

class ElementRemovalTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		wall = acstub::AddWall ({ 0, 0 }, { 5, 0 }, 0.3, 3.0);
		otherWall = acstub::AddWall ({ 5, 0 }, { 5, 5 }, 0.3, 3.0);
		window = acstub::AddWallOpening (API_WindowID, wall, 1.0, 0.9, 1.2, 0.9);
		zone = acstub::AddZone ({ { 0, 0 }, { 5, 0 }, { 5, 5 }, { 0, 5 } }, "Room", "1");
		lockedLayer = acstub::AddAttribute (API_LayerID, "Locked");
		acstub::ClearCallLog ();
	}
	void TearDown () override { acstub::ResetStandIn (); }

	void PutOnLayer (const API_Guid& guid, API_AttributeIndex layer)
	{
		API_Element element {};
		acstub::ElementMemoData memo;
		ASSERT_TRUE (acstub::GetStoredElement (guid, element, &memo));
		element.header.layer = layer;
		ASSERT_TRUE (acstub::SetStoredElement (element, memo));
	}

	API_Guid           wall;
	API_Guid           otherWall;
	API_Guid           window;
	API_Guid           zone;
	API_AttributeIndex lockedLayer;
};

}

TEST_F (ElementRemovalTest, DeletionTakesWhatLivesInTheElementAndIsUndone)
{
	ASSERT_EQ (Delete ({ wall }), NoError);
	EXPECT_FALSE (Exists (wall));
	EXPECT_FALSE (Exists (window)) << "a window goes with its wall";
	EXPECT_TRUE (Exists (otherWall));

	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_TRUE (Exists (wall));
	EXPECT_TRUE (Exists (window));
}

TEST_F (ElementRemovalTest, ACurtainWallTakesItsParts)
{
	acstub::CurtainWallSpec spec;
	spec.path = { { 0.0, 10.0 }, { 6.0, 10.0 } };
	spec.arcAngles = { 0.0 };
	spec.columns = 2;
	spec.rows = 1;
	const acstub::CurtainWallParts parts = acstub::AddCurtainWall (spec);
	ASSERT_FALSE (parts.frames.empty ());
	ASSERT_EQ (Delete ({ parts.curtainWall }), NoError);
	for (const std::vector<API_Guid>* list : { &parts.segments, &parts.frames, &parts.panels })
		for (const API_Guid& part : *list)
			EXPECT_FALSE (Exists (part));
}

TEST_F (ElementRemovalTest, ZonesThenTheirWallsInTwoCalls)
{
	ASSERT_EQ (InStep ([&] {
		const GSErrCode zones = ACAPI_Element_Delete ({ zone });
		return zones != NoError ? zones : ACAPI_Element_Delete ({ wall, otherWall });
	}), NoError);
	for (const API_Guid& guid : { zone, wall, otherWall, window })
		EXPECT_FALSE (Exists (guid));
	const std::vector<acstub::CallRecord> calls = acstub::GetCalls ("ACAPI_Element_Delete");
	ASSERT_EQ (calls.size (), 2u);
	EXPECT_EQ (calls[0].key, acstub::model::GuidText (zone));
	EXPECT_EQ (calls[1].key, acstub::model::GuidText (wall) + "," + acstub::model::GuidText (otherWall));
}

TEST_F (ElementRemovalTest, OneElementThatMayNotGoRefusesTheWholeList)
{
	PutOnLayer (otherWall, lockedLayer);
	acstub::SetLayerLocked (lockedLayer, true);
	const API_Guid lockedWall = acstub::AddWall ({ 0, 5 }, { 5, 5 }, 0.3, 3.0);
	acstub::SetElementLocked (lockedWall, true);

	struct RefusedCase {
		const char* name;
		API_Guid    refused;
		GSErrCode   expected;
	};
	const RefusedCase cases[] = {
		{ "a guid that names nothing", MissingGuid, APIERR_BADID },
		{ "the null guid", APINULLGuid, APIERR_BADID },
		{ "an element on a locked layer", otherWall, APIERR_LAYERLOCKED },
		{ "an element locked with Edit > Locking", lockedWall, APIERR_NOACCESSRIGHT },
	};
	for (const RefusedCase& refused : cases) {
		EXPECT_EQ (Delete ({ wall, refused.refused, zone }), refused.expected) << refused.name;
		EXPECT_TRUE (Exists (wall)) << refused.name;
		EXPECT_TRUE (Exists (zone)) << refused.name;
	}
	EXPECT_EQ (ACAPI_Element_Delete ({ wall }), APIERR_NEEDSUNDOSCOPE);
	EXPECT_TRUE (Exists (wall));
}

TEST_F (ElementRemovalTest, LockingToolsSetTheLockThatRefusesChanges)
{
	ASSERT_EQ (Tool ({ wall, zone }, APITool_Lock), NoError);
	EXPECT_TRUE (acstub::IsElementLocked (wall));
	EXPECT_TRUE (acstub::IsElementLocked (zone));
	EXPECT_EQ (Delete ({ wall }), APIERR_NOACCESSRIGHT);

	ASSERT_EQ (Tool ({ wall }, APITool_Unlock), NoError);
	EXPECT_FALSE (acstub::IsElementLocked (wall));
	EXPECT_TRUE (acstub::IsElementLocked (zone));

	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_TRUE (acstub::IsElementLocked (wall)) << "the unlock is undone with its step";

	const std::vector<acstub::CallRecord> calls = acstub::GetCalls ("ACAPI_Grouping_Tool");
	ASSERT_EQ (calls.size (), 2u);
	EXPECT_EQ (calls[0].key, "Lock " + acstub::model::GuidText (wall) + "," + acstub::model::GuidText (zone));
	EXPECT_EQ (calls[1].key, "Unlock " + acstub::model::GuidText (wall));
}

TEST_F (ElementRemovalTest, LockingRefusalsChangeNothing)
{
	EXPECT_EQ (Tool ({ wall, MissingGuid }, APITool_Lock), APIERR_BADID);
	EXPECT_EQ (Tool ({ APINULLGuid }, APITool_Lock), APIERR_BADID);
	EXPECT_EQ (Tool ({}, APITool_Lock), APIERR_BADPARS);
	EXPECT_EQ (ACAPI_Grouping_Tool ({ wall }, APITool_Lock), APIERR_NEEDSUNDOSCOPE);
	EXPECT_FALSE (acstub::IsElementLocked (wall));
}

TEST_F (ElementRemovalTest, DeletingTheSelectionLeavesWhatMayNotGo)
{
	EXPECT_EQ (InStep ([] { return ACAPI_Element_DeleteSelected (); }), APIERR_NOSEL);

	acstub::SetElementLocked (otherWall, true);
	ASSERT_TRUE (acstub::SetSelection ({ otherWall, wall }));
	EXPECT_EQ (ACAPI_Element_DeleteSelected (), APIERR_NEEDSUNDOSCOPE);
	ASSERT_EQ (InStep ([] { return ACAPI_Element_DeleteSelected (); }), NoError);
	EXPECT_FALSE (Exists (wall));
	EXPECT_FALSE (Exists (window));
	EXPECT_TRUE (Exists (otherWall));
	EXPECT_EQ (acstub::GetSelection (), std::vector<API_Guid> { otherWall });

	EXPECT_EQ (InStep ([] { return ACAPI_Element_DeleteSelected (); }), APIERR_NOACCESSRIGHT) << "only a locked element is selected";
	EXPECT_TRUE (Exists (otherWall));
}

TEST_F (ElementRemovalTest, ForcedRefreshRunsTheParameterScript)
{
	const Int32 table = acstub::AddLibraryPart (APILib_ObjectID, "Test Table", 2.0, 0.5, {
		acstub::MakeAddPar ("area", APIParT_RealNum, 0),
	});
	acstub::AddDerivedParameter (table, "area", "A", "B");
	API_Element object = acstub::MakeElement (API_ObjectID);
	object.object.libInd = table;
	object.object.xRatio = 1.0;		// the part's own sizes
	object.object.yRatio = 1.0;
	acstub::ElementMemoData memo;
	memo.params = acstub::LibraryPartDefaults (table);
	const API_Guid placed = acstub::AddElement (object, memo);

	auto area = [&] {
		API_Element element {};
		acstub::ElementMemoData stored;
		EXPECT_TRUE (acstub::GetStoredElement (placed, element, &stored));
		for (const StoredAddPar& par : stored.params.value_or (std::vector<StoredAddPar> {}))
			if (std::strcmp (par.name, "area") == 0)
				return par.value.real;
		return -1.0;
	};
	API_Elem_Head head {};
	head.guid = placed;
	ASSERT_EQ (ACAPI_Element_RefreshElement (&head, false), NoError);
	EXPECT_EQ (area (), 0.0) << "a plain rebuild runs no script";
	ASSERT_EQ (ACAPI_Element_RefreshElement (&head, true), NoError);
	EXPECT_EQ (area (), 2.0 * 0.5);

	head.guid = wall;
	EXPECT_EQ (ACAPI_Element_RefreshElement (&head, true), NoError) << "nothing to run for a wall";
	head.guid = MissingGuid;
	EXPECT_EQ (ACAPI_Element_RefreshElement (&head, false), APIERR_BADID);
	EXPECT_EQ (ACAPI_Element_RefreshElement (nullptr, false), APIERR_BADPARS);

	const std::vector<acstub::CallRecord> calls = acstub::GetCalls ("ACAPI_Element_RefreshElement");
	ASSERT_GE (calls.size (), 2u);
	EXPECT_EQ (calls[0].key, acstub::model::GuidText (placed));
	EXPECT_EQ (calls[1].key, acstub::model::GuidText (placed) + " force");
}
