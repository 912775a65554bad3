// The zoom and rotation of 2D databases, read per database, and the zoom of the current window:
// fit in window, zoom to elements or to a box, and Zoom Back.
#include "Commands/Navigator/NavigatorCommands.hpp"

#include "Converters/FieldRanges.hpp"
#include "Converters/ViewRules.hpp"
#include "Framework/Databases.hpp"

#include "ACAPI/APISelection.hpp"
#include "ACAPI/APIViewOptions.hpp"
#include "ACAPI/APIViewZoom.hpp"

#include <cmath>

namespace {

// ---- transformations ------------------------------------------------------------------------

GS::ObjectState CreateZoomBoxObjectState (const API_Box& box)
{
	GS::ObjectState zoom;
	zoom.Add ("xMin", box.xMin);
	zoom.Add ("yMin", box.yMin);
	zoom.Add ("xMax", box.xMax);
	zoom.Add ("yMax", box.yMax);
	return zoom;
}

// Appends the zoom and rotation of the current database; its read's code, and nothing appended, on failure.
GSErrCode GetTransformationFromCurrentDatabase (GS::Array<GS::ObjectState>& transformations)
{
	API_Box     box {};
	API_Tranmat transformation {};
	if (const GSErrCode err = ACAPI_View_GetZoom (&box, &transformation); err != NoError)
		return err;
	GS::ObjectState entry;
	entry.Add ("zoom", CreateZoomBoxObjectState (box));
	entry.Add ("rotation", RotationOfTransformation (transformation));
	transformations.Push (entry);
	return NoError;
}

// Switches back to the database that was current when the command began, whatever way the
// command leaves.
class CurrentDatabaseGuard {
public:
	explicit CurrentDatabaseGuard (const API_DatabaseInfo& start) : start (start) {}
	~CurrentDatabaseGuard ()
	{
		if (switched)
			ACAPI_Database_ChangeCurrentDatabase (&start);
	}
	void MarkSwitched () { switched = true; }

