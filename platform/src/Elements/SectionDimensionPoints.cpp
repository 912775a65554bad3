// The points that witness references name on section elements.
#include "Elements/SectionDimensionPoints.hpp"

namespace acstub::model {

bool ResolveSectionElementPoint (const ProjectState&, const ElementData&, bool, Int32, Int16, Int16, UInt32, API_Coord3D&)
{
	return false;
}

}
