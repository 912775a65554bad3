// What the stand-in refuses when an element is created (polygons that enclose nothing, bodies
// without size, attributes that do not exist, locked layers), the automatic Element IDs, and the
// new-element events of a step: its net changes, and the switch that stops the creator's echo.
#include "ACAPI/ACAPinc.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"
#include "StandIn/UserActions.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// What the catcher was told, in order. It lives at namespace level because the catcher is a plain
// function that gets no pointer to the running test, and SetUp empties it so that tests do not see
// each other's events.
std::vector<std::pair<API_ElementDBEventID, API_Guid>> heard;

GSErrCode ListenToNewElements (const API_NotifyElementType* record)
{
	heard.push_back ({ record->notifID, record->elemHead.guid });
	return NoError;
}

// Fixture for the creation tests. Default gives an element with the tool's settings, a test
// changes what it is about, and Create puts it into the project in a step of its own and returns
// the result of the creation.
class ElementCreationCheckTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		// A new project, with the library its windows and doors are instances of.
		acstub::NewProject ();
		// Cleared last, so anything heard while the new project was made does not count.
		heard.clear ();
	}
	void TearDown () override { acstub::ResetStandIn (); }

	// Creates the element in a step of its own with the given memo parts, or the tool's.
	static GSErrCode Create (API_Element& element, std::optional<acstub::ElementMemoData> parts = std::nullopt)
	{
		// Without parts the tool's default ones are used. Given parts replace them and are not
		// merged with them, so a caller who wants to alter one detail starts from the defaults, as
		// the beam case does.
		if (!parts.has_value ()) {
			parts.emplace ();
			acstub::GetToolDefault (element.header.type, &*parts);
		}
		API_ElementMemo memo {};
		GSErrCode err = NoError;
		ACAPI_CallUndoableCommand ("Create", [&] {
			// The parts reach the call as an add-on's memo: read back from a stand-in element.
			const API_Guid carrier = acstub::AddElement (acstub::MakeElement (API_HotspotID), *parts);
			ACAPI_Element_GetMemo (carrier, &memo, APIMemoMask_All);
			// The carrier goes before the creation, so tests that count the project's elements do
			// not find a stray hotspot.
			acstub::RemoveElement (carrier);
			// The result is carried out separately while the step's body returns NoError, so a
			// refusal is reported with its own code. The element is passed by reference: after a
			// success the caller reads the new guid from its header.
			err = ACAPI_Element_Create (&element, &memo);
			return NoError;
		});
		// The memo's handles belong to this function and are released after a refusal as well.
		ACAPI_DisposeElemMemoHdls (&memo);
		return err;
	}

	// The end points for a wall and a beam, 5 m along x, are written whatever the type is. Changes
	// of a test's own must therefore come after this call.
	static API_Element Default (API_ElemTypeID type)
	{
		API_Element element = acstub::GetToolDefault (API_ElemType (type));
		element.wall.endC = { 5, 0 };
		element.beam.endC = { 5, 0 };
		return element;
	}

	// Makes the memo of one contour without holes. An arc names the vertices it joins, counted
	// from 1, and its angle in radians: { 1, 2, 1.0 } bends the edge from the first to the second
	// point.
	static acstub::ElementMemoData Contour (const std::vector<API_Coord>& points, const std::vector<API_PolyArc>& arcs = {})
	{
		return acstub::PolygonMemo ({ points }, arcs);
	}
};

