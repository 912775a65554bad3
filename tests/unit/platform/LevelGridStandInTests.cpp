// The stand-in's grid elements and level dimensions: the Grid Tool's 'GREL' defaults and its
// objects, GDL texts and descriptions kept through the project file, and the level a new level
// dimension settles from its parent, kept with its note through the project file.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APILibraryParts.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"
#include "StandInCreation.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr Int32 GridVariation = 0x4752454C;	// 'GREL'

// Answers null when no parameter has the name. The pointer leads into the given vector, so it
// holds only while that vector lives and is not resized.
const API_AddParType* FindPar (const std::vector<acstub::StoredAddPar>& params, const char* name)
{
	auto it = std::find_if (params.begin (), params.end (), [&] (const API_AddParType& p) { return std::strcmp (p.name, name) == 0; });
	return it != params.end () ? &*it : nullptr;
}

// Copies the text up to its terminator, so that the expectations compare characters and not
// addresses.
std::u16string Units (const GS::uchar_t* text)
{
	return std::u16string (text);
}

class LevelGridStandInTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		// The sample project brings the tool defaults and the library parts the tests ask for; an
		// empty answer means it was opened.
		ASSERT_EQ (acstub::OpenSampleProject (), "");
	}
	void TearDown () override { acstub::ResetStandIn (); }

	// The element is passed by reference because the tests read back what creation filled in, such
	// as its guid and the settled level.
	static GSErrCode Create (API_Element& element, const acstub::ElementMemoData& parts) { return CreateWithMemoParts (element, parts); }
};

TEST_F (LevelGridStandInTest, TheGridToolPlacesObjectsOfItsVariationWithTheirTextsKeptInTheFile)
{
	API_Element defaults {};
	// The Grid Tool has no element type of its own here: it is the Object type with a variation,
	// and the variation selects its default.
	defaults.header.type = API_ElemType (API_ObjectID, GridVariation);
	API_ElementMemo defaultMemo {};
	ASSERT_EQ (ACAPI_Element_GetDefaults (&defaults, &defaultMemo), NoError);
	// Only the library index in the element is needed, so the memo's handles are released at once.
	ACAPI_DisposeElemMemoHdls (&defaultMemo);
	API_LibPart part {};
	part.index = defaults.object.libInd;
	ASSERT_EQ (ACAPI_LibraryPart_Get (&part), NoError);
	delete part.location;
	EXPECT_EQ (GS::UniString (Units (part.docu_UName)).ToUTF8 (), "Grid Marker 30");
	// The plain Object tool is another default.
	API_Element plainObject {};
	plainObject.header.type = API_ElemType (API_ObjectID);
	ASSERT_EQ (ACAPI_Element_GetDefaults (&plainObject, nullptr), NoError);
	EXPECT_NE (plainObject.object.libInd, defaults.object.libInd);

	acstub::ElementMemoData parts;
	API_Element             grid = acstub::GetToolDefault (API_ElemType (API_ObjectID, GridVariation), &parts);
	ASSERT_TRUE (parts.params.has_value ());
	// FindPar answers a const pointer, but parts itself is not const, so writing through the cast
	// is allowed.
	API_AddParType* title = const_cast<API_AddParType*> (FindPar (*parts.params, "gs_title_text"));
	ASSERT_NE (title, nullptr);
	// Seven units are copied: the six characters of the text and the terminator, without which the
	// rest of the old title could show.
	std::memcpy (title->value.uStr, u"Axis \u00c5", 7 * sizeof (GS::uchar_t));
	ASSERT_EQ (Create (grid, parts), NoError);

	GS::Array<API_Guid> objects;
	// Asked without a variation, the list of objects has to include the grid element too.
	ASSERT_EQ (ACAPI_Element_GetElemList (API_ElemType (API_ObjectID), &objects), NoError);
	EXPECT_TRUE (objects.Contains (grid.header.guid));

	// From here on the element is read from the reopened file, not from what creation left in
	// memory.
	ASSERT_EQ (acstub::OpenProjectText (acstub::SaveProjectText ()), "");
	API_Element             stored {};
	acstub::ElementMemoData memo;
	ASSERT_TRUE (acstub::GetStoredElement (grid.header.guid, stored, &memo));
	EXPECT_EQ (stored.header.type.variationID, GridVariation);
	ASSERT_TRUE (memo.params.has_value ());
	EXPECT_EQ (Units (FindPar (*memo.params, "gs_title_text")->value.uStr), u"Axis \u00c5");
	EXPECT_EQ (Units (FindPar (*memo.params, "AC_Length")->uDescname), u"Grid Line Length");
	// The part's own parameters keep their descriptions and texts as well.
	const std::vector<acstub::StoredAddPar> own = acstub::LibraryPartDefaults (defaults.object.libInd);
	// The part still says "Grid" although the placed element has its own title, so the change
	// stayed with the element.
	EXPECT_EQ (Units (FindPar (own, "gs_title_text")->value.uStr), u"Grid");
	EXPECT_EQ (Units (FindPar (own, "gs_grid_name")->uDescname), u"Grid Name");
}

