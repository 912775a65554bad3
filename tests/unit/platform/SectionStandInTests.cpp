// What the stand-in does when sections and interior elevations are created: the section's database,
// navigator item and section elements of what its band crosses, the checks of both, their markers'
// defaults, and an interior elevation kept through the project file.
#include "ACAPI/ACAPinc.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/MEP.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

namespace {

// Creates sections and interior elevations through the API calls an add-on would use and checks
// which model elements they show, what is refused and what is stored. MakeSection fills a record
// and its parts, Create turns the parts into a memo and runs the creation as an undoable step, and
// ShownIn opens the new section's database and collects the parents of its section elements. The
// usual section runs along y = 0 from x = 0 to 10 and looks toward +y, so its band reaches from y
// = 0 to the depth line. Creation needs the floor plan as the current database, which ShownIn
// restores.
void SectionCopyText (GS::uchar_t (&field)[API_UniLongNameLen], const char16_t* text)
{
	// The zeros also end the copied text, which has to be shorter than the field.
	std::fill (std::begin (field), std::end (field), GS::uchar_t (0));
	std::copy (text, text + std::char_traits<char16_t>::length (text), field);
}

// The parts reach a creation call as an add-on's memo would: read back from a stand-in element.
class SectionMemo {
public:
	// Stores the parts on a temporary hotspot, reads them back through the API so that the memo
	// gets real handles, then removes the hotspot. Left in place, it would upset the element
	// counts that the refusal test compares.
	explicit SectionMemo (const acstub::ElementMemoData& parts)
	{
		const API_Guid carrier = acstub::AddElement (acstub::MakeElement (API_HotspotID), parts);
		ACAPI_Element_GetMemo (carrier, &memo, APIMemoMask_All);
		acstub::RemoveElement (carrier);
	}
	// The handles belong to this object, so it has to live until the creation call has returned.
	~SectionMemo () { ACAPI_DisposeElemMemoHdls (&memo); }
	API_ElementMemo memo {};
};

class SectionStandInTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		acstub::ResetProject ();
	}
	void TearDown () override { acstub::ResetStandIn (); }

	// A section from (0, 0) to (10, 0) whose depth line runs at y = depth.
	static void MakeSection (API_Element& element, acstub::ElementMemoData& parts, double depth)
	{
		element = acstub::GetToolDefault (API_ElemType (API_CutPlaneID));
		SectionCopyText (element.cutPlane.cutPlName, u"Test Section");
		// These counts have to equal the sizes of the two coordinate lists below. Unlike polygon
		// coordinates, these lists start at index 0 with no filler.
		element.cutPlane.nMainCoord = 2;
		element.cutPlane.nDepthCoord = 2;
		element.cutPlane.useDepth = true;
		parts.sectionSegmentMainCoords = std::vector<API_Coord> { { 0, 0 }, { 10, 0 } };
		parts.sectionSegmentDepthCoords = std::vector<API_Coord> { { 0, depth }, { 10, depth } };
	}

	// Returns the creation's own error and writes the created element's guid and database back
	// into the element, which the callers read afterwards.
	static GSErrCode Create (API_Element& element, const acstub::ElementMemoData& parts, UInt64 subType = APISubElement_MainMarker)
	{
		API_SubElement marker {};
		marker.subType = subType;
		GSErrCode err = NoError;
		ACAPI_CallUndoableCommand ("Create", [&] {
			SectionMemo memo (parts);
			err = ACAPI_Element_CreateExt (&element, &memo.memo, 1, &marker);
			// The step reports success even when the creation failed, and the error travels out in
			// err. A refused creation is therefore not rolled back by the step and has to leave
			// nothing behind by itself.
			return NoError;
		});
		return err;
	}

	// Answers with a set, so the order of the list does not matter and a parent shown twice counts
	// once.
	static std::set<API_Guid> ShownIn (const API_Guid& database)
	{
		API_DatabaseInfo view {};
		view.typeID = APIWind_SectionID;
		// The database guid kept in the section's record is what identifies its view here.
		view.databaseUnId.elemSetId = database;
		API_DatabaseInfo floorPlan = acstub::FloorPlanDatabase ();
		EXPECT_EQ (ACAPI_Database_ChangeCurrentDatabase (&view), NoError);
		GS::Array<API_Guid> list;
		EXPECT_EQ (ACAPI_Element_GetElemList (API_ElemType (API_SectElemID), &list), NoError);
		std::set<API_Guid> parents;
		for (const API_Guid& guid : list) {
			API_Element sectElem {};
			EXPECT_TRUE (acstub::GetStoredElement (guid, sectElem));
			parents.insert (sectElem.sectElem.parentGuid);
		}
		// Goes back to the floor plan whichever database was current before; a later Create in the
		// same test would otherwise be refused with APIERR_BADDATABASE.
		ACAPI_Database_ChangeCurrentDatabase (&floorPlan);
		return parents;
	}
};

