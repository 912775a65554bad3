// Where library part instances sit, how a window's reveal offset reads from either reference, where
// a curtain wall starts, and which polygonal element lies under a floor plan point.
#include "ACAPI/APIPlacement.hpp"

#include "Core/PlanGeometry.hpp"
#include "Drawing/ElementShapes.hpp"
#include "Elements/ElementAccess.hpp"
#include "Model3D/ModelBodies.hpp"
#include "StandIn/Calls.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

using namespace acstub::model;

namespace {

// Answers geometric questions about placed elements from their stored records and, for picking,
// from the bodies generated for them. The public calls share one course: the call is reported
// first, arguments are checked, and the session lock is then held while records are read. The
// helpers above them take the project as a parameter and lock nothing themselves. Transformations
// start from an object's own position or from the wall that owns an opening, and reveal offsets
// from the skins of that wall's composite. Picking gathers candidates on the active story,
// generates their bodies in one go and tests them in project order.
constexpr double PlacementTolerance = 1e-9;

double PlacementStoryLevel (const ProjectState& project, short floorInd)
{
	// A story index without a story counts as level 0, so callers get a usable height and no
	// error.
	const API_StoryType* story = FindStory (project, floorInd);
	return story != nullptr ? story->level : 0.0;
}

// The point at a distance along a wall's reference line, and the line's direction there.
API_Coord WallReferencePoint (const API_WallType& wall, double distance, double& direction)
{
	// A distance beyond the wall's end is not clamped: the point runs on along the line or around
	// the arc.
	const double dx = wall.endC.x - wall.begC.x;
	const double dy = wall.endC.y - wall.begC.y;
	const double length = std::hypot (dx, dy);
	// A wall without an arc angle is straight. One whose ends coincide is handled here as well,
	// since its length could not be divided by; it yields its start point. For a wall from (0, 0)
	// to (4, 3) and distance 2.5, t is 2.5 / 5 = 0.5 and the point (2, 1.5).
	if (std::abs (wall.angle) <= PlacementTolerance || length <= PlacementTolerance) {
		direction = std::atan2 (dy, dx);
		const double t = length > PlacementTolerance ? distance / length : 0.0;
		return { wall.begC.x + dx * t, wall.begC.y + dy * t };
	}
	const ArcGeometry arc = ArcThrough (wall.begC, wall.endC, wall.angle);
	// The sign of the arc angle gives the sense of travel: positive turns counter-clockwise from
	// the start, negative clockwise.
	const double sign = wall.angle > 0.0 ? 1.0 : -1.0;
	const double start = std::atan2 (wall.begC.y - arc.center.y, wall.begC.x - arc.center.x);
	// Arc length over radius is the angle travelled. With the centre at (0, 0), radius 2, start
	// (2, 0) and a positive arc, a distance of pi turns by pi / 2 to (0, 2).
	const double at = arc.radius > PlacementTolerance ? start + sign * distance / arc.radius : start;
	// The tangent stands a quarter turn ahead of the radius in the sense of travel; in that
	// example the direction is pi, towards negative x.
	direction = at + sign * std::numbers::pi / 2.0;
	return { arc.center.x + arc.radius * std::cos (at), arc.center.y + arc.radius * std::sin (at) };
}

// The size ratio of a placed object: its record holds the ratio itself, or, with a fixed size,
// the size, which is divided by the part's default.
double ObjectRatio (double recorded, bool fixedSize, double partSize)
{
	if (!fixedSize)
		return recorded;
	// A recorded size of 1.2 on a part of default size 0.6 gives 2.0. A part that is not found or
	// has no size gives 1.0, which also avoids dividing by zero.
	return std::abs (partSize) > PlacementTolerance ? recorded / partSize : 1.0;
}

GSErrCode ObjectSyTran (const ProjectState& project, const API_ObjectType& object, API_SyTran& syTran)
{
	// Library part indices start at 1, so index 1 reads element 0. An index out of range leaves
	// the part null, which matters only for a fixed size.
	const LibraryPartData* part = object.libInd >= 1 && static_cast<size_t> (object.libInd) <= project.libraryParts.size ()
									  ? &project.libraryParts[static_cast<size_t> (object.libInd - 1)]
									  : nullptr;
	syTran.loc = object.pos;
	syTran.angle = object.angle;
	syTran.xRatio = ObjectRatio (object.xRatio, object.useXYFixSize, part != nullptr ? part->a : 0.0);
	syTran.yRatio = ObjectRatio (object.yRatio, object.useXYFixSize, part != nullptr ? part->b : 0.0);
	// Mirroring is carried by the sign of the x ratio, so it has to follow the size calculation: a
	// ratio of 2 becomes -2.
	if (object.reflected)
		syTran.xRatio = -syTran.xRatio;
	return NoError;
}

const ElementData* OwnerWall (const ProjectState& project, const API_WindowType& opening)
{
	// Null covers both an owner that is not found and one that is not a wall; callers turn either
	// into APIERR_GENERAL.
	const ElementData* owner = FindElement (project, opening.owner);
	return owner != nullptr && owner->element.header.type.typeID == API_WallID ? owner : nullptr;
}

// Windows and doors sit on their wall's reference line, turned with it; a reflected one mirrors
// along the wall, one opening to the other side mirrors across it.
GSErrCode OpeningSyTran (const ProjectState& project, const API_WindowType& opening, API_SyTran& syTran)
{
	const ElementData* wall = OwnerWall (project, opening);
	if (wall == nullptr)
		return APIERR_GENERAL;
	// The wall helper returns the location and writes the angle through its last argument, so both
	// come from the same point of the wall; on an arc the angle changes with objLoc.
	syTran.loc = WallReferencePoint (wall->element.wall, opening.objLoc, syTran.angle);
	syTran.xRatio = opening.openingBase.reflected ? -1.0 : 1.0;
	syTran.yRatio = opening.openingBase.oSide ? -1.0 : 1.0;
	return NoError;
}

const ElementData* FindWindowOrDoor (const ProjectState& project, const API_Guid& guid, GSErrCode& err)
{
	// On a null return err tells why: no such element, or an element of another type. On success
	// it is reset to NoError.
	const ElementData* data = FindElement (project, guid);
	if (data == nullptr) {
		err = APIERR_BADID;
		return nullptr;
	}
	const API_ElemTypeID type = data->element.header.type.typeID;
	if (type != API_WindowID && type != API_DoorID) {
		err = APIERR_BADELEMENTTYPE;
		return nullptr;
	}
	err = NoError;
	return data;
}

// How far the core of the opening's wall lies in from the side its reveal is measured from: the
// wall's reference side (where the skins of its composite start), or the opposite side for an
// opening that opens to that side. A basic wall is all core.
GSErrCode SkinsBeforeCore (const ProjectState& project, const API_Guid& guid, double& thickness)
{
	GSErrCode err = NoError;
	const ElementData* data = FindWindowOrDoor (project, guid, err);
	if (data == nullptr)
		return err;
	// Windows and doors share the record type but lie in different members of the stored record,
	// so the member is chosen by type before it is read.
	const API_WindowType& opening = data->element.header.type.typeID == API_DoorID ? data->element.door : data->element.window;
	const ElementData* wallData = OwnerWall (project, opening);
	if (wallData == nullptr)
		return APIERR_GENERAL;
	// Set before the early returns below, so that a wall that is not composite, or a composite
	// with no core skin, succeeds with 0.
	thickness = 0.0;
	const API_WallType& wall = wallData->element.wall;
	const AttributeData* composite =
		wall.modelElemStructureType == API_CompositeStructure ? FindAttribute (project, API_CompWallID, wall.composite) : nullptr;
	if (composite == nullptr)
		return NoError;
	const std::vector<acstub::CompositeSkin>& skins = composite->skins;
	const auto firstCore = std::find_if (skins.begin (), skins.end (), [] (const acstub::CompositeSkin& skin) { return skin.core; });
	if (firstCore == skins.end ())
		return NoError;
	const auto add = [&] (const acstub::CompositeSkin& skin) { thickness += std::max (skin.thickness, 0.0); };
	// Skins of 0.02, 0.10, 0.20 (core) and 0.015 give 0.12 from the reference side and 0.015 from
	// the opposite side. Skins between two core skins are counted from neither side.
	if (!opening.openingBase.oSide) {
		std::for_each (skins.begin (), firstCore, add);
	} else {
		// The reverse search must find a core skin, because the forward search has already found
		// one. The reverse walk stops just before it, so the core itself is not added.
		const auto lastCore = std::find_if (skins.rbegin (), skins.rend (), [] (const acstub::CompositeSkin& skin) { return skin.core; });
		std::for_each (skins.rbegin (), lastCore, add);
	}
	return NoError;
}

bool IsCurtainWallType (API_ElemTypeID type)
{
	// Relies on the curtain wall type IDs being consecutive, from the wall itself to its
	// accessories.
	return type >= API_CurtainWallID && type <= API_CurtainWallAccessoryID;
}

// ---- picking ---------------------------------------------------------------------------------

bool IsPolygonalType (API_ElemTypeID type)
{
	// The types a coordinate search accepts; for others it returns APIERR_NOTDONE.
	return type == API_SlabID || type == API_RoofID || type == API_MeshID || type == API_ZoneID || type == API_HatchID;
}

// Even-odd over every contour together, so holes take their part out; a point on an edge is in.
bool InsideContours (const std::vector<std::vector<API_Coord>>& contours, const API_Coord& p)
{
	bool inside = false;
	for (const std::vector<API_Coord>& contour : contours) {
		for (size_t i = 0; i < contour.size (); ++i) {
			const API_Coord& a = contour[i];
			const API_Coord& b = contour[(i + 1) % contour.size ()];
			// Edges are tested before parity, as a parity test alone may fall either way on the
			// boundary. The cross product over the length is the distance from the edge's line,
			// and the dot product is not positive between the ends. On the edge (0, 0) to (4, 0),
			// x = 2 gives -4 and is in, x = 5 gives 5 and is not. Edges of no length are skipped
			// to avoid dividing by zero.
			const double length = std::hypot (b.x - a.x, b.y - a.y);
			if (length > 0.0 && std::abs (PlanCross (a, b, p)) / length <= 1e-9 &&
				(p.x - a.x) * (p.x - b.x) + (p.y - a.y) * (p.y - b.y) <= 1e-12)
				return true;
		}
		if (PlanPointInside (contour, p))
			inside = !inside;
	}
	return inside;
}

struct ZRange {
	// The bounds start inverted, so an empty range holds no height and the first Add sets both.
	double bottom = std::numeric_limits<double>::infinity ();
	double top = -std::numeric_limits<double>::infinity ();

