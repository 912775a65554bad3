// ACAPI::MEP's modifiers of placed routes, segments, nodes and ports. A setter checks its value at
// once (a refused one keeps nothing); the changes reach the model in FinalizeModification, inside
// an undoable scope and only while the element's layer is not locked.
#include "ACAPI/MEPPorts.hpp"

#include "Elements/Hierarchy.hpp"
#include "MEP/MEPRouteGeometry.hpp"
#include "ObjectAPI/ObjectAPIState.hpp"

#include "ACAPI/APIAttributes.hpp"
#include "ACAPI/APIErrors.hpp"

#include <cmath>

namespace ACAPI::MEP {

using namespace acstub::model;
using acstub::objectapi::MakeError;
using acstub::objectapi::ObjectCall;

namespace {

// Gives the GUID as text, the key under which ObjectCall gets a call on this object and which the
// LogKey methods return.
std::string Key (const UniqueID& id)
{
	return GuidText (id.GetAPIGuid ());
}

// Shared gate of the setters that take an enumeration: first the call itself may be refused, then
// the number is held against 0 to last, both ends included. With last 3, the values 0 and 3 pass
// while -1 and 4 give APIERR_BADVALUE. The test is needed because a caller can cast any integer to
// the enumeration. An empty answer means the setter may store the value.
std::optional<Error> CheckRange (const char* function, const UniqueID& id, Int32 value, Int32 last)
{
	if (std::optional<Error> refused = ObjectCall (function, Key (id)))
		return refused;
	if (value < 0 || value > last)
		return MakeError (APIERR_BADVALUE, "The value is not one of the setting's values.");
	return std::nullopt;
}

// Shared gate of the setters that take a size. zeroAllowed decides about zero alone: a wall
// thickness of 0.0 passes, a cross-section width of 0.0 is refused, and a negative value is
// refused in both cases.
std::optional<Error> CheckLength (const char* function, const UniqueID& id, double value, bool zeroAllowed)
{
	if (std::optional<Error> refused = ObjectCall (function, Key (id)))
		return refused;
	// isfinite has to be asked as well, since a NaN is neither below zero nor equal to it and
	// would pass the other two tests.
	if (!std::isfinite (value) || value < 0.0 || (!zeroAllowed && value == 0.0))
		return MakeError (APIERR_BADVALUE, zeroAllowed ? "The value must not be negative." : "The value must be above zero.");
	return std::nullopt;
}

// The object of this add-on's id of the kind, for a change: an error when it is gone or its
// element (a route's part: its route) is on a locked layer.
Result<MEPObjectData*> EditableObject (Session& session, const UniqueID& id, std::initializer_list<MEPKind> kinds, API_Guid& element)
{
	// The callers hold the session's lock before they come here and keep it while they use the
	// returned pointer. Either an open undo scope or a general permission for model changes is
	// enough to go on.
	if (!InUndoScope (session) && !acstub::objectapi::ModelChangesAllowed (session))
		return MakeError (APIERR_NEEDSUNDOSCOPE);
	// A token that is not valid is treated like an id that is gone: found stays null, no kind
	// matches, and the answer is APIERR_BADID.
	const MEPObjectData* found = acstub::objectapi::IsValidToken (id.GetToken ()) ? FindMEPObject (session.project, id.GetAPIGuid ()) : nullptr;
	bool ofKind = false;
	for (MEPKind kind : kinds)
		ofKind = ofKind || (found != nullptr && found->kind == kind);
	if (!ofKind)
		return MakeError (APIERR_BADID, "The MEP object does not exist any more.");
	// An object without an owner is its own element; for a segment or node the owner is taken. The
	// caller gets this GUID back through the parameter and marks that element as changed, not the
	// part.
	element = IsNullGuid (found->owner) ? found->guid : found->owner;
	if (const ExternalElementData* external = FindExternalElement (session.project, element))
		if (CheckExternalChangeable (session.project, *external) != NoError)
			return MakeError (APIERR_LAYERLOCKED);
	// Only now is the store opened for editing, after every test has passed on const data. The
	// object is looked up again because found points to const; at cannot miss, as the same GUID
	// was found above under the same lock.
	return &EditMEP (session.project).objects.at (id.GetAPIGuid ());
}

}

// ---- routes --------------------------------------------------------------------------------------

Result<void> RoutingElement::Modifier::SetMEPSystem (API_AttributeIndex system)
{
	// The index is tested against the project's MEP systems now, so a wrong one is reported by
	// this call and not at the end of the modification. An earlier accepted system stays pending
	// when a later one is refused.
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::RoutingElement::Modifier::SetMEPSystem", Key (id)))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (FindAttribute (session.project, API_MEPSystemID, system) == nullptr)
		return MakeError (APIERR_BADINDEX, "No MEP system has this index.");
	mepSystem = system.ToInt32_Deprecated ();
	return Ok ();
}

Result<void> RoutingElement::Modifier::SetBranchPreferenceTableId (const UniqueID& table)
{
	// The call is logged under the table's key, not the route's.
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::RoutingElement::Modifier::SetBranchPreferenceTableId", Key (table)))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const MEPPreferenceTableData* found =
		acstub::objectapi::IsValidToken (table.GetToken ()) ? FindMEPPreferenceTable (session.project, table.GetAPIGuid ()) : nullptr;
	// A route that cannot be found is no reason to refuse here: the domain comparison is skipped,
	// and Apply reports the missing route with APIERR_BADID.
	const MEPObjectData* route = FindMEPObject (session.project, id.GetAPIGuid ());
	if (found == nullptr || (route != nullptr && found->domain != route->domain))
		return MakeError (APIERR_BADID, "No preference table of the route's domain has this id.");
	branchTable = table.GetAPIGuid ();
	return Ok ();
}

Result<void> RoutingElement::Modifier::SetFloorPlanDisplayOption (FloorPlanDisplayOption option)
{
	// The numbers 0 to 3 are accepted.
	if (std::optional<Error> refused = CheckRange ("ACAPI::MEP::RoutingElement::Modifier::SetFloorPlanDisplayOption", id, static_cast<Int32> (option), 3))
		return *refused;
	floorPlanDisplayOption = static_cast<Int32> (option);
	return Ok ();
}

void RoutingElement::Modifier::SetCutPlanePosition (CutPlanePosition position)
{
	// There is no result to carry an error, so a refused call just leaves the pending value as it
	// was; SetOnStoryVisibility works the same way.
	if (!ObjectCall ("ACAPI::MEP::RoutingElement::Modifier::SetCutPlanePosition", Key (id)).has_value ())
		cutPlanePosition = static_cast<Int32> (position);
}

Result<void> RoutingElement::Modifier::SetShowProjection (ShowProjection projection)
{
	if (std::optional<Error> refused = CheckRange ("ACAPI::MEP::RoutingElement::Modifier::SetShowProjection", id, static_cast<Int32> (projection), 2))
		return *refused;
	showProjection = static_cast<Int32> (projection);
	return Ok ();
}

void RoutingElement::Modifier::SetOnStoryVisibility (OnStoryVisibility visibility)
{
	if (!ObjectCall ("ACAPI::MEP::RoutingElement::Modifier::SetOnStoryVisibility", Key (id)).has_value ())
		onStoryVisibility = static_cast<Int32> (visibility);
}

std::string RoutingElement::Modifier::LogKey () const { return Key (id); }

// Writes the pending settings to the route. The routing parameters go first, and an error from
// them returns before any setting below is written.
Result<void> RoutingElement::Modifier::Apply ()
{
	if (Result<void> applied = ApplyRoutingParameters (); applied.IsErr ())
		return applied;
	// With nothing pending the route is not even looked up, so an empty modification neither needs
	// the undo scope here nor marks the element as changed.
	if (!mepSystem && !branchTable && !floorPlanDisplayOption && !cutPlanePosition && !showProjection && !onStoryVisibility)
		return Ok ();
	Session& session = TheSession ();
	Lock lock (session.mutex);
	API_Guid element;
	Result<MEPObjectData*> route = EditableObject (session, id, { MEPKind::RoutingElement }, element);
	if (route.IsErr ())
		return route.UnwrapErr ();
	// An empty optional means the setter was not called with success, and the route keeps its
	// value; that is why each field is tested by itself and no defaults are written.
	MEPObjectData& o = *route.Unwrap ();
	if (mepSystem)
		o.mepSystem = *mepSystem;
	if (branchTable)
		o.branchPreferenceTable = *branchTable;
	if (floorPlanDisplayOption)
		o.floorPlanDisplayOption = *floorPlanDisplayOption;
	if (cutPlanePosition)
		o.cutPlanePosition = *cutPlanePosition;
	if (showProjection)
		o.showProjection = *showProjection;
	if (onStoryVisibility)
		o.onStoryVisibility = *onStoryVisibility;
	MarkMEPElementChanged (session, element);
	return Ok ();
}

// ---- segments ------------------------------------------------------------------------------------

Result<void> RoutingSegment::Modifier::SetPreferenceTableId (const UniqueID& newTable)
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::RoutingSegment::Modifier::SetPreferenceTableId", Key (newTable)))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const MEPPreferenceTableData* found =
		acstub::objectapi::IsValidToken (newTable.GetToken ()) ? FindMEPPreferenceTable (session.project, newTable.GetAPIGuid ()) : nullptr;
	// As for routes, a segment that cannot be found skips the domain test and is left for Apply to
	// report. When it is found, the table must be of its domain.
	const MEPObjectData* segment = FindMEPObject (session.project, id.GetAPIGuid ());
	// Cable carriers take their sizes from no table.
	if (found == nullptr || (segment != nullptr && (found->domain != segment->domain || segment->domain == static_cast<Int32> (Domain::CableCarrier))))
		return MakeError (APIERR_BADID, "No preference table of the segment's domain has this id.");
	table = newTable.GetAPIGuid ();
	return Ok ();
}

