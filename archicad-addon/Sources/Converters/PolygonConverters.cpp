// Coordinates, arcs and polygons between records, memos and JSON.
#include "Converters/PolygonConverters.hpp"
#include "Converters/ArcAngles.hpp"
#include "Converters/MemoHandles.hpp"
#include "Converters/ReadCheck.hpp"
#include "Framework/ObjectItems.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <type_traits>

namespace {

constexpr USize MinHoleCoordinates = 3;

bool FitsInArcIndex (Int64 value)
{
	return value >= std::numeric_limits<Int32>::min () && value <= std::numeric_limits<Int32>::max ();
}

bool IsSameValue (double a, double b)
{
	return std::fabs (a - b) < CoordinateTolerance;
}

double GetNumber (const GS::ObjectState& object, const char* field)
{
	double value = 0.0;
	object.Get (field, value);
	return value;
}

// ---- reading a polygon out of a memo ----

struct ContourRange {
	Int64 start;
	Int64 end;

	bool Holds (Int64 index) const { return index >= start && index <= end; }
};

// Index ranges of the contours in the coordinate array. Only as far as the memo really goes:
// a contour end past the last coordinate, or one that does not increase, ends the list.
GS::Array<ContourRange> GetContourRanges (const API_ElementMemo& memo)
{
	GS::Array<ContourRange> ranges;
	const Int64 lastIndex = static_cast<Int64> (MemoHandleCount (memo.coords)) - 1;
	if (memo.pends == nullptr) {
		if (lastIndex >= 1)
			ranges.Push ({ 1, lastIndex });
		return ranges;
	}
	const USize endCount = MemoHandleCount (memo.pends);
	Int64 start = 1;
	for (UIndex i = 1; i < endCount; i++) {
		const Int64 end = (*memo.pends)[i];
		if (end < start || end > lastIndex)
			break;
		ranges.Push ({ start, end });
		start = end + 1;
	}
	return ranges;
}

PolygonData ReadContour (const API_ElementMemo& memo, const ContourRange& range, bool withZ)
{
	PolygonData contour;
	const USize heightCount = withZ ? MemoHandleCount (memo.meshPolyZ) : 0;
	for (Int64 index = range.start; index <= range.end; index++) {
		contour.coordinates.Push ((*memo.coords)[index]);
		if (withZ)
			contour.zValues.Push (index < heightCount ? (*memo.meshPolyZ)[index] : 0.0);
	}
	return contour;
}

// An arc goes to the contour that holds both of its ends; one that straddles contours or lies
// outside every contour belongs to none and is dropped.
void DistributeArcs (const API_ElementMemo& memo, const GS::Array<ContourRange>& ranges, GS::Array<PolygonData>& contours)
{
	const USize arcCount = MemoHandleCount (memo.parcs);
	for (UIndex a = 0; a < arcCount; a++) {
		const API_PolyArc& arc = (*memo.parcs)[a];
		for (UIndex c = 0; c < ranges.GetSize (); c++) {
			const ContourRange& range = ranges[c];
			if (!range.Holds (arc.begIndex) || !range.Holds (arc.endIndex))
				continue;
			const Int32 rebase = static_cast<Int32> (range.start) - 1;
			contours[c].arcs.Push ({ arc.begIndex - rebase, arc.endIndex - rebase, arc.arcAngle });
			break;
		}
	}
}

// ---- writing a polygon into JSON ----

GS::Array<GS::ObjectState> CreateCoordinateList (const PolygonData& contour, bool withZ)
{
	GS::Array<GS::ObjectState> list;
	for (UIndex k = 0; k < contour.coordinates.GetSize (); k++) {
		const API_Coord& c = contour.coordinates[k];
		if (withZ)
			list.Push (Create3DCoordinateObjectState ({ c.x, c.y, k < contour.zValues.GetSize () ? contour.zValues[k] : 0.0 }));
		else
			list.Push (Create2DCoordinateObjectState (c));
	}
	return list;
}

void AddArcsIfAny (const PolygonData& contour, GS::ObjectState& target, const GS::Optional<GS::String>& arcsField)
{
	if (!arcsField.HasValue () || contour.arcs.IsEmpty ())
		return;
	GS::Array<GS::ObjectState> list;
	for (const API_PolyArc& arc : contour.arcs)
		list.Push (CreatePolyArcObjectState (arc));
	target.Add (*arcsField, list);
}

// ---- validating JSON arcs ----

// Arcs lacking a field are skipped when read, so only complete ones are held to their contour.
bool HasArcFields (const GS::ObjectState& arc)
{
	double value = 0.0;
	return arc.Get ("begIndex", value) && arc.Get ("endIndex", value) && arc.Get ("arcAngle", value);
}

bool IsIndexInContour (const GS::ObjectState& arc, const char* field, USize coordinateCount)
{
	const double index = GetNumber (arc, field);
	return index >= 0.0 && index <= static_cast<double> (coordinateCount) && std::trunc (index) == index;
}

GS::Optional<UIndex> FindArcOutsideContour (const ObjectItems& arcs, USize coordinateCount)
{
	for (UIndex i = 0; i < arcs.GetSize (); i++) {
		const GS::ObjectState& arc = arcs[i];
		if (HasArcFields (arc) && !(IsIndexInContour (arc, "begIndex", coordinateCount) && IsIndexInContour (arc, "endIndex", coordinateCount)))
			return i;
	}
	return {};
}

// ---- building a hatch memo ----

struct HatchContour {
	ObjectItems coordinates;	// without the closing coordinate
	ObjectItems arcs;
};

GS::Array<HatchContour> CollectHatchContours (const ObjectItems& outline, const ObjectItems& outlineArcs,
											  const ObjectItems& holes)
{
	GS::Array<HatchContour> contours;
	contours.Push ({ outline, outlineArcs });
	for (const GS::ObjectState& hole : holes) {
		HatchContour contour;
		if (GetHoleGeometry (hole, contour.coordinates, contour.arcs) && contour.coordinates.GetSize () >= MinHoleCoordinates)
			contours.Push (std::move (contour));
	}
	return contours;
}

// The contour's arcs as memo records, keeping only those that stay inside the contour.
GS::Array<API_PolyArc> GetContourMemoArcs (const HatchContour& contour, Int32 start)
{
	const ContourRange range { start, static_cast<Int64> (start) + contour.coordinates.GetSize () };
	GS::Array<API_PolyArc> kept;
	for (const API_PolyArc& arc : GetPolyArcs (contour.arcs, start)) {
		if (range.Holds (arc.begIndex) && range.Holds (arc.endIndex))
			kept.Push (arc);
	}
	return kept;
}

struct HatchLayout {
	Int64                             nCoords = 0;
	Int64                             nArcs = 0;
	USize                             largestContour = 0;
	GS::Array<GS::Array<API_PolyArc>> arcs;		// per contour, memo indices
};

// Each contour takes its coordinates plus its closing copy; counts beyond Int32 cannot be stored.
bool LayOutHatch (const GS::Array<HatchContour>& contours, HatchLayout& layout)
{
	for (const HatchContour& contour : contours) {
		const Int64 start = layout.nCoords + 1;
		if (start > std::numeric_limits<Int32>::max ())
			return false;
		layout.arcs.Push (GetContourMemoArcs (contour, static_cast<Int32> (start)));
		layout.nArcs += layout.arcs.GetLast ().GetSize ();
		layout.nCoords += contour.coordinates.GetSize () + 1;
		layout.largestContour = std::max (layout.largestContour, contour.coordinates.GetSize ());
	}
	return layout.nCoords < std::numeric_limits<Int32>::max ();
}

using VertexId = std::remove_pointer_t<std::remove_pointer_t<decltype (API_ElementMemo::vertexIDs)>>;

struct HatchArrays {
	API_Coord**   coords = nullptr;
	Int32**       pends = nullptr;
	API_PolyArc** parcs = nullptr;
	VertexId**    vertexIDs = nullptr;

