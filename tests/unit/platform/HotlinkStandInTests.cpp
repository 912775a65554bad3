// The stand-in's hotlinks: nodes read from module files, placed instances and their proxies.
#include "ACAPI/ACAPinc.hpp"
#include "InputOutput/Location.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Hotlinks.hpp"
#include "StandIn/Project.hpp"
#include "StandIn/Teamwork.hpp"

#include <gtest/gtest.h>

#include <regex>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr double Pi = 3.14159265358979323846;

class HotlinkStandInTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		folder = fs::temp_directory_path () / ("hotlink-standin-" + std::to_string (::getpid ()) + "-" +
											  ::testing::UnitTest::GetInstance ()->current_test_info ()->name ());
		fs::create_directories (folder);
	}
	void TearDown () override
	{
		acstub::ResetStandIn ();
		std::error_code error;
		// One test takes the permissions off this file, so they are given back before the folder
		// is removed. The other tests have no such file; the overload with an error code takes
		// that failure without throwing, and cleaning up goes on.
		fs::permissions (folder / "locked.mod", fs::perms::owner_all, error);
		fs::remove_all (folder, error);
	}

	fs::path folder;
};

// Runs the work inside one undoable command and passes back its error. The two results are kept
// apart: a failure of the command itself wins, otherwise the caller gets what the work returned.
GSErrCode InStep (const std::function<GSErrCode ()>& work)
{
	GSErrCode result = NoError;
	// The lambda answers NoError even when the work failed, so the failure travels through the
	// captured result and not as the outcome of the command.
	const GSErrCode step = ACAPI_CallUndoableCommand ("Hotlink test", [&] {
		result = work ();
		return NoError;
	});
	return step != NoError ? step : result;
}

API_Guid AddWall (API_Coord beg, API_Coord end, short story = 0)
{
	API_Element wall = acstub::MakeElement (API_WallID, story);
	wall.wall.begC = beg;
	wall.wall.endC = end;
	return acstub::AddElement (wall);
}

// Writes a module file of the walls given, each from (x0, y0) to (x1, y1); answers their guids.
std::vector<API_Guid> WriteModule (const fs::path& path, const std::vector<std::pair<API_Coord, API_Coord>>& walls)
{
	// The project is emptied before and after, so the file holds just these walls and the caller
	// goes on with an empty project. Whatever a test needs in its own project must therefore be
	// made after the last call of this helper. The guids stay useful afterwards, because proxy
	// tables name their sources by them.
	acstub::ResetProject ();
	std::vector<API_Guid> guids;
	for (const auto& [beg, end] : walls)
		guids.push_back (AddWall (beg, end));
	EXPECT_EQ (acstub::SaveProjectFile (path.string ()), "");
	acstub::ResetProject ();
	return guids;
}

// Makes a module node for the file in an undo step of its own and hands back its guid, which means
// something only when NoError is returned. The node is not placed by this; that takes
// PlaceInstance.
GSErrCode CreateNode (const fs::path& path, API_Guid& guid, const char16_t* name = u"Module")
{
	API_HotlinkNode node {};
	node.type = APIHotlink_Module;
	node.storyRangeType = APIHotlink_AllStories;
	// Stops one unit short of the array, so the zero from the empty initialisation remains as
	// terminator. The cut counts UTF-16 units and takes no notice of surrogate pairs, which the
	// test of long names relies on.
	for (size_t i = 0; name[i] != 0 && i < API_HotlinkNameLen - 1; ++i)
		node.name[i] = name[i];
	node.sourceLocation = new IO::Location (GS::UniString (path.string ()));
	const GSErrCode err = InStep ([&] { return ACAPI_Hotlink_CreateHotlinkNode (&node); });
	guid = node.guid;
	return err;
}

// Builds the 3 by 4 matrix row by row: a turn about the z axis by an angle in radians, then a move
// by (x, y, z). With x = 10 and a quarter turn, (1, 0) goes to (10, 1) and (0, 2) goes to (8, 0).
API_Tranmat Placement (double x, double y, double z, double angle)
{
	const double c = std::cos (angle), s = std::sin (angle);
	return { { c, -s, 0, x, s, c, 0, y, 0, 0, 1, z } };
}

