// Routes as the MEP interface reads them: a routing element with its polyline, its segments (each
// between a begin and an end node, with its cross section and rigid segments) and its nodes (each
// with its position, elbows and transitions). Objects are handles onto the model: a handle whose
// object is gone reads empty values, and its results answer an error.
#pragma once

#include "ACAPI/MEPEnums.hpp"
#include "ACAPI/ModifierBase.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace ACAPI::MEP {

// The routing parameters' value objects (MEPDefaults.hpp) and what a modifier gathers of them.
class RoutingNodeDefault;
class RoutingSegmentDefault;
class ElbowDefault;
class TransitionDefault;
struct RoutingParameterChange;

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
	class Modifier;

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
	// Copies of the parameters the route is drawn on with; a gone route gives the tool's.
	RoutingNodeDefault     GetRoutingNodeDefaultParameters () const;
	RoutingSegmentDefault  GetRoutingSegmentDefaultParameters () const;

private:
	using MEPObject::MEPObject;
};

class RoutingSegment : public MEPObject {
public:
	class Modifier;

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
	class Modifier;

	static Result<RoutingNode> Get (const UniqueID& id);

	UniqueID    GetRoutingElementId () const;
	API_Coord3D GetPosition () const;
	// None at the route's first node (incoming) and last node (outgoing).
	std::optional<UniqueID> GetIncomingSegmentId () const;
	std::optional<UniqueID> GetOutgoingSegmentId () const;
	PreferredTransitionPlacement GetPreferredTransitionPlacement () const;
	std::vector<UniqueID> GetElbowIds () const;
	std::vector<UniqueID> GetTransitionIds () const;
	// Copies of the parameters of the node's elbows and transitions.
	ElbowDefault          GetElbowDefaultParameters () const;
	TransitionDefault     GetTransitionDefaultParameters () const;

private:
	using MEPObject::MEPObject;
};

// What a logical connection changed: the route it deleted (merged into the connected one), the
// route it split off and the branch it created.
struct ConnectionResult {
	std::optional<UniqueID> deletedRoutingElementId;
	std::optional<UniqueID> splitRoutingElementId;
	std::optional<UniqueID> createdBranchId;
};

// The changes of a placed route, segment or node reach the model when the modifier is finalized
// inside an undoable scope; a setter refuses a value the model cannot hold and keeps nothing of it.
class RoutingElement::Modifier : public ModifierBase {
public:
	explicit Modifier (const RoutingElement& target) : id (target.GetUniqueId ()) {}

	// An index that names no MEP system attribute is refused.
	Result<void> SetMEPSystem (API_AttributeIndex system);
	Result<void> SetBranchPreferenceTableId (const UniqueID& table);
	Result<void> SetFloorPlanDisplayOption (FloorPlanDisplayOption option);
	void         SetCutPlanePosition (CutPlanePosition position);
	Result<void> SetShowProjection (ShowProjection projection);
	void         SetOnStoryVisibility (OnStoryVisibility visibility);
	// Connects the route to a route or an element with a port where an end of this route lies; the
	// change is made at once, in the caller's undoable scope.
	Result<ConnectionResult> ConnectLogically (const UniqueID& other);
	// Parameters of the route's domain; they take effect with the modifier.
	Result<void> SetRoutingNodeDefaultParameters (const RoutingNodeDefault& node);
	Result<void> SetRoutingSegmentDefaultParameters (const RoutingSegmentDefault& segment);

protected:
	Result<void> Apply () override;
	std::string LogKey () const override;

private:
	Result<void> ApplyRoutingParameters ();

	UniqueID id;
	std::shared_ptr<RoutingParameterChange> parameters;
	std::optional<Int32> mepSystem;
	std::optional<API_Guid> branchTable;
	std::optional<Int32> floorPlanDisplayOption;
	std::optional<Int32> cutPlanePosition;
	std::optional<Int32> showProjection;
	std::optional<Int32> onStoryVisibility;
};

class RoutingSegment::Modifier : public ModifierBase {
public:
	explicit Modifier (const RoutingSegment& target) : id (target.GetUniqueId ()) {}

	Result<void> SetPreferenceTableId (const UniqueID& table);
	Result<void> SetCrossSectionShape (ConnectorShape shape);
	Result<void> SetCrossSectionWidth (double width);
	Result<void> SetCrossSectionHeight (double height);
	// A row of the segment's table (the one set before, else its own); the size follows the row.
	Result<void> SetCrossSectionReferenceId (UInt32 referenceId);
	void         SetAnchor (API_AnchorID anchor);
	void         SetReferenceLineOffsetX (double offset);
	void         SetReferenceLineOffsetY (double offset);
	Result<void> SetWallThickness (double thickness);
	Result<void> SetFlangeSize (double size);
	Result<void> SetConnectionStyle (ConnectionStyle style);

protected:
	Result<void> Apply () override;
	std::string LogKey () const override;

private:
	UniqueID id;
	std::optional<API_Guid> table;
	std::optional<Int32> shape;
	std::optional<double> width;
	std::optional<double> height;
	std::optional<UInt32> referenceId;
	std::optional<Int32> anchor;
	std::optional<double> offsetX;
	std::optional<double> offsetY;
	std::optional<double> wallThickness;
	std::optional<double> flangeSize;
	std::optional<Int32> connectionStyle;
};

class RoutingNode::Modifier : public ModifierBase {
public:
	explicit Modifier (const RoutingNode& target) : id (target.GetUniqueId ()) {}

	void SetPreferredTransitionPlacement (PreferredTransitionPlacement placement);
	// The node moves with its segments' ends, the parts at it and the route's end ports.
	void SetPosition (const API_Coord3D& position);
	Result<void> SetElbowDefaultParameters (const ElbowDefault& elbow);
	Result<void> SetTransitionDefaultParameters (const TransitionDefault& transition);

protected:
	Result<void> Apply () override;
	std::string LogKey () const override;

private:
	Result<void> ApplyRoutingParameters ();

	UniqueID id;
	std::shared_ptr<RoutingParameterChange> parameters;
	std::optional<Int32> placement;
	std::optional<API_Coord3D> position;
};

}
