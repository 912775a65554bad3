// SIGINT and SIGTERM become a stop request seen on the main loop. The handlers only write to a
// pipe; a watcher thread turns that into a flag and wakes the main loop. Caught signals, unlike
// blocked or ignored ones, are not passed on to the child processes the add-on starts. A host
// still running StopGraceSeconds after the request, or sent a second signal, ends at once.
#pragma once

#include <atomic>
#include <thread>

class ShutdownSignals {
public:
	ShutdownSignals ();
	~ShutdownSignals ();

	bool StopRequested () const { return stopRequested; }

	// How long the host waits, after a stop request, for the command it is running to end.
	static constexpr int StopGraceSeconds = 20;

private:
	std::atomic<bool> stopRequested { false };
	std::thread       watcher;
};
