// The user's own model changes. They bypass the ACAPI calls (no call log, no injected faults:
// the add-on did not make them) but are reported through the same event queue.
#include "StandIn/UserActions.hpp"

#include "Elements/ElementDeletion.hpp"
#include "Elements/ElementStore.hpp"

#include <algorithm>
#include <cmath>

namespace acstub {

using namespace model;

namespace {

constexpr double Tolerance = 0.001;

bool IsSamePoint (API_Coord a, API_Coord b)
{
	return std::abs (a.x - b.x) < Tolerance && std::abs (a.y - b.y) < Tolerance;
}

bool IsFinitePoint (API_Coord point)
{
	return std::isfinite (point.x) && std::isfinite (point.y);
}

// The user acts between commands, never while an add-on's step runs.
std::string CheckUserCanAct (const Session& session)
{
	return InUndoScope (session) ? "an add-on command is changing the model" : "";
}

std::string CheckDrawing (const Session& session, short floorInd)
{
	if (std::string problem = CheckUserCanAct (session); !problem.empty ())
		return problem;
	if (FindStory (session.project, floorInd) == nullptr)
		return "the project has no story " + std::to_string (floorInd);
	return {};
}

std::string CheckSize (std::initializer_list<double> sizes)
{
	for (double size : sizes)
		if (!std::isfinite (size) || size <= 0.0)
			return "sizes must be positive";
	return {};
}

// Runs one drawing action: checks, makes the element with a builder, reports it as new.
template <typename Build>
std::string Draw (short floorInd, std::string problem, API_Guid* guid, Build&& build)
{
	{
		Session& session = TheSession ();
		Lock lock (session.mutex);
		if (problem.empty ())
			problem = CheckDrawing (session, floorInd);
		if (!problem.empty ())
			return problem;
		const API_Guid made = build ();
		QueueEvent (session, APINotifyElement_New, FindElement (session.project, made)->element.header);
		if (guid != nullptr)
			*guid = made;
	}
	DeliverPendingEvents ();
	return {};
}

std::string CheckLine (API_Coord begC, API_Coord endC)
{
	if (!IsFinitePoint (begC) || !IsFinitePoint (endC))
		return "coordinates must be finite";
	return IsSamePoint (begC, endC) ? "the two points are the same" : "";
}

// ---- moving, by element type --------------------------------------------------------------

void Shift (API_Coord& point, API_Coord offset)
{
	point.x += offset.x;
	point.y += offset.y;
}

// Polygon memos leave entry 0 unused; splines keep their points from entry 0.
void ShiftMemoCoords (ElementData& data, API_Coord offset, size_t first)
{
	if (!data.memo.coords.has_value ())
		return;
	for (size_t i = first; i < data.memo.coords->size (); ++i)
		Shift ((*data.memo.coords)[i], offset);
}

using Mover = void (*) (ElementData&, API_Coord);

struct MoverRow {
	API_ElemTypeID type;
	Mover          mover;
};

const MoverRow Movers[] = {
	{ API_WallID, [] (ElementData& d, API_Coord o) { Shift (d.element.wall.begC, o); Shift (d.element.wall.endC, o); } },
	{ API_BeamID, [] (ElementData& d, API_Coord o) { Shift (d.element.beam.begC, o); Shift (d.element.beam.endC, o); } },
	{ API_LineID, [] (ElementData& d, API_Coord o) { Shift (d.element.line.begC, o); Shift (d.element.line.endC, o); } },
	{ API_ColumnID, [] (ElementData& d, API_Coord o) { Shift (d.element.column.origoPos, o); } },
	{ API_ObjectID, [] (ElementData& d, API_Coord o) { Shift (d.element.object.pos, o); } },
	{ API_HotspotID, [] (ElementData& d, API_Coord o) { Shift (d.element.hotspot.pos, o); } },
	{ API_TextID, [] (ElementData& d, API_Coord o) { Shift (d.element.text.loc, o); } },
	{ API_ArcID, [] (ElementData& d, API_Coord o) { Shift (d.element.arc.origC, o); } },
	{ API_SlabID, [] (ElementData& d, API_Coord o) { ShiftMemoCoords (d, o, 1); } },
	{ API_HatchID, [] (ElementData& d, API_Coord o) { ShiftMemoCoords (d, o, 1); } },
	{ API_PolyLineID, [] (ElementData& d, API_Coord o) { ShiftMemoCoords (d, o, 1); } },
	{ API_SplineID, [] (ElementData& d, API_Coord o) { ShiftMemoCoords (d, o, 0); } },
	{ API_ZoneID, [] (ElementData& d, API_Coord o) {
		ShiftMemoCoords (d, o, 1);
		Shift (d.element.zone.pos, o);
		Shift (d.element.zone.refPos, o);
	} },
};

Mover FindMover (API_ElemTypeID type)
{
	const auto row = std::find_if (std::begin (Movers), std::end (Movers), [&] (const MoverRow& r) { return r.type == type; });
	return row != std::end (Movers) ? row->mover : nullptr;
}

}

std::string UserDrawWall (API_Coord begC, API_Coord endC, double thickness, double height, short floorInd, API_Guid* guid)
{
	std::string problem = CheckLine (begC, endC);
	if (problem.empty ())
		problem = CheckSize ({ thickness, height });
	return Draw (floorInd, problem, guid, [&] { return AddWall (begC, endC, thickness, height, floorInd); });
}

std::string UserDrawColumn (API_Coord pos, double width, double depth, double height, short floorInd, API_Guid* guid)
{
	std::string problem = IsFinitePoint (pos) ? CheckSize ({ width, depth, height }) : "coordinates must be finite";
	return Draw (floorInd, problem, guid, [&] { return AddColumn (pos, width, depth, height, floorInd); });
}

std::string UserDrawSlab (const std::vector<API_Coord>& outline, double thickness, double level, short floorInd, API_Guid* guid)
{
	std::string problem = CheckSize ({ thickness });
	if (outline.size () < 3 || !std::all_of (outline.begin (), outline.end (), IsFinitePoint) || !std::isfinite (level))
		problem = "a slab needs at least 3 finite points";
	for (size_t i = 0; problem.empty () && i < outline.size (); ++i)
		if (IsSamePoint (outline[i], outline[(i + 1) % outline.size ()]))
			problem = "the outline repeats a point";
	return Draw (floorInd, problem, guid, [&] { return AddSlab ({ outline }, thickness, level, floorInd); });
}

std::string UserDrawLine (API_Coord begC, API_Coord endC, short floorInd, API_Guid* guid)
{
	return Draw (floorInd, CheckLine (begC, endC), guid, [&] {
		API_Element element = MakeElement (API_LineID, floorInd);
		element.line.begC = begC;
		element.line.endC = endC;
		element.line.linePen.penIndex = 1;
		element.line.ltypeInd = 1;
		return AddElement (element);
	});
}

std::string UserMoveElement (const API_Guid& guid, API_Coord offset)
{
	{
		Session& session = TheSession ();
		Lock lock (session.mutex);
		if (std::string problem = CheckUserCanAct (session); !problem.empty ())
			return problem;
		if (!IsFinitePoint (offset))
			return "the offset must be finite";
		const ElementData* stored = FindElement (session.project, guid);
		if (stored == nullptr)
			return "no element has the guid " + GuidText (guid);
		const Mover mover = FindMover (stored->element.header.type.typeID);
		if (mover == nullptr)
			return "the stand-in cannot move this kind of element";
		ElementData moved = *stored;
		mover (moved, offset);
		moved.element.header.modiStamp = NextStamp (session.project);
		PutElement (session.project, std::move (moved));
		QueueEvent (session, APINotifyElement_Change, FindElement (session.project, guid)->element.header);
	}
	DeliverPendingEvents ();
	return {};
}

std::string UserDeleteElement (const API_Guid& guid)
{
	{
		Session& session = TheSession ();
		Lock lock (session.mutex);
		if (std::string problem = CheckUserCanAct (session); !problem.empty ())
			return problem;
		if (FindElement (session.project, guid) == nullptr)
			return "no element has the guid " + GuidText (guid);
		EraseWithDependents (session, { guid });
	}
	DeliverPendingEvents ();
	return {};
}

}
