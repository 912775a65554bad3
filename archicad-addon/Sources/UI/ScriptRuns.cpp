// Script runs: the start of the child process, the output worker that hands what the script
// writes to the main thread, the stop by the user and the stop at quit.
#include "UI/ScriptRuns.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "DG/DGAlert.hpp"
#include "GSRoot/MessageLoopExecutor.hpp"
#include "Services/ProcessControl.hpp"
#include "Services/UvManager.hpp"

#include <string>
#include <unistd.h>

std::atomic<bool> ScriptRun::quitting { false };
std::vector<GS::RunnableTask> ScriptRun::postedTasks;
std::vector<GS::RunnableTask> ScriptRun::finishedTasks;
std::mutex ScriptRun::postedTasksMutex;

namespace {

constexpr UInt32 WaitStepMsOfScriptRuns = 10;
constexpr UInt32 QuitWaitMsOfScriptRuns = 2000;

bool InRangeOfScriptRuns (unsigned char byte, unsigned char low, unsigned char high)
{
	return byte >= low && byte <= high;
}

// The length of the well-formed UTF-8 sequence at the start of the bytes, 0 when there is none
// (the Unicode Standard's table of well-formed byte sequences).
size_t WellFormedLengthOfScriptRuns (const unsigned char* bytes, size_t count)
{
	const unsigned char lead = bytes[0];
	if (lead < 0x80)
		return 1;
	size_t length = 0;
	unsigned char secondLow = 0x80, secondHigh = 0xBF;
	if (InRangeOfScriptRuns (lead, 0xC2, 0xDF)) {
		length = 2;
	} else if (InRangeOfScriptRuns (lead, 0xE0, 0xEF)) {
		length = 3;
		if (lead == 0xE0)
			secondLow = 0xA0;
		else if (lead == 0xED)
			secondHigh = 0x9F;
	} else if (InRangeOfScriptRuns (lead, 0xF0, 0xF4)) {
		length = 4;
		if (lead == 0xF0)
			secondLow = 0x90;
		else if (lead == 0xF4)
			secondHigh = 0x8F;
	} else {
		return 0;
	}
	if (count < length || !InRangeOfScriptRuns (bytes[1], secondLow, secondHigh))
		return 0;
	for (size_t i = 2; i < length; ++i) {
		if (!InRangeOfScriptRuns (bytes[i], 0x80, 0xBF))
			return 0;
	}
	return length;
}

// Queues a task for the main loop and keeps it alive until it has run; nothing is posted
// once Archicad quits.
void PostOfScriptRuns (GS::RunnableTask task)
{
	if (ScriptRun::quitting.load ())
		return;
	ScriptRun::KeepPostedTask (task);
	GS::MessageLoopExecutor ().Execute (std::move (task));
}

using ListenerHandle = std::weak_ptr<ScriptRunListener*>;

// Watches one run's process from the run's output executor. It never touches the user interface:
// what it wants shown goes to the main thread as tasks.
class UIUpdaterThread : public GS::Runnable {
public:
	class IconUpdateTask;
	class OutputUpdateTask;

	// The run outlives the worker: its output executor joins the worker before the run's
	// members go.
	UIUpdaterThread (ScriptRun& run, ListenerHandle listener) : run (run), listener (std::move (listener)) {}

	void Run () override;

private:
	void ReadFromChannels (GS::Process& process);
	static GS::UniString ReadFromChannel (GS::IBinaryChannel& channel);

	ScriptRun&     run;
	ListenerHandle listener;
};

class UIUpdaterThread::IconUpdateTask : public GS::Runnable {
public:
	explicit IconUpdateTask (ListenerHandle listener) : listener (std::move (listener)) {}