// Creates a hotlink element that shows the node, in its own undo step. When the defaults cannot be
// had it returns early and leaves the instance guid untouched.
GSErrCode PlaceInstance (const API_Guid& node, const API_Tranmat& placement, API_Guid& instance, short story = 0)
{
	API_Element element {};
	element.header.type = API_ElemType (API_HotlinkID);
	if (GSErrCode err = ACAPI_Element_GetDefaults (&element, nullptr))
		return err;
	// These fields are set after the defaults are fetched, since that call fills in the element
	// and would otherwise have the last word on them.
	element.header.floorInd = story;
	element.hotlink.type = APIHotlink_Module;
	element.hotlink.hotlinkNodeGuid = node;
	element.hotlink.transformation = placement;
	const GSErrCode err = InStep ([&] { return ACAPI_Element_Create (&element, nullptr); });
	instance = element.header.guid;
	return err;
}

// Reads the instance's table of proxy guid to source guid into an ordered map, so that two tables
// can be compared with == and begin () does not depend on hash order. The error is dropped unless
// the caller passes a place for it.
std::map<API_Guid, API_Guid> ProxyTable (const API_Guid& instance, GSErrCode* result = nullptr)
{
	GS::HashTable<API_Guid, API_Guid> table;
	const GSErrCode err = ACAPI_Hotlink_GetHotlinkProxyElementTable (&instance, &table);
	if (result != nullptr)
		*result = err;
	std::map<API_Guid, API_Guid> entries;
	for (const auto& [proxy, source] : table)
		entries[proxy] = source;
	return entries;
}

// The proxy made from the source element.
API_Element ProxyOf (const API_Guid& instance, const API_Guid& source)
{
	// Stays zeroed when no proxy comes from the source, so a wrong guid shows up as failed
	// coordinates or guids in the test and not as an error here.
	API_Element element {};
	for (const auto& [proxy, from] : ProxyTable (instance)) {
		if (from == source) {
			EXPECT_TRUE (acstub::GetStoredElement (proxy, element));
		}
	}
	return element;
}

// Compares with a tolerance because the placements go through sine and cosine: the cosine of Pi /
// 2 comes out as a tiny number and not as an exact zero.
void ExpectAt (const API_Coord& actual, double x, double y)
{
	EXPECT_NEAR (actual.x, x, 1e-9);
	EXPECT_NEAR (actual.y, y, 1e-9);
}

}

