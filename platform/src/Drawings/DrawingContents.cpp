// Drawings on layouts: what a new Drawing must be and what Archicad derives of it, the box of what
// it shows, and that box in the project file under "drawingContents". Uses Core, Elements,
// Navigator (Drawings follow the removal of their views) and Drawing (the elements' plan bounds).
#include "Drawings/DrawingContents.hpp"

#include "Core/DomainHooks.hpp"
#include "Core/FixedText.hpp"
#include "Elements/ElementTypes.hpp"
#include "Elements/ElementStore.hpp"
#include "Elements/NewDrawings.hpp"
#include "Navigator/NavigatorTree.hpp"
#include "Drawing/ElementShapes.hpp"

#include "GSRoot/CH.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <unordered_set>

namespace acstub::model {

// Drawing/ElementBounds.cpp
std::optional<API_Box3D> ElementBoundsOf (const ProjectState& project, const ElementData& data);

namespace {

// Grows an upright box around the points it is given. The sides start turned inside out, so the
// first point sets all four: (2,5) and then (-1,7) give -1 to 2 by 5 to 7. The flag tells an empty
// builder from a used one, and Finish returns none instead of the inverted start values.
class DrawingBoxBuilder {
public:
	void Add (double x, double y)
	{
		box.xMin = std::min (box.xMin, x);
		box.yMin = std::min (box.yMin, y);
		box.xMax = std::max (box.xMax, x);
		box.yMax = std::max (box.yMax, y);
		any = true;
	}
	void Add (const API_Box& other)
	{
		Add (other.xMin, other.yMin);
		Add (other.xMax, other.yMax);
	}
	std::optional<API_Box> Finish () const { return any ? std::optional<API_Box> (box) : std::nullopt; }

private:
	// The upper sides start at lowest (), not min (), which for a double is the smallest positive
	// number and would give wrong boxes for points below zero.
	API_Box box { std::numeric_limits<double>::max (), std::numeric_limits<double>::max (), std::numeric_limits<double>::lowest (),
				  std::numeric_limits<double>::lowest () };
	bool any = false;
};

std::array<API_Coord, 4> CornersOf (const API_Box& box)
{
	return { { { box.xMin, box.yMin }, { box.xMax, box.yMin }, { box.xMax, box.yMax }, { box.xMin, box.yMax } } };
}

// The section line whose view the database is: its start and its unit direction.
std::optional<std::pair<API_Coord, API_Coord>> SectionLineOf (const ProjectState& project, const API_Guid& database)
{
	// The first marker in element order that names the database decides. When its line has no
	// length, the search ends without a line, as there is no direction to divide out.
	for (const API_Guid& guid : project.elementOrder) {
		const ElementData* marker = FindElement (project, guid);
		if (marker == nullptr || marker->element.header.type.typeID != API_CutPlaneID || marker->element.cutPlane.databaseID != database)
			continue;
		const API_CutPlaneType& line = marker->element.cutPlane;
		const double length = std::hypot (line.endC.x - line.begC.x, line.endC.y - line.begC.y);
		if (length <= 0.0)
			return std::nullopt;
		return std::pair { line.begC, API_Coord { (line.endC.x - line.begC.x) / length, (line.endC.y - line.begC.y) / length } };
	}
	return std::nullopt;
}

// A database's own elements by their plan bounds; what a section shows of the model, along its
// line (from its start) and in elevation.
std::optional<API_Box> DatabaseBoxOf (const ProjectState& project, const API_Guid& database)
{
	// May be none, as for a database that no marker names. Its own elements are still boxed then;
	// only the section elements below need the line.
	const auto line = SectionLineOf (project, database);
	DrawingBoxBuilder builder;
	for (const API_Guid& guid : project.elementOrder) {
		const ElementData* element = FindElement (project, guid);
		if (element == nullptr || element->database != database)
			continue;
		if (element->element.header.type.typeID == API_SectElemID) {
			// An MEP element is held apart from the elements: the 3D model bounds it.
			const ElementData* parent = FindElement (project, element->element.sectElem.parentGuid);
			const std::optional<API_Box3D> bounds =
				parent != nullptr ? ElementBoundsOf (project, *parent) : ExternalBoundsOf (project, element->element.sectElem.parentGuid);
			if (!bounds.has_value () || !line.has_value ())
				continue;
			// All four plan corners are projected, since the line may run at a slant. With the
			// line from (5,-2) going straight up, the corner (7,1) lies at (7-5)*0 + (1+2)*1 = 3
			// along it, and a height of 0 to 2.7 adds the points (3,0) and (3,2.7).
			for (const API_Coord& corner : CornersOf ({ bounds->xMin, bounds->yMin, bounds->xMax, bounds->yMax })) {
				const double along = (corner.x - line->first.x) * line->second.x + (corner.y - line->first.y) * line->second.y;
				builder.Add (along, bounds->zMin);
				builder.Add (along, bounds->zMax);
			}
			continue;
		}
		if (const std::optional<API_Box3D> bounds = ElementBoundsOf (project, *element))
			builder.Add ({ bounds->xMin, bounds->yMin, bounds->xMax, bounds->yMax });
	}
	return builder.Finish ();
}

// The floor plan of a story: its model and drafting elements; a 3D view: the model from above.
std::optional<API_Box> PlanBoxOf (const ProjectState& project, std::optional<short> story)
{
	DrawingBoxBuilder builder;
	for (const API_Guid& guid : project.elementOrder) {
		const ElementData* element = FindElement (project, guid);
		if (element == nullptr || !IsNullGuid (element->database) || element->element.header.type.typeID == API_DrawingID)
			continue;
		if (story.has_value () && element->element.header.floorInd != *story)
			continue;
		// The type's entry matters only without a story: a drafting element, or a type the table
		// does not know, counts on a floor plan but not in 3D.
		const ElemTypeInfo* info = FindElemTypeInfo (element->element.header.type.typeID);
		if (!story.has_value () && (info == nullptr || !info->model))
			continue;
		if (const std::optional<API_Box3D> bounds = ElementBoundsOf (project, *element))
			builder.Add ({ bounds->xMin, bounds->yMin, bounds->xMax, bounds->yMax });
	}
	return builder.Finish ();
}

// What the layout shows of the Drawing: its frame where it is cut with one, else all it shows.
API_Box BoundsOnLayout (const ElementData& data, const std::optional<API_Box>& source)
{
	const API_DrawingType& drawing = data.element.drawing;
	DrawingBoxBuilder frame;
	// The memo's coordinates are read from entry 1, so five polygon points need six entries. The
	// loop also stops at the memo's end, in case the record counts more points than its memo
	// holds.
	const size_t coords = data.memo.coords.has_value () ? data.memo.coords->size () : 0;
	if (drawing.isCutWithFrame)
		for (Int32 i = 1; i <= drawing.poly.nCoords && static_cast<size_t> (i) < coords; ++i)
			frame.Add ((*data.memo.coords)[i].x, (*data.memo.coords)[i].y);
	return frame.Finish ().value_or (ContentBoxOnLayout (drawing, source));
}

// ---- a new Drawing ----------------------------------------------------------------------------

bool IsLayoutDatabase (API_WindowTypeID type)
{
	return type == APIWind_LayoutID || type == APIWind_MasterLayoutID;
}

std::string DrawingViewName (const API_NavigatorItem& view, API_NameTypeValues nameType)
{
	// The search stops at the end of the fixed array, so a name that fills it without a closing
	// zero is still read within bounds.
	const GS::UniString name (std::u16string (view.uName, std::find (std::begin (view.uName), std::end (view.uName), GS::uchar_t (0))));
	const GS::UniString id (FixedCharsText (view.uiId).c_str ());
	if (nameType == API_ViewIdAndName && !id.IsEmpty ())
		return (id + " " + name).ToUTF8 ();
	return name.ToUTF8 ();
}

// A clip polygon is one closed contour of at least three corners, as the record counts it.
bool HasSoundClipPolygon (const ElementData& data)
{
	const API_Polygon& poly = data.element.drawing.poly;
	const size_t coords = data.memo.coords.has_value () ? data.memo.coords->size () : 0;
	if (poly.nCoords == 0 && coords == 0)
		return !data.element.drawing.isCutWithFrame;
	// The closing point is counted too, so a triangle has nCoords 4; with the unused entry 0 its
	// memo needs at least 5 coordinates.
	return poly.nCoords >= 4 && poly.nSubPolys == 1 && static_cast<size_t> (poly.nCoords) + 1 <= coords;
}

// Installed below as the settler for new Drawings. The checks come before the first write to the
// project, so a refused Drawing leaves no source box behind. The header's guid must be set by
// then, since the box is kept under it.
GSErrCode SettleDrawingOnLayout (Session& session, ElementData& data)
{
	if (!IsLayoutDatabase (CurrentDatabase (session).typeID))
		return APIERR_BADDATABASE;
	API_DrawingType& drawing = data.element.drawing;
	const API_NavigatorItem* view = session.project.navigator.Find (drawing.drawingGuid);
	if (view == nullptr || !IsPlaceableViewType (view->itemType))
		return APIERR_BADID;
	if (!IsHoldableDrawingPlacement (drawing) || !HasSoundClipPolygon (data))
		return APIERR_BADPARS;
	// Only a custom name is the caller's; the others are the view's.
	if (drawing.nameType != API_CustomName)
		CHTruncate (GS::UniString (DrawingViewName (*view, drawing.nameType)).ToCStr ().Get (), drawing.name, API_NameLen);
	// Fixes what the Drawing shows at placement: later changes to the view do not reach this box
	// until an update stores a new one. A view without geometry gets no kept box.
	const std::optional<API_Box> source = SourceBoxOf (session.project, *view);
	if (source.has_value ())
		session.project.drawingSourceBoxes[data.element.header.guid] = *source;
	drawing.bounds = BoundsOnLayout (data, source);
	return NoError;
}

// Works from the kept box, so settling the bounds again does not update the content. Whoever wants
// new content must store the new source box first, as ACAPI_Drawing_Update_Drawings does.
void SettleBoundsOnLayout (const ProjectState& project, ElementData& data)
{
	data.element.drawing.bounds = BoundsOnLayout (data, KeptSourceBoxOf (project, data));
}

// A Drawing whose view is deleted keeps what it showed, and shows its source as missing.
void LoseRemovedSources (ProjectState& project, const std::unordered_set<API_Guid>& removed)
{
	std::vector<API_Guid> orphans;
	for (const API_Guid& guid : project.elementOrder)
		if (const ElementData* element = FindElement (project, guid);
			element != nullptr && element->element.header.type.typeID == API_DrawingID && removed.contains (element->element.drawing.drawingGuid))
			orphans.push_back (guid);
	for (const API_Guid& guid : orphans) {
		ElementData orphan = *FindElement (project, guid);
		// The null guid marks the source as missing, which CheckDrawingContents accepts. The entry
		// in drawingSourceBoxes stays, so KeptSourceBoxOf still answers with the old box.
		orphan.element.drawing.drawingGuid = APINULLGuid;
		orphan.element.header.modiStamp = NextStamp (project);
		PutElement (project, std::move (orphan));
	}
}

// The comma expression installs the three hooks during static initialization; the constant itself
// only carries the initializer.
const bool DrawingSettlersInstalled = (SetNewDrawingSettler (&SettleDrawingOnLayout), SetDrawingBoundsSettler (&SettleBoundsOnLayout),
									   SetNavigatorRemovalFollower (&LoseRemovedSources), true);

// ---- the project file and the checks ------------------------------------------------------------

void SaveDrawingContents (const ProjectState& project, short, Json& file)
{
	Json contents = Json::array ();
	// Walking the elements and not the map gives the file the project's element order, and leaves
	// out a box whose element is not listed.
	for (const API_Guid& guid : project.elementOrder) {
		const auto kept = project.drawingSourceBoxes.find (guid);
		if (kept == project.drawingSourceBoxes.end ())
			continue;
		const API_Box& box = kept->second;
		contents.push_back ({ { "drawing", GuidText (guid) }, { "sourceBox", { box.xMin, box.yMin, box.xMax, box.yMax } } });
	}
	if (!contents.empty ())
		file["drawingContents"] = std::move (contents);
}

// A Drawing the file keeps no box for (one the file was written with) shows its source as it is,
// until its first update.
void LoadDrawingContents (const Json& file, ProjectState& project, short&)
{
	project.drawingSourceBoxes.clear ();
	ForEachListed (file, "drawingContents", [&] (const Json& item, const std::string& where) {
		const API_Guid drawing = ReadGuid (Member (item, "drawing", where), where + ".drawing");
		const Json& box = Member (item, "sourceBox", where);
		if (!box.is_array () || box.size () != 4)
			throw std::runtime_error (where + ".sourceBox: expected four numbers");
		// The elements must be loaded by now, or the box would be refused here as belonging to no
		// Drawing.
		const ElementData* element = FindElement (project, drawing);
		if (element == nullptr || element->element.header.type.typeID != API_DrawingID)
			throw std::runtime_error (where + ".drawing: names no Drawing of the project");
		const std::string at = where + ".sourceBox";
		project.drawingSourceBoxes[drawing] = { ReadNumber (box[0], at), ReadNumber (box[1], at), ReadNumber (box[2], at), ReadNumber (box[3], at) };
	});
}

// Checks both directions: that the source a Drawing names still exists, and that each kept box
// belongs to a Drawing. It only adds messages and repairs nothing.
void CheckDrawingContents (const ProjectState& project, std::vector<std::string>& broken)
{
	for (const API_Guid& guid : project.elementOrder) {
		const ElementData* element = FindElement (project, guid);
		if (element == nullptr || element->element.header.type.typeID != API_DrawingID)
			continue;
		const API_Guid& source = element->element.drawing.drawingGuid;
		if (!IsNullGuid (source) && !project.navigator.Contains (source))
			broken.push_back ("drawingContents: Drawing " + GuidText (guid) + " shows the navigator item " + GuidText (source) +
							  ", which is gone, as its source");
	}
	// The order of the sides is tested by negation, so a NaN side, for which the comparison is
	// false, is reported as well. A box of zero width or height passes.
	for (const auto& [guid, box] : project.drawingSourceBoxes) {
		const ElementData* element = FindElement (project, guid);
		if (element == nullptr || element->element.header.type.typeID != API_DrawingID)
			broken.push_back ("drawingContents: the box kept for " + GuidText (guid) + " belongs to no Drawing");
		else if (!(box.xMin <= box.xMax && box.yMin <= box.yMax))
			broken.push_back ("drawingContents: the source box of Drawing " + GuidText (guid) + " is turned inside out");
	}
}

// After the elements and the navigator, whose Drawings and views it reads.
const DomainRegistration DrawingContentsDomain ({ "drawingContents", 456, nullptr, nullptr, SaveDrawingContents, LoadDrawingContents, nullptr,
												  nullptr, CheckDrawingContents });

}

// Wider than the types SourceBoxOf finds geometry for: a list or schedule can be placed, but its
// content box is then a single point at the Drawing's position.
bool IsPlaceableViewType (API_NavigatorItemTypeID type)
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

std::optional<API_Box> SourceBoxOf (const ProjectState& project, const API_NavigatorItem& view)
{
	switch (view.itemType) {
		case API_StoryNavItem:
			return PlanBoxOf (project, static_cast<short> (view.floorNum));
		case API_PerspectiveNavItem:
		case API_AxonometryNavItem:
			return PlanBoxOf (project, std::nullopt);
		case API_SectionNavItem:
		case API_DetailDrawingNavItem:
		case API_ElevationNavItem:
		case API_InteriorElevationNavItem:
		case API_WorksheetDrawingNavItem:
		case API_DocumentFrom3DNavItem:
			// Elements of the floor plan have a null database, so a null guid passed on would
			// gather them from all stories as if they were this view's.
			return IsNullGuid (view.db.databaseUnId.elemSetId) ? std::nullopt : DatabaseBoxOf (project, view.db.databaseUnId.elemSetId);
		default:
			return std::nullopt;
	}
}

// A kept box wins even when the view has changed or is gone. Without one the view is measured now,
// and a missing view gives none.
std::optional<API_Box> KeptSourceBoxOf (const ProjectState& project, const ElementData& drawing)
{
	if (const auto kept = project.drawingSourceBoxes.find (drawing.element.header.guid); kept != project.drawingSourceBoxes.end ())
		return kept->second;
	const API_NavigatorItem* view = project.navigator.Find (drawing.element.drawing.drawingGuid);
	return view != nullptr ? SourceBoxOf (project, *view) : std::nullopt;
}

// A scale that is zero, negative, infinite or NaN counts as 1, so the division always has a usable
// divisor. A ratio of 0.5 at 1:100 gives 0.005.
double PaperPerModel (const API_DrawingType& drawing)
{
	// A record no caller could have stored (a file's) is drawn at its magnification alone.
	const double scale = std::isfinite (drawing.drawingScale) && drawing.drawingScale > 0.0 ? drawing.drawingScale : 1.0;
	return drawing.ratio / scale;
}

API_Box ContentBoxOnLayout (const API_DrawingType& drawing, const std::optional<API_Box>& sourceBox)
{
	if (!sourceBox.has_value ())
		return { drawing.pos.x, drawing.pos.y, drawing.pos.x, drawing.pos.y };
	const double c = std::cos (drawing.angle);
	const double s = std::sin (drawing.angle);
	const double factor = PaperPerModel (drawing);
	// Collects the upright box around the turned corners, not the turned rectangle itself. A
	// source of 10 by 5 from the origin at factor 0.02 is 0.2 by 0.1; turned by 90 degrees it
	// spans -0.1 to 0 in x and 0 to 0.2 in y.
	DrawingBoxBuilder turned;
	for (const API_Coord& corner : CornersOf (*sourceBox)) {
		const double x = corner.x * factor;
		const double y = corner.y * factor;
		turned.Add (x * c - y * s, x * s + y * c);
	}
	const API_Box box = *turned.Finish ();
	// Anchors count from the top left, row by row: 0 1 2 along the top, 6 7 8 along the bottom.
	const Int32 anchor = std::clamp<Int32> (drawing.anchorPoint, APIAnc_LT, APIAnc_RB);
	// The anchor is taken on the turned box. Anchor 5 is in column 5 % 3 = 2, so fraction 1, and
	// in row 5 / 3 = 1 in whole numbers, so fraction 0.5: the middle of the right side. In the
	// example above that is (0,0.1), and a position of (1,1) moves the box to 0.9 to 1 in x and
	// 0.9 to 1.1 in y.
	const double fractionX = (anchor % 3) / 2.0;
	const double fractionY = 1.0 - (anchor / 3) / 2.0;
	const double anchorX = box.xMin + (box.xMax - box.xMin) * fractionX;
	const double anchorY = box.yMin + (box.yMax - box.yMin) * fractionY;
	const double dx = drawing.pos.x - anchorX;
	const double dy = drawing.pos.y - anchorY;
	return { box.xMin + dx, box.yMin + dy, box.xMax + dx, box.yMax + dy };
}

}
