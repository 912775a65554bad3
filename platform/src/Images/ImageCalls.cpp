// The image calls of the C interface: an element's preview (its plan outline, or the edges of its
// bodies seen in an axonometric or a side view) in its pen colour on white, and the room image of
// a zone (its fill and outline at the drawing's scale, clipped near its edge) on a colour.
#include "Images/ElementStrokes.hpp"

#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APIImages.hpp"
#include "Drawing/ElementShapes.hpp"
#include "Drawing/PrimitiveList.hpp"
#include "Elements/ElementAccess.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "Model3D/ModelBodies.hpp"
#include "StandIn/Calls.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace acstub::model;
using namespace acstub::images;

namespace {

constexpr UInt32 ImageWhite = 0xFFFFFFFFu;
constexpr UInt32 ImageBlack = 0xFF000000u;
// The room image is drawn as a plan printed at 72 dots per inch.
constexpr double RoomImageDotsPerMeter = 72.0 / 0.0254;
// Zones without a colour of their category are filled light grey.
constexpr API_RGBColor RoomImageDefaultFill { 0.85, 0.85, 0.85 };

// A pen that is not in the table, or a project without a table in effect, gives black.
UInt32 ImagePenColor (const ProjectState& project, short pen)
{
	// The room image is a model view: the pens of the model pen table.
	if (const AttributeData* table = PenTableInEffect (project, false))
		for (const API_Pen& stored : table->pens)
			if (stored.index == pen)
				return OpaqueColor (stored.rgb);
	return ImageBlack;
}

// The modulo closes the ring: four corners give four segments, the last from corner 3 back to
// corner 0. An empty ring adds nothing.
void ImageAddRing (const std::vector<API_Coord>& ring, UInt32 argb, std::vector<Segment2D>& segments)
{
	for (size_t i = 0; i < ring.size (); ++i)
		segments.push_back ({ ring[i], ring[(i + 1) % ring.size ()], argb });
}

void ImageAddArc (const API_PrimArc& arc, UInt32 argb, std::vector<Segment2D>& segments)
{
	double sweep = arc.whole ? 2.0 * M_PI : arc.endAng - arc.begAng;
	// An arc that passes the zero angle ends below its start: from 350 to 10 degrees the
	// difference is -340, and a full turn more gives the real sweep of 20.
	if (!arc.whole && sweep <= 0.0)
		sweep += 2.0 * M_PI;
	// No chord spans more than pi/32, or 5.625 degrees: a full circle takes 64 chords, a quarter
	// 16, and a tiny arc still gets 2.
	const int steps = std::max (2, static_cast<int> (std::ceil (std::abs (sweep) / (M_PI / 32.0))));
	// A ratio of 0 would flatten the arc to a line, so it is read as a circle.
	const double ratio = arc.ratio != 0.0 ? arc.ratio : 1.0;
	// The point at fraction t of the sweep: it is placed on an ellipse along the axes, turned by
	// the arc's angle and then moved to its origin.
	const auto at = [&] (double t) {
		const double a = arc.begAng + sweep * t;
		const double lx = arc.r * std::cos (a);
		const double ly = arc.r * ratio * std::sin (a);
		return API_Coord { arc.orig.x + lx * std::cos (arc.angle) - ly * std::sin (arc.angle), arc.orig.y + lx * std::sin (arc.angle) + ly * std::cos (arc.angle) };
	};
	API_Coord previous = at (0.0);
	for (int i = 1; i <= steps; ++i) {
		const API_Coord next = at (static_cast<double> (i) / steps);
		segments.push_back ({ previous, next, argb });
		previous = next;
	}
}

// The strokes of a plan drawing: lines, arcs, polylines and the edges of filled polygons; the
// lines of a fill's pattern are not part of the outline.
std::vector<Segment2D> ImageSegmentsOfPrimitives (const ProjectState& project, const std::vector<DrawnPrimitive>& primitives)
{
	std::vector<Segment2D> segments;
	bool inFillLines = false;
	for (const DrawnPrimitive& primitive : primitives) {
		const API_PrimElement& element = primitive.element;
		const UInt32 argb = ImagePenColor (project, element.header.pen);
		switch (element.header.typeID) {
			// The two markers enclose the pattern of a fill. Only plain lines between them are
			// left out; the other kinds are drawn wherever they occur.
			case API_PrimCtrl_HatchLinesBegID: inFillLines = true; break;
			case API_PrimCtrl_HatchLinesEndID: inFillLines = false; break;
			case API_PrimLineID:
				if (!inFillLines)
					segments.push_back ({ element.line.c1, element.line.c2, argb });
				break;
			case API_PrimArcID: ImageAddArc (element.arc, argb, segments); break;
			case API_PrimPLineID:
				// Coordinates count from 1 and element 0 is not used, so the first segment joins 1
				// and 2.
				for (size_t i = 2; i < primitive.coords.size (); ++i)
					segments.push_back ({ primitive.coords[i - 1], primitive.coords[i], argb });
				break;
			case API_PrimPolyID:
				// Contour c runs from one past the end of the contour before it to its own end:
				// ends of 0, 5 and 10 give coordinates 1 to 5 and 6 to 10. No closing segment is
				// added, so a contour closes only if its last coordinate repeats its first.
				for (size_t c = 1; c < primitive.contourEnds.size (); ++c) {
					const size_t first = static_cast<size_t> (std::max (primitive.contourEnds[c - 1], 0)) + 1;
					const size_t last = std::min (static_cast<size_t> (std::max (primitive.contourEnds[c], 0)), primitive.coords.size () - 1);
					for (size_t i = first + 1; i <= last; ++i)
						segments.push_back ({ primitive.coords[i - 1], primitive.coords[i], argb });
				}
				break;
			default: break;
		}
	}
	return segments;
}

std::vector<Segment2D> ImagePlanSegments (const ProjectState& project, const ElementData& element)
{
	// An element with a plan shape is drawn from its contours alone; the primitives are drawn and
	// collected only for elements without one.
	if (const std::optional<ElementShape> shape = PlanShapeOf (project, element)) {
		std::vector<Segment2D> segments;
		const UInt32 argb = ImagePenColor (project, shape->contourPen);
		for (const ShapeContour& contour : shape->contours)
			ImageAddRing (ChordCorners (contour.corners, contour.arcAngles), argb, segments);
		return segments;
	}
	PrimitiveList list (API_Prim_Head {}, DrawingScaleOf (project, APINULLGuid));
	// The drawers are tried in turn and the first that answers true ends the search; the
	// annotation drawer comes last and its answer is not needed.
	if (!DrawPlacedElement (project, element, list) && !DrawDraftingElement (project, element, list))
		DrawAnnotationElement (project, element, list);
	return ImageSegmentsOfPrimitives (project, list.primitives);
}

API_Coord ImageProject (const Vec3& v, API_ImageViewID view)
{
	// The section drops y, the depth when looking from the south, leaving x to the right and z up.
	if (view == APIImage_Section)
		return { v.x, v.z };
	// An isometric view from the south-west, up at 30 degrees.
	const double c = std::cos (M_PI / 6.0);
	// A metre along x lands at (0.866, 0.5), one along y at (-0.866, 0.5) and one along z at (0,
	// 1), so heights keep their full length.
	return { (v.x - v.y) * c, (v.x + v.y) * 0.5 + v.z };
}

std::vector<Segment2D> ImageBodySegments (const ProjectState& project, const ElementData& element, API_ImageViewID view)
{
	std::vector<Segment2D> segments;
	const std::shared_ptr<const Model3DData> model = GenerateModel (project, GS::Array<API_Guid> { element.element.header.guid });
	if (model->elements.empty ())
		return segments;
	const std::optional<ElementShape> shape = PlanShapeOf (project, element);
	// Pen 1 stands in for elements without a plan shape, the same rule as in ContourColor.
	const UInt32 argb = ImagePenColor (project, shape.has_value () ? shape->contourPen : 1);
	// The edges of each face are added with no test for hidden ones, so the bodies appear as wire
	// frames and an edge shared by two faces is drawn twice.
	for (const ModelBody& body : model->elements.front ().bodies)
		for (const BodyFace& face : body.faces) {
			// Start indexes of the rings, closed by the vertex count: 8 vertices with a hole
			// starting at 4 give 0, 4, 8, so the outer ring is 0 to 3 and the hole 4 to 7.
			std::vector<size_t> starts { 0 };
			for (UInt32 start : face.holeStarts)
				starts.push_back (start);
			starts.push_back (face.vertices.size ());
			for (size_t c = 0; c + 1 < starts.size (); ++c) {
				std::vector<API_Coord> ring;
				// A vertex index beyond the body's vertices is skipped, and the ring then joins
				// the corners on either side of it.
				for (size_t i = starts[c]; i < std::min (starts[c + 1], face.vertices.size ()); ++i)
					if (face.vertices[i] < body.vertices.size ())
						ring.push_back (ImageProject (body.vertices[face.vertices[i]], view));
				ImageAddRing (ring, argb, segments);
			}
		}
	return segments;
}


// Allocates a handle holding this one guid; on APIERR_MEMFULL the caller's handle is left null.
GSErrCode ImageHandOverDrawn (const API_Guid& guid, GSHandle& handle)
{
	handle = BMAllocateHandle (sizeof (API_Guid), ALLOCATE_CLEAR, 0);
	if (handle == nullptr)
		return APIERR_MEMFULL;
	std::memcpy (*handle, &guid, sizeof (API_Guid));
	return NoError;
}

// ---- room image ----------------------------------------------------------------------------

struct RoomImageOutline {
	std::vector<std::vector<API_Coord>> rings;	// model coordinates, arcs as chords

