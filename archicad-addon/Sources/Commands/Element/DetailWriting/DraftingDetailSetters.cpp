// SetDetailsOfElements' fields of walls, zones, hatches, lines, polylines, arcs, circles, splines and hotspots.
#include "Commands/Element/DetailWriting/TypeSpecificDetails.hpp"
#include "Commands/Element/Common/HatchRecord.hpp"

#include "Commands/Element/Common/ZoneSettings.hpp"
#include "Converters/AttributeConverters.hpp"
#include "Converters/MemoHandles.hpp"
#include "Converters/PolygonConverters.hpp"
#include "Framework/CommandBase.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "Framework/ObjectItems.hpp"

#include <cmath>
#include <limits>

// Reads "linePenIndex", "lineTypeId" and "roomSeparator"; the flags say which were read, so the
// caller marks exactly those. A "lineTypeId" that names no line type sets refusal and reads nothing.
bool SetLineFamilySettingsFields (const GS::ObjectState& details, API_ExtendedPenType& linePen, API_AttributeIndex& lineType,
								  bool& roomSeparator, bool& penRead, bool& lineTypeRead, bool& separatorRead,
								  GS::Optional<GS::UniString>& refusal);

namespace {

GS::ObjectState InvalidAttributeItem (const char* field)
{
	return CreateErrorResponse (APIERR_BADPARS, InvalidAttributeReferenceMessage (field));
}

// When the field is absent, coord stays untouched and the answer is false. Callers can therefore
// pass the element's own field and set its mask bit on true alone.
bool GetDraftCoordinate (const GS::ObjectState& details, const char* field, API_Coord& coord)
{
	GS::ObjectState object;
	if (!details.Get (field, object))
		return false;
	coord = Get2DCoordinateFromObjectState (object);
	return true;
}

// An attribute id present under field: its index, or no value when it names no attribute of type.
bool LookUpDraftAttribute (const GS::ObjectState& details, const char* field, API_AttrTypeID type,
						   GS::Optional<API_AttributeIndex>& index)
{
	GS::ObjectState idObject;
	if (!details.Get (field, idObject))
		return false;
	// True says only that the field was present. Callers must also test index: true without a
	// value is an id to refuse, false is a field to leave alone.
	index = FindAttributeIndex (type, GetGuidFromObjectState (idObject));
	return true;
}

// Runs the line family reader and marks what it read in the record type's mask.
template <typename Record>
GS::Optional<GS::ObjectState> ApplyLineFamily (const GS::ObjectState& details, Record& record, API_Element& mask)
{
	bool penRead = false;
	bool lineTypeRead = false;
	bool separatorRead = false;
	GS::Optional<GS::UniString> refusal;
	SetLineFamilySettingsFields (details, record.linePen, record.ltypeInd, record.roomSeparator, penRead, lineTypeRead, separatorRead,
								 refusal);
	// Returns before any mask bit is set. The reader writes no setting on a refusal either, so
	// record and mask are both unchanged then.
	if (refusal.HasValue ())
		return CreateErrorResponse (APIERR_BADPARS, *refusal);
	if (penRead)
		ACAPI_ELEMENT_MASK_SET (mask, Record, linePen);
	if (lineTypeRead)
		ACAPI_ELEMENT_MASK_SET (mask, Record, ltypeInd);
	if (separatorRead)
		ACAPI_ELEMENT_MASK_SET (mask, Record, roomSeparator);
	return {};
}

// What a hatch item asks for, checked in full before anything of the hatch is written.
struct HatchRequest {
	GS::Optional<API_AttributeIndex> fillIndex;
	GS::Optional<API_AttributeIndex> buildingMaterial;
	GS::Optional<Int8>               roomSpecial;
	// ReadHatchRequest refuses a present id that was not found. After it succeeds, a true hasFill
	// or hasBuildingMaterial means that the matching index has a value, and ApplyHatchFill
	// dereferences it on that ground.
	bool                             hasFill = false;
	bool                             hasBuildingMaterial = false;
};

// Fills request without touching the hatch and stops at the first field it refuses. Absent fields
// leave their part of request at its default.
GS::Optional<GS::ObjectState> ReadHatchRequest (const GS::ObjectState& details, HatchRequest& request)
{
	request.hasFill = LookUpDraftAttribute (details, "fillId", API_FilltypeID, request.fillIndex);
	if (request.hasFill && !request.fillIndex.HasValue ())
		return InvalidAttributeItem ("fillId");
	request.hasBuildingMaterial = LookUpDraftAttribute (details, "buildingMaterialId", API_BuildingMaterialID, request.buildingMaterial);
	if (request.hasBuildingMaterial && !request.buildingMaterial.HasValue ())
		return InvalidAttributeItem ("buildingMaterialId");
	double special = 0.0;
	if (details.Get ("roomSpecial", special)) {
		// Truncated towards zero before the range test, so 127.9 passes as 127 and -128.9 as -128,
		// while 128.0 is refused. NaN and infinity fail isfinite, which keeps the cast to Int8
		// defined.
		const double truncated = std::trunc (special);
		if (!std::isfinite (truncated) || truncated < std::numeric_limits<Int8>::min () || truncated > std::numeric_limits<Int8>::max ())
			return CreateErrorResponse (APIERR_BADPARS, "roomSpecial must be between -128 and 127.");
		request.roomSpecial = static_cast<Int8> (truncated);
	}
	return {};
}

// The outline's closing coordinate, when it repeats the first, is dropped: the memo adds its own.
GS::Optional<GS::ObjectState> PrepareHatchPolygon (const GS::ObjectState& details, API_HatchType& hatch, API_Element& mask,
												   TypeSpecificChange& change)
{
	ObjectItems outline;
	if (!GetObjectItems (details, "coordinates", outline))
		return {};
	// A square given as 5 points with the first repeated becomes 4 points. A closed list of 3
	// points falls to 2, and the hatch then keeps the polygon it has.
	if (outline.GetSize () >= 2 && IsSame2DCoordinate (outline.GetFirst (), outline.GetLast ()))
		outline.Pop ();
	if (outline.GetSize () < 3)
		return {};
	ObjectItems arcs;
	ObjectItems holes;
	GetObjectItems (details, "arcs", arcs);
	GetObjectItems (details, "holes", holes);
	if (GS::Optional<GS::UniString> message = ValidateHoles (holes); message.HasValue ())
		return CreateErrorResponse (APIERR_BADPARS, *message);
	if (!BuildHatchPolygonMemo (outline, arcs, holes, hatch.poly, change.memo))
		return CreateErrorResponse (APIERR_MEMFULL, "Failed to allocate memory for the polygon of the hatch.");
	// The poly bit marks the counts in the record and the memo mask marks the tables.
	// SetDetailsOfElement hands the memo to Archicad only when memoMask is non-zero, so both are
	// needed to replace the polygon.
	ACAPI_ELEMENT_MASK_SET (mask, API_HatchType, poly);
	change.memoMask |= APIMemoMask_Polygon;
	return {};
}

// Each field given is written and marked by itself. The order counts: a fill pen clears its color
// flag and a color sets it again, so when an item gives both, the color wins and the pen is still
// stored.
void ApplyHatchPensAndColors (const GS::ObjectState& details, API_HatchType& hatch, API_Element& mask)
{
	bool flagsChanged = false;
	short pen = 0;
	if (details.Get ("contourPenIndex", pen)) {
		hatch.contPen.penIndex = pen;
		// Cleared so that no earlier override pen stands in for the new one; the fill pen and the
		// line pen are treated alike.
		hatch.contPen.colorOverridePenIndex = 0;
		ACAPI_ELEMENT_MASK_SET (mask, API_HatchType, contPen);
	}
	if (details.Get ("fillPenIndex", pen)) {
		hatch.fillPen.penIndex = pen;
		hatch.fillPen.colorOverridePenIndex = 0;
		// Turns off the RGB foreground, which would otherwise still take the place of the pen just
		// set.
		hatch.hatchFlags &= ~HatchRecord::ForegroundColorFlag;
		flagsChanged = true;
		ACAPI_ELEMENT_MASK_SET (mask, API_HatchType, fillPen);
	}
	if (details.Get ("fillBackgroundPenIndex", pen)) {
		hatch.fillBGPen = pen;
		hatch.hatchFlags &= ~HatchRecord::BackgroundColorFlag;
		flagsChanged = true;
		ACAPI_ELEMENT_MASK_SET (mask, API_HatchType, fillBGPen);
	}
	if (GetColor (details, "foregroundColor", hatch.foregroundRGB)) {
		hatch.hatchFlags |= HatchRecord::ForegroundColorFlag;
		flagsChanged = true;
		ACAPI_ELEMENT_MASK_SET (mask, API_HatchType, foregroundRGB);
	}
	if (GetColor (details, "backgroundColor", hatch.backgroundRGB)) {
		hatch.hatchFlags |= HatchRecord::BackgroundColorFlag;
		flagsChanged = true;
		ACAPI_ELEMENT_MASK_SET (mask, API_HatchType, backgroundRGB);
	}
	if (flagsChanged)
		ACAPI_ELEMENT_MASK_SET (mask, API_HatchType, hatchFlags);
}

void ApplyHatchFill (const HatchRequest& request, API_HatchType& hatch, API_Element& mask)
{
	if (request.hasFill) {
		hatch.fillInd = *request.fillIndex;
		ACAPI_ELEMENT_MASK_SET (mask, API_HatchType, fillInd);
	}
	if (request.hasBuildingMaterial) {
		hatch.buildingMaterial = *request.buildingMaterial;
		ACAPI_ELEMENT_MASK_SET (mask, API_HatchType, buildingMaterial);
	}
	// With just one of the two given, the fill kind follows it: fillId alone selects
	// FillKindAttribute, buildingMaterialId alone selects FillKindBuildingMaterial. With both, the
	// two indices are stored and the hatch keeps the kind it has.
	if (request.hasFill != request.hasBuildingMaterial) {
		hatch.fillKind = request.hasFill ? HatchRecord::FillKindAttribute : HatchRecord::FillKindBuildingMaterial;
		ACAPI_ELEMENT_MASK_SET (mask, API_HatchType, fillKind);
	}
}

// One open contour; slot 0 of the coordinates is unused, as in every memo polygon.
GS::Optional<GS::ObjectState> PreparePolyLineShape (const GS::ObjectState& details, API_PolyLineType& polyLine, API_Element& mask,
													TypeSpecificChange& change)
{
	ObjectItems coordinates;
	if (!GetObjectItems (details, "coordinates", coordinates) || coordinates.GetSize () < 2)
		return {};
	ObjectItems arcObjects;
	GetObjectItems (details, "arcs", arcObjects);
	// An open contour has no closing point: its arcs index its own points only.
	if (GS::Optional<GS::UniString> message = ValidatePolygonArcs (arcObjects, coordinates.GetSize () - 1, "arcs"); message.HasValue ())
		return CreateErrorResponse (APIERR_BADPARS, *message);
	const GS::Array<API_PolyArc> arcs = GetPolyArcs (arcObjects, 1);
	const Int32 n = static_cast<Int32> (coordinates.GetSize ());

	API_Coord**   coords = AllocateMemoArray<API_Coord> (n + 1);
	Int32**       pends = AllocateMemoArray<Int32> (2);
	API_PolyArc** parcs = AllocateMemoArray<API_PolyArc> (arcs.GetSize ());
	UInt32**      vertexIDs = AllocateMemoArray<UInt32> (n + 1);
	// The four allocations are checked together. On failure, those that worked are released here,
	// because change.memo does not hold them yet.
	if (coords == nullptr || pends == nullptr || parcs == nullptr || vertexIDs == nullptr) {
		KillMemoArray (coords);
		KillMemoArray (pends);
		KillMemoArray (parcs);
		KillMemoArray (vertexIDs);
		return CreateErrorResponse (APIERR_MEMFULL, "Failed to allocate memory for the polygon of the polyline.");
	}
	(*coords)[0] = { -1.0, 0.0 };
	(*vertexIDs)[0] = static_cast<UInt32> (n);
	// The input is 0-based and the memo 1-based, so point i comes from coordinates[i - 1]. Three
	// points give 4 coords entries, vertex ids 1 to 3 with the count 3 in slot 0, and the pends
	// values 0 and 3.
	for (Int32 i = 1; i <= n; i++) {
		(*coords)[i] = Get2DCoordinateFromObjectState (coordinates[i - 1]);
		(*vertexIDs)[i] = static_cast<UInt32> (i);
	}
	(*pends)[0] = 0;
	(*pends)[1] = n;
	for (UIndex i = 0; i < arcs.GetSize (); i++)
		(*parcs)[i] = arcs[i];

	// From here the tables belong to change.memo and must not be released in this function.
	// SetDetailsOfElement binds its ElementMemoGuard to that memo.
	change.memo.coords = coords;
	change.memo.pends = pends;
	change.memo.parcs = parcs;
	change.memo.vertexIDs = vertexIDs;
	change.memoMask |= APIMemoMask_Polygon;
	polyLine.poly.nCoords = n;
	polyLine.poly.nSubPolys = 1;
	polyLine.poly.nArcs = static_cast<Int32> (arcs.GetSize ());
	ACAPI_ELEMENT_MASK_SET (mask, API_PolyLineType, poly);
	return {};
}

}

