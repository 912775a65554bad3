// The stand-in's hash-indexed stores: the index follows every change of its list, and the stores
// whose keys change (groups' members, renamed add-on objects) answer by their new keys, also after
// an undo and a redo.
#include "ACAPI/ACAPinc.hpp"
#include "Core/ElementMap.hpp"
#include "Core/GuidMap.hpp"
#include "Core/GuidSet.hpp"
#include "Core/IndexedList.hpp"
#include "Core/InlineList.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <cstring>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

struct Item {
	API_Guid    guid;
	std::string name;
};

struct ItemKeys {
	static API_Guid GuidOf (const Item& item) { return item.guid; }
	static std::string NameOf (const Item& item) { return item.name; }
};

using Items = acstub::model::IndexedList<Item, ItemKeys>;

API_Guid GuidNumber (UInt8 n)
{
	API_Guid guid;
	guid.bytes[15] = n;
	return guid;
}

API_Guid WideGuid (int n)
{
	API_Guid guid;
	std::memcpy (guid.bytes.data () + 4, &n, sizeof (n));
	return guid;
}

// The position the index gives for each of guids 1 to 5 (size (): none), and the one for "a".
void ExpectPositions (const Items& items, const std::vector<size_t>& positions, const std::string& step)
{
	SCOPED_TRACE (step);
	EXPECT_TRUE (items.IndexAgrees ());
	for (UInt8 n = 1; n <= positions.size (); ++n)
		EXPECT_EQ (items.PositionOf (GuidNumber (n)), positions[n - 1]) << "guid " << int (n);
}

}

TEST (IndexedListTest, EveryChangeOfTheListKeepsTheIndexRight)
{
	Items items;
	items.push_back ({ GuidNumber (1), "a" });
	items.emplace_back (Item { GuidNumber (2), "b" });
	items.push_back ({ APINULLGuid, "" });	// a null guid and an empty name are never found
	items.push_back ({ GuidNumber (3), "a" });	// a second "a": the first stays the one found
	ExpectPositions (items, { 0, 1, 3, 4, 4 }, "appended");
	EXPECT_EQ (items.Find (APINULLGuid), nullptr);
	EXPECT_EQ (items.FindByName ("a")->guid, GuidNumber (1));

	items.insert (items.begin () + 1, { GuidNumber (4), "d" });
	ExpectPositions (items, { 0, 2, 4, 1, 5 }, "inserted in the middle");

	erase_if (items, [] (const Item& item) { return item.guid == GuidNumber (1); });
	ExpectPositions (items, { 4, 1, 3, 0, 4 }, "the first erased");
	EXPECT_EQ (items.FindByName ("a")->guid, GuidNumber (3));

	items.erase (items.begin ());
	items.Rearrange ([] (std::vector<Item>& list) { list.back ().guid = GuidNumber (5); });
	ExpectPositions (items, { 3, 0, 3, 3, 2 }, "erased and a key changed through Rearrange");

	Items copy = items;
	copy.clear ();
	ExpectPositions (copy, { 0, 0, 0, 0, 0 }, "the copy cleared");
	ExpectPositions (items, { 3, 0, 3, 3, 2 }, "the original beside the cleared copy");
}

// Look-ups in list order take the position after the last one without the index: a guid that a
// later item shares must still find the first item, and a look-up out of order finds its own.
TEST (IndexedListTest, LookUpsInListOrderFindWhatTheIndexFinds)
{
	Items items { { GuidNumber (1), "" }, { GuidNumber (2), "" }, { GuidNumber (3), "" }, { GuidNumber (2), "" }, { GuidNumber (4), "" } };
	for (UInt8 n : { 1, 2, 3, 2, 4, 1, 3, 4 })
		EXPECT_EQ (items.Find (GuidNumber (n)), &items[n == 4 ? 4 : n - 1]) << "guid " << int (n);
	items.erase (items.begin () + 3);
	for (UInt8 n : { 1, 2, 3, 4, 4 })
		EXPECT_EQ (items.PositionOf (GuidNumber (n)), size_t (n - 1)) << "guid " << int (n);
	EXPECT_EQ (items.PositionOf (GuidNumber (5)), items.size ());
}

