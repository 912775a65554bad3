// Database ids, the per-database loop with its restoring of the current database, and the
// Project Map items of worksheets and details.
#include "Framework/Databases.hpp"

#include "ACAPI/APIErrors.hpp"
#include "GSRoot/ObjectState.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// The floor plan and the 3D model have records with a null guid, so the resolver answers these
// fixed ids for them. The literals here have to match its own.
const API_Guid FloorPlanId = APIGuidFromString ("d5d16dd4-093f-4674-895d-410d634d8c7e");
const API_Guid Model3DId = APIGuidFromString ("f6a45617-c97c-44c8-9b98-25dbf98c35f3");
// Well formed, but no test adds a database with this guid.
const API_Guid UnknownId = APIGuidFromString ("0badf00d-0000-4000-8000-000000000001");

class DatabaseTest : public ::testing::Test {
protected:
	void SetUp () override { acstub::ResetStandIn (); }
	void TearDown () override { acstub::ResetStandIn (); }
};

// Returns a value, so a failed read is noted without ending the test, and the caller goes on with
// the record that started zeroed.
API_WindowInfo CurrentDatabase ()
{
	API_WindowInfo current {};
	EXPECT_EQ (ACAPI_Database_GetCurrentDatabase (&current), NoError);
	return current;
}

// Takes a copy because the API wants a pointer to a record it may write to, while the tests pass
// const ones.
void MakeCurrent (API_WindowInfo database)
{
	ASSERT_EQ (ACAPI_Database_ChangeCurrentDatabase (&database), NoError);
}

// Which database is current, in the ids scripts see.
API_Guid CurrentDatabaseId ()
{
	return DatabaseIdResolver::Instance ().GetIdOfDatabase (CurrentDatabase ());
}

std::string Text (const API_Guid& guid)
{
	return APIGuidToString (guid).ToUTF8 ();
}

// What one run reported, one entry per callback: "ok" or "code message".
struct LoopRun {
	// What the loop itself returned. The failure of a single database shows up in the reports and
	// not here.
	GSErrCode                result = NoError;
	std::vector<std::string> reports;
	std::vector<API_Guid>    visited;	// the current database whenever the action ran
};

// Runs the loop with callbacks that write down all they are told. Without an action each visit
// succeeds.
LoopRun RunLoop (const std::vector<API_Guid>& ids, const std::function<GSErrCode (const API_Guid&)>& action = nullptr)
{
	GS::Array<API_Guid> databaseIds;
	for (const API_Guid& id : ids)
		databaseIds.Push (id);

	LoopRun run;
	run.result = ExecuteActionForEachDatabase (
		databaseIds,
		[&] () {
			// Read inside the action, so it shows the database the loop had really switched to,
			// not the id it was asked for.
			run.visited.push_back (CurrentDatabaseId ());
			// The action is given the id just recorded, which lets a test fail in one database and
			// succeed in the others.
			return action ? action (run.visited.back ()) : NoError;
		},
		[&] () { run.reports.push_back ("ok"); },
		[&] (GSErrCode code, const GS::UniString& message) { run.reports.push_back (std::to_string (code) + " " + message.ToUTF8 ()); });
	return run;
}

// Has to build the same text as the failure callback in RunLoop, code, blank and message, as the
// reports are compared as strings.
std::string Failure (GSErrCode code, const char* message)
{
	return std::to_string (code) + " " + message;
}

}

