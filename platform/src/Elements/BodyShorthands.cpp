// Shorthands that make shells, morphs, stairs and railings with plausible settings in one line.
#include "Core/ProjectState.hpp"

#include <cmath>

namespace acstub {

using namespace model;

namespace {

// The empty braces clear every other flag, so the home story is the only one switched on.
API_StoryVisibility BodyHomeStoryOnly ()
{
	API_StoryVisibility visibility {};
	visibility.showOnHome = true;
	return visibility;
}

// Falls back to level 0 when the project has no such story, so callers then treat heights as
// measured from zero. The session lock covers the look-up and the read of the level, and is
// released on return, before the caller goes on to AddElement.
double BodyStoryLevel (short floorInd)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const API_StoryType* story = FindStory (session.project, floorInd);
	return story != nullptr ? story->level : 0.0;
}

}

// The box has one corner at its own origin and reaches to size. The winding of the faces holds for
// positive sizes; mirroring a single axis would turn them inside out.
Modeler::MeshBody BoxMeshBody (API_Coord3D size)
{
	Modeler::MeshBody body;
	// The bits of i pick the corner: 1 for x, 2 for y, 4 for z. Corner 5 is therefore (size.x, 0,
	// size.z), and the face lists below rely on this numbering.
	for (int i = 0; i < 8; ++i)
		body.vertices.push_back ({ (i & 1) ? size.x : 0.0, (i & 2) ? size.y : 0.0, (i & 4) ? size.z : 0.0 });
	// Counter-clockwise seen from outside: bottom, top, front (y 0), right (x max), back, left.
	const std::vector<std::vector<Int32>> faces = {
		{ 0, 2, 3, 1 }, { 4, 5, 7, 6 }, { 0, 1, 5, 4 }, { 1, 3, 7, 5 }, { 3, 2, 6, 7 }, { 2, 0, 4, 6 }
	};
	for (const auto& face : faces)
		body.polygons.push_back ({ face, {} });
	// Each edge once, with the two faces that hold it.
	for (Int32 f = 0; f < static_cast<Int32> (faces.size ()); ++f) {
		for (size_t i = 0; i < 4; ++i) {
			const Int32 a = faces[f][i];
			const Int32 b = faces[f][(i + 1) % 4];
			bool known = false;
			// Neighbouring faces run along their shared edge in opposite directions, so only the
			// reversed pair is looked for. The bottom adds 1 to 0 as its last side; the front then
			// walks 0 to 1, finds that edge and becomes its pgon2.
			for (Modeler::MeshBodyEdge& edge : body.edges) {
				if (edge.vert1 == b && edge.vert2 == a) {
					edge.pgon2 = f;
					known = true;
				}
			}
			if (!known)
				body.edges.push_back ({ a, b, f, -1, Modeler::MeshBodyEdgeHard });
		}
	}
	// True because the 24 face sides pair up into 12 edges, none left with -1 in pgon2.
	body.status = Modeler::MeshBodyClosed;
	return body;
}

API_Guid AddMorph (const Modeler::MeshBody& body, API_Coord3D origin, short floorInd,
				   const std::optional<std::vector<APIOptional<API_AttributeIndex>>>& faceSurfaces)
{
	API_Element element = MakeElement (API_MorphID, floorInd);
	API_MorphType& morph = element.morph;
	// Three rows of four, with the translation last in each row: the body is moved to origin,
	// neither turned nor scaled.
	morph.tranmat = { { 1, 0, 0, origin.x, 0, 1, 0, origin.y, 0, 0, 1, origin.z } };
	morph.buildingMaterial = 1;
	morph.castShadow = true;
	morph.receiveShadow = true;
	morph.showContour = BodyHomeStoryOnly ();
	morph.showFill = BodyHomeStoryOnly ();
	morph.cutLinePen = 1;
	morph.uncutLinePen = 1;
	morph.overheadLinePen = 1;
	morph.coverFillPen = 1;
	morph.textureProjectionType = 5;
	morph.textureProjectionCoords[1] = { 1, 0, 0 };
	morph.textureProjectionCoords[2] = { 0, 1, 0 };
	morph.textureProjectionCoords[3] = { 0, 0, 1 };
	// The matrix keeps the absolute height while level is relative to the story: origin.z 5 on a
	// story at 3 gives level 2.
	morph.level = origin.z - BodyStoryLevel (floorInd);
	morph.bodyType = 1;
	morph.edgeType = 2;
	ElementMemoData memo;
	memo.morphBody = body;
	memo.morphMaterialMapTable = faceSurfaces;
	return AddElement (element, memo);
}

