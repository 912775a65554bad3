// The project's design options as their object interface gives them: ordered sets that hold
// ordered options, ordered combinations with the options active in each, the default option, the
// design option status of elements, and the design option tables of hotlink nodes.
// Sets, options and combinations are handles onto the project's objects: copies share the object,
// one handle sees another's change, and a handle onto an object that is gone answers an error for
// every call that answers a result (its plain getters read empty), never a crash. Changes need an
// undoable step.
#pragma once

#include "ACAPI/APIHotlinks.hpp"
#include "ACAPI/ModifierBase.hpp"
#include "GSRoot/Guid.hpp"

#include <optional>
#include <variant>
#include <vector>

namespace ACAPI::DesignOptions {

class DesignOptionManager;
struct HandleMaker;

class DesignOptionSet : public ObjectBase {
public:
	GSErrCode CheckAlive () const override;

	GS::Guid      GetGuid () const { return guid; }
	GS::UniString GetName () const;

	// Success when the signed-in member may change the set; the error says why not.
	Result<void> IsEditable () const;
	// An empty name is refused; a name that another set has already is not.
	Result<void> SetName (const GS::UniString& name) const;

private:
	friend class DesignOptionManager;
	friend struct HandleMaker;
	explicit DesignOptionSet (const GS::Guid& guid) : guid (guid) {}

	GS::Guid guid;
};

class DesignOption : public ObjectBase {
public:
	GSErrCode CheckAlive () const override;

	GS::Guid      GetGuid () const { return guid; }
	GS::UniString GetName () const;
	// The option's text identifier beside its name; it may be empty and may repeat.
	GS::UniString GetId () const;
	GS::UniString GetOwnerSetName () const;

	Result<void> IsEditable () const;
	Result<void> SetName (const GS::UniString& name) const;
	Result<void> SetId (const GS::UniString& id) const;

private:
	friend class DesignOptionManager;
	friend struct HandleMaker;
	explicit DesignOption (const GS::Guid& guid) : guid (guid) {}

	GS::Guid guid;
};

class DesignOptionCombination : public ObjectBase {
public:
	GSErrCode CheckAlive () const override;

	GS::Guid      GetGuid () const { return guid; }
	GS::UniString GetName () const;

	Result<void> IsEditable () const;
	Result<void> SetName (const GS::UniString& name) const;

private:
	friend class DesignOptionManager;
	friend struct HandleMaker;
	explicit DesignOptionCombination (const GS::Guid& guid) : guid (guid) {}

	GS::Guid guid;
};

// The element's option was deleted: it belongs to no option and is not in the main model either.
class MissingDesignOption {};
// The element is in the main model.
class MainModelDesignOption {};

using DesignOptionStatus = std::variant<DesignOption, MissingDesignOption, MainModelDesignOption>;

// What a hotlink node shows of its source's design options.
enum class HotlinkDesignOptionFilterMode : Int32 {
	MainModelOnly       = 0,
	FilterByOptions     = 1,	// the active option of each set
	FilterByCombination = 2		// the active combination
};

// The design option table of one hotlink node, as it was when it was read: the source's sets,
// options and combinations are known by name only.
class HotlinkDesignOptionTable {
public:
	GS::Guid                      GetNodeGuid () const { return nodeGuid; }
	HotlinkDesignOptionFilterMode GetFilterMode () const { return filterMode; }

	std::vector<GS::UniString>   GetSetsNames () const;
	// Empty for a name the source lacks.
	std::vector<GS::UniString>   GetOptionsNamesOfSet (const GS::UniString& setName) const;
	std::optional<GS::UniString> GetActiveOptionInSet (const GS::UniString& setName) const;
	std::vector<GS::UniString>   GetCombinationsNames () const;
	std::optional<GS::UniString> GetActiveCombination () const;

	struct Set {
		GS::UniString                name;
		std::vector<GS::UniString>   options;
		std::optional<GS::UniString> activeOption;
	};

