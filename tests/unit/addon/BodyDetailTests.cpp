// The detail writers of hotspots, shells, morphs, stairs and railings, over consistent and inconsistent memos.
#include "Commands/Element/Details/ElementDetailWriters.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "Framework/CommandBase.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "GSRoot/ObjectStateJSON.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include "DetailWriterRun.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using json = nlohmann::ordered_json;

// Injected into ACAPI_Element_GetMemo by the last test and expected back unchanged, so a writer
// that swapped it for a code of its own would be noticed.
constexpr GSErrCode MemoFailure = static_cast<GSErrCode> (0x81060002);

// Runs one detail writer at a time. A test builds an API_Element, with an ElementMemoData where
// the writer needs lists, stores both through acstub::AddElement, and hands the returned guid to
// Details. What comes back is the writer's answer as ordered_json. Elements, attributes and
// stories live in acstub's global state, so it is reset on both sides of a test.
class BodyDetailTest : public ::testing::Test {
protected:
	void SetUp () override { acstub::ResetStandIn (); }
	void TearDown () override { acstub::ResetStandIn (); }

	// The writer gets the guid and not the record, so what it answers has been read back from
	// acstub. A StoryMap is passed only to replace the project's stories; the railing test passes
	// an empty one.
	static json Details (const API_Guid& guid, ElementDetailWriter writer, const StoryMap* stories = nullptr) { return RunDetailWriter (guid, writer, stories); }

	// Goes through the same CreateGuidObjectState and ObjectStateToJSON conversion as real
	// answers, so expected guids match in key and spelling without being written out by hand.
	static json GuidJson (const API_Guid& guid) { return json::parse (GS::ObjectStateToJSON (CreateGuidObjectState (guid))); }
	// json is ordered_json here, which compares objects in key order: x has to come before y, as
	// in the writer's answer.
	static json Xy (double x, double y) { return { { "x", x }, { "y", y } }; }
	// An empty list still gives a vertexIds key with an empty array, which is how the hole tests
	// expect an empty hole to look.
	static json Ids (std::vector<Int32> ids) { return { { "vertexIds", ids } }; }
};

// ---- hotspots and shells -----------------------------------------------------------------------

TEST_F (BodyDetailTest, AHotspotAnswersPositionHeightAndPen)
{
	API_Element spot = acstub::MakeElement (API_HotspotID);
	spot.hotspot = { { 1.5, -2.0 }, 0.75, 12 };
	const json details = Details (acstub::AddElement (spot), AddHotspotDetails);
	// Comparing the whole object also fails on an extra key or a changed key order, which separate
	// field checks would let through.
	EXPECT_EQ (details, json ({ { "position", Xy (1.5, -2.0) }, { "height", 0.75 }, { "penIndex", 12 } }));
}

TEST_F (BodyDetailTest, ShellClassesAndStructuresChooseTheirNamesAndAttribute)
{
	// The guids are chosen here and given to AddAttribute, so the expected answer is known
	// beforehand while the shell itself holds only attribute indices.
	const API_Guid composite = APIGuidFromString ("8F0A3AD1-1D3E-4C5F-9B52-3B4B0C6E1A01");
	const API_Guid material = APIGuidFromString ("8F0A3AD1-1D3E-4C5F-9B52-3B4B0C6E1A02");
	const API_AttributeIndex compositeIndex = acstub::AddAttribute (API_CompWallID, "Shell Composite", nullptr, 0, composite);
	const API_AttributeIndex materialIndex = acstub::AddAttribute (API_BuildingMaterialID, "Shell Material", nullptr, 0, material);
	struct Case {
		Int32                      shellClass;
		API_ModelElemStructureType structure;
		const char*                className;
		const char*                structureName;
		const char*                attributeKey;
		API_Guid                   attribute;
	};
	// The name and the attribute are chosen separately: a Profile shell is named as such but still
	// answers its building material. The last row has a class and a structure outside the known
	// values, and both fall back to the names of the first row.
	const Case cases[] = {
		{ 0, API_BasicStructure, "Extruded", "Basic", "buildingMaterialId", material },
		{ 1, API_CompositeStructure, "Revolved", "Composite", "compositeId", composite },
		{ 2, API_ProfileStructure, "Ruled", "Profile", "buildingMaterialId", material },
		{ 9, static_cast<API_ModelElemStructureType> (7), "Extruded", "Basic", "buildingMaterialId", material },
	};
	for (const Case& c : cases) {
		API_Element shell = acstub::MakeElement (API_ShellID);
		// Composite and material are both filled in for every row, so a writer that picked by
		// which index is set, and not by the structure, would answer the wrong one.
		shell.shell = { c.shellClass, c.structure, 0.25, compositeIndex, materialIndex, API_AttributeIndex (1) };
		const json details = Details (acstub::AddElement (shell), AddShellDetails);
		SCOPED_TRACE (c.className);
		// The list is exact: a shell answers one attribute key, never the composite and the
		// material together.
		EXPECT_EQ (DetailKeysOf (details), (std::vector<std::string> { "shellClass", "structureType", "thickness", c.attributeKey }));
		EXPECT_EQ (details["shellClass"], c.className);
		EXPECT_EQ (details["structureType"], c.structureName);
		EXPECT_EQ (details[c.attributeKey], GuidJson (c.attribute));
	}
}

