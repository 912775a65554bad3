// CreatePolylines, CreateLineElements, CreateArcs, CreateCircles, CreateHotspots, CreateHatches and
// CreateSplines: the fields of one 2D drawing element on the creation pipeline.
#include "Commands/Element/Creation/CreationCommands.hpp"

#include "Commands/Element/Common/ElementCreationHelpers.hpp"
#include "Commands/Element/Common/HatchRecord.hpp"
#include "Converters/ArcAngles.hpp"
#include "Converters/AttributeConverters.hpp"
#include "Converters/MemoHandles.hpp"
#include "Converters/PolygonConverters.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "Framework/ObjectItems.hpp"

#include <initializer_list>

namespace {

// "floorInd" is the home story as given, not looked up; "layerIndex" only counts above 0.
GS::Optional<GS::ObjectState> DraftingApplyStoryAndLayer (const GS::ObjectState& item, API_Element& element)
{
	// Both ranges are checked before the first write, so a refused item leaves the story and layer
	// as they were.
	if (auto error = CheckFieldRanges<short> (item, { "floorInd" }); error.HasValue ())
		return error;
	if (auto error = CheckFieldRanges<Int32> (item, { "layerIndex" }); error.HasValue ())
		return error;
	// Without the field the element keeps the story it came with.
	item.Get ("floorInd", element.header.floorInd);
	Int32 layer = 0;
	// A layerIndex of 0 or below is not an error; it leaves the default layer in place.
	if (item.Get ("layerIndex", layer) && layer > 0)
		element.header.layer = API_AttributeIndex (layer);
	return {};
}

// A pen set from the input draws in its own colour: the colour override goes with it.
void DraftingSetPen (API_ExtendedPenType& pen, short index)
{
	pen.penIndex = index;
	pen.colorOverridePenIndex = 0;
}

// A missing field gives the origin (0, 0), not the coordinate that the defaults hold.
API_Coord DraftingCoordinate (const GS::ObjectState& item, const char* field)
{
	const GS::ObjectState* object = item.GetObject (field);
	return object != nullptr ? Get2DCoordinateFromObjectState (*object) : API_Coord {};
}

GS::ObjectState DraftingAttributeError (const GS::UniString& message)
{
	return CreateErrorResponse (APIERR_BADPARS, message);
}

// The line settings of lines, arcs, circles and splines.
GS::Optional<GS::ObjectState> SetLineFamilySettingsParameters (const GS::ObjectState& item, API_ExtendedPenType& pen,
																API_AttributeIndex& lineType, bool& roomSeparator)
{
	// The pen range and the line type are settled before anything is written, so an error leaves
	// the pen, line type and room separator unchanged.
	if (auto error = CheckFieldRanges<short> (item, { "linePenIndex" }); error.HasValue ())
		return error;
	bool               hasLineType = false;
	API_AttributeIndex lineTypeIndex;
	// hasLineType tells a field that was given from one that was not; without it the empty index
	// would overwrite the default line type.
	if (auto message = TryResolveAttributeField (item, "lineTypeId", API_LinetypeID, hasLineType, lineTypeIndex); message.HasValue ())
		return DraftingAttributeError (*message);

	short penIndex = 0;
	// A pen that is given is applied whatever its sign, unlike in CreatePolylines, where only a
	// pen above 0 counts.
	if (item.Get ("linePenIndex", penIndex))
		DraftingSetPen (pen, penIndex);
	if (hasLineType)
		lineType = lineTypeIndex;
	item.Get ("roomSeparator", roomSeparator);
	return {};
}

// One open contour: coordinates from entry 1, no closing point, the arcs on whole-polygon indices.
GS::Optional<GS::ObjectState> DraftingBuildPolyLineMemo (const GS::ObjectState& item, API_PolyLineType& polyLine, API_ElementMemo& memo)
{
	ObjectItems coordinates;
	ObjectItems arcObjects;
	GetObjectItems (item, "coordinates", coordinates);
	GetObjectItems (item, "arcs", arcObjects);
	// The angles are checked before any memory is allocated, so this refusal has nothing to free.
	if (auto message = ValidateArcAngles (arcObjects, "arcs"); message.HasValue ())
		return CreateErrorResponse (APIERR_BADPARS, *message);
	// The 1 is the entry at which the points start in the memo, as entry 0 stays unused.
	const GS::Array<API_PolyArc> arcs = GetPolyArcs (arcObjects, 1);
	const USize n = coordinates.GetSize ();

	// Three points need four entries: entry 0 unused and the points in 1 to 3. The contour ends
	// then read 0 and 3.
	API_Coord**   coords = AllocateMemoArray<API_Coord> (static_cast<Int64> (n) + 1);
	Int32**       pends = AllocateMemoArray<Int32> (2);
	API_PolyArc** parcs = arcs.IsEmpty () ? nullptr : AllocateMemoArray<API_PolyArc> (arcs.GetSize ());
	// A null parcs counts as a failure only when there are arcs to store. The new arrays are still
	// local here, so a failure frees just these and leaves the polygon in the memo whole.
	if (coords == nullptr || pends == nullptr || (parcs == nullptr && !arcs.IsEmpty ())) {
		KillMemoArray (coords);
		KillMemoArray (pends);
		KillMemoArray (parcs);
		return CreateErrorResponse (APIERR_MEMFULL, "Failed to allocate the polygon of the polyline.");
	}
	for (UIndex i = 0; i < n; ++i)
		(*coords)[i + 1] = Get2DCoordinateFromObjectState (coordinates[i]);
	(*pends)[0] = 0;
	(*pends)[1] = static_cast<Int32> (n);
	for (UIndex i = 0; i < arcs.GetSize (); ++i)
		(*parcs)[i] = arcs[i];

	// Whatever polygon the defaults' memo held goes; the vertex ids are Archicad's to number.
	KillMemoArray (memo.coords);
	// The old arrays are released before their fields are overwritten, as the memo holds the only
	// handles to them here.
	KillMemoArray (memo.pends);
	KillMemoArray (memo.parcs);
	KillMemoArray (memo.vertexIDs);
	// From here on the memo owns the new arrays, and this method must not free them.
	memo.coords = coords;
	memo.pends = pends;
	memo.parcs = parcs;
	// These counts must agree with the arrays above: for three points and one arc they are 3, 1
	// and 1.
	polyLine.poly.nCoords = static_cast<Int32> (n);
	polyLine.poly.nSubPolys = 1;
	polyLine.poly.nArcs = static_cast<Int32> (arcs.GetSize ());
	return {};
}

// A spline keeps its points from entry 0: no unused entry, no closing point; Archicad smooths
// the curve through them itself.
GS::Optional<GS::ObjectState> DraftingBuildSplineMemo (const GS::ObjectState& item, API_ElementMemo& memo)
{
	ObjectItems coordinates;
	GetObjectItems (item, "coordinates", coordinates);
	// Exactly one entry per point, where a polyline takes one more.
	API_Coord** coords = AllocateMemoArray<API_Coord> (coordinates.GetSize ());
	if (coords == nullptr)
		return CreateErrorResponse (APIERR_MEMFULL, "Failed to allocate the coordinates of the spline.");
	for (UIndex i = 0; i < coordinates.GetSize (); ++i)
		(*coords)[i] = Get2DCoordinateFromObjectState (coordinates[i]);
	// The old coordinates go only once the new array exists, so a failed allocation leaves the
	// memo as it was.
	KillMemoArray (memo.coords);
	memo.coords = coords;
	return {};
}

// Writes the pens and colours together with the flags that choose between them. The caller has
// already checked the ranges of the three pen fields.
void DraftingApplyHatchPensAndColors (const GS::ObjectState& item, API_HatchType& hatch)
{
	short pen = 0;
	if (item.Get ("contourPenIndex", pen))
		DraftingSetPen (hatch.contPen, pen);
	if (item.Get ("fillPenIndex", pen)) {
		DraftingSetPen (hatch.fillPen, pen);
		// Without this a foreground colour left by the defaults would still be in force and the
		// given pen would not show.
		hatch.hatchFlags &= ~HatchRecord::ForegroundColorFlag;
	}
	if (item.Get ("fillBackgroundPenIndex", pen)) {
		// This pen is a plain index with no colour override of its own, so it does not go through
		// DraftingSetPen.
		hatch.fillBGPen = pen;
		hatch.hatchFlags &= ~HatchRecord::BackgroundColorFlag;
	}
	// The colours come after the pens, so a colour wins over its pen.
	if (GetColor (item, "foregroundColor", hatch.foregroundRGB))
		hatch.hatchFlags |= HatchRecord::ForegroundColorFlag;
	if (GetColor (item, "backgroundColor", hatch.backgroundRGB))
		hatch.hatchFlags |= HatchRecord::BackgroundColorFlag;
}

// Either attribute alone decides what the hatch is drawn with; both keep the defaults' kind.
GS::Optional<GS::ObjectState> DraftingApplyHatchFill (const GS::ObjectState& item, API_HatchType& hatch)
{
	// Both attributes are resolved before either is written, so an error in the second leaves the
	// hatch's fill untouched.
	bool               hasFill = false;
	bool               hasMaterial = false;
	API_AttributeIndex fill;
	API_AttributeIndex material;
	if (auto message = TryResolveAttributeField (item, "fillId", API_FilltypeID, hasFill, fill); message.HasValue ())
		return DraftingAttributeError (*message);
	if (auto message = TryResolveAttributeField (item, "buildingMaterialId", API_BuildingMaterialID, hasMaterial, material); message.HasValue ())
		return DraftingAttributeError (*message);
	if (hasFill)
		hatch.fillInd = fill;
	if (hasMaterial)
		hatch.buildingMaterial = material;
	// The test holds when exactly one of the two was given. A fill alone selects the attribute
	// kind and a material alone the building material kind; with both or neither, the kind is not
	// touched.
	if (hasFill != hasMaterial)
		hatch.fillKind = hasFill ? HatchRecord::FillKindAttribute : HatchRecord::FillKindBuildingMaterial;
	return {};
}

}

