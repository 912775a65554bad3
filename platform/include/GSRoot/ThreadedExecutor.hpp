// GS::ThreadedExecutor: runs each task on a thread of its own; the executor owns those threads.
#pragma once

#include "GSRoot/Definitions.hpp"
#include "GSRoot/Runnable.hpp"

#include <memory>

namespace GS {

using RunnableTask = std::shared_ptr<Runnable>;

class ThreadedExecutor {
public:
	ThreadedExecutor ();
	~ThreadedExecutor ();		// waits for every task and joins its thread
	ThreadedExecutor (const ThreadedExecutor&) = delete;
	ThreadedExecutor& operator= (const ThreadedExecutor&) = delete;

	// Starts the task on a new thread. Throws GS::Exception when the thread cannot be created.
	// An exception that escapes the task ends its thread quietly.
	void Execute (RunnableTask task);
	// Waits up to the given time; true when no task is running any more.
	bool Wait (UInt32 milliseconds);

private:
	struct State;
	std::unique_ptr<State> state;
};

}
