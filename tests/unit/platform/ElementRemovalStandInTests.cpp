// The stand-in's deletion, locking and rebuild calls: what DeleteElements, DeleteSelectedElements,
// LockElements, UnlockElements and RefreshElements rely on of Archicad.
#include "ACAPI/ACAPinc.hpp"
#include "Core/DomainHooks.hpp"
#include "Core/ProjectState.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"
#include "StandIn/Selection.hpp"
#include "StandIn/StoredAddPar.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>

namespace {

using acstub::StoredAddPar;

// It has the form of a real guid but belongs to no element the tests make, so a call given it gets
// as far as the lookup and answers APIERR_BADID. The null guid is tested as a case of its own.
const API_Guid MissingGuid = APIGuidFromString ("0badf00d-0000-4000-8000-0000000000d1");

bool Exists (const API_Guid& guid)
{
	API_Element element {};
	return acstub::GetStoredElement (guid, element);
}

// Runs body as one undoable command and hands back its code, so a test can compare the result with
// what the inner call answered. Everything done in one body is one undo step, which a single
// UndoLastStep takes back.
GSErrCode InStep (const std::function<GSErrCode ()>& body)
{
	return ACAPI_CallUndoableCommand ("Removal", body);
}

GSErrCode Delete (const GS::Array<API_Guid>& guids)
{
	// The lambda borrows guids by reference, which holds because the command has run it by the
	// time its code is returned.
	return InStep ([&] { return ACAPI_Element_Delete (guids); });
}

GSErrCode Tool (const GS::Array<API_Guid>& guids, API_ToolCmdID tool)
{
	return InStep ([&] { return ACAPI_Grouping_Tool (guids, tool); });
}

// Gives each test the same small model: two walls that meet at (5, 0), a window in the first wall,
// and a zone over the 5 by 5 square. The tests change it through the ACAPI calls and check the
// result through acstub, which reads the store, the call log and the undo steps.
class ElementRemovalTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		wall = acstub::AddWall ({ 0, 0 }, { 5, 0 }, 0.3, 3.0);
		otherWall = acstub::AddWall ({ 5, 0 }, { 5, 5 }, 0.3, 3.0);
		// The window belongs to the first wall only, so deleting that wall has something to take
		// along while the second wall has not.
		window = acstub::AddWallOpening (API_WindowID, wall, 1.0, 0.9, 1.2, 0.9);
		zone = acstub::AddZone ({ { 0, 0 }, { 5, 0 }, { 5, 5 }, { 0, 5 } }, "Room", "1");
		// The name locks nothing. A test that needs the lock sets it with SetLayerLocked, after
		// moving an element onto the layer.
		lockedLayer = acstub::AddAttribute (API_LayerID, "Locked");
		// Tests compare the exact number of logged calls, so the log must start empty after the
		// model is built.
		acstub::ClearCallLog ();
	}
	void TearDown () override { acstub::ResetStandIn (); }

	// Reads the record together with its memo and writes both back, so that only the layer differs
	// afterwards.
	void PutOnLayer (const API_Guid& guid, API_AttributeIndex layer)
	{
		API_Element element {};
		acstub::ElementMemoData memo;
		ASSERT_TRUE (acstub::GetStoredElement (guid, element, &memo));
		element.header.layer = layer;
		ASSERT_TRUE (acstub::SetStoredElement (element, memo));
	}

	// A null parent makes a label that hangs on nothing. The other two points follow from at: for
	// (2, 0) the middle is (3, 1) and the end (4, 1).
	static API_Guid AddLabelOn (const API_Guid& parent, API_Coord at)
	{
		API_Element label = acstub::MakeElement (API_LabelID);
		label.label.labelClass = APILblClass_Text;
		label.label.parent = parent;
		label.label.parentType = API_WallID;
		label.label.begC = at;
		label.label.midC = { at.x + 1, at.y + 1 };
		label.label.endC = { at.x + 2, at.y + 1 };
		return acstub::AddElement (label);
	}

	// A dimension along direction through refC, a witness point on each (element, inIndex).
	static API_Guid AddDimension (API_Coord refC, API_Coord direction, const std::vector<std::pair<API_Guid, Int32>>& points)
	{
		API_Element dimension = acstub::MakeElement (API_DimensionID);
		dimension.dimension.refC = refC;
		dimension.dimension.direction = direction;
		// The count in the record has to match the list in the memo; the loop below adds one entry
		// for each point.
		dimension.dimension.nDimElem = static_cast<Int32> (points.size ());
		acstub::ElementMemoData memo;
		// The list is optional in the memo, so it must be created before anything can be added to
		// it.
		memo.dimElems.emplace ();
		for (const auto& [element, inIndex] : points) {
			API_DimElem point {};
			point.base.guid = element;
			point.base.type = API_ElemType (API_WallID);
			point.base.inIndex = inIndex;
			memo.dimElems->push_back (point);
		}
		return acstub::AddElement (dimension, memo);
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
	// The list names the wall alone; the window can go only through its tie to that wall.
	ASSERT_EQ (Delete ({ wall }), NoError);
	EXPECT_FALSE (Exists (wall));
	EXPECT_FALSE (Exists (window)) << "a window goes with its wall";
	// The walls share the corner (5, 0), but touching is not belonging.
	EXPECT_TRUE (Exists (otherWall));

	std::string title;
	// The window went in the wall's step, so one undo must bring back both.
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_TRUE (Exists (wall));
	EXPECT_TRUE (Exists (window));
}

