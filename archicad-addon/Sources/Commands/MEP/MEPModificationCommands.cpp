// Changing placed routes and ports: each change of one object is an undoable step of its own, and
// the setters that report their outcome decide the item's result.
#include "Commands/MEP/MEPCommands.hpp"
#include "Commands/MEP/MEPVocabulary.hpp"

#include "ApiLevel/ApiLevel.hpp"
#include "Converters/AttributeConverters.hpp"
#include "Converters/EnumerationNames.hpp"
#include "Converters/PolygonConverters.hpp"

#include "ACAPI/MEPPorts.hpp"

using namespace MEPVocabulary;
using namespace ACAPI::MEP;

// Named, not anonymous: the group's sources are compiled as one unit.
namespace MEPModificationItems {

// ParameterError and NewerArchicadError are answered before anything has changed. ModifyError
// comes after the steps have run, so some of the item's changes may already be in place.
constexpr GSErrCode ParameterError = static_cast<GSErrCode> (0x81060068);
constexpr GSErrCode ModifyError = static_cast<GSErrCode> (0x81060001);
constexpr GSErrCode NewerArchicadError = static_cast<GSErrCode> (0x81060387);

// A field that is present but that Get cannot read as T counts as absent, just like a missing one.
// The callers then leave that property untouched.
template <typename T>
std::optional<T> GetOptional (const GS::ObjectState& item, const char* field)
{
	T value {};
	if (item.Contains (field) && item.Get (field, value))
		return value;
	return std::nullopt;
}

// A given name must be one of its table's; absent is fine.
template <typename T, size_t N>
bool IsKnownOrAbsent (const std::optional<GS::UniString>& name, const MEPEnumName<T> (&table)[N])
{
	return !name.has_value () || MEPEnumFromName (table, *name).has_value ();
}

// The text is not checked here; whether the id names something shows only in the result of the Get
// or setter it is passed to.
UniqueID MEPIdOfText (const GS::UniString& text)
{
	return MEPIdOf (APIGuidFromString (text.ToCStr ().Get ()));
}

// Runs the change on a fresh modifier of the object as one undoable step; false when the step failed.
template <typename Object, typename Change>
bool RunModifierStep (const Object& object, const GS::UniString& title, Change&& change)
{
	// The modifier type follows from the static type of the object passed in, so a caller chooses
	// the set of setters by choosing that type.
	typename Object::Modifier modifier (object);
	// The outcome covers the scope only. A setter refused inside the change does not show here,
	// which is why callers collect setter results in a captured flag and combine the two.
	return ACAPI::ExecuteUndoableScope (change, modifier, object, title).IsOk ();
}

// The values one item asks of its segments, gathered once and applied to every segment of the
// route. An empty optional means the property stays as it is.
struct SegmentChange {
	std::optional<GS::UniString> preferenceTableId;
	std::optional<GS::UniString> shape;
	std::optional<double>        width;
	std::optional<double>        height;
	std::optional<Int32>         referenceId;
	std::optional<GS::UniString> anchor;
	std::optional<double>        offsetX;
	std::optional<double>        offsetY;
	std::optional<double>        wallThickness;
	std::optional<double>        flangeSize;
	std::optional<ConnectionStyle> connectionStyle;

