// The host's main loop: commands, menu choices, palette events and posted tasks
// all run on it, one after another, as in Archicad.
#pragma once

#include <chrono>
#include <functional>

namespace acstub {

// Posts a task from any thread; it runs on the main loop. Dropped after Shutdown.
void PostToMainLoop (std::function<void ()> task);

// Runs every task posted so far (and those they post) on the calling thread; answers how many ran.
// The host calls it on its main thread between requests; tests call it to deliver posted tasks.
int RunPendingTasks ();

// Waits until a task is posted or the time-out passes, then runs the pending tasks.
int WaitAndRunPendingTasks (std::chrono::milliseconds timeout);

// After Shutdown posts are dropped and pending tasks are discarded.
void ShutdownMainLoop ();
void ResetMainLoop ();
bool IsMainLoopShutDown ();

// The host was asked to stop (a signal). Long work on the main loop, such as reading a huge
// request, looks at it now and then and gives up, so the host ends promptly; ResetMainLoop clears it.
void RequestHostStop ();
bool IsHostStopRequested ();

}
