// HTTP requests and responses: method, target, headers and status.
#include "HTTP/Client.hpp"

#include <charconv>

namespace HTTP {

namespace MessageHeader {

// Keeps header fields in the order they were added, repeated names included, and finds them
// without regard to case. Get joins the repeated values that GetValues collects, and the
// response's content length is parsed from that joined text.
void HeaderFieldCollection::Add (const GS::UniString& name, const GS::UniString& value)
{
	fields.Push ({ name, value });
}

bool HeaderFieldCollection::Contains (const GS::UniString& name) const
{
	for (const HeaderField& field : fields) {
		if (field.name.IsEqual (name, GS::CaseInsensitive))
			return true;
	}
	return false;
}

GS::Array<GS::UniString> HeaderFieldCollection::GetValues (const GS::UniString& name) const
{
	GS::Array<GS::UniString> values;
	for (const HeaderField& field : fields) {
		if (field.name.IsEqual (name, GS::CaseInsensitive))
			values.Push (field.value);
	}
	return values;
}

bool HeaderFieldCollection::Get (const GS::UniString& name, GS::UniString& value) const
{
	GS::Array<GS::UniString> values = GetValues (name);
	if (values.GetSize () == 0)
		return false;
	// The output is touched only when the field exists. Two fields with "a" and "b" give "a,b".
	value.Clear ();
	for (UIndex i = 0; i < values.GetSize (); ++i) {
		if (i > 0)
			value += u',';
		value += values[i];
	}
	return true;
}

}

namespace Client {

Request::Request (MessageHeader::Method method, const GS::UniString& path, MessageHeader::HTTPVersion version) :
	method (method),
	path (path),
	version (version)
{
}

bool Response::GetContentLength (UInt64& length) const
{
	GS::UniString text;
	if (!headers.Get ("Content-Length", text))
		return false;
	std::string digits = text.ToUTF8 ();
	UInt64 value = 0;
	auto [end, error] = std::from_chars (digits.data (), digits.data () + digits.size (), value);
	// The whole text must be one number that fits: "12x", an overflow, or two fields joined to
	// "5,5" answer false and leave length unchanged.
	if (digits.empty () || error != std::errc () || end != digits.data () + digits.size ())
		return false;
	length = value;
	return true;
}

}

}
