// Structure choice, polygon memos and attribute lookups of the element commands.
#include "ElementCreationHelpers.hpp"
#include "Commands/Element/Common/ModifyBatch.hpp"

#include "ACAPI/APIDatabases.hpp"
#include "ACAPI/APIElementMemo.hpp"
#include "ACAPI/APIElementRecords.hpp"
#include "ACAPI/APIErrors.hpp"
#include "Converters/ArcAngles.hpp"
#include "Converters/AttributeConverters.hpp"
#include "Converters/MemoHandles.hpp"
#include "Converters/PolygonConverters.hpp"
#include "Framework/CommandBase.hpp"
#include "Framework/ObjectItems.hpp"

#include <algorithm>

namespace {

// Grows nothing: a table of the wanted size is kept as it is, any other is replaced by a
// zero-filled one. False when the allocation fails.
template <typename T>
bool CreationHelpersSizeTable (T**& table, USize slots)
{
	// A kept table also keeps its old content, so callers must write each slot they rely on. The
	// null test comes first because the count is meant for an existing table.
	if (table != nullptr && MemoHandleCount (table) == slots)
		return true;
	KillMemoArray (table);
	table = AllocateMemoArray<T> (slots);
	return table != nullptr;
}

}

// Keeps three outcomes apart: no message with present false means the field is not there as an
// object, no message with present true means index is resolved, and a message means the reference
// was given but matches no attribute.
GS::Optional<GS::UniString> TryResolveAttributeField (const GS::ObjectState& item, const char* field, API_AttrTypeID type,
													  bool& present, API_AttributeIndex& index)
{
	const GS::ObjectState* idObject = item.GetObject (field);
	present = idObject != nullptr;
	if (!present)
		return {};
	if (!ResolveAttributeIndex (*idObject, type, index))
		return InvalidAttributeReferenceMessage (field);
	return {};
}

// Turns the optional fields into one structure kind: 1 basic, 2 composite, 3 profile. When neither
// a structure type nor an attribute is given, selection.type is not written, which callers read as
// "leave the structure alone".
GS::Optional<GS::UniString> ParseStructureSelection (const GS::ObjectState& item, bool allowProfile, StructureSelection& selection)
{
	GS::UniString structureType;
	const bool hasStructureType = item.Get ("structureType", structureType);

	// All three references are resolved before their combination is judged, so an unresolvable one
	// is reported ahead of a conflict.
	bool hasMaterial = false;
	bool hasComposite = false;
	bool hasProfile = false;
	if (auto message = TryResolveAttributeField (item, "buildingMaterialId", API_BuildingMaterialID, hasMaterial, selection.buildingMaterialIndex); message.HasValue ())
		return message;
	if (auto message = TryResolveAttributeField (item, "compositeId", API_CompWallID, hasComposite, selection.compositeIndex); message.HasValue ())
		return message;
	if (auto message = TryResolveAttributeField (item, "profileId", API_ProfileID, hasProfile, selection.profileIndex); message.HasValue ())
		return message;

	// Each bool counts as 0 or 1, so a sum above 1 means at least two were given.
	if (int (hasMaterial) + int (hasComposite) + int (hasProfile) > 1)
		return GS::UniString ("Only one of 'buildingMaterialId', 'compositeId' or 'profileId' may be provided at a time.");
	if (hasProfile && !allowProfile)
		return GS::UniString ("'profileId' is not supported for this element type.");

	// An explicit type needs no attribute beside it. "Composite" alone selects 2 and leaves
	// compositeIndex unwritten, and ApplyShellLikeStructure then keeps the element's own
	// composite.
	if (hasStructureType) {
		if (structureType == "Basic") {
			if (hasComposite || hasProfile)
				return GS::UniString ("'structureType=Basic' cannot be combined with 'compositeId' or 'profileId'.");
			selection.type = 1;
		} else if (structureType == "Composite") {
			if (hasMaterial || hasProfile)
				return GS::UniString ("'structureType=Composite' cannot be combined with 'buildingMaterialId' or 'profileId'.");
			selection.type = 2;
		} else if (structureType == "Profile") {
			if (!allowProfile)
				return GS::UniString ("'structureType=Profile' is not supported for this element type.");
			if (hasMaterial || hasComposite)
				return GS::UniString ("'structureType=Profile' cannot be combined with 'buildingMaterialId' or 'compositeId'.");
			selection.type = 3;
		} else {
			return GS::UniString ("Invalid 'structureType'. Use 'Basic', 'Composite' or 'Profile'.");
		}
		return {};
	}
	// With no explicit type, the one attribute given decides; at most one flag can be true here.
	if (hasMaterial)
		selection.type = 1;
	else if (hasComposite)
		selection.type = 2;
	else if (hasProfile)
		selection.type = 3;
	return {};
}

