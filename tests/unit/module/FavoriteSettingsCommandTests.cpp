// GetFavoriteSettings frees every memo Archicad hands out with a Favorite (its own, its marker's
// and each sub-element's), on every path: a whole run and a refused read leave no handle behind.
#include "AddOnFixture.hpp"

#include "GSRoot/MemoryHandles.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Project.hpp"

namespace {

using nlohmann::json;

class FavoriteSettingsCommandTest : public AddOnFixture {
protected:
	void SetUp () override
	{
		AddOnFixture::SetUp ();
		ASSERT_EQ (acstub::OpenSampleProject (), "");
		StartAddOn ();
	}
};

TEST_F (FavoriteSettingsCommandTest, EveryPathReleasesTheMemos)
{
	const json parameters = { { "favorites", { "Casement 120", "Entrance Door", "Room Tag", "No Such Favorite" } } };
	for (const bool refused : { false, true }) {
		const Int64 handles = acstub::LiveHandleCount ();
		const Int64 pointers = acstub::LivePtrCount ();
		if (refused)
			acstub::InjectFault ("ACAPI_Favorite_Get", APIERR_GENERAL, acstub::FaultMode::Nth, 2);
		const json answer = Execute ("GetFavoriteSettings", parameters);
		acstub::ClearFaults ();
		ASSERT_EQ (answer["favoriteSettings"].size (), 4u) << answer.dump ();
		EXPECT_EQ (answer["favoriteSettings"][0]["marker"]["parameters"].size (), 9u) << answer.dump ();
		EXPECT_EQ (answer["favoriteSettings"][1].contains ("error"), refused) << answer.dump ();
		EXPECT_EQ (acstub::LiveHandleCount (), handles) << (refused ? "a refused read" : "the whole run");
		EXPECT_EQ (acstub::LivePtrCount (), pointers) << (refused ? "a refused read" : "the whole run");
	}
}

}
