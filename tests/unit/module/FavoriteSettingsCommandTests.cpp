// GetFavoriteSettings frees every memo Archicad hands out with a Favorite (its own, its marker's
// and each sub-element's), on every path: a whole run and a refused read leave no handle behind.
// CreateFavorite with RenameNew gives up once every numbered name is taken.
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

TEST_F (FavoriteSettingsCommandTest, RenameNewWithEveryNumberTakenFindsNoName)
{
	acstub::FavoriteSpec taken;
	taken.element.header.type = API_ElemType (API_SlabID);
	taken.element.header.layer = API_AttributeIndex (1);
	for (int i = 2; i <= 9999; ++i) {
		taken.name = GS::UniString::Printf ("Floor Slab 200 (%d)", i);
		acstub::AddFavorite (taken);
	}
	const size_t count = acstub::GetFavoriteNames ().size ();
	const json answer = Execute ("CreateFavorite", { { "name", "Floor Slab 200" },
													 { "source", { { "favoriteName", "Exterior Wall 300" } } },
													 { "conflictPolicy", "RenameNew" } });
	EXPECT_EQ (answer, json ({ { "error", { { "code", static_cast<Int32> (APIERR_NAMEALREADYUSED) },
											{ "message", "Found no free name for the Favorite 'Floor Slab 200'." } } } }));
	EXPECT_EQ (acstub::GetFavoriteNames ().size (), count);

	// A numbered name is a name like any other: its own first free number follows it.
	const json renamed = Execute ("CreateFavorite", { { "name", "Floor Slab 200 (9999)" },
													  { "source", { { "favoriteName", "Exterior Wall 300" } } },
													  { "conflictPolicy", "RenameNew" } });
	EXPECT_EQ (renamed, json ({ { "name", "Floor Slab 200 (9999) (2)" }, { "outcome", "Created" }, { "folder", json::array () } }));
}

}
