// The zone calls of the C interface: the reduction polygons of a zone, handed to the add-on's
// callback in handles it owns, and the zone update of Archicad's internal command 'UPDR'.
#include "Zones/ZoneReductionGeometry.hpp"

#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APIZones.hpp"
#include "Elements/ChangeGate.hpp"
#include "Elements/ElementAccess.hpp"
#include "Elements/ElementStore.hpp"
#include "Elements/ZoneEdges.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "StandIn/Calls.hpp"

#include <cmath>
#include <cstring>
#include <optional>

using namespace acstub::model;

namespace {

constexpr GSType ZoneUpdateCode = 0x55504452;	// 'UPDR'

template <typename T>
T** ZoneAllocateHandle (size_t count)
{
	return reinterpret_cast<T**> (BMAllocateHandle (static_cast<GSSize> (count * sizeof (T)), ALLOCATE_CLEAR, 0));
}

void ZoneKillHandles (API_RoomReductionPolyType& record)
{
	BMKillHandle (reinterpret_cast<GSHandle*> (&record.coords));
	BMKillHandle (reinterpret_cast<GSHandle*> (&record.subPolys));
	BMKillHandle (reinterpret_cast<GSHandle*> (&record.arcs));
}

// The record of one reduction with its three handles; false when an allocation failed.
bool ZoneFillRecord (const ZoneReductionPolygon& reduction, API_RoomReductionPolyType& record)
{
	record = {};
	record.type = reduction.type;
	record.percent = reduction.percent;
	record.area = reduction.area;
	record.nCoords = static_cast<Int32> (reduction.coords.size ());
	record.nSubPolys = 1;
	record.nArcs = static_cast<Int32> (reduction.arcs.size ());
	record.coords = ZoneAllocateHandle<API_Coord> (reduction.coords.size () + 1);
	record.subPolys = ZoneAllocateHandle<Int32> (2);
	if (!reduction.arcs.empty ())
		record.arcs = ZoneAllocateHandle<API_PolyArc> (reduction.arcs.size ());
	if (record.coords == nullptr || record.subPolys == nullptr || (!reduction.arcs.empty () && record.arcs == nullptr)) {
		ZoneKillHandles (record);
		return false;
	}
	std::memcpy (*record.coords + 1, reduction.coords.data (), reduction.coords.size () * sizeof (API_Coord));
	(*record.subPolys)[1] = record.nCoords;
	if (!reduction.arcs.empty ())
		std::memcpy (*record.arcs, reduction.arcs.data (), reduction.arcs.size () * sizeof (API_PolyArc));
	return true;
}

struct ZoneUpdateFlags {
	bool keepStampPosition;
	bool undoTopTrim;
	bool undoBottomTrim;
};

// Three one-byte booleans; any nonzero byte reads true.
ZoneUpdateFlags ZoneUpdateFlagsAt (const void* par1)
{
	const unsigned char* bytes = static_cast<const unsigned char*> (par1);
	return { bytes[0] != 0, bytes[1] != 0, bytes[2] != 0 };
}

std::string ZoneUpdateKey (GSType code, const void* par1)
{
	char text[5] = { char (code >> 24), char (code >> 16), char (code >> 8), char (code), 0 };
	std::string key = text;
	if (code == ZoneUpdateCode && par1 != nullptr) {
		const ZoneUpdateFlags flags = ZoneUpdateFlagsAt (par1);
		key += std::string (" keepStampPosition=") + (flags.keepStampPosition ? "1" : "0") + " undoTopTrim=" +
			   (flags.undoTopTrim ? "1" : "0") + " undoBottomTrim=" + (flags.undoBottomTrim ? "1" : "0");
	}
	return key;
}

// Outlines that differ only by rounding are the same room: the zone keeps its polygon (and the
// ids of its vertices) rather than change for nothing.
bool ZoneSameOutline (const std::vector<API_Coord>& a, const std::vector<API_Coord>& b)
{
	if (a.size () != b.size ())
		return false;
	for (size_t i = 0; i < a.size (); ++i)
		if (std::fabs (a[i].x - b[i].x) > 1e-9 || std::fabs (a[i].y - b[i].y) > 1e-9)
			return false;
	return true;
}

// An automatic zone is found again around its reference point on its own story, by the search
// that placed it; a manual zone keeps the polygon it was drawn with. False when the point no
// longer lies in a room: such a zone is left as it was.
bool ZoneRefindOutline (const ProjectState& project, const ElementData& zone, ElementData& updated, bool& changed)
{
	const API_ZoneType& record = zone.element.zone;
	if (record.manual || !IsNullGuid (zone.database))
		return true;
	if (!std::isfinite (record.refPos.x) || !std::isfinite (record.refPos.y))
		return false;
	const std::optional<std::vector<API_Coord>> room = ZoneOutlineAround (project, zone.element.header.floorInd, record.refPos);
	if (!room.has_value ())
		return false;
	if (!ZoneSameOutline (ZoneOutline (zone), *room)) {
		SetZoneOutline (updated, *room);
		changed = true;
	}
	return true;
}

// Every zone's outline, then its area from that outline less its reductions; a stamp not kept
// goes to the middle of the outline. The stand-in trims no zones, so the two trim flags change
// nothing.
GSErrCode ZoneUpdateAll (Session& session, const ZoneUpdateFlags& flags)
{
	ProjectState& project = session.project;
	const std::vector<API_Guid> order = project.elementOrder.Guids ();
	for (const API_Guid& guid : order) {
		const ElementData* zone = FindElement (project, guid);
		// A zone the user could not change by hand keeps what it has.
		if (zone == nullptr || zone->element.header.type.typeID != API_ZoneID || CheckElementEditable (project, *zone) != NoError)
			continue;
		ElementData updated = *zone;
		bool changed = false;
		if (!ZoneRefindOutline (project, *zone, updated, changed))
			continue;
		const double area = ZoneNetArea (project, updated);
		changed = changed || std::fabs (area - zone->element.zone.area) > 1e-12;
		if (!flags.keepStampPosition) {
			const std::vector<API_Coord> outline = ZoneOutline (updated);
			API_Coord middle { 0.0, 0.0 };
			for (const API_Coord& p : outline)
				middle = { middle.x + p.x / double (outline.size ()), middle.y + p.y / double (outline.size ()) };
			if (!outline.empty () && (middle.x != zone->element.zone.pos.x || middle.y != zone->element.zone.pos.y)) {
				updated.element.zone.pos = middle;
				changed = true;
			}
		}
		if (!changed)
			continue;
		updated.element.header.modiStamp = NextStamp (project);
		PutElement (project, std::move (updated));
		// The store derives the gross area (and the polygon's counts) from the memo; the update's
		// area is the net one.
		ElementData stored = *FindElement (project, guid);
		stored.element.zone.area = area;
		ReplaceElement (project, std::move (stored));
		QueueEvent (session, APINotifyElement_Change, FindElement (project, guid)->element.header);
	}
	return NoError;
}

}