// A building material that Archicad no longer knows reads as the null guid; one it fails to read
// is a failed read.
TEST_F (BodyDetailTest, AShellAttributeThatIsGoneAnswersTheNullGuidAndOneThatCannotBeReadFails)
{
	const API_Guid shell = acstub::AddShell (0, 0.2);
	// APIERR_BADINDEX is taken as an answer: the key stays in the details and holds the null guid.
	acstub::InjectFault ("ACAPI_Attribute_Get", APIERR_BADINDEX);
	EXPECT_EQ (Details (shell, AddShellDetails)["buildingMaterialId"], GuidJson (APINULLGuid));
	acstub::InjectFault ("ACAPI_Attribute_Get", APIERR_BADPARS);
	// Any change that treated all attribute errors alike would break one half of this test: this
	// code has to reach the caller as it was raised.
	EXPECT_EQ (DetailWriterFailure (shell, AddShellDetails), APIERR_BADPARS);
}

// ---- stairs --------------------------------------------------------------------------------------

TEST_F (BodyDetailTest, AStairAnswersItsLevelAboveItsStoryAndItsShiftedBaseLine)
{
	// The story's level differs from 0 so that level and zCoordinate come apart: the stair stands
	// at 6.5, its story at 6.0, which leaves a level of 0.5.
	acstub::SetStory (2, 6.0, "Second Floor");
	API_Element stair = acstub::MakeElement (API_StairID, 2);
	stair.stair = { 10, 0.18, 0.28, 1.1, 1.8, 6.5, true, { 10.0, 20.0 } };
	acstub::ElementMemoData memo;
	// Points count from index 1, and the contour end 4 names the last of them. The odd pair at
	// index 0 is there to be missed: if it were read, the line would start at (109, 119).
	memo.coords = std::vector<API_Coord> { { 99, 99 }, { 0, 0 }, { 1, 0 }, { 2, 0 }, { 3, 0 } };
	memo.pends = std::vector<Int32> { 0, 4 };
	const json details = Details (acstub::AddElement (stair, memo), AddStairDetails);
	EXPECT_EQ (DetailKeysOf (details), (std::vector<std::string> { "stepNum", "riserHeight", "treadDepth", "flightWidth", "totalHeight",
														   "level", "zCoordinate", "finishVisible", "baseLinePoints" }));
	// The level is the result of a subtraction, so it is compared with a tolerance; zCoordinate is
	// the stored value and is compared exactly.
	EXPECT_DOUBLE_EQ (details["level"].get<double> (), 0.5);
	EXPECT_EQ (details["zCoordinate"], 6.5);
	// Memo coordinates are relative to the stair's base point, so (0, 0) to (3, 0) move by (10,
	// 20).
	EXPECT_EQ (details["baseLinePoints"], json ({ Xy (10, 20), Xy (11, 20), Xy (12, 20), Xy (13, 20) }));
}

