// The stored element record: the header and the type's own record, turned from and into the
// caller's API_Element.
#include "Core/StoredRecord.hpp"
#include "Records/RecordFields.hpp"

#include <cstddef>
#include <stdexcept>
#include <string>

namespace acstub::model {

namespace {

char* MemberAt (API_Element& element, size_t offset) { return reinterpret_cast<char*> (&element) + offset; }
const char* MemberAt (const API_Element& element, size_t offset) { return reinterpret_cast<const char*> (&element) + offset; }

// A type whose record the union lacks would not fit its slot: say so rather than write past it.
const RecordBinding* BindingOf (API_ElemTypeID type)
{
	const RecordBinding* binding = FindRecordBinding (type);
	// Every union member starts where wall does, so the room is all that lies from there to the
	// end of the struct. A type without a binding passes through as null, and each caller handles
	// that case itself.
	if (binding != nullptr && binding->table->size > sizeof (StoredRecord) - offsetof (StoredRecord, wall))
		throw std::logic_error ("the stored record has no room for the record of element type " + std::to_string (type));
	return binding;
}

}

static_assert (sizeof (StoredRecord) < sizeof (API_Element) / 8, "the stored record holds one type's record, not all of them");

size_t StoredRecord::UsedSize (API_ElemTypeID type)
{
	const RecordBinding* binding = BindingOf (type);
	return binding != nullptr ? offsetof (StoredRecord, wall) + binding->table->size : sizeof (StoredRecord);
}

StoredRecord::StoredRecord (const StoredRecord& other)
{
	*this = other;
}

StoredRecord::StoredRecord (UpToOwnRecord, const StoredRecord& other)
{
	std::memcpy (static_cast<void*> (this), &other, UsedSize (other.header.type.typeID));
}

StoredRecord& StoredRecord::operator= (const StoredRecord& other)
{
	// memcpy must not be given overlapping ranges, as a self-assignment would do.
	if (this == &other)
		return *this;
	const size_t used = UsedSize (other.header.type.typeID);
	std::memcpy (static_cast<void*> (this), &other, used);
	// This writes up to the full struct size, so the target must be a whole StoredRecord, not a
	// block cut to its used size. It clears what a longer record left behind: with 300 of 1000
	// bytes used, the last 700 become zero.
	std::memset (reinterpret_cast<char*> (this) + used, 0, sizeof (*this) - used);
	return *this;
}

void StoredRecord::Assign (const API_Element& element)
{
	// Clearing first leaves zeros after a short record, and a type without a binding ends up as
	// its header alone.
	std::memset (static_cast<void*> (this), 0, sizeof (*this));
	header = element.header;
	const RecordBinding* binding = BindingOf (element.header.type.typeID);
	if (binding != nullptr)
		std::memcpy (Record (), MemberAt (element, binding->offset), binding->table->size);
}

void StoredRecord::CopyTo (API_Element& element, bool alsoInAlias) const
{
	std::memset (static_cast<void*> (&element), 0, sizeof (element));
	element.header = header;
	const RecordBinding* binding = BindingOf (header.type.typeID);
	if (binding == nullptr)
		return;
	std::memcpy (MemberAt (element, binding->offset), Record (), binding->table->size);
	// Equal offsets mean the type has no second member to fill, so the copy above is enough.
	if (alsoInAlias && binding->maskOffset != binding->offset)
		std::memcpy (MemberAt (element, binding->maskOffset), Record (), binding->table->size);
}

}
