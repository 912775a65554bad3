// The stand-in's in-memory project: undo steps, element calls, memos, databases, attributes,
// stories and the project file.
#include "ACAPI/ACAPinc.hpp"
#include "Elements/ElementTypes.hpp"
#include "Files/ProjectFile.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "Records/RecordFields.hpp"
#include "StandIn/Calls.hpp"
#include "UserEdits.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"
#include "StandIn/SegmentElements.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {

using acstub::ElementMemoData;

// Contours are given without repeating the first corner. As stored, coords[0] is unused and each
// contour is closed, so Square takes 1 to 5 and Hole 6 to 9: 10 coordinates in all, with 3 entries
// in pends. The counts and arc indices in the tests below rest on this.
const std::vector<API_Coord> Square { { 0, 0 }, { 4, 0 }, { 4, 4 }, { 0, 4 } };
const std::vector<API_Coord> Hole { { 1, 1 }, { 2, 1 }, { 2, 2 } };

class ProjectModelTest : public ::testing::Test {
protected:
	void SetUp () override { acstub::ResetStandIn (); }
	void TearDown () override { acstub::ResetStandIn (); }
};

// Reads through the API, so the current database matters: after a switch, an element that does not
// belong there is refused. The check is an EXPECT, so after a failure the caller gets a record
// with little more than its guid.
API_Element Read (const API_Guid& guid)
{
	API_Element element {};
	element.header.guid = guid;
	EXPECT_EQ (ACAPI_Element_Get (&element), NoError);
	return element;
}

// Puts the hatch straight into the project, with no undo step open; the tests use it to set up
// what they then change through the API.
API_Guid AddHatch (const ElementMemoData& memo)
{
	return acstub::AddElement (acstub::MakeElement (API_HatchID), memo);
}

// Creates the slab through the API, with the handles an add-on would pass, so it needs an open
// undo step and its result has to be looked at. The polygon must have coords and pends; arcs are
// optional. On failure the guid is still written, with whatever the record's header then holds.
GSErrCode CreateSlab (const ElementMemoData& polygon, API_Guid* guid = nullptr)
{
	API_Element slab = acstub::MakeElement (API_SlabID);
	slab.slab.thickness = 0.2;
	API_ElementMemo memo {};
	// Each handle is made exactly as large as its entries, since a handle's size is what tells how
	// many entries it has.
	memo.coords = reinterpret_cast<API_Coord**> (BMAllocateHandle (GSSize (polygon.coords->size () * sizeof (API_Coord)), ALLOCATE_CLEAR, 0));
	std::memcpy (*memo.coords, polygon.coords->data (), polygon.coords->size () * sizeof (API_Coord));
	memo.pends = reinterpret_cast<Int32**> (BMAllocateHandle (GSSize (polygon.pends->size () * sizeof (Int32)), ALLOCATE_CLEAR, 0));
	std::memcpy (*memo.pends, polygon.pends->data (), polygon.pends->size () * sizeof (Int32));
	if (polygon.parcs.has_value ()) {
		memo.parcs = reinterpret_cast<API_PolyArc**> (BMAllocateHandle (GSSize (polygon.parcs->size () * sizeof (API_PolyArc)), ALLOCATE_CLEAR, 0));
		std::memcpy (*memo.parcs, polygon.parcs->data (), polygon.parcs->size () * sizeof (API_PolyArc));
	}
	const GSErrCode err = ACAPI_Element_Create (&slab, &memo);
	// The handles stay the caller's after the call, so they are released here whether the slab was
	// created or refused.
	ACAPI_DisposeElemMemoHdls (&memo);
	if (guid != nullptr)
		*guid = slab.header.guid;
	return err;
}

// ---- undo steps -------------------------------------------------------------------------------

TEST_F (ProjectModelTest, FailingStepLeavesTheProjectAsBefore)
{
	const API_Guid wall = acstub::AddWall ({ 0, 0 }, { 5, 0 }, 0.3, 3.0);
	const API_Guid slab = AddHatch (acstub::PolygonMemo ({ Square }));
	const std::string before = acstub::SaveProjectText ();
	int events = 0;
	// The handler is a plain function pointer, so its lambda cannot capture the local counter. The
	// static pointer leads it there and is set in a statement of its own, because an initializer
	// would run only the first time.
	static int* eventCount = nullptr;
	eventCount = &events;
	ACAPI_Element_CatchNewElement (nullptr, [] (const API_NotifyElementType*) -> GSErrCode { ++*eventCount; return NoError; });

	// The body changes, creates, edits a memo and deletes, and each call succeeds before the
	// cancel. A step that took back only some kinds of change would show up in the saved text.
	const GSErrCode result = ACAPI_CallUndoableCommand ("Everything at once", [&] () -> GSErrCode {
		API_Element element = Read (wall);
		API_Element mask;
		ACAPI_ELEMENT_MASK_CLEAR (mask);
		ACAPI_ELEMENT_MASK_SET (mask, API_WallType, thickness);
		element.wall.thickness = 0.5;
		EXPECT_EQ (ACAPI_Element_Change (&element, &mask, nullptr, 0, true), NoError);
		EXPECT_EQ (CreateSlab (acstub::PolygonMemo ({ Square })), NoError);
		API_ElementMemo memo {};
		// The string is made with new and handed to the memo; disposing of the memo releases it.
		memo.elemInfoString = new GS::UniString ("changed");
		EXPECT_EQ (ACAPI_Element_ChangeMemo (slab, APIMemoMask_ElemInfoString, &memo), NoError);
		ACAPI_DisposeElemMemoHdls (&memo);
		EXPECT_EQ (ACAPI_Element_Delete ({ slab }), NoError);
		return APIERR_CANCEL;
	});

	EXPECT_EQ (result, APIERR_CANCEL);
	EXPECT_EQ (acstub::SaveProjectText (), before);
	// The slab was created inside the cancelled step, yet nobody is told of it: the handler hears
	// nothing of an element that was taken back.
	EXPECT_EQ (events, 0);
	// A cancelled step is still listed, with its title and the code its body returned.
	ASSERT_EQ (acstub::GetUndoSteps ().size (), 1u);
	EXPECT_EQ (acstub::GetUndoSteps ()[0].title, "Everything at once");
	EXPECT_EQ (acstub::GetUndoSteps ()[0].result, APIERR_CANCEL);
	EXPECT_FALSE (acstub::IsInUndoStep ());

	// The counterpart: the same slab in a step that succeeds is reported once. Without this, the
	// zero above could just as well mean that the handler was never reached.
	EXPECT_EQ (InUserEditStep ([] { return CreateSlab (acstub::PolygonMemo ({ Square })); }), NoError);
	EXPECT_EQ (events, 1);
	EXPECT_NE (acstub::SaveProjectText (), before);
}

TEST_F (ProjectModelTest, StepThatThrowsIsRolledBackAndRefusedStepDoesNotRun)
{
	const std::string before = acstub::SaveProjectText ();
	// The exception must come out of the call unchanged, and the project must be rolled back and
	// the step closed by then. A step left open would let later changes through without one.
	EXPECT_THROW (InUserEditStep ([] () -> GSErrCode {
		CreateSlab (acstub::PolygonMemo ({ Square }));
		throw std::runtime_error ("body failed");
	}),
				  std::runtime_error);
	EXPECT_EQ (acstub::SaveProjectText (), before);
	EXPECT_FALSE (acstub::IsInUndoStep ());

	// The fault applies to the next call whose key is this title, so the step is refused before
	// its body starts.
	acstub::InjectFault ("ACAPI_CallUndoableCommand", APIERR_REFUSEDCMD, acstub::FaultMode::Next, 1, "Refused step");
	bool ran = false;
	EXPECT_EQ (ACAPI_CallUndoableCommand ("Refused step", [&] { ran = true; return NoError; }), APIERR_REFUSEDCMD);
	EXPECT_FALSE (ran);
	// The list is empty after both parts of the test: neither the step that threw nor the refused
	// one appears in it.
	EXPECT_TRUE (acstub::GetUndoSteps ().empty ());
}

TEST_F (ProjectModelTest, ChangesOutsideAStepAreRefused)
{
	const API_Guid hatch = AddHatch (acstub::PolygonMemo ({ Square }));
	const std::string before = acstub::SaveProjectText ();
	API_Element element = Read (hatch);
	API_Element mask;
	// With every field marked, the change below cannot be turned down for having nothing to do.
	ACAPI_ELEMENT_MASK_SETFULL (mask);
	API_ElementMemo memo {};
	// The calls are run without a step around them. They name an existing hatch and a polygon that
	// can be created elsewhere, so the missing step is the reason for refusing them.
	const struct {
		const char*                 name;
		std::function<GSErrCode ()> call;
	} cases[] = {
		{ "Create", [&] { return CreateSlab (acstub::PolygonMemo ({ Square })); } },
		{ "Change", [&] { return ACAPI_Element_Change (&element, &mask, nullptr, 0, true); } },
		{ "ChangeMemo", [&] { return ACAPI_Element_ChangeMemo (hatch, APIMemoMask_ElemInfoString, &memo); } },
		{ "Delete", [&] { return ACAPI_Element_Delete ({ hatch }); } },
	};
	for (const auto& c : cases)
		EXPECT_EQ (c.call (), APIERR_NEEDSUNDOSCOPE) << c.name;
	EXPECT_EQ (acstub::SaveProjectText (), before);
}

// ---- elements ---------------------------------------------------------------------------------

