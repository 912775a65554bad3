// IFC files of other programs, read by entity and body: the file's length unit, its placements,
// its storeys, and each product as the element its entity and its body make of it. The whole file
// becomes a plan first (every fault throws while planning); only a complete plan changes the
// project, so a file that does not read leaves the project as it was. A duct, pipe or cable
// carrier segment swept straight along its axis becomes an MEP route of its section, connected
// where the file connects its ports; the rest of the services stays bodies (Morphs), and the
// report window says why.
#include "Files/IfcForeign.hpp"
#include "Files/IfcFilesInternal.hpp"
#include "Model3D/SolidGeometry.hpp"
#include "Files/IfcStep.hpp"
#include "Elements/ChangeGate.hpp"
#include "Elements/MemoParts.hpp"
#include "MEP/MEPExchange.hpp"
#include "MEP/MEPRouteGeometry.hpp"
#include "ObjectAPI/IfcIdentity.hpp"

#include "ACAPI/APIProjectEvents.hpp"
#include "ACAPI/APIReport.hpp"
#include "Attributes/AttributeStore.hpp"
#include "Core/ProjectState.hpp"
#include "StandIn/Host.hpp"
#include "VectorImage/ProfileVectorImage.hpp"
#include "StandIn/MEP.hpp"
#include "StandIn/Project.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <tuple>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

namespace acstub {

namespace ifcread {

using namespace model;

namespace {

using step::Instance;
using step::Value;

struct BadFile : std::runtime_error {
	using std::runtime_error::runtime_error;
};

constexpr double Vertical = 1.0 - 1e-6;
constexpr double Tolerance = 1e-6;

// ---- the model's body in plain terms ------------------------------------------------------

// A profile in its own plane: its outer contour and holes, and what it is when it is a simple one.
struct Profile {
	enum Kind { Rectangle, Circle, Polygon } kind = Polygon;
	double xDim = 0.0, yDim = 0.0, radius = 0.0;
	Frame  position;	// the rectangle's or circle's centre and axes
	std::vector<std::vector<Vec>> contours;	// z = 0; the outer one first
	std::string name;	// the file's ProfileName, else the kind of shape it is
};

// An extrusion of a profile, in the product's frame made absolute.
struct Extrusion {
	Frame   frame;
	Profile profile;
	Vec     vector;		// the extrusion, in the absolute frame
};

struct Solids {
	std::vector<Extrusion> extrusions;
	std::vector<Face>      faces;	// of faceted, triangulated or cut bodies, absolute
	bool                   unread = false;	// a body item the reader does not take

	// The whole body as an upright extrusion less solids (how files cut holes in walls): the
	// extrusion and each body taken away, while nothing else has come into the body.
	struct Cut {
		Extrusion                      body;
		std::vector<std::vector<Face>> removed;
		size_t                         extrusions = 0, faces = 0;	// of the result, as it was made
	};
	std::optional<Cut> cut;
	// The whole body as a union of solids (how files join the boxes of several holes into one
	// cutter): each of them, while nothing else has come into the body.
	struct Union {
		std::vector<std::vector<Face>> parts;
		size_t                         extrusions = 0, faces = 0;
	};
	std::optional<Union> joined;

	bool Empty () const { return extrusions.empty () && faces.empty () && !unread; }
	// The cut, when the body is still what it made.
	const Cut* CurrentCut () const
	{
		return cut.has_value () && cut->extrusions == extrusions.size () && cut->faces == faces.size () && !unread ? &*cut : nullptr;
	}
	const Union* CurrentUnion () const
	{
		return joined.has_value () && joined->extrusions == extrusions.size () && joined->faces == faces.size () && !unread ? &*joined : nullptr;
	}

	void Add (Solids&& more)
	{
		const bool empty = Empty ();
		extrusions.insert (extrusions.end (), more.extrusions.begin (), more.extrusions.end ());
		faces.insert (faces.end (), more.faces.begin (), more.faces.end ());
		unread = unread || more.unread;
		if (empty && more.CurrentCut () != nullptr)
			cut = std::move (more.cut);
		if (empty && more.CurrentUnion () != nullptr)
			joined = std::move (more.joined);
	}
	// A closed body a cut or boolean made: an upright extrusion where it is one, else its faces.
	void AddBody (std::vector<Face>&& body, const Frame& hint, const std::string& name);
};

// Outlines counter-clockwise, holes clockwise, in the profile's plane.
void TurnContours (Profile& profile)
{
	for (size_t i = 0; i < profile.contours.size (); ++i)
		if ((TwiceArea (profile.contours[i]) > 0.0) != (i == 0))
			std::reverse (profile.contours[i].begin (), profile.contours[i].end ());
}

std::vector<Face> FacesOf (const Extrusion& e)
{
	std::vector<Face> faces;
	const auto lifted = [&] (const std::vector<Vec>& contour, Vec by) {
		Loop loop;
		for (const Vec& p : contour)
			loop.push_back (e.frame.At (p) + by);
		return loop;
	};
	if (e.profile.contours.empty ())
		return faces;
	Face bottom { lifted (e.profile.contours[0], {}), {} }, top { lifted (e.profile.contours[0], e.vector), {} };
	std::reverse (bottom.outer.begin (), bottom.outer.end ());
	for (size_t h = 1; h < e.profile.contours.size (); ++h) {
		Loop hole = lifted (e.profile.contours[h], {});
		top.holes.push_back (lifted (e.profile.contours[h], e.vector));
		std::reverse (hole.begin (), hole.end ());
		bottom.holes.push_back (hole);
	}
	faces.push_back (bottom);
	faces.push_back (top);
	for (const std::vector<Vec>& contour : e.profile.contours) {
		const Loop low = lifted (contour, {}), high = lifted (contour, e.vector);
		for (size_t i = 0; i < low.size (); ++i) {
			const size_t j = (i + 1) % low.size ();
			faces.push_back ({ { low[i], low[j], high[j], high[i] }, {} });
		}
	}
	// Extruded against the profile's normal, or through a mirroring frame: the faces look inwards.
	if (SignedVolume (faces) < 0.0)
		Reverse (faces);
	return faces;
}

std::vector<Face> AllFaces (const Solids& solids)
{
	std::vector<Face> faces = solids.faces;
	for (const Extrusion& e : solids.extrusions) {
		const std::vector<Face> more = FacesOf (e);
		faces.insert (faces.end (), more.begin (), more.end ());
	}
	return faces;
}

// The solids the body is the union of: those a union joined, else the body itself.
std::vector<std::vector<Face>> PartsOf (const Solids& solids, const std::vector<Face>& whole)
{
	if (const Solids::Union* joined = solids.CurrentUnion ())
		return joined->parts;
	return { whole };
}

// Its profile level and its extrusion straight up or down.
bool Upright (const Extrusion& e)
{
	const std::optional<Vec> along = Unit (e.vector);
	return along.has_value () && std::fabs (along->z) >= Vertical && std::fabs (e.frame.PlaneNormal ().z) >= Vertical && !e.profile.contours.empty ();
}

// An upright extrusion kept between two heights; false when nothing of it is left.
bool TrimUpright (Extrusion& e, double low, double high)
{
	const double base = e.frame.At (e.profile.contours.front ().front ()).z, end = base + e.vector.z;
	const double bottom = std::min (base, end), top = std::max (base, end);
	const double keptBottom = std::max (bottom, low), keptTop = std::min (top, high);
	if (!(keptTop - keptBottom > Tolerance))
		return false;
	e.frame.o.z += e.vector.z > 0.0 ? keptBottom - bottom : keptTop - top;
	e.vector = e.vector * ((keptTop - keptBottom) / (top - bottom));
	return true;
}

// The contour without the corners that lie on a line between their neighbours.
std::vector<Vec> WithoutStraightCorners (std::vector<Vec> contour)
{
	for (size_t i = 0; contour.size () > 3 && i < contour.size ();) {
		const Vec a = contour[(i + contour.size () - 1) % contour.size ()], b = contour[i], c = contour[(i + 1) % contour.size ()];
		if (Length (Cross (b - a, c - b)) <= Tolerance * std::max (Length (c - a), Tolerance))
			contour.erase (contour.begin () + static_cast<std::ptrdiff_t> (i));
		else
			++i;
	}
	return contour;
}

// A closed body of upright sides between one level top and one level bottom, as the upright
// extrusion it is: its profile in the axes of `hint` turned level (so that a wall keeps running
// the way it ran), at the bottom's height. None for any other body.
std::optional<Extrusion> UprightPrism (const std::vector<Face>& faces, const Frame& hint, const std::string& name)
{
	const Face* top = nullptr;
	const Face* bottom = nullptr;
	for (const Face& face : faces) {
		Vec area;
		for (size_t i = 0; i < face.outer.size (); ++i)
			area = area + Cross (face.outer[i], face.outer[(i + 1) % face.outer.size ()]);
		const std::optional<Vec> normal = Unit (area);
		if (!normal.has_value ())
			return std::nullopt;
		if (std::fabs (normal->z) < 1e-9)
			continue;
		if (std::fabs (normal->z) < Vertical || (normal->z > 0.0 ? top : bottom) != nullptr)
			return std::nullopt;
		(normal->z > 0.0 ? top : bottom) = &face;
	}
	if (top == nullptr || bottom == nullptr)
		return std::nullopt;
	const auto level = [] (const Face& face) {
		const double z = face.outer.front ().z;
		const auto at = [z] (const Loop& loop) { return std::all_of (loop.begin (), loop.end (), [z] (const Vec& p) { return std::fabs (p.z - z) < Tolerance; }); };
		return at (face.outer) && std::all_of (face.holes.begin (), face.holes.end (), at) ? std::optional<double> (z) : std::nullopt;
	};
	const std::optional<double> high = level (*top), low = level (*bottom);
	if (!high.has_value () || !low.has_value () || !(*high - *low > Tolerance))
		return std::nullopt;
	Frame frame;
	frame.x = Unit (Vec { hint.x.x, hint.x.y, 0.0 }).value_or (Vec { 1, 0, 0 });
	frame.y = Cross (frame.z, frame.x);
	frame.o = { hint.o.x, hint.o.y, *low };
	const Frame inverse = frame.Inverse ();
	Profile profile;
	profile.name = name.empty () ? "IFC Profile" : name;
	const auto add = [&] (const Loop& loop) {
		std::vector<Vec> contour;
		for (const Vec& p : loop)
			contour.push_back ({ inverse.At (p).x, inverse.At (p).y, 0.0 });
		profile.contours.push_back (WithoutStraightCorners (std::move (contour)));
	};
	add (bottom->outer);
	for (const Loop& hole : bottom->holes)
		add (hole);
	TurnContours (profile);
	// Upright sides between one top and one bottom leave every level section the bottom's.
	double twiceArea = 0.0;
	for (const std::vector<Vec>& contour : profile.contours)
		twiceArea += TwiceArea (contour);
	const double volume = SignedVolume (faces), height = *high - *low;
	if (!(std::fabs (twiceArea / 2.0 * height - volume) <= 1e-7 * std::max (1.0, volume)))
		return std::nullopt;
	return Extrusion { frame, std::move (profile), { 0.0, 0.0, height } };
}

void Solids::AddBody (std::vector<Face>&& body, const Frame& hint, const std::string& name)
{
	if (std::optional<Extrusion> prism = UprightPrism (body, hint, name))
		extrusions.push_back (std::move (*prism));
	else
		faces.insert (faces.end (), body.begin (), body.end ());
}

// What of the bodies lies on the side of the plane away from `away`. A level cut of one upright
// extrusion leaves an extrusion of the height that remains, so a wall cut at its top stays a wall.
void CutByPlane (Solids& solids, Vec origin, Vec away)
{
	const std::optional<Vec> normal = Unit (away);
	if (!normal.has_value ())
		return;
	// What is left is neither the cut nor the union that made the body, even where it comes to as many faces.
	solids.cut.reset ();
	solids.joined.reset ();
	if (solids.faces.empty () && solids.extrusions.size () == 1 && Upright (solids.extrusions.front ()) && std::fabs (normal->z) >= Vertical) {
		const double inf = std::numeric_limits<double>::infinity ();
		if (!TrimUpright (solids.extrusions.front (), normal->z > 0.0 ? -inf : origin.z, normal->z > 0.0 ? origin.z : inf))
			solids.extrusions.clear ();
		return;
	}
	const std::vector<Face> faces = AllFaces (solids);
	const Frame hint = solids.extrusions.size () == 1 ? solids.extrusions.front ().frame : Frame {};
	const std::string name = solids.extrusions.size () == 1 ? solids.extrusions.front ().profile.name : std::string ();
	solids.extrusions.clear ();
	solids.faces.clear ();
	solids.AddBody (ClipByPlane (faces, origin, *normal), hint, name);
}

// ---- reading the file -----------------------------------------------------------------------

// The entities the reader takes or knows to pass over.
bool KnownEntity (const std::string& type)
{
	static const std::unordered_set<std::string> known = {
		"IFCPROJECT", "IFCSITE", "IFCBUILDING", "IFCBUILDINGSTOREY", "IFCOWNERHISTORY", "IFCPERSON", "IFCORGANIZATION",
		"IFCPERSONANDORGANIZATION", "IFCAPPLICATION", "IFCUNITASSIGNMENT", "IFCSIUNIT", "IFCCONVERSIONBASEDUNIT",
		"IFCMEASUREWITHUNIT", "IFCDIMENSIONALEXPONENTS", "IFCDERIVEDUNIT", "IFCDERIVEDUNITELEMENT", "IFCGEOMETRICREPRESENTATIONCONTEXT",
		"IFCGEOMETRICREPRESENTATIONSUBCONTEXT", "IFCLOCALPLACEMENT", "IFCAXIS2PLACEMENT3D", "IFCAXIS2PLACEMENT2D", "IFCCARTESIANPOINT",
		"IFCDIRECTION", "IFCPRODUCTDEFINITIONSHAPE", "IFCSHAPEREPRESENTATION", "IFCEXTRUDEDAREASOLID", "IFCRECTANGLEPROFILEDEF",
		"IFCCIRCLEPROFILEDEF", "IFCARBITRARYCLOSEDPROFILEDEF", "IFCARBITRARYPROFILEDEFWITHVOIDS", "IFCPOLYLINE", "IFCINDEXEDPOLYCURVE",
		"IFCCARTESIANPOINTLIST2D", "IFCCARTESIANPOINTLIST3D", "IFCFACETEDBREP", "IFCCLOSEDSHELL", "IFCOPENSHELL", "IFCFACE",
		"IFCFACEOUTERBOUND", "IFCFACEBOUND", "IFCPOLYLOOP", "IFCTRIANGULATEDFACESET", "IFCPOLYGONALFACESET", "IFCINDEXEDPOLYGONALFACE",
		"IFCINDEXEDPOLYGONALFACEWITHVOIDS", "IFCSHELLBASEDSURFACEMODEL", "IFCMAPPEDITEM", "IFCREPRESENTATIONMAP",
		"IFCCARTESIANTRANSFORMATIONOPERATOR3D", "IFCBOOLEANCLIPPINGRESULT", "IFCRELAGGREGATES", "IFCRELCONTAINEDINSPATIALSTRUCTURE",
		"IFCRELVOIDSELEMENT", "IFCRELFILLSELEMENT", "IFCRELDEFINESBYPROPERTIES", "IFCPROPERTYSET", "IFCPROPERTYSINGLEVALUE",
		"IFCPROPERTYENUMERATEDVALUE", "IFCOPENINGELEMENT", "IFCOPENINGSTANDARDCASE", "IFCCARTESIANTRANSFORMATIONOPERATOR3DNONUNIFORM",
		"IFCBOOLEANRESULT", "IFCHALFSPACESOLID", "IFCPOLYGONALBOUNDEDHALFSPACE", "IFCBOXEDHALFSPACE", "IFCBOUNDINGBOX", "IFCPLANE",
		"IFCCOMPOSITECURVE", "IFCCOMPOSITECURVESEGMENT", "IFCREPARAMETRISEDCOMPOSITECURVESEGMENT", "IFCTRIMMEDCURVE", "IFCCIRCLE", "IFCELLIPSE", "IFCLINE", "IFCVECTOR",
		"IFCROUNDEDRECTANGLEPROFILEDEF", "IFCRECTANGLEHOLLOWPROFILEDEF", "IFCCIRCLEHOLLOWPROFILEDEF", "IFCELLIPSEPROFILEDEF",
		"IFCISHAPEPROFILEDEF", "IFCLSHAPEPROFILEDEF", "IFCTSHAPEPROFILEDEF", "IFCUSHAPEPROFILEDEF", "IFCCSHAPEPROFILEDEF", "IFCZSHAPEPROFILEDEF",
		"IFCDISTRIBUTIONPORT", "IFCRELNESTS", "IFCRELCONNECTSPORTS", "IFCRELCONNECTSPORTTOELEMENT", "IFCRELDEFINESBYTYPE", "IFCDUCTSEGMENTTYPE",
		"IFCPIPESEGMENTTYPE", "IFCCABLECARRIERSEGMENTTYPE",
	};
	return known.count (type) != 0;
}

// What a boolean may combine: solids, half spaces and booleans (the reader takes some of them).
bool BooleanOperand (const std::string& type)
{
	static const std::unordered_set<std::string> operands = {
		"IFCEXTRUDEDAREASOLID", "IFCEXTRUDEDAREASOLIDTAPERED", "IFCREVOLVEDAREASOLID", "IFCREVOLVEDAREASOLIDTAPERED",
		"IFCSURFACECURVESWEPTAREASOLID", "IFCFIXEDREFERENCESWEPTAREASOLID", "IFCDIRECTRIXCURVESWEPTAREASOLID",
		"IFCDIRECTRIXDERIVEDREFERENCESWEPTAREASOLID", "IFCSECTIONEDSOLID", "IFCSECTIONEDSOLIDHORIZONTAL", "IFCSWEPTDISKSOLID",
		"IFCSWEPTDISKSOLIDPOLYGONAL", "IFCFACETEDBREP", "IFCFACETEDBREPWITHVOIDS", "IFCADVANCEDBREP", "IFCADVANCEDBREPWITHVOIDS",
		"IFCCSGSOLID", "IFCHALFSPACESOLID", "IFCPOLYGONALBOUNDEDHALFSPACE", "IFCBOXEDHALFSPACE", "IFCBOOLEANRESULT",
		"IFCBOOLEANCLIPPINGRESULT", "IFCBLOCK", "IFCRECTANGULARPYRAMID", "IFCRIGHTCIRCULARCONE", "IFCRIGHTCIRCULARCYLINDER",
		"IFCSPHERE", "IFCTRIANGULATEDFACESET", "IFCPOLYGONALFACESET", "IFCTRIANGULATEDIRREGULARNETWORK",
	};
	return operands.count (type) != 0;
}

// What a profile without a name of its own is called when it becomes a profile attribute.
std::string ShapeName (const std::string& type)
{
	static const std::map<std::string, std::string> names = {
		{ "IFCISHAPEPROFILEDEF", "I-Shape" }, { "IFCLSHAPEPROFILEDEF", "L-Shape" }, { "IFCTSHAPEPROFILEDEF", "T-Shape" },
		{ "IFCUSHAPEPROFILEDEF", "U-Shape" }, { "IFCCSHAPEPROFILEDEF", "C-Shape" }, { "IFCZSHAPEPROFILEDEF", "Z-Shape" },
		{ "IFCRECTANGLEHOLLOWPROFILEDEF", "Rectangle Hollow" }, { "IFCCIRCLEHOLLOWPROFILEDEF", "Circle Hollow" },
		{ "IFCROUNDEDRECTANGLEPROFILEDEF", "Rounded Rectangle" }, { "IFCELLIPSEPROFILEDEF", "Ellipse" } };
	const auto found = names.find (type);
	return found != names.end () ? found->second : "IFC Profile";
}

class FileModel {
public:
	explicit FileModel (const step::File& file) : f (file) { ReadUnits (); }