TEST_F (SectionStandInTest, ASectionShowsTheModelElementsItsBandCrosses)
{
	const API_Guid crossing = acstub::AddWall ({ 2, -1 }, { 2, 1 }, 0.3, 3.0);
	const API_Guid upstairs = acstub::AddWall ({ 4, 2 }, { 8, 2 }, 0.3, 3.0, 1);	// inside the band, on story 1
	const API_Guid within = acstub::AddSlab ({ { { 5, 0.5 }, { 6, 0.5 }, { 6, 1 }, { 5, 1 } } }, 0.2, 0.0);
	const API_Guid behind = acstub::AddWall ({ 0, 4 }, { 10, 4 }, 0.3, 3.0);		// past the depth line
	const API_Guid before = acstub::AddColumn ({ 5, -2 }, 0.3, 0.3, 3.0);			// on the side it does not look at
	const API_Guid around = acstub::AddZone ({ { -1, -1 }, { 11, -1 }, { 11, 5 }, { -1, 5 } }, "Hall", "1");	// holds the whole band
	acstub::AddElement (acstub::MakeElement (API_LineID));	// drafting is not shown

	// A database added beforehand, whose index is the mark that the new section's index has to
	// exceed.
	const size_t databases = acstub::AddDatabase (APIWind_SectionID, "probe").index;
	API_Element element {};
	acstub::ElementMemoData parts;
	MakeSection (element, parts, 3.0);
	ASSERT_EQ (Create (element, parts), NoError);

	// MakeSection sets neither the ends nor the depth: creation takes them from the coordinate
	// lists, the depth being the distance from the line at y = 0 to the one at y = 3.
	EXPECT_EQ (element.cutPlane.begC.x, 0.0);
	EXPECT_EQ (element.cutPlane.endC.x, 10.0);
	EXPECT_DOUBLE_EQ (element.cutPlane.depth, 3.0);
	// The zone is expected although its outline stays clear of the band, so a test of crossing
	// edges alone would not do. The upstairs wall shows that the story does not limit what is
	// seen.
	EXPECT_EQ (ShownIn (element.cutPlane.databaseID), (std::set<API_Guid> { crossing, upstairs, within, around }));

	GS::Array<API_DatabaseInfo> infos;
	ASSERT_EQ (ACAPI_Database_GetDatabaseInfos (&infos), NoError);
	const auto view = std::find_if (infos.begin (), infos.end (), [&] (const API_DatabaseInfo& info) {
		return info.databaseUnId.elemSetId == element.cutPlane.databaseID;
	});
	ASSERT_NE (view, infos.end ());
	EXPECT_EQ (view->typeID, APIWind_SectionID);
	// The database also points back to the section element that owns it.
	EXPECT_EQ (view->linkedElement, element.header.guid);
	EXPECT_GT (static_cast<size_t> (view->index), databases);
	(void) behind;
	(void) before;
}

