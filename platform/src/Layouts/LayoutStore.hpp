// What the Layouts domain's calls and its file keys share: which databases hold layout settings,
// and how a settings record handed in becomes what the project keeps. Internal to acplatform;
// callers hold the session's lock.
#pragma once

#include "Core/ProjectState.hpp"

namespace acstub::model {

inline bool IsLayoutOrMasterLayout (const API_DatabaseInfo& database)
{
	return database.typeID == APIWind_LayoutID || database.typeID == APIWind_MasterLayoutID;
}

// The database's master layout when it is a layout on one; null otherwise.
API_Guid MasterLayoutOf (const ProjectState& project, const API_DatabaseInfo& database);

// Whether every key of the table is a custom field of the book's scheme (a null table has none).
bool NamesSchemeFieldsOnly (const ProjectState& project, const GS::HashTable<API_Guid, GS::UniString>* customData);

// Takes the record over into the settings the project keeps for the database (a layout or master
// layout): margins, numbering and the custom layout number; the sizes only where they are the
// database's own (a master layout, a layout without one); showMasterBelow only for a layout; the
// custom data table, when there is one, in place of the values (its keys checked before). With
// custom numbering on, a layout's ID (its database's reference id, its item's id) is its number.
void KeepLayoutSettings (ProjectState& project, const API_DatabaseInfo& database, const API_LayoutInfo& info);

}
