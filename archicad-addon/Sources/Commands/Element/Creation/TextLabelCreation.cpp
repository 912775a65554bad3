// CreateTexts and CreateLabels: the fields of one text or label item on the creation pipeline, and
// the factors a new text keeps.
#include "Commands/Element/Creation/CreationCommands.hpp"

#include "Commands/Element/Common/TextLabelDetails.hpp"
#include "Converters/EnumerationNames.hpp"
#include "Converters/FieldRanges.hpp"
#include "Converters/MemoHandles.hpp"
#include "Converters/PolygonConverters.hpp"
#include "Converters/Stories.hpp"
#include "GSRoot/MemoryHandles.hpp"

#include "ACAPI/ACAPinc.hpp"

#include <algorithm>
#include <vector>

namespace {

// Fills the record and memo of one text or label item, and after creation passes the text's width
// and spacing factors on to the new element. Each step returns an empty optional to go on or an
// error response that is handed up unchanged. Texts and text labels share the same style and
// content helpers, while symbol labels need the parameter list of a library part in the memo. The
// records come in with default values, and fields missing from the item leave them as they are.
GS::ObjectState TextLabelCreationInvalid (const GS::UniString& message)
{
	return CreateErrorResponse (APIERR_BADPARS, message);
}

// Run before the index is read into the 16-bit header field. The field name is passed in because
// texts use floorIndex and labels floorInd.
GS::Optional<GS::ObjectState> TextLabelCreationCheckStory (const GS::ObjectState& item, const char* field)
{
	if (IsStoryIndexFieldValid (item, field))
		return GS::NoValue;
	return CreateOutOfRangeError (field);
}

// The plan box of the parent's geometry, its centre the label's begin point. A parent without
// geometry gives the origin, never an empty box's infinities.
API_Coord ParentExtentCentre (const API_Elem_Head& parent)
{
	double xMin = 0.0, yMin = 0.0, xMax = 0.0, yMax = 0.0;
	// A slab's box is built from its polygon points; every other parent type uses the bounds
	// Archicad calculates.
	if (parent.type.typeID == API_SlabID) {
		bool any = false;
		for (const PolygonData& polygon : GetPolygonsFromMemoCoords (parent.guid, false)) {
			for (const API_Coord& point : polygon.coordinates) {
				// The first point sets all four limits. Without the flag the starting zeros would
				// count as a point: a slab from x 10 to 20 would span 0 to 20 and be centred on 10
				// instead of 15.
				xMin = any ? std::min (xMin, point.x) : point.x;
				yMin = any ? std::min (yMin, point.y) : point.y;
				xMax = any ? std::max (xMax, point.x) : point.x;
				yMax = any ? std::max (yMax, point.y) : point.y;
				any = true;
			}
		}
	} else {
		API_Box3D box {};
		// On failure the limits stay zero, which gives the origin.
		if (ACAPI_Element_CalcBounds (&parent, &box) == NoError) {
			xMin = box.xMin;
			yMin = box.yMin;
			xMax = box.xMax;
			yMax = box.yMax;
		}
	}
	return { (xMin + xMax) / 2.0, (yMin + yMax) / 2.0 };
}

// For an item that asks for a symbol label while the defaults are a text label. The message names
// the favorite if the item has one, so the user knows which source to change.
GS::ObjectState SymbolDefaultsAreTextLabel (const GS::ObjectState& item)
{
	GS::UniString favorite;
	item.Get ("favoriteName", favorite);
	const GS::UniString source = favorite.IsEmpty () ? GS::UniString ("Label tool default") : "favorite '" + favorite + "'";
	return TextLabelCreationInvalid ("labelClass 'Symbol' needs a symbol library part, but the " + source +
									 " is a Text label - apply a Symbol label favorite (favoriteName) or set the Label tool to a symbol label first.");
}

// Archicad refuses dictionary parameters in a new placement's list: the others stay, in order.
GSErrCode DropDictionaryParameters (API_ElementMemo& memo)
{
	const USize count = MemoHandleCount (memo.params);
	std::vector<API_AddParType> kept;
	for (USize i = 0; i < count; ++i) {
		if ((*memo.params)[i].typeID != APIParT_Dictionary)
			kept.push_back ((*memo.params)[i]);
	}
	// Nothing was dropped, which includes an empty list, so the memo keeps its own block.
	if (kept.size () == count)
		return NoError;
	// Allocated before the old list is touched, so a failure here leaves memo.params whole.
	GSHandle handle = BMAllocateHandle (static_cast<GSSize> (kept.size () * sizeof (API_AddParType)), ALLOCATE_CLEAR, 0);
	if (handle == nullptr)
		return APIERR_MEMFULL;
	std::copy (kept.begin (), kept.end (), reinterpret_cast<API_AddParType*> (*handle));
	// The kept records take their array and description handles along: only the old block goes.
	KillMemoArray (memo.params);
	memo.params = reinterpret_cast<API_AddParType**> (handle);
	return NoError;
}

// Makes sure the memo holds a parameter list for the symbol: the one it came with or, when that is
// empty, the library part's own. Dictionary parameters are removed in both cases.
GS::Optional<GS::ObjectState> TakeSymbolParameters (API_LabelType& label, API_ElementMemo& memo)
{
	if (MemoHandleCount (memo.params) == 0) {
		double a = 0.0, b = 0.0;
		Int32 count = 0;
		API_AddParType** params = nullptr;
		const GSErrCode err = ACAPI_LibraryPart_GetParams (label.libInd, &a, &b, &count, &params);
		// A call that succeeds but yields no parameters counts as a failure too.
		if (err != NoError || count <= 0 || MemoHandleCount (params) == 0) {
			// The list is not in the memo yet, so it has to be released here.
			if (params != nullptr)
				ACAPI_DisposeAddParHdl (&params);
			// An empty list comes with NoError, so APIERR_BADINDEX stands in to keep the response
			// an error.
			return CreateErrorResponse (err != NoError ? err : APIERR_BADINDEX,
				"Failed to read the parameters of the symbol label's library part. The Label tool defaults do not name a valid symbol library "
				"part - apply a Symbol label favorite (favoriteName) or set the Label tool to a symbol label first.");
		}
		// A list can be allocated and still have no entries; it is released before its pointer is
		// overwritten.
		if (memo.params != nullptr)
			ACAPI_DisposeAddParHdl (&memo.params);
		// From here the memo owns the list.
		memo.params = params;
	}
	if (const GSErrCode err = DropDictionaryParameters (memo); err != NoError)
		return CreateErrorResponse (err, "Not enough memory for the parameters of the symbol label.");
	return GS::NoValue;
}

// Settles story, parent and points of a label. It needs a begin point or a parent: with neither,
// the item is refused.
GS::Optional<GS::ObjectState> ApplyLabelPlacement (API_LabelType& label, API_Elem_Head& header, const GS::ObjectState& item)
{
	if (GS::Optional<GS::ObjectState> error = TextLabelCreationCheckStory (item, "floorInd"); error.HasValue ())
		return error;
	item.Get ("floorInd", header.floorInd);
	const GS::ObjectState* beg = item.GetObject ("begCoordinate");
	const GS::ObjectState* mid = item.GetObject ("midCoordinate");
	const GS::ObjectState* end = item.GetObject ("endCoordinate");
	label.parent = GetGuidFromArrayItem ("parentElementId", item);
	API_Elem_Head parent {};
	if (label.parent != APINULLGuid) {
		parent.guid = label.parent;
		// The header read here also serves ParentExtentCentre below, which needs the parent's type
		// and GUID.
		if (ACAPI_Element_GetHeader (&parent) != NoError)
			return TextLabelCreationInvalid ("Invalid parent element GUID");
		label.parentType = parent.type.typeID;
		// The parent's story replaces a floorInd given in the item.
		header.floorInd = parent.floorInd;
	}
	// A given begin point wins even when there is a parent.
	if (beg != nullptr)
		label.begC = Get2DCoordinateFromObjectState (*beg);
	else if (label.parent == APINULLGuid)
		return TextLabelCreationInvalid ("Missing 'begCoordinate' parameter");
	else
		label.begC = ParentExtentCentre (parent);
	// Both points are needed to place the label by hand. If only one is given it is ignored and
	// Archicad chooses the position.
	label.createAtDefaultPosition = mid == nullptr || end == nullptr;
	if (!label.createAtDefaultPosition) {
		label.midC = Get2DCoordinateFromObjectState (*mid);
		label.endC = Get2DCoordinateFromObjectState (*end);
	}
	return GS::NoValue;
}

}

