// Running a placed library part's parameter script on its own parameters.
#include "Elements/ChangeGate.hpp"
#include "Elements/ElementAccess.hpp"
#include "Elements/ElementStore.hpp"
#include "Library/ParameterScripts.hpp"

#include "ACAPI/APIElements.hpp"
#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APILibraryParts.hpp"
#include "StandIn/Calls.hpp"

using namespace acstub::model;

namespace {

// The element with the parameters its part's script leaves.
ElementData WithPartScriptRun (const ProjectState& project, const ElementData& stored, const LibraryPartData& part)
{
	ElementData changed = stored;
	double a = 0.0;
	double b = 0.0;
	std::vector<acstub::StoredAddPar> list = ElementParameterList (project, stored, a, b);
	RunPartScript (part, list);
	changed.memo.params = std::move (list);
	return changed;
}

}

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
		if (GSErrCode refused = CheckElementEditable (session.project, *stored); refused != NoError)
			return refused;
		ElementData changed = WithPartScriptRun (session.project, *stored, *part);
		SettleLabelTextSize (changed);
		changed.element.header.modiStamp = NextStamp (session.project);
		PutElement (session.project, changed);
		QueueEvent (session, APINotifyElement_Change, FindElement (session.project, elemHead->guid)->element.header);
	}
	DeliverPendingEvents ();
	return err;
}

// Rebuilding an element. The stand-in draws every element from its data on each read, so a plain
// rebuild changes nothing; a forced one runs the part's parameter script on the element's own
// parameters, as Archicad does when it regenerates the element from its part.
GSErrCode ACAPI_Element_RefreshElement (API_Elem_Head* elemHead, bool forceRebuild)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Element_RefreshElement", [&] {
			return (elemHead != nullptr ? ElementKey (elemHead->guid) : std::string ()) + (forceRebuild ? " force" : "");
		}))
		return err;
	if (elemHead == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const ElementData* stored = FindElement (session.project, elemHead->guid);
	if (stored == nullptr || !IsSeenFromCurrentDatabase (session, *stored))
		return APIERR_BADID;
	const LibraryPartData* part = forceRebuild ? FindPartData (session.project, LibraryPartOfElement (stored->element)) : nullptr;
	if (part == nullptr)
		return NoError;
	PutElement (session.project, WithPartScriptRun (session.project, *stored, *part));
	return NoError;
}
