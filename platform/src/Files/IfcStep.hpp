// A reader of ISO 10303-21 exchange files (the STEP text form that IFC files take), independent of
// any schema: the header's schema names and the DATA sections' instances by id. Internal to
// acplatform.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace acstub::step {

struct Value {
	enum Kind { Null, Derived, Text, Integer, Real, Ref, Enum, Binary, List, Typed } kind = Null;
	std::string        text;		// Text (as UTF-8), Enum, Binary, the type name of Typed
	double             number = 0.0;	// Integer and Real
	std::int64_t       ref = 0;
	std::vector<Value> items;		// List; the one argument of Typed

	bool IsNumber () const { return kind == Integer || kind == Real; }
	// The value, or a Typed value's argument (IFCLENGTHMEASURE(2.5) reads 2.5).
	const Value& Bare () const { return kind == Typed && !items.empty () ? items.front () : *this; }
};

struct Instance {
	std::string        type;	// upper case, as the file spells it
	std::vector<Value> args;
};

struct File {
	std::vector<std::string>                    schemas;	// FILE_SCHEMA's names, upper case
	std::unordered_map<std::int64_t, Instance>  instances;
	std::vector<std::int64_t>                   order;		// the ids in the file's order
	// Complex instances (several partial types in one) are kept by id only, so a reference to one
	// is no reference to nothing.
	std::unordered_set<std::int64_t>            complex;
};

// Parses the whole text; on a fault answers false with what is wrong and where in `problem`.
// Every reference must name an instance of the file.
bool Parse (std::string_view text, File& file, std::string& problem);

}