TEST_F (ElementCreationCheckTest, RefusesElementsThatCouldNotBeBuilt)
{
	// The points a, b and c make a triangle of 6 square metres, while a, b and d all lie on y = 0
	// and enclose nothing.
	const API_Coord a { 0, 0 }, b { 4, 0 }, c { 4, 3 }, d { 8, 0 };
	// One row of the table: the change is applied to the type's default element, and an empty memo
	// stands for the tool's own parts.
	struct Case {
		const char*                                     what;
		API_ElemTypeID                                  type;
		std::function<void (API_Element&)>              change;
		std::optional<acstub::ElementMemoData>          memo;
		GSErrCode                                       expected;
	};
	auto noChange = [] (API_Element&) {};
	// The arc rows belong together. On three points in a line an arc is enough to enclose an area,
	// so the slab is accepted; on two points it is refused in spite of the arc. Repeating the
	// first point as the third does not help to reach three either.
	const std::vector<Case> cases = {
		{ "a slab of three points", API_SlabID, noChange, Contour ({ a, b, c }), NoError },
		{ "a slab whose third point repeats the first", API_SlabID, noChange, Contour ({ a, b, a }), APIERR_IRREGULARPOLY },
		{ "a slab on one line", API_SlabID, noChange, Contour ({ a, b, d }), APIERR_IRREGULARPOLY },
		{ "a slab of two points and an arc", API_SlabID, noChange, Contour ({ a, b }, { { 1, 2, 1.0 } }), APIERR_IRREGULARPOLY },
		{ "a slab on one line but for an arc", API_SlabID, noChange, Contour ({ a, b, d }, { { 1, 2, 1.0 } }), NoError },
		{ "a zone on one line", API_ZoneID, noChange, Contour ({ a, b, d }), APIERR_IRREGULARPOLY },
		{ "a slab of no thickness", API_SlabID, [] (API_Element& e) { e.slab.thickness = 0.0; }, Contour ({ a, b, c }), APIERR_BADPARS },
		{ "the default wall", API_WallID, noChange, {}, NoError },
		{ "a wall of no thickness", API_WallID, [] (API_Element& e) { e.wall.thickness = 0.0; }, {}, APIERR_BADPARS },
		{ "a wall of negative height", API_WallID, [] (API_Element& e) { e.wall.height = -3.0; }, {}, APIERR_BADPARS },
		{ "a wall of a missing building material", API_WallID, [] (API_Element& e) { e.wall.buildingMaterial = 999; }, {}, APIERR_BADINDEX },
		{ "a composite wall of a missing composite", API_WallID, [] (API_Element& e) {
			  // The structure type has to be switched too, so that the missing index 999 stands in
			  // the field a composite wall uses.
			  e.wall.modelElemStructureType = API_CompositeStructure;
			  e.wall.composite = 999;
		  }, {}, APIERR_BADINDEX },
		{ "a wall with a missing surface", API_WallID, [] (API_Element& e) { e.wall.refMat = API_AttributeIndex (999); }, {}, APIERR_BADINDEX },
		{ "a slab with a missing top surface", API_SlabID, [] (API_Element& e) { e.slab.topMat = API_AttributeIndex (999); }, Contour ({ a, b, c }),
		  APIERR_BADINDEX },
		{ "a column of no height", API_ColumnID, [] (API_Element& e) { e.column.height = 0.0; }, {}, APIERR_BADPARS },
		{ "the default column", API_ColumnID, noChange, {}, NoError },
		{ "the default beam", API_BeamID, noChange, {}, NoError },
		{ "a wall on a missing layer", API_WallID, [] (API_Element& e) { e.header.layer = 99; }, {}, APIERR_BADINDEX },
	};
	for (const Case& item : cases) {
		API_Element element = Default (item.type);
		item.change (element);
		// EXPECT lets the remaining rows run after a mismatch, and the row's text tells which one
		// it was.
		EXPECT_EQ (Create (element, item.memo), item.expected) << item.what;
	}

	// Segments of no size: a beam's cross-section needs a width and a height.
	acstub::ElementMemoData beamParts;
	acstub::GetToolDefault (API_ElemType (API_BeamID), &beamParts);
	// Taken from the defaults with the width alone set to zero, so the refusal can have no other
	// cause. The default beam must have a segment, since front is called on the list.
	beamParts.beamSegments->front ().assemblySegmentData.nominalWidth = 0.0;
	API_Element beam = Default (API_BeamID);
	EXPECT_EQ (Create (beam, beamParts), APIERR_BADPARS);
	// Five rows are accepted: the triangular slab, the slab with the arc, and the default wall,
	// column and beam. With one segment each for column and beam that makes 7, so the refused rows
	// left nothing behind.
	const size_t before = acstub::GetAllElementGuids ().size ();
	EXPECT_EQ (before, 7u) << "only the accepted cases made elements (the column and the beam with a segment each)";
}

