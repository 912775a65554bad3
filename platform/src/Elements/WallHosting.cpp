// Walls and the windows and doors they host: the rules that hold at every change, not only when
// an opening is placed, and the model check that tells when one of them is broken.
#include "Elements/WallHosting.hpp"

#include "Elements/ElementAccess.hpp"
#include "Elements/ElementDeletion.hpp"
#include "Elements/ElementStore.hpp"
#include "Elements/OpeningMarkers.hpp"

#include "ACAPI/APIErrors.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace acstub::model {

namespace {

// Openings may touch the wall's ends, its base and its top.
constexpr double OpeningFitTolerance = 1e-6;
// Heights and thicknesses that the model check takes as equal.
constexpr double AgreeTolerance = 1e-9;

// Gives null both for a story number out of range and for one the project lacks.
const API_StoryType* LinkedTopStory (const ProjectState& project, const StoredRecord& element)
{
	const int target = element.header.floorInd + element.wall.relativeTopStory;
	// The sum is an int and is tested before it is narrowed. Story 32767 plus 1 is 32768, which
	// does not fit a short and could otherwise turn into the number of some other story.
	if (target < std::numeric_limits<short>::min () || target > std::numeric_limits<short>::max ())
		return nullptr;
	return FindStory (project, static_cast<short> (target));
}

// The height that puts the wall's top at its linked story's level plus the top offset; none when
// either story is missing.
std::optional<double> LinkedTopHeight (const ProjectState& project, const StoredRecord& element)
{
	const API_StoryType* home = FindStory (project, element.header.floorInd);
	const API_StoryType* top = LinkedTopStory (project, element);
	if (home == nullptr || top == nullptr)
		return std::nullopt;
	// Both ends are measured from the project's zero. With a home level of 0, a bottom offset of
	// -0.2, a top level of 3.0 and a top offset of 0.1, the height is 3.1 - (-0.2) = 3.3. The
	// result can be zero or negative; SettleWallRecord refuses that.
	return top->level + element.wall.topOffset - (home->level + element.wall.bottomOffset);
}

std::string Named (const char* rule, const API_Guid& guid)
{
	return std::string (rule) + ": " + GuidText (guid);
}

void CheckOpening (const ProjectState& project, const ElementData& data, std::vector<std::string>& broken)
{
	const API_Guid guid = data.element.header.guid;
	const API_WindowType& opening = WallOpeningRecord (data.element);
	const ElementData* wall = FindElement (project, opening.owner);
	// The other rules compare the opening with its wall, so without a host the check ends here.
	// With one, a single opening can be reported for several broken rules.
	if (wall == nullptr || wall->element.header.type.typeID != API_WallID) {
		broken.push_back (Named ("an opening's host is not a live wall", guid));
		return;
	}
	if (!OpeningFitsWall (opening, wall->element.wall))
		broken.push_back (Named ("an opening does not lie within its wall", guid));
	if (!IsOnWallStory (data.element, *wall))
		broken.push_back (Named ("an opening is not on its wall's story", guid));
	const ElementData* marker = FindElement (project, opening.openingBase.markerGuid);
	// A marker guid that leads to no element, or to one that is no marker, is not reported by this
	// check.
	if (marker != nullptr && IsOpeningMarker (*marker) && !IsOnWallStory (marker->element, *wall))
		broken.push_back (Named ("an opening's marker is not on its wall's story", guid));
	// Compared without a tolerance: the two fields must hold the very same number, not merely
	// close ones.
	if (opening.centerOffset != opening.objLoc)
		broken.push_back (Named ("an opening's centerOffset differs from its objLoc", guid));
}

void CheckWall (const ProjectState& project, const ElementData& data, std::vector<std::string>& broken)
{
	const API_WallType& wall = data.element.wall;
	const API_Guid guid = data.element.header.guid;
	// Only the normal wall type must have equal thicknesses; for the others a difference is not
	// reported.
	if (wall.type == APIWtyp_Normal && std::fabs (wall.thickness - wall.thickness1) > AgreeTolerance)
		broken.push_back (Named ("a straight wall's begin and end thickness differ", guid));
	// Zero means the top is not linked, so the wall's height is its own and there is nothing to
	// compare it with.
	if (wall.relativeTopStory == 0)
		return;
	const std::optional<double> height = LinkedTopHeight (project, data.element);
	if (!height.has_value ())
		broken.push_back (Named ("a wall's top is linked to a story that does not exist", guid));
	else if (std::fabs (*height - wall.height) > AgreeTolerance)
		broken.push_back (Named ("a wall's linked top is off its story's level", guid));
}

}