// Pairs the kind of event with its element, so that std::count can look for an exact match; that
// is what the comparison operator is for.
struct HeardEvent {
	API_ElementDBEventID event;
	API_Guid             guid;
	bool operator== (const HeardEvent& other) const { return event == other.event && guid == other.guid; }
};

// The observer is a plain function pointer and can't capture anything, so what it hears is
// gathered here. The list outlives a test, so each test that uses it clears it before installing
// the observer.
std::vector<HeardEvent> heardEvents;

GSErrCode HearElementEvent (const API_NotifyElementType* record)
{
	// Copies the two values out of the record, so nothing refers to it after the call.
	heardEvents.push_back ({ record->notifID, record->elemHead.guid });
	return NoError;
}

TEST_F (ElementRemovalTest, LabelsAndWitnessPointsOnADeletedElementGoWithItAndAreReported)
{
	const API_Guid wallLabel = AddLabelOn (wall, { 2, 0 });
	const API_Guid windowLabel = AddLabelOn (window, { 1, 0 });
	const API_Guid otherLabel = AddLabelOn (otherWall, { 5, 2 });
	// With no parent it must survive, whichever element is deleted.
	const API_Guid freeLabel = AddLabelOn (APINULLGuid, { 9, 9 });
	// Along y through x = 6: the wall's start, then both ends of the other wall (5, 0) and (5, 5).
	const API_Guid kept = AddDimension ({ 6, 0 }, { 0, 1 }, { { wall, 1 }, { otherWall, 1 }, { otherWall, 2 } });
	// Two of its three points sit on elements that go, the wall and its window. That leaves one,
	// and a dimension with a single point measures nothing, so the whole dimension goes.
	const API_Guid dropped = AddDimension ({ 0, -1 }, { 1, 0 }, { { wall, 1 }, { window, 1 }, { otherWall, 1 } });
	// Its points are tied to no element, so the deletion must neither count them as lost nor touch
	// the dimension.
	const API_Guid fixedOnly = AddDimension ({ 0, -2 }, { 1, 0 }, { { APINULLGuid, 0 }, { APINULLGuid, 0 } });
	heardEvents.clear ();
	ASSERT_EQ (ACAPI_Element_InstallElementObserver (&HearElementEvent), NoError);
	// Events are reported for attached elements only. Those expected to stay quiet are attached as
	// well, or their silence would prove nothing.
	for (const API_Guid& guid : { wall, window, wallLabel, windowLabel, otherLabel, kept, dropped, fixedOnly })
		ASSERT_EQ (ACAPI_Element_AttachObserver (guid), NoError);

	ASSERT_EQ (Delete ({ wall }), NoError);
	// Removed straight after the deletion, so that heardEvents holds the events of that one call
	// and none from the undo.
	ACAPI_Element_InstallElementObserver (nullptr);
	for (const API_Guid& gone : { wall, window, wallLabel, windowLabel, dropped })
		EXPECT_FALSE (Exists (gone));
	for (const API_Guid& stays : { otherWall, otherLabel, freeLabel, kept, fixedOnly })
		EXPECT_TRUE (Exists (stays));

	API_Element dimension {};
	acstub::ElementMemoData memo;
	ASSERT_TRUE (acstub::GetStoredElement (kept, dimension, &memo));
	// Three points less the one on the deleted wall leaves two; the other wall's start moves up to
	// be the first.
	EXPECT_EQ (dimension.dimension.nDimElem, 2);
	ASSERT_TRUE (memo.dimElems.has_value ());
	ASSERT_EQ (memo.dimElems->size (), 2u);
	EXPECT_EQ ((*memo.dimElems)[0].base.guid, otherWall);
	// The values are worked out again for the remaining points. Along y the other wall starts at 0
	// and ends at 5, so the first point reads 0 and the second 5 - 0 = 5.
	EXPECT_DOUBLE_EQ ((*memo.dimElems)[0].dimVal, 0.0);
	EXPECT_NEAR ((*memo.dimElems)[1].dimVal, 5.0, 1e-9) << "the other wall is 5 m long";
	EXPECT_TRUE (acstub::model::CheckDomains (acstub::model::TheSession ().project).empty ());

	// Exactly one event each: 0 would mean an unreported deletion, 2 an element reached by two
	// ways and reported twice. The kept dimension lost a point, so it is reported as changed, not
	// deleted.
	for (const HeardEvent& expected : std::vector<HeardEvent> { { APINotifyElement_Delete, wall }, { APINotifyElement_Delete, window },
			 { APINotifyElement_Delete, wallLabel }, { APINotifyElement_Delete, windowLabel }, { APINotifyElement_Delete, dropped },
			 { APINotifyElement_Change, kept } })
		EXPECT_EQ (std::count (heardEvents.begin (), heardEvents.end (), expected), 1) << acstub::model::GuidText (expected.guid);
	for (const API_Guid& untouched : { otherLabel, fixedOnly })
		EXPECT_TRUE (std::none_of (heardEvents.begin (), heardEvents.end (), [&] (const HeardEvent& e) { return e.guid == untouched; }));

	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	for (const API_Guid& back : { wall, window, wallLabel, windowLabel, dropped })
		EXPECT_TRUE (Exists (back));
	// The undo must restore the dimension's content too, not just the deleted elements: the point
	// on the wall is back and the count is 3 again.
	ASSERT_TRUE (acstub::GetStoredElement (kept, dimension, &memo));
	EXPECT_EQ (dimension.dimension.nDimElem, 3);
	EXPECT_EQ (memo.dimElems->size (), 3u);
}

