// Failures of the HTTP client. All of them are platform exceptions (GS::Exception).
#pragma once

#include "GSRoot/Exception.hpp"

namespace HTTP::Client {

// Base of every client failure; also thrown for calls made out of order.
class ClientException : public GS::Exception {
public:
	using GS::Exception::Exception;
	const char* GetName () const override { return "HTTP::Client::ClientException"; }
};

// The address cannot be parsed, or a request carries a path or header that would corrupt the message.
class InvalidRequestException : public ClientException {
public:
	using ClientException::ClientException;
	const char* GetName () const override { return "HTTP::Client::InvalidRequestException"; }
};

// A scheme the client cannot speak (the stand-in speaks plain http only).
class UnsupportedSchemeException : public ClientException {
public:
	using ClientException::ClientException;
	const char* GetName () const override { return "HTTP::Client::UnsupportedSchemeException"; }
};

// The server cannot be reached: refused, unresolvable, not a loopback host, or no answer in time.
class ConnectionException : public ClientException {
public:
	using ClientException::ClientException;
	const char* GetName () const override { return "HTTP::Client::ConnectionException"; }
};

// The exchange broke after the connection was made: a dropped connection or a read that timed out.
class CommunicationException : public ClientException {
public:
	using ClientException::ClientException;
	const char* GetName () const override { return "HTTP::Client::CommunicationException"; }
};

}
