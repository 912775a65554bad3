// The elements of a project by guid, in a fixed number of buckets that the copies of the project
// (the undo history) share: copying the map copies the bucket handles only, and the first change of
// a bucket in one copy gives that copy a bucket of its own. So an undoable step costs what it
// changes, not the size of the project. Other keys than guids (the GlobalIds of IFC entities) are
// kept the same way. Internal to acplatform.
//
// Iteration is always read-only (a walk over a project never unshares it); find and operator[] on
// a map that can change hand out writable entries and unshare the bucket they fall in.
#pragma once

#include "ACAPI/APIGuid.hpp"

#include <array>
#include <atomic>
#include <cstddef>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace acstub::model {

template <typename Value, typename Key = API_Guid>
class SharedBucketMap {
public:
	using Bucket = std::unordered_map<Key, Value>;
	using value_type = typename Bucket::value_type;

	static constexpr size_t BucketCount = 1024;

	template <bool Writable>
	class Iterator {
	public:
		using iterator_category = std::forward_iterator_tag;
		using value_type = SharedBucketMap::value_type;
		using difference_type = std::ptrdiff_t;
		using reference = std::conditional_t<Writable, value_type&, const value_type&>;
		using pointer = std::conditional_t<Writable, value_type*, const value_type*>;
		using Inner = std::conditional_t<Writable, typename Bucket::iterator, typename Bucket::const_iterator>;

		Iterator () = default;
		Iterator (const SharedBucketMap* map, size_t bucket, Inner inner) : map (map), bucket (bucket), inner (inner) {}
		// A writable entry reads like any other.
		template <bool W = Writable, typename = std::enable_if_t<!W>>
		Iterator (const Iterator<true>& other) : map (other.map), bucket (other.bucket), inner (other.inner) {}

		reference operator* () const { return *inner; }
		pointer operator-> () const { return &*inner; }
		Iterator& operator++ ()
		{
			++inner;
			if (inner == map->buckets[bucket]->end ())
				*this = map->FirstFrom (bucket + 1);
			return *this;
		}
		Iterator operator++ (int)
		{
			Iterator was = *this;
			++*this;
			return was;
		}
		template <bool W>
		bool operator== (const Iterator<W>& other) const
		{
			return bucket == other.bucket && (bucket == BucketCount || inner == other.inner);
		}
		template <bool W>
		bool operator!= (const Iterator<W>& other) const { return !(*this == other); }

	private:
		template <typename, typename>
		friend class SharedBucketMap;
		template <bool>
		friend class Iterator;

		const SharedBucketMap* map = nullptr;
		size_t bucket = BucketCount;
		Inner  inner {};
	};

	using iterator = Iterator<true>;
	using const_iterator = Iterator<false>;

	size_t size () const { return entries; }
	bool   empty () const { return entries == 0; }
	void   reserve (size_t) {}
	void   clear ()
	{
		for (size_t i = 0; i < BucketCount; ++i)
			if (buckets[i] != nullptr) {
				buckets[i].reset ();
				stamps[i] = FreshStamp ();
			}
		entries = 0;
	}

	const_iterator begin () const { return FirstFrom (0); }
	const_iterator end () const { return const_iterator (this, BucketCount, {}); }

	const_iterator find (const Key& guid) const
	{
		const size_t index = BucketOf (guid);
		const Bucket* bucket = buckets[index].get ();
		if (bucket == nullptr)
			return end ();
		const auto found = bucket->find (guid);
		return found == bucket->end () ? end () : const_iterator (this, index, found);
	}

	iterator find (const Key& guid)
	{
		const size_t index = BucketOf (guid);
		if (buckets[index] == nullptr || buckets[index]->count (guid) == 0)
			return iterator (this, BucketCount, {});
		Bucket& bucket = OwnBucket (index);
		return iterator (this, index, bucket.find (guid));
	}

