// Builds a curtain wall with its segments, frames and panels, each an element of its own, for
// tests and the sample project.
//
// Each segment has a grid plane: u runs along the segment (its arc length for an arc), v up from
// its base line. The grid mesh holds a vertex at every grid point (u_i, v_j), a vertical line
// (first line table) and a horizontal line (second line table) along every cell side, and three
// kinds of grid records: one per cell (its side records in two lists: vertical sides, then
// horizontal ones), one per vertical side and one per horizontal side. A side's record runs along
// a vertical line (its first reference) and a horizontal line (its second), both starting from
// the lower left corner of a cell next to it, so that a frame's parameter pairs (s, t) are
// fractions of that cell's width and height: a vertical frame goes from (0, 0) to (0, 1), a
// horizontal one from (0, t) to (1, t), with t 1 on the top line and 0 elsewhere.
#include "Core/FixedText.hpp"
#include "Core/ProjectState.hpp"
#include "Elements/CurtainWallBuild.hpp"
#include "Elements/ElementStore.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace acstub {

using namespace model;

namespace {

constexpr double CWFrameContourSize = 0.025;
constexpr double CWFrameHoleDepth = 0.02;
constexpr double CWFrameHoleWidth = 0.01;

// Where a segment's grid plane lies in the model.
struct CWSegmentPlane {
	API_Coord beg {};
	API_Coord end {};
	double    bottom = 0.0;
	double    length = 0.0;
	bool      arc = false;
	API_Coord centre {};
	double    radius = 0.0;
	double    startAngle = 0.0;
	double    turn = 1.0;		// +1 counterclockwise, -1 clockwise

	CWSegmentPlane (API_Coord begC, API_Coord endC, double arcAngle, double base) : beg (begC), end (endC), bottom (base)
	{
		const double dx = endC.x - begC.x;
		const double dy = endC.y - begC.y;
		const double chord = std::hypot (dx, dy);
		length = chord;
		if (arcAngle == 0.0 || chord == 0.0)
			return;
		arc = true;
		const double half = std::abs (arcAngle) / 2.0;
		turn = arcAngle > 0.0 ? 1.0 : -1.0;
		radius = chord / (2.0 * std::sin (half));
		// The centre lies off the chord's middle, to the left for a counterclockwise arc.
		const double offset = turn * (chord / 2.0) / std::tan (half);
		centre = { (begC.x + endC.x) / 2.0 - dy / chord * offset, (begC.y + endC.y) / 2.0 + dx / chord * offset };
		startAngle = std::atan2 (begC.y - centre.y, begC.x - centre.x);
		length = radius * std::abs (arcAngle);
	}

	API_Coord PlanAt (double u) const
	{
		// The ends exactly, so that the frames of neighbouring segments meet.
		if (u <= 0.0)
			return beg;
		if (u >= length)
			return end;
		if (arc) {
			const double angle = startAngle + turn * u / radius;
			return { centre.x + radius * std::cos (angle), centre.y + radius * std::sin (angle) };
		}
		return { beg.x + (end.x - beg.x) * u / length, beg.y + (end.y - beg.y) * u / length };
	}

	API_Coord3D At (double u, double v) const
	{
		const API_Coord plan = PlanAt (u);
		return { plan.x, plan.y, bottom + v };
	}

	// The horizontal direction the segment faces at u: to the right of its run.
	API_Coord3D FacingAt (double u) const
	{
		double tx = end.x - beg.x;
		double ty = end.y - beg.y;
		if (arc) {
			const double angle = startAngle + turn * u / radius;
			tx = -std::sin (angle) * turn;
			ty = std::cos (angle) * turn;
		}
		const double size = std::hypot (tx, ty);
		return size > 0.0 ? API_Coord3D { ty / size, -tx / size, 0.0 } : API_Coord3D { 0.0, 0.0, 0.0 };
	}
};

// The ids of one segment's grid: vertices, lines and records, by column i and row j.
struct CWSegmentGridIds {
	UInt32 columns;
	UInt32 rows;
	std::vector<UInt64> vertices;		// (columns + 1) × (rows + 1)
	std::vector<UInt64> verticalLines;	// (columns + 1) × rows
	std::vector<UInt64> horizontalLines;	// columns × (rows + 1)
	std::vector<UInt64> cells;			// columns × rows
	std::vector<UInt64> verticalSides;	// like verticalLines
	std::vector<UInt64> horizontalSides;	// like horizontalLines

