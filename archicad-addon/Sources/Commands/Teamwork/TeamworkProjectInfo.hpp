// The project information record the Teamwork commands read, freed with them.
#pragma once

#include "ACAPI/APIApplicationInfo.hpp"
#include "GSRoot/ObjectState.hpp"

struct TeamworkProjectInfo {
	API_ProjectInfo info {};

	TeamworkProjectInfo () = default;
	TeamworkProjectInfo (const TeamworkProjectInfo&) = delete;
	TeamworkProjectInfo& operator= (const TeamworkProjectInfo&) = delete;
	~TeamworkProjectInfo ();

	GSErrCode Read ();
};

// The error item of an unreadable project information.
GS::ObjectState CreateProjectInfoError (GSErrCode code);