TEST_F (DatabaseTest, FixedIdsBothWays)
{
	const DatabaseIdResolver& resolver = DatabaseIdResolver::Instance ();
	const API_DatabaseInfo section = acstub::AddDatabase (APIWind_SectionID, "Section A", "A");
	// With a null guid the section cases below would compare null with null and prove nothing.
	ASSERT_FALSE (IsNullGuid (section.databaseUnId.elemSetId));

	// A floor plan record that also carries a guid. The type decides, so the answer is the fixed
	// id and not the guid.
	API_WindowInfo floorPlanWithGuid {};
	floorPlanWithGuid.typeID = APIWind_FloorPlanID;
	floorPlanWithGuid.databaseUnId.elemSetId = UnknownId;

	struct IdCase { const char* label; API_WindowInfo database; API_Guid id; };
	const IdCase ids[] = {
		{ "floor plan", acstub::FloorPlanDatabase (), FloorPlanId },
		{ "3D model", acstub::Model3DDatabase (), Model3DId },
		{ "section", section, section.databaseUnId.elemSetId },
		{ "floor plan type wins over a guid", floorPlanWithGuid, FloorPlanId },
	};
	for (const IdCase& c : ids)
		EXPECT_EQ (Text (resolver.GetIdOfDatabase (c.database)), Text (c.id)) << c.label;

	struct RecordCase { API_Guid id; API_WindowTypeID type; API_Guid recordGuid; };
	// The way back is not a full inverse. A fixed id gives its window type and a null guid, while
	// another id is put into the record as it is, with no type and no check that such a database
	// exists. The unknown and the null guid pass in the same way.
	const RecordCase records[] = {
		{ FloorPlanId, APIWind_FloorPlanID, APINULLGuid },
		{ Model3DId, APIWind_3DModelID, APINULLGuid },
		{ section.databaseUnId.elemSetId, APIWind_NoneID, section.databaseUnId.elemSetId },
		{ UnknownId, APIWind_NoneID, UnknownId },
		{ APINULLGuid, APIWind_NoneID, APINULLGuid },
	};
	for (const RecordCase& c : records) {
		const API_WindowInfo record = resolver.GetDatabaseWithId (c.id);
		EXPECT_EQ (record.typeID, c.type) << Text (c.id);
		EXPECT_EQ (Text (record.databaseUnId.elemSetId), Text (c.recordGuid)) << Text (c.id);
		// Index and name stay zeroed, since the record is built from the id alone.
		EXPECT_EQ (record.index, 0);
		EXPECT_EQ (record.name[0], u'\0');
	}
}

TEST_F (DatabaseTest, OneResolverForAllThreads)
{
	std::vector<const DatabaseIdResolver*> seen (8, nullptr);
	std::vector<std::thread> threads;
	// Each thread writes to its own element and the vector is not resized meanwhile, so the
	// threads share no memory they write to.
	for (size_t i = 0; i < seen.size (); ++i)
		threads.emplace_back ([&seen, i] { seen[i] = &DatabaseIdResolver::Instance (); });
	// The results may be read only after all threads have been joined.
	for (std::thread& thread : threads)
		thread.join ();
	// A set drops equal pointers, so a size of one means that all eight threads got the same
	// object.
	EXPECT_EQ (std::set<const DatabaseIdResolver*> (seen.begin (), seen.end ()).size (), 1u);
	EXPECT_EQ (seen[0], &DatabaseIdResolver::Instance ());
}

TEST_F (DatabaseTest, VisitsEachDatabaseAndRestoresTheStart)
{
	const API_DatabaseInfo sectionA = acstub::AddDatabase (APIWind_SectionID, "Section A", "A");
	const API_DatabaseInfo sectionB = acstub::AddDatabase (APIWind_SectionID, "Section B", "B");
	const API_Guid idA = sectionA.databaseUnId.elemSetId;
	const API_Guid idB = sectionB.databaseUnId.elemSetId;
	// The start is a database outside the list, so coming back to it cannot be the mere result of
	// the last visit.
	MakeCurrent (sectionA);

	// The floor plan is listed twice and is visited twice: the loop neither drops duplicates nor
	// changes the order.
	const LoopRun run = RunLoop ({ FloorPlanId, Model3DId, idB, FloorPlanId });
	EXPECT_EQ (run.result, NoError);
	EXPECT_EQ (run.reports, (std::vector<std::string> { "ok", "ok", "ok", "ok" }));
	ASSERT_EQ (run.visited.size (), 4u);
	EXPECT_EQ (Text (run.visited[0]), Text (FloorPlanId));
	EXPECT_EQ (Text (run.visited[1]), Text (Model3DId));
	EXPECT_EQ (Text (run.visited[2]), Text (idB));
	EXPECT_EQ (Text (run.visited[3]), Text (FloorPlanId));
	EXPECT_EQ (Text (CurrentDatabaseId ()), Text (idA));
}

