// The selection: one list of whole elements per open project. Each window shows the part of it
// that it can see, so a section element selected in its section is not listed on the floor plan.
#include "Elements/ElementAccess.hpp"
#include "Selection/SelectionState.hpp"

#include "ACAPI/APISelection.hpp"
#include "StandIn/Calls.hpp"

#include <algorithm>

namespace acstub::model {

// Takes no lock itself: the caller must hold the session's mutex for as long as it uses the
// reference.
SelectionState& TheSelectionState ()
{
	static SelectionState state;
	return state;
}

// Assigning a fresh state also drops the highlight and the redraw count, not just the selection.
void ResetSelectionState ()
{
	Lock lock (TheSession ().mutex);
	TheSelectionState () = SelectionState {};
}

}

using namespace acstub::model;

namespace {

// Archicad deselects an element that is deleted; here the list forgets it when it is next read.
// Selecting need not: guids never repeat, and a deleted element cannot be selected again.
void ForgetDeletedElements (const Session& session, GS::HashSet<API_Guid>& selection)
{
	// Collected first and deleted afterwards, because removing from the set while iterating over
	// it would disturb the iteration.
	std::vector<API_Guid> deleted;
	for (const API_Guid& guid : selection)
		if (FindElement (session.project, guid) == nullptr)
			deleted.push_back (guid);
	for (const API_Guid& guid : deleted)
		selection.Delete (guid);
}

bool IsSelectable (const Session& session, const API_Guid& guid)
{
	const ElementData* element = FindElement (session.project, guid);
	return element != nullptr && IsSeenFromCurrentDatabase (session, *element);
}

std::string SelectKey (const GS::Array<API_Neig>& selNeigs, bool add)
{
	std::string key = add ? "add" : "remove";
	for (const API_Neig& neig : selNeigs)
		key += " " + ElementKey (neig.guid);
	return key;
}

// The first entry that fails decides the error, and its part type is tested before its guid.
// Deselecting goes through the same check, so an element that the current database can't see can't
// be removed from there either. An empty array passes.
GSErrCode CheckSelectable (const Session& session, const GS::Array<API_Neig>& selNeigs)
{
	for (const API_Neig& neig : selNeigs) {
		if (neig.elemPartType != APINeigElemPart_None)
			return APIERR_BADPARS;
		if (!IsSelectable (session, neig.guid))
			return APIERR_BADID;
	}
	return NoError;
}

void ChangeSelection (GS::HashSet<API_Guid>& selection, const API_Guid& guid, bool add)
{
	if (add)
		selection.Add (guid);
	else
		selection.Delete (guid);
}

}

// Counts and lists what the current database sees. With three such elements, two of them editable,
// sel_nElem is 3 and sel_nElemEdit 2; with onlyEditable both are 2 and the third is not listed.
// The last two parameters have no effect.
GSErrCode ACAPI_Selection_Get (API_SelectionInfo* selectionInfo, GS::Array<API_Neig>* selNeigs, bool onlyEditable,
							   bool /*ignorePartialSelection*/, API_SelRelEnum /*relation*/)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Selection_Get", onlyEditable ? "onlyEditable" : ""))
		return err;
	if (selectionInfo == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	GS::HashSet<API_Guid>& selection = TheSelectionState ().selection;
	// Must run before the loop below, which dereferences the result of FindElement without a null
	// check.
	ForgetDeletedElements (session, selection);

	*selectionInfo = API_SelectionInfo { API_SelEmpty, 0, 0 };
	// Cleared before anything is counted, so a caller that gets APIERR_NOSEL is left with an empty
	// array and not with old entries.
	if (selNeigs != nullptr)
		selNeigs->Clear ();
	for (const API_Guid& guid : selection) {
		const ElementData& element = *FindElement (session.project, guid);
		// Skipped elements stay in the selection and are reported again once a database that sees
		// them is current.
		if (!IsSeenFromCurrentDatabase (session, element))
			continue;
		const bool editable = PassesFilter (session, element, APIFilt_IsEditable);
		if (onlyEditable && !editable)
			continue;
		++selectionInfo->sel_nElem;
		selectionInfo->sel_nElemEdit += editable ? 1 : 0;
		if (selNeigs != nullptr)
			selNeigs->Push (API_Neig (guid));
	}
	if (selectionInfo->sel_nElem == 0)
		return APIERR_NOSEL;
	selectionInfo->typeID = API_SelElems;
	return NoError;
}

GSErrCode ACAPI_Selection_Select (const GS::Array<API_Neig>& selNeigs, bool add)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Selection_Select", SelectKey (selNeigs, add)))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// The whole array is checked before the first change, so a refused call leaves the selection
	// as it was.
	if (GSErrCode err = CheckSelectable (session, selNeigs))
		return err;
	GS::HashSet<API_Guid>& selection = TheSelectionState ().selection;
	for (const API_Neig& neig : selNeigs)
		ChangeSelection (selection, neig.guid, add);
	return NoError;
}

namespace acstub {

// Returns the selection of the whole project, including elements the current database can't see,
// which ACAPI_Selection_Get leaves out.
std::vector<API_Guid> GetSelection ()
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	GS::HashSet<API_Guid>& selection = TheSelectionState ().selection;
	ForgetDeletedElements (session, selection);
	return { selection.begin (), selection.end () };
}

bool SetSelection (const std::vector<API_Guid>& guids)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// Tested before the clear below, so one guid that can't be selected keeps the old selection
	// intact. An empty list passes and simply deselects everything.
	if (!std::all_of (guids.begin (), guids.end (), [&] (const API_Guid& guid) { return IsSelectable (session, guid); }))
		return false;
	GS::HashSet<API_Guid>& selection = TheSelectionState ().selection;
	selection.Clear ();
	for (const API_Guid& guid : guids)
		ChangeSelection (selection, guid, true);
	return true;
}

}
