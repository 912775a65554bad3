// The connection and zone boundary converters: every list key is present whatever Archicad hands
// over, and a count never reads past the records its handle holds.
#include "Commands/Element/Structure/ElementRelationConverters.hpp"

#include "GSRoot/MemoryHandles.hpp"
#include "GSRoot/ObjectStateJSON.hpp"

#include <gtest/gtest.h>

#include <cstring>

namespace {

const API_Guid First = APIGuidFromString ("C0000001-0000-4000-8000-000000000001");
const API_Guid Second = APIGuidFromString ("C0000001-0000-4000-8000-000000000002");

// Puts the value under a fixed key of its own, so one expected text serves lists stored under
// different keys. A missing key fails the expectation but does not end the test: the wrapper stays
// empty, and its JSON then differs from the expected list as well.
std::string ListOf (const GS::ObjectState& target, const char* key)
{
	const GS::ObjectState::Value* value = target.GetValue (key);
	EXPECT_NE (value, nullptr) << key;
	GS::ObjectState wrapper;
	if (value != nullptr)
		wrapper.AddValue ("list", *value);
	return GS::ObjectStateToJSON (wrapper);
}

// The comparison is of JSON text, so the field order and the spacing in these constants count too.
const std::string Empty = R"({"list":[]})";
const std::string FirstAtBegin = R"({"elementId":{"guid":"C0000001-0000-4000-8000-000000000001"},"connectedWithBeginPoint":true})";
const std::string SecondAtEnd = R"({"elementId":{"guid":"C0000001-0000-4000-8000-000000000002"},"connectedWithBeginPoint":false})";

// A handle of the two connections, freed with the fixture.
class ConnectionHandle {
public:
	ConnectionHandle ()
	{
		// The block has room for exactly two records, which is what lets a count of 5 ask for more
		// than there is.
		handle = BMAllocateHandle (2 * sizeof (API_ConnectionGuidItem), ALLOCATE_CLEAR, 0);
		const API_ConnectionGuidItem items[] = { { First, true }, { Second, false } };
		std::memcpy (*handle, items, sizeof (items));
	}
	~ConnectionHandle () { BMKillHandle (&handle); }
	API_ConnectionGuidItem** Get () const { return reinterpret_cast<API_ConnectionGuidItem**> (handle); }

private:
	GSHandle handle;
};

}

TEST (ConnectionListTest, BlockFormPutsTheKeyAndReadsNoFurtherThanTheHandle)
{
	ConnectionHandle connections;
	// A valid handle address with a null block behind it, a different case from a null handle.
	API_ConnectionGuidItem* noBlock = nullptr;
	struct Case {
		const char*              name;
		API_ConnectionGuidItem** handle;
		Int32                    count;
		std::string              expected;
	};
	// The list ends at the smaller of the count and the records in the handle: count 1 gives one
	// item, count 5 on two records gives two. With no block or a count of 0 or -1 the key is still
	// put, with an empty list.
	const Case cases[] = {
		{ "null handle", nullptr, 3, Empty },
		{ "null block", &noBlock, 3, Empty },
		{ "count 0", connections.Get (), 0, Empty },
		{ "negative count", connections.Get (), -1, Empty },
		{ "count 1", connections.Get (), 1, "{\"list\":[" + FirstAtBegin + "]}" },
		{ "count beyond the handle", connections.Get (), 5, "{\"list\":[" + FirstAtBegin + "," + SecondAtEnd + "]}" },
	};
	for (const Case& c : cases) {
		// A new target per case, so a list left by the case before cannot stand in for a missing
		// one.
		GS::ObjectState target;
		AddConnectionList (target, "connectedToBeginPoint", c.handle, c.count);
		EXPECT_EQ (ListOf (target, "connectedToBeginPoint"), c.expected) << c.name;
	}
}

TEST (ConnectionListTest, ArrayFormAppendsEachItemAndNullGivesAnEmptyList)
{
	// Both lists go into one target under different keys, so the second call must leave the first
	// list alone.
	GS::ObjectState target;
	AddConnectionList (target, "none", nullptr);
	GS::Array<API_ConnectionGuidItem> items;
	items.Push ({ First, true });
	items.Push ({ Second, false });
	AddConnectionList (target, "two", &items);
	EXPECT_EQ (ListOf (target, "none"), Empty);
	EXPECT_EQ (ListOf (target, "two"), "{\"list\":[" + FirstAtBegin + "," + SecondAtEnd + "]}");
}

TEST (ZoneBoundaryPartTest, CopiesThePartWhateverTheFlag)
{
	// The negative edge index shows that the number is copied as it is, neither clamped nor
	// refused.
	const API_WallPart part { Second, -3, 0.25, 4.5 };
	const std::string expected = R"({"elementId":{"guid":"C0000001-0000-4000-8000-000000000002"},"roomEdgeIndex":-3,"begDistance":0.25,"endDistance":4.5})";
	EXPECT_EQ (GS::ObjectStateToJSON (ConvertZoneBoundaryPart (part, false)), expected);
	EXPECT_EQ (GS::ObjectStateToJSON (ConvertZoneBoundaryPart (part, true)), expected);
}