// ---- CreatePolylines -----------------------------------------------------------------------

GS::Optional<GS::ObjectState> CreatePolylinesCommand::SetTypeSpecificParameters (API_Element& element, API_ElementMemo& memo,
																				   const StoryMap& /*stories*/, const GS::ObjectState& item) const
{
	// Story, layer, pen and line type are checked before the polygon is built, so a bad field is
	// refused without allocating anything.
	if (auto error = DraftingApplyStoryAndLayer (item, element); error.HasValue ())
		return error;
	if (auto error = CheckFieldRanges<short> (item, { "linePenIndex" }); error.HasValue ())
		return error;
	if (auto error = CheckFieldRanges<Int32> (item, { "lineTypeIndex" }); error.HasValue ())
		return error;

	API_PolyLineType& polyLine = element.polyLine;
	short             pen = 0;
	// A pen of 0 or below keeps the default pen; the line type index below follows the same rule.
	if (item.Get ("linePenIndex", pen) && pen > 0)
		DraftingSetPen (polyLine.linePen, pen);
	Int32 lineType = 0;
	if (item.Get ("lineTypeIndex", lineType) && lineType > 0)
		polyLine.ltypeInd = API_AttributeIndex (lineType);
	// The flag is raised only when a weight was given; otherwise the weight settings of the
	// defaults stay as they are.
	if (item.Get ("penWeightMm", polyLine.penWeight))
		polyLine.overridePenWeight = true;
	item.Get ("roomSeparator", polyLine.roomSeparator);
	return DraftingBuildPolyLineMemo (item, polyLine, memo);
}

