// The stand-in's tool defaults and favorites: the fresh tools, masked changes and restoring them,
// markers, the default lists, the project file, the sample's favorites and failing calls.
#include "ACAPI/ACAPinc.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class ToolDefaultTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		acstub::ResetProject ();
	}
	void TearDown () override { acstub::ResetStandIn (); }

	// Only the element type is filled in before the call. When a memo is given, the caller owns
	// what it receives and has to release it with ACAPI_DisposeElemMemoHdls. The check is an
	// EXPECT because googletest's ASSERT macros need a function returning void, so after a failed
	// read the test goes on with whatever the element holds.
	static API_Element Defaults (API_ElemTypeID type, API_ElementMemo* memo = nullptr)
	{
		API_Element element {};
		element.header.type = API_ElemType (type);
		EXPECT_EQ (ACAPI_Element_GetDefaults (&element, memo), NoError);
		return element;
	}

	// Searches the full category list for the ID and returns a copy. If nothing matches, the
	// result is a value-initialised category and no failure is recorded here; it would only show
	// in the call that uses it.
	static API_ElemCategory Category (API_ElemCategoryID id)
	{
		GS::Array<API_ElemCategory> categories;
		EXPECT_EQ (ACAPI_Category_GetElementCategories (&categories), NoError);
		for (const API_ElemCategory& category : categories)
			if (category.categoryID == id)
				return category;
		return {};
	}

	// The index is a position in the category's value list, not an ID, and it must lie within that
	// list.
	static API_ElemCategoryValue Value (API_ElemCategoryID id, size_t index)
	{
		const API_ElemCategory category = Category (id);
		GS::Array<API_ElemCategoryValue> values;
		EXPECT_EQ (ACAPI_Category_GetElementCategoryValues (&category, &values), NoError);
		return values[static_cast<UIndex> (index)];
	}
};

TEST_F (ToolDefaultTest, FreshToolsStartFromTheirUsualSettingsOnTheActiveStory)
{
	// Has to come before the first read: the wall's floorInd is expected to be 1 because that is
	// the active story when its defaults are fetched.
	acstub::SetActiveStory (1);
	API_ElementMemo memo {};
	const API_Element wall = Defaults (API_WallID);
	EXPECT_DOUBLE_EQ (wall.wall.thickness, 0.3);
	EXPECT_DOUBLE_EQ (wall.wall.height, 3.0);
	EXPECT_EQ (wall.wall.modelElemStructureType, API_BasicStructure);
	EXPECT_EQ (wall.header.floorInd, 1);
	EXPECT_EQ (wall.header.layer, API_AttributeIndex (1));
	EXPECT_DOUBLE_EQ (Defaults (API_SlabID).slab.thickness, 0.2);

	const API_Element column = Defaults (API_ColumnID, &memo);
	EXPECT_GT (column.column.height, 0.0);
	ASSERT_NE (memo.columnSegments, nullptr);
	// BMGetPtrSize answers bytes, so dividing by the size of one segment gives the number of
	// segments, here exactly one.
	EXPECT_EQ (BMGetPtrSize (reinterpret_cast<GSConstPtr> (memo.columnSegments)) / sizeof (API_ColumnSegmentType), 1u);
	// The same memo is filled again for the beam, so the column's parts are released first;
	// otherwise their pointers could be overwritten and lost.
	ACAPI_DisposeElemMemoHdls (&memo);
	Defaults (API_BeamID, &memo);
	ASSERT_NE (memo.beamSegments, nullptr);
	EXPECT_EQ (BMGetPtrSize (reinterpret_cast<GSConstPtr> (memo.beamSegments)) / sizeof (API_BeamSegmentType), 1u);
	ACAPI_DisposeElemMemoHdls (&memo);

	API_Element bad {};
	// A type ID without a tool must be refused, not answered with an empty element.
	bad.header.type = API_ElemType (static_cast<API_ElemTypeID> (999));
	EXPECT_EQ (ACAPI_Element_GetDefaults (&bad, nullptr), APIERR_BADPARS);
}

