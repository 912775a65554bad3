// Drawings on layouts: views placed as Drawings and relinked to other views, their update and the
// boxes of what they show, and the lines of the numbering grid of the current layout.
#include "Commands/Navigator/NavigatorCommands.hpp"

#include "Commands/Navigator/DocumentItems.hpp"
#include "Converters/CharFields.hpp"
#include "Converters/ElementIdItems.hpp"
#include "Converters/EnumerationNames.hpp"
#include "Converters/MemoHandles.hpp"
#include "Converters/PolygonConverters.hpp"
#include "Framework/Databases.hpp"

#include "ACAPI/APIDrawings.hpp"

namespace {

// The Drawing commands' own text for a step Archicad did not run.
constexpr const char* DrawingUndoScopeMessage = "Failed to execute command in undo scope.";

// Works as an allow-list: an item type not named here, such as a folder or a layout, ends in
// default and CreateOneDrawing refuses it before any element is built.
bool IsPlaceableAsDrawing (API_NavigatorItemTypeID type)
{
	switch (type) {
		case API_StoryNavItem:
		case API_SectionNavItem:
		case API_DetailDrawingNavItem:
		case API_PerspectiveNavItem:
		case API_AxonometryNavItem:
		case API_ListNavItem:
		case API_ScheduleNavItem:
		case API_TocNavItem:
		case API_TextListNavItem:
		case API_ElevationNavItem:
		case API_InteriorElevationNavItem:
		case API_WorksheetDrawingNavItem:
		case API_DocumentFrom3DNavItem:
			return true;
		default:
			return false;
	}
}

// The memo of a Drawing being made, freed after the creation call whatever it answered.
class DrawingMemo {
public:
	DrawingMemo () = default;
	// Covers each return of CreateOneDrawing after the memo is made, so none of them has to free
	// the handles itself.
	~DrawingMemo () { ACAPI_DisposeElemMemoHdls (&memo); }
	// A copy would hold the same handles, and both destructors would free them.
	DrawingMemo (const DrawingMemo&) = delete;
	DrawingMemo& operator= (const DrawingMemo&) = delete;

