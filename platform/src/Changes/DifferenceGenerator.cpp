// The element difference generator. A state file holds, after a fixed header (magic, type code,
// element count), one record per element in creation order: its guid, its stamp (the modification
// stamp for 'MSBD', the 3D-model stamp for '3DMB', model elements only) and its creation index.
#include "ACAPI/APIDifferenceGenerator.hpp"
#include "ACAPI/APIErrors.hpp"
#include "Elements/ElementTypes.hpp"
#include "Changes/GeometryStamp.hpp"
#include "StandIn/Calls.hpp"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

using namespace acstub::model;

namespace {

constexpr char StateFileMagic[8] = { 'A', 'C', 'S', 'T', 'A', 'T', 'E', '2' };

struct StateFileHeader {
	char   magic[8];
	UInt32 type;
	UInt32 reserved;
	UInt64 count;
};

struct StateEntry {
	API_Guid guid;
	UInt64   stamp;
	UInt32   creationIndex;
	UInt32   reserved;	// zero
};

static_assert (sizeof (StateFileHeader) == 24 && sizeof (StateEntry) == 32);

using FilePtr = std::unique_ptr<std::FILE, int (*) (std::FILE*)>;

bool IsKnownType (API_ElemDifferenceGeneratorTypeID type)
{
	return type == APIDiffGen_ModificationStamp || type == APIDiffGen_3DModel;
}

std::string TypeKey (API_ElemDifferenceGeneratorTypeID type)
{
	std::string key;
	for (int shift = 24; shift >= 0; shift -= 8)
		key += static_cast<char> ((UInt32 (type) >> shift) & 0xFF);
	return IsKnownType (type) ? key : std::to_string (UInt32 (type));
}

std::filesystem::path PathOf (const IO::Location& location)
{
	GS::UniString path;
	location.ToPath (&path);
	return std::filesystem::path (path.ToUTF8 ());
}

bool IsModelElement (const ElementData& element)
{
	const ElemTypeInfo* info = FindElemTypeInfo (element.element.header.type.typeID);
	return info != nullptr && info->model;
}

// Entries (anything with a guid) by guid: an open-addressing table of positions, so a look-up
// allocates nothing and the table of a whole project stays small enough for the cache. A guid
// listed twice names its first entry.
template <typename Entry>
class GuidIndex {
public:
	static constexpr UInt32 Empty = UInt32 (-1);

	explicit GuidIndex (const std::vector<Entry>& entries) : entries (entries)
	{
		size_t capacity = 16;
		while (capacity < entries.size () * 2)
			capacity *= 2;
		slots.assign (capacity, Empty);
		shift = 64 - UInt32 (std::countr_zero (capacity));
		for (UInt32 position = 0; position < entries.size (); ++position) {
			UInt32& slot = slots[SlotOf (entries[position].guid)];
			if (slot == Empty)
				slot = position;
			else
				repeated = true;
		}
	}

	// The position of the first entry of the guid, or Empty.
	UInt32 Find (const API_Guid& guid) const { return slots[SlotOf (guid)]; }
	UInt32 FirstOf (UInt32 position) const { return repeated ? Find (entries[position].guid) : position; }

private:
	size_t SlotOf (const API_Guid& guid) const
	{
		const size_t mask = slots.size () - 1;
		size_t slot = (std::hash<API_Guid> () (guid) * 0x9E3779B97F4A7C15ull) >> shift;
		while (slots[slot] != Empty && entries[slots[slot]].guid != guid)
			slot = (slot + 1) & mask;
		return slot;
	}

	const std::vector<Entry>& entries;
	std::vector<UInt32>       slots;
	UInt32                    shift = 0;
	bool                      repeated = false;
};

// Calls visit (entry) for the project's elements in creation order. The modification stamps lie
// beside the order and are read in one stream; the 3D-model stamp is made from each model
// element's record.
template <typename Visit>
void ForEachCurrentEntry (API_ElemDifferenceGeneratorTypeID type, Visit&& visit)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const ProjectState& project = session.project;
	if (type == APIDiffGen_ModificationStamp) {
		project.elementOrder.ForEachEntry ([&] (const ElementOrder::Entry& entry) { visit (StateEntry { entry.guid, entry.stamp, entry.creationIndex, 0 }); });
		return;
	}
	project.elementOrder.ForEachEntry ([&] (const ElementOrder::Entry& entry) {
		if (const ElementData* element = FindElement (project, entry.guid); element != nullptr && IsModelElement (*element))
			visit (StateEntry { entry.guid, GeometryStamp (*element), entry.creationIndex, 0 });
	});
}

