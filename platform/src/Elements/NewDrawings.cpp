#include "Elements/NewDrawings.hpp"

#include "Core/FileValues.hpp"

#include "ACAPI/APIElementMemo.hpp"
#include "GSRoot/MemoryHandles.hpp"

#include <cstring>

namespace acstub::model {

namespace {

NewDrawingSettler& NewDrawingSettlerSlot ()
{
	static NewDrawingSettler settler = nullptr;
	return settler;
}

}

void SetNewDrawingSettler (NewDrawingSettler settler)
{
	NewDrawingSettlerSlot () = settler;
}

GSErrCode SettleNewDrawing (Session& session, ElementData& drawing)
{
	const NewDrawingSettler settler = NewDrawingSettlerSlot ();
	return settler != nullptr ? settler (session, drawing) : NoError;
}

std::string DrawingCreationKey (const API_Element& element, const API_ElementMemo* memo)
{
	const API_DrawingType& drawing = element.drawing;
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
	for (GSSize i = 1; memo != nullptr && memo->coords != nullptr && i < coordBytes / static_cast<GSSize> (sizeof (API_Coord)); ++i)
		corners.push_back ({ { "x", (*memo->coords)[i].x }, { "y", (*memo->coords)[i].y } });
	key["clipPolygon"] = std::move (corners);
	// A name that is no UTF-8 (a caller's stray bytes) is logged with replacement characters.
	return key.dump (-1, ' ', false, Json::error_handler_t::replace);
}

}