TEST_F (HotlinkStandInTest, NodeFromModuleFileIsPlacedWithProxiesMovedOntoTheInstance)
{
	const fs::path module = folder / "walls.mod";
	const std::vector<API_Guid> sources = WriteModule (module, { { { 0, 0 }, { 1, 0 } }, { { 0, 0 }, { 0, 2 } } });
	// Drawn after WriteModule, which empties the project. It serves as the element no hotlink
	// brought in, for the ownership questions at the end.
	const API_Guid ownWall = AddWall ({ 5, 5 }, { 6, 5 });

	API_Guid node;
	ASSERT_EQ (CreateNode (module, node, u"Walls"), NoError);
	// Not placed yet: seen only when asked to include unplaced nodes.
	API_HotlinkNode record {};
	record.guid = node;
	EXPECT_EQ (ACAPI_Hotlink_GetHotlinkNode (&record), APIERR_BADID);
	bool unplacedToo = true;
	ASSERT_EQ (ACAPI_Hotlink_GetHotlinkNode (&record, &unplacedToo), NoError);
	EXPECT_EQ (GS::UniString (record.name), GS::UniString (u"Walls"));
	ASSERT_NE (record.sourceLocation, nullptr);
	EXPECT_EQ (record.sourceLocation->ToDisplayText ().ToUTF8 (), module.string ());
	const API_HotlinkTypeID moduleType = APIHotlink_Module;
	GS::Array<API_Guid> nodes;
	// Without the third argument the list leaves out unplaced nodes, so it is empty now and holds
	// the node once the instance stands.
	ASSERT_EQ (ACAPI_Hotlink_GetHotlinkNodes (&moduleType, &nodes), NoError);
	EXPECT_EQ (nodes.GetSize (), 0u);

	API_Guid instance;
	ASSERT_EQ (PlaceInstance (node, Placement (10, 0, 0, Pi / 2), instance, 1), NoError);
	ASSERT_EQ (ACAPI_Hotlink_GetHotlinkNodes (&moduleType, &nodes), NoError);
	ASSERT_EQ (nodes.GetSize (), 1u);
	EXPECT_EQ (nodes[0], node);
	GS::Array<API_Guid> instances;
	ASSERT_EQ (ACAPI_Hotlink_GetHotlinkInstances (&node, &instances), NoError);
	ASSERT_EQ (instances.GetSize (), 1u);
	EXPECT_EQ (instances[0], instance);
	API_Guid root;
	// The root is no node made by the test: it is the key in the tree under which the project's
	// top nodes are listed.
	ASSERT_EQ (ACAPI_Hotlink_GetHotlinkRootNodeGuid (&moduleType, &root), NoError);
	GS::HashTable<API_Guid, GS::Array<API_Guid>> tree;
	ASSERT_EQ (ACAPI_Hotlink_GetHotlinkNodeTree (&root, &tree), NoError);
	ASSERT_TRUE (tree.ContainsKey (root));
	ASSERT_EQ (tree.Get (root).GetSize (), 1u);
	EXPECT_EQ (tree.Get (root)[0], node);

	const std::map<API_Guid, API_Guid> table = ProxyTable (instance);
	ASSERT_EQ (table.size (), 2u);
	// The first wall runs from (0, 0) to (1, 0). The quarter turn makes its end (0, 1) and the
	// move by 10 in x makes it (10, 1). The second wall's end (0, 2) turns to (-2, 0) and lands on
	// (8, 0).
	const API_Element first = ProxyOf (instance, sources[0]);
	ExpectAt (first.wall.begC, 10, 0);
	ExpectAt (first.wall.endC, 10, 1);
	// The source wall was drawn on story 0 and the instance placed on story 1; the proxy stands
	// with the instance.
	EXPECT_EQ (first.header.floorInd, 1);
	ExpectAt (ProxyOf (instance, sources[1]).wall.endC, 8, 0);

	API_Guid owner;
	ASSERT_EQ (ACAPI_Hotlink_GetContainingHotlinkGuid (&first.header.guid, &owner), NoError);
	EXPECT_EQ (owner, instance);
	ASSERT_EQ (ACAPI_Hotlink_GetHotLinkOwner (&first.header.guid, &owner), NoError);
	EXPECT_EQ (owner, instance);
	// An element that is there but belongs to no hotlink is answered with NoError and the null
	// guid, while a guid that names no element is an error.
	ASSERT_EQ (ACAPI_Hotlink_GetHotLinkOwner (&ownWall, &owner), NoError);
	EXPECT_EQ (owner, APINULLGuid);
	const API_Guid nothing = APIGuidFromString ("11111111-2222-3333-4444-555555555555");
	EXPECT_EQ (ACAPI_Hotlink_GetHotLinkOwner (&nothing, &owner), APIERR_BADID);
	GSErrCode tableResult = NoError;
	// A wall is a real element but no hotlink instance, so it has no table to give.
	ProxyTable (ownWall, &tableResult);
	EXPECT_EQ (tableResult, APIERR_BADID);
	// What a hotlink brought in is not the user's to delete.
	EXPECT_EQ (InStep ([&] { return ACAPI_Element_Delete ({ first.header.guid }); }), APIERR_NOACCESSRIGHT);
}

TEST_F (HotlinkStandInTest, RefusesMissingOrForeignSourcesAndWorkOutsideAnUndoStep)
{
	const fs::path module = folder / "walls.mod";
	WriteModule (module, { { { 0, 0 }, { 1, 0 } } });
	{
		// The inner block closes the stream, and so writes the text out, before CreateNode looks
		// at the file.
		std::ofstream foreign (folder / "notes.txt");
		foreign << "not a project\n";
	}
	API_Guid node;
	EXPECT_EQ (CreateNode (folder / "missing.mod", node), APIERR_BADNAME);
	EXPECT_EQ (CreateNode (folder / "notes.txt", node), APIERR_NOTSUPPORTED);
	API_HotlinkNode outside {};
	outside.type = APIHotlink_Module;
	outside.storyRangeType = APIHotlink_AllStories;
	outside.sourceLocation = new IO::Location (GS::UniString (module.string ()));
	// Called directly and not through CreateNode, whose undo step would hide the refusal. The
	// source is a good module file, so the lack of a step is the one thing to refuse.
	EXPECT_EQ (ACAPI_Hotlink_CreateHotlinkNode (&outside), APIERR_NEEDSUNDOSCOPE);
	const API_HotlinkTypeID moduleType = APIHotlink_Module;
	GS::Array<API_Guid> nodes;
	bool unplacedToo = true;
	// Asks for unplaced nodes too; without that, a node left behind by one of the refused calls
	// would go unnoticed.
	ASSERT_EQ (ACAPI_Hotlink_GetHotlinkNodes (&moduleType, &nodes, &unplacedToo), NoError);
	EXPECT_EQ (nodes.GetSize (), 0u);
	// An instance shows a node of the project.
	API_Guid instance;
	EXPECT_EQ (PlaceInstance (APIGuidFromString ("11111111-2222-3333-4444-555555555555"), Placement (0, 0, 0, 0), instance), APIERR_BADID);
}

