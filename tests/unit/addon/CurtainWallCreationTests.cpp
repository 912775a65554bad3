// Curtain wall creation: the pattern and cell readers, the item reader's refusals, and a whole
// CreateCurtainWalls run that lays out the grid of the new curtain wall.
#include "Commands/Element/Common/CurtainWallPatterns.hpp"
#include "Commands/Element/Creation/CreationCommands.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIDefaults.hpp"
#include "Converters/Stories.hpp"
#include "GSRoot/ObjectStateJSON.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include "DirectExecution.hpp"
#include "TestJson.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using nlohmann::json;
using namespace TestJson;

// Goes through JSON text, so the tests hand the readers an object parsed the same way as any JSON
// input. A failed parse is recorded but does not stop the test, and the object is returned as it
// then stands.
GS::ObjectState CurtainWallTestObject (const json& value)
{
	GS::ObjectState object;
	EXPECT_TRUE (GS::ObjectStateFromJSON (value.dump (), object)) << value.dump ();
	return object;
}

// The reverse trip. Answers are compared as parsed JSON, so the order of the fields plays no part.
json CurtainWallTestJson (const GS::ObjectState& object)
{
	return json::parse (GS::ObjectStateToJSON (object));
}

// Copies a raw block into a vector that can be compared by value. A null block gives an empty
// vector whatever the count says, so it is never dereferenced.
template <typename T>
std::vector<T> CurtainWallBlock (const T* block, size_t count)
{
	return block != nullptr ? std::vector<T> (block, block + count) : std::vector<T> {};
}

// The length comes from the record's own counter, so the counter and the block must agree for this
// copy to stay in bounds.
std::vector<double> SizesOf (const API_CWSegmentPatternData& pattern) { return CurtainWallBlock (pattern.sizes, pattern.nSizes); }
std::vector<UInt32> FlexibleOf (const API_CWSegmentPatternData& pattern) { return CurtainWallBlock (pattern.flexibleIndices, pattern.nFlexibleIndices); }

// The number of cells is taken from the allocated size, at 24 bytes a cell, and not from the
// pattern's columns and rows. A block of 48 bytes gives two cells, and a null block gives none.
std::vector<API_CWSegmentPatternCellData> CellsOf (const API_ElementMemo& memo)
{
	const size_t count = memo.cWallSegPatternCells != nullptr ? BMGetPtrSize (reinterpret_cast<GSConstPtr> (memo.cWallSegPatternCells)) / 24 : 0;
	return CurtainWallBlock (memo.cWallSegPatternCells, count);
}

// Fixes the order used by every expected cell in these tests: crossing type, the two panel
// classes, then the left, bottom and crossing frame classes. { 0, 2, 2, 4, 4, 4 } is therefore a
// cell with panel class 2 on both sides.
json CellJson (const API_CWSegmentPatternCellData& cell)
{
	return { cell.crossingFrameType, cell.panelClass, cell.rightPanelClass, cell.leftFrameClass, cell.bottomFrameClass, cell.crossingFrameClass };
}

json Point (double x, double y) { return { { "x", x }, { "y", y } }; }

// An L-shaped reference line with legs of 6 and 4.5. The update replaces whole top-level fields,
// so a "primaryPattern" in extra is taken as given and nothing inside it is merged.
json FacadeItem (json extra = json::object ())
{
	json item = { { "coordinates", { Point (0, 0), Point (6, 0), Point (6, 4.5) } } };
	item.update (extra);
	return item;
}

// The Curtain Wall tool defaults as the pipeline hands them to the item reader.
struct CurtainWallDefaults {
	// The type has to be in the header before the call, because it selects the tool whose defaults
	// are returned.
	CurtainWallDefaults ()
	{
		element.header.type = API_ElemType (API_CurtainWallID);
		EXPECT_EQ (ACAPI_Element_GetDefaults (&element, &memo), NoError);
	}
	// Frees whatever blocks the memo holds at the end. A test that swaps a block must free the old
	// one itself and leave in its place one from the same allocator, or null.
	~CurtainWallDefaults () { ACAPI_DisposeElemMemoHdls (&memo); }
	// A copy would share the memo's blocks, and both destructors would then free them.
	CurtainWallDefaults (const CurtainWallDefaults&) = delete;
	CurtainWallDefaults& operator= (const CurtainWallDefaults&) = delete;