// Random additions and removals over a small pool of guids, so that runs of taken slots form and
// removals in their middle must move later slots back; every guid of the pool is looked up after
// every step, in the map and in a copy made along the way, against a plain hash map.
TEST (GuidMapTest, LookUpsAgreeWithAPlainHashMapThroughAdditionsRemovalsAndCopies)
{
	std::mt19937_64 random (7);
	std::vector<API_Guid> pool (300);
	for (API_Guid& guid : pool)
		for (UInt8& byte : guid.bytes)
			byte = UInt8 (random ());
	acstub::model::GuidMap<int> map;
	std::unordered_map<API_Guid, int> expected;
	for (int step = 0; step < 4000; ++step) {
		const API_Guid& guid = pool[random () % pool.size ()];
		if (random () % 3 == 0) {
			EXPECT_EQ (map.erase (guid), expected.erase (guid));
		} else {
			const bool added = map.emplace (guid, step).second;
			EXPECT_EQ (added, expected.emplace (guid, step).second);
		}
		const acstub::model::GuidMap<int> copy = step % 500 == 0 ? map : acstub::model::GuidMap<int> ();
		for (const API_Guid& probe : pool) {
			const auto found = expected.find (probe);
			const auto mapped = map.find (probe);
			ASSERT_EQ (mapped != map.end (), found != expected.end ()) << "step " << step;
			if (found != expected.end ()) {
				ASSERT_EQ (mapped->second, found->second) << "step " << step;
			}
			if (step % 500 == 0) {
				ASSERT_EQ (copy.contains (probe), found != expected.end ()) << "copy at step " << step;
			}
		}
		ASSERT_EQ (map.size (), expected.size ());
		// A walk in the map's own order finds each entry where it stands, twice over.
		if (step % 250 == 0) {
			for (int round = 0; round < 2; ++round)
				for (auto it = map.begin (); it != map.end (); ++it) {
					ASSERT_EQ (&*map.find (it->first), &*it) << "step " << step;
				}
		}
	}
}

// Enough names that the slots grow several times and probe runs form, some names given twice and
// some with the key made by the caller: every name finds its first item, as a plain map says, also
// in a copy and after the list is indexed anew.
TEST (IndexedListTest, ManyNamesFindTheirFirstItemAsAPlainMapDoes)
{
	Items items;
	std::unordered_map<std::string, size_t> first;
	for (size_t i = 0; i < 3000; ++i) {
		std::string name = "layer " + std::to_string (i % 2200);
		first.emplace (name, i);
		if (i % 2 == 0)
			items.push_back ({ APINULLGuid, name });
		else
			items.push_back (Item { APINULLGuid, name }, name);
	}
	const auto expectFirst = [&] (const Items& list, const std::string& step) {
		SCOPED_TRACE (step);
		EXPECT_TRUE (list.IndexAgrees ());
		for (const auto& [name, position] : first)
			EXPECT_EQ (list.FindByName (name), &list[position]) << name;
		for (const char* missing : { "layer 2200", "Layer 1", "", "layer" })
			EXPECT_EQ (list.FindByName (missing), nullptr) << missing;
	};
	expectFirst (items, "appended");
	const Items copy = items;
	expectFirst (copy, "the copy");
	items.Rearrange ([] (std::vector<Item>&) {});
	expectFirst (items, "indexed anew");
}

