// Interactive input: each input call takes the user's next answer from the scripted queue, so a
// headless run never waits; an empty queue reads as Escape.
#include "Core/ProjectState.hpp"
#include "View/ViewState.hpp"

#include "ACAPI/APIUserInput.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "StandIn/Calls.hpp"

#include <cstring>
#include <sstream>

namespace acstub::model {

std::optional<API_Box3D> ElementBoundsOf (const ProjectState& project, const ElementData& data);

}

using namespace acstub::model;
using acstub::UserInputRecord;

namespace {

std::string UserInputPromptOf (const char (&prompt)[API_InputPromptLen])
{
	// A prompt may fill the whole array without a terminating zero; the bounded length keeps the
	// read inside it.
	return std::string (prompt, strnlen (prompt, API_InputPromptLen));
}

// Takes the oldest input off the queue for good. The lock ends with this function, so the caller
// goes on to run callbacks without holding it.
UserInputRecord TakeUserInput ()
{
	Lock lock (TheSession ().mutex);
	std::deque<UserInputRecord>& inputs = TheViewState ().inputs;
	if (inputs.empty ())
		return {};
	UserInputRecord input = std::move (inputs.front ());
	inputs.pop_front ();
	return input;
}

// The code of an input the user did not give; 0 when the input carries a point.
GSErrCode UserInputRefusal (const UserInputRecord& input)
{
	switch (input.kind) {
		case UserInputRecord::Kind::Escape: return APIERR_CANCEL;
		// A record without a code of its own falls back to a refusal, since NoError would read as
		// a given point.
		case UserInputRecord::Kind::CannotStart: return input.code != NoError ? input.code : APIERR_REFUSEDCMD;
		default: return NoError;
	}
}

// Where the user clicked: a polygon's first node stands for a click when a point was asked for.
API_Coord3D UserInputClickedPoint (const UserInputRecord& input)
{
	// A polygon without nodes has no first one to offer and falls through to the record's
	// position.
	if (input.kind == UserInputRecord::Kind::Polygon && !input.points.empty ())
		return { input.points.front ().x, input.points.front ().y, 0.0 };
	return input.position;
}

// Runs the add-on's feedback callback as the cursor passes the points; it may draw rubber lines
// only meanwhile.
void UserInputFeedback (RubberLineInfoProc* proc, const API_Coord3D& start, const std::vector<API_Coord3D>& cursor)
{
	if (proc == nullptr)
		return;
	{
		// The lock covers only the counter and is released before the callback runs, because the
		// callback may draw rubber lines, and that call takes the same mutex.
		Lock lock (TheSession ().mutex);
		++TheViewState ().inputDepth;
	}
	for (const API_Coord3D& at : cursor) {
		const API_RubberLineInfo info { at, start };
		proc (&info);
	}
	Lock lock (TheSession ().mutex);
	// Ends the time in which rubber lines are accepted. Being a counter and not a flag, it stays
	// above zero for an outer feedback when an inner one finishes.
	--TheViewState ().inputDepth;
}

template <typename T>
T** UserInputHandle (size_t count)
{
	// The memory is asked for cleared, so the unused element 0 reads as zeros. A failed allocation
	// comes back as null, which the callers test.
	return reinterpret_cast<T**> (BMAllocateHandle (static_cast<GSSize> (count * sizeof (T)), ALLOCATE_CLEAR, 0));
}

// The handles of a polygon input: coordinate 0 unused, then the start point and the nodes.
GSErrCode FillPolygonInput (const UserInputRecord& input, API_GetPolyType& poly)
{
	std::vector<API_Coord> nodes;
	if (input.kind == UserInputRecord::Kind::Polygon)
		nodes = input.points;
	else
		nodes.push_back ({ input.position.x, input.position.y });

	// Two more than the nodes: the unused slot 0 and the start point. Three nodes give a handle of
	// five, with the start point at 1, the nodes at 2 to 4 and a count of 4. A record that asks
	// for an empty handle gets slot 0 alone and a count of 0.
	const size_t handleCount = input.emptyCoordinateHandle ? 1 : nodes.size () + 2;
	poly.coords = nullptr;
	poly.parcs = nullptr;
	// A record can also ask for no coordinate handle at all; the count below is still filled in.
	if (input.coordinateHandle) {
		poly.coords = UserInputHandle<API_Coord> (handleCount);
		if (poly.coords == nullptr)
			return APIERR_MEMFULL;
		if (handleCount > 1) {
			(*poly.coords)[1] = { poly.startCoord.x, poly.startCoord.y };
			// Starts at 2, right behind the start point; the handle was sized for exactly these
			// nodes.
			std::memcpy (*poly.coords + 2, nodes.data (), nodes.size () * sizeof (API_Coord));
		}
	}
	// The count does not include slot 0. A record may state its own number, which then need not
	// agree with the handle's size.
	poly.nCoords = input.nCoords.value_or (static_cast<Int32> (handleCount - 1));

	if (!input.arcs.empty ()) {
		poly.parcs = UserInputHandle<API_PolyArc> (input.arcs.size ());
		if (poly.parcs == nullptr) {
			// The call fails as a whole, so the coordinates already allocated are released and do
			// not leak.
			BMKillHandle (reinterpret_cast<GSHandle*> (&poly.coords));
			return APIERR_MEMFULL;
		}
		std::memcpy (*poly.parcs, input.arcs.data (), input.arcs.size () * sizeof (API_PolyArc));
	}
	// As with the coordinates, the record's own count wins over the real one.
	poly.nArcs = input.nArcs.value_or (static_cast<Int32> (input.arcs.size ()));
	return NoError;
}

std::string RubberLineKey (const API_RubberLineType& line)
{
	std::ostringstream key;
	// The stream prints six significant digits by default, so 1234.5678 appears as 1234.57 and
	// lines that differ only beyond that share a key.
	key << line.c1.x << ',' << line.c1.y << ',' << line.c1.z << ' ' << line.c2.x << ',' << line.c2.y << ',' << line.c2.z << ' '
		<< line.drawType;
	return key.str ();
}

}

