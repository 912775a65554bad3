// Server addresses: scheme, host and port from a URL.
#include "HTTP/ServerAddress.hpp"

#include "HTTP/ClientExceptions.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>

namespace HTTP::Client {

namespace {

// Parses and checks the server part of a URL, writes it back as text, recognises loopback hosts
// and cuts request targets to path and query. ParseServerAddress finds the scheme and the
// authority, ReadAuthority splits the latter into host and port, and malformed parts end in
// ThrowInvalid with the whole URL in the message. A port of 0 means that none was given until the
// default is filled in.
[[noreturn]] void ThrowInvalid (const std::string& url, const char* reason)
{
	throw InvalidRequestException (GS::UniString ("Invalid URL \"" + url + "\": " + reason));
}

std::string ToLower (std::string text)
{
	// Taking each character as unsigned char matters: std::tolower is undefined for negative
	// values other than EOF.
	std::transform (text.begin (), text.end (), text.begin (), [] (unsigned char c) { return static_cast<char> (std::tolower (c)); });
	return text;
}

bool IsSchemeText (const std::string& scheme)
{
	if (scheme.empty () || !std::isalpha (static_cast<unsigned char> (scheme[0])))
		return false;
	return std::all_of (scheme.begin (), scheme.end (), [] (unsigned char c) {
		return std::isalnum (c) || c == '+' || c == '-' || c == '.';
	});
}

int ParsePort (const std::string& url, const std::string& text)
{
	int port = 0;
	auto [end, error] = std::from_chars (text.data (), text.data () + text.size (), port);
	// The whole text must be the number, so "80a" fails. Refusing 0 keeps it free as the mark for
	// a missing port.
	if (text.empty () || error != std::errc () || end != text.data () + text.size () || port < 1 || port > 65535)
		ThrowInvalid (url, "bad port");
	return port;
}

// Splits "host[:port]" or "[v6]:port" into the address.
void ReadAuthority (const std::string& url, const std::string& authority, ServerAddress& address)
{
	if (authority.find ('@') != std::string::npos)
		ThrowInvalid (url, "credentials in the address are not supported");

	if (!authority.empty () && authority[0] == '[') {
		size_t close = authority.find (']');
		if (close == std::string::npos)
			ThrowInvalid (url, "unclosed IPv6 literal");
		// For "[::1]:8080" the bracket closes at 4, so the host is the 3 characters "::1" and the
		// port text starts at 6.
		address.host = authority.substr (1, close - 1);
		if (close + 1 < authority.size ()) {
			if (authority[close + 1] != ':')
				ThrowInvalid (url, "junk after the host");
			address.port = ParsePort (url, authority.substr (close + 2));
		}
	} else {
		// Splits at the first colon; without one, substr takes the whole text. An IPv6 address
		// without brackets fails, because its port text still holds a colon.
		size_t colon = authority.find (':');
		address.host = authority.substr (0, colon);
		if (colon != std::string::npos)
			address.port = ParsePort (url, authority.substr (colon + 1));
	}
	if (address.host.empty ())
		ThrowInvalid (url, "no host");
	address.host = ToLower (address.host);
}

}

std::string ServerAddress::ToString () const
{
	// Puts back the brackets that parsing removed, so the port stays distinguishable from an IPv6
	// host.
	std::string hostText = host.find (':') != std::string::npos ? "[" + host + "]" : host;
	return scheme + "://" + hostText + ":" + std::to_string (port);
}

ServerAddress ParseServerAddress (const std::string& url)
{
	size_t separator = url.find ("://");
	if (separator == std::string::npos)
		ThrowInvalid (url, "no scheme");

	ServerAddress address;
	address.scheme = ToLower (url.substr (0, separator));
	if (!IsSchemeText (address.scheme))
		ThrowInvalid (url, "bad scheme");
	if (address.scheme != "http")
		throw UnsupportedSchemeException (GS::UniString ("The HTTP client cannot speak \"" + address.scheme + "\" (" + url + ")."));

	size_t authorityBegin = separator + 3;
	size_t authorityEnd = url.find_first_of ("/?#", authorityBegin);
	// When nothing follows the authority, authorityEnd is npos and the huge count is clipped to
	// the end of the URL.
	ReadAuthority (url, url.substr (authorityBegin, authorityEnd - authorityBegin), address);
	if (address.port == 0)
		address.port = 80;
	return address;
}

bool IsLoopbackHost (const std::string& host)
{
	// The comparison is case-sensitive; ParseServerAddress delivers hosts in lower case.
	if (host == "localhost" || host == "::1")
		return true;
	// Any dotted IPv4 address in 127.0.0.0/8.
	if (host.rfind ("127.", 0) != 0)
		return false;
	int parts = 0;
	// begin may equal the size, so a trailing dot as in "127.0.0." yields an empty last part and
	// is refused.
	for (size_t begin = 0; begin <= host.size (); ++parts) {
		size_t end = std::min (host.find ('.', begin), host.size ());
		int value = -1;
		auto [stop, error] = std::from_chars (host.data () + begin, host.data () + end, value);
		if (end == begin || end - begin > 3 || error != std::errc () || stop != host.data () + end || value > 255)
			return false;
		begin = end + 1;
	}
	return parts == 4;
}

std::string ToOriginForm (const std::string& target)
{
	// Views and one append: GCC's -Wrestrict cannot prove that a substring copied into a string
	// built from the same text does not overlap it.
	const std::string_view path = std::string_view (target).substr (0, target.find ('#'));
	const size_t separator = path.find ("://");
	if (separator == std::string_view::npos || path.find ('/') < separator)
		return std::string (path);
	const size_t pathBegin = path.find_first_of ("/?", separator + 3);
	if (pathBegin == std::string_view::npos)
		return "/";
	std::string origin;
	origin.reserve (path.size () - pathBegin + 1);
	if (path[pathBegin] != '/')
		origin += '/';
	origin.append (path.substr (pathBegin));
	return origin;
}

}
