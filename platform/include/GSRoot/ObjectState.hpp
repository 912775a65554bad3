// GS::ObjectState: a JSON-like value tree whose root is an object. Fields keep their insertion
// order, copies are deep, and a typed Get answers false (leaving its target alone) for a field
// that is missing, null, or of another kind.
#pragma once

#include "GSRoot/Array.hpp"
#include "GSRoot/Definitions.hpp"
#include "GSRoot/String.hpp"
#include "GSRoot/UniString.hpp"

#include <cstddef>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace GS {

namespace Impl {

// An owning pointer that copies its object, so nested objects and lists keep value semantics
// while their addresses stay put when the containing vector grows.
template <typename T>
class DeepPtr {
public:
	explicit DeepPtr (T* object) : object (object) {}
	DeepPtr (const DeepPtr& other) : object (other.object ? new T (*other.object) : nullptr) {}
	DeepPtr (DeepPtr&&) noexcept = default;
	DeepPtr& operator= (const DeepPtr& other) { object.reset (other.object ? new T (*other.object) : nullptr); return *this; }
	DeepPtr& operator= (DeepPtr&&) noexcept = default;

	T* Get () const { return object.get (); }

private:
	std::unique_ptr<T> object;
};

template <typename T> struct IsGSArray : std::false_type {};
template <typename T> struct IsGSArray<Array<T>> : std::true_type {};

}

class ObjectState {
public:
	enum class Type { Undefined, Null, Bool, Integer, Real, String, Object, List };

	class Value;
	using List = std::vector<Value>;

	// Appends to a list field; valid while its ObjectState lives, is not moved, and keeps the field.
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
	// The returned object stays valid while this object lives and keeps the field.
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

private:
	struct Field;
	struct NameIndex;

	static constexpr UIndex NotFound = MaxUIndex;

	UIndex Find (const std::string& name) const;
	Value& Set (const String& name, Value&& value);
	void   NoteLookup (const String& name) const;

	std::vector<Field> fields;
	std::unique_ptr<NameIndex> index;	// built once an object has many fields
};

class ObjectState::Value {
public:
	Value () = default;
	// Integers go in as integers (an unsigned one above the Int64 range as a real), floating
	// point as reals, text as UTF-8, GS::Array as a list.
	template <typename V> requires (!std::is_same_v<std::remove_cvref_t<V>, Value>)
	Value (V&& value) { Assign (std::forward<V> (value)); }

	Value (const Value& other) = default;
	Value (Value&& other) noexcept : data (std::move (other.data)) { other.data = std::monostate {}; }
	Value& operator= (const Value& other) = default;
	Value& operator= (Value&& other) noexcept;
	~Value ();

	Type GetType () const { return static_cast<Type> (data.index () + 1); }
	bool IsNull () const { return data.index () == 0; }

	// Each answers nullptr when the value is of another kind.
	const bool*        GetBool () const { return std::get_if<bool> (&data); }
	const Int64*       GetInteger () const { return std::get_if<Int64> (&data); }
	const double*      GetReal () const { return std::get_if<double> (&data); }
	const std::string* GetString () const { return std::get_if<std::string> (&data); }
	const ObjectState* GetObject () const;
	ObjectState*       GetObject ();
	const List*        GetList () const;
	List*              GetList ();

	// The conversions of ObjectState::Get.
	template <typename T>
	bool Get (T& out) const;

	friend bool operator== (const Value& a, const Value& b);

private:
	template <typename V>
	void Assign (V&& value);
	bool GetSigned (Int64 min, Int64 max, Int64& out) const;
	bool GetUnsigned (UInt64 max, UInt64& out) const;

	std::variant<std::monostate, bool, Int64, double, std::string, Impl::DeepPtr<ObjectState>, Impl::DeepPtr<List>> data;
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

// Under the sanitizers GCC loses track of which alternative the variant holds when it is replaced,
// and warns that an uninitialised one may be destroyed: a variant always holds a constructed one.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
template <typename V>
void ObjectState::Value::Assign (V&& value)
{
	using D = std::remove_cvref_t<V>;
	using Decayed = std::decay_t<V>;
	if constexpr (std::is_same_v<D, std::nullptr_t>) {
	} else if constexpr (std::is_same_v<D, bool>) {
		data = value;
	} else if constexpr (std::is_enum_v<D>) {
		*this = Value (static_cast<std::underlying_type_t<D>> (value));
	} else if constexpr (std::is_integral_v<D> && std::is_signed_v<D>) {
		data = static_cast<Int64> (value);
	} else if constexpr (std::is_integral_v<D>) {
		if (static_cast<UInt64> (value) <= static_cast<UInt64> (std::numeric_limits<Int64>::max ()))
			data = static_cast<Int64> (value);
		else
			data = static_cast<double> (value);
	} else if constexpr (std::is_floating_point_v<D>) {
		data = static_cast<double> (value);
	} else if constexpr (std::is_same_v<Decayed, const char*> || std::is_same_v<Decayed, char*>) {
		data = String (value).ToStd ();
	} else if constexpr (std::is_same_v<D, std::string>) {
		data = std::string (std::forward<V> (value));
	} else if constexpr (std::is_same_v<D, std::string_view>) {
		data = std::string (value);
	} else if constexpr (std::is_same_v<D, String>) {
		data = value.ToStd ();
	} else if constexpr (std::is_same_v<D, UniString>) {
		data = value.ToUTF8 ();
	} else if constexpr (std::is_same_v<D, ObjectState>) {
		data = Impl::DeepPtr<ObjectState> (new ObjectState (std::forward<V> (value)));
	} else if constexpr (std::is_same_v<D, List>) {
		data = Impl::DeepPtr<List> (new List (std::forward<V> (value)));
	} else if constexpr (Impl::IsGSArray<D>::value) {
		List list;
		list.reserve (value.GetSize ());
		for (auto&& item : value) {
			if constexpr (std::is_lvalue_reference_v<V>)
				list.emplace_back (item);
			else
				list.emplace_back (std::move (item));
		}
		data = Impl::DeepPtr<List> (new List (std::move (list)));
	} else {
		static_assert (sizeof (D) == 0, "GS::ObjectState cannot hold this type");
	}
}
#pragma GCC diagnostic pop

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
		if (const std::string* s = GetString ()) {
			out = T (*s);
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
