// Positions found by name, for the stores that find their items by name: one array of small slots
// with linear probing (a name's hash and its position) beside the names in position order, where a
// node-based map allocates a node for every name and reads a bucket and a node elsewhere in memory
// on every look-up. A name that is not there (a new attribute's, looked for before it is made)
// costs one slot read in the common case and no text compared. Internal to acplatform.
#pragma once

#include "ACAPI/APIGuid.hpp"
#include "Core/GuidPositionIndex.hpp"

#include <functional>
#include <string>
#include <vector>

namespace acstub::model {

class NamePositionIndex {
public:
	size_t size () const { return count; }

	void clear ()
	{
		if (count > 0)
			slots.assign (slots.size (), Slot {});
		names.clear ();
		count = 0;
	}

	void reserve (size_t itemCount)
	{
		names.reserve (itemCount);
		if (itemCount * 2 > slots.size ())
			Grow (itemCount);
	}

	// The name of the next position, indexed unless it is empty or indexed already (the first
	// position stays).
	void Append (std::string name)
	{
		const UInt32 position = UInt32 (names.size ());
		names.push_back (std::move (name));
		const std::string& added = names.back ();
		if (added.empty ())
			return;
		if ((count + 1) * 2 > slots.size ())
			Grow (count + 1);
		const UInt64 hash = HashOf (added);
		const size_t at = SlotOf (added, hash);
		if (slots[at].hash == 0) {
			slots[at] = { hash, position };
			++count;
		}
	}

	// The position of the first item of the name, or null.
	const UInt32* Find (const std::string& name) const
	{
		if (count == 0 || name.empty ())
			return nullptr;
		const Slot& slot = slots[SlotOf (name, HashOf (name))];
		return slot.hash == 0 ? nullptr : &slot.position;
	}

	// Whether both hold the same names in the same places and find each at the same position.
	bool SameEntries (const NamePositionIndex& other) const
	{
		if (count != other.count || names != other.names)
			return false;
		for (const Slot& slot : slots) {
			if (slot.hash == 0)
				continue;
			const UInt32* found = other.Find (names[slot.position]);
			if (found == nullptr || *found != slot.position)
				return false;
		}
		return true;
	}

private:
	struct Slot {
		UInt64 hash = 0;	// 0: free
		UInt32 position = 0;
	};

	static UInt64 HashOf (const std::string& name)
	{
		const UInt64 hash = UInt64 (std::hash<std::string> () (name)) * 0x9E3779B97F4A7C15ull;
		return hash != 0 ? hash : 1;
	}

	static size_t HomeOf (const Slot& slot) { return size_t (slot.hash >> 20); }

	// The slot that holds name, or the free one where it would go; slots is never full.
	size_t SlotOf (const std::string& name, UInt64 hash) const
	{
		const size_t mask = slots.size () - 1;
		size_t at = HomeOf ({ hash, 0 }) & mask;
		while (slots[at].hash != 0 && !(slots[at].hash == hash && names[slots[at].position] == name))
			at = (at + 1) & mask;
		return at;
	}

	void Grow (size_t itemCount)
	{
		GrowSlots (slots, itemCount, [] (const Slot& slot) { return slot.hash != 0; }, &HomeOf);
	}

	std::vector<Slot>        slots;	// a power of two in size, at most half full
	std::vector<std::string> names;	// by position, empty ones included
	size_t                   count = 0;
};

}
