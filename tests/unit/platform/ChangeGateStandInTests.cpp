// The change gate: every path that changes an element refuses an element that may not be edited
// (locked layer, Edit > Locking, another member's reservation, a hotlink's) with Archicad's code
// for the reason and leaves the project as it was; creation and change refuse what names a
// missing attribute, lies outside the model's range or holds a number that is not finite or a
// length beyond that range; the model checks name those faults; a project file with such a wall
// does not open.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APITrims.hpp"
#include "Core/DomainHooks.hpp"
#include "Core/ProjectState.hpp"
#include "Elements/ChangeGate.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Hotlinks.hpp"
#include "StandIn/Project.hpp"
#include "StandIn/Teamwork.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace {

// Member 1 is the current one and member 2 stands for somebody else. The wall kept in other is the
// neighbour that the list operations take along, placed at y = 2, away from the walls the tests
// put on y = 0.
class ChangeGateTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		acstub::ClearTeamworkMembers ();
		acstub::SetTeamworkMember (1, "anna", "Anna Berg");
		acstub::SetTeamworkMember (2, "ben", GS::UniString (), false);
		acstub::SetCurrentTeamworkMember (1);
		other = acstub::AddWall ({ 0, 2 }, { 5, 2 }, 0.3, 3.0);
	}
	void TearDown () override { acstub::ResetStandIn (); }

	// Only fills a record and stores nothing. A test passes it to AddElement to place it as a
	// fixture, or to Create to send it through the gate.
	static API_Element Wall (API_Coord begC, API_Coord endC)
	{
		API_Element wall = acstub::MakeElement (API_WallID);
		wall.wall.begC = begC;
		wall.wall.endC = endC;
		wall.wall.thickness = 0.3;
		wall.wall.height = 3.0;
		return wall;
	}

	// Returns the code of the change itself, not that of the undoable command, which is told
	// NoError either way.
	static GSErrCode InStep (const std::function<GSErrCode ()>& change)
	{
		GSErrCode err = NoError;
		// The step keeps what the call did: a refusal must have done nothing itself.
		ACAPI_CallUndoableCommand ("Change", [&] {
			err = change ();
			return NoError;
		});
		return err;
	}

	// Creates an element through ACAPI with memo data given as plain parts. A hotspot is stored
	// with the parts and its memo is read back, which turns them into the handles that
	// ACAPI_Element_Create takes. On success the caller finds the new guid in element.header.guid.
	static GSErrCode Create (API_Element& element, const acstub::ElementMemoData& parts = {})
	{
		API_ElementMemo memo {};
		GSErrCode err = NoError;
		ACAPI_CallUndoableCommand ("Create", [&] {
			const API_Guid carrier = acstub::AddElement (acstub::MakeElement (API_HotspotID), parts);
			ACAPI_Element_GetMemo (carrier, &memo, APIMemoMask_All);
			// The carrier must be gone whatever the creation answers, or a refused creation would
			// still leave an extra element in the project.
			acstub::RemoveElement (carrier);
			err = ACAPI_Element_Create (&element, &memo);
			return NoError;
		});
		// The handles were filled by GetMemo and belong to this function, so they are released
		// after a refusal too.
		ACAPI_DisposeElemMemoHdls (&memo);
		return err;
	}

	// Takes the second value of the structural function category, hence the check for more than
	// one. It returns a value, so it cannot use the ASSERT macros, which need a void function; a
	// miss is recorded as a failure and an empty value goes back.
	static API_ElemCategoryValue FirstCategoryValue ()
	{
		GS::Array<API_ElemCategory> categories;
		EXPECT_EQ (ACAPI_Category_GetElementCategories (&categories), NoError);
		for (const API_ElemCategory& category : categories) {
			GS::Array<API_ElemCategoryValue> values;
			if (category.categoryID == API_ElemCategory_StructuralFunction && ACAPI_Category_GetElementCategoryValues (&category, &values) == NoError &&
				values.GetSize () > 1)
				return values[1];
		}
		ADD_FAILURE () << "no structural function values";
		return {};
	}

	API_Guid other;
};

// make stores its own copy of the record, brings it into the state and returns its guid. The code
// is the one expected from each of the paths, whichever call makes the change.
struct Reason {
	const char*                     what;
	std::function<API_Guid (const API_Element&)> make;	// the wall in that state
	GSErrCode                       code;
};

// The second guid is for calls that take a list. Paths that work on one element ignore it.
struct Path {
	const char*                                   what;
	std::function<GSErrCode (const API_Guid&, const API_Guid&)> change;	// the wall, an editable one beside it
};

