// GS::UnID: a library part's unique id, a main guid and a revision guid, read from its text form
// "{main}-{revision}" (blanks and tabs before the first brace allowed).
#pragma once

#include "GSRoot/Guid.hpp"

#include <string>

namespace GS {

class UnID {
public:
	UnID () = default;
	// Text not of that form gives the null id (both guids null).
	explicit UnID (const char* text)
	{
		if (text == nullptr)
			return;
		std::string rest (text);
		const size_t start = rest.find_first_not_of (" \t");
		if (start == std::string::npos)
			return;
		rest.erase (0, start);
		constexpr size_t GuidLength = 36;
		if (rest.size () < 2 * GuidLength + 5 || rest[0] != '{' || rest[GuidLength + 1] != '}' || rest[GuidLength + 2] != '-' ||
			rest[GuidLength + 3] != '{' || rest[2 * GuidLength + 4] != '}')
			return;
		const Guid first (rest.substr (1, GuidLength).c_str ());
		const Guid second (rest.substr (GuidLength + 4, GuidLength).c_str ());
		if ((first.IsNull () && rest.substr (1, GuidLength) != NullText ()) || (second.IsNull () && rest.substr (GuidLength + 4, GuidLength) != NullText ()))
			return;
		main = first;
		revision = second;
	}

	const Guid& GetMainGuid () const { return main; }
	const Guid& GetRevGuid () const { return revision; }

private:
	static std::string NullText () { return "00000000-0000-0000-0000-000000000000"; }

	Guid main;
	Guid revision;
};

}
