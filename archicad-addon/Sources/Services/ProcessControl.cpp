// Auxiliary programs that the add-on starts and waits for, and the process table.
//
// The process table comes from /proc: macOS's sysctl (KERN_PROC_ALL) and proc_pidpath have no
// Linux form, so the same fields are read from /proc/<pid>/stat and /proc/<pid>/exe.
#include "Services/ProcessControl.hpp"

#include "GSRoot/Process.hpp"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <limits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

struct StatFieldsOfProcessControl {
	Int32       parentPid = 0;
	UInt64      startTicks = 0;
	std::string comm;
};

// "pid (comm) state ppid ... starttime ...": the command name may itself hold blanks and
// parentheses, so the fields are counted from the last ")".
bool ReadStatOfProcessControl (Int32 pid, StatFieldsOfProcessControl& fields)
{
	std::ifstream in ("/proc/" + std::to_string (pid) + "/stat");
	std::string line;
	if (!in || !std::getline (in, line))
		return false;
	size_t open = line.find ('(');
	size_t close = line.rfind (')');
	if (open == std::string::npos || close == std::string::npos || close < open)
		return false;
	fields.comm = line.substr (open + 1, close - open - 1);
	std::istringstream rest (line.substr (close + 1));
	std::string field;
	// Field 3 is the state, 4 the parent, 22 the start time in clock ticks after boot.
	for (int index = 3; index <= 22; ++index) {
		if (!(rest >> field))
			return false;
		if (index == 4)
			fields.parentPid = Int32 (std::strtol (field.c_str (), nullptr, 10));
		else if (index == 22)
			fields.startTicks = std::strtoull (field.c_str (), nullptr, 10);
	}
	return true;
}

UInt64 BootTimeSecondsOfProcessControl ()
{
	std::ifstream in ("/proc/stat");
	std::string key;
	while (in >> key) {
		if (key == "btime") {
			UInt64 seconds = 0;
			in >> seconds;
			return seconds;
		}
		in.ignore (std::numeric_limits<std::streamsize>::max (), '\n');
	}
	return 0;
}

UInt64 StartTimeMicrosecondsOfProcessControl (UInt64 bootSeconds, UInt64 startTicks)
{
	static const long ticksPerSecond = ::sysconf (_SC_CLK_TCK) > 0 ? ::sysconf (_SC_CLK_TCK) : 100;
	return bootSeconds * 1000000 + startTicks / UInt64 (ticksPerSecond) * 1000000 +
		   startTicks % UInt64 (ticksPerSecond) * 1000000 / UInt64 (ticksPerSecond);
}

std::string ExecutableNameOfProcessControl (Int32 pid)
{
	char buffer[4096];
	ssize_t length = ::readlink (("/proc/" + std::to_string (pid) + "/exe").c_str (), buffer, sizeof (buffer) - 1);
	if (length <= 0)
		return {};
	std::string path (buffer, size_t (length));
	// A program replaced on disk while it runs reads "<path> (deleted)".
	const std::string deleted = " (deleted)";
	if (path.size () > deleted.size () && path.compare (path.size () - deleted.size (), deleted.size (), deleted) == 0)
		path.resize (path.size () - deleted.size ());
	size_t slash = path.rfind ('/');
	return slash == std::string::npos ? path : path.substr (slash + 1);
}

bool IsChildOfProcessControl (const ProcessInfo& entry, const ProcessInfo& parent)
{
	return entry.parentPid == parent.pid && entry.pid != parent.pid && entry.startTime >= parent.startTime;
}

}

TimedRunOutcome RunWithTimeout (const GS::UniString& program, const GS::Array<GS::UniString>& arguments, UInt32 timeoutMs,
								Int32& exitCode)
{
	try {
		GS::Process process = GS::Process::Create (program, arguments);
		if (process.IsEmpty ())
			return TimedRunOutcome::NotStarted;
		if (!process.WaitFor (timeoutMs)) {
			process.Kill ();
			process.WaitFor (1000);
			return TimedRunOutcome::TimedOut;
		}
		exitCode = process.GetExitCode ();
		return TimedRunOutcome::Ended;
	} catch (...) {
		return TimedRunOutcome::NotStarted;
	}
}

bool RunAndWait (const GS::UniString& program, const GS::Array<GS::UniString>& arguments, UInt32 timeoutMs)
{
	Int32 exitCode = -1;
	return RunWithTimeout (program, arguments, timeoutMs, exitCode) == TimedRunOutcome::Ended && exitCode == 0;
}

GS::Array<ProcessInfo> ListProcesses ()
{
	GS::Array<ProcessInfo> processes;
	DIR* folder = ::opendir ("/proc");
	if (folder == nullptr)
		return processes;
	const UInt64 bootSeconds = BootTimeSecondsOfProcessControl ();
	while (const dirent* entry = ::readdir (folder)) {
		char* end = nullptr;
		long pid = std::strtol (entry->d_name, &end, 10);
		if (end == entry->d_name || *end != '\0' || pid <= 0)
			continue;
		StatFieldsOfProcessControl fields;
		// A process that ended between the listing and the read is simply not there.
		if (!ReadStatOfProcessControl (Int32 (pid), fields))
			continue;
		std::string name = ExecutableNameOfProcessControl (Int32 (pid));
		ProcessInfo info;
		info.pid = Int32 (pid);
		info.parentPid = fields.parentPid;
		info.startTime = StartTimeMicrosecondsOfProcessControl (bootSeconds, fields.startTicks);
		info.name = GS::UniString (name.empty () ? fields.comm : name);
		processes.Push (info);
	}
	::closedir (folder);
	return processes;
}

void CollectDescendants (const GS::Array<ProcessInfo>& all, const ProcessInfo& parent, GS::Array<Int32>& ids)
{
	for (const ProcessInfo& entry : all) {
		if (!IsChildOfProcessControl (entry, parent) || ids.Contains (entry.pid))
			continue;
		ids.Push (entry.pid);
		CollectDescendants (all, entry, ids);
	}
}

bool ReadProcessStartTime (Int32 pid, UInt64& startTime)
{
	StatFieldsOfProcessControl fields;
	if (pid <= 0 || !ReadStatOfProcessControl (pid, fields))
		return false;
	startTime = StartTimeMicrosecondsOfProcessControl (BootTimeSecondsOfProcessControl (), fields.startTicks);
	return true;
}

bool KillProcessIfStartedAt (Int32 pid, UInt64 startTime)
{
	if (pid <= 0)
		return false;
#if defined(SYS_pidfd_open) && defined(SYS_pidfd_send_signal)
	// A process descriptor pins the process: once its start time is confirmed, the signal
	// reaches that very process even if the id is reused in between.
	int descriptor = int (::syscall (SYS_pidfd_open, pid, 0));
	if (descriptor >= 0) {
		UInt64 now = 0;
		bool same = ReadProcessStartTime (pid, now) && now == startTime;
		bool sent = same && ::syscall (SYS_pidfd_send_signal, descriptor, SIGKILL, nullptr, 0) == 0;
		::close (descriptor);
		return sent;
	}
	if (errno != ENOSYS)
		return false;
#endif
	UInt64 now = 0;
	if (!ReadProcessStartTime (pid, now) || now != startTime)
		return false;
	return ::kill (pid, SIGKILL) == 0;
}
