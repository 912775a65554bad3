// The stand-in's calls that make a Favorite from a record and give an existing one a record's
// settings: what they copy, what they refuse, and that they keep none of the caller's handles.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIFavorites.hpp"
#include "ACAPI/Favorite.hpp"
#include "Core/DomainHooks.hpp"
#include "Core/ProjectState.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace {

// This item and the next belong to one classification system, which is why a record holding both
// is refused with APIERR_BADPARS below.
const API_Guid ExteriorWallItem = APIGuidFromString ("6C1D0E4A-2B7F-4A93-9D51-8E0C3F2A7B64");
const API_Guid InteriorWallItem = APIGuidFromString ("6C1D0E4A-2B7F-4A93-9D51-8E0C3F2A7B12");
// The category and its value have separate guids. A record's category value needs both, and the
// category's own guid does not pass as that of a value.
const API_Guid RenovationCategory = APIGuidFromString ("E1CA7000-0001-4000-8000-000000000000");
const API_Guid RenovationExisting = APIGuidFromString ("E1CA7000-0001-4000-8000-000000000001");

// Runs work as one undoable step and hands back its error code. ACAPI_Favorite_Create and
// ACAPI_Favorite_Change answer APIERR_NEEDSUNDOSCOPE when called outside such a step.
GSErrCode InStep (const std::function<GSErrCode ()>& work)
{
	return ACAPI_CallUndoableCommand ("Favorites", work);
}

// A record with every optional part present, read from a sample Favorite; its memos are the
// caller's to free.
API_Favorite ReadAll (const char* name)
{
	// Each optional set here asks ACAPI_Favorite_Get for that part. The sub-elements are left
	// unset, so a test that wants them in its record sets them itself.
	API_Favorite favorite;
	favorite.name = name;
	favorite.memo = API_ElementMemo {};
	favorite.markerElem = API_Element {};
	favorite.markerMemo = API_ElementMemo {};
	favorite.properties = GS::Array<API_Property> ();
	favorite.classifications = GS::Array<GS::Pair<API_Guid, API_Guid>> ();
	favorite.elemCategoryValues = GS::Array<API_ElemCategoryValue> ();
	favorite.folder = GS::Array<GS::UniString> ();
	// EXPECT rather than ASSERT, because an ASSERT cannot be used in a function that returns a
	// value. After a failed read the test goes on with a record that is mostly empty.
	EXPECT_EQ (ACAPI_Favorite_Get (&favorite), NoError);
	return favorite;
}

// Frees the handles but leaves the optionals set. A record that is to be passed on afterwards must
// have its memos cleared too, as the change test does.
void FreeMemos (API_Favorite& favorite)
{
	for (GS::Optional<API_ElementMemo>* memo : { &favorite.memo, &favorite.markerMemo })
		if (memo->HasValue ())
			ACAPI_DisposeElemMemoHdls (&memo->Get ());
	if (favorite.subElements.HasValue ())
		for (API_SubElement& sub : favorite.subElements.Get ())
			ACAPI_DisposeElemMemoHdls (&sub.memo);
}

// A handle knows its size in bytes, so the count is that size divided by the size of one
// parameter. A memo without a parameter handle counts as 0.
USize ParameterCount (const API_ElementMemo& memo)
{
	return memo.params == nullptr ? 0 : USize (BMGetHandleSize (reinterpret_cast<GSConstHandle> (memo.params)) / sizeof (API_AddParType));
}

// Gives each test a freshly opened sample project, and afterwards checks that the test freed its
// memo handles and left the project's data consistent.
class FavoriteEditStandInTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		ASSERT_EQ (acstub::OpenSampleProject (), "");
		// Counted once the project is open, so that handles held by the project itself belong to
		// the baseline and are not taken for leaks.
		handles = acstub::LiveHandleCount ();
	}
	// The checks run before the reset, while the state the test left is still there. TearDown also
	// runs after a failed ASSERT, so a test that stops before its FreeMemos reports a leak here as
	// well.
	void TearDown () override
	{
		EXPECT_EQ (acstub::LiveHandleCount (), handles) << "a memo handle was left behind";
		EXPECT_EQ (acstub::model::CheckDomains (acstub::model::TheSession ().project), std::vector<std::string> {});
		acstub::ResetStandIn ();
	}

	Int64 handles = 0;
};

