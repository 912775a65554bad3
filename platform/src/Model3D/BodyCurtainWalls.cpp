// The bodies of curtain wall parts: a frame is its contour (a1 and a2 across it in the grid plane,
// b1 toward the side it faces and b2 behind) swept along its line; a panel is its contour in its
// segment's grid plane, as thick as its panel class, centred on that plane. A curved segment's panel
// lies on the chord between its frames, as the horizontal frames do. The curtain wall and its
// segments have no bodies of their own: their parts hold them, and stand for them wherever they
// are measured or meet another element. A junction is a box centred where the two frames it joins
// meet, an accessory a bar along its frame on the frame's outer face; both take their size from
// their library part instance (A, B, ZZYZX), else from their library part, else a default size.
#include "Model3D/BodyBuilders.hpp"
#include "Model3D/Vec3Math.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <string_view>

namespace acstub::model {

namespace {

constexpr double CWBodyTolerance = 1e-9;

double CWStoryLevel (const ProjectState& project, short floorInd)
{
	const API_StoryType* story = FindStory (project, floorInd);
	return story != nullptr ? story->level : 0.0;
}

void AddCWFace (ModelBody& body, std::vector<UInt32> outline, API_SurfaceTypeID type, Int32& nextPolygonId)
{
	BodyFace face {};
	face.normal = FaceUnitNormal (body, outline);
	face.vertices = std::move (outline);
	face.polygonId = nextPolygonId++;
	face.surfaceType = type;
	body.faces.push_back (std::move (face));
}

// A planar outline moved along its unit normal from one distance to another: one face at each
// end and one per outline edge (sideTypes[i] for the edge from corner i to the next). Empty when
// the outline has no area or the distances none between them.
ModelBody SweptOutlineBody (std::vector<Vec3> outline, std::vector<API_SurfaceTypeID> sideTypes, const Vec3& normal, double from,
							double to, API_SurfaceTypeID fromType, API_SurfaceTypeID toType, Int32& nextPolygonId)
{
	ModelBody body {};
	const size_t n = outline.size ();
	if (n < 3 || !(to - from > CWBodyTolerance) || vec3::Length (normal) < 0.5)
		return body;
	sideTypes.resize (n, APISurfaceType_Side);
	// Counter-clockwise seen from the side the normal points to, so that the faces turn outward.
	Vec3 area { 0.0, 0.0, 0.0 };
	for (size_t i = 0; i < n; ++i)
		area = vec3::Add (area, vec3::Cross (outline[i], outline[(i + 1) % n]));
	const double facing = vec3::Dot (area, normal);
	if (std::abs (facing) <= CWBodyTolerance)
		return body;
	if (facing < 0.0) {
		std::reverse (outline.begin (), outline.end ());
		// Edge i (corner i to i + 1) becomes edge n - 2 - i; the closing edge stays the closing edge.
		std::vector<API_SurfaceTypeID> reversed (n);
		for (size_t i = 0; i < n; ++i)
			reversed[(2 * n - 2 - i) % n] = sideTypes[i];
		sideTypes = std::move (reversed);
	}
	// Corner i sits at 2i on the near end, 2i + 1 on the far end.
	for (const Vec3& corner : outline) {
		body.vertices.push_back (vec3::Add (corner, vec3::Scale (normal, from)));
		body.vertices.push_back (vec3::Add (corner, vec3::Scale (normal, to)));
	}
	std::vector<UInt32> nearEnd;
	std::vector<UInt32> farEnd;
	for (size_t i = 0; i < n; ++i) {
		nearEnd.push_back (static_cast<UInt32> (2 * (n - 1 - i)));
		farEnd.push_back (static_cast<UInt32> (2 * i + 1));
	}
	AddCWFace (body, std::move (nearEnd), fromType, nextPolygonId);
	AddCWFace (body, std::move (farEnd), toType, nextPolygonId);
	for (size_t i = 0; i < n; ++i) {
		const UInt32 a = static_cast<UInt32> (2 * i);
		const UInt32 b = static_cast<UInt32> (2 * ((i + 1) % n));
		AddCWFace (body, { a, b, b + 1, a + 1 }, sideTypes[i], nextPolygonId);
	}
	return body;
}

// A frame's line and the directions across it: along its line, the side it faces (square to
// its line) and across it in the grid plane. Empty for a deleted frame or one of no length.
struct CWFrameAxes {
	Vec3   begin;
	Vec3   along;
	Vec3   facing;
	Vec3   across;
	double length;
};

std::optional<CWFrameAxes> FrameAxesOf (const ProjectState& project, const ElementData& data)
{
	const API_CWFrameType& frame = data.element.cwFrame;
	if (data.element.header.type.typeID != API_CurtainWallFrameID || frame.objectType == APICWFrObjectType_Deleted)
		return std::nullopt;
	const double level = CWStoryLevel (project, data.element.header.floorInd);
	const Vec3 begin { frame.begC.x, frame.begC.y, frame.begC.z + level };
	const Vec3 end { frame.endC.x, frame.endC.y, frame.endC.z + level };
	const Vec3 run = vec3::Sub (end, begin);
	const double length = vec3::Length (run);
	if (!(length > CWBodyTolerance))
		return std::nullopt;
	const Vec3 along = vec3::Unit (run);
	// A frame facing along its own line faces the horizontal square to it.
	const Vec3 orientation { frame.orientation.x, frame.orientation.y, frame.orientation.z };
	Vec3 facing = vec3::Unit (vec3::Sub (orientation, vec3::Scale (along, vec3::Dot (orientation, along))));
	if (vec3::Length (facing) < 0.5)
		facing = vec3::Unit (vec3::Cross (along, Vec3 { 0.0, 0.0, 1.0 }));
	if (vec3::Length (facing) < 0.5)
		facing = Vec3 { 0.0, -1.0, 0.0 };
	return CWFrameAxes { begin, along, facing, vec3::Cross (facing, along), length };
}

// The frame's contour from a1 to a2 across it and from b2 behind to b1 in front, swept along it.
ModelBody BarAlongFrame (const CWFrameAxes& axes, double acrossFrom, double acrossTo, double behind, double front, Int32& nextPolygonId)
{
	const auto at = [&] (double a, double b) { return vec3::Add (axes.begin, vec3::Add (vec3::Scale (axes.across, a), vec3::Scale (axes.facing, b))); };
	const std::vector<Vec3> contour { at (acrossFrom, behind), at (acrossTo, behind), at (acrossTo, front), at (acrossFrom, front) };
	const std::vector<API_SurfaceTypeID> sides { APISurfaceType_OppositeSide, APISurfaceType_Side, APISurfaceType_ReferenceSide, APISurfaceType_Side };
	return SweptOutlineBody (contour, sides, axes.along, 0.0, axes.length, APISurfaceType_BeginEnd, APISurfaceType_EndEnd, nextPolygonId);
}

std::vector<ModelBody> FrameBodies (const ProjectState& project, const ElementData& data, Int32& nextPolygonId)
{
	std::vector<ModelBody> bodies;
	const std::optional<CWFrameAxes> axes = FrameAxesOf (project, data);
	if (!axes.has_value ())
		return bodies;
	const API_CWFrameType& frame = data.element.cwFrame;
	ModelBody body = BarAlongFrame (*axes, -frame.a1, frame.a2, -frame.b2, frame.b1, nextPolygonId);
	if (!body.faces.empty ())
		bodies.push_back (std::move (body));
	return bodies;
}

// A frame of the part's own curtain wall, not deleted and of some length.
const ElementData* FrameOfOwner (const ProjectState& project, const API_Guid& frame, const API_Guid& owner)
{
	const ElementData* data = FindElement (project, frame);
	if (data == nullptr || data->element.header.type.typeID != API_CurtainWallFrameID || data->element.cwFrame.owner != owner ||
		!FrameAxesOf (project, *data).has_value ())
		return nullptr;
	return data;
}

// A length of a junction or accessory: the instance's own parameter, else its library part's (A
// and B also as the part's own size), else the fallback; only positive finite lengths count.
double CWPartSize (const ProjectState& project, const ElementData& data, Int32 libInd, const char* name, double fallback)
{
	const auto lengthIn = [name] (const std::vector<StoredAddPar>& params) {
		for (const StoredAddPar& par : params)
			if (std::strncmp (par.name, name, sizeof (par.name)) == 0 && par.typeID == APIParT_Length && par.value.real > 0.0 && std::isfinite (par.value.real))
				return par.value.real;
		return 0.0;
	};
	if (data.memo.params.has_value ())
		if (const double own = lengthIn (*data.memo.params); own > 0.0)
			return own;
	if (libInd >= 1 && static_cast<size_t> (libInd) <= project.libraryParts.size ()) {
		const LibraryPartData& part = project.libraryParts[static_cast<size_t> (libInd - 1)];
		if (const double listed = lengthIn (part.params); listed > 0.0)
			return listed;
		const double size = std::string_view (name) == "A" ? part.a : std::string_view (name) == "B" ? part.b : 0.0;
		if (size > 0.0 && std::isfinite (size))
			return size;
	}
	return fallback;
}

// Where a junction sits: the end its two frames share, within a millimetre, with the first
// frame's axes; none when either frame is missing or they do not meet.
struct CWJunctionPlace {
	Vec3        node;
	CWFrameAxes axes;
};

std::optional<CWJunctionPlace> JunctionPlaceOf (const ProjectState& project, const ElementData& data)
{
	const API_CWJunctionType& junction = data.element.cwJunction;
	const ElementData* first = FrameOfOwner (project, junction.frame1, junction.owner);
	const ElementData* second = FrameOfOwner (project, junction.frame2, junction.owner);
	if (first == nullptr || second == nullptr || first == second)
		return std::nullopt;
	const CWFrameAxes a = *FrameAxesOf (project, *first);
	const CWFrameAxes b = *FrameAxesOf (project, *second);
	constexpr double CWNodeTolerance = 0.001;
	for (const Vec3& end : { a.begin, vec3::Add (a.begin, vec3::Scale (a.along, a.length)) })
		for (const Vec3& other : { b.begin, vec3::Add (b.begin, vec3::Scale (b.along, b.length)) })
			if (vec3::Length (vec3::Sub (end, other)) < CWNodeTolerance)
				return CWJunctionPlace { end, a };
	return std::nullopt;
}

std::vector<ModelBody> JunctionBodies (const ProjectState& project, const ElementData& data, Int32& nextPolygonId)
{
	std::vector<ModelBody> bodies;
	const std::optional<CWJunctionPlace> place = JunctionPlaceOf (project, data);
	if (!place.has_value ())
		return bodies;
	const Int32 libInd = data.element.cwJunction.libInd;
	const double width = CWPartSize (project, data, libInd, "A", DefaultCWJunctionSize);
	const double depth = CWPartSize (project, data, libInd, "B", DefaultCWJunctionSize);
	const double height = CWPartSize (project, data, libInd, "ZZYZX", DefaultCWJunctionSize);
	// Upright, facing where the first frame faces (level, when that frame is horizontal).
	const Vec3 up { 0.0, 0.0, 1.0 };
	Vec3 facing = vec3::Unit ({ place->axes.facing.x, place->axes.facing.y, 0.0 });
	if (vec3::Length (facing) < 0.5)
		facing = Vec3 { 0.0, -1.0, 0.0 };
	const Vec3 side = vec3::Cross (facing, up);
	const auto at = [&] (double s, double f) { return vec3::Add (place->node, vec3::Add (vec3::Scale (side, s), vec3::Scale (facing, f))); };
	const std::vector<Vec3> outline { at (-width / 2.0, -depth / 2.0), at (width / 2.0, -depth / 2.0), at (width / 2.0, depth / 2.0),
									  at (-width / 2.0, depth / 2.0) };
	const std::vector<API_SurfaceTypeID> sides { APISurfaceType_OppositeSide, APISurfaceType_Side, APISurfaceType_ReferenceSide, APISurfaceType_Side };
	ModelBody body = SweptOutlineBody (outline, sides, up, -height / 2.0, height / 2.0, APISurfaceType_Bottom, APISurfaceType_Top, nextPolygonId);
	if (!body.faces.empty ())
		bodies.push_back (std::move (body));
	return bodies;
}

std::vector<ModelBody> AccessoryBodies (const ProjectState& project, const ElementData& data, Int32& nextPolygonId)
{
	std::vector<ModelBody> bodies;
	const API_CWAccessoryType& accessory = data.element.cwAccessory;
	const ElementData* frame = FrameOfOwner (project, accessory.frame, accessory.owner);
	if (frame == nullptr)
		return bodies;
	const double width = CWPartSize (project, data, accessory.libInd, "A", DefaultCWAccessoryWidth);
	const double depth = CWPartSize (project, data, accessory.libInd, "B", DefaultCWAccessoryDepth);
	// On the frame's outer face (b1 in front of its line), centred across it.
	const double face = frame->element.cwFrame.b1;
	ModelBody body = BarAlongFrame (*FrameAxesOf (project, *frame), -width / 2.0, width / 2.0, face, face + depth, nextPolygonId);
	if (!body.faces.empty ())
		bodies.push_back (std::move (body));
	return bodies;
}

// Where a segment's grid plane lies: u along the segment (along its arc for a curved one), v up
// its extrusion from its base line.
class CWGridPlane {
public:
	CWGridPlane (const API_CWSegmentType& segment, double level)
		: begC { segment.begC.x, segment.begC.y, segment.begC.z + level }, endC { segment.endC.x, segment.endC.y, segment.endC.z + level }
	{
		up = vec3::Unit ({ segment.extrusion.x, segment.extrusion.y, segment.extrusion.z });
		if (vec3::Length (up) < 0.5)
			up = { 0.0, 0.0, 1.0 };
		if (segment.segmentType != APICWSeT_Arc)
			return;
		centre = { segment.arcOrigin.x, segment.arcOrigin.y };
		radius = std::hypot (begC.x - centre.x, begC.y - centre.y);
		if (!(radius > CWBodyTolerance))
			return;
		arc = true;
		startAngle = std::atan2 (begC.y - centre.y, begC.x - centre.x);
		turn = segment.isNegativeArc ? -1.0 : 1.0;
	}

