// ACAPI::DesignOptions over the DesignOptions domain's store.
#include "ACAPI/DesignOptions.hpp"

#include "ObjectAPI/ObjectAPIState.hpp"

#include "ACAPI/APIErrors.hpp"

namespace ACAPI::DesignOptions {

using acstub::objectapi::MakeError;

namespace {

Error NotYet ()
{
	return MakeError (APIERR_GENERAL, "Design options are not available.");
}

}

GSErrCode DesignOptionSet::CheckAlive () const { return APIERR_BADID; }
GS::UniString DesignOptionSet::GetName () const { return {}; }
Result<void> DesignOptionSet::IsEditable () const { return NotYet (); }
Result<void> DesignOptionSet::SetName (const GS::UniString&) const { return NotYet (); }

GSErrCode DesignOption::CheckAlive () const { return APIERR_BADID; }
GS::UniString DesignOption::GetName () const { return {}; }
GS::UniString DesignOption::GetId () const { return {}; }
GS::UniString DesignOption::GetOwnerSetName () const { return {}; }
Result<void> DesignOption::IsEditable () const { return NotYet (); }
Result<void> DesignOption::SetName (const GS::UniString&) const { return NotYet (); }
Result<void> DesignOption::SetId (const GS::UniString&) const { return NotYet (); }

GSErrCode DesignOptionCombination::CheckAlive () const { return APIERR_BADID; }
GS::UniString DesignOptionCombination::GetName () const { return {}; }
Result<void> DesignOptionCombination::IsEditable () const { return NotYet (); }
Result<void> DesignOptionCombination::SetName (const GS::UniString&) const { return NotYet (); }

HotlinkDesignOptionTable::HotlinkDesignOptionTable (const GS::Guid& nodeGuid, HotlinkDesignOptionFilterMode filterMode, std::vector<Set> sets,
													std::vector<GS::UniString> combinations, std::optional<GS::UniString> activeCombination)
	: nodeGuid (nodeGuid), filterMode (filterMode), sets (std::move (sets)), combinations (std::move (combinations)), activeCombination (std::move (activeCombination))
{
}

std::vector<GS::UniString> HotlinkDesignOptionTable::GetSetsNames () const
{
	std::vector<GS::UniString> names;
	for (const Set& set : sets)
		names.push_back (set.name);
	return names;
}

std::vector<GS::UniString> HotlinkDesignOptionTable::GetOptionsNamesOfSet (const GS::UniString& setName) const
{
	for (const Set& set : sets)
		if (set.name == setName)
			return set.options;
	return {};
}

std::optional<GS::UniString> HotlinkDesignOptionTable::GetActiveOptionInSet (const GS::UniString& setName) const
{
	for (const Set& set : sets)
		if (set.name == setName)
			return set.activeOption;
	return std::nullopt;
}

std::vector<GS::UniString> HotlinkDesignOptionTable::GetCombinationsNames () const { return combinations; }
std::optional<GS::UniString> HotlinkDesignOptionTable::GetActiveCombination () const { return activeCombination; }

Result<DesignOptionManager> DesignOptionManager::Create (const API_Token&) { return NotYet (); }
Result<std::vector<DesignOptionSet>> DesignOptionManager::GetDesignOptionSets () const { return NotYet (); }
Result<std::vector<DesignOption>> DesignOptionManager::GetDesignOptionsOfSet (const DesignOptionSet&) const { return NotYet (); }
Result<std::vector<DesignOption>> DesignOptionManager::GetAllDesignOptions () const { return NotYet (); }
Result<std::vector<DesignOptionCombination>> DesignOptionManager::GetDesignOptionCombinations () const { return NotYet (); }
Result<std::vector<DesignOption>> DesignOptionManager::GetActiveDesignOptionsOfCombination (const DesignOptionCombination&) const { return NotYet (); }
Result<std::vector<GS::Guid>> DesignOptionManager::GetElementsOfDesignOption (const DesignOption&) const { return NotYet (); }
Result<DesignOptionStatus> DesignOptionManager::GetDesignOptionStatusOf (const GS::Guid&) const { return NotYet (); }
Result<void> DesignOptionManager::CanBeMovedToOtherDesignOption (const GS::Guid&) const { return NotYet (); }
Result<void> DesignOptionManager::RelinkElementToDesignOption (const GS::Guid&, const std::optional<DesignOption>&) const { return NotYet (); }
Result<GS::Guid> DesignOptionManager::GetTWID () const { return NotYet (); }
Result<DesignOptionSet> DesignOptionManager::CreateDesignOptionSet (const std::optional<DesignOptionSet>&, const GS::UniString&) const { return NotYet (); }
Result<DesignOption> DesignOptionManager::CreateDesignOption (const DesignOptionSet&, const std::optional<DesignOption>&, const GS::UniString&, const GS::UniString&) const { return NotYet (); }
Result<DesignOptionCombination> DesignOptionManager::CreateDesignOptionCombination (const GS::UniString&) const { return NotYet (); }
Result<DesignOptionCombination> DesignOptionManager::DuplicateDesignOptionCombination (const DesignOptionCombination&) const { return NotYet (); }
Result<void> DesignOptionManager::SetActiveOptionsInCombination (const DesignOptionCombination&, const std::vector<DesignOption>&) const { return NotYet (); }
Result<void> DesignOptionManager::ActivateDesignOptionInCombination (const DesignOptionCombination&, const DesignOption&) const { return NotYet (); }
Result<void> DesignOptionManager::DeactivateDesignOptionInCombination (const DesignOptionCombination&, const DesignOption&) const { return NotYet (); }
Result<void> DesignOptionManager::MoveDesignOptionToOtherSet (const DesignOption&, const DesignOptionSet&) const { return NotYet (); }
Result<void> DesignOptionManager::MoveDesignOptionSet (const DesignOptionSet&, const std::optional<DesignOptionSet>&) const { return NotYet (); }
Result<void> DesignOptionManager::MoveDesignOptionWithinSet (const DesignOption&, const std::optional<DesignOption>&) const { return NotYet (); }
Result<void> DesignOptionManager::SetDesignOptionAsDefault (const std::optional<DesignOption>&) const { return NotYet (); }
Result<std::optional<DesignOption>> DesignOptionManager::GetDefaultDesignOption () const { return NotYet (); }
Result<void> DesignOptionManager::DeleteDesignOption (const DesignOption&) const { return NotYet (); }
Result<void> DesignOptionManager::DeleteDesignOptionSet (const DesignOptionSet&) const { return NotYet (); }
Result<void> DesignOptionManager::DeleteDesignOptionCombination (const DesignOptionCombination&) const { return NotYet (); }
Result<HotlinkDesignOptionTable> DesignOptionManager::GetHotlinkDesignOptionTable (const API_HotlinkNode&) const { return NotYet (); }

Result<void> DesignOptionsManipulationRightsChecker::CheckCreationRights () { return NotYet (); }

}
