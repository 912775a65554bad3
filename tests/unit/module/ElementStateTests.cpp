// Element state snapshots: capturing, listing changes since a state, releasing, and the
// releases that project events and the add-on's unloading bring.
#include "AddOnFixture.hpp"
#include "TestJson.hpp"
#include "UserEdits.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "StandIn/Project.hpp"

#include <functional>
#include <set>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

using TestJson::BadId;
using TestJson::BadParameters;
using TestJson::ErrorAnswer;
using TestJson::FailedResult;
using TestJson::Id;
// The code a comparison answers when a state's file has vanished from disk. As an unsigned number
// the hex value is 2164654183; less 2^32 it gives this negative Int32.
constexpr int BadName = -2130313113;		// 0x81060067

// `name` is the parameter at fault, "stateId" or "toStateId", so the text tells which of two ids
// was refused. An id never captured and an id already released get the same wording, and the tests
// compare it whole.
std::string UnknownIdMessage (const std::string& name, const std::string& id)
{
	return "Unknown " + name + " " + id + ": it was not captured by CaptureElementState in this Archicad session, or it was "
		   "released - by ReleaseElementState, by closing the project or by restarting Archicad.";
}

// The one segment element a new column brings along.
API_Guid SegmentOf (const API_Guid& column)
{
	// Creating a column hands back the column's guid alone, so its segment is found by scanning
	// the stored elements for one that names the column as owner. Without a match the null guid is
	// returned and would show up in the expected list of the test.
	for (const API_Guid& guid : acstub::GetAllElementGuids ()) {
		API_Element element {};
		// The type is checked before columnSegment is read, because API_Element is a union and
		// that member means something for a segment only.
		if (acstub::GetStoredElement (guid, element) && element.header.type.typeID == API_ColumnSegmentID && element.columnSegment.owner == column)
			return guid;
	}
	return APINULLGuid;
}

json ElementList (const std::vector<API_Guid>& guids)
{
	return TestJson::Items (guids);
}

// Arrays compare in order, so callers list guids in the order the command answers them: the
// column, then its segment. Object keys are compared without regard to order, which is why
// AnswerFieldsComeInTheirOrder looks at the raw text instead.
json Changes (const std::vector<API_Guid>& created, const std::vector<API_Guid>& modified, const std::vector<API_Guid>& deleted)
{
	return { { "newElements", ElementList (created) }, { "modifiedElements", ElementList (modified) }, { "deletedElements", ElementList (deleted) } };
}

// ---- the user's edits, through the API as Archicad's own tools make them ------------------------

void Move (const API_Guid& wall, double dx)
{
	// Both ends shift by dx, so length and direction stay: (0,0)-(5,0) moved by 1.0 becomes
	// (1,0)-(6,0). A field not set in the mask would be ignored by the change. ASSERT_EQ leaves
	// this helper on failure, but the calling test runs on.
	ASSERT_EQ (ChangeWallAsUser (wall, [dx] (API_Element& element, API_Element& mask) {
		element.wall.begC.x += dx;
		element.wall.endC.x += dx;
		ACAPI_ELEMENT_MASK_SET (mask, API_WallType, begC);
		ACAPI_ELEMENT_MASK_SET (mask, API_WallType, endC);
	}), NoError);
}

void MoveToLayer (const API_Guid& wall, Int32 layer)
{
	// Touches the header alone and leaves the geometry as it is. That makes it the edit which
	// tells the two state types apart: the modification stamp sees it, the 3D model does not.
	ASSERT_EQ (ChangeWallAsUser (wall, [layer] (API_Element& element, API_Element& mask) {
		element.header.layer = layer;
		ACAPI_ELEMENT_MASK_SET (mask, API_Elem_Head, layer);
	}), NoError);
}

void Delete (const API_Guid& guid)
{
	ASSERT_EQ (InUserEditStep ([&] { return ACAPI_Element_Delete ({ guid }); }), NoError);
}

API_Guid CreateColumn ()
{
	API_Element column = acstub::MakeElement (API_ColumnID);
	column.column.height = 3.0;	// a column needs a height to be created
	// EXPECT_EQ rather than ASSERT_EQ, since a fatal assertion cannot be used in a function that
	// returns a value. The API writes the new guid into the header, which is read back after the
	// call.
	EXPECT_EQ (InUserEditStep ([&] { return ACAPI_Element_Create (&column, nullptr); }), NoError);
	return column.header.guid;
}

