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
#include <cstdint>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace acstub::model {

template <typename>
constexpr bool IsHandle = false;
template <typename T>
constexpr bool IsHandle<std::shared_ptr<T>> = true;
template <typename>
constexpr bool IsList = false;
template <typename T>
constexpr bool IsList<std::vector<T>> = true;

// A bucket whose entries lie in one array (open addressing, linear probing), for maps of handles
// and of short lists: copying it for an undo step is one allocation and a copy of the values, not
// a node allocation for each entry, and a look-up reads the slot the key falls in, not a node list.
// Beside each slot a byte tells whether it is free and else carries seven bits of its key's hash:
// a probe reads those bytes and only the entry whose byte matches, so a look-up in a large map
// costs about one cache line for the bytes and one for the entry, and a miss (a new element's
// guid) mostly the bytes alone.
// Inserting or erasing moves entries, so references into it last until the next change of it.
template <typename Key, typename Value>
class FlatBucket {
public:
	using value_type = std::pair<Key, Value>;

	template <bool Writable>
	class Iterator {
	public:
		using Owner = std::conditional_t<Writable, FlatBucket, const FlatBucket>;
		using reference = std::conditional_t<Writable, value_type&, const value_type&>;

		Iterator () = default;
		Iterator (Owner* owner, size_t slot) : owner (owner), slot (slot) {}
		template <bool W = Writable, typename = std::enable_if_t<!W>>
		Iterator (const Iterator<true>& other) : owner (other.owner), slot (other.slot) {}

		reference operator* () const { return owner->slots[slot]; }
		auto      operator-> () const { return &owner->slots[slot]; }
		Iterator& operator++ ()
		{
			slot = owner->NextFull (slot + 1);
			return *this;
		}
		template <bool W>
		bool operator== (const Iterator<W>& other) const { return slot == other.slot; }
		template <bool W>
		bool operator!= (const Iterator<W>& other) const { return slot != other.slot; }

	private:
		friend class FlatBucket;
		template <bool>
		friend class Iterator;

		Owner* owner = nullptr;
		size_t slot = 0;
	};

	using iterator = Iterator<true>;
	using const_iterator = Iterator<false>;

	FlatBucket () = default;
	FlatBucket (FlatBucket&&) = default;
	FlatBucket& operator= (FlatBucket&&) = default;
	FlatBucket& operator= (const FlatBucket&) = delete;
	// Copying or releasing a value reads the block it owns on the heap (a record's reference count,
	// a list's items), and those blocks lie all over it: the block a few entries ahead is fetched
	// while this one is copied, rather than one cache miss after the other.
	FlatBucket (const FlatBucket& other) : full (other.full), entries (other.entries)
	{
		slots.reserve (other.slots.size ());
		for (size_t i = 0; i < other.slots.size (); ++i) {
			FetchAhead (other.slots, i);
			slots.push_back (other.slots[i]);
		}
	}
	~FlatBucket ()
	{
		for (size_t i = 0; i < slots.size (); ++i) {
			FetchAhead (slots, i);
			slots[i].second = Value {};
		}
	}

	size_t size () const { return entries; }
	bool   empty () const { return entries == 0; }

	iterator       begin () { return iterator (this, NextFull (0)); }
	const_iterator begin () const { return const_iterator (this, NextFull (0)); }
	iterator       end () { return iterator (this, slots.size ()); }
	const_iterator end () const { return const_iterator (this, slots.size ()); }

	const_iterator find (const Key& key) const { return const_iterator (this, SlotOf (key)); }
	iterator       find (const Key& key) { return iterator (this, SlotOf (key)); }
	size_t         count (const Key& key) const { return SlotOf (key) != slots.size () ? 1 : 0; }

	const Value& at (const Key& key) const
	{
		const size_t slot = SlotOf (key);
		if (slot == slots.size ())
			throw std::out_of_range ("no entry of this key");
		return slots[slot].second;
	}

	Value& operator[] (const Key& key)
	{
		if (const size_t slot = SlotOf (key); slot != slots.size ())
			return slots[slot].second;
		return slots[Insert (key, Value {})].second;
	}

	void emplace (const Key& key, Value value)
	{
		if (SlotOf (key) == slots.size ())
			Insert (key, std::move (value));
	}