TEST_F (ProjectModelTest, CreateChecksPolygonDatabaseAndOwner)
{
	ElementMemoData open = acstub::PolygonMemo ({ Square });
	// The last coordinate repeats the first in a closed contour; moving it to (9, 9) opens the
	// outline.
	open.coords->back () = { 9, 9 };
	ElementMemoData endsPastCoords = acstub::PolygonMemo ({ Square });
	// Square alone has 6 coordinates, so a contour that ends at 40 points far past them.
	endsPastCoords.pends->back () = 40;
	ElementMemoData twoCorners = acstub::PolygonMemo ({ { { 0, 0 }, { 1, 0 } } });
	// In the outline with a hole, the square ends at index 5 and the hole starts at 6. An arc from
	// 5 to 6 would therefore join two contours and is refused, while one from 6 to 7 lies on the
	// hole's first edge and is taken.
	const struct {
		const char*     name;
		ElementMemoData memo;
		GSErrCode       expected;
	} polygons[] = {
		{ "outline with a hole", acstub::PolygonMemo ({ Square, Hole }), NoError },
		{ "contour not closed", open, APIERR_IRREGULARPOLY },
		{ "contour ends past the coordinates", endsPastCoords, APIERR_IRREGULARPOLY },
		{ "two corners", twoCorners, APIERR_IRREGULARPOLY },
		{ "arc across contours", acstub::PolygonMemo ({ Square, Hole }, { { 5, 6, 1.0 } }), APIERR_IRREGULARPOLY },
		{ "arc on one edge", acstub::PolygonMemo ({ Square, Hole }, { { 6, 7, 1.0 } }), NoError },
	};
	for (const auto& c : polygons) {
		API_Guid guid {};
		EXPECT_EQ (InUserEditStep ([&] { return CreateSlab (c.memo, &guid); }), c.expected) << c.name;
		if (c.expected == NoError) {
			// Both polygons that are accepted have an outline and one hole. A case added here
			// without a hole would need its own count.
			EXPECT_EQ (Read (guid).slab.poly.nSubPolys, 2) << c.name;
		}
	}

	const API_Guid wall = acstub::AddWall ({ 0, 0 }, { 5, 0 }, 0.3, 3.0);
	API_Element window = acstub::MakeElement (API_WindowID);
	window.window.owner = wall;
	window.window.openingBase.libInd = acstub::AddLibraryPart (APILib_WindowID, "Window", 1.0, 1.2, {});
	// A window goes only where it fits in its wall.
	window.window.objLoc = 2.0;
	// In height the opening runs from 0.9 to 0.9 + 1.2 = 2.1, below the wall's 3.0, and its width
	// of 1.0 at 2.0 stays within the wall's length of 5.
	window.window.openingBase.width = 1.0;
	window.window.openingBase.height = 1.2;
	window.window.lower = 0.9;
	// The copy is taken once the window is complete, so the owner is all that differs from a
	// window that can be created.
	API_Element orphan = window;
	orphan.window.owner = GSGuid2APIGuid (GS::Guid::Generate ());
	EXPECT_EQ (InUserEditStep ([&] { return ACAPI_Element_Create (&orphan, nullptr); }), APIERR_BADID);
	API_Guid section {};
	acstub::AddSection ("S", "S-1", { 0, -1 }, { 0, 1 }, {}, &section);
	API_DatabaseInfo sectionDb {};
	// The guid alone names the section's database; the type stays zero.
	sectionDb.databaseUnId.elemSetId = section;
	ASSERT_EQ (ACAPI_Database_ChangeCurrentDatabase (&sectionDb), NoError);
	// The very same record is created after the switch back to the floor plan, so only the current
	// database can be the reason for this refusal.
	EXPECT_EQ (InUserEditStep ([&] { return ACAPI_Element_Create (&window, nullptr); }), APIERR_BADDATABASE);
	API_DatabaseInfo floorPlan {};
	floorPlan.typeID = APIWind_FloorPlanID;
	ASSERT_EQ (ACAPI_Database_ChangeCurrentDatabase (&floorPlan), NoError);
	EXPECT_EQ (InUserEditStep ([&] { return ACAPI_Element_Create (&window, nullptr); }), NoError);
	// Nobody set this flag on the wall: it follows from the window that now stands in it.
	EXPECT_TRUE (Read (wall).wall.hasWindow);
	EXPECT_EQ (InUserEditStep ([&] { return ACAPI_Element_Delete ({ wall }); }), NoError);
	API_Elem_Head gone {};
	// Creating the window wrote its new guid into the header, which is how it can be looked for
	// after its wall is deleted.
	gone.guid = window.header.guid;
	EXPECT_EQ (ACAPI_Element_GetHeader (&gone), APIERR_BADID) << "the window goes with its wall";
}

TEST_F (ProjectModelTest, ChangeCopiesOnlyMarkedFields)
{
	const API_Guid wall = acstub::AddWall ({ 0, 0 }, { 5, 0 }, 0.3, 3.0);
	const API_Guid door = acstub::AddWallOpening (API_DoorID, wall, 2.0, 0.9, 2.1, 0.0);
	API_Element changed = Read (wall);
	changed.wall.thickness = 0.45;
	// The height is changed in the record but not marked in the mask, so 99.0 must not arrive: the
	// stored wall keeps 3.0.
	changed.wall.height = 99.0;
	changed.header.layer = 2;
	changed.wall.refMat = API_AttributeIndex (4);
	API_Element mask;
	ACAPI_ELEMENT_MASK_CLEAR (mask);
	ACAPI_ELEMENT_MASK_SET (mask, API_WallType, thickness);
	ACAPI_ELEMENT_MASK_SET (mask, API_WallType, refMat);
	// Header fields are marked through the header's type, the wall's own through the wall's type;
	// one mask carries both.
	ACAPI_ELEMENT_MASK_SET (mask, API_Elem_Head, layer);
	const UInt64 stampBefore = changed.header.modiStamp;
	ASSERT_EQ (InUserEditStep ([&] { return ACAPI_Element_Change (&changed, &mask, nullptr, 0, true); }), NoError);
	const API_Element stored = Read (wall);
	EXPECT_EQ (stored.wall.thickness, 0.45);
	EXPECT_EQ (stored.wall.height, 3.0);
	EXPECT_EQ (stored.header.layer, API_AttributeIndex (2));
	EXPECT_EQ (stored.wall.refMat.Get (), API_AttributeIndex (4));
	// Each change has to raise the stamp, or a caller comparing stamps would miss it.
	EXPECT_GT (stored.header.modiStamp, stampBefore);
	EXPECT_TRUE (stored.wall.hasDoor) << "derived fields are not the caller's to change";

	// Doors share the window record: a mask set on it applies to them.
	API_Element wider = Read (door);
	wider.door.openingBase.width = 1.2;
	ACAPI_ELEMENT_MASK_CLEAR (mask);
	// The mask is set through the door type and the width is read back through both door and
	// window, which shows that the two names reach one record. The height was not marked and keeps
	// its 2.1.
	ACAPI_ELEMENT_MASK_SET (mask, API_DoorType, openingBase.width);
	ASSERT_EQ (InUserEditStep ([&] { return ACAPI_Element_Change (&wider, &mask, nullptr, 0, true); }), NoError);
	EXPECT_EQ (Read (door).door.openingBase.width, 1.2);
	EXPECT_EQ (Read (door).window.openingBase.width, 1.2);
	EXPECT_EQ (Read (door).door.openingBase.height, 2.1);
}

TEST_F (ProjectModelTest, GetElemListFollowsTypeDatabaseAndFilters)
{
	API_Attribute hidden;
	// An element on this layer is there but not visible, which the filters further down have to
	// notice.
	hidden.header.flags = APILay_Hidden;
	const API_AttributeIndex hiddenLayer = acstub::AddAttribute (API_LayerID, "Hidden", &hidden);
	const API_Guid wall = acstub::AddWall ({ 0, 0 }, { 5, 0 }, 0.3, 3.0, 0);
	const API_Guid upper = acstub::AddWall ({ 0, 0 }, { 5, 0 }, 0.3, 3.0, 1);
	const API_Guid window = acstub::AddWallOpening (API_WindowID, wall, 1.0, 1.0, 1.0, 1.0);
	API_Element line = acstub::MakeElement (API_LineID);
	line.header.layer = hiddenLayer;
	const API_Guid hiddenLine = acstub::AddElement (line);
	API_Guid section {};
	acstub::AddSection ("S", "S-1", { 1, -1 }, { 1, 1 }, { wall }, &section);
	// The elements come in the order they were made: wall, upper, window and line take 0 to 3, so
	// the marker made along with the section is at 4. An element added above would shift this
	// index.
	const API_Guid marker = acstub::GetAllElementGuids ()[4];

	// The list is copied into a standard vector so that whole lists, order included, can be
	// compared in one check.
	const auto list = [] (API_ElemTypeID type, API_ElemFilterFlags filter) {
		GS::Array<API_Guid> guids;
		EXPECT_EQ (ACAPI_Element_GetElemList (API_ElemType (type), &guids, filter), NoError);
		return guids.Std ();
	};
	// The ASSERT in here leaves only the lambda; the test itself goes on after a failed switch.
	const auto switchTo = [] (API_WindowTypeID type, const API_Guid& guid) {
		API_DatabaseInfo info {};
		info.typeID = type;
		info.databaseUnId.elemSetId = guid;
		ASSERT_EQ (ACAPI_Database_ChangeCurrentDatabase (&info), NoError);
	};
	using Guids = std::vector<API_Guid>;
	// API_ZombieElemID asks for elements of every type, in the order they were made.
	EXPECT_EQ (list (API_ZombieElemID, 0), (Guids { wall, upper, window, hiddenLine, marker }));
	EXPECT_EQ (list (API_WallID, 0), (Guids { wall, upper }));
	// The active story is 0 here, so the wall placed on story 1 drops out.
	EXPECT_EQ (list (API_WallID, APIFilt_OnActFloor), (Guids { wall }));
	// The layer filter drops the line on the hidden layer, and the independence filter drops the
	// window, which belongs to its wall.
	EXPECT_EQ (list (API_ZombieElemID, APIFilt_IsVisibleByLayer | APIFilt_IsIndependent), (Guids { wall, upper, marker }));
	// The line and the section's marker are drafting on the floor plan and have no place in 3D.
	EXPECT_EQ (list (API_ZombieElemID, APIFilt_In3D), (Guids { wall, upper, window }));
	EXPECT_TRUE (ACAPI_Element_Filter (wall, APIFilt_IsEditable));
	EXPECT_FALSE (ACAPI_Element_Filter (hiddenLine, APIFilt_IsEditable));

	switchTo (APIWind_SectionID, section);
	// The section was made with the lower wall only, so it lists a single element, whose parent is
	// that wall.
	const Guids sectElems = list (API_ZombieElemID, 0);
	ASSERT_EQ (sectElems.size (), 1u);
	EXPECT_EQ (Read (sectElems[0]).sectElem.parentGuid, wall);
	EXPECT_EQ (Read (wall).header.guid, wall) << "model elements read from a section";
	API_Element lineRecord {};
	lineRecord.header.guid = hiddenLine;
	EXPECT_EQ (ACAPI_Element_Get (&lineRecord), APIERR_BADID) << "floor plan drafting is not in the section";
	EXPECT_EQ (ACAPI_Element_GetElementFromAnywhere (&hiddenLine, &lineRecord), NoError);

	switchTo (APIWind_3DModelID, APINULLGuid);
	EXPECT_EQ (list (API_ZombieElemID, 0), (Guids { wall, upper, window }));
}

