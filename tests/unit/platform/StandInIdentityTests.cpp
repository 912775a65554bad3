// Guids that stay unique across the sample project and every creation, and the one project-event
// handler an add-on keeps.
#include "ACAPI/ACAPinc.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"
#include "StandIn/UserActions.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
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

constexpr const char* GuidSeedVariable = "ORVAK_GUID_SEED";

std::string GuidString (const API_Guid& guid)
{
	return APIGuidToString (guid).ToUTF8 ();
}

std::string Utf8Of (const GS::UniString& text)
{
	return text.ToUTF8 ();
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

// Sets an environment variable for the scope of a test, and puts back what was there.
class ScopedEnvironment {
public:
	ScopedEnvironment (const char* name, const char* value) : name (name)
	{
		if (const char* was = std::getenv (name))
			previous = was;
		if (value != nullptr)
			::setenv (name, value, 1);
		else
			::unsetenv (name);
	}
	~ScopedEnvironment ()
	{
		if (previous.has_value ())
			::setenv (name, previous->c_str (), 1);
		else
			::unsetenv (name);
	}

private:
	const char*                name;
	std::optional<std::string> previous;
};

// The stand-in's own defaults draw guids as it starts: the generator starts over after them, as a
// fresh process's would before them.
std::vector<std::string> FirstGuidsOfAFreshStandIn ()
{
	acstub::ResetStandIn ();
	GS::Guid::ResetGenerator ();
	std::vector<std::string> guids;
	for (int i = 0; i < 3; ++i)
		guids.push_back (Utf8Of (GS::Guid::Generate ().ToUniString ()));
	return guids;
}

TEST_F (StandInIdentityTest, FreshStandInsDrawRandomGuidsUnlessAStreamIsAskedFor)
{
	{
		const ScopedEnvironment unset (GuidSeedVariable, nullptr);
		const std::vector<std::string> one = FirstGuidsOfAFreshStandIn ();
		const std::vector<std::string> other = FirstGuidsOfAFreshStandIn ();
		for (const std::string& guid : one)
			EXPECT_EQ (std::count (other.begin (), other.end (), guid), 0) << guid;
		EXPECT_EQ (one[0][14], '4');		// still version-4 guids
	}
	for (const char* notASeed : { "", "-1", "12x", "seed", "99999999999999999999999" }) {
		const ScopedEnvironment bad (GuidSeedVariable, notASeed);
		EXPECT_NE (FirstGuidsOfAFreshStandIn (), FirstGuidsOfAFreshStandIn ()) << notASeed;
	}
	{
		// Stream 0 is the one the older fixtures were made with.
		const ScopedEnvironment zero (GuidSeedVariable, "0");
		const std::vector<std::string> first = FirstGuidsOfAFreshStandIn ();
		EXPECT_EQ (first, (std::vector<std::string> { "2DEB88A6-01C0-4ED0-B5A3-FA0195DD34ED", "C6118E29-56E7-4948-86BD-C8498B9F8E4D",
													  "0BBDF3E4-3139-412D-A3CA-E9C0B926E9EF" }));
		EXPECT_EQ (FirstGuidsOfAFreshStandIn (), first);
	}
	const ScopedEnvironment other (GuidSeedVariable, "0x2A");
	const std::vector<std::string> stream = FirstGuidsOfAFreshStandIn ();
	EXPECT_EQ (FirstGuidsOfAFreshStandIn (), stream);
	const ScopedEnvironment decimal (GuidSeedVariable, "42");
	EXPECT_EQ (FirstGuidsOfAFreshStandIn (), stream);
}

// The generator is put back so that its next guids are ones the stand-in held once: a deleted
// element's, and one a project file brought along that was written from the same stream.
TEST_F (StandInIdentityTest, ANewGuidIsNoneThatWasHeldOrThatAFileBrought)
{
	constexpr UInt64 Seed = 515151;
	const auto drawLine = [] (double y) {
		API_Guid guid = APINULLGuid;
		EXPECT_EQ (acstub::UserDrawLine ({ 0.0, y }, { 1.0, y }, 0, &guid), "");
		return guid;
	};

	GS::Guid::SeedGenerator (Seed);
	const API_Guid deleted = drawLine (0.0);
	ASSERT_TRUE (acstub::RemoveElement (deleted));
	GS::Guid::SeedGenerator (Seed);
	EXPECT_NE (drawLine (1.0), deleted);

	acstub::ResetStandIn ();
	GS::Guid::SeedGenerator (Seed);
	const API_Guid wall = acstub::AddWall ({ 0.0, 0.0 }, { 4.0, 0.0 }, 0.2, 3.0);
	const std::string file = acstub::SaveProjectText ();
	acstub::ResetStandIn ();		// another stand-in, which reads the file
	ASSERT_EQ (acstub::OpenProjectText (file), "");
	ASSERT_TRUE (acstub::RemoveElement (wall));
	GS::Guid::SeedGenerator (Seed);
	const API_Guid drawn = drawLine (2.0);
	EXPECT_NE (drawn, wall);
	EXPECT_EQ (acstub::GetAllElementGuids (), std::vector<API_Guid> { drawn });
}

// An element may come with its guid (a script's, an import's), one the generator draws later in
// its stream: once it was in the project, no new object takes it, also after the element is gone.
TEST_F (StandInIdentityTest, ANewGuidIsNoneThatAnElementBroughtAlong)
{
	constexpr UInt64 Seed = 616161;
	GS::Guid::SeedGenerator (Seed);
	const API_Guid streamGuid = GSGuid2APIGuid (GS::Guid::Generate ());
	acstub::ResetStandIn ();
	API_Element element = acstub::MakeElement (API_LineID);
	element.header.guid = streamGuid;
	ASSERT_EQ (acstub::AddElement (element), streamGuid);
	ASSERT_TRUE (acstub::RemoveElement (streamGuid));
	GS::Guid::SeedGenerator (Seed);
	API_Guid drawn = APINULLGuid;
	ASSERT_EQ (acstub::UserDrawLine ({ 0.0, 0.0 }, { 1.0, 0.0 }, 0, &drawn), "");
	EXPECT_NE (drawn, streamGuid);
}

// Objects of other stores may come with their guids too (a builder's, a caller's): the same holds
// for them, with nothing asked of the stores when a guid is handed out.
TEST_F (StandInIdentityTest, ANewGuidIsNoneThatAnotherStoreWasGiven)
{
	constexpr UInt64 Seed = 717171;
	struct GivenCase {
		const char*                                 kind;
		std::function<API_Guid (const API_Guid&)> give;		// makes an object with the guid, answers its guid
	};
	const std::vector<GivenCase> cases = {
		{ "attribute",
		  [] (const API_Guid& guid) {
			  const API_AttributeIndex index = acstub::AddAttribute (API_LayerID, "Given", nullptr, 0, guid);
			  API_Attribute attribute {};
			  attribute.header.typeID = API_LayerID;
			  attribute.header.index = index;
			  EXPECT_EQ (ACAPI_Attribute_Get (&attribute), NoError);
			  return attribute.header.guid;
		  } },
		{ "property group", [] (const API_Guid& guid) { return acstub::AddPropertyGroup ("Given", "", guid); } },
		{ "layout field", [] (const API_Guid& guid) { return acstub::AddLayoutCustomField ("Given", guid); } },
	};
	for (const GivenCase& given : cases) {
		SCOPED_TRACE (given.kind);
		GS::Guid::SeedGenerator (Seed);
		const API_Guid streamGuid = GSGuid2APIGuid (GS::Guid::Generate ());
		acstub::ResetStandIn ();
		ASSERT_EQ (given.give (streamGuid), streamGuid);
		GS::Guid::SeedGenerator (Seed);
		API_Guid drawn = APINULLGuid;
		ASSERT_EQ (acstub::UserDrawLine ({ 0.0, 0.0 }, { 1.0, 0.0 }, 0, &drawn), "");
		EXPECT_NE (drawn, streamGuid);
	}
}

// A whole reset forgets the guids held before it, but not those its fresh project's defaults drew:
// started over on the same stream, the generator hands out none of them.
TEST_F (StandInIdentityTest, ANewGuidIsNoneThatTheFreshProjectsDefaultsDrew)
{
	const ScopedEnvironment seed (GuidSeedVariable, "818181");
	acstub::ResetStandIn ();
	GS::Guid::ResetGenerator ();
	API_Guid drawn = APINULLGuid;
	ASSERT_EQ (acstub::UserDrawLine ({ 0.0, 0.0 }, { 1.0, 0.0 }, 0, &drawn), "");
	const std::string text = acstub::SaveProjectText ();
	const std::string guid = GuidString (drawn);
	size_t found = 0;
	for (size_t at = text.find (guid); at != std::string::npos; at = text.find (guid, at + 1))
		++found;
	EXPECT_EQ (found, 1u) << guid;
	// The defaults did draw from the stream, so the line's guid is not its first.
	GS::Guid::ResetGenerator ();
	EXPECT_NE (GSGuid2APIGuid (GS::Guid::Generate ()), drawn);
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
