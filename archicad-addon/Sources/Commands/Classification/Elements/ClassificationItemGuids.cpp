// The walk over classification item trees; see the header.
#include "Commands/Classification/Elements/ClassificationItemGuids.hpp"

#include <vector>

GSErrCode AddClassificationItemGuids (const GS::Array<API_ClassificationItem>& items, GuidSet& guids)
{
	// An explicit stack, so that a deep tree cannot exhaust the call stack; lists go on it in
	// reverse, so that siblings are visited in Archicad's order.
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
		// A guid seen before would make the walk circle.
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
