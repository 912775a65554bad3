// Beam holes and column and beam cross sections read from element memos.
#include "Converters/MemoReaders.hpp"
#include "Converters/ReadCheck.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "GSRoot/ObjectStateJSON.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* ProfileGuid = "11111111-2222-3333-4444-555555555555";
constexpr const char* MaterialGuid = "66666666-7777-8888-9999-AAAAAAAAAAAA";
constexpr const char* NullGuid = "00000000-0000-0000-0000-000000000000";

class MemoReaderTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		// The attributes get fixed GUIDs so that the expected JSON can name them, while the
		// segments refer to them by the index returned here.
		profile = acstub::AddAttribute (API_ProfileID, "Test Profile", nullptr, 0, APIGuidFromString (ProfileGuid));
		material = acstub::AddAttribute (API_BuildingMaterialID, "Test Material", nullptr, 0, APIGuidFromString (MaterialGuid));
	}
	void TearDown () override { acstub::ResetStandIn (); }

	// Runs a reader on a fresh details object and checks that it released every memo part it fetched.
	template <typename Reader>
	std::string Read (Reader reader)
	{
		const Int64 handles = acstub::LiveHandleCount ();
		const Int64 ptrs = acstub::LivePtrCount ();
		GS::ObjectState details;
		// This field shows that a reader adds to the object and does not replace it, which is why
		// the expected texts begin with it.
		details.Add ("kept", true);
		reader (details);
		EXPECT_EQ (acstub::LiveHandleCount (), handles);
		EXPECT_EQ (acstub::LivePtrCount (), ptrs);
		return GS::ObjectStateToJSON (details);
	}

	API_AttributeIndex profile;
	API_AttributeIndex material;
};

API_Guid AddElementWithMemo (API_ElemTypeID type, const acstub::ElementMemoData& memo)
{
	return acstub::AddElement (acstub::MakeElement (type), memo);
}

// Material and profile are both stored whatever the structure is, so a reader has to choose by the
// structure type. A composite segment carries both, and neither may appear in its output.
API_AssemblySegmentData Segment (double width, double height, API_ModelElemStructureType structure,
								 API_AttributeIndex material, API_AttributeIndex profile, bool linked = false, bool circle = false)
{
	API_AssemblySegmentData segment {};
	segment.nominalWidth = width;
	segment.nominalHeight = height;
	segment.isWidthAndHeightLinked = linked;
	segment.circleBased = circle;
	segment.modelElemStructureType = structure;
	segment.buildingMaterial = material;
	segment.profileAttr = profile;
	return segment;
}

// Column and beam records keep these values in a member of the same name, so one template fills
// both. Whatever else a record holds keeps its initial value.
template <typename SegmentRecord>
std::vector<SegmentRecord> Segments (const std::vector<API_AssemblySegmentData>& data)
{
	std::vector<SegmentRecord> segments;
	for (const API_AssemblySegmentData& item : data) {
		SegmentRecord record {};
		record.assemblySegmentData = item;
		segments.push_back (record);
	}
	return segments;
}

}

TEST_F (MemoReaderTest, BeamHolesInMemoOrder)
{
	acstub::ElementMemoData memo;
	// The third hole has a type value that is neither circular nor rectangular. It is written as
	// Rectangular, and the read still counts as successful.
	memo.beamHoles = std::vector<API_Beam_Hole> {
		{ 7, API_CircularHole, true, 0.5, 1.25, 0.2, 0.2 },
		{ 8, API_RectangularHole, false, 1.5, -0.5, 0.3, 0.1 },
		{ 9, API_BHoleTypeID (5), true, 2.0, 0.0, 0.4, 0.25 },
	};
	const API_Guid beam = AddElementWithMemo (API_BeamID, memo);
	ReadCheck reads;
	EXPECT_EQ (Read ([&] (GS::ObjectState& details) { AddBeamHolesFromMemo (beam, details, "holes", reads); }),
			   R"({"kept":true,"holes":[)"
			   R"({"holeId":7,"type":"Circular","showContour":true,"centerX":0.5,"centerZ":1.25,"width":0.2,"height":0.2},)"
			   R"({"holeId":8,"type":"Rectangular","showContour":false,"centerX":1.5,"centerZ":-0.5,"width":0.3,"height":0.1},)"
			   R"({"holeId":9,"type":"Rectangular","showContour":true,"centerX":2.0,"centerZ":0.0,"width":0.4,"height":0.25}]})");
	EXPECT_FALSE (reads.Failed ());
}

