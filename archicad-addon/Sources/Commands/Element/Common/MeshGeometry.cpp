// The mesh memo builders: outline, holes and point heights, and the level lines.
#include "MeshGeometry.hpp"

#include "ElementCreationHelpers.hpp"

#include "ACAPI/APIElementMemo.hpp"
#include "ACAPI/APIElementRecords.hpp"
#include "ACAPI/APIErrors.hpp"
#include "Converters/MemoHandles.hpp"
#include "Converters/PolygonConverters.hpp"
#include "Framework/ObjectItems.hpp"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

// Builds the point, height, contour, arc and level line tables of a mesh memo from JSON items.
// Both builders count first, then allocate every table, and only then move the tables into the
// memo and fill them through its handles, so a failed count or allocation leaves memo and record
// as they were. The outline builder takes its contours from CollectPolygonContours and writes them
// with AddPolyToMemo; the level line builder works on separate tables and can run on its own.
bool MeshCountsFit (Int64 count)
{
	return count < std::numeric_limits<Int32>::max ();
}

}

GS::Optional<GS::UniString> BuildMeshPolyMemoFromGeometry (API_Element& mesh, API_ElementMemo& memo, ObjectItems& coordinates,
														   const ObjectItems& arcs, const ObjectItems& holes,
														   GSErrCode* allocationError)
{
	PolygonContours contours;
	if (auto message = CollectPolygonContours (coordinates, arcs, holes, "'polygonCoordinates' must contain at least 3 coordinates.", contours);
		message.HasValue ())
		return message;
	const Int64 coordinateCount = contours.coordinateCount;
	const Int64 arcCount = contours.arcCount;
	const Int64 contourCount = contours.ContourCount ();
	auto outOfMemory = [&] () {
		if (allocationError != nullptr)
			*allocationError = APIERR_MEMFULL;
		return GS::UniString ("Not enough memory for the mesh polygon.");
	};
	if (!contours.FitsMemo ())
		return outOfMemory ();

	// Points start at entry 1, hence the extra slot: a square without holes counts 5 points with
	// its closing one and takes 6 slots.
	const Int64               slots = coordinateCount + 1;
	// Vertex ids are rebuilt only for a memo that already carries them; this has to be read before
	// the tables are replaced.
	const bool                withVertexIds = memo.vertexIDs != nullptr;
	MemoNewTable<API_Coord>   coords (slots);
	MemoNewTable<double>      heights (slots);
	MemoNewTable<Int32>       ends (contourCount + 1);
	MemoNewTable<API_PolyArc> polyArcs;
	MemoNewTable<UInt32>      vertexIds;
	if (!coords.IsAllocated () || !heights.IsAllocated () || !ends.IsAllocated () || (arcCount > 0 && !polyArcs.Allocate (arcCount)) ||
		(withVertexIds && !vertexIds.Allocate (slots)))
		return outOfMemory ();

	// A point given without "z" keeps the height the mesh had at its place in the point list.
	const Int64 keptCount = std::min<Int64> (slots, MemoHandleCount (memo.meshPolyZ));
	// The old heights are copied out before heights.MoveInto replaces their table. The smaller
	// size limits the copy: 9 old entries and 6 new slots keep 6. With a count of 0 the handle is
	// not dereferenced.
	const std::vector<double> keptHeights (keptCount > 0 ? *memo.meshPolyZ : nullptr, keptCount > 0 ? *memo.meshPolyZ + keptCount : nullptr);
	coords.MoveInto (memo.coords);
	heights.MoveInto (memo.meshPolyZ);
	std::copy (keptHeights.begin (), keptHeights.end (), *memo.meshPolyZ);
	ends.MoveInto (memo.pends);
	polyArcs.MoveInto (memo.parcs);
	if (withVertexIds)
		vertexIds.MoveInto (memo.vertexIDs);

	mesh.mesh.poly.nCoords = static_cast<Int32> (coordinateCount);
	mesh.mesh.poly.nSubPolys = static_cast<Int32> (contourCount);
	mesh.mesh.poly.nArcs = static_cast<Int32> (arcCount);

	// Points and contours count from 1 because their entry 0 is reserved, while arcs count from 0.
	// AddPolyToMemo advances all three, so each hole continues where the contour before it ended.
	Int32 coordinateCounter = 1;
	Int32 arcCounter = 0;
	Int32 contourCounter = 1;
	(*memo.pends)[0] = 0;
	AddPolyToMemo (coordinates, arcs, coordinateCounter, arcCounter, contourCounter, memo, nullptr, nullptr, withVertexIds);
	for (const PolygonContour& hole : contours.holes)
		AddPolyToMemo (hole.coordinates, hole.arcs, coordinateCounter, arcCounter, contourCounter, memo, nullptr, nullptr, withVertexIds);
	if (withVertexIds) {
		// Entry 0 holds the largest vertex id, as Archicad keeps it.
		UInt32 largest = 0;
		for (Int64 slot = 1; slot <= coordinateCount; ++slot)
			largest = std::max (largest, (*memo.vertexIDs)[slot]);
		(*memo.vertexIDs)[0] = largest;
	}
	return {};
}

GSErrCode BuildMeshSublinesMemoFromGeometry (API_Element& mesh, API_ElementMemo& memo, const ObjectItems& sublines)
{
	GS::Array<ObjectItems> lines;
	Int64 pointCount = 0;
	for (const GS::ObjectState& subline : sublines) {
		ObjectItems points;
		if (!GetObjectItems (subline, "coordinates", points) || points.IsEmpty ())
			continue;
		// The sum is kept in 64 bits and checked below, before any narrowing to the record's
		// 32-bit counts.
		pointCount += static_cast<Int64> (points.GetSize ());
		lines.Push (std::move (points));
	}
	if (!MeshCountsFit (pointCount))
		return APIERR_MEMFULL;

	// No level lines leave no tables behind.
	MemoNewTable<API_Coord3D> coords;
	MemoNewTable<Int32>       ends;
	if (!lines.IsEmpty () && (!coords.Allocate (pointCount) || !ends.Allocate (static_cast<Int64> (lines.GetSize ()))))
		return APIERR_MEMFULL;
	coords.MoveInto (memo.meshLevelCoords);
	ends.MoveInto (memo.meshLevelEnds);

	// Level points start at entry 0, unlike the outline's. Each line's end is the running total
	// after its points: lines of 3 and 2 points give ends 3 and 5, with 5 points in all.
	Int32 written = 0;
	for (USize line = 0; line < lines.GetSize (); ++line) {
		for (const GS::ObjectState& point : lines[line])
			(*memo.meshLevelCoords)[written++] = Get3DCoordinateFromObjectState (point);
		(*memo.meshLevelEnds)[line] = written;
	}
	mesh.mesh.levelCoords = written;
	mesh.mesh.levelLines = static_cast<Int32> (lines.GetSize ());
	return NoError;
}

GS::Optional<GS::UniString> BuildMeshPolyMemoFromGeometry (API_Element& mesh, API_ElementMemo& memo, GS::Array<GS::ObjectState>& coordinates,
														   const ObjectItems& arcs, const ObjectItems& holes, GSErrCode* allocationError)
{
	ObjectItems outline (coordinates);
	GS::Optional<GS::UniString> message = BuildMeshPolyMemoFromGeometry (mesh, memo, outline, arcs, holes, allocationError);
	// Carries a dropped closing point back to the caller's array, also when a message is returned:
	// 5 points with a repeated first become 4.
	coordinates.SetSize (outline.GetSize ());
	return message;
}