	// Runs only the item reader, without creating an element. An empty result means the item was
	// accepted; otherwise it holds the error answer. The element and memo keep their changes, so a
	// second call on the same object starts from what the first one left.
	GS::Optional<GS::ObjectState> Fill (const json& item)
	{
		return CreateCurtainWallsCommand ().SetTypeSpecificParameters (element, memo, GetStories (), CurtainWallTestObject (item));
	}

	API_Element     element {};
	API_ElementMemo memo {};
};

class CurtainWallCreationTest : public ::testing::Test {
protected:
	void SetUp () override { acstub::ResetStandIn (); }
	void TearDown () override { acstub::ResetStandIn (); }
};

TEST_F (CurtainWallCreationTest, DoubleListTakesOnlyFlatListsOfNumbers)
{
	const struct {
		json                value;
		bool                read;
		std::vector<double> numbers;
	} cases[] = {
		{ { 1, 2.5, -3 }, true, { 1.0, 2.5, -3.0 } },
		{ json::array (), true, {} },
		{ { 1, "a" }, false, {} },
		{ { { 1 } }, false, {} },
		{ { 1, true }, false, {} },
		{ { 1, { { "x", 1 } } }, false, {} },
		{ 4, false, {} },
	};
	for (const auto& c : cases) {
		GS::Array<double> numbers;
		// The 9.0 already in the array tells three results apart: a successful read replaces it,
		// even with an empty list, a refused read leaves it alone, and a read that appended would
		// show it in front.
		numbers.Push (9.0);
		ASSERT_EQ (GetDoubleList (CurtainWallTestObject ({ { "key", c.value } }), "key", numbers), c.read) << c.value.dump ();
		const std::vector<double> expected = c.read ? c.numbers : std::vector<double> { 9.0 };
		EXPECT_EQ (std::vector<double> (numbers.begin (), numbers.end ()), expected) << c.value.dump ();
	}
	GS::Array<double> untouched;
	// A missing key is refused, unlike an empty list, which counts as read.
	EXPECT_FALSE (GetDoubleList (CurtainWallTestObject (json::object ()), "key", untouched));
}

TEST_F (CurtainWallCreationTest, PatternSizesAndFlexibleIndices)
{
	const std::string indexMessage = "primaryPattern.flexibleIndices must only contain indices from 0 to 1.";
	const std::string listMessage = "primaryPattern.sizes must be a non-empty list of numbers.";
	// An empty message marks a row that must be accepted. Without flexibleIndices every size is
	// flexible; an empty list makes none flexible. Repeats are dropped and the first occurrence
	// keeps its place, so { 1, 0, 1 } becomes { 1, 0 }. With two sizes the highest index is 1,
	// hence the refusal of 2.
	const struct {
		json                pattern;
		std::string         message;
		std::vector<UInt32> flexible;
	} cases[] = {
		{ { { "sizes", { 1.2, 0.6 } } }, "", { 0, 1 } },
		{ { { "sizes", { 1.2, 0.6 } }, { "flexibleIndices", { 1, 1 } } }, "", { 1 } },
		{ { { "sizes", { 1.2, 0.6 } }, { "flexibleIndices", json::array () } }, "", {} },
		{ { { "sizes", { 1.2, 0.6 } }, { "flexibleIndices", { 1, 0, 1 } } }, "", { 1, 0 } },
		{ { { "sizes", { 1.2, 0.6 } }, { "flexibleIndices", { 2 } } }, indexMessage, {} },
		{ { { "sizes", { 1.2, 0.6 } }, { "flexibleIndices", { 0.5 } } }, indexMessage, {} },
		{ { { "sizes", { 1.2, 0.6 } }, { "flexibleIndices", { -1 } } }, indexMessage, {} },
		{ { { "sizes", { 1.2, 0.6 } }, { "flexibleIndices", { "0" } } }, "primaryPattern.flexibleIndices must be a list of integers.", {} },
		{ { { "sizes", { 1, "a" } } }, listMessage, {} },
		{ { { "sizes", { { 1 } } } }, listMessage, {} },
		{ { { "sizes", json::array () } }, listMessage, {} },
		{ json::object (), listMessage, {} },
		{ { { "sizes", { 0.9, 0 } } }, "primaryPattern.sizes must only contain positive numbers.", {} },
		{ { { "sizes", { 1 } }, { "logic", "Even" } }, "primaryPattern.logic must be 'FixedSizes' or 'BestDivision'.", {} },
		{ { { "sizes", { 1 } }, { "origin", "Left" } },
		  "primaryPattern.origin must be 'StartWithPattern', 'StartFromCenter', 'AlignToCenter' or 'EndWithPattern'.", {} },
	};
	for (const auto& c : cases) {
		CurtainWallDefaults defaults;
		// A reference into the memo, so the blocks the reader stores in the record are released
		// together with the defaults.
		API_CWSegmentPatternData& record = defaults.memo.cWallSegPrimaryPattern;
		const std::vector<double> sizesBefore = SizesOf (record);
		const GS::Optional<GS::UniString> message = ApplyCurtainWallPattern (CurtainWallTestObject (c.pattern), "primaryPattern", record);
		if (!c.message.empty ()) {
			ASSERT_TRUE (message.HasValue ()) << c.pattern.dump ();
			EXPECT_EQ (message->ToUTF8 (), c.message) << c.pattern.dump ();
			// A refusal at any field, even one read after valid sizes, must leave the earlier
			// sizes in place.
			EXPECT_EQ (SizesOf (record), sizesBefore) << c.pattern.dump ();
			continue;
		}
		// The streamed text is evaluated only when the assertion fails, which is exactly when
		// message has a value to read.
		ASSERT_FALSE (message.HasValue ()) << c.pattern.dump () << " " << message->ToUTF8 ();
		// The literals here and below fit every accepted row because all of them give the same two
		// sizes. A new row with other sizes would need its own expected values.
		EXPECT_EQ (SizesOf (record), (std::vector<double> { 1.2, 0.6 }));
		EXPECT_EQ (FlexibleOf (record), c.flexible) << c.pattern.dump ();
		EXPECT_EQ (record.repeatUnits, 1);
		EXPECT_EQ (record.lastSizeIndex, 1);
	}
}

