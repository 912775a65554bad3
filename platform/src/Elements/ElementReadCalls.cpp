// Reading elements: headers, records and the element list.
#include "StandIn/Teamwork.hpp"
#include "Elements/ElementAccess.hpp"
#include "Core/DesignOptionDisplay.hpp"
#include "Elements/ElementTypes.hpp"
#include "Elements/Hierarchy.hpp"
#include "Elements/ElementTypeNames.hpp"

#include "StandIn/Calls.hpp"

using namespace acstub::model;

namespace {

// A type without an entry in the type table still gets a key of its own, the decimal form of its
// typeID.
std::string TypeKey (const API_ElemType& type)
{
	const ElemTypeInfo* info = FindElemTypeInfo (type.typeID);
	return info != nullptr ? info->name : std::to_string (type.typeID);
}

// API_ZombieElemID accepts every element, and the variation and class are then not looked at.
// Otherwise the type must agree, while a variationID of 0 and a null classID each stand for any.
bool MatchesType (const API_ElemType& wanted, const API_Elem_Head& header)
{
	if (wanted.typeID == API_ZombieElemID)
		return true;
	return header.type.typeID == wanted.typeID && (wanted.variationID == 0 || header.type.variationID == wanted.variationID) &&
		   (IsNullGuid (wanted.classID) || header.type.classID == wanted.classID);
}

}

GSErrCode ACAPI_Element_GetHeader (API_Elem_Head* header, UInt64 /*mask*/)
{
	// The key is built before the null test below, so the lambda has to cope with a null header
	// itself. The other calls here that take pointers follow the same order.
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Element_GetHeader", [&] { return header != nullptr ? ElementKey (header->guid) : std::string (); }))
		return err;
	if (header == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const ElementData* element = FindElement (session.project, header->guid);
	// A guid that is not in the element store may still be an external element; only when that
	// lookup fails too is it a bad ID.
	if (element == nullptr)
		return FindExternalElementHeader (session.project, *header) ? NoError : APIERR_BADID;
	*header = element->element.header;
	// This must follow the copy above, which overwrites the whole header. The holder is asked for
	// at each read, so the value in the stored header never reaches the caller.
	header->lockingUserId = acstub::ElementHolder (header->guid);
	return NoError;
}

GSErrCode ACAPI_Element_Get (API_Element* element, UInt64 /*mask*/)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Element_Get", [&] { return element != nullptr ? ElementKey (element->header.guid) : std::string (); }))
		return err;
	if (element == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const ElementData* stored = FindElement (session.project, element->header.guid);
	if (stored == nullptr) {
		// An external element has its header only.
		if (const ExternalElementData* external = FindExternalElement (session.project, element->header.guid); external != nullptr) {
			*element = API_Element {};
			element->header = external->header;
			return NoError;
		}
		return APIERR_BADID;
	}
	// An element that exists but is not seen from the current database gives the same error as an
	// unknown guid. ACAPI_Element_GetElementFromAnywhere leaves this test out, and
	// ACAPI_Element_GetHeader does not make it either.
	if (!IsSeenFromCurrentDatabase (session, *stored))
		return APIERR_BADID;
	CopyOut (*stored, *element);
	return NoError;
}

GSErrCode ACAPI_Element_GetElementFromAnywhere (const API_Guid* guid, API_Element* element)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Element_GetElementFromAnywhere", [&] { return guid != nullptr ? ElementKey (*guid) : std::string (); }))
		return err;
	if (guid == nullptr || element == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const ElementData* stored = FindElement (session.project, *guid);
	if (stored == nullptr)
		return APIERR_BADID;
	CopyOut (*stored, *element);
	return NoError;
}

GSErrCode ACAPI_Element_GetElemList (const API_ElemType& type, GS::Array<API_Guid>* elemList, API_ElemFilterFlags filterBits,
									 const API_Guid& renovationFilterGuid)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Element_GetElemList", TypeKey (type)))
		return err;
	if (elemList == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// What the window's design option combination hides is not in its model.
	const API_DatabaseInfo& window = CurrentDatabase (session);
	// The walk over elementOrder gives the list in creation order. It has no test for a guid
	// without a record, so it relies on each listed guid being a key of elements.
	for (const API_Guid& guid : session.project.elementOrder) {
		const ElementData& element = *session.project.elements.at (guid);
		if (MatchesType (type, element.element.header) && IsListedInCurrentDatabase (session, element) &&
			ShownByDesignOptions (session.project, guid, window) && PassesFilter (session, element, filterBits, renovationFilterGuid))
			elemList->Push (guid);
	}
	// External elements are added after the project's own, and the filter bits are not handed on
	// to them.
	ListExternalElements (session.project, type, *elemList);
	return NoError;
}

bool ACAPI_Element_Filter (const API_Guid& guid, API_ElemFilterFlags filterBits, Int32 variationID, const API_Guid& renovationFilterGuid)
{
	// The result is a bool, so an error from the call layer comes out as false, just like an
	// element that the filter rejects.
	if (acstub::CallWithKey ("ACAPI_Element_Filter", [&] { return ElementKey (guid); }) != NoError)
		return false;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const ElementData* element = FindElement (session.project, guid);
	if (element == nullptr) {
		const ExternalElementData* external = FindExternalElement (session.project, guid);
		// An external element can pass only when no variation is asked for, and the renovation
		// filter plays no part in its test.
		return external != nullptr && variationID == 0 && PassesExternalFilter (session, *external, filterBits);
	}
	if (variationID != 0 && element->element.header.type.variationID != variationID)
		return false;
	return PassesFilter (session, *element, filterBits, renovationFilterGuid);
}

GSErrCode ACAPI_Element_GetElemTypeName (const API_ElemType& type, GS::UniString& name)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Element_GetElemTypeName", std::to_string (type.typeID)))
		return err;
	const char* localized = LocalizedElemTypeName (type.typeID);
	// On this error the caller's name keeps its old text, because it is assigned only after the
	// lookup has succeeded.
	if (localized == nullptr)
		return APIERR_BADELEMENTTYPE;
	name = GS::UniString (localized);
	return NoError;
}
