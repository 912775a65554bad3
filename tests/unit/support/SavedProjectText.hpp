// The saved project as a test compares it across an undo and a redo, and the first place where
// two such texts differ (they are too long to print whole).
#pragma once

#include "StandIn/Project.hpp"

#include <sstream>
#include <string>

// The saved project less its stamp, which an undo or redo moves on so that what was made of the
// elements is made again.
inline std::string SavedProjectText ()
{
	std::string text = acstub::SaveProjectText ();
	const size_t stamp = text.find ("\"stamp\": ");
	if (stamp != std::string::npos)
		text.erase (stamp, text.find ('\n', stamp) - stamp);
	return text;
}

// The first line where the two differ, or nothing.
inline std::string FirstDifference (const std::string& a, const std::string& b)
{
	std::istringstream x (a), y (b);
	std::string lineA, lineB;
	for (int line = 1; ; ++line) {
		const bool moreA = static_cast<bool> (std::getline (x, lineA));
		const bool moreB = static_cast<bool> (std::getline (y, lineB));
		if (!moreA && !moreB)
			return {};
		if (!moreA || !moreB || lineA != lineB)
			return "line " + std::to_string (line) + ": " + (moreA ? lineA : "(end)") + " | " + (moreB ? lineB : "(end)");
	}
}
