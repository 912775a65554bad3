// The JSON interface's dispatcher, driven with a small fake add-on command.
#include "ACAPI/ACAPinc.hpp"
#include "GSRoot/ObjectStateJSON.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/JsonInterface.hpp"
#include "StandIn/MainLoop.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace {

using Json = nlohmann::ordered_json;

// Answers carry error codes as signed 32-bit integers, so each constant is its bit pattern less
// 2^32: 0x81060068 is 2164654184, and 2164654184 - 4294967296 = -2130313112.
constexpr int BadParameters = -2130313112;	// 0x81060068
constexpr int GeneralFailure = -2130313215;	// 0x81060001

// What the fake command saw; the stand-in owns the command itself.
struct Probe {
	// Counted before the answer is made, so a command that throws still counts as run.
	int         executions = 0;
	// The parameters printed back as JSON text, so that a test can tell 1 from 1.0 and see the
	// field order.
	std::string lastParameters;
	int         responseValidationFailures = 0;
};

// The tests fill this by position, as in { "List", schema, definitions }, so the order of the
// fields matters. A field left out in the middle has to be passed as std::nullopt.
struct FakeSpec {
	std::string                name = "Fake";
	std::optional<std::string> inputSchema;
	std::optional<std::string> definitions;
	std::optional<std::string> responseSchema;
	// The answer; the parameters are echoed when unset.
	std::function<GS::ObjectState (const GS::ObjectState&)> execute;
};

// Keeps "no schema" apart from a schema text: an unset value becomes an empty optional, not an
// empty string.
GS::Optional<GS::UniString> ToOptional (const std::optional<std::string>& text)
{
	if (!text.has_value ())
		return {};
	return GS::UniString (*text);
}

// Answers the host's questions from its spec. The overridden methods are const and the host takes
// the command over, so what happens is recorded through the shared probe, which the test can still
// read afterwards.
class FakeCommand : public API_AddOnCommand {
public:
	FakeCommand (FakeSpec spec, std::shared_ptr<Probe> probe) : spec (std::move (spec)), probe (std::move (probe)) {}

	GS::String GetName () const override { return spec.name; }
	GS::String GetNamespace () const override { return "TestCommand"; }
	GS::Optional<GS::UniString> GetSchemaDefinitions () const override { return ToOptional (spec.definitions); }
	GS::Optional<GS::UniString> GetInputParametersSchema () const override { return ToOptional (spec.inputSchema); }
	GS::Optional<GS::UniString> GetResponseSchema () const override { return ToOptional (spec.responseSchema); }
	API_AddOnCommandExecutionPolicy GetExecutionPolicy () const override { return API_AddOnCommandExecutionPolicy::ExecuteOnMainThread; }
	bool IsProcessWindowVisible () const override { return false; }
	void OnResponseValidationFailed (const GS::ObjectState&) const override { ++probe->responseValidationFailures; }

	// Records the call first and answers second. Without an execute function the parameters come
	// back unchanged, which lets a test compare the response with what it sent, or choose the
	// response by choosing the parameters.
	GS::ObjectState Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const override
	{
		++probe->executions;
		probe->lastParameters = GS::ObjectStateToJSON (parameters);
		return spec.execute ? spec.execute (parameters) : parameters;
	}

private:
	FakeSpec               spec;
	std::shared_ptr<Probe> probe;
};

// Two levels of "$ref" into the definitions, as the add-on's element lists have.
constexpr const char* ElementListSchema = R"({
	"type": "object",
	"properties": { "elements": { "$ref": "#/Elements" }, "note": { "type": "string", "minLength": 1 } },
	"required": [ "elements" ],
	"additionalProperties": false
})";

