// Stored GDL parameters in the project file: what a record holds beyond its name, type and value,
// and a library part's value lists and parameter script rules. Internal to acplatform.
#pragma once

#include "Core/FileValues.hpp"
#include "StandIn/StoredAddPar.hpp"

namespace acstub::model {

// Written only when set, so files without them read the same.
void AddParExtrasToJson (const StoredAddPar& par, Json& json);
void AddParExtrasFromJson (const Json& json, const std::string& where, StoredAddPar& par);
void PartScriptToJson (const LibraryPartData& data, Json& json);
void PartScriptFromJson (const Json& json, const std::string& where, LibraryPartData& data);
// One parameter record in the project file: name, type, value, a description when there is one, and the extras.
Json LibraryParToJson (const StoredAddPar& par);
StoredAddPar LibraryParFromJson (const Json& json, const std::string& where);
// A single text value as its units.
std::u16string StoredParText (const StoredAddPar& par);

}
