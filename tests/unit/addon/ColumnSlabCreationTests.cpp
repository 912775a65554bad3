// CreateColumns and CreateSlabs with the structure, polygon-memo, attribute and database helpers
// they share with the other element commands.
#include "Commands/Element/Creation/CreationCommands.hpp"
#include "Commands/Element/Common/ElementCreationHelpers.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "Converters/AttributeConverters.hpp"
#include "Converters/MemoHandles.hpp"
#include "Framework/Databases.hpp"
#include "DirectExecution.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "GSRoot/ObjectStateJSON.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"
#include "TestJson.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using nlohmann::json;
using namespace TestJson;

// Cast to int because answers carry their code as a signed number, and this one is negative in
// that form.
constexpr int BadParameter = static_cast<int> (0x81060068);

// Tests work at two depths. FillSlab and FillColumn stop after SetTypeSpecificParameters, so the
// element and its memo can be examined before anything is created. CreateSlabs and CreateColumns
// execute the whole command and show how errors are spread over the items and what is stored in
// the end.
class ColumnSlabCreationTest : public ::testing::Test {
protected:
	void SetUp () override { acstub::ResetStandIn (); }
	// Faults are dropped ahead of the reset, so that one still armed does not act on it.
	void TearDown () override
	{
		acstub::ClearFaults ();
		acstub::ResetStandIn ();
	}

	// Turns an attribute index into the guid object that a command's input uses. Tests that depend
	// on the attribute being there compare the guid with the null guid first.
	static json IdOf (API_AttrTypeID type, API_AttributeIndex index) { return Id (Text (GetAttributeGuidFromIndex (type, index))); }
};

// Input takes the JSON route into an ObjectState. Text that does not parse is reported here, and
// the test then goes on with whatever state came out.
GS::ObjectState ItemOf (const json& item)
{
	GS::ObjectState state;
	EXPECT_TRUE (GS::ObjectStateFromJSON (item.dump (), state));
	return state;
}

// Four corners, starting at (x, y) and running counter-clockwise for a positive size. The first
// point is not repeated, so a memo built from it has one closing point more.
json Square (double size, double x = 0.0, double y = 0.0)
{
	return json::array ({ { { "x", x }, { "y", y } }, { { "x", x + size }, { "y", y } }, { { "x", x + size }, { "y", y + size } },
						  { { "x", x }, { "y", y + size } } });
}

// One item filled the way the pipeline fills it: on the tool defaults, with their memo.
struct FilledItem {
	API_Element                   element {};
	// Owned by this object: the handles set by the defaults and by the command stay valid until
	// the destructor, so tests may read them but must not dispose of them.
	API_ElementMemo               memo {};
	// Empty when the item was accepted; otherwise the answer the command would give for it.
	GS::Optional<GS::ObjectState> error;

	FilledItem (const CreateElementsCommandBase& command, API_ElemTypeID type, const json& item)
	{
		// The type has to be in the header before the defaults are asked for, since it says which
		// tool's defaults are meant.
		element.header.type = API_ElemType (type);
		EXPECT_EQ (ACAPI_Element_GetDefaults (&element, &memo), NoError);
		// The command is cast without a check, so the type given must fit the command object: a
		// column type with CreateColumnsCommand, and anything else with CreateSlabsCommand.
		if (type == API_ColumnID)
			error = static_cast<const CreateColumnsCommand&> (command).SetTypeSpecificParameters (element, memo, GetStories (), ItemOf (item));
		else
			error = static_cast<const CreateSlabsCommand&> (command).SetTypeSpecificParameters (element, memo, GetStories (), ItemOf (item));
	}
	// The struct has no copy handling of its own: a copy would hold the same handles and dispose
	// of them a second time. FillColumn and FillSlab therefore return a freshly built object,
	// which is constructed in place.
	~FilledItem () { ACAPI_DisposeElemMemoHdls (&memo); }