TEST_F (HotlinkStandInTest, ChangingTheInstanceMovesItsProxies)
{
	const fs::path module = folder / "walls.mod";
	const std::vector<API_Guid> sources = WriteModule (module, { { { 0, 0 }, { 1, 0 } } });
	API_Guid node, instance;
	ASSERT_EQ (CreateNode (module, node), NoError);
	ASSERT_EQ (PlaceInstance (node, Placement (10, 0, 0, 0), instance), NoError);
	// Taken before the change, to tell a proxy that was moved from one that was deleted and made
	// again under a new guid.
	const API_Guid proxyBefore = ProxyTable (instance).begin ()->first;

	API_Element element {};
	element.header.guid = instance;
	ASSERT_EQ (ACAPI_Element_Get (&element), NoError);
	API_Element mask {};
	// A non-zero byte in the mask marks the field as changed. Marking the first byte of the matrix
	// is enough here: the turn and both parts of the move arrive, as the coordinates below show.
	reinterpret_cast<unsigned char*> (&mask.hotlink.transformation)[0] = 0xFF;
	element.hotlink.transformation = Placement (1, 2, 0, Pi);
	ASSERT_EQ (InStep ([&] { return ACAPI_Element_Change (&element, &mask, nullptr, 0, true); }), NoError);

	const std::map<API_Guid, API_Guid> table = ProxyTable (instance);
	ASSERT_EQ (table.size (), 1u);
	EXPECT_EQ (table.begin ()->first, proxyBefore);	// the same proxy, moved
	const API_Element proxy = ProxyOf (instance, sources[0]);
	// A half turn takes the end (1, 0) to (-1, 0), and the move by (1, 2) takes that to (0, 2).
	// The start lies on the origin and shows the move alone.
	ExpectAt (proxy.wall.begC, 1, 2);
	ExpectAt (proxy.wall.endC, 0, 2);
}

TEST_F (HotlinkStandInTest, RelinkAndUpdateReplaceTheProxiesFromTheNewContent)
{
	const fs::path first = folder / "first.mod";
	const fs::path second = folder / "second.mod";
	// Both files are written before the node is made, since each call of WriteModule empties the
	// project.
	WriteModule (first, { { { 0, 0 }, { 1, 0 } } });
	const std::vector<API_Guid> newSources = WriteModule (second, { { { 0, 0 }, { 2, 0 } }, { { 0, 1 }, { 2, 1 } }, { { 0, 2 }, { 2, 2 } } });
	API_Guid node, instance;
	ASSERT_EQ (CreateNode (first, node, u"First"), NoError);
	ASSERT_EQ (PlaceInstance (node, Placement (0, 0, 0, 0), instance), NoError);

	API_HotlinkNode record {};
	record.guid = node;
	ASSERT_EQ (ACAPI_Hotlink_GetHotlinkNode (&record), NoError);
	delete record.sourceLocation;
	record.sourceLocation = new IO::Location (GS::UniString ((folder / "gone.mod").string ()));
	// A relink to a file that is not there is refused. The same record is then used again with the
	// second file, so only the location differs between the two calls.
	EXPECT_EQ (ACAPI_Hotlink_ModifyHotlinkNode (&record), APIERR_BADNAME);
	delete record.sourceLocation;
	record.sourceLocation = new IO::Location (GS::UniString (second.string ()));
	ASSERT_EQ (ACAPI_Hotlink_ModifyHotlinkNode (&record), NoError);
	EXPECT_EQ (ProxyTable (instance).size (), 1u);	// relinking reads nothing yet

	// This is the call that reads the new file: the one proxy of the first module gives way to
	// three, one for each wall of the second.
	ASSERT_EQ (ACAPI_Hotlink_UpdateHotlinkCache (&node), NoError);
	std::vector<API_Guid> shown;
	for (const auto& [proxy, source] : ProxyTable (instance))
		shown.push_back (source);
	// The table is ordered by proxy guid, so the sources come out in no useful order; both lists
	// are sorted before they are compared.
	std::sort (shown.begin (), shown.end ());
	std::vector<API_Guid> expected = newSources;
	std::sort (expected.begin (), expected.end ());
	EXPECT_EQ (shown, expected);
	ExpectAt (ProxyOf (instance, newSources[2]).wall.endC, 2, 2);

	// A source that went away leaves the cache as it was.
	fs::remove (second);
	EXPECT_EQ (ACAPI_Hotlink_UpdateHotlinkCache (&node), APIERR_BADNAME);
	EXPECT_EQ (ProxyTable (instance).size (), 3u);
	const API_Guid unknown = APIGuidFromString ("11111111-2222-3333-4444-555555555555");
	EXPECT_EQ (ACAPI_Hotlink_UpdateHotlinkCache (&unknown), APIERR_BADID);
}

