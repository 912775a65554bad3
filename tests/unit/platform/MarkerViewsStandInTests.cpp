// The views behind view markers: a renamed marker renames its database, its Project Map item and
// the View Map views of that item that keep no name of their own; each interior elevation segment
// opens a view of its own, made with the marker, gone with it and with the undo of its creation,
// and kept through the project file.
#include "ACAPI/ACAPinc.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The section and detail tests look these guids up after OpenSampleProject, so they have to match
// what that project holds. A guid that differs makes the lookup itself fail, before a rename is
// checked.
const API_Guid SampleSectionMarker = APIGuidFromString ("F4C4ADA7-E488-4F97-9D93-03AA65A39C75");
const API_Guid SampleSectionDatabase = APIGuidFromString ("EE0CABDE-3F5D-4006-8A9F-3D369DA9767B");
const API_Guid SampleSectionItem = APIGuidFromString ("B525FA9C-6B9C-406E-8894-5D3047AF044C");
const API_Guid SampleSectionView = APIGuidFromString ("2F9ACCB2-9060-4D80-84F5-C0F850233D33");
const API_Guid SampleDetailMarker = APIGuidFromString ("51B16ECE-EE57-4BA3-983B-C72E169DA794");
const API_Guid SampleDetailItem = APIGuidFromString ("C7A70735-C450-4F35-99EB-54B372388E7C");

// N comes from the array, so the helper fits name and id fields of different lengths. The text
// must be shorter than N units, which leaves a zero to end it.
template <size_t N>
void SetUnits (GS::uchar_t (&field)[N], const GS::UniString& text)
{
	// Zeroing the whole field first keeps the tail of a longer old text from showing after a
	// shorter new one.
	std::fill (std::begin (field), std::end (field), GS::uchar_t (0));
	const std::u16string& units = text.ToUtf16 ();
	std::copy (units.begin (), units.end (), field);
}

// Reads up to the first zero, or the full N units when the field has none, so a completely filled
// field is not read past its end.
template <size_t N>
GS::UniString Units (const GS::uchar_t (&field)[N])
{
	return GS::UniString (std::u16string (field, std::find (field, field + N, GS::uchar_t (0))));
}

// The same reading for char fields such as uiId, which the tests compare with UTF-8 text.
template <size_t N>
std::string Chars (const char (&field)[N])
{
	return std::string (field, std::find (field, field + N, '\0'));
}

// A failed lookup is recorded as a test failure, but the test goes on with the item as it stands,
// so expectations after it may fail as well.
API_NavigatorItem Item (const API_Guid& guid)
{
	API_NavigatorItem item {};
	EXPECT_EQ (ACAPI_Navigator_GetNavigatorItem (&guid, &item), NoError);
	return item;
}

// The Project Map items that show the database.
GS::Array<API_NavigatorItem> ProjectMapItemsOf (const API_Guid& database)
{
	API_NavigatorItem query {};
	query.mapId = API_ProjectMap;
	query.db.databaseUnId.elemSetId = database;
	GS::Array<API_NavigatorItem> items;
	// Finding nothing must still return NoError: the tests on removed views count zero items
	// through this call.
	EXPECT_EQ (ACAPI_Navigator_SearchNavigatorItem (&query, &items), NoError);
	return items;
}

// Reports the result instead of expecting success, because the tests also ask for databases that
// must be gone.
bool DatabaseInfo (const API_Guid& database, API_DatabaseInfo& info)
{
	// Tests reuse one info for several lookups; clearing it keeps values of the previous database
	// from satisfying a later expectation.
	info = {};
	info.databaseUnId.elemSetId = database;
	return ACAPI_Window_GetDatabaseInfo (&info) == NoError;
}

std::vector<API_SectionSegment> SegmentsOf (const API_Guid& marker)
{
	API_Element stored {};
	acstub::ElementMemoData memo;
	EXPECT_TRUE (acstub::GetStoredElement (marker, stored, &memo));
	return memo.intElevSegments.value_or (std::vector<API_SectionSegment> {});
}

// The block resized to count entries, the first ones kept and the new ones zero.
template <typename T>
void Resize (T*& block, size_t count)
{
	T* resized = reinterpret_cast<T*> (BMAllocatePtr (static_cast<GSSize> (count * sizeof (T)), ALLOCATE_CLEAR, 0));
	// The old entry count is the block's byte size divided by the entry size, and the smaller
	// count wins. Three nodes resized to four keep three and gain a zero one; resized to two, they
	// keep two.
	const size_t kept = std::min (count, static_cast<size_t> (BMGetPtrSize (reinterpret_cast<GSConstPtr> (block))) / sizeof (T));
	std::copy (block, block + kept, resized);
	// BMKillPtr takes the address of a GSPtr, hence the local copy. The block is a reference, so
	// the memo then owns the new memory and disposing of the memo frees it.
	GSPtr old = reinterpret_cast<GSPtr> (block);
	BMKillPtr (&old);
	block = resized;
}

