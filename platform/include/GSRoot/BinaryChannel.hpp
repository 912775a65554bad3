// GS::IBinaryChannel: a byte source that can tell how much it holds now, such as a child's pipe.
#pragma once

#include "GSRoot/Definitions.hpp"

namespace GS {

class IBinaryChannel {
public:
	virtual ~IBinaryChannel ();
	// The bytes that can be read now without waiting.
	virtual USize GetAvailable () const = 0;
	// Never waits: reads exactly count bytes when count <= GetAvailable (), else what is there.
	// Answers the number of bytes read; 0 at the end of the data.
	virtual USize ReadBin (char* destination, USize count) = 0;
};

}
