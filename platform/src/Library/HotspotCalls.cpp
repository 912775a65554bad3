// The 2D hotspots of placed library part instances: each part's hotspots in its own coordinates
// (its own list, else the corners and the centre of its A x B box), placed as the instance is.
#include "Core/FileValues.hpp"
#include "Library/OpeningPlace.hpp"

#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APILibraryParts.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "StandIn/Calls.hpp"

#include <cmath>
#include <cstring>

namespace acstub::model {

namespace {

constexpr double HotspotSizeTolerance = 1e-9;

const LibraryPartData* HotspotPart (const ProjectState& project, Int32 libInd)
{
	if (libInd < 1 || static_cast<size_t> (libInd) > project.libraryParts.size ())
		return nullptr;
	return &project.libraryParts[static_cast<size_t> (libInd) - 1];
}

// A part without sizes (a marker) has its origin alone.
std::vector<API_Coord> OwnHotspots (const LibraryPartData& part)
{
	if (part.hotspots.has_value ())
		return *part.hotspots;
	if (!(part.a > HotspotSizeTolerance) || !(part.b > HotspotSizeTolerance))
		return { { 0.0, 0.0 } };
	return { { 0.0, 0.0 }, { part.a, 0.0 }, { part.a, part.b }, { 0.0, part.b }, { part.a / 2.0, part.b / 2.0 } };
}

// How a local point of the part reaches the plan: scaled, mirrored, turned and moved.
struct HotspotPlacement {
	API_Coord origin { 0.0, 0.0 };
	API_Coord xAxis { 1.0, 0.0 };	// unit direction of the part's x axis on the plan
	double    scaleX = 1.0;
	double    scaleY = 1.0;
	double    shiftX = 0.0;		// in part units, before scaling
	bool      mirrored = false;

	API_Coord Place (const API_Coord& local) const
	{
		const double x = (local.x + shiftX) * scaleX * (mirrored ? -1.0 : 1.0);
		const double y = local.y * scaleY;
		return { origin.x + x * xAxis.x - y * xAxis.y, origin.y + x * xAxis.y + y * xAxis.x };
	}
};

double SizeFactor (double instanceSize, double partSize)
{
	return partSize > HotspotSizeTolerance && std::isfinite (instanceSize) ? instanceSize / partSize : 1.0;
}

// An object or lamp as the floor plan draws it: its A x B footprint from its position, turned by
// its angle; xRatio and yRatio are the sizes themselves with useXYFixSize, else ratios to the part's.
HotspotPlacement ObjectPlacement (const API_ObjectType& object, const LibraryPartData& part)
{
	HotspotPlacement placement;
	placement.origin = object.pos;
	placement.xAxis = { std::cos (object.angle), std::sin (object.angle) };
	placement.scaleX = object.useXYFixSize ? SizeFactor (object.xRatio, part.a) : object.xRatio;
	placement.scaleY = object.useXYFixSize ? SizeFactor (object.yRatio, part.b) : object.yRatio;
	placement.mirrored = object.reflected;
	return placement;
}

// A window or door: its box centred on its place along the wall's reference line, A across its
// width along the wall and B across the wall's thickness.
HotspotPlacement OpeningPlacement (const ProjectState& project, const ElementData& element, const LibraryPartData& part)
{
	HotspotPlacement placement;
	const API_WindowType& opening = element.element.header.type.typeID == API_DoorID ? element.element.door : element.element.window;
	if (!OpeningPlaceInWall (project, element, placement.origin, placement.xAxis))
		return placement;
	const ElementData* wall = FindElement (project, opening.owner);
	placement.shiftX = part.a > HotspotSizeTolerance ? -part.a / 2.0 : 0.0;
	placement.scaleX = SizeFactor (opening.openingBase.width, part.a);
	// Across the wall's thickness towards its body, which a flipped wall has on its right.
	placement.scaleY = SizeFactor (wall->element.wall.thickness, part.b) * (wall->element.wall.flipped ? -1.0 : 1.0);
	placement.mirrored = opening.openingBase.reflected;
	return placement;
}

HotspotPlacement PlacementOf (const ProjectState& project, const ElementData& element, const LibraryPartData& part)
{
	const StoredRecord& record = element.element;
	switch (record.header.type.typeID) {
		case API_ObjectID:	return ObjectPlacement (record.object, part);
		case API_LampID:	return ObjectPlacement (record.lamp, part);
		case API_WindowID:
		case API_DoorID:	return OpeningPlacement (project, element, part);
		case API_ZoneID: {
			HotspotPlacement placement;
			placement.origin = record.zone.pos;
			return placement;
		}
		default:			return {};		// in the part's own coordinates
	}
}

}

bool OpeningPlaceInWall (const ProjectState& project, const ElementData& opening, API_Coord& point, API_Coord& direction)
{
	if (opening.element.header.type.typeID != API_WindowID && opening.element.header.type.typeID != API_DoorID)
		return false;
	const API_WindowType& record = opening.element.header.type.typeID == API_DoorID ? opening.element.door : opening.element.window;
	const ElementData* owner = FindElement (project, record.owner);
	if (owner == nullptr || owner->element.header.type.typeID != API_WallID || owner->element.wall.type == APIWtyp_Poly)
		return false;
	const API_WallType& wall = owner->element.wall;
	const double dx = wall.endC.x - wall.begC.x;
	const double dy = wall.endC.y - wall.begC.y;
	const double chord = std::hypot (dx, dy);
	if (!(chord > HotspotSizeTolerance) || !std::isfinite (record.objLoc))
		return false;
	if (std::abs (wall.angle) < HotspotSizeTolerance) {
		direction = { dx / chord, dy / chord };
		point = { wall.begC.x + direction.x * record.objLoc, wall.begC.y + direction.y * record.objLoc };
		return true;
	}
	// A curved wall turns by its angle about the centre on the left of its chord (to the right for
	// a negative angle); objLoc runs along the arc.
	const API_Coord left { -dy / chord, dx / chord };
	const double toCenter = chord / 2.0 / std::tan (wall.angle / 2.0);
	const API_Coord center { (wall.begC.x + wall.endC.x) / 2.0 + left.x * toCenter, (wall.begC.y + wall.endC.y) / 2.0 + left.y * toCenter };
	const double radius = std::hypot (wall.begC.x - center.x, wall.begC.y - center.y);
	if (!(radius > HotspotSizeTolerance))
		return false;
	const double turn = record.objLoc / radius * (wall.angle > 0.0 ? 1.0 : -1.0);
	const double start = std::atan2 (wall.begC.y - center.y, wall.begC.x - center.x);
	const double at = start + turn;
	point = { center.x + radius * std::cos (at), center.y + radius * std::sin (at) };
	const double sense = wall.angle > 0.0 ? 1.0 : -1.0;
	direction = { -std::sin (at) * sense, std::cos (at) * sense };
	return true;
}

void SaveLibraryPartHotspots (const LibraryPartData& data, Json& json)
{
	if (!data.hotspots.has_value ())
		return;
	Json& list = json["hotspots"] = Json::array ();
	for (const API_Coord& spot : *data.hotspots)
		list.push_back (Json::array ({ spot.x, spot.y }));
}

void LoadLibraryPartHotspots (const Json& json, const std::string& where, LibraryPartData& data)
{
	data.hotspots.reset ();
	if (!json.contains ("hotspots"))
		return;
	std::vector<API_Coord> spots;
	ForEachListed (json, "hotspots", [&] (const Json& item, const std::string& at) {
		const std::string place = where + "." + at;
		if (!item.is_array () || item.size () != 2)
			throw std::runtime_error (place + ": expected [x, y]");
		spots.push_back ({ ReadNumber (item[0], place), ReadNumber (item[1], place) });
	});
	data.hotspots = std::move (spots);
}

}

