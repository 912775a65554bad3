// GS::UnID: a library part's unique ID, "{main guid}-{revision guid}" (blanks and tabs may lead).
#pragma once

#include "GSRoot/Guid.hpp"

#include <string>

namespace GS {

class UnID {
public:
	UnID () = default;
	// Text that is not of that form gives null guids.
	explicit UnID (const char* text)
	{
		std::string rest = text != nullptr ? text : "";
		rest.erase (0, rest.find_first_not_of (" \t"));
		const size_t middle = rest.find ("}-{");
		if (rest.size () < 2 || rest.front () != '{' || rest.back () != '}' || middle == std::string::npos)
			return;
		const Guid main (rest.substr (1, middle - 1).c_str ());
		const Guid revision (rest.substr (middle + 3, rest.size () - middle - 4).c_str ());
		if (main.IsNull () || revision.IsNull ())
			return;
		mainGuid = main;
		revisionGuid = revision;
	}

	const Guid& GetMainGuid () const { return mainGuid; }
	const Guid& GetRevGuid () const { return revisionGuid; }

private:
	Guid mainGuid;
	Guid revisionGuid;
};

}