// What GetDetailsOfElements reads of an element drawn with a fresh tool, ModifyWalls and its
// siblings must take back: pens from 1 and a story the element shows on.
TEST_F (ToolDefaultTest, FreshToolsDrawWithRealPensOnTheirHomeStory)
{
	const API_Element wall = Defaults (API_WallID);
	for (const short pen : { wall.wall.contPen, wall.wall.contPen3D, wall.wall.aboveViewLinePen })
		EXPECT_GE (pen, 1);
	EXPECT_TRUE (wall.wall.contLtype.IsPositive ());
	EXPECT_TRUE (wall.wall.visibility.showOnHome);
	const API_Element slab = Defaults (API_SlabID);
	EXPECT_TRUE (slab.slab.visibility.showOnHome);
	EXPECT_TRUE (slab.slab.floorFillInd.IsPositive ());
	EXPECT_GE (slab.slab.floorFillPen, 1);
	const API_Element column = Defaults (API_ColumnID);
	const API_Element beam = Defaults (API_BeamID);
	EXPECT_TRUE (column.column.visibility.showOnHome);
	EXPECT_TRUE (beam.beam.visibility.showOnHome);
	// Column and beam each carry their own cover fill and pen, so both are checked; an index or
	// pen of 0 would fail.
	for (const API_AttributeIndex fill : { column.column.coverFillType, beam.beam.coverFillType })
		EXPECT_TRUE (fill.IsPositive ());
	for (const short pen : { column.column.coverFillForegroundPen, beam.beam.coverFillForegroundPen })
		EXPECT_GE (pen, 1);
}

// The pipeline's round trip: change some fields, then put the saved defaults back whole.
TEST_F (ToolDefaultTest, AMaskedChangeTouchesOnlyItsFieldsAndAFullRestoreBringsAllBack)
{
	// Holds the column's original memo until the full restore below, so it must not be disposed or
	// reused in between.
	API_ElementMemo saved {};
	const API_Element before = Defaults (API_ColumnID, &saved);

	API_Element changed = before;
	changed.column.height = 4.5;
	changed.column.bottomOffset = 9.0;	// not marked: stays
	// The mask is declared without an initialiser, so it has to be cleared before a field is
	// marked; otherwise stray bits could mark other fields as well. Only height is marked here.
	API_Element mask;
	ACAPI_ELEMENT_MASK_CLEAR (mask);
	ACAPI_ELEMENT_MASK_SET (mask, API_ColumnType, height);
	// This memo has no segments, yet it is passed instead of a null pointer. The mask covers
	// element fields only and does not shield the memo, so the next read finds columnSegments
	// null.
	API_ElementMemo none {};
	ASSERT_EQ (ACAPI_Element_ChangeDefaults (&changed, &none, &mask), NoError);
	API_ElementMemo emptied {};
	const API_Element after = Defaults (API_ColumnID, &emptied);
	EXPECT_DOUBLE_EQ (after.column.height, 4.5);
	// The 9.0 written into the changed element was not marked, so the tool still answers its own
	// 0.0, while the marked height went to 4.5.
	EXPECT_DOUBLE_EQ (after.column.bottomOffset, 0.0);
	EXPECT_EQ (emptied.columnSegments, nullptr) << "a given memo replaces the defaults' memo whole";

	// A copy is needed because the call takes a non-const pointer, and the original is still
	// compared and copied again further down. The saved memo stays the test's own after the call
	// and is disposed with the others.
	API_Element restore = before;
	API_Element full;
	ACAPI_ELEMENT_MASK_SETFULL (full);
	ASSERT_EQ (ACAPI_Element_ChangeDefaults (&restore, &saved, &full), NoError);
	API_ElementMemo back {};
	// This read also fills the memo that the next line checks, so the two lines must keep their
	// order.
	EXPECT_DOUBLE_EQ (Defaults (API_ColumnID, &back).column.height, before.column.height);
	EXPECT_NE (back.columnSegments, nullptr);
	for (API_ElementMemo* memo : { &saved, &emptied, &back })
		ACAPI_DisposeElemMemoHdls (memo);

	// The call log is read before the refused change at the end of the test, so it holds just two
	// entries: the masked change and the restore. The key of an entry names the tool.
	const std::vector<acstub::CallRecord> changes = acstub::GetCalls ("ACAPI_Element_ChangeDefaults");
	ASSERT_EQ (changes.size (), 2u);
	EXPECT_EQ (changes[1].key, "Column");

	API_Element onMissingLayer = before;
	// The layer is checked even with neither memo nor mask, and an index that no layer has is
	// refused.
	onMissingLayer.header.layer = 99;
	EXPECT_EQ (ACAPI_Element_ChangeDefaults (&onMissingLayer, nullptr, nullptr), APIERR_BADINDEX);
}

