// A response body read as a channel, straight from the exchange.
#include "HTTP/Client.hpp"

#include "HTTP/Exchange.hpp"

namespace HTTP::Client {

USize BodyChannel::Read (char* destination, USize size)
{
	return static_cast<USize> (exchange.Read (destination, size));
}

std::string BodyChannel::ReadAll ()
{
	std::string bytes;
	char buffer[16384];
	while (USize count = Read (buffer, sizeof (buffer)))
		bytes.append (buffer, count);
	return bytes;
}

}
