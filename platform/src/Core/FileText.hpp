// The project file's text as it is written: tab-indented, lists of plain values (coordinates,
// indices) on one line. Trees are written member by member; the element records are written
// straight from their values through the same pieces, so both give the same bytes. Internal to
// acplatform.
#pragma once

#include "Core/FileValues.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ostream>
#include <string>
#include <string_view>

namespace acstub::model {

class FileTextWriter {
public:
	// With a file, the text is handed on to it whenever a good piece has gathered.
	explicit FileTextWriter (std::string& out, std::ostream* file = nullptr) :
		out (out),
		file (file),
		scalars (nlohmann::detail::output_adapter<char> (out), ' ', Json::error_handler_t::replace)
	{
	}

	void Value (const Json& json, int depth)
	{
		if (json.is_object () && !json.empty ()) {
			out += "{\n";
			const Json::object_t& members = json.get_ref<const Json::object_t&> ();
			size_t i = 0;
			for (const auto& [key, value] : members) {
				Member (key, depth + 1);
				Value (value, depth + 1);
				out += ++i < members.size () ? ",\n" : "\n";
			}
			Indent (depth);
			out += '}';
		} else if (json.is_array () && !json.empty ()) {
			const bool flat = std::none_of (json.begin (), json.end (), [] (const Json& item) { return item.is_structured (); });
			out += flat ? "[" : "[\n";
			for (size_t i = 0; i < json.size (); ++i) {
				if (!flat)
					Indent (depth + 1);
				Value (json[i], depth + 1);
				if (i + 1 < json.size ())
					out += flat ? ", " : ",\n";
			}
			if (!flat) {
				out += '\n';
				Indent (depth);
			}
			out += ']';
		} else if (json.is_string ()) {
			Text (json.get_ref<const std::string&> ());
		} else if (json.is_number_float ()) {
			Number (json.get<double> ());
		} else if (json.is_number_unsigned ()) {
			Number (json.get<UInt64> ());
		} else if (json.is_number_integer ()) {
			Number (json.get<Int64> ());
		} else {
			scalars.dump (json, false, false, 0);
		}
	}

	// The key and its colon, indented to the depth of the member.
	void Member (std::string_view key, int depth)
	{
		Indent (depth);
		Text (key);
		out += ": ";
	}

	// Opens an object or a list whose items go on lines of their own; the first item follows.
	void Open (char bracket) { (out += bracket) += '\n'; }
	// Between items of an object or of a list of lines, and after the last.
	void Next (bool last) { out += last ? "\n" : ",\n"; }
	void Close (char bracket, int depth)
	{
		Indent (depth);
		out += bracket;
	}
	void Raw (std::string_view text) { out += text; }

	// Integers as the library writes them.
	template <typename Integer>
	void Number (Integer value) requires std::is_integral_v<Integer>
	{
		char buffer[24];
		out.append (buffer, static_cast<size_t> (std::to_chars (buffer, buffer + sizeof (buffer), value).ptr - buffer));
	}
	void Number (bool value) = delete;
	// Reals in the library's shortest form ("3.0", "1e-05"), not a finite one as null.
	void Number (double value)
	{
		if (!std::isfinite (value)) {
			out += "null";
			return;
		}
		char buffer[64];
		out.append (buffer, static_cast<size_t> (nlohmann::detail::to_chars (buffer, buffer + sizeof (buffer), value) - buffer));
	}
	void Bool (bool value) { out += value ? "true" : "false"; }
	void Null () { out += "null"; }

	// Text that needs no escape and is ASCII (names, guids, most values) is copied as it is.
	void Text (std::string_view text)
	{
		const bool plain = std::all_of (text.begin (), text.end (), [] (char c) {
			return c >= 0x20 && c != '"' && c != '\\' && static_cast<unsigned char> (c) < 0x80;
		});
		if (!plain) {
			scalars.dump (Json (std::string (text)), false, false, 0);
			return;
		}
		out += '"';
		out += text;
		out += '"';
	}

	void Indent (int depth) { out.append (static_cast<size_t> (depth), '\t'); }

	// Hands the text gathered so far to the file; without all, only once a piece is large enough.
	bool Flush (bool all)
	{
		constexpr size_t Piece = 1u << 20;
		if (file == nullptr || (!all && out.size () < Piece))
			return true;
		file->write (out.data (), static_cast<std::streamsize> (out.size ()));
		out.clear ();
		return static_cast<bool> (*file);
	}

private:
	std::string&                       out;
	std::ostream*                      file;
	nlohmann::detail::serializer<Json> scalars;
};

}
