// The server part of a URL, as the client connects to it.
#pragma once

#include <string>

namespace HTTP::Client {

struct ServerAddress {
	std::string scheme;		// lower case
	std::string host;		// without the brackets of an IPv6 literal
	int         port = 0;

	std::string ToString () const;
};

// Reads "scheme://host[:port]" and ignores anything after it. Throws InvalidRequestException for
// a malformed address and UnsupportedSchemeException for any scheme but http.
ServerAddress ParseServerAddress (const std::string& url);

// The stand-in never leaves the machine.
bool IsLoopbackHost (const std::string& host);

// A request target as sent on the wire: a whole URL is cut to its path and query.
std::string ToOriginForm (const std::string& target);

}
