// Graphic override combinations: the project's list, each combination's name and rules, and the
// combination each model window applies. Saved in the project file under "graphicOverrides":
// {"combinations": [{"guid", "name", "rules", "builtIn"}], "applied": the default, "windows": [{"database", "combination"}]}
// beside the rules and rule groups (OverrideRules.cpp).
#include "Core/DomainHooks.hpp"
#include "GraphicOverrides/OverrideStore.hpp"

#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APIGraphicalOverrides.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/DisplayFilters.hpp"

#include <algorithm>
#include <set>

namespace acstub::model {

namespace {

constexpr const char* OverridesFileKey = "graphicOverrides";

// Builds the key of the applied map, the type number and the guid text joined by a colon. The same
// text is saved as "database", so a change of its form would cut saved windows off from their
// databases.
std::string OverrideWindowKey (const API_DatabaseInfo& database)
{
	return std::to_string (database.typeID) + ":" + GuidText (database.databaseUnId.elemSetId);
}

// The windows a combination applies to: those that show the model.
bool ShowsOverrides (API_WindowTypeID type)
{
	return IsModelView (type);
}

// ---- the project file -----------------------------------------------------------------------

void SaveGraphicOverrides (const ProjectState& project, short, Json& file)
{
	const GraphicOverrideStore& store = project.graphicOverrides;
	// With neither combinations nor rule groups the key is left out of the file, and loading such
	// a file gives an empty store.
	if (store.combinations.empty () && store.ruleGroups.empty ())
		return;
	Json overrides = Json::object ();
	SaveOverrideRules (store, overrides);
	Json combinations = Json::array ();
	for (const OverrideCombinationData& combination : store.combinations) {
		Json rules = Json::array ();
		for (const API_Guid& rule : combination.rules)
			rules.push_back (GuidText (rule));
		Json item = { { "guid", GuidText (combination.guid) }, { "name", combination.name.ToUTF8 () }, { "rules", std::move (rules) } };
		// Written only when true; the loader reads a missing entry as false.
		if (combination.builtIn)
			item["builtIn"] = true;
		combinations.push_back (std::move (item));
	}
	// Entries of applied can outlast their database. Only keys that a database of the project
	// still has are written, so stale ones disappear with the next save.
	std::set<std::string> databases;
	for (const API_DatabaseInfo& database : project.databases)
		databases.insert (OverrideWindowKey (database));
	Json windows = Json::array ();
	for (const auto& [key, combination] : store.applied)
		if (databases.contains (key))
			windows.push_back ({ { "database", key }, { "combination", OptionalGuid (combination) } });
	overrides["combinations"] = std::move (combinations);
	overrides["applied"] = OptionalGuid (store.defaultCombination);
	overrides["windows"] = std::move (windows);
	file[OverridesFileKey] = std::move (overrides);
}

void LoadGraphicOverrides (const Json& file, ProjectState& project, short&)
{
	// Everything is read into a local store first, so an exception on a bad entry leaves the
	// project's current store as it was.
	GraphicOverrideStore store;
	const auto it = file.find (OverridesFileKey);
	if (it != file.end ()) {
		const Json& overrides = *it;
		if (!overrides.is_object ())
			throw std::runtime_error (std::string (OverridesFileKey) + ": expected an object");
		// The rules and groups have to come first: the combinations below are checked against
		// them.
		LoadOverrideRules (overrides, store);
		ForEachListed (overrides, "combinations", [&] (const Json& item, const std::string& where) {
			OverrideCombinationData combination;
			combination.guid = ReadGuid (Member (item, "guid", where), where + ".guid");
			combination.name = GS::UniString (ReadText (Member (item, "name", where), where + ".name").c_str ());
			ForEachListed (item, "rules", [&] (const Json& rule, const std::string& at) {
				const API_Guid guid = ReadGuid (rule, where + "." + at);
				// A combination may name only known rules, and each of them once. CombinationRules
				// removes repeats when the API creates or changes a combination, but here a repeat
				// makes the file invalid.
				if (!store.rules.Contains (guid) || std::find (combination.rules.begin (), combination.rules.end (), guid) != combination.rules.end ())
					throw std::runtime_error (where + "." + at + ": no rule of the list, or one listed before");
				combination.rules.push_back (guid);
			});
			const auto builtIn = item.find ("builtIn");
			// A value that is missing or not a boolean counts as false and is no error.
			combination.builtIn = builtIn != item.end () && builtIn->is_boolean () && builtIn->get<bool> ();
			// Guids are unique across combinations, rules and groups together, as
			// HoldsOverrideObject looks a guid up in all three. Each combination is added before
			// the next is read, so a repeat within the list is caught too.
			if (IsNullGuid (combination.guid) || store.combinations.Contains (combination.guid) || store.rules.Contains (combination.guid) ||
				store.ruleGroups.Contains (combination.guid))
				throw std::runtime_error (where + ".guid: a null guid or one that another combination, rule or group has");
			store.combinations.push_back (std::move (combination));
		});
		// A null guid is accepted and stands for no combination. The test looks at the finished
		// list, so the default and the windows can only be read after the combinations.
		const auto known = [&] (const API_Guid& guid) { return IsNullGuid (guid) || store.combinations.Contains (guid); };
		store.defaultCombination = ReadOptionalGuid (overrides, "applied", OverridesFileKey);
		if (!known (store.defaultCombination))
			throw std::runtime_error (std::string (OverridesFileKey) + ".applied: no combination of the list");
		ForEachListed (overrides, "windows", [&] (const Json& item, const std::string& where) {
			const std::string key = ReadText (Member (item, "database", where), where + ".database");
			const API_Guid combination = ReadOptionalGuid (item, "combination", where);
			if (!known (combination))
				throw std::runtime_error (where + ".combination: no combination of the list");
			// emplace does not overwrite an existing key, so a false second means that the file
			// names the same window twice.
			if (!store.applied.emplace (key, combination).second)
				throw std::runtime_error (where + ".database: a second entry for " + key);
		});
	}
	// Reached also when the file has no such key; the project then gets an empty store rather than
	// keeping the previous one.
	project.graphicOverrides = std::move (store);
}

bool HoldsOverrideObject (const ProjectState& project, const API_Guid& guid)
{
	const GraphicOverrideStore& store = project.graphicOverrides;
	return store.combinations.Contains (guid) || store.rules.Contains (guid) || store.ruleGroups.Contains (guid);
}

// The indexes hold, and every applied combination is one of the list.
void CheckGraphicOverrides (const ProjectState& project, std::vector<std::string>& broken)
{
	const GraphicOverrideStore& store = project.graphicOverrides;
	// Each problem adds a message and the check goes on, so one run can report several.
	if (!store.combinations.IndexAgrees ())
		broken.push_back ("the graphic override combinations' index does not agree with their list");
	if (!IsNullGuid (store.defaultCombination) && !store.combinations.Contains (store.defaultCombination))
		broken.push_back ("the default graphic override combination " + GuidText (store.defaultCombination) + " is not in the list");
	// A null guid is allowed here, in line with what the loader accepts. The key is not compared
	// with the project's databases, so an entry for a database that is gone is not reported.
	for (const auto& [key, combination] : store.applied)
		if (!IsNullGuid (combination) && !store.combinations.Contains (combination))
			broken.push_back ("the window " + key + " applies the graphic override combination " + GuidText (combination) + ", which is not in the list");
	CheckOverrideRules (store, broken);
}

// The position of each entry decides which hook a function becomes; nullptr marks a hook this
// domain does not supply.
const DomainRegistration GraphicOverridesDomain ({ "graphicOverrides", 920, nullptr, nullptr, SaveGraphicOverrides, LoadGraphicOverrides,
												   HoldsOverrideObject, nullptr, CheckGraphicOverrides });

}

// A window's own entry wins over the default, even when the entry is a null guid: such a window
// has no combination although a default is set. Only a window without an entry gets the default.
API_Guid AppliedOverrideCombination (const ProjectState& project, const API_DatabaseInfo& database)
{
	const GraphicOverrideStore& store = project.graphicOverrides;
	const auto found = store.applied.find (OverrideWindowKey (database));
	return found != store.applied.end () ? found->second : store.defaultCombination;
}

// Neither takes the session lock nor checks for an open project; both are left to the caller.
// False means that no combination has the name or that the window does not show the model, and
// nothing is changed then.
bool ApplyOverrideCombinationNamed (ProjectState& project, const API_DatabaseInfo& database, const GS::UniString& name)
{
	GraphicOverrideStore& store = project.graphicOverrides;
	const OverrideCombinationData* combination = store.combinations.FindByName (name.ToUTF8 ());
	if (combination == nullptr || !ShowsOverrides (database.typeID))
		return false;
	// Stores the guid, not the name, so renaming the combination later does not affect the window.
	store.applied[OverrideWindowKey (database)] = combination->guid;
	return true;
}

}