bool IsWallOpening (API_ElemTypeID type)
{
	return type == API_WindowID || type == API_DoorID;
}

// Whatever is not a door is read as a window, so make sure of the type with IsWallOpening first.
// Doors and windows share one record type, which lets the rules here treat them alike.
const API_WindowType& WallOpeningRecord (const API_Element& element)
{
	return element.header.type.typeID == API_DoorID ? element.door : element.window;
}

API_WindowType& WallOpeningRecord (API_Element& element)
{
	return element.header.type.typeID == API_DoorID ? element.door : element.window;
}

const API_WindowType& WallOpeningRecord (const StoredRecord& element)
{
	return element.header.type.typeID == API_DoorID ? element.door : element.window;
}

API_WindowType& WallOpeningRecord (StoredRecord& element)
{
	// A reference into the record itself, not a copy: SettleChangedOpening writes through it.
	return element.header.type.typeID == API_DoorID ? element.door : element.window;
}

double WallReferenceLength (const API_WallType& wall)
{
	const double chord = std::hypot (wall.endC.x - wall.begC.x, wall.endC.y - wall.begC.y);
	const double angle = std::fabs (wall.angle);
	// For a straight wall the arc formula would divide zero by zero.
	if (angle < 1e-9)
		return chord;
	// The radius is chord / (2 sin (angle / 2)), and radius times angle is the arc's length. A
	// half circle over a chord of 2 gives 2 * pi / 2 = pi.
	return chord * angle / (2.0 * std::sin (angle / 2.0));
}

// Gives the point at the distance along from begC, measured on the reference line, and a unit
// vector to the left of the wall's direction there, or to the right on a clockwise arc. The
// distance is not limited to the wall's length.
WallPlace WallPlaceAt (const API_WallType& wall, double along)
{
	const double dx = wall.endC.x - wall.begC.x, dy = wall.endC.y - wall.begC.y;
	const double chord = std::hypot (dx, dy);
	// Written as a negation so that a NaN chord ends here too. Such a wall has no direction, hence
	// the zero vector.
	if (!(chord > 0.0))
		return { wall.begC, { 0.0, 0.0 } };
	const API_Coord unit { dx / chord, dy / chord };
	// A wall from (0,0) to (4,0) gives the point (1,0) and the vector (0,1) for a distance of 1.
	if (std::fabs (wall.angle) < 1e-9)
		return { { wall.begC.x + unit.x * along, wall.begC.y + unit.y * along }, { -unit.y, unit.x } };
	// The centre lies to the left of the chord for a counter-clockwise arc, to its right otherwise.
	const double toCenter = chord / 2.0 / std::tan (wall.angle / 2.0);
	// The sign of toCenter picks the side of the chord. Past a half circle the tangent changes
	// sign and the centre crosses over: a chord from (0,0) to (2,0) with an angle of 3 pi / 2 has
	// its centre at (1,-1).
	const API_Coord center { wall.begC.x + dx / 2.0 - unit.y * toCenter, wall.begC.y + dy / 2.0 + unit.x * toCenter };
	const double radius = std::hypot (wall.begC.x - center.x, wall.begC.y - center.y);
	// Arc length over radius is the turn in radians, signed like the wall's angle. On a half
	// circle from (0,0) to (2,0), a distance of pi / 2 turns begC by a quarter about (1,0), to
	// (1,-1).
	const double turn = (wall.angle > 0.0 ? 1.0 : -1.0) * along / radius;
	const double rx = wall.begC.x - center.x, ry = wall.begC.y - center.y;
	const API_Coord point { center.x + rx * std::cos (turn) - ry * std::sin (turn), center.y + rx * std::sin (turn) + ry * std::cos (turn) };
	// Toward the centre is the left of a counter-clockwise arc.
	const double towards = wall.angle > 0.0 ? 1.0 : -1.0;
	return { point, { towards * (center.x - point.x) / radius, towards * (center.y - point.y) / radius } };
}