TEST_F (DatabaseTest, FailuresAreReportedPerDatabaseInOrder)
{
	const API_Guid idA = acstub::AddDatabase (APIWind_SectionID, "Section A", "A").databaseUnId.elemSetId;
	const API_Guid idB = acstub::AddDatabase (APIWind_DetailID, "Detail B", "B").databaseUnId.elemSetId;

	struct Case {
		const char*              label;
		std::vector<API_Guid>    ids;
		std::function<void ()>   arrange;
		// What the action returns while database B is current. In the others it succeeds.
		GSErrCode                actionResultInB;
		std::vector<std::string> reports;
	};
	// A failure is reported for its own database and the loop goes on with the next. The codes
	// tell the steps apart: an id without a database fails when its info is read, before any
	// switch. In the case with the refused info the second read is that of B, so A is still
	// reported as ok.
	const Case cases[] = {
		{ "unknown guid in the middle", { idA, UnknownId, idB }, nullptr, NoError,
		  { "ok", Failure (APIERR_BADDATABASE, "Failed to get database info"), "ok" } },
		{ "null guid", { APINULLGuid, idA }, nullptr, NoError,
		  { Failure (APIERR_BADDATABASE, "Failed to get database info"), "ok" } },
		{ "database info refused", { idA, idB },
		  [] { acstub::InjectFault ("ACAPI_Window_GetDatabaseInfo", APIERR_GENERAL, acstub::FaultMode::Nth, 2); }, NoError,
		  { "ok", Failure (APIERR_GENERAL, "Failed to get database info") } },
		{ "switch refused", { idA, idB },
		  [] { acstub::InjectFault ("ACAPI_Database_ChangeCurrentDatabase", APIERR_REFUSEDCMD); }, NoError,
		  { Failure (APIERR_REFUSEDCMD, "Failed to switch to database"), "ok" } },
		{ "action fails", { idB, idA, idB }, nullptr, 42,
		  { Failure (42, "Failed to execute command for this database."), "ok", Failure (42, "Failed to execute command for this database.") } },
	};
	for (const Case& c : cases) {
		acstub::ClearFaults ();
		// The order matters: old faults are cleared first so that this switch succeeds, and the
		// new fault is set up afterwards so that this switch does not use it up.
		MakeCurrent (acstub::FloorPlanDatabase ());
		if (c.arrange)
			c.arrange ();
		const LoopRun run = RunLoop (c.ids, [&] (const API_Guid& current) { return current == idB ? c.actionResultInB : NoError; });
		// Failures of single databases do not make the run itself fail.
		EXPECT_EQ (run.result, NoError) << c.label;
		EXPECT_EQ (run.reports, c.reports) << c.label;
		// Cleared before the current database is read, so a leftover fault cannot disturb that
		// check.
		acstub::ClearFaults ();
		EXPECT_EQ (Text (CurrentDatabaseId ()), Text (FloorPlanId)) << c.label;
	}
}

TEST_F (DatabaseTest, EmptyListOnlySwitchesBack)
{
	const API_DatabaseInfo section = acstub::AddDatabase (APIWind_SectionID, "Section A", "A");
	MakeCurrent (section);
	// Cleared after the switch to the section, which would otherwise count as a second call below.
	acstub::ClearCallLog ();

	const LoopRun run = RunLoop ({});
	EXPECT_EQ (run.result, NoError);
	EXPECT_TRUE (run.reports.empty ());
	EXPECT_TRUE (run.visited.empty ());
	// The one switch is the one back to the start. It is made although nothing was visited and the
	// start is still current.
	EXPECT_EQ (acstub::GetCalls ("ACAPI_Database_ChangeCurrentDatabase").size (), 1u);
	EXPECT_TRUE (acstub::GetCalls ("ACAPI_Window_GetDatabaseInfo").empty ());
	EXPECT_EQ (Text (CurrentDatabaseId ()), Text (section.databaseUnId.elemSetId));
}

TEST_F (DatabaseTest, UnreadableStartDoesNothing)
{
	// Without the start the loop would not know where to return to, so it gives back the error
	// before it visits or switches anything.
	acstub::InjectFault ("ACAPI_Database_GetCurrentDatabase", APIERR_GENERAL);
	acstub::ClearCallLog ();

	const LoopRun run = RunLoop ({ FloorPlanId, Model3DId });
	EXPECT_EQ (run.result, APIERR_GENERAL);
	EXPECT_TRUE (run.reports.empty ());
	EXPECT_TRUE (run.visited.empty ());
	EXPECT_TRUE (acstub::GetCalls ("ACAPI_Database_ChangeCurrentDatabase").empty ());
}

