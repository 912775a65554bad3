// Where design options stand: moving options into another set (named by its name), reordering
// sets and the options of a set, and the default design option.
#include "Commands/DesignOptions/DesignOptionsCommands.hpp"
#include "Commands/DesignOptions/DesignOptionBatch.hpp"

using namespace DesignOptionsCommon;
using namespace DesignOptionBatch;

namespace {

constexpr const char* ModifyFailureMessage = "Unable to modify design options.";

// The target set is the first of the sets list with exactly that name.
GS::ObjectState MoveToSet (const DesignOptionManager& manager, const DesignOptionLookup& options, const DesignOptionSetLookup& sets,
						   const GS::ObjectState& item)
{
	const GS::Guid optionGuid = GetGuidOfField (item, DesignOptionIdField);
	if (optionGuid.IsNull ())
		return CreateFailedExecutionResult (APIERR_BADPARS, "Missing or invalid 'designOptionId' parameter");
	const std::optional<DesignOption> option = options.FindByGuid (optionGuid);
	if (!option.has_value ())
		return CreateFailedExecutionResult (APIERR_BADID, "Not found design option with the given 'designOptionId' parameter");
	GS::UniString setName;
	if (!item.Get ("setName", setName))
		return CreateFailedExecutionResult (APIERR_BADPARS, "Missing or invalid 'setName' parameter");
	const std::optional<DesignOptionSet> set = sets.FindByName (setName);
	if (!set.has_value ())
		return CreateFailedExecutionResult (APIERR_BADNAME, "Not found design option set with the given 'setName'");
	return ResultOfCall (manager.MoveDesignOptionToOtherSet (*option, *set), "Failed to move design option.");
}

template <typename Object>
struct ReorderKind {
	const char* listField;
	const char* failureMessage;		// with Archicad's code, when the manager or the list fails
	const char* stepTitle;
	const char* idField;
	const char* missingIdMessage;
	const char* notFoundMessage;
	const char* anchorField;
	const char* invalidAnchorMessage;
	const char* notFoundAnchorMessage;
	const char* refusalMessage;
	ListReader<Object> readAll;
	ACAPI::Result<void> (DesignOptionManager::*move) (const Object&, const std::optional<Object>&) const;
};

// Without the anchor field the object goes last; a field that is there must name an object.
template <typename Object>
GS::ObjectState MoveBeforeAnchor (const DesignOptionManager& manager, const LookupList<Object>& objects, const ReorderKind<Object>& kind,
								  const GS::ObjectState& item)
{
	const GS::Guid guid = GetGuidOfField (item, kind.idField);
	if (guid.IsNull ())
		return CreateFailedExecutionResult (APIERR_BADPARS, kind.missingIdMessage);
	const std::optional<Object> moved = objects.FindByGuid (guid);
	if (!moved.has_value ())
		return CreateFailedExecutionResult (APIERR_BADID, kind.notFoundMessage);
	std::optional<Object> anchor;
	if (item.Contains (kind.anchorField)) {
		const GS::Guid anchorGuid = GetGuidOfField (item, kind.anchorField);
		if (anchorGuid.IsNull ())
			return CreateFailedExecutionResult (APIERR_BADPARS, kind.invalidAnchorMessage);
		anchor = objects.FindByGuid (anchorGuid);
		if (!anchor.has_value ())
			return CreateFailedExecutionResult (APIERR_BADID, kind.notFoundAnchorMessage);
	}
	return ResultOfCall ((manager.*kind.move) (*moved, anchor), kind.refusalMessage);
}

// The moves are made one after the other, each from the order the earlier ones left; the objects
// are those the command found before its step.
template <typename Object>
GS::ObjectState RunReorder (const GS::ObjectState& parameters, const ReorderKind<Object>& kind)
{
	return RunOnLookupList<Object> (parameters, kind.listField, kind.failureMessage, kind.readAll, kind.stepTitle,
		[&] (const DesignOptionManager& manager, const LookupList<Object>& objects, const GS::ObjectState& item) {
			return MoveBeforeAnchor (manager, objects, kind, item);
		});
}

const ReorderKind<DesignOptionSet> SetReorder {
	"designOptionSets", "Unable to reorder design option sets.", "Reorder Design Option Sets",
	DesignOptionSetIdField,
	"Missing or invalid 'designOptionSetId' parameter",
	"Not found design option set with the given 'designOptionSetId' parameter",
	"beforeDesignOptionSetId",
	"Invalid 'beforeDesignOptionSetId' parameter",
	"Not found design option set with the given 'beforeDesignOptionSetId' parameter",
	"Failed to move design option set.",
	&ReadDesignOptionSets,
	&DesignOptionManager::MoveDesignOptionSet,
};

// The anchor is any design option of the project; one of another set is Archicad's to refuse.
const ReorderKind<DesignOption> OptionReorder {
	"designOptions", "Unable to reorder design options.", "Reorder Design Options",
	DesignOptionIdField,
	"Missing or invalid 'designOptionId' parameter",
	"Not found design option with the given 'designOptionId' parameter",
	"beforeDesignOptionId",
	"Invalid 'beforeDesignOptionId' parameter",
	"Not found design option with the given 'beforeDesignOptionId' parameter",
	"Failed to move design option within its set.",
	&ReadAllDesignOptions,
	&DesignOptionManager::MoveDesignOptionWithinSet,
};

}

