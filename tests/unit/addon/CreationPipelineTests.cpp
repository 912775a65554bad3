// The creation pipeline driven through a small wall-creating subclass: favorites and the tool
// defaults around them, layers, element ids, failures of Archicad's calls, the undo step, the
// autotext flag and the element-event batch.
#include "LocalHttpServer.hpp"
#include "DirectExecution.hpp"
#include "TestJson.hpp"
#include "TestRun.hpp"
#include "Commands/Element/Common/CreateElementsCommandBase.hpp"
#include "Commands/Element/Listing/ListingCommands.hpp"
#include "Commands/Element/Common/ElementEventBatch.hpp"
#include "Services/ElementNotificationHub.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <filesystem>
#include <functional>

#include <unistd.h>

namespace {

using nlohmann::json;
using TestJson::ErrorAnswer;
using TestJson::Success;
using TestJson::Text;

// What the test command saw while its step ran.
struct PipelineProbe {
	// Gets one entry per item that reaches SetTypeSpecificParameters, refused items included.
	std::vector<bool> autoTextDuringStep;
	// Works the other way round: a test sets it beforehand, and AfterCreate returns it to the
	// pipeline.
	GSErrCode         afterCreateResult = NoError;
};
// A global, because ExecuteDirectly makes the command itself and the overrides are const, so a
// test has no object through which to reach these values.
PipelineProbe pipelineProbe;

// Walls 1 m long from ("x", 0); "refuse" refuses the item, "layerIndex" puts it on a layer.
class CreateProbeWallsCommand : public CreateElementsCommandBase {
public:
	// "wallsData" is the array field the base class reads the items from, and Create has to send
	// the same name.
	CreateProbeWallsCommand () : CreateElementsCommandBase ("CreateProbeWalls", API_WallID, "wallsData") {}

protected:
	// Called per item before its element is created. Returning an object refuses the item and
	// becomes its entry in the answer; returning nothing lets the creation go on.
	GS::Optional<GS::ObjectState> SetTypeSpecificParameters (API_Element& element, API_ElementMemo&, const StoryMap&,
															 const GS::ObjectState& item) const override
	{
		// Starts as true, so a flag that could not be read looks like autotext left on and fails
		// the test instead of passing it.
		bool autoText = true;
		ACAPI_AutoText_GetAutoTextFlag (&autoText);
		pipelineProbe.autoTextDuringStep.push_back (autoText);
		bool refuse = false;
		if (item.Get ("refuse", refuse) && refuse)
			return CreateErrorResponse (APIERR_BADPARS, "Refused by the command.");
		// Items without a layerIndex pass through here unchanged. For a bad one the helper's error
		// is handed on as it is, so the tests see its exact code and message.
		if (GS::Optional<GS::ObjectState> error = ApplyLayerIndexFromParameters (item, element); error.HasValue ())
			return error;
		double x = 0.0;
		item.Get ("x", x);
		// Just the reference line is set. Thickness and the rest keep what the pipeline put into
		// the element, which is how the tests see whether a favorite or the tool default was in
		// force.
		element.wall.begC = { x, 0.0 };
		element.wall.endC = { x + 1.0, 0.0 };
		return {};
	}