// The current state goes to the file through a small buffer, so a capture of a large project
// reads the order once and builds no copy of it.
GSErrCode WriteStateFile (const std::filesystem::path& path, API_ElemDifferenceGeneratorTypeID type)
{
	FilePtr file (std::fopen (path.c_str (), "wb"), &std::fclose);
	if (file == nullptr)
		return APIERR_GENERAL;
	StateFileHeader header {};
	std::memcpy (header.magic, StateFileMagic, sizeof (header.magic));
	header.type = type;
	bool written = std::fwrite (&header, sizeof (header), 1, file.get ()) == 1;
	std::vector<StateEntry> buffer;
	buffer.reserve (ElementOrder::ChunkSize);
	const auto flush = [&] {
		written = written && std::fwrite (buffer.data (), sizeof (StateEntry), buffer.size (), file.get ()) == buffer.size ();
		header.count += buffer.size ();
		buffer.clear ();
	};
	ForEachCurrentEntry (type, [&] (const StateEntry& entry) {
		buffer.push_back (entry);
		if (buffer.size () == ElementOrder::ChunkSize)
			flush ();
	});
	flush ();
	// The count goes into the header once it is known.
	written = written && std::fseek (file.get (), 0, SEEK_SET) == 0 && std::fwrite (&header, sizeof (header), 1, file.get ()) == 1;
	written = std::fclose (file.release ()) == 0 && written;
	if (!written) {
		std::error_code ec;
		std::filesystem::remove (path, ec);
		return APIERR_GENERAL;
	}
	return NoError;
}

// One state in creation order, read a block at a time: a state file through a buffer (its count
// believed only as far as the file really goes), the open project from its order. So a comparison
// of two large states streams both and holds no copy of either.
class StateStream {
public:
	GSErrCode Open (API_ElemDifferenceGeneratorTypeID type, const API_ElemDifferenceGeneratorState& state)
	{
		this->type = type;
		if (state.kind == APIDiffGenState_Current) {
			project = &TheSession ().project;
			return NoError;
		}
		if (state.kind != APIDiffGenState_File)
			return APIERR_BADPARS;
		const std::filesystem::path path = PathOf (state.location);
		std::error_code ec;
		if (!std::filesystem::is_regular_file (path, ec))
			return APIERR_BADNAME;
		const std::uintmax_t size = std::filesystem::file_size (path, ec);
		file.reset (std::fopen (path.c_str (), "rb"));
		if (ec || file == nullptr)
			return APIERR_GENERAL;
		StateFileHeader header {};
		if (size < sizeof (header) || std::fread (&header, sizeof (header), 1, file.get ()) != 1 ||
			std::memcmp (header.magic, StateFileMagic, sizeof (header.magic)) != 0 || header.type != UInt32 (type) ||
			header.count != (size - sizeof (header)) / sizeof (StateEntry) || (size - sizeof (header)) % sizeof (StateEntry) != 0)
			return APIERR_BADPARS;
		left = header.count;
		return NoError;
	}

	// The next entry; null at the end, and after a read that failed (then Failed ()).
	const StateEntry* Next ()
	{
		if (project != nullptr)
			return NextOfProject ();
		if (at == buffer.size ()) {
			if (left == 0)
				return nullptr;
			buffer.resize (std::min<UInt64> (left, ElementOrder::ChunkSize));
			if (std::fread (buffer.data (), sizeof (StateEntry), buffer.size (), file.get ()) != buffer.size ()) {
				failed = true;
				left = 0;
				buffer.clear ();
				at = 0;
				return nullptr;
			}
			left -= buffer.size ();
			at = 0;
		}
		return &buffer[at++];
	}

