// Field tables at work: masked copies and the project file's record form.
#include "Records/RecordFields.hpp"

#include "GSRoot/UniString.hpp"

#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <utility>

namespace acstub::model {

namespace {

// Walks raw record memory by field tables: it copies marked fields between records, turns a record
// into JSON and back, and checks a table for gaps. The functions at the end take a table and a
// record's base address, and the helpers above them work on base plus field offset, choosing by
// FieldKind. Nested records go back into the same functions with the table in sub. Writing leaves
// out zero fields and reading touches only the fields that are named, so a round trip needs a
// zeroed record to read into. Nothing is kept between calls, but offsets, sizes and strides must
// match the real layout, because memory is reached through them alone.
const char* At (const void* base, size_t offset) { return static_cast<const char*> (base) + offset; }
char* At (void* base, size_t offset) { return static_cast<char*> (base) + offset; }

// Copying bytes avoids any demand on the alignment or the declared type behind the address; T has
// to be trivially copyable for this.
template <typename T>
T Load (const char* at)
{
	T value;
	std::memcpy (&value, at, sizeof (T));
	return value;
}

// The width written is that of T, not of the field, so callers must pass the exact type: an Int32
// stored into an Int16 field would run two bytes into its neighbour.
template <typename T>
void Store (char* at, const T& value)
{
	std::memcpy (at, &value, sizeof (T));
}

bool IsMarked (const void* mask, size_t offset)
{
	// Only the first byte of the field counts. The cast matters where char is signed: there the
	// byte reads as -1 and would never equal 0xFF. A null mask marks nothing, which makes altMask
	// optional.
	return mask != nullptr && static_cast<unsigned char> (*At (mask, offset)) == 0xFF;
}

// The pointers stay the same through the recursion while table and base change. One offset serves
// every buffer, so all of them must have the same record layout.
struct MaskedCopy {
	void*       target;
	const void* source;
	const void* mask;
	const void* altMask;
	const void* unchanged;