using namespace acstub::model;

GSErrCode ACAPI_GraphicalOverride_GetActualOverrideCombination (API_Guid& combinationGuid)
{
	if (GSErrCode err = acstub::Call ("ACAPI_GraphicalOverride_GetActualOverrideCombination"))
		return err;
	Session& session = TheSession ();
	// Held until the function returns, because database and the store are references into the
	// session.
	Lock lock (session.mutex);
	const API_DatabaseInfo& database = CurrentDatabase (session);
	// The caller's guid is written only after this check, so a refusal leaves it as it was.
	if (!session.projectOpen || !ShowsOverrides (database.typeID))
		return APIERR_BADDATABASE;
	combinationGuid = AppliedOverrideCombination (session.project, database);
	return NoError;
}

// Sets the combination of the current window only. The default and the other windows' entries stay
// as they are.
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
	// A null guid gets no exemption here, unlike in the loader: it has to be found in the list
	// like any other.
	if (!session.project.graphicOverrides.combinations.Contains (combinationGuid))
		return APIERR_BADID;
	// When takesEffect is false, the request has still passed every check and answers NoError, but
	// the window keeps the combination it had.
	if (takesEffect)
		session.project.graphicOverrides.applied[OverrideWindowKey (database)] = combinationGuid;
	return NoError;
}