	// An accepted item gives a JSON null, so comparing this with an expected error also fails when
	// no error came.
	json Error () const { return error.HasValue () ? json::parse (GS::ObjectStateToJSON (*error)) : json (); }
};

// The command is a temporary, which is enough because the constructor is done with it before the
// expression ends.
FilledItem FillColumn (const json& item) { return FilledItem (CreateColumnsCommand (), API_ColumnID, item); }
FilledItem FillSlab (const json& item) { return FilledItem (CreateSlabsCommand (), API_SlabID, item); }

json CreateSlabs (const json& items) { return ExecuteDirectly<CreateSlabsCommand> ({ { "slabsData", items } }); }
json CreateColumns (const json& items) { return ExecuteDirectly<CreateColumnsCommand> ({ { "columnsData", items } }); }

// ---- slab geometry --------------------------------------------------------------------------

TEST_F (ColumnSlabCreationTest, SlabMemoNumbersOutlineThenHolesWithArcsOnTheirSlots)
{
	// The outline takes slots 1 to 5, so the hole's first edge is slots 6 to 7; an arc entry
	// without an angle takes no slot at all.
	const json item = { { "level", 0.0 },
						{ "polygonCoordinates", Square (10.0) },
						{ "polygonArcs", { { { "begIndex", 1 }, { "endIndex", 2 }, { "arcAngle", 0.5 } }, { { "begIndex", 2 }, { "endIndex", 3 } } } },
						{ "holes", { { { "polygonOutline", json::array ({ { { "x", 2.0 }, { "y", 2.0 } }, { { "x", 4.0 }, { "y", 2.0 } }, { { "x", 4.0 }, { "y", 4.0 } } }) },
									   { "polygonArcs", { { { "begIndex", 0 }, { "endIndex", 1 }, { "arcAngle", 1.0 } } } } } } } };
	// Four outline points and three hole points go in, and each contour gains a closing point:
	// slots 1 to 5 for the outline, 6 to 9 for the hole.
	FilledItem slab = FillSlab (item);
	ASSERT_FALSE (slab.error.HasValue ()) << slab.Error ();
	EXPECT_EQ (slab.element.slab.poly.nCoords, 9);
	EXPECT_EQ (slab.element.slab.poly.nSubPolys, 2);
	// Three arc entries were given; the one without an angle is not counted.
	EXPECT_EQ (slab.element.slab.poly.nArcs, 2);

	// One entry more than there are contours: a leading 0, then the last slot of each.
	ASSERT_EQ (MemoHandleCount (slab.memo.pends), 3u);
	EXPECT_EQ ((*slab.memo.pends)[0], 0);
	EXPECT_EQ ((*slab.memo.pends)[1], 5);
	EXPECT_EQ ((*slab.memo.pends)[2], 9);
	ASSERT_EQ (MemoHandleCount (slab.memo.parcs), 2u);
	// Input indices start at 0 within their own contour. The outline's 1 becomes slot 2; the
	// hole's 0 becomes 5 + 0 + 1 = 6.
	EXPECT_EQ ((*slab.memo.parcs)[0].begIndex, 2);
	EXPECT_EQ ((*slab.memo.parcs)[0].endIndex, 3);
	EXPECT_EQ ((*slab.memo.parcs)[1].begIndex, 6);
	EXPECT_EQ ((*slab.memo.parcs)[1].endIndex, 7);
	EXPECT_DOUBLE_EQ ((*slab.memo.parcs)[1].arcAngle, 1.0);

	// Nine points plus slot 0, which holds no point.
	ASSERT_EQ (MemoHandleCount (slab.memo.coords), 10u);
	EXPECT_DOUBLE_EQ ((*slab.memo.coords)[5].x, 0.0);	// the outline closed on its first point
	EXPECT_DOUBLE_EQ ((*slab.memo.coords)[6].x, 2.0);
	EXPECT_DOUBLE_EQ ((*slab.memo.coords)[9].x, 2.0);	// the hole closed on its first point
	// A closing point takes the vertex id of the point it repeats, so slot 9 has the id of slot 6
	// and not a new one.
	EXPECT_EQ ((*slab.memo.vertexIDs)[9], 6u);
	EXPECT_EQ ((*slab.memo.vertexIDs)[0], 8u);		// the largest id
	// The edge trims run parallel to the coordinates, including slot 0, so both tables have ten
	// entries.
	ASSERT_EQ (MemoHandleCount (slab.memo.edgeTrims), 10u);
	EXPECT_EQ ((*slab.memo.edgeTrims)[3].sideType, APIEdgeTrim_Vertical);
}

