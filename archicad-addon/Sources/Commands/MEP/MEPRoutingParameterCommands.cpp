// The routing parameters stored with placed routes and nodes. They are read into copies, changed
// on the copies (so an item that fails its checks changes nothing) and handed back whole to the
// route's or node's modifier in one step per item, all inside one undoable command.
#include "Commands/MEP/MEPCommands.hpp"
#include "Commands/MEP/MEPDefaultReadBack.hpp"
#include "Commands/MEP/MEPVocabulary.hpp"

#include "Converters/EnumerationNames.hpp"

#include "ACAPI/MEPDefaults.hpp"
#include "ACAPI/MEPRouting.hpp"

#include <limits>

using namespace MEPVocabulary;
using namespace ACAPI::MEP;

// Named, not anonymous: the group's sources are compiled as one unit.
namespace MEPRoutingParameterItems {

// ParameterError answers come before anything is written to the route or node, so the item is
// unchanged. GeneralError comes after the item's undoable scope has run: a setter of the element
// refused its value, and the other setter may have been accepted.
constexpr GSErrCode ParameterError = static_cast<GSErrCode> (0x81060068);
constexpr GSErrCode NotFoundError = static_cast<GSErrCode> (0x81060065);
constexpr GSErrCode GeneralError = static_cast<GSErrCode> (0x81060001);

// The routing parameters' names are those of the MEP vocabulary.
const auto& RoutingParameterTransitionPlacementNames = PreferredTransitionPlacementNames;
const auto& RoutingParameterConnectionStyleNames = ConnectionStyleNames;

// The text is not checked here. Whether the id names a usable table shows only in the setter's
// answer and in the read-back after it. The temporary C string lives until the end of the full
// expression, so its pointer stays valid during the call.
UniqueID RoutingParameterTableIdFromString (const GS::UniString& text)
{
	return MEPIdOf (APIGuidFromString (text.ToCStr ().Get ()));
}

// A table id that could not be read leaves the key out. The rest of the object is still answered,
// so a missing key is not an error of the item.
void AddRoutingParameterTableId (GS::ObjectState& object, const char* key, const ACAPI::Result<UniqueID>& id)
{
	if (id.IsOk ())
		object.Add (key, id.Unwrap ().GetGuid ().ToUniString ());
}

// Gives none both for an absent key and for one whose value Get refuses. A caller that must tell
// the two apart has to ask Contains itself, as ApplySegmentParameters does for the reference id.
template <typename T>
std::optional<T> GetOptional (const GS::ObjectState& item, const char* field)
{
	T value {};
	if (item.Contains (field) && item.Get (field, value))
		return value;
	return std::nullopt;
}

// Writes the two keys that ApplyElbowParameters reads, under the same names. A radius factor
// answered with an error is left out instead of being shown as 0.
GS::ObjectState CreateElbowParametersObjectState (const ElbowDefault& elbow)
{
	GS::ObjectState object;
	if (ACAPI::Result<double> factor = elbow.GetFactorRadius (); factor.IsOk ())
		object.Add ("factorRadius", factor.Unwrap ());
	AddRoutingParameterTableId (object, "preferenceTableId", elbow.GetPreferenceTable ());
	return object;
}

// The angle comes as a Result and is left out on an error, while the offsets are plain values and
// are always present. Of these keys, ApplyTransitionParameters takes only preferenceTableId back.
GS::ObjectState CreateTransitionParametersObjectState (const TransitionDefault& transition)
{
	GS::ObjectState object;
	if (ACAPI::Result<double> angle = transition.GetAngle (); angle.IsOk ())
		object.Add ("angle", angle.Unwrap ());
	object.Add ("offsetY", transition.GetOffsetY ());
	object.Add ("offsetZ", transition.GetOffsetZ ());
	AddRoutingParameterTableId (object, "preferenceTableId", transition.GetPreferenceTable ());
	return object;
}

// The nested names "elbow" and "transition" are the ones SetRoutingParametersOfRoutingElement
// looks up, so they must change together. The transition placement is reported here but not read
// by the setter.
GS::ObjectState CreateRoutingNodeParametersObjectState (const RoutingNodeDefault& node)
{
	GS::ObjectState object;
	AddMEPEnumName (object, "preferredTransitionPlacement", RoutingParameterTransitionPlacementNames, node.GetPreferredTransitionPlacement ());
	object.Add ("elbow", CreateElbowParametersObjectState (node.GetElbowDefault ()));
	object.Add ("transition", CreateTransitionParametersObjectState (node.GetTransitionDefault ()));
	return object;
}

GS::ObjectState CreateRoutingSegmentParametersObjectState (const RoutingSegmentDefault& segment)
{
	GS::ObjectState object;
	const ConnectorShape shape = segment.GetCrossSectionShape ();
	// MEPShapeNames is asked only for the values 0 to 3. Any other shape leaves crossSectionShape
	// out, and the remaining keys are still added.
	if (static_cast<Int32> (shape) >= 0 && static_cast<Int32> (shape) <= 3)
		object.Add ("crossSectionShape", MEPShapeNames (shape));
	object.Add ("crossSectionWidth", segment.GetCrossSectionWidth ());
	object.Add ("crossSectionHeight", segment.GetCrossSectionHeight ());
	// Widened to Int64 because the id is unsigned: 3000000000 fits a UInt32 but would turn
	// negative in an Int32.
	if (ACAPI::Result<UInt32> referenceId = segment.GetCrossSectionReferenceId (); referenceId.IsOk ())
		object.Add ("crossSectionReferenceId", static_cast<Int64> (referenceId.Unwrap ()));
	object.Add ("preferenceTableId", segment.GetPreferenceTableId ().GetGuid ().ToUniString ());
	object.Add ("anchor", AnchorIdToString (segment.GetAnchor ()));
	object.Add ("referenceLineOffsetX", segment.GetReferenceLineOffsetX ());
	object.Add ("referenceLineOffsetY", segment.GetReferenceLineOffsetY ());
	object.Add ("wallThickness", segment.GetWallThickness ());
	if (std::optional<double> flange = segment.GetFlangeSize ())
		object.Add ("flangeSize", *flange);
	AddMEPEnumName (object, "connectionStyle", RoutingParameterConnectionStyleNames, segment.GetConnectionStyle ());
	return object;
}

// Tries the id as a route, then as a node, then as a segment, and answers in the form of the first
// kind that opens it. The "type" key tells the caller which parameter keys to expect. When none
// opens it, the entry begun here is dropped and the error answer carries no elementId, so callers
// match answers to items by position.
GS::ObjectState GetRoutingParameters (const GS::ObjectState& item)
{
	const API_Guid guid = GetGuidFromArrayItem ("elementId", item);
	const UniqueID id = MEPIdOf (guid);
	GS::ObjectState entry;
	entry.Add ("elementId", CreateGuidObjectState (guid));
	if (ACAPI::Result<RoutingElement> route = RoutingElement::Get (id); route.IsOk ()) {
		entry.Add ("type", GS::UniString ("RoutingElement"));
		entry.Add ("routingNodeParameters", CreateRoutingNodeParametersObjectState (route.Unwrap ().GetRoutingNodeDefaultParameters ()));
		entry.Add ("routingSegmentParameters", CreateRoutingSegmentParametersObjectState (route.Unwrap ().GetRoutingSegmentDefaultParameters ()));
		return entry;
	}
	if (ACAPI::Result<RoutingNode> node = RoutingNode::Get (id); node.IsOk ()) {
		entry.Add ("type", GS::UniString ("RoutingNode"));
		entry.Add ("elbowParameters", CreateElbowParametersObjectState (node.Unwrap ().GetElbowDefaultParameters ()));
		entry.Add ("transitionParameters", CreateTransitionParametersObjectState (node.Unwrap ().GetTransitionDefaultParameters ()));
		return entry;
	}
	// A placed segment is recognised but answers only its id and type. The segment parameters of
	// this command are read from the route that holds them.
	if (RoutingSegment::Get (id).IsOk ()) {
		entry.Add ("type", GS::UniString ("RoutingSegment"));
		return entry;
	}
	return CreateErrorResponse (NotFoundError, "The element is not an MEP routing element, routing node or routing segment, or it does not exist.");
}

// Changes the caller's copy in place. After false that copy may hold some of the values, so the
// caller must drop it and not write it back.
bool ApplyElbowParameters (ElbowDefault& elbow, const GS::ObjectState& parameters)
{
	const std::optional<double> factor = GetOptional<double> (parameters, "factorRadius");
	const std::optional<GS::UniString> table = GetOptional<GS::UniString> (parameters, "preferenceTableId");
	// With nothing to set, no modifier is opened and the untouched elbow counts as a success.
	if (!factor && !table)
		return true;
	bool success = true;
	ElbowDefault::Modifier modifier (elbow);
	if (table)
		success = modifier.SetPreferenceTable (RoutingParameterTableIdFromString (*table)).IsOk ();
	// The setter stands left of &&, so it runs even after the table was refused, and success can
	// only go from true to false. With the table refused and the factor accepted, true && false
	// stays false.
	if (factor)
		success = modifier.SetFactorRadius (*factor).IsOk () && success;
	// Has to come before the read-back, which looks at the elbow itself and not at the modifier.
	modifier.FinalizeModification ();
	return success && MEPDefaultReadBack::ElbowHolds (elbow, table ? std::optional<UniqueID> (RoutingParameterTableIdFromString (*table)) : std::nullopt, factor);
}

// Only the preference table can be set. Other keys, such as the angle and offsets that the reading
// side reports, are ignored here and do not make the item fail.
bool ApplyTransitionParameters (TransitionDefault& transition, const GS::ObjectState& parameters)
{
	const std::optional<GS::UniString> table = GetOptional<GS::UniString> (parameters, "preferenceTableId");
	if (!table)
		return true;
	TransitionDefault::Modifier modifier (transition);
	const bool success = modifier.SetPreferenceTable (RoutingParameterTableIdFromString (*table)).IsOk ();
	modifier.FinalizeModification ();
	return success && MEPDefaultReadBack::TransitionHolds (transition, RoutingParameterTableIdFromString (*table));
}

// The segment keys that were given; false when a given one is not usable.
bool ApplySegmentParameters (RoutingSegmentDefault& segment, const GS::ObjectState& parameters)
{
	// All keys are read and checked before the modifier is opened, so an unknown shape name or a
	// reference id out of range returns with the segment copy untouched.
	const std::optional<double> width = GetOptional<double> (parameters, "crossSectionWidth");
	const std::optional<double> height = GetOptional<double> (parameters, "crossSectionHeight");
	const std::optional<GS::UniString> shapeName = GetOptional<GS::UniString> (parameters, "crossSectionShape");
	const std::optional<Int64> referenceId = GetOptional<Int64> (parameters, "crossSectionReferenceId");
	const std::optional<GS::UniString> table = GetOptional<GS::UniString> (parameters, "preferenceTableId");
	// An item with none of the keys is a success with nothing to do. A crossSectionReferenceId
	// that is present but unreadable also ends up here when it is the only key, and then Contains
	// turns the answer into false.
	if (!width && !height && !shapeName && !referenceId && !table)
		return !parameters.Contains ("crossSectionReferenceId");
	// Parsed apart from the name so that "no shape given" (both empty) differs from "unknown
	// shape" (a name without a shape), which is refused.
	const std::optional<ConnectorShape> shape = shapeName ? MEPShapeFromName (*shapeName) : std::nullopt;
	if (shapeName && !shape)
		return false;
	// A reference id is a row of a table: never negative, and within the rows' id range (an integer
	// too large to read is out of it as well).
	if ((parameters.Contains ("crossSectionReferenceId") && !referenceId) ||
		(referenceId && (*referenceId < 0 || *referenceId > static_cast<Int64> (std::numeric_limits<UInt32>::max ()))))
		return false;
	bool success = true;
	RoutingSegmentDefault::Modifier modifier (segment);
	// Each setter is called before its result reaches the lambda, so one refusal does not skip the
	// later setters. It only makes the final answer false.
	const auto count = [&success] (const ACAPI::Result<void>& result) { success = result.IsOk () && success; };
	// The table goes in first and the reference id last, so a row id given together with a new
	// table is set when that table is already in the modifier.
	if (table)
		count (modifier.SetPreferenceTableId (RoutingParameterTableIdFromString (*table)));
	if (shape)
		count (modifier.SetCrossSectionShape (*shape));
	if (width)
		count (modifier.SetCrossSectionWidth (*width));
	if (height)
		count (modifier.SetCrossSectionHeight (*height));
	// The range check above keeps this cast lossless. 4294967295 is the largest value that gets
	// here, while 4294967296 would have wrapped to 0.
	if (referenceId)
		count (modifier.SetCrossSectionReferenceId (static_cast<UInt32> (*referenceId)));
	modifier.FinalizeModification ();
	// Holds only what the item asked for. A key that was not given stays nullopt, so the read-back
	// has no expected value for it.
	MEPDefaultReadBack::SectionRequest asked { std::nullopt, shape, width, height, std::nullopt };
	if (table)
		asked.table = RoutingParameterTableIdFromString (*table);
	if (referenceId)
		asked.referenceId = static_cast<UInt32> (*referenceId);
	return success && MEPDefaultReadBack::SectionHolds (segment, asked);
}

// A null pointer means the caller did not give that group of parameters, and the group is then not
// written to the route. Everything that can be refused on copies is tried first, and only then is
// the route's own modifier opened.
GS::ObjectState SetRoutingParametersOfRoutingElement (const UniqueID& id, const GS::ObjectState* nodeParameters, const GS::ObjectState* segmentParameters)
{
	ACAPI::Result<RoutingElement> found = RoutingElement::Get (id);
	if (found.IsErr ())
		return CreateFailedExecutionResult (NotFoundError, "routingNodeParameters and routingSegmentParameters need an existing MEP routing element.");
	const RoutingElement& route = found.Unwrap ();
	bool success = true;
	// These locals are captured by reference in the undoable scope further down, so they have to
	// outlive it and must already hold their final values when it starts.
	RoutingSegmentDefault segment = route.GetRoutingSegmentDefaultParameters ();
	if (segmentParameters != nullptr && !ApplySegmentParameters (segment, *segmentParameters))
		return CreateFailedExecutionResult (ParameterError, "A value of routingSegmentParameters could not be set; nothing was changed.");
	RoutingNodeDefault node = route.GetRoutingNodeDefaultParameters ();
	// The elbow and the transition are copies taken out of the node parameters, so changing them
	// does not change node. They must be set on node again below. With neither key given, node
	// goes to the route unchanged.
	if (nodeParameters != nullptr) {
		const GS::ObjectState* elbowParameters = nodeParameters->GetObject ("elbow");
		const GS::ObjectState* transitionParameters = nodeParameters->GetObject ("transition");
		ElbowDefault elbow = node.GetElbowDefault ();
		TransitionDefault transition = node.GetTransitionDefault ();
		// Both parts are tried even when the first fails. The answer is the same for either, and
		// success gathers the two verdicts.
		if (elbowParameters != nullptr)
			success = ApplyElbowParameters (elbow, *elbowParameters) && success;
		if (transitionParameters != nullptr)
			success = ApplyTransitionParameters (transition, *transitionParameters) && success;
		// Handing the copies to the node parameters counts too: a refusal there would drop them.
		if (success) {
			RoutingNodeDefault::Modifier modifier (node);
			if (elbowParameters != nullptr)
				success = modifier.SetElbowDefault (elbow).IsOk () && success;
			if (transitionParameters != nullptr)
				success = modifier.SetTransitionDefault (transition).IsOk () && success;
			modifier.FinalizeModification ();
			// Compares the node's elbow with the whole copy just handed over, not with single
			// values as in ApplyElbowParameters. It has to follow FinalizeModification for the
			// same reason as there.
			if (elbowParameters != nullptr)
				success = success && MEPDefaultReadBack::ElbowHolds (node.GetElbowDefault (), elbow);
			if (transitionParameters != nullptr)
				success = success && MEPDefaultReadBack::TransitionHolds (node.GetTransitionDefault (), transition);
		}
		if (!success)
			return CreateFailedExecutionResult (ParameterError, "A value of routingNodeParameters could not be set; nothing was changed.");
	}
	RoutingElement::Modifier modifier (route);
	// A setter's refusal is noted in the captured success and does not end the scope, so step
	// holds only an error of the scope itself. That is why two checks follow.
	ACAPI::Result<void> step = ACAPI::ExecuteUndoableScope ([&] (RoutingElement::Modifier& change) {
		if (segmentParameters != nullptr)
			success = change.SetRoutingSegmentDefaultParameters (segment).IsOk () && success;
		if (nodeParameters != nullptr)
			success = change.SetRoutingNodeDefaultParameters (node).IsOk () && success;
	}, modifier, route, "Set Routing Parameters of Routing Element");
	// Asked before success, because success is still true from the checks above if the scope ended
	// without running the body.
	if (step.IsErr ())
		return CreateFailedExecutionResult (step.UnwrapErr ().code, "Failed to modify the routing element.");
	return success ? CreateSuccessfulExecutionResult () : CreateFailedExecutionResult (GeneralError, "Some routing parameters of the routing element could not be set.");
}

// The node hands out its elbow and transition directly, so the changed copies go straight to its
// modifier, without the step through RoutingNodeDefault that a route needs.
GS::ObjectState SetRoutingParametersOfRoutingNode (const UniqueID& id, const GS::ObjectState* elbowParameters, const GS::ObjectState* transitionParameters)
{
	ACAPI::Result<RoutingNode> found = RoutingNode::Get (id);
	if (found.IsErr ())
		return CreateFailedExecutionResult (NotFoundError, "elbowParameters and transitionParameters need an existing MEP routing node.");
	const RoutingNode& node = found.Unwrap ();
	bool success = true;
	ElbowDefault elbow = node.GetElbowDefaultParameters ();
	TransitionDefault transition = node.GetTransitionDefaultParameters ();
	if (elbowParameters != nullptr)
		success = ApplyElbowParameters (elbow, *elbowParameters) && success;
	if (transitionParameters != nullptr)
		success = ApplyTransitionParameters (transition, *transitionParameters) && success;
	// Last exit before the node itself is touched. Up to here only the local copies have changed.
	if (!success)
		return CreateFailedExecutionResult (ParameterError, "A value of elbowParameters or transitionParameters could not be set; nothing was changed.");
	RoutingNode::Modifier modifier (node);
	ACAPI::Result<void> step = ACAPI::ExecuteUndoableScope ([&] (RoutingNode::Modifier& change) {
		if (elbowParameters != nullptr)
			success = change.SetElbowDefaultParameters (elbow).IsOk () && success;
		if (transitionParameters != nullptr)
			success = change.SetTransitionDefaultParameters (transition).IsOk () && success;
	}, modifier, node, "Set Routing Parameters of Routing Node");
	if (step.IsErr ())
		return CreateFailedExecutionResult (step.UnwrapErr ().code, "Failed to modify the routing node.");
	return success ? CreateSuccessfulExecutionResult () : CreateFailedExecutionResult (GeneralError, "Some routing parameters of the routing node could not be set.");
}

// The keys given decide whether the item is for a route or a node. The element's real type is not
// looked up here, so elbowParameters sent with the id of a route fail later, when RoutingNode::Get
// finds no such node.
GS::ObjectState SetRoutingParameters (const GS::ObjectState& item)
{
	const GS::ObjectState* elementId = item.GetObject ("elementId");
	if (elementId == nullptr)
		return CreateFailedExecutionResult (ParameterError, "Missing 'elementId' parameter.");
	const GS::ObjectState* nodeParameters = item.GetObject ("routingNodeParameters");
	const GS::ObjectState* segmentParameters = item.GetObject ("routingSegmentParameters");
	const GS::ObjectState* elbowParameters = item.GetObject ("elbowParameters");
	const GS::ObjectState* transitionParameters = item.GetObject ("transitionParameters");
	const bool elementKind = nodeParameters != nullptr || segmentParameters != nullptr;
	const bool nodeKind = elbowParameters != nullptr || transitionParameters != nullptr;
	if (elementKind && nodeKind)
		return CreateFailedExecutionResult (ParameterError, "routingNodeParameters and routingSegmentParameters are for routing elements, elbowParameters and "
															"transitionParameters for routing nodes; an item cannot have both.");
	// Refused instead of reported as a success, so a misspelt key does not look like a change that
	// was made.
	if (!elementKind && !nodeKind)
		return CreateFailedExecutionResult (ParameterError, "No routing parameters are given.");
	const UniqueID id = MEPIdOf (GetGuidFromObjectState (*elementId));
	return elementKind ? SetRoutingParametersOfRoutingElement (id, nodeParameters, segmentParameters)
					   : SetRoutingParametersOfRoutingNode (id, elbowParameters, transitionParameters);
}

}

// Without a usable list the whole answer is one error. Otherwise each item adds one entry in the
// order given, and an item's error is an entry like the others.
GS::ObjectState GetMEPRoutingParametersCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems items;
	if (!GetObjectItems (parameters, "elements", items))
		return CreateErrorResponse (MEPRoutingParameterItems::ParameterError, "Invalid or missing 'elements' parameter.");
	GS::ObjectState response;
	const auto add = response.AddList<GS::ObjectState> ("routingParameters");
	for (const GS::ObjectState& item : items)
		add (MEPRoutingParameterItems::GetRoutingParameters (item));
	return response;
}

// One undoable command holds every item's step; when Archicad does not run it, the answer is its
// error rather than an empty list.
GS::ObjectState SetMEPRoutingParametersCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems items;
	// Checked before the undoable step is opened, so a request without usable items starts no
	// command.
	if (!GetObjectItems (parameters, "elements", items))
		return CreateErrorResponse (MEPRoutingParameterItems::ParameterError, "Invalid or missing 'elements' parameter.");
	return RunItemsInUndoableStep ("Set MEP Routing Parameters", items, MEPRoutingParameterItems::SetRoutingParameters);
}
