// The add-on viewpoint commands where one answer alone does not show it: what CreateAddOnViewpoints
// and ChangeAddOnViewpoints leave for the listing and reading commands, and the data's way through
// base64 in both directions.
#include "AddOnFixture.hpp"

#include "StandIn/Project.hpp"

#include <string>

namespace {

using nlohmann::json;

class AddOnViewpointCommandTest : public AddOnFixture {
protected:
	void SetUp () override
	{
		AddOnFixture::SetUp ();
		StartAddOn ();
		// Taken after the add-on has started, so handles that the start itself allocates are not
		// counted against the commands.
		handlesAtStart = acstub::LiveHandleCount ();
	}

	// The new item's guid; fails the test when the item failed.
	std::string Create (const json& entry)
	{
		const json answer = Execute ("CreateAddOnViewpoints", { { "viewpoints", json::array ({ entry }) } });
		const json& item = answer["viewpoints"][0];
		EXPECT_TRUE (item.contains ("viewpointId")) << answer.dump ();
		// The check above does not end the test, so a failed creation returns an empty guid and
		// the caller carries on with it.
		return item.contains ("viewpointId") ? item["viewpointId"]["guid"].get<std::string> () : std::string ();
	}

	// Asks for a single viewpoint, so its entry is the first in the answer.
	json Read (const std::string& guid)
	{
		return Execute ("GetAddOnViewpoints", { { "viewpointIds", { { { "viewpointId", { { "guid", guid } } } } } } })["viewpoints"][0];
	}

	// Sends one entry and returns its own result, which is exactly {"success": true} when the
	// change was made.
	json Change (const json& entry)
	{
		return Execute ("ChangeAddOnViewpoints", { { "viewpoints", json::array ({ entry }) } })["executionResults"][0];
	}

	// The same shape serves as an entry of the expected lists and as the parameters of
	// GetAddOnViewpointChildren.
	static json Id (const std::string& guid) { return { { "viewpointId", { { "guid", guid } } } }; }

