// The Project Info's shared rules and the undoable steps of the commands that change its fields
// and groups. Each step appends exactly one entry per item to the answer's list, in input order,
// and answers 0, so the items that succeeded stay in the undo step when others fail.
#pragma once

#include "Framework/CommandBase.hpp"

// Whether an autotext key names a Project Info field: it begins with one of the Project Info
// prefixes, or with "autotext-" and one of them (case-sensitive), or it is the id of a custom
// field ("autotext-" and a guid).
bool IsProjectInfoAutoTextId (const GS::UniString& id);

// The error object of a refused Project Info change: the text, and the reason Archicad's code
// stands for (the detail for 0x81060389) after ": ", ending in ".".
GS::ObjectState CreateProjectInfoErrorResponse (GSErrCode code, const GS::UniString& text, const GS::UniString& detail);

GSErrCode CreateProjectInfoFieldsStep (const GS::Array<GS::ObjectState>& items, GS::Array<GS::ObjectState>& fields);
GSErrCode DeleteProjectInfoFieldsStep (const GS::Array<GS::UniString>& ids, GS::Array<GS::ObjectState>& executionResults);
GSErrCode CreateProjectInfoGroupsStep (const GS::Array<GS::ObjectState>& items, GS::Array<GS::ObjectState>& groupIdsOrErrors);
GSErrCode RenameProjectInfoGroupsStep (const GS::Array<GS::ObjectState>& items, GS::Array<GS::ObjectState>& executionResults);
GSErrCode DeleteProjectInfoGroupsStep (const GS::Array<GS::ObjectState>& items, GS::Array<GS::ObjectState>& executionResults);
GSErrCode MoveProjectInfoGroupsStep (const GS::Array<GS::ObjectState>& items, GS::Array<GS::ObjectState>& executionResults);