// ---- the commands ---------------------------------------------------------------------------------

class ElementStateTest : public AddOnFixture {
protected:
	// The call log is emptied after the start, not before it.
	// FailedCaptureAnswersTheCodeAndKeepsNothing counts every logged deletion and would also count
	// those made while starting.
	void SetUp () override
	{
		AddOnFixture::SetUp ();
		StartAddOn ();
		// The start fetches the configured scripts; only what the commands do is looked at.
		acstub::ClearCallLog ();
	}

	void TearDown () override
	{
		// Faults go first: one injected with FaultMode::Always, as for IO::FileSystem::Delete,
		// would otherwise still be active during the base class's teardown.
		acstub::ClearFaults ();
		AddOnFixture::TearDown ();
	}

	fs::path StateFolder () const { return TempFolder () / "data" / "Temporary" / "Orvak" / "ElementStates"; }

	std::set<std::string> StateFiles () const
	{
		std::set<std::string> names;
		std::error_code ec;
		// With the error_code overload a missing folder gives an empty range instead of an
		// exception. An empty set therefore means either no folder or no files in it, which suits
		// the tests whose capture fails before the folder exists.
		for (const auto& entry : fs::directory_iterator (StateFolder (), ec))
			names.insert (entry.path ().filename ().string ());
		return names;
	}

	// Without a type an empty parameter object is sent, and the command falls back to
	// ModificationStamp. If the answer is an error, the nested defaults yield an empty id, so the
	// test reports the failure instead of throwing.
	std::string Capture (const char* type = nullptr)
	{
		json answer = Execute ("CaptureElementState", type == nullptr ? json::object () : json { { "type", type } });
		EXPECT_TRUE (answer.contains ("stateId")) << answer;
		return answer.value ("stateId", json::object ()).value ("guid", "");
	}

	// An empty toStateId leaves the parameter out, and the state is then compared with the project
	// as it is now.
	json ChangesSince (const std::string& stateId, const std::string& toStateId = {})
	{
		json parameters { { "stateId", Id (stateId) } };
		if (!toStateId.empty ())
			parameters["toStateId"] = Id (toStateId);
		return Execute ("GetElementChangesSince", parameters);
	}

	json Release (const std::string& stateId) { return Execute ("ReleaseElementState", { { "stateId", Id (stateId) } }); }
};

}

TEST_F (ElementStateTest, CaptureWritesOneNamedFilePerState)
{
	const json stamps = Execute ("CaptureElementState");
	const json model = Execute ("CaptureElementState", { { "type", "3DModel" } });
	const std::string stampsId = stamps["stateId"]["guid"];
	const std::string modelId = model["stateId"]["guid"];

	EXPECT_EQ (stamps["type"], "ModificationStamp");
	EXPECT_EQ (model["type"], "3DModel");
	EXPECT_NE (stampsId, modelId);
	// The file name depends on the type: a stamp state is stored as its id plus ".pln", a 3DModel
	// state under the bare id. This check has to precede the next capture, which adds a third
	// file.
	EXPECT_EQ (StateFiles (), (std::set<std::string> { stampsId + ".pln", modelId }));
	EXPECT_EQ (Execute ("CaptureElementState", { { "type", "ModificationStamp" } })["type"], "ModificationStamp");
}