// The first contour end decides how many points are read, but is held between 0 and what the
// coordinate buffer contains.
TEST_F (BodyDetailTest, StairBaseLinePointsStopAtTheEndOfTheirBuffer)
{
	struct Case {
		const char*        name;
		std::vector<Int32> pends;
		size_t             points;
	};
	// With three coordinates, indices 1 and 2 are the most that can be read. An end of 40 is
	// therefore cut to 2 points, and ends of 0 and -3 give none. In the last row the first contour
	// ends at 1, and the later end of 2 is not used.
	const Case cases[] = {
		{ "a contour end past the buffer", { 0, 40 }, 2 },
		{ "no contour list: all but index 0", {}, 2 },
		{ "a contour end of 0", { 0, 0 }, 0 },
		{ "a negative contour end", { 0, -3 }, 0 },
		{ "a shorter first contour", { 0, 1, 2 }, 1 },
	};
	for (const Case& c : cases) {
		API_Element stair = acstub::MakeElement (API_StairID);
		acstub::ElementMemoData memo;
		memo.coords = std::vector<API_Coord> { { 0, 0 }, { 1, 1 }, { 2, 2 } };
		// An empty vector in the table means that the memo has no contour list, which is a
		// different case from a list whose end is 0, so the field is left unset.
		if (!c.pends.empty ())
			memo.pends = c.pends;
		SCOPED_TRACE (c.name);
		EXPECT_EQ (Details (acstub::AddElement (stair, memo), AddStairDetails)["baseLinePoints"].size (), c.points);
	}
}

TEST_F (BodyDetailTest, StairArcsAreZeroBasedAndLeftOutWhenThereAreNone)
{
	const API_Guid straight = acstub::AddStraightStair ({ 0, 0 }, { 3, 0 }, 1.0, 3.0, 18);
	// A straight line leaves the key out altogether; callers do not get an empty array.
	EXPECT_FALSE (Details (straight, AddStairDetails).contains ("baseLineArcs"));

	API_Element stair = acstub::MakeElement (API_StairID);
	acstub::ElementMemoData memo;
	memo.coords = std::vector<API_Coord> { { 0, 0 }, { 0, 0 }, { 2, 0 }, { 2, 2 } };
	memo.pends = std::vector<Int32> { 0, 3 };
	// Memo arcs name coordinate slots, which start at 1, while baseLinePoints start at 0. The arc
	// from slot 2 to slot 3 therefore has to be answered as 1 to 2.
	memo.parcs = std::vector<API_PolyArc> { { 2, 3, 0.5 } };
	const json details = Details (acstub::AddElement (stair, memo), AddStairDetails);
	EXPECT_EQ (details["baseLineArcs"], json ({ { { "begIndex", 1 }, { "endIndex", 2 }, { "arcAngle", 0.5 } } }));
}


// ---- railings ------------------------------------------------------------------------------------

TEST_F (BodyDetailTest, ARailingAnswersItsLineAndEachSegmentHeight)
{
	// The railing stands on story 1 with an offset of 0.25. Its four points make an open line,
	// hence three segments and three heights below.
	const API_Guid railing = acstub::AddRailing ({ { 0, 0 }, { 2, 0 }, { 2, 2 }, { 0, 2 } }, 1.1, 1, 0.25);
	const json details = Details (railing, AddRailingDetails);
	EXPECT_EQ (DetailKeysOf (details), (std::vector<std::string> { "bottomOffset", "zCoordinate", "height", "referenceLine", "segmentHeights" }));
	// Story 1 lies at level 3, so the height is 3 + 0.25.
	EXPECT_DOUBLE_EQ (details["zCoordinate"].get<double> (), 3.25);
	EXPECT_EQ (details["referenceLine"], json ({ Xy (0, 0), Xy (2, 0), Xy (2, 2), Xy (0, 2) }));
	EXPECT_EQ (details["segmentHeights"], json ({ 1.1, 1.1, 1.1 }));
	// With no stories to look up, no level is added and zCoordinate is the bare bottom offset.
	const StoryMap noStories;
	EXPECT_EQ (Details (railing, AddRailingDetails, &noStories)["zCoordinate"], 0.25);
}

