// The stand-in's quantity calculation. Walls, slabs and roofs are measured on their generated
// bodies (one per skin), less the openings a wall hosts; columns and beams from their segments'
// cross sections along their axis (along its arc in plan or in elevation), less a beam's holes
// and what Opening elements cut out of their bodies; zones from their outline, reductions and the
// walls along them (less their openings); morphs from their memo body.
#include "Quantities/QuantityCalculation.hpp"

#include "ACAPI/Opening.hpp"
#include "Core/PlanGeometry.hpp"
#include "Drawing/ElementShapes.hpp"
#include "Elements/ElementAccess.hpp"
#include "Elements/WallHosting.hpp"
#include "Elements/ZoneEdges.hpp"
#include "GSRoot/HashSet.hpp"
#include "Model3D/BodyBuilders.hpp"
#include "Model3D/ModelBodies.hpp"
#include "Quantities/BeamHoleVolumes.hpp"
#include "Quantities/PlanProjection.hpp"
#include "Quantities/RoofEdges.hpp"
#include "Zones/ZoneReductionGeometry.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace acstub::model {

namespace {

constexpr double QtyTolerance = 1e-9;

// ---- bodies ---------------------------------------------------------------------------------

Vec3 QtyMinus (const Vec3& a, const Vec3& b) { return { a.x - b.x, a.y - b.y, a.z - b.z }; }
double QtyDot (const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 QtyCross (const Vec3& a, const Vec3& b) { return { a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x }; }

// The area of a planar loop (Newell's method), unsigned.
template <typename Point>
double QtyLoopArea (const std::vector<Point>& loop, const Vec3& normal)
{
	Vec3 sum { 0.0, 0.0, 0.0 };
	for (size_t i = 0; i < loop.size (); ++i) {
		const Point& a = loop[i];
		const Point& b = loop[(i + 1) % loop.size ()];
		sum.x += (a.y - b.y) * (a.z + b.z);
		sum.y += (a.z - b.z) * (a.x + b.x);
		sum.z += (a.x - b.x) * (a.y + b.y);
	}
	return std::abs (QtyDot (sum, normal)) / 2.0;
}


// The outline's area less its holes.
double QtyFaceArea (const ModelBody& body, const BodyFace& face)
{
	const std::vector<std::vector<Vec3>> loops = FaceLoopPoints (body, face);
	double area = QtyLoopArea (loops.front (), face.normal);
	for (size_t h = 1; h < loops.size (); ++h)
		area -= QtyLoopArea (loops[h], face.normal);
	return std::max (area, 0.0);
}

// Divergence theorem over the planar faces of a closed body.
double QtyBodyVolume (const ModelBody& body)
{
	double volume = 0.0;
	for (const BodyFace& face : body.faces)
		if (!face.vertices.empty () && face.vertices.front () < body.vertices.size ())
			volume += QtyDot (face.normal, body.vertices[face.vertices.front ()]) * QtyFaceArea (body, face);
	return std::abs (volume) / 3.0;
}

double QtySurfaceOf (const ModelBody& body, std::initializer_list<API_SurfaceTypeID> types)
{
	double area = 0.0;
	for (const BodyFace& face : body.faces)
		if (std::find (types.begin (), types.end (), face.surfaceType) != types.end ())
			area += QtyFaceArea (body, face);
	return area;
}

std::vector<ModelBody> QtyBodiesOf (const ProjectState& project, const ElementData& element, bool cutByOpenings = true)
{
	GS::Array<API_Guid> one;
	one.Push (element.element.header.guid);
	const std::shared_ptr<const Model3DData> model = GenerateModel (project, one, cutByOpenings);
	return model->elements.empty () ? std::vector<ModelBody> {} : model->elements.front ().bodies;
}

// ---- plan contours ----------------------------------------------------------------------------

struct QtyPlan {
	double outlineArea = 0.0;
	double outlinePerimeter = 0.0;
	double holesArea = 0.0;
	double holesPerimeter = 0.0;
};

double QtyPerimeter (const std::vector<API_Coord>& loop)
{
	double length = 0.0;
	for (size_t i = 0; i < loop.size (); ++i)
		length += std::hypot (loop[(i + 1) % loop.size ()].x - loop[i].x, loop[(i + 1) % loop.size ()].y - loop[i].y);
	return length;
}

// ---- arcs ---------------------------------------------------------------------------------------

struct QtyArcEdge {
	double length;
	double segment;		// signed: what the arc adds to the contour's signed area beyond its chord
};

// A positive angle runs counter-clockwise: on a counter-clockwise contour the arc bulges outwards.
QtyArcEdge QtyArcEdgeOf (const API_Coord& a, const API_Coord& b, double angle)
{
	const double chord = std::hypot (b.x - a.x, b.y - a.y);
	const double turn = std::abs (angle);
	const double halfSine = std::sin (turn / 2.0);
	if (!(turn > QtyTolerance) || !(halfSine > QtyTolerance) || !(chord > 0.0))
		return { chord, 0.0 };
	const double radius = chord / (2.0 * halfSine);
	const double segment = radius * radius / 2.0 * (turn - std::sin (turn));
	return { radius * turn, angle > 0.0 ? segment : -segment };
}

// The contour's area and perimeter with its arcs as arcs (segments and arc lengths), not chords.
void QtyExactContour (const ShapeContour& contour, double& area, double& perimeter)
{
	double signedArea = PlanSignedArea (contour.corners);
	perimeter = 0.0;
	for (size_t i = 0; i < contour.corners.size (); ++i) {
		const double angle = i < contour.arcAngles.size () ? contour.arcAngles[i] : 0.0;
		const QtyArcEdge edge = QtyArcEdgeOf (contour.corners[i], contour.corners[(i + 1) % contour.corners.size ()], angle);
		signedArea += edge.segment;
		perimeter += edge.length;
	}
	area = std::abs (signedArea);
}

// The plan as the bodies lay it: arcs as the chords ChordCorners divides them into.
QtyPlan QtyChordPlanOf (const std::vector<ShapeContour>& contours)
{
	QtyPlan plan;
	for (size_t c = 0; c < contours.size (); ++c) {
		const std::vector<API_Coord> corners = ChordCorners (contours[c].corners, contours[c].arcAngles);
		(c == 0 ? plan.outlineArea : plan.holesArea) += std::abs (PlanSignedArea (corners));
		(c == 0 ? plan.outlinePerimeter : plan.holesPerimeter) += QtyPerimeter (corners);
	}
	return plan;
}

// How much an exact value exceeds the one measured on chords; 1 when there is nothing to measure.
double QtyArcFactor (double exact, double chorded)
{
	return chorded > QtyTolerance ? exact / chorded : 1.0;
}

QtyPlan QtyPlanOf (const std::vector<ShapeContour>& contours)
{
	QtyPlan plan;
	for (size_t c = 0; c < contours.size (); ++c) {
		double area = 0.0, perimeter = 0.0;
		QtyExactContour (contours[c], area, perimeter);
		(c == 0 ? plan.outlineArea : plan.holesArea) += area;
		(c == 0 ? plan.outlinePerimeter : plan.holesPerimeter) += perimeter;
	}
	return plan;
}

// ---- skins ------------------------------------------------------------------------------------

struct QtySkin {
	API_AttributeIndex buildingMaterial;
	UInt32             flags;
};

// The skins in body order (a composite's skins of some thickness; else one core skin of the
// element's own material), as the body generator lays them.
std::vector<QtySkin> QtySkinsOf (const ProjectState& project, API_ModelElemStructureType structure, API_AttributeIndex composite,
								 API_AttributeIndex ownMaterial)
{
	std::vector<QtySkin> skins;
	const AttributeData* attribute = structure == API_CompositeStructure ? FindAttribute (project, API_CompWallID, composite) : nullptr;
	if (attribute != nullptr)
		for (const CompositeSkin& skin : attribute->skins)
			if (skin.thickness > 0.0)
				skins.push_back ({ skin.buildingMaterial, (skin.core ? APISkin_Core : 0u) | (skin.finish ? APISkin_Finish : 0u) });
	if (skins.empty ())
		skins.push_back ({ ownMaterial, APISkin_Core });
	return skins;
}

API_CompositeQuantity QtyComposite (const QtySkin& skin, double volume, double projectedArea, const API_Guid& subElement = APINULLGuid)
{
	return { skin.buildingMaterial, volume, projectedArea, skin.flags, subElement };
}

// ---- walls ------------------------------------------------------------------------------------

struct QtyOpening {
	API_Guid               guid;
	API_ElemTypeID         type;
	double                 area;		// in the wall's elevation
	API_Coord              centre;		// in plan, on the reference line
	bool                   cutsBody;	// an Opening element the wall's bodies are cut by
	std::optional<WallCut> box;			// the box it cuts out of the wall's bodies, where it cuts one
	const ElementData*     prism;		// an Opening element cut out of them along its extrusion
	WallCut                elevation {};	// a window's or door's rectangle: along the reference line, from the wall's base
};

// The windows, doors and Opening elements the wall hosts, each clipped to the wall's height.
std::vector<QtyOpening> QtyOpeningsOf (const ProjectState& project, const ElementData& wall, double wallHeight)
{
	std::vector<QtyOpening> openings;
	const API_WallType& record = wall.element.wall;
	std::vector<const ElementData*> parts = PartsOf (project, wall.element.header.guid, { API_WindowID, API_DoorID });
	for (const ElementData* opening : OpeningElementsCutting (project, wall))
		parts.push_back (opening);
	for (const ElementData* data : parts) {
		const API_Guid& guid = data->element.header.guid;
		const API_ElemTypeID type = data->element.header.type.typeID;
		if (type == API_WindowID || type == API_DoorID) {
			const API_WindowType& opening = type == API_DoorID ? data->element.door : data->element.window;
			const double top = std::min (opening.lower + opening.openingBase.height, wallHeight);
			const double height = std::max (0.0, top - std::max (opening.lower, 0.0));
			const std::vector<WallCut> box = WallCutsOf (project, wall, { data });
			const WallCut elevation { type, opening.objLoc - opening.openingBase.width / 2.0, opening.objLoc + opening.openingBase.width / 2.0,
									  std::max (opening.lower, 0.0), top };
			openings.push_back ({ guid, type, std::max (opening.openingBase.width, 0.0) * height, WallReferencePointAt (record, opening.objLoc), false,
								  box.empty () ? std::nullopt : std::optional<WallCut> (box.front ()), nullptr, elevation });
		} else if (data->opening != nullptr) {
			// One cut out of the bodies counts what it cuts there: its box within the wall.
			if (const std::optional<WallCut> cut = OpeningElementWallCut (project, wall, *data)) {
				const bool hosted = HostElementOf (*data) == wall.element.header.guid;
				openings.push_back ({ guid, type, (cut->to - cut->from) * (cut->top - cut->bottom), record.begC, true, hosted ? cut : std::nullopt,
									  hosted ? nullptr : data });
				continue;
			}
			// The others are cut out of the bodies as prisms along their extrusion.
			const ACAPI::Element::OpeningExtrusionParameters extrusion (data->opening->extrusion);
			const double width = extrusion.GetWidth ().value_or (0.0);
			const double height = extrusion.GetHeight ().value_or (width);
			const bool circle = extrusion.GetShapeType () == ACAPI::Element::ShapeType::Circular;
			const bool cuts = !OpeningElementSolids (*data, {}).empty ();
			openings.push_back (
				{ guid, type, circle ? std::numbers::pi * width * width / 4.0 : width * height, record.begC, cuts, std::nullopt, cuts ? data : nullptr });
		}
	}
	return openings;
}

// The bodies less the solids of an Opening element that cuts them.
std::vector<ModelBody> QtyLessOpeningElement (const ElementData& opening, std::vector<ModelBody> bodies)
{
	Int32 nextPolygonId = 1 << 20;
	for (const CuttingSolid& solid : OpeningElementSolids (opening, bodies))
		for (ModelBody& body : bodies)
			if (std::optional<ModelBody> less = SubtractSolid (body, solid, APISurfaceType_HoleSide, nextPolygonId))
				body = std::move (*less);
	return bodies;
}

// An element's bodies less the prisms of the Opening elements that cut it (but those a
// straight wall holding them is cut by as a box), body by body.
std::vector<ModelBody> QtyPrismCutBodies (const ProjectState& project, const ElementData& wall, std::vector<ModelBody> bodies)
{
	for (const ElementData* opening : OpeningElementsCutting (project, wall))
		if (HostElementOf (*opening) != wall.element.header.guid || !OpeningElementWallCut (project, wall, *opening).has_value ())
			bodies = QtyLessOpeningElement (*opening, std::move (bodies));
	return bodies;
}

// What the Opening elements that cut a column or beam take out of one of its bodies: its volume,
// and the area of its faces by the way they face in the member's frame (its sides named as seen
// from its start). The faces the cut opens up are not among them.
struct QtyTaken {
	UInt32             segment = 0;
	API_AttributeIndex buildingMaterial;
	double             volume = 0.0;
	double             top = 0.0;
	double             bottom = 0.0;
	double             left = 0.0;
	double             right = 0.0;
	double             ends = 0.0;

	double Sides () const { return top + bottom + left + right; }
};

Vec3 QtyVec (const API_Coord3D& v) { return { v.x, v.y, v.z }; }

double QtyStoryLevel (const ProjectState& project, short floorInd)
{
	const API_StoryType* story = FindStory (project, floorInd);
	return story != nullptr ? story->level : 0.0;
}

// The face areas of a body, each added by the direction its normal is nearest to: along the
// member's axis (its ends), up or down square to it, or to its left or right.
void QtyAddFacing (const ProjectState& project, const ElementData& element, const ModelBody& body, double sign, QtyTaken& taken)
{
	const bool beam = element.element.header.type.typeID == API_BeamID;
	const double level = beam ? QtyStoryLevel (project, element.element.header.floorInd) + element.element.beam.level : 0.0;
	const Vec3 columnAxis = beam ? Vec3 { 0.0, 0.0, 1.0 } : QtyVec (ColumnFrameOf (project, element).axis);
	for (const BodyFace& face : body.faces) {
		if (face.surfaceType == APISurfaceType_HoleSide || face.betweenSkins || face.vertices.empty ())
			continue;
		const double area = sign * QtyFaceArea (body, face);
		const Vec3& n = face.normal;
		if (!beam) {
			const double along = std::abs (QtyDot (n, columnAxis));
			// A column's sides are all one surface: counted on its left.
			(along * along >= 0.5 ? taken.ends : taken.left) += area;
			continue;
		}
		Vec3 centre { 0.0, 0.0, 0.0 };
		for (const UInt32 v : face.vertices)
			centre = { centre.x + body.vertices[v].x, centre.y + body.vertices[v].y, centre.z + body.vertices[v].z };
		const double count = static_cast<double> (face.vertices.size ());
		const API_BeamType& record = element.element.beam;
		const BeamAxisPoint frame = BeamAxisAt (record, level, BeamAxisShareAt (record, level, { centre.x / count, centre.y / count, centre.z / count }));
		const double along = QtyDot (n, QtyVec (frame.along)), up = QtyDot (n, QtyVec (frame.up)), left = QtyDot (n, QtyVec (frame.left));
		if (std::abs (along) >= std::abs (up) && std::abs (along) >= std::abs (left))
			taken.ends += area;
		else if (std::abs (up) >= std::abs (left))
			(up > 0.0 ? taken.top : taken.bottom) += area;
		else
			(left > 0.0 ? taken.left : taken.right) += area;
	}
}

// Body by body, what the Opening elements that cut a column or beam take out of it; nothing when
// none cuts it.
std::vector<QtyTaken> QtyOpeningElementsTake (const ProjectState& project, const ElementData& element)
{
	std::vector<QtyTaken> taken;
	if (OpeningElementsCutting (project, element).empty ())
		return taken;
	const std::vector<ModelBody> gross = QtyBodiesOf (project, element, false);
	const std::vector<ModelBody> cut = QtyPrismCutBodies (project, element, gross);
	for (size_t b = 0; b < gross.size () && b < cut.size (); ++b) {
		QtyTaken& body = taken.emplace_back ();
		body.segment = gross[b].segment;
		body.buildingMaterial = gross[b].buildingMaterial;
		body.volume = std::max (0.0, QtyBodyVolume (gross[b]) - QtyBodyVolume (cut[b]));
		QtyAddFacing (project, element, gross[b], 1.0, body);
		QtyAddFacing (project, element, cut[b], -1.0, body);
	}
	return taken;
}

// What is taken out of one segment (from 1), or out of the whole member for segment 0.
QtyTaken QtyTakenFrom (const std::vector<QtyTaken>& taken, UInt32 segment = 0)
{
	QtyTaken sum;
	for (const QtyTaken& body : taken)
		if (segment == 0 || body.segment == segment) {
			sum.volume += body.volume;
			sum.top += body.top;
			sum.bottom += body.bottom;
			sum.left += body.left;
			sum.right += body.right;
			sum.ends += body.ends;
		}
	return sum;
}

// A skin record less what the cut takes out of the body of its segment and building material.
API_CompositeQuantity QtyCutSkin (API_CompositeQuantity skin, const std::vector<QtyTaken>& taken, UInt32 segment)
{
	for (const QtyTaken& body : taken)
		if (body.segment == segment && body.buildingMaterial == skin.buildMatIndices)
			skin.volumes = std::max (0.0, skin.volumes - body.volume);
	return skin;
}

// A curved wall's bodies follow its arcs in ChordStepsOf equal chords between rays from the
// arc's centre: every face between its sides keeps sin(a)/a of its exact area, every side
// sin(a/2)/(a/2) of its exact length. The windows and doors cut out of it take off the share of
// the arc and of the height they span, through every skin.
struct QtyCurvedWall {
	double volumeFactor;
	double sideFactor;
	double cutShare;
};

// The area the cuts take out of a wall's elevation within its length, where two overlap once:
// column by column between their ends, the union of their heights.
double QtyCutsUnionArea (const std::vector<WallCut>& cuts, double length)
{
	std::vector<double> ends;
	for (const WallCut& cut : cuts) {
		ends.push_back (std::clamp (cut.from, 0.0, length));
		ends.push_back (std::clamp (cut.to, 0.0, length));
	}
	std::sort (ends.begin (), ends.end ());
	double area = 0.0;
	for (size_t i = 0; i + 1 < ends.size (); ++i) {
		const double from = ends[i], to = ends[i + 1];
		if (!(to - from > QtyTolerance))
			continue;
		std::vector<std::pair<double, double>> spans;
		for (const WallCut& cut : cuts)
			if (cut.from <= from && cut.to >= to && cut.top > cut.bottom)
				spans.emplace_back (cut.bottom, cut.top);
		std::sort (spans.begin (), spans.end ());
		double covered = 0.0, reached = -HUGE_VAL;
		for (const auto& [bottom, top] : spans) {
			covered += std::max (0.0, top - std::max (bottom, reached));
			reached = std::max (reached, top);
		}
		area += covered * (to - from);
	}
	return area;
}

std::optional<QtyCurvedWall> QtyCurvedWallOf (const ProjectState& project, const ElementData& element, double height)
{
	const API_WallType& wall = element.element.wall;
	if (wall.type == APIWtyp_Poly || !(std::abs (wall.angle) > QtyTolerance) || !(height > QtyTolerance))
		return std::nullopt;
	const ArcGeometry arc = ArcThrough (wall.begC, wall.endC, wall.angle);
	if (!(arc.radius > QtyTolerance) || !std::isfinite (arc.radius))
		return std::nullopt;
	const double step = std::abs (wall.angle) / ChordStepsOf (wall.angle);
	const double length = arc.radius * std::abs (wall.angle);
	QtyCurvedWall curved { step / std::sin (step), step / 2.0 / std::sin (step / 2.0), 0.0 };
	curved.cutShare = std::min (QtyCutsUnionArea (WallCutsOf (project, element, OpeningsOfWall (project, element.element.header.guid)), length) /
									(length * height),
								1.0);
	return curved;
}

// What a wall's reference side loses to some of its openings, measured on the bodies they would
// leave it: where openings overlap the part is lost once, and what reaches past the face's ends
// or top loses nothing. A curved wall's bodies lay its arc in chords, so its boxes are measured
// along the arc, as its net values are.
class QtyWallFaceLoss {
public:
	QtyWallFaceLoss (const ProjectState& project, const ElementData& wall, const ShapeContour* footprint, std::optional<double> arcLength) :
		project (project), wall (wall), footprint (footprint), arcLength (arcLength)
	{
	}

	double operator() (const std::vector<const QtyOpening*>& openings) const
	{
		std::vector<WallCut> boxes;
		std::vector<const ElementData*> prisms;
		for (const QtyOpening* opening : openings) {
			if (opening->box.has_value ())
				boxes.push_back (*opening->box);
			else if (opening->prism != nullptr)
				prisms.push_back (opening->prism);
		}
		if (boxes.empty () && prisms.empty ())
			return 0.0;
		if (arcLength.has_value () && prisms.empty ())
			return QtyCutsUnionArea (boxes, *arcLength);
		const std::vector<ModelBody> boxed = Bodies (boxes);
		double lost = arcLength.has_value () ? QtyCutsUnionArea (boxes, *arcLength) : Whole () - ReferenceSide (boxed);
		if (!prisms.empty ()) {
			std::vector<ModelBody> cut = boxed;
			for (const ElementData* prism : prisms)
				cut = QtyLessOpeningElement (*prism, std::move (cut));
			lost += ReferenceSide (boxed) - ReferenceSide (cut);
		}
		return std::max (0.0, lost);
	}

private:
	std::vector<ModelBody> Bodies (const std::vector<WallCut>& boxes) const
	{
		Int32 ids = 1;
		return WallBodies (project, wall, footprint, boxes, ids);
	}
	static double ReferenceSide (const std::vector<ModelBody>& bodies)
	{
		return bodies.empty () ? 0.0 : QtySurfaceOf (bodies.front (), { APISurfaceType_ReferenceSide });
	}
	double Whole () const
	{
		if (!whole.has_value ())
			whole = ReferenceSide (Bodies ({}));
		return *whole;
	}

	const ProjectState&           project;
	const ElementData&            wall;
	const ShapeContour*           footprint;
	const std::optional<double>   arcLength;
	mutable std::optional<double> whole;
};

// The surfaces a wall's openings take out of it, by kind. Where openings of different kinds
// overlap, the part goes to the one that fills it: a window or door set in an Opening element's
// hole makes that part window or door surface, and a door takes what it shares with a window (the
// door is the passage; the window only glazes part of it). The kinds then add up to what the
// face loses. Openings the bodies are not cut by (a polygonal wall's, Opening elements that cut
// nothing) are taken off by their own area; smallCut is what the openings under the minimum size
// alone take out of the face.
struct QtyOpeningSurfaces {
	double windows = 0.0;
	double doors = 0.0;
	double empty = 0.0;
	double smallCut = 0.0;
	double uncut = 0.0;
	double largeUncut = 0.0;
};

// allLost, when known, is what the wall's bodies lose to all the openings they are cut by: with
// one kind of those, nothing more needs measuring.
QtyOpeningSurfaces QtyOpeningSurfacesOf (const std::vector<QtyOpening>& openings, bool wallCut, double minOpeningSize, const QtyWallFaceLoss& lost,
										 std::optional<double> allLost)
{
	QtyOpeningSurfaces surfaces;
	std::vector<const QtyOpening*> doors, filled, all, large;
	for (const QtyOpening& opening : openings) {
		const bool small = opening.area < minOpeningSize;
		if (opening.box.has_value () || opening.prism != nullptr) {
			(opening.type == API_DoorID ? doors : opening.type == API_WindowID ? filled : all).push_back (&opening);
			if (!small)
				large.push_back (&opening);
		} else if (!(wallCut && opening.type != API_OpeningID)) {
			surfaces.uncut += opening.area;
			surfaces.largeUncut += small ? 0.0 : opening.area;
			(opening.type == API_WindowID ? surfaces.windows : opening.type == API_DoorID ? surfaces.doors : surfaces.empty) += opening.area;
		}
		// A window or door of a cut wall that makes no box lies outside its face: it takes nothing.
	}
	const bool someDoors = !doors.empty (), someWindows = !filled.empty (), someEmpty = !all.empty ();
	filled.insert (filled.begin (), doors.begin (), doors.end ());
	all.insert (all.begin (), filled.begin (), filled.end ());
	const double allTaken = allLost.has_value () ? std::max (0.0, *allLost) : lost (all);
	const double filledLost = !someEmpty ? allTaken : someWindows ? lost (filled) : someDoors ? lost (doors) : 0.0;
	const double doorsLost = !someWindows ? filledLost : someDoors ? lost (doors) : 0.0;
	surfaces.doors += doorsLost;
	surfaces.windows += std::max (0.0, filledLost - doorsLost);
	surfaces.empty += std::max (0.0, allTaken - filledLost);
	surfaces.smallCut = large.size () == all.size () ? 0.0 : std::max (0.0, allTaken - lost (large));
	return surfaces;
}

// Windows and doors are cut out of a wall's bodies (straight or curved), and so are the Opening
// elements that make a box through a straight wall, so its net values are measured on them; the
// other Opening elements are taken off by their area.
void QtyWall (const ProjectState& project, const ElementData& element, const API_QuantityPar& params, API_WallQuantity& q,
			  std::vector<API_CompositeQuantity>& composites)
{
	const API_WallType& wall = element.element.wall;
	const std::optional<ElementShape> shape = PlanShapeOf (project, element);
	const std::vector<ModelBody> bodies = QtyBodiesOf (project, element);
	const std::vector<ModelBody> grossBodies = QtyBodiesOf (project, element, false);
	const std::vector<QtySkin> skins = QtySkinsOf (project, wall.modelElemStructureType, wall.composite, wall.buildingMaterial);
	if (!shape.has_value () || bodies.empty () || grossBodies.size () != bodies.size ()) {
		composites.push_back (QtyComposite (skins.front (), 0.0, 0.0));
		return;
	}
	const double height = shape->top - shape->bottom;
	std::vector<double> skinVolumes;
	double cutVolume = 0.0;
	for (const ModelBody& body : bodies) {
		skinVolumes.push_back (QtyBodyVolume (body));
		cutVolume += skinVolumes.back ();
	}
	for (const ModelBody& body : grossBodies)
		q.grossVolume += QtyBodyVolume (body);
	q.grossReferenceSideSurface = QtySurfaceOf (grossBodies.front (), { APISurfaceType_ReferenceSide });
	q.grossOppositeSideSurface = QtySurfaceOf (grossBodies.back (), { APISurfaceType_OppositeSide });
	for (const ModelBody& body : bodies)
		q.edgeSurface += QtySurfaceOf (body, { APISurfaceType_BeginEnd, APISurfaceType_EndEnd });
	double cutReferenceSide = QtySurfaceOf (bodies.front (), { APISurfaceType_ReferenceSide });
	double cutOppositeSide = QtySurfaceOf (bodies.back (), { APISurfaceType_OppositeSide });
	const std::optional<QtyCurvedWall> curved = QtyCurvedWallOf (project, element, height);
	if (curved.has_value ()) {
		// The Opening elements' prisms take what they take out of the skins' bodies beyond the
		// windows and doors: where they overlap one, the hole is counted once.
		Int32 ids = 1;
		const std::vector<ModelBody> windowCut =
			WallBodies (project, element, nullptr, WallCutsOf (project, element, OpeningsOfWall (project, element.element.header.guid)), ids);
		const std::vector<ModelBody> prismCut = QtyPrismCutBodies (project, element, windowCut);
		q.grossVolume = 0.0;
		cutVolume = 0.0;
		for (size_t s = 0; s < grossBodies.size (); ++s) {
			const double gross = QtyBodyVolume (grossBodies[s]) * curved->volumeFactor;
			q.grossVolume += gross;
			const double prismTaken = s < prismCut.size () && s < windowCut.size () ? QtyBodyVolume (windowCut[s]) - QtyBodyVolume (prismCut[s]) : 0.0;
			skinVolumes[s] = std::max (0.0, gross * (1.0 - curved->cutShare) - prismTaken);
			cutVolume += skinVolumes[s];
		}
		const double referenceTaken = prismCut.empty () ? 0.0
															: QtySurfaceOf (windowCut.front (), { APISurfaceType_ReferenceSide }) -
																  QtySurfaceOf (prismCut.front (), { APISurfaceType_ReferenceSide });
		const double oppositeTaken = prismCut.empty () ? 0.0
														   : QtySurfaceOf (windowCut.back (), { APISurfaceType_OppositeSide }) -
																 QtySurfaceOf (prismCut.back (), { APISurfaceType_OppositeSide });
		q.grossReferenceSideSurface *= curved->sideFactor;
		q.grossOppositeSideSurface *= curved->sideFactor;
		cutReferenceSide = std::max (0.0, q.grossReferenceSideSurface * (1.0 - curved->cutShare) - referenceTaken);
		cutOppositeSide = std::max (0.0, q.grossOppositeSideSurface * (1.0 - curved->cutShare) - oppositeTaken);
	}
	const double thickness = height > QtyTolerance ? q.grossVolume / std::max (q.grossReferenceSideSurface, QtyTolerance) : 0.0;

	// What the bodies do not show is taken off here; small cut openings are given back to the
	// conditional values.
	const bool cut = !WallCutsOf (project, element, OpeningsOfWall (project, element.element.header.guid)).empty ();
	// The plan is the footprint the body stands on: a mitred corner slants the wall's ends.
	const std::unordered_map<API_Guid, ShapeContour> mitred = MitredWallFootprints (project, WallsMeeting (project, { &element }));
	const auto footprint = mitred.find (element.element.header.guid);
	const double chord = std::hypot (wall.endC.x - wall.begC.x, wall.endC.y - wall.begC.y);
	const double halfAngle = std::abs (wall.angle) / 2.0;
	q.referenceLineLength = halfAngle > QtyTolerance ? chord / (2.0 * std::sin (halfAngle)) * std::abs (wall.angle) : chord;
	const QtyWallFaceLoss lost (project, element, footprint != mitred.end () ? &footprint->second : nullptr,
								curved.has_value () ? std::optional<double> (q.referenceLineLength) : std::nullopt);
	// A straight wall's bodies show what all its cut openings take together.
	const std::optional<double> allLost =
		curved.has_value () ? std::nullopt : std::optional<double> (q.grossReferenceSideSurface - cutReferenceSide);
	const QtyOpeningSurfaces openings = QtyOpeningSurfacesOf (QtyOpeningsOf (project, element, height), cut, params.minOpeningSize, lost, allLost);
	const double uncutArea = openings.uncut, smallCutArea = openings.smallCut, largeUncutArea = openings.largeUncut;
	q.windowsSurface = openings.windows;
	q.doorsSurface = openings.doors;
	q.emptyOpeningsSurface = openings.empty;
	q.emptyOpeningsVolume = q.emptyOpeningsSurface * thickness;
	q.volume = std::max (0.0, cutVolume - uncutArea * thickness);
	q.volumeConditional = std::max (0.0, cutVolume + smallCutArea * thickness - largeUncutArea * thickness);
	q.referenceSideSurface = std::max (0.0, cutReferenceSide - uncutArea);
	q.oppositeSideSurface = std::max (0.0, cutOppositeSide - uncutArea);
	q.referenceSideSurfaceConditional = std::max (0.0, cutReferenceSide + smallCutArea - largeUncutArea);
	q.oppositeSideSurfaceConditional = std::max (0.0, cutOppositeSide + smallCutArea - largeUncutArea);

	q.referenceSideLength = height > QtyTolerance ? q.grossReferenceSideSurface / height : 0.0;
	q.oppositeSideLength = height > QtyTolerance ? q.grossOppositeSideSurface / height : 0.0;
	q.centerLength = (q.referenceSideLength + q.oppositeSideLength) / 2.0;
	q.length = q.referenceLineLength;
	q.minHeight = height;
	q.maxHeight = height;
	const QtyPlan plan = footprint != mitred.end () ? QtyPlanOf ({ footprint->second }) : QtyPlanOf (shape->contours);
	q.area = plan.outlineArea - plan.holesArea;
	q.perimeter = plan.outlinePerimeter + plan.holesPerimeter;

	// Each skin is measured on its own body; what is taken off by area goes by its share of the volume.
	for (size_t s = 0; s < bodies.size () && s < skins.size (); ++s) {
		const double share = cutVolume > QtyTolerance ? skinVolumes[s] / cutVolume : 0.0;
		composites.push_back (QtyComposite (skins[s], std::max (0.0, skinVolumes[s] - uncutArea * thickness * share), q.referenceSideSurface));
	}
}

// ---- slabs and roofs ------------------------------------------------------------------------

struct QtyPlate {
	double volume = 0.0;
	double grossVolume = 0.0;
	double top = 0.0;
	double bottom = 0.0;
	double edge = 0.0;
	double grossTop = 0.0;
	double grossBottom = 0.0;
	double grossEdge = 0.0;
	QtyPlan plan;
};

// Plates are layered from the top down: the first body carries the top, the last the bottom.
// Gross values are measured on the gross bodies when given (of which Opening elements and
// skylights cut nothing, however much of the plate they take), else on the bodies; either way
// with the memo's holes filled in.
QtyPlate QtyPlateOf (const std::vector<ModelBody>& bodies, const std::vector<ShapeContour>& contours, const std::vector<QtySkin>& skins,
					 std::vector<API_CompositeQuantity>& composites, const std::vector<ModelBody>* grossBodies = nullptr)
{
	QtyPlate plate;
	plate.plan = QtyPlanOf (contours);
	// The bodies lay arcs as chords: what they measure is scaled to the arcs' own plan.
	const QtyPlan chorded = QtyChordPlanOf (contours);
	const double areaFactor = QtyArcFactor (plate.plan.outlineArea - plate.plan.holesArea, chorded.outlineArea - chorded.holesArea);
	const double edgeFactor = QtyArcFactor (plate.plan.outlinePerimeter, chorded.outlinePerimeter);
	const double net = plate.plan.outlineArea - plate.plan.holesArea;
	const double fill = net > QtyTolerance ? plate.plan.outlineArea / net : 1.0;
	for (size_t s = 0; s < bodies.size (); ++s) {
		const double volume = QtyBodyVolume (bodies[s]) * areaFactor;
		plate.volume += volume;
		if (s < skins.size ())
			composites.push_back (QtyComposite (skins[s], volume, plate.plan.outlineArea - plate.plan.holesArea));
		plate.edge += QtySurfaceOf (bodies[s], { APISurfaceType_Side }) * edgeFactor;
	}
	if (bodies.empty ())
		composites.push_back (QtyComposite (skins.front (), 0.0, 0.0));
	else {
		plate.top = QtySurfaceOf (bodies.front (), { APISurfaceType_Top }) * areaFactor;
		plate.bottom = QtySurfaceOf (bodies.back (), { APISurfaceType_Bottom }) * areaFactor;
	}
	const std::vector<ModelBody>& whole = grossBodies != nullptr && !grossBodies->empty () ? *grossBodies : bodies;
	if (whole.empty ())
		return plate;
	// Gross values fill the holes in: the faces grow by the holes' share of the plan.
	for (const ModelBody& body : whole) {
		plate.grossVolume += QtyBodyVolume (body) * areaFactor * fill;
		plate.grossEdge += QtySurfaceOf (body, { APISurfaceType_Side }) * edgeFactor;
	}
	plate.grossTop = QtySurfaceOf (whole.front (), { APISurfaceType_Top }) * areaFactor * fill;
	plate.grossBottom = QtySurfaceOf (whole.back (), { APISurfaceType_Bottom }) * areaFactor * fill;
	if (!(plate.plan.outlinePerimeter > QtyTolerance))
		plate.grossEdge = 0.0;
	return plate;
}

void QtySlab (const ProjectState& project, const ElementData& element, API_SlabQuantity& q, std::vector<API_CompositeQuantity>& composites)
{
	const API_SlabType& slab = element.element.slab;
	const std::vector<ModelBody> grossBodies = QtyBodiesOf (project, element, false);
	const QtyPlate plate = QtyPlateOf (QtyBodiesOf (project, element), ContoursOfMemo (element.memo),
									   QtySkinsOf (project, slab.modelElemStructureType, slab.composite, slab.buildingMaterial), composites, &grossBodies);
	q.volume = q.volumeConditional = plate.volume;
	q.grossVolume = plate.grossVolume;
	q.topSurface = q.topSurfaceConditional = plate.top;
	q.bottomSurface = q.bottomSurfaceConditional = plate.bottom;
	q.edgeSurface = plate.edge;
	q.grossTopSurface = plate.grossTop;
	q.grossBottomSurface = plate.grossBottom;
	q.grossEdgeSurface = plate.grossEdge;
	q.perimeter = plate.plan.outlinePerimeter;
	q.holesSurface = plate.plan.holesArea;
	q.holesPerimeter = plate.plan.holesPerimeter;
}

void QtyRoof (const ProjectState& project, const ElementData& element, API_RoofQuantity& q, std::vector<API_CompositeQuantity>& composites)
{
	const API_RoofType& roof = element.element.roof;
	const std::vector<ShapeContour> contours = ContoursOfMemo (element.memo);
	// Its gross bodies are whole where its skylights cut it: what they take is its openings' surface.
	Int32 nextPolygonId = 1;
	const std::vector<ModelBody> grossBodies = RoofBodiesOf (project, element, false, nextPolygonId);
	const std::vector<ModelBody> bodies = QtyBodiesOf (project, element);
	const QtyPlate plate = QtyPlateOf (bodies, contours, QtySkinsOf (project, roof.modelElemStructureType, roof.composite, roof.buildingMaterial),
									   composites, &grossBodies);
	if (!grossBodies.empty ())
		q.openingsSurface =
			std::max (0.0, QtySurfaceOf (grossBodies.front (), { APISurfaceType_Top }) - (bodies.empty () ? 0.0 : QtySurfaceOf (bodies.front (), { APISurfaceType_Top })));
	q.volume = q.volumeConditional = plate.volume;
	q.grossVolume = plate.grossVolume;
	q.topSurface = q.topSurfaceConditional = plate.top;
	q.bottomSurface = q.bottomSurfaceConditional = plate.bottom;
	q.edgeSurface = plate.edge;
	q.grossTopSurface = plate.grossTop;
	q.grossBottomSurface = plate.grossBottom;
	q.grossEdgeSurface = plate.grossEdge;
	q.contourArea = plate.plan.outlineArea - plate.plan.holesArea;
	q.perimeter = plate.plan.outlinePerimeter;
	q.holesSurface = plate.plan.holesArea;
	q.holesPerimeter = plate.plan.holesPerimeter;
	MeasureRoofEdges (RoofPlanePiecesOf (project, element), q);
}

// ---- columns, beams and their segments ----------------------------------------------------

// One skin of a section: a profile's skin, or the whole nominal section as the core.
struct QtySectionSkin {
	API_AttributeIndex buildingMaterial;
	double             area;
	double             width;	// its extent across the section
	UInt32             flags;
};

struct QtySection {
	double area;
	double perimeter;	// round the section's outside
	double width;
	double height;
	double topFace;		// how broad its top (and bottom) face is, and its sides: a round one's
	double sideFace;	// faces are the quarters of its circumference
	std::vector<QtySectionSkin> skins;
	bool   profiled = false;
};

// The length of the stretch where two chords lie on one line and overlap: a boundary two skins share.
double QtySharedLength (const API_Coord& a, const API_Coord& b, const API_Coord& c, const API_Coord& d)
{
	const double length = std::hypot (b.x - a.x, b.y - a.y);
	if (!(length > QtyTolerance))
		return 0.0;
	const API_Coord dir { (b.x - a.x) / length, (b.y - a.y) / length };
	const auto off = [&] (const API_Coord& p) { return std::abs ((p.x - a.x) * dir.y - (p.y - a.y) * dir.x); };
	if (off (c) > 1e-7 || off (d) > 1e-7)
		return 0.0;
	const auto along = [&] (const API_Coord& p) { return (p.x - a.x) * dir.x + (p.y - a.y) * dir.y; };
	return std::max (0.0, std::min (length, std::max (along (c), along (d))) - std::max (0.0, std::min (along (c), along (d))));
}

// The outside of a profiled section: every skin's boundary, less what two skins share.
double QtyOutsidePerimeter (const std::vector<SectionSkin>& skins)
{
	double perimeter = 0.0;
	std::vector<std::vector<std::vector<API_Coord>>> chorded;
	for (const SectionSkin& skin : skins) {
		chorded.emplace_back ();
		for (const ShapeContour& contour : skin.contours) {
			double area = 0.0, length = 0.0;
			QtyExactContour (contour, area, length);
			perimeter += length;
			chorded.back ().push_back (ChordCorners (contour.corners, contour.arcAngles));
		}
	}
	for (size_t i = 0; i < chorded.size (); ++i)
		for (size_t j = i + 1; j < chorded.size (); ++j)
			for (const std::vector<API_Coord>& p : chorded[i])
				for (const std::vector<API_Coord>& q : chorded[j])
					for (size_t a = 0; a < p.size (); ++a)
						for (size_t c = 0; c < q.size (); ++c)
							perimeter -= 2.0 * QtySharedLength (p[a], p[(a + 1) % p.size ()], q[c], q[(c + 1) % q.size ()]);
	return std::max (0.0, perimeter);
}

// A beam's profile turned as its bodies turn it, on the profile's own axes: the beam's mirror
// image of the profile turns the other way.
double QtyProfileTurn (const API_BeamType& beam)
{
	return beam.isFlipped ? beam.profileAngle : -beam.profileAngle;
}

QtySection QtySectionOf (const ProjectState& project, const API_AssemblySegmentData& segment, double profileTurn = 0.0)
{
	if (std::optional<ProfiledSection> profiled = ProfiledSectionOf (project, segment)) {
		TurnBeamProfile (*profiled, { 0.0, 0.0 }, profileTurn);
		QtySection section { 0.0, QtyOutsidePerimeter (profiled->skins), profiled->width, profiled->height, profiled->width, profiled->height, {}, true };
		for (const SectionSkin& skin : profiled->skins) {
			const QtyPlan plan = QtyPlanOf (skin.contours);
			double low = HUGE_VAL, high = -HUGE_VAL;
			for (const ShapeContour& contour : skin.contours)
				for (const API_Coord& corner : ChordCorners (contour.corners, contour.arcAngles)) {
					low = std::min (low, corner.x);
					high = std::max (high, corner.x);
				}
			const double area = std::max (0.0, plan.outlineArea - plan.holesArea);
			section.area += area;
			section.skins.push_back ({ skin.buildingMaterial, area, std::max (0.0, high - low), skin.core ? APISkin_Core : APISkin_Finish });
		}
		return section;
	}
	const double w = std::max (segment.nominalWidth, 0.0);
	const double h = std::max (segment.nominalHeight, 0.0);
	QtySection section = segment.circleBased
							 ? QtySection { std::numbers::pi * w * w / 4.0, std::numbers::pi * w, w, w, std::numbers::pi * w / 4.0, std::numbers::pi * w / 4.0, {} }
							 : QtySection { w * h, 2.0 * (w + h), w, h, w, h, {} };
	// A turned rectangle keeps its faces; across and up it reaches as far as its turned corners.
	if (!segment.circleBased && BeamProfileTurns (profileTurn)) {
		const double c = std::abs (std::cos (profileTurn)), s = std::abs (std::sin (profileTurn));
		section.width = w * c + h * s;
		section.height = w * s + h * c;
	}
	section.skins.push_back ({ segment.buildingMaterial, section.area, section.width, APISkin_Core });
	return section;
}

// The segment elements of a column or beam, in the order of its memo's segment records.
std::vector<API_Guid> QtySegmentElementsOf (const ProjectState& project, const ElementData& owner, API_ElemTypeID segmentType)
{
	std::vector<API_Guid> segments;
	for (const ElementData* data : PartsOf (project, owner.element.header.guid, { segmentType }))
		segments.push_back (data->element.header.guid);
	return segments;
}

// Segments share the length of their column or beam evenly.
const ElementData* QtyOwnerOfSegment (const ProjectState& project, const ElementData& segment, size_t& index, size_t& count)
{
	const bool column = segment.element.header.type.typeID == API_ColumnSegmentID;
	const ElementData* owner = FindElement (project, column ? segment.element.columnSegment.owner : segment.element.beamSegment.owner);
	if (owner == nullptr)
		return nullptr;
	const std::vector<API_Guid> siblings = QtySegmentElementsOf (project, *owner, segment.element.header.type.typeID);
	const auto found = std::find (siblings.begin (), siblings.end (), segment.element.header.guid);
	index = static_cast<size_t> (found - siblings.begin ());
	count = siblings.size ();
	return found != siblings.end () ? owner : nullptr;
}

// The cosine of a column's lean from the plumb line, as its bodies lean.
double QtyColumnLeanCosine (const API_ColumnType& column)
{
	return ColumnLeans (column) ? std::max (std::abs (std::cos (column.slantAngle)), 1e-3) : 1.0;
}

// The length of a column along its axis: a leaning one is longer than it is high.
double QtyColumnHeight (const API_ColumnType& column)
{
	return std::max (column.height, 0.0) / QtyColumnLeanCosine (column);
}

void QtyColumn (const ProjectState& project, const ElementData& element, API_ColumnQuantity& q, std::vector<API_CompositeQuantity>& composites)
{
	const API_ColumnType& column = element.element.column;
	if (!element.memo.columnSegments.has_value () || element.memo.columnSegments->empty ())
		return;
	const std::vector<API_ColumnSegmentType>& records = *element.memo.columnSegments;
	const std::vector<API_Guid> segments = QtySegmentElementsOf (project, element, API_ColumnSegmentID);
	const double height = QtyColumnHeight (column);
	const double piece = height / static_cast<double> (records.size ());
	const std::vector<QtyTaken> taken = QtyOpeningElementsTake (project, element);
	for (size_t s = 0; s < records.size (); ++s) {
		const QtySection section = QtySectionOf (project, records[s].assemblySegmentData);
		q.coreVolume += section.area * piece;
		q.coreSurface += section.perimeter * piece;
		for (const QtySectionSkin& skin : section.skins)
			composites.push_back (QtyCutSkin ({ skin.buildingMaterial, skin.area * piece, skin.area, skin.flags, s < segments.size () ? segments[s] : APINULLGuid },
											  taken, static_cast<UInt32> (s + 1)));
	}
	q.coreGrossVolume = q.coreVolume;
	q.coreGrossSurface = q.coreSurface;
	// The Opening elements cut the bodies: what they take off the sides is off the core's surface.
	const QtyTaken cut = QtyTakenFrom (taken);
	q.coreVolume = std::max (0.0, q.coreVolume - cut.volume);
	q.coreSurface = std::max (0.0, q.coreSurface - cut.Sides ());
	const QtySection first = QtySectionOf (project, records.front ().assemblySegmentData);
	const QtySection last = QtySectionOf (project, records.back ().assemblySegmentData);
	q.area = first.area;
	q.perimeter = first.perimeter;
	q.minHeight = q.maxHeight = column.height;
	// The ends are cut level: a leaning section is cut longer than it is.
	q.crossSectionAreaCutBegin = first.area / QtyColumnLeanCosine (column);
	q.crossSectionAreaCutEnd = last.area / QtyColumnLeanCosine (column);
}

// Along its axis: along its arc in plan or in elevation, and up its slope.
double QtyBeamLength (const ElementData& beam)
{
	return BeamAxisLength (beam.element.beam);
}

// A beam bowed in elevation: its top, its bottom and the centre of its section (Pappus: its volume
// is its section along that path), and of each skin of a profile, run on arcs about the arc's
// centre, as much longer than the axis as they lie farther from that centre; 1 each for a beam of
// another shape.
struct QtyBow {
	double centre = 1.0;
	double top = 1.0;
	double bottom = 1.0;
	std::vector<double> skins;

	double Skin (size_t k) const { return k < skins.size () ? skins[k] : centre; }
};

// The area of contours (the outline, then its holes) and the height of their centroid, arcs as chords.
std::pair<double, double> QtyAreaAndCentroidHeight (const std::vector<ShapeContour>& contours)
{
	double area = 0.0, moment = 0.0;
	for (size_t c = 0; c < contours.size (); ++c) {
		const std::vector<API_Coord> loop = ChordCorners (contours[c].corners, contours[c].arcAngles);
		double twice = 0.0, first = 0.0;
		for (size_t i = 0; i < loop.size (); ++i) {
			const API_Coord& a = loop[i];
			const API_Coord& b = loop[(i + 1) % loop.size ()];
			const double cross = a.x * b.y - b.x * a.y;
			twice += cross;
			first += (a.y + b.y) * cross;
		}
		// The holes' area taken off whichever way their loops run.
		const double sign = (c == 0 ? 1.0 : -1.0) * (twice < 0.0 ? -1.0 : 1.0);
		area += sign * twice / 2.0;
		moment += sign * first / 6.0;
	}
	return { area, std::abs (area) > 0.0 ? moment / area : 0.0 };
}

QtyBow QtyBowOf (const ProjectState& project, const ElementData& beam, size_t segment)
{
	const std::optional<BeamVerticalArc> arc = BeamVerticalArcOf (beam.element.beam);
	if (!arc.has_value ())
		return {};
	// The section's skins in the frame of the axis: across, and up from the reference level.
	std::vector<std::vector<ShapeContour>> skins;
	if (const std::optional<ElementShape> shape = SegmentShapeOf (project, beam, segment); shape.has_value () && !shape->skins.empty ()) {
		for (const SectionSkin& skin : shape->skins) {
			std::vector<ShapeContour>& contours = skins.emplace_back (skin.contours);
			for (ShapeContour& contour : contours)
				for (API_Coord& corner : contour.corners)
					corner.y -= shape->sweep.referenceLevel;
		}
	} else if (std::optional<ShapeContour> nominal = BeamNominalSectionOf (beam, segment)) {
		skins.push_back ({ std::move (*nominal) });
	}
	const auto at = [&] (double up) { return std::max (0.0, arc->radius + arc->bow * up) / arc->radius; };
	QtyBow bow;
	double low = HUGE_VAL, high = -HUGE_VAL, area = 0.0, moment = 0.0;
	for (const std::vector<ShapeContour>& contours : skins) {
		const auto [skinArea, centroid] = QtyAreaAndCentroidHeight (contours);
		bow.skins.push_back (at (centroid));
		area += skinArea;
		moment += skinArea * centroid;
		for (const ShapeContour& contour : contours)
			for (const API_Coord& corner : ChordCorners (contour.corners, contour.arcAngles)) {
				low = std::min (low, corner.y);
				high = std::max (high, corner.y);
			}
	}
	if (skins.empty () || !(high >= low))
		return {};
	bow.centre = at (std::abs (area) > 0.0 ? moment / area : (low + high) / 2.0);
	bow.top = at (high);
	bow.bottom = at (low);
	return bow;
}

// A section swept along a stretch of the axis: a profile's skins each along the path of its own centre.
double QtySweptVolume (const QtySection& section, const QtyBow& bow, double length)
{
	if (!section.profiled)
		return section.area * length * bow.centre;
	double volume = 0.0;
	for (size_t k = 0; k < section.skins.size (); ++k)
		volume += section.skins[k].area * length * bow.Skin (k);
	return volume;
}

struct QtyHoles {
	Int32  count = 0;
	double area = 0.0;		// one side
	double perimeter = 0.0;
	double volume = 0.0;
	std::vector<double> skinVolumes;	// of a profiled section, skin by skin
};

// The share of a hole's profile (centred on u) lying between two distances along the beam.
double QtyHoleShareBetween (const API_Beam_Hole& hole, double from, double to)
{
	const double r = std::max (hole.width, 0.0) / 2.0;
	if (!(r > 0.0))
		return 0.0;
	const auto left = [&] (double at) {
		const double d = std::clamp (at - hole.centerx, -r, r);
		// The part of the profile before at, over the whole.
		if (hole.holeType != API_CircularHole)
			return (d + r) / (2.0 * r);
		return (r * r * std::acos (-d / r) + d * std::sqrt (std::max (0.0, r * r - d * d))) / (std::numbers::pi * r * r);
	};
	return std::max (0.0, left (to) - left (from));
}

// What a hole going square through a curved beam takes out of it between the radii of its
// sides: a straight prism, whose depth at each point of its profile is the chord the point's
// line cuts out of the ring. Simpson's rule over the circle's angle; a rectangle exactly.
double QtyCurvedHoleVolume (const API_Beam_Hole& hole, double inner, double outer)
{
	const double w = std::max (hole.width, 0.0);
	if (!(w / 2.0 < inner) || !(outer > inner))
		return 0.0;
	const auto through = [&] (double t) {
		return std::sqrt (std::max (0.0, outer * outer - t * t)) - std::sqrt (std::max (0.0, inner * inner - t * t));
	};
	if (hole.holeType != API_CircularHole) {
		const double a = w / 2.0;
		const auto chordArea = [&] (double radius) { return a * std::sqrt (radius * radius - a * a) + radius * radius * std::asin (a / radius); };
		return std::max (hole.height, 0.0) * (chordArea (outer) - chordArea (inner));
	}
	const double r = w / 2.0;
	constexpr int Steps = 512;
	const double h = std::numbers::pi / Steps;
	double sum = 0.0;
	for (int k = 0; k <= Steps; ++k) {
		const double theta = -std::numbers::pi / 2.0 + k * h;
		const double value = 2.0 * r * r * std::cos (theta) * std::cos (theta) * through (r * std::sin (theta));
		sum += value * (k == 0 || k == Steps ? 1.0 : k % 2 == 1 ? 4.0 : 2.0);
	}
	return sum * h / 3.0;
}

// The radii of a curved beam segment's sides about its arc's centre; false for a straight beam.
bool QtyCurvedBeamSides (const ProjectState& project, const ElementData& beam, size_t segment, double& inner, double& outer)
{
	const API_BeamType& record = beam.element.beam;
	if (record.beamShape != API_HorizontallyCurvedBeam || !(std::abs (record.curveAngle) > QtyTolerance))
		return false;
	const ArcGeometry arc = ArcThrough (record.begC, record.endC, record.curveAngle);
	const std::optional<ElementShape> shape = SegmentShapeOf (project, beam, segment);
	if (!(arc.radius > QtyTolerance) || !std::isfinite (arc.radius) || !shape.has_value () || shape->contours.empty ())
		return false;
	inner = HUGE_VAL;
	outer = 0.0;
	for (const API_Coord& corner : shape->contours.front ().corners) {
		const double r = std::hypot (corner.x - arc.center.x, corner.y - arc.center.y);
		inner = std::min (inner, r);
		outer = std::max (outer, r);
	}
	return outer > inner;
}

// How much longer than the reference arc the path of a curved beam segment's section centre is
// (Pappus: its volume is its section along that path); 1 for a straight beam.
double QtyCentreArcFactor (const ProjectState& project, const ElementData& beam, size_t segment)
{
	double inner = 0.0, outer = 0.0;
	if (!QtyCurvedBeamSides (project, beam, segment, inner, outer))
		return 1.0;
	const API_BeamType& record = beam.element.beam;
	return (inner + outer) / 2.0 / ArcThrough (record.begC, record.endC, record.curveAngle).radius;
}

// What a curved beam's holes take out of one segment of a round or profiled section, skin by skin:
// measured on its bodies, which follow the arc, as no breadth of a straight section does (a hole
// square through a beam curved in plan runs along the radius across a ring whose section is
// round; one through a beam curved in elevation meets its section higher off the axis the further
// it reaches along). None for a straight beam or another section.
std::optional<std::vector<double>> QtyCurvedHoleVolumes (const ProjectState& project, const ElementData& beam, size_t segment)
{
	const API_BeamType& record = beam.element.beam;
	const bool curved = (record.beamShape == API_HorizontallyCurvedBeam && std::abs (record.curveAngle) > QtyTolerance) || BeamVerticalArcOf (record).has_value ();
	if (!curved || !beam.memo.beamHoles.has_value () || beam.memo.beamHoles->empty () || !beam.memo.beamSegments.has_value () ||
		beam.memo.beamSegments->size () <= segment)
		return std::nullopt;
	const API_AssemblySegmentData& section = (*beam.memo.beamSegments)[segment].assemblySegmentData;
	// A hole of any size through the middle tells whether the section is one of those.
	API_Beam_Hole probe = beam.memo.beamHoles->front ();
	probe.width = probe.height = 1.0;
	probe.centerx = probe.centerz = 0.0;
	if (!HoleVolumesThroughSection (project, section, QtyProfileTurn (record), probe, -HUGE_VAL, HUGE_VAL).has_value ())
		return std::nullopt;
	const std::vector<CuttingSolid> solids = BeamHoleSolids (project, beam, beam.memo.beamSegments->size ());
	std::vector<double> volumes;
	Int32 nextPolygonId = 1 << 20;
	for (const ModelBody& gross : QtyBodiesOf (project, beam, false)) {
		if (gross.segment != segment + 1)
			continue;
		ModelBody cut = gross;
		for (const CuttingSolid& solid : solids)
			if (std::optional<ModelBody> less = SubtractSolid (cut, solid, APISurfaceType_HoleSide, nextPolygonId))
				cut = std::move (*less);
		volumes.push_back (std::max (0.0, QtyBodyVolume (gross) - (cut.faces.empty () ? 0.0 : QtyBodyVolume (cut))));
	}
	return volumes;
}

// The holes of a beam in the stretch of one segment (from, to along its reference line), each by
// the share of its profile lying there and counted where its centre lies, with the volume they
// take out of the segment's section.
QtyHoles QtyHolesBetween (const ProjectState& project, const ElementData& beam, size_t segment, double from, double to, double width)
{
	QtyHoles holes;
	if (!beam.memo.beamHoles.has_value () || !beam.memo.beamSegments.has_value () || beam.memo.beamSegments->size () <= segment)
		return holes;
	double inner = 0.0, outer = 0.0;
	const bool curved = QtyCurvedBeamSides (project, beam, segment, inner, outer);
	const API_AssemblySegmentData& section = (*beam.memo.beamSegments)[segment].assemblySegmentData;
	if (const std::optional<std::vector<double>> measured = QtyCurvedHoleVolumes (project, beam, segment)) {
		holes.skinVolumes = *measured;
		for (const double volume : *measured)
			holes.volume += volume;
	}
	const bool measuredOnBodies = !holes.skinVolumes.empty ();
	for (const API_Beam_Hole& hole : *beam.memo.beamHoles) {
		// A round or profiled section is as broad as it is at each height of the hole.
		if (const std::optional<std::vector<double>> skins =
				HoleVolumesThroughSection (project, section, QtyProfileTurn (beam.element.beam), hole, from, to)) {
			const double share = QtyHoleShareBetween (hole, from, to);
			const double w = std::max (hole.width, 0.0);
			const double h = hole.holeType == API_CircularHole ? w : std::max (hole.height, 0.0);
			if (hole.centerx >= from && hole.centerx < to)
				++holes.count;
			holes.area += (hole.holeType == API_CircularHole ? std::numbers::pi * w * w / 4.0 : w * h) * share;
			holes.perimeter += share * (hole.holeType == API_CircularHole ? std::numbers::pi * w : 2.0 * (w + h));
			if (measuredOnBodies)
				continue;
			holes.skinVolumes.resize (std::max (holes.skinVolumes.size (), skins->size ()), 0.0);
			for (size_t k = 0; k < skins->size (); ++k) {
				holes.skinVolumes[k] += (*skins)[k];
				holes.volume += (*skins)[k];
			}
			continue;
		}
		const double share = QtyHoleShareBetween (hole, from, to);
		const double w = std::max (hole.width, 0.0);
		const double h = hole.holeType == API_CircularHole ? w : std::max (hole.height, 0.0);
		const double area = hole.holeType == API_CircularHole ? std::numbers::pi * w * w / 4.0 : w * h;
		if (hole.centerx >= from && hole.centerx < to)
			++holes.count;
		holes.area += area * share;
		holes.perimeter += share * (hole.holeType == API_CircularHole ? std::numbers::pi * w : 2.0 * (w + h));
		holes.volume += share * (curved ? QtyCurvedHoleVolume (hole, inner, outer) : area * width);
	}
	return holes;
}

// The holes a segment's body is pierced by, through every skin they meet.
QtyHoles QtyHolesThrough (const ProjectState& project, const ElementData& beam, const QtySection& section, size_t segment, double from, double to)
{
	return QtyHolesBetween (project, beam, segment, from, to, section.width);
}

void QtyBeam (const ProjectState& project, const ElementData& element, API_BeamQuantity& q, std::vector<API_CompositeQuantity>& composites)
{
	if (!element.memo.beamSegments.has_value () || element.memo.beamSegments->empty ())
		return;
	const std::vector<API_BeamSegmentType>& records = *element.memo.beamSegments;
	const std::vector<API_Guid> segments = QtySegmentElementsOf (project, element, API_BeamSegmentID);
	const double length = QtyBeamLength (element);
	const double piece = length / static_cast<double> (records.size ());
	double gross = 0.0, sideSurface = 0.0, topSurface = 0.0, bottomSurface = 0.0;
	const std::vector<QtyTaken> taken = QtyOpeningElementsTake (project, element);
	for (size_t s = 0; s < records.size (); ++s) {
		const QtySection section = QtySectionOf (project, records[s].assemblySegmentData, QtyProfileTurn (element.element.beam));
		const QtyHoles holes = QtyHolesThrough (project, element, section, s, s == 0 ? -HUGE_VAL : piece * double (s),
												s + 1 == records.size () ? HUGE_VAL : piece * double (s + 1));
		const QtyBow bow = QtyBowOf (project, element, s);
		const double volume = QtySweptVolume (section, bow, piece * QtyCentreArcFactor (project, element, s));
		gross += volume;
		q.holesVolume += holes.volume;
		q.holesEdgeSurface += holes.perimeter * section.width;
		q.holesSurface += 2.0 * holes.area;
		q.holesNumber += holes.count;
		q.area += section.width * piece;
		topSurface += section.topFace * piece * bow.top;
		bottomSurface += section.topFace * piece * bow.bottom;
		sideSurface += section.sideFace * piece * bow.centre - holes.area;
		const API_Guid segment = s < segments.size () ? segments[s] : APINULLGuid;
		const UInt32 body = static_cast<UInt32> (s + 1);
		if (!section.profiled)
			composites.push_back (QtyCutSkin ({ section.skins.front ().buildingMaterial, volume - holes.volume, section.width * piece, APISkin_Core, segment },
											  taken, body));
		else
			for (size_t k = 0; k < section.skins.size (); ++k) {
				const QtySectionSkin& skin = section.skins[k];
				const double holed = k < holes.skinVolumes.size () ? holes.skinVolumes[k] : 0.0;
				composites.push_back (QtyCutSkin ({ skin.buildingMaterial, std::max (0.0, skin.area * piece * bow.Skin (k) - holed), skin.width * piece, skin.flags, segment },
												  taken, body));
			}
	}
	// The Opening elements cut the bodies: each face loses what they take out of it.
	const QtyTaken cut = QtyTakenFrom (taken);
	q.volume = q.volumeConditional = std::max (0.0, gross - q.holesVolume - cut.volume);
	q.topSurface = std::max (0.0, topSurface - cut.top);
	q.bottomSurface = std::max (0.0, bottomSurface - cut.bottom);
	q.leftSurface = std::max (0.0, sideSurface - cut.left);
	q.rightSurface = std::max (0.0, sideSurface - cut.right);
	q.leftLength = q.rightLength = length;
	const QtySection first = QtySectionOf (project, records.front ().assemblySegmentData, QtyProfileTurn (element.element.beam));
	const QtySection last = QtySectionOf (project, records.back ().assemblySegmentData, QtyProfileTurn (element.element.beam));
	q.endSurface = std::max (0.0, first.area + last.area - cut.ends);
	q.crossSectionAreaCutBegin = first.area;
	q.crossSectionAreaCutEnd = last.area;
}

void QtyColumnSegment (const ProjectState& project, const ElementData& element, API_ColumnSegmentQuantity& q,
					   std::vector<API_CompositeQuantity>& composites)
{
	size_t index = 0, count = 0;
	const ElementData* owner = QtyOwnerOfSegment (project, element, index, count);
	const QtySection section = QtySectionOf (project, element.element.columnSegment.assemblySegmentData);
	const double length = owner != nullptr && count > 0 ? QtyColumnHeight (owner->element.column) / double (count) : 0.0;
	const QtyTaken cut = owner != nullptr ? QtyTakenFrom (QtyOpeningElementsTake (project, *owner), static_cast<UInt32> (index + 1)) : QtyTaken {};
	q.grossVolume = q.coreGrossVolume = section.area * length;
	q.volume = q.coreVolume = std::max (0.0, q.grossVolume - cut.volume);
	q.coreSurface = std::max (0.0, section.perimeter * length - cut.Sides ());
	q.length = length;
	q.height = q.minHeight = q.maxHeight = length * (owner != nullptr ? QtyColumnLeanCosine (owner->element.column) : 1.0);
	q.area = section.area;
	for (const QtySectionSkin& skin : section.skins)
		composites.push_back ({ skin.buildingMaterial, skin.area * length * (q.grossVolume > QtyTolerance ? q.volume / q.grossVolume : 1.0), skin.area,
								skin.flags, APINULLGuid });
}

void QtyBeamSegment (const ProjectState& project, const ElementData& element, API_BeamSegmentQuantity& q,
					 std::vector<API_CompositeQuantity>& composites)
{
	size_t index = 0, count = 0;
	const ElementData* owner = QtyOwnerOfSegment (project, element, index, count);
	const QtySection section =
		QtySectionOf (project, element.element.beamSegment.assemblySegmentData, owner != nullptr ? QtyProfileTurn (owner->element.beam) : 0.0);
	const double piece = owner != nullptr && count > 0 ? QtyBeamLength (*owner) / double (count) : 0.0;
	const QtyHoles holes = owner != nullptr ? QtyHolesThrough (project, *owner, section, index, index == 0 ? -HUGE_VAL : piece * double (index),
															   index + 1 == count ? HUGE_VAL : piece * double (index + 1))
											: QtyHoles {};
	const std::vector<QtyTaken> taken = owner != nullptr ? QtyOpeningElementsTake (project, *owner) : std::vector<QtyTaken> {};
	const UInt32 body = static_cast<UInt32> (index + 1);
	const QtyTaken cut = QtyTakenFrom (taken, body);
	q.holesVolume = holes.volume;
	const QtyBow bow = owner != nullptr ? QtyBowOf (project, *owner, index) : QtyBow {};
	const double gross = QtySweptVolume (section, bow, piece * (owner != nullptr ? QtyCentreArcFactor (project, *owner, index) : 1.0));
	q.volume = std::max (0.0, gross - q.holesVolume - cut.volume);
	q.length = q.leftLength = q.rightLength = piece;
	q.topSurface = std::max (0.0, section.topFace * piece * bow.top - cut.top);
	q.bottomSurface = std::max (0.0, section.topFace * piece * bow.bottom - cut.bottom);
	q.leftSurface = std::max (0.0, section.sideFace * piece * bow.centre - holes.area - cut.left);
	q.rightSurface = std::max (0.0, section.sideFace * piece * bow.centre - holes.area - cut.right);
	q.endSurface = std::max (0.0, (index == 0 || index + 1 == count ? section.area * ((index == 0) + (index + 1 == count)) : 0.0) - cut.ends);
	q.holesSurface = 2.0 * holes.area;
	if (!section.profiled)
		composites.push_back ({ section.skins.front ().buildingMaterial, q.volume, section.width * piece, APISkin_Core, APINULLGuid });
	else
		for (size_t k = 0; k < section.skins.size (); ++k) {
			const QtySectionSkin& skin = section.skins[k];
			const double holed = k < holes.skinVolumes.size () ? holes.skinVolumes[k] : 0.0;
			composites.push_back (QtyCutSkin ({ skin.buildingMaterial, std::max (0.0, skin.area * piece * bow.Skin (k) - holed), skin.width * piece, skin.flags, APINULLGuid },
											  taken, body));
		}
}

// ---- zones, shells and morphs ---------------------------------------------------------------

// The part of a planar loop between two elevations (Sutherland-Hodgman against each level
// plane: what a non-convex loop leaves doubled back on itself encloses nothing).
std::vector<Vec3> QtyLoopBetween (const std::vector<Vec3>& loop, double low, double high)
{
	const auto clip = [] (const std::vector<Vec3>& points, double level, double side) {
		std::vector<Vec3> kept;
		for (size_t i = 0; i < points.size (); ++i) {
			const Vec3& a = points[i];
			const Vec3& b = points[(i + 1) % points.size ()];
			const double da = side * (a.z - level), db = side * (b.z - level);
			if (da >= 0.0)
				kept.push_back (a);
			if ((da < 0.0) != (db < 0.0)) {
				const double t = da / (da - db);
				kept.push_back ({ a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t });
			}
		}
		return kept;
	};
	return clip (clip (loop, low, 1.0), high, -1.0);
}

// The area of a wall's side faces turned toward a direction, between two elevations.
double QtySideAreaToward (const std::vector<ModelBody>& bodies, const Vec3& toward, double low, double high)
{
	double area = 0.0;
	for (const ModelBody& body : bodies)
		for (const BodyFace& face : body.faces) {
			if ((face.surfaceType != APISurfaceType_ReferenceSide && face.surfaceType != APISurfaceType_OppositeSide) || !(QtyDot (face.normal, toward) > 0.0))
				continue;
			const std::vector<std::vector<Vec3>> loops = FaceLoopPoints (body, face);
			for (size_t l = 0; l < loops.size (); ++l)
				area += (l == 0 ? 1.0 : -1.0) * QtyLoopArea (QtyLoopBetween (loops[l], low, high), face.normal);
		}
	return area;
}

// What an Opening element takes out of the wall faces a zone sees through one edge of its
// outline, within the zone's height: the wall's whole faces less those the opening's solids leave.
double QtyOpeningElementFacing (const ElementData& opening, const std::vector<ModelBody>& wall, const ZoneEdge& edge, double low, double high)
{
	const std::vector<ModelBody> cut = QtyLessOpeningElement (opening, wall);
	const Vec3 toward { -edge.outward.x, -edge.outward.y, 0.0 };
	return std::max (0.0, QtySideAreaToward (wall, toward, low, high) - QtySideAreaToward (cut, toward, low, high));
}

void QtyZone (const ProjectState& project, const ElementData& element, API_ZoneAllQuantity& q)
{
	const API_ZoneType& zone = element.element.zone;
	const QtyPlan plan = QtyPlanOf (ContoursOfMemo (element.memo));
	q.area = plan.outlineArea - plan.holesArea;
	q.netArea = ZoneNetArea (project, element);
	q.calculatedArea = q.netArea;
	q.perimeter = plan.outlinePerimeter + plan.holesPerimeter;
	q.netPerimeter = q.perimeter;
	q.height = zone.roomHeight;
	q.volume = q.netArea * zone.roomHeight;
	// An opening faces the zone once, however many runs of its wall bound it. An Opening element
	// takes off what it cuts out of the face toward the zone, within the zone's height.
	std::unordered_set<API_Guid> counted;
	const double low = QtyStoryLevel (project, element.element.header.floorInd) + zone.bottomOffset;
	double openingElements = 0.0;
	// The windows and doors the zone sees, by wall: where two overlap, the part is one hole, a door's.
	std::vector<std::pair<const ElementData*, std::vector<WallCut>>> facing;
	for (const ZoneEdge& edge : ZoneEdgesOf (project, element)) {
		for (const ZoneEdgeRun& run : edge.runs) {
			const ElementData* wall = FindElement (project, run.element);
			if (wall == nullptr || wall->element.header.type.typeID != API_WallID)
				continue;
			q.wallsPerimeter += run.end - run.begin;
			for (const QtyOpening& opening : QtyOpeningsOf (project, *wall, zone.roomHeight)) {
				if (opening.type == API_OpeningID || !ZoneRunFaces (edge, run, *wall, opening.centre) || !counted.insert (opening.guid).second)
					continue;
				auto seen = std::find_if (facing.begin (), facing.end (), [&] (const auto& entry) { return entry.first == wall; });
				if (seen == facing.end ())
					seen = facing.insert (facing.end (), { wall, {} });
				seen->second.push_back (opening.elevation);
			}
			for (const ElementData* opening : OpeningElementsCutting (project, *wall)) {
				if (opening->opening == nullptr)
					continue;
				const API_Coord3D& anchor = opening->opening->geometry.anchor;
				if (!ZoneRunFaces (edge, run, *wall, { anchor.x, anchor.y }) || counted.count (opening->element.header.guid) > 0)
					continue;
				// Against the wall less the windows, doors and Opening elements counted already:
				// where it overlaps one, that part of the face is one hole, counted once.
				std::vector<const ElementData*> windows;
				for (const ElementData* part : OpeningsOfWall (project, wall->element.header.guid))
					if (counted.count (part->element.header.guid) > 0)
						windows.push_back (part);
				Int32 nextPolygonId = 1;
				std::vector<ModelBody> bodies = WallBodies (project, *wall, nullptr, WallCutsOf (project, *wall, windows), nextPolygonId);
				for (const ElementData* other : OpeningElementsCutting (project, *wall))
					if (other != opening && counted.count (other->element.header.guid) > 0)
						bodies = QtyLessOpeningElement (*other, std::move (bodies));
				const double taken = QtyOpeningElementFacing (*opening, bodies, edge, low, low + zone.roomHeight);
				if (taken > QtyTolerance) {
					counted.insert (opening->element.header.guid);
					openingElements += taken;
				}
			}
		}
	}
	for (const auto& [wall, rectangles] : facing) {
		const double length = WallReferenceLength (wall->element.wall);
		std::vector<WallCut> doors;
		std::copy_if (rectangles.begin (), rectangles.end (), std::back_inserter (doors), [] (const WallCut& cut) { return cut.type == API_DoorID; });
		const double doorsArea = doors.empty () ? 0.0 : QtyCutsUnionArea (doors, length);
		q.doorsSurface += doorsArea;
		q.windowsSurface += doors.size () == rectangles.size () ? 0.0 : std::max (0.0, QtyCutsUnionArea (rectangles, length) - doorsArea);
	}
	q.wallsSurface = std::max (0.0, q.wallsPerimeter * zone.roomHeight - q.windowsSurface - q.doorsSurface - openingElements);
}

PlanFace QtyPlanFace (const std::vector<std::vector<Vec3>>& loops)
{
	PlanFace face;
	for (const std::vector<Vec3>& loop : loops) {
		face.emplace_back ();
		for (const Vec3& p : loop)
			face.back ().push_back ({ p.x, p.y });
	}
	return face;
}

// A shell is measured on the bodies the model gives it; its plan values are what its bodies cover.
void QtyShell (const ProjectState& project, const ElementData& element, API_ShellQuantity& q, std::vector<API_CompositeQuantity>& composites)
{
	const API_ShellType& shell = element.element.shell;
	const std::vector<ModelBody> bodies = QtyBodiesOf (project, element);
	const std::vector<QtySkin> skins = QtySkinsOf (project, shell.modelElemStructureType, shell.composite, shell.buildingMaterial);
	for (size_t s = 0; s < skins.size (); ++s) {
		const double volume = s < bodies.size () ? QtyBodyVolume (bodies[s]) : 0.0;
		q.volume += volume;
		composites.push_back (QtyComposite (skins[s], volume, 0.0));
	}
	q.volumeConditional = q.volume;
	if (!bodies.empty ()) {
		q.referenceSurface = q.referenceSurfaceConditional = QtySurfaceOf (bodies.front (), { APISurfaceType_Top });
		q.oppositeSurface = q.oppositeSurfaceConditional = QtySurfaceOf (bodies.back (), { APISurfaceType_Bottom });
		for (const ModelBody& body : bodies)
			q.edgeSurface += QtySurfaceOf (body, { APISurfaceType_Side });
	}
	// Gross values are those of the shell without what its Opening elements take.
	const std::vector<ModelBody> gross = QtyBodiesOf (project, element, false);
	for (const ModelBody& body : gross)
		q.grossVolume += QtyBodyVolume (body);
	if (!gross.empty ()) {
		q.grossReferenceSurface = QtySurfaceOf (gross.front (), { APISurfaceType_Top });
		q.grossOppositeSurface = QtySurfaceOf (gross.back (), { APISurfaceType_Bottom });
		for (const ModelBody& body : gross)
			q.grossEdgeSurface += QtySurfaceOf (body, { APISurfaceType_Side });
	}
	std::vector<PlanFace> plan;
	for (const ModelBody& body : bodies)
		for (const BodyFace& face : body.faces)
			plan.push_back (QtyPlanFace (FaceLoopPoints (body, face)));
	const PlanCover cover = PlanCoverOf (plan);
	q.floorPlanArea = cover.area;
	q.perimeter = cover.perimeter;
}

Vec3 QtyPlaced (const API_Tranmat& tranmat, const Modeler::MeshBodyVertex& v)
{
	const double* m = tranmat.tmx;
	return { m[0] * v.x + m[1] * v.y + m[2] * v.z + m[3], m[4] * v.x + m[5] * v.y + m[6] * v.z + m[7], m[8] * v.x + m[9] * v.y + m[10] * v.z + m[11] };
}

// A morph's memo body in place: volume and surface over its faces, the area and boundary of what
// its faces cover in plan, and its vertical extent.
void QtyMorph (const ElementData& element, API_MorphQuantity& q)
{
	if (!element.memo.morphBody.has_value ())
		return;
	const Modeler::MeshBody& body = *element.memo.morphBody;
	std::vector<Vec3> points;
	for (const Modeler::MeshBodyVertex& v : body.vertices)
		points.push_back (QtyPlaced (element.element.morph.tranmat, v));
	double zMin = HUGE_VAL, zMax = -HUGE_VAL, volume = 0.0;
	std::vector<PlanFace> plan;
	for (const Vec3& p : points) {
		zMin = std::min (zMin, p.z);
		zMax = std::max (zMax, p.z);
	}
	for (const Modeler::MeshBodyPolygon& polygon : body.polygons) {
		std::vector<std::vector<Vec3>> loops (1);
		size_t nextHole = 0;
		for (size_t i = 0; i < polygon.vertices.size (); ++i) {
			if (nextHole < polygon.holeStarts.size () && static_cast<size_t> (polygon.holeStarts[nextHole]) == i) {
				loops.emplace_back ();
				++nextHole;
			}
			const Int32 v = polygon.vertices[i];
			if (v >= 0 && static_cast<size_t> (v) < points.size ())
				loops.back ().push_back (points[static_cast<size_t> (v)]);
		}
		if (loops.front ().size () < 3)
			continue;
		Vec3 normal { 0.0, 0.0, 0.0 };
		for (size_t i = 0; i < loops.front ().size (); ++i) {
			const Vec3& a = loops.front ()[i];
			const Vec3& b = loops.front ()[(i + 1) % loops.front ().size ()];
			normal = { normal.x + (a.y - b.y) * (a.z + b.z), normal.y + (a.z - b.z) * (a.x + b.x), normal.z + (a.x - b.x) * (a.y + b.y) };
		}
		const double length = std::sqrt (QtyDot (normal, normal));
		if (length <= QtyTolerance)
			continue;
		normal = { normal.x / length, normal.y / length, normal.z / length };
		double area = QtyLoopArea (loops.front (), normal);
		for (size_t h = 1; h < loops.size (); ++h)
			area -= QtyLoopArea (loops[h], normal);
		q.surface += area;
		volume += QtyDot (normal, loops.front ().front ()) * area;
		plan.push_back (QtyPlanFace (loops));
	}
	const PlanCover cover = PlanCoverOf (plan);
	q.floorPlanArea = cover.area;
	q.floorPlanPerimeter = cover.perimeter;
	q.volume = (body.status & Modeler::MeshBodyClosed) != 0 ? std::abs (volume) / 3.0 : 0.0;
	q.height = points.empty () ? 0.0 : zMax - zMin;
}

// ---- surfaces -------------------------------------------------------------------------------

double QtyTouchingArea (const TouchingSurface& surface)
{
	const Vec3 x { surface.plane.xAxis.x, surface.plane.xAxis.y, surface.plane.xAxis.z };
	const Vec3 y { surface.plane.yAxis.x, surface.plane.yAxis.y, surface.plane.yAxis.z };
	const Vec3 n = QtyCross (x, y);
	const double scale = std::sqrt (QtyDot (n, n));
	double area = 0.0;
	for (size_t c = 0; c < surface.contours.size (); ++c)
		area += (c == 0 ? 1.0 : -1.0) * std::abs (PlanSignedArea (surface.contours[c]));
	return std::max (area, 0.0) * scale;
}

// A point of the touching surface: the middle of its outline's corners, in 3D.
Vec3 QtyTouchingPoint (const TouchingSurface& surface)
{
	double u = 0.0, v = 0.0;
	const std::vector<API_Coord>& outline = surface.contours.front ();
	for (const API_Coord& p : outline) {
		u += p.x / double (outline.size ());
		v += p.y / double (outline.size ());
	}
	const API_PolygonPlane& plane = surface.plane;
	return { plane.origin.x + u * plane.xAxis.x + v * plane.yAxis.x, plane.origin.y + u * plane.xAxis.y + v * plane.yAxis.y,
			 plane.origin.z + u * plane.xAxis.z + v * plane.yAxis.z };
}

struct QtyFaceRef {
	size_t body;
	size_t face;
};

// The element's face that a touching surface lies on: in its plane, the point inside its outline
// when seen along its normal; the first face in that plane when none holds it.
std::optional<QtyFaceRef> QtyFaceUnder (const std::vector<ModelBody>& bodies, const TouchingSurface& surface)
{
	if (surface.contours.empty () || surface.contours.front ().empty ())
		return std::nullopt;
	const Vec3 point = QtyTouchingPoint (surface);
	std::optional<QtyFaceRef> inPlane;
	for (size_t b = 0; b < bodies.size (); ++b) {
		for (size_t f = 0; f < bodies[b].faces.size (); ++f) {
			const BodyFace& face = bodies[b].faces[f];
			if (face.vertices.empty () || face.vertices.front () >= bodies[b].vertices.size ())
				continue;
			if (std::abs (QtyDot (face.normal, QtyMinus (point, bodies[b].vertices[face.vertices.front ()]))) > 1e-5)
				continue;
			if (!inPlane.has_value ())
				inPlane = QtyFaceRef { b, f };
			// Seen along the normal's largest component, the face is a plan polygon.
			const Vec3& n = face.normal;
			const int drop = std::abs (n.x) >= std::abs (n.y) && std::abs (n.x) >= std::abs (n.z) ? 0 : std::abs (n.y) >= std::abs (n.z) ? 1 : 2;
			const auto flat = [drop] (const Vec3& p) { return drop == 0 ? API_Coord { p.y, p.z } : drop == 1 ? API_Coord { p.x, p.z } : API_Coord { p.x, p.y }; };
			std::vector<API_Coord> outline;
			const std::vector<std::vector<Vec3>> loops = FaceLoopPoints (bodies[b], face);
			for (const Vec3& p : loops.front ())
				outline.push_back (flat (p));
			if (PlanPointInside (outline, flat (point)))
				return QtyFaceRef { b, f };
		}
	}
	return inPlane;
}

// Where the pieces of an MEP route meet, end face against end face, nothing is exposed: each such
// face lies in the plane of another piece's end face, facing it, over the same area about the
// same centre.
std::vector<std::vector<bool>> QtyJointFaces (const std::vector<ModelBody>& bodies)
{
	struct EndFace {
		size_t body, face;
		Vec3   normal, centre;
		double area;
	};
	std::vector<EndFace> ends;
	std::vector<std::vector<bool>> joint (bodies.size ());
	for (size_t b = 0; b < bodies.size (); ++b) {
		joint[b].assign (bodies[b].faces.size (), false);
		for (size_t f = 0; f < bodies[b].faces.size (); ++f) {
			const BodyFace& face = bodies[b].faces[f];
			if (face.surfaceType != APISurfaceType_BeginEnd && face.surfaceType != APISurfaceType_EndEnd)
				continue;
			Vec3 centre { 0.0, 0.0, 0.0 };
			for (UInt32 v : face.vertices)
				centre = { centre.x + bodies[b].vertices[v].x, centre.y + bodies[b].vertices[v].y, centre.z + bodies[b].vertices[v].z };
			const double n = static_cast<double> (std::max<size_t> (face.vertices.size (), 1));
			ends.push_back ({ b, f, face.normal, { centre.x / n, centre.y / n, centre.z / n }, QtyFaceArea (bodies[b], face) });
		}
	}
	for (size_t i = 0; i < ends.size (); ++i)
		for (size_t k = i + 1; k < ends.size (); ++k) {
			const EndFace& a = ends[i];
			const EndFace& c = ends[k];
			const Vec3 apart = QtyMinus (a.centre, c.centre);
			if (a.body != c.body && QtyDot (a.normal, c.normal) < -0.999999 && QtyDot (apart, apart) < 1e-12 &&
				std::abs (a.area - c.area) <= 1e-9 * std::max (1.0, a.area)) {
				joint[a.body][a.face] = true;
				joint[c.body][c.face] = true;
			}
		}
	return joint;
}

// An MEP element is painted with its MEP system's surface.
API_AttributeIndex QtyMEPSurface (const ProjectState& project, const MEPDisplay& display)
{
	if (display.mepSystem.ToInt32_Deprecated () <= 0)
		return API_AttributeIndex (0);
	const AttributeData* system = FindAttribute (project, API_MEPSystemID, display.mepSystem);
	return system != nullptr ? system->attribute.mepSystem.materialInd : API_AttributeIndex (0);
}

}

bool QuantitiesCanBeCalculated (const ProjectState& project, const ElementData& element)
{
	return element.element.header.type.typeID != API_ShellID || !QtyBodiesOf (project, element).empty ();
}

bool HasQuantities (API_ElemTypeID type)
{
	switch (type) {
		case API_WallID: case API_ColumnID: case API_BeamID: case API_SlabID: case API_RoofID: case API_ZoneID:
		case API_ShellID: case API_MorphID: case API_BeamSegmentID: case API_ColumnSegmentID:
			return true;
		default:
			return false;
	}
}

void CalculateQuantities (const ProjectState& project, const ElementData& element, const API_QuantityPar& params,
						  API_ElementQuantity& quantity, std::vector<API_CompositeQuantity>& composites)
{
	quantity = {};
	composites.clear ();
	switch (element.element.header.type.typeID) {
		case API_WallID:			QtyWall (project, element, params, quantity.wall, composites); break;
		case API_ColumnID:			QtyColumn (project, element, quantity.column, composites); break;
		case API_BeamID:			QtyBeam (project, element, quantity.beam, composites); break;
		case API_SlabID:			QtySlab (project, element, quantity.slab, composites); break;
		case API_RoofID:			QtyRoof (project, element, quantity.roof, composites); break;
		case API_ZoneID:			QtyZone (project, element, quantity.zone); break;
		case API_ShellID:			QtyShell (project, element, quantity.shell, composites); break;
		case API_MorphID:			QtyMorph (element, quantity.morph); break;
		case API_BeamSegmentID:		QtyBeamSegment (project, element, quantity.beamSegment, composites); break;
		case API_ColumnSegmentID:	QtyColumnSegment (project, element, quantity.columnSegment, composites); break;
		default:					break;
	}
}

std::vector<API_ElemPartSurfaceQuantity> ExposedSurfacesOf (const ProjectState& project, const API_Guid& element,
															const std::vector<API_Guid>& covers)
{
	// A curtain wall is measured and covers through its parts; it never covers itself, so neither
	// do its parts cover one another.
	const ElementData* record = FindElement (project, element);
	const std::vector<API_Guid> selves = record != nullptr ? BodyHoldersOf (project, *record) : std::vector<API_Guid> { element };
	GS::Array<API_Guid> asked;
	GS::HashSet<API_Guid> own;
	GS::HashSet<API_Guid> involved;
	for (const API_Guid& self : selves)
		if (!own.Contains (self)) {
			own.Add (self);
			involved.Add (self);
			asked.Push (self);
		}
	own.Add (element);
	for (const API_Guid& cover : covers) {
		const ElementData* data = FindElement (project, cover);
		for (const API_Guid& holder : data != nullptr ? BodyHoldersOf (project, *data) : std::vector<API_Guid> { cover })
			if (!own.Contains (holder) && !involved.Contains (holder)) {
				asked.Push (holder);
				involved.Add (holder);
			}
	}
	// A part of an MEP route stands in the model with its own piece of the route.
	Model3DData model = *GenerateModel (project, asked);
	for (const API_Guid& guid : asked)
		if (!model.indexOf.contains (guid) && FindElement (project, guid) == nullptr) {
			Int32 nextPolygonId = 1;
			std::vector<ModelBody> piece = MEPBodies (project, guid, true, nextPolygonId);
			if (piece.empty ())
				continue;
			model.indexOf.emplace (guid, static_cast<UInt32> (model.elements.size ()));
			model.elements.push_back ({ guid, API_ExternalElemID, std::move (piece) });
		}
	const std::vector<ElementConnection> connections = ConnectionsOf (model, involved);

	std::vector<API_ElemPartSurfaceQuantity> surfaces;
	for (const API_Guid& self : selves) {
		const auto found = model.indexOf.find (self);
		if (found == model.indexOf.end ())
			continue;
		const ElementData* data = FindElement (project, self);
		const std::optional<MEPDisplay> mep = data == nullptr ? MEPDisplayOf (project, self) : std::nullopt;
		if (data == nullptr && !mep.has_value ())
			continue;
		const std::vector<ModelBody>& bodies = model.elements[found->second].bodies;
		const std::vector<std::vector<bool>> joints = mep.has_value () ? QtyJointFaces (bodies) : std::vector<std::vector<bool>> {};
		std::vector<std::vector<double>> covered (bodies.size ());
		for (size_t b = 0; b < bodies.size (); ++b)
			covered[b].assign (bodies[b].faces.size (), 0.0);
		for (const ElementConnection& connection : connections) {
			const bool first = connection.first == self;
			if (!first && connection.second != self)
				continue;
			if (own.Contains (first ? connection.second : connection.first))
				continue;
			for (const TouchingSurface& surface : connection.surfaces)
				if (const std::optional<QtyFaceRef> face = QtyFaceUnder (bodies, surface))
					covered[face->body][face->face] += QtyTouchingArea (surface);
		}
		for (size_t b = 0; b < bodies.size (); ++b) {
			for (size_t f = 0; f < bodies[b].faces.size (); ++f) {
				// Where two skins lie against each other nothing is exposed.
				if (bodies[b].faces[f].betweenSkins || (!joints.empty () && joints[b][f]))
					continue;
				const API_AttributeIndex surface =
					data != nullptr ? SurfaceOfFace (project, *data, bodies[b], bodies[b].faces[f]) : QtyMEPSurface (project, *mep);
				const double exposed = std::max (0.0, QtyFaceArea (bodies[b], bodies[b].faces[f]) - covered[b][f]);
				const auto same = std::find_if (surfaces.begin (), surfaces.end (), [&] (const API_ElemPartSurfaceQuantity& q) {
					return q.materialIndex == surface && q.buildMatIdx == bodies[b].buildingMaterial;
				});
				if (same != surfaces.end ())
					same->exposedSurface += exposed;
				else
					surfaces.push_back ({ surface, bodies[b].buildingMaterial, exposed });
			}
		}
	}
	return surfaces;
}

}