	size_t erase (const Key& key)
	{
		size_t hole = SlotOf (key);
		if (hole == slots.size ())
			return 0;
		// Backward shift: every entry after the hole up to the next free slot that may sit in it
		// moves in, so that a probe never meets a free slot before its key.
		const size_t mask = slots.size () - 1;
		for (size_t next = (hole + 1) & mask; full[next] != 0; next = (next + 1) & mask) {
			const size_t home = Home (Mix (slots[next].first), mask);
			if (((next - home) & mask) >= ((next - hole) & mask)) {
				slots[hole] = std::move (slots[next]);
				full[hole] = full[next];
				hole = next;
			}
		}
		slots[hole] = value_type {};
		full[hole] = 0;
		--entries;
		return 1;
	}

private:
	static const void* HeapBlockOf (const Value& value)
	{
		if constexpr (IsHandle<Value>)
			return value.get ();
		else if constexpr (IsList<Value>)
			return value.empty () ? nullptr : value.data ();
		else if constexpr (requires { value.HeapBlock (); })
			return value.HeapBlock ();
		else
			return nullptr;
	}

	static void FetchAhead (const std::vector<value_type>& from, size_t at)
	{
		constexpr size_t Ahead = 8;
		if (at + Ahead < from.size ())
			if (const void* block = HeapBlockOf (from[at + Ahead].second); block != nullptr) {
				// A reference count (make_shared) or the allocator's header sits just before the
				// block; only the address is formed, nothing is read through it.
				const std::uintptr_t address = reinterpret_cast<std::uintptr_t> (block);
				__builtin_prefetch (reinterpret_cast<const void*> (address - 16), 1);
				__builtin_prefetch (block, 1);
			}
	}

	static std::uint64_t Mix (const Key& key) { return std::uint64_t (std::hash<Key> () (key)) * 0x9E3779B97F4A7C15ull; }
	static size_t Home (std::uint64_t mix, size_t mask) { return size_t (mix >> 20) & mask; }
	// Bits of the hash that neither the map's bucket (the top ones) nor the home slot use; never 0.
	static UInt8 TagOf (std::uint64_t mix) { return UInt8 (0x80 | ((mix >> 8) & 0x7F)); }

	size_t NextFull (size_t slot) const
	{
		while (slot < full.size () && full[slot] == 0)
			++slot;
		return slot;
	}

	size_t SlotOf (const Key& key) const
	{
		if (entries == 0)
			return slots.size ();
		const size_t        mask = slots.size () - 1;
		const std::uint64_t mix = Mix (key);
		const UInt8         tag = TagOf (mix);
		for (size_t slot = Home (mix, mask);; slot = (slot + 1) & mask) {
			if (full[slot] == 0)
				return slots.size ();
			if (full[slot] == tag && slots[slot].first == key)
				return slot;
		}
	}

	size_t Insert (const Key& key, Value value)
	{
		if ((entries + 1) * 4 > slots.size () * 3)
			Grow ();
		const size_t        mask = slots.size () - 1;
		const std::uint64_t mix = Mix (key);
		size_t              slot = Home (mix, mask);
		while (full[slot] != 0)
			slot = (slot + 1) & mask;
		slots[slot] = value_type (key, std::move (value));
		full[slot] = TagOf (mix);
		++entries;
		return slot;
	}

	void Grow ()
	{
		std::vector<value_type> was = std::move (slots);
		std::vector<UInt8>      wasFull = std::move (full);
		const size_t            room = was.empty () ? 8 : was.size () * 2;
		slots.assign (room, value_type {});
		full.assign (room, 0);
		entries = 0;
		for (size_t i = 0; i < was.size (); ++i)
			if (wasFull[i] != 0)
				Insert (was[i].first, std::move (was[i].second));
	}

	std::vector<value_type> slots;
	std::vector<UInt8>      full;	// 0: the slot is free; else the tag of its entry's key (TagOf)
	size_t                  entries = 0;
};

// Flat buckets move their entries on an insert or erase in the same bucket; node buckets keep each
// value where it is until it is erased. A map is flat where no caller holds a value's reference
// across another change of the map: the element map (its values are handles), and the indexes of
// lists by element that the element store keeps.
enum class BucketKind { Node, Flat };

template <typename Value, typename Key = API_Guid, BucketKind Kind = IsHandle<Value> ? BucketKind::Flat : BucketKind::Node>
class SharedBucketMap {
public:
	using Bucket = std::conditional_t<Kind == BucketKind::Flat, FlatBucket<Key, Value>, std::unordered_map<Key, Value>>;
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
		template <typename, typename, BucketKind>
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