// Guids that share their tags and their home slots (they differ in bytes the hash folds away
// only in part) beside random ones, through several growths: the set holds exactly what was put in.
TEST (GuidSetTest, HoldsWhatWasPutInAsAPlainSetDoes)
{
	acstub::model::GuidSet set;
	std::set<API_Guid> plain;
	std::mt19937_64 random (7);
	for (int i = 0; i < 20000; ++i) {
		API_Guid guid;
		const UInt64 low = i % 3 == 0 ? UInt64 (i % 50) : random ();
		const UInt64 high = random () % 4;
		std::memcpy (guid.bytes.data (), &low, 8);
		std::memcpy (guid.bytes.data () + 8, &high, 8);
		EXPECT_EQ (set.insert (guid), plain.insert (guid).second && guid != APINULLGuid);
		if (guid == APINULLGuid)
			plain.erase (guid);
	}
	EXPECT_EQ (set.size (), plain.size ());
	for (const API_Guid& guid : plain)
		EXPECT_TRUE (set.contains (guid));
	for (int i = 0; i < 1000; ++i) {
		API_Guid other;
		const UInt64 low = random (), high = 4 + random () % 4;
		std::memcpy (other.bytes.data (), &low, 8);
		std::memcpy (other.bytes.data () + 8, &high, 8);
		EXPECT_FALSE (set.contains (other));
	}
	EXPECT_FALSE (set.contains (APINULLGuid));
	EXPECT_FALSE (set.insert (APINULLGuid));
}

// A bucket's stamp stays while nothing changes it, in the map and in its copies, and moves with
// every change, whether the change gives the map a bucket of its own or changes one in place.
TEST (SharedBucketMapTest, ABucketsStampMovesWithEveryChangeOfIt)
{
	using Map = acstub::model::SharedBucketMap<int>;
	const API_Guid guid = GuidNumber (7);
	const size_t bucket = Map::BucketOf (guid);
	Map map;
	const UInt64 empty = map.BucketStamp (bucket);
	map.emplace (guid, 1);
	const UInt64 added = map.BucketStamp (bucket);
	EXPECT_NE (added, empty);
	Map copy = map;
	EXPECT_EQ (copy.BucketStamp (bucket), added);
	copy[guid] = 2;		// the copy's own bucket now
	EXPECT_NE (copy.BucketStamp (bucket), added);
	EXPECT_EQ (map.BucketStamp (bucket), added);
	map[guid] = 3;		// in place: the map holds its bucket alone
	EXPECT_NE (map.BucketStamp (bucket), added);
	EXPECT_NE (map.BucketStamp (bucket), copy.BucketStamp (bucket));
	const UInt64 changed = map.BucketStamp (bucket);
	EXPECT_EQ (std::as_const (map).find (guid)->second, 3);
	EXPECT_EQ (map.BucketStamp (bucket), changed);		// a read leaves it
	map.clear ();
	EXPECT_NE (map.BucketStamp (bucket), changed);
}

// A flat map moves its entries as others are added and erased, so every key must stay findable
// after erases in the middle of probe runs, a walk must see each entry once, and a copy taken
// before must keep what it held. Make turns a step number into a value, Read gives it back.
template <typename Map, typename Make, typename Read>
void CheckFlatMapAgainstAPlainMap (Make make, Read read)
{
	Map map;
	std::map<API_Guid, int> expected;
	std::mt19937 random (11);
	Map copy;
	std::map<API_Guid, int> copied;
	for (int step = 0; step < 60000; ++step) {
		const API_Guid guid = WideGuid (int (random () % 20000) + 1);
		switch (random () % 4) {
			case 0:
				EXPECT_EQ (map.erase (guid), expected.erase (guid));
				break;
			case 1:
				EXPECT_EQ (map.emplace (guid, make (step)), expected.emplace (guid, step).second);
				break;
			default:
				map[guid] = make (step);
				expected[guid] = step;
				break;
		}
		if (step == 30000) {
			copy = map;
			copied = expected;
		}
	}
	for (const auto& [probe, held] : { std::pair<const Map*, const std::map<API_Guid, int>*> { &map, &expected }, { &copy, &copied } }) {
		ASSERT_EQ (probe->size (), held->size ());
		std::map<API_Guid, int> walked;
		for (const auto& [guid, value] : *probe)
			EXPECT_TRUE (walked.emplace (guid, read (value)).second);
		EXPECT_EQ (walked, *held);
		for (int number = 1; number <= 20000; ++number) {
			const API_Guid guid = WideGuid (number);
			const auto found = probe->find (guid);
			ASSERT_EQ (found != probe->end (), held->count (guid) == 1);
			if (found != probe->end ()) {
				EXPECT_EQ (read (found->second), held->at (guid));
			}
		}
	}
}