TEST_F (ChangeGateTest, EveryChangePathRefusesAnElementThatMayNotBeEdited)
{
	API_Element placement = acstub::MakeElement (API_HotlinkID);
	placement.hotlink.type = APIHotlink_Module;
	placement.hotlink.hotlinkNodeGuid = APIGuidFromString ("0C4A1B2D-0000-4000-8000-00000000C0DE");
	acstub::HotlinkModuleNodeSetup node;
	node.guid = placement.hotlink.hotlinkNodeGuid;
	node.name = "Module";
	node.location = "/Projects/Module.mod";
	// The node has to be there before the placement that shows it is added, and both must carry
	// the same guid.
	ASSERT_TRUE (acstub::AddHotlinkModuleNode (node));
	const API_Guid instance = acstub::AddElement (placement);
	const API_ElemCategoryValue category = FirstCategoryValue ();
	const Reason reasons[] = {
		{ "a locked layer", [] (const API_Element& record) {
			  API_Element onLayer = record;
			  // A layer made for this wall alone, so locking it does not lock the neighbour along
			  // with it.
			  onLayer.header.layer = acstub::AddAttribute (API_LayerID, "Locked layer");
			  const API_Guid guid = acstub::AddElement (onLayer);
			  acstub::SetLayerLocked (onLayer.header.layer, true);
			  return guid;
		  }, APIERR_LAYERLOCKED },
		{ "Edit > Locking", [] (const API_Element& record) {
			  const API_Guid guid = acstub::AddElement (record);
			  acstub::SetElementLocked (guid, true);
			  return guid;
		  }, APIERR_NOACCESSRIGHT },
		{ "another member's reservation", [] (const API_Element& record) {
			  const API_Guid guid = acstub::AddElement (record);
			  acstub::SetTeamworkProject (true);
			  // Member 2 is not the current member, so the reservation keeps the wall from the one
			  // who makes the change. The project must be a Teamwork project first.
			  EXPECT_EQ (acstub::SetElementReservation (guid, 2, true), NoError);
			  return guid;
		  }, APIERR_NOACCESSRIGHT },
		{ "nobody in a Teamwork project", [] (const API_Element& record) {
			  // Stored while the project is still solo and then left unreserved. In Teamwork that
			  // alone is enough for a refusal, without anybody else holding the wall.
			  const API_Guid guid = acstub::AddElement (record);
			  acstub::SetTeamworkProject (true);
			  return guid;
		  }, APIERR_NOACCESSRIGHT },
		{ "a hotlink's placement", [&] (const API_Element& record) {
			  API_Element placed = record;
			  // The link to the placement makes the wall part of the hotlink's content, which the
			  // host project may not edit.
			  placed.header.hotlinkGuid = instance;
			  return acstub::AddElement (placed);
		  }, APIERR_NOACCESSRIGHT },
	};
	const Path paths[] = {
		{ "record change", [] (const API_Guid& wall, const API_Guid&) {
			  API_Element element {}, mask {};
			  element.header.guid = wall;
			  element.wall.height = 4.0;
			  // Only fields marked in the mask are taken from the record, so the zeros in the rest
			  // of element do not reach the wall.
			  ACAPI_ELEMENT_MASK_SET (mask, API_WallType, height);
			  return ACAPI_Element_Change (&element, &mask, nullptr, 0, true);
		  } },
		{ "memo change", [] (const API_Guid& wall, const API_Guid&) {
			  API_ElementMemo memo {};
			  GS::UniString id ("W-999");
			  // Points at a local string, so this memo must not be passed to
			  // ACAPI_DisposeElemMemoHdls.
			  memo.elemInfoString = &id;
			  return ACAPI_Element_ChangeMemo (wall, APIMemoMask_ElemInfoString, &memo);
		  } },
		{ "info string", [] (const API_Guid& wall, const API_Guid&) {
			  const GS::UniString id ("W-999");
			  return ACAPI_Element_ChangeElementInfoString (&wall, &id);
		  } },
		{ "category value", [&] (const API_Guid& wall, const API_Guid&) {
			  return ACAPI_Category_SetCategoryValue (wall, category.category, category);
		  } },
		{ "user data", [] (const API_Guid& wall, const API_Guid&) {
			  API_Elem_Head head {};
			  head.guid = wall;
			  API_UserData block {};
			  block.dataVersion = 1;
			  block.platformSign = GS_ACTUAL_PLATFORM_SIGN;
			  block.dataHdl = BMAllocateHandle (4, ALLOCATE_CLEAR, 0);
			  const GSErrCode err = ACAPI_Element_SetUserData (&head, &block);
			  // The handle stays with the caller, so it is freed here after a refusal as well as
			  // after a success. The code is saved first to be returned afterwards.
			  BMKillHandle (&block.dataHdl);
			  return err;
		  } },
		{ "web link", [] (const API_Guid& wall, const API_Guid&) {
			  API_Elem_Head head {};
			  head.guid = wall;
			  API_ElementURLRef link {};
			  std::strcpy (link.urlLink, "https://example.invalid/");
			  return ACAPI_Element_SetElementURLRef (&head, &link);
		  } },
		{ "drawing order", [] (const API_Guid& wall, const API_Guid& beside) {
			  // The neighbour comes first in the list. A call that worked through it one by one
			  // would have moved the neighbour before it met the refused wall, and the comparison
			  // of the project text would show that. Merge and deletion use the same order.
			  return ACAPI_Grouping_Tool ({ beside, wall }, APITool_BringForward);
		  } },
		{ "drag", [] (const API_Guid& wall, const API_Guid&) {
			  API_Neig neig {};
			  neig.guid = wall;
			  API_EditPars pars {};
			  pars.typeID = APIEdit_Drag;
			  // begC stays zero, so the drag is 1 m along x. withDelete makes it a move; without
			  // it the original would stay and a copy would be made.
			  pars.endC = { 1.0, 0.0, 0.0 };
			  pars.withDelete = true;
			  return ACAPI_Element_Edit ({ neig }, pars);
		  } },
		{ "merge", [] (const API_Guid& wall, const API_Guid& beside) { return ACAPI_Element_Merge_Elements ({ beside, wall }); } },
		{ "deletion", [] (const API_Guid& wall, const API_Guid& beside) { return ACAPI_Element_Delete ({ beside, wall }); } },
	};
	const API_Element record = Wall ({ 0, 0 }, { 5, 0 });
	// Five reasons times ten paths make 50 combinations, each with a new wall, so no combination
	// depends on what an earlier one did to its wall.
	for (const Reason& reason : reasons) {
		for (const Path& path : paths) {
			SCOPED_TRACE (std::string (path.what) + " of an element held by " + reason.what);
			// Two of the reasons switch Teamwork on. Without going back to solo here, the next
			// wall would be refused for want of a reservation, whatever its own reason was.
			acstub::SetTeamworkProject (false);
			const API_Guid wall = reason.make (record);
			// Taken after make, so that the new wall, its layer and its lock are not counted as
			// changes made by the path.
			const std::string before = acstub::ProjectStateText ();
			EXPECT_EQ (InStep ([&] { return path.change (wall, other); }), reason.code);
			// Compared as a bool so that a failure prints one short message instead of two whole
			// project texts.
			EXPECT_TRUE (acstub::ProjectStateText () == before) << "the project changed";
		}
	}
	// The hotlink instance itself is the project's own.
	const GS::UniString id ("HL-1");
	// The placement's content is closed to changes, but the placement has no hotlinkGuid of its
	// own and takes a new id.
	EXPECT_EQ (InStep ([&] { return ACAPI_Element_ChangeElementInfoString (&instance, &id); }), NoError);
}