TEST_F (FavoriteEditStandInTest, CreateCopiesEveryPartIntoItsFolderAndKeepsNoHandle)
{
	const ACAPI::Favorite::FavoriteManager manager (ACAPI_GetToken ());
	// The folder must exist before the record names it, since a create into a missing folder is
	// refused with APIERR_BADID. The lambda turns the manager's result into the error code that
	// the command expects.
	ASSERT_EQ (ACAPI_CallCommand ("Folder", [&] { return manager.CreateFolder (manager.GetRootFolder ().Unwrap (), "Office").IsOk () ? NoError : APIERR_GENERAL; }),
			   NoError);
	API_Favorite record = ReadAll ("Casement 120");
	record.name = "Office Window";
	// A guid like that of a placed element, so that reading back APINULLGuid shows it was dropped
	// rather than never given.
	record.element.header.guid = APIGuidFromString ("11111111-2222-4333-8444-555555555555");
	record.element.header.floorInd = 3;
	// The pair is system and item. The system is left null here, and the store has to find it from
	// the item.
	record.classifications->Push ({ APINULLGuid, ExteriorWallItem });
	API_ElemCategoryValue existing {};
	existing.guid = RenovationExisting;
	existing.category.guid = RenovationCategory;
	record.elemCategoryValues->Push (existing);
	record.folder->Push ("Office");
	// Taken while the caller's handles are still alive. It must be above 0, or the later
	// comparison would hold even if the marker's parameters had been lost.
	const USize markerParams = ParameterCount (*record.markerMemo);
	ASSERT_GT (markerParams, 0u);
	ASSERT_EQ (InStep ([&] { return ACAPI_Favorite_Create (record); }), NoError);
	// The store took copies: freeing the caller's handles leaves the Favorite whole.
	FreeMemos (record);

	API_Favorite stored = ReadAll ("Office Window");
	EXPECT_EQ (stored.element.header.type.typeID, API_WindowID);
	EXPECT_DOUBLE_EQ (stored.element.window.openingBase.width, 1.2);
	// Settings only: no guid or story of a placed element.
	EXPECT_EQ (stored.element.header.guid, APINULLGuid);
	EXPECT_EQ (stored.markerElem->header.type.typeID, API_ObjectID);
	EXPECT_EQ (ParameterCount (*stored.markerMemo), markerParams);
	ASSERT_EQ (stored.classifications->GetSize (), 1u);
	EXPECT_EQ ((*stored.classifications)[0].second, ExteriorWallItem);
	EXPECT_NE ((*stored.classifications)[0].first, APINULLGuid);	// the item's system is filled in
	ASSERT_EQ (stored.elemCategoryValues->GetSize (), 1u);
	EXPECT_EQ ((*stored.elemCategoryValues)[0].guid, RenovationExisting);
	EXPECT_EQ (stored.folder.Get (), GS::Array<GS::UniString> ({ "Office" }));
	FreeMemos (stored);

	// Saved and read back as it is; the step goes back with an undo.
	const std::string saved = acstub::SaveProjectText ();
	// Opening the saved text and saving it again must give the same text, which shows that the new
	// Favorite survives the project file without loss.
	ASSERT_EQ (acstub::OpenProjectText (saved), "");
	EXPECT_EQ (acstub::SaveProjectText (), saved);
	ASSERT_EQ (InStep ([&] {
		API_Favorite again = ReadAll ("Office Window");
		again.name = "Second Window";
		again.folder.Clear ();
		// The code is kept in a variable so that the memos can be freed before the step ends;
		// returning the call directly would leave them behind for TearDown to find.
		const GSErrCode err = ACAPI_Favorite_Create (again);
		FreeMemos (again);
		return err;
	}), NoError);
	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	API_Favorite gone;
	gone.name = "Second Window";
	EXPECT_EQ (ACAPI_Favorite_Get (&gone), APIERR_BADNAME);
}

