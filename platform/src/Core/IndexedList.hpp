// A store of the project that keeps its objects in their own order (creation, list or file order)
// and finds them by guid, and where the store has names by name, through hash indexes. Every
// change made through the list keeps the indexes right: appending adds to them, any other change
// of the list's shape rebuilds them. Items may be changed in place, but never their guid or name:
// the model checks hold the indexes against the items. Internal to acplatform.
//
// Keys names what an item is found by: `static API_Guid GuidOf (const T&)` and, for a store with
// names, `static std::string NameOf (const T&)` (an empty name is not indexed). A null guid is
// never indexed and finds nothing. Where two items share a key, the first one in the list is the
// one found, as a walk of the list would find it.
#pragma once

#include "ACAPI/APIGuid.hpp"
#include "Core/GuidPositionIndex.hpp"
#include "Core/NamePositionIndex.hpp"

#include <algorithm>
#include <deque>
#include <initializer_list>
#include <iterator>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace acstub::model {

template <typename Keys, typename T>
concept NamedKeys = requires (const T& item) {
	{ Keys::NameOf (item) } -> std::convertible_to<std::string>;
};

// Container is std::vector by default; a store of large items that grows one item at a time (the
// attributes) takes a std::deque, so that growing never moves the items it holds.
template <typename T, typename Keys, typename Container = std::vector<T>>
class IndexedList {
public:
	using value_type = T;
	using iterator = typename Container::iterator;
	using const_iterator = typename Container::const_iterator;
	using size_type = size_t;

	IndexedList () = default;
	IndexedList (std::initializer_list<T> items) : items (items) { Reindex (); }

	// ---- reading ----
	size_t size () const { return items.size (); }
	bool empty () const { return items.empty (); }
	const_iterator begin () const { return items.begin (); }
	const_iterator end () const { return items.end (); }
	const_iterator cbegin () const { return items.cbegin (); }
	const_iterator cend () const { return items.cend (); }
	const T& operator[] (size_t position) const { return items[position]; }
	const T& at (size_t position) const { return items.at (position); }
	const T& front () const { return items.front (); }
	const T& back () const { return items.back (); }
	const Container& Items () const { return items; }

	const T* Find (const API_Guid& guid) const
	{
		const size_t position = PositionOf (guid);
		return position < items.size () ? &items[position] : nullptr;
	}
	T* Find (const API_Guid& guid)
	{
		const size_t position = PositionOf (guid);
		return position < items.size () ? &items[position] : nullptr;
	}
	bool Contains (const API_Guid& guid) const { return PositionOf (guid) < items.size (); }
	// The position of the item with the guid; size () when none has it. A walk in list order finds
	// each next item without the index (see SequentialHint); where two items share a guid, only the
	// index says which comes first.
	size_t PositionOf (const API_Guid& guid) const
	{
		const size_t next = hint.Next ();
		if (next < items.size () && !sharedGuids && guid != APINULLGuid && Keys::GuidOf (items[next]) == guid) {
			hint.Found (next);
			return next;
		}
		const UInt32* position = byGuid.Find (guid, GuidAt ());
		if (position == nullptr)
			return items.size ();
		hint.Found (*position);
		return *position;
	}

	const T* FindByName (const std::string& name) const
		requires NamedKeys<Keys, T>
	{
		const UInt32* position = byName.Find (name);
		return position != nullptr ? &items[*position] : nullptr;
	}

	// ---- changing items in place (never their keys) ----
	iterator begin () { return items.begin (); }
	iterator end () { return items.end (); }
	T& operator[] (size_t position) { return items[position]; }
	T& front () { return items.front (); }
	T& back () { return items.back (); }