TEST_F (LevelGridStandInTest, ALevelDimensionSettlesItsLevelOnceAndKeepsItsNote)
{
	// A slab whose top stands 0.5 m above story 0, with a hole.
	const API_Guid slab = acstub::AddSlab ({ { { 0, 0 }, { 4, 0 }, { 4, 4 }, { 0, 4 } }, { { 1, 1 }, { 2, 1 }, { 2, 2 }, { 1, 2 } } }, 0.2, 0.5, 0);
	// Places a level dimension at the point with the slab as its parent and answers it as creation
	// left it, with its level settled.
	const auto onSlabAt = [&] (API_Coord loc) {
		API_Element dimension = acstub::GetToolDefault (API_ElemType (API_LevelDimensionID));
		dimension.levelDimension.loc = loc;
		dimension.levelDimension.parentType = API_SlabID;
		dimension.levelDimension.parentGuid = slab;
		dimension.levelDimension.note1 = { 3, 1, 4.5, 0.0, false };
		EXPECT_EQ (Create (dimension, {}), NoError);
		return dimension;
	};
	// The point (3, 3) lies inside the outline from 0 to 4 and outside the hole from 1 to 2, so
	// the level is the slab's top, 0.5. At (1.5, 1.5) the point is in the hole and gets 0.0.
	const API_Element onSlab = onSlabAt ({ 3, 3 });
	EXPECT_DOUBLE_EQ (onSlab.levelDimension.level, 0.5);
	EXPECT_DOUBLE_EQ (onSlabAt ({ 4, 2 }).levelDimension.level, 0.5);		// on its edge
	EXPECT_DOUBLE_EQ (onSlabAt ({ 1.5, 1.5 }).levelDimension.level, 0.0);	// in its hole: the story's level

	API_Element fixed = acstub::GetToolDefault (API_ElemType (API_LevelDimensionID));
	// A static level is not settled from anything: the given -1.75 has to come back unchanged.
	fixed.levelDimension.staticLevel = true;
	fixed.levelDimension.level = -1.75;
	ASSERT_EQ (Create (fixed, {}), NoError);
	EXPECT_DOUBLE_EQ (fixed.levelDimension.level, -1.75);

	// The level and the note must come out of the file as they went in.
	ASSERT_EQ (acstub::OpenProjectText (acstub::SaveProjectText ()), "");
	API_Element stored {};
	ASSERT_TRUE (acstub::GetStoredElement (onSlab.header.guid, stored));
	EXPECT_EQ (stored.levelDimension.note1.notePen, 3);
	EXPECT_DOUBLE_EQ (stored.levelDimension.note1.noteSize, 4.5);
	EXPECT_DOUBLE_EQ (stored.levelDimension.level, 0.5);
}

}
