// The stand-in's keynotes: handles that share their object and go stale without harm, changes
// that need a step and roll back with it, removal by key and title, the tokens, the project file
// and the invariants the model checks hold the tree to.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIErrors.hpp"
#include "ACAPI/Keynote.hpp"
#include "Core/DomainHooks.hpp"
#include "Keynotes/KeynoteStore.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>

namespace {

using namespace ACAPI::Keynote;

// Runs the work as one undoable step. The callback answers NoError whatever happens inside, so a
// failed expectation in the work does not roll the step back; a rollback needs
// ACAPI_CallUndoableCommand called directly with an error code.
GSErrCode InStep (const std::function<void ()>& work)
{
	return ACAPI_CallUndoableCommand ("Keynotes", [&] { work (); return NoError; });
}

class KeynoteStandInTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		acstub::ResetProject ();
		// Taken after both resets, so the handle belongs to the project the test will work on.
		root = KeynoteManager::Create (ACAPI_GetToken ()).Unwrap ().GetRootFolder ().Unwrap ();
	}
	void TearDown () override
	{
		// Each test ends with the model check, so one that leaves the tree inconsistent fails here
		// even when its own expectations hold. It has to run before the reset, while the session
		// still holds the test's project.
		EXPECT_EQ (acstub::model::CheckDomains (acstub::model::TheSession ().project), std::vector<std::string> {});
		acstub::ResetStandIn ();
	}

	// Lists subfolder keys first and item keys after them, each in the order the folder answers
	// them. An expected { "T", "K" } therefore means folder T followed by item K.
	std::vector<GS::UniString> KeysIn (const KeynoteFolder& folder)
	{
		std::vector<GS::UniString> keys;
		for (const KeynoteFolder& sub : folder.GetDirectSubFolders ().Unwrap ())
			keys.push_back (sub.GetKey ());
		for (const KeynoteItem& item : folder.GetDirectItems ().Unwrap ())
			keys.push_back (item.GetKey ());
		return keys;
	}

	std::optional<KeynoteFolder> root;
};

TEST_F (KeynoteStandInTest, CopiesShareTheObjectAndAStaleHandleAnswersErrors)
{
	// Declared outside the step so that the handles outlive it and can be asked again once their
	// objects are removed.
	std::optional<KeynoteFolder> folder;
	std::optional<KeynoteItem> item;
	ASSERT_EQ (InStep ([&] {
		folder = root->AddSubFolder ("A", "Alpha").Unwrap ();
		item = folder->AddItem ("A.1").Unwrap ();
		// The title is set through a local copy and read back through item, which works only if
		// both refer to one object.
		const KeynoteItem copy = *item;
		EXPECT_TRUE (copy.SetTitle ("Shared").IsOk ());
	}), NoError);
	EXPECT_EQ (item->GetTitle (), "Shared");
	EXPECT_EQ (item->GetUIText (), "A.1 - Shared");
	EXPECT_EQ (folder->GetUIText (), "A - Alpha");
	EXPECT_EQ (folder->GetParentFolder ().Unwrap ().GetId (), root->GetId ());

	// Removing the folder takes its item along, so both handles go stale. From here on the plain
	// getters answer an empty string, while calls that return a result carry APIERR_BADID.
	ASSERT_EQ (InStep ([&] { EXPECT_TRUE (root->RemoveSubFolder ("A", "Alpha").IsOk ()); }), NoError);
	EXPECT_EQ (folder->CheckAlive (), APIERR_BADID);
	EXPECT_EQ (item->CheckAlive (), APIERR_BADID);
	EXPECT_EQ (folder->GetKey (), "");
	EXPECT_EQ (item->GetUIText (), "");
	EXPECT_EQ (folder->GetDirectItems ().UnwrapErr ().code, APIERR_BADID);
	EXPECT_EQ (folder->GetParentFolder ().UnwrapErr ().code, APIERR_BADID);
	// The stale handles are used inside a step, so that APIERR_NEEDSUNDOSCOPE cannot be the answer
	// and the expected APIERR_BADID must come from the dead object.
	ASSERT_EQ (InStep ([&] {
		EXPECT_EQ (folder->AddItem ("B").UnwrapErr ().code, APIERR_BADID);
		EXPECT_EQ (item->SetTitle ("Gone").UnwrapErr ().code, APIERR_BADID);
	}), NoError);
	const KeynoteManager manager = KeynoteManager::Create (ACAPI_GetToken ()).Unwrap ();
	EXPECT_EQ (manager.GetAutoTextTokenFor (item->GetId (), KeynoteManager::AutoTextTokenSelector::Key).UnwrapErr ().code, APIERR_BADID);
}