bool SetLineFamilySettingsFields (const GS::ObjectState& details, API_ExtendedPenType& linePen, API_AttributeIndex& lineType,
								  bool& roomSeparator, bool& penRead, bool& lineTypeRead, bool& separatorRead,
								  GS::Optional<GS::UniString>& refusal)
{
	// Reset first, so that the flags are defined on every path, including the refusal that returns
	// before any of them is set.
	penRead = lineTypeRead = separatorRead = false;
	GS::Optional<API_AttributeIndex> lineTypeIndex;
	// The lookup comes before any write, so a refused line type leaves no changed pen behind.
	// SetSplineTypeSpecificDetails passes the element's own record and relies on this.
	if (LookUpDraftAttribute (details, "lineTypeId", API_LinetypeID, lineTypeIndex) && !lineTypeIndex.HasValue ()) {
		refusal = InvalidAttributeReferenceMessage ("lineTypeId");
		return false;
	}
	short pen = 0;
	if (details.Get ("linePenIndex", pen)) {
		linePen.penIndex = pen;
		linePen.colorOverridePenIndex = 0;
		penRead = true;
	}
	if (lineTypeIndex.HasValue ()) {
		lineType = *lineTypeIndex;
		lineTypeRead = true;
	}
	separatorRead = details.Get ("roomSeparator", roomSeparator);
	return penRead || lineTypeRead || separatorRead;
}