TEST_F (BodyDetailTest, RailingCountsBeyondTheMemoAnswerOnlyWhatTheMemoHolds)
{
	API_Element railing = acstub::MakeElement (API_RailingID);
	// The last two numbers are nVertices 9 and nSegments 7, both far more than the memo below has.
	railing.railing = { 0.0, 1.0, 9, 7 };
	acstub::ElementMemoData memo;
	// Slot 0 is not a point of the line, so three coordinates hold two vertices.
	memo.coords = std::vector<API_Coord> { { 0, 0 }, { 1, 0 }, { 2, 0 } };
	memo.railingSegments = std::vector<API_RailingSegmentType> { { APINULLGuid, 0.9 }, { APINULLGuid, 1.2 } };
	const json details = Details (acstub::AddElement (railing, memo), AddRailingDetails);
	// The smaller of the record's count and the memo's content wins: 9 against 2 gives two points,
	// and 7 against 2 gives two heights.
	EXPECT_EQ (details["referenceLine"], json ({ Xy (1, 0), Xy (2, 0) }));
	EXPECT_EQ (details["segmentHeights"], json ({ 0.9, 1.2 }));

	// The record's smaller counts still cut the memo's lists.
	railing.header.guid = APINULLGuid;
	// The memo still has two points and two segments; now the record is the smaller side, and one
	// of each is answered.
	railing.railing.nVertices = 1;
	railing.railing.nSegments = 1;
	const json fewer = Details (acstub::AddElement (railing, memo), AddRailingDetails);
	EXPECT_EQ (fewer["referenceLine"].size (), 1u);
	EXPECT_EQ (fewer["segmentHeights"], json ({ 0.9 }));
}


// ---- morphs --------------------------------------------------------------------------------------

TEST_F (BodyDetailTest, ABoxMorphAnswersEveryFieldInOrderWithoutEdgeOverridesOrWires)
{
	// The box measures 1 by 2 by 3 and is placed at (5, 6, 0), so that sizes and position cannot
	// be mistaken for each other in the answer.
	const json details = Details (acstub::AddMorph (acstub::BoxMeshBody ({ 1, 2, 3 }), { 5, 6, 0 }), AddMorphDetails);
	// Fields that a morph may lack, such as surfaceId, cutFillPen or coverFillType, are not in
	// this list: an unset one is left out and not answered as null.
	EXPECT_EQ (DetailKeysOf (details), (std::vector<std::string> {
		"origin", "xAxis", "yAxis", "zAxis", "buildingMaterialId", "castShadow", "receiveShadow", "isAutoOnStoryVisibility",
		"showContour", "showFill", "linkToSettings", "displayOption", "viewDepthLimitation", "cutLinePen", "uncutLinePen",
		"overheadLinePen", "useCoverFillType", "outlineContourDisplay", "coverFillPen", "coverFillBGPen", "use3DHatching",
		"coverFillOrientation", "useDistortedCoverFill", "textureProjectionType", "textureProjectionCoords", "level", "body" }));
	EXPECT_EQ (details["origin"], json ({ { "x", 5.0 }, { "y", 6.0 }, { "z", 0.0 } }));
	EXPECT_EQ (DetailKeysOf (details["coverFillOrientation"]),
			   (std::vector<std::string> { "type", "origo", "matrix00", "matrix10", "matrix01", "matrix11", "innerRadius" }));
	EXPECT_EQ (details["textureProjectionCoords"].size (), 4u);
	const json& body = details["body"];
	// A box has a face on both sides of its edges, and they match the default edge, so neither
	// edgeOverrides nor wireEdges appears.
	EXPECT_EQ (DetailKeysOf (body), (std::vector<std::string> { "bodyType", "edgeDefault", "isClosed", "vertices", "polygons" }));
	EXPECT_EQ (body["bodyType"], "Solid");
	EXPECT_EQ (body["edgeDefault"], "HardVisible");
	EXPECT_EQ (body["isClosed"], true);
	EXPECT_EQ (body["vertices"].size (), 8u);
	// Vertices stay in the body's own coordinates: the far corner is (1, 2, 3) and not (6, 8, 3),
	// because the placement is answered by origin and the axes.
	EXPECT_EQ (body["vertices"][7], json ({ { "x", 1.0 }, { "y", 2.0 }, { "z", 3.0 } }));
	// An assertion and not an expectation, since the next line indexes into the list.
	ASSERT_EQ (body["polygons"].size (), 6u);
	// Equal to a bare vertexIds object, so a face without holes or a surface has no holes and no
	// surfaceId key.
	EXPECT_EQ (body["polygons"][0], Ids ({ 0, 2, 3, 1 }));
}

