// The kind-specific details of MEP elements: of rigid and flexible segments, elbows, branches and
// transitions; every other MEP kind answers its kind and domain only.
#include "Commands/MEP/MEPCommands.hpp"
#include "Commands/MEP/MEPVocabulary.hpp"

#include "Converters/PolygonConverters.hpp"
#include "Framework/ObjectItems.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/MEPParts.hpp"

using namespace MEPVocabulary;

namespace {

// An absent thickness leaves the field out, so a caller can tell it from a thickness of zero.
void AddInsulationThickness (GS::ObjectState& details, const std::optional<double>& thickness)
{
	if (thickness)
		details.Add ("insulationThickness", *thickness);
}

void AddRigidSegmentDetails (GS::ObjectState& details, const ACAPI::MEP::RigidSegment& segment)
{
	AddInsulationThickness (details, segment.GetInsulationThickness ());
	AddElementIdIfAvailable (details, "routingSegmentId", segment.GetRoutingSegmentId ());
}

// When the control points cannot be read, the field is left out and the rest of the answer still
// stands.
void AddFlexibleSegmentDetails (GS::ObjectState& details, const ACAPI::MEP::FlexibleSegment& segment)
{
	if (ACAPI::Result<std::vector<API_Coord3D>> points = segment.GetControlPoints (); points.IsOk ()) {
		// The returned adder appends to the list inside details, so details must outlive it and
		// stay where it is until the loop ends.
		const auto addPoint = details.AddList<GS::ObjectState> ("controlPoints");
		for (const API_Coord3D& point : points.Unwrap ())
			addPoint (Create3DCoordinateObjectState (point));
	}
}

// The radius factor comes as a result and is skipped when its read fails, so one unreadable value
// does not cost the elbow its other fields.
void AddElbowDetails (GS::ObjectState& details, const ACAPI::MEP::Elbow& elbow)
{
	if (ACAPI::Result<double> factor = elbow.GetFactorRadius (); factor.IsOk ())
		details.Add ("factorRadius", factor.Unwrap ());
	AddInsulationThickness (details, elbow.GetInsulationThickness ());
	AddGuidIfAvailable (details, "preferenceTableId", elbow.GetPreferenceTable ());
	AddElementIdIfAvailable (details, "routingNodeId", elbow.GetRoutingNodeId ());
}

// Angle and length come as plain values with no error to test, so both fields are present for
// every branch that could be fetched.
void AddBranchDetails (GS::ObjectState& details, const ACAPI::MEP::Branch& branch)
{
	details.Add ("branchAngle", branch.GetBranchAngle ());
	details.Add ("branchLength", branch.GetBranchLength ());
	AddInsulationThickness (details, branch.GetInsulationThickness ());
}

void AddTransitionDetails (GS::ObjectState& details, const ACAPI::MEP::Transition& transition)
{
	AddInsulationThickness (details, transition.GetInsulationThickness ());
	details.Add ("offsetY", transition.GetOffsetY ());
	details.Add ("offsetZ", transition.GetOffsetZ ());
	AddGuidIfAvailable (details, "widerPortId", transition.GetWiderPortID ());
	AddGuidIfAvailable (details, "narrowerPortId", transition.GetNarrowerPortID ());
	AddElementIdIfAvailable (details, "routingNodeId", transition.GetRoutingNodeId ());
	AddGuidIfAvailable (details, "preferenceTableId", transition.GetPreferenceTable ());
	details.Add ("isControlledByPreference", transition.IsControlledByPreference ());
}

// Gets the host object of the kind and adds its fields; a failed get answers the kind's error.
template <typename Kind, typename AddDetails>
GS::ObjectState WithKindDetails (GS::ObjectState details, const ACAPI::MEP::UniqueID& id, const char* failure, AddDetails addDetails)
{
	// Details is held by value: on failure the id, type and domain already in it are dropped, and
	// the caller gets the error object alone.
	ACAPI::Result<Kind> object = Kind::Get (id);
	if (object.IsErr ())
		return CreateErrorResponse (object.UnwrapErr ().code, failure);
	addDetails (details, object.Unwrap ());
	return details;
}

// Fills the fields common to all kinds, then lets the type name choose the host class to fetch.
// The literals compared here must match the names GetMEPElementTypeName answers; a name without a
// branch gets the common fields only.
GS::ObjectState CreateElementDetails (const API_Guid& guid, const GS::UniString& type)
{
	const ACAPI::MEP::UniqueID id = MEPIdOf (guid);
	GS::ObjectState details;
	details.Add ("elementId", CreateGuidObjectState (guid));
	details.Add ("type", type);
	details.Add ("domain", GetMEPElementDomainName (guid));

	// Moving details is fine in each of these branches because the branch returns at once, so the
	// emptied object is never read again.
	if (type == "RigidSegment")
		return WithKindDetails<ACAPI::MEP::RigidSegment> (std::move (details), id, "Failed to get the rigid segment.", AddRigidSegmentDetails);
	if (type == "FlexibleSegment")
		return WithKindDetails<ACAPI::MEP::FlexibleSegment> (std::move (details), id, "Failed to get the flexible segment.", AddFlexibleSegmentDetails);
	if (type == "Elbow")
		return WithKindDetails<ACAPI::MEP::Elbow> (std::move (details), id, "Failed to get the elbow.", AddElbowDetails);
	if (type == "Branch")
		return WithKindDetails<ACAPI::MEP::Branch> (std::move (details), id, "Failed to get the branch.", AddBranchDetails);
	if (type == "Transition")
		return WithKindDetails<ACAPI::MEP::Transition> (std::move (details), id, "Failed to get the transition.", AddTransitionDetails);
	return details;
}

}

// Answers one entry per item, in the order of the input, with an error object standing in for an
// item that failed. Callers can therefore match answers to elements by position. Only an
// unreadable 'elements' list fails the whole command.
GS::ObjectState GetMEPElementDetailsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems items;
	if (!GetObjectItems (parameters, "elements", items))
		return CreateErrorResponse (APIERR_BADPARS, "Invalid or missing 'elements' parameter.");

	GS::ObjectState response;
	const auto addDetails = response.AddList<GS::ObjectState> ("elementDetails");
	for (const GS::ObjectState& item : items) {
		const API_Guid guid = GetGuidFromArrayItem ("elementId", item);
		API_Elem_Head header {};
		// The guid is the input of the header query; the rest of the header starts zeroed.
		header.guid = guid;
		// The header is fetched only to prove that the element exists. Doing it before the type
		// lookup keeps the two errors apart: an unknown guid answers APIERR_BADID, an existing
		// wall answers APIERR_BADPARS.
		if (ACAPI_Element_GetHeader (&header) != NoError) {
			addDetails (CreateErrorResponse (APIERR_BADID, "Failed to get the element."));
			continue;
		}
		const GS::UniString type = GetMEPElementTypeName (guid);
		// An empty type name marks an element that is not of an MEP kind.
		if (type.IsEmpty ()) {
			addDetails (CreateErrorResponse (APIERR_BADPARS, "The element is not an MEP element."));
			continue;
		}
		addDetails (CreateElementDetails (guid, type));
	}
	return response;
}