	size_t count (const Key& guid) const
	{
		const Bucket* bucket = buckets[BucketOf (guid)].get ();
		return bucket != nullptr ? bucket->count (guid) : 0;
	}
	bool contains (const Key& guid) const { return count (guid) != 0; }

	const Value& at (const Key& guid) const
	{
		const Bucket* bucket = buckets[BucketOf (guid)].get ();
		if (bucket == nullptr)
			throw std::out_of_range ("no element of this guid");
		return bucket->at (guid);
	}

	Value& operator[] (const Key& guid)
	{
		Bucket& bucket = OwnBucket (BucketOf (guid));
		const size_t before = bucket.size ();
		Value& value = bucket[guid];
		entries += bucket.size () - before;
		return value;
	}

	// Adds the entry unless the key has one: false then, and the entry stays as it was.
	bool emplace (const Key& guid, Value value)
	{
		const size_t index = BucketOf (guid);
		if (count (guid) != 0)
			return false;
		OwnBucket (index).emplace (guid, std::move (value));
		++entries;
		return true;
	}

	size_t erase (const Key& guid)
	{
		const size_t index = BucketOf (guid);
		if (count (guid) == 0)
			return 0;
		OwnBucket (index).erase (guid);
		--entries;
		return 1;
	}

	// Whether two maps share the bucket a guid falls in: then they hold the same entry for it.
	static size_t BucketOf (const Key& guid) { return (std::hash<Key> () (guid) * 0x9E3779B97F4A7C15ull) >> 54; }
	const Bucket* BucketAt (size_t index) const { return buckets[index].get (); }
	// What a bucket holds, as a number: every change of a bucket gives it a fresh one and copies of
	// the map carry it, so where two maps (or one map at two times) have the same number for a
	// bucket, it holds the same entries in both, whether they still share it or not.
	UInt64 BucketStamp (size_t index) const { return stamps[index]; }
	// Whether two maps share every bucket: then they hold the same entries.
	bool SharesAllBuckets (const SharedBucketMap& other) const
	{
		for (size_t i = 0; i < BucketCount; ++i)
			if (buckets[i] != other.buckets[i])
				return false;
		return true;
	}

	// Calls visit (entry) for every entry of this map that the other lacks or holds another value
	// for, in this map's order. The buckets the two share hold the same entries and are passed
	// over, so the cost follows what differs.
	template <typename Visit>
	void ForEachEntryNotIn (const SharedBucketMap& other, Visit&& visit) const
	{
		for (size_t i = 0; i < BucketCount; ++i) {
			const Bucket* mine = buckets[i].get ();
			const Bucket* theirs = other.buckets[i].get ();
			if (mine == nullptr || mine == theirs)
				continue;
			for (const value_type& entry : *mine) {
				const auto found = theirs != nullptr ? theirs->find (entry.first) : typename Bucket::const_iterator {};
				if (theirs == nullptr || found == theirs->end () || !(found->second == entry.second))
					visit (entry);
			}
		}
	}

private:
	Bucket& OwnBucket (size_t index)
	{
		std::shared_ptr<Bucket>& bucket = buckets[index];
		stamps[index] = FreshStamp ();
		if (bucket == nullptr)
			bucket = std::make_shared<Bucket> ();
		else if (bucket.use_count () > 1)
			bucket = std::make_shared<Bucket> (*bucket);
		return *bucket;
	}

	const_iterator FirstFrom (size_t index) const
	{
		for (; index < BucketCount; ++index)
			if (buckets[index] != nullptr && !buckets[index]->empty ())
				return const_iterator (this, index, std::as_const (*buckets[index]).begin ());
		return end ();
	}

	static UInt64 FreshStamp () { return lastStamp.fetch_add (1, std::memory_order_relaxed) + 1; }

	static inline std::atomic<UInt64> lastStamp { 0 };	// of every map of this kind

	std::array<std::shared_ptr<Bucket>, BucketCount> buckets;
	std::array<UInt64, BucketCount>                  stamps {};	// 0: never changed, so empty
	size_t entries = 0;
};

}
