// SetDetailsOfElements: home story, layer, draw order, Element ID and the type-specific details
// of elements, all in one undoable step.
#include "Commands/Element/DetailWriting/DetailWritingCommands.hpp"
#include "Converters/MemoHandles.hpp"
#include "Commands/Element/DetailWriting/TypeSpecificDetails.hpp"
#include "Converters/ElementHelpers.hpp"
#include "Converters/FieldRanges.hpp"
#include "GSRoot/HashTable.hpp"
#include "Framework/ObjectItems.hpp"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <set>
#include <vector>

namespace {

// Keeps a missing field apart from an unusable one: SetDetailsOfElement skips Absent and refuses
// the item on OutOfRange.
enum class IndexValue {
	Absent,		// not given, or not a number
	Read,
	OutOfRange	// a number the integer type cannot hold
};

// Reads an index field as the integer type, or else as a number whose floor is taken.
template <typename T>
IndexValue GetIndexValue (const GS::ObjectState& object, const char* field, T& value)
{
	if (object.Get (field, value))
		return IndexValue::Read;
	double number = 0.0;
	if (!object.Get (field, number))
		return IndexValue::Absent;
	// Floored rather than cast, so 2.7 gives 2 and -0.5 gives -1. For a short, a number read as
	// 40000.0 is OutOfRange and is not assigned to value.
	const double floored = std::floor (number);
	if (!std::isfinite (floored) || floored < static_cast<double> (std::numeric_limits<T>::min ()) ||
		floored > static_cast<double> (std::numeric_limits<T>::max ()))
		return IndexValue::OutOfRange;
	value = static_cast<T> (floored);
	return IndexValue::Read;
}

GS::ObjectState IndexOutOfRangeResult (const char* field)
{
	return CreateFailedExecutionResult (CreateOutOfRangeError (field));
}

// The index that a reset is taken to give each type. MoveToDrawIndex counts its steps from here
// after APITool_ResetOrder, so a number that differs from Archicad's own default would end the
// move in the wrong place.
short GetDefaultDrwIndex (const API_Elem_Head& header)
{
	switch (header.type.typeID) {
		case API_BeamID:
		case API_LineID:
		case API_PolyLineID:
		case API_ArcID:
		case API_SplineID:
		case API_HotspotID:
		case API_DetailID:
		case API_WorksheetID:
		case API_ChangeMarkerID:
			return 9;
		case API_ObjectID:
		case API_LampID:
			return 8;
		case API_DimensionID:
		case API_RadialDimensionID:
		case API_LevelDimensionID:
		case API_AngleDimensionID:
		case API_TextID:
		case API_LabelID:
		case API_CutPlaneID:
		case API_ElevationID:
		case API_InteriorElevationID:
			return 10;
		case API_ZoneID:
		case API_HatchID:
			return 6;
		case API_DrawingID:
			return 5;
		default:
			return 7;
	}
}

bool IsOpeningType (API_ElemTypeID typeID)
{
	return typeID == API_WindowID || typeID == API_DoorID || typeID == API_SkylightID;
}

// Types that Archicad's reset would move away from the place asked for: they are always stepped.
bool IsSteppedOnlyType (API_ElemTypeID typeID)
{
	return typeID == API_PolyLineID || typeID == API_MorphID || typeID == API_RailingID;
}

// The element must be read in full, since the owner is in the type's own record and not in the
// header. The cases match IsOpeningType; a type added to one has to be added to the other.
API_Guid OpeningOwnerOf (const API_Element& element)
{
	switch (element.header.type.typeID) {
		case API_WindowID:   return element.window.owner;
		case API_DoorID:     return element.door.owner;
		case API_SkylightID: return element.skylight.owner;
		default:             return APINULLGuid;
	}
}

constexpr short MinDrawIndex = 1;
constexpr short MaxDrawIndex = 14;

// Runs the tool count times on the element; the first refusal ends the run.
GSErrCode RepeatDrawOrderTool (const API_Guid& guid, API_ToolCmdID tool, int count)
{
	const GS::Array<API_Guid> elements { guid };
	for (int i = 0; i < count; ++i)
		if (const GSErrCode err = ACAPI_Grouping_Tool (elements, tool); err != NoError)
			return err;
	return NoError;
}

// Moves the element from cur towards the target index, by steps or by a reset and steps,
// whichever takes fewer calls (always by steps for the stepped-only types).
GSErrCode MoveToDrawIndex (const API_Elem_Head& header, short target)
{
	const int cur = static_cast<signed char> (header.drwIndex);
	const int def = GetDefaultDrwIndex (header);
	const int clamped = std::min (std::max (static_cast<int> (target), static_cast<int> (MinDrawIndex)), static_cast<int> (MaxDrawIndex));
	// A reset costs one call plus the steps from the default, and is used only when that is
	// strictly cheaper. A zone (default 6) at 1 asked for 7 needs 6 direct steps, but only 2 calls
	// with a reset. An element already in place always enters this branch, as its distance is 0,
	// and returns without a call.
	if (IsSteppedOnlyType (header.type.typeID) || std::abs (clamped - def) + 1 >= std::abs (clamped - cur)) {
		if (clamped == cur)
			return NoError;
		return RepeatDrawOrderTool (header.guid, clamped > cur ? APITool_BringForward : APITool_SendBackward, std::abs (clamped - cur));
	}
	if (const GSErrCode err = RepeatDrawOrderTool (header.guid, APITool_ResetOrder, 1); err != NoError)
		return err;
	if (target == def)
		return NoError;
	// Counts from def, not cur, because the reset has just put the element there. Comparing with
	// target or with clamped gives the same direction, as the defaults lie between 5 and 10,
	// inside the clamp range.
	return RepeatDrawOrderTool (header.guid, def < target ? APITool_BringForward : APITool_SendBackward, std::abs (clamped - def));
}

// Opening guid → owner guid; and the code of each item whose header or record Archicad failed to
// read while the table was made, so that its draw order is failed rather than skipped.
struct OpeningOwners {
	GS::HashTable<API_Guid, API_Guid>  owners;
	GS::HashTable<API_Guid, GSErrCode> unread;
};

// An opening's own order follows its owner: bringing the owner up and back raises the opening
// with it; a reset resets the owner.
GSErrCode MoveOpeningDrawIndex (const API_Guid& opening, short requested, const OpeningOwners& openingOwners)
{
	if (const GSErrCode* failed = openingOwners.unread.GetPtr (opening))
		return *failed;
	const API_Guid* owner = openingOwners.owners.GetPtr (opening);
	if (owner == nullptr)
		return NoError;
	if (requested == 0)
		return RepeatDrawOrderTool (*owner, APITool_ResetOrder, 1);
	if (requested < 8)
		return NoError;
	// The owner's index is read at the time of the move, since items handled earlier may have
	// changed it.
	API_Elem_Head ownerHeader {};
	ownerHeader.guid = *owner;
	if (const GSErrCode err = ACAPI_Element_GetHeader (&ownerHeader); err != NoError)
		return err;
	// With the owner at 7 and 10 requested, the owner goes 3 steps forward and then 3 back. An
	// owner already at or above the requested index gives no positive count, and nothing is moved.
	const int steps = std::min (static_cast<int> (requested), static_cast<int> (MaxDrawIndex)) - static_cast<signed char> (ownerHeader.drwIndex);
	if (steps <= 0)
		return NoError;
	if (const GSErrCode err = RepeatDrawOrderTool (*owner, APITool_BringForward, steps); err != NoError)
		return err;
	return RepeatDrawOrderTool (*owner, APITool_SendBackward, steps);
}

// Turns the requested value into a move: 0 is a reset, 0 or 8 and up on an opening goes through
// its owner, and the rest, including 1 to 7 on an opening, moves the element itself.
GSErrCode ApplyDrawIndex (const API_Elem_Head& header, short requested, const OpeningOwners& owners)
{
	if (IsOpeningType (header.type.typeID) && (requested == 0 || requested >= 8))
		return MoveOpeningDrawIndex (header.guid, requested, owners);
	// Stepped-only types get the effect of a reset by moving to their default: 9 for a polyline, 7
	// for a morph or railing.
	if (requested == 0)
		return IsSteppedOnlyType (header.type.typeID) ? MoveToDrawIndex (header, GetDefaultDrwIndex (header))
													  : RepeatDrawOrderTool (header.guid, APITool_ResetOrder, 1);
	return MoveToDrawIndex (header, requested);
}

// Archicad may round a drawing scale; a scale that did not take is reported, not hidden.
GS::Optional<GS::ObjectState> CheckDrawingScale (const API_Guid& guid, double requested)
{
	API_Element element {};
	element.header.guid = guid;
	if (ACAPI_Element_Get (&element) != NoError)
		return {};
	const double stored = element.drawing.drawingScale;
	// The tolerance is relative above 1 and absolute below it: 1e-7 for a scale of 100, 1e-9 for
	// 0.5.
	if (std::fabs (stored - requested) <= std::max (std::fabs (requested), 1.0) * 1e-9)
		return {};
	return CreateFailedExecutionResult (APIERR_GENERAL,
		GS::UniString::Printf ("Archicad did not apply drawingScale: it stayed %g instead of %g. The other details given were applied.", stored, requested));
}

// Applies one item in a fixed order: read the element, read and check the details, set the id,
// change the element, then move it in the draw order. The checks come first so that a refused
// field returns before the project is written to. A later failure does not undo the earlier parts;
// its message says what was already applied.
GS::ObjectState SetDetailsOfElement (const GS::ObjectState& item, const OpeningOwners& owners)
{
	GS::ObjectState elementId;
	if (!item.Get ("elementId", elementId))
		return CreateFailedExecutionResult (APIERR_BADPARS, "elementId is missing");
	const API_Guid guid = GetGuidFromObjectState (elementId);

	API_Element element {};
	element.header.guid = guid;
	if (const GSErrCode err = ACAPI_Element_Get (&element); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to find the element");

	GS::ObjectState details;
	if (!item.Get ("details", details))
		return CreateFailedExecutionResult (APIERR_BADPARS, "details field is missing");

	API_Element mask {};
	bool changed = false;
	switch (GetIndexValue (details, "floorIndex", element.header.floorInd)) {
		case IndexValue::OutOfRange: return IndexOutOfRangeResult ("floorIndex");
		// In a change mask the set bits mark a field as changed, so the whole field is filled with
		// ones; the layer below gets -1 for the same purpose.
		case IndexValue::Read:       mask.header.floorInd = static_cast<short> (0xFFFF); changed = true; break;
		case IndexValue::Absent:     break;
	}
	Int32 layerIndex = 0;
	switch (GetIndexValue (details, "layerIndex", layerIndex)) {
		case IndexValue::OutOfRange: return IndexOutOfRangeResult ("layerIndex");
		case IndexValue::Read:
			element.header.layer = API_AttributeIndex (layerIndex);
			mask.header.layer = API_AttributeIndex (-1);
			changed = true;
			break;
		case IndexValue::Absent: break;
	}
	// -1 stands for no drawIndex. A negative value in the item has the same effect, as only 0 and
	// up reach ApplyDrawIndex.
	short drawIndex = -1;
	if (GetIndexValue (details, "drawIndex", drawIndex) == IndexValue::OutOfRange)
		return IndexOutOfRangeResult ("drawIndex");

	TypeSpecificChange change;
	// Bound to the memo before a writer can fill it, so that it covers each return below. Being
	// declared after change, it is destroyed first and never outlives the memo.
	const ElementMemoGuard memoGuard (change.memo);
	GS::ObjectState typeSpecific;
	if (details.Get ("typeSpecificDetails", typeSpecific)) {
		if (GS::Optional<GS::ObjectState> error = ApplyTypeSpecificDetails (typeSpecific, element, mask, change); error.HasValue ())
			return CreateFailedExecutionResult (*error);
		changed = true;
	}

	GS::UniString id;
	const bool idGiven = details.Get ("id", id);
	if (idGiven) {
		// The id is set by guid, apart from the change mask. It comes after the fields are
		// checked, so a refused field leaves no new id behind.
		if (const GSErrCode err = ChangeElementId (guid, id); err != NoError)
			return CreateFailedExecutionResult (err, "Failed to set the id of the element, no other details were changed");
	}

	if (changed) {
		const GSErrCode err = ACAPI_Element_Change (&element, &mask, change.memoMask != 0 ? &change.memo : nullptr, change.memoMask, true);
		if (err != NoError)
			return CreateFailedExecutionResult (err, idGiven ? "Failed to change element, only its id was set" : "Failed to change element");
	}

	if (drawIndex >= 0) {
		if (const GSErrCode err = ApplyDrawIndex (element.header, drawIndex, owners); err != NoError)
			return CreateFailedExecutionResult (err, "Failed to change the drawing order of the element; the other details given were applied.");
	}

	if (change.requestedDrawingScale.HasValue ())
		if (GS::Optional<GS::ObjectState> failed = CheckDrawingScale (guid, *change.requestedDrawingScale); failed.HasValue ())
			return *failed;

	return CreateSuccessfulExecutionResult ();
}

// Openings whose draw order is not set outright move with their owner's steps, so they go before
// the other items (their owner may be among them). Guid → owner, for those Archicad can read.
void CollectOpenings (const ObjectItems& items, std::set<API_Guid>& openings, OpeningOwners& owners)
{
	for (const GS::ObjectState& item : items) {
		GS::ObjectState elementId;
		GS::ObjectState details;
		if (!item.Get ("elementId", elementId) || !item.Get ("details", details))
			continue;
		// Items asking for 1 to 7 are moved on their own and need no owner, so they stay out of
		// the set. A missing or out-of-range drawIndex leaves -1 and the item is still looked up;
		// SetDetailsOfElement reports the bad range itself.
		short drawIndex = -1;
		GetIndexValue (details, "drawIndex", drawIndex);
		if (drawIndex >= 1 && drawIndex <= 7)
			continue;
		API_Elem_Head header {};
		header.guid = GetGuidFromObjectState (elementId);
		if (const GSErrCode err = ACAPI_Element_GetHeader (&header); err != NoError) {
			// An element that is gone fails its item on its own read.
			if (err != APIERR_BADID)
				owners.unread.Put (header.guid, err);
		} else if (IsOpeningType (header.type.typeID)) {
			openings.insert (header.guid);
		}
	}
	// The set holds each opening once, even when several items name it. The header was enough to
	// tell the type, but the owner needs this full read.
	for (const API_Guid& opening : openings) {
		API_Element element {};
		element.header.guid = opening;
		if (const GSErrCode err = ACAPI_Element_Get (&element); err != NoError)
			owners.unread.Put (opening, err);
		else
			owners.owners.Put (opening, OpeningOwnerOf (element));
	}
}

bool IsOpeningItem (const GS::ObjectState& item, const std::set<API_Guid>& openings)
{
	GS::ObjectState elementId;
	return item.Get ("elementId", elementId) && openings.count (GetGuidFromObjectState (elementId)) != 0;
}

}

// Picks the writer by the type in the element's header, not by anything in the item. A type
// without a writer gets an empty result, and its element and mask stay as they were.
GS::Optional<GS::ObjectState> ApplyTypeSpecificDetails (const GS::ObjectState& details, API_Element& element, API_Element& mask,
														TypeSpecificChange& change)
{
	TypeSpecificDetailsWriter writer = nullptr;
	switch (element.header.type.typeID) {
		case API_WallID:     writer = SetWallTypeSpecificDetails; break;
		case API_TextID:     writer = SetTextTypeSpecificDetails; break;
		case API_LabelID:    writer = SetLabelTypeSpecificDetails; break;
		case API_ZoneID:     writer = SetZoneTypeSpecificDetails; break;
		case API_HatchID:    writer = SetHatchTypeSpecificDetails; break;
		case API_LineID:     writer = SetLineTypeSpecificDetails; break;
		case API_PolyLineID: writer = SetPolyLineTypeSpecificDetails; break;
		case API_ArcID:
		case API_CircleID:   writer = SetArcCircleTypeSpecificDetails; break;
		case API_SplineID:   writer = SetSplineTypeSpecificDetails; break;
		case API_HotspotID:  writer = SetHotspotTypeSpecificDetails; break;
		case API_DrawingID:  writer = SetDrawingTypeSpecificDetails; break;
		default:             return {};
	}
	return writer (details, element, mask, change);
}

GS::ObjectState SetDetailsOfElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems items;
	GetObjectItems (parameters, "elementsWithDetails", items);

	std::set<API_Guid> openings;
	OpeningOwners owners;
	CollectOpenings (items, openings, owners);

	// One slot for each item, filled by index in either pass, so the answer keeps the input order
	// even though openings run first.
	std::vector<GS::ObjectState> results (items.GetSize ());
	const GS::Optional<GS::ObjectState> notRun = RunUndoableStep ("SetDetailsOfElementsCommand", [&] () -> GSErrCode {
		for (UIndex i = 0; i < items.GetSize (); ++i)
			if (IsOpeningItem (items[i], openings))
				results[i] = SetDetailsOfElement (items[i], owners);
		for (UIndex i = 0; i < items.GetSize (); ++i)
			if (!IsOpeningItem (items[i], openings))
				results[i] = SetDetailsOfElement (items[i], owners);
		// An item's failure is recorded in its slot and does not end the step, so the other items
		// still run.
		return NoError;
	});
	if (notRun.HasValue ())
		return *notRun;

	GS::ObjectState answer;
	answer.Add ("executionResults", GS::Array<GS::ObjectState> (std::move (results)));
	return answer;
}
