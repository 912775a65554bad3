// The elements' own invariants of the model self-check: associative labels on live parents,
// witness points on live elements, and at least two points to a dimension.
#include "ACAPI/ACAPinc.hpp"
#include "Core/DomainHooks.hpp"
#include "Core/ProjectState.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using acstub::model::GuidText;

// Labels and dimensions are built with live, null or dead references, and CheckDomains is asked
// what it finds broken in the session's project. A null reference passes, while a guid that no
// element carries is reported, as is a dimension with fewer than two points. GoneGuid plays the
// dead reference and is never given to an element.
const API_Guid GoneGuid = APIGuidFromString ("0badf00d-0000-4000-8000-0000000000e7");

class ElementReferenceCheckTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		wall = acstub::AddWall ({ 0, 0 }, { 5, 0 }, 0.3, 3.0);
	}
	void TearDown () override { acstub::ResetStandIn (); }

	static std::vector<std::string> Broken () { return acstub::model::CheckDomains (acstub::model::TheSession ().project); }

	static API_Guid AddLabel (const API_Guid& parent)
	{
		API_Element label = acstub::MakeElement (API_LabelID);
		label.label.labelClass = APILblClass_Text;
		label.label.parent = parent;
		return acstub::AddElement (label);
	}

	static API_Guid AddDimension (const std::vector<API_Guid>& bases)
	{
		API_Element dimension = acstub::MakeElement (API_DimensionID);
		dimension.dimension.direction = { 1, 0 };
		// The count in the header and the list in the memo both come from bases, so they agree.
		dimension.dimension.nDimElem = static_cast<Int32> (bases.size ());
		acstub::ElementMemoData memo;
		// Creates the list even when bases is empty, so a dimension without points has an empty
		// list, not an absent one.
		memo.dimElems.emplace ();
		for (const API_Guid& base : bases) {
			API_DimElem point {};
			point.base.guid = base;
			// GoneGuid is typed as a wall like a live base, so the missing element is all that is
			// wrong with the point.
			point.base.type = API_ElemType (IsNullGuid (base) ? API_ZombieElemID : API_WallID);
			point.base.inIndex = 1;
			memo.dimElems->push_back (point);
		}
		return acstub::AddElement (dimension, memo);
	}

	API_Guid wall;
};

// Both texts must stand in the same line; a culprit in one report and the reason in another do not
// match.
bool Names (const std::vector<std::string>& broken, const API_Guid& culprit, const std::string& what)
{
	return std::any_of (broken.begin (), broken.end (), [&] (const std::string& line) {
		return line.find (GuidText (culprit)) != std::string::npos && line.find (what) != std::string::npos;
	});
}

TEST_F (ElementReferenceCheckTest, SoundLabelsAndDimensionsPass)
{
	AddLabel (wall);
	AddLabel (APINULLGuid);
	// The null point counts towards the two that a dimension needs.
	AddDimension ({ wall, APINULLGuid });
	EXPECT_EQ (Broken (), std::vector<std::string> {});
	ASSERT_EQ (acstub::OpenSampleProject (), "");
	EXPECT_EQ (Broken (), std::vector<std::string> {}) << "the sample project";
}

TEST_F (ElementReferenceCheckTest, EachBrokenReferenceIsNamedWithItsElement)
{
	const API_Guid orphanLabel = AddLabel (GoneGuid);
	const API_Guid orphanPoint = AddDimension ({ wall, GoneGuid, APINULLGuid });
	const API_Guid onePoint = AddDimension ({ wall });
	const API_Guid noPoints = AddDimension ({});
	const std::vector<std::string> broken = Broken ();
	// One report for each element: the three-point dimension is reported for its dead base only,
	// not for its null point.
	EXPECT_EQ (broken.size (), 4u);
	EXPECT_TRUE (Names (broken, orphanLabel, "parent")) << ::testing::PrintToString (broken);
	EXPECT_TRUE (Names (broken, orphanPoint, GuidText (GoneGuid))) << ::testing::PrintToString (broken);
	EXPECT_TRUE (Names (broken, onePoint, "fewer than two")) << ::testing::PrintToString (broken);
	EXPECT_TRUE (Names (broken, noPoints, "fewer than two")) << ::testing::PrintToString (broken);
}

}
