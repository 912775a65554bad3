// The marker subelements of windows and doors: keeping them with their opening, and changing an
// opening together with its marker.
#include "Elements/OpeningMarkers.hpp"

#include "Elements/ElementStore.hpp"

#include "Elements/ElementAccess.hpp"
#include "Elements/ElementTypes.hpp"
#include "Elements/MemoParts.hpp"
#include "Elements/WallHosting.hpp"
#include "Library/OpeningPlace.hpp"

#include "ACAPI/APIErrors.hpp"
#include "StandIn/Calls.hpp"

#include <cmath>

namespace acstub::model {

namespace {

// Library part indices count from 1: with three parts loaded, 1 to 3 pass, while 0 and 4 do not.
bool NamesLibraryPart (const ProjectState& project, Int32 libInd)
{
	// The lower bound is tested first, so a negative index never reaches the cast to size_t, where
	// it would become huge.
	return libInd >= 1 && static_cast<size_t> (libInd) <= project.libraryParts.size ();
}

// The marker's story, layer and draw group follow what the caller's record may set.
GSErrCode CheckMarkerHeader (const ProjectState& project, const API_Elem_Head& header)
{
	if (FindAttribute (project, API_LayerID, header.layer) == nullptr)
		return APIERR_BADINDEX;
	if (header.drwIndex < 1 || header.drwIndex > 14)
		return APIERR_BADPARS;
	return NoError;
}

// The marker after one ChangeExt entry: the record fields its mask marks (the marker stays the
// opening's, on its story) and, when the entry holds one, its parameter list.
GSErrCode ChangedMarker (const ProjectState& project, const API_SubElement& entry, ElementData& marker)
{
	// The copy keeps the story and the owner, which the masked copy below may overwrite with
	// whatever the caller's record holds.
	const ElementData before = marker;
	CopyMaskedRecord (entry.subElem, entry.subElemMask, marker.element);
	marker.element.header.floorInd = before.element.header.floorInd;
	marker.element.object.owner = before.element.object.owner;
	marker.element.object.ownerType = before.element.object.ownerType;
	// The check runs on the merged header, so a layer or draw group that the mask left alone is
	// checked as well.
	if (GSErrCode err = CheckMarkerHeader (project, marker.element.header); err != NoError)
		return err;
	// An entry without a parameter list leaves the marker's present list as it is; no other memo
	// part is read from the entry.
	if (entry.memo.params != nullptr)
		TakeMemoParts (entry.memo, APIMemoMask_AddPars, marker.memo);
	return NoError;
}

// Builds the text that identifies one call: the element's key, the number of entries and the first
// index. It may run before the arguments are checked, hence its own null test.
std::string ChangeExtKey (const API_Element* element, UInt32 nSubElems, Int32 subIndex)
{
	if (element == nullptr)
		return {};
	return ElementKey (element->header.guid) + " subelements " + std::to_string (nSubElems) + " from " + std::to_string (subIndex);
}

}

// An object counts as a marker only when it names an owner and that owner's type is a window or
// door; a free-standing object fails on its null owner.
bool IsOpeningMarker (const ElementData& element)
{
	const API_ObjectType& object = element.element.object;
	return element.element.header.type.typeID == API_ObjectID && !IsNullGuid (object.owner) && IsWallOpening (object.ownerType);
}

// The null guid covers two cases alike: an element that is no window or door, and an opening that
// has no marker.
API_Guid MarkerGuidOf (const ElementData& element)
{
	if (!IsWallOpening (element.element.header.type.typeID))
		return APINULLGuid;
	return WallOpeningRecord (element.element).openingBase.markerGuid;
}

// Does nothing for other element types, whose record has no opening base to write to.
void SetMarkerGuidOf (ElementData& element, const API_Guid& marker)
{
	if (IsWallOpening (element.element.header.type.typeID))
		WallOpeningRecord (element.element).openingBase.markerGuid = marker;
}

// Stores a new marker object for the opening and ties the two both ways: the marker names its
// owner, the opening names the marker. A marker the opening had before is erased, so it never
// keeps two. It takes no lock itself; the caller must hold the session's.
API_Guid PutOpeningMarker (ProjectState& project, const API_Guid& opening, const API_Element& marker, const ElementMemoData& memo)
{
	const ElementData* owner = FindElement (project, opening);
	if (owner == nullptr || !IsWallOpening (owner->element.header.type.typeID))
		return APINULLGuid;
	ElementData data {};
	data.element.header.type = API_ElemType (API_ObjectID);
	data.element.header.guid = NewGuid ();
	data.element.header.floorInd = owner->element.header.floorInd;
	data.element.header.layer = owner->element.header.layer;
	// A draw group outside 1 to 14 falls back to the default of the object type: 7 is kept, 0 is
	// replaced.
	data.element.header.drwIndex = marker.header.drwIndex >= 1 && marker.header.drwIndex <= 14 ? marker.header.drwIndex
																							   : FindElemTypeInfo (API_ObjectID)->drwIndex;
	// The whole object record is copied first, so that the owner, position and angle set after it
	// replace the caller's.
	data.element.object = marker.object;
	data.element.object.owner = opening;
	data.element.object.ownerType = owner->element.header.type.typeID;
	API_Coord point {};
	API_Coord direction {};
	// When no place in the wall can be found, the position and angle from the caller's record
	// stand. Otherwise the angle follows the direction: (0, 1) gives a quarter turn.
	if (OpeningPlaceInWall (project, *owner, point, direction)) {
		data.element.object.pos = point;
		data.element.object.angle = std::atan2 (direction.y, direction.x);
	}
	data.memo = memo;
	data.database = owner->database;
	data.element.header.creaStamp = data.element.header.modiStamp = NextStamp (project);
	const API_Guid guid = data.element.header.guid;
	// The opening is changed as a copy, and owner is not read again once elements are erased and
	// stored below.
	ElementData changed = *owner;
	const API_Guid previous = MarkerGuidOf (changed);
	SetMarkerGuidOf (changed, guid);
	// The old guid is followed only to a real opening marker; one that finds nothing, or another
	// kind of element, erases nothing.
	if (const ElementData* old = FindElement (project, previous); old != nullptr && IsOpeningMarker (*old))
		EraseElement (project, previous);
	PutElement (project, std::move (data));
	PutElement (project, std::move (changed));
	return guid;
}

// A marker that names no library part is no marker: the opening keeps a null marker guid.
GSErrCode KeepOpeningMarker (Session& session, const API_Guid& opening, API_SubElement& marker)
{
	if (!NamesLibraryPart (session.project, marker.subElem.object.libInd))
		return NoError;
	ElementMemoData memo;
	TakeMemoParts (marker.memo, APIMemoMask_All, memo);
	const API_Guid guid = PutOpeningMarker (session.project, opening, marker.subElem, memo);
	// The caller's record receives the marker as stored, with its new guid, owner and place.
	if (const ElementData* kept = FindElement (session.project, guid))
		CopyOut (*kept, marker.subElem);
	return NoError;
}

}

