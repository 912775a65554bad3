// The user's own model changes. They bypass the ACAPI calls (no call log, no injected faults:
// the add-on did not make them) but are reported through the same event queue, each is an undo
// step of its own, and each passes the checks Archicad makes before an element changes.
#include "StandIn/UserActions.hpp"

#include "Elements/ChangeGate.hpp"
#include "Elements/ElementDeletion.hpp"
#include "Elements/ElementEdits.hpp"
#include "Elements/Hierarchy.hpp"
#include "Elements/ElementStore.hpp"

#include <algorithm>
#include <cmath>

namespace acstub {

using namespace model;

namespace {

// Compared per axis in IsSamePoint, so it is not a distance between points.
constexpr double Tolerance = 0.001;

// Both axes must differ by less than the tolerance: points 0.0009 apart in x and in y are the
// same, though about 0.00127 apart. NaN would compare as different, so callers test for finite
// points first.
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
	// The code alone decides: a default Refusal means the action may go on, and its text stays
	// empty.
	GSErrCode   code = NoError;
	std::string problem;
};

// The code is written on success too, so a caller's variable never keeps an old value. An empty
// text means the action was done.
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

// Reads the project without locking, so the caller must hold the session's mutex.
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
	// RunUserStep hands back only a code, so the body's refusal is caught here to keep its
	// wording.
	Refusal refusal;
	const GSErrCode result = RunUserStep (title, [&] () -> GSErrCode {
		refusal = change ();
		return refusal.code;
	});
	// The step can fail although the body agreed. Only then is a text chosen from the step's code;
	// a refusal from the body is more exact and is kept.
	if (result != NoError && refusal.code == NoError)
		refusal = { result, result == APIERR_REFUSEDCMD ? "an add-on command is changing the model" : "the change would break the model" };
	return refusal;
}

std::string CheckSize (std::initializer_list<double> sizes)
{
	// Infinity and NaN are refused with the same words as zero and negative sizes. An empty answer
	// means every size is usable.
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
	// The caller has already judged its own arguments. Their problem is reported before the
	// session is touched, and so ahead of a missing story or a running command.
	if (!problem.empty ())
		return Answer ({ APIERR_BADPARS, problem }, code);
	Session& session = TheSession ();
	{
		// This lock ends with the block, before the step starts, since the step's body takes the
		// mutex itself.
		Lock lock (session.mutex);
		if (Refusal refusal = CheckDrawing (session, floorInd); refusal.code != NoError)
			return Answer (refusal, code);
	}
	API_Guid made = APINULLGuid;
	const Refusal refusal = RunAsUserStep (std::string ("Draw ") + tool, [&] () -> Refusal {
		Lock lock (session.mutex);
		// The element is stored first and judged afterwards, so build must return the guid of an
		// element that is already in the project.
		made = build ();
		const ElementData* element = FindElement (session.project, made);
		// A new element has no earlier form, so it is passed as both the old and the new state. A
		// refusal here makes the step take the stored element back.
		if (Refusal gate = GateRefusal (CheckElementChange (session.project, *element, *element)); gate.code != NoError)
			return gate;
		// Queued only once the gate has agreed, so a refused drawing announces nothing.
		QueueEvent (session, APINotifyElement_New, element->element.header);
		return {};
	});
	// The caller's guid is written only on success; after a refusal it keeps its former value.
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

}

std::string UserDrawWall (API_Coord begC, API_Coord endC, double thickness, double height, short floorInd, API_Guid* guid, GSErrCode* code)
{
	std::string problem = CheckLine (begC, endC);
	// Only the first problem is told: sizes are looked at once the points are in order.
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
	// A bad outline or level takes the place of a thickness problem found just before.
	if (outline.size () < 3 || !std::all_of (outline.begin (), outline.end (), IsFinitePoint) || !std::isfinite (level))
		problem = "a slab needs at least 3 finite points";
	// The remainder pairs the last point with the first, so an outline must not be closed by hand:
	// (0,0), (4,0), (4,3), (0,0) is refused. Only neighbours are compared, and the loop ends at
	// the first problem.
	for (size_t i = 0; problem.empty () && i < outline.size (); ++i)
		if (IsSamePoint (outline[i], outline[(i + 1) % outline.size ()]))
			problem = "the outline repeats a point";
	return Draw ("Slab", floorInd, problem, guid, code, [&] { return AddSlab ({ outline }, thickness, level, floorInd); });
}

