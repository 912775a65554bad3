// The Apply commands release every memo they read (the Favorite's and the element's saved ID) on
// every path: a whole run and each refusal along the way leave no data handle behind.
#include "AddOnFixture.hpp"

#include "GSRoot/MemoryHandles.hpp"
#include "StandIn/Project.hpp"

#include <string>

namespace {

using nlohmann::json;

const char* const SampleWindow = "BECEDFFB-A04E-41C6-8CDF-05B5C1739BE5";
const char* const GardenWall = "4B35A027-9BEB-4A9D-BE64-F8AE81D1200F";

class FavoriteApplyCommandTest : public AddOnFixture {
protected:
	void SetUp () override
	{
		AddOnFixture::SetUp ();
		// The guids above belong to elements of the sample project, so the test cannot go on
		// without it.
		ASSERT_EQ (acstub::OpenSampleProject (), "");
		StartAddOn ();
	}

	static json Item (const char* guid, const char* favorite) { return { { "elementId", { { "guid", guid } } }, { "favorite", favorite } }; }
};

TEST_F (FavoriteApplyCommandTest, EveryPathReleasesTheMemos)
{
	const json parameters = { { "favoritesToApply", { Item (SampleWindow, "Casement 120"), Item (GardenWall, "Exterior Wall 300") } },
							  { "keepFields", { "id", "width" } } };
	struct Path {
		const char* fault;	// nullptr: the whole run
		const char* key;
	};
	for (const Path& path : { Path { nullptr, "" }, Path { "ACAPI_Element_Change", "" }, Path { "ACAPI_Element_ChangeParameters", "" },
							  Path { "ACAPI_Element_ChangeMemo", "" }, Path { "ACAPI_Element_AddClassificationItem", "" },
							  Path { "ACAPI_Favorite_Get", "" } }) {
		// Each round reopens the project, because a run changes its elements. The counts are taken
		// after that, so data held by the project itself is in the baseline and not mistaken for a
		// leak.
		ASSERT_EQ (acstub::OpenSampleProject (), "");
		const Int64 handles = acstub::LiveHandleCount ();
		const Int64 pointers = acstub::LivePtrCount ();
		// FaultMode::Always makes the call fail for both elements, not just the first one.
		if (path.fault != nullptr)
			acstub::InjectFault (path.fault, APIERR_GENERAL, acstub::FaultMode::Always);
		const json answer = Execute ("ApplyFavoritesToElements", parameters);
		acstub::ClearFaults ();
		// A refusal must not shorten the answer: both elements get a result on every path. The
		// assertion stops the test otherwise.
		ASSERT_EQ (answer["executionResults"].size (), 2u) << answer.dump ();
		if (path.fault == nullptr)
			EXPECT_EQ (answer["executionResults"], json ({ { { "success", true } }, { { "success", true } } }));
		else
			EXPECT_NE (answer["executionResults"], json ({ { { "success", true } }, { { "success", true } } })) << path.fault;
		// Equal counts before and after mean that each handle the command allocated was disposed
		// of, also when it turned back halfway.
		EXPECT_EQ (acstub::LiveHandleCount (), handles) << (path.fault != nullptr ? path.fault : "the whole run");
		EXPECT_EQ (acstub::LivePtrCount (), pointers) << (path.fault != nullptr ? path.fault : "the whole run");

		// A fresh baseline ties a difference after the second command to that command alone.
		const Int64 defaultsHandles = acstub::LiveHandleCount ();
		if (path.fault != nullptr)
			acstub::InjectFault (path.fault, APIERR_GENERAL, acstub::FaultMode::Always);
		Execute ("ApplyFavoritesToElementDefaults", { { "favorites", { "Casement 120", "Exterior Wall 300" } } });
		// Faults end with the round; the next one opens the project and takes its counts without
		// them.
		acstub::ClearFaults ();
		EXPECT_EQ (acstub::LiveHandleCount (), defaultsHandles) << (path.fault != nullptr ? path.fault : "the whole run");
	}
}

}