TEST_F (ToolDefaultTest, WindowsAndDoorsCarryTheirMarkerAndOtherKindsAreRefused)
{
	API_Element door {};
	door.header.type = API_ElemType (API_DoorID);
	API_ElementMemo memo {};
	API_SubElement marker {};
	// The sub type is input: it tells the call which part of the door to fill in, so it must be
	// set before the read.
	marker.subType = APISubElement_MainMarker;
	ASSERT_EQ (ACAPI_Element_GetDefaultsExt (&door, &memo, 1, &marker), NoError);
	EXPECT_EQ (marker.subElem.header.type.typeID, API_ObjectID);
	EXPECT_GT (door.door.openingBase.height, door.door.openingBase.width);

	marker.subElem.object.pen = 166;
	API_Element full;
	ACAPI_ELEMENT_MASK_SETFULL (full);
	// The first mask applies to the door and the last one to its marker. Both are full, so the
	// changed pen is taken over with everything else.
	ASSERT_EQ (ACAPI_Element_ChangeDefaultsExt (&door, &memo, &full, 1, &marker, &full), NoError);
	API_SubElement reread {};
	reread.subType = APISubElement_MainMarker;
	// Reads into a fresh marker without asking for the door's memo, so the pen can only have come
	// from the stored default.
	ASSERT_EQ (ACAPI_Element_GetDefaultsExt (&door, nullptr, 1, &reread), NoError);
	EXPECT_EQ (reread.subElem.object.pen, 166);

	// Tool and sub type are both checked: the main marker is refused for a wall, and sub type 0x40
	// is refused for a door that does have a main marker.
	API_Element wall {};
	wall.header.type = API_ElemType (API_WallID);
	API_SubElement other {};
	other.subType = APISubElement_MainMarker;
	EXPECT_EQ (ACAPI_Element_GetDefaultsExt (&wall, nullptr, 1, &other), APIERR_BADPARS) << "a wall has no marker";
	other.subType = 0x40;
	EXPECT_EQ (ACAPI_Element_GetDefaultsExt (&door, nullptr, 1, &other), APIERR_BADPARS);
	// A sub-element carries a memo of its own, so both markers' memos are released beside the
	// door's. The remaining sub-element was only used in refused calls.
	for (API_ElementMemo* held : { &memo, &marker.memo, &reread.memo })
		ACAPI_DisposeElemMemoHdls (held);
}

