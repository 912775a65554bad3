// The DevTools pipe transport: the browser reads commands on its fd 3 and writes answers and
// events on its fd 4, each message a JSON text ended by a NUL byte.
#include "DG/BrowserCore.hpp"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace DG {

namespace {

// Pipe ends far above the standard descriptors, so that mapping them onto the child's 3 and 4 never
// lands on one of them, and close-on-exec, so that nothing else the host starts inherits them.
bool BrowserPipeMake (int ends[2])
{
	int raw[2];
	if (pipe2 (raw, O_CLOEXEC) != 0)
		return false;
	for (int i = 0; i < 2; ++i) {
		// Takes the lowest free descriptor from 10 up. The raw one is closed whether or not this
		// worked, so a failure leaves just the duplicates to clean up.
		ends[i] = fcntl (raw[i], F_DUPFD_CLOEXEC, 10);
		close (raw[i]);
	}
	if (ends[0] < 0 || ends[1] < 0) {
		if (ends[0] >= 0) close (ends[0]);
		if (ends[1] >= 0) close (ends[1]);
		return false;
	}
	return true;
}

// Resets the descriptor to -1, which makes a second close harmless and lets Write see that the
// pipe is shut.
void BrowserPipeClose (int& fd)
{
	if (fd >= 0)
		close (fd);
	fd = -1;
}

}

DevToolsPipe::~DevToolsPipe ()
{
	Stop ();
}