TEST_F (SectionStandInTest, ASectionShowsTheMEPElementsItsBandCrossesAndLosesThemWithThem)
{
	acstub::MEPRouteSpec crossing;
	crossing.points = { { 3.0, -1.0, 1.0 }, { 3.0, 1.0, 1.0 } };
	const API_Guid duct = acstub::AddMEPRoute (crossing);
	// The copy keeps the cross-section and the other settings, so that the routes differ in their
	// points alone.
	acstub::MEPRouteSpec behind = crossing;
	behind.points = { { 3.0, 4.0, 1.0 }, { 8.0, 4.0, 1.0 } };
	acstub::AddMEPRoute (behind);
	// Its 0.2 m section reaches 0.1 m into the band from a line just before it.
	acstub::MEPRouteSpec grazing = crossing;
	// The line itself, at y = -0.05, lies outside the band; half of the 0.2 m width carries the
	// body to y = 0.05, inside it.
	grazing.points = { { 1.0, -0.05, 1.0 }, { 9.0, -0.05, 1.0 } };
	const API_Guid grazingDuct = acstub::AddMEPRoute (grazing);

	API_Element element {};
	acstub::ElementMemoData parts;
	MakeSection (element, parts, 3.0);
	ASSERT_EQ (Create (element, parts), NoError);
	EXPECT_EQ (ShownIn (element.cutPlane.databaseID), (std::set<API_Guid> { duct, grazingDuct }));

	// Deleting the duct has to take its section element along. The section is not made again, so
	// the second look reads the same database as the first.
	ACAPI_CallUndoableCommand ("Delete", [&] {
		GS::Array<API_Guid> gone;
		gone.Push (duct);
		EXPECT_EQ (ACAPI_Element_Delete (gone), NoError);
		return NoError;
	});
	EXPECT_EQ (ShownIn (element.cutPlane.databaseID), (std::set<API_Guid> { grazingDuct }));
}

TEST_F (SectionStandInTest, ALaterSectionSeesTheModelAsItIsThen)
{
	const API_Guid first = acstub::AddWall ({ 2, -1 }, { 2, 1 }, 0.3, 3.0);
	API_Element element {};
	acstub::ElementMemoData parts;
	MakeSection (element, parts, 3.0);
	ASSERT_EQ (Create (element, parts), NoError);
	EXPECT_EQ (ShownIn (element.cutPlane.databaseID), std::set<API_Guid> { first });

	ACAPI_CallUndoableCommand ("Delete", [&] { return ACAPI_Element_Delete ({ first }); });
	const API_Guid second = acstub::AddWall ({ 3, -1 }, { 3, 1 }, 0.3, 3.0);
	// Starts again from the tool's default, which drops the first section's guid and database from
	// the record; ShownIn then reads the new section.
	MakeSection (element, parts, 3.0);
	ASSERT_EQ (Create (element, parts), NoError);
	EXPECT_EQ (ShownIn (element.cutPlane.databaseID), std::set<API_Guid> { second });
}

