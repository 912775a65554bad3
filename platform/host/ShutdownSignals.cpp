// Ends the host cleanly on SIGINT and SIGTERM, and surely: a command that runs on for long after
// the stop was asked for, or a second signal, ends the process without waiting for it.
#include "ShutdownSignals.hpp"

#include "StandIn/HostLines.hpp"
#include "StandIn/MainLoop.hpp"

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace {

int wakeUpPipe[2] = { -1, -1 };

// The byte the destructor writes: the host has ended by itself and the watcher can go.
constexpr char HostEndedByte = 0;

void OnSignal (int signalNumber)
{
	char byte = static_cast<char> (signalNumber);
	[[maybe_unused]] ssize_t written = write (wakeUpPipe[1], &byte, 1);
}

// A peer that closes a pipe or socket early must not kill the host.
void OnBrokenPipe (int) {}

void Catch (int signalNumber, void (*handler) (int))
{
	struct sigaction action {};
	action.sa_handler = handler;
	action.sa_flags = SA_RESTART;
	sigemptyset (&action.sa_mask);
	sigaction (signalNumber, &action, nullptr);
}

// The next byte of the pipe, or nothing when the wait ran out first.
bool ReadByte (char& byte, int timeoutMilliseconds)
{
	for (;;) {
		pollfd watched { wakeUpPipe[0], POLLIN, 0 };
		const int ready = poll (&watched, 1, timeoutMilliseconds);
		if (ready == 0)
			return false;
		if (ready > 0 && read (wakeUpPipe[0], &byte, 1) == 1)
			return true;
	}
}

[[noreturn]] void EndNow (const std::string& why)
{
	// Only what is safe while other threads go on: no exit handlers, no destructors.
	std::fprintf (stderr, "%s%s; ending without waiting for it.\n", acstub::HostLinePrefix, why.c_str ());
	std::fflush (stderr);
	_exit (EXIT_FAILURE);
}

}

ShutdownSignals::ShutdownSignals ()
{
	if (pipe2 (wakeUpPipe, O_CLOEXEC) != 0)
		throw std::runtime_error ("cannot create the signal pipe");
	watcher = std::thread ([this] {
		char byte = HostEndedByte;
		ReadByte (byte, -1);
		if (byte == HostEndedByte)
			return;
		stopRequested = true;
		acstub::RequestHostStop ();
		acstub::PostToMainLoop ([] {});
		// A command cannot be stopped halfway through; the host waits for it a while, then ends.
		constexpr int graceMilliseconds = StopGraceSeconds * 1000;
		if (!ReadByte (byte, graceMilliseconds))
			EndNow ("the host did not stop within " + std::to_string (StopGraceSeconds) + " s of the stop request");
		if (byte != HostEndedByte)
			EndNow ("a second stop signal came");
	});
	Catch (SIGINT, OnSignal);
	Catch (SIGTERM, OnSignal);
	Catch (SIGPIPE, OnBrokenPipe);
}

ShutdownSignals::~ShutdownSignals ()
{
	Catch (SIGINT, SIG_DFL);
	Catch (SIGTERM, SIG_DFL);
	OnSignal (HostEndedByte);
	watcher.join ();
	close (wakeUpPipe[0]);
	close (wakeUpPipe[1]);
}
