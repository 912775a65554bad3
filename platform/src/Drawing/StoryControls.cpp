// ACAPI_DrawingPrimitive_DrawStoryControl: the story levels a section, elevation or interior
// elevation draws. One story line per story across the view's extent at the story's level, each
// with its marker: the story's name and level as a text at the line's end.
#include "Drawing/PrimitiveList.hpp"

#include "StandIn/Calls.hpp"

#include <cmath>

using namespace acstub::model;

namespace {

bool DrawsStoryLevels (API_WindowTypeID type)
{
	return type == APIWind_SectionID || type == APIWind_ElevationID || type == APIWind_InteriorElevationID;
}

struct ViewExtent {
	double from = 0.0;
	double to = 0.0;
};

// Along the view, a point of the marker's line lies at its distance along the line's direction:
// the line from (5,-2) to (5,10) spans -2 to 10. A view without a marker line has no extent.
ViewExtent ExtentAlongMarker (const ProjectState& project, const API_DatabaseInfo& database)
{
	const ElementData* marker = FindElement (project, database.linkedElement);
	if (marker == nullptr)
		return {};
	const API_CutPlaneType& line = marker->element.cutPlane;
	API_Coord beg = line.begC;
	API_Coord end = line.endC;
	if (marker->memo.sectionSegmentMainCoords.has_value () && marker->memo.sectionSegmentMainCoords->size () >= 2) {
		beg = marker->memo.sectionSegmentMainCoords->front ();
		end = marker->memo.sectionSegmentMainCoords->back ();
	}
	const double length = std::hypot (end.x - beg.x, end.y - beg.y);
	if (length <= 0.0)
		return {};
	const API_Coord direction { (end.x - beg.x) / length, (end.y - beg.y) / length };
	return { beg.x * direction.x + beg.y * direction.y, end.x * direction.x + end.y * direction.y };
}

std::vector<DrawnPrimitive> DrawStoryLevels (const ProjectState& project, const API_DatabaseInfo& database, const ViewExtent& extent)
{
	// Story levels belong to no element: no layer, the annotations' draw index.
	PrimitiveList list ({ API_PrimPointID, 0, 1, 10, API_UndefinedStatus }, DrawingScaleOf (project, database.databaseUnId.elemSetId));
	for (const API_StoryType& story : project.stories) {
		list.Line ({ extent.from, story.level }, { extent.to, story.level }, 1, 1);
		const TextStyle marker { { extent.to + 0.2, story.level }, APIAnc_LB, APIJust_Left, 0.0, 2.5, 1.0, 1.0, 1.0, 1, 0, 0, 1 };
		list.TextBlock ({ GS::UniString (story.uName).ToUTF8 (), LevelText (story.level, true) }, marker);
	}
	return std::move (list.primitives);
}

}

GSErrCode ACAPI_DrawingPrimitive_DrawStoryControl (const API_DatabaseUnId* databaseUnId, ShapePrimsProc* shapePrimsProc)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_DrawingPrimitive_DrawStoryControl",
											 [&] { return databaseUnId != nullptr ? GuidText (databaseUnId->elemSetId) : std::string (); }))
		return err;
	if (databaseUnId == nullptr || shapePrimsProc == nullptr)
		return APIERR_BADPARS;
	std::vector<DrawnPrimitive> drawn;
	{
		Session& session = TheSession ();
		Lock lock (session.mutex);
		const API_DatabaseInfo* database = FindDatabase (session.project, databaseUnId->elemSetId);
		if (database == nullptr || !DrawsStoryLevels (database->typeID))
			return APIERR_BADDATABASE;
		drawn = DrawStoryLevels (session.project, *database, ExtentAlongMarker (session.project, *database));
	}
	return DeliverPrimitives (drawn, shapePrimsProc);
}
