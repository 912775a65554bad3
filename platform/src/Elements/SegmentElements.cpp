// Beam and column segment elements, kept in step with their owner's memo.
#include "Elements/SegmentElements.hpp"

#include "Core/DomainHooks.hpp"
#include "Elements/ElementAccess.hpp"
#include "Elements/ElementStore.hpp"
#include "Elements/ElementTypes.hpp"
#include "Records/RecordFields.hpp"
#include "StandIn/SegmentElements.hpp"


namespace acstub::model {

namespace {

// Declared without a body: each record type needs its own specialization below, which ties it to
// the memo part that holds its records.
template <typename Record>
const MemoPart<std::vector<Record>>& SegmentRecordsOf (const ElementMemoData& memo);

template <>
const MemoPart<std::vector<API_BeamSegmentType>>& SegmentRecordsOf (const ElementMemoData& memo) { return memo.beamSegments; }
template <>
const MemoPart<std::vector<API_ColumnSegmentType>>& SegmentRecordsOf (const ElementMemoData& memo) { return memo.columnSegments; }

// The second parameter is never read. It only picks the overload, so callers pass a null pointer
// of the record type they want, and templates can reach the matching member of the stored record.
API_BeamSegmentType& SegmentRecordIn (StoredRecord& element, const API_BeamSegmentType*) { return element.beamSegment; }
API_ColumnSegmentType& SegmentRecordIn (StoredRecord& element, const API_ColumnSegmentType*) { return element.columnSegment; }
const API_BeamSegmentType& SegmentRecordIn (const StoredRecord& element, const API_BeamSegmentType*) { return element.beamSegment; }
const API_ColumnSegmentType& SegmentRecordIn (const StoredRecord& element, const API_ColumnSegmentType*) { return element.columnSegment; }

// The owner's segment elements in creation order.
std::vector<API_Guid> SegmentElementsOf (const ProjectState& project, const API_Guid& owner, API_ElemTypeID type)
{
	// Guids are returned rather than element pointers because the caller puts and erases elements
	// while it walks the list. A segment's position here is what pairs it with a memo record.
	std::vector<API_Guid> result;
	for (const ElementData* part : PartsOf (project, owner, { type }))
		result.push_back (part->element.header.guid);
	return result;
}

// The segment element as its owner and its record make it; stamps and guid are the caller's.
template <typename Record>
void ShapeSegmentElement (ElementData& part, const ElementData& owner, const Record& record, API_ElemTypeID type)
{
	API_Elem_Head& header = part.element.header;
	header.type = API_ElemType (type);
	header.floorInd = owner.element.header.floorInd;
	header.layer = owner.element.header.layer;
	// Only a zero index is filled in, so a segment that already has one keeps it when it is shaped
	// again.
	if (header.drwIndex == 0) {
		const ElemTypeInfo* info = FindElemTypeInfo (type);
		header.drwIndex = info != nullptr ? info->drwIndex : 7;
	}
	Record& own = SegmentRecordIn (part.element, static_cast<const Record*> (nullptr));
	own = record;
	// Must follow the whole-record copy above, which would otherwise overwrite the owner with
	// whatever the memo record carries.
	own.owner = owner.element.header.guid;
	part.database = owner.database;
}

// Stamps, guid and drwIndex are not compared. The records come as untyped pointers, so both must
// be of the type that the field table describes.
bool SameSegmentElement (const ElementData& a, const ElementData& b, const FieldTable& fields, const void* recordA, const void* recordB)
{
	const API_Elem_Head& x = a.element.header;
	const API_Elem_Head& y = b.element.header;
	return x.floorInd == y.floorInd && x.layer == y.layer && a.database == b.database &&
		   FieldsToJson (fields, recordA) == FieldsToJson (fields, recordB);
}

// A guid for the index-th segment of owner that depends on nothing else, passing over any that
// the project holds already.
API_Guid DerivedSegmentGuid (const ProjectState& project, const API_Guid& owner, size_t index)
{
	API_Guid guid = owner;
	guid.bytes[0] ^= 0x5E;
	guid.bytes[7] ^= 0xA3;
	// The step is folded into bytes 12 to 15, lowest byte first: index 0 starts at step 1 and
	// changes byte 12 by 1, index 256 starts at step 257 and changes bytes 12 and 13 by 1 each. If
	// a guid is taken, the next step is tried, so each new segment must be stored before the next
	// guid is derived.
	for (UInt32 step = static_cast<UInt32> (index) + 1;; ++step) {
		API_Guid candidate = guid;
		for (int i = 0; i < 4; ++i)
			candidate.bytes[12 + i] ^= static_cast<UInt8> (step >> (8 * i));
		if (!IsNullGuid (candidate) && candidate != owner && !IsGuidInUse (project, candidate))
			return candidate;
	}
}

// existing: the owner's segment elements in creation order.
template <typename Record>
void SettleSegmentsOfKind (ProjectState& project, const ElementData& owner, const std::vector<API_Guid>& existing, API_ElemTypeID partType,
						   const FieldTable& fields, bool onlyAdd, bool derivedGuids)
{
	const ElementData ownerCopy = owner;	// a copy: what the store holds changes as parts are put
	// An owner without this memo part counts as having no records, so a full settle then erases
	// all its segments.
	const std::vector<Record> records = SegmentRecordsOf<Record> (ownerCopy.memo).value_or (std::vector<Record> {});
	const API_Guid ownerGuid = ownerCopy.element.header.guid;
	for (size_t i = 0; i < records.size (); ++i) {
		// Records and segments are paired by position. With 3 records and 5 segments, 0 to 2 are
		// refreshed and 3 and 4 erased; with 5 records and 3 segments, 3 and 4 are made.
		if (i < existing.size ()) {
			if (onlyAdd)
				continue;
			const ElementData& before = *FindElement (project, existing[i]);
			// Starting from a copy keeps the guid, the creation stamp and whatever else shaping
			// leaves alone.
			ElementData part = before;
			ShapeSegmentElement (part, ownerCopy, records[i], partType);
			const Record* a = &SegmentRecordIn (part.element, static_cast<const Record*> (nullptr));
			const Record* b = &SegmentRecordIn (before.element, static_cast<const Record*> (nullptr));
			// An unchanged segment is not stored again and keeps its modification stamp, so
			// settling an owner twice in a row touches nothing the second time.
			if (SameSegmentElement (part, before, fields, a, b))
				continue;
			part.element.header.modiStamp = NextStamp (project);
			PutElement (project, std::move (part));
			continue;
		}
		ElementData part {};
		ShapeSegmentElement (part, ownerCopy, records[i], partType);
		part.element.header.guid = derivedGuids ? DerivedSegmentGuid (project, ownerGuid, i) : NewGuid ();
		part.element.header.creaStamp = part.element.header.modiStamp = NextStamp (project);
		PutElement (project, std::move (part));
	}
	if (onlyAdd)
		return;
	for (size_t i = records.size (); i < existing.size (); ++i)
		EraseElement (project, existing[i]);
}

// Record type, segment type and field table must agree, and this switch is where they are matched.
void SettleSegments (ProjectState& project, const ElementData& owner, const std::vector<API_Guid>& existing, bool onlyAdd, bool derivedGuids)
{
	switch (owner.element.header.type.typeID) {
		case API_BeamID:
			SettleSegmentsOfKind<API_BeamSegmentType> (project, owner, existing, API_BeamSegmentID, BeamSegmentFields (), onlyAdd, derivedGuids);
			break;
		case API_ColumnID:
			SettleSegmentsOfKind<API_ColumnSegmentType> (project, owner, existing, API_ColumnSegmentID, ColumnSegmentFields (), onlyAdd,
														 derivedGuids);
			break;
		default:
			break;
	}
}

// A file from before segments were elements of their own still opens whole.
void LoadSegmentElements (const Json&, ProjectState& project, short&)
{
	AddMissingSegmentElements (project);
}

const DomainRegistration SegmentElementsDomain ({ "segmentElements", 401, nullptr, nullptr, nullptr, LoadSegmentElements, nullptr });

}

// Does a full settle: new segments get fresh guids, and an unknown owner is ignored.
void SettleSegmentElements (ProjectState& project, const API_Guid& owner)
{
	const ElementData* element = FindElement (project, owner);
	if (element == nullptr)
		return;
	const API_ElemTypeID type = element->element.header.type.typeID;
	if (type == API_BeamID)
		SettleSegments (project, *element, SegmentElementsOf (project, owner, API_BeamSegmentID), false, false);
	else if (type == API_ColumnID)
		SettleSegments (project, *element, SegmentElementsOf (project, owner, API_ColumnSegmentID), false, false);
}

// Each owner's segment elements come from its inhabitants, so that a large file opens in time
// linear in its size.
void AddMissingSegmentElements (ProjectState& project)
{
	// The list is taken before the loop because the loop itself adds elements to the project.
	const std::vector<API_Guid> owners = project.elementOrder.Guids ();
	for (const API_Guid& guid : owners) {
		const ElementData* owner = FindElement (project, guid);
		if (owner == nullptr)
			continue;
		const API_ElemTypeID type = owner->element.header.type.typeID;
		if (type != API_BeamID && type != API_ColumnID)
			continue;
		// Segments already there stay as they are, even if they differ from their record or
		// outnumber the records. An owner with 3 records and 1 segment gets only those for records
		// 1 and 2.
		SettleSegments (project, *owner, SegmentElementsOf (project, guid, type == API_BeamID ? API_BeamSegmentID : API_ColumnSegmentID), true, true);
	}
}

}

// Holds the session's lock for the whole pass; the model function it calls takes none itself.
void acstub::AddMissingSegmentElements ()
{
	model::Session& session = model::TheSession ();
	model::Lock lock (session.mutex);
	model::AddMissingSegmentElements (session.project);
}