// The type, material and composite parameters refer to fields of the element itself, as
// ApplySlabStructure passes them, so writing them changes the element and they can be marked in
// the mask. A null mask skips the marking.
GS::Optional<GS::UniString> ApplyShellLikeStructure (const GS::ObjectState& item, API_Element& element, API_Element* mask,
													 API_ModelElemStructureType& type, API_AttributeIndex& buildingMaterial,
													 API_AttributeIndex& composite, bool& changed)
{
	// Passing false refuses profiles, so the selection can only be 1, 2 or unset below.
	StructureSelection selection;
	if (auto message = ParseStructureSelection (item, false, selection); message.HasValue ())
		return message;
	if (selection.type == 2) {
		type = API_CompositeStructure;
		// Index 0 stands for no attribute given, and the element's current composite stays in
		// place.
		if (selection.compositeIndex != API_AttributeIndex (0))
			composite = selection.compositeIndex;
	} else if (selection.type == 1) {
		type = API_BasicStructure;
		if (selection.buildingMaterialIndex != API_AttributeIndex (0))
			buildingMaterial = selection.buildingMaterialIndex;
		// A basic structure clears the composite, while the composite branch leaves the building
		// material as it was.
		composite = API_AttributeIndex (0);
	} else {
		// Nothing about the structure was given: the mask is untouched and changed keeps the value
		// the caller had.
		return {};
	}
	// All three fields are marked together, whichever branch ran, so that the cleared composite is
	// carried along with the new type.
	if (mask != nullptr) {
		MarkElementField (element, *mask, type);
		MarkElementField (element, *mask, buildingMaterial);
		MarkElementField (element, *mask, composite);
	}
	changed = true;
	return {};
}

GS::Optional<GS::UniString> ApplySlabStructure (API_Element& slab, API_Element* mask, const GS::ObjectState& item, bool& changed)
{
	return ApplyShellLikeStructure (item, slab, mask, slab.slab.modelElemStructureType, slab.slab.buildingMaterial, slab.slab.composite, changed);
}

