// The two rules that the view commands share: the names of the Partial Structure Display modes
// and the rotation of a view's transformation matrix.
#pragma once

#include "ACAPI/APIValueTypes.hpp"
#include "GSRoot/GSRoot.hpp"

// 0 "EntireStructure", 1 "CoreOnly", 2 "WithoutFinishes", 3 "StructureOnly"; any other mode reads
// "EntireStructure".
GS::UniString StructureDisplayName (Int32 mode);
// The mode of a name, compared exactly; false for any other text.
bool StructureDisplayFromName (const GS::UniString& name, Int32& mode);

// The angle (radians) of the 2D part of a 3x4 matrix in row order, offset included.
double RotationOfTransformation (const API_Tranmat& matrix);
// Makes the 2D part a rotation by the angle, keeping the offset; the third row becomes (0, 0, 1, 0).
void SetRotationOfTransformation (API_Tranmat& matrix, double angle);
