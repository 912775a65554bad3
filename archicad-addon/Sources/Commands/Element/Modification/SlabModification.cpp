// ModifySlabs: the settings, structure and polygon of existing slabs; the polygon is edited in
// place in the slab's memo, so that what Archicad keeps per vertex survives where it can.
#include "Commands/Element/Modification/ModificationCommands.hpp"
#include "Commands/Element/Common/ElementCreationHelpers.hpp"
#include "Commands/Element/Common/ModifyBatch.hpp"
#include "Converters/AttributeConverters.hpp"
#include "Converters/EnumerationNames.hpp"
#include "Converters/MemoHandles.hpp"
#include "Converters/PolygonConverters.hpp"
#include "Converters/Stories.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "Framework/ObjectItems.hpp"

#include <memory>

namespace {

// Changes slabs in two stages: the settings and structure go into the element record and its mask,
// the polygon into a memo read with this mask and written back with the same one. ModifyOneSlab
// directs both, and a refusal in either stage ends the item before anything is written. When both
// stages have work, the batch changes the record first and the memo follows in a callback. The
// contours are edited through the polygon functions of the API, then the coordinates, arcs and
// edge tables are filled in, and that order matters because each step relies on the point counts
// left by the one before.
constexpr UInt64 SlabPolygonMemoMask = APIMemoMask_Polygon | APIMemoMask_EdgeTrims | APIMemoMask_SideMaterials;

GS::ObjectState SlabInvalid (const GS::UniString& message)
{
	return CreateFailedExecutionResult (APIERR_BADPARS, message);
}

GS::ObjectState SlabInvalidReference (const char* field)
{
	return SlabInvalid (InvalidAttributeReferenceMessage (field));
}

// A polygon edit that ran out of memory keeps Archicad's code; other refusals are bad input.
GS::ObjectState SlabEditFailed (GSErrCode err, const char* message)
{
	return CreateFailedExecutionResult (err == APIERR_MEMFULL ? APIERR_MEMFULL : APIERR_BADPARS, message);
}

GS::ObjectState SlabOutOfMemory ()
{
	return CreateFailedExecutionResult (APIERR_MEMFULL, "Failed to allocate memory for the slab polygon.");
}

// A member that is an array of objects; anything else counts as absent.
bool GetSlabObjectArray (const GS::ObjectState& item, const char* field, GS::Array<GS::ObjectState>& out)
{
	const GS::ObjectState::Value* value = item.GetValue (field);
	const GS::ObjectState::List* list = value != nullptr ? value->GetList () : nullptr;
	if (list == nullptr)
		return false;
	// Read into a local list, so that out keeps its old content when the member is absent or no
	// list.
	GS::Array<GS::ObjectState> read;
	for (const GS::ObjectState::Value& entry : *list) {
		const GS::ObjectState* object = entry.GetObject ();
		// An entry that is no object becomes an empty object instead of being dropped, so
		// positions still match the input: a list of an object and the number 5 gives two entries,
		// the second empty. Holes are screened for such entries by FirstNonObjectEntry.
		read.Push (object != nullptr ? *object : GS::ObjectState ());
	}
	out = std::move (read);
	return true;
}

// The 0-based index of the first entry of the member's list that is no object, or -1.
Int32 FirstNonObjectEntry (const GS::ObjectState& item, const char* field)
{
	const GS::ObjectState::Value* value = item.GetValue (field);
	const GS::ObjectState::List* list = value != nullptr ? value->GetList () : nullptr;
	Int32 index = 0;
	if (list != nullptr)
		for (const GS::ObjectState::Value& entry : *list) {
			if (entry.GetObject () == nullptr)
				return index;
			++index;
		}
	return -1;
}

// Writes the present fields of step 1 into the record, marking them; the first value that cannot
// stand stops the reading with its failed result, before anything is written back.
class SlabFieldWriter : public ModifyFieldWriter {
public:
	using ModifyFieldWriter::ModifyFieldWriter;

	// With "zCoordinate" the story and the level are resolved together, and "floorIndex" is an
	// input to that. With "floorIndex" alone just the story changes and the level field keeps its
	// number. The range check comes first, so an index that does not fit a short stops the item.
	void Story (const StoryMap& stories)
	{
		if (GS::Optional<GS::ObjectState> error = CheckFieldRanges<short> (item, { "floorIndex" }); error.HasValue ())
			return Stop (CreateFailedExecutionResult (*error));
		double z = 0.0;
		short floorIndex = 0;
		if (item.Get ("zCoordinate", z)) {
			const auto [story, level] = ResolveFloorIndexAndOffset (item, "floorIndex", z, stories);
			element.header.floorInd = story;
			element.slab.level = level;
			Given (element.header.floorInd);
			Given (element.slab.level);
		} else if (item.Get ("floorIndex", floorIndex)) {
			element.header.floorInd = floorIndex;
			Given (element.header.floorInd);
		}
	}

