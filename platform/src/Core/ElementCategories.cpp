// An element's values in the project's element categories.
#include "Core/ElementCategories.hpp"

namespace acstub::model {

API_RenovationStatusType RenovationStatusOf (const ProjectState&, const ElementData&)
{
	return API_UndefinedStatus;
}

}