TEST_F (ChangeGateTest, InTeamworkWhatTheMemberReservedOrMadeChangesAndNothingElse)
{
	// Added before the project becomes a Teamwork one, so nobody has it reserved at first.
	const API_Guid wall = acstub::AddElement (Wall ({ 0, 0 }, { 5, 0 }));
	acstub::SetTeamworkProject (true);
	// Tries to set the height to 4.5 m in a step of its own and returns the answer. It is called
	// again at each stage, so the reservation is the only thing that differs between the answers.
	const auto raise = [] (const API_Guid& guid) {
		API_Element element {}, mask {};
		element.header.guid = guid;
		element.wall.height = 4.5;
		ACAPI_ELEMENT_MASK_SET (mask, API_WallType, height);
		return InStep ([&] { return ACAPI_Element_Change (&element, &mask, nullptr, 0, true); });
	};
	// The filter and the gate have to agree: what the filter calls not editable is refused by the
	// change below, and after the reservation both turn.
	EXPECT_FALSE (ACAPI_Element_Filter (wall, APIFilt_IsEditable));
	EXPECT_EQ (raise (wall), APIERR_NOACCESSRIGHT);

	GS::HashTable<API_Guid, short> conflicts;
	ASSERT_EQ (ACAPI_Teamwork_ReserveElements ({ wall }, &conflicts, false), NoError);
	EXPECT_TRUE (ACAPI_Element_Filter (wall, APIFilt_IsEditable));
	EXPECT_EQ (raise (wall), NoError);
	// Releasing brings back the first state, so having once held the wall gives no lasting right
	// to it.
	ASSERT_EQ (ACAPI_Teamwork_ReleaseElements ({ wall }, false), NoError);
	EXPECT_EQ (raise (wall), APIERR_NOACCESSRIGHT);

	// A wall the member makes is theirs reserved at once, as Archicad reserves new elements.
	API_Element made = Wall ({ 0, 6 }, { 5, 6 });
	ASSERT_EQ (Create (made), NoError);
	API_Elem_Head head {};
	// Create has written the new guid into made, which is how the header can be read back. The 1
	// expected below is the current member set in SetUp.
	head.guid = made.header.guid;
	ASSERT_EQ (ACAPI_Element_GetHeader (&head, 0), NoError);
	EXPECT_EQ (head.lockingUserId, 1);
	EXPECT_EQ (raise (made.header.guid), NoError);

	// The same walls in a solo project take every change.
	acstub::SetTeamworkProject (false);
	// The wall was released above and is reserved by nobody. A solo project does not ask for a
	// reservation.
	EXPECT_EQ (raise (wall), NoError);
}

