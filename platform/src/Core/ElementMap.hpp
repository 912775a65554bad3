// The elements of a project by guid, in buckets that the copies of the project (the undo history)
// share: copying the map copies a few page handles only, and the first change of a bucket in one
// copy gives that copy a page and a bucket of its own. The buckets double in number as the map
// grows, so a bucket holds a handful of entries whatever the project's size, and an undoable step
// costs what it changes, not the size of the project. Other keys than guids (the GlobalIds of IFC
// entities) are kept the same way. Internal to acplatform.
//
// Iteration is always read-only (a walk over a project never unshares it) and goes bucket by
// bucket in the order of the keys' hashes, which doubling keeps; find and operator[] on a map that
// can change hand out writable entries and unshare the bucket they fall in. As in a hash map, an
// entry stays where it is while others come and go; iterators hold until the buckets double.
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
#include <vector>

namespace acstub::model {

template <typename Value, typename Key = API_Guid>
class SharedBucketMap {
public:
	using Bucket = std::unordered_map<Key, Value>;
	using value_type = typename Bucket::value_type;

	static constexpr size_t MinBucketCount = 1024;
	// Entries a bucket holds on average before the buckets double: a step that changes one copies
	// about this many.
	static constexpr size_t MaxLoad = 8;
	// Buckets a page holds: a copy of the map copies one handle per page, a change of a bucket the
	// handles of its page.
	static constexpr size_t PageSize = 64;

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
			if (inner == map->BucketAt (bucket)->end ())
				*this = map->FirstFrom (bucket + 1);
			return *this;
		}
		Iterator operator++ (int)
		{
			Iterator was = *this;
			++*this;
			return was;
		}
		// Every end is the same: an iterator past the last bucket.
		template <bool W>
		bool operator== (const Iterator<W>& other) const
		{
			const bool atEnd = map == nullptr || bucket >= map->bucketCount;
			const bool otherAtEnd = other.map == nullptr || other.bucket >= other.map->bucketCount;
			return atEnd || otherAtEnd ? atEnd == otherAtEnd : bucket == other.bucket && inner == other.inner;
		}
		template <bool W>
		bool operator!= (const Iterator<W>& other) const { return !(*this == other); }

	private:
		template <typename, typename>
		friend class SharedBucketMap;
		template <bool>
		friend class Iterator;

		const SharedBucketMap* map = nullptr;
		size_t bucket = 0;
		Inner  inner {};
	};

	using iterator = Iterator<true>;
	using const_iterator = Iterator<false>;

	SharedBucketMap () : pages (MinBucketCount / PageSize) {}

	size_t size () const { return entries; }
	bool   empty () const { return entries == 0; }
	void   reserve (size_t) {}
	void   clear ()
	{
		pages.assign (MinBucketCount / PageSize, nullptr);
		bucketCount = MinBucketCount;
		shift = MinShift;
		entries = 0;
	}

	const_iterator begin () const { return FirstFrom (0); }
	const_iterator end () const { return const_iterator (this, bucketCount, {}); }

	const_iterator find (const Key& key) const
	{
		const size_t index = BucketOf (key);
		const Bucket* bucket = BucketAt (index);
		if (bucket == nullptr)
			return end ();
		const auto found = bucket->find (key);
		return found == bucket->end () ? end () : const_iterator (this, index, found);
	}

	iterator find (const Key& key)
	{
		const size_t index = BucketOf (key);
		const Bucket* held = BucketAt (index);
		if (held == nullptr || held->count (key) == 0)
			return iterator (this, bucketCount, {});
		Bucket& bucket = OwnBucket (index);
		return iterator (this, index, bucket.find (key));
	}

	size_t count (const Key& key) const
	{
		const Bucket* bucket = BucketAt (BucketOf (key));
		return bucket != nullptr ? bucket->count (key) : 0;
	}
	bool contains (const Key& key) const { return count (key) != 0; }

	const Value& at (const Key& key) const
	{
		const Bucket* bucket = BucketAt (BucketOf (key));
		if (bucket == nullptr)
			throw std::out_of_range ("no element of this guid");
		return bucket->at (key);
	}

	Value& operator[] (const Key& key)
	{
		if (!contains (key))
			RoomFor (entries + 1);
		Bucket& bucket = OwnBucket (BucketOf (key));
		const size_t before = bucket.size ();
		Value& value = bucket[key];
		entries += bucket.size () - before;
		return value;
	}

	// Adds the entry unless the key has one: false then, and the entry stays as it was.
	bool emplace (const Key& key, Value value)
	{
		if (contains (key))
			return false;
		RoomFor (entries + 1);
		OwnBucket (BucketOf (key)).emplace (key, std::move (value));
		++entries;
		return true;
	}

	size_t erase (const Key& key)
	{
		if (!contains (key))
			return 0;
		OwnBucket (BucketOf (key)).erase (key);
		--entries;
		return 1;
	}

	// The bucket a key falls in, of this map's present bucket count: where two maps have as many
	// buckets and share the bucket a key falls in, they hold the same entry for it.
	size_t BucketOf (const Key& key) const { return size_t ((std::hash<Key> () (key) * 0x9E3779B97F4A7C15ull) >> shift); }
	size_t BucketCount () const { return bucketCount; }
	const Bucket* BucketAt (size_t index) const
	{
		const Page* page = pages[index / PageSize].get ();
		return page != nullptr ? page->buckets[index % PageSize].get () : nullptr;
	}
	// What a bucket holds, as a number: every change of a bucket gives it a fresh one and copies of
	// the map carry it, so where two maps (or one map at two times) of as many buckets have the
	// same number for a bucket, it holds the same entries in both, whether they still share it or
	// not. Doubling gives every bucket that holds entries a fresh number.
	UInt64 BucketStamp (size_t index) const
	{
		const Page* page = pages[index / PageSize].get ();
		return page != nullptr ? page->stamps[index % PageSize] : 0;
	}
	// Whether two maps share every bucket: then they hold the same entries.
	bool SharesAllBuckets (const SharedBucketMap& other) const
	{
		if (bucketCount != other.bucketCount)
			return false;
		for (size_t p = 0; p < pages.size (); ++p) {
			if (pages[p] == other.pages[p])
				continue;
			for (size_t i = p * PageSize; i < (p + 1) * PageSize; ++i)
				if (BucketAt (i) != other.BucketAt (i))
					return false;
		}
		return true;
	}

	// Calls visit (entry) for every entry of this map that the other lacks or holds another value
	// for, in this map's order. The pages and buckets the two share hold the same entries and are
	// passed over, so the cost follows what differs (unless the buckets doubled in one of them).
	template <typename Visit>
	void ForEachEntryNotIn (const SharedBucketMap& other, Visit&& visit) const
	{
		const auto differs = [&] (const value_type& entry) {
			const auto found = other.find (entry.first);
			return found == other.end () || !(found->second == entry.second);
		};
		if (bucketCount != other.bucketCount) {
			for (const value_type& entry : *this)
				if (differs (entry))
					visit (entry);
			return;
		}
		for (size_t p = 0; p < pages.size (); ++p) {
			if (pages[p] == other.pages[p] || pages[p] == nullptr)
				continue;
			for (size_t i = p * PageSize; i < (p + 1) * PageSize; ++i) {
				const Bucket* mine = BucketAt (i);
				if (mine == nullptr || mine == other.BucketAt (i))
					continue;
				for (const value_type& entry : *mine)
					if (differs (entry))
						visit (entry);
			}
		}
	}

