// Values found by guid, in one array of small slots with linear probing: a slot holds 32 bits of
// the guid's hash and the value, and the caller's guidOf (value) tells whether a slot whose bits
// match is the guid. A look-up reads one slot in the common case, where a node-based hash map
// reads a bucket, the node before and the node, each somewhere else in memory; the stores hold up
// to hundreds of thousands of items, so every such read is a cache miss, and small slots keep the
// whole array in the cache. The null guid is never indexed. Internal to acplatform.
#pragma once

#include "ACAPI/APIGuid.hpp"

#include <atomic>
#include <cstring>
#include <vector>

namespace acstub::model {

// Makes slots room for itemCount items at most half full (a power of two, at least 16) and puts
// every taken slot it held at the first free place from its home on, where a look-up with linear
// probing finds it.
template <typename Slot, typename Taken, typename Home>
void GrowSlots (std::vector<Slot>& slots, size_t itemCount, const Taken& taken, const Home& home)
{
	size_t capacity = 16;
	while (capacity < itemCount * 2)
		capacity *= 2;
	std::vector<Slot> old (capacity);
	old.swap (slots);
	const size_t mask = slots.size () - 1;
	for (const Slot& slot : old) {
		if (!taken (slot))
			continue;
		size_t at = home (slot) & mask;
		while (taken (slots[at]))
			at = (at + 1) & mask;
		slots[at] = slot;
	}
}

template <typename V>
class GuidFlatIndex {
public:
	size_t size () const { return count; }
	bool empty () const { return count == 0; }

	// Keeps the slots: a list is indexed anew at about its old size.
	void clear ()
	{
		if (count > 0)
			slots.assign (slots.size (), Slot {});
		count = 0;
	}

	void reserve (size_t itemCount)
	{
		if (itemCount * 2 > slots.size ())
			Grow (itemCount);
	}

	// Adds guid with value unless the guid is indexed already: the first one stays.
	template <typename GuidOf>
	void emplace (const API_Guid& guid, const V& value, const GuidOf& guidOf)
	{
		if (guid == APINULLGuid)
			return;
		if ((count + 1) * 2 > slots.size ())
			Grow (count + 1);
		const UInt32 tag = TagOf (guid);
		size_t at = SlotOf (guid, tag, guidOf);
		if (slots[at].tag == 0) {
			slots[at] = { tag, value };
			++count;
		}
	}

	template <typename GuidOf>
	void erase (const API_Guid& guid, const GuidOf& guidOf)
	{
		if (count == 0 || guid == APINULLGuid)
			return;
		size_t hole = SlotOf (guid, TagOf (guid), guidOf);
		if (slots[hole].tag == 0)
			return;
		--count;
		// Moves later slots of the run back into the hole wherever their home allows it, so that
		// no look-up stops at the hole before its guid.
		const size_t mask = slots.size () - 1;
		for (size_t next = (hole + 1) & mask; slots[next].tag != 0; next = (next + 1) & mask) {
			const size_t home = slots[next].tag & mask;
			const bool homeBetween = hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
			if (homeBetween)
				continue;
			slots[hole] = slots[next];
			hole = next;
		}
		slots[hole] = Slot {};
	}

	// The value indexed for guid, or null.
	template <typename GuidOf>
	const V* Find (const API_Guid& guid, const GuidOf& guidOf) const
	{
		if (count == 0 || guid == APINULLGuid)
			return nullptr;
		const Slot& slot = slots[SlotOf (guid, TagOf (guid), guidOf)];
		return slot.tag == 0 ? nullptr : &slot.value;
	}

	// Whether both index the same values under the same guids (the values name their guids).
	bool SameEntries (const GuidFlatIndex& other) const
	{
		if (count != other.count)
			return false;
		for (const Slot& slot : slots) {
			if (slot.tag == 0)
				continue;
			if (!other.HoldsEntry (slot))
				return false;
		}
		return true;
	}

private:
	struct Slot {
		UInt32 tag = 0;	// 0: free
		V      value {};
	};

	static UInt32 TagOf (const API_Guid& guid)
	{
		UInt64 a, b;
		std::memcpy (&a, guid.bytes.data (), 8);
		std::memcpy (&b, guid.bytes.data () + 8, 8);
		const UInt32 tag = UInt32 (((a ^ (b * 0x9E3779B97F4A7C15ull)) * 0xBF58476D1CE4E5B9ull) >> 32);
		return tag != 0 ? tag : 1;
	}

	// The slot that holds guid, or the free slot where it would go; slots is never full.
	template <typename GuidOf>
	size_t SlotOf (const API_Guid& guid, UInt32 tag, const GuidOf& guidOf) const
	{
		const size_t mask = slots.size () - 1;
		size_t at = tag & mask;
		while (slots[at].tag != 0 && !(slots[at].tag == tag && guidOf (slots[at].value) == guid))
			at = (at + 1) & mask;
		return at;
	}

	bool HoldsEntry (const Slot& entry) const
	{
		if (slots.empty ())
			return false;
		const size_t mask = slots.size () - 1;
		for (size_t at = entry.tag & mask; slots[at].tag != 0; at = (at + 1) & mask)
			if (slots[at].tag == entry.tag && slots[at].value == entry.value)
				return true;
		return false;
	}

	void Grow (size_t itemCount)
	{
		GrowSlots (slots, itemCount, [] (const Slot& slot) { return slot.tag != 0; }, [] (const Slot& slot) { return size_t (slot.tag); });
	}

	std::vector<Slot> slots;	// a power of two in size, at most half full
	size_t            count = 0;
};

// Where the last look-up of a store by position ended, for stores that listings read in their own
// order (every element of a kind, one after the other): once two look-ups in a row found
// neighbours, the next one tries the position after the last before reading the index, so such a
// walk reads no index slot. A look-up out of order costs nothing extra. The caller verifies the
// guid at the position tried; a copy starts afresh. Readers on several threads only race over the
// hint itself, which every look-up checks.
class SequentialHint {
public:
	static constexpr size_t None = size_t (-1);

	SequentialHint () = default;
	SequentialHint (const SequentialHint&) {}
	SequentialHint& operator= (const SequentialHint&)
	{
		state.store (0, std::memory_order_relaxed);
		return *this;
	}

	// The position to try first, or None.
	size_t Next () const
	{
		const UInt64 now = state.load (std::memory_order_relaxed);
		return (now >> 32) != 0 ? size_t (UInt32 (now)) + 1 : None;
	}
	void Found (size_t position) const
	{
		const UInt64 now = state.load (std::memory_order_relaxed);
		const UInt64 inOrder = position == size_t (UInt32 (now)) + 1 ? 1 : 0;
		state.store ((inOrder << 32) | UInt32 (position), std::memory_order_relaxed);
	}

private:
	mutable std::atomic<UInt64> state { 0 };	// the last position, and above it whether it followed the one before
};

}