// Runs the body as one undoable step. The body's own error is returned first; the error of the
// command counts when the body succeeded or did not run.
GSErrCode InStep (const std::function<GSErrCode ()>& body)
{
	GSErrCode err = NoError;
	const GSErrCode stepErr = ACAPI_CallUndoableCommand ("Step", [&] { return err = body (); });
	return err != NoError ? err : stepErr;
}

class MarkerViewsStandInTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		acstub::ResetProject ();
	}
	void TearDown () override { acstub::ResetStandIn (); }

	// An interior elevation "Room" ("IE-1") along the given nodes, one segment between each two.
	static API_Guid MakeInteriorElevation (const std::vector<API_Coord>& nodes)
	{
		API_Element element = acstub::GetToolDefault (API_ElemType (API_InteriorElevationID));
		SetUnits (element.interiorElevation.cutPlName, "Room");
		SetUnits (element.interiorElevation.cutPlIdStr, "IE-1");
		element.interiorElevation.depth = 2.0;
		// The node count and the lists have to agree: n nodes make n - 1 segments, so three nodes
		// give two. At least one node is needed, since the subtraction is unsigned.
		element.interiorElevation.nMainCoord = static_cast<Int32> (nodes.size ());
		acstub::ElementMemoData parts;
		parts.sectionSegmentMainCoords = nodes;
		parts.intElevSegments = std::vector<API_SectionSegment> (nodes.size () - 1);
		// A hotspot carries the parts for a moment so that ACAPI_Element_GetMemo turns the vectors
		// into a real API_ElementMemo with its own memory blocks. It is removed before the marker
		// is created and does not stay in the model.
		const API_Guid carrier = acstub::AddElement (acstub::MakeElement (API_HotspotID), parts);
		API_ElementMemo memo {};
		ACAPI_Element_GetMemo (carrier, &memo, APIMemoMask_All);
		acstub::RemoveElement (carrier);
		API_SubElement marker {};
		marker.subType = APISubElement_MainMarker;
		// The lambda captures the element by reference, so the guid that creation writes into the
		// header is the one returned below.
		EXPECT_EQ (InStep ([&] { return ACAPI_Element_CreateExt (&element, &memo, 1, &marker); }), NoError);
		ACAPI_DisposeElemMemoHdls (&memo);
		return element.header.guid;
	}

	// Reads the stored marker and memo, lets edit alter both, and writes them back in one undoable
	// step. The error is returned so that the caller can assert on it.
	static GSErrCode ChangeSegments (const API_Guid& marker, const std::function<void (API_Element&, API_ElementMemo&)>& edit)
	{
		API_Element element {};
		element.header.guid = marker;
		EXPECT_EQ (ACAPI_Element_Get (&element), NoError);
		API_ElementMemo memo {};
		EXPECT_EQ (ACAPI_Element_GetMemo (marker, &memo, APIMemoMask_All), NoError);
		edit (element, memo);
		API_Element mask {};
		ACAPI_ELEMENT_MASK_CLEAR (mask);
		// The mask names just the node count; the nodes and segments themselves travel in the
		// memo.
		ACAPI_ELEMENT_MASK_SET (mask, API_InteriorElevationType, nMainCoord);
		const GSErrCode err = InStep ([&] { return ACAPI_Element_Change (&element, &mask, &memo, APIMemoMask_All, true); });
		// Disposed of after a failed change too, including the blocks that edit replaced through
		// Resize.
		ACAPI_DisposeElemMemoHdls (&memo);
		return err;
	}
};

