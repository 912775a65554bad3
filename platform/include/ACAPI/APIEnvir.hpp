// Environment check record and add-on types.
#pragma once

#include "GSRoot/UniString.hpp"

enum API_AddonType : Int32 {
	APIAddon_DontRegister = 0,
	APIAddon_Preload      = 1,
	APIAddon_Normal       = 2
};

struct API_AddOnInfo {
	GS::UniString name;
	GS::UniString description;
};

struct API_ServerInfo {
	UInt16 mainVersion    = 0;
	UInt16 releaseVersion = 0;
	Int32  buildNum       = 0;
};

struct API_EnvirParams {
	API_AddOnInfo  addOnInfo;
	API_ServerInfo serverInfo;
};

namespace IO { class Location; }

// The file of the add-on module that is running.
GSErrCode ACAPI_GetOwnLocation (IO::Location* location);
