// The bodies of elements from their records: walls (one body per skin of a composite, cut by their
// windows and doors), slabs,
// columns, beams, roofs, zones, the boxes of library part instances, and (in BodyFreeForms.cpp)
// morphs and meshes, (in BodyShells.cpp) shells, (in BodyCurtainWalls.cpp) curtain wall parts,
// (in BodyStairsRailings.cpp) stairs and railings, (in BodySkylights.cpp) skylights and (in
// BodyMEP.cpp) MEP elements.
#include "Model3D/BodyBuilders.hpp"

#include "Core/PlanGeometry.hpp"
#include "Model3D/PlanRegionCuts.hpp"
#include "Model3D/RoofPlaneRegions.hpp"
#include "Model3D/PolygonTriangulation.hpp"
#include "ACAPI/Opening.hpp"
#include "Elements/ElementAccess.hpp"
#include "Elements/ElementStore.hpp"
#include "Elements/WallHosting.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <numbers>
#include <optional>
#include <unordered_set>

namespace acstub::model {

namespace {

constexpr double GeneratorTolerance = 1e-9;

double GeneratorStoryLevel (const ProjectState& project, short floorInd)
{
	const API_StoryType* story = FindStory (project, floorInd);
	return story != nullptr ? story->level : 0.0;
}

HeightPlane FlatAt (double z)
{
	return HeightPlane { z, 0.0, 0.0 };
}

HeightPlane PlaneBetween (const HeightPlane& a, const HeightPlane& b, double t)
{
	return { a.z0 + (b.z0 - a.z0) * t, a.slopeX + (b.slopeX - a.slopeX) * t, a.slopeY + (b.slopeY - a.slopeY) * t };
}

// Outline first, then holes, every edge of the default type (sides and hole sides).
PrismSpec PrismOverContours (const std::vector<ShapeContour>& contours, const HeightPlane& bottom, const HeightPlane& top)
{
	PrismSpec spec;
	for (size_t c = 0; c < contours.size (); ++c)
		spec.contours.push_back (ChordContour (contours[c], {}, c == 0 ? APISurfaceType_Side : APISurfaceType_HoleSide).corners);
	spec.bottom = bottom;
	spec.top = top;
	return spec;
}

// Plates (slabs, roofs) are layered from their top down, one body per skin.
void AddLayeredPlate (const std::vector<ShapeContour>& contours, const HeightPlane& bottom, const HeightPlane& top,
					  const std::vector<SkinSpan>& skins, Int32& nextPolygonId, std::vector<ModelBody>& bodies)
{
	std::vector<ModelBody> layers;
	for (const SkinSpan& skin : skins) {
		PrismSpec spec = PrismOverContours (contours, PlaneBetween (top, bottom, skin.to), PlaneBetween (top, bottom, skin.from));
		ModelBody body = MakePrismBody (spec, skin.buildingMaterial, nextPolygonId);
		if (!body.faces.empty ())
			layers.push_back (std::move (body));
	}
	MarkFacesBetweenSkins (layers, APISurfaceType_Top, APISurfaceType_Bottom);
	std::move (layers.begin (), layers.end (), std::back_inserter (bodies));
}

// The body's vertices and faces added to another's, as one more piece of it.
void AppendBody (ModelBody& into, ModelBody&& piece)
{
	const UInt32 offset = static_cast<UInt32> (into.vertices.size ());
	into.vertices.insert (into.vertices.end (), piece.vertices.begin (), piece.vertices.end ());
	for (BodyFace& face : piece.faces) {
		for (UInt32& v : face.vertices)
			v += offset;
		into.faces.push_back (std::move (face));
	}
}

// A plate's contours as a region less the given convex holes, in pieces: each edge tagged with
// the surface type of where it comes from (the outline's sides, the hole sides of its own holes
// and of those cut).
std::vector<std::vector<PlanLoop>> PlateCutBy (const std::vector<ShapeContour>& contours, const std::vector<std::vector<API_Coord>>& holes)
{
	std::vector<PlanLoop> region;
	for (size_t c = 0; c < contours.size (); ++c) {
		const API_SurfaceTypeID type = c == 0 ? APISurfaceType_Side : APISurfaceType_HoleSide;
		const ChordedContour chorded = ChordContour (contours[c], {}, type);
		region.push_back (PlanLoopOf (chorded.corners, std::vector<int> (chorded.types.begin (), chorded.types.end ()), type, c == 0));
	}
	for (const std::vector<API_Coord>& hole : holes)
		region = PlanRegionOutside (region, hole, APISurfaceType_HoleSide);
	return PlanPolygonsOf (region);
}

// AddLayeredPlate over a plan in pieces: one body per skin, holding every piece.
void AddLayeredPieces (const std::vector<std::vector<PlanLoop>>& polygons, const HeightPlane& bottom, const HeightPlane& top,
					   const std::vector<SkinSpan>& skins, Int32& nextPolygonId, std::vector<ModelBody>& bodies)
{
	std::vector<ModelBody> layers;
	for (const SkinSpan& skin : skins) {
		ModelBody layer {};
		layer.buildingMaterial = skin.buildingMaterial;
		for (const std::vector<PlanLoop>& polygon : polygons) {
			PrismSpec spec;
			for (const PlanLoop& loop : polygon) {
				spec.contours.push_back (loop.corners);
				spec.sideTypes.emplace_back ();
				for (const int tag : loop.tags)
					spec.sideTypes.back ().push_back (static_cast<API_SurfaceTypeID> (tag));
			}
			spec.bottom = PlaneBetween (top, bottom, skin.to);
			spec.top = PlaneBetween (top, bottom, skin.from);
			AppendBody (layer, MakePrismBody (spec, skin.buildingMaterial, nextPolygonId));
		}
		if (!layer.faces.empty ())
			layers.push_back (std::move (layer));
	}
	MarkFacesBetweenSkins (layers, APISurfaceType_Top, APISurfaceType_Bottom);
	std::move (layers.begin (), layers.end (), std::back_inserter (bodies));
}

// Whether a hole lies inside the outline and clear of the other holes: no corner of it on or
// outside the outline or in another hole, and none of theirs in it.
bool HoleFitsPlate (const std::vector<API_Coord>& hole, const std::vector<std::vector<API_Coord>>& contours)
{
	for (size_t c = 0; c < contours.size (); ++c) {
		for (const API_Coord& corner : hole)
			if (PlanPointInside (contours[c], corner) != (c == 0))
				return false;
		for (const API_Coord& corner : contours[c])
			if (PlanPointInside (hole, corner))
				return false;
	}
	return true;
}

// The slab's contours with the holes its Opening elements cut plumb through it, those that lie
// wholly inside it and reach from its bottom to its top (a shorter one leaves a recess, cut later).
std::vector<ShapeContour> SlabContoursCut (const ProjectState& project, const ElementData& data, const ElementShape& shape,
										   std::unordered_set<API_Guid>& cutExactly)
{
	std::vector<ShapeContour> contours = shape.contours;
	std::vector<std::vector<API_Coord>> corners;
	for (const ShapeContour& contour : contours)
		corners.push_back (ChordCorners (contour.corners, contour.arcAngles));
	for (const ElementData* opening : PartsOf (project, data.element.header.guid, { API_OpeningID })) {
		const std::optional<ShapeContour> hole = OpeningElementPlanHole (*opening);
		if (!hole.has_value () || !OpeningSpansElevations (*opening, shape.bottom, shape.top))
			continue;
		std::vector<API_Coord> chorded = ChordCorners (hole->corners, hole->arcAngles);
		if (!HoleFitsPlate (chorded, corners))
			continue;
		corners.push_back (std::move (chorded));
		contours.push_back (*hole);
		cutExactly.insert (opening->element.header.guid);
	}
	return contours;
}

std::vector<ModelBody> SlabBodies (const ProjectState& project, const ElementData& data, bool cutByOpenings, std::unordered_set<API_Guid>& cutExactly,
								   Int32& nextPolygonId)
{
	std::vector<ModelBody> bodies;
	const std::optional<ElementShape> shape = PlanShapeOf (project, data);
	if (!shape.has_value () || shape->contours.empty () || !(shape->top > shape->bottom))
		return bodies;
	const API_SlabType& slab = data.element.slab;
	AddLayeredPlate (cutByOpenings ? SlabContoursCut (project, data, *shape, cutExactly) : shape->contours, FlatAt (shape->bottom), FlatAt (shape->top),
					 SkinSpansOf (project, slab.modelElemStructureType, slab.composite, slab.buildingMaterial), nextPolygonId, bodies);
	return bodies;
}

// ---- multi-plane roofs -------------------------------------------------------------------------

// Each edge of the pivot polygon carries a plane rising inward at the levels' slopes over its
// region (RoofPlaneRegionsOf), split into bands where a level begins.
struct HipPlane {
	API_Coord origin;
	API_Coord inward;	// unit
};

double HipDistance (const HipPlane& plane, const API_Coord& p)
{
	return (p.x - plane.origin.x) * plane.inward.x + (p.y - plane.origin.y) * plane.inward.y;
}

// The part of a convex polygon where a·p + c >= 0.
std::vector<API_Coord> KeepWhere (const std::vector<API_Coord>& polygon, double ax, double ay, double c)
{
	return PlanKeepWhere (polygon, [&] (const API_Coord& p) { return ax * p.x + ay * p.y + c; });
}

struct RoofBand {
	std::vector<API_Coord> corners;
	size_t                 plane;
	size_t                 level;
};

class HipRoofBuilder {
public:
	HipRoofBuilder (const API_RoofType& roof, double pivotLevel) : roof (roof), pivotLevel (pivotLevel) {}