GS::ObjectState MoveDesignOptionsToAnotherSetCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	std::optional<DesignOptionManager> manager;
	if (GS::Optional<GS::ObjectState> failed = CreateManager (manager, ModifyFailureMessage); failed.HasValue ())
		return failed.Get ();
	ObjectItems items;
	if (GS::Optional<GS::ObjectState> failed = GetListParameter (parameters, "designOptionAndSetPairs", items); failed.HasValue ())
		return failed.Get ();
	DesignOptionLookup options;
	if (GS::Optional<GS::ObjectState> failed = ReadAllDesignOptions (*manager, ModifyFailureMessage, options); failed.HasValue ())
		return failed.Get ();
	DesignOptionSetLookup sets;
	if (GS::Optional<GS::ObjectState> failed = ReadDesignOptionSets (*manager, ModifyFailureMessage, sets); failed.HasValue ())
		return failed.Get ();
	return RunItemsInStep ("Move Design Options to Another Set", "executionResults", items, [&] (const GS::ObjectState& item) {
		return MoveToSet (*manager, options, sets, item);
	});
}

GS::ObjectState ReorderDesignOptionSetsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return RunReorder (parameters, SetReorder);
}

GS::ObjectState ReorderDesignOptionsInSetCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return RunReorder (parameters, OptionReorder);
}

// Every failure is the one execution result. The step returns Archicad's code when Archicad
// refuses, so nothing of the refused change stays; a step Archicad did not run is a failure too.
GS::ObjectState SetDefaultDesignOptionCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	std::optional<DesignOptionManager> manager;
	if (GS::Optional<GS::ObjectState> failed = CreateManager (manager, ModifyFailureMessage); failed.HasValue ())
		return CreateFailedExecutionResult (failed.Get ());

	std::optional<DesignOption> chosen;
	if (parameters.Contains (DesignOptionIdField)) {
		const GS::Guid guid = GetGuidOfField (parameters, DesignOptionIdField);
		if (guid.IsNull ())
			return CreateFailedExecutionResult (APIERR_BADPARS, "Invalid 'designOptionId' parameter");
		DesignOptionLookup options;
		if (GS::Optional<GS::ObjectState> failed = ReadAllDesignOptions (*manager, ModifyFailureMessage, options); failed.HasValue ())
			return CreateFailedExecutionResult (failed.Get ());
		chosen = options.FindByGuid (guid);
		if (!chosen.has_value ())
			return CreateFailedExecutionResult (APIERR_BADID, "Not found design option with the given 'designOptionId' parameter");
	}

	GSErrCode refusal = NoError;
	const GS::Optional<GS::ObjectState> notRun = RunUndoableStep ("Set Default Design Option", [&] () -> GSErrCode {
		const ACAPI::Result<void> set = manager->SetDesignOptionAsDefault (chosen);
		// A refusal must roll the step back, also one that came without a code.
		if (set.IsErr ())
			refusal = set.UnwrapErr ().code != NoError ? set.UnwrapErr ().code : APIERR_GENERAL;
		return refusal;
	});
	if (notRun.HasValue ())
		return CreateFailedExecutionResult (notRun.Get ());
	if (refusal != NoError)
		return CreateFailedExecutionResult (refusal, "Failed to set the default design option.");
	return CreateSuccessfulExecutionResult ();
}