	API_ElementMemo memo {};
};

// One closed contour of the given corners (a last one repeating the first dropped); a list of
// fewer than three stores none. False when the memo cannot be allocated: then the record promises
// no coordinates either.
bool SetDrawingClipPolygon (const GS::ObjectState& parameters, API_DrawingType& drawing, API_ElementMemo& memo)
{
	// The tool's defaults may bring their own polygon counts and cut flag. Clearing both first
	// means the early returns below leave a record that matches a memo without coordinates.
	drawing.poly = {};
	drawing.isCutWithFrame = false;
	const ObjectItems corners = GetLeadingObjectItems (parameters, "clipPolygon");
	USize count = corners.GetSize ();
	// The count test keeps an empty list from being indexed and a single corner from being
	// compared with itself. For (0,0), (4,0), (4,3), (0,0) the count drops from 4 to 3.
	if (count >= 2 && IsSame2DCoordinate (corners[0], corners[count - 1]))
		--count;
	if (count < 3)
		return true;

	// From index 1, closed by a copy of the first corner.
	API_Coord** coords = AllocateMemoArray<API_Coord> (static_cast<Int64> (count) + 2);
	// Both arrays are used from index 1. A triangle takes 5 coordinate slots: 0 is not written
	// here, 1 to 3 hold the corners and 4 the closing copy, so pends[1] becomes 4.
	Int32** pends = AllocateMemoArray<Int32> (2);
	// One allocation can fail while the other succeeds. The memo does not hold either handle yet,
	// so its destructor would not free them and both are killed here.
	if (coords == nullptr || pends == nullptr) {
		KillMemoArray (coords);
		KillMemoArray (pends);
		return false;
	}
	for (USize i = 0; i < count; ++i)
		(*coords)[i + 1] = Get2DCoordinateFromObjectState (corners[i]);
	(*coords)[count + 1] = (*coords)[1];
	(*pends)[1] = static_cast<Int32> (count + 1);
	// From here on the memo owns the two handles, and DrawingMemo frees them after the creation
	// call.
	memo.coords = coords;
	memo.pends = pends;
	// Counts the closing copy but not slot 0, so a triangle gives 4, the same number as the end
	// index in pends[1].
	drawing.poly.nCoords = static_cast<Int32> (count + 1);
	drawing.poly.nSubPolys = 1;
	// Set only now that the contour is complete, so the flag and the coordinates in the memo
	// agree.
	drawing.isCutWithFrame = true;
	return true;
}

// The settings of the parameter object over the tool's defaults, in the order Archicad is given them.
void SetDrawingSettings (const GS::ObjectState& parameters, API_DrawingType& drawing)
{
	// An explicit nameType decides how the Drawing is named. A name alone selects the custom name
	// type, and with neither field the type from the tool's defaults stays.
	const bool named = SetCharProperty (parameters, "name", drawing.name);
	GS::UniString nameType;
	if (parameters.Get ("nameType", nameType))
		drawing.nameType = DrawingNameTypeFromString (nameType, drawing.nameType);
	else if (named)
		drawing.nameType = API_CustomName;
	// The position places the Drawing's centre.
	drawing.anchorPoint = APIAnc_MM;
	if (const GS::ObjectState* position = parameters.GetObject ("position"))
		drawing.pos = Get2DCoordinateFromObjectState (*position);
	// A missing scale gives a ratio of 1.0, not the ratio of the tool's defaults. The angle,
	// drawing scale, position and model offset do keep their defaults when they are not given.
	double scale = 1.0;
	parameters.Get ("scale", scale);
	drawing.ratio = scale;
	parameters.Get ("angle", drawing.angle);
	parameters.Get ("drawingScale", drawing.drawingScale);
	if (const GS::ObjectState* modelOffset = parameters.GetObject ("modelOffset"))
		drawing.modelOffset = Get2DCoordinateFromObjectState (*modelOffset);
}

// One Drawing from a parameter object (a "drawingsData" item, or what a relink builds), on the
// current database: its element id or an error item.
GS::ObjectState CreateOneDrawing (const GS::ObjectState& parameters)
{
	// The source is checked in steps, from a missing field through a null id and an unknown item
	// to an unsuitable type, so each case gets its own message before any drawing defaults are
	// read.
	const GS::ObjectState* navigatorItemId = parameters.GetObject ("navigatorItemId");
	if (navigatorItemId == nullptr)
		return CreateErrorResponse (APIERR_BADPARS, "Missing required field 'navigatorItemId'.");
	const API_Guid source = GetGuidFromObjectState (*navigatorItemId);
	if (source == APINULLGuid)
		return CreateErrorResponse (APIERR_BADPARS, "navigatorItemId is corrupt or missing.");

	API_NavigatorItem item {};
	if (const GSErrCode err = ACAPI_Navigator_GetNavigatorItem (&source, &item); err != NoError)
		return CreateErrorResponse (err, "Failed to get navigator item from navigatorItemId.");
	if (!IsPlaceableAsDrawing (item.itemType))
		return CreateErrorResponse (APIERR_BADID, "navigatorItemId is not a view or viewpoint that can be placed as a Drawing.");

	API_Element element {};
	element.header.type = API_ElemType (API_DrawingID);
	// Only the record is asked for, not its memo, so a clip polygon can come from the parameters
	// alone.
	if (const GSErrCode err = ACAPI_Element_GetDefaults (&element, nullptr); err != NoError)
		return CreateErrorResponse (err, "Failed to get drawing defaults.");

	API_DrawingType& drawing = element.drawing;
	// The navigator item's own guid is the link between the Drawing and the view it shows.
	drawing.drawingGuid = source;
	SetDrawingSettings (parameters, drawing);
	DrawingMemo memo;
	if (!SetDrawingClipPolygon (parameters, drawing, memo.memo))
		return CreateErrorResponse (APIERR_MEMFULL, "Failed to allocate the clip polygon of the drawing.");

	if (const GSErrCode err = ACAPI_Element_Create (&element, &memo.memo); err != NoError)
		return CreateErrorResponse (err, "Failed to create drawing.");
	// The creation call has written the new element's guid into the header, so it can be read only
	// after success.
	return CreateIdObjectState ("elementId", element.header.guid);
}

// Makes the layout current and brings its window to the front; the first call that fails answers.
GSErrCode ActivateLayoutDatabase (const GS::ObjectState& layoutDatabaseId)
{
	// The resolved id is only a starting point: ACAPI_Window_GetDatabaseInfo completes the record
	// that the two later calls take. A failure at the window step leaves the layout current, which
	// the callers' StartDatabase guard undoes.
	API_WindowInfo layout = DatabaseIdResolver::Instance ().GetDatabaseWithId (GetGuidFromObjectState (layoutDatabaseId));
	if (const GSErrCode err = ACAPI_Window_GetDatabaseInfo (&layout, nullptr); err != NoError)
		return err;
	if (const GSErrCode err = ACAPI_Database_ChangeCurrentDatabase (&layout); err != NoError)
		return err;
	return ACAPI_Window_ChangeWindow (&layout);
}

// Keeps Archicad's error code and gives creation and relinking the same text for a layout that
// could not be opened.
GS::ObjectState LayoutNotActivated (GSErrCode err)
{
	return CreateErrorResponse (err, "Failed to activate the layout database.");
}

// The database current when a command began, made current again when the guard goes.
class StartDatabase {
public:
	StartDatabase () : read (ACAPI_Database_GetCurrentDatabase (&database) == NoError) {}
	~StartDatabase ()
	{
		// When the read in the constructor failed, there is no known database to go back to, and
		// the call would be made with an empty record.
		if (read)
			ACAPI_Database_ChangeCurrentDatabase (&database);
	}
	// A copy would switch the database back a second time, at the end of its own life.
	StartDatabase (const StartDatabase&) = delete;
	StartDatabase& operator= (const StartDatabase&) = delete;

