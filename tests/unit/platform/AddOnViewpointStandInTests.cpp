// Add-on viewpoints as the ACAPI calls show them: the forest of roots, groups and leaves, its
// Project Map items, data handles, Teamwork refusals, deletion with children, the project file and
// the undo of an enclosing step.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIDatabases.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Project.hpp"
#include "StandIn/Teamwork.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

class AddOnViewpointStandInTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		acstub::ResetProject ();
		API_NavigatorSet set {};
		set.mapId = API_ProjectMap;
		Int32 index = 0;
		ASSERT_EQ (ACAPI_Navigator_GetNavigatorSet (&set, &index), NoError);
		// The tests use this guid as an item that exists in the navigator but is no add-on
		// viewpoint, and as the place where roots hang.
		projectMapRoot = set.rootGuid;
	}
	void TearDown () override { acstub::ResetStandIn (); }

	// The new item's guid; null when Archicad refused it, with the code in lastError.
	API_Guid Create (API_NavigatorAddOnViewPointTypeID type, const API_Guid& parent, const char* name, const std::string& data = {})
	{
		API_NavigatorAddOnViewPointData record {};
		record.itemType = type;
		record.parentGuid = parent;
		record.displayName = name;
		// The ID is derived from the name, "Noon" giving "Noon-id", so the tests can tell the two
		// fields apart.
		record.displayId = GS::UniString (name) + "-id";
		record.viewSettingsFlags = 9;
		// Without data the handle stays null, which is how a viewpoint with no data is made.
		if (!data.empty ()) {
			record.data = BMAllocateHandle (static_cast<GSSize> (data.size ()), 0, 0);
			std::memcpy (*record.data, data.data (), data.size ());
		}
		lastError = ACAPI_Navigator_CreateNavigatorVPItem (&record);
		// The handle remains the caller's and goes away here, whether the call succeeded or not.
		// Tests read the bytes afterwards, so the viewpoint needs its own copy.
		BMKillHandle (&record.data);
		return lastError == NoError ? record.guid : APINULLGuid;
	}

	static std::vector<API_Guid> Roots ()
	{
		GS::Array<API_Guid> roots;
		EXPECT_EQ (ACAPI_Navigator_GetNavigatorVPRootGroups (&roots), NoError);
		return std::vector<API_Guid> (roots.begin (), roots.end ());
	}

	// Keeps the order the call gives, so comparing with a Guids list checks the order of the
	// children too.
	static std::vector<API_Guid> Children (const API_Guid& parent)
	{
		GS::Array<API_Guid> children;
		EXPECT_EQ (ACAPI_Navigator_GetNavigatorVPItemChildren (&parent, &children), NoError);
		return std::vector<API_Guid> (children.begin (), children.end ());
	}

	// The item's data bytes as Archicad hands them out, in a handle of the caller's.
	static std::string DataOf (const API_Guid& guid)
	{
		API_NavigatorAddOnViewPointData record {};
		record.guid = guid;
		EXPECT_EQ (ACAPI_Navigator_GetNavigatorVPItem (&record), NoError);
		// A null handle reads as an empty string. Otherwise the handle's size sets the length, so
		// bytes after a zero are not lost.
		const std::string data = record.data != nullptr ? std::string (*record.data, static_cast<size_t> (BMGetHandleSize (record.data))) : std::string ();
		BMKillHandle (&record.data);
		return data;
	}

	API_Guid projectMapRoot {};
	// Code of the latest Create call. Read it before the next Create overwrites it.
	GSErrCode lastError = NoError;
};

using Guids = std::vector<API_Guid>;