Result<void> RoutingSegment::Modifier::SetCrossSectionShape (ConnectorShape newShape)
{
	if (std::optional<Error> refused = CheckRange ("ACAPI::MEP::RoutingSegment::Modifier::SetCrossSectionShape", id, static_cast<Int32> (newShape), 3))
		return *refused;
	shape = static_cast<Int32> (newShape);
	return Ok ();
}

Result<void> RoutingSegment::Modifier::SetCrossSectionWidth (double value)
{
	if (std::optional<Error> refused = CheckLength ("ACAPI::MEP::RoutingSegment::Modifier::SetCrossSectionWidth", id, value, false))
		return *refused;
	width = value;
	// A width given by hand no longer comes from a table row, so the pending row is dropped; Apply
	// then clears the stored one as well. SetCrossSectionHeight does the same.
	referenceId.reset ();
	return Ok ();
}

Result<void> RoutingSegment::Modifier::SetCrossSectionHeight (double value)
{
	if (std::optional<Error> refused = CheckLength ("ACAPI::MEP::RoutingSegment::Modifier::SetCrossSectionHeight", id, value, false))
		return *refused;
	height = value;
	referenceId.reset ();
	return Ok ();
}

// Picks the size by a row of the preference table in place of a width and height. The row's
// diameter is found first, so an unknown row leaves the pending size untouched.
Result<void> RoutingSegment::Modifier::SetCrossSectionReferenceId (UInt32 value)
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::RoutingSegment::Modifier::SetCrossSectionReferenceId", Key (id)))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const MEPObjectData* segment = FindMEPObject (session.project, id.GetAPIGuid ());
	// A table set earlier on this modifier wins over the segment's stored one, so the order of
	// calls matters: to pick a row of a new table, call SetPreferenceTableId first. With neither a
	// pending table nor a segment the null GUID is looked up.
	const API_Guid against = table.value_or (segment != nullptr ? segment->preferenceTable : APINULLGuid);
	const std::optional<double> diameter = MEPTableDiameter (session.project, against, value);
	if (!diameter.has_value ())
		return MakeError (APIERR_BADVALUE, "The reference id is not a row of the segment's preference table.");
	referenceId = value;
	// Both sides take the row's diameter: a row of 0.16 gives a width and a height of 0.16. The
	// fields are set directly, because the width and height setters would drop the reference id
	// again.
	width = height = *diameter;
	return Ok ();
}

