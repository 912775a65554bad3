// A store of the project that keeps its objects in their own order (creation order) and finds them
// by guid, shared with the copies of the project (the undo history) piece by piece: the items lie
// in chunks and the guid index in the buckets of a SharedBucketMap, so copying the list copies
// handles only, and a change copies the one chunk (and index bucket) it falls in. A step costs
// what it changes, not the size of the store. Internal to acplatform.
//
// Reading never unshares: Find and the walks are const. Edit hands out a writable item (never
// its guid to change) and unshares its chunk. An erased item leaves a gap that walks skip; the
// gaps are closed once they outnumber the items. Guids are unique within the list; the null guid
// is never held.
#pragma once

#include "ACAPI/APIGuid.hpp"
#include "Core/ElementMap.hpp"
#include "GSRoot/Definitions.hpp"

#include <cstddef>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace acstub::model {

template <typename T, typename Keys>
class SharedIndexedList {
public:
	static constexpr size_t ChunkSize = 256;
	using Chunk = std::vector<std::optional<T>>;	// none: a gap
	using value_type = T;

	class const_iterator {
	public:
		using iterator_category = std::forward_iterator_tag;
		using value_type = T;
		using difference_type = std::ptrdiff_t;
		using reference = const T&;
		using pointer = const T*;

		const_iterator () = default;
		const_iterator (const SharedIndexedList* list, size_t slot) : list (list), slot (slot) { SkipGaps (); }

		reference operator* () const { return *list->SlotAt (slot); }
		pointer   operator-> () const { return &*list->SlotAt (slot); }
		const_iterator& operator++ ()
		{
			++slot;
			SkipGaps ();
			return *this;
		}
		const_iterator operator++ (int)
		{
			const_iterator was = *this;
			++*this;
			return was;
		}
		bool operator== (const const_iterator& other) const { return slot == other.slot; }
		bool operator!= (const const_iterator& other) const { return slot != other.slot; }

	private:
		void SkipGaps ()
		{
			const size_t end = list->SlotCount ();
			while (slot < end && !list->SlotAt (slot).has_value ())
				++slot;
		}

		const SharedIndexedList* list = nullptr;
		size_t slot = 0;
	};
	using iterator = const_iterator;

	size_t size () const { return live; }
	bool   empty () const { return live == 0; }
	const_iterator begin () const { return const_iterator (this, 0); }
	const_iterator end () const { return const_iterator (this, SlotCount ()); }

	const T* Find (const API_Guid& guid) const
	{
		const auto found = std::as_const (index).find (guid);
		return found != index.end () ? &*SlotAt (found->second) : nullptr;
	}
	bool Contains (const API_Guid& guid) const { return index.contains (guid); }

	// The item to change in place (never its guid); null when the list lacks it.
	T* Edit (const API_Guid& guid)
	{
		const auto found = std::as_const (index).find (guid);
		if (found == index.end ())
			return nullptr;
		const UInt32 slot = found->second;
		return &*Own (slot / ChunkSize)[slot % ChunkSize];
	}

	// False when an item with the guid is held already (or the guid is null): the list is left as it was.
	bool push_back (T item)
	{
		const API_Guid guid = Keys::GuidOf (item);
		if (guid == APINULLGuid || index.contains (guid))
			return false;
		if (chunks.empty () || chunks.back ()->size () == ChunkSize) {
			chunks.push_back (std::make_shared<Chunk> ());
			chunks.back ()->reserve (ChunkSize);
		}
		const size_t slot = SlotCount ();
		Own (chunks.size () - 1).push_back (std::move (item));
		index[guid] = UInt32 (slot);
		++live;
		return true;
	}

	bool Erase (const API_Guid& guid)
	{
		const auto found = std::as_const (index).find (guid);
		if (found == index.end ())
			return false;
		const UInt32 slot = found->second;
		Own (slot / ChunkSize)[slot % ChunkSize].reset ();
		index.erase (guid);
		--live;
		++gaps;
		if (gaps > 64 && gaps > live)
			CloseGaps ();
		return true;
	}

	void clear ()
	{
		chunks.clear ();
		index.clear ();
		live = 0;
		gaps = 0;
	}

	// Whether the index names exactly the items the chunks hold, each at its place.
	bool IndexAgrees () const
	{
		size_t held = 0;
		for (size_t slot = 0; slot < SlotCount (); ++slot) {
			const std::optional<T>& item = SlotAt (slot);
			if (!item.has_value ())
				continue;
			++held;
			const auto found = index.find (Keys::GuidOf (*item));
			if (found == index.end () || found->second != slot)
				return false;
		}
		return held == live && index.size () == live;
	}

	// Whether two lists share every chunk and index bucket: then they hold the same items.
	bool SharesAll (const SharedIndexedList& other) const
	{
		if (chunks.size () != other.chunks.size ())
			return false;
		for (size_t i = 0; i < chunks.size (); ++i)
			if (chunks[i] != other.chunks[i])
				return false;
		return index.SharesAllBuckets (other.index);
	}

private:
	size_t SlotCount () const { return chunks.empty () ? 0 : (chunks.size () - 1) * ChunkSize + chunks.back ()->size (); }
	const std::optional<T>& SlotAt (size_t slot) const { return (*chunks[slot / ChunkSize])[slot % ChunkSize]; }

	Chunk& Own (size_t chunk)
	{
		std::shared_ptr<Chunk>& held = chunks[chunk];
		if (held.use_count () > 1) {
			auto own = std::make_shared<Chunk> ();
			own->reserve (ChunkSize);
			own->assign (held->begin (), held->end ());
			held = std::move (own);
		}
		return *held;
	}

	void CloseGaps ()
	{
		std::vector<std::shared_ptr<Chunk>> was = std::move (chunks);
		chunks.clear ();
		index.clear ();
		live = 0;
		gaps = 0;
		for (const std::shared_ptr<Chunk>& chunk : was)
			for (const std::optional<T>& item : *chunk)
				if (item.has_value ())
					push_back (*item);
	}

	// Every chunk but the last is full.
	std::vector<std::shared_ptr<Chunk>> chunks;
	SharedBucketMap<UInt32>             index;	// guid -> slot
	size_t live = 0;
	size_t gaps = 0;
};

}