TEST_F (ChangeGateTest, CreationAndChangeRefuseMissingAttributesAndCoordinatesOutsideTheModel)
{
	// Finite in itself, but the distance from 1e308 to -1e308 is 2e308, which overflows a double
	// to infinity. A check that looked only at whether the coordinates are finite would let this
	// wall in.
	const double huge = 1.0e308;
	const double nan = std::numeric_limits<double>::quiet_NaN ();
	const API_Guid wall = acstub::AddWall ({ 0, 0 }, { 5, 0 }, 0.3, 3.0);
	// Starts from an empty record with just the guid, so set must both write a field and mark it
	// in the mask for the change to reach the wall.
	const auto change = [&] (const std::function<void (API_Element&, API_Element&)>& set) {
		return InStep ([&] {
			API_Element element {}, mask {};
			element.header.guid = wall;
			set (element, mask);
			return ACAPI_Element_Change (&element, &mask, nullptr, 0, true);
		});
	};
	const struct {
		const char*                 what;
		std::function<GSErrCode ()> run;
		GSErrCode                   code;
	} cases[] = {
		{ "created with a line type that does not exist", [&] {
			  API_Element created = Wall ({ 0, 0 }, { 5, 0 });
			  created.wall.contLtype = 999;
			  return Create (created);
		  }, APIERR_BADINDEX },
		{ "created with a surface that does not exist", [&] {
			  API_Element created = Wall ({ 0, 0 }, { 5, 0 });
			  created.wall.refMat = APIOptional<API_AttributeIndex> (API_AttributeIndex (999));
			  return Create (created);
		  }, APIERR_BADINDEX },
		{ "created from x = 1e308 to -1e308", [&] {
			  API_Element created = Wall ({ huge, 0 }, { -huge, 0 });
			  return Create (created);
		  }, APIERR_BADPARS },
		{ "created just outside the range", [&] {
			  API_Element created = Wall ({ 0, 0 }, { acstub::model::ModelRange + 1.0, 0 });
			  return Create (created);
		  }, APIERR_BADPARS },
		{ "created with a polygon point outside the range", [&] {
			  API_Element slab = acstub::GetToolDefault (API_ElemType (API_SlabID));
			  // The slab's record is sound and only the third corner, at y = 2.0e6, lies outside.
			  // The refusal therefore has to come from the memo's outline.
			  return Create (slab, acstub::PolygonMemo ({ { { 0, 0 }, { 4, 0 }, { 4, 2.0e6 } } }));
		  }, APIERR_BADPARS },
		{ "changed to a line type that does not exist", [&] {
			  return change ([] (API_Element& element, API_Element& mask) {
				  element.wall.contLtype = 999;
				  ACAPI_ELEMENT_MASK_SET (mask, API_WallType, contLtype);
			  });
		  }, APIERR_BADINDEX },
		{ "changed to a composite that does not exist", [&] {
			  return change ([] (API_Element& element, API_Element& mask) {
				  element.wall.composite = 999;
				  ACAPI_ELEMENT_MASK_SET (mask, API_WallType, composite);
			  });
		  }, APIERR_BADINDEX },
		{ "changed to end at 2e6", [&] {
			  return change ([] (API_Element& element, API_Element& mask) {
				  element.wall.endC = { 2.0e6, 0 };
				  ACAPI_ELEMENT_MASK_SET (mask, API_WallType, endC);
			  });
		  }, APIERR_BADPARS },
		{ "changed to end at NaN", [&] {
			  return change ([&] (API_Element& element, API_Element& mask) {
				  element.wall.endC = { nan, 0 };
				  ACAPI_ELEMENT_MASK_SET (mask, API_WallType, endC);
			  });
		  }, APIERR_BADPARS },
		{ "dragged out of the range", [&] {
			  return InStep ([&] {
				  API_Neig neig {};
				  neig.guid = wall;
				  API_EditPars pars {};
				  pars.typeID = APIEdit_Drag;
				  // The wall itself lies within the range; it is the move of 2.0e6 along y that
				  // would carry both ends out. The check has to look at the result, not at the
				  // stored wall.
				  pars.endC = { 0.0, 2.0e6, 0.0 };
				  pars.withDelete = true;
				  return ACAPI_Element_Edit ({ neig }, pars);
			  });
		  }, APIERR_BADPARS },
	};
	// What a refused item could have touched: the wall, and the walls and slabs there are.
	const auto state = [&] {
		GS::Array<API_Guid> walls, slabs;
		ACAPI_Element_GetElemList (API_ElemType (API_WallID), &walls);
		ACAPI_Element_GetElemList (API_ElemType (API_SlabID), &slabs);
		// The record text shows a change to the wall, and the two counts show an element that was
		// stored in spite of the refusal.
		return acstub::ElementRecordText (wall) + " " + std::to_string (walls.GetSize ()) + " " + std::to_string (slabs.GetSize ());
	};
	for (const auto& c : cases) {
		SCOPED_TRACE (c.what);
		// Read anew for each case, because the cases run one after another on the same wall.
		const std::string before = state ();
		EXPECT_EQ (c.run (), c.code);
		EXPECT_EQ (state (), before);
	}

	// The edge of the range and attributes that exist pass.
	API_Element atEdge = Wall ({ -acstub::model::ModelRange, 0 }, { acstub::model::ModelRange, 0 });
	atEdge.wall.contLtype = 1;
	EXPECT_EQ (Create (atEdge), NoError);
	EXPECT_EQ (change ([] (API_Element& element, API_Element& mask) {
				   element.wall.endC = { 0, acstub::model::ModelRange };
				   ACAPI_ELEMENT_MASK_SET (mask, API_WallType, endC);
			   }),
			   NoError);
}