	bool Prepare (std::vector<API_Coord> pivot, const std::vector<API_Coord>& footprint);
	ModelBody Body (double bottomOffset, double topOffset, API_AttributeIndex material, Int32& nextPolygonId);
	double VerticalThickness () const { return roof.thickness / std::cos (roof.levelData[0].levelAngle); }
	std::vector<RoofPlanePiece> Pieces () const;
	// Cuts the plan holes out of the bands (the planes' pieces stay whole).
	void CutBy (const std::vector<std::vector<API_Coord>>& holes);

private:
	void AddFaceLoops (ModelBody& body, const std::vector<std::vector<UInt32>>& loops, double outwardZ, API_SurfaceTypeID type, Int32& nextPolygonId);
	void AddRims (ModelBody& body, double bottomOffset, double topOffset, Int32& nextPolygonId);
	double Height (const RoofBand& band, const API_Coord& p) const;
	UInt32 Vertex (ModelBody& body, const API_Coord& p, double z);
	void AddFace (ModelBody& body, std::vector<UInt32> outline, double outwardZ, const API_Coord& outwardPlan, API_SurfaceTypeID type,
				  Int32& nextPolygonId);

	const API_RoofType&    roof;
	double                 pivotLevel;
	std::vector<HipPlane>  planes;
	std::vector<double>    starts;	// the distance from the pivot line where each level begins
	std::vector<API_Coord> outline;
	std::vector<RoofBand>  bands;
	// The bands less the holes cut, each a polygon of tagged loops (eaves and hole sides tagged with
	// their surface type, the lines between bands with NoRim); empty while nothing is cut.
	struct CutBand {
		std::vector<PlanLoop> loops;
		size_t                band;
	};
	static constexpr int   NoRim = -1;
	std::vector<CutBand>   cutBands;
};

bool HipRoofBuilder::Prepare (std::vector<API_Coord> pivot, const std::vector<API_Coord>& footprint)
{
	if (roof.levelNum < 1 || roof.levelNum > 16 || pivot.size () < 3 || footprint.size () < 3)
		return false;
	const bool convex = PlanConvexCounterClockwise (pivot) && PlanConvexCounterClockwise (footprint);
	if (!convex)
		pivot = PlanCleanLoop (std::move (pivot));
	if (pivot.size () < 3)
		return false;
	const size_t levels = static_cast<size_t> (roof.levelNum);
	starts = { 0.0 };
	for (size_t k = 1; k < levels; ++k) {
		const double slope = std::tan (roof.levelData[k - 1].levelAngle);
		if (!(slope > 0.0))
			return false;
		starts.push_back (starts.back () + (roof.levelData[k].levelHeight - roof.levelData[k - 1].levelHeight) / slope);
	}
	outline = footprint;
	for (const RoofPlaneRegion& own : RoofPlaneRegionsOf (pivot, footprint)) {
		const size_t i = planes.size ();
		planes.push_back ({ own.origin, own.inward });
		const double ownC = -(own.inward.x * own.origin.x + own.inward.y * own.origin.y);
		for (size_t k = 0; k < levels && own.region.size () >= 3; ++k) {
			std::vector<API_Coord> band = own.region;
			if (k > 0)
				band = KeepWhere (band, own.inward.x, own.inward.y, ownC - starts[k]);
			if (k + 1 < levels)
				band = KeepWhere (band, -own.inward.x, -own.inward.y, -ownC + starts[k + 1]);
			// Cutting a region that is not convex leaves spikes along the cut.
			if (!convex && levels > 1)
				band = PlanCleanLoop (std::move (band));
			if (band.size () >= 3 && std::abs (PlanSignedArea (band)) > 1e-12)
				bands.push_back ({ std::move (band), i, k });
		}
	}
	return !bands.empty ();
}

double HipRoofBuilder::Height (const RoofBand& band, const API_Coord& p) const
{
	const double d = HipDistance (planes[band.plane], p);
	const API_RoofLevelData& level = roof.levelData[band.level];
	return pivotLevel + (level.levelHeight - roof.levelData[0].levelHeight) + (d - starts[band.level]) * std::tan (level.levelAngle);
}

std::vector<RoofPlanePiece> HipRoofBuilder::Pieces () const
{
	std::vector<RoofPlanePiece> pieces;
	for (const RoofBand& band : bands) {
		RoofPlanePiece piece { {}, band.plane, {} };
		for (const API_Coord& p : band.corners)
			piece.corners.push_back ({ p.x, p.y, Height (band, p) });
		const double slope = std::tan (roof.levelData[band.level].levelAngle);
		const API_Coord& inward = planes[band.plane].inward;
		const double n = std::sqrt (slope * slope + 1.0);
		piece.normal = { -slope * inward.x / n, -slope * inward.y / n, 1.0 / n };
		pieces.push_back (std::move (piece));
	}
	return pieces;
}

void HipRoofBuilder::CutBy (const std::vector<std::vector<API_Coord>>& holes)
{
	cutBands.clear ();
	if (holes.empty ())
		return;
	const auto onOutline = [&] (const API_Coord& p) {
		for (size_t e = 0; e < outline.size (); ++e) {
			const API_Coord& a = outline[e];
			const API_Coord& b = outline[(e + 1) % outline.size ()];
			const double length = std::hypot (b.x - a.x, b.y - a.y);
			const double along = length > GeneratorTolerance ? ((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y)) / length : -1.0;
			if (along >= 0.0 && along <= length && std::abs (PlanCross (a, b, p)) / length < 1e-7)
				return true;
		}
		return false;
	};
	bool cut = false;
	std::vector<CutBand> pieces;
	for (size_t b = 0; b < bands.size (); ++b) {
		const std::vector<API_Coord>& corners = bands[b].corners;
		std::vector<int> tags;
		for (size_t i = 0; i < corners.size (); ++i) {
			const API_Coord& p = corners[i];
			const API_Coord& q = corners[(i + 1) % corners.size ()];
			tags.push_back (onOutline ({ (p.x + q.x) / 2.0, (p.y + q.y) / 2.0 }) ? APISurfaceType_Side : NoRim);
		}
		std::vector<PlanLoop> region { PlanLoopOf (corners, tags, NoRim, true) };
		const double before = PlanRegionArea (region);
		for (const std::vector<API_Coord>& hole : holes)
			region = PlanRegionOutside (region, hole, APISurfaceType_HoleSide);
		cut = cut || std::abs (PlanRegionArea (region) - before) > 1e-12;
		for (std::vector<PlanLoop>& polygon : PlanPolygonsOf (region))
			pieces.push_back ({ std::move (polygon), b });
	}
	if (cut)
		cutBands = std::move (pieces);
}

// Bands meet at shared corners, computed once per band: corners this close are one vertex.
UInt32 HipRoofBuilder::Vertex (ModelBody& body, const API_Coord& p, double z)
{
	for (UInt32 v = 0; v < body.vertices.size (); ++v)
		if (std::abs (body.vertices[v].x - p.x) < 1e-7 && std::abs (body.vertices[v].y - p.y) < 1e-7 && std::abs (body.vertices[v].z - z) < 1e-7)
			return v;
	body.vertices.push_back ({ p.x, p.y, z });
	return static_cast<UInt32> (body.vertices.size () - 1);
}

void HipRoofBuilder::AddFace (ModelBody& body, std::vector<UInt32> contour, double outwardZ, const API_Coord& outwardPlan, API_SurfaceTypeID type,
							  Int32& nextPolygonId)
{
	contour.erase (std::unique (contour.begin (), contour.end ()), contour.end ());
	while (contour.size () > 1 && contour.front () == contour.back ())
		contour.pop_back ();
	if (contour.size () < 3)
		return;
	Vec3 n { 0.0, 0.0, 0.0 };
	for (size_t i = 0; i < contour.size (); ++i) {
		const Vec3& a = body.vertices[contour[i]];
		const Vec3& b = body.vertices[contour[(i + 1) % contour.size ()]];
		n = { n.x + (a.y - b.y) * (a.z + b.z), n.y + (a.z - b.z) * (a.x + b.x), n.z + (a.x - b.x) * (a.y + b.y) };
	}
	if (n.x * outwardPlan.x + n.y * outwardPlan.y + n.z * outwardZ < 0.0) {
		std::reverse (contour.begin (), contour.end ());
		n = { -n.x, -n.y, -n.z };
	}
	const double length = std::sqrt (n.x * n.x + n.y * n.y + n.z * n.z);
	if (length <= 1e-12)
		return;
	BodyFace face {};
	face.vertices = std::move (contour);
	face.normal = { n.x / length, n.y / length, n.z / length };
	face.polygonId = nextPolygonId++;
	face.surfaceType = type;
	body.faces.push_back (std::move (face));
}

// A face of several contours, the outline first: turned so that it faces the side asked, its
// holes the other way round.
void HipRoofBuilder::AddFaceLoops (ModelBody& body, const std::vector<std::vector<UInt32>>& loops, double outwardZ, API_SurfaceTypeID type,
								   Int32& nextPolygonId)
{
	BodyFace face {};
	for (size_t l = 0; l < loops.size (); ++l) {
		std::vector<UInt32> loop = loops[l];
		loop.erase (std::unique (loop.begin (), loop.end ()), loop.end ());
		while (loop.size () > 1 && loop.front () == loop.back ())
			loop.pop_back ();
		if (loop.size () < 3) {
			if (l == 0)
				return;
			continue;
		}
		const Vec3 n = FaceUnitNormal (body, loop);
		if ((n.z * outwardZ < 0.0) == (l == 0))
			std::reverse (loop.begin (), loop.end ());
		if (l == 0)
			face.normal = FaceUnitNormal (body, loop);
		else
			face.holeStarts.push_back (static_cast<UInt32> (face.vertices.size ()));
		face.vertices.insert (face.vertices.end (), loop.begin (), loop.end ());
	}
	face.polygonId = nextPolygonId++;
	face.surfaceType = type;
	body.faces.push_back (std::move (face));
}

// The vertical faces of a cut roof: along every eave and hole side of the cut bands, one face per
// straight run of them (a run may pass from one band into the next).
void HipRoofBuilder::AddRims (ModelBody& body, double bottomOffset, double topOffset, Int32& nextPolygonId)
{
	struct Rim {
		API_Coord a, b;
		size_t    band;
		int       type;
	};
	std::vector<Rim> rims;
	for (const CutBand& piece : cutBands)
		for (const PlanLoop& loop : piece.loops)
			for (size_t i = 0; i < loop.corners.size (); ++i)
				if (loop.tags[i] != NoRim)
					rims.push_back ({ loop.corners[i], loop.corners[(i + 1) % loop.corners.size ()], piece.band, loop.tags[i] });
	const auto same = [] (const API_Coord& p, const API_Coord& q) { return std::abs (p.x - q.x) < 1e-7 && std::abs (p.y - q.y) < 1e-7; };
	const auto inLine = [] (const Rim& r, const Rim& s) {
		const double lr = std::hypot (r.b.x - r.a.x, r.b.y - r.a.y), ls = std::hypot (s.b.x - s.a.x, s.b.y - s.a.y);
		return r.type == s.type && std::abs ((r.b.x - r.a.x) * (s.b.y - s.a.y) - (r.b.y - r.a.y) * (s.b.x - s.a.x)) <= 1e-9 * lr * ls &&
			   (r.b.x - r.a.x) * (s.b.x - s.a.x) + (r.b.y - r.a.y) * (s.b.y - s.a.y) > 0.0;
	};
	std::vector<size_t> next (rims.size (), rims.size ()), previous (rims.size (), rims.size ());
	for (size_t r = 0; r < rims.size (); ++r)
		for (size_t s = 0; s < rims.size () && next[r] == rims.size (); ++s)
			if (s != r && previous[s] == rims.size () && same (rims[r].b, rims[s].a)) {
				next[r] = s;
				previous[s] = r;
			}
	std::vector<bool> used (rims.size (), false);
	const auto emit = [&] (const std::vector<size_t>& run) {
		std::vector<UInt32> lower, upper;
		const auto add = [&] (const API_Coord& p, size_t band) {
			const double z = Height (bands[band], p);
			lower.push_back (Vertex (body, p, z + bottomOffset));
			upper.push_back (Vertex (body, p, z + topOffset));
		};
		for (const size_t r : run)
			add (rims[r].a, rims[r].band);
		add (rims[run.back ()].b, rims[run.back ()].band);
		std::vector<UInt32> contour (lower.begin (), lower.end ());
		contour.insert (contour.end (), upper.rbegin (), upper.rend ());
		const Rim& first = rims[run.front ()];
		const double length = std::hypot (first.b.x - first.a.x, first.b.y - first.a.y);
		AddFace (body, std::move (contour), 0.0, { (first.b.y - first.a.y) / length, -(first.b.x - first.a.x) / length },
				 static_cast<API_SurfaceTypeID> (first.type), nextPolygonId);
	};
	for (size_t start = 0; start < rims.size (); ++start) {
		if (used[start])
			continue;
		// Walk the loop back to where a run begins, so that no run is split at the loop's start.
		size_t head = start;
		for (size_t steps = 0; steps < rims.size (); ++steps) {
			const size_t before = previous[head];
			if (before == rims.size () || before == start || used[before] || !inLine (rims[before], rims[head]))
				break;
			head = before;
		}
		std::vector<size_t> run { head };
		used[head] = true;
		for (size_t r = next[head]; r < rims.size () && !used[r]; r = next[r]) {
			if (!inLine (rims[run.back ()], rims[r])) {
				emit (run);
				run.clear ();
			}
			run.push_back (r);
			used[r] = true;
		}
		emit (run);
	}
}

ModelBody HipRoofBuilder::Body (double bottomOffset, double topOffset, API_AttributeIndex material, Int32& nextPolygonId)
{
	ModelBody body {};
	body.buildingMaterial = material;
	if (!cutBands.empty ()) {
		for (const bool top : { true, false })
			for (const CutBand& piece : cutBands) {
				std::vector<std::vector<UInt32>> loops;
				for (const PlanLoop& loop : piece.loops) {
					loops.emplace_back ();
					for (const API_Coord& p : loop.corners)
						loops.back ().push_back (Vertex (body, p, Height (bands[piece.band], p) + (top ? topOffset : bottomOffset)));
				}
				AddFaceLoops (body, loops, top ? 1.0 : -1.0, top ? APISurfaceType_Top : APISurfaceType_Bottom, nextPolygonId);
			}
		AddRims (body, bottomOffset, topOffset, nextPolygonId);
		return body;
	}
	std::vector<std::vector<UInt32>> tops, bottoms;
	for (const RoofBand& band : bands) {
		std::vector<UInt32> top, bottom;
		for (const API_Coord& p : band.corners) {
			top.push_back (Vertex (body, p, Height (band, p) + topOffset));
			bottom.push_back (Vertex (body, p, Height (band, p) + bottomOffset));
		}
		tops.push_back (std::move (top));
		bottoms.push_back (std::move (bottom));
	}
	for (std::vector<UInt32>& top : tops)
		AddFace (body, std::move (top), 1.0, { 0.0, 0.0 }, APISurfaceType_Top, nextPolygonId);
	for (std::vector<UInt32>& bottom : bottoms)
		AddFace (body, std::move (bottom), -1.0, { 0.0, 0.0 }, APISurfaceType_Bottom, nextPolygonId);
	// The eaves: along each outline edge, a vertical face through every band corner on it.
	for (size_t e = 0; e < outline.size (); ++e) {
		const API_Coord& a = outline[e];
		const API_Coord& b = outline[(e + 1) % outline.size ()];
		const double length = std::hypot (b.x - a.x, b.y - a.y);
		if (length <= GeneratorTolerance)
			continue;
		const API_Coord along { (b.x - a.x) / length, (b.y - a.y) / length };
		std::vector<std::pair<double, std::pair<API_Coord, double>>> points;	// along the edge: corner and bottom height
		for (const RoofBand& band : bands)
			for (const API_Coord& p : band.corners) {
				const double t = (p.x - a.x) * along.x + (p.y - a.y) * along.y;
				const double off = -(p.x - a.x) * along.y + (p.y - a.y) * along.x;
				if (std::abs (off) < 1e-7 && t > -1e-7 && t < length + 1e-7)
					points.push_back ({ t, { p, Height (band, p) } });
			}
		std::sort (points.begin (), points.end (), [] (const auto& x, const auto& y) { return x.first < y.first; });
		std::vector<UInt32> lower, upper;
		for (const auto& [t, point] : points) {
			const UInt32 v = Vertex (body, point.first, point.second + bottomOffset);
			if (lower.empty () || lower.back () != v) {
				lower.push_back (v);
				upper.push_back (Vertex (body, point.first, point.second + topOffset));
			}
		}
		std::vector<UInt32> contour (lower.begin (), lower.end ());
		contour.insert (contour.end (), upper.rbegin (), upper.rend ());
		AddFace (body, std::move (contour), 0.0, { along.y, -along.x }, APISurfaceType_Side, nextPolygonId);
	}
	return body;
}

// The planes of a multi-plane roof over a pivot polygon, when they can be resolved.
bool PrepareHipRoof (const ElementData& data, const std::vector<ShapeContour>& contours, HipRoofBuilder& builder)
{
	const API_RoofType& roof = data.element.roof;
	if (roof.roofClass != API_PolyRoofID || contours.size () != 1 || !data.memo.pivotPolyCoords.has_value ())
		return false;
	ElementMemoData pivotMemo;
	pivotMemo.coords = data.memo.pivotPolyCoords;
	pivotMemo.pends = data.memo.pivotPolyEnds;
	const std::vector<ShapeContour> pivots = ContoursOfMemo (pivotMemo);
	std::vector<API_Coord> footprint = ChordCorners (contours.front ().corners, contours.front ().arcAngles);
	if (PlanSignedArea (footprint) < 0.0)
		std::reverse (footprint.begin (), footprint.end ());
	std::vector<API_Coord> pivot = pivots.size () == 1 ? pivots.front ().corners : std::vector<API_Coord> {};
	if (PlanSignedArea (pivot) < 0.0)
		std::reverse (pivot.begin (), pivot.end ());
	return std::abs (std::cos (roof.levelData[0].levelAngle)) > 1e-3 && builder.Prepare (std::move (pivot), footprint);
}

// The single plane of a roof laid along its pivot line: z = z0 + slopeX x + slopeY y on its
// underside.
std::optional<HeightPlane> SinglePlaneOf (const API_RoofType& roof, double pivotLevel)
{
	const double dx = roof.baseLineEnd.x - roof.baseLineBeg.x;
	const double dy = roof.baseLineEnd.y - roof.baseLineBeg.y;
	const double length = std::hypot (dx, dy);
	if (roof.roofClass != API_PlaneRoofID || length <= GeneratorTolerance || !(std::abs (std::cos (roof.angle)) > 1e-3))
		return std::nullopt;
	const double rise = std::tan (roof.angle) * (roof.posSign ? 1.0 : -1.0);
	HeightPlane plane;
	plane.slopeX = rise * -dy / length;
	plane.slopeY = rise * dx / length;
	plane.z0 = pivotLevel - plane.slopeX * roof.baseLineBeg.x - plane.slopeY * roof.baseLineBeg.y;
	return plane;
}

}

std::vector<RoofPlanePiece> RoofPlanePiecesOf (const ProjectState& project, const ElementData& data)
{
	const API_RoofType& roof = data.element.roof;
	const std::vector<ShapeContour> contours = ContoursOfMemo (data.memo);
	if (data.element.header.type.typeID != API_RoofID || contours.empty () || !(roof.thickness > 0.0))
		return {};
	const double pivotLevel = GeneratorStoryLevel (project, data.element.header.floorInd) + roof.level;
	HipRoofBuilder builder (roof, pivotLevel);
	if (PrepareHipRoof (data, contours, builder))
		return builder.Pieces ();
	const std::optional<HeightPlane> plane = SinglePlaneOf (roof, pivotLevel);
	RoofPlanePiece piece { {}, 0, { 0.0, 0.0, 1.0 } };
	if (plane.has_value ()) {
		const double n = std::sqrt (plane->slopeX * plane->slopeX + plane->slopeY * plane->slopeY + 1.0);
		piece.normal = { -plane->slopeX / n, -plane->slopeY / n, 1.0 / n };
	}
	std::vector<API_Coord> outline = ChordCorners (contours.front ().corners, contours.front ().arcAngles);
	if (PlanSignedArea (outline) < 0.0)
		std::reverse (outline.begin (), outline.end ());
	for (const API_Coord& p : outline)
		piece.corners.push_back ({ p.x, p.y, plane.has_value () ? plane->At (p.x, p.y) : pivotLevel });
	return { piece };
}

namespace {

// A single-plane roof rises from its pivot line, on whose underside it turns, toward the pivot
// line's left when posSign is set; its thickness is measured square to the slope. A multi-plane
// roof whose planes can be resolved rises from each pivot edge at its levels' slopes, its
// thickness measured square to the first level's; others are given as a level plate over their
// polygon at their level. The holes of its skylights, and those given (of the Opening elements
// extruded plumb through it), are cut out of every plane they meet.
std::vector<ModelBody> RoofBodies (const ProjectState& project, const ElementData& data, bool cutBySkylights,
								   const std::vector<std::vector<API_Coord>>& openingHoles, Int32& nextPolygonId)
{
	std::vector<ModelBody> bodies;
	const API_RoofType& roof = data.element.roof;
	const std::vector<ShapeContour> contours = ContoursOfMemo (data.memo);
	if (contours.empty () || !(roof.thickness > 0.0))
		return bodies;
	const double pivotLevel = GeneratorStoryLevel (project, data.element.header.floorInd) + roof.level;
	std::vector<std::vector<API_Coord>> skylights = cutBySkylights ? SkylightRectanglesOf (project, data) : std::vector<std::vector<API_Coord>> {};
	skylights.insert (skylights.end (), openingHoles.begin (), openingHoles.end ());
	HipRoofBuilder builder (roof, pivotLevel);
	if (PrepareHipRoof (data, contours, builder)) {
		builder.CutBy (skylights);
		const double thickness = builder.VerticalThickness ();
		for (const SkinSpan& skin : SkinSpansOf (project, roof.modelElemStructureType, roof.composite, roof.buildingMaterial)) {
			ModelBody body = builder.Body (thickness * (1.0 - skin.to), thickness * (1.0 - skin.from), skin.buildingMaterial, nextPolygonId);
			if (!body.faces.empty ())
				bodies.push_back (std::move (body));
		}
		MarkFacesBetweenSkins (bodies, APISurfaceType_Top, APISurfaceType_Bottom);
		return bodies;
	}
	HeightPlane bottom = FlatAt (pivotLevel);
	double verticalThickness = roof.thickness;
	if (const std::optional<HeightPlane> plane = SinglePlaneOf (roof, pivotLevel); plane.has_value ()) {
		bottom = *plane;
		verticalThickness = roof.thickness / std::abs (std::cos (roof.angle));
	}
	HeightPlane top = bottom;
	top.z0 += verticalThickness;
	const std::vector<SkinSpan> skins = SkinSpansOf (project, roof.modelElemStructureType, roof.composite, roof.buildingMaterial);
	if (skylights.empty ())
		AddLayeredPlate (contours, bottom, top, skins, nextPolygonId, bodies);
	else
		AddLayeredPieces (PlateCutBy (contours, skylights), bottom, top, skins, nextPolygonId, bodies);
	return bodies;
}

std::vector<ModelBody> ZoneBodies (const ProjectState& project, const ElementData& data, Int32& nextPolygonId)
{
	std::vector<ModelBody> bodies;
	const API_ZoneType& zone = data.element.zone;
	const std::vector<ShapeContour> contours = ContoursOfMemo (data.memo);
	if (contours.empty () || !(zone.roomHeight > 0.0))
		return bodies;
	const double bottom = GeneratorStoryLevel (project, data.element.header.floorInd) + zone.bottomOffset;
	ModelBody body = MakePrismBody (PrismOverContours (contours, FlatAt (bottom), FlatAt (bottom + zone.roomHeight)), 0, nextPolygonId);
	if (!body.faces.empty ())
		bodies.push_back (std::move (body));
	return bodies;
}


// The holes of a straight beam that lie wholly in one stretch of it, in the beam's elevation:
// along from the stretch's start, up in absolute elevation; circles divided into chords. A hole's
// centre is placed along the beam from its start and down from its top (the top of the segment
// it lies in).
std::vector<std::vector<API_Coord>> BeamHolesIn (const ElementData& beam, double from, double to, double bottom, double top)
{
	std::vector<std::vector<API_Coord>> holes;
	if (!beam.memo.beamHoles.has_value ())
		return holes;
	for (const API_Beam_Hole& hole : *beam.memo.beamHoles) {
		const bool circle = hole.holeType == API_CircularHole;
		const double hw = hole.width / 2.0, hh = circle ? hw : hole.height / 2.0;
		const double u = hole.centerx - from, v = top + hole.centerz;
		constexpr double Margin = 1e-6;
		if (!(hw > 0.0) || !(hh > 0.0) || !std::isfinite (u) || !std::isfinite (v) || u - hw < Margin || hole.centerx + hw > to - Margin ||
			v - hh < bottom + Margin || v + hh > top - Margin)
			continue;
		const std::vector<API_Coord> box { { u + hw, v }, { u, v + hh }, { u - hw, v }, { u, v - hh } };
		holes.push_back (circle ? ChordCorners (box, std::vector<double> (4, std::numbers::pi / 2.0))
								: std::vector<API_Coord> { { u - hw, v - hh }, { u + hw, v - hh }, { u + hw, v + hh }, { u - hw, v + hh } });
	}
	return holes;
}

// A stretch of a straight beam with holes, built in its elevation (along and up) and swept across
// its width: the holes go through both sides square to the beam. Its contour is that of the plan
// stretch: near side, end, far side, start.
ModelBody PiercedBeamBody (const ElementShape& shape, const std::vector<std::vector<API_Coord>>& holes, API_AttributeIndex material,
						   Int32& nextPolygonId)
{
	const std::vector<API_Coord>& c = shape.contours.front ().corners;
	const double length = std::hypot (c[1].x - c[0].x, c[1].y - c[0].y);
	const Vec3 along { (c[1].x - c[0].x) / length, (c[1].y - c[0].y) / length, 0.0 };
	const Vec3 right { along.y, -along.x, 0.0 };
	const double across = (c[3].x - c[0].x) * right.x + (c[3].y - c[0].y) * right.y;
	// From the side that lies to the left, across to the right.
	const API_Coord start = across > 0.0 ? c[0] : c[3];
	PrismSpec spec;
	spec.contours.push_back ({ { 0.0, shape.bottom }, { length, shape.bottom }, { length, shape.top }, { 0.0, shape.top } });
	spec.sideTypes.push_back ({ APISurfaceType_Bottom, APISurfaceType_EndEnd, APISurfaceType_Top, APISurfaceType_BeginEnd });
	for (const std::vector<API_Coord>& hole : holes)
		spec.contours.push_back (hole);
	spec.bottom = FlatAt (0.0);
	spec.top = FlatAt (std::abs (across));
	spec.bottomType = across > 0.0 ? APISurfaceType_ReferenceSide : APISurfaceType_OppositeSide;
	spec.topType = across > 0.0 ? APISurfaceType_OppositeSide : APISurfaceType_ReferenceSide;
	return PlacedPrismBody (spec, { start.x, start.y, 0.0 }, along, { 0.0, 0.0, 1.0 }, right, material, nextPolygonId);
}

// Polygon ids 1 to n over an element's bodies again, in the order they had, after cuts removed
// faces or divided them.
void CompactPolygonIds (std::vector<ModelBody>& bodies, Int32& nextPolygonId)
{
	std::vector<Int32*> ids;
	for (ModelBody& body : bodies)
		for (BodyFace& face : body.faces)
			ids.push_back (&face.polygonId);
	std::stable_sort (ids.begin (), ids.end (), [] (const Int32* a, const Int32* b) { return *a < *b; });
	Int32 next = 1;
	for (Int32* id : ids)
		*id = next++;
	nextPolygonId = next;
}

// Whether a hole of a straight, level beam lies wholly in the stretch and height of one segment
// that is built pierced by its holes (a rectangular one, not round or profiled): BeamHolesIn cuts it there.
bool HoleInOneSegment (const ProjectState& project, const ElementData& beam, const API_Beam_Hole& hole, size_t count, double beamLength)
{
	if (BeamSlopeOf (beam.element.beam).rise != 0.0)
		return false;
	for (size_t s = 0; s < count; ++s) {
		const std::optional<ElementShape> shape = SegmentShapeOf (project, beam, s);
		if (!shape.has_value () || !shape->skins.empty () || BeamIsSwept (beam, s))
			continue;
		ElementData one = beam;
		one.memo.beamHoles = std::vector<API_Beam_Hole> { hole };
		const double from = beamLength * static_cast<double> (s) / static_cast<double> (count);
		const double to = beamLength * static_cast<double> (s + 1) / static_cast<double> (count);
		if (!BeamHolesIn (one, from, to, shape->bottom, shape->top).empty ())
			return true;
	}
	return false;
}

// The top of a beam segment's section above its axis, square to it: a profile's as it is turned.
double SectionTopAboveAxis (const ElementData& beam, size_t segment, const ElementShape& shape)
{
	if (!shape.skins.empty ()) {
		double top = -HUGE_VAL;
		for (const SectionSkin& skin : shape.skins)
			for (const ShapeContour& contour : skin.contours)
				for (const API_Coord& corner : ChordCorners (contour.corners, contour.arcAngles))
					top = std::max (top, corner.y);
		return top - shape.sweep.referenceLevel;
	}
	double top = -HUGE_VAL;
	if (const std::optional<ShapeContour> nominal = BeamNominalSectionOf (beam, segment))
		for (const API_Coord& corner : ChordCorners (nominal->corners, nominal->arcAngles))
			top = std::max (top, corner.y);
	return top;
}

}

std::optional<BeamHolePlacement> BeamHolePlacementOf (const ProjectState& project, const ElementData& data, const API_Beam_Hole& hole)
{
	const API_BeamType& beam = data.element.beam;
	const size_t count = data.memo.beamSegments.has_value () ? data.memo.beamSegments->size () : 0;
	const double chord = std::hypot (beam.endC.x - beam.begC.x, beam.endC.y - beam.begC.y);
	const bool curved = beam.beamShape == API_HorizontallyCurvedBeam && std::abs (beam.curveAngle) > GeneratorTolerance;
	if (count == 0 || !(chord > GeneratorTolerance))
		return std::nullopt;
	const ArcGeometry arc = curved ? ArcThrough (beam.begC, beam.endC, beam.curveAngle) : ArcGeometry { {}, 0.0 };
	if (curved && !(arc.radius > GeneratorTolerance && std::isfinite (arc.radius)))
		return std::nullopt;
	const std::optional<BeamVerticalArc> bowed = BeamVerticalArcOf (beam);
	const double length = bowed.has_value () ? bowed->Length () : (curved ? arc.radius * std::abs (beam.curveAngle) : chord) / BeamSlopeOf (beam).cosine;
	const bool circle = hole.holeType == API_CircularHole;
	const double hw = hole.width / 2.0, hh = circle ? hw : hole.height / 2.0;
	if (!(hw > 0.0) || !(hh > 0.0) || !std::isfinite (hole.centerx) || !std::isfinite (hole.centerz) || hole.centerx < 0.0 || hole.centerx > length)
		return std::nullopt;
	const size_t segment = std::min (count - 1, static_cast<size_t> (hole.centerx / length * static_cast<double> (count)));
	const std::optional<ElementShape> shape = SegmentShapeOf (project, data, segment);
	const std::optional<BeamAxisFrame> axis = BeamAxisAt (project, data, hole.centerx);
	if (!shape.has_value () || shape->contours.empty () || !axis.has_value ())
		return std::nullopt;
	const double up = SectionTopAboveAxis (data, segment, *shape) + hole.centerz;
	BeamHolePlacement placement { { axis->point.x + axis->up.x * up, axis->point.y + axis->up.y * up, axis->point.z + axis->up.z * up },
								  axis->along, axis->up, axis->right, 0.0, 0.0 };
	const Vec3& origin = placement.origin;
	if (curved) {
		const double radial = std::hypot (origin.x - arc.center.x, origin.y - arc.center.y);
		if (!(radial > GeneratorTolerance))
			return std::nullopt;
		placement.across = { (origin.x - arc.center.x) / radial, (origin.y - arc.center.y) / radial, 0.0 };
		// From inside the inner side at the hole's edges to past the outer side.
		double inner = 1e300, outer = 0.0;
		for (const API_Coord& corner : shape->contours.front ().corners) {
			const double r = std::hypot (corner.x - arc.center.x, corner.y - arc.center.y);
			inner = std::min (inner, r);
			outer = std::max (outer, r);
		}
		if (!(inner > hw))
			return std::nullopt;
		const double margin = 0.01 + (outer - inner);
		placement.from = std::max (std::sqrt (inner * inner - hw * hw) - margin, inner / 2.0) - radial;
		placement.to = outer + margin - radial;
	} else {
		double reach = 1.0;
		for (const API_Coord& corner : shape->contours.front ().corners)
			reach = std::max (reach, 2.0 * std::hypot (corner.x - origin.x, corner.y - origin.y));
		placement.from = -reach;
		placement.to = reach;
	}
	return placement;
}

std::vector<CuttingSolid> BeamHoleSolids (const ProjectState& project, const ElementData& data, size_t count)
{
	std::vector<CuttingSolid> solids;
	const API_BeamType& beam = data.element.beam;
	if (!data.memo.beamHoles.has_value () || count == 0)
		return solids;
	const bool curved = beam.beamShape == API_HorizontallyCurvedBeam && std::abs (beam.curveAngle) > GeneratorTolerance;
	const double chord = std::hypot (beam.endC.x - beam.begC.x, beam.endC.y - beam.begC.y);
	for (const API_Beam_Hole& hole : *data.memo.beamHoles) {
		if (!curved && HoleInOneSegment (project, data, hole, count, chord))
			continue;
		const std::optional<BeamHolePlacement> placement = BeamHolePlacementOf (project, data, hole);
		if (!placement.has_value ())
			continue;
		const double hw = hole.width / 2.0, hh = hole.holeType == API_CircularHole ? hw : hole.height / 2.0;
		const std::vector<API_Coord> box { { hw, 0.0 }, { 0.0, hh }, { -hw, 0.0 }, { 0.0, -hh } };
		const std::vector<API_Coord> profile = hole.holeType == API_CircularHole
												   ? ChordCorners (box, std::vector<double> (4, std::numbers::pi / 2.0))
												   : std::vector<API_Coord> { { -hw, -hh }, { hw, -hh }, { hw, hh }, { -hw, hh } };
		solids.push_back (CuttingPrismOf (profile, placement->origin, placement->along, placement->up, placement->across, placement->from, placement->to));
	}
	return solids;
}

namespace {

// Columns and beams: one body per segment, each of its own section over its share of the column's
// height or the beam's length, in its own building material; a leaning column's and a swept beam's
// (BodyColumnsBeams.cpp) square to their axis, a profiled one's skins each a body of its own. The
// holes of a straight, level beam go through the rectangular segment they lie in; all others (of a
// curved, slanted, round or profiled one, and those across a segment's end) are cut out of every
// segment and skin they reach.
std::vector<ModelBody> SegmentedBodies (const ProjectState& project, const ElementData& data, bool cutByOpenings, Int32& nextPolygonId)
{
	std::vector<ModelBody> bodies;
	const bool beam = data.element.header.type.typeID == API_BeamID;
	const size_t count = beam ? (data.memo.beamSegments.has_value () ? data.memo.beamSegments->size () : 0)
							  : (data.memo.columnSegments.has_value () ? data.memo.columnSegments->size () : 0);
	const API_BeamType& record = data.element.beam;
	const bool straightBeam = beam && !(record.beamShape == API_HorizontallyCurvedBeam && std::abs (record.curveAngle) > GeneratorTolerance);
	const double beamLength = std::hypot (record.endC.x - record.begC.x, record.endC.y - record.begC.y);
	// A beam's contour runs along its near side, its end, its far side and back over its start.
	const std::vector<API_SurfaceTypeID> beamEdges { APISurfaceType_ReferenceSide, APISurfaceType_EndEnd, APISurfaceType_OppositeSide,
													 APISurfaceType_BeginEnd };
	const std::vector<CuttingSolid> holeSolids = beam && cutByOpenings ? BeamHoleSolids (project, data, count) : std::vector<CuttingSolid> {};
	for (size_t s = 0; s < count; ++s) {
		const std::optional<ElementShape> shape = SegmentShapeOf (project, data, s);
		if (!shape.has_value () || shape->contours.empty () || !(shape->top > shape->bottom))
			continue;
		if (!shape->skins.empty ()) {
			// Each skin is cut by the holes it meets.
			for (ModelBody& body : !beam && ColumnLeans (data.element.column)
									   ? LeaningProfiledColumnBodies (project, data, s, shape->bottom, shape->top, nextPolygonId)
									   : ProfiledSegmentBodies (*shape, beam, nextPolygonId)) {
				for (const CuttingSolid& solid : holeSolids)
					if (std::optional<ModelBody> cut = SubtractSolid (body, solid, APISurfaceType_HoleSide, nextPolygonId))
						body = std::move (*cut);
				body.segment = static_cast<UInt32> (s + 1);
				if (!body.faces.empty ())
					bodies.push_back (std::move (body));
			}
			continue;
		}
		const API_AssemblySegmentData& section =
			beam ? (*data.memo.beamSegments)[s].assemblySegmentData : (*data.memo.columnSegments)[s].assemblySegmentData;
		const bool swept = beam && BeamIsSwept (data, s);
		std::vector<std::vector<API_Coord>> holes;
		if (cutByOpenings && straightBeam && !swept && beamLength > GeneratorTolerance) {
			const double from = beamLength * static_cast<double> (s) / static_cast<double> (count);
			const double to = beamLength * static_cast<double> (s + 1) / static_cast<double> (count);
			holes = BeamHolesIn (data, from, to, shape->bottom, shape->top);
		}
		ModelBody body;
		if (swept) {
			body = SweptBeamBody (project, data, s, nextPolygonId);
		} else if (!beam && ColumnLeans (data.element.column)) {
			body = LeaningColumnBody (project, data, s, shape->bottom, shape->top, nextPolygonId);
		} else if (!holes.empty ()) {
			body = PiercedBeamBody (*shape, holes, section.buildingMaterial, nextPolygonId);
		} else {
			PrismSpec spec;
			spec.bottom = FlatAt (shape->bottom);
			spec.top = FlatAt (shape->top);
			const ChordedContour outline =
				ChordContour (shape->contours.front (), beam ? beamEdges : std::vector<API_SurfaceTypeID> {}, APISurfaceType_Side);
			spec.contours.push_back (outline.corners);
			spec.sideTypes.push_back (outline.types);
			body = MakePrismBody (spec, section.buildingMaterial, nextPolygonId);
		}
		for (const CuttingSolid& solid : holeSolids)
			if (std::optional<ModelBody> cut = SubtractSolid (body, solid, APISurfaceType_HoleSide, nextPolygonId))
				body = std::move (*cut);
		body.segment = static_cast<UInt32> (s + 1);
		if (!body.faces.empty ())
			bodies.push_back (std::move (body));
	}
	if (!holeSolids.empty ())
		CompactPolygonIds (bodies, nextPolygonId);
	return bodies;
}

}

std::vector<ModelBody> RoofBodiesOf (const ProjectState& project, const ElementData& roof, bool cut, Int32& nextPolygonId)
{
	if (roof.element.header.type.typeID != API_RoofID)
		return {};
	return RoofBodies (project, roof, cut, cut ? RoofOpeningHolesOf (project, roof, nullptr) : std::vector<std::vector<API_Coord>> {}, nextPolygonId);
}

std::vector<std::vector<API_Coord>> ConvexPiecesOf (const std::vector<API_Coord>& polygon)
{
	std::vector<API_Coord> loop = polygon;
	if (PlanSignedArea (loop) < 0.0)
		std::reverse (loop.begin (), loop.end ());
	if (PlanConvexCounterClockwise (loop))
		return { loop };
	std::vector<std::vector<API_Coord>> pieces;
	for (const PlanTriangle& triangle : TriangulateContours ({ loop }))
		pieces.push_back ({ triangle[0], triangle[1], triangle[2] });
	const auto same = [] (const API_Coord& a, const API_Coord& b) { return a.x == b.x && a.y == b.y; };
	// Two pieces that share an edge (the triangles keep the polygon's own corners) and make a convex
	// piece together become that piece, its corners on straight runs left out.
	const auto merge = [&] (const std::vector<API_Coord>& p, const std::vector<API_Coord>& q) -> std::optional<std::vector<API_Coord>> {
		for (size_t k = 0; k < p.size (); ++k)
			for (size_t m = 0; m < q.size (); ++m) {
				if (!same (p[k], q[(m + 1) % q.size ()]) || !same (p[(k + 1) % p.size ()], q[m]))
					continue;
				std::vector<API_Coord> joined;
				for (size_t i = 0; i < p.size (); ++i)
					joined.push_back (p[(k + 1 + i) % p.size ()]);
				for (size_t i = 2; i < q.size (); ++i)
					joined.push_back (q[(m + i) % q.size ()]);
				std::vector<API_Coord> corners;
				for (size_t i = 0; i < joined.size (); ++i) {
					const API_Coord& before = joined[(i + joined.size () - 1) % joined.size ()];
					const API_Coord& after = joined[(i + 1) % joined.size ()];
					if (std::abs (PlanCross (before, after, joined[i])) > 1e-12)
						corners.push_back (joined[i]);
				}
				if (PlanConvexCounterClockwise (corners))
					return corners;
				return std::nullopt;
			}
		return std::nullopt;
	};
	for (bool merged = true; merged;) {
		merged = false;
		for (size_t i = 0; i < pieces.size () && !merged; ++i)
			for (size_t j = i + 1; j < pieces.size () && !merged; ++j)
				if (std::optional<std::vector<API_Coord>> joined = merge (pieces[i], pieces[j])) {
					pieces[i] = std::move (*joined);
					pieces.erase (pieces.begin () + static_cast<std::ptrdiff_t> (j));
					merged = true;
				}
	}
	return pieces;
}

std::vector<PlumbOpeningHole> PlumbOpeningHolesOf (const ProjectState& project, const ElementData& data)
{
	std::vector<PlumbOpeningHole> holes;
	for (const ElementData* opening : PartsOf (project, data.element.header.guid, { API_OpeningID }))
		if (const std::optional<ShapeContour> hole = OpeningElementPlanHole (*opening))
			holes.push_back ({ opening, ConvexPiecesOf (ChordCorners (hole->corners, hole->arcAngles)) });
	return holes;
}

std::vector<std::vector<API_Coord>> HolesThrough (const std::vector<PlumbOpeningHole>& holes, const std::vector<ModelBody>& whole,
												  std::unordered_set<API_Guid>* cutExactly)
{
	double low = HUGE_VAL, high = -HUGE_VAL;
	for (const ModelBody& body : whole)
		for (const Vec3& v : body.vertices) {
			low = std::min (low, v.z);
			high = std::max (high, v.z);
		}
	std::vector<std::vector<API_Coord>> through;
	for (const PlumbOpeningHole& hole : holes)
		if ((low <= high || hole.opening->opening->extrusion.limitType == ACAPI::Element::LimitType::Infinite) &&
			OpeningSpansElevations (*hole.opening, low, high)) {
			through.insert (through.end (), hole.pieces.begin (), hole.pieces.end ());
			if (cutExactly != nullptr)
				cutExactly->insert (hole.opening->element.header.guid);
		}
	return through;
}

std::vector<std::vector<API_Coord>> RoofOpeningHolesOf (const ProjectState& project, const ElementData& roof, std::unordered_set<API_Guid>* cutExactly)
{
	const std::vector<PlumbOpeningHole> holes = PlumbOpeningHolesOf (project, roof);
	// Only an Opening of limited reach needs the roof's elevations to tell.
	std::vector<ModelBody> whole;
	if (std::any_of (holes.begin (), holes.end (),
					 [] (const PlumbOpeningHole& hole) { return hole.opening->opening->extrusion.limitType != ACAPI::Element::LimitType::Infinite; })) {
		Int32 ids = 1;
		whole = RoofBodies (project, roof, true, {}, ids);
	}
	return HolesThrough (holes, whole, cutExactly);
}

double PlacedHeight (const ProjectState& project, const ElementData& data, Int32 libInd)
{
	const auto heightIn = [] (const std::vector<StoredAddPar>& params) {
		for (const StoredAddPar& par : params)
			if (std::strncmp (par.name, "ZZYZX", sizeof (par.name)) == 0 && par.typeID == APIParT_Length)
				return par.value.real;
		return 0.0;
	};
	if (data.memo.params.has_value ())
		if (const double height = heightIn (*data.memo.params); height > 0.0)
			return height;
	if (libInd >= 1 && static_cast<size_t> (libInd) <= project.libraryParts.size ())
		return heightIn (project.libraryParts[static_cast<size_t> (libInd - 1)].params);
	return 0.0;
}

API_Coord PlacedSize (const ProjectState& project, const API_ObjectType& object)
{
	if (!object.useXYFixSize && object.libInd >= 1 && static_cast<size_t> (object.libInd) <= project.libraryParts.size ()) {
		const LibraryPartData& part = project.libraryParts[static_cast<size_t> (object.libInd - 1)];
		return { object.xRatio * part.a, object.yRatio * part.b };
	}
	return { object.xRatio, object.yRatio };
}

bool HasPlacedVolume (const API_Coord& size, double height)
{
	return std::abs (size.x) > GeneratorTolerance && std::abs (size.y) > GeneratorTolerance && height > 0.0;
}

namespace {

ModelBody BoxBody (const std::vector<API_Coord>& corners, double bottom, double top, Int32& nextPolygonId)
{
	PrismSpec spec;
	spec.contours.push_back (corners);
	spec.bottom = FlatAt (bottom);
	spec.top = FlatAt (top);
	return MakePrismBody (spec, 0, nextPolygonId);
}

// Objects and lamps: the box of their footprint (as the floor plan draws it) up their height.
std::vector<ModelBody> ObjectBodies (const ProjectState& project, const ElementData& data, Int32& nextPolygonId)
{
	std::vector<ModelBody> bodies;
	const API_ObjectType& object = data.element.header.type.typeID == API_LampID ? data.element.lamp : data.element.object;
	const API_Coord size = PlacedSize (project, object);
	const double height = PlacedHeight (project, data, object.libInd);
	if (!HasPlacedVolume (size, height))
		return bodies;
	const double c = std::cos (object.angle);
	const double s = std::sin (object.angle);
	const double mirror = object.reflected ? -1.0 : 1.0;
	const auto place = [&] (double x, double y) { return API_Coord { object.pos.x + mirror * x * c - y * s, object.pos.y + mirror * x * s + y * c }; };
	const double bottom = GeneratorStoryLevel (project, data.element.header.floorInd) + object.level;
	bodies.push_back (BoxBody ({ place (0, 0), place (size.x, 0), place (size.x, size.y), place (0, size.y) }, bottom, bottom + height, nextPolygonId));
	return bodies;
}

// Windows and doors: what they cut out of their wall, the stretch of its body of their width
// centred on their place along its reference line (along the arc, chord by chord, for a curved
// wall), up from the sill by their height.
std::vector<ModelBody> OpeningBodies (const ProjectState& project, const ElementData& data, Int32& nextPolygonId)
{
	std::vector<ModelBody> bodies;
	const API_WindowType& opening = data.element.header.type.typeID == API_DoorID ? data.element.door : data.element.window;
	const ElementData* owner = FindElement (project, opening.owner);
	if (owner == nullptr || owner->element.header.type.typeID != API_WallID)
		return bodies;
	const std::optional<WallAxis> axis = WallAxis::Of (owner->element.wall);
	const std::optional<ElementShape> shape = PlanShapeOf (project, *owner);
	const double width = opening.openingBase.width;
	const double height = opening.openingBase.height;
	if (!axis.has_value () || !shape.has_value () || shape->contours.empty () || shape->contours.front ().corners.size () != 4 || !(width > 0.0) ||
		!(height > 0.0))
		return bodies;
	const std::vector<API_Coord>& footprint = shape->contours.front ().corners;
	if (std::hypot (footprint[3].x - footprint[0].x, footprint[3].y - footprint[0].y) <= GeneratorTolerance)
		return bodies;
	const double half = width / 2.0;
	const double bottom = shape->bottom + opening.lower;
	bodies.push_back (BoxBody (axis->Stretch (footprint[0], footprint[3], opening.objLoc - half, opening.objLoc + half), bottom, bottom + height,
							   nextPolygonId));
	return bodies;
}

struct WallContext {
	std::unordered_map<API_Guid, ShapeContour>                    mitred;
	std::unordered_map<API_Guid, std::vector<const ElementData*>> openings;
	bool                                                          cutByOpenings = true;	// Opening elements and beam holes too
};

// The bodies of the element itself; the Opening elements whose cut they already make (a box
// through a straight wall, a plumb hole through a slab) are noted in cutExactly.
std::vector<ModelBody> OwnBodiesOf (const ProjectState& project, const ElementData& data, const WallContext& walls, std::unordered_set<API_Guid>& cutExactly,
									Int32& nextPolygonId)
{
	switch (data.element.header.type.typeID) {
		case API_WallID: {
			const API_Guid& guid = data.element.header.guid;
			const auto found = walls.mitred.find (guid);
			const auto hosted = walls.openings.find (guid);
			std::vector<WallCut> cuts = hosted != walls.openings.end () ? WallCutsOf (project, data, hosted->second) : std::vector<WallCut> {};
			if (walls.cutByOpenings)
				for (const ElementData* opening : PartsOf (project, guid, { API_OpeningID }))
					if (const std::optional<WallCut> cut = OpeningElementWallCut (project, data, *opening)) {
						cuts.push_back (*cut);
						cutExactly.insert (opening->element.header.guid);
					}
			return WallBodies (project, data, found != walls.mitred.end () ? &found->second : nullptr, cuts, nextPolygonId);
		}
		case API_SlabID:		return SlabBodies (project, data, walls.cutByOpenings, cutExactly, nextPolygonId);
		case API_RoofID:
			// The Opening elements plumb through it are cut plane by plane, in convex pieces, with the skylights' holes.
			return RoofBodies (project, data, true,
							   walls.cutByOpenings ? RoofOpeningHolesOf (project, data, &cutExactly) : std::vector<std::vector<API_Coord>> {}, nextPolygonId);
		case API_ZoneID:		return ZoneBodies (project, data, nextPolygonId);
		case API_ColumnID:
		case API_BeamID:		return SegmentedBodies (project, data, walls.cutByOpenings, nextPolygonId);
		case API_ObjectID:
		case API_LampID:		return ObjectBodies (project, data, nextPolygonId);
		case API_WindowID:
		case API_DoorID:		return OpeningBodies (project, data, nextPolygonId);
		case API_MorphID:
		case API_MeshID:		return FreeFormBodies (project, data, nextPolygonId);
		case API_ShellID:		return CutShellBodies (project, data, walls.cutByOpenings ? &cutExactly : nullptr, nextPolygonId);
		case API_SkylightID:	return SkylightBodies (project, data, nextPolygonId);
		case API_CurtainWallFrameID:
		case API_CurtainWallPanelID:
		case API_CurtainWallJunctionID:
		case API_CurtainWallAccessoryID:	return CurtainWallPartBodies (project, data, nextPolygonId);
		case API_StairID:
		case API_RiserID:
		case API_TreadID:
		case API_StairStructureID:
		case API_RailingID:
		case API_RailingPostID:
		case API_RailingPanelID:
		case API_RailingToprailID:
		case API_RailingHandrailID:	return StairRailingBodies (project, data, nextPolygonId);
		default:				return {};
	}
}

std::vector<ModelBody> BodiesOf (const ProjectState& project, const ElementData& data, const WallContext& walls, Int32& nextPolygonId)
{
	std::unordered_set<API_Guid> cutExactly;
	std::vector<ModelBody> bodies = OwnBodiesOf (project, data, walls, cutExactly, nextPolygonId);
	if (!walls.cutByOpenings || bodies.empty ())
		return bodies;
	bool cut = false;
	for (const ElementData* opening : OpeningElementsCutting (project, data)) {
		if (cutExactly.count (opening->element.header.guid) > 0)
			continue;
		for (const CuttingSolid& solid : OpeningElementSolids (*opening, bodies))
			for (ModelBody& body : bodies)
				if (std::optional<ModelBody> less = body.closed ? SubtractSolid (body, solid, APISurfaceType_HoleSide, nextPolygonId) : std::nullopt) {
					body = std::move (*less);
					cut = true;
				}
	}
	if (!cut)
		return bodies;
	bodies.erase (std::remove_if (bodies.begin (), bodies.end (), [] (const ModelBody& body) { return body.faces.empty (); }), bodies.end ());
	CompactPolygonIds (bodies, nextPolygonId);
	return bodies;
}

}

std::vector<const ElementData*> OpeningElementsCutting (const ProjectState& project, const ElementData& element)
{
	const API_Guid& guid = element.element.header.guid;
	std::vector<const ElementData*> openings = PartsOf (project, guid, { API_OpeningID });
	if (const auto listed = project.dependents.find (guid); listed != project.dependents.end ())
		for (const API_Guid& other : listed->second)
			if (const ElementData* opening = FindElement (project, other);
				opening != nullptr && opening->opening != nullptr && std::find (openings.begin (), openings.end (), opening) == openings.end () &&
				std::find (opening->opening->cutElements.begin (), opening->opening->cutElements.end (), guid) != opening->opening->cutElements.end ())
				openings.push_back (opening);
	return openings;
}

std::vector<CuttingSolid> OpeningElementSolids (const ElementData& opening, const std::vector<ModelBody>& bodies)
{
	std::vector<CuttingSolid> solids;
	if (opening.opening == nullptr)
		return solids;
	const ACAPI::Element::OpeningGeometryValues& geometry = opening.opening->geometry;
	const ACAPI::Element::OpeningExtrusionValues& extrusion = opening.opening->extrusion;
	const auto unit = [] (const API_Coord3D& v) {
		const double length = std::sqrt (v.x * v.x + v.y * v.y + v.z * v.z);
		return length > GeneratorTolerance ? Vec3 { v.x / length, v.y / length, v.z / length } : Vec3 { 0.0, 0.0, 0.0 };
	};
	const Vec3 x = unit (geometry.xAxis), y = unit (geometry.yAxis), e = unit (geometry.extrusion);
	if (e.x == 0.0 && e.y == 0.0 && e.z == 0.0)
		return solids;
	// A circle is cut as finely as the bodies' arcs, about the centre its anchor gives.
	std::vector<API_Coord> profile;
	const bool circle = extrusion.shapeType == ACAPI::Element::ShapeType::Circular;
	const double width = extrusion.width, height = circle ? extrusion.width : extrusion.height;
	const int column = static_cast<int> (extrusion.anchor) % 3, row = static_cast<int> (extrusion.anchor) / 3;
	const API_Coord centre { column == 0 ? width / 2.0 : column == 1 ? 0.0 : -width / 2.0, row == 0 ? -height / 2.0 : row == 1 ? 0.0 : height / 2.0 };
	if (circle && width > 0.0) {
		const double r = width / 2.0;
		profile = ChordCorners ({ { centre.x + r, centre.y }, { centre.x, centre.y + r }, { centre.x - r, centre.y }, { centre.x, centre.y - r } },
								std::vector<double> (4, std::numbers::pi / 2.0));
	} else if (geometry.polygon.has_value () && geometry.polygon->GetContourCount () > 0 && geometry.polygon->GetContour (0).GetVertices ().size () >= 3) {
		for (const Geometry::Point2D& point : geometry.polygon->GetContour (0).GetVertices ())
			profile.push_back ({ point.x, point.y });
	} else if (width > 0.0 && height > 0.0 && extrusion.shapeType == ACAPI::Element::ShapeType::Rectangular) {
		profile = { { centre.x - width / 2.0, centre.y - height / 2.0 }, { centre.x + width / 2.0, centre.y - height / 2.0 },
					{ centre.x + width / 2.0, centre.y + height / 2.0 }, { centre.x - width / 2.0, centre.y + height / 2.0 } };
	}
	if (profile.size () < 3 || !(std::abs (PlanSignedArea (profile)) > GeneratorTolerance))
		return solids;
	// Infinite both ways, or from its start offset on: far enough to pass every body it cuts.
	const Vec3 anchor { geometry.anchor.x, geometry.anchor.y, geometry.anchor.z };
	double reach = 1.0;
	for (const ModelBody& body : bodies)
		for (const Vec3& v : body.vertices)
			reach = std::max (reach, 1.0 + std::sqrt ((v.x - anchor.x) * (v.x - anchor.x) + (v.y - anchor.y) * (v.y - anchor.y) + (v.z - anchor.z) * (v.z - anchor.z)));
	double from = -reach, to = reach;
	if (extrusion.limitType == ACAPI::Element::LimitType::HalfInfinite) {
		from = extrusion.extrusionStartOffset;
		to = std::max (reach, from + reach);
	} else if (extrusion.limitType == ACAPI::Element::LimitType::Finite) {
		from = extrusion.extrusionStartOffset;
		to = from + extrusion.finiteBodyLength;
	}
	if (!(to > from))
		return solids;
	// A profile that is not convex is cut piece by convex piece.
	for (const std::vector<API_Coord>& piece : ConvexPiecesOf (profile)) {
		CuttingSolid solid = CuttingPrismOf (piece, anchor, x, y, e, from, to);
		if (!solid.faces.empty ())
			solids.push_back (std::move (solid));
	}
	return solids;
}

std::vector<SkinSpan> SkinSpansOf (const ProjectState& project, API_ModelElemStructureType structure, API_AttributeIndex composite,
								   API_AttributeIndex ownMaterial)
{
	const AttributeData* attribute = structure == API_CompositeStructure ? FindAttribute (project, API_CompWallID, composite) : nullptr;
	double total = 0.0;
	if (attribute != nullptr)
		for (const CompositeSkin& skin : attribute->skins)
			total += skin.thickness > 0.0 ? skin.thickness : 0.0;
	if (!(total > 0.0))
		return { { 0.0, 1.0, ownMaterial } };
	std::vector<SkinSpan> spans;
	double from = 0.0;
	for (const CompositeSkin& skin : attribute->skins) {
		if (!(skin.thickness > 0.0))
			continue;
		const double to = from + skin.thickness / total;
		spans.push_back ({ from, to, skin.buildingMaterial });
		from = to;
	}
	spans.back ().to = 1.0;
	return spans;
}

void MarkFacesBetweenSkins (std::vector<ModelBody>& skins, API_SurfaceTypeID towardPrevious, API_SurfaceTypeID towardNext)
{
	for (size_t b = 0; b < skins.size (); ++b)
		for (BodyFace& face : skins[b].faces)
			if ((face.surfaceType == towardPrevious && b > 0) || (face.surfaceType == towardNext && b + 1 < skins.size ()))
				face.betweenSkins = true;
}

ChordedContour ChordContour (const ShapeContour& contour, const std::vector<API_SurfaceTypeID>& edgeTypes, API_SurfaceTypeID fallback)
{
	ChordedContour result;
	const size_t n = contour.corners.size ();
	for (size_t i = 0; i < n; ++i) {
		const double angle = i < contour.arcAngles.size () ? contour.arcAngles[i] : 0.0;
		std::vector<API_Coord> pieces = ChordCorners ({ contour.corners[i], contour.corners[(i + 1) % n] }, { angle, 0.0 });
		pieces.pop_back ();		// the next edge's first corner
		const API_SurfaceTypeID type = i < edgeTypes.size () ? edgeTypes[i] : fallback;
		for (const API_Coord& corner : pieces) {
			if (!result.corners.empty () && std::abs (result.corners.back ().x - corner.x) <= GeneratorTolerance &&
				std::abs (result.corners.back ().y - corner.y) <= GeneratorTolerance) {
				result.types.back () = type;	// the edge that was empty gives way to this one
				continue;
			}
			result.corners.push_back (corner);
			result.types.push_back (type);
		}
	}
	while (result.corners.size () > 1 && std::abs (result.corners.back ().x - result.corners.front ().x) <= GeneratorTolerance &&
		   std::abs (result.corners.back ().y - result.corners.front ().y) <= GeneratorTolerance) {
		result.corners.pop_back ();
		result.types.pop_back ();
	}
	return result;
}

// The walls whose ends meet the asked walls' ends, and the walls that meet those: all that decides
// the asked walls' mitres (a partner's soundness depends on its own other corner), in creation order.
std::vector<const ElementData*> WallsMeeting (const ProjectState& project, const std::vector<const ElementData*>& asked)
{
	std::vector<const ElementData*> walls;
	std::unordered_set<API_Guid> seen;
	const auto add = [&] (const ElementData* data) {
		if (data->element.header.type.typeID == API_WallID && seen.insert (data->element.header.guid).second)
			walls.push_back (data);
	};
	for (const ElementData* data : asked)
		add (data);
	for (size_t hop = 0, from = 0; hop < 2; ++hop) {
		const size_t to = walls.size ();
		for (size_t i = from; i < to; ++i) {
			const ElementData& wall = *walls[i];
			for (const API_Coord& end : { wall.element.wall.begC, wall.element.wall.endC }) {
				const auto listed = project.wallEnds.find (WallEndCellOf (end));
				if (listed == project.wallEnds.end ())
					continue;
				for (const API_Guid& guid : listed->second)
					if (const ElementData* other = FindElement (project, guid); other != nullptr &&
						other->element.header.floorInd == wall.element.header.floorInd && other->database == wall.database)
						add (other);
			}
		}
		from = to;
	}
	std::sort (walls.begin (), walls.end (), [] (const ElementData* a, const ElementData* b) { return a->creationIndex < b->creationIndex; });
	return walls;
}

std::shared_ptr<const Model3DData> GenerateModel (const ProjectState& project, const GS::Array<API_Guid>& elements, bool cutByOpenings, bool bySolidLinks)
{
	auto model = std::make_shared<Model3DData> ();
	std::vector<const ElementData*> found;
	// In the order asked: an element record, or null for an MEP element (held apart from records).
	std::vector<std::pair<const ElementData*, API_Guid>> asked;
	bool anyWall = false;
	std::unordered_set<API_Guid> seen;
	for (const API_Guid& guid : elements) {
		const ElementData* data = FindElement (project, guid);
		if ((data == nullptr && !MEPHoldsBodies (project, guid)) || !seen.insert (guid).second)
			continue;
		asked.emplace_back (data, guid);
		if (data == nullptr)
			continue;
		found.push_back (data);
		anyWall = anyWall || data->element.header.type.typeID == API_WallID;
	}
	// A wall meets the walls of the project, whichever of them are asked for: its body is the same
	// generated alone or with its neighbours.
	WallContext walls;
	walls.cutByOpenings = cutByOpenings;
	if (anyWall)
		walls.mitred = MitredWallFootprints (project, WallsMeeting (project, found));
	if (anyWall && cutByOpenings)
		for (const ElementData* data : found)
			if (data->element.header.type.typeID == API_WallID)
				walls.openings.emplace (data->element.header.guid, OpeningsOfWall (project, data->element.header.guid));
	const SolidLinkCuts linked = bySolidLinks ? SolidLinkCutsOf (project, elements, cutByOpenings) : SolidLinkCuts {};
	for (const auto& [data, guid] : asked) {
		Int32 nextPolygonId = 1;
		std::vector<ModelBody> bodies =
			data != nullptr ? BodiesOf (project, *data, walls, nextPolygonId) : MEPBodies (project, guid, false, nextPolygonId);
		if (data != nullptr && ApplySolidLinks (linked, guid, bodies, nextPolygonId))
			CompactPolygonIds (bodies, nextPolygonId);
		if (bodies.empty ())
			continue;
		model->indexOf.emplace (guid, static_cast<UInt32> (model->elements.size ()));
		model->elements.push_back ({ guid, data != nullptr ? data->element.header.type.typeID : API_ExternalElemID, std::move (bodies) });
	}
	return model;
}

}