	void Run () override
	{
		// Queued before the quit: the palette may be gone, and the add-on with it.
		if (ScriptRun::quitting.load ())
			return;
		ScriptRun::ForgetPostedTask (this);
		if (const auto alive = listener.lock ())
			(*alive)->ScriptRunStateChanged ();
	}

private:
	ListenerHandle listener;
};

class UIUpdaterThread::OutputUpdateTask : public GS::Runnable {
public:
	OutputUpdateTask (ListenerHandle listener, short kind, const GS::UniString& text) : listener (std::move (listener)), kind (kind), text (text) {}

	void Run () override
	{
		if (ScriptRun::quitting.load ())
			return;
		ScriptRun::ForgetPostedTask (this);
		if (const auto alive = listener.lock ())
			(*alive)->ScriptRunReport (kind, text);
	}

private:
	ListenerHandle listener;
	short          kind;
	GS::UniString  text;
};

void UIUpdaterThread::Run ()
{
	PostOfScriptRuns (std::make_shared<IconUpdateTask> (listener));
	GS::Process process = run.GetProcess ();
	if (process.IsEmpty ())
		return;
	while (!process.WaitFor (WaitStepMsOfScriptRuns)) {
		if (ScriptRun::quitting.load ())
			return;
		ReadFromChannels (process);
	}
	if (ScriptRun::quitting.load ())
		return;
	const Int32 exitCode = process.GetExitCode ();
	// What the script wrote just before its end.
	ReadFromChannels (process);
	run.SetProcess (GS::Process ());
	PostOfScriptRuns (std::make_shared<IconUpdateTask> (listener));
	PostOfScriptRuns (std::make_shared<OutputUpdateTask> (listener, DG_INFORMATION, GS::UniString::Printf ("ExitCode: %d", int (exitCode))));
}

void UIUpdaterThread::ReadFromChannels (GS::Process& process)
{
	// Errors of a pass come before its output, each channel's text as one report entry.
	GS::UniString errorText = ReadFromChannel (process.GetStandardErrorChannel ());
	if (!errorText.IsEmpty ())
		PostOfScriptRuns (std::make_shared<OutputUpdateTask> (listener, StandardErrorReportKind (errorText), errorText));
	GS::UniString outputText = ReadFromChannel (process.GetStandardOutputChannel ());
	if (!outputText.IsEmpty ())
		PostOfScriptRuns (std::make_shared<OutputUpdateTask> (listener, DG_INFORMATION, outputText));
}

GS::UniString UIUpdaterThread::ReadFromChannel (GS::IBinaryChannel& channel)
{
	const USize available = channel.GetAvailable ();
	if (available == 0)
		return GS::UniString ();
	std::string bytes (available, '\0');
	const USize read = channel.ReadBin (bytes.data (), available);
	return DecodeScriptOutput (bytes.data (), read);
}

GS::UniString PortTextOfScriptRuns ()
{
	UInt16 port = 0;
	if (ACAPI_Command_GetHttpConnectionPort (&port) != NoError)
		return GS::UniString ();
	return GS::UniString (std::to_string (port));
}

GS::UniString FileNameOfScriptRuns (const GS::UniString& path)
{
	const std::string text = path.ToUTF8 ();
	const size_t separator = text.find_last_of ("/\\");
	return separator == std::string::npos ? path : GS::UniString (text.substr (separator + 1));
}

const ProcessInfo* FindProcessOfScriptRuns (const GS::Array<ProcessInfo>& all, Int32 pid)
{
	for (const ProcessInfo& entry : all) {
		if (entry.pid == pid)
			return &entry;
	}
	return nullptr;
}

bool IsChildOfScriptRuns (const ProcessInfo& entry, const ProcessInfo& parent)
{
	return entry.parentPid == parent.pid && entry.pid != parent.pid && entry.startTime >= parent.startTime;
}

}

GS::UniString DecodeScriptOutput (const char* bytes, size_t count)
{
	const unsigned char* data = reinterpret_cast<const unsigned char*> (bytes);
	std::string text;
	text.reserve (count);
	for (size_t i = 0; i < count;) {
		const size_t length = WellFormedLengthOfScriptRuns (data + i, count - i);
		if (length == 0) {
			text += '?';
			++i;
		} else {
			text.append (bytes + i, length);
			i += length;
		}
	}
	return GS::UniString (text);
}