// The references run Elements, ElementIdArrayItem, ElementId, Guid. Each "#/Name" is looked up
// among the top-level names of this text, including the references made from within the
// definitions themselves.
constexpr const char* ElementDefinitions = R"({
	"Elements": { "type": "array", "items": { "$ref": "#/ElementIdArrayItem" } },
	"ElementIdArrayItem": { "type": "object", "properties": { "elementId": { "$ref": "#/ElementId" } }, "required": [ "elementId" ] },
	"ElementId": { "type": "object", "properties": { "guid": { "$ref": "#/Guid" } }, "required": [ "guid" ] },
	"Guid": { "type": "string", "pattern": "^[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}$" }
})";

class JsonInterfaceTest : public ::testing::Test {
protected:
	void SetUp () override { acstub::ResetStandIn (); }
	void TearDown () override
	{
		// The switch is put back here and not at the end of the test that turns it off, because
		// TearDown also runs after a failed assertion ended the test early.
		acstub::SetInputSchemaValidation (true);
		acstub::ResetStandIn ();
	}

	std::shared_ptr<Probe> Install (FakeSpec spec)
	{
		auto probe = std::make_shared<Probe> ();
		GS::Owner<API_AddOnCommand> command (new FakeCommand (std::move (spec), probe));
		EXPECT_EQ (ACAPI_AddOnAddOnCommunication_InstallAddOnCommandHandler (std::move (command)), NoError);
		return probe;
	}

	// Checks that every answer, refusals included, is valid JSON. Parsing with exceptions off
	// turns a malformed answer into a failed expectation and a discarded value instead of an
	// exception.
	static Json RequestText (const std::string& body)
	{
		std::string answer = acstub::HandleJsonRequest (body);
		EXPECT_TRUE (Json::accept (answer)) << answer;
		return Json::parse (answer, nullptr, false);
	}

	static Json Request (const Json& request) { return RequestText (request.dump ()); }

	// Wraps the parameters in the envelope of an add-on command call. The namespace is the one
	// FakeCommand reports; with another one the command would not be found.
	static Json Execute (const std::string& name, const Json& parameters)
	{
		return Request ({ { "command", "API.ExecuteAddOnCommand" },
						  { "parameters", { { "addOnCommandId", { { "commandNamespace", "TestCommand" }, { "commandName", name } } },
											{ "addOnCommandParameters", parameters } } } });
	}

	// Checks a refusal by its flag, its code and a part of its message. An empty messagePart is
	// found in any text, so it leaves the message unchecked.
	static void ExpectError (const Json& answer, int code, const std::string& messagePart)
	{
		// The default of true makes an answer without the field fail as well. The ASSERT keeps the
		// next lines from reading an "error" that is not there, but it leaves just this helper:
		// the calling test goes on.
		ASSERT_EQ (answer.value ("succeeded", true), false) << answer.dump ();
		EXPECT_EQ (answer["error"]["code"], code) << answer.dump ();
		EXPECT_NE (answer["error"]["message"].get<std::string> ().find (messagePart), std::string::npos) << answer.dump ();
	}
};

}