TEST_F (DatabaseTest, ARefusedSwitchBackIsTriedOnceMore)
{
	const API_DatabaseInfo section = acstub::AddDatabase (APIWind_SectionID, "Section A", "A");
	// Two databases visited, then the third switch is the one back.
	acstub::InjectFault ("ACAPI_Database_ChangeCurrentDatabase", APIERR_REFUSEDCMD, acstub::FaultMode::Nth, 3);
	// From here the log counts the loop's own switches.
	acstub::ClearCallLog ();
	GS::Optional<API_WindowInfo> leftCurrent;
	const GSErrCode result = ExecuteActionForEachDatabase (
		GS::Array<API_Guid> { section.databaseUnId.elemSetId, Model3DId }, [] { return NoError; }, [] {},
		[] (GSErrCode, const GS::UniString&) { ADD_FAILURE (); }, &leftCurrent);
	EXPECT_EQ (result, NoError);
	// The record of the database left current is filled only when the return fails for good.
	EXPECT_FALSE (leftCurrent.HasValue ());
	// Two visits, the refused switch back and its repetition make four.
	EXPECT_EQ (acstub::GetCalls ("ACAPI_Database_ChangeCurrentDatabase").size (), 4u);
	EXPECT_EQ (Text (CurrentDatabaseId ()), Text (FloorPlanId));
}

TEST_F (DatabaseTest, ASwitchBackRefusedTwiceNamesTheDatabaseThatStayedCurrent)
{
	const API_DatabaseInfo section = acstub::AddDatabase (APIWind_SectionID, "Section A", "A");
	const API_Guid sectionId = section.databaseUnId.elemSetId;
	// The key of a switch is the window type and the guid of the target. The floor plan's record
	// has a null guid, so its type is what identifies it.
	const std::string floorPlanKey = std::to_string (APIWind_FloorPlanID) + ":" + Text (APINULLGuid);
	// Refuses each switch to the floor plan, where the run starts, while the switch to the section
	// still works. Both attempts to return therefore fail.
	acstub::InjectFault ("ACAPI_Database_ChangeCurrentDatabase", APIERR_REFUSEDCMD, acstub::FaultMode::Always, 1, floorPlanKey);
	GS::Optional<API_WindowInfo> leftCurrent;
	std::vector<std::string> reports;
	const GSErrCode result = ExecuteActionForEachDatabase (
		GS::Array<API_Guid> { sectionId }, [] { return NoError; }, [&] { reports.push_back ("ok"); },
		[&] (GSErrCode, const GS::UniString&) { reports.push_back ("error"); }, &leftCurrent);
	// Unlike the failure of a single database, a failed return is the result of the whole run.
	EXPECT_EQ (result, APIERR_REFUSEDCMD);
	// The visit itself succeeded and was reported before the return failed, so no error report is
	// added.
	EXPECT_EQ (reports, (std::vector<std::string> { "ok" }));
	// One visit and two refused attempts to return; there is no third attempt.
	EXPECT_EQ (acstub::GetCalls ("ACAPI_Database_ChangeCurrentDatabase").size (), 3u);
	ASSERT_TRUE (leftCurrent.HasValue ());
	EXPECT_EQ (Text (leftCurrent->databaseUnId.elemSetId), Text (sectionId));
	EXPECT_EQ (Text (CurrentDatabaseId ()), Text (sectionId));

	// The response names the database from the record of the one left current, so a script can
	// tell where its next command would run.
	const GS::ObjectState error = CreateDatabaseRunErrorResponse (APIERR_REFUSEDCMD, "Failed to switch back.", leftCurrent);
	GS::UniString message;
	ASSERT_TRUE (error.GetObject ("error") != nullptr && error.GetObject ("error")->Get ("message", message));
	EXPECT_EQ (message.ToUTF8 (), "Failed to switch back. The database \"Section A\" (databaseId " + Text (sectionId) + ") stayed current.");
	GS::UniString bare;
	// Without such a record the message is the caller's sentence alone.
	ASSERT_TRUE (CreateDatabaseRunErrorResponse (APIERR_REFUSEDCMD, "Failed to switch back.", GS::NoValue).GetObject ("error")->Get ("message", bare));
	EXPECT_EQ (bare.ToUTF8 (), "Failed to switch back.");
}

