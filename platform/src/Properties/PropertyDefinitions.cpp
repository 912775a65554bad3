// Property definitions: a few built-in ones with fixed guids, and the project's own, which the
// project file keeps.
#include "Properties/PropertyDefinitions.hpp"

#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APIProperties.hpp"
#include "Core/DomainHooks.hpp"
#include "Elements/ElementTypes.hpp"
#include "StandIn/Calls.hpp"

#include <algorithm>

namespace acstub::model {

namespace {

// Keeps a fixed table of built-in property rows, turns them into definition records and joins
// these with the open project's own list, so that callers can look a definition up by guid or ask
// which element types it applies to. The project's own definitions pass to and from the project
// file through the save and load functions registered below; the built-in ones are never written.
// Loading refuses a guid that is null, built in or already loaded, so a guid read from the file
// names one definition in the joined list.
struct BuiltInPropertyRow {
	const char*                 guid;
	const char*                 name;
	const char*                 description;
	// Empty stands for every element type, as IsAvailableFor reads it.
	std::vector<API_ElemTypeID> types;
};

constexpr const char* BuiltInPropertyGroup = "3C7F1A52-6E0B-4D1A-9A47-0B6E2C1D8F10";

const std::vector<BuiltInPropertyRow>& BuiltInPropertyRows ()
{
	// Built on the first call and kept until the program ends, so the returned reference stays
	// valid and no other static object's initialization order matters.
	static const std::vector<BuiltInPropertyRow> rows {
		{ "9D1E3B27-4C52-4F0A-8E61-2A7B5C9D0E11", "Element ID", "The element's ID.", {} },
		{ "9D1E3B27-4C52-4F0A-8E61-2A7B5C9D0E12", "Renovation Status", "The element's renovation status.", {} },
		{ "9D1E3B27-4C52-4F0A-8E61-2A7B5C9D0E13", "Area", "The area of the element.", { API_SlabID, API_RoofID, API_ShellID, API_MeshID, API_ZoneID, API_HatchID } },
		{ "9D1E3B27-4C52-4F0A-8E61-2A7B5C9D0E14", "Length", "The length of the element.", { API_WallID, API_BeamID } },
		{ "9D1E3B27-4C52-4F0A-8E61-2A7B5C9D0E15", "Thickness", "The thickness of the element.", { API_WallID, API_SlabID } },
	};
	return rows;
}

std::vector<PropertyDefinitionData> BuiltInPropertyDefinitions ()
{
	std::vector<PropertyDefinitionData> definitions;
	for (const BuiltInPropertyRow& row : BuiltInPropertyRows ()) {
		PropertyDefinitionData data;
		data.definition.guid = APIGuidFromString (row.guid);
		data.definition.groupGuid = APIGuidFromString (BuiltInPropertyGroup);
		data.definition.definitionType = API_PropertyStaticBuiltInDefinitionType;
		data.definition.name = row.name;
		data.definition.description = row.description;
		data.elementTypes = row.types;
		definitions.push_back (std::move (data));
	}
	return definitions;
}

// Loading asks this, since the built-in rows are not in the project's own list and its Contains
// cannot find them.
bool IsBuiltInPropertyGuid (const API_Guid& guid)
{
	const auto& rows = BuiltInPropertyRows ();
	return std::any_of (rows.begin (), rows.end (), [&] (const BuiltInPropertyRow& row) { return APIGuidFromString (row.guid) == guid; });
}

void SavePropertyDefinitions (const ProjectState& project, short, Json& file)
{
	// A project without definitions of its own gets no key in the file.
	if (project.propertyDefinitions.empty ())
		return;
	Json list = Json::array ();
	for (const PropertyDefinitionData& data : project.propertyDefinitions) {
		const API_PropertyDefinition& definition = data.definition;
		// Types are written by name and not by enum number; loading turns the names back with
		// ElemTypeFromName.
		Json types = Json::array ();
		for (API_ElemTypeID type : data.elementTypes)
			types.push_back (FindElemTypeInfo (type)->name);
		list.push_back ({ { "guid", GuidText (definition.guid) }, { "groupGuid", OptionalGuid (definition.groupGuid) },
						  { "name", definition.name.ToUTF8 () }, { "description", definition.description.ToUTF8 () },
						  { "elementTypes", std::move (types) } });
	}
	file["propertyDefinitions"] = std::move (list);
}

void LoadPropertyDefinitions (const Json& file, ProjectState& project, short&)
{
	ForEachListed (file, "propertyDefinitions", [&] (const Json& json, const std::string& where) {
		PropertyDefinitionData data;
		API_PropertyDefinition& definition = data.definition;
		definition.guid = ReadGuid (Member (json, "guid", where), where + ".guid");
		// Each definition is appended at the end of its round, so Contains also finds a guid
		// repeated within the same file.
		const bool taken = IsNullGuid (definition.guid) || IsBuiltInPropertyGuid (definition.guid) ||
						   project.propertyDefinitions.Contains (definition.guid);
		if (taken)
			throw std::runtime_error (where + ".guid: null or used by another property definition");
		definition.groupGuid = ReadOptionalGuid (json, "groupGuid", where);
		definition.name = GS::UniString (ReadText (Member (json, "name", where), where + ".name"));
		if (definition.name.IsEmpty ())
			throw std::runtime_error (where + ".name: empty");
		if (json.contains ("description"))
			definition.description = GS::UniString (ReadText (json["description"], where + ".description"));
		ForEachListed (json, "elementTypes", [&] (const Json& type, const std::string& at) {
			const std::string name = ReadText (type, where + "." + at);
			const std::optional<API_ElemTypeID> id = ElemTypeFromName (name);
			// An unknown name stops the load instead of being skipped: a list left empty by
			// skipping would make the definition available for every type.
			if (!id.has_value ())
				throw std::runtime_error (where + "." + at + ": unknown element type \"" + name + "\"");
			data.elementTypes.push_back (*id);
		});
		project.propertyDefinitions.push_back (std::move (data));
	});
}

const DomainRegistration PropertyDefinitionsDomain ({ "propertyDefinitions", 320, nullptr, nullptr, SavePropertyDefinitions, LoadPropertyDefinitions, nullptr });

}

std::vector<PropertyDefinitionData> AllPropertyDefinitions (const ProjectState& project)
{
	std::vector<PropertyDefinitionData> definitions = BuiltInPropertyDefinitions ();
	definitions.insert (definitions.end (), project.propertyDefinitions.begin (), project.propertyDefinitions.end ());
	return definitions;
}

// Length lists walls and beams, so it is available for a wall and not for a slab; Element ID lists
// nothing and is available for both.
bool IsAvailableFor (const PropertyDefinitionData& data, API_ElemTypeID type)
{
	return data.elementTypes.empty () || std::find (data.elementTypes.begin (), data.elementTypes.end (), type) != data.elementTypes.end ();
}

}

using namespace acstub::model;

GSErrCode ACAPI_Property_GetPropertyDefinition (API_PropertyDefinition& definition)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Property_GetPropertyDefinition", [&] { return GuidText (definition.guid); }))
		return err;
	Session& session = TheSession ();
	// Held to the end of the function, since both the open flag and the project's list are read
	// under it.
	Lock lock (session.mutex);
	if (!session.projectOpen)
		return APIERR_NOPLAN;
	// The joined list is a temporary that lives as long as the loop, so the match is copied out
	// before returning.
	for (const PropertyDefinitionData& known : AllPropertyDefinitions (session.project)) {
		// Only the guid of the caller's record is read; a match overwrites the whole record, and a
		// failure leaves it as it was.
		if (known.definition.guid == definition.guid) {
			definition = known.definition;
			return NoError;
		}
	}
	return APIERR_BADID;
}
