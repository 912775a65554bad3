// The "details" of section markers, drawings, detail and worksheet markers and hotlink instances.
#include "Commands/Element/Details/ElementDetailWriters.hpp"

#include "Converters/ElementHelpers.hpp"
#include "Converters/EnumerationNames.hpp"
#include "Converters/MemoHandles.hpp"
#include "Converters/PolygonConverters.hpp"
#include "Framework/CommandBase.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace {

// Writes the fields of section markers, drawings, detail and worksheet markers and hotlinks into a
// details object. Most values are copied from the element's own record; section lines and clip
// polygons need a memo fetch, which reports to the shared ReadCheck. Names pass through
// ViewTextOf, which keeps the reading inside their fixed arrays. Several fields are left out when
// they do not apply, so a reader has to test for their presence.
constexpr double SectionSegmentTolerance = 1e-9;
constexpr Int32  HotlinkXRefType = 2;

// Records keep names in fixed arrays; a name that fills its array has no terminating zero.
template <size_t N>
GS::UniString ViewTextOf (const GS::uchar_t (&text)[N])
{
	// std::find returns the array's end when there is no zero, so at most N characters are copied:
	// {'A', 'B', 0, 'C'} gives "AB", and four letters in an array of four give all four.
	return GS::UniString (std::u16string (text, std::find (text, text + N, u'\0')));
}

template <size_t N>
GS::UniString ViewTextOf (const char (&text)[N])
{
	// The std::string in between supplies the terminating zero that c_str () promises and that the
	// array may lack.
	return GS::UniString (std::string (text, std::find (text, text + N, '\0')).c_str (), CC_Default);
}

const char* DrawingNumberingTypeName (Int32 numberingType)
{
	// Value 2 also decides in AddDrawingDetails whether "customNumber" is written, so the two
	// places must change together.
	switch (numberingType) {
		case 1:  return "ByViewId";
		case 2:  return "CustomNumber";
		default: return "ByLayout";
	}
}

GS::ObjectState CreateDrawingBoundsObjectState (const API_Box& box)
{
	GS::ObjectState bounds;
	bounds.Add ("xMin", box.xMin);
	bounds.Add ("yMin", box.yMin);
	bounds.Add ("xMax", box.xMax);
	bounds.Add ("yMax", box.yMax);
	return bounds;
}

GS::ObjectState CreateMarkerLinkObjectState (Int32 linkType, const API_Guid& linkGuid)
{
	// The link type picks the field name for the same guid. A type other than 1, 2 or 3 gives an
	// empty object, so "linkData" is present on a marker without such a link but holds nothing.
	GS::ObjectState link;
	switch (linkType) {
		case 1: link.Add ("referredPMViewPoint", CreateGuidObjectState (linkGuid)); break;
		case 2: link.Add ("referredView", CreateGuidObjectState (linkGuid)); break;
		case 3: link.Add ("referredDrawing", CreateGuidObjectState (linkGuid)); break;
		default: break;
	}
	return link;
}

// The depth and the direction the section looks in, from its first main segment and the first
// depth point: the view looks to the side of the line on which that point lies.
void AddSectionDepthAndViewDirection (const API_Coord& m0, const API_Coord& m1, const API_Coord& d0, GS::ObjectState& details)
{
	const double dx = m1.x - m0.x;
	const double dy = m1.y - m0.y;
	const double length = std::sqrt (dx * dx + dy * dy);
	// Points that practically coincide have no direction, and the divisions below would fail on a
	// zero length. Neither "depth" nor "viewDirection" is added then.
	if (length < SectionSegmentTolerance)
		return;
	// The cross product divided by the length is the distance from the line, positive on the left
	// of the way from m0 to m1. For m0 (0, 0), m1 (4, 0) and d0 (1, -3) it is -12 / 4 = -3, so the
	// depth is 3 and the view direction (0, -1).
	const double signedDistance = ((d0.y - m0.y) * dx - (d0.x - m0.x) * dy) / length;
	details.Add ("depth", std::fabs (signedDistance));
	// A depth point lying on the line itself counts as the left side.
	const double side = signedDistance < 0.0 ? -1.0 : 1.0;
	details.Add ("viewDirection", Create2DCoordinateObjectState ({ side * (-dy / length), side * (dx / length) }));
}

}

