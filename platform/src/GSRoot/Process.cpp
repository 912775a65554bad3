// GS::Process over posix_spawn: no shell, no fork of the (multithreaded) host.
#include "GSRoot/Process.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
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

// One child. It is reaped only under the mutex, so a pid that Kill signals is never one the
// system has handed to another process meanwhile.
struct Process::Child {
	pid_t pid = 0;
	mutable std::mutex mutex;
	mutable bool  reaped = false;
	mutable Int32 exitCode = -1;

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
		// A child still running when the last handle goes keeps running; one that has ended is reaped.
		TryReap ();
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

class ProcSpawnSetup {
public:
	ProcSpawnSetup ()
	{
		okActions = ::posix_spawn_file_actions_init (&actions) == 0;
	}
	~ProcSpawnSetup ()
	{
		if (okActions)
			::posix_spawn_file_actions_destroy (&actions);
	}
	ProcSpawnSetup (const ProcSpawnSetup&) = delete;
	ProcSpawnSetup& operator= (const ProcSpawnSetup&) = delete;

	// stdin reads nothing; the child's output goes to the host's stderr, never into the host's
	// stdout, which may carry the host's own answers.
	bool Prepare ()
	{
		return okActions &&
			   ::posix_spawn_file_actions_addopen (&actions, 0, "/dev/null", O_RDONLY, 0) == 0 &&
			   ::posix_spawn_file_actions_adddup2 (&actions, 2, 1) == 0;
	}

	posix_spawn_file_actions_t actions;
	bool okActions = false;
};

}

Process::Process () = default;

bool Process::IsEmpty () const
{
	return child == nullptr;
}

Process Process::Create (const UniString& executable, const Array<UniString>& arguments)
{
	const std::string given = executable.ToUTF8 ();
	if (GSErrCode err = acstub::Call ("GS::Process::Create", given))
		throw ProcessException ("The program " + given + " cannot be started (error " + std::to_string (err) + ").");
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

	ProcSpawnSetup setup;
	if (!setup.Prepare ())
		throw ProcessException ("The program " + given + " cannot be started: no resources.");
	pid_t pid = 0;
	const int result = ::posix_spawn (&pid, path.c_str (), &setup.actions, nullptr, argv.data (), environ);
	if (result != 0)
		throw ProcessException ("The program " + given + " cannot be started: " + std::strerror (result) + ".");

	Process process;
	process.child = std::make_shared<Child> ();
	process.child->pid = pid;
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

}
