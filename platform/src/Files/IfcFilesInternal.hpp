// What the IFC files' writing, reading and geometry share. Internal to the Files domain.
#pragma once

#include "Core/ProjectState.hpp"
#include "ObjectAPI/IfcIdentity.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace IO {
class Location;
}

namespace acstub {

namespace model {
struct IfcPropertySet;
}

// ---- the operations (IfcFiles.cpp) ---------------------------------------------------------

bool IfcProjectOpen ();
std::string IfcPath (const IO::Location* location);
bool IfcUsablePath (const std::string& path);
// The project's translator at its place in the list; none past its end.
std::optional<model::IfcTranslatorData> IfcTranslatorAt (Int32 position);

// ---- writing (IfcWriting.cpp) --------------------------------------------------------------

API_Guid IfcProjectGuid ();
API_Guid IfcSiteGuid ();
API_Guid IfcBuildingGuid ();

// The id of something written for the element under a name: 'P' a property set of the name, 'R'
// its relation ... The same in every save.
API_Guid IfcNamedGuid (const API_Guid& guid, const std::string& name, char role);

// A STEP string of UTF-8 text.
std::string IfcText (const std::string& text);
// A STEP real ("2.5", "1.E-05", "-3.E+20"): the shortest decimal that reads back as the value, its
// decimal point moved `shift` places to the right (a length in millimetres is its metres moved by
// 3, so a reader that moves it back has the metres bit for bit). None for an infinity or a NaN,
// which STEP has no real for, nor for a value that the shift carries past the doubles.
std::optional<std::string> IfcRealText (double value, int shift = 0);
// The same where the file must have a real: throws IfcNotAReal where there is none, and the save
// that meets it writes no file.
std::string IfcReal (double value, int shift = 0);
struct IfcNotAReal : std::range_error {
	IfcNotAReal () : std::range_error ("a value that is no finite number") {}
};

// The elements that a save exports (1 to 5, as API_SavePars_Ifc has them), in creation order.
std::vector<model::ElementPtr> IfcChosenElements (const model::ProjectState& project, short activeStory, Int32 elementsToExport);

// Writes the file in the translator's schema and length unit; the label names the translator in
// the file's header.
GSErrCode IfcWrite (const std::string& path, bool zipped, Int32 elementsToExport, const model::IfcTranslatorData& translator, const std::string& label);

// How an element's kind goes out in a schema: its entity and what the file writes after Tag (null:
// nothing; IFC2X3 lacks several IFC4 entities and predefined types).
struct IfcSchemaEntity {
	const char* entity;
	const char* predefined;
};
IfcSchemaEntity IfcEntityIn (const model::IfcKind& kind, bool ifc2x3);

// ---- attributes (IfcAttributes.cpp) ---------------------------------------------------------

// The attributes that the elements (with their markers and the parts they carry) and the MEP
// objects refer to, and those these refer to in turn, as the project file writes them: the record
// the file carries so that open and merge can give every reference an attribute of the project.
std::string IfcAttributesRecordOf (const model::ProjectState& project, const std::vector<model::ElementPtr>& elements,
								   const std::map<API_Guid, std::vector<const model::ElementData*>>& carried, const std::vector<API_Guid>& mep);
// The attributes of such a record; throws std::runtime_error naming what does not read.
std::vector<model::AttributeData> IfcAttributesFromRecord (const std::string& text);
// The types of which the project lacks an attribute of the file by name: what taking them would make.
std::set<API_AttrTypeID> IfcAttributeTypesToMake (const model::ProjectState& project, const std::vector<model::AttributeData>& attributes);

// The file's attributes in the project: each is the project's attribute of its type and name,
// made (with the file's definition, its references mapped in turn) where the project has none.
class IfcAttributeMap {
public:
	IfcAttributeMap (model::ProjectState& project, std::vector<model::AttributeData> attributes);