TEST_F (MarkerViewsStandInTest, EachInteriorElevationSegmentOpensAViewOfItsOwn)
{
	const API_Guid marker = MakeInteriorElevation ({ { 0, 0 }, { 4, 0 }, { 4, 3 } });
	const std::vector<API_SectionSegment> segments = SegmentsOf (marker);
	ASSERT_EQ (segments.size (), 2u);
	for (size_t i = 0; i < segments.size (); ++i) {
		// Names count from 1 while linkedSegmentIndex counts from 0: the first segment is "Room 1"
		// with the id "IE-1.1" and index 0.
		const GS::UniString number = GS::UniString::Printf ("%d", static_cast<int> (i + 1));
		EXPECT_EQ (Units (segments[i].cutPlName), "Room " + number);
		EXPECT_EQ (Units (segments[i].cutPlIdStr), "IE-1." + number);
		API_DatabaseInfo view {};
		ASSERT_TRUE (DatabaseInfo (segments[i].databaseID, view));
		EXPECT_EQ (view.typeID, APIWind_InteriorElevationID);
		EXPECT_EQ (view.linkedElement, marker);
		EXPECT_EQ (view.linkedSegmentIndex, static_cast<Int32> (i));
		EXPECT_EQ (Units (view.name), "Room " + number);
		const GS::Array<API_NavigatorItem> items = ProjectMapItemsOf (segments[i].databaseID);
		ASSERT_EQ (items.GetSize (), 1u);
		EXPECT_EQ (items[0].itemType, API_InteriorElevationNavItem);
		EXPECT_EQ (Chars (items[0].uiId), ("IE-1." + number).ToUTF8 ());
	}
	EXPECT_NE (segments[0].databaseID, segments[1].databaseID);

	// The project file keeps the views and which segment each shows.
	ASSERT_EQ (acstub::OpenProjectText (acstub::SaveProjectText ()), "");
	// Read anew from the loaded project under the same marker guid, so the database looked up
	// below is the one the file names.
	const std::vector<API_SectionSegment> loaded = SegmentsOf (marker);
	ASSERT_EQ (loaded.size (), 2u);
	API_DatabaseInfo view {};
	ASSERT_TRUE (DatabaseInfo (loaded[1].databaseID, view));
	EXPECT_EQ (view.linkedSegmentIndex, 1);
	EXPECT_EQ (ProjectMapItemsOf (loaded[1].databaseID).GetSize (), 1u);
}

TEST_F (MarkerViewsStandInTest, InteriorElevationViewsGoWithTheMarkerAndWithTheUndoOfItsCreation)
{
	const API_Guid marker = MakeInteriorElevation ({ { 0, 0 }, { 4, 0 } });
	// Taken before the deletion, because the segments cannot be read from a deleted marker.
	const API_Guid database = SegmentsOf (marker).at (0).databaseID;
	API_DatabaseInfo view {};

	EXPECT_EQ (InStep ([&] { return ACAPI_Element_Delete ({ marker }); }), NoError);
	EXPECT_FALSE (DatabaseInfo (database, view));
	EXPECT_EQ (ProjectMapItemsOf (database).GetSize (), 0u);

	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);	// the deletion
	// The view has to return under the same guid, not as a new one.
	EXPECT_TRUE (DatabaseInfo (database, view));
	EXPECT_EQ (ProjectMapItemsOf (database).GetSize (), 1u);
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);	// the creation
	EXPECT_FALSE (DatabaseInfo (database, view));
	EXPECT_EQ (ProjectMapItemsOf (database).GetSize (), 0u);
}

TEST_F (MarkerViewsStandInTest, ASegmentKeepsItsViewWhateverTheMemoNamesAndNewSegmentsGetOne)
{
	const API_Guid marker = MakeInteriorElevation ({ { 0, 0 }, { 4, 0 }, { 4, 3 } });
	const std::vector<API_SectionSegment> before = SegmentsOf (marker);

	// One node more: the third segment gets a view; the caller's databases are not taken.
	ASSERT_EQ (ChangeSegments (marker, [] (API_Element& element, API_ElementMemo& memo) {
		// The node count, the nodes and the segments grow together: four nodes, three segments.
		element.interiorElevation.nMainCoord = 4;
		Resize (memo.sectionSegmentMainCoords, 4);
		memo.sectionSegmentMainCoords[3] = { 0, 3 };
		Resize (memo.intElevSegments, 3);
		// A null databaseID in the memo must not detach the segment from its view; the check on
		// grown[0] expects the old guid.
		memo.intElevSegments[0].databaseID = APINULLGuid;
		SetUnits (memo.intElevSegments[1].cutPlName, "Window Wall");
	}), NoError);
	const std::vector<API_SectionSegment> grown = SegmentsOf (marker);
	ASSERT_EQ (grown.size (), 3u);
	EXPECT_EQ (grown[0].databaseID, before[0].databaseID);
	EXPECT_EQ (grown[1].databaseID, before[1].databaseID);
	API_DatabaseInfo view {};
	ASSERT_TRUE (DatabaseInfo (grown[1].databaseID, view));
	EXPECT_EQ (Units (view.name), "Window Wall");
	EXPECT_EQ (Units (ProjectMapItemsOf (grown[1].databaseID)[0].uName), "Window Wall");
	ASSERT_TRUE (DatabaseInfo (grown[2].databaseID, view));
	EXPECT_EQ (view.linkedSegmentIndex, 2);
	// The third segment came in zeroed, without a name, so its view is named from the marker's
	// "Room" and its position, 3.
	EXPECT_EQ (Units (view.name), "Room 3");

	// Back to one segment: the views of the lost ones go.
	ASSERT_EQ (ChangeSegments (marker, [] (API_Element& element, API_ElementMemo& memo) {
		element.interiorElevation.nMainCoord = 2;
		Resize (memo.sectionSegmentMainCoords, 2);
		Resize (memo.intElevSegments, 1);
	}), NoError);
	EXPECT_EQ (SegmentsOf (marker).size (), 1u);
	// The guids come from the list read before the shrinking, since the stored marker no longer
	// holds these segments.
	EXPECT_FALSE (DatabaseInfo (grown[1].databaseID, view));
	EXPECT_FALSE (DatabaseInfo (grown[2].databaseID, view));
	EXPECT_EQ (ProjectMapItemsOf (grown[2].databaseID).GetSize (), 0u);
}

