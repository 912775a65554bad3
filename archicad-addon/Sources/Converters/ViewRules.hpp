// The rule that the view commands share: the rotation of a view's transformation matrix (the
// names of the Partial Structure Display modes are in EnumerationNames).
#pragma once

#include "ACAPI/APIValueTypes.hpp"
#include "GSRoot/GSRoot.hpp"

// The angle (radians) of the 2D part of a 3x4 matrix in row order, offset included.
double RotationOfTransformation (const API_Tranmat& matrix);
// Makes the 2D part a rotation by the angle, keeping the offset; the third row becomes (0, 0, 1, 0).
void SetRotationOfTransformation (API_Tranmat& matrix, double angle);