	// The project's index for an index of the file; one the file does not carry stays when it names
	// an attribute of the project, else it is the type's first.
	API_AttributeIndex Map (API_AttrTypeID type, API_AttributeIndex index) const;
	// Every reference of the element so mapped.
	void Apply (model::ElementData& element) const;

private:
	const model::ProjectState&                                   project;
	std::map<std::pair<API_AttrTypeID, Int32>, API_AttributeIndex> indices;
};

// ---- reading (IfcReading.cpp) --------------------------------------------------------------

// Open makes a new untitled project of the file's elements; merge adds them to the open project.
GSErrCode IfcOpenOrMerge (const std::string& path, bool merge);

// A measure of a file whose length unit holds `metresPerUnit` metres, in metres (of the power
// given: 2 for areas, 3 for volumes). A unit of 10^k metres moves the decimal point of the number
// the file wrote, so 3800 mm reads 3.8 exactly (multiplying by 0.001 rounds twice); other
// units multiply by their factor.
double IfcInMetres (double value, int power, double metresPerUnit);
// The same of a number whose text the file spelled (empty: the double says all the text does);
// the point moves on those digits, so 17 of them in millimetres read as the metres they spell.
double IfcInMetres (double value, std::string_view spelled, int power, double metresPerUnit);

// ---- geometry (IfcGeometry.cpp) ------------------------------------------------------------

// The element's place on its story: origin and direction in the plan, height above the story.
struct IfcPlace {
	double x = 0.0, y = 0.0, z = 0.0, dx = 1.0, dy = 0.0;
};

IfcPlace IfcPlaceOf (const model::ElementData& data);

// The curtain wall that a frame, panel, junction or accessory is part of (null when its record
// names none); nothing for any other element. Such parts are placed in and aggregated by it.
std::optional<API_Guid> IfcCurtainWallPartOwner (const model::StoredRecord& element);

// The outline of an element of polygons: the first contour, without its closing point.
std::vector<API_Coord> IfcOutline (const ElementMemoData& memo);

// A placement's absolute frame: its origin and the direction of its x axis in the plan; z stays up.
struct IfcAxes {
	double x = 0.0, y = 0.0, z = 0.0, dx = 1.0, dy = 0.0;
};

// The DATA section as it is written: entity ids in order, from 1. The model is in metres; what
// goes out is in the file's length unit, areas and volumes in its square and cube.
class IfcWriter {
public:
	std::ostringstream out;
	bool   ifc2x3 = false;
	double unitsPerMetre = 1.0;
	int    ownerHistory = 0;	// IFC2X3 roots name one; 0: none
	// The file's units of lengths, areas, volumes and plane angles, as API_PropertyMeasureType
	// counts them (0 and the default measure: none).
	int    measureUnits[6] = {};
	// Each enumeration definition's list of options, written once under a name of its own.
	std::map<API_Guid, int> enumerations;
	std::set<std::string>   enumerationNames;
	// What is being written ("the Wall 2fX..."), for the report of a value that cannot go out.
	std::string writing;

	// A measure of the length unit to the power given (1 lengths, 2 areas, 3 volumes) in the file's
	// unit; none where it has no real there. A unit of 10^-k metres moves the decimal point.
	std::optional<std::string> Measure (double value, int power) const
	{
		const int digits = unitsPerMetre == 1000.0 ? 3 : unitsPerMetre == 100.0 ? 2 : unitsPerMetre == 1.0 ? 0 : -1;
		if (digits >= 0)
			return IfcRealText (value, digits * power);
		for (int k = 0; k < power; ++k)
			value *= unitsPerMetre;
		return IfcRealText (value);
	}
	std::string Length (double metres) const { return Required (Measure (metres, 1)); }
	std::string Area (double squareMetres) const { return Required (Measure (squareMetres, 2)); }
	std::string Volume (double cubicMetres) const { return Required (Measure (cubicMetres, 3)); }
	static std::string Required (std::optional<std::string> real)
	{
		if (!real.has_value ())
			throw IfcNotAReal ();
		return std::move (*real);
	}
	// A root entity's GlobalId and owner history, with the comma after them.
	std::string Root (const std::string& globalId) const
	{
		return "'" + globalId + "'," + (ownerHistory > 0 ? Ref (ownerHistory) : std::string ("$")) + ",";
	}

	int Add (const std::string& entity, const std::string& arguments)
	{
		out << "#" << next << "=" << entity << "(" << arguments << ");\n";
		return next++;
	}
	static std::string Ref (int id) { return "#" + std::to_string (id); }
	static std::string Refs (const std::vector<int>& ids)
	{
		std::string list;
		for (int id : ids)
			list += (list.empty () ? "#" : ",#") + std::to_string (id);
		return "(" + list + ")";
	}
	int Point (double x, double y, double z) { return Add ("IFCCARTESIANPOINT", "(" + Length (x) + "," + Length (y) + "," + Length (z) + ")"); }
	int Placement (int relativeTo, const IfcPlace& place)
	{
		const int point = Point (place.x, place.y, place.z);
		const int axis = Add ("IFCDIRECTION", "(0.,0.,1.)");
		const int direction = Add ("IFCDIRECTION", "(" + IfcReal (place.dx) + "," + IfcReal (place.dy) + ",0.)");
		const int axes = Add ("IFCAXIS2PLACEMENT3D", Ref (point) + "," + Ref (axis) + "," + Ref (direction));
		const int placement = Add ("IFCLOCALPLACEMENT", (relativeTo > 0 ? Ref (relativeTo) : std::string ("$")) + "," + Ref (axes));
		const IfcAxes outer = relativeTo > 0 ? frames[relativeTo] : IfcAxes {};
		frames[placement] = { outer.x + outer.dx * place.x - outer.dy * place.y, outer.y + outer.dy * place.x + outer.dx * place.y, outer.z + place.z,
							  outer.dx * place.dx - outer.dy * place.dy, outer.dy * place.dx + outer.dx * place.dy };
		return placement;
	}
	// The absolute frame of a placement written here.
	IfcAxes FrameOf (int placement) const
	{
		const auto found = frames.find (placement);
		return found != frames.end () ? found->second : IfcAxes {};
	}

private:
	int next = 1;
	std::map<int, IfcAxes> frames;
};

// The 3D bodies of the elements a file writes, their gross bodies (walls uncut: their openings
// go out as voids), built once for the whole file.
class IfcBodies {
public:
	// MEP elements by guid beside the elements: each route part with its own piece of the route,
	// a route with the pieces of its segments that have no rigid segments.
	IfcBodies (const model::ProjectState& project, const std::vector<model::ElementPtr>& elements, const std::vector<API_Guid>& mep = {});
	~IfcBodies ();

