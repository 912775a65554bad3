#include "Commands/Classification/Imports/ClassificationItemGuids.hpp"

#include <vector>

GSErrCode AddClassificationItemGuids (const GS::Array<API_ClassificationItem>& items, GuidSet& guids)
{
	// An explicit stack, so a deep tree cannot exhaust the call stack; pushed in reverse to visit
	// siblings in Archicad's order.
	std::vector<API_Guid> pending;
	const auto pushReversed = [&pending] (const GS::Array<API_ClassificationItem>& list) {
		for (UIndex i = list.GetSize (); i > 0; --i)
			pending.push_back (list[i - 1].guid);
	};
	pushReversed (items);
	GSErrCode firstFailure = NoError;
	while (!pending.empty ()) {
		const API_Guid guid = pending.back ();
		pending.pop_back ();
		// A guid seen already would make the walk circle; Archicad's trees have none.
		if (!guids.Add (guid))
			continue;
		GS::Array<API_ClassificationItem> children;
		if (const GSErrCode err = ACAPI_Classification_GetClassificationItemChildren (guid, children); err != NoError) {
			if (firstFailure == NoError)
				firstFailure = err;
			continue;
		}
		pushReversed (children);
	}
	return firstFailure;
}

GSErrCode AllClassificationGuids (GuidSet& guids)
{
	GS::Array<API_ClassificationSystem> systems;
	if (const GSErrCode err = ACAPI_Classification_GetClassificationSystems (systems); err != NoError)
		return err;
	GSErrCode firstFailure = NoError;
	for (const API_ClassificationSystem& system : systems) {
		guids.Add (system.guid);
		GS::Array<API_ClassificationItem> rootItems;
		GSErrCode err = ACAPI_Classification_GetClassificationSystemRootItems (system.guid, rootItems);
		if (err == NoError)
			err = AddClassificationItemGuids (rootItems, guids);
		if (firstFailure == NoError)
			firstFailure = err;
	}
	return firstFailure;
}