// Asks for neither an open project nor a model window, unlike the calls for the actual
// combination. The guids come in the order of the list.
GSErrCode ACAPI_GraphicalOverride_GetOverrideCombinationList (GS::Array<API_Guid>& combinationGuids)
{
	if (GSErrCode err = acstub::Call ("ACAPI_GraphicalOverride_GetOverrideCombinationList"))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// Cleared only once the call has been let through, so an early error leaves the caller's array
	// alone.
	combinationGuids.Clear ();
	for (const OverrideCombinationData& combination : session.project.graphicOverrides.combinations)
		combinationGuids.Push (combination.guid);
	return NoError;
}

// The guid in combination is the input and the name is filled in. Rules come in their stored
// order, which is their priority, and a null rules pointer skips them.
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

namespace {

// The refusals of a combination's name and rules; self is the combination that may keep its name.
GSErrCode CheckCombination (const GraphicOverrideStore& store, const GS::UniString& name, const API_Guid& self, const GS::Array<API_Guid>* rules)
{
	// Nothing is modified in this function, so its callers run it before they touch the store and
	// a refusal leaves the list unchanged.
	if (name.IsEmpty ())
		return APIERR_BADNAME;
	const OverrideCombinationData* holder = store.combinations.FindByName (name.ToUTF8 ());
	// A combination that is being changed may keep its own name. When one is created, self is the
	// null guid, so any holder of the name is a conflict.
	if (holder != nullptr && holder->guid != self)
		return APIERR_NAMEALREADYUSED;
	// One unknown rule refuses the whole request. A null pointer means that the rules are not
	// being changed and there is nothing to check.
	if (rules != nullptr)
		for (const API_Guid& rule : *rules)
			if (!store.rules.Contains (rule))
				return APIERR_BADID;
	return NoError;
}

// A rule listed twice counts once, at its first place: the priority it has.
std::vector<API_Guid> CombinationRules (const GS::Array<API_Guid>& rules)
{
	std::vector<API_Guid> kept;
	std::set<std::string> seen;
	// insert reports whether the guid text is new, and only then is the rule kept: the rules A, B,
	// A become A, B.
	for (const API_Guid& rule : rules)
		if (seen.insert (GuidText (rule)).second)
			kept.push_back (rule);
	return kept;
}

}

