#include "Quantities/RoofEdges.hpp"

#include "Core/PlanGeometry.hpp"

#include <algorithm>
#include <cmath>

namespace acstub::model {

namespace {

constexpr double EdgeProbe = 1e-5;		// how far across an edge its neighbour is looked for
constexpr double LevelTolerance = 1e-6;	// rise per metre along an edge that still counts as level

std::vector<API_Coord> PlanOf (const RoofPlanePiece& piece)
{
	std::vector<API_Coord> plan;
	for (const Vec3& p : piece.corners)
		plan.push_back ({ p.x, p.y });
	return plan;
}

// How fast the piece's plane rises going along the plan direction d.
double RiseAlong (const RoofPlanePiece& piece, double dx, double dy)
{
	const Vec3& n = piece.normal;
	return n.z > 1e-12 ? -(n.x * dx + n.y * dy) / n.z : 0.0;
}

}

void MeasureRoofEdges (const std::vector<RoofPlanePiece>& pieces, API_RoofQuantity& q)
{
	std::vector<std::vector<API_Coord>> plans;
	for (const RoofPlanePiece& piece : pieces)
		plans.push_back (PlanOf (piece));
	for (size_t p = 0; p < pieces.size (); ++p) {
		std::vector<Vec3> corners = pieces[p].corners;
		if (PlanSignedArea (plans[p]) < 0.0)
			std::reverse (corners.begin (), corners.end ());
		for (size_t i = 0; i < corners.size (); ++i) {
			const Vec3& a = corners[i];
			const Vec3& b = corners[(i + 1) % corners.size ()];
			const double planLength = std::hypot (b.x - a.x, b.y - a.y);
			if (planLength <= 1e-9)
				continue;
			const double length = std::sqrt (planLength * planLength + (b.z - a.z) * (b.z - a.z));
			const bool level = std::abs (b.z - a.z) <= LevelTolerance * planLength;
			// Out of the piece, square to the edge (pieces run counter-clockwise).
			const double wx = (b.y - a.y) / planLength, wy = -(b.x - a.x) / planLength;
			const API_Coord probe { (a.x + b.x) / 2.0 + wx * EdgeProbe, (a.y + b.y) / 2.0 + wy * EdgeProbe };
			size_t neighbour = pieces.size ();
			for (size_t o = 0; o < pieces.size () && neighbour == pieces.size (); ++o)
				if (o != p && PlanPointInside (plans[o], probe))
					neighbour = o;
			const double ownRise = RiseAlong (pieces[p], wx, wy);
			if (neighbour == pieces.size ()) {
				if (!level)
					q.gablesLength += length;
				else if (ownRise > LevelTolerance)
					q.peaksLength += length;
				else
					q.eavesLength += length;
				continue;
			}
			// A level break within one plane is no edge of the roof. Each side counts half of
			// an edge between two planes.
			if (pieces[neighbour].plane == pieces[p].plane)
				continue;
			const bool fallsAway = RiseAlong (pieces[neighbour], wx, wy) < ownRise - LevelTolerance;
			(fallsAway ? (level ? q.ridgesLength : q.hipsLength) : q.valleysLength) += length / 2.0;
		}
	}
}

}
