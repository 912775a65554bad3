// The places and bodies of elements in IFC files: where an element stands on its story, its plan
// outline, and its 3D body as the stand-in's 3D model builds it, in its product's coordinates.
#include "Files/IfcFilesInternal.hpp"
#include "Files/IfcForeign.hpp"
#include "Model3D/MeshSurface.hpp"
#include "Model3D/BodyBuilders.hpp"
#include "Model3D/ModelBodies.hpp"
#include "MEP/MEPStore.hpp"
#include "ACAPI/Opening.hpp"
#include "Files/ProjectFile.hpp"
#include "Files/ZipArchive.hpp"
#include "ObjectAPI/IfcIdentity.hpp"
#include "ObjectAPI/IfcPropertySets.hpp"
#include "GSRoot/Utf.hpp"
#include "Core/DomainHooks.hpp"
#include "Elements/ElementStore.hpp"
#include "Elements/HotlinkInstances.hpp"
#include "Elements/OpeningMarkers.hpp"
#include "Elements/WallHosting.hpp"

#include "ACAPI/APIAddOnCommunication.hpp"
#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APIIFC.hpp"
#include "ACAPI/APIProjectEvents.hpp"
#include "ACAPI/APIProjectOperations.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "InputOutput/Location.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Ifc.hpp"
#include "StandIn/Project.hpp"
#include "StandIn/Selection.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <numbers>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <set>
#include <sstream>
#include <unordered_map>
#include <variant>

namespace acstub {

using namespace model;

namespace {

IfcPlace IfcDirected (double x, double y, double z, double angle)
{
	return { x, y, z, std::cos (angle), std::sin (angle) };
}

}

IfcPlace IfcPlaceOf (const ElementData& data)
{
	const StoredRecord& e = data.element;
	switch (e.header.type.typeID) {
		case API_WallID: {
			const double length = std::hypot (e.wall.endC.x - e.wall.begC.x, e.wall.endC.y - e.wall.begC.y);
			if (length <= 0.0)
				return { e.wall.begC.x, e.wall.begC.y, e.wall.bottomOffset, 1.0, 0.0 };
			return { e.wall.begC.x, e.wall.begC.y, e.wall.bottomOffset, (e.wall.endC.x - e.wall.begC.x) / length, (e.wall.endC.y - e.wall.begC.y) / length };
		}
		case API_BeamID: {
			const double length = std::hypot (e.beam.endC.x - e.beam.begC.x, e.beam.endC.y - e.beam.begC.y);
			if (length <= 0.0)
				return { e.beam.begC.x, e.beam.begC.y, e.beam.level, 1.0, 0.0 };
			return { e.beam.begC.x, e.beam.begC.y, e.beam.level, (e.beam.endC.x - e.beam.begC.x) / length, (e.beam.endC.y - e.beam.begC.y) / length };
		}
		case API_ColumnID: return IfcDirected (e.column.origoPos.x, e.column.origoPos.y, e.column.bottomOffset, e.column.axisRotationAngle);
		case API_ObjectID: return IfcDirected (e.object.pos.x, e.object.pos.y, e.object.level, e.object.angle);
		case API_LampID: return IfcDirected (e.lamp.pos.x, e.lamp.pos.y, e.lamp.level, e.lamp.angle);
		case API_ZoneID: return { e.zone.pos.x, e.zone.pos.y, e.zone.bottomOffset, 1.0, 0.0 };
		case API_SlabID: return { 0.0, 0.0, e.slab.level, 1.0, 0.0 };
		default: return {};
	}
}

std::vector<API_Coord> IfcOutline (const ElementMemoData& memo)
{
	std::vector<API_Coord> outline;
	if (!memo.coords.has_value () || !memo.pends.has_value () || memo.pends->size () < 2)
		return outline;
	const std::vector<API_Coord>& coords = *memo.coords;
	const Int32 end = std::min<Int32> ((*memo.pends)[1], static_cast<Int32> (coords.size ()) - 1);
	for (Int32 i = 1; i < end; ++i)
		outline.push_back (coords[i]);
	return outline;
}


// ---- bodies ------------------------------------------------------------------------------

struct IfcBodies::Model {
	std::shared_ptr<const Model3DData> data;
	std::unordered_map<API_Guid, std::vector<ModelBody>> mep;
	std::unordered_map<API_Guid, API_ElemTypeID> types;