GSErrCode ACAPI_GraphicalOverride_CreateOverrideCombination (API_OverrideCombination& combination, const GS::Array<API_Guid>& rules)
{
	if (GSErrCode err = acstub::Call ("ACAPI_GraphicalOverride_CreateOverrideCombination", combination.name.ToUTF8 ()))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	GraphicOverrideStore& store = session.project.graphicOverrides;
	if (GSErrCode err = CheckCombination (store, combination.name, APINULLGuid, &rules))
		return err;
	// The new guid is handed back through combination, and only after the checks, so a refused
	// request leaves the caller's record as it was.
	combination.guid = NewGuid ();
	// The last value is builtIn: a combination created here can be changed and deleted later.
	store.combinations.push_back ({ combination.guid, combination.name, CombinationRules (rules), false });
	return NoError;
}

GSErrCode ACAPI_GraphicalOverride_ChangeOverrideCombination (const API_OverrideCombination& combination, const GS::Array<API_Guid>* rules)
{
	if (GSErrCode err = acstub::Call ("ACAPI_GraphicalOverride_ChangeOverrideCombination", GuidText (combination.guid)))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	GraphicOverrideStore& store = session.project.graphicOverrides;
	const size_t position = store.combinations.PositionOf (combination.guid);
	// PositionOf answers the size of the list for a guid it does not hold, so this test must come
	// before the position is used.
	if (position == store.combinations.size ())
		return APIERR_BADID;
	// Built-in combinations refuse changes before the new name and rules are even looked at.
	if (store.combinations[position].builtIn)
		return APIERR_NOACCESSRIGHT;
	if (GSErrCode err = CheckCombination (store, combination.name, combination.guid, rules))
		return err;
	// The changes are made on a copy, which starts with the old rules so that a null rules pointer
	// keeps them. Replace then puts it in at the same position, and the order of the list stays
	// the same.
	OverrideCombinationData changed = store.combinations[position];
	changed.name = combination.name;
	if (rules != nullptr)
		changed.rules = CombinationRules (*rules);
	store.combinations.Replace (position, std::move (changed));
	return NoError;
}

GSErrCode ACAPI_GraphicalOverride_DeleteOverrideCombination (const API_Guid& combinationGuid)
{
	if (GSErrCode err = acstub::Call ("ACAPI_GraphicalOverride_DeleteOverrideCombination", GuidText (combinationGuid)))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	GraphicOverrideStore& store = session.project.graphicOverrides;
	const size_t position = store.combinations.PositionOf (combinationGuid);
	if (position == store.combinations.size ())
		return APIERR_BADID;
	if (store.combinations[position].builtIn)
		return APIERR_NOACCESSRIGHT;
	// The erase has to come before the clean-up below, which goes by what the list no longer
	// holds. Without that second step a window or the default could still name the deleted
	// combination, which CheckGraphicOverrides reports as broken.
	store.combinations.erase (store.combinations.begin () + static_cast<std::ptrdiff_t> (position));
	DropAppliedMissingCombinations (store);
	return NoError;
}

namespace acstub {

// Makes the same checks and the same change as
// ACAPI_GraphicalOverride_SetActualOverrideCombination, but without going through acstub::Call, so
// no takesEffect flag can hold the change back.
GSErrCode ApplyOverrideCombinationAsUser (const API_Guid& combinationGuid)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const API_DatabaseInfo& database = CurrentDatabase (session);
	if (!session.projectOpen || !ShowsOverrides (database.typeID))
		return APIERR_BADDATABASE;
	if (!session.project.graphicOverrides.combinations.Contains (combinationGuid))
		return APIERR_BADID;
	session.project.graphicOverrides.applied[OverrideWindowKey (database)] = combinationGuid;
	return NoError;
}

void SetGraphicOverrideCombinationRules (const API_Guid& combination, const std::vector<API_Guid>& rules, bool builtIn)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	OverrideCombinationData* found = session.project.graphicOverrides.combinations.Find (combination);
	found->rules = rules;
	// With this set, the API's change and delete calls answer APIERR_NOACCESSRIGHT for the
	// combination.
	found->builtIn = builtIn;
}

API_Guid AddGraphicOverrideCombination (const GS::UniString& name, bool applied)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	OverrideCombinationData combination { NewGuid (), name, {}, false };
	GraphicOverrideStore& store = session.project.graphicOverrides;
	// Sets the default, not the entry of a particular window: windows with an entry of their own
	// keep what they have, and the others get the new combination.
	if (applied)
		store.defaultCombination = combination.guid;
	store.combinations.push_back (combination);
	return combination.guid;
}

}
