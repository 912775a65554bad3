// Reading the ports of MEP elements: where they are, their shape and size, their system and
// connection, and the flow and dimensions of ventilation and piping ports.
#include "Commands/MEP/MEPCommands.hpp"
#include "Commands/MEP/MEPVocabulary.hpp"

#include "ApiLevel/ApiLevel.hpp"
#include "Converters/AttributeConverters.hpp"
#include "Converters/PolygonConverters.hpp"
#include "Framework/ObjectItems.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/MEPPorts.hpp"

using namespace MEPVocabulary;

namespace {

// Connection styles, nominal sizes and flange sizes of ports exist from Archicad 30.
bool PortsHaveConnectionDetails ()
{
	// Version 30 itself counts: a returned 29 leaves the connection style, nominal size and flange
	// size out of every port entry, and 30 lets them in.
	return BuildArchicadVersion () >= 30;
}

template <typename TypedPort>
void AddFlowDirection (GS::ObjectState& item, const TypedPort& port)
{
	AddMEPEnumName (item, "flowDirection", FlowDirectionNames, port.GetFlowDirection ());
}

// The wall thickness is written for each typed port, while a flange size needs both the version
// check and a value from the port. A missing "flangeSize" key can therefore mean either case.
template <typename TypedPort>
void AddWallAndFlange (GS::ObjectState& item, const TypedPort& port)
{
	item.Add ("wallThickness", port.GetWallThickness ());
	if (PortsHaveConnectionDetails ())
		if (const std::optional<double> flangeSize = port.GetFlangeSize ())
			item.Add ("flangeSize", *flangeSize);
}

// Builds the entry in three passes: the fields of the general port, then those of the typed port
// opened with the same id, then the ids of what it is connected to. Only the middle pass depends
// on the domain.
GS::ObjectState CreatePortObjectState (const ACAPI::MEP::Port& port)
{
	GS::ObjectState item;
	AddGuidIfAvailable (item, "portId", port.GetUniqueId ());
	AddElementIdIfAvailable (item, "mepElementId", port.GetMEPElementId ());
	item.Add ("name", port.GetName ());
	item.Add ("position", Create3DCoordinateObjectState (port.GetPosition ()));
	item.Add ("direction", Create3DCoordinateObjectState (port.GetOrientation ().direction));
	item.Add ("shape", MEPShapeNames (port.GetShape ()));
	item.Add ("width", port.GetWidth ());
	item.Add ("height", port.GetHeight ());
	// Kept as a Result because it serves twice: it gives the domain name here and selects the
	// typed port below. A failed read does not end the entry.
	const ACAPI::Result<ACAPI::MEP::Domain> domain = port.GetDomain ();
	item.Add ("domain", MEPDomainNames (domain));
	item.Add ("mepSystemId", CreateIdObjectState ("attributeId", GetAttributeGuidFromIndex (API_MEPSystemID, port.GetMEPSystem ())));
	item.Add ("isPhysicallyConnected", port.IsPhysicallyConnected ());
	if (PortsHaveConnectionDetails ())
		AddMEPEnumName (item, "connectionStyle", ConnectionStyleNames, port.GetConnectionStyle ());

	// A port whose domain cannot be read has no typed details.
	const ACAPI::MEP::UniqueID& id = port.GetUniqueId ();
	if (domain.IsOk () && domain.Unwrap () == ACAPI::MEP::Domain::Ventilation) {
		// The general port has no flow direction or wall thickness to read here, so the typed port
		// is fetched again by id. If that fails, the entry keeps its general fields and lacks the
		// ventilation ones.
		if (ACAPI::Result<ACAPI::MEP::VentilationPort> ventilation = ACAPI::MEP::VentilationPort::Get (id); ventilation.IsOk ()) {
			AddFlowDirection (item, ventilation.Unwrap ());
			AddWallAndFlange (item, ventilation.Unwrap ());
		}
	} else if (domain.IsOk () && domain.Unwrap () == ACAPI::MEP::Domain::Piping) {
		if (ACAPI::Result<ACAPI::MEP::PipingPort> piping = ACAPI::MEP::PipingPort::Get (id); piping.IsOk ()) {
			const ACAPI::MEP::PipingPort& typed = piping.Unwrap ();
			AddFlowDirection (item, typed);
			if (PortsHaveConnectionDetails ())
				item.Add ("nominalSize", typed.GetNominalSize ());
			item.Add ("outerDiameter", typed.GetOuterDiameter ());
			AddWallAndFlange (item, typed);
		}
	}

	// A port without a connection holds no value here, so the key is absent from the entry rather
	// than present and empty.
	if (const std::optional<ACAPI::MEP::UniqueID> connectedPort = port.GetConnectedPortId ())
		AddGuidIfAvailable (item, "connectedPortId", *connectedPort);
	if (const std::optional<ACAPI::MEP::UniqueID> connectedElement = port.GetConnectedMEPElementId ())
		AddElementIdIfAvailable (item, "connectedElementId", *connectedElement);
	return item;
}

}

GS::ObjectState GetMEPPortsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems items;
	if (!GetObjectItems (parameters, "elements", items))
		return CreateErrorResponse (APIERR_BADPARS, "Invalid or missing 'elements' parameter.");

	GS::ObjectState response;
	const auto addEntry = response.AddList<GS::ObjectState> ("elementPorts");
	// Every path through the loop adds exactly one entry, errors included, so entry i of the
	// answer belongs to item i of the request.
	for (const GS::ObjectState& item : items) {
		ACAPI::Result<ACAPI::MEP::Element> element = ACAPI::MEP::Element::Get (MEPIdOf (GetGuidFromArrayItem ("elementId", item)));
		if (element.IsErr ()) {
			addEntry (CreateErrorResponse (element.UnwrapErr ().code, "Failed to get the MEP element."));
			continue;
		}
		// A successful Get is not taken as proof that the element is still there, so its existence
		// is asked separately and answered with its own error.
		if (!element.Unwrap ().Exists ()) {
			addEntry (CreateErrorResponse (APIERR_BADID, "The MEP element was not found."));
			continue;
		}
		GS::ObjectState entry;
		const auto addPort = entry.AddList<GS::ObjectState> ("ports");
		// A port Archicad cannot give, or one that no longer exists, is left out.
		for (const ACAPI::MEP::UniqueID& portId : element.Unwrap ().GetPortIDs ())
			if (ACAPI::Result<ACAPI::MEP::Port> port = ACAPI::MEP::Port::Get (portId); port.IsOk () && port.Unwrap ().Exists ())
				addPort (CreatePortObjectState (port.Unwrap ()));
		addEntry (std::move (entry));
	}
	return response;
}
