// Deleting design options, sets and combinations by id: one delete call per item, all of them in
// one undoable step. What goes with a deleted object (a set's options, the elements' links, the
// combinations' active options) is Archicad's doing.
#include "Commands/DesignOptions/DesignOptionsCommands.hpp"
#include "Commands/DesignOptions/DesignOptionBatch.hpp"

using namespace DesignOptionsCommon;
using namespace DesignOptionBatch;

namespace {

template <typename Object>
struct DeletionKind {
	const char* listField;
	const char* failureMessage;		// with Archicad's code, when the manager or the list fails
	const char* stepTitle;
	const char* idField;
	const char* missingIdMessage;
	const char* notFoundMessage;
	const char* refusalMessage;
	ListReader<Object> readAll;
	ACAPI::Result<void> (DesignOptionManager::*remove) (const Object&) const;
};

// The list is read once, before the step: an id given twice finds its object again, and Archicad
// answers the second delete.
template <typename Object>
GS::ObjectState RunDeletion (const GS::ObjectState& parameters, const DeletionKind<Object>& kind)
{
	return RunOnLookupList<Object> (parameters, kind.listField, kind.failureMessage, kind.readAll, kind.stepTitle,
		[&] (const DesignOptionManager& manager, const LookupList<Object>& objects, const GS::ObjectState& item) {
			const GS::Guid guid = GetGuidOfField (item, kind.idField);
			if (guid.IsNull ())
				return CreateFailedExecutionResult (APIERR_BADPARS, kind.missingIdMessage);
			const std::optional<Object> object = objects.FindByGuid (guid);
			if (!object.has_value ())
				return CreateFailedExecutionResult (APIERR_BADID, kind.notFoundMessage);
			return ResultOfCall ((manager.*kind.remove) (*object), kind.refusalMessage);
		});
}

const DeletionKind<DesignOption> OptionDeletion {
	"designOptions", "Unable to delete design options.", "Delete Design Options",
	DesignOptionIdField,
	"Missing or invalid 'designOptionId' parameter",
	"Not found design option with the given 'designOptionId' parameter",
	"Failed to delete design option.",
	&ReadAllDesignOptions,
	&DesignOptionManager::DeleteDesignOption,
};

const DeletionKind<DesignOptionSet> SetDeletion {
	"designOptionSets", "Unable to delete design option sets.", "Delete Design Option Sets",
	DesignOptionSetIdField,
	"Missing or invalid 'designOptionSetId' parameter",
	"Not found design option set with the given 'designOptionSetId' parameter",
	"Failed to delete design option set.",
	&ReadDesignOptionSets,
	&DesignOptionManager::DeleteDesignOptionSet,
};

const DeletionKind<DesignOptionCombination> CombinationDeletion {
	"designOptionCombinations", "Unable to delete design option combinations.", "Delete Design Option Combinations",
	DesignOptionCombinationIdField,
	"Missing or invalid 'designOptionCombinationId' parameter",
	"Not found design option combination with the given 'designOptionCombinationId' parameter",
	"Failed to delete design option combination.",
	&ReadDesignOptionCombinations,
	&DesignOptionManager::DeleteDesignOptionCombination,
};

}

GS::ObjectState DeleteDesignOptionsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return RunDeletion (parameters, OptionDeletion);
}

GS::ObjectState DeleteDesignOptionSetsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return RunDeletion (parameters, SetDeletion);
}

GS::ObjectState DeleteDesignOptionCombinationsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return RunDeletion (parameters, CombinationDeletion);
}