void RoutingSegment::Modifier::SetAnchor (API_AnchorID value)
{
	if (!ObjectCall ("ACAPI::MEP::RoutingSegment::Modifier::SetAnchor", Key (id)).has_value ())
		anchor = static_cast<Int32> (value);
}

void RoutingSegment::Modifier::SetReferenceLineOffsetX (double offset)
{
	// An infinite or NaN offset is ignored without a word, as there is no result to report it;
	// negative offsets are accepted. SetReferenceLineOffsetY keeps the same rule.
	if (!ObjectCall ("ACAPI::MEP::RoutingSegment::Modifier::SetReferenceLineOffsetX", Key (id)).has_value () && std::isfinite (offset))
		offsetX = offset;
}

void RoutingSegment::Modifier::SetReferenceLineOffsetY (double offset)
{
	if (!ObjectCall ("ACAPI::MEP::RoutingSegment::Modifier::SetReferenceLineOffsetY", Key (id)).has_value () && std::isfinite (offset))
		offsetY = offset;
}

Result<void> RoutingSegment::Modifier::SetWallThickness (double value)
{
	// Zero is a valid thickness here, unlike for the cross-section's width and height;
	// SetFlangeSize allows it too.
	if (std::optional<Error> refused = CheckLength ("ACAPI::MEP::RoutingSegment::Modifier::SetWallThickness", id, value, true))
		return *refused;
	wallThickness = value;
	return Ok ();
}

