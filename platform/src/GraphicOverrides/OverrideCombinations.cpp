// Graphic override combinations: the project's list, each combination's name and rules, and the
// combination each model window applies. Saved in the project file under "graphicOverrides":
// {"combinations": [{"guid", "name", "rules"}], "applied": the default, "windows": [{"database", "combination"}]}.
#include "Core/DomainHooks.hpp"

#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APIGraphicalOverrides.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/DisplayFilters.hpp"

#include <set>

namespace acstub::model {

namespace {

constexpr const char* OverridesFileKey = "graphicOverrides";

std::string OverrideWindowKey (const API_DatabaseInfo& database)
{
	return std::to_string (database.typeID) + ":" + GuidText (database.databaseUnId.elemSetId);
}

// The windows a combination applies to: those that show the model.
bool ShowsOverrides (API_WindowTypeID type)
{
	return IsModelView (type);
}

API_Guid AppliedCombination (const ProjectState& project, const API_DatabaseInfo& database)
{
	const GraphicOverrideStore& store = project.graphicOverrides;
	const auto found = store.applied.find (OverrideWindowKey (database));
	return found != store.applied.end () ? found->second : store.defaultCombination;
}

// ---- the project file -----------------------------------------------------------------------

void SaveGraphicOverrides (const ProjectState& project, short, Json& file)
{
	const GraphicOverrideStore& store = project.graphicOverrides;
	if (store.combinations.empty ())
		return;
	Json combinations = Json::array ();
	for (const OverrideCombinationData& combination : store.combinations) {
		Json rules = Json::array ();
		for (const API_Guid& rule : combination.rules)
			rules.push_back (GuidText (rule));
		combinations.push_back ({ { "guid", GuidText (combination.guid) }, { "name", combination.name.ToUTF8 () }, { "rules", std::move (rules) } });
	}
	std::set<std::string> databases;
	for (const API_DatabaseInfo& database : project.databases)
		databases.insert (OverrideWindowKey (database));
	Json windows = Json::array ();
	for (const auto& [key, combination] : store.applied)
		if (databases.contains (key))
			windows.push_back ({ { "database", key }, { "combination", OptionalGuid (combination) } });
	file[OverridesFileKey] = { { "combinations", std::move (combinations) },
							   { "applied", OptionalGuid (store.defaultCombination) },
							   { "windows", std::move (windows) } };
}

void LoadGraphicOverrides (const Json& file, ProjectState& project, short&)
{
	GraphicOverrideStore store;
	const auto it = file.find (OverridesFileKey);
	if (it != file.end ()) {
		const Json& overrides = *it;
		if (!overrides.is_object ())
			throw std::runtime_error (std::string (OverridesFileKey) + ": expected an object");
		ForEachListed (overrides, "combinations", [&] (const Json& item, const std::string& where) {
			OverrideCombinationData combination;
			combination.guid = ReadGuid (Member (item, "guid", where), where + ".guid");
			combination.name = GS::UniString (ReadText (Member (item, "name", where), where + ".name").c_str ());
			ForEachListed (item, "rules", [&] (const Json& rule, const std::string& at) { combination.rules.push_back (ReadGuid (rule, where + "." + at)); });
			if (IsNullGuid (combination.guid) || store.combinations.Contains (combination.guid))
				throw std::runtime_error (where + ".guid: a null guid or one that another combination has");
			store.combinations.push_back (std::move (combination));
		});
		const auto known = [&] (const API_Guid& guid) { return IsNullGuid (guid) || store.combinations.Contains (guid); };
		store.defaultCombination = ReadOptionalGuid (overrides, "applied", OverridesFileKey);
		if (!known (store.defaultCombination))
			throw std::runtime_error (std::string (OverridesFileKey) + ".applied: no combination of the list");
		ForEachListed (overrides, "windows", [&] (const Json& item, const std::string& where) {
			const std::string key = ReadText (Member (item, "database", where), where + ".database");
			const API_Guid combination = ReadOptionalGuid (item, "combination", where);
			if (!known (combination))
				throw std::runtime_error (where + ".combination: no combination of the list");
			if (!store.applied.emplace (key, combination).second)
				throw std::runtime_error (where + ".database: a second entry for " + key);
		});
	}
	project.graphicOverrides = std::move (store);
}

bool HoldsOverrideCombination (const ProjectState& project, const API_Guid& guid)
{
	return project.graphicOverrides.combinations.Contains (guid);
}

// The indexes hold, and every applied combination is one of the list.
void CheckGraphicOverrides (const ProjectState& project, std::vector<std::string>& broken)
{
	const GraphicOverrideStore& store = project.graphicOverrides;
	if (!store.combinations.IndexAgrees ())
		broken.push_back ("the graphic override combinations' index does not agree with their list");
	if (!IsNullGuid (store.defaultCombination) && !store.combinations.Contains (store.defaultCombination))
		broken.push_back ("the default graphic override combination " + GuidText (store.defaultCombination) + " is not in the list");
	for (const auto& [key, combination] : store.applied)
		if (!IsNullGuid (combination) && !store.combinations.Contains (combination))
			broken.push_back ("the window " + key + " applies the graphic override combination " + GuidText (combination) + ", which is not in the list");
}

const DomainRegistration GraphicOverridesDomain ({ "graphicOverrides", 920, nullptr, nullptr, SaveGraphicOverrides, LoadGraphicOverrides,
												   HoldsOverrideCombination, nullptr, CheckGraphicOverrides });

}

}

