// The zone boundary query: each zone's outline edge, stretch by stretch, with the element along it,
// the zone across it and the vertical surface the zone shows there, found when the query updates.
#include "ACAPI/ZoneBoundaryQuery.hpp"

#include "ACAPI/APIErrors.hpp"
#include "Elements/ElementAccess.hpp"
#include "Elements/ZoneEdges.hpp"
#include "ObjectAPI/ObjectAPIState.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/MeshBodies.hpp"

using namespace acstub::model;
using acstub::objectapi::MakeError;
using acstub::objectapi::ObjectCall;

namespace {

using ZoneBoundaryMap = std::map<API_Guid, std::vector<ACAPI::ZoneBoundary>>;

// The rectangle over one stretch of the edge, from the zone's bottom to its top: four vertices,
// four edges, one polygon of them.
ModelerAPI::MeshBody ZoneBoundarySurface (const ZoneEdge& edge, const ZoneEdgeRun& run, double bottom, double top)
{
	// Turns a distance along the edge into a point. On an edge from (0, 0) to (4, 0) with length
	// 4, a run from 1 to 3 gives the fractions 0.25 and 0.75 and so the points (1, 0) and (3, 0).
	const auto at = [&] (double t) {
		// The edge's own end points stand as they are, free of rounding.
		if (t >= edge.length)
			return edge.end;
		// An edge without length would divide by zero, so its fraction is 0.
		const double f = edge.length > 0.0 ? t / edge.length : 0.0;
		return API_Coord { edge.beg.x + (edge.end.x - edge.beg.x) * f, edge.beg.y + (edge.end.y - edge.beg.y) * f };
	};
	const API_Coord a = at (run.begin), b = at (run.end);
	acstub::MeshBodySpec spec;
	// The corners go along the bottom from a to b and back along the top, which makes each edge
	// below join neighbouring corners. Edges name vertices and the polygon names edges by numbers
	// that start at 1.
	spec.vertices = { { a.x, a.y, bottom }, { b.x, b.y, bottom }, { b.x, b.y, top }, { a.x, a.y, top } };
	spec.edges = { { 1, 2 }, { 2, 3 }, { 3, 4 }, { 4, 1 } };
	spec.polygons = { { 1, 2, 3, 4 } };
	return acstub::MakeMeshBody (spec);
}

std::vector<ACAPI::ZoneBoundary> ZoneBoundariesOf (const ProjectState& project, const ElementData& zone, const API_Token& token)
{
	const API_ZoneType& record = zone.element.zone;
	const API_StoryType* story = FindStory (project, zone.element.header.floorInd);
	// Without a story record the level counts as 0, and the zone's bottom offset alone gives the
	// height of its floor.
	const double bottom = (story != nullptr ? story->level : 0.0) + record.bottomOffset;
	const double height = record.roomHeight;
	std::vector<ACAPI::ZoneBoundary> boundaries;
	for (const ZoneEdge& edge : ZoneEdgesOf (project, zone)) {
		for (const ZoneEdgeRun& run : edge.runs) {
			const API_Guid across = ZoneAcross (project, zone, edge, run);
			const ModelerAPI::MeshBody body = ZoneBoundarySurface (edge, run, bottom, bottom + height);
			ModelerAPI::Polygon polygon;
			// The body has exactly one polygon, the rectangle, and its number is 1.
			body.GetPolygon (1, &polygon);
			// No zone across the stretch makes the boundary external, and its neighbour is then
			// the null guid. The area is the stretch's length times the room height: a run from 1
			// to 3 in a zone 2.7 high gives 5.4.
			boundaries.emplace_back (ACAPI::UniqueID (run.element, token), IsNullGuid (across), ACAPI::UniqueID (across, token),
									 (run.end - run.begin) * height, body, polygon);
		}
	}
	return boundaries;
}

}

namespace ACAPI {

ZoneBoundary::ZoneBoundary (const UniqueID& element, bool external, const UniqueID& neighbour, double area,
							const ModelerAPI::MeshBody& body, const ModelerAPI::Polygon& polygon) :
	element (element),
	external (external),
	neighbour (neighbour),
	area (area),
	body (body),
	polygon (polygon)
{
}

ZoneBoundaryQuery::ZoneBoundaryQuery (const API_Token& token) :
	token (token)
{
	// A constructor has no way to return an error, so the result of the call is dropped. The token
	// is not examined until Update.
	acstub::Call ("ACAPI::ZoneBoundaryQuery::ZoneBoundaryQuery");
}

// Answers from the result of the last update and never computes boundaries itself. A zone changed
// or deleted since then still gives its former boundaries, because the stored map is asked before
// the project.
Result<std::vector<ZoneBoundary>> ZoneBoundaryQuery::GetZoneBoundaries (const API_Guid& zone) const
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::ZoneBoundaryQuery::GetZoneBoundaries", GuidText (zone)))
		return *refused;
	if (boundaries == nullptr)
		return MakeError (APIERR_GENERAL, "The zone boundary query was not updated.");
	const auto found = boundaries->find (zone);
	if (found != boundaries->end ())
		return found->second;
	// From here on the answer is an error, and the project is read only to choose which one. The
	// lock is needed for that lookup, not for the map above.
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const ElementData* element = FindElement (session.project, zone);
	if (element == nullptr)
		return MakeError (APIERR_BADID);
	if (element->element.header.type.typeID != API_ZoneID)
		return MakeError (APIERR_BADELEMENTTYPE, "The element is not a Zone.");
	return MakeError (APIERR_GENERAL, "The Zone is newer than the last update of the query.");
}

Result<void> ZoneBoundaryQuery::Modifier::Update (GS::ProcessControl& /*processControl*/)
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::ZoneBoundaryQuery::Modifier::Update"))
		return *refused;
	if (!acstub::objectapi::IsValidToken (query.token))
		return MakeError (APIERR_BADPARS, "The API token is not valid.");
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// Archicad recomputes the boundaries in the model, so it asks for a modifier scope.
	if (!acstub::objectapi::ModelChangesAllowed (session))
		return MakeError (APIERR_NEEDSUNDOSCOPE);
	// The new map is filled on its own and put in place at the end, so an update refused above
	// leaves the previous result usable, and anyone still sharing the old map keeps it unchanged.
	auto found = std::make_shared<ZoneBoundaryMap> ();
	for (const API_Guid& guid : session.project.elementOrder) {
		const ElementData* element = FindElement (session.project, guid);
		// Only zones on the floor plan count, which are those with a null database guid. A zone
		// without any boundary still gets an entry, so asking for it later gives an empty list and
		// not an error.
		if (element != nullptr && element->element.header.type.typeID == API_ZoneID && IsNullGuid (element->database))
			(*found)[guid] = ZoneBoundariesOf (session.project, *element, query.token);
	}
	query.boundaries = std::move (found);
	return Ok ();
}

}