TEST_F (ElementStateTest, ListsChangesSinceAStateOrBetweenTwo)
{
	const API_Guid moved = acstub::AddWall ({ 0, 0 }, { 5, 0 }, 0.3, 3.0);
	const API_Guid relayered = acstub::AddWall ({ 0, 2 }, { 5, 2 }, 0.3, 3.0);
	const API_Guid deleted = acstub::AddWall ({ 0, 4 }, { 5, 4 }, 0.3, 3.0);
	// Left alone until the second stamp state exists, so its move must be absent from the
	// comparison between the two states and present in the one since the second.
	const API_Guid later = acstub::AddWall ({ 0, 6 }, { 5, 6 }, 0.3, 3.0);
	const std::string stamps = Capture ();
	const std::string model = Capture ("3DModel");

	Move (moved, 1.0);
	MoveToLayer (relayered, 2);
	Delete (deleted);
	const API_Guid created = CreateColumn ();
	const API_Guid segment = SegmentOf (created);

	// Creating one column yields two new elements, the column and its segment. The relayered wall
	// counts as modified here but not for the 3D model state below.
	const json sinceStamps = Changes ({ created, segment }, { moved, relayered }, { deleted });
	EXPECT_EQ (ChangesSince (stamps), sinceStamps);
	EXPECT_EQ (ChangesSince (stamps), sinceStamps) << "comparing does not release the state";
	EXPECT_EQ (ChangesSince (model), Changes ({ created, segment }, { moved }, { deleted })) << "a layer is not part of the 3D model";

	const std::string stampsAfter = Capture ();
	Move (later, 1.0);
	// The wall moved after stampsAfter was captured does not appear, which shows that the end
	// point is the stored state and not the current project.
	EXPECT_EQ (ChangesSince (stamps, stampsAfter), sinceStamps);
	EXPECT_EQ (ChangesSince (stampsAfter), Changes ({}, { later }, {}));

	EXPECT_EQ (Release (stamps), json ({ { "success", true } }));
	EXPECT_EQ (ChangesSince (stampsAfter), Changes ({}, { later }, {})) << "releasing one state leaves the others";
	EXPECT_EQ (StateFiles (), (std::set<std::string> { model, stampsAfter + ".pln" }));
}

TEST_F (ElementStateTest, AnswerFieldsComeInTheirOrder)
{
	const std::string stateId = Capture ();
	// The request goes in as text and the answer is searched as text. Parsed into a plain
	// nlohmann::json object, the keys would be sorted, with deletedElements first, and the order
	// sent by the command would be lost.
	const std::string raw = acstub::HandleJsonRequest (json ({
		{ "command", "API.ExecuteAddOnCommand" },
		{ "parameters", { { "addOnCommandId", { { "commandNamespace", "OrvakCommand" }, { "commandName", "GetElementChangesSince" } } },
						  { "addOnCommandParameters", { { "stateId", Id (stateId) } } } } } }).dump ());
	EXPECT_NE (raw.find (R"({"newElements":[],"modifiedElements":[],"deletedElements":[]})"), std::string::npos) << raw;
}

TEST_F (ElementStateTest, UnknownAndMismatchedStates)
{
	const std::string stamps = Capture ();
	const std::string model = Capture ("3DModel");
	const std::string unknown = "0BADF00D-0000-4000-8000-000000000001";

	EXPECT_EQ (ChangesSince (unknown), ErrorAnswer (BadId, UnknownIdMessage ("stateId", unknown)));
	// stateId is looked up before toStateId, so the message names stateId here. The next line
	// swaps the two and gets toStateId named.
	EXPECT_EQ (ChangesSince (unknown, stamps), ErrorAnswer (BadId, UnknownIdMessage ("stateId", unknown)));
	EXPECT_EQ (ChangesSince (stamps, unknown), ErrorAnswer (BadId, UnknownIdMessage ("toStateId", unknown)));
	EXPECT_EQ (ChangesSince (model, stamps), ErrorAnswer (BadParameters,
		"stateId was captured with type 3DModel and toStateId with type ModificationStamp; only states of the same type can be compared."));

	// A refused release answers a failed execution result, while a refused comparison answers an
	// error object, hence the two different helpers for the same code and message.
	EXPECT_EQ (Release (unknown), FailedResult (BadId, UnknownIdMessage ("stateId", unknown)));
	EXPECT_EQ (Release (model), json ({ { "success", true } }));
	// Releasing twice is not a silent success: the first release forgets the id, and from then on
	// it is as unknown as one never captured.
	EXPECT_EQ (Release (model), FailedResult (BadId, UnknownIdMessage ("stateId", model)));
	EXPECT_EQ (ChangesSince (model), ErrorAnswer (BadId, UnknownIdMessage ("stateId", model)));
}

