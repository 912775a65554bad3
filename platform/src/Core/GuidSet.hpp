// The set of every guid the stand-in has held. Internal to acplatform.
#pragma once

#include "ACAPI/APIGuid.hpp"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace acstub::model {

// A set of whole guids in open addressing with linear probing, for a set that only grows and is
// asked about every new guid: no node to allocate per guid. The probe reads a small array of 16-bit
// tags and touches a whole guid only where a tag matches, so the part a look-up reads is an eighth
// of the set (hundreds of thousands of guids in a long session stay in the caches), and a new guid,
// which is none of them, is told apart in the tags alone. A tag of 0 marks a free slot; the null
// guid is never held. The guids' array is left unwritten where no tag is taken, so a growth clears
// only the tags (an eighth of the memory) and the pages of free guid slots are never touched.
class GuidSet {
public:
	size_t size () const { return count; }

	void clear ()
	{
		tags.clear ();
		slots.reset ();
		count = 0;
	}

	bool contains (const API_Guid& guid) const
	{
		if (count == 0 || guid == APINULLGuid)
			return false;
		const UInt64 hash = HashOf (guid);
		return tags[SlotOf (guid, hash)] != 0;
	}

	// Whether the guid is new to the set.
	bool insert (const API_Guid& guid)
	{
		if (guid == APINULLGuid)
			return false;
		if ((count + 1) * 2 > tags.size ())
			Grow ((count + 1) * 2);
		const UInt64 hash = HashOf (guid);
		const size_t at = SlotOf (guid, hash);
		if (tags[at] != 0)
			return false;
		tags[at] = TagOf (hash);
		slots[at] = WordsOf (guid);
		++count;
		return true;
	}

private:
	struct Words {
		UInt64 a, b;	// no initialiser: written where its tag is taken, read only there
		bool operator== (const Words&) const = default;
	};

	static Words WordsOf (const API_Guid& guid)
	{
		Words words;
		std::memcpy (&words.a, guid.bytes.data (), 8);
		std::memcpy (&words.b, guid.bytes.data () + 8, 8);
		return words;
	}
	static UInt64 HashOf (const Words& words) { return (words.a ^ (words.b * 0x9E3779B97F4A7C15ull)) * 0xBF58476D1CE4E5B9ull; }
	static UInt64 HashOf (const API_Guid& guid) { return HashOf (WordsOf (guid)); }
	static UInt16 TagOf (UInt64 hash)
	{
		const UInt16 tag = UInt16 (hash >> 48);
		return tag != 0 ? tag : 1;
	}

	// The slot holding guid, or the free one where it would go; the arrays are never full.
	size_t SlotOf (const API_Guid& guid, UInt64 hash) const
	{
		const size_t mask = tags.size () - 1;
		const UInt16 tag = TagOf (hash);
		const Words words = WordsOf (guid);
		size_t at = size_t (hash >> 17) & mask;
		while (tags[at] != 0 && !(tags[at] == tag && slots[at] == words))
			at = (at + 1) & mask;
		return at;
	}

	// Doubles at least, so that a set grown one guid at a time moves each guid a few times only.
	void Grow (size_t wanted)
	{
		size_t capacity = std::max<size_t> (64, tags.size () * 2);
		while (capacity < wanted)
			capacity *= 2;
		std::vector<UInt16>      oldTags (capacity, 0);
		std::unique_ptr<Words[]> oldSlots (new Words[capacity]);
		oldTags.swap (tags);
		oldSlots.swap (slots);
		const size_t mask = capacity - 1;
		for (size_t i = 0; i < oldTags.size (); ++i) {
			if (oldTags[i] == 0)
				continue;
			size_t at = size_t (HashOf (oldSlots[i]) >> 17) & mask;
			while (tags[at] != 0)
				at = (at + 1) & mask;
			tags[at] = oldTags[i];
			slots[at] = oldSlots[i];
		}
	}

	std::vector<UInt16>      tags;	// a power of two in size, at most half full
	std::unique_ptr<Words[]> slots;	// as many: the guid of each taken tag
	size_t                   count = 0;
};

}
