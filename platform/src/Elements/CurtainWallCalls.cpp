// Curtain wall queries: the height of a curtain wall and whether a panel is degenerate.
#include "Elements/ElementAccess.hpp"

#include "ACAPI/APIElements.hpp"
#include "ACAPI/APIErrors.hpp"
#include "StandIn/Calls.hpp"

#include <algorithm>
#include <cmath>

using namespace acstub::model;

namespace {

// Panels with less area than this (square meters) are degenerate.
constexpr double DegeneratePanelArea = 1e-6;

const ElementData* FindElementOfType (const API_Guid& guid, API_ElemTypeID type)
{
	const ElementData* element = FindElement (TheSession ().project, guid);
	return element != nullptr && element->element.header.type.typeID == type ? element : nullptr;
}

// The area of the memo polygon's first contour; 0 without one.
double FirstContourArea (const acstub::ElementMemoData& memo)
{
	if (!memo.coords.has_value () || memo.coords->size () < 2)
		return 0.0;
	const std::vector<API_Coord>& coords = *memo.coords;
	Int32 end = static_cast<Int32> (coords.size ()) - 1;
	if (memo.pends.has_value () && memo.pends->size () >= 2)
		end = std::clamp<Int32> ((*memo.pends)[1], 1, end);
	double twiceArea = 0.0;
	for (Int32 i = 1; i < end; ++i)
		twiceArea += coords[i].x * coords[i + 1].y - coords[i + 1].x * coords[i].y;
	// The contour is closed by its last point; close it here as well in case it is not.
	twiceArea += coords[end].x * coords[1].y - coords[1].x * coords[end].y;
	return std::abs (twiceArea) / 2.0;
}

}

GSErrCode ACAPI_CurtainWall_GetCWHeight (const API_Guid& curtainWall, double* height)
{
	if (GSErrCode err = acstub::Call ("ACAPI_CurtainWall_GetCWHeight", ElementKey (curtainWall)))
		return err;
	if (height == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const ElementData* element = FindElementOfType (curtainWall, API_CurtainWallID);
	if (element == nullptr)
		return APIERR_BADID;
	// The height is that of the segments' extrusion; a curtain wall without segments has none.
	const auto& segments = element->memo.cWallSegments;
	if (!segments.has_value () || segments->empty ())
		return APIERR_GENERAL;
	double highest = 0.0;
	for (const API_CWSegmentType& segment : *segments)
		highest = std::max (highest, std::hypot (segment.extrusion.x, segment.extrusion.y, segment.extrusion.z));
	*height = highest;
	return NoError;
}

GSErrCode ACAPI_CurtainWall_IsCWPanelDegenerate (const API_Guid& panel, bool* isDegenerate)
{
	if (GSErrCode err = acstub::Call ("ACAPI_CurtainWall_IsCWPanelDegenerate", ElementKey (panel)))
		return err;
	if (isDegenerate == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const ElementData* element = FindElementOfType (panel, API_CurtainWallPanelID);
	if (element == nullptr)
		return APIERR_BADID;
	*isDegenerate = FirstContourArea (element->memo) < DegeneratePanelArea;
	return NoError;
}