using namespace acstub::model;

namespace acstub {

// Takes the session lock around PutOpeningMarker, for callers that do not hold it.
API_Guid AddOpeningMarker (const API_Guid& opening, const API_Element& marker, const ElementMemoData& memo)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	return PutOpeningMarker (session.project, opening, marker, memo);
}

}

// Checks the opening and all the marker entries before anything is stored, then changes the
// opening and after it the marker. The marker is worked on as a copy, so a refused entry leaves
// both elements untouched.
GSErrCode ACAPI_Element_ChangeExt (API_Element* element, const API_Element* mask, API_ElementMemo* memo, UInt64 memoMask,
								   UInt32 nSubElems, API_SubElement* subElems, bool /*withDel*/, Int32 subIndex)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Element_ChangeExt", [&] { return ChangeExtKey (element, nSubElems, subIndex); }))
		return err;
	// Entries before subIndex are skipped: with two entries and subIndex 1 only the second is
	// applied. A subIndex equal to nSubElems is valid and leaves just the opening to change.
	if (element == nullptr || (nSubElems > 0 && subElems == nullptr) || subIndex < 0 || static_cast<UInt32> (subIndex) > nSubElems)
		return APIERR_BADPARS;
	GSErrCode err = NoError;
	{
		Session& session = TheSession ();
		Lock lock (session.mutex);
		if (!InUndoScope (session))
			return APIERR_NEEDSUNDOSCOPE;
		const ElementData* stored = FindElement (session.project, element->header.guid);
		if (stored == nullptr || !IsSeenFromCurrentDatabase (session, *stored))
			return APIERR_BADID;
		if (GSErrCode refused = CheckElementEditable (session.project, *stored); refused != NoError)
			return refused;
		// Only a window or door holds a subelement here, its marker; every entry must be that.
		const ElementData* marker = FindElement (session.project, MarkerGuidOf (*stored));
		const bool hasMarker = marker != nullptr && IsOpeningMarker (*marker);
		// One copy gathers all entries in order, so where two entries mark the same field the
		// later one wins.
		std::optional<ElementData> changedMarker;
		for (UInt32 i = static_cast<UInt32> (subIndex); i < nSubElems; ++i) {
			if (subElems[i].subType != APISubElement_MainMarker || !hasMarker)
				return APIERR_BADPARS;
			if (!changedMarker.has_value ())
				changedMarker = *marker;
			if (GSErrCode bad = ChangedMarker (session.project, subElems[i], *changedMarker); bad != NoError)
				return bad;
		}
		if (changedMarker.has_value ())
			if (GSErrCode bad = CheckElementContent (session.project, *changedMarker); bad != NoError)
				return bad;
		// The opening first: when Archicad refuses it, its marker stays as it was too.
		err = ChangeStoredElement (session, *element, mask, memo, memoMask);
		if (err == NoError && changedMarker.has_value ()) {
			changedMarker->element.header.modiStamp = NextStamp (session.project);
			// The guid is read before the move, which may leave the copy's contents unspecified.
			const API_Guid guid = changedMarker->element.header.guid;
			PutElement (session.project, std::move (*changedMarker));
			for (UInt32 i = static_cast<UInt32> (subIndex); i < nSubElems; ++i)
				CopyOut (*FindElement (session.project, guid), subElems[i].subElem);
		}
	}
	// The block above has ended, so this function's lock is released before the events go out.
	DeliverPendingEvents ();
	return err;
}