	bool Allocate (const HatchLayout& layout, Int64 nSubPolys)
	{
		coords = AllocateMemoArray<API_Coord> (layout.nCoords + 1);
		pends = AllocateMemoArray<Int32> (nSubPolys + 1);
		parcs = AllocateMemoArray<API_PolyArc> (layout.nArcs);
		vertexIDs = AllocateMemoArray<VertexId> (layout.nCoords + 1);
		return coords != nullptr && pends != nullptr && parcs != nullptr && vertexIDs != nullptr;
	}

	void Kill ()
	{
		KillMemoArray (coords);
		KillMemoArray (pends);
		KillMemoArray (parcs);
		KillMemoArray (vertexIDs);
	}
};

void FillHatchArrays (const GS::Array<HatchContour>& contours, const HatchLayout& layout, HatchArrays& arrays)
{
	(*arrays.coords)[0] = { 0.0, 0.0 };
	(*arrays.pends)[0] = 0;
	(*arrays.vertexIDs)[0] = static_cast<VertexId> (layout.largestContour);
	Int32 running = 0;
	Int32 arcIndex = 0;
	for (UIndex c = 0; c < contours.GetSize (); c++) {
		const Int32 start = running + 1;
		const ObjectItems& coordinates = contours[c].coordinates;
		for (UIndex k = 1; k <= coordinates.GetSize (); k++) {
			++running;
			(*arrays.coords)[running] = Get2DCoordinateFromObjectState (coordinates[k - 1]);
			(*arrays.vertexIDs)[running] = static_cast<VertexId> (k);
		}
		++running;
		(*arrays.coords)[running] = (*arrays.coords)[start];
		(*arrays.vertexIDs)[running] = (*arrays.vertexIDs)[start];
		(*arrays.pends)[c + 1] = running;
		for (const API_PolyArc& arc : layout.arcs[c])
			(*arrays.parcs)[arcIndex++] = arc;
	}
}

// The memo takes the new arrays; polygon parts it held before are released, not leaked.
void HandOver (HatchArrays& arrays, API_ElementMemo& memo)
{
	KillMemoArray (memo.coords);
	KillMemoArray (memo.pends);
	KillMemoArray (memo.parcs);
	KillMemoArray (memo.vertexIDs);
	memo.coords = arrays.coords;
	memo.pends = arrays.pends;
	memo.parcs = arrays.parcs;
	memo.vertexIDs = arrays.vertexIDs;
	arrays = {};
}

}