// Appends one closed contour to the memo tables and moves the three counters on for the next. A
// square starting at slot 1 fills slots 1 to 4, repeats its first point in slot 5, stores 5 as the
// contour's end and leaves the coordinate counter at 6. Outline and holes must therefore be added
// in sequence with the same counters.
void AddPolyToMemo (const ObjectItems& coordinates, const ObjectItems& arcs,
					Int32& coordinateCounter, Int32& arcCounter, Int32& contourCounter, API_ElementMemo& memo,
					const API_EdgeTrimID* edgeTrim, const APIOptional<API_AttributeIndex>* sideMaterial, bool numberVertices)
{
	// The tables are written only as far as they really go, whatever the caller sized them for.
	const Int64 coordSlots = MemoHandleCount (memo.coords);
	const Int64 zSlots = MemoHandleCount (memo.meshPolyZ);
	const Int64 idSlots = MemoHandleCount (memo.vertexIDs);
	const Int64 trimSlots = MemoHandleCount (memo.edgeTrims);
	const Int64 materialSlots = MemoHandleCount (memo.sideMaterials);
	const bool  giveMaterial = sideMaterial != nullptr && sideMaterial->HasValue ();

	// Remembered for closing the contour and for placing its arcs; the counter itself moves on in
	// the loop.
	const Int32 start = coordinateCounter;
	for (const GS::ObjectState& coordinate : coordinates) {
		const Int64 slot = coordinateCounter;
		if (slot < coordSlots)
			(*memo.coords)[slot] = Get2DCoordinateFromObjectState (coordinate);
		if (edgeTrim != nullptr && slot < trimSlots)
			(*memo.edgeTrims)[slot].sideType = *edgeTrim;
		if (giveMaterial && slot < materialSlots)
			(*memo.sideMaterials)[slot] = sideMaterial->Get ();
		// The height is read straight into the slot, so only tables with meshPolyZ slots look at
		// "z".
		if (slot < zSlots)
			coordinate.Get ("z", (*memo.meshPolyZ)[slot]);
		if (numberVertices && slot < idSlots)
			(*memo.vertexIDs)[slot] = static_cast<UInt32> (slot);
		// Advances even when a table is too short for the slot, so the counters keep describing
		// the full polygon.
		++coordinateCounter;
	}

	const Int64 closing = coordinateCounter;
	// The closing point repeats the contour's first one, and the IDs, trims and materials below
	// follow the same pattern. Input contours must therefore come without their own closing point.
	if (start >= 0 && closing < coordSlots && start < coordSlots)
		(*memo.coords)[closing] = (*memo.coords)[start];
	if (start >= 0 && closing < zSlots)
		(*memo.meshPolyZ)[closing] = (*memo.meshPolyZ)[start];
	if (start >= 0 && closing < idSlots)
		(*memo.vertexIDs)[closing] = (*memo.vertexIDs)[start];
	if (edgeTrim != nullptr && start >= 0 && closing < trimSlots)
		(*memo.edgeTrims)[closing] = (*memo.edgeTrims)[start];
	if (giveMaterial && start >= 0 && closing < materialSlots)
		(*memo.sideMaterials)[closing] = (*memo.sideMaterials)[start];

	// The end of a contour is the slot of its closing point, which is why this is stored before
	// the counter steps past it.
	if (contourCounter >= 0 && static_cast<Int64> (contourCounter) < MemoHandleCount (memo.pends))
		(*memo.pends)[contourCounter] = coordinateCounter;
	++coordinateCounter;
	++contourCounter;

	const Int64 arcSlots = MemoHandleCount (memo.parcs);
	// The contour's first slot is passed along because the arcs are given relative to their own
	// contour, while the memo numbers the points of all contours in one run.
	for (const API_PolyArc& arc : GetPolyArcs (arcs, start)) {
		if (arcCounter >= 0 && static_cast<Int64> (arcCounter) < arcSlots)
			(*memo.parcs)[arcCounter] = arc;
		++arcCounter;
	}
}

// Checks the outline and holes and counts what the memo must hold, without touching any memo. It
// may shorten the caller's coordinates by the closing point, so the same list must be used for
// filling afterwards.
GS::Optional<GS::UniString> CollectPolygonContours (ObjectItems& coordinates, const ObjectItems& arcs,
													const ObjectItems& holes, const char* tooFewMessage,
													PolygonContours& contours)
{
	if (coordinates.GetSize () < 3)
		return GS::UniString (tooFewMessage);
	// AddPolyToMemo adds the closing point itself; keeping a given one would store that point
	// twice. A square given as five points becomes four.
	if (IsSame2DCoordinate (coordinates.GetFirst (), coordinates.GetLast ()))
		coordinates.Pop ();
	if (auto message = ValidateArcAngles (arcs, "polygonArcs"); message.HasValue ())
		return message;
	if (auto message = ValidateHoles (holes); message.HasValue ())
		return message;
	contours.holes.Clear ();
	// The extra one is the closing slot. A 4-point outline with a 3-point hole counts 5 + 4 = 9.
	contours.coordinateCount = static_cast<Int64> (coordinates.GetSize ()) + 1;
	// Only the number of arcs matters here, so the start index is arbitrary; the real one is used
	// while filling.
	contours.arcCount = GetPolyArcs (arcs, 1).GetSize ();
	for (const GS::ObjectState& hole : holes) {
		PolygonContour contour;
		// A hole without usable geometry is left out of both the list and the counts, which keeps
		// the two in step.
		if (!GetHoleGeometry (hole, contour.coordinates, contour.arcs))
			continue;
		contours.coordinateCount += static_cast<Int64> (contour.coordinates.GetSize ()) + 1;
		contours.arcCount += GetPolyArcs (contour.arcs, 1).GetSize ();
		// Moved last, because the counts above still read the contour.
		contours.holes.Push (std::move (contour));
	}
	return GS::NoValue;
}

