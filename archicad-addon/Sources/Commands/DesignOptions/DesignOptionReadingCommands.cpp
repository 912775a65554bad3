// Listing the design options, the sets with their options, and the combinations with their active
// options, each with its editability. A set's or a combination's options that cannot be read fail
// the listing: an empty list would read as a set or combination without options.
#include "Commands/DesignOptions/DesignOptionsCommands.hpp"
#include "Commands/DesignOptions/DesignOptionsCommon.hpp"

#include "ACAPI/APIApplicationInfo.hpp"

using namespace DesignOptionsCommon;

namespace {

// The project info record owns what the call allocates.
struct ProjectInfoRecord {
	// The empty braces set the pointers to null. The destructor depends on this when the project
	// call fails before it has allocated anything, since deleting a null pointer does nothing.
	API_ProjectInfo info {};
	// Cleanup in the destructor covers every return of the function that holds the record. The
	// record must not be copied, because both copies would delete the same objects.
	~ProjectInfoRecord ()
	{
		delete info.location;
		delete info.location_team;
		delete info.projectPath;
		delete info.projectName;
	}
};

// The Teamwork identifier of the project's design options, only in a Teamwork project; every
// failure on the way just leaves it out.
GS::Optional<GS::Guid> GetTeamworkIdentifier (const DesignOptionManager& manager)
{
	ProjectInfoRecord project;
	// The teamwork flag is looked at only after the call succeeded. In a solo project the function
	// ends here, and the manager is not asked for an identifier.
	if (ACAPI_ProjectOperation_Project (&project.info) != NoError || !project.info.teamwork)
		return GS::NoValue;
	const ACAPI::Result<GS::Guid> twid = manager.GetTWID ();
	// A null identifier is treated like a failed call, so the answer never shows a null guid as if
	// it were a real one.
	if (twid.IsErr () || twid.Unwrap ().IsNull ())
		return GS::NoValue;
	return twid.Unwrap ();
}

}

// The request parameters are ignored: all options of the project are listed. A project without
// options gives no entries, while a failed read gives an error response.
GS::ObjectState GetDesignOptionsCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	static const GS::UniString FixedMessage = "Unable to retrieve design options.";
	std::optional<DesignOptionManager> manager;
	if (GS::Optional<GS::ObjectState> error = CreateManager (manager, FixedMessage); error.HasValue ())
		return error.Get ();
	const ACAPI::Result<std::vector<DesignOption>> options = manager->GetAllDesignOptions ();
	if (options.IsErr ())
		return CreateErrorResponse (options.UnwrapErr ().code, FixedMessage);

	GS::ObjectState answer;
	const auto addOption = answer.AddList<GS::ObjectState> ("designOptions");
	for (const DesignOption& option : options.Unwrap ()) {
		GS::ObjectState details;
		AddDesignOptionDetails (option, true, details);
		addOption (std::move (details));
	}
	return answer;
}

// Each set is listed with the ids of its options only; their names and other details come from the
// command that lists the design options.
GS::ObjectState GetDesignOptionSetsCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	static const GS::UniString FixedMessage = "Unable to retrieve design option sets.";
	std::optional<DesignOptionManager> manager;
	if (GS::Optional<GS::ObjectState> error = CreateManager (manager, FixedMessage); error.HasValue ())
		return error.Get ();
	const ACAPI::Result<std::vector<DesignOptionSet>> sets = manager->GetDesignOptionSets ();
	if (sets.IsErr ())
		return CreateErrorResponse (sets.UnwrapErr ().code, FixedMessage);

	GS::ObjectState answer;
	const auto addSet = answer.AddList<GS::ObjectState> ("designOptionSets");
	for (const DesignOptionSet& set : sets.Unwrap ()) {
		GS::ObjectState details;
		details.Add (DesignOptionSetIdField, CreateGuidObjectState (set.GetGuid ()));
		details.Add ("name", set.GetName ());
		AddEditabilityPair (set.IsEditable (), details);
		const ACAPI::Result<std::vector<DesignOption>> options = manager->GetDesignOptionsOfSet (set);
		// Returning from inside the loop drops the answer built so far. With three sets of which
		// the second cannot be read, the caller gets just the error, not the first set.
		if (options.IsErr ())
			return CreateErrorResponse (options.UnwrapErr ().code, FixedMessage);
		details.Add ("designOptions", CreateDesignOptionIdItems (options.Unwrap ()));
		addSet (std::move (details));
	}
	// The identifier belongs to the project, so it stands beside the list and not in each set. The
	// field is left out altogether when there is none, and callers must expect that.
	if (const GS::Optional<GS::Guid> teamworkId = GetTeamworkIdentifier (*manager); teamworkId.HasValue ())
		answer.Add ("teamworkId", CreateGuidObjectState (teamworkId.Get ()));
	return answer;
}

// This follows the same pattern as the sets, with one more call per combination for its active
// options. The list of combinations alone does not supply them.
GS::ObjectState GetDesignOptionCombinationsCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	static const GS::UniString FixedMessage = "Unable to get design option combinations.";
	std::optional<DesignOptionManager> manager;
	if (GS::Optional<GS::ObjectState> error = CreateManager (manager, FixedMessage); error.HasValue ())
		return error.Get ();
	const ACAPI::Result<std::vector<DesignOptionCombination>> combinations = manager->GetDesignOptionCombinations ();
	if (combinations.IsErr ())
		return CreateErrorResponse (combinations.UnwrapErr ().code, FixedMessage);

	GS::ObjectState answer;
	const auto addCombination = answer.AddList<GS::ObjectState> ("designOptionCombinations");
	for (const DesignOptionCombination& combination : combinations.Unwrap ()) {
		GS::ObjectState details;
		details.Add (DesignOptionCombinationIdField, CreateGuidObjectState (combination.GetGuid ()));
		details.Add ("name", combination.GetName ());
		AddEditabilityPair (combination.IsEditable (), details);
		const ACAPI::Result<std::vector<DesignOption>> active = manager->GetActiveDesignOptionsOfCombination (combination);
		// As with the sets, one combination whose options cannot be read ends the whole listing
		// with Archicad's code.
		if (active.IsErr ())
			return CreateErrorResponse (active.UnwrapErr ().code, FixedMessage);
		details.Add ("activeDesignOptions", CreateDesignOptionIdItems (active.Unwrap ()));
		// The details are moved into the list, so every field has to be added before this line.
		addCombination (std::move (details));
	}
	return answer;
}
