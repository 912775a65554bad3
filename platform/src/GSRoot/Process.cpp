// GS::Process over posix_spawn: no shell, no fork of the (multithreaded) host.
#include "GSRoot/Process.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace acstub {

namespace {

std::mutex& ProcToolFolderMutex ()
{
	static std::mutex mutex;
	return mutex;
}

std::string& ProcToolFolder ()
{
	static std::string folder;
	return folder;
}

}

void SetToolFolder (const std::string& path)
{
	std::lock_guard lock (ProcToolFolderMutex ());
	ProcToolFolder () = path;
}

std::string GetToolFolder ()
{
	std::lock_guard lock (ProcToolFolderMutex ());
	return ProcToolFolder ();
}

}

namespace GS {

IBinaryChannel::~IBinaryChannel () = default;

// The read end of one of a child's pipes. Non-blocking, so a read never waits for the child.
class ProcPipeChannel final : public IBinaryChannel {
public:
	ProcPipeChannel () = default;
	explicit ProcPipeChannel (int fd) : fd (fd) {}
	~ProcPipeChannel () override
	{
		if (fd >= 0)
			::close (fd);
	}
	ProcPipeChannel (const ProcPipeChannel&) = delete;
	ProcPipeChannel& operator= (const ProcPipeChannel&) = delete;

	USize GetAvailable () const override
	{
		int count = 0;
		if (fd < 0 || ::ioctl (fd, FIONREAD, &count) != 0 || count < 0)
			return 0;
		return static_cast<USize> (count);
	}

	USize ReadBin (char* destination, USize count) override
	{
		if (fd < 0 || destination == nullptr)
			return 0;
		USize done = 0;
		while (done < count) {
			const ssize_t result = ::read (fd, destination + done, count - done);
			if (result > 0)
				done += static_cast<USize> (result);
			else if (result < 0 && errno == EINTR)
				continue;
			else
				break;		// the end, or nothing more now (EAGAIN)
		}
		return done;
	}

private:
	int fd = -1;
};

namespace {

// Children whose last handle went while they ran: reaped as they end, so none stays a zombie.
std::mutex& ProcOrphanMutex ()
{
	static std::mutex mutex;
	return mutex;
}

std::vector<pid_t>& ProcOrphans ()
{
	static std::vector<pid_t> orphans;
	return orphans;
}

void ProcReapOrphans ()
{
	std::lock_guard lock (ProcOrphanMutex ());
	std::vector<pid_t>& orphans = ProcOrphans ();
	orphans.erase (std::remove_if (orphans.begin (), orphans.end (), [] (pid_t pid) {
		int status = 0;
		pid_t result;
		do
			result = ::waitpid (pid, &status, WNOHANG);
		while (result < 0 && errno == EINTR);
		return result != 0;		// reaped, or not ours any more
	}), orphans.end ());
}

void ProcAdoptOrphan (pid_t pid)
{
	{
		std::lock_guard lock (ProcOrphanMutex ());
		ProcOrphans ().push_back (pid);
	}
	ProcReapOrphans ();
}

}

// One child. It is reaped only under the mutex, so a pid that Kill signals is never one the
// system has handed to another process meanwhile.
struct Process::Child {
	pid_t pid = 0;
	mutable std::mutex mutex;
	mutable bool  reaped = false;
	mutable Int32 exitCode = -1;
	ProcPipeChannel output;
	ProcPipeChannel error;

	Child (pid_t pid, int outputFd, int errorFd) : pid (pid), output (outputFd), error (errorFd) {}

	// Reaps the child when it has ended; true once it is reaped. Call with the mutex held.
	bool TryReapLocked () const
	{
		if (reaped)
			return true;
		int status = 0;
		pid_t result;
		do
			result = ::waitpid (pid, &status, WNOHANG);
		while (result < 0 && errno == EINTR);
		if (result == 0)
			return false;
		reaped = true;
		if (result < 0)
			exitCode = -1;		// someone else reaped it: its status is lost
		else if (WIFEXITED (status))
			exitCode = WEXITSTATUS (status);
		else if (WIFSIGNALED (status))
			exitCode = 128 + WTERMSIG (status);
		else
			exitCode = -1;
		return true;
	}

	bool TryReap () const
	{
		std::lock_guard lock (mutex);
		return TryReapLocked ();
	}

