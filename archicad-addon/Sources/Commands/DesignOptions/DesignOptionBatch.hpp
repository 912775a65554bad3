// The frame that the batch commands moving, reordering and deleting design option objects share:
// the manager, the request's list, one look-up list read before the step, then one undoable step
// with one execution result per item.
#pragma once

#include "Commands/DesignOptions/DesignOptionsCommon.hpp"

namespace DesignOptionBatch {

template <typename Object>
using ListReader = GS::Optional<GS::ObjectState> (*) (const DesignOptionManager&, const GS::UniString&, DesignOptionsCommon::LookupList<Object>&);

template <typename Object>
using ItemHandler = std::function<GS::ObjectState (const DesignOptionManager&, const DesignOptionsCommon::LookupList<Object>&, const GS::ObjectState&)>;

// The failure message goes with Archicad's code when the manager or the list cannot be had; a
// step Archicad did not run answers its error, never an empty list.
template <typename Object>
GS::ObjectState RunOnLookupList (const GS::ObjectState& parameters, const char* listField, const char* failureMessage, ListReader<Object> readList,
								 const char* stepTitle, const ItemHandler<Object>& handleItem)
{
	using namespace DesignOptionsCommon;
	std::optional<DesignOptionManager> manager;
	if (GS::Optional<GS::ObjectState> failed = CreateManager (manager, failureMessage); failed.HasValue ())
		return failed.Get ();
	ObjectItems items;
	if (GS::Optional<GS::ObjectState> failed = GetListParameter (parameters, listField, items); failed.HasValue ())
		return failed.Get ();
	LookupList<Object> objects;
	if (GS::Optional<GS::ObjectState> failed = readList (*manager, failureMessage, objects); failed.HasValue ())
		return failed.Get ();
	return RunItemsInStep (stepTitle, "executionResults", items, [&] (const GS::ObjectState& item) {
		return handleItem (*manager, objects, item);
	});
}

// Success, or Archicad's code with the command's fixed message.
inline GS::ObjectState ResultOfCall (const ACAPI::Result<void>& result, const char* refusalMessage)
{
	if (result.IsErr ())
		return CreateFailedExecutionResult (result.UnwrapErr ().code, refusalMessage);
	return CreateSuccessfulExecutionResult ();
}

}
