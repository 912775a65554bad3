// The project's renovation filters, with how each shows the elements of every renovation status,
// and the one each model window uses. Saved in the project file under "renovationFilters":
// {"filters": [{"guid", "name", "existing", "demolished", "new"}], "active": the default,
// "windows": [{"database", "filter"}]}; each status reads "Show", "Override" or "Hide". A filter
// saved without them (by earlier versions) gets the options Archicad gives a filter of its name.
#include "Core/DomainHooks.hpp"
#include "Core/ElementCategories.hpp"

#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APIRenovation.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/DisplayFilters.hpp"

#include <atomic>
#include <set>

namespace acstub::model {

// Gives the store a fresh version number. The methods below that change the default filter or the
// window choices call it once their change is made, so a version noted earlier no longer matches.
void RenovationFilterStore::Changed ()
{
	// Versions are unique across all stores, so that two stores of one version hold the same choices.
	static std::atomic<UInt64> last { 0 };
	// fetch_add returns the value before the addition, so the first change ever gets 0 + 1 = 1 and
	// the next 1 + 1 = 2. Relaxed order is enough, since only the uniqueness of the number matters
	// and no other data is handed over through the counter.
	version = last.fetch_add (1, std::memory_order_relaxed) + 1;
}

void RenovationFilterStore::SetDefaultFilter (const API_Guid& filter)
{
	defaultFilter = filter;
	Changed ();
}

// Adds the window's choice or overwrites the one it has. The filter is not looked up here: the
// caller must have checked that it is in the list, or CheckRenovationFilters reports the window.
void RenovationFilterStore::SetActive (const std::string& windowKey, const API_Guid& filter)
{
	active[windowKey] = filter;
	Changed ();
}

// Unlike SetActive this keeps an existing choice: emplace leaves the old entry alone, the result
// is false and the version stays. The loader relies on that to notice a window listed twice.
bool RenovationFilterStore::AddActive (const std::string& windowKey, const API_Guid& filter)
{
	if (!active.emplace (windowKey, filter).second)
		return false;
	Changed ();
	return true;
}

// Erasing a window that has no choice is harmless and keeps the version, as nothing changed.
void RenovationFilterStore::EraseActive (const std::string& windowKey)
{
	if (active.erase (windowKey) > 0)
		Changed ();
}

// Replaces this store's window choices by those of the other one, so this store's filter list must
// be filled before the call: a choice is dropped when its filter is not in that list. With filters
// A and B here, a window on A keeps its choice and a window on C loses it.
void RenovationFilterStore::TakeActiveOf (RenovationFilterStore& other)
{
	active = std::move (other.active);
	std::erase_if (active, [&] (const auto& entry) { return !filters.Contains (entry.second); });
	// The other store gave its choices away, so its old version would no longer describe it; each
	// of the two gets its own new number.
	other.Changed ();
	Changed ();
}

namespace {

constexpr const char* RenovationFileKey = "renovationFilters";

// Ties a key of the saved filter to the option it holds. Saving and loading both walk
// StatusFields, so a row added there is written and read without further changes.
struct StatusField {
	const char*                                  key;
	RenovationDisplay RenovationFilterOptions::* member;
};
constexpr StatusField StatusFields[] = {
	{ "existing", &RenovationFilterOptions::existing },
	{ "demolished", &RenovationFilterOptions::demolished },
	{ "new", &RenovationFilterOptions::newConstruction },
};

struct DisplayName {
	RenovationDisplay display;
	const char*       name;
};
constexpr DisplayName DisplayNames[] = {
	{ RenovationDisplay::Show, "Show" }, { RenovationDisplay::Override, "Override" }, { RenovationDisplay::Hide, "Hide" },
};

// A value outside the table is written as "Show", so the saved text is one that ReadDisplay
// accepts.
const char* NameOf (RenovationDisplay display)
{
	for (const DisplayName& entry : DisplayNames)
		if (entry.display == display)
			return entry.name;
	return "Show";
}

// The match is exact and case-sensitive: "Hide" is read, "hide" throws with the place in the file
// named by where.
RenovationDisplay ReadDisplay (const Json& json, const std::string& where)
{
	const std::string name = ReadText (json, where);
	for (const DisplayName& entry : DisplayNames)
		if (name == entry.name)
			return entry.display;
	throw std::runtime_error (where + ": expected Show, Override or Hide");
}

Json FilterToJson (const RenovationFilterData& filter)
{
	Json json = { { "guid", GuidText (filter.guid) }, { "name", filter.name.ToUTF8 () } };
	for (const StatusField& field : StatusFields)
		json[field.key] = NameOf (filter.options.*field.member);
	return json;
}

RenovationFilterData FilterFromJson (const Json& item, const std::string& where)
{
	RenovationFilterData filter;
	filter.guid = ReadGuid (Member (item, "guid", where), where + ".guid");
	filter.name = GS::UniString (ReadText (Member (item, "name", where), where + ".name").c_str ());
	// The options must be set from the name before the loop, which then overwrites just the
	// statuses present in the file. An "Existing Plan" saved with "demolished" alone keeps Hide
	// for new construction.
	filter.options = acstub::DefaultRenovationFilterOptions (filter.name);
	for (const StatusField& field : StatusFields)
		if (const auto found = item.find (field.key); found != item.end ())
			filter.options.*field.member = ReadDisplay (*found, where + "." + field.key);
	return filter;
}

// A project without filters writes no key at all, which LoadRenovationFilters reads back as an
// empty store.
void SaveRenovationFilters (const ProjectState& project, short, Json& file)
{
	const RenovationFilterStore& store = project.renovationFilters;
	if (store.filters.empty ())
		return;
	Json filters = Json::array ();
	for (const RenovationFilterData& filter : store.filters)
		filters.push_back (FilterToJson (filter));
	// Choices can outlive their database in the store. They are compared with the keys of the
	// present databases, and those without a match stay out of the file.
	std::set<std::string> databases;
	for (const API_DatabaseInfo& database : project.databases)
		databases.insert (RenovationWindowKey (database));
	Json windows = Json::array ();
	for (const auto& [key, filter] : store.Active ())
		if (databases.contains (key))
			windows.push_back ({ { "database", key }, { "filter", GuidText (filter) } });
	file[RenovationFileKey] = { { "filters", std::move (filters) }, { "active", GuidText (store.DefaultFilter ()) }, { "windows", std::move (windows) } };
}

// Everything is read into a local store and moved into the project at the very end, so a throw on
// the way leaves the project's filters as they were. A file without the key replaces them with an
// empty store.
void LoadRenovationFilters (const Json& file, ProjectState& project, short&)
{
	RenovationFilterStore store;
	const auto it = file.find (RenovationFileKey);
	if (it != file.end ()) {
		const Json& filters = *it;
		if (!filters.is_object ())
			throw std::runtime_error (std::string (RenovationFileKey) + ": expected an object");
		ForEachListed (filters, "filters", [&] (const Json& item, const std::string& where) {
			RenovationFilterData filter = FilterFromJson (item, where);
			// Checked before the filter is appended, so it is compared with the earlier ones and
			// not with itself.
			if (IsNullGuid (filter.guid) || store.filters.Contains (filter.guid))
				throw std::runtime_error (where + ".guid: a null guid or one that another filter has");
			store.filters.push_back (std::move (filter));
		});
		const std::string where = std::string (RenovationFileKey) + ".active";
		// With an empty list "active" is not even read and the default is the null guid; otherwise
		// the member is required and must name a listed filter.
		store.SetDefaultFilter (store.filters.empty () ? APINULLGuid : ReadGuid (Member (filters, "active", RenovationFileKey), where));
		if (!store.filters.empty () && !store.filters.Contains (store.DefaultFilter ()))
			throw std::runtime_error (where + ": no filter of the list");
		// The windows come after the filters because each choice is looked up in the finished
		// list; with no filters, any window entry is an error.
		ForEachListed (filters, "windows", [&] (const Json& item, const std::string& at) {
			const std::string key = ReadText (Member (item, "database", at), at + ".database");
			const API_Guid filter = ReadGuid (Member (item, "filter", at), at + ".filter");
			if (!store.filters.Contains (filter))
				throw std::runtime_error (at + ".filter: no filter of the list");
			if (!store.AddActive (key, filter))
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
	// An empty list is exempt, since no default can exist then. The window choices below are
	// checked even so.
	if (!store.filters.empty () && !store.filters.Contains (store.DefaultFilter ()))
		broken.push_back ("the default renovation filter " + GuidText (store.DefaultFilter ()) + " is not in the list");
	for (const auto& [key, filter] : store.Active ())
		if (!store.filters.Contains (filter))
			broken.push_back ("the window " + key + " uses the renovation filter " + GuidText (filter) + ", which is not in the list");
}

const DomainRegistration RenovationFiltersDomain ({ "renovationFilters", 921, nullptr, nullptr, SaveRenovationFilters, LoadRenovationFilters,
													HoldsRenovationFilter, nullptr, CheckRenovationFilters });

}

}

using namespace acstub::model;

// The array is emptied first, so guids from an earlier call do not remain; they come in list
// order, and a project without filters gives an empty array with NoError.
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

// Fails with APIERR_BADDATABASE when no project is open or the current window is not a model view;
// the caller's guid is then left untouched.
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
	*renovationFilterGuid = RenovationFilterOfWindow (session.project, database);
	return NoError;
}

GSErrCode ACAPI_Renovation_SetActualRenovationFilter (const API_Guid& renovationFilterGuid)
{
	// Handed to Call, which decides whether the change is carried out. When it is false the window
	// and the filter are still checked and NoError is returned, but the choice is not stored.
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
		session.project.renovationFilters.SetActive (RenovationWindowKey (database), renovationFilterGuid);
	return NoError;
}

namespace acstub {

// Three names, matched exactly, get options of their own; any other name, and each status not set
// here, keeps the initial values of RenovationFilterOptions. "Demolition Plan" gives Override for
// demolished and Hide for new, with existing unchanged.
RenovationFilterOptions DefaultRenovationFilterOptions (const GS::UniString& name)
{
	RenovationFilterOptions options;
	const std::string text = name.ToUTF8 ();
	if (text == "Existing Plan") {
		options.newConstruction = RenovationDisplay::Hide;
	} else if (text == "Demolition Plan") {
		options.demolished = RenovationDisplay::Override;
		options.newConstruction = RenovationDisplay::Hide;
	} else if (text == "New Construction") {
		options.demolished = RenovationDisplay::Hide;
	}
	return options;
}

API_Guid AddRenovationFilter (const GS::UniString& name, bool active)
{
	return AddRenovationFilter (name, active, DefaultRenovationFilterOptions (name));
}

// Here active means the project's default filter; choices already made for windows stay as they
// are.
API_Guid AddRenovationFilter (const GS::UniString& name, bool active, const RenovationFilterOptions& options)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	RenovationFilterStore& store = session.project.renovationFilters;
	const RenovationFilterData filter { NewGuid (), name, options };
	// The first filter becomes the default even when active is false, which keeps the rule that a
	// project with filters has a listed default. The default is set before the filter is appended,
	// but the lock hides the moment in between.
	if (active || store.filters.empty ())
		store.SetDefaultFilter (filter.guid);
	store.filters.push_back (filter);
	return filter.guid;
}

}
