// Lists of objects read in place from command parameters: the items of a large request are
// looked at where they are, never copied.
#pragma once

#include "GSRoot/Array.hpp"
#include "GSRoot/Definitions.hpp"
#include "GSRoot/Optional.hpp"

#include <cassert>
#include <cstddef>
#include <iterator>
#include <vector>

namespace GS { class ObjectState; class String; class UniString; }

// A view of objects that live elsewhere (in the parameters they were read from, or in an array):
// it is valid as long as they are. It reads like a const GS::Array<GS::ObjectState>.
class ObjectItems {
public:
	class ConstIterator {
	public:
		using iterator_category = std::random_access_iterator_tag;
		using value_type = GS::ObjectState;
		using difference_type = std::ptrdiff_t;
		using pointer = const GS::ObjectState*;
		using reference = const GS::ObjectState&;

		ConstIterator () = default;
		explicit ConstIterator (const GS::ObjectState* const* at) : at (at) {}

		reference      operator* () const { return **at; }
		pointer        operator-> () const { return *at; }
		ConstIterator& operator++ () { ++at; return *this; }
		ConstIterator  operator++ (int) { ConstIterator was = *this; ++at; return was; }
		ConstIterator& operator-- () { --at; return *this; }
		ConstIterator& operator+= (difference_type n) { at += n; return *this; }
		ConstIterator  operator+ (difference_type n) const { return ConstIterator (at + n); }
		ConstIterator  operator- (difference_type n) const { return ConstIterator (at - n); }
		difference_type operator- (const ConstIterator& other) const { return at - other.at; }
		reference      operator[] (difference_type n) const { return *at[n]; }
		bool           operator== (const ConstIterator& other) const { return at == other.at; }
		auto           operator<=> (const ConstIterator& other) const { return at <=> other.at; }

	private:
		const GS::ObjectState* const* at = nullptr;
	};
	using const_iterator = ConstIterator;
	using iterator = ConstIterator;
	using value_type = GS::ObjectState;

	ObjectItems () = default;
	// A view of every item of the array.
	ObjectItems (const GS::Array<GS::ObjectState>& array);

	USize GetSize () const { return static_cast<USize> (items.size ()); }
	size_t size () const { return items.size (); }
	bool  IsEmpty () const { return items.empty (); }
	const GS::ObjectState& operator[] (UIndex index) const { assert (index < items.size ()); return *items[index]; }
	const GS::ObjectState& GetFirst () const { return (*this)[0]; }
	const GS::ObjectState& GetLast () const { return (*this)[GetSize () - 1]; }

	ConstIterator begin () const { return ConstIterator (items.data ()); }
	ConstIterator end () const { return ConstIterator (items.data () + items.size ()); }

	void Reserve (USize count) { items.reserve (count); }
	void Push (const GS::ObjectState& item) { items.push_back (&item); }
	// Leaves the last item out of the view.
	void Pop () { assert (!items.empty ()); items.pop_back (); }
	void Clear () { items.clear (); }

private:
	std::vector<const GS::ObjectState*> items;
};

// The objects of a list field, in place, with the acceptance of
// ObjectState::Get (name, GS::Array<GS::ObjectState>&): false, and the items left as they were,
// when the field is missing, null, not a list, or holds an entry that is not an object.
bool GetObjectItems (const GS::ObjectState& state, const GS::String& field, ObjectItems& items);

// The objects of a list field up to its first entry that is not an object; none for a field that
// is missing or not a list.
ObjectItems GetLeadingObjectItems (const GS::ObjectState& state, const GS::String& field);

// The objects of a required array field; the message for a missing or malformed field.
GS::Optional<GS::UniString> GetElementArray (const GS::ObjectState& parameters, const char* field, ObjectItems& items);