// Writes straight into the element, as nothing here is refused. Each field read marks its own mask
// bit, so absent fields keep what the wall has.
GS::Optional<GS::ObjectState> SetWallTypeSpecificDetails (const GS::ObjectState& details, API_Element& element, API_Element& mask,
														  TypeSpecificChange&)
{
	API_WallType& wall = element.wall;
	if (GetDraftCoordinate (details, "begCoordinate", wall.begC))
		ACAPI_ELEMENT_MASK_SET (mask, API_WallType, begC);
	if (GetDraftCoordinate (details, "endCoordinate", wall.endC))
		ACAPI_ELEMENT_MASK_SET (mask, API_WallType, endC);
	if (details.Get ("height", wall.height))
		ACAPI_ELEMENT_MASK_SET (mask, API_WallType, height);
	if (details.Get ("offset", wall.offset))
		ACAPI_ELEMENT_MASK_SET (mask, API_WallType, offset);
	// Only a trapezoid wall has two thicknesses of its own; other walls ignore them.
	if (wall.type == APIWtyp_Trapez) {
		// begThickness goes to thickness and endThickness to thickness1, the API's names for the
		// two ends.
		if (details.Get ("begThickness", wall.thickness))
			ACAPI_ELEMENT_MASK_SET (mask, API_WallType, thickness);
		if (details.Get ("endThickness", wall.thickness1))
			ACAPI_ELEMENT_MASK_SET (mask, API_WallType, thickness1);
	}
	return {};
}