TEST_F (ToolDefaultTest, DefaultListsAreKeptPerToolAndNewElementsKeepTheCategoryValueTheyStartedWith)
{
	const API_ElemType wallType (API_WallID);
	const API_Guid item = APIGuidFromString ("11111111-2222-4333-8444-555555555555");
	const API_Guid system = acstub::AddClassificationSystem ({ .name = "Uniclass" });
	ASSERT_EQ (acstub::AddClassificationItem (system, APINULLGuid, "EF_25", "Walls", "", item), item);
	ASSERT_EQ (ACAPI_Element_AddClassificationItemDefault (wallType, item), NoError);
	// Adding the item a second time succeeds but leaves a single entry, which is why the list
	// below has size 1.
	ASSERT_EQ (ACAPI_Element_AddClassificationItemDefault (wallType, item), NoError);
	GS::Array<GS::Pair<API_Guid, API_Guid>> items;
	ASSERT_EQ (ACAPI_Element_GetClassificationItemsDefault (wallType, items), NoError);
	ASSERT_EQ (items.GetSize (), 1u);
	EXPECT_EQ (items[0].first, system);
	EXPECT_EQ (items[0].second, item);
	EXPECT_TRUE (acstub::GetToolDefaultClassificationItems (API_ElemType (API_SlabID)).empty ());
	EXPECT_EQ (ACAPI_Element_RemoveClassificationItemDefault (wallType, item), NoError);
	// One removal is enough although the item was added twice; a second one finds nothing and
	// answers APIERR_BADID.
	EXPECT_EQ (ACAPI_Element_RemoveClassificationItemDefault (wallType, item), APIERR_BADID);

	API_PropertyDefinition fireRating {};
	fireRating.groupGuid = acstub::AddPropertyGroup ("Project Data");
	fireRating.name = "Fire Rating";
	fireRating.collectionType = API_PropertySingleCollectionType;
	fireRating.valueType = API_PropertyStringValueType;
	fireRating.defaultValue.basicValue.variantStatus = API_VariantStatusNormal;
	fireRating.defaultValue.basicValue.singleVariant.variant.type = API_PropertyStringValueType;
	API_Property property {};
	property.definition.guid = acstub::AddPropertyDefinition (fireRating);
	property.value.variantStatus = API_VariantStatusNormal; property.value.singleVariant.variant.type = API_PropertyStringValueType; property.value.singleVariant.variant.uniStringValue = "fire rated";
	ASSERT_EQ (ACAPI_Element_SetPropertiesOfDefaultElem (wallType, { property }), NoError);
	// Sets the same property again with another value. The later value replaces the earlier one,
	// so the read gives one property holding "EI 60" and not two entries.
	property.value.variantStatus = API_VariantStatusNormal; property.value.singleVariant.variant.type = API_PropertyStringValueType; property.value.singleVariant.variant.uniStringValue = "EI 60";
	ASSERT_EQ (ACAPI_Element_SetPropertiesOfDefaultElem (wallType, { property }), NoError);
	GS::Array<API_Property> properties;
	ASSERT_EQ (ACAPI_Element_GetPropertyValuesOfDefaultElem (wallType, {}, properties), NoError);
	ASSERT_EQ (properties.GetSize (), 1u);
	EXPECT_EQ (properties[0].value.singleVariant.variant.uniStringValue, GS::UniString ("EI 60"));

	const API_ElemCategoryValue exterior = Value (API_ElemCategory_Position, 0);
	const API_ElemCategoryValue interior = Value (API_ElemCategory_Position, 1);
	// Must precede the creation below, since a new element takes the category value that is the
	// tool's default at that moment.
	ASSERT_EQ (ACAPI_Category_SetCategoryValueDefault (wallType, Category (API_ElemCategory_Position), interior), NoError);
	API_Element wall = Defaults (API_WallID);
	wall.wall.endC = { 4, 0 };
	// Elements may only be created inside an undoable command. The call also writes the new GUID
	// into the wall's header, which the category read below relies on.
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Create", [&] { return ACAPI_Element_Create (&wall, nullptr); }), NoError);
	// The default goes back (as after a favorite); the new wall keeps the value it was made with.
	ASSERT_EQ (ACAPI_Category_SetCategoryValueDefault (wallType, Category (API_ElemCategory_Position), exterior), NoError);
	API_ElemCategoryValue held {};
	ASSERT_EQ (ACAPI_Category_GetCategoryValue (wall.header.guid, Category (API_ElemCategory_Position), &held), NoError);
	EXPECT_EQ (held.guid, interior.guid);
	// The category does not apply to the text tool, so setting a default value for it is refused.
	EXPECT_EQ (ACAPI_Category_SetCategoryValueDefault (API_ElemType (API_TextID), Category (API_ElemCategory_Position), interior), APIERR_BADPARS);
}

