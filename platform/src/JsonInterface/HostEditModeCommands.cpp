// "Host." commands for the hierarchical editing modes: the user double-clicks a curtain wall,
// stair, railing, beam or column to edit it in its own mode, and leaves the mode again.
#include "JsonInterface/Parameters.hpp"

#include "ACAPI/APIElements.hpp"
#include "ACAPI/APIErrors.hpp"
#include "StandIn/Hierarchy.hpp"
#include "StandIn/Project.hpp"

#include <algorithm>

namespace acstub::JsonInterface {

namespace {

struct EditModeKind {
	const char*    name;
	API_ElemTypeID type;
};

constexpr EditModeKind EditModeKinds[] = {
	{ "curtainWall", API_CurtainWallID },
	{ "stair", API_StairID },
	{ "railing", API_RailingID },
	{ "beam", API_BeamID },
	{ "column", API_ColumnID },
};

// The kind names the mode the user means to open; an element of another kind is refused so that
// a test cannot open a mode it did not ask for.
Json EnterEditMode (const Json& parameters)
{
	const std::string kindName = ReadString (parameters, "kind");
	const auto kind = std::find_if (std::begin (EditModeKinds), std::end (EditModeKinds),
									[&] (const EditModeKind& k) { return kindName == k.name; });
	if (kind == std::end (EditModeKinds))
		ThrowInvalidParameter ("kind", "curtainWall, stair, railing, beam or column");
	const std::string text = ReadString (ReadObject (parameters, "elementId"), "guid");
	const API_Guid guid = APIGuidFromString (text.c_str ());
	API_Element element {};
	if (IsNullGuid (guid) || !GetStoredElement (guid, element))
		throw RequestError { APIERR_BADID, "No element has the guid " + text + "." };
	if (element.header.type.typeID != kind->type)
		throw RequestError { APIERR_BADELEMENTTYPE, "The element is not a " + kindName + "." };
	if (GSErrCode err = EnterHierarchicalEditMode (guid); err != NoError)
		throw RequestError { err, err == APIERR_REFUSEDCMD ? "An editing mode is open already." : "Archicad did not open the editing mode." };
	return Json::object ();
}

Json LeaveEditMode (const Json&)
{
	if (LeaveHierarchicalEditMode () != NoError)
		throw RequestError { APIERR_REFUSEDCMD, "No editing mode is open." };
	return Json::object ();
}

}

std::vector<CommandRow> HostEditModeCommandRows ()
{
	return {
		{ "Host.EnterEditMode", EnterEditMode,
		  "Opens an element in its hierarchical editing mode, as the user's double click does; one mode at a time.",
		  { { "kind", "string", true, "The mode: curtainWall, stair, railing, beam or column (the element's type)." },
			{ "elementId", "object", true, "{\"guid\"} of the element; it must be shown in the current window." } } },
		{ "Host.LeaveEditMode", LeaveEditMode, "Leaves the open hierarchical editing mode, keeping what changed in it.", {} },
	};
}

}
