// The "details" of zones, hatches, lines, polylines, arcs, circles and splines.
#include "Commands/Element/Details/ElementDetailWriters.hpp"
#include "Converters/CharFields.hpp"
#include "Commands/Element/Common/HatchRecord.hpp"

#include "Converters/AttributeConverters.hpp"
#include "Converters/MemoHandles.hpp"
#include "Converters/PolygonConverters.hpp"
#include "Framework/CommandBase.hpp"

#include <algorithm>
#include <string>

namespace {

// A fixed-size UTF-16 field up to its terminator, never past the field when the terminator is missing.
void AddDraftingStoryLevel (const API_Element& element, const StoryMap& stories, GS::ObjectState& details)
{
	// Lines, hatches, arcs and the like go in with an offset of 0.0, so the value depends on the
	// floor index and the stories alone. A zone has a bottom offset of its own and therefore calls
	// GetZPos directly.
	details.Add ("zCoordinate", GetZPos (element.header.floorInd, 0.0, stories));
}

// A spline's points are its memo's coordinate list as it stands: unlike a polygon's, the list
// holds no unused first entry.
void AddSplinePoints (const API_Guid& spline, GS::ObjectState& details, ReadCheck& reads)
{
	// The coordinate handle used below belongs to this memo, so the memo has to stay in scope
	// until the last point is written.
	FetchedElementMemo memo (spline, APIMemoMask_Polygon);
	// The two cases differ for the caller: a failed read is noted in reads, while a memo that
	// simply has no coordinate list is not an error. Both return before the list is opened, so
	// "coordinates" is then absent from the details.
	if (reads.Note (memo.GetError ()) || memo.Get ().coords == nullptr)
		return;
	API_Coord** coords = memo.Get ().coords;
	const auto points = details.AddList<GS::ObjectState> ("coordinates");
	for (USize i = 0, n = MemoHandleCount (coords); i < n; ++i)
		points (Create2DCoordinateObjectState ((*coords)[i]));
}

}

// Takes the single values instead of an element because lines, polylines, arcs and splines keep
// them in different record types.
void AddLineFamilySettingsDetails (GS::ObjectState& details, const API_ExtendedPenType& pen, API_AttributeIndex lineType, bool roomSeparator,
								   ReadCheck& reads)
{
	details.Add ("roomSeparator", roomSeparator);
	// Pen numbers are cast to Int32 here and in the zone and hatch writers, so that pens have one
	// integer type in the output whatever the record's field type is.
	details.Add ("linePenIndex", static_cast<Int32> (pen.penIndex));
	details.Add ("lineTypeId", CreateAttributeIdObjectState (API_LinetypeID, lineType, reads));
}

// Pens and attribute ids are written even when "use" is false, so a reader has to look at "use"
// before taking them as in effect.
void AddZoneContourAndCoverFill (const API_ZoneType& zone, GS::ObjectState& details, ReadCheck& reads)
{
	GS::ObjectState contour;
	contour.Add ("use", zone.useContourLine);
	contour.Add ("pen", static_cast<Int32> (zone.contourPen));
	contour.Add ("lineTypeId", CreateAttributeIdObjectState (API_LinetypeID, zone.contourLineType, reads));
	// The object is moved into details, so every field must be added to it before this line.
	details.Add ("contourLine", std::move (contour));

	GS::ObjectState fill;
	fill.Add ("use", zone.useCoverFill);
	fill.Add ("fillId", CreateAttributeIdObjectState (API_FilltypeID, zone.fillInd, reads));
	fill.Add ("foregroundPen", static_cast<Int32> (zone.fillForegroundPen));
	fill.Add ("backgroundPen", static_cast<Int32> (zone.fillBackgroundPen));
	details.Add ("coverFill", std::move (fill));
}

void AddZoneDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details, ReadCheck& reads)
{
	const API_ZoneType& zone = element.zone;
	details.Add ("name", FixedFieldText (zone.roomName));
	details.Add ("numberStr", FixedFieldText (zone.roomNoStr));
	details.Add ("categoryAttributeId", CreateAttributeIdObjectState (API_ZoneCatID, zone.catInd, reads));
	details.Add ("stampPosition", Create2DCoordinateObjectState (zone.pos));
	details.Add ("stampAngle", zone.stampAngle);
	details.Add ("fixedStampAngle", zone.fixedStampAngle);
	details.Add ("isManual", zone.manual);
	// An automatic zone gets "referencePosition"; for a manual one the field is left out, not
	// written as a zero point.
	if (!zone.manual)
		details.Add ("referencePosition", Create2DCoordinateObjectState (zone.refPos));
	// The bottom offset enters this value and is also written on its own below, so a reader must
	// not add it to "zCoordinate" again.
	details.Add ("zCoordinate", GetZPos (element.header.floorInd, zone.bottomOffset, stories));
	AddZoneContourAndCoverFill (zone, details, reads);
	details.Add ("height", zone.roomHeight);
	details.Add ("bottomOffset", zone.bottomOffset);
	details.Add ("topOffset", zone.topOffset);
	details.Add ("relativeTopStory", static_cast<Int32> (zone.relativeTopStory));
	details.Add ("floorThickness", zone.roomFlThick);
	AddPolygonWithHolesFromMemoCoords (element.header.guid, details, "polygonOutline", GS::String ("polygonArcs"), "holes",
									   "polygonOutline", GS::String ("polygonArcs"), false, reads);
}

void AddHatchDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details, ReadCheck& reads)
{
	const API_HatchType& hatch = element.hatch;
	// The outer contour and the holes use different names here: "coordinates" and "arcs" outside,
	// "polygonOutline" and "polygonArcs" within "holes". A zone uses the latter pair for both.
	AddPolygonWithHolesFromMemoCoords (element.header.guid, details, "coordinates", GS::String ("arcs"), "holes",
									   "polygonOutline", GS::String ("polygonArcs"), false, reads);
	details.Add ("contourPenIndex", static_cast<Int32> (hatch.contPen.penIndex));
	details.Add ("fillPenIndex", static_cast<Int32> (hatch.fillPen.penIndex));
	details.Add ("fillBackgroundPenIndex", static_cast<Int32> (hatch.fillBGPen));
	const UInt32 colorFlags = hatch.hatchFlags;
	// Each colour has its own flag bit and is tested separately. With only ForegroundColorFlag
	// set, "foregroundColor" is written and "backgroundColor" is left out; with neither set, only
	// the pen indices describe the colours.
	if ((colorFlags & HatchRecord::ForegroundColorFlag) != 0)
		details.Add ("foregroundColor", CreateColorObjectState (hatch.foregroundRGB));
	if ((colorFlags & HatchRecord::BackgroundColorFlag) != 0)
		details.Add ("backgroundColor", CreateColorObjectState (hatch.backgroundRGB));
	details.Add ("fillId", CreateAttributeIdObjectState (API_FilltypeID, hatch.fillInd, reads));
	details.Add ("buildingMaterialId", CreateAttributeIdObjectState (API_BuildingMaterialID, hatch.buildingMaterial, reads));
	details.Add ("roomSpecial", static_cast<Int32> (hatch.roomSpecial));
	details.Add ("showArea", hatch.showArea);
	AddDraftingStoryLevel (element, stories, details);
}

void AddLineDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details, ReadCheck& reads)
{
	const API_LineType& line = element.line;
	// A line's end points are in the record itself, so unlike polylines and splines it needs no
	// memo for its geometry.
	details.Add ("begCoordinate", Create2DCoordinateObjectState (line.begC));
	details.Add ("endCoordinate", Create2DCoordinateObjectState (line.endC));
	AddLineFamilySettingsDetails (details, line.linePen, line.ltypeInd, line.roomSeparator, reads);
	AddDraftingStoryLevel (element, stories, details);
}

void AddPolyLineDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details, ReadCheck& reads)
{
	const API_PolyLineType& polyLine = element.polyLine;
	AddPolygonFromMemoCoords (element.header.guid, details, "coordinates", GS::String ("arcs"), reads);
	AddLineFamilySettingsDetails (details, polyLine.linePen, polyLine.ltypeInd, polyLine.roomSeparator, reads);
	AddDraftingStoryLevel (element, stories, details);
}

// The element type is tested twice: once to choose the union member to read, and once to decide on
// the angle fields. Any type other than API_CircleID is read through element.arc.
void AddArcCircleDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details, ReadCheck& reads)
{
	// Circles and arcs share one record.
	const API_ArcType& arc = element.header.type.typeID == API_CircleID ? element.circle : element.arc;
	details.Add ("origin", Create2DCoordinateObjectState (arc.origC));
	details.Add ("radius", arc.r);
	details.Add ("angle", arc.angle);
	details.Add ("ratio", arc.ratio);
	// A circle has no begin or end, so it gets origin, radius, angle, ratio and "reflected" but
	// neither "begAngle" nor "endAngle".
	if (element.header.type.typeID == API_ArcID) {
		details.Add ("begAngle", arc.begAng);
		details.Add ("endAngle", arc.endAng);
	}
	details.Add ("reflected", arc.reflected);
	AddLineFamilySettingsDetails (details, arc.linePen, arc.ltypeInd, arc.roomSeparator, reads);
	AddDraftingStoryLevel (element, stories, details);
}

void AddSplineDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details, ReadCheck& reads)
{
	const API_SplineType& spline = element.spline;
	// A failed point read does not stop the writer: the fields below are still added, and the
	// failure reaches the caller only through reads.
	AddSplinePoints (element.header.guid, details, reads);
	details.Add ("closed", spline.closed);
	AddLineFamilySettingsDetails (details, spline.linePen, spline.ltypeInd, spline.roomSeparator, reads);
	AddDraftingStoryLevel (element, stories, details);
}
