// The Opening tool's settings through the object interface: fresh copies, their modifier, making
// them the tool's, and placing openings from them onto the surface of their parent element.
#include "ObjectAPI/ObjectAPIState.hpp"

#include "ACAPI/APIErrors.hpp"
#include "Drawing/ElementShapes.hpp"
#include "Elements/ChangeGate.hpp"
#include "Elements/ElementStore.hpp"
#include "Elements/ElementTypes.hpp"

#include <algorithm>
#include <cmath>

namespace acstub::model {
// ElementBounds.cpp
std::optional<API_Box3D> ElementBoundsOf (const ProjectState& project, const ElementData& data);
// BodySkylights.cpp
std::optional<API_Coord3D> TopOfRoofOrShellNear (const ProjectState& project, const ElementData& host, const API_Coord& point);
}

namespace ACAPI::Element {

namespace {

using namespace acstub::model;
using acstub::objectapi::MakeError;
using acstub::objectapi::ObjectCall;

constexpr double OpeningPi = 3.14159265358979323846;
constexpr int OpeningCircleSides = 32;

// Where the polygon's box starts from the anchor point for each anchor (left/middle/right, top/middle/bottom).
Geometry::Point2D OpeningAnchorShift (API_AnchorID anchor, double width, double height)
{
	const int column = static_cast<int> (anchor) % 3;
	const int row = static_cast<int> (anchor) / 3;
	return { column == 0 ? 0.0 : (column == 1 ? -width / 2.0 : -width), row == 0 ? -height : (row == 1 ? -height / 2.0 : 0.0) };
}

// The polygon that the shape and size give, in the plane of the axes around the anchor point.
Geometry::CustomPolygon2D OpeningShapePolygon (const OpeningExtrusionValues& extrusion)
{
	const bool circle = extrusion.shapeType == ShapeType::Circular;
	const double width = extrusion.width;
	const double height = circle ? extrusion.width : extrusion.height;
	const Geometry::Point2D shift = OpeningAnchorShift (extrusion.anchor, width, height);
	std::vector<Geometry::Point2D> vertices;
	if (circle) {
		for (int i = 0; i < OpeningCircleSides; ++i) {
			const double angle = 2.0 * OpeningPi * i / OpeningCircleSides;
			vertices.push_back ({ shift.x + width / 2.0 * (1.0 + std::cos (angle)), shift.y + width / 2.0 * (1.0 + std::sin (angle)) });
		}
	} else {
		vertices = { { shift.x, shift.y }, { shift.x + width, shift.y }, { shift.x + width, shift.y + height }, { shift.x, shift.y + height } };
	}
	Geometry::CustomPolygon2D polygon;
	polygon.AddContour (Geometry::CustomContour2D (std::move (vertices)));
	return polygon;
}

// A polygon given for a new opening stands with the point its anchor names on the polygon's box
// (its centre, a corner or an edge's middle) at the anchor point, as the shape of the settings
// does: its vertices are kept about that point.
Geometry::CustomPolygon2D OpeningPolygonAtAnchor (const Geometry::CustomPolygon2D& polygon, API_AnchorID anchor)
{
	double minX = HUGE_VAL, minY = HUGE_VAL, maxX = -HUGE_VAL, maxY = -HUGE_VAL;
	for (UIndex c = 0; c < polygon.GetContourCount (); ++c)
		for (const Geometry::Point2D& point : polygon.GetContour (c).GetVertices ()) {
			minX = std::min (minX, point.x), maxX = std::max (maxX, point.x);
			minY = std::min (minY, point.y), maxY = std::max (maxY, point.y);
		}
	const Geometry::Point2D shift = OpeningAnchorShift (anchor, maxX - minX, maxY - minY);
	const double dx = shift.x - minX, dy = shift.y - minY;
	Geometry::CustomPolygon2D placed;
	placed.SetUserData (polygon.GetUserData ());
	for (UIndex c = 0; c < polygon.GetContourCount (); ++c) {
		const Geometry::CustomContour2D& contour = polygon.GetContour (c);
		std::vector<Geometry::Point2D> vertices;
		for (const Geometry::Point2D& point : contour.GetVertices ())
			vertices.push_back ({ point.x + dx, point.y + dy });
		Geometry::CustomContour2D moved (std::move (vertices));
		moved.SetUserData (contour.GetUserData ());
		for (UIndex v = 0; v < contour.GetVertexCount (); ++v)
			moved.SetVertexUserData (v, contour.GetVertexUserData (v));
		placed.AddContour (std::move (moved));
	}
	return placed;
}

// A curved wall's faces are arcs about its center, as far off its reference arc as a straight
// wall's faces are off its reference line: the anchor on the face nearest the point, over the
// point's direction from the center (kept within the wall's arc), the extrusion along the radius
// into the wall.
std::optional<OpeningGeometryValues> OpeningOnCurvedWallFace (const ProjectState& project, const ElementData& wall, const API_Coord3D& point)
{
	const API_WallType& record = wall.element.wall;
	const double dx = record.endC.x - record.begC.x, dy = record.endC.y - record.begC.y;
	const double length = std::hypot (dx, dy);
	API_WallType straight = record;
	straight.angle = 0.0;
	const std::optional<ShapeContour> body = WallBodyBetween (straight, 0.0, length);
	const std::optional<API_Box3D> box = ElementBoundsOf (project, wall);
	if (!body.has_value () || !box.has_value ())
		return std::nullopt;
	const API_Coord left { -dy / length, dx / length };
	double sideMin = 1e300, sideMax = -1e300;
	for (const API_Coord& corner : body->corners) {
		const double side = (corner.x - record.begC.x) * left.x + (corner.y - record.begC.y) * left.y;
		sideMin = std::min (sideMin, side);
		sideMax = std::max (sideMax, side);
	}
	// The center lies to the left of the chord for a positive angle, so the left side is the inner one.
	const double sign = record.angle > 0 ? 1.0 : -1.0;
	const double radius = length / (2.0 * std::sin (std::abs (record.angle) / 2.0));
	if (!std::isfinite (radius) || !(radius > 0.0))
		return std::nullopt;
	const double toCenter = radius * std::cos (record.angle / 2.0) * sign;
	const API_Coord center { (record.begC.x + record.endC.x) / 2.0 + left.x * toCenter, (record.begC.y + record.endC.y) / 2.0 + left.y * toCenter };
	const double begAngle = std::atan2 (record.begC.y - center.y, record.begC.x - center.x);
	const double middle = begAngle + record.angle / 2.0;
	const double turn = std::clamp (std::remainder (std::atan2 (point.y - center.y, point.x - center.x) - middle, 2.0 * OpeningPi), -std::abs (record.angle) / 2.0,
									std::abs (record.angle) / 2.0);
	const double angle = middle + turn;
	const API_Coord radial { std::cos (angle), std::sin (angle) };
	const double innerRadius = radius - sign * sideMax, outerRadius = radius - sign * sideMin;
	const double reach = std::hypot (point.x - center.x, point.y - center.y);
	const bool outer = std::fabs (reach - outerRadius) <= std::fabs (reach - innerRadius);
	const double faceRadius = outer ? outerRadius : innerRadius;
	const API_Coord3D outward { outer ? radial.x : -radial.x, outer ? radial.y : -radial.y, 0.0 };
	OpeningGeometryValues geometry;
	geometry.anchor = { center.x + radial.x * faceRadius, center.y + radial.y * faceRadius, std::clamp (point.z, box->zMin, box->zMax) };
	geometry.yAxis = { 0.0, 0.0, 1.0 };
	geometry.xAxis = { -outward.y, outward.x, 0.0 };
	geometry.extrusion = { -outward.x, -outward.y, 0.0 };
	return geometry;
}

// The wall face nearest the point: the anchor on it, the axes in it and the extrusion into the wall.
std::optional<OpeningGeometryValues> OpeningOnWallFace (const ProjectState& project, const ElementData& wall, const API_Coord3D& point)
{
	const API_WallType& record = wall.element.wall;
	const double dx = record.endC.x - record.begC.x;
	const double dy = record.endC.y - record.begC.y;
	const double length = std::hypot (dx, dy);
	if (std::abs (record.angle) > 1e-9 && length >= 1e-9)
		return OpeningOnCurvedWallFace (project, wall, point);
	const std::optional<ShapeContour> body = WallBodyBetween (record, 0.0, length);
	const std::optional<API_Box3D> box = ElementBoundsOf (project, wall);
	if (length < 1e-9 || !body.has_value () || !box.has_value ())
		return std::nullopt;
	const API_Coord along { dx / length, dy / length };
	const API_Coord left { -along.y, along.x };
	double sideMin = 1e300, sideMax = -1e300;
	for (const API_Coord& corner : body->corners) {
		const double side = (corner.x - record.begC.x) * left.x + (corner.y - record.begC.y) * left.y;
		sideMin = std::min (sideMin, side);
		sideMax = std::max (sideMax, side);
	}
	const double t = std::clamp ((point.x - record.begC.x) * along.x + (point.y - record.begC.y) * along.y, 0.0, length);
	const double s = (point.x - record.begC.x) * left.x + (point.y - record.begC.y) * left.y;
	const bool leftFace = std::fabs (s - sideMax) <= std::fabs (s - sideMin);
	const double faceSide = leftFace ? sideMax : sideMin;
	const API_Coord3D outward { leftFace ? left.x : -left.x, leftFace ? left.y : -left.y, 0.0 };
	OpeningGeometryValues geometry;
	geometry.anchor = { record.begC.x + along.x * t + left.x * faceSide, record.begC.y + along.y * t + left.y * faceSide, std::clamp (point.z, box->zMin, box->zMax) };
	geometry.yAxis = { 0.0, 0.0, 1.0 };
	// x = y x outward, so that x x y = outward and the extrusion (y x x) goes into the wall.
	geometry.xAxis = { -outward.y, outward.x, 0.0 };
	geometry.extrusion = { -outward.x, -outward.y, 0.0 };
	return geometry;
}

// The top of any other element: the point over its box, lifted or lowered onto its top.
std::optional<OpeningGeometryValues> OpeningOnTop (const ProjectState& project, const ElementData& parent, const API_Coord3D& point)
{
	const std::optional<API_Box3D> box = ElementBoundsOf (project, parent);
	if (!box.has_value ())
		return std::nullopt;
	OpeningGeometryValues geometry;
	geometry.anchor = { std::clamp (point.x, box->xMin, box->xMax), std::clamp (point.y, box->yMin, box->yMax), box->zMax };
	return geometry;
}

// A roof or shell slopes or curves under its box: the point goes onto the top of its bodies over it
// (or the nearest point of their top in plan), and the opening is extruded plumb down through it,
// as a skylight is, so that a finite one reaches into it from its surface.
std::optional<OpeningGeometryValues> OpeningOnRoofOrShell (const ProjectState& project, const ElementData& host, const API_Coord3D& point)
{
	const std::optional<API_Coord3D> top = TopOfRoofOrShellNear (project, host, { point.x, point.y });
	if (!top.has_value ())
		return std::nullopt;
	OpeningGeometryValues geometry;
	geometry.anchor = *top;
	return geometry;
}

// The Opening element of the settings in its parent, on the parent's story and layer, as the
// project keeps it; the model's content check may refuse it.
GSErrCode PutOpeningElement (ProjectState& project, const ElementData& host, OpeningState state, ElementData& data)
{
	state.parent = host.element.header.guid;
	state.cutElements = { host.element.header.guid };
	data = ElementData {};
	API_Elem_Head& header = data.element.header;
	header.type = API_ElemType (API_OpeningID);
	header.guid = NewGuid ();
	header.floorInd = host.element.header.floorInd;
	header.layer = host.element.header.layer;
	header.drwIndex = FindElemTypeInfo (API_OpeningID)->drwIndex;
	header.creaStamp = header.modiStamp = NextStamp (project);
	data.database = host.database;
	data.opening = std::make_shared<const OpeningState> (std::move (state));
	if (GSErrCode refused = CheckElementContent (project, data); refused != NoError)
		return refused;
	PutElement (project, data);
	return NoError;
}

Result<UniqueID> OpeningPlace (const OpeningState& settings, const API_Token& token, const UniqueID& parent, const API_Coord3D& point,
							   const std::optional<Geometry::CustomPolygon2D>& polygon)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!InUndoScope (session))
		return MakeError (APIERR_NEEDSUNDOSCOPE);
	const ElementData* host = FindElement (session.project, parent.GetAPIGuid ());
	if (host == nullptr)
		return MakeError (APIERR_BADID, "The parent element does not exist.");
	if (!acstub::objectapi::CanBeCut (*host))
		return MakeError (APIERR_BADELEMENTTYPE, "Openings cannot be placed in the element.");
	// The opening cuts its parent: a parent Archicad does not let be changed takes none.
	if (GSErrCode refused = CheckElementEditable (session.project, *host); refused != NoError)
		return MakeError (refused);
	if (!std::isfinite (point.x) || !std::isfinite (point.y) || !std::isfinite (point.z))
		return MakeError (APIERR_BADPARS, "The placement point is not valid.");
	const API_ElemTypeID hostType = host->element.header.type.typeID;
	const std::optional<OpeningGeometryValues> frame = hostType == API_WallID	 ? OpeningOnWallFace (session.project, *host, point)
													   : hostType == API_ShellID || hostType == API_RoofID ? OpeningOnRoofOrShell (session.project, *host, point)
																				 : OpeningOnTop (session.project, *host, point);
	if (!frame.has_value ())
		return MakeError (APIERR_GENERAL, "The parent element has no surface to place the opening on.");
	OpeningState state = settings;
	state.geometry = *frame;
	if (polygon.has_value ()) {
		state.extrusion.shapeType = ShapeType::Polygonal;
		state.geometry.polygon = OpeningPolygonAtAnchor (*polygon, state.extrusion.anchor);
	} else {
		state.geometry.polygon = OpeningShapePolygon (state.extrusion);
	}
	ElementData data;
	if (GSErrCode refused = PutOpeningElement (session.project, *host, std::move (state), data); refused != NoError)
		return MakeError (refused);
	if (session.newElementEcho)
		QueueEvent (session, APINotifyElement_New, data.element.header);
	return UniqueID (data.element.header.guid, token);
}

}