TEST_F (MarkerViewsStandInTest, ARenamedSectionRenamesItsDatabaseItemAndTheViewsWithoutANameOfTheirOwn)
{
	ASSERT_EQ (acstub::OpenSampleProject (), "");
	// A second view of the section that the user named.
	API_NavigatorItem custom = Item (SampleSectionView);
	SetUnits (custom.uName, "My Section");
	custom.customName = true;
	// Not wrapped in InStep, so the step undone at the end is the marker's rename.
	ASSERT_EQ (ACAPI_Navigator_ChangeNavigatorItem (&custom), NoError);

	API_Element element {};
	element.header.guid = SampleSectionMarker;
	ASSERT_EQ (ACAPI_Element_Get (&element), NoError);
	SetUnits (element.cutPlane.cutPlName, "Section North");
	SetUnits (element.cutPlane.cutPlIdStr, "S-10");
	API_Element mask {};
	ACAPI_ELEMENT_MASK_CLEAR (mask);
	// Only the masked fields are to be taken from the element, here the name and the id. No memo
	// is passed, so its mask is 0.
	ACAPI_ELEMENT_MASK_SET (mask, API_CutPlaneType, cutPlName);
	ACAPI_ELEMENT_MASK_SET (mask, API_CutPlaneType, cutPlIdStr);
	ASSERT_EQ (InStep ([&] { return ACAPI_Element_Change (&element, &mask, nullptr, 0, true); }), NoError);

	API_DatabaseInfo view {};
	ASSERT_TRUE (DatabaseInfo (SampleSectionDatabase, view));
	EXPECT_EQ (Units (view.name), "Section North");
	EXPECT_EQ (Units (view.ref), "S-10");
	const API_NavigatorItem item = Item (SampleSectionItem);
	EXPECT_EQ (Units (item.uName), "Section North");
	EXPECT_EQ (Chars (item.uiId), "S-10");
	const API_NavigatorItem named = Item (SampleSectionView);
	EXPECT_EQ (Units (named.uName), "My Section");
	// A name of its own protects the name alone: the view stays "My Section" but its id follows
	// the marker to "S-10".
	EXPECT_EQ (Chars (named.uiId), "S-10");

	std::string title;
	// One undo has to bring back the marker's database and its Project Map item together, as the
	// rename was one step.
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	ASSERT_TRUE (DatabaseInfo (SampleSectionDatabase, view));
	EXPECT_EQ (Units (view.name), "Section A-A");
	EXPECT_EQ (Units (Item (SampleSectionItem).uName), "Section A-A");
}

TEST_F (MarkerViewsStandInTest, TheSampleDetailMarkerNamesItsView)
{
	ASSERT_EQ (acstub::OpenSampleProject (), "");
	API_Element element {};
	element.header.guid = SampleDetailMarker;
	ASSERT_EQ (ACAPI_Element_Get (&element), NoError);
	SetUnits (element.detail.detailIdStr, "D-99");
	API_Element mask {};
	ACAPI_ELEMENT_MASK_CLEAR (mask);
	// With just the id in the mask, the item must show "D-99" and still carry the name "Entrance
	// Detail".
	ACAPI_ELEMENT_MASK_SET (mask, API_DetailType, detailIdStr);
	ASSERT_EQ (InStep ([&] { return ACAPI_Element_Change (&element, &mask, nullptr, 0, true); }), NoError);
	const API_NavigatorItem item = Item (SampleDetailItem);
	EXPECT_EQ (Units (item.uName), "Entrance Detail");
	EXPECT_EQ (Chars (item.uiId), "D-99");
}

}
