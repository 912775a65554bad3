// The JavaScript values and objects that travel between a browser page and the add-on.
#include "JS/JSObject.hpp"

#include <cmath>
#include <limits>

namespace JS {

Base::~Base () = default;

Value::Value () = default;
Value::Value (bool value) : type (BOOL), boolValue (value) {}
Value::Value (Int32 value) : type (INTEGER), integerValue (value) {}
Value::Value (double value) : type (DOUBLE), doubleValue (value) {}
Value::Value (const GS::UniString& value) : type (STRING), stringValue (value) {}

// Follows JavaScript truthiness: 0, NaN and the empty string are false. A string counts by its
// length alone, so "0" and "false" both give true.
bool Value::GetBool () const
{
	switch (type) {
		case BOOL:		return boolValue;
		case INTEGER:	return integerValue != 0;
		case DOUBLE:	return doubleValue != 0.0 && !std::isnan (doubleValue);
		case STRING:	return !stringValue.IsEmpty ();
		default:		return false;
	}
}

// Strings are not parsed: "42" gives 0. A double of -2.7 gives -2, and 3e9 gives 2147483647.
Int32 Value::GetInteger () const
{
	switch (type) {
		case INTEGER:	return integerValue;
		case BOOL:		return boolValue ? 1 : 0;
		case DOUBLE: {
			// Cut toward zero; a value outside Int32 stops at its bound rather than being undefined.
			if (std::isnan (doubleValue))
				return 0;
			const double cut = std::trunc (doubleValue);
			// Both bounds are tested as doubles before the cast, because casting an out-of-range
			// double to an integer is undefined. Each bound is exactly representable in a double.
			if (cut <= static_cast<double> (std::numeric_limits<Int32>::min ()))
				return std::numeric_limits<Int32>::min ();
			if (cut >= static_cast<double> (std::numeric_limits<Int32>::max ()))
				return std::numeric_limits<Int32>::max ();
			return static_cast<Int32> (cut);
		}
		default:		return 0;
	}
}

double Value::GetDouble () const
{
	switch (type) {
		case DOUBLE:	return doubleValue;
		case INTEGER:	return integerValue;
		case BOOL:		return boolValue ? 1.0 : 0.0;
		default:		return 0.0;
	}
}

// Numbers and booleans are not formatted; they give an empty string.
GS::UniString Value::GetString () const
{
	return type == STRING ? stringValue : GS::UniString ();
}

Function::Function (const GS::UniString& name, Handler handler) : name (name), handler (std::move (handler)) {}

// A function with an empty handler answers an empty reference instead of throwing
// std::bad_function_call, so callers must allow for one.
GS::Ref<Base> Function::Call (GS::Ref<Base> argument) const
{
	return handler ? handler (std::move (argument)) : GS::Ref<Base> ();
}

Object::Object (const GS::UniString& name) : name (name) {}

}
