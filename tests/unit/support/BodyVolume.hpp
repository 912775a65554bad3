// The volume a body of the stand-in's 3D model encloses, by the divergence theorem over its faces,
// with what keeps it from being a closed body turned outward named.
#pragma once

#include "Model3D/ModelBodies.hpp"

#include <cmath>
#include <map>
#include <string>

namespace acstub::test {

// The problem is left as it is for a closed body whose faces' normals are their outlines' (Newell's
// normal of their winding, pointing out); it names a face whose normal is not, or an edge not walked
// as often each way (twice where two holes touch along it).
inline double ClosedBodyVolume (const acstub::model::ModelBody& body, std::string& problem)
{
	using acstub::model::Vec3;
	std::map<std::pair<UInt32, UInt32>, int> edges;
	double volume = 0.0;
	for (const acstub::model::BodyFace& face : body.faces) {
		std::vector<UInt32> starts { 0 };
		starts.insert (starts.end (), face.holeStarts.begin (), face.holeStarts.end ());
		Vec3 area { 0, 0, 0 };
		for (size_t c = 0; c < starts.size (); ++c) {
			const size_t end = c + 1 < starts.size () ? starts[c + 1] : face.vertices.size ();
			Vec3 n { 0, 0, 0 };
			for (size_t i = starts[c]; i < end; ++i) {
				const UInt32 a = face.vertices[i], b = face.vertices[i + 1 < end ? i + 1 : starts[c]];
				++edges[{ a, b }];
				const Vec3& p = body.vertices[a];
				const Vec3& q = body.vertices[b];
				n = { n.x + (p.y - q.y) * (p.z + q.z), n.y + (p.z - q.z) * (p.x + q.x), n.z + (p.x - q.x) * (p.y + q.y) };
			}
			if (c == 0) {
				const double length = std::sqrt (n.x * n.x + n.y * n.y + n.z * n.z);
				if (!(length > 0.0) || (n.x * face.normal.x + n.y * face.normal.y + n.z * face.normal.z) / length < 1.0 - 1e-6)
					problem = "a face's normal is not its winding's";
			}
			area = { area.x + n.x, area.y + n.y, area.z + n.z };
		}
		const Vec3& p = body.vertices[face.vertices[0]];
		volume += (area.x * p.x + area.y * p.y + area.z * p.z) / 6.0;
	}
	for (const auto& [edge, count] : edges)
		if (const auto back = edges.find ({ edge.second, edge.first }); back == edges.end () || back->second != count)
			problem = "not closed";
	return volume;
}

}
