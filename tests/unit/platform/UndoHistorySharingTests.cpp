// The undo history shares the element store with the project bucket by bucket: in a project large
// enough that every bucket holds many elements, a step's change, creation and deletion are undone
// and redone exactly, and the elements it left alone stay the very same in every version.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIElementSets.hpp"
#include "ACAPI/APIGrouping.hpp"
#include "ACAPI/APIGridSettings.hpp"
#include "ACAPI/APIGroups.hpp"
#include "ACAPI/APISelection.hpp"
#include "ACAPI/DesignOptions.hpp"
#include "ACAPI/APIFavorites.hpp"
#include "ACAPI/Favorite.hpp"
#include "Core/ProjectState.hpp"
#include "ObjectAPI/IfcIdentity.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"
#include "StandIn/ProjectStateDigest.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

class UndoHistorySharingTest : public ::testing::Test {
protected:
	void SetUp () override { acstub::ResetStandIn (); }
	void TearDown () override
	{
		acstub::SetModelChecks (false);
		acstub::ResetStandIn ();
	}
};

double HeightOf (const API_Guid& guid)
{
	API_Element element {};
	return acstub::GetStoredElement (guid, element) ? element.wall.height : -1.0;
}

size_t WallCount ()
{
	GS::Array<API_Guid> walls;
	EXPECT_EQ (ACAPI_Element_GetElemList (API_ElemType (API_WallID), &walls), NoError);
	return walls.GetSize ();
}

TEST_F (UndoHistorySharingTest, AStepInALargeProjectIsUndoneAndRedoneExactly)
{
	constexpr size_t Count = 5000;	// several elements in every bucket of the store
	std::vector<API_Guid> walls;
	for (size_t i = 0; i < Count; ++i)
		walls.push_back (acstub::AddWall ({ double (i), 0.0 }, { double (i) + 0.5, 0.0 }, 0.2, 3.0));
	const API_Guid changed = walls[17];
	const API_Guid deleted = walls[4242];
	API_Guid created {};
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Edit", [&] () -> GSErrCode {
				   API_Element wall {};
				   wall.header.guid = changed;
				   if (GSErrCode err = ACAPI_Element_Get (&wall))
					   return err;
				   wall.wall.height = 4.5;
				   API_Element mask {};
				   ACAPI_ELEMENT_MASK_CLEAR (mask);
				   ACAPI_ELEMENT_MASK_SET (mask, API_WallType, height);
				   if (GSErrCode err = ACAPI_Element_Change (&wall, &mask, nullptr, 0, true))
					   return err;
				   if (GSErrCode err = ACAPI_Element_Delete ({ deleted }))
					   return err;
				   created = acstub::AddWall ({ 0.0, 5.0 }, { 2.0, 5.0 }, 0.2, 3.0);
				   return NoError;
			   }),
			   NoError);
	EXPECT_EQ (HeightOf (changed), 4.5);
	EXPECT_EQ (WallCount (), Count);

	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (title, "Edit");
	EXPECT_EQ (HeightOf (changed), 3.0);
	EXPECT_EQ (HeightOf (deleted), 3.0);
	EXPECT_EQ (HeightOf (created), -1.0);
	EXPECT_EQ (HeightOf (walls[18]), 3.0);
	EXPECT_EQ (WallCount (), Count);

	ASSERT_EQ (acstub::RedoLastStep (title), NoError);
	EXPECT_EQ (HeightOf (changed), 4.5);
	EXPECT_EQ (HeightOf (deleted), -1.0);
	EXPECT_EQ (HeightOf (created), 3.0);
	EXPECT_EQ (WallCount (), Count);

	// Undone again: the redo left the history as it was.
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (HeightOf (changed), 3.0);
	EXPECT_EQ (HeightOf (deleted), 3.0);
}

double ThicknessOf (const API_Guid& guid)
{
	API_Element element {};
	return acstub::GetStoredElement (guid, element) ? element.wall.thickness : -1.0;
}

