/*
 * Holds the two settler callbacks through which new Drawings and their bounds are completed,
 * checks a Drawing's placement values, and builds the text key of its creation call. Each callback
 * sits in a function-local static slot that starts null, is filled by its setter and is read anew
 * on each call. With an empty slot, settling leaves the drawing as it is. The placement check and
 * the key use neither slot and work from their arguments alone.
 */
#include "Elements/NewDrawings.hpp"

#include "Core/FileValues.hpp"

#include "ACAPI/APIElementMemo.hpp"
#include "GSRoot/MemoryHandles.hpp"

#include <cmath>
#include <cstring>

namespace acstub::model {

namespace {

NewDrawingSettler& NewDrawingSettlerSlot ()
{
	static NewDrawingSettler settler = nullptr;
	return settler;
}

DrawingBoundsSettler& DrawingBoundsSettlerSlot ()
{
	static DrawingBoundsSettler settler = nullptr;
	return settler;
}

bool IsFinite (const API_Coord& coord)
{
	return std::isfinite (coord.x) && std::isfinite (coord.y);
}

// 1:N with N from 0.01 (100:1) to one million.
constexpr double SmallestDrawingScale = 0.01;
constexpr double LargestDrawingScale = 1.0e6;

}

void SetNewDrawingSettler (NewDrawingSettler settler)
{
	NewDrawingSettlerSlot () = settler;
}

GSErrCode SettleNewDrawing (Session& session, ElementData& drawing)
{
	// With no settler installed the answer is NoError; otherwise the settler's own result is
	// passed on.
	const NewDrawingSettler settler = NewDrawingSettlerSlot ();
	return settler != nullptr ? settler (session, drawing) : NoError;
}

void SetDrawingBoundsSettler (DrawingBoundsSettler settler)
{
	DrawingBoundsSettlerSlot () = settler;
}

void SettleDrawingBounds (const ProjectState& project, ElementData& drawing)
{
	// Elements of other types are passed over, so callers need not check the type first.
	if (const DrawingBoundsSettler settler = DrawingBoundsSettlerSlot (); settler != nullptr && drawing.element.header.type.typeID == API_DrawingID)
		settler (project, drawing);
}

bool IsHoldableDrawingPlacement (const API_DrawingType& drawing, const API_DrawingType* before)
{
	// Equality is exact, and without an earlier record nothing counts as kept. A stored ratio of 0
	// sent again passes, but changing it to -1 is refused. A NaN never equals itself, so it is
	// refused even when unchanged.
	const auto kept = [&] (auto field) { return before != nullptr && drawing.*field == before->*field; };
	const auto keptCoord = [&] (API_Coord API_DrawingType::* field) {
		return before != nullptr && (drawing.*field).x == (before->*field).x && (drawing.*field).y == (before->*field).y;
	};
	const double scale = drawing.drawingScale;
	return (kept (&API_DrawingType::ratio) || (std::isfinite (drawing.ratio) && drawing.ratio > 0.0)) &&
		   (kept (&API_DrawingType::angle) || std::isfinite (drawing.angle)) && (keptCoord (&API_DrawingType::pos) || IsFinite (drawing.pos)) &&
		   (keptCoord (&API_DrawingType::modelOffset) || IsFinite (drawing.modelOffset)) &&
		   (kept (&API_DrawingType::drawingScale) || (std::isfinite (scale) && scale >= SmallestDrawingScale && scale <= LargestDrawingScale));
}

std::string DrawingCreationKey (const API_Element& element, const API_ElementMemo* memo)
{
	const API_DrawingType& drawing = element.drawing;
	// The size is taken from the handle itself, not from nCoords, so the key can show where the
	// two disagree. A missing memo or null handle counts as 0 bytes.
	const GSSize coordBytes = memo != nullptr && memo->coords != nullptr ? BMGetHandleSize (reinterpret_cast<GSConstHandle> (memo->coords)) : 0;
	Json key {
		{ "type", "Drawing" },
		{ "source", GuidText (drawing.drawingGuid) },
		{ "name", std::string (drawing.name, strnlen (drawing.name, sizeof (drawing.name))) },
		{ "nameType", drawing.nameType },
		{ "anchorPoint", drawing.anchorPoint },
		{ "pos", { { "x", drawing.pos.x }, { "y", drawing.pos.y } } },
		{ "ratio", drawing.ratio },
		{ "angle", drawing.angle },
		{ "drawingScale", drawing.drawingScale },
		{ "modelOffset", { { "x", drawing.modelOffset.x }, { "y", drawing.modelOffset.y } } },
		{ "isCutWithFrame", drawing.isCutWithFrame },
		{ "nCoords", drawing.poly.nCoords },
		{ "memoCoords", coordBytes / static_cast<GSSize> (sizeof (API_Coord)) },
	};
	Json corners = Json::array ();
	// Coordinate lists in element memos start at index 1, so slot 0 is skipped here but still
	// counted in memoCoords: a handle of 6 coordinates gives memoCoords 6 and 5 corners.
	for (GSSize i = 1; memo != nullptr && memo->coords != nullptr && i < coordBytes / static_cast<GSSize> (sizeof (API_Coord)); ++i)
		corners.push_back ({ { "x", (*memo->coords)[i].x }, { "y", (*memo->coords)[i].y } });
	key["clipPolygon"] = std::move (corners);
	// A name that is no UTF-8 (a caller's stray bytes) is logged with replacement characters.
	return key.dump (-1, ' ', false, Json::error_handler_t::replace);
}

}
