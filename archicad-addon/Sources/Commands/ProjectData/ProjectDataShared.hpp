// What the project data commands share: a datum is one add-on object of the add-on, named by the
// datum's name, with the UTF-8 bytes of its text as content.
#pragma once

#include "ACAPI/ACAPinc.hpp"

// The datum of the name: the normal, then the unique, then the client-only object of that name;
// the null guid when the name has none.
API_Guid FindProjectDatum (const GS::UniString& name);

// Reads the object's name and text; content is left as it was when the object has no content.
GSErrCode GetProjectDataContent (const API_Guid& guid, GS::UniString& name, GS::UniString& content);

// The display name Archicad shows for a shared datum; its result is of no consequence.
void SetProjectDataUIProperties (const API_Guid& guid, const GS::UniString& name);

// {"userId", "userName"}; the name is empty when Archicad does not know the member.
GS::ObjectState CreateProjectDataTeamworkUserObjectState (short userId);

// The guids of the named data (each once, in order of first appearance) and the first name that
// led to each; false, with the first name that has no datum, when a name has none.
bool FindProjectDataObjects (const GS::Array<GS::UniString>& names, GS::Array<API_Guid>& guids,
							 GS::HashTable<API_Guid, GS::UniString>& guidToName, GS::UniString& missingName);

GS::ObjectState CreateMissingProjectDataExecutionResult (const GS::UniString& name);

// "names" as a list of texts; false when it is missing or anything else.
bool ReadProjectDataNames (const GS::ObjectState& parameters, GS::Array<GS::UniString>& names);
