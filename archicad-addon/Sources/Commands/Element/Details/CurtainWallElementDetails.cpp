// The "details" of curtain walls and of their segments, frames and panels.
#include "Commands/Element/Details/ElementDetailWriters.hpp"
#include "Converters/CharFields.hpp"

#include "ACAPI/APICurtainWallMesh.hpp"
#include "Converters/MemoHandles.hpp"
#include "Converters/PolygonConverters.hpp"
#include "Framework/CommandBase.hpp"

#include <algorithm>
#include <string>

namespace {

// A fixed-size UTF-16 field up to its terminator, never past the field when the terminator is missing.
const char* CurtainWallFrameKindName (Int32 kind)
{
	switch (kind) {
		case APICWFrObjectType_Deleted:		return "Deleted";
		case APICWFrObjectType_Division:	return "Division";
		case APICWFrObjectType_Corner:		return "Corner";
		case APICWFrObjectType_Boundary:	return "Boundary";
		default:							return "Custom";
	}
}

// The start and the run of a grid line in the segment's grid plane; false when the line or one of
// its vertices is not in the mesh.
bool ReadCWGridLine (const API_GridMesh& mesh, const API_GridLineRef& ref, API_Coord& start, API_Coord& run)
{
	const API_GridEdge* line = (ref.table == 1 ? mesh.meshLinesTable1 : mesh.meshLinesTable2).GetPtr (ref.lineID);
	if (line == nullptr)
		return false;
	const API_Coord* beg = mesh.meshVertices.GetPtr (line->begVertexID);
	const API_Coord* end = mesh.meshVertices.GetPtr (line->endVertexID);
	if (beg == nullptr || end == nullptr)
		return false;
	start = *beg;
	run = { end->x - beg->x, end->y - beg->y };
	return true;
}

// A frame's two end points in the grid plane: its parameter pairs (s, t) scale the runs of the
// two lines of its grid record from the start of the first line.
bool ComputeCWFramePlanePoints (const API_GridMesh& mesh, const API_CWFrameType& frame, API_Coord& beg, API_Coord& end)
{
	const API_GridElem* grid = mesh.meshPolygons.GetPtr (frame.gridID);
	if (grid == nullptr)
		return false;
	API_Coord a0, aRun, b0, bRun;
	if (!ReadCWGridLine (mesh, grid->line1, a0, aRun) || !ReadCWGridLine (mesh, grid->line2, b0, bRun))
		return false;
	const auto at = [&] (const API_Coord& st) {
		return API_Coord { a0.x + st.x * (aRun.x + bRun.x), a0.y + st.y * (aRun.y + bRun.y) };
	};
	beg = at (frame.begRel);
	end = at (frame.endRel);
	return true;
}

bool IsCWPanelEdge (const GS::Array<API_Coord>& polygon, const API_Coord& beg, const API_Coord& end)
{
	for (UIndex k = 0; k + 1 < polygon.GetSize (); ++k) {
		if ((IsSame2DCoordinate (beg, polygon[k]) && IsSame2DCoordinate (end, polygon[k + 1])) ||
			(IsSame2DCoordinate (beg, polygon[k + 1]) && IsSame2DCoordinate (end, polygon[k])))
			return true;
	}
	return false;
}

// The contour's points and the guids of the frames it runs along, copied out of the owner's memo.
struct CWPanelContour {
	GS::Array<API_Coord3D> points;
	GS::Array<API_Guid>    frames;
};

// Chains the bordering frames end to end, from the first one, until the contour has edgeCount
// edges or no frame touches its last point.
CWPanelContour ChainCWPanelFrames (GS::Array<const API_CWFrameType*> bordering, Int32 edgeCount)
{
	CWPanelContour contour;
	if (bordering.IsEmpty ())
		return contour;
	const API_CWFrameType* first = bordering[0];
	bordering.Delete (0);
	contour.points.Push (first->begC);
	contour.points.Push (first->endC);
	contour.frames.Push (first->guid);
	if (edgeCount == 1)
		return contour;
	const Int64 pointsWanted = static_cast<Int64> (edgeCount) + 1;
	while (!bordering.IsEmpty () && static_cast<Int64> (contour.points.GetSize ()) != pointsWanted) {
		const API_Coord3D last = contour.points.GetLast ();
		UIndex touching = bordering.GetSize ();
		for (UIndex i = 0; i < bordering.GetSize () && touching == bordering.GetSize (); ++i) {
			if (IsSame3DCoordinate (bordering[i]->begC, last) || IsSame3DCoordinate (bordering[i]->endC, last))
				touching = i;
		}
		if (touching == bordering.GetSize ())
			break;
		const API_CWFrameType* frame = bordering[touching];
		contour.points.Push (IsSame3DCoordinate (frame->begC, last) ? frame->endC : frame->begC);
		contour.frames.Push (frame->guid);
		bordering.Delete (touching);
	}
	return contour;
}

// The panel's bordering frames in contour order and the contour along them. Every record, memo
// part and look-up is checked: what is not there gives an empty contour, a read that fails is
// noted in reads.
CWPanelContour CollectCWPanelContour (const API_Guid& panelGuid, const API_CWPanelType& panel, ReadCheck& reads)
{
	API_Element owner {};
	owner.header.guid = panel.owner;
	// A curtain wall that is gone leaves the panel without a contour; one that cannot be read fails.
	if (const GSErrCode err = ACAPI_Element_Get (&owner); err != NoError) {
		if (err != APIERR_BADID)
			reads.Note (err);
		return {};
	}
	if (owner.header.type.typeID != API_CurtainWallID)
		return {};
	const FetchedElementMemo ownerMemo (panel.owner, APIMemoMask_CWallSegments | APIMemoMask_CWallFrames);
	if (reads.Note (ownerMemo.GetError ()))
		return {};
	const API_CWSegmentType* segments = ownerMemo.Get ().cWallSegments;
	const API_CWFrameType* frames = ownerMemo.Get ().cWallFrames;
	if (panel.segmentID >= MemoPtrCount (segments))
		return {};

	const FetchedElementMemo segmentMemo (segments[panel.segmentID].guid, APIMemoMask_CWSegGridMesh);
	const FetchedElementMemo panelMemo (panelGuid, APIMemoMask_CWPanelGridIDs);
	if (reads.Note (segmentMemo.GetError ()) || reads.Note (panelMemo.GetError ()))
		return {};
	const API_GridMesh* mesh = segmentMemo.Get ().cWSegGridMesh;
	const API_PanelGridIDTable* gridIds = panelMemo.Get ().cWSegPanelGridIDTable;
	if (mesh == nullptr || gridIds == nullptr)
		return {};
	const GS::Array<UInt64>* panelGridIds = gridIds->GetPtr (panelGuid);
	if (panelGridIds == nullptr)
		return {};

	GS::Array<UInt64> candidates;
	for (UInt64 gridId : *panelGridIds) {
		const API_GridElem* grid = mesh->meshPolygons.GetPtr (gridId);
		if (grid == nullptr)
			return {};
		for (UInt64 id : grid->ids1)
			candidates.Push (id);
		for (UInt64 id : grid->ids2)
			candidates.Push (id);
	}

	const GS::Array<PolygonData> polygons = GetPolygonsFromMemoCoords (panelGuid, false, reads);
	const GS::Array<API_Coord> polygon = polygons.IsEmpty () ? GS::Array<API_Coord> () : polygons[0].coordinates;

	const Int64 edgeCount = panel.edgesNum;
	const UInt64 nextSegment = static_cast<UInt64> (panel.segmentID) + 1;
	GS::Array<const API_CWFrameType*> bordering;
	GS::Array<const API_CWFrameType*> corners;
	// The record's count is trusted only as far as the memo's list really goes.
	const USize frameCount = std::min<USize> (owner.curtainWall.nFrames, MemoPtrCount (frames));
	for (USize i = 0; i < frameCount; ++i) {
		const API_CWFrameType& frame = frames[i];
		if (frame.segmentID == panel.segmentID && candidates.Contains (frame.gridID)) {
			API_Coord beg, end;
			if (!ComputeCWFramePlanePoints (*mesh, frame, beg, end))
				return {};
			if (IsCWPanelEdge (polygon, beg, end))
				bordering.Push (&frame);
			if (static_cast<Int64> (bordering.GetSize ()) >= edgeCount)
				break;
		} else if (frame.segmentID == nextSegment && frame.objectType == APICWFrObjectType_Corner) {
			corners.Push (&frame);
		}
	}
	if (static_cast<Int64> (bordering.GetSize ()) < edgeCount) {
		for (const API_CWFrameType* corner : corners)
			bordering.Push (corner);
	}
	return ChainCWPanelFrames (bordering, panel.edgesNum);
}

}

