// Where elements are: the placement of library part instances, the reveal offsets of windows and
// doors in either reference, the bottom of curtain walls, and the element under a plan point.
#include "Commands/Element/Structure/StructureCommands.hpp"

#include "Commands/Element/Common/ElementFilters.hpp"
#include "Commands/Element/Common/ModifyBatch.hpp"
#include "Converters/ElementTypes.hpp"
#include "Converters/PolygonConverters.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "Framework/ObjectItems.hpp"

#include <functional>

namespace {

using PlacementEntry = std::function<GS::ObjectState (const GS::ObjectState& item, const API_Elem_Head& header)>;

// The frame the list commands share: one entry per item, aligned with the input. An item fails
// on its own: without an id, for an element Archicad cannot find, or in the command's own step.
GS::ObjectState AnswerPlacementItems (const GS::ObjectState& parameters, const char* listField, const char* answerField,
									  const PlacementEntry& entry, const std::function<GS::Optional<GS::ObjectState> (const GS::ObjectState&)>& precheck = {})
{
	ObjectItems items;
	GetObjectItems (parameters, listField, items);
	GS::ObjectState answer;
	const auto addEntry = answer.AddList<GS::ObjectState> (answerField);
	for (const GS::ObjectState& item : items) {
		const GS::ObjectState* elementId = item.GetObject ("elementId");
		if (elementId == nullptr) {
			addEntry (CreateErrorResponse (APIERR_BADPARS, "elementId is missing"));
			continue;
		}
		// An empty function counts as false, so the commands that pass no precheck skip this. It
		// runs before the element is looked up, so an item with wrong fields gets that error even
		// when its element does not exist either.
		if (precheck) {
			if (GS::Optional<GS::ObjectState> failure = precheck (item); failure.HasValue ()) {
				addEntry (*failure);
				continue;
			}
		}
		// A new header for each item, so that nothing read for the previous element is carried
		// over.
		API_Elem_Head header {};
		header.guid = GetGuidFromObjectState (*elementId);
		if (const GSErrCode err = ACAPI_Element_GetHeader (&header); err != NoError) {
			addEntry (CreateErrorResponse (err, "Failed to find element in Archicad"));
			continue;
		}
		// The entry function gets a header that Archicad has filled, so it can rely on the type
		// without a lookup of its own.
		addEntry (entry (item, header));
	}
	return answer;
}

// The item is not needed here, but the parameter stays because the function is passed as a
// PlacementEntry.
GS::ObjectState TransformationEntry (const GS::ObjectState&, const API_Elem_Head& header)
{
	// The type is tested before the call, so an unsuitable element gets a message that names the
	// supported types and not a bare error code.
	switch (header.type.typeID) {
		case API_WindowID:
		case API_DoorID:
		case API_ObjectID:
		case API_LampID:
		case API_ZoneID:
			break;
		default:
			return CreateErrorResponse (APIERR_BADPARS, "Invalid element type, only Window, Door, Object, Lamp and Zone are supported");
	}
	API_SyTran syTran {};
	if (const GSErrCode err = ACAPI_Element_GetSyTran (&header, &syTran); err != NoError)
		return CreateErrorResponse (err, "Failed to get the transformation of the element");
	GS::ObjectState transformation;
	// Location, angle and the two ratios are copied out of the record and nested under one key,
	// which keeps the entry apart from an error entry at the same level.
	transformation.Add ("location", Create2DCoordinateObjectState (syTran.loc));
	transformation.Add ("angle", syTran.angle);
	transformation.Add ("xRatio", syTran.xRatio);
	transformation.Add ("yRatio", syTran.yRatio);
	GS::ObjectState result;
	result.Add ("transformation", transformation);
	return result;
}

// Comparing the two answers covers both wrong cases in one test: with both fields given it is true
// == true, with neither it is false == false. With one field they differ and the item passes.
GS::Optional<GS::ObjectState> OneRevealOffsetGiven (const GS::ObjectState& item)
{
	if (item.Contains ("coreOffset") == item.Contains ("sideOffset"))
		return CreateErrorResponse (APIERR_BADPARS, "Exactly one of coreOffset or sideOffset must be given");
	return GS::NoValue;
}

GS::ObjectState RevealOffsetEntry (const GS::ObjectState& item, const API_Elem_Head& header)
{
	if (header.type.typeID != API_WindowID && header.type.typeID != API_DoorID)
		return CreateErrorResponse (APIERR_BADPARS, "The element is not a window or a door");
	double coreOffset = 0.0;
	double sideOffset = 0.0;
	GSErrCode err = NoError;
	// The field that is given is the input, and the call fills the other one. OneRevealOffsetGiven
	// has already made sure that one is present, so the else branch can count on sideOffset.
	if (item.Contains ("coreOffset")) {
		item.Get ("coreOffset", coreOffset);
		err = ACAPI_Element_CalcCoreOffsetToSideOffset (header.guid, coreOffset, &sideOffset);
	} else {
		item.Get ("sideOffset", sideOffset);
		err = ACAPI_Element_CalcSideOffsetToCoreOffset (header.guid, sideOffset, &coreOffset);
	}
	// One test serves both directions, because each branch stores its result in the same err.
	if (err != NoError)
		return CreateErrorResponse (err, "Failed to convert the reveal depth offset; the element must be a window or door placed in a wall");
	GS::ObjectState result;
	// Both offsets are returned, the given one unchanged beside the computed one, so the entry can
	// be read without the input.
	result.Add ("coreOffset", coreOffset);
	result.Add ("sideOffset", sideOffset);
	return result;
}

GS::ObjectState AbsoluteBottomEntry (const GS::ObjectState&, const API_Elem_Head& header)
{
	// A range test on the type ids. It relies on the curtain wall and its parts being numbered
	// without a gap from API_CurtainWallID to API_CurtainWallAccessoryID, the six types listed in
	// the message.
	if (header.type.typeID < API_CurtainWallID || header.type.typeID > API_CurtainWallAccessoryID)
		return CreateErrorResponse (APIERR_UNHANDLEDELEMKIND,
									GS::UniString::Printf ("Element type '%T' is not supported. Supported types: CurtainWall, CurtainWallSegment, "
														   "CurtainWallFrame, CurtainWallPanel, CurtainWallJunction, CurtainWallAccessory.",
														   GetElementTypeNonLocalizedName (header.type.typeID).ToPrintf ()));
	double absoluteBottom = 0.0;
	if (const GSErrCode err = ACAPI_CurtainWall_GetCWAbsoluteBottom (header.guid, &absoluteBottom); err != NoError)
		return CreateErrorResponse (err, "Failed to get the absolute bottom of the curtain wall");
	GS::ObjectState result;
	result.Add ("absoluteBottom", absoluteBottom);
	return result;
}

// Joins the filters with a bitwise or, so naming one twice changes nothing. Without a filters
// field the result is 0 and the search is not narrowed.
GSFlags ReadSearchFilterBits (const GS::ObjectState& parameters)
{
	GSFlags bits = 0;
	GS::Array<GS::UniString> filters;
	if (parameters.Get ("filters", filters))
		for (const GS::UniString& filter : filters)
			bits |= ConvertFilterStringToFlag (filter);
	return bits;
}

}