TEST_F (KeynoteStandInTest, ChangesNeedAStepAndARefusedStepTakesThemBack)
{
	EXPECT_EQ (root->AddSubFolder ("A", "Alpha").UnwrapErr ().code, APIERR_NEEDSUNDOSCOPE);
	EXPECT_EQ (root->AddItem ("I").UnwrapErr ().code, APIERR_NEEDSUNDOSCOPE);
	// The folder really is added here; the callback then answers APIERR_CANCEL, which undoes the
	// step and comes back as the command's own result.
	EXPECT_EQ (ACAPI_CallUndoableCommand ("Keynotes", [&] {
		EXPECT_TRUE (root->AddSubFolder ("A", "Alpha").IsOk ());
		return APIERR_CANCEL;
	}), APIERR_CANCEL);
	// Covers all three attempts: neither the two calls without a step nor the cancelled one may
	// leave a key behind.
	EXPECT_EQ (KeysIn (*root), std::vector<GS::UniString> {});
}

TEST_F (KeynoteStandInTest, KeysRepeatAnEmptyOneIsRefusedAndRemovalTakesTheFirstMatch)
{
	std::optional<KeynoteFolder> first;
	ASSERT_EQ (InStep ([&] {
		// The twins share key and title, so they are told apart by what is put on them: the first
		// gets an item, the second a reference. The two K items differ in the same way by a
		// description.
		first = root->AddSubFolder ("T", "Twin").Unwrap ();
		EXPECT_TRUE (first->AddItem ("inside").IsOk ());
		const KeynoteFolder second = root->AddSubFolder ("T", "Twin").Unwrap ();
		EXPECT_TRUE (second.SetReference ("second").IsOk ());
		EXPECT_TRUE (root->AddItem ("K").IsOk ());
		EXPECT_TRUE (root->AddItem ("K").Unwrap ().SetDescription ("second").IsOk ());
		// An empty key is refused when a folder or an item is made and also when an existing key
		// is changed. The root refuses a title with the same code.
		EXPECT_EQ (root->AddSubFolder ("", "No key").UnwrapErr ().code, APIERR_BADPARS);
		EXPECT_EQ (root->AddItem ("").UnwrapErr ().code, APIERR_BADPARS);
		EXPECT_EQ (second.SetKey ("").UnwrapErr ().code, APIERR_BADPARS);
		EXPECT_EQ (root->SetTitle ("Top").UnwrapErr ().code, APIERR_BADPARS);
		// Removal of a folder matches key and title together: "T" with "Other" finds nothing and
		// answers APIERR_BADNAME, leaving both twins for the next line.
		EXPECT_EQ (root->RemoveSubFolder ("T", "Other").UnwrapErr ().code, APIERR_BADNAME);
		EXPECT_TRUE (root->RemoveSubFolder ("T", "Twin").IsOk ());
		EXPECT_TRUE (root->RemoveItem ("K").IsOk ());
		EXPECT_EQ (root->RemoveItem ("none").UnwrapErr ().code, APIERR_BADNAME);
	}), NoError);
	EXPECT_EQ (KeysIn (*root), (std::vector<GS::UniString> { "T", "K" }));
	// Both survivors carry "second", which shows that the earlier of two equal entries was the one
	// removed.
	EXPECT_EQ (root->GetDirectSubFolders ().Unwrap ()[0].GetReference (), "second");
	EXPECT_EQ (root->GetDirectItems ().Unwrap ()[0].GetDescription (), "second");
	EXPECT_EQ (first->CheckAlive (), APIERR_BADID);
	// The root is alive but has no parent, and that is answered with APIERR_BADID too, so the code
	// alone does not tell a stale handle from the root.
	EXPECT_EQ (root->GetParentFolder ().UnwrapErr ().code, APIERR_BADID);
	// Three items were made, "inside" and two named K. One K was removed by key and "inside" left
	// with its folder, so one remains.
	EXPECT_EQ (acstub::model::TheSession ().project.keynotes->items.size (), 1u);	// the removed folder's item went too
}