// Each section looks again at elements changed since the one before it: a wall moved into or out of
// the band, by a change of its record, by undo, or by opening another project.
TEST_F (SectionStandInTest, ALaterSectionSeesElementsMovedSinceTheOneBefore)
{
	const API_Guid moved = acstub::AddWall ({ 0, 10 }, { 10, 10 }, 0.3, 3.0);	// past the depth line
	const API_Guid stays = acstub::AddWall ({ 8, -1 }, { 8, 1 }, 0.3, 3.0);
	// Writes the stored record directly, outside an undoable step, so a later section has to
	// notice a change made without the API.
	const auto moveTo = [&] (API_Coord begC, API_Coord endC) {
		API_Element wall {};
		acstub::ElementMemoData memo;
		ASSERT_TRUE (acstub::GetStoredElement (moved, wall, &memo));
		wall.wall.begC = begC;
		wall.wall.endC = endC;
		ASSERT_TRUE (acstub::SetStoredElement (wall, memo));
	};
	// Makes a new section at each call and reads that one, because sections made earlier are not
	// what is tested. Each call also adds an undo step of its own.
	const auto shownByNewSection = [&] {
		API_Element element {};
		acstub::ElementMemoData parts;
		MakeSection (element, parts, 3.0);
		EXPECT_EQ (Create (element, parts), NoError);
		return ShownIn (element.cutPlane.databaseID);
	};
	EXPECT_EQ (shownByNewSection (), std::set<API_Guid> { stays });
	moveTo ({ 2, -1 }, { 2, 1 });
	EXPECT_EQ (shownByNewSection (), (std::set<API_Guid> { moved, stays }));
	// The height above the line, y = 1, is within the band's depth, but x from 20 to 30 is past
	// the section's end at 10.
	moveTo ({ 20, 1 }, { 30, 1 });		// the same guid, beside the band now
	EXPECT_EQ (shownByNewSection (), std::set<API_Guid> { stays });

	// Across the band at x, by a change in an undoable step.
	const auto changeAcross = [&] (double x) {
		API_Element wall {};
		wall.header.guid = moved;
		EXPECT_EQ (ACAPI_Element_Get (&wall), NoError);
		// The mask limits the change to the two end points; the other fields of the record are
		// left as they are.
		API_Element mask {};
		ACAPI_ELEMENT_MASK_SET (mask, API_WallType, begC);
		ACAPI_ELEMENT_MASK_SET (mask, API_WallType, endC);
		wall.wall.begC = { x, -1 };
		wall.wall.endC = { x, 1 };
		return ACAPI_Element_Change (&wall, &mask, nullptr, 0, true);
	};
	ACAPI_CallUndoableCommand ("Move", [&] { return changeAcross (5); });
	EXPECT_EQ (shownByNewSection (), (std::set<API_Guid> { moved, stays }));
	std::string title;
	// Steps are undone from the latest back: first the section made by the check above, then the
	// move itself. The wall returns to x from 20 to 30, out of the band.
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);	// the section
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);	// the move
	EXPECT_EQ (shownByNewSection (), std::set<API_Guid> { stays });

	// A step that moved the wall into the band and made a section there, then failed: what it
	// changed is rolled back, and so is what the next section sees.
	const GSErrCode failed = ACAPI_CallUndoableCommand ("Move and fail", [&] {
		EXPECT_EQ (changeAcross (6), NoError);
		EXPECT_EQ (shownByNewSection (), (std::set<API_Guid> { moved, stays }));
		return APIERR_CANCEL;
	});
	EXPECT_EQ (failed, APIERR_CANCEL);
	EXPECT_EQ (shownByNewSection (), std::set<API_Guid> { stays });

	// The walls of the old project are gone, so anything remembered about them must not show up in
	// the new project's section.
	acstub::ResetProject ();
	const API_Guid other = acstub::AddWall ({ 3, -1 }, { 3, 1 }, 0.3, 3.0);
	EXPECT_EQ (shownByNewSection (), std::set<API_Guid> { other });
}

TEST_F (SectionStandInTest, WithoutItsDepthLineASectionSeesEverythingOnItsLeft)
{
	// At y = 50 this wall is far past the depth line at y = 1, and it is shown just because the
	// depth is switched off. The one at y = -50 lies on the right of the line and stays out.
	const API_Guid far = acstub::AddWall ({ 0, 50 }, { 10, 50 }, 0.3, 3.0);
	acstub::AddWall ({ 0, -50 }, { 10, -50 }, 0.3, 3.0);
	API_Element element {};
	acstub::ElementMemoData parts;
	MakeSection (element, parts, 1.0);
	// The depth line itself stays in the parts, since a section without one is refused even if it
	// is unused.
	element.cutPlane.useDepth = false;
	ASSERT_EQ (Create (element, parts), NoError);
	EXPECT_EQ (ShownIn (element.cutPlane.databaseID), std::set<API_Guid> { far });
}