	bool Holds (double z) const { return z >= bottom - PlacementTolerance && z <= top + PlacementTolerance; }
	void Add (double z)
	{
		bottom = std::min (bottom, z);
		top = std::max (top, z);
	}
};

// Where the vertical line through the point crosses the element's bodies: from the lowest to the
// highest face it meets. Empty when it meets none, so the plan polygon follows from the bodies.
ZRange BodyRangeAt (const ModelElement& element, const API_Coord& p)
{
	ZRange range;
	for (const ModelBody& body : element.bodies)
		for (const BodyFace& face : body.faces) {
			// A vertical face has no single height over a plan point, and its normal would make
			// the division below run by zero. The faces above and below bound the range instead.
			if (std::abs (face.normal.z) <= 1e-9 || face.vertices.empty ())
				continue;
			std::vector<std::vector<API_Coord>> contours (1);
			for (size_t i = 0; i < face.vertices.size (); ++i) {
				// Vertices of outline and holes lie in one list; an index in holeStarts opens a
				// new contour, so the even-odd test can cut the holes out.
				if (std::find (face.holeStarts.begin (), face.holeStarts.end (), i) != face.holeStarts.end ())
					contours.emplace_back ();
				if (face.vertices[i] < body.vertices.size ()) {
					const Vec3& v = body.vertices[face.vertices[i]];
					contours.back ().push_back ({ v.x, v.y });
				}
			}
			if (!InsideContours (contours, p))
				continue;
			const Vec3& o = body.vertices[face.vertices.front ()];
			// Solves the face's plane for z at the point. With o = (0, 0, 3), normal (-0.6, 0,
			// 0.8) and p at x = 4, y = 0, this is 3 + 2.4 / 0.8 = 6.
			range.Add (o.z - (face.normal.x * (p.x - o.x) + face.normal.y * (p.y - o.y)) / face.normal.z);
		}
	return range;
}

std::vector<std::vector<API_Coord>> MemoPlanContours (const acstub::ElementMemoData& memo)
{
	std::vector<std::vector<API_Coord>> contours;
	// Arcs are broken into chords first, because the inside test knows straight edges only.
	for (const ShapeContour& contour : ContoursOfMemo (memo))
		contours.push_back (ChordCorners (contour.corners, contour.arcAngles));
	return contours;
}

// Elements without a generated body: a mesh between its lowest and highest point (its skirt below
// the lowest), a hatch at every height (it lies on the plan).
ZRange RecordRange (const ProjectState& project, const ElementData& data)
{
	ZRange range;
	const double storyLevel = PlacementStoryLevel (project, data.element.header.floorInd);
	switch (data.element.header.type.typeID) {
		case API_HatchID:
			range.bottom = -std::numeric_limits<double>::infinity ();
			range.top = std::numeric_limits<double>::infinity ();
			break;
		case API_MeshID: {
			const API_MeshType& mesh = data.element.mesh;
			const double base = storyLevel + mesh.level;
			// The base level counts even if the memo has no heights. With story level 3, mesh
			// level 0.5, heights 0 and 1.2 and skirt 2, the range runs from 3.5 to 4.7 and then
			// down to 1.5.
			range.Add (base);
			if (data.memo.meshPolyZ.has_value ())
				for (double z : *data.memo.meshPolyZ)
					range.Add (base + z);
			range.bottom -= std::abs (mesh.skirtLevel);
			break;
		}
		// Other types keep the empty range, so without a body they are not found at any height.
		default:
			break;
	}
	return range;
}

}