GSErrCode ACAPI_UserInput_GetPoint (API_GetPointType* pointInfo, RubberLineInfoProc*, Get3DComponentProc*)
{
	// Comes before the parameter test, so a null pointer also passes through here, with an empty
	// key. A nonzero answer returns before any input is taken, and the queue stays as it was.
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_UserInput_GetPoint", [&] {
			return pointInfo == nullptr ? std::string () : UserInputPromptOf (pointInfo->prompt) + (pointInfo->enableQuickSelection ? " [quick]" : "");
		}))
		return err;
	if (pointInfo == nullptr)
		return APIERR_BADPARS;
	// The input is used up even when it turns out to be a refusal; the next call sees the one
	// after it.
	const UserInputRecord input = TakeUserInput ();
	if (GSErrCode refusal = UserInputRefusal (input))
		return refusal;
	pointInfo->pos = UserInputClickedPoint (input);
	// Only a click carries an element; after any other input the point is reported with a null
	// element.
	pointInfo->neig = API_Neig (input.kind == UserInputRecord::Kind::Click ? input.element : APINULLGuid);
	return NoError;
}

GSErrCode ACAPI_UserInput_GetLine (API_GetLineType* lineInfo, RubberLineInfoProc* rubberLineInfoProc)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_UserInput_GetLine", [&] {
			return lineInfo == nullptr ? std::string () : UserInputPromptOf (lineInfo->prompt) + (rubberLineInfoProc != nullptr ? " [feedback]" : "");
		}))
		return err;
	if (lineInfo == nullptr)
		return APIERR_BADPARS;
	const UserInputRecord input = TakeUserInput ();
	if (GSErrCode refusal = UserInputRefusal (input))
		return refusal;
	const API_Coord3D end = UserInputClickedPoint (input);
	// The cursor makes a single stop, at the end point. The callback runs before the result is
	// written, so it still finds the old position in the structure.
	UserInputFeedback (rubberLineInfoProc, lineInfo->startCoord, { end });
	lineInfo->pos = end;
	return NoError;
}