	// Callers open a layout only when this is true, since otherwise the switch could not be
	// undone.
	bool IsRead () const { return read; }

private:
	// Must stay declared before read. Members are initialised in declaration order, and the
	// initialiser of read fills database; the other way round, the empty braces would wipe what
	// was just read.
	API_DatabaseInfo database {};
	bool             read;
};

// What a relink changes on its way and puts back afterwards: the window and the active story once
// a view or layout was opened, and then (as its base) the current database.
class RelinkViewState : public StartDatabase {
public:
	// The base class has already noted the current database when this body runs, so all three
	// states are taken before the first item changes anything.
	RelinkViewState ()
	{
		windowRead = ACAPI_Window_GetCurrentWindow (&window) == NoError;
		API_StoryInfo stories {};
		storyRead = ACAPI_ProjectSetting_GetStorySettings (&stories) == NoError;
		// The story settings come with an allocated handle that the caller has to free. Only the
		// active story index is needed, so the handle goes at once.
		BMKillHandle (reinterpret_cast<GSHandle*> (&stories.data));
		story = stories.actStory;
	}
	// Puts back the window first and the story second; the base destructor then runs and sets the
	// database last, so neither earlier step can leave another database current.
	~RelinkViewState ()
	{
		// If no view or layout was opened, the window and story are left alone. The base
		// destructor still runs.
		if (!changed)
			return;
		if (windowRead)
			ACAPI_Window_ChangeWindow (&window);
		if (!storyRead)
			return;
		API_StoryInfo stories {};
		// The settings are read afresh because opening a view may have moved the active story. The
		// change is sent only when the index really differs from the one noted at the start.
		const bool readAgain = ACAPI_ProjectSetting_GetStorySettings (&stories) == NoError;
		BMKillHandle (reinterpret_cast<GSHandle*> (&stories.data));
		if (readAgain && stories.actStory != story) {
			API_StoryCmdType command {};
			command.index = story;
			ACAPI_ProjectSetting_ChangeStorySettings (&command);
		}
	}

