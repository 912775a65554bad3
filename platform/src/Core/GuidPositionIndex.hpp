// Values found by guid, in one array of slots with linear probing: a look-up reads one slot in
// the common case, where a node-based hash map reads a bucket, the node before and the node, each
// somewhere else in memory (the stores hold up to hundreds of thousands of items, so every such
// read is a cache miss). The null guid marks a free slot and is never indexed. Internal to
// acplatform.
#pragma once

#include "ACAPI/APIGuid.hpp"

#include <cstring>
#include <vector>

namespace acstub::model {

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
	void emplace (const API_Guid& guid, const V& value)
	{
		if ((count + 1) * 2 > slots.size ())
			Grow (count + 1);
		Slot& slot = slots[SlotOf (guid)];
		if (slot.guid == APINULLGuid) {
			slot = { guid, value };
			++count;
		}
	}

	// Replaces the value of guid, or adds it.
	void assign (const API_Guid& guid, const V& value)
	{
		if ((count + 1) * 2 > slots.size ())
			Grow (count + 1);
		Slot& slot = slots[SlotOf (guid)];
		if (slot.guid == APINULLGuid)
			++count;
		slot = { guid, value };
	}

	void erase (const API_Guid& guid)
	{
		if (count == 0 || guid == APINULLGuid)
			return;
		size_t hole = SlotOf (guid);
		if (slots[hole].guid == APINULLGuid)
			return;
		--count;
		// Moves later slots of the run back into the hole wherever their home allows it, so that
		// no look-up stops at the hole before its guid.
		const size_t mask = slots.size () - 1;
		for (size_t next = (hole + 1) & mask; slots[next].guid != APINULLGuid; next = (next + 1) & mask) {
			const size_t home = HomeOf (slots[next].guid);
			const bool homeBetween = hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
			if (homeBetween)
				continue;
			slots[hole] = slots[next];
			hole = next;
		}
		slots[hole] = Slot {};
	}

	// The value indexed for guid, or null.
	const V* Find (const API_Guid& guid) const
	{
		if (count == 0 || guid == APINULLGuid)
			return nullptr;
		const Slot& slot = slots[SlotOf (guid)];
		return slot.guid == APINULLGuid ? nullptr : &slot.value;
	}
	bool contains (const API_Guid& guid) const { return Find (guid) != nullptr; }

	bool operator== (const GuidFlatIndex& other) const
	{
		if (count != other.count)
			return false;
		for (const Slot& slot : slots) {
			if (slot.guid == APINULLGuid)
				continue;
			const V* value = other.Find (slot.guid);
			if (value == nullptr || !(*value == slot.value))
				return false;
		}
		return true;
	}

private:
	struct Slot {
		API_Guid guid {};
		V        value {};
	};

	size_t HomeOf (const API_Guid& guid) const
	{
		UInt64 a, b;
		std::memcpy (&a, guid.bytes.data (), 8);
		std::memcpy (&b, guid.bytes.data () + 8, 8);
		return size_t (((a ^ (b * 0x9E3779B97F4A7C15ull)) * 0xBF58476D1CE4E5B9ull) >> 20) & (slots.size () - 1);
	}

	// The slot that holds guid, or the free slot where it would go; slots is never full.
	size_t SlotOf (const API_Guid& guid) const
	{
		const size_t mask = slots.size () - 1;
		size_t at = HomeOf (guid);
		while (slots[at].guid != APINULLGuid && slots[at].guid != guid)
			at = (at + 1) & mask;
		return at;
	}

	void Grow (size_t itemCount)
	{
		size_t capacity = 16;
		while (capacity < itemCount * 2)
			capacity *= 2;
		std::vector<Slot> old (capacity);
		old.swap (slots);
		for (const Slot& slot : old)
			if (slot.guid != APINULLGuid)
				slots[SlotOf (slot.guid)] = slot;
	}

	std::vector<Slot> slots;	// a power of two in size, at most half full
	size_t            count = 0;
};

using GuidPositionIndex = GuidFlatIndex<size_t>;

}