API_Guid AddStraightStair (API_Coord begC, API_Coord endC, double flightWidth, double totalHeight, Int32 stepNum,
						   short floorInd, double baseOffset)
{
	API_Element element = MakeElement (API_StairID, floorInd);
	API_StairType& stair = element.stair;
	stair.stepNum = stepNum;
	stair.riserHeight = stepNum > 0 ? totalHeight / stepNum : 0.0;
	// One tread fewer than risers: 16 steps over a run of 4.5 give treads of 0.3. A single step
	// has no tread, and the test also avoids dividing by zero.
	stair.treadDepth = stepNum > 1 ? std::hypot (endC.x - begC.x, endC.y - begC.y) / (stepNum - 1) : 0.0;
	stair.flightWidth = flightWidth;
	stair.totalHeight = totalHeight;
	stair.zCoordinate = BodyStoryLevel (floorInd) + baseOffset;
	stair.finishVisible = true;
	stair.offset = begC;
	ElementMemoData memo;
	// Entry 0 is a filler, as polygon points count from 1. The walking line is relative to
	// stair.offset, so it starts at zero and the end of 2 names its last point.
	memo.coords = std::vector<API_Coord> { { 0, 0 }, { 0, 0 }, { endC.x - begC.x, endC.y - begC.y } };
	memo.pends = std::vector<Int32> { 0, 2 };
	return AddElement (element, memo);
}

API_Guid AddRailing (const std::vector<API_Coord>& points, double height, short floorInd, double bottomOffset)
{
	API_Element element = MakeElement (API_RailingID, floorInd);
	element.railing.bottomOffset = bottomOffset;
	element.railing.height = height;
	element.railing.nVertices = static_cast<UInt32> (points.size ());
	// The line is open, so three points make two segments. The empty case is separate because size
	// () - 1 would wrap around.
	element.railing.nSegments = points.empty () ? 0 : static_cast<UInt32> (points.size () - 1);
	ElementMemoData memo;
	std::vector<API_Coord> coords { { 0, 0 } };
	coords.insert (coords.end (), points.begin (), points.end ());
	memo.coords = std::move (coords);
	memo.pends = std::vector<Int32> { 0, static_cast<Int32> (points.size ()) };
	std::vector<API_RailingSegmentType> segments;
	for (UInt32 i = 0; i < element.railing.nSegments; ++i)
		segments.push_back ({ NewGuid (), height });
	memo.railingSegments = std::move (segments);
	return AddElement (element, memo);
}

API_Guid AddShell (Int32 shellClass, double thickness, short floorInd)
{
	API_Element element = MakeElement (API_ShellID, floorInd);
	element.shell.shellClass = shellClass;
	element.shell.modelElemStructureType = API_BasicStructure;
	element.shell.thickness = thickness;
	element.shell.buildingMaterial = 1;
	return AddElement (element);
}

API_Guid AddShell (Int32 shellClass, double thickness, const ShellShape& shape, short floorInd)
{
	API_Element element = MakeElement (API_ShellID, floorInd);
	element.shell.shellClass = shellClass;
	element.shell.modelElemStructureType = API_BasicStructure;
	element.shell.thickness = thickness;
	element.shell.buildingMaterial = 1;
	element.shell.basePlane = shape.basePlane;
	element.shell.extrusion = shape.extrusion;
	element.shell.revolutionAngle = shape.revolutionAngle;
	ElementMemoData memo;
	std::vector<API_Coord> coords;
	std::vector<Int32> ends;
	std::vector<API_PolyArc> arcs;
	// All profiles share one point list without a filler entry, and each end is one past the
	// profile's last point: profiles of 4 and 3 points give ends 4 and 7.
	for (const ShellProfile& profile : shape.profiles) {
		const Int32 first = static_cast<Int32> (coords.size ());
		coords.insert (coords.end (), profile.points.begin (), profile.points.end ());
		// Angle i bends the edge from point i to i + 1, shifted by first into the shared list.
		// Surplus angles are ignored, and zero means a straight edge with no arc entry.
		for (size_t i = 0; i < profile.arcAngles.size () && i + 1 < profile.points.size (); ++i)
			if (profile.arcAngles[i] != 0.0)
				arcs.push_back ({ first + static_cast<Int32> (i), first + static_cast<Int32> (i) + 1, profile.arcAngles[i] });
		ends.push_back (static_cast<Int32> (coords.size ()));
	}
	memo.shellProfileCoords = std::move (coords);
	memo.shellProfileEnds = std::move (ends);
	memo.shellProfileArcs = std::move (arcs);
	return AddElement (element, memo);
}

}