void AddSectionLinesFromMemo (const API_Guid& guid, int mainCount, int depthCount, GS::ObjectState& details, ReadCheck& reads)
{
	// Both lists are opened before the memo is fetched, so they are present, though empty, when
	// the fetch fails or the section has no points.
	const auto mainList = details.AddList<GS::ObjectState> ("mainCoordinates");
	const auto depthList = details.AddList<GS::ObjectState> ("depthCoordinates");
	const FetchedElementMemo memo (guid, APIMemoMask_All);
	if (reads.Note (memo.GetError ()) || memo.Get ().sectionSegmentMainCoords == nullptr)
		return;

	// The record's counts and the buffers may disagree; only points that both hold are read.
	const API_Coord* mainPoints = memo.Get ().sectionSegmentMainCoords;
	// With a count of 3 in the record and two points in the buffer, two are read. A count of zero
	// or less ends the method below.
	const Int64 mainPointCount = std::min<Int64> (MemoPtrCount (mainPoints), mainCount);
	if (mainPointCount <= 0)
		return;
	for (Int64 i = 0; i < mainPointCount; ++i)
		mainList (Create2DCoordinateObjectState (mainPoints[i]));
	// A single point makes no segment, so it has no start, end or depth. Passing this check also
	// guarantees that mainPoints[1] exists for the view direction at the end.
	if (mainPointCount == 1)
		return;
	details.Add ("startCoordinate", Create2DCoordinateObjectState (mainPoints[0]));
	details.Add ("endCoordinate", Create2DCoordinateObjectState (mainPoints[mainPointCount - 1]));

	const API_Coord* depthPoints = memo.Get ().sectionSegmentDepthCoords;
	if (depthPoints == nullptr)
		return;
	const Int64 depthPointCount = std::min<Int64> (MemoPtrCount (depthPoints), depthCount);
	if (depthPointCount <= 0)
		return;
	for (Int64 i = 0; i < depthPointCount; ++i)
		depthList (Create2DCoordinateObjectState (depthPoints[i]));
	// Only the first main segment and the first depth point matter here; later bends of the
	// section line do not change the depth.
	AddSectionDepthAndViewDirection (mainPoints[0], mainPoints[1], depthPoints[0], details);
}

void AddCutPlaneDetails (const API_Element& element, const StoryMap&, GS::ObjectState& details, ReadCheck& reads)
{
	const API_CutPlaneType& section = element.cutPlane;
	details.Add ("name", ViewTextOf (section.cutPlName));
	details.Add ("idStr", ViewTextOf (section.cutPlIdStr));
	AddSectionLinesFromMemo (element.header.guid, section.nMainCoord, section.nDepthCoord, details, reads);
}

