// GS::String: a narrow string; its bytes are UTF-8.
#pragma once

#include "GSRoot/Definitions.hpp"

#include <iosfwd>
#include <string>

namespace GS {

// Declared ahead only, because UniString.hpp includes this header and including it back would be
// circular.
class UniString;

class String {
public:
	String () = default;
	// A null pointer gives an empty string; std::string itself must not be built from null.
	String (const char* text) : str (text != nullptr ? text : "") {}
	String (const std::string& text) : str (text) {}
	String (std::string&& text) : str (std::move (text)) {}
	// Explicit because UniString converts implicitly from String; with both directions implicit,
	// comparing or adding the two types would be ambiguous.
	explicit String (const UniString& text);

	// The pointer holds only until this string is changed or destroyed.
	const char*        ToCStr () const { return str.c_str (); }
	const std::string& ToStd () const { return str; }
	// Counts bytes, not characters: "é" in UTF-8 gives 2.
	USize              GetLength () const { return static_cast<USize> (str.size ()); }
	bool               IsEmpty () const { return str.empty (); }
	void               Clear () { str.clear (); }

	String& operator+= (const String& other) { str += other.str; return *this; }

	friend String operator+ (const String& a, const String& b) { return String (a.str + b.str); }
	friend bool operator== (const String& a, const String& b) { return a.str == b.str; }
	// Orders by unsigned byte value, without locale or case folding, so "Z" sorts before "a".
	friend bool operator< (const String& a, const String& b) { return a.str < b.str; }

private:
	std::string str;
};

std::ostream& operator<< (std::ostream& stream, const String& s);

}

template <>
struct std::hash<GS::String> {
	// Hashes the same bytes that operator== compares, so equal strings get equal hashes, as
	// unordered containers require.
	size_t operator() (const GS::String& s) const noexcept { return std::hash<std::string> () (s.ToStd ()); }
};
