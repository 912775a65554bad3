// The details of the parts and fittings of routes as the MEP interface reads them: rigid and
// flexible segments, elbows, branches and transitions.
#pragma once

#include "ACAPI/MEPPorts.hpp"

namespace ACAPI::MEP {

class RigidSegment : public MEPObject {
public:
	static Result<RigidSegment> Get (const UniqueID& id);

	std::optional<double> GetInsulationThickness () const;
	UniqueID              GetRoutingSegmentId () const;

private:
	using MEPObject::MEPObject;
};

class FlexibleSegment : public MEPObject {
public:
	static Result<FlexibleSegment> Get (const UniqueID& id);

	Result<std::vector<API_Coord3D>> GetControlPoints () const;

private:
	using MEPObject::MEPObject;
};

class Elbow : public MEPObject {
public:
	static Result<Elbow> Get (const UniqueID& id);

	Result<double>        GetFactorRadius () const;
	std::optional<double> GetInsulationThickness () const;
	// An error when the elbow takes its size from no table.
	Result<UniqueID>      GetPreferenceTable () const;
	UniqueID              GetRoutingNodeId () const;

private:
	using MEPObject::MEPObject;
};

class Branch : public MEPObject {
public:
	static Result<Branch> Get (const UniqueID& id);

	double                GetBranchAngle () const;
	double                GetBranchLength () const;
	std::optional<double> GetInsulationThickness () const;

private:
	using MEPObject::MEPObject;
};

class Transition : public MEPObject {
public:
	static Result<Transition> Get (const UniqueID& id);

	std::optional<double> GetInsulationThickness () const;
	double                GetOffsetY () const;
	double                GetOffsetZ () const;
	// The transition's ports on the wider and on the narrower side.
	UniqueID              GetWiderPortID () const;
	UniqueID              GetNarrowerPortID () const;
	UniqueID              GetRoutingNodeId () const;
	Result<UniqueID>      GetPreferenceTable () const;
	bool                  IsControlledByPreference () const;

private:
	using MEPObject::MEPObject;
};

}