// ---- memos ------------------------------------------------------------------------------------

TEST_F (ProjectModelTest, MemoPartsComeByMaskAndDisposeFreesThem)
{
	ElementMemoData beamMemo;
	beamMemo.beamHoles = std::vector<API_Beam_Hole> { { 7, API_CircularHole, true, 1.0, 0.2, 0.1, 0.1 } };
	beamMemo.beamSegments = std::vector<API_BeamSegmentType> (2);
	beamMemo.elemInfoString = GS::UniString ("B-1");
	const API_Guid beam = acstub::AddElement (acstub::MakeElement (API_BeamID), beamMemo);
	const API_Guid hatch = AddHatch (acstub::PolygonMemo ({ Square, Hole }, { { 2, 3, 0.5 } }));
	// The counts are taken once the elements are in place. Each case has to come back to them,
	// which is how a leaked or doubly released part is noticed.
	const Int64 handles = acstub::LiveHandleCount ();
	const Int64 ptrs = acstub::LivePtrCount ();

	// A count of -1 stands for a part that comes back null, which is not the same as a part with
	// no entries. The polygon has 10 coordinates, 3 contour ends and 1 arc.
	const struct {
		const char* name;
		API_Guid    element;
		UInt64      mask;
		GSSize      coords, pends, parcs, holes, segments;
		const char* infoString;
	} cases[] = {
		{ "polygon", hatch, APIMemoMask_Polygon, 10, 3, 1, -1, -1, nullptr },
		{ "holes", beam, APIMemoMask_BeamHole, -1, -1, -1, 1, -1, nullptr },
		{ "segments and id", beam, APIMemoMask_BeamSegment | APIMemoMask_ElemInfoString, -1, -1, -1, -1, 2, "B-1" },
		{ "all", beam, APIMemoMask_All, -1, -1, -1, 1, 2, "B-1" },
		{ "none", beam, 0, -1, -1, -1, -1, -1, nullptr },
	};
	// The count is the handle's size in bytes divided by the size of one entry. sizeof does not
	// evaluate its operand, so the handle is not followed there, and the lambda fits handles of
	// any entry type.
	const auto entries = [] (auto handle) -> GSSize {
		return handle == nullptr ? -1 : BMGetHandleSize (reinterpret_cast<GSConstHandle> (handle)) / GSSize (sizeof (**handle));
	};
	for (const auto& c : cases) {
		API_ElementMemo memo;
		std::memset (&memo, 0xAB, sizeof (memo));	// whatever was there: parts not asked for come back null
		ASSERT_EQ (ACAPI_Element_GetMemo (c.element, &memo, c.mask), NoError) << c.name;
		EXPECT_EQ (entries (memo.coords), c.coords) << c.name;
		EXPECT_EQ (entries (memo.pends), c.pends) << c.name;
		EXPECT_EQ (entries (memo.parcs), c.parcs) << c.name;
		EXPECT_EQ (entries (memo.beamHoles), c.holes) << c.name;
		// Segments come in a plain pointer block instead of a handle, hence the other size call
		// here and the separate count of live pointers below.
		EXPECT_EQ (memo.beamSegments == nullptr ? -1 : BMGetPtrSize (reinterpret_cast<GSPtr> (memo.beamSegments)) / GSSize (sizeof (API_BeamSegmentType)),
				   c.segments)
			<< c.name;
		EXPECT_EQ (memo.elemInfoString == nullptr ? std::string () : memo.elemInfoString->ToUTF8 (), c.infoString ? c.infoString : "") << c.name;
		if (c.holes == 1) {
			EXPECT_EQ ((*memo.beamHoles)[0].holeID, 7);
		}
		EXPECT_EQ (ACAPI_DisposeElemMemoHdls (&memo), NoError);
		EXPECT_EQ (memo.coords, nullptr);
		EXPECT_EQ (acstub::LiveHandleCount (), handles) << c.name;
		EXPECT_EQ (acstub::LivePtrCount (), ptrs) << c.name;
	}

	// Only one part is filled. Disposing has to skip the null ones and reset the one it frees, or
	// the second call would free it again.
	API_ElementMemo partly {};
	partly.pends = reinterpret_cast<Int32**> (BMAllocateHandle (8, ALLOCATE_CLEAR, 0));
	EXPECT_EQ (ACAPI_DisposeElemMemoHdls (&partly), NoError);
	EXPECT_EQ (ACAPI_DisposeElemMemoHdls (&partly), NoError) << "a disposed memo is a zero memo";
	EXPECT_EQ (acstub::LiveHandleCount (), handles);

	// Failing the third allocation means that some handles are already made when memory runs out.
	// The call must release them and leave the memo's pointers null, since its caller has nothing
	// to dispose of after an error.
	acstub::InjectFault ("BMAllocateHandle", APIERR_MEMFULL, acstub::FaultMode::Nth, 3);
	API_ElementMemo failed {};
	EXPECT_EQ (ACAPI_Element_GetMemo (hatch, &failed, APIMemoMask_Polygon), APIERR_MEMFULL);
	EXPECT_EQ (failed.coords, nullptr);
	EXPECT_EQ (acstub::LiveHandleCount (), handles) << "a failed copy frees what it made";
}

TEST_F (ProjectModelTest, ChangeMemoTouchesOnlyMaskedParts)
{
	ElementMemoData initial = acstub::PolygonMemo ({ Square, Hole });
	initial.elemInfoString = GS::UniString ("H-1");
	const API_Guid hatch = AddHatch (initial);
	API_ElementMemo memo {};
	memo.elemInfoString = new GS::UniString ("H-2");
	// The memo also carries two coordinates that the mask does not name. They must be passed over,
	// so the stored polygon keeps its 10.
	memo.coords = reinterpret_cast<API_Coord**> (BMAllocateHandle (sizeof (API_Coord) * 2, ALLOCATE_CLEAR, 0));
	ASSERT_EQ (InUserEditStep ([&] { return ACAPI_Element_ChangeMemo (hatch, APIMemoMask_ElemInfoString, &memo); }), NoError);
	ACAPI_DisposeElemMemoHdls (&memo);

	API_Element element;
	ElementMemoData stored;
	acstub::GetStoredElement (hatch, element, &stored);
	EXPECT_EQ (stored.elemInfoString->ToUTF8 (), "H-2");
	EXPECT_EQ (stored.coords->size (), 10u);
	EXPECT_EQ (stored.pends->size (), 3u);

	// Now the other way round: the mask names the polygon, which has two coordinates and no
	// contour ends, and leaves out the new text. The polygon is refused and the text must not slip
	// in beside it.
	memo = {};
	memo.elemInfoString = new GS::UniString ("ignored");
	memo.coords = reinterpret_cast<API_Coord**> (BMAllocateHandle (sizeof (API_Coord) * 2, ALLOCATE_CLEAR, 0));
	EXPECT_EQ (InUserEditStep ([&] { return ACAPI_Element_ChangeMemo (hatch, APIMemoMask_Polygon, &memo); }), APIERR_IRREGULARPOLY);
	ACAPI_DisposeElemMemoHdls (&memo);
	acstub::GetStoredElement (hatch, element, &stored);
	EXPECT_EQ (stored.coords->size (), 10u) << "a refused polygon changes nothing";
	EXPECT_EQ (stored.elemInfoString->ToUTF8 (), "H-2");
}

// ---- databases, navigator, attributes, fonts, stories -------------------------------------

