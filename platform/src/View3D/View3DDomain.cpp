// The 3D window's records that belong to the project: each file of this folder keeps one of them
// (with its project file key, its checks and its calls), changed inside undoable steps.
#include "Core/DomainHooks.hpp"
