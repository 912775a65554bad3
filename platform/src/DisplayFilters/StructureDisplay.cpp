// The Partial Structure Display of each window that has one (the floor plan, sections, elevations,
// interior elevations, worksheets, details and the 3D window). Saved in the project file under
// "structureDisplays": [{"database", "mode"}], one entry per window that shows another mode than the
// entire structure.
#include "Core/DomainHooks.hpp"

#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APIStructureDisplay.hpp"
#include "StandIn/Calls.hpp"

#include <set>

namespace acstub::model {

namespace {

constexpr const char* StructureDisplayFileKey = "structureDisplays";

// The key is the window type's number, a colon and the database guid, so two types with the same
// guid stay apart. It is also what the project file stores: with another format, saved entries
// would no longer match their windows.
std::string StructureDisplayWindowKey (const API_DatabaseInfo& database)
{
	return std::to_string (database.typeID) + ":" + GuidText (database.databaseUnId.elemSetId);
}

// A type not listed here has no structure display, and both API functions below refuse it with
// APIERR_BADDATABASE.
bool HasStructureDisplay (API_WindowTypeID type)
{
	switch (type) {
		case APIWind_FloorPlanID:
		case APIWind_SectionID:
		case APIWind_ElevationID:
		case APIWind_InteriorElevationID:
		case APIWind_WorksheetID:
		case APIWind_DetailID:
		case APIWind_3DModelID:
			return true;
		default:
			return false;
	}
}

// Takes a plain integer so that numbers from a file or a caller can be tested before use. Both
// ends count: 0 and 3 pass, -1 and 4 do not.
bool IsStructureDisplayMode (Int32 mode)
{
	return mode >= API_EntireStructure && mode <= API_StructureOnly;
}

// Of three windows with modes 0, 2 and 3, the last without a database in the project, just the one
// with mode 2 is written. If none remains the key is left out.
void SaveStructureDisplays (const ProjectState& project, short, Json& file)
{
	std::set<std::string> databases;
	for (const API_DatabaseInfo& database : project.databases)
		databases.insert (StructureDisplayWindowKey (database));
	Json list = Json::array ();
	for (const auto& [key, mode] : project.structureDisplays)
		if (mode != API_EntireStructure && databases.contains (key))
			list.push_back ({ { "database", key }, { "mode", mode } });
	if (!list.empty ())
		file[StructureDisplayFileKey] = std::move (list);
}

// Fills a local map first, so a bad entry throws before the project's displays are touched. Mode 0
// is accepted although saving never writes it.
void LoadStructureDisplays (const Json& file, ProjectState& project, short&)
{
	std::map<std::string, Int32> displays;
	ForEachListed (file, StructureDisplayFileKey, [&] (const Json& item, const std::string& where) {
		const std::string key = ReadText (Member (item, "database", where), where + ".database");
		const Int32 mode = ReadIntegerValue<Int32> (Member (item, "mode", where), where + ".mode");
		if (!IsStructureDisplayMode (mode))
			throw std::runtime_error (where + ".mode: expected 0 (entire structure) to 3 (structure only)");
		if (!displays.emplace (key, mode).second)
			throw std::runtime_error (where + ".database: a second entry for " + key);
	});
	project.structureDisplays = std::move (displays);
}

void CheckStructureDisplays (const ProjectState& project, std::vector<std::string>& broken)
{
	for (const auto& [key, mode] : project.structureDisplays)
		if (!IsStructureDisplayMode (mode))
			broken.push_back ("the window " + key + " shows the structure display mode " + std::to_string (mode) + ", which is none of the four");
}

const DomainRegistration StructureDisplaysDomain ({ "structureDisplays", 922, nullptr, nullptr, SaveStructureDisplays, LoadStructureDisplays,
													nullptr, nullptr, CheckStructureDisplays });

}

}

using namespace acstub::model;

GSErrCode ACAPI_Navigator_GetStructureDisplay (API_UIStructureDisplay* structureDisplay)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Navigator_GetStructureDisplay"))
		return err;
	if (structureDisplay == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const API_DatabaseInfo& database = CurrentDatabase (session);
	if (!session.projectOpen || !HasStructureDisplay (database.typeID))
		return APIERR_BADDATABASE;
	// Looked up with find, as operator[] would add an entry for a window that is merely being
	// asked about. A window without an entry shows the entire structure.
	const auto found = session.project.structureDisplays.find (StructureDisplayWindowKey (database));
	structureDisplay->structureDisplay =
		static_cast<API_StructureDisplayModeID> (found != session.project.structureDisplays.end () ? found->second : API_EntireStructure);
	structureDisplay->isStructureDisplayIn3D = database.typeID == APIWind_3DModelID;
	return NoError;
}

GSErrCode ACAPI_Navigator_ChangeStructureDisplay (API_UIStructureDisplay* structureDisplay)
{
	bool takesEffect = true;
	// Call runs before the null check below, so the pointer is tested here too and a null one is
	// passed on as empty text.
	if (GSErrCode err = acstub::Call ("ACAPI_Navigator_ChangeStructureDisplay",
									  structureDisplay != nullptr ? std::to_string (structureDisplay->structureDisplay) : std::string (), takesEffect))
		return err;
	if (structureDisplay == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const API_DatabaseInfo& database = CurrentDatabase (session);
	if (!session.projectOpen || !HasStructureDisplay (database.typeID))
		return APIERR_BADDATABASE;
	// Tested after the window, so a wrong mode in a window without structure display gives
	// APIERR_BADDATABASE.
	if (!IsStructureDisplayMode (structureDisplay->structureDisplay))
		return APIERR_BADPARS;
	// The current window decides what is changed; isStructureDisplayIn3D is not read. Going back
	// to the entire structure stores mode 0 instead of erasing the entry, and saving skips it.
	if (takesEffect)
		session.project.structureDisplays[StructureDisplayWindowKey (database)] = structureDisplay->structureDisplay;
	return NoError;
}
