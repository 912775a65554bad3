// The loopback HTTP server for tests: canned answers per path and a record of what arrived.
#include "LocalHttpServer.hpp"

#include "StandIn/WarmableHttpServer.hpp"

#include <httplib.h>

#include <condition_variable>
#include <thread>

// Serves HTTP on a thread of its own while the test's thread sets answers and reads the record;
// one mutex guards the answers, the hold and the requests. A request is recorded and announced
// first, then waits while it is held, and only then is its answer looked up by path, with 404
// where there is none.
struct LocalHttpServer::Impl {
	acstub::WarmableHttpServer server;
	std::thread thread;
	mutable std::mutex mutex;
	std::condition_variable released;
	mutable std::condition_variable arrived;
	bool holding = false;
	std::string heldPath;	// empty: every path
	std::map<std::string, CannedAnswer> answers;
	std::vector<RecordedRequest> requests;
};

LocalHttpServer::LocalHttpServer () : impl (std::make_unique<Impl> ())
{
	auto handler = [this] (const httplib::Request& request, httplib::Response& response) {
		std::unique_lock lock (impl->mutex);
		RecordedRequest record { request.method, request.path, {}, request.body };
		for (auto& [name, value] : request.headers)
			record.headers[name] = value;
		impl->requests.push_back (record);
		// Announced before the wait below, so WaitForRequests also sees a request whose answer is
		// still held.
		impl->arrived.notify_all ();
		// The wait gives up the mutex, so Answer can still set or replace what a held request will
		// get. With "/a" held, a request for "/b" passes at once.
		impl->released.wait (lock, [&] { return !impl->holding || (!impl->heldPath.empty () && impl->heldPath != request.path); });
		auto answer = impl->answers.find (request.path);
		if (answer == impl->answers.end ()) {
			response.status = 404;
			return;
		}
		response.status = answer->second.status;
		for (const auto& [name, value] : answer->second.headers)
			response.set_header (name, value);
		if (answer->second.unknownLength) {
			// Copied because the provider runs after this handler has returned and unlocked, when
			// Answer may have replaced the entry.
			std::string body = answer->second.body;
			bool breaksOff = answer->second.breaksOff;
			response.set_chunked_content_provider (answer->second.contentType,
				[body, breaksOff, sent = false] (size_t, httplib::DataSink& sink) mutable {
					if (!sent) {
						sent = true;
						if (!body.empty ())
							sink.write (body.data (), body.size ());
						return true;
					}
					// Returning false cuts the connection before the last chunk: a broken transfer.
					if (breaksOff)
						return false;
					sink.done ();
					return true;
				});
			return;
		}
		if (answer->second.breaksOff) {
			std::string body = answer->second.body;
			// A body of 10 bytes is announced as 1034: the first call writes the 10, the next
			// comes at offset 10 and returns false, which ends the transfer short.
			response.set_content_provider (body.size () + 1024, answer->second.contentType,
				[body] (size_t offset, size_t, httplib::DataSink& sink) {
					if (offset >= body.size ())
						return false;
					sink.write (body.data () + offset, body.size () - offset);
					return true;
				});
			return;
		}
		response.set_content (answer->second.body, answer->second.contentType.c_str ());
	};
	impl->server.Get (".*", handler);
	impl->server.Post (".*", handler);
	// Bound before the thread starts, so the port is known once the constructor returns.
	port = impl->server.bind_to_any_port ("127.0.0.1");
	impl->server.ParseOneRequestHere ();
	impl->thread = std::thread ([this] { impl->server.listen_after_bind (); });
	// A stop before the listener runs would be lost, so the server is running before it is used.
	while (!impl->server.is_running ())
		std::this_thread::yield ();
}

LocalHttpServer::~LocalHttpServer ()
{
	// A handler still held would never finish, and the join below would hang.
	Release ();
	impl->server.stop ();
	impl->thread.join ();
}

void LocalHttpServer::Answer (const std::string& path, CannedAnswer answer)
{
	std::lock_guard lock (impl->mutex);
	impl->answers[path] = std::move (answer);
}

void LocalHttpServer::Hold (const std::string& path)
{
	std::lock_guard lock (impl->mutex);
	impl->holding = true;
	impl->heldPath = path;
}

void LocalHttpServer::Release ()
{
	{
		std::lock_guard lock (impl->mutex);
		impl->holding = false;
	}
	impl->released.notify_all ();
}

std::vector<RecordedRequest> LocalHttpServer::Requests () const
{
	std::lock_guard lock (impl->mutex);
	return impl->requests;
}

bool LocalHttpServer::WaitForRequests (size_t count, std::chrono::milliseconds timeout) const
{
	std::unique_lock lock (impl->mutex);
	// Counts from the server's construction, not from the previous wait.
	return impl->arrived.wait_for (lock, timeout, [&] { return impl->requests.size () >= count; });
}
