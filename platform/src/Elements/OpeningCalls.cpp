// Placing windows and doors: only into a straight or curved wall and only where they fit, and
// the wall they are placed in counts as changed.
#include "Elements/ElementStore.hpp"
#include "Elements/WallHosting.hpp"

#include "ACAPI/APIDefaults.hpp"
#include "ACAPI/APIErrors.hpp"
#include "GSRoot/MemoryHandles.hpp"

#include <cmath>
#include <string>

namespace acstub::model {

namespace {

// A window or door is an instance of a loaded part of its own kind: Archicad places none without.
GSErrCode CheckOpeningPart (const ProjectState& project, API_ElemTypeID type, Int32 libInd)
{
	const API_LibTypeID kind = type == API_WindowID ? APILib_WindowID : type == API_DoorID ? APILib_DoorID : APILib_SkylightID;
	if (kind == APILib_SkylightID)
		return NoError;
	if (libInd < 1 || static_cast<size_t> (libInd) > project.libraryParts.size ())
		return APIERR_BADINDEX;
	return project.libraryParts[static_cast<size_t> (libInd) - 1].part.typeID == kind ? NoError : APIERR_BADINDEX;
}

}

// A new window or door: its wall must hold it, on the wall's own story. It is placed by objLoc,
// the position of its centre along the wall's reference line; the store derives its centerOffset
// from it.
GSErrCode SettleNewOpening (const Session& session, ElementData& data)
{
	if (!IsWallOpening (data.element.header.type.typeID))
		return NoError;
	API_WindowType& opening = WallOpeningRecord (data.element);
	if (GSErrCode err = CheckOpeningPart (session.project, data.element.header.type.typeID, opening.openingBase.libInd); err != NoError)
		return err;
	const ElementData* wall = FindElement (session.project, opening.owner);
	if (wall == nullptr || wall->element.header.type.typeID != API_WallID)
		return APIERR_BADID;
	if (wall->element.wall.type == APIWtyp_Poly)
		return APIERR_BADPARS;
	if (!OpeningFitsWall (opening, wall->element.wall) || !IsOnWallStory (data.element, *wall))
		return APIERR_BADPARS;
	// Only a marker kept with the new opening gives it a marker guid (CreateExt), never a copied record.
	opening.openingBase.markerGuid = APINULLGuid;
	return NoError;
}

// The wall that an opening was placed into is changed: a new modification stamp, and observers
// hear of it.
void TouchOpeningOwner (Session& session, const ElementData& opening)
{
	if (!IsWallOpening (opening.element.header.type.typeID))
		return;
	const StoredRecord& element = opening.element;
	const ElementData* wall = FindElement (session.project, element.header.type.typeID == API_DoorID ? element.door.owner : element.window.owner);
	if (wall == nullptr)
		return;
	ElementData changed = *wall;
	changed.element.header.modiStamp = NextStamp (session.project);
	PutElement (session.project, changed);
	QueueEvent (session, APINotifyElement_Change, FindElement (session.project, changed.element.header.guid)->element.header);
}

// The marker handed over with a window or door, for the call log: it is drawn from the opening
// and not kept, so the log is where tests see what the caller gave it.
std::string OpeningMarkerKey (API_ElemTypeID type, UInt32 nSubElems, const API_SubElement* subElems)
{
	if (!IsWallOpening (type) || nSubElems == 0 || subElems == nullptr)
		return {};
	const API_ObjectType& marker = subElems[0].subElem.object;
	const API_AddParType* const* params = subElems[0].memo.params;
	const size_t count = params == nullptr ? 0 : static_cast<size_t> (BMGetHandleSize (reinterpret_cast<GSConstHandle> (params))) / sizeof (API_AddParType);
	return " marker " + std::to_string (marker.libInd) + " pen " + std::to_string (marker.pen) + (marker.useObjPens ? " object pens " : " own pens ") +
		   std::to_string (count) + " parameters";
}

}
