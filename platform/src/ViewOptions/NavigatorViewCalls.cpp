// The settings that View Map views recall. A view that stored nothing shows its database as a whole,
// at the drawing scale of its database, with the plan's model view options.
#include "Core/FixedText.hpp"
#include "Drawing/ElementShapes.hpp"
#include "Navigator/NavigatorTree.hpp"
#include "View/ViewState.hpp"
#include "ViewOptions/ViewOptionsStore.hpp"

#include "ACAPI/APIErrors.hpp"
#include "StandIn/Calls.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <limits>

using namespace acstub::model;

namespace {

void CopyText (char* target, size_t capacity, const GS::UniString& text)
{
	CopyUtf8Cut (text.ToCStr ().Get (), target, capacity);
}

// The box of the plan shapes of what the view's database shows (for a story, the elements of it).
std::optional<API_Box> ExtentOf (const ProjectState& project, const API_NavigatorItem& view)
{
	const API_Guid database = view.db.typeID == APIWind_FloorPlanID ? APINULLGuid : view.db.databaseUnId.elemSetId;
	API_Box box { std::numeric_limits<double>::max (), std::numeric_limits<double>::max (), std::numeric_limits<double>::lowest (),
				  std::numeric_limits<double>::lowest () };
	bool any = false;
	for (const API_Guid& guid : project.elementOrder) {
		const ElementData* data = FindElement (project, guid);
		if (data == nullptr || data->database != database ||
			(view.db.typeID == APIWind_FloorPlanID && data->element.header.floorInd != view.floorNum))
			continue;
		const std::optional<ElementShape> shape = PlanShapeOf (project, *data);
		if (!shape.has_value ())
			continue;
		for (const ShapeContour& contour : shape->contours)
			for (const API_Coord& corner : contour.corners) {
				box.xMin = std::min (box.xMin, corner.x);
				box.yMin = std::min (box.yMin, corner.y);
				box.xMax = std::max (box.xMax, corner.x);
				box.yMax = std::max (box.yMax, corner.y);
				any = true;
			}
	}
	if (!any || !HasArea (box))
		return std::nullopt;
	return box;
}

std::string Lower (std::string text)
{
	for (char& c : text)
		c = static_cast<char> (std::tolower (static_cast<unsigned char> (c)));
	return text;
}

// The project's own spelling of a dimension standard named so (letter case ignored); none when the
// project has no such standard.
const DimensionStandardData* FindDimensionStandard (const ProjectState& project, const char* name)
{
	const std::string wanted = Lower (name);
	for (const DimensionStandardData& standard : project.dimensionStandards)
		if (Lower (standard.name.ToCStr ().Get ()) == wanted)
			return &standard;
	return nullptr;
}

std::string ItemKey (const API_NavigatorItem* item)
{
	return item != nullptr ? GuidText (item->guid) : "";
}

}

namespace acstub::model {

bool HasArea (const API_Box& box)
{
	return box.xMin < box.xMax && box.yMin < box.yMax;
}

const API_NavigatorItem* FindViewMapView (const ProjectState& project, const API_Guid& item)
{
	const API_NavigatorItem* found = project.navigator.Find (item);
	if (found == nullptr || found->mapId != API_PublicViewMap || found->itemType == API_FolderNavItem ||
		IsNullGuid (NavigatorParentOf (project, item)))
		return nullptr;
	return found;
}

API_NavigatorView NavigatorViewOf (const ProjectState& project, const API_NavigatorItem& view)
{
	if (const auto stored = project.navigatorViews.find (view.guid); stored != project.navigatorViews.end ())
		return stored->second;
	API_NavigatorView settings {};
	const PlanViewOptionsData& plan = project.planViewOptions;
	if (plan.applied >= 1 && static_cast<size_t> (plan.applied) <= project.modelViewOptions.size ())
		CopyText (settings.modelViewOptName, sizeof (settings.modelViewOptName), project.modelViewOptions[static_cast<size_t> (plan.applied - 1)].name);
	if (!project.dimensionStandards.empty ())
		CopyText (settings.dimName, sizeof (settings.dimName), project.dimensionStandards.front ().name);
	const std::string scaleKey = view.db.typeID == APIWind_FloorPlanID ? "" : GuidText (view.db.databaseUnId.elemSetId);
	const auto scale = project.drawingScales.find (scaleKey);
	settings.drawingScale = scale != project.drawingScales.end () ? static_cast<Int32> (scale->second) : 100;
	settings.zoom = ExtentOf (project, view).value_or (DefaultViewWindow ().zoom);
	settings.tranmat = { { 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0 } };
	return settings;
}

}

GSErrCode ACAPI_Navigator_GetNavigatorView (API_NavigatorItem* item, API_NavigatorView* view)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Navigator_GetNavigatorView", ItemKey (item)))
		return err;
	if (item == nullptr || view == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const API_NavigatorItem* found = FindViewMapView (session.project, item->guid);
	if (found == nullptr)
		return APIERR_BADID;
	*view = NavigatorViewOf (session.project, *found);
	return NoError;
}

GSErrCode ACAPI_Navigator_ChangeNavigatorView (API_NavigatorItem* item, API_NavigatorView* view)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Navigator_ChangeNavigatorView", ItemKey (item)))
		return err;
	if (item == nullptr || view == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const API_NavigatorItem* found = FindViewMapView (session.project, item->guid);
	if (found == nullptr)
		return APIERR_BADID;
	if (view->saveZoom && !HasArea (view->zoom))
		return APIERR_BADPARS;
	API_NavigatorView stored = *view;
	// The texts are the view's own from here on: each ends within its buffer.
	stored.modelViewOptName[sizeof (stored.modelViewOptName) - 1] = '\0';
	stored.layerCombination[sizeof (stored.layerCombination) - 1] = '\0';
	stored.dimName[sizeof (stored.dimName) - 1] = '\0';
	stored.penSetName[sizeof (stored.penSetName) - 1] = '\0';
	stored.overrideCombination[255] = 0;
	stored.d3styleName[255] = 0;
	stored.renderingSceneName[255] = 0;
	const API_NavigatorView before = NavigatorViewOf (session.project, *found);
	if (const DimensionStandardData* standard = FindDimensionStandard (session.project, stored.dimName))
		CopyText (stored.dimName, sizeof (stored.dimName), standard->name);
	else
		std::snprintf (stored.dimName, sizeof (stored.dimName), "%s", before.dimName);
	session.project.navigatorViews[found->guid] = stored;
	return NoError;
}