	const step::File& file () const { return f; }
	double Scale () const { return lengthScale; }
	// A length of the file's unit in metres.
	double Metres (double value) const { return IfcInMetres (value, 1, lengthScale); }
	size_t Uncut () const { return uncut; }

	const Instance* Find (const Value& value) const
	{
		const Value& bare = value.Bare ();
		if (bare.kind != Value::Ref)
			return nullptr;
		return f.Find (bare.ref);
	}

	static const Value& Arg (const Instance& instance, size_t index)
	{
		static const Value none;
		return index < instance.args.size () ? instance.args[index] : none;
	}

	static std::optional<std::string> TextArg (const Instance& instance, size_t index)
	{
		const Value& value = Arg (instance, index).Bare ();
		return value.kind == Value::Text ? std::optional<std::string> (std::string (value.text)) : std::nullopt;
	}

	static std::optional<double> NumberArg (const Instance& instance, size_t index)
	{
		const Value& value = Arg (instance, index).Bare ();
		return value.IsNumber () && std::isfinite (value.number) ? std::optional<double> (value.number) : std::nullopt;
	}

	double Measure (const Instance& instance, size_t index, const char* what) const
	{
		const std::optional<double> value = NumberArg (instance, index);
		const double metres = value.has_value () ? Metres (*value) : 0.0;
		if (!value.has_value () || !std::isfinite (metres))
			throw BadFile (instance.type + " has no " + what);
		// A size beyond any model would overflow the areas and volumes made of it.
		if (!(std::fabs (metres) < 1e9))
			throw BadFile (instance.type + "'s " + what + " lies beyond any model");
		return metres;
	}

	Vec Point (const Value& value) const
	{
		const Instance* point = Find (value);
		if (point == nullptr || point->type != "IFCCARTESIANPOINT")
			throw BadFile ("a point is no IFCCARTESIANPOINT");
		return Scaled (Coordinates (Arg (*point, 0)));
	}

	// A point in the file's unit in metres; one that lies beyond any model is a fault of the file.
	Vec Scaled (Vec p) const
	{
		p = Vec { Metres (p.x), Metres (p.y), Metres (p.z) };
		if (!(std::fabs (p.x) < 1e9 && std::fabs (p.y) < 1e9 && std::fabs (p.z) < 1e9))
			throw BadFile ("a point lies beyond any model");
		return p;
	}

	static Vec Coordinates (const Value& list)
	{
		if (list.kind != Value::List || list.items.empty () || list.items.size () > 3)
			throw BadFile ("a point has no coordinates");
		double c[3] = { 0.0, 0.0, 0.0 };
		for (size_t i = 0; i < list.items.size (); ++i) {
			const Value& item = list.items[i].Bare ();
			if (!item.IsNumber () || !std::isfinite (item.number))
				throw BadFile ("a coordinate is no number");
			c[i] = item.number;
		}
		return { c[0], c[1], c[2] };
	}

	std::optional<Vec> Direction (const Value& value) const
	{
		const Instance* direction = Find (value);
		if (direction == nullptr)
			return std::nullopt;
		if (direction->type != "IFCDIRECTION")
			throw BadFile ("a direction is no IFCDIRECTION");
		const std::optional<Vec> unit = Unit (Coordinates (Arg (*direction, 0)));
		if (!unit.has_value ())
			throw BadFile ("a direction has no length");
		return unit;
	}

	// An IfcAxis2Placement3D or 2D; identity for none.
	Frame Axes (const Value& value) const
	{
		const Instance* axes = Find (value);
		if (axes == nullptr)
			return {};
		if (axes->type != "IFCAXIS2PLACEMENT3D" && axes->type != "IFCAXIS2PLACEMENT2D")
			throw BadFile ("a placement is no IFCAXIS2PLACEMENT: " + axes->type);
		const bool three = axes->type == "IFCAXIS2PLACEMENT3D";
		Frame frame;
		frame.o = Point (Arg (*axes, 0));
		frame.z = three ? Direction (Arg (*axes, 1)).value_or (Vec { 0, 0, 1 }) : Vec { 0, 0, 1 };
		const Vec reference = Direction (Arg (*axes, three ? 2 : 1)).value_or (Vec { 1, 0, 0 });
		std::optional<Vec> x = Unit (reference - frame.z * Dot (reference, frame.z));
		if (!x.has_value ())
			x = Unit (Vec { 1, 0, 0 } - frame.z * frame.z.x);
		if (!x.has_value ())
			x = Unit (Vec { 0, 1, 0 } - frame.z * frame.z.y);
		frame.x = *x;
		frame.y = Cross (frame.z, frame.x);
		return frame;
	}

	// A local placement made absolute up its chain.
	Frame Placement (const Value& value)
	{
		const Value& bare = value.Bare ();
		if (bare.kind != Value::Ref)
			return {};
		const Instance* local = Find (bare);
		if (local == nullptr)
			return {};
		// Each placement once, kept by the instance's place in the file.
		const size_t at = static_cast<size_t> (local - f.instances.data ());
		if (placementOf.empty ())
			placementOf.assign (f.instances.size (), Unplaced);
		if (placementOf[at] == Placing)
			throw BadFile ("placements refer to each other in a circle");
		if (placementOf[at] != Unplaced)
			return placements[placementOf[at]];
		placementOf[at] = Placing;
		Frame frame;
		if (local->type == "IFCLOCALPLACEMENT")
			frame = Placement (Arg (*local, 0)).Then (Axes (Arg (*local, 1)));
		placementOf[at] = static_cast<std::uint32_t> (placements.size ());
		placements.push_back (frame);
		return frame;
	}

	// The body of a product: its "Body" representation, or else every representation that holds solids.
	Solids Body (const Instance& product, const Frame& placement)
	{
		Solids solids;
		const Instance* shape = Find (Arg (product, 6));
		if (shape == nullptr || shape->type != "IFCPRODUCTDEFINITIONSHAPE")
			return solids;
		std::vector<const Instance*> chosen, others;
		for (const Value& item : Arg (*shape, 2).items) {
			const Instance* representation = Find (item);
			if (representation == nullptr || (representation->type != "IFCSHAPEREPRESENTATION" && representation->type != "IFCTOPOLOGYREPRESENTATION"))
				continue;
			const std::optional<std::string> id = TextArg (*representation, 1);
			(id.has_value () && *id == "Body" ? chosen : others).push_back (representation);
		}
		if (chosen.empty ()) {
			for (const Instance* representation : others) {
				const std::optional<std::string> id = TextArg (*representation, 1);
				if (!id.has_value () || (*id != "Axis" && *id != "FootPrint" && *id != "Box" && *id != "Annotation" && *id != "Profile"))
					chosen.push_back (representation);
			}
		}
		for (const Instance* representation : chosen)
			for (const Value& item : Arg (*representation, 3).items)
				AddItem (item, placement, solids, 0);
		return solids;
	}

private:
	const step::File&                     f;
	double                                lengthScale = 1.0;
	double                                angleScale = 1.0;	// radians
	size_t                                uncut = 0;	// cuts the reader cannot make
	// By instance, into placements: none yet, or one being made (a chain that comes back to it is a circle).
	static constexpr std::uint32_t        Unplaced = UINT32_MAX, Placing = UINT32_MAX - 1;
	std::vector<std::uint32_t>            placementOf;
	std::vector<Frame>                    placements;

	static double PrefixFactor (const std::string& prefix)
	{
		static const std::map<std::string, double> prefixes = {
			{ "EXA", 1e18 }, { "PETA", 1e15 }, { "TERA", 1e12 }, { "GIGA", 1e9 }, { "MEGA", 1e6 }, { "KILO", 1e3 }, { "HECTO", 1e2 },
			{ "DECA", 1e1 }, { "DECI", 1e-1 }, { "CENTI", 1e-2 }, { "MILLI", 1e-3 }, { "MICRO", 1e-6 }, { "NANO", 1e-9 }, { "PICO", 1e-12 },
			{ "FEMTO", 1e-15 }, { "ATTO", 1e-18 },
		};
		const auto found = prefixes.find (prefix);
		return found != prefixes.end () ? found->second : 1.0;
	}

	// A unit of the kind (LENGTHUNIT in metres, PLANEANGLEUNIT in radians): an SI unit with its
	// prefix, or a conversion-based one (foot, inch, degree ...).
	std::optional<double> UnitFactor (const Instance& unit, const std::string& kind, int depth) const
	{
		if (depth > 8)
			return std::nullopt;
		if (Arg (unit, 1).kind != Value::Enum || Arg (unit, 1).text != kind)
			return std::nullopt;
		if (unit.type == "IFCSIUNIT")
			return Arg (unit, 2).kind == Value::Enum ? PrefixFactor (std::string (Arg (unit, 2).text)) : 1.0;
		if (unit.type != "IFCCONVERSIONBASEDUNIT" && unit.type != "IFCCONVERSIONBASEDUNITWITHOFFSET")
			return std::nullopt;
		const Instance* measure = Find (Arg (unit, 3));
		if (measure == nullptr || measure->type != "IFCMEASUREWITHUNIT")
			throw BadFile ("a conversion-based unit has no IFCMEASUREWITHUNIT");
		const std::optional<double> factor = NumberArg (*measure, 0);
		const Instance* base = Find (Arg (*measure, 1));
		const std::optional<double> baseScale = base != nullptr ? UnitFactor (*base, kind, depth + 1) : std::optional<double> (1.0);
		if (!factor.has_value () || !(*factor > 0.0) || !baseScale.has_value ())
			throw BadFile ("a conversion-based unit has no factor");
		return *factor * *baseScale;
	}

	void ReadUnits ()
	{
		for (const Instance& project : f.instances) {
			if (project.type != "IFCPROJECT")
				continue;
			const Instance* assignment = Find (Arg (project, 8));
			if (assignment == nullptr || assignment->type != "IFCUNITASSIGNMENT")
				return;
			for (const Value& item : Arg (*assignment, 0).items) {
				if (const Instance* unit = Find (item); unit != nullptr) {
					if (const std::optional<double> scale = UnitFactor (*unit, "LENGTHUNIT", 0))
						lengthScale = *scale;
					if (const std::optional<double> scale = UnitFactor (*unit, "PLANEANGLEUNIT", 0))
						angleScale = *scale;
				}
			}
			return;
		}
	}

	// The points along a curve in its own plane, its arcs divided into chords.
	std::vector<Vec> Trace (const Value& value, int depth) const
	{
		const Instance* curve = Find (value);
		if (curve == nullptr)
			throw BadFile ("a profile has no curve");
		if (depth > 16)
			throw BadFile ("curves nest too deep");
		const std::string& type = curve->type;
		std::vector<Vec> points;
		const auto append = [&points] (const std::vector<Vec>& more) { points.insert (points.end (), more.begin (), more.end ()); };
		if (type == "IFCPOLYLINE") {
			for (const Value& point : Arg (*curve, 0).items)
				points.push_back (Point (point));
		} else if (type == "IFCINDEXEDPOLYCURVE") {
			const Instance* list = Find (Arg (*curve, 0));
			if (list == nullptr || (list->type != "IFCCARTESIANPOINTLIST2D" && list->type != "IFCCARTESIANPOINTLIST3D"))
				throw BadFile ("an IFCINDEXEDPOLYCURVE has no point list");
			std::vector<Vec> all;
			for (const Value& coordinates : Arg (*list, 0).items)
				all.push_back (Scaled (Coordinates (coordinates)));
			const Value& segments = Arg (*curve, 1);
			if (segments.kind != Value::List || segments.items.empty ())
				return all;
			for (const Value& segment : segments.items) {
				const step::Values& indices = segment.Bare ().items;
				if (segment.kind == Value::Typed && segment.text == "IFCARCINDEX" && indices.size () == 3) {
					append (ArcThrough (all.at (CheckedIndex (indices[0], all.size ())), all.at (CheckedIndex (indices[1], all.size ())),
										all.at (CheckedIndex (indices[2], all.size ()))));
					continue;
				}
				for (const Value& index : indices)
					points.push_back (all.at (CheckedIndex (index, all.size ())));
			}
		} else if (type == "IFCCOMPOSITECURVE") {
			for (const Value& segmentRef : Arg (*curve, 0).items) {
				const Instance* segment = Find (segmentRef);
				if (segment == nullptr || (segment->type != "IFCCOMPOSITECURVESEGMENT" && segment->type != "IFCREPARAMETRISEDCOMPOSITECURVESEGMENT"))
					throw BadFile ("a composite curve holds no IFCCOMPOSITECURVESEGMENT");
				std::vector<Vec> part = Trace (Arg (*segment, 2), depth + 1);
				if (Arg (*segment, 1).kind == Value::Enum && Arg (*segment, 1).text == "F")
					std::reverse (part.begin (), part.end ());
				append (part);
			}
		} else if (type == "IFCTRIMMEDCURVE") {
			append (Trimmed (*curve));
		} else if (type == "IFCCIRCLE" || type == "IFCELLIPSE") {
			const auto [frame, radiusX, radiusY] = Conic (*curve);
			append (ArcPoints (frame, radiusX, radiusY, 0.0, 2.0 * std::numbers::pi));
		} else {
			throw BadFile ("a profile's curve is a " + type + ", which the reader does not take");
		}
		return points;
	}

	std::tuple<Frame, double, double> Conic (const Instance& conic) const
	{
		const double radiusX = Measure (conic, 1, conic.type == "IFCCIRCLE" ? "Radius" : "SemiAxis1");
		const double radiusY = conic.type == "IFCCIRCLE" ? radiusX : Measure (conic, 2, "SemiAxis2");
		if (!(radiusX > 0.0) || !(radiusY > 0.0))
			throw BadFile (conic.type + " has no radius");
		return { Axes (Arg (conic, 0)), radiusX, radiusY };
	}

	// A trimmed line or circle (ellipse) from its first trim to its second; on a circle each trim is
	// a point or an angle in the file's angle unit, the file's master representation first.
	std::vector<Vec> Trimmed (const Instance& curve) const
	{
		const Instance* basis = Find (Arg (curve, 0));
		if (basis == nullptr)
			throw BadFile ("a trimmed curve has no basis curve");
		const bool sense = !(Arg (curve, 3).kind == Value::Enum && Arg (curve, 3).text == "F");
		const std::string master (Arg (curve, 4).kind == Value::Enum ? Arg (curve, 4).text : std::string_view ());
		const auto trim = [&] (const Value& select) {
			std::optional<Vec> point;
			std::optional<double> parameter;
			for (const Value& item : select.items) {
				if (item.kind == Value::Ref)
					point = Point (item);
				else if (item.kind == Value::Typed && item.text == "IFCPARAMETERVALUE" && item.Bare ().IsNumber () && std::isfinite (item.Bare ().number))
					parameter = item.Bare ().number;
			}
			if (master == "PARAMETER" && parameter.has_value ())
				point.reset ();
			if (!point.has_value () && !parameter.has_value ())
				throw BadFile ("a trimmed curve has no trim");
			return std::pair (point, parameter);
		};
		const auto [point1, parameter1] = trim (Arg (curve, 1));
		const auto [point2, parameter2] = trim (Arg (curve, 2));
		if (basis->type == "IFCLINE") {
			const Vec start = Point (Arg (*basis, 0));
			const Instance* vector = Find (Arg (*basis, 1));
			if (vector == nullptr || vector->type != "IFCVECTOR")
				throw BadFile ("a line has no IFCVECTOR");
			const std::optional<Vec> direction = Direction (Arg (*vector, 0));
			if (!direction.has_value ())
				throw BadFile ("a line has no direction");
			const Vec along = *direction * Measure (*vector, 1, "Magnitude");
			return { point1.value_or (start + along * parameter1.value_or (0.0)), point2.value_or (start + along * parameter2.value_or (0.0)) };
		}
		if (basis->type != "IFCCIRCLE" && basis->type != "IFCELLIPSE")
			throw BadFile ("a trimmed curve's basis is a " + basis->type + ", which the reader does not take");
		const auto [frame, radiusX, radiusY] = Conic (*basis);
		const Frame inverse = frame.Inverse ();
		const auto angle = [&] (const std::optional<Vec>& point, const std::optional<double>& parameter) {
			if (!point.has_value ())
				return *parameter * angleScale;
			const Vec local = inverse.At (*point);
			return std::atan2 (local.y / radiusY, local.x / radiusX);
		};
		const double from = angle (point1, parameter1), to = angle (point2, parameter2);
		constexpr double Full = 2.0 * std::numbers::pi;
		double sweep = std::fmod (to - from, Full);
		if (!std::isfinite (sweep))
			throw BadFile ("a trimmed curve has no span");
		if (sense && sweep <= 1e-12)
			sweep += Full;
		else if (!sense && sweep >= -1e-12)
			sweep -= Full;
		return ArcPoints (frame, radiusX, radiusY, from, sweep);
	}