TEST_F (CurtainWallCreationTest, PatternLogicAndOriginOverTheDefaults)
{
	const struct {
		Int32 defaultLogic;
		json  fields;
		Int32 logic;
		Int32 origin;
	} cases[] = {
		{ 2, json::object (), 0, 3 },	// the third logic is not kept
		{ 1, json::object (), 1, 3 },
		{ 1, { { "logic", "FixedSizes" }, { "origin", "AlignToCenter" } }, 0, 2 },
		{ 0, { { "logic", "BestDivision" }, { "origin", "StartWithPattern" } }, 1, 0 },
	};
	for (const auto& c : cases) {
		API_CWSegmentPatternData record {};
		record.logic = c.defaultLogic;
		// A starting origin of 3 differs from both origins named in the table, so a row that still
		// ends with 3 shows that a missing origin keeps the default.
		record.origin = 3;
		json pattern = { { "sizes", { 2.0 } } };
		pattern.update (c.fields);
		ASSERT_FALSE (ApplyCurtainWallPattern (CurtainWallTestObject (pattern), "secondaryPattern", record).HasValue ()) << pattern.dump ();
		EXPECT_EQ (record.logic, c.logic) << pattern.dump ();
		EXPECT_EQ (record.origin, c.origin) << pattern.dump ();
		API_ElementMemo memo {};
		// The record was filled outside any memo, so it is lent to one just to have its blocks
		// freed. Both copies point to the same blocks, and record must not be used after the
		// disposal.
		memo.cWallSegPrimaryPattern = record;
		ACAPI_DisposeElemMemoHdls (&memo);
	}
	// The logic is written as soon as it is read, even when a later field is refused.
	API_CWSegmentPatternData record {};
	// One size allows only index 0, so the flexible index 3 is refused after the logic has already
	// gone from 2 to 1. The sizes stay null, which shows that they are stored only once the other
	// fields have passed. A caller cannot take a refused record as wholly unchanged.
	record.logic = 2;
	EXPECT_TRUE (ApplyCurtainWallPattern (CurtainWallTestObject ({ { "sizes", { 1 } }, { "logic", "BestDivision" }, { "flexibleIndices", { 3 } } }),
										  "primaryPattern", record).HasValue ());
	EXPECT_EQ (record.logic, 1);
	EXPECT_EQ (record.sizes, nullptr);
}