TEST_F (HotlinkStandInTest, BreakKeepsTheElementsAndDeleteRemovesThem)
{
	const fs::path module = folder / "walls.mod";
	WriteModule (module, { { { 0, 0 }, { 1, 0 } }, { { 0, 0 }, { 0, 1 } } });
	API_Guid broken, deleted, brokenInstance, deletedInstance;
	ASSERT_EQ (CreateNode (module, broken), NoError);
	ASSERT_EQ (PlaceInstance (broken, Placement (0, 0, 0, 0), brokenInstance), NoError);
	// The tables are read while the instances stand, because the proxy guids are needed after the
	// instances themselves are gone.
	const std::map<API_Guid, API_Guid> kept = ProxyTable (brokenInstance);
	ASSERT_EQ (CreateNode (module, deleted), NoError);
	ASSERT_EQ (PlaceInstance (deleted, Placement (5, 0, 0, 0), deletedInstance), NoError);
	const std::map<API_Guid, API_Guid> gone = ProxyTable (deletedInstance);
	const size_t before = acstub::GetAllElementGuids ().size ();

	ASSERT_EQ (InStep ([&] { return ACAPI_Hotlink_BreakHotlinkNode (&broken); }), NoError);
	for (const auto& [proxy, source] : kept) {
		API_Element element {};
		ASSERT_TRUE (acstub::GetStoredElement (proxy, element));
		// The wall stays under the guid it had as a proxy, but its tie to the hotlink is cleared,
		// which makes it an ordinary element.
		EXPECT_EQ (element.header.hotlinkGuid, APINULLGuid);
	}
	API_Element instanceElement {};
	EXPECT_FALSE (acstub::GetStoredElement (brokenInstance, instanceElement));
	// Breaking costs one element, the instance, as its two walls stay. Deleting the other node
	// then costs three: its instance and both of its walls.
	EXPECT_EQ (acstub::GetAllElementGuids ().size (), before - 1);

	ASSERT_EQ (InStep ([&] { return ACAPI_Hotlink_DeleteHotlinkNode (&deleted); }), NoError);
	for (const auto& [proxy, source] : gone) {
		API_Element element {};
		EXPECT_FALSE (acstub::GetStoredElement (proxy, element));
	}
	EXPECT_EQ (acstub::GetAllElementGuids ().size (), before - 1 - 3);
	EXPECT_EQ (InStep ([&] { return ACAPI_Hotlink_DeleteHotlinkNode (&deleted); }), APIERR_BADID);
	// Runs outside an undo step and still gets the answer for an unknown guid, not the one for a
	// missing step. Breaking has thus removed the node itself as well as its instance.
	EXPECT_EQ (ACAPI_Hotlink_DeleteHotlinkNode (&broken), APIERR_BADID);
	const API_HotlinkTypeID moduleType = APIHotlink_Module;
	GS::Array<API_Guid> nodes;
	bool unplacedToo = true;
	ASSERT_EQ (ACAPI_Hotlink_GetHotlinkNodes (&moduleType, &nodes, &unplacedToo), NoError);
	EXPECT_EQ (nodes.GetSize (), 0u);
}

