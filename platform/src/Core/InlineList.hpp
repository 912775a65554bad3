// A short list of plain values that keeps its first few items inside itself and goes to the heap
// only beyond them. The lists by element (what lives in a wall, the walls at a point) hold one or
// two guids nearly always: kept inline, copying a bucket of them for an undo step is one block
// copy, with no allocation, no free and no cache miss for each list. Internal to acplatform.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <new>
#include <type_traits>
#include <utility>

namespace acstub::model {

template <typename T, size_t Inline>
class InlineList {
	static_assert (std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>, "items are copied as bytes");
	static_assert (Inline > 0);

public:
	using value_type = T;
	using iterator = T*;
	using const_iterator = const T*;

	InlineList () = default;
	InlineList (std::initializer_list<T> items)
	{
		for (const T& item : items)
			push_back (item);
	}
	InlineList (const InlineList& other) { CopyFrom (other); }
	InlineList (InlineList&& other) noexcept { TakeFrom (other); }
	InlineList& operator= (const InlineList& other)
	{
		if (this != &other) {
			Release ();
			CopyFrom (other);
		}
		return *this;
	}
	InlineList& operator= (InlineList&& other) noexcept
	{
		if (this != &other) {
			Release ();
			TakeFrom (other);
		}
		return *this;
	}
	~InlineList () { Release (); }

	size_t size () const { return count; }
	bool   empty () const { return count == 0; }
	T*       data () { return OnHeap () ? storage.heap : Local (); }
	const T* data () const { return OnHeap () ? storage.heap : Local (); }
	iterator       begin () { return data (); }
	iterator       end () { return data () + count; }
	const_iterator begin () const { return data (); }
	const_iterator end () const { return data () + count; }
	T&       operator[] (size_t i) { return data ()[i]; }
	const T& operator[] (size_t i) const { return data ()[i]; }
	T&       front () { return data ()[0]; }
	const T& front () const { return data ()[0]; }
	T&       back () { return data ()[count - 1]; }
	const T& back () const { return data ()[count - 1]; }

	void push_back (const T& item)
	{
		const T added = item;	// it may be one of ours, which growing moves
		if (count == capacity)
			Reserve (capacity * 2);
		::new (static_cast<void*> (data () + count)) T (added);
		++count;
	}

	// Removes every item equal to the one given, keeping the others' order; answers how many went.
	size_t Remove (const T& item)
	{
		T* const first = data ();
		T* const kept = std::remove (first, first + count, item);
		const size_t removed = size_t ((first + count) - kept);
		count -= UInt32Of (removed);
		return removed;
	}

	void clear () { count = 0; }

	// The block the items lie in when they left the list's own room; null while they are inline.
	const void* HeapBlock () const { return OnHeap () ? storage.heap : nullptr; }

	friend bool operator== (const InlineList& a, const InlineList& b)
	{
		return a.count == b.count && std::equal (a.begin (), a.end (), b.begin ());
	}
	friend bool operator!= (const InlineList& a, const InlineList& b) { return !(a == b); }

private:
	static std::uint32_t UInt32Of (size_t n) { return static_cast<std::uint32_t> (n); }

	bool     OnHeap () const { return capacity > Inline; }
	T*       Local () { return reinterpret_cast<T*> (storage.local); }
	const T* Local () const { return reinterpret_cast<const T*> (storage.local); }

	void Reserve (size_t room)
	{
		T* const grown = static_cast<T*> (::operator new (room * sizeof (T)));
		if (count > 0)
			std::memcpy (static_cast<void*> (grown), static_cast<const void*> (data ()), count * sizeof (T));
		Release ();
		storage.heap = grown;
		capacity = UInt32Of (room);
	}

	void CopyFrom (const InlineList& other)
	{
		count = 0;
		capacity = Inline;
		if (other.count > Inline) {
			storage.heap = static_cast<T*> (::operator new (other.count * sizeof (T)));
			capacity = other.count;
		}
		if (other.count > 0)
			std::memcpy (static_cast<void*> (data ()), static_cast<const void*> (other.data ()), other.count * sizeof (T));
		count = other.count;
	}

	void TakeFrom (InlineList& other)
	{
		std::memcpy (static_cast<void*> (&storage), static_cast<const void*> (&other.storage), sizeof (storage));
		count = other.count;
		capacity = other.capacity;
		other.count = 0;
		other.capacity = Inline;
	}

	void Release ()
	{
		if (OnHeap ())
			::operator delete (storage.heap);
		capacity = Inline;
	}

	union Storage {
		T* heap;
		alignas (T) unsigned char local[sizeof (T) * Inline];
	} storage {};
	std::uint32_t count = 0;
	std::uint32_t capacity = Inline;	// above Inline: the items are on the heap
};

}