TEST_F (CurtainWallCreationTest, CellsAreRebuiltForTheNewPatternAndAssigned)
{
	// The defaults: a unit of 2 columns by 1 row, cells (0 1 1 4 4 4) and (0 2 2 4 4 4).
	const json first = { 0, 1, 1, 4, 4, 4 };
	const json second = { 0, 2, 2, 4, 4, 4 };
	// Expected cells are in CellJson order. A field missing from a cell entry keeps its value,
	// except that panelClassIndex alone also sets the right panel class: the first cell goes from
	// 1, 1 to 2, 2. In the last row, 2 columns by 2 rows need 4 cells instead of 2, so all start
	// as copies of the first.
	const struct {
		json              fields;
		std::vector<json> cells;
	} cases[] = {
		{ json::object (), { first, second } },
		// Three columns: every cell from the defaults' first one.
		{ { { "primaryPattern", { { "sizes", { 1, 1, 1 } } } } }, { first, first, first } },
		// As many cells as before: their assignments stay, whatever the sizes.
		{ { { "primaryPattern", { { "sizes", { 0.5, 2 } } } } }, { first, second } },
		{ { { "cells", { { { "columnIndex", 0 }, { "rowIndex", 0 }, { "panelClassIndex", 2 } } } } }, { { 0, 2, 2, 4, 4, 4 }, second } },
		{ { { "cells", { { { "columnIndex", 1 }, { "rowIndex", 0 }, { "panelClassIndex", 0 }, { "rightPanelClassIndex", 1 },
						   { "leftFrameClassIndex", 3 }, { "bottomFrameClassIndex", 0 }, { "crossingFrameClassIndex", 4 },
						   { "crossingFrameType", "FromTopLeftToBottomRight" } } } } },
		  { first, { 2, 0, 1, 3, 0, 4 } } },
		{ { { "secondaryPattern", { { "sizes", { 1, 2 } } } }, { "cells", { { { "columnIndex", 1 }, { "rowIndex", 1 }, { "crossingFrameType", "None" } } } } },
		  { first, first, first, first } },
	};
	for (const auto& c : cases) {
		CurtainWallDefaults defaults;
		// The whole item goes through the reader, so the cell indices are checked against the
		// pattern given in the same item: row index 1 is valid only because that item's secondary
		// pattern has two sizes.
		ASSERT_FALSE (defaults.Fill (FacadeItem (c.fields)).HasValue ()) << c.fields.dump ();
		std::vector<json> cells;
		for (const API_CWSegmentPatternCellData& cell : CellsOf (defaults.memo))
			cells.push_back (CellJson (cell));
		EXPECT_EQ (cells, c.cells) << c.fields.dump ();
	}
}

