// An element's memo in the project file. Internal to acplatform.
#pragma once

#include "Core/FileValues.hpp"

namespace acstub::model {

Json MemoToJson (const ElementMemoData& memo);
// Throws std::runtime_error naming the place that does not read.
ElementMemoData MemoFromJson (const Json& json, const std::string& where);

// The object parts (paragraphs, grid mesh, panel grid ids, morph body) in the file: written under
// their own names; ObjectPartFromJson answers false for a name that is not one of them.
void ObjectPartsToJson (const ElementMemoData& memo, Json& json);
bool ObjectPartFromJson (const std::string& name, const Json& json, ElementMemoData& memo, const std::string& where);

// The same per group: paragraphs; a segment's grid mesh and a panel's grid ids; a morph's body.
void TextPartsToJson (const ElementMemoData& memo, Json& json);
bool TextPartFromJson (const std::string& name, const Json& json, ElementMemoData& memo, const std::string& where);
void CurtainWallPartsToJson (const ElementMemoData& memo, Json& json);
bool CurtainWallPartFromJson (const std::string& name, const Json& json, ElementMemoData& memo, const std::string& where);
void MorphPartsToJson (const ElementMemoData& memo, Json& json);
bool MorphPartFromJson (const std::string& name, const Json& json, ElementMemoData& memo, const std::string& where);
// The part lists of stairs and railings and a curtain wall's junctions and accessories, as guid lists.
void SubelementPartsToJson (const ElementMemoData& memo, Json& json);
bool SubelementPartFromJson (const std::string& name, const Json& json, ElementMemoData& memo, const std::string& where);

}