TEST_F (ToolDefaultTest, DefaultsAndFavoritesAreKeptInTheProjectFile)
{
	API_Element slab = Defaults (API_SlabID);
	slab.slab.thickness = 0.35;
	// Without a mask the changed thickness is taken over; no field has to be marked.
	ASSERT_EQ (ACAPI_Element_ChangeDefaults (&slab, nullptr, nullptr), NoError);
	const API_Guid system = acstub::AddClassificationSystem ({ .name = "Uniclass" });
	const API_Guid slabItem = acstub::AddClassificationItem (system, APINULLGuid, "EF_30", "Slabs");
	const API_Guid wallItem = acstub::AddClassificationItem (system, APINULLGuid, "EF_25", "Walls");
	ASSERT_EQ (ACAPI_Element_AddClassificationItemDefault (API_ElemType (API_SlabID), slabItem), NoError);
	acstub::FavoriteSpec favorite;
	favorite.name = "Thin Wall";
	// Starting from the wall tool's default leaves the favorite with usable settings in the fields
	// not set here.
	favorite.element = acstub::GetToolDefault (API_ElemType (API_WallID));
	favorite.element.wall.thickness = 0.1;
	favorite.memo.elemInfoString = GS::UniString ("TW");
	// The system GUID is left null on purpose. The read at the end expects the real system in its
	// place, so it has to be found from the item.
	favorite.classifications.push_back ({ APINULLGuid, wallItem });
	acstub::AddFavorite (favorite);

	const std::string saved = acstub::SaveProjectText ();
	// Empties the project and shows that it is empty: slab thickness back at 0.2 and no favorites.
	// The 0.35 read after opening can then only come from the saved text.
	acstub::ResetProject ();
	EXPECT_DOUBLE_EQ (Defaults (API_SlabID).slab.thickness, 0.2);
	EXPECT_TRUE (acstub::GetFavoriteNames ().empty ());
	ASSERT_EQ (acstub::OpenProjectText (saved), "");
	EXPECT_DOUBLE_EQ (Defaults (API_SlabID).slab.thickness, 0.35);
	EXPECT_EQ (acstub::GetToolDefaultClassificationItems (API_ElemType (API_SlabID)).size (), 1u);
	API_Favorite read;
	read.name = "Thin Wall";
	// Memo and classifications are optional parts of a favorite. Giving each an empty value asks
	// the call to fill it; a part left unset is not returned.
	read.memo = API_ElementMemo {};
	read.classifications = GS::Array<GS::Pair<API_Guid, API_Guid>> ();
	ASSERT_EQ (ACAPI_Favorite_Get (&read), NoError);
	EXPECT_DOUBLE_EQ (read.element.wall.thickness, 0.1);
	ASSERT_NE (read.memo->elemInfoString, nullptr);
	EXPECT_EQ (*read.memo->elemInfoString, GS::UniString ("TW"));
	ASSERT_EQ (read.classifications->GetSize (), 1u);
	EXPECT_EQ ((*read.classifications)[0].first, system) << "the favorite names the item's system";
	ACAPI_DisposeElemMemoHdls (&read.memo.Get ());
	// Saving the reopened project must give the identical text, which also covers details not
	// checked one by one above.
	EXPECT_EQ (acstub::SaveProjectText (), saved);
}