	CurrentDatabaseGuard (const CurrentDatabaseGuard&) = delete;
	CurrentDatabaseGuard& operator= (const CurrentDatabaseGuard&) = delete;

private:
	API_DatabaseInfo start;
	bool             switched = false;
};

// One entry of "transformations" per requested database, a transformation or an error item, in
// request order.
GSErrCode AddTransformationsOfDatabases (const GS::Array<API_Guid>& databaseIds, GS::Array<GS::ObjectState>& transformations,
										 GS::Optional<API_WindowInfo>& leftCurrent)
{
	return ExecuteActionForEachDatabase (
		databaseIds, [&] { return GetTransformationFromCurrentDatabase (transformations); }, [] {},
		[&] (GSErrCode code, const GS::UniString& message) { transformations.Push (CreateErrorResponse (code, message)); }, &leftCurrent);
}

// The entry of one navigator item: its database's transformation, or the error that kept it from
// being read.
struct NavigatorItemEntry {
	API_Guid                      databaseId;
	GS::Optional<GS::ObjectState> error;
};

NavigatorItemEntry ResolveNavigatorItemDatabase (const GS::ObjectState& item)
{
	const API_Guid itemGuid = GetGuidFromArrayItem ("navigatorItemId", item);
	if (IsNullGuid (itemGuid))
		return { APINULLGuid, CreateErrorResponse (APIERR_BADPARS, "navigatorItemId is corrupt or missing") };
	API_NavigatorItem navigatorItem {};
	if (ACAPI_Navigator_GetNavigatorItem (&itemGuid, &navigatorItem) != NoError)
		return { APINULLGuid, CreateErrorResponse (APIERR_BADPARS, "Failed to get navigator item") };
	API_WindowInfo database = navigatorItem.db;
	if (const GSErrCode err = ACAPI_Window_GetDatabaseInfo (&database, nullptr); err != NoError)
		return { APINULLGuid, CreateErrorResponse (err, "Navigator item has no associated database") };
	const API_Guid databaseId = DatabaseIdResolver::Instance ().GetIdOfDatabase (database);
	if (IsNullGuid (databaseId))
		return { APINULLGuid, CreateErrorResponse (APIERR_BADPARS, "Could not resolve database id for navigator item") };
	return { databaseId, GS::NoValue };
}

// Each item's entry in its place: the items that resolve are read in one pass over their
// databases, and their transformations are put between the errors where the items stand.
GS::ObjectState TransformationsOfNavigatorItems (const GS::Array<GS::ObjectState>& items)
{
	GS::Array<NavigatorItemEntry> entries;
	GS::Array<API_Guid>           databaseIds;
	for (const GS::ObjectState& item : items) {
		entries.Push (ResolveNavigatorItemDatabase (item));
		if (!entries.GetLast ().error.HasValue ())
			databaseIds.Push (entries.GetLast ().databaseId);
	}

	GS::Array<GS::ObjectState> read;
	if (!databaseIds.IsEmpty ()) {
		GS::Optional<API_WindowInfo> leftCurrent;
		if (const GSErrCode err = AddTransformationsOfDatabases (databaseIds, read, leftCurrent); err != NoError)
			return CreateDatabaseRunErrorResponse (err, "Failed to switch database.", leftCurrent);
	}

	GS::ObjectState answer;
	const auto addTransformation = answer.AddList<GS::ObjectState> ("transformations");
	UIndex next = 0;
	for (const NavigatorItemEntry& entry : entries)
		addTransformation (entry.error.HasValue () ? *entry.error : read[next++]);
	return answer;
}

// ---- selection ------------------------------------------------------------------------------

// The current selection; an empty list when nothing is selected.
GSErrCode GetCurrentSelection (GS::Array<API_Neig>& selection)
{
	selection.Clear ();
	API_SelectionInfo info {};
	const GSErrCode err = ACAPI_Selection_Get (&info, &selection, false, false, API_SelRelEnum (0));
	if (err == APIERR_NOSEL || (err == NoError && info.typeID == API_SelEmpty)) {
		selection.Clear ();
		return NoError;
	}
	return err;
}

GSErrCode SelectNeigs (const GS::Array<API_Neig>& neigs, bool add)
{
	return neigs.IsEmpty () ? NoError : ACAPI_Selection_Select (neigs, add);
}

// Puts the saved selection back in place of the current one. A refused deselection of the whole
// list is tried again element by element, so that one refusal does not leave the elements this
// command selected behind; the restore fails only when that fails too.
GSErrCode RestoreSelection (const GS::Array<API_Neig>& current, const GS::Array<API_Neig>& saved)
{
	if (const GSErrCode err = SelectNeigs (current, false); err != NoError) {
		for (const API_Neig& neig : current) {
			GS::Array<API_Neig> one;
			one.Push (neig);
			if (ACAPI_Selection_Select (one, false) != NoError)
				return err;
		}
	}
	return SelectNeigs (saved, true);
}

constexpr const char* NoneSelectableMessage =
	"None of the given elements could be selected in the current window. They may be on another story, on a hidden layer or not shown in this window.";

// The result is not looked at: an element that cannot be selected here is simply not selected.
void SelectOne (const API_Guid& guid, bool add)
{
	GS::Array<API_Neig> one;
	one.Push (API_Neig (guid));
	ACAPI_Selection_Select (one, add);
}

GS::Array<API_Guid> GuidsOfElementItems (const GS::Array<GS::ObjectState>& elements)
{
	GS::Array<API_Guid> guids;
	for (const GS::ObjectState& element : elements)
		guids.Push (GetGuidFromArrayItem ("elementId", element));
	return guids;
}

}

