// GS::Exception and the kinds the platform throws.
#pragma once

#include "GSRoot/UniString.hpp"

#include <exception>
#include <string>

namespace GS {

class Exception : public std::exception {
public:
	Exception () = default;
	explicit Exception (const char* utf8Message) : message (utf8Message != nullptr ? utf8Message : "") {}
	explicit Exception (std::string utf8Message) : message (std::move (utf8Message)) {}
	explicit Exception (const UniString& message) : message (message.ToUTF8 ()) {}

	const char* what () const noexcept override { return message.c_str (); }
	UniString   GetMessage () const { return UniString (message); }
	// The exception's class name, for reports.
	virtual const char* GetName () const { return "GS::Exception"; }

private:
	std::string message;
};

class OutOfMemoryException : public Exception {
public:
	using Exception::Exception;
	const char* GetName () const override { return "GS::OutOfMemoryException"; }
};

class IllegalArgumentException : public Exception {
public:
	using Exception::Exception;
	const char* GetName () const override { return "GS::IllegalArgumentException"; }
};

class LogicErrorException : public Exception {
public:
	using Exception::Exception;
	const char* GetName () const override { return "GS::LogicErrorException"; }
};

using GSException = Exception;

}