TEST_F (CurtainWallCreationTest, RefusedCellsLeaveTheMemoAsItWas)
{
	const json cell = { { "columnIndex", 0 }, { "rowIndex", 0 } };
	// Works on a copy of the valid cell, so each row differs from an acceptable entry only in the
	// field it adds.
	const auto with = [&] (json extra) { json entry = cell; entry.update (extra); return entry; };
	// 4294967296 is 2 to the power of 32 and would turn into the valid column 0 if it were cut to
	// 32 bits before the check. The refusal shows that the range is tested on the full value, as
	// does 5000000000 appearing whole in its message.
	const struct {
		json        cells;
		std::string message;
	} cases[] = {
		{ { { { "columnIndex", 0 } } }, "cells[0].rowIndex must be between 0 and 0 (the pattern has 1 rows)." },
		{ { cell, { { "rowIndex", 0 } } }, "cells[1].columnIndex must be between 0 and 1 (the pattern has 2 columns)." },
		{ { with ({ { "columnIndex", 4294967296LL } }) }, "cells[0].columnIndex must be between 0 and 1 (the pattern has 2 columns)." },
		{ { with ({ { "panelClassIndex", 3 } }) }, "cells[0].panelClassIndex 3 is not a panel class of the curtain wall (0 or 1 to 2)." },
		{ { with ({ { "rightPanelClassIndex", -1 } }) }, "cells[0].rightPanelClassIndex -1 is not a panel class of the curtain wall (0 or 1 to 2)." },
		{ { with ({ { "leftFrameClassIndex", 5 } }) }, "cells[0].leftFrameClassIndex 5 is not a frame class of the curtain wall (0 to 3, or 4 to 4)." },
		{ { with ({ { "bottomFrameClassIndex", 5 } }) }, "cells[0].bottomFrameClassIndex 5 is not a frame class of the curtain wall (0 to 3, or 4 to 4)." },
		{ { with ({ { "crossingFrameClassIndex", 5000000000LL } }) },
		  "cells[0].crossingFrameClassIndex 5000000000 is not a frame class of the curtain wall (0 to 3, or 4 to 4)." },
		{ { with ({ { "crossingFrameType", "Diagonal" } }) },
		  "cells[0].crossingFrameType must be 'None', 'FromBottomLeftToTopRight' or 'FromTopLeftToBottomRight'." },
	};
	for (const auto& c : cases) {
		CurtainWallDefaults defaults;
		const API_CWSegmentPatternCellData* before = defaults.memo.cWallSegPatternCells;
		const std::vector<API_CWSegmentPatternCellData> cellsBefore = CellsOf (defaults.memo);
		const GS::Optional<GS::ObjectState> error = defaults.Fill (FacadeItem ({ { "cells", c.cells } }));
		ASSERT_TRUE (error.HasValue ()) << c.cells.dump ();
		EXPECT_EQ (CurtainWallTestJson (*error), ErrorAnswer (BadParameters, c.message)) << c.cells.dump ();
		// The same address means that no rebuilt block was put in the memo before the refusal.
		EXPECT_EQ (defaults.memo.cWallSegPatternCells, before);
		EXPECT_EQ (CellsOf (defaults.memo).size (), cellsBefore.size ());
	}
}

TEST_F (CurtainWallCreationTest, FrameClassesOfACurtainWallWithoutClassesOfItsOwn)
{
	CurtainWallDefaults defaults;
	GSPtr frames = reinterpret_cast<GSPtr> (defaults.memo.cWallFrameClasses);
	// The call frees the block through the local pointer, so the memo's own pointer has to be
	// cleared separately. Otherwise the destructor would free the block a second time.
	BMKillPtr (&frames);
	defaults.memo.cWallFrameClasses = nullptr;
	// The count has to follow the block. The highest accepted frame class is 3 plus this count: 4
	// with the defaults' single class, 3 here.
	defaults.element.curtainWall.nFrameClasses = 0;
	const auto cell = [] (Int32 frameClass) {
		return FacadeItem ({ { "cells", { { { "columnIndex", 0 }, { "rowIndex", 0 }, { "leftFrameClassIndex", frameClass } } } } });
	};
	// Class 3 is accepted although the wall has no classes of its own, so 0 to 3 do not depend on
	// the count. In the message for class 4, the range "4 to 3" is simply empty.
	EXPECT_FALSE (defaults.Fill (cell (3)).HasValue ());
	const GS::Optional<GS::ObjectState> error = defaults.Fill (cell (4));
	ASSERT_TRUE (error.HasValue ());
	EXPECT_EQ (CurtainWallTestJson (*error),
			   ErrorAnswer (BadParameters, "cells[0].leftFrameClassIndex 4 is not a frame class of the curtain wall (0 to 3, or 4 to 3)."));
}