	// Called by RelinkOneDrawing as soon as a step has altered the view or is about to.
	void Changed () { changed = true; }

private:
	API_WindowInfo window {};
	bool           windowRead = false;
	short          story = 0;
	bool           storyRead = false;
	bool           changed = false;
};

// The parameter object of a new Drawing with the old one's placement, against the new source.
GS::ObjectState RelinkedDrawingParameters (const API_DrawingType& old, const GS::ObjectState& navigatorItemId, const GS::ObjectState& clip)
{
	GS::ObjectState parameters;
	parameters.Add ("navigatorItemId", navigatorItemId);
	parameters.Add ("name", GS::UniString (old.name));
	// Passed explicitly because SetDrawingSettings would otherwise take the copied name as a
	// request for a custom name.
	parameters.Add ("nameType", DrawingNameTypeToString (old.nameType));
	parameters.Add ("position", Create2DCoordinateObjectState (old.pos));
	// SetDrawingSettings reads the ratio from the field "scale". Without this line the new Drawing
	// would fall back to 1.0.
	parameters.Add ("scale", old.ratio);
	parameters.Add ("angle", old.angle);
	parameters.Add ("drawingScale", old.drawingScale);
	parameters.Add ("modelOffset", Create2DCoordinateObjectState (old.modelOffset));
	// An old Drawing without a frame cut leaves clip empty. No corners are passed on then, and the
	// new Drawing is made without a cut too.
	GS::Array<GS::ObjectState> corners;
	if (clip.Get ("clipPolygon", corners) && !corners.IsEmpty ())
		parameters.Add ("clipPolygon", corners);
	return parameters;
}

// Creates the replacement first and deletes the old Drawing only when that worked, so a failed
// creation leaves the old one in place. The replacement is a new element, and the answer carries
// its new id.
GS::ObjectState RelinkOneDrawing (const GS::ObjectState& item, RelinkViewState& state)
{
	const GS::ObjectState* elementId = item.GetObject ("elementId");
	const GS::ObjectState* navigatorItemId = item.GetObject ("navigatorItemId");
	const GS::ObjectState* layoutDatabaseId = item.GetObject ("layoutDatabaseId");
	if (elementId == nullptr || navigatorItemId == nullptr || layoutDatabaseId == nullptr)
		return CreateErrorResponse (APIERR_BADPARS, "elementId, navigatorItemId and layoutDatabaseId are all required.");

	API_Element old {};
	old.header.guid = GetGuidFromObjectState (*elementId);
	if (const GSErrCode err = ACAPI_Element_Get (&old); err != NoError)
		return CreateErrorResponse (err, "Failed to find the Drawing to relink.");
	// Needed before the drawing member is read: for another element type that part of the union
	// holds different data.
	if (old.header.type.typeID != API_DrawingID)
		return CreateErrorResponse (APIERR_BADID, "The given element is not a Drawing.");
	// The contour is taken from the old element before the view and the layout are changed below.
	GS::ObjectState clip;
	if (old.drawing.isCutWithFrame)
		AddPolygonFromMemoCoords (old.header.guid, clip, "clipPolygon", {});

	const API_Guid source = GetGuidFromObjectState (*navigatorItemId);
	// A refusal to open the source does not end the relink, as CreateOneDrawing checks the source
	// itself. Only a successful call marks the state as changed.
	if (source != APINULLGuid && ACAPI_View_GoToView (APIGuidToString (source).ToCStr ().Get ()) == NoError)
		state.Changed ();
	if (state.IsRead ()) {
		// Marked before the activation, because that can switch the database and then fail at the
		// window, which also has to be put back.
		state.Changed ();
		if (const GSErrCode err = ActivateLayoutDatabase (*layoutDatabaseId); err != NoError)
			return LayoutNotActivated (err);
	}

	GS::ObjectState created = CreateOneDrawing (RelinkedDrawingParameters (old.drawing, *navigatorItemId, clip));
	// The result is either an id or an error item, and the presence of elementId tells them apart.
	// An error returns here, before the deletion.
	if (!created.Contains ("elementId"))
		return created;
	// After a failure here the new Drawing has been created beside the old one, which is why the
	// message mentions both.
	if (const GSErrCode err = ACAPI_Element_Delete ({ old.header.guid }); err != NoError)
		return CreateErrorResponse (err, "The relinked Drawing was created, but the old one could not be deleted.");
	return created;
}

// Takes the list as an rvalue, so the callers hand over their items and must not use them
// afterwards.
GS::ObjectState CreateElementsAnswer (GS::Array<GS::ObjectState>&& items)
{
	GS::ObjectState answer;
	answer.Add ("elements", std::move (items));
	return answer;
}

// Filled by CollectNumberingGridLine while ACAPI_Drawing_GetNumberingGridLines runs, and empty
// between commands.
GS::Array<API_NumberingGridLine> collectedNumberingGridLines;

// The callback receives nothing but the line, so the results have to travel through the file-level
// array.
GSErrCode CollectNumberingGridLine (const API_NumberingGridLine* line)
{
	if (line != nullptr)
		collectedNumberingGridLines.Push (*line);
	return NoError;
}

// The box is wrapped in an entry of its own, so that in the list of answers a contentBox field
// stands where a failed element has its error.
GS::ObjectState CreateContentBoxObjectState (const API_Box& box)
{
	GS::ObjectState contentBox;
	contentBox.Add ("xMin", box.xMin);
	contentBox.Add ("yMin", box.yMin);
	contentBox.Add ("xMax", box.xMax);
	contentBox.Add ("yMax", box.yMax);
	GS::ObjectState entry;
	entry.Add ("contentBox", std::move (contentBox));
	return entry;
}

// Each failure becomes an error item in place of the box, so one bad element does not stop the
// others.
GS::ObjectState ContentBoxOfDrawing (const GS::Optional<API_Guid>& guid)
{
	if (!guid.HasValue ())
		return CreateErrorResponse (APIERR_BADPARS, "elementId is missing");
	API_Elem_Head header {};
	header.guid = *guid;
	// The header is enough to learn the element type, so the full element is not read.
	if (const GSErrCode err = ACAPI_Element_GetHeader (&header); err != NoError)
		return CreateErrorResponse (err, "Failed to find element in Archicad");
	if (header.type.typeID != API_DrawingID)
		return CreateErrorResponse (APIERR_BADID, "The given element is not a Drawing.");
	API_Box box {};
	if (const GSErrCode err = ACAPI_Drawing_GetFullDrawingContentBox (*guid, &box); err != NoError)
		return CreateErrorResponse (err, "Failed to get the content box of the Drawing.");
	return CreateContentBoxObjectState (box);
}

}

