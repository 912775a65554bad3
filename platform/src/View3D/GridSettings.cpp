// The grid and snap grid of each database: the floor plan, the 3D window and every database of
// its own keep their own record. A database whose grid was never changed shows a new database's
// grid. Saved in the project file under "gridSettings", one entry per changed database.
#include "Core/DomainHooks.hpp"

#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APIGridSettings.hpp"
#include "StandIn/Calls.hpp"

#include <cmath>
#include <set>

namespace acstub::model {

namespace {

constexpr const char* GridFileKey = "gridSettings";

// The type number, a colon and the id, as in "3:" followed by the id text. The file stores this
// text as "database", so another format would no longer match saved entries.
std::string GridDatabaseKey (const API_DatabaseInfo& database)
{
	return std::to_string (database.typeID) + ":" + GuidText (database.databaseUnId.elemSetId);
}

// Collected once as a set so that saving and loading can test each entry's key without walking the
// database list again.
std::set<std::string> GridDatabaseKeys (const ProjectState& project)
{
	std::set<std::string> keys;
	for (const API_DatabaseInfo& database : project.databases)
		keys.insert (GridDatabaseKey (database));
	return keys;
}

// Members not set here, such as the offsets, the angle and the status, stay 0. The values must
// pass IsKeptGrid, as a caller may read this grid and hand it back.
API_GridType NewDatabaseGrid ()
{
	API_GridType grid {};
	grid.gridSwitch = false;
	grid.nLineMainX = 1;
	grid.nLineMainY = 1;
	grid.nLineAuxX = 4;
	grid.nLineAuxY = 4;
	grid.spaceMainX = 1.0;
	grid.spaceMainY = 1.0;
	grid.spaceAuxX = 0.25;
	grid.spaceAuxY = 0.25;
	grid.snapStepX = 0.1;
	grid.snapStepY = 0.1;
	grid.gridMode = 1;
	grid.backColor = { 1.0, 1.0, 1.0, 1.0 };
	grid.gridColor = { 0.75, 0.85, 1.0, 1.0 };
	return grid;
}

// Looks the key up with find, so reading an unchanged database's grid adds no entry and does not
// mark it as changed.
API_GridType GridOf (const ProjectState& project, const API_DatabaseInfo& database)
{
	const auto found = project.gridSettings.find (GridDatabaseKey (database));
	return found != project.gridSettings.end () ? found->second : NewDatabaseGrid ();
}

// The six members that must be positive. Offsets and the angle are left out because 0 and negative
// values are valid for them.
constexpr double API_GridType::* GridLengths[] = { &API_GridType::spaceMainX, &API_GridType::spaceMainY, &API_GridType::spaceAuxX,
												   &API_GridType::spaceAuxY,  &API_GridType::snapStepX,  &API_GridType::snapStepY };

// NaN fails the first comparison and infinity fails the second test.
bool IsGridLength (double length)
{
	return length > 0.0 && std::isfinite (length);
}

// Whether Archicad keeps the record as it is: every spacing and step a positive length, a known mode.
bool IsKeptGrid (const API_GridType& grid)
{
	for (double API_GridType::* length : GridLengths)
		if (!IsGridLength (grid.*length))
			return false;
	// The mode is read as an unsigned char, so an upper bound is enough: 0, 1 and 2 pass.
	return grid.gridMode <= 2;
}

// What Archicad does with values it cannot take.
void AdjustGrid (API_GridType& grid)
{
	// Values that pass IsGridLength stay as they are. A spaceMainX of -2.0 or NaN becomes 0.001
	// and a mode of 7 becomes 0, so the grid passes IsKeptGrid afterwards.
	constexpr double OneMillimeter = 0.001;
	for (double API_GridType::* length : GridLengths)
		if (!IsGridLength (grid.*length))
			grid.*length = OneMillimeter;
	if (grid.gridMode > 2)
		grid.gridMode = 0;
}

// ---- the project file -----------------------------------------------------------------------

constexpr struct {
	const char*     name;
	// The pointer to member lets saving and loading run over the same table, so a row added here
	// is handled by both.
	short API_GridType::* member;
} GridShortFields[] = {
	{ "nLineMainX", &API_GridType::nLineMainX }, { "nLineMainY", &API_GridType::nLineMainY }, { "nLineAuxX", &API_GridType::nLineAuxX },
	{ "nLineAuxY", &API_GridType::nLineAuxY },   { "status", &API_GridType::status },
};

constexpr struct {
	const char*      name;
	// Holds the six lengths of GridLengths and also the offsets and the angle, which need only be
	// finite.
	double API_GridType::* member;
} GridDoubleFields[] = {
	{ "spaceMainX", &API_GridType::spaceMainX }, { "spaceMainY", &API_GridType::spaceMainY }, { "spaceAuxX", &API_GridType::spaceAuxX },
	{ "spaceAuxY", &API_GridType::spaceAuxY },   { "snapOffsX", &API_GridType::snapOffsX },   { "snapOffsY", &API_GridType::snapOffsY },
	{ "snapStepX", &API_GridType::snapStepX },   { "snapStepY", &API_GridType::snapStepY },   { "gridAngle", &API_GridType::gridAngle },
	{ "gridOffsX", &API_GridType::gridOffsX },   { "gridOffsY", &API_GridType::gridOffsY },   { "gridOffsZ", &API_GridType::gridOffsZ },
};

Json GridColorToJson (const API_RGBAColor& color)
{
	return { { "red", color.f_red }, { "green", color.f_green }, { "blue", color.f_blue }, { "alpha", color.f_alpha } };
}

API_RGBAColor GridColorFromJson (const Json& json, const std::string& where)
{
	// The table below points into this local, so each component read lands directly in the colour
	// that is returned.
	API_RGBAColor color {};
	const struct {
		const char* name;
		double*     target;
	} components[] = { { "red", &color.f_red }, { "green", &color.f_green }, { "blue", &color.f_blue }, { "alpha", &color.f_alpha } };
	for (const auto& component : components) {
		*component.target = ReadNumber (Member (json, component.name, where), where + "." + component.name);
		// Written as a negated range so that NaN is refused too: both comparisons are false for
		// it. 1.2 and -0.1 fail, while 0 and 1 pass.
		if (!(*component.target >= 0.0 && *component.target <= 1.0))
			throw std::runtime_error (where + "." + component.name + ": expected a number from 0 to 1");
	}
	return color;
}

// The grid of a database deleted since it changed stays behind in the record, unseen; the file
// keeps the grids of the project's databases only.
void SaveGridSettings (const ProjectState& project, short, Json& file)
{
	if (project.gridSettings.empty ())
		return;
	const std::set<std::string> databases = GridDatabaseKeys (project);
	Json list = Json::array ();
	for (const auto& [key, grid] : project.gridSettings) {
		// Also needed for reopening the file, because LoadGridSettings refuses an entry whose
		// database is not in the project.
		if (databases.count (key) == 0)
			continue;
		Json entry = { { "database", key }, { "gridSwitch", grid.gridSwitch } };
		for (const auto& field : GridShortFields)
			entry[field.name] = grid.*field.member;
		for (const auto& field : GridDoubleFields)
			entry[field.name] = grid.*field.member;
		entry["gridMode"] = grid.gridMode;
		entry["backColor"] = GridColorToJson (grid.backColor);
		entry["gridColor"] = GridColorToJson (grid.gridColor);
		list.push_back (std::move (entry));
	}
	// Every entry may have been skipped above; then the key is left out instead of holding an
	// empty list.
	if (!list.empty ())
		file[GridFileKey] = std::move (list);
}

void LoadGridSettings (const Json& file, ProjectState& project, short&)
{
	// The project's databases must already be loaded when this runs, or each entry would be
	// refused as belonging to no database.
	const std::set<std::string> databases = GridDatabaseKeys (project);
	// Grids gather here and replace the project's map at the end, so an error in a later entry
	// does not leave half of them loaded.
	std::map<std::string, API_GridType> grids;
	ForEachListed (file, GridFileKey, [&] (const Json& entry, const std::string& where) {
		API_GridType grid {};
		const std::string key = ReadText (Member (entry, "database", where), where + ".database");
		if (databases.count (key) == 0)
			throw std::runtime_error (where + ".database: " + key + " is no database of the project");
		const Json& gridSwitch = Member (entry, "gridSwitch", where);
		if (!gridSwitch.is_boolean ())
			throw std::runtime_error (where + ".gridSwitch: expected true or false");
		grid.gridSwitch = gridSwitch.get<bool> ();
		for (const auto& field : GridShortFields)
			grid.*field.member = ReadIntegerValue<short> (Member (entry, field.name, where), where + "." + field.name);
		for (const auto& field : GridDoubleFields) {
			grid.*field.member = ReadNumber (Member (entry, field.name, where), where + "." + field.name);
			// IsKeptGrid looks at the six lengths only, so this is the test that catches a
			// non-finite offset or angle.
			if (!std::isfinite (grid.*field.member))
				throw std::runtime_error (where + "." + field.name + ": expected a finite number");
		}
		grid.gridMode = ReadIntegerValue<unsigned char> (Member (entry, "gridMode", where), where + ".gridMode");
		grid.backColor = GridColorFromJson (Member (entry, "backColor", where), where + ".backColor");
		grid.gridColor = GridColorFromJson (Member (entry, "gridColor", where), where + ".gridColor");
		// A file with such values is refused, not repaired. AdjustGrid is applied only to grids
		// that come in through the change call.
		if (!IsKeptGrid (grid))
			throw std::runtime_error (where + ": a grid Archicad would not keep (a spacing or step of 0 or less, or a mode above 2)");
		// emplace does not overwrite, so a second entry for the same database is noticed here
		// instead of silently replacing the first.
		if (!grids.emplace (key, grid).second)
			throw std::runtime_error (where + ".database: a second grid for " + key);
	});
	project.gridSettings = std::move (grids);
}

// Every grid is one that Archicad keeps.
void CheckGridSettings (const ProjectState& project, std::vector<std::string>& broken)
{
	// Goes through the whole map, grids of deleted databases included.
	for (const auto& [key, grid] : project.gridSettings)
		if (!IsKeptGrid (grid))
			broken.push_back ("the grid settings of " + key + " hold a spacing, step or mode Archicad does not keep");
}

const DomainRegistration GridSettingsDomain ({ "gridSettings", 906, nullptr, nullptr, SaveGridSettings, LoadGridSettings, nullptr, nullptr,
											   CheckGridSettings });

}

}