	// A closed curve's points without repeats, the closing one too.
	std::vector<Vec> Curve (const Value& value) const
	{
		std::vector<Vec> points = Trace (value, 0);
		for (size_t i = 1; i < points.size ();) {
			if (Length (points[i] - points[i - 1]) < Tolerance)
				points.erase (points.begin () + static_cast<std::ptrdiff_t> (i));
			else
				++i;
		}
		if (points.size () > 1 && Length (points.front () - points.back ()) < Tolerance)
			points.pop_back ();
		if (points.size () < 3)
			throw BadFile ("a profile's curve has fewer than three points");
		return points;
	}

	static size_t CheckedIndex (const Value& value, size_t count)
	{
		const Value& bare = value.Bare ();
		if (bare.kind != Value::Integer || bare.number < 1 || bare.number > static_cast<double> (count))
			throw BadFile ("an index names no point of its list");
		return static_cast<size_t> (bare.number) - 1;
	}

	std::optional<Profile> ProfileOf (const Value& value)
	{
		const Instance* def = Find (value);
		if (def == nullptr)
			throw BadFile ("an extrusion has no profile");
		Profile profile;
		const std::string& type = def->type;
		profile.name = TextArg (*def, 1).value_or (std::string ());
		if (profile.name.empty ())
			profile.name = ShapeName (type);
		if (type == "IFCARBITRARYCLOSEDPROFILEDEF" || type == "IFCARBITRARYPROFILEDEFWITHVOIDS") {
			profile.contours.push_back (Curve (Arg (*def, 2)));
			if (type == "IFCARBITRARYPROFILEDEFWITHVOIDS")
				for (const Value& inner : Arg (*def, 3).items)
					profile.contours.push_back (Curve (inner));
			TurnContours (profile);
			return profile;
		}
		profile.position = Axes (Arg (*def, 2));
		const auto size = [&] (size_t index, const char* what) { return Measure (*def, index, what); };
		const auto radius = [&] (size_t index) {
			const std::optional<double> given = NumberArg (*def, index);
			return given.has_value () && *given > 0.0 ? Metres (*given) : 0.0;
		};
		// Slopes of flanges, webs and legs, in the file's plane angle unit.
		const auto slope = [&] (size_t index) { return NumberArg (*def, index).value_or (0.0) * angleScale; };
		std::vector<std::vector<Vec>> contours;
		try {
			if (type == "IFCRECTANGLEPROFILEDEF") {
				profile.kind = Profile::Rectangle;
				profile.xDim = size (3, "XDim");
				profile.yDim = size (4, "YDim");
				contours = { RectangleContour (profile.xDim, profile.yDim, 0.0) };
			} else if (type == "IFCCIRCLEPROFILEDEF") {
				profile.kind = Profile::Circle;
				profile.radius = size (3, "Radius");
				contours = { EllipseContour (profile.radius, profile.radius) };
			} else if (type == "IFCROUNDEDRECTANGLEPROFILEDEF") {
				contours = { RectangleContour (size (3, "XDim"), size (4, "YDim"), radius (5)) };
			} else if (type == "IFCRECTANGLEHOLLOWPROFILEDEF") {
				const double x = size (3, "XDim"), y = size (4, "YDim"), wall = size (5, "WallThickness");
				if (!(2.0 * wall < std::min (x, y)))
					throw ProfileFault {};
				contours = { RectangleContour (x, y, radius (7)), RectangleContour (x - 2.0 * wall, y - 2.0 * wall, radius (6)) };
			} else if (type == "IFCCIRCLEHOLLOWPROFILEDEF") {
				const double outer = size (3, "Radius"), wall = size (4, "WallThickness");
				if (!(wall < outer))
					throw ProfileFault {};
				contours = { EllipseContour (outer, outer), EllipseContour (outer - wall, outer - wall) };
			} else if (type == "IFCELLIPSEPROFILEDEF") {
				contours = { EllipseContour (size (3, "SemiAxis1"), size (4, "SemiAxis2")) };
			} else if (type == "IFCISHAPEPROFILEDEF") {
				contours = { IShapeContour (size (3, "OverallWidth"), size (4, "OverallDepth"), size (5, "WebThickness"), size (6, "FlangeThickness"),
											radius (7), radius (8), slope (9)) };
			} else if (type == "IFCLSHAPEPROFILEDEF") {
				const double depth = size (3, "Depth");
				const std::optional<double> width = NumberArg (*def, 4);
				contours = { LShapeContour (depth, width.has_value () ? Metres (*width) : depth, size (5, "Thickness"), radius (6), radius (7), slope (8)) };
			} else if (type == "IFCTSHAPEPROFILEDEF") {
				contours = { TShapeContour (size (3, "Depth"), size (4, "FlangeWidth"), size (5, "WebThickness"), size (6, "FlangeThickness"), radius (7),
											radius (8), radius (9), slope (10), slope (11)) };
			} else if (type == "IFCUSHAPEPROFILEDEF") {
				contours = { UShapeContour (size (3, "Depth"), size (4, "FlangeWidth"), size (5, "WebThickness"), size (6, "FlangeThickness"), radius (7),
											radius (8), slope (9)) };
			} else if (type == "IFCCSHAPEPROFILEDEF") {
				contours = { CShapeContour (size (3, "Depth"), size (4, "Width"), size (5, "WallThickness"), size (6, "Girth"), radius (7)) };
			} else if (type == "IFCZSHAPEPROFILEDEF") {
				contours = { ZShapeContour (size (3, "Depth"), size (4, "FlangeWidth"), size (5, "WebThickness"), size (6, "FlangeThickness"), radius (7),
											radius (8)) };
			} else {
				return std::nullopt;
			}
		} catch (const ProfileFault&) {
			throw BadFile (type + " has sizes that make no profile");
		}
		for (std::vector<Vec>& contour : contours) {
			for (Vec& p : contour)
				p = profile.position.At (p);
			profile.contours.push_back (std::move (contour));
		}
		TurnContours (profile);
		return profile;
	}

	Loop LoopPoints (const Instance& loop) const
	{
		Loop points;
		if (loop.type != "IFCPOLYLOOP")
			throw BadFile ("a face bound is a " + loop.type + ", which the reader does not take");
		for (const Value& point : Arg (loop, 0).items)
			points.push_back (Point (point));
		if (points.size () < 3)
			throw BadFile ("a face has fewer than three points");
		return points;
	}

	void AddShell (const Instance& shell, const Frame& frame, Solids& solids) const
	{
		for (const Value& faceRef : Arg (shell, 0).items) {
			const Instance* face = Find (faceRef);
			if (face == nullptr || (face->type != "IFCFACE" && face->type != "IFCFACESURFACE"))
				throw BadFile ("a shell holds no IFCFACE");
			Face out;
			bool haveOuter = false;
			for (const Value& boundRef : Arg (*face, 0).items) {
				const Instance* bound = Find (boundRef);
				const Instance* loop = bound != nullptr ? Find (Arg (*bound, 0)) : nullptr;
				if (loop == nullptr)
					throw BadFile ("a face bound has no loop");
				Loop points = LoopPoints (*loop);
				for (Vec& p : points)
					p = frame.At (p);
				if (Arg (*bound, 1).kind == Value::Enum && Arg (*bound, 1).text == "F")
					std::reverse (points.begin (), points.end ());
				if (!haveOuter && (bound->type == "IFCFACEOUTERBOUND" || Arg (*face, 0).items.size () == 1)) {
					out.outer = std::move (points);
					haveOuter = true;
				} else {
					out.holes.push_back (std::move (points));
				}
			}
			if (!haveOuter && !out.holes.empty ()) {
				out.outer = std::move (out.holes.front ());
				out.holes.erase (out.holes.begin ());
			}
			if (!out.outer.empty ())
				solids.faces.push_back (std::move (out));
		}
	}

	std::vector<Vec> PointList (const Value& value, const Frame& frame) const
	{
		const Instance* list = Find (value);
		if (list == nullptr || list->type != "IFCCARTESIANPOINTLIST3D")
			throw BadFile ("a face set has no IFCCARTESIANPOINTLIST3D");
		std::vector<Vec> points;
		for (const Value& coordinates : Arg (*list, 0).items)
			points.push_back (frame.At (Scaled (Coordinates (coordinates))));
		return points;
	}

	// Indices into the point list, or through PnIndex when the file gives one (an empty list is none).
	Loop IndexedLoop (const Value& indices, const std::vector<Vec>& points, const Value& pnIndex) const
	{
		Loop loop;
		const bool through = pnIndex.kind == Value::List && !pnIndex.items.empty ();
		for (const Value& index : indices.items) {
			size_t at = CheckedIndex (index, through ? pnIndex.items.size () : points.size ());
			if (through)
				at = CheckedIndex (pnIndex.items[at], points.size ());
			loop.push_back (points[at]);
		}
		if (loop.size () < 3)
			throw BadFile ("a face has fewer than three points");
		return loop;
	}

	void AddItem (const Value& value, const Frame& frame, Solids& solids, int depth)
	{
		const Instance* item = Find (value);
		if (item == nullptr || depth > 16)
			return;
		const size_t facesBefore = solids.faces.size ();
		if (item->type == "IFCEXTRUDEDAREASOLID") {
			std::optional<Profile> profile = ProfileOf (Arg (*item, 0));
			if (!profile.has_value ()) {
				solids.unread = true;
				return;
			}
			Extrusion extrusion { frame.Then (Axes (Arg (*item, 1))), *profile, {} };
			// Scaled by a mapped item, a rectangle or circle is a rectangle or circle no more of its sizes.
			if (!extrusion.frame.Rigid ())
				extrusion.profile.kind = Profile::Polygon;
			const std::optional<Vec> direction = Direction (Arg (*item, 2));
			const double depthOf = Measure (*item, 3, "Depth");
			if (!direction.has_value () || !(depthOf > 0.0))
				throw BadFile ("an extrusion has no direction or depth");
			extrusion.vector = extrusion.frame.Dir (*direction * depthOf);
			solids.extrusions.push_back (std::move (extrusion));
		} else if (item->type == "IFCFACETEDBREP" || item->type == "IFCFACETEDBREPWITHVOIDS") {
			if (const Instance* shell = Find (Arg (*item, 0)); shell != nullptr)
				AddShell (*shell, frame, solids);
		} else if (item->type == "IFCSHELLBASEDSURFACEMODEL" || item->type == "IFCFACEBASEDSURFACEMODEL") {
			for (const Value& shellRef : Arg (*item, 0).items)
				if (const Instance* shell = Find (shellRef); shell != nullptr)
					AddShell (*shell, frame, solids);
		} else if (item->type == "IFCTRIANGULATEDFACESET") {
			const std::vector<Vec> points = PointList (Arg (*item, 0), frame);
			const Value& pnIndex = Arg (*item, 4);
			for (const Value& triangle : Arg (*item, 3).items)
				solids.faces.push_back ({ IndexedLoop (triangle, points, pnIndex), {} });
		} else if (item->type == "IFCPOLYGONALFACESET") {
			const std::vector<Vec> points = PointList (Arg (*item, 0), frame);
			const Value& pnIndex = Arg (*item, 3);
			for (const Value& faceRef : Arg (*item, 2).items) {
				const Instance* face = Find (faceRef);
				if (face == nullptr || (face->type != "IFCINDEXEDPOLYGONALFACE" && face->type != "IFCINDEXEDPOLYGONALFACEWITHVOIDS"))
					throw BadFile ("a polygonal face set holds no indexed face");
				Face out { IndexedLoop (Arg (*face, 0), points, pnIndex), {} };
				for (const Value& hole : Arg (*face, 1).items)
					out.holes.push_back (IndexedLoop (hole, points, pnIndex));
				solids.faces.push_back (std::move (out));
			}
		} else if (item->type == "IFCMAPPEDITEM") {
			const Instance* source = Find (Arg (*item, 0));
			if (source == nullptr || source->type != "IFCREPRESENTATIONMAP")
				throw BadFile ("a mapped item has no IFCREPRESENTATIONMAP");
			const Frame mapped = frame.Then (Operator (Find (Arg (*item, 1)))).Then (Axes (Arg (*source, 0)).Inverse ());
			if (const Instance* representation = Find (Arg (*source, 1)); representation != nullptr)
				for (const Value& inner : Arg (*representation, 3).items)
					AddItem (inner, mapped, solids, depth + 1);
			return;
		} else if (item->type == "IFCBOOLEANCLIPPINGRESULT" || item->type == "IFCBOOLEANRESULT") {
			AddBoolean (*item, frame, solids, depth);
			return;
		} else {
			solids.unread = true;
		}
		// A mirroring frame turns the faces it places inside out.
		if (frame.Mirrors ())
			for (size_t i = facesBefore; i < solids.faces.size (); ++i) {
				std::reverse (solids.faces[i].outer.begin (), solids.faces[i].outer.end ());
				for (Loop& hole : solids.faces[i].holes)
					std::reverse (hole.begin (), hole.end ());
			}
	}

	// A mapped item's operator: its axes as IFC derives them from the ones given, each scaled by its
	// factor (the one factor of a uniform operator, or Scale, Scale2 and Scale3).
	Frame Operator (const Instance* target) const
	{
		Frame frame;
		if (target == nullptr || (target->type != "IFCCARTESIANTRANSFORMATIONOPERATOR3D" && target->type != "IFCCARTESIANTRANSFORMATIONOPERATOR3DNONUNIFORM"))
			return frame;
		const Vec z = Direction (Arg (*target, 4)).value_or (Vec { 0, 0, 1 });
		const Vec xGiven = Direction (Arg (*target, 0)).value_or (std::fabs (z.x) > Vertical ? Vec { 0, 1, 0 } : Vec { 1, 0, 0 });
		const std::optional<Vec> x = Unit (xGiven - z * Dot (xGiven, z));
		if (!x.has_value ())
			throw BadFile ("a mapped item's axes lie on one line");
		const Vec yGiven = Direction (Arg (*target, 1)).value_or (Cross (z, *x));
		const std::optional<Vec> y = Unit (yGiven - z * Dot (yGiven, z) - *x * Dot (yGiven, *x));
		if (!y.has_value ())
			throw BadFile ("a mapped item's axes lie on one line");
		const double scale = NumberArg (*target, 3).value_or (1.0);
		const bool nonUniform = target->type == "IFCCARTESIANTRANSFORMATIONOPERATOR3DNONUNIFORM";
		const double scale2 = nonUniform ? NumberArg (*target, 5).value_or (scale) : scale;
		const double scale3 = nonUniform ? NumberArg (*target, 6).value_or (scale) : scale;
		for (const double factor : { scale, scale2, scale3 })
			if (!(factor > 0.0 && factor <= 1e6))
				throw BadFile ("a mapped item scales by " + std::to_string (factor));
		frame.o = Point (Arg (*target, 2));
		frame.x = *x * scale;
		frame.y = *y * scale2;
		frame.z = z * scale3;
		return frame;
	}

	struct HalfSpace {
		Vec              origin;
		Vec              material;		// unit, from the plane into the half space
		bool             bounded = false;
		Frame            boundary;		// a bounded one's: its polygon in the x-y plane, the prism along z
		std::vector<Vec> polygon;
	};

	std::optional<HalfSpace> HalfSpaceOf (const Instance& solid, const Frame& frame) const
	{
		const std::string& type = solid.type;
		if (type != "IFCHALFSPACESOLID" && type != "IFCPOLYGONALBOUNDEDHALFSPACE" && type != "IFCBOXEDHALFSPACE")
			return std::nullopt;
		const Instance* surface = Find (Arg (solid, 0));
		if (surface == nullptr || surface->type != "IFCPLANE")
			return std::nullopt;
		const Frame plane = frame.Then (Axes (Arg (*surface, 0)));
		const Vec normal = plane.PlaneNormal ();
		// The agreement flag is true when the plane's normal points away from the half space's material.
		const bool agreement = !(Arg (solid, 1).kind == Value::Enum && Arg (solid, 1).text == "F");
		HalfSpace half { plane.o, agreement ? normal * -1.0 : normal };
		if (type == "IFCPOLYGONALBOUNDEDHALFSPACE") {
			half.bounded = true;
			half.boundary = frame.Then (Axes (Arg (solid, 2)));
			half.polygon = Curve (Arg (solid, 3));
		}
		return half;
	}

	// Whether every corner of the body lies in a bounded half space's prism, so that the plane alone cuts it.
	static bool WithinBoundary (const HalfSpace& half, const Solids& solids)
	{
		if (!half.boundary.Rigid () || half.polygon.size () < 3)
			return false;
		const Frame inverse = half.boundary.Inverse ();
		const auto within = [&] (Vec p) {
			const Vec local = inverse.At (p);
			bool in = false;
			for (size_t i = 0, j = half.polygon.size () - 1; i < half.polygon.size (); j = i++) {
				const Vec a = half.polygon[j], b = half.polygon[i];
				const Vec ab { b.x - a.x, b.y - a.y, 0.0 }, ap { local.x - a.x, local.y - a.y, 0.0 };
				const double t = std::clamp (Dot (ap, ab) / std::max (Dot (ab, ab), 1e-300), 0.0, 1.0);
				if (Length (ap - ab * t) < Tolerance)
					return true;		// on the boundary
				if ((b.y > local.y) != (a.y > local.y) && local.x < (a.x - b.x) * (local.y - b.y) / (a.y - b.y) + b.x)
					in = !in;
			}
			return in;
		};
		for (const Face& face : AllFaces (solids))
			for (const Vec& p : face.outer)
				if (!within (p))
					return false;
		return true;
	}

