// The Layouts domain: building the Layout Book's custom fields and layout values in code, the
// "layoutCustomScheme" and "layoutSettings" keys of the project file, what a master layout window
// is drawn in the context of, and the invariants of layout settings.
#include "Layouts/LayoutStore.hpp"
#include "Core/DomainHooks.hpp"

#include <algorithm>

namespace acstub {

using namespace model;

API_Guid AddLayoutCustomField (const GS::UniString& name, const API_Guid& guid)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const API_Guid field = GivenOrNewGuid (guid);
	if (IsGuidInUse (session.project, field))
		return APINULLGuid;
	session.project.layoutCustomScheme.push_back ({ field, name });
	return field;
}

bool SetLayoutCustomValue (const API_Guid& layout, const API_Guid& field, const GS::UniString& value)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	ProjectState& project = session.project;
	const API_DatabaseInfo* database = FindDatabase (project, layout);
	if (database == nullptr || !IsLayoutOrMasterLayout (*database) || !project.layoutCustomScheme.Contains (field))
		return false;
	StoredLayoutSettings settings = LayoutSettingsOf (project, layout);
	const auto held = std::find_if (settings.customData.begin (), settings.customData.end (), [&] (const auto& entry) { return entry.first == field; });
	if (held != settings.customData.end ())
		held->second = value;
	else
		settings.customData.emplace_back (field, value);
	project.layoutSettings[layout] = std::move (settings);
	return true;
}

API_Guid MasterLayoutContext (const API_Guid& masterLayout)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const auto context = session.project.masterLayoutContexts.find (masterLayout);
	return context != session.project.masterLayoutContexts.end () ? context->second : APINULLGuid;
}

}

