// A small HTTP server on loopback for tests that need a peer: canned answers per path,
// and a record of the requests that arrived.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

struct RecordedRequest {
	std::string method;
	std::string path;
	std::map<std::string, std::string> headers;
	std::string body;
};

struct CannedAnswer {
	int         status = 200;
	std::string body;
	std::string contentType = "application/json";
	// Announces more than the body and closes the connection after it: a transfer that breaks off.
	bool        breaksOff = false;
	// Sends the body chunked, without a Content-Length (with breaksOff: the transfer breaks after the body).
	bool        unknownLength = false;
	// Further header fields, such as the Location of a redirect.
	std::vector<std::pair<std::string, std::string>> headers;
};

class LocalHttpServer {
public:
	LocalHttpServer ();
	~LocalHttpServer ();

	void Answer (const std::string& path, CannedAnswer answer);
	// Holds the answers until Release is called (a peer that is still working): every answer, or
	// only those of one path, so that the other requests of the peer are answered meanwhile.
	void Hold (const std::string& path = {});
	void Release ();

	int Port () const { return port; }
	std::string BaseUrl () const { return "http://127.0.0.1:" + std::to_string (port); }
	std::vector<RecordedRequest> Requests () const;
	// Waits until at least count requests have arrived; false when the time runs out first.
	bool WaitForRequests (size_t count, std::chrono::milliseconds timeout = std::chrono::seconds (10)) const;

private:
	struct Impl;
	std::unique_ptr<Impl> impl;
	int port = 0;
};