std::string UserDrawLine (API_Coord begC, API_Coord endC, short floorInd, API_Guid* guid, GSErrCode* code)
{
	return Draw ("Line", floorInd, CheckLine (begC, endC), guid, code, [&] {
		// The record is filled here and then stored, so Draw's gate judges the pen and line type
		// along with the points.
		API_Element element = MakeElement (API_LineID, floorInd);
		element.line.begC = begC;
		element.line.endC = endC;
		element.line.linePen.penIndex = 1;
		element.line.ltypeInd = 1;
		return AddElement (element);
	});
}

bool HoldsElement (const API_Guid& guid)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// Elements live in two stores, and a guid found in either counts.
	return FindElement (session.project, guid) != nullptr || FindExternalElement (session.project, guid) != nullptr;
}

std::string UserMoveElement (const API_Guid& guid, API_Coord offset, GSErrCode* code)
{
	if (!IsFinitePoint (offset))
		return Answer ({ APIERR_BADPARS, "the offset must be finite" }, code);
	Session& session = TheSession ();
	return Answer (RunAsUserStep ("Drag", [&] () -> Refusal {
		Lock lock (session.mutex);
		if (FindElement (session.project, guid) == nullptr && FindExternalElement (session.project, guid) == nullptr)
			return { APIERR_BADID, "no element has the guid " + GuidText (guid) };
		// The user's drag is Archicad's own edit: what lives in the element goes with it, and
		// the gate judges it as it judges an add-on's edit.
		API_EditPars drag {};
		drag.typeID = APIEdit_Drag;
		drag.withDelete = true;
		// The drag runs from begC, left at zero by the braces above, to endC, so endC is the
		// offset itself: (2, 1) moves the element by 2 in x and 1 in y.
		drag.endC = { offset.x, offset.y, 0.0 };
		// The first two codes get their words here because GateProblem would give only its general
		// answer for them.
		switch (GSErrCode err = EditElements (session, { guid }, drag)) {
			case NoError:				return {};
			case APIERR_BADELEMENTTYPE:	return { err, "the element moves only with what it belongs to" };
			case APIERR_BADDATABASE:	return { err, "the element is not in the current window" };
			default:					return GateRefusal (err);
		}
	}), code);
}

std::string UserDeleteElement (const API_Guid& guid, GSErrCode* code)
{
	Session& session = TheSession ();
	return Answer (RunAsUserStep ("Delete", [&] () -> Refusal {
		Lock lock (session.mutex);
		const ElementData* stored = FindElement (session.project, guid);
		// The external store is searched only when the ordinary one has no such guid, so external
		// is null for an ordinary element.
		if (const ExternalElementData* external = stored == nullptr ? FindExternalElement (session.project, guid) : nullptr) {
			if (GSErrCode err = CheckExternalDeletable (session.project, guid); err != NoError)
				return err == APIERR_REFUSEDCMD ? Refusal { err, "the element goes only with what it belongs to" } : GateRefusal (err);
			// The event needs the header, which belongs to the record that the next line erases.
			QueueEvent (session, APINotifyElement_Delete, external->header);
			EraseExternalElements (session.project, { guid });
			return {};
		}
		if (stored == nullptr)
			return { APIERR_BADID, "no element has the guid " + GuidText (guid) };
		// The gate comes before the question of dependence: a part on a locked layer is reported
		// as locked, not as belonging to something else.
		if (Refusal gate = GateRefusal (CheckElementEditable (session.project, *stored)); gate.code != NoError)
			return gate;
		if (GSErrCode alone = CheckDeletableAlone (session.project, *stored, { guid }); alone != NoError)
			return { alone, "the element goes only with what it belongs to" };
		EraseWithDependents (session, { guid });
		return {};
	}), code);
}

}
