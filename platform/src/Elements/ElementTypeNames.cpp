// The names this Archicad shows for the element types.
#include "Elements/ElementTypeNames.hpp"

#include <iterator>

namespace acstub::model {

namespace {

// Position i holds the name of type id i + 1.
constexpr const char* LocalizedNames[] = {
	"Wall", "Column", "Beam", "Window", "Door", "Object", "Lamp", "Slab", "Roof", "Mesh",
	"Dimension", "Radial Dimension", "Level Dimension", "Angle Dimension", "Text", "Label", "Zone", "Fill",
	"Line", "Polyline", "Arc", "Circle", "Spline", "Hotspot", "Section", "Camera", "Camera Path", "Group",
	"Section Element", "Drawing", "Picture", "Detail", "Elevation", "Interior Elevation", "Worksheet", "Hotlink",
	"Curtain Wall", "Curtain Wall Segment", "Curtain Wall Frame", "Curtain Wall Panel", "Curtain Wall Junction",
	"Curtain Wall Accessory", "Shell", "Skylight", "Morph", "Change Marker", "Stair", "Riser", "Tread",
	"Stair Structure", "Railing", "Railing Toprail", "Railing Handrail", "Railing Rail", "Railing Post",
	"Railing Inner Post", "Railing Baluster", "Railing Panel", "Railing Segment", "Railing Node",
	"Railing Baluster Set", "Railing Pattern", "Railing Toprail End", "Railing Handrail End", "Railing Rail End",
	"Railing Toprail Connection", "Railing Handrail Connection", "Railing Rail Connection", "Railing End Finish",
	"Beam Segment", "Column Segment", "Opening",
};

// Only the number of names is checked here, 72 against the last id. Two names swapped within the
// list still compile, so a new name must go in at its id's own position.
static_assert (std::size (LocalizedNames) == API_OpeningID, "one name per element type id");

}

// Returns a pointer to a string literal, which callers must not free and must test for null before
// use.
const char* LocalizedElemTypeName (API_ElemTypeID id)
{
	// Tested before the subtraction below, since id 0 would index -1 and id 73 would index one
	// past the last name.
	if (id < API_WallID || id > API_OpeningID)
		return nullptr;
	// API_CutPlaneID is 25, so it reads index 24, "Section".
	return LocalizedNames[id - 1];
}

}
