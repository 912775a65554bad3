// Renaming navigator items: the item's own name and ID, the element behind a Project Map view
// (its section, elevation, interior elevation segment, detail or worksheet), and a layout's custom
// number. Every change is read back, since Archicad accepts some changes it does not apply.
#include "Commands/Navigator/NavigatorCommands.hpp"
#include "Commands/Navigator/NavigatorTree.hpp"

#include "Converters/CharFields.hpp"

#include "ACAPI/APIElementMemo.hpp"
#include "ACAPI/APIElements.hpp"
#include "ACAPI/APILayouts.hpp"

#include <algorithm>

namespace {

// Used both to read and to write the memo, so the parts written back are those that were read.
constexpr UInt64 RenameSegmentMemoMask = 0x3FFFFFFFBFFFFFFFULL;

const char* const ProjectMapRenameRefused =
	"The name and the ID of this Project Map item cannot be changed (only those of sections, elevations, interior "
	"elevations, details and worksheets can). Rename its view in the View Map instead.";

// What the caller asked for, read once.
struct RenameRequest {
	// The flags decide what changes; newName and newId are used only when their flag is set.
	// Execute refuses wantName together with dropCustom.
	bool          wantName = false;
	bool          dropCustom = false;
	bool          wantId = false;
	GS::UniString newName;	// already cut to what a name field holds
	// Kept at its full length, because the field it goes into depends on the item: a marker's ID,
	// a segment's, the item's own or a layout's number.
	GS::UniString newId;
};

// The text cut to at most units UTF-16 code units, never inside a surrogate pair.
GS::UniString CutToUnits (GS::UniString text, USize units)
{
	// The text is a copy, so the caller's string is left alone. The result can be one unit short
	// of the limit: "ab" followed by a surrogate pair, cut to 3 units, gives "ab".
	text.TruncateToUtf16Units (units);
	return text;
}

template <USize N>
std::string CharsText (const char (&field)[N])
{
	// The search ends at the first terminator or at the end of the array, so a field filled to its
	// last character is not read beyond its size.
	return std::string (field, std::find (field, field + N, '\0'));
}

// An empty text counts as not given.
bool ReadNonEmptyText (const GS::ObjectState& parameters, const char* field, GS::UniString& value)
{
	// An empty newName therefore does not clear a name; customName false is the way to drop it.
	return parameters.Get (field, value) && !value.IsEmpty ();
}

// Whether the item is a view of the Project Map, whose name and ID are its source's.
bool IsInProjectMap (const API_Guid& item)
{
	// Any failure answers false, and Execute then treats the item as an ordinary one and changes
	// its own record.
	API_NavigatorSet set {};
	set.mapId = API_ProjectMap;
	Int32 index = 0;
	if (ACAPI_Navigator_GetNavigatorSet (&set, &index) != NoError)
		return false;
	API_NavigatorItem root {};
	if (ACAPI_Navigator_GetNavigatorItem (&set.rootGuid, &root) != NoError)
		return false;
	return ContainsNavigatorItem (root, API_ProjectMap, item);
}

// Releases the memo's handles on every way out.
class MemoOwner {
public:
	// Holds a reference, so the owner has to be declared after its memo to be destroyed before it.
	// Copying is forbidden because two owners would dispose of the same handles twice.
	explicit MemoOwner (API_ElementMemo& memo) : memo (memo) {}
	~MemoOwner () { ACAPI_DisposeElemMemoHdls (&memo); }
	MemoOwner (const MemoOwner&) = delete;
	MemoOwner& operator= (const MemoOwner&) = delete;

private:
	API_ElementMemo& memo;
};

// Changes one segment inside the memo and writes the memo back. The index comes from the view's
// database and is checked against the block before it is used.
GSErrCode RenameInteriorElevationSegment (API_Element& element, Int32 segmentIndex, const RenameRequest& request, GS::UniString& message)
{
	API_ElementMemo memo {};
	// Declared before the memo is read, so whatever a failed read left in it is released too.
	const MemoOwner release (memo);
	if (GSErrCode err = ACAPI_Element_GetMemo (element.header.guid, &memo, RenameSegmentMemoMask); err != NoError) {
		message = "Failed to read the segments of the interior elevation behind the navigator item.";
		return err;
	}
	// The list goes only as far as its block; the record's count is not trusted for it.
	const GSSize segmentCount = memo.intElevSegments != nullptr
		? BMGetPtrSize (reinterpret_cast<GSConstPtr> (memo.intElevSegments)) / static_cast<GSSize> (sizeof (API_SectionSegment))
		: 0;
	if (segmentIndex < 0 || segmentIndex >= segmentCount) {
		message = "The interior elevation segment behind the navigator item was not found.";
		return APIERR_NOTSUPPORTED;
	}
	// A reference into the memo's own block, so the texts set below are part of what the change
	// call receives.
	API_SectionSegment& segment = memo.intElevSegments[segmentIndex];
	if (request.wantName)
		SetUCharText (segment.cutPlName, request.newName);
	if (request.wantId)
		SetUCharText (segment.cutPlIdStr, request.newId);
	// The mask stays empty: no field of the element record is meant to change, only the memo.
	API_Element mask {};
	ACAPI_ELEMENT_MASK_CLEAR (mask);
	if (GSErrCode err = ACAPI_Element_Change (&element, &mask, &memo, RenameSegmentMemoMask, true); err != NoError) {
		message = "Failed to rename the interior elevation segment behind the navigator item.";
		return err;
	}
	return NoError;
}

// Renames the marker named by the view's database; the caller's undoable step takes it back when
// this answers an error.
GSErrCode RenameElementBehindItem (const API_NavigatorItem& item, const API_DatabaseInfo& database, const RenameRequest& request,
								   const API_NavigatorItem& prepared, GS::UniString& message)
{
	// The guid is enough to fetch the element; its type, read with it, selects the branch below.
	API_Element element {};
	element.header.guid = database.linkedElement;
	if (GSErrCode err = ACAPI_Element_Get (&element, 0); err != NoError) {
		message = "Failed to read the element behind the navigator item.";
		return err;
	}
	// Only the fields marked in this mask are changed, so each text set below needs its mask line
	// beside it, or the new text would not be applied.
	API_Element mask {};
	ACAPI_ELEMENT_MASK_CLEAR (mask);
	switch (element.header.type.typeID) {
		case API_CutPlaneID:
		case API_ElevationID: {
			// Sections and elevations share one record type but sit in different members of the
			// element, so the member has to follow the type that was read.
			API_CutPlaneType& marker = element.header.type.typeID == API_CutPlaneID ? element.cutPlane : element.elevation;
			if (request.wantName) {
				SetUCharText (marker.cutPlName, request.newName);
				ACAPI_ELEMENT_MASK_SET (mask, API_CutPlaneType, cutPlName);
			}
			if (request.wantId) {
				SetUCharText (marker.cutPlIdStr, request.newId);
				ACAPI_ELEMENT_MASK_SET (mask, API_CutPlaneType, cutPlIdStr);
			}
			break;
		}
		case API_DetailID:
		case API_WorksheetID: {
			// Details and worksheets share a record type in the same way, with field names of
			// their own.
			API_DetailType& marker = element.header.type.typeID == API_DetailID ? element.detail : element.worksheet;
			if (request.wantName) {
				SetUCharText (marker.detailName, request.newName);
				ACAPI_ELEMENT_MASK_SET (mask, API_DetailType, detailName);
			}
			if (request.wantId) {
				SetUCharText (marker.detailIdStr, request.newId);
				ACAPI_ELEMENT_MASK_SET (mask, API_DetailType, detailIdStr);
			}
			break;
		}
		case API_InteriorElevationID:
			// The segment function makes its own change call, because the texts are in the memo
			// and not in the element.
			if (GSErrCode err = RenameInteriorElevationSegment (element, database.linkedSegmentIndex, request, message); err != NoError)
				return err;
			break;
		default:
			message = "Renaming this kind of Project Map item is not supported.";
			return APIERR_NOTSUPPORTED;
	}
	// The interior elevation has already been changed through its memo, and its mask here is still
	// empty.
	if (element.header.type.typeID != API_InteriorElevationID) {
		if (GSErrCode err = ACAPI_Element_Change (&element, &mask, nullptr, 0, true); err != NoError) {
			message = "Failed to rename the element behind the navigator item.";
			return err;
		}
	}
	// Only the name is compared below. A change of the ID alone rests on the code of the change
	// call.
	if (!request.wantName)
		return NoError;
	// The navigator item is read, not the element, because the item's name is what the caller
	// asked to change.
	API_NavigatorItem readBack {};
	if (GSErrCode err = ACAPI_Navigator_GetNavigatorItem (&item.guid, &readBack); err != NoError) {
		message = "Failed to read back the navigator item after the change.";
		return err;
	}
	// The comparison is with the prepared record, not the requested text, so both sides come out
	// of the same name field in the same way.
	if (NavigatorItemName (readBack) != NavigatorItemName (prepared)) {
		message = "Archicad did not apply the new name. The Project Map item kept its old name after the element behind it was "
				  "renamed, so the change was undone.";
		return APIERR_NOTDONE;
	}
	return NoError;
}

GS::ObjectState RenameByElement (const API_NavigatorItem& item, const API_DatabaseInfo& database, const RenameRequest& request,
								 const API_NavigatorItem& prepared)
{
	// The step's code and message are kept apart from the code of the undo call, so that the three
	// kinds of failure below can be told from one another.
	GSErrCode     stepCode = NoError;
	GS::UniString stepMessage;
	bool          ran = false;
	const GSErrCode err = CallUndoableStep ("RenameNavigatorItemCommand", [&] () -> GSErrCode {
		ran = true;
		stepCode = RenameElementBehindItem (item, database, request, prepared, stepMessage);
		return stepCode;
	});
	if (!ran)
		return CreateFailedExecutionResult (err, "Failed to open an undoable command.");
	// Comes before the general code, so the caller gets the message of the step that failed.
	if (stepCode != NoError)
		return CreateFailedExecutionResult (stepCode, stepMessage);
	// The lambda itself succeeded, so this error comes from the undoable call around it.
	if (err != NoError)
		return CreateFailedExecutionResult (err, "Failed to rename the element behind the navigator item.");
	return CreateSuccessfulExecutionResult ();
}

// An empty optional means success, otherwise it holds the error to answer. The prepared record is
// a copy, so the ID set here does not reach the caller's record.
GS::Optional<GS::ObjectState> ChangeItemRecord (const API_NavigatorItem& item, const RenameRequest& request, bool isLayout,
												API_NavigatorItem prepared)
{
	// For a layout the ID is the custom number in its layout settings, which ChangeLayoutNumber
	// handles.
	const bool changesId = request.wantId && !isLayout;
	if (changesId) {
		SetCharText (prepared.uiId, request.newId);
		prepared.customUiId = true;
	}
	// Nothing to write counts as success: a layout given only a newId leaves here, and the caller
	// goes on to its number.
	if (!request.wantName && !request.dropCustom && !changesId)
		return {};
	if (GSErrCode err = ACAPI_Navigator_ChangeNavigatorItem (&prepared); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to rename navigator item.");
	// Each test below applies only to what was asked for, so a request for the ID alone does not
	// fail over the name.
	API_NavigatorItem readBack {};
	if (GSErrCode err = ACAPI_Navigator_GetNavigatorItem (&item.guid, &readBack); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to read back the navigator item after the change.");
	if (request.wantName && NavigatorItemName (readBack) != NavigatorItemName (prepared))
		return CreateFailedExecutionResult (APIERR_NOTDONE,
											"Archicad did not apply the new name. The name of this navigator item cannot be changed by this "
											"command (e.g. Project Map schedule items are named by their scheme).");
	if (request.dropCustom && readBack.customName)
		return CreateFailedExecutionResult (APIERR_NOTDONE, "Archicad did not drop the custom name of this navigator item.");
	// Both sides are read from the same kind of field, so an ID shortened to fit it still compares
	// as equal.
	if (changesId && CharsText (readBack.uiId) != CharsText (prepared.uiId))
		return CreateFailedExecutionResult (APIERR_NOTDONE, "Archicad did not apply the new ID. The ID of this navigator item cannot be changed by this command.");
	return {};
}

// Reads the whole settings record, changes only the number and its flag, and writes it back, so
// the layout's other settings go back as they were read.
GS::Optional<GS::ObjectState> ChangeLayoutNumber (const API_NavigatorItem& item, const GS::UniString& newId)
{
	API_DatabaseUnId database = item.db.databaseUnId;
	API_LayoutInfo settings {};
	GSErrCode err = ACAPI_Navigator_GetLayoutSets (&settings, &database, nullptr);
	// Released before the code is looked at, so a failed read does not leak it. The record was
	// zeroed, and deleting null does nothing.
	delete settings.customData;
	settings.customData = nullptr;	// the layout keeps its values: a null table changes none
	if (err != NoError)
		return CreateFailedExecutionResult (err, "Failed to read the layout settings of the layout.");
	SetCharText (settings.customLayoutNumber, newId);
	// The number counts as custom only with this flag, which the read-back below checks as well.
	settings.customLayoutNumbering = true;
	// Taken from the field and not from newId, so the read-back is compared with the text as the
	// field could hold it.
	const std::string wanted = CharsText (settings.customLayoutNumber);
	if ((err = ACAPI_Navigator_ChangeLayoutSets (&settings, &database)) != NoError)
		return CreateFailedExecutionResult (err, "Failed to change the ID of the layout.");
	API_LayoutInfo readBack {};
	err = ACAPI_Navigator_GetLayoutSets (&readBack, &database, nullptr);
	// The read-back brings a table of its own, released before any return.
	delete readBack.customData;
	readBack.customData = nullptr;
	if (err != NoError)
		return CreateFailedExecutionResult (err, "Failed to read back the layout settings after the change.");
	if (!readBack.customLayoutNumbering || CharsText (readBack.customLayoutNumber) != wanted)
		return CreateFailedExecutionResult (APIERR_NOTDONE, "Archicad did not apply the new ID of the layout.");
	return {};
}

}

GS::ObjectState RenameNavigatorItemCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::ObjectState itemId;
	if (!parameters.Get ("navigatorItemId", itemId))
		return CreateFailedExecutionResult (APIERR_BADPARS, "navigatorItemId is required.");
	const API_Guid guid = GetGuidFromObjectState (itemId);
	API_NavigatorItem item {};
	if (GSErrCode err = ACAPI_Navigator_GetNavigatorItem (&guid, &item); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to get navigator item.");

	RenameRequest request;
	request.wantName = ReadNonEmptyText (parameters, "newName", request.newName);
	// Starts as true so that only an explicit false drops the custom name. A customName of true on
	// its own changes nothing.
	bool customName = true;
	request.dropCustom = parameters.Get ("customName", customName) && !customName;
	if (request.wantName && request.dropCustom)
		return CreateFailedExecutionResult (APIERR_BADPARS, "newName cannot be combined with customName false.");
	request.wantId = ReadNonEmptyText (parameters, "newId", request.newId);
	// One unit is left for the terminator. The cut comes before the name goes into any field, so
	// the item and the element behind it get the same text.
	request.newName = CutToUnits (request.newName, API_UniLongNameLen - 1);
	const bool isLayout = item.itemType == API_LayoutNavItem || item.itemType == API_MasterLayoutNavItem;

	bool byElement = false;
	API_DatabaseInfo database {};
	// The Project Map is searched only when there is something to change; a request without
	// changes goes on and answers success.
	if ((request.wantName || request.dropCustom || request.wantId) && IsInProjectMap (item.guid)) {
		database = item.db;
		// The order matters: the database call fills in linkedElement, which is tested after it. A
		// dropped custom name is refused first, since a marker has no such flag here, and a null
		// guid means that there is no element to rename.
		if (request.dropCustom || ACAPI_Window_GetDatabaseInfo (&database, nullptr) != NoError || database.linkedElement == APINULLGuid)
			return CreateFailedExecutionResult (APIERR_NOTDONE, ProjectMapRenameRefused);
		byElement = true;
	}

	// Serves both as the record to write and as the expected result for the read-back; item itself
	// keeps the old values.
	API_NavigatorItem prepared = item;
	if (request.wantName) {
		SetUCharText (prepared.uName, request.newName);
		prepared.customName = true;
	}
	if (request.dropCustom)
		prepared.customName = false;

	// A Project Map item's own record is never written: its name follows from the element.
	if (byElement)
		return RenameByElement (item, database, request, prepared);

	// Only a layout with a new ID needs two separate changes. Everything else is one record
	// change, made without opening a step here.
	if (!(request.wantId && isLayout)) {
		if (auto failed = ChangeItemRecord (item, request, isLayout, prepared); failed.HasValue ())
			return *failed;
	} else {
		// The name and the layout's number change in one step, so a number Archicad refuses does
		// not leave the new name behind.
		GS::Optional<GS::ObjectState> failed;
		bool ran = false;
		const GSErrCode err = CallUndoableStep ("RenameNavigatorItemCommand", [&] () -> GSErrCode {
			ran = true;
			failed = ChangeItemRecord (item, request, isLayout, prepared);
			// The number is tried only if the name and the custom flag went through.
			if (!failed.HasValue ())
				failed = ChangeLayoutNumber (item, request.newId);
			// The real reason is already in failed; this code only tells the undoable step that it
			// did not succeed.
			return failed.HasValue () ? APIERR_CANCEL : NoError;
		});
		// If the lambda never ran, failed is empty and would look like a success, so this is
		// tested first.
		if (!ran)
			return CreateFailedExecutionResult (err, "Failed to open an undoable command.");
		if (failed.HasValue ())
			return *failed;
		if (err != NoError)
			return CreateFailedExecutionResult (err, "Failed to change the ID of the layout.");
	}
	ACAPI_Database_RedrawCurrentDatabase ();
	return CreateSuccessfulExecutionResult ();
}