TEST_F (ElementStateTest, FailedCaptureAnswersTheCodeAndKeepsNothing)
{
	const struct {
		const char* function;
		const char* message;
	} cases[] = {
		{ "IO::FileSystem::GetSpecialLocation", "Failed to create the folder of the element states in the temporary folder." },
		{ "IO::FileSystem::CreateFolderTree", "Failed to create the folder of the element states in the temporary folder." },
		{ "ACAPI_DifferenceGenerator_GetState", "Failed to capture the 3DModel based element state." },
	};
	for (const auto& c : cases) {
		// The fault hits one call and is then spent, so each round fails at its own step. The
		// first two rounds stop before the generator is reached.
		acstub::InjectFault (c.function, APIERR_MEMFULL);
		EXPECT_EQ (Execute ("CaptureElementState", { { "type", "3DModel" } }), ErrorAnswer (APIERR_MEMFULL, c.message)) << c.function;
		EXPECT_TRUE (StateFiles ().empty ()) << c.function;
	}
	// What the generator may have begun is deleted, in the state folder.
	const auto deletions = acstub::GetCalls ("IO::FileSystem::Delete");
	// Just the third round gets as far as the generator, so three failed captures lead to one
	// deletion.
	ASSERT_EQ (deletions.size (), 1u);
	EXPECT_EQ (fs::path (deletions[0].key).parent_path (), StateFolder ());
}

TEST_F (ElementStateTest, FailedComparisonAnswersTheCode)
{
	const std::string stateId = Capture ();
	const std::string comparisonFailed = "Failed to generate the difference between the two element states.";
	acstub::InjectFault ("ACAPI_DifferenceGenerator_GenerateDifference", APIERR_MEMFULL);
	EXPECT_EQ (ChangesSince (stateId), ErrorAnswer (APIERR_MEMFULL, comparisonFailed));
	// The injected fault is used up by the call before. The state survived that failure and can be
	// compared again, here with nothing changed.
	EXPECT_EQ (ChangesSince (stateId), Changes ({}, {}, {}));

	// The file is removed behind the add-on's back, so the id is still known. The failure comes
	// from the comparison itself and carries BadName instead of BadId.
	fs::remove (StateFolder () / (stateId + ".pln"));
	EXPECT_EQ (ChangesSince (stateId), ErrorAnswer (BadName, comparisonFailed)) << "a lost state file is not an empty change list";
}

TEST_F (ElementStateTest, StateWhoseFileStaysIsReleasedAllTheSame)
{
	const std::string stateId = Capture ();
	// FaultMode::Always makes each deletion fail for the rest of the test. The release still
	// succeeds and forgets the id; what remains is the file on disk.
	acstub::InjectFault ("IO::FileSystem::Delete", APIERR_GENERAL, acstub::FaultMode::Always);
	EXPECT_EQ (Release (stateId), json ({ { "success", true } }));
	EXPECT_EQ (StateFiles (), (std::set<std::string> { stateId + ".pln" }));
	EXPECT_EQ (Release (stateId), FailedResult (BadId, UnknownIdMessage ("stateId", stateId)));
}

TEST_F (ElementStateTest, ProjectEventsReleaseEveryState)
{
	const struct {
		API_NotifyEventID event;
		bool              releases;
	} cases[] = {
		{ APINotify_New, true }, { APINotify_Open, true }, { APINotify_Close, true }, { APINotify_Quit, true },
		{ APINotify_Save, false }, { APINotify_PreSave, false },
	};
	// All rounds share one add-on session, so each must begin with no state held.
	for (const auto& c : cases) {
		const std::string first = Capture ();
		const std::string second = Capture ("3DModel");
		acstub::FireProjectEvent (c.event);
		if (!c.releases) {
			EXPECT_EQ (StateFiles ().size (), 2u) << c.event;
			EXPECT_EQ (ChangesSince (first).count ("error"), 0u) << c.event;
			// Save and PreSave keep both states, so the round clears them with a Close. Otherwise
			// the PreSave round would find four files instead of two.
			acstub::FireProjectEvent (APINotify_Close);
			continue;
		}
		EXPECT_TRUE (StateFiles ().empty ()) << c.event;
		EXPECT_EQ (ChangesSince (first), ErrorAnswer (BadId, UnknownIdMessage ("stateId", first))) << c.event;
		EXPECT_EQ (Release (second), FailedResult (BadId, UnknownIdMessage ("stateId", second))) << c.event;
	}
}

TEST_F (ElementStateTest, UnloadingTheAddOnDeletesTheStateFiles)
{
	Capture ();
	Capture ("3DModel");
	// Nothing was released by hand, so an empty folder afterwards is the work of the unloading
	// alone.
	StopAddOn ();
	EXPECT_TRUE (StateFiles ().empty ());
}