void AddCurtainWallDetails (const API_Element& element, const StoryMap&, GS::ObjectState& details, ReadCheck&)
{
	const API_CurtainWallType& curtainWall = element.curtainWall;
	details.Add ("height", curtainWall.height);
	double actualHeight = 0.0;
	if (ACAPI_CurtainWall_GetCWHeight (element.header.guid, &actualHeight) == NoError)
		details.Add ("actualHeight", actualHeight);
	details.Add ("angle", curtainWall.angle);
	details.Add ("flipped", curtainWall.flipped);
}

void AddCurtainWallSegmentDetails (const API_Element& element, const StoryMap&, GS::ObjectState& details, ReadCheck&)
{
	const API_CWSegmentType& segment = element.cwSegment;
	details.Add ("begCoordinate", Create3DCoordinateObjectState (segment.begC));
	details.Add ("endCoordinate", Create3DCoordinateObjectState (segment.endC));
	details.Add ("extrusionVector", Create3DCoordinateObjectState (segment.extrusion));
	details.Add ("gridOrigin", Create3DCoordinateObjectState (segment.gridOrigin));
	details.Add ("gridAngle", segment.gridAngle);
	if (segment.segmentType == APICWSeT_Arc) {
		details.Add ("arcOrigin", Create3DCoordinateObjectState (segment.arcOrigin));
		details.Add ("isNegativeArc", segment.isNegativeArc);
	}
}