using namespace acstub::model;

GSErrCode ACAPI_GraphicalOverride_GetActualOverrideCombination (API_Guid& combinationGuid)
{
	if (GSErrCode err = acstub::Call ("ACAPI_GraphicalOverride_GetActualOverrideCombination"))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const API_DatabaseInfo& database = CurrentDatabase (session);
	if (!session.projectOpen || !ShowsOverrides (database.typeID))
		return APIERR_BADDATABASE;
	combinationGuid = AppliedCombination (session.project, database);
	return NoError;
}

GSErrCode ACAPI_GraphicalOverride_SetActualOverrideCombination (const API_Guid& combinationGuid)
{
	bool takesEffect = true;
	if (GSErrCode err = acstub::Call ("ACAPI_GraphicalOverride_SetActualOverrideCombination", GuidText (combinationGuid), takesEffect))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const API_DatabaseInfo& database = CurrentDatabase (session);
	if (!session.projectOpen || !ShowsOverrides (database.typeID))
		return APIERR_BADDATABASE;
	if (!session.project.graphicOverrides.combinations.Contains (combinationGuid))
		return APIERR_BADID;
	if (takesEffect)
		session.project.graphicOverrides.applied[OverrideWindowKey (database)] = combinationGuid;
	return NoError;
}

GSErrCode ACAPI_GraphicalOverride_GetOverrideCombinationList (GS::Array<API_Guid>& combinationGuids)
{
	if (GSErrCode err = acstub::Call ("ACAPI_GraphicalOverride_GetOverrideCombinationList"))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	combinationGuids.Clear ();
	for (const OverrideCombinationData& combination : session.project.graphicOverrides.combinations)
		combinationGuids.Push (combination.guid);
	return NoError;
}

GSErrCode ACAPI_GraphicalOverride_GetOverrideCombination (API_OverrideCombination& combination, GS::Array<API_Guid>* rules)
{
	if (GSErrCode err = acstub::Call ("ACAPI_GraphicalOverride_GetOverrideCombination", GuidText (combination.guid)))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const OverrideCombinationData* found = session.project.graphicOverrides.combinations.Find (combination.guid);
	if (found == nullptr)
		return APIERR_BADID;
	combination.name = found->name;
	if (rules != nullptr) {
		rules->Clear ();
		for (const API_Guid& rule : found->rules)
			rules->Push (rule);
	}
	return NoError;
}

namespace acstub {

API_Guid AddGraphicOverrideCombination (const GS::UniString& name, bool applied)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	OverrideCombinationData combination { NewGuid (), name, {} };
	GraphicOverrideStore& store = session.project.graphicOverrides;
	if (applied)
		store.defaultCombination = combination.guid;
	store.combinations.push_back (combination);
	return combination.guid;
}

}
