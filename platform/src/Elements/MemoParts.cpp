// Memo parts between the project and the caller's API_ElementMemo handles: given, taken and disposed by mask.
#include "Elements/MemoParts.hpp"

#include "Elements/Hierarchy.hpp"

#include "Core/PlanGeometry.hpp"

#include "ACAPI/APIAnalytical.hpp"
#include "ACAPI/APIErrors.hpp"
#include "GSRoot/MemoryHandles.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace acstub::model {

namespace {

// Moves memo parts between ElementMemoData and API_ElementMemo, and checks polygons. A table of
// rows ties each mask bit to functions that give, take and dispose one part, and the three public
// functions walk that table before turning to the parts that need special care. Given memory
// belongs to the memo until DisposeMemoParts frees it. The polygon checks share one layout: entry
// 0 of the coordinates is unused, pends holds the last index of each contour, and a closed contour
// repeats its first point at its end.
template <typename T>
using PartOf = MemoPart<std::vector<T>> ElementMemoData::*;

// One memo part kept as a handle (T**) or a pointer (T*) in API_ElementMemo.
template <typename T, typename Slot>
struct Part {
	Slot API_ElementMemo::* slot;
	PartOf<T>               data;

	// The type of the memo member decides how its memory is handled: T** goes through the handle
	// functions, T* through the pointer functions.
	static constexpr bool IsHandle = std::is_same_v<Slot, T**>;

	GSErrCode Give (const ElementMemoData& source, API_ElementMemo& memo) const
	{
		const auto& part = source.*data;
		// A part without a value leaves the slot as it is, so the slot has to be null beforehand.
		if (!part.has_value ())
			return NoError;
		const GSSize bytes = static_cast<GSSize> (part->size () * sizeof (T));
		if constexpr (IsHandle) {
			GSHandle handle = BMAllocateHandle (bytes, ALLOCATE_CLEAR, 0);
			if (handle == nullptr)
				return APIERR_MEMFULL;
			// An empty list still sets the slot but skips the copy, since data() of an empty
			// vector may be null.
			if (bytes > 0)
				std::memcpy (*handle, part->data (), static_cast<size_t> (bytes));
			memo.*slot = reinterpret_cast<T**> (handle);
		} else {
			GSPtr ptr = BMAllocatePtr (bytes, ALLOCATE_CLEAR, 0);
			if (ptr == nullptr)
				return APIERR_MEMFULL;
			if (bytes > 0)
				std::memcpy (ptr, part->data (), static_cast<size_t> (bytes));
			memo.*slot = reinterpret_cast<T*> (ptr);
		}
		return NoError;
	}

	void Take (const API_ElementMemo& memo, ElementMemoData& target) const
	{
		auto& part = target.*data;
		const Slot held = memo.*slot;
		// Null in the memo means that the part is absent, so the stored one is removed. A block of
		// size zero instead becomes an empty list.
		if (held == nullptr) {
			part.reset ();
			return;
		}
		const char* bytes = nullptr;
		GSSize size = 0;
		if constexpr (IsHandle) {
			size = BMGetHandleSize (reinterpret_cast<GSConstHandle> (held));
			// The handle is dereferenced only when it has content.
			bytes = size > 0 ? reinterpret_cast<const char*> (*held) : nullptr;
		} else {
			size = BMGetPtrSize (reinterpret_cast<GSConstPtr> (held));
			bytes = reinterpret_cast<const char*> (held);
		}
		// Only whole entries count, however the caller sized the list.
		std::vector<T> entries (static_cast<size_t> (size) / sizeof (T));
		if (!entries.empty ())
			std::memcpy (entries.data (), bytes, entries.size () * sizeof (T));
		part = std::move (entries);
	}

