/*
 * Maps mode numbers to names through one position-indexed table, and reads or rewrites the
 * rotation held in a row-ordered 3x4 matrix. Reader and writer use the same four cells, 0, 1, 4
 * and 5, for the 2D part.
 */
#include "Converters/ViewRules.hpp"

#include "Geometry/Transformation2D.hpp"

#include <cmath>

namespace {

constexpr const char* StructureDisplayNames[] = { "EntireStructure", "CoreOnly", "WithoutFinishes", "StructureOnly" };

}

GS::UniString StructureDisplayName (Int32 mode)
{
	return StructureDisplayNames[mode >= 1 && mode <= 3 ? mode : 0];
}

bool StructureDisplayFromName (const GS::UniString& name, Int32& mode)
{
	// The bound is the length of StructureDisplayNames, so a fifth name needs a change here and in
	// the range test above.
	for (Int32 i = 0; i < 4; ++i)
		if (name == StructureDisplayNames[i]) {
			mode = i;
			return true;
		}
	return false;
}

double RotationOfTransformation (const API_Tranmat& matrix)
{
	// Row order: m[row][column] is tmx[row * 4 + column].
	const double* m = matrix.tmx;
	Geometry::Transformation2D transformation;
	transformation.SetMatrix (Geometry::Matrix22::ColVectorsMatrix ({ m[0], m[4] }, { m[1], m[5] }));
	transformation.SetOffset ({ m[3], m[7] });
	return Geometry::TranAngle (transformation);
}

// All four 2D cells are overwritten, so scaling or mirroring held there is lost.
void SetRotationOfTransformation (API_Tranmat& matrix, double angle)
{
	const double c = std::cos (angle);
	const double s = std::sin (angle);
	const double offsetX = matrix.tmx[3];
	const double offsetY = matrix.tmx[7];
	matrix.tmx[0] = c;
	matrix.tmx[1] = -s;
	matrix.tmx[2] = 0.0;
	matrix.tmx[3] = offsetX;
	matrix.tmx[4] = s;
	matrix.tmx[5] = c;
	matrix.tmx[6] = 0.0;
	matrix.tmx[7] = offsetY;
	matrix.tmx[8] = 0.0;
	matrix.tmx[9] = 0.0;
	matrix.tmx[10] = 1.0;
	matrix.tmx[11] = 0.0;
}
