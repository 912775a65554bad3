// GS::ThreadedExecutor over std::thread: one owned thread per task, all joined by the executor.
#include "GSRoot/ThreadedExecutor.hpp"
#include "GSRoot/Exception.hpp"
#include "StandIn/Calls.hpp"

#include <chrono>
#include <condition_variable>
#include <list>
#include <mutex>
#include <system_error>
#include <thread>

namespace GS {

struct ThreadedExecutor::State {
	struct Worker {
		std::thread thread;
		bool        finished = false;
	};

	std::mutex              mutex;
	std::condition_variable changed;
	std::list<Worker>       workers;	// stable addresses: each thread marks its own entry
	UInt32                  running = 0;

	// Joins the threads whose task has ended, so a long-lived executor keeps no dead threads.
	void JoinFinished ()
	{
		std::list<Worker> done;
		{
			std::lock_guard lock (mutex);
			for (auto it = workers.begin (); it != workers.end ();) {
				auto next = std::next (it);
				if (it->finished)
					done.splice (done.end (), workers, it);
				it = next;
			}
		}
		for (Worker& worker : done)
			worker.thread.join ();
	}
};

namespace {

void ExecutorRunTask (const RunnableTask& task)
{
	try {
		task->Run ();
	} catch (...) {
	}
}

}

ThreadedExecutor::ThreadedExecutor () :
	state (std::make_unique<State> ())
{
}

ThreadedExecutor::~ThreadedExecutor ()
{
	std::list<State::Worker> all;
	{
		std::unique_lock lock (state->mutex);
		state->changed.wait (lock, [this] { return state->running == 0; });
		all.swap (state->workers);
	}
	for (State::Worker& worker : all)
		worker.thread.join ();
}

void ThreadedExecutor::Execute (RunnableTask task)
{
	if (task == nullptr)
		throw LogicErrorException ("GS::ThreadedExecutor::Execute: no task");
	if (GSErrCode err = acstub::Call ("GS::ThreadedExecutor::Execute"))
		throw Exception ("GS::ThreadedExecutor::Execute: cannot create a thread (error " + std::to_string (err) + ")");
	state->JoinFinished ();

	std::lock_guard lock (state->mutex);
	State::Worker& worker = state->workers.emplace_back ();
	++state->running;
	try {
		worker.thread = std::thread ([s = state.get (), &worker, task = std::move (task)] () mutable {
			ExecutorRunTask (task);
			task.reset ();		// the task's last reference goes on its own thread, before the executor hears of the end
			std::lock_guard lock (s->mutex);
			worker.finished = true;
			--s->running;
			s->changed.notify_all ();
		});
	} catch (const std::system_error& e) {
		state->workers.pop_back ();
		--state->running;
		throw Exception (std::string ("GS::ThreadedExecutor::Execute: cannot create a thread: ") + e.what ());
	}
}

bool ThreadedExecutor::Wait (UInt32 milliseconds)
{
	std::unique_lock lock (state->mutex);
	return state->changed.wait_for (lock, std::chrono::milliseconds (milliseconds), [this] { return state->running == 0; });
}

}