GSErrCode ACAPI_Element_GetSyTran (const API_Elem_Head* header, API_SyTran* syTran)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Element_GetSyTran", [&] { return header != nullptr ? ElementKey (header->guid) : std::string (); }))
		return err;
	if (header == nullptr || syTran == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const ElementData* data = FindElement (session.project, header->guid);
	if (data == nullptr)
		return APIERR_BADID;
	// Filled apart from the caller's struct, which is written only on success.
	API_SyTran result {};
	const StoredRecord& element = data->element;
	GSErrCode err = NoError;
	switch (element.header.type.typeID) {
		case API_ObjectID:	err = ObjectSyTran (session.project, element.object, result); break;
		case API_LampID:	err = ObjectSyTran (session.project, element.lamp, result); break;
		case API_WindowID:	err = OpeningSyTran (session.project, element.window, result); break;
		case API_DoorID:	err = OpeningSyTran (session.project, element.door, result); break;
		// For a zone this is the placement of its stamp, unscaled, and not its polygon.
		case API_ZoneID:
			result = { element.zone.pos, element.zone.stampAngle, 1.0, 1.0 };
			break;
		default:
			return APIERR_BADELEMENTTYPE;
	}
	if (err == NoError)
		*syTran = result;
	return err;
}

namespace {

// The side reference lies the skins before the core further out than the core reference.
GSErrCode ConvertRevealOffset (const char* call, const API_Guid& guid, double given, double sign, double* converted)
{
	if (GSErrCode err = acstub::CallWithKey (call, [&] { return ElementKey (guid); }))
		return err;
	if (converted == nullptr)
		return APIERR_BADPARS;
	Lock lock (TheSession ().mutex);
	double skins = 0.0;
	// With skins of 0.12, a core offset of 0.05 becomes 0.17 with sign 1, and 0.17 goes back to
	// 0.05 with sign -1. On an error the caller's value is left as it was.
	if (GSErrCode err = SkinsBeforeCore (TheSession ().project, guid, skins))
		return err;
	*converted = given + sign * skins;
	return NoError;
}

}

