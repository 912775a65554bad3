// GS::Thread: a named thread that runs one task. It is owned: moving onto or destroying a
// Thread that still runs waits for it, so a running thread is never dropped or detached.
#pragma once

#include "GSRoot/Runnable.hpp"
#include "GSRoot/UniString.hpp"

#include <chrono>
#include <memory>

namespace GS {

class Thread {
public:
	Thread ();
	Thread (std::shared_ptr<Runnable> task, const UniString& name);
	Thread (Thread&& other) noexcept;
	Thread& operator= (Thread&& other);
	Thread (const Thread&) = delete;
	Thread& operator= (const Thread&) = delete;
	~Thread ();

	// Throws GS::Exception when the thread cannot be created, and for an empty or started thread.
	// Exceptions that escape the task end the thread quietly.
	void Start ();
	void Join ();
	// Answers true once the thread has finished (or never started).
	bool Join (std::chrono::milliseconds timeout);
	bool IsRunning () const;
	const UniString& GetName () const;

	static UniString GetCurrentName ();

private:
	struct State;
	std::unique_ptr<State> state;
};

}
