// Fault injection and call log shared by every stand-in call.
//
// Every platform call of the stand-in starts with one line:
//     if (GSErrCode err = acstub::Call ("ACAPI_MenuItem_RegisterMenu", key)) return err;
// which records the call (function name and its key argument) and answers the
// error code a test injected for it, or 0.
#pragma once

#include "GSRoot/Definitions.hpp"

#include <string>
#include <vector>

namespace acstub {

struct CallRecord {
	std::string function;
	std::string key;
	GSErrCode   result;
};

enum class FaultMode {
	Next,		// the next matching call fails, then the fault is gone
	Nth,		// the n-th matching call from now fails (1 = the next one)
	Always		// every matching call fails until cleared
};

// Logs the call and answers the injected code (0 when no fault matches).
GSErrCode Call (const char* function, const std::string& key = {});

// The same for a call that changes a setting: a fault injected "without effect" answers its code
// (0: success) and clears takesEffect, so the call changes nothing, as Archicad does when it does
// not take a change. Plain Call never consumes such a fault.
GSErrCode Call (const char* function, const std::string& key, bool& takesEffect);

// Whether a call is looked at at all: recording is on, or a fault is waiting. Benchmarks turn
// recording off, so that the stand-in's test instruments are not measured as the add-on's cost.
bool IsCallObserved ();
void SetCallRecording (bool on);

// The same as Call for hot calls whose key costs something to build: the key is made only when observed.
template <typename KeyFunction>
GSErrCode CallWithKey (const char* function, KeyFunction&& key)
{
	return IsCallObserved () ? Call (function, key ()) : NoError;
}

// A fault matches calls of the function; with a non-empty key only calls with that key.
void InjectFault (const std::string& function, GSErrCode code, FaultMode mode = FaultMode::Next, int nth = 1, const std::string& key = {},
				  bool withoutEffect = false);
void ClearFaults ();

std::vector<CallRecord> GetCallLog ();
std::vector<CallRecord> GetCalls (const std::string& function);
void ClearCallLog ();

}