GS::Optional<GS::ObjectState> SetZoneTypeSpecificDetails (const GS::ObjectState& details, API_Element& element, API_Element& mask,
														  TypeSpecificChange&)
{
	// On copies, so that a refused contour or fill leaves the settings read before it unwritten too.
	API_Element changed = element;
	API_Element changedMask = mask;
	if (GS::Optional<GS::ObjectState> error = ApplyZoneSettings (details, changed, changedMask); error.HasValue ())
		return error;
	// Only an automatic zone is found from its reference point; for a manual one the field is not
	// read and refPos stays. The test uses the copy, after ApplyZoneSettings has run on it.
	if (!changed.zone.manual && GetDraftCoordinate (details, "referencePosition", changed.zone.refPos))
		ACAPI_ELEMENT_MASK_SET (changedMask, API_ZoneType, refPos);
	if (GS::Optional<GS::UniString> message = ApplyZoneContourAndCoverFill (details, changed.zone, &changedMask); message.HasValue ())
		return CreateErrorResponse (APIERR_BADPARS, *message);
	// Reached only when nothing was refused, so element and mask change together or not at all.
	element = changed;
	mask = changedMask;
	return {};
}

// Reads and checks the attributes and roomSpecial, then builds the polygon, then writes the rest.
// Whatever can be refused comes before the pens, colors and fill, so these are written only once
// the item has passed; a new check belongs above them too.
GS::Optional<GS::ObjectState> SetHatchTypeSpecificDetails (const GS::ObjectState& details, API_Element& element, API_Element& mask,
														   TypeSpecificChange& change)
{
	HatchRequest request;
	if (GS::Optional<GS::ObjectState> error = ReadHatchRequest (details, request); error.HasValue ())
		return error;
	API_HatchType& hatch = element.hatch;
	if (GS::Optional<GS::ObjectState> error = PrepareHatchPolygon (details, hatch, mask, change); error.HasValue ())
		return error;
	ApplyHatchPensAndColors (details, hatch, mask);
	ApplyHatchFill (request, hatch, mask);
	if (request.roomSpecial.HasValue ()) {
		hatch.roomSpecial = *request.roomSpecial;
		ACAPI_ELEMENT_MASK_SET (mask, API_HatchType, roomSpecial);
	}
	if (details.Get ("showArea", hatch.showArea))
		ACAPI_ELEMENT_MASK_SET (mask, API_HatchType, showArea);
	return {};
}