	void Run (const FieldTable& table, size_t base) const
	{
		for (const FieldDesc& field : table.fields) {
			// Offsets in a nested table count from the nested record: a member at 8 in a struct at
			// 40 is handled at 48.
			const size_t offset = base + field.offset;
			const bool marked = IsMarked (mask, offset) || IsMarked (altMask, offset);
			// An array of records is never entered; the mark on its first byte takes all entries.
			// A single nested record is entered even when marked, unless its table has
			// wholeWhenMarked, so each member inside needs its own mark.
			const bool recurse = field.kind == FieldKind::Struct && field.count == 1 && !(marked && field.sub->wholeWhenMarked);
			// The comparison with unchanged covers the whole field byte by byte, so one differing
			// entry copies the entire array.
			if (recurse)
				Run (*field.sub, offset);
			else if (marked && (unchanged == nullptr || std::memcmp (At (source, offset), At (unchanged, offset), field.size) != 0))
				std::memcpy (At (target, offset), At (source, offset), field.size);
		}
	}
};

// ---- values to JSON ---------------------------------------------------------------------

Json TextToJson (const FieldDesc& field, const char* at)
{
	if (field.kind == FieldKind::UniText) {
		std::u16string text;
		// The last unit is kept for the terminator, so a capacity of 4 gives at most 3 units even
		// when no zero is found.
		for (size_t i = 0; i + 1 < field.count; ++i) {
			char16_t unit = Load<char16_t> (at + i * 2);
			if (unit == 0)
				break;
			text += unit;
		}
		return GS::UniString (text).ToUTF8 ();
	}
	return std::string (at, strnlen (at, field.count - 1));
}

bool IsText (const FieldDesc& field)
{
	// For texts count is the capacity, not a number of entries, so callers must handle them as one
	// value before they look at count.
	return field.kind == FieldKind::UniText || field.kind == FieldKind::Utf8Text;
}

// Declared ahead because the checks call each other: record to field to entry, and back to record
// for a nested table.
bool IsZeroEntry (const FieldDesc& field, const char* at);
bool IsZeroField (const FieldDesc& field, const char* at);

bool IsZeroRecord (const FieldTable& table, const char* at)
{
	for (const FieldDesc& field : table.fields)
		if (!IsZeroField (field, at + field.offset))
			return false;
	return true;
}

// Zero by meaning, so that padding and unused optional values never count.
bool IsZeroEntry (const FieldDesc& field, const char* at)
{
	switch (field.kind) {
		// A set optional holding 0 is not zero here and gets written; only an unset one is left
		// out.
		case FieldKind::OptShort:		return !Load<APIOptional<short>> (at).HasValue ();
		case FieldKind::OptAttrIndex:	return !Load<APIOptional<API_AttributeIndex>> (at).HasValue ();
		case FieldKind::UniText:		return Load<char16_t> (at) == 0;
		case FieldKind::Utf8Text:		return *at == 0;
		case FieldKind::Struct:			return IsZeroRecord (*field.sub, at);
		case FieldKind::Bool:			return *at == 0;
		default:
			// The test is on bytes, not values: a double of -0.0 has its sign bit set and counts
			// as not zero. It spans stride, which is one entry of an array.
			for (size_t i = 0; i < field.stride; ++i)
				if (at[i] != 0)
					return false;
			return true;
	}
}

bool IsZeroField (const FieldDesc& field, const char* at)
{
	const size_t entries = IsText (field) ? 1 : field.count;
	for (size_t i = 0; i < entries; ++i)
		if (!IsZeroEntry (field, at + i * field.stride))
			return false;
	return true;
}

Json CoordsToJson (const char* at, size_t n)
{
	Json result = Json::array ();
	// Relies on the record being nothing but n doubles laid end to end, in the order its members
	// have.
	for (size_t i = 0; i < n; ++i)
		result.push_back (Load<double> (at + i * sizeof (double)));
	return result;
}

Json EntryToJson (const FieldDesc& field, const char* at)
{
	switch (field.kind) {
		case FieldKind::Bool:			return *at != 0;
		case FieldKind::Int8:			return Load<Int8> (at);
		case FieldKind::UInt8:			return Load<UInt8> (at);
		case FieldKind::Int16:			return Load<Int16> (at);
		case FieldKind::UInt16:			return Load<UInt16> (at);
		case FieldKind::Int32:			return Load<Int32> (at);
		case FieldKind::UInt32:			return Load<UInt32> (at);
		case FieldKind::UInt64:			return Load<UInt64> (at);
		case FieldKind::Double:			return Load<double> (at);
		case FieldKind::Coord:			return CoordsToJson (at, 2);
		case FieldKind::Coord3D:		return CoordsToJson (at, 3);
		case FieldKind::RGB:			return CoordsToJson (at, 3);
		case FieldKind::Tranmat:		return CoordsToJson (at, 12);
		case FieldKind::Guid:			return APIGuidToString (Load<API_Guid> (at)).ToUTF8 ();
		case FieldKind::AttrIndex:		return Load<API_AttributeIndex> (at).ToInt32_Deprecated ();
		case FieldKind::OptShort:		return Load<APIOptional<short>> (at).Get ();
		case FieldKind::OptAttrIndex:	return Load<APIOptional<API_AttributeIndex>> (at).Get ().ToInt32_Deprecated ();
		case FieldKind::UniText:
		case FieldKind::Utf8Text:		return TextToJson (field, at);
		// Zero members are dropped inside the nested object too, so a zero record between used
		// array entries becomes an empty object and keeps its place.
		case FieldKind::Struct:			return FieldsToJson (*field.sub, at);
		case FieldKind::Pointer:		return nullptr;
	}
	return nullptr;
}

Json FieldToJson (const FieldDesc& field, const char* at)
{
	// FieldFromJson makes the same test, so both sides agree on which fields are bare values and
	// which are arrays.
	if (field.count == 1 || IsText (field))
		return EntryToJson (field, at);
	// Only the zero tail is cut, since the position gives the index: 5, 0, 7, 0 is written as [5,
	// 0, 7].
	size_t used = field.count;
	while (used > 0 && IsZeroEntry (field, at + (used - 1) * field.stride))
		--used;
	Json entries = Json::array ();
	for (size_t i = 0; i < used; ++i)
		entries.push_back (EntryToJson (field, at + i * field.stride));
	return entries;
}

// ---- values from JSON -------------------------------------------------------------------

[[noreturn]] void Refuse (const std::string& where, const char* expectation)
{
	// As this never returns, ReadInteger can end on it without a value, and the Pointer case below
	// does not run on into the next one.
	throw std::runtime_error (where + ": expected " + expectation);
}

template <typename T>
T ReadInteger (const Json& json, const std::string& where)
{
	// The unsigned reading comes first because a UInt64 field can hold values above the Int64
	// range.
	if (json.is_number_unsigned () && std::in_range<T> (json.get<UInt64> ()))
		return static_cast<T> (json.get<UInt64> ());
	// Negative numbers are handled here: -5 fits an Int16 field but is refused for a UInt16. A
	// number written as 3.0 is a float to the library and is refused too, not rounded.
	if (json.is_number_integer () && std::in_range<T> (json.get<Int64> ()))
		return static_cast<T> (json.get<Int64> ());
	Refuse (where, "an integer in range");
}

double ReadDouble (const Json& json, const std::string& where)
{
	if (!json.is_number ())
		Refuse (where, "a number");
	return json.get<double> ();
}

void ReadDoubles (const Json& json, const std::string& where, char* at, size_t n)
{
	// The length must match exactly, unlike for array fields, which may be shorter. Numbers are
	// stored one by one, so a bad third value leaves the first two written.
	if (!json.is_array () || json.size () != n)
		Refuse (where, n == 2 ? "[x, y]" : n == 3 ? "an array of 3 numbers" : "an array of 12 numbers");
	for (size_t i = 0; i < n; ++i)
		Store (at + i * sizeof (double), ReadDouble (json[i], where));
}

void ReadText (const FieldDesc& field, const Json& json, const std::string& where, char* at)
{
	if (!json.is_string ())
		Refuse (where, "a string");
	// Clearing the whole field supplies the terminator, which the copies below do not write, and
	// removes the rest of a longer earlier text.
	std::memset (at, 0, field.size);
	if (field.kind == FieldKind::UniText) {
		GS::UniString text (json.get<std::string> ());
		text.TruncateToUtf16Units (static_cast<USize> (field.count - 1));
		std::memcpy (at, text.ToUtf16 ().data (), text.GetLength () * sizeof (char16_t));
		return;
	}
	std::string text = json.get<std::string> ();
	size_t length = std::min (text.size (), field.count - 1);
	// With a capacity of 4, the bytes 61 62 C3 A9 are first cut to 3; the byte at 3 is a
	// continuation, so the length drops to 2 and only the two letters stay. A text that fits ends
	// the loop at once.
	while (length > 0 && length < text.size () && (static_cast<unsigned char> (text[length]) & 0xC0) == 0x80)
		--length;	// never cut inside a UTF-8 sequence
	std::memcpy (at, text.data (), length);
}

void EntryFromJson (const FieldDesc& field, const Json& json, const std::string& where, char* at)
{
	switch (field.kind) {
		case FieldKind::Bool:
			if (!json.is_boolean ())
				Refuse (where, "true or false");
			Store (at, json.get<bool> ());
			return;
		case FieldKind::Int8:			Store (at, ReadInteger<Int8> (json, where)); return;
		case FieldKind::UInt8:			Store (at, ReadInteger<UInt8> (json, where)); return;
		case FieldKind::Int16:			Store (at, ReadInteger<Int16> (json, where)); return;
		case FieldKind::UInt16:			Store (at, ReadInteger<UInt16> (json, where)); return;
		case FieldKind::Int32:			Store (at, ReadInteger<Int32> (json, where)); return;
		case FieldKind::UInt32:			Store (at, ReadInteger<UInt32> (json, where)); return;
		case FieldKind::UInt64:			Store (at, ReadInteger<UInt64> (json, where)); return;
		case FieldKind::Double:			Store (at, ReadDouble (json, where)); return;
		case FieldKind::Coord:			ReadDoubles (json, where, at, 2); return;
		case FieldKind::Coord3D:
		case FieldKind::RGB:			ReadDoubles (json, where, at, 3); return;
		case FieldKind::Tranmat:		ReadDoubles (json, where, at, 12); return;
		case FieldKind::Guid: {
			if (!json.is_string ())
				Refuse (where, "a guid string");
			API_Guid guid = APIGuidFromString (json.get<std::string> ().c_str ());
			// A null guid is taken as a failed conversion unless the text itself spells the null
			// guid.
			if (IsNullGuid (guid) && json.get<std::string> () != "00000000-0000-0000-0000-000000000000")
				Refuse (where, "a guid string");
			Store (at, guid);
			return;
		}
		case FieldKind::AttrIndex:		Store (at, API_AttributeIndex (ReadInteger<Int32> (json, where))); return;
		case FieldKind::Pointer:		Refuse (where, "no value (the field is set by the caller)");
		case FieldKind::OptShort:		Store (at, APIOptional<short> (ReadInteger<short> (json, where))); return;
		case FieldKind::OptAttrIndex:
			Store (at, APIOptional<API_AttributeIndex> (API_AttributeIndex (ReadInteger<Int32> (json, where))));
			return;
		case FieldKind::UniText:
		case FieldKind::Utf8Text:		ReadText (field, json, where, at); return;
		case FieldKind::Struct:			FieldsFromJson (*field.sub, at, json, where); return;
	}
}

void FieldFromJson (const FieldDesc& field, const Json& json, const std::string& where, char* at)
{
	if (field.count == 1 || IsText (field)) {
		EntryFromJson (field, json, where, at);
		return;
	}
	// Fewer entries than count are fine, as the writer cuts the zero tail; the entries not given
	// keep what the record held.
	if (!json.is_array () || json.size () > field.count)
		Refuse (where, ("an array of at most " + std::to_string (field.count) + " entries").c_str ());
	for (size_t i = 0; i < json.size (); ++i)
		EntryFromJson (field, json[i], where + "[" + std::to_string (i) + "]", at + i * field.stride);
}

size_t AlignUp (size_t value, size_t align)
{
	// Rounds up to a multiple of align, which must not be zero: 5 with align 4 gives 8, and 8
	// stays 8.
	return (value + align - 1) / align * align;
}

}

void CopyMaskedFields (const FieldTable& table, void* target, const void* source, const void* mask, const void* altMask,
					   const void* unchanged)
{
	MaskedCopy { target, source, mask, altMask, unchanged }.Run (table, 0);
}

Json FieldsToJson (const FieldTable& table, const void* record)
{
	Json result = Json::object ();
	// A table names each field once: members go in without the look-up that keeps keys unique.
	Json::object_t& members = result.get_ref<Json::object_t&> ();
	for (const FieldDesc& field : table.fields) {
		const char* at = At (record, field.offset);
		if (!IsZeroField (field, at))
			members.emplace_back (field.name, FieldToJson (field, at));
	}
	return result;
}

void FieldsFromJson (const FieldTable& table, void* record, const Json& json, const std::string& where)
{
	if (!json.is_object ())
		Refuse (where, "an object");
	// Files list the fields in table order, so the search starts after the field found last.
	const size_t count = table.fields.size ();
	// With 5 fields and the last match at index 2, the search tries 3, 4, 0, 1, 2, so any order is
	// accepted. An empty table never reaches the modulo and refuses every name. Fields read before
	// a refusal stay written.
	size_t next = 0;
	for (const auto& [name, value] : json.get_ref<const Json::object_t&> ()) {
		const FieldDesc* field = nullptr;
		for (size_t i = 0; i < count && field == nullptr; ++i) {
			const FieldDesc& candidate = table.fields[(next + i) % count];
			if (name == candidate.name) {
				field = &candidate;
				next = (next + i + 1) % count;
			}
		}
		if (field == nullptr)
			throw std::runtime_error (where + ": " + table.name + " has no field \"" + name + "\"");
		FieldFromJson (*field, value, where + "." + name, At (record, field->offset));
	}
}

bool IsZeroFieldAt (const FieldDesc& field, const void* at)
{
	return IsZeroField (field, static_cast<const char*> (at));
}

std::string FindTableGap (const FieldTable& table)
{
	size_t end = 0;
	for (const FieldDesc& field : table.fields) {
		// Fields must be listed by rising offset. After a one-byte field at 0, a field with align
		// 4 must start at 4; one at 8 is reported.
		if (field.offset != AlignUp (end, field.align))
			return std::string (table.name) + " before " + field.name;
		if (field.sub != nullptr) {
			if (std::string gap = FindTableGap (*field.sub); !gap.empty ())
				return gap;
		}
		end = field.offset + field.size;
	}
	// Only tail padding may follow the last field: an end of 20 with align 8 needs a size of 24.
	if (AlignUp (end, table.align) != table.size)
		return std::string (table.name) + " at its end";
	return {};
}

}
