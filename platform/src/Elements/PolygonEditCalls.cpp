// The polygon edit calls: a memo's polygon read into contours of vertices, edited there, and
// written back into the memo's own handles, resized in place.
#include "ACAPI/APIPolygonEdit.hpp"

#include "ACAPI/APIErrors.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "StandIn/Calls.hpp"

#include <algorithm>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

namespace {

// One vertex with what the memo keeps per coordinate (an edge's data belongs to the vertex that
// begins it).
struct PolyEditVertex {
	API_Coord          coord {};
	UInt32             vertexID = 0;
	UInt32             edgeID = 0;
	double             z = 0.0;
	API_EdgeTrim       edgeTrim {};
	API_AttributeIndex sideMaterial {};
};

// An arc between two vertices of one contour, by their positions (end == count: the closing one).
struct PolyEditArc {
	Int32  beg;
	Int32  end;
	double angle;
};

struct PolyEditContour {
	std::vector<PolyEditVertex> vertices;	// without the closing repeat
	std::vector<PolyEditArc>    arcs;
	UInt32                      contourID = 0;
};

struct PolyEditPolygon {
	std::vector<PolyEditContour> contours;
	UInt32                       largestVertexID = 0;
};

template <typename T>
size_t PolyEditCount (T** handle)
{
	return handle == nullptr ? 0 : static_cast<size_t> (BMGetHandleSize (reinterpret_cast<GSConstHandle> (handle))) / sizeof (T);
}

template <typename T>
T PolyEditEntry (T** handle, size_t index)
{
	return index < PolyEditCount (handle) ? (*handle)[index] : T {};
}

// The memo's polygon, or an error when its contour ends do not describe closed contours of its
// coordinates (a list is read only as far as it goes).
GSErrCode ReadPolyEditPolygon (const API_ElementMemo& memo, PolyEditPolygon& polygon)
{
	if (memo.coords == nullptr || memo.pends == nullptr)
		return APIERR_BADPARS;
	const size_t coordCount = PolyEditCount (memo.coords);
	const size_t endCount = PolyEditCount (memo.pends);
	if (coordCount < 2 || endCount < 2 || (*memo.pends)[0] != 0)
		return APIERR_BADPARS;
	polygon = {};
	polygon.largestVertexID = PolyEditEntry (memo.vertexIDs, 0);
	for (size_t c = 1; c < endCount; ++c) {
		const Int32 begin = (*memo.pends)[c - 1] + 1;
		const Int32 end = (*memo.pends)[c];
		if (end <= begin || static_cast<size_t> (end) >= coordCount)
			return APIERR_BADPARS;
		PolyEditContour contour;
		contour.contourID = PolyEditEntry (memo.contourIDs, c);
		for (Int32 i = begin; i < end; ++i) {
			PolyEditVertex vertex;
			vertex.coord = (*memo.coords)[i];
			vertex.vertexID = PolyEditEntry (memo.vertexIDs, i);
			vertex.edgeID = PolyEditEntry (memo.edgeIDs, i);
			vertex.z = PolyEditEntry (memo.meshPolyZ, i);
			vertex.edgeTrim = PolyEditEntry (memo.edgeTrims, i);
			vertex.sideMaterial = PolyEditEntry (memo.sideMaterials, i);
			polygon.largestVertexID = std::max (polygon.largestVertexID, vertex.vertexID);
			contour.vertices.push_back (vertex);
		}
		polygon.contours.push_back (std::move (contour));
	}
	const size_t arcCount = PolyEditCount (memo.parcs);
	for (size_t a = 0; a < arcCount; ++a) {
		const API_PolyArc& arc = (*memo.parcs)[a];
		for (size_t c = 1; c < endCount; ++c) {
			const Int32 begin = (*memo.pends)[c - 1] + 1;
			if (arc.begIndex >= begin && arc.endIndex <= (*memo.pends)[c] && arc.begIndex < arc.endIndex) {
				polygon.contours[c - 1].arcs.push_back ({ arc.begIndex - begin, arc.endIndex - begin, arc.arcAngle });
				break;
			}
		}
	}
	return NoError;
}

// The handles of the memo as the edited polygon fills them.
struct PolyEditLists {
	std::vector<API_Coord>          coords;
	std::vector<Int32>              pends;
	std::vector<API_PolyArc>        parcs;
	std::vector<UInt32>             vertexIDs;
	std::vector<UInt32>             edgeIDs;
	std::vector<UInt32>             contourIDs;
	std::vector<double>             meshPolyZ;
	std::vector<API_EdgeTrim>       edgeTrims;
	std::vector<API_AttributeIndex> sideMaterials;
};

PolyEditLists FlattenPolyEditPolygon (const PolyEditPolygon& polygon)
{
	PolyEditLists lists;
	lists.coords.push_back ({});
	lists.pends.push_back (0);
	lists.vertexIDs.push_back (0);
	lists.edgeIDs.push_back (0);
	lists.contourIDs.push_back (0);
	lists.meshPolyZ.push_back (0.0);
	lists.edgeTrims.push_back ({});
	lists.sideMaterials.push_back ({});
	UInt32 largest = 0;
	for (const PolyEditContour& contour : polygon.contours) {
		const Int32 begin = static_cast<Int32> (lists.coords.size ());
		for (size_t i = 0; i <= contour.vertices.size (); ++i) {
			const PolyEditVertex& vertex = contour.vertices[i < contour.vertices.size () ? i : 0];
			lists.coords.push_back (vertex.coord);
			lists.vertexIDs.push_back (vertex.vertexID);
			lists.edgeIDs.push_back (vertex.edgeID);
			lists.meshPolyZ.push_back (vertex.z);
			lists.edgeTrims.push_back (vertex.edgeTrim);
			lists.sideMaterials.push_back (vertex.sideMaterial);
			largest = std::max (largest, vertex.vertexID);
		}
		lists.pends.push_back (static_cast<Int32> (lists.coords.size ()) - 1);
		lists.contourIDs.push_back (contour.contourID);
		for (const PolyEditArc& arc : contour.arcs)
			lists.parcs.push_back ({ begin + arc.beg, begin + arc.end, arc.angle });
	}
	lists.vertexIDs[0] = std::max (largest, polygon.largestVertexID);
	return lists;
}

// One memo handle resized and then filled from offset on, or put back as it was.
struct PolyEditSlot {
	GSHandle*   handle;
	const void* data;		// the bytes from offset on
	GSSize      newSize;
	GSSize      offset = 0;
	GSSize      oldSize = 0;
	std::string cutTail;	// what a shrink cut off
	bool        resized = false;
	bool        created = false;
};

template <typename T>
void AddPolyEditSlot (std::vector<PolyEditSlot>& slots, T**& handle, const std::vector<T>& list, bool always, size_t from = 0, size_t kept = 0)
{
	if (handle == nullptr && !always)
		return;
	slots.push_back ({ reinterpret_cast<GSHandle*> (&handle), list.data () + from, static_cast<GSSize> ((kept + list.size () - from) * sizeof (T)),
					   static_cast<GSSize> (kept * sizeof (T)) });
}

// Every handle is resized first and filled only when all resizes went through; a failed resize
// puts back those done, so the memo stays as it was.
GSErrCode WritePolyEditSlots (std::vector<PolyEditSlot>& slots)
{
	GSErrCode failure = NoError;
	for (PolyEditSlot& slot : slots) {
		if (*slot.handle == nullptr) {
			*slot.handle = BMAllocateHandle (slot.newSize, ALLOCATE_CLEAR, 0);
			if (*slot.handle == nullptr) {
				failure = APIERR_MEMFULL;
				break;
			}
			slot.created = true;
			continue;
		}
		slot.oldSize = BMGetHandleSize (*slot.handle);
		if (slot.oldSize == slot.newSize)
			continue;
		if (slot.newSize < slot.oldSize)
			slot.cutTail.assign (**slot.handle + slot.newSize, static_cast<size_t> (slot.oldSize - slot.newSize));
		// Archicad answers a list it cannot grow as memory full, whatever the allocator said.
		if (BMReallocHandle (*slot.handle, slot.newSize, 0, 0) != NoError) {
			failure = APIERR_MEMFULL;
			break;
		}
		slot.resized = true;
	}
	if (failure != NoError) {
		for (PolyEditSlot& slot : slots) {
			if (slot.created)
				BMKillHandle (slot.handle);
			if (slot.resized && BMReallocHandle (*slot.handle, slot.oldSize, 0, 0) == NoError && !slot.cutTail.empty ())
				std::memcpy (**slot.handle + slot.newSize, slot.cutTail.data (), slot.cutTail.size ());
		}
		return failure;
	}
	for (PolyEditSlot& slot : slots)
		if (slot.newSize > slot.offset)
			std::memcpy (**slot.handle + slot.offset, slot.data, static_cast<size_t> (slot.newSize - slot.offset));
	return NoError;
}

GSErrCode WritePolyEditLists (API_ElementMemo& memo, const PolyEditLists& lists)
{
	std::vector<PolyEditSlot> slots;
	AddPolyEditSlot (slots, memo.coords, lists.coords, true);
	AddPolyEditSlot (slots, memo.pends, lists.pends, true);
	AddPolyEditSlot (slots, memo.parcs, lists.parcs, !lists.parcs.empty ());
	AddPolyEditSlot (slots, memo.vertexIDs, lists.vertexIDs, false);
	AddPolyEditSlot (slots, memo.edgeIDs, lists.edgeIDs, false);
	AddPolyEditSlot (slots, memo.contourIDs, lists.contourIDs, false);
	AddPolyEditSlot (slots, memo.meshPolyZ, lists.meshPolyZ, false);
	AddPolyEditSlot (slots, memo.edgeTrims, lists.edgeTrims, false);
	AddPolyEditSlot (slots, memo.sideMaterials, lists.sideMaterials, false);
	return WritePolyEditSlots (slots);
}

// Whether the memo's lists end where its last contour does, so that a contour can be added or
// taken at the end without touching the rest (a long list of holes stays linear to build).
bool IsPolyEditTailable (const API_ElementMemo& memo)
{
	const size_t coordCount = PolyEditCount (memo.coords);
	const size_t endCount = PolyEditCount (memo.pends);
	if (coordCount < 2 || endCount < 2 || (*memo.pends)[0] != 0 || static_cast<size_t> ((*memo.pends)[endCount - 1]) != coordCount - 1)
		return false;
	for (size_t c = 1; c < endCount; ++c)
		if ((*memo.pends)[c] <= (*memo.pends)[c - 1] + 1)
			return false;
	const auto fits = [coordCount] (auto** handle) { return handle == nullptr || PolyEditCount (handle) == coordCount; };
	return fits (memo.vertexIDs) && fits (memo.edgeIDs) && fits (memo.meshPolyZ) && fits (memo.edgeTrims) && fits (memo.sideMaterials) &&
		   (memo.contourIDs == nullptr || PolyEditCount (memo.contourIDs) == endCount);
}

// The lists of a memo whose polygon changes only past entry coordinate keep (and contour end
// entry endKeep); lists holds the entries from there on (coordinates from 1, ends from 1).
GSErrCode WritePolyEditTail (API_ElementMemo& memo, const PolyEditLists& lists, size_t coordKeep, size_t endKeep, const std::vector<API_PolyArc>& arcs)
{
	std::vector<PolyEditSlot> slots;
	AddPolyEditSlot (slots, memo.coords, lists.coords, true, 1, coordKeep);
	AddPolyEditSlot (slots, memo.pends, lists.pends, true, 1, endKeep);
	AddPolyEditSlot (slots, memo.parcs, arcs, !arcs.empty ());
	AddPolyEditSlot (slots, memo.vertexIDs, lists.vertexIDs, false, 1, coordKeep);
	AddPolyEditSlot (slots, memo.edgeIDs, lists.edgeIDs, false, 1, coordKeep);
	AddPolyEditSlot (slots, memo.contourIDs, lists.contourIDs, false, 1, endKeep);
	AddPolyEditSlot (slots, memo.meshPolyZ, lists.meshPolyZ, false, 1, coordKeep);
	AddPolyEditSlot (slots, memo.edgeTrims, lists.edgeTrims, false, 1, coordKeep);
	AddPolyEditSlot (slots, memo.sideMaterials, lists.sideMaterials, false, 1, coordKeep);
	return WritePolyEditSlots (slots);
}

std::vector<API_PolyArc> PolyEditMemoArcs (const API_ElementMemo& memo)
{
	const size_t count = PolyEditCount (memo.parcs);
	return count == 0 ? std::vector<API_PolyArc> () : std::vector<API_PolyArc> (*memo.parcs, *memo.parcs + count);
}

// The contour and the position within it of a vertex's coordinate index (the closing one of a
// contour names its first vertex when closingIsFirst).
bool FindPolyEditVertex (const PolyEditPolygon& polygon, Int32 index, bool closingIsFirst, size_t& contour, Int32& position)
{
	Int32 begin = 1;
	for (size_t c = 0; c < polygon.contours.size (); ++c) {
		const Int32 count = static_cast<Int32> (polygon.contours[c].vertices.size ());
		if (index >= begin && index <= begin + count) {
			if (index == begin + count && !closingIsFirst)
				return false;
			contour = c;
			position = index - begin;
			return true;
		}
		begin += count + 1;
	}
	return false;
}

// Arcs after vertex position removed was taken out of the contour: the two edges at it are gone,
// the later positions move down by one.
void DropPolyEditVertex (PolyEditContour& contour, Int32 removed)
{
	const Int32 oldCount = static_cast<Int32> (contour.vertices.size ());
	contour.vertices.erase (contour.vertices.begin () + removed);
	std::vector<PolyEditArc> kept;
	for (PolyEditArc arc : contour.arcs) {
		const bool touches = arc.beg == removed || arc.end == removed || (removed == 0 && arc.end == oldCount);
		if (touches)
			continue;
		arc.beg -= arc.beg > removed ? 1 : 0;
		arc.end -= arc.end > removed ? 1 : 0;
		kept.push_back (arc);
	}
	contour.arcs = std::move (kept);
}

// A per-coordinate list of the memo, for edits that splice it in place.
struct PolyEditColumn {
	GSHandle* handle;
	size_t    size;
	int       kind;	// 0 coordinates, 1 vertex ids, 2 edge ids, 3 the rest (copied from the edge that is split)
};

std::vector<PolyEditColumn> PolyEditColumns (API_ElementMemo& memo)
{
	std::vector<PolyEditColumn> columns;
	const auto add = [&columns] (auto**& handle, int kind) {
		if (handle != nullptr)
			columns.push_back ({ reinterpret_cast<GSHandle*> (&handle), sizeof (**handle), kind });
	};
	add (memo.coords, 0);
	add (memo.vertexIDs, 1);
	add (memo.edgeIDs, 2);
	add (memo.meshPolyZ, 3);
	add (memo.edgeTrims, 3);
	add (memo.sideMaterials, 3);
	return columns;
}

// A list's entries from at on once removed entries there are taken out and inserted put in.
std::string PolyEditSpliceTail (GSHandle handle, size_t size, size_t at, size_t removed, const std::string& inserted)
{
	const size_t count = static_cast<size_t> (BMGetHandleSize (handle)) / size;
	std::string tail = inserted;
	tail.append (*handle + (at + removed) * size, (count - at - removed) * size);
	return tail;
}

PolyEditSlot PolyEditTailSlot (GSHandle* handle, size_t size, size_t at, const std::string& tail)
{
	return { handle, tail.data (), static_cast<GSSize> (at * size + tail.size ()), static_cast<GSSize> (at * size) };
}

// The index of the contour (1-based) whose vertices or closing coordinate hold index.
size_t PolyEditContourOf (const API_ElementMemo& memo, Int32 index)
{
	const size_t endCount = PolyEditCount (memo.pends);
	for (size_t c = 1; c < endCount; ++c)
		if (index > (*memo.pends)[c - 1] && index <= (*memo.pends)[c])
			return c;
	return 0;
}

UInt32 PolyEditLargestID (const API_ElementMemo& memo)
{
	UInt32 largest = 0;
	for (size_t i = 0; i < PolyEditCount (memo.vertexIDs); ++i)
		largest = std::max (largest, (*memo.vertexIDs)[i]);
	return largest;
}

// Inserts a vertex in place, moving only the lists' entries after it.
GSErrCode InsertPolyEditNodeInPlace (API_ElementMemo& memo, Int32 index, const API_Coord& coord)
{
	const size_t contour = PolyEditContourOf (memo, index);
	if (contour == 0 || index == (*memo.pends)[contour - 1] + 1)
		return APIERR_BADINDEX;
	const size_t at = static_cast<size_t> (index);
	const UInt32 id = PolyEditLargestID (memo) + 1;
	std::deque<std::string> tails;
	std::vector<PolyEditSlot> slots;
	for (const PolyEditColumn& column : PolyEditColumns (memo)) {
		std::string entry (**column.handle + (at - 1) * column.size, column.size);
		if (column.kind == 0)
			entry.assign (reinterpret_cast<const char*> (&coord), sizeof (coord));
		else if (column.kind == 1)
			entry.assign (reinterpret_cast<const char*> (&id), sizeof (id));
		else if (column.kind == 2)
			entry.assign (column.size, '\0');
		tails.push_back (PolyEditSpliceTail (*column.handle, column.size, at, 0, entry));
		slots.push_back (PolyEditTailSlot (column.handle, column.size, at, tails.back ()));
	}
	std::vector<Int32> ends (*memo.pends + contour, *memo.pends + PolyEditCount (memo.pends));
	for (Int32& end : ends)
		++end;
	AddPolyEditSlot (slots, memo.pends, ends, true, 0, contour);
	std::vector<API_PolyArc> arcs;
	for (API_PolyArc arc : PolyEditMemoArcs (memo)) {
		if (arc.begIndex == index - 1 && arc.endIndex == index)
			continue;	// the split edge is straight now
		arc.begIndex += arc.begIndex >= index ? 1 : 0;
		arc.endIndex += arc.endIndex >= index ? 1 : 0;
		arcs.push_back (arc);
	}
	if (memo.parcs != nullptr)
		AddPolyEditSlot (slots, memo.parcs, arcs, true);
	if (GSErrCode err = WritePolyEditSlots (slots); err != NoError)
		return err;
	if (memo.vertexIDs != nullptr)
		(*memo.vertexIDs)[0] = id;
	return NoError;
}

// Removes a vertex in place; the first vertex of a contour hands its closing copy to the next.
GSErrCode DeletePolyEditNodeInPlace (API_ElementMemo& memo, Int32* nodeIndex)
{
	const Int32 index = *nodeIndex;
	const size_t contour = PolyEditContourOf (memo, index);
	if (contour == 0 || index == (*memo.pends)[contour])
		return APIERR_BADINDEX;
	const Int32 begin = (*memo.pends)[contour - 1] + 1;
	const Int32 closing = (*memo.pends)[contour];
	if (closing - begin <= 3)
		return APIERR_BADINDEX;
	const size_t at = static_cast<size_t> (index);
	std::deque<std::string> tails;
	std::vector<PolyEditSlot> slots;
	for (const PolyEditColumn& column : PolyEditColumns (memo)) {
		tails.push_back (PolyEditSpliceTail (*column.handle, column.size, at, 1, {}));
		if (index == begin)
			std::memcpy (tails.back ().data () + static_cast<size_t> (closing - 1 - index) * column.size, tails.back ().data (), column.size);
		slots.push_back (PolyEditTailSlot (column.handle, column.size, at, tails.back ()));
	}
	std::vector<Int32> ends (*memo.pends + contour, *memo.pends + PolyEditCount (memo.pends));
	for (Int32& end : ends)
		--end;
	AddPolyEditSlot (slots, memo.pends, ends, true, 0, contour);
	std::vector<API_PolyArc> arcs;
	for (API_PolyArc arc : PolyEditMemoArcs (memo)) {
		if (arc.begIndex == index || arc.endIndex == index || (index == begin && arc.endIndex == closing))
			continue;
		arc.begIndex -= arc.begIndex > index ? 1 : 0;
		arc.endIndex -= arc.endIndex > index ? 1 : 0;
		arcs.push_back (arc);
	}
	if (memo.parcs != nullptr)
		AddPolyEditSlot (slots, memo.parcs, arcs, true);
	if (GSErrCode err = WritePolyEditSlots (slots); err != NoError)
		return err;
	if (index == closing - 1)
		*nodeIndex = begin;
	return NoError;
}

std::string PolyEditKey (Int32 index)
{
	return std::to_string (index);
}

}

