// The views a view marker opens (its databases and their navigator items) follow the marker:
// sections, elevations, details and worksheets open one, an interior elevation one per segment.
// The Stories domain, which keeps the databases, installs the hooks; until it does, nothing
// follows. Internal to acplatform.
#pragma once

#include "Core/ProjectState.hpp"

namespace acstub::model {

struct MarkerViewHooks {
	// A new marker that passed its checks: the views it opens that it does not name yet are made.
	GSErrCode (*made) (Session& session, ElementData& marker) = nullptr;
	// A changed marker, before it is stored (before is the stored one): its views take its names
	// and IDs, and it keeps the views it opens.
	void (*changed) (Session& session, ElementData& marker, const ElementData& before) = nullptr;
	// A marker about to be erased: the views only it opens go with it.
	void (*erased) (Session& session, const ElementData& marker) = nullptr;
};

void SetMarkerViewHooks (const MarkerViewHooks& hooks);
const MarkerViewHooks& TheMarkerViewHooks ();

}
