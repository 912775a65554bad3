// What the creation commands with extended definitions share: the definition they hand over,
// released on every way out, and the loop that answers one entry per input item.
#pragma once

#include "ACAPI/APIAttributes.hpp"
#include "GSRoot/ObjectState.hpp"

#include <functional>

// An extended definition owned by the command: whatever lists it holds when it goes are released.
class DefinitionExt {
public:
	DefinitionExt () : definition {} {}
	~DefinitionExt () { ACAPI_DisposeAttrDefsHdlsExt (&definition); }
	DefinitionExt (const DefinitionExt&) = delete;
	DefinitionExt& operator= (const DefinitionExt&) = delete;

	GSErrCode Read (API_AttrTypeID type, API_AttributeIndex index) { return ACAPI_Attribute_GetDefExt (type, index, &definition); }

	API_AttributeDefExt* operator-> () { return &definition; }
	API_AttributeDefExt* Get () { return &definition; }

private:
	API_AttributeDefExt definition;
};

// Moves a list from one definition into another, so that it is released once, with its new owner.
template <typename T>
void TakeOverList (T**& to, T**& from)
{
	to = from;
	from = nullptr;
}

// {"attributeIds": [...]}: one entry per object of the array field (up to its first entry that is
// not an object; none when it is missing), each the answer of writeItem for the item and the
// "overwriteExisting" flag (false when missing).
GS::ObjectState AnswerEachAttributeItem (const GS::ObjectState& parameters, const char* arrayField,
										 const std::function<GS::ObjectState (const GS::ObjectState& item, bool overwriteExisting)>& writeItem);
