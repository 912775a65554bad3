// What a change of a placed route keeps consistent: the parts that follow from its nodes and
// segments (rigid segments, elbows, transitions, end ports). Internal to acplatform.
#pragma once

#include "MEP/MEPStore.hpp"

namespace acstub::model {

API_Coord3D MEPDifference (const API_Coord3D& a, const API_Coord3D& b);
double      MEPLength (const API_Coord3D& v);
API_Coord3D MEPUnit (const API_Coord3D& v);
API_Coord3D MEPPerpendicular (const API_Coord3D& direction);

// After a node moved or a segment's section changed: the rigid segments follow their segment, an
// elbow stands where the route turns and a transition where two sections meet (made or removed as
// needed, kept with their guids otherwise), and the end ports take the end segments' section.
void RefreshMEPRouteParts (ProjectState& project, const API_Guid& route);

// What keeps two ports from joining physically, in the order Archicad tells it: they stand at one
// place, face each other (opposite directions), and have one shape and one size.
enum class MEPPortMismatch { None, Place, Direction, Shape, Size };
MEPPortMismatch MEPPortsMismatch (const MEPPortData& a, const MEPPortData& b);
// Shape and size only: whether the two could be joined once brought together.
MEPPortMismatch MEPPortsMisfit (const MEPPortData& a, const MEPPortData& b);

// After an element's ports moved or turned: a port that no longer meets the port it was connected
// to is connected no more, on both sides, so that every reader (ports, connectability,
// distribution systems) agrees with the geometry.
void DropConnectionsPulledApart (MEPData& data, const std::vector<API_Guid>& ports);

// The route changed: a new stamp on its header and a change event.
void MarkMEPElementChanged (Session& session, const API_Guid& guid);

}
