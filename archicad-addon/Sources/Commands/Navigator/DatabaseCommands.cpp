// The project's databases by type, and the databases behind navigator items, straight from
// Archicad's lists (no navigator tree is walked).
#include "Commands/Navigator/NavigatorCommands.hpp"

#include "Converters/CharFields.hpp"
#include "Framework/Databases.hpp"

#include <algorithm>
#include <iterator>

namespace {

// One row ties the name used in requests and answers to the window type and to the function that
// lists its databases.
struct DatabaseTypeData {
	const char*      name;
	API_WindowTypeID type;
	// The table's listing functions share this signature, so the command can call any of them
	// through one line. It passes null as the first argument.
	GSErrCode (*list) (void*, GS::Array<API_DatabaseUnId>*);
};

// A new type needs only a new row, since reading the names, listing and answering all go through
// this table. Its rows are static, so pointers to them can be kept and compared.
const DatabaseTypeData databaseTypes[] = {
	{ "Section", APIWind_SectionID, ACAPI_Database_GetSectionDatabases },
	{ "Elevation", APIWind_ElevationID, ACAPI_Database_GetElevationDatabases },
	{ "InteriorElevation", APIWind_InteriorElevationID, ACAPI_Database_GetInteriorElevationDatabases },
	{ "Detail", APIWind_DetailID, ACAPI_Database_GetDetailDatabases },
	{ "Worksheet", APIWind_WorksheetID, ACAPI_Database_GetWorksheetDatabases },
	{ "DocumentFrom3D", APIWind_DocumentFrom3DID, ACAPI_Database_GetDocumentFrom3DDatabases },
	{ "Layout", APIWind_LayoutID, ACAPI_Database_GetLayoutDatabases },
	{ "MasterLayout", APIWind_MasterLayoutID, ACAPI_Database_GetMasterLayoutDatabases },
};

// The requested rows, each once in the order of its first mention; every row when "types" is not
// a list of strings. No value, with errorOut set, for a name that is no type.
GS::Optional<GS::Array<const DatabaseTypeData*>> ReadDatabaseTypes (const GS::ObjectState& parameters, GS::ObjectState& errorOut)
{
	GS::Array<const DatabaseTypeData*> rows;
	GS::Array<GS::UniString> names;
	if (!parameters.Get ("types", names)) {
		for (const DatabaseTypeData& row : databaseTypes)
			rows.Push (&row);
		return rows;
	}
	for (const GS::UniString& name : names) {
		// Names are compared exactly, so "layout" does not find "Layout". The search gives the end
		// of the table when there is no match, which must be tested before row is used.
		const DatabaseTypeData* row = std::find_if (std::begin (databaseTypes), std::end (databaseTypes),
													[&] (const DatabaseTypeData& candidate) { return name == candidate.name; });
		if (row == std::end (databaseTypes)) {
			errorOut = CreateErrorResponse (APIERR_BADPARS, "Unknown database type: " + name);
			return GS::NoValue;
		}
		// Comparing pointers is enough, as each type is one element of the static table. "Detail",
		// "Layout", "Detail" gives the rows for Detail and Layout, so no database is listed twice.
		if (!rows.Contains (row))
			rows.Push (row);
	}
	return rows;
}

const char* NavigatorItemTypeName (API_NavigatorItemTypeID type)
{
	// Indexed by the enum's numeric value, so the order must follow API_NavigatorItemTypeID and a
	// name can't be inserted or moved freely. Value 2 gives "Story", 24 gives "Folder", and 25 or
	// above falls outside the 25 names and gives "Unknown".
	static const char* const names[] = { "Undefined", "Project", "Story", "Section", "DetailDrawing", "Perspective", "Axonometry", "List",
										 "Schedule", "Toc", "Camera", "CameraSet", "Info", "Help", "Layout", "MasterLayout", "Book",
										 "MasterFolder", "SubSet", "TextList", "Elevation", "InteriorElevation", "WorksheetDrawing",
										 "DocumentFrom3D", "Folder" };
	return type >= 0 && static_cast<size_t> (type) < std::size (names) ? names[type] : "Unknown";
}

}

GS::ObjectState GetDatabasesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::ObjectState error;
	const GS::Optional<GS::Array<const DatabaseTypeData*>> rows = ReadDatabaseTypes (parameters, error);
	if (!rows.HasValue ())
		return error;

	GS::ObjectState answer;
	const auto addDatabase = answer.AddList<GS::ObjectState> ("databases");
	for (const DatabaseTypeData* row : *rows) {
		GS::Array<API_DatabaseUnId> databases;
		// A type left out would read as one the project has no database of.
		if (const GSErrCode err = row->list (nullptr, &databases); err != NoError)
			return CreateErrorResponse (err, GS::UniString ("Failed to list the databases of type ") + row->name + ".");
		for (const API_DatabaseUnId& databaseUnId : databases) {
			// The listing gives only the database's own id, so the window type is added from the
			// row. Both are needed in place before the resolver and the info call use the record.
			API_WindowInfo databaseInfo {};
			databaseInfo.typeID = row->type;
			databaseInfo.databaseUnId = databaseUnId;
			GS::ObjectState item;
			item.Add ("type", row->name);
			item.Add ("databaseId", CreateGuidObjectState (DatabaseIdResolver::Instance ().GetIdOfDatabase (databaseInfo)));
			// A failure here costs only the name and the reference id. The item still carries its
			// type and databaseId, so it stays usable.
			if (ACAPI_Window_GetDatabaseInfo (&databaseInfo, nullptr) == NoError) {
				item.Add ("name", FixedFieldText (databaseInfo.name));
				item.Add ("referenceId", FixedFieldText (databaseInfo.ref));
			}
			addDatabase (item);
		}
	}
	return answer;
}

GS::ObjectState GetDatabaseIdFromNavigatorItemIdCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems entries;
	GetObjectItems (parameters, "navigatorItemIds", entries);
	GS::ObjectState answer;
	const auto addDatabase = answer.AddList<GS::ObjectState> ("databases");
	for (const GS::ObjectState& entry : entries) {
		const API_Guid guid = GetGuidFromArrayItem ("navigatorItemId", entry);
		if (guid == APINULLGuid) {
			// Each refused entry adds its error before the loop moves on. Skipping it without an
			// answer would shift the later answers away from their entries.
			addDatabase (CreateErrorResponse (APIERR_BADPARS, "navigatorItemId is corrupt or missing"));
			continue;
		}
		API_NavigatorItem item {};
		if (const GSErrCode err = ACAPI_Navigator_GetNavigatorItem (&guid, &item); err != NoError) {
			addDatabase (CreateErrorResponse (err, "Failed to get navigator item from guid"));
			continue;
		}
		const API_Guid databaseId = DatabaseIdResolver::Instance ().GetIdOfDatabase (item.db);
		// A null id from the resolver is how an item without a database shows itself. The message
		// names the item's type, so the caller can tell which kind of item was passed.
		if (databaseId == APINULLGuid)
			addDatabase (CreateErrorResponse (APIERR_BADPARS, GS::UniString::Printf ("The navigator item of type '%s' has no associated database.",
																					 NavigatorItemTypeName (item.itemType))));
		else
			addDatabase (CreateIdObjectState ("databaseId", databaseId));
	}
	return answer;
}