GS::ObjectState CreateDrawingsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems items;
	GS::ObjectState error;
	if (!GetItems (parameters, "drawingsData", items, error))
		return error;

	GS::Array<GS::ObjectState> elements;
	GSErrCode err = NoError;
	{
		// The inner block ends this guard's life right after the undoable step, so the starting
		// database is current again before the answer is built.
		const StartDatabase start;
		// All items share one undo step. If the first item names layout A, the second names none
		// and the third names layout B, the second lands on A.
		err = CallUndoableStep ("CreateDrawingsCommand", [&] () -> GSErrCode {
			for (const GS::ObjectState& item : items) {
				// An item without a layout goes where the one before it went.
				if (const GS::ObjectState* layout = item.GetObject ("layoutDatabaseId"); layout != nullptr && start.IsRead ())
					if (const GSErrCode activated = ActivateLayoutDatabase (*layout); activated != NoError) {
						// The error takes the item's place and the loop goes on, so entry n of the
						// answer belongs to item n of the request.
						elements.Push (LayoutNotActivated (activated));
						continue;
					}
				elements.Push (CreateOneDrawing (item));
			}
			// Failures of single items are reported in the list and do not fail the step, so
			// Drawings already created are kept.
			return NoError;
		});
	}
	// The callback returns NoError throughout, so an error here concerns the undoable step as a
	// whole, and the collected items are dropped.
	if (err != NoError)
		return CreateErrorResponse (err, DrawingUndoScopeMessage);
	return CreateElementsAnswer (std::move (elements));
}

