// GetPointFromUser, GetLineFromUser, GetPolygonFromUser and GetElementFromUser hand the input over
// to Archicad, which returns only once the user has clicked or pressed Escape; ModelToScreen and
// ScreenToModel map between model coordinates and pixels of the current view window.
#include "Commands/Application/ApplicationCommands.hpp"

#include "Converters/ElementHelpers.hpp"
#include "Converters/ElementTypes.hpp"
#include "Converters/PolygonConverters.hpp"

#include "ACAPI/APIUserInput.hpp"
#include "GSRoot/CH.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "Framework/ObjectItems.hpp"

#include <algorithm>
#include <limits>

namespace {

// Escape in an interactive input.
constexpr GSErrCode UserInputCancelled = APIERR_CANCEL;

// Two doubles, x and y, make 16 bytes. PolygonInputAnswer divides handle sizes by these two
// constants to learn how many records a handle really holds.
constexpr GSSize UserInputCoordSize = sizeof (API_Coord);
constexpr GSSize UserInputArcSize = sizeof (API_PolyArc);
// Stops the build if either record changes its size, because the byte checks on the polygon
// handles depend on it.
static_assert (UserInputCoordSize == 16 && UserInputArcSize == 16);

// The fallback is used only when the field cannot be read as a text; a prompt that the script does
// give replaces it.
GS::UniString UserInputText (const GS::ObjectState& parameters, const GS::String& field, const char* fallback)
{
	GS::UniString text;
	return parameters.Get (field, text) ? text : GS::UniString (fallback);
}

// The prompt field holds 255 bytes and a terminator; CHTruncate never cuts a character in two.
template <typename Record>
void SetUserInputPrompt (Record& record, const GS::UniString& prompt)
{
	// The record comes in by reference, so sizeof sees its real prompt array and the limit follows
	// whichever input record is passed.
	CHTruncate (prompt.ToCStr (), record.prompt, sizeof (record.prompt));
}

// Clears the record before filling it in, so callers may declare it without an initializer and may
// reuse it. They should read the position and the clicked part only after NoError.
GSErrCode GetPointInput (const GS::UniString& prompt, bool quickSelection, API_GetPointType& point)
{
	point = {};
	SetUserInputPrompt (point, prompt);
	point.enableQuickSelection = quickSelection;
	return ACAPI_UserInput_GetPoint (&point, nullptr, nullptr);
}

// Carries just the one field. The line and polygon commands answer cancelled as false on success,
// so a script can test it first; the element command leaves the field out on success.
GS::ObjectState CancelledInput ()
{
	GS::ObjectState answer;
	answer.Add ("cancelled", true);
	return answer;
}

// A unit square around the cursor, drawn as four rubber lines.
void RubberLineCallBack (const API_RubberLineInfo* info)
{
	if (info == nullptr)
		return;
	const API_Coord3D& at = info->actCoord;
	// The corners go round the square, so neighbours in the array share an edge. With the cursor
	// at (10, 20) they are (9.5, 19.5), (9.5, 20.5), (10.5, 20.5) and (10.5, 19.5), all at the
	// cursor's height.
	const API_Coord3D corners[] = { { at.x - 0.5, at.y - 0.5, at.z }, { at.x - 0.5, at.y + 0.5, at.z },
									{ at.x + 0.5, at.y + 0.5, at.z }, { at.x + 0.5, at.y - 0.5, at.z } };
	for (size_t i = 0; i < 4; ++i) {
		API_RubberLineType line {};
		line.c1 = corners[i];
		// The remainder closes the square: for i = 3 the line runs from the last corner back to
		// corner 0.
		line.c2 = corners[(i + 1) % 4];
		line.drawType = 1;
		ACAPI_UserInput_DrawRubberLine (&line);
	}
}

// The names are compared exactly. Anything else, a misspelt name included, selects the general
// method and is not reported as an error.
API_PolyInputMethod PolygonInputMethod (const GS::UniString& name)
{
	if (name == "Rect")
		return APIPolyGetMethod_Rect;
	if (name == "RotRect")
		return APIPolyGetMethod_RotRect;
	if (name == "Polyline")
		return APIPolyGetMethod_Polyline;
	return APIPolyGetMethod_General;
}

// Archicad hands the polygon over in handles that are ours to free, whatever we answer.
class PolygonInputHandles {
public:
	// Keeps a reference and not a copy, so the handles freed are those the record holds at the end
	// of the scope. The record has to be declared before this object and outlive it.
	explicit PolygonInputHandles (API_GetPolyType& poly) : poly (poly) {}
	~PolygonInputHandles ()
	{
		BMKillHandle (reinterpret_cast<GSHandle*> (&poly.coords));
		BMKillHandle (reinterpret_cast<GSHandle*> (&poly.parcs));
	}
	// A second object on the same record would try to free the same handles again.
	PolygonInputHandles (const PolygonInputHandles&) = delete;
	PolygonInputHandles& operator= (const PolygonInputHandles&) = delete;

private:
	API_GetPolyType& poly;
};

// The answer from the filled record; its handles are read only as far as their sizes go.
GS::ObjectState PolygonInputAnswer (const API_GetPolyType& poly)
{
	if (poly.coords == nullptr)
		return CreateErrorResponse (APIERR_GENERAL, "Failed: Polygon input did not return coordinate handle.");
	const GSSize coordBytes = BMGetHandleSize (reinterpret_cast<GSConstHandle> (poly.coords));
	// A size that is not a whole number of coordinates means the handle cannot be read as an array
	// of them.
	if (coordBytes < 1 || coordBytes % UserInputCoordSize != 0)
		return CreateErrorResponse (APIERR_GENERAL, "Polygon input returned an invalid coordinate handle.");
	// Index 0 of the array is not a point, so at least two slots are needed: that one and a single
	// point. A handle of exactly 16 bytes passes the check above and is refused here.
	if (coordBytes < 2 * UserInputCoordSize)
		return CreateErrorResponse (APIERR_GENERAL, "Polygon input returned an empty coordinate handle.");
	const GSSize coordSlots = coordBytes / UserInputCoordSize;
	// The reported count is used only if it fits the handle. With 80 bytes there are 5 slots and
	// so at most 4 points: nCoords 3 gives 3, while 0 or 7 gives 4.
	const GSSize pointCount = poly.nCoords >= 1 && poly.nCoords < coordSlots ? poly.nCoords : coordSlots - 1;

	GSSize arcCount = 0;
	// Without arcs the handle is not looked at, and the answer has no "arcs" field.
	if (poly.parcs != nullptr && poly.nArcs > 0) {
		const GSSize arcBytes = BMGetHandleSize (reinterpret_cast<GSConstHandle> (poly.parcs));
		if (arcBytes < 1 || arcBytes % UserInputArcSize != 0)
			return CreateErrorResponse (APIERR_GENERAL, "Polygon input returned an invalid arc handle.");
		// The smaller of the two counts wins: 32 bytes hold 2 arcs, so nArcs 3 would still read
		// only 2.
		arcCount = std::min<GSSize> (poly.nArcs, arcBytes / UserInputArcSize);
	}

	// Built only after both handles have passed their checks, so an error never carries part of a
	// polygon.
	GS::ObjectState answer;
	answer.Add ("cancelled", false);
	const auto addPoint = answer.AddList<GS::ObjectState> ("points");
	// Points are read from index 1 up to and including pointCount, whereas the arcs below start at
	// index 0.
	for (GSSize i = 1; i <= pointCount; ++i)
		addPoint (Create2DCoordinateObjectState ((*poly.coords)[i]));
	if (arcCount > 0) {
		const auto addArc = answer.AddList<GS::ObjectState> ("arcs");
		for (GSSize i = 0; i < arcCount; ++i)
			addArc (CreatePolyArcObjectState ((*poly.parcs)[i]));
	}
	return answer;
}

// The element a click found: the one the clicked part belongs to, else the part's own element,
// taken back from a section or elevation cut to the model element. Null for empty space.
API_Guid ClickedElement (const API_Neig& neig)
{
	API_Guid guid = APINULLGuid;
	if (ACAPI_Selection_GetSelectedElement (&neig, &guid) != NoError || guid == APINULLGuid)
		guid = neig.guid;
	// A null id is returned at once, since there is no element whose parent could be looked up.
	return guid == APINULLGuid ? guid : GetParentElemOfSectElem (guid);
}

// Reads both numbers as 64-bit values and checks them before narrowing: 40000 is refused here,
// where a bare cast to short would make it -25536. The point is written only when both are valid.
bool ReadScreenPoint (const GS::ObjectState& item, API_Point& point)
{
	Int64 h = 0;
	Int64 v = 0;
	constexpr Int64 lowest = std::numeric_limits<short>::min ();
	constexpr Int64 highest = std::numeric_limits<short>::max ();
	if (!item.Get ("h", h) || !item.Get ("v", v) || h < lowest || h > highest || v < lowest || v > highest)
		return false;
	point.h = static_cast<short> (h);
	point.v = static_cast<short> (v);
	return true;
}

// Works in two steps: the model coordinate is projected to a flat coordinate of the view, and that
// one is converted to pixels. A failure in either becomes this item's answer.
GS::ObjectState ScreenPointOfCoordinate (const GS::ObjectState& item)
{
	const API_Coord3D model = Get3DCoordinateFromObjectState (item);
	API_Coord onScreen { 0.0, 0.0 };
	if (GSErrCode err = ACAPI_View_ModelToScreen (&model, &onScreen))
		return CreateErrorResponse (err, "Failed to project the coordinate to the current view.");
	API_Point point { 0, 0 };
	if (GSErrCode err = ACAPI_View_CoordToPoint (&onScreen, &point))
		return CreateErrorResponse (err, "Failed to convert the coordinate to a screen point.");
	GS::ObjectState answer;
	answer.Add ("h", static_cast<Int32> (point.h));
	answer.Add ("v", static_cast<Int32> (point.v));
	return answer;
}

// The way back yields x and y only, so a coordinate sent through ModelToScreen does not get its
// height back.
GS::ObjectState CoordinateOfScreenPoint (const GS::ObjectState& item)
{
	API_Point point { 0, 0 };
	if (!ReadScreenPoint (item, point))
		return CreateErrorResponse (APIERR_BADPARS, "The screen point must have integer h and v between -32768 and 32767.");
	API_Coord coord { 0.0, 0.0 };
	if (GSErrCode err = ACAPI_View_PointToCoord (&point, &coord))
		return CreateErrorResponse (err, "Failed to convert the screen point to a model coordinate.");
	return Create2DCoordinateObjectState (coord);
}

// Returns the list by value, which lets the commands loop over the call directly: the temporary
// lives until the loop ends.
ObjectItems UserInputObjectList (const GS::ObjectState& parameters, const GS::String& field)
{
	ObjectItems items;
	GetObjectItems (parameters, field, items);
	return items;
}

}

