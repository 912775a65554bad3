// The elements of a project in creation order, each with its modification stamp beside it, so a
// walk over the order (a state capture above all) reads one dense stream instead of one element
// record per element. Internal to acplatform.
//
// Entries are kept in chunks that the copies of the project (the undo history) share: copying
// the order copies the chunk handles only, and a change unshares the one chunk it falls in.
// Creation indices grow along the order, so an entry is found by binary search: erasing leaves a
// gap (a null guid) that walks skip, and the gaps are closed once they outnumber the entries.
#pragma once

#include "ACAPI/APIGuid.hpp"
#include "GSRoot/Definitions.hpp"

#include <atomic>
#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

namespace acstub::model {

class ElementOrder {
public:
	struct Entry {
		API_Guid guid;		// null: a gap left by an erased element
		UInt64   stamp = 0;	// the element's modification stamp
		UInt32   creationIndex = 0;
	};

	static constexpr size_t ChunkSize = 2048;
	using Chunk = std::vector<Entry>;

	class const_iterator {
	public:
		using iterator_category = std::forward_iterator_tag;
		using value_type = API_Guid;
		using difference_type = std::ptrdiff_t;
		using reference = const API_Guid&;
		using pointer = const API_Guid*;

		const_iterator () = default;
		const_iterator (const ElementOrder* order, size_t chunk, size_t at) : order (order), chunk (chunk), at (at) { SkipGaps (); }

		reference operator* () const { return Current ().guid; }
		pointer   operator-> () const { return &Current ().guid; }
		const Entry& entry () const { return Current (); }
		const_iterator& operator++ ()
		{
			++at;
			SkipGaps ();
			return *this;
		}
		const_iterator operator++ (int)
		{
			const_iterator was = *this;
			++*this;
			return was;
		}
		bool operator== (const const_iterator& other) const { return chunk == other.chunk && at == other.at; }
		bool operator!= (const const_iterator& other) const { return !(*this == other); }

	private:
		const Entry& Current () const { return (*order->chunks[chunk])[at]; }
		void SkipGaps ()
		{
			while (chunk < order->chunks.size ()) {
				const Chunk& entries = *order->chunks[chunk];
				while (at < entries.size () && IsGap (entries[at]))
					++at;
				if (at < entries.size ())
					return;
				++chunk;
				at = 0;
			}
		}

		const ElementOrder* order = nullptr;
		size_t chunk = 0;
		size_t at = 0;
	};
	using iterator = const_iterator;

	size_t size () const { return live; }
	bool   empty () const { return live == 0; }
	const_iterator begin () const { return const_iterator (this, 0, 0); }
	const_iterator end () const { return const_iterator (this, chunks.size (), 0); }

	// A new element: its creation index is above every index in the order.
	void Append (const API_Guid& guid, UInt32 creationIndex, UInt64 stamp)
	{
		if (chunks.empty () || chunks.back ()->size () == ChunkSize)
			chunks.push_back (std::make_shared<Chunk> ());
		Chunk& last = Own (chunks.size () - 1);
		if (last.capacity () == 0)
			last.reserve (ChunkSize);
		last.push_back ({ guid, stamp, creationIndex });
		++live;
	}

	// False when the order does not hold the element (an opening's marker).
	bool Erase (const API_Guid& guid, UInt32 creationIndex)
	{
		const Place place = Locate (guid, creationIndex);
		if (!place.found)
			return false;
		Own (place.chunk)[place.at].guid = API_Guid {};
		--live;
		++gaps;
		revision = NewRevision ();
		if (gaps > 64 && gaps > live)
			CloseGaps ();
		return true;
	}

	void SetStamp (const API_Guid& guid, UInt32 creationIndex, UInt64 stamp)
	{
		const Place place = Locate (guid, creationIndex);
		if (place.found && (*chunks[place.chunk])[place.at].stamp != stamp)
			Own (place.chunk)[place.at].stamp = stamp;
	}