	// ---- changing the list ----
	void reserve (size_t count)
	{
		if constexpr (requires { items.reserve (count); })
			items.reserve (count);
		byGuid.reserve (count);
		if constexpr (NamedKeys<Keys, T>)
			byName.reserve (count);
	}
	void push_back (const T& item)
	{
		items.push_back (item);
		IndexLast ();
	}
	void push_back (T&& item)
	{
		items.push_back (std::move (item));
		IndexLast ();
	}
	// Appends an item whose name key the caller has made already (to look for it first): the
	// same text Keys::NameOf gives, which the model checks hold the index against.
	void push_back (T&& item, std::string name)
		requires NamedKeys<Keys, T>
	{
		items.push_back (std::move (item));
		IndexLast (&name);
	}
	template <typename... Args>
	T& emplace_back (Args&&... args)
	{
		items.emplace_back (std::forward<Args> (args)...);
		IndexLast ();
		return items.back ();
	}
	void pop_back ()
	{
		items.pop_back ();
		Reindex ();
	}
	iterator insert (const_iterator position, const T& item)
	{
		if (position == items.cend ()) {
			push_back (item);
			return items.end () - 1;
		}
		const auto inserted = items.insert (position, item);
		Reindex ();
		return inserted;
	}
	template <typename InputIt>
	iterator insert (const_iterator position, InputIt first, InputIt last)
	{
		const auto inserted = items.insert (position, first, last);
		Reindex ();
		return inserted;
	}
	iterator erase (const_iterator position)
	{
		const auto next = items.erase (position);
		Reindex ();
		return next;
	}
	iterator erase (const_iterator first, const_iterator last)
	{
		const auto next = items.erase (first, last);
		Reindex ();
		return next;
	}
	void clear ()
	{
		items.clear ();
		byGuid.clear ();
		byName.clear ();
		sharedGuids = false;
	}
	// Puts item in the place of the one at position; the indexes are made anew only when its keys differ.
	void Replace (size_t position, T item)
	{
		bool sameKeys = Keys::GuidOf (items[position]) == Keys::GuidOf (item);
		if constexpr (NamedKeys<Keys, T>)
			sameKeys = sameKeys && Keys::NameOf (items[position]) == Keys::NameOf (item);
		items[position] = std::move (item);
		if (!sameKeys)
			Reindex ();
	}
	// Replaces the whole list (a sort or a rearrangement made on a copy).
	void Assign (Container replacement)
	{
		items = std::move (replacement);
		Reindex ();
	}
	// Changes the list as a plain vector, then indexes it anew: for changes of its order or keys.
	template <typename Change>
	void Rearrange (Change&& change)
	{
		change (items);
		Reindex ();
	}

	template <typename Predicate>
	friend size_t erase_if (IndexedList& list, Predicate predicate)
	{
		const size_t erased = std::erase_if (list.items, predicate);
		if (erased > 0)
			list.Reindex ();
		return erased;
	}

	// Whether the indexes name exactly what the items hold: what the model checks ask.
	bool IndexAgrees () const
	{
		GuidFlatIndex<UInt32> guids;
		NamePositionIndex     names;
		const bool shared = IndexInto (guids, names);
		return guids.SameEntries (byGuid) && names.SameEntries (byName) && shared == sharedGuids;
	}

private:
	// What the index asks to tell the guids of slots apart: the guid of the item at a position.
	auto GuidAt () const
	{
		return [this] (UInt32 position) { return Keys::GuidOf (items[position]); };
	}

	void IndexLast (std::string* name = nullptr)
	{
		const size_t position = items.size () - 1;
		const API_Guid guid = Keys::GuidOf (items[position]);
		if (guid != APINULLGuid) {
			const size_t before = byGuid.size ();
			byGuid.emplace (guid, UInt32 (position), GuidAt ());
			sharedGuids = sharedGuids || byGuid.size () == before;
		}
		if constexpr (NamedKeys<Keys, T>)
			byName.Append (name != nullptr ? std::move (*name) : Keys::NameOf (items[position]));
	}

	void Reindex ()
	{
		byGuid.clear ();
		byName.clear ();
		sharedGuids = IndexInto (byGuid, byName);
	}

	// Whether two items share a guid.
	bool IndexInto (GuidFlatIndex<UInt32>& guids, NamePositionIndex& names) const
	{
		guids.reserve (items.size ());
		if constexpr (NamedKeys<Keys, T>)
			names.reserve (items.size ());
		size_t indexed = 0;
		for (size_t position = 0; position < items.size (); ++position) {
			const API_Guid guid = Keys::GuidOf (items[position]);
			if (guid != APINULLGuid) {
				guids.emplace (guid, UInt32 (position), GuidAt ());
				++indexed;
			}
			if constexpr (NamedKeys<Keys, T>)
				names.Append (Keys::NameOf (items[position]));
		}
		return guids.size () != indexed;
	}

	Container                               items;
	GuidFlatIndex<UInt32>                   byGuid;	// positions
	NamePositionIndex                       byName;	// empty for a store without names
	bool                                    sharedGuids = false;
	SequentialHint                          hint;
};

}
