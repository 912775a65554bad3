// The fixed English names of Archicad's element types.
#include "Converters/ElementTypes.hpp"

#include "ACAPI/APIElements.hpp"
#include "GSRoot/UniString.hpp"

#include <iterator>
#include <string>

namespace {

// Position i holds the name of type id i + 1.
constexpr const char* ElementTypeNames[] = {
	"Wall", "Column", "Beam", "Window", "Door", "Object", "Lamp", "Slab", "Roof", "Mesh",
	"Dimension", "RadialDimension", "LevelDimension", "AngleDimension", "Text", "Label", "Zone", "Hatch",
	"Line", "PolyLine", "Arc", "Circle", "Spline", "Hotspot", "CutPlane", "Camera", "CamSet", "Group",
	"SectElem", "Drawing", "Picture", "Detail", "Elevation", "InteriorElevation", "Worksheet", "Hotlink",
	"CurtainWall", "CurtainWallSegment", "CurtainWallFrame", "CurtainWallPanel", "CurtainWallJunction",
	"CurtainWallAccessory", "Shell", "Skylight", "Morph", "ChangeMarker", "Stair", "Riser", "Tread",
	"StairStructure", "Railing", "RailingToprail", "RailingHandrail", "RailingRail", "RailingPost",
	"RailingInnerPost", "RailingBaluster", "RailingPanel", "RailingSegment", "RailingNode",
	"RailingBalusterSet", "RailingPattern", "RailingToprailEnd", "RailingHandrailEnd", "RailingRailEnd",
	"RailingToprailConnection", "RailingHandrailConnection", "RailingRailConnection", "RailingEndFinish",
	"BeamSegment", "ColumnSegment", "Opening",
};

constexpr Int32 ElementTypeCount = static_cast<Int32> (std::size (ElementTypeNames));

// The two checks catch a name added or dropped and a last id that has moved. They do not see the
// order of the names in between, which has to be kept by hand.
static_assert (ElementTypeCount == 72);
static_assert (API_OpeningID == ElementTypeCount, "the name table follows Archicad's type ids");

}

GS::UniString GetElementTypeNonLocalizedName (API_ElemTypeID typeID)
{
	// Ids start at 1 and the table at 0: id 1 reads index 0, "Wall", and id 72 reads index 71,
	// "Opening". Id 0 and anything above 72 must not reach the table.
	if (typeID < 1 || typeID > ElementTypeCount)
		return "Unknown";
	return ElementTypeNames[typeID - 1];
}

API_ElemTypeID GetElementTypeFromNonLocalizedName (const GS::UniString& name)
{
	const std::string utf8 = name.ToUTF8 ();
	for (Int32 i = 0; i < ElementTypeCount; ++i) {
		// Compares the contents, as one side is a std::string. "Door" is found at index 4 and
		// gives id 5.
		if (ElementTypeNames[i] == utf8)
			return static_cast<API_ElemTypeID> (i + 1);
	}
	// No entry matched, and "Unknown" is not an entry either.
	return API_ZombieElemID;
}
