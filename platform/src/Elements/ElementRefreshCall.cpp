// Rebuilding an element. The stand-in draws every element from its data on each read, so a plain
// rebuild changes nothing; a forced one runs a library part's parameter script on the element's
// own parameters, as Archicad does when it regenerates the element from its part.
#include "Elements/ElementAccess.hpp"
#include "Library/ParameterScripts.hpp"

#include "ACAPI/APIElements.hpp"
#include "StandIn/Calls.hpp"

using namespace acstub::model;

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
	ElementData rebuilt = *stored;
	double a = 0.0;
	double b = 0.0;
	std::vector<acstub::StoredAddPar> list = ElementParameterList (session.project, *stored, a, b);
	RunPartScript (*part, list);
	rebuilt.memo.params = std::move (list);
	PutElement (session.project, std::move (rebuilt));
	return NoError;
}
