// Ends the host cleanly on SIGINT and SIGTERM.
#include "ShutdownSignals.hpp"

#include "StandIn/MainLoop.hpp"

#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace {

int wakeUpPipe[2] = { -1, -1 };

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

}

ShutdownSignals::ShutdownSignals ()
{
	if (pipe2 (wakeUpPipe, O_CLOEXEC) != 0)
		throw std::runtime_error ("cannot create the signal pipe");
	watcher = std::thread ([this] {
		char byte = 0;
		while (read (wakeUpPipe[0], &byte, 1) < 0) {
		}
		stopRequested = true;
		acstub::RequestHostStop ();
		acstub::PostToMainLoop ([] {});
	});
	Catch (SIGINT, OnSignal);
	Catch (SIGTERM, OnSignal);
	Catch (SIGPIPE, OnBrokenPipe);
}

ShutdownSignals::~ShutdownSignals ()
{
	Catch (SIGINT, SIG_DFL);
	Catch (SIGTERM, SIG_DFL);
	OnSignal (0);
	watcher.join ();
	close (wakeUpPipe[0]);
	close (wakeUpPipe[1]);
}