// Spawns the browser, then resets the shared state before the reader thread starts, so that
// ReadLoop cannot have its own gone or answers overwritten. On failure the pipe ends are closed,
// error is filled and no member has been touched.
bool DevToolsPipe::Start (const std::string& executable, const std::vector<std::string>& arguments, EventHandler handler, std::string& error)
{
	int commands[2];	// we write [1], the browser reads [0] as fd 3
	int replies[2];		// the browser writes [1] as fd 4, we read [0]
	if (!BrowserPipeMake (commands)) {
		error = std::string ("cannot make a pipe: ") + std::strerror (errno);
		return false;
	}
	if (!BrowserPipeMake (replies)) {
		error = std::string ("cannot make a pipe: ") + std::strerror (errno);
		close (commands[0]);
		close (commands[1]);
		return false;
	}

	posix_spawn_file_actions_t actions;
	posix_spawn_file_actions_init (&actions);
	posix_spawn_file_actions_addopen (&actions, 0, "/dev/null", O_RDONLY, 0);
	posix_spawn_file_actions_addopen (&actions, 1, "/dev/null", O_WRONLY, 0);
	const char* log = std::getenv ("ORVAK_CHROMIUM_LOG");
	if (log == nullptr || *log == '\0')
		posix_spawn_file_actions_addopen (&actions, 2, "/dev/null", O_WRONLY, 0);
	// The dup2 copies lose close-on-exec and so survive into the browser. They must be made before
	// the closefrom below, which closes the originals at 10 and above.
	posix_spawn_file_actions_adddup2 (&actions, commands[0], 3);
	posix_spawn_file_actions_adddup2 (&actions, replies[1], 4);
	// Sockets and files the host holds open without close-on-exec stay with the host.
	posix_spawn_file_actions_addclosefrom_np (&actions, 5);

	posix_spawnattr_t attributes;
	posix_spawnattr_init (&attributes);
	sigset_t noSignals;
	sigemptyset (&noSignals);
	sigset_t defaults;
	// Ignored signals and the signal mask are inherited across exec, so the browser is given
	// default handling and an empty mask whatever the host has set.
	sigemptyset (&defaults);
	sigaddset (&defaults, SIGPIPE);
	sigaddset (&defaults, SIGINT);
	sigaddset (&defaults, SIGTERM);
	posix_spawnattr_setsigmask (&attributes, &noSignals);
	posix_spawnattr_setsigdefault (&attributes, &defaults);
	posix_spawnattr_setflags (&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

	std::vector<std::string> argumentTexts;
	argumentTexts.push_back (executable);
	argumentTexts.insert (argumentTexts.end (), arguments.begin (), arguments.end ());
	// argv points into argumentTexts, so the pointers are taken once that vector is complete, and
	// it must not change before the spawn.
	std::vector<char*> argv;
	for (std::string& text : argumentTexts)
		argv.push_back (text.data ());
	argv.push_back (nullptr);

	pid_t child = -1;
	const int spawnResult = posix_spawn (&child, executable.c_str (), &actions, &attributes, argv.data (), environ);
	posix_spawn_file_actions_destroy (&actions);
	posix_spawnattr_destroy (&attributes);
	// The host must drop the browser's ends. Were replies[1] kept open here, read would not report
	// end of file when the browser exits; were commands[0] kept, a write would not fail with
	// EPIPE.
	close (commands[0]);
	close (replies[1]);
	// posix_spawn returns its error number rather than setting errno.
	if (spawnResult != 0) {
		close (commands[1]);
		close (replies[0]);
		error = "cannot start " + executable + ": " + std::strerror (spawnResult);
		return false;
	}

	pid = child;
	toBrowser = commands[1];
	fromBrowser = replies[0];
	onEvent = std::move (handler);
	stopping = false;
	{
		std::lock_guard lock (answerMutex);
		gone = false;
		answers.clear ();
		awaited.clear ();
	}
	reader = std::thread ([this] { ReadLoop (); });
	return true;
}

// Tells whether the reply pipe is still being read, not whether the process lives: ReadLoop sets
// gone when it ends, and Stop sets it too.
bool DevToolsPipe::IsRunning () const
{
	std::lock_guard lock (answerMutex);
	return !gone;
}

// Holds writeMutex for the whole text and its NUL, since write may take just a part and messages
// from two threads must not interleave.
bool DevToolsPipe::Write (const std::string& text)
{
	std::lock_guard lock (writeMutex);
	if (toBrowser < 0)
		return false;
	// A browser that has gone would raise SIGPIPE: keep it from this thread and swallow it.
	sigset_t pipeSignal, previous;
	sigemptyset (&pipeSignal);
	sigaddset (&pipeSignal, SIGPIPE);
	pthread_sigmask (SIG_BLOCK, &pipeSignal, &previous);
	const char* data = text.c_str ();
	size_t left = text.size () + 1;		// with its NUL
	bool written = true;
	while (left > 0) {
		const ssize_t n = write (toBrowser, data, left);
		if (n < 0) {
			if (errno == EINTR)
				continue;
			written = false;
			break;
		}
		data += n;
		left -= static_cast<size_t> (n);
	}
	// SIGPIPE is still pending on this thread; it has to be consumed before the old mask returns,
	// or it would be delivered then.
	if (!written && errno == EPIPE) {
		const timespec noWait { 0, 0 };
		sigtimedwait (&pipeSignal, nullptr, &noWait);
	}
	pthread_sigmask (SIG_SETMASK, &previous, nullptr);
	return written;
}

// Sends without waiting. The id is not put in awaited, so ReadLoop drops the answer, and a failed
// write goes unreported.
void DevToolsPipe::Post (const std::string& method, const Json& params, const std::string& sessionId)
{
	Json message = { { "id", NextId () }, { "method", method }, { "params", params } };
	if (!sessionId.empty ())
		message["sessionId"] = sessionId;
	Write (message.dump (-1, ' ', false, Json::error_handler_t::replace));
}

// Registers its id, sends, then waits until ReadLoop files the answer, the browser goes or the
// time runs out. Must not be called from the event handler: that runs on the reader thread, which
// alone can deliver the answer.
bool DevToolsPipe::Request (const std::string& method, const Json& params, const std::string& sessionId, Json& result, std::string& error,
							const std::function<void ()>& whileWaiting, std::chrono::milliseconds timeout)
{
	const long id = NextId ();
	{
		std::lock_guard lock (answerMutex);
		if (gone) {
			error = "the browser has gone";
			return false;
		}
		// Registered before the write, because the answer may arrive before Write returns and
		// ReadLoop discards ids nobody awaits.
		awaited.insert (id);
	}
	Json message = { { "id", id }, { "method", method }, { "params", params } };
	if (!sessionId.empty ())
		message["sessionId"] = sessionId;
	if (!Write (message.dump (-1, ' ', false, Json::error_handler_t::replace))) {
		std::lock_guard lock (answerMutex);
		awaited.erase (id);
		error = "the browser has gone";
		return false;
	}

	const auto deadline = std::chrono::steady_clock::now () + timeout;
	std::unique_lock lock (answerMutex);
	for (;;) {
		// Looked up before gone is tested, so an answer that came just before the pipe closed is
		// still delivered.
		if (auto found = answers.find (id); found != answers.end ()) {
			Json answer = std::move (found->second);
			answers.erase (found);
			awaited.erase (id);
			if (answer.contains ("error")) {
				error = answer["error"].value ("message", std::string ("error")) + " (" + method + ")";
				return false;
			}
			result = answer.contains ("result") ? std::move (answer["result"]) : Json::object ();
			return true;
		}
		if (gone) {
			awaited.erase (id);
			error = "the browser has gone";
			return false;
		}
		const auto now = std::chrono::steady_clock::now ();
		if (now >= deadline) {
			// Forgetting the id makes ReadLoop drop a late answer instead of keeping it in answers
			// for good.
			awaited.erase (id);
			error = "the browser did not answer " + method + " in time";
			return false;
		}
		if (whileWaiting) {
			// Waits in slices of at most 5 ms so that whileWaiting runs regularly. It runs
			// unlocked, which lets the reader file answers meanwhile; the deadline is checked
			// again after it returns.
			answerArrived.wait_for (lock, std::min<std::chrono::steady_clock::duration> (deadline - now, std::chrono::milliseconds (5)));
			if (answers.count (id) == 0 && !gone) {
				lock.unlock ();
				whileWaiting ();
				lock.lock ();
			}
		} else {
			answerArrived.wait_until (lock, deadline);
		}
	}
}

void DevToolsPipe::ReadLoop ()
{
	std::string buffer;
	char chunk[65536];
	while (!stopping) {
		pollfd watched { fromBrowser, POLLIN, 0 };
		// The 100 ms limit lets the loop notice stopping even when the browser sends nothing.
		const int ready = poll (&watched, 1, 100);
		if (ready < 0 && errno == EINTR)
			continue;
		if (ready < 0)
			break;
		if (ready == 0)
			continue;
		const ssize_t n = read (fromBrowser, chunk, sizeof (chunk));
		if (n < 0 && errno == EINTR)
			continue;
		if (n <= 0)
			break;
		buffer.append (chunk, static_cast<size_t> (n));
		size_t start = 0;
		// Takes out each complete message and keeps the unfinished tail for the next read. With
		// {a}, a NUL and {b in the buffer, end is 3 and start becomes 4, so the erase below leaves
		// {b.
		for (size_t end; (end = buffer.find ('\0', start)) != std::string::npos; start = end + 1) {
			Json message = Json::parse (buffer.begin () + static_cast<std::ptrdiff_t> (start), buffer.begin () + static_cast<std::ptrdiff_t> (end), nullptr, false);
			if (message.is_discarded () || !message.is_object ())
				continue;
			if (message.contains ("id") && message["id"].is_number_integer ()) {
				const long id = message["id"].get<long> ();
				std::lock_guard lock (answerMutex);
				if (awaited.count (id) != 0) {
					answers[id] = std::move (message);
					answerArrived.notify_all ();
				}
			} else if (message.contains ("method") && onEvent) {
				// Called without answerMutex, so the handler can use Post or IsRunning. Events are
				// handled one at a time, and a slow handler holds up the answers behind them.
				onEvent (message);
			}
		}
		buffer.erase (0, start);
	}
	// Whatever ended the loop, the waiting requests must be woken, or they would sleep until their
	// deadlines.
	std::lock_guard lock (answerMutex);
	gone = true;
	answerArrived.notify_all ();
}

// Asks the browser to close, waits 200 times 10 ms, then kills it. Repeated calls do no harm: pid,
// the descriptors and the thread are each checked first. Must not run on the reader thread, which
// it joins.
void DevToolsPipe::Stop ()
{
	if (pid > 0) {
		Post ("Browser.close", Json::object (), {});
		int status = 0;
		bool reaped = false;
		for (int waited = 0; waited < 200 && !reaped; ++waited) {		// up to 2 s
			if (waitpid (pid, &status, WNOHANG) == pid)
				reaped = true;
			else
				usleep (10000);
		}
		if (!reaped) {
			kill (pid, SIGKILL);
			while (waitpid (pid, &status, 0) < 0 && errno == EINTR) {}
		}
		pid = -1;
	}
	stopping = true;
	if (reader.joinable ())
		reader.join ();
	{
		std::lock_guard lock (writeMutex);
		BrowserPipeClose (toBrowser);
	}
	// Closed after the join, since the reader polls this descriptor until it ends and the number
	// could otherwise be reused under it.
	BrowserPipeClose (fromBrowser);
	std::lock_guard lock (answerMutex);
	gone = true;
	answerArrived.notify_all ();
}

}
