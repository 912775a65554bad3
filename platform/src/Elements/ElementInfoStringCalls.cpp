// The element's info string (its Element ID), changed on its own.
#include "Elements/ChangeGate.hpp"
#include "Elements/ElementAccess.hpp"

#include "StandIn/Calls.hpp"

using namespace acstub::model;

// Replaces the info string in an element's memo. Arguments, undo scope, existence and editability
// are checked in that order, and the first failure returns before anything is written. The change
// event is queued under the session lock and delivered once the block has released it.
GSErrCode ACAPI_Element_ChangeElementInfoString (const API_Guid* guid, const GS::UniString* infoString)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Element_ChangeElementInfoString", guid != nullptr ? ElementKey (*guid) : std::string ()))
		return err;
	if (guid == nullptr || infoString == nullptr)
		return APIERR_BADPARS;
	{
		Session& session = TheSession ();
		Lock lock (session.mutex);
		if (!InUndoScope (session))
			return APIERR_NEEDSUNDOSCOPE;
		const ElementData* element = FindElement (session.project, *guid);
		if (element == nullptr)
			return APIERR_BADID;
		if (GSErrCode refused = CheckElementEditable (session.project, *element); refused != NoError)
			return refused;
		ElementData changed = *element;
		changed.memo.elemInfoString = *infoString;
		changed.element.header.modiStamp = NextStamp (session.project);
		PutElement (session.project, changed);
		// Looked up again so that the event carries the new modiStamp.
		QueueEvent (session, APINotifyElement_Change, FindElement (session.project, *guid)->element.header);
	}
	DeliverPendingEvents ();
	return NoError;
}
