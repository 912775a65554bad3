// RegularizePolygons and RegularizePolylines: shapes cleaned up by Archicad's own regularization,
// optionally with the input vertex and edge that each result vertex and edge came from.
#include "Commands/Element/Geometry/GeometryCommands.hpp"

#include "Converters/PolygonConverters.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "Framework/ObjectItems.hpp"

#include <vector>

namespace {

// Where a position of the input coordinate handle came from; the closing position of a contour
// names one past its last vertex.
struct InputVertex {
	// Minus one in both indices marks a position that stands for no input vertex. Position 0 of
	// the coordinate handle keeps these defaults, because FillHostPolygon fills the table from
	// position 1.
	Int32 contourIndex = -1;
	// Zero-based within its own contour, so the first vertex of each hole is 0 again.
	Int32 vertexIndex = -1;
	bool  closing = false;
};

// One closed ring as the caller gave it. Contour 0 is the outline and contour i + 1 is the hole at
// index i, which is also the numbering the ancestry answers use.
struct InputContour {
	ObjectItems coordinates;
	ObjectItems arcs;
};

// Counts whole entries from the handle's byte size, and a null handle counts as 0. For a
// coordinate handle the unused entry 0 is included: 10 entries mean positions 1 to 9.
template <typename T>
USize RegularizeHandleEntries (T** handle)
{
	return handle == nullptr ? 0 : static_cast<USize> (BMGetHandleSize (reinterpret_cast<GSConstHandle> (handle)) / static_cast<GSSize> (sizeof (T)));
}

// The memory comes back zeroed, so entry 0 of the 1-based coordinate handle holds a defined value
// although nobody writes it. The result may be null, and both callers check it before they
// dereference.
template <typename T>
T** RegularizeAllocateHandle (USize count)
{
	return reinterpret_cast<T**> (BMAllocateHandle (static_cast<GSSize> (count * sizeof (T)), ALLOCATE_CLEAR, 0));
}

// The input handles belong to the item being processed and go with it, on every path.
struct RegularizeInputPoly {
	API_RegularizedPoly poly {};
	RegularizeInputPoly () = default;
	// A copy would hold the same three handles and the second destructor would free them again, so
	// copying is ruled out.
	RegularizeInputPoly (const RegularizeInputPoly&) = delete;
	RegularizeInputPoly& operator= (const RegularizeInputPoly&) = delete;
	~RegularizeInputPoly ()
	{
		BMKillHandle (reinterpret_cast<GSHandle*> (&poly.coords));
		BMKillHandle (reinterpret_cast<GSHandle*> (&poly.contourEnds));
		BMKillHandle (reinterpret_cast<GSHandle*> (&poly.arcs));
	}
};

// Returns the message for the first bad arc, or an empty optional when all pass. Indices are
// zero-based and the bound is inclusive. A polygon contour passes its vertex count, so with 4
// vertices index 4 is allowed and names the closing position; a polyline of 4 points passes 3,
// because it has no closing position.
GS::Optional<GS::UniString> ValidateArcs (const ObjectItems& arcs, Int64 bound, const GS::UniString& name)
{
	// The indices are read as 64-bit and checked here, before GetPolyArcs turns the arcs into host
	// arcs. An index beyond the contour would otherwise point into a neighbouring contour or past
	// the end of the handle.
	for (UIndex i = 0; i < arcs.GetSize (); ++i) {
		Int64 begIndex = 0;
		Int64 endIndex = 0;
		double arcAngle = 0.0;
		if (!arcs[i].Get ("begIndex", begIndex) || !arcs[i].Get ("endIndex", endIndex) || !arcs[i].Get ("arcAngle", arcAngle))
			return GS::UniString::Printf ("Invalid arc at index %d of %T: begIndex, endIndex and arcAngle are required.", static_cast<Int32> (i),
										  name.ToPrintf ());
		if (begIndex < 0 || begIndex > bound || endIndex < 0 || endIndex > bound)
			return GS::UniString::Printf ("Invalid arc at index %d of %T: begIndex and endIndex must be between 0 and %d.", static_cast<Int32> (i),
										  name.ToPrintf (), static_cast<Int32> (bound));
	}
	return {};
}

// Used for one item's answer, so a bad polygon or polyline takes its own place in the results and
// the other items are still processed.
GS::ObjectState RegularizeInvalid (const GS::UniString& message)
{
	return CreateErrorResponse (APIERR_BADPARS, message);
}

// Reads an item's outline and holes into contours; the message of the first problem otherwise.
GS::Optional<GS::UniString> ReadPolygonContours (const GS::ObjectState& item, GS::Array<InputContour>& contours)
{
	InputContour outline;
	GetObjectItems (item, "polygonCoordinates", outline.coordinates);
	GetObjectItems (item, "polygonArcs", outline.arcs);
	// A repeated first point is dropped because FillHostPolygon adds its own closing position.
	// This must come before the size check and ValidateArcs: A, B, C, A becomes 3 coordinates,
	// which still passes, and the arc bound becomes 3. A, B, A becomes 2 and is refused.
	if (outline.coordinates.GetSize () > 1 && IsSame2DCoordinate (outline.coordinates[0], outline.coordinates.GetLast ()))
		outline.coordinates.Pop ();
	if (outline.coordinates.GetSize () < 3)
		return GS::UniString ("'polygonCoordinates' must contain at least 3 different coordinates.");
	if (auto message = ValidateArcs (outline.arcs, outline.coordinates.GetSize (), "polygonArcs"); message.HasValue ())
		return message;
	ObjectItems holes;
	GetObjectItems (item, "holes", holes);
	if (auto message = ValidateHoles (holes); message.HasValue ())
		return message;
	// The outline goes in first, ahead of the holes, since the contour index reported in the
	// ancestry is the position in this array.
	contours.Push (std::move (outline));
	for (UIndex i = 0; i < holes.GetSize (); ++i) {
		InputContour hole;
		GetHoleGeometry (holes[i], hole.coordinates, hole.arcs);
		if (auto message = ValidateArcs (hole.arcs, hole.coordinates.GetSize (), GS::UniString::Printf ("the hole at index %d", static_cast<Int32> (i))); message.HasValue ())
			return message;
		contours.Push (std::move (hole));
	}
	return {};
}

// Builds the host polygon in one pass, with exact handle sizes, and the table of where each of
// its positions came from.
bool FillHostPolygon (const GS::Array<InputContour>& contours, API_RegularizedPoly& poly, std::vector<InputVertex>& inputVertices)
{
	// Each contour takes one position more than its vertices, for the closing point. An outline of
	// 4 vertices and a hole of 3 need 5 + 4 = 9 positions, and 10 entries with the unused entry 0.
	USize positions = 0;
	USize arcCount = 0;
	for (const InputContour& contour : contours) {
		positions += contour.coordinates.GetSize () + 1;
		arcCount += contour.arcs.GetSize ();
	}
	// The handles are stored in poly at once, so when one allocation fails the caller's
	// RegularizeInputPoly still owns those that succeeded.
	poly.coords = RegularizeAllocateHandle<API_Coord> (positions + 1);
	poly.contourEnds = RegularizeAllocateHandle<Int32> (contours.GetSize () + 1);
	poly.arcs = RegularizeAllocateHandle<API_PolyArc> (arcCount);
	if (poly.coords == nullptr || poly.contourEnds == nullptr || poly.arcs == nullptr)
		return false;
	// Same length as the coordinate handle, so an ancestry value can be used directly as an index
	// into this table.
	inputVertices.assign (positions + 1, InputVertex {});
	(*poly.contourEnds)[0] = 0;
	// p is the handle position of the current contour's first vertex. With 4 outline vertices and
	// a hole of 3, the outline fills 1 to 4 and closes at 5, p becomes 6, the hole fills 6 to 8
	// and closes at 9, and the contour ends read 0, 5, 9.
	Int32 p = 1;
	USize arcPosition = 0;
	for (UIndex k = 0; k < contours.GetSize (); ++k) {
		const InputContour& contour = contours[k];
		const Int32 n = static_cast<Int32> (contour.coordinates.GetSize ());
		for (Int32 i = 0; i < n; ++i) {
			(*poly.coords)[p + i] = Get2DCoordinateFromObjectState (contour.coordinates[i]);
			inputVertices[p + i] = { static_cast<Int32> (k), i, false };
		}
		(*poly.coords)[p + n] = (*poly.coords)[p];
		// The closing position repeats the first vertex but gets its own mark. PolygonAncestryItem
		// needs it to tell a vertex, which maps back to vertex 0, from an edge, which cannot start
		// there.
		inputVertices[p + n] = { static_cast<Int32> (k), n, true };
		(*poly.contourEnds)[k + 1] = p + n;
		// Arc indices count from the contour's own first vertex, while the host arcs refer to
		// positions in the shared handle, hence p goes along with them. The arcs of all contours
		// follow each other in one handle.
		for (const API_PolyArc& arc : GetPolyArcs (contour.arcs, p))
			(*poly.arcs)[arcPosition++] = arc;
		p += n + 1;
	}
	return true;
}

// Translates one host ancestry value into contour and index of the input. Both stay -1 when there
// is no ancestry handle, the position lies beyond it, or the value names no input position.
GS::ObjectState PolygonAncestryItem (Int32** ancestry, UIndex position, const std::vector<InputVertex>& inputVertices, bool isEdge)
{
	GS::ObjectState item;
	Int32 contourIndex = -1;
	Int32 index = -1;
	if (ancestry != nullptr && position < RegularizeHandleEntries (ancestry)) {
		const Int32 v = (*ancestry)[position];
		// With 4 outline vertices and a hole of 3, value 6 gives contour 1, index 0. Value 5 is
		// the outline's closing position: as a vertex it gives contour 0, index 0, as an edge it
		// gives -1 for both. Value 0 is the unused entry and also gives -1.
		if (v > 0 && static_cast<size_t> (v) < inputVertices.size () && !(isEdge && inputVertices[v].closing)) {
			contourIndex = inputVertices[v].contourIndex;
			index = inputVertices[v].closing ? 0 : inputVertices[v].vertexIndex;
		}
	}
	item.Add ("contourIndex", contourIndex);
	item.Add ("index", index);
	return item;
}

// Writes the positions from start up to but not including end. The end is the contour's closing
// position, so the first point is not repeated in the answer.
void AddRegularizedContour (const API_RegularizedPoly& result, UIndex start, UIndex end, const char* name, GS::ObjectState& target)
{
	const auto addCoordinate = target.AddList<GS::ObjectState> (name);
	for (UIndex j = start; j < end; ++j)
		addCoordinate (Create2DCoordinateObjectState ((*result.coords)[j]));
	GS::Array<GS::ObjectState> arcs;
	for (UIndex i = 0; i < RegularizeHandleEntries (result.arcs); ++i) {
		const API_PolyArc& arc = (*result.arcs)[i];
		// The arc handle is shared by all contours, so only arcs that lie within this range are
		// taken. An arc may end on the closing position, which is why end itself is allowed here.
		if (arc.begIndex >= static_cast<Int32> (start) && arc.endIndex <= static_cast<Int32> (end))
			arcs.Push (CreatePolyArcObjectState ({ arc.begIndex - static_cast<Int32> (start) + 1, arc.endIndex - static_cast<Int32> (start) + 1, arc.arcAngle }));
	}
	if (!arcs.IsEmpty ())
		target.Add ("polygonArcs", arcs);
}

GS::ObjectState WriteRegularizedPolygon (const API_RegularizedPoly& result, bool withAncestry, const std::vector<InputVertex>& inputVertices)
{
	const UIndex coordCount = RegularizeHandleEntries (result.coords);
	const UIndex endCount = RegularizeHandleEntries (result.contourEnds);
	// Contour ends are read only while they stay inside the coordinates and keep increasing.
	std::vector<std::pair<UIndex, UIndex>> ranges;
	if (endCount >= 2) {
		// For contour ends 0, 5, 9 and 10 coordinate entries the ranges are 1 to 5 and 6 to 9. An
		// end of 10 would lie outside the coordinates, so reading stops there and the earlier
		// ranges are kept.
		Int64 start = 1;
		for (UIndex j = 1; j < endCount; ++j) {
			const Int64 end = (*result.contourEnds)[j];
			if (end < start || end >= static_cast<Int64> (coordCount))
				break;
			ranges.push_back ({ static_cast<UIndex> (start), static_cast<UIndex> (end) });
			start = end + 1;
		}
	}
	GS::ObjectState polygon;
	// The coordinate list is added even when no contour could be read, so the answer keeps its
	// shape.
	if (ranges.empty ())
		polygon.AddList<GS::ObjectState> ("polygonCoordinates");
	else
		AddRegularizedContour (result, ranges[0].first, ranges[0].second, "polygonCoordinates", polygon);
	const auto addHole = polygon.AddList<GS::ObjectState> ("holes");
	for (size_t k = 1; k < ranges.size (); ++k) {
		GS::ObjectState hole;
		AddRegularizedContour (result, ranges[k].first, ranges[k].second, "polygonOutline", hole);
		addHole (hole);
	}
	if (withAncestry) {
		GS::ObjectState ancestry;
		const auto addContour = ancestry.AddList<GS::ObjectState> ("contours");
		// Walks the same ranges as the geometry above, so entry j of the vertices and edges
		// belongs to coordinate j of the same contour, with the outline first and the holes after
		// it.
		for (const auto& [start, end] : ranges) {
			GS::ObjectState contour;
			const auto addVertex = contour.AddList<GS::ObjectState> ("vertices");
			const auto addEdge = contour.AddList<GS::ObjectState> ("edges");
			for (UIndex j = start; j < end; ++j) {
				addVertex (PolygonAncestryItem (result.vertexAncestry, j, inputVertices, false));
				addEdge (PolygonAncestryItem (result.edgeAncestry, j, inputVertices, true));
			}
			addContour (contour);
		}
		polygon.Add ("ancestry", ancestry);
	}
	return polygon;
}

// Handles one item from reading to answer. One input may give several polygons, so the answer
// holds a list; the input table is shared by all of them, since their ancestry refers to the same
// input handle.
GS::ObjectState RegularizePolygon (const GS::ObjectState& item, bool withAncestry)
{
	RegularizeInputPoly input;
	GS::Array<InputContour> contours;
	if (auto message = ReadPolygonContours (item, contours); message.HasValue ())
		return RegularizeInvalid (*message);
	std::vector<InputVertex> inputVertices;
	if (!FillHostPolygon (contours, input.poly, inputVertices))
		return RegularizeInvalid ("Not enough memory for the polygon.");

	input.poly.needVertexAncestry = withAncestry;
	input.poly.needEdgeAncestry = withAncestry;
	Int32 resultCount = 0;
	API_RegularizedPoly** results = nullptr;
	if (const GSErrCode err = ACAPI_Polygon_RegularizePolygon (&input.poly, &resultCount, &results); err != NoError)
		return CreateErrorResponse (err, "Failed to regularize the polygon.");
	// Trusts neither number alone: a count of 3 with a handle of 2 entries gives 2, and a negative
	// count or a null handle gives 0.
	const UIndex usable = std::min<UIndex> (resultCount > 0 ? static_cast<UIndex> (resultCount) : 0, RegularizeHandleEntries (results));
	GS::ObjectState answer;
	const auto addPolygon = answer.AddList<GS::ObjectState> ("polygons");
	for (UIndex i = 0; i < usable; ++i)
		addPolygon (WriteRegularizedPolygon ((*results)[i], withAncestry, inputVertices));
	// Disposal waits until every polygon has been written, because WriteRegularizedPolygon reads
	// straight from these handles. The outer handle goes last, as it holds the structures being
	// disposed.
	for (UIndex i = 0; i < usable; ++i)
		ACAPI_Polygon_DisposeRegularizedPoly (&(*results)[i]);
	BMKillHandle (reinterpret_cast<GSHandle*> (&results));
	return answer;
}

// Turns a 1-based host value into a zero-based index, or -1. With n = 4 points there are 3 edges,
// so value 4 gives index 3 as a vertex but -1 as an edge.
GS::ObjectState CreatePolylineAncestryItem (Int32 value, Int32 n, bool isEdge)
{
	GS::ObjectState item;
	const Int32 last = isEdge ? n - 1 : n;
	item.Add ("index", value <= 0 || value > last ? -1 : value - 1);
	return item;
}

// Returns 0 when the handle is null or too short, which CreatePolylineAncestryItem then reports as
// -1. Position i needs i + 1 entries, because entry 0 is unused.
Int32 PolylineAncestryValue (Int32** ancestry, UIndex i)
{
	return ancestry != nullptr && RegularizeHandleEntries (ancestry) >= i + 1 ? (*ancestry)[i] : 0;
}

// Unlike the polygon path, this has a single open contour: no closing position is added, the
// contour end is the last point itself, and a last point equal to the first is kept.
GS::ObjectState RegularizePolyline (const GS::ObjectState& item, bool withAncestry)
{
	RegularizeInputPoly input;
	ObjectItems coordinates;
	ObjectItems arcObjects;
	GetObjectItems (item, "coordinates", coordinates);
	GetObjectItems (item, "arcs", arcObjects);
	if (coordinates.GetSize () < 2)
		return RegularizeInvalid ("'coordinates' must contain at least 2 coordinates.");
	if (auto message = ValidateArcs (arcObjects, static_cast<Int64> (coordinates.GetSize ()) - 1, "arcs"); message.HasValue ())
		return RegularizeInvalid (*message);
	const GS::Array<API_PolyArc> arcs = GetPolyArcs (arcObjects, 1);
	input.poly.coords = RegularizeAllocateHandle<API_Coord> (coordinates.GetSize () + 1);
	input.poly.contourEnds = RegularizeAllocateHandle<Int32> (2);
	input.poly.arcs = RegularizeAllocateHandle<API_PolyArc> (arcs.GetSize ());
	if (input.poly.coords == nullptr || input.poly.contourEnds == nullptr || input.poly.arcs == nullptr)
		return RegularizeInvalid ("Not enough memory for the polyline.");
	for (UIndex i = 0; i < coordinates.GetSize (); ++i)
		(*input.poly.coords)[i + 1] = Get2DCoordinateFromObjectState (coordinates[i]);
	(*input.poly.contourEnds)[0] = 0;
	(*input.poly.contourEnds)[1] = static_cast<Int32> (coordinates.GetSize ());
	for (UIndex i = 0; i < arcs.GetSize (); ++i)
		(*input.poly.arcs)[i] = arcs[i];

	// The number of input points, since the handle has one unused entry in front. It is the upper
	// limit for the ancestry values below.
	const Int32 n = static_cast<Int32> (RegularizeHandleEntries (input.poly.coords)) - 1;
	input.poly.needVertexAncestry = withAncestry;
	input.poly.needEdgeAncestry = withAncestry;
	API_RegularizedPoly output {};
	if (const GSErrCode err = ACAPI_Polygon_RegularizePolyline (&input.poly, &output); err != NoError)
		return CreateErrorResponse (err, "Failed to regularize the polyline.");

	// The last usable position is the smaller of what the coordinate handle holds and what the
	// contour end says. With 5 entries m is 4, and a contour end of 3 lowers it to 3.
	Int64 m = static_cast<Int64> (RegularizeHandleEntries (output.coords)) - 1;
	if (RegularizeHandleEntries (output.contourEnds) >= 2 && (*output.contourEnds)[1] < m)
		m = (*output.contourEnds)[1];
	const UIndex count = m > 0 ? static_cast<UIndex> (m) : 0;
	GS::ObjectState answer;
	const auto addCoordinate = answer.AddList<GS::ObjectState> ("coordinates");
	for (UIndex i = 1; i <= count; ++i)
		addCoordinate (Create2DCoordinateObjectState ((*output.coords)[i]));
	const auto addArc = answer.AddList<GS::ObjectState> ("arcs");
	for (UIndex i = 0; i < RegularizeHandleEntries (output.arcs); ++i) {
		const API_PolyArc& arc = (*output.arcs)[i];
		// Arcs reaching outside the coordinates written above are left out, so no arc in the
		// answer refers to a missing point.
		if (arc.begIndex > 0 && arc.endIndex <= m)
			addArc (CreatePolyArcObjectState (arc));
	}
	if (withAncestry) {
		GS::ObjectState ancestry;
		const auto addVertex = ancestry.AddList<GS::ObjectState> ("vertices");
		const auto addEdge = ancestry.AddList<GS::ObjectState> ("edges");
		for (UIndex i = 1; i <= count; ++i)
			addVertex (CreatePolylineAncestryItem (PolylineAncestryValue (output.vertexAncestry, i), n, false));
		// One entry fewer than the vertices, because the last point of an open line starts no
		// edge.
		for (UIndex i = 1; i < count; ++i)
			addEdge (CreatePolylineAncestryItem (PolylineAncestryValue (output.edgeAncestry, i), n, true));
		answer.Add ("ancestry", ancestry);
	}
	// Must stay after the last read of output, whose handles supply the coordinates, arcs and
	// ancestry above.
	ACAPI_Polygon_DisposeRegularizedPoly (&output);
	return answer;
}

// The variable starts as false, so ancestry is left out unless the caller asks for it.
bool ReadWithAncestry (const GS::ObjectState& parameters)
{
	bool withAncestry = false;
	parameters.Get ("withAncestry", withAncestry);
	return withAncestry;
}

}

GS::ObjectState RegularizePolygonsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	const bool withAncestry = ReadWithAncestry (parameters);
	ObjectItems polygons;
	GetObjectItems (parameters, "polygons", polygons);
	GS::ObjectState response;
	const auto addResult = response.AddList<GS::ObjectState> ("results");
	// Adds exactly one result per polygon in input order, an error included, so callers can match
	// results to inputs by position.
	for (const GS::ObjectState& polygon : polygons)
		addResult (RegularizePolygon (polygon, withAncestry));
	return response;
}

GS::ObjectState RegularizePolylinesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	const bool withAncestry = ReadWithAncestry (parameters);
	ObjectItems polylines;
	GetObjectItems (parameters, "polylines", polylines);
	GS::ObjectState response;
	const auto addResult = response.AddList<GS::ObjectState> ("results");
	for (const GS::ObjectState& polyline : polylines)
		addResult (RegularizePolyline (polyline, withAncestry));
	return response;
}