bool IsSame2DCoordinate (const API_Coord& a, const API_Coord& b)
{
	return IsSameValue (a.x, b.x) && IsSameValue (a.y, b.y);
}

bool IsSame2DCoordinate (const GS::ObjectState& a, const GS::ObjectState& b)
{
	return IsSame2DCoordinate (Get2DCoordinateFromObjectState (a), Get2DCoordinateFromObjectState (b));
}

bool IsSame3DCoordinate (const API_Coord3D& a, const API_Coord3D& b)
{
	return IsSameValue (a.x, b.x) && IsSameValue (a.y, b.y) && IsSameValue (a.z, b.z);
}

bool IsSame3DCoordinate (const GS::ObjectState& a, const GS::ObjectState& b)
{
	return IsSame3DCoordinate (Get3DCoordinateFromObjectState (a), Get3DCoordinateFromObjectState (b));
}

API_Coord Get2DCoordinateFromObjectState (const GS::ObjectState& object)
{
	return { GetNumber (object, "x"), GetNumber (object, "y") };
}

API_Coord3D Get3DCoordinateFromObjectState (const GS::ObjectState& object)
{
	return { GetNumber (object, "x"), GetNumber (object, "y"), GetNumber (object, "z") };
}

GS::ObjectState Create2DCoordinateObjectState (const API_Coord& coord)
{
	GS::ObjectState object;
	object.Add ("x", coord.x);
	object.Add ("y", coord.y);
	return object;
}

GS::ObjectState Create3DCoordinateObjectState (const API_Coord3D& coord)
{
	GS::ObjectState object;
	object.Add ("x", coord.x);
	object.Add ("y", coord.y);
	object.Add ("z", coord.z);
	return object;
}

GS::ObjectState CreatePolyArcObjectState (const API_PolyArc& arc)
{
	GS::ObjectState object;
	object.Add ("begIndex", static_cast<Int64> (arc.begIndex) - 1);
	object.Add ("endIndex", static_cast<Int64> (arc.endIndex) - 1);
	object.Add ("arcAngle", arc.arcAngle);
	return object;
}

GS::Array<PolygonData> GetPolygonsFromMemoCoords (const API_Guid& element, bool withZ)
{
	ReadCheck unchecked;
	return GetPolygonsFromMemoCoords (element, withZ, unchecked);
}

GS::Array<PolygonData> GetPolygonsFromMemoCoords (const API_Guid& element, bool withZ, ReadCheck& reads)
{
	GS::Array<PolygonData> contours;
	const FetchedElementMemo fetched (element, withZ ? APIMemoMask_Polygon | APIMemoMask_MeshPolyZ : APIMemoMask_Polygon);
	const API_ElementMemo& memo = fetched.Get ();
	if (reads.Note (fetched.GetError ()) || memo.coords == nullptr)
		return contours;

	const GS::Array<ContourRange> ranges = GetContourRanges (memo);
	for (const ContourRange& range : ranges)
		contours.Push (ReadContour (memo, range, withZ));
	DistributeArcs (memo, ranges, contours);
	return contours;
}