// Pairs parameters with the part of the message that a refusal must contain, which for a nested
// value is the path to it.
TEST_F (JsonInterfaceTest, InputSchemaResolvesReferencesIntoTheDefinitions)
{
	auto probe = Install ({ "List", ElementListSchema, ElementDefinitions });
	struct Case {
		const char* parameters;
		const char* messagePart;	// nullptr: accepted
	};
	// Two of the refused guids have the full 36 characters, so a check of the length alone would
	// pass them: one has nine digits before its first hyphen and three after it, the other has
	// braces in place of two digits. The others are one digit too long, one too short, or hold a
	// "g".
	const Case cases[] = {
		{ R"({"elements":[{"elementId":{"guid":"0123abcd-4567-89ab-cdef-0123456789ab"}}]})", nullptr },
		{ R"({"elements":[]})", nullptr },
		{ R"({})", "elements" },
		{ R"({"elements":[{"elementId":{"guid":"not-a-guid"}}]})", "[guid]" },
		// The guid pattern is matched by hand: its edges, as the pattern has them.
		{ R"({"elements":[{"elementId":{"guid":"0123ABCD-4567-89AB-CDEF-0123456789AB"}}]})", nullptr },
		{ R"({"elements":[{"elementId":{"guid":"0123abcd-4567-89ab-cdef-0123456789abc"}}]})", "[guid]" },
		{ R"({"elements":[{"elementId":{"guid":"0123abcd-4567-89ab-cdef-0123456789a"}}]})", "[guid]" },
		{ R"({"elements":[{"elementId":{"guid":"0123abcd4-567-89ab-cdef-0123456789ab"}}]})", "[guid]" },
		{ R"({"elements":[{"elementId":{"guid":"0123abcg-4567-89ab-cdef-0123456789ab"}}]})", "[guid]" },
		{ R"({"elements":[{"elementId":{"guid":"{0123abcd-4567-89ab-cdef-0123456789}"}}]})", "[guid]" },
		{ R"({"elements":[{"elementId":{}}]})", "guid" },
		{ R"({"elements":[],"extra":1})", "extra" },
		{ R"({"elements":[],"note":""})", "[note]" },
		{ R"({"elements":"all"})", "[elements]" },
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.parameters);
		int executionsBefore = probe->executions;
		Json answer = Execute ("List", Json::parse (c.parameters));
		if (c.messagePart == nullptr) {
			EXPECT_EQ (answer["succeeded"], true) << answer.dump ();
			// An ordered_json object compares its fields in order, so the echo has to keep the
			// order too.
			EXPECT_EQ (answer["result"]["addOnCommandResponse"], Json::parse (c.parameters));
		} else {
			ExpectError (answer, BadParameters, c.messagePart);
			EXPECT_TRUE (answer["error"]["message"].get<std::string> ().starts_with ("Invalid parameters: "));
			EXPECT_EQ (probe->executions, executionsBefore) << "Execute ran on refused parameters";
		}
	}

	// With the check off, the same empty object that was refused above for its missing "elements"
	// reaches the command.
	acstub::SetInputSchemaValidation (false);
	EXPECT_EQ (Execute ("List", Json::object ())["succeeded"], true);
	EXPECT_EQ (probe->lastParameters, "{}");
}

// A refusal keeps the path and says what was expected: the type, or the allowed names nearest to
// the one given (the first few and how many there are when none is near).
TEST_F (JsonInterfaceTest, SchemaRefusalSaysWhatWasExpected)
{
	// "scale" has an enum but no type, yet a string given for it is to be refused as a wrong type,
	// since the allowed values are all numbers. "note" allows two types, and the message has to
	// name both.
	Install ({ "Typed", R"({"type":"object","properties":{
		"elementType":{"$ref":"#/ElementType"},
		"mode":{"type":"string","enum":["Next","Nth","Always"]},
		"count":{"type":"integer"},
		"note":{"type":["string","null"]},
		"scale":{"enum":[0.5,1,2.5]}}})",
			   R"({"ElementType":{"type":"string","enum":["Wall","Column","Beam","Window","Door","Slab","Roof","Shell","Morph","Zone"]}})" });
	struct Case {
		const char* parameters;
		const char* message;
	};
	// "Walls" and "Dor" are one letter off, "window" differs in case alone, and "Wallpaper" begins
	// with an allowed name though it is five letters longer. "Staircase" is near none of the ten,
	// so five are listed and "5 more" counted, while the three modes are few enough to be listed
	// in full.
	const Case cases[] = {
		{ R"({"elementType":5})", "<root>[elementType]: Expected a string, got an integer." },
		{ R"({"elementType":"Walls"})", R"(<root>[elementType]: "Walls" is not an allowed value; the nearest of the 10 allowed: "Wall".)" },
		{ R"({"elementType":"window"})", R"(<root>[elementType]: "window" is not an allowed value; the nearest of the 10 allowed: "Window".)" },
		{ R"({"elementType":"Dor"})", R"(<root>[elementType]: "Dor" is not an allowed value; the nearest of the 10 allowed: "Door".)" },
		{ R"({"elementType":"Wallpaper"})", R"(<root>[elementType]: "Wallpaper" is not an allowed value; the nearest of the 10 allowed: "Wall".)" },
		{ R"({"elementType":"Staircase"})", R"(<root>[elementType]: "Staircase" is not an allowed value; allowed: "Wall", "Column", "Beam", "Window", "Door" and 5 more.)" },
		{ R"({"mode":"Sometimes"})", R"(<root>[mode]: "Sometimes" is not an allowed value; allowed: "Next", "Nth" or "Always".)" },
		{ R"({"count":"3"})", "<root>[count]: Expected an integer, got a string." },
		{ R"({"count":1.5})", "<root>[count]: Expected an integer, got a number." },
		{ R"({"note":[]})", "<root>[note]: Expected a string or null, got an array." },
		{ R"({"scale":2})", "<root>[scale]: 2 is not an allowed value; allowed: 0.5, 1 or 2.5." },
		{ R"({"scale":"2"})", "<root>[scale]: Expected a number, got a string." },
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.parameters);
		const Json answer = Execute ("Typed", Json::parse (c.parameters));
		// Checks the flag and the code alone; the next line compares the whole message, its path
		// and wording included.
		ExpectError (answer, BadParameters, "");
		EXPECT_EQ (answer["error"]["message"], std::string ("Invalid parameters: ") + c.message);
	}
}