GSErrCode ACAPI_Element_CalcCoreOffsetToSideOffset (const API_Guid& guid, double coreOffset, double* sideOffset)
{
	return ConvertRevealOffset ("ACAPI_Element_CalcCoreOffsetToSideOffset", guid, coreOffset, 1.0, sideOffset);
}

GSErrCode ACAPI_Element_CalcSideOffsetToCoreOffset (const API_Guid& guid, double sideOffset, double* coreOffset)
{
	return ConvertRevealOffset ("ACAPI_Element_CalcSideOffsetToCoreOffset", guid, sideOffset, -1.0, coreOffset);
}

GSErrCode ACAPI_CurtainWall_GetCWAbsoluteBottom (const API_Guid& guid, double* absoluteBottom)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_CurtainWall_GetCWAbsoluteBottom", [&] { return ElementKey (guid); }))
		return err;
	if (absoluteBottom == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const ElementData* data = FindElement (session.project, guid);
	if (data == nullptr)
		return APIERR_BADID;
	if (!IsCurtainWallType (data->element.header.type.typeID))
		return APIERR_BADELEMENTTYPE;
	// A part or segment answers for its host. The story and level below must both come from the
	// curtain wall's record, so data is moved to the host first.
	if (data->element.header.type.typeID != API_CurtainWallID) {
		data = FindElement (session.project, HostElementOf (*data));
		if (data == nullptr || data->element.header.type.typeID != API_CurtainWallID)
			return APIERR_GENERAL;
	}
	*absoluteBottom = PlacementStoryLevel (session.project, data->element.header.floorInd) + data->element.curtainWall.storyRelLevel;
	return NoError;
}

