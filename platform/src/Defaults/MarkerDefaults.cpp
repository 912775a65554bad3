// A new window or door built in code takes its tool's default marker, as one placed by the user does.
#include "Defaults/ToolDefaults.hpp"
#include "Elements/OpeningMarkers.hpp"

namespace acstub {

using namespace model;

API_Guid AddToolDefaultMarker (const API_Guid& opening)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const ElementData* owner = FindElement (session.project, opening);
	if (owner == nullptr)
		return APINULLGuid;
	const ToolDefaultData tool = ToolDefaultOf (session.project, owner->element.header.type);
	const Int32 libInd = tool.marker.has_value () ? tool.marker->element.object.libInd : 0;
	if (libInd < 1 || static_cast<size_t> (libInd) > session.project.libraryParts.size ())
		return APINULLGuid;
	return PutOpeningMarker (session.project, opening, tool.marker->element, tool.marker->memo);
}

}
