// GS::ObjectState: a JSON-like value tree whose root is an object. Fields keep their insertion
// order, copies are deep, and a typed Get answers false (leaving its target alone) for a field
// that is missing, null, or of another kind.
#pragma once

#include "GSRoot/Array.hpp"
#include "GSRoot/Definitions.hpp"
#include "GSRoot/String.hpp"
#include "GSRoot/UniString.hpp"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace GS {

namespace Impl {

// Blocks of the value store. Small ones are kept, once freed, for the next tree the thread builds,
// so building and freeing many small objects does not go through the general allocator each time.
void* AllocateBlock (size_t bytes);
void  FreeBlock (void* block, size_t bytes) noexcept;
// What a text value reads as a UniString: the same as converting its bytes through std::string.
UniString UniStringOfUtf8 (std::string_view utf8);

template <typename T> struct IsGSArray : std::false_type {};
template <typename T> struct IsGSArray<Array<T>> : std::true_type {};

}

class ObjectState {
public:
	enum class Type { Undefined, Null, Bool, Integer, Real, String, Object, List };

	class Value;
	class List;

	// Appends to a list field; valid while its ObjectState lives (moved or not) and keeps the field.
	template <typename T>
	class ListAdder {
	public:
		explicit ListAdder (List* list) : list (list) {}
		void operator() (const T& item) const;
		void operator() (T&& item) const;
	private:
		List* list;
	};

	ObjectState ();
	ObjectState (const ObjectState& other);
	ObjectState (ObjectState&& other) noexcept;
	ObjectState& operator= (const ObjectState& other);
	ObjectState& operator= (ObjectState&& other) noexcept;
	~ObjectState ();

	// Adding a present name replaces its value in place, keeping its position.
	template <typename V>
	bool Add (const String& name, V&& value);
	bool AddNull (const String& name);
	Value& AddValue (const String& name, Value value);
	// The returned object stays valid while this object lives (moved or not) and keeps the field.
	ObjectState& AddObject (const String& name);
	// The field exists as [] at once.
	template <typename T>
	ListAdder<T> AddList (const String& name);

	template <typename T>
	bool Get (const String& name, T& out) const;

	const Value*       GetValue (const String& name) const;
	Type               GetType (const String& name) const;

	// Tells the processor what the fields' values hold, in order; lists and objects are entered
	// only when its ListFound or ObjectFound answers true.
	class Processor;
	void Enumerate (Processor& processor) const;
	// The same for the value of the one field; false when there is no such field.
	bool Enumerate (const String& name, Processor& processor) const;
	const ObjectState* GetObject (const String& name) const;
	// Whether the field holds a list.
	bool               IsList (const String& name) const;
	bool               Contains (const String& name) const;
	bool               Remove (const String& name);

	bool  IsEmpty () const;
	USize GetFieldCount () const;
	void  GetFieldNames (Array<String>& names) const;
	// Fields by position, in insertion order.
	const std::string& GetFieldName (UIndex index) const;
	const Value&       GetFieldValue (UIndex index) const;

	// Compares fields in order.
	friend bool operator== (const ObjectState& a, const ObjectState& b);

	// For readers that know an object's size before its fields come: room for that many at once.
	friend void ReserveFields (ObjectState& state, USize count);
	// For readers: adds a field, taking the name's text (a present name is replaced in place).
	friend Value& AddReadField (ObjectState& state, std::string&& name, Value&& value);
	// For answers, built once and then written: adds a field as Add does (a present name replaced
	// in place), but the object gets no name index however many fields it has; a look-up walks them.
	friend Value& AddAnswerField (ObjectState& state, std::string&& name, Value&& value);

private:
	friend class Value;
	struct Field;
	struct NameIndex;

	static constexpr UIndex NotFound = MaxUIndex;

	// An object held by a value lives in one block with room for its first fields just behind it.
	explicit ObjectState (Field* inlineFields, USize inlineCapacity) noexcept;

	UIndex Find (const std::string& name) const;
	Value& Set (const String& name, Value&& value);
	Value& Set (std::string&& name, Value&& value);
	Value& Append (std::string&& name, Value&& value);
	void   Reserve (USize size);
	void   CopyFieldsOf (const ObjectState& other);
	void   TakeFieldsOf (ObjectState& other) noexcept;
	void   Release () noexcept;
	Field* InlineFields () const;
	bool   HoldsInlineFields () const { return blockRoom > 0 && fields == InlineFields (); }
	void   NoteLookup (const String& name) const;

