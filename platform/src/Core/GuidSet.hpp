// The set of every guid the stand-in has held. Internal to acplatform.
#pragma once

#include "ACAPI/APIGuid.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

namespace acstub::model {

// A set of whole guids in one array with linear probing, for a set that only grows and is asked
// about every new guid: no node to allocate per guid and one slot read per look-up, where a
// node-based set reads a bucket and a node elsewhere and divides by a prime. The null guid marks a
// free slot and is never held.
class GuidSet {
public:
	size_t size () const { return count; }

	void clear ()
	{
		slots.clear ();
		count = 0;
	}

	bool contains (const API_Guid& guid) const
	{
		return count > 0 && guid != APINULLGuid && slots[SlotOf (guid)] == guid;
	}

	// Whether the guid is new to the set.
	bool insert (const API_Guid& guid)
	{
		if (guid == APINULLGuid)
			return false;
		if ((count + 1) * 2 > slots.size ())
			Grow ((count + 1) * 2);
		API_Guid& slot = slots[SlotOf (guid)];
		if (slot == guid)
			return false;
		slot = guid;
		++count;
		return true;
	}

private:
	static size_t HomeOf (const API_Guid& guid)
	{
		UInt64 a, b;
		std::memcpy (&a, guid.bytes.data (), 8);
		std::memcpy (&b, guid.bytes.data () + 8, 8);
		return size_t (((a ^ (b * 0x9E3779B97F4A7C15ull)) * 0xBF58476D1CE4E5B9ull) >> 17);
	}

	// The slot holding guid, or the free one where it would go; the array is never full.
	size_t SlotOf (const API_Guid& guid) const
	{
		const size_t mask = slots.size () - 1;
		size_t at = HomeOf (guid) & mask;
		while (slots[at] != APINULLGuid && slots[at] != guid)
			at = (at + 1) & mask;
		return at;
	}

	// Doubles at least, so that a set grown one guid at a time moves each guid a few times only.
	void Grow (size_t wanted)
	{
		size_t capacity = std::max<size_t> (64, slots.size () * 2);
		while (capacity < wanted)
			capacity *= 2;
		std::vector<API_Guid> old (capacity, APINULLGuid);
		old.swap (slots);
		const size_t mask = slots.size () - 1;
		for (const API_Guid& guid : old) {
			if (guid == APINULLGuid)
				continue;
			size_t at = HomeOf (guid) & mask;
			while (slots[at] != APINULLGuid)
				at = (at + 1) & mask;
			slots[at] = guid;
		}
	}

	std::vector<API_Guid> slots;	// a power of two in size, at most half full
	size_t                count = 0;
};

}
