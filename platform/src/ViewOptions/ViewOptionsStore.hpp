// The ViewOptions domain's reads shared by its files. Internal to acplatform; the caller holds the
// session's lock.
#pragma once

#include "Core/ProjectState.hpp"

namespace acstub::model {

// Blocks of library part options that GetViewOptions handed out and nobody freed yet.
long LiveGDLModelViewOptionBlocks ();
// Letter case ignored; null when the project has none of the name.
const ModelViewOptionCombination* FindModelViewOptionCombination (const ProjectState& project, const GS::UniString& name);
// A view of the View Map: an item of it below its root that is no folder.
const API_NavigatorItem* FindViewMapView (const ProjectState& project, const API_Guid& item);
// The stored settings of the view, or those it has before anything is stored.
API_NavigatorView NavigatorViewOf (const ProjectState& project, const API_NavigatorItem& view);
bool HasArea (const API_Box& box);
// The windows whose database has a drawing scale of its own; a layout is always 1:1 and the 3D
// model, reports and renderings have none.
bool HasOwnDrawingScale (API_WindowTypeID type);
// Makes current what the View Map view stored, in the window it has just opened: its drawing scale
// (when it keeps its own), model view options, layer combination, pen set, graphic override
// combination and zoom. A name the project no longer has leaves that setting as it is.
void RecallSettingsOfView (Session& session, const API_Guid& view);

}