// What goes with a deleted element comes in the order of passes over the creation order, each
// taking what lives in what was taken before: a label moved onto a window made after it comes a
// pass later than that window's own label. Undo and redo keep the owner indexes the deletion reads.
TEST_F (ElementRemovalTest, WhatGoesAlongComesInPassesOverTheCreationOrder)
{
	// Made before laterWindow and hung on the other wall at first. It gets its new parent below,
	// so it stands in the creation order ahead of the window it will live in.
	const API_Guid movedLabel = AddLabelOn (otherWall, { 5, 2 });
	const API_Guid laterWindow = acstub::AddWallOpening (API_WindowID, wall, 3.0, 0.9, 1.2, 0.9);
	const API_Guid laterLabel = AddLabelOn (laterWindow, { 3, 0 });
	API_Element label {};
	acstub::ElementMemoData memo;
	ASSERT_TRUE (acstub::GetStoredElement (movedLabel, label, &memo));
	label.label.parent = laterWindow;
	ASSERT_TRUE (acstub::SetStoredElement (label, memo));
	heardEvents.clear ();
	ASSERT_EQ (ACAPI_Element_InstallElementObserver (&HearElementEvent), NoError);
	for (const API_Guid& guid : { wall, window, laterWindow, laterLabel, movedLabel })
		ASSERT_EQ (ACAPI_Element_AttachObserver (guid), NoError);

	ASSERT_EQ (Delete ({ wall }), NoError);
	ACAPI_Element_InstallElementObserver (nullptr);
	std::vector<API_Guid> deleted;
	for (const HeardEvent& event : heardEvents)
		if (event.event == APINotifyElement_Delete)
			deleted.push_back (event.guid);
	// The first pass takes window, skips movedLabel because laterWindow is not yet taken, then
	// takes laterWindow and, after it, laterLabel. The second pass finds movedLabel, whose parent
	// is now gone. The comparison is of ordered lists, so a different order fails.
	EXPECT_EQ (deleted, (std::vector<API_Guid> { wall, window, laterWindow, laterLabel, movedLabel }));

	std::string title;
	// Undo, redo and undo again, with the project checked after the first two. The last undo puts
	// the wall back, so that the next deletion starts from the full model.
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_TRUE (acstub::model::CheckDomains (acstub::model::TheSession ().project).empty ());
	ASSERT_EQ (acstub::RedoLastStep (title), NoError);
	EXPECT_TRUE (acstub::model::CheckDomains (acstub::model::TheSession ().project).empty ());
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	// Deletes the later window alone: both of its labels must be found through indexes that have
	// been through undo and redo, while the wall and its first window stay.
	ASSERT_EQ (Delete ({ laterWindow }), NoError);
	for (const API_Guid& gone : { laterWindow, laterLabel, movedLabel })
		EXPECT_FALSE (Exists (gone));
	EXPECT_TRUE (Exists (wall) && Exists (window));
}