	CWSegmentGridIds (UInt32 m, UInt32 n, UInt64& nextId) : columns (m), rows (n)
	{
		const auto fill = [&] (std::vector<UInt64>& ids, size_t count) {
			ids.resize (count);
			for (UInt64& id : ids)
				id = nextId++;
		};
		fill (vertices, size_t (m + 1) * (n + 1));
		fill (verticalLines, size_t (m + 1) * n);
		fill (horizontalLines, size_t (m) * (n + 1));
		fill (cells, size_t (m) * n);
		fill (verticalSides, size_t (m + 1) * n);
		fill (horizontalSides, size_t (m) * (n + 1));
	}

	UInt64 Vertex (UInt32 i, UInt32 j) const { return vertices[size_t (j) * (columns + 1) + i]; }
	UInt64 VerticalLine (UInt32 i, UInt32 j) const { return verticalLines[size_t (j) * (columns + 1) + i]; }
	UInt64 HorizontalLine (UInt32 i, UInt32 j) const { return horizontalLines[size_t (j) * columns + i]; }
	UInt64 Cell (UInt32 i, UInt32 j) const { return cells[size_t (j) * columns + i]; }
	UInt64 VerticalSide (UInt32 i, UInt32 j) const { return verticalSides[size_t (j) * (columns + 1) + i]; }
	UInt64 HorizontalSide (UInt32 i, UInt32 j) const { return horizontalSides[size_t (j) * columns + i]; }
};

API_GridMesh MakeCWGridMesh (const CWSegmentGridIds& ids, const std::vector<double>& u, const std::vector<double>& v)
{
	const UInt32 m = ids.columns;
	const UInt32 n = ids.rows;
	API_GridMesh mesh;
	for (UInt32 j = 0; j <= n; ++j)
		for (UInt32 i = 0; i <= m; ++i)
			mesh.meshVertices.Put (ids.Vertex (i, j), { u[i], v[j] });
	for (UInt32 j = 0; j < n; ++j)
		for (UInt32 i = 0; i <= m; ++i)
			mesh.meshLinesTable1.Put (ids.VerticalLine (i, j), { ids.Vertex (i, j), ids.Vertex (i, j + 1) });
	for (UInt32 j = 0; j <= n; ++j)
		for (UInt32 i = 0; i < m; ++i)
			mesh.meshLinesTable2.Put (ids.HorizontalLine (i, j), { ids.Vertex (i, j), ids.Vertex (i + 1, j) });

	const auto vertical = [&] (UInt32 i, UInt32 j) { return API_GridLineRef { ids.VerticalLine (i, j), 1 }; };
	const auto horizontal = [&] (UInt32 i, UInt32 j) { return API_GridLineRef { ids.HorizontalLine (i, j), 2 }; };
	for (UInt32 j = 0; j < n; ++j)
		for (UInt32 i = 0; i < m; ++i)
			mesh.meshPolygons.Put (ids.Cell (i, j), { { ids.VerticalSide (i, j), ids.VerticalSide (i + 1, j) },
													  { ids.HorizontalSide (i, j), ids.HorizontalSide (i, j + 1) },
													  vertical (i, j), horizontal (i, j) });
	// A side's lists hold the cells on either side of it.
	for (UInt32 j = 0; j < n; ++j)
		for (UInt32 i = 0; i <= m; ++i) {
			API_GridElem side { {}, {}, vertical (i, j), horizontal (std::min (i, m - 1), j) };
			if (i > 0)
				side.ids1.Push (ids.Cell (i - 1, j));
			if (i < m)
				side.ids2.Push (ids.Cell (i, j));
			mesh.meshPolygons.Put (ids.VerticalSide (i, j), side);
		}
	for (UInt32 j = 0; j <= n; ++j)
		for (UInt32 i = 0; i < m; ++i) {
			API_GridElem side { {}, {}, vertical (i, std::min (j, n - 1)), horizontal (i, j) };
			if (j > 0)
				side.ids1.Push (ids.Cell (i, j - 1));
			if (j < n)
				side.ids2.Push (ids.Cell (i, j));
			mesh.meshPolygons.Put (ids.HorizontalSide (i, j), side);
		}
	return mesh;
}

// Guids from the spec's first guid on, counting up in its last eight bytes; fresh ones without it.
class CWGuidSource {
public:
	explicit CWGuidSource (const API_Guid& first) : next (first) {}

