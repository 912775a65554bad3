// Builds field descriptions from the members themselves: the kind follows from the member's type,
// so a table lists names only. Internal to the field tables.
#pragma once

#include "Records/RecordFields.hpp"
#include "ACAPI/APIAttributes.hpp"
#include "ACAPI/APIElementMemo.hpp"
#include "ACAPI/APIStories.hpp"

#include <type_traits>
#include <utility>

namespace acstub::model {

// The table of a nested record type; defined for every record that a table refers to.
template <typename R>
const FieldTable& TableFor ();

// Maps one member type to its kind by exact match, so a typedef counts as the type it names. A
// type matched by no test becomes Struct and needs a TableFor definition, else the link fails.
template <typename T>
constexpr FieldKind LeafKindOf ()
{
	using K = FieldKind;
	// Enums are stored as Int32, hence the size check: typeID of API_ElemType, an API_ElemTypeID,
	// takes this way.
	if constexpr (std::is_same_v<T, bool>) return K::Bool;
	else if constexpr (std::is_enum_v<T>) { static_assert (sizeof (T) == 4); return K::Int32; }
	else if constexpr (std::is_same_v<T, ::Int8>) return K::Int8;
	else if constexpr (std::is_same_v<T, ::UInt8>) return K::UInt8;
	else if constexpr (std::is_same_v<T, ::Int16>) return K::Int16;
	else if constexpr (std::is_same_v<T, ::UInt16>) return K::UInt16;
	else if constexpr (std::is_same_v<T, ::Int32>) return K::Int32;
	else if constexpr (std::is_same_v<T, ::UInt32>) return K::UInt32;
	else if constexpr (std::is_same_v<T, ::UInt64>) return K::UInt64;
	else if constexpr (std::is_same_v<T, double>) return K::Double;
	else if constexpr (std::is_same_v<T, API_Coord>) return K::Coord;
	else if constexpr (std::is_same_v<T, API_Coord3D>) return K::Coord3D;
	else if constexpr (std::is_same_v<T, API_Guid>) return K::Guid;
	else if constexpr (std::is_same_v<T, API_AttributeIndex>) return K::AttrIndex;
	else if constexpr (std::is_same_v<T, APIOptional<short>>) return K::OptShort;
	else if constexpr (std::is_same_v<T, APIOptional<API_AttributeIndex>>) return K::OptAttrIndex;
	else if constexpr (std::is_same_v<T, API_RGBColor>) return K::RGB;
	else if constexpr (std::is_same_v<T, API_Tranmat>) return K::Tranmat;
	else if constexpr (std::is_pointer_v<T>) return K::Pointer;
	else return K::Struct;
}

template <typename T>
FieldDesc MakeField (const char* name, size_t offset)
{
	static_assert (std::is_trivially_copyable_v<T>);
	if constexpr (std::is_array_v<T>) {
		using E = std::remove_extent_t<T>;
		constexpr size_t count = std::extent_v<T>;
		if constexpr (std::is_same_v<E, char16_t>)
			return { name, offset, sizeof (T), FieldKind::UniText, count, sizeof (E), alignof (E), nullptr };
		else if constexpr (std::is_same_v<E, char>)
			return { name, offset, sizeof (T), FieldKind::Utf8Text, count, sizeof (E), alignof (E), nullptr };
		else {
			// Describe one element first, then widen the entry to the whole array. For double[3]
			// the element gives size 8 and count 1, which become 24 and 3; kind, element size,
			// alignment and nested table stay those of one double.
			FieldDesc entry = MakeField<E> (name, offset);
			entry.size = sizeof (T);
			entry.count = count;
			return entry;
		}
	} else {
		constexpr FieldKind kind = LeafKindOf<T> ();
		const FieldTable* sub = nullptr;
		// Only a Struct kind may name TableFor<T>, because leaf types have no table to link to.
		// The call builds the nested table before the outer one is finished.
		if constexpr (kind == FieldKind::Struct)
			sub = &TableFor<T> ();
		return { name, offset, sizeof (T), kind, 1, sizeof (T), alignof (T), sub };
	}
}

enum TableShape { Record, ValueRecord };

template <typename R>
FieldTable MakeTable (const char* name, TableShape shape, std::initializer_list<FieldDesc> fields)
{
	// offsetof needs standard layout, and describing a record as plain bytes needs trivial
	// copying.
	static_assert (std::is_trivially_copyable_v<R> && std::is_standard_layout_v<R>);
	return { name, sizeof (R), alignof (R), fields, shape == ValueRecord };
}

}

// Needs an alias Rec for the record in the scope where it is used. decltype of a plain member
// access gives the declared type, so an array arrives as an array with its length and not as a
// pointer.
#define F(member) ::acstub::model::MakeField<decltype (std::declval<Rec&> ().member)> (#member, offsetof (Rec, member))

// The static table is built on the first call and the same object is returned ever after, so
// references and sub pointers to it stay valid. Lists may end in a comma, as a braced list allows
// one.
#define TABLE(shape, R, ...)                                                             \
	template <>                                                                          \
	const FieldTable& TableFor<R> ()                                                     \
	{                                                                                    \
		using Rec = R;                                                                   \
		static const FieldTable table = MakeTable<Rec> (#R, shape, { __VA_ARGS__ });     \
		return table;                                                                    \
	}