TEST_F (ElementRemovalTest, ACurtainWallTakesItsParts)
{
	acstub::CurtainWallSpec spec;
	// One straight segment of 6 m at y = 10, clear of the walls of the fixture. The path has two
	// points and so one arc angle, which is 0.
	spec.path = { { 0.0, 10.0 }, { 6.0, 10.0 } };
	spec.arcAngles = { 0.0 };
	spec.columns = 2;
	spec.rows = 1;
	const acstub::CurtainWallParts parts = acstub::AddCurtainWall (spec);
	// Guards the loops below: with no frames they would have less to check and could pass without
	// proving much.
	ASSERT_FALSE (parts.frames.empty ());
	ASSERT_EQ (Delete ({ parts.curtainWall }), NoError);
	for (const std::vector<API_Guid>* list : { &parts.segments, &parts.frames, &parts.panels })
		for (const API_Guid& part : *list)
			EXPECT_FALSE (Exists (part));
}

TEST_F (ElementRemovalTest, ZonesThenTheirWallsInTwoCalls)
{
	// Both deletions run in one command. The second is made only when the first succeeds, and the
	// first failing code becomes the result of the step.
	ASSERT_EQ (InStep ([&] {
		const GSErrCode zones = ACAPI_Element_Delete ({ zone });
		return zones != NoError ? zones : ACAPI_Element_Delete ({ wall, otherWall });
	}), NoError);
	for (const API_Guid& guid : { zone, wall, otherWall, window })
		EXPECT_FALSE (Exists (guid));
	const std::vector<acstub::CallRecord> calls = acstub::GetCalls ("ACAPI_Element_Delete");
	ASSERT_EQ (calls.size (), 2u);
	EXPECT_EQ (calls[0].key, acstub::model::GuidText (zone));
	// The window is gone too but is not in the key: the log holds the list as the caller gave it,
	// not what went along.
	EXPECT_EQ (calls[1].key, acstub::model::GuidText (wall) + "," + acstub::model::GuidText (otherWall));
}

TEST_F (ElementRemovalTest, OneElementThatMayNotGoRefusesTheWholeList)
{
	// The wall is moved while the layer is still open; the lock comes after. The lock on the layer
	// and the lock on an element are kept on different walls, so each case has one reason for its
	// refusal.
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
		// The refused element stands between two that could go. The wall before it and the zone
		// after it must both survive, which shows that the list is judged as a whole before
		// anything is deleted.
		EXPECT_EQ (Delete ({ wall, refused.refused, zone }), refused.expected) << refused.name;
		EXPECT_TRUE (Exists (wall)) << refused.name;
		EXPECT_TRUE (Exists (zone)) << refused.name;
	}
	// The same wall could be deleted within a step, so the code comes from the missing command
	// alone.
	EXPECT_EQ (ACAPI_Element_Delete ({ wall }), APIERR_NEEDSUNDOSCOPE);
	EXPECT_TRUE (Exists (wall));
}