// ---- CreateTexts ---------------------------------------------------------------------------

GS::Optional<GS::ObjectState> CreateTextsCommand::SetTypeSpecificParameters (API_Element& element, API_ElementMemo& memo,
																			  const StoryMap& stories, const GS::ObjectState& item) const
{
	const GS::ObjectState* coordinate = item.GetObject ("coordinate");
	if (coordinate == nullptr)
		return TextLabelCreationInvalid ("Missing 'coordinate' parameter");
	const API_Coord3D position = Get3DCoordinateFromObjectState (*coordinate);
	if (GS::Optional<GS::ObjectState> error = TextLabelCreationCheckStory (item, "floorIndex"); error.HasValue ())
		return error;
	short floorIndex = 0;
	// A given floorIndex decides the story; otherwise it is found from the height of the
	// coordinate.
	element.header.floorInd = item.Get ("floorIndex", floorIndex) ? floorIndex : GetFloorIndexAndOffset (position.z, stories).first;
	Int32 layer = 0;
	// Zero or a negative index leaves the default layer in place.
	if (item.Get ("layerIndex", layer) && layer > 0)
		element.header.layer = layer;

	API_TextType& text = element.text;
	// Only x and y are kept; z serves just to find the story.
	text.loc = { position.x, position.y };
	if (const GS::ObjectState* style = item.GetObject ("style")) {
		if (GS::Optional<GS::ObjectState> error = TextLabelDetails::ApplyTextStyleSettableDetails (*style, text, nullptr); error.HasValue ())
			return error;
	}
	// The item's own fields win over the same fields of its style.
	if (GS::Optional<GS::ObjectState> error = TextLabelDetails::CheckShortField (item, "pen"); error.HasValue ())
		return error;
	item.Get ("height", text.size);
	item.Get ("pen", text.pen);
	item.Get ("angle", text.angle);
	GS::UniString justification;
	if (item.Get ("justification", justification))
		text.just = ParseJustificationString (justification);
	// Comes last, so the content is applied to a record that already has its style and the item's
	// own fields.
	return TextLabelDetails::ApplyTextContent (memo, text, item);
}

