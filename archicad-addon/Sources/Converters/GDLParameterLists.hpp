// Archicad's open parameter list of a placed library part or of a part's defaults, closed on every
// way out, with the records read from it freed along with it.
#pragma once

#include "ACAPI/APILibraryParts.hpp"

// The element's own list: its part (libInd -1), type and guid.
API_ParamOwnerType ElementParameterOwner (const API_Element& element);
// The defaults of part libInd for an element of the element's type.
API_ParamOwnerType PartDefaultsParameterOwner (const API_Element& element, Int32 libInd);

class OpenedParameterList {
public:
	OpenedParameterList () = default;
	~OpenedParameterList ();
	OpenedParameterList (const OpenedParameterList&) = delete;
	OpenedParameterList& operator= (const OpenedParameterList&) = delete;

	// Archicad's code; the list is closed again only when it opened.
	GSErrCode Open (API_ParamOwnerType owner);
	// Closes the list once; what was read from it stays until ReleaseList.
	void Close ();
	// Frees what was read and reads the list anew (ACAPI_LibraryPart_GetActParameters): Archicad's
	// code; the records may still be null when Archicad gave none.
	GSErrCode Read ();
	void ReleaseList ();

	const API_GetParamsType& List () const { return list; }
	API_AddParType**         Params () const { return list.params; }

private:
	bool              open = false;
	API_GetParamsType list {};
};