// objLoc is the middle of the opening, measured along the reference line, and lower is its sill
// above the wall's base. On a wall 4 long, an opening 1 wide fits with objLoc from 0.5 to 3.5; at
// 3.6 it would end at 4.1.
bool OpeningFitsWall (const API_WindowType& opening, const API_WallType& wall)
{
	const double width = opening.openingBase.width;
	const double height = opening.openingBase.height;
	const double position = opening.objLoc;
	if (!std::isfinite (width) || !std::isfinite (height) || !std::isfinite (position) || !std::isfinite (opening.lower) || width <= 0.0 ||
		height <= 0.0)
		return false;
	const double length = WallReferenceLength (wall);
	return position - width / 2.0 >= -OpeningFitTolerance && position + width / 2.0 <= length + OpeningFitTolerance &&
		   opening.lower >= -OpeningFitTolerance && opening.lower + height <= wall.height + OpeningFitTolerance;
}

bool IsOnWallStory (const StoredRecord& opening, const ElementData& wall)
{
	return opening.header.floorInd == wall.element.header.floorInd;
}

GSErrCode SettleChangedOpening (const ProjectState& project, ElementData& changed, const ElementData& before)
{
	if (!IsWallOpening (changed.element.header.type.typeID))
		return NoError;
	API_WindowType& opening = WallOpeningRecord (changed.element);
	const API_WindowType& was = WallOpeningRecord (before.element);
	// An edit that touched only centerOffset is carried over to objLoc, which the fit test reads:
	// with both at 2.0, a new centerOffset of 2.5 makes objLoc 2.5. If objLoc was changed as well,
	// it stays as given.
	if (opening.objLoc == was.objLoc && opening.centerOffset != was.centerOffset)
		opening.objLoc = opening.centerOffset;
	const ElementData* wall = FindElement (project, opening.owner);
	if (wall == nullptr || wall->element.header.type.typeID != API_WallID)
		return APIERR_BADID;
	// The wall is read as it stands in the project, so a wall changed in the same edit must be
	// stored before its openings are settled.
	return OpeningFitsWall (opening, wall->element.wall) && IsOnWallStory (changed.element, *wall) ? NoError : APIERR_BADPARS;
}

// For a linked wall the height is a result, not an input: any value set by the caller is
// overwritten. On an error the record is left as it came, which FollowStoryLevels relies on when
// it unlinks a top.
GSErrCode SettleWallRecord (const ProjectState& project, StoredRecord& element)
{
	if (element.header.type.typeID != API_WallID)
		return NoError;
	API_WallType& wall = element.wall;
	if (wall.relativeTopStory == 0)
		return NoError;
	if (LinkedTopStory (project, element) == nullptr)
		return APIERR_BADINDEX;
	const std::optional<double> height = LinkedTopHeight (project, element);
	// The top story was found above, so here it is the wall's home story that is missing.
	if (!height.has_value ())
		return APIERR_BADINDEX;
	if (!(*height > 0.0))
		return APIERR_BADPARS;	// the linked top would lie at or below the wall's base
	wall.height = *height;
	return NoError;
}

std::vector<const ElementData*> OpeningsOfWall (const ProjectState& project, const API_Guid& wall)
{
	return PartsOf (project, wall, { API_WindowID, API_DoorID });
}

void DropOpeningsOutside (Session& session, const API_Guid& wallGuid)
{
	const ElementData* wall = FindElement (session.project, wallGuid);
	// The two flags spare the search for openings, so they must be true on a wall that hosts any.
	if (wall == nullptr || wall->element.header.type.typeID != API_WallID || !(wall->element.wall.hasWindow || wall->element.wall.hasDoor))
		return;
	// Guids are gathered first and erased in one call, so the list of openings is not walked while
	// the store changes.
	std::vector<API_Guid> outside;
	for (const ElementData* opening : OpeningsOfWall (session.project, wallGuid))
		if (!OpeningFitsWall (WallOpeningRecord (opening->element), wall->element.wall))
			outside.push_back (opening->element.header.guid);
	if (!outside.empty ())
		EraseWithDependents (session, outside);
}