GSErrCode ACAPI_UserInput_GetPoly (API_GetPolyType* polyInfo, RubberLineInfoProc* rubberLineInfoProc)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_UserInput_GetPoly", [&] {
			return polyInfo == nullptr ? std::string () : UserInputPromptOf (polyInfo->prompt) + " [method " + std::to_string (polyInfo->method) + "]";
		}))
		return err;
	if (polyInfo == nullptr)
		return APIERR_BADPARS;
	// Cleared before the input is taken, so after an Escape or a refusal the add-on finds null
	// handles and zero counts, not leftovers to free.
	polyInfo->coords = nullptr;
	polyInfo->parcs = nullptr;
	polyInfo->nCoords = 0;
	polyInfo->nArcs = 0;
	const UserInputRecord input = TakeUserInput ();
	if (GSErrCode refusal = UserInputRefusal (input))
		return refusal;
	std::vector<API_Coord3D> cursor;
	// The nodes are flat; the start point lends its height so that the callback sees the whole
	// line on one level.
	for (const API_Coord& node : input.points)
		cursor.push_back ({ node.x, node.y, polyInfo->startCoord.z });
	// The feedback runs before the handles are allocated, so the callback never sees a partly
	// filled polygon.
	UserInputFeedback (rubberLineInfoProc, polyInfo->startCoord, cursor);
	return FillPolygonInput (input, *polyInfo);
}

GSErrCode ACAPI_UserInput_DrawRubberLine (const API_RubberLineType* rubberLine)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_UserInput_DrawRubberLine", [&] {
			return rubberLine == nullptr ? std::string () : RubberLineKey (*rubberLine);
		}))
		return err;
	if (rubberLine == nullptr)
		return APIERR_BADPARS;
	Lock lock (TheSession ().mutex);
	ViewState& view = TheViewState ();
	// Drawing is accepted only while a feedback callback is running, which the counter shows.
	if (view.inputDepth == 0)
		return APIERR_REFUSEDCMD;
	view.rubberLines.push_back ({ rubberLine->c1, rubberLine->c2, rubberLine->drawType });
	return NoError;
}

GSErrCode ACAPI_Selection_GetSelectedElement (const API_Neig* neig, API_Guid* guid)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Selection_GetSelectedElement", [&] {
			return neig == nullptr ? std::string () : GuidText (neig->guid);
		}))
		return err;
	if (neig == nullptr || guid == nullptr)
		return APIERR_BADPARS;
	*guid = APINULLGuid;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// Both a null id and one that is not in the project are refused, and by then the answer has
	// already been set to null.
	if (IsNullGuid (neig->guid) || FindElement (session.project, neig->guid) == nullptr)
		return APIERR_BADID;
	*guid = neig->guid;
	return NoError;
}

// The centre of the element's plan extent at its bottom: the point a click on the element snaps to.
GSErrCode ACAPI_Element_NeigToCoord (const API_Neig* neig, API_Coord3D* coord, API_Coord3D*)
{
	// The key is the element's id.
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Element_NeigToCoord", [&] {
			return neig == nullptr ? std::string () : GuidText (neig->guid);
		}))
		return err;
	if (neig == nullptr || coord == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// The null id is kept away from the lookup and ends in the same bad id answer as an unknown
	// element.
	const ElementData* element = IsNullGuid (neig->guid) ? nullptr : FindElement (session.project, neig->guid);
	if (element == nullptr)
		return APIERR_BADID;
	// An element can exist and still have no extent; that gets a different error from an unknown
	// id.
	const std::optional<API_Box3D> bounds = ElementBoundsOf (session.project, *element);
	if (!bounds.has_value ())
		return APIERR_GENERAL;
	*coord = { (bounds->xMin + bounds->xMax) / 2.0, (bounds->yMin + bounds->yMax) / 2.0, bounds->zMin };
	return NoError;
}

namespace acstub {

void QueueUserInputs (const std::vector<UserInputRecord>& inputs)
{
	Lock lock (TheSession ().mutex);
	std::deque<UserInputRecord>& queue = TheViewState ().inputs;
	// New inputs go behind those still waiting, so several calls in a row play back in the order
	// they were queued.
	queue.insert (queue.end (), inputs.begin (), inputs.end ());
}

size_t QueuedUserInputCount ()
{
	Lock lock (TheSession ().mutex);
	return TheViewState ().inputs.size ();
}

std::vector<RubberLineRecord> GetDrawnRubberLines ()
{
	Lock lock (TheSession ().mutex);
	// The lines are copied while the lock is held, so later drawing does not change the caller's
	// list.
	return TheViewState ().rubberLines;
}

}