GS::ObjectState GetLibPartTransformationsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return AnswerPlacementItems (parameters, "elements", "transformations", TransformationEntry);
}

GS::ObjectState ConvertRevealOffsetsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	// The one command here with a precheck, since its items carry a value to convert as well as an
	// element id.
	return AnswerPlacementItems (parameters, "openings", "revealOffsets", RevealOffsetEntry, OneRevealOffsetGiven);
}

GS::ObjectState GetCurtainWallAbsoluteBottomsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return AnswerPlacementItems (parameters, "elements", "absoluteBottoms", AbsoluteBottomEntry);
}

GS::ObjectState GetElementAtCoordinateCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::UniString typeName;
	parameters.Get ("elementType", typeName);
	const API_ElemTypeID type = GetElementTypeFromNonLocalizedName (typeName);
	// The type is settled before the search, so an unknown name is reported as such and cannot be
	// confused with a point where nothing lies.
	if (type == API_ZombieElemID)
		return CreateErrorResponse (APIERR_BADPARS, GS::UniString::Printf ("Invalid elementType '%T'.", typeName.ToPrintf ()));
	const GS::ObjectState* coordinate = parameters.GetObject ("coordinate");
	if (coordinate == nullptr)
		return CreateErrorResponse (APIERR_BADPARS, "coordinate is missing");

	API_ElemSearchPars pars {};
	pars.type = API_ElemType (type);
	pars.loc = Get2DCoordinateFromObjectState (*coordinate);
	// Whether z was given is remembered as well as its value: a z of 0.0 from the caller and the
	// default 0.0 look the same, but only the default may be raised in the second try.
	const bool hasZ = parameters.Get ("z", pars.z);
	if (!hasZ)
		pars.z = 0.0;
	pars.filterBits = ReadSearchFilterBits (parameters);

	API_Guid found = APINULLGuid;
	// APIERR_BADPARS is treated below as "nothing found at this point", not as a failure of the
	// command.
	GSErrCode err = ACAPI_Element_SearchElementByCoord (&pars, &found);
	// An element whose top lies at the point's height (a slab at the story level) is found a
	// millimetre above it.
	if (err == APIERR_BADPARS && !hasZ) {
		// For a point without z the search runs at 0.0 first and then at 0.001. A height that the
		// caller gave is taken as meant and is not tried again.
		pars.z = 0.001;
		// Reset so that the result of the second search does not depend on what the first one left
		// behind.
		found = APINULLGuid;
		err = ACAPI_Element_SearchElementByCoord (&pars, &found);
	}
	// Tested after the second try, so the message is the same whichever of the two searches gave
	// the code.
	if (err == APIERR_NOTDONE)
		return CreateErrorResponse (err, "Only polygonal element types can be searched by coordinate (for example Slab, Roof, Mesh, Zone or Hatch).");
	// APIERR_BADPARS is let through on purpose: it ends in an answer with found set to false,
	// while other codes become an error.
	if (err != NoError && err != APIERR_BADPARS)
		return CreateErrorResponse (err, "Failed to search for an element at the coordinate.");
	// Success alone is not enough, because a null guid would otherwise be returned as the id of an
	// element.
	const bool isFound = err == NoError && found != APINULLGuid;
	GS::ObjectState answer;
	answer.Add ("found", isFound);
	// elementId is added for a hit only, so a reader has to look at found first.
	if (isFound)
		answer.Add ("elementId", CreateGuidObjectState (found));
	return answer;
}