	Field*     fields = nullptr;
	NameIndex* index = nullptr;		// built once an object has many fields
	USize      count = 0;
	USize      capacity = 0;
	USize      blockRoom = 0;		// fields that fit in the block behind an object held by a value
};

// A value is 16 bytes: scalars inline, a text, object or list in a block of its own (an object or
// list with its first members in the same block; a text with its bytes, so that writing a tree
// reads each text from the block beside its neighbours instead of a buffer somewhere on the heap).
class ObjectState::Value {
public:
	Value () noexcept = default;
	// Integers go in as integers (an unsigned one above the Int64 range as a real), floating
	// point as reals, text as UTF-8, GS::Array as a list.
	template <typename V> requires (!std::is_same_v<std::remove_cvref_t<V>, Value>)
	Value (V&& value) { Assign (std::forward<V> (value)); }

	Value (const Value& other);
	Value (Value&& other) noexcept : data (other.data), type (other.type) { other.type = Type::Null; }
	Value& operator= (const Value& other);
	Value& operator= (Value&& other) noexcept;
	~Value () { if (type >= Type::String) Release (); }

	// For readers that know a container's size before its members come: an empty object or list
	// with room for that many.
	static Value ObjectWithRoom (USize fieldCount);
	static Value ListWithRoom (USize itemCount);

	Type GetType () const { return type; }
	bool IsNull () const { return type == Type::Null; }

	// Each answers nullptr when the value is of another kind.
	const bool*        GetBool () const { return type == Type::Bool ? &data.boolean : nullptr; }
	const Int64*       GetInteger () const { return type == Type::Integer ? &data.integer : nullptr; }
	const double*      GetReal () const { return type == Type::Real ? &data.real : nullptr; }
	// A text's bytes (UTF-8, followed by a terminating zero), valid while the value holds them.
	const std::string_view* GetString () const { return type == Type::String ? data.text : nullptr; }
	const ObjectState* GetObject () const { return type == Type::Object ? data.object : nullptr; }
	ObjectState*       GetObject () { return type == Type::Object ? data.object : nullptr; }
	const List*        GetList () const { return type == Type::List ? data.list : nullptr; }
	List*              GetList () { return type == Type::List ? data.list : nullptr; }

	// The conversions of ObjectState::Get.
	template <typename T>
	bool Get (T& out) const;

	friend bool operator== (const Value& a, const Value& b);

private:
	template <typename V>
	void Assign (V&& value);
	void SetText (std::string_view text);
	void SetObject (ObjectState&& object);
	void SetObject (const ObjectState& object);
	void SetList (List&& list);
	void SetList (const List& list);
	void Release () noexcept;
	bool GetSigned (Int64 min, Int64 max, Int64& out) const;
	bool GetUnsigned (UInt64 max, UInt64& out) const;

	union Data {
		bool         boolean;
		Int64        integer;
		double       real;
		std::string_view* text;		// the view heads the block its bytes follow
		ObjectState* object;
		List*        list;
	};
	Data data { .integer = 0 };
	Type type = Type::Null;
};

// The members of a list, in one block; reads like a std::vector<Value>. A list held by a value
// lives in one block with room for its first members just behind it, and stays where it is
// while the value lives.
class ObjectState::List {
public:
	using value_type = Value;
	using size_type = size_t;
	using difference_type = std::ptrdiff_t;
	using reference = Value&;
	using const_reference = const Value&;
	using iterator = Value*;
	using const_iterator = const Value*;

	List () noexcept = default;
	List (std::initializer_list<Value> values);
	List (const List& other);
	List (List&& other) noexcept;
	List& operator= (const List& other);
	List& operator= (List&& other) noexcept;
	~List () { Release (); }

	size_t size () const { return count; }
	bool   empty () const { return count == 0; }
	size_t capacity () const { return room; }
	void   reserve (size_t size) { if (size > room) Grow (size); }
	void   clear () noexcept;