	// Runs once the wall exists, so an error from here makes the pipeline remove an element it has
	// already created.
	GSErrCode AfterCreate (const API_Element&, const API_Guid&) const override { return pipelineProbe.afterCreateResult; }
};

json Create (const json& items)
{
	return ExecuteDirectly<CreateProbeWallsCommand> ({ { "wallsData", items } });
}

// The at calls throw when the entry is an error instead of an element, so a test that expected a
// wall fails here.
API_Guid GuidOf (const json& entry)
{
	return APIGuidFromString (entry.at ("elementId").at ("guid").get<std::string> ().c_str ());
}

// A function that returns a value can't use ASSERT_TRUE. If the wall isn't found, the failure is
// recorded and a zeroed element goes back to the caller.
API_Element StoredWall (const json& entry)
{
	API_Element element {};
	EXPECT_TRUE (acstub::GetStoredElement (GuidOf (entry), element));
	return element;
}

std::vector<API_Guid> AllElements ()
{
	return acstub::GetAllElementGuids ();
}

class CreationPipelineTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		acstub::SetMainVersion (UInt16 (TestApiLevel ()));
		// The probe is global, so values left by an earlier test have to be replaced before a
		// command runs.
		pipelineProbe = PipelineProbe ();
	}

	void TearDown () override
	{
		ElementNotificationHub::Release ();
		acstub::ClearFaults ();
		acstub::ResetStandIn ();
	}

	// A wall favorite 0.5 m thick, with a classification item, a category value and a property
	// value that the tool defaults do not hold.
	static acstub::FavoriteSpec ThickWallFavorite ()
	{
		acstub::FavoriteSpec favorite;
		favorite.name = "Thick Wall";
		// Starts from the current wall default with its memo, so the favorite differs from it just
		// in what is set below. Each call also adds a classification system and a property group
		// to the project, so a test calls this once.
		favorite.element = acstub::GetToolDefault (API_ElemType (API_WallID), &favorite.memo);
		favorite.element.header.floorInd = 0;
		favorite.element.wall.thickness = favorite.element.wall.thickness1 = 0.5;
		const API_Guid system = acstub::AddClassificationSystem ({ .name = "Pipeline Classification" });
		favorite.classifications.push_back ({ APINULLGuid, acstub::AddClassificationItem (system, APINULLGuid, "TW", "Thick Walls") });
		GS::Array<API_ElemCategory> categories;
		EXPECT_EQ (ACAPI_Category_GetElementCategories (&categories), NoError);
		// Looks for the first category that has a default for walls and at least one value, and
		// takes the last value in its list; out of three values that is index 2. The default read
		// into current serves to test whether the category applies to walls.
		for (const API_ElemCategory& category : categories) {
			API_ElemCategoryValue current {};
			GS::Array<API_ElemCategoryValue> values;
			if (ACAPI_Category_GetCategoryValueDefault (API_ElemType (API_WallID), category, &current) != NoError ||
				ACAPI_Category_GetElementCategoryValues (&category, &values) != NoError || values.IsEmpty ())
				continue;
			favorite.categoryValues.push_back ({ category.guid, values[values.GetSize () - 1].guid });
			break;
		}
		// Without a category value the favorite would no longer test what its users rely on, so
		// that is made a failure here.
		EXPECT_FALSE (favorite.categoryValues.empty ());
		API_PropertyDefinition note {};
		note.groupGuid = acstub::AddPropertyGroup ("Pipeline");
		note.name = "Note";
		note.collectionType = API_PropertySingleCollectionType;
		note.valueType = API_PropertyStringValueType;
		note.defaultValue.basicValue.variantStatus = API_VariantStatusNormal;
		note.defaultValue.basicValue.singleVariant.variant.type = API_PropertyStringValueType;
		API_Property property {};
		// The definition has to be in the project first, because the property refers to it by the
		// GUID returned here.
		property.definition.guid = acstub::AddPropertyDefinition (note);
		EXPECT_FALSE (IsNullGuid (property.definition.guid));
		property.value.variantStatus = API_VariantStatusNormal; property.value.singleVariant.variant.type = API_PropertyStringValueType; property.value.singleVariant.variant.uniStringValue = "from the favorite";
		favorite.properties.push_back (property);
		return favorite;
	}
};