	API_Guid Take ()
	{
		if (IsNullGuid (next))
			return NewGuid ();
		const API_Guid taken = next;
		for (int b = 15; b >= 8; --b)
			if (++next.bytes[b] != 0)
				break;
		return taken;
	}

private:
	API_Guid next;
};

std::vector<double> EvenSteps (double total, UInt32 count)
{
	std::vector<double> steps (count + 1);
	for (UInt32 i = 0; i <= count; ++i)
		steps[i] = total * i / count;
	steps[count] = total;
	return steps;
}

// The grid lines of one direction from 0 to total: even steps without sizes; with them, the unit
// repeated (logic 1: a whole number of units stretched to fit). Empty when more than limit cells.
std::vector<double> GridSteps (double total, const std::vector<double>& sizes, Int32 logic, UInt32 evenCount, size_t limit)
{
	if (sizes.empty ())
		return evenCount == 0 || evenCount > limit ? std::vector<double> {} : EvenSteps (total, evenCount);
	double unit = 0.0;
	for (double size : sizes)
		unit += size;
	if (!(unit > 0.0) || !std::isfinite (unit) || !(total > 0.0))
		return {};
	constexpr double CWGridTolerance = 0.001;
	double scale = 1.0;
	if (logic == 1) {
		const double units = std::max (1.0, std::round (total / unit));
		if (units * sizes.size () > double (limit))
			return {};
		scale = total / (units * unit);
	} else if (total / unit * sizes.size () > double (limit)) {
		return {};
	}
	std::vector<double> steps { 0.0 };
	for (size_t i = 0; steps.back () < total - CWGridTolerance; i = (i + 1) % sizes.size ())
		steps.push_back (std::min (total, steps.back () + sizes[i] * scale));
	steps.back () = total;
	return steps;
}

// A panel is named after the panel class of its cell in the unit.
GS::UniString CWPanelClassName (const CurtainWallSpec& spec, UInt32 column, UInt32 row)
{
	const size_t columns = spec.columnSizes.size ();
	const size_t rows = spec.rowSizes.size ();
	if (columns == 0 || rows == 0 || spec.cells.size () != columns * rows)
		return "Glass";
	const Int32 panelClass = spec.cells[column % columns + columns * (row % rows)].panelClass;
	if (panelClass < 1 || size_t (panelClass) > spec.panelClassNames.size ())
		return "Glass";
	return spec.panelClassNames[size_t (panelClass) - 1];
}

struct CWFrameSize {
	GS::UniString name;
	double        width;
	double        depth;
};

// A vertical frame takes the left frame class of the cell to its right, a horizontal one the
// bottom frame class of the cell above it; the frames that close the wall at its end and top take
// those of the cell the repeating unit would put there. Classes below 4 are the tool's own, and
// so is a class of the wall's that has no size.
CWFrameSize CWFrameClassOf (const CurtainWallSpec& spec, UInt32 column, UInt32 row, bool vertical)
{
	const CWFrameSize generic { "Generic", 2.0 * CWFrameContourSize, 2.0 * CWFrameContourSize };
	const size_t columns = spec.columnSizes.size ();
	const size_t rows = spec.rowSizes.size ();
	if (columns == 0 || rows == 0 || spec.cells.size () != columns * rows)
		return generic;
	const API_CWSegmentPatternCellData& cell = spec.cells[column % columns + columns * (row % rows)];
	const Int32 index = vertical ? cell.leftFrameClass : cell.bottomFrameClass;
	if (index < 4 || size_t (index - 4) >= spec.frameClasses.size ())
		return generic;
	const API_CWFrameClassData& frameClass = spec.frameClasses[size_t (index - 4)];
	if (!(frameClass.width > 0.0) || !(frameClass.depth > 0.0) || !std::isfinite (frameClass.width) || !std::isfinite (frameClass.depth))
		return generic;
	return { GS::UniString (std::u16string (frameClass.className)), frameClass.width, frameClass.depth };
}

// The wall lists the panel classes its panels are named after, each as thick as the tool's
// default glass: their thickness makes the panels' bodies.
std::vector<API_CWPanelClassData> PanelClassesOf (const CurtainWallSpec& spec)
{
	std::vector<API_CWPanelClassData> classes;
	for (const GS::UniString& name : spec.panelClassNames.empty () ? std::vector<GS::UniString> { "Glass" } : spec.panelClassNames) {
		API_CWPanelClassData panelClass {};
		CopyToFixedText (panelClass.className, name);
		panelClass.thickness = DefaultCWGlassThickness;
		classes.push_back (panelClass);
	}
	return classes;
}

}

