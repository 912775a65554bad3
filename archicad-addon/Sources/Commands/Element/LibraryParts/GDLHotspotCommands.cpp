// GetHotspotsOfElements and RunParameterScriptOfElements: the 2D hotspots of placed library part
// instances, and their parameter scripts run in one undoable step.
#include "Commands/Element/LibraryParts/LibraryPartsCommands.hpp"

#include "Converters/GDLParameters.hpp"
#include "Converters/MemoHandles.hpp"
#include "Converters/PolygonConverters.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "Framework/ObjectItems.hpp"

#include <algorithm>

namespace {

// The hotspot list Archicad hands over, freed on every way out.
struct HotspotList {
	HotspotList () = default;
	// This also runs on the error returns of GetHotspotsOfElement, even after
	// ACAPI_LibraryPart_GetHotspots itself has failed, so no return there needs its own cleanup.
	// BMKillHandle wants the address of a GSHandle, hence the retyped local copy.
	~HotspotList ()
	{
		GSHandle raw = reinterpret_cast<GSHandle> (handle);
		BMKillHandle (&raw);
	}
	// The handle has a single owner; a copy would free the same memory a second time.
	HotspotList (const HotspotList&) = delete;
	HotspotList& operator= (const HotspotList&) = delete;

	// The records Archicad counted, as far as the handle really holds them.
	USize GetCount () const { return count > 0 ? std::min (static_cast<USize> (count), MemoHandleCount (handle)) : 0; }

	// Signed, so GetCount tests it before the cast to USize: -1 would become a huge number and let
	// the whole handle through. With a count of 5 and 3 records in the handle, GetCount gives 3.
	Int32             count = 0;
	API_PrimHotspot** handle = nullptr;
};

// A failure is returned as this element's own entry, so one bad guid does not stop the elements
// after it.
GS::ObjectState GetHotspotsOfElement (const GS::ObjectState& item)
{
	GS::ObjectState elementId;
	if (!item.Get ("elementId", elementId))
		return CreateErrorResponse (APIERR_BADPARS, "elementId is missing");

	API_Element element {};
	element.header.guid = GetGuidFromObjectState (elementId);
	// Taken before the element is read, so that the messages name the requested guid whatever the
	// call leaves in the record.
	const GS::UniString guidText = APIGuidToString (element.header.guid);
	if (const GSErrCode err = ACAPI_Element_Get (&element); err != NoError)
		return CreateErrorResponse (err, GS::UniString::Printf ("Not found element with guid %T!", guidText.ToPrintf ()));
	// An index of 0 or below counts as having no library part, and the hotspots are then not asked
	// for.
	const Int32 libInd = GetLibPartIndexOfElement (element);
	if (libInd <= 0)
		return CreateErrorResponse (APIERR_BADPARS, GS::UniString::Printf ("The element with guid %T is not a library part instance!", guidText.ToPrintf ()));

	HotspotList hotspots;
	if (const GSErrCode err = ACAPI_LibraryPart_GetHotspots (libInd, element.header.guid, &hotspots.count, &hotspots.handle); err != NoError)
		return CreateErrorResponse (err, GS::UniString::Printf ("Failed to get the hotspots of element with guid %T!", guidText.ToPrintf ()));

	GS::ObjectState entry;
	const auto      add = entry.AddList<GS::ObjectState> ("hotspots");
	const USize     count = hotspots.GetCount ();
	for (USize i = 0; i < count; ++i)
		add (Create2DCoordinateObjectState ((*hotspots.handle)[i].loc));
	return entry;
}

// The script can change the element, so this has to run inside the undoable step that Execute sets
// up around it.
GS::ObjectState RunParameterScriptOfElement (const GS::ObjectState& item)
{
	GS::ObjectState elementId;
	if (!item.Get ("elementId", elementId))
		return CreateFailedExecutionResult (APIERR_BADPARS, "elementId is missing");

	API_Element element {};
	element.header.guid = GetGuidFromObjectState (elementId);
	const GS::UniString guidText = APIGuidToString (element.header.guid);
	// Reading the element first gives a missing element its own message, apart from a failing
	// script, and fills the header that the script call receives.
	if (const GSErrCode err = ACAPI_Element_Get (&element); err != NoError)
		return CreateFailedExecutionResult (err, GS::UniString::Printf ("Failed to find element with guid %T", guidText.ToPrintf ()));
	// Archicad itself answers an element that has no parameter script.
	if (const GSErrCode err = ACAPI_LibraryManagement_RunGDLParScript (&element.header, 0); err != NoError)
		return CreateFailedExecutionResult (err, GS::UniString::Printf ("Failed to run the parameter script of element with guid %T", guidText.ToPrintf ()));
	return CreateSuccessfulExecutionResult ();
}

}

GS::ObjectState GetHotspotsOfElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems elements;
	GetObjectItems (parameters, "elements", elements);

	GS::ObjectState answer;
	const auto      add = answer.AddList<GS::ObjectState> ("hotspotsOfElements");
	// Each item adds exactly one entry, hotspots or error, in the order of the items.
	for (const GS::ObjectState& item : elements)
		add (GetHotspotsOfElement (item));
	return answer;
}

GS::ObjectState RunParameterScriptOfElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems elements;
	GetObjectItems (parameters, "elements", elements);

	return RunItemsInUndoableStep ("Run Parameter Script of Elements", elements, RunParameterScriptOfElement);
}
