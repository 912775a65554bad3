// Running a placed library part's parameter script on its own parameters.
#include "Elements/ElementAccess.hpp"
#include "Elements/ElementStore.hpp"
#include "Library/ParameterScripts.hpp"

#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APILibraryParts.hpp"
#include "StandIn/Calls.hpp"

using namespace acstub::model;

GSErrCode ACAPI_LibraryManagement_RunGDLParScript (const API_Elem_Head* elemHead, UInt32 /*mask*/)
{
	if (GSErrCode err = acstub::Call ("ACAPI_LibraryManagement_RunGDLParScript", elemHead != nullptr ? ElementKey (elemHead->guid) : ""))
		return err;
	if (elemHead == nullptr)
		return APIERR_BADPARS;
	GSErrCode err = NoError;
	{
		Session& session = TheSession ();
		Lock lock (session.mutex);
		const ElementData* stored = FindElement (session.project, elemHead->guid);
		if (stored == nullptr || !IsSeenFromCurrentDatabase (session, *stored))
			return APIERR_BADID;
		const LibraryPartData* part = FindPartData (session.project, LibraryPartOfElement (stored->element));
		if (part == nullptr)
			return APIERR_BADID;
		// The script changes the element, so it runs only where a change may.
		if (!InUndoScope (session))
			return APIERR_NEEDSUNDOSCOPE;
		ElementData changed = *stored;
		double a = 0.0;
		double b = 0.0;
		std::vector<acstub::StoredAddPar> list = ElementParameterList (session.project, *stored, a, b);
		RunPartScript (*part, list);
		changed.memo.params = std::move (list);
		SettleLabelTextSize (changed);
		changed.element.header.modiStamp = NextStamp (session.project);
		PutElement (session.project, changed);
		QueueEvent (session, APINotifyElement_Change, FindElement (session.project, elemHead->guid)->element.header);
	}
	DeliverPendingEvents ();
	return err;
}
