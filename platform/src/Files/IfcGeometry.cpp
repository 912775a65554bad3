// The places of elements in IFC files: where an element stands on its story, and its plan outline.
#include "Files/IfcFilesInternal.hpp"
#include "Files/ProjectFile.hpp"
#include "Files/ZipArchive.hpp"
#include "ObjectAPI/IfcIdentity.hpp"
#include "ObjectAPI/IfcPropertySets.hpp"
#include "GSRoot/Utf.hpp"
#include "Core/DomainHooks.hpp"
#include "Elements/ElementStore.hpp"
#include "Elements/HotlinkInstances.hpp"
#include "Elements/OpeningMarkers.hpp"
#include "Elements/WallHosting.hpp"

#include "ACAPI/APIAddOnCommunication.hpp"
#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APIIFC.hpp"
#include "ACAPI/APIProjectEvents.hpp"
#include "ACAPI/APIProjectOperations.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "InputOutput/Location.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Ifc.hpp"
#include "StandIn/Project.hpp"
#include "StandIn/Selection.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <sstream>
#include <variant>

namespace acstub {

using namespace model;

namespace {

IfcPlace IfcDirected (double x, double y, double z, double angle)
{
	return { x, y, z, std::cos (angle), std::sin (angle) };
}

}

IfcPlace IfcPlaceOf (const ElementData& data)
{
	const StoredRecord& e = data.element;
	switch (e.header.type.typeID) {
		case API_WallID: {
			const double length = std::hypot (e.wall.endC.x - e.wall.begC.x, e.wall.endC.y - e.wall.begC.y);
			if (length <= 0.0)
				return { e.wall.begC.x, e.wall.begC.y, e.wall.bottomOffset, 1.0, 0.0 };
			return { e.wall.begC.x, e.wall.begC.y, e.wall.bottomOffset, (e.wall.endC.x - e.wall.begC.x) / length, (e.wall.endC.y - e.wall.begC.y) / length };
		}
		case API_BeamID: {
			const double length = std::hypot (e.beam.endC.x - e.beam.begC.x, e.beam.endC.y - e.beam.begC.y);
			if (length <= 0.0)
				return { e.beam.begC.x, e.beam.begC.y, e.beam.level, 1.0, 0.0 };
			return { e.beam.begC.x, e.beam.begC.y, e.beam.level, (e.beam.endC.x - e.beam.begC.x) / length, (e.beam.endC.y - e.beam.begC.y) / length };
		}
		case API_ColumnID: return IfcDirected (e.column.origoPos.x, e.column.origoPos.y, e.column.bottomOffset, e.column.axisRotationAngle);
		case API_ObjectID: return IfcDirected (e.object.pos.x, e.object.pos.y, e.object.level, e.object.angle);
		case API_LampID: return IfcDirected (e.lamp.pos.x, e.lamp.pos.y, e.lamp.level, e.lamp.angle);
		case API_ZoneID: return { e.zone.pos.x, e.zone.pos.y, e.zone.bottomOffset, 1.0, 0.0 };
		case API_SlabID: return { 0.0, 0.0, e.slab.level, 1.0, 0.0 };
		default: return {};
	}
}

std::vector<API_Coord> IfcOutline (const ElementMemoData& memo)
{
	std::vector<API_Coord> outline;
	if (!memo.coords.has_value () || !memo.pends.has_value () || memo.pends->size () < 2)
		return outline;
	const std::vector<API_Coord>& coords = *memo.coords;
	const Int32 end = std::min<Int32> ((*memo.pends)[1], static_cast<Int32> (coords.size ()) - 1);
	for (Int32 i = 1; i < end; ++i)
		outline.push_back (coords[i]);
	return outline;
}


}