	Vec3 Base (double u) const
	{
		if (arc) {
			const double angle = startAngle + turn * u / radius;
			return { centre.x + radius * std::cos (angle), centre.y + radius * std::sin (angle), begC.z };
		}
		const Vec3 direction = vec3::Unit (vec3::Sub (endC, begC));
		return vec3::Add (begC, vec3::Scale (direction, u));
	}

	const Vec3& Up () const { return up; }

private:
	Vec3      begC;
	Vec3      endC;
	Vec3      up {};
	bool      arc = false;
	API_Coord centre {};
	double    radius = 0.0;
	double    startAngle = 0.0;
	double    turn = 1.0;
};

const API_CWPanelClassData* PanelClassOf (const ElementData& owner, const API_CWPanelType& panel)
{
	if (!owner.memo.cWallPanelClasses.has_value ())
		return nullptr;
	const std::u16string_view name (panel.className);
	for (const API_CWPanelClassData& panelClass : *owner.memo.cWallPanelClasses)
		if (std::u16string_view (panelClass.className) == name)
			return &panelClass;
	return nullptr;
}

std::vector<ModelBody> PanelBodies (const ProjectState& project, const ElementData& data, Int32& nextPolygonId)
{
	std::vector<ModelBody> bodies;
	const API_CWPanelType& panel = data.element.cwPanel;
	const ElementData* owner = FindElement (project, panel.owner);
	if (panel.hidden || owner == nullptr || !owner->memo.cWallSegments.has_value () || panel.segmentID >= owner->memo.cWallSegments->size ())
		return bodies;
	const API_CWPanelClassData* panelClass = PanelClassOf (*owner, panel);
	const std::vector<ShapeContour> contours = ContoursOfMemo (data.memo);
	if (panelClass == nullptr || !(panelClass->thickness > 0.0) || contours.empty () || contours.front ().corners.size () < 3)
		return bodies;
	const std::vector<API_Coord>& grid = contours.front ().corners;
	const auto [low, high] = std::minmax_element (grid.begin (), grid.end (), [] (const API_Coord& a, const API_Coord& b) { return a.x < b.x; });
	const double uFrom = low->x;
	const double uTo = high->x;
	if (!(uTo - uFrom > CWBodyTolerance))
		return bodies;
	const CWGridPlane plane ((*owner->memo.cWallSegments)[panel.segmentID], CWStoryLevel (project, owner->element.header.floorInd));
	const Vec3 start = plane.Base (uFrom);
	const Vec3 chord = vec3::Sub (plane.Base (uTo), start);
	std::vector<Vec3> outline;
	for (const API_Coord& point : grid)
		outline.push_back (vec3::Add (vec3::Add (start, vec3::Scale (chord, (point.x - uFrom) / (uTo - uFrom))), vec3::Scale (plane.Up (), point.y)));
	// The panel faces the right of its segment's run, as the frames do.
	const Vec3 facing = vec3::Unit (vec3::Cross (chord, plane.Up ()));
	const double half = panelClass->thickness / 2.0;
	ModelBody body = SweptOutlineBody (std::move (outline), {}, facing, -half, half, APISurfaceType_OppositeSide, APISurfaceType_ReferenceSide,
									   nextPolygonId);
	if (!body.faces.empty ())
		bodies.push_back (std::move (body));
	return bodies;
}

}

std::vector<ModelBody> CurtainWallPartBodies (const ProjectState& project, const ElementData& data, Int32& nextPolygonId)
{
	switch (data.element.header.type.typeID) {
		case API_CurtainWallFrameID:	return FrameBodies (project, data, nextPolygonId);
		case API_CurtainWallPanelID:	return PanelBodies (project, data, nextPolygonId);
		case API_CurtainWallJunctionID:	return JunctionBodies (project, data, nextPolygonId);
		case API_CurtainWallAccessoryID:	return AccessoryBodies (project, data, nextPolygonId);
		default:						return {};
	}
}

bool CurtainWallPartPlacesNothing (const ProjectState& project, const ElementData& data)
{
	switch (data.element.header.type.typeID) {
		case API_CurtainWallJunctionID:	return !JunctionPlaceOf (project, data).has_value ();
		case API_CurtainWallAccessoryID:
			return FrameOfOwner (project, data.element.cwAccessory.frame, data.element.cwAccessory.owner) == nullptr;
		default:						return false;
	}
}

std::vector<API_Guid> CurtainWallPartsOf (const ProjectState& project, const ElementData& data)
{
	std::vector<API_Guid> parts;
	const ElementData* owner = &data;
	std::optional<UInt32> segmentIndex;
	if (data.element.header.type.typeID == API_CurtainWallSegmentID) {
		owner = FindElement (project, data.element.cwSegment.owner);
		if (owner == nullptr || !owner->memo.cWallSegments.has_value ())
			return parts;
		const std::vector<API_CWSegmentType>& segments = *owner->memo.cWallSegments;
		const auto found = std::find_if (segments.begin (), segments.end (),
										 [&] (const API_CWSegmentType& segment) { return segment.guid == data.element.header.guid; });
		if (found == segments.end ())
			return parts;
		segmentIndex = static_cast<UInt32> (found - segments.begin ());
	} else if (data.element.header.type.typeID != API_CurtainWallID) {
		return parts;
	}
	const auto onSegment = [&] (UInt32 segmentID) { return !segmentIndex.has_value () || *segmentIndex == segmentID; };
	if (owner->memo.cWallFrames.has_value ())
		for (const API_CWFrameType& frame : *owner->memo.cWallFrames)
			if (onSegment (frame.segmentID))
				parts.push_back (frame.guid);
	if (owner->memo.cWallPanels.has_value ())
		for (const API_CWPanelType& panel : *owner->memo.cWallPanels)
			if (onSegment (panel.segmentID))
				parts.push_back (panel.guid);
	for (const char* list : { "cWallJunctions", "cWallAccessories" }) {
		const auto found = owner->memo.subelementLists.find (list);
		if (found == owner->memo.subelementLists.end ())
			continue;
		for (const API_Guid& guid : found->second) {
			const ElementData* part = FindElement (project, guid);
			if (part == nullptr)
				continue;
			const UInt32 segmentID = part->element.header.type.typeID == API_CurtainWallJunctionID ? part->element.cwJunction.segmentID
																								   : part->element.cwAccessory.segmentID;
			if (onSegment (segmentID))
				parts.push_back (guid);
		}
	}
	return parts;
}

std::vector<API_Guid> BodyHoldersOf (const ProjectState& project, const ElementData& data)
{
	std::vector<API_Guid> parts = CurtainWallPartsOf (project, data);
	if (!parts.empty ())
		return parts;
	parts.push_back (data.element.header.guid);
	// A stair or railing holds the bodies of the parts it keeps in its record; those that are
	// elements of their own hold theirs.
	const API_ElemTypeID type = data.element.header.type.typeID;
	const auto isPart = [&] (API_ElemTypeID part) {
		return type == API_StairID ? part == API_RiserID || part == API_TreadID || part == API_StairStructureID
								   : part >= API_RailingToprailID && part <= API_RailingEndFinishID;
	};
	if (type == API_StairID || type == API_RailingID)
		for (const auto& [list, guids] : data.memo.subelementLists)
			for (const API_Guid& guid : guids)
				if (const ElementData* part = FindElement (project, guid);
					part != nullptr && isPart (part->element.header.type.typeID) && std::find (parts.begin (), parts.end (), guid) == parts.end ())
					parts.push_back (guid);
	return parts;
}

}