TEST_F (ColumnSlabCreationTest, SlabOutlineLosesARepeatedFirstPointAndBothHoleSpellingsWork)
{
	json closed = Square (4.0);
	// Off by 0.0004 in x and in y, yet still taken as the first point repeated: closing points are
	// matched within a tolerance and not exactly.
	closed.push_back ({ { "x", 0.0004 }, { "y", -0.0004 } });
	for (const char* holeField : { "polygonOutline", "polygonCoordinates" }) {
		FilledItem slab = FillSlab ({ { "level", 0.0 }, { "polygonCoordinates", closed }, { "holes", { { { holeField, Square (1.0, 1.0, 1.0) } } } } });
		ASSERT_FALSE (slab.error.HasValue ()) << holeField << slab.Error ();
		// Twice four points and a closing one. Had the repeated point been kept, the outline would
		// take six slots and the count would be 11.
		EXPECT_EQ (slab.element.slab.poly.nCoords, 10) << holeField;
		EXPECT_EQ (slab.element.slab.poly.nSubPolys, 2) << holeField;
		EXPECT_EQ (slab.element.slab.poly.nArcs, 0) << holeField;
		// Without arcs no handle is made at all; an arc table of length zero would not pass.
		EXPECT_EQ (slab.memo.parcs, nullptr) << holeField;
	}
}

// Geometry is checked item by item, and a bad one is answered at its own place in the list while
// the rest of the batch goes on.
TEST_F (ColumnSlabCreationTest, SlabGeometryErrorsAnswerTheItemOnly)
{
	const json two = json::array ({ { { "x", 0.0 }, { "y", 0.0 } }, { { "x", 1.0 }, { "y", 0.0 } } });
	struct Case {
		const char* name;
		json        item;
		std::string message;
	};
	const Case cases[] = {
		{ "two outline points", { { "level", 0.0 }, { "polygonCoordinates", two } },
		  "Invalid slab geometry: 'polygonOutline' must contain at least 3 coordinates." },
		{ "two hole points", { { "level", 0.0 }, { "polygonCoordinates", Square (4.0) }, { "holes", { { { "polygonOutline", two } } } } },
		  "Invalid slab geometry: Invalid hole at index 0: the hole outline must contain at least 3 coordinates." },
		{ "unreadable hole", { { "level", 0.0 }, { "polygonCoordinates", Square (4.0) }, { "holes", { { { "outline", Square (1.0) } } } } },
		  "Invalid slab geometry: Invalid hole at index 0: each hole must be an object with a 'polygonOutline' (or legacy 'polygonCoordinates') coordinate array." },
	};
	// Items and expected answers grow together, because the answers are matched to the items by
	// position.
	json items = json::array ();
	json expected = json::array ();
	for (const Case& c : cases) {
		items.push_back (c.item);
		expected.push_back (ErrorAnswer (BadParameter, c.message));
	}
	// The good slab comes last, after three refused ones, to show that they do not end the batch.
	items.push_back ({ { "level", 0.0 }, { "polygonCoordinates", Square (4.0) } });
	const json answer = CreateSlabs (items);
	// Checked before the loop, which indexes the answer by position.
	ASSERT_EQ (answer["elements"].size (), items.size ()) << answer;
	for (size_t i = 0; i < std::size (cases); ++i)
		EXPECT_EQ (answer["elements"][i], expected[i]) << cases[i].name;
	EXPECT_TRUE (answer["elements"].back ().contains ("elementId")) << answer;
	// One stored element means that the refused items left nothing behind in the project.
	EXPECT_EQ (acstub::GetAllElementGuids ().size (), 1u);
}

