// What a GSMObject::Modifier changes: a copy of the part file's content, written back when the
// modification succeeds. Internal to acplatform.
#pragma once

#include "ACAPI/Library.hpp"
#include "Core/ProjectState.hpp"

namespace ACAPI::Library {

struct Modifier::Content {
	acstub::model::LibraryPartData data;
};

}