TEST_F (AddOnViewpointStandInTest, TheForestStandsInTheProjectMap)
{
	const API_Guid root = Create (API_NavigatorAddOnViewPointRootID, APINULLGuid, "Studies");
	const API_Guid group = Create (API_NavigatorAddOnViewPointGroupID, root, "Daylight");
	const API_Guid leaf = Create (API_NavigatorAddOnViewPointNodeID, group, "Noon", std::string ("a\0b", 3));
	const API_Guid second = Create (API_NavigatorAddOnViewPointNodeID, root, "Sketch");
	ASSERT_FALSE (IsNullGuid (leaf));
	EXPECT_EQ (Roots (), Guids { root });
	// Children come in the order they were created, with groups and leaves mixed. The leaf under
	// the group is not listed here, since only direct children count.
	EXPECT_EQ (Children (root), (Guids { group, second }));
	EXPECT_EQ (Children (group), Guids { leaf });
	EXPECT_TRUE (Children (leaf).empty ());

	API_NavigatorAddOnViewPointData record {};
	record.guid = leaf;
	ASSERT_EQ (ACAPI_Navigator_GetNavigatorVPItem (&record), NoError);
	EXPECT_EQ (record.itemType, API_NavigatorAddOnViewPointNodeID);
	EXPECT_EQ (record.parentGuid, group);
	EXPECT_EQ (record.displayName, "Noon");
	EXPECT_EQ (record.displayId, "Noon-id");
	EXPECT_EQ (record.viewSettingsFlags, 9u);
	ASSERT_NE (record.data, nullptr);
	EXPECT_EQ (std::string (*record.data, static_cast<size_t> (BMGetHandleSize (record.data))), std::string ("a\0b", 3));
	BMKillHandle (&record.data);
	record = {};
	record.guid = root;
	ASSERT_EQ (ACAPI_Navigator_GetNavigatorVPItem (&record), NoError);
	// In the viewpoint record a root has no parent, while the navigator, asked below, places the
	// same root under the Project Map's root.
	EXPECT_TRUE (IsNullGuid (record.parentGuid));
	EXPECT_EQ (record.data, nullptr) << "no data, no handle";

	// Each viewpoint is the navigator item of its guid, named and placed as the viewpoint is.
	API_NavigatorItem item {};
	ASSERT_EQ (ACAPI_Navigator_GetNavigatorItem (&leaf, &item), NoError);
	EXPECT_EQ (item.mapId, API_ProjectMap);
	EXPECT_EQ (GS::UniString (item.uName), "Noon");
	EXPECT_STREQ (item.uiId, "Noon-id");
	API_NavigatorItem parent {};
	ASSERT_EQ (ACAPI_Navigator_GetNavigatorParentItem (&root, &parent), NoError);
	EXPECT_EQ (parent.guid, projectMapRoot);
	ASSERT_EQ (ACAPI_Navigator_GetNavigatorParentItem (&leaf, &parent), NoError);
	EXPECT_EQ (parent.guid, group);
}

TEST_F (AddOnViewpointStandInTest, KindsParentsAndTeamworkAreChecked)
{
	const API_Guid root = Create (API_NavigatorAddOnViewPointRootID, APINULLGuid, "Studies");
	const API_Guid leaf = Create (API_NavigatorAddOnViewPointNodeID, root, "Noon");
	// The type is a plain integer so that the table can also hold 4, a value the call must refuse
	// as a kind; the loop casts it.
	struct Refusal {
		Int32     type;
		API_Guid  parent;
		GSErrCode code;
	};
	// Two codes are kept apart. A wrong kind, or a leaf used as parent, gives APIERR_BADPARS. A
	// parent that is no viewpoint at all, be it null or the Project Map's own root, gives
	// APIERR_BADID.
	const Refusal refusals[] = {
		{ API_NavigatorAddOnViewPointUndefinedID, root, APIERR_BADPARS },
		{ 4, root, APIERR_BADPARS },
		{ API_NavigatorAddOnViewPointGroupID, leaf, APIERR_BADPARS },
		{ API_NavigatorAddOnViewPointNodeID, leaf, APIERR_BADPARS },
		{ API_NavigatorAddOnViewPointGroupID, APINULLGuid, APIERR_BADID },
		{ API_NavigatorAddOnViewPointNodeID, projectMapRoot, APIERR_BADID },
	};
	for (const Refusal& refusal : refusals) {
		EXPECT_TRUE (IsNullGuid (Create (static_cast<API_NavigatorAddOnViewPointTypeID> (refusal.type), refusal.parent, "x")));
		EXPECT_EQ (lastError, refusal.code) << refusal.type;
	}
	EXPECT_EQ (Children (root), Guids { leaf }) << "a refusal adds nothing";

	// Nothing has been reserved in this Teamwork project. Roots and groups can then be neither
	// created nor changed, whereas leaves still can, even under a root that is itself closed to
	// changes.
	acstub::SetTeamworkProject (true);
	EXPECT_TRUE (IsNullGuid (Create (API_NavigatorAddOnViewPointRootID, APINULLGuid, "R")));
	EXPECT_EQ (lastError, APIERR_NOACCESSRIGHT);
	EXPECT_TRUE (IsNullGuid (Create (API_NavigatorAddOnViewPointGroupID, root, "G")));
	EXPECT_EQ (lastError, APIERR_NOACCESSRIGHT);
	EXPECT_FALSE (IsNullGuid (Create (API_NavigatorAddOnViewPointNodeID, root, "L")));
	// Both records are changed in the same way, so the differing answers come from the kind alone:
	// the root is refused, the leaf accepted. The items read afterwards show that the refused
	// change left the name "Studies".
	for (const API_Guid& guid : { root, leaf }) {
		API_NavigatorAddOnViewPointData record {};
		record.guid = guid;
		ASSERT_EQ (ACAPI_Navigator_GetNavigatorVPItem (&record), NoError);
		record.displayName = "Changed";
		EXPECT_EQ (ACAPI_Navigator_ChangeNavigatorVPItem (&record), guid == root ? APIERR_NOACCESSRIGHT : NoError);
	}
	API_NavigatorItem item {};
	ASSERT_EQ (ACAPI_Navigator_GetNavigatorItem (&root, &item), NoError);
	EXPECT_EQ (GS::UniString (item.uName), "Studies");
	ASSERT_EQ (ACAPI_Navigator_GetNavigatorItem (&leaf, &item), NoError);
	EXPECT_EQ (GS::UniString (item.uName), "Changed");
}

