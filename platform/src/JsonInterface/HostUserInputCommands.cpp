// "Host." commands for the user's side of an interactive input (what the user clicks next) and for
// the size and zoom of the current view window.
#include "JsonInterface/Parameters.hpp"

#include "GSRoot/MemoryHandles.hpp"
#include "StandIn/UserInput.hpp"

namespace acstub::JsonInterface {

namespace {

// The fallback stands in only for a field left out; a field that is there but is no number is
// refused either way. Without a fallback the field is required.
double UserInputNumber (const Json& parameters, const std::string& name, std::optional<double> fallback = std::nullopt)
{
	if (fallback.has_value () && !parameters.contains (name))
		return *fallback;
	const Json& value = ReadField (parameters, name);
	if (!value.is_number ())
		ThrowInvalidParameter (name, "a number");
	return value.get<double> ();
}

bool UserInputFlag (const Json& parameters, const std::string& name, bool fallback)
{
	// This test has to come first: indexing a const Json with a name it does not have is not
	// allowed, so the lookup below relies on it.
	if (!parameters.contains (name))
		return fallback;
	const Json& value = parameters[name];
	if (!value.is_boolean ())
		ThrowInvalidParameter (name, "true or false");
	return value.get<bool> ();
}

API_Coord3D UserInputPoint (const Json& parameters, const std::string& name)
{
	const Json& point = ReadObject (parameters, name);
	// x and y are required and z may be left out: {"x": 1, "y": 2} gives the point (1, 2, 0).
	return { UserInputNumber (point, "x"), UserInputNumber (point, "y"), UserInputNumber (point, "z", 0.0) };
}

// The code as the signed value or as its 32-bit pattern (0x81060388).
GSErrCode UserInputCode (const Json& parameters)
{
	const Json& value = ReadField (parameters, "code");
	// A value that fits 32 bits is taken as a bit pattern: 0x81060388 arrives as 2164654984 and
	// becomes -2130312312, the same bits read as signed. Negative numbers are not unsigned in the
	// Json and go through ToInteger, as do values beyond 32 bits.
	if (value.is_number_unsigned () && value.get<std::uint64_t> () <= UINT32_MAX)
		return static_cast<GSErrCode> (value.get<std::uint32_t> ());
	return ToInteger<GSErrCode> (value, "code");
}

// Builds one record from one entry of "inputs". Only the fields belonging to the entry's kind are
// read; the rest keep the record's own defaults, and fields of another kind are ignored.
UserInputRecord UserInputRead (const Json& item)
{
	if (!item.is_object ())
		ThrowInvalidParameter ("inputs", "a list of input objects");
	UserInputRecord input;
	const std::string kind = ReadString (item, "kind");
	if (kind == "click") {
		input.kind = UserInputRecord::Kind::Click;
		input.position = UserInputPoint (item, "position");
		if (item.contains ("elementId")) {
			// The element is optional, but once named it must have a real guid. A null one is
			// refused instead of being queued as if it were an element.
			input.element = APIGuidFromString (ReadString (ReadObject (item, "elementId"), "guid").c_str ());
			if (IsNullGuid (input.element))
				ThrowInvalidParameter ("elementId", "an id object with a guid");
		}
	} else if (kind == "polygon") {
		input.kind = UserInputRecord::Kind::Polygon;
		for (const Json& point : ReadArray (item, "points")) {
			// Checked before the coordinates are read, so that a bad entry is reported under
			// "points" and not under "x". The arcs below do the same.
			if (!point.is_object ())
				ThrowInvalidParameter ("points", "a list of {\"x\", \"y\"}");
			input.points.push_back ({ UserInputNumber (point, "x"), UserInputNumber (point, "y") });
		}
		if (item.contains ("arcs"))
			for (const Json& arc : ReadArray (item, "arcs")) {
				if (!arc.is_object ())
					ThrowInvalidParameter ("arcs", "a list of {\"begIndex\", \"endIndex\", \"arcAngle\"}");
				input.arcs.push_back ({ ReadInteger<Int32> (arc, "begIndex"), ReadInteger<Int32> (arc, "endIndex"), UserInputNumber (arc, "arcAngle") });
			}
		// The counts are taken as given and not compared with the lists, since a script may want a
		// record whose counts disagree with its contents. Left out, they keep the record's
		// defaults.
		if (item.contains ("nCoords"))
			input.nCoords = ReadInteger<Int32> (item, "nCoords");
		if (item.contains ("nArcs"))
			input.nArcs = ReadInteger<Int32> (item, "nArcs");
		// Left out, the two flags describe the ordinary case: there is a coordinate handle and it
		// is not empty.
		input.coordinateHandle = UserInputFlag (item, "coordinateHandle", true);
		input.emptyCoordinateHandle = UserInputFlag (item, "emptyCoordinateHandle", false);
	} else if (kind == "escape") {
		input.kind = UserInputRecord::Kind::Escape;
	} else if (kind == "cannotStart") {
		input.kind = UserInputRecord::Kind::CannotStart;
		if (item.contains ("code"))
			input.code = UserInputCode (item);
	} else {
		// This throws, so a record of an unknown kind never reaches the return.
		ThrowInvalidParameter ("kind", "click, polygon, escape or cannotStart");
	}
	return input;
}

Json UserInputScript (const Json& parameters)
{
	// All entries are turned into records before the queue is touched: if the third of three is
	// bad, the first two are not queued either.
	std::vector<UserInputRecord> inputs;
	for (const Json& item : ReadArray (parameters, "inputs"))
		inputs.push_back (UserInputRead (item));
	QueueUserInputs (inputs);
	// Answers the length of the queue after the call, which is not taken from the number of
	// entries sent.
	return { { "queued", QueuedUserInputCount () } };
}

Json UserInputCoordJson (const API_Coord3D& point)
{
	return { { "x", point.x }, { "y", point.y }, { "z", point.z } };
}

// Only reads: the queue, the rubber lines and the handle count are left as they are, so it can be
// called between inputs.
Json UserInputGet (const Json&)
{
	Json lines = Json::array ();
	for (const RubberLineRecord& line : GetDrawnRubberLines ())
		lines.push_back ({ { "c1", UserInputCoordJson (line.c1) }, { "c2", UserInputCoordJson (line.c2) }, { "drawType", line.drawType } });
	return { { "queued", QueuedUserInputCount () }, { "rubberLines", lines }, { "liveMemoryHandles", LiveHandleCount () } };
}

Json UserInputViewJson (const ViewWindowRecord& view)
{
	// The rotation is not part of the view record and is asked for separately, so a new rotation
	// must be set before this answer is built.
	return { { "width", view.width }, { "height", view.height },
			 { "zoom", { { "xMin", view.zoom.xMin }, { "yMin", view.zoom.yMin }, { "xMax", view.zoom.xMax }, { "yMax", view.zoom.yMax } } },
			 { "rotation", GetCurrentViewRotation () } };
}

Json UserInputSetView (const Json& parameters)
{
	// Starts from the current window, so a width, height or zoom left out keeps its present value.
	ViewWindowRecord view = GetCurrentViewWindow ();
	view.width = ReadOptionalInteger<Int32> (parameters, "width", view.width);
	view.height = ReadOptionalInteger<Int32> (parameters, "height", view.height);
	if (parameters.contains ("zoom")) {
		const Json& zoom = ReadObject (parameters, "zoom");
		// A zoom is replaced as a whole: all four edges are required once the field is given.
		view.zoom = { UserInputNumber (zoom, "xMin"), UserInputNumber (zoom, "yMin"), UserInputNumber (zoom, "xMax"), UserInputNumber (zoom, "yMax") };
	}
	// Size and zoom are judged together in one call, so a bad zoom box is also reported under
	// "width"; the message therefore names the rules of both.
	if (!SetCurrentViewWindow (view))
		ThrowInvalidParameter ("width", "a size of 1 to 32767 pixels and a zoom box with xMin < xMax and yMin < yMax");
	// The rotation is set only when it is given; the test for the field comes first and skips the
	// call otherwise.
	if (parameters.contains ("rotation") && !SetCurrentViewRotation (UserInputNumber (parameters, "rotation")))
		ThrowInvalidParameter ("rotation", "a finite angle in radians");
	return UserInputViewJson (view);
}

Json UserInputGetView (const Json&)
{
	return UserInputViewJson (GetCurrentViewWindow ());
}

}

// The limits and starting values quoted in these descriptions are plain text, separate from the
// code that enforces them, so a change there has to be repeated here.
std::vector<CommandRow> HostUserInputCommandRows ()
{
	return {
		{ "Host.ScriptUserInput", UserInputScript,
		  "Queues what the user does at the next interactive inputs, one entry per input call; with nothing queued an input is cancelled as by Escape. Answers how many are queued.",
		  { { "inputs", "array", true,
			  "Each {\"kind\": click (\"position\" {x, y, z}, \"elementId\" when on an element), polygon (\"points\" [{x, y}] after the start point, "
			  "\"arcs\" [{begIndex, endIndex, arcAngle}] 1-based; \"nCoords\", \"nArcs\", \"coordinateHandle\", \"emptyCoordinateHandle\" bend the record), "
			  "escape, or cannotStart (\"code\", 0x81060388 by default)}. A click answers a polygon input as one node; a polygon answers a point input with its first node." } } },
		{ "Host.GetUserInput", UserInputGet,
		  "The inputs still queued, the feedback lines the add-on drew during inputs, and the memory handles alive.", {} },
		{ "Host.SetViewWindow", UserInputSetView,
		  "Sizes and zooms the current window as the user does; answers it as Host.GetViewWindow does.",
		  { { "width", "integer", false, "Pixels, 1 to 32767 (a window starts at 1000 by 700)." },
			{ "height", "integer", false, "Pixels, 1 to 32767." },
			{ "zoom", "object", false, "The model box the window shows: {xMin, yMin, xMax, yMax} (a window starts at -10, -10, 40, 25); a step of its zoom history." },
			{ "rotation", "number", false, "The rotation of the window's view in radians, as the user turns its orientation (a window starts at 0)." } } },
		{ "Host.GetViewWindow", UserInputGetView, "The current window's size in pixels, the model box it shows and the rotation of its view.", {} },
	};
}

}
