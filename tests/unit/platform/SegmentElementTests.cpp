// Beam and column segments as elements of their own: made with their owner, kept in step with
// its memo, copied and deleted with it, and added to a project file that lacks them.
#include "ACAPI/ACAPinc.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <vector>

namespace {

class SegmentElementTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		acstub::ResetProject ();
	}
	void TearDown () override { acstub::ResetStandIn (); }

	// Runs the work inside an undoable command and hands back the work's own error code. The
	// command callback answers NoError whatever happens, so the code travels out through the
	// captured err instead.
	static GSErrCode InStep (const std::function<GSErrCode ()>& work)
	{
		GSErrCode err = NoError;
		ACAPI_CallUndoableCommand ("Segments", [&] {
			err = work ();
			return NoError;
		});
		return err;
	}

	// Starts from the beam tool's defaults and sets only the end point and the story. Story 1
	// differs from a zeroed header, so a segment left on story 0 would be noticed. The create call
	// writes the new guid into the header, which is where the result comes from.
	static API_Guid CreateBeam ()
	{
		API_Element beam = acstub::GetToolDefault (API_ElemType (API_BeamID));
		beam.beam.endC = { 5, 0 };
		beam.header.floorInd = 1;
		EXPECT_EQ (InStep ([&] { return ACAPI_Element_Create (&beam, nullptr); }), NoError);
		return beam.header.guid;
	}

	// The segment elements of the owner, in creation order.
	static std::vector<API_Element> SegmentsOf (const API_Guid& owner)
	{
		std::vector<API_Element> result;
		for (const API_Guid& guid : acstub::GetAllElementGuids ()) {
			API_Element element {};
			acstub::GetStoredElement (guid, element);
			const API_ElemTypeID type = element.header.type.typeID;
			// The type is tested before the owner is read, because the element is a union and
			// beamSegment and columnSegment are different views of the same bytes.
			if ((type == API_BeamSegmentID && element.beamSegment.owner == owner) ||
				(type == API_ColumnSegmentID && element.columnSegment.owner == owner))
				result.push_back (element);
		}
		return result;
	}

	// The beam's memo with n copies of its first segment.
	static GSErrCode SetBeamSegmentCount (const API_Guid& beam, size_t n)
	{
		// n must be at least 1, as the last copy is edited below, and the beam's stored memo must
		// already hold a segment to copy.
		acstub::ElementMemoData parts;
		API_Element element {};
		acstub::GetStoredElement (beam, element, &parts);
		std::vector<API_BeamSegmentType> segments (n, parts.beamSegments->front ());
		// Only the last copy gets 0.7, so a test can tell which record reached which element. With
		// n = 1 the last copy is also the first.
		segments.back ().assemblySegmentData.nominalHeight = 0.7;
		parts.beamSegments = segments;
		// A hotspot carries the edited records for a moment so that the API's own getter builds
		// the memo from them. It is removed before the change, so it never shows up in the element
		// counts.
		const API_Guid carrier = acstub::AddElement (acstub::MakeElement (API_HotspotID), parts);
		API_ElementMemo memo {};
		ACAPI_Element_GetMemo (carrier, &memo, APIMemoMask_BeamSegment);
		acstub::RemoveElement (carrier);
		const GSErrCode err = InStep ([&] { return ACAPI_Element_ChangeMemo (beam, APIMemoMask_BeamSegment, &memo); });
		// The memo is released whether or not the change worked; err is returned only afterwards.
		ACAPI_DisposeElemMemoHdls (&memo);
		return err;
	}
};

TEST_F (SegmentElementTest, ANewBeamOwnsOneSegmentOnItsStory)
{
	const API_Guid beam = CreateBeam ();
	const std::vector<API_Element> segments = SegmentsOf (beam);
	ASSERT_EQ (segments.size (), 1u);
	API_Element owner {};
	acstub::GetStoredElement (beam, owner);
	EXPECT_EQ (segments[0].header.floorInd, owner.header.floorInd);
	EXPECT_EQ (segments[0].header.layer, owner.header.layer);
	// The owner's memo names the segment element in its record.
	API_ElementMemo memo {};
	ASSERT_EQ (ACAPI_Element_GetMemo (beam, &memo, APIMemoMask_BeamSegment), NoError);
	ASSERT_NE (memo.beamSegments, nullptr);
	EXPECT_EQ (memo.beamSegments[0].head.guid, segments[0].header.guid);
	ACAPI_DisposeElemMemoHdls (&memo);
}