	// Decides whether the segments are visited at all. A new field has to be listed here too;
	// otherwise an item giving only that field would skip the segment loop and still report
	// success.
	bool IsEmpty () const
	{
		return !preferenceTableId && !shape && !width && !height && !referenceId && !anchor && !offsetX && !offsetY && !wallThickness &&
			   !flangeSize && !connectionStyle;
	}
};

// The segment's setters in their order; every one whose value the model can refuse counts, so a
// refused table, shape, size or reference id fails the item as a refused wall thickness does.
void ApplySegmentChange (RoutingSegment::Modifier& modifier, const SegmentChange& change, bool& success)
{
	// The setter runs as the argument, before the flag is looked at, so a refusal does not keep
	// later setters from running. Once false, the flag stays false: with width refused and height
	// accepted, the height is set and the item still fails.
	const auto count = [&success] (const ACAPI::Result<void>& result) { success = success && result.IsOk (); };
	if (change.preferenceTableId)
		count (modifier.SetPreferenceTableId (MEPIdOfText (*change.preferenceTableId)));
	if (change.shape)
		if (std::optional<ConnectorShape> shape = MEPShapeFromName (*change.shape))
			count (modifier.SetCrossSectionShape (*shape));
	if (change.width)
		count (modifier.SetCrossSectionWidth (*change.width));
	if (change.height)
		count (modifier.SetCrossSectionHeight (*change.height));
	if (change.referenceId && *change.referenceId >= 0)
		count (modifier.SetCrossSectionReferenceId (static_cast<UInt32> (*change.referenceId)));
	// The anchor and the two reference line offsets are set without being counted, so they have no
	// part in the item's result.
	if (change.anchor)
		modifier.SetAnchor (AnchorIdFromString (*change.anchor, APIAnc_MM));
	if (change.offsetX)
		modifier.SetReferenceLineOffsetX (*change.offsetX);
	if (change.offsetY)
		modifier.SetReferenceLineOffsetY (*change.offsetY);
	if (change.wallThickness)
		count (modifier.SetWallThickness (*change.wallThickness));
	if (change.flangeSize)
		count (modifier.SetFlangeSize (*change.flangeSize));
	if (change.connectionStyle)
		count (modifier.SetConnectionStyle (*change.connectionStyle));
}

// Checks the route, the enumeration names, the system and the node count first, and then runs the
// steps: system, floor plan display, branch table, segments, transition placement, node positions.
// A failed step neither stops the later ones nor takes back the earlier ones; it only turns the
// final result into a failure.
GS::ObjectState ModifyRoutingElement (const GS::ObjectState& item)
{
	const GS::ObjectState* elementId = item.GetObject ("elementId");
	if (elementId == nullptr)
		return CreateFailedExecutionResult (ParameterError, "Missing 'elementId' parameter.");
	ACAPI::Result<RoutingElement> found = RoutingElement::Get (MEPIdOf (GetGuidFromObjectState (*elementId)));
	if (found.IsErr ())
		return CreateFailedExecutionResult (found.UnwrapErr ().code, "Failed to get the routing element.");
	const RoutingElement& route = found.Unwrap ();

	const std::optional<GS::UniString> connectionStyle = GetOptional<GS::UniString> (item, "connectionStyle");
	const std::optional<GS::UniString> transitionPlacement = GetOptional<GS::UniString> (item, "preferredTransitionPlacement");
	// The steps below dereference the looked-up enumeration values without testing them. That is
	// valid only because unknown names leave the function here, so a new name field needs its
	// check before the first step.
	if (!IsKnownOrAbsent (connectionStyle, ConnectionStyleNames) || !IsKnownOrAbsent (transitionPlacement, PreferredTransitionPlacementNames))
		return CreateFailedExecutionResult (ParameterError, "Invalid 'connectionStyle' or 'preferredTransitionPlacement' value.");
	const std::optional<GS::UniString> cutPlane = GetOptional<GS::UniString> (item, "cutPlanePosition");
	const std::optional<GS::UniString> displayOption = GetOptional<GS::UniString> (item, "floorPlanDisplayOption");
	const std::optional<GS::UniString> projection = GetOptional<GS::UniString> (item, "showProjection");
	const std::optional<GS::UniString> visibility = GetOptional<GS::UniString> (item, "onStoryVisibility");
	if (!IsKnownOrAbsent (cutPlane, CutPlanePositionNames) || !IsKnownOrAbsent (displayOption, FloorPlanDisplayOptionNames) ||
		!IsKnownOrAbsent (projection, ShowProjectionNames) || !IsKnownOrAbsent (visibility, OnStoryVisibilityNames))
		return CreateFailedExecutionResult (ParameterError,
											"Invalid 'cutPlanePosition', 'floorPlanDisplayOption', 'showProjection' or 'onStoryVisibility' value.");

	// A system that names no MEP system attribute is refused before anything changes.
	std::optional<API_AttributeIndex> mepSystem;
	if (const GS::ObjectState* systemId = item.GetObject ("mepSystemId")) {
		mepSystem = GetAttributeIndexFromGuid (API_MEPSystemID, GetGuidFromObjectState (*systemId));
		// A negative index is taken as a guid that matched no MEP system attribute.
		if (mepSystem->ToInt32_Deprecated () < 0)
			return CreateFailedExecutionResult (ParameterError, "Invalid attribute reference in 'mepSystemId'.");
	}
	// A wrong number of node positions is refused before anything changes, too.
	GS::Array<GS::ObjectState> nodePositions;
	// The flag keeps an empty list apart from a missing one. For a route of three nodes, an empty
	// 'nodePositions' is refused by the size check, while an item without the field leaves the
	// nodes where they are.
	const bool hasNodePositions = item.Contains ("nodePositions") && item.Get ("nodePositions", nodePositions);
	// Positions are matched to nodes by index, in the order of GetRoutingNodeIds, so a route of
	// four nodes needs exactly four positions; moving a single node still means giving the others.
	if (hasNodePositions && nodePositions.GetSize () != route.GetRoutingNodeIds ().size ())
		return CreateFailedExecutionResult (ParameterError, "The size of 'nodePositions' must match the number of nodes of the route.");

	bool success = true;
	if (mepSystem) {
		// Starts true so that the flag can only be lowered by the setter; the step's own outcome
		// is kept separately and both must hold.
		bool setterSuccess = true;
		const bool stepSuccess = RunModifierStep (route, "Modify MEP System of Routing Element", [&] (RoutingElement::Modifier& modifier) {
			setterSuccess = modifier.SetMEPSystem (*mepSystem).IsOk ();
		});
		success = stepSuccess && setterSuccess;
	}
	// The four display properties share one modifier and one step, so they are undone together.
	if (cutPlane || displayOption || projection || visibility) {
		bool setterSuccess = true;
		const bool stepSuccess = RunModifierStep (route, "Modify Floor Plan Display of Routing Element", [&] (RoutingElement::Modifier& modifier) {
			// The setter stands left of the && so that it runs whatever the flag says. With the
			// operands swapped, a refused display option would silently skip the projection below.
			if (displayOption)
				setterSuccess = modifier.SetFloorPlanDisplayOption (*MEPEnumFromName (FloorPlanDisplayOptionNames, *displayOption)).IsOk () && setterSuccess;
			if (cutPlane)
				modifier.SetCutPlanePosition (*MEPEnumFromName (CutPlanePositionNames, *cutPlane));
			if (projection)
				setterSuccess = modifier.SetShowProjection (*MEPEnumFromName (ShowProjectionNames, *projection)).IsOk () && setterSuccess;
			if (visibility)
				modifier.SetOnStoryVisibility (*MEPEnumFromName (OnStoryVisibilityNames, *visibility));
		});
		success = success && stepSuccess && setterSuccess;
	}
	if (const std::optional<GS::UniString> branchTable = GetOptional<GS::UniString> (item, "branchPreferenceTableId")) {
		bool setterSuccess = true;
		const bool stepSuccess = RunModifierStep (route, "Modify Branch Preference Table of Routing Element", [&] (RoutingElement::Modifier& modifier) {
			setterSuccess = modifier.SetBranchPreferenceTableId (MEPIdOfText (*branchTable)).IsOk ();
		});
		success = success && stepSuccess && setterSuccess;
	}

	// Segment values go to every segment of the route alike; an item has no means here of
	// addressing a single one.
	SegmentChange segmentChange;
	segmentChange.preferenceTableId = GetOptional<GS::UniString> (item, "preferenceTableId");
	segmentChange.shape = GetOptional<GS::UniString> (item, "crossSectionShape");
	segmentChange.width = GetOptional<double> (item, "crossSectionWidth");
	segmentChange.height = GetOptional<double> (item, "crossSectionHeight");
	segmentChange.referenceId = GetOptional<Int32> (item, "crossSectionReferenceId");
	segmentChange.anchor = GetOptional<GS::UniString> (item, "anchor");
	segmentChange.offsetX = GetOptional<double> (item, "referenceLineOffsetX");
	segmentChange.offsetY = GetOptional<double> (item, "referenceLineOffsetY");
	segmentChange.wallThickness = GetOptional<double> (item, "wallThickness");
	segmentChange.flangeSize = GetOptional<double> (item, "flangeSize");
	// The name passed the check above, so this lookup finds a value.
	if (connectionStyle)
		segmentChange.connectionStyle = MEPEnumFromName (ConnectionStyleNames, *connectionStyle);
	// Without this guard, an item that changes only the system, say, would add an undo step
	// without any change for each segment.
	if (!segmentChange.IsEmpty ()) {
		for (const UniqueID& segmentId : route.GetRoutingSegmentIds ()) {
			ACAPI::Result<RoutingSegment> segment = RoutingSegment::Get (segmentId);
			if (segment.IsErr ()) {
				// A segment that cannot be fetched fails the item, but the remaining segments are
				// still changed.
				success = false;
				continue;
			}
			// A fresh flag for each segment; failures are gathered across segments in success.
			bool setterSuccess = true;
			const bool stepSuccess = RunModifierStep (segment.Unwrap (), "Modify Routing Segment", [&] (RoutingSegment::Modifier& modifier) {
				ApplySegmentChange (modifier, segmentChange, setterSuccess);
			});
			success = success && stepSuccess && setterSuccess;
		}
	}
	if (transitionPlacement) {
		// Looked up once before the loop; the name check at the top guarantees a value.
		const PreferredTransitionPlacement placement = *MEPEnumFromName (PreferredTransitionPlacementNames, *transitionPlacement);
		for (const UniqueID& nodeId : route.GetRoutingNodeIds ()) {
			ACAPI::Result<RoutingNode> node = RoutingNode::Get (nodeId);
			if (node.IsErr ()) {
				success = false;
				continue;
			}
			// The step comes before && success so that it runs even after an earlier failure.
			// Written the other way round, the first failed node would leave all later nodes
			// unchanged.
			success = RunModifierStep (node.Unwrap (), "Modify Preferred Transition Placement of Routing Node",
									   [&] (RoutingNode::Modifier& modifier) { modifier.SetPreferredTransitionPlacement (placement); }) &&
					  success;
		}
	}
	if (hasNodePositions) {
		// The node ids are read again after the steps above, so the loop is bounded by both
		// lengths and neither list is indexed past its end.
		const std::vector<UniqueID> nodeIds = route.GetRoutingNodeIds ();
		for (size_t i = 0; i < nodeIds.size () && i < nodePositions.GetSize (); ++i) {
			ACAPI::Result<RoutingNode> node = RoutingNode::Get (nodeIds[i]);
			if (node.IsErr ()) {
				success = false;
				continue;
			}
			// The same index picks the id and the position; the cast is there because GS::Array is
			// indexed by UIndex.
			const API_Coord3D position = Get3DCoordinateFromObjectState (nodePositions[static_cast<UIndex> (i)]);
			success = RunModifierStep (node.Unwrap (), "Modify Position of Routing Node",
									   [&] (RoutingNode::Modifier& modifier) { modifier.SetPosition (position); }) &&
					  success;
		}
	}
	// One result speaks for all steps: a single refused setter or unreachable node answers
	// ModifyError, even when everything else was applied.
	return success ? CreateSuccessfulExecutionResult () : CreateFailedExecutionResult (ModifyError, "Failed to modify the routing element.");
}

// Works in two stages after its checks: shape and connection style through the base port, then
// flow direction, diameter and nominal size through the port class of its domain. Each stage is a
// separate undo step, so a failure in the second leaves the first in place.
GS::ObjectState ModifyPort (const GS::ObjectState& item)
{
	const std::optional<GS::UniString> portId = GetOptional<GS::UniString> (item, "portId");
	if (!portId)
		return CreateFailedExecutionResult (ParameterError, "Missing 'portId' parameter.");
	// Kept for later, because the second stage fetches the same port again by this id as a piping
	// or ventilation port.
	const UniqueID id = MEPIdOfText (*portId);
	ACAPI::Result<Port> found = Port::Get (id);
	if (found.IsErr ())
		return CreateFailedExecutionResult (found.UnwrapErr ().code, "Failed to get the MEP port.");
	const Port& port = found.Unwrap ();

	const std::optional<GS::UniString> shapeName = GetOptional<GS::UniString> (item, "shape");
	const std::optional<GS::UniString> styleName = GetOptional<GS::UniString> (item, "connectionStyle");
	const std::optional<GS::UniString> flowName = GetOptional<GS::UniString> (item, "flowDirection");
	const std::optional<GS::UniString> nominalSize = GetOptional<GS::UniString> (item, "nominalSize");
	const std::optional<double> outerDiameter = GetOptional<double> (item, "outerDiameter");
	// Shapes have their own lookup function instead of a name table, hence the separate test. As
	// with routes, the setters below dereference the lookups on the strength of this check.
	if ((shapeName && !MEPShapeFromName (*shapeName)) || !IsKnownOrAbsent (styleName, ConnectionStyleNames) || !IsKnownOrAbsent (flowName, FlowDirectionNames))
		return CreateFailedExecutionResult (ParameterError, "Invalid 'shape', 'connectionStyle' or 'flowDirection' value.");
	const bool before30 = BuildArchicadVersion () < 30;
	// Refuses the whole item, so a shape given along with a nominal size is not changed either.
	if (before30 && (styleName || nominalSize))
		return CreateFailedExecutionResult (NewerArchicadError, "'connectionStyle' and 'nominalSize' require Archicad 30 or newer.");
	// When the domain cannot be read, both flags stay false: a diameter or nominal size is then
	// refused, while a flow direction passes and is tried on a ventilation port below.
	const ACAPI::Result<Domain> domain = port.GetDomain ();
	const bool piping = domain.IsOk () && domain.Unwrap () == Domain::Piping;
	const bool cableCarrier = domain.IsOk () && domain.Unwrap () == Domain::CableCarrier;
	// For example, a flow direction on a cable carrier port and an outer diameter on a ventilation
	// port are both refused here, before the first step.
	if ((flowName && cableCarrier) || ((outerDiameter || nominalSize) && !piping))
		return CreateFailedExecutionResult (ParameterError,
											"'flowDirection' needs a piping or ventilation port, 'outerDiameter' and 'nominalSize' need a piping port.");

	bool success = true;
	if (shapeName || styleName) {
		bool setterSuccess = true;
		// The cast makes RunModifierStep build a PortBase::Modifier, which carries the setters
		// used for ports of every domain.
		const bool stepSuccess = RunModifierStep (static_cast<const PortBase&> (port), "Modify MEP Port", [&] (PortBase::Modifier& modifier) {
			if (shapeName)
				setterSuccess = modifier.SetShape (*MEPShapeFromName (*shapeName)).IsOk () && setterSuccess;
			if (styleName && !before30)
				setterSuccess = modifier.SetConnectionStyle (*MEPEnumFromName (ConnectionStyleNames, *styleName)).IsOk () && setterSuccess;
		});
		success = stepSuccess && setterSuccess;
	}
	if (flowName || outerDiameter || nominalSize) {
		// The conditional keeps the lookup from dereferencing an absent name; the empty value then
		// means no change of flow.
		const std::optional<FlowDirection> flow = flowName ? MEPEnumFromName (FlowDirectionNames, *flowName) : std::nullopt;
		bool setterSuccess = true;
		// Starts false, unlike the setter flag: if the port cannot be fetched as its domain's
		// class, no step runs and the item must fail.
		bool stepSuccess = false;
		if (piping) {
			if (ACAPI::Result<PipingPort> pipingPort = PipingPort::Get (id); pipingPort.IsOk ())
				stepSuccess = RunModifierStep (pipingPort.Unwrap (), "Modify MEP Piping Port", [&] (PipingPort::Modifier& modifier) {
					if (flow)
						setterSuccess = modifier.SetFlowDirection (*flow).IsOk () && setterSuccess;
					if (outerDiameter)
						setterSuccess = modifier.SetOuterDiameter (*outerDiameter).IsOk () && setterSuccess;
					if (nominalSize && !before30)
						setterSuccess = modifier.SetNominalSize (*nominalSize).IsOk () && setterSuccess;
				});
		} else if (ACAPI::Result<VentilationPort> ventilationPort = VentilationPort::Get (id); ventilationPort.IsOk ()) {
			// Only the flow direction can arrive here, since a diameter or nominal size on a port
			// that is not piping was refused above.
			stepSuccess = RunModifierStep (ventilationPort.Unwrap (), "Modify MEP Ventilation Port", [&] (VentilationPort::Modifier& modifier) {
				if (flow)
					setterSuccess = modifier.SetFlowDirection (*flow).IsOk () && setterSuccess;
			});
		}
		success = success && stepSuccess && setterSuccess;
	}
	return success ? CreateSuccessfulExecutionResult () : CreateFailedExecutionResult (ModifyError, "Failed to modify the MEP port.");
}

// Each item answers one result; an item's failure never stops the others.
GS::ObjectState ForEachItem (const GS::ObjectState& parameters, const char* field, const GS::UniString& missing,
							 GS::ObjectState (*handle) (const GS::ObjectState&))
{
	ObjectItems items;
	// Only an unreadable list answers a single error in place of the results.
	if (!GetObjectItems (parameters, field, items))
		return CreateErrorResponse (ParameterError, missing);
	GS::ObjectState response;
	const auto addResult = response.AddList<GS::ObjectState> ("executionResults");
	// Results are added in the order of the items, failures included, so the caller can match them
	// by position. The handler must turn its own failures into a result object, as both handlers
	// here do.
	for (const GS::ObjectState& item : items)
		addResult (handle (item));
	return response;
}

}

// Both commands run through the same loop and differ only in the field they read and the handler
// they pass, so their answers have the same form.
GS::ObjectState ModifyMEPRoutingElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return MEPModificationItems::ForEachItem (parameters, "routingElementsData", "Invalid or missing 'routingElementsData' parameter.", MEPModificationItems::ModifyRoutingElement);
}

GS::ObjectState ModifyMEPPortsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return MEPModificationItems::ForEachItem (parameters, "portsData", "Invalid or missing 'portsData' parameter.", MEPModificationItems::ModifyPort);
}