namespace model {

CurtainWallBuild BuildCurtainWall (const CurtainWallSpec& spec, const API_Guid& wallGuid)
{
	CurtainWallBuild build;
	CurtainWallParts& parts = build.ids;
	if (spec.path.size () < 2)
		return {};
	const UInt32 segmentCount = static_cast<UInt32> (spec.path.size () - 1);
	const std::vector<double> v = GridSteps (spec.height, spec.rowSizes, spec.rowLogic, spec.rows, MaxCurtainWallPanels);
	if (v.size () < 2)
		return {};
	const UInt32 n = static_cast<UInt32> (v.size () - 1);
	CWGuidSource guids (spec.firstGuid);
	parts.curtainWall = IsNullGuid (wallGuid) ? guids.Take () : wallGuid;
	for (UInt32 k = 0; k < segmentCount; ++k)
		parts.segments.push_back (guids.Take ());

	std::vector<API_CWSegmentType> segments;
	std::vector<API_CWFrameType> frames;
	std::vector<API_CWPanelType> panels;
	std::vector<API_GridMesh> meshes;
	std::vector<double> segmentLengths;
	std::vector<std::vector<API_Coord>> panelOutlines;
	std::vector<UInt64> panelCells;
	UInt64 nextGridId = 1;

	for (UInt32 k = 0; k < segmentCount; ++k) {
		const double arcAngle = k < spec.arcAngles.size () ? spec.arcAngles[k] : 0.0;
		const CWSegmentPlane plane (spec.path[k], spec.path[k + 1], arcAngle, spec.bottom);
		const std::vector<double> u = GridSteps (plane.length, spec.columnSizes, spec.columnLogic, spec.columns, MaxCurtainWallPanels / n);
		if (u.size () < 2 || panels.size () + (u.size () - 1) * n > MaxCurtainWallPanels)
			return {};
		const UInt32 m = static_cast<UInt32> (u.size () - 1);
		const CWSegmentGridIds ids (m, n, nextGridId);
		meshes.push_back (MakeCWGridMesh (ids, u, v));
		segmentLengths.push_back (plane.length);

		API_CWSegmentType segment {};
		segment.guid = parts.segments[k];
		segment.owner = parts.curtainWall;
		segment.segmentType = plane.arc ? APICWSeT_Arc : APICWSeT_Straight;
		segment.begC = { plane.beg.x, plane.beg.y, spec.bottom };
		segment.endC = { plane.end.x, plane.end.y, spec.bottom };
		segment.extrusion = { 0.0, 0.0, spec.height };
		segment.gridOrigin = segment.begC;
		segment.gridAngle = std::atan2 (plane.end.y - plane.beg.y, plane.end.x - plane.beg.x);
		if (plane.arc) {
			segment.arcOrigin = { plane.centre.x, plane.centre.y, spec.bottom };
			segment.isNegativeArc = arcAngle < 0.0;
		}
		segments.push_back (segment);

		const auto addFrame = [&] (Int32 kind, UInt64 gridId, API_Coord begRel, API_Coord endRel, API_Coord3D begC, API_Coord3D endC, double u0,
								   const CWFrameSize& size) {
			API_CWFrameType frame {};
			frame.guid = guids.Take ();
			frame.owner = parts.curtainWall;
			frame.segmentID = k;
			frame.objectType = kind;
			frame.gridID = gridId;
			frame.begRel = begRel;
			frame.endRel = endRel;
			frame.begC = begC;
			frame.endC = endC;
			frame.orientation = plane.FacingAt (u0);
			frame.d = CWFrameHoleDepth;
			frame.w = CWFrameHoleWidth;
			// Centred on its grid line: half its class's width to either side in the grid plane, half
			// its depth in front of it and behind.
			frame.a1 = frame.a2 = size.width / 2.0;
			frame.b1 = frame.b2 = size.depth / 2.0;
			CopyToFixedText (frame.className, size.name);
			frames.push_back (frame);
			parts.frames.push_back (frame.guid);
		};
		// The end line of every segment but the last belongs to the next one's corner frames.
		const bool last = k + 1 == segmentCount;
		for (UInt32 i = 0; i <= m; ++i) {
			if (i == m && !last)
				continue;
			const Int32 kind = i == 0 ? (k == 0 ? APICWFrObjectType_Boundary : APICWFrObjectType_Corner)
									  : (i == m ? APICWFrObjectType_Boundary : APICWFrObjectType_Division);
			for (UInt32 j = 0; j < n; ++j)
				addFrame (kind, ids.VerticalSide (i, j), { 0.0, 0.0 }, { 0.0, 1.0 }, plane.At (u[i], v[j]), plane.At (u[i], v[j + 1]), u[i],
						  CWFrameClassOf (spec, i, j, true));
		}
		for (UInt32 j = 0; j <= n; ++j) {
			const Int32 kind = j == 0 || j == n ? APICWFrObjectType_Boundary : APICWFrObjectType_Division;
			const double t = j == n ? 1.0 : 0.0;
			for (UInt32 i = 0; i < m; ++i)
				addFrame (kind, ids.HorizontalSide (i, j), { 0.0, t }, { 1.0, t }, plane.At (u[i], v[j]), plane.At (u[i + 1], v[j]), u[i],
						  CWFrameClassOf (spec, i, j, false));
		}
		for (UInt32 j = 0; j < n; ++j)
			for (UInt32 i = 0; i < m; ++i) {
				API_CWPanelType panel {};
				panel.owner = parts.curtainWall;
				panel.segmentID = k;
				panel.edgesNum = 4;
				CopyToFixedText (panel.className, CWPanelClassName (spec, i, j));
				panels.push_back (panel);
				panelOutlines.push_back ({ { u[i], v[j] }, { u[i + 1], v[j] }, { u[i + 1], v[j + 1] }, { u[i], v[j + 1] } });
				panelCells.push_back (ids.Cell (i, j));
			}
	}
	for (API_CWPanelType& panel : panels) {
		panel.guid = guids.Take ();
		parts.panels.push_back (panel.guid);
	}

	API_Element& wall = build.wall;
	wall = MakeElement (API_CurtainWallID, spec.floorInd);
	wall.header.guid = parts.curtainWall;
	wall.curtainWall.height = spec.height;
	wall.curtainWall.angle = segments.front ().gridAngle;
	wall.curtainWall.nSegments = segmentCount;
	wall.curtainWall.nFrames = static_cast<UInt32> (frames.size ());
	wall.curtainWall.nPanels = static_cast<UInt32> (panels.size ());
	build.wallMemo.cWallSegments = segments;
	// The reference line, 1-based, with the arcs of the curved segments.
	build.wallMemo.coords = std::vector<API_Coord> { API_Coord {} };
	build.wallMemo.coords->insert (build.wallMemo.coords->end (), spec.path.begin (), spec.path.end ());
	for (UInt32 k = 0; k < segmentCount && k < spec.arcAngles.size (); ++k)
		if (spec.arcAngles[k] != 0.0) {
			if (!build.wallMemo.parcs.has_value ())
				build.wallMemo.parcs.emplace ();
			build.wallMemo.parcs->push_back ({ Int32 (k) + 1, Int32 (k) + 2, spec.arcAngles[k] });
		}
	build.wallMemo.cWallFrames = frames;
	build.wallMemo.cWallPanels = panels;
	build.wallMemo.cWallPanelClasses = PanelClassesOf (spec);
	wall.curtainWall.nPanelClasses = static_cast<UInt32> (build.wallMemo.cWallPanelClasses->size ());
	if (!spec.frameClasses.empty ()) {
		build.wallMemo.cWallFrameClasses = spec.frameClasses;
		wall.curtainWall.nFrameClasses = static_cast<UInt32> (spec.frameClasses.size ());
	}

	for (UInt32 k = 0; k < segmentCount; ++k) {
		API_Element element = MakeElement (API_CurtainWallSegmentID, spec.floorInd);
		element.header.guid = segments[k].guid;
		element.cwSegment = segments[k];
		ElementMemoData memo;
		memo.cWSegGridMesh = std::move (meshes[k]);
		GiveSegmentPatterns (spec, segmentLengths[k], memo);
		build.parts.push_back ({ element, std::move (memo), APINULLGuid });
	}
	for (const API_CWFrameType& frame : frames) {
		API_Element element = MakeElement (API_CurtainWallFrameID, spec.floorInd);
		element.header.guid = frame.guid;
		element.cwFrame = frame;
		build.parts.push_back ({ element, {}, APINULLGuid });
	}
	for (size_t p = 0; p < panels.size (); ++p) {
		API_Element element = MakeElement (API_CurtainWallPanelID, spec.floorInd);
		element.header.guid = panels[p].guid;
		element.cwPanel = panels[p];
		ElementMemoData memo = PolygonMemo ({ panelOutlines[p] });
		API_PanelGridIDTable gridIds;
		gridIds.Put (panels[p].guid, GS::Array<UInt64> { panelCells[p] });
		memo.cWSegPanelGridIDTable = std::move (gridIds);
		build.parts.push_back ({ element, std::move (memo), APINULLGuid });
	}
	build.fits = true;
	return build;
}

}