	Value*       data () { return items; }
	const Value* data () const { return items; }
	Value&       operator[] (size_t index) { return items[index]; }
	const Value& operator[] (size_t index) const { return items[index]; }
	Value&       at (size_t index);
	const Value& at (size_t index) const;
	Value&       front () { return items[0]; }
	const Value& front () const { return items[0]; }
	Value&       back () { return items[count - 1]; }
	const Value& back () const { return items[count - 1]; }
	Value*       begin () { return items; }
	Value*       end () { return items + count; }
	const Value* begin () const { return items; }
	const Value* end () const { return items + count; }

	void push_back (const Value& value) { emplace_back (value); }
	void push_back (Value&& value) { emplace_back (std::move (value)); }
	template <typename... A>
	Value& emplace_back (A&&... arguments);
	void pop_back () noexcept;

	friend bool operator== (const List& a, const List& b);

private:
	friend class Value;

	explicit List (Value* inlineItems, size_t inlineCapacity) noexcept;
	static List* NewNode (size_t room);
	static void  FreeNode (List* list) noexcept;

	void   Grow (size_t size);
	void   Release () noexcept;
	void   TakeItemsOf (List& other) noexcept;
	Value* InlineItems () const;
	bool   HoldsInlineItems () const { return blockRoom > 0 && items == InlineItems (); }

	Value*   items = nullptr;
	uint32_t count = 0;
	uint32_t room = 0;
	uint32_t blockRoom = 0;		// members that fit in the block behind a list held by a value
};

// What ObjectState::Enumerate reports, value by value. Integers come as IntFound (they are held
// as signed 64-bit values); null values are passed over.
class ObjectState::Processor {
public:
	virtual ~Processor ();
	virtual void BoolFound (bool value);
	virtual void IntFound (Int64 value);
	virtual void UIntFound (UInt64 value);
	virtual void RealFound (double value);
	virtual void StringFound (const UniString& value);
	virtual bool ObjectFound (const ObjectState& value);
	virtual void ObjectEntered ();
	virtual void ObjectExited ();
	virtual bool ListFound (USize size);
	virtual void ListEntered ();
	virtual void ListExited ();
};

// A test instrument: while a probe lives, the names that code on its thread looks up on the one
// object it watches (Get, GetValue, GetType, GetObject, Contains) are recorded in order. The
// stand-in's JSON interface uses it to tell which parameters a command reads.
class ObjectStateLookupProbe {
public:
	explicit ObjectStateLookupProbe (const ObjectState& observed);
	~ObjectStateLookupProbe ();
	ObjectStateLookupProbe (const ObjectStateLookupProbe&) = delete;
	ObjectStateLookupProbe& operator= (const ObjectStateLookupProbe&) = delete;

	const std::vector<std::string>& GetLookedUpNames () const { return names; }

private:
	friend class ObjectState;

	const ObjectState*       observed;
	ObjectStateLookupProbe*  previous;	// probes nest: an inner one watches until it ends
	std::vector<std::string> names;
};

struct ObjectState::Field {
	std::string name;
	Value       value;
};

template <typename V>
void ObjectState::Value::Assign (V&& value)
{
	using D = std::remove_cvref_t<V>;
	using Decayed = std::decay_t<V>;
	if constexpr (std::is_same_v<D, std::nullptr_t>) {
	} else if constexpr (std::is_same_v<D, bool>) {
		data.boolean = value;
		type = Type::Bool;
	} else if constexpr (std::is_enum_v<D>) {
		Assign (static_cast<std::underlying_type_t<D>> (value));
	} else if constexpr (std::is_integral_v<D> && std::is_signed_v<D>) {
		data.integer = static_cast<Int64> (value);
		type = Type::Integer;
	} else if constexpr (std::is_integral_v<D>) {
		if (static_cast<UInt64> (value) <= static_cast<UInt64> (std::numeric_limits<Int64>::max ())) {
			data.integer = static_cast<Int64> (value);
			type = Type::Integer;
		} else {
			data.real = static_cast<double> (value);
			type = Type::Real;
		}
	} else if constexpr (std::is_floating_point_v<D>) {
		data.real = static_cast<double> (value);
		type = Type::Real;
	} else if constexpr (std::is_same_v<Decayed, const char*> || std::is_same_v<Decayed, char*>) {
		const char* text = value;
		SetText (text != nullptr ? std::string_view (text) : std::string_view ());
	} else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>) {
		SetText (value);
	} else if constexpr (std::is_same_v<D, String>) {
		SetText (value.ToStd ());
	} else if constexpr (std::is_same_v<D, UniString>) {
		SetText (value.ToUTF8 ());
	} else if constexpr (std::is_same_v<D, ObjectState> || std::is_same_v<D, List>) {
		if constexpr (std::is_lvalue_reference_v<V>)
			if constexpr (std::is_same_v<D, List>) SetList (static_cast<const D&> (value)); else SetObject (static_cast<const D&> (value));
		else
			if constexpr (std::is_same_v<D, List>) SetList (std::move (value)); else SetObject (std::move (value));
	} else if constexpr (Impl::IsGSArray<D>::value) {
		List list;
		list.reserve (value.GetSize ());
		for (auto&& item : value) {
			if constexpr (std::is_lvalue_reference_v<V>)
				list.emplace_back (item);
			else
				list.emplace_back (std::move (item));
		}
		SetList (std::move (list));
	} else {
		static_assert (sizeof (D) == 0, "GS::ObjectState cannot hold this type");
	}
}

