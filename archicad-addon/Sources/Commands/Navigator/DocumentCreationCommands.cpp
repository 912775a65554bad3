// Independent details and worksheets, made from a list of names and reference ids.
#include "Commands/Navigator/NavigatorCommands.hpp"
#include "Commands/Navigator/DocumentItems.hpp"

#include "Converters/CharFields.hpp"
#include "Framework/Databases.hpp"

namespace {

GS::ObjectState CreateNewWorksheetOrDetailObjectState (const API_WindowInfo& databaseInfo)
{
	GS::ObjectState item;
	item.Add ("databaseId", CreateGuidObjectState (DatabaseIdResolver::Instance ().GetIdOfDatabase (databaseInfo)));
	// The navigator item is looked up after the database exists. If none is found, the item is
	// answered with its databaseId alone, which is still a success.
	if (const GS::Optional<API_Guid> navigatorItem = FindProjectMapItemOfWorksheetOrDetail (databaseInfo); navigatorItem.HasValue ())
		item.Add ("navigatorItemId", CreateGuidObjectState (*navigatorItem));
	return item;
}

// One database of the type per item, each independent (no parent, no marker); a refusal is that
// item's error and stops nothing.
GS::ObjectState CreateIndependentDatabases (const GS::ObjectState& parameters, const char* field, API_WindowTypeID type, const char* failure)
{
	ObjectItems items;
	GS::ObjectState error;
	// A list that cannot be read ends the command before any database is created.
	if (!GetItems (parameters, field, items, error))
		return error;

	GS::Array<GS::ObjectState> databases;
	for (const GS::ObjectState& item : items) {
		// A fresh zeroed record for each item, so the name and reference id of one item can't
		// carry over into the next.
		API_WindowInfo databaseInfo {};
		databaseInfo.typeID = type;
		SetUCharProperty (item, "name", databaseInfo.name);
		SetUCharProperty (item, "referenceId", databaseInfo.ref);
		// The same record goes into the call and is then used to find the new database's id, so it
		// must not be replaced or reset between the two.
		if (const GSErrCode err = ACAPI_Database_NewDatabase (&databaseInfo, nullptr, nullptr); err != NoError)
			databases.Push (CreateErrorResponse (err, failure));
		else
			databases.Push (CreateNewWorksheetOrDetailObjectState (databaseInfo));
	}
	return CreateDatabasesResponse (databases);
}

}

// Differs from CreateWorksheetsCommand only in the input field, the window type and the failure
// text. A change to how items are handled belongs in CreateIndependentDatabases and affects both.
GS::ObjectState CreateDetailsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return CreateIndependentDatabases (parameters, "detailsData", APIWind_DetailID, "Failed to create detail database.");
}

GS::ObjectState CreateWorksheetsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return CreateIndependentDatabases (parameters, "worksheetsData", APIWind_WorksheetID, "Failed to create worksheet database.");
}