void AddCurtainWallFrameDetails (const API_Element& element, const StoryMap&, GS::ObjectState& details, ReadCheck&)
{
	const API_CWFrameType& frame = element.cwFrame;
	details.Add ("begCoordinate", Create3DCoordinateObjectState (frame.begC));
	details.Add ("endCoordinate", Create3DCoordinateObjectState (frame.endC));
	details.Add ("orientationVector", Create3DCoordinateObjectState (frame.orientation));
	GS::ObjectState hole;
	hole.Add ("d", frame.d);
	hole.Add ("w", frame.w);
	details.Add ("panelConnectionHole", std::move (hole));
	GS::ObjectState contour;
	contour.Add ("a1", frame.a1);
	contour.Add ("a2", frame.a2);
	contour.Add ("b1", frame.b1);
	contour.Add ("b2", frame.b2);
	details.Add ("frameContour", std::move (contour));
	details.Add ("segmentIndex", frame.segmentID);
	details.Add ("className", FixedFieldText (frame.className));
	details.Add ("type", CurtainWallFrameKindName (frame.objectType));
}

void AddCurtainWallPanelDetails (const API_Element& element, const StoryMap&, GS::ObjectState& details, ReadCheck& reads)
{
	const API_CWPanelType& panel = element.cwPanel;
	GS::Array<GS::ObjectState> coordinates;
	GS::Array<GS::ObjectState> frames;
	const CWPanelContour contour = CollectCWPanelContour (element.header.guid, panel, reads);
	for (const API_Coord3D& point : contour.points)
		coordinates.Push (Create3DCoordinateObjectState (point));
	for (const API_Guid& frame : contour.frames)
		frames.Push (CreateIdObjectState ("elementId", frame));
	details.Add ("polygonCoordinates", coordinates);
	details.Add ("frames", frames);
	details.Add ("isHidden", panel.hidden);
	bool isDegenerate = false;
	if (ACAPI_CurtainWall_IsCWPanelDegenerate (element.header.guid, &isDegenerate) == NoError)
		details.Add ("isDegenerate", isDegenerate);
	details.Add ("segmentIndex", panel.segmentID);
	details.Add ("className", FixedFieldText (panel.className));
}