GS::ObjectState GetView2DTransformationsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::Array<GS::ObjectState> navigatorItemIds;
	if (parameters.Get ("navigatorItemIds", navigatorItemIds))
		return TransformationsOfNavigatorItems (navigatorItemIds);

	GS::Array<GS::ObjectState> transformations;
	GS::Array<GS::ObjectState> databases;
	if (parameters.Get ("databases", databases)) {
		GS::Array<API_Guid> databaseIds;
		for (const GS::ObjectState& database : databases)
			databaseIds.Push (GetGuidFromArrayItem ("databaseId", database));
		GS::Optional<API_WindowInfo> leftCurrent;
		if (const GSErrCode err = AddTransformationsOfDatabases (databaseIds, transformations, leftCurrent); err != NoError)
			return CreateDatabaseRunErrorResponse (err, "Failed to retrieve the starting database or to switch back to it after execution.",
												   leftCurrent);
	} else {
		// The current database alone; a window without a zoom answers an empty list, a zoom that
		// could not be read the error.
		if (const GSErrCode err = GetTransformationFromCurrentDatabase (transformations); err != NoError && err != APIERR_BADDATABASE)
			transformations.Push (CreateErrorResponse (err, "Failed to get the zoom of the current window."));
	}
	GS::ObjectState answer;
	const auto addTransformation = answer.AddList<GS::ObjectState> ("transformations");
	for (const GS::ObjectState& transformation : transformations)
		addTransformation (transformation);
	return answer;
}

GS::ObjectState FitInWindowCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::Array<GS::ObjectState> elements;
	if (parameters.Get ("elements", elements) && !elements.IsEmpty ()) {
		if (const GSErrCode err = ACAPI_View_ZoomToElements (GuidsOfElementItems (elements)); err != NoError)
			return CreateFailedExecutionResult (err, "Failed to zoom to elements.");
		return CreateSuccessfulExecutionResult ();
	}
	if (const GSErrCode err = ACAPI_View_Zoom (nullptr, nullptr, nullptr); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to fit in window. There might be no project open.");
	return CreateSuccessfulExecutionResult ();
}

