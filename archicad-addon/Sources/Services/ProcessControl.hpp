// Auxiliary programs that the add-on starts and waits for, and the process table that a stop
// of a script run walks.
#pragma once

#include "GSRoot/Array.hpp"
#include "GSRoot/UniString.hpp"

// Long enough for any tool the add-on hands a path or an address to; the main thread never
// waits without a limit.
constexpr UInt32 DefaultRunAndWaitTimeoutMs = 120000;

// Starts a program without a shell (arguments passed unchanged, output not captured) and waits
// for it up to the time-out; true exactly when it ended with exit code 0. A program that could
// not run, or that is still running at the time-out (it is killed then), answers false.
bool RunAndWait (const GS::UniString& program, const GS::Array<GS::UniString>& arguments,
				 UInt32 timeoutMs = DefaultRunAndWaitTimeoutMs);

enum class TimedRunOutcome { Ended, TimedOut, NotStarted };

// The same run, telling apart a program that could not start, one stopped at the time-out and
// one that ended (its exit code then goes to exitCode).
TimedRunOutcome RunWithTimeout (const GS::UniString& program, const GS::Array<GS::UniString>& arguments, UInt32 timeoutMs,
								Int32& exitCode);

// One entry of the system's process table.
struct ProcessInfo {
	Int32         pid = 0;
	Int32         parentPid = 0;
	UInt64        startTime = 0;		// microseconds since the epoch
	GS::UniString name;					// the file name of the executable
};

// The process table as the system gives it; empty when it cannot be read.
GS::Array<ProcessInfo> ListProcesses ();

// Appends the ids of the parent's descendants, depth first (each child followed by its own
// subtree); children must not have started before their parent, and ids already listed are skipped.
void CollectDescendants (const GS::Array<ProcessInfo>& all, const ProcessInfo& parent, GS::Array<Int32>& ids);

// The start time of one process now; false when it has gone.
bool ReadProcessStartTime (Int32 pid, UInt64& startTime);

// Sends SIGKILL to the process only when the id still belongs to the process that started at
// the given time: an id that a new process took over meanwhile is left alone.
bool KillProcessIfStartedAt (Int32 pid, UInt64 startTime);
