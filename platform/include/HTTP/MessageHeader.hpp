// What requests and responses share: methods, versions, status codes and header fields.
#pragma once

#include "GSRoot/Array.hpp"
#include "GSRoot/UniString.hpp"

namespace HTTP::MessageHeader {

enum class Method {
	Get,
	Head,
	Post,
	Put,
	Patch,
	Delete,
	Options
};

// The stand-in speaks HTTP/1.1 only; the version is part of a request for the callers' sake.
enum class HTTPVersion {
	V1_1
};

namespace StatusCode {
	constexpr Int32 OK = 200;
	constexpr Int32 MovedPermanently = 301;
	constexpr Int32 Found = 302;
	constexpr Int32 SeeOther = 303;
	constexpr Int32 TemporaryRedirect = 307;
	constexpr Int32 PermanentRedirect = 308;
	constexpr Int32 NotFound = 404;
}

struct HeaderField {
	GS::UniString name;
	GS::UniString value;
};

// Header fields in the order they were added. Names compare without regard to case.
class HeaderFieldCollection {
public:
	void Add (const GS::UniString& name, const GS::UniString& value);

	bool Contains (const GS::UniString& name) const;
	// Every value of the field, in order.
	GS::Array<GS::UniString> GetValues (const GS::UniString& name) const;
	// The field's values joined with "," (the way repeated fields combine); false when absent.
	bool Get (const GS::UniString& name, GS::UniString& value) const;

	USize GetSize () const { return fields.GetSize (); }
	const HeaderField& operator[] (UIndex index) const { return fields[index]; }
	auto begin () const { return fields.begin (); }
	auto end () const { return fields.end (); }

private:
	GS::Array<HeaderField> fields;
};

}