short StandardErrorReportKind (const GS::UniString& text)
{
	GS::UniString lower = text;
	lower.ToLowerCase ();
	const std::string folded = lower.ToUTF8 ();
	if (folded.find ("error:") != std::string::npos || folded.find ("failed") != std::string::npos ||
		folded.find ("traceback (most recent call last)") != std::string::npos)
		return DG_ERROR;
	if (folded.find ("warning:") != std::string::npos)
		return DG_WARNING;
	return DG_INFORMATION;
}

ScriptRun::ScriptRun (ScriptRunListener& listener) :
	listener (listener),
	listenerAlive (std::make_shared<ScriptRunListener*> (&listener))
{
	// A run made after a quit belongs to a new load of the add-on.
	quitting = false;
}

ScriptRun::~ScriptRun () = default;

void ScriptRun::Report (short kind, const GS::UniString& text)
{
	listener.ScriptRunReport (kind, text);
}

bool ScriptRun::IsRunning () const
{
	std::lock_guard lock (processMutex);
	return !process.IsEmpty ();
}

GS::Process ScriptRun::GetProcess () const
{
	std::lock_guard lock (processMutex);
	return process;
}

void ScriptRun::SetProcess (const GS::Process& newProcess)
{
	// The handle it replaces is released outside the lock.
	GS::Process previous;
	{
		std::lock_guard lock (processMutex);
		previous = process;
		process = newProcess;
	}
}

void ScriptRun::KeepPostedTask (const GS::RunnableTask& task)
{
	std::vector<GS::RunnableTask> released;
	{
		std::lock_guard lock (postedTasksMutex);
		released.swap (finishedTasks);
		postedTasks.push_back (task);
	}
}

void ScriptRun::ForgetPostedTask (const GS::Runnable* runnable)
{
	std::lock_guard lock (postedTasksMutex);
	for (auto it = postedTasks.begin (); it != postedTasks.end (); ++it) {
		if (it->get () == runnable) {
			finishedTasks.push_back (*it);
			postedTasks.erase (it);
			return;
		}
	}
}

void ScriptRun::Start (const IO::Location& script, const GS::UniString& token)
{
	GS::UniString path;
	script.ToPath (&path);
	bool workerStarted = false;
	try {
		Report (DG_INFORMATION, GS::UniString::Printf ("Executing %T with uv", path.ToPrintf ()));

		GS::UniString executable;
		GS::Array<GS::UniString> arguments;
		const GS::UniString port = PortTextOfScriptRuns ();
		if (path.EndsWith (".py")) {
			executable = UvManager::GetUvExecutablePath ();
			// The uv manager has told the user already.
			if (executable.IsEmpty ())
				return;
			arguments.Push ("run");
			for (const GS::UniString& argument : UvManager::GetPythonSelectionArgs ())
				arguments.Push (argument);
			arguments.Push ("--script");
			arguments.Push (path);
			arguments.Push ("--port");
			arguments.Push (port);
			// The token travels on the command line only: no message of a run names it.
			if (!token.IsEmpty ()) {
				arguments.Push ("--token");
				arguments.Push (token);
			}
		} else {
			executable = path;
			arguments.Push ("--port");
			arguments.Push (port);
		}
		executablePath = executable;

		earlierChildProcesses.Clear ();
		const GS::Array<ProcessInfo> all = ListProcesses ();
		if (const ProcessInfo* archicad = FindProcessOfScriptRuns (all, Int32 (::getpid ())); archicad != nullptr) {
			for (const ProcessInfo& entry : all) {
				if (IsChildOfScriptRuns (entry, *archicad))
					earlierChildProcesses.Push (UInt64 (entry.pid));
			}
		}

		SetProcess (GS::Process::Create (executable, arguments, true));
		if (!IsRunning ()) {
			Report (DG_ERROR, "Failed to start uv process. Ensure it is installed and executable.");
			return;
		}
		outputExecutor.Execute (std::make_shared<UIUpdaterThread> (*this, listenerAlive));
		workerStarted = true;
	} catch (const GS::ProcessException&) {
		Report (DG_ERROR, GS::UniString::Printf ("Failed to execute %T", path.ToPrintf ()));
	} catch (...) {
		Report (DG_ERROR, GS::UniString::Printf ("Unexpected issue while executing %T", path.ToPrintf ()));
	}
	// A process without its worker would never leave the running state: it is ended here.
	if (!workerStarted) {
		GS::Process orphan = GetProcess ();
		if (!orphan.IsEmpty ()) {
			SetProcess (GS::Process ());
			try {
				orphan.Kill ();
			} catch (...) {
			}
		}
	}
}

