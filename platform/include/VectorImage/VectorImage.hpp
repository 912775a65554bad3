// A 2D drawing as the vector image library holds it: the lines of a library part's 2D symbol.
#pragma once

#include "GSRoot/Definitions.hpp"

#include <vector>

class VectorImage {
public:
	struct Line {
		double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
		bool operator== (const Line&) const = default;
	};

	void AddLine (const Line& line) { lines.push_back (line); }
	const std::vector<Line>& GetLines () const { return lines; }
	bool IsEmpty () const { return lines.empty (); }
	bool operator== (const VectorImage&) const = default;

private:
	std::vector<Line> lines;
};