// Compiled schemas are kept; a command registered anew under the same name must get its own.
TEST_F (JsonInterfaceTest, ReRegisteredCommandUsesItsNewSchema)
{
	Install ({ "Same", R"({"type":"object","required":["first"]})" });
	// This request puts the first schema to use before the command is replaced. Without it there
	// might be no compiled schema to confuse with the second one, and the test would show nothing.
	EXPECT_EQ (Execute ("Same", { { "first", 1 } })["succeeded"], true);
	acstub::ResetStandIn ();
	Install ({ "Same", R"({"type":"object","required":["second"]})" });
	// These parameters satisfied the first schema, so a schema kept from the earlier command would
	// let them through.
	ExpectError (Execute ("Same", { { "first", 1 } }), BadParameters, "second");
	EXPECT_EQ (Execute ("Same", { { "second", 1 } })["succeeded"], true);
}

// Fixes the form of successful answers. Where the raw text is compared, the order of the fields
// and the absence of spaces count as well.
TEST_F (JsonInterfaceTest, EnvelopeShapes)
{
	acstub::SetMainVersion (29);
	auto probe = Install ({ "Echo" });	// no input schema: any object goes through

	EXPECT_EQ (acstub::HandleJsonRequest (R"({"command":"API.IsAlive"})"), R"({"succeeded":true,"result":{"isAlive":true}})");
	Json info = Request ({ { "command", "API.GetProductInfo" }, { "parameters", Json::object () } });
	EXPECT_EQ (info["result"]["version"], 29);
	EXPECT_EQ (info["result"]["languageCode"], "INT");
	EXPECT_TRUE (info["result"]["buildNumber"].is_number_integer ());

	// Asks whether a command exists without running it. Both the namespace and the name have to
	// match, and an unknown command is answered with false.
	auto available = [&] (const char* nameSpace, const char* name) {
		return Request ({ { "command", "API.IsAddOnCommandAvailable" },
						  { "parameters", { { "addOnCommandId", { { "commandNamespace", nameSpace }, { "commandName", name } } } } } });
	};
	EXPECT_EQ (available ("TestCommand", "Echo").dump (), R"({"succeeded":true,"result":{"available":true}})");
	EXPECT_EQ (available ("TestCommand", "Missing")["result"]["available"], false);
	EXPECT_EQ (available ("OtherNamespace", "Echo")["result"]["available"], false);

	// The answer keeps the command's field order and its value kinds.
	EXPECT_EQ (acstub::HandleJsonRequest (R"({"command":"API.ExecuteAddOnCommand","parameters":{"addOnCommandId":{"commandNamespace":"TestCommand","commandName":"Echo"},)"
										  R"("addOnCommandParameters":{"z":1,"a":[true,2.5,"x"],"m":{}}}})"),
			   R"({"succeeded":true,"result":{"addOnCommandResponse":{"z":1,"a":[true,2.5,"x"],"m":{}}}})");
	// Parameters left out altogether reach the command as an empty object.
	Json withoutParameters = Request ({ { "command", "API.ExecuteAddOnCommand" },
										{ "parameters", { { "addOnCommandId", { { "commandNamespace", "TestCommand" }, { "commandName", "Echo" } } } } } });
	EXPECT_EQ (withoutParameters["result"]["addOnCommandResponse"], Json::object ());
	// The two runs are the echo of the text request and the call without parameters; the three
	// availability questions ran nothing.
	EXPECT_EQ (probe->executions, 2);
}