Result<void> RoutingSegment::Modifier::SetFlangeSize (double value)
{
	if (std::optional<Error> refused = CheckLength ("ACAPI::MEP::RoutingSegment::Modifier::SetFlangeSize", id, value, true))
		return *refused;
	flangeSize = value;
	return Ok ();
}

Result<void> RoutingSegment::Modifier::SetConnectionStyle (ConnectionStyle style)
{
	if (std::optional<Error> refused = CheckRange ("ACAPI::MEP::RoutingSegment::Modifier::SetConnectionStyle", id, static_cast<Int32> (style), 2))
		return *refused;
	connectionStyle = static_cast<Int32> (style);
	return Ok ();
}

std::string RoutingSegment::Modifier::LogKey () const { return Key (id); }

// Writes the pending fields to the segment, then has the route's parts refreshed. All fields go in
// under one lock, with no early return once writing has begun.
Result<void> RoutingSegment::Modifier::Apply ()
{
	if (!table && !shape && !width && !height && !referenceId && !anchor && !offsetX && !offsetY && !wallThickness && !flangeSize && !connectionStyle)
		return Ok ();
	Session& session = TheSession ();
	Lock lock (session.mutex);
	API_Guid route;
	Result<MEPObjectData*> found = EditableObject (session, id, { MEPKind::RoutingSegment }, route);
	if (found.IsErr ())
		return found.UnwrapErr ();
	MEPObjectData& o = *found.Unwrap ();
	if (table)
		o.preferenceTable = *table;
	if (shape)
		o.shape = *shape;
	if (width)
		o.width = *width;
	if (height)
		o.height = *height;
	// This assigns the optional itself, so an empty one erases the stored row. After row 5 with
	// diameter 0.2 and then a width of 0.3, the segment gets width 0.3, height 0.2 and no
	// reference id; without this line it would keep a row that no longer matches its size.
	if (width || height)
		o.referenceId = referenceId;
	if (referenceId)
		o.referenceId = referenceId;
	if (anchor)
		o.anchor = *anchor;
	if (offsetX)
		o.referenceLineOffsetX = *offsetX;
	if (offsetY)
		o.referenceLineOffsetY = *offsetY;
	if (wallThickness)
		o.wallThickness = *wallThickness;
	if (flangeSize)
		o.flangeSize = *flangeSize;
	if (connectionStyle)
		o.connectionStyle = *connectionStyle;
	// The refresh works on the route and has to come after the new sizes are stored, while the
	// lock is still held.
	RefreshMEPRouteParts (session.project, route);
	MarkMEPElementChanged (session, route);
	return Ok ();
}