	~Child ()
	{
		// A child still running when the last handle goes keeps running (its pipes close with
		// this record) and is reaped later.
		if (!TryReap ())
			ProcAdoptOrphan (pid);
	}
};

namespace {

// The macOS tools the add-on starts by absolute path live in the host's tool folder, so
// that tests can stand in for them and the system's own programs of the same path never run.
bool ProcIsMacTool (const std::string& path, std::string* toolName)
{
	static const char* const tools[] = { "/usr/bin/open", "/usr/bin/ditto" };
	for (const char* tool : tools)
		if (path == tool) {
			*toolName = std::string (tool).substr (std::strlen ("/usr/bin/"));
			return true;
		}
	return false;
}

std::string ProcResolve (const std::string& executable)
{
	std::string toolName;
	if (!ProcIsMacTool (executable, &toolName))
		return executable;
	const std::string folder = acstub::GetToolFolder ();
	if (folder.empty ())
		throw ProcessException ("The program " + executable + " does not exist.");
	return folder + "/" + toolName;
}

// Both ends of a pipe, closed unless handed on.
struct ProcPipe {
	int ends[2] = { -1, -1 };
	~ProcPipe ()
	{
		for (int& end : ends)
			CloseEnd (end);
	}
	bool Open ()
	{
		return ::pipe2 (ends, O_CLOEXEC) == 0 && ::fcntl (ends[0], F_SETFL, O_NONBLOCK) == 0;
	}
	static void CloseEnd (int& end)
	{
		if (end >= 0)
			::close (end);
		end = -1;
	}
	int TakeReadEnd ()
	{
		const int end = ends[0];
		ends[0] = -1;
		return end;
	}
};

class ProcSpawnSetup {
public:
	ProcSpawnSetup ()
	{
		okActions = ::posix_spawn_file_actions_init (&actions) == 0;
		okAttributes = ::posix_spawnattr_init (&attributes) == 0;
	}
	~ProcSpawnSetup ()
	{
		if (okActions)
			::posix_spawn_file_actions_destroy (&actions);
		if (okAttributes)
			::posix_spawnattr_destroy (&attributes);
	}
	ProcSpawnSetup (const ProcSpawnSetup&) = delete;
	ProcSpawnSetup& operator= (const ProcSpawnSetup&) = delete;

	// stdin reads nothing. Without pipes the child's output goes to the host's stderr, never
	// into the host's stdout, which may carry the host's own answers. The child starts with no
	// blocked signals and SIGPIPE at its default, whatever the calling thread has set.
	bool Prepare (const ProcPipe* output, const ProcPipe* error)
	{
		if (!okActions || !okAttributes || ::posix_spawn_file_actions_addopen (&actions, 0, "/dev/null", O_RDONLY, 0) != 0)
			return false;
		const bool redirected = output != nullptr
			? ::posix_spawn_file_actions_adddup2 (&actions, output->ends[1], 1) == 0 &&
				  ::posix_spawn_file_actions_adddup2 (&actions, error->ends[1], 2) == 0
			: ::posix_spawn_file_actions_adddup2 (&actions, 2, 1) == 0;
		sigset_t none, defaults;
		sigemptyset (&none);
		sigemptyset (&defaults);
		sigaddset (&defaults, SIGPIPE);
		return redirected && ::posix_spawnattr_setsigmask (&attributes, &none) == 0 &&
			   ::posix_spawnattr_setsigdefault (&attributes, &defaults) == 0 &&
			   ::posix_spawnattr_setflags (&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF) == 0;
	}