TEST_F (ChangeGateTest, CreationAndChangeRefuseArcsOfAFullTurnOrMore)
{
	// About 6.2832 rad, so the 7 rad used below is more than one turn.
	const double turn = 2.0 * std::numbers::pi;
	const API_Guid wall = acstub::AddWall ({ 0, 0 }, { 5, 0 }, 0.3, 3.0);
	API_Element beamRecord = acstub::MakeElement (API_BeamID);
	beamRecord.beam.endC = { 5, 4 };
	const API_Guid beam = acstub::AddElement (beamRecord);
	const auto change = [&] (const API_Guid& guid, const std::function<void (API_Element&, API_Element&)>& set) {
		return InStep ([&] {
			API_Element element {}, mask {};
			element.header.guid = guid;
			// Reads the stored record first, so set alters one angle in an otherwise complete beam
			// or wall.
			ACAPI_Element_Get (&element);
			set (element, mask);
			return ACAPI_Element_Change (&element, &mask, nullptr, 0, true);
		});
	};
	const auto curvedWall = [] (double angle) {
		API_Element created = Wall ({ 0, 0 }, { 5, 0 });
		created.wall.angle = angle;
		return Create (created);
	};
	const auto state = [&] {
		GS::Array<API_Guid> walls, slabs;
		ACAPI_Element_GetElemList (API_ElemType (API_WallID), &walls);
		ACAPI_Element_GetElemList (API_ElemType (API_SlabID), &slabs);
		// Covers the beam too, as one of the cases tries to bend it.
		return acstub::ElementRecordText (wall) + acstub::ElementRecordText (beam) + std::to_string (walls.GetSize ()) + " " +
			   std::to_string (slabs.GetSize ());
	};
	const struct {
		const char*                 what;
		std::function<GSErrCode ()> run;
		GSErrCode                   code;
	} cases[] = {
		{ "a wall of 7 rad", [&] { return curvedWall (7.0); }, APIERR_BADPARS },
		{ "a wall of a full turn", [&] { return curvedWall (turn); }, APIERR_BADPARS },
		{ "a wall of a full turn clockwise", [&] { return curvedWall (-turn); }, APIERR_BADPARS },
		{ "a wall of NaN", [&] { return curvedWall (std::numeric_limits<double>::quiet_NaN ()); }, APIERR_BADPARS },
		{ "a wall of infinity", [&] { return curvedWall (HUGE_VAL); }, APIERR_BADPARS },
		{ "a wall changed to 7 rad", [&] {
			  return change (wall, [] (API_Element& element, API_Element& mask) {
				  element.wall.angle = 7.0;
				  ACAPI_ELEMENT_MASK_SET (mask, API_WallType, angle);
			  });
		  }, APIERR_BADPARS },
		{ "a beam changed to a full turn", [&] {
			  return change (beam, [&] (API_Element& element, API_Element& mask) {
				  element.beam.curveAngle = -turn;
				  ACAPI_ELEMENT_MASK_SET (mask, API_BeamType, curveAngle);
			  });
		  }, APIERR_BADPARS },
		{ "a slab edge of a full turn", [&] {
			  API_Element slab = acstub::GetToolDefault (API_ElemType (API_SlabID));
			  // The full turn sits in an arc of the outline here, not in a field of the record, so
			  // the expected code is the one for an irregular polygon.
			  return Create (slab, acstub::PolygonMemo ({ { { 0, 0 }, { 4, 0 }, { 4, 2 }, { 0, 2 } } }, { { 3, 4, turn } }));
		  }, APIERR_IRREGULARPOLY },
	};
	for (const auto& c : cases) {
		SCOPED_TRACE (c.what);
		const std::string before = state ();
		EXPECT_EQ (c.run (), c.code);
		EXPECT_EQ (state (), before);
	}
	// Just short of a full turn is an arc.
	EXPECT_EQ (curvedWall (turn - 1e-6), NoError);
	// The sign gives only the direction, so 3 rad clockwise is as good an arc as any below a full
	// turn.
	EXPECT_EQ (curvedWall (-3.0), NoError);
}