TEST_F (BodyDetailTest, MorphAxesAreTheRowsOfTheMatrixAndOptionalFieldsFollowTheirFlags)
{
	API_Element morph = acstub::MakeElement (API_MorphID);
	// A quarter turn about the vertical axis: the rows differ from the columns.
	morph.morph.tranmat = { { 0, -1, 0, 1, 1, 0, 0, 2, 0, 0, 1, 3 } };
	morph.morph.cutFillPen = static_cast<short> (4);
	morph.morph.cutLineType = 1;
	const json details = Details (acstub::AddElement (morph), AddMorphDetails);
	// The matrix is stored as three rows of four, and the fourth number of each row is the shift:
	// 1, 2 and 3.
	EXPECT_EQ (details["origin"], json ({ { "x", 1.0 }, { "y", 2.0 }, { "z", 3.0 } }));
	// Row 0 begins 0, -1, 0. Read by columns, the x axis would be (0, 1, 0), so the sign of y
	// tells the two readings apart.
	EXPECT_EQ (details["xAxis"], json ({ { "x", 0.0 }, { "y", -1.0 }, { "z", 0.0 } }));
	EXPECT_EQ (details["yAxis"], json ({ { "x", 1.0 }, { "y", 0.0 }, { "z", 0.0 } }));
	EXPECT_FALSE (details.contains ("buildingMaterialId"));
	EXPECT_FALSE (details.contains ("surfaceId"));
	// Each optional field depends on its own flag: setting the cut fill pen does not bring in its
	// background pen, and the cut line type does not bring in the uncut one.
	EXPECT_EQ (details["cutFillPen"], 4);
	EXPECT_FALSE (details.contains ("cutFillBackgroundPen"));
	EXPECT_TRUE (details.contains ("cutLineType"));
	EXPECT_FALSE (details.contains ("uncutLineType"));
	EXPECT_FALSE (details.contains ("coverFillType"));
	// No body in the memo: the body keeps its type and default edge only.
	EXPECT_EQ (details["body"], json ({ { "bodyType", "Surface" }, { "edgeDefault", "SoftHidden" } }));
}

TEST_F (BodyDetailTest, MorphEnumerationsAnswerTheirNamesAndTheCatchAll)
{
	// One number is fed to five enumerations at once, and each column holds the name that one of
	// them answers for it.
	struct Case {
		Int32       value;
		const char* display;
		const char* depth;
		const char* orientation;
		const char* projection;
		const char* edgeDefault;
	};
	// The enumerations end at different values: edge type and view depth at 2, orientation at 3,
	// display option and projection at 5. Past its end, or below 0, each one answers the name it
	// has in the row for 0.
	const Case cases[] = {
		{ 0, "Standard", "ToFloorPlanRange", "Global", "Invalid", "SoftHidden" },
		{ 1, "StandardWithAbstract", "ToAbsoluteLimit", "Rotated", "Planar", "HardHidden" },
		{ 2, "CutOnly", "EntireElement", "Distorted", "Default", "HardVisible" },
		{ 3, "OutLinesOnly", "ToFloorPlanRange", "Centered", "Cylindric", "SoftHidden" },
		{ 4, "AbstractAll", "ToFloorPlanRange", "Global", "Spheric", "SoftHidden" },
		{ 5, "CutAll", "ToFloorPlanRange", "Global", "Box", "SoftHidden" },
		{ 6, "Standard", "ToFloorPlanRange", "Global", "Invalid", "SoftHidden" },
		{ -1, "Standard", "ToFloorPlanRange", "Global", "Invalid", "SoftHidden" },
	};
	for (const Case& c : cases) {
		API_Element morph = acstub::MakeElement (API_MorphID);
		morph.morph.displayOption = static_cast<API_ElemDisplayOptionsID> (c.value);
		morph.morph.viewDepthLimitation = static_cast<API_ElemViewDepthLimitationsID> (c.value);
		morph.morph.coverFillOrientation.type = static_cast<API_HatchOrientationTypeID> (c.value);
		morph.morph.textureProjectionType = c.value;
		morph.morph.edgeType = c.value;
		const json details = Details (acstub::AddElement (morph), AddMorphDetails);
		// Several rows expect the same names, so the value is what tells a failing row from the
		// others.
		SCOPED_TRACE (c.value);
		EXPECT_EQ (details["displayOption"], c.display);
		EXPECT_EQ (details["viewDepthLimitation"], c.depth);
		EXPECT_EQ (details["coverFillOrientation"]["type"], c.orientation);
		EXPECT_EQ (details["textureProjectionType"], c.projection);
		EXPECT_EQ (details["body"]["edgeDefault"], c.edgeDefault);
	}
}

