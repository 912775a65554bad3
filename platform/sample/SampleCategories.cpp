// The sample project's element category values: the walls, the first column and slab, and
// the wall tool's default.
#include "SampleParts.hpp"

#include "StandIn/Project.hpp"

using namespace acstub;

namespace {

// The value positions of the standard categories.
constexpr size_t LoadBearing = 0;
constexpr size_t Exterior = 0;
constexpr size_t Interior = 1;
constexpr size_t Existing = 0;

std::vector<API_Element> StoredOfType (API_ElemTypeID type)
{
	std::vector<API_Element> elements;
	for (const API_Guid& guid : GetAllElementGuids ()) {
		API_Element element {};
		if (GetStoredElement (guid, element) && element.header.type.typeID == type)
			elements.push_back (element);
	}
	return elements;
}

}

void AddSampleCategories ()
{
	// The thick walls are the outline of the house and carry it; the thin ones are interior walls.
	for (const API_Element& wall : StoredOfType (API_WallID)) {
		const bool outer = wall.wall.thickness > 0.2;
		ChooseElementCategoryValue (wall.header.guid, API_ElemCategory_Position, outer ? Exterior : Interior);
		if (outer)
			ChooseElementCategoryValue (wall.header.guid, API_ElemCategory_StructuralFunction, LoadBearing);
	}
	if (const std::vector<API_Element> columns = StoredOfType (API_ColumnID); !columns.empty ())
		ChooseElementCategoryValue (columns.front ().header.guid, API_ElemCategory_StructuralFunction, LoadBearing);
	if (const std::vector<API_Element> slabs = StoredOfType (API_SlabID); !slabs.empty ())
		ChooseElementCategoryValue (slabs.front ().header.guid, API_ElemCategory_RenovationStatus, Existing);
	ChooseCategoryDefault (API_WallID, API_ElemCategory_StructuralFunction, LoadBearing);
}