CurtainWallParts AddCurtainWall (const CurtainWallSpec& spec)
{
	model::CurtainWallBuild build = model::BuildCurtainWall (spec, APINULLGuid);
	if (!build.fits)
		return {};
	AddElement (build.wall, build.wallMemo);
	for (const ElementData& part : build.parts)
		AddElement (part.element.Full (), part.memo, part.database);
	return build.ids;
}

namespace {

// Adds the part to the wall's list of its kind, after the rest; the part's record comes from
// fill, given the frame it stands on. Null when a frame is not one of the wall's.
template <typename Fill>
API_Guid AddCurtainWallPart (const API_Guid& curtainWall, API_ElemTypeID type, const char* list, const std::vector<API_Guid>& frames,
							 const API_Guid& guid, Fill&& fill)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	ProjectState& project = session.project;
	const ElementData* wall = FindElement (project, curtainWall);
	if (wall == nullptr || wall->element.header.type.typeID != API_CurtainWallID)
		return APINULLGuid;
	const ElementData* first = nullptr;
	for (const API_Guid& frame : frames) {
		const ElementData* data = FindElement (project, frame);
		if (data == nullptr || data->element.header.type.typeID != API_CurtainWallFrameID || data->element.cwFrame.owner != curtainWall)
			return APINULLGuid;
		if (first == nullptr)
			first = data;
	}
	ElementData part { MakeElement (type, wall->element.header.floorInd), {}, wall->database };
	part.element.header.guid = IsNullGuid (guid) ? NewGuid () : guid;
	fill (part.element, first->element.cwFrame.segmentID);
	ElementData owner = *wall;
	owner.memo.subelementLists[list].push_back (part.element.header.guid);
	owner.element.header.modiStamp = NextStamp (project);
	part.element.header.creaStamp = part.element.header.modiStamp = NextStamp (project);
	const API_Guid added = part.element.header.guid;
	PutElement (project, std::move (owner));
	PutElement (project, std::move (part));
	return added;
}

}

