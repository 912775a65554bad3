// What Archicad checks and settles itself when a mesh is created: heights, level lines, skirt and ridges
// (its attributes and coordinates: the change gate).
#include "Core/ProjectState.hpp"

#include "ACAPI/APIErrors.hpp"

#include <cmath>

namespace acstub::model {

namespace {

bool MeshLevelLinesAreSound (const API_MeshType& mesh, const ElementMemoData& memo)
{
	const std::vector<API_Coord3D> coords = memo.meshLevelCoords.value_or (std::vector<API_Coord3D> {});
	const std::vector<Int32>       ends = memo.meshLevelEnds.value_or (std::vector<Int32> {});
	// The record's counts are what Archicad reads the lists by, so they must describe them.
	if (mesh.levelLines != static_cast<Int32> (ends.size ()) || mesh.levelCoords != static_cast<Int32> (coords.size ()))
		return false;
	Int32 previous = 0;
	for (Int32 end : ends) {
		if (end <= previous)
			return false;
		previous = end;
	}
	if (previous != static_cast<Int32> (coords.size ()))
		return false;
	for (const API_Coord3D& c : coords)
		if (!std::isfinite (c.x) || !std::isfinite (c.y) || !std::isfinite (c.z))
			return false;
	return true;
}

}

// A mesh takes a height for every polygon point (a mesh handed over without them lies flat at its
// level) and level lines whose ends run up through their coordinates.
GSErrCode SettleNewMesh (const Session&, ElementData& data)
{
	const API_MeshType& mesh = data.element.mesh;
	if (mesh.skirt < 1 || mesh.skirt > 3 || mesh.ridges > 2 || !std::isfinite (mesh.level) || !std::isfinite (mesh.skirtLevel))
		return APIERR_BADPARS;
	if (!data.memo.meshPolyZ.has_value () && data.memo.coords.has_value ())
		data.memo.meshPolyZ = std::vector<double> (data.memo.coords->size (), 0.0);
	for (double z : data.memo.meshPolyZ.value_or (std::vector<double> {}))
		if (!std::isfinite (z))
			return APIERR_BADPARS;
	if (!MeshLevelLinesAreSound (mesh, data.memo))
		return APIERR_BADPARS;
	return NoError;
}

}