TEST_F (ElementCreationCheckTest, ALockedLayerTakesNoNewElementsUntilItIsUnlocked)
{
	const API_AttributeIndex layer = acstub::AddAttribute (API_LayerID, "Structure");
	ASSERT_TRUE (acstub::SetLayerLocked (layer, true));
	API_Element wall = Default (API_WallID);
	wall.header.layer = layer;
	EXPECT_EQ (Create (wall), APIERR_LAYERLOCKED);
	// Empty means that neither the refused wall nor the hotspot that carried its memo remains.
	EXPECT_TRUE (acstub::GetAllElementGuids ().empty ());
	ASSERT_TRUE (acstub::SetLayerLocked (layer, false));
	// The same record is passed again, so the layer's lock is the one thing that changed between
	// the refusal and the success.
	EXPECT_EQ (Create (wall), NoError);
	// There is no layer with this index, which is reported by false.
	EXPECT_FALSE (acstub::SetLayerLocked (API_AttributeIndex (77), true));
}

TEST_F (ElementCreationCheckTest, ModelElementsWithoutAnIdGetTheirToolsNextOne)
{
	ASSERT_EQ (acstub::OpenSampleProject (), "");
	// Reads the ID as it is stored. An element without one gives "(none)", so a missing ID shows
	// up as a readable mismatch.
	const auto idOf = [] (const API_Guid& guid) {
		API_Element element {};
		acstub::ElementMemoData memo;
		acstub::GetStoredElement (guid, element, &memo);
		return memo.elemInfoString.value_or ("(none)");
	};
	API_Element first = Default (API_WallID);
	API_Element second = Default (API_WallID);
	API_Element named = Default (API_WallID);
	API_Element column = Default (API_ColumnID);
	acstub::ElementMemoData givenId;
	givenId.elemInfoString = GS::UniString ("W-900");
	// The order matters. The first wall gets W-015, so the sample's walls reach W-014. The wall
	// with the given ID W-900 then lifts the count, and the next automatic one is W-901, not
	// W-016. Columns are counted apart and start at C-001.
	ASSERT_EQ (Create (first), NoError);
	ASSERT_EQ (Create (named, givenId), NoError);
	ASSERT_EQ (Create (second), NoError);
	ASSERT_EQ (Create (column), NoError);
	EXPECT_EQ (idOf (first.header.guid), GS::UniString ("W-015"));
	EXPECT_EQ (idOf (named.header.guid), GS::UniString ("W-900"));
	EXPECT_EQ (idOf (second.header.guid), GS::UniString ("W-901")) << "after the highest one";
	EXPECT_EQ (idOf (column.header.guid), GS::UniString ("C-001"));
}

