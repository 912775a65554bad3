// Element memos: fresh copies out, masked parts in.
#include "Elements/ChangeGate.hpp"
#include "Elements/ElementAccess.hpp"
#include "Elements/ElementTypes.hpp"
#include "Elements/Hierarchy.hpp"
#include "Elements/MemoParts.hpp"
#include "Elements/OpeningMarkers.hpp"
#include "Elements/SegmentElements.hpp"

#include "StandIn/Calls.hpp"

using namespace acstub::model;

// Answers from the stored element when the guid names one, else from the external class that owns
// the element; a guid known to neither, or a class without a giveMemo hook, gives APIERR_BADID.
GSErrCode ACAPI_Element_GetMemo (API_Guid guid, API_ElementMemo* memo, UInt64 mask)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Element_GetMemo", [&] { return ElementKey (guid); }))
		return err;
	if (memo == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const ElementData* element = FindElement (session.project, guid);
	if (element == nullptr) {
		const ExternalElementData* external = FindExternalElement (session.project, guid);
		const ExternalClassHooks* hooks = external != nullptr ? FindExternalClass (external->header.type.classID) : nullptr;
		if (hooks == nullptr || hooks->giveMemo == nullptr)
			return APIERR_BADID;
		// The hook is not told the mask, so it alone decides which parts it fills.
		return hooks->giveMemo (session.project, guid, *memo);
	}
	// Must stay a named local: it has to live until the return to cover both calls below.
	const AutoTextStoryScope storyName (session.project, *element);
	if (GSErrCode err = GiveMemoParts (element->memo, *memo, mask); err != NoError)
		return err;
	return GiveSubelementParts (session.project, *element, *memo, mask);
}

// Changes a copy of the element and stores it only after every check passed, so a refused memo
// leaves the stored element as it was.
GSErrCode ACAPI_Element_ChangeMemo (API_Guid guid, UInt64 mask, const API_ElementMemo* memo)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Element_ChangeMemo", ElementKey (guid)))
		return err;
	if (memo == nullptr)
		return APIERR_BADPARS;
	GSErrCode err = NoError;
	{
		Session& session = TheSession ();
		Lock lock (session.mutex);
		if (!InUndoScope (session))
			return APIERR_NEEDSUNDOSCOPE;
		const ElementData* element = FindElement (session.project, guid);
		if (element == nullptr)
			return APIERR_BADID;
		// A locked layer or element refuses its memo as it refuses its record.
		if (GSErrCode refused = CheckElementEditable (session.project, *element); refused != NoError)
			return refused;
		ElementData changed = *element;
		TakeMemoParts (*memo, mask, changed.memo);
		const ElemTypeInfo& info = *FindElemTypeInfo (changed.element.header.type.typeID);
		// The polygon is checked only when the mask touches it and the element type uses one; the
		// content check below runs for every change.
		if ((mask & APIMemoMask_Polygon) != 0 && info.polygon != PolygonUse::None)
			err = CheckPolygon (info.id, changed.memo);
		if (err == NoError)
			err = CheckElementContent (session.project, changed);
		if (err == NoError) {
			changed.element.header.modiStamp = NextStamp (session.project);
			PutElement (session.project, changed);
			// Runs after the store because it is given only the guid and works from the project.
			SettleSegmentElements (session.project, guid);
			// The element is looked up again, so the event carries the header as it stands after
			// settling.
			QueueEvent (session, APINotifyElement_Change, FindElement (session.project, guid)->element.header);
		}
	}
	DeliverPendingEvents ();
	return err;
}

// The memo is freed whatever the call answers: an injected failure changes only the answer.
GSErrCode ACAPI_DisposeElemMemoHdls (API_ElementMemo* memo)
{
	// With a null memo, an injected error is answered in preference to APIERR_BADPARS.
	const GSErrCode err = acstub::Call ("ACAPI_DisposeElemMemoHdls");
	if (memo == nullptr)
		return err != NoError ? err : APIERR_BADPARS;
	DisposeMemoParts (*memo);
	return err;
}
