// Deleting the databases Archicad lets go of through the API: layouts, master layouts, and
// independent details and worksheets, with everything that shows them.
#include "Elements/ElementDeletion.hpp"
#include "Navigator/NavigatorDeletion.hpp"
#include "Navigator/NavigatorTree.hpp"

#include "StandIn/Calls.hpp"

#include <algorithm>
#include <unordered_set>

using namespace acstub::model;

namespace {

bool IsDeletableType (API_WindowTypeID type)
{
	return type == APIWind_LayoutID || type == APIWind_MasterLayoutID || type == APIWind_DetailID || type == APIWind_WorksheetID;
}

// The database's elements, and the Drawings anywhere that place one of the items going, with what
// hangs on them (labels, dimension points), each reported as deleted.
void EraseElementsShowing (Session& session, const API_Guid& database, const std::unordered_set<API_Guid>& items)
{
	ProjectState& project = session.project;
	std::vector<API_Guid> doomed;
	for (const API_Guid& guid : project.elementOrder) {
		const ElementData* element = FindElement (project, guid);
		if (element == nullptr)
			continue;
		const bool placesGoneView = element->element.header.type.typeID == API_DrawingID && items.contains (element->element.drawing.drawingGuid);
		if (element->database == database || placesGoneView)
			doomed.push_back (guid);
	}
	for (const API_Guid& guid : doomed)
		project.drawingSourceBoxes.erase (guid);
	EraseWithDependents (session, doomed);
}

void ForgetDatabase (Session& session, const API_Guid& database, API_WindowTypeID type)
{
	ProjectState& project = session.project;
	// What its window showed goes too: a database made later never takes the guid.
	const std::string windowKey = std::to_string (type) + ":" + GuidText (database);
	project.gridSettings.erase (windowKey);
	project.graphicOverrides.applied.erase (windowKey);
	project.renovationFilters.EraseActive (windowKey);
	project.structureDisplays.erase (windowKey);
	// Layouts on a master that goes keep their own settings, on no master.
	for (API_DatabaseInfo& other : project.databases)
		if (other.masterLayoutUnId.elemSetId == database)
			other.masterLayoutUnId.elemSetId = APINULLGuid;
	project.layoutSettings.erase (database);
	std::erase_if (project.masterLayoutContexts, [&] (const auto& context) { return context.first == database || context.second == database; });
	project.drawingScales.erase (GuidText (database));
	project.traceReferences.erase (GuidText (database));
	erase_if (project.databases, [&] (const API_DatabaseInfo& info) { return info.databaseUnId.elemSetId == database; });
	if (session.currentDatabase == database) {
		session.currentDatabase = APINULLGuid;
		session.currentType = APIWind_FloorPlanID;
	}
	DropWindowsOfMissingDatabases (session);
}

}

namespace {

// What the call deletes, under the session's lock; the events go out once it is released.
GSErrCode DeleteDatabaseOf (Session& session, const API_Guid& database)
{
	Lock lock (session.mutex);
	if (!session.projectOpen)
		return APIERR_NOPLAN;
	const API_DatabaseInfo* found = IsNullGuid (database) ? nullptr : session.project.databases.Find (database);
	if (found == nullptr)
		return APIERR_BADDATABASE;
	const API_WindowTypeID type = found->typeID;
	if (!IsDeletableType (type))
		return APIERR_BADPARS;
	// A marker's view goes with its marker, never on its own.
	if (!IsNullGuid (found->linkedElement) && FindElement (session.project, found->linkedElement) != nullptr)
		return APIERR_REFUSEDCMD;
	const std::vector<API_Guid> shownBy = NavigatorItemGuidsOfDatabase (session.project, database);
	std::vector<API_Guid> items;
	for (const API_Guid& item : shownBy)
		for (const API_Guid& below : NavigatorSubtree (session.project, item))
			items.push_back (below);
	bool stays = false;
	if (GSErrCode err = RefusedNavigatorDeletion (session.project, items, stays); err != NoError || stays)
		return err;
	std::unordered_set<API_Guid> goneItems (items.begin (), items.end ());
	// Before the items go, while the Drawings still name them as their sources.
	EraseElementsShowing (session, database, goneItems);
	// Publisher set items of the database go too: a Drawing may place one.
	for (const API_Guid& item : shownBy)
		if (session.project.navigator.Contains (item))
			DeleteNavigatorItem (session.project, item);
	ForgetDatabase (session, database, type);
	return NoError;
}

}

GSErrCode ACAPI_Database_DeleteDatabase (API_WindowInfo* windowInfo)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Database_DeleteDatabase", windowInfo != nullptr ? GuidText (windowInfo->databaseUnId.elemSetId) : ""))
		return err;
	if (windowInfo == nullptr)
		return APIERR_BADPARS;
	if (GSErrCode err = DeleteDatabaseOf (TheSession (), windowInfo->databaseUnId.elemSetId); err != NoError)
		return err;
	DeliverPendingEvents ();
	return NoError;
}
