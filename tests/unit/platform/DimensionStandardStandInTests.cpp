// The dimension standards in the stand-in: the search by name (either name form, ignoring case)
// and the standards' guids, which the project file keeps.
#include "ACAPI/APIDimensionStandards.hpp"
#include "ACAPI/APIErrors.hpp"
#include "Core/ProjectState.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstring>
#include <string>

namespace {

// Each test starts from the sample project, whose standards are, in order, Metric, Metric Detail
// and Imperial. The search numbers them from 1.
class DimensionStandardTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		ASSERT_EQ (acstub::OpenSampleProject (), "");
	}
	void TearDown () override { acstub::ResetStandIn (); }
};

// The guid the sample project gives to its second standard.
const char* const MetricDetailGuid = "6D1E4C20-5A31-4B7E-9C02-3F5D8A9B0E12";

TEST_F (DimensionStandardTest, SearchMatchesEitherNameFormIgnoringCase)
{
	struct Case {
		const char* name;
		const char* uniName;	// null: no Unicode name
		const char* fieldName;
		GSErrCode   expected;
		// For a refused search this is not compared; the index must then keep the value set before
		// the call.
		Int32       index;
	};
	const Case cases[] = {
		{ "Unicode name in other letter case", "metric DETAIL", "", NoError, 2 },
		{ "Unicode name wins over the field", "Imperial", "Metric", NoError, 3 },
		{ "Field when there is no Unicode name", nullptr, "IMPERIAL", NoError, 3 },
		{ "Field when the Unicode name is empty", "", "metric", NoError, 1 },
		{ "A prefix is no match", "Metric Det", "", APIERR_BADNAME, 0 },
		{ "No name at all", "", "", APIERR_BADPARS, 0 },
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.name);
		// The head holds only a pointer to the name, so the string has to live until the checks
		// after the search. The search also writes through that pointer.
		GS::UniString uniName = c.uniName != nullptr ? c.uniName : "";
		API_DimensionStandards_Head head {};
		// No standard has this index, so finding it again after a refusal shows that the search
		// left the head's index alone.
		head.index = -7;
		head.uniName = c.uniName != nullptr ? &uniName : nullptr;
		std::strcpy (head.name, c.fieldName);
		EXPECT_EQ (ACAPI_Navigator_DimStand_Search (&head), c.expected);
		if (c.expected != NoError) {
			EXPECT_EQ (head.index, -7);
			EXPECT_EQ (uniName, GS::UniString (c.uniName != nullptr ? c.uniName : ""));
			continue;
		}
		EXPECT_EQ (head.index, c.index);
		const char* const stored[] = { "Metric", "Metric Detail", "Imperial" };
		// The field receives the stored name even when the Unicode name did the matching: in the
		// second case "Metric" is replaced by "Imperial".
		EXPECT_STREQ (head.name, stored[c.index - 1]);
		if (c.uniName != nullptr) {
			// The name comes back in its stored spelling, so "metric DETAIL" turns into "Metric
			// Detail".
			EXPECT_EQ (uniName, GS::UniString (stored[c.index - 1]));
		}
	}
	EXPECT_EQ (ACAPI_Navigator_DimStand_Search (nullptr), APIERR_BADPARS);

	GS::UniString name = "Metric Detail";
	API_DimensionStandards_Head head {};
	head.uniName = &name;
	ASSERT_EQ (ACAPI_Navigator_DimStand_Search (&head), NoError);
	EXPECT_EQ (APIGuidToString (head.guid), MetricDetailGuid);
}