GS::ObjectState GetPointFromUserCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	API_GetPointType point;
	// Escape is reported as an error here, unlike in the other three inputs, which answer with the
	// cancelled field.
	if (GSErrCode err = GetPointInput (UserInputText (parameters, "prompt", "Click a point"), true, point))
		return CreateErrorResponse (err, "No point was given - the input was cancelled or could not start (a modal dialog or a non-model window).");
	GS::ObjectState answer;
	answer.Add ("position", Create3DCoordinateObjectState (point.pos));
	return answer;
}

GS::ObjectState GetLineFromUserCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	const GS::UniString startPrompt = UserInputText (parameters, "startPrompt", "Click the start point of the line");
	const GS::UniString endPrompt = UserInputText (parameters, "endPrompt", "Click the end point of the line");
	// The square at the cursor is drawn unless the script turns it off.
	bool feedback = true;
	parameters.Get ("showRubberLineFeedback", feedback);

	API_GetPointType start;
	if (GSErrCode err = GetPointInput (startPrompt, false, start))
		return err == UserInputCancelled ? CancelledInput () : CreateErrorResponse (err, "Failed to retrieve start point");

	API_GetLineType line {};
	// The first click becomes the fixed end of the line, so the user is asked only for the other
	// end.
	line.startCoord = start.pos;
	SetUserInputPrompt (line, endPrompt);
	// The callback is passed only when feedback is wanted. Escape at this second step cancels the
	// whole line, and the start point already given is dropped.
	if (GSErrCode err = ACAPI_UserInput_GetLine (&line, feedback ? RubberLineCallBack : nullptr))
		return err == UserInputCancelled ? CancelledInput () : CreateErrorResponse (err, "Failed to retrieve end point");

	GS::ObjectState answer;
	answer.Add ("cancelled", false);
	answer.Add ("startPoint", Create3DCoordinateObjectState (line.startCoord));
	answer.Add ("endPoint", Create3DCoordinateObjectState (line.pos));
	return answer;
}