// The element map: handles to records.
TEST (SharedBucketMapTest, AMapOfHandlesAgreesWithAPlainMapThroughInsertsAndErases)
{
	CheckFlatMapAgainstAPlainMap<acstub::model::SharedBucketMap<std::shared_ptr<int>>> ([] (int step) { return std::make_shared<int> (step); },
																					   [] (const std::shared_ptr<int>& value) { return *value; });
}

// The element store's lists by element: one or two guids inline, more on the heap, so the walk,
// the copies and the moves inside a bucket meet both forms.
TEST (SharedBucketMapTest, AFlatMapOfListsAgreesWithAPlainMapThroughInsertsAndErases)
{
	using List = acstub::model::InlineList<API_Guid, 2>;
	using Lists = acstub::model::SharedBucketMap<List, API_Guid, acstub::model::BucketKind::Flat>;
	const auto make = [] (int step) {
		List list;
		for (int i = 0; i < step % 4 + 1; ++i)
			list.push_back (WideGuid (step));
		return list;
	};
	CheckFlatMapAgainstAPlainMap<Lists> (make, [] (const List& value) {
		EXPECT_FALSE (value.empty ());
		int step = 0;
		std::memcpy (&step, value.front ().bytes.data () + 4, sizeof (step));
		return value.size () == size_t (step % 4 + 1) && std::all_of (value.begin (), value.end (), [&] (const API_Guid& g) { return g == value.front (); })
				   ? step
				   : -1;
	});
}

// A short list keeps its items in itself and moves them to the heap past its own room; copies,
// moves and removals keep the items and their order in either form.
TEST (InlineListTest, ItemsAndTheirOrderHoldInlineAndOnTheHeap)
{
	using List = acstub::model::InlineList<API_Guid, 2>;
	const auto items = [] (const List& list) { return std::vector<API_Guid> (list.begin (), list.end ()); };
	for (int length : { 0, 1, 2, 3, 5, 9 }) {
		SCOPED_TRACE (length);
		List list;
		std::vector<API_Guid> expected;
		for (int i = 0; i < length; ++i) {
			list.push_back (WideGuid (i % 3 + 1));
			expected.push_back (WideGuid (i % 3 + 1));
		}
		ASSERT_EQ (items (list), expected);
		EXPECT_EQ (list.HeapBlock () != nullptr, length > 2);

		List copy (list);
		EXPECT_EQ (items (copy), expected);
		EXPECT_TRUE (copy == list);
		if (length > 2) {
			EXPECT_NE (copy.HeapBlock (), list.HeapBlock ());
		}
		List assigned { WideGuid (7), WideGuid (7), WideGuid (7) };
		assigned = list;
		EXPECT_EQ (items (assigned), expected);
		assigned = static_cast<const List&> (assigned);	// onto itself
		EXPECT_EQ (items (assigned), expected);

		List moved (std::move (copy));
		EXPECT_EQ (items (moved), expected);
		EXPECT_TRUE (copy.empty ());
		copy.push_back (WideGuid (8));	// a list moved from is usable
		EXPECT_EQ (items (copy), std::vector<API_Guid> { WideGuid (8) });
		List target { WideGuid (9) };
		target = std::move (moved);
		EXPECT_EQ (items (target), expected);

		// Removing one guid takes every copy of it and keeps the rest in order.
		const size_t twos = size_t (std::count (expected.begin (), expected.end (), WideGuid (2)));
		std::erase (expected, WideGuid (2));
		EXPECT_EQ (target.Remove (WideGuid (2)), twos);
		EXPECT_EQ (items (target), expected);
		EXPECT_EQ (target.Remove (WideGuid (4)), 0u);
		EXPECT_EQ (target == list, twos == 0);
		// An item of its own added again, also when that makes it leave its room.
		target.push_back (WideGuid (5));
		target.push_back (target.front ());
		EXPECT_EQ (target.back (), target.front ());
		EXPECT_EQ (target[target.size () - 2], WideGuid (5));
	}
}

