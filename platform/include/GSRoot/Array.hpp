// GS::Array<T>: a growable array over std::vector.
#pragma once

#include "GSRoot/Definitions.hpp"

#include <algorithm>
#include <cassert>
#include <initializer_list>
#include <utility>
#include <vector>

namespace GS {

template <typename T>
class Array {
public:
	using Reference = typename std::vector<T>::reference;
	using ConstReference = typename std::vector<T>::const_reference;
	using iterator = typename std::vector<T>::iterator;
	using const_iterator = typename std::vector<T>::const_iterator;
	using value_type = T;

	Array () = default;
	Array (std::initializer_list<T> items) : items (items) {}
	explicit Array (std::vector<T> items) : items (std::move (items)) {}

	void Push (const T& item) { items.push_back (item); }
	void Push (T&& item) { items.push_back (std::move (item)); }
	template <typename... Args>
	Reference PushNew (Args&&... args) { return items.emplace_back (std::forward<Args> (args)...); }

	USize GetSize () const { return static_cast<USize> (items.size ()); }
	bool  IsEmpty () const { return items.empty (); }
	void  Clear () { items.clear (); }
	void  SetSize (USize size) { items.resize (size); }
	void  SetCapacity (USize capacity) { items.reserve (capacity); }

	Reference      operator[] (UIndex index) { assert (index < items.size ()); return items[index]; }
	ConstReference operator[] (UIndex index) const { assert (index < items.size ()); return items[index]; }
	Reference      GetFirst () { assert (!items.empty ()); return items.front (); }
	ConstReference GetFirst () const { assert (!items.empty ()); return items.front (); }
	Reference      GetLast () { assert (!items.empty ()); return items.back (); }
	ConstReference GetLast () const { assert (!items.empty ()); return items.back (); }

	// Removes the last item and answers it.
	T Pop ()
	{
		assert (!items.empty ());
		T last = std::move (items.back ());
		items.pop_back ();
		return last;
	}

	void Delete (UIndex index) { assert (index < items.size ()); items.erase (items.begin () + index); }
	void Insert (UIndex index, const T& item) { assert (index <= items.size ()); items.insert (items.begin () + index, item); }
	void Insert (UIndex index, T&& item) { assert (index <= items.size ()); items.insert (items.begin () + index, std::move (item)); }

	bool   Contains (const T& item) const { return std::find (items.begin (), items.end (), item) != items.end (); }
	UIndex FindFirst (const T& item) const
	{
		const auto it = std::find (items.begin (), items.end (), item);
		return it == items.end () ? MaxUIndex : static_cast<UIndex> (it - items.begin ());
	}

	void Append (const Array& other) { items.insert (items.end (), other.items.begin (), other.items.end ()); }
	void Append (Array&& other)
	{
		items.insert (items.end (), std::make_move_iterator (other.items.begin ()), std::make_move_iterator (other.items.end ()));
		other.items.clear ();
	}

	iterator       begin () { return items.begin (); }
	iterator       end () { return items.end (); }
	const_iterator begin () const { return items.begin (); }
	const_iterator end () const { return items.end (); }

	std::vector<T>&       Std () { return items; }
	const std::vector<T>& Std () const { return items; }

	friend bool operator== (const Array& a, const Array& b) { return a.items == b.items; }

private:
	std::vector<T> items;
};

// An array whose first N items the platform keeps in place; here only the name differs.
template <typename T, USize N>
class ArrayFB : public Array<T> {
public:
	using Array<T>::Array;
};

}