	const std::vector<ModelBody>* BodiesOf (const API_Guid& guid) const
	{
		if (const auto at = data->indexOf.find (guid); at != data->indexOf.end ())
			return &data->elements[at->second].bodies;
		const auto found = mep.find (guid);
		return found != mep.end () ? &found->second : nullptr;
	}
};

namespace {

// An MEP product's own bodies: a route part its piece of the route's layout, a route the pieces
// of its segments that no rigid segment holds, anything else its whole body as the 3D model has it.
std::vector<ModelBody> IfcMEPBodies (const ProjectState& project, const API_Guid& guid)
{
	std::vector<ModelBody> bodies;
	const MEPObjectData* object = FindMEPObject (project, guid);
	if (object == nullptr)
		return bodies;
	Int32 nextPolygonId = 1;
	switch (object->kind) {
		case MEPKind::RoutingElement:
			for (const API_Guid& segment : object->segments)
				if (const MEPObjectData* found = FindMEPObject (project, segment); found != nullptr && found->rigidSegments.empty ())
					for (ModelBody& body : MEPBodies (project, segment, true, nextPolygonId))
						bodies.push_back (std::move (body));
			return bodies;
		case MEPKind::RigidSegment:
		case MEPKind::Elbow:
		case MEPKind::Transition: return MEPBodies (project, guid, true, nextPolygonId);
		case MEPKind::RoutingSegment:
		case MEPKind::RoutingNode: return bodies;
		default: return MEPBodies (project, guid, false, nextPolygonId);
	}
}

}

IfcBodies::IfcBodies (const ProjectState& project, const std::vector<ElementPtr>& elements, const std::vector<API_Guid>& mep) : model (std::make_unique<Model> ())
{
	GS::Array<API_Guid> guids;
	for (const ElementPtr& element : elements) {
		guids.Push (element->element.header.guid);
		model->types[element->element.header.guid] = element->element.header.type.typeID;
	}
	model->data = GenerateModel (project, guids, false);
	for (const API_Guid& guid : mep) {
		std::vector<ModelBody> bodies = IfcMEPBodies (project, guid);
		if (bodies.empty ())
			continue;
		model->mep.emplace (guid, std::move (bodies));
		model->types[guid] = API_ExternalElemID;
	}
}

IfcBodies::~IfcBodies () = default;

namespace {

constexpr double IfcFlat = 1e-7;	// what counts as the same height or as a right angle

Vec3 IfcLocal (const IfcAxes& frame, const Vec3& p)
{
	const double x = p.x - frame.x, y = p.y - frame.y;
	return { frame.dx * x + frame.dy * y, -frame.dy * x + frame.dx * y, p.z - frame.z };
}

Vec3 IfcLocalDirection (const IfcAxes& frame, const Vec3& v)
{
	return { frame.dx * v.x + frame.dy * v.y, -frame.dy * v.x + frame.dx * v.y, v.z };
}

double Along (const Vec3& v, int axis)
{
	return axis == 0 ? v.x : v.z;
}

// The contours of a face, outline first, as vertex numbers.
std::vector<std::vector<UInt32>> ContoursOf (const BodyFace& face)
{
	std::vector<std::vector<UInt32>> contours;
	size_t from = 0;
	for (size_t k = 0; k <= face.holeStarts.size (); ++k) {
		const size_t to = k < face.holeStarts.size () ? face.holeStarts[k] : face.vertices.size ();
		if (to > from)
			contours.emplace_back (face.vertices.begin () + from, face.vertices.begin () + to);
		from = to;
	}
	return contours;
}

// A prism whose ends lie square to the local x (0) or z (2) axis: one end face each way, the far
// one the near one moved along the extrusion (the axis itself, or slanting from it, as a slanted
// column leans), every other face along the extrusion, every corner at one of the two ends. Gives
// the end below, the extrusion's unit direction in the profile's frame (x, y in its plane, z along
// the axis) and its length along that direction.
struct IfcPrism {
	int    axis = 2;
	size_t base = 0;
	double from = 0.0, length = 0.0;
	Vec3   direction { 0.0, 0.0, 1.0 };
};

std::optional<IfcPrism> PrismOf (const ModelBody& body, const std::vector<Vec3>& local, const IfcAxes& frame, int axis)
{
	if (!body.closed || body.faces.size () < 3)
		return std::nullopt;
	std::optional<size_t> base, cap;
	for (size_t i = 0; i < body.faces.size (); ++i) {
		const double n = Along (IfcLocalDirection (frame, body.faces[i].normal), axis);
		if (n < -1.0 + 1e-6 && !base.has_value ())
			base = i;
		else if (n > 1.0 - 1e-6 && !cap.has_value ())
			cap = i;
	}
	if (!base.has_value () || !cap.has_value ())
		return std::nullopt;
	const double from = Along (local[body.faces[*base].vertices.front ()], axis);
	const double to = Along (local[body.faces[*cap].vertices.front ()], axis);
	if (!(to - from > IfcFlat))
		return std::nullopt;
	for (const Vec3& v : local) {
		const double at = Along (v, axis);
		if (std::fabs (at - from) > IfcFlat && std::fabs (at - to) > IfcFlat)
			return std::nullopt;
	}
	// In the profile's frame: its u and w in the end's plane, the axis last.
	const auto profile = [axis] (const Vec3& p) { return axis == 2 ? p : Vec3 { p.y, p.z, p.x }; };
	Vec3 shift { 0.0, 0.0, 0.0 };
	for (int end = 0; end < 2; ++end) {
		const std::vector<UInt32>& corners = body.faces[end == 0 ? *base : *cap].vertices;
		const double sign = (end == 0 ? -1.0 : 1.0) / static_cast<double> (corners.size ());
		for (UInt32 v : corners)
			shift = { shift.x + sign * profile (local[v]).x, shift.y + sign * profile (local[v]).y, shift.z + sign * profile (local[v]).z };
	}
	if (std::fabs (shift.x) <= IfcFlat && std::fabs (shift.y) <= IfcFlat)
		shift = { 0.0, 0.0, to - from };
	const double length = std::sqrt (shift.x * shift.x + shift.y * shift.y + shift.z * shift.z);
	const Vec3 direction { shift.x / length, shift.y / length, shift.z / length };
	for (size_t i = 0; i < body.faces.size (); ++i) {
		const Vec3 n = profile (IfcLocalDirection (frame, body.faces[i].normal));
		if (i != *base && i != *cap && std::fabs (n.x * direction.x + n.y * direction.y + n.z * direction.z) > 1e-6)
			return std::nullopt;
	}
	// The far end is the near one moved along the extrusion.
	std::multiset<std::pair<long long, long long>> ends[2];
	for (int end = 0; end < 2; ++end)
		for (UInt32 v : body.faces[end == 0 ? *base : *cap].vertices) {
			const Vec3 p = profile (local[v]);
			const double u = end == 0 ? p.x + shift.x : p.x, w = end == 0 ? p.y + shift.y : p.y;
			ends[end].insert ({ std::llround (u * 1e6), std::llround (w * 1e6) });
		}
	if (ends[0] != ends[1])
		return std::nullopt;
	return IfcPrism { axis, *base, from, length, direction };
}

std::string Real2 (const IfcWriter& w, double u, double v)
{
	return "(" + w.Length (u) + "," + w.Length (v) + ")";
}

// A closed polyline of profile corners, counter-clockwise for the outline, clockwise for a hole.
int ProfileCurve (IfcWriter& w, std::vector<std::pair<double, double>> corners, bool outline)
{
	double area = 0.0;
	for (size_t i = 0; i < corners.size (); ++i) {
		const auto& a = corners[i];
		const auto& b = corners[(i + 1) % corners.size ()];
		area += a.first * b.second - b.first * a.second;
	}
	if ((area > 0.0) != outline)
		std::reverse (corners.begin (), corners.end ());
	std::vector<int> points;
	for (const auto& [u, v] : corners)
		points.push_back (w.Add ("IFCCARTESIANPOINT", Real2 (w, u, v)));
	points.push_back (points.front ());
	return w.Add ("IFCPOLYLINE", IfcWriter::Refs (points));
}

int ExtrudedSolid (IfcWriter& w, const ModelBody& body, const std::vector<Vec3>& local, const IfcPrism& prism)
{
	std::vector<int> curves;
	for (const std::vector<UInt32>& contour : ContoursOf (body.faces[prism.base])) {
		std::vector<std::pair<double, double>> corners;
		for (UInt32 v : contour)
			corners.emplace_back (prism.axis == 2 ? local[v].x : local[v].y, prism.axis == 2 ? local[v].y : local[v].z);
		curves.push_back (ProfileCurve (w, std::move (corners), curves.empty ()));
	}
	const int profile = curves.size () == 1 ? w.Add ("IFCARBITRARYCLOSEDPROFILEDEF", ".AREA.,$," + IfcWriter::Ref (curves[0]))
											: w.Add ("IFCARBITRARYPROFILEDEFWITHVOIDS", ".AREA.,$," + IfcWriter::Ref (curves[0]) + "," +
																						  IfcWriter::Refs (std::vector<int> (curves.begin () + 1, curves.end ())));
	// Along z the profile lies in the plan; along x (a beam) its u is y and its v is z.
	const int origin = prism.axis == 2 ? w.Point (0.0, 0.0, prism.from) : w.Point (prism.from, 0.0, 0.0);
	const std::string axes = prism.axis == 2 ? std::string ("$,$") : IfcWriter::Ref (w.Add ("IFCDIRECTION", "(1.,0.,0.)")) + "," +
																	 IfcWriter::Ref (w.Add ("IFCDIRECTION", "(0.,1.,0.)"));
	const int position = w.Add ("IFCAXIS2PLACEMENT3D", IfcWriter::Ref (origin) + "," + axes);
	const bool square = std::fabs (prism.direction.x) <= IfcFlat && std::fabs (prism.direction.y) <= IfcFlat;
	const int up = w.Add ("IFCDIRECTION", square ? std::string ("(0.,0.,1.)") : "(" + IfcReal (prism.direction.x) + "," +
																		  IfcReal (prism.direction.y) + "," +
																		  IfcReal (prism.direction.z) + ")");
	return w.Add ("IFCEXTRUDEDAREASOLID", IfcWriter::Ref (profile) + "," + IfcWriter::Ref (position) + "," + IfcWriter::Ref (up) + "," + w.Length (prism.length));
}

std::string IndexList (const std::vector<UInt32>& contour)
{
	std::string list;
	for (UInt32 v : contour)
		list += (list.empty () ? "" : ",") + std::to_string (v + 1);
	return "(" + list + ")";
}

// IFC4: an indexed face set of the body's planar faces, holes kept.
int FaceSet (IfcWriter& w, const ModelBody& body, const std::vector<Vec3>& local)
{
	std::string coordinates;
	for (const Vec3& p : local)
		coordinates += (coordinates.empty () ? "(" : ",(") + w.Length (p.x) + "," + w.Length (p.y) + "," + w.Length (p.z) + ")";
	const int list = w.Add ("IFCCARTESIANPOINTLIST3D", "(" + coordinates + ")");
	std::vector<int> faces;
	for (const BodyFace& face : body.faces) {
		const std::vector<std::vector<UInt32>> contours = ContoursOf (face);
		if (contours.empty () || contours.front ().size () < 3)
			continue;
		if (contours.size () == 1) {
			faces.push_back (w.Add ("IFCINDEXEDPOLYGONALFACE", IndexList (contours.front ())));
			continue;
		}
		std::string holes;
		for (size_t k = 1; k < contours.size (); ++k)
			holes += (holes.empty () ? "" : ",") + IndexList (contours[k]);
		faces.push_back (w.Add ("IFCINDEXEDPOLYGONALFACEWITHVOIDS", IndexList (contours.front ()) + ",(" + holes + ")"));
	}
	if (faces.empty ())
		return 0;
	return w.Add ("IFCPOLYGONALFACESET", IfcWriter::Ref (list) + "," + (body.closed ? ".T." : ".F.") + "," + IfcWriter::Refs (faces) + ",$");
}

// IFC2X3: a faceted B-rep of the same faces, a surface model for a body that holds no volume.
int FacetedBrep (IfcWriter& w, const ModelBody& body, const std::vector<Vec3>& local)
{
	std::vector<int> points;
	for (const Vec3& p : local)
		points.push_back (w.Point (p.x, p.y, p.z));
	std::vector<int> faces;
	for (const BodyFace& face : body.faces) {
		std::vector<int> bounds;
		for (const std::vector<UInt32>& contour : ContoursOf (face)) {
			if (contour.size () < 3)
				continue;
			std::vector<int> loop;
			for (UInt32 v : contour)
				loop.push_back (points[v]);
			const int polyLoop = w.Add ("IFCPOLYLOOP", IfcWriter::Refs (loop));
			bounds.push_back (w.Add (bounds.empty () ? "IFCFACEOUTERBOUND" : "IFCFACEBOUND", IfcWriter::Ref (polyLoop) + ",.T."));
		}
		if (!bounds.empty ())
			faces.push_back (w.Add ("IFCFACE", IfcWriter::Refs (bounds)));
	}
	if (faces.empty ())
		return 0;
	if (!body.closed) {
		const int shell = w.Add ("IFCOPENSHELL", IfcWriter::Refs (faces));
		return w.Add ("IFCSHELLBASEDSURFACEMODEL", IfcWriter::Refs ({ shell }));
	}
	const int shell = w.Add ("IFCCLOSEDSHELL", IfcWriter::Refs (faces));
	return w.Add ("IFCFACETEDBREP", IfcWriter::Ref (shell));
}

bool IfcPrismKind (API_ElemTypeID type)
{
	return type == API_WallID || type == API_SlabID || type == API_ColumnID || type == API_BeamID;
}

}

std::vector<API_AttributeIndex> IfcBodies::MaterialsOf (const API_Guid& element) const
{
	std::vector<API_AttributeIndex> materials;
	const std::vector<ModelBody>* bodies = model->BodiesOf (element);
	if (bodies == nullptr)
		return materials;
	for (const ModelBody& body : *bodies)
		if (std::find (materials.begin (), materials.end (), body.buildingMaterial) == materials.end ())
			materials.push_back (body.buildingMaterial);
	return materials;
}

int IfcBodies::Write (IfcWriter& w, int context, const API_Guid& element, int placement, Written* written) const
{
	const bool ifc4 = !w.ifc2x3;
	const std::vector<ModelBody>* found = model->BodiesOf (element);
	if (found == nullptr)
		return 0;
	const std::vector<ModelBody>& bodies = *found;
	const IfcAxes frame = w.FrameOf (placement);
	std::vector<std::vector<Vec3>> local;
	for (const ModelBody& body : bodies) {
		local.emplace_back ();
		for (const Vec3& v : body.vertices)
			local.back ().push_back (IfcLocal (frame, v));
	}
	// One kind of item a representation: extruded areas only when every body is a prism.
	std::vector<IfcPrism> prisms;
	if (IfcPrismKind (model->types.at (element)))
		for (size_t i = 0; i < bodies.size (); ++i) {
			std::optional<IfcPrism> prism = PrismOf (bodies[i], local[i], frame, 2);
			if (!prism.has_value () && model->types.at (element) == API_BeamID)
				prism = PrismOf (bodies[i], local[i], frame, 0);
			if (!prism.has_value ())
				break;
			prisms.push_back (*prism);
		}
	std::vector<int> items;
	const bool swept = !bodies.empty () && prisms.size () == bodies.size ();
	for (size_t i = 0; i < bodies.size (); ++i) {
		const int item = swept ? ExtrudedSolid (w, bodies[i], local[i], prisms[i]) : ifc4 ? FaceSet (w, bodies[i], local[i]) : FacetedBrep (w, bodies[i], local[i]);
		if (item != 0)
			items.push_back (item);
	}
	if (items.empty ())
		return 0;
	if (written != nullptr) {
		written->swept = swept;
		written->leastY = written->greatestY = 0.0;
		bool first = true;
		for (size_t i = 0; swept && i < bodies.size (); ++i)
			for (const Vec3& v : local[i]) {
				written->leastY = first ? v.y : std::min (written->leastY, v.y);
				written->greatestY = first ? v.y : std::max (written->greatestY, v.y);
				first = false;
			}
		// A wall's bodies are its skins in order from its reference side.
		const auto middle = [&] (const std::vector<Vec3>& vertices) {
			double sum = 0.0;
			for (const Vec3& v : vertices)
				sum += v.y;
			return vertices.empty () ? 0.0 : sum / static_cast<double> (vertices.size ());
		};
		written->reversed = swept && local.size () > 1 && middle (local.front ()) > middle (local.back ());
	}
	const bool surfaces = std::any_of (bodies.begin (), bodies.end (), [] (const ModelBody& body) { return !body.closed; });
	const char* type = swept ? "SweptSolid" : ifc4 ? "Tessellation" : surfaces ? "SurfaceModel" : "Brep";
	return w.Add ("IFCSHAPEREPRESENTATION", IfcWriter::Ref (context) + ",'Body','" + type + "'," + IfcWriter::Refs (items));
}


namespace {

// A hole's profile: a rectangle (width by height) or a circle (width across) centred on the
// profile's (u, v).
int HoleProfile (IfcWriter& w, bool circle, double width, double height, double u = 0.0, double v = 0.0)
{
	const int centre = w.Add ("IFCCARTESIANPOINT", Real2 (w, u, v));
	const int profilePlace = w.Add ("IFCAXIS2PLACEMENT2D", IfcWriter::Ref (centre) + ",$");
	return circle ? w.Add ("IFCCIRCLEPROFILEDEF", ".AREA.,$," + IfcWriter::Ref (profilePlace) + "," + w.Length (width / 2.0))
				  : w.Add ("IFCRECTANGLEPROFILEDEF", ".AREA.,$," + IfcWriter::Ref (profilePlace) + "," + w.Length (width) + "," + w.Length (height));
}

// A hole's solid: the profile through origin, its x along ref, extruded along axis from one
// distance to another (both ways far enough to cut through what it voids, unless given).
int HoleSolid (IfcWriter& w, int profile, const Vec3& origin, const Vec3& axis, const Vec3& ref, double from = -10.0, double to = 10.0)
{
	const int start = w.Point (origin.x + axis.x * from, origin.y + axis.y * from, origin.z + axis.z * from);
	const int axisDirection = w.Add ("IFCDIRECTION", "(" + IfcReal (axis.x) + "," + IfcReal (axis.y) + "," + IfcReal (axis.z) + ")");
	const int refDirection = w.Add ("IFCDIRECTION", "(" + IfcReal (ref.x) + "," + IfcReal (ref.y) + "," + IfcReal (ref.z) + ")");
	const int position = w.Add ("IFCAXIS2PLACEMENT3D", IfcWriter::Ref (start) + "," + IfcWriter::Ref (axisDirection) + "," + IfcWriter::Ref (refDirection));
	const int along = w.Add ("IFCDIRECTION", "(0.,0.,1.)");
	return w.Add ("IFCEXTRUDEDAREASOLID", IfcWriter::Ref (profile) + "," + IfcWriter::Ref (position) + "," + IfcWriter::Ref (along) + "," + w.Length (to - from));
}

// An Opening's profile in the solid's coordinates. Its polygon lies in the plane of its x and y
// axes; the solid's profile y runs along extrusion x xAxis, that is against the opening's y.
int OpeningProfile (IfcWriter& w, const ACAPI::Element::OpeningGeometryValues& geometry, const ACAPI::Element::OpeningExtrusionValues& extrusion)
{
	// A circle is a circle, whatever polygon its placement drew it with.
	const bool round = extrusion.shapeType == ACAPI::Element::ShapeType::Circular && extrusion.width > 0.0;
	if (!round && geometry.polygon.has_value () && geometry.polygon->GetContourCount () > 0 && geometry.polygon->GetContour (0).GetVertexCount () >= 3) {
		std::vector<int> curves;
		for (UIndex c = 0; c < geometry.polygon->GetContourCount (); ++c) {
			std::vector<std::pair<double, double>> corners;
			for (const Geometry::Point2D& point : geometry.polygon->GetContour (c).GetVertices ())
				corners.emplace_back (point.x, -point.y);
			if (corners.size () >= 3)
				curves.push_back (ProfileCurve (w, std::move (corners), curves.empty ()));
		}
		return curves.size () == 1 ? w.Add ("IFCARBITRARYCLOSEDPROFILEDEF", ".AREA.,$," + IfcWriter::Ref (curves[0]))
								   : w.Add ("IFCARBITRARYPROFILEDEFWITHVOIDS", ".AREA.,$," + IfcWriter::Ref (curves[0]) + "," +
																				 IfcWriter::Refs (std::vector<int> (curves.begin () + 1, curves.end ())));
	}
	const bool circle = extrusion.shapeType == ACAPI::Element::ShapeType::Circular;
	if (extrusion.shapeType == ACAPI::Element::ShapeType::Polygonal || !(extrusion.width > 0.0) || (!circle && !(extrusion.height > 0.0)))
		return 0;
	// The anchor names a corner, an edge's middle or the centre of the shape's box.
	const double width = extrusion.width, height = circle ? extrusion.width : extrusion.height;
	const int column = static_cast<int> (extrusion.anchor) % 3, row = static_cast<int> (extrusion.anchor) / 3;
	const double u = column == 0 ? width / 2.0 : column == 1 ? 0.0 : -width / 2.0;
	const double v = row == 0 ? -height / 2.0 : row == 1 ? 0.0 : height / 2.0;
	return HoleProfile (w, circle, width, height, u, -v);
}

int HoleShape (IfcWriter& w, int context, int solid)
{
	return w.Add ("IFCSHAPEREPRESENTATION", IfcWriter::Ref (context) + ",'Body','SweptSolid',(" + IfcWriter::Ref (solid) + ")");
}

Vec3 Unit (const API_Coord3D& v)
{
	const double length = std::sqrt (v.x * v.x + v.y * v.y + v.z * v.z);
	return length > 0.0 ? Vec3 { v.x / length, v.y / length, v.z / length } : Vec3 { 0.0, 0.0, 1.0 };
}

}

std::vector<int> IfcBodies::WriteHoles (IfcWriter& w, const ProjectState& project, int context, const ElementData& element, int placement)
{
	std::vector<int> shapes;
	const API_ElemTypeID type = element.element.header.type.typeID;
	if (type == API_BeamID && element.memo.beamHoles.has_value ()) {
		// Beam holes go where the bodies are cut by them: square through the beam at their place
		// along its axis, down from the top of the section they lie in.
		const IfcAxes frame = w.FrameOf (placement);
		for (const API_Beam_Hole& hole : *element.memo.beamHoles) {
			const std::optional<BeamHolePlacement> at = BeamHolePlacementOf (project, element, hole);
			if (!at.has_value ())
				continue;
			const int profile = HoleProfile (w, hole.holeType == API_CircularHole, hole.width, hole.height);
			shapes.push_back (HoleShape (w, context, HoleSolid (w, profile, IfcLocal (frame, at->origin), IfcLocalDirection (frame, at->across),
																IfcLocalDirection (frame, at->along), at->from, at->to)));
		}
	} else if (type == API_OpeningID && element.opening != nullptr) {
		// The profile about the anchor in the plane of the opening's axes, along its extrusion.
		const ACAPI::Element::OpeningGeometryValues& geometry = element.opening->geometry;
		const int profile = OpeningProfile (w, geometry, element.opening->extrusion);
		if (profile == 0)
			return shapes;
		const IfcAxes frame = w.FrameOf (placement);
		const Vec3 origin = IfcLocal (frame, { geometry.anchor.x, geometry.anchor.y, geometry.anchor.z });
		// As far along its extrusion as its limits reach.
		const ACAPI::Element::OpeningExtrusionValues& extrusion = element.opening->extrusion;
		double from = -10.0, to = 10.0;
		if (extrusion.limitType == ACAPI::Element::LimitType::HalfInfinite)
			from = extrusion.extrusionStartOffset, to = std::max (10.0, from + 10.0);
		else if (extrusion.limitType == ACAPI::Element::LimitType::Finite)
			from = extrusion.extrusionStartOffset, to = from + extrusion.finiteBodyLength;
		if (!(to > from))
			return shapes;
		shapes.push_back (HoleShape (w, context, HoleSolid (w, profile, origin, IfcLocalDirection (frame, Unit (geometry.extrusion)), IfcLocalDirection (frame, Unit (geometry.xAxis)),
															from, to)));
	}
	return shapes;
}

namespace {

constexpr double IfcStill = 1e-6;	// what the file's rounding leaves of a point that did not move

bool IfcSamePlan (double ax, double ay, double bx, double by)
{
	return std::fabs (ax - bx) <= IfcStill && std::fabs (ay - by) <= IfcStill;
}

// The moves of the mesh's surface points, as the file's faces have them against its own body's;
// none when the faces are not the body's (another count of faces or corners) or nothing moved.
std::vector<std::pair<Vec3, Vec3>> IfcMeshMoves (const ModelBody& body, size_t surfacePoints, const IfcFaceLoops& filed)
{
	std::vector<std::vector<UInt32>> loops;
	for (const BodyFace& face : body.faces)
		for (const std::vector<UInt32>& contour : ContoursOf (face))
			if (contour.size () >= 3)
				loops.push_back (contour);
	if (loops.size () != filed.size ())
		return {};
	std::vector<std::optional<API_Coord3D>> at (body.vertices.size ());
	for (size_t k = 0; k < loops.size (); ++k) {
		if (loops[k].size () != filed[k].size ())
			return {};
		for (size_t j = 0; j < loops[k].size (); ++j)
			if (const UInt32 v = loops[k][j]; v < at.size () && !at[v].has_value ())
				at[v] = filed[k][j];
	}
	std::vector<std::pair<Vec3, Vec3>> moves;
	for (size_t v = 0; v < std::min (surfacePoints, at.size ()); ++v) {
		if (!at[v].has_value ())
			continue;
		const Vec3& was = body.vertices[v];
		const API_Coord3D& now = *at[v];
		if (!IfcSamePlan (was.x, was.y, now.x, now.y) || std::fabs (was.z - now.z) > IfcStill)
			moves.push_back ({ was, { now.x, now.y, now.z } });
	}
	return moves;
}

// Moves the memo's points that stand where the surface point was (a polygon corner with its
// closing repeat, a level-line point) to where it is; heights above the mesh's level.
bool IfcMoveMeshPoint (ElementMemoData& memo, const Vec3& was, const Vec3& now, double base)
{
	bool moved = false;
	if (memo.coords.has_value ())
		for (size_t i = 1; i < memo.coords->size (); ++i) {
			API_Coord& corner = (*memo.coords)[i];
			const double height = memo.meshPolyZ.has_value () && i < memo.meshPolyZ->size () ? (*memo.meshPolyZ)[i] : 0.0;
			if (!IfcSamePlan (corner.x, corner.y, was.x, was.y) || std::fabs (base + height - was.z) > IfcStill)
				continue;
			corner = { now.x, now.y };
			if (memo.meshPolyZ.has_value () && i < memo.meshPolyZ->size ())
				(*memo.meshPolyZ)[i] = now.z - base;
			moved = true;
		}
	if (memo.meshLevelCoords.has_value ())
		for (API_Coord3D& point : *memo.meshLevelCoords)
			if (IfcSamePlan (point.x, point.y, was.x, was.y) && std::fabs (base + point.z - was.z) <= IfcStill) {
				point = { now.x, now.y, now.z - base };
				moved = true;
			}
	return moved;
}

}

void IfcShapeMeshesAsFiled (ProjectState& project, std::string_view text, const std::vector<std::pair<std::string, API_Guid>>& products)
{
	std::unordered_set<std::string> globalIds;
	GS::Array<API_Guid> meshes;
	for (const auto& [globalId, guid] : products)
		if (const ElementData* element = FindElement (project, guid); element != nullptr && element->element.header.type.typeID == API_MeshID) {
			globalIds.insert (globalId);
			meshes.Push (guid);
		}
	if (globalIds.empty ())
		return;
	const std::unordered_map<std::string, IfcFaceLoops> filed = IfcFacedBodiesOf (text, globalIds);
	if (filed.empty ())
		return;
	// The bodies as the file was written from them: uncut, as the save has them.
	const std::shared_ptr<const Model3DData> model = GenerateModel (project, meshes, false);
	for (const auto& [globalId, guid] : products) {
		const auto faces = filed.find (globalId);
		const auto index = model->indexOf.find (guid);
		if (faces == filed.end () || index == model->indexOf.end () || model->elements[index->second].bodies.size () != 1)
			continue;
		const ElementData* element = FindElement (project, guid);
		const MeshSurface surface = MeshSurfaceOf (element->element.mesh, element->memo);
		const std::vector<std::pair<Vec3, Vec3>> moves = IfcMeshMoves (model->elements[index->second].bodies.front (), surface.points.size (), faces->second);
		if (moves.empty ())
			continue;
		const API_StoryType* story = FindStory (project, element->element.header.floorInd);
		const double base = (story != nullptr ? story->level : 0.0) + element->element.mesh.level;
		ElementData changed = *element;
		bool moved = false;
		for (const auto& [was, now] : moves)
			moved = IfcMoveMeshPoint (changed.memo, was, now, base) || moved;
		if (!moved)
			continue;
		changed.element.header.modiStamp = NextStamp (project);
		PutElement (project, std::move (changed));
	}
}

}