	void Dispose (API_ElementMemo& memo) const
	{
		// The kill functions take the address of an untyped variable, so the slot is copied into
		// one and cleared separately below.
		if constexpr (IsHandle) {
			GSHandle handle = reinterpret_cast<GSHandle> (memo.*slot);
			BMKillHandle (&handle);
		} else {
			GSPtr ptr = reinterpret_cast<GSPtr> (memo.*slot);
			BMKillPtr (&ptr);
		}
		memo.*slot = nullptr;
	}
};

// Lets Row write Part { slot, data } without naming types: T comes from the vector in the data
// member and Slot from the memo member.
template <typename T, typename Slot>
Part (Slot API_ElementMemo::*, PartOf<T>) -> Part<T, Slot>;

// Plain function pointers hide the entry type, so parts with different entry types fit into one
// array.
struct MemoPartRow {
	UInt64 mask;
	GSErrCode (*give) (const ElementMemoData&, API_ElementMemo&);
	void (*take) (const API_ElementMemo&, ElementMemoData&);
	void (*dispose) (API_ElementMemo&);
};

// The member pointers are template arguments, so the lambdas capture nothing and can convert to
// the function pointers of MemoPartRow.
template <auto MemoSlot, auto DataMember>
constexpr MemoPartRow Row (UInt64 mask)
{
	return {
		mask,
		[] (const ElementMemoData& source, API_ElementMemo& memo) { return Part { MemoSlot, DataMember }.Give (source, memo); },
		[] (const API_ElementMemo& memo, ElementMemoData& target) { Part { MemoSlot, DataMember }.Take (memo, target); },
		[] (API_ElementMemo& memo) { Part { MemoSlot, DataMember }.Dispose (memo); },
	};
}

using M = API_ElementMemo;
using D = ElementMemoData;

// Rows may share a mask bit, which then moves them together: APIMemoMask_Polygon covers six lists
// from coords to contourIDs. A part added here is given, taken and disposed without further
// changes.
const MemoPartRow MemoPartRows[] = {
	Row<&M::coords, &D::coords> (APIMemoMask_Polygon),
	Row<&M::pends, &D::pends> (APIMemoMask_Polygon),
	Row<&M::parcs, &D::parcs> (APIMemoMask_Polygon),
	Row<&M::vertexIDs, &D::vertexIDs> (APIMemoMask_Polygon),
	Row<&M::edgeIDs, &D::edgeIDs> (APIMemoMask_Polygon),
	Row<&M::contourIDs, &D::contourIDs> (APIMemoMask_Polygon),
	Row<&M::meshPolyZ, &D::meshPolyZ> (APIMemoMask_MeshPolyZ),
	Row<&M::meshLevelCoords, &D::meshLevelCoords> (APIMemoMask_MeshLevel),
	Row<&M::meshLevelEnds, &D::meshLevelEnds> (APIMemoMask_MeshLevel),
	// Parameter records own their array and description handles: copied, read and freed with them.
	{ APIMemoMask_AddPars,
	  [] (const ElementMemoData& source, API_ElementMemo& memo) { return source.params.has_value () ? StoredParsToHandle (*source.params, &memo.params) : NoError; },
	  [] (const API_ElementMemo& memo, ElementMemoData& target) {
		  if (memo.params == nullptr)
			  target.params.reset ();
		  else
			  target.params = StoredParsFromHandle (memo.params);
	  },
	  [] (API_ElementMemo& memo) { DisposeAddParHandle (&memo.params); } },
	Row<&M::beamHoles, &D::beamHoles> (APIMemoMask_BeamHole),
	Row<&M::sideMaterials, &D::sideMaterials> (APIMemoMask_SideMaterials),
	Row<&M::pivotPolyCoords, &D::pivotPolyCoords> (APIMemoMask_PivotPolygon),
	Row<&M::pivotPolyEnds, &D::pivotPolyEnds> (APIMemoMask_PivotPolygon),
	Row<&M::columnSegments, &D::columnSegments> (APIMemoMask_ColumnSegment),
	Row<&M::beamSegments, &D::beamSegments> (APIMemoMask_BeamSegment),
	Row<&M::textLineStarts, &D::textLineStarts> (APIMemoMask_TextContent),
	Row<&M::cWallSegments, &D::cWallSegments> (APIMemoMask_CWallSegments),
	Row<&M::cWallFrames, &D::cWallFrames> (APIMemoMask_CWallFrames),
	Row<&M::cWallPanels, &D::cWallPanels> (APIMemoMask_CWallPanels),
	Row<&M::sectionSegmentMainCoords, &D::sectionSegmentMainCoords> (APIMemoMask_SectionSegments),
	Row<&M::sectionSegmentDepthCoords, &D::sectionSegmentDepthCoords> (APIMemoMask_SectionSegments),
	Row<&M::railingSegments, &D::railingSegments> (APIMemoMask_RailingSegments),
	Row<&M::morphMaterialMapTable, &D::morphMaterialMapTable> (APIMemoMask_MorphMaterials),
	Row<&M::edgeTrims, &D::edgeTrims> (APIMemoMask_EdgeTrims),
	Row<&M::intElevSegments, &D::intElevSegments> (APIMemoMask_SectionSegments),
	Row<&M::dimElems, &D::dimElems> (APIMemoMask_DimElems),
	Row<&M::shellProfileCoords, &D::shellProfileCoords> (APIMemoMask_ShellShapes),
	Row<&M::shellProfileEnds, &D::shellProfileEnds> (APIMemoMask_ShellShapes),
	Row<&M::shellProfileArcs, &D::shellProfileArcs> (APIMemoMask_ShellShapes),
};

// Ids restart at 1 in every contour; entry 0 holds the largest id.
std::vector<UInt32> NumberVertices (const std::vector<API_Coord>& coords, const MemoPart<std::vector<Int32>>& pends)
{
	std::vector<UInt32> ids (coords.size (), 0);
	if (coords.empty ())
		return ids;
	// Without pends all points form one contour: 6 entries give {0, 5}, which is points 1 to 5.
	std::vector<Int32> ends = pends.value_or (std::vector<Int32> { 0, static_cast<Int32> (coords.size ()) - 1 });
	UInt32 largest = 0;
	for (size_t contour = 1; contour < ends.size (); ++contour) {
		const Int32 begin = ends[contour - 1] + 1;
		// An end index beyond the coordinates is cut back, so ids is not written past its last
		// entry.
		const Int32 end = std::min<Int32> (ends[contour], static_cast<Int32> (coords.size ()) - 1);
		for (Int32 i = begin; i <= end; ++i) {
			// The closing point gets the id of the contour's first point. With ends {0, 5, 10}
			// both contours are numbered 1, 2, 3, 4, 1 and entry 0 becomes 4. A contour of a
			// single point gets 1, because its first id is not set yet.
			ids[i] = i == end && end > begin ? ids[begin] : static_cast<UInt32> (i - begin + 1);
			largest = std::max (largest, ids[i]);
		}
	}
	ids[0] = largest;
	return ids;
}

// Each axis is compared on its own with a tolerance, so a closing point that is off by rounding
// still counts as equal.
bool IsSameCoord (const API_Coord& a, const API_Coord& b)
{
	return std::abs (a.x - b.x) < 1e-9 && std::abs (a.y - b.y) < 1e-9;
}

bool IsValidArc (const API_PolyArc& arc, const std::vector<Int32>& ends)
{
	// The angle may run either way but must stay below a full circle, and zero would be a straight
	// edge.
	if (!std::isfinite (arc.arcAngle) || arc.arcAngle == 0.0 || std::abs (arc.arcAngle) >= 2.0 * std::numbers::pi)
		return false;
	if (arc.endIndex != arc.begIndex + 1)
		return false;
	// Both ends must lie in the same contour. With ends {0, 5, 10} an arc from 4 to 5 passes, but
	// one from 5 to 6 would join two contours and fails.
	for (size_t contour = 1; contour < ends.size (); ++contour)
		if (arc.begIndex > ends[contour - 1] && arc.endIndex <= ends[contour])
			return true;
	return false;
}

}