TEST_F (ColumnSlabCreationTest, ThreePointSlabClosedOnItsFirstIsLeftToArchicad)
{
	// The count check comes before the closing point is dropped: two points remain, and
	// Archicad refuses the polygon.
	const json outline = json::array ({ { { "x", 0.0 }, { "y", 0.0 } }, { { "x", 1.0 }, { "y", 0.0 } }, { { "x", 0.0 }, { "y", 0.0 } } });
	const json answer = CreateSlabs ({ { { "level", 0.0 }, { "polygonCoordinates", outline } } });
	// The code and the text are those of the failed creation, not an "Invalid slab geometry"
	// message, which shows that the item passed the command's own checks.
	EXPECT_EQ (answer, json ({ { "elements", { ErrorAnswer (static_cast<int> (APIERR_IRREGULARPOLY), "Failed to create new Slab") } } }));
}

TEST_F (ColumnSlabCreationTest, FailedTableAllocationIsOutOfMemoryAndLeaksNothing)
{
	// The arc is needed here: without one the arc table would not be allocated, and the sixth
	// round would have no allocation to fail.
	const json item = { { "level", 0.0 }, { "polygonCoordinates", Square (4.0) },
						{ "polygonArcs", { { { "begIndex", 0 }, { "endIndex", 1 }, { "arcAngle", 0.5 } } } } };
	// Coordinates, vertex ids, edge trims, side materials, contour ends and arcs: any may fail.
	for (int nth = 1; nth <= 6; ++nth) {
		// Taken before the inner block and compared after it, when its locals are gone as well, so
		// what remains can only be a handle that was not released.
		const Int64 handlesBefore = acstub::LiveHandleCount ();
		{
			API_Element slab {};
			slab.header.type = API_ElemType (API_SlabID);
			// Starts empty instead of on the tool defaults, so that the allocations counted are
			// those of the build itself.
			API_ElementMemo memo {};
			GS::Array<GS::ObjectState> coordinates;
			GS::Array<GS::ObjectState> arcs;
			// The input is unpacked before the fault is armed; the count to nth then starts with
			// the memo tables.
			ItemOf (item).Get ("polygonCoordinates", coordinates);
			ItemOf (item).Get ("polygonArcs", arcs);
			GSErrCode allocationError = NoError;
			acstub::InjectFault ("BMAllocateHandle", ErrMemoryFull, acstub::FaultMode::Nth, nth);
			// The message alone does not tell bad geometry from lack of memory. The last argument
			// does: it becomes APIERR_MEMFULL although the fault raised ErrMemoryFull.
			const auto message = BuildSlabMemoFromGeometry (slab, memo, coordinates, arcs, {}, &allocationError);
			acstub::ClearFaults ();
			EXPECT_TRUE (message.HasValue ()) << nth;
			EXPECT_EQ (allocationError, APIERR_MEMFULL) << nth;
			// Tables made before the failing one are in the memo and belong to the caller, who has
			// to dispose of them even though the build failed.
			ACAPI_DisposeElemMemoHdls (&memo);
		}
		EXPECT_EQ (acstub::LiveHandleCount (), handlesBefore) << nth;
	}

	// Through the command the item answers Archicad's out-of-memory code.
	API_Element slab {};
	slab.header.type = API_ElemType (API_SlabID);
	API_ElementMemo memo {};
	ASSERT_EQ (ACAPI_Element_GetDefaults (&slab, &memo), NoError);
	// Stories and input are prepared ahead of the fault, so that the first allocation to fail is
	// one made inside SetTypeSpecificParameters.
	const StoryMap        stories = GetStories ();
	const GS::ObjectState input = ItemOf (item);
	acstub::InjectFault ("BMAllocateHandle", ErrMemoryFull, acstub::FaultMode::Nth, 1);
	const GS::Optional<GS::ObjectState> error = CreateSlabsCommand ().SetTypeSpecificParameters (slab, memo, stories, input);
	acstub::ClearFaults ();
	ACAPI_DisposeElemMemoHdls (&memo);
	ASSERT_TRUE (error.HasValue ());
	// The code must not be the bad parameter code, which the geometry errors above answer.
	EXPECT_EQ (json::parse (GS::ObjectStateToJSON (*error))["error"]["code"], static_cast<int> (APIERR_MEMFULL));
}