API_Guid AddCurtainWallJunction (const API_Guid& curtainWall, const API_Guid& frame1, const API_Guid& frame2, Int32 libInd, const API_Guid& guid)
{
	return AddCurtainWallPart (curtainWall, API_CurtainWallJunctionID, "cWallJunctions", { frame1, frame2 }, guid,
							   [&] (StoredRecord& e, UInt32 segmentID) {
								   e.cwJunction.guid = e.header.guid;
								   e.cwJunction.owner = curtainWall;
								   e.cwJunction.segmentID = segmentID;
								   e.cwJunction.libInd = libInd;
								   e.cwJunction.frame1 = frame1;
								   e.cwJunction.frame2 = frame2;
							   });
}

API_Guid AddCurtainWallAccessory (const API_Guid& curtainWall, const API_Guid& frame, Int32 libInd, const API_Guid& guid)
{
	return AddCurtainWallPart (curtainWall, API_CurtainWallAccessoryID, "cWallAccessories", { frame }, guid,
							   [&] (StoredRecord& e, UInt32 segmentID) {
								   e.cwAccessory.guid = e.header.guid;
								   e.cwAccessory.owner = curtainWall;
								   e.cwAccessory.segmentID = segmentID;
								   e.cwAccessory.libInd = libInd;
								   e.cwAccessory.frame = frame;
							   });
}

}