// One number of an element: how a row writes it into a record (and marks it) or into a memo.
struct SizeField {
	const char*                                                   what;
	API_ElemTypeID                                                type;
	bool                                                          length;	// a model length or level, held to the model's range
	std::function<void (API_Element&, API_Element&, double)>      set;		// record and mask; null for a memo number
	// A row fills either set or setMemo. The test takes set when it is there and calls setMemo
	// otherwise, so a row with neither would call an empty function and throw.
	std::function<void (acstub::ElementMemoData&, double)>        setMemo = nullptr;
};

// The field name is used twice, for the write and for the mask, so the two cannot drift apart. The
// row for "wall height" writes element.wall.height and marks height in the type that decltype
// finds for element.wall. setMemo keeps its null default.
#define SIZE_ROW(what, type, length, record, field) \
	SizeField { what, type, length, [] (API_Element& element, API_Element& mask, double value) { \
		element.record.field = value; \
		ACAPI_ELEMENT_MASK_SET (mask, decltype (element.record), field); \
	} }

TEST_F (ChangeGateTest, CreationAndChangeRefuseNumbersThatAreNotFiniteAndLengthsBeyondTheModel)
{
	const double nan = std::numeric_limits<double>::quiet_NaN ();
	// The flag decides which rule a row is held to. Thicknesses, levels, offsets and radii are
	// lengths; angles and ratios are not, and for them any finite number passes.
	const SizeField fields[] = {
		SIZE_ROW ("wall height", API_WallID, true, wall, height),
		SIZE_ROW ("wall thickness", API_WallID, true, wall, thickness),
		SIZE_ROW ("wall offset", API_WallID, true, wall, offset),
		SIZE_ROW ("wall bottom offset", API_WallID, true, wall, bottomOffset),
		SIZE_ROW ("wall slant", API_WallID, false, wall, slantAlpha),
		SIZE_ROW ("slab thickness", API_SlabID, true, slab, thickness),
		SIZE_ROW ("slab level", API_SlabID, true, slab, level),
		SIZE_ROW ("column height", API_ColumnID, true, column, height),
		SIZE_ROW ("column bottom offset", API_ColumnID, true, column, bottomOffset),
		SIZE_ROW ("column rotation", API_ColumnID, false, column, axisRotationAngle),
		SIZE_ROW ("beam level", API_BeamID, true, beam, level),
		SIZE_ROW ("beam offset", API_BeamID, true, beam, offset),
		SIZE_ROW ("beam profile angle", API_BeamID, false, beam, profileAngle),
		SIZE_ROW ("roof thickness", API_RoofID, true, roof, thickness),
		SIZE_ROW ("roof eaves overhang", API_RoofID, true, roof, eavesOverhang),
		SIZE_ROW ("mesh level", API_MeshID, true, mesh, level),
		SIZE_ROW ("mesh skirt level", API_MeshID, true, mesh, skirtLevel),
		SIZE_ROW ("zone height", API_ZoneID, true, zone, roomHeight),
		SIZE_ROW ("arc radius", API_ArcID, true, arc, r),
		SIZE_ROW ("arc start angle", API_ArcID, false, arc, begAng),
		SIZE_ROW ("arc ratio", API_ArcID, false, arc, ratio),
		SIZE_ROW ("object width", API_ObjectID, true, object, xRatio),
		SIZE_ROW ("object level", API_ObjectID, true, object, level),
		{ "column segment width", API_ColumnID, true, nullptr,
		  [] (acstub::ElementMemoData& memo, double value) { (*memo.columnSegments)[0].assemblySegmentData.nominalWidth = value; } },
		{ "beam hole width", API_BeamID, true, nullptr,
		  [] (acstub::ElementMemoData& memo, double value) {
			  // Replaces the holes with a single one whose width is the tested value. Its other
			  // numbers are sound, so a refusal can only be about the width.
			  memo.beamHoles = std::vector<API_Beam_Hole> { API_Beam_Hole { 1, API_RectangularHole, false, 2.0, 0.0, value, 0.1 } };
		  } },
	};
	// A value and whether a length and any other number take it.
	const struct {
		double value;
		bool   lengthTakes;
		// The finite rows tell the two rules apart. Twice the range is refused as a length but
		// taken as an angle or ratio, and so is -1.0e306; NaN and the infinities are refused for
		// both.
		bool   otherTakes;
	} values[] = {
		{ 0.5, true, true },
		{ acstub::model::ModelRange, true, true },
		{ 2.0 * acstub::model::ModelRange, false, true },
		{ -1.0e306, false, true },
		{ nan, false, false },
		{ HUGE_VAL, false, false },
		{ -HUGE_VAL, false, false },
	};
	// Builds an element that the gate accepts, so that the one number a row then writes is the
	// only cause for a refusal. The tool default also fills the memo, which the column segment row
	// relies on when it writes to segment 0.
	const auto sound = [] (API_ElemTypeID type, acstub::ElementMemoData& memo) {
		API_Element element = acstub::GetToolDefault (API_ElemType (type), &memo);
		if (type == API_WallID || type == API_BeamID) {
			element.wall.begC = { 0, 0 };
			element.wall.endC = { 4, 0 };
			element.beam.begC = { 0, 0 };
			element.beam.endC = { 4, 0 };
		}
		if (type == API_ArcID)
			element.arc.r = 1.0;
		if (type == API_ZoneID)
			element.zone.manual = true;
		if (type == API_RoofID) {
			element.roof.roofClass = API_PlaneRoofID;
			// Five coordinates, one contour and no arcs: the four corners of the outline below,
			// with the first repeated to close it.
			element.roof.poly = { 5, 1, 0 };
			element.roof.baseLineBeg = { 0, 0 };
			element.roof.baseLineEnd = { 4, 0 };
		}
		// These types take their shape from a polygon in the memo. Only the outline is replaced,
		// and the rest of the default memo stays.
		if (type == API_SlabID || type == API_RoofID || type == API_MeshID || type == API_ZoneID) {
			const acstub::ElementMemoData outline = acstub::PolygonMemo ({ { { 0, 0 }, { 4, 0 }, { 4, 3 }, { 0, 3 } } });
			memo.coords = outline.coords;
			memo.pends = outline.pends;
			memo.parcs = outline.parcs;
		}
		return element;
	};
	const auto count = [] (API_ElemTypeID type) {
		GS::Array<API_Guid> guids;
		ACAPI_Element_GetElemList (API_ElemType (type), &guids);
		return guids.GetSize ();
	};
	for (const SizeField& field : fields) {
		acstub::ElementMemoData memo;
		API_Element stored = sound (field.type, memo);
		// The untouched element must pass first; otherwise the refusals below would say nothing
		// about the number.
		ASSERT_EQ (Create (stored, memo), NoError) << field.what;
		for (const auto& v : values) {
			SCOPED_TRACE (std::string (field.what) + " = " + testing::PrintToString (v.value));
			// With twice the model's range, "wall height" is a length and expects APIERR_BADPARS,
			// while "wall slant" is not and expects NoError.
			const GSErrCode expected = (field.length ? v.lengthTakes : v.otherTakes) ? NoError : APIERR_BADPARS;
			const std::string before = acstub::ElementRecordText (stored.header.guid) + " " + std::to_string (count (field.type));

			// Built afresh for each value, since a memo row writes into these parts and would
			// carry one value over to the next.
			acstub::ElementMemoData parts;
			API_Element created = sound (field.type, parts);
			API_Element mask {};
			if (field.set)
				field.set (created, mask, v.value);
			else
				field.setMemo (parts, v.value);
			EXPECT_EQ (Create (created, parts), expected) << "created";
			// An accepted element is deleted again, so the comparison below holds for both
			// outcomes: the count is back where it was and the stored element was not touched.
			if (expected == NoError)
				ACAPI_CallUndoableCommand ("Remove", [&] { return ACAPI_Element_Delete ({ created.header.guid }); });
			EXPECT_EQ (acstub::ElementRecordText (stored.header.guid) + " " + std::to_string (count (field.type)), before);
			// A memo number cannot be marked in the record's mask, so those rows end with the
			// creation.
			if (field.set == nullptr)
				continue;

			API_Element changed {};
			changed.header.guid = stored.header.guid;
			// Read again for each value, because an accepted change stays in the stored element.
			// After 0.5 has been taken, the next round starts from a record that holds 0.5.
			ACAPI_Element_Get (&changed);
			// The creation above used the same mask, so it is emptied before the field is marked
			// for the change.
			mask = {};
			field.set (changed, mask, v.value);
			EXPECT_EQ (InStep ([&] { return ACAPI_Element_Change (&changed, &mask, nullptr, 0, true); }), expected) << "changed";
			// Only a refusal must leave the record as it was; an accepted change is meant to alter
			// it.
			if (expected != NoError) {
				EXPECT_EQ (acstub::ElementRecordText (stored.header.guid) + " " + std::to_string (count (field.type)), before);
			}
		}
	}
}

