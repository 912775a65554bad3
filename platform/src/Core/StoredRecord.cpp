// The stored element record: the header and the type's own record, turned from and into the
// caller's API_Element.
#include "Core/StoredRecord.hpp"
#include "Records/RecordFields.hpp"

namespace acstub::model {

namespace {

char* MemberAt (API_Element& element, size_t offset) { return reinterpret_cast<char*> (&element) + offset; }
const char* MemberAt (const API_Element& element, size_t offset) { return reinterpret_cast<const char*> (&element) + offset; }

}

static_assert (sizeof (StoredRecord) < sizeof (API_Element) / 8, "the stored record holds one type's record, not all of them");

void StoredRecord::Assign (const API_Element& element)
{
	std::memset (static_cast<void*> (this), 0, sizeof (*this));
	header = element.header;
	const RecordBinding* binding = FindRecordBinding (element.header.type.typeID);
	if (binding != nullptr)
		std::memcpy (Record (), MemberAt (element, binding->offset), binding->table->size);
}

void StoredRecord::CopyTo (API_Element& element, bool alsoInAlias) const
{
	std::memset (static_cast<void*> (&element), 0, sizeof (element));
	element.header = header;
	const RecordBinding* binding = FindRecordBinding (header.type.typeID);
	if (binding == nullptr)
		return;
	std::memcpy (MemberAt (element, binding->offset), Record (), binding->table->size);
	if (alsoInAlias && binding->maskOffset != binding->offset)
		std::memcpy (MemberAt (element, binding->maskOffset), Record (), binding->table->size);
}

}