void AddPolygonFromMemoCoords (const API_Guid& element, GS::ObjectState& target, const GS::String& coordinatesField,
							   const GS::Optional<GS::String>& arcsField)
{
	ReadCheck unchecked;
	AddPolygonFromMemoCoords (element, target, coordinatesField, arcsField, unchecked);
}

void AddPolygonFromMemoCoords (const API_Guid& element, GS::ObjectState& target, const GS::String& coordinatesField,
							   const GS::Optional<GS::String>& arcsField, ReadCheck& reads)
{
	target.Add (coordinatesField, GS::Array<GS::ObjectState> ());
	const GS::Array<PolygonData> contours = GetPolygonsFromMemoCoords (element, false, reads);
	if (contours.IsEmpty ())
		return;
	target.Add (coordinatesField, CreateCoordinateList (contours[0], false));
	AddArcsIfAny (contours[0], target, arcsField);
}

void AddPolygonWithHolesFromMemoCoords (const API_Guid& element, GS::ObjectState& target,
										const GS::String& coordinatesField, const GS::Optional<GS::String>& arcsField,
										const GS::String& holesField, const GS::String& holeCoordinatesField,
										const GS::Optional<GS::String>& holeArcsField, bool withZ)
{
	ReadCheck unchecked;
	AddPolygonWithHolesFromMemoCoords (element, target, coordinatesField, arcsField, holesField, holeCoordinatesField, holeArcsField,
									   withZ, unchecked);
}

void AddPolygonWithHolesFromMemoCoords (const API_Guid& element, GS::ObjectState& target,
										const GS::String& coordinatesField, const GS::Optional<GS::String>& arcsField,
										const GS::String& holesField, const GS::String& holeCoordinatesField,
										const GS::Optional<GS::String>& holeArcsField, bool withZ, ReadCheck& reads)
{
	target.Add (coordinatesField, GS::Array<GS::ObjectState> ());
	target.Add (holesField, GS::Array<GS::ObjectState> ());
	const GS::Array<PolygonData> contours = GetPolygonsFromMemoCoords (element, withZ, reads);
	if (contours.IsEmpty ())
		return;

	target.Add (coordinatesField, CreateCoordinateList (contours[0], withZ));
	AddArcsIfAny (contours[0], target, arcsField);

	GS::Array<GS::ObjectState> holes;
	for (UIndex c = 1; c < contours.GetSize (); c++) {
		GS::ObjectState hole;
		hole.Add (holeCoordinatesField, CreateCoordinateList (contours[c], withZ));
		AddArcsIfAny (contours[c], hole, holeArcsField);
		holes.Push (std::move (hole));
	}
	target.Add (holesField, std::move (holes));
}

bool GetHoleGeometry (const GS::ObjectState& hole, ObjectItems& outline, ObjectItems& arcs)
{
	outline.Clear ();
	arcs.Clear ();
	if (!GetObjectItems (hole, "polygonCoordinates", outline) && !GetObjectItems (hole, "polygonOutline", outline))
		return false;
	GetObjectItems (hole, "polygonArcs", arcs);
	if (!outline.IsEmpty () && IsSame2DCoordinate (outline.GetFirst (), outline.GetLast ()))
		outline.Pop ();
	return true;
}

bool GetHoleGeometry (const GS::ObjectState& hole, GS::Array<GS::ObjectState>& outline, GS::Array<GS::ObjectState>& arcs)
{
	ObjectItems outlineItems;
	ObjectItems arcItems;
	const bool read = GetHoleGeometry (hole, outlineItems, arcItems);
	outline.Clear ();
	arcs.Clear ();
	for (const GS::ObjectState& point : outlineItems)
		outline.Push (point);
	for (const GS::ObjectState& arc : arcItems)
		arcs.Push (arc);
	return read;
}

bool IsValidArcAngle (double angle)
{
	return std::abs (angle) < 2.0 * std::numbers::pi;
}

GS::UniString InvalidArcAngleMessage (const GS::String& field)
{
	return GS::UniString::Printf ("The value of '%s' must be less than a full turn (2 pi radians) either way.", field);
}

