/*
 * Turns one entry of a read command's input into an element header, or into the error item that
 * takes its place.
 */
#include "Commands/Element/Common/ElementItemFrame.hpp"

#include "Framework/CommandBase.hpp"

#include "ACAPI/ACAPinc.hpp"

GS::Optional<GS::ObjectState> ReadElementItemHeader (const GS::ObjectState& item, API_Elem_Head& header)
{
	const GS::ObjectState* elementId = item.GetObject ("elementId");
	if (elementId == nullptr)
		return CreateErrorResponse (APIERR_BADPARS, "elementId is missing");
	// Clearing first leaves the guid as the only input to the lookup.
	header = {};
	header.guid = GetGuidFromObjectState (*elementId);
	if (const GSErrCode err = ACAPI_Element_GetHeader (&header); err != NoError)
		return CreateErrorResponse (err, "Failed to find element in Archicad");
	return GS::NoValue;
}