// A file written elsewhere that holds a wall of 1e300 m does not open, and names the wall.
TEST_F (ChangeGateTest, AProjectFileWithAWallBeyondTheModelDoesNotOpenAndNamesIt)
{
	const std::string saved = acstub::SaveProjectText ();
	const std::string state = acstub::ProjectStateText ();
	for (const char* field : { "height", "thickness", "bottomOffset" }) {
		SCOPED_TRACE (field);
		// Parsed from the saved text in each round, so a file holds just one bad field and the
		// message can be tied to it.
		nlohmann::json file = nlohmann::json::parse (saved);
		nlohmann::json* wall = nullptr;
		size_t index = 0;
		for (size_t i = 0; i < file["elements"].size (); ++i)
			if (file["elements"][i]["guid"] == acstub::model::GuidText (other))
				wall = &file["elements"][i], index = i;
		ASSERT_NE (wall, nullptr);
		(*wall)["record"][field] = 1.0e300;
		// 1.0e300 is finite, so it is refused as a length outside the range. The message must
		// repeat the field and the number, as in "height 1e+300".
		const std::string problem = acstub::OpenProjectText (file.dump ());
		EXPECT_NE (problem.find ("elements[" + std::to_string (index) + "]: the Wall has a number that is not finite or a length outside the model's range: " +
								 field + " 1e+300"),
				   std::string::npos)
			<< problem;
		// A file that does not open must leave the project that was already there in place.
		EXPECT_EQ (acstub::ProjectStateText (), state);
	}
	// The same text without the bad number opens, so the refusals above came from the changed
	// field and not from the saving.
	EXPECT_EQ (acstub::OpenProjectText (saved), "");
}

