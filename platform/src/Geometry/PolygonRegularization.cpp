// Regularization of handle polygons and polylines. Vertices and edges are tagged with their input
// positions so that the results can tell where each of theirs came from; an arc stays on an edge
// that survives whole (same end points, either direction) and is lost with an edge that is split.
#include "ACAPI/APIRegularization.hpp"

#include "ACAPI/APIErrors.hpp"
#include "Geometry/LoopSplitting.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "StandIn/Calls.hpp"

#include <cmath>
#include <map>
#include <string>
#include <vector>

using Geometry::loops::TaggedLoop;
using Geometry::loops::TaggedPoint;

namespace {

template <typename T>
size_t RegularizeEntries (T** handle)
{
	return handle == nullptr ? 0 : static_cast<size_t> (BMGetHandleSize (reinterpret_cast<GSConstHandle> (handle))) / sizeof (T);
}

template <typename T>
T** RegularizeAllocate (size_t count)
{
	return reinterpret_cast<T**> (BMAllocateHandle (static_cast<GSSize> (count * sizeof (T)), ALLOCATE_CLEAR, 0));
}

// The input as read from its handles: coordinates by position, contours as (first, closing)
// positions, and the arc angle of each edge that has one, by the position it starts at.
struct RegularizeInput {
	std::vector<API_Coord>          coords;
	std::vector<std::pair<Int32, Int32>> contours;
	std::map<Int32, double>         edgeArcs;
};

bool RegularizeReadInput (const API_RegularizedPoly& poly, RegularizeInput& input)
{
	const size_t coordCount = RegularizeEntries (poly.coords);
	const size_t endCount = RegularizeEntries (poly.contourEnds);
	if (coordCount < 1 || endCount < 2 || (*poly.contourEnds)[0] != 0)
		return false;
	input.coords.assign (*poly.coords, *poly.coords + coordCount);
	for (const API_Coord& c : input.coords)
		if (!std::isfinite (c.x) || !std::isfinite (c.y))
			return false;
	Int32 previous = 0;
	for (size_t k = 1; k < endCount; ++k) {
		const Int32 end = (*poly.contourEnds)[k];
		if (end <= previous || static_cast<size_t> (end) >= coordCount)
			return false;
		input.contours.push_back ({ previous + 1, end });
		previous = end;
	}
	for (size_t i = 0; i < RegularizeEntries (poly.arcs); ++i) {
		const API_PolyArc& arc = (*poly.arcs)[i];
		if (arc.endIndex != arc.begIndex + 1)
			continue;	// only arcs along one edge
		for (const auto& [first, last] : input.contours) {
			if (arc.begIndex >= first && arc.begIndex < last)
				input.edgeArcs[arc.begIndex] = arc.arcAngle;
		}
	}
	return true;
}

// The vertices of a contour from its first position to the one before its closing vertex (a
// polyline: to its last point), each tagged with its position.
TaggedLoop RegularizeTaggedContour (const RegularizeInput& input, Int32 first, Int32 last)
{
	TaggedLoop loop;
	for (Int32 q = first; q <= last; ++q)
		loop.push_back ({ { input.coords[q].x, input.coords[q].y }, q, q });
	return loop;
}

bool RegularizeSame (const Geometry::Point2D& a, const API_Coord& b)
{
	return Geometry::loops::SamePoint (a, { b.x, b.y });
}

// The arc angle of the output edge from a to b that carries input edge tag, when that edge survived whole.
bool RegularizeEdgeArc (const RegularizeInput& input, const TaggedPoint& a, const Geometry::Point2D& b, double& angle)
{
	const auto found = input.edgeArcs.find (a.edgeTag);
	if (a.edgeTag <= 0 || found == input.edgeArcs.end ())
		return false;
	const API_Coord& from = input.coords[a.edgeTag];
	const API_Coord& to = input.coords[a.edgeTag + 1];
	if (RegularizeSame (a.at, from) && RegularizeSame (b, to))
		angle = found->second;
	else if (RegularizeSame (a.at, to) && RegularizeSame (b, from))
		angle = -found->second;
	else
		return false;
	return true;
}

bool RegularizeInside (const Geometry::Point2D& p, const TaggedLoop& loop)
{
	bool inside = false;
	for (size_t i = 0, j = loop.size () - 1; i < loop.size (); j = i++) {
		const Geometry::Point2D& a = loop[i].at;
		const Geometry::Point2D& b = loop[j].at;
		if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
			inside = !inside;
	}
	return inside;
}

void RegularizeDispose (API_RegularizedPoly& poly)
{
	BMKillHandle (reinterpret_cast<GSHandle*> (&poly.coords));
	BMKillHandle (reinterpret_cast<GSHandle*> (&poly.contourEnds));
	BMKillHandle (reinterpret_cast<GSHandle*> (&poly.arcs));
	BMKillHandle (reinterpret_cast<GSHandle*> (&poly.vertexAncestry));
	BMKillHandle (reinterpret_cast<GSHandle*> (&poly.edgeAncestry));
}

// Writes contours into a new record; a closed contour gets its closing vertex, whose vertex
// ancestry is that of the first vertex and whose edge ancestry is 0.
bool RegularizeWrite (const RegularizeInput& input, const std::vector<TaggedLoop>& contours, bool closed, bool vertexAncestry,
					  bool edgeAncestry, API_RegularizedPoly& out)
{
	out = {};
	size_t positions = 1;
	std::vector<API_PolyArc> arcs;
	for (const TaggedLoop& contour : contours) {
		const size_t first = positions;
		const size_t edges = closed ? contour.size () : contour.size () - 1;
		for (size_t i = 0; i < edges; ++i) {
			double angle = 0.0;
			if (RegularizeEdgeArc (input, contour[i], contour[(i + 1) % contour.size ()].at, angle))
				arcs.push_back ({ static_cast<Int32> (first + i), static_cast<Int32> (first + i + 1), angle });
		}
		positions += contour.size () + (closed ? 1 : 0);
	}
	out.coords = RegularizeAllocate<API_Coord> (positions);
	out.contourEnds = RegularizeAllocate<Int32> (contours.size () + 1);
	out.arcs = RegularizeAllocate<API_PolyArc> (arcs.size ());
	if (vertexAncestry)
		out.vertexAncestry = RegularizeAllocate<Int32> (positions);
	if (edgeAncestry)
		out.edgeAncestry = RegularizeAllocate<Int32> (positions);
	if (out.coords == nullptr || out.contourEnds == nullptr || out.arcs == nullptr || (vertexAncestry && out.vertexAncestry == nullptr) ||
		(edgeAncestry && out.edgeAncestry == nullptr)) {
		RegularizeDispose (out);
		return false;
	}
	size_t position = 1;
	for (size_t k = 0; k < contours.size (); ++k) {
		const TaggedLoop& contour = contours[k];
		for (size_t i = 0; i <= contour.size (); ++i) {
			if (i == contour.size () && !closed)
				break;
			const TaggedPoint& p = contour[i % contour.size ()];
			(*out.coords)[position] = { p.at.x, p.at.y };
			if (out.vertexAncestry != nullptr)
				(*out.vertexAncestry)[position] = p.vertexTag;
			if (out.edgeAncestry != nullptr)
				(*out.edgeAncestry)[position] = i < contour.size () && (closed || i + 1 < contour.size ()) ? p.edgeTag : 0;
			++position;
		}
		(*out.contourEnds)[k + 1] = static_cast<Int32> (position - 1);
	}
	for (size_t i = 0; i < arcs.size (); ++i)
		(*out.arcs)[i] = arcs[i];
	return true;
}

std::string RegularizeKey (const API_RegularizedPoly* poly)
{
	return std::to_string (poly == nullptr ? 0 : RegularizeEntries (poly->coords));
}

}

