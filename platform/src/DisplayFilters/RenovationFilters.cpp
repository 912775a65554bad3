// The project's renovation filters and the one each model window uses. Saved in the project file
// under "renovationFilters": {"filters": [{"guid", "name"}], "active": the default, "windows": [{"database", "filter"}]}.
#include "Core/DomainHooks.hpp"

#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APIRenovation.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/DisplayFilters.hpp"

#include <set>

namespace acstub::model {

namespace {

constexpr const char* RenovationFileKey = "renovationFilters";

std::string RenovationWindowKey (const API_DatabaseInfo& database)
{
	return std::to_string (database.typeID) + ":" + GuidText (database.databaseUnId.elemSetId);
}

API_Guid ActiveRenovationFilter (const ProjectState& project, const API_DatabaseInfo& database)
{
	const RenovationFilterStore& store = project.renovationFilters;
	const auto found = store.active.find (RenovationWindowKey (database));
	return found != store.active.end () ? found->second : store.defaultFilter;
}

void SaveRenovationFilters (const ProjectState& project, short, Json& file)
{
	const RenovationFilterStore& store = project.renovationFilters;
	if (store.filters.empty ())
		return;
	Json filters = Json::array ();
	for (const RenovationFilterData& filter : store.filters)
		filters.push_back ({ { "guid", GuidText (filter.guid) }, { "name", filter.name.ToUTF8 () } });
	std::set<std::string> databases;
	for (const API_DatabaseInfo& database : project.databases)
		databases.insert (RenovationWindowKey (database));
	Json windows = Json::array ();
	for (const auto& [key, filter] : store.active)
		if (databases.contains (key))
			windows.push_back ({ { "database", key }, { "filter", GuidText (filter) } });
	file[RenovationFileKey] = { { "filters", std::move (filters) }, { "active", GuidText (store.defaultFilter) }, { "windows", std::move (windows) } };
}

void LoadRenovationFilters (const Json& file, ProjectState& project, short&)
{
	RenovationFilterStore store;
	const auto it = file.find (RenovationFileKey);
	if (it != file.end ()) {
		const Json& filters = *it;
		if (!filters.is_object ())
			throw std::runtime_error (std::string (RenovationFileKey) + ": expected an object");
		ForEachListed (filters, "filters", [&] (const Json& item, const std::string& where) {
			RenovationFilterData filter;
			filter.guid = ReadGuid (Member (item, "guid", where), where + ".guid");
			filter.name = GS::UniString (ReadText (Member (item, "name", where), where + ".name").c_str ());
			if (IsNullGuid (filter.guid) || store.filters.Contains (filter.guid))
				throw std::runtime_error (where + ".guid: a null guid or one that another filter has");
			store.filters.push_back (std::move (filter));
		});
		const std::string where = std::string (RenovationFileKey) + ".active";
		store.defaultFilter = store.filters.empty () ? APINULLGuid : ReadGuid (Member (filters, "active", RenovationFileKey), where);
		if (!store.filters.empty () && !store.filters.Contains (store.defaultFilter))
			throw std::runtime_error (where + ": no filter of the list");
		ForEachListed (filters, "windows", [&] (const Json& item, const std::string& at) {
			const std::string key = ReadText (Member (item, "database", at), at + ".database");
			const API_Guid filter = ReadGuid (Member (item, "filter", at), at + ".filter");
			if (!store.filters.Contains (filter))
				throw std::runtime_error (at + ".filter: no filter of the list");
			if (!store.active.emplace (key, filter).second)
				throw std::runtime_error (at + ".database: a second entry for " + key);
		});
	}
	project.renovationFilters = std::move (store);
}

bool HoldsRenovationFilter (const ProjectState& project, const API_Guid& guid)
{
	return project.renovationFilters.filters.Contains (guid);
}

// The indexes hold, a project with filters has a default one, and every window uses one of the list.
void CheckRenovationFilters (const ProjectState& project, std::vector<std::string>& broken)
{
	const RenovationFilterStore& store = project.renovationFilters;
	if (!store.filters.IndexAgrees ())
		broken.push_back ("the renovation filters' index does not agree with their list");
	if (!store.filters.empty () && !store.filters.Contains (store.defaultFilter))
		broken.push_back ("the default renovation filter " + GuidText (store.defaultFilter) + " is not in the list");
	for (const auto& [key, filter] : store.active)
		if (!store.filters.Contains (filter))
			broken.push_back ("the window " + key + " uses the renovation filter " + GuidText (filter) + ", which is not in the list");
}

const DomainRegistration RenovationFiltersDomain ({ "renovationFilters", 921, nullptr, nullptr, SaveRenovationFilters, LoadRenovationFilters,
													HoldsRenovationFilter, nullptr, CheckRenovationFilters });

}

}

using namespace acstub::model;

GSErrCode ACAPI_Renovation_GetRenovationFilters (GS::Array<API_Guid>* renovationFilters)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Renovation_GetRenovationFilters"))
		return err;
	if (renovationFilters == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	renovationFilters->Clear ();
	for (const RenovationFilterData& filter : session.project.renovationFilters.filters)
		renovationFilters->Push (filter.guid);
	return NoError;
}

GSErrCode ACAPI_Renovation_GetRenovationFilterName (const API_Guid& renovationFilterGuid, GS::UniString* name)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Renovation_GetRenovationFilterName", GuidText (renovationFilterGuid)))
		return err;
	if (name == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const RenovationFilterData* filter = session.project.renovationFilters.filters.Find (renovationFilterGuid);
	if (filter == nullptr)
		return APIERR_BADID;
	*name = filter->name;
	return NoError;
}

GSErrCode ACAPI_Renovation_GetActualRenovationFilter (API_Guid* renovationFilterGuid)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Renovation_GetActualRenovationFilter"))
		return err;
	if (renovationFilterGuid == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const API_DatabaseInfo& database = CurrentDatabase (session);
	if (!session.projectOpen || !IsModelView (database.typeID))
		return APIERR_BADDATABASE;
	*renovationFilterGuid = ActiveRenovationFilter (session.project, database);
	return NoError;
}

GSErrCode ACAPI_Renovation_SetActualRenovationFilter (const API_Guid& renovationFilterGuid)
{
	bool takesEffect = true;
	if (GSErrCode err = acstub::Call ("ACAPI_Renovation_SetActualRenovationFilter", GuidText (renovationFilterGuid), takesEffect))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const API_DatabaseInfo& database = CurrentDatabase (session);
	if (!session.projectOpen || !IsModelView (database.typeID))
		return APIERR_BADDATABASE;
	if (!session.project.renovationFilters.filters.Contains (renovationFilterGuid))
		return APIERR_BADID;
	if (takesEffect)
		session.project.renovationFilters.active[RenovationWindowKey (database)] = renovationFilterGuid;
	return NoError;
}

namespace acstub {

API_Guid AddRenovationFilter (const GS::UniString& name, bool active)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	RenovationFilterStore& store = session.project.renovationFilters;
	const RenovationFilterData filter { NewGuid (), name };
	if (active || store.filters.empty ())
		store.defaultFilter = filter.guid;
	store.filters.push_back (filter);
	return filter.guid;
}

}
