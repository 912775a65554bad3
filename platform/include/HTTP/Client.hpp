// The platform's HTTP/1.1 client. The stand-in speaks plain http to loopback hosts only, never
// follows redirects (callers do that themselves) and opens one TCP connection per request.
//
//     ClientConnection connection ("http://127.0.0.1:8080");
//     connection.SetTimeout (15000);
//     connection.Connect ();
//     connection.Send (request);
//     BodyChannel& body = connection.BeginReceive (response);
//     ... body.Read (buffer, size) until it answers 0 ...
//     connection.FinishReceive ();
//     connection.Close (false);
#pragma once

#include "HTTP/ClientExceptions.hpp"
#include "HTTP/MessageHeader.hpp"

#include <memory>
#include <string>

namespace HTTP::Client {

class Request {
public:
	// The path is an absolute path ("/a/b?c=d"), or a whole URL of the connection's server.
	Request (MessageHeader::Method method, const GS::UniString& path,
			 MessageHeader::HTTPVersion version = MessageHeader::HTTPVersion::V1_1);

	MessageHeader::Method GetMethod () const { return method; }
	const GS::UniString& GetPath () const { return path; }
	MessageHeader::HTTPVersion GetVersion () const { return version; }

	MessageHeader::HeaderFieldCollection& GetRequestHeaderFieldCollection () { return headers; }
	const MessageHeader::HeaderFieldCollection& GetRequestHeaderFieldCollection () const { return headers; }

private:
	MessageHeader::Method method;
	GS::UniString path;
	MessageHeader::HTTPVersion version;
	MessageHeader::HeaderFieldCollection headers;
};

class Response {
public:
	Int32 GetStatusCode () const { return statusCode; }
	const GS::UniString& GetReasonPhrase () const { return reasonPhrase; }
	const MessageHeader::HeaderFieldCollection& GetResponseHeaderFieldCollection () const { return headers; }
	// False when the answer gives no (valid) Content-Length.
	bool GetContentLength (UInt64& length) const;

private:
	friend class ClientConnection;

	Int32 statusCode = 0;
	GS::UniString reasonPhrase;
	MessageHeader::HeaderFieldCollection headers;
};

class Exchange;

// The body of the response being received, read as it arrives.
class BodyChannel {
public:
	explicit BodyChannel (Exchange& exchange) : exchange (exchange) {}

	BodyChannel (const BodyChannel&) = delete;
	BodyChannel& operator= (const BodyChannel&) = delete;

	// Reads up to size bytes and answers how many; 0 at the end of the body. When the transfer
	// broke, the bytes that did arrive are read first, then the read throws CommunicationException.
	USize Read (char* destination, USize size);
	// The rest of the body as bytes.
	std::string ReadAll ();

private:
	Exchange& exchange;
};

class ClientConnection {
public:
	// url: "http://host[:port]"; a path after the server part is ignored.
	explicit ClientConnection (const GS::UniString& url);
	// Closes with force when still open.
	~ClientConnection ();

	ClientConnection (const ClientConnection&) = delete;
	ClientConnection& operator= (const ClientConnection&) = delete;

	// Time-out of connecting and of every single read and write, in milliseconds (default 30000).
	void SetTimeout (UInt32 milliseconds);
	// Only false is supported: redirects are answered to the caller as they come.
	void SetFollowRedirect (bool follow);

	void Connect ();
	// Sends the request and waits for the response's status line and headers.
	void Send (const Request& request);
	void Send (const Request& request, const char* body, USize bodySize);
	// Fills in the response's status and headers; the channel stays valid until FinishReceive or Close.
	BodyChannel& BeginReceive (Response& response);
	// Drops whatever of the body has not been read.
	void FinishReceive ();
	// Stops a transfer that still runs. Connections are never reused, so the stand-in cuts it
	// whether the close is forced or not.
	void Close (bool force);
	void Abort () { Close (true); }
	// The one call that may come from another thread: cuts the request in flight, and any later
	// one, so that the thread waiting in Send or reading the body throws CommunicationException.
	void Cancel ();

	bool IsConnected () const;

private:
	struct Impl;
	std::unique_ptr<Impl> impl;
};

}
