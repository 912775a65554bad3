// A map by guid with the look-up of GuidFlatIndex: each value lives in its own allocation (its
// address never moves), held in a list in the order of addition (a removed entry's place taken by
// the last one), which the flat index finds by position. A walk in that order finds each next
// value without the index (SequentialHint). It offers the part of std::unordered_map that the
// stores use; iteration follows the list. Internal to acplatform.
#pragma once

#include "Core/GuidPositionIndex.hpp"

#include <iterator>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace acstub::model {

template <typename T>
class GuidMap {
public:
	using value_type = std::pair<const API_Guid, T>;

private:
	struct Entry {
		API_Guid                    guid;	// the value's, so that probing and the hint never touch the value
		std::unique_ptr<value_type> value;
	};
	using Entries = std::vector<Entry>;

	template <bool IsConst>
	class Iterator {
		using Base = std::conditional_t<IsConst, typename Entries::const_iterator, typename Entries::iterator>;

	public:
		using iterator_category = std::forward_iterator_tag;
		using value_type = GuidMap::value_type;
		using difference_type = std::ptrdiff_t;
		using reference = std::conditional_t<IsConst, const value_type&, value_type&>;
		using pointer = std::conditional_t<IsConst, const value_type*, value_type*>;

		Iterator () = default;
		explicit Iterator (Base at) : at (at) {}
		template <bool OtherConst>
			requires (IsConst && !OtherConst)
		Iterator (const Iterator<OtherConst>& other) : at (other.Base_ ())
		{
		}

		reference operator* () const { return *at->value; }
		pointer operator->() const { return at->value.get (); }
		Iterator& operator++ ()
		{
			++at;
			return *this;
		}
		Iterator operator++ (int)
		{
			Iterator before = *this;
			++at;
			return before;
		}
		friend bool operator== (const Iterator& a, const Iterator& b) { return a.at == b.at; }
		const Base& Base_ () const { return at; }

	private:
		Base at {};
	};

public:
	using iterator = Iterator<false>;
	using const_iterator = Iterator<true>;

	GuidMap () = default;
	GuidMap (const GuidMap& other) : index (other.index), nullAt (other.nullAt)
	{
		entries.reserve (other.entries.size ());
		for (const Entry& entry : other.entries)
			entries.push_back ({ entry.guid, std::make_unique<value_type> (*entry.value) });
	}
	GuidMap (GuidMap&& other) noexcept :
		entries (std::move (other.entries)), index (std::move (other.index)), nullAt (other.nullAt)
	{
		other.clear ();
	}
	GuidMap& operator= (const GuidMap& other)
	{
		if (this != &other)
			*this = GuidMap (other);
		return *this;
	}
	GuidMap& operator= (GuidMap&& other) noexcept
	{
		if (this != &other) {
			entries = std::move (other.entries);
			index = std::move (other.index);
			nullAt = other.nullAt;
			other.clear ();
		}
		return *this;
	}

	size_t size () const { return entries.size (); }
	bool empty () const { return entries.empty (); }
	iterator begin () { return iterator (entries.begin ()); }
	iterator end () { return iterator (entries.end ()); }
	const_iterator begin () const { return const_iterator (entries.begin ()); }
	const_iterator end () const { return const_iterator (entries.end ()); }

	iterator find (const API_Guid& guid)
	{
		return iterator (entries.begin () + std::ptrdiff_t (PositionOf (guid)));
	}
	const_iterator find (const API_Guid& guid) const
	{
		return const_iterator (entries.begin () + std::ptrdiff_t (PositionOf (guid)));
	}
	bool contains (const API_Guid& guid) const { return PositionOf (guid) < entries.size (); }
	T& at (const API_Guid& guid)
	{
		const size_t position = PositionOf (guid);
		if (position == entries.size ())
			throw std::out_of_range ("GuidMap::at");
		return entries[position].value->second;
	}
	const T& at (const API_Guid& guid) const { return const_cast<GuidMap*> (this)->at (guid); }

	template <typename... Args>
	std::pair<iterator, bool> emplace (const API_Guid& guid, Args&&... args)
	{
		const size_t existing = PositionOf (guid);
		if (existing < entries.size ())
			return { find (guid), false };
		entries.push_back ({ guid, std::make_unique<value_type> (std::piecewise_construct, std::forward_as_tuple (guid),
																 std::forward_as_tuple (std::forward<Args> (args)...)) });
		const size_t position = entries.size () - 1;
		if (guid == APINULLGuid)
			nullAt = position;
		else
			index.emplace (guid, UInt32 (position), GuidAt ());
		return { iterator (entries.begin () + std::ptrdiff_t (position)), true };
	}

	size_t erase (const API_Guid& guid)
	{
		const size_t position = PositionOf (guid);
		if (position == entries.size ())
			return 0;
		Forget (guid);
		const size_t last = entries.size () - 1;
		if (position != last) {
			const API_Guid moved = entries[last].guid;
			Forget (moved);
			entries[position] = std::move (entries[last]);
			entries.pop_back ();
			if (moved == APINULLGuid)
				nullAt = position;
			else
				index.emplace (moved, UInt32 (position), GuidAt ());
		} else {
			entries.pop_back ();
		}
		return 1;
	}

	void clear ()
	{
		entries.clear ();
		index.clear ();
		nullAt = None;
	}

private:
	static constexpr size_t None = size_t (-1);

	auto GuidAt () const
	{
		return [this] (UInt32 position) { return entries[position].guid; };
	}

	// The position of guid's entry; size () when there is none.
	size_t PositionOf (const API_Guid& guid) const
	{
		if (guid == APINULLGuid)
			return nullAt != None ? nullAt : entries.size ();
		const size_t next = hint.Next ();
		if (next < entries.size () && entries[next].guid == guid) {
			hint.Found (next);
			return next;
		}
		const UInt32* position = index.Find (guid, GuidAt ());
		if (position == nullptr)
			return entries.size ();
		hint.Found (*position);
		return *position;
	}

	// Takes guid out of the index while its entry is still in place.
	void Forget (const API_Guid& guid)
	{
		if (guid == APINULLGuid)
			nullAt = None;
		else
			index.erase (guid, GuidAt ());
	}

	Entries               entries;
	GuidFlatIndex<UInt32> index;	// positions; never the null guid, whose entry's position is nullAt
	size_t                nullAt = None;
	SequentialHint        hint;
};

}