TEST_F (CreationPipelineTest, FavoritesApplyPerItemAndTheDefaultsComeBack)
{
	acstub::AddFavorite (ThickWallFavorite ());
	// A text snapshot of the wall defaults. Applying a favorite changes the tool defaults
	// themselves, so the tests compare this text before and after the command.
	const std::string defaultsBefore = acstub::ToolDefaultsText ("Wall");

	// Items with and without the favorite alternate, so a favorite that leaks into the next item
	// shows at once: the wall at x = 2 would be 0.5 thick instead of 0.3.
	const json answer = Create (json::array ({ { { "x", 0 }, { "favoriteName", "Thick Wall" } },
											   { { "x", 2 } },
											   { { "x", 4 }, { "favoriteName", "Thick Wall" } },
											   { { "x", 6 }, { "favoriteName", "" } } }));
	const json& elements = answer.at ("elements");
	ASSERT_EQ (elements.size (), 4u);
	const double expected[] = { 0.5, 0.3, 0.5, 0.3 };
	for (size_t i = 0; i < 4; ++i)
		EXPECT_DOUBLE_EQ (StoredWall (elements[i]).wall.thickness, expected[i]) << "item " << i;
	// Record, memo, classification items, category values and property values alike.
	EXPECT_EQ (acstub::ToolDefaultsText ("Wall"), defaultsBefore);
	// Applied twice, read once: the empty name counts as none.
	EXPECT_EQ (acstub::GetCalls ("ACAPI_Favorite_Get").size (), 2u);
}

TEST_F (CreationPipelineTest, AFavoriteThatCannotBeAppliedFailsItsItemAlone)
{
	acstub::AddFavorite (ThickWallFavorite ());
	const std::string defaultsBefore = acstub::ToolDefaultsText ("Wall");
	struct Case {
		const char* favorite;
		int         code;
		const char* message;
	};
	// Names are matched exactly, so "thick wall" is as unknown as a name that doesn't exist. A
	// favorite that is found but belongs to another tool gets a different code, APIERR_NOTDONE.
	const Case cases[] = {
		{ "No Such Wall", APIERR_BADNAME,
		  "Failed to apply favoriteName 'No Such Wall' to the Wall defaults: no favorite with this exact name was found." },
		{ "thick wall", APIERR_BADNAME,
		  "Failed to apply favoriteName 'thick wall' to the Wall defaults: no favorite with this exact name was found." },
		{ "Floor Slab 200", APIERR_NOTDONE, "Failed to apply favoriteName 'Floor Slab 200' to the Wall defaults: it is not a Wall favorite." },
	};
	// The slab favorite must exist, or the third case would end in the answer for an unknown name.
	acstub::FavoriteSpec slab;
	slab.name = "Floor Slab 200";
	slab.element = acstub::GetToolDefault (API_ElemType (API_SlabID), &slab.memo);
	acstub::AddFavorite (slab);

	for (const Case& c : cases) {
		SCOPED_TRACE (c.favorite);
		// The bad favorite stands between a good one and an item without one. The last wall must
		// be 0.3 thick, which shows that the failure neither keeps the earlier favorite in force
		// nor stops the run. Walls pile up over the three cases, which does no harm because they
		// are looked up by GUID.
		const json answer = Create (json::array ({ { { "x", 0 }, { "favoriteName", "Thick Wall" } },
												   { { "x", 2 }, { "favoriteName", c.favorite } },
												   { { "x", 4 } } }));
		const json& elements = answer.at ("elements");
		ASSERT_EQ (elements.size (), 3u);
		EXPECT_DOUBLE_EQ (StoredWall (elements[0]).wall.thickness, 0.5);
		EXPECT_EQ (elements[1], ErrorAnswer (c.code, c.message));
		EXPECT_DOUBLE_EQ (StoredWall (elements[2]).wall.thickness, 0.3);
		EXPECT_EQ (acstub::ToolDefaultsText ("Wall"), defaultsBefore);
	}
}

TEST_F (CreationPipelineTest, TheDefaultsComeBackWhenTheLastItemFails)
{
	acstub::AddFavorite (ThickWallFavorite ());
	const std::string defaultsBefore = acstub::ToolDefaultsText ("Wall");
	// No later item follows that could bring the defaults back, so the pipeline has to restore
	// them at the end of the run, even though the item that used the favorite was refused.
	const json answer = Create (json::array ({ { { "x", 0 }, { "favoriteName", "Thick Wall" }, { "refuse", true } } }));
	EXPECT_EQ (answer.at ("elements"), json::array ({ ErrorAnswer (APIERR_BADPARS, "Refused by the command.") }));
	EXPECT_EQ (acstub::ToolDefaultsText ("Wall"), defaultsBefore);
}

