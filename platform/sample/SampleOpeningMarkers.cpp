// The sample's window and door markers, given after everything else so that no earlier guid moves,
// and the table's own hotspots.
#include "SampleParts.hpp"
#include "StandIn/Project.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "InputOutput/Location.hpp"

using namespace acstub;

namespace {

constexpr Int32 SampleTablePart = 3;

// The door tool's marker. Its part has no parameters of its own: a door placed by the user takes
// those of the part it derives from, as the door tool's creation does.
API_Element SampleDoorMarker (ElementMemoData& memo)
{
	API_Element door {};
	door.header.type = API_ElemType (API_DoorID);
	API_ElementMemo doorMemo {};
	API_SubElement marker {};
	marker.subType = APISubElement_MainMarker | APISubElement_NoParams;
	if (ACAPI_Element_GetDefaultsExt (&door, &doorMemo, 1, &marker) != NoError)
		return {};
	ACAPI_DisposeElemMemoHdls (&doorMemo);
	ACAPI_DisposeElemMemoHdls (&marker.memo);
	API_LibPart parent {};
	if (ACAPI_LibraryPart_GetMarkerParent (door.header.type, parent) == NoError) {
		delete parent.location;
		std::vector<StoredAddPar> params = LibraryPartDefaults (parent.index);
		if (!params.empty ())
			memo.params = std::move (params);
	}
	marker.subElem.object.useObjPens = true;
	return marker.subElem;
}

bool IsUpperWestWindow (const API_Element& element)
{
	return element.header.type.typeID == API_WindowID && element.header.floorInd == 1 && element.window.openingBase.width == 1.8;
}

}

void AddSampleOpeningMarkers ()
{
	ElementMemoData doorMemo;
	const API_Element doorMarker = SampleDoorMarker (doorMemo);
	for (const API_Guid& guid : GetAllElementGuids ()) {
		API_Element element {};
		if (!GetStoredElement (guid, element) || IsUpperWestWindow (element))
			continue;
		if (element.header.type.typeID == API_WindowID)
			AddToolDefaultMarker (guid);
		else if (element.header.type.typeID == API_DoorID)
			AddOpeningMarker (guid, doorMarker, doorMemo);
	}
	// Its corners and the middles of its long sides, where chairs go.
	SetLibraryPartHotspots (SampleTablePart, { { 0, 0 }, { 1.6, 0 }, { 1.6, 0.9 }, { 0, 0.9 }, { 0.8, 0 }, { 0.8, 0.9 } });
}