GSErrCode ACAPI_Polygon_DeleteSubPoly (API_ElementMemo* memo, Int32 subPolyIndex)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Polygon_DeleteSubPoly", PolyEditKey (subPolyIndex)))
		return err;
	if (memo == nullptr)
		return APIERR_BADPARS;
	if (IsPolyEditTailable (*memo) && subPolyIndex >= 2 && static_cast<size_t> (subPolyIndex) == PolyEditCount (memo->pends) - 1) {
		// The last contour is cut off the lists' ends.
		const Int32 keep = (*memo->pends)[subPolyIndex - 1] + 1;
		std::vector<API_PolyArc> arcs;
		for (const API_PolyArc& arc : PolyEditMemoArcs (*memo))
			if (arc.endIndex < keep)
				arcs.push_back (arc);
		PolyEditLists lists = FlattenPolyEditPolygon ({});
		return WritePolyEditTail (*memo, lists, static_cast<size_t> (keep), static_cast<size_t> (subPolyIndex), arcs);
	}
	PolyEditPolygon polygon;
	if (GSErrCode err = ReadPolyEditPolygon (*memo, polygon); err != NoError)
		return err;
	if (subPolyIndex < 2 || static_cast<size_t> (subPolyIndex) > polygon.contours.size ())
		return APIERR_BADINDEX;
	polygon.contours.erase (polygon.contours.begin () + (subPolyIndex - 1));
	return WritePolyEditLists (*memo, FlattenPolyEditPolygon (polygon));
}

