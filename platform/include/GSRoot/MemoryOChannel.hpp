// An output channel into memory that grows as it is written.
#pragma once

#include "GSRoot/Definitions.hpp"

#include <vector>

namespace GS {

class MemoryOChannel {
public:
	MemoryOChannel () = default;

	// False when the memory could not grow; what was written before stays.
	bool Write (const void* data, UInt64 size);

	const char* GetDestination () const { return bytes.data (); }
	UInt64      GetDataSize () const { return bytes.size (); }
	void        Clear () { bytes.clear (); }

private:
	std::vector<char> bytes;
};

}