TEST_F (FavoriteEditStandInTest, CreateRefusesWhatAFavoriteCannotHoldAndChangesNothing)
{
	struct Case {
		// Each case starts from a record that could be stored and spoils it in one way, so the
		// expected code can be put down to that change. The new name is set before spoil runs,
		// which lets the two name cases replace it.
		const char*                        what;
		GSErrCode                          code;
		std::function<void (API_Favorite&)> spoil;
	};
	const Case cases[] = {
		{ "a taken name", APIERR_NAMEALREADYUSED, [] (API_Favorite& f) { f.name = "Exterior Wall 300"; } },
		{ "an empty name", APIERR_BADPARS, [] (API_Favorite& f) { f.name = ""; } },
		{ "a missing folder", APIERR_BADID, [] (API_Favorite& f) { f.folder = GS::Array<GS::UniString> ({ "Nowhere" }); } },
		{ "an unknown type", APIERR_BADPARS, [] (API_Favorite& f) { f.element.header.type = API_ElemType (API_ZombieElemID); } },
		{ "an unknown classification item", APIERR_BADID,
		  [] (API_Favorite& f) { f.classifications->Push ({ APINULLGuid, APIGuidFromString ("0000000A-0000-4000-8000-000000000001") }); } },
		{ "two items of one system", APIERR_BADPARS,
		  [] (API_Favorite& f) { f.classifications = GS::Array<GS::Pair<API_Guid, API_Guid>> ({ { APINULLGuid, ExteriorWallItem }, { APINULLGuid, InteriorWallItem } }); } },
		{ "an unknown category value", APIERR_BADID,
		  [] (API_Favorite& f) {
			  API_ElemCategoryValue value {};
			  value.category.guid = RenovationCategory;
			  // The category's guid stands where a value's guid belongs: it is known to the
			  // project, but not as a value of that category.
			  value.guid = RenovationCategory;
			  f.elemCategoryValues->Push (value);
		  } },
		{ "a marker of a wall", APIERR_BADPARS, [] (API_Favorite& f) { f.markerElem->header.type = API_ElemType (API_ObjectID); } },
		{ "two sub-elements", APIERR_BADPARS, [] (API_Favorite& f) { f.subElements = GS::Array<API_SubElement> ({ API_SubElement {}, API_SubElement {} }); } },
	};
	for (const Case& test : cases) {
		API_Favorite record = ReadAll ("Exterior Wall 300");
		record.name = "New Wall";
		test.spoil (record);
		EXPECT_EQ (InStep ([&] { return ACAPI_Favorite_Create (record); }), test.code) << test.what;
		FreeMemos (record);
		// The sample holds six Favorites, so a count of 6 shows that the refused create added
		// none.
		EXPECT_EQ (acstub::GetFavoriteNames ().size (), 6u) << test.what;
	}

	API_Favorite record = ReadAll ("Exterior Wall 300");
	record.name = "New Wall";
	EXPECT_EQ (ACAPI_Favorite_Create (record), APIERR_NEEDSUNDOSCOPE);
	acstub::InjectFault ("ACAPI_Favorite_Create", APIERR_GENERAL);
	// The injected fault is used up by this one call. The same record goes in two lines further
	// down, which also shows that the failed call had not taken the name.
	EXPECT_EQ (InStep ([&] { return ACAPI_Favorite_Create (record); }), APIERR_GENERAL);
	EXPECT_EQ (acstub::GetFavoriteNames ().size (), 6u);
	EXPECT_EQ (InStep ([&] { return ACAPI_Favorite_Create (record); }), NoError);
	FreeMemos (record);
}