GSErrCode ACAPI_Polygon_DeletePolyNode (API_ElementMemo* memo, Int32* nodeIndex)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Polygon_DeletePolyNode", nodeIndex != nullptr ? PolyEditKey (*nodeIndex) : std::string ()))
		return err;
	if (memo == nullptr || nodeIndex == nullptr)
		return APIERR_BADPARS;
	if (IsPolyEditTailable (*memo))
		return DeletePolyEditNodeInPlace (*memo, nodeIndex);
	PolyEditPolygon polygon;
	if (GSErrCode err = ReadPolyEditPolygon (*memo, polygon); err != NoError)
		return err;
	size_t contour = 0;
	Int32 position = 0;
	if (!FindPolyEditVertex (polygon, *nodeIndex, false, contour, position))
		return APIERR_BADINDEX;
	PolyEditContour& edited = polygon.contours[contour];
	if (edited.vertices.size () <= 3)
		return APIERR_BADINDEX;
	DropPolyEditVertex (edited, position);
	const Int32 taken = *nodeIndex - (position == static_cast<Int32> (edited.vertices.size ()) ? position : 0);
	if (GSErrCode err = WritePolyEditLists (*memo, FlattenPolyEditPolygon (polygon)); err != NoError)
		return err;
	*nodeIndex = taken;
	return NoError;
}