// The overloads that take and return an ObjectState must give the same envelope as the text form,
// for a success and for a refusal.
TEST_F (JsonInterfaceTest, ValueTreeVariantsMatchTheTextForm)
{
	Install ({ "Echo" });
	GS::ObjectState parameters;
	parameters.Add ("count", 3);
	GS::ObjectState answer = acstub::ExecuteAddOnCommand ("TestCommand", "Echo", parameters);
	EXPECT_EQ (GS::ObjectStateToJSON (answer), R"({"succeeded":true,"result":{"addOnCommandResponse":{"count":3}}})");

	GS::ObjectState request;
	request.Add ("command", "API.Missing");
	// Printed and parsed again so that ExpectError, which works on the JSON library's values, can
	// check a refusal returned as a tree.
	Json failed = Json::parse (GS::ObjectStateToJSON (acstub::HandleJsonRequest (request)));
	ExpectError (failed, BadParameters, "Unknown command: API.Missing");
}

// Goes through the stages at which a request can be refused: its text, its envelope, the
// parameters of a command, and the thing those parameters name.
TEST_F (JsonInterfaceTest, MalformedRequestsAnswerErrors)
{
	Install ({ "Echo" });
	struct Case {
		std::string body;
		int         code;
		const char* messagePart;
	};
	// Well-formed JSON, so it must be refused for its depth with a message of its own, not as
	// invalid text.
	const std::string deep = std::string (10000, '[') + std::string (10000, ']');
	// Some cases differ in a detail. The byte C3 opens a two-byte UTF-8 sequence that 28 cannot
	// continue, and 1e999 is beyond the largest double, about 1.8e308. The code -2130313115
	// answers a well-formed request that names something absent: menu 32001 is not found, whereas
	// 70000 is already refused as a parameter.
	const Case cases[] = {
		{ "not json", BadParameters, "not valid JSON" },
		{ "", BadParameters, "not valid JSON" },
		{ R"({"command":"API.IsAlive"} trailing)", BadParameters, "not valid JSON" },
		{ "{\"command\":\"API.IsAlive\",\"x\":\"\xC3\x28\"}", BadParameters, "not valid JSON" },
		{ R"({"command":"API.IsAlive","parameters":{"x":1e999}})", BadParameters, "not valid JSON" },
		{ R"({"command":"API.IsAlive","parameters":{"x":-1e400}})", BadParameters, "not valid JSON" },
		{ deep, BadParameters, "nested deeper" },
		{ R"([1,2])", BadParameters, "JSON object" },
		{ R"({})", BadParameters, "'command'" },
		{ R"({"command":7})", BadParameters, "'command'" },
		{ R"({"command":"API.Nope"})", BadParameters, "Unknown command: API.Nope" },
		{ R"({"command":"API.IsAlive","parameters":[]})", BadParameters, "'parameters'" },
		{ R"({"command":"API.ExecuteAddOnCommand"})", BadParameters, "addOnCommandId" },
		{ R"({"command":"API.ExecuteAddOnCommand","parameters":{"addOnCommandId":{"commandName":"Echo"}}})", BadParameters, "commandNamespace" },
		{ R"({"command":"API.ExecuteAddOnCommand","parameters":{"addOnCommandId":{"commandNamespace":"TestCommand","commandName":"Echo"},"addOnCommandParameters":[]}})",
		  BadParameters, "addOnCommandParameters" },
		{ R"({"command":"API.ExecuteAddOnCommand","parameters":{"addOnCommandId":{"commandNamespace":"TestCommand","commandName":"Gone"}}})",
		  -2130313115, "Unknown add-on command: TestCommand.Gone" },
		{ R"({"command":"Host.ChooseMenuItem","parameters":{"menuResId":70000,"itemIndex":1}})", BadParameters, "menuResId" },
		{ R"({"command":"Host.ChooseMenuItem","parameters":{"menuResId":32001,"itemIndex":1.5}})", BadParameters, "itemIndex" },
		{ R"({"command":"Host.ChooseMenuItem","parameters":{"menuResId":32001,"itemIndex":1}})", -2130313115, "32001" },
		{ R"({"command":"Host.FireProjectEvent","parameters":{"event":"Explode"}})", BadParameters, "event" },
		{ R"({"command":"Host.InjectFault","parameters":{"function":"X","code":1,"mode":"Nth","nth":0}})", BadParameters, "nth" },
		{ R"({"command":"Host.SetHotlinkDesignOptionFilter","parameters":{"filterMode":"MainModelOnly"}})", BadParameters, "hotlinkNodeId" },
		{ R"({"command":"Host.SetHotlinkDesignOptionFilter","parameters":{"hotlinkNodeId":{"guid":"00000000-0000-0000-0000-000000000000"},"filterMode":"All"}})",
		  BadParameters, "filterMode" },
		{ R"({"command":"Host.SetHotlinkDesignOptionFilter","parameters":{"hotlinkNodeId":{"guid":"00000000-0000-0000-0000-000000000000"},"filterMode":"FilterByOptions","activeOptions":[1]}})",
		  BadParameters, "activeOptions" },
		{ R"({"command":"Host.SetHotlinkDesignOptionFilter","parameters":{"hotlinkNodeId":{"guid":"5C8D3E0A-7A51-4C2B-9E27-2F1D0B6A0001"},"filterMode":"MainModelOnly"}})",
		  -2130313115, "hotlinkNodeId" },
	};
	for (const Case& c : cases) {
		// Cut short because the deeply nested body alone is 20000 characters long.
		SCOPED_TRACE (c.body.substr (0, 120));
		const Json answer = RequestText (c.body);
		ExpectError (answer, c.code, c.messagePart);
		// The JSON library begins its exception texts with "[json.exception"; a refusal must be
		// worded by the interface and not pass such a text on.
		EXPECT_EQ (answer["error"]["message"].get<std::string> ().find ("json.exception"), std::string::npos);
	}
	// After all these refusals the dispatcher must still answer an ordinary request.
	EXPECT_EQ (Request ({ { "command", "API.IsAlive" } })["succeeded"], true);
}