// Kills the run's process and every process it started; false when the run's processes could
// not be found (its children may then keep running).
bool ScriptRun::KillProcessTree ()
{
	const GS::Array<ProcessInfo> all = ListProcesses ();
	const GS::UniString executableName = FileNameOfScriptRuns (executablePath);

	// The tree is collected before anything is killed: once the root has gone its children
	// no longer name it as their parent.
	GS::Array<Int32> descendants;
	const ProcessInfo* root = nullptr;
	if (const ProcessInfo* archicad = FindProcessOfScriptRuns (all, Int32 (::getpid ())); archicad != nullptr) {
		const ProcessInfo* latestNamed = nullptr;
		const ProcessInfo* earliest = nullptr;
		for (const ProcessInfo& entry : all) {
			if (!IsChildOfScriptRuns (entry, *archicad) || earlierChildProcesses.Contains (UInt64 (entry.pid)))
				continue;
			if (entry.name == executableName && (latestNamed == nullptr || entry.startTime > latestNamed->startTime))
				latestNamed = &entry;
			if (earliest == nullptr || entry.startTime < earliest->startTime)
				earliest = &entry;
		}
		root = latestNamed != nullptr ? latestNamed : earliest;
		if (root != nullptr)
			CollectDescendants (all, *root, descendants);
	}

	GS::Process running = GetProcess ();
	if (!running.IsEmpty ()) {
		try {
			running.Kill ();
		} catch (...) {
		}
	}
	for (Int32 id : descendants) {
		// The start time is checked once more: an id taken over by a new process is not signalled.
		if (const ProcessInfo* entry = FindProcessOfScriptRuns (all, id); entry != nullptr)
			KillProcessIfStartedAt (id, entry->startTime);
	}
	return root != nullptr;
}

void ScriptRun::Stop ()
{
	if (!KillProcessTree ())
		Report (DG_WARNING, "Could not find the processes the script started, they may keep running.");
}

void ScriptRun::StopOnQuit ()
{
	quitting.exchange (true);

	// The whole tree, as the stop button does: a script left behind would go on talking to a
	// JSON port that no one serves. Nobody reads the report window any more, so nothing is told.
	// Without a run started in this session there is no tree, and no process list to read.
	if (!executablePath.IsEmpty ()) {
		try {
			KillProcessTree ();
		} catch (...) {
		}
	}
	// A worker sees the flag within its 10 ms wait; the executor's destructor joins it when the
	// run goes.
	outputExecutor.Wait (QuitWaitMsOfScriptRuns);

	// The main loop holds its own reference to every task still queued, so dropping ours frees
	// nothing that it may still run; it releases them when it runs or discards them.
	std::vector<GS::RunnableTask> released;
	std::vector<GS::RunnableTask> dropped;
	{
		std::lock_guard lock (postedTasksMutex);
		released.swap (finishedTasks);
		dropped.swap (postedTasks);
	}
}