TEST_F (ProjectModelTest, DatabasesSwitchAndRefuseWhatTheProjectLacks)
{
	const API_DatabaseInfo detail = acstub::AddDatabase (APIWind_DetailID, "Detail", "D-1");
	// Two navigator items lead to the same database, one in the project map and one in the view
	// map. The search at the end asks for the project map and must find only the first.
	const API_Guid item = acstub::AddNavigatorItem (acstub::MakeNavigatorItem (API_ProjectMap, API_DetailDrawingNavItem, "Detail", detail.databaseUnId.elemSetId));
	acstub::AddNavigatorItem (acstub::MakeNavigatorItem (API_PublicViewMap, API_DetailDrawingNavItem, "Detail view", detail.databaseUnId.elemSetId));

	const auto record = [] (API_WindowTypeID type, const API_Guid& guid) {
		API_DatabaseInfo info {};
		info.typeID = type;
		info.databaseUnId.elemSetId = guid;
		return info;
	};
	// A type is enough for the 3D model and the floor plan, a guid is enough for the detail. When
	// both are given they must agree: the detail's guid with the section type is refused.
	const struct {
		const char*      name;
		API_DatabaseInfo info;
		GSErrCode        expected;
		API_WindowTypeID completedType;
	} cases[] = {
		{ "3D by type", record (APIWind_3DModelID, APINULLGuid), NoError, APIWind_3DModelID },
		{ "detail by guid", record (APIWind_NoneID, detail.databaseUnId.elemSetId), NoError, APIWind_DetailID },
		{ "floor plan by type", record (APIWind_FloorPlanID, APINULLGuid), NoError, APIWind_FloorPlanID },
		{ "unknown guid", record (APIWind_NoneID, GSGuid2APIGuid (GS::Guid::Generate ())), APIERR_BADDATABASE, APIWind_NoneID },
		{ "zero record", record (APIWind_NoneID, APINULLGuid), APIERR_BADDATABASE, APIWind_NoneID },
		{ "guid of another type", record (APIWind_SectionID, detail.databaseUnId.elemSetId), APIERR_BADDATABASE, APIWind_NoneID },
	};
	// Each record is first completed without switching and then switched to, with the same result
	// expected. The current database is noted in each round, because a refused switch must leave
	// the one that an earlier case chose.
	for (const auto& c : cases) {
		API_DatabaseInfo completed = c.info;
		EXPECT_EQ (ACAPI_Window_GetDatabaseInfo (&completed, nullptr), c.expected) << c.name;
		API_DatabaseInfo before {};
		ACAPI_Database_GetCurrentDatabase (&before);
		API_DatabaseInfo target = c.info;
		EXPECT_EQ (ACAPI_Database_ChangeCurrentDatabase (&target), c.expected) << c.name;
		API_DatabaseInfo now {};
		ASSERT_EQ (ACAPI_Database_GetCurrentDatabase (&now), NoError);
		EXPECT_EQ (now.typeID, c.expected == NoError ? c.completedType : before.typeID) << c.name;
	}

	// The last switch that succeeded above was to the floor plan and the cases after it were
	// refused, so that is where a failed switch to 3D must leave the project.
	acstub::InjectFault ("ACAPI_Database_ChangeCurrentDatabase", APIERR_GENERAL);
	API_DatabaseInfo target = record (APIWind_3DModelID, APINULLGuid);
	EXPECT_EQ (ACAPI_Database_ChangeCurrentDatabase (&target), APIERR_GENERAL);
	API_DatabaseInfo now {};
	ACAPI_Database_GetCurrentDatabase (&now);
	EXPECT_EQ (now.typeID, APIWind_FloorPlanID);

	API_NavigatorItem pattern {};
	pattern.mapId = API_ProjectMap;
	pattern.itemType = API_DetailDrawingNavItem;
	pattern.db.databaseUnId.elemSetId = detail.databaseUnId.elemSetId;
	GS::Array<API_NavigatorItem> found;
	ASSERT_EQ (ACAPI_Navigator_SearchNavigatorItem (&pattern, &found), NoError);
	ASSERT_EQ (found.GetSize (), 1u);
	EXPECT_EQ (found[0].guid, item);
}

TEST_F (ProjectModelTest, AttributesAreFoundByIndexAndByGuid)
{
	API_Attribute record;
	record.buildingMaterial.cutFill = 4;
	record.buildingMaterial.connPriority = 300;
	// The index given out here identifies the material in the checks below; nothing relies on its
	// value.
	const API_AttributeIndex index = acstub::AddAttribute (API_BuildingMaterialID, "Rammed Earth", &record);
	API_Attribute byIndex {};
	byIndex.header.typeID = API_BuildingMaterialID;
	byIndex.header.index = index;
	GS::UniString name;
	// The name is written to the string this pointer leads to, so the string has to outlive the
	// call.
	byIndex.header.uniStringNamePtr = &name;
	ASSERT_EQ (ACAPI_Attribute_Get (&byIndex), NoError);
	EXPECT_EQ (name.ToUTF8 (), "Rammed Earth");
	EXPECT_EQ (byIndex.buildingMaterial.connPriority, 300);
	const API_Guid guid = byIndex.header.guid;

	// A guid that is given decides, and the index is not a fallback: "by guid" finds the material
	// with index 0, while the unknown guid is refused although a valid index stands beside it.
	// Without a guid, 0 and -1 are no indices.
	const struct {
		const char*        name;
		API_AttrTypeID     type;
		API_AttributeIndex index;
		API_Guid           guid;
		GSErrCode          expected;
	} cases[] = {
		{ "by guid", API_BuildingMaterialID, 0, guid, NoError },
		{ "by guid of another type", API_ProfileID, 0, guid, APIERR_BADID },
		{ "unknown guid", API_BuildingMaterialID, index, GSGuid2APIGuid (GS::Guid::Generate ()), APIERR_BADID },
		{ "index 0", API_BuildingMaterialID, 0, APINULLGuid, APIERR_BADINDEX },
		{ "index -1", API_FilltypeID, -1, APINULLGuid, APIERR_BADINDEX },
		{ "no type", API_ZombieAttrID, 1, APINULLGuid, APIERR_BADPARS },
	};
	for (const auto& c : cases) {
		API_Attribute attribute {};
		attribute.header.typeID = c.type;
		attribute.header.index = c.index;
		attribute.header.guid = c.guid;
		EXPECT_EQ (ACAPI_Attribute_Get (&attribute), c.expected) << c.name;
		if (c.expected == NoError) {
			EXPECT_EQ (attribute.header.index, index) << c.name;
		}
	}

	// The search starts from the guid alone and has to fill in the type, the index and the name.
	API_Attr_Head search {};
	search.guid = guid;
	ASSERT_EQ (ACAPI_Attribute_Search (&search), NoError);
	EXPECT_EQ (search.typeID, API_BuildingMaterialID);
	EXPECT_EQ (search.index, index);
	EXPECT_STREQ (search.name, "Rammed Earth");
}

TEST_F (ProjectModelTest, FontsByIndexWithPerIndexFailures)
{
	// With the fonts cleared first, the three added below take the indices 1 to 3.
	acstub::ClearFonts ();
	// Two names that differ only in case remain two fonts, so the count is 3.
	for (const char* font : { "Arial", "ARIAL", "Courier" })
		acstub::AddFont (font);
	Int32 count = 0;
	ASSERT_EQ (ACAPI_Font_GetFontNum (&count), NoError);
	EXPECT_EQ (count, 3);
	// The fault holds for every call whose key is "2", so font 2 keeps failing while its
	// neighbours can still be read.
	acstub::InjectFault ("ACAPI_Font_GetFont", APIERR_GENERAL, acstub::FaultMode::Always, 1, "2");
	// A null name stands for a call that must fail: 2 through the fault, 4 past the end, and 0
	// because indices start at 1.
	const std::pair<Int32, const char*> expected[] = { { 1, "Arial" }, { 2, nullptr }, { 3, "Courier" }, { 4, nullptr }, { 0, nullptr } };
	for (const auto& [index, fontName] : expected) {
		GS::UniString name;
		API_FontType font {};
		font.head.index = index;
		font.head.uniStringNamePtr = &name;
		EXPECT_EQ (ACAPI_Font_GetFont (&font) == NoError, fontName != nullptr) << index;
		if (fontName != nullptr) {
			EXPECT_EQ (name.ToUTF8 (), fontName);
		}
	}
}

TEST_F (ProjectModelTest, StorySettingsComeInAHandleTheCallerReleases)
{
	// The project already has stories 0 and 1. With this one below them the range runs from -1 to
	// 1 and the handle holds 3 records, lowest first.
	acstub::SetStory (-1, -2.5, "Basement");
	const Int64 handles = acstub::LiveHandleCount ();
	API_StoryInfo info {};
	ASSERT_EQ (ACAPI_ProjectSetting_GetStorySettings (&info), NoError);
	EXPECT_EQ (info.firstStory, -1);
	EXPECT_EQ (info.lastStory, 1);
	ASSERT_EQ (BMGetHandleSize (reinterpret_cast<GSHandle> (info.data)), GSSize (3 * sizeof (API_StoryType)));
	EXPECT_EQ ((*info.data)[0].level, -2.5);
	EXPECT_EQ ((*info.data)[2].index, 1);
	// The story's name is kept as UTF-16 text and has to be converted before it is compared.
	EXPECT_EQ (GS::UniString (std::u16string ((*info.data)[0].uName)).ToUTF8 (), "Basement");
	// The handle belongs to whoever asked for it; the count of live handles shows that releasing
	// it leaves nothing behind.
	BMKillHandle (reinterpret_cast<GSHandle*> (&info.data));
	EXPECT_EQ (acstub::LiveHandleCount (), handles);

	// A gap in the indices: the range claims more stories than there are records.
	acstub::SetStory (4, 12.0, "Penthouse");
	ASSERT_EQ (ACAPI_ProjectSetting_GetStorySettings (&info), NoError);
	// From -1 to 4 the range spans 6 stories, but only -1, 0, 1 and 4 exist. Whoever walks the
	// records has to take their number from the handle's size, not from the range.
	EXPECT_EQ (info.lastStory - info.firstStory + 1, 6);
	EXPECT_EQ (BMGetHandleSize (reinterpret_cast<GSHandle> (info.data)), GSSize (4 * sizeof (API_StoryType)));
	BMKillHandle (reinterpret_cast<GSHandle*> (&info.data));

	acstub::InjectFault ("ACAPI_ProjectSetting_GetStorySettings", APIERR_GENERAL);
	EXPECT_EQ (ACAPI_ProjectSetting_GetStorySettings (&info), APIERR_GENERAL);
}

// ---- the project file -------------------------------------------------------------------

TEST_F (ProjectModelTest, EveryRecordFieldIsDescribed)
{
	// An element type without a record binding is skipped. For the others, FindTableGap returns an
	// empty text when the table leaves no field out, so a field added to a record without being
	// described fails here.
	for (Int32 type = API_WallID; type <= API_LastElemType; ++type) {
		if (const acstub::model::RecordBinding* binding = acstub::model::FindRecordBinding (API_ElemTypeID (type))) {
			EXPECT_EQ (acstub::model::FindTableGap (*binding->table), "") << type;
		}
	}
	// Attributes get no such exception: each type in the range must have a table without gaps.
	for (Int32 type = API_LayerID; type <= API_LastAttributeID; ++type)
		EXPECT_EQ (acstub::model::FindTableGap (acstub::model::AttributeRecordFields (API_AttrTypeID (type))), "") << type;
	for (const acstub::model::FieldTable* table : { &acstub::model::BeamHoleFields (), &acstub::model::ColumnSegmentFields (),
													 &acstub::model::BeamSegmentFields (), &acstub::model::StoryFields () })
		EXPECT_EQ (acstub::model::FindTableGap (*table), "");
}