// The next ID follows the elements as they are now: a renamed or deleted highest one is not counted.
TEST_F (ElementCreationCheckTest, TheNextAutomaticIdFollowsRenamedAndDeletedElements)
{
	// Creates a default wall and returns its guid with the ID it was given, read back from the
	// stored element.
	const auto created = [] () {
		API_Element wall = Default (API_WallID);
		EXPECT_EQ (Create (wall), NoError);
		acstub::ElementMemoData memo;
		acstub::GetStoredElement (wall.header.guid, wall, &memo);
		return std::make_pair (wall.header.guid, memo.elemInfoString.value_or ("(none)"));
	};
	// Unlike Create, this hands the change's own error to the step, so the ASSERT round it stops
	// the test if the change is refused.
	const auto inStep = [] (const std::function<GSErrCode ()>& change) { return ACAPI_CallUndoableCommand ("Change", change); };
	const auto [first, firstId] = created ();
	const auto [second, secondId] = created ();
	EXPECT_EQ (firstId, GS::UniString ("W-001"));
	EXPECT_EQ (secondId, GS::UniString ("W-002"));

	const GS::UniString higher ("W-040");
	ASSERT_EQ (inStep ([&] { return ACAPI_Element_ChangeElementInfoString (&first, &higher); }), NoError);
	EXPECT_EQ (created ().second, GS::UniString ("W-041"));

	const GS::UniString lower ("W-007");
	// The walls now hold W-007, W-002 and W-041. The renamed W-040 no longer counts, but W-041
	// does, so the next is W-042.
	ASSERT_EQ (inStep ([&] { return ACAPI_Element_ChangeElementInfoString (&first, &lower); }), NoError);
	const auto [third, thirdId] = created ();
	EXPECT_EQ (thirdId, GS::UniString ("W-042")) << "the W-041 wall is still there";
	// With W-042 deleted the highest is W-041 again, and the number is given out a second time.
	ASSERT_EQ (inStep ([&] { return ACAPI_Element_Delete ({ third }); }), NoError);
	EXPECT_EQ (created ().second, GS::UniString ("W-042"));
}

// The undo history shares the counted numbers with the project: a step that changes them must
// leave the history's versions as they were, so undo and redo give back the next ID of their time.
TEST_F (ElementCreationCheckTest, UndoAndRedoGiveBackTheNextAutomaticIdOfTheirProject)
{
	const auto create = [] () {
		API_Element wall = Default (API_WallID);
		EXPECT_EQ (Create (wall), NoError);
		return wall.header.guid;
	};
	const auto idOf = [] (const API_Guid& guid) {
		API_Element element {};
		acstub::ElementMemoData memo;
		acstub::GetStoredElement (guid, element, &memo);
		return memo.elemInfoString.value_or ("(none)");
	};
	// Each change is a step of its own, so one undo or redo takes back or repeats exactly one of
	// them.
	const auto inStep = [] (const std::function<GSErrCode ()>& change) { return ACAPI_CallUndoableCommand ("Change", change); };
	std::string title;
	create ();
	const API_Guid highest = create ();
	ASSERT_EQ (idOf (highest), GS::UniString ("W-002"));

	// Deleting the highest one, then undoing: W-002 is back, so the next is W-003.
	ASSERT_EQ (inStep ([&] { return ACAPI_Element_Delete ({ highest }); }), NoError);
	// The undo has to bring back the count along with the wall. A count left at W-001 would hand
	// out W-002 a second time.
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (idOf (create ()), GS::UniString ("W-003"));

	// Renaming one far up, undoing and redoing it.
	const GS::UniString far ("W-500");
	API_Guid renamed = highest;
	ASSERT_EQ (inStep ([&] { return ACAPI_Element_ChangeElementInfoString (&renamed, &far); }), NoError);
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	ASSERT_EQ (acstub::RedoLastStep (title), NoError);
	EXPECT_EQ (idOf (create ()), GS::UniString ("W-501")) << "the redo brings W-500 back";
	// The first undo removes the W-501 wall, the second takes back the renaming. The walls left
	// are W-001, W-002 and W-003.
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (idOf (create ()), GS::UniString ("W-004")) << "with both undone the highest is W-003";
}