// A refusal returns before the copy is stored, so the line keeps its settings. The mask is passed
// directly because ApplyLineFamily sets no bit when it refuses, and nothing after it can fail.
GS::Optional<GS::ObjectState> SetLineTypeSpecificDetails (const GS::ObjectState& details, API_Element& element, API_Element& mask,
														  TypeSpecificChange&)
{
	API_LineType changed = element.line;
	if (GS::Optional<GS::ObjectState> error = ApplyLineFamily (details, changed, mask); error.HasValue ())
		return error;
	if (GetDraftCoordinate (details, "begCoordinate", changed.begC))
		ACAPI_ELEMENT_MASK_SET (mask, API_LineType, begC);
	if (GetDraftCoordinate (details, "endCoordinate", changed.endC))
		ACAPI_ELEMENT_MASK_SET (mask, API_LineType, endC);
	element.line = changed;
	return {};
}

GS::Optional<GS::ObjectState> SetPolyLineTypeSpecificDetails (const GS::ObjectState& details, API_Element& element, API_Element& mask,
															  TypeSpecificChange& change)
{
	// The line family is checked first: a refused line type must not leave a prepared shape behind.
	API_PolyLineType changed = element.polyLine;
	API_Element changedMask = mask;
	if (GS::Optional<GS::ObjectState> error = ApplyLineFamily (details, changed, changedMask); error.HasValue ())
		return error;
	// Works on the copies too, since a refused arc or a failed allocation must also drop the pen
	// and line type already read. change.memo is filled only on success.
	if (GS::Optional<GS::ObjectState> error = PreparePolyLineShape (details, changed, changedMask, change); error.HasValue ())
		return error;
	element.polyLine = changed;
	mask = changedMask;
	return {};
}

