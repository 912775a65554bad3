// The BIMcloud library commands' shared reading and answer: which parameters pass, and how
// Archicad's overall code and per-library codes become one result per library.
#include "Commands/Teamwork/BIMcloudLibraries.hpp"

#include "ACAPI/APIErrors.hpp"
#include "GSRoot/ObjectStateJSON.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// Checks the two shared steps of the library commands apart from the commands themselves. AnswerOf
// passes an overall code, a list of codes and the library names to CreateBIMcloudLibrariesResponse
// and parses the answer, which is compared with JSON built here. The last test gives parameter
// texts to GetBIMcloudLibrariesParameters and checks which pass and what is read from them.
constexpr GSErrCode Refused = static_cast<GSErrCode> (0x81060133);

json AnswerOf (GSErrCode code, std::vector<GSErrCode> codeList, std::vector<const char*> nameList, const char* verb)
{
	GS::Array<GSErrCode> codes;
	for (GSErrCode c : codeList)
		codes.Push (c);
	GS::Array<GS::UniString> names;
	for (const char* n : nameList)
		names.Push (GS::UniString (n));
	// Parsing the text back makes the comparison independent of the order of the fields.
	return json::parse (GS::ObjectStateToJSON (CreateBIMcloudLibrariesResponse (code, codes, names, verb)));
}

json Failed (GSErrCode code, const std::string& message)
{
	return { { "error", { { "code", code }, { "message", message } } }, { "success", false } };
}

const json Success = { { "success", true } };

TEST (BIMcloudLibrariesResponse, PerLibraryCodesFollowTheOverallCodeRules)
{
	struct Case {
		const char*            what;
		GSErrCode              overall;
		std::vector<GSErrCode> codes;
		json                   results;
	};
	// A library's own nonzero code comes first, otherwise the overall code counts. With
	// APIERR_GENERAL overall and the codes 0 and Refused, A fails with APIERR_GENERAL and B with
	// Refused. A missing code is no failure while the overall code is 0.
	const std::vector<Case> cases = {
		{ "all done", NoError, { NoError, NoError }, { Success, Success } },
		{ "second refused", NoError, { NoError, Refused }, { Success, Failed (Refused, "Failed to remove the library 'B'.") } },
		{ "fewer codes than libraries with overall 0: the rest succeed", NoError, { Refused }, { Failed (Refused, "Failed to remove the library 'A'."), Success } },
		{ "no codes with overall 0", NoError, {}, { Success, Success } },
		{ "overall failure stands for a library whose own code is 0", APIERR_GENERAL, { NoError, Refused },
		  { Failed (APIERR_GENERAL, "Failed to remove the library 'A'."), Failed (Refused, "Failed to remove the library 'B'.") } },
	};
	for (const Case& c : cases) {
		const json answer = AnswerOf (c.overall, c.codes, { "A", "B" }, "remove");
		EXPECT_EQ (answer, json ({ { "executionResults", c.results } })) << c.what;
	}
}

TEST (BIMcloudLibrariesResponse, AnOverallFailureWithoutACodePerLibraryFailsTheWholeCommand)
{
	const json expected = { { "error", { { "code", APIERR_GENERAL },
		{ "message", "Failed to upload the libraries. Check the server URL, the parent path and the connection to the server!" } } } };
	// Two libraries are given with 0, 1 and 3 codes. Once the overall code is a failure, a count
	// that does not match gives one error for the command and no executionResults.
	EXPECT_EQ (AnswerOf (APIERR_GENERAL, {}, { "/a", "/b" }, "upload"), expected);
	EXPECT_EQ (AnswerOf (APIERR_GENERAL, { NoError }, { "/a", "/b" }, "upload"), expected);
	EXPECT_EQ (AnswerOf (APIERR_GENERAL, { NoError, NoError, NoError }, { "/a", "/b" }, "upload"), expected);
}

TEST (BIMcloudLibrariesResponse, ParametersPassOnlyWithAListAServerAndAParentPath)
{
	struct Case {
		const char* parameters;
		bool        valid;
	};
	// parentPath may be empty but must be present and a string, while serverUrl must not be empty.
	// One item that is no string refuses the whole list, and the list must stand under the field
	// name that the caller passes.
	const Case cases[] = {
		{ R"({"libraryNames": ["A"], "serverUrl": "https://h:22000", "parentPath": ""})", true },
		{ R"({"libraryNames": [], "serverUrl": "https://h:22000", "parentPath": ""})", false },
		{ R"({"libraryNames": ["A", 1], "serverUrl": "https://h:22000", "parentPath": ""})", false },
		{ R"({"libraryNames": "A", "serverUrl": "https://h:22000", "parentPath": ""})", false },
		{ R"({"libraryNames": ["A"], "serverUrl": "", "parentPath": ""})", false },
		{ R"({"libraryNames": ["A"], "parentPath": ""})", false },
		{ R"({"libraryNames": ["A"], "serverUrl": "https://h:22000"})", false },
		{ R"({"libraryNames": ["A"], "serverUrl": "https://h:22000", "parentPath": 3})", false },
		{ R"({"libraryPaths": ["A"], "serverUrl": "https://h:22000", "parentPath": ""})", false },
	};
	for (const Case& c : cases) {
		GS::ObjectState parameters;
		ASSERT_TRUE (GS::ObjectStateFromJSON (c.parameters, parameters)) << c.parameters;
		GS::Array<GS::UniString> names;
		GS::UniString serverUrl;
		GS::UniString parentPath;
		EXPECT_EQ (GetBIMcloudLibrariesParameters (parameters, "libraryNames", names, serverUrl, parentPath), c.valid) << c.parameters;
		// What was read is compared for accepted input only; the accepted case has one name, hence
		// the size of 1.
		if (c.valid) {
			EXPECT_EQ (names.GetSize (), 1u);
			EXPECT_EQ (serverUrl, GS::UniString ("https://h:22000"));
			EXPECT_TRUE (parentPath.IsEmpty ());
		}
	}
}

}