	posix_spawn_file_actions_t actions;
	posix_spawnattr_t attributes;
	bool okActions = false;
	bool okAttributes = false;
};

ProcPipeChannel& ProcNoChannel ()
{
	static ProcPipeChannel none;	// holds nothing and never changes
	return none;
}

}

Process::Process () = default;

bool Process::IsEmpty () const
{
	return child == nullptr;
}

Process Process::Create (const UniString& executable, const Array<UniString>& arguments)
{
	return Create (executable, arguments, false);
}

Process Process::Create (const UniString& executable, const Array<UniString>& arguments, bool captureOutput)
{
	ProcReapOrphans ();
	const std::string given = executable.ToUTF8 ();
	if (GSErrCode err = acstub::Call ("GS::Process::Create", given)) {
		if (err == NoError + 1)
			return Process ();		// the platform's "no process" answer
		throw ProcessException ("The program " + given + " cannot be started (error " + std::to_string (err) + ").");
	}
	if (given.empty () || given.find ('\0') != std::string::npos)
		throw ProcessException ("The program name is empty or not valid.");
	const std::string path = ProcResolve (given);

	struct stat info {};
	if (::stat (path.c_str (), &info) != 0 || !S_ISREG (info.st_mode))
		throw ProcessException ("The program " + given + " does not exist.");
	if (::access (path.c_str (), X_OK) != 0)
		throw ProcessException ("The program " + given + " cannot be run.");

	std::vector<std::string> texts;
	texts.reserve (arguments.GetSize () + 1);
	texts.push_back (path);
	for (const UniString& argument : arguments) {
		std::string text = argument.ToUTF8 ();
		if (text.find ('\0') != std::string::npos)
			throw ProcessException ("An argument of " + given + " holds a NUL character.");
		texts.push_back (std::move (text));
	}
	std::vector<char*> argv;
	argv.reserve (texts.size () + 1);
	for (std::string& text : texts)
		argv.push_back (text.data ());
	argv.push_back (nullptr);

	ProcPipe output, error;
	if (captureOutput && (!output.Open () || !error.Open ()))
		throw ProcessException ("The program " + given + " cannot be started: no pipes (" + std::strerror (errno) + ").");
	ProcSpawnSetup setup;
	if (!setup.Prepare (captureOutput ? &output : nullptr, captureOutput ? &error : nullptr))
		throw ProcessException ("The program " + given + " cannot be started: no resources.");
	pid_t pid = 0;
	const int result = ::posix_spawn (&pid, path.c_str (), &setup.actions, &setup.attributes, argv.data (), environ);
	if (result != 0)
		throw ProcessException ("The program " + given + " cannot be started: " + std::strerror (result) + ".");
	// Only the child writes: the pipes end when it (and whatever it started) is gone.
	ProcPipe::CloseEnd (output.ends[1]);
	ProcPipe::CloseEnd (error.ends[1]);

	Process process;
	process.child = std::make_shared<Child> (pid, output.TakeReadEnd (), error.TakeReadEnd ());
	return process;
}

void Process::WaitFor ()
{
	if (child == nullptr)
		return;
	for (;;) {
		if (child->TryReap ())
			return;
		// Wait for the end without reaping, so that the reap stays under the mutex and Kill
		// (from another thread) is never blocked behind this wait.
		siginfo_t info {};
		const int result = ::waitid (P_PID, static_cast<id_t> (child->pid), &info, WEXITED | WNOWAIT);
		if (result != 0 && errno != EINTR) {
			child->TryReap ();		// not our child any more: the reap marks it ended
			return;
		}
	}
}

bool Process::WaitFor (UInt32 milliseconds)
{
	if (child == nullptr)
		return true;
	const auto deadline = std::chrono::steady_clock::now () + std::chrono::milliseconds (milliseconds);
	for (;;) {
		if (child->TryReap ())
			return true;
		const auto now = std::chrono::steady_clock::now ();
		if (now >= deadline)
			return false;
		std::this_thread::sleep_for (std::min<std::chrono::steady_clock::duration> (deadline - now, std::chrono::milliseconds (1)));
	}
}

bool Process::IsFinished () const
{
	return child == nullptr || child->TryReap ();
}

Int32 Process::GetExitCode () const
{
	if (child == nullptr)
		return -1;
	std::lock_guard lock (child->mutex);
	child->TryReapLocked ();
	return child->exitCode;
}

void Process::Kill ()
{
	if (child == nullptr)
		return;
	std::lock_guard lock (child->mutex);
	if (!child->TryReapLocked ())
		::kill (child->pid, SIGKILL);
}

Int32 Process::GetId () const
{
	return child == nullptr ? 0 : static_cast<Int32> (child->pid);
}

IBinaryChannel& Process::GetStandardOutputChannel ()
{
	return child == nullptr ? ProcNoChannel () : child->output;
}

IBinaryChannel& Process::GetStandardErrorChannel ()
{
	return child == nullptr ? ProcNoChannel () : child->error;
}

}
