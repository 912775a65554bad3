// The preference table state beyond the tables' ids and circular rows: its project file form,
// read back, its invariants, and the look-ups the table calls share. Internal to acplatform.
#pragma once

#include "MEP/MEPStore.hpp"
#include "Core/FileValues.hpp"

#include "ACAPI/MEPPreferenceTables.hpp"

namespace acstub::model {

// The preference table state beyond the tables' ids and circular rows (MEPPreferenceStore.cpp):
// its project file form, read back, and its invariants.
void SaveMEPPreferenceTable (const MEPPreferenceTableData& table, Json& json);
void LoadMEPPreferenceTable (const Json& json, const std::string& where, MEPPreferenceTableData& table);
void SaveMEPPreferenceSets (const MEPData& data, Json& mep);
void LoadMEPPreferenceSets (const Json& mep, MEPData& data);
void CheckMEPPreferences (const MEPData& data, std::vector<std::string>& broken);

// The kind of a stored table, from its domain and kind text.
std::optional<ACAPI::MEP::PreferenceTableKind> PreferenceTableKindOf (const MEPPreferenceTableData& table);
// The key fields of a kind, in key order (value kinds: the value, by which their rows are sorted).
std::vector<ACAPI::MEP::PreferenceRowField> MEPPreferenceKeyFields (ACAPI::MEP::PreferenceTableKind kind);
std::vector<double> MEPPreferenceRowKey (ACAPI::MEP::PreferenceTableKind kind, const MEPPreferenceRowData& row);
// A row's field; none when the row has no value there (an emptied circular row has no diameter).
std::optional<double> MEPPreferenceRowValue (const MEPPreferenceRowData& row, ACAPI::MEP::PreferenceRowField field);
void SetMEPPreferenceRowValue (MEPPreferenceRowData& row, ACAPI::MEP::PreferenceRowField field, double value);
// The reference set or angle set of a domain; null for CableCarrier.
const MEPReferenceSetData* FindReferenceSet (const MEPData& data, Int32 domain);
const MEPAngleSetData* FindAngleSet (const MEPData& data, Int32 domain);

// The shortest decimal text that reads back as the value (for messages).
std::string MEPNumberText (double value);
// A requested angle names a stored one that differs from it by less than this.
constexpr double MEPAngleTolerance = 1e-9;
bool IsReferenceIdField (ACAPI::MEP::PreferenceRowField field);
bool IsKeyAngleField (ACAPI::MEP::PreferenceRowField field);
// The index of the set's entry that the id or angle names; none when the set lacks it.
std::optional<size_t> FindSetEntry (const MEPReferenceSetData& set, double id);
std::optional<size_t> FindSetEntry (const MEPAngleSetData& set, double angle);
// The first key field of a row of a fitting or circular table that names a reference id or an
// angle its domain's set lacks; a domain without such a set lacks nothing.
std::optional<ACAPI::MEP::PreferenceRowField> KeyFieldTheSetsLack (const MEPData& data, const MEPPreferenceTableData& table,
																	  ACAPI::MEP::PreferenceTableKind kind, const MEPPreferenceRowData& row);
// What an MEP object names of the preference stores, beside its parts: its own tables and those of
// its stored routing parameters, and the segment sizes of both (none left out when absent).
std::vector<API_Guid> MEPTablesNamedBy (const MEPObjectData& object);
std::vector<UInt32> MEPReferenceIdsNamedBy (const MEPObjectData& object);
// An element read from elsewhere keeps of those only what this project has: a table it lacks, and
// a size of such a table or one the domain's set lacks, are forgotten; the element keeps its size.
void ForgetMEPPreferencesTheProjectLacks (const MEPData& data, MEPObjectData& object);
// After a set of the domain lost an entry: the rows keyed by it go with it, from every table of
// the domain, so that no table names a size or an angle the sets no longer have.
void DropRowsTheSetsLack (MEPData& data, Int32 domain);

}
