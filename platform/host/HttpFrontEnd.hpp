// The HTTP side of the JSON interface: 127.0.0.1 only, a POST on any path is one request.
// Server threads only carry bodies: each request runs on the main loop, one after another.
#pragma once

#include "GSRoot/Definitions.hpp"

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>

class HttpFrontEnd {
public:
	// A body larger than maxRequestBytes is refused with an error answer, unread.
	explicit HttpFrontEnd (size_t maxRequestBytes);
	~HttpFrontEnd ();

	// The given port, or the first free one of Archicad's range; nothing when none can be bound.
	std::optional<UInt16> Bind (std::optional<UInt16> requestedPort);
	void Start ();
	// Ends every wait on a client and runs main-loop tasks while the requests in flight finish,
	// so none waits for ever.
	void Stop ();
	// Serves until every request read so far has its answer written, or the time is up: a command
	// that ends the host (a quit) gets its answer out first.
	void FinishRequestsInFlight (std::chrono::milliseconds timeout);

private:
	struct Impl;
	std::unique_ptr<Impl> impl;
};
