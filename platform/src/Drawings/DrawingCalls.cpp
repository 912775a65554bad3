// The calls on placed Drawings: the box of what one shows, their update, and the lines of the
// numbering grid of the layout in the current window.
#include "Drawings/DrawingContents.hpp"

#include "Elements/ElementAccess.hpp"
#include "Elements/ElementStore.hpp"
#include "Elements/NewDrawings.hpp"

#include "ACAPI/APIDrawings.hpp"
#include "StandIn/Calls.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace acstub::model;

namespace {

// The grid cells are as near 100 mm square as the sheet's printable area allows.
constexpr double NumberingGridCellSize = 100.0;

std::string DrawingGuidListKey (const GS::Array<API_Guid>& guids)
{
	std::string key;
	for (const API_Guid& guid : guids)
		key += (key.empty () ? "" : ",") + GuidText (guid);
	return key;
}

const ElementData* FindDrawing (const ProjectState& project, const API_Guid& guid)
{
	const ElementData* element = FindElement (project, guid);
	return element != nullptr && element->element.header.type.typeID == API_DrawingID ? element : nullptr;
}

// Columns of vertical lines from left to right, then rows of horizontal lines from the bottom up,
// over the area inside the margins.
std::vector<API_NumberingGridLine> NumberingGridLinesOf (const API_LayoutInfo& sheet)
{
	const double width = sheet.sizeHor - sheet.leftMargin - sheet.rightMargin;
	const double height = sheet.sizeVer - sheet.bottomMargin - sheet.topMargin;
	if (!(width > 0.0) || !(height > 0.0))
		return {};
	const int columns = std::max (1, static_cast<int> (std::lround (width / NumberingGridCellSize)));
	const int rows = std::max (1, static_cast<int> (std::lround (height / NumberingGridCellSize)));
	// Placed in millimetres and then turned into meters, so that the margins land where they are.
	const double left = sheet.leftMargin;
	const double bottom = sheet.bottomMargin;
	const double right = sheet.sizeHor - sheet.rightMargin;
	const double top = sheet.sizeVer - sheet.topMargin;
	std::vector<API_NumberingGridLine> lines;
	for (int i = 0; i <= columns; ++i) {
		const double x = (left + width * i / columns) / 1000.0;
		lines.push_back ({ { x, bottom / 1000.0 }, { x, top / 1000.0 }, 1, 1 });
	}
	for (int j = 0; j <= rows; ++j) {
		const double y = (bottom + height * j / rows) / 1000.0;
		lines.push_back ({ { left / 1000.0, y }, { right / 1000.0, y }, 1, 1 });
	}
	return lines;
}

}

GSErrCode ACAPI_Drawing_GetFullDrawingContentBox (const API_Guid& drawingGuid, API_Box* box)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Drawing_GetFullDrawingContentBox", GuidText (drawingGuid)))
		return err;
	if (box == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const ElementData* drawing = FindDrawing (session.project, drawingGuid);
	if (drawing == nullptr)
		return APIERR_BADID;
	*box = ContentBoxOnLayout (drawing->element.drawing, KeptSourceBoxOf (session.project, *drawing));
	return NoError;
}

GSErrCode ACAPI_Drawing_Update_Drawings (const GS::Array<API_Guid>& drawingGuids)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Drawing_Update_Drawings", [&] { return DrawingGuidListKey (drawingGuids); }))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	ProjectState& project = session.project;
	// Nothing is updated when one of them cannot be: a Drawing whose view was deleted has nothing
	// to show anew.
	for (const API_Guid& guid : drawingGuids) {
		const ElementData* drawing = FindDrawing (project, guid);
		if (drawing == nullptr)
			return APIERR_BADID;
		if (project.navigator.Find (drawing->element.drawing.drawingGuid) == nullptr)
			return APIERR_DELETED;
	}
	for (const API_Guid& guid : drawingGuids) {
		ElementData drawing = *FindDrawing (project, guid);
		const std::optional<API_Box> source = SourceBoxOf (project, *project.navigator.Find (drawing.element.drawing.drawingGuid));
		// A Drawing whose source is empty keeps showing what it showed.
		if (!source.has_value ())
			continue;
		project.drawingSourceBoxes[guid] = *source;
		const API_Box before = drawing.element.drawing.bounds;
		SettleDrawingBounds (project, drawing);
		const API_Box& after = drawing.element.drawing.bounds;
		if (after.xMin != before.xMin || after.yMin != before.yMin || after.xMax != before.xMax || after.yMax != before.yMax) {
			drawing.element.header.modiStamp = NextStamp (project);
			PutElement (project, std::move (drawing));
		}
	}
	return NoError;
}

GSErrCode ACAPI_Drawing_GetNumberingGridLines (APINumberingGridLinesProc* proc)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Drawing_GetNumberingGridLines"))
		return err;
	if (proc == nullptr)
		return APIERR_BADPARS;
	std::vector<API_NumberingGridLine> lines;
	{
		Session& session = TheSession ();
		Lock lock (session.mutex);
		const WindowData& window = session.currentWindow;
		if (window.type != APIWind_LayoutID && window.type != APIWind_MasterLayoutID)
			return APIERR_BADDATABASE;
		lines = NumberingGridLinesOf (LayoutSettingsOf (session.project, window.database).info);
	}
	// Called back without the project's lock, as Archicad calls back on its own time.
	for (const API_NumberingGridLine& line : lines)
		if (GSErrCode err = proc (&line); err != NoError)
			return err;
	return NoError;
}