TEST_F (SegmentElementTest, AMemoChangeAddsAndRemovesSegmentsFromTheEnd)
{
	const API_Guid beam = CreateBeam ();
	const API_Guid first = SegmentsOf (beam).at (0).header.guid;
	ASSERT_EQ (SetBeamSegmentCount (beam, 3), NoError);
	std::vector<API_Element> segments = SegmentsOf (beam);
	ASSERT_EQ (segments.size (), 3u);
	EXPECT_EQ (segments[0].header.guid, first);
	// The elements carry their records: the last one is the taller.
	EXPECT_DOUBLE_EQ (segments[2].beamSegment.assemblySegmentData.nominalHeight, 0.7);
	EXPECT_EQ (segments[2].beamSegment.owner, beam);
	ASSERT_EQ (SetBeamSegmentCount (beam, 1), NoError);
	segments = SegmentsOf (beam);
	ASSERT_EQ (segments.size (), 1u);
	EXPECT_EQ (segments[0].header.guid, first);
	// With one segment the 0.7 record is the first one, so the element that stays must take the
	// new record while keeping its guid.
	EXPECT_DOUBLE_EQ (segments[0].beamSegment.assemblySegmentData.nominalHeight, 0.7);
}

TEST_F (SegmentElementTest, SegmentsGoWithTheirOwnerAndCopiesOwnTheirOwn)
{
	const API_Guid beam = CreateBeam ();
	ASSERT_EQ (SetBeamSegmentCount (beam, 2), NoError);
	const size_t before = acstub::GetAllElementGuids ().size ();
	GS::Array<API_Neig> neigs;
	neigs.Push (API_Neig (beam));
	API_EditPars pars {};
	pars.typeID = APIEdit_Drag;
	// Without deletion the drag leaves the original in place and makes a copy, moved 3 along y.
	pars.withDelete = false;
	pars.endC = { 0, 3, 0 };
	ASSERT_EQ (InStep ([&] { return ACAPI_Element_Edit (neigs, pars); }), NoError);
	// Three more elements: the copied beam and its two segments.
	ASSERT_EQ (acstub::GetAllElementGuids ().size (), before + 3);
	API_Guid copy = APINULLGuid;
	for (const API_Guid& guid : acstub::GetAllElementGuids ()) {
		API_Element element {};
		acstub::GetStoredElement (guid, element);
		if (element.header.type.typeID == API_BeamID && guid != beam)
			copy = guid;
	}
	ASSERT_EQ (SegmentsOf (copy).size (), 2u);
	EXPECT_EQ (SegmentsOf (beam).size (), 2u);

	// Only the beam is named. Its two segments must go with it, which brings the count from before
	// + 3 back to before.
	ASSERT_EQ (InStep ([&] { return ACAPI_Element_Delete ({ beam }); }), NoError);
	EXPECT_TRUE (SegmentsOf (beam).empty ());
	EXPECT_EQ (SegmentsOf (copy).size (), 2u);
	EXPECT_EQ (acstub::GetAllElementGuids ().size (), before);
}

// A file written before segments were elements opens with them, the same ones every time.
TEST_F (SegmentElementTest, AFileWithoutSegmentElementsGetsThemOnOpening)
{
	const API_Guid beam = CreateBeam ();
	ASSERT_EQ (SetBeamSegmentCount (beam, 2), NoError);
	nlohmann::json file = nlohmann::json::parse (acstub::SaveProjectText ());
	nlohmann::json kept = nlohmann::json::array ();
	// Drops the segment elements but leaves the beam with its memo, the only place the segments
	// can be rebuilt from.
	for (const nlohmann::json& element : file["elements"])
		if (element.value ("type", "") != "BeamSegment")
			kept.push_back (element);
	file["elements"] = kept;
	const std::string text = file.dump ();

	ASSERT_EQ (acstub::OpenProjectText (text), "");
	const std::vector<API_Element> first = SegmentsOf (beam);
	ASSERT_EQ (first.size (), 2u);
	EXPECT_NE (first[0].header.guid, first[1].header.guid);
	EXPECT_DOUBLE_EQ (first[1].beamSegment.assemblySegmentData.nominalHeight, 0.7);
	// The same text is opened a second time, so equal guids show that they follow from the file
	// and are not drawn anew on each opening.
	ASSERT_EQ (acstub::OpenProjectText (text), "");
	const std::vector<API_Element> again = SegmentsOf (beam);
	ASSERT_EQ (again.size (), 2u);
	EXPECT_EQ (again[0].header.guid, first[0].header.guid);
	EXPECT_EQ (again[1].header.guid, first[1].header.guid);
}

}