TEST_F (SectionStandInTest, UnsoundSectionsAndElevationsAreRefusedAndLeaveNothingBehind)
{
	// A row applies one change to a sound section or elevation. The sound rows show that the
	// starting records pass, so a refusal comes from the change.
	const struct {
		const char*                                                  what;
		API_ElemTypeID                                               type;
		std::function<void (API_Element&, acstub::ElementMemoData&)> change;
		GSErrCode                                                    expected;
	} cases[] = {
		{ "sound section", API_CutPlaneID, [] (API_Element&, acstub::ElementMemoData&) {}, NoError },
		{ "main count off", API_CutPlaneID, [] (API_Element& e, acstub::ElementMemoData&) { e.cutPlane.nMainCoord = 3; }, APIERR_BADPARS },
		{ "depth count off", API_CutPlaneID, [] (API_Element& e, acstub::ElementMemoData&) { e.cutPlane.nDepthCoord = 1; }, APIERR_BADPARS },
		{ "no depth line", API_CutPlaneID, [] (API_Element& e, acstub::ElementMemoData& m) {
			  // Count and list are emptied together, so that they still agree and the missing line
			  // itself is the reason for the refusal.
			  e.cutPlane.nDepthCoord = 0;
			  m.sectionSegmentDepthCoords.reset ();
		  }, APIERR_BADPARS },
		{ "coincident ends", API_CutPlaneID, [] (API_Element&, acstub::ElementMemoData& m) { (*m.sectionSegmentMainCoords)[1] = { 0, 0 }; }, APIERR_BADPARS },
		{ "missing story", API_CutPlaneID, [] (API_Element& e, acstub::ElementMemoData&) { e.header.floorInd = 9; }, APIERR_BADINDEX },
		{ "sound elevation", API_InteriorElevationID, [] (API_Element&, acstub::ElementMemoData&) {}, NoError },
		{ "segment short", API_InteriorElevationID, [] (API_Element&, acstub::ElementMemoData& m) { m.intElevSegments->pop_back (); }, APIERR_BADPARS },
		{ "node count off", API_InteriorElevationID, [] (API_Element& e, acstub::ElementMemoData&) { e.interiorElevation.nMainCoord = 4; }, APIERR_BADPARS },
		{ "repeated node", API_InteriorElevationID, [] (API_Element&, acstub::ElementMemoData& m) { (*m.sectionSegmentMainCoords)[2] = { 4, 0 }; }, APIERR_BADPARS },
	};
	for (const auto& c : cases) {
		API_Element element {};
		acstub::ElementMemoData parts;
		if (c.type == API_CutPlaneID) {
			MakeSection (element, parts, 2.0);
		} else {
			element = acstub::GetToolDefault (API_ElemType (API_InteriorElevationID));
			// Three nodes have two stretches between them, hence two segments. Dropping one
			// segment or claiming four nodes breaks that match; the repeated node makes the second
			// stretch zero long.
			element.interiorElevation.nMainCoord = 3;
			parts.sectionSegmentMainCoords = std::vector<API_Coord> { { 0, 0 }, { 4, 0 }, { 4, 3 } };
			parts.intElevSegments = std::vector<API_SectionSegment> (2, API_SectionSegment {});
		}
		c.change (element, parts);
		// Counted anew for each row, because the sound rows do add elements and a database.
		GS::Array<API_DatabaseInfo> before;
		ACAPI_Database_GetDatabaseInfos (&before);
		const size_t elements = acstub::GetAllElementGuids ().size ();
		EXPECT_EQ (Create (element, parts), c.expected) << c.what;
		// The counts have to be unchanged after a refusal, which shows that neither a database nor
		// a section element was left half made.
		if (c.expected != NoError) {
			GS::Array<API_DatabaseInfo> after;
			ACAPI_Database_GetDatabaseInfos (&after);
			EXPECT_EQ (after.GetSize (), before.GetSize ()) << c.what;
			EXPECT_EQ (acstub::GetAllElementGuids ().size (), elements) << c.what;
		}
	}
}

TEST_F (SectionStandInTest, MarkersAreCreatedOnlyOnTheFloorPlanAndOnlyWithTheirKind)
{
	API_Element element {};
	acstub::ElementMemoData parts;
	MakeSection (element, parts, 2.0);
	// A marker kind other than the main one is refused, and so is the main one combined with the
	// flag that asks for no parameters; that flag is accepted when reading defaults, as the next
	// test shows.
	EXPECT_EQ (Create (element, parts, 2), APIERR_BADPARS);
	EXPECT_EQ (Create (element, parts, APISubElement_MainMarker | APISubElement_NoParams), APIERR_BADPARS);

	ASSERT_EQ (Create (element, parts), NoError);
	API_DatabaseInfo view {};
	view.typeID = APIWind_SectionID;
	view.databaseUnId.elemSetId = element.cutPlane.databaseID;
	// With the section's own view current, a sound section is refused for its place alone.
	ASSERT_EQ (ACAPI_Database_ChangeCurrentDatabase (&view), NoError);
	MakeSection (element, parts, 2.0);
	EXPECT_EQ (Create (element, parts), APIERR_BADDATABASE);
}

