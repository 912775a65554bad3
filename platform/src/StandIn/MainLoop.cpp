// The host's main loop: tasks run one after another, as on Archicad's main thread.
#include "StandIn/MainLoop.hpp"
#include "StandIn/HostLines.hpp"

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

namespace acstub {

namespace {

struct MainLoop {
	std::mutex mutex;
	std::condition_variable posted;
	std::deque<std::function<void ()>> tasks;
	bool shutDown = false;
};

// Read without the loop's lock: a reader polls it in a tight loop.
std::atomic<bool> hostStopRequested { false };

MainLoop& TheMainLoop ()
{
	static MainLoop loop;
	return loop;
}

// One failing task must not stop the ones after it.
void RunTask (const std::function<void ()>& task)
{
	try {
		task ();
	} catch (const std::exception& e) {
		std::fprintf (stderr, "%smain loop: a task threw: %s\n", HostLinePrefix, e.what ());
	} catch (...) {
		std::fprintf (stderr, "%smain loop: a task threw\n", HostLinePrefix);
	}
}

}

void PostToMainLoop (std::function<void ()> task)
{
	if (!task)
		return;
	MainLoop& loop = TheMainLoop ();
	{
		std::lock_guard lock (loop.mutex);
		if (loop.shutDown)
			return;
		loop.tasks.push_back (std::move (task));
	}
	loop.posted.notify_all ();
}

int RunPendingTasks ()
{
	MainLoop& loop = TheMainLoop ();
	int count = 0;
	// Once the host is to stop, only the tasks waiting now: clients that keep posting must not keep
	// the caller from looking up. A task that runs the loop itself takes from the same front.
	size_t waiting = 0;
	{
		std::lock_guard lock (loop.mutex);
		waiting = loop.tasks.size ();
	}
	for (;;) {
		if (static_cast<size_t> (count) >= waiting && IsHostStopRequested ())
			return count;
		std::function<void ()> task;
		{
			std::lock_guard lock (loop.mutex);
			if (loop.tasks.empty ())
				return count;
			task = std::move (loop.tasks.front ());
			loop.tasks.pop_front ();
		}
		RunTask (task);
		++count;
	}
}

int WaitAndRunPendingTasks (std::chrono::milliseconds timeout)
{
	MainLoop& loop = TheMainLoop ();
	// Scripts send requests back to back: a short look before sleeping saves a wake-up per request.
	const auto spinUntil = std::chrono::steady_clock::now () + std::chrono::microseconds (200);
	while (std::chrono::steady_clock::now () < spinUntil) {
		{
			std::lock_guard lock (loop.mutex);
			if (!loop.tasks.empty () || loop.shutDown)
				break;
		}
		std::this_thread::yield ();
	}
	{
		std::unique_lock lock (loop.mutex);
		loop.posted.wait_for (lock, timeout, [&] { return !loop.tasks.empty () || loop.shutDown; });
	}
	return RunPendingTasks ();
}

void ShutdownMainLoop ()
{
	MainLoop& loop = TheMainLoop ();
	std::deque<std::function<void ()>> discarded;
	{
		std::lock_guard lock (loop.mutex);
		loop.shutDown = true;
		discarded.swap (loop.tasks);
	}
	loop.posted.notify_all ();
}

void ResetMainLoop ()
{
	MainLoop& loop = TheMainLoop ();
	std::deque<std::function<void ()>> discarded;
	{
		std::lock_guard lock (loop.mutex);
		loop.shutDown = false;
		discarded.swap (loop.tasks);
	}
	hostStopRequested = false;
}

bool IsMainLoopShutDown ()
{
	MainLoop& loop = TheMainLoop ();
	std::lock_guard lock (loop.mutex);
	return loop.shutDown;
}

void RequestHostStop ()
{
	hostStopRequested = true;
}

bool IsHostStopRequested ()
{
	return hostStopRequested.load (std::memory_order_relaxed);
}

}
