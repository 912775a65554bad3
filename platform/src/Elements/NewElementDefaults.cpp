// The takers through which domains above the element store give a new element its tool's settings.
#include "Elements/NewElementDefaults.hpp"

#include <vector>

namespace acstub::model {

namespace {

std::vector<NewElementTaker>& NewElementTakers ()
{
	static std::vector<NewElementTaker> takers;
	return takers;
}

}

void AddNewElementTaker (NewElementTaker taker)
{
	NewElementTakers ().push_back (taker);
}

void GiveNewElementItsToolSettings (ProjectState& project, const API_Elem_Head& header)
{
	for (NewElementTaker taker : NewElementTakers ())
		taker (project, header);
}

}
