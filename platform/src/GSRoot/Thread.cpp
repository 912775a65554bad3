// GS::Thread over std::thread: named, owned and joined.
#include "GSRoot/Thread.hpp"
#include "GSRoot/Exception.hpp"
#include "StandIn/Calls.hpp"

#include "Utf.hpp"

#include <condition_variable>
#include <mutex>
#include <pthread.h>
#include <system_error>
#include <thread>

namespace GS {

namespace {

// Linux keeps 15 bytes of a thread name.
constexpr size_t OsNameBytes = 15;

// Stays empty on threads that Body did not start, which is how GetCurrentName knows to ask the OS
// instead.
thread_local UniString currentThreadName;

void SetOsThreadName (const UniString& name)
{
	const std::string utf8 = name.ToUTF8 ();
	// The system call rejects a name that is too long and leaves the old one in place, so the cut
	// must come first.
	const std::string cut = utf8.substr (0, Utf::Utf8PrefixLength (utf8, OsNameBytes));
	pthread_setname_np (pthread_self (), cut.c_str ());
}

const UniString& EmptyName ()
{
	// A static, because GetName returns a reference that has to outlive the call.
	static const UniString empty;
	return empty;
}

}

Runnable::~Runnable () = default;

// Lives on the heap so that its address stays the same when the Thread is moved; the running Body
// holds a raw pointer to it.
struct Thread::State {
	std::shared_ptr<Runnable> task;
	UniString               name;
	std::thread             thread;
	mutable std::mutex      mutex;
	std::condition_variable finishedChanged;
	bool                    started = false;
	bool                    finished = false;

	static void Body (State* state)
	{
		currentThreadName = state->name;
		SetOsThreadName (state->name);
		// An exception leaving a thread's function would end the process. It is dropped here, and
		// the task counts as finished like any other.
		try {
			state->task->Run ();
		} catch (...) {
		}
		{
			// Set under the mutex, so a timed Join cannot check the flag, miss the change and then
			// sleep through the notification.
			std::lock_guard lock (state->mutex);
			state->finished = true;
		}
		state->finishedChanged.notify_all ();
	}
};

Thread::Thread () = default;

Thread::Thread (std::shared_ptr<Runnable> task, const UniString& name) :
	state (std::make_unique<State> ())
{
	state->task = std::move (task);
	state->name = name;
}

Thread::Thread (Thread&& other) noexcept = default;

Thread& Thread::operator= (Thread&& other)
{
	if (this != &other) {
		// The old thread must end before its State is freed: Body still uses it, and destroying a
		// joinable std::thread terminates the process.
		Join ();
		state = std::move (other.state);
	}
	return *this;
}

Thread::~Thread ()
{
	Join ();
}

void Thread::Start ()
{
	if (state == nullptr || state->task == nullptr)
		throw LogicErrorException ("GS::Thread::Start: the thread has no task");
	// The flag is cleared only when creation fails, so a Thread runs its task at most once, even
	// after a Join.
	if (state->started)
		throw LogicErrorException ("GS::Thread::Start: the thread \"" + state->name.ToUTF8 () + "\" was started already");
	if (GSErrCode err = acstub::Call ("GS::Thread::Start", state->name.ToUTF8 ()))
		throw Exception ("GS::Thread::Start: cannot create the thread \"" + state->name.ToUTF8 () + "\" (error " + std::to_string (err) + ")");
	state->started = true;
	try {
		state->thread = std::thread (&State::Body, state.get ());
	} catch (const std::system_error& e) {
		state->started = false;
		throw Exception ("GS::Thread::Start: cannot create the thread \"" + state->name.ToUTF8 () + "\": " + e.what ());
	}
}

void Thread::Join ()
{
	// After the first join the thread is no longer joinable, so repeated calls, and calls before
	// Start, return at once.
	if (state != nullptr && state->thread.joinable ())
		state->thread.join ();
}

bool Thread::Join (std::chrono::milliseconds timeout)
{
	if (state == nullptr)
		return true;
	{
		std::unique_lock lock (state->mutex);
		if (!state->started)
			return true;
		if (!state->finishedChanged.wait_for (lock, timeout, [this] { return state->finished; }))
			return false;
	}
	// The lock is released by now and Body has set its flag, so this waits only for the thread's
	// last steps.
	Join ();
	return true;
}

bool Thread::IsRunning () const
{
	if (state == nullptr)
		return false;
	std::lock_guard lock (state->mutex);
	return state->started && !state->finished;
}

const UniString& Thread::GetName () const
{
	return state != nullptr ? state->name : EmptyName ();
}

UniString Thread::GetCurrentName ()
{
	// Prefers the full name given to the constructor; the OS copy may be cut short.
	if (!currentThreadName.IsEmpty ())
		return currentThreadName;
	char name[64] = {};
	if (pthread_getname_np (pthread_self (), name, sizeof (name)) != 0)
		return {};
	return UniString (name);
}

}