	void FloorFill ()
	{
		const GS::ObjectState* fill = item.GetObject ("floorFill");
		if (Stopped () || fill == nullptr)
			return;
		API_SlabType& slab = element.slab;
		// The fill and the two pens are collected in locals that start from the current values. A
		// missing member thus keeps what the slab has, and a refused one leaves the slab's floor
		// fill fields as they were.
		API_AttributeIndex fillType = slab.floorFillInd;
		if (const GS::ObjectState* fillId = fill->GetObject ("fillId"); fillId != nullptr && !ResolveAttributeIndex (*fillId, API_FilltypeID, fillType))
			return Stop (SlabInvalidReference ("floorFill.fillId"));
		short foreground = slab.floorFillPen;
		short background = slab.floorFillBGPen;
		// Present but unreadable as a short is an error, whereas absent is not; Get alone would
		// answer false for both.
		if (fill->Contains ("foregroundPen") && !fill->Get ("foregroundPen", foreground))
			return Stop (CreateFailedExecutionResult (CreateOutOfRangeError ("floorFill.foregroundPen")));
		if (fill->Contains ("backgroundPen") && !fill->Get ("backgroundPen", background))
			return Stop (CreateFailedExecutionResult (CreateOutOfRangeError ("floorFill.backgroundPen")));
		fill->Get ("use", slab.useFloorFill);
		fill->Get ("use3DHatching", slab.use3DHatching);
		slab.floorFillInd = fillType;
		slab.floorFillPen = foreground;
		slab.floorFillBGPen = background;
		if (const GS::ObjectState* orientation = fill->GetObject ("orientation"); orientation != nullptr)
			slab.hatchOrientation = GetHatchOrientationFromObjectState (*orientation, slab.hatchOrientation);
		// Once a "floorFill" object is accepted all six fields are marked, given or not. Those not
		// given are written with the value the record already held.
		Given (slab.useFloorFill);
		Given (slab.floorFillPen);
		Given (slab.floorFillBGPen);
		Given (slab.floorFillInd);
		Given (slab.use3DHatching);
		Given (slab.hatchOrientation);
	}

};

void WriteSlabFields (SlabFieldWriter& write, const GS::ObjectState& item, API_Element& element, const StoryMap& stories)
{
	API_SlabType& slab = element.slab;
	if (item.Get ("thickness", slab.thickness))
		write.Given (slab.thickness);
	// Thickness cannot stop the writer, so Story is the first step that can. From here on a step
	// must not overwrite the record after a stop, which is why the reference plane asks Stopped
	// before it reads.
	write.Story (stories);
	GS::UniString referencePlane;
	if (!write.Stopped () && item.Get ("referencePlaneLocation", referencePlane)) {
		slab.referencePlaneLocation = SlabReferencePlaneLocationFromString (referencePlane, APISlabRefPlane_Top);
		write.Given (slab.referencePlaneLocation);
	}
	write.Material ("topMaterial", slab.topMat);
	write.Material ("sideMaterial", slab.sideMat);
	write.Material ("bottomMaterial", slab.botMat);
	write.Pen ("cutFillPen", slab.cutFillPen);
	write.Pen ("cutFillBackgroundPen", slab.cutFillBackgroundPen);
	write.FloorFill ();
}

// Creates the list when the memo came without one and leaves an existing handle alone, so calling
// it on a filled list loses nothing. The new block is zeroed.
GSErrCode EnsureSlabMemoList (GSHandle& handle, GSSize size)
{
	if (handle != nullptr)
		return NoError;
	handle = BMAllocateHandle (size, ALLOCATE_CLEAR, 0);
	return handle != nullptr ? NoError : APIERR_MEMFULL;
}

// A one-contour memo of a hole: its points, the first again, and its arcs raised to 1-based.
GS::Optional<GS::ObjectState> BuildSlabHoleMemo (const ObjectItems& outline, const ObjectItems& arcs,
												 API_ElementMemo& hole)
{
	const USize count = outline.GetSize ();
	const GS::Array<API_PolyArc> holeArcs = GetPolyArcs (arcs, 1);
	// Memo coordinates start at index 1, so a contour takes two entries more than its points: one
	// for the unused index 0 and one for the repeat of the first point. A square gives 6 entries,
	// with the corners at 1 to 4, the repeat at 5, and 5 as the contour's end in pends.
	hole.coords = AllocateMemoArray<API_Coord> (static_cast<Int64> (count) + 2);
	hole.pends = AllocateMemoArray<Int32> (2);
	hole.parcs = AllocateMemoArray<API_PolyArc> (holeArcs.GetSize ());
	if (hole.coords == nullptr || hole.pends == nullptr || hole.parcs == nullptr)
		return SlabOutOfMemory ();
	for (USize i = 0; i < count; ++i)
		(*hole.coords)[i + 1] = Get2DCoordinateFromObjectState (outline[i]);
	(*hole.coords)[count + 1] = (*hole.coords)[1];
	(*hole.pends)[1] = static_cast<Int32> (count + 1);
	for (USize i = 0; i < holeArcs.GetSize (); ++i)
		(*hole.parcs)[i] = holeArcs[i];
	return {};
}

// Edits the slab's polygon in memo into the new outline with its arcs and holes; the failed result
// when it cannot be done. outline may lose its closing coordinate.
GS::Optional<GS::ObjectState> ApplySlabPolygonChange (API_ElementMemo& memo, const APIOptional<API_AttributeIndex>& sideMaterial,
													  GS::Array<GS::ObjectState>& outline, const GS::Array<GS::ObjectState>& arcs,
													  const GS::Array<GS::ObjectState>& holes)
{
	static const char* tooFew = "'polygonOutline' must contain at least 3 coordinates.";
	if (outline.GetSize () < 3)
		return SlabInvalid (tooFew);
	// The input may or may not repeat its first point at the end. Dropping the repeat here lets
	// the rest work with n distinct points and add the closing one itself.
	if (IsSame2DCoordinate (outline.GetFirst (), outline.GetLast ()))
		outline.Pop ();
	// Counted without the repeat, so that a closed triangle of two points is no polygon.
	if (outline.GetSize () < 3)
		return SlabInvalid (tooFew);
	const Int32 n = static_cast<Int32> (outline.GetSize ());
	if (memo.coords == nullptr || memo.pends == nullptr || MemoHandleCount (memo.pends) < 2)
		return SlabInvalid ("Slab has no polygon data to modify.");
	// Holes and arcs are checked before the first edit, so bad input is refused while the memo is
	// still as it was read. The arcs are checked against the point count without the repeat.
	if (GS::Optional<GS::UniString> message = ValidateHoles (holes); message.HasValue ())
		return SlabInvalid (*message);
	if (GS::Optional<GS::UniString> message = ValidatePolygonArcs (arcs, outline.GetSize (), "polygonArcs"); message.HasValue ())
		return SlabInvalid (*message);

	GSHandle vertexIDs = reinterpret_cast<GSHandle> (memo.vertexIDs);
	GSHandle parcs = reinterpret_cast<GSHandle> (memo.parcs);
	// The polygon functions below get a memo that has both an id list and an arc list, even if the
	// slab had none. The handles are stored back before the result is tested, so a list that was
	// made belongs to the memo even when the other one failed.
	const GSErrCode idsMade = EnsureSlabMemoList (vertexIDs, BMGetHandleSize (reinterpret_cast<GSConstHandle> (memo.coords)));
	memo.vertexIDs = reinterpret_cast<UInt32**> (vertexIDs);
	const GSErrCode arcsMade = idsMade == NoError ? EnsureSlabMemoList (parcs, 0) : idsMade;
	memo.parcs = reinterpret_cast<API_PolyArc**> (parcs);
	if (idsMade != NoError || arcsMade != NoError)
		return SlabOutOfMemory ();

	// Existing holes all go, also when the item gives an outline without "holes". Contour 1 is the
	// outline and stays. Counting down keeps the remaining numbers valid: with two holes pends has
	// 4 entries, and contour 3 is deleted before contour 2.
	for (Int32 contour = static_cast<Int32> (MemoHandleCount (memo.pends)) - 1; contour >= 2; --contour)
		if (const GSErrCode err = ACAPI_Polygon_DeleteSubPoly (&memo, contour); err != NoError)
			return SlabEditFailed (err, "Failed to remove an existing slab hole.");

	static const char* adjustFailed = "Failed to adjust the slab outline's point count.";
	// The end index of contour 1 is the closing repeat, so one less is the number of points: 5 for
	// a square gives m = 4. Just one of the two loops below runs, and neither does when the counts
	// are equal.
	const Int32 m = (*memo.pends)[1] - 1;
	for (Int32 i = n; i < m; ++i) {
		Int32 node = 1;
		if (const GSErrCode err = ACAPI_Polygon_DeletePolyNode (&memo, &node); err != NoError)
			return SlabEditFailed (err, adjustFailed);
	}
	// Points are added one at a time, halfway between the first two, so a new point does not fall
	// on an existing corner while the polygon is being edited. Going from 4 to 6 points inserts
	// twice at node 2. The places are temporary, as the coordinates are overwritten further down.
	for (Int32 i = m; i < n; ++i) {
		if (MemoHandleCount (memo.coords) < 3)
			return SlabInvalid (adjustFailed);
		Int32 node = 2;
		API_Coord middle { ((*memo.coords)[1].x + (*memo.coords)[2].x) / 2.0, ((*memo.coords)[1].y + (*memo.coords)[2].y) / 2.0 };
		if (const GSErrCode err = ACAPI_Polygon_InsertPolyNode (&memo, &node, &middle); err != NoError)
			return SlabEditFailed (err, adjustFailed);
	}
	// Makes sure the edits gave the expected layout before raw indices up to n + 1 are written.
	// For n = 6 that means at least 8 coordinate entries and a contour end of 7.
	if (MemoHandleCount (memo.coords) < static_cast<USize> (n) + 2 || MemoHandleCount (memo.pends) < 2 || (*memo.pends)[1] != n + 1)
		return SlabInvalid (adjustFailed);

	for (Int32 i = 0; i < n; ++i)
		(*memo.coords)[i + 1] = Get2DCoordinateFromObjectState (outline[static_cast<USize> (i)]);
	(*memo.coords)[n + 1] = (*memo.coords)[1];

	// The old arc table is replaced, not merged, since its indices refer to the old outline. This
	// must happen before the holes are inserted, or the arcs they bring would be lost with it.
	const GS::Array<API_PolyArc> outlineArcs = GetPolyArcs (arcs, 1);
	MemoNewTable<API_PolyArc> newArcs (outlineArcs.GetSize ());
	if (!newArcs.IsAllocated ())
		return SlabOutOfMemory ();
	newArcs.MoveInto (memo.parcs);
	for (USize i = 0; i < outlineArcs.GetSize (); ++i)
		(*memo.parcs)[i] = outlineArcs[i];

	for (const GS::ObjectState& hole : holes) {
		ObjectItems holeOutline;
		ObjectItems holeArcs;
		GetHoleGeometry (hole, holeOutline, holeArcs);
		OwnedElementMemo holeMemo;
		// Each hole is built in a memo of its own and inserted as a further contour. The temporary
		// memo lives for one turn of the loop.
		if (GS::Optional<GS::ObjectState> failed = BuildSlabHoleMemo (holeOutline, holeArcs, holeMemo.memo); failed.HasValue ())
			return failed;
		if (const GSErrCode err = ACAPI_Polygon_InsertSubPoly (&memo, &holeMemo.memo); err != NoError)
			return SlabEditFailed (err, "Failed to add a slab hole.");
	}

	// Every edge starts over: a plain trim, and the slab's side surface.
	const Int64 coordCount = MemoHandleCount (memo.coords);
	// The tables are sized from the count taken after the holes went in, so they cover the hole
	// edges too. A square with a triangular hole has 1 + 5 + 4 = 10 entries, and the surface is
	// written to 1 to 9 because index 0 is not used.
	MemoNewTable<API_EdgeTrim> trims (coordCount);
	MemoNewTable<API_AttributeIndex> sides (coordCount);
	if (!trims.IsAllocated () || !sides.IsAllocated ())
		return SlabOutOfMemory ();
	trims.MoveInto (memo.edgeTrims);
	sides.MoveInto (memo.sideMaterials);
	if (sideMaterial.HasValue ())
		for (Int64 i = 1; i < coordCount; ++i)
			(*memo.sideMaterials)[i] = sideMaterial.Get ();
	return {};
}

// The new polygon of the item: its outline with arcs and its holes; false when the item gives
// neither "polygonOutline" nor "holes".
bool ReadSlabPolygonInput (const GS::ObjectState& item, const API_Guid& slab, GS::Array<GS::ObjectState>& outline,
						   GS::Array<GS::ObjectState>& arcs, GS::Array<GS::ObjectState>& holes, bool& hasOutline)
{
	// Either list on its own is enough to ask for a polygon change. An empty "holes" list counts
	// as given, so it removes the slab's holes and keeps the outline.
	hasOutline = GetSlabObjectArray (item, "polygonOutline", outline);
	const bool hasHoles = GetSlabObjectArray (item, "holes", holes);
	if (!hasOutline && !hasHoles)
		return false;
	if (hasOutline) {
		GetSlabObjectArray (item, "polygonArcs", arcs);
		return true;
	}
	GS::ObjectState current;
	// With holes alone the slab's present outline and arcs are read back and used as if the item
	// had given them. The present holes land under "currentHoles", which is not read, because the
	// item's list replaces them.
	AddPolygonWithHolesFromMemoCoords (slab, current, "polygonOutline", GS::String ("polygonArcs"), "currentHoles", "polygonOutline",
									   GS::String ("polygonArcs"), false);
	current.Get ("polygonOutline", outline);
	current.Get ("polygonArcs", arcs);
	return true;
}

ModifyFields ModifyOneSlab (const GS::ObjectState& item, API_Element& element, API_Element& mask, const StoryMap& stories)
{
	ModifyFields fields;
	fields.changeFailure = "Failed to modify slab.";
	SlabFieldWriter write (item, element, mask);
	// The settings are written before the polygon is handled, as the edge surfaces are later
	// filled from element.slab.sideMat and should show a side material given in the same item.
	WriteSlabFields (write, item, element, stories);
	if (write.Stopped ()) {
		fields.result = write.fields.result;
		return fields;
	}
	bool structureChanged = false;
	if (GS::Optional<GS::UniString> message = ApplySlabStructure (element, &mask, item, structureChanged); message.HasValue ()) {
		fields.result = SlabInvalid (*message);
		return fields;
	}
	fields.changed = write.fields.changed || structureChanged;

	if (const Int32 bad = FirstNonObjectEntry (item, "holes"); bad >= 0) {
		fields.result = SlabInvalid (GS::UniString::Printf ("Invalid hole at index %d: each hole must be an object with a 'polygonOutline' (or legacy "
															"'polygonCoordinates') coordinate array.", bad));
		return fields;
	}
	GS::Array<GS::ObjectState> outline, arcs, holes;
	bool hasOutline = false;
	if (!ReadSlabPolygonInput (item, element.header.guid, outline, arcs, holes, hasOutline))
		return fields;
	// A first check that saves reading the memo for an outline that is plainly too short.
	// ApplySlabPolygonChange counts again once the closing repeat is gone.
	if (hasOutline && outline.GetSize () < 3) {
		fields.result = SlabInvalid ("'polygonOutline' must contain at least 3 coordinates.");
		return fields;
	}

	// Held by a shared pointer because the callback may run after this function has returned. The
	// callback copies the pointer, so the edited handles live as long as it does.
	auto memo = std::make_shared<OwnedElementMemo> ();
	if (const GSErrCode err = ACAPI_Element_GetMemo (element.header.guid, &memo->memo, SlabPolygonMemoMask); err != NoError) {
		fields.result = CreateFailedExecutionResult (err, "Failed to modify slab geometry.");
		return fields;
	}
	if (GS::Optional<GS::ObjectState> failed = ApplySlabPolygonChange (memo->memo, element.slab.sideMat, outline, arcs, holes); failed.HasValue ()) {
		fields.result = failed;
		return fields;
	}
	const API_Guid guid = element.header.guid;
	const auto changeMemo = [memo, guid] () {
		if (const GSErrCode err = ACAPI_Element_ChangeMemo (guid, SlabPolygonMemoMask, &memo->memo); err != NoError)
			return GS::Optional<GS::ObjectState> (CreateFailedExecutionResult (err, "Failed to modify slab geometry."));
		return GS::Optional<GS::ObjectState> ();
	};
	if (!fields.changed) {
		// Only the polygon changes: the record is not written at all.
		GS::Optional<GS::ObjectState> failed = changeMemo ();
		// The result is set here, success included, because fields.changed is still false and no
		// record change will follow to produce one.
		fields.result = failed.HasValue () ? *failed : CreateSuccessfulExecutionResult ();
		return fields;
	}
	// The record goes first and the memo second, within the batch's handling of this item. A
	// failure of the memo change is handed back as the item's failed result.
	fields.afterChange = [changeMemo] (const API_Element&) { return changeMemo (); };
	return fields;
}

}

GS::ObjectState ModifySlabsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	static const ModifyKind slabs { "slabsWithDetails", "slab", "Modify Slabs", API_SlabID };
	// The stories are read once for the whole batch. The callback may hold them by reference
	// because it is passed to a call that ends before this function does.
	const StoryMap stories = GetStories ();
	return ExecuteModifyBatch (parameters, slabs, [&stories] (const GS::ObjectState& item, API_Element& element, API_Element& mask) {
		return ModifyOneSlab (item, element, mask, stories);
	});
}