	HotlinkDesignOptionTable (const GS::Guid& nodeGuid, HotlinkDesignOptionFilterMode filterMode, std::vector<Set> sets,
							  std::vector<GS::UniString> combinations, std::optional<GS::UniString> activeCombination);

private:
	GS::Guid                      nodeGuid;
	HotlinkDesignOptionFilterMode filterMode;
	std::vector<Set>              sets;
	std::vector<GS::UniString>    combinations;
	std::optional<GS::UniString>  activeCombination;
};

class DesignOptionManager {
public:
	// For the add-on that holds the token; a token of no add-on is refused.
	static Result<DesignOptionManager> Create (const API_Token& token);

	// Lists, in the project's order.
	Result<std::vector<DesignOptionSet>>         GetDesignOptionSets () const;
	Result<std::vector<DesignOption>>            GetDesignOptionsOfSet (const DesignOptionSet& set) const;
	Result<std::vector<DesignOption>>            GetAllDesignOptions () const;
	Result<std::vector<DesignOptionCombination>> GetDesignOptionCombinations () const;
	Result<std::vector<DesignOption>>            GetActiveDesignOptionsOfCombination (const DesignOptionCombination& combination) const;

	// Elements.
	Result<std::vector<GS::Guid>> GetElementsOfDesignOption (const DesignOption& option) const;
	// An error for a guid of no element.
	Result<DesignOptionStatus> GetDesignOptionStatusOf (const GS::Guid& elementGuid) const;
	// Annotation and view elements, hotlink instances and hotlinked elements cannot be moved.
	Result<void> CanBeMovedToOtherDesignOption (const GS::Guid& elementGuid) const;
	// No option: into the main model.
	Result<void> RelinkElementToDesignOption (const GS::Guid& elementGuid, const std::optional<DesignOption>& option) const;

	// The guid that names the project's design options in Teamwork; an error outside Teamwork.
	Result<GS::Guid> GetTWID () const;

	// Creation: new sets and options come after the given one, or last when none is given.
	Result<DesignOptionSet>         CreateDesignOptionSet (const std::optional<DesignOptionSet>& after, const GS::UniString& name) const;
	Result<DesignOption>            CreateDesignOption (const DesignOptionSet& set, const std::optional<DesignOption>& after,
														const GS::UniString& name, const GS::UniString& id) const;
	Result<DesignOptionCombination> CreateDesignOptionCombination (const GS::UniString& name) const;
	// The copy comes right after the original, with its active options.
	Result<DesignOptionCombination> DuplicateDesignOptionCombination (const DesignOptionCombination& combination) const;

	// Activation: at most one option of a set is active in a combination.
	Result<void> SetActiveOptionsInCombination (const DesignOptionCombination& combination, const std::vector<DesignOption>& options) const;
	Result<void> ActivateDesignOptionInCombination (const DesignOptionCombination& combination, const DesignOption& option) const;
	Result<void> DeactivateDesignOptionInCombination (const DesignOptionCombination& combination, const DesignOption& option) const;

	// Order: before the anchor, or last when none is given.
	Result<void> MoveDesignOptionToOtherSet (const DesignOption& option, const DesignOptionSet& set) const;
	Result<void> MoveDesignOptionSet (const DesignOptionSet& set, const std::optional<DesignOptionSet>& before) const;
	Result<void> MoveDesignOptionWithinSet (const DesignOption& option, const std::optional<DesignOption>& before) const;

	// No option: the main model is the default.
	Result<void> SetDesignOptionAsDefault (const std::optional<DesignOption>& option) const;
	Result<std::optional<DesignOption>> GetDefaultDesignOption () const;

	// Deleting an option leaves its elements with the missing status; deleting a set deletes its
	// options; combinations lose what was deleted.
	Result<void> DeleteDesignOption (const DesignOption& option) const;
	Result<void> DeleteDesignOptionSet (const DesignOptionSet& set) const;
	Result<void> DeleteDesignOptionCombination (const DesignOptionCombination& combination) const;

	Result<HotlinkDesignOptionTable> GetHotlinkDesignOptionTable (const API_HotlinkNode& node) const;

private:
	DesignOptionManager () = default;
};

class DesignOptionsManipulationRightsChecker {
public:
	// Whether the signed-in member may create design option objects: in a Teamwork project only
	// while holding the lockable object set "DesignOptions".
	static Result<void> CheckCreationRights ();
};

}