TEST_F (AddOnViewpointStandInTest, AChangeReplacesTheDataAndShowsInTheItem)
{
	const API_Guid root = Create (API_NavigatorAddOnViewPointRootID, APINULLGuid, "Studies", "old");
	// Counted while the root already holds its data. The test kills both the handle it is given
	// and the one it allocates, so an equal count later means that replacing the data left no
	// extra handle alive.
	const Int64 handles = acstub::LiveHandleCount ();
	API_NavigatorAddOnViewPointData record {};
	record.guid = root;
	ASSERT_EQ (ACAPI_Navigator_GetNavigatorVPItem (&record), NoError);
	// The handle handed out belongs to the caller. It has to go before the pointer is overwritten,
	// or the count below would be one too high.
	BMKillHandle (&record.data);
	record.data = BMAllocateHandle (4, 0, 0);
	std::memcpy (*record.data, "new!", 4);
	// A display ID longer than the item's ID field: the viewpoint keeps it whole, the item shows
	// what fits, cut on a character boundary.
	record.displayId = GS::UniString (std::string (126, 'x') + "\xc3\xa9");
	record.itemType = API_NavigatorAddOnViewPointNodeID;	// the kind is the item's own
	ASSERT_EQ (ACAPI_Navigator_ChangeNavigatorVPItem (&record), NoError);
	BMKillHandle (&record.data);
	EXPECT_EQ (acstub::LiveHandleCount (), handles);
	EXPECT_EQ (DataOf (root), "new!");

	record = {};
	record.guid = root;
	ASSERT_EQ (ACAPI_Navigator_GetNavigatorVPItem (&record), NoError);
	// The change passed the kind of a leaf, and the root is still a root: the kind in the record
	// is ignored.
	EXPECT_EQ (record.itemType, API_NavigatorAddOnViewPointRootID);
	// 126 x and one é make 127 characters but 128 bytes in UTF-8, as é takes two. The item's field
	// cannot hold all of them with its terminator, so it drops é whole and shows 126 x, not half a
	// character.
	EXPECT_EQ (record.displayId.GetLength (), 127u);
	BMKillHandle (&record.data);
	record.data = nullptr;
	ASSERT_EQ (ACAPI_Navigator_ChangeNavigatorVPItem (&record), NoError);
	EXPECT_EQ (DataOf (root), "") << "no handle removes the data";
	API_NavigatorItem item {};
	ASSERT_EQ (ACAPI_Navigator_GetNavigatorItem (&root, &item), NoError);
	EXPECT_EQ (std::string (item.uiId), std::string (126, 'x'));

	record.guid = projectMapRoot;
	EXPECT_EQ (ACAPI_Navigator_ChangeNavigatorVPItem (&record), APIERR_BADID);
	EXPECT_EQ (ACAPI_Navigator_GetNavigatorVPItem (&record), APIERR_BADID);
	// The missing output array is reported before the guid is looked at: the same guid with a real
	// array gives APIERR_BADID two lines on.
	EXPECT_EQ (ACAPI_Navigator_GetNavigatorVPItemChildren (&projectMapRoot, nullptr), APIERR_BADPARS);
	GS::Array<API_Guid> children;
	EXPECT_EQ (ACAPI_Navigator_GetNavigatorVPItemChildren (&projectMapRoot, &children), APIERR_BADID);
}

