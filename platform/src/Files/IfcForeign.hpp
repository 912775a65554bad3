// Opening and merging IFC files that other programs wrote (IFC2X3 and IFC4): what the file's
// products are, as walls, slabs, columns, beams, doors and windows, zones, morphs and objects of
// their sizes. Internal to acplatform.
#pragma once

#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APIValueTypes.hpp"

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace acstub {

// Reads the whole file first and changes the project only when it reads: open replaces the
// project with a new one of the file's stories and elements, merge adds them to the open project.
// A file that does not read answers APIERR_GENERAL and leaves the project as it was.
GSErrCode IfcOpenOrMergeForeign (std::string_view text, bool merge);

// A product's body where it is one circle or rectangle swept straight along its axis, as duct and
// pipe segments come: the axis from one end to the other (absolute, in metres) and the section,
// its width across and its height up.
struct IfcSweptBody {
	API_Coord3D from {}, to {};
	bool        rectangular = false;
	double      width = 0.0, height = 0.0;
};
// The swept bodies of the products of the GlobalIds; none for a text that does not read or a body
// of another kind.
std::unordered_map<std::string, IfcSweptBody> IfcSweptBodiesOf (std::string_view text, const std::unordered_set<std::string>& globalIds);

// The faces of the products of the GlobalIds whose bodies are faces only (face sets, faceted
// B-reps): each face's outline, then its holes, as absolute points in metres, in the file's order;
// none for a text that does not read or a body of another kind.
using IfcFaceLoops = std::vector<std::vector<API_Coord3D>>;
std::unordered_map<std::string, IfcFaceLoops> IfcFacedBodiesOf (std::string_view text, const std::unordered_set<std::string>& globalIds);

}