// ---- CreateLineElements --------------------------------------------------------------------

GS::Optional<GS::ObjectState> CreateLineElementsCommand::SetTypeSpecificParameters (API_Element& element, API_ElementMemo& /*memo*/,
																					  const StoryMap& /*stories*/, const GS::ObjectState& item) const
{
	// A line has its whole geometry in the element record, so the memo is not used.
	if (auto error = DraftingApplyStoryAndLayer (item, element); error.HasValue ())
		return error;
	API_LineType& line = element.line;
	// Both ends are written for each item; one that is not given lands on the origin.
	line.begC = DraftingCoordinate (item, "begCoordinate");
	line.endC = DraftingCoordinate (item, "endCoordinate");
	return SetLineFamilySettingsParameters (item, line.linePen, line.ltypeInd, line.roomSeparator);
}

// ---- CreateArcs and CreateCircles ----------------------------------------------------------

namespace {

// Circular, not elliptic: the main axis along x and an axis ratio of 1.
void DraftingApplyCircleGeometry (const GS::ObjectState& item, API_ArcType& arc)
{
	arc.origC = DraftingCoordinate (item, "origin");
	// Without the field the default radius stays, whereas the origin is set in any case.
	item.Get ("radius", arc.r);
	arc.angle = 0.0;
	arc.ratio = 1.0;
}

}

GS::Optional<GS::ObjectState> CreateArcsCommand::SetTypeSpecificParameters (API_Element& element, API_ElementMemo& /*memo*/,
																			 const StoryMap& /*stories*/, const GS::ObjectState& item) const
{
	if (auto error = DraftingApplyStoryAndLayer (item, element); error.HasValue ())
		return error;
	API_ArcType& arc = element.arc;
	DraftingApplyCircleGeometry (item, arc);
	// The angles are stored as given, with no conversion and no ordering, and a missing one keeps
	// its default.
	item.Get ("begAngle", arc.begAng);
	item.Get ("endAngle", arc.endAng);
	return SetLineFamilySettingsParameters (item, arc.linePen, arc.ltypeInd, arc.roomSeparator);
}