template <typename T>
bool ObjectState::Value::Get (T& out) const
{
	if constexpr (std::is_same_v<T, bool>) {
		if (const bool* b = GetBool ()) {
			out = *b;
			return true;
		}
		return false;
	} else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
		Int64 value = 0;
		if (!GetSigned (std::numeric_limits<T>::min (), std::numeric_limits<T>::max (), value))
			return false;
		out = static_cast<T> (value);
		return true;
	} else if constexpr (std::is_integral_v<T>) {
		UInt64 value = 0;
		if (!GetUnsigned (std::numeric_limits<T>::max (), value))
			return false;
		out = static_cast<T> (value);
		return true;
	} else if constexpr (std::is_floating_point_v<T>) {
		if (const Int64* i = GetInteger ())
			out = static_cast<T> (*i);
		else if (const double* r = GetReal ())
			out = static_cast<T> (*r);
		else
			return false;
		return true;
	} else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, String> || std::is_same_v<T, UniString>) {
		if (const std::string_view* s = GetString ()) {
			if constexpr (std::is_same_v<T, UniString>)
				out = Impl::UniStringOfUtf8 (*s);
			else
				out = T (std::string (*s));
			return true;
		}
		return false;
	} else if constexpr (std::is_same_v<T, ObjectState>) {
		if (const ObjectState* object = GetObject ()) {
			out = *object;
			return true;
		}
		return false;
	} else if constexpr (std::is_same_v<T, Value>) {
		out = *this;
		return true;
	} else if constexpr (Impl::IsGSArray<T>::value) {
		const List* list = GetList ();
		if (list == nullptr)
			return false;
		T result;
		result.SetCapacity (static_cast<USize> (list->size ()));
		for (const Value& item : *list) {
			typename T::value_type converted {};
			if (!item.Get (converted))
				return false;
			result.Push (std::move (converted));
		}
		out = std::move (result);
		return true;
	} else {
		static_assert (sizeof (T) == 0, "GS::ObjectState cannot read into this type");
	}
}

template <typename... A>
ObjectState::Value& ObjectState::List::emplace_back (A&&... arguments)
{
	Value* slot = nullptr;
	if (count < room) {
		slot = new (items + count) Value (std::forward<A> (arguments)...);
	} else {
		// The arguments may be members of this list: make the value before the members move.
		Value value (std::forward<A> (arguments)...);
		Grow (size_t (count) + 1);
		slot = new (items + count) Value (std::move (value));
	}
	++count;
	return *slot;
}

template <typename T>
void ObjectState::ListAdder<T>::operator() (const T& item) const
{
	list->emplace_back (item);
}

template <typename T>
void ObjectState::ListAdder<T>::operator() (T&& item) const
{
	list->emplace_back (std::move (item));
}

template <typename V>
bool ObjectState::Add (const String& name, V&& value)
{
	Set (name, Value (std::forward<V> (value)));
	return true;
}

template <typename T>
ObjectState::ListAdder<T> ObjectState::AddList (const String& name)
{
	return ListAdder<T> (Set (name, Value (List ())).GetList ());
}

template <typename T>
bool ObjectState::Get (const String& name, T& out) const
{
	const Value* value = GetValue (name);
	return value != nullptr && value->Get (out);
}

}