GSErrCode GiveMemoParts (const ElementMemoData& data, API_ElementMemo& memo, UInt64 mask)
{
	// Old pointers are overwritten, not freed, so a filled memo must be disposed before it comes
	// here. The zeroed slots are also what lets DisposeMemoParts run after a failure halfway.
	std::memset (static_cast<void*> (&memo), 0, sizeof (memo));
	for (const MemoPartRow& row : MemoPartRows) {
		if ((row.mask & mask) == 0)
			continue;
		if (GSErrCode err = row.give (data, memo); err != NoError) {
			// All parts given so far are freed, so on an error the caller receives a memo without
			// leftovers.
			DisposeMemoParts (memo);
			return err;
		}
	}
	if ((mask & APIMemoMask_ElemInfoString) != 0 && data.elemInfoString.has_value ())
		memo.elemInfoString = new GS::UniString (*data.elemInfoString);
	if (GSErrCode err = GiveObjectMemoParts (data, memo, mask); err != NoError) {
		DisposeMemoParts (memo);
		return err;
	}
	return NoError;
}

void TakeMemoParts (const API_ElementMemo& memo, UInt64 mask, ElementMemoData& data)
{
	// Only parts named by the mask change; the element keeps the others.
	for (const MemoPartRow& row : MemoPartRows)
		if ((row.mask & mask) != 0)
			row.take (memo, data);
	ClearSubelementHeads (data);
	// Runs after the rows, which have stored the new coords and pends and reset vertexIDs because
	// the memo had none. Ids supplied by the caller are kept.
	if ((mask & APIMemoMask_Polygon) != 0 && data.coords.has_value () && memo.vertexIDs == nullptr)
		data.vertexIDs = NumberVertices (*data.coords, data.pends);
	if ((mask & APIMemoMask_ElemInfoString) != 0) {
		if (memo.elemInfoString != nullptr)
			data.elemInfoString = *memo.elemInfoString;
		else
			data.elemInfoString.reset ();
	}
	TakeObjectMemoParts (memo, mask, data);
}

