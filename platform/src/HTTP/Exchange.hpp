// One request and its response. httplib runs the exchange on a thread of its own, so that the
// caller can read the body as it arrives: the response head is awaited once, the body is handed
// over in chunks, never more than a bounded amount ahead of the reader.
#pragma once

#include "GSRoot/Definitions.hpp"
#include "HTTP/ServerAddress.hpp"

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

namespace HTTP::Client {

class Exchange {
public:
	Exchange (const ServerAddress& server, UInt32 timeoutMs, httplib::Request&& request);
	~Exchange ();

	Exchange (const Exchange&) = delete;
	Exchange& operator= (const Exchange&) = delete;

	// Waits for the status line and headers; throws when the exchange failed before them.
	const httplib::Response& WaitForHead ();
	// Answers 0 at the end of the body; throws once the received bytes are used up after a failure.
	size_t Read (char* destination, size_t size);
	// Cuts a transfer that still runs and waits for its thread.
	void Stop ();
	// Cuts the transfer from any thread without waiting: WaitForHead and Read throw from then on.
	void Cancel ();

private:
	static constexpr size_t MaxBufferedBytes = 1024 * 1024;

	void Run ();
	bool OnHead (const httplib::Response& response);
	void TakeHead (const httplib::Response& response);
	bool OnChunk (const char* data, size_t size);
	[[noreturn]] void ThrowFailure () const;

	const ServerAddress server;
	httplib::Client client;
	httplib::Request request;

	std::mutex mutex;
	std::condition_variable changed;
	httplib::Response head;
	bool headArrived = false;
	bool finished = false;
	bool stopping = false;
	bool cancelled = false;
	httplib::Error error = httplib::Error::Success;
	std::deque<std::string> chunks;
	size_t frontOffset = 0;
	size_t bufferedBytes = 0;

	std::thread worker;
};

}
