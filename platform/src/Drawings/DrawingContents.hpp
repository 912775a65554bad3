// What a Drawing shows of its source view and where that lands on its layout. Internal to
// acplatform.
#pragma once

#include "Core/ProjectState.hpp"

#include <optional>

namespace acstub::model {

// The navigator item types whose view can be placed as a Drawing.
bool IsPlaceableViewType (API_NavigatorItemTypeID type);

// The box of the elements of the item's view, in the view's own coordinates (a floor plan's
// and a detail's are the model's plan; a section's runs along its line, upwards in elevation).
// None for a view without geometry (lists, schedules, an empty view).
std::optional<API_Box> SourceBoxOf (const ProjectState& project, const API_NavigatorItem& view);

// The Drawing's source box as of its placement or last update, else as its source is now.
std::optional<API_Box> KeptSourceBoxOf (const ProjectState& project, const ElementData& drawing);

// Meters on the layout per meter of the source view: the Drawing's magnification over its drawing
// scale (1:N), so that a 1:50 Drawing at 100% shows 9 m of the model as 0.18 m of paper.
double PaperPerModel (const API_DrawingType& drawing);

// The source box scaled to paper, turned by the Drawing's angle, and placed so that its anchor
// point lies on the Drawing's position; without a source box, the empty box at the position.
API_Box ContentBoxOnLayout (const API_DrawingType& drawing, const std::optional<API_Box>& sourceBox);

}