TEST_F (CreationPipelineTest, FavoritesAreRefusedWhenTheDefaultsCannotBeSaved)
{
	acstub::AddFavorite (ThickWallFavorite ());
	const std::string defaultsBefore = acstub::ToolDefaultsText ("Wall");
	// The first read is the tool's up-front one, the second the saving of the defaults.
	acstub::InjectFault ("ACAPI_Element_GetDefaults", APIERR_MEMFULL, acstub::FaultMode::Nth, 2);
	const json answer = Create (json::array ({ { { "x", 0 }, { "favoriteName", "Thick Wall" } }, { { "x", 2 } } }));
	const json& elements = answer.at ("elements");
	ASSERT_EQ (elements.size (), 2u);
	// With no saved copy the defaults could not be put back afterwards, so the favorite must not
	// be applied at all. The fault hits a single read, and the second item is created with the
	// normal thickness.
	EXPECT_EQ (elements[0], ErrorAnswer (APIERR_MEMFULL, "Failed to read the Wall defaults."));
	EXPECT_DOUBLE_EQ (StoredWall (elements[1]).wall.thickness, 0.3);
	EXPECT_EQ (acstub::ToolDefaultsText ("Wall"), defaultsBefore);
}

TEST_F (CreationPipelineTest, LayersThatAreMissingOrLockedFailTheirItems)
{
	const API_AttributeIndex locked = acstub::AddAttribute (API_LayerID, "Locked Layer");
	const API_AttributeIndex open = acstub::AddAttribute (API_LayerID, "Open Layer");
	ASSERT_TRUE (acstub::SetLayerLocked (locked, true));
	const json missing = ErrorAnswer (APIERR_BADINDEX, "The 'layerIndex' parameter does not refer to an existing layer.");

	// 1 << 33 is 8589934592, more than 32 bits can hold. It must be refused like an index that
	// doesn't exist, not cut down to a smaller number that might name a layer.
	const json answer = Create (json::array ({ { { "x", 0 }, { "layerIndex", 0 } },
											   { { "x", 2 }, { "layerIndex", 999 } },
											   { { "x", 4 }, { "layerIndex", Int64 (1) << 33 } },
											   { { "x", 6 }, { "layerIndex", locked.ToInt32_Deprecated () } },
											   { { "x", 8 }, { "layerIndex", open.ToInt32_Deprecated () } } }));
	const json& elements = answer.at ("elements");
	ASSERT_EQ (elements.size (), 5u);
	EXPECT_EQ (elements[0], missing);
	EXPECT_EQ (elements[1], missing);
	EXPECT_EQ (elements[2], missing);
	EXPECT_EQ (elements[3], ErrorAnswer (APIERR_LAYERLOCKED, "The layer given by the 'layerIndex' parameter is locked."));
	EXPECT_EQ (StoredWall (elements[4]).header.layer, open);
	// One wall in the project proves that the four refused items left nothing behind.
	EXPECT_EQ (AllElements ().size (), 1u);
}

TEST_F (CreationPipelineTest, ElementIdsAreSetOrTheElementGoes)
{
	// The three items give an id, an empty id and no id. An item that doesn't mention an id keeps
	// the one its wall got at creation, here W-001.
	const json answer = Create (json::array ({ { { "x", 0 }, { "id", "W-Custom" } }, { { "x", 2 }, { "id", "" } }, { { "x", 4 } } }));
	const json& elements = answer.at ("elements");
	ASSERT_EQ (elements.size (), 3u);
	const std::vector<std::string> expected = { "W-Custom", "", "W-001" };
	for (size_t i = 0; i < 3; ++i) {
		API_Element element {};
		acstub::ElementMemoData memo;
		ASSERT_TRUE (acstub::GetStoredElement (GuidOf (elements[i]), element, &memo));
		// The id is stored in the memo's info string. The assertion comes first because the next
		// line dereferences the optional.
		ASSERT_TRUE (memo.elemInfoString.has_value ()) << "item " << i;
		EXPECT_EQ (memo.elemInfoString->ToUTF8 (), expected[i]) << "item " << i;
	}
}

