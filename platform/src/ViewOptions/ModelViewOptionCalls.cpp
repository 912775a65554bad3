// Model view option combinations and the view options of the plan window. The window shows the
// options of the combination it applies until a change gives it options of its own.
#include "Core/FixedText.hpp"
#include "ViewOptions/ViewOptionFields.hpp"
#include "ViewOptions/ViewOptionsStore.hpp"

#include "ACAPI/APIErrors.hpp"
#include "StandIn/Calls.hpp"

#include <atomic>
#include <string>

using namespace acstub::model;

namespace {

// Blocks handed out by ACAPI_Navigator_GetViewOptions and not yet released. It is atomic because
// the release changes it without taking the session's lock.
std::atomic<long> liveGDLBlocks { 0 };

bool IsPlanWindow (const Session& session)
{
	return session.currentType == APIWind_FloorPlanID;
}

std::string HeadKey (const API_ModelViewOptions_Head* head)
{
	if (head == nullptr)
		return "";
	// The guid goes before the name, the same preference as in
	// ACAPI_Navigator_ModelViewOptions_Search, so the key shows what the search will go by.
	if (!IsNullGuid (head->guid))
		return GuidText (head->guid);
	return head->name != nullptr ? head->name->ToCStr ().Get () : "";
}

void FillHead (const ModelViewOptionCombination& combination, Int32 index, API_ModelViewOptions_Head& head)
{
	head.index = index;
	head.flags = combination.flags;
	head.guid = combination.guid;
	// The name goes into a string the caller supplies; a null pointer means the caller does not
	// want it.
	if (head.name != nullptr)
		*head.name = combination.name;
}

}

namespace acstub::model {

long LiveGDLModelViewOptionBlocks ()
{
	return liveGDLBlocks.load ();
}

const ModelViewOptionCombination* FindModelViewOptionCombination (const ProjectState& project, const GS::UniString& name)
{
	// Returns a pointer into the project's own list, valid only until that list changes.
	for (const ModelViewOptionCombination& combination : project.modelViewOptions)
		if (combination.name.IsEqual (name, GS::CaseInsensitive))
			return &combination;
	return nullptr;
}

}

GSErrCode ACAPI_Navigator_ModelViewOptions_GetNum (Int32* count)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Navigator_ModelViewOptions_GetNum"))
		return err;
	if (count == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	*count = static_cast<Int32> (session.project.modelViewOptions.size ());
	return NoError;
}

GSErrCode ACAPI_Navigator_ModelViewOptions_Get (API_ModelViewOptionsType* options)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Navigator_ModelViewOptions_Get", options != nullptr ? std::to_string (options->head.index) : ""))
		return err;
	if (options == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const auto& combinations = session.project.modelViewOptions;
	const Int32 index = options->head.index;
	// Indexes count from 1: with three combinations, 1 to 3 are valid. The test for values below 1
	// must come before the cast, which would turn a negative index into a huge number.
	if (index < 1 || static_cast<size_t> (index) > combinations.size ())
		return APIERR_BADINDEX;
	const ModelViewOptionCombination& combination = combinations[static_cast<size_t> (index - 1)];
	FillHead (combination, index, options->head);
	options->modelViewOpt = combination.options;
	// The assignment above copies the stored pointer and count too; clearing them keeps the caller
	// from releasing or changing memory that is not its own.
	options->modelViewOpt.gdlOptions = nullptr;
	options->modelViewOpt.gdlOptionCount = 0;
	return NoError;
}

GSErrCode ACAPI_Navigator_ModelViewOptions_Search (API_ModelViewOptions_Head* head)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Navigator_ModelViewOptions_Search", HeadKey (head)))
		return err;
	if (head == nullptr || (IsNullGuid (head->guid) && head->name == nullptr))
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const auto& combinations = session.project.modelViewOptions;
	for (size_t i = 0; i < combinations.size (); ++i) {
		// A guid that is set decides alone, and a name given with it is ignored. The name is read
		// only when the guid is null, and the test at the top has made sure that there is one in
		// that case.
		const bool found = !IsNullGuid (head->guid) ? combinations[i].guid == head->guid
													 : combinations[i].name.IsEqual (*head->name, GS::CaseInsensitive);
		if (found) {
			head->index = static_cast<Int32> (i + 1);
			head->flags = combinations[i].flags;
			head->guid = combinations[i].guid;
			return NoError;
		}
	}
	// The head is still as the caller gave it, so the error tells which of the two was searched
	// for without success.
	return IsNullGuid (head->guid) ? APIERR_BADNAME : APIERR_BADID;
}