// Needs the GUID of the placed text, so it cannot be part of filling the record. The factors come
// from the record handed in.
GSErrCode CreateTextsCommand::AfterCreate (const API_Element& element, const API_Guid& newGuid) const
{
	return TextLabelDetails::KeepTextFactors (newGuid, element.text.widthFactor, element.text.charSpaceFactor);
}

// ---- CreateLabels --------------------------------------------------------------------------

GS::Optional<GS::ObjectState> CreateLabelsCommand::SetTypeSpecificParameters (API_Element& element, API_ElementMemo& memo,
																			   const StoryMap&, const GS::ObjectState& item) const
{
	API_LabelType& label = element.label;
	if (GS::Optional<GS::ObjectState> error = ApplyLabelPlacement (label, element.header, item); error.HasValue ())
		return error;
	// Must be read before labelClass overwrites the class, or a text default could no longer be
	// told from a symbol default.
	const bool defaultsAreSymbol = label.labelClass == APILblClass_Symbol;
	GS::UniString labelClass;
	// Any string other than "Symbol" selects a text label; without the field the default class
	// stays.
	if (item.Get ("labelClass", labelClass))
		label.labelClass = labelClass == "Symbol" ? APILblClass_Symbol : APILblClass_Text;
	// Applies to both classes, so it comes before they part.
	if (const GS::ObjectState* leader = item.GetObject ("leaderLine")) {
		if (GS::Optional<GS::ObjectState> error = TextLabelDetails::ApplyLabelLeaderLineSettableDetails (*leader, label, nullptr); error.HasValue ())
			return error;
	}
	// Text labels end in this branch, where symbolStyle is not read; symbol labels go past it and
	// do not read style.
	if (label.labelClass != APILblClass_Symbol) {
		if (const GS::ObjectState* style = item.GetObject ("style")) {
			if (GS::Optional<GS::ObjectState> error = TextLabelDetails::ApplyTextStyleSettableDetails (*style, label.u, nullptr); error.HasValue ())
				return error;
		}
		return TextLabelDetails::ApplyTextContent (memo, label.u, item);
	}
	if (const GS::ObjectState* symbolStyle = item.GetObject ("symbolStyle")) {
		if (GS::Optional<GS::ObjectState> error = TextLabelDetails::ApplyLabelSymbolStyleSettableDetails (*symbolStyle, label, nullptr); error.HasValue ())
			return error;
	}
	// Changing the class alone brings no library part along, so a text default cannot become a
	// symbol label.
	if (!defaultsAreSymbol)
		return SymbolDefaultsAreTextLabel (item);
	return TakeSymbolParameters (label, memo);
}

GSErrCode CreateLabelsCommand::AfterCreate (const API_Element& element, const API_Guid& newGuid) const
{
	// Symbol labels skip the step, as the factors belong to the label's text.
	if (element.label.labelClass == APILblClass_Symbol)
		return NoError;
	return TextLabelDetails::KeepTextFactors (newGuid, element.label.u.widthFactor, element.label.u.charSpaceFactor);
}