TEST_F (DatabaseTest, ThrowingActionLeavesTheStartCurrent)
{
	const API_DatabaseInfo section = acstub::AddDatabase (APIWind_SectionID, "Section A", "A");
	MakeCurrent (section);

	std::vector<std::string> reports;
	GS::Array<API_Guid> ids;
	ids.Push (FloorPlanId);
	ids.Push (Model3DId);
	ids.Push (FloorPlanId);
	int calls = 0;
	// The second call throws while the 3D model is current. The exception reaches the caller, but
	// the start is made current again on the way out.
	EXPECT_THROW (ExecuteActionForEachDatabase (
					  ids,
					  [&] () -> GSErrCode {
						  if (++calls == 2)
							  throw std::runtime_error ("action failed");
						  return NoError;
					  },
					  [&] () { reports.push_back ("ok"); },
					  [&] (GSErrCode, const GS::UniString&) { reports.push_back ("error"); }),
				  std::runtime_error);
	// The third id is not visited, and the throwing call is reported neither as ok nor as an
	// error, so one report remains from the first visit.
	EXPECT_EQ (calls, 2);
	EXPECT_EQ (reports, (std::vector<std::string> { "ok" }));
	EXPECT_EQ (Text (CurrentDatabaseId ()), Text (section.databaseUnId.elemSetId));
}

TEST_F (DatabaseTest, ProjectMapItemsOfWorksheetsAndDetails)
{
	const API_DatabaseInfo worksheet = acstub::AddDatabase (APIWind_WorksheetID, "Worksheet W", "W1");
	const API_DatabaseInfo detail = acstub::AddDatabase (APIWind_DetailID, "Detail D", "D1");
	// Gets no navigator item below, so its search runs and finds nothing.
	const API_DatabaseInfo bareWorksheet = acstub::AddDatabase (APIWind_WorksheetID, "Worksheet without item", "W2");
	const API_DatabaseInfo section = acstub::AddDatabase (APIWind_SectionID, "Section S", "S1");
	const API_Guid worksheetDb = worksheet.databaseUnId.elemSetId;
	const API_Guid detailDb = detail.databaseUnId.elemSetId;

	// Items of other maps, other types and other databases must not be taken.
	acstub::AddNavigatorItem (acstub::MakeNavigatorItem (API_PublicViewMap, API_WorksheetDrawingNavItem, "View of W", worksheetDb));
	const API_Guid detailItem = acstub::AddNavigatorItem (acstub::MakeNavigatorItem (API_ProjectMap, API_DetailDrawingNavItem, "Detail D", detailDb));
	const API_Guid worksheetItem = acstub::AddNavigatorItem (acstub::MakeNavigatorItem (API_ProjectMap, API_WorksheetDrawingNavItem, "Worksheet W", worksheetDb));
	// Two Project Map items point to the same worksheet. The one added before is the expected
	// answer.
	acstub::AddNavigatorItem (acstub::MakeNavigatorItem (API_ProjectMap, API_WorksheetDrawingNavItem, "Second item of W", worksheetDb));
	// The section has a fitting item too, yet the look-up answers none for it, because it serves
	// worksheets and details alone.
	acstub::AddNavigatorItem (acstub::MakeNavigatorItem (API_ProjectMap, API_SectionNavItem, "Section S", section.databaseUnId.elemSetId));

	// The last field tells whether the navigator may be searched at all. For the other database
	// types the answer has to come without that call.
	struct Case { const char* label; API_WindowInfo database; std::optional<API_Guid> item; bool searches; };
	const Case cases[] = {
		{ "worksheet: first Project Map item", worksheet, worksheetItem, true },
		{ "detail", detail, detailItem, true },
		{ "worksheet without item", bareWorksheet, std::nullopt, true },
		{ "section", section, std::nullopt, false },
		{ "floor plan", acstub::FloorPlanDatabase (), std::nullopt, false },
		{ "3D model", acstub::Model3DDatabase (), std::nullopt, false },
	};
	for (const Case& c : cases) {
		acstub::ClearCallLog ();
		const GS::Optional<API_Guid> item = FindProjectMapItemOfWorksheetOrDetail (c.database);
		// Fatal, because reading the value of an empty optional below would not be valid.
		ASSERT_EQ (item.HasValue (), c.item.has_value ()) << c.label;
		if (c.item.has_value ()) {
			EXPECT_EQ (Text (item.Get ()), Text (*c.item)) << c.label;
		}
		EXPECT_EQ (acstub::GetCalls ("ACAPI_Navigator_SearchNavigatorItem").size (), c.searches ? 1u : 0u) << c.label;
	}

	// A failed search gives the same answer as no item, even for the worksheet that has one.
	acstub::InjectFault ("ACAPI_Navigator_SearchNavigatorItem", APIERR_GENERAL);
	EXPECT_FALSE (FindProjectMapItemOfWorksheetOrDetail (worksheet).HasValue ());
}