TEST_F (ProjectModelTest, SavedProjectOpensAsItWas)
{
	// The name holds a character beyond the 16-bit range, as the zone's name below does, so the
	// round trip also covers text that needs four bytes in UTF-8 and two units in UTF-16.
	acstub::SetProjectName ("Round \xF0\x9F\x8F\xA0 trip");
	acstub::SetStory (2, 6.0, "Attic \xC3\xA4");
	const API_Guid wall = acstub::AddWall ({ 1, 2 }, { 3, 4 }, 0.25, 2.8, 1, 0.5);
	API_Element zone = acstub::MakeElement (API_ZoneID);
	const std::u16string roomName = u"Z\u00FCrich \U0001F600";
	// copy writes no terminator, so the end of the name rests on the rest of the buffer being
	// zero.
	roomName.copy (zone.zone.roomName, roomName.size ());
	zone.zone.catInd = 2;
	ElementMemoData zoneMemo = acstub::PolygonMemo ({ Square, Hole }, { { 1, 2, -0.75 } });
	// The heights go with the coordinates one by one, the unused first entry included.
	zoneMemo.meshPolyZ = std::vector<double> (zoneMemo.coords->size (), 1.5);
	zoneMemo.elemInfoString = GS::UniString ("Z-1");
	zoneMemo.textContent = GS::UniString ("ab");
	acstub::AddElement (zone, zoneMemo);
	acstub::AddColumn ({ 5, 5 }, 0.3, 0.4, 3.0);
	acstub::AddWallOpening (API_DoorID, wall, 1.0, 0.9, 2.1, 0.0);
	API_Element wallRecord;
	acstub::GetStoredElement (wall, wallRecord);
	// A pen set to 0 is not the same as no pen. A writer that left out zero values would lose the
	// difference, which is checked after reading.
	wallRecord.wall.cutFillPen = short (0);
	wallRecord.wall.sidMat = API_AttributeIndex (2);
	acstub::SetStoredElement (wallRecord, {});
	API_Guid section {};
	acstub::AddSection ("Section", "S", { 0, 0 }, { 9, 9 }, { wall }, &section);
	acstub::SetActiveStory (1);
	// As a project made from code would be saved: with the column's segment element.
	acstub::AddMissingSegmentElements ();

	const std::string saved = acstub::SaveProjectText ();
	const std::filesystem::path path = std::filesystem::temp_directory_path () / "ProjectModelTests-roundtrip.json";
	ASSERT_EQ (acstub::SaveProjectFile (path.string ()), "");
	// The project is emptied in between, so what is compared afterwards can only have come from
	// the file.
	acstub::ResetProject ();
	ASSERT_EQ (acstub::OpenProjectFile (path.string ()), "");
	std::filesystem::remove (path);
	EXPECT_EQ (acstub::SaveProjectText (), saved);

	API_Element reread {};
	ASSERT_TRUE (acstub::GetStoredElement (wall, reread));
	EXPECT_TRUE (reread.wall.cutFillPen.HasValue ()) << "an optional set to 0 is not lost";
	// The door was put in before the wall's record was read and stored again, and the wall must
	// still know of it after the round trip.
	EXPECT_TRUE (reread.wall.hasDoor);
	API_StoryInfo info {};
	ASSERT_EQ (ACAPI_ProjectSetting_GetStorySettings (&info), NoError);
	EXPECT_EQ (info.actStory, 1);
	BMKillHandle (reinterpret_cast<GSHandle*> (&info.data));
}

// Opening one file again and again is what scripts do to start over: each opening must give what
// the file holds now, read the way the running version reads it, untouched by the edits made since.
TEST_F (ProjectModelTest, EachOpeningOfAFileGivesWhatItHoldsNow)
{
	const std::filesystem::path path = std::filesystem::temp_directory_path () / "ProjectModelTests-reopen.json";
	const API_Guid first = acstub::AddWall ({ 0, 0 }, { 1, 0 }, 0.3, 3.0);
	ASSERT_EQ (acstub::SaveProjectFile (path.string ()), "");
	const std::string saved = acstub::SaveProjectText ();

	ASSERT_EQ (acstub::OpenProjectFile (path.string ()), "");
	// This wall is never saved. If the next opening gave back a project that shares its state with
	// the edited one, the wall would still be there.
	const API_Guid added = acstub::AddWall ({ 0, 2 }, { 1, 2 }, 0.3, 3.0);
	ASSERT_EQ (acstub::OpenProjectFile (path.string ()), "");
	API_Element element {};
	EXPECT_FALSE (acstub::GetStoredElement (added, element)) << "an edit made after the opening is not in the next one";
	EXPECT_EQ (acstub::SaveProjectText (), saved);

	acstub::AddWall ({ 0, 4 }, { 1, 4 }, 0.3, 3.0);
	// The file now holds both walls, so an opening that still answered with the earlier content
	// would differ from this text.
	ASSERT_EQ (acstub::SaveProjectFile (path.string ()), "");
	const std::string changed = acstub::SaveProjectText ();
	acstub::ResetProject ();
	ASSERT_EQ (acstub::OpenProjectFile (path.string ()), "");
	EXPECT_EQ (acstub::SaveProjectText (), changed) << "the file was written again in between";
	EXPECT_TRUE (acstub::GetStoredElement (first, element));

	// Written again to the same size: only its bytes tell it from the file read last.
	std::string sameSize = changed;
	const size_t drawingIndex = sameSize.find ("\"drwIndex\": 7,");
	// The replacement relies on an element being saved with this drawing index; if that changes,
	// the test stops here instead of comparing unchanged text.
	ASSERT_NE (drawingIndex, std::string::npos);
	// Both texts are 14 characters long, so the file keeps its size and a comparison by size alone
	// would take it for the old one.
	sameSize.replace (drawingIndex, 14, "\"drwIndex\": 8,");
	std::ofstream (path, std::ios::binary | std::ios::trunc) << sameSize;
	ASSERT_EQ (acstub::OpenProjectFile (path.string ()), "");
	EXPECT_EQ (acstub::SaveProjectText (), sameSize);

	// The file stays untouched this time and only the language changes. What was read under the
	// other language must not be given again, because the categories depend on it.
	acstub::SetLanguageVersion ("GER");
	ASSERT_EQ (acstub::OpenProjectFile (path.string ()), "");
	GS::Array<API_ElemCategory> categories;
	ASSERT_EQ (ACAPI_Category_GetElementCategories (&categories), NoError);
	EXPECT_EQ (categories.GetSize (), 5u) << "the German version reads the file with its own categories";
	acstub::SetLanguageVersion ("INT");
	std::filesystem::remove (path);
}

// Each command case opens the sample under a data folder of its own: the read kept from another
// folder must give exactly what a read in this one gives, or the sample is read again.
TEST_F (ProjectModelTest, TheSampleOpensUnderANewDataFolderAsAReadThereGives)
{
	// The test moves the data folder several times, so the one in use is kept here and put back at
	// the end.
	const std::string ownFolder = acstub::GetDataFolder ();
	// The process id keeps test processes that run at the same time out of each other's folders.
	const std::filesystem::path root = std::filesystem::temp_directory_path () / ("ProjectModelTests-folders-" + std::to_string (::getpid ()));
	struct Opened {
		std::string state;
		API_Guid    next;		// of an element made after the opening
		std::string partFile;	// where the first library part is read from
	};
	// With read set, the sample's text is read in full; otherwise OpenSampleProject may answer
	// from a read it has kept. Opening the same folder both ways and comparing the results is what
	// the whole test rests on.
	const auto openIn = [&] (const std::string& folder, bool read, UInt16 version = 30) {
		// The same stream of new guids after each opening.
		const char* asked = std::getenv ("ORVAK_GUID_SEED");
		// The value is copied before setenv, because the pointer from getenv need not stay valid
		// once the variable is changed.
		const std::string kept = asked != nullptr ? asked : "";
		::setenv ("ORVAK_GUID_SEED", "7", 1);
		// The seed has to be in the environment while the reset runs, and is put back right after
		// it so that other tests are not affected.
		acstub::ResetStandIn ();
		if (asked != nullptr)
			::setenv ("ORVAK_GUID_SEED", kept.c_str (), 1);
		else
			::unsetenv ("ORVAK_GUID_SEED");
		// Version and folder are set after the reset and before the opening, since the reading
		// depends on both.
		acstub::SetMainVersion (version);
		acstub::SetDataFolder ((root / folder).string ());
		EXPECT_EQ (read ? acstub::OpenProjectText (acstub::SampleProjectText ()) : acstub::OpenSampleProject (), "");
		Opened opened { acstub::ProjectStateText (), {}, {} };
		API_LibPart part {};
		part.index = 1;
		EXPECT_EQ (ACAPI_LibraryPart_Get (&part), NoError);
		if (part.location != nullptr)
			opened.partFile = part.location->ToDisplayText ().ToUTF8 ();
		// The caller owns the location. Deleting a null pointer does nothing, so no check is
		// needed.
		delete part.location;
		// The guid of an element made now shows whether the opening left the guid stream at the
		// same point, which the project's state alone would not tell.
		opened.next = acstub::AddWall ({ 0, 0 }, { 1, 0 }, 0.3, 3.0);
		return opened;
	};
	// This first opening leaves a read made under another folder, so the next one has something to
	// reuse.
	openIn ("first", false);
	const Opened kept = openIn ("second", false);
	const Opened read = openIn ("second", true);
	EXPECT_EQ (kept.state, read.state);
	EXPECT_EQ (kept.next, read.next) << "the guids made after the opening follow from the same state";
	// A backward search from position 0 can match only at the very start, so this checks that the
	// path begins with the new folder and not with the one of the kept read.
	EXPECT_EQ (kept.partFile.rfind ((root / "second").string () + "/", 0), 0u) << kept.partFile;
	EXPECT_EQ (kept.partFile, read.partFile);

	// Libraries under the new folder that hold what the read did not find: a part file changed
	// since they were laid out there, or (the read made where a library held one more) a file less.
	const auto office = [&] (const std::string& folder) { return root / folder / "Libraries" / "Orvak Office Library"; };
	const std::filesystem::path stool = root / "second" / "Libraries" / "Orvak Furniture Package" / "Stool 30.gsm";
	// Another part's content is put under the desk's file name. The names in the folder stay the
	// same and only what the file holds differs, so a kept read may not be used for it.
	std::filesystem::copy_file (stool, office ("second") / "Office Desk 30.gsm", std::filesystem::copy_options::overwrite_existing);
	const Opened changed = openIn ("second", false);
	EXPECT_NE (changed.state, read.state);
	EXPECT_EQ (changed.state, openIn ("second", true).state);
	// The library folder and its additional part are laid out before this folder is first opened,
	// so the read made there includes the extra part. The folder opened next lacks it, and the
	// part must not be carried over.
	std::filesystem::create_directories (office ("beside"));
	std::filesystem::copy_file (stool, office ("beside") / "Stool Copy.gsm");
	openIn ("beside", false, 29);
	const Opened fewer = openIn ("third", false, 29);
	EXPECT_EQ (fewer.state.find ("Stool Copy.gsm"), std::string::npos);
	EXPECT_EQ (fewer.state, openIn ("third", true, 29).state);

	acstub::SetDataFolder (ownFolder);
	// With an error code to write to, remove_all does not throw, so a folder that cannot be
	// removed does not fail the test.
	std::error_code ignored;
	std::filesystem::remove_all (root, ignored);
}

