// The shared schema definitions text, loaded once from the resources.
#pragma once

#include "GSRoot/UniString.hpp"

// The shared schema definitions that command schemas refer to with "$ref": "#/Name".
// Loaded once, on first use, from the add-on's file resource 32001.
const GS::UniString& GetCommonSchemaDefinitions ();

GS::UniString GetResourceFileContent (short resourceId);