// Composites change outside the undo journal: a wall that an undo or redo puts back takes the
// thickness of its composite as it is now, whether the step changed the wall or made it.
TEST_F (UndoHistorySharingTest, AWallPutBackByUndoOrRedoTakesItsCompositesThicknessOfNow)
{
	API_Attribute record {};
	record.compWall.nComps = 2;
	const API_AttributeIndex composite = acstub::AddAttribute (API_CompWallID, "Two skins", &record);
	ASSERT_TRUE (acstub::SetCompositeSkins (composite, { { 0.1, 1, false }, { 0.1, 1, true } }));
	ASSERT_TRUE (acstub::SetCompositeSeparators (composite, std::vector<acstub::CompositeSeparator> (3)));
	const API_Guid other = acstub::AddWall ({ 0.0, 5.0 }, { 4.0, 5.0 }, 0.2, 3.0);
	API_Guid wall {};
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Create", [&] () -> GSErrCode {
				   API_Element element = acstub::MakeElement (API_WallID);
				   element.wall.endC = { 4.0, 0.0 };
				   element.wall.thickness = 0.5;
				   element.wall.height = 3.0;
				   element.wall.modelElemStructureType = API_CompositeStructure;
				   element.wall.composite = composite;
				   const GSErrCode err = ACAPI_Element_Create (&element, nullptr);
				   wall = element.header.guid;
				   return err;
			   }),
			   NoError);
	EXPECT_DOUBLE_EQ (ThicknessOf (wall), 0.2);
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Raise", [&] () -> GSErrCode {
				   API_Element element {};
				   element.header.guid = wall;
				   if (GSErrCode err = ACAPI_Element_Get (&element))
					   return err;
				   element.wall.height = 4.5;
				   API_Element mask {};
				   ACAPI_ELEMENT_MASK_CLEAR (mask);
				   ACAPI_ELEMENT_MASK_SET (mask, API_WallType, height);
				   return ACAPI_Element_Change (&element, &mask, nullptr, 0, true);
			   }),
			   NoError);

	const auto setSecondSkin = [&] (double thickness) {
		API_Attribute changed {};
		changed.header.typeID = API_CompWallID;
		changed.header.index = composite;
		ASSERT_EQ (ACAPI_Attribute_Get (&changed), NoError);
		API_AttributeDefExt defs {};
		ASSERT_EQ (ACAPI_Attribute_GetDefExt (API_CompWallID, composite, &defs), NoError);
		ASSERT_NE (defs.cwall_compItems, nullptr);
		(*defs.cwall_compItems)[1].fillThick = thickness;
		ASSERT_EQ (ACAPI_Attribute_ModifyExt (&changed, &defs), NoError);
		ACAPI_DisposeAttrDefsHdlsExt (&defs);
	};
	// The builders' own hook changes skins too, and the wall follows it as it follows the API.
	ASSERT_TRUE (acstub::SetCompositeSkins (composite, { { 0.1, 1, false }, { 0.15, 1, true } }));
	EXPECT_DOUBLE_EQ (ThicknessOf (wall), 0.25);
	setSecondSkin (0.25);
	EXPECT_DOUBLE_EQ (ThicknessOf (wall), 0.35);	// the wall follows at once
	acstub::SetModelChecks (true);
	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);	// the wall of before the raise
	EXPECT_EQ (HeightOf (wall), 3.0);
	EXPECT_DOUBLE_EQ (ThicknessOf (wall), 0.35);
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);	// no wall
	EXPECT_EQ (ThicknessOf (wall), -1.0);
	setSecondSkin (0.2);
	ASSERT_EQ (acstub::RedoLastStep (title), NoError);	// the wall as it was made
	EXPECT_EQ (HeightOf (wall), 3.0);
	EXPECT_DOUBLE_EQ (ThicknessOf (wall), 0.3);
	ASSERT_EQ (acstub::RedoLastStep (title), NoError);	// and raised
	EXPECT_EQ (HeightOf (wall), 4.5);
	EXPECT_DOUBLE_EQ (ThicknessOf (wall), 0.3);
	EXPECT_DOUBLE_EQ (ThicknessOf (other), 0.2);	// a basic wall keeps its own
	EXPECT_TRUE (acstub::TakeModelCheckFailures ().empty ());
}