TEST_F (ElementRemovalTest, LockingToolsSetTheLockThatRefusesChanges)
{
	ASSERT_EQ (Tool ({ wall, zone }, APITool_Lock), NoError);
	EXPECT_TRUE (acstub::IsElementLocked (wall));
	EXPECT_TRUE (acstub::IsElementLocked (zone));
	// Shows that the lock set by the tool is the one that deletion obeys, not just a flag that can
	// be read back.
	EXPECT_EQ (Delete ({ wall }), APIERR_NOACCESSRIGHT);

	ASSERT_EQ (Tool ({ wall }, APITool_Unlock), NoError);
	EXPECT_FALSE (acstub::IsElementLocked (wall));
	EXPECT_TRUE (acstub::IsElementLocked (zone));

	std::string title;
	// Takes back the unlock only. The earlier lock is a step of its own and stays, so the wall is
	// locked again.
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_TRUE (acstub::IsElementLocked (wall)) << "the unlock is undone with its step";

	const std::vector<acstub::CallRecord> calls = acstub::GetCalls ("ACAPI_Grouping_Tool");
	// The refused deletion is logged under its own name, so just the two tool calls count here.
	ASSERT_EQ (calls.size (), 2u);
	EXPECT_EQ (calls[0].key, "Lock " + acstub::model::GuidText (wall) + "," + acstub::model::GuidText (zone));
	EXPECT_EQ (calls[1].key, "Unlock " + acstub::model::GuidText (wall));
}

TEST_F (ElementRemovalTest, LockingRefusalsChangeNothing)
{
	// The good wall comes first in the list; the check at the end shows that it was not locked
	// before the bad guid was met.
	EXPECT_EQ (Tool ({ wall, MissingGuid }, APITool_Lock), APIERR_BADID);
	EXPECT_EQ (Tool ({ APINULLGuid }, APITool_Lock), APIERR_BADID);
	// An empty list is a fault of the parameters, not of an element, hence a different code from
	// the two above.
	EXPECT_EQ (Tool ({}, APITool_Lock), APIERR_BADPARS);
	EXPECT_EQ (ACAPI_Grouping_Tool ({ wall }, APITool_Lock), APIERR_NEEDSUNDOSCOPE);
	EXPECT_FALSE (acstub::IsElementLocked (wall));
}

TEST_F (ElementRemovalTest, DeletingTheSelectionLeavesWhatMayNotGo)
{
	EXPECT_EQ (InStep ([] { return ACAPI_Element_DeleteSelected (); }), APIERR_NOSEL);

	acstub::SetElementLocked (otherWall, true);
	// The locked wall is put first, so that meeting it must not stop the call from going on to the
	// free one.
	ASSERT_TRUE (acstub::SetSelection ({ otherWall, wall }));
	EXPECT_EQ (ACAPI_Element_DeleteSelected (), APIERR_NEEDSUNDOSCOPE);
	// Unlike a list given to ACAPI_Element_Delete, a selection is deleted as far as it can be: one
	// wall goes, one stays, and the call still succeeds.
	ASSERT_EQ (InStep ([] { return ACAPI_Element_DeleteSelected (); }), NoError);
	EXPECT_FALSE (Exists (wall));
	EXPECT_FALSE (Exists (window));
	EXPECT_TRUE (Exists (otherWall));
	// The deleted wall also leaves the selection; the locked one remains selected, which sets up
	// the last call.
	EXPECT_EQ (acstub::GetSelection (), std::vector<API_Guid> { otherWall });

	EXPECT_EQ (InStep ([] { return ACAPI_Element_DeleteSelected (); }), APIERR_NOACCESSRIGHT) << "only a locked element is selected";
	EXPECT_TRUE (Exists (otherWall));
}

TEST_F (ElementRemovalTest, ForcedRefreshRunsTheParameterScript)
{
	const Int32 table = acstub::AddLibraryPart (APILib_ObjectID, "Test Table", 2.0, 0.5, {
		acstub::MakeAddPar ("area", APIParT_RealNum, 0),
	});
	// Makes the script set area to A times B. The default of 0 differs from 2.0 * 0.5 = 1.0, so
	// the value tells whether the script has run.
	acstub::AddDerivedParameter (table, "area", "A", "B");
	API_Element object = acstub::MakeElement (API_ObjectID);
	object.object.libInd = table;
	object.object.xRatio = 1.0;		// the part's own sizes
	object.object.yRatio = 1.0;
	acstub::ElementMemoData memo;
	memo.params = acstub::LibraryPartDefaults (table);
	const API_Guid placed = acstub::AddElement (object, memo);

	// Reads the stored element afresh at each call. If the parameter is missing it gives -1, which
	// matches neither the 0 nor the 1 expected below.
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
	// The guid is all the call is given to find the element by; the rest of the head stays zero.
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
	// More refreshes follow the first two, so the log is only required to hold at least the two
	// examined here.
	ASSERT_GE (calls.size (), 2u);
	EXPECT_EQ (calls[0].key, acstub::model::GuidText (placed));
	EXPECT_EQ (calls[1].key, acstub::model::GuidText (placed) + " force");
}