GS::Optional<GS::UniString> ValidateArcAngles (const ObjectItems& arcs, const GS::String& arcsField)
{
	for (UIndex i = 0; i < arcs.GetSize (); i++)
		if (HasArcFields (arcs[i]) && !IsValidArcAngle (GetNumber (arcs[i], "arcAngle")))
			return GS::UniString::Printf ("Invalid arc at index %u in '%s': its 'arcAngle' must be less than a full turn (2 pi radians) either way.", i,
										  arcsField);
	return {};
}

GS::Optional<GS::UniString> ValidatePolygonArcs (const ObjectItems& arcs, USize coordinateCount,
												 const GS::String& arcsField)
{
	if (GS::Optional<GS::UniString> message = ValidateArcAngles (arcs, arcsField); message.HasValue ())
		return message;
	const GS::Optional<UIndex> outside = FindArcOutsideContour (arcs, coordinateCount);
	if (!outside.HasValue ())
		return {};
	return GS::UniString::Printf ("Invalid arc at index %u in '%s': begIndex and endIndex must be whole numbers from 0 to %u, within the arc's own contour.",
								  *outside, arcsField, coordinateCount);
}

GS::Optional<GS::UniString> ValidateHoles (const ObjectItems& holes)
{
	for (UIndex i = 0; i < holes.GetSize (); i++) {
		ObjectItems outline;
		ObjectItems arcs;
		if (!GetHoleGeometry (holes[i], outline, arcs))
			return GS::UniString::Printf ("Invalid hole at index %d: each hole must be an object with a 'polygonOutline' (or legacy 'polygonCoordinates') coordinate array.",
										  static_cast<Int32> (i));
		if (outline.GetSize () < MinHoleCoordinates)
			return GS::UniString::Printf ("Invalid hole at index %d: the hole outline must contain at least 3 coordinates.", static_cast<Int32> (i));
		if (GS::Optional<GS::UniString> message = ValidateArcAngles (arcs, "polygonArcs"); message.HasValue ())
			return GS::UniString::Printf ("Invalid hole at index %d: %T", static_cast<Int32> (i), message->ToPrintf ());
		const GS::Optional<UIndex> outside = FindArcOutsideContour (arcs, outline.GetSize ());
		if (outside.HasValue ())
			return GS::UniString::Printf ("Invalid hole at index %d: the arc at index %u in 'polygonArcs' must have begIndex and endIndex as whole numbers from 0 to %u.",
										  static_cast<Int32> (i), *outside, outline.GetSize ());
	}
	return {};
}

bool BuildHatchPolygonMemo (const ObjectItems& outline, const ObjectItems& outlineArcs,
							const ObjectItems& holes, API_Polygon& polygon, API_ElementMemo& memo)
{
	const GS::Array<HatchContour> contours = CollectHatchContours (outline, outlineArcs, holes);
	HatchLayout layout;
	if (!LayOutHatch (contours, layout))
		return false;

	HatchArrays arrays;
	if (!arrays.Allocate (layout, contours.GetSize ())) {
		arrays.Kill ();
		return false;
	}
	FillHatchArrays (contours, layout, arrays);
	HandOver (arrays, memo);

	polygon.nCoords = static_cast<Int32> (layout.nCoords);
	polygon.nSubPolys = static_cast<Int32> (contours.GetSize ());
	polygon.nArcs = static_cast<Int32> (layout.nArcs);
	return true;
}

GS::Array<API_PolyArc> GetPolyArcs (const ObjectItems& arcs, Int32 offset)
{
	GS::Array<API_PolyArc> records;
	for (const GS::ObjectState& arc : arcs) {
		Int32 begIndex = 0;
		Int32 endIndex = 0;
		double arcAngle = 0.0;
		if (!arc.Get ("begIndex", begIndex) || !arc.Get ("endIndex", endIndex) || !arc.Get ("arcAngle", arcAngle))
			continue;
		const Int64 shiftedBeg = static_cast<Int64> (begIndex) + offset;
		const Int64 shiftedEnd = static_cast<Int64> (endIndex) + offset;
		if (!FitsInArcIndex (shiftedBeg) || !FitsInArcIndex (shiftedEnd))
			continue;
		records.Push ({ static_cast<Int32> (shiftedBeg), static_cast<Int32> (shiftedEnd), arcAngle });
	}
	return records;
}