TEST_F (HotlinkStandInTest, TeamworkRefusesBreakAndDeleteUntilTheManagementIsReserved)
{
	const fs::path module = folder / "walls.mod";
	WriteModule (module, { { { 0, 0 }, { 1, 0 } } });
	API_Guid node;
	// The node is made before the project turns into a Teamwork one, so the refusals below concern
	// just breaking and deleting.
	ASSERT_EQ (CreateNode (module, node), NoError);
	acstub::SetTeamworkProject (true);
	EXPECT_EQ (InStep ([&] { return ACAPI_Hotlink_BreakHotlinkNode (&node); }), APIERR_NOACCESSRIGHT);
	EXPECT_EQ (InStep ([&] { return ACAPI_Hotlink_DeleteHotlinkNode (&node); }), APIERR_NOACCESSRIGHT);
	acstub::SetLockableObjectSetReserved (acstub::HotlinkManagementSet, true);
	// The same call that was refused now goes through. It also shows that the refused attempts
	// left the node in place, since a node already gone would give APIERR_BADID.
	EXPECT_EQ (InStep ([&] { return ACAPI_Hotlink_DeleteHotlinkNode (&node); }), NoError);
}

TEST_F (HotlinkStandInTest, SourceStatusesFromTheFile)
{
	const fs::path module = folder / "walls.mod";
	WriteModule (module, { { { 0, 0 }, { 1, 0 } } });
	{
		std::ofstream foreign (folder / "notes.txt");
		foreign << "not a project\n";
	}
	fs::copy_file (module, folder / "locked.mod");
	// A copy with no permission bits is still there but cannot be read by an ordinary user, which
	// sets this case apart from the missing file.
	fs::permissions (folder / "locked.mod", fs::perms::none);
	const struct {
		fs::path                path;
		API_HotlinkSourceStatus status;
	} cases[] = {
		{ module, APIHotlinkSourceStatus_Available },
		{ folder / "missing.mod", APIHotlinkSourceStatus_Missing },
		{ folder / "locked.mod", APIHotlinkSourceStatus_NotAccessible },
		{ folder / "notes.txt", APIHotlinkSourceStatus_Incompatible },
	};
	for (const auto& row : cases) {
		const IO::Location location (GS::UniString (row.path.string ()));
		// Set anew for each row, so a status left from the row before cannot pass for an answer.
		// The call itself returns NoError in all four cases, even for a missing file; the finding
		// comes only through this variable.
		API_HotlinkSourceStatus status = -5;
		EXPECT_EQ (ACAPI_Hotlink_GetHotlinkSourceStatus (&location, &status), NoError) << row.path;
		EXPECT_EQ (status, row.status) << row.path;
	}
	const IO::Location location (GS::UniString (module.string ()));
	// The override goes by the path and wins over what the file would give: the loop above has
	// just found this same file available.
	acstub::SetHotlinkSourceStatusOverride (GS::UniString (module.string ()), 7);
	API_HotlinkSourceStatus status = 0;
	ASSERT_EQ (ACAPI_Hotlink_GetHotlinkSourceStatus (&location, &status), NoError);
	EXPECT_EQ (status, 7);
	// An injected fault shows in the return value, unlike the statuses, and it takes effect
	// although the override for the path is set.
	acstub::InjectFault ("ACAPI_Hotlink_GetHotlinkSourceStatus", APIERR_GENERAL);
	EXPECT_EQ (ACAPI_Hotlink_GetHotlinkSourceStatus (&location, &status), APIERR_GENERAL);
}

