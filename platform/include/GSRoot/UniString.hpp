// GS::UniString: text held as UTF-16; lengths and positions count UTF-16 code units.
#pragma once

#include "GSRoot/Definitions.hpp"
#include "GSRoot/String.hpp"

#include <cstring>
#include <iosfwd>
#include <string>
#include <string_view>
#include <type_traits>

namespace GS {

using UniChar = char16_t;

enum CaseComparison {
	CaseSensitive,
	CaseInsensitive
};

class UniString;
template <typename T> class Array;

namespace Impl {

// One argument of UniString::Printf, captured with its kind so that formatting never guesses.
struct PrintfArg {
	enum class Kind : UInt8 { Missing, UniStr, Utf8, Signed, Unsigned, Real };
	struct Utf8Text {
		const char* ptr;
		size_t      length;
	};

	Kind kind = Kind::Missing;
	UInt8 size = 0;		// bytes of an integer's own type: "%u" of a negative value wraps at that width
	union {
		const UniString* uniStr;
		Utf8Text utf8;
		Int64 sInt;
		UInt64 uInt;
		double real;
	};

	PrintfArg () : uInt (0) {}
};

template <typename T>
PrintfArg MakePrintfArg (const T& value);

}

class UniString {
public:
	// The result of ToCStr: owns its bytes for as long as it lives.
	class CStr {
	public:
		explicit CStr (std::string&& bytes) : bytes (std::move (bytes)) {}
		const char* Get () const { return bytes.c_str (); }
		operator const char* () const { return bytes.c_str (); }
		USize GetLength () const { return static_cast<USize> (bytes.size ()); }
	private:
		std::string bytes;
	};

	UniString () = default;
	UniString (const char* text, GSCharCode charCode = CC_Default);
	UniString (const std::string& utf8);
	UniString (const char16_t* text) : str (text != nullptr ? text : u"") {}
	UniString (const std::u16string& text) : str (text) {}
	UniString (std::u16string&& text) : str (std::move (text)) {}
	UniString (const String& utf8);

	USize GetLength () const { return static_cast<USize> (str.size ()); }
	bool  IsEmpty () const { return str.empty (); }
	void  Clear () { str.clear (); }

	// Answers 0 past the end.
	UniChar operator[] (UIndex index) const;

	UniString& Append (const UniString& other) { str += other.str; return *this; }
	UniString& operator+= (const UniString& other) { str += other.str; return *this; }
	UniString& operator+= (UniChar ch) { str += ch; return *this; }

	friend UniString operator+ (const UniString& a, const UniString& b) { return UniString (a.str + b.str); }
	friend bool operator== (const UniString& a, const UniString& b) { return a.str == b.str; }
	friend bool operator< (const UniString& a, const UniString& b) { return a.str < b.str; }

	bool  IsEqual (const UniString& other, CaseComparison comparison = CaseSensitive) const;
	bool  Contains (const UniString& part) const { return str.find (part.str) != std::u16string::npos; }
	UIndex FindFirst (const UniString& part, UIndex from = 0) const;
	bool  BeginsWith (const UniString& prefix) const;
	bool  EndsWith (const UniString& suffix) const;

	UniString GetSubstring (UIndex from, USize length) const;
	UniString GetPrefix (USize length) const { return GetSubstring (0, length); }
	UniString GetSuffix (USize length) const;

	// These change the string itself.
	UniString& Trim ();
	UniString& ToLowerCase ();
	UniString& ToUpperCase ();
	USize      ReplaceAll (const UniString& what, const UniString& with);
	// Keeps at most maxUnits code units, dropping a high surrogate that would lose its pair.
	UniString& TruncateToUtf16Units (USize maxUnits);

	// How Split treats the text between two adjacent separators (or at either end).
	enum EmptyPartProcessing : Int32 { KeepEmptyParts = 1, SkipEmptyParts = 2 };
	// Appends the parts to *parts and answers their number; an empty separator gives the whole text.
	USize Split (const UniString& separator, Array<UniString>* parts, Int32 emptyPartProcessing = KeepEmptyParts) const;

