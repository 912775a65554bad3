// The stand-in's calls for giving settings to placed elements: ACAPI_Element_ChangeParameters
// (settings change, placement stays, the floor-moving switch) and ACAPI_Element_SetProperties.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIFavorites.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/ChangeOverrides.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

namespace {

// Elements of the sample project that SetUp opens; the tests rely on their being a wall, a wall
// and a window.
const API_Guid GardenWall = APIGuidFromString ("4B35A027-9BEB-4A9D-BE64-F8AE81D1200F");
const API_Guid InteriorWall = APIGuidFromString ("53D1255E-3AD1-4898-B10F-7D64CDBA7392");
const API_Guid SampleWindow = APIGuidFromString ("BECEDFFB-A04E-41C6-8CDF-05B5C1739BE5");

// A failed read is recorded but does not stop the test, which then goes on with the record as it
// was left.
API_Element Read (const API_Guid& guid)
{
	API_Element element {};
	element.header.guid = guid;
	EXPECT_EQ (ACAPI_Element_Get (&element), NoError);
	return element;
}

GSErrCode InStep (const std::function<GSErrCode ()>& work)
{
	return ACAPI_CallUndoableCommand ("Apply", work);
}

// Opens the sample project for each test, so that its Favorites can be applied to its placed
// elements. The switch that moves the floor is turned off at both ends, so a test that leaves it
// on has no effect on the next.
class FavoriteApplyStandInTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		// The call returns a text, and the empty one means that the project was opened.
		ASSERT_EQ (acstub::OpenSampleProject (), "");
		acstub::MoveFloorOnNextParameterChange (false);
	}
	void TearDown () override
	{
		acstub::MoveFloorOnNextParameterChange (false);
		acstub::ResetStandIn ();
	}

	// The sample Favorite's element record and memo; the memo is freed by the caller.
	static API_Favorite Favorite (const char* name)
	{
		API_Favorite favorite;
		favorite.name = name;
		// The memo is optional in the record; giving it a value asks for the Favorite's memo data
		// along with its element.
		favorite.memo = API_ElementMemo {};
		EXPECT_EQ (ACAPI_Favorite_Get (&favorite), NoError);
		return favorite;
	}
};

TEST_F (FavoriteApplyStandInTest, SettingsChangeWhileThePlaceStaysAndOneUndoTakesItBack)
{
	// Counted before the Favorite is read. Once its memo is disposed of, the count must be the
	// same again, so neither the read nor the change may leave a handle behind.
	const Int64 handles = acstub::LiveHandleCount ();
	API_Favorite favorite = Favorite ("Exterior Wall 300");
	const API_Element before = Read (GardenWall);
	API_Element mask;
	// The full mask marks every field as wanted, the ends and the story included. That the wall
	// still keeps its place is therefore the doing of the call and not of the mask.
	ACAPI_ELEMENT_MASK_SETFULL (mask);
	ASSERT_EQ (InStep ([&] { return ACAPI_Element_ChangeParameters ({ GardenWall }, &favorite.element, &favorite.memo.Get (), &mask); }), NoError);
	ACAPI_DisposeElemMemoHdls (&favorite.memo.Get ());
	EXPECT_EQ (acstub::LiveHandleCount (), handles);

	const API_Element after = Read (GardenWall);
	// The Favorite's settings: the wall's height and top are settings, as are layer and material.
	EXPECT_DOUBLE_EQ (after.wall.height, favorite.element.wall.height);
	EXPECT_EQ (after.header.layer, favorite.element.header.layer);
	EXPECT_EQ (after.wall.buildingMaterial, favorite.element.wall.buildingMaterial);
	// Its own place: the ends, the story and the base.
	EXPECT_DOUBLE_EQ (after.wall.begC.x, before.wall.begC.x);
	EXPECT_DOUBLE_EQ (after.wall.begC.y, before.wall.begC.y);
	EXPECT_DOUBLE_EQ (after.wall.endC.x, before.wall.endC.x);
	EXPECT_DOUBLE_EQ (after.wall.endC.y, before.wall.endC.y);
	EXPECT_EQ (after.header.floorInd, before.header.floorInd);
	EXPECT_DOUBLE_EQ (after.wall.bottomOffset, before.wall.bottomOffset);

	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_DOUBLE_EQ (Read (GardenWall).wall.height, before.wall.height);
	EXPECT_EQ (Read (GardenWall).header.layer, before.header.layer);
}