// Holes that are not there are none; a memo that cannot be read is a failed read, noted with
// Archicad's code, and the list stays empty.
TEST_F (MemoReaderTest, BeamWithoutReadableHolesGetsAnEmptyList)
{
	// A hole part that is present but empty is a different memo from one where the part was never
	// set, so both get a beam of their own.
	acstub::ElementMemoData emptyHoles;
	emptyHoles.beamHoles = std::vector<API_Beam_Hole> {};
	const API_Guid withoutPart = AddElementWithMemo (API_BeamID, {});
	const API_Guid withEmptyPart = AddElementWithMemo (API_BeamID, emptyHoles);
	struct Case { const char* name; API_Guid beam; bool failMemo; GSErrCode failure; };
	const Case cases[] = {
		{ "no hole part", withoutPart, false, NoError },
		{ "empty hole part", withEmptyPart, false, NoError },
		{ "memo refused", withEmptyPart, true, APIERR_MEMFULL },
		{ "unknown beam", APIGuidFromString ("12345678-1234-1234-1234-123456789ABC"), false, APIERR_BADID },
	};
	for (const Case& c : cases) {
		if (c.failMemo)
			acstub::InjectFault ("ACAPI_Element_GetMemo", APIERR_MEMFULL);
		// A new check for each case, so a failure noted earlier cannot pass for this one's.
		ReadCheck reads;
		EXPECT_EQ (Read ([&] (GS::ObjectState& details) { AddBeamHolesFromMemo (c.beam, details, "beamHoles", reads); }),
				   R"({"kept":true,"beamHoles":[]})") << c.name;
		// The unknown beam needs no injected fault: the code comes from asking for the memo of an
		// element that does not exist.
		EXPECT_EQ (reads.Failure (), c.failure) << c.name;
		// Cleared before the next case, whose memo has to be readable again.
		acstub::ClearFaults ();
	}
}

