// The command base class and the result builders every command answers with.
#include "Framework/CommandBase.hpp"
#include "Framework/SchemaDefinitions.hpp"

#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "GSRoot/ObjectStateJSON.hpp"

#include <gtest/gtest.h>

namespace {

// Comparing the whole serialized text checks field names, nesting, order and the absence of extra
// fields in one step.
std::string Json (const GS::ObjectState& state)
{
	return GS::ObjectStateToJSON (state);
}

// The smallest concrete command. It overrides just GetName and Execute, so the other answers
// checked on it come from CommandBase.
class FixedNameCommand : public CommandBase {
public:
	explicit FixedNameCommand (CommonSchema schema) : CommandBase (schema) {}
	GS::String GetName () const override { return "Fixed"; }
	GS::ObjectState Execute (const GS::ObjectState&, GS::ProcessControl&) const override { return {}; }
};

class CommandFrameworkTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		acstub::AddOnEntryPoints linked = acstub::LinkedAddOn ();
		acstub::RegisterResources (linked.resources, linked.resourceCount);
	}
	void TearDown () override { acstub::ResetStandIn (); }
};

}

TEST_F (CommandFrameworkTest, ResultShapes)
{
	EXPECT_EQ (Json (CreateErrorResponse (APIERR_BADPARS, "elementId is missing")),
			   R"({"error":{"code":-2130313112,"message":"elementId is missing"}})");
	// This overload builds the same error object as CreateErrorResponse and puts success false
	// beside it. The overload below takes a finished error response and must not wrap "error" a
	// second time.
	EXPECT_EQ (Json (CreateFailedExecutionResult (APIERR_BADPARS, "elementId is missing")),
			   R"({"error":{"code":-2130313112,"message":"elementId is missing"},"success":false})");
	EXPECT_EQ (Json (CreateFailedExecutionResult (CreateErrorResponse (APIERR_BADID, "x"))),
			   R"({"error":{"code":-2130313115,"message":"x"},"success":false})");
	EXPECT_EQ (Json (CreateSuccessfulExecutionResult ()), R"({"success":true})");
	EXPECT_EQ (Json (CreateErrorResponse (APIERR_GENERAL, "Größe × 2")), R"({"error":{"code":-2130313215,"message":"Größe × 2"}})");
}

TEST_F (CommandFrameworkTest, IdObjects)
{
	// Parsed from lower case but written in upper case, so a client that compares GUID texts has
	// to ignore case.
	API_Guid guid = APIGuidFromString ("0123abcd-4567-89ab-cdef-0123456789ab");
	EXPECT_EQ (Json (CreateIdObjectState ("databaseId", guid)), R"({"databaseId":{"guid":"0123ABCD-4567-89AB-CDEF-0123456789AB"}})");
	EXPECT_EQ (GetGuidFromObjectState (CreateGuidObjectState (guid)), guid);
}

TEST_F (CommandFrameworkTest, GuidsFromArrayItems)
{
	// The null flag tells whether the item must yield APINULLGuid. A missing field, a bare string,
	// unreadable text and a number all end there instead of raising an error, so callers have to
	// test for the null GUID.
	struct Case { const char* item; bool null; };
	const Case cases[] = {
		{ R"({"elementId":{"guid":"0123ABCD-4567-89AB-CDEF-0123456789AB"}})", false },
		{ R"({"elementId":{"guid":"0123abcd-4567-89ab-cdef-0123456789ab"}})", false },
		{ R"({})", true },
		{ R"({"elementId":{}})", true },
		{ R"({"elementId":"0123ABCD-4567-89AB-CDEF-0123456789AB"})", true },
		{ R"({"elementId":{"guid":"not a guid"}})", true },
		{ R"({"elementId":{"guid":42}})", true },
	};
	for (const Case& c : cases) {
		GS::ObjectState item;
		ASSERT_TRUE (GS::ObjectStateFromJSON (c.item, item)) << c.item;
		EXPECT_EQ (GetGuidFromArrayItem ("elementId", item) == APINULLGuid, c.null) << c.item;
	}
}

TEST_F (CommandFrameworkTest, DefinitionChangeErrors)
{
	// A code without a text of its own falls back to a sentence that carries the number. The two
	// codes below have fixed texts without it.
	EXPECT_EQ (DescribeDefinitionChangeError (APIERR_GENERAL).ToUTF8 (), "Archicad refused the change (error -2130313215)");
	EXPECT_EQ (DescribeDefinitionChangeError (APIERR_NAMEALREADYUSED).ToUTF8 (), "the name is already used in the target group or system");
	EXPECT_EQ (DescribeDefinitionChangeError (APIERR_BADVALUE).ToUTF8 (), "an enum option or the default value is not one of the allowed options");
}

TEST_F (CommandFrameworkTest, BaseAnswersAndSharedDefinitions)
{
	// This command has to come first: the check that RSLoadResource was not called holds just as
	// long as no command with CommonSchema::Used has been asked for its definitions in this test.
	FixedNameCommand without (CommonSchema::NotUsed);
	EXPECT_FALSE (without.GetSchemaDefinitions ().HasValue ());
	EXPECT_TRUE (acstub::GetCalls ("RSLoadResource").empty ());

	FixedNameCommand first (CommonSchema::Used);
	FixedNameCommand second (CommonSchema::Used);
	ASSERT_TRUE (first.GetSchemaDefinitions ().HasValue ());
	EXPECT_EQ (first.GetSchemaDefinitions ().Get (), second.GetSchemaDefinitions ().Get ());
	// Three requests on two commands may load the resource once at most. Zero passes too, for the
	// case that the text is already held from earlier in the process.
	EXPECT_LE (acstub::GetCalls ("RSLoadResource").size (), 1u);

	EXPECT_EQ (first.GetNamespace ().ToStd (), "OrvakCommand");
	EXPECT_EQ (int (first.GetExecutionPolicy ()), 1);
	EXPECT_FALSE (first.IsProcessWindowVisible ());
	EXPECT_FALSE (first.GetResponseSchema ().HasValue ());
	EXPECT_FALSE (first.GetInputParametersSchema ().HasValue ());
	EXPECT_FALSE (first.GetRawResponseSchema ().HasValue ());

	// The definitions name at least the shapes the builders fix.
	GS::ObjectState definitions;
	// The text has to parse as a JSON object with the definition names as its top-level keys.
	// Further names are allowed; removing or renaming a listed one fails here.
	ASSERT_TRUE (GS::ObjectStateFromJSON (first.GetSchemaDefinitions ().Get ().ToUTF8 (), definitions));
	for (const char* name : { "Guid", "ElementId", "ElementIdArrayItem", "Elements", "Databases", "Error", "ErrorItem",
							  "FailedExecutionResult", "ExecutionResult", "ExecutionResults", "ElementIdsOrErrors",
							  "AttributeIdsOrErrors", "ElementType", "Coordinate2D", "PolyArc", "Holes2D", "ColorRGB" })
		EXPECT_TRUE (definitions.Contains (name)) << name;
}

TEST_F (CommandFrameworkTest, MissingDefinitionsResourceAnswersEmptyObject)
{
	// GetResourceFileContent is called directly, not through a command, so definitions loaded
	// earlier cannot hide the fault. The answer "{}" is still valid JSON for whoever parses it.
	acstub::InjectFault ("RSLoadResource", APIERR_GENERAL);
	EXPECT_EQ (GetResourceFileContent (32001).ToUTF8 (), "{}");
	auto lines = acstub::GetReportLines ();
	ASSERT_EQ (lines.size (), 1u);
	EXPECT_TRUE (lines[0].starts_with ("Orvak: ")) << lines[0];
}
