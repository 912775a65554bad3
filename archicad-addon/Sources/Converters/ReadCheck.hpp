// The reads that go into one answer, and the first of them that failed.
#pragma once

#include "GSRoot/Definitions.hpp"

// Readers note each read's result here; data that is simply not there (an attribute Archicad no
// longer knows, a memo without the part) is no failure and is not noted. An answer whose reads
// failed is answered as Archicad's error, never with the fields those reads would have given
// left out or filled in with defaults.
class ReadCheck {
public:
	// Keeps the first failure; answers whether err is one.
	bool Note (GSErrCode err)
	{
		if (err != NoError && failure == NoError)
			failure = err;
		return err != NoError;
	}
	bool      Failed () const { return failure != NoError; }
	GSErrCode Failure () const { return failure; }

private:
	GSErrCode failure = NoError;
};