	bool Failed () const { return failed; }

private:
	const StateEntry* NextOfProject ()
	{
		const ElementOrder& order = project->elementOrder;
		while (slot < order.SlotCount ()) {
			const ElementOrder::Entry& entry = order.SlotAt (slot++);
			if (ElementOrder::IsGap (entry))
				continue;
			if (type == APIDiffGen_ModificationStamp) {
				current = { entry.guid, entry.stamp, entry.creationIndex, 0 };
				return &current;
			}
			if (const ElementData* element = FindElement (*project, entry.guid); element != nullptr && IsModelElement (*element)) {
				current = { entry.guid, GeometryStamp (*element), entry.creationIndex, 0 };
				return &current;
			}
		}
		return nullptr;
	}

	API_ElemDifferenceGeneratorTypeID type = APIDiffGen_ModificationStamp;
	const ProjectState* project = nullptr;	// set: the open project
	size_t     slot = 0;
	StateEntry current {};
	FilePtr    file { nullptr, &std::fclose };
	UInt64     left = 0;
	std::vector<StateEntry> buffer;
	size_t     at = 0;
	bool       failed = false;
};

GSErrCode LoadState (API_ElemDifferenceGeneratorTypeID type, const API_ElemDifferenceGeneratorState& state, std::vector<StateEntry>& entries)
{
	StateStream stream;
	if (GSErrCode err = stream.Open (type, state); err != NoError)
		return err;
	while (const StateEntry* entry = stream.Next ())
		entries.push_back (*entry);
	return stream.Failed () ? APIERR_GENERAL : NoError;
}

// An element of both states is modified when its stamps differ; the later state's elements missing
// from the earlier one are new, the earlier state's missing from the later one deleted. Each guid
// of the earlier state is matched once: a second entry of it in the later state counts as new.
void CompareByIndex (const std::vector<StateEntry>& earlier, const std::vector<StateEntry>& later, API_ElemDifference& difference)
{
	const GuidIndex<StateEntry> index (earlier);
	std::vector<bool> matched (earlier.size (), false);
	for (const StateEntry& entry : later) {
		const UInt32 position = index.Find (entry.guid);
		if (position == GuidIndex<StateEntry>::Empty || matched[position]) {
			difference.newElements.Add (entry.guid);
			continue;
		}
		if (earlier[position].stamp != entry.stamp)
			difference.modifiedElements.Add (entry.guid);
		matched[position] = true;
	}
	for (UInt32 position = 0; position < earlier.size (); ++position) {
		if (!matched[index.FirstOf (position)])
			difference.deletedElements.Add (earlier[position].guid);
	}
}

enum class Streamed { Compared, NotInCreationOrder, ReadFailed };

