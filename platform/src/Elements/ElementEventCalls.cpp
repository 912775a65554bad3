// Installing the add-on's element event handlers.
#include "Elements/ElementAccess.hpp"

#include "StandIn/Calls.hpp"

#include <algorithm>

using namespace acstub::model;

// Keeps the add-on's element event handlers in the session and sends events towards them.
// New-element handlers are stored one per element type, while there is a single observer handler
// and a separate list of observed elements. The calls change this state under the session lock.
// FireElementEvent queues an event under the same lock and then has the pending ones delivered.
GSErrCode ACAPI_Element_CatchNewElement (const API_ToolBoxItem* elemType, APIElementEventHandlerProc* handler)
{
	const API_ElemTypeID type = elemType != nullptr ? elemType->type.typeID : API_ZombieElemID;
	if (GSErrCode err = acstub::Call ("ACAPI_Element_CatchNewElement", std::to_string (type)))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// Dropping the type's earlier entry first keeps one handler per type and makes a null handler
	// an uninstall.
	std::erase_if (session.newElementCatchers, [&] (const NewElementCatcher& catcher) { return catcher.type.typeID == type; });
	if (handler != nullptr)
		session.newElementCatchers.push_back ({ API_ElemType (type), handler });
	return NoError;
}

GSErrCode ACAPI_Element_InstallElementObserver (APIElementEventHandlerProc* handler)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Element_InstallElementObserver"))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	session.observer = handler;
	return NoError;
}

GSErrCode ACAPI_Element_AttachObserver (const API_Guid& elemGuid, GSFlags /*flags*/)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Element_AttachObserver", ElementKey (elemGuid)))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (FindElement (session.project, elemGuid) == nullptr)
		return APIERR_BADID;
	// Attaching twice still leaves one entry, so a single detach is enough.
	if (std::find (session.observedElements.begin (), session.observedElements.end (), elemGuid) == session.observedElements.end ())
		session.observedElements.push_back (elemGuid);
	return NoError;
}

GSErrCode ACAPI_Element_DetachObserver (const API_Guid& elemGuid)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Element_DetachObserver", ElementKey (elemGuid)))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (std::erase (session.observedElements, elemGuid) == 0)
		return APIERR_BADID;
	return NoError;
}

namespace acstub {

void FireElementEvent (API_ElementDBEventID event, const API_Guid& guid)
{
	{
		Session& session = TheSession ();
		Lock lock (session.mutex);
		API_Elem_Head header {};
		header.guid = guid;
		// An element no longer in the project is still reported, with a header holding only its
		// guid.
		if (const ElementData* element = FindElement (session.project, guid))
			header = element->element.header;
		QueueEvent (session, event, header);
	}
	DeliverPendingEvents ();
}

}