// The counts of the patterns never size a block on their own: a product past 32 bits is refused
// before anything is allocated, and a cell block shorter than the unit is read only as far as it goes.
TEST_F (CurtainWallCreationTest, CellCountsAreBoundedAndCellBlocksReadWithinTheirSize)
{
	const GS::Array<GS::ObjectState> noCells;
	{
		API_Element     element {};
		API_ElementMemo memo {};
		// Only the counts are set; there are no blocks behind them. 70000 by 70000 is
		// 4,900,000,000, which is more than 32 bits can hold, so the limit must be tested on a
		// wider product.
		memo.cWallSegPrimaryPattern.nSizes = 70000;
		memo.cWallSegSecondaryPattern.nSizes = 70000;
		const GS::Optional<GS::UniString> message = ApplyCurtainWallPatternCells (noCells, element, memo, true);
		ASSERT_TRUE (message.HasValue ());
		EXPECT_EQ (message->ToUTF8 (), "The curtain wall pattern has 70000 columns and 70000 rows: at most 65536 cells are supported.");
		EXPECT_EQ (memo.cWallSegPatternCells, nullptr);
		memo.cWallSegSecondaryPattern.nSizes = 0;
		EXPECT_EQ (ApplyCurtainWallPatternCells (noCells, element, memo, false)->ToUTF8 (), "The curtain wall has no pattern cells.");
	}
	CurtainWallDefaults defaults;
	// One cell in the block for a unit of two: both new cells come from it.
	API_CWSegmentPatternCellData* shortBlock = reinterpret_cast<API_CWSegmentPatternCellData*> (BMAllocatePtr (24, ALLOCATE_CLEAR, 0));
	*shortBlock = { 1, 2, 2, 5, 5, 5 };
	// The old block is freed before its pointer is overwritten. From then on the memo owns the
	// short block, and the reader or the destructor releases it.
	GSPtr old = reinterpret_cast<GSPtr> (defaults.memo.cWallSegPatternCells);
	BMKillPtr (&old);
	defaults.memo.cWallSegPatternCells = shortBlock;
	ASSERT_FALSE (ApplyCurtainWallPatternCells (noCells, defaults.element, defaults.memo, true).HasValue ());
	const std::vector<API_CWSegmentPatternCellData> cells = CellsOf (defaults.memo);
	// Stops the test if the rebuild did not give the full 2 by 1 unit, since the next line reads
	// the second cell.
	ASSERT_EQ (cells.size (), 2u);
	EXPECT_EQ (CellJson (cells[1]), (json { 1, 2, 2, 5, 5, 5 }));
}

TEST_F (CurtainWallCreationTest, ItemsThatCannotStandAreRefused)
{
	// A missing coordinates field gets the same answer as a list that is too short. Points 0.0005
	// apart already count as identical. Floor 40000 is beyond 32767, the most a 16-bit floor index
	// can hold.
	const struct {
		json        item;
		std::string message;
	} cases[] = {
		{ { { "coordinates", { Point (0, 0) } } }, "coordinates must have at least 2 points." },
		{ json::object (), "coordinates must have at least 2 points." },
		{ { { "coordinates", { Point (0, 0), Point (3, 0), Point (3.0005, 0) } } }, "Zero-length segment: coordinates[1] and coordinates[2] are identical." },
		{ FacadeItem ({ { "floorIndex", 40000 } }), "The value of 'floorIndex' is out of range." },
		{ FacadeItem ({ { "secondaryPattern", { { "sizes", { -1 } } } } }), "secondaryPattern.sizes must only contain positive numbers." },
	};
	for (const auto& c : cases) {
		CurtainWallDefaults defaults;
		const GS::Optional<GS::ObjectState> error = defaults.Fill (c.item);
		ASSERT_TRUE (error.HasValue ()) << c.item.dump ();
		EXPECT_EQ (CurtainWallTestJson (*error), ErrorAnswer (BadParameters, c.message)) << c.item.dump ();
	}
}

TEST_F (CurtainWallCreationTest, StoryLevelHeightAndReferenceLine)
{
	CurtainWallDefaults defaults;
	// The level is given as an absolute height and no floor is named, so the reader picks the
	// story itself. 3.5 lands on story 1 with 0.5 left over, which puts that story at 3.0.
	ASSERT_FALSE (defaults.Fill (FacadeItem ({ { "zCoordinate", 3.5 }, { "height", 2.5 } })).HasValue ());
	EXPECT_EQ (defaults.element.header.floorInd, 1);
	EXPECT_DOUBLE_EQ (defaults.element.curtainWall.storyRelLevel, 0.5);
	EXPECT_DOUBLE_EQ (defaults.element.curtainWall.segmentStoryRelLevel, 0.5);
	EXPECT_DOUBLE_EQ (defaults.element.curtainWall.height, 2.5);
	EXPECT_EQ (defaults.element.curtainWall.nSegments, 2u);
	ASSERT_NE (defaults.memo.coords, nullptr);
	// Three points take four slots because coordinate arrays in the API start at index 1 and leave
	// slot 0 unused. The third point is therefore at [3].
	EXPECT_EQ (BMGetHandleSize (reinterpret_cast<GSConstHandle> (defaults.memo.coords)), GSSize (4 * sizeof (API_Coord)));
	EXPECT_DOUBLE_EQ ((*defaults.memo.coords)[3].y, 4.5);

	CurtainWallDefaults onStory;
	// With a floor but no zCoordinate, the wall stands directly on that story, at relative level
	// 0.
	ASSERT_FALSE (onStory.Fill (FacadeItem ({ { "floorIndex", 1 } })).HasValue ());
	EXPECT_EQ (onStory.element.header.floorInd, 1);
	EXPECT_DOUBLE_EQ (onStory.element.curtainWall.storyRelLevel, 0.0);
}