TEST_F (HotlinkStandInTest, UndoAndTheProjectFileKeepNodesInstancesAndTies)
{
	const fs::path module = folder / "walls.mod";
	WriteModule (module, { { { 0, 0 }, { 1, 0 } } });
	API_Guid node, instance;
	ASSERT_EQ (CreateNode (module, node), NoError);
	ASSERT_EQ (PlaceInstance (node, Placement (3, 0, 0, 0), instance), NoError);
	const std::map<API_Guid, API_Guid> table = ProxyTable (instance);

	// Taken before the delete, as the text to compare with after the undo and to open again at the
	// end.
	const std::string saved = acstub::SaveProjectText ();
	ASSERT_EQ (InStep ([&] { return ACAPI_Hotlink_DeleteHotlinkNode (&node); }), NoError);
	std::string title;
	// The delete ran as one undoable command, so undoing one step must bring back the node, the
	// instance and the proxies together, with their old guids.
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (ProxyTable (instance), table);
	// The undo hands out a fresh stamp, so that what was made at the step's stamps is made again.
	const auto withoutStamp = [] (const std::string& text) { return std::regex_replace (text, std::regex ("\n\t\"stamp\": [0-9]+,"), ""); };
	// The texts are compared with the stamp line cut out; everything else in the project must
	// match to the letter.
	EXPECT_EQ (withoutStamp (acstub::SaveProjectText ()), withoutStamp (saved));

	acstub::ResetProject ();
	ASSERT_EQ (acstub::OpenProjectText (saved), "");
	EXPECT_EQ (ProxyTable (instance), table);
	// Reads the module file again through the node restored from the text, which is why the file
	// has to stay in the folder until here.
	ASSERT_EQ (ACAPI_Hotlink_UpdateHotlinkCache (&node), NoError);
	EXPECT_EQ (ProxyTable (instance), table);	// the same content keeps the same proxies
}

TEST_F (HotlinkStandInTest, PlacedHotlinksOfTheSourceNestUnderItsNode)
{
	const fs::path inner = folder / "inner.mod";
	const fs::path outer = folder / "outer.pln";
	WriteModule (inner, { { { 0, 0 }, { 1, 0 } } });
	API_Guid innerNode, unplacedNode, instance;
	ASSERT_EQ (CreateNode (inner, innerNode, u"Inner"), NoError);
	// A second node from the same file, left unplaced on purpose: it must not turn up under the
	// outer node later.
	ASSERT_EQ (CreateNode (inner, unplacedNode, u"Unplaced"), NoError);
	ASSERT_EQ (PlaceInstance (innerNode, Placement (0, 0, 0, 0), instance), NoError);
	ASSERT_EQ (acstub::SaveProjectFile (outer.string ()), "");
	// Empties the project of the inner nodes, so what is found below can only have come in through
	// the outer file.
	acstub::ResetProject ();

	API_Guid outerNode;
	ASSERT_EQ (CreateNode (outer, outerNode, u"Outer"), NoError);
	const API_HotlinkTypeID moduleType = APIHotlink_Module;
	API_Guid root;
	ASSERT_EQ (ACAPI_Hotlink_GetHotlinkRootNodeGuid (&moduleType, &root), NoError);
	GS::HashTable<API_Guid, GS::Array<API_Guid>> tree;
	ASSERT_EQ (ACAPI_Hotlink_GetHotlinkNodeTree (&root, &tree), NoError);
	// The outer node has no instance, yet the tree lists it under the root, unlike the plain node
	// list, which leaves unplaced nodes out unless asked.
	ASSERT_EQ (tree.Get (root).GetSize (), 1u);
	ASSERT_TRUE (tree.ContainsKey (outerNode));
	ASSERT_EQ (tree.Get (outerNode).GetSize (), 1u);
	API_HotlinkNode nested {};
	// The guid comes from the tree and not from innerNode, which belonged to the project that was
	// saved; the nested node is then recognised by its name and parent.
	nested.guid = tree.Get (outerNode)[0];
	bool unplacedToo = true;
	ASSERT_EQ (ACAPI_Hotlink_GetHotlinkNode (&nested, &unplacedToo), NoError);
	EXPECT_EQ (GS::UniString (nested.name), GS::UniString (u"Inner"));
	EXPECT_EQ (nested.parentNodeGuid, outerNode);
}

TEST_F (HotlinkStandInTest, ANodeNameNeverEndsInsideASurrogatePair)
{
	const fs::path module = folder / "walls.mod";
	WriteModule (module, { { { 0, 0 }, { 1, 0 } } });
	std::u16string name (254, u'a');
	name += u"\U0001F600";	// units 255 and 256: only the first fits
	API_Guid node;
	// CreateNode copies 255 units, the 254 letters and the first half of the pair, so the call
	// receives a name that ends in a lone surrogate. The name read back has just the 254 letters.
	ASSERT_EQ (CreateNode (module, node, name.c_str ()), NoError);
	API_HotlinkNode record {};
	record.guid = node;
	bool unplacedToo = true;
	ASSERT_EQ (ACAPI_Hotlink_GetHotlinkNode (&record, &unplacedToo), NoError);
	EXPECT_EQ (GS::UniString (record.name), GS::UniString (std::u16string (254, u'a')));
}