TEST_F (AddOnViewpointStandInTest, ARenameThroughTheNavigatorIsTheViewpointsToo)
{
	const API_Guid root = Create (API_NavigatorAddOnViewPointRootID, APINULLGuid, "Studies");
	API_NavigatorItem item {};
	ASSERT_EQ (ACAPI_Navigator_GetNavigatorItem (&root, &item), NoError);
	const std::u16string renamed = u"Massing";
	// The copy below writes no terminator, so the zeros laid down here end the new name and clear
	// any rest of the old one.
	std::fill (std::begin (item.uName), std::end (item.uName), GS::uchar_t (0));
	std::copy (renamed.begin (), renamed.end (), item.uName);
	ASSERT_EQ (ACAPI_Navigator_ChangeNavigatorItem (&item), NoError);

	API_NavigatorAddOnViewPointData record {};
	record.guid = root;
	ASSERT_EQ (ACAPI_Navigator_GetNavigatorVPItem (&record), NoError);
	EXPECT_EQ (record.displayName, "Massing");
	EXPECT_EQ (record.displayId, "Studies-id") << "the ID was not renamed";
	// The trip through the project text shows that the rename reached the stored viewpoint and is
	// saved with it.
	const std::string saved = acstub::SaveProjectText ();
	acstub::ResetProject ();
	ASSERT_EQ (acstub::OpenProjectText (saved), "");
	record = {};
	record.guid = root;
	ASSERT_EQ (ACAPI_Navigator_GetNavigatorVPItem (&record), NoError);
	EXPECT_EQ (record.displayName, "Massing");
}

TEST_F (AddOnViewpointStandInTest, ADeletionTakesTheChildrenAlong)
{
	const API_Guid root = Create (API_NavigatorAddOnViewPointRootID, APINULLGuid, "Studies");
	const API_Guid group = Create (API_NavigatorAddOnViewPointGroupID, root, "Daylight");
	const API_Guid leaf = Create (API_NavigatorAddOnViewPointNodeID, group, "Noon", "data");
	const API_Guid other = Create (API_NavigatorAddOnViewPointNodeID, root, "Sketch");
	// Only the group is named, but its leaf must go too, while the root's other child stays.
	ASSERT_EQ (ACAPI_Navigator_DeleteNavigatorVPItem (&group), NoError);
	EXPECT_EQ (Children (root), Guids { other });
	API_NavigatorItem item {};
	// Both views are asked, since a deletion has to remove the viewpoint record and its navigator
	// item together.
	for (const API_Guid& gone : { group, leaf }) {
		EXPECT_EQ (ACAPI_Navigator_GetNavigatorItem (&gone, &item), APIERR_BADID);
		API_NavigatorAddOnViewPointData record {};
		record.guid = gone;
		EXPECT_EQ (ACAPI_Navigator_GetNavigatorVPItem (&record), APIERR_BADID);
	}
	EXPECT_EQ (ACAPI_Navigator_DeleteNavigatorVPItem (&group), APIERR_BADID);
	EXPECT_EQ (ACAPI_Navigator_DeleteNavigatorVPItem (&projectMapRoot), APIERR_BADID) << "only add-on viewpoints go this way";
	EXPECT_EQ (ACAPI_Navigator_DeleteNavigatorVPItem (nullptr), APIERR_BADPARS);
	ASSERT_EQ (ACAPI_Navigator_DeleteNavigatorVPItem (&root), NoError);
	EXPECT_TRUE (Roots ().empty ());
	EXPECT_EQ (ACAPI_Navigator_GetNavigatorItem (&other, &item), APIERR_BADID);
}