GSErrCode ACAPI_Polygon_InsertPolyNode (API_ElementMemo* memo, Int32* nodeIndex, API_Coord* coord)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Polygon_InsertPolyNode", nodeIndex != nullptr ? PolyEditKey (*nodeIndex) : std::string ()))
		return err;
	if (memo == nullptr || nodeIndex == nullptr || coord == nullptr)
		return APIERR_BADPARS;
	if (IsPolyEditTailable (*memo))
		return InsertPolyEditNodeInPlace (*memo, *nodeIndex, *coord);
	PolyEditPolygon polygon;
	if (GSErrCode err = ReadPolyEditPolygon (*memo, polygon); err != NoError)
		return err;
	size_t contour = 0;
	Int32 position = 0;
	// The new vertex splits the edge that ends at *nodeIndex, so the contour's first coordinate
	// (which no edge of this contour ends at) is no place for it.
	if (!FindPolyEditVertex (polygon, *nodeIndex, true, contour, position) || position == 0)
		return APIERR_BADINDEX;
	PolyEditContour& edited = polygon.contours[contour];
	const PolyEditVertex& before = edited.vertices[static_cast<size_t> (position - 1)];
	PolyEditVertex vertex;
	vertex.coord = *coord;
	vertex.vertexID = ++polygon.largestVertexID;
	vertex.z = before.z;
	vertex.edgeTrim = before.edgeTrim;
	vertex.sideMaterial = before.sideMaterial;
	edited.vertices.insert (edited.vertices.begin () + position, vertex);
	std::vector<PolyEditArc> kept;
	for (PolyEditArc arc : edited.arcs) {
		if (arc.beg == position - 1 && arc.end == position)
			continue;	// the split edge is straight now
		arc.beg += arc.beg >= position ? 1 : 0;
		arc.end += arc.end >= position ? 1 : 0;
		kept.push_back (arc);
	}
	edited.arcs = std::move (kept);
	return WritePolyEditLists (*memo, FlattenPolyEditPolygon (polygon));
}

