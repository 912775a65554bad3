// Deleting the selection, as the Delete key does, inside an undoable step only.
#include "Elements/ElementDeletion.hpp"
#include "Elements/ElementStore.hpp"
#include "Selection/SelectionState.hpp"

#include "ACAPI/APIElements.hpp"
#include "ACAPI/APISelection.hpp"
#include "StandIn/Calls.hpp"

using namespace acstub::model;

namespace {

// The selected elements seen from the current database, in selection order.
std::vector<API_Guid> DeletionSelectedElements (const Session& session)
{
	std::vector<API_Guid> selected;
	for (const API_Guid& guid : TheSelectionState ().selection) {
		const ElementData* element = FindElement (session.project, guid);
		if (element != nullptr && IsSeenFromCurrentDatabase (session, *element))
			selected.push_back (guid);
	}
	return selected;
}

}

// What the Delete key does: the selected elements that may be deleted go, the others stay
// selected; when none may, the first one's refusal.
GSErrCode ACAPI_Element_DeleteSelected ()
{
	if (GSErrCode err = acstub::Call ("ACAPI_Element_DeleteSelected"))
		return err;
	{
		Session& session = TheSession ();
		Lock lock (session.mutex);
		if (!InUndoScope (session))
			return APIERR_NEEDSUNDOSCOPE;
		const std::vector<API_Guid> selected = DeletionSelectedElements (session);
		if (selected.empty ())
			return APIERR_NOSEL;
		std::vector<API_Guid> deletable;
		GSErrCode firstRefusal = NoError;
		const std::unordered_set<API_Guid> listed (selected.begin (), selected.end ());
		for (const API_Guid& guid : selected) {
			const GSErrCode refused = CheckDeletable (session, guid, listed);
			if (refused == NoError)
				deletable.push_back (guid);
			else if (firstRefusal == NoError)
				firstRefusal = refused;
		}
		if (deletable.empty ())
			return firstRefusal;
		EraseWithDependents (session, deletable);
	}
	DeliverPendingEvents ();
	return NoError;
}