private:
	struct Page {
		std::array<std::shared_ptr<Bucket>, PageSize> buckets;
		std::array<UInt64, PageSize>                  stamps {};	// 0: never changed, so empty
	};

	static constexpr unsigned MinShift = 54;	// 64 less the bits of MinBucketCount

	Bucket& OwnBucket (size_t index)
	{
		std::shared_ptr<Page>& page = pages[index / PageSize];
		if (page == nullptr)
			page = std::make_shared<Page> ();
		else if (page.use_count () > 1)
			page = std::make_shared<Page> (*page);
		std::shared_ptr<Bucket>& bucket = page->buckets[index % PageSize];
		page->stamps[index % PageSize] = FreshStamp ();
		if (bucket == nullptr)
			bucket = std::make_shared<Bucket> ();
		else if (bucket.use_count () > 1)
			bucket = std::make_shared<Bucket> (*bucket);
		return *bucket;
	}

	// Doubles the buckets until the map can hold so many entries: each bucket splits in two by the
	// next bit of its keys' hashes, so the order of the walk stays that of the hashes. A bucket the
	// map holds alone gives its entries over as they are (their addresses stay); one it shares
	// with a copy is copied.
	void RoomFor (size_t wanted)
	{
		while (wanted > bucketCount * MaxLoad) {
			std::vector<std::shared_ptr<Page>> grown (2 * bucketCount / PageSize);
			const unsigned grownShift = shift - 1;
			for (size_t i = 0; i < bucketCount; ++i) {
				std::shared_ptr<Page>& page = pages[i / PageSize];
				if (page == nullptr || page->buckets[i % PageSize] == nullptr)
					continue;
				std::shared_ptr<Bucket>& held = page->buckets[i % PageSize];
				const bool alone = page.use_count () == 1 && held.use_count () == 1;
				std::shared_ptr<Bucket> halves[2];
				const auto half = [&] (const Key& key) -> Bucket& {
					std::shared_ptr<Bucket>& into = halves[(std::hash<Key> () (key) * 0x9E3779B97F4A7C15ull) >> grownShift & 1];
					if (into == nullptr)
						into = std::make_shared<Bucket> ();
					return *into;
				};
				if (alone)
					while (!held->empty ()) {
						auto node = held->extract (held->begin ());
						half (node.key ()).insert (std::move (node));
					}
				else
					for (const value_type& entry : std::as_const (*held))
						half (entry.first).emplace (entry);
				for (size_t h = 0; h < 2; ++h) {
					if (halves[h] == nullptr)
						continue;
					const size_t index = 2 * i + h;
					std::shared_ptr<Page>& into = grown[index / PageSize];
					if (into == nullptr)
						into = std::make_shared<Page> ();
					into->buckets[index % PageSize] = std::move (halves[h]);
					into->stamps[index % PageSize] = FreshStamp ();
				}
			}
			pages = std::move (grown);
			bucketCount *= 2;
			shift = grownShift;
		}
	}

	const_iterator FirstFrom (size_t index) const
	{
		for (; index < bucketCount; ++index) {
			if (index % PageSize == 0 && pages[index / PageSize] == nullptr) {
				index += PageSize - 1;
				continue;
			}
			const Bucket* bucket = BucketAt (index);
			if (bucket != nullptr && !bucket->empty ())
				return const_iterator (this, index, bucket->begin ());
		}
		return end ();
	}

	static UInt64 FreshStamp () { return lastStamp.fetch_add (1, std::memory_order_relaxed) + 1; }

	static inline std::atomic<UInt64> lastStamp { 0 };	// of every map of this kind

	std::vector<std::shared_ptr<Page>> pages;	// bucketCount / PageSize; none: a page of empty buckets
	size_t   bucketCount = MinBucketCount;
	unsigned shift = MinShift;
	size_t   entries = 0;
};

}