GSErrCode ACAPI_Polygon_InsertSubPoly (API_ElementMemo* memo, const API_ElementMemo* inserted)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Polygon_InsertSubPoly"))
		return err;
	if (memo == nullptr || inserted == nullptr)
		return APIERR_BADPARS;
	PolyEditPolygon polygon;
	PolyEditPolygon addition;
	const bool tailable = IsPolyEditTailable (*memo);
	if (tailable) {
		polygon.largestVertexID = PolyEditEntry (memo->vertexIDs, 0);
		for (size_t i = 1; i < PolyEditCount (memo->vertexIDs); ++i)
			polygon.largestVertexID = std::max (polygon.largestVertexID, (*memo->vertexIDs)[i]);
	} else if (GSErrCode err = ReadPolyEditPolygon (*memo, polygon); err != NoError) {
		return err;
	}
	if (GSErrCode err = ReadPolyEditPolygon (*inserted, addition); err != NoError)
		return err;
	if (addition.contours.size () != 1 || addition.contours[0].vertices.size () < 3)
		return APIERR_BADPARS;
	PolyEditContour contour = std::move (addition.contours[0]);
	for (PolyEditVertex& vertex : contour.vertices) {
		vertex.vertexID = ++polygon.largestVertexID;
		vertex.edgeID = 0;
	}
	if (tailable) {
		// Appended past the lists' ends, so that adding many holes stays linear.
		const Int32 start = static_cast<Int32> (PolyEditCount (memo->coords));
		PolyEditPolygon alone;
		alone.contours.push_back (contour);
		PolyEditLists lists = FlattenPolyEditPolygon (alone);
		lists.pends[1] += start - 1;
		std::vector<API_PolyArc> arcs = lists.parcs;
		for (API_PolyArc& arc : arcs) {
			arc.begIndex += start - 1;
			arc.endIndex += start - 1;
		}
		std::vector<PolyEditSlot> slots;
		AddPolyEditSlot (slots, memo->coords, lists.coords, true, 1, static_cast<size_t> (start));
		AddPolyEditSlot (slots, memo->pends, lists.pends, true, 1, PolyEditCount (memo->pends));
		AddPolyEditSlot (slots, memo->parcs, arcs, !arcs.empty (), 0, PolyEditCount (memo->parcs));
		AddPolyEditSlot (slots, memo->vertexIDs, lists.vertexIDs, false, 1, static_cast<size_t> (start));
		AddPolyEditSlot (slots, memo->edgeIDs, lists.edgeIDs, false, 1, static_cast<size_t> (start));
		AddPolyEditSlot (slots, memo->contourIDs, lists.contourIDs, false, 1, PolyEditCount (memo->contourIDs));
		AddPolyEditSlot (slots, memo->meshPolyZ, lists.meshPolyZ, false, 1, static_cast<size_t> (start));
		AddPolyEditSlot (slots, memo->edgeTrims, lists.edgeTrims, false, 1, static_cast<size_t> (start));
		AddPolyEditSlot (slots, memo->sideMaterials, lists.sideMaterials, false, 1, static_cast<size_t> (start));
		if (GSErrCode err = WritePolyEditSlots (slots); err != NoError)
			return err;
		if (memo->vertexIDs != nullptr)
			(*memo->vertexIDs)[0] = polygon.largestVertexID;
		return NoError;
	}
	polygon.contours.push_back (std::move (contour));
	return WritePolyEditLists (*memo, FlattenPolyEditPolygon (polygon));
}