TEST_F (ChangeGateTest, TheModelCheckNamesMissingAttributesFarCoordinatesAndOrphanHotlinkInstances)
{
	// Checks the project as it is at the moment of the call, so the same lambda serves before and
	// after the broken elements are added.
	const auto broken = [] { return acstub::model::CheckDomains (acstub::model::TheSession ().project); };
	// Both the guid and the wording must stand in the same line. Otherwise one element's guid and
	// another's fault could pass together.
	const auto names = [] (const std::vector<std::string>& lines, const API_Guid& guid, const std::string& what) {
		const std::string element = acstub::model::GuidText (guid);
		for (const std::string& line : lines)
			if (line.find (element) != std::string::npos && line.find (what) != std::string::npos)
				return true;
		return false;
	};
	// Nothing is reported before the broken elements go in, so the three lines expected later
	// belong to them.
	EXPECT_EQ (broken (), std::vector<std::string> {});

	// Fixtures write what no ACAPI call would store.
	API_Element line = acstub::MakeElement (API_LineID);
	line.line.endC = { 1, 0 };
	line.line.ltypeInd = 999;
	const API_Guid dangling = acstub::AddElement (line);
	API_Element far = Wall ({ 0, 0 }, { 3.0e6, 0 });
	const API_Guid farWall = acstub::AddElement (far);
	API_Element orphan = acstub::MakeElement (API_HotlinkID);
	// No node with this guid has been added in this test, which leaves the placement without
	// anything to show.
	orphan.hotlink.hotlinkNodeGuid = APIGuidFromString ("9FAE7C33-8B40-4BA7-B5FB-7004C32864FD");
	const API_Guid instance = acstub::AddElement (orphan);

	const std::vector<std::string> lines = broken ();
	// One line for each broken element, so a fault reported twice or a sound element named by
	// mistake fails here.
	EXPECT_EQ (lines.size (), 3u);
	EXPECT_TRUE (names (lines, dangling, "line type 999, which the project lacks"));
	EXPECT_TRUE (names (lines, farWall, "outside the model's range"));
	EXPECT_TRUE (names (lines, instance, "shows the node " + acstub::model::GuidText (orphan.hotlink.hotlinkNodeGuid) + ", which the project lacks"));
}

}