void AddDrawingDetails (const API_Element& element, const StoryMap&, GS::ObjectState& details, ReadCheck& reads)
{
	const API_DrawingType& drawing = element.drawing;
	details.Add ("pos", Create2DCoordinateObjectState (drawing.pos));
	details.Add ("angle", drawing.angle);
	details.Add ("ratio", drawing.ratio);
	details.Add ("drawingScale", drawing.drawingScale);
	details.Add ("modelOffset", Create2DCoordinateObjectState (drawing.modelOffset));
	details.Add ("isCutWithFrame", drawing.isCutWithFrame);
	details.Add ("navigatorItemId", CreateGuidObjectState (drawing.drawingGuid));
	details.Add ("bounds", CreateDrawingBoundsObjectState (drawing.bounds));
	// The contour is fetched only for a drawing that is cut with its frame; otherwise
	// "clipPolygon" is missing and no memo is read.
	if (drawing.isCutWithFrame)
		AddPolygonFromMemoCoords (element.header.guid, details, "clipPolygon", GS::NoValue, reads);
	details.Add ("nameType", DrawingNameTypeToString (drawing.nameType));
	// The name is written only when nameType says it is a custom one; otherwise the type alone
	// goes out. The custom number below follows the same rule.
	if (drawing.nameType == API_CustomName)
		details.Add ("customName", ViewTextOf (drawing.name));
	details.Add ("numberingType", GS::UniString (DrawingNumberingTypeName (drawing.numberingType)));
	if (drawing.numberingType == 2)
		details.Add ("customNumber", ViewTextOf (drawing.customNumber));
	details.Add ("isInNumbering", drawing.isInNumbering);
	details.Add ("isScaleIncludedInAutotextAndIndex", drawing.isScaleIncludedInAutotextAndIndex);
	details.Add ("hasBorderLine", drawing.hasBorderLine);
	details.Add ("borderLineTypeIndex", drawing.borderLineType.ToInt32_Deprecated ());
	details.Add ("borderPenIndex", static_cast<Int32> (drawing.borderPen));
	details.Add ("borderSize", drawing.borderSize);
	details.Add ("titleLibraryPartIndex", drawing.titleLibInd);
	// A null guid means that there is no title element, so the field is left out instead of
	// carrying a null id.
	if (drawing.titleGuid != APINULLGuid)
		details.Add ("titleElementId", CreateGuidObjectState (drawing.titleGuid));
}

void AddDetailWorksheetDetails (const API_Element& element, const StoryMap&, GS::ObjectState& details, ReadCheck& reads)
{
	// A worksheet's record has the detail's shape; the header says which member holds it.
	const API_DetailType& marker = element.header.type.typeID == API_WorksheetID ? element.worksheet : element.detail;
	details.Add ("basePoint", Create2DCoordinateObjectState (marker.pos));
	details.Add ("angle", marker.angle);
	details.Add ("markerId", CreateGuidObjectState (marker.markId));
	details.Add ("detailName", ViewTextOf (marker.detailName));
	details.Add ("detailIdStr", ViewTextOf (marker.detailIdStr));
	details.Add ("isHorizontalMarker", marker.horizontalMarker);
	details.Add ("isWindowOpened", marker.windOpened);
	// Fetched without a condition, unlike a drawing's clip polygon.
	AddPolygonFromMemoCoords (element.header.guid, details, "clipPolygon", GS::NoValue, reads);
	details.Add ("linkData", CreateMarkerLinkObjectState (marker.linkType, marker.linkGuid));
}

void AddHotlinkDetails (const API_Element& element, const StoryMap&, GS::ObjectState& details, ReadCheck&)
{
	const API_HotlinkType& hotlink = element.hotlink;
	// The decomposition hands its results back through these three variables, which start as no
	// shift, no rotation and no mirroring.
	API_Coord3D origin {};
	double      angle = 0.0;
	bool        mirrored = false;
	DecomposeHotlinkTransformation (hotlink.transformation, origin, angle, mirrored);
	details.Add ("hotlinkType", GS::UniString (hotlink.type == HotlinkXRefType ? "XRef" : "Module"));
	details.Add ("hotlinkNodeId", CreateGuidObjectState (hotlink.hotlinkNodeGuid));
	details.Add ("origin", Create3DCoordinateObjectState (origin));
	details.Add ("rotationAngle", angle);
	details.Add ("mirrored", mirrored);
	details.Add ("floorDifference", static_cast<Int32> (hotlink.floorDifference));
	details.Add ("skipNested", hotlink.skipNested);
	details.Add ("suspendFixAngle", hotlink.suspendFixAngle);
	details.Add ("ignoreTopFloorLinks", hotlink.ignoreTopFloorLinks);
	details.Add ("relinkWallOpenings", hotlink.relinkWallOpenings);
	details.Add ("adjustLevelDiffs", hotlink.adjustLevelDiffs);
}