// A step that changed nothing is no entry of the undo list: Undo undoes the step before it, and a
// step undone before it can still be redone. A step that changed a store beside the elements is one.
TEST_F (UndoHistorySharingTest, AStepThatChangedNothingLeavesNothingToUndo)
{
	const API_Guid wall = acstub::AddWall ({ 0.0, 0.0 }, { 4.0, 0.0 }, 0.2, 3.0);
	const auto setHeight = [&] (double height) {
		return ACAPI_CallUndoableCommand ("Raise", [&] () -> GSErrCode {
			API_Element element {};
			element.header.guid = wall;
			if (GSErrCode err = ACAPI_Element_Get (&element))
				return err;
			element.wall.height = height;
			API_Element mask {};
			ACAPI_ELEMENT_MASK_CLEAR (mask);
			ACAPI_ELEMENT_MASK_SET (mask, API_WallType, height);
			return ACAPI_Element_Change (&element, &mask, nullptr, 0, true);
		});
	};
	ASSERT_EQ (setHeight (4.0), NoError);
	ASSERT_EQ (setHeight (5.0), NoError);
	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (HeightOf (wall), 4.0);

	// A step whose items were all refused: it is still journaled, but there is nothing of it to undo.
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Move Elements", [] () -> GSErrCode { return NoError; }), NoError);
	EXPECT_EQ (acstub::GetUndoSteps ().back ().title, "Move Elements");
	ASSERT_EQ (acstub::RedoLastStep (title), NoError);
	EXPECT_EQ (title, "Raise");
	EXPECT_EQ (HeightOf (wall), 5.0);
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Nothing", [] () -> GSErrCode { return NoError; }), NoError);
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (title, "Raise");
	EXPECT_EQ (HeightOf (wall), 4.0);

	ASSERT_EQ (ACAPI_CallUndoableCommand ("Create Set", [] () -> GSErrCode {
				   auto manager = ACAPI::DesignOptions::DesignOptionManager::Create (ACAPI_GetToken ());
				   return manager.IsOk () && manager.Unwrap ().CreateDesignOptionSet (std::nullopt, "Set").IsOk () ? NoError : APIERR_GENERAL;
			   }),
			   NoError);
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (title, "Create Set");
}

GS::Array<API_Guid> Pair (const API_Guid& a, const API_Guid& b)
{
	GS::Array<API_Guid> pair;
	pair.Push (a);
	pair.Push (b);
	return pair;
}

// The index of merged-from GlobalIds has no ACAPI call of its own (an IFC merge fills it).
void SetMergedFrom (const API_Guid& element, const API_Guid& source)
{
	acstub::model::ElementIfcData data;
	data.mergedFrom = acstub::model::IfcGlobalIdOf (source);
	acstub::model::SetElementIfcData (acstub::model::TheSession ().project, element, std::move (data));
}

// The state without the project's stamp, which every undo and redo moves on (so that what was made
// of the elements is made again); the digest without the line of the part that holds it.
std::string StateBesideTheStamp ()
{
	nlohmann::json state = nlohmann::json::parse (acstub::ProjectStateText ());
	state["project"].erase ("stamp");
	return state.dump ();
}

std::string DigestBesideTheStamp ()
{
	const std::string digest = acstub::ProjectStateDigest ();
	EXPECT_EQ (digest.rfind ("project ", 0), 0u);
	return digest.substr (digest.find ('\n') + 1);
}