TEST_F (CreationPipelineTest, AFailureAfterCreationTakesTheElementOutAgain)
{
	// The arrange function sets up the failure. It has to run after the probe is replaced, since
	// the second case writes its error into the probe.
	struct Case {
		const char* what;
		std::function<void ()> arrange;
		int         code;
		const char* message;
	};
	const Case cases[] = {
		{ "refused id", [] { acstub::InjectFault ("ACAPI_Element_ChangeMemo", APIERR_NAMEALREADYUSED); }, APIERR_NAMEALREADYUSED,
		  "Failed to set the id of the new Wall, so it was not created" },
		{ "after create", [] { pipelineProbe.afterCreateResult = APIERR_GENERAL; }, APIERR_GENERAL,
		  "Failed to finish the new Wall, so it was not created" },
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.what);
		acstub::ResetProject ();
		pipelineProbe = PipelineProbe ();
		c.arrange ();
		// The item carries an id, so the id is really set and the first case reaches the refused
		// ACAPI_Element_ChangeMemo call.
		const json answer = Create (json::array ({ { { "x", 0 }, { "id", "W-Mine" } } }));
		EXPECT_EQ (answer.at ("elements"), json::array ({ ErrorAnswer (c.code, c.message) }));
		// The message says the wall was not created, so the project must hold none although
		// ACAPI_Element_Create had succeeded.
		EXPECT_TRUE (AllElements ().empty ());
		acstub::ClearFaults ();
	}
}

TEST_F (CreationPipelineTest, RefusedCallsFailTheirItemsAndTheOthersAreCreated)
{
	// The nth value picks the call that is refused. Both cases aim at the first of two items, so
	// the second must still get its wall.
	struct Case {
		const char* function;
		int         nth;
		const char* message;
	};
	// GetDefaults: the up-front read is the first, the first item's the second.
	const Case cases[] = {
		{ "ACAPI_Element_Create", 1, "Failed to create new Wall" },
		{ "ACAPI_Element_GetDefaults", 2, "Failed to read the Wall defaults." },
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.function);
		acstub::ResetProject ();
		acstub::InjectFault (c.function, APIERR_MEMFULL, acstub::FaultMode::Nth, c.nth);
		const json answer = Create (json::array ({ { { "x", 0 } }, { { "x", 2 } } }));
		const json& elements = answer.at ("elements");
		ASSERT_EQ (elements.size (), 2u);
		EXPECT_EQ (elements[0], ErrorAnswer (APIERR_MEMFULL, c.message));
		EXPECT_TRUE (elements[1].contains ("elementId"));
		EXPECT_EQ (AllElements ().size (), 1u);
		// Removes the fault before the next function is tried, so that the cases stay independent.
		acstub::ClearFaults ();
	}
}

TEST_F (CreationPipelineTest, TheItemsShareOneUndoStepWithTheTypesTitle)
{
	// The refused item in the middle must neither split the undo step nor turn its result into an
	// error: two walls are made in one step that ends with NoError.
	const json answer = Create (json::array ({ { { "x", 0 } }, { { "x", 2 }, { "refuse", true } }, { { "x", 4 } } }));
	EXPECT_EQ (answer.at ("elements").size (), 3u);
	EXPECT_EQ (AllElements ().size (), 2u);
	const std::vector<acstub::UndoStepRecord> steps = acstub::GetUndoSteps ();
	ASSERT_EQ (steps.size (), 1u);
	EXPECT_EQ (steps[0].title, "Create Wall");
	EXPECT_EQ (steps[0].result, NoError);
}