// Serves arcs and circles, which share the record type API_ArcType but are separate members of
// API_Element. The reference target picks the member, and the mask macro names API_ArcType for
// both.
GS::Optional<GS::ObjectState> SetArcCircleTypeSpecificDetails (const GS::ObjectState& details, API_Element& element, API_Element& mask,
															   TypeSpecificChange&)
{
	const bool isArc = element.header.type.typeID != API_CircleID;
	API_ArcType& target = isArc ? element.arc : element.circle;
	API_ArcType arc = target;
	if (GS::Optional<GS::ObjectState> error = ApplyLineFamily (details, arc, mask); error.HasValue ())
		return error;
	if (GetDraftCoordinate (details, "origin", arc.origC))
		ACAPI_ELEMENT_MASK_SET (mask, API_ArcType, origC);
	if (details.Get ("radius", arc.r))
		ACAPI_ELEMENT_MASK_SET (mask, API_ArcType, r);
	if (details.Get ("angle", arc.angle))
		ACAPI_ELEMENT_MASK_SET (mask, API_ArcType, angle);
	if (details.Get ("ratio", arc.ratio))
		ACAPI_ELEMENT_MASK_SET (mask, API_ArcType, ratio);
	// A circle has no ends, so begAngle and endAngle are skipped for it; with isArc first in the
	// test, the fields are not even read.
	if (isArc && details.Get ("begAngle", arc.begAng))
		ACAPI_ELEMENT_MASK_SET (mask, API_ArcType, begAng);
	if (isArc && details.Get ("endAngle", arc.endAng))
		ACAPI_ELEMENT_MASK_SET (mask, API_ArcType, endAng);
	if (details.Get ("reflected", arc.reflected))
		ACAPI_ELEMENT_MASK_SET (mask, API_ArcType, reflected);
	target = arc;
	return {};
}

// Needs no copy: the line family is all that is changed on a spline here, and its refusal comes
// before any write.
GS::Optional<GS::ObjectState> SetSplineTypeSpecificDetails (const GS::ObjectState& details, API_Element& element, API_Element& mask,
															TypeSpecificChange&)
{
	return ApplyLineFamily (details, element.spline, mask);
}

GS::Optional<GS::ObjectState> SetHotspotTypeSpecificDetails (const GS::ObjectState& details, API_Element& element, API_Element& mask,
															 TypeSpecificChange&)
{
	API_HotspotType& hotspot = element.hotspot;
	if (GetDraftCoordinate (details, "position", hotspot.pos))
		ACAPI_ELEMENT_MASK_SET (mask, API_HotspotType, pos);
	if (details.Get ("height", hotspot.height))
		ACAPI_ELEMENT_MASK_SET (mask, API_HotspotType, height);
	if (details.Get ("penIndex", hotspot.pen))
		ACAPI_ELEMENT_MASK_SET (mask, API_HotspotType, pen);
	return {};
}