TEST_F (ProjectModelTest, UnreadableFilesLeaveTheProjectAlone)
{
	acstub::AddWall ({ 0, 0 }, { 1, 0 }, 0.3, 3.0);
	const std::string before = acstub::SaveProjectText ();
	const std::string guid = "\"guid\": \"4845DF18-C471-48C3-BC8C-F668B236A5FC\"";
	// The object is left open; each case adds its own members and closes it.
	const std::string head = R"({"format": "archicad-standin-project", "version": 1, )";
	// Each text fails at a different stage, from the syntax over format and version to single
	// values and references. In the array case the two dimensions multiply to
	// 4,000,000,000,000,000,000 entries while one value is given, so the size has to be compared
	// with the values before room is made for it.
	const struct {
		const char* name;
		std::string text;
	} cases[] = {
		{ "not JSON", "{" },
		{ "a number too large", head + R"("stories": [{"index": 0, "level": 1e999}]})" },
		{ "a value of the wrong type", head + R"("stories": [{"index": "zero", "level": 0}]})" },
		{ "another format", R"({"format": "something", "version": 1})" },
		{ "a later version", R"({"format": "archicad-standin-project", "version": 2})" },
		{ "story index out of range", head + R"("stories": [{"index": 40000, "level": 0}]})" },
		{ "unknown element type", head + R"("elements": [{)" + guid + R"(, "type": "Tree", "floorInd": 0, "layer": 1, "drwIndex": 1}]})" },
		{ "unknown record field", head + R"("elements": [{)" + guid + R"(, "type": "Wall", "floorInd": 0, "layer": 1, "drwIndex": 1, "record": {"colour": 1}}]})" },
		{ "malformed guid", head + R"("elements": [{"guid": "nope", "type": "Wall", "floorInd": 0, "layer": 1, "drwIndex": 1}]})" },
		{ "coordinate of one number", head + R"("elements": [{)" + guid + R"(, "type": "Hatch", "floorInd": 0, "layer": 1, "drwIndex": 1, "memo": {"coords": [[1]]}}]})" },
		{ "array sizes beyond the values given", head + R"("elements": [{)" + guid + R"(, "type": "Object", "floorInd": 0, "layer": 1, "drwIndex": 1, "memo": {"params": [{"typeID": 2, "index": 0, "name": "A", "description": "", "dim1": 2000000000, "dim2": 2000000000, "value": 0.0, "typeMod": 2, "arrayValues": [1.0]}]}}]})" },
		{ "element in a missing database", head + R"("elements": [{)" + guid + R"(, "type": "Line", "database": "5845DF18-C471-48C3-BC8C-F668B236A5FC", "floorInd": 0, "layer": 1, "drwIndex": 1}]})" },
	};
	for (const auto& c : cases) {
		const std::string problem = acstub::OpenProjectText (c.text);
		EXPECT_NE (problem, "") << c.name;
		// Host.OpenProject answers this text: the JSON library's own wording stays out of it.
		EXPECT_EQ (problem.find ("json.exception"), std::string::npos) << c.name << ": " << problem;
		EXPECT_EQ (acstub::SaveProjectText (), before) << c.name;
	}
	// As files, read as they come from the disk, they fail alike; so does a saved file cut short.
	const std::filesystem::path file = std::filesystem::temp_directory_path () / "ProjectModelTests-unreadable.pln";
	// Half of a saved file ends inside the object, so it is refused as a text that breaks off.
	std::vector<std::pair<std::string, std::string>> files = { { "a saved file cut short", before.substr (0, before.size () / 2) } };
	for (const auto& c : cases)
		files.emplace_back (c.name, c.text);
	for (const auto& [name, text] : files) {
		std::ofstream (file, std::ios::binary | std::ios::trunc) << text;
		const std::string problem = acstub::OpenProjectText (text);
		EXPECT_NE (problem, "") << name;
		// The answer for a file is the answer for its text with the path in front, so both ways of
		// reading have to find the same fault.
		EXPECT_EQ (acstub::OpenProjectFile (file.string ()), file.string () + ": " + problem) << name;
		EXPECT_EQ (acstub::SaveProjectText (), before) << name;
	}
	std::filesystem::remove (file);

	const std::filesystem::path other = std::filesystem::temp_directory_path () / "ProjectModelTests-not-a-project.txt";
	std::ofstream (other) << "keep me";
	// Saving must not replace a file that is no project. The content is read back because an error
	// alone would not show that the file was left as it was.
	EXPECT_NE (acstub::SaveProjectFile (other.string ()), "");
	std::ifstream kept (other);
	std::string content;
	std::getline (kept, content);
	EXPECT_EQ (content, "keep me");
	std::filesystem::remove (other);
}

