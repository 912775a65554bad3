// The 3D Cutaway of the 3D window as its object interface gives it: whether the cutaway is on and
// whether its cutting planes are shown.
#pragma once

#include "ACAPI/Result.hpp"
#include "ACAPI/UniqueID.hpp"

namespace ACAPI::Cutaway {

// A handle onto the 3D window's cutaway settings, for the add-on that holds the token; a token
// that belongs to no add-on makes every call answer an error.
class CuttingPlane {
public:
	explicit CuttingPlane (const API_Token& token) : token (token) {}

	Result<bool> Is3DCutawayEnabled () const;
	Result<bool> AreCuttingPlanesVisible () const;
	Result<void> Set3DCutawayStatus (bool enabled);
	Result<void> SetCuttingPlanesVisibility (bool visible);

private:
	API_Token token;
};

}
