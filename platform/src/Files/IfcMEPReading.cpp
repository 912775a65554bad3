// Reading the MEP elements back from the stand-in's own IFC files where another program changed
// their bodies: a rigid segment whose body the file gives as a straight sweep of a circle or a
// rectangle takes that section, and its straight run stands where the body does, so a segment
// lengthened outside pushes its node along and the neighbouring segment follows, as a move of a
// part does.
#include "Files/IfcFilesInternal.hpp"
#include "Files/IfcForeign.hpp"
#include "MEP/MEPRouteGeometry.hpp"
#include "MEP/MEPStore.hpp"
#include "Model3D/BodyBuilders.hpp"
#include "Model3D/ModelBodies.hpp"

#include "Elements/Hierarchy.hpp"

#include <cmath>
#include <map>
#include <unordered_set>

namespace acstub {

using namespace model;

namespace {

// What the file changes of one rigid segment: its segment's section, and the moves of its nodes.
struct SegmentAsFiled {
	API_Guid    route, segment, beginNode, endNode;
	bool        resized = false;
	API_Coord3D beginMove {}, endMove {};
};

API_Coord3D Plus (const API_Coord3D& a, const API_Coord3D& b)
{
	return { a.x + b.x, a.y + b.y, a.z + b.z };
}

API_Coord3D Times (const API_Coord3D& v, double s)
{
	return { v.x * s, v.y * s, v.z * s };
}

double DotOf (const API_Coord3D& a, const API_Coord3D& b)
{
	return a.x * b.x + a.y * b.y + a.z * b.z;
}

// The segment's straight run as the record lays it out: the ends of its rigid segment's body on
// the body's centre line.
std::optional<std::pair<API_Coord3D, API_Coord3D>> RecordRun (const ProjectState& project, const API_Guid& rigid, const API_Coord3D& along)
{
	Int32 ids = 1;
	const std::vector<ModelBody> bodies = MEPBodies (project, rigid, true, ids);
	API_Coord3D centre {};
	size_t count = 0;
	for (const ModelBody& body : bodies)
		for (const Vec3& v : body.vertices)
			centre = Plus (centre, { v.x, v.y, v.z }), ++count;
	if (count == 0)
		return std::nullopt;
	centre = Times (centre, 1.0 / static_cast<double> (count));
	double least = 0.0, most = 0.0;
	for (const ModelBody& body : bodies)
		for (const Vec3& v : body.vertices) {
			const double at = DotOf (MEPDifference ({ v.x, v.y, v.z }, centre), along);
			least = std::min (least, at), most = std::max (most, at);
		}
	return std::make_pair (Plus (centre, Times (along, least)), Plus (centre, Times (along, most)));
}

std::optional<SegmentAsFiled> AsFiled (const ProjectState& project, const API_Guid& rigid, const IfcSweptBody& body)
{
	constexpr double Same = 1e-6;
	const MEPObjectData* part = FindMEPObject (project, rigid);
	const MEPObjectData* segment = part != nullptr && part->kind == MEPKind::RigidSegment ? FindMEPObject (project, part->owner) : nullptr;
	const MEPObjectData* begin = segment != nullptr ? FindMEPObject (project, segment->beginNode) : nullptr;
	const MEPObjectData* end = segment != nullptr ? FindMEPObject (project, segment->endNode) : nullptr;
	if (begin == nullptr || end == nullptr)
		return std::nullopt;
	const API_Coord3D along = MEPUnit (MEPDifference (end->position, begin->position));
	const std::optional<std::pair<API_Coord3D, API_Coord3D>> run = RecordRun (project, rigid, along);
	if (!run.has_value ())
		return std::nullopt;
	API_Coord3D from = body.from, to = body.to;
	if (DotOf (MEPDifference (to, from), along) < 0.0)
		std::swap (from, to);
	SegmentAsFiled filed { segment->owner, segment->guid, begin->guid, end->guid };
	const Int32 shape = body.rectangular ? 0 : 1;
	filed.resized = shape != segment->shape || std::fabs (body.width - segment->width) > Same || std::fabs (body.height - segment->height) > Same;
	filed.beginMove = MEPDifference (from, run->first);
	filed.endMove = MEPDifference (to, run->second);
	return filed;
}

}

void IfcSizeMEPSegmentsAsFiled (ProjectState& project, std::string_view text, const std::vector<std::pair<std::string, API_Guid>>& products)
{
	std::unordered_set<std::string> globalIds;
	for (const auto& [globalId, guid] : products)
		if (const MEPObjectData* object = FindMEPObject (project, guid); object != nullptr && object->kind == MEPKind::RigidSegment)
			globalIds.insert (globalId);
	const std::unordered_map<std::string, IfcSweptBody> bodies = IfcSweptBodiesOf (text, globalIds);
	if (bodies.empty ())
		return;
	// Everything is measured against the records' layout first; a node that two segments move
	// takes the mean of their moves.
	constexpr double Still = 1e-6;
	std::vector<std::pair<API_Guid, IfcSweptBody>> resized;
	std::map<API_Guid, std::pair<API_Coord3D, int>> moves;
	std::vector<API_Guid> routes;
	for (const auto& [globalId, guid] : products) {
		const auto body = bodies.find (globalId);
		if (body == bodies.end ())
			continue;
		const std::optional<SegmentAsFiled> filed = AsFiled (project, guid, body->second);
		if (!filed.has_value ())
			continue;
		bool changed = filed->resized;
		if (filed->resized)
			resized.emplace_back (filed->segment, body->second);
		for (const auto& [node, move] : { std::make_pair (filed->beginNode, filed->beginMove), std::make_pair (filed->endNode, filed->endMove) })
			if (MEPLength (move) > Still) {
				auto& [sum, count] = moves[node];
				sum = Plus (sum, move), ++count;
				changed = true;
			}
		if (changed && std::find (routes.begin (), routes.end (), filed->route) == routes.end ())
			routes.push_back (filed->route);
	}
	if (routes.empty ())
		return;
	MEPData& data = EditMEP (project);
	for (const auto& [guid, body] : resized) {
		MEPObjectData& segment = data.objects.at (guid);
		segment.shape = body.rectangular ? 0 : 1;
		segment.width = body.width;
		segment.height = body.height;
		// A size of the file's own is no row of the segment's table.
		segment.referenceId.reset ();
	}
	for (const auto& [node, move] : moves) {
		API_Coord3D& position = data.objects.at (node).position;
		position = Plus (position, Times (move.first, 1.0 / static_cast<double> (move.second)));
	}
	for (const API_Guid& route : routes) {
		RefreshMEPRouteParts (project, route);
		if (ExternalElementData* external = project.externalElements.Find (route))
			external->header.modiStamp = NextStamp (project);
	}
}

}