void CarryOpeningsToWallStory (Session& session, const API_Guid& wallGuid)
{
	ProjectState& project = session.project;
	const ElementData* wall = FindElement (project, wallGuid);
	if (wall == nullptr || wall->element.header.type.typeID != API_WallID || !(wall->element.wall.hasWindow || wall->element.wall.hasDoor))
		return;
	const short story = wall->element.header.floorInd;
	// Only guids are kept between the two loops, because PutElement replaces records and pointers
	// to the old ones could dangle.
	std::vector<API_Guid> carried;
	for (const ElementData* opening : OpeningsOfWall (project, wallGuid)) {
		// An opening already on the wall's story is passed over together with its marker and
		// labels.
		if (opening->element.header.floorInd == story)
			continue;
		const API_Guid guid = opening->element.header.guid;
		carried.push_back (guid);
		// Added without a check; a guid that finds no element is skipped in the second loop.
		carried.push_back (MarkerGuidOf (*opening));
		if (const auto listed = project.inhabitants.find (guid); listed != project.inhabitants.end ())
			for (const API_Guid& inhabitant : listed->second)
				if (const ElementData* label = FindElement (project, inhabitant);
					label != nullptr && label->element.header.type.typeID == API_LabelID && label->element.label.parent == guid)
					carried.push_back (inhabitant);
	}
	for (const API_Guid& guid : carried) {
		const ElementData* data = FindElement (project, guid);
		if (data == nullptr || data->element.header.floorInd == story)
			continue;
		ElementData moved = *data;
		moved.element.header.floorInd = story;
		moved.element.header.modiStamp = NextStamp (project);
		// Asked before the move, after which the record can no longer be relied on.
		const bool marker = IsOpeningMarker (moved);
		PutElement (project, std::move (moved));
		// Openings and labels are reported as changed. A marker gets its new story and stamp
		// without an event.
		if (!marker)
			QueueEvent (session, APINotifyElement_Change, FindElement (project, guid)->element.header);
	}
}

void FollowStoryLevels (Session& session)
{
	ProjectState& project = session.project;
	// The linked walls in creation order, found in one pass over the store: a story list rebuilt
	// command by command walks the project once for each command.
	std::vector<ElementPtr> linked;	// held: a wall put back in its changed form frees its old record
	for (const auto& [guid, element] : project.elements)
		if (element->element.header.type.typeID == API_WallID && element->element.wall.relativeTopStory != 0 && IsNullGuid (element->database))
			linked.push_back (element);
	// The store is not walked in creation order, so sorting gives stamps and events a fixed
	// sequence.
	std::sort (linked.begin (), linked.end (), [] (const ElementPtr& a, const ElementPtr& b) { return a->creationIndex < b->creationIndex; });
	std::vector<API_Guid> moved;
	for (const ElementPtr& wall : linked) {
		const ElementData& data = *wall;
		const API_Guid guid = data.element.header.guid;
		ElementData changed = data;
		// A top whose story is gone, or that would sink to the base, keeps its height unlinked.
		if (SettleWallRecord (project, changed.element) != NoError) {
			// A wall 3.0 high whose top story was removed stays 3.0 high with no link, and so
			// passes CheckWall.
			changed.element.wall.relativeTopStory = 0;
			changed.element.wall.height = data.element.wall.height;
		}
		// A wall that comes out the same gets no new stamp and no event, and its openings are not
		// examined.
		if (changed.element.wall.height == data.element.wall.height && changed.element.wall.relativeTopStory == data.element.wall.relativeTopStory)
			continue;
		changed.element.header.modiStamp = NextStamp (project);
		PutElement (project, changed);
		moved.push_back (guid);
	}
	// Runs after all linked walls have their new heights. Each wall's change is queued before the
	// openings that no longer fit under its top are erased.
	for (const API_Guid& guid : moved) {
		QueueEvent (session, APINotifyElement_Change, FindElement (project, guid)->element.header);
		DropOpeningsOutside (session, guid);
	}
}

void CheckWallHosting (const ProjectState& project, std::vector<std::string>& broken)
{
	for (const API_Guid& guid : project.elementOrder) {
		// Throws when the order lists a guid that the store lacks, so the two must be kept in
		// step.
		const ElementData& data = *project.elements.at (guid);
		const API_ElemTypeID type = data.element.header.type.typeID;
		if (IsWallOpening (type))
			CheckOpening (project, data, broken);
		else if (type == API_WallID)
			CheckWall (project, data, broken);
	}
}

}