GS::ObjectState GetPolygonFromUserCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	// Turns any C++ exception into an error answer. If one is thrown while the answer is built,
	// the handles are still freed, because unwinding destroys the guard.
	try {
		const GS::UniString startPrompt = UserInputText (parameters, "startPrompt", "Click the start point of the polygon");
		const GS::UniString nodePrompt = UserInputText (parameters, "prompt", "Click polygon nodes and finish the input");
		const API_PolyInputMethod method = PolygonInputMethod (UserInputText (parameters, "method", "General"));

		API_GetPointType start;
		if (GSErrCode err = GetPointInput (startPrompt, false, start))
			return err == UserInputCancelled ? CancelledInput () : CreateErrorResponse (err, "Failed to retrieve start point");

		// Zeroed so that both handles are null until Archicad sets them.
		API_GetPolyType poly {};
		poly.startCoord = start.pos;
		poly.method = method;
		SetUserInputPrompt (poly, nodePrompt);
		const GSErrCode err = ACAPI_UserInput_GetPoly (&poly, nullptr);
		// Stands before the error check so that the early return frees the handles too. Being
		// declared after poly, it is destroyed first, while the record still exists.
		const PolygonInputHandles handles (poly);
		if (err != NoError)
			return err == UserInputCancelled ? CancelledInput () : CreateErrorResponse (err, "Failed to retrieve polygon points");
		// The answer is complete before the guard frees the handles it was read from.
		return PolygonInputAnswer (poly);
	} catch (...) {
		return CreateErrorResponse (APIERR_GENERAL, "Unexpected exception while processing polygon input.");
	}
}

