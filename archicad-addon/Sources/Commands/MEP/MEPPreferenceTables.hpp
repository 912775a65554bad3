// The preference table model of the MEP commands: the domains, and the writers of tables,
// reference sets and angle sets in the shapes that GetMEPPreferenceTables answers and
// ModifyMEPPreferenceTables takes back.
#pragma once

#include "Framework/CommandBase.hpp"

#include "ACAPI/MEPPreferenceTables.hpp"

#include <optional>

namespace MEPPreferenceTables {

// The domain of "Ventilation", "Piping" or "CableCarrier", compared exactly; none for other text.
std::optional<ACAPI::MEP::Domain> PreferenceTableDomainFromName (const GS::UniString& name);
// The whole-command error of a "domain" that names none.
GS::ObjectState InvalidDomainError (const GS::UniString& given);

// The id of the table of the guid text, for this add-on; the null guid for text that names none.
ACAPI::MEP::UniqueID PreferenceTableIdOf (const GS::UniString& guidText);

// A table in its kind's shape: the head, then the rows whose required values could be read.
GS::ObjectState DumpPreferenceTable (const ACAPI::MEP::CircularSegmentPreferenceTableBase& table);
GS::ObjectState DumpPreferenceTable (const ACAPI::MEP::ValueSegmentPreferenceTableBase& table);
GS::ObjectState DumpPreferenceTable (const ACAPI::MEP::ElbowPreferenceTableBase& table);
GS::ObjectState DumpPreferenceTable (const ACAPI::MEP::BranchPreferenceTableBase& table);
GS::ObjectState DumpPreferenceTable (const ACAPI::MEP::PipeTransitionPreferenceTable& table);
GS::ObjectState DumpPreferenceTable (const ACAPI::MEP::DuctTransitionPreferenceTable& table);

// Of a set that was obtained and exists.
GS::ObjectState DumpReferenceSet (const ACAPI::MEP::ReferenceSetBase& set);
GS::ObjectState DumpAngleSet (const ACAPI::MEP::AngleSetBase& set);
// The reference set of a domain whose set cannot be read or does not exist.
GS::ObjectState EmptyReferenceSet ();

// Adds the value, or nothing for a failed read.
void AddPreferenceTableValue (GS::ObjectState& target, const char* key, const GS::UniString& value);
void AddPreferenceTableValue (GS::ObjectState& target, const char* key, const ACAPI::Result<GS::UniString>& value);

}