// ---- nodes ---------------------------------------------------------------------------------------

void RoutingNode::Modifier::SetPreferredTransitionPlacement (PreferredTransitionPlacement value)
{
	if (!ObjectCall ("ACAPI::MEP::RoutingNode::Modifier::SetPreferredTransitionPlacement", Key (id)).has_value ())
		placement = static_cast<Int32> (value);
}

void RoutingNode::Modifier::SetPosition (const API_Coord3D& value)
{
	// One coordinate that is not finite rejects the whole point, so a position is never taken over
	// in part.
	if (!ObjectCall ("ACAPI::MEP::RoutingNode::Modifier::SetPosition", Key (id)).has_value () && std::isfinite (value.x) &&
		std::isfinite (value.y) && std::isfinite (value.z))
		position = value;
}

std::string RoutingNode::Modifier::LogKey () const { return Key (id); }

// Applies the routing parameters, then the placement and position. The new position is tested
// against the neighbours before either of the two is written, so a refused move leaves the
// placement unchanged as well.
Result<void> RoutingNode::Modifier::Apply ()
{
	if (Result<void> applied = ApplyRoutingParameters (); applied.IsErr ())
		return applied;
	if (!placement && !position)
		return Ok ();
	Session& session = TheSession ();
	Lock lock (session.mutex);
	API_Guid route;
	Result<MEPObjectData*> found = EditableObject (session, id, { MEPKind::RoutingNode }, route);
	if (found.IsErr ())
		return found.UnwrapErr ();
	MEPObjectData& node = *found.Unwrap ();
	if (position) {
		// A node on a neighbour's place would leave a segment of no length.
		const MEPData& data = MEPOf (session.project);
		// EditableObject has set route to the node's owner, whose nodes list gives the order along
		// the route and so the neighbours.
		const MEPObjectData& owner = data.objects.at (route);
		// At the first node i - 1 wraps round to the largest size_t, and n < size drops it just
		// like i + 1 at the last node. Of three nodes, node 0 is compared with node 1 only, node 1
		// with both others. A distance below 1e-6 counts as the same place, so rounding does not
		// let a coinciding node through.
		for (size_t i = 0; i < owner.nodes.size (); ++i)
			if (owner.nodes[i] == node.guid)
				for (size_t n : { i - 1, i + 1 })
					if (n < owner.nodes.size () && MEPLength (MEPDifference (data.objects.at (owner.nodes[n]).position, *position)) < 1e-6)
						return MakeError (APIERR_BADVALUE, "A node cannot lie on its neighbour.");
	}
	MEPObjectData& edited = EditMEP (session.project).objects.at (id.GetAPIGuid ());
	if (placement)
		edited.preferredTransitionPlacement = *placement;
	// The parts are refreshed only for a move, and after the new position is stored; a change of
	// placement alone skips the refresh.
	if (position) {
		edited.position = *position;
		RefreshMEPRouteParts (session.project, route);
	}
	MarkMEPElementChanged (session, route);
	return Ok ();
}

// ---- ports ---------------------------------------------------------------------------------------

Result<void> PortBase::Modifier::SetShape (ConnectorShape value)
{
	// The shapes are numbered 0 to 3, as for a segment's cross-section.
	if (std::optional<Error> refused = CheckRange ("ACAPI::MEP::PortBase::Modifier::SetShape", id, static_cast<Int32> (value), 3))
		return *refused;
	shape = static_cast<Int32> (value);
	return Ok ();
}

