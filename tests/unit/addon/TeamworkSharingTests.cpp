// The members of a sharing record: read in order, and never past the end of their handle when
// the record's count claims more.
#include "Commands/Teamwork/TeamworkUsers.hpp"

#include "ACAPI/APITeamwork.hpp"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Builds members with ids 1, 2, 3 and one-letter names "a", "b", "c", so order can be checked by
// index. The cleared memory ends each name after its letter. With 0 records the loop never touches
// the block.
GSHandle MembersHandle (Int32 records)
{
	GSHandle handle = BMAllocateHandle (static_cast<GSSize> (records * sizeof (API_UserInfo)), ALLOCATE_CLEAR, 0);
	API_UserInfo* users = reinterpret_cast<API_UserInfo*> (*handle);
	for (Int32 index = 0; index < records; ++index) {
		users[index].userId = static_cast<short> (index + 1);
		users[index].loginName[0] = u'a' + index;
		users[index].connected = index == 0;
	}
	return handle;
}

}

TEST (TeamworkSharing, CountsBeyondTheHandleAreNotRead)
{
	// The expected size is the smaller of count and records, and 0 for a negative count: 2 records
	// with count 5 give 2, while 3 records with count 1 give 1.
	const struct { Int32 records; Int32 count; USize expected; } cases[] = {
		{ 2, 2, 2 }, { 2, 5, 2 }, { 3, 1, 1 }, { 0, 4, 0 }, { 2, -1, 0 },
	};
	for (const auto& c : cases) {
		GSHandle handle = MembersHandle (c.records);
		API_SharingInfo sharing { c.count, reinterpret_cast<API_UserInfo**> (handle) };
		const GS::Array<GS::ObjectState> users = ReadSharingUsers (sharing);
		EXPECT_EQ (users.GetSize (), c.expected) << c.records << " records, count " << c.count;
		for (USize index = 0; index < users.GetSize (); ++index) {
			Int32 userId = 0;
			GS::UniString name;
			users[index].Get ("userId", userId);
			users[index].Get ("userName", name);
			EXPECT_EQ (userId, static_cast<Int32> (index + 1));
			EXPECT_EQ (name, GS::UniString (std::u16string (1, static_cast<char16_t> (u'a' + index))));
		}
		// The handle stays with the test, which frees it after the read.
		BMKillHandle (&handle);
	}
}