// The groups with their member index, the element sets and the IFC merge index are shared with the
// undo history piece by piece: a step that changes each of them in a project whose lists fill
// several pieces is undone and redone exactly, the model checking its indexes after each move.
TEST_F (UndoHistorySharingTest, GroupsElementSetsAndTheIfcMergeIndexAreUndoneAndRedoneExactly)
{
	constexpr size_t Count = 1200;	// 600 groups and 600 sets: several chunks of each list
	std::vector<API_Guid> walls;
	for (size_t i = 0; i < Count + 2; ++i)
		walls.push_back (acstub::AddWall ({ double (i), 0.0 }, { double (i) + 0.5, 0.0 }, 0.2, 3.0));
	std::vector<API_Guid> groups;
	std::vector<API_Guid> sets;
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Fill", [&] () -> GSErrCode {
				   for (size_t i = 0; i + 1 < Count; i += 2) {
					   API_Guid group {};
					   if (GSErrCode err = ACAPI_Grouping_CreateGroup (Pair (walls[i], walls[i + 1]), &group))
						   return err;
					   groups.push_back (group);
					   GS::Array<API_Guid> members = Pair (walls[i], walls[i + 1]);
					   API_UserData data {};
					   API_Guid set {};
					   if (GSErrCode err = ACAPI_ElementSet_Create (&members, &data, &set))
						   return err;
					   sets.push_back (set);
				   }
				   for (size_t i = 0; i < Count; ++i)
					   SetMergedFrom (walls[i], walls[(i + 1) % Count]);
				   return NoError;
			   }),
			   NoError);
	acstub::SetModelChecks (true);
	const std::string before = StateBesideTheStamp ();
	const std::string beforeDigest = DigestBesideTheStamp ();

	ASSERT_EQ (ACAPI_CallUndoableCommand ("Edit", [&] () -> GSErrCode {
				   API_Guid nested {};
				   if (GSErrCode err = ACAPI_Grouping_CreateGroup (Pair (walls[Count], walls[Count + 1]), &nested, &groups[300]))
					   return err;
				   if (GSErrCode err = ACAPI_Grouping_Tool (Pair (walls[10], walls[11]), APITool_Ungroup))
					   return err;
				   API_UserData data {};
				   data.dataVersion = 7;
				   if (GSErrCode err = ACAPI_Grouping_SetUserData (groups[450], &data))
					   return err;
				   // Deleting both members of a group takes the group along.
				   if (GSErrCode err = ACAPI_Element_Delete ({ walls[20], walls[21] }))
					   return err;
				   if (GSErrCode err = ACAPI_ElementSet_Delete (sets[500]))
					   return err;
				   GS::Array<API_Guid> members = Pair (walls[30], walls[31]);
				   API_Guid set {};
				   if (GSErrCode err = ACAPI_ElementSet_Create (&members, &data, &set))
					   return err;
				   acstub::model::ForgetIfcDataOf (acstub::model::TheSession ().project, walls[40]);
				   SetMergedFrom (walls[41], walls[42]);
				   SetMergedFrom (walls[Count], walls[0]);
				   return NoError;
			   }),
			   NoError);
	const std::string after = StateBesideTheStamp ();
	const std::string afterDigest = DigestBesideTheStamp ();
	ASSERT_NE (after, before);
	EXPECT_NE (afterDigest, beforeDigest);

	std::string title;
	for (int round = 0; round < 2; ++round) {
		ASSERT_EQ (acstub::UndoLastStep (title), NoError);
		EXPECT_EQ (title, "Edit");
		EXPECT_EQ (StateBesideTheStamp (), before);
		EXPECT_EQ (DigestBesideTheStamp (), beforeDigest);
		ASSERT_EQ (acstub::RedoLastStep (title), NoError);
		EXPECT_EQ (StateBesideTheStamp (), after);
		EXPECT_EQ (DigestBesideTheStamp (), afterDigest);
	}
	EXPECT_TRUE (acstub::TakeModelCheckFailures ().empty ());
}

GSErrCode SetWallHeight (const API_Guid& wall, double height)
{
	return ACAPI_CallUndoableCommand ("Raise", [&] () -> GSErrCode {
		API_Element element {};
		element.header.guid = wall;
		if (GSErrCode err = ACAPI_Element_Get (&element))
			return err;
		element.wall.height = height;
		API_Element mask {};
		ACAPI_ELEMENT_MASK_CLEAR (mask);
		ACAPI_ELEMENT_MASK_SET (mask, API_WallType, height);
		return ACAPI_Element_Change (&element, &mask, nullptr, 0, true);
	});
}

