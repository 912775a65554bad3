// The one instrument on every stand-in call: the call log and injected faults.
#include "StandIn/Calls.hpp"

#include <algorithm>
#include <atomic>
#include <deque>
#include <iterator>
#include <mutex>

namespace acstub {

namespace {

// The log of a long host session is cut from the front, so it cannot grow without bound.
constexpr size_t MaxLogSize = 1000000;

struct Fault {
	std::string function;
	std::string key;
	GSErrCode   code;
	FaultMode   mode;
	int         callsToGo;		// Nth: matching calls until the one that fails
	bool        withoutEffect;	// only calls that can change nothing see it
};

// The mutex guards the faults and the log. The two atomics below stay outside it, so that
// IsCallObserved can answer without a lock.
struct CallState {
	std::mutex mutex;
	std::vector<Fault> faults;
	std::deque<CallRecord> log;
};

std::atomic<bool>   recording { true };
// Mirrors the size of the fault list. Each change is made while the mutex is held, so it cannot
// drift from the list.
std::atomic<size_t> waitingFaults { 0 };

CallState& TheCallState ()
{
	static CallState state;
	return state;
}

// An empty fault key matches calls with whatever key. A fault without effect matches only calls
// made through the overload that passes takesEffect.
bool Matches (const Fault& fault, const std::string& function, const std::string& key, bool canLackEffect)
{
	return fault.function == function && (fault.key.empty () || fault.key == key) && (canLackEffect || !fault.withoutEffect);
}

// Counts the call against every matching n-th fault, then lets the first due fault answer.
GSErrCode ConsumeFault (std::vector<Fault>& faults, const std::string& function, const std::string& key, bool* takesEffect)
{
	const bool canLackEffect = takesEffect != nullptr;
	// With two n-th faults on one function, set to 1 and 2, the first call brings them to 0 and 1
	// and the first fault answers; the second call brings the other to 0 and it answers. A fault
	// at 0 that was not first in line stays due for the next matching call.
	for (Fault& fault : faults) {
		if (fault.mode == FaultMode::Nth && fault.callsToGo > 0 && Matches (fault, function, key, canLackEffect))
			--fault.callsToGo;
	}
	for (auto it = faults.begin (); it != faults.end (); ++it) {
		if (!Matches (*it, function, key, canLackEffect) || (it->mode == FaultMode::Nth && it->callsToGo > 0))
			continue;
		// Copied out because the erase below destroys the fault.
		const GSErrCode code = it->code;
		// Matches lets such a fault through only when takesEffect is not null, so the write needs
		// no check.
		if (it->withoutEffect)
			*takesEffect = false;
		if (it->mode != FaultMode::Always) {
			faults.erase (it);
			waitingFaults = faults.size ();
		}
		return code;
	}
	return NoError;
}

GSErrCode LogCall (const char* function, const std::string& key, bool* takesEffect)
{
	if (!IsCallObserved ())
		return NoError;
	const std::string name = function != nullptr ? function : "";
	CallState& state = TheCallState ();
	std::lock_guard lock (state.mutex);
	// Faults are consumed whether or not recording is on, and the record keeps the code the call
	// was answered with.
	const GSErrCode result = ConsumeFault (state.faults, name, key, takesEffect);
	if (state.log.size () >= MaxLogSize)
		state.log.pop_front ();
	if (recording)
		state.log.push_back ({ name, key, result });
	return result;
}

}

bool IsCallObserved ()
{
	return recording.load (std::memory_order_relaxed) || waitingFaults.load (std::memory_order_relaxed) > 0;
}

void SetCallRecording (bool on)
{
	recording = on;
}

GSErrCode Call (const char* function, const std::string& key)
{
	return LogCall (function, key, nullptr);
}

// Only a fault without effect turns takesEffect false. Other faults return their code and leave it
// true, so the caller must look at both.
GSErrCode Call (const char* function, const std::string& key, bool& takesEffect)
{
	takesEffect = true;
	return LogCall (function, key, &takesEffect);
}

// A value of nth below 1 counts as 1. In Nth mode, 3 lets two matching calls pass and fails the
// third; the other modes ignore the number.
void InjectFault (const std::string& function, GSErrCode code, FaultMode mode, int nth, const std::string& key, bool withoutEffect)
{
	CallState& state = TheCallState ();
	std::lock_guard lock (state.mutex);
	state.faults.push_back ({ function, key, code, mode, std::max (nth, 1), withoutEffect });
	waitingFaults = state.faults.size ();
}

void ClearFaults ()
{
	CallState& state = TheCallState ();
	std::lock_guard lock (state.mutex);
	state.faults.clear ();
	waitingFaults = 0;
}

std::vector<CallRecord> GetCallLog ()
{
	CallState& state = TheCallState ();
	std::lock_guard lock (state.mutex);
	return { state.log.begin (), state.log.end () };
}

std::vector<CallRecord> GetCalls (const std::string& function)
{
	CallState& state = TheCallState ();
	std::lock_guard lock (state.mutex);
	std::vector<CallRecord> calls;
	std::copy_if (state.log.begin (), state.log.end (), std::back_inserter (calls),
				  [&] (const CallRecord& record) { return record.function == function; });
	return calls;
}

void ClearCallLog ()
{
	CallState& state = TheCallState ();
	std::lock_guard lock (state.mutex);
	state.log.clear ();
}

}
