// What the IFC files' writing, reading and geometry share. Internal to the Files domain.
#pragma once

#include "Core/ProjectState.hpp"

#include <sstream>
#include <string>
#include <vector>

namespace IO {
class Location;
}

namespace acstub {

// ---- the operations (IfcFiles.cpp) ---------------------------------------------------------

bool IfcProjectOpen ();
std::string IfcPath (const IO::Location* location);
bool IfcUsablePath (const std::string& path);

// ---- writing (IfcWriting.cpp) --------------------------------------------------------------

API_Guid IfcProjectGuid ();
API_Guid IfcSiteGuid ();
API_Guid IfcBuildingGuid ();

// A STEP string of UTF-8 text, and a STEP real.
std::string IfcText (const std::string& text);
std::string IfcReal (double value);

// The elements that a save exports (1 to 5, as API_SavePars_Ifc has them), in creation order.
std::vector<model::ElementPtr> IfcChosenElements (const model::ProjectState& project, short activeStory, Int32 elementsToExport);

GSErrCode IfcWrite (const std::string& path, bool zipped, Int32 elementsToExport, const std::string& translator);

// ---- reading (IfcReading.cpp) --------------------------------------------------------------

// Open makes a new untitled project of the file's elements; merge adds them to the open project.
GSErrCode IfcOpenOrMerge (const std::string& path, bool merge);

// ---- geometry (IfcGeometry.cpp) ------------------------------------------------------------

// The element's place on its story: origin and direction in the plan, height above the story.
struct IfcPlace {
	double x = 0.0, y = 0.0, z = 0.0, dx = 1.0, dy = 0.0;
};

IfcPlace IfcPlaceOf (const model::ElementData& data);

// The outline of an element of polygons: the first contour, without its closing point.
std::vector<API_Coord> IfcOutline (const ElementMemoData& memo);

// The DATA section as it is written: entity ids in order, from 1.
class IfcWriter {
public:
	std::ostringstream out;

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
	int Point (double x, double y, double z) { return Add ("IFCCARTESIANPOINT", "(" + IfcReal (x) + "," + IfcReal (y) + "," + IfcReal (z) + ")"); }
	int Placement (int relativeTo, const IfcPlace& place)
	{
		const int point = Point (place.x, place.y, place.z);
		const int axis = Add ("IFCDIRECTION", "(0.,0.,1.)");
		const int direction = Add ("IFCDIRECTION", "(" + IfcReal (place.dx) + "," + IfcReal (place.dy) + ",0.)");
		const int axes = Add ("IFCAXIS2PLACEMENT3D", Ref (point) + "," + Ref (axis) + "," + Ref (direction));
		return Add ("IFCLOCALPLACEMENT", (relativeTo > 0 ? Ref (relativeTo) : std::string ("$")) + "," + Ref (axes));
	}

private:
	int next = 1;
};

}