	// A bounded half space as a closed solid: the prism of its boundary, reaching past the body along
	// the prism's axis, less what lies outside the half space. None for a boundary the reader cannot
	// take (of a frame that scales).
	std::optional<std::vector<Face>> BoundedSolid (const HalfSpace& half, const std::vector<Face>& body) const
	{
		if (!half.boundary.Rigid () || half.polygon.size () < 3)
			return std::nullopt;
		const Frame inverse = half.boundary.Inverse ();
		double low = HUGE_VAL, high = -HUGE_VAL;
		for (const Face& face : body)
			for (const Vec& p : face.outer) {
				low = std::min (low, inverse.At (p).z);
				high = std::max (high, inverse.At (p).z);
			}
		if (!(high >= low))
			return std::nullopt;
		Extrusion prism { half.boundary, {}, half.boundary.z * (high - low + 2.0) };
		prism.frame.o = half.boundary.At ({ 0.0, 0.0, low - 1.0 });
		std::vector<Vec> contour;
		for (const Vec& p : half.polygon)
			contour.push_back ({ p.x, p.y, 0.0 });
		prism.profile.contours.push_back (std::move (contour));
		TurnContours (prism.profile);
		return ClipByPlane (FacesOf (prism), half.origin, half.material * -1.0);
	}

	// An operand: missing, or an entity that is no solid, is a fault of the file; a solid the reader
	// does not take leaves its body unread.
	const Instance& OperandOf (const Instance& item, size_t index) const
	{
		const Instance* operand = Find (Arg (item, index));
		if (operand == nullptr)
			throw BadFile (item.type + " has no " + (index == 1 ? "first" : "second") + " operand");
		if (!BooleanOperand (operand->type) && KnownEntity (operand->type))
			throw BadFile (item.type + "'s " + (index == 1 ? "first" : "second") + " operand is a " + operand->type + ", which is no solid");
		return *operand;
	}

	void AddBoolean (const Instance& item, const Frame& frame, Solids& solids, int depth)
	{
		const Value& operatorValue = Arg (item, 0);
		const std::string operation (operatorValue.kind == Value::Enum ? operatorValue.text : std::string_view ());
		if (operation != "UNION" && operation != "INTERSECTION" && operation != "DIFFERENCE")
			throw BadFile (item.type + " has no operator of UNION, INTERSECTION or DIFFERENCE");
		OperandOf (item, 1);
		const Instance& second = OperandOf (item, 2);
		Solids first;
		AddItem (Arg (item, 1), frame, first, depth + 1);
		if (!first.unread && first.extrusions.empty () && first.faces.empty ())
			return;
		// A cut the reader cannot make: the first operand is taken whole, and the report says so.
		const auto whole = [&] {
			++uncut;
			solids.Add (std::move (first));
		};
		const Frame hint = first.extrusions.size () == 1 ? first.extrusions.front ().frame : Frame {};
		const std::string name = first.extrusions.size () == 1 ? first.extrusions.front ().profile.name : std::string ();
		const BodyOperation combine = operation == "UNION" ? BodyOperation::Union : operation == "INTERSECTION" ? BodyOperation::Intersection : BodyOperation::Difference;
		const std::optional<HalfSpace> half = HalfSpaceOf (second, frame);
		if (half.has_value ()) {
			if (operation == "UNION" || first.unread)
				return whole ();
			// A difference takes the half space's material away, an intersection keeps only that.
			if (!half->bounded || WithinBoundary (*half, first)) {
				CutByPlane (first, half->origin, operation == "DIFFERENCE" ? half->material : half->material * -1.0);
				solids.Add (std::move (first));
				return;
			}
			const std::vector<Face> body = AllFaces (first);
			const std::optional<std::vector<Face>> bounded = BoundedSolid (*half, body);
			if (!bounded.has_value ())
				return whole ();
			std::optional<std::vector<Face>> result = bounded->empty () ? std::optional<std::vector<Face>> (operation == "DIFFERENCE" ? body : std::vector<Face> {})
																		 : CombineBodies (body, *bounded, combine);
			if (!result.has_value ())
				return whole ();
			solids.AddBody (std::move (*result), hint, name);
			return;
		}
		Solids other;
		AddItem (Arg (item, 2), frame, other, depth + 1);
		if (first.unread || other.unread)
			return whole ();
		const std::vector<Face> a = AllFaces (first), b = AllFaces (other);
		if (a.empty () || b.empty ()) {
			// Nothing to combine with: a union or difference keeps the first, an intersection nothing.
			if (combine == BodyOperation::Union)
				solids.Add (std::move (other));
			if (combine != BodyOperation::Intersection)
				solids.Add (std::move (first));
			return;
		}
		std::optional<std::vector<Face>> result = CombineBodies (a, b, combine);
		if (!result.has_value ())
			return whole ();
		// An upright extrusion less solids (and that less more, or less a union of them) keeps what
		// it was, so that a wall cut by boxes can stay a wall with openings.
		std::optional<Solids::Cut> cut;
		std::optional<Solids::Union> joined;
		if (combine == BodyOperation::Difference && solids.Empty ()) {
			std::vector<std::vector<Face>> removed = PartsOf (other, b);
			if (first.faces.empty () && first.extrusions.size () == 1 && Upright (first.extrusions.front ()))
				cut = Solids::Cut { first.extrusions.front (), std::move (removed) };
			else if (const Solids::Cut* before = first.CurrentCut ()) {
				cut = *before;
				cut->removed.insert (cut->removed.end (), removed.begin (), removed.end ());
			}
		} else if (combine == BodyOperation::Union && solids.Empty ()) {
			joined = Solids::Union { PartsOf (first, a), {} };
			for (std::vector<Face>& part : PartsOf (other, b))
				joined->parts.push_back (std::move (part));
		}
		solids.AddBody (std::move (*result), hint, name);
		if (cut.has_value ()) {
			cut->extrusions = solids.extrusions.size (), cut->faces = solids.faces.size ();
			solids.cut = std::move (cut);
		}
		if (joined.has_value ()) {
			joined->extrusions = solids.extrusions.size (), joined->faces = solids.faces.size ();
			solids.joined = std::move (joined);
		}
	}
};

// ---- the plan -----------------------------------------------------------------------------

struct PlannedStory {
	double      level = 0.0;
	std::string name;
	short       index = 0;		// the project's story it becomes
	bool        isNew = true;
};

// One leg of a route: the file's segment it came from (its GlobalId), that segment's properties and
// its section's width and height.
struct RouteLeg {
	std::string                   globalId;
	std::vector<IFCAPI::Property> properties;
	double                        width = 0.0, depth = 0.0;
};

struct Planned {
	enum Kind { Wall, Slab, Column, Beam, Door, Window, Zone, Morph, Object, Route, Component } kind = Object;
	size_t      story = 0;		// into the plan's stories
	std::optional<std::string> name;
	std::string globalId;
	std::vector<IFCAPI::Property> properties;
	// Sizes, absolute; the story's level is taken off when it is placed.
	API_Coord   beg {}, end {};
	double      thickness = 0.0, width = 0.0, depth = 0.0, height = 0.0, bottom = 0.0, angle = 0.0;
	bool        circle = false;
	std::vector<std::vector<API_Coord>> contours;
	std::string roomName;
	Modeler::MeshBody body;
	Vec         origin;
	size_t      host = 0;		// a door's or window's wall, into the plan's elements
	double      objLoc = 0.0, sill = 0.0;
	std::optional<size_t> section;	// a column's or beam's profile, into the plan's sections
	// A route: its axis from one end to the other, absolute, its domain and section shape (width
	// and height as above).
	Vec         from, to;
	Int32       domain = 0;
	bool        rectangular = false;
	// A route joined with others through the fittings between them: its axis through the corners,
	// from its one end to the other (from and to without corners when empty).
	std::vector<Vec> path;
	// The file's segment that each leg of the route came from, in route order, and the flow
	// direction of the file's ports at its two ends (0 not defined, 1 in, 2 out).
	std::vector<RouteLeg> legs;
	Int32       flowAtFrom = 0, flowAtTo = 0;
	// A segment that became part of another's route, or the fitting that joined them: placed as nothing.
	bool        joined = false;
	// An MEP component ("Branch" for a tee, "Terminal") at its origin, of its routes' domain and
	// section shape (as a route's above), with a port where it meets the end of each route (into
	// the plan's elements), facing that route, of the route's size there and with the flow of the
	// file's port. A branch also has its main axis, the angle between that and its branch, and how
	// far its branch port stands from the main axis.
	struct ComponentPort {
		std::string name;
		Vec         at, facing;
		double      width = 0.0, height = 0.0;
		size_t      route = 0;
		Int32       flow = 0;
	};
	std::string component;
	std::vector<ComponentPort> ports;
	Vec         mainDirection;
	double      branchAngle = 0.0, branchLength = 0.0;
	// A wall's openings: each a rectangle through the wall, its centre along the wall's reference
	// line from its start and its height (absolute), and its sizes.
	struct Hole {
		double along = 0.0, z = 0.0, width = 0.0, height = 0.0;
	};
	std::vector<Hole> holes;
};

// A section a column or beam takes as a profile attribute: its contours in the element's section
// axes (a column's along its own x and y, a beam's to the right of its axis and up), the outline
// counter-clockwise first, then the holes clockwise.
struct PlannedSection {
	std::string                         name;
	std::vector<std::vector<API_Coord>> contours;
};

// A body of one circle or rectangle swept straight along its axis, its profile square to it and a
// rectangle's sides level and plumb unless it is vertical: the axis from one end to the other
// (absolute), and the section's width across and height up. What it is not goes into `why`.
struct SweptSection {
	Vec    from, to;
	bool   rectangular = false;
	double width = 0.0, height = 0.0;
};

std::optional<SweptSection> SweptSectionOf (const Solids& solids, std::string& why)
{
	why = "segments whose bodies are no circle or rectangle swept straight along their axis";
	if (solids.extrusions.size () != 1 || !solids.faces.empty () || solids.unread)
		return std::nullopt;
	const Extrusion& x = solids.extrusions.front ();
	if (x.profile.kind == Profile::Polygon)
		return std::nullopt;
	const double length = Length (x.vector);
	if (!(length > Tolerance))
		return std::nullopt;
	const Vec along = x.vector * (1.0 / length);
	const Vec px = x.frame.Dir (x.profile.position.x), py = x.frame.Dir (x.profile.position.y);
	if (std::fabs (Dot (along, px)) > 1e-6 || std::fabs (Dot (along, py)) > 1e-6)
		return std::nullopt;
	SweptSection swept;
	swept.from = x.frame.At (x.profile.position.o);
	swept.to = swept.from + x.vector;
	swept.rectangular = x.profile.kind == Profile::Rectangle;
	if (!swept.rectangular) {
		swept.width = swept.height = 2.0 * x.profile.radius;
	} else if (std::fabs (along.z) > Vertical || std::fabs (px.z) < 1e-6) {
		swept.width = x.profile.xDim, swept.height = x.profile.yDim;
	} else if (std::fabs (py.z) < 1e-6) {
		swept.width = x.profile.yDim, swept.height = x.profile.xDim;
	} else {
		why = "rectangular segments turned about their axis";
		return std::nullopt;
	}
	if (!(swept.width > 0.0 && swept.height > 0.0))
		return std::nullopt;
	return swept;
}

struct Plan {
	std::vector<PlannedStory> stories;
	std::vector<Planned>      elements;	// walls before what they host
	std::vector<PlannedSection> sections;	// each shape once
	size_t                    skipped = 0;	// instances of entities the reader does not know
	size_t                    uncut = 0;	// cuts the reader cannot make, whose bodies are taken whole
	// Services that stay bodies, by the reason the report gives.
	std::map<std::string, size_t> services;
	// Port connections of the file between two planned routes, by element index.
	std::vector<std::pair<size_t, size_t>> connections;
};

bool IsRectangle (const std::vector<Vec>& c)
{
	if (c.size () != 4)
		return false;
	for (size_t i = 0; i < 4; ++i) {
		const Vec a = c[(i + 1) % 4] - c[i], b = c[(i + 2) % 4] - c[(i + 1) % 4];
		if (std::fabs (Dot (a, b)) > 1e-6 * std::max (1.0, Length (a) * Length (b)) || Length (a) < Tolerance)
			return false;
	}
	return true;
}

API_Coord Plane (Vec v) { return { v.x, v.y }; }

// Outlines go round counter-clockwise, holes clockwise, as the model draws them.
std::vector<API_Coord> Turned (std::vector<API_Coord> contour, bool counterClockwise)
{
	double twiceArea = 0.0;
	for (size_t i = 0; i < contour.size (); ++i) {
		const API_Coord& a = contour[i];
		const API_Coord& b = contour[(i + 1) % contour.size ()];
		twiceArea += a.x * b.y - b.x * a.y;
	}
	if ((twiceArea > 0.0) != counterClockwise)
		std::reverse (contour.begin (), contour.end ());
	return contour;
}

// The one extrusion of a body when it is upright (its profile level, its extrusion straight up or down).
const Extrusion* UprightExtrusion (const Solids& solids)
{
	if (solids.extrusions.size () != 1 || !solids.faces.empty () || solids.unread)
		return nullptr;
	return Upright (solids.extrusions.front ()) ? &solids.extrusions.front () : nullptr;
}

std::vector<Vec> BaseContour (const Extrusion& e, size_t index)
{
	std::vector<Vec> points;
	for (const Vec& p : e.profile.contours[index])
		points.push_back (e.frame.At (p) + (e.vector.z < 0.0 ? e.vector : Vec {}));
	return points;
}

Modeler::MeshBody MeshOf (const std::vector<Face>& faces, Vec origin)
{
	// The corners by position, each loop without repeats; a face whose outline folds to fewer than
	// three corners is no face, a hole that does is no hole.
	std::map<std::tuple<long long, long long, long long>, size_t> pointOf;
	std::vector<Vec> points;
	const auto point = [&] (Vec p) {
		const auto key = std::make_tuple (std::llround (p.x * 1e6), std::llround (p.y * 1e6), std::llround (p.z * 1e6));
		const auto [at, added] = pointOf.emplace (key, points.size ());
		if (added)
			points.push_back (p);
		return at->second;
	};
	std::vector<std::vector<std::vector<size_t>>> loopsOf;
	for (const Face& face : faces) {
		std::vector<std::vector<size_t>> loops;
		std::vector<const Loop*> all { &face.outer };
		for (const Loop& hole : face.holes)
			all.push_back (&hole);
		for (const Loop* loop : all) {
			std::vector<size_t> corners;
			for (const Vec& p : *loop)
				if (const size_t c = point (p); corners.empty () || corners.back () != c)
					corners.push_back (c);
			while (corners.size () > 1 && corners.back () == corners.front ())
				corners.pop_back ();
			if (corners.size () < 3) {
				if (loop == &face.outer)
					break;
				continue;
			}
			loops.push_back (std::move (corners));
		}
		if (!loops.empty ())
			loopsOf.push_back (std::move (loops));
	}
	// Where the body touches itself (bodies joined along an edge or at a corner), corners of their
	// own, so that every edge has its two polygons.
	const SeparatedCorners corners = SeparateCorners (points, loopsOf);
	Modeler::MeshBody body;
	for (const size_t c : corners.point)
		body.vertices.push_back ({ points[c].x - origin.x, points[c].y - origin.y, points[c].z - origin.z });
	std::map<std::pair<Int32, Int32>, size_t> edgeOf;
	bool closed = true;
	for (const std::vector<std::vector<size_t>>& face : corners.faces) {
		Modeler::MeshBodyPolygon out;
		const Int32 polygon = static_cast<Int32> (body.polygons.size ());
		for (const std::vector<size_t>& loop : face) {
			const size_t first = out.vertices.size ();
			if (first > 0)
				out.holeStarts.push_back (static_cast<Int32> (first));
			for (const size_t c : loop)
				out.vertices.push_back (static_cast<Int32> (c));
			for (size_t i = first; i < out.vertices.size (); ++i) {
				const Int32 a = out.vertices[i], b = out.vertices[i + 1 < out.vertices.size () ? i + 1 : first];
				const auto key = std::minmax (a, b);
				const auto [at, added] = edgeOf.emplace (key, body.edges.size ());
				if (added)
					body.edges.push_back ({ a, b, polygon, -1, Modeler::MeshBodyEdgeHard });
				else if (body.edges[at->second].pgon2 < 0)
					body.edges[at->second].pgon2 = polygon;
				else
					closed = false;
			}
		}
		body.polygons.push_back (std::move (out));
	}
	for (const Modeler::MeshBodyEdge& edge : body.edges)
		closed = closed && edge.pgon2 >= 0;
	body.status = closed && !body.edges.empty () ? Modeler::MeshBodyClosed : 0;
	return body;
}

// The world's box round a body.
struct Box {
	Vec  low { 1e300, 1e300, 1e300 }, high { -1e300, -1e300, -1e300 };
	bool empty = true;
	void Add (Vec p)
	{
		low = { std::min (low.x, p.x), std::min (low.y, p.y), std::min (low.z, p.z) };
		high = { std::max (high.x, p.x), std::max (high.y, p.y), std::max (high.z, p.z) };
		empty = false;
	}
};

Box BoxOf (const Solids& solids)
{
	Box box;
	for (const Face& face : AllFaces (solids))
		for (const Vec& p : face.outer)
			box.Add (p);
	return box;
}

// A property value in the model's units (lengths, areas and volumes in metres).
IFCAPI::Value PropertyValue (const Value& value, double scale)
{
	using Any = IFCAPI::Value::AnyValue;
	if (value.kind != Value::Typed || value.items.empty ())
		return IFCAPI::Value (GS::UniString ("IfcLabel"), std::nullopt);
	const GS::UniString type (IfcValueTypeName (std::string (value.text)).c_str ());
	const Value& datum = value.items.front ();
	if (datum.kind == Value::Text)
		return IFCAPI::Value (type, Any (GS::UniString (std::string (datum.text).c_str ())));
	if (datum.kind == Value::Enum) {
		if (value.text == "IFCBOOLEAN")
			return IFCAPI::Value (type, Any (datum.text == "T"));
		const IFCAPI::IfcLogical logical = datum.text == "T" ? IFCAPI::IfcLogical::True : datum.text == "F" ? IFCAPI::IfcLogical::False : IFCAPI::IfcLogical::Unknown;
		return IFCAPI::Value (type, Any (logical));
	}
	if (datum.kind == Value::Integer && value.text == "IFCINTEGER")
		return IFCAPI::Value (type, Any (static_cast<Int64> (datum.number)));
	if (datum.IsNumber ()) {
		const int power = value.text == "IFCLENGTHMEASURE" || value.text == "IFCPOSITIVELENGTHMEASURE" ? 1
						: value.text == "IFCAREAMEASURE" ? 2 : value.text == "IFCVOLUMEMEASURE" ? 3 : 0;
		return IFCAPI::Value (type, Any (IfcInMetres (datum.number, datum.text, power, scale)));
	}
	return IFCAPI::Value (type, std::nullopt);
}

bool SameContours (const std::vector<std::vector<API_Coord>>& a, const std::vector<std::vector<API_Coord>>& b)
{
	if (a.size () != b.size ())
		return false;
	for (size_t c = 0; c < a.size (); ++c) {
		if (a[c].size () != b[c].size ())
			return false;
		for (size_t i = 0; i < a[c].size (); ++i)
			if (std::fabs (a[c][i].x - b[c][i].x) > Tolerance || std::fabs (a[c][i].y - b[c][i].y) > Tolerance)
				return false;
	}
	return true;
}

class Planner {
public:
	Planner (const step::File& file, bool merge, const std::vector<API_StoryType>& projectStories) :
		model (file), merge (merge), projectStories (projectStories) {}