// An injected fault hits one call only: the first search fails and leaves the index at 0, and the
// same search then succeeds.
TEST_F (DimensionStandardTest, SearchLogsItsNameAndTakesFaults)
{
	GS::UniString name = "Imperial";
	API_DimensionStandards_Head head {};
	head.uniName = &name;
	// Clears earlier calls so that the count below covers just the two searches.
	acstub::ClearCallLog ();
	acstub::InjectFault ("ACAPI_Navigator_DimStand_Search", APIERR_GENERAL);
	EXPECT_EQ (ACAPI_Navigator_DimStand_Search (&head), APIERR_GENERAL);
	EXPECT_EQ (head.index, 0);
	ASSERT_EQ (ACAPI_Navigator_DimStand_Search (&head), NoError);
	const std::vector<acstub::CallRecord> calls = acstub::GetCalls ("ACAPI_Navigator_DimStand_Search");
	// The call that took the fault is logged as well.
	ASSERT_EQ (calls.size (), 2u);
	EXPECT_EQ (calls[1].key, "Imperial");
}

// The found name goes back into the fixed field cut before a character it cannot hold whole.
TEST_F (DimensionStandardTest, ALongNameIsCutOnACharacterBoundaryInTheField)
{
	std::string longName (254, 'a');
	longName += "\xC3\xA9\xC3\xA9";	// two "é": the first would end at byte 256
	nlohmann::json file = nlohmann::json::parse (acstub::SaveProjectText ());
	// The first standard, Metric, gets the long name, hence the index 1 below.
	file["dimensionStandards"][0]["name"] = longName;
	ASSERT_EQ (acstub::OpenProjectText (file.dump ()), "");

	GS::UniString name (longName);
	API_DimensionStandards_Head head {};
	head.uniName = &name;
	ASSERT_EQ (ACAPI_Navigator_DimStand_Search (&head), NoError);
	EXPECT_EQ (head.index, 1);
	// The field has 256 bytes with its terminator, so 255 are left for text. Cutting there would
	// keep half of the first "é", so the cut falls after the 254 letters.
	EXPECT_EQ (std::string (head.name), std::string (254, 'a'));
	// The Unicode name has no such limit and comes back whole.
	EXPECT_EQ (name.ToUTF8 (), longName);
}

TEST_F (DimensionStandardTest, GuidsTravelWithTheProjectFileAndBelongToTheGuidSpace)
{
	nlohmann::json file = nlohmann::json::parse (acstub::SaveProjectText ());
	ASSERT_EQ (file["dimensionStandards"][1]["guid"], MetricDetailGuid);
	// The guids of standards count as used in the project, next to those of its elements.
	EXPECT_TRUE (acstub::model::IsGuidInUse (acstub::model::TheSession ().project, APIGuidFromString (MetricDetailGuid)));

	// A guid that differs from the sample's shows that the search reports what the file says and
	// not a built-in value.
	file["dimensionStandards"][1]["guid"] = "11111111-2222-3333-4444-555555555555";
	ASSERT_EQ (acstub::OpenProjectText (file.dump ()), "");
	GS::UniString name = "Metric Detail";
	API_DimensionStandards_Head head {};
	head.uniName = &name;
	ASSERT_EQ (ACAPI_Navigator_DimStand_Search (&head), NoError);
	EXPECT_EQ (APIGuidToString (head.guid), "11111111-2222-3333-4444-555555555555");

	// A file without guids gets distinct new ones; one with a guid twice does not read.
	nlohmann::json old = file;
	// Works on a copy, so the file with its guids is still there for the duplicate case below.
	for (nlohmann::json& standard : old["dimensionStandards"])
		standard.erase ("guid");
	ASSERT_EQ (acstub::OpenProjectText (old.dump ()), "");
	const auto& standards = acstub::model::TheSession ().project.dimensionStandards;
	ASSERT_EQ (standards.size (), 3u);
	EXPECT_FALSE (IsNullGuid (standards[0].guid));
	EXPECT_NE (standards[0].guid, standards[1].guid);
	EXPECT_NE (standards[1].guid, standards[2].guid);

	nlohmann::json twice = file;
	// The first and third standard now share a guid, and the whole file is refused for it.
	twice["dimensionStandards"][2]["guid"] = twice["dimensionStandards"][0]["guid"];
	EXPECT_NE (acstub::OpenProjectText (twice.dump ()), "");
}

}