TEST_F (MemoReaderTest, CrossSectionOfTheFirstSegment)
{
	const std::string profileId = std::string (R"("profileId":{"guid":")") + ProfileGuid + R"("})";
	const std::string materialId = std::string (R"("buildingMaterialId":{"guid":")") + MaterialGuid + R"("})";
	const std::string nullMaterialId = std::string (R"("buildingMaterialId":{"guid":")") + NullGuid + R"("})";
	struct Case {
		const char*                          name;
		std::vector<API_AssemblySegmentData> segments;
		std::string                          columnFields;	// the beam's are the same with "height" for "depth"
	};
	// Index 999 names no attribute, and the field is then written with the null GUID instead of
	// being left out. In the row with two segments the second has a profile, so a profileId in the
	// output would show that the wrong segment was read.
	const Case cases[] = {
		{ "profile", { Segment (0.3, 0.4, API_ProfileStructure, material, profile) },
		  R"("width":0.3,"depth":0.4,"isWidthAndHeightLinked":false,"circleBased":false,)" + profileId },
		{ "building material", { Segment (0.25, 0.25, API_BasicStructure, material, profile, true, true) },
		  R"("width":0.25,"depth":0.25,"isWidthAndHeightLinked":true,"circleBased":true,)" + materialId },
		{ "composite", { Segment (0.3, 0.5, API_CompositeStructure, material, profile) },
		  R"("width":0.3,"depth":0.5,"isWidthAndHeightLinked":false,"circleBased":false)" },
		{ "unknown material", { Segment (0.3, 0.5, API_BasicStructure, 999, profile) },
		  R"("width":0.3,"depth":0.5,"isWidthAndHeightLinked":false,"circleBased":false,)" + nullMaterialId },
		{ "first of two", { Segment (0.1, 0.2, API_CompositeStructure, material, profile), Segment (0.7, 0.8, API_ProfileStructure, material, profile) },
		  R"("width":0.1,"depth":0.2,"isWidthAndHeightLinked":false,"circleBased":false)" },
		{ "no segment", {}, "" },
	};
	for (const Case& c : cases) {
		acstub::ElementMemoData columnMemo;
		// The same segment data goes into a column and a beam, so each row tests both readers.
		columnMemo.columnSegments = Segments<API_ColumnSegmentType> (c.segments);
		const API_Guid column = AddElementWithMemo (API_ColumnID, columnMemo);
		acstub::ElementMemoData beamMemo;
		beamMemo.beamSegments = Segments<API_BeamSegmentType> (c.segments);
		const API_Guid beam = AddElementWithMemo (API_BeamID, beamMemo);

		// Without a segment nothing is added, so the comma after the first field must go as well.
		const std::string separator = c.columnFields.empty () ? "" : ",";
		std::string beamFields = c.columnFields;
		// The seven characters replaced are the word depth with its two quotes. The row without
		// segments has no such text, hence the check for a match.
		if (const size_t depth = beamFields.find ("\"depth\""); depth != std::string::npos)
			beamFields.replace (depth, 7, "\"height\"");
		// Both readers below report to the same check, so one look at the end covers the two.
		ReadCheck reads;
		EXPECT_EQ (Read ([&] (GS::ObjectState& details) { AddColumnSectionFromMemo (column, details, reads); }),
				   R"({"kept":true)" + separator + c.columnFields + "}") << c.name;
		EXPECT_EQ (Read ([&] (GS::ObjectState& details) { AddBeamSectionFromMemo (beam, details, reads); }),
				   R"({"kept":true)" + separator + beamFields + "}") << c.name;
		EXPECT_FALSE (reads.Failed ()) << c.name;
	}
}

TEST_F (MemoReaderTest, UnreadableSegmentsAddNothing)
{
	acstub::ElementMemoData columnMemo;
	columnMemo.columnSegments = Segments<API_ColumnSegmentType> ({ Segment (0.3, 0.4, API_ProfileStructure, material, profile) });
	const API_Guid column = AddElementWithMemo (API_ColumnID, columnMemo);
	acstub::ElementMemoData beamMemo;
	beamMemo.beamSegments = Segments<API_BeamSegmentType> ({ Segment (0.3, 0.4, API_ProfileStructure, material, profile) });
	const API_Guid beam = AddElementWithMemo (API_BeamID, beamMemo);
	const API_Guid withoutSegments = AddElementWithMemo (API_ColumnID, {});

	// The fault has to last, because the loop below reads two memos and both must be refused.
	acstub::InjectFault ("ACAPI_Element_GetMemo", APIERR_MEMFULL, acstub::FaultMode::Always);
	for (const API_Guid& element : { column, beam }) {
		ReadCheck reads;
		EXPECT_EQ (Read ([&] (GS::ObjectState& details) {
			// Each element goes to the reader for its own kind, so the refused memo is the only
			// reason for an empty result.
			element == column ? AddColumnSectionFromMemo (column, details, reads) : AddBeamSectionFromMemo (beam, details, reads);
		}), R"({"kept":true})");
		// The output is the same as for a memo without segments, so only the noted code tells the
		// two apart.
		EXPECT_EQ (reads.Failure (), APIERR_MEMFULL) << "a memo that cannot be read is a failed read";
	}
	// The reads below expect no failure, so the lasting fault must be gone first.
	acstub::ClearFaults ();
	// One check serves the three reads that follow, so its last test fails if any of them noted an
	// error.
	ReadCheck reads;
	EXPECT_EQ (Read ([&] (GS::ObjectState& details) { AddColumnSectionFromMemo (withoutSegments, details, reads); }), R"({"kept":true})");
	// A column's memo holds no beam segments, and the other way round.
	EXPECT_EQ (Read ([&] (GS::ObjectState& details) { AddBeamSectionFromMemo (column, details, reads); }), R"({"kept":true})");
	EXPECT_EQ (Read ([&] (GS::ObjectState& details) { AddColumnSectionFromMemo (beam, details, reads); }), R"({"kept":true})");
	EXPECT_FALSE (reads.Failed ()) << "segments that are not there are no failure";
}