GS::Optional<GS::ObjectState> CreateCirclesCommand::SetTypeSpecificParameters (API_Element& element, API_ElementMemo& /*memo*/,
																				const StoryMap& /*stories*/, const GS::ObjectState& item) const
{
	if (auto error = DraftingApplyStoryAndLayer (item, element); error.HasValue ())
		return error;
	API_CircleType& circle = element.circle;
	// The circle record fits the helper's API_ArcType parameter, so arcs and circles share the
	// same geometry code. A circle differs in that no begin or end angle is read.
	DraftingApplyCircleGeometry (item, circle);
	return SetLineFamilySettingsParameters (item, circle.linePen, circle.ltypeInd, circle.roomSeparator);
}

// ---- CreateHotspots ------------------------------------------------------------------------

GS::Optional<GS::ObjectState> CreateHotspotsCommand::SetTypeSpecificParameters (API_Element& element, API_ElementMemo& /*memo*/,
																				 const StoryMap& /*stories*/, const GS::ObjectState& item) const
{
	if (auto error = DraftingApplyStoryAndLayer (item, element); error.HasValue ())
		return error;
	// Checked before the position and height are written, so a bad pen leaves the hotspot's own
	// fields alone.
	if (auto error = CheckFieldRanges<short> (item, { "penIndex" }); error.HasValue ())
		return error;
	API_HotspotType& hotspot = element.hotspot;
	hotspot.pos = DraftingCoordinate (item, "position");
	item.Get ("height", hotspot.height);
	// The hotspot's pen is a plain index without a colour override, so it is read straight into
	// the record.
	item.Get ("penIndex", hotspot.pen);
	return {};
}

// ---- CreateHatches -------------------------------------------------------------------------

GS::Optional<GS::ObjectState> CreateHatchesCommand::SetTypeSpecificParameters (API_Element& element, API_ElementMemo& memo,
																				const StoryMap& /*stories*/, const GS::ObjectState& item) const
{
	// All numeric ranges, arc angles and holes are checked before the polygon is built. The fill
	// and building material are resolved afterwards, so an error there returns with the new
	// polygon already in the caller's memo.
	if (auto error = DraftingApplyStoryAndLayer (item, element); error.HasValue ())
		return error;
	if (auto error = CheckFieldRanges<short> (item, { "contourPenIndex", "fillPenIndex", "fillBackgroundPenIndex" }); error.HasValue ())
		return error;
	if (auto error = CheckFieldRanges<Int8> (item, { "roomSpecial" }); error.HasValue ())
		return error;

	API_HatchType&             hatch = element.hatch;
	ObjectItems coordinates;
	ObjectItems arcs;
	ObjectItems holes;
	GetObjectItems (item, "coordinates", coordinates);
	GetObjectItems (item, "arcs", arcs);
	GetObjectItems (item, "holes", holes);
	if (auto message = ValidateArcAngles (arcs, "arcs"); message.HasValue ())
		return CreateErrorResponse (APIERR_BADPARS, *message);
	if (auto message = ValidateHoles (holes); message.HasValue ())
		return CreateErrorResponse (APIERR_BADPARS, *message);
	// Fills two places that belong together: the counts in hatch.poly and the arrays in the memo.
	if (!BuildHatchPolygonMemo (coordinates, arcs, holes, hatch.poly, memo))
		return CreateErrorResponse (APIERR_MEMFULL, "Failed to allocate the polygon of the hatch.");

	// Runs after the pen range check above, which it depends on.
	DraftingApplyHatchPensAndColors (item, hatch);
	if (auto error = DraftingApplyHatchFill (item, hatch); error.HasValue ())
		return error;
	item.Get ("roomSpecial", hatch.roomSpecial);
	item.Get ("showArea", hatch.showArea);
	return {};
}

// ---- CreateSplines -------------------------------------------------------------------------

GS::Optional<GS::ObjectState> CreateSplinesCommand::SetTypeSpecificParameters (API_Element& element, API_ElementMemo& memo,
																				const StoryMap& /*stories*/, const GS::ObjectState& item) const
{
	if (auto error = DraftingApplyStoryAndLayer (item, element); error.HasValue ())
		return error;
	API_SplineType& spline = element.spline;
	item.Get ("closed", spline.closed);
	// Set for each spline because the item supplies only points and no tangents.
	spline.autoSmooth = true;
	if (auto error = SetLineFamilySettingsParameters (item, spline.linePen, spline.ltypeInd, spline.roomSeparator); error.HasValue ())
		return error;
	// Comes last, so an error in the line settings is returned before the memo's coordinates are
	// replaced.
	return DraftingBuildSplineMemo (item, memo);
}