	Int64 handlesAtStart = 0;
};

TEST_F (AddOnViewpointCommandTest, WhatIsCreatedIsListedAndReadBack)
{
	// Parents come first, because the group and the leaf each name their parent by the guid its
	// creation returned.
	const std::string root = Create ({ { "itemType", "Root" }, { "displayId", "R" }, { "displayName", "Studies" } });
	const std::string group = Create ({ { "itemType", "Group" }, { "parentViewpointId", { { "guid", root } } }, { "displayName", "Daylight" } });
	// The flags are 2^32 - 1, the largest unsigned 32-bit value; a signed 32-bit step on the way
	// in or out would return a different number.
	const std::string leaf = Create ({ { "itemType", "Leaf" }, { "parentViewpointId", { { "guid", group } } }, { "displayId", "L1" },
									   { "displayName", "Noon" }, { "viewSettingsFlags", 4294967295LL }, { "data", "aGVsbG8gd29ybGQ=" } });
	// Three viewpoints exist by now, but the roots list holds the root alone, and each children
	// list holds direct children, not deeper ones.
	EXPECT_EQ (Execute ("GetAddOnViewpointRoots"), json ({ { "viewpointIds", { Id (root) } } }));
	EXPECT_EQ (Execute ("GetAddOnViewpointChildren", Id (root)), json ({ { "viewpointIds", { Id (group) } } }));
	EXPECT_EQ (Execute ("GetAddOnViewpointChildren", Id (group)), json ({ { "viewpointIds", { Id (leaf) } } }));
	// Compared as a whole object, so a missing, altered or additional field fails the test.
	EXPECT_EQ (Read (leaf), json ({ { "viewpointId", { { "guid", leaf } } }, { "parentViewpointId", { { "guid", group } } },
									{ "itemType", "Leaf" }, { "displayId", "L1" }, { "displayName", "Noon" },
									{ "viewSettingsFlags", 4294967295LL }, { "data", "aGVsbG8gd29ybGQ=" } }));
	EXPECT_FALSE (Read (root).contains ("parentViewpointId"));
}

TEST_F (AddOnViewpointCommandTest, TheDataDecodesLenientlyAndAnswersOnOneLine)
{
	const std::string root = Create ({ { "itemType", "Root" } });
	struct Case {
		const char* sent;
		const char* answered;
	};
	// In QR== the two letters stand for 16 and 17, that is 010000 010001. The first eight bits
	// make the byte and the last four are spare, so encoding it again gives 010000 010000, which
	// is QQ==.
	const Case cases[] = {
		{ "aGVs bG8g\r\nd29y\tbGQ", "aGVsbG8gd29ybGQ=" },	// blanks skipped, padding left out
		{ "QQ===", "QQ==" },
		{ "QR==", "QQ==" },									// spare bits dropped
		{ "=", "" },
	};
	// All cases write to the same root, each replacing the data of the one before.
	for (const Case& c : cases) {
		EXPECT_EQ (Change ({ { "viewpointId", { { "guid", root } } }, { "data", c.sent } }), json ({ { "success", true } })) << c.sent;
		EXPECT_EQ (Read (root)["data"], c.answered) << c.sent;
	}

	// 3,000 bytes: the platform's encoder would break them into lines of 76 characters.
	std::string bytes;
	// 3000 is a multiple of 3, so the loop below can read three bytes at a time without passing
	// the end, and the 4000 characters need no padding.
	for (int i = 0; i < 3000; ++i)
		bytes.push_back (static_cast<char> ('A' + i % 26));
	// Encoded by hand, so that the expected text does not depend on the platform's encoder.
	std::string encoded;
	static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
	for (size_t at = 0; at < bytes.size (); at += 3) {
		// Three bytes make one 24-bit number, which is then cut into four 6-bit values: ABC is
		// 0x414243, giving 16, 20, 9, 3 and so QUJD.
		const unsigned value = (static_cast<unsigned char> (bytes[at]) << 16) | (static_cast<unsigned char> (bytes[at + 1]) << 8) |
							   static_cast<unsigned char> (bytes[at + 2]);
		for (int shift : { 18, 12, 6, 0 })
			encoded.push_back (alphabet[(value >> shift) & 63]);
	}
	ASSERT_EQ (Change ({ { "viewpointId", { { "guid", root } } }, { "data", encoded } }), json ({ { "success", true } }));
	const std::string answered = Read (root)["data"];
	EXPECT_EQ (answered.find ('\n'), std::string::npos);
	EXPECT_EQ (answered, encoded);
}

TEST_F (AddOnViewpointCommandTest, OnlyTheGivenFieldsChangeAndEmptyDataRemovesIt)
{
	const std::string root = Create ({ { "itemType", "Root" }, { "displayId", "R" }, { "displayName", "Studies" },
									   { "viewSettingsFlags", 3 }, { "data", "aGVsbG8gd29ybGQ=" } });
	// Sends the name alone; the other fields must read back as they were created.
	ASSERT_EQ (Change ({ { "viewpointId", { { "guid", root } } }, { "displayName", "Massing" } }), json ({ { "success", true } }));
	json read = Read (root);
	EXPECT_EQ (read["displayName"], "Massing");
	EXPECT_EQ (read["displayId"], "R");
	EXPECT_EQ (read["viewSettingsFlags"], 3);
	EXPECT_EQ (read["data"], "aGVsbG8gd29ybGQ=");

	// A refused field leaves the fields before it unapplied too.
	EXPECT_EQ (Change ({ { "viewpointId", { { "guid", root } } }, { "displayId", "X" }, { "data", "Q" } })["success"], false);
	// The refused entry named a new displayId ahead of its data. A single base64 character carries
	// 6 bits, less than a byte, so the data is refused, and the id still reads R.
	EXPECT_EQ (Read (root)["displayId"], "R");

	// Empty text counts as a given field, unlike a missing one: it removes the data, which then
	// reads back as an empty text.
	ASSERT_EQ (Change ({ { "viewpointId", { { "guid", root } } }, { "data", "" } }), json ({ { "success", true } }));
	read = Read (root);
	EXPECT_EQ (read["data"], "");
	EXPECT_EQ (read["displayName"], "Massing");
	// Covers creating, reading, changing, the refused change and the removal together.
	EXPECT_EQ (acstub::LiveHandleCount (), handlesAtStart) << "every data handle the commands filled is released";
}

}
