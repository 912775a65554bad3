// An HTTP library server that parses one canned request on the thread that starts it, before any worker serves.
#pragma once

#include <httplib.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace acstub {

// The library is prebuilt, without ThreadSanitizer, and keeps function-local statics in its request
// parser (the set of methods it knows), built by the first thread that parses a request. C++ makes
// that building safe, but a later worker reads the statics past the compiler's inlined guard check,
// a load the sanitizer cannot see, and the sanitizer reports a race on them. Parsing one request
// before the listening thread and its workers start orders the building before all of them, so the
// report cannot come and no suppression has to hide the library from the sanitizer.
class WarmableHttpServer : public httplib::Server {
public:
	// Call before the listening thread starts; answers nothing to anyone and reaches no handler.
	void ParseOneRequestHere ()
	{
		CannedRequest request;
		bool closed = false;
		process_request (request, true, closed, nullptr);
	}

private:
	class CannedRequest final : public httplib::Stream {
	public:
		using httplib::Stream::write;

		bool is_readable () const override { return true; }
		bool is_writable () const override { return true; }
		ssize_t read (char* buffer, size_t size) override
		{
			const size_t count = std::min (size, text.size () - offset);
			std::memcpy (buffer, text.data () + offset, count);
			offset += count;
			return static_cast<ssize_t> (count);
		}
		ssize_t write (const char*, size_t size) override { return static_cast<ssize_t> (size); }
		void get_remote_ip_and_port (std::string& ip, int& port) const override { ip = "127.0.0.1"; port = 0; }
		void get_local_ip_and_port (std::string& ip, int& port) const override { ip = "127.0.0.1"; port = 0; }
		socket_t socket () const override { return INVALID_SOCKET; }

	private:
		// A method the library does not know: it refuses the request right after parsing its
		// line, so no pre-routing or request handler runs.
		std::string text = "WARM-UP / HTTP/1.1\r\n\r\n";
		size_t      offset = 0;
	};
};

}