// Works in a fixed order: validate and count, size the tables, set the record's counts, then fill.
// A refused outline or hole leaves the slab and memo untouched. Running out of memory leaves the
// slab's counts as they were, though some memo tables may already be replaced.
GS::Optional<GS::UniString> BuildSlabMemoFromGeometry (API_Element& slab, API_ElementMemo& memo, ObjectItems& coordinates,
													   const ObjectItems& arcs, const ObjectItems& holes,
													   GSErrCode* allocationError)
{
	PolygonContours contours;
	if (auto message = CollectPolygonContours (coordinates, arcs, holes, "'polygonOutline' must contain at least 3 coordinates.", contours);
		message.HasValue ())
		return message;
	const Int64 coordinateCount = contours.coordinateCount;
	const Int64 arcCount = contours.arcCount;
	const Int64 contourCount = contours.ContourCount ();
	// Checked while the counts are still 64-bit, before they are narrowed for the table sizes and
	// the record.
	if (!contours.FitsMemo ()) {
		if (allocationError != nullptr)
			*allocationError = APIERR_MEMFULL;
		return GS::UniString ("The slab polygon is too large.");
	}

	// One slot more than the count, because slot 0 holds no point: 9 coordinates take 10 slots.
	// The contour ends have the same leading slot.
	const USize slots = static_cast<USize> (coordinateCount + 1);
	bool allocated = CreationHelpersSizeTable (memo.coords, slots) && CreationHelpersSizeTable (memo.vertexIDs, slots) &&
					 CreationHelpersSizeTable (memo.edgeTrims, slots) && CreationHelpersSizeTable (memo.sideMaterials, slots) &&
					 CreationHelpersSizeTable (memo.pends, static_cast<USize> (contourCount + 1));
	if (allocated) {
		// A polygon without arcs drops the arc table, so arcs of an earlier outline cannot stay
		// behind.
		if (arcCount > 0)
			allocated = CreationHelpersSizeTable (memo.parcs, static_cast<USize> (arcCount));
		else
			KillMemoArray (memo.parcs);
	}
	if (!allocated) {
		if (allocationError != nullptr)
			*allocationError = APIERR_MEMFULL;
		return GS::UniString ("Not enough memory for the slab polygon.");
	}

	slab.slab.poly.nCoords = static_cast<Int32> (coordinateCount);
	slab.slab.poly.nSubPolys = static_cast<Int32> (contourCount);
	slab.slab.poly.nArcs = static_cast<Int32> (arcCount);

	// Points and contours start at 1 because their slot 0 is reserved, while arcs start at 0.
	Int32 coordinateCounter = 1;
	Int32 arcCounter = 0;
	Int32 contourCounter = 1;
	const API_EdgeTrimID                  trimKind = APIEdgeTrim_Vertical;
	// Every edge of the outline and holes gets the slab's own side material, if it has one, and a
	// vertical trim.
	const APIOptional<API_AttributeIndex> sideMaterial = slab.slab.sideMat;
	(*memo.pends)[0] = 0;
	// The outline has to be the first contour and the holes follow it. For the 4-point outline and
	// 3-point hole, the contour ends become 0, 5, 9.
	AddPolyToMemo (coordinates, arcs, coordinateCounter, arcCounter, contourCounter, memo, &trimKind, &sideMaterial, true);
	for (const PolygonContour& hole : contours.holes)
		AddPolyToMemo (hole.coordinates, hole.arcs, coordinateCounter, arcCounter, contourCounter, memo, &trimKind, &sideMaterial, true);

	// Slot 0 of the vertex IDs carries the highest ID in use. In the same example the IDs are 1 to
	// 4 and 6 to 8, since the closing slots 5 and 9 repeat 1 and 6, so slot 0 gets 8.
	UInt32 largest = 0;
	for (Int64 slot = 1; slot <= coordinateCount; ++slot)
		largest = std::max (largest, (*memo.vertexIDs)[slot]);
	(*memo.vertexIDs)[0] = largest;
	return {};
}

// The index is written only when the attribute is found, so a failed lookup leaves the caller's
// value in place.
bool ResolveAttributeIndex (const GS::ObjectState& idObject, API_AttrTypeID type, API_AttributeIndex& index)
{
	const GS::Optional<API_AttributeIndex> found = FindAttributeIndex (type, GetGuidFromObjectState (idObject));
	if (!found.HasValue ())
		return false;
	index = found.Get ();
	return true;
}