TEST_F (AddOnViewpointStandInTest, TheProjectFileKeepsTheForest)
{
	const API_Guid root = Create (API_NavigatorAddOnViewPointRootID, APINULLGuid, "Studies");
	const API_Guid group = Create (API_NavigatorAddOnViewPointGroupID, root, "Daylight");
	// A zero, a byte that is not valid UTF-8 and a control character: the text form of the project
	// has to carry all three unchanged.
	const API_Guid leaf = Create (API_NavigatorAddOnViewPointNodeID, group, "Noon", std::string ("\x00\xff\x7f", 3));
	const std::string saved = acstub::SaveProjectText ();

	acstub::ResetProject ();
	EXPECT_TRUE (Roots ().empty ());
	ASSERT_EQ (acstub::OpenProjectText (saved), "");
	EXPECT_EQ (Roots (), Guids { root });
	EXPECT_EQ (Children (group), Guids { leaf });
	EXPECT_EQ (DataOf (leaf), std::string ("\x00\xff\x7f", 3));
	// Saving the reopened project must give the identical text, so nothing was lost, added or
	// reordered on the way.
	EXPECT_EQ (acstub::SaveProjectText (), saved);

	// A file whose viewpoint stands out of its place does not read.
	std::string misplaced = saved;
	// The search begins at the viewpoints' section, so a "group" earlier in the file is not hit.
	// If the section is missing, the outer search starts at npos and fails too, and the assertion
	// below catches both cases.
	const size_t type = misplaced.find ("\"group\"", misplaced.find ("\"addOnViewpoints\""));
	ASSERT_NE (type, std::string::npos);
	// 7 is the length of "group" with its quotes. The entry for "Daylight" now claims to be a root
	// while it still stands inside "Studies".
	misplaced.replace (type, 7, "\"root\"");
	EXPECT_NE (acstub::OpenProjectText (misplaced), "") << "a root inside a root";
	EXPECT_EQ (Roots (), Guids { root }) << "the open project stays";
}

TEST_F (AddOnViewpointStandInTest, AnEnclosingStepUndoesTheCalls)
{
	// The checks have to be on for the refused move at the end of this test; they are switched off
	// again on its last line.
	acstub::SetModelChecks (true);
	const API_Guid root = Create (API_NavigatorAddOnViewPointRootID, APINULLGuid, "Studies");
	API_Guid leaf {};
	// The root is made before this step and the leaf inside it, so one undo must take away the
	// leaf alone. Returning lastError lets a refused creation fail the step.
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Viewpoints", [&] () -> GSErrCode {
				   leaf = Create (API_NavigatorAddOnViewPointNodeID, root, "Noon", "data");
				   return lastError;
			   }),
			   NoError);
	EXPECT_EQ (Children (root), Guids { leaf });
	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_TRUE (Children (root).empty ());
	API_NavigatorItem item {};
	EXPECT_EQ (ACAPI_Navigator_GetNavigatorItem (&leaf, &item), APIERR_BADID);
	ASSERT_EQ (acstub::RedoLastStep (title), NoError);
	// Redo brings the leaf back under its old guid and with its data, not just as an entry in the
	// tree.
	EXPECT_EQ (DataOf (leaf), "data");

	// A move that puts a group out of every root breaks the forest: the model check refuses it.
	const API_Guid group = Create (API_NavigatorAddOnViewPointGroupID, root, "Daylight");
	const GS::Guid groupGuid = APIGuid2GSGuid (group);
	const GS::Guid projectRoot = APIGuid2GSGuid (projectMapRoot);
	// The coming failure is intended, so a reporter that does nothing keeps it out of the output.
	// The previous one is kept and put back after the step.
	const auto reporter = acstub::SetModelCheckReporter ([] (const std::string&) {});
	// The step's own function only passes on the result of the move; APIERR_GENERAL is what the
	// caller gets once the model check has refused the step.
	EXPECT_EQ (ACAPI_CallUndoableCommand ("Out", [&] () -> GSErrCode {
				   return ACAPI_Navigator_SetNavigatorItemPosition (&groupGuid, &projectRoot, nullptr);
			   }),
			   APIERR_GENERAL);
	acstub::SetModelCheckReporter (reporter);
	EXPECT_FALSE (acstub::TakeModelCheckFailures ().empty ());
	// The refused step is rolled back: the group is under the root again, in its old place after
	// the leaf.
	EXPECT_EQ (Children (root), (Guids { leaf, group }));
	acstub::SetModelChecks (false);
}

}