TEST_F (FavoriteApplyStandInTest, WindowTakesTheParametersAndKeepsItsWallAndPlace)
{
	API_Favorite favorite = Favorite ("Casement 120");
	const API_Element before = Read (SampleWindow);
	// Here no mask is given at all, and the window must still keep its owner and its position
	// along the wall.
	ASSERT_EQ (InStep ([&] { return ACAPI_Element_ChangeParameters ({ SampleWindow }, &favorite.element, &favorite.memo.Get (), nullptr); }), NoError);
	const API_Element after = Read (SampleWindow);
	EXPECT_EQ (after.window.owner, before.window.owner);
	EXPECT_DOUBLE_EQ (after.window.objLoc, before.window.objLoc);
	EXPECT_DOUBLE_EQ (after.window.openingBase.width, favorite.element.window.openingBase.width);

	API_ElementMemo memo {};
	ASSERT_EQ (ACAPI_Element_GetMemo (SampleWindow, &memo, APIMemoMask_AddPars), NoError);
	ASSERT_NE (memo.params, nullptr);
	ASSERT_NE (favorite.memo.Get ().params, nullptr);
	// The handle carries no count, so it is worked out from its size in bytes divided by the size
	// of one parameter.
	const Int32 count = static_cast<Int32> (BMGetHandleSize (reinterpret_cast<GSHandle> (memo.params)) / sizeof (API_AddParType));
	// Must hold before the loop, which uses one index for both lists.
	ASSERT_EQ (count, static_cast<Int32> (BMGetHandleSize (reinterpret_cast<GSHandle> (favorite.memo.Get ().params)) / sizeof (API_AddParType)));
	for (Int32 i = 0; i < count; ++i)
		EXPECT_DOUBLE_EQ ((*memo.params)[i].value.real, (*favorite.memo.Get ().params)[i].value.real) << (*memo.params)[i].name;
	ACAPI_DisposeElemMemoHdls (&memo);
	ACAPI_DisposeElemMemoHdls (&favorite.memo.Get ());
}

TEST_F (FavoriteApplyStandInTest, RefusalsChangeNoElement)
{
	API_Favorite favorite = Favorite ("Exterior Wall 300");
	// Only the element record is used here, so the memo is freed at once and null is passed in its
	// place.
	ACAPI_DisposeElemMemoHdls (&favorite.memo.Get ());
	const double height = Read (GardenWall).wall.height;
	EXPECT_EQ (ACAPI_Element_ChangeParameters ({ GardenWall }, &favorite.element, nullptr, nullptr), APIERR_NEEDSUNDOSCOPE);
	// The second element is of another type: the first is not changed either.
	EXPECT_EQ (InStep ([&] { return ACAPI_Element_ChangeParameters ({ GardenWall, SampleWindow }, &favorite.element, nullptr, nullptr); }),
			   APIERR_BADELEMENTTYPE);
	EXPECT_EQ (InStep ([&] { return ACAPI_Element_ChangeParameters ({ GardenWall, APIGuidFromString ("00000000-0000-0000-0000-0000000000AA") },
																	 &favorite.element, nullptr, nullptr); }),
			   APIERR_BADID);
	acstub::InjectFault ("ACAPI_Element_ChangeParameters", APIERR_GENERAL);
	EXPECT_EQ (InStep ([&] { return ACAPI_Element_ChangeParameters ({ GardenWall }, &favorite.element, nullptr, nullptr); }), APIERR_GENERAL);
	// A single check at the end covers all four refusals, since any one of them that changed the
	// wall would show in its height.
	EXPECT_DOUBLE_EQ (Read (GardenWall).wall.height, height);
}

TEST_F (FavoriteApplyStandInTest, SwitchMovesTheFloorOfTheNextChangeOnly)
{
	API_Favorite favorite = Favorite ("Exterior Wall 300");
	ACAPI_DisposeElemMemoHdls (&favorite.memo.Get ());
	// Set once and followed by two changes in steps of their own: the first uses it up and moves
	// its wall to story 1, the second leaves its wall on story 0.
	acstub::MoveFloorOnNextParameterChange (true);
	ASSERT_EQ (InStep ([&] { return ACAPI_Element_ChangeParameters ({ InteriorWall }, &favorite.element, nullptr, nullptr); }), NoError);
	EXPECT_EQ (Read (InteriorWall).header.floorInd, 1);
	ASSERT_EQ (InStep ([&] { return ACAPI_Element_ChangeParameters ({ GardenWall }, &favorite.element, nullptr, nullptr); }), NoError);
	EXPECT_EQ (Read (GardenWall).header.floorInd, 0);
}