GSErrCode ACAPI_Element_RoomReductions (const API_Guid* guid, RoomRedPolyProc* roomRedProc)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Element_RoomReductions", guid != nullptr ? ElementKey (*guid) : std::string ()))
		return err;
	if (guid == nullptr || roomRedProc == nullptr)
		return APIERR_BADPARS;
	std::vector<ZoneReductionPolygon> reductions;
	{
		Session& session = TheSession ();
		Lock lock (session.mutex);
		const ElementData* zone = FindElement (session.project, *guid);
		if (zone == nullptr || !IsSeenFromCurrentDatabase (session, *zone))
			return APIERR_BADID;
		if (zone->element.header.type.typeID != API_ZoneID)
			return APIERR_BADELEMENTTYPE;
		reductions = ZoneReductionsOf (session.project, *zone);
	}
	// The callback owns each record's handles once it has them.
	for (const ZoneReductionPolygon& reduction : reductions) {
		API_RoomReductionPolyType record;
		if (!ZoneFillRecord (reduction, record))
			return APIERR_MEMFULL;
		roomRedProc (&record);
	}
	return NoError;
}

GSErrCode ACAPI_Internal (GSType code, void* par1, void* /*par2*/, void* /*par3*/)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Internal", ZoneUpdateKey (code, par1)))
		return err;
	if (code != ZoneUpdateCode)
		return APIERR_BADPARS;
	if (par1 == nullptr)
		return APIERR_BADPARS;
	const ZoneUpdateFlags flags = ZoneUpdateFlagsAt (par1);
	GSErrCode err = NoError;
	{
		Session& session = TheSession ();
		Lock lock (session.mutex);
		if (!InUndoScope (session))
			return APIERR_NEEDSUNDOSCOPE;
		err = ZoneUpdateAll (session, flags);
	}
	DeliverPendingEvents ();
	return err;
}