namespace acstub::model {

namespace {

template <typename Number>
void ReadLayoutNumber (const Json& json, const char* name, const std::string& where, Number& member)
{
	if (json.contains (name))
		member = static_cast<Number> (ReadNumber (json[name], where + "." + name));
}

void ReadLayoutFlag (const Json& json, const char* name, const std::string& where, bool& member)
{
	if (!json.contains (name))
		return;
	if (!json[name].is_boolean ())
		throw std::runtime_error (where + "." + name + ": expected true or false");
	member = json[name].get<bool> ();
}

Json LayoutSettingsToJson (const API_Guid& database, const StoredLayoutSettings& settings)
{
	const API_LayoutInfo& info = settings.info;
	Json json = { { "database", GuidText (database) }, { "horizontalSize", info.sizeHor }, { "verticalSize", info.sizeVer },
				  { "leftMargin", info.leftMargin }, { "topMargin", info.topMargin }, { "rightMargin", info.rightMargin },
				  { "bottomMargin", info.bottomMargin },
				  { "customLayoutNumber", std::string (info.customLayoutNumber, strnlen (info.customLayoutNumber, sizeof (info.customLayoutNumber))) },
				  { "customLayoutNumbering", info.customLayoutNumbering }, { "doNotIncludeInNumbering", info.doNotIncludeInNumbering },
				  { "showMasterBelow", info.showMasterBelow } };
	Json& values = json["customData"] = Json::array ();
	for (const auto& [field, value] : settings.customData)
		values.push_back ({ { "field", GuidText (field) }, { "value", value.ToUTF8 () } });
	return json;
}

// Both keys only when they hold something, so that a project without layout settings keeps its file.
void SaveLayouts (const ProjectState& project, short, Json& file)
{
	if (!project.layoutCustomScheme.empty ()) {
		Json& scheme = file["layoutCustomScheme"] = Json::array ();
		for (const LayoutCustomField& field : project.layoutCustomScheme)
			scheme.push_back ({ { "guid", GuidText (field.guid) }, { "name", field.name.ToUTF8 () } });
	}
	if (project.layoutSettings.empty ())
		return;
	// In the order of the databases, so that equal projects write equal files.
	Json& settings = file["layoutSettings"] = Json::array ();
	for (const API_DatabaseInfo& database : project.databases)
		if (auto stored = project.layoutSettings.find (database.databaseUnId.elemSetId); stored != project.layoutSettings.end ())
			settings.push_back (LayoutSettingsToJson (stored->first, stored->second));
}

void LoadLayouts (const Json& file, ProjectState& project, short&)
{
	ForEachListed (file, "layoutCustomScheme", [&] (const Json& json, const std::string& where) {
		const API_Guid guid = ReadGuid (Member (json, "guid", where), where + ".guid");
		if (IsNullGuid (guid) || project.layoutCustomScheme.Contains (guid))
			throw std::runtime_error (where + ".guid: a custom field needs a guid of its own");
		project.layoutCustomScheme.push_back ({ guid, GS::UniString (ReadText (Member (json, "name", where), where + ".name").c_str ()) });
	});
	ForEachListed (file, "layoutSettings", [&] (const Json& json, const std::string& where) {
		const API_Guid database = ReadGuid (Member (json, "database", where), where + ".database");
		const API_DatabaseInfo* record = FindDatabase (project, database);
		if (record == nullptr || !IsLayoutOrMasterLayout (*record))
			throw std::runtime_error (where + ".database: names no layout or master layout");
		if (project.layoutSettings.contains (database))
			throw std::runtime_error (where + ".database: a second settings entry for this layout");
		StoredLayoutSettings settings = LayoutSettingsOf (project, database);
		API_LayoutInfo& info = settings.info;
		ReadLayoutNumber (json, "horizontalSize", where, info.sizeHor);
		ReadLayoutNumber (json, "verticalSize", where, info.sizeVer);
		ReadLayoutNumber (json, "leftMargin", where, info.leftMargin);
		ReadLayoutNumber (json, "topMargin", where, info.topMargin);
		ReadLayoutNumber (json, "rightMargin", where, info.rightMargin);
		ReadLayoutNumber (json, "bottomMargin", where, info.bottomMargin);
		if (json.contains ("customLayoutNumber"))
			CopyUtf8Cut (ReadText (json["customLayoutNumber"], where + ".customLayoutNumber"), info.customLayoutNumber, sizeof (info.customLayoutNumber));
		ReadLayoutFlag (json, "customLayoutNumbering", where, info.customLayoutNumbering);
		ReadLayoutFlag (json, "doNotIncludeInNumbering", where, info.doNotIncludeInNumbering);
		ReadLayoutFlag (json, "showMasterBelow", where, info.showMasterBelow);
		settings.customData.clear ();
		ForEachListed (json, "customData", [&] (const Json& value, const std::string& at) {
			const API_Guid field = ReadGuid (Member (value, "field", at), where + "." + at + ".field");
			if (!project.layoutCustomScheme.Contains (field))
				throw std::runtime_error (where + "." + at + ".field: names no custom field of layoutCustomScheme");
			if (std::any_of (settings.customData.begin (), settings.customData.end (), [&] (const auto& entry) { return entry.first == field; }))
				throw std::runtime_error (where + "." + at + ".field: a second value of this field");
			settings.customData.emplace_back (field, GS::UniString (ReadText (Member (value, "value", at), where + "." + at + ".value").c_str ()));
		});
		project.layoutSettings.emplace (database, std::move (settings));
	});
}

bool HoldsLayoutGuid (const ProjectState& project, const API_Guid& guid)
{
	return project.layoutCustomScheme.Contains (guid);
}

void DescribeLayouts (const Session& session, Json& state)
{
	Json& contexts = state["masterLayoutContexts"] = Json::object ();
	for (const API_DatabaseInfo& database : session.project.databases)
		if (auto context = session.project.masterLayoutContexts.find (database.databaseUnId.elemSetId); context != session.project.masterLayoutContexts.end ())
			contexts[GuidText (context->first)] = GuidText (context->second);
}

void CheckLayouts (const ProjectState& project, std::vector<std::string>& broken)
{
	for (const API_DatabaseInfo& database : project.databases) {
		const API_Guid master = database.masterLayoutUnId.elemSetId;
		if (IsNullGuid (master))
			continue;
		const API_DatabaseInfo* masterDatabase = FindDatabase (project, master);
		if (database.typeID != APIWind_LayoutID || masterDatabase == nullptr || masterDatabase->typeID != APIWind_MasterLayoutID)
			broken.push_back ("database " + GuidText (database.databaseUnId.elemSetId) + " names a master layout " + GuidText (master) +
							  " that is not one, or is no layout itself");
	}
	for (const auto& [guid, settings] : project.layoutSettings) {
		const API_DatabaseInfo* database = FindDatabase (project, guid);
		if (database == nullptr || !IsLayoutOrMasterLayout (*database))
			broken.push_back ("layout settings are kept for " + GuidText (guid) + ", which is no layout or master layout");
		if (settings.info.customData != nullptr)
			broken.push_back ("the layout settings of " + GuidText (guid) + " hold a custom data table");
		for (const auto& [field, value] : settings.customData)
			if (!project.layoutCustomScheme.Contains (field))
				broken.push_back ("layout " + GuidText (guid) + " holds a value of " + GuidText (field) + ", which is no custom field of the book");
	}
	for (const auto& [master, layout] : project.masterLayoutContexts) {
		const API_DatabaseInfo* masterDatabase = FindDatabase (project, master);
		const API_DatabaseInfo* layoutDatabase = FindDatabase (project, layout);
		if (masterDatabase == nullptr || masterDatabase->typeID != APIWind_MasterLayoutID || layoutDatabase == nullptr ||
			layoutDatabase->typeID != APIWind_LayoutID)
			broken.push_back ("master layout " + GuidText (master) + " is drawn in the context of " + GuidText (layout) + ", which is no layout");
	}
	if (!project.layoutCustomScheme.IndexAgrees ())
		broken.push_back ("the index of the Layout Book's custom fields does not name what the scheme holds");
}

const DomainRegistration LayoutsDomain ({ "layouts", 210, nullptr, nullptr, SaveLayouts, LoadLayouts, HoldsLayoutGuid, DescribeLayouts, CheckLayouts });

}

}
