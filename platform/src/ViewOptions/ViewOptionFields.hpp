// The fields of the model view options and on-screen view options, by their API names: the project
// file writes them under these names, and a change of the plan window's options compares them one
// by one. Internal to acplatform.
#pragma once

#include "ACAPI/APIViewOptions.hpp"

#include <cstddef>

namespace acstub::model {

enum class ViewOptionKind {
	Int8,
	Bool,
	Int16,
	Int32
};

struct ViewOptionField {
	const char*    name;
	size_t         offset;
	ViewOptionKind kind;
};

// The model view options' fields (the library parts' block aside), then the on-screen ones.
extern const ViewOptionField ModelViewOptionFields[];
extern const size_t          ModelViewOptionFieldCount;
extern const ViewOptionField OnScreenViewOptionFields[];
extern const size_t          OnScreenViewOptionFieldCount;

Int32 ReadViewOption (const void* record, const ViewOptionField& field);
void WriteViewOption (void* record, const ViewOptionField& field, Int32 value);

}