// What CompareByIndex answers, for two states in creation order whose guids are unique (as every
// state this generator writes): a walk of the two side by side pairs the entries that kept their
// creation index, and only those left over (new, deleted, or put back under their guid at another
// place) are matched by guid. So a large project is read in two streams, not looked up at random.
Streamed CompareInOrder (StateStream& earlier, StateStream& later, API_ElemDifference& difference)
{
	struct Later {
		UInt32     position;	// in the later state
		StateEntry entry;
	};
	std::vector<Later> modified, laterLeft;
	std::vector<StateEntry> earlierLeft;
	const StateEntry* was = earlier.Next ();
	const StateEntry* now = later.Next ();
	UInt32 position = 0;
	UInt64 lastWas = 0, lastNow = 0;
	bool anyWas = false, anyNow = false;
	const auto inOrder = [] (const StateEntry& entry, UInt64& last, bool& any) {
		const bool ascending = !any || entry.creationIndex > last;
		last = entry.creationIndex;
		any = true;
		return ascending;
	};
	const auto nextWas = [&] {
		was = earlier.Next ();
		return was == nullptr || inOrder (*was, lastWas, anyWas);
	};
	const auto nextNow = [&] {
		now = later.Next ();
		++position;
		return now == nullptr || inOrder (*now, lastNow, anyNow);
	};
	if ((was != nullptr && !inOrder (*was, lastWas, anyWas)) || (now != nullptr && !inOrder (*now, lastNow, anyNow)))
		return Streamed::NotInCreationOrder;
	bool ordered = true;
	while (ordered && (was != nullptr || now != nullptr)) {
		if (was != nullptr && now != nullptr && was->creationIndex == now->creationIndex && was->guid == now->guid) {
			if (was->stamp != now->stamp)
				modified.push_back ({ position, *now });
			ordered = nextWas () && nextNow ();
		} else if (now == nullptr || (was != nullptr && was->creationIndex <= now->creationIndex)) {
			earlierLeft.push_back (*was);
			ordered = nextWas ();
		} else {
			laterLeft.push_back ({ position, *now });
			ordered = nextNow ();
		}
	}
	if (earlier.Failed () || later.Failed ())
		return Streamed::ReadFailed;
	if (!ordered)
		return Streamed::NotInCreationOrder;

	const GuidIndex<StateEntry> index (earlierLeft);
	std::vector<bool> matched (earlierLeft.size (), false);
	std::vector<Later> modifiedLeft;
	for (const Later& entry : laterLeft) {
		const UInt32 found = index.Find (entry.entry.guid);
		if (found == GuidIndex<StateEntry>::Empty) {
			difference.newElements.Add (entry.entry.guid);
			continue;
		}
		matched[found] = true;
		if (earlierLeft[found].stamp != entry.entry.stamp)
			modifiedLeft.push_back (entry);
	}
	std::vector<Later> allModified (modified.size () + modifiedLeft.size ());
	const auto earlierInLater = [] (const Later& a, const Later& b) { return a.position < b.position; };
	std::merge (modified.begin (), modified.end (), modifiedLeft.begin (), modifiedLeft.end (), allModified.begin (), earlierInLater);
	for (const Later& entry : allModified)
		difference.modifiedElements.Add (entry.entry.guid);
	for (size_t i = 0; i < earlierLeft.size (); ++i)
		if (!matched[i])
			difference.deletedElements.Add (earlierLeft[i].guid);
	return Streamed::Compared;
}

GSErrCode Compare (API_ElemDifferenceGeneratorTypeID type, const API_ElemDifferenceGeneratorState& from,
				   const API_ElemDifferenceGeneratorState& to, API_ElemDifference& difference)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	StateStream earlier, later;
	if (GSErrCode err = earlier.Open (type, from); err != NoError)
		return err;
	if (GSErrCode err = later.Open (type, to); err != NoError)
		return err;
	switch (CompareInOrder (earlier, later, difference)) {
		case Streamed::Compared:
			return NoError;
		case Streamed::ReadFailed:
			return APIERR_GENERAL;
		case Streamed::NotInCreationOrder:
			break;
	}
	difference = {};
	std::vector<StateEntry> earlierEntries, laterEntries;
	if (GSErrCode err = LoadState (type, from, earlierEntries); err != NoError)
		return err;
	if (GSErrCode err = LoadState (type, to, laterEntries); err != NoError)
		return err;
	CompareByIndex (earlierEntries, laterEntries, difference);
	return NoError;
}

}

GSErrCode ACAPI_DifferenceGenerator_GetState (API_ElemDifferenceGeneratorTypeID type, API_ElemDifferenceGeneratorState* state)
{
	if (GSErrCode err = acstub::Call ("ACAPI_DifferenceGenerator_GetState", TypeKey (type)))
		return err;
	if (state == nullptr || !IsKnownType (type) || state->kind != APIDiffGenState_File)
		return APIERR_BADPARS;
	if (state->location.IsEmpty ())
		return APIERR_BADNAME;
	return WriteStateFile (PathOf (state->location), type);
}

GSErrCode ACAPI_DifferenceGenerator_GenerateDifference (API_ElemDifferenceGeneratorTypeID type,
														 const API_ElemDifferenceGeneratorState& from,
														 const API_ElemDifferenceGeneratorState& to,
														 API_ElemDifference* difference)
{
	if (GSErrCode err = acstub::Call ("ACAPI_DifferenceGenerator_GenerateDifference", TypeKey (type)))
		return err;
	if (difference == nullptr || !IsKnownType (type))
		return APIERR_BADPARS;
	API_ElemDifference found;
	if (GSErrCode err = Compare (type, from, to, found); err != NoError)
		return err;
	*difference = std::move (found);
	return NoError;
}
