// The platform's JSON reader: parses a text into a tree of values. Every access that does not
// fit the tree (a missing mandatory member, a value of another kind, an index past the end)
// throws JSONException, as does malformed text.
#pragma once

#include "GSRoot/Array.hpp"
#include "GSRoot/Exception.hpp"
#include "GSRoot/UniString.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace HTTP::Client { class BodyChannel; }

namespace JSON {

class JSONException : public GS::Exception {
public:
	using GS::Exception::Exception;
	const char* GetName () const override { return "JSON::JSONException"; }
};

class Value;
using ValueRef = std::shared_ptr<Value>;

class Value {
public:
	enum class Type { Null, Bool, Number, String, Array, Object };

	virtual ~Value () = default;
	Type GetType () const { return type; }

protected:
	explicit Value (Type type) : type (type) {}

private:
	Type type;
};

class NullValue : public Value {
public:
	static constexpr Type StaticType = Type::Null;
	NullValue () : Value (StaticType) {}
};

class BoolValue : public Value {
public:
	static constexpr Type StaticType = Type::Bool;
	explicit BoolValue (bool value) : Value (StaticType), value (value) {}
	bool Get () const { return value; }
private:
	bool value;
};

class NumberValue : public Value {
public:
	static constexpr Type StaticType = Type::Number;
	explicit NumberValue (double value) : Value (StaticType), value (value) {}
	double Get () const { return value; }
private:
	double value;
};

class StringValue : public Value {
public:
	static constexpr Type StaticType = Type::String;
	explicit StringValue (const GS::UniString& value) : Value (StaticType), value (value) {}
	const GS::UniString& Get () const { return value; }
private:
	GS::UniString value;
};

class ArrayValue : public Value {
public:
	static constexpr Type StaticType = Type::Array;
	ArrayValue () : Value (StaticType) {}

	USize GetSize () const { return items.GetSize (); }
	// Throws JSONException past the end.
	const ValueRef& Get (UIndex index) const;
	const ValueRef& operator[] (UIndex index) const { return Get (index); }
	auto begin () const { return items.begin (); }
	auto end () const { return items.end (); }

	void Add (ValueRef item) { items.Push (std::move (item)); }

private:
	GS::Array<ValueRef> items;
};

class ObjectValue : public Value {
public:
	static constexpr Type StaticType = Type::Object;
	ObjectValue () : Value (StaticType) {}

	// Null when the object has no such member; of repeated names the last one counts.
	ValueRef GetMember (const GS::UniString& name) const;
	// Throws JSONException when the object has no such member.
	ValueRef GetMandatoryMember (const GS::UniString& name) const;
	bool Contains (const GS::UniString& name) const { return GetMember (name) != nullptr; }

	USize GetSize () const { return members.GetSize (); }
	// Members in the order of the text.
	const std::pair<GS::UniString, ValueRef>& GetMemberAt (UIndex index) const { return members[index]; }

	void AddMember (const GS::UniString& name, ValueRef value) { members.Push ({ name, std::move (value) }); }

private:
	GS::Array<std::pair<GS::UniString, ValueRef>> members;
};

[[noreturn]] void ThrowWrongType (Value::Type expected, const Value* actual);

// The value as the given kind; throws JSONException when it is null or of another kind.
template <class T>
std::shared_ptr<T> Cast (const ValueRef& value)
{
	if (value == nullptr || value->GetType () != T::StaticType)
		ThrowWrongType (T::StaticType, value.get ());
	return std::static_pointer_cast<T> (value);
}

// Texts must be UTF-8. Nesting deeper than MaxDepth is refused, so that hostile input
// cannot exhaust the stack when the tree is torn down.
class JDOMParser {
public:
	static constexpr USize MaxDepth = 512;

	ValueRef Parse (std::string_view text) const;
	ValueRef Parse (const std::string& text) const { return Parse (std::string_view (text)); }
	ValueRef Parse (const char* text) const { return Parse (std::string_view (text)); }
	ValueRef Parse (const GS::UniString& text) const;
	// Reads the whole body first; bodies larger than MaxBodySize are refused.
	ValueRef Parse (HTTP::Client::BodyChannel& body) const;

	static constexpr UInt64 MaxBodySize = 64ull * 1024 * 1024;
};

}