GS::ObjectState ChangeDrawingLinkCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems items;
	GS::ObjectState error;
	if (!GetItems (parameters, "drawingsWithNewLinks", items, error))
		return error;

	GS::Array<GS::ObjectState> elements;
	GSErrCode err = NoError;
	{
		// One state serves the whole list: the window, story and database are put back once, after
		// the last item, and not between items.
		RelinkViewState state;
		err = CallUndoableStep ("ChangeDrawingLinkCommand", [&] () -> GSErrCode {
			for (const GS::ObjectState& item : items)
				elements.Push (RelinkOneDrawing (item, state));
			// As in creation, a failed relink is only an entry in the list and does not undo the
			// relinks before it.
			return NoError;
		});
	}
	if (err != NoError)
		return CreateErrorResponse (err, DrawingUndoScopeMessage);
	return CreateElementsAnswer (std::move (elements));
}

GS::ObjectState GetDrawingNumberingGridLinesCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	collectedNumberingGridLines.Clear ();
	const GSErrCode err = ACAPI_Drawing_GetNumberingGridLines (CollectNumberingGridLine);
	// The lines are copied to a local list so that the shared array can be emptied before any of
	// the returns below.
	const GS::Array<API_NumberingGridLine> lines = collectedNumberingGridLines;
	collectedNumberingGridLines.Clear ();
	// This code gets its own message because the user can cure it by opening a layout.
	if (err == APIERR_BADDATABASE)
		return CreateErrorResponse (err, "The current window is not a layout. The drawing numbering grid belongs to a layout: "
										 "activate a layout first (see ChangeWindow).");
	if (err != NoError)
		return CreateErrorResponse (err, "Failed to get the lines of the drawing numbering grid.");

	GS::ObjectState answer;
	const auto list = answer.AddList<GS::ObjectState> ("lines");
	for (const API_NumberingGridLine& line : lines) {
		GS::ObjectState entry;
		entry.Add ("begC", Create2DCoordinateObjectState (line.begC));
		entry.Add ("endC", Create2DCoordinateObjectState (line.endC));
		entry.Add ("penIndex", static_cast<Int32> (line.penIndex));
		entry.Add ("lineTypeIndex", line.lineTypeIndex);
		list (entry);
	}
	return answer;
}

GS::ObjectState UpdateDrawingsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::Array<API_Guid> drawings;
	// An item without a readable id is passed on as a null guid, so the list keeps the length and
	// order of the request.
	for (const GS::Optional<API_Guid>& guid : ReadElementIdItems (parameters, "elements"))
		drawings.Push (guid.HasValue () ? *guid : APINULLGuid);
	// The whole list goes to Archicad in one call, so there is one result for all the Drawings and
	// none for each.
	if (const GSErrCode err = ACAPI_Drawing_Update_Drawings (drawings); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to update drawings.");
	return CreateSuccessfulExecutionResult ();
}

GS::ObjectState GetDrawingContentBoxesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::ObjectState answer;
	const auto list = answer.AddList<GS::ObjectState> ("contentBoxes");
	// Each requested element gives one entry, a box or an error, in the order of the request.
	for (const GS::Optional<API_Guid>& guid : ReadElementIdItems (parameters, "elements"))
		list (ContentBoxOfDrawing (guid));
	return answer;
}
