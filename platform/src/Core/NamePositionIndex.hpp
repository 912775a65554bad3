// Positions found by name, for the stores that find their items by name: one array of 8-byte slots
// with linear probing (32 bits of a name's hash and its position) beside the names in position
// order, where a node-based map allocates a node for every name and reads a bucket and a node
// elsewhere in memory on every look-up; the slots of 10k names stay in a core's cache. A name that
// is not there (a new attribute's, looked for before it is made) costs one slot read in the common
// case and no text compared. Internal to acplatform.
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
		const UInt32 tag = TagOf (added);
		const size_t at = SlotOf (added, tag);
		if (slots[at].tag == 0) {
			slots[at] = { tag, position };
			++count;
		}
	}

	// The position of the first item of the name, or null.
	const UInt32* Find (const std::string& name) const
	{
		if (count == 0 || name.empty ())
			return nullptr;
		const Slot& slot = slots[SlotOf (name, TagOf (name))];
		return slot.tag == 0 ? nullptr : &slot.position;
	}

	// Whether both hold the same names in the same places and find each at the same position.
	bool SameEntries (const NamePositionIndex& other) const
	{
		if (count != other.count || names != other.names)
			return false;
		for (const Slot& slot : slots) {
			if (slot.tag == 0)
				continue;
			const UInt32* found = other.Find (names[slot.position]);
			if (found == nullptr || *found != slot.position)
				return false;
		}
		return true;
	}

private:
	struct Slot {
		UInt32 tag = 0;	// the high half of the name's hash; 0: free
		UInt32 position = 0;
	};

	static UInt32 TagOf (const std::string& name)
	{
		const UInt32 tag = UInt32 ((UInt64 (std::hash<std::string> () (name)) * 0x9E3779B97F4A7C15ull) >> 32);
		return tag != 0 ? tag : 1;
	}

	static size_t HomeOf (const Slot& slot) { return size_t (slot.tag); }

	// The slot that holds name, or the free one where it would go; slots is never full.
	size_t SlotOf (const std::string& name, UInt32 tag) const
	{
		const size_t mask = slots.size () - 1;
		size_t at = size_t (tag) & mask;
		while (slots[at].tag != 0 && !(slots[at].tag == tag && names[slots[at].position] == name))
			at = (at + 1) & mask;
		return at;
	}

	void Grow (size_t itemCount)
	{
		GrowSlots (slots, itemCount, [] (const Slot& slot) { return slot.tag != 0; }, &HomeOf);
	}

	std::vector<Slot>        slots;	// a power of two in size, at most half full
	std::vector<std::string> names;	// by position, empty ones included
	size_t                   count = 0;
};

}