GSErrCode ACAPI_Polygon_RegularizePolygon (const API_RegularizedPoly* poly, Int32* nResult, API_RegularizedPoly*** regularizedPolys)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Polygon_RegularizePolygon", RegularizeKey (poly)))
		return err;
	if (poly == nullptr || nResult == nullptr || regularizedPolys == nullptr)
		return APIERR_BADPARS;
	*nResult = 0;
	*regularizedPolys = nullptr;
	RegularizeInput input;
	if (!RegularizeReadInput (*poly, input))
		return APIERR_BADPARS;

	std::vector<std::vector<TaggedLoop>> polygons;
	for (TaggedLoop& outline : Geometry::loops::SimpleLoops (RegularizeTaggedContour (input, input.contours[0].first, input.contours[0].second - 1))) {
		if (Geometry::loops::SignedArea (outline) < 0.0)
			outline = Geometry::loops::Reversed (outline);
		polygons.push_back ({ std::move (outline) });
	}
	for (size_t k = 1; k < input.contours.size (); ++k) {
		for (TaggedLoop& hole : Geometry::loops::SimpleLoops (RegularizeTaggedContour (input, input.contours[k].first, input.contours[k].second - 1))) {
			if (Geometry::loops::SignedArea (hole) > 0.0)
				hole = Geometry::loops::Reversed (hole);
			// A hole belongs to the first outline around it; one outside every outline is dropped.
			for (std::vector<TaggedLoop>& polygon : polygons) {
				if (RegularizeInside (hole[0].at, polygon[0])) {
					polygon.push_back (std::move (hole));
					break;
				}
			}
		}
	}

	API_RegularizedPoly** results = RegularizeAllocate<API_RegularizedPoly> (polygons.size ());
	if (results == nullptr)
		return APIERR_MEMFULL;
	for (size_t i = 0; i < polygons.size (); ++i) {
		if (!RegularizeWrite (input, polygons[i], true, poly->needVertexAncestry, poly->needEdgeAncestry, (*results)[i])) {
			for (size_t j = 0; j < i; ++j)
				RegularizeDispose ((*results)[j]);
			BMKillHandle (reinterpret_cast<GSHandle*> (&results));
			return APIERR_MEMFULL;
		}
	}
	*nResult = static_cast<Int32> (polygons.size ());
	*regularizedPolys = results;
	return NoError;
}

