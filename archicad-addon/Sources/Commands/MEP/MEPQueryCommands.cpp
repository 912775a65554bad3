// Listing the MEP content: the MEP elements by kind and domain, and the distribution systems.
#include "Commands/MEP/MEPCommands.hpp"
#include "Commands/MEP/MEPVocabulary.hpp"

#include "ApiLevel/ApiLevel.hpp"
#include "Converters/AttributeConverters.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/MEPDistributionSystemsGraph.hpp"
#include "ACAPI/MEPEnums.hpp"

#include <algorithm>
#include <unordered_set>

using namespace MEPVocabulary;

namespace {

// A list of texts; an absent or unreadable list filters nothing.
GS::Array<GS::UniString> GetNameFilter (const GS::ObjectState& parameters, const char* field)
{
	GS::Array<GS::UniString> names;
	parameters.Get (field, names);
	return names;
}

bool PassesFilter (const GS::Array<GS::UniString>& filter, const GS::UniString& name)
{
	return filter.IsEmpty () || std::find (filter.begin (), filter.end (), name) != filter.end ();
}

// The type-150 elements, then the electrical panels and devices not among them yet (their lists
// exist from Archicad 30); Archicad's code when it cannot give one of the lists.
GSErrCode GetMEPElementCandidates (std::vector<API_Guid>& candidates)
{
	GS::Array<API_Guid> list;
	if (const GSErrCode err = ACAPI_Element_GetElemList (API_ElemType (API_ExternalElemID), &list, 0, APINULLGuid); err != NoError)
		return err;
	candidates.assign (list.begin (), list.end ());
	if (BuildArchicadVersion () < 30)
		return NoError;
	// The panels and devices, in list order, each once; most projects have few or none, so only
	// they are hashed, never the whole first list.
	std::vector<API_Guid> electrical;
	for (const API_Guid& classId : { ACAPI::MEP::ElectricalPanelID, ACAPI::MEP::ElectricalDeviceID }) {
		API_ElemType type (API_ExternalElemID);
		type.classID = classId;
		GS::Array<API_Guid> found;
		if (const GSErrCode err = ACAPI_Element_GetElemList (type, &found, 0, APINULLGuid); err != NoError)
			return err;
		electrical.insert (electrical.end (), found.begin (), found.end ());
	}
	if (electrical.empty ())
		return NoError;
	const std::unordered_set<API_Guid> wanted (electrical.begin (), electrical.end ());
	std::unordered_set<API_Guid> listed;
	for (const API_Guid& guid : candidates)
		if (wanted.contains (guid))
			listed.insert (guid);
	for (const API_Guid& guid : electrical)
		if (listed.insert (guid).second)
			candidates.push_back (guid);
	return NoError;
}

}

GS::ObjectState GetMEPElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	const GS::Array<GS::UniString> typeFilter = GetNameFilter (parameters, "elementTypes");
	const GS::Array<GS::UniString> domainFilter = GetNameFilter (parameters, "domains");

	// An empty list would read as a project without MEP elements; a single element that cannot be
	// read is still only left out.
	std::vector<API_Guid> candidates;
	if (const GSErrCode err = GetMEPElementCandidates (candidates); err != NoError)
		return CreateErrorResponse (err, "Failed to list the MEP elements of the project.");

	GS::ObjectState response;
	const auto addElement = response.AddList<GS::ObjectState> ("elements");
	for (const API_Guid& guid : candidates) {
		API_Elem_Head header {};
		header.guid = guid;
		if (ACAPI_Element_GetHeader (&header) != NoError)
			continue;
		const GS::UniString type = GetMEPElementTypeName (guid);
		if (type.IsEmpty ())
			continue;
		const GS::UniString domain = GetMEPElementDomainName (guid);
		if (!PassesFilter (typeFilter, type) || !PassesFilter (domainFilter, domain))
			continue;
		GS::ObjectState element;
		element.Add ("elementId", CreateGuidObjectState (guid));
		element.Add ("type", type);
		element.Add ("domain", domain);
		addElement (std::move (element));
	}
	return response;
}

GS::ObjectState GetMEPDistributionSystemsCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	ACAPI::Result<ACAPI::MEP::DistributionSystemsGraph> graph = ACAPI::MEP::DistributionSystemsGraph::Create (ACAPI_GetToken ());
	if (graph.IsErr ())
		return CreateErrorResponse (graph.UnwrapErr ().code, "Failed to create the distribution systems graph.");

	GS::ObjectState response;
	const auto addSystem = response.AddList<GS::ObjectState> ("distributionSystems");
	for (const ACAPI::MEP::DistributionSystem& system : graph.Unwrap ().GetSystems ()) {
		GS::ObjectState item;
		item.Add ("domain", MEPDomainNames (system.GetMEPDomain ()));
		if (ACAPI::Result<API_AttributeIndex> category = system.GetSystemCategory (); category.IsOk ())
			item.Add ("mepSystemId", CreateIdObjectState ("attributeId", GetAttributeGuidFromIndex (API_MEPSystemID, category.Unwrap ())));
		const auto addElement = item.AddList<GS::ObjectState> ("elements");
		if (ACAPI::Result<std::vector<ACAPI::MEP::UniqueID>> elements = system.GetElements (); elements.IsOk ())
			for (const ACAPI::MEP::UniqueID& element : elements.Unwrap ())
				addElement (CreateIdObjectState ("elementId", element.GetAPIGuid ()));
		addSystem (std::move (item));
	}
	const auto addPort = response.AddList<GS::UniString> ("ports");
	for (const ACAPI::MEP::UniqueID& port : graph.Unwrap ().GetPorts ())
		addPort (port.GetGuid ().ToUniString ());
	return response;
}
