// Project files whose elements are read on worker threads while the text is read.
#include "ACAPI/ACAPinc.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

class ProjectFileReadingTest : public ::testing::Test {
protected:
	void SetUp () override { acstub::ResetStandIn (); }
	void TearDown () override { acstub::ResetStandIn (); }
};

// A long elements list is read on worker threads in batches: the items still come in file order,
// an item in the tree's form reads through its tree in its turn, and the first item that fails is
// the one reported, with what was put before it failing first.
TEST_F (ProjectFileReadingTest, ALongElementsListReadsInOrderAndFailsAtItsFirstFault)
{
	acstub::AddWall ({ 0, 0 }, { 1, 0 }, 0.3, 3.0);
	const std::string before = acstub::SaveProjectText ();
	constexpr size_t Count = 1500;
	const auto guid = [] (size_t i) {
		char text[40];
		std::snprintf (text, sizeof (text), "%08zX-0000-4000-8000-000000000001", i + 1);
		return std::string (text);
	};
	const auto thickness = [] (size_t i) { return 0.1 + double (i % 7) / 100.0; };
	// Every 97th item names its thickness twice, which only the tree reads (it keeps the last).
	const auto item = [&] (size_t i) {
		const std::string value = std::to_string (thickness (i));
		const std::string record = i % 97 == 5 ? R"({"thickness": 9.0, "thickness": )" + value + "}" : R"({"thickness": )" + value + "}";
		return R"({"guid": ")" + guid (i) + R"(", "type": "Wall", "floorInd": 0, "layer": 1, "drwIndex": 1, "record": )" + record + "}";
	};
	const auto file = [&] (const std::function<std::string (size_t)>& itemAt) {
		std::string text = R"({"format": "archicad-standin-project", "version": 1, "elements": [)";
		for (size_t i = 0; i < Count; ++i)
			text += (i == 0 ? "" : ", ") + itemAt (i);
		return text + "]}";
	};

	ASSERT_EQ (acstub::OpenProjectText (file (item)), "");
	const std::vector<API_Guid> all = acstub::GetAllElementGuids ();
	ASSERT_EQ (all.size (), Count);
	for (size_t i = 0; i < Count; ++i) {
		ASSERT_EQ (all[i], APIGuidFromString (guid (i).c_str ())) << "in file order at " << i;
		API_Element wall {};
		ASSERT_TRUE (acstub::GetStoredElement (all[i], wall));
		EXPECT_DOUBLE_EQ (wall.wall.thickness, thickness (i)) << i;
	}

	ASSERT_EQ (acstub::OpenProjectText (before), "");
	const std::string badFloor = R"({"guid": ")" + guid (1100) + R"(", "type": "Wall", "floorInd": 0.5, "layer": 1, "drwIndex": 1})";
	const struct {
		const char*                          name;
		std::function<std::string (size_t)>  itemAt;
		std::string                          problem;
	} cases[] = {
		{ "an item that does not read, after tree items", [&] (size_t i) { return i == 1100 ? badFloor : item (i); },
		  "elements[1100].floorInd: expected an integer in range" },
		{ "a guid used twice before an item that does not read",
		  [&] (size_t i) { return i == 1100 ? badFloor : item (i == 700 ? 300 : i); }, "elements[700].guid: missing or used twice" },
		{ "two items that do not read", [&] (size_t i) { return i == 1100 || i == 400 ? badFloor : item (i); },
		  "elements[400].floorInd: expected an integer in range" },
	};
	for (const auto& c : cases) {
		EXPECT_EQ (acstub::OpenProjectText (file (c.itemAt)), c.problem) << c.name;
		EXPECT_EQ (acstub::SaveProjectText (), before) << c.name;
	}
}

}
