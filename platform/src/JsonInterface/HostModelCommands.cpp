// "Host." commands for what a person at Archicad does to the model: draw, move and delete
// elements, and start, close or open a project. The add-on hears of them through its element
// catchers and observers and its project-event handler, as it would in Archicad.
#include "JsonInterface/Parameters.hpp"

#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APIProjectEvents.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"
#include "StandIn/UserActions.hpp"
#include "StandIn/Windows.hpp"

#include <algorithm>

namespace acstub::JsonInterface {

namespace {

// Takes whole numbers as well as fractions, so 3 and 3.0 both give 3.0, while the text "3" is
// refused.
double ReadNumber (const Json& parameters, const std::string& name)
{
	const Json& value = ReadField (parameters, name);
	if (!value.is_number ())
		ThrowInvalidParameter (name, "a number");
	return value.get<double> ();
}

// The fallback stands in only for an absent field. A field that is there but is not a number still
// throws, so a mistyped thickness does not quietly become the default.
double ReadOptionalNumber (const Json& parameters, const std::string& name, double fallback)
{
	return parameters.contains (name) ? ReadNumber (parameters, name) : fallback;
}

// Both x and y are required and are read from the inner object, so an error about one of them
// names "x" or "y" and not the outer field.
API_Coord ReadCoordinate (const Json& parameters, const std::string& name)
{
	const Json& coordinate = ReadObject (parameters, name);
	return { ReadNumber (coordinate, "x"), ReadNumber (coordinate, "y") };
}

// Keeps the points in the order given. An empty array gives an empty list: whether the points make
// a usable outline is left to the drawing function that takes them.
std::vector<API_Coord> ReadCoordinates (const Json& parameters, const std::string& name)
{
	std::vector<API_Coord> coordinates;
	for (const Json& item : ReadArray (parameters, name)) {
		if (!item.is_object ())
			ThrowInvalidParameter (name, "an array of {\"x\", \"y\"} objects");
		coordinates.push_back ({ ReadNumber (item, "x"), ReadNumber (item, "y") });
	}
	return coordinates;
}

// Shared by the drawing tools, so that a missing story means 0 in each of them.
short ReadFloorIndex (const Json& parameters)
{
	return ReadOptionalInteger<short> (parameters, "floorIndex", 0);
}

// {"elementId": {"guid": text}}, as the add-on's commands take and give ids.
API_Guid ReadElementId (const Json& parameters)
{
	const Json& id = ReadObject (parameters, "elementId");
	const std::string text = ReadString (id, "guid");
	const API_Guid guid = APIGuidFromString (text.c_str ());
	// A text that gives the null guid is answered as a bad parameter; a guid that is not null but
	// belongs to no element gets APIERR_BADID below. Callers can therefore rely on getting an id
	// that HoldsElement accepted.
	if (IsNullGuid (guid))
		ThrowInvalidParameter ("elementId", "an element id with a guid");
	if (!HoldsElement (guid))
		throw RequestError { APIERR_BADID, "No element has the guid " + text + "." };
	return guid;
}

Json ElementIdAnswer (const API_Guid& guid)
{
	return { { "elementId", { { "guid", APIGuidToString (guid).ToUTF8 () } } } };
}

// The refusal answers Archicad's code for its reason.
void ThrowIfRefused (const std::string& problem, GSErrCode code)
{
	// The text decides, not the code: an empty problem is success. If a refusal leaves the code at
	// NoError, APIERR_REFUSEDCMD takes its place, so that a refusal is not answered with the
	// success code. The sentence adds its own full stop: "the layer is locked" becomes "Archicad
	// did not do it: the layer is locked."
	if (!problem.empty ())
		throw RequestError { code != NoError ? code : APIERR_REFUSEDCMD, "Archicad did not do it: " + problem + "." };
}

// The coordinates are required, the other fields have defaults in meters. The fields are read
// inside the call's argument list, whose order C++ leaves open, so with two bad fields either may
// be the one reported; in both cases nothing is drawn.
API_Guid DrawWall (const Json& parameters)
{
	API_Guid  guid;
	GSErrCode code = NoError;
	const std::string problem = UserDrawWall (ReadCoordinate (parameters, "begCoordinate"), ReadCoordinate (parameters, "endCoordinate"),
								  ReadOptionalNumber (parameters, "thickness", 0.3), ReadOptionalNumber (parameters, "height", 3.0),
								  ReadFloorIndex (parameters), &guid, &code);
	// Has to come before the return: the guid is meant to be used only when the wall was drawn.
	ThrowIfRefused (problem, code);
	return guid;
}

API_Guid DrawColumn (const Json& parameters)
{
	API_Guid  guid;
	GSErrCode code = NoError;
	const std::string problem = UserDrawColumn (ReadCoordinate (parameters, "origin"), ReadOptionalNumber (parameters, "width", 0.3),
									ReadOptionalNumber (parameters, "depth", 0.3), ReadOptionalNumber (parameters, "height", 3.0),
									ReadFloorIndex (parameters), &guid, &code);
	ThrowIfRefused (problem, code);
	return guid;
}

// The thickness defaults to 0.2 here and to 0.3 in DrawWall, though both read the same field name.
// The level is 0.0 unless given.
API_Guid DrawSlab (const Json& parameters)
{
	API_Guid  guid;
	GSErrCode code = NoError;
	const std::string problem = UserDrawSlab (ReadCoordinates (parameters, "polygonCoordinates"), ReadOptionalNumber (parameters, "thickness", 0.2),
								  ReadOptionalNumber (parameters, "level", 0.0), ReadFloorIndex (parameters), &guid, &code);
	ThrowIfRefused (problem, code);
	return guid;
}

// Has no sizes to read, only the two ends and the story.
API_Guid DrawLine (const Json& parameters)
{
	API_Guid  guid;
	GSErrCode code = NoError;
	const std::string problem = UserDrawLine (ReadCoordinate (parameters, "begCoordinate"), ReadCoordinate (parameters, "endCoordinate"),
								  ReadFloorIndex (parameters), &guid, &code);
	ThrowIfRefused (problem, code);
	return guid;
}

// Ties an element type's name to the function that draws it. The drawing functions share one
// signature, parameters in and guid out, so that CreateElement can call them without knowing their
// fields.
struct DrawingTool {
	const char* elementType;
	API_Guid (*draw) (const Json& parameters);
};

// A new tool needs its row here, and its name in CreateElement's error text and in the description
// of elementType below.
constexpr DrawingTool DrawingTools[] = {
	{ "Wall", DrawWall },
	{ "Column", DrawColumn },
	{ "Slab", DrawSlab },
	{ "Line", DrawLine },
};

// "elementType" picks the tool; the rest are the tool's own fields (meters, story index).
Json CreateElement (const Json& parameters)
{
	const std::string type = ReadString (parameters, "elementType");
	const auto tool = std::find_if (std::begin (DrawingTools), std::end (DrawingTools),
									[&] (const DrawingTool& t) { return type == t.elementType; });
	if (tool == std::end (DrawingTools))
		ThrowInvalidParameter ("elementType", "\"Wall\", \"Column\", \"Slab\" or \"Line\"");
	// The tool throws when a field is bad or the drawing is refused, so an answer with an
	// elementId means that the element was made.
	return ElementIdAnswer (tool->draw (parameters));
}

// The element is looked up before the offset is read, so an unknown id is reported first even when
// the offset is wrong too. The offset is a distance in x and y, not a target point: {"x": 1, "y":
// 0} moves the element by one meter.
Json MoveElement (const Json& parameters)
{
	const API_Guid guid = ReadElementId (parameters);
	GSErrCode code = NoError;
	const std::string problem = UserMoveElement (guid, ReadCoordinate (parameters, "offset"), &code);
	ThrowIfRefused (problem, code);
	return Json::object ();
}

Json DeleteElement (const Json& parameters)
{
	GSErrCode code = NoError;
	// ReadElementId runs as part of the arguments and throws for an unknown id, so the delete is
	// not tried then; a refusal of the delete itself is reported through problem and code.
	const std::string problem = UserDeleteElement (ReadElementId (parameters), &code);
	ThrowIfRefused (problem, code);
	return Json::object ();
}

// Archicad closes the open project before it starts the new one.
Json NewProject (const Json&)
{
	// Sent while the old project is still in place, so that the add-on's handler can look at it;
	// the New event follows only once the new project is there to be read.
	FireProjectEvent (APINotify_Close);
	acstub::NewProject ();
	FireProjectEvent (APINotify_New);
	return { { "name", GetProjectName ().ToUTF8 () } };
}

// Leaves an empty project behind: no stories, no elements, only the floor plan and 3D model.
Json CloseProject (const Json&)
{
	// The event comes first for the same reason as in NewProject: after ClearProject the handler
	// would find nothing left of the project being closed.
	FireProjectEvent (APINotify_Close);
	ClearProject ();
	MarkProjectClosed ();
	return Json::object ();
}

}

// The parameters of all four tools share the row of Host.CreateElement, so a field that only some
// tools need is marked as not required and its description names the tools. The check that it is
// there happens in the tool's own function.
std::vector<CommandRow> HostModelCommandRows ()
{
	return {
		{ "Host.CreateElement", CreateElement, "Draws an element with a tool, as the user does, in an undoable step of its own titled \"Draw <tool>\"; answers its elementId.",
		  { { "elementType", "string", true, "The tool: Wall, Column, Slab or Line." },
			{ "begCoordinate", "object", false, "Wall and Line, required: the start point {\"x\", \"y\"} in meters." },
			{ "endCoordinate", "object", false, "Wall and Line, required: the end point {\"x\", \"y\"} in meters." },
			{ "origin", "object", false, "Column, required: the center {\"x\", \"y\"} in meters." },
			{ "polygonCoordinates", "array", false, "Slab, required: the outline's {\"x\", \"y\"} points in meters." },
			{ "thickness", "number", false, "Wall (0.3 m unless given) and Slab (0.2 m)." },
			{ "height", "number", false, "Wall and Column: 3 m unless given." },
			{ "width", "number", false, "Column: 0.3 m unless given." },
			{ "depth", "number", false, "Column: 0.3 m unless given." },
			{ "level", "number", false, "Slab: its top level, 0 m unless given." },
			{ "floorIndex", "integer", false, "The story, 0 unless given." } } },
		{ "Host.MoveElement", MoveElement, "Drags an element of any type (MEP and electrical elements too) by an offset, with what lives in it, in an undoable step of its own titled \"Drag\"; an element that is locked, on a locked layer, not reserved by the signed-in Teamwork member or placed by a hotlink is refused with Archicad's code.",
		  { { "elementId", "object", true, "{\"guid\"} of the element." },
			{ "offset", "object", true, "{\"x\", \"y\"} in meters." } } },
		{ "Host.DeleteElement", DeleteElement, "Deletes an element with what lives in it, in an undoable step of its own titled \"Delete\"; refused as Host.MoveElement is.", { { "elementId", "object", true, "{\"guid\"} of the element." } } },
		{ "Host.NewProject", NewProject, "Closes the project and starts a new, empty one.", {} },
		{ "Host.CloseProject", CloseProject, "Closes the project: no stories or elements are left, only the floor plan and 3D model, and calls that need an open project (a rebuild, a redraw) are refused until one is opened or started.", {} },
	};
}

}