GS::ObjectState GetElementFromUserCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	const GS::UniString prompt = UserInputText (parameters, "prompt", "Click an element");
	GS::Array<GS::UniString> typeNames;
	parameters.Get ("elementTypes", typeNames);
	GS::Array<API_ElemTypeID> types;
	for (const GS::UniString& name : typeNames) {
		const API_ElemTypeID type = GetElementTypeFromNonLocalizedName (name);
		// All names are resolved before the user is asked for anything, so one unknown name ends
		// the command without a click.
		if (type == 0)
			return CreateErrorResponse (APIERR_BADPARS, GS::UniString ("Unknown element type: ") + name);
		types.Push (type);
	}

	// Asks again, without limit, until the user clicks an acceptable element or ends the input.
	for (;;) {
		API_GetPointType point;
		if (GSErrCode err = GetPointInput (prompt, true, point)) {
			if (err == UserInputCancelled)
				return CancelledInput ();
			return CreateErrorResponse (err, "No element was given - the input could not start (a modal dialog or a non-model window).");
		}
		const API_Guid guid = ClickedElement (point.neig);
		if (guid == APINULLGuid)
			continue;
		API_Elem_Head header {};
		if (!LoadElementHeaderByGuid (guid, header))
			continue;
		// An empty list accepts every type. Otherwise a click on another type is ignored silently
		// and the same prompt comes up again.
		if (!types.IsEmpty () && !types.Contains (header.type.typeID))
			continue;

		GS::ObjectState answer = CreateIdObjectState ("elementId", header.guid);
		answer.Add ("elementType", GetElementTypeNonLocalizedName (header.type.typeID));
		answer.Add ("position", Create3DCoordinateObjectState (point.pos));
		API_Coord3D elementPosition { 0.0, 0.0, 0.0 };
		// The position on the element is optional: if it cannot be worked out, the answer keeps
		// the clicked position and omits this field.
		if (ACAPI_Element_NeigToCoord (&point.neig, &elementPosition, nullptr) == NoError)
			answer.Add ("elementPosition", Create3DCoordinateObjectState (elementPosition));
		return answer;
	}
}

GS::ObjectState ModelToScreenCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::ObjectState answer;
	const auto add = answer.AddList<GS::ObjectState> ("screenPoints");
	// Each input item gets one entry, in order, and an item that fails puts an error in its place
	// without stopping the rest.
	for (const GS::ObjectState& item : UserInputObjectList (parameters, "coordinates"))
		add (ScreenPointOfCoordinate (item));
	return answer;
}

GS::ObjectState ScreenToModelCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::ObjectState answer;
	const auto add = answer.AddList<GS::ObjectState> ("coordinates");
	// Follows the same rule of one entry per input, so an out-of-range pixel shows up as an error
	// at its own position.
	for (const GS::ObjectState& item : UserInputObjectList (parameters, "screenPoints"))
		add (CoordinateOfScreenPoint (item));
	return answer;
}
