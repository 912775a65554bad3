// The values a browser page and the add-on hand each other: plain values, arrays, objects
// whose functions the page calls, and the functions themselves.
#pragma once

#include "GSRoot/Definitions.hpp"
#include "GSRoot/Ref.hpp"
#include "GSRoot/UniString.hpp"

#include <functional>
#include <vector>

namespace JS {

class Base {
public:
	virtual ~Base ();
};

class Value : public Base {
public:
	enum ValueType { UNDEFINED, BOOL, INTEGER, DOUBLE, STRING };

	Value ();
	explicit Value (bool value);
	explicit Value (Int32 value);
	explicit Value (double value);
	explicit Value (const GS::UniString& value);
	explicit Value (const char* value) : Value (GS::UniString (value)) {}

	ValueType GetType () const { return type; }
	bool GetBool () const;
	// INTEGER as is, DOUBLE cut toward zero (kept inside Int32, NaN reads 0), BOOL 0/1, others 0.
	Int32 GetInteger () const;
	double GetDouble () const;
	// STRING only, else empty.
	GS::UniString GetString () const;

private:
	ValueType     type = UNDEFINED;
	bool          boolValue = false;
	Int32         integerValue = 0;
	double        doubleValue = 0.0;
	GS::UniString stringValue;
};

class Array : public Base {
public:
	void AddItem (GS::Ref<Base> item) { items.push_back (std::move (item)); }
	const std::vector<GS::Ref<Base>>& GetItemArray () const { return items; }

private:
	std::vector<GS::Ref<Base>> items;
};

class Function : public Base {
public:
	using Handler = std::function<GS::Ref<Base> (GS::Ref<Base>)>;

	Function (const GS::UniString& name, Handler handler);

	const GS::UniString& GetName () const { return name; }
	// Runs the handler; no handler answers nothing (undefined in the page).
	GS::Ref<Base> Call (GS::Ref<Base> argument) const;

private:
	GS::UniString name;
	Handler       handler;
};

class Object : public Base {
public:
	explicit Object (const GS::UniString& name = GS::UniString ());

	void AddItem (GS::Ref<Base> item) { items.push_back (std::move (item)); }
	const GS::UniString& GetName () const { return name; }
	const std::vector<GS::Ref<Base>>& GetItemArray () const { return items; }

private:
	GS::UniString              name;
	std::vector<GS::Ref<Base>> items;
};

}