// Small objects are searched key by key, large ones through an index: both read a repeated key
// as the JSON library does, in its first place with its last value.
TEST_F (JsonInterfaceTest, RepeatedKeysReadAsTheJsonLibraryReadsThem)
{
	Install ({ "Echo" });
	// With 3 keys the fields are k0, k1, k2 and then k1 again, which must read as k0: 0, k1:
	// "again", k2: 2. In "nested" the repeated key replaces an array by null, so a value that
	// holds others is dropped too.
	for (int keyCount : { 3, 40 }) {
		SCOPED_TRACE (keyCount);
		std::string fields;
		for (int i = 0; i < keyCount; ++i)
			fields += "\"k" + std::to_string (i) + "\":" + std::to_string (i) + ",";
		const std::string parameters = "{" + fields + R"("k1":"again","nested":{"a":[1,{"b":2}],"a":null}})";
		const Json answer = RequestText (R"({"command":"API.ExecuteAddOnCommand","parameters":{"addOnCommandId":{"commandNamespace":"TestCommand","commandName":"Echo"},"addOnCommandParameters":)" +
										 parameters + "}}");
		// The dumps are compared as text, so the place of a repeated key counts and not just its
		// value.
		EXPECT_EQ (answer["result"]["addOnCommandResponse"].dump (), Json::parse (parameters).dump ());
	}
}