TEST_F (FavoriteEditStandInTest, ChangeTakesThePartsPresentAndKeepsNameAndFolder)
{
	API_Favorite record = ReadAll ("Entrance Door");
	ASSERT_EQ (record.markerElem->header.type.typeID, API_ObjectID);
	record.element.door.openingBase.width = 1.4;
	record.classifications->Push ({ APINULLGuid, InteriorWallItem });
	// Without marker and sub-element parts the Favorite keeps its marker.
	record.markerElem.Clear ();
	// Freeing comes before the two memo optionals are cleared, because FreeMemos skips an optional
	// that is not set and the handles would be lost. Clearing them afterwards keeps freed handles
	// out of the change.
	FreeMemos (record);
	record.markerMemo.Clear ();
	record.memo.Clear ();
	ASSERT_EQ (InStep ([&] { return ACAPI_Favorite_Change (record, nullptr, 0); }), NoError);

	API_Favorite changed = ReadAll ("Entrance Door");
	EXPECT_DOUBLE_EQ (changed.element.door.openingBase.width, 1.4);
	EXPECT_EQ (changed.classifications->GetSize (), 1u);
	EXPECT_EQ (changed.markerElem->header.type.typeID, API_ObjectID);
	// The record was read from a Favorite outside any folder, and the change leaves it there.
	EXPECT_TRUE (changed.folder->IsEmpty ());

	// An empty sub-element list is no marker; a mask changes only the marked fields.
	changed.subElements = GS::Array<API_SubElement> ();
	// The marker memo stays set in the record, yet the empty sub-element list decides and the
	// marker goes. FreeMemos can therefore still free that memo after the change.
	changed.markerElem.Clear ();
	changed.element.door.openingBase.width = 2.0;
	changed.element.door.openingBase.height = 2.4;
	API_Element mask;
	ACAPI_ELEMENT_MASK_CLEAR (mask);
	// Both sizes differ in the record, but the mask marks the height alone: the height becomes
	// 2.4, while the width stays at 1.4 and the 2.0 is ignored.
	ACAPI_ELEMENT_MASK_SET (mask, API_DoorType, openingBase.height);
	ASSERT_EQ (InStep ([&] { return ACAPI_Favorite_Change (changed, &mask, 0); }), NoError);
	FreeMemos (changed);
	API_Favorite masked = ReadAll ("Entrance Door");
	EXPECT_DOUBLE_EQ (masked.element.door.openingBase.width, 1.4);
	EXPECT_DOUBLE_EQ (masked.element.door.openingBase.height, 2.4);
	// API_ZombieElemID as the marker's type is how a Favorite without a marker reads.
	EXPECT_EQ (masked.markerElem->header.type.typeID, API_ZombieElemID);
	FreeMemos (masked);

	API_Favorite nobody;
	// Names are matched with their case, so this does not find "Entrance Door".
	nobody.name = "entrance door";
	EXPECT_EQ (InStep ([&] { return ACAPI_Favorite_Change (nobody, nullptr, 0); }), APIERR_BADNAME);
	EXPECT_EQ (ACAPI_Favorite_Change (masked, nullptr, 0), APIERR_NEEDSUNDOSCOPE);
}

TEST_F (FavoriteEditStandInTest, ChangeWithAMemoMaskTakesOnlyThoseParts)
{
	API_Favorite window = ReadAll ("Casement 120");
	const USize params = ParameterCount (*window.memo);
	ASSERT_GT (params, 1u);
	API_Favorite wall = ReadAll ("Exterior Wall 300");
	// The record takes the window's name and element but keeps the wall's memo, so that the memo
	// is the part whose treatment the two changes compare.
	wall.name = "Casement 120";
	wall.element = window.element;
	// The wall's memo holds no parameters: taken whole, the window's go; under another part's mask, they stay.
	ASSERT_EQ (InStep ([&] { return ACAPI_Favorite_Change (wall, nullptr, APIMemoMask_ElemInfoString); }), NoError);
	API_Favorite kept = ReadAll ("Casement 120");
	EXPECT_EQ (ParameterCount (*kept.memo), params);
	// A memo mask of 0 stands for the whole memo, unlike the mask above, which left the parameters
	// out.
	ASSERT_EQ (InStep ([&] { return ACAPI_Favorite_Change (wall, nullptr, 0); }), NoError);
	API_Favorite taken = ReadAll ("Casement 120");
	EXPECT_EQ (ParameterCount (*taken.memo), 0u);
	for (API_Favorite* favorite : { &window, &wall, &kept, &taken })
		FreeMemos (*favorite);
}

}