TEST_F (CreationPipelineTest, AMissingOrEmptyArrayRunsAnEmptyStep)
{
	const json empty = { { "elements", json::array () } };
	// An empty array and a missing one get the same answer, an empty elements list instead of an
	// error.
	EXPECT_EQ (Create (json::array ()), empty);
	EXPECT_EQ (ExecuteDirectly<CreateProbeWallsCommand> (json::object ()), empty);
	// Entries up to the first one that is not an object are taken.
	EXPECT_EQ (Create (json::array ({ { { "x", 0 } }, 7, { { "x", 2 } } })).at ("elements").size (), 1u);
	// The three runs above add one undo step each, including the two that had no items.
	EXPECT_EQ (acstub::GetUndoSteps ().size (), 3u);
}

TEST_F (CreationPipelineTest, AStepArchicadDidNotRunIsAnError)
{
	// When the step itself is refused there are no items to answer for, so the error is the whole
	// answer and not an entry in an elements list.
	const json notRun = ErrorAnswer (APIERR_REFUSEDCMD, "Failed to open an undoable command.");
	acstub::InjectFault ("ACAPI_CallUndoableCommand", APIERR_REFUSEDCMD);
	EXPECT_EQ (Create (json::array ({ { { "x", 0 } } })), notRun);

	acstub::InjectFault ("ACAPI_CallUndoableCommand", APIERR_REFUSEDCMD);
	bool ran = false;
	// The shared frame is called directly here. It has to answer with the same error, and it must
	// not call the function that fills the results.
	EXPECT_EQ (json::parse (GS::ObjectStateToJSON (ExecuteCreateWithElements ("Create Things", [&] (GS::Array<GS::ObjectState>&) { ran = true; }))),
			   notRun);
	EXPECT_FALSE (ran);
	EXPECT_TRUE (AllElements ().empty ());
}

TEST_F (CreationPipelineTest, AutoTextIsOffDuringTheStepAndRestoredAfter)
{
	// Both settings are tried because restoring must bring back the user's own value; simply
	// switching autotext on again would fail for false.
	for (bool userSetting : { true, false }) {
		acstub::SetAutoTextFlag (userSetting);
		pipelineProbe = PipelineProbe ();
		Create (json::array ({ { { "x", 0 } }, { { "x", 2 }, { "refuse", true } } }));
		// Two entries for two items, as the refused one is recorded before it is turned down.
		// Without a new probe the second pass would find four.
		EXPECT_EQ (pipelineProbe.autoTextDuringStep, std::vector<bool> ({ false, false }));
		EXPECT_EQ (acstub::GetAutoTextFlag (), userSetting);
	}
}

// The reader is stricter than the pipeline base class: a single entry that isn't an object rejects
// the whole array, where the base class takes the entries before it.
TEST (CreationHelpers, GetElementArrayTakesOnlyArraysOfObjects)
{
	struct Case {
		json   parameters;
		bool   accepted;
		size_t count;
	};
	const Case cases[] = {
		{ { { "items", json::array () } }, true, 0 },
		{ { { "items", json::array ({ json::object (), { { "a", 1 } } }) } }, true, 2 },
		{ json::object (), false, 0 },
		{ { { "items", json::object () } }, false, 0 },
		{ { { "items", "text" } }, false, 0 },
		{ { { "items", json::array ({ json::object (), 3 }) } }, false, 0 },
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.parameters.dump ());
		GS::ObjectState parameters;
		ASSERT_TRUE (GS::ObjectStateFromJSON (c.parameters.dump (), parameters));
		ElementItems items;
		// The optional holds the error message, so no value means success. A missing field, a
		// wrong type and a mixed array share one message and leave the items empty.
		const GS::Optional<GS::UniString> message = GetElementArray (parameters, "items", items);
		EXPECT_EQ (!message.HasValue (), c.accepted);
		if (message.HasValue ()) {
			EXPECT_EQ (message->ToUTF8 (), std::string ("Missing required array field 'items'."));
		}
		EXPECT_EQ (items.size (), c.count);
	}
}

// ---- the element-event batch --------------------------------------------------------------

