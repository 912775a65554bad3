// The 3D window's cutaway: whether it is on and whether its cutting planes are shown. Whether it
// is on is the project's cut record (the View3D domain's cut planes), so it follows the cut planes
// and their undo; whether the planes are shown belongs to the 3D window of the open project, so
// every new or opened project starts with them hidden.
#include "ObjectAPI/ObjectAPIState.hpp"

#include "ACAPI/APIErrors.hpp"
#include "ACAPI/Cutaway.hpp"
#include "Core/DomainHooks.hpp"

namespace acstub::model {

namespace {

// Guarded by the session's lock, as the window it belongs to.
bool cutawayPlanesVisible = false;

void CutawayReset (Session& session, ResetDepth)
{
	Lock lock (session.mutex);
	cutawayPlanesVisible = false;
}

bool& CutawayFlag (bool enabled)
{
	return enabled ? TheSession ().project.cutPlanes.record.isCutPlanes : cutawayPlanesVisible;
}

const DomainRegistration CutawayDomain ({ "cutaway", 905, nullptr, CutawayReset, nullptr, nullptr, nullptr, nullptr });

// Logs the call; answers the injected refusal or the refusal of a token of no add-on.
std::optional<ACAPI::Error> CutawayCall (const char* function, const API_Token& token)
{
	if (std::optional<ACAPI::Error> refused = objectapi::ObjectCall (function))
		return refused;
	if (!objectapi::IsValidToken (token))
		return objectapi::MakeError (APIERR_BADPARS, "The token belongs to no add-on.");
	return std::nullopt;
}

// enabled: the cutaway's on/off state, else whether its planes are shown.
ACAPI::Result<bool> CutawayRead (const char* function, const API_Token& token, bool enabled)
{
	if (std::optional<ACAPI::Error> refused = CutawayCall (function, token))
		return *refused;
	Lock lock (TheSession ().mutex);
	return CutawayFlag (enabled);
}

ACAPI::Result<void> CutawayWrite (const char* function, const API_Token& token, bool enabled, bool value)
{
	if (std::optional<ACAPI::Error> refused = CutawayCall (function, token))
		return *refused;
	Lock lock (TheSession ().mutex);
	CutawayFlag (enabled) = value;
	return ACAPI::Ok ();
}

}

}

namespace ACAPI::Cutaway {

Result<bool> CuttingPlane::Is3DCutawayEnabled () const
{
	return acstub::model::CutawayRead ("ACAPI::Cutaway::CuttingPlane::Is3DCutawayEnabled", token, true);
}

Result<bool> CuttingPlane::AreCuttingPlanesVisible () const
{
	return acstub::model::CutawayRead ("ACAPI::Cutaway::CuttingPlane::AreCuttingPlanesVisible", token, false);
}

Result<void> CuttingPlane::Set3DCutawayStatus (bool enabled)
{
	return acstub::model::CutawayWrite ("ACAPI::Cutaway::CuttingPlane::Set3DCutawayStatus", token, true, enabled);
}

Result<void> CuttingPlane::SetCuttingPlanesVisibility (bool visible)
{
	return acstub::model::CutawayWrite ("ACAPI::Cutaway::CuttingPlane::SetCuttingPlanesVisibility", token, false, visible);
}

}
