// GS::ObjectState: ordered fields of typed values.
#include "GSRoot/ObjectState.hpp"

#include <cmath>
#include <unordered_map>

namespace GS {

namespace {

// Below this many fields a linear scan beats hashing.
constexpr size_t IndexThreshold = 16;
// Most objects have a few fields: skip the first regrowths.
constexpr size_t SmallCapacity = 4;

constexpr double TwoPow63 = 9223372036854775808.0;
constexpr double TwoPow64 = 18446744073709551616.0;

thread_local ObjectStateLookupProbe* currentLookupProbe = nullptr;

}

struct ObjectState::NameIndex {
	std::unordered_map<std::string, UIndex> positions;
};

// ---- Value ------------------------------------------------------------------------------

ObjectState::Value& ObjectState::Value::operator= (Value&& other) noexcept
{
	if (this != &other) {
		data = std::move (other.data);
		other.data = std::monostate {};
	}
	return *this;
}

ObjectState::Value::~Value () = default;

const ObjectState* ObjectState::Value::GetObject () const
{
	const auto* object = std::get_if<Impl::DeepPtr<ObjectState>> (&data);
	return object != nullptr ? object->Get () : nullptr;
}

ObjectState* ObjectState::Value::GetObject ()
{
	auto* object = std::get_if<Impl::DeepPtr<ObjectState>> (&data);
	return object != nullptr ? object->Get () : nullptr;
}

const ObjectState::List* ObjectState::Value::GetList () const
{
	const auto* list = std::get_if<Impl::DeepPtr<List>> (&data);
	return list != nullptr ? list->Get () : nullptr;
}

ObjectState::List* ObjectState::Value::GetList ()
{
	auto* list = std::get_if<Impl::DeepPtr<List>> (&data);
	return list != nullptr ? list->Get () : nullptr;
}

// A real counts as an integer only when it is whole and in range; NaN and infinities never are.
bool ObjectState::Value::GetSigned (Int64 min, Int64 max, Int64& out) const
{
	Int64 value = 0;
	if (const Int64* i = GetInteger ()) {
		value = *i;
	} else if (const double* r = GetReal ()) {
		if (!(*r >= -TwoPow63 && *r < TwoPow63) || std::trunc (*r) != *r)
			return false;
		value = static_cast<Int64> (*r);
	} else {
		return false;
	}
	if (value < min || value > max)
		return false;
	out = value;
	return true;
}

bool ObjectState::Value::GetUnsigned (UInt64 max, UInt64& out) const
{
	UInt64 value = 0;
	if (const Int64* i = GetInteger ()) {
		if (*i < 0)
			return false;
		value = static_cast<UInt64> (*i);
	} else if (const double* r = GetReal ()) {
		if (!(*r >= 0.0 && *r < TwoPow64) || std::trunc (*r) != *r)
			return false;
		value = static_cast<UInt64> (*r);
	} else {
		return false;
	}
	if (value > max)
		return false;
	out = value;
	return true;
}

bool operator== (const ObjectState::Value& a, const ObjectState::Value& b)
{
	if (a.GetType () != b.GetType ())
		return false;
	switch (a.GetType ()) {
		case ObjectState::Type::Bool:		return *a.GetBool () == *b.GetBool ();
		case ObjectState::Type::Integer:	return *a.GetInteger () == *b.GetInteger ();
		case ObjectState::Type::Real:		return *a.GetReal () == *b.GetReal ();
		case ObjectState::Type::String:		return *a.GetString () == *b.GetString ();
		case ObjectState::Type::Object:		return *a.GetObject () == *b.GetObject ();
		case ObjectState::Type::List:		return *a.GetList () == *b.GetList ();
		default:							return true;
	}
}

// ---- ObjectState ------------------------------------------------------------------------

ObjectState::ObjectState () = default;

ObjectState::ObjectState (const ObjectState& other) :
	fields (other.fields),
	index (other.index ? std::make_unique<NameIndex> (*other.index) : nullptr)
{
}

ObjectState::ObjectState (ObjectState&& other) noexcept = default;

ObjectState& ObjectState::operator= (const ObjectState& other)
{
	if (this != &other) {
		ObjectState copy (other);
		*this = std::move (copy);
	}
	return *this;
}

ObjectState& ObjectState::operator= (ObjectState&& other) noexcept = default;

ObjectState::~ObjectState () = default;

UIndex ObjectState::Find (const std::string& name) const
{
	if (index) {
		const auto it = index->positions.find (name);
		return it == index->positions.end () ? NotFound : it->second;
	}
	for (size_t i = 0; i < fields.size (); ++i) {
		if (fields[i].name == name)
			return static_cast<UIndex> (i);
	}
	return NotFound;
}

ObjectState::Value& ObjectState::Set (const String& name, Value&& value)
{
	const UIndex present = Find (name.ToStd ());
	if (present != NotFound) {
		fields[present].value = std::move (value);
		return fields[present].value;
	}
	if (fields.capacity () == 0)
		fields.reserve (SmallCapacity);
	fields.push_back ({ name.ToStd (), std::move (value) });
	if (index) {
		index->positions.emplace (name.ToStd (), static_cast<UIndex> (fields.size () - 1));
	} else if (fields.size () >= IndexThreshold) {
		index = std::make_unique<NameIndex> ();
		index->positions.reserve (fields.size () * 2);
		for (size_t i = 0; i < fields.size (); ++i)
			index->positions.emplace (fields[i].name, static_cast<UIndex> (i));
	}
	return fields.back ().value;
}

void ReserveFields (ObjectState& state, USize count)
{
	state.fields.reserve (count);
}

bool ObjectState::AddNull (const String& name)
{
	Set (name, Value ());
	return true;
}

ObjectState::Value& ObjectState::AddValue (const String& name, Value value)
{
	return Set (name, std::move (value));
}

ObjectState& ObjectState::AddObject (const String& name)
{
	return *Set (name, Value (ObjectState ())).GetObject ();
}

// ---- the look-up probe ------------------------------------------------------------------

ObjectStateLookupProbe::ObjectStateLookupProbe (const ObjectState& observed) : observed (&observed), previous (currentLookupProbe)
{
	currentLookupProbe = this;
}

ObjectStateLookupProbe::~ObjectStateLookupProbe ()
{
	currentLookupProbe = previous;
}

void ObjectState::NoteLookup (const String& name) const
{
	if (currentLookupProbe != nullptr && currentLookupProbe->observed == this)
		currentLookupProbe->names.push_back (name.ToStd ());
}

const ObjectState::Value* ObjectState::GetValue (const String& name) const
{
	NoteLookup (name);
	const UIndex position = Find (name.ToStd ());
	return position == NotFound ? nullptr : &fields[position].value;
}

ObjectState::Type ObjectState::GetType (const String& name) const
{
	const Value* value = GetValue (name);
	return value == nullptr ? Type::Undefined : value->GetType ();
}

const ObjectState* ObjectState::GetObject (const String& name) const
{
	const Value* value = GetValue (name);
	return value == nullptr ? nullptr : value->GetObject ();
}

ObjectState::Processor::~Processor () = default;
void ObjectState::Processor::BoolFound (bool) {}
void ObjectState::Processor::IntFound (Int64) {}
void ObjectState::Processor::UIntFound (UInt64) {}
void ObjectState::Processor::RealFound (double) {}
void ObjectState::Processor::StringFound (const UniString&) {}
bool ObjectState::Processor::ObjectFound (const ObjectState&) { return true; }
void ObjectState::Processor::ObjectEntered () {}
void ObjectState::Processor::ObjectExited () {}
bool ObjectState::Processor::ListFound (USize) { return true; }
void ObjectState::Processor::ListEntered () {}
void ObjectState::Processor::ListExited () {}

static void EnumerateValue (const ObjectState::Value& value, ObjectState::Processor& processor)
{
	if (const bool* flag = value.GetBool ())
		processor.BoolFound (*flag);
	else if (const Int64* integer = value.GetInteger ())
		processor.IntFound (*integer);
	else if (const double* real = value.GetReal ())
		processor.RealFound (*real);
	else if (const std::string* text = value.GetString ())
		processor.StringFound (UniString (text->c_str (), CC_UTF8));
	else if (const ObjectState* object = value.GetObject ()) {
		if (processor.ObjectFound (*object)) {
			processor.ObjectEntered ();
			object->Enumerate (processor);
			processor.ObjectExited ();
		}
	} else if (const ObjectState::List* list = value.GetList ()) {
		if (processor.ListFound (static_cast<USize> (list->size ()))) {
			processor.ListEntered ();
			for (const ObjectState::Value& item : *list)
				EnumerateValue (item, processor);
			processor.ListExited ();
		}
	}
}

void ObjectState::Enumerate (Processor& processor) const
{
	for (UIndex i = 0; i < GetFieldCount (); ++i)
		EnumerateValue (GetFieldValue (i), processor);
}

bool ObjectState::Enumerate (const String& name, Processor& processor) const
{
	const Value* value = GetValue (name);
	if (value == nullptr)
		return false;
	EnumerateValue (*value, processor);
	return true;
}

bool ObjectState::IsList (const String& name) const
{
	return GetType (name) == Type::List;
}

bool ObjectState::Contains (const String& name) const
{
	NoteLookup (name);
	return Find (name.ToStd ()) != NotFound;
}

bool ObjectState::Remove (const String& name)
{
	const UIndex position = Find (name.ToStd ());
	if (position == NotFound)
		return false;
	fields.erase (fields.begin () + position);
	if (index) {
		index->positions.erase (name.ToStd ());
		for (auto& entry : index->positions) {
			if (entry.second > position)
				--entry.second;
		}
	}
	return true;
}

bool ObjectState::IsEmpty () const
{
	return fields.empty ();
}

USize ObjectState::GetFieldCount () const
{
	return static_cast<USize> (fields.size ());
}

void ObjectState::GetFieldNames (Array<String>& names) const
{
	names.Clear ();
	names.SetCapacity (GetFieldCount ());
	for (const Field& field : fields)
		names.Push (String (field.name));
}

const std::string& ObjectState::GetFieldName (UIndex position) const
{
	return fields.at (position).name;
}

const ObjectState::Value& ObjectState::GetFieldValue (UIndex position) const
{
	return fields.at (position).value;
}

bool operator== (const ObjectState& a, const ObjectState& b)
{
	if (a.fields.size () != b.fields.size ())
		return false;
	for (size_t i = 0; i < a.fields.size (); ++i) {
		if (a.fields[i].name != b.fields[i].name || !(a.fields[i].value == b.fields[i].value))
			return false;
	}
	return true;
}

}
