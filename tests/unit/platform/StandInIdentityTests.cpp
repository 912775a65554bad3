// Guids that stay unique across the sample project and every creation, and the one project-event
// handler an add-on keeps.
#include "ACAPI/ACAPinc.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"
#include "StandIn/UserActions.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

class StandInIdentityTest : public ::testing::Test {
protected:
	void SetUp () override { acstub::ResetStandIn (); }
	void TearDown () override { acstub::ResetStandIn (); }
};

std::string GuidString (const API_Guid& guid)
{
	return APIGuidToString (guid).ToUTF8 ();
}

// Every guid the sample file holds, whatever kind of object it names.
std::set<std::string> SampleGuids ()
{
	static const std::regex guidPattern ("[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}");
	const std::string& text = acstub::SampleProjectText ();
	std::set<std::string> guids;
	for (auto it = std::sregex_iterator (text.begin (), text.end (), guidPattern); it != std::sregex_iterator (); ++it) {
		std::string guid = it->str ();
		for (char& c : guid)
			c = static_cast<char> (std::toupper (static_cast<unsigned char> (c)));
		guids.insert (guid);
	}
	guids.erase ("00000000-0000-0000-0000-000000000000");
	return guids;
}

std::vector<API_Guid> WallsOf (const std::vector<API_Guid>& guids)
{
	std::vector<API_Guid> walls;
	for (const API_Guid& guid : guids) {
		API_Element element {};
		if (acstub::GetStoredElement (guid, element) && element.header.type.typeID == API_WallID)
			walls.push_back (guid);
	}
	return walls;
}

TEST_F (StandInIdentityTest, DrawingOnTheSampleProjectKeepsEveryElementAndRepeatsNoGuid)
{
	ASSERT_EQ (acstub::OpenSampleProject (), "");
	const std::set<std::string> sampleGuids = SampleGuids ();
	ASSERT_GT (sampleGuids.size (), 30u);
	const std::vector<API_Guid> original = acstub::GetAllElementGuids ();
	const std::vector<API_Guid> originalWalls = WallsOf (original);
	ASSERT_FALSE (originalWalls.empty ());

	// The add-on's own guids (element state ids) come from the same generator.
	EXPECT_EQ (sampleGuids.count (GuidString (GSGuid2APIGuid (GS::Guid::Generate ()))), 0u);

	std::set<std::string> drawn;
	for (int i = 0; i < 45; ++i) {
		API_Guid guid = APINULLGuid;
		ASSERT_EQ (acstub::UserDrawLine ({ 0.0, i * 0.1 }, { 1.0, i * 0.1 }, 0, &guid), "") << i;
		const std::string text = GuidString (guid);
		EXPECT_EQ (sampleGuids.count (text), 0u) << "line " << i << " took the sample's " << text;
		EXPECT_TRUE (drawn.insert (text).second) << "line " << i << " repeats " << text;
	}
	const std::vector<API_Guid> after = acstub::GetAllElementGuids ();
	EXPECT_EQ (after.size (), original.size () + 45);
	EXPECT_EQ (WallsOf (after), originalWalls);

	// Opening the sample again starts no second run of the same guids.
	ASSERT_EQ (acstub::OpenSampleProject (), "");
	API_Guid again = APINULLGuid;
	ASSERT_EQ (acstub::UserDrawLine ({ 0.0, 0.0 }, { 1.0, 0.0 }, 0, &again), "");
	EXPECT_EQ (drawn.count (GuidString (again)), 0u);
	EXPECT_EQ (sampleGuids.count (GuidString (again)), 0u);
}

// The generator is put back so that its next guid is one the project already holds, under each
// kind of object: creation must pass over it, never replace the holder.
TEST_F (StandInIdentityTest, AGeneratedGuidThatIsTakenIsPassedOver)
{
	constexpr UInt64 Seed = 424242;
	struct TakenCase {
		const char*                   kind;
		std::function<API_Guid ()> take;		// makes an object with a generated guid, answers it
	};
	const std::vector<TakenCase> cases = {
		{ "element", [] { return acstub::AddElement (acstub::MakeElement (API_LineID)); } },
		{ "navigator item", [] { return acstub::AddNavigatorItem (acstub::MakeNavigatorItem (API_ProjectMap, API_StoryNavItem, "Taken")); } },
		{ "database", [] { return acstub::AddDatabase (APIWind_SectionID, "Taken").databaseUnId.elemSetId; } },
		{ "attribute",
		  [] {
			  const API_AttributeIndex index = acstub::AddAttribute (API_LayerID, "Taken");
			  API_Attribute attribute {};
			  attribute.header.typeID = API_LayerID;
			  attribute.header.index = index;
			  EXPECT_EQ (ACAPI_Attribute_Get (&attribute), NoError);
			  return attribute.header.guid;
		  } },
	};
	for (const TakenCase& taken : cases) {
		SCOPED_TRACE (taken.kind);
		acstub::ResetStandIn ();
		GS::Guid::SeedGenerator (Seed);
		const API_Guid holder = taken.take ();
		GS::Guid::SeedGenerator (Seed);
		API_Guid drawn = APINULLGuid;
		ASSERT_EQ (acstub::UserDrawLine ({ 0.0, 0.0 }, { 2.0, 0.0 }, 0, &drawn), "");
		EXPECT_NE (drawn, holder);
		if (std::string (taken.kind) == "element") {
			API_Element element {};
			ASSERT_TRUE (acstub::GetStoredElement (holder, element));
			EXPECT_EQ (acstub::GetAllElementGuids ().size (), 2u);
		}
	}
}

std::vector<std::string>& HeardEvents ()
{
	static std::vector<std::string> heard;
	return heard;
}

GSErrCode FirstProjectHandler (API_NotifyEventID event, Int32)
{
	HeardEvents ().push_back ("first:" + std::to_string (event));
	return NoError;
}

GSErrCode SecondProjectHandler (API_NotifyEventID event, Int32)
{
	HeardEvents ().push_back ("second:" + std::to_string (event));
	return NoError;
}

TEST_F (StandInIdentityTest, ALaterProjectEventHandlerReplacesTheEarlierOne)
{
	HeardEvents ().clear ();
	ASSERT_EQ (ACAPI_ProjectOperation_CatchProjectEvent (APINotify_New | APINotify_Open, FirstProjectHandler), NoError);
	ASSERT_EQ (ACAPI_ProjectOperation_CatchProjectEvent (APINotify_Close, SecondProjectHandler), NoError);
	acstub::FireProjectEvent (APINotify_Open);		// the first handler's event: it is gone, the second does not ask for it
	acstub::FireProjectEvent (APINotify_Close);
	EXPECT_EQ (HeardEvents (), std::vector<std::string> { "second:" + std::to_string (APINotify_Close) });

	// Installing the same handler again with a new mask replaces its mask.
	HeardEvents ().clear ();
	ASSERT_EQ (ACAPI_ProjectOperation_CatchProjectEvent (APINotify_Open, SecondProjectHandler), NoError);
	acstub::FireProjectEvent (APINotify_Close);
	acstub::FireProjectEvent (APINotify_Open);
	EXPECT_EQ (HeardEvents (), std::vector<std::string> { "second:" + std::to_string (APINotify_Open) });

	// A null handler removes the add-on's handler.
	HeardEvents ().clear ();
	ASSERT_EQ (ACAPI_ProjectOperation_CatchProjectEvent (APINotify_Open, nullptr), NoError);
	acstub::FireProjectEvent (APINotify_Open);
	EXPECT_TRUE (HeardEvents ().empty ());
}

}