// The elements list is read item by item, each item as soon as it is whole: what a file answers
// must still be what reading the whole text first answered, in the same order of checks.
TEST_F (ProjectModelTest, ElementsReadOneByOneFailAsTheWholeFileDid)
{
	acstub::AddWall ({ 0, 0 }, { 1, 0 }, 0.3, 3.0);
	const std::string before = acstub::SaveProjectText ();
	const std::string head = R"({"format": "archicad-standin-project", "version": 1, )";
	const auto item = [] (const char* guid, const char* type) {
		return std::string (R"({"guid": ")") + guid + R"(", "type": ")" + type + R"(", "floorInd": 0, "layer": 1, "drwIndex": 1})";
	};
	const char* first = "4845DF18-C471-48C3-BC8C-F668B236A5FC";
	const char* second = "5845DF18-C471-48C3-BC8C-F668B236A5FC";
	// Two faults in one text: an element of unknown type, and after it a brace that does not
	// belong. The element can be judged before the brace is reached, yet the syntax error is the
	// one to report.
	const std::string unreadable = head + R"("elements": [)" + item (first, "Tree") + R"(], "stories": [}})";
	std::size_t syntaxByte = 0;
	// The expected position is taken from the library's own error, so the test does not hold a
	// number that would change with the text.
	try {
		const nlohmann::json parsed = nlohmann::json::parse (unreadable);
		ADD_FAILURE () << "the text reads: " << parsed.dump ();
	} catch (const nlohmann::json::parse_error& error) {
		syntaxByte = error.byte;
	}
	ASSERT_GT (syntaxByte, 0u);
	// The faults are ranked by the order of the checks and not by their place in the text: stories
	// come before elements even when written after them. Within the elements, the repeated guid at
	// 1 is reported before the unknown type at 2.
	const struct {
		const char* name;
		std::string text;
		std::string problem;
	} cases[] = {
		{ "a syntax error after an element that does not read", unreadable,
		  "the file is not valid JSON (at byte " + std::to_string (syntaxByte) + ")" },
		{ "an earlier domain after the elements in the text",
		  head + R"("elements": [)" + item (first, "Tree") + R"(], "stories": [{"index": "zero", "level": 0}]})",
		  "stories[0].index: expected an integer in range" },
		{ "a guid used twice before an item that does not read",
		  head + R"("elements": [)" + item (first, "Line") + ", " + item (first, "Line") + ", " + item (second, "Tree") + "]}",
		  "elements[1].guid: missing or used twice" },
		{ "elements that are no list", head + R"("elements": 5})", "elements: expected a list" },
		{ "elements that are an object holding a list", head + R"("elements": {"items": [)" + item (first, "Line") + "]}}",
		  "elements: expected a list" },
	};
	for (const auto& c : cases) {
		EXPECT_EQ (acstub::OpenProjectText (c.text), c.problem) << c.name;
		EXPECT_EQ (acstub::SaveProjectText (), before) << c.name;
	}

	// As in the library's tree, a second "elements" takes the place of the first.
	const std::string twice = head + R"("elements": [)" + item (first, "Line") + R"(], "elements": [)" + item (second, "Line") + "]}";
	ASSERT_EQ (acstub::OpenProjectText (twice), "");
	API_Element element {};
	// Only the second list counts: the line from the first one must not have been left in the
	// project although it was read first.
	EXPECT_FALSE (acstub::GetStoredElement (APIGuidFromString (first), element));
	EXPECT_TRUE (acstub::GetStoredElement (APIGuidFromString (second), element));
}

// A window's marker is read with its window, and a marker that is not the one its window names
// fails after the window itself was taken, before the next element.
TEST_F (ProjectModelTest, AMarkerThatIsNotItsOpeningsFailsTheFile)
{
	ASSERT_EQ (acstub::OpenSampleProject (), "");
	// The ordered form keeps the members in the order they were saved, so writing the tree out
	// again does not move them.
	nlohmann::ordered_json file = nlohmann::ordered_json::parse (acstub::SaveProjectText ());
	// The unchanged file has to open first, or the failure below could not be put down to the two
	// edits.
	ASSERT_EQ (acstub::OpenProjectText (file.dump ()), "") << "the file reads as it was saved";
	size_t window = 0;
	// Looks for the first element saved with a marker; the test ends here if the sample has none.
	while (window < file["elements"].size () && !file["elements"][window].contains ("marker"))
		++window;
	ASSERT_LT (window, file["elements"].size ());
	file["elements"][window]["marker"]["guid"] = "6845DF18-C471-48C3-BC8C-F668B236A5FC";
	// The last element is spoiled as well. The marker's fault must still be the one reported,
	// which shows that it is found in its window's turn and not after all elements are read.
	file["elements"].back ()["type"] = "Tree";
	EXPECT_EQ (acstub::OpenProjectText (file.dump ()), "elements[" + std::to_string (window) + "].marker: not the marker its opening names");
}

// Elements are written straight from their records and read straight from the file's values: both
// must give what the elements' trees give, for every kind of element and memo part the sample holds.
TEST_F (ProjectModelTest, ElementsAreWrittenAndReadAsTheirTreesAre)
{
	ASSERT_EQ (acstub::OpenSampleProject (), "");
	const std::string text = acstub::SaveProjectText ();
	// The project state carries the elements as trees, while the saved text is written straight
	// from the records. Equal texts mean that the two ways of writing agree.
	const nlohmann::ordered_json tree = nlohmann::ordered_json::parse (acstub::ProjectStateText ())["project"];
	EXPECT_EQ (text, acstub::model::ProjectFileText (tree)) << "the written text is the trees' text";

	ASSERT_EQ (acstub::OpenProjectText (text), "");
	EXPECT_EQ (acstub::SaveProjectText (), text);
	// A member named twice is read through the item's tree, which keeps the last: every item so.
	std::string twice = text;
	// Each insertion puts 15 characters in front of the member it found. With one found at 100,
	// the original moves to 115 and the search goes on from 130, past it. Going on from any point
	// up to 115 would find the same member again and the loop would not end.
	for (size_t at = twice.find ("\"drwIndex\": "); at != std::string::npos; at = twice.find ("\"drwIndex\": ", at + 30))
		twice.insert (at, "\"drwIndex\": 0, ");
	ASSERT_NE (twice, text);
	// The inserted value is 0 and stands first. If the first of two members were kept, every
	// drawing index would be lost and the saved text would differ.
	ASSERT_EQ (acstub::OpenProjectText (twice), "");
	EXPECT_EQ (acstub::SaveProjectText (), text) << "read through the trees, the items are the same";
}

// Values a file written now never holds are read as the trees read them.
TEST_F (ProjectModelTest, ItemsUnlikeAWrittenOneReadAsTheirTrees)
{
	// The text stops inside the element's object. Each case finishes that object, and the loop
	// closes the list and the file.
	const std::string head = R"({"format": "archicad-standin-project", "version": 1, "elements": [{"guid": "4845DF18-C471-48C3-BC8C-F668B236A5FC", "type": "Wall", )";
	// The number's form counts as well as its value: 0.0 is refused where an integer is expected,
	// while an integer 1 is taken as the real 1.0. The floor index 40000 does not fit a 16-bit
	// integer, whose largest value is 32767.
	const struct {
		const char* name;
		std::string item;
		std::string problem;
		double      thickness;
	} cases[] = {
		{ "a record field named twice keeps the last", R"("floorInd": 0, "layer": 1, "drwIndex": 1, "record": {"thickness": 0.1, "thickness": 0.4}, "unknown": [1]})", "", 0.4 },
		{ "a real where an integer goes", R"("floorInd": 0.0, "layer": 1, "drwIndex": 1})", "elements[0].floorInd: expected an integer in range", 0 },
		{ "an integer where a real goes", R"("floorInd": 0, "layer": 1, "drwIndex": 1, "record": {"thickness": 1}})", "", 1.0 },
		{ "a short out of range", R"("floorInd": 40000, "layer": 1, "drwIndex": 1})", "elements[0].floorInd: expected an integer in range", 0 },
		{ "a coordinate of three numbers", R"("floorInd": 0, "layer": 1, "drwIndex": 1, "record": {"begC": [1, 2, 3]}})", "elements[0].record.begC: expected [x, y]", 0 },
	};
	for (const auto& c : cases) {
		// All cases use the same guid, so the project is emptied each time; a wall left from the
		// case before could otherwise pass for this one.
		acstub::ResetProject ();
		EXPECT_EQ (acstub::OpenProjectText (head + c.item + "]}"), c.problem) << c.name;
		if (!c.problem.empty ())
			continue;
		API_Element wall {};
		ASSERT_TRUE (acstub::GetStoredElement (APIGuidFromString ("4845DF18-C471-48C3-BC8C-F668B236A5FC"), wall)) << c.name;
		EXPECT_DOUBLE_EQ (wall.wall.thickness, c.thickness) << c.name;
	}
}

// The per-element lists beside the elements (category values, classifications) are written and read
// item by item: an item unlike a written one reads through its tree, and a list that is none fails
// as the tree's reading failed.
TEST_F (ProjectModelTest, PerElementListsReadItemByItemAsTheirTreesRead)
{
	ASSERT_EQ (acstub::OpenSampleProject (), "");
	const std::string text = acstub::SaveProjectText ();
	const nlohmann::ordered_json good = nlohmann::ordered_json::parse (text);
	ASSERT_TRUE (good.contains ("categoryValues"));
	const nlohmann::ordered_json& values = good["categoryValues"];
	ASSERT_GE (values.size (), 2u);
	// The cases change the second item and the second value of the first item, so both have to
	// exist.
	ASSERT_GE (values[0]["values"].size (), 2u);
	const std::string element = values[0]["element"];
	const std::string lower = [&] {
		std::string guid = element;
		// tolower takes only values of unsigned char, so each character is converted before the
		// call.
		for (char& c : guid)
			c = char (std::tolower (static_cast<unsigned char> (c)));
		return guid;
	} ();
	using Json = nlohmann::ordered_json;
	// The return type is spelled out so that a reference into the given file comes back. A copy
	// would be changed in its place and the file would stay as it was.
	const auto first = [&] (Json& f) -> Json& { return f["categoryValues"][0]; };
	// Cases with a problem must be refused; the others open and keep one entry for each element
	// that has values. An element whose values are an empty list is not written again, so that
	// case ends with one entry less.
	const struct {
		const char*                  name;
		std::function<void (Json&)>  change;
		std::string                  problem;
		size_t                       listed;	// the elements with values once opened
	} cases[] = {
		{ "members in another order", [&] (Json& f) { first (f) = Json { { "values", first (f)["values"] }, { "element", element } }; }, "", values.size () },
		{ "a value's members in another order",
		  [&] (Json& f) { Json& v = first (f)["values"][1]; v = Json { { "value", v["value"] }, { "category", v["category"] } }; }, "", values.size () },
		{ "an unknown member beside them", [&] (Json& f) { first (f)["note"] = 1; }, "", values.size () },
		{ "a guid in small letters", [&] (Json& f) { first (f)["element"] = lower; }, "", values.size () },
		{ "no values", [&] (Json& f) { first (f)["values"] = Json::array (); }, "", values.size () - 1 },
		{ "an element that is no guid", [&] (Json& f) { first (f)["element"] = "wall"; }, "categoryValues[0].element: expected a guid", 0 },
		{ "a value without its category", [&] (Json& f) { first (f)["values"][1].erase ("category"); },
		  "values[1]: \"category\" is missing", 0 },
		{ "an item that is no object", [&] (Json& f) { f["categoryValues"][1] = 5; }, "categoryValues[1]: \"element\" is missing", 0 },
		{ "a list that is none", [&] (Json& f) { f["categoryValues"] = Json::object ({ { "items", values } }); }, "categoryValues: expected a list", 0 },
	};
	for (const auto& c : cases) {
		SCOPED_TRACE (c.name);
		// Each case starts from a fresh copy, so the changes do not add up.
		Json file = good;
		c.change (file);
		const std::string problem = acstub::OpenProjectText (file.dump (1, '\t'));
		if (!c.problem.empty ()) {
			// The expected words may stand inside a longer message, so they are searched for and
			// not compared whole.
			EXPECT_NE (problem.find (c.problem), std::string::npos) << problem;
			EXPECT_EQ (acstub::SaveProjectText (), text) << "the open project stays";
			continue;
		}
		ASSERT_EQ (problem, "");
		const Json saved = Json::parse (acstub::SaveProjectText ());
		EXPECT_EQ (saved["categoryValues"].size (), c.listed);
		if (c.listed == values.size ()) {
			// Where no entry is lost, the saved file must equal the original in full. The other
			// member order, the small letters and the unknown member therefore leave no trace.
			EXPECT_EQ (saved, good);
		}
		// The original is opened again, because the refused cases expect the open project to be
		// exactly this text.
		ASSERT_EQ (acstub::OpenProjectText (text), "");
	}

	// As in the library's tree, a second list takes the place of the first.
	Json twice = good;
	twice.erase ("categoryValues");
	std::string doubled = twice.dump (1, '\t');
	// The last closing brace ends the file's object, so both lists are put in as its last members,
	// the empty one first. If the first list were kept, no values would be left.
	doubled.insert (doubled.rfind ('}'), ", \"categoryValues\": [], \"categoryValues\": " + values.dump ());
	ASSERT_EQ (acstub::OpenProjectText (doubled), "");
	EXPECT_EQ (Json::parse (acstub::SaveProjectText ())["categoryValues"], values);
}

// A closed project goes, a large one on a worker: once awaited, nothing of it is held.
TEST_F (ProjectModelTest, AClosedProjectIsReleasedSmallOrLarge)
{
	// The two counts stand for a project small enough to be released at once and one large enough
	// to go to a worker.
	for (size_t count : { size_t (3), size_t (12000) }) {
		SCOPED_TRACE (count);
		acstub::model::ProjectState closed;
		// A weak pointer does not keep its element alive. It expires once the last owner is gone,
		// so it tells whether the project was really released.
		std::weak_ptr<const acstub::model::ElementData> watched;
		for (size_t i = 0; i < count; ++i) {
			API_Guid guid {};
			// The counter's bytes make each guid different. Byte 15 lies beyond them and is set to
			// 1, so that the first guid, made from a counter of 0, is not the null guid.
			std::memcpy (guid.bytes.data (), &i, sizeof (i));
			guid.bytes[15] = 1;
			auto element = std::make_shared<const acstub::model::ElementData> ();
			watched = element;
			closed.elements[guid] = element;
		}
		// The step holds a copy of the project that shares its elements. They are freed only when
		// both the project and the undo list are gone, so both are handed over.
		std::vector<acstub::model::UndoableStep> undo (1, { "Step", closed });
		acstub::model::ReleaseClosedProject (std::move (closed), std::move (undo), {});
		// The release may still be running on the worker when the call above returns; looking at
		// the pointer without waiting could find the element alive.
		acstub::model::AwaitClosedProjectRelease ();
		EXPECT_TRUE (watched.expired ());
	}
}

// Texts are copied into the file as they are only where the JSON library would write them so.
TEST_F (ProjectModelTest, TextsInTheFileAreWrittenAsTheJsonLibraryWritesThem)
{
	// The names cover plain text, characters that need an escape, text beyond ASCII, and 0x7F,
	// which JSON allows to stand as it is.
	for (const char* name : { "plain name", "quote \" backslash \\ tab \t control \x01 end", "Z\xC3\xBCrich \xF0\x9F\x8F\xA0", "del \x7F" }) {
		acstub::SetProjectName (name);
		const std::string written = nlohmann::json (name).dump (-1, ' ', false, nlohmann::json::error_handler_t::replace);
		// The search includes the member's name and the end of its line, so the written value has
		// to match as a whole and not just in part.
		EXPECT_NE (acstub::SaveProjectText ().find ("\"name\": " + written + ",\n"), std::string::npos) << name;
	}
}

TEST_F (ProjectModelTest, SampleProjectOpensAsASmallBuilding)
{
	ASSERT_EQ (acstub::OpenSampleProject (), "");
	// The embedded text must be what saving gives, to the byte. A change in how projects are
	// written therefore also calls for a new embedded sample.
	EXPECT_EQ (acstub::SaveProjectText (), acstub::SampleProjectText ()) << "the sample is saved as it is embedded";
	API_StoryInfo stories {};
	ASSERT_EQ (ACAPI_ProjectSetting_GetStorySettings (&stories), NoError);
	EXPECT_EQ (stories.lastStory - stories.firstStory + 1, 2);
	BMKillHandle (reinterpret_cast<GSHandle*> (&stories.data));

	const auto count = [] (API_ElemTypeID type) {
		GS::Array<API_Guid> guids;
		ACAPI_Element_GetElemList (API_ElemType (type), &guids);
		return guids.GetSize ();
	};
	for (API_ElemTypeID type : { API_WallID, API_SlabID, API_ColumnID, API_BeamID, API_RoofID, API_ZoneID, API_WindowID, API_DoorID,
								 API_ObjectID, API_LineID, API_PolyLineID, API_HatchID, API_TextID, API_CutPlaneID })
		EXPECT_GT (count (type), 0u) << type;

	GS::Array<API_Guid> openings;
	ACAPI_Element_GetElemList (API_ElemType (API_WindowID), &openings);
	for (const API_Guid& guid : openings)
		EXPECT_EQ (Read (Read (guid).window.owner).header.type.typeID, API_WallID);
	// One wall with an angle other than 0 is enough: the sample has to contain a curved wall
	// somewhere, not in a certain place.
	bool curved = false;
	GS::Array<API_Guid> walls;
	ACAPI_Element_GetElemList (API_ElemType (API_WallID), &walls);
	for (const API_Guid& guid : walls)
		curved = curved || Read (guid).wall.angle != 0.0;
	EXPECT_TRUE (curved);
	// More than one contour means that the slab has a hole.
	bool holed = false;
	GS::Array<API_Guid> slabs;
	ACAPI_Element_GetElemList (API_ElemType (API_SlabID), &slabs);
	for (const API_Guid& guid : slabs)
		holed = holed || Read (guid).slab.poly.nSubPolys > 1;
	EXPECT_TRUE (holed);

	GS::Array<API_DatabaseInfo> databases;
	ASSERT_EQ (ACAPI_Database_GetDatabaseInfos (&databases), NoError);
	const auto section = std::find_if (databases.begin (), databases.end (), [] (const API_DatabaseInfo& db) { return db.typeID == APIWind_SectionID; });
	ASSERT_NE (section, databases.end ());
	// The call takes a pointer it may write through, so it gets a copy and the list stays as it
	// is.
	API_DatabaseInfo target = *section;
	ASSERT_EQ (ACAPI_Database_ChangeCurrentDatabase (&target), NoError);
	GS::Array<API_Guid> sectElems;
	ACAPI_Element_GetElemList (API_ElemType (API_SectElemID), &sectElems);
	EXPECT_GT (sectElems.GetSize (), 5u);
	for (const API_Guid& guid : sectElems) {
		// The parents are looked up while the section is current: elements of the model can be
		// read from there although they are not in the section's own list.
		API_Elem_Head parent {};
		parent.guid = Read (guid).sectElem.parentGuid;
		EXPECT_EQ (ACAPI_Element_GetHeader (&parent), NoError);
	}
}

// The number of parameters comes from the handle's size, and a null handle gives an empty list. A
// name is read up to its terminator or to the end of its array, so one that fills the array is not
// read past its end. The names keep the handle's order, which the comparisons below include.
std::vector<std::string> ParameterNames (API_AddParType** params)
{
	std::vector<std::string> names;
	const size_t count = params == nullptr ? 0 : BMGetHandleSize (reinterpret_cast<GSConstHandle> (params)) / sizeof (API_AddParType);
	for (size_t i = 0; i < count; ++i)
		names.emplace_back ((*params)[i].name, strnlen ((*params)[i].name, sizeof ((*params)[i].name)));
	return names;
}

// Asks the library part itself for its parameters. The handle is the caller's to release, which is
// done only after the names have been copied out of it.
std::vector<std::string> PartParameterNames (Int32 libInd)
{
	double a = 0.0;
	double b = 0.0;
	Int32 count = 0;
	API_AddParType** params = nullptr;
	EXPECT_EQ (ACAPI_LibraryPart_GetParams (libInd, &a, &b, &count, &params), NoError) << libInd;
	std::vector<std::string> names = ParameterNames (params);
	ACAPI_DisposeAddParHdl (&params);
	return names;
}

// Each type keeps its part in a different place of the record. 0 means that no part is involved,
// which also holds for a label that is no symbol; the caller compares parameters only for a number
// above 0.
Int32 PartOfDefault (const API_Element& element)
{
	switch (element.header.type.typeID) {
		case API_WindowID:   return element.window.openingBase.libInd;
		case API_DoorID:     return element.door.openingBase.libInd;
		case API_SkylightID: return element.skylight.openingBase.libInd;
		case API_ObjectID:   return element.object.libInd;
		case API_LampID:     return element.lamp.libInd;
		case API_ZoneID:     return element.zone.libInd;
		case API_LabelID:    return element.label.labelClass == APILblClass_Symbol ? element.label.libInd : 0;
		default:             return 0;
	}
}

// A tool places what its defaults hold: a default of a library part holds the part's whole
// parameter list, and so does a marker that holds a list at all (one without takes its parent's).
TEST_F (ProjectModelTest, SampleToolDefaultsHoldTheirPartsWholeParameterLists)
{
	ASSERT_EQ (acstub::OpenSampleProject (), "");
	// The list of tools comes from the sample's text, so a tool added to the sample is checked
	// without a change here.
	const nlohmann::json sample = nlohmann::json::parse (acstub::SampleProjectText ());
	size_t checkedParts = 0;
	for (const nlohmann::json& tool : sample.at ("toolDefaults")) {
		const auto type = acstub::model::ElemTypeFromName (tool.at ("type").get<std::string> ());
		ASSERT_TRUE (type.has_value ()) << tool.at ("type");
		API_Element element {};
		// The variation is left out of the file when there is none to name, so 0 is taken for it.
		element.header.type = API_ElemType (*type, tool.value ("variation", Int32 (0)));
		API_ElementMemo memo {};
		API_SubElement marker {};
		// The kind of sub-element has to be set before the call, which learns from it what to fill
		// in. Tools without a marker in the file ask for no sub-element at all.
		marker.subType = APISubElement_MainMarker;
		const bool withMarker = tool.contains ("marker");
		ASSERT_EQ (ACAPI_Element_GetDefaultsExt (&element, &memo, withMarker ? 1 : 0, withMarker ? &marker : nullptr), NoError) << tool.at ("type");
		if (const Int32 part = PartOfDefault (element); part > 0) {
			EXPECT_EQ (ParameterNames (memo.params), PartParameterNames (part)) << tool.at ("type");
			++checkedParts;
		}
		// A marker with no list of its own is left out, because it takes its parent's parameters
		// and has nothing to compare.
		if (withMarker && marker.memo.params != nullptr && marker.subElem.object.libInd > 0) {
			EXPECT_EQ (ParameterNames (marker.memo.params), PartParameterNames (marker.subElem.object.libInd)) << tool.at ("type") << " marker";
		}
		// Both memos are released in each round. For a tool without a marker the second is still
		// all zero, and disposing of it does nothing.
		ACAPI_DisposeElemMemoHdls (&memo);
		ACAPI_DisposeElemMemoHdls (&marker.memo);
	}
	// Without this, the test would also pass if no default held a part and nothing had been
	// compared. Markers are not counted.
	EXPECT_GE (checkedParts, 3u) << "the window, door and grid tools place library parts";
}

}