// ---- structure ------------------------------------------------------------------------------

TEST_F (ColumnSlabCreationTest, SlabStructureChoicesAndTheirMessages)
{
	const json composite = IdOf (API_CompWallID, 1);
	const json material = IdOf (API_BuildingMaterialID, 2);
	const json profile = IdOf (API_ProfileID, 1);
	// If one of these attributes were missing, its id would hold the null guid and some cases
	// below could be refused for the wrong reason.
	ASSERT_NE (composite["guid"], Text (APINULLGuid));
	ASSERT_NE (material["guid"], Text (APINULLGuid));
	ASSERT_NE (profile["guid"], Text (APINULLGuid));
	struct Case {
		const char* name;
		json        fields;
		std::string message;
	};
	// Conflicts are found from the fields given: a named type with a foreign id, or two ids
	// without a type. Names are matched with their case. A guid that exists under another
	// attribute type is refused just like an unknown one.
	const Case cases[] = {
		{ "Basic with composite", { { "structureType", "Basic" }, { "compositeId", composite } },
		  "'structureType=Basic' cannot be combined with 'compositeId' or 'profileId'." },
		{ "Composite with material", { { "structureType", "Composite" }, { "buildingMaterialId", material } },
		  "'structureType=Composite' cannot be combined with 'buildingMaterialId' or 'profileId'." },
		{ "two ids", { { "buildingMaterialId", material }, { "compositeId", composite } },
		  "Only one of 'buildingMaterialId', 'compositeId' or 'profileId' may be provided at a time." },
		{ "Profile on a slab", { { "structureType", "Profile" } }, "'structureType=Profile' is not supported for this element type." },
		{ "profile id on a slab", { { "profileId", profile } }, "'profileId' is not supported for this element type." },
		{ "lower-case name", { { "structureType", "basic" } }, "Invalid 'structureType'. Use 'Basic', 'Composite' or 'Profile'." },
		{ "unknown composite", { { "compositeId", Id (Text (UnknownGuid)) } }, "Invalid attribute reference in 'compositeId'." },
		{ "material guid as composite", { { "compositeId", material } }, "Invalid attribute reference in 'compositeId'." },
		{ "id without guid", { { "buildingMaterialId", json::object () } }, "Invalid attribute reference in 'buildingMaterialId'." },
	};
	for (const Case& c : cases) {
		json item = { { "level", 0.0 }, { "polygonCoordinates", Square (4.0) } };
		// The rest of the item is valid in every case, so the refusal can come only from the
		// structure fields.
		item.update (c.fields);
		EXPECT_EQ (FillSlab (item).Error (), ErrorAnswer (BadParameter, c.message)) << c.name;
	}

	// No structureType is given here: the compositeId on its own makes the slab composite.
	FilledItem asComposite = FillSlab ({ { "level", 0.0 }, { "polygonCoordinates", Square (4.0) }, { "compositeId", composite } });
	ASSERT_FALSE (asComposite.error.HasValue ()) << asComposite.Error ();
	EXPECT_EQ (asComposite.element.slab.modelElemStructureType, API_CompositeStructure);
	EXPECT_EQ (asComposite.element.slab.composite, API_AttributeIndex (1));

	FilledItem asBasic = FillSlab ({ { "level", 0.0 }, { "polygonCoordinates", Square (4.0) }, { "structureType", "Basic" }, { "buildingMaterialId", material } });
	ASSERT_FALSE (asBasic.error.HasValue ()) << asBasic.Error ();
	EXPECT_EQ (asBasic.element.slab.modelElemStructureType, API_BasicStructure);
	EXPECT_EQ (asBasic.element.slab.buildingMaterial, API_AttributeIndex (2));
	// Choosing Basic also clears the composite index, so no composite is left beside the building
	// material.
	EXPECT_EQ (asBasic.element.slab.composite, API_AttributeIndex (0));
}