TEST_F (KeynoteStandInTest, TokensNameTheItemAndTheField)
{
	std::optional<KeynoteItem> item;
	ASSERT_EQ (InStep ([&] { item = root->AddItem ("I").Unwrap (); }), NoError);
	const KeynoteManager manager = KeynoteManager::Create (ACAPI_GetToken ()).Unwrap ();
	const GS::UniString id = item->GetId ().ToUniString ();
	EXPECT_EQ (manager.GetAutoTextTokenFor (item->GetId (), KeynoteManager::AutoTextTokenSelector::Description).Unwrap (), "<KEYNOTE:" + id + ":DESCRIPTION>");
	// The root's id is a real one but names a folder, and tokens are given for items alone.
	EXPECT_EQ (manager.GetAutoTextTokenFor (root->GetId (), KeynoteManager::AutoTextTokenSelector::Key).UnwrapErr ().code, APIERR_BADID);
	// The item's id is good here, so the refusal is due to the selector value 4.
	EXPECT_EQ (manager.GetAutoTextTokenFor (item->GetId (), static_cast<KeynoteManager::AutoTextTokenSelector> (4)).UnwrapErr ().code, APIERR_BADPARS);
	EXPECT_EQ (KeynoteManager::Create (API_Token {}).UnwrapErr ().code, APIERR_BADPARS);
}

TEST_F (KeynoteStandInTest, TheProjectFileKeepsTheTreeAndRefusesABrokenOne)
{
	ASSERT_EQ (InStep ([&] {
		// The nesting matters for the broken files below: A is folders[0] and its child A.1 is
		// folders[1], which gives them a parent and child to damage.
		const KeynoteFolder a = root->AddSubFolder ("A", "Alpha").Unwrap ();
		const KeynoteFolder deep = a.AddSubFolder ("A.1", "Deep").Unwrap ();
		EXPECT_TRUE (deep.AddItem ("D").Unwrap ().SetReference ("R").IsOk ());
		EXPECT_TRUE (root->AddSubFolder ("B", "Beta").IsOk ());
		EXPECT_TRUE (root->AddItem ("I").IsOk ());
	}), NoError);
	const std::string saved = acstub::SaveProjectText ();
	const std::string state = acstub::ProjectStateText ();
	// The project is emptied before the saved text is opened, so an equal state can only have come
	// from the file.
	acstub::ResetProject ();
	ASSERT_EQ (acstub::OpenProjectText (saved), "");
	EXPECT_EQ (acstub::ProjectStateText (), state);

	const nlohmann::ordered_json file = nlohmann::ordered_json::parse (saved);
	// Applies one change to a fresh copy of the good file and answers the problem text; an empty
	// text would mean that the broken file was opened.
	const auto broken = [&] (const std::function<void (nlohmann::ordered_json&)>& change) {
		nlohmann::ordered_json copy = file;
		change (copy["keynotes"]);
		return acstub::OpenProjectText (copy.dump ());
	};
	EXPECT_NE (broken ([] (auto& k) { k["folders"][1]["parent"] = "4B000000-0000-4000-8000-0000000000FF"; }), "");
	EXPECT_NE (broken ([] (auto& k) { std::swap (k["folders"][0], k["folders"][1]); }), "");	// a child before its parent
	// Guids must differ across kinds as well: an item may not carry the guid of a folder.
	EXPECT_NE (broken ([] (auto& k) { k["items"][0]["guid"] = k["folders"][0]["guid"]; }), "");
	EXPECT_NE (broken ([] (auto& k) { k["items"][0]["key"] = ""; }), "");
	EXPECT_NE (broken ([] (auto& k) { k["items"][0]["folder"] = "4B000000-0000-4000-8000-0000000000FF"; }), "");
	// A file that does not read leaves the open project as it was.
	EXPECT_EQ (acstub::ProjectStateText (), state);
}

TEST_F (KeynoteStandInTest, TheModelChecksFindABrokenTree)
{
	using namespace acstub::model;
	ASSERT_EQ (InStep ([&] { root->AddSubFolder ("A", "Alpha").Unwrap ().AddItem ("I").Unwrap (); }), NoError);
	// The damage is done to a copy, because TearDown checks the session's own project and would
	// fail on a broken tree.
	ProjectState project = TheSession ().project;
	EXPECT_EQ (CheckDomains (project), std::vector<std::string> {});
	KeynoteData& data = EditKeynotes (project);
	KeynoteFolderData& folder = data.folders.at (data.folders.at (KeynoteRootGuid ()).subFolders[0]);
	folder.subFolders.push_back (folder.guid);	// a folder inside itself
	EXPECT_FALSE (CheckDomains (project).empty ());
	// Takes the first damage back, since the folder had no subfolders before, so that the next
	// finding is due to the item alone.
	folder.subFolders.clear ();
	data.items.begin ()->second.folder = KeynoteRootGuid ();	// an item its folder does not list
	EXPECT_FALSE (CheckDomains (project).empty ());
}

}