GSErrCode ACAPI_Navigator_GetViewOptions (API_ViewOptions* options, Int16* index)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Navigator_GetViewOptions"))
		return err;
	if (options == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!IsPlanWindow (session))
		return APIERR_BADDATABASE;
	const PlanViewOptionsData& plan = session.project.planViewOptions;
	options->modelViewOpt = plan.modelViewOptions;
	options->onScreenViewOpt = plan.onScreenViewOptions;
	options->modelViewOpt.gdlOptions = nullptr;
	options->modelViewOpt.gdlOptionCount = 0;
	// The library parts' options of the applied combination, in a block of the caller's own.
	const auto& combinations = session.project.modelViewOptions;
	// Checks the range on every read, so an index of 0, or of 3 when there are only two
	// combinations, simply yields no library part options.
	if (plan.applied >= 1 && static_cast<size_t> (plan.applied) <= combinations.size ()) {
		const auto& gdl = combinations[static_cast<size_t> (plan.applied - 1)].gdlOptions;
		if (!gdl.empty ()) {
			// The caller owns this block and must give it back through
			// ACAPI_FreeGDLModelViewOptionsPtr, whose delete[] matches this new[]. A combination
			// without such options leaves the pointer null, with nothing to release.
			options->modelViewOpt.gdlOptions = new API_GDLModelViewOptions[gdl.size ()];
			std::copy (gdl.begin (), gdl.end (), options->modelViewOpt.gdlOptions);
			options->modelViewOpt.gdlOptionCount = static_cast<Int32> (gdl.size ());
			++liveGDLBlocks;
		}
	}
	if (index != nullptr)
		*index = plan.applied;
	return NoError;
}

GSErrCode ACAPI_Navigator_ChangeViewOptions (const API_ViewOptions* options, const Int16* index)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Navigator_ChangeViewOptions",
									  std::string (options != nullptr ? "options" : "no options") + ":" +
										  (index != nullptr ? std::to_string (*index) : "no index")))
		return err;
	if (options == nullptr && index == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!IsPlanWindow (session))
		return APIERR_BADDATABASE;
	PlanViewOptionsData& plan = session.project.planViewOptions;
	const auto& combinations = session.project.modelViewOptions;
	// Tested before anything is changed, so a wrong index leaves the window's options untouched
	// even if valid options came with it.
	if (index != nullptr && (*index < 1 || static_cast<size_t> (*index) > combinations.size ()))
		return APIERR_BADINDEX;
	// Must be taken before a combination is applied, since the caller's changes are measured
	// against what the window showed until now.
	const API_ModelViewOptions shownBefore = plan.modelViewOptions;
	if (index != nullptr) {
		plan.applied = *index;
		plan.modelViewOptions = combinations[static_cast<size_t> (*index - 1)].options;
	}
	if (options != nullptr) {
		// The caller hands back what it read with its own changes: those changes count, the rest is
		// what the window shows now (the new combination's, when one was applied).
		for (size_t i = 0; i < ModelViewOptionFieldCount; ++i) {
			const ViewOptionField& field = ModelViewOptionFields[i];
			const Int32 given = ReadViewOption (&options->modelViewOpt, field);
			// Say a field showed 1 and the newly applied combination sets it to 3. If the caller
			// hands back 1, it changed nothing and 3 stays; if it hands back 0, that is a change
			// and 0 is written.
			if (given != ReadViewOption (&shownBefore, field))
				WriteViewOption (&plan.modelViewOptions, field, given);
		}
		// These are taken over whole, not field by field like the model view options.
		plan.onScreenViewOptions = options->onScreenViewOpt;
	}
	// The window's record never keeps a block pointer. ACAPI_Navigator_GetViewOptions takes those
	// options afresh from the applied combination.
	plan.modelViewOptions.gdlOptions = nullptr;
	plan.modelViewOptions.gdlOptionCount = 0;
	return NoError;
}

GSErrCode ACAPI_FreeGDLModelViewOptionsPtr (API_GDLModelViewOptions** options)
{
	// A release that reports a failure still releases: the caller has no other way to free the block.
	const GSErrCode err = acstub::Call ("ACAPI_FreeGDLModelViewOptionsPtr");
	if (options == nullptr)
		return APIERR_BADPARS;
	// Releasing a null pointer does nothing. As the caller's pointer is set to null below, a
	// second release through the same variable neither frees twice nor lowers the count again.
	if (*options != nullptr) {
		delete[] *options;
		*options = nullptr;
		--liveGDLBlocks;
	}
	return err;
}