TEST (IndexedListTest, AKeyChangedInPlaceIsWhatTheModelCheckFinds)
{
	Items items { { GuidNumber (1), "a" }, { GuidNumber (2), "b" } };
	EXPECT_TRUE (items.IndexAgrees ());
	items[1].name = "c";
	EXPECT_FALSE (items.IndexAgrees ());
}

namespace {

class IndexedStoreTest : public ::testing::Test {
protected:
	void SetUp () override { acstub::ResetStandIn (); }
	void TearDown () override { acstub::ResetStandIn (); }

	static void Undo ()
	{
		std::string title;
		ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	}
	static void Redo ()
	{
		std::string title;
		ASSERT_EQ (acstub::RedoLastStep (title), NoError);
	}

	static API_Guid HolderOf (const API_Guid& member)
	{
		API_Guid group = APINULLGuid;
		EXPECT_EQ (ACAPI_Grouping_GetGroup (member, &group), NoError);
		return group;
	}

	static API_Guid ObjectNamed (const char* name)
	{
		API_Guid guid = APINULLGuid;
		return ACAPI_AddOnObject_GetObjectGuidFromName (name, &guid) == NoError ? guid : APINULLGuid;
	}
};

}

TEST_F (IndexedStoreTest, UngroupingANestedGroupGivesItsMembersToItsParentThroughUndoAndRedo)
{
	const API_Guid a = acstub::AddWall ({ 0, 0 }, { 4, 0 }, 0.3, 3.0);
	const API_Guid b = acstub::AddWall ({ 0, 2 }, { 4, 2 }, 0.3, 3.0);
	const API_Guid c = acstub::AddWall ({ 0, 4 }, { 4, 4 }, 0.3, 3.0);
	API_Guid inner = APINULLGuid;
	API_Guid outer = APINULLGuid;
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Group", [&] {
		GSErrCode err = ACAPI_Grouping_CreateGroup ({ a, b }, &inner);
		return err != NoError ? err : ACAPI_Grouping_CreateGroup ({ inner, c }, &outer);
	}), NoError);
	EXPECT_EQ (HolderOf (a), inner);
	EXPECT_EQ (HolderOf (inner), outer);

	const GS::Array<API_Guid> ungroup { a };
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Ungroup", [&] { return ACAPI_Grouping_Tool (ungroup, APITool_Ungroup); }), NoError);
	for (const API_Guid& member : { a, b, c })
		EXPECT_EQ (HolderOf (member), outer);
	API_Guid gone = APINULLGuid;
	EXPECT_EQ (ACAPI_Grouping_GetGroup (inner, &gone), APIERR_BADID);
	GS::Array<API_Guid> members;
	ASSERT_EQ (ACAPI_Grouping_GetGroupedElems (outer, &members), NoError);
	EXPECT_EQ (std::vector<API_Guid> (members.begin (), members.end ()), (std::vector<API_Guid> { a, b, c }));

	Undo ();
	EXPECT_EQ (HolderOf (a), inner);
	EXPECT_EQ (HolderOf (inner), outer);
	Redo ();
	EXPECT_EQ (HolderOf (b), outer);
	EXPECT_TRUE (acstub::TakeModelCheckFailures ().empty ());
}

TEST_F (IndexedStoreTest, ARenamedAddOnObjectIsFoundByItsNewNameAndUndoGivesTheOldOneBack)
{
	API_Guid guid = APINULLGuid;
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Create", [&] { return ACAPI_AddOnObject_CreateObject ("before", nullptr, &guid); }), NoError);
	const GS::UniString after ("after");
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Rename", [&] { return ACAPI_AddOnObject_ModifyObject (guid, &after, nullptr); }), NoError);
	EXPECT_EQ (ObjectNamed ("after"), guid);
	EXPECT_EQ (ObjectNamed ("before"), APINULLGuid);

	Undo ();
	EXPECT_EQ (ObjectNamed ("before"), guid);
	EXPECT_EQ (ObjectNamed ("after"), APINULLGuid);
	Redo ();
	EXPECT_EQ (ObjectNamed ("after"), guid);
	EXPECT_TRUE (acstub::TakeModelCheckFailures ().empty ());
}
