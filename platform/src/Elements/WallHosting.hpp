// What a wall and the windows and doors in it keep true of each other through every change: an
// opening lies within its wall and on its story, a straight wall has one thickness, a top linked
// to a story sits at that story's level. Internal to acplatform.
#pragma once

#include "Core/ProjectState.hpp"

#include <string>
#include <vector>

namespace acstub::model {

bool IsWallOpening (API_ElemTypeID type);
const API_WindowType& WallOpeningRecord (const API_Element& element);
API_WindowType& WallOpeningRecord (API_Element& element);
const API_WindowType& WallOpeningRecord (const StoredRecord& element);
API_WindowType& WallOpeningRecord (StoredRecord& element);
// The windows and doors the wall hosts, in creation order.
std::vector<const ElementData*> OpeningsOfWall (const ProjectState& project, const API_Guid& wall);

// The length of the wall's reference line: the chord, or the arc over it for a curved wall.
double WallReferenceLength (const API_WallType& wall);
// A place on the wall's reference line, a distance along it from its start (along the arc of a
// curved wall), with the unit vector to its left there (looking from begC to endC).
struct WallPlace {
	API_Coord point {};
	API_Coord left {};
};
WallPlace WallPlaceAt (const API_WallType& wall, double along);
// The opening's width lies on the reference line, its sill and top within the wall's height.
bool OpeningFitsWall (const API_WindowType& opening, const API_WallType& wall);

// An opening stands on its wall's story; so do its marker and the labels on it.
bool IsOnWallStory (const StoredRecord& opening, const ElementData& wall);

// A changed window or door: a new place given as centerOffset alone moves objLoc (the one place
// kept), and it must still lie in its wall (APIERR_BADPARS, as at creation).
GSErrCode SettleChangedOpening (const ProjectState& project, ElementData& changed, const ElementData& before);

// A new or changed wall: a linked top resolved to a height (APIERR_BADINDEX for a story that does
// not exist). The store itself keeps a straight wall to one thickness.
GSErrCode SettleWallRecord (const ProjectState& project, StoredRecord& element);

// After a wall changed: its windows and doors that no longer lie in it are deleted with the change.
void DropOpeningsOutside (Session& session, const API_Guid& wall);
// After a wall changed story: its windows and doors, their markers and their labels go with it.
void CarryOpeningsToWallStory (Session& session, const API_Guid& wall);

// After stories moved: walls with a linked top follow their story's level, and lose the openings
// their new height no longer holds.
void FollowStoryLevels (Session& session);

// The model check of the walls and their openings.
void CheckWallHosting (const ProjectState& project, std::vector<std::string>& broken);

}