TEST_F (ToolDefaultTest, SampleFavoritesAreFoundByTheirExactNameWithTheAskedPartsOnly)
{
	ASSERT_EQ (acstub::OpenSampleProject (), "");
	// The vectors are compared as a whole, so the order of the names counts as well as the names.
	EXPECT_EQ (acstub::GetFavoriteNames (), (std::vector<GS::UniString> { "Exterior Wall 300", "Floor Slab 200", "Entrance Door", "Casement 120", "Room Tag",
																			 "Dimension 1:50" }));

	API_Favorite wall;
	wall.name = "Exterior Wall 300";
	wall.classifications = GS::Array<GS::Pair<API_Guid, API_Guid>> ();
	ASSERT_EQ (ACAPI_Favorite_Get (&wall), NoError);
	EXPECT_EQ (wall.element.header.type.typeID, API_WallID);
	EXPECT_DOUBLE_EQ (wall.element.wall.thickness, 0.3);
	EXPECT_EQ (wall.classifications->GetSize (), 1u);
	EXPECT_FALSE (wall.memo.HasValue ()) << "parts not asked for stay empty";

	API_Favorite door;
	door.name = "Entrance Door";
	// An empty array is enough to ask for the sub-elements; unlike in GetDefaultsExt, the marker's
	// sub type need not be named beforehand.
	door.subElements = GS::Array<API_SubElement> ();
	ASSERT_EQ (ACAPI_Favorite_Get (&door), NoError);
	EXPECT_EQ (door.element.header.type.typeID, API_DoorID);
	ASSERT_EQ (door.subElements->GetSize (), 1u);
	EXPECT_EQ ((*door.subElements)[0].subType, APISubElement_MainMarker);
	ACAPI_DisposeElemMemoHdls (&(*door.subElements)[0].memo);

	// Names are matched character by character: a change of case or one trailing space is enough
	// for APIERR_BADNAME.
	for (const char* name : { "exterior wall 300", "Exterior Wall 300 ", "" }) {
		API_Favorite missing;
		missing.name = name;
		EXPECT_EQ (ACAPI_Favorite_Get (&missing), APIERR_BADNAME) << name;
	}
}

TEST_F (ToolDefaultTest, FailingReadsAnswerTheirCodeAndLeaveNoMemoBehind)
{
	// Given without a mode, this fault is spent by the wall read below. The later column read
	// through the same function therefore answers APIERR_MEMFULL and not APIERR_GENERAL.
	acstub::InjectFault ("ACAPI_Element_GetDefaults", APIERR_GENERAL);
	API_Element wall {};
	wall.header.type = API_ElemType (API_WallID);
	EXPECT_EQ (ACAPI_Element_GetDefaults (&wall, nullptr), APIERR_GENERAL);

	// The column's segment list cannot be allocated: the read fails and hands out no memo part.
	acstub::InjectFault ("BMAllocatePtr", APIERR_MEMFULL, acstub::FaultMode::Always);
	// Pointer and handle allocations both fail, and in Always mode they keep failing, so the
	// favorite read further down meets the same faults as the column read.
	acstub::InjectFault ("BMAllocateHandle", APIERR_MEMFULL, acstub::FaultMode::Always);
	API_Element column {};
	column.header.type = API_ElemType (API_ColumnID);
	API_ElementMemo memo {};
	EXPECT_EQ (ACAPI_Element_GetDefaults (&column, &memo), APIERR_MEMFULL);
	EXPECT_EQ (memo.columnSegments, nullptr);

	acstub::FavoriteSpec favorite;
	favorite.name = "Round";
	// Takes the column default together with its memo, so the favorite has a segment list.
	// ACAPI_Favorite_Get must allocate a copy of it for the caller, and that is where it fails.
	favorite.element = acstub::GetToolDefault (API_ElemType (API_ColumnID), &favorite.memo);
	acstub::AddFavorite (favorite);
	API_Favorite read;
	read.name = "Round";
	read.memo = API_ElementMemo {};
	EXPECT_EQ (ACAPI_Favorite_Get (&read), APIERR_MEMFULL);
	EXPECT_EQ (read.memo->columnSegments, nullptr);
	// Always faults last until they are cleared, so they are lifted as soon as the last failing
	// read has been checked.
	acstub::ClearFaults ();
}

}