	Plan Run ()
	{
		const step::File& file = model.file ();
		ReadStoreys ();
		ReadRelations ();
		std::vector<const Instance*> products;
		for (const Instance& instance : file.instances) {
			if (IsProduct (instance.id, instance))
				products.push_back (&instance);
			else if (!Known (instance.type))
				++plan.skipped;
		}
		plan.skipped += file.ComplexCount ();
		// Walls first, so that what fills their openings finds them.
		std::stable_partition (products.begin (), products.end (), [] (const Instance* product) { return !Hosted (product->type); });
		plan.elements.reserve (products.size ());
		for (const Instance* product : products)
			PlanProduct (product->id, *product);
		JoinThroughFittings ();
		PlanComponents ();
		PlanConnections ();
		plan.uncut = model.Uncut ();
		return std::move (plan);
	}

private:
	FileModel                                     model;
	bool                                          merge;
	const std::vector<API_StoryType>&             projectStories;
	Plan                                          plan;
	std::unordered_map<std::int64_t, size_t>      storeyOf;		// storey instance -> plan story
	std::unordered_map<std::int64_t, std::int64_t> containedIn;		// product -> spatial structure or whole
	std::unordered_map<std::int64_t, std::int64_t> openingOf;		// door or window -> the opening it fills
	std::unordered_map<std::int64_t, std::int64_t> voided;			// opening -> the element it voids
	std::unordered_map<std::int64_t, std::vector<std::int64_t>> propertySets;	// product -> its sets
	std::unordered_set<std::int64_t>              related;			// products some relation names
	std::unordered_map<std::int64_t, size_t>      wallOf;			// wall instance -> plan element
	std::vector<std::pair<std::int64_t, size_t>>  fittingOf;		// fitting instance, its plan element (a Morph), in file order
	std::unordered_map<size_t, size_t>            joinedInto;		// route joined into another: that route
	std::unordered_map<std::int64_t, std::int64_t> portOwner;		// port -> the element it is a place on
	std::unordered_map<std::int64_t, std::vector<std::int64_t>> portsOf;	// element -> its ports
	std::vector<std::pair<std::int64_t, std::int64_t>> portLinks;	// connected ports
	std::unordered_map<std::int64_t, std::int64_t> typeOf;			// product -> its type object
	std::unordered_map<std::int64_t, size_t>      routeOf;			// segment instance -> plan element
	std::vector<std::pair<std::int64_t, size_t>>  terminalOf;		// terminal instance, its plan element (a Morph), in file order

	static bool Hosted (const std::string& type)
	{
		return type.starts_with ("IFCDOOR") || type.starts_with ("IFCWINDOW");
	}

	static bool Known (const std::string& type) { return KnownEntity (type); }

	// A port is a place on its element, no element of its own.
	static bool Port (const std::string& type)
	{
		return type == "IFCDISTRIBUTIONPORT" || type == "IFCPORT";
	}

	static bool Spatial (const std::string& type)
	{
		return type == "IFCPROJECT" || type == "IFCSITE" || type == "IFCBUILDING" || type == "IFCBUILDINGSTOREY" || type.starts_with ("IFCOPENING") ||
			   type == "IFCVOIDINGFEATURE";
	}

	// A product: a rooted object with a placement or a body, or one the spatial structure contains.
	bool IsProduct (std::int64_t id, const Instance& instance) const
	{
		if (Spatial (instance.type) || Port (instance.type) || instance.type.starts_with ("IFCREL") || instance.args.size () < 7 || FileModel::Arg (instance, 0).Bare ().kind != Value::Text)
			return false;
		const Instance* placement = model.Find (FileModel::Arg (instance, 5));
		const Instance* shape = model.Find (FileModel::Arg (instance, 6));
		const bool placed = placement != nullptr && (placement->type == "IFCLOCALPLACEMENT" || placement->type == "IFCGRIDPLACEMENT");
		const bool shaped = shape != nullptr && shape->type == "IFCPRODUCTDEFINITIONSHAPE";
		const bool nulls = FileModel::Arg (instance, 5).kind == Value::Null && FileModel::Arg (instance, 6).kind == Value::Null;
		return placed || shaped || (nulls && related.count (id) != 0);
	}

	// Storeys by elevation; each becomes the project's story of its level, or a new one.
	void ReadStoreys ()
	{
		const step::File& file = model.file ();
		std::vector<std::pair<double, std::int64_t>> storeys;
		for (const Instance& storey : file.instances) {
			if (storey.type != "IFCBUILDINGSTOREY")
				continue;
			const std::optional<double> elevation = FileModel::NumberArg (storey, 9);
			const double level = elevation.has_value () ? model.Metres (*elevation) : model.Placement (FileModel::Arg (storey, 5)).o.z;
			storeys.emplace_back (level, storey.id);
		}
		std::stable_sort (storeys.begin (), storeys.end (), [] (const auto& a, const auto& b) { return a.first < b.first; });
		for (const auto& [level, id] : storeys) {
			if (!plan.stories.empty () && std::fabs (plan.stories.back ().level - level) < 1e-3) {
				storeyOf[id] = plan.stories.size () - 1;
				continue;
			}
			PlannedStory story { level, FileModel::TextArg (file.At (id), 2).value_or (std::string ()), 0, true };
			storeyOf[id] = plan.stories.size ();
			plan.stories.push_back (story);
		}
		if (plan.stories.empty ())
			plan.stories.push_back ({ 0.0, {}, 0, true });
		NumberStories ();
	}

	void NumberStories ()
	{
		if (!merge) {
			// The storey nearest to the ground is story 0.
			size_t ground = 0;
			for (size_t i = 0; i < plan.stories.size (); ++i)
				if (std::fabs (plan.stories[i].level) < std::fabs (plan.stories[ground].level))
					ground = i;
			for (size_t i = 0; i < plan.stories.size (); ++i)
				plan.stories[i].index = static_cast<short> (static_cast<long> (i) - static_cast<long> (ground));
			return;
		}
		short top = projectStories.empty () ? -1 : projectStories.back ().index;
		short bottom = projectStories.empty () ? 0 : projectStories.front ().index;
		for (PlannedStory& story : plan.stories) {
			const auto same = std::find_if (projectStories.begin (), projectStories.end (),
											[&] (const API_StoryType& s) { return std::fabs (s.level - story.level) < 1e-3; });
			if (same != projectStories.end ()) {
				story.index = same->index;
				story.isNew = false;
			} else if (projectStories.empty () || story.level > projectStories.back ().level) {
				story.index = ++top;
			} else if (story.level < projectStories.front ().level) {
				story.index = bottom - 1;	// numbered downwards below
			} else {
				// Between two stories: its elements stand on the story below at their own heights.
				const auto below = std::find_if (projectStories.rbegin (), projectStories.rend (), [&] (const API_StoryType& s) { return s.level < story.level; });
				story.index = below->index;
				story.level = below->level;
				story.isNew = false;
			}
		}
		// New stories below the project's are numbered from the highest down.
		for (auto it = plan.stories.rbegin (); it != plan.stories.rend (); ++it)
			if (it->isNew && !projectStories.empty () && it->level < projectStories.front ().level)
				it->index = --bottom;
	}

	void ReadRelations ()
	{
		const step::File& file = model.file ();
		for (const Instance& rel : file.instances) {
			const auto refs = [] (const Value& list) {
				std::vector<std::int64_t> ids;
				for (const Value& item : list.items)
					if (item.kind == Value::Ref)
						ids.push_back (item.ref);
				return ids;
			};
			const Value& four = FileModel::Arg (rel, 4);
			const Value& five = FileModel::Arg (rel, 5);
			if (rel.type == "IFCRELCONTAINEDINSPATIALSTRUCTURE" && five.kind == Value::Ref) {
				for (const std::int64_t product : refs (four)) {
					containedIn[product] = five.ref;
					related.insert (product);
				}
			} else if (rel.type == "IFCRELAGGREGATES" && four.kind == Value::Ref) {
				for (const std::int64_t part : refs (five)) {
					containedIn.emplace (part, four.ref);
					related.insert (part);
				}
			} else if (rel.type == "IFCRELVOIDSELEMENT" && four.kind == Value::Ref && five.kind == Value::Ref) {
				voided[five.ref] = four.ref;
			} else if (rel.type == "IFCRELFILLSELEMENT" && four.kind == Value::Ref && five.kind == Value::Ref) {
				openingOf[five.ref] = four.ref;
			} else if (rel.type == "IFCRELDEFINESBYPROPERTIES" && five.kind == Value::Ref) {
				for (const std::int64_t product : refs (four))
					propertySets[product].push_back (five.ref);
			} else if (rel.type == "IFCRELDEFINESBYTYPE" && five.kind == Value::Ref) {
				for (const std::int64_t product : refs (four))
					typeOf[product] = five.ref;
			} else if (rel.type == "IFCRELNESTS" && four.kind == Value::Ref) {
				for (const std::int64_t port : refs (five))
					if (Port (file.At (port).type)) {
						portOwner[port] = four.ref;
						portsOf[four.ref].push_back (port);
					}
			} else if (rel.type == "IFCRELCONNECTSPORTTOELEMENT" && four.kind == Value::Ref && five.kind == Value::Ref) {
				portOwner[four.ref] = five.ref;
				portsOf[five.ref].push_back (four.ref);
			} else if (rel.type == "IFCRELCONNECTSPORTS" && four.kind == Value::Ref && five.kind == Value::Ref) {
				portLinks.emplace_back (four.ref, five.ref);
			}
		}
	}

	// The plan story of a product: its storey, its whole's, or the storey its height stands on.
	size_t StoryOf (std::int64_t id, double bottom) const
	{
		std::int64_t at = id;
		for (int step = 0; step < 32; ++step) {
			if (const auto storey = storeyOf.find (at); storey != storeyOf.end ())
				return storey->second;
			const auto up = containedIn.find (at);
			if (up == containedIn.end ())
				break;
			at = up->second;
		}
		size_t chosen = 0;
		for (size_t i = 0; i < plan.stories.size (); ++i)
			if (plan.stories[i].level <= bottom + 1e-3)
				chosen = i;
		return chosen;
	}

	std::vector<IFCAPI::Property> PropertiesOf (std::int64_t product) const
	{
		std::vector<IFCAPI::Property> properties;
		const auto sets = propertySets.find (product);
		if (sets == propertySets.end ())
			return properties;
		for (const std::int64_t setId : sets->second) {
			const Instance* set = model.file ().Find (setId);
			if (set == nullptr || set->type != "IFCPROPERTYSET")
				continue;
			const GS::UniString setName (FileModel::TextArg (*set, 2).value_or (std::string ()).c_str ());
			for (const Value& propertyRef : FileModel::Arg (*set, 4).items) {
				const Instance* property = model.Find (propertyRef);
				if (property == nullptr)
					continue;
				const GS::UniString name (FileModel::TextArg (*property, 0).value_or (std::string ()).c_str ());
				if (property->type == "IFCPROPERTYSINGLEVALUE") {
					properties.emplace_back (setName, name, IFCAPI::PropertySingleValue (PropertyValue (FileModel::Arg (*property, 2), model.Scale ())));
				} else if (property->type == "IFCPROPERTYENUMERATEDVALUE") {
					GS::Array<IFCAPI::Value> values;
					for (const Value& item : FileModel::Arg (*property, 2).items)
						values.Push (PropertyValue (item, model.Scale ()));
					properties.emplace_back (setName, name, IFCAPI::PropertyEnumeratedValue (std::move (values)));
				}
			}
		}
		return properties;
	}

	double Level (size_t story) const { return plan.stories[story].level; }

	// A wall less boxes through its thickness (and inside its length and height) is the wall with
	// an Opening element for each; any other cut leaves the body to a Morph.
	bool PlanWall (Planned& e, const Solids& solids)
	{
		if (const Extrusion* x = UprightExtrusion (solids))
			return PlanWallOf (e, *x);
		const Solids::Cut* cut = solids.CurrentCut ();
		if (cut == nullptr || !PlanWallOf (e, cut->body))
			return false;
		for (const std::vector<Face>& removed : cut->removed) {
			const std::optional<Planned::Hole> hole = HoleThrough (e, removed);
			// Holes that overlap would take their shared part twice: the body stays whole then.
			const auto overlaps = [&] (const Planned::Hole& other) {
				constexpr double Near = 1e-6;
				return std::fabs (hole->along - other.along) * 2.0 < hole->width + other.width - Near &&
					   std::fabs (hole->z - other.z) * 2.0 < hole->height + other.height - Near;
			};
			if (!hole.has_value () || std::any_of (e.holes.begin (), e.holes.end (), overlaps)) {
				e.holes.clear ();
				return false;
			}
			e.holes.push_back (*hole);
		}
		return true;
	}

	// A box square to the wall through its whole thickness, inside its length and height.
	static std::optional<Planned::Hole> HoleThrough (const Planned& wall, const std::vector<Face>& box)
	{
		constexpr double Near = 1e-6;
		const Vec beg { wall.beg.x, wall.beg.y, 0.0 };
		const std::optional<Vec> along = Unit (Vec { wall.end.x - wall.beg.x, wall.end.y - wall.beg.y, 0.0 });
		if (!along.has_value ())
			return std::nullopt;
		const Vec left { -along->y, along->x, 0.0 };
		std::vector<Vec> points;
		for (const Face& face : box) {
			points.insert (points.end (), face.outer.begin (), face.outer.end ());
			for (const Loop& hole : face.holes)
				points.insert (points.end (), hole.begin (), hole.end ());
		}
		if (points.empty ())
			return std::nullopt;
		// In the wall's axes: along its line, across it to the left, up.
		const auto axes = [&] (const Vec& p) { return Vec { Dot (p - beg, *along), Dot (p - beg, left), p.z }; };
		Vec low = axes (points.front ()), high = low;
		for (const Vec& p : points) {
			const Vec a = axes (p);
			low = { std::min (low.x, a.x), std::min (low.y, a.y), std::min (low.z, a.z) };
			high = { std::max (high.x, a.x), std::max (high.y, a.y), std::max (high.z, a.z) };
		}
		const auto atEnd = [&] (double v, double lo, double hi) { return std::fabs (v - lo) <= Near || std::fabs (v - hi) <= Near; };
		for (const Vec& p : points) {
			const Vec a = axes (p);
			if (!atEnd (a.x, low.x, high.x) || !atEnd (a.y, low.y, high.y) || !atEnd (a.z, low.z, high.z))
				return std::nullopt;
		}
		const double length = Length (Vec { wall.end.x - wall.beg.x, wall.end.y - wall.beg.y, 0.0 });
		if (low.y > Near || high.y < wall.thickness - Near || low.x < -Near || high.x > length + Near || low.z < wall.bottom - Near ||
			high.z > wall.bottom + wall.height + Near || !(high.x - low.x > Near) || !(high.z - low.z > Near))
			return std::nullopt;
		return Planned::Hole { (low.x + high.x) / 2.0, (low.z + high.z) / 2.0, high.x - low.x, high.z - low.z };
	}

	bool PlanWallOf (Planned& e, const Extrusion& extrusion)
	{
		const Extrusion* x = &extrusion;
		if (x->profile.contours.size () != 1)
			return false;
		std::vector<Vec> c = BaseContour (*x, 0);
		if (!IsRectangle (c))
			return false;
		// Along the product's own x axis where the rectangle allows.
		if (std::fabs (Dot (c[1] - c[0], x->frame.x)) < std::fabs (Dot (c[2] - c[1], x->frame.x)))
			std::rotate (c.begin (), c.begin () + 1, c.end ());
		const Vec along = c[1] - c[0], across = c[2] - c[1];
		const bool bodyLeft = Cross (along, across).z > 0.0;
		// The reference line is the face with the body on its left, running the product's way.
		const Vec beg = bodyLeft ? c[0] : c[3], end = bodyLeft ? c[1] : c[2];
		const bool reversed = Dot (along, x->frame.x) < 0.0;
		e.beg = Plane (reversed ? (bodyLeft ? c[2] : c[1]) : beg);
		e.end = Plane (reversed ? (bodyLeft ? c[3] : c[0]) : end);
		e.thickness = Length (across);
		e.height = std::fabs (x->vector.z);
		e.bottom = c[0].z;
		e.kind = Planned::Wall;
		return true;
	}

