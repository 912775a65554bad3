// HTTP::Client::ClientConnection over cpp-httplib, with time-outs and aborts.
#include "HTTP/Client.hpp"

#include "HTTP/Exchange.hpp"
#include "HTTP/ServerAddress.hpp"
#include "StandIn/Calls.hpp"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <mutex>
#include <optional>

namespace HTTP::Client {

namespace {

constexpr UInt32 DefaultTimeoutMs = 30000;

const char* MethodName (MessageHeader::Method method)
{
	// Indexed by the value of the enumerator, so the order of the names must follow that of
	// MessageHeader::Method.
	static constexpr const char* names[] = { "GET", "HEAD", "POST", "PUT", "PATCH", "DELETE", "OPTIONS" };
	return names[static_cast<int> (method)];
}

void CheckCall (const char* function, const std::string& url)
{
	if (GSErrCode err = acstub::Call (function, url))
		throw ClientException (GS::UniString::Printf ("%s failed with error %d.", function, err));
}

bool IsTokenChar (unsigned char c)
{
	return std::isalnum (c) || std::strchr ("!#$%&'*+-.^_`|~", c) != nullptr;
}

// Control characters would let a path or a header value rewrite the message around it.
bool HasControlChar (const std::string& text, bool allowTab)
{
	return std::any_of (text.begin (), text.end (), [allowTab] (unsigned char c) {
		// With c unsigned, the UTF-8 bytes from 0x80 up are not taken for control characters. Tab
		// is allowed in header values but not in a path.
		return (c < 0x20 && !(allowTab && c == '\t')) || c == 0x7F;
	});
}

std::string RequestTarget (const Request& request)
{
	std::string target = ToOriginForm (request.GetPath ().ToUTF8 ());
	// The test for an empty target has to come first, because the next one reads its first
	// character.
	if (target.empty () || target[0] != '/' || HasControlChar (target, false))
		throw InvalidRequestException (GS::UniString ("Invalid request path \"" + request.GetPath ().ToUTF8 () + "\"."));
	return target;
}

httplib::Headers RequestHeaders (const Request& request)
{
	httplib::Headers headers;
	for (const MessageHeader::HeaderField& field : request.GetRequestHeaderFieldCollection ()) {
		std::string name = field.name.ToUTF8 ();
		std::string value = field.value.ToUTF8 ();
		// The name is tested for emptiness separately, since all_of holds for an empty range.
		if (name.empty () || !std::all_of (name.begin (), name.end (), IsTokenChar) || HasControlChar (value, true))
			throw InvalidRequestException (GS::UniString ("Invalid request header \"" + name + "\"."));
		headers.emplace (std::move (name), std::move (value));
	}
	return headers;
}

}

struct ClientConnection::Impl {
	std::string url;
	UInt32 timeoutMs = DefaultTimeoutMs;
	std::optional<ServerAddress> server;
	std::unique_ptr<Exchange> exchange;
	std::unique_ptr<BodyChannel> body;
	// Guards exchange against Cancel from another thread; the owner alone changes it.
	std::mutex cancelMutex;
	// Never set back, so after Cancel each later Send on this connection throws.
	bool cancelled = false;

	// Connections are never reused, so a transfer still running is simply cut.
	void EndExchange ()
	{
		// The channel reads from the exchange by reference and therefore goes first.
		body.reset ();
		std::unique_ptr<Exchange> ended;
		{
			// Only the move happens under the lock. The exchange is destroyed when ended leaves
			// the function, so a Cancel on another thread does not wait for that and finds either
			// a live exchange or null.
			std::lock_guard lock (cancelMutex);
			ended = std::move (exchange);
		}
	}

	void Send (const Request& request, std::string&& content)
	{
		CheckCall ("HTTP::Client::ClientConnection::Send", url);
		if (!server.has_value ())
			throw ClientException ("HTTP request sent before the connection was made.");
		// Comes before the new message is built: if the path or a header is refused, no old
		// exchange is left for BeginReceive to take up.
		EndExchange ();

		httplib::Request message;
		message.method = MethodName (request.GetMethod ());
		message.path = RequestTarget (request);
		message.headers = RequestHeaders (request);
		message.body = std::move (content);
		{
			// Checking the flag and creating the exchange under one lock leaves no gap: a Cancel
			// comes either before, and Send throws, or after, and finds the exchange to stop.
			std::lock_guard lock (cancelMutex);
			if (cancelled)
				throw CommunicationException (GS::UniString ("The request to " + server->ToString () + " was cancelled."));
			exchange = std::make_unique<Exchange> (*server, timeoutMs, std::move (message));
		}
		// Waits without the lock, as Cancel needs it to interrupt the wait.
		exchange->WaitForHead ();
	}
};

ClientConnection::ClientConnection (const GS::UniString& url) :
	impl (std::make_unique<Impl> ())
{
	impl->url = url.ToUTF8 ();
}

ClientConnection::~ClientConnection ()
{
	impl->EndExchange ();
}

void ClientConnection::SetTimeout (UInt32 milliseconds)
{
	// Takes effect with the next Send, which hands the value to its exchange.
	impl->timeoutMs = milliseconds;
}

void ClientConnection::SetFollowRedirect (bool follow)
{
	if (follow)
		throw ClientException ("The HTTP client does not follow redirects.");
}

void ClientConnection::Connect ()
{
	CheckCall ("HTTP::Client::ClientConnection::Connect", impl->url);
	// Kept in a local until the host has passed the check, so a failed Connect leaves the earlier
	// address in place. The exchange itself is created by Send.
	ServerAddress server = ParseServerAddress (impl->url);
	if (!IsLoopbackHost (server.host))
		throw ConnectionException (GS::UniString ("Cannot connect to " + server.ToString () + ": the stand-in reaches loopback hosts only."));
	impl->server = server;
}

void ClientConnection::Send (const Request& request)
{
	impl->Send (request, {});
}

void ClientConnection::Send (const Request& request, const char* body, USize bodySize)
{
	impl->Send (request, std::string (body, bodySize));
}

BodyChannel& ClientConnection::BeginReceive (Response& response)
{
	CheckCall ("HTTP::Client::ClientConnection::BeginReceive", impl->url);
	// Needs a Send before it, and allows one call per request: a second one finds the body already
	// made and throws.
	if (impl->exchange == nullptr || impl->body != nullptr)
		throw ClientException ("No request is waiting for its response.");

	const httplib::Response& head = impl->exchange->WaitForHead ();
	response = Response ();
	response.statusCode = head.status;
	response.reasonPhrase = GS::UniString (head.reason);
	for (const auto& [name, value] : head.headers)
		response.headers.Add (GS::UniString (name), GS::UniString (value));

	// The returned reference is valid until FinishReceive, Close, the next Send or the destructor
	// ends the exchange.
	impl->body = std::make_unique<BodyChannel> (*impl->exchange);
	return *impl->body;
}

void ClientConnection::FinishReceive ()
{
	impl->EndExchange ();
}

void ClientConnection::Close (bool force)
{
	impl->EndExchange ();
	impl->server.reset ();
}

void ClientConnection::Cancel ()
{
	// Held during the call so that the owner cannot destroy the exchange meanwhile.
	std::lock_guard lock (impl->cancelMutex);
	impl->cancelled = true;
	if (impl->exchange != nullptr)
		impl->exchange->Cancel ();
}

bool ClientConnection::IsConnected () const
{
	// Tells that Connect has succeeded and Close has not followed, not that a socket is open.
	return impl->server.has_value ();
}

}