bool SegmentSection::IsEmpty () const
{
	return !width.HasValue () && !height.HasValue () && !circleBased.HasValue () && !linked.HasValue () && !profile.HasValue () &&
		   !material.HasValue ();
}

// Only the values present in the section are written, so the segment keeps its other settings. A
// profile wins over a building material when both are present.
void ApplySegmentSection (const SegmentSection& section, API_AssemblySegmentData& segment)
{
	if (section.linked.HasValue ())
		segment.isWidthAndHeightLinked = section.linked.Get ();
	if (section.width.HasValue ())
		segment.nominalWidth = section.width.Get ();
	if (section.height.HasValue ())
		segment.nominalHeight = section.height.Get ();
	if (section.circleBased.HasValue ())
		segment.circleBased = section.circleBased.Get ();
	if (section.profile.HasValue ()) {
		segment.modelElemStructureType = API_ProfileStructure;
		segment.profileAttr = section.profile.Get ();
		// Has to come after the circleBased assignment above: a profiled segment ends up not
		// circle based even if the item asked for it.
		segment.circleBased = false;
	} else if (section.material.HasValue ()) {
		segment.modelElemStructureType = API_BasicStructure;
		segment.buildingMaterial = section.material.Get ();
	}
}

// Reads only the dimensions and flags. Profile and material are not set here, so a caller that
// wants them has to fill them in before ApplySegmentSection. The height's field name is a
// parameter because it differs between items.
SegmentSection ReadSegmentSection (const GS::ObjectState& item, const char* heightField)
{
	SegmentSection section;
	// Shared by the reads below; each value is taken over only when its own Get succeeds, so an
	// absent field stays empty and does not become 0.
	double number = 0.0;
	bool   flag = false;
	if (item.Get ("width", number))
		section.width = number;
	if (item.Get (heightField, number))
		section.height = number;
	if (item.Get ("circleBased", flag))
		section.circleBased = flag;
	if (item.Get ("isWidthAndHeightLinked", flag))
		section.linked = flag;
	return section;
}

GS::Optional<GS::ObjectState> LoadElementOfItem (const GS::ObjectState& item, API_Element& element)
{
	const GS::ObjectState* elementId = item.GetObject ("elementId");
	if (elementId == nullptr)
		return CreateFailedExecutionResult (APIERR_BADPARS, "elementId is missing");
	// Cleared first, so that nothing of an earlier element remains and the lookup goes by the GUID
	// alone.
	element = {};
	element.header.guid = GetGuidFromObjectState (*elementId);
	if (const GSErrCode err = ACAPI_Element_Get (&element); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to find the element");
	return GS::NoValue;
}

// Switches automatic text replacement off for the lifetime of the object and remembers the
// previous setting for the destructor.
AutoTextOffScope::AutoTextOffScope ()
{
	if (ACAPI_AutoText_GetAutoTextFlag (&flag) != NoError)
		return;
	// Set only once the current flag is known. If reading it fails, the setting is not changed.
	saved = true;
	bool off = false;
	ACAPI_AutoText_ChangeAutoTextFlag (&off);
}

AutoTextOffScope::~AutoTextOffScope ()
{
	// Puts back the remembered value, which may itself have been off, on every way out of the
	// scope.
	if (saved)
		ACAPI_AutoText_ChangeAutoTextFlag (&flag);
}

// Lets callers that own an array use the version above, which works on ObjectItems.
GS::Optional<GS::UniString> BuildSlabMemoFromGeometry (API_Element& slab, API_ElementMemo& memo, GS::Array<GS::ObjectState>& coordinates,
													   const ObjectItems& arcs, const ObjectItems& holes, GSErrCode* allocationError)
{
	ObjectItems outline (coordinates);
	GS::Optional<GS::UniString> message = BuildSlabMemoFromGeometry (slab, memo, outline, arcs, holes, allocationError);
	// Dropping a closing point shortens only the view, so the array is cut to match, for example
	// from 5 to 4. This happens even when a message is returned.
	coordinates.SetSize (outline.GetSize ());
	return message;
}