class CreationBatchTest : public CreationPipelineTest {
protected:
	void SetUp () override
	{
		CreationPipelineTest::SetUp ();
		dataFolder = std::filesystem::temp_directory_path () / ("orvak-creation-" + std::to_string (::getpid ()));
		acstub::SetDataFolder (dataFolder.string ());
	}

	void TearDown () override
	{
		// The base releases the hub first, so the folder is deleted after the notification clients
		// are gone. The error_code overload keeps a failed removal from throwing out of TearDown.
		CreationPipelineTest::TearDown ();
		std::error_code ec;
		std::filesystem::remove_all (dataFolder, ec);
	}

	// Adds the local server as a notification client through the real command. ASSERT_EQ leaves
	// just this function on failure; the calling test goes on.
	static void Register (const LocalHttpServer& server)
	{
		const json client = { { "host", "127.0.0.1" }, { "port", server.Port () } };
		ASSERT_EQ (ExecuteDirectly<AddElementNotificationClientCommand> (client), Success ());
	}

	std::filesystem::path dataFolder;
};

TEST_F (CreationBatchTest, OneRequestListsTheNewElementsInCreationOrder)
{
	// The same single request is expected with the echo of new elements on and off, so elements
	// reported by both the echo and the pipeline must not be listed twice.
	for (bool echo : { true, false }) {
		SCOPED_TRACE (echo ? "echo on" : "echo off");
		acstub::ResetProject ();
		acstub::SetNewElementEcho (echo);
		LocalHttpServer server;
		Register (server);
		const json answer = Create (json::array ({ { { "x", 0 } }, { { "x", 2 }, { "refuse", true } }, { { "x", 4 } }, { { "x", 6 } } }));
		// The requests must not be read before the senders are done, or the list could still be
		// empty.
		ElementNotificationHub::WaitForSenders ();

		json expected = json::array ();
		// The expected list is taken from the answer, which keeps the order of the items and
		// carries the new GUIDs. The refused item has no elementId and is left out, so four items
		// give three entries.
		for (const json& entry : answer.at ("elements"))
			if (entry.contains ("elementId"))
				expected.push_back ({ { "elementId", entry.at ("elementId") }, { "elementType", "Wall" } });
		ASSERT_EQ (expected.size (), 3u);
		const std::vector<RecordedRequest> requests = server.Requests ();
		ASSERT_EQ (requests.size (), 1u);
		EXPECT_EQ (json::parse (requests[0].body), json ({ { "newElements", expected } }));
		// Each pass has its own server, which ends with the loop body. Releasing the hub here
		// drops the registration before the next pass adds a new one.
		ElementNotificationHub::Release ();
	}
}

TEST_F (CreationBatchTest, TheFrameQueuesNoEventsOfItsOwn)
{
	acstub::SetNewElementEcho (false);
	LocalHttpServer server;
	Register (server);
	const API_Guid made = GSGuid2APIGuid (GS::Guid::Generate ());
	// The function makes no element; it pushes a made-up GUID and an error. Both must come back
	// unchanged and in order, and although one result looks like a new element, no request may be
	// sent for it. Reporting elements is therefore left to the code that creates them.
	const GS::ObjectState answer = ExecuteCreateWithElements ("Create Things", [&] (GS::Array<GS::ObjectState>& results) {
		results.Push (CreateIdObjectState ("elementId", made));
		results.Push (CreateErrorResponse (APIERR_BADPARS, "No."));
	});
	ElementNotificationHub::WaitForSenders ();
	EXPECT_EQ (json::parse (GS::ObjectStateToJSON (answer)),
			   json ({ { "elements", json::array ({ TestJson::Item (made), ErrorAnswer (APIERR_BADPARS, "No.") }) } }));
	EXPECT_TRUE (server.Requests ().empty ());
	// The undo step is opened by the frame itself, under the title given by the caller, even
	// though nothing was created in it.
	ASSERT_EQ (acstub::GetUndoSteps ().size (), 1u);
	EXPECT_EQ (acstub::GetUndoSteps ()[0].title, "Create Things");
}

}