GSErrCode ACAPI_Element_SearchElementByCoord (const API_ElemSearchPars* pars, API_Guid* foundGuid)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Element_SearchElementByCoord", [&] {
			return pars != nullptr ? std::to_string (pars->type.typeID) + " " + std::to_string (pars->loc.x) + " " + std::to_string (pars->loc.y) +
										 " " + std::to_string (pars->z)
								   : std::string ();
		}))
		return err;
	if (pars == nullptr || foundGuid == nullptr)
		return APIERR_BADPARS;
	if (!IsPolygonalType (pars->type.typeID))
		return APIERR_NOTDONE;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const ProjectState& project = session.project;
	GS::Array<API_Guid> candidates;
	// Project order decides between overlapping elements: the first that holds the point is
	// returned.
	for (const API_Guid& guid : project.elementOrder) {
		const ElementData* data = FindElement (project, guid);
		// Variation 0 in the search matches every variation of the type.
		if (data != nullptr && data->element.header.type.typeID == pars->type.typeID &&
			(pars->type.variationID == 0 || data->element.header.type.variationID == pars->type.variationID) &&
			data->element.header.floorInd == session.activeStory && IsListedInCurrentDatabase (session, *data) &&
			PassesFilter (session, *data, pars->filterBits))
			candidates.Push (guid);
	}
	// The searched height is relative to the active story, while bodies are compared in project
	// heights: z = 1 on a story at level 3 looks at height 4.
	const double z = PlacementStoryLevel (project, session.activeStory) + pars->z;
	const std::shared_ptr<const Model3DData> model = GenerateModel (project, candidates);
	for (const API_Guid& guid : candidates) {
		const auto modelled = model->indexOf.find (guid);
		bool hit = false;
		// Generated bodies take precedence; plan polygon and recorded heights serve only
		// candidates absent from the model.
		if (modelled != model->indexOf.end ()) {
			hit = BodyRangeAt (model->elements[modelled->second], pars->loc).Holds (z);
		} else {
			// The lookup can be dereferenced, as the candidate was found above under the same
			// lock.
			const ElementData& data = *FindElement (project, guid);
			hit = InsideContours (MemoPlanContours (data.memo), pars->loc) && RecordRange (project, data).Holds (z);
		}
		if (hit) {
			*foundGuid = guid;
			return NoError;
		}
	}
	// A miss gives the same code as null arguments and leaves foundGuid unchanged.
	return APIERR_BADPARS;
}