// Archicad tells every new-element catcher, the creator's included, of the step's net changes.
TEST_F (ElementCreationCheckTest, ACatcherHearsTheNetNewElementsOfAStepUnlessTheEchoIsOff)
{
	// A null type sets no filter, so elements of every type are reported.
	ASSERT_EQ (ACAPI_Element_CatchNewElement (nullptr, &ListenToNewElements), NoError);
	API_Guid kept = APINULLGuid;
	// Two walls are made in one step; one is then changed and the other deleted. The net result is
	// one new wall: no separate change event for the first and nothing at all about the second.
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Create", [&] {
		API_Element changed = Default (API_WallID);
		API_Element dropped = Default (API_WallID);
		ACAPI_Element_Create (&changed, nullptr);
		ACAPI_Element_Create (&dropped, nullptr);
		API_Element mask;
		// The mask is cleared before the height is marked, so the change takes that one field from
		// the record.
		ACAPI_ELEMENT_MASK_CLEAR (mask);
		ACAPI_ELEMENT_MASK_SET (mask, API_WallType, height);
		changed.wall.height = 2.5;
		ACAPI_Element_Change (&changed, &mask, nullptr, 0, true);
		ACAPI_Element_Delete ({ dropped.header.guid });
		kept = changed.header.guid;
		EXPECT_TRUE (heard.empty ()) << "nothing is told while the step runs";
		return NoError;
	}), NoError);
	// The whole list is compared, so a surplus event would fail as well as a missing one.
	EXPECT_EQ (heard, (std::vector<std::pair<API_ElementDBEventID, API_Guid>> { { APINotifyElement_New, kept } }));

	heard.clear ();
	// The switch silences what is created through the calls. The wall drawn by the user a few
	// lines below is still reported, and is the one entry expected.
	acstub::SetNewElementEcho (false);
	API_Element quiet = Default (API_WallID);
	EXPECT_EQ (Create (quiet), NoError);
	EXPECT_TRUE (heard.empty ());
	API_Guid drawn = APINULLGuid;
	ASSERT_EQ (acstub::UserDrawWall ({ 0, 2 }, { 4, 2 }, 0.3, 3.0, 0, &drawn), "");
	EXPECT_EQ (heard, (std::vector<std::pair<API_ElementDBEventID, API_Guid>> { { APINotifyElement_New, drawn } })) << "the user's elements still are";
	// The reset turns the echo back on, so a test that switched it off does not affect the next.
	acstub::ResetStandIn ();
	EXPECT_TRUE (acstub::GetNewElementEcho ());
}

TEST_F (ElementCreationCheckTest, WindowsAndDoorsAreCreatedWithTheirMarker)
{
	const API_Guid wall = acstub::AddWall ({ 0, 0 }, { 6, 0 }, 0.3, 3.0);
	API_Element door {};
	door.header.type = API_ElemType (API_DoorID);
	API_ElementMemo memo {};
	API_SubElement marker {};
	// The kind of marker is set before the defaults are asked for, as the element's type is; the
	// call then fills door, memo and marker together.
	marker.subType = APISubElement_MainMarker;
	ASSERT_EQ (ACAPI_Element_GetDefaultsExt (&door, &memo, 1, &marker), NoError);
	// The defaults cannot know where the door goes: its wall and the place along it, 2 m on a wall
	// of 6 m, are the caller's to set.
	door.door.owner = wall;
	door.door.objLoc = 2.0;
	GSErrCode created = NoError, refused = NoError;
	// Both results are carried out and the body returns NoError, so the refused slab does not roll
	// back the door created in the same step.
	ACAPI_CallUndoableCommand ("Create Doors", [&] {
		created = ACAPI_Element_CreateExt (&door, &memo, 1, &marker);
		API_Element slab = Default (API_SlabID);
		refused = ACAPI_Element_CreateExt (&slab, nullptr, 1, &marker);
		return NoError;
	});
	EXPECT_EQ (created, NoError);
	EXPECT_EQ (refused, APIERR_BADPARS) << "a slab holds no marker";
	API_Element stored {};
	EXPECT_TRUE (acstub::GetStoredElement (door.header.guid, stored));
	EXPECT_EQ (stored.door.owner, wall);
	// Two memos were filled, the door's and the marker's, and each is released separately.
	ACAPI_DisposeElemMemoHdls (&memo);
	ACAPI_DisposeElemMemoHdls (&marker.memo);
}

}