	// Even-odd test: each edge crossed by a ray to the right flips the answer, so a point in a
	// hole crosses two rings and counts as outside. The division cannot be by zero, since the
	// edge's ends lie on different sides of p.y.
	bool Contains (const API_Coord& p) const
	{
		bool inside = false;
		for (const std::vector<API_Coord>& ring : rings)
			for (size_t i = 0, j = ring.size () - 1; i < ring.size (); j = i++)
				if ((ring[i].y > p.y) != (ring[j].y > p.y) &&
					p.x < (ring[j].x - ring[i].x) * (p.y - ring[i].y) / (ring[j].y - ring[i].y) + ring[i].x)
					inside = !inside;
		return inside;
	}

	// The shortest distance to an edge of any ring, holes included, whether p lies inside or
	// outside. Without rings it is the greatest double.
	double DistanceToEdge (const API_Coord& p) const
	{
		double best = std::numeric_limits<double>::max ();
		for (const std::vector<API_Coord>& ring : rings)
			for (size_t i = 0; i < ring.size (); ++i) {
				const API_Coord& a = ring[i];
				const API_Coord& b = ring[(i + 1) % ring.size ()];
				const double dx = b.x - a.x, dy = b.y - a.y;
				const double lengthSquared = dx * dx + dy * dy;
				// Where the perpendicular from p meets the edge, as a fraction held between its
				// ends. An edge of no length is treated as its first point.
				const double t = lengthSquared > 0.0 ? std::clamp (((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared, 0.0, 1.0) : 0.0;
				best = std::min (best, std::hypot (p.x - (a.x + t * dx), p.y - (a.y + t * dy)));
			}
		return best;
	}
};

// Zones are filled with a tint of their category's colour, halfway to white, so that the outline
// and whatever is drawn on the zone stay readable on any category colour.
UInt32 RoomImageFillColor (const ProjectState& project, const API_ZoneType& zone)
{
	const AttributeData* category = FindAttribute (project, API_ZoneCatID, zone.catInd);
	if (category == nullptr)
		return OpaqueColor (RoomImageDefaultFill);
	const API_RGBColor& rgb = category->attribute.ZoneCat ().rgb;
	// Halfway to white: a component of 0.2 becomes 0.6, and 1.0 stays 1.0.
	return OpaqueColor ({ (1.0 + rgb.f_red) / 2.0, (1.0 + rgb.f_green) / 2.0, (1.0 + rgb.f_blue) / 2.0 });
}

void DrawRoomImage (const ProjectState& project, const ElementData& zone, const API_RoomImage& request, NewDisplay::NativeImage& image)
{
	// Filled before the contours are looked at, so a zone without any still gives a plain
	// background.
	image.Fill (OpaqueColor (request.backgroundColor));
	RoomImageOutline outline;
	std::vector<API_Coord> all;
	for (const ShapeContour& contour : ContoursOfMemo (zone.memo)) {
		outline.rings.push_back (ChordCorners (contour.corners, contour.arcAngles));
		all.insert (all.end (), outline.rings.back ().begin (), outline.rings.back ().end ());
	}
	if (all.empty ())
		return;
	PixelMapping mapping = FitToImage (all, image.GetWidth (), image.GetHeight (), 0.0);
	// Only the placement of the fitted mapping is kept; its scale gives way to the requested one.
	// A scale of 0.01 gives about 28.35 pixels per metre, so a large zone may run off the image.
	mapping.pixelsPerMeter = RoomImageDotsPerMeter * request.scale;
	// A pixel belongs to the clip region when any part of it may: its centre lies within half a
	// pixel's diagonal of the region, so an outline drawn on the zone's edge stays visible.
	const double pixelReach = std::sqrt (0.5) / mapping.pixelsPerMeter;
	const double offset = request.offset;
	// An offset of 0 or more keeps the zone and a border of that width around it. A negative one
	// keeps only the part at least that far inside the edge: with -0.1, points nearer to it than
	// 0.1 m, less the pixel's reach, are cut.
	const auto clip = [&] (double px, double py) {
		const API_Coord p = mapping.ToModel (px, py);
		const bool inside = outline.Contains (p);
		if (offset >= 0.0)
			return inside || outline.DistanceToEdge (p) <= offset + pixelReach;
		return inside && outline.DistanceToEdge (p) + pixelReach >= -offset;
	};
	std::vector<std::vector<API_Coord>> pixelRings;
	for (const std::vector<API_Coord>& ring : outline.rings) {
		std::vector<API_Coord>& pixelRing = pixelRings.emplace_back ();
		for (const API_Coord& p : ring)
			pixelRing.push_back (mapping.ToPixel (p));
	}
	const API_ZoneType& record = zone.element.zone;
	// With an offset of 0 or more the fill lies within the clip region anyway, so an empty
	// function spares the test for each pixel.
	FillContours (image, pixelRings, RoomImageFillColor (project, record), offset >= 0.0 ? std::function<bool (double, double)> () : clip);
	// Drawn after the fill so that it lies on top. A negative offset greater than the pixel's
	// reach cuts off the outline along the zone's edge.
	if (record.useContourLine) {
		const UInt32 argb = ImagePenColor (project, record.contourPen);
		for (const std::vector<API_Coord>& ring : pixelRings)
			for (size_t i = 0; i < ring.size (); ++i)
				DrawLine (image, ring[i], ring[(i + 1) % ring.size ()], argb, clip);
	}
}

}

// The caller supplies a valid image, which is drawn over. Arguments are checked before the session
// is locked, and the guid handle is allocated only after the lock is released.
GSErrCode ACAPI_GraphicalOverride_GetVisualOverriddenImage (const API_Guid& elementGuid, API_VisualOverriddenImage* request)
{
	if (GSErrCode err = acstub::Call ("ACAPI_GraphicalOverride_GetVisualOverriddenImage", ElementKey (elementGuid)))
		return err;
	if (request == nullptr || request->nativeImagePtr == nullptr || !request->nativeImagePtr->IsValid ())
		return APIERR_BADPARS;
	if (request->view != APIImage_Model2D && request->view != APIImage_Model3D && request->view != APIImage_Section)
		return APIERR_BADPARS;
	{
		Session& session = TheSession ();
		// element points into the project, so the lock has to last until the drawing is done.
		Lock lock (session.mutex);
		const ElementData* element = FindElement (session.project, elementGuid);
		if (element == nullptr)
			return APIERR_BADID;
		DrawElementImage (session.project, *element, request->view, *request->nativeImagePtr);
	}
	return ImageHandOverDrawn (elementGuid, request->drawnElements);
}

GSErrCode ACAPI_Element_GetRoomImage (API_RoomImage* request)
{
	// The call is reported before the arguments are checked, so a null request must get an empty
	// key here.
	if (GSErrCode err = acstub::Call ("ACAPI_Element_GetRoomImage", request != nullptr ? ElementKey (request->guid) : std::string ()))
		return err;
	if (request == nullptr || request->nativeImagePtr == nullptr || !request->nativeImagePtr->IsValid ())
		return APIERR_BADPARS;
	// Written as a negation so that a scale that is not a number fails too; a plain test for 0 or
	// less would let it through.
	if (!(request->scale > 0.0) || !std::isfinite (request->scale) || !std::isfinite (request->offset))
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const ElementData* zone = FindElement (session.project, request->guid);
	if (zone == nullptr)
		return APIERR_BADID;
	if (zone->element.header.type.typeID != API_ZoneID)
		return APIERR_BADELEMENTTYPE;
	DrawRoomImage (session.project, *zone, *request, *request->nativeImagePtr);
	return NoError;
}

std::vector<Segment2D> acstub::images::PlanStrokes (const ProjectState& project, const ElementData& element)
{
	return ImagePlanSegments (project, element);
}

UInt32 acstub::images::ContourColor (const ProjectState& project, const ElementData& element)
{
	const std::optional<ElementShape> shape = PlanShapeOf (project, element);
	return ImagePenColor (project, shape.has_value () ? shape->contourPen : 1);
}

void acstub::images::DrawElementImage (const ProjectState& project, const ElementData& element, API_ImageViewID view, NewDisplay::NativeImage& image)
{
	// Any view but the plan is drawn from the bodies; ImageProject then tells the section from the
	// axonometric view.
	const std::vector<Segment2D> segments = view == APIImage_Model2D ? ImagePlanSegments (project, element) : ImageBodySegments (project, element, view);
	image.Fill (ImageWhite);
	DrawFitted (image, segments);
}
