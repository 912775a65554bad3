// One HTTP exchange on a client connection: request out, response in.
#include "HTTP/Exchange.hpp"

#include "HTTP/ClientExceptions.hpp"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <system_error>

namespace HTTP::Client {

namespace {

// The constructor starts a worker thread that blocks in client.send, while httplib's callbacks
// store the head and queue the body chunks for WaitForHead and Read on the caller's side. One
// mutex guards the shared state, and one condition variable announces its changes in both
// directions, so each wait tests its own predicate. Once stopping is set, the callbacks return
// false and httplib gives up the transfer. The destructor goes through Stop, which joins the
// worker, so the callbacks never outlive the object they point to.
void SetTimeouts (httplib::Client& client, UInt32 timeoutMs)
{
	const time_t seconds = timeoutMs / 1000;
	// The remainder below a second becomes microseconds: 2500 ms gives 2 s and 500000 µs.
	const time_t microseconds = (timeoutMs % 1000) * 1000;
	client.set_connection_timeout (seconds, microseconds);
	client.set_read_timeout (seconds, microseconds);
	client.set_write_timeout (seconds, microseconds);
}

}

Exchange::Exchange (const ServerAddress& server, UInt32 timeoutMs, httplib::Request&& request) :
	server (server),
	client (server.host, server.port),
	request (std::move (request))
{
	SetTimeouts (client, timeoutMs);
	client.set_follow_location (false);
	client.set_keep_alive (false);
	// No Accept-Encoding goes out, so bodies and their Content-Length arrive as the server has them.
	client.set_decompress (false);
	// Set through this->request because the plain name is the constructor parameter, which has
	// already been moved from.
	this->request.response_handler = [this] (const httplib::Response& response) { return OnHead (response); };
	this->request.content_receiver = [this] (const char* data, size_t size, uint64_t, uint64_t) { return OnChunk (data, size); };
	try {
		// Started last: Run uses the client settings and both callbacks at once.
		worker = std::thread ([this] { Run (); });
	} catch (const std::system_error& e) {
		throw ClientException (std::string ("Cannot start the HTTP exchange: ") + e.what ());
	}
}

Exchange::~Exchange ()
{
	Stop ();
}

void Exchange::Run ()
{
	httplib::Response response;
	httplib::Error result = httplib::Error::Success;
	// Blocks until the exchange ends and runs OnHead and OnChunk on this thread. Both lock the
	// mutex, so it must not be held here.
	client.send (request, response, result);

	std::lock_guard<std::mutex> lock (mutex);
	// httplib skips the head callback for answers that cannot have a body (204, HEAD).
	if (!headArrived && result == httplib::Error::Success)
		TakeHead (response);
	error = result;
	finished = true;
	changed.notify_all ();
}

bool Exchange::OnHead (const httplib::Response& response)
{
	std::lock_guard<std::mutex> lock (mutex);
	TakeHead (response);
	changed.notify_all ();
	return !stopping;
}

void Exchange::TakeHead (const httplib::Response& response)
{
	head.status = response.status;
	head.reason = response.reason;
	head.headers = response.headers;
	headArrived = true;
}

bool Exchange::OnChunk (const char* data, size_t size)
{
	std::unique_lock<std::mutex> lock (mutex);
	// Holds httplib back while the reader lags. The limit is tested before the chunk is added, so
	// the buffer can pass it by one chunk.
	changed.wait (lock, [this] { return stopping || bufferedBytes < MaxBufferedBytes; });
	if (stopping)
		return false;
	chunks.emplace_back (data, size);
	bufferedBytes += size;
	changed.notify_all ();
	return true;
}

const httplib::Response& Exchange::WaitForHead ()
{
	std::unique_lock<std::mutex> lock (mutex);
	// Waiting for finished too wakes the caller when the exchange fails before a head.
	changed.wait (lock, [this] { return headArrived || finished || cancelled; });
	if (!headArrived || cancelled)
		ThrowFailure ();
	return head;
}

size_t Exchange::Read (char* destination, size_t size)
{
	std::unique_lock<std::mutex> lock (mutex);
	changed.wait (lock, [this] { return !chunks.empty () || finished || cancelled; });
	if (cancelled)
		ThrowFailure ();
	// Buffered chunks are handed out before a failure is reported. A transfer ended by Stop counts
	// as the end of the body, not as an error.
	if (chunks.empty ()) {
		if (error != httplib::Error::Success && error != httplib::Error::Canceled)
			ThrowFailure ();
		return 0;
	}

	const std::string& front = chunks.front ();
	// Serves from one chunk at a time, so a read may give less than asked: 10 bytes with 4 already
	// taken yield 6, even for a size of 100.
	size_t count = std::min (size, front.size () - frontOffset);
	std::memcpy (destination, front.data () + frontOffset, count);
	frontOffset += count;
	bufferedBytes -= count;
	if (frontOffset == front.size ()) {
		chunks.pop_front ();
		frontOffset = 0;
	}
	// Wakes OnChunk, which may be waiting for room.
	changed.notify_all ();
	return count;
}

void Exchange::Stop ()
{
	std::unique_lock<std::mutex> lock (mutex);
	stopping = true;
	changed.notify_all ();
	// A stop that comes before httplib has opened its socket finds nothing to cut: cut again
	// until the exchange has ended, rather than wait out the time-out.
	while (worker.joinable () && !finished) {
		// The callbacks and the end of Run need the mutex, so it is free while the socket is cut.
		lock.unlock ();
		client.stop ();
		lock.lock ();
		changed.wait_for (lock, std::chrono::milliseconds (20), [this] { return finished; });
	}
	lock.unlock ();
	// After the first join the thread is no longer joinable, so a repeated Stop, as from the
	// destructor, does nothing more.
	if (worker.joinable ())
		worker.join ();
}

void Exchange::Cancel ()
{
	{
		// The flags are set before the socket is cut, so whoever wakes up finds the cancellation
		// and not a mere network error.
		std::lock_guard<std::mutex> lock (mutex);
		stopping = true;
		cancelled = true;
		changed.notify_all ();
	}
	client.stop ();
}

void Exchange::ThrowFailure () const
{
	const std::string where = server.ToString ();
	// Tested before the error code, since cutting the socket leaves an error of its own. Callers
	// hold the mutex.
	if (cancelled)
		throw CommunicationException (GS::UniString ("The request to " + where + " was cancelled."));
	switch (error) {
		case httplib::Error::Connection:
		case httplib::Error::ConnectionTimeout:
			throw ConnectionException (GS::UniString ("Cannot connect to " + where + " (" + httplib::to_string (error) + ")."));
		case httplib::Error::Success:
			throw CommunicationException (GS::UniString ("The connection to " + where + " ended without a response."));
		default:
			throw CommunicationException (GS::UniString ("The exchange with " + where + " failed (" + httplib::to_string (error) + ")."));
	}
}

}
