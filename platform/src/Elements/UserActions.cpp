// The user's own model changes. They bypass the ACAPI calls (no call log, no injected faults:
// the add-on did not make them) but are reported through the same event queue, each is an undo
// step of its own, and each passes the checks Archicad makes before an element changes.
#include "StandIn/UserActions.hpp"

#include "Elements/ChangeGate.hpp"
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

// Why Archicad refused an action, with its code.
struct Refusal {
	GSErrCode   code = NoError;
	std::string problem;
};

std::string Answer (const Refusal& refusal, GSErrCode* code)
{
	if (code != nullptr)
		*code = refusal.code;
	return refusal.problem;
}

// The user acts between commands, never while an add-on's step runs.
Refusal CheckUserCanAct (const Session& session)
{
	if (InUndoScope (session))
		return { APIERR_REFUSEDCMD, "an add-on command is changing the model" };
	return {};
}

Refusal CheckDrawing (const Session& session, short floorInd)
{
	if (Refusal refusal = CheckUserCanAct (session); refusal.code != NoError)
		return refusal;
	if (FindStory (session.project, floorInd) == nullptr)
		return { APIERR_BADPARS, "the project has no story " + std::to_string (floorInd) };
	return {};
}

std::string GateProblem (GSErrCode code)
{
	switch (code) {
		case APIERR_LAYERLOCKED: return "the element's layer is locked";
		case APIERR_NOACCESSRIGHT: return "the element is locked, not reserved in Teamwork or placed by a hotlink";
		case APIERR_BADINDEX: return "the element would refer to an attribute the project lacks";
		case APIERR_BADPARS: return "the element would lie outside the model's range";
		default: return "Archicad does not let the element change";
	}
}

Refusal GateRefusal (GSErrCode code)
{
	return code == NoError ? Refusal {} : Refusal { code, GateProblem (code) };
}

// Runs the change as the user's step titled title; a refusal of the body stops the step, which
// then leaves nothing behind.
template <typename Change>
Refusal RunAsUserStep (const std::string& title, Change&& change)
{
	Refusal refusal;
	const GSErrCode result = RunUserStep (title, [&] () -> GSErrCode {
		refusal = change ();
		return refusal.code;
	});
	if (result != NoError && refusal.code == NoError)
		refusal = { result, result == APIERR_REFUSEDCMD ? "an add-on command is changing the model" : "the change would break the model" };
	return refusal;
}

std::string CheckSize (std::initializer_list<double> sizes)
{
	for (double size : sizes)
		if (!std::isfinite (size) || size <= 0.0)
			return "sizes must be positive";
	return {};
}

// Runs one drawing action as a step of its own: checks, makes the element with a builder, lets
// the gate judge what was made (a locked layer, a point beyond the model's range), reports it as new.
template <typename Build>
std::string Draw (const char* tool, short floorInd, std::string problem, API_Guid* guid, GSErrCode* code, Build&& build)
{
	if (!problem.empty ())
		return Answer ({ APIERR_BADPARS, problem }, code);
	Session& session = TheSession ();
	{
		Lock lock (session.mutex);
		if (Refusal refusal = CheckDrawing (session, floorInd); refusal.code != NoError)
			return Answer (refusal, code);
	}
	API_Guid made = APINULLGuid;
	const Refusal refusal = RunAsUserStep (std::string ("Draw ") + tool, [&] () -> Refusal {
		Lock lock (session.mutex);
		made = build ();
		const ElementData* element = FindElement (session.project, made);
		if (Refusal gate = GateRefusal (CheckElementChange (session.project, *element, *element)); gate.code != NoError)
			return gate;
		QueueEvent (session, APINotifyElement_New, element->element.header);
		return {};
	});
	if (refusal.code == NoError && guid != nullptr)
		*guid = made;
	return Answer (refusal, code);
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

std::string UserDrawWall (API_Coord begC, API_Coord endC, double thickness, double height, short floorInd, API_Guid* guid, GSErrCode* code)
{
	std::string problem = CheckLine (begC, endC);
	if (problem.empty ())
		problem = CheckSize ({ thickness, height });
	return Draw ("Wall", floorInd, problem, guid, code, [&] { return AddWall (begC, endC, thickness, height, floorInd); });
}

std::string UserDrawColumn (API_Coord pos, double width, double depth, double height, short floorInd, API_Guid* guid, GSErrCode* code)
{
	std::string problem = IsFinitePoint (pos) ? CheckSize ({ width, depth, height }) : "coordinates must be finite";
	return Draw ("Column", floorInd, problem, guid, code, [&] { return AddColumn (pos, width, depth, height, floorInd); });
}

std::string UserDrawSlab (const std::vector<API_Coord>& outline, double thickness, double level, short floorInd, API_Guid* guid, GSErrCode* code)
{
	std::string problem = CheckSize ({ thickness });
	if (outline.size () < 3 || !std::all_of (outline.begin (), outline.end (), IsFinitePoint) || !std::isfinite (level))
		problem = "a slab needs at least 3 finite points";
	for (size_t i = 0; problem.empty () && i < outline.size (); ++i)
		if (IsSamePoint (outline[i], outline[(i + 1) % outline.size ()]))
			problem = "the outline repeats a point";
	return Draw ("Slab", floorInd, problem, guid, code, [&] { return AddSlab ({ outline }, thickness, level, floorInd); });
}

std::string UserDrawLine (API_Coord begC, API_Coord endC, short floorInd, API_Guid* guid, GSErrCode* code)
{
	return Draw ("Line", floorInd, CheckLine (begC, endC), guid, code, [&] {
		API_Element element = MakeElement (API_LineID, floorInd);
		element.line.begC = begC;
		element.line.endC = endC;
		element.line.linePen.penIndex = 1;
		element.line.ltypeInd = 1;
		return AddElement (element);
	});
}

std::string UserMoveElement (const API_Guid& guid, API_Coord offset, GSErrCode* code)
{
	if (!IsFinitePoint (offset))
		return Answer ({ APIERR_BADPARS, "the offset must be finite" }, code);
	Session& session = TheSession ();
	return Answer (RunAsUserStep ("Drag", [&] () -> Refusal {
		Lock lock (session.mutex);
		const ElementData* stored = FindElement (session.project, guid);
		if (stored == nullptr)
			return { APIERR_BADID, "no element has the guid " + GuidText (guid) };
		const Mover mover = FindMover (stored->element.header.type.typeID);
		if (mover == nullptr)
			return { APIERR_NOTSUPPORTED, "the stand-in cannot move this kind of element" };
		ElementData moved = *stored;
		mover (moved, offset);
		if (Refusal gate = GateRefusal (CheckElementChange (session.project, *stored, moved)); gate.code != NoError)
			return gate;
		moved.element.header.modiStamp = NextStamp (session.project);
		PutElement (session.project, std::move (moved));
		QueueEvent (session, APINotifyElement_Change, FindElement (session.project, guid)->element.header);
		return {};
	}), code);
}

std::string UserDeleteElement (const API_Guid& guid, GSErrCode* code)
{
	Session& session = TheSession ();
	return Answer (RunAsUserStep ("Delete", [&] () -> Refusal {
		Lock lock (session.mutex);
		const ElementData* stored = FindElement (session.project, guid);
		if (stored == nullptr)
			return { APIERR_BADID, "no element has the guid " + GuidText (guid) };
		if (Refusal gate = GateRefusal (CheckElementEditable (session.project, *stored)); gate.code != NoError)
			return gate;
		EraseWithDependents (session, { guid });
		return {};
	}), code);
}

}
