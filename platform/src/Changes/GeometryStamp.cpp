// The 3D-model stamp: a hash of the geometric fields of an element's record and memo.
#include "Changes/GeometryStamp.hpp"
#include "Records/RecordFields.hpp"

#include <cstddef>
#include <cstring>

namespace acstub::model {

namespace {

// FNV-1a: cheap, and a collision only hides one change of one element.
class Hasher {
public:
	// Folds the bytes in one at a time, XOR first and then multiply, with the product wrapping at
	// 64 bits. The result depends on the order of the bytes, so the order of the Add calls is part
	// of the stamp. A size of zero leaves the value as it was and never reads data.
	void Add (const void* data, size_t size)
	{
		const auto* bytes = static_cast<const unsigned char*> (data);
		for (size_t i = 0; i < size; ++i)
			value = (value ^ bytes[i]) * 0x100000001B3ull;
	}

	// Hashes the object as it lies in memory, so T must have no padding and own nothing through a
	// pointer. Doubles count by their bits: 0.0 and -0.0 give different stamps.
	template <typename T>
	void AddValue (const T& item) { Add (&item, sizeof (T)); }

	UInt64 Value () const { return value; }

private:
	// A hasher that was fed nothing returns this starting value, not zero.
	UInt64 value = 0xCBF29CE484222325ull;
};

bool IsGeometryKind (FieldKind kind)
{
	// Struct is not listed because AddGeometryFields descends into it before asking here. A field
	// of a kind outside these four never moves the stamp.
	return kind == FieldKind::Double || kind == FieldKind::Coord || kind == FieldKind::Coord3D || kind == FieldKind::Tranmat;
}

// Only the listed fields are read, so padding never reaches the hash.
void AddGeometryFields (Hasher& hasher, const FieldTable& table, const std::byte* record)
{
	for (const FieldDesc& field : table.fields) {
		const std::byte* at = record + field.offset;
		if (field.kind == FieldKind::Struct) {
			// The offsets in the sub-table count from the start of each nested struct. With a
			// count of 3 and a stride of 40, the nested records start at at, at + 40 and at + 80.
			for (size_t i = 0; i < field.count; ++i)
				AddGeometryFields (hasher, *field.sub, at + i * field.stride);
		} else if (IsGeometryKind (field.kind)) {
			hasher.Add (at, field.size);
		}
	}
}

template <typename T>
void AddEntries (Hasher& hasher, const FieldTable& table, const MemoPart<std::vector<T>>& part)
{
	// An absent part adds nothing, while a part that is present but empty adds a count of zero, so
	// the two give different input.
	if (!part.has_value ())
		return;
	// The count marks where one list ends. Without it, an entry moved from the end of one list to
	// the start of the next could feed the same bytes.
	hasher.AddValue (part->size ());
	for (const T& entry : *part)
		AddGeometryFields (hasher, table, reinterpret_cast<const std::byte*> (&entry));
}

// Parts made of numbers only, without padding.
template <typename T>
void AddPlainPart (Hasher& hasher, const MemoPart<std::vector<T>>& part)
{
	if (!part.has_value ())
		return;
	hasher.AddValue (part->size ());
	hasher.Add (part->data (), part->size () * sizeof (T));
}

void AddShapeParameters (Hasher& hasher, const SharedMemoPart<std::vector<StoredAddPar>>& params)
{
	if (!params.has_value ())
		return;
	for (const StoredAddPar& param : *params) {
		// A parameter of another type is left out entirely, name included, so changing it keeps
		// the stamp.
		if (param.typeID != APIParT_Length && param.typeID != APIParT_Angle && param.typeID != APIParT_RealNum)
			continue;
		// Stops at the terminator, so leftover bytes behind it do not count, and at the size of
		// the buffer when there is no terminator.
		hasher.Add (param.name, strnlen (param.name, sizeof (param.name)));
		hasher.AddValue (param.value.real);
		if (param.IsArray ())
			hasher.Add (param.arrayValues.data (), param.arrayValues.size () * sizeof (double));
	}
}

}

UInt64 GeometryStamp (const ElementData& element)
{
	// AddPlainPart hashes whole entries, so padding inside an arc would reach the stamp. Two
	// 4-byte integers and an 8-byte double must fill exactly 16 bytes.
	static_assert (sizeof (API_PolyArc) == 2 * sizeof (Int32) + sizeof (double));
	Hasher hasher;
	hasher.AddValue (element.element.header.floorInd);
	// An element type without a binding still gets a stamp, from its story and its memo parts.
	if (const RecordBinding* binding = FindRecordBinding (element.element.header.type.typeID))
		AddGeometryFields (hasher, *binding->table, static_cast<const std::byte*> (element.element.Record ()));
	const ElementMemoData& memo = element.memo;
	AddPlainPart (hasher, memo.coords);
	AddPlainPart (hasher, memo.pends);
	AddPlainPart (hasher, memo.parcs);
	AddPlainPart (hasher, memo.meshPolyZ);
	AddPlainPart (hasher, memo.meshLevelCoords);
	AddPlainPart (hasher, memo.meshLevelEnds);
	AddPlainPart (hasher, memo.pivotPolyCoords);
	AddPlainPart (hasher, memo.pivotPolyEnds);
	AddPlainPart (hasher, memo.shellProfileCoords);
	AddPlainPart (hasher, memo.shellProfileEnds);
	AddPlainPart (hasher, memo.shellProfileArcs);
	AddEntries (hasher, BeamHoleFields (), memo.beamHoles);
	AddEntries (hasher, ColumnSegmentFields (), memo.columnSegments);
	AddEntries (hasher, BeamSegmentFields (), memo.beamSegments);
	AddShapeParameters (hasher, memo.params);
	return hasher.Value ();
}

}