Result<void> PortBase::Modifier::SetConnectionStyle (ConnectionStyle value)
{
	if (std::optional<Error> refused = CheckRange ("ACAPI::MEP::PortBase::Modifier::SetConnectionStyle", id, static_cast<Int32> (value), 2))
		return *refused;
	connectionStyle = static_cast<Int32> (value);
	return Ok ();
}

Result<void> VentilationPort::Modifier::SetFlowDirection (FlowDirection value)
{
	// Stored in the same pending field that PortBase::Modifier::Apply reads; the piping setters
	// below also rely on that shared Apply.
	if (std::optional<Error> refused = CheckRange ("ACAPI::MEP::VentilationPort::Modifier::SetFlowDirection", id, static_cast<Int32> (value), 2))
		return *refused;
	flowDirection = static_cast<Int32> (value);
	return Ok ();
}

Result<void> PipingPort::Modifier::SetFlowDirection (FlowDirection value)
{
	if (std::optional<Error> refused = CheckRange ("ACAPI::MEP::PipingPort::Modifier::SetFlowDirection", id, static_cast<Int32> (value), 2))
		return *refused;
	flowDirection = static_cast<Int32> (value);
	return Ok ();
}

Result<void> PipingPort::Modifier::SetOuterDiameter (double value)
{
	// An outer diameter must be finite and above zero; zero is refused.
	if (std::optional<Error> refused = CheckLength ("ACAPI::MEP::PipingPort::Modifier::SetOuterDiameter", id, value, false))
		return *refused;
	outerDiameter = value;
	return Ok ();
}

Result<void> PipingPort::Modifier::SetNominalSize (const GS::UniString& value)
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::PipingPort::Modifier::SetNominalSize", Key (id)))
		return *refused;
	// An empty text is refused and an earlier pending size stays. The text is not compared with
	// any list of sizes.
	if (value.IsEmpty ())
		return MakeError (APIERR_BADVALUE, "A nominal size cannot be empty.");
	nominalSize = value;
	return Ok ();
}

std::string PortBase::Modifier::LogKey () const { return Key (id); }

// One Apply serves the ports of both domains: the flow direction, outer diameter and nominal size
// come from the derived modifiers' setters and are simply empty when the port's kind has none.
Result<void> PortBase::Modifier::Apply ()
{
	if (!shape && !connectionStyle && !flowDirection && !outerDiameter && !nominalSize)
		return Ok ();
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!acstub::objectapi::ModelChangesAllowed (session))
		return MakeError (APIERR_NEEDSUNDOSCOPE);
	// Ports are kept apart from the MEP objects in the store, so they have a lookup of their own
	// here instead of EditableObject.
	const MEPPortData* found = acstub::objectapi::IsValidToken (id.GetToken ()) ? FindMEPPort (session.project, id.GetAPIGuid ()) : nullptr;
	if (found == nullptr)
		return MakeError (APIERR_BADID, "The port does not exist any more.");
	const MEPObjectData* owner = FindMEPObject (session.project, found->element);
	const API_Guid element = owner != nullptr && !IsNullGuid (owner->owner) ? owner->owner : found->element;
	if (const ExternalElementData* external = FindExternalElement (session.project, element))
		if (CheckExternalChangeable (session.project, *external) != NoError)
			return MakeError (APIERR_LAYERLOCKED);
	// The store is opened for editing only after the undo, id and layer tests, so a refused change
	// has edited nothing.
	MEPData& data = EditMEP (session.project);
	MEPPortData& port = data.ports.at (id.GetAPIGuid ());
	if (shape)
		port.shape = *shape;
	if (connectionStyle)
		port.connectionStyle = *connectionStyle;
	if (flowDirection)
		port.flowDirection = *flowDirection;
	if (outerDiameter)
		port.outerDiameter = *outerDiameter;
	if (nominalSize)
		port.nominalSize = *nominalSize;
	// A port of another shape no longer fits its partner.
	DropConnectionsPulledApart (data, { id.GetAPIGuid () });
	// Comes after the connections are dropped, so that the change is marked once the port and its
	// links are in their final state.
	MarkMEPElementChanged (session, element);
	return Ok ();
}

}
