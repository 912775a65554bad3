// The walk that collects the guids of classification item trees for the classification import:
// the whole tree, each item before its children, and what an unreadable children list leaves out.
#include "Commands/Classification/Elements/ClassificationItemGuids.hpp"

#include "ACAPI/APIErrors.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

class ClassificationItemGuidTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		acstub::ClassificationSystemSpec spec;
		spec.name = "Three Levels";
		system = acstub::AddClassificationSystem (spec);
		a = acstub::AddClassificationItem (system, APINULLGuid, "A", "A");
		a1 = acstub::AddClassificationItem (system, a, "A.1", "A.1");
		a1x = acstub::AddClassificationItem (system, a1, "A.1.x", "A.1.x");
		a2 = acstub::AddClassificationItem (system, a, "A.2", "A.2");
		b = acstub::AddClassificationItem (system, APINULLGuid, "B", "B");
	}
	void TearDown () override { acstub::ResetStandIn (); }

	std::vector<API_Guid> Collect (GSErrCode& result) const
	{
		GS::Array<API_ClassificationItem> roots;
		EXPECT_EQ (ACAPI_Classification_GetClassificationSystemRootItems (system, roots), NoError);
		GuidSet guids;
		result = AddClassificationItemGuids (roots, guids);
		const GS::Array<API_Guid> collected = guids.ToArray ();
		return std::vector<API_Guid> (collected.begin (), collected.end ());
	}

	API_Guid system, a, a1, a1x, a2, b;
};

TEST_F (ClassificationItemGuidTest, EveryItemOfTheTreeEachBeforeItsChildren)
{
	GSErrCode result = APIERR_GENERAL;
	EXPECT_EQ (Collect (result), (std::vector<API_Guid> { a, a1, a1x, a2, b }));
	EXPECT_EQ (result, NoError);
}

TEST_F (ClassificationItemGuidTest, AnUnreadableChildrenListLeavesOutOnlyWhatIsBelowIt)
{
	// The second children read is A.1's: its own guid stays, A.1.x is not reached, the walk goes on.
	acstub::InjectFault ("ACAPI_Classification_GetClassificationItemChildren", APIERR_GENERAL, acstub::FaultMode::Nth, 2);
	GSErrCode result = NoError;
	EXPECT_EQ (Collect (result), (std::vector<API_Guid> { a, a1, a2, b }));
	EXPECT_EQ (result, APIERR_GENERAL);
}

}