API_Variant Text (const char* text)
{
	API_Variant variant;
	variant.type = API_PropertyStringValueType;
	variant.uniStringValue = text;
	return variant;
}

// Fills in what a property record needs to count as having a value: the status of the record, the
// status of the variant, and the variant itself.
API_Property Record (const API_Guid& definition, const API_Variant& variant)
{
	API_Property record;
	record.definition.guid = definition;
	record.status = API_Property_HasValue;
	record.value.variantStatus = API_VariantStatusNormal;
	record.value.singleVariant.variant = variant;
	return record;
}

TEST (ElementSetPropertiesStandInTest, WritesAllValuesOrNone)
{
	acstub::ResetStandIn ();
	acstub::ResetProject ();
	const API_Guid system = acstub::AddClassificationSystem ({ {}, "Test Classification" });
	const API_Guid item = acstub::AddClassificationItem (system, APINULLGuid, "1", "Exterior Wall");
	const API_Guid wall = acstub::AddWall ({ 0, 0 }, { 5, 0 }, 0.3, 3.0);
	// The definitions below are available to this item only, so the wall must be classified with
	// it before it can hold their values.
	ASSERT_TRUE (acstub::ClassifyElement (wall, item));
	const API_Guid group = acstub::AddPropertyGroup ("Project Data");
	API_PropertyDefinition definition;
	definition.groupGuid = group;
	definition.collectionType = API_PropertySingleCollectionType;
	definition.valueType = API_PropertyStringValueType;
	definition.measureType = API_PropertyDefaultMeasureType;
	definition.availability = { item };
	definition.defaultValue.basicValue.variantStatus = API_VariantStatusNormal;
	definition.defaultValue.basicValue.singleVariant.variant = Text ("");
	definition.name = "Fire Rating";
	const API_Guid fireRating = acstub::AddPropertyDefinition (definition);
	definition.name = "Supplier";
	const API_Guid supplier = acstub::AddPropertyDefinition (definition);
	definition.name = "Count";
	// The same record is used again for the third definition. The type of the default has to
	// change along with the value type, or the two would not agree.
	definition.valueType = API_PropertyIntegerValueType;
	definition.defaultValue.basicValue.singleVariant.variant.type = API_PropertyIntegerValueType;
	const API_Guid count = acstub::AddPropertyDefinition (definition);

	// Reads both text properties back in the order in which they are asked for, so first is the
	// fire rating and second the supplier.
	const auto values = [&] {
		GS::Array<API_Property> records;
		EXPECT_EQ (ACAPI_Element_GetPropertyValuesByGuid (wall, { fireRating, supplier }, records), NoError);
		return std::pair<GS::UniString, GS::UniString> (records[0].value.singleVariant.variant.uniStringValue,
														 records[1].value.singleVariant.variant.uniStringValue);
	};
	const GS::Array<API_Property> both { Record (fireRating, Text ("EI 60")), Record (supplier, Text ("Acme")) };
	EXPECT_EQ (ACAPI_Element_SetProperties (wall, both), APIERR_NEEDSUNDOSCOPE);
	// A text for an integer property: nothing is written, the good record before it included.
	EXPECT_EQ (InStep ([&] { return ACAPI_Element_SetProperties (wall, { Record (fireRating, Text ("EI 60")), Record (count, Text ("x")) }); }),
			   APIERR_BADPARS);
	// Still the empty default, although the fire rating came first in the list and was valid by
	// itself.
	EXPECT_EQ (values ().first, "");
	EXPECT_EQ (InStep ([&] { return ACAPI_Element_SetProperties (APIGuidFromString ("00000000-0000-0000-0000-0000000000AA"), both); }), APIERR_BADID);
	acstub::InjectFault ("ACAPI_Element_SetProperties", APIERR_GENERAL);
	EXPECT_EQ (InStep ([&] { return ACAPI_Element_SetProperties (wall, both); }), APIERR_GENERAL);
	EXPECT_EQ (values ().first, "");

	// The same list that was refused without a step, for an unknown element and under the injected
	// fault now goes through, so none of those refusals was due to the values.
	ASSERT_EQ (InStep ([&] { return ACAPI_Element_SetProperties (wall, both); }), NoError);
	EXPECT_EQ (values (), (std::pair<GS::UniString, GS::UniString> ("EI 60", "Acme")));
	acstub::ResetStandIn ();
}

}