	bool PlanSlab (Planned& e, const Solids& solids)
	{
		const Extrusion* x = UprightExtrusion (solids);
		if (x == nullptr)
			return false;
		for (size_t i = 0; i < x->profile.contours.size (); ++i) {
			std::vector<API_Coord> contour;
			for (const Vec& p : BaseContour (*x, i))
				contour.push_back (Plane (p));
			e.contours.push_back (Turned (contour, i == 0));
		}
		e.thickness = std::fabs (x->vector.z);
		e.bottom = BaseContour (*x, 0).front ().z;
		e.kind = Planned::Slab;
		return true;
	}

	bool PlanColumn (Planned& e, const Solids& solids)
	{
		const Extrusion* x = UprightExtrusion (solids);
		if (x == nullptr)
			return false;
		if (x->profile.kind == Profile::Polygon) {
			// Four corners at right angles (a rectangle of a polyline, or one a mapped item scaled).
			const std::vector<Vec> c = BaseContour (*x, 0);
			if (x->profile.contours.size () != 1 || !IsRectangle (c))
				return PlanProfiledColumn (e, *x);
			const Vec centre = (c[0] + c[1] + c[2] + c[3]) * 0.25;
			e.beg = Plane (centre);
			e.width = Length (c[1] - c[0]);
			e.depth = Length (c[2] - c[1]);
			e.angle = std::atan2 (c[1].y - c[0].y, c[1].x - c[0].x);
			e.height = std::fabs (x->vector.z);
			e.bottom = centre.z;
			e.kind = Planned::Column;
			return true;
		}
		const Vec centre = x->frame.At (x->profile.position.o) + (x->vector.z < 0.0 ? x->vector : Vec {});
		const Vec axis = x->frame.Dir (x->profile.position.x);
		e.beg = Plane (centre);
		e.circle = x->profile.kind == Profile::Circle;
		e.width = e.circle ? 2.0 * x->profile.radius : x->profile.xDim;
		e.depth = e.circle ? 2.0 * x->profile.radius : x->profile.yDim;
		e.angle = e.circle ? 0.0 : std::atan2 (axis.y, axis.x);
		e.height = std::fabs (x->vector.z);
		e.bottom = centre.z;
		e.kind = Planned::Column;
		return true;
	}

	// The section's contours in the axes ex and ey from origin, and their bounds there.
	struct SectionInAxes {
		std::vector<std::vector<API_Coord>> contours;
		double low[2] { HUGE_VAL, HUGE_VAL }, high[2] { -HUGE_VAL, -HUGE_VAL };
	};

	static SectionInAxes InAxes (const Extrusion& x, Vec origin, Vec ex, Vec ey)
	{
		SectionInAxes section;
		for (size_t i = 0; i < x.profile.contours.size (); ++i) {
			std::vector<API_Coord> contour;
			for (const Vec& p : x.profile.contours[i]) {
				const Vec d = x.frame.At (p) - origin;
				const API_Coord at { Dot (d, ex), Dot (d, ey) };
				section.low[0] = std::min (section.low[0], at.x), section.high[0] = std::max (section.high[0], at.x);
				section.low[1] = std::min (section.low[1], at.y), section.high[1] = std::max (section.high[1], at.y);
				contour.push_back (at);
			}
			section.contours.push_back (Turned (std::move (contour), i == 0));
		}
		return section;
	}

	// The plan's section of that shape; one of the same name and corners is taken again.
	size_t SectionOf (const std::string& name, std::vector<std::vector<API_Coord>> contours)
	{
		// Kept from the bounds' low corner, so that shapes are compared wherever they stood.
		double lowX = HUGE_VAL, lowY = HUGE_VAL;
		for (const std::vector<API_Coord>& contour : contours)
			for (const API_Coord& p : contour)
				lowX = std::min (lowX, p.x), lowY = std::min (lowY, p.y);
		for (std::vector<API_Coord>& contour : contours)
			for (API_Coord& p : contour)
				p = { p.x - lowX, p.y - lowY };
		for (size_t i = 0; i < plan.sections.size (); ++i)
			if (plan.sections[i].name == name && SameContours (plan.sections[i].contours, contours))
				return i;
		plan.sections.push_back ({ name, std::move (contours) });
		return plan.sections.size () - 1;
	}

	// A column of a section no rectangle or circle holds: its bounds centred on the column's origin,
	// its x along the profile's own x.
	bool PlanProfiledColumn (Planned& e, const Extrusion& x)
	{
		const std::optional<Vec> axis = Unit (Vec { x.frame.Dir (x.profile.position.x).x, x.frame.Dir (x.profile.position.x).y, 0.0 });
		if (!axis.has_value () || x.profile.contours.empty ())
			return false;
		const Vec ex = *axis, ey { -ex.y, ex.x, 0.0 };
		const Vec base = x.frame.At ({}) + (x.vector.z < 0.0 ? x.vector : Vec {});
		const SectionInAxes section = InAxes (x, Vec { base.x, base.y, 0.0 }, ex, ey);
		const Vec centre = Vec { base.x, base.y, 0.0 } + ex * ((section.low[0] + section.high[0]) / 2.0) + ey * ((section.low[1] + section.high[1]) / 2.0);
		e.beg = Plane (centre);
		e.width = section.high[0] - section.low[0];
		e.depth = section.high[1] - section.low[1];
		e.angle = std::atan2 (ex.y, ex.x);
		e.height = std::fabs (x.vector.z);
		e.bottom = base.z;
		if (!(e.width > Tolerance) || !(e.depth > Tolerance))
			return false;
		e.section = SectionOf (x.profile.name, section.contours);
		e.kind = Planned::Column;
		return true;
	}

	// A level beam of a section no rectangle or circle holds, extruded square to its section: its
	// axis through the middle of the section's bounds.
	bool PlanProfiledBeam (Planned& e, const Extrusion& x)
	{
		const std::optional<Vec> along = Unit (x.vector);
		if (!along.has_value () || std::fabs (Dot (x.frame.PlaneNormal (), *along)) < Vertical || x.profile.contours.empty ())
			return false;
		const Vec right { along->y, -along->x, 0.0 }, up { 0.0, 0.0, 1.0 };
		const Vec start = x.frame.At ({});
		const SectionInAxes section = InAxes (x, Vec { start.x, start.y, 0.0 }, right, up);
		const Vec axis = Vec { start.x, start.y, 0.0 } + right * ((section.low[0] + section.high[0]) / 2.0);
		e.beg = Plane (axis);
		e.end = Plane (axis + x.vector);
		e.width = section.high[0] - section.low[0];
		e.height = section.high[1] - section.low[1];
		e.bottom = (section.low[1] + section.high[1]) / 2.0;
		if (!(e.width > Tolerance) || !(e.height > Tolerance))
			return false;
		e.section = SectionOf (x.profile.name, section.contours);
		e.kind = Planned::Beam;
		return true;
	}

	bool PlanBeam (Planned& e, const Solids& solids)
	{
		if (solids.extrusions.size () != 1 || !solids.faces.empty () || solids.unread)
			return false;
		const Extrusion& x = solids.extrusions.front ();
		if (std::fabs (x.vector.z) > Tolerance * std::max (1.0, Length (x.vector)))
			return false;
		if (x.profile.kind == Profile::Polygon)
			return PlanProfiledBeam (e, x);
		const Vec xAxis = x.frame.Dir (x.profile.position.x);
		const bool upright = std::fabs (xAxis.z) > Vertical, level = std::fabs (xAxis.z) < 1.0 - Vertical;
		if (x.profile.kind == Profile::Rectangle && !upright && !level)
			return false;
		const Vec start = x.frame.At (x.profile.position.o);
		e.beg = Plane (start);
		e.end = Plane (start + x.vector);
		e.circle = x.profile.kind == Profile::Circle;
		e.width = e.circle ? 2.0 * x.profile.radius : upright ? x.profile.yDim : x.profile.xDim;
		e.height = e.circle ? 2.0 * x.profile.radius : upright ? x.profile.xDim : x.profile.yDim;
		e.bottom = start.z;	// the beam's axis
		e.kind = Planned::Beam;
		return true;
	}

	bool PlanFilling (Planned& e, std::int64_t id, const Instance& product, const Solids& solids)
	{
		const auto opening = openingOf.find (id);
		if (opening == openingOf.end ())
			return false;
		const auto wallId = voided.find (opening->second);
		if (wallId == voided.end ())
			return false;
		const auto wall = wallOf.find (wallId->second);
		const Instance* openingInstance = model.file ().Find (opening->second);
		if (wall == wallOf.end () || openingInstance == nullptr)
			return false;
		const Planned& host = plan.elements[wall->second];
		Solids hole = model.Body (*openingInstance, model.Placement (FileModel::Arg (*openingInstance, 5)));
		Box box = BoxOf (hole);
		if (box.empty)
			box = BoxOf (solids);
		if (box.empty)
			return false;
		const Vec centre = (box.low + box.high) * 0.5;
		const Vec beg { host.beg.x, host.beg.y, 0.0 }, dir = *Unit (Vec { host.end.x - host.beg.x, host.end.y - host.beg.y, 0.0 });
		e.objLoc = Dot (centre - beg, Vec { dir.x, dir.y, 0.0 });
		double along = 0.0;
		for (const Vec corner : { box.low, box.high, Vec { box.low.x, box.high.y, 0 }, Vec { box.high.x, box.low.y, 0 } })
			along = std::max (along, 2.0 * std::fabs (Dot (Vec { corner.x, corner.y, 0 } - Vec { centre.x, centre.y, 0 }, dir)));
		const std::optional<double> overallHeight = FileModel::NumberArg (product, 8), overallWidth = FileModel::NumberArg (product, 9);
		e.height = overallHeight.has_value () && *overallHeight > 0.0 ? model.Metres (*overallHeight) : box.high.z - box.low.z;
		e.width = overallWidth.has_value () && *overallWidth > 0.0 ? model.Metres (*overallWidth) : along;
		e.sill = box.low.z - host.bottom;
		// A filling that would reach past its wall's ends is no opening of that wall.
		const double wallLength = std::hypot (host.end.x - host.beg.x, host.end.y - host.beg.y);
		if (e.objLoc - e.width / 2.0 < -Tolerance || e.objLoc + e.width / 2.0 > wallLength + Tolerance)
			return false;
		e.host = wall->second;
		e.story = host.story;
		e.kind = product.type.starts_with ("IFCDOOR") ? Planned::Door : Planned::Window;
		return e.width > 0.0 && e.height > 0.0;
	}

	bool PlanZone (Planned& e, const Instance& product, const Solids& solids)
	{
		const Extrusion* x = UprightExtrusion (solids);
		if (x == nullptr)
			return false;
		std::vector<API_Coord> outline;
		for (const Vec& p : BaseContour (*x, 0))
			outline.push_back (Plane (p));
		e.contours = { Turned (outline, true) };
		e.height = std::fabs (x->vector.z);
		e.bottom = BaseContour (*x, 0).front ().z;
		e.roomName = FileModel::TextArg (product, 7).value_or (FileModel::TextArg (product, 2).value_or (std::string ()));
		e.kind = Planned::Zone;
		return true;
	}

	static bool Fitting (const std::string& type)
	{
		return type == "IFCDUCTFITTING" || type == "IFCPIPEFITTING" || type == "IFCCABLECARRIERFITTING" || type == "IFCFLOWFITTING";
	}

	static bool Segment (const std::string& type)
	{
		return type == "IFCDUCTSEGMENT" || type == "IFCPIPESEGMENT" || type == "IFCCABLECARRIERSEGMENT" || type == "IFCFLOWSEGMENT";
	}

	// The domain an entity names: ventilation, piping, cable carrier; none for another.
	static std::optional<Int32> DomainOf (const std::string& type)
	{
		if (type.starts_with ("IFCDUCT"))
			return 0;
		if (type.starts_with ("IFCPIPE"))
			return 1;
		if (type.starts_with ("IFCCABLECARRIER"))
			return 2;
		return std::nullopt;
	}

	// A segment's domain: its entity's, else its type object's, else the one all its ports give
	// (IFC4's DUCT, PIPE, CABLECARRIER).
	std::optional<Int32> SegmentDomain (std::int64_t id, const Instance& product) const
	{
		if (const std::optional<Int32> own = DomainOf (product.type))
			return own;
		if (const auto type = typeOf.find (id); type != typeOf.end ())
			if (const Instance* object = model.file ().Find (type->second); object != nullptr)
				if (const std::optional<Int32> typed = DomainOf (object->type))
					return typed;
		std::optional<Int32> ports;
		const auto own = portsOf.find (id);
		for (const std::int64_t port : own != portsOf.end () ? own->second : std::vector<std::int64_t> ()) {
			const Value& kind = FileModel::Arg (model.file ().At (port), 8);
			const std::optional<Int32> given = kind.kind != Value::Enum ? std::nullopt : kind.text == "DUCT" ? std::optional<Int32> (0)
											 : kind.text == "PIPE" ? std::optional<Int32> (1) : kind.text == "CABLECARRIER" ? std::optional<Int32> (2) : std::nullopt;
			if (!given.has_value () || (ports.has_value () && *ports != *given))
				return std::nullopt;
			ports = given;
		}
		return ports;
	}

	// A straight segment of the stand-in's sections: one extrusion of a circle or rectangle whose
	// profile stands square to it, the rectangle's sides level and plumb unless the segment is
	// vertical. What it is not goes into `why`.
	bool PlanRoute (Planned& e, std::int64_t id, const Instance& product, const Solids& solids, std::string& why)
	{
		const Value& predefined = FileModel::Arg (product, 8);
		if (predefined.kind == Value::Enum && predefined.text == "FLEXIBLESEGMENT") {
			why = "flexible segments";
			return false;
		}
		const std::optional<Int32> domain = SegmentDomain (id, product);
		if (!domain.has_value ()) {
			why = "segments whose domain (duct, pipe or cable carrier) the file does not give";
			return false;
		}
		const std::optional<SweptSection> swept = SweptSectionOf (solids, why);
		if (!swept.has_value ())
			return false;
		e.from = swept->from, e.to = swept->to;
		e.domain = *domain;
		e.rectangular = swept->rectangular;
		e.width = swept->width, e.depth = swept->height;
		e.bottom = std::min (e.from.z, e.to.z);
		e.kind = Planned::Route;
		e.legs = { { e.globalId, e.properties, e.width, e.depth } };
		std::tie (e.flowAtFrom, e.flowAtTo) = EndFlows (id, e.from, e.to);
		return true;
	}

	// A port's flow as its element sees it (0 not defined, 1 in, 2 out).
	static Int32 FlowOf (const Instance& port)
	{
		const Value& flow = FileModel::Arg (port, 7);
		return flow.kind != Value::Enum ? 0 : flow.text == "SINK" ? 1 : flow.text == "SOURCE" ? 2 : 0;
	}

	// The flow directions of the file's ports at a segment's two ends, each placed port taken for
	// the end it stands nearer to (the nearest of several): flow leaves the segment through a
	// SOURCE and enters it through a SINK; SOURCEANDSINK, NOTDEFINED and an end without a port
	// define none.
	std::pair<Int32, Int32> EndFlows (std::int64_t id, Vec from, Vec to)
	{
		std::pair<Int32, Int32> flows { 0, 0 };
		double nearest[2] = { -1.0, -1.0 };
		const auto own = portsOf.find (id);
		for (const std::int64_t portId : own != portsOf.end () ? own->second : std::vector<std::int64_t> ()) {
			const Instance& port = model.file ().At (portId);
			if (FileModel::Arg (port, 5).Bare ().kind != Value::Ref)
				continue;
			const Vec at = model.Placement (FileModel::Arg (port, 5)).o;
			const double fromGap = Length (at - from), toGap = Length (at - to);
			const size_t end = fromGap <= toGap ? 0 : 1;
			const double gap = std::min (fromGap, toGap);
			if (nearest[end] >= 0.0 && gap >= nearest[end])
				continue;
			nearest[end] = gap;
			(end == 0 ? flows.first : flows.second) = FlowOf (port);
		}
		return flows;
	}

	// The route a segment's instance became, after the joins; none for another element.
	std::optional<size_t> RouteOf (std::int64_t id) const
	{
		const auto route = routeOf.find (id);
		if (route == routeOf.end ())
			return std::nullopt;
		size_t at = route->second;
		for (auto into = joinedInto.find (at); into != joinedInto.end (); into = joinedInto.find (at))
			at = into->second;
		return at;
	}

	// The route at the other end of the file's connection of a port.
	std::optional<size_t> RouteLinkedTo (std::int64_t port) const
	{
		for (const auto& [a, b] : portLinks)
			if (a == port || b == port)
				if (const auto owner = portOwner.find (a == port ? b : a); owner != portOwner.end ())
					return RouteOf (owner->second);
		return std::nullopt;
	}

	// A route's axis with the file's segment of each leg and the flows at its ends, turned as a whole.
	struct RouteRun {
		std::vector<Vec>         path;
		std::vector<RouteLeg>    legs;
		Int32                    flowAtFrom = 0, flowAtTo = 0;

		void Reverse ()
		{
			std::reverse (path.begin (), path.end ());
			std::reverse (legs.begin (), legs.end ());
			std::swap (flowAtFrom, flowAtTo);
		}
	};

	static RouteRun RunOf (const Planned& route)
	{
		return { route.path.empty () ? std::vector<Vec> { route.from, route.to } : route.path, route.legs, route.flowAtFrom, route.flowAtTo };
	}

	// Which way round two routes run into each other where their ends are nearest: whether the
	// first is to be turned so that it ends there, and the second so that it begins there.
	static std::pair<bool, bool> NearestEnds (const RouteRun& first, const RouteRun& second)
	{
		const std::vector<Vec>& a = first.path;
		const std::vector<Vec>& b = second.path;
		double nearest = -1.0;
		std::pair<bool, bool> flips { false, false };
		for (const bool fa : { false, true })
			for (const bool fb : { false, true }) {
				const double gap = Length ((fa ? a.front () : a.back ()) - (fb ? b.back () : b.front ()));
				if (nearest < 0.0 || gap < nearest)
					nearest = gap, flips = { fa, fb };
			}
		return flips;
	}