TEST_F (HotlinkStandInTest, TheSampleGardenModuleIsANodeWithItsSourceAndTheTableItPlaces)
{
	ASSERT_EQ (acstub::OpenSampleProject (), "");
	// These guids are fixed in the sample project; the node, its instance and the table are looked
	// up by them.
	const API_Guid node = APIGuidFromString ("9FAE7C33-8B40-4BA7-B5FB-7004C32864FD");
	const API_Guid instance = APIGuidFromString ("260F4497-D1AB-4C5F-8C76-3B0E8E1852C4");
	const API_Guid table = APIGuidFromString ("F17D72B7-18BC-4725-B5F8-335309423B92");

	API_HotlinkNode record {};
	record.guid = node;
	// Works without asking for unplaced nodes, because the sample already has an instance of this
	// node.
	ASSERT_EQ (ACAPI_Hotlink_GetHotlinkNode (&record), NoError);
	EXPECT_EQ (record.type, APIHotlink_Module);
	EXPECT_EQ (GS::UniString (record.name).ToUTF8 (), "Garden Module.mod");
	ASSERT_NE (record.sourceLocation, nullptr);
	EXPECT_EQ (record.sourceLocation->ToDisplayText ().ToUTF8 (), "/Users/Shared/Orvak Sample/Garden Module.mod");
	GS::Array<API_Guid> instances;
	ASSERT_EQ (ACAPI_Hotlink_GetHotlinkInstances (&node, &instances), NoError);
	EXPECT_EQ (instances, (GS::Array<API_Guid> { instance }));

	// The table is the module's one element, turned by a quarter about the origin and moved by
	// (12, 2): the source at (1, 0) stands at (12, 3).
	const std::map<API_Guid, API_Guid> proxies = ProxyTable (instance);
	ASSERT_EQ (proxies.size (), 1u);
	EXPECT_EQ (proxies.begin ()->first, table);
	API_Element placed {};
	ASSERT_TRUE (acstub::GetStoredElement (table, placed));
	ExpectAt (placed.object.pos, 12, 3);
	EXPECT_NEAR (placed.object.angle, Pi / 2, 1e-12);

	// Moving the instance lays the same table out anew from the node's content.
	API_Element element {};
	element.header.guid = instance;
	ASSERT_EQ (ACAPI_Element_Get (&element), NoError);
	API_Element mask {};
	reinterpret_cast<unsigned char*> (&mask.hotlink.transformation)[0] = 0xFF;
	element.hotlink.transformation = Placement (20, 0, 0, 0);
	ASSERT_EQ (InStep ([&] { return ACAPI_Element_Change (&element, &mask, nullptr, 0, true); }), NoError);
	EXPECT_EQ (ProxyTable (instance), proxies);
	ASSERT_TRUE (acstub::GetStoredElement (table, placed));
	// The new placement replaces the old one and is not added to it: the source at (1, 0) moves by
	// 20 to (21, 0), and the quarter turn is gone from the angle.
	ExpectAt (placed.object.pos, 21, 0);
	EXPECT_NEAR (placed.object.angle, 0, 1e-12);
}

TEST_F (HotlinkStandInTest, TheSampleFillsAreLaidOutByTheIdentity)
{
	ASSERT_EQ (acstub::OpenSampleProject (), "");
	size_t slabs = 0;
	for (const API_Guid& guid : acstub::GetAllElementGuids ()) {
		API_Element element {};
		// Passes over elements that are not slabs, whose slab data would mean nothing.
		if (!acstub::GetStoredElement (guid, element) || element.header.type.typeID != API_SlabID)
			continue;
		++slabs;
		const API_HatchOrientation& orientation = element.slab.hatchOrientation;
		// Compared exactly, without a tolerance: the identity consists of plain ones and zeros,
		// which a double holds without rounding.
		EXPECT_EQ (orientation.matrix00, 1.0);
		EXPECT_EQ (orientation.matrix10, 0.0);
		EXPECT_EQ (orientation.matrix01, 0.0);
		EXPECT_EQ (orientation.matrix11, 1.0);
	}
	// Without this count the test would pass even if the sample had no slab and the loop had
	// checked nothing.
	EXPECT_EQ (slabs, 3u);
}
