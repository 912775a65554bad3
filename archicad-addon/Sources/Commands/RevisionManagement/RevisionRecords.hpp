// What the revision commands write alike: custom values, guid texts and change records.
#pragma once

#include "ACAPI/APIRevisions.hpp"
#include "GSRoot/ObjectState.hpp"

// A custom field key as a bare guid text, in the form of the guids of id objects.
GS::UniString CustomSchemeKeyText (const API_Guid& key);
// Writes "customSchemeData" [{"customSchemeKey", "customSchemeValue"}] in the table's order; nothing
// for an empty table.
void AddCustomSchemeData (GS::ObjectState& os, const API_RVMCustomTable& table);
// A change record: its six fixed fields, its first revision issue when Archicad names one, its
// custom values when it has any; Archicad's code when it cannot tell the first revision issue.
GSErrCode RVMChangeToOS (const API_RVMChange& change, GS::ObjectState& os);
// "revisionChanges" with one record per change, in order; Archicad's code of the first record that
// cannot be read.
GSErrCode AddRevisionChanges (const GS::Array<API_RVMChange>& changes, GS::ObjectState& target);
// The answer for changes whose records cannot be read.
GS::ObjectState CreateChangeRecordError (GSErrCode err);
