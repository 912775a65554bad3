// The 3D window's cutaway: whether it is on and whether its cutting planes are shown. The
// settings belong to the 3D window of the open project, so every new or opened project starts
// with the cutaway off and the planes hidden.
#include "ObjectAPI/ObjectAPIState.hpp"

#include "ACAPI/APIErrors.hpp"
#include "ACAPI/Cutaway.hpp"
#include "Core/DomainHooks.hpp"

namespace acstub::model {

namespace {

struct CutawaySettings {
	bool enabled = false;
	bool planesVisible = false;
};

// Guarded by the session's lock, as the window it belongs to.
CutawaySettings cutawaySettings;

void CutawayReset (Session& session, ResetDepth)
{
	Lock lock (session.mutex);
	cutawaySettings = CutawaySettings ();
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

ACAPI::Result<bool> CutawayRead (const char* function, const API_Token& token, bool CutawaySettings::* field)
{
	if (std::optional<ACAPI::Error> refused = CutawayCall (function, token))
		return *refused;
	Lock lock (TheSession ().mutex);
	return cutawaySettings.*field;
}

ACAPI::Result<void> CutawayWrite (const char* function, const API_Token& token, bool CutawaySettings::* field, bool value)
{
	if (std::optional<ACAPI::Error> refused = CutawayCall (function, token))
		return *refused;
	Lock lock (TheSession ().mutex);
	cutawaySettings.*field = value;
	return ACAPI::Ok ();
}

}

}

namespace ACAPI::Cutaway {

using acstub::model::CutawaySettings;

Result<bool> CuttingPlane::Is3DCutawayEnabled () const
{
	return acstub::model::CutawayRead ("ACAPI::Cutaway::CuttingPlane::Is3DCutawayEnabled", token, &CutawaySettings::enabled);
}

Result<bool> CuttingPlane::AreCuttingPlanesVisible () const
{
	return acstub::model::CutawayRead ("ACAPI::Cutaway::CuttingPlane::AreCuttingPlanesVisible", token, &CutawaySettings::planesVisible);
}

Result<void> CuttingPlane::Set3DCutawayStatus (bool enabled)
{
	return acstub::model::CutawayWrite ("ACAPI::Cutaway::CuttingPlane::Set3DCutawayStatus", token, &CutawaySettings::enabled, enabled);
}

Result<void> CuttingPlane::SetCuttingPlanesVisibility (bool visible)
{
	return acstub::model::CutawayWrite ("ACAPI::Cutaway::CuttingPlane::SetCuttingPlanesVisibility", token, &CutawaySettings::planesVisible, visible);
}

}