TEST_F (CurtainWallCreationTest, CreateCurtainWallsLaysOutTheGrid)
{
	// One valid item and one that must be refused go in together. The second keeps the default
	// pattern of 2 columns, so its column index 2 is out of range. Its error must appear in its
	// own place in the answer without stopping the first wall.
	const json answer = ExecuteDirectly<CreateCurtainWallsCommand> ({ { "curtainWallsData", {
		FacadeItem ({ { "height", 3.0 },
					  { "primaryPattern", { { "sizes", { 1.5, 0.5 } }, { "logic", "FixedSizes" } } },
					  { "secondaryPattern", { { "sizes", { 1.0, 2.0 } } } },
					  { "cells", { { { "columnIndex", 1 }, { "rowIndex", 1 }, { "panelClassIndex", 2 } } } } }),
		FacadeItem ({ { "cells", { { { "columnIndex", 2 }, { "rowIndex", 0 } } } } }),
	} } });
	ASSERT_EQ (answer["elements"].size (), 2u) << answer.dump ();
	EXPECT_EQ (answer["elements"][1], ErrorAnswer (BadParameters, "cells[0].columnIndex must be between 0 and 1 (the pattern has 2 columns)."));
	ASSERT_TRUE (answer["elements"][0].contains ("elementId")) << answer.dump ();
	const API_Guid guid = APIGuidFromString (answer["elements"][0]["elementId"]["guid"].get<std::string> ().c_str ());

	API_Element wall {};
	wall.header.guid = guid;
	// The wall is read back from the project by its guid, so the checks below see what was stored
	// and not what the reader prepared.
	ASSERT_EQ (ACAPI_Element_Get (&wall), NoError);
	API_ElementMemo memo {};
	ASSERT_EQ (ACAPI_Element_GetMemo (guid, &memo), NoError);
	EXPECT_EQ (SizesOf (memo.cWallSegPrimaryPattern), (std::vector<double> { 1.5, 0.5 }));
	EXPECT_EQ (memo.cWallSegPrimaryPattern.logic, 0);
	EXPECT_EQ (CellsOf (memo).size (), 4u);
	// Fixed sizes along 6 m and 4.5 m: 3 units, then 2 units and a cut 1.5 m column; 2 rows up.
	EXPECT_EQ (wall.curtainWall.nSegments, 2u);
	// The 6 m leg holds 3 units of 2 columns, which is 6; the 4.5 m leg holds 4 full columns and
	// the cut one, which is 5. The rows of 1.0 and 2.0 fill the height of 3.0 once, so there are
	// 11 times 2 panels.
	EXPECT_EQ (wall.curtainWall.nPanels, (6u + 5u) * 2u);
	const size_t panels = BMGetPtrSize (reinterpret_cast<GSConstPtr> (memo.cWallPanels)) / sizeof (API_CWPanelType);
	// The count comes from the size of the block and must match nPanels. The assertion also guards
	// the indexing below.
	ASSERT_EQ (panels, 22u);
	// The panel in column 1 of row 1 takes the class its cell names.
	EXPECT_EQ (GS::UniString (memo.cWallPanels[6 + 1].className).ToUTF8 (), "Opaque");
	// The first leg has 6 columns, so its row 1 starts at panel 6. This neighbour in column 0 was
	// not named in cells and keeps the class copied from the defaults' first cell.
	EXPECT_EQ (GS::UniString (memo.cWallPanels[6].className).ToUTF8 (), "Glass");
	ACAPI_DisposeElemMemoHdls (&memo);
	// Must hold before back() is called, which is undefined on an empty list.
	ASSERT_FALSE (acstub::GetUndoSteps ().empty ());
	EXPECT_EQ (acstub::GetUndoSteps ().back ().title, "Create CurtainWall");
}

}