// The digest keeps the parts of the domains whose stores it saw last: across changes of every kind
// (elements, stores behind shared pointers, plain stores, what the session shows) and back, two
// states have the same digest exactly when they have the same text.
TEST_F (UndoHistorySharingTest, TheStateDigestIsEqualExactlyWhenTheStateTextIs)
{
	const API_Guid wall = acstub::AddWall ({ 0.0, 0.0 }, { 4.0, 0.0 }, 0.2, 3.0);
	const API_Guid other = acstub::AddWall ({ 0.0, 2.0 }, { 4.0, 2.0 }, 0.2, 3.0);
	API_Guid group {};
	const auto setUserData = [&] (short version) {
		ASSERT_EQ (ACAPI_CallUndoableCommand ("User Data", [&] () -> GSErrCode {
					   API_UserData data {};
					   data.dataVersion = version;
					   return ACAPI_Grouping_SetUserData (group, &data);
				   }),
				   NoError);
	};
	const std::vector<std::pair<const char*, std::function<void ()>>> changes = {
		{ "a refused step", [] { ACAPI_CallUndoableCommand ("Refused", [] () -> GSErrCode { return APIERR_GENERAL; }); } },
		{ "a wall raised", [&] { ASSERT_EQ (SetWallHeight (wall, 4.0), NoError); } },
		{ "the raise undone", [] { std::string title; ASSERT_EQ (acstub::UndoLastStep (title), NoError); } },
		{ "the raise redone", [] { std::string title; ASSERT_EQ (acstub::RedoLastStep (title), NoError); } },
		{ "the wall lowered again by a step of its own", [&] { ASSERT_EQ (SetWallHeight (wall, 3.0), NoError); } },
		{ "a design option set", [] {
			ASSERT_EQ (ACAPI_CallUndoableCommand ("Create Set", [] () -> GSErrCode {
						   auto manager = ACAPI::DesignOptions::DesignOptionManager::Create (ACAPI_GetToken ());
						   return manager.IsOk () && manager.Unwrap ().CreateDesignOptionSet (std::nullopt, "Set").IsOk () ? NoError : APIERR_GENERAL;
					   }),
					   NoError);
		} },
		{ "the grid", [] {
			ASSERT_EQ (ACAPI_CallUndoableCommand ("Grid", [] () -> GSErrCode {
						   API_GridType grid {};
						   if (GSErrCode err = ACAPI_Window_GetGridSettings (&grid))
							   return err;
						   grid.spaceMainY = 3.0;
						   return ACAPI_Window_ChangeGridSettings (&grid);
					   }),
					   NoError);
		} },
		{ "the wall selected", [&] { ASSERT_EQ (ACAPI_Selection_Select ({ API_Neig (wall) }, true), NoError); } },
		{ "the grid and the set undone", [] {
			std::string title;
			ASSERT_EQ (acstub::UndoLastStep (title), NoError);
			ASSERT_EQ (acstub::UndoLastStep (title), NoError);
		} },
		// The folders of the favorites are written with the favorites only.
		{ "a favorite", [&] {
			API_Favorite favorite {};
			favorite.name = "Partition";
			favorite.element.header.guid = wall;
			ASSERT_EQ (ACAPI_Element_Get (&favorite.element), NoError);
			ASSERT_EQ (ACAPI_CallUndoableCommand ("Favorite", [&] () -> GSErrCode { return ACAPI_Favorite_Create (favorite); }), NoError);
		} },
		{ "a favorite folder, then renamed", [] {
			const ACAPI::Favorite::FavoriteManager manager (ACAPI_GetToken ());
			ASSERT_EQ (ACAPI_CallCommand ("Folder", [&] {
						   const auto folder = manager.CreateFolder (manager.GetRootFolder ().Unwrap (), "Office");
						   return folder.IsOk () && manager.RenameFolder (folder.Unwrap (), "Studio").IsOk () ? NoError : APIERR_GENERAL;
					   }),
					   NoError);
		} },
		{ "the folder renamed again", [] {
			const ACAPI::Favorite::FavoriteManager manager (ACAPI_GetToken ());
			ASSERT_EQ (ACAPI_CallCommand ("Folder", [&] {
						   for (const auto& folder : manager.GetRootFolder ().Unwrap ().GetSubFolders ())
							   if (folder.GetName ().IsOk () && folder.GetName ().Unwrap () == "Studio")
								   return manager.RenameFolder (folder, "Office").IsOk () ? NoError : APIERR_GENERAL;
						   return APIERR_GENERAL;
					   }),
					   NoError);
		} },
		{ "a tool default", [] {
			API_Element element {};
			element.header.type = API_ElemType (API_ColumnID);
			ASSERT_EQ (ACAPI_Element_GetDefaults (&element, nullptr), NoError);
			element.column.height = 4.5;
			API_Element mask;
			ACAPI_ELEMENT_MASK_CLEAR (mask);
			ACAPI_ELEMENT_MASK_SET (mask, API_ColumnType, height);
			ASSERT_EQ (ACAPI_Element_ChangeDefaults (&element, nullptr, &mask), NoError);
		} },
		{ "a group", [&] {
			ASSERT_EQ (ACAPI_CallUndoableCommand ("Group", [&] () -> GSErrCode { return ACAPI_Grouping_CreateGroup (Pair (wall, other), &group); }), NoError);
		} },
		{ "its user data", [&] { setUserData (1); } },
		// The group list is copied for the write, but holds what it held.
		{ "the same user data again", [&] { setUserData (1); } },
		{ "other user data", [&] { setUserData (2); } },
	};
	std::vector<std::pair<std::string, std::string>> states { { acstub::ProjectStateText (), acstub::ProjectStateDigest () } };
	for (const auto& [name, change] : changes) {
		change ();
		const std::string text = acstub::ProjectStateText ();
		const std::string digest = acstub::ProjectStateDigest ();
		for (size_t i = 0; i < states.size (); ++i)
			EXPECT_EQ (text == states[i].first, digest == states[i].second) << "after " << name << ", against state " << i;
		states.emplace_back (text, digest);
	}
	const size_t same = states.size () - 2;
	EXPECT_EQ (states[same].first, states[same - 1].first);
	EXPECT_EQ (states[1].first, states[0].first);
}

}