TEST_F (BodyDetailTest, FaceHolesRunToTheNextHoleOrTheEndOfTheFace)
{
	Modeler::MeshBody body;
	body.vertices.resize (12);
	// Holes share the face's vertex list and are given by where they start. Starts 4 and 8 in
	// twelve vertices leave 0 to 3 for the outline, 4 to 7 for the first hole and 8 to 11 for the
	// second.
	body.polygons = { { { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 }, { 4, 8 } } };
	const json polygon = Details (acstub::AddMorph (body, { 0, 0, 0 }), AddMorphDetails)["body"]["polygons"][0];
	EXPECT_EQ (polygon, json ({ { "vertexIds", { 0, 1, 2, 3 } }, { "holes", { Ids ({ 4, 5, 6, 7 }), Ids ({ 8, 9, 10, 11 }) } } }));
}

// A hole start is never taken below the one before it or beyond the end of the face, and a bad
// start still yields a hole, only an empty one.
TEST_F (BodyDetailTest, HoleStartsPastTheFaceOrOutOfOrderStayWithinTheFace)
{
	struct Case {
		const char*        name;
		std::vector<Int32> holeStarts;
		json               polygon;
	};
	// In a face of six, a start of 40 counts as 6, so the hole at 2 takes 2 to 5 and the next is
	// empty. Starts 4 and 1 act as 4 and 4: the first hole is empty and the second takes 4 and 5.
	// A start of -5 counts as the end, so the outline keeps all six vertices.
	const Case cases[] = {
		{ "a start past the end", { 2, 40 }, { { "vertexIds", { 0, 1 } }, { "holes", { Ids ({ 2, 3, 4, 5 }), Ids ({}) } } } },
		{ "a start before the one before it", { 4, 1 }, { { "vertexIds", { 0, 1, 2, 3 } }, { "holes", { Ids ({}), Ids ({ 4, 5 }) } } } },
		{ "a negative start", { -5 }, { { "vertexIds", { 0, 1, 2, 3, 4, 5 } }, { "holes", { Ids ({}) } } } },
	};
	for (const Case& c : cases) {
		Modeler::MeshBody body;
		body.vertices.resize (6);
		body.polygons = { { { 0, 1, 2, 3, 4, 5 }, c.holeStarts } };
		SCOPED_TRACE (c.name);
		EXPECT_EQ (Details (acstub::AddMorph (body, { 0, 0, 0 }), AddMorphDetails)["body"]["polygons"][0], c.polygon);
	}
}

TEST_F (BodyDetailTest, FaceSurfacesAreReadOnlyAsFarAsTheTableGoes)
{
	const API_Guid surface = APIGuidFromString ("8F0A3AD1-1D3E-4C5F-9B52-3B4B0C6E1A03");
	const API_AttributeIndex index = acstub::AddAttribute (API_MaterialID, "Morph Face", nullptr, 0, surface);
	// Six faces, a table of two: the first unset, the second set.
	const std::vector<APIOptional<API_AttributeIndex>> table { APIOptional<API_AttributeIndex> (), index };
	// The table is matched to the faces by position. Face 0 has an unset entry and faces 2 to 5
	// have none, and both leave surfaceId out.
	const json polygons = Details (acstub::AddMorph (acstub::BoxMeshBody ({ 1, 1, 1 }), { 0, 0, 0 }, 0, table), AddMorphDetails)["body"]["polygons"];
	ASSERT_EQ (polygons.size (), 6u);
	EXPECT_FALSE (polygons[0].contains ("surfaceId"));
	EXPECT_EQ (polygons[1]["surfaceId"], GuidJson (surface));
	for (size_t face = 2; face < 6; ++face)
		EXPECT_FALSE (polygons[face].contains ("surfaceId")) << face;
}

