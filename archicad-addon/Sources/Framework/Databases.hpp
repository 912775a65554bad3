// Database ids and running an action in each requested database.
#pragma once

#include "ACAPI/APIDatabases.hpp"
#include "GSRoot/Array.hpp"
#include "GSRoot/BiHashTable.hpp"
#include "GSRoot/Optional.hpp"

#include <functional>

namespace GS { class ObjectState; class UniString; }

// Translates between Archicad's database records and the ids scripts see: the floor plan and
// the 3D model have no guid of their own, so they get two fixed ones; every other database
// is known by its own guid.
class DatabaseIdResolver {
public:
	static const DatabaseIdResolver& Instance ();

	API_Guid       GetIdOfDatabase (const API_WindowInfo& databaseInfo) const;
	// A partly filled record for Archicad to complete (ACAPI_Window_GetDatabaseInfo).
	API_WindowInfo GetDatabaseWithId (const API_Guid& databaseId) const;

	DatabaseIdResolver (const DatabaseIdResolver&) = delete;
	DatabaseIdResolver& operator= (const DatabaseIdResolver&) = delete;

private:
	DatabaseIdResolver ();

	GS::BiHashTable<API_WindowTypeID, API_Guid> fixedIds;
};

// Runs the action in each database in turn and reports each one by exactly one of the two
// callbacks, in the order of the ids; the database current at the start is current again
// afterwards, also when the action or a callback throws. Answers the error of reading or
// restoring the starting database, or 0. Switching back is tried twice; when both fail,
// leftCurrent (if given) receives the database that stayed current.
GSErrCode ExecuteActionForEachDatabase (const GS::Array<API_Guid>&                              databaseIds,
										const std::function<GSErrCode ()>&                      action,
										const std::function<void ()>&                           onSuccess,
										const std::function<void (GSErrCode, const GS::UniString&)>& onError,
										GS::Optional<API_WindowInfo>*                            leftCurrent = nullptr);

// The whole-command error of a per-database run that failed: the text, then, when the run could
// not switch back, the name and id of the database that stayed current, so the caller knows
// where the following commands work.
GS::ObjectState CreateDatabaseRunErrorResponse (GSErrCode code, const GS::UniString& text, const GS::Optional<API_WindowInfo>& leftCurrent);

// The Project Map item of a worksheet or detail database; no value for any other database.
GS::Optional<API_Guid> FindProjectMapItemOfWorksheetOrDetail (const API_WindowInfo& databaseInfo);

// Makes the floor plan's database current; current receives the database current on entry, to
// be restored by the caller when switched is set.
GSErrCode SwitchCurrentDatabaseToFloorPlan (API_WindowInfo& current, bool& switched);

// Switches back to the database that was current before SwitchCurrentDatabaseToFloorPlan when it
// goes, on every way out, if and only if the flag says the switch happened (read then, not when the
// guard was made); the result of switching back is not looked at.
class SwitchedDatabaseRestore {
public:
	SwitchedDatabaseRestore (const API_WindowInfo& previous, const bool& switched) : previous (previous), switched (switched) {}
	~SwitchedDatabaseRestore ();

	SwitchedDatabaseRestore (const SwitchedDatabaseRestore&) = delete;
	SwitchedDatabaseRestore& operator= (const SwitchedDatabaseRestore&) = delete;

private:
	const API_WindowInfo& previous;
	const bool&           switched;
};