TEST_F (ColumnSlabCreationTest, StructureSelectionWithProfilesAndTheCallersType)
{
	const json material = IdOf (API_BuildingMaterialID, 1);
	const json profile = IdOf (API_ProfileID, 1);
	StructureSelection selection;
	// The caller puts in the element's present type beforehand, and the parser overwrites it only
	// when the input chooses one.
	selection.type = 2;
	EXPECT_FALSE (ParseStructureSelection (ItemOf (json::object ()), true, selection).HasValue ());
	EXPECT_EQ (selection.type, 2);		// nothing chosen: the caller's type stays

	// Called with true, the parser accepts a profile, which the slab command refuses above. The id
	// alone moves the type from 2 to 3.
	EXPECT_FALSE (ParseStructureSelection (ItemOf ({ { "profileId", profile } }), true, selection).HasValue ());
	EXPECT_EQ (selection.type, 3);
	EXPECT_EQ (selection.profileIndex, API_AttributeIndex (1));

	const auto message = ParseStructureSelection (ItemOf ({ { "structureType", "Profile" }, { "buildingMaterialId", material } }), true, selection);
	ASSERT_TRUE (message.HasValue ());
	EXPECT_EQ (message->ToUTF8 (), "'structureType=Profile' cannot be combined with 'buildingMaterialId' or 'compositeId'.");

	// An id object that holds no guid is refused without asking Archicad.
	acstub::ClearCallLog ();
	// Any value other than 0 would do: it shows that a refused id leaves the caller's index as it
	// was.
	API_AttributeIndex index (7);
	EXPECT_FALSE (ResolveAttributeIndex (ItemOf (json::object ()), API_ProfileID, index));
	EXPECT_FALSE (ResolveAttributeIndex (ItemOf (Id (Text (APINULLGuid))), API_ProfileID, index));
	EXPECT_EQ (index, API_AttributeIndex (7));
	EXPECT_TRUE (acstub::GetCalls ("ACAPI_Attribute_Get").empty ());
}

// ---- columns --------------------------------------------------------------------------------

TEST_F (ColumnSlabCreationTest, ColumnSlantHeightAnchorAndCrossSection)
{
	const json profile = IdOf (API_ProfileID, 1);
	// Pairs of fields that could contradict each other: an angle with isSlanted false, and
	// circleBased with a profile.
	FilledItem column = FillColumn ({ { "coordinates", { { "x", 1.0 }, { "y", 2.0 }, { "z", 0.0 } } },
									  { "height", 2.5 },
									  { "slantAngle", 0.3 },
									  { "isSlanted", false },
									  { "coreAnchor", "BottomRight" },
									  { "circleBased", true },
									  { "width", 0.4 },
									  { "profileId", profile } });
	ASSERT_FALSE (column.error.HasValue ()) << column.Error ();
	const API_ColumnType& record = column.element.column;
	EXPECT_DOUBLE_EQ (record.origoPos.x, 1.0);
	EXPECT_DOUBLE_EQ (record.origoPos.y, 2.0);
	EXPECT_DOUBLE_EQ (record.height, 2.5);
	// A given height goes with a top that is linked to no story.
	EXPECT_EQ (record.relativeTopStory, 0);
	// An explicit isSlanted wins over what the angle suggests, while the angle is stored all the
	// same.
	EXPECT_FALSE (record.isSlanted);
	EXPECT_DOUBLE_EQ (record.slantAngle, 0.3);
	EXPECT_EQ (record.coreAnchor, APIAnc_RB);
	// The structure of a column sits in its segments, which are in the memo and not in the element
	// record.
	ASSERT_EQ (MemoPtrCount (column.memo.columnSegments), 1u);
	const API_AssemblySegmentData& segment = column.memo.columnSegments[0].assemblySegmentData;
	EXPECT_EQ (segment.modelElemStructureType, API_ProfileStructure);
	EXPECT_EQ (segment.profileAttr, API_AttributeIndex (1));
	// The profile decides the shape, so circleBased true from the input does not survive, while
	// the width still does.
	EXPECT_FALSE (segment.circleBased);
	EXPECT_DOUBLE_EQ (segment.nominalWidth, 0.4);

	// Without isSlanted the angle alone makes the column slanted, and an unknown anchor name reads
	// as the middle one.
	FilledItem slanted = FillColumn ({ { "coordinates", { { "x", 0.0 }, { "y", 0.0 }, { "z", 0.0 } } }, { "slantAngle", 0.3 }, { "coreAnchor", "Nowhere" } });
	EXPECT_TRUE (slanted.element.column.isSlanted);
	EXPECT_EQ (slanted.element.column.coreAnchor, APIAnc_MM);
}