	// A stable 32-bit hash of the code units: the same text hashes the same in every run.
	UInt32 GenerateHashValue () const;

	const std::u16string& ToUtf16 () const { return str; }
	std::string           ToUTF8 () const;
	CStr                  ToCStr (GSCharCode charCode = CC_Default) const;
	const UniString*      ToPrintf () const { return this; }

	// %T takes a UniString (pointer or value), %s UTF-8 text, %d %i %u %x %X %o %c integers,
	// %f %e %g reals; flags, width and precision as in C. An argument of the wrong kind, or one
	// that is missing, formats as nothing.
	template <typename... Args>
	static UniString Printf (const UniString& format, Args&&... args)
	{
		const Impl::PrintfArg list[] = { Impl::MakePrintfArg (args)..., Impl::PrintfArg () };
		return Format (format, list, sizeof... (Args));
	}

	template <typename... Args>
	static UniString CheckedPrintf (const UniString& format, Args&&... args)
	{
		return Printf (format, std::forward<Args> (args)...);
	}

	static UniString Format (const UniString& format, const Impl::PrintfArg* args, USize argCount);

private:
	std::u16string str;
};

// Writes UTF-8; for test diagnostics and logs.
std::ostream& operator<< (std::ostream& stream, const UniString& s);

namespace Impl {

inline size_t CStringLength (const char* text) { return text != nullptr ? std::strlen (text) : 0; }

template <typename T>
PrintfArg MakePrintfArg (const T& value)
{
	using D = std::decay_t<T>;
	PrintfArg arg;
	if constexpr (std::is_same_v<D, UniString>) {
		arg.kind = PrintfArg::Kind::UniStr;
		arg.uniStr = &value;
	} else if constexpr (std::is_same_v<D, const UniString*> || std::is_same_v<D, UniString*>) {
		arg.kind = PrintfArg::Kind::UniStr;
		arg.uniStr = value;
	} else if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>) {
		arg.kind = PrintfArg::Kind::Utf8;
		arg.utf8 = { value, CStringLength (value) };
	} else if constexpr (std::is_same_v<D, std::nullptr_t>) {
		arg.kind = PrintfArg::Kind::Utf8;
		arg.utf8 = { nullptr, 0 };
	} else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>) {
		arg.kind = PrintfArg::Kind::Utf8;
		arg.utf8 = { value.data (), value.size () };
	} else if constexpr (std::is_same_v<D, String>) {
		arg.kind = PrintfArg::Kind::Utf8;
		arg.utf8 = { value.ToStd ().data (), value.ToStd ().size () };
	} else if constexpr (std::is_same_v<D, UniString::CStr>) {
		arg.kind = PrintfArg::Kind::Utf8;
		arg.utf8 = { value.Get (), value.GetLength () };
	} else if constexpr (std::is_enum_v<D>) {
		return MakePrintfArg (static_cast<std::underlying_type_t<D>> (value));
	} else if constexpr (std::is_integral_v<D> && std::is_signed_v<D>) {
		arg.kind = PrintfArg::Kind::Signed;
		arg.size = sizeof (D);
		arg.sInt = value;
	} else if constexpr (std::is_integral_v<D>) {
		arg.kind = PrintfArg::Kind::Unsigned;
		arg.size = sizeof (D);
		arg.uInt = value;
	} else if constexpr (std::is_floating_point_v<D>) {
		arg.kind = PrintfArg::Kind::Real;
		arg.real = static_cast<double> (value);
	} else {
		static_assert (sizeof (D) == 0, "UniString::Printf cannot format this argument type");
	}
	return arg;
}

}

}

template <>
struct std::hash<GS::UniString> {
	size_t operator() (const GS::UniString& s) const noexcept { return std::hash<std::u16string> () (s.ToUtf16 ()); }
};