// An edge is compared with the morph's default edge on three properties: hidden, smooth and
// silhouette only. It is listed when one of them differs.
TEST_F (BodyDetailTest, EdgesThatDifferFromTheDefaultAreOverriddenAndFacelessOnesAreWires)
{
	using Modeler::MeshBodyEdgeHard;
	using Modeler::MeshBodyEdgeHidden;
	using Modeler::MeshBodyEdgeSilhouette;
	Modeler::MeshBody body;
	body.vertices.resize (4);
	// Each row holds two vertices, the faces on either side and the flags, with -1 for no face.
	// Edge 2-3 has one face left and is no wire; edge 3-0 has none.
	body.edges = {
		{ 0, 1, 0, 1, MeshBodyEdgeHard },						// hard and visible
		{ 1, 2, 0, 1, MeshBodyEdgeHard | MeshBodyEdgeHidden },	// hard and hidden
		{ 2, 3, 0, -1, MeshBodyEdgeHidden },					// smooth and hidden
		{ 3, 0, -1, -1, MeshBodyEdgeHard | MeshBodyEdgeSilhouette },	// a wire, silhouette only
	};
	// Smooth is the absence of the hard flag, so an edge flagged only as hidden is expected as
	// hidden and smooth.
	const auto edge = [] (Int32 a, Int32 b, bool hidden, bool smooth, bool silhouette) {
		return json ({ { "vertexIds", { a, b } }, { "hidden", hidden }, { "smooth", smooth }, { "silhouetteOnly", silhouette } });
	};
	const json wires = json ({ Ids ({ 3, 0 }) });
	struct Case {
		Int32 edgeType;
		json  overrides;
	};
	// Types 2, 1 and 0 are HardVisible, HardHidden and SoftHidden, and each drops the one edge
	// that matches it: 0-1, 1-2 and 2-3 in turn. Edge 3-0 is hard and visible but stays in every
	// list, because silhouette only matches none of the defaults.
	const Case cases[] = {
		{ 2, { edge (1, 2, true, false, false), edge (2, 3, true, true, false), edge (3, 0, false, false, true) } },
		{ 1, { edge (0, 1, false, false, false), edge (2, 3, true, true, false), edge (3, 0, false, false, true) } },
		{ 0, { edge (0, 1, false, false, false), edge (1, 2, true, false, false), edge (3, 0, false, false, true) } },
	};
	for (const Case& c : cases) {
		API_Element morph = acstub::MakeElement (API_MorphID);
		morph.morph.edgeType = c.edgeType;
		acstub::ElementMemoData memo;
		memo.morphBody = body;
		const json details = Details (acstub::AddElement (morph, memo), AddMorphDetails);
		SCOPED_TRACE (c.edgeType);
		EXPECT_EQ (details["body"]["edgeOverrides"], c.overrides);
		// Wires depend on the faces alone, so the list is the same for all three defaults, and a
		// wire can also appear among the overrides.
		EXPECT_EQ (details["body"]["wireEdges"], wires);
		EXPECT_EQ (DetailKeysOf (details["body"]).back (), "wireEdges");
	}
}

// A memo that cannot be read fails the writer's reads, rather than answering empty lists or a bare body.
TEST_F (BodyDetailTest, AMemoThatCannotBeReadIsAFailedRead)
{
	const struct {
		const char*         name;
		API_Guid            element;
		ElementDetailWriter writer;
	} cases[] = {
		{ "stair", acstub::AddStraightStair ({ 0, 0 }, { 3, 0 }, 1.0, 3.0, 18), AddStairDetails },
		{ "railing", acstub::AddRailing ({ { 0, 0 }, { 2, 0 } }, 1.1), AddRailingDetails },
		{ "morph", acstub::AddMorph (acstub::BoxMeshBody ({ 1, 1, 1 }), { 0, 0, 0 }), AddMorphDetails },
	};
	for (const auto& c : cases) {
		// The same element is first read without a fault, so the failure that follows can come
		// only from the memo and not from how the element was built.
		EXPECT_EQ (DetailWriterFailure (c.element, c.writer), NoError) << c.name;
		acstub::InjectFault ("ACAPI_Element_GetMemo", MemoFailure);
		EXPECT_EQ (DetailWriterFailure (c.element, c.writer), MemoFailure) << c.name;
		// Without this the fault could still be armed when the next element gets its clean read.
		acstub::ClearFaults ();
	}
}

}