	// Whether the order lists the element (an opening's marker it does not).
	bool Holds (const API_Guid& guid, UInt32 creationIndex) const { return Locate (guid, creationIndex).found; }

	std::vector<API_Guid> Guids () const { return { begin (), end () }; }
	// The entries with their gaps, by position: every chunk but the last is full.
	size_t       SlotCount () const { return chunks.empty () ? 0 : (chunks.size () - 1) * ChunkSize + chunks.back ()->size (); }
	const Entry& SlotAt (size_t position) const { return (*chunks[position / ChunkSize])[position % ChunkSize]; }
	// Calls visit (entry) for every element in order: one stream over the chunks.
	template <typename Visit>
	void ForEachEntry (Visit&& visit) const
	{
		for (const std::shared_ptr<Chunk>& chunk : chunks)
			for (const Entry& entry : *chunk)
				if (!IsGap (entry))
					visit (entry);
	}
	// Changes whenever an entry goes (positions move or a gap opens): a cache over positions of
	// the order holds while the revision and its last entry stay; copies share the revision.
	UInt64 Revision () const { return revision; }

	static bool IsGap (const Entry& entry) { return entry.guid == API_Guid {}; }

	// Whether two orders share every chunk: then they hold the same entries.
	bool SharesAll (const ElementOrder& other) const
	{
		if (chunks.size () != other.chunks.size ())
			return false;
		for (size_t i = 0; i < chunks.size (); ++i)
			if (chunks[i] != other.chunks[i])
				return false;
		return true;
	}

private:
	struct Place {
		size_t chunk = 0;
		size_t at = 0;
		bool   found = false;
	};

	Place Locate (const API_Guid& guid, UInt32 creationIndex) const
	{
		size_t low = 0, high = chunks.size ();
		// What a step has just made sits in the last chunk, and a step changes that most.
		if (high > 1 && chunks.back ()->front ().creationIndex <= creationIndex)
			low = high - 1;
		while (high - low > 1) {
			const size_t middle = (low + high) / 2;
			(chunks[middle]->front ().creationIndex <= creationIndex ? low : high) = middle;
		}
		if (low >= chunks.size ())
			return {};
		const Chunk& entries = *chunks[low];
		size_t first = 0, count = entries.size ();
		while (count > 0) {
			const size_t step = count / 2;
			if (entries[first + step].creationIndex < creationIndex) {
				first += step + 1;
				count -= step + 1;
			} else {
				count = step;
			}
		}
		if (first < entries.size () && entries[first].creationIndex == creationIndex && entries[first].guid == guid)
			return { low, first, true };
		return {};
	}

	Chunk& Own (size_t index)
	{
		std::shared_ptr<Chunk>& chunk = chunks[index];
		if (chunk.use_count () > 1) {
			auto own = std::make_shared<Chunk> ();
			own->reserve (ChunkSize);
			own->assign (chunk->begin (), chunk->end ());
			chunk = std::move (own);
		}
		return *chunk;
	}

	void CloseGaps ()
	{
		std::vector<std::shared_ptr<Chunk>> closed;
		for (const std::shared_ptr<Chunk>& chunk : chunks)
			for (const Entry& entry : *chunk) {
				if (IsGap (entry))
					continue;
				if (closed.empty () || closed.back ()->size () == ChunkSize) {
					closed.push_back (std::make_shared<Chunk> ());
					closed.back ()->reserve (ChunkSize);
				}
				closed.back ()->push_back (entry);
			}
		chunks = std::move (closed);
		gaps = 0;
	}

	static UInt64 NewRevision ()
	{
		static std::atomic<UInt64> last { 0 };
		return ++last;
	}

	// No chunk is empty, and every one but the last is full: an erased entry keeps its place as a
	// gap until the gaps are closed.
	std::vector<std::shared_ptr<Chunk>> chunks;
	size_t live = 0;
	size_t gaps = 0;
	UInt64 revision = 0;
};

}