GS::ObjectState ZoomToElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::Array<GS::ObjectState> elements;
	if (!parameters.Get ("elements", elements) || elements.IsEmpty ())
		return CreateFailedExecutionResult (APIERR_BADPARS, "No elements were given.");
	bool keepSelection = true;
	parameters.Get ("keepSelection", keepSelection);

	GS::Array<API_Neig> saved;
	if (const GSErrCode err = GetCurrentSelection (saved); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to retrieve the current selection.");
	if (const GSErrCode err = SelectNeigs (saved, false); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to clear the current selection.");

	// An element that cannot be selected here is left out; the selection read back tells which were.
	const GS::Array<API_Guid> given = GuidsOfElementItems (elements);
	for (const API_Guid& guid : given)
		SelectOne (guid, true);

	GS::Array<API_Neig> current;
	GSErrCode           selectErr = GetCurrentSelection (current);
	if (selectErr == NoError && current.IsEmpty ()) {
		SelectNeigs (saved, true);
		return CreateFailedExecutionResult (APIERR_NOSEL, NoneSelectableMessage);
	}
	if (selectErr != NoError) {
		// The selection cannot be read, so what is selected now is known only as what this
		// command selected: that is taken away one by one, and the earlier selection put back.
		for (const API_Guid& guid : given)
			SelectOne (guid, false);
		SelectNeigs (saved, true);
		return CreateFailedExecutionResult (selectErr, NoneSelectableMessage);
	}

	if (const GSErrCode err = ACAPI_View_ZoomToSelected (); err != NoError) {
		// A failed command leaves the selection as it found it, whatever keepSelection asked.
		RestoreSelection (current, saved);
		return CreateFailedExecutionResult (err, "Failed to zoom to the elements.");
	}
	if (keepSelection) {
		if (const GSErrCode err = RestoreSelection (current, saved); err != NoError)
			return CreateFailedExecutionResult (err, "Zoomed to the elements, but failed to restore the previous selection.");
	}
	return CreateSuccessfulExecutionResult ();
}

GS::ObjectState SetZoomCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	const GS::ObjectState* zoomBox = parameters.GetObject ("zoomBox");
	API_Box                box {};
	if (zoomBox == nullptr || !zoomBox->Get ("xMin", box.xMin) || !zoomBox->Get ("yMin", box.yMin) || !zoomBox->Get ("xMax", box.xMax) ||
		!zoomBox->Get ("yMax", box.yMax))
		return CreateFailedExecutionResult (APIERR_BADPARS, "Invalid zoomBox parameter.");
	// Written so that a NaN fails too.
	if (!(box.xMin < box.xMax) || !(box.yMin < box.yMax))
		return CreateFailedExecutionResult (APIERR_BADPARS, "The zoomBox must have xMin < xMax and yMin < yMax.");

	API_WindowInfo window {};
	if (const GSErrCode err = ACAPI_Window_GetCurrentWindow (&window); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to get the current window.");
	if (window.typeID == APIWind_3DModelID)
		return CreateFailedExecutionResult (APIERR_BADDATABASE, "The current window is the 3D window; SetZoom works only in 2D windows.");

	API_Box     currentBox {};
	API_Tranmat transformation {};
	if (const GSErrCode err = ACAPI_View_GetZoom (&currentBox, &transformation); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to get the current zoom and rotation of the current window.");
	if (const GSErrCode err = ACAPI_View_SetZoom (&box, &transformation); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to set the zoom of the current window.");
	return CreateSuccessfulExecutionResult ();
}

GS::ObjectState ResetZoomCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	if (const GS::Optional<GS::ObjectState> outOfRange = CheckFieldRanges<Int32> (parameters, { "numberOfStepsBack" }); outOfRange.HasValue ())
		return CreateFailedExecutionResult (*outOfRange);
	Int32 steps = 1;
	parameters.Get ("numberOfStepsBack", steps);
	if (steps < 1 || steps > 32767)
		return CreateFailedExecutionResult (APIERR_BADPARS, "numberOfStepsBack must be between 1 and 32767.");
	if (const GSErrCode err = ACAPI_View_ResetZoom (static_cast<short> (steps)); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to step back in the zoom history of the current window. The history might be shorter than the requested number of steps, or the current window has no zoom history.");
	return CreateSuccessfulExecutionResult ();
}

namespace {

// A view that does not save its zoom is given the extent of its database's elements, so that the
// rotation has a zoom to turn; any failure leaves the view as it was. The current database is
// switched back by the guard on every way out.
void GiveViewTheExtentOfItsDatabase (const API_NavigatorItem& item, API_NavigatorView& view)
{
	API_DatabaseInfo start {};
	if (ACAPI_Database_GetCurrentDatabase (&start) != NoError)
		return;
	CurrentDatabaseGuard guard (start);
	API_DatabaseInfo database = item.db;
	if (ACAPI_Window_GetDatabaseInfo (&database, nullptr) != NoError || ACAPI_Database_ChangeCurrentDatabase (&database) != NoError)
		return;
	guard.MarkSwitched ();
	API_Box extent {};
	if (ACAPI_Element_GetExtent (&extent) != NoError || !(extent.xMax > extent.xMin))
		return;
	view.zoom = extent;
	view.saveZoom = true;
}

GS::ObjectState SetRotationOfView (const GS::ObjectState& item)
{
	double rotation = 0.0;
	if (!item.Get ("rotation", rotation))
		return CreateFailedExecutionResult (APIERR_BADPARS, "rotation is missing");
	const API_Guid itemGuid = GetGuidFromArrayItem ("navigatorItemId", item);
	if (IsNullGuid (itemGuid))
		return CreateFailedExecutionResult (APIERR_BADPARS, "navigatorItemId is corrupt or missing");
	API_NavigatorItem navigatorItem {};
	if (const GSErrCode err = ACAPI_Navigator_GetNavigatorItem (&itemGuid, &navigatorItem); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to get navigator item");
	navigatorItem.mapId = API_PublicViewMap;
	API_NavigatorView view {};
	if (const GSErrCode err = ACAPI_Navigator_GetNavigatorView (&navigatorItem, &view); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to get navigator view");
	if (!view.saveZoom)
		GiveViewTheExtentOfItsDatabase (navigatorItem, view);
	SetRotationOfTransformation (view.tranmat, rotation);
	if (const GSErrCode err = ACAPI_Navigator_ChangeNavigatorView (&navigatorItem, &view); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to change navigator view rotation");
	return CreateSuccessfulExecutionResult ();
}

}

GS::ObjectState SetViewRotationCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::Array<GS::ObjectState> items;
	parameters.Get ("navigatorItemIdsWithRotation", items);
	GS::ObjectState answer;
	const auto addResult = answer.AddList<GS::ObjectState> ("executionResults");
	for (const GS::ObjectState& item : items)
		addResult (SetRotationOfView (item));
	return answer;
}
