// "Host." commands for views: which database is current, as the user opens a layout, section or the floor plan.
#include "JsonInterface/Parameters.hpp"

#include "ACAPI/APIDatabases.hpp"
#include "ACAPI/APIErrors.hpp"
#include "StandIn/DesignOptions.hpp"
#include "StandIn/DisplayFilters.hpp"
#include "StandIn/DrawingScale.hpp"
#include "StandIn/Project.hpp"
#include "StandIn/ViewAndRendering.hpp"
#include "StandIn/Windows.hpp"

#include <algorithm>
#include <array>

namespace acstub::JsonInterface {

namespace {

// Indexed by API_WindowTypeID.
constexpr std::array<const char*, 16> WindowTypeNames { "None", "FloorPlan", "Section", "Detail", "3DModel", "Layout",
	"Drawing", "MyText", "MyDraw", "MasterLayout", "Elevation", "InteriorElevation", "Worksheet", "Report", "DocumentFrom3D",
	"ExternalView" };

// A type outside the table answers "None", the same as the first entry: 15 gives "ExternalView",
// 16 gives "None". The test for a negative value comes before the cast to an unsigned size.
const char* WindowTypeName (API_WindowTypeID type)
{
	return type >= 0 && static_cast<size_t> (type) < WindowTypeNames.size () ? WindowTypeNames[type] : "None";
}

// Reads the form {"guid": "..."} under the given name. The result is never null, which lets
// callers use APINULLGuid for a field that was left out.
API_Guid ReadIdGuid (const Json& parameters, const std::string& name)
{
	const API_Guid guid = APIGuidFromString (ReadString (ReadObject (parameters, name), "guid").c_str ());
	if (IsNullGuid (guid))
		ThrowInvalidParameter (name, "an id object with a guid");
	return guid;
}

// Turns a marker into the guid of the database it opens, so that ChangeWindow can treat it like a
// "databaseId" from there on. A null guid from the lookup means that no view belongs to the
// marker.
API_Guid DatabaseOfMarker (const API_Guid& marker)
{
	const API_Guid database = DatabaseOpenedByMarker (marker);
	if (IsNullGuid (database))
		throw RequestError { APIERR_BADID, "No view opens from the marker " + APIGuidToString (marker).ToUTF8 () + "." };
	return database;
}

// The common answer of ChangeWindow and GetCurrentWindow. It is read from the project at the time
// of the call, so ChangeWindow must open its window first.
Json CurrentWindowAnswer ()
{
	const API_DatabaseInfo database = CurrentDatabaseWindow ();
	Json answer = { { "windowType", WindowTypeName (database.typeID) } };
	// The field is left out when the guid is null, so a caller tests for "databaseId" being there
	// and not for a guid of zeros.
	if (!IsNullGuid (database.databaseUnId.elemSetId))
		answer["databaseId"] = { { "guid", APIGuidToString (database.databaseUnId.elemSetId).ToUTF8 () } };
	answer["name"] = GS::UniString (database.name).ToUTF8 ();
	return answer;
}

// The first field present decides, in the order navigatorItemId, databaseId, markerId, windowType;
// the later ones are not read. With both a databaseId and a markerId, the marker is ignored.
Json ChangeWindow (const Json& parameters)
{
	// One of these two names the target: a database goes by its guid with the type left at none,
	// and the floor plan or the 3D window by its type with the guid left null.
	API_WindowTypeID type = APIWind_NoneID;
	API_Guid guid = APINULLGuid;
	if (parameters.contains ("navigatorItemId")) {
		const API_Guid item = ReadIdGuid (parameters, "navigatorItemId");
		// A navigator item has its own way of opening and returns from here, so it does not pass
		// through OpenDatabaseWindow below.
		if (!OpenNavigatorItemWindow (item))
			throw RequestError { APIERR_BADID, "No navigator item " + APIGuidToString (item).ToUTF8 () + " opens a window." };
		return CurrentWindowAnswer ();
	}
	if (parameters.contains ("databaseId")) {
		guid = ReadIdGuid (parameters, "databaseId");
	} else if (parameters.contains ("markerId")) {
		guid = DatabaseOfMarker (ReadIdGuid (parameters, "markerId"));
	} else {
		const std::string name = ReadString (parameters, "windowType");
		// The names are taken from the table that WindowTypeName answers with, so what
		// GetCurrentWindow gives for these two windows can be sent back unchanged.
		if (name == WindowTypeNames[APIWind_FloorPlanID])
			type = APIWind_FloorPlanID;
		else if (name == WindowTypeNames[APIWind_3DModelID])
			type = APIWind_3DModelID;
		else
			ThrowInvalidParameter ("windowType", "FloorPlan or 3DModel (open any other window by its databaseId)");
	}
	if (!OpenDatabaseWindow (type, guid))
		throw RequestError { APIERR_BADDATABASE, "No database has the guid " + APIGuidToString (guid).ToUTF8 () + "." };
	return CurrentWindowAnswer ();
}

Json GetCurrentWindow (const Json&)
{
	return CurrentWindowAnswer ();
}

// The scale the user picks for the current window, as 1:scale.
Json SetDrawingScaleAsUser (const Json& parameters)
{
	const Json& scale = ReadField (parameters, "scale");
	// The second test also does the work: SetDrawingScale both sets the scale and tells whether it
	// was accepted. It runs only for a number, because get<double> needs one.
	if (!scale.is_number () || !SetDrawingScale (scale.get<double> ()))
		ThrowInvalidParameter ("scale", "a number of at least 1 (100 for 1:100)");
	// The scale is read back from the project and not echoed from the parameter.
	return { { "scale", GetDrawingScale () } };
}


// A null guid (the field left out) names the floor plan.
API_Guid ReadOptionalDatabaseGuid (const Json& parameters, const std::string& name)
{
	// A field that is there must still hold a valid guid; a bad one is refused and does not fall
	// back to the floor plan.
	return parameters.contains (name) ? ReadIdGuid (parameters, name) : APINULLGuid;
}

Json SetTraceReference (const Json& parameters)
{
	// Each field stands for the floor plan when left out, so naming just one of them traces
	// between that database and the floor plan.
	const API_Guid showing = ReadOptionalDatabaseGuid (parameters, "databaseId");
	const API_Guid traced = ReadOptionalDatabaseGuid (parameters, "referenceDatabaseId");
	// The error code stays in scope for the else branch. An unknown database has a message of its
	// own; every other error is reported as a reference that does not differ from the database
	// showing it.
	if (const GSErrCode err = acstub::SetTraceReference (showing, traced); err == APIERR_BADDATABASE)
		throw RequestError { err, "The project has no such database." };
	else if (err != NoError)
		ThrowInvalidParameter ("referenceDatabaseId", "another database than the one that shows it");
	return Json::object ();
}


Json GetPrintJobs (const Json&)
{
	// Indexed by the job's printArea: 0 is "currentView" and 2 is "marquee". The range test below
	// guards the lookup, so 3 or -1 answers "unknown". A new name here also needs the 3 in that
	// test raised.
	static const char* const areaNames[] = { "currentView", "entireDrawing", "marquee" };
	Json jobs = Json::array ();
	for (const acstub::PrintJobRecord& job : acstub::GetPrintJobs ())
		jobs.push_back ({ { "printArea", job.printArea >= 0 && job.printArea < 3 ? areaNames[job.printArea] : "unknown" },
						  { "grid", job.grid },
						  { "fixText", job.fixText },
						  { "scale", job.scale },
						  { "windowType", WindowTypeName (static_cast<API_WindowTypeID> (job.windowType)) } });
	return { { "printJobs", std::move (jobs) } };
}

// The common answer of GetRenderingScenes and SetRenderingScenes, so that setting the scenes shows
// them just as a later query would.
Json RenderingScenesAnswer ()
{
	Json scenes = Json::array ();
	for (const acstub::RenderingSceneRecord& scene : acstub::GetRenderingScenes ())
		scenes.push_back ({ { "name", scene.name }, { "width", scene.width }, { "height", scene.height }, { "quality", scene.quality } });
	const std::optional<std::string> current = acstub::GetCurrentRenderingScene ();
	// "currentScene" is always in the answer and is null when there is no current scene. Both
	// sides of the choice are made Json because a string and a null have no common type.
	return { { "scenes", std::move (scenes) }, { "currentScene", current.has_value () ? Json (*current) : Json (nullptr) } };
}

Json GetRenderingScenes (const Json&)
{
	return RenderingScenesAnswer ();
}

Json SetRenderingScenes (const Json& parameters)
{
	// The scenes are collected and checked here first and handed over in one call, so a bad entry
	// leaves the project's scenes as they were.
	std::vector<acstub::RenderingSceneRecord> scenes;
	for (const Json& item : ReadArray (parameters, "scenes")) {
		if (!item.is_object ())
			ThrowInvalidParameter ("scenes", "a list of {\"name\", \"width\", \"height\", \"quality\"} objects");
		acstub::RenderingSceneRecord scene;
		scene.name = ReadString (item, "name");
		if (scene.name.empty ())
			ThrowInvalidParameter ("name", "a non-empty text");
		// The fresh record supplies the defaults: its own width, height and quality are passed as
		// the fallbacks for fields left out.
		scene.width = ReadOptionalInteger<UInt32> (item, "width", scene.width);
		scene.height = ReadOptionalInteger<UInt32> (item, "height", scene.height);
		// Checks both sides after the defaults are in, and reports either one under "width". The
		// 8192 in the message is written out, so it has to follow MaxRenderingSceneSide when that
		// changes.
		if (scene.width < 1 || scene.height < 1 || scene.width > acstub::MaxRenderingSceneSide || scene.height > acstub::MaxRenderingSceneSide)
			ThrowInvalidParameter ("width", "image sides of 1 to 8192 pixels");
		scene.quality = ReadOptionalString (item, "quality").value_or (scene.quality);
		scenes.push_back (std::move (scene));
	}
	// A "currentScene" left out is passed on as no value, not as an empty name. A refusal is
	// reported under this one field, although a project that is not open can be the cause too.
	if (!acstub::SetRenderingScenes (scenes, ReadOptionalString (parameters, "currentScene")))
		ThrowInvalidParameter ("currentScene", "the name of one of the scenes, with a project open");
	return RenderingScenesAnswer ();
}

// The user picks a graphic override combination in the current window's view settings.
Json ApplyOverrideCombination (const Json& parameters)
{
	const API_Guid combination = ReadIdGuid (parameters, "combinationId");
	// The outcomes are told apart by code: success echoes the guid, APIERR_BADDATABASE blames the
	// window, and whatever else comes back is reported as an unknown combination.
	switch (acstub::ApplyOverrideCombinationAsUser (combination)) {
		case NoError:
			return { { "combinationId", { { "guid", APIGuidToString (combination).ToUTF8 () } } } };
		case APIERR_BADDATABASE:
			throw RequestError { APIERR_BADDATABASE, "The current window shows no model: graphic overrides apply to model windows only." };
		default:
			throw RequestError { APIERR_BADID, "There is no graphic override combination with this guid." };
	}
}

Json ShowDesignOptionCombination (const Json& parameters)
{
	// Leaving the field out is a request of its own: the null guid takes the combination off the
	// window. A guid that is given but null is refused by ReadIdGuid, so it cannot have that
	// effect by accident.
	const API_Guid combination = parameters.contains ("designOptionCombinationId") ? ReadIdGuid (parameters, "designOptionCombinationId") : APINULLGuid;
	if (acstub::ShowDesignOptionCombination (combination) != NoError)
		throw RequestError { APIERR_BADID, "There is no design option combination with this guid." };
	return Json::object ();
}

// A navigator item as the navigator shows it, read through Archicad's own call.
Json GetNavigatorItemAsShown (const Json& parameters)
{
	const API_Guid guid = ReadIdGuid (parameters, "navigatorItemId");
	// Starts zeroed, so no field read below is left without a value. The item is used only after
	// the call has answered NoError.
	API_NavigatorItem item {};
	if (ACAPI_Navigator_GetNavigatorItem (&guid, &item) != NoError)
		throw RequestError { APIERR_BADID, "There is no navigator item with this guid." };
	// The name and the id sit in arrays of fixed size. The search stops at the first zero or, if
	// there is none, at the end of the array, so a text that fills its array is read whole and
	// never beyond it.
	const GS::uchar_t* const nameEnd = std::find (std::cbegin (item.uName), std::cend (item.uName), GS::uchar_t (0));
	const char* const idEnd = std::find (std::cbegin (item.uiId), std::cend (item.uiId), '\0');
	// "databaseId" is always present here, even when its guid is null, unlike in the answer for
	// the current window.
	return { { "name", GS::UniString (std::u16string (std::cbegin (item.uName), nameEnd)).ToUTF8 () },
			 { "id", std::string (std::cbegin (item.uiId), idEnd) },
			 { "customName", item.customName },
			 { "customUiId", item.customUiId },
			 { "databaseId", { { "guid", APIGuidToString (item.db.databaseUnId.elemSetId).ToUTF8 () } } } };
}

}

// ChangeWindow marks all four of its parameters as optional because any one is enough, yet a call
// with none of them ends at the required "windowType". The descriptions also promise that some
// commands answer like others; that holds because they share CurrentWindowAnswer and
// RenderingScenesAnswer.
std::vector<CommandRow> HostViewCommandRows ()
{
	return {
		{ "Host.ChangeWindow", ChangeWindow,
		  "Opens a window as the user does, so that its database becomes the current one; answers the window as Host.GetCurrentWindow does.",
		  { { "databaseId", "object", false, "{\"guid\"} of a database of its own: a section, detail, worksheet, layout ..." },
			{ "markerId", "object", false, "{\"guid\"} of a section, detail or worksheet marker: opens the view it links to." },
			{ "navigatorItemId", "object", false, "{\"guid\"} of a navigator item: opens what it shows, as a double click in the navigator does; a View Map view makes what it stored current (drawing scale, model view options, layer combination, pen set, graphic override combination, zoom)." },
			{ "windowType", "string", false, "Without databaseId or markerId: FloorPlan or 3DModel." } } },
		{ "Host.ApplyOverrideCombination", ApplyOverrideCombination,
		  "Applies a graphic override combination to the current window as the user does in its view settings (a model window: the floor plan, 3D, a section ...).",
		  { { "combinationId", "object", true, "{\"guid\"} of the combination." } } },
		{ "Host.ShowDesignOptionCombination", ShowDesignOptionCombination,
		  "Shows a design option combination in the current window, as the user picks it in the window's view settings: elements of the options not active in it leave the window's element lists, its drawing and, in the 3D window, the 3D model, and follow the combination's later changes. Without a combination the window shows every option again.",
		  { { "designOptionCombinationId", "object", false, "{\"guid\"} of the combination; omitted: none, every option shows." } } },
		{ "Host.GetNavigatorItem", GetNavigatorItemAsShown,
		  "A navigator item as the navigator shows it: its name, id, customName and customUiId flags and databaseId.",
		  { { "navigatorItemId", "object", true, "{\"guid\"} of the navigator item." } } },
		{ "Host.GetCurrentWindow", GetCurrentWindow,
		  "The current window: its windowType, its databaseId (none for the floor plan and the 3D model) and its name.", {} },
		{ "Host.SetDrawingScale", SetDrawingScaleAsUser,
		  "Sets the drawing scale of the current window as the user does; text lengths in model units follow it.",
		  { { "scale", "number", true, "The scale's denominator: 100 for 1:100 (every window starts at 1:100)." } } },
		{ "Host.SetTraceReference", SetTraceReference,
		  "Shows a database traced behind another one, as the user's Trace & Reference does; it replaces the database's trace reference.",
		  { { "databaseId", "object", false, "{\"guid\"} of the database that shows the trace; the floor plan when omitted." },
			{ "referenceDatabaseId", "object", false, "{\"guid\"} of the database traced behind it; the floor plan when omitted." } } },
		{ "Host.GetPrintJobs", GetPrintJobs,
		  "The print jobs Archicad was handed since the stand-in was reset, oldest first: printArea, grid, fixText, scale and the windowType printed from.", {} },
		{ "Host.GetRenderingScenes", GetRenderingScenes,
		  "The open project's rendering scenes (name, width, height, quality) and the currentScene (null when there is none).", {} },
		{ "Host.SetRenderingScenes", SetRenderingScenes,
		  "Sets up the open project's rendering scenes as the user does in the PhotoRendering Settings palette; answers as Host.GetRenderingScenes does.",
		  { { "scenes", "array", true, "[{\"name\", \"width\" (pixels, 1600 by default), \"height\" (1200), \"quality\" (Medium)}] in the Scene list's order." },
			{ "currentScene", "string", false, "The scene made current; the first one when omitted." } } },
	};
}

}
