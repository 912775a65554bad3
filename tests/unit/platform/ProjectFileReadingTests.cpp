// Project files whose elements are read on worker threads while the text is read.
#include "ACAPI/ACAPinc.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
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

// A large file's text is given back as the reader passes it; where the library must read the whole
// text after all (a number beyond 64 bits, a syntax error late in the file), the file is read again,
// so the file opens, or fails as the library words it, as a small one would.
TEST_F (ProjectFileReadingTest, ALargeFileTheLibraryMustReadOpensOrFailsAsItsWholeText)
{
	acstub::AddWall ({ 0, 0 }, { 1, 0 }, 0.3, 3.0);
	const std::string before = acstub::SaveProjectText ();
	const std::string wall = "5845DF18-C471-48C3-BC8C-F668B236A5FC";
	// Past the size from which the text is given back, and past a few of its steps.
	const std::string head = R"({"format": "archicad-standin-project", "version": 1, "padding": ")" + std::string (size_t (33) << 20, 'x') +
							 R"(", "elements": [{"guid": ")" + wall + R"(", "type": "Wall", "floorInd": 0, "layer": 1, "drwIndex": 1}])";
	const std::filesystem::path path = std::filesystem::temp_directory_path () / "ProjectFileReadingTests-large.pln";
	const auto write = [&] (const std::string& text) { std::ofstream (path, std::ios::binary) << text; };

	write (head + R"(, "late": 123456789012345678901234567890})");
	ASSERT_EQ (acstub::OpenProjectFile (path.string ()), "");
	API_Element element {};
	EXPECT_TRUE (acstub::GetStoredElement (APIGuidFromString (wall.c_str ()), element));

	ASSERT_EQ (acstub::OpenProjectText (before), "");
	const std::string broken = head + R"(, "late": 1,})";
	std::size_t byte = 0;
	try {
		const nlohmann::json parsed = nlohmann::json::parse (broken);
		ADD_FAILURE () << "the text reads";
	} catch (const nlohmann::json::parse_error& error) {
		byte = error.byte;
	}
	ASSERT_GT (byte, size_t (33) << 20);
	write (broken);
	EXPECT_EQ (acstub::OpenProjectFile (path.string ()), path.string () + ": the file is not valid JSON (at byte " + std::to_string (byte) + ")");
	EXPECT_EQ (acstub::SaveProjectText (), before);
	std::filesystem::remove (path);
}

}
