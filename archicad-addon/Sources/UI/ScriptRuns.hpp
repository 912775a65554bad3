// Script runs: the child process, the worker that reads what the script writes, the stop by the
// user and the stop at quit. The palette starts runs; a run tells it what happened through
// ScriptRunListener and knows nothing else of it.
#pragma once

#include "GSRoot/Array.hpp"
#include "GSRoot/Process.hpp"
#include "GSRoot/ThreadedExecutor.hpp"
#include "GSRoot/UniString.hpp"
#include "InputOutput/Location.hpp"

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

// Decodes a script's output as UTF-8 and keeps invalid input visible: every byte that is not
// part of a well-formed sequence lying wholly inside the given bytes becomes one "?".
GS::UniString DecodeScriptOutput (const char* bytes, size_t count);

// The report kind of a chunk of standard error: error (-1) for "error:", "failed" or a Python
// traceback in any case, else warning (-2) for "warning:", else information (-3).
short StandardErrorReportKind (const GS::UniString& text);

// What a run tells the one who started it, always on the main thread.
class ScriptRunListener {
public:
	// The run started or ended.
	virtual void ScriptRunStateChanged () = 0;
	// A block of the script execution report; the text is never a format.
	virtual void ScriptRunReport (short kind, const GS::UniString& text) = 0;

protected:
	~ScriptRunListener () = default;
};

// One script at a time.
class ScriptRun {
public:
	explicit ScriptRun (ScriptRunListener& listener);
	~ScriptRun ();
	ScriptRun (const ScriptRun&) = delete;
	ScriptRun& operator= (const ScriptRun&) = delete;

	// A .py script runs with uv, any other file as it is, both told Archicad's JSON port; a
	// repository's token goes on the command line only.
	void Start (const IO::Location& script, const GS::UniString& token);
	// The user's stop: the script and the processes it started, none of Archicad's other children.
	void Stop ();
	// Archicad quits: the script and the processes it started are ended, as by the user's stop,
	// and no worker posts any more.
	void StopOnQuit ();

	bool IsRunning () const;
	GS::Process GetProcess () const;
	void SetProcess (const GS::Process& process);

	// The tasks a run's worker hands to the main loop, kept alive until they have run.
	static void KeepPostedTask (const GS::RunnableTask& task);
	static void ForgetPostedTask (const GS::Runnable* runnable);

	// Set once when the add-on is unloaded: the workers post nothing more.
	static std::atomic<bool> quitting;
	static std::vector<GS::RunnableTask> postedTasks;
	static std::vector<GS::RunnableTask> finishedTasks;
	static std::mutex postedTasksMutex;

private:
	void Report (short kind, const GS::UniString& text);
	// Kills the run's process and every process it started; false when the run's processes could
	// not be found, so that only its own process was killed.
	bool KillProcessTree ();

	ScriptRunListener& listener;
	// Posted tasks hold it weakly: one that runs after the run has gone tells no one.
	std::shared_ptr<ScriptRunListener*> listenerAlive;

	// Set while a script runs. The worker clears it, so every read and assignment of the handle
	// itself takes the lock; waiting on the process does not.
	mutable std::mutex processMutex;
	GS::Process process;
	GS::UniString executablePath;
	// Archicad's children just before the last start: a stop leaves them alone.
	GS::Array<UInt64> earlierChildProcesses;
	// Last: its destructor joins the worker, which uses the members above.
	GS::ThreadedExecutor outputExecutor;
};