	// The axis of two routes joined where a fitting connects their nearest ends: through the corner
	// where their axes meet (an elbow), or straight on (a coupling; a reducer only so). None when
	// the axes do not meet ahead of both ends, so that one route cannot say what the fitting does.
	static std::optional<RouteRun> JoinedRun (RouteRun first, RouteRun second, bool straightOnly)
	{
		std::vector<Vec>& a = first.path;
		std::vector<Vec>& b = second.path;
		constexpr double Meet = 1e-4;
		const auto [flipA, flipB] = NearestEnds (first, second);
		if (flipA)
			first.Reverse ();
		if (flipB)
			second.Reverse ();
		const Vec a1 = a[a.size () - 2], a2 = a.back (), b1 = b[0], b2 = b[1];
		const std::optional<Vec> da = Unit (a2 - a1), db = Unit (b2 - b1);
		if (!da.has_value () || !db.has_value ())
			return std::nullopt;
		Vec corner;
		const Vec across = Cross (*da, *db);
		if (Length (across) <= 1e-6) {
			// Straight on: one line, the same way.
			if (Dot (*da, *db) <= 0.0 || Length (Cross (b1 - a1, *da)) > Meet)
				return std::nullopt;
			corner = (a2 + b1) * 0.5;
		} else if (straightOnly) {
			return std::nullopt;
		} else {
			// The closest points of the two axes; they must meet.
			const Vec w = a1 - b1;
			const double d = Dot (*da, w), e = Dot (*db, w), c = Dot (*da, *db);
			const double denominator = 1.0 - c * c;
			const double t = (c * e - d) / denominator, u = (e - c * d) / denominator;
			const Vec onA = a1 + *da * t, onB = b1 + *db * u;
			if (Length (onA - onB) > Meet)
				return std::nullopt;
			corner = (onA + onB) * 0.5;
		}
		// Ahead of both ends, and apart from the points before and after it.
		if (Dot (corner - a2, *da) < -Meet || Dot (b1 - corner, *db) < -Meet || Length (corner - a1) <= Meet || Length (b2 - corner) <= Meet)
			return std::nullopt;
		RouteRun joined { std::vector<Vec> (a.begin (), a.end () - 1), first.legs, first.flowAtFrom, second.flowAtTo };
		joined.path.push_back (corner);
		joined.path.insert (joined.path.end (), b.begin () + 1, b.end ());
		joined.legs.insert (joined.legs.end (), second.legs.begin (), second.legs.end ());
		return joined;
	}

	// A fitting whose two ports the file connects to two routes of one domain, section shape and
	// story joins them into one route, and the stand-in makes its own elbow in its place, or its own
	// transition where the sizes differ and the axes run straight on (a reducer); a fitting between
	// sections of different shapes, or off their axes, stays a body.
	void JoinThroughFittings ()
	{
		const std::string why = "fittings (the stand-in makes its own where routes turn or change section)";
		for (const auto& [id, index] : fittingOf) {
			const auto ports = portsOf.find (id);
			if (ports == portsOf.end () || ports->second.size () != 2)
				continue;
			const std::optional<size_t> a = RouteLinkedTo (ports->second[0]), b = RouteLinkedTo (ports->second[1]);
			if (!a.has_value () || !b.has_value () || *a == *b)
				continue;
			Planned& first = plan.elements[*a];
			const Planned& second = plan.elements[*b];
			const auto same = [] (double x, double y) { return std::fabs (x - y) <= 1e-6; };
			if (first.domain != second.domain || first.rectangular != second.rectangular || first.story != second.story)
				continue;
			const RouteRun one = RunOf (first), other = RunOf (second);
			// The sizes where the two meet.
			const auto [flipOne, flipOther] = NearestEnds (one, other);
			const RouteLeg& endOne = flipOne ? one.legs.front () : one.legs.back ();
			const RouteLeg& endOther = flipOther ? other.legs.back () : other.legs.front ();
			const bool resized = !same (endOne.width, endOther.width) || !same (endOne.depth, endOther.depth);
			const std::optional<RouteRun> run = JoinedRun (one, other, resized);
			if (!run.has_value ())
				continue;
			first.path = run->path;
			first.legs = run->legs;
			first.flowAtFrom = run->flowAtFrom, first.flowAtTo = run->flowAtTo;
			first.from = run->path.front (), first.to = run->path.back ();
			for (const Vec& point : run->path)
				first.bottom = std::min (first.bottom, point.z);
			plan.elements[*b].joined = true;
			plan.elements[index].joined = true;
			joinedInto[*b] = *a;
			if (--plan.services[why] == 0)
				plan.services.erase (why);
		}
	}

	// IFC2X3's flow terminal and IFC4's terminals by kind (air, sanitary, waste, stack ...).
	static bool Terminal (const std::string& type)
	{
		return type.ends_with ("TERMINAL");
	}

	// A route's end where a port of the file stands: the end's place, the way the route runs out
	// there and its size there; none when neither end is within a millimetre of it.
	struct RouteEnd {
		Vec    at, out;
		double width = 0.0, height = 0.0;
	};

	std::optional<RouteEnd> EndAt (size_t route, const Vec& port) const
	{
		constexpr double Near = 1e-3;
		const RouteRun run = RunOf (plan.elements[route]);
		const std::vector<Vec>& path = run.path;
		for (const bool front : { true, false }) {
			const Vec end = front ? path.front () : path.back ();
			const Vec inner = front ? path[1] : path[path.size () - 2];
			const std::optional<Vec> out = Unit (end - inner);
			const RouteLeg& leg = front ? run.legs.front () : run.legs.back ();
			if (out.has_value () && Length (end - port) <= Near)
				return RouteEnd { end, *out, leg.width, leg.depth };
		}
		return std::nullopt;
	}

	// A component's ports on the routes the file connects them to, each at the route's end it
	// meets, and the domain, section shape and story of those routes.
	struct PortsOnRoutes {
		std::vector<std::pair<Planned::ComponentPort, RouteEnd>> ports;
		Int32  domain = 0;
		bool   rectangular = false;
		size_t story = 0;

		void TakenBy (Planned& e) const
		{
			e.domain = domain, e.rectangular = rectangular, e.story = story;
			e.kind = Planned::Component;
		}
	};

	// None unless every port of the element meets the end of another route, all of one domain,
	// section shape and story.
	std::optional<PortsOnRoutes> PortsOnRoutesOf (std::int64_t id)
	{
		const auto own = portsOf.find (id);
		if (own == portsOf.end () || own->second.empty ())
			return std::nullopt;
		PortsOnRoutes on;
		for (const std::int64_t portId : own->second) {
			const Instance& port = model.file ().At (portId);
			const std::optional<size_t> route = RouteLinkedTo (portId);
			if (!route.has_value () || FileModel::Arg (port, 5).Bare ().kind != Value::Ref)
				return std::nullopt;
			const Planned& r = plan.elements[*route];
			if (!on.ports.empty () && (r.domain != on.domain || r.rectangular != on.rectangular || r.story != on.story))
				return std::nullopt;
			on.domain = r.domain, on.rectangular = r.rectangular, on.story = r.story;
			const std::optional<RouteEnd> end = EndAt (*route, model.Placement (FileModel::Arg (port, 5)).o);
			if (!end.has_value () || std::any_of (on.ports.begin (), on.ports.end (), [&] (const auto& held) { return held.first.route == *route; }))
				return std::nullopt;
			on.ports.push_back ({ { {}, end->at, end->out * -1.0, end->width, end->height, *route, FlowOf (port) }, *end });
		}
		return on;
	}

	// A tee: two of its ports on routes that run into it from opposite sides along one axis (its
	// main run, in the file's port order), the third on a route whose axis meets that one between
	// them; the branch stands where the axes meet.
	bool PlanBranch (Planned& e, std::int64_t id)
	{
		constexpr double Meet = 1e-4;
		const std::optional<PortsOnRoutes> on = PortsOnRoutesOf (id);
		if (!on.has_value () || on->ports.size () != 3)
			return false;
		const auto& ports = on->ports;
		for (size_t k = 0; k < 3; ++k) {
			const size_t i = std::min ((k + 1) % 3, (k + 2) % 3), j = std::max ((k + 1) % 3, (k + 2) % 3);
			const RouteEnd& a = ports[i].second;
			const RouteEnd& b = ports[j].second;
			const RouteEnd& branch = ports[k].second;
			if (Dot (a.out, b.out) > -1.0 + 1e-9 || Length (Cross (b.at - a.at, a.out)) > Meet || Dot (b.at - a.at, a.out) <= 0.0)
				continue;
			// Where the branch's axis meets the main one, ahead of the branch route's end.
			const Vec w = branch.at - a.at;
			const double c = Dot (a.out, branch.out);
			if (std::fabs (c) > 1.0 - 1e-9)
				continue;
			const double d = Dot (a.out, w), f = Dot (branch.out, w);
			const double t = (d - c * f) / (1.0 - c * c), u = (c * d - f) / (1.0 - c * c);
			const Vec onMain = a.at + a.out * t, onBranch = branch.at + branch.out * u;
			if (Length (onMain - onBranch) > Meet || u < -Meet || t < -Meet || t > Length (b.at - a.at) + Meet)
				continue;
			const Vec anchor = (onMain + onBranch) * 0.5;
			e.ports = { ports[i].first, ports[j].first, ports[k].first };
			e.ports[0].name = "Main In", e.ports[1].name = "Main Out", e.ports[2].name = "Branch";
			e.origin = anchor;
			e.mainDirection = a.out;
			e.branchAngle = std::acos (std::clamp (Dot (a.out, branch.out * -1.0), -1.0, 1.0));
			e.branchLength = Length (branch.at - anchor);
			e.component = "Branch";
			on->TakenBy (e);
			return true;
		}
		return false;
	}

	// A terminal: its one port on the end of a route, at its own origin.
	bool PlanTerminal (Planned& e, std::int64_t id)
	{
		const std::optional<PortsOnRoutes> on = PortsOnRoutesOf (id);
		if (!on.has_value () || on->ports.size () != 1)
			return false;
		e.ports = { on->ports.front ().first };
		e.ports[0].name = "Port";
		e.component = "Terminal";
		on->TakenBy (e);
		return true;
	}

	// Tees and terminals that meet the routes the file connects them to become the stand-in's
	// branches and terminals, connected there; the others stay bodies.
	void PlanComponents ()
	{
		const std::string fittingWhy = "fittings (the stand-in makes its own where routes turn or change section)";
		for (const auto& [id, index] : fittingOf)
			if (!plan.elements[index].joined && PlanBranch (plan.elements[index], id))
				if (--plan.services[fittingWhy] == 0)
					plan.services.erase (fittingWhy);
		for (const auto& [id, index] : terminalOf)
			if (!PlanTerminal (plan.elements[index], id))
				++plan.services["terminals whose one port meets the end of no route the file connects it to"];
		for (size_t index = 0; index < plan.elements.size (); ++index)
			if (plan.elements[index].kind == Planned::Component)
				for (const Planned::ComponentPort& port : plan.elements[index].ports)
					plan.connections.emplace_back (index, port.route);
	}

	// The file's port connections between segments that became routes.
	void PlanConnections ()
	{
		for (const auto& [a, b] : portLinks) {
			const auto ownerA = portOwner.find (a), ownerB = portOwner.find (b);
			if (ownerA == portOwner.end () || ownerB == portOwner.end ())
				continue;
			const std::optional<size_t> routeA = RouteOf (ownerA->second), routeB = RouteOf (ownerB->second);
			if (routeA.has_value () && routeB.has_value () && *routeA != *routeB)
				plan.connections.emplace_back (*routeA, *routeB);
		}
	}

