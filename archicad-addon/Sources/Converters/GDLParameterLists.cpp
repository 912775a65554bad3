// The open parameter list, closed and freed on every way out.
#include "Converters/GDLParameterLists.hpp"

// Fills the owner records that say whose parameters to open, and wraps opening, reading and
// closing in one object. Its open flag and list handle tell the destructor what is still to be
// undone.
API_ParamOwnerType ElementParameterOwner (const API_Element& element)
{
	API_ParamOwnerType owner {};
	owner.libInd = -1;
	owner.type = element.header.type;
	owner.guid = element.header.guid;
	return owner;
}

API_ParamOwnerType PartDefaultsParameterOwner (const API_Element& element, Int32 libInd)
{
	API_ParamOwnerType owner {};
	owner.libInd = libInd;
	owner.type = element.header.type;
	owner.guid = APINULLGuid;
	return owner;
}

OpenedParameterList::~OpenedParameterList ()
{
	Close ();
	ReleaseList ();
}

GSErrCode OpenedParameterList::Open (API_ParamOwnerType owner)
{
	const GSErrCode err = ACAPI_LibraryPart_OpenParameters (&owner);
	open = err == NoError;
	return err;
}

void OpenedParameterList::Close ()
{
	if (open)
		ACAPI_LibraryPart_CloseParameters ();
	open = false;
}

GSErrCode OpenedParameterList::Read ()
{
	// The old records must go first, since list is filled again below and their handle would be
	// lost.
	ReleaseList ();
	return ACAPI_LibraryPart_GetActParameters (&list);
}

void OpenedParameterList::ReleaseList ()
{
	if (list.params != nullptr)
		ACAPI_DisposeAddParHdl (&list.params);
	list = {};
}