TEST_F (SectionStandInTest, TheMarkerDefaultsComeWithoutParametersWhenAskedSo)
{
	// The sample project supplies the marker's library part, which is expected at index 12 below.
	acstub::OpenSampleProject ();
	for (const UInt64 kind : { APISubElement_MainMarker, APISubElement_MainMarker | APISubElement_NoParams }) {
		API_Element element {};
		element.header.type = API_ElemType (API_InteriorElevationID);
		API_ElementMemo memo {};
		API_SubElement marker {};
		marker.subType = kind;
		ASSERT_EQ (ACAPI_Element_GetDefaultsExt (&element, &memo, 1, &marker), NoError);
		EXPECT_EQ (marker.subElem.object.libInd, 12);
		// Parameters have to be missing exactly when the flag was given: present for the plain
		// main marker, null with the flag added.
		EXPECT_EQ (marker.memo.params == nullptr, kind != APISubElement_MainMarker) << kind;
		ACAPI_DisposeElemMemoHdls (&memo);
		// The marker carries a memo of its own besides the element's, and both have to be freed.
		ACAPI_DisposeElemMemoHdls (&marker.memo);
	}
	// A wall has no marker, so asking for one is an error even without parameters.
	API_Element wall {};
	wall.header.type = API_ElemType (API_WallID);
	API_SubElement marker {};
	marker.subType = APISubElement_MainMarker | APISubElement_NoParams;
	EXPECT_EQ (ACAPI_Element_GetDefaultsExt (&wall, nullptr, 1, &marker), APIERR_BADPARS);
}

TEST_F (SectionStandInTest, AnInteriorElevationKeepsItsNodesAndSegmentsThroughTheProjectFile)
{
	API_Element element = acstub::GetToolDefault (API_ElemType (API_InteriorElevationID));
	SectionCopyText (element.interiorElevation.cutPlName, u"Room");
	element.interiorElevation.depth = 2.5;
	element.interiorElevation.nMainCoord = 3;
	acstub::ElementMemoData parts;
	parts.sectionSegmentMainCoords = std::vector<API_Coord> { { 0, 0 }, { 4, 0 }, { 4, 3 } };
	// The two segments differ on purpose: the first has its own depth of 1.5 m, the second keeps
	// the zero values, so a mix-up of the segments would show.
	parts.intElevSegments = std::vector<API_SectionSegment> { { true, 1.5 }, {} };
	ASSERT_EQ (Create (element, parts), NoError);
	// From here on the elevation is read from the reopened text, not from what creation left in
	// memory, and it has to be found under the same guid.
	ASSERT_EQ (acstub::OpenProjectText (acstub::SaveProjectText ()), "");

	API_Element stored {};
	acstub::ElementMemoData memo;
	ASSERT_TRUE (acstub::GetStoredElement (element.header.guid, stored, &memo));
	EXPECT_EQ (GS::UniString (std::u16string (stored.interiorElevation.cutPlName)), "Room");
	EXPECT_EQ (stored.interiorElevation.depth, 2.5);
	EXPECT_EQ (stored.interiorElevation.nMainCoord, 3);
	ASSERT_TRUE (memo.intElevSegments.has_value ());
	ASSERT_EQ (memo.intElevSegments->size (), 2u);
	EXPECT_TRUE ((*memo.intElevSegments)[0].useOwnDepth);
	// The segment's own depth is kept apart from the elevation's overall depth of 2.5.
	EXPECT_EQ ((*memo.intElevSegments)[0].depth, 1.5);
	ASSERT_TRUE (memo.sectionSegmentMainCoords.has_value ());
	EXPECT_EQ (memo.sectionSegmentMainCoords->size (), 3u);
}

}