	void PlanProduct (std::int64_t id, const Instance& product)
	{
		const Frame placement = model.Placement (FileModel::Arg (product, 5));
		const Solids solids = model.Body (product, placement);
		Planned e;
		e.globalId = FileModel::TextArg (product, 0).value_or (std::string ());
		e.name = FileModel::TextArg (product, 2);
		e.properties = PropertiesOf (id);
		const std::string& type = product.type;
		bool mapped = false;
		if (type == "IFCWALL" || type == "IFCWALLSTANDARDCASE" || type == "IFCWALLELEMENTEDCASE")
			mapped = PlanWall (e, solids);
		else if (type == "IFCSLAB" || type == "IFCSLABSTANDARDCASE" || type == "IFCSLABELEMENTEDCASE")
			mapped = PlanSlab (e, solids);
		else if (type == "IFCCOLUMN" || type == "IFCCOLUMNSTANDARDCASE")
			mapped = PlanColumn (e, solids);
		else if (type == "IFCBEAM" || type == "IFCBEAMSTANDARDCASE")
			mapped = PlanBeam (e, solids);
		else if (Hosted (type))
			mapped = PlanFilling (e, id, product, solids);
		else if (type == "IFCSPACE")
			mapped = PlanZone (e, product, solids);
		std::string why;
		if (Segment (type))
			mapped = PlanRoute (e, id, product, solids, why);
		else if (Fitting (type))
			why = "fittings (the stand-in makes its own where routes turn or change section)";
		if (!mapped && !why.empty ())
			++plan.services[why];
		if (!mapped) {
			const std::vector<Face> faces = AllFaces (solids);
			e.origin = placement.o;
			if (!faces.empty ()) {
				e.body = MeshOf (faces, placement.o);
				e.kind = Planned::Morph;
			} else {
				e.kind = Planned::Object;
				e.angle = std::atan2 (placement.x.y, placement.x.x);
			}
			e.bottom = placement.o.z;
		}
		if (e.kind != Planned::Door && e.kind != Planned::Window)
			e.story = StoryOf (id, e.bottom);
		if (e.kind == Planned::Wall)
			wallOf[id] = plan.elements.size ();
		if (e.kind == Planned::Route)
			routeOf[id] = plan.elements.size ();
		else if (Fitting (type))
			fittingOf.emplace_back (id, plan.elements.size ());
		else if (Terminal (type))
			terminalOf.emplace_back (id, plan.elements.size ());
		plan.elements.push_back (std::move (e));
	}
};

// ---- applying the plan ------------------------------------------------------------------------

// The contours of a profile's one skin, kept from their bounds' low corner; none for a profile of
// another make.
std::optional<std::vector<std::vector<API_Coord>>> OneSkinContours (const AttributeData& profile)
{
	if (profile.profileImage == nullptr || profile.profileImage->GetConstHatchObjects ().GetSize () != 1)
		return std::nullopt;
	const HatchObject& hatch = profile.profileImage->GetConstHatchObjects ().begin ()->second;
	if (!hatch.GetArcs ().IsEmpty ())
		return std::nullopt;
	const Geometry::Box2DData bounds = profile.profileImage->GetBuildingBounds ();
	std::vector<std::vector<API_Coord>> contours;
	const GS::Array<UInt32>& ends = hatch.GetContourEnds ();
	for (UIndex k = 1; k < ends.GetSize (); ++k) {
		contours.emplace_back ();
		for (UInt32 v = ends[k - 1] + 1; v < ends[k]; ++v)
			contours.back ().push_back ({ hatch.GetCoords ()[v].x - bounds.xMin, hatch.GetCoords ()[v].y - bounds.yMin });
	}
	return contours;
}

// The profile attribute a section becomes: the project's profile of its name, or of its name and a
// number, that has its shape; else none, and the first of those names that is free.
struct ProfileChoice {
	API_AttributeIndex index;
	GS::UniString      name;
};

ProfileChoice ChooseProfile (const ProjectState& project, const PlannedSection& section)
{
	for (int n = 1;; ++n) {
		const GS::UniString name ((n == 1 ? section.name : section.name + " " + std::to_string (n)).c_str ());
		const AttributeData* named = FindAttributeByName (project, API_ProfileID, name);
		if (named == nullptr)
			return { API_AttributeIndex (0), name };
		const std::optional<std::vector<std::vector<API_Coord>>> contours = OneSkinContours (*named);
		if (contours.has_value () && SameContours (*contours, section.contours))
			return { named->attribute.header.index, name };
	}
}

// Whether any section would make a new profile attribute in the open project.
bool MakesProfiles (const Plan& plan)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	return std::any_of (plan.sections.begin (), plan.sections.end (),
						[&] (const PlannedSection& section) { return ChooseProfile (session.project, section).index.ToInt32_Deprecated () == 0; });
}

// A profile of the section as one skin, usable for columns and beams, in the columns' default
// building material.
API_AttributeIndex MakeProfile (const PlannedSection& section, const GS::UniString& name)
{
	HatchObject hatch;
	GS::Array<Geometry::Point2<double>> coords { {} };
	GS::Array<UInt32> ends { 0 };
	for (const std::vector<API_Coord>& contour : section.contours) {
		for (const API_Coord& p : contour)
			coords.Push ({ p.x, p.y });
		coords.Push ({ contour.front ().x, contour.front ().y });
		ends.Push (coords.GetSize () - 1);
	}
	hatch.SetPolygonGeometry (coords, {}, ends);
	hatch.SetBuildMatIdx (API_AttributeIndex (1));
	hatch.SetHatchFlags (HatchFlag_FromBuildingMaterial);
	ProfileSkinData skin;
	skin.flags = ProfileSkin_Core | ProfileSkin_VisibleCutEndLines;
	skin.edges.SetSize (coords.GetSize ());
	hatch.SetProfileSkinData (skin);
	auto image = std::make_shared<ProfileVectorImage> ();
	image->AddHatch (hatch, {});
	API_Attribute record {};
	record.profile.beamType = record.profile.coluType = true;
	const API_AttributeIndex index = AddAttribute (API_ProfileID, name, &record);
	ChangeAttributeDefinition (API_ProfileID, index, [&] (AttributeDefinitionData& data) { data.profileImage = image; });
	return index;
}

std::vector<API_AttributeIndex> ProfilesFor (const Plan& plan)
{
	std::vector<API_AttributeIndex> profiles;
	for (const PlannedSection& section : plan.sections) {
		ProfileChoice choice;
		{
			Session& session = TheSession ();
			Lock lock (session.mutex);
			choice = ChooseProfile (session.project, section);
		}
		profiles.push_back (choice.index.ToInt32_Deprecated () != 0 ? choice.index : MakeProfile (section, choice.name));
	}
	return profiles;
}

// The segments of a profiled column or beam take its profile, their nominal sizes its bounds.
template <typename Segments>
void UseProfile (Segments& segments, API_AttributeIndex profile)
{
	for (auto& segment : segments) {
		segment.assemblySegmentData.modelElemStructureType = API_ProfileStructure;
		segment.assemblySegmentData.profileAttr = profile;
		segment.assemblySegmentData.circleBased = false;
	}
}

API_Guid Place (const Planned& e, const Plan& plan, const std::vector<API_Guid>& placed, const std::vector<API_AttributeIndex>& profiles)
{
	const PlannedStory& story = plan.stories[e.story];
	const short floor = story.index;
	const double offset = e.bottom - story.level;
	API_Element element {};
	ElementMemoData memo;
	API_Guid guid {};
	const auto stored = [&] (const API_Guid& made) {
		guid = made;
		GetStoredElement (guid, element, &memo);
	};
	if (e.kind == Planned::Route) {
		MEPRouteSpec route;
		route.domain = static_cast<ACAPI::MEP::Domain> (e.domain);
		for (const Vec& point : e.path.empty () ? std::vector<Vec> { e.from, e.to } : e.path)
			route.points.push_back ({ point.x, point.y, point.z });
		route.shape = e.rectangular ? ACAPI::MEP::ConnectorShape::Rectangular : ACAPI::MEP::ConnectorShape::Circular;
		route.width = e.width;
		route.height = e.depth;
		if (std::any_of (e.legs.begin (), e.legs.end (), [&] (const RouteLeg& leg) { return leg.width != e.width || leg.depth != e.depth; }))
			for (const RouteLeg& leg : e.legs)
				route.segmentSizes.emplace_back (leg.width, leg.depth);
		{
			Session& session = TheSession ();
			Lock lock (session.mutex);
			route.preferenceTable = MEPFirstSegmentTable (session.project, e.domain);
		}
		route.floorInd = floor;
		return AddMEPRoute (route);
	}
	if (e.kind == Planned::Component) {
		std::vector<MEPPortSpec> ports;
		for (const Planned::ComponentPort& port : e.ports) {
			MEPPortSpec spec;
			spec.name = GS::UniString (port.name.c_str ());
			spec.offset = { port.at.x - e.origin.x, port.at.y - e.origin.y, port.at.z - e.origin.z };
			spec.direction = { port.facing.x, port.facing.y, port.facing.z };
			spec.shape = e.rectangular ? ACAPI::MEP::ConnectorShape::Rectangular : ACAPI::MEP::ConnectorShape::Circular;
			spec.width = port.width;
			spec.height = port.height;
			spec.flowDirection = static_cast<ACAPI::MEP::FlowDirection> (port.flow);
			ports.push_back (spec);
		}
		return AddMEPComponent (e.component, static_cast<ACAPI::MEP::Domain> (e.domain), { e.origin.x, e.origin.y, e.origin.z }, ports, 0, {}, floor);
	}
	switch (e.kind) {
		case Planned::Route:
		case Planned::Component:
			break;
		case Planned::Wall: {
			// Added whole, its offset and name in the record it is made with: no second write
			// of every wall.
			element = WallRecord (e.beg, e.end, e.thickness, e.height, floor);
			element.wall.bottomOffset = offset;
			if (e.name.has_value ())
				memo.elemInfoString = GS::UniString (e.name->c_str ());
			guid = AddElement (element, memo);
			break;
		}
		case Planned::Slab:
			stored (AddSlab (e.contours, e.thickness, offset + e.thickness, floor));
			break;
		case Planned::Column:
			stored (AddColumn (e.beg, e.width, e.depth, e.height, floor));
			element.column.bottomOffset = offset;
			element.column.axisRotationAngle = e.angle;
			if (e.circle && memo.columnSegments.has_value () && !memo.columnSegments->empty ())
				memo.columnSegments->front ().assemblySegmentData.circleBased = true;
			if (e.section.has_value () && memo.columnSegments.has_value ())
				UseProfile (*memo.columnSegments, profiles[*e.section]);
			break;
		case Planned::Beam:
			stored (AddBeam (e.beg, e.end, e.width, e.height, offset, floor));
			if (e.circle && memo.beamSegments.has_value () && !memo.beamSegments->empty ())
				memo.beamSegments->front ().assemblySegmentData.circleBased = true;
			if (e.section.has_value () && memo.beamSegments.has_value ())
				UseProfile (*memo.beamSegments, profiles[*e.section]);
			break;
		case Planned::Door:
		case Planned::Window:
			stored (AddWallOpening (e.kind == Planned::Door ? API_DoorID : API_WindowID, placed[e.host], e.objLoc, e.width, e.height, e.sill));
			break;
		case Planned::Zone:
			stored (AddZone (e.contours.front (), GS::UniString (e.roomName.c_str ()), GS::UniString (e.name.value_or (std::string ()).c_str ()), floor));
			element.zone.roomHeight = e.height;
			element.zone.bottomOffset = offset;
			break;
		case Planned::Morph:
			stored (AddMorph (e.body, { e.origin.x, e.origin.y, offset }, floor));
			break;
		case Planned::Object: {
			API_Element object = MakeElement (API_ObjectID, floor);
			object.object.pos = { e.origin.x, e.origin.y };
			object.object.level = offset;
			object.object.angle = e.angle;
			object.object.xRatio = object.object.yRatio = 1.0;
			stored (AddElement (object));
			break;
		}
	}
	if (e.kind != Planned::Wall) {
		if (e.name.has_value ())
			memo.elemInfoString = GS::UniString (e.name->c_str ());
		SetStoredElement (element, memo);
	}
	// A wall's openings, once it stands where it goes: each centred in the wall's thickness.
	if (!e.holes.empty ()) {
		const Vec beg { e.beg.x, e.beg.y, 0.0 };
		const Vec along = Unit (Vec { e.end.x - e.beg.x, e.end.y - e.beg.y, 0.0 }).value_or (Vec { 1.0, 0.0, 0.0 });
		const Vec left { -along.y, along.x, 0.0 };
		for (const Planned::Hole& hole : e.holes) {
			const Vec centre = beg + along * hole.along + left * (e.thickness / 2.0);
			AddWallOpeningElement (guid, { centre.x, centre.y, hole.z }, hole.width, hole.height);
		}
	}
	return guid;
}

// A route of the file's segments: each rigid segment keeps the GlobalId of the segment its leg came
// from as its external one, so that every joined segment finds its part, and that segment's
// properties as its local ones, so that none of a joined segment's are lost; the end ports take the
// flow of the file's ports there (a cable carrier has no flow). The route itself keeps what its
// first segment's product gave it (Apply), the one whose GlobalId it keeps.
void TakeFileSegments (ProjectState& project, const API_Guid& guid, const Planned& e)
{
	const MEPObjectData* route = FindMEPObject (project, guid);
	if (route == nullptr)
		return;
	const std::vector<API_Guid> segments = route->segments, ports = route->ports;
	for (size_t k = 0; k < segments.size () && k < e.legs.size (); ++k) {
		const MEPObjectData* segment = FindMEPObject (project, segments[k]);
		if (segment == nullptr)
			continue;
		const RouteLeg& leg = e.legs[k];
		for (const API_Guid& rigid : std::vector<API_Guid> (segment->rigidSegments)) {
			ElementIfcData data;
			if (IfcGuidOfGlobalId (leg.globalId).has_value ())
				data.mergedFrom = leg.globalId;
			data.properties = leg.properties;
			SetElementIfcData (project, rigid, std::move (data));
		}
	}
	if ((e.domain == 0 || e.domain == 1) && ports.size () >= 2) {
		MEPData& data = EditMEP (project);
		data.ports.at (ports.front ()).flowDirection = e.flowAtFrom;
		data.ports.at (ports.back ()).flowDirection = e.flowAtTo;
	}
}

// A branch runs along its main axis, its branch off it at the file's angle and distance.
void TakeBranchShape (ProjectState& project, const API_Guid& guid, const Planned& e)
{
	if (FindMEPObject (project, guid) == nullptr)
		return;
	MEPObjectData& branch = EditMEP (project).objects.at (guid);
	branch.orientation.direction = { e.mainDirection.x, e.mainDirection.y, e.mainDirection.z };
	branch.orientation.rotation = MEPPerpendicular (branch.orientation.direction);
	branch.branchAngle = e.branchAngle;
	branch.branchLength = e.branchLength;
}

void Apply (const Plan& plan, bool merge)
{
	if (!merge) {
		bool open = false;
		{
			Session& session = TheSession ();
			Lock lock (session.mutex);
			open = session.projectOpen;
		}
		if (open)
			FireProjectEvent (APINotify_Close);
		NewProject ();
	}
	for (const PlannedStory& story : plan.stories)
		if (story.isNew)
			SetStory (story.index, story.level, GS::UniString (story.name.c_str ()));
	if (!merge) {
		// A new project's own stories give way to the file's.
		std::vector<short> extra;
		{
			Session& session = TheSession ();
			Lock lock (session.mutex);
			for (const API_StoryType& story : session.project.stories)
				if (std::none_of (plan.stories.begin (), plan.stories.end (), [&] (const PlannedStory& s) { return s.index == story.index; }))
					extra.push_back (story.index);
		}
		for (const short index : extra)
			RemoveStory (index);
		SetActiveStory (0);
	}
	const std::vector<API_AttributeIndex> profiles = ProfilesFor (plan);
	std::vector<API_Guid> placed;
	for (const Planned& e : plan.elements)
		placed.push_back (e.joined ? APINULLGuid : Place (e, plan, placed, profiles));
	{
		Session& session = TheSession ();
		Lock lock (session.mutex);
		for (size_t i = 0; i < plan.elements.size (); ++i) {
			const Planned& e = plan.elements[i];
			if (e.joined)
				continue;
			ElementIfcData data;
			if (IfcGuidOfGlobalId (e.globalId).has_value ())
				data.mergedFrom = e.globalId;
			data.properties = e.properties;
			if (!data.mergedFrom.empty () || !data.properties.empty ())
				SetElementIfcData (session.project, placed[i], std::move (data));
			if (e.kind == Planned::Route)
				TakeFileSegments (session.project, placed[i], e);
			if (e.kind == Planned::Component && e.component == "Branch")
				TakeBranchShape (session.project, placed[i], e);
		}
		for (const auto& [a, b] : plan.connections)
			ConnectMEPElementsWhereTheyMeet (session.project, placed[a], placed[b]);
	}
	if (plan.skipped > 0)
		WriteReportLine (GS::UniString (("IFC: " + std::to_string (plan.skipped) + " entities of types the reader does not take were skipped.").c_str ()), false);
	if (plan.uncut > 0)
		WriteReportLine (GS::UniString (("IFC: " + std::to_string (plan.uncut) + " boolean cuts the reader does not make were left out; their bodies are taken whole.").c_str ()), false);
	for (const auto& [why, count] : plan.services)
		WriteReportLine (GS::UniString (("IFC: " + std::to_string (count) + " services elements became Morphs of their bodies, not MEP elements: " + why + ".").c_str ()), false);
	if (!merge)
		FireProjectEvent (APINotify_Open);
}

}

}

// The report window says why a file does not read, as Archicad's import report does.
static GSErrCode Refuse (const std::string& problem)
{
	WriteReportLine (GS::UniString (("IFC: the file was not read: " + problem).c_str ()), false);
	return APIERR_GENERAL;
}

// The body of each product of the GlobalIds, absolute, in metres, handed to `take`; a text that does
// not read gives none, and a body that does not read is left out: the record stands.
template <typename Take>
static void ForEachBodyOf (std::string_view text, const std::unordered_set<std::string>& globalIds, const Take& take)
{
	using namespace ifcread;
	step::File file;
	std::string problem;
	if (globalIds.empty () || !step::Parse (text, file, problem))
		return;
	try {
		FileModel model (file);
		for (const step::Instance& product : file.instances) {
			const std::optional<std::string> globalId = FileModel::TextArg (product, 0);
			if (product.args.size () < 7 || !globalId.has_value () || !globalIds.contains (*globalId))
				continue;
			try {
				take (*globalId, model.Body (product, model.Placement (FileModel::Arg (product, 5))));
			} catch (const std::exception&) {
			}
		}
	} catch (const std::exception&) {
	}
}

std::unordered_map<std::string, IfcSweptBody> IfcSweptBodiesOf (std::string_view text, const std::unordered_set<std::string>& globalIds)
{
	std::unordered_map<std::string, IfcSweptBody> bodies;
	ForEachBodyOf (text, globalIds, [&] (const std::string& globalId, const ifcread::Solids& solids) {
		std::string why;
		if (const std::optional<ifcread::SweptSection> swept = ifcread::SweptSectionOf (solids, why))
			bodies[globalId] = { { swept->from.x, swept->from.y, swept->from.z }, { swept->to.x, swept->to.y, swept->to.z }, swept->rectangular,
								 swept->width, swept->height };
	});
	return bodies;
}

std::unordered_map<std::string, IfcFaceLoops> IfcFacedBodiesOf (std::string_view text, const std::unordered_set<std::string>& globalIds)
{
	std::unordered_map<std::string, IfcFaceLoops> bodies;
	const auto coordinates = [] (const ifcread::Loop& loop) {
		std::vector<API_Coord3D> points;
		for (const auto& p : loop)
			points.push_back ({ p.x, p.y, p.z });
		return points;
	};
	ForEachBodyOf (text, globalIds, [&] (const std::string& globalId, const ifcread::Solids& solids) {
		if (solids.unread || !solids.extrusions.empty () || solids.faces.empty ())
			return;
		IfcFaceLoops loops;
		for (const ifcread::Face& face : solids.faces) {
			loops.push_back (coordinates (face.outer));
			for (const ifcread::Loop& hole : face.holes)
				loops.push_back (coordinates (hole));
		}
		bodies[globalId] = std::move (loops);
	});
	return bodies;
}

namespace ifcread {

const char* KindName (Planned::Kind kind)
{
	static const char* const names[] = { "wall", "slab", "column", "beam", "door", "window", "zone", "morph", "object", "route", "MEP component" };
	return names[kind];
}

// The first coordinate or size of a planned element that lies outside the model's range, with what
// it is; none when all lie within.
std::optional<std::string> OutsideTheModel (const Planned& e)
{
	using model::IsWithinModelRange;
	std::optional<std::string> found;
	const auto value = [&] (double v, const char* what) {
		if (!found.has_value () && !IsWithinModelRange (v))
			found = std::string (what) + " " + model::FaultNumberText (v);
	};
	const auto point = [&] (const auto& p, const char* what) {
		value (p.x, what);
		value (p.y, what);
		if constexpr (requires { p.z; })
			value (p.z, what);
	};
	point (e.beg, "a point");
	point (e.end, "a point");
	point (e.origin, "its origin");
	point (e.from, "a point of its axis");
	point (e.to, "a point of its axis");
	for (const Vec& p : e.path)
		point (p, "a point of its axis");
	for (const std::vector<API_Coord>& contour : e.contours)
		for (const API_Coord& p : contour)
			point (p, "a point of its outline");
	for (const Modeler::MeshBodyVertex& v : e.body.vertices)
		point (v, "a point of its body");
	for (const Planned::ComponentPort& port : e.ports)
		point (port.at, "a port");
	value (e.bottom, "its bottom");
	value (e.bottom + e.height, "its top");
	for (const double size : { e.thickness, e.width, e.depth, e.height, e.objLoc, e.sill })
		value (size, "a size");
	return found;
}

}

GSErrCode IfcOpenOrMergeForeign (std::string_view text, bool merge)
{
	using namespace ifcread;
	using namespace model;
	step::File file;
	std::string problem;
	if (!step::Parse (text, file, problem))
		return Refuse (problem);
	const bool known = std::any_of (file.schemas.begin (), file.schemas.end (), [] (const std::string& schema) {
		return schema == "IFC2X3" || schema.starts_with ("IFC2X3_") || schema == "IFC4" || schema.starts_with ("IFC4_");
	});
	if (!known || file.schemas.size () != 1)
		return Refuse ("the schema is not IFC2X3 or IFC4");
	std::vector<API_StoryType> stories;
	{
		Session& session = TheSession ();
		Lock lock (session.mutex);
		stories = session.project.stories;
	}
	Plan plan;
	try {
		plan = Planner (file, merge, stories).Run ();
	} catch (const std::exception& fault) {
		return Refuse (fault.what ());
	}
	// A slab is kept as Archicad keeps one: a void of its profile that leaves it makes no slab.
	for (const Planned& e : plan.elements)
		if (e.kind == Planned::Slab && !ContoursLieApart (e.contours))
			return Refuse ("the slab " + e.globalId + " has a hole that is not inside its outline, or that crosses or holds another hole");
	// What Archicad would refuse to place makes the whole file one that does not read, before the
	// project changes.
	for (const PlannedStory& story : plan.stories)
		if (!model::IsWithinModelRange (story.level))
			return Refuse ("the story " + story.name + " lies outside the model's range: its level " + model::FaultNumberText (story.level));
	for (const Planned& e : plan.elements)
		if (const std::optional<std::string> beyond = OutsideTheModel (e))
			return Refuse ("the " + std::string (KindName (e.kind)) + " " + e.globalId + " lies outside the model's range: " + *beyond);
	// A merge that needs a new profile needs the right to make one; open makes a project of its own.
	if (merge && MakesProfiles (plan))
		if (const GSErrCode err = CheckAttributeTypeEditable (API_ProfileID); err != NoError) {
			WriteReportLine (GS::UniString ("IFC: the file was not merged: making its profiles needs the Teamwork right to change profiles."), false);
			return err;
		}
	Apply (plan, merge);
	return NoError;
}

}