using namespace acstub::model;

namespace acstub {

bool SetLibraryPartHotspots (Int32 libInd, const std::vector<API_Coord>& hotspots)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (libInd < 1 || static_cast<size_t> (libInd) > session.project.libraryParts.size ())
		return false;
	session.project.libraryParts[static_cast<size_t> (libInd) - 1].hotspots = hotspots;
	return true;
}

}

GSErrCode ACAPI_LibraryPart_GetHotspots (Int32 libInd, const API_Guid& instanceElemGuid, Int32* nHotspots, API_PrimHotspot*** hotspots)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_LibraryPart_GetHotspots",
											 [&] { return std::to_string (libInd) + " " + GuidText (instanceElemGuid); }))
		return err;
	if (nHotspots == nullptr || hotspots == nullptr)
		return APIERR_BADPARS;
	*nHotspots = 0;
	*hotspots = nullptr;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const ElementData* element = FindElement (session.project, instanceElemGuid);
	if (element == nullptr)
		return APIERR_BADID;
	const LibraryPartData* part = HotspotPart (session.project, libInd);
	if (part == nullptr)
		return APIERR_BADINDEX;
	const std::vector<API_Coord> own = OwnHotspots (*part);
	const HotspotPlacement placement = PlacementOf (session.project, *element, *part);
	GSHandle handle = BMAllocateHandle (static_cast<GSSize> (own.size () * sizeof (API_PrimHotspot)), ALLOCATE_CLEAR, 0);
	if (handle == nullptr)
		return APIERR_MEMFULL;
	API_PrimHotspot* records = reinterpret_cast<API_PrimHotspot*> (*handle);
	for (size_t i = 0; i < own.size (); ++i)
		records[i].loc = placement.Place (own[i]);
	*nHotspots = static_cast<Int32> (own.size ());
	*hotspots = reinterpret_cast<API_PrimHotspot**> (handle);
	return NoError;
}