TEST_F (ColumnSlabCreationTest, AttributeIdsNamingNothingFailTheColumn)
{
	const json at = { { "x", 0.0 }, { "y", 0.0 }, { "z", 0.0 } };
	// An unknown guid, a guid of the wrong attribute type and a good one. The last has to be
	// created in spite of the two before it.
	const json answer = CreateColumns ({ { { "coordinates", at }, { "buildingMaterialId", Id (Text (UnknownGuid)) } },
										 { { "coordinates", at }, { "profileId", IdOf (API_BuildingMaterialID, 1) } },
										 { { "coordinates", at }, { "buildingMaterialId", IdOf (API_BuildingMaterialID, 2) } } });
	ASSERT_EQ (answer["elements"].size (), 3u) << answer;
	EXPECT_EQ (answer["elements"][0], ErrorAnswer (BadParameter, "Invalid attribute reference in 'buildingMaterialId'."));
	EXPECT_EQ (answer["elements"][1], ErrorAnswer (BadParameter, "Invalid attribute reference in 'profileId'."));
	ASSERT_TRUE (answer["elements"][2].contains ("elementId")) << answer;
	acstub::ElementMemoData memo;
	API_Element stored {};
	// The stored memo is fetched along with the element, since the building material is kept in
	// the column's first segment.
	ASSERT_TRUE (acstub::GetStoredElement (APIGuidFromString (answer["elements"][2]["elementId"]["guid"].get<std::string> ().c_str ()), stored, &memo));
	ASSERT_TRUE (memo.columnSegments.has_value ());
	EXPECT_EQ (memo.columnSegments->at (0).assemblySegmentData.buildingMaterial, API_AttributeIndex (2));
}

// ---- stories --------------------------------------------------------------------------------

