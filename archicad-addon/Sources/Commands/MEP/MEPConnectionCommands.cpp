// Connecting routes to routes or elements, each connection its own undoable step, and asking
// whether two ports could be connected.
#include "Commands/MEP/MEPCommands.hpp"
#include "Commands/MEP/MEPVocabulary.hpp"

#include "ACAPI/MEPPorts.hpp"

using namespace MEPVocabulary;
using namespace ACAPI::MEP;

// Named, not anonymous: the group's sources are compiled as one unit.
namespace MEPConnectionItems {

// Connects routes to other elements and tests pairs of ports, one answer per item of the request.
// Both commands hand their list to ForEachItem together with a function for one item, and that
// function's object, result or error, goes into the answer list. Connect changes the project and
// opens an undoable scope per item, so earlier connections stay when a later one fails. CheckPair
// only asks and needs no scope.
constexpr GSErrCode ParameterError = static_cast<GSErrCode> (0x81060068);
constexpr GSErrCode NotFoundError = static_cast<GSErrCode> (0x81060065);
constexpr GSErrCode GeneralError = static_cast<GSErrCode> (0x81060001);

GS::ObjectState Connect (const GS::ObjectState& item)
{
	const GS::ObjectState* routingElementId = item.GetObject ("routingElementId");
	const GS::ObjectState* connectToId = item.GetObject ("connectToId");
	// Both ids are needed before anything is looked up; a missing one ends this item only, not the
	// whole command.
	if (routingElementId == nullptr || connectToId == nullptr)
		return CreateErrorResponse (ParameterError, "Missing 'routingElementId' or 'connectToId' parameter.");
	ACAPI::Result<RoutingElement> route = RoutingElement::Get (MEPIdOf (GetGuidFromObjectState (*routingElementId)));
	if (route.IsErr ())
		return CreateErrorResponse (route.UnwrapErr ().code, "Failed to get the routing element.");

	const UniqueID target = MEPIdOf (GetGuidFromObjectState (*connectToId));
	// The scope's callback returns nothing, so the outcome or the error of the connection is
	// carried out through these two. Both still empty afterwards means the connection was not
	// tried.
	std::optional<ConnectionResult> outcome;
	std::optional<ACAPI::Error> error;
	RoutingElement::Modifier modifier (route.Unwrap ());
	const ACAPI::Result<void> step = ACAPI::ExecuteUndoableScope (
		[&] (RoutingElement::Modifier& m) {
			// The target goes in as an id and is not fetched first, so a bad target shows up as
			// the error of this call.
			ACAPI::Result<ConnectionResult> connected = m.ConnectLogically (target);
			if (connected.IsOk ())
				outcome = connected.Unwrap ();
			else
				error = connected.UnwrapErr ();
		},
		modifier, route.Unwrap (), "Connect MEP Elements");

	// Archicad's reason (which of place, direction, shape and size keeps the ports apart) goes
	// along: the fixed text alone leaves a script no way to tell what to mend.
	if (error)
		return CreateErrorResponse (error->code, error->text.IsEmpty () ? GS::UniString ("Failed to connect the elements.")
																		: GS::UniString ("Failed to connect the elements. ") + error->text);
	// Comes after the connection's own error, which says more about the cause than the code of the
	// step around it.
	if (step.IsErr ())
		return CreateErrorResponse (step.UnwrapErr ().code, "Failed to connect the elements.");
	// Guards the dereferences below: past this line there is an outcome to read.
	if (!outcome)
		return CreateErrorResponse (GeneralError, "Failed to connect the elements.");
	// Lists just the side effects that took place. A connection that deleted, split and created
	// nothing answers with an empty object, which is still a success.
	GS::ObjectState result;
	if (outcome->deletedRoutingElementId)
		result.Add ("deletedRoutingElementId", CreateGuidObjectState (outcome->deletedRoutingElementId->GetAPIGuid ()));
	if (outcome->splitRoutingElementId)
		result.Add ("splitRoutingElementId", CreateGuidObjectState (outcome->splitRoutingElementId->GetAPIGuid ()));
	if (outcome->createdBranchId)
		result.Add ("createdBranchId", CreateGuidObjectState (outcome->createdBranchId->GetAPIGuid ()));
	return result;
}

GS::ObjectState CheckPair (const GS::ObjectState& item)
{
	GS::UniString portText;
	GS::UniString otherText;
	// The port ids come as plain texts here, unlike the id objects that Connect reads.
	if (!item.Get ("portId", portText) || !item.Get ("otherPortId", otherText))
		return CreateErrorResponse (ParameterError, "Missing 'portId' or 'otherPortId' parameter.");
	const UniqueID portId = MEPIdOf (APIGuidFromString (portText.ToCStr ().Get ()));
	const UniqueID otherId = MEPIdOf (APIGuidFromString (otherText.ToCStr ().Get ()));
	ACAPI::Result<Port> port = Port::Get (portId);
	ACAPI::Result<Port> other = Port::Get (otherId);
	// The order matters: Unwrap is reached only after both results are known to hold a port. A
	// port that is fetched but does not exist is reported the same way as one that cannot be
	// fetched.
	if (port.IsErr () || other.IsErr () || !port.Unwrap ().Exists () || !other.Unwrap ().Exists ())
		return CreateErrorResponse (NotFoundError, "The port given in 'portId' or 'otherPortId' was not found.");
	ACAPI::Result<bool> connectable = port.Unwrap ().IsPhysicallyConnectable (otherId);
	if (connectable.IsErr ())
		return CreateErrorResponse (connectable.UnwrapErr ().code, "Failed to check whether the ports can be connected.");
	GS::ObjectState result;
	// Ports that do not fit give false here, not an error; an error means the question itself
	// could not be answered.
	result.Add ("isConnectable", connectable.Unwrap ());
	return result;
}

GS::ObjectState ForEachItem (const GS::ObjectState& parameters, const char* field, const char* answerField, const GS::UniString& missing,
							 GS::ObjectState (*handle) (const GS::ObjectState&))
{
	ObjectItems items;
	if (!GetObjectItems (parameters, field, items))
		return CreateErrorResponse (ParameterError, missing);
	GS::ObjectState response;
	const auto add = response.AddList<GS::ObjectState> (answerField);
	// Answers keep the order of the items. With three items of which the second fails, the list
	// still has three entries, the second being its error.
	for (const GS::ObjectState& item : items)
		add (handle (item));
	return response;
}

}

GS::ObjectState ConnectMEPElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return MEPConnectionItems::ForEachItem (parameters, "connectionsData", "connectionResults", "Invalid or missing 'connectionsData' parameter.", MEPConnectionItems::Connect);
}

GS::ObjectState CheckMEPPortConnectabilityCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return MEPConnectionItems::ForEachItem (parameters, "portPairs", "results", "Invalid or missing 'portPairs' parameter.", MEPConnectionItems::CheckPair);
}
