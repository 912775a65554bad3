// Routes as the MEP interface reads them: a routing element with its polyline, its segments (each
// between a begin and an end node, with its cross section and rigid segments) and its nodes (each
// with its position, elbows and transitions). Objects are handles onto the model: a handle whose
// object is gone reads empty values, and its results answer an error.
#pragma once

#include "ACAPI/MEPEnums.hpp"
#include "ACAPI/ModifierBase.hpp"

#include <optional>
#include <vector>

namespace ACAPI::MEP {

// What every MEP object handle has: its id, and whether its object still exists.
class MEPObject : public ObjectBase {
public:
	GSErrCode CheckAlive () const override;
	const UniqueID& GetUniqueId () const { return id; }

protected:
	explicit MEPObject (const UniqueID& id) : id (id) {}

	UniqueID id;
};

class RoutingElement : public MEPObject {
public:
	// An error for an id that names no routing element (of this add-on).
	static Result<RoutingElement> Get (const UniqueID& id);

	Result<Domain>        GetDomain () const;
	API_AttributeIndex    GetMEPSystem () const;
	double                GetOffsetFromHomeStory () const;
	// An error when the route has no branch preference table.
	Result<UniqueID>      GetBranchPreferenceTableId () const;
	// The port that the route's first or last port is connected to, if any.
	std::optional<UniqueID> GetLogicallyConnectedPortIdAtRouteBegin () const;
	std::optional<UniqueID> GetLogicallyConnectedPortIdAtRouteEnd () const;
	CutPlanePosition       GetCutPlanePosition () const;
	FloorPlanDisplayOption GetFloorPlanDisplayOption () const;
	ShowProjection         GetShowProjection () const;
	OnStoryVisibility      GetOnStoryVisibility () const;
	std::vector<API_Coord3D> GetPolyLine () const;
	std::vector<UniqueID>  GetRoutingSegmentIds () const;
	std::vector<UniqueID>  GetRoutingNodeIds () const;

private:
	using MEPObject::MEPObject;
};

class RoutingSegment : public MEPObject {
public:
	static Result<RoutingSegment> Get (const UniqueID& id);

	UniqueID         GetRoutingElementId () const;
	double           GetCrossSectionWidth () const;
	double           GetCrossSectionHeight () const;
	ConnectorShape   GetCrossSectionShape () const;
	// An error when the segment's size comes from no row of a table.
	Result<UInt32>   GetCrossSectionReferenceId () const;
	UniqueID         GetPreferenceTableId () const;
	UniqueID         GetBeginNodeId () const;
	UniqueID         GetEndNodeId () const;
	API_AnchorID     GetAnchor () const;
	double           GetReferenceLineOffsetX () const;
	double           GetReferenceLineOffsetY () const;
	double           GetWallThickness () const;
	std::optional<double> GetFlangeSize () const;
	ConnectionStyle  GetConnectionStyle () const;
	std::vector<UniqueID> GetRigidSegmentIds () const;

private:
	using MEPObject::MEPObject;
};

class RoutingNode : public MEPObject {
public:
	static Result<RoutingNode> Get (const UniqueID& id);

	UniqueID    GetRoutingElementId () const;
	API_Coord3D GetPosition () const;
	// None at the route's first node (incoming) and last node (outgoing).
	std::optional<UniqueID> GetIncomingSegmentId () const;
	std::optional<UniqueID> GetOutgoingSegmentId () const;
	PreferredTransitionPlacement GetPreferredTransitionPlacement () const;
	std::vector<UniqueID> GetElbowIds () const;
	std::vector<UniqueID> GetTransitionIds () const;

private:
	using MEPObject::MEPObject;
};

}