Result<OpeningDefault> OpeningDefault::Create (const API_Token& token)
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::Element::OpeningDefault::Create"))
		return *refused;
	if (!acstub::objectapi::IsValidToken (token))
		return MakeError (APIERR_BADPARS, "The API token is not valid.");
	Session& session = TheSession ();
	Lock lock (session.mutex);
	OpeningState settings = session.project.openingDefault != nullptr ? *session.project.openingDefault : acstub::objectapi::DefaultOpeningSettings ();
	return OpeningDefault (token, std::move (settings));
}

Result<void> OpeningDefault::SetAsArchicadDefault ()
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::Element::OpeningDefault::SetAsArchicadDefault"))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	session.project.openingDefault = std::make_shared<const OpeningState> (values);
	return Ok ();
}

Result<UniqueID> OpeningDefault::Place (const UniqueID& parent, const API_Coord3D& point) const
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::Element::OpeningDefault::Place", GuidText (parent.GetAPIGuid ())))
		return *refused;
	return OpeningPlace (values, token, parent, point, std::nullopt);
}

Result<UniqueID> OpeningDefault::PlacePolygonal (const UniqueID& parent, const API_Coord3D& point, const Geometry::CustomPolygon2D& polygon) const
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::Element::OpeningDefault::PlacePolygonal", GuidText (parent.GetAPIGuid ())))
		return *refused;
	if (polygon.GetContourCount () == 0 || polygon.GetContour (0).GetVertexCount () < 3)
		return MakeError (APIERR_BADPARS, "The polygon of the opening has fewer than 3 vertices.");
	return OpeningPlace (values, token, parent, point, polygon);
}

