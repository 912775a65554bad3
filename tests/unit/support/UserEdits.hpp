// Model changes a test makes as the user's own edits: inside an undoable step, through the API.
#pragma once

#include "ACAPI/ACAPinc.hpp"

#include <functional>

inline GSErrCode InUserEditStep (const std::function<GSErrCode ()>& body)
{
	return ACAPI_CallUndoableCommand ("User edit", body);
}

// Reads the wall, lets set change fields and mark them in the mask, and writes it back.
template <typename Setter>
GSErrCode ChangeWallAsUser (const API_Guid& wall, Setter&& set)
{
	return InUserEditStep ([&] {
		API_Element element {};
		element.header.guid = wall;
		if (GSErrCode err = ACAPI_Element_Get (&element); err != NoError)
			return err;
		API_Element mask;
		ACAPI_ELEMENT_MASK_CLEAR (mask);
		set (element, mask);
		return ACAPI_Element_Change (&element, &mask, nullptr, 0, true);
	});
}