// What a command is handed is what the JSON library reads from the text, whichever parser read
// it: integers and reals apart, integers beyond Int64 as reals (yet integers to the schema check),
// escapes decoded; a byte-order mark is passed over.
TEST_F (JsonInterfaceTest, ACommandIsHandedTheValuesOfItsText)
{
	// Echo has no schema and shows the values as read; Typed adds the check for an integer.
	auto echo = Install ({ "Echo" });
	auto typed = Install ({ "Typed", R"({"type": "object", "properties": {"n": {"type": "integer"}}, "required": ["n"]})" });
	struct Case {
		const char* command;
		std::string parameters;
		const char* handed;
	};
	const Case cases[] = {
		{ "Echo", R"({"i":7,"n":-7,"z":-0,"r":1.0,"nz":-0.0,"big":9223372036854775807,"e":1e-400,"s":"\u00e9\u0000\ud83d\ude00\/"})",
		  "{\"i\":7,\"n\":-7,\"z\":0,\"r\":1.0,\"nz\":-0.0,\"big\":9223372036854775807,\"e\":0.0,\"s\":\"\xC3\xA9\\u0000\xF0\x9F\x98\x80/\"}" },
		{ "Echo", R"({"bigger":9223372036854775808})", R"({"bigger":9223372036854775808.0})" },
		{ "Echo", R"({"huge":18446744073709551616,"k":[1,{"a":2}]})", R"({"huge":18446744073709551616.0,"k":[1,{"a":2}]})" },
		{ "Typed", R"({"n":18446744073709551615})", R"({"n":18446744073709551616.0})" },
		{ "Typed", R"({"n":-9223372036854775808})", R"({"n":-9223372036854775808})" },
	};
	for (const Case& c : cases) {
		for (const std::string prefix : { "", "\xEF\xBB\xBF" }) {
			SCOPED_TRACE (c.parameters + (prefix.empty () ? "" : " after a byte-order mark"));
			const Json answer = RequestText (prefix + R"({"command":"API.ExecuteAddOnCommand","parameters":{"addOnCommandId":{"commandNamespace":"TestCommand","commandName":")" +
											 c.command + R"("},"addOnCommandParameters":)" + c.parameters + "}}");
			EXPECT_EQ (answer["succeeded"], true) << answer.dump ();
			// Compares what the command itself received, as printed inside Execute, and not the
			// answer, which has been through the dispatcher once more.
			EXPECT_EQ ((std::string (c.command) == "Echo" ? echo : typed)->lastParameters, c.handed);
		}
	}
	// The counterpart to the large integers above: 1.0 has a whole value but is written as a real,
	// so the integer type refuses it.
	const Json refused = Execute ("Typed", { { "n", 1.0 } });
	ExpectError (refused, BadParameters, "n");
}