void DisposeMemoParts (API_ElementMemo& memo)
{
	// The mask plays no part here: each row is disposed, whatever was asked for when the memo was
	// filled.
	for (const MemoPartRow& row : MemoPartRows)
		row.dispose (memo);
	DisposeSubelementParts (memo);
	delete memo.elemInfoString;
	memo.elemInfoString = nullptr;
	delete memo.analyticalLoadCurves;
	memo.analyticalLoadCurves = nullptr;
	DisposeObjectMemoParts (memo);
	// These two blocks have different types, so they are reached through void** to share one loop.
	// They are freed before stairBaseLine is reset.
	for (void** block : { reinterpret_cast<void**> (&memo.stairBaseLineVertexData), reinterpret_cast<void**> (&memo.stairBaseLineEdgeData) }) {
		GSPtr ptr = static_cast<GSPtr> (*block);
		BMKillPtr (&ptr);
		*block = nullptr;
	}
	memo.stairBaseLine = {};
}

// Points of coords[begin, end) that differ from every earlier one, counted up to limit: a closed
// contour needs 3 to enclose an area, and long contours get there within their first points.
static Int32 CountDistinctCoords (const std::vector<API_Coord>& coords, Int32 begin, Int32 end, Int32 limit)
{
	Int32 distinct = 0;
	// Stops as soon as limit is reached: for points A, B, A, C and limit 3 the count runs 1, 2, 2,
	// 3. This keeps the comparison with all earlier points cheap on long contours.
	for (Int32 i = begin; i < end && distinct < limit; ++i) {
		bool seen = false;
		for (Int32 j = begin; j < i && !seen; ++j)
			seen = IsSameCoord (coords[i], coords[j]);
		distinct += seen ? 0 : 1;
	}
	return distinct;
}

// The signed area of the closed contour coords[begin..end], its arcs' circle segments included
// (a positive arc angle runs counterclockwise: on a counterclockwise outline it bulges outwards).
static double ContourArea (const std::vector<API_Coord>& coords, Int32 begin, Int32 end, const std::vector<API_PolyArc>& arcs)
{
	double area = 0.0;
	// The shoelace sum, which relies on coords[end] repeating the first point. A unit square gives
	// +1 counterclockwise and -1 clockwise.
	for (Int32 i = begin; i < end; ++i)
		area += (coords[i].x * coords[i + 1].y - coords[i + 1].x * coords[i].y) / 2.0;
	for (const API_PolyArc& arc : arcs) {
		// The list holds the arcs of all contours, so those that start outside this one are
		// skipped.
		if (arc.begIndex < begin || arc.begIndex >= end || arc.endIndex != arc.begIndex + 1)
			continue;
		const double angle = std::fabs (arc.arcAngle);
		const double chord = std::hypot (coords[arc.endIndex].x - coords[arc.begIndex].x, coords[arc.endIndex].y - coords[arc.begIndex].y);
		const double halfSine = std::sin (angle / 2.0);
		// Without a chord or an angle there is no segment to add, and a zero sine would divide by
		// zero below.
		if (chord == 0.0 || halfSine == 0.0 || !std::isfinite (angle))
			continue;
		// A chord is 2 * r * sin(angle / 2) long, and the segment it cuts off has the area r * r /
		// 2 * (angle - sin(angle)). A half circle over a chord of 2 gives radius 1 and an area of
		// about 1.571.
		const double radius = chord / (2.0 * halfSine);
		const double segment = radius * radius / 2.0 * (angle - std::sin (angle));
		area += arc.arcAngle > 0.0 ? segment : -segment;
	}
	return area;
}

