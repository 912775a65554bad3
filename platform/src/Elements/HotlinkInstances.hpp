// What the element store asks of the Hotlinks domain about elements of type Hotlink, and what it
// offers that domain for laying out proxy elements. Internal to acplatform.
#pragma once

#include "Core/FileValues.hpp"

#include <utility>
#include <vector>

namespace acstub::model {

struct HotlinkInstanceHooks {
	// Why an instance cannot be placed or changed so (its node is unknown); NoError when it can.
	GSErrCode (*check) (const Session& session, const ElementData& instance) = nullptr;
	// After the instance was stored, new or changed: lays out its proxy elements.
	void (*settle) (Session& session, const API_Guid& instance) = nullptr;
};

// Set once by the Hotlinks domain during static initialization; until then both are null.
void SetHotlinkInstanceHooks (const HotlinkInstanceHooks& hooks);
const HotlinkInstanceHooks& TheHotlinkInstanceHooks ();

// The Hotlinks domain: an element that is gone, a proxy or an instance, leaves the proxy ties
// that name it, whichever way it went (a deleted story takes its elements along).
void ForgetHotlinkTiesOf (ProjectState& project, const API_Guid& element);

// Moves the element's geometry by the plan part of the matrix (rotation, mirroring, translation)
// and lifts it by the matrix's z translation, as dragging, rotating and mirroring do.
void MapElementByTranmat (ElementData& data, const API_Tranmat& matrix);
// Replaces references to other elements (owners, markers, parts) that the list renames.
void RemapElementReferences (ElementData& data, const std::vector<std::pair<API_Guid, API_Guid>>& renamed);

// The element as the project file holds it, and back; ElementFromFileValue throws naming where.
Json ElementFileValue (const ElementData& data);
ElementData ElementFromFileValue (const Json& json, const std::string& where);

}