using namespace acstub::model;

// Reports the grid of the session's current database, so the same call can give another result
// after the current database changes.
GSErrCode ACAPI_Window_GetGridSettings (API_GridType* grid)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Window_GetGridSettings"))
		return err;
	if (grid == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!session.projectOpen)
		return APIERR_NOPLAN;
	*grid = GridOf (session.project, CurrentDatabase (session));
	return NoError;
}

// The lock is taken before the call is announced, unlike in the other functions of this kind,
// because the key needs the session's current database. It stays held to the end, so the grid is
// stored for the database that was announced.
GSErrCode ACAPI_Window_ChangeGridSettings (API_GridType* grid)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// The key: the database whose grid changes.
	bool takesEffect = true;
	if (GSErrCode err = acstub::Call ("ACAPI_Window_ChangeGridSettings", GridDatabaseKey (CurrentDatabase (session)), takesEffect))
		return err;
	if (grid == nullptr)
		return APIERR_BADPARS;
	if (!session.projectOpen)
		return APIERR_NOPLAN;
	if (!InUndoScope (session))
		return APIERR_NEEDSUNDOSCOPE;
	if (!takesEffect)
		return NoError;
	// Works on the caller's own record, so after the call it shows the values that were stored: a
	// snapStepX of 0 comes back as 0.001. When the change does not take effect, the record is left
	// alone.
	AdjustGrid (*grid);
	// Adds the entry at the first change and replaces it later. From then on GridOf returns this
	// record instead of a new database's grid.
	session.project.gridSettings[GridDatabaseKey (CurrentDatabase (session))] = *grid;
	return NoError;
}