// Compared with the absolute area, so the direction of the contour does not matter.
constexpr double MinContourArea = 1e-9;	// square meters

namespace {

bool SegmentsCross (const API_Coord& a, const API_Coord& b, const API_Coord& c, const API_Coord& d)
{
	const auto side = [] (const API_Coord& p, const API_Coord& q, const API_Coord& r) {
		const double cross = PlanCross (p, q, r);
		return cross > 1e-12 ? 1 : cross < -1e-12 ? -1 : 0;
	};
	// Only a true crossing counts: the ends of each segment must lie on opposite sides of the
	// other. A touching end or a shared line makes one side 0, and with it the product, so
	// (0,0)-(2,2) crosses (0,2)-(2,0) but not (0,2)-(1,1).
	return side (a, b, c) * side (a, b, d) < 0 && side (c, d, a) * side (c, d, b) < 0;
}

// The index wraps from the last point to the first, so the loops must come without their closing
// point. Edges are taken as straight.
bool ContoursCross (const std::vector<API_Coord>& one, const std::vector<API_Coord>& other)
{
	for (size_t i = 0; i < one.size (); ++i)
		for (size_t j = 0; j < other.size (); ++j)
			if (SegmentsCross (one[i], one[(i + 1) % one.size ()], other[j], other[(j + 1) % other.size ()]))
				return true;
	return false;
}

bool OnBoundary (const std::vector<API_Coord>& loop, const API_Coord& p)
{
	for (size_t i = 0; i < loop.size (); ++i) {
		const API_Coord& a = loop[i];
		const API_Coord& b = loop[(i + 1) % loop.size ()];
		const double dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
		// The nearest point of the edge, as a fraction clamped to its ends. For the edge
		// (0,0)-(4,0) and the point (5,0) it is 1, which leaves a distance of 1. An edge without
		// length uses its start.
		const double t = length2 > 0.0 ? std::clamp (((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0) : 0.0;
		if (std::hypot (p.x - a.x - dx * t, p.y - a.y - dy * t) < 1e-6)
			return true;
	}
	return false;
}

// Whether the contour's corners and the middles of its edges lie within loop (on it counts).
bool WithinLoop (const std::vector<API_Coord>& contour, const std::vector<API_Coord>& loop)
{
	for (size_t i = 0; i < contour.size (); ++i) {
		const API_Coord& a = contour[i];
		const API_Coord& b = contour[(i + 1) % contour.size ()];
		// The middle catches an edge whose two corners lie on a concave loop while the edge itself
		// runs outside through the notch.
		for (const API_Coord& p : { a, API_Coord { (a.x + b.x) / 2.0, (a.y + b.y) / 2.0 } })
			if (!PlanPointInside (loop, p) && !OnBoundary (loop, p))
				return false;
	}
	return true;
}

// One corner inside is enough. Corners on the boundary do not count, so holes may touch each
// other.
bool StrictlyInside (const std::vector<API_Coord>& contour, const std::vector<API_Coord>& loop)
{
	for (const API_Coord& p : contour)
		if (PlanPointInside (loop, p) && !OnBoundary (loop, p))
			return true;
	return false;
}

}

bool ContoursLieApart (const std::vector<std::vector<API_Coord>>& contours)
{
	// The first contour is the outline and the others are holes. Each hole must lie within the
	// outline, and comparing it only with earlier holes covers each pair once.
	for (size_t h = 1; h < contours.size (); ++h) {
		if (ContoursCross (contours[h], contours.front ()) || !WithinLoop (contours[h], contours.front ()))
			return false;
		// The inside test runs both ways, because one hole may enclose the other without any edges
		// crossing.
		for (size_t o = 1; o < h; ++o)
			if (ContoursCross (contours[h], contours[o]) || StrictlyInside (contours[h], contours[o]) || StrictlyInside (contours[o], contours[h]))
				return false;
	}
	return true;
}

bool HolesMustLieApart (API_ElemTypeID type)
{
	switch (type) {
		case API_SlabID:
		case API_RoofID:
		case API_MeshID:
		case API_ZoneID:
		case API_HatchID:
			return true;
		default:
			return false;
	}
}

bool PolygonHolesLieApart (const ElementMemoData& data)
{
	// Three entries in pends mean two contours, so with fewer there is no hole to compare.
	if (!data.coords.has_value () || !data.pends.has_value () || data.pends->size () < 3)
		return true;
	const std::vector<API_Coord>& coords = *data.coords;
	const std::vector<Int32>& ends = *data.pends;
	// Contours a table does not describe whole are CheckPolygon's to refuse; nothing here reads past them.
	if (ends.front () != 0 || ends.back () < 0 || static_cast<size_t> (ends.back ()) >= coords.size ())
		return true;
	std::vector<std::vector<API_Coord>> contours;
	for (size_t c = 1; c < ends.size (); ++c) {
		// The difference is the number of points in the contour, with the same minimum of 4 as
		// CheckPolygon has for closed contours. It also stops on ends that run backwards, before
		// the range below is built from them.
		if (ends[c] - ends[c - 1] < 4)
			return true;
		// Leaves out the closing point: ends {0, 5} copies points 1 to 4, which is the form the
		// loop functions expect.
		contours.emplace_back (coords.begin () + ends[c - 1] + 1, coords.begin () + ends[c]);
	}
	return ContoursLieApart (contours);
}

GSErrCode CheckPolygon (API_ElemTypeID type, const ElementMemoData& data)
{
	if (!data.coords.has_value ())
		return APIERR_IRREGULARPOLY;
	const std::vector<API_Coord>& coords = *data.coords;
	const Int32 last = static_cast<Int32> (coords.size ()) - 1;
	const bool open = type == API_PolyLineID;
	// A missing table stands for a single contour over all points after entry 0.
	const std::vector<Int32> ends = data.pends.value_or (std::vector<Int32> { 0, last });
	// The contours must cover the coordinates exactly, from entry 0 to the last one. Together with
	// the minimum lengths below this makes the ends rise steadily, so the indexes used later stay
	// in range.
	if (ends.size () < 2 || ends.front () != 0 || ends.back () != last)
		return APIERR_IRREGULARPOLY;
	// A polyline is one open run of points and cannot have further contours.
	if (open && ends.size () != 2)
		return APIERR_IRREGULARPOLY;
	for (size_t contour = 1; contour < ends.size (); ++contour) {
		const Int32 begin = ends[contour - 1] + 1;
		const Int32 end = ends[contour];
		// A closed contour needs 4 entries, as a triangle is three corners plus the repeated first
		// one. A polyline needs only its two ends.
		if (end - begin + 1 < (open ? 2 : 4))
			return APIERR_IRREGULARPOLY;
		if (!open && !IsSameCoord (coords[begin], coords[end]))
			return APIERR_IRREGULARPOLY;
		// Enough entries may still repeat the same places: A, B, B, A is closed and long enough
		// but has only two distinct points.
		if (!open && CountDistinctCoords (coords, begin, end, 3) < 3)
			return APIERR_IRREGULARPOLY;
	}
	const std::vector<API_PolyArc> arcs = data.parcs.value_or (std::vector<API_PolyArc> {});
	// Arcs are checked before the areas, because ContourArea uses their indexes to read the
	// coordinates.
	for (const API_PolyArc& arc : arcs)
		if (!IsValidArc (arc, ends))
			return APIERR_IRREGULARPOLY;
	// A closed contour that encloses nothing (its points on one line) cannot be built either.
	for (size_t contour = 1; contour < ends.size () && !open; ++contour)
		if (std::fabs (ContourArea (coords, ends[contour - 1] + 1, ends[contour], arcs)) < MinContourArea)
			return APIERR_IRREGULARPOLY;
	// Heights run parallel to the coordinates, including the unused entry 0, so both lists must
	// have the same length.
	if (data.meshPolyZ.has_value () && data.meshPolyZ->size () != coords.size ())
		return APIERR_IRREGULARPOLY;
	return NoError;
}

}