OpeningDefault::Modifier::Modifier (OpeningDefault& target) :
	target (target),
	extrusion (target.values.extrusion),
	floorPlan (target.values.floorPlan)
{
}

Result<void> OpeningDefault::Modifier::Apply ()
{
	target.values.extrusion = extrusion.GetValues ();
	target.values.floorPlan = floorPlan.GetValues ();
	return Ok ();
}

}

namespace acstub {

API_Guid AddWallOpeningElement (const API_Guid& wall, API_Coord3D centre, double width, double height)
{
	using namespace ACAPI::Element;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const model::ElementData* host = model::FindElement (session.project, wall);
	if (host == nullptr || host->element.header.type.typeID != API_WallID)
		return APINULLGuid;
	const std::optional<OpeningGeometryValues> frame = OpeningOnWallFace (session.project, *host, centre);
	if (!frame.has_value ())
		return APINULLGuid;
	OpeningState state = objectapi::DefaultOpeningSettings ();
	state.extrusion.shapeType = ShapeType::Rectangular;
	state.extrusion.width = width;
	state.extrusion.height = height;
	state.extrusion.anchor = APIAnc_MM;
	state.geometry = *frame;
	state.geometry.polygon = OpeningShapePolygon (state.extrusion);
	model::ElementData data;
	if (PutOpeningElement (session.project, *host, std::move (state), data) != NoError)
		return APINULLGuid;
	return data.element.header.guid;
}

}