TEST_F (ColumnSlabCreationTest, StoryComesFromZUnlessGivenAndMustFitSixteenBits)
{
	// Stories: 0 at level 0, 1 at level 3.
	struct Case {
		const char* name;
		json        extra;
		double      z;
		short       floor;
		double      offset;
	};
	// The story is the highest one at or below z, or the lowest when z is under them all, and the
	// element stores its height relative to that story: 4 - 3 = 1 and -1 - 0 = -1. A given
	// floorIndex changes the story but not the height, so 0.5 on story 1 becomes 0.5 - 3 = -2.5.
	const Case cases[] = {
		{ "above the first floor", json::object (), 4.0, 1, 1.0 },
		{ "below the lowest story", json::object (), -1.0, 0, -1.0 },
		{ "given story", { { "floorIndex", 1 } }, 0.5, 1, -2.5 },
	};
	for (const Case& c : cases) {
		json column = { { "coordinates", { { "x", 0.0 }, { "y", 0.0 }, { "z", c.z } } } };
		column.update (c.extra);
		FilledItem filledColumn = FillColumn (column);
		EXPECT_EQ (filledColumn.element.header.floorInd, c.floor) << c.name;
		EXPECT_DOUBLE_EQ (filledColumn.element.column.bottomOffset, c.offset) << c.name;

		// For a slab the input level plays the part of z: it is an absolute height that is turned
		// into an offset from the story.
		json slab = { { "level", c.z }, { "polygonCoordinates", Square (1.0) } };
		slab.update (c.extra);
		FilledItem filledSlab = FillSlab (slab);
		EXPECT_EQ (filledSlab.element.header.floorInd, c.floor) << c.name;
		EXPECT_DOUBLE_EQ (filledSlab.element.slab.level, c.offset) << c.name;
	}

	const json outOfRange = ErrorAnswer (BadParameter, "The value of 'floorIndex' is out of range.");
	// The story index is a short, which ends at 32767 and -32768, so the first two lie just
	// outside or well outside it. A fraction is refused with the same message and is not rounded.
	for (const json& floorIndex : { json (40000), json (-32769), json (1.5) }) {
		EXPECT_EQ (FillColumn ({ { "coordinates", { { "x", 0.0 }, { "y", 0.0 }, { "z", 0.0 } } }, { "floorIndex", floorIndex } }).Error (), outOfRange) << floorIndex;
		EXPECT_EQ (FillSlab ({ { "level", 0.0 }, { "polygonCoordinates", Square (1.0) }, { "floorIndex", floorIndex } }).Error (), outOfRange) << floorIndex;
	}
}

// ---- the floor plan switch ------------------------------------------------------------------

TEST_F (ColumnSlabCreationTest, FloorPlanSwitchOnlyWhenAnotherDatabaseIsCurrent)
{
	API_WindowInfo current {};
	// Starts as true so that the call has to write false, not merely leave it alone.
	bool           switched = true;
	acstub::ClearCallLog ();
	EXPECT_EQ (SwitchCurrentDatabaseToFloorPlan (current, switched), NoError);
	EXPECT_FALSE (switched);
	EXPECT_EQ (current.typeID, APIWind_FloorPlanID);
	// When the floor plan is already current, no change is requested at all.
	EXPECT_TRUE (acstub::GetCalls ("ACAPI_Database_ChangeCurrentDatabase").empty ());

	API_DatabaseInfo detail = acstub::AddDatabase (APIWind_DetailID, "Detail", "D1");
	ASSERT_EQ (ACAPI_Database_ChangeCurrentDatabase (&detail), NoError);
	EXPECT_EQ (SwitchCurrentDatabaseToFloorPlan (current, switched), NoError);
	EXPECT_TRUE (switched);
	// The database that was current before the switch is handed back, which is what a caller needs
	// in order to return to it.
	EXPECT_EQ (current.typeID, APIWind_DetailID);
	API_DatabaseInfo now {};
	ASSERT_EQ (ACAPI_Database_GetCurrentDatabase (&now), NoError);
	EXPECT_EQ (now.typeID, APIWind_FloorPlanID);

	// The successful switch above left the floor plan current, so the detail has to be made
	// current again for there to be something to switch.
	ASSERT_EQ (ACAPI_Database_ChangeCurrentDatabase (&detail), NoError);
	// Armed only after the test's own change of database, so that it strikes the one made inside
	// the switch.
	acstub::InjectFault ("ACAPI_Database_ChangeCurrentDatabase", APIERR_GENERAL, acstub::FaultMode::Next);
	EXPECT_EQ (SwitchCurrentDatabaseToFloorPlan (current, switched), APIERR_GENERAL);
	// The flag was still true from the call before. A failed switch has to clear it, so that a
	// caller does not try to undo a change that never happened.
	EXPECT_FALSE (switched);
}

}