GSErrCode ACAPI_Polygon_RegularizePolyline (const API_RegularizedPoly* polyline, API_RegularizedPoly* result)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Polygon_RegularizePolyline", RegularizeKey (polyline)))
		return err;
	if (polyline == nullptr || result == nullptr)
		return APIERR_BADPARS;
	*result = {};
	RegularizeInput input;
	if (!RegularizeReadInput (*polyline, input) || input.contours.size () != 1 || input.contours[0].first != 1)
		return APIERR_BADPARS;

	// Repeated consecutive points go; the edge kept is the one that leaves the last of them.
	TaggedLoop points;
	for (const TaggedPoint& p : RegularizeTaggedContour (input, 1, input.contours[0].second)) {
		if (!points.empty () && Geometry::loops::SamePoint (points.back ().at, p.at))
			points.back ().edgeTag = p.edgeTag;
		else
			points.push_back (p);
	}
	std::vector<TaggedLoop> contours;
	if (points.size () >= 2)
		contours.push_back (std::move (points));
	if (!RegularizeWrite (input, contours, false, polyline->needVertexAncestry, polyline->needEdgeAncestry, *result))
		return APIERR_MEMFULL;
	return NoError;
}

GSErrCode ACAPI_Polygon_DisposeRegularizedPoly (API_RegularizedPoly* poly)
{
	const GSErrCode err = acstub::Call ("ACAPI_Polygon_DisposeRegularizedPoly", RegularizeKey (poly));
	if (poly != nullptr)
		RegularizeDispose (*poly);
	return err;
}
