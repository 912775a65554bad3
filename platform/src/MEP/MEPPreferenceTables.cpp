// The shared row work of ACAPI::MEP's preference tables, containers and sets over the MEP store.
#include "ACAPI/MEPPreferenceTables.hpp"

#include "ObjectAPI/ObjectAPIState.hpp"

#include "ACAPI/APIErrors.hpp"

namespace ACAPI::MEP {

using acstub::objectapi::MakeError;

namespace {
Error Pending () { return MakeError (APIERR_GENERAL, "Not available yet."); }
}

std::vector<UniqueID> PreferenceTableContainerBase::GetPreferenceTables () const { return {}; }
Result<void> PreferenceTableContainerBase::IsEditable () const { return Ok (); }
std::optional<Error> PreferenceTableContainerBase::CheckGet (const char*, Domain, const API_Token&) { return Pending (); }
Result<UniqueID> PreferenceTableContainerBase::Modifier::AddNewTable (const GS::UniString&, const std::optional<API_Guid>&) { return Pending (); }
Result<void> PreferenceTableContainerBase::Modifier::Delete (const UniqueID&) { return Pending (); }

GSErrCode PreferenceTableBase::CheckAlive () const { return APIERR_BADID; }
GS::UniString PreferenceTableBase::GetName () const { return {}; }
Result<void> PreferenceTableBase::IsEditable () const { return Pending (); }
UInt32 PreferenceTableBase::GetSize () const { return 0; }
bool PreferenceTableBase::Exists () const { return false; }
std::optional<Error> PreferenceTableBase::CheckGet (const char*, const UniqueID&, PreferenceTableKind) { return Pending (); }
Result<double> PreferenceTableBase::Number (const char*, PreferenceRowField, UInt32) const { return Pending (); }
Result<UInt32> PreferenceTableBase::ReferenceId (const char*, PreferenceRowField, UInt32) const { return Pending (); }
Result<GS::UniString> PreferenceTableBase::Description (const char*, UInt32) const { return Pending (); }
Result<bool> PreferenceTableBase::RowValid (const char*, UInt32) const { return Pending (); }
Result<double> PreferenceTableBase::NumberByKey (const char*, PreferenceRowField, const PreferenceRowKeyFields&) const { return Pending (); }
Result<GS::UniString> PreferenceTableBase::DescriptionByKey (const char*, const PreferenceRowKeyFields&) const { return Pending (); }
Result<bool> PreferenceTableBase::RowValidByKey (const char*, const PreferenceRowKeyFields&) const { return Pending (); }

void PreferenceTableModifierBase::SetName (const GS::UniString&) {}
Result<void> PreferenceTableModifierBase::SetNumber (const char*, PreferenceRowField, UInt32, double) { return Pending (); }
Result<void> PreferenceTableModifierBase::SetNumberByKey (const char*, PreferenceRowField, const PreferenceRowKeyFields&, double) { return Pending (); }
Result<void> PreferenceTableModifierBase::SetDescriptionAt (const char*, UInt32, const GS::UniString&) { return Pending (); }
Result<void> PreferenceTableModifierBase::SetDescriptionAtKey (const char*, const PreferenceRowKeyFields&, const GS::UniString&) { return Pending (); }
Result<void> PreferenceTableModifierBase::EmptyRowAt (const char*, UInt32) { return Pending (); }
Result<void> PreferenceTableModifierBase::EmptyRowAtKey (const char*, const PreferenceRowKeyFields&) { return Pending (); }
Result<UInt32> PreferenceTableModifierBase::SetSortedValue (const char*, UInt32, double) { return Pending (); }
Result<UInt32> PreferenceTableModifierBase::AddSortedRow (const char*) { return Pending (); }
Result<void> PreferenceTableModifierBase::DeleteRowAt (const char*, UInt32) { return Pending (); }
Result<UInt32> PreferenceTableModifierBase::AddKeyedRow (const char*, const PreferenceRowKeyFields&) { return Pending (); }
Result<void> PreferenceTableModifierBase::DeleteRowAtKey (const char*, const PreferenceRowKeyFields&) { return Pending (); }
Result<void> PreferenceTableModifierBase::SetLengths (const char*, double, double) { return Pending (); }
void PreferenceTableModifierBase::SetIndividualLengths (bool) {}

bool SegmentPreferenceTableBase::GetUseIndividualSegmentLengths () const { return false; }
double SegmentPreferenceTableBase::GetMinimumSegmentationLength () const { return 0.0; }
double SegmentPreferenceTableBase::GetMaximumSegmentationLength () const { return 0.0; }

bool ReferenceSetBase::Exists () const { return false; }
GS::UniString ReferenceSetBase::GetName () const { return {}; }
Result<void> ReferenceSetBase::IsEditable () const { return Pending (); }
UInt32 ReferenceSetBase::GetSize () const { return 0; }
Result<UInt32> ReferenceSetBase::GetReferenceId (UInt32) const { return Pending (); }
Result<bool> ReferenceSetBase::IsReferenceIdDefined (UInt32) const { return Pending (); }
std::optional<Error> ReferenceSetBase::CheckGet (const char*, Domain, const API_Token&) { return Pending (); }
Result<void> ReferenceSetBase::Modifier::Delete (UInt32) { return Pending (); }

bool AngleSetBase::Exists () const { return false; }
GS::UniString AngleSetBase::GetName () const { return {}; }
Result<void> AngleSetBase::IsEditable () const { return Pending (); }
UInt32 AngleSetBase::GetSize () const { return 0; }
Result<double> AngleSetBase::GetAngle (UInt32) const { return Pending (); }
Result<bool> AngleSetBase::IsAngleDefined (UInt32) const { return Pending (); }
std::optional<Error> AngleSetBase::CheckGet (const char*, Domain, const API_Token&) { return Pending (); }
Result<void> AngleSetBase::Modifier::Delete (double) { return Pending (); }

}