	// What a body written was: an extrusion of the placement's plan (swept), and the least y of
	// its profile there.
	struct Written {
		bool   swept = false;
		double leastY = 0.0, greatestY = 0.0;	// of a swept body, across the placement
		bool   reversed = false;	// its first body lies beyond its last across the placement
	};

	// The element's "Body" representation in the coordinates of the placement given, written
	// into w with the model context; 0 when it has no body. Walls, slabs, columns and beams that
	// are prisms go out as an extruded area, everything else as faceted bodies (a face set in IFC4,
	// a faceted B-rep in IFC2X3).
	int Write (IfcWriter& w, int context, const API_Guid& element, int placement, Written* written = nullptr) const;

	// The building materials of the element's bodies, each once, in body order.
	std::vector<API_AttributeIndex> MaterialsOf (const API_Guid& element) const;

	// The holes that cut an element beside its body, each the body of an IfcOpeningElement in the
	// coordinates of the placement given: a beam's holes, or the hole an Opening element cuts.
	static std::vector<int> WriteHoles (IfcWriter& w, const model::ProjectState& project, int context, const model::ElementData& element, int placement);

private:
	struct Model;
	std::unique_ptr<Model> model;
};

// The IFC value type of a STEP keyword ("IFCLENGTHMEASURE": "IfcLengthMeasure"); an unknown
// keyword stays as it is.
std::string IfcValueTypeName (const std::string& keyword);
// The power of the length unit in a measure of the type: 1 for lengths, 2 areas, 3 volumes, else 0.
int IfcLengthPowerOf (const std::string& type);

// Each set related to its product, its own ids derived from the element's; a set that keeps no
// property is left out (IFC's sets are never empty).
void IfcWritePropertySets (IfcWriter& w, const API_Guid& element, int product, const std::vector<model::IfcPropertySet>& sets);

// Meshes of the file's products (a product's GlobalId, the mesh's guid now) whose surface points
// another program moved in the file: each polygon corner or level-line point takes the place of
// the point of the surface it stands for. A body of other faces than the mesh's own leaves the
// record as it is.
void IfcShapeMeshesAsFiled (model::ProjectState& project, std::string_view text, const std::vector<std::pair<std::string, API_Guid>>& products);

// ---- MEP elements (IfcMEPWriting.cpp) -------------------------------------------------------

// The MEP objects that a save exports (1 to 5, as IfcChosenElements), in creation order: a route
// goes with all its parts when it or one of its parts is chosen.
std::vector<API_Guid> IfcChosenMEP (const model::ProjectState& project, short activeStory, Int32 elementsToExport);

// Where the MEP products go in the file being written.
struct IfcMEPTargets {
	int                                         bodyContext = 0;
	int                                         buildingPlacement = 0;
	const std::map<short, std::pair<int, int>>* storeys = nullptr;		// story index: storey, its placement
	std::map<short, std::vector<int>>*          contained = nullptr;	// story index: products it contains
	std::function<void (const API_Guid&, int)>  classify;				// the element's classifications onto its product
};

// Routes (with their segments and nodes in their record), rigid segments, elbows, transitions
// and components, each as its IFC entity with its body and the stand-in's record; the parts of a
// route aggregated into it, the rest contained in their storeys, and each MEP system a group of
// its products.
void IfcWriteMEP (IfcWriter& w, const model::ProjectState& project, const std::vector<API_Guid>& chosen, const IfcBodies& bodies, const IfcMEPTargets& targets);

// ---- reading the MEP elements (IfcMEPReading.cpp) ------------------------------------------

// The rigid segments of the file's products (a product's GlobalId, the segment's guid now) take
// the section and the length of their bodies in the file where those are straight sweeps of a
// circle or rectangle, as another program that resized or lengthened them writes them.
void IfcSizeMEPSegmentsAsFiled (model::ProjectState& project, std::string_view text, const std::vector<std::pair<std::string, API_Guid>>& products);

}
