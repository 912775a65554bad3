// ACAPI::MEP's handles of the parts and fittings of routes over the MEP store.
#include "ACAPI/MEPParts.hpp"

#include "MEP/MEPStore.hpp"
#include "ObjectAPI/ObjectAPIState.hpp"

#include "ACAPI/APIErrors.hpp"

namespace ACAPI::MEP {

using namespace acstub::model;
using acstub::objectapi::MakeError;
using acstub::objectapi::ObjectCall;

namespace {

// Null once the object behind the handle is gone, or for an id of another kind.
template <typename T, typename Read>
T ReadPart (const UniqueID& id, T fallback, Read&& read)
{
	// The reader runs while the lock is held and its answer is returned by value. A reader must
	// therefore hand out copies, not pointers or references into the store, which could go stale
	// once the lock is released.
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const MEPObjectData* object = acstub::objectapi::IsValidToken (id.GetToken ()) ? FindMEPObject (session.project, id.GetAPIGuid ()) : nullptr;
	// read is not called without an object, so readers may use it freely. Its kind is not looked
	// at here; CheckPart compares it in its own reader.
	return object != nullptr ? read (*object) : fallback;
}

// Nothing when the id names an object of the kind; else why not.
std::optional<Error> CheckPart (const char* function, const UniqueID& id, MEPKind kind)
{
	if (std::optional<Error> refused = ObjectCall (function, GuidText (id.GetAPIGuid ())))
		return refused;
	// The fallback false covers an object that is gone, so a missing object and one of another
	// kind both end in APIERR_BADID.
	const bool found = ReadPart (id, false, [&] (const MEPObjectData& o) { return o.kind == kind; });
	return found ? std::nullopt : std::optional<Error> (MakeError (APIERR_BADID));
}

// A logged result read: an error once the object is gone, or where read gives none.
template <typename T, typename Read>
Result<T> ReadPartResult (const char* function, const UniqueID& id, const char* noneText, Read&& read)
{
	if (std::optional<Error> refused = ObjectCall (function, GuidText (id.GetAPIGuid ())))
		return *refused;
	// Two optionals are nested to keep two cases apart: the outer one is empty when there is no
	// object, the inner one when the object has no such value. A deleted elbow gives APIERR_BADID,
	// an existing elbow without a table APIERR_BADVALUE with noneText.
	const std::optional<std::optional<T>> value = ReadPart (id, std::optional<std::optional<T>> (), [&] (const MEPObjectData& o) {
		return std::optional<std::optional<T>> (read (o));
	});
	if (!value.has_value ())
		return MakeError (APIERR_BADID);
	if (!value->has_value ())
		return MakeError (APIERR_BADVALUE, noneText);
	// Both levels are known to be filled here, so the double dereference is valid.
	return **value;
}

std::optional<UniqueID> TableOf (const MEPObjectData& o, const API_Token& token)
{
	// A null GUID in the store means no table, and becomes an empty optional that ReadPartResult
	// turns into an error.
	return IsNullGuid (o.preferenceTable) ? std::nullopt : std::optional<UniqueID> (UniqueID (o.preferenceTable, token));
}

}

// Expects an id in the scope where it is used. The lambda captures nothing, so the expression can
// use just the object o; both the fallback and the expression are converted to Type, which keeps
// the two branches of ReadPart alike.
#define ORVAK_MEP_PART(Type, fallback, expression) ReadPart (id, Type (fallback), [] (const MEPObjectData& o) { return Type (expression); })
// The class name is also turned into text for the call's name, as in ACAPI::MEP::Elbow::Get. The
// handle is built only after the kind test.
#define ORVAK_MEP_GET(Class, kind)                                                                \
	Result<Class> Class::Get (const UniqueID& id)                                                 \
	{                                                                                             \
		if (std::optional<Error> refused = CheckPart ("ACAPI::MEP::" #Class "::Get", id, kind)) \
			return *refused;                                                                      \
		return Class (id);                                                                        \
	}

// An elbow's id given to Branch::Get is refused with APIERR_BADID, so a handle made here starts
// out with an object of its kind. The object can still vanish later, which is why the getters look
// it up again.
ORVAK_MEP_GET (RigidSegment, MEPKind::RigidSegment)
ORVAK_MEP_GET (FlexibleSegment, MEPKind::FlexibleSegment)
ORVAK_MEP_GET (Elbow, MEPKind::Elbow)
ORVAK_MEP_GET (Branch, MEPKind::Branch)
ORVAK_MEP_GET (Transition, MEPKind::Transition)

std::optional<double> RigidSegment::GetInsulationThickness () const { return ORVAK_MEP_PART (std::optional<double>, std::nullopt, o.insulationThickness); }
// There is no result to carry an error: once the object is gone, the answer is an id with the null
// GUID and this handle's token.
UniqueID RigidSegment::GetRoutingSegmentId () const { return UniqueID (ORVAK_MEP_PART (API_Guid, APINULLGuid, o.owner), id.GetToken ()); }

Result<std::vector<API_Coord3D>> FlexibleSegment::GetControlPoints () const
{
	// The reader always gives a value, so an empty list of points is a success and not an error.
	return ReadPartResult<std::vector<API_Coord3D>> ("ACAPI::MEP::FlexibleSegment::GetControlPoints", id, "", [] (const MEPObjectData& o) {
		return std::optional<std::vector<API_Coord3D>> (o.controlPoints);
	});
}

Result<double> Elbow::GetFactorRadius () const
{
	// The stored factor is returned as it is; the errors are a refused call or an elbow that is
	// gone.
	return ReadPartResult<double> ("ACAPI::MEP::Elbow::GetFactorRadius", id, "", [] (const MEPObjectData& o) { return std::optional<double> (o.factorRadius); });
}

// Empty both for an elbow without insulation and for one that is gone.
std::optional<double> Elbow::GetInsulationThickness () const { return ORVAK_MEP_PART (std::optional<double>, std::nullopt, o.insulationThickness); }

Result<UniqueID> Elbow::GetPreferenceTable () const
{
	const API_Token token = id.GetToken ();
	// The table's id gets the token of the elbow's own id. An elbow without a table is answered
	// with APIERR_BADVALUE, not with a null id.
	return ReadPartResult<UniqueID> ("ACAPI::MEP::Elbow::GetPreferenceTable", id, "The elbow takes its size from no preference table.",
									 [&] (const MEPObjectData& o) { return TableOf (o, token); });
}

UniqueID Elbow::GetRoutingNodeId () const { return UniqueID (ORVAK_MEP_PART (API_Guid, APINULLGuid, o.owner), id.GetToken ()); }

// 0.0 is also the answer when the branch is gone, so it does not prove that the branch exists; the
// same holds for the length.
double Branch::GetBranchAngle () const { return ORVAK_MEP_PART (double, 0.0, o.branchAngle); }
double Branch::GetBranchLength () const { return ORVAK_MEP_PART (double, 0.0, o.branchLength); }
std::optional<double> Branch::GetInsulationThickness () const { return ORVAK_MEP_PART (std::optional<double>, std::nullopt, o.insulationThickness); }

std::optional<double> Transition::GetInsulationThickness () const { return ORVAK_MEP_PART (std::optional<double>, std::nullopt, o.insulationThickness); }
// As with the branch's sizes, 0.0 stands both for no offset and for a transition that is gone.
double Transition::GetOffsetY () const { return ORVAK_MEP_PART (double, 0.0, o.offsetY); }
double Transition::GetOffsetZ () const { return ORVAK_MEP_PART (double, 0.0, o.offsetZ); }

// A transition's first port is on its wider side, its second on the narrower one.
UniqueID Transition::GetWiderPortID () const
{
	// The size is tested before the port is read, so a transition without ports gives a null GUID
	// instead of reading past the list.
	return UniqueID (ORVAK_MEP_PART (API_Guid, APINULLGuid, o.ports.size () > 0 ? o.ports[0] : APINULLGuid), id.GetToken ());
}

UniqueID Transition::GetNarrowerPortID () const
{
	// Needs two ports: with a single one, the wider side is still answered while this gives a null
	// GUID.
	return UniqueID (ORVAK_MEP_PART (API_Guid, APINULLGuid, o.ports.size () > 1 ? o.ports[1] : APINULLGuid), id.GetToken ());
}

UniqueID Transition::GetRoutingNodeId () const { return UniqueID (ORVAK_MEP_PART (API_Guid, APINULLGuid, o.owner), id.GetToken ()); }

Result<UniqueID> Transition::GetPreferenceTable () const
{
	// Works as the elbow's getter does: the table's id carries the token of this handle.
	const API_Token token = id.GetToken ();
	return ReadPartResult<UniqueID> ("ACAPI::MEP::Transition::GetPreferenceTable", id, "The transition takes its size from no preference table.",
									 [&] (const MEPObjectData& o) { return TableOf (o, token); });
}

// False for a transition that is gone, too.
bool Transition::IsControlledByPreference () const { return ORVAK_MEP_PART (bool, false, o.controlledByPreference); }

#undef ORVAK_MEP_GET
#undef ORVAK_MEP_PART

}