TEST_F (JsonInterfaceTest, AStopOfTheHostEndsReadingAHugeRequest)
{
	// The list ends up with 300001 empty objects: the one written here and the 300000 added by the
	// loop.
	std::string body = R"({"command":"API.IsAlive","parameters":{"items":[{})";
	for (int i = 0; i < 300000; ++i)
		body += ",{}";
	body += "]}}";
	// The stop is already pending when the reading begins, so the outcome does not depend on
	// timing.
	acstub::RequestHostStop ();
	const Json stopped = RequestText (body);
	// Takes the stop back before anything is checked. The same body must then succeed, which shows
	// that the stop was the reason for the refusal and not the size or form of the text.
	acstub::ResetMainLoop ();
	ExpectError (stopped, -2130312312, "shutting down");	// APIERR_REFUSEDCMD
	EXPECT_EQ (RequestText (body)["succeeded"], true);
}

// Errors on the command's side are answered with the general failure code, which keeps them apart
// from parameters the caller got wrong.
TEST_F (JsonInterfaceTest, FailuresOfTheCommandItself)
{
	// An exception leaving Execute must become an error answer that carries its text, not end the
	// host.
	Install ({ "Throws", std::nullopt, std::nullopt, std::nullopt, [] (const GS::ObjectState&) -> GS::ObjectState {
		throw std::runtime_error ("disk on fire");
	} });
	ExpectError (Execute ("Throws", Json::object ()), GeneralFailure, "disk on fire");

	// The definitions hold "Other" alone, so "#/Missing" leads nowhere. The parameters are not to
	// blame, hence the general code and a message that names the command.
	Install ({ "BrokenRef", R"({"type":"object","properties":{"a":{"$ref":"#/Missing"}}})", R"({"Other":{"type":"string"}})" });
	ExpectError (Execute ("BrokenRef", { { "a", 1 } }), GeneralFailure, "TestCommand.BrokenRef");

	// A response schema handed to Archicad is checked, and the command hears of a mismatch.
	auto probe = Install ({ "Lies", std::nullopt, std::nullopt, R"({"type":"object","required":["success"]})" });
	// The command echoes, so empty parameters give a response without "success"; the call below
	// sends the field and passes.
	ExpectError (Execute ("Lies", Json::object ()), GeneralFailure, "success");
	EXPECT_EQ (probe->responseValidationFailures, 1);
	EXPECT_EQ (Execute ("Lies", { { "success", true } })["succeeded"], true);
}

// Follows one injected fault through its three effects: the API call returns it, the call log
// shows it, and the command is not installed.
TEST_F (JsonInterfaceTest, FaultInjectionAndCallLogThroughHostCommands)
{
	// The code may be written as the unsigned pattern 0x81060387.
	Json injected = Request ({ { "command", "Host.InjectFault" },
							   { "parameters", { { "function", "ACAPI_AddOnAddOnCommunication_InstallAddOnCommandHandler" }, { "code", 0x81060387u } } } });
	ASSERT_EQ (injected["succeeded"], true) << injected.dump ();
	auto probe = std::make_shared<Probe> ();
	// Installed by hand because Install expects NoError, and here the call has to fail.
	GS::Owner<API_AddOnCommand> command (new FakeCommand ({ "Refused" }, probe));
	EXPECT_EQ (ACAPI_AddOnAddOnCommunication_InstallAddOnCommandHandler (std::move (command)), APIERR_NOTSUPPORTED);

	Json log = Request ({ { "command", "Host.GetCallLog" }, { "parameters", { { "function", "ACAPI_AddOnAddOnCommunication_InstallAddOnCommandHandler" } } } });
	// A call that an injected fault made fail is logged all the same.
	ASSERT_EQ (log["result"]["calls"].size (), 1u) << log.dump ();
	// The pattern comes back as a signed number: 0x81060387 is 2164654983, less 4294967296 gives
	// -2130312313.
	EXPECT_EQ (log["result"]["calls"][0]["result"], -2130312313);
	// The refused installation must leave nothing behind, so the command is answered as unknown.
	EXPECT_EQ (Execute ("Refused", Json::object ())["error"]["code"], -2130313115);
}
