/*
 * Turns the reduction records that Archicad passes to a callback into JSON objects, one per
 * record. The callback takes over the record's handles, builds the object and pushes it to the
 * list that tl_roomReductions points to, which the caller must set before the call and clear after
 * it. The first contour becomes the outline and later ones become holes. Counts in a record are
 * limited by the real size of its handles before anything is indexed.
 */
#include "Commands/Element/Structure/ZoneReductions.hpp"

#include "Converters/PolygonConverters.hpp"

#include "GSRoot/MemoryHandles.hpp"

#include <algorithm>

GS::Array<GS::ObjectState>* tl_roomReductions = nullptr;

namespace {

// How many entries the handle really holds past its unused entry 0; a count in the record never
// reads further than this.
template <typename T>
Int32 ZoneReductionEntries (T** handle, Int32 unusedFirst)
{
	if (handle == nullptr)
		return 0;
	const GSSize size = BMGetHandleSize (reinterpret_cast<GSConstHandle> (handle));
	// Subtracting in a signed type lets an empty handle give -1, which the clamp turns into 0. A
	// handle with room for 6 coordinates and one unused entry gives 5.
	const Int64 entries = static_cast<Int64> (size / static_cast<GSSize> (sizeof (T))) - unusedFirst;
	return static_cast<Int32> (std::clamp<Int64> (entries, 0, INT32_MAX));
}

Int32 ZoneReductionCoordCount (const API_RoomReductionPolyType& roomRed)
{
	return roomRed.coords != nullptr ? std::clamp (roomRed.nCoords, 0, ZoneReductionEntries (roomRed.coords, 1)) : 0;
}

const char* ZoneReductionTypeName (short type)
{
	switch (type) {
		case 1:	 return "Rest";
		case 2:	 return "Wall";
		case 3:	 return "Column";
		case 4:	 return "Hatch";
		case 5:	 return "Gable";
		default: return "Unknown";
	}
}

// Frees the record's handles on every way out of the callback.
class ZoneReductionHandles {
public:
	// Copies the handle pointers because the record is const. The record still holds the old
	// addresses after the destructor has run, so it must not be read then.
	explicit ZoneReductionHandles (const API_RoomReductionPolyType& roomRed) :
		coords (reinterpret_cast<GSHandle> (roomRed.coords)),
		subPolys (reinterpret_cast<GSHandle> (roomRed.subPolys)),
		arcs (reinterpret_cast<GSHandle> (roomRed.arcs))
	{
	}
	~ZoneReductionHandles ()
	{
		BMKillHandle (&coords);
		BMKillHandle (&subPolys);
		BMKillHandle (&arcs);
	}
	// A copy would free the same three handles a second time.
	ZoneReductionHandles (const ZoneReductionHandles&) = delete;
	ZoneReductionHandles& operator= (const ZoneReductionHandles&) = delete;

private:
	GSHandle coords;
	GSHandle subPolys;
	GSHandle arcs;
};

GS::ObjectState ZoneReductionObject (const API_RoomReductionPolyType& roomRed)
{
	GS::ObjectState reduction;
	reduction.Add ("type", GS::String (ZoneReductionTypeName (roomRed.type)));
	reduction.Add ("percent", static_cast<Int32> (roomRed.percent));
	reduction.Add ("area", roomRed.area);
	reduction.AddList<GS::ObjectState> ("holes");

	const Int32 coordCount = ZoneReductionCoordCount (roomRed);
	// Without subPolys the coordinates form a single contour that ends at coordCount.
	const Int32 contourCount = roomRed.subPolys != nullptr ? std::min (roomRed.nSubPolys, ZoneReductionEntries (roomRed.subPolys, 1)) : 1;
	if (coordCount < 1 || contourCount < 1) {
		reduction.AddList<GS::ObjectState> ("polygonOutline");
		return reduction;
	}
	GS::Array<GS::ObjectState> holes;
	Int32 begin = 1;
	for (Int32 k = 1;; ++k) {
		// Each subPolys entry holds the last coordinate of its contour. With 10 coordinates and
		// ends 5 and 10, the first pass writes 1 to 5 as the outline and the second writes 6 to 10
		// as a hole.
		const Int32 end = roomRed.subPolys != nullptr ? (*roomRed.subPolys)[k] : coordCount;
		const Int32 last = std::min (end, coordCount);
		// An end that lies before its own start stops the walk; the outline key is still written
		// when this happens on the first contour.
		if (last < begin) {
			if (k == 1)
				reduction.AddList<GS::ObjectState> ("polygonOutline");
			break;
		}
		if (k == 1) {
			AddRoomReductionSubPolygon (reduction, roomRed, begin, last);
		} else {
			GS::ObjectState hole;
			AddRoomReductionSubPolygon (hole, roomRed, begin, last);
			holes.Push (std::move (hole));
		}
		if (k >= contourCount || end >= coordCount)
			break;
		begin = last + 1;
	}
	reduction.Add ("holes", holes);
	return reduction;
}

}

void AddRoomReductionSubPolygon (GS::ObjectState& target, const API_RoomReductionPolyType& roomRed, Int32 first, Int32 last)
{
	const Int32 coordCount = ZoneReductionCoordCount (roomRed);
	first = std::max (first, 1);
	last = std::min (last, coordCount);
	const auto addCoordinate = target.AddList<GS::ObjectState> ("polygonOutline");
	for (Int32 i = first; i <= last; ++i)
		addCoordinate (Create2DCoordinateObjectState ((*roomRed.coords)[i]));

	const Int32 arcCount = roomRed.arcs != nullptr ? std::min (roomRed.nArcs, ZoneReductionEntries (roomRed.arcs, 0)) : 0;
	GS::Array<GS::ObjectState> arcs;
	for (Int32 i = 0; i < arcCount; ++i) {
		const API_PolyArc& arc = (*roomRed.arcs)[i];
		if (arc.begIndex < first || arc.endIndex > last)
			continue;
		// Arc indices count within the whole record, so they are shifted to the contour. With
		// first 6 the shift is 5, and an arc from 7 to 8 is passed on as 2 to 3.
		arcs.Push (CreatePolyArcObjectState ({ arc.begIndex - (first - 1), arc.endIndex - (first - 1), arc.arcAngle }));
	}
	if (!arcs.IsEmpty ())
		target.Add ("polygonArcs", arcs);
}

void CollectRoomReduction (const API_RoomReductionPolyType* roomRed)
{
	if (roomRed == nullptr)
		return;
	// Must come before the check of the list, so that the handles are freed even when there is no
	// list to fill.
	const ZoneReductionHandles handles (*roomRed);
	if (tl_roomReductions == nullptr)
		return;
	tl_roomReductions->Push (ZoneReductionObject (*roomRed));
}
